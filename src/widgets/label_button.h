#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>

class QShortcut;

namespace discora {

// A label that acts as a dialog button: it reports clicks, shows a caption whose "&" marks the
// access key (Alt + that letter clicks it), or a picture, and has a text colour its dialog
// switches on hover. Like a push button it takes the focus (Tab), is pressed by Space and Enter
// and shows to assistive technology as a push button with a press action.
class LabelButton : public QLabel {
    Q_OBJECT
  public:
    explicit LabelButton(QWidget* parent);
    // A button with its caption, tooltip, place and face, as the dialogs lay them out.
    LabelButton(const QString& caption, const QString& tip, const QRect& place, const QFont& font,
                QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The caption as it reads, without the access key's mark.
    QString plainCaption() const;
    // A picture in place of the caption.
    void setPicture(const QPixmap& picture);
    void setTextColor(const QColor& color);
    QColor textColor() const { return color_; }

    // Presses the button: reports a click when it can act.
    void click();

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Render();

    QString caption_;
    QPixmap picture_;
    QColor color_;
    QShortcut* shortcut_ = nullptr;
};

}  // namespace discora
