#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lobby/lobby_window.h"
#include "sim/event.h"

namespace durorave {

// The lobby without a screen: keeps the grid, the name label, the buttons'
// enabled states and positions, and records message boxes as events. The
// dialogs and the table are opened through callbacks the owner sets.
class RecordingLobbyWindow : public LobbyWindow, public EventRecorder {
 public:
  void SetCell(int column, int row, const std::string& text) override { grid[row][column] = text; }
  std::string ChosenNameText() const override { return label1; }
  void SetChosenNameText(const std::string& text) override { label1 = text; }
  void SetEnabled(LobbyControl control, bool enabled) override { this->enabled[control] = enabled; }
  void Move(LobbyControl control, int left, int top) override { positions[control] = {left, top}; }
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
  void ShowMessage(MessageKind kind, const std::string& text) override;
  void RunRegistrationDialog() override;
  void RunPasswordPrompt() override;
  void CreateTableWindow() override;
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void Close() override {
    closed = true;
    shown = false;
  }

  bool IsEnabled(LobbyControl control) const;

  std::array<std::array<std::string, 3>, 10> grid{};
  std::string label1;
  std::map<LobbyControl, bool> enabled;
  std::map<LobbyControl, std::pair<int, int>> positions;
  int screenWidth = 1024;
  int screenHeight = 768;
  bool shown = true;
  bool closed = false;

  std::function<void()> onRegistrationDialog;
  std::function<void()> onPasswordPrompt;
  std::function<void()> onCreateTableWindow;
};

}  // namespace durorave
