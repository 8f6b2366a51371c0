// The help and About entries of the game window, F1 in each window and the new-game dialog's
// "?" icon, read from the help window they open.
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <fstream>
#include <map>
#include <set>

#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "game_fixture.h"
#include "platform/help_window.h"
#include "platform/translations.h"
#include "support/languages.h"
#include "widgets/label_button.h"

namespace discora::test {
namespace {

class HelpEntriesTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        help = std::make_unique<HelpWindow>(DISCORA_HELP_DIR);
        services.onHelp = [this](int topic) { help->ShowTopic(topic); };
    }
    void TearDown() override {
        help.reset();
        GameWindowTest::TearDown();
    }
    // The title of the page the help window shows, or "" while it is closed.
    QString ShownPage() const { return help->isVisible() ? help->pageTitle() : QString(); }

    static frmAbout* OpenAboutBox() { return OpenWindow<frmAbout>(); }

    std::unique_ptr<HelpWindow> help;
};

TEST_F(HelpEntriesTest, HelpMenuEntriesAndF1OnTheGameWindow) {
    StartGame();
    struct Case {
        const char* name;
        std::function<void()> act;
        QString page;
    };
    const Case cases[] = {
        {"Instructions", [&] { form->action(Menu::Instructions)->trigger(); }, "Contents"},
        {"Hints & Tactics", [&] { form->action(Menu::HintsTactics)->trigger(); },
         "Hints & Tactics"},
        {"License", [&] { form->action(Menu::License)->trigger(); }, "The licence"},
        {"F1 on the board", [&] { QTest::keyClick(form->grid(20), Qt::Key_F1); }, "Contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        help->close();
        c.act();
        EXPECT_EQ(ShownPage(), c.page);
    }
}

TEST_F(HelpEntriesTest, HelpOpensWhileTheComputerThinks) {
    StartGame({.blackStarts = false, .userBlack = true});
    ASSERT_EQ(game.TimerJob, kComputerToMove);
    form->action(Menu::HintsTactics)->trigger();
    EXPECT_EQ(ShownPage(), "Hints & Tactics");
}

TEST_F(HelpEntriesTest, NewGameDialogIconAndF1OpenItsTopic) {
    QString byIcon, byKey;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        QTest::mouseClick(dialog.Command3, Qt::LeftButton, {}, QPoint(5, 5));
        byIcon = ShownPage();
        help->close();
        QTest::keyClick(dialog.mode[0], Qt::Key_F1);
        byKey = ShownPage();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog waits for the player meanwhile";
    });
    EXPECT_EQ(byIcon, "Starting a new game");
    EXPECT_EQ(byKey, "Starting a new game");
}

TEST_F(HelpEntriesTest, KeyboardDialogHelpButtonAndF1OpenTheContents) {
    StartGame();
    form->action(Menu::Keyboard)->trigger();
    form->action(Menu::KeyboardCustom)->trigger();
    KeyCustom* dialog = OpenWindow<KeyCustom>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->Command3, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ShownPage(), "Contents");
    help->close();
    QTest::keyClick(dialog->TextUp, Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "Contents");
    dialog->CnclBtn->clicked();
}

TEST_F(HelpEntriesTest, AboutShowsTheLicenceBesideTheProgramAndItsF1GivesTheContents) {
    std::ofstream(dir + "/license.txt", std::ios::binary) << "Licence line one\r\nline two";
    StartGame();
    form->action(Menu::About)->trigger();
    frmAbout* box = OpenAboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->License->toPlainText(), "Licence line one\nline two");
    form->action(Menu::About)->trigger();
    EXPECT_EQ(OpenAboutBox(), box) << "a second About brings the same box forward";

    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "Contents");
    EXPECT_EQ(OpenAboutBox(), box);

    QTest::mouseClick(box->Label2, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(Count("web " + std::string(box->Label2->text().toStdString())), 1);
    QTest::mouseClick(box->okbtn, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(OpenAboutBox(), nullptr);
}

// Every page of the help as the player of the language reads it, as text, by file name.
std::map<QString, QString> HelpPages(const QString& language) {
    std::map<QString, QString> pages;
    for (const QString& name : QDir(DISCORA_HELP_DIR).entryList({"*.html"}, QDir::Files)) {
        QFile file(HelpPagePath(DISCORA_HELP_DIR, language, name));
        if (file.open(QIODevice::ReadOnly)) pages[name] = QString::fromUtf8(file.readAll());
    }
    return pages;
}

// The help pages against the game in English and in each shipped language: the menu entries and
// keys a page names are those of the game as it shows in that language.
class HelpPagesTest : public HelpEntriesTest, public ::testing::WithParamInterface<QString> {
  protected:
    void SetUp() override {
        const QString language = GetParam();
        ASSERT_EQ(ShowGameIn(language), language);
        HelpEntriesTest::SetUp();
    }
    void TearDown() override {
        HelpEntriesTest::TearDown();
        RemoveTranslations();
    }
};

// A modifier's name as the keyboard's language writes it: "Ctrl", "Strg".
QString ModifierName(Qt::KeyboardModifier modifier) {
    return QKeySequence(modifier | Qt::Key_A).toString(QKeySequence::NativeText).chopped(2);
}

// A menu entry's words as a page writes them: without the access key's "&" (nor the "(&G)" that
// Chinese and Japanese captions append), without the key written after the caption
// ("Instructions        F1" and "Quit (Esc)" read "Instructions" and "Quit").
QString EntryWords(const QString& caption) {
    QString words = caption;
    words.remove(QRegularExpression(R"(\(&[^&\s]\))"));
    words.replace("&&", "\x01").remove('&').replace("\x01", "&");
    return words.section("  ", 0, 0).section(" (", 0, 0).trimmed();
}

TEST_P(HelpPagesTest, EveryMenuEntryTheHelpNamesIsInThatMenu) {
    StartGame();
    std::map<QString, QStringList> menus;  // "Game" -> its entries' words, submenus included
    for (QAction* top : form->menuBar()->actions()) {
        QStringList& entries = menus[EntryWords(top->text())];
        std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                entries << EntryWords(item->text());
                if (item->menu()) collect(item->menu());
            }
        };
        if (top->menu()) collect(top->menu());
    }
    const auto words = [](const char* english) {
        return EntryWords(QCoreApplication::translate("discora::GameMenus", english));
    };
    ASSERT_EQ(menus.count(words("&Game")), 1u);
    ASSERT_TRUE(menus[words("&Options")].contains(words("&Computer Level")));

    // "Game ▸ Load Game" anywhere in the text, and the entries game-window.html lists under
    // each menu's heading.
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression named(QString::fromUtf8(R"re(<b>(\w+) (?:&#9656;|▸) ([^<]+)</b>)re"),
                                   unicode);
    const QRegularExpression heading(R"re(<h2>(\w+)</h2>)re", unicode);
    const QRegularExpression entryCell(R"re(<td class="key">([^<]+)</td>)re");
    int checked = 0;
    const auto expectEntry = [&](const QString& page, const QString& menu, QString entry) {
        entry.replace("&amp;", "&");
        entry = entry.section(" (", 0, 0).trimmed();  // "New (Ctrl+N)" names New
        EXPECT_TRUE(menus.count(menu) && menus[menu].contains(entry))
            << page.toStdString() << " names " << menu.toStdString() << " > " << entry.toStdString()
            << ", which the game's menus do not have";
        ++checked;
    };
    const std::map<QString, QString> pages = HelpPages(GetParam());
    for (const auto& [page, html] : pages) {
        for (auto it = named.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            expectEntry(page, m.captured(1), m.captured(2));
        }
    }
    const QString window = pages.at("game-window.html");
    for (auto it = heading.globalMatch(window); it.hasNext();) {
        const auto m = it.next();
        const qsizetype end = window.indexOf("</table>", m.capturedEnd());
        const QString section = window.mid(m.capturedEnd(), end - m.capturedEnd());
        for (auto cell = entryCell.globalMatch(section); cell.hasNext();)
            for (const QString& entry : cell.next().captured(1).split(", "))
                expectEntry("game-window.html", m.captured(1), entry);
    }
    EXPECT_GT(checked, 20) << "the pages' way of naming entries was not recognised";
}

// The game window page's Computer Level row names every level the submenu offers, and the figure
// the level display shows for each, as the game shows them in the page's language.
TEST_P(HelpPagesTest, TheComputerLevelRowNamesEveryLevelAndItsFigure) {
    StartGame();
    const QString rowKey = EntryWords(form->action(Menu::Levels)->text());
    const QRegularExpression rowPattern(R"re(<td class="key">)re" +
                                            QRegularExpression::escape(rowKey) +
                                            R"re(</td><td>(.*?)</td>)re",
                                        QRegularExpression::DotMatchesEverythingOption);
    const QString row = rowPattern.match(HelpPages(GetParam()).at("game-window.html")).captured(1);
    ASSERT_FALSE(row.isEmpty()) << "game-window.html has no row for " << rowKey.toStdString();

    const QList<QAction*> levels = form->action(Menu::Levels)->menu()->actions();
    ASSERT_FALSE(levels.isEmpty());
    for (QAction* level : levels) {
        const QString name = EntryWords(level->text());
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(row.contains("<b>" + name + "</b>")) << "the row does not name the level";
        level->trigger();
        const QString figure = form->levelText();
        const bool named = figure.front().isDigit()
                               ? row.contains(QRegularExpression("\\b" + figure + "\\b"))
                               : row.contains("<b>" + figure + "</b>");
        EXPECT_TRUE(named) << "the row does not give the level display's " << figure.toStdString();
    }
}

TEST_P(HelpPagesTest, EveryKeyTheHelpNamesDoesSomethingInTheGameWindow) {
    std::set<QString> keys;
    const QString escape = QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
    const QRegularExpression key(
        QString(R"re(\b(?:(?:(?:%1|%2|%3)\+)+[A-Z0-9]\b|F\d{1,2}\b|Escape\b|%4\b))re")
            .arg(ModifierName(Qt::ControlModifier), ModifierName(Qt::AltModifier),
                 ModifierName(Qt::ShiftModifier), QRegularExpression::escape(escape)),
        QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [page, html] : HelpPages(GetParam()))
        for (auto it = key.globalMatch(html); it.hasNext();) keys.insert(it.next().captured(0));
    const QString ctrlO = QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText);
    ASSERT_TRUE(keys.count("F1") && (keys.count("Escape") || keys.count(escape)) &&
                keys.count(ctrlO))
        << "the pages' way of naming keys was not recognised";

    // Two players, one move played and taken back: Redo has a move to play again and, after
    // it, Undo one to take back (the keys come in sorted order, Ctrl+Shift+Z before Ctrl+Z).
    StartGame({.againstComputer = false});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    ClickSquare(FirstLegalSquare());
    QTRY_VERIFY(IdleForPlayer());
    form->action(Menu::UndoMove)->trigger();
    QTRY_VERIFY(IdleForPlayer());
    // Zoomed in, so that Actual Size has something to do.
    form->action(Menu::ZoomIn)->trigger();
    for (const QString& name : keys) {
        SCOPED_TRACE(name.toStdString());
        const QKeySequence sequence =
            name == "Escape" ? QKeySequence(Qt::Key_Escape)
                             : QKeySequence::fromString(name, QKeySequence::NativeText);
        const QKeyCombination combination = sequence[0];
        ASSERT_NE(combination.key(), Qt::Key_unknown);
        // Whatever the key asks is answered No or Cancel, so that the game goes on.
        services.answers = {MsgResult::Cancel};
        const std::size_t before = services.log.size();
        const QSize size = form->size();
        const BoardArray board = game.Board;
        QTest::keyClick(form->grid(20), combination.key(), combination.keyboardModifiers());
        QTRY_VERIFY(IdleForPlayer());
        EXPECT_TRUE(services.log.size() > before || form->size() != size ||
                    !game.Board.SameSquares(board))
            << "the help names " << name.toStdString()
            << ", but in the game window it neither asks, opens, shows, resizes nor moves anything";
        help->close();
        EXPECT_TRUE(form->isVisible()) << "the key was answered with No, and the game goes on";
    }
}

INSTANTIATE_TEST_SUITE_P(, HelpPagesTest, ::testing::ValuesIn(EnglishAndShippedLanguages()),
                         [](const auto& info) { return LanguageCaseName(info.param); });

}  // namespace
}  // namespace discora::test
