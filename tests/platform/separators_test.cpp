// The window and varnholt-batch take the regional separators from one source: under every locale
// that the machine has, and under a few generated for the tests and one it does not have, the
// window's separators are those that varnholt-batch writes and reads with.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "numtext/utf8.h"
#include "platform/platform.h"

namespace {

std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The locales of the machine, those generated for the tests (LOCPATH), and one nobody has.
std::vector<std::string> locales() {
    std::vector<std::string> names;
    const std::string listed = output_of("locale -a");
    for (std::size_t start = 0, end; (end = listed.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(listed.substr(start, end - start));
    if (const char* path = std::getenv("LOCPATH"))
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
    names.emplace_back("xx_XX.UTF-8");
    return names;
}

// The decimal separator varnholt-batch writes with, and whether it reads "1", D, "5" as 1.5.
struct BatchSeparator {
    std::string written;
    bool reads;
};

BatchSeparator batch_separator(const std::string& decimal) {
    const std::string requests = testing::TempDir() + "varnholt_separators.jsonl";
    std::ofstream(requests, std::ios::binary)
        << R"({"write": "3ff8000000000000", "pattern": "%5.3f"})" "\n"
        << nlohmann::json{{"read", "1" + decimal + "5"}}.dump() << "\n";
    const std::string out = output_of(std::string(VARNHOLT_BATCH_EXE) + " < " + requests);
    const auto newline = out.find('\n');
    if (newline == std::string::npos) return {"(no answer)", false};
    const std::string text = nlohmann::json::parse(out.substr(0, newline)).at("text");  // "1" D "500"
    const auto read = nlohmann::json::parse(out.substr(newline + 1, out.find('\n', newline + 1) - newline - 1));
    return {text.substr(1, text.size() - 4), read.at("number") == "3fffc000000000000000"};
}

TEST(Separators, WindowAndBatchAgreeUnderEveryLocale) {
    const std::vector<std::string> names = locales();
    EXPECT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        ::setenv("LC_ALL", name.c_str(), 1);  // for this process and varnholt-batch alike
        const calc::Separators window = ui::regional_separators();
        const std::string d(window.dezimal.utf8());
        const BatchSeparator batch = batch_separator(d);
        EXPECT_EQ(batch.written, d) << name;
        EXPECT_TRUE(batch.reads) << name;
    }
    ::unsetenv("LC_ALL");
}

// Reading the regional settings leaves the process's own LC_NUMERIC alone, so that nothing that
// reads numbers by it (the JSON parser of varnholt-batch among them) reads them by the user's.
TEST(Separators, ProcessLocaleStaysC) {
    ::setenv("LC_ALL", "ps_AF.UTF-8", 1);
    EXPECT_EQ(ui::regional_separators().dezimal, U'\u066b');
    ::unsetenv("LC_ALL");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// Known answers, where the locales are at hand.
TEST(Separators, KnownLocales) {
    struct Case {
        const char* locale;
        char32_t decimal;
        char32_t thousands;
    };
    const Case cases[] = {
        {"C.UTF-8", U'.', U','},          {"de_DE.UTF-8", U',', U'.'},       {"en_US.UTF-8", U'.', U','},
        {"fr_FR.UTF-8", U',', U'\u202f'}, {"ps_AF.UTF-8", U'\u066b', U'\u066c'}, {"xx_XX.UTF-8", U'.', U','},
    };
    for (const Case& c : cases) {
        ::setenv("LC_ALL", c.locale, 1);
        const calc::Separators sep = ui::regional_separators();
        EXPECT_EQ(sep.dezimal, c.decimal) << c.locale;
        EXPECT_EQ(sep.tausender, c.thousands) << c.locale;
    }
    ::unsetenv("LC_ALL");
}

}  // namespace
