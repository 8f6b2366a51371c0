#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "platform/translations.h"

namespace discora::test {

// English ("") and every language the game ships (the build makes a translation for each), for
// the cases that hold the game's windows and help to each of them.
inline QStringList EnglishAndShippedLanguages() {
    return QStringList{""} << AvailableLanguages(DISCORA_QM_DIR);
}

// The case's name for a language.
inline std::string LanguageCaseName(const QString& language) {
    return language.isEmpty() ? std::string("English") : language.toStdString();
}

// Shows the game in `language` as a player of it would see it: its locale, the built
// translations. English is the C locale, whatever LANGUAGE says. The language chosen.
inline QString ShowGameIn(const QString& language) {
    if (language.isEmpty()) return InstallTranslations(DISCORA_QM_DIR, {"de", "", "", "C"});
    return InstallTranslations(DISCORA_QM_DIR, {"", "", "", language + ".UTF-8"});
}

}  // namespace discora::test
