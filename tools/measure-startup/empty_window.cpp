// The least a Qt Widgets program does before its first window: start Qt and show one empty
// window. The start-up measure runs it beside the game as the floor that no change to the game
// can go below.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
