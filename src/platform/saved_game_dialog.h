#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

#include "game/game_dialogs.h"

class QMessageBox;

namespace discora {

// Qt's own file dialog, set up as Load Game and Save Game ask: on the desk it stands there as a
// box of the game's, keys in its name field. Its two questions (a file to replace, a name that
// names no file) are boxes on the desk too; the file commands that would ask further questions
// in windows of their own (delete, rename) are left out.
class SavedGameDialog : public QFileDialog {
    Q_OBJECT
  public:
    enum Purpose { Open, Save };

    SavedGameDialog(const FileDialogRequest& request, Purpose purpose);

    // The button that Return presses: Open or Save.
    QPushButton* acceptButton() const;
    QWidget* nameField() const;

  protected:
    void accept() override;

  private:
    // Asks `box` over the dialog: as a box on the desk where the dialog stands on one.
    int Ask(QMessageBox* box);
};

// Shows the dialog on `desk` (where there is none, as a window of its own) and returns the
// chosen file's full path, or nothing when the player cancels. The keys go back to the control
// that had them, else to `fallback`.
std::optional<std::string> RunSavedGameDialog(QWidget* desk, QWidget* fallback,
                                              const FileDialogRequest& request,
                                              SavedGameDialog::Purpose purpose);

}  // namespace discora
