/*
 * Picks the player's language from the locale variables and the translation files in a folder, and
 * keeps the loaded translators in file-wide state until they are taken out again.
 * InstallTranslations drives it: it lists the folder, lets ChooseLanguage pick, loads the files
 * and records the result in shownLanguage. CjkFamilies and ShownLanguage only read that record, so
 * a font list asked for before the install gets the default order of regions.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <vector>

#include "core/player_text.h"

namespace discora {

namespace {

QString shownLanguage;
// Holds just the translators that loaded and were handed to the application, so that
// RemoveTranslations can undo exactly those.
std::vector<QTranslator*> installed;

// "de_DE.UTF-8@euro" -> "de_DE"
QString WithoutCodeset(QString name) {
    // Either part may be missing: section returns the whole name when the separator does not
    // occur, so "de" passes through unchanged.
    name = name.section('@', 0, 0);
    return name.section('.', 0, 0);
}

bool IsPlainLocale(const QString& name) {
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

std::string TranslateWithQt(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace

LanguageSettings LanguageSettingsFromEnvironment() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString ChooseLanguage(const LanguageSettings& settings, const QStringList& available) {
    QString locale = settings.lcAll;
    if (locale.isEmpty()) locale = settings.lcMessages;
    if (locale.isEmpty()) locale = settings.lang;
    // As in gettext: the C locale shows the program's own texts whatever LANGUAGE says.
    if (IsPlainLocale(WithoutCodeset(locale))) return {};
    // The locale goes last, as the fallback: LANGUAGE "de:fr" with LANG "pt_BR.UTF-8" tries de,
    // then fr, then pt_BR.UTF-8.
    QStringList wanted = settings.language.split(':', Qt::SkipEmptyParts);
    wanted << locale;
    for (const QString& entry : wanted) {
        const QString name = WithoutCodeset(entry);
        const QString language = name.section('_', 0, 0);
        // English ends the search instead of being passed over: "en:de" gives English even where
        // de is available.
        if (language == "en" || IsPlainLocale(name)) return {};
        if (available.contains(name)) return name;
        if (available.contains(language)) return language;
    }
    return {};
}

QStringList AvailableLanguages(const QString& folder) {
    QStringList languages;
    // The prefix has 8 characters and the suffix 3: "discora_pt_BR.qm" has 16, so 5 are taken from
    // position 8, "pt_BR".
    for (const QString& file : QDir(folder).entryList({"discora_*.qm"}, QDir::Files, QDir::Name))
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

QString InstallTranslations(const QString& folder, const LanguageSettings& settings) {
    // A second install replaces the first instead of stacking on it.
    RemoveTranslations();
    // Set for English too: with no translator installed, Qt hands back the source text.
    SetTextTranslator(&TranslateWithQt);
    const QString language = ChooseLanguage(settings, AvailableLanguages(folder));
    if (language.isEmpty()) return shownLanguage = QString();
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load("discora_" + language, folder)) {
        delete ours;
        return shownLanguage = QString();
    }
    QCoreApplication::installTranslator(ours);
    installed.push_back(ours);
    // Qt's own texts: Yes, No, OK, Cancel and the file dialog. Where they are not installed the
    // standard buttons stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed.push_back(qt);
    } else {
        delete qt;
    }
    return shownLanguage = language;
}

// Call while the application object lives, since it is the parent of the translators and would
// delete them with itself.
void RemoveTranslations() {
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    shownLanguage.clear();
}

QStringList CjkFamilies(bool serif) {
    const QString kind = serif ? "Noto Serif CJK " : "Noto Sans CJK ";
    QStringList regions{"JP", "SC", "TC", "KR"};
    // Only the first two change places: SC, JP, TC, KR.
    if (shownLanguage == "zh_CN") regions.move(1, 0);
    QStringList families;
    for (const QString& region : regions) families << kind + region;
    return families;
}

QString ShownLanguage() {
    return shownLanguage;
}

}  // namespace discora
