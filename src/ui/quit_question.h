#pragma once

#include "platform/services.h"

namespace discora {

class Form1;

// Darkens the backdrop and asks whether to quit; on No the backdrop is light again.
bool AskToQuit(Services& services, Form1& backdrop);

}  // namespace discora
