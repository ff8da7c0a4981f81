#pragma once

namespace durorave {

// The kinds of modal message box; a kind sets the box's title and icon.
enum class MessageKind { Information, Warning, Error, Confirmation };

}  // namespace durorave
