#pragma once

namespace durorave {

// The kinds of modal message box; a kind sets the box's title and icon. A
// question is a warning when its Yes loses something, and defaults to No.
enum class MessageKind { Information, Warning, Error, Confirmation };

}  // namespace durorave
