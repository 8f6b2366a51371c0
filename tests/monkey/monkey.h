#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "core/game_state.h"
#include "monkey/monkey_services.h"

namespace discora {
class Form1;
class Form2;
class HelpWindow;
}  // namespace discora

namespace discora::monkey {

class VirtualClockDispatcher;

struct MonkeyOptions {
    unsigned seed = 1;
    // Inputs to give; the run ends after the last one once the game has come to rest.
    int events = 300;
    // Writes every input as it is given.
    bool verbose = false;
};

struct MonkeyResult {
    bool ok = true;
    int event = 0;  // the input after which a rule was found broken
    std::string broken;
    int events = 0;
    int programs = 0;  // starts of the game, one more after each Quit answered Yes
    int boxes = 0;
    std::int64_t gameMs = 0;
};

// The monkey: plays the real game's windows (the backdrop with its game window, on fake
// services) with seeded random input from a chain of timers, so that input keeps coming inside
// the game's nested waits as a player's does. Each input is a click or a double click on a
// random point of a window, a key, a menu command, a close request or a move of the mouse, sent
// to whatever stands there. The rules of invariants.h are checked before and after each input.
// Quit answered Yes ends the program as the real one ends; the monkey then starts it again on
// the same private folder.
class Monkey : public QObject {
    Q_OBJECT
  public:
    Monkey(const MonkeyOptions& options, VirtualClockDispatcher& clock);
    ~Monkey() override;

    // Runs until the inputs are given or a rule breaks.
    MonkeyResult Run();

  private:
    struct Aim {
        QWidget* widget;
        QPoint at;
    };
    void Tick();
    void ScheduleTick();
    void StartProgram();
    // Leaves the program once no handler of it is running; true when it is gone.
    bool EndProgram();
    void GiveInput();
    Aim AimAtRandomPoint();
    void Click(bool twice);
    void Hover();
    void PressKey();
    void MenuCommand();
    void CloseRequest();
    void Check(const char* when);
    // Reports the seed and the input that reproduce a broken rule, and ends the run.
    [[noreturn]] void Broken(const std::string& what);
    void Say(const std::string& what);
    int Pick(int below);
    int Pick(std::size_t below) { return Pick(static_cast<int>(below)); }

    MonkeyOptions options_;
    VirtualClockDispatcher& clock_;
    std::mt19937 random_;
    MonkeyServices services_;
    std::string folder_;
    std::string privateFolder_;
    std::string gamesFolder_;
    GameState game_;
    std::unique_ptr<Form1> backdrop_;
    std::unique_ptr<Form2> form_;
    std::unique_ptr<HelpWindow> help_;
    QEventLoop* top_ = nullptr;
    std::string lastInput_;
    // Whether Load has begun, and whether it is still on the stack (it waits for the new-game
    // dialog).
    bool loaded_ = false;
    bool loading_ = false;
    // Ticks on the stack: one is the tick that the top loop runs.
    int depth_ = 0;
    int ticksToRest_ = 0;
    bool finishing_ = false;
    int event_ = 0;
    MonkeyResult result_;
};

}  // namespace discora::monkey
