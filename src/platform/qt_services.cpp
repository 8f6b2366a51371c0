/*
 * Carries out the game's requests to the desktop: message and file dialogs, effects, music, the
 * mixer, help, web pages and the program's end. Dialogs and help take their place from Desk(),
 * which is null until home_ sits inside another window; message boxes and help then open as
 * windows of their own. The effect player, music device, help window and MIDI probe are made on
 * first use and kept in members. Volumes are stored here too, so they can be set before a player
 * exists.
 */
#include "platform/qt_services.h"

#include <glob.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include "platform/desk_frame.h"
#include "platform/desktop_mixer.h"
#include "platform/desktop_window.h"
#include "platform/effect_player.h"
#include "platform/effect_stream.h"
#include "platform/fluid_music.h"
#include "platform/help_window.h"
#include "platform/program_folders.h"
#include "platform/sample_volume.h"
#include "platform/saved_game_dialog.h"
#include "platform/soundfont.h"
#include "platform/wav_info.h"

namespace discora {

namespace {

// Whether a file matches the pattern (shell wildcards).
bool PathMatchExists(const QString& pattern) {
    // Zeroed first, so that globfree has a valid structure to work on even when glob fails or
    // matches nothing.
    glob_t found{};
    const bool any = ::glob(pattern.toLocal8Bit().constData(), GLOB_NOSORT, nullptr, &found) == 0 &&
                     found.gl_pathc > 0;
    ::globfree(&found);
    return any;
}

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtServices::QtServices() = default;

// Starts the search for MIDI output once; later calls find a valid future and return. The thread
// shares ownership of the promise and touches no member, so it may outlive this object.
void QtServices::StartMidiProbe() {
    if (midiProbe_.valid()) return;
    // A thread of its own, not std::async, whose result would wait for it when dropped.
    auto probe = std::make_shared<std::promise<bool>>();
    midiProbe_ = probe->get_future().share();
    std::thread([probe] {
        // The sound font is looked for first: without one the result is false and the audio output
        // is not tried.
        probe->set_value(!FindGmSoundFont().empty() && FluidSynthCanOpenAudio());
    }).detach();
}

// The top-level window around home_, or null while home_ is unset or is itself a window.
QWidget* QtServices::Desk() const {
    return home_ && !home_->isWindow() ? home_->window() : nullptr;
}

MsgResult QtServices::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                 const std::string& title) {
    auto* box = new QMessageBox(ToQtIcon(icon), QString::fromStdString(title),
                                QString::fromStdString(text));
    switch (buttons) {
        case MsgButtons::Ok:
            box->setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // Return answers with the first button, Escape with the last (No, Cancel or OK).
    box->setDefaultButton(buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    box->setEscapeButton(buttons == MsgButtons::YesNo      ? QMessageBox::No
                         : buttons == MsgButtons::OkCancel ? QMessageBox::Cancel
                                                           : QMessageBox::Ok);
    int pressed = QMessageBox::NoButton;
    if (QWidget* desk = Desk()) {
        pressed = RunMessageBoxOnDesk(desk, box, home_);
    } else {
        // Before the desk is up (a box at start-up): a window of its own.
        box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
        pressed = box->exec();
        delete box;
    }
    // Maps the button to the game's answer. NoButton, left when the box closes without a press,
    // falls through to the checks below: No for YesNo, Cancel for OkCancel, Ok for a lone OK.
    switch (pressed) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        default:
            break;
    }
    // A box closed without a button press counts as its negative answer.
    if (buttons == MsgButtons::YesNo && pressed != QMessageBox::Yes) return MsgResult::No;
    if (buttons == MsgButtons::OkCancel && pressed != QMessageBox::Ok) return MsgResult::Cancel;
    return MsgResult::Ok;
}

std::optional<std::string> QtServices::OpenFileName(const FileDialogRequest& request) {
    return RunSavedGameDialog(Desk(), home_, request, SavedGameDialog::Open);
}

std::optional<std::string> QtServices::SaveFileName(const FileDialogRequest& request) {
    return RunSavedGameDialog(Desk(), home_, request, SavedGameDialog::Save);
}

EffectPlayer* QtServices::Effects() {
    if (!effects_)
        effects_ = new EffectPlayer([] { return std::make_unique<EffectStream>(nullptr); }, qApp);
    return effects_;
}

bool QtServices::HasAudioOutput() {
    return Effects()->HasOutput();
}

// Loads the whole effect and hands it to the player together with done. For a file that cannot be
// used, done runs here, before the call returns, so a caller must be ready for it that early.
void QtServices::PlayEffect(const std::string& path, std::function<void()> done) {
    const auto info = ReadWavInfo(path);
    QFile file(QString::fromStdString(path));
    if (!info || (info->bitsPerSample != 8 && info->bitsPerSample != 16) ||
        !file.open(QIODevice::ReadOnly) || !file.seek(static_cast<qint64>(info->dataOffset))) {
        done();
        return;
    }
    const AudioFormat format{.sampleRate = info->sampleRate,
                             .channels = info->channels,
                             .sample = info->bitsPerSample == 8 ? AudioFormat::Sample::UInt8
                                                                : AudioFormat::Sample::Int16};
    QByteArray samples = file.read(static_cast<qint64>(info->dataBytes));
    // The volume is worked into the samples themselves, so a later change of volume leaves an
    // effect already handed over as it is.
    ScaleSamples(samples, format.sample, volumes_.effects);
    Effects()->Play(format, std::move(samples), std::move(done));
}

// Waits at most kProbeBoundMs for the probe. False can therefore mean that the answer is not known
// yet, and a later call may return true.
bool QtServices::HasMidiOutput() {
    StartMidiProbe();
    if (midiProbe_.wait_for(std::chrono::milliseconds(kProbeBoundMs)) != std::future_status::ready)
        return false;
    return midiProbe_.get();
}

MusicDevice& QtServices::MusicOutput() {
    if (!music_) {
        music_ = new FluidMusic(qApp);
        // Volumes set before the device existed reach it here.
        music_->SetVolume(volumes_.music);
    }
    return *music_;
}

// Music changes at once if its device exists; effects take the new volume from the next PlayEffect
// on.
void QtServices::SetVolumes(const Volumes& volumes) {
    volumes_ = volumes;
    if (music_) music_->SetVolume(volumes.music);
}

bool QtServices::OpenDesktopMixer() {
    MixerProbe probe;
    probe.findProgram = [](const QString& program) {
        return QStandardPaths::findExecutable(program);
    };
    probe.fileExists = [](const QString& pattern) { return PathMatchExists(pattern); };
    probe.soundServer = HasAudioOutput();
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    return discora::OpenDesktopMixer(probe, [](const QString& path, const QStringList& arguments) {
        return QProcess::startDetached(path, arguments);
    });
}

// Climbs from the focused widget to the ancestor whose parent is a top-level window. For a button
// in a dialog on the desk, that is the dialog's outermost widget below the desk. With no focus, or
// with the focus on a top-level window itself, the result is home_.
QWidget* QtServices::PlayersWindow() const {
    // On the desk, the window that holds the keys is the desk's child that holds the focus.
    QWidget* window = QApplication::focusWidget();
    while (window && window->parentWidget() && !window->parentWidget()->isWindow())
        window = window->parentWidget();
    return window && !window->isWindow() ? window : home_;
}

// Makes the help window on first use and reuses it afterwards. The frame must exist before
// PlaceBeside, which measures and moves it, and the placing comes before ShowTopic, which takes
// the focus that PlayersWindow goes by. Help already on show keeps its place and just changes
// page.
void QtServices::ShowHelp(int topic) {
    if (!help_) {
        help_ = new HelpWindow(QString::fromStdString(helpFolder_));
        if (QWidget* desk = Desk()) {
            // On the desk beside the game, a frame among the game's windows.
            auto* frame = new DeskFrame(desk, help_);
            QObject::connect(frame, &DeskFrame::closed, frame, [this] {
                // The keys go back to the window that had them before the help.
                QWidget* back = keysBeforeHelp_;
                // A window since hidden or disabled cannot take the keys, so home_ gets them
                // instead.
                desktop::ReturnFocus(back && back->isVisible() && back->isEnabled() ? back : home_);
            });
        }
    }
    // Each time it opens it finds a place beside the window the player is using.
    if (!help_->isVisible()) {
        QWidget* focus = QApplication::focusWidget();
        // A focus inside the help itself is not remembered, or closing the help would try to
        // return the keys to it.
        keysBeforeHelp_ = focus && !help_->isAncestorOf(focus) ? focus : nullptr;
        // Stays invalid without a visible board, and PlaceBeside then keeps clear of the player's
        // window instead. Otherwise it must be in the coordinates PlaceBeside uses: the desk's, or
        // the screen's when there is no desk.
        QRect board;
        if (board_ && board_->isVisible())
            board = QRect(
                Desk() ? board_->mapTo(Desk(), QPoint(0, 0)) : board_->mapToGlobal(QPoint(0, 0)),
                board_->size());
        help_->PlaceBeside(PlayersWindow(), board);
    }
    help_->ShowTopic(topic);
}

void QtServices::OpenWebAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtServices::EndProgram() {
    // The hook is cleared before it runs, so a call to EndProgram from within it does not run it
    // twice.
    if (beforeEnd_) std::exchange(beforeEnd_, nullptr)();
    // _Exit runs no destructors or exit handlers and need not flush C streams, so buffered output
    // is written out first. The hook above is the last chance for other work.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace discora
