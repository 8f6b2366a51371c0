#include "art/artwork.h"

namespace discora::art {

QBrush DimmingBrush() {
    return QBrush(Qt::black, Qt::DiagCrossPattern);
}

// Qt's "backward diagonal" pattern is the one whose lines climb from left to right.
QBrush GameOverVeilBrush() {
    return QBrush(QColor(64, 64, 64), Qt::BDiagPattern);
}

}  // namespace discora::art
