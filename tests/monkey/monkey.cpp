/*
 * Drives the game's real windows with random input and stops the process at the first broken rule.
 * Run builds the game, then a chain of one-shot timers calls Tick, which checks the rules, gives
 * one input and checks again. The next tick is armed before the input, so ticks nest inside the
 * waits and boxes an input opens; depth_, loading_ and the loop level tell when the windows may be
 * destroyed. Random choices come from random_, shared with the services, so a seed repeats a run.
 */
#include "monkey/monkey.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <filesystem>

#include "files/private_folder.h"
#include "monkey/invariants.h"
#include "monkey/saved_games.h"
#include "monkey/virtual_clock.h"
#include "platform/game_clock.h"
#include "platform/help_window.h"
#include "ui/backdrop.h"
#include "ui/game_form.h"

namespace discora::monkey {

namespace {

// Inputs come this far apart, in game milliseconds: mostly quick, as a player who clicks
// twice or types ahead, sometimes after a pause.
int NextInputDelay(int pick) {
    // Picks 0 to 59 give 1 to 119 ms, 60 to 89 give 120 to 555 ms, and 90 to 99 give 600 to 1500
    // ms. The delay is never 0, so game time passes between two ticks.
    return pick < 60 ? 1 + pick * 2 : pick < 90 ? 120 + (pick - 60) * 15 : 600 + (pick - 90) * 100;
}

// Unwinding a program that has ended takes longer than this only when it cannot come to rest.
constexpr int kMostTicksToRest = 5000;

std::string Describe(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = w->accessibleName();
    if (name.isEmpty()) name = w->toolTip();
    return std::string(w->metaObject()->className()) + " '" + name.toStdString() + "'";
}

std::string MakeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
    // The mode is set outright, since the one given at creation depends on the process's umask.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

}  // namespace

Monkey::Monkey(const MonkeyOptions& options, VirtualClockDispatcher& clock)
    : options_(options), clock_(clock), random_(options.seed), services_(random_) {
    char pattern[] = "/tmp/discora-monkey-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    folder_ = pattern;
    privateFolder_ = MakeFolder(folder_ + "/private");
    gamesFolder_ = MakeFolder(folder_ + "/games");
    services_.openChoices = WriteSavedGames(gamesFolder_, options.seed);
    services_.saveChoices = SaveTargets(gamesFolder_);
    clock_.onSpin = [this] { Broken("the event loop never sleeps: a wait spins"); };
    services_.onHelp = [this](int topic) {
        if (help_) help_->ShowTopic(topic);
    };
}

Monkey::~Monkey() {
    // The game form was built with a reference to the backdrop, so it goes first; the folder is
    // removed last, once the windows are gone.
    help_.reset();
    form_.reset();
    backdrop_.reset();
    ForgetHeldPrivateFolders();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

MonkeyResult Monkey::Run() {
    // Game time is the dispatcher's: the game's waits and timers run at their real lengths on
    // a clock that takes no time.
    SetClockScale(1.0);
    StartProgram();
    QEventLoop top;
    top_ = &top;
    ScheduleTick();
    top.exec();
    top_ = nullptr;
    result_.events = event_;
    result_.boxes = services_.boxes;
    result_.gameMs = clock_.Now();
    return result_;
}

void Monkey::StartProgram() {
    // Assigned in place, because the form is given a reference to game_. The old form must be gone
    // by now, or its state would be reset under it.
    game_ = GameState{};
    game_.AppDir = gamesFolder_;
    game_.TempDir = privateFolder_;
    services_.ended = false;
    backdrop_ = std::make_unique<Form1>();
    backdrop_->Load();
    form_ = std::make_unique<Form2>(game_, services_, *backdrop_);
    help_ = std::make_unique<HelpWindow>(DISCORA_HELP_DIR);
    services_.effectsOwner = form_.get();
    ++result_.programs;
    loaded_ = false;
    // Load may wait in a nested loop, so loaded_ is set before the call: ticks inside Load can
    // then give the input it waits for. loading_ stays true until Load returns and keeps
    // EndProgram from destroying the form.
    QTimer::singleShot(0, form_.get(), [this] {
        loading_ = true;
        loaded_ = true;
        form_->Load();
        loading_ = false;
    });
}

bool Monkey::EndProgram() {
    // The fake's EndProgram returns, where the real one never does: the handlers still on the
    // stack run out first.
    const bool atRest = depth_ == 1 && QThread::currentThread()->loopLevel() == 1 && !loading_;
    if (!atRest) {
        if (++ticksToRest_ > kMostTicksToRest) Broken("the program does not come to rest");
        return false;
    }
    ticksToRest_ = 0;
    services_.effectsOwner = nullptr;
    help_.reset();
    form_.reset();
    backdrop_.reset();
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(privateFolder_)) {
        const std::string name = entry.path().filename().string();
        if (name != "discora.ini" && name != "current.sav" && name != "view.ini")
            stray.push_back(name);
    }
    for (const std::string& name : stray)
        Broken("stray file in the private folder after the end: " + name);
    return true;
}

void Monkey::ScheduleTick() {
    QTimer::singleShot(NextInputDelay(Pick(100)), this, &Monkey::Tick);
}

void Monkey::Tick() {
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    if (services_.ended || finishing_) {
        // Armed even while the program is ending: EndProgram may have to wait for outer handlers
        // and needs a later tick to ask again.
        ScheduleTick();
        if (!EndProgram()) return;
        if (finishing_) {
            top_->quit();
            return;
        }
        Say("the program ended; it starts again");
        StartProgram();
        return;
    }
    // Has to come before GiveInput: an input that opens a waiting box returns only when the box
    // closes, and until then further ticks hang on this timer.
    ScheduleTick();
    if (!loaded_) return;
    Check("before the next input");
    // A modal box stands over every window of the game: the player can only answer it.
    if (services_.modalDepth > 0) return;
    if (event_ >= options_.events) {
        finishing_ = true;
        return;
    }
    ++event_;
    GiveInput();
    // Nested ticks may have given many more inputs before GiveInput returns, so event_ can be past
    // the input given here.
    if (!services_.ended) Check("after it");
}

void Monkey::GiveInput() {
    // The bounds make shares of 100: 30 clicks, 8 double clicks, 28 keys, 20 menu commands, 3
    // close requests, 7 mouse moves and 4 waits. A wait sends nothing but counts as an input.
    const int kind = Pick(100);
    if (kind < 30) {
        Click(false);
    } else if (kind < 38) {
        Click(true);
    } else if (kind < 66) {
        PressKey();
    } else if (kind < 86) {
        MenuCommand();
    } else if (kind < 89) {
        CloseRequest();
    } else if (kind < 96) {
        Hover();
    } else {
        Say("waits");
    }
}

Monkey::Aim Monkey::AimAtRandomPoint() {
    std::vector<QWidget*> open;
    for (QObject* child : backdrop_->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible() && !w->isWindow())
            open.push_back(w);
    QWidget* window = backdrop_.get();
    if (help_->isVisible() && Pick(10) == 0) {
        window = help_.get();
    } else if (!open.empty()) {
        // Qt moves a raised child to the end of children(), so back() is the topmost window. It
        // gets 60 picks of 100 and a share of the rest: with two open, 60 + 20 = 80.
        window = Pick(100) < 60 ? open.back() : open[static_cast<std::size_t>(Pick(open.size()))];
    }
    // Half the points fall on a control (a square, a label, an option), the rest anywhere.
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0)
            controls.push_back(w);
    QPoint local(Pick(std::max(1, window->width())), Pick(std::max(1, window->height())));
    if (!controls.empty() && Pick(2) == 0) {
        QWidget* control = controls[static_cast<std::size_t>(Pick(controls.size()))];
        local = control->mapTo(window, QPoint(Pick(control->width()), Pick(control->height())));
    }
    // Whatever stands at that point gets the input, a window above included.
    const QPoint global = window->mapToGlobal(local);
    // A window on the desk is a child of the backdrop, so the search starts there and may find
    // another window lying over the one aimed at. childAt gives null over bare background, and
    // then the top widget takes the input.
    QWidget* top = window->isWindow() ? window : backdrop_.get();
    QWidget* hit = top->childAt(top->mapFromGlobal(global));
    if (!hit) hit = top;
    return {hit, hit->mapFromGlobal(global)};
}

void Monkey::Click(bool twice) {
    const Aim aim = AimAtRandomPoint();
    const Qt::MouseButton button = Pick(20) == 0 ? Qt::RightButton : Qt::LeftButton;
    Say(std::string(twice ? "double-clicks " : "clicks ") +
        (button == Qt::RightButton ? "(right) " : "") + Describe(aim.widget) + " at " +
        std::to_string(aim.at.x()) + "," + std::to_string(aim.at.y()));
    // A handler may destroy the widget; the QPointer then turns null and the rest of the sequence
    // is dropped. A double click is sent as Qt delivers a real one: press, release, double click,
    // release.
    QPointer<QWidget> target = aim.widget;
    QTest::mousePress(target, button, {}, aim.at);
    if (!target) return;
    QTest::mouseRelease(target, button, {}, aim.at);
    if (!twice || !target) return;
    QTest::mouseDClick(target, button, {}, aim.at);
    if (!target) return;
    QTest::mouseRelease(target, button, {}, aim.at);
}

void Monkey::Hover() {
    const Aim aim = AimAtRandomPoint();
    Say("moves the mouse over " + Describe(aim.widget));
    QMouseEvent move(QEvent::MouseMove, aim.at, aim.widget->mapToGlobal(aim.at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(aim.widget, &move);
}

void Monkey::PressKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key kKeys[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_F1, Qt::NoModifier, "F1"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
        {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
        {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
        {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"},
        {Qt::Key_Plus, Qt::ControlModifier, "Ctrl++"},
        {Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
        {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
        {Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
    };
    // The letters of the captions' access keys come up more often than others.
    static const char kAccessLetters[] = "BQCPHLEKNOGTSXAUVWMR";
    // Drawn in each case, then replaced in 40 cases of 100 by a letter and in 12 by an Alt
    // combination; the other 48 keep the table's key.
    Key key = kKeys[Pick(std::size(kKeys))];
    std::string name = key.name;
    const int kind = Pick(100);
    if (kind < 40) {
        const int letter = Pick(26);
        key.key = static_cast<Qt::Key>(Qt::Key_A + letter);
        key.modifiers = Pick(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        name = std::string(key.modifiers != Qt::NoModifier ? "Shift+" : "") +
               static_cast<char>('A' + letter);
    } else if (kind < 52) {
        const char letter = kAccessLetters[Pick(sizeof kAccessLetters - 1)];
        key.key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
        key.modifiers = Qt::AltModifier;
        name = std::string("Alt+") + letter;
    }
    QWidget* focus = QApplication::focusWidget();
    // Nothing may have the focus, for instance between two windows; the backdrop is the last
    // resort, so the target is never null.
    if (!focus) focus = QApplication::activeWindow();
    if (!focus) focus = backdrop_.get();
    Say("presses " + name + " on " + Describe(focus));
    QPointer<QWidget> target = focus;
    QTest::keyPress(target, key.key, key.modifiers);
    if (target) QTest::keyRelease(target, key.key, key.modifiers);
}

void Monkey::MenuCommand() {
    // What the player can reach: the entries of the menus of a game window in sight, enabled
    // together with every menu above them.
    std::vector<QAction*> reachable;
    // A disabled or hidden menu returns before its entries are visited, so its whole branch drops
    // out.
    std::function<void(QAction*)> collect = [&](QAction* action) {
        if (!action->isEnabled() || !action->isVisible() || action->isSeparator()) return;
        if (QMenu* menu = action->menu()) {
            for (QAction* entry : menu->actions()) collect(entry);
        } else {
            reachable.push_back(action);
        }
    };
    if (form_->isVisible())
        for (QAction* action : form_->menuBar()->actions()) collect(action);
    if (reachable.empty()) {
        Say("finds no menu entry to choose");
        return;
    }
    QAction* action = reachable[static_cast<std::size_t>(Pick(reachable.size()))];
    Say("chooses " + action->text().toStdString());
    action->trigger();
}

void Monkey::CloseRequest() {
    if (help_->isVisible() && Pick(5) == 0) {
        Say("asks the help window to close");
        help_->close();
        return;
    }
    Say("asks the game to close (Alt+F4)");
    backdrop_->close();
}

void Monkey::Check(const char* when) {
    if (!form_ || services_.ended || finishing_) return;
    GameView view{game_, *backdrop_, *form_, privateFolder_, services_.modalDepth > 0};
    const std::vector<std::string> broken = BrokenRules(view);
    if (broken.empty()) return;
    std::string text = when;
    for (const std::string& line : broken) text += "\n  " + line;
    text += "\n  on the desk, bottom to top:";
    for (QObject* child : backdrop_->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            text += std::string(" ") + Describe(w) + (w->isVisible() ? "" : " (hidden)") + ";";
    text += "\n  turn timer job " + std::to_string(game_.TimerJob) + ", tutor " +
            std::to_string(static_cast<int>(game_.TutorState)) + ", setup " +
            std::to_string(game_.SetupMode) + ", match phase " +
            std::to_string(static_cast<int>(game_.Phase));
    Broken(text);
}

void Monkey::Broken(const std::string& what) {
    // The seed fixes the inputs and event_ counts those given, so the two together lead back to
    // this point.
    std::fprintf(stderr,
                 "monkey: seed %u broke a rule at input %d (game time %lld ms): %s\n"
                 "  last input: %s\n"
                 "  replay: tools/monkey/replay %u %d\n",
                 options_.seed, event_, static_cast<long long>(clock_.Now()), what.c_str(),
                 lastInput_.c_str(), options_.seed, event_);
    // _Exit runs no destructors and need not flush streams, hence the flush first. The handlers on
    // the stack are not unwound, and the run's folder stays on disk.
    std::fflush(nullptr);
    std::_Exit(1);
}

void Monkey::Say(const std::string& what) {
    // Kept even when not verbose, because Broken reports it. Callers speak before they send the
    // input, while the widget still exists.
    lastInput_ = what;
    if (options_.verbose)
        std::printf("%6d %9lld ms  %s\n", event_, static_cast<long long>(clock_.Now()),
                    what.c_str());
}

int Monkey::Pick(int below) {
    // Each call takes one number from the shared generator, so adding, dropping or moving a call
    // changes the later inputs of a seed. A bound of 0 is raised to 1 and yields 0, avoiding a
    // division by zero.
    return static_cast<int>(random_() % static_cast<unsigned>(std::max(1, below)));
}

}  // namespace discora::monkey
