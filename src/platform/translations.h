#pragma once

#include <QString>
#include <QStringList>

namespace discora {

// What the environment says about the player's language, as gettext reads it.
struct LanguageSettings {
    QString language;    // LANGUAGE: a list of languages, "de:fr"
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG
};

LanguageSettings LanguageSettingsFromEnvironment();

// The language whose translation the game shows, out of `available` ("de", "pt_BR", ...): the
// first of the player's languages that has one, tried as written ("pt_BR") and then without its
// region ("pt"). LC_ALL, else LC_MESSAGES, else LANG names the locale; LANGUAGE, where it is set,
// lists the languages to try before it. Empty means English: no locale, the C or POSIX locale,
// English before any language we have, or none we have.
QString ChooseLanguage(const LanguageSettings& settings, const QStringList& available);

// The languages whose translations lie in `folder` as discora_<language>.qm.
QStringList AvailableLanguages(const QString& folder);

// Loads the chosen language's translation from `folder`, and Qt's own for its standard buttons
// and file dialogs, into the application, and routes the plain parts' texts (Tr) through them.
// Returns the language shown; empty for English.
QString InstallTranslations(const QString& folder, const LanguageSettings& settings);

// Takes the translations InstallTranslations loaded out again: English from here on.
void RemoveTranslations();

// The families that carry the Chinese and Japanese glyphs, serif or sans, the shown language's own
// forms first (Simplified Chinese draws some characters unlike Japanese). A font's family list
// ends with them, so that a text in those scripts never shows empty boxes where the Latin
// families lack its glyphs; where none is installed, fontconfig's own fallback stays.
QStringList CjkFamilies(bool serif);

// The language InstallTranslations chose; empty for English (and before it ran).
QString ShownLanguage();

}  // namespace discora
