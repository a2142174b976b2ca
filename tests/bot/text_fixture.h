// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

// A text fixture holds records: a line "@@ name", then the lines of the text
// up to the next "@@ " line. The line break before that line ends the record
// in the file and is not part of the text.
inline std::map<std::string, std::string> read_text_fixture(const std::string& file_name) {
    const std::string path = std::string(PLUMORA_FIXTURES) + "/bot/" + file_name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::map<std::string, std::string> records;
    std::string line;
    std::string* text = nullptr;
    bool first_line = true;
    while (std::getline(in, line)) {
        if (line.starts_with("@@ ")) {
            text = &records[line.substr(3)];
            first_line = true;
            continue;
        }
        if (text == nullptr) throw std::runtime_error(path + " does not start with a record");
        if (!first_line) *text += '\n';
        *text += line;
        first_line = false;
    }
    return records;
}

// Both bot fixtures in one map: topic sheets and fixed texts by name
// ("acid_base", "greeting 1"), lookup answers by "rule | query".
inline const std::map<std::string, std::string>& bot_texts() {
    static const std::map<std::string, std::string> texts = [] {
        auto all = read_text_fixture("fixed_texts.txt");
        all.merge(read_text_fixture("lookup_answers.txt"));
        return all;
    }();
    return texts;
}

inline const std::string& bot_text(const std::string& name) { return bot_texts().at(name); }
