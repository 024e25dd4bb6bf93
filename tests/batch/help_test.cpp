/*
 * Holds the calculator's documentation to its own lists in calc, so that a field or handler cannot
 * be added, renamed or reworded without the texts following. The first test runs the built
 * program, sorts its help lines into one map for fields and one for handlers by indentation and
 * first word, then walks the lists and looks each entry up. The second reads the man pages from
 * disk and compares them with the text generated from the same lists and with each other. The
 * tests share no state; the helpers only split and read text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/help.h"
#include "calc/calculations.h"
#include "calc/commands.h"
#include "calc/fields.h"
#include "tests/batch/command_output.h"

namespace {

std::string run_help() {
#ifdef _WIN32
    // cmd strips the outermost pair of quotes, so the inner pair is what keeps a path with spaces
    // together.
    const std::string command = std::string("\"\"") + VARNHOLT_BATCH_EXE + "\" --lang en --help\"";
#else
    const std::string command = std::string(VARNHOLT_BATCH_EXE) + " --lang en --help";
#endif
    return testing_process::command_output(command);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs of blanks count as one separator, so column padding in the help does not matter.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> names(const std::vector<calc::Field>& fields) {
    std::vector<std::string> out;
    for (const calc::Field f : fields) out.emplace_back(calc::field_name(f));
    return out;
}

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text of a man page from the line that starts with `from` up to the next section heading.
std::string section(const std::string& page, const std::string& from) {
    // The added newline lets a heading on the first line match too. For "\n.SH A\nx\n.SH B" start
    // is 0 and end is 8, so the result is ".SH A\nx\n": the search for the end begins past the
    // heading's own newline, and the section keeps its last one.
    const std::string text = "\n" + page;
    const auto start = text.find("\n" + from + "\n");
    if (start == std::string::npos) return {};
    const auto end = text.find("\n.SH ", start + 1);
    return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start);
}

// --help, as the program prints it, against the calculator's own lists: every field with its unit
// and meaning, every handler with what it does, and for the calculations what they read and write.
TEST(BatchHelp, NamesEveryFieldAndClick) {
    const std::vector<std::string> help = lines_of(run_help());
    ASSERT_FALSE(help.empty());
    std::map<std::string, std::string> field_lines;
    std::map<std::string, std::vector<std::string>> click_lines;
    std::string current_click;
    for (const std::string& line : help) {
        // An entry has exactly two blanks before its name. A line indented by six belongs to the
        // handler above it, and any other line ends that handler.
        if (line.size() < 3 || line.substr(0, 2) != "  " || line[2] == ' ') {
            if (!(line.size() > 6 && line.substr(0, 6) == "      ")) current_click.clear();
            else if (!current_click.empty()) click_lines[current_click].push_back(line.substr(6));
            continue;
        }
        const std::string first = words_of(line).front();
        if (first.rfind("button_", 0) == 0) {
            current_click = first;
            // Creates the entry even if no text follows, so that a handler without a description
            // is counted here and fails below.
            click_lines[first];
        } else if (calc::field_by_name(first)) {
            EXPECT_EQ(field_lines.count(first), 0u) << first;
            field_lines[first] = line;
        }
    }
    ASSERT_EQ(field_lines.size(), calc::field_count);
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto f = static_cast<calc::Field>(i);
        const std::string& line = field_lines[std::string(calc::field_name(f))];
        const std::vector<std::string> words = words_of(line);
        // A unit stands as the second word; without one, the check for it is skipped and only the
        // line's ending is compared.
        if (!calc::field_unit(f).empty()) {
            EXPECT_EQ(words.at(1), calc::field_unit(f)) << line;
        }
        EXPECT_TRUE(line.ends_with(std::string(calc::field_unit(f).empty() ? "" : " ") + std::string(calc::field_meaning(f))))
            << line;
    }
    ASSERT_EQ(click_lines.size(), calc::handlers().size());
    for (const calc::Handler& h : calc::handlers()) {
        const std::vector<std::string>& lines = click_lines[std::string(h.name)];
        ASSERT_FALSE(lines.empty()) << h.name;
        EXPECT_EQ(lines[0], h.description);
        const calc::Calculation* c = calc::calculation_of(h.command);
        // A handler whose command has no calculation gets its description and nothing more.
        if (c == nullptr) {
            EXPECT_EQ(lines.size(), 1u) << h.name;
            continue;
        }
        ASSERT_EQ(lines.size(), 3u) << h.name;
        std::vector<std::string> reads = words_of(lines[1]);
        ASSERT_EQ(reads.front(), "reads");
        reads.erase(reads.begin());
        reads.back().pop_back();  // the semicolon
        EXPECT_EQ(reads, names(calc::inputs_of(*c))) << h.name;
        std::vector<std::string> outputs;
        for (const calc::Output& o : c->outputs) outputs.emplace_back(calc::field_name(o.field));
        std::vector<std::string> writes = words_of(lines[2]);
        ASSERT_EQ(writes.front(), "writes");
        writes.erase(writes.begin());
        // Keeps the size() - 2 below from wrapping around. "writes a b, then hinweis" ends up as a
        // and b.
        ASSERT_GE(writes.size(), 2u);
        EXPECT_EQ(writes[writes.size() - 2], "then");
        EXPECT_EQ(writes.back(), "hinweis");
        writes.resize(writes.size() - 2);
        writes.back().pop_back();  // the comma
        EXPECT_EQ(writes, outputs) << h.name;
    }
    // What reads as a number that one might not expect to.
    const std::string all = run_help();
    std::string one_line = all;
    // Phrases may be broken across lines, so each newline is made a blank before the search.
    std::replace(one_line.begin(), one_line.end(), '\n', ' ');
    for (const char* words : {"\"inf\" or \"nan\" in any case", "infinity and NaN", "lone decimal separator", "is zero"})
        EXPECT_NE(one_line.find(words), std::string::npos) << words;
}

// The man page's number texts, fields and clicks are what the calculator's lists give, and the
// distances are described alike in both pages.
TEST(BatchHelp, ManPagesSayWhatTheListsSay) {
    const std::string batch_page = read_file(std::string(VARNHOLT_MAN_DIR) + "/varnholt-batch.1");
    const std::string window_page = read_file(std::string(VARNHOLT_MAN_DIR) + "/varnholt.1");
    ASSERT_FALSE(batch_page.empty());
    ASSERT_FALSE(window_page.empty());
    const std::string lists = batch::fields_and_clicks_man();
    EXPECT_NE(batch_page.find(lists), std::string::npos) << "the man page's sections should read:\n" << lists;
    std::set<std::string> named;
    for (const std::string& line : lines_of(lists))
        if (line.rfind(".B ", 0) == 0) named.insert(line.substr(3));
    // A set drops repeats, so a name missing or shared by two entries makes the count fall short.
    EXPECT_EQ(named.size(), calc::field_count + calc::handlers().size());
    for (const calc::Handler& h : calc::handlers()) EXPECT_EQ(named.count(std::string(h.name)), 1u);
    EXPECT_EQ(section(window_page, ".SH NUMBER TEXTS"), section(lists, ".SH NUMBER TEXTS"));
    const std::string distances = section(window_page, ".SH DISTANCES");
    // Without this, two pages that both lack the section would compare equal.
    EXPECT_FALSE(distances.empty());
    EXPECT_EQ(section(batch_page, ".SH DISTANCES"), distances);
}

}  // namespace
