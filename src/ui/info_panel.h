#pragma once

#include <QObject>
#include <QString>

#include "widgets/twip_layout.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace discora {

class ShapeWidget;

// The displays beside and below the board: both scores, the side to move, the computer level
// and the status line, with the status texts shown while the mouse rests on them.
class InfoPanel : public QObject {
    Q_OBJECT
  public:
    // Places the displays on the game window's canvas.
    explicit InfoPanel(QWidget* canvas);

    // Places the displays again at `zoom` times their design size, fonts and pictures with them.
    void SetZoom(double zoom);

    void ShowScores(int white, int black);
    void SetStatus(const QString& text);
    // Side 0 shows the black counter, side 1 the white one.
    void ShowSideToMove(int side);
    void SetLevelCaption(int level);
    void ShowLevelDisplay(bool shown);
    // While the tutor runs, the side to move and the level are not shown and their headings
    // are greyed.
    void ShowTutorLayout(bool tutorRunning);

    QString statusText() const;
    QString whiteScoreText() const;
    QString blackScoreText() const;
    QString levelText() const;
    bool levelDisplayShown() const;
    bool sideToMoveIsWhite() const { return image3White_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowHoverText(QObject* watched);
    // A counter drawn to `picture`'s size.
    void ShowCounter(QLabel* picture, bool white);

    TwipLayout layout_;
    QGroupBox* Scores = nullptr;
    QLabel* Label1 = nullptr;  // white's score
    QLabel* Label2 = nullptr;  // black's score
    QLabel* Image1 = nullptr;  // the white counter
    QLabel* Image2 = nullptr;  // the black counter
    QLabel* Image3 = nullptr;  // the side to move
    QLabel* Label3 = nullptr;  // "Player"
    QLabel* Label4 = nullptr;  // "Computer Level"
    QLabel* levlab = nullptr;
    QLabel* Status = nullptr;
    ShapeWidget* Line1 = nullptr;
    bool image3White_ = true;
    int level_ = 1;  // as the level figure shows it
};

}  // namespace discora
