#pragma once

#include <QImage>

namespace discora::preview {

// One picture showing every piece of artwork together: a game board in play, the flip frames,
// the dialog paper with text on it, the backdrop, the help button, the icons and the pointer,
// drawn at `dpr`.
QImage ContactSheet(qreal dpr);

}  // namespace discora::preview
