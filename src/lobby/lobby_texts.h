#pragma once

#include <string>

#include "core/shown_text.h"

namespace durorave {

// Message boxes of the lobby and its dialogs.
inline constexpr TextForm kNameIsEmptyText = Zh("Game", "Name is empty\r\r請選定名字");
inline constexpr TextForm kFilesMissingText =
    Zh("Game", "Some files are missing.\r\rCannot run Durorave");
inline constexpr TextForm kWrongPasswordText = Zh("Game", "密碼錯誤！");

// At start-up, when the last table visit ended with a match being played
// (the program killed, a crash); the name is the player's, as UTF-8.
inline ShownText UnfinishedMatchText(const std::string& name) {
  return Zh("Game", "%1 left a match unfinished: it counts as a loss\r\r中途離場，棄權當輸")
      .With(name);
}

// End Game, when the results could not be saved again; the error says why.
inline ShownText UnsavedResultsQuestion(const std::string& error) {
  return Zh("Game",
            "%1\r\rThe results are not saved: quit and lose them?\r\r成績未能儲存，真的要走?")
      .With(error);
}

}  // namespace durorave
