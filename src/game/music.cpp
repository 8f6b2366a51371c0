#include "game/music.h"

#include <utility>

#include "game/input_gate.h"

namespace discora {

Music::Music(GameState& g, GameControls& controls, MusicDevice& device, RunLater later)
    : g_(g), controls_(controls), device_(device), later_(std::move(later)) {}

Music::~Music() {
    device_.Close();
}

void Music::Start() {
    if (g_.MusicOn <= 0) return;
    g_.MusicOn = 1;
    PlayTune(1);
}

void Music::MenuClick(bool wasChecked) {
    ++switches_;
    if (wasChecked) {
        controls_.SetMenuChecked(Menu::Music, false);
        g_.MusicOn = 0;
        device_.Close();
        return;
    }
    controls_.SetMenuChecked(Menu::Music, true);
    g_.MusicOn = 2;
    PlayTune(2);
}

void Music::TuneEnded(int code) {
    device_.Close();
    if (code == kTuneFailed || g_.MusicOn <= 0) {
        controls_.SetMenuChecked(Menu::Music, false);
        g_.MusicOn = 0;
        return;
    }
    const int next = g_.MusicOn == 1 ? 2 : 1;
    g_.MusicOn = static_cast<std::int16_t>(next);
    // The pause is a timer, not a wait inside this handler: a wait here would hold up every wait
    // of the game that the tune's end happened to interrupt.
    later_(kPauseMs, [this, next, switches = switches_] {
        if (switches == switches_ && g_.MusicOn == next) PlayTune(next);
    });
}

void Music::PlayTune(int tune) {
    device_.Play(g_.AppDir + "/" + (tune == 1 ? kFirstTune : kSecondTune), [this](int code) {
        TakeInput(g_, controls_, Input::Anytime, [&] { TuneEnded(code); });
    });
}

}  // namespace discora
