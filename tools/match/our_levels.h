#pragma once

#include <memory>
#include <string>

#include "player.h"

namespace discora::match {

// Beginner, Intermediate, Expert, Advanced or Master by name (any case); nothing for an unknown
// name. `timeMs` above 0 replaces the thinking time of Advanced and Master; with
// `processorTime` they count the processor time of their thread instead of the time on the wall.
std::unique_ptr<Player> OurLevel(const std::string& name, int timeMs, bool processorTime);

}  // namespace discora::match
