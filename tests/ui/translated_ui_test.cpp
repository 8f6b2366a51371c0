// The game's windows in English and in every shipped language: no caption, help line or status
// text clipped by its control at 100 % zoom, no access key used twice in a menu or a dialog, and
// the translation really shown.
#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRawFont>
#include <QTextLayout>
#include <QToolButton>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "core/player_text.h"
#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "dialogs/setup_board_dialog.h"
#include "dialogs/tutor_dialog.h"
#include "dialogs/volume_window.h"
#include "game_fixture.h"
#include "platform/fonts.h"
#include "platform/help_window.h"
#include "platform/translations.h"
#include "support/languages.h"
#include "widgets/label_button.h"

namespace discora::test {
namespace {

QString Plain(QString caption) {
    return caption.replace("&&", "\x01").remove('&').replace("\x01", "&");
}

// The texts of `window` its controls do not show whole: a label or button narrower than its
// text, a wrapping label shorter than its lines, a frame narrower than its title.
std::string ClippedTexts(QWidget* window) {
    QStringList clipped;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) && w != window) continue;
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            text = label->text();
            fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                     : label->sizeHint().width() <= label->width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            text = button->text();
            fits = button->sizeHint().width() <= button->width();
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            text = frame->title();
            // The title sits in from the frame's corner by about a character on either side.
            const QFontMetrics metrics(frame->font());
            fits = metrics.horizontalAdvance(Plain(text)) + 2 * metrics.averageCharWidth() <=
                   frame->width();
        }
        if (!fits) clipped << text;
    }
    return clipped.join(" | ").toStdString();
}

// Each text shown in the label in turn; the ones it clips.
std::string ClippedInLabel(QLabel* label, const QStringList& texts) {
    const QString kept = label->text();
    QStringList clipped;
    for (const QString& text : texts) {
        label->setText(text);
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits) clipped << text;
    }
    label->setText(kept);
    return clipped.join(" | ").toStdString();
}

// The access keys (Alt + letter) that more than one of the captions claims, with the captions.
std::string RepeatedAccessKeys(const QStringList& captions) {
    std::map<QString, QStringList> owners;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) owners[key.toString()] << caption;
    }
    QStringList repeated;
    for (const auto& [key, who] : owners)
        if (who.size() > 1) repeated << key + ": " + who.join(" / ");
    return repeated.join("; ").toStdString();
}

// The captions with access keys in a dialog: its buttons, its labels that name a buddy.
QStringList DialogCaptions(QWidget* window) {
    QStringList captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<LabelButton*>(w))
            captions << button->caption();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            captions << label->text();
        else if (auto* other = qobject_cast<QAbstractButton*>(w))
            captions << other->text();
    }
    return captions;
}

// Every translated text in the language's source, as it is shown: line breaks as blanks and
// without the invisible format characters (a soft hyphen is drawn only where a line breaks).
QStringList TranslatedTexts(const QString& language) {
    QFile file(QString(DISCORA_TS_DIR) + "/discora_" + language + ".ts");
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement() || xml.name() != u"translation") continue;
        QString shown;
        for (const QChar c : xml.readElementText())
            if (c.category() != QChar::Other_Format) shown += c == '\n' ? QChar(' ') : c;
        texts << shown;
    }
    return texts;
}

// The text laid out on one line in the font and the fallbacks the font database adds to it.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QFont& font) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

// The characters of the text that the font, fallbacks included, draws as empty boxes.
QString BoxedCharacters(const QString& text, const QFont& font) {
    const auto layout = LaidOut(text, font);
    QString boxed;
    for (qsizetype i = 0; i < text.size(); ++i)
        for (const QGlyphRun& run : layout->glyphRuns(int(i), 1))
            if (run.glyphIndexes().contains(0)) boxed += text[i];
    return boxed;
}

QString Tr(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

class TranslatedUiTest : public GameWindowTest, public ::testing::WithParamInterface<QString> {
  protected:
    void SetUp() override {
        const QString language = GetParam();
        ASSERT_EQ(ShowGameIn(language), language);
        GameWindowTest::SetUp();
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        RemoveTranslations();
    }
    void ExpectWhole(QWidget* window, const char* what) {
        ASSERT_NE(window, nullptr) << what;
        EXPECT_EQ(ClippedTexts(window), "") << what;
        EXPECT_EQ(RepeatedAccessKeys(DialogCaptions(window)), "") << what;
    }
};

TEST_P(TranslatedUiTest, TheMenusHaveUniqueAccessKeysAndShowTheLanguage) {
    StartGame();
    QStringList titles;
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        QStringList captions;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            captions << item->text();
            if (item->menu()) check(item->menu());
        }
        EXPECT_EQ(RepeatedAccessKeys(captions), "") << menu->title().toStdString();
    };
    for (QAction* top : form->menuBar()->actions()) {
        titles << top->text();
        check(top->menu());
    }
    EXPECT_EQ(RepeatedAccessKeys(titles), "");
    // English stays as it always was; a translation shows its own words.
    if (GetParam().isEmpty())
        EXPECT_EQ(titles, (QStringList{"&Game", "&Options", "&Help"}));
    else
        EXPECT_NE(titles.first(), "&Game");
    // The shortcuts survive the translation of the modifiers' names.
    EXPECT_EQ(form->action(Menu::Load)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_P(TranslatedUiTest, NothingIsClippedInTheGameWindowAndTheNewGameDialog) {
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        ExpectWhole(&dialog, "new-game dialog");
        EXPECT_EQ(ClippedInLabel(dialog.status,
                                 {Tr("discora::Form3", "Choose options and click 'OK' to begin."),
                                  Tr("discora::Form3", "Choose the game mode."),
                                  Tr("discora::Form3", "Choose who will begin the game."),
                                  Tr("discora::Form3", "Choose the color of your counter."),
                                  Tr("discora::Form3", "Open up the help file."),
                                  Tr("discora::Form3", "Begin the game"),
                                  Tr("discora::Form3", "Quit Discora")}),
                  "");
    });
    ExpectWhole(form.get(), "game window");
    auto* status = form->findChild<QLabel*>("Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(ClippedInLabel(
                  status, {Tr("Rules", "Blacks turn..."), Tr("Rules", "Whites turn..."),
                           Tr("Rules", "Illegal move..."),
                           Tr("Rules", "GAME OVER. Click Game-New to begin a new game."),
                           Tr("Game", "An ancient game of strategy from the mysterious east."),
                           Tr("Game", "Computing a move....Please wait......"),
                           Tr("Game", "More than 10 moves are not suggested."),
                           Tr("Game", "Moving at : (row %1,column %2)").arg(8).arg(8),
                           Tr("Game", "Move suggested at : (row %1,column %2)").arg(8).arg(8),
                           Tr("discora::InfoPanel", "White has %1 counters on the board.").arg(64),
                           Tr("discora::InfoPanel", "Black has %1 counters on the board.").arg(64),
                           Tr("discora::InfoPanel", "The computer is playing on level %1 .").arg(3),
                           Tr("discora::Form2", "Saving configuration..."),
                           Tr("discora::Form2", "Click on the board to place a counter.")}),
              "");
}

TEST_P(TranslatedUiTest, NothingIsClippedInTheSmallerWindows) {
    StartGame();
    form->action(Menu::About)->trigger();
    ExpectWhole(OpenWindow<frmAbout>(), "About box");
    OpenWindow<frmAbout>()->close();

    form->action(Menu::Keyboard)->trigger();
    form->action(Menu::KeyboardCustom)->trigger();
    KeyCustom* keyboard = OpenWindow<KeyCustom>();
    ExpectWhole(keyboard, "keyboard settings");
    if (keyboard) {
        EXPECT_EQ(
            ClippedInLabel(keyboard->status,
                           {Tr("discora::KeyCustom", "Current keyboard settings."),
                            Tr("discora::KeyCustom", "Save settings and return to game."),
                            Tr("discora::KeyCustom", "Return to game without saving settings."),
                            Tr("discora::KeyCustom", "Open up the help file."),
                            Tr("discora::KeyCustom", "Allow use of arrow keys."),
                            Tr("discora::KeyCustom", "Use enter for left click."),
                            Tr("discora::KeyCustom", "Use %1 as left click.").arg("W"),
                            Tr("discora::KeyCustom", "Right - %1").arg("W")}),
            "");
        QTest::mouseClick(keyboard->CnclBtn, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([] { return OpenWindow<KeyCustom>() == nullptr; }));
    }

    services.desktopMixer = false;
    form->action(Menu::Volume)->trigger();
    ExpectWhole(OpenWindow<VolumeWindow>(), "volume window");

    HelpWindow help(DISCORA_HELP_DIR);
    help.ShowTopic(0);
    ExpectWhole(&help, "help window");
    help.close();

    form->action(Menu::SetupBoard)->trigger();
    ExpectWhole(form->setupBoard(), "setup board");
    if (form->setupBoard()) form->setupBoard()->Command2->click();
    ASSERT_TRUE(WaitUntil([&] { return form->setupBoard() == nullptr; }));

    services.answers = {MsgResult::Ok};
    form->action(Menu::RunTutor)->trigger();
    ExpectWhole(form->tutor(), "tutor");
}

// Every translated text drawn with real glyphs, not boxes, in the menus' and message boxes' font
// and the game's own faces, so that what the clipping cases measure is what the player reads.
TEST_P(TranslatedUiTest, EveryTranslatedTextIsDrawnWithRealGlyphs) {
    if (GetParam().isEmpty()) GTEST_SKIP() << "English is not translated";
    const QStringList texts = TranslatedTexts(GetParam());
    ASSERT_GT(texts.size(), 100);
    const std::pair<const char*, QFont> fonts[] = {{"the desktop's font", QApplication::font()},
                                                   {"the game's face", GameFont(8.25)},
                                                   {"the game's bold face", GameFont(9.75, true)},
                                                   {"the dialogs' headings", PlayfulFont(9.75)}};
    for (const auto& [name, font] : fonts) {
        QStringList boxed;
        for (const QString& text : texts)
            if (const QString missing = BoxedCharacters(text, font); !missing.isEmpty())
                boxed << missing + " in " + text;
        EXPECT_EQ(boxed.join(" | ").toStdString(), "") << name;
    }
}

// Chinese and Japanese draw some of the same characters differently (返, 直, 骨): the game's faces
// draw a Han character of the language in that language's own form where its face is installed.
TEST_P(TranslatedUiTest, HanCharactersAreDrawnInTheLanguagesOwnForm) {
    const std::map<QString, QString> region{{"ja", "JP"}, {"zh_CN", "SC"}};
    if (!region.count(GetParam())) GTEST_SKIP() << "no Han characters in this language";
    const QString own = region.at(GetParam());
    if (!QFontDatabase::hasFamily("Noto Sans CJK " + own) ||
        !QFontDatabase::hasFamily("Noto Serif CJK " + own))
        GTEST_SKIP() << "Noto CJK " << own.toStdString() << " is not installed";
    QString han;
    for (const QString& text : TranslatedTexts(GetParam()))
        for (const QChar c : text)
            if (c.script() == QChar::Script_Han && han.size() < 8) han += c;
    ASSERT_EQ(han.size(), 8);
    const std::pair<QFont, QString> faces[] = {{GameFont(8.25), "Noto Serif CJK " + own},
                                               {PlayfulFont(9.75), "Noto Sans CJK " + own}};
    for (const auto& [font, expected] : faces) {
        const auto layout = LaidOut(han, font);
        for (const QGlyphRun& run : layout->glyphRuns())
            EXPECT_EQ(run.rawFont().familyName().toStdString(), expected.toStdString())
                << font.families().join(", ").toStdString();
    }
}

// With every shipped translation built beside it, the game under the C locale or an English one
// shows its own English texts, byte for byte.
TEST_F(GameWindowTest, EnglishLocalesShowTheEnglishTexts) {
    const LanguageSettings locales[] = {{"de", "", "", "C"},
                                        {"", "", "", "en_US.UTF-8"},
                                        {"en_GB:de", "", "", "de_DE.UTF-8"},
                                        {"", "C.UTF-8", "", "de_DE.UTF-8"}};
    for (const LanguageSettings& locale : locales) {
        SCOPED_TRACE((locale.language + " " + locale.lcAll + " " + locale.lang).toStdString());
        EXPECT_EQ(InstallTranslations(DISCORA_QM_DIR, locale), QString());
        EXPECT_EQ(QCoreApplication::translate("discora::GameMenus", "&Game"), "&Game");
        EXPECT_EQ(discora::Tr("Game", "Moving at : (row %1,column %2)"),
                  "Moving at : (row %1,column %2)");
    }
    StartGame();
    QStringList titles;
    for (QAction* top : form->menuBar()->actions()) titles << top->text();
    EXPECT_EQ(titles, (QStringList{"&Game", "&Options", "&Help"}));
    EXPECT_EQ(form->statusText(), "Blacks turn...");
    RemoveTranslations();
}

INSTANTIATE_TEST_SUITE_P(, TranslatedUiTest, ::testing::ValuesIn(EnglishAndShippedLanguages()),
                         [](const auto& info) { return LanguageCaseName(info.param); });

}  // namespace
}  // namespace discora::test
