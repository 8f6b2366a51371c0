/*
 * Runs Qt's file dialog for saved games, either inside a frame on the desk or as a window of its
 * own. RunSavedGameDialog() builds the dialog, runs it modally and picks up the path through the
 * accepted signal. Before that signal can come, accept() checks the chosen name and may put a
 * question through Ask(), which shows it in the same setting as the dialog. A refused name leaves
 * the dialog open for another try.
 */
#include "platform/saved_game_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/desk_frame.h"
#include "platform/desktop_window.h"
#include "platform/program_folders.h"

namespace discora {

namespace {

// The size the dialog takes where the desk has room for it.
constexpr QSize kPreferredSize(620, 420);
constexpr int kDeskMargin = 24;

}  // namespace

SavedGameDialog::SavedGameDialog(const FileDialogRequest& request, Purpose purpose)
    : QFileDialog(nullptr, QString::fromStdString(request.title),
                  QString::fromStdString(SavedGamesFolder(request.folder))) {
    setObjectName("savedGameDialog");
    // The replace question is asked in accept(), as a box of the game's.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setNameFilter(QString::fromStdString(request.filterName));
    setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    setAcceptMode(purpose == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(purpose == Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Deleting and renaming would ask in windows of Qt's own, out of the desk.
    for (QAction* action : findChildren<QAction*>())
        if (action->objectName() == "qt_delete_action" ||
            action->objectName() == "qt_rename_action")
            action->setVisible(false);
    // acceptButton() chooses by the accept mode, so this has to follow setAcceptMode().
    if (QPushButton* button = acceptButton()) button->setDefault(true);
}

QPushButton* SavedGameDialog::acceptButton() const {
    // The lookup goes by the object name Qt gives its own button box; if that finds nothing the
    // result is null, which the constructor checks for.
    auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
    if (!buttons) return nullptr;
    return buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save
                                                      : QDialogButtonBox::Open);
}

QWidget* SavedGameDialog::nameField() const {
    return findChild<QLineEdit*>("fileNameEdit");
}

int SavedGameDialog::Ask(QMessageBox* box) {
    // The dialog is a window only while it is not embedded in a desk frame. The box then becomes
    // its child and is deleted here once answered.
    if (isWindow()) {
        box->setParent(this, Qt::Dialog);
        const int pressed = box->exec();
        delete box;
        return pressed;
    }
    return RunMessageBoxOnDesk(window(), box, nameField());
}

void SavedGameDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
        const QFileInfo chosen(files.first());
        const QString name = chosen.fileName();
        // isFile() leaves folders out: a folder's name goes on to the base class, which enters the
        // folder instead of accepting it.
        if (acceptMode() == AcceptSave && chosen.isFile()) {
            auto* box =
                new QMessageBox(QMessageBox::Warning, windowTitle(),
                                tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                QMessageBox::Yes | QMessageBox::No);
            // Keeping the file is the answer that loses nothing.
            box->setDefaultButton(QMessageBox::No);
            box->setEscapeButton(QMessageBox::No);
            if (Ask(box) != QMessageBox::Yes) return;
        } else if (acceptMode() == AcceptOpen && !chosen.exists() && !name.isEmpty()) {
            auto* box = new QMessageBox(
                QMessageBox::Warning, windowTitle(),
                tr("%1\nThere is no such file. Check the name and the folder.").arg(name),
                QMessageBox::Ok);
            Ask(box);
            // Returning without the base accept() keeps the dialog open, and keeps Qt from
            // reporting the missing file in a box of its own.
            return;
        }
    }
    QFileDialog::accept();
}

std::optional<std::string> RunSavedGameDialog(QWidget* desk, QWidget* fallback,
                                              const FileDialogRequest& request,
                                              SavedGameDialog::Purpose purpose) {
    auto* dialog = new SavedGameDialog(request, purpose);
    bool chosen = false;
    QStringList files;
    // The path is copied at the moment of acceptance, so nothing has to be read from the dialog
    // after its run. The captured locals outlive the run because it is modal.
    QObject::connect(dialog, &QFileDialog::accepted, dialog, [&] {
        chosen = true;
        files = dialog->selectedFiles();
    });
    if (desk) {
        const QSize frame = DeskFrame::OuterSize(QSize(0, 0));
        // The margin counts on both sides: a desk of 640 by 400 leaves 592 by 352, less the
        // frame's own borders. boundedTo() then takes the smaller value for width and height
        // separately.
        const QSize room = desk->size() - frame - QSize(2 * kDeskMargin, 2 * kDeskMargin);
        dialog->resize(kPreferredSize.boundedTo(room));
        const QPointer<DeskFrame> box = new DeskFrame(desk, dialog);
        RunBoxOnDesk(box, dialog->nameField(), fallback);
        // The guarded pointer is null if the frame was destroyed while it ran.
        if (box) box->deleteLater();
    } else {
        // The control that has the keys may be destroyed during exec(); the guarded pointer then
        // turns null and `fallback` gets them.
        const QPointer<QWidget> before = QApplication::focusWidget();
        dialog->exec();
        desktop::ReturnFocus(before ? before.data() : fallback);
        dialog->deleteLater();
    }
    if (!chosen || files.isEmpty()) return std::nullopt;
    return files.first().toStdString();
}

}  // namespace discora
