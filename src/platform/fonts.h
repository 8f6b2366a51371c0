#pragma once

#include <QFont>
#include <QStringList>
#include <thread>

namespace discora {

// The window's serif face (Georgia where installed, else a close free face).
QFont GameFont(qreal pointSize, bool bold = false);
// The playful face of the dialogs' headings (Comic Sans MS where installed, else Comic Neue).
QFont PlayfulFont(qreal pointSize, bool bold = false);

// Has the system's font configuration and font list read on a thread of its own, while the
// program starts, instead of when the first window measures its first text. Qt reads them
// through the same library, which keeps what it has read for the whole run. The thread is to
// be joined before the first text is measured: should Qt ask while it still reads, the library
// would read everything a second time.
std::jthread ReadFontListAhead();

}  // namespace discora
