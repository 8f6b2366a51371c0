/*
 * Asks over a darkened screen whether to quit and recognises the keys for it; quitting itself is
 * left to the caller.
 */
#include "widgets/quit_question.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace discora {

bool AskToQuit(Services& services, ScreenDimmer& dimmer) {
    dimmer.SetDimmed(true);
    const bool yes =
        services.MessageBox(
            QCoreApplication::translate("QuitQuestion", "Are you sure you want to quit?")
                .toStdString(),
            MsgIcon::Exclamation, MsgButtons::YesNo,
            QCoreApplication::translate("QuitQuestion", "Discora - Confirm Quit").toStdString()) ==
        MsgResult::Yes;
    // After Yes the screen stays dark.
    if (!yes) dimmer.SetDimmed(false);
    return yes;
}

bool IsQuitKey(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return true;
    // The comparison below is exact, so Ctrl+Shift+Q does not count, while Escape passes with any
    // modifiers.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == Qt::Key_Q && modifiers == Qt::ControlModifier;
}

}  // namespace discora
