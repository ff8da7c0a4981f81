#pragma once

#include "core/shown_text.h"

namespace durorave {

// Message boxes of the lobby and its dialogs. Each is fixed, so the windows
// translate it by its text.
inline constexpr const char* kNameIsEmptyText = Zh("Game", "Name is empty\r\r請選定名字").Form;
inline constexpr const char* kFilesMissingText =
    Zh("Game", "Some files are missing.\r\rCannot run Durorave").Form;
inline constexpr const char* kWrongPasswordText = Zh("Game", "密碼錯誤！").Form;

}  // namespace durorave
