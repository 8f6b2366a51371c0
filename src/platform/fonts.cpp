/*
 * Builds each font from an ordered family list, so Qt moves on to the next name where one is not
 * installed.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include "platform/translations.h"

namespace discora {

QFont GameFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(QStringList{"Georgia", "Gelasio", "Liberation Serif", "DejaVu Serif"}
                     << CjkFamilies(true) << "serif");
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont PlayfulFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies(QStringList{"Comic Sans MS", "Comic Neue", "Liberation Sans", "DejaVu Sans"}
                     << CjkFamilies(false));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

std::jthread ReadFontListAhead() {
    // The returned thread joins when destroyed, so a caller that discards it waits for the whole
    // read.
    return std::jthread([] { FcInit(); });
}

}  // namespace discora
