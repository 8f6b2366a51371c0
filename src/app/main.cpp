#include <QApplication>
#include <QDir>

#include "core/game_state.h"
#include "files/temp_dir.h"
#include "platform/qt_services.h"
#include "art/artwork.h"
#include "ui/backdrop.h"
#include "ui/game_form.h"

int main(int argc, char* argv[]) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Discora");
    QApplication::setWindowIcon(discora::art::ProgramIcon());

    discora::GameState game;
    game.AppDir = QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString();
    game.TempDir = discora::GetTempDir();

    discora::QtServices services;
    discora::Form1 backdrop;
    backdrop.Load();
    discora::Form2 window(game, services, backdrop);
    services.SetHomeWindow(&window);
    window.Load();
    return app.exec();
}
