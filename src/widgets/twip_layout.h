#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

namespace discora {

// The design places (in twips) and fonts of a window's controls, kept so that the whole layout
// can be placed again at another zoom: each control at its design rect times the factor, each
// font at its design size times the factor.
class TwipLayout {
  public:
    // Places `widget` at `twips` at the present zoom and keeps the place.
    void Place(QWidget* widget, const QRect& twips);
    // Gives `widget` `font` at the present zoom and keeps its design size.
    void SetFont(QWidget* widget, const QFont& font);
    // Every kept place and font again, at `zoom`.
    void Apply(double zoom);
    double zoom() const { return zoom_; }

  private:
    struct Item {
        QPointer<QWidget> widget;
        std::optional<QRect> twips;
        std::optional<QFont> font;
    };
    Item& ItemOf(QWidget* widget);
    void ApplyTo(const Item& item) const;

    std::vector<Item> items_;
    double zoom_ = 1.0;
};

// `font` at `zoom` times its size.
QFont ZoomedFont(QFont font, double zoom);

}  // namespace discora
