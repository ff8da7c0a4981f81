#pragma once

namespace durorave {

// Message boxes of the lobby and its dialogs.
inline constexpr const char* kNameIsEmptyText = "Name is empty\r\r請選定名字";
inline constexpr const char* kFilesMissingText = "Some files are missing.\r\rCannot run Durorave";
inline constexpr const char* kWrongPasswordText = "密碼錯誤！";

}  // namespace durorave
