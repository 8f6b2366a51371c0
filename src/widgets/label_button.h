#pragma once

#include <QColor>
#include <QLabel>

class QShortcut;

namespace discora {

// A label that acts as a dialog button: it reports clicks, shows a caption whose "&" marks the
// access key (Alt + that letter clicks it), and has a text colour its dialog switches on hover.
class LabelButton : public QLabel {
    Q_OBJECT
  public:
    explicit LabelButton(QWidget* parent);
    // A button with its caption, tooltip, place and face, as the dialogs lay them out.
    LabelButton(const QString& caption, const QString& tip, const QRect& place, const QFont& font,
                QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setTextColor(const QColor& color);
    QColor textColor() const { return color_; }

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Render();

    QString caption_;
    QColor color_;
    QShortcut* shortcut_ = nullptr;
};

}  // namespace discora
