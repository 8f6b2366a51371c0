#pragma once

#include <QMargins>
#include <QString>

class QPainter;
class QRect;

namespace discora {

// The frames a window on the desk can have. The dialogs without a title bar draw their own
// border; the others have a caption bar with the window's title and no buttons.
enum class FrameLook {
    Caption,      // the game window, the tutor, the boxes, the file dialogs and the help
    ToolCaption,  // the setup board and the volume window: a slimmer caption
};

// What the frame takes on each side of its window's content.
QMargins FrameMargins(FrameLook look);

// Paints the frame of a window whose outer edge is `outer`: a raised border and a caption bar
// that shows `caption`.
void PaintWindowFrame(QPainter& painter, const QRect& outer, const QString& caption,
                      FrameLook look);

}  // namespace discora
