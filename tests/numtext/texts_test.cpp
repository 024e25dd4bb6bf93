#include "numtext/texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Einsetzen, PutsEachValueInOnceAndAsGiven) {
    struct Fall {
        const char* vorlage;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"%1 Stufen, %2 Anteile", "4 Stufen, 7 Anteile"},
        {"%2 vor %1", "7 vor 4"},
        {"100 %% von %1", "100 % von 4"},
        {"%3 bleibt", "%3 bleibt"},  // no third value
        {"am Ende %", "am Ende %"},
        {"%1%1", "44"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(numtext::einsetzen(f.vorlage, {"4", "7"}), f.erwartet) << f.vorlage;
    // A value holding a placeholder is not read again.
    EXPECT_EQ(numtext::einsetzen("%1 und %2", {"%2", "x"}), "%2 und x");
}

#ifndef _WIN32
TEST(SpracheDerUmgebung, FollowsTheFirstVariableSetAsCommandLineToolsDo) {
    struct Fall {
        const char *language, *lc_all, *lc_messages, *lang;
        numtext::Sprache erwartet;
    };
    using numtext::Sprache;
    const Fall faelle[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Sprache::deutsch},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", Sprache::englisch},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", Sprache::englisch},
        {nullptr, nullptr, nullptr, "C", Sprache::englisch},
        {nullptr, nullptr, nullptr, nullptr, Sprache::englisch},
        {nullptr, "en_GB.UTF-8", nullptr, "de_DE.UTF-8", Sprache::englisch},
        {nullptr, nullptr, "de_AT.UTF-8", "en_US.UTF-8", Sprache::deutsch},
        {"de:en", "en_US.UTF-8", nullptr, nullptr, Sprache::deutsch},
        {"", "de_CH.UTF-8", nullptr, nullptr, Sprache::deutsch},
        {nullptr, nullptr, nullptr, "dea", Sprache::englisch},
    };
    for (const Fall& f : faelle) {
        const auto setzen = [](const char* name, const char* wert) {
            if (wert) setenv(name, wert, 1);
            else unsetenv(name);
        };
        setzen("LANGUAGE", f.language);
        setzen("LC_ALL", f.lc_all);
        setzen("LC_MESSAGES", f.lc_messages);
        setzen("LANG", f.lang);
        EXPECT_EQ(numtext::sprache_der_umgebung(), f.erwartet) << (f.lang ? f.lang : "-");
    }
}
#endif

}  // namespace
