// discora-monkey: seeded random input to the real game's windows, with the game's rules checked
// after every input. A broken rule ends the run with the seed and the input that reproduce it.
//
//   discora-monkey --seed N [--events N] [--verbose]
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "monkey/monkey.h"
#include "monkey/virtual_clock.h"

namespace {

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says of every raise and grab that it cannot; the rest is shown.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    qtMessages(type, context, text);
}

int Usage() {
    std::fprintf(stderr, "usage: discora-monkey --seed N [--events N] [--verbose]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    discora::monkey::MonkeyOptions options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seed") && hasValue) {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--events") && hasValue) {
            options.events = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--verbose")) {
            options.verbose = true;
        } else {
            return Usage();
        }
    }
    // Each input is on its line as it is given, whatever ends the run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Hash order the same in every run, so that a seed replays exactly.
    qputenv("QT_HASH_SEED", "0");

    qtMessages = qInstallMessageHandler(QuietOffscreenNotes);
    auto* clock = new discora::monkey::VirtualClockDispatcher;
    QCoreApplication::setEventDispatcher(clock);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);

    discora::monkey::MonkeyResult result;
    {
        discora::monkey::Monkey monkey(options, *clock);
        result = monkey.Run();
    }
    std::printf(
        "monkey: seed %u: %d inputs, %d starts of the game, %d boxes, %lld ms of game "
        "time, no rule broken\n",
        options.seed, result.events, result.programs, result.boxes,
        static_cast<long long>(result.gameMs));
    return 0;
}
