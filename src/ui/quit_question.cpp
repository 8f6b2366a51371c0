/*
 * Dims the backdrop before asking and leaves it dark after Yes; the quitting itself is left to the
 * caller.
 */
#include "ui/quit_question.h"

#include "ui/backdrop.h"

namespace discora {

bool AskToQuit(Services& services, Form1& backdrop) {
    backdrop.SetDimmed(true);
    const bool yes =
        services.MessageBox("Are you sure you want to quit?", MsgIcon::Exclamation,
                            MsgButtons::YesNo, "Discora - Confirm Quit") == MsgResult::Yes;
    if (!yes) backdrop.SetDimmed(false);
    return yes;
}

}  // namespace discora
