#include "widgets/label_button.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QShortcut>

namespace discora {

LabelButton::LabelButton(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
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
    delete shortcut_;
    shortcut_ = nullptr;
    const int amp = caption.indexOf('&');
    if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1] != '&') {
        shortcut_ =
            new QShortcut(QKeySequence(QStringLiteral("Alt+") + caption[amp + 1]), window());
        connect(shortcut_, &QShortcut::activated, this, [this] {
            if (isEnabled()) emit clicked();
        });
    }
    Render();
}

void LabelButton::setTextColor(const QColor& color) {
    color_ = color;
    Render();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isEnabled())
        emit clicked();
}

void LabelButton::Render() {
    // The access key is shown underlined, as on a push button.
    QString html;
    for (int i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&' && i + 1 < caption_.size()) {
            ++i;
            if (caption_[i] != '&') {
                html += "<u>" + QString(caption_[i]).toHtmlEscaped() + "</u>";
                continue;
            }
        }
        html += caption_[i] == ' ' ? QString("&nbsp;") : QString(caption_[i]).toHtmlEscaped();
    }
    // Greyed while it cannot act, as the toolkit greys a disabled control.
    const QColor shown =
        isEnabled() ? color_ : palette().color(QPalette::Disabled, QPalette::WindowText);
    setText(QString("<span style=\"color:%1\">%2</span>").arg(shown.name(), html));
}

void LabelButton::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) Render();
}

}  // namespace discora
