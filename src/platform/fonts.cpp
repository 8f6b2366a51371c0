#include "platform/fonts.h"

namespace discora {

QFont GameFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(
        QStringList{"Georgia", "Gelasio", "Liberation Serif", "DejaVu Serif", "serif"});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont PlayfulFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(QStringList{"Comic Sans MS", "Comic Neue", "Liberation Sans", "DejaVu Sans"});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace discora
