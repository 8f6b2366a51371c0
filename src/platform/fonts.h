#pragma once

#include <QFont>
#include <QStringList>

namespace discora {

// The window's serif face (Georgia where installed, else a close free face).
QFont GameFont(qreal pointSize, bool bold = false);
// The playful face of the dialogs' headings (Comic Sans MS where installed, else Comic Neue).
QFont PlayfulFont(qreal pointSize, bool bold = false);

// Has the system's font configuration and font list read on a thread of its own, while the
// program starts, instead of when the first window measures its first text. Qt reads them
// through the same library, which keeps what it has read for the whole run.
void ReadFontListAhead();

}  // namespace discora
