#include "widgets/quit_question.h"

namespace discora {

bool AskToQuit(Services& services, ScreenDimmer& dimmer) {
    dimmer.SetDimmed(true);
    const bool yes =
        services.MessageBox("Are you sure you want to quit?", MsgIcon::Exclamation,
                            MsgButtons::YesNo, "Discora - Confirm Quit") == MsgResult::Yes;
    if (!yes) dimmer.SetDimmed(false);
    return yes;
}

}  // namespace discora
