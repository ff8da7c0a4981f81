#pragma once

#include <string>

#include "sim/event.h"

namespace durorave {

// The driver prints reals with 17 significant digits, which JSON libraries
// do not offer: such a value travels as a marked string until DumpLine.
Event PreciseNumber(double value);
// The event as one line of text, marked reals written as plain numbers.
std::string DumpLine(const Event& event);

}  // namespace durorave
