#include "dialogs/volume_window.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include "platform/desktop_window.h"
#include "widgets/fonts.h"

namespace discora {

namespace {

QSlider* MakeSlider(QWidget* parent, int value, const QString& name) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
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
                           std::function<void()> help, QWidget* owner)
    : QWidget(owner, Qt::Tool), apply_(std::move(apply)), help_(std::move(help)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Discora - Volume");
    setFont(GameFont(9));
    auto* layout = new QFormLayout(this);
    effects = MakeSlider(this, volumes.effects, "Sound effects volume");
    music = MakeSlider(this, volumes.music, "Music volume");
    layout->addRow("&Sound effects", effects);
    layout->addRow("&Music", music);
    auto* close = new QPushButton("&Close", this);
    layout->addRow(close);
    connect(effects, &QSlider::valueChanged, this, &VolumeWindow::Apply);
    connect(music, &QSlider::valueChanged, this, &VolumeWindow::Apply);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void VolumeWindow::keyPressEvent(QKeyEvent* event) {
    // F1 opens the help here as it does over the game window.
    if (event->key() == Qt::Key_F1) {
        help_();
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
        // A child of its owner: it stays above it and goes with it.
        open = new VolumeWindow(
            services.GetVolumes(),
            [&services](const Services::Volumes& v) { services.SetVolumes(v); },
            [&services] { services.ShowHelp(0); }, owner);
        desktop::KeepAbove(open, owner);
        // Closed, it gives the keys back to the game window.
        QObject::connect(open, &QObject::destroyed, owner,
                         [owner] { desktop::ReturnFocus(owner); });
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

}  // namespace discora
