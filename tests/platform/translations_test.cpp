/*
 * Checks how the player's language is chosen and what is shown without a translation.
 * ChooseLanguage is tried on a table of locale settings, AvailableLanguages on a directory of
 * named files, and InstallTranslations on an empty directory, so no real translation is needed.
 */
#include "platform/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "core/player_text.h"

namespace discora {
namespace {

TEST(TranslationsTest, TheLanguageFollowsTheLocaleAsGettextReadsIt) {
    const QStringList available = {"de", "fr", "ja", "pt_BR", "zh_CN"};
    struct Case {
        const char* name;
        // Filled in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the cases below show.
        LanguageSettings settings;
        // Empty means the built-in English texts, whether English was asked for or nothing
        // available fits.
        QString expected;
    };
    // For "sv:fi:de", sv and fi are not in the list, so de is taken before LANG's fr. "en_GB:de"
    // stops at English and never reaches de.
    const Case cases[] = {
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"a region we have no own translation for", {"", "", "", "de_AT.UTF-8"}, "de"},
        {"the region's own translation", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {"Portuguese of Portugal is not Brazilian", {"", "", "", "pt_PT.UTF-8"}, ""},
        {"Simplified Chinese", {"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {"Traditional Chinese is not Simplified", {"", "", "", "zh_TW.UTF-8"}, ""},
        {"a modifier", {"", "", "", "fr_FR.UTF-8@euro"}, "fr"},
        {"LC_MESSAGES before LANG", {"", "", "ja_JP.UTF-8", "de_DE.UTF-8"}, "ja"},
        {"LC_ALL before both", {"", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}, "fr"},
        {"LANGUAGE before the locale", {"ja:de", "", "", "de_DE.UTF-8"}, "ja"},
        {"LANGUAGE's first language we have", {"sv:fi:de", "", "", "fr_FR.UTF-8"}, "de"},
        {"LANGUAGE with none we have: the locale", {"sv", "", "", "fr_FR.UTF-8"}, "fr"},
        {"English asked for first", {"en_GB:de", "", "", "de_DE.UTF-8"}, ""},
        {"English locale", {"", "", "", "en_US.UTF-8"}, ""},
        {"C ignores LANGUAGE", {"de", "", "", "C"}, ""},
        {"C.UTF-8", {"", "", "", "C.UTF-8"}, ""},
        {"POSIX", {"", "POSIX", "", "de_DE.UTF-8"}, ""},
        {"no locale at all", {"de", "", "", ""}, ""},
        {"a language we do not have", {"", "", "", "sv_SE.UTF-8"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseLanguage(c.settings, available), c.expected);
    }
}

TEST(TranslationsTest, ALanguageIsAvailableByItsBuiltTranslation) {
    QTemporaryDir dir;
    // Only the first two count: qtbase_fr.qm has another prefix, discora_ja.ts another ending.
    for (const char* name :
         {"discora_de.qm", "discora_pt_BR.qm", "qtbase_fr.qm", "discora_ja.ts"}) {
        // The files stay empty, so the name alone must decide.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(AvailableLanguages(dir.path()), (QStringList{"de", "pt_BR"}));
}

TEST(TranslationsTest, WithoutATranslationTheTextsStayEnglish) {
    QTemporaryDir empty;
    // German is wanted but has no file here; C wants no translation at all.
    for (const LanguageSettings& settings :
         {LanguageSettings{"", "", "", "de_DE.UTF-8"}, LanguageSettings{"", "", "", "C"}}) {
        EXPECT_EQ(InstallTranslations(empty.path(), settings), QString());
        EXPECT_EQ(ShownLanguage(), QString());
        EXPECT_EQ(Tr("Rules", "Blacks turn..."), "Blacks turn...");
        EXPECT_EQ(QCoreApplication::translate("discora::GameMenus", "&Game"), "&Game");
    }
}

}  // namespace
}  // namespace discora
