#pragma once

#include <string>

#include "core/game_window.h"

namespace discora::test {

// How the recording fakes write a message box's icon.
inline std::string IconName(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return "information";
        case MsgIcon::Exclamation:
            return "exclamation";
        case MsgIcon::Question:
            return "question";
        case MsgIcon::Critical:
            return "critical";
    }
    return "?";
}

}  // namespace discora::test
