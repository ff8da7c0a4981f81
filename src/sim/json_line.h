#pragma once

#include <string>

#include "sim/event.h"

namespace durorave {

// The event as one line of JSON text. Reals are written with 17 significant
// digits, as the driver's output promises, which JSON libraries do not offer.
std::string DumpLine(const Event& event);

}  // namespace durorave
