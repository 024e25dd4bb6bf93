// The texts the user reads, in German or English, for the rooms without Qt and the command
// lines. The source text is written where the text is made: German for the engine's texts,
// English for the command lines' help and refusals. Its translation comes from
// translations/texts_en.ts or commandline_de.ts, compiled into a table at build time. lupdate
// reads every numtext::translate call as QCoreApplication::translate: context, then source.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// lupdate reads QT_TRANSLATE_NOOP("Kontext", "Quelltext") as a text translated where it is used;
// the rooms without Qt mark their tables' texts so too, with Qt's own definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace numtext {

enum class Sprache { deutsch, englisch };

// The language of every text made from now on, for the whole program (German at first).
void sprache_waehlen(Sprache sprache);
Sprache sprache();

// The language a command-line program's messages follow: on Windows the user's display
// language; elsewhere the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, as
// command-line tools do. German for a German one, English for every other (and for C or POSIX).
Sprache sprache_der_umgebung();

// The text in the language chosen: the source itself, or its translation where the language
// chosen is the translation's. A source without one stays as it is; the translation check of
// the tests keeps that from shipping.
// kontext and quelle are string literals, so that lupdate can read them.
std::string_view translate(const char* kontext, const char* quelle);

// A text with its values put in: %1 to %9 stand for the first to the ninth value, each replaced
// once and as given (a value that holds "%2" stays as it is); "%%" is a single "%".
std::string einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte);

// A text kept in a table or a constant: its context and source, translated each time it is read,
// so that it comes out in the language chosen at that moment.
struct Text {
    const char* kontext;
    const char* quelle;

    std::string_view text() const { return translate(kontext, quelle); }
    operator std::string_view() const { return text(); }
    const char* data() const { return text().data(); }
    std::size_t size() const { return text().size(); }
    constexpr bool empty() const { return *quelle == '\0'; }
};

namespace detail {
struct Uebersetzung {
    Sprache sprache;
    std::string_view text;
};
// The translation of a source in its context, and its language, where there is one.
std::optional<Uebersetzung> uebersetzung(std::string_view kontext, std::string_view quelle);
}  // namespace detail

}  // namespace numtext
