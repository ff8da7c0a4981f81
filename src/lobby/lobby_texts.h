#pragma once

#include <string>

namespace durorave {

// Message boxes of the lobby and its dialogs.
inline constexpr const char* kNameIsEmptyText = "Name is empty\r\r請選定名字";
inline constexpr const char* kFilesMissingText = "Some files are missing.\r\rCannot run Durorave";
inline constexpr const char* kWrongPasswordText = "密碼錯誤！";

// At start-up, when the last table visit ended with a match being played
// (the program killed, a crash); the name is the player's, as UTF-8.
inline std::string UnfinishedMatchText(const std::string& name) {
  return name + " left a match unfinished: it counts as a loss\r\r中途離場，棄權當輸";
}

// End Game, when the results could not be saved again; the error says why.
inline std::string UnsavedResultsQuestion(const std::string& error) {
  return error + "\r\rThe results are not saved: quit and lose them?\r\r成績未能儲存，真的要走?";
}

}  // namespace durorave
