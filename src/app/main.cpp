#include <QApplication>
#include <QDir>
#include <memory>

#include "art/artwork.h"
#include "core/game_state.h"
#include "files/one_copy.h"
#include "files/temp_dir.h"
#include "maker.h"
#include "platform/desktop_window.h"
#include "platform/first_copy_call.h"
#include "platform/qt_services.h"
#include "platform/quiet_audio_messages.h"
#include "platform/session_end.h"
#include "ui/backdrop.h"
#include "ui/game_form.h"

int main(int argc, char* argv[]) {
    discora::QuietAudioMessages();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Discora");
    // Docks and task bars pair the window with its launcher by this name.
    QGuiApplication::setDesktopFileName(discora::maker::kAppId);
    QApplication::setWindowIcon(discora::art::ProgramIcon());

    discora::GameState game;
    game.AppDir = QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString();

    discora::QtServices services;
    // One copy per user: a second start wakes the first and ends before it reads or writes
    // any file of the first's. The first says that it is already running, over its own game: a
    // box of the second's could open behind the first's full-screen window, out of sight (sway
    // shows no other program's window over a full-screen one). Only a first copy that does not
    // answer leaves it to the second.
    const std::string systemTemp = discora::SystemTempFolder();
    const discora::StartUpFolder folder = discora::ClaimPrivateFolder(systemTemp);
    if (folder.lock == discora::CopyLock::AnotherCopy) {
        if (!discora::CallFirstCopy(folder.held->Fd()))
            services.MessageBox(discora::kAlreadyRunning, discora::MsgIcon::Information,
                                discora::MsgButtons::Ok, "Discora");
        return 0;
    }
    game.TempDir = folder.tempDir;
    if (game.TempDir.empty())
        services.MessageBox(discora::PrivateFolderProblem(systemTemp), discora::MsgIcon::Critical,
                            discora::MsgButtons::Ok, "Discora");
    services.SetHelpFolder(game.AppDir + "/help");
    discora::Form1 backdrop;
    backdrop.Load();
    discora::Form2 window(game, services, backdrop);
    services.SetHomeWindow(&window);
    // Listening before Load, which already waits for the new-game dialog.
    std::unique_ptr<discora::FirstCopyListener> listener;
    if (!game.TempDir.empty()) {
        listener = std::make_unique<discora::FirstCopyListener>(folder.held->Fd(), [&backdrop] {
            // Another start of the game: bring this one to the front.
            backdrop.setWindowState((backdrop.windowState() & ~Qt::WindowMinimized) |
                                    Qt::WindowFullScreen);
            backdrop.raise();
            QWidget* modal = QApplication::activeModalWidget();
            discora::desktop::ReturnFocus(modal ? modal : &backdrop);
            discora::ShowAlreadyRunningNotice(&backdrop, discora::kAlreadyRunning);
        });
    }
    // A logout or a shutdown keeps the player's options, as Quit does; the running copy's
    // socket goes with its listener.
    discora::SessionEndWatch sessionEnd([&] {
        listener.reset();
        window.EndSession();
    });
    window.Load();
    return app.exec();
}
