#pragma once

#include <string>

#include "records/lobby_window.h"

namespace durorave::test {

// A lobby that is never looked at: for tests of the table alone.
class IdleLobbyWindow : public LobbyWindow {
 public:
  void SetCell(int, int, const std::string&) override {}
  std::string Label1Text() const override { return label1_; }
  void SetLabel1Text(const std::string& text) override { label1_ = text; }
  void SetEnabled(LobbyControl, bool) override {}
  void Move(LobbyControl, int, int) override {}
  int ScreenWidth() const override { return 1024; }
  int ScreenHeight() const override { return 768; }
  void ShowMessage(MessageKind, const std::string&) override {}
  void RunRegistrationDialog() override {}
  void RunPasswordPrompt() override {}
  void CreateTableWindow() override {}
  void Show() override {}
  void Hide() override {}
  void Close() override {}

 private:
  std::string label1_;
};

}  // namespace durorave::test
