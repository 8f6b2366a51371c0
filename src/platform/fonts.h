#pragma once

#include <QFont>
#include <QStringList>

namespace discora {

// The window's serif face (Georgia where installed, else a close free face).
QFont GameFont(qreal pointSize, bool bold = false);
// The playful face of the dialogs' headings (Comic Sans MS where installed, else Comic Neue).
QFont PlayfulFont(qreal pointSize, bool bold = false);

}  // namespace discora
