#pragma once

#include <QWidget>
#include <functional>

#include "platform/services.h"
#include "widgets/desk_window.h"

class QSlider;

namespace discora {

// The game's own volume control, for a desktop without one: a slider for the effects and one
// for the music, applied as they move. It stands on the desk above the game window.
class VolumeWindow : public DeskWindow {
    Q_OBJECT
  public:
    VolumeWindow(const Services::Volumes& volumes,
                 std::function<void(const Services::Volumes&)> apply, std::function<void()> help,
                 QWidget* desk);

    QSlider* effects = nullptr;
    QSlider* music = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Apply();

    std::function<void(const Services::Volumes&)> apply_;
    std::function<void()> help_;
};

// Shows the volume window on owner's desk, or brings forward the one already open; owner gets
// the keys back when it closes.
VolumeWindow* ShowVolumeWindow(Services& services, QWidget* owner);

}  // namespace discora
