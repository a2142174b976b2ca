// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "admin_fixture.h"
#include "app/plumora.h"
#include "pupil_fixture.h"
#include "scripted_platform.h"
#include "test_home.h"
#include "widgets.h"

using namespace plumora;
namespace fs = std::filesystem;

namespace {

enum class Odd { LinkOutside, DanglingLink, File };

// Everything below `root`: each entry's relative path with its kind, mode and,
// for a file, its bytes. Links are listed, never followed.
QMap<QString, QByteArray> tree(const fs::path& root) {
    QMap<QString, QByteArray> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        struct stat info {};
        ::lstat(it->path().c_str(), &info);
        QByteArray entry = QByteArray::number(info.st_mode, 8);
        if (S_ISREG(info.st_mode)) {
            std::ifstream in(it->path(), std::ios::binary);
            entry += ":" + QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
        }
        entries[QString::fromStdString(it->path().lexically_relative(root).string())] = entry;
    }
    return entries;
}

// Léa's account, and in place of her folder the odd entry of `odd`. Outside
// the data folder, a pupil's folder in every way, which nothing may read or
// change through the link; the dangling link leads where nothing may be made.
struct OddFolder {
    TestHome home;
    fs::path outside = home.path() / "ailleurs";
    fs::path nowhere = home.path() / "nulle-part";
    fs::path entry = home.data() / "user_lea";
    QMap<QString, QByteArray> outside_before, data_before;

    explicit OddFolder(Odd odd, const QByteArray& settings = {}) {
        home.write("users.json", one_pupil("lea", "pw", true));
        home.write("settings.json", settings.isEmpty() ? admin_settings() : settings);
        const auto put = [](const fs::path& file, const std::string& content) {
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << content;
        };
        put(outside / "config.json",
            R"([{"name": "Secret", "color": "#008a00", "r": 1, "c": 0, "w": 1, "h": 1}])");
        put(outside / "notes.json",
            R"([{"date": "01/03/2025", "value": 3.0, "scale": 20, "subject": "Secret"}])");
        put(outside / "activity.json", R"([{"section": "Secret", "timestamp": "2025-03-01T08:00:00"}])");
        put(outside / "Secret" / "journal.txt", "à ne pas lire");
        switch (odd) {
        case Odd::LinkOutside: fs::create_directory_symlink(outside, entry); break;
        case Odd::DanglingLink: fs::create_directory_symlink(nowhere / "lea", entry); break;
        case Odd::File: put(entry, "pas un dossier"); break;
        }
        outside_before = tree(outside);
        data_before = tree(home.data());
    }

    // Nothing outside was read into the window or changed, and nothing was
    // made where the dangling link leads.
    void check_outside_untouched(const Plumora& w) const {
        QCOMPARE(tree(outside), outside_before);
        QVERIFY(!fs::exists(fs::symlink_status(nowhere)));
        for (const plumora::Tile& tile : w.subjects_data) QVERIFY(tile.name != "Secret");
        QVERIFY(w.notes_data.empty());
    }
    // The box that refuses the folder, naming it; nothing of the data folder changed.
    void check_refused(const ScriptedPlatform& platform, int boxes = 1) const {
        QCOMPARE(platform.boxes.size(), boxes);
        for (const ScriptedPlatform::Box& box : platform.boxes) {
            QCOMPARE(box.kind, Platform::BoxKind::Error);
            QCOMPARE(box.title, QString("Erreur"));
            QVERIFY2(box.text.contains("« " + QString::fromStdString(entry.string()) + " »"),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains("rien n'a été modifié"), qPrintable(box.text));
        }
        QCOMPARE(tree(home.data()), data_before);
    }
};

void add_odd_kinds() {
    QTest::addColumn<Odd>("odd");
    QTest::newRow("link to a folder outside") << Odd::LinkOutside;
    QTest::newRow("dangling link") << Odd::DanglingLink;
    QTest::newRow("regular file") << Odd::File;
}

}  // namespace

Q_DECLARE_METATYPE(Odd)

class OddUserFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Signing in, or the start resuming the remembered pupil.
    void opening_the_workspace_refuses_the_folder_data() {
        QTest::addColumn<Odd>("odd");
        QTest::addColumn<bool>("resumed");
        for (const bool resumed : {false, true}) {
            const char* how = resumed ? "resumed, " : "signing in, ";
            QTest::addRow("%slink to a folder outside", how) << Odd::LinkOutside << resumed;
            QTest::addRow("%sdangling link", how) << Odd::DanglingLink << resumed;
            QTest::addRow("%sregular file", how) << Odd::File << resumed;
        }
    }
    void opening_the_workspace_refuses_the_folder() {
        QFETCH(Odd, odd);
        QFETCH(bool, resumed);
        OddFolder folder(odd, resumed ? R"({"remember_me": true, "saved_user": "lea"})" : QByteArray());
        ScriptedPlatform platform;
        Plumora w(platform);
        if (!resumed) {
            widget<QCheckBox>(w, "login.remember")->setChecked(true);
            sign_in(w, "lea", "pw");
        }

        folder.check_refused(platform);  // settings.json included: remember-me was not written
        QVERIFY(!w.current_user);
        QVERIFY(w.findChild<QLineEdit*>("login.user"));
        folder.check_outside_untouched(w);
    }

    void the_administrations_views_refuse_the_folder_data() { add_odd_kinds(); }
    void the_administrations_views_refuse_the_folder() {
        QFETCH(Odd, odd);
        OddFolder folder(odd);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        for (const char* action : {"grade", "activity", "files"}) click_row(w, 0, action);

        folder.check_refused(platform, 3);
        QVERIFY(open_windows(w, "grade.window").isEmpty());
        QVERIFY(open_windows(w, "activity.window").isEmpty());
        QVERIFY(platform.opened.isEmpty());
        folder.check_outside_untouched(w);
    }

    // The deletion takes away the entry itself: a link goes as a link.
    void deleting_the_pupil_removes_the_entry_and_nothing_it_leads_to_data() { add_odd_kinds(); }
    void deleting_the_pupil_removes_the_entry_and_nothing_it_leads_to() {
        QFETCH(Odd, odd);
        OddFolder folder(odd);
        ScriptedPlatform platform;
        Plumora w(platform);
        w.show_admin_panel();
        platform.answers.enqueue(true);
        click_row(w, 0, "delete");

        QCOMPARE(platform.boxes.size(), 1);  // the question alone
        QCOMPARE(platform.boxes[0].text, QString("Supprimer définitivement lea ?"));
        QVERIFY(account_on_disk(folder.home, "lea").empty());
        QCOMPARE(folder_entries(folder.home.data()), QStringList({"settings.json", "users.json"}));
        folder.check_outside_untouched(w);
    }

    // A new account of that name never takes over what stands in its place.
    void a_new_account_gets_a_folder_of_its_own_data() { add_odd_kinds(); }
    void a_new_account_gets_a_folder_of_its_own() {
        QFETCH(Odd, odd);
        OddFolder folder(odd);
        folder.home.write("users.json", "{}");
        ScriptedPlatform platform;
        Plumora w(platform);
        create_account(w, "lea", "motdepasse");

        QVERIFY2(platform.boxes.isEmpty(),
                 platform.boxes.isEmpty() ? "" : qPrintable(platform.boxes[0].text));
        QCOMPARE(w.current_user, std::optional<QString>("lea"));
        QVERIFY(fs::is_directory(fs::symlink_status(folder.entry)));
        QVERIFY(folder.home.exists("user_lea/config.json"));
        folder.check_outside_untouched(w);
    }
};

QTEST_MAIN(OddUserFolderTest)
#include "odd_user_folder_test.moc"
