// The help and About entries of the game window, F1 in each window and the new-game dialog's
// "?" icon, read from the help window they open.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <fstream>

#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "game_fixture.h"
#include "platform/help_window.h"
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
        {"Instructions", [&] { form->action(Menu::Instructions)->trigger(); }, "Discora Help"},
        {"Hints & Tactics", [&] { form->action(Menu::HintsTactics)->trigger(); },
         "Hints & Tactics"},
        {"License", [&] { form->action(Menu::License)->trigger(); }, "The licence"},
        {"F1 on the board", [&] { QTest::keyClick(form->grid(20), Qt::Key_F1); }, "Discora Help"},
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
    AnswerNewGameDialog({}, [&](Form3& dialog) {
        QTest::mouseClick(dialog.Command3, Qt::LeftButton, {}, QPoint(5, 5));
        byIcon = ShownPage();
        help->close();
        QTest::keyClick(dialog.mode[0], Qt::Key_F1);
        byKey = ShownPage();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog waits for the player meanwhile";
    });
    form->Load();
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
    EXPECT_EQ(ShownPage(), "Discora Help");
    help->close();
    QTest::keyClick(dialog->TextUp, Qt::Key_F1);
    EXPECT_EQ(ShownPage(), "Discora Help");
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
    EXPECT_EQ(ShownPage(), "Discora Help");
    EXPECT_EQ(OpenAboutBox(), box);

    QTest::mouseClick(box->Label2, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(Count("web " + std::string(box->Label2->text().toStdString())), 1);
    QTest::mouseClick(box->okbtn, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(OpenAboutBox(), nullptr);
}

}  // namespace
}  // namespace discora::test
