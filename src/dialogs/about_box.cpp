/*
 * Builds the About box, fills in the licence text and takes the box away again on a click or a
 * key. Events on the box itself come to its own handlers, while those on the watched children pass
 * through eventFilter first. Both ways lead to CloseAbout or CloseByKey, which share the closing_
 * flag so that only the first closing counts, and both end in Unload. ShowAboutBox keeps the open
 * box in the caller's guarded pointer, which becomes null once the box is destroyed, so that the
 * next call builds a new one.
 */
#include "dialogs/about_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "art/artwork.h"
#include "art/maker_logo.h"
#include "art/palette.h"
#include "files/license_text.h"
#include "maker.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "widgets/accessible_role.h"
#include "widgets/desk_window.h"
#include "widgets/label_button.h"
#include "widgets/slide_off.h"
#include "widgets/twips.h"

namespace discora {

// Only marked for translation here; LoadLicense translates it when it is needed. The context has
// to be the full class name, because that is where the class's own tr() looks.
const char* const kLicenseMissingText = QT_TRANSLATE_NOOP(
    "discora::frmAbout",
    "Discora is free software and comes as it is, without any warranty.\n"
    "Nothing promises that it works well or suits any purpose of yours.\n"
    "Its makers are not liable for any harm or loss that comes from using it.\n"
    "You may copy, change and share it under the terms of the MIT licence.\n"
    "The full licence belongs in license.txt beside the program; that file is missing.\n");

namespace {

void SetTextColour(QWidget* widget, const QColor& colour) {
    // Starts from the widget's present palette, so that its other colours are kept.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

bool IsLeftRelease(QEvent* event) {
    // The type is tested first, since the cast holds only for a mouse event.
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}  // namespace

frmAbout::frmAbout(AboutHost& host, QWidget* owner)
    : QWidget(owner ? owner->parentWidget() : nullptr), host_(host), owner_(owner) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Discora"));
    ShowToAccessibilityAs(this, QAccessible::Dialog);
    setAccessibleName(tr("About Discora"));
    // A key anywhere in the box closes it, so the box itself takes the keys.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Px(8775), Px(4035));
    // Without tracking, moves would arrive only while a button is held, and the Close label could
    // not follow the mouse.
    setMouseTracking(true);
    setCursor(art::GamePointer());

    imgLogo = MakeLabel(this, {}, TwipRect(120, 240, 2208, 3024), font());
    imgLogo->setPixmap(QPixmap::fromImage(art::Splash(imgLogo->size(), devicePixelRatioF())));
    imgLogo->setScaledContents(true);
    imgLogo->setToolTip(tr("Discora - A game of strategy from the mysterious east."));

    lblProductName = MakeLabel(this, "Discora", TwipRect(2640, 240, 2745, 840), GameFont(36, true));
    SetTextColour(lblProductName, art::palette::kBrightGreen);
    lblProductName->setToolTip(imgLogo->toolTip());
    // Fits the label to the name, whatever width the font gives it.
    lblProductName->adjustSize();

    Label3 = MakeLabel(this, "v3.0", TwipRect(5400, 720, 495, 255), GameFont(9.75, true));
    SetTextColour(Label3, art::palette::kBrightGreen);

    License = new QPlainTextEdit(this);
    License->setGeometry(TwipRect(2640, 1080, 6015, 2175));
    License->setReadOnly(true);
    License->setLineWrapMode(QPlainTextEdit::NoWrap);
    License->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    License->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    License->setFont(PlayfulFont(8.25));
    QPalette paper = License->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, QColor(0, 64, 0));
    License->setPalette(paper);
    // The licence's text area is a widget of its own inside the text box and needs its own
    // tracking, or moves over it would not set the Close label back to normal.
    License->viewport()->setMouseTracking(true);

    Picture1 = MakeLabel(this, {}, TwipRect(7680, 480, 900, 510), font());
    Picture1->setPixmap(art::MakerLogo(Picture1->size(), devicePixelRatioF()));
    Picture1->setToolTip(maker::kName);
    Picture1->setCursor(Qt::PointingHandCursor);

    Label2 = MakeLabel(this, maker::kWebAddress, TwipRect(240, 3720, 2055, 255), GameFont(6.75));
    Label2->setWordWrap(true);
    Label2->setToolTip(maker::kWebAddress);
    SetTextColour(Label2, QColor(0, 0, 255));
    Label2->setCursor(Qt::PointingHandCursor);

    Label1 = MakeLabel(this, maker::kCopyright, TwipRect(240, 3480, 6495, 255), GameFont(6.75));
    Label1->setWordWrap(true);

    okbtn = new LabelButton(tr("Close"), tr("Close this box and return to the game"),
                            TwipRect(7440, 3480, 1095, 375), GameFont(12, true), this);
    // Colours okbtn, so the button has to exist by now.
    SetCloseLook(CloseLook::AsDesigned);

    // The version and the copyright take a click and do nothing with it.
    for (QLabel* label : {Label3, Label1}) label->setAttribute(Qt::WA_NoMousePropagation);
    // Key preview: the box sees every key before the licence text does.
    for (QObject* watched : std::initializer_list<QObject*>{
             imgLogo, lblProductName, Picture1, Label2, okbtn, License, License->viewport()})
        watched->installEventFilter(this);
    connect(okbtn, &LabelButton::clicked, this, &frmAbout::CloseAbout);

    LoadLicense();
    MoveToScreenCentre(this);
}

void frmAbout::LoadLicense() {
    const auto text = ReadLicenseText(host_.ProgramFolder() + "/license.txt");
    // When ReadLicenseText gives nothing, the built-in text takes its place, in the player's
    // language.
    QString shown = QString::fromStdString(text ? *text : tr(kLicenseMissingText).toStdString());
    shown.replace("\r\n", "\n");
    // A line break at the very end would show as an empty last line.
    if (shown.endsWith('\n')) shown.chop(1);
    License->setPlainText(shown);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), art::DialogBackground(size(), devicePixelRatioF()));
}

void frmAbout::SetCloseLook(CloseLook look) {
    look_ = look;
    const QPalette& system = QApplication::palette();
    switch (look) {
        case CloseLook::AsDesigned:
            okbtn->setTextColor(system.color(QPalette::WindowText));
            break;
        case CloseLook::Normal:
            okbtn->setTextColor(system.color(QPalette::ButtonText));
            break;
        case CloseLook::Lit:
            okbtn->setTextColor(QColor(255, 255, 0));
            break;
    }
}

void frmAbout::HoverClose() {
    // Lights up only when the mouse comes from the box or the licence: once per entry.
    if (look_ != CloseLook::Normal) return;
    // Once the look is Lit, further moves over the label return above, until a move over the box
    // or the licence makes it Normal again.
    SetCloseLook(CloseLook::Lit);
    host_.PlayHoverSound();
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the labels are theirs, not the box's.
    if (!childAt(event->position().toPoint())) SetCloseLook(CloseLook::Normal);
    QWidget::mouseMoveEvent(event);
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
    // A release over a child that was passed up to the box is left out here: the picture and the
    // name close the box through eventFilter instead.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) CloseAbout();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        host_.ShowHelp(0);
    } else if (!event->text().isEmpty()) {
        CloseByKey();
    } else {
        // Keys that give no text, such as Shift and the arrow keys, leave the box open.
        QWidget::keyPressEvent(event);
    }
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == License) {
                auto* key = static_cast<QKeyEvent*>(event);
                // Only F1 and keys that give text are taken from the licence; the arrow and page
                // keys still reach it and scroll the text.
                if (key->key() == Qt::Key_F1 || !key->text().isEmpty()) {
                    keyPressEvent(key);
                    return true;
                }
            }
            break;
        case QEvent::MouseMove:
            // Hovering is noted and the event passed on, so the label and the licence still get
            // their mouse moves.
            if (watched == okbtn) HoverClose();
            if (watched == License->viewport()) SetCloseLook(CloseLook::Normal);
            break;
        case QEvent::MouseButtonRelease:
            // Releases of the other buttons go on to the widget as usual.
            if (!IsLeftRelease(event)) break;
            if (watched == imgLogo || watched == lblProductName) {
                CloseAbout();
                return true;
            }
            if (watched == Label2 || watched == Picture1) {
                host_.OpenWebAddress(maker::kWebAddress);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAbout::SlideDown(int step, int pauseMs) {
    // The slide counts in twips, so the window's top is converted on the way in and each new top
    // is turned back into pixels before the move. The left edge stays where it is, and Unload runs
    // once the slide is over.
    SlideOffScreen(
        this, y() * kTwipsPerPixel, ScreenSizeTwips().height(), step, pauseMs,
        [this](int top) { move(x(), Px(top)); }, [this] { Unload(); });
}

void frmAbout::CloseAbout() {
    if (closing_) return;
    // Never set back, since the box is on its way to being destroyed; it keeps a second click or
    // key during the slide from starting another.
    closing_ = true;
    if (host_.AnimateWindows()) {
        SlideDown(150, 20);
    } else {
        Unload();
    }
}

void frmAbout::CloseByKey() {
    if (closing_) return;
    closing_ = true;
    // A key slides the box away whether or not Animate Windows is on.
    SlideDown(200, 0);
}

void frmAbout::Unload() {
    hide();
    // The owner may have been destroyed while the box was open; the guarded pointer is then null
    // and the keys go nowhere.
    if (owner_) GiveKeysTo(owner_);
    // Deletion waits for the event loop, because without a slide this runs inside one of the box's
    // own event handlers or its button's signal.
    deleteLater();
}

void ShowAboutBox(QPointer<frmAbout>& box, AboutHost& host, QWidget* gameWindow) {
    if (!box) box = new frmAbout(host, gameWindow);
    box->show();
    box->raise();
    GiveKeysTo(box);
}

}  // namespace discora
