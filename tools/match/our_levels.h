#pragma once

#include <memory>
#include <string>

#include "player.h"

namespace discora::match {

// Beginner, Intermediate, Expert, Advanced or Master by name (any case); nothing for an unknown
// name. `timeMs` above 0 replaces the thinking time of Advanced and Master.
std::unique_ptr<Player> OurLevel(const std::string& name, int timeMs);

}  // namespace discora::match
