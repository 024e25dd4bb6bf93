#include "texts.h"

#include <atomic>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace numtext {

namespace {
std::atomic<Sprache> gewaehlt{Sprache::deutsch};
}  // namespace

void sprache_waehlen(Sprache s) { gewaehlt.store(s, std::memory_order_relaxed); }

Sprache sprache() { return gewaehlt.load(std::memory_order_relaxed); }

Sprache sprache_der_umgebung() {
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? Sprache::deutsch : Sprache::englisch;
#else
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert == nullptr || *wert == '\0') continue;
        const std::string_view w(wert);
        return w.starts_with("de") && (w.size() == 2 || w[2] == '_' || w[2] == '.' || w[2] == ':' || w[2] == '@')
                   ? Sprache::deutsch
                   : Sprache::englisch;
    }
    return Sprache::englisch;
#endif
}

std::string_view translate(const char* kontext, const char* quelle) {
    const auto t = detail::uebersetzung(kontext, quelle);
    return t && t->sprache == sprache() ? t->text : std::string_view(quelle);
}

std::string einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
    std::string text;
    text.reserve(vorlage.size());
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size()) {
            const char n = vorlage[i + 1];
            if (n == '%') {
                text += '%';
                ++i;
                continue;
            }
            if (n >= '1' && n <= '9' && static_cast<std::size_t>(n - '1') < werte.size()) {
                text += *(werte.begin() + (n - '1'));
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace numtext
