// A small program laid out like the game (a full-screen backdrop, a main window with a menu, a
// frameless new-game style dialog, message boxes and a file dialog) that uses the X11 window
// helpers. The desktop test set drives it with real input and reads what it prints.
//
//   discora-window-probe [--dialog] [--border-only] [--plain]
//   discora-window-probe --self-check
//
// --dialog       opens with the dialog and the main window hidden; its Begin button shows the
//                main window
// --border-only  gives the main window a border-only frame
// --plain        uses none of the helpers (to see the faults they fix)
// --self-check   calls every helper on unshown widgets and prints what they report, then quits
//
// Keys in the main window: Escape asks "Probe - Quit" (Yes/No); Ctrl+B opens "Probe - Box"; Ctrl+O
// opens the file dialog "Probe - Open"; Ctrl+H hides and shows the backdrop and the main window
// again. Printed lines: READY, ESCAPE, BOX-CLOSED, FILE-CLOSED, SHOWN-AGAIN, BEGIN.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "platform/desktop_window.h"

namespace {

bool plain = false;

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString Hex(WId id) {
    return "0x" + QString::number(id, 16);
}

void FocusBack(QWidget* window) {
    if (!plain) discora::desktop::ReturnFocus(window);
}

class ProbeWindow : public QMainWindow {
  public:
    ProbeWindow()
        : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setWindowTitle("Probe Window");
        QMenu* menu = menuBar()->addMenu("&Game");
        QAction* box = menu->addAction("&Box", this, [this] { Box(); });
        box->setShortcut(QKeySequence("Ctrl+B"));
        QAction* open = menu->addAction("&Open", this, [this] { Open(); });
        open->setShortcut(QKeySequence("Ctrl+O"));
        QAction* again = menu->addAction("&Hide and show", this, [this] { ShowAgain(); });
        again->setShortcut(QKeySequence("Ctrl+H"));
        auto* label = new QLabel("Probe", this);
        label->setAlignment(Qt::AlignCenter);
        setCentralWidget(label);
        setFixedSize(420, 300);
    }

    QWidget* backdrop = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            Say("ESCAPE");
            Ask("Probe - Quit", QMessageBox::Yes | QMessageBox::No);
            return;
        }
        QMainWindow::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Say("CLOSE-REQUEST");
    }

  private:
    void Ask(const QString& title, QMessageBox::StandardButtons buttons) {
        QMessageBox box(QMessageBox::Warning, title, title, buttons, this);
        box.exec();
        Say("BOX-CLOSED");
        FocusBack(this);
    }
    void Box() { Ask("Probe - Box", QMessageBox::Ok | QMessageBox::Cancel); }
    void Open() {
        QFileDialog dialog(this, "Probe - Open", QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.exec();
        Say("FILE-CLOSED");
        FocusBack(this);
    }
    void ShowAgain() {
        hide();
        backdrop->hide();
        backdrop->show();
        show();
        FocusBack(this);
        Say("SHOWN-AGAIN");
    }
};

int SelfCheck() {
    QWidget backdrop;
    QWidget window;
    discora::desktop::MarkAsBackdrop(&backdrop);
    discora::desktop::KeepAbove(&window, &backdrop);
    discora::desktop::UseBorderOnlyFrame(&window);
    discora::desktop::ReturnFocus(&window);
    discora::desktop::ReturnFocus(nullptr);
    Say(QString("SELF-CHECK platform=%1 on_x11=%2 wm=%3")
            .arg(QGuiApplication::platformName())
            .arg(discora::desktop::OnX11())
            .arg(discora::desktop::WindowManagerRunning()));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--self-check")) return SelfCheck();
    plain = args.contains("--plain");

    QWidget backdrop(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                                  Qt::WindowDoesNotAcceptFocus);
    backdrop.setWindowTitle("Probe Backdrop");
    backdrop.setStyleSheet("background: #0b5d1e");
    backdrop.setEnabled(false);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        backdrop.setGeometry(screen->geometry());

    ProbeWindow window;
    window.backdrop = &backdrop;
    window.move(430, 362);
    if (!plain) {
        discora::desktop::MarkAsBackdrop(&backdrop);
        discora::desktop::KeepAbove(&window, &backdrop);
        if (args.contains("--border-only")) discora::desktop::UseBorderOnlyFrame(&window);
    }
    backdrop.show();

    QWidget* dialog = nullptr;
    if (args.contains("--dialog")) {
        dialog = new QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        dialog->setWindowTitle("Probe Dialog");
        dialog->setStyleSheet("background: wheat");
        dialog->setFixedSize(388, 221);
        auto* begin = new QPushButton("Begin", dialog);
        begin->setGeometry(196, 166, 84, 36);
        QObject::connect(begin, &QPushButton::clicked, dialog, [dialog, &window] {
            dialog->hide();
            window.show();
            FocusBack(&window);
            Say("BEGIN");
        });
        if (!plain) discora::desktop::KeepAbove(dialog, &backdrop);
        dialog->move(446, 401);
        dialog->show();
        dialog->activateWindow();
    } else {
        window.show();
        window.activateWindow();
    }
    Say(QString("READY backdrop=%1 window=%2 dialog=%3 wm=%4")
            .arg(Hex(backdrop.winId()), Hex(window.winId()), dialog ? Hex(dialog->winId()) : "none")
            .arg(discora::desktop::WindowManagerRunning()));
    const int code = app.exec();
    delete dialog;
    return code;
}
