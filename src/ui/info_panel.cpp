#include "ui/info_panel.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>

#include "art/artwork.h"
#include "art/palette.h"
#include "ui/shape_widget.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

namespace discora {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QString& tip) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setToolTip(tip);
    label->setMouseTracking(true);
    return label;
}

QLabel* MakePicture(QWidget* parent, const QRect& geometry, const QString& tip) {
    auto* picture = MakeLabel(parent, {}, geometry, tip);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setScaledContents(true);
    return picture;
}

void SetMaroon(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, art::palette::kMaroon);
    widget->setPalette(palette);
}

}  // namespace

InfoPanel::InfoPanel(QWidget* canvas) : QObject(canvas) {
    const QFont headingFont = GameFont(9.75, true);
    Image3 = MakePicture(canvas, TwipRect(6330, 2160, 630, 585), "Current player");
    Label3 = MakeLabel(canvas, "Player", TwipRect(5325, 2310, 870, 255), "Current player");
    Label3->setFont(headingFont);
    SetMaroon(Label3);
    Status = MakeLabel(canvas, {}, TwipRect(120, 5400, 6855, 255), "Status bar");
    SetMaroon(Status);
    Label4 = MakeLabel(canvas, "Computer Level", TwipRect(5325, 3075, 1215, 450),
                       "Computers level of play.");
    Label4->setFont(headingFont);
    Label4->setWordWrap(true);
    SetMaroon(Label4);
    levlab = MakeLabel(canvas, "1", TwipRect(6570, 3120, 390, 345), "Computers level of play.");
    levlab->setFont(headingFont);
    levlab->setAlignment(Qt::AlignCenter);
    levlab->setFrameStyle(QFrame::Box | QFrame::Plain);
    Line1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::NoPen, Qt::black, canvas);
    Line1->setGeometry(0, Px(5280) - 1, Px(6960), 2);

    Scores = new QGroupBox("Scores", canvas);
    Scores->setGeometry(TwipRect(5280, 144, 1692, 1665));
    Scores->setFont(headingFont);
    SetMaroon(Scores);
    Image1 = MakePicture(Scores, TwipRect(96, 240, 636, 624), "Whites score.");
    Image2 = MakePicture(Scores, TwipRect(90, 960, 630, 630), "Blacks score.");
    for (QLabel** score : {&Label1, &Label2}) {
        const bool white = score == &Label1;
        *score = MakeLabel(Scores, {},
                           white ? TwipRect(915, 360, 495, 375) : TwipRect(915, 1080, 495, 375),
                           white ? "Whites score." : "Blacks score.");
        (*score)->setAlignment(Qt::AlignCenter);
        (*score)->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette scorePalette = (*score)->palette();
        scorePalette.setColor(QPalette::WindowText, Qt::white);
        (*score)->setPalette(scorePalette);
    }

    Image1->setPixmap(art::Counter(true, false, Image1->width(), Image1->devicePixelRatioF()));
    Image2->setPixmap(art::Counter(false, false, Image2->width(), Image2->devicePixelRatioF()));

    const std::pair<QObject*, const char*> names[] = {
        {Line1, "Line1"},   {Scores, "Scores"}, {Label1, "Label1"}, {Label2, "Label2"},
        {Label3, "Label3"}, {Label4, "Label4"}, {Image1, "Image1"}, {Image2, "Image2"},
        {Image3, "Image3"}, {levlab, "levlab"}, {Status, "Status"}};
    for (auto [object, name] : names) object->setObjectName(name);

    for (QWidget* widget : std::initializer_list<QWidget*>{Image1, Label1, Image2, Label2, Image3,
                                                           Label4, levlab, Label3})
        widget->installEventFilter(this);
}

void InfoPanel::ShowScores(int white, int black) {
    Label1->setText(QString::number(white));
    Label2->setText(QString::number(black));
}

void InfoPanel::SetStatus(const QString& text) {
    Status->setText(text);
}

void InfoPanel::ShowSideToMove(int side) {
    image3White_ = side != 0;
    Image3->setPixmap(
        art::Counter(image3White_, false, Image3->width(), Image3->devicePixelRatioF()));
}

void InfoPanel::SetLevelCaption(int level) {
    levlab->setText(QString::number(level));
}

void InfoPanel::ShowLevelDisplay(bool shown) {
    levlab->setVisible(shown);
    Label4->setVisible(shown);
}

void InfoPanel::ShowTutorLayout(bool tutorRunning) {
    Image3->setVisible(!tutorRunning);
    if (tutorRunning) levlab->hide();
    Label3->setEnabled(!tutorRunning);
    Label4->setEnabled(!tutorRunning);
}

bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched != Label3) ShowHoverText(watched);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == Label3) {
        ShowHoverText(watched);
    }
    return QObject::eventFilter(watched, event);
}

void InfoPanel::ShowHoverText(QObject* watched) {
    if (watched == Image1 || watched == Label1) {
        Status->setText("White has " + Label1->text() + " counters on the board.");
    } else if (watched == Image2 || watched == Label2) {
        Status->setText("Black has " + Label2->text() + " counters on the board.");
    } else if (watched == Image3 || watched == Label3) {
        Status->setText(image3White_ ? "Whites turn..." : "Blacks turn...");
    } else if (watched == Label4 || watched == levlab) {
        Status->setText("The computer is playing on level " + levlab->text() + " .");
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
    return levlab->isVisible();
}

}  // namespace discora
