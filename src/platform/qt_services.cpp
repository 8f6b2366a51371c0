#include "platform/qt_services.h"

#include <glob.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/desktop_mixer.h"
#include "platform/desktop_window.h"
#include "platform/effect_player.h"
#include "platform/effect_stream.h"
#include "platform/fluid_music.h"
#include "platform/help_window.h"
#include "platform/program_folders.h"
#include "platform/sample_volume.h"
#include "platform/soundfont.h"
#include "platform/wav_info.h"

namespace discora {

namespace {

// Whether a file matches the pattern (shell wildcards).
bool PathMatchExists(const QString& pattern) {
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

std::optional<std::string> RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                                         bool save) {
    QFileDialog dialog(owner, QString::fromStdString(request.title),
                       QString::fromStdString(SavedGamesFolder(request.folder)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromStdString(request.filterName));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    desktop::ReturnFocus(owner);
    if (!chosen) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

QtServices::QtServices() {
    // A thread of its own, not std::async, whose result would wait for it when dropped.
    auto probe = std::make_shared<std::promise<bool>>();
    midiProbe_ = probe->get_future().share();
    std::thread([probe] {
        probe->set_value(!FindGmSoundFont().empty() && FluidSynthCanOpenAudio());
    }).detach();
}

QWidget* QtServices::Owner() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    return home_;
}

MsgResult QtServices::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                 const std::string& title) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, Owner());
    // A title and a close button, no more: a box minimised on its own would take the game's
    // window with it on window managers that minimise a dialog together with its parent.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    const int pressed = box.exec();
    desktop::ReturnFocus(box.parentWidget());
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
    return RunFileDialog(Owner(), request, false);
}

std::optional<std::string> QtServices::SaveFileName(const FileDialogRequest& request) {
    return RunFileDialog(Owner(), request, true);
}

EffectPlayer* QtServices::Effects() {
    if (!effects_)
        effects_ = new EffectPlayer([] { return std::make_unique<EffectStream>(nullptr); }, qApp);
    return effects_;
}

bool QtServices::HasAudioOutput() {
    return Effects()->HasOutput();
}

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
    ScaleSamples(samples, format.sample, volumes_.effects);
    Effects()->Play(format, std::move(samples), std::move(done));
}

bool QtServices::HasMidiOutput() {
    if (midiProbe_.wait_for(std::chrono::milliseconds(kProbeBoundMs)) != std::future_status::ready)
        return false;
    return midiProbe_.get();
}

MusicDevice& QtServices::MusicOutput() {
    if (!music_) {
        music_ = new FluidMusic(qApp);
        music_->SetVolume(volumes_.music);
    }
    return *music_;
}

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
    return discora::OpenDesktopMixer(probe, [](const QString& path, const QStringList& arguments) {
        return QProcess::startDetached(path, arguments);
    });
}

QWidget* QtServices::PlayersWindow() const {
    // On the desk, the window that holds the keys is the desk's child that holds the focus.
    QWidget* window = QApplication::focusWidget();
    while (window && window->parentWidget() && !window->parentWidget()->isWindow())
        window = window->parentWidget();
    return window && !window->isWindow() ? window : home_;
}

void QtServices::ShowHelp(int topic) {
    // A window of its own that stands above the game's.
    if (!help_) {
        QWidget* owner = home_ ? home_->window() : nullptr;
        help_ = new HelpWindow(QString::fromStdString(helpFolder_), owner);
    }
    // Each time it opens it finds a place beside the window the player is using.
    if (!help_->isVisible()) help_->PlaceBeside(PlayersWindow());
    help_->ShowTopic(topic);
}

void QtServices::OpenWebAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtServices::EndProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace discora
