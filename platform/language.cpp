#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace ui {

namespace {

QSettings einstellungen() { return QSettings(QStringLiteral("Varnholt"), QStringLiteral("varnholt-diagramm")); }

const QString schluessel = QStringLiteral("sprache");

// The translators installed now, removed when the language changes.
std::vector<std::unique_ptr<QTranslator>>& installiert() {
    static std::vector<std::unique_ptr<QTranslator>> liste;
    return liste;
}

}  // namespace

numtext::Sprache sprache_aus_liste(const QStringList& sprachen) {
    for (const QString& s : sprachen) {
        const QString l = s.toLower();
        if (l == QLatin1String("de") || l.startsWith(QLatin1String("de-")) || l.startsWith(QLatin1String("de_")))
            return numtext::Sprache::deutsch;
        if (l == QLatin1String("en") || l.startsWith(QLatin1String("en-")) || l.startsWith(QLatin1String("en_")))
            return numtext::Sprache::englisch;
    }
    return numtext::Sprache::englisch;
}

numtext::Sprache sprache_fuer(Sprachwahl wahl) {
    switch (wahl) {
        case Sprachwahl::deutsch: return numtext::Sprache::deutsch;
        case Sprachwahl::englisch: return numtext::Sprache::englisch;
        case Sprachwahl::system: break;
    }
    return sprache_aus_liste(QLocale::system().uiLanguages());
}

Sprachwahl gewaehlte_sprache() {
#ifdef _WIN32
    // QSettings creates its registry key even to read it: where the user never chose anything,
    // the main window would leave a key behind that no one wrote.
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Varnholt\\varnholt-diagramm", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return Sprachwahl::system;
    RegCloseKey(key);
#endif
    const QString s = einstellungen().value(schluessel).toString();
    if (s == QLatin1String("de")) return Sprachwahl::deutsch;
    if (s == QLatin1String("en")) return Sprachwahl::englisch;
    return Sprachwahl::system;
}

void sprache_merken(Sprachwahl wahl) {
    QSettings e = einstellungen();
    switch (wahl) {
        case Sprachwahl::deutsch: e.setValue(schluessel, QStringLiteral("de")); break;
        case Sprachwahl::englisch: e.setValue(schluessel, QStringLiteral("en")); break;
        case Sprachwahl::system: e.remove(schluessel); break;
    }
}

std::optional<numtext::Sprache> sprache_aus_kuerzel(const QString& kuerzel) {
    if (kuerzel == QLatin1String("de")) return numtext::Sprache::deutsch;
    if (kuerzel == QLatin1String("en")) return numtext::Sprache::englisch;
    return std::nullopt;
}

void sprache_anwenden(numtext::Sprache sprache) {
    numtext::sprache_waehlen(sprache);
    for (auto& t : installiert()) QCoreApplication::removeTranslator(t.get());
    installiert().clear();
    const auto laden = [](const QString& datei, const QString& ordner) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(datei, ordner)) return false;
        QCoreApplication::installTranslator(t.get());
        installiert().push_back(std::move(t));
        return true;
    };
    // Qt's own texts: German from its translation (beside the program on Windows, else Qt's
    // folder); English is Qt's source. Ours: the .qm files compiled in for the language, whose
    // sources are in the other. Installing and removing a translator sends every widget a
    // LanguageChange.
    const QString kuerzel = sprache == numtext::Sprache::deutsch ? QStringLiteral("de") : QStringLiteral("en");
    if (sprache == numtext::Sprache::deutsch) {
        const QString ordner[] = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
        for (const QString& o : ordner)
            if (laden(QStringLiteral("qtbase_de"), o)) break;
    }
    for (const QString& teil : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*_") + kuerzel + QStringLiteral(".qm")}))
        laden(teil, QStringLiteral(":/i18n"));
}

numtext::Sprache aktuelle_sprache() { return numtext::sprache(); }

}  // namespace ui
