#include "lobby/lobby_harness.h"

#include "lobby/lobby_table_host.h"
#include "lobby/password_prompt_screen.h"
#include "lobby/registration_screen.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "sim/recording_password_prompt_window.h"
#include "sim/recording_registration_window.h"
#include "support/registry_fixture.h"
#include "table/music.h"
#include "table/table_screen.h"

namespace durorave {

void AnswerPasswordPrompt(PlayerRegistry& registry, LobbyState& state,
                          const PasswordHashing& hashing, RecordingLobbyWindow& window,
                          std::deque<std::string>& entries) {
  RecordingPasswordPromptWindow prompt;
  prompt.onEvent = [&window](Event e) { window.events.push_back(std::move(e)); };
  PasswordPromptContext context{registry, state, prompt, hashing};
  while (!prompt.closed) {
    if (entries.empty()) {
      CancelPasswordPrompt(context);
    } else {
      const std::string entry = entries.front();
      entries.pop_front();
      ConfirmPassword(context, entry);
    }
  }
}

LobbyHarness::LobbyHarness(bool withMusic) : hashing(QuickHashing()) {
  if (withMusic) WriteMusicFiles(".");

  window.onRegistrationDialog = [this] {
    RecordingRegistrationWindow dialog;
    dialog.onEvent = [this](Event e) { window.events.push_back(std::move(e)); };
    RegistrationContext context{registry, state, shown, dialog, hashing};
    const Registration typed = registrations.front();
    registrations.pop_front();
    dialog.TypeEdName(typed.name);
    dialog.TypeEdPassword(typed.password);
    if (typed.ok) ConfirmRegistration(context, dialog.edName, dialog.edPassword);
    if (!dialog.closed) CancelRegistration(context);
  };
  window.onPasswordPrompt = [this] {
    ++prompts;
    AnswerPasswordPrompt(registry, state, hashing, window, entries);
  };
  window.onCreateTableWindow = [this] {
    ++tablesOpened;
    fileAtTable = ReadBytes("DV.SAV");
  };
}

void LobbyHarness::Register(const std::string& name, const std::string& password, bool ok) {
  registrations.push_back({name, password, ok});
  btNewPlayerClick(lobby);
}

void LobbyHarness::Start(std::deque<std::string> entries) {
  this->entries = std::move(entries);
  const int tablesBefore = tablesOpened;
  BtStartClick(lobby);
  this->entries.clear();
  saves.RunPosted(state);
  if (HarnessStartSave::InBackground() && tablesOpened > tablesBefore)
    fileAtTable = ReadBytes("DV.SAV");
}

void LobbyHarness::EndVisit(int won, int lost) {
  registry.PlayerRecs[10].Win += won;
  registry.PlayerRecs[10].Loss += lost;
  CalWinRate(registry);
  SortRec(registry);
  WriteRec(registry);
  LobbyTableHost(state, shown, window).TableClosed(DisplayRec(registry), true);
}

std::vector<std::string> LobbyHarness::Boxes() const {
  std::vector<std::string> texts;
  for (const auto& event : window.events)
    texts.push_back(event.value("box", "?") + ": " + event.value("text", "?"));
  return texts;
}

}  // namespace durorave
