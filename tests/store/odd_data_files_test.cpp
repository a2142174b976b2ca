// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "odd_files.h"
#include "store/json_file.h"
#include "store/shared_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
namespace json = plumora::json;
using plumora::ChangeResult;
using plumora::LoadedJson;

namespace {

// Puts something other than an ordinary, reasonably sized file where a data file is expected, then
// checks that loading and changing both refuse it and leave it as it was. Each test runs once per
// kind of odd file, with the fixture making it before the body and expect_untouched looking at it
// afterwards. The last test covers the same size bound from the writing side. This text fills the
// file a link points to, so that a followed link would show.
const std::string other_pupils_file = "[\n  \"à quelqu'un d'autre\"\n]";

class OddDataFile : public ::testing::TestWithParam<OddFile> {
protected:
    void SetUp() override {
        // A non-empty answer says why this kind could not be made here; skipping in SetUp also
        // keeps the test body from running.
        if (const std::string why = make_odd_file(GetParam(), place, target, other_pupils_file); !why.empty())
            GTEST_SKIP() << why;
    }
    // Nothing of what stands there was changed or followed.
    void expect_untouched() {
        std::error_code error;
        // Looks at the link itself; a call that follows links would report the target's type, or
        // nothing found for a dangling one.
        const fs::file_type type = fs::symlink_status(place, error).type();
        switch (GetParam()) {
        case OddFile::LinkToFile:
        case OddFile::DanglingLink: {
            EXPECT_EQ(type, fs::file_type::symlink);
            break;
        }
        case OddFile::Directory: {
            EXPECT_EQ(type, fs::file_type::directory);
            break;
        }
        case OddFile::HugeSparse: {
            // The size, 3 GiB, is compared because the type alone would not show that the file had
            // been rewritten.
            EXPECT_EQ(fs::file_size(place), std::uintmax_t{3} << 30);
            break;
        }
        default: {
            // A save that renamed its temporary over the place would have left a regular file
            // there.
            EXPECT_NE(type, fs::file_type::regular);
            break;
        }
        }
        // The link may still stand while a write went through it, so the target's bytes are
        // compared as well.
        if (GetParam() == OddFile::LinkToFile) {
            EXPECT_EQ(read_file(target), other_pupils_file);
        }
    }

    TempFolder temp;
    // Initialised from temp, which must therefore stay declared before it.
    fs::path place = temp.path() / "notes.json";
    fs::path target = temp.path() / "other.json";
};

// What the box says of each: the pupil learns what stands there, never a bare error number.
std::string expected_reason(OddFile kind) {
    switch (kind) {
    case OddFile::LinkToFile:
    case OddFile::DanglingLink: return "lien symbolique";
    case OddFile::HugeSparse: return "64 Mo";
    default: return "ce n'est pas un fichier ordinaire";
    }
}

TEST_P(OddDataFile, IsRefusedUnreadWithAReason) {
    const LoadedJson loaded = plumora::load_json_file(place);
    // The huge file is an ordinary one whose content is refused for its size, hence Damaged; the
    // other kinds are refused for what they are.
    const LoadedJson::Status expected =
        GetParam() == OddFile::HugeSparse ? LoadedJson::Status::Damaged : LoadedJson::Status::Unreadable;
    EXPECT_EQ(loaded.status, expected);
    EXPECT_NE(loaded.error.find(expected_reason(GetParam())), std::string::npos) << loaded.error;
    expect_untouched();

    // Starts non-empty so that the check below shows the refused read clearing it, not merely
    // leaving it alone.
    std::string content = "left from before";
    static_cast<void>(plumora::read_data_file(place, content));  // only `content` matters here
    EXPECT_TRUE(content.empty());
}

TEST_P(OddDataFile, IsNeverReplacedByAChange) {
    const plumora::SharedFile notes{place, json::Value(json::Array()), {}, plumora::WhenDamaged::Refuse};
    // The callback would add a grade and ask for a write, so the refusal cannot come from its
    // verdict.
    const ChangeResult result = plumora::change_shared_file(notes, [](json::Value& grades) {
        grades.as_array()->push_back("ajoutée");
        return plumora::ChangeVerdict::write();
    });
    EXPECT_FALSE(result.ok());
    expect_untouched();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddDataFile, ::testing::ValuesIn(all_odd_files),
                         [](const auto& info) { return std::string(odd_file_name(info.param)); });

TEST(DataFileWrite, AValueWhoseTextPassesTheBoundIsRefusedBeforeWriting) {
    TempFolder temp;
    const fs::path file = temp.path() / "notes.json";
    write_file(file, "[]");
    // Two quotes and a line end's worth of layout around the text push it past.
    const json::Value too_big(json::Array{std::string(json::max_text_bytes, 'x')});
    std::string error;
    EXPECT_FALSE(plumora::save_json_file(file, too_big, &error));
    EXPECT_NE(error.find("64 Mo"), std::string::npos) << error;
    EXPECT_EQ(read_file(file), "[]");
    // Only the old file is in the folder: no temporary was left by the refused save.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);

    // The largest text the reader takes is still written, and read back.
    const json::Value largest(std::string(json::max_text_bytes - 2, 'y'));
    ASSERT_TRUE(plumora::save_json_file(file, largest, &error)) << error;
    EXPECT_EQ(plumora::load_json_file(file).status, LoadedJson::Status::Ok);
}

}  // namespace
