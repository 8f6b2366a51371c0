#pragma once

// The pictures of the setup board's buttons and the tutor's Wizard icon. Like every picture
// here they are pure functions of size and device pixel ratio, and cached.

#include <QPixmap>
#include <QSize>

namespace discora::art {

enum class SetupPicture { Clear, CornersWhite, CornersBlack, BorderWhite, BorderBlack, Ok, Cancel };

// A setup-board button's face: the five patterns as small boards showing what they set, OK as
// a tick and Cancel as a cross.
QPixmap SetupButtonPicture(SetupPicture picture, QSize size, qreal dpr);

// The tutor's Wizard icon: a starry hat and a wand with a spark, designed at 32 x 32.
QPixmap WizardIcon(int size, qreal dpr);

}  // namespace discora::art
