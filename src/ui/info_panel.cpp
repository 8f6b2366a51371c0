/*
 * Creates the score, side, level and status displays on the game window's canvas and keeps them
 * current. The constructor makes the widgets and records their places in twips, and SetZoom()
 * turns these into pixels and redraws the counters to match. The labels themselves hold the scores
 * and the status; only the side to move and the level are kept as fields, because a picture or an
 * initial cannot be read back. Mouse events on the displays pass through an event filter that
 * writes to the same status line as SetStatus(), so the later text replaces the earlier.
 */
#include "ui/info_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "art/artwork.h"
#include "art/palette.h"
#include "core/game_state.h"
#include "platform/fonts.h"
#include "ui/shape_widget.h"
#include "widgets/twips.h"

namespace discora {

namespace {

// The level figure: the classic levels by number, Advanced and Master by their initial.
QString LevelFigure(int level) {
    // The second argument tells translators what the single letter stands for and keeps it apart
    // from other uses of that letter.
    if (level == kAdvanced) return InfoPanel::tr("A", "initial of Advanced");
    if (level == kMaster) return InfoPanel::tr("M", "initial of Master");
    return QString::number(level);
}

// The level as the hover text names it.
QString LevelName(int level) {
    if (level == kAdvanced) return InfoPanel::tr("Advanced");
    if (level == kMaster) return InfoPanel::tr("Master");
    return QString::number(level);
}

QLabel* MakeLabel(TwipLayout& layout, QWidget* parent, const QString& text, const QRect& twips,
                  const QString& tip) {
    auto* label = new QLabel(text, parent);
    layout.Place(label, twips);
    label->setToolTip(tip);
    // Without tracking, a label gets mouse moves only while a button is held, and the hover texts
    // depend on them.
    label->setMouseTracking(true);
    return label;
}

QLabel* MakePicture(TwipLayout& layout, QWidget* parent, const QRect& twips, const QString& tip) {
    auto* picture = MakeLabel(layout, parent, {}, twips, tip);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The pixmap is stretched to the label, so it fills the frame even where its size differs
    // slightly.
    picture->setScaledContents(true);
    return picture;
}

void SetMaroon(QWidget* widget) {
    // A copy is changed and set again, because the widget hands out its palette read-only. The
    // other colours stay as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, art::palette::kMaroon);
    widget->setPalette(palette);
}

}  // namespace

InfoPanel::InfoPanel(QWidget* canvas) : QObject(canvas) {
    const QFont headingFont = GameFont(9.75, true);
    Image3 = MakePicture(layout_, canvas, {6330, 2160, 630, 585}, tr("Current player"));
    Label3 = MakeLabel(layout_, canvas, tr("Player"), {5325, 2310, 870, 255}, tr("Current player"));
    layout_.SetFont(Label3, headingFont);
    SetMaroon(Label3);
    Status = MakeLabel(layout_, canvas, {}, {120, 5400, 6855, 255}, tr("Status bar"));
    SetMaroon(Status);
    Label4 = MakeLabel(layout_, canvas, tr("Computer Level"), {5325, 3075, 1215, 450},
                       tr("Computers level of play."));
    layout_.SetFont(Label4, headingFont);
    Label4->setWordWrap(true);
    SetMaroon(Label4);
    levlab =
        MakeLabel(layout_, canvas, "1", {6570, 3120, 390, 345}, tr("Computers level of play."));
    layout_.SetFont(levlab, headingFont);
    levlab->setAlignment(Qt::AlignCenter);
    levlab->setFrameStyle(QFrame::Box | QFrame::Plain);
    Line1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::NoPen, Qt::black, canvas);

    Scores = new QGroupBox(tr("Scores"), canvas);
    layout_.Place(Scores, {5280, 144, 1692, 1665});
    layout_.SetFont(Scores, headingFont);
    SetMaroon(Scores);
    // Inside the group box, places count from its own corner and not from the canvas.
    Image1 = MakePicture(layout_, Scores, {96, 240, 636, 624}, tr("Whites score."));
    Image2 = MakePicture(layout_, Scores, {90, 960, 630, 630}, tr("Blacks score."));
    // Runs over the addresses of the two members, so the new labels are stored in them, and the
    // address also tells white from black.
    for (QLabel** score : {&Label1, &Label2}) {
        const bool white = score == &Label1;
        *score = MakeLabel(layout_, Scores, {},
                           white ? QRect(915, 360, 495, 375) : QRect(915, 1080, 495, 375),
                           white ? tr("Whites score.") : tr("Blacks score."));
        (*score)->setAlignment(Qt::AlignCenter);
        (*score)->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette scorePalette = (*score)->palette();
        scorePalette.setColor(QPalette::WindowText, Qt::white);
        (*score)->setPalette(scorePalette);
    }

    // Must come after all the displays are made, since it reaches each of them. It also draws the
    // counters for the first time.
    SetZoom(1.0);

    // The table copies the pointers, so it too has to follow their creation.
    const std::pair<QObject*, const char*> names[] = {
        {Line1, "Line1"},   {Scores, "Scores"}, {Label1, "Label1"}, {Label2, "Label2"},
        {Label3, "Label3"}, {Label4, "Label4"}, {Image1, "Image1"}, {Image2, "Image2"},
        {Image3, "Image3"}, {levlab, "levlab"}, {Status, "Status"}};
    for (auto [object, name] : names) object->setObjectName(name);

    // The status line, the rule and the group box have no hover text and are not watched.
    for (QWidget* widget : std::initializer_list<QWidget*>{Image1, Label1, Image2, Label2, Image3,
                                                           Label4, levlab, Label3})
        widget->installEventFilter(this);
}

void InfoPanel::SetZoom(double zoom) {
    // Comes first, because the counters below are drawn to the width their labels have by then.
    layout_.Apply(zoom);
    // The rule above the status line, two pixels thick at actual size.
    const int rule = std::max(2, static_cast<int>(std::lround(2 * zoom)));
    Line1->setGeometry(0, Px(5280, zoom) - rule / 2, Px(6960, zoom), rule);
    // Rounded to whole pixels and at least 1: a zoom of 1.25 gives 1, a zoom of 1.5 gives 2.
    const int line = std::max(1, static_cast<int>(std::lround(zoom)));
    for (QLabel* framed : {Image1, Image2, Image3, Label1, Label2, levlab})
        framed->setLineWidth(line);
    ShowCounter(Image1, true);
    ShowCounter(Image2, false);
    ShowCounter(Image3, image3White_);
}

void InfoPanel::ShowCounter(QLabel* picture, bool white) {
    // The screen's pixel ratio is passed along with the width so that the counter can be drawn to
    // suit a high-density screen.
    picture->setPixmap(art::Counter(white, false, picture->width(), picture->devicePixelRatioF()));
}

void InfoPanel::ShowScores(int white, int black) {
    Label1->setText(QString::number(white));
    Label2->setText(QString::number(black));
}

void InfoPanel::SetStatus(const QString& text) {
    Status->setText(text);
}

void InfoPanel::ShowSideToMove(int side) {
    // Any side other than 0 counts as white. The field is kept for SetZoom(), which has to draw
    // this counter again, and for the hover text.
    image3White_ = side != 0;
    ShowCounter(Image3, image3White_);
}

void InfoPanel::SetLevelCaption(int level) {
    // Kept beside the caption because the hover text spells the level out: the label may read "A"
    // where the status line says "Advanced".
    level_ = level;
    levlab->setText(LevelFigure(level));
}

void InfoPanel::ShowLevelDisplay(bool shown) {
    levlab->setVisible(shown);
    Label4->setVisible(shown);
}

void InfoPanel::ShowTutorLayout(bool tutorRunning) {
    Image3->setVisible(!tutorRunning);
    // The level figure is only hidden here. When the tutor ends, it takes ShowLevelDisplay(true)
    // to bring it back.
    if (tutorRunning) levlab->hide();
    Label3->setEnabled(!tutorRunning);
    Label4->setEnabled(!tutorRunning);
}

bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // The "Player" heading does not answer to hovering, only to a released mouse button; the
        // other watched displays answer to entering and moving.
        if (watched != Label3) ShowHoverText(watched);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == Label3) {
        ShowHoverText(watched);
    }
    // The base class returns false, so the event still reaches the widget and its own handling,
    // such as the tool tip, goes on.
    return QObject::eventFilter(watched, event);
}

void InfoPanel::ShowHoverText(QObject* watched) {
    if (watched == Image1 || watched == Label1) {
        // The number is taken from the score label, so the two cannot differ: a label reading 12
        // gives "White has 12 counters on the board."
        Status->setText(tr("White has %1 counters on the board.").arg(Label1->text()));
    } else if (watched == Image2 || watched == Label2) {
        Status->setText(tr("Black has %1 counters on the board.").arg(Label2->text()));
    } else if (watched == Image3 || watched == Label3) {
        // These two texts are looked up under the "Rules" context, not this class's own, so their
        // translations must be kept there.
        Status->setText(image3White_ ? QCoreApplication::translate("Rules", "Whites turn...")
                                     : QCoreApplication::translate("Rules", "Blacks turn..."));
    } else if (watched == Label4 || watched == levlab) {
        Status->setText(tr("The computer is playing on level %1 .").arg(LevelName(level_)));
    }
}

QString InfoPanel::statusText() const {
    return Status->text();
}
QString InfoPanel::whiteScoreText() const {
    return Label1->text();
}
QString InfoPanel::blackScoreText() const {
    return Label2->text();
}
QString InfoPanel::levelText() const {
    return levlab->text();
}
bool InfoPanel::levelDisplayShown() const {
    // Also false while the window around the label is hidden, whatever ShowLevelDisplay() was last
    // told.
    return levlab->isVisible();
}

}  // namespace discora
