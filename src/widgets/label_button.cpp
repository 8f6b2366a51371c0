/*
 * Makes a text label behave as a push button. Mouse, keyboard, Alt shortcut and screen reader all
 * end in click(), which emits clicked only while the button is enabled. The caption is kept with
 * its & marks, and Render turns it into rich text again whenever the caption, picture, colour or
 * enabled state changes.
 */
#include "widgets/label_button.h"

#include <QAccessibleWidget>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace discora {

namespace {

// What a screen reader finds: a push button named by its caption (or its accessible name, for
// a picture) that its press action clicks.
class LabelButtonAccessible : public QAccessibleWidget {
  public:
    explicit LabelButtonAccessible(LabelButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->plainCaption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    LabelButton* button() const { return static_cast<LabelButton*>(widget()); }
};

QAccessibleInterface* LabelButtonInterface(const QString& className, QObject* object) {
    // Qt asks the factory for each class of an object's hierarchy, so a subclass is recognised
    // through this name too. The match is also what makes the cast valid.
    if (className == QLatin1String(LabelButton::staticMetaObject.className()))
        return new LabelButtonAccessible(static_cast<LabelButton*>(object));
    return nullptr;
}

void ShowLabelButtonsAsButtons() {
    static const bool installed = [] {
        QAccessible::installFactory(LabelButtonInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

LabelButton::LabelButton(QWidget* parent) : QLabel(parent) {
    ShowLabelButtonsAsButtons();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::RichText);
    color_ = palette().color(QPalette::ButtonText);
    // A dark edge keeps the yellow of a hovered button readable on the light paper.
    auto* edge = new QGraphicsDropShadowEffect(this);
    edge->setOffset(1, 1);
    edge->setBlurRadius(2);
    edge->setColor(QColor(40, 20, 0, 230));
    setGraphicsEffect(edge);
}

LabelButton::LabelButton(const QString& caption, const QString& tip, const QRect& place,
                         const QFont& font, QWidget* parent)
    : LabelButton(parent) {
    setGeometry(place);
    setFont(font);
    setCaption(caption);
    setToolTip(tip);
}

void LabelButton::setCaption(const QString& caption) {
    caption_ = caption;
    // The old shortcut must go first, or the former letter would go on clicking the button.
    delete shortcut_;
    shortcut_ = nullptr;
    const int amp = caption.indexOf('&');
    // "&Quit" gives Alt+Q. A doubled & stands for the character itself, and one at the very end
    // marks nothing.
    if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1] != '&') {
        // Bound to the window the button is in at this moment, so the parent should be in place
        // before the caption is set.
        shortcut_ =
            new QShortcut(QKeySequence(QStringLiteral("Alt+") + caption[amp + 1]), window());
        // The shortcut lives on the window, which may hold other frames: only a button in
        // sight answers it.
        connect(shortcut_, &QShortcut::activated, this, [this] {
            if (isVisible()) click();
        });
    }
    Render();
}

QString LabelButton::plainCaption() const {
    QString plain;
    for (int i = 0; i < caption_.size(); ++i) {
        // Drops the mark and takes the next character as it stands: "&Quit" gives "Quit" and "A &&
        // B" gives "A & B".
        if (caption_[i] == '&' && i + 1 < caption_.size()) ++i;
        plain += caption_[i];
    }
    return plain;
}

// A null picture brings the caption back, as Render then builds the text.
void LabelButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    Render();
}

void LabelButton::setTextColor(const QColor& color) {
    color_ = color;
    Render();
}

void LabelButton::click() {
    if (isEnabled()) emit clicked();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release over the button counts, so sliding off before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click();
}

void LabelButton::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that one is let through; with any other
    // modifier the key is passed on.
    if (!press || (event->modifiers() & ~Qt::KeypadModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A held key clicks once; its repeats are swallowed here.
    if (!event->isAutoRepeat()) click();
}

void LabelButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LabelButton::Render() {
    if (!picture_.isNull()) {
        setPixmap(picture_);
        return;
    }
    // The access key is shown underlined, as on a push button.
    QString html;
    for (int i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&' && i + 1 < caption_.size()) {
            ++i;
            // A doubled & falls through to the line below and is shown as one plain character.
            if (caption_[i] != '&') {
                html += "<u>" + QString(caption_[i]).toHtmlEscaped() + "</u>";
                continue;
            }
        }
        // Rich text would collapse runs of spaces and could break the line at them.
        html += caption_[i] == ' ' ? QString("&nbsp;") : QString(caption_[i]).toHtmlEscaped();
    }
    // Greyed while it cannot act, as the toolkit greys a disabled control.
    const QColor shown =
        isEnabled() ? color_ : palette().color(QPalette::Disabled, QPalette::WindowText);
    // Both values go into a single arg call, so a "%1" inside the caption is not taken for a place
    // marker.
    setText(QString("<span style=\"color:%1\">%2</span>").arg(shown.name(), html));
}

void LabelButton::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The colour is written into the text, so it has to be built anew when the button is enabled
    // or disabled.
    if (event->type() == QEvent::EnabledChange) Render();
}

}  // namespace discora
