#pragma once

// Every picture the player sees, drawn in code. Each function returns a pixmap of the given
// logical size drawn at size * dpr device pixels, with its device pixel ratio set, so that it
// is sharp on high-density screens. The pictures are cached; callers may ask for them on
// every repaint. All functions need a QGuiApplication (or QApplication).

#include <QBrush>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace discora::art {

// A board square, green background included, holding a white or black counter. The
// highlighted variant (keyboard cursor, squares the tutor points at) glows with a yellow frame.
QPixmap Counter(bool white, bool highlighted, int size, qreal dpr);

// A board square without a counter, plain or with the cursor's yellow frame.
QPixmap EmptySquare(bool highlighted, int size, qreal dpr);

// An empty square marked as the computer's chosen move or a suggestion: a ghost counter in a
// ring, unlike the cursor's frame.
QPixmap HighlightedSquare(int size, qreal dpr);

// Frames 1..4 of a white counter turning over to black, seen as it rotates on its square.
// Frames outside 1..4 are clamped.
QPixmap FlipFrame(int frame, int size, qreal dpr);

// The full-screen backdrop behind every window; also the About box's logo. Lays itself out
// for any aspect ratio. Drawing one takes a moment, so the last few are kept: asking again
// for the same size is cheap. Where a folder is given to KeepPicturesIn, each size is kept
// there too and drawn once for all later runs of the same program. Opaque, in the form a
// window's backing store takes, so that a window shows it by copying its rows.
QImage Splash(QSize size, qreal dpr);

// Begins reading or drawing the backdrop for `size` and `dpr` on a thread of its own, so that
// it is ready, or nearly, when the window first paints; the next Splash takes it (waiting for
// it if need be) when it asks for the same size, else lets it go. After KeepPicturesIn and
// the translations, which name the picture.
void PrepareSplash(QSize size, qreal dpr);

// Lets go of the backdrop kept for `size` and `dpr` when the cache folder holds it, for a
// window that has shown it and holds its own copy: the picture's 4 bytes a pixel leave the
// program's memory, and the next Splash of that size maps the file again, reading only the
// rows it shows. A picture not in the folder (none given, or not written yet) stays kept, as
// drawing it again takes long.
void LetSplashGo(QSize size, qreal dpr);

// The folder (the user's cache folder) where pictures that take long to draw are kept between
// runs; none by default.
void KeepPicturesIn(const QString& folder);

// The light background stretched over the new-game, keyboard-settings and About dialogs.
QPixmap DialogBackground(QSize size, qreal dpr);

// The round "?" help button, designed at 32 x 32.
QPixmap HelpIcon(int size, qreal dpr);

// The program's icon, 16 to 256 pixels.
QIcon ProgramIcon();

// The saved games' (*.dsc) icon for file managers: a sheet with a small board on it.
QIcon SavedGameIcon();

// The program's mouse pointer: an arrow carrying a small counter, hot spot at the arrow's tip.
QCursor GamePointer();

// Black diagonal-cross hatch laid over the backdrop while a quit question is open.
QBrush DimmingBrush();

// Dark grey upward-diagonal hatch laid over the board when a game is over.
QBrush GameOverVeilBrush();

}  // namespace discora::art
