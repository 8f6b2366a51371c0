/*
 * Shows two sliders and hands both values to a callback whenever either one moves.
 * ShowVolumeWindow keeps a single window: it builds one from the services' present volumes when
 * none is open and otherwise brings the open one forward. Closing deletes the window, which
 * empties the shared pointer and returns the keys to the owner.
 */
#include "dialogs/volume_window.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "platform/fonts.h"

namespace discora {

namespace {

QSlider* MakeSlider(QWidget* parent, int value, const QString& name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The range comes before the value: a new slider runs from 0 to 99 and would cut a volume of
    // 100 down to 99.
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    slider->setAccessibleName(name);
    return slider;
}

}  // namespace

VolumeWindow::VolumeWindow(const Services::Volumes& volumes,
                           std::function<void(const Services::Volumes&)> apply,
                           std::function<void()> help, QWidget* desk)
    : DeskWindow(desk, FrameLook::ToolCaption), apply_(std::move(apply)), help_(std::move(help)) {
    setObjectName("volumeWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Discora - Volume"));
    setAccessibleName(tr("Volume"));
    setFont(GameFont(9));
    auto* layout = new QFormLayout(client());
    effects = MakeSlider(client(), volumes.effects, tr("Sound effects volume"));
    music = MakeSlider(client(), volumes.music, tr("Music volume"));
    layout->addRow(tr("&Sound effects"), effects);
    layout->addRow(tr("&Music"), music);
    auto* close = new QPushButton(tr("&Close"), client());
    layout->addRow(close);
    SetClientSize(layout->sizeHint());
    // Connected after the sliders have their starting values, so building the window does not call
    // apply_.
    connect(effects, &QSlider::valueChanged, this, &VolumeWindow::Apply);
    connect(music, &QSlider::valueChanged, this, &VolumeWindow::Apply);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void VolumeWindow::keyPressEvent(QKeyEvent* event) {
    // F1 opens the help here as it does over the game window; Escape closes, as Close does.
    if (event->key() == Qt::Key_F1) {
        help_();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VolumeWindow::Apply() {
    apply_({effects->value(), music->value()});
}

VolumeWindow* ShowVolumeWindow(Services& services, QWidget* owner) {
    static QPointer<VolumeWindow> open;
    if (!open) {
        // The callbacks hold services by reference, so it must outlive the window.
        open = new VolumeWindow(
            services.GetVolumes(),
            [&services](const Services::Volumes& v) { services.SetVolumes(v); },
            [&services] { services.ShowHelp(0); }, owner->parentWidget());
        // Beside the game window's top right corner, on the screen.
        const QRect game = owner->geometry();
        const QRect area = owner->parentWidget() ? owner->parentWidget()->rect() : game;
        // The inner max keeps the upper limit from falling below 0, as std::clamp needs. With a
        // window 240 wide on a desk 1000 wide, a game whose right edge is at 950 asks for 830 and
        // gets 760.
        open->move(std::clamp(game.right() - open->width() / 2, 0,
                              std::max(0, area.width() - open->width())),
                   std::max(0, game.top() + 40));
        // Closed, it gives the keys back to the game window.
        QObject::connect(open, &QObject::destroyed, owner, [owner] { GiveKeysTo(owner); });
    }
    open->show();
    open->raise();
    GiveKeysTo(open);
    return open;
}

}  // namespace discora
