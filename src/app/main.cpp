#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "art/artwork.h"
#include "core/game_state.h"
#include "core/player_text.h"
#include "files/one_copy.h"
#include "files/state_folder.h"
#include "files/temp_dir.h"
#include "game/command_line.h"
#include "maker.h"
#include "platform/desktop_window.h"
#include "platform/first_copy_call.h"
#include "platform/fonts.h"
#include "platform/program_folders.h"
#include "platform/qt_services.h"
#include "platform/session_bus.h"
#include "platform/session_end.h"
#include "platform/translations.h"
#include "ui/backdrop.h"
#include "ui/game_form.h"

int main(int argc, char* argv[]) {
    // The command line is read before Qt starts, so that --help and --version answer without a
    // display.
    const discora::CommandLine line =
        discora::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case discora::CommandLine::Action::Help:
            std::fputs(discora::UsageText().c_str(), stdout);
            return 0;
        case discora::CommandLine::Action::Version:
            std::fputs(discora::VersionText(discora::maker::kVersion).c_str(), stdout);
            return 0;
        case discora::CommandLine::Action::Refuse:
            std::fprintf(stderr, "%s\n", line.problem.c_str());
            return discora::kUsageExitCode;
        case discora::CommandLine::Action::Play:
            break;
    }
    // A relative name means the folder the program was started in.
    const std::optional<std::string> startFile =
        line.file ? std::optional<std::string>(discora::AbsoluteFileName(*line.file))
                  : std::nullopt;

    discora::UseNoSessionBusOfOurOwn();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The menus stay in the game window, which stands on the backdrop: a desktop's global menu
    // would take them away from it. Not asking for one also saves a call to the session bus.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    // The font list is read while the windows are built, which measure their first texts once
    // it has been read. It reads the environment: only once the bus address above is set and
    // Qt's start, which may take a variable away, is over.
    std::jthread fontList = discora::ReadFontListAhead();
    QApplication::setApplicationName("Discora");
    // The backdrop is drawn once per screen size, then read from the user's cache folder.
    discora::art::KeepPicturesIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // Docks and task bars pair the window with its launcher by this name.
    QGuiApplication::setDesktopFileName(discora::maker::kAppId);
    discora::desktop::NameWindowsAfterDesktopEntry(discora::maker::kAppId);
    QApplication::setWindowIcon(discora::art::ProgramIcon());

    discora::GameState game;
    game.AppDir = discora::ProgramDataFolder(
        QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString(),
        DISCORA_DATA_FROM_PROGRAM);
    // The player's language, before the first text is shown.
    discora::InstallTranslations(QString::fromStdString(game.AppDir + "/translations"),
                                 discora::LanguageSettingsFromEnvironment());

    discora::QtServices services;
    // One copy per user: a second start wakes the first and ends before it reads or writes
    // any file of the first's. The first says that it is already running, over its own game: a
    // box of the second's could open behind the first's full-screen window, out of sight (sway
    // shows no other program's window over a full-screen one). Only a first copy that does not
    // answer leaves it to the second.
    // The settings and the safety copy outlive a reboot in the player's state folder.
    const std::string stateFolder = discora::StateFolderPath();
    const discora::StartUpFolder folder = discora::ClaimPrivateFolder(stateFolder);
    if (folder.lock == discora::CopyLock::AnotherCopy) {
        const discora::FirstCopyListener::Call call =
            startFile ? discora::FirstCopyListener::Call(QString::fromStdString(*startFile))
                      : std::nullopt;
        if (!discora::CallFirstCopy(folder.held->Fd(), call))
            services.MessageBox(discora::Tr("Files", discora::kAlreadyRunning),
                                discora::MsgIcon::Information, discora::MsgButtons::Ok, "Discora");
        return 0;
    }
    game.TempDir = folder.tempDir;
    if (!game.TempDir.empty())
        discora::TakeOverOldSettings(*folder.held,
                                     discora::PrivateFolderPathIn(discora::SystemTempFolder()));
    else
        services.MessageBox(discora::PrivateFolderProblem(stateFolder), discora::MsgIcon::Critical,
                            discora::MsgButtons::Ok, "Discora");
    services.SetHelpFolder(game.AppDir + "/help");
    // The backdrop's picture is read, or drawn, beside the building of the windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        discora::art::PrepareSplash(screen->geometry().size(), screen->devicePixelRatio());
    discora::Form1 backdrop;
    backdrop.Load();
    // The MIDI probe loads FluidSynth's libraries under the dynamic loader's lock, for longer
    // than anything else at start-up: a thread started meanwhile, or a plugin loaded, waits
    // for it. The backdrop's threads are running now, and Qt's image plugins, which the game
    // window's menu bar loads for its first icon, are loaded before it starts.
    QImageReader::supportedImageFormats();
    services.StartMidiProbe();
    fontList.join();
    discora::Form2 window(game, services, backdrop);
    services.SetHomeWindow(&window, window.board());
    // Listening before Load, whose boxes (a saved game named at start) already let events in.
    std::unique_ptr<discora::FirstCopyListener> listener;
    if (!game.TempDir.empty()) {
        listener = std::make_unique<discora::FirstCopyListener>(
            folder.held->Fd(), [&backdrop, &window](const discora::FirstCopyListener::Call& file) {
                // Another start of the game: bring this one to the front, and load the saved game
                // it was given where the player could load one now.
                backdrop.setWindowState((backdrop.windowState() & ~Qt::WindowMinimized) |
                                        Qt::WindowFullScreen);
                backdrop.raise();
                backdrop.activateWindow();
                if (!file)
                    discora::ShowAlreadyRunningNotice(
                        &backdrop,
                        QString::fromStdString(discora::Tr("Files", discora::kAlreadyRunning)));
                else if (!window.LoadFileFromOutside(file->toStdString()))
                    discora::ShowAlreadyRunningNotice(
                        &backdrop, QString::fromStdString(
                                       discora::AlreadyRunningCannotLoad(file->toStdString())));
            });
    }
    // However the program ends (Quit, a logout, a shutdown) the running copy's socket goes with
    // its listener.
    services.BeforeEnd([&] { listener.reset(); });
    // A logout or a shutdown keeps the player's options, as Quit does.
    discora::SessionEndWatch sessionEnd([&] { window.EndSession(); });
    window.Load(startFile);
    return app.exec();
}
