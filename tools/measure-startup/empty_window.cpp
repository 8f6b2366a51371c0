// The least a Qt Widgets program does before its first window: start Qt and show one empty
// window. The start-up measure runs it beside the game as the floor that no change to the game
// can go below; with --full-screen the window covers the screen, as the game's does, so that
// the cost of a full screen of pixels is in the floor too.
#include <QApplication>
#include <QStringList>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (app.arguments().contains(QStringLiteral("--full-screen"))) {
        window.showFullScreen();
    } else {
        window.resize(640, 480);
        window.show();
    }
    return app.exec();
}
