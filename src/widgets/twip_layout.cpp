/*
 * Remembers the design rectangles and fonts of controls and works out the real ones from them at
 * each zoom, not from the last result, so repeated zooming adds up no rounding errors.
 */
#include "widgets/twip_layout.h"

#include <algorithm>

#include "widgets/twips.h"

namespace discora {

QFont ZoomedFont(QFont font, double zoom) {
    // The font must be sized in points: for one sized in pixels pointSizeF() is -1.
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

TwipLayout::Item& TwipLayout::ItemOf(QWidget* widget) {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [widget](const Item& item) { return item.widget == widget; });
    if (found != items_.end()) return *found;
    return items_.emplace_back(Item{widget, std::nullopt, std::nullopt});
}

void TwipLayout::Place(QWidget* widget, const QRect& twips) {
    Item& item = ItemOf(widget);
    item.twips = twips;
    ApplyTo(item);
}

void TwipLayout::SetFont(QWidget* widget, const QFont& font) {
    Item& item = ItemOf(widget);
    item.font = font;
    ApplyTo(item);
}

void TwipLayout::Apply(double zoom) {
    zoom_ = zoom;
    for (const Item& item : items_) ApplyTo(item);
}

void TwipLayout::ApplyTo(const Item& item) const {
    // The QPointer turns null when its widget is destroyed; the entry stays in the list and is
    // passed over.
    if (!item.widget) return;
    if (item.twips) item.widget->setGeometry(TwipRect(*item.twips, zoom_));
    if (item.font) item.widget->setFont(ZoomedFont(*item.font, zoom_));
}

}  // namespace discora
