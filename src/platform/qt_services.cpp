#include "platform/qt_services.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/soundfont.h"
#include "platform/wav_length.h"

namespace discora {

namespace {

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

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromStdString(request.filterName));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

QtServices::QtServices() = default;

MsgResult QtServices::MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                 const std::string& title) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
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
    return RunFileDialog(request, false);
}

std::optional<std::string> QtServices::SaveFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

bool QtServices::HasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtServices::PlayEffect(const std::string& path, std::function<void()> done) {
    auto* effect = new QSoundEffect(qApp);
    auto finished = std::make_shared<bool>(false);
    auto finish = [effect, finished, done = std::move(done)]() {
        if (*finished) return;
        *finished = true;
        effect->stop();
        effect->deleteLater();
        done();
    };
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, finish]() {
        if (effect->status() == QSoundEffect::Error) finish();
    });
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    effect->play();
    // Qt reports the end of an effect late; the file's own length says when it stops.
    const auto length = WavLengthMs(path);
    if (!length) {
        finish();
        return;
    }
    QTimer::singleShot(*length + 30, effect, finish);
}

bool QtServices::HasMidiOutput() {
    return !FindGmSoundFont().empty() && FluidSynthCanOpenAudio();
}

void QtServices::EndProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace discora
