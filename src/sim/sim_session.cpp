#include "sim/sim_session.h"

#include <optional>

#include "lobby/lobby_screen.h"
#include "lobby/password_prompt_screen.h"
#include "lobby/registration_screen.h"
#include "sim/json_line.h"
#include "sim/recording_password_prompt_window.h"
#include "sim/recording_registration_window.h"
#include "sim/registry_json.h"
#include "sim/state_report.h"
#include "sim/table_action.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace durorave {

namespace {
// So that the table is not maximized at a match start, and the lobby moves
// its controls.
constexpr ScreenSize kScreen{1024, 768};
}  // namespace

// A modal dialog of the lobby: the registration dialog or the password prompt.
struct SimSession::Dialog {
  std::unique_ptr<RecordingRegistrationWindow> registration;
  std::unique_ptr<RecordingPasswordPromptWindow> prompt;

  bool Closed() const { return registration ? registration->closed : prompt->closed; }
  const char* ClassName() const { return registration ? "TNewRegForm" : "TAskPwdForm"; }
};

SimSession::SimSession(ScriptReader& script, std::ostream& out, Clock& clock, bool showChances)
    : script_(script), out_(out), clock_(clock) {
  game_.ShowChances = showChances;
  auto record = [this](Event event) { Record(std::move(event)); };
  lobby_.onEvent = record;
  player_.onEvent = record;
  lobby_.onCreateTableWindow = [this] { OpenTable(); };
  lobby_.answerer = [this](MessageKind, const std::string&) { return AnswerFromScript(); };
  lobby_.onRegistrationDialog = [this, record] {
    auto dialog = std::make_unique<Dialog>();
    dialog->registration = std::make_unique<RecordingRegistrationWindow>();
    dialog->registration->onEvent = record;
    RunDialog(std::move(dialog));
  };
  lobby_.onPasswordPrompt = [this, record] {
    auto dialog = std::make_unique<Dialog>();
    dialog->prompt = std::make_unique<RecordingPasswordPromptWindow>();
    dialog->prompt->onEvent = record;
    RunDialog(std::move(dialog));
  };
}

SimSession::~SimSession() = default;

LobbyContext SimSession::Lobby() {
  return {game_,   registry_,     lobbyState_, lobbyDisplay_, lobby_,
          kScreen, SystemFiles(), startSave_,  &rounds_};
}

void SimSession::Run() {
  LobbyContext lobby = Lobby();
  Guard([&] { OpenLobby(lobby); });
  pending_ = true;
  Print();
  while (!ended_) {
    std::optional<std::string> line = script_.Next();
    if (!line) break;
    action_ = *line;
    pending_ = true;
    Act(*line);
    CloseTableIfReleased();
    if (pending_) Print();
    if (lobby_.closed) ended_ = true;
  }
}

void SimSession::Act(const std::string& line) {
  const ActionWords words = SplitAction(line);
  if (dialog_) return ActOnDialog(words);
  if (words.verb == "answer") return Refuse("no question is asked");
  if (words.verb == "select" || (words.verb == "click" && IsLobbyButton(words.name)))
    return ActOnLobby(words);
  if (words.verb == "click" || words.verb == "type" || words.verb == "menu" ||
      words.verb == "tick" || words.verb == "trackend")
    return ActOnTable(words);
  Refuse("unknown action");
}

bool SimSession::IsLobbyButton(const std::string& name) {
  return name == "BtStart" || name == "btNewPlayer" || name == "BtEndGame" ||
         name == "BtStatistics";
}

void SimSession::ActOnLobby(const ActionWords& words) {
  if (!lobbyDisplay_.Shown) return Refuse("the lobby is hidden");
  LobbyContext lobby = Lobby();
  if (words.verb == "select") {
    if (!words.text.empty()) return Refuse("malformed line");
    int row = 0;
    try {
      size_t used = 0;
      row = std::stoi(words.name, &used);
      if (used != words.name.size()) row = 0;
    } catch (const std::exception&) {
      row = 0;
    }
    if (row < 1 || row > 9) return Refuse("no such row");
    return Guard([&] { tableSelectCell(lobby, 1, row); });
  }
  if (!words.text.empty()) return Refuse("malformed line");
  const LobbyControl control = words.name == "BtEndGame"      ? LobbyControl::BtEndGame
                               : words.name == "BtStart"      ? LobbyControl::BtStart
                               : words.name == "BtStatistics" ? LobbyControl::BtStatistics
                                                              : LobbyControl::btNewPlayer;
  if (!lobbyDisplay_[control].Enabled) return Refuse(words.name + " is disabled");
  Guard([&] { ClickLobbyControl(lobby, control); });
}

void SimSession::ActOnTable(const ActionWords& words) {
  if (!table_) return Refuse("no table window");
  const auto read = ReadTableAction(words, *tableDisplay_);
  if (const auto* refusal = std::get_if<std::string>(&read)) return Refuse(*refusal);
  TableContext& table = *table_;
  const TableAction& action = std::get<TableAction>(read);
  switch (action.kind) {
    case TableAction::Kind::Tick:
      return Guard([&] { TimerTick(table); });
    case TableAction::Kind::TrackEnd:
      if (player_.Mode() == PlayerMode::Playing) player_.TrackEnd();
      return;
    case TableAction::Kind::Type:
      return Guard([&] { StakeTextEdited(table, action.text); });
    case TableAction::Kind::Menu:
      return Guard([&] { ChooseMenuItem(table, action.item); });
    case TableAction::Kind::Click:
      return Guard([&] { ClickControl(table, action.control); });
  }
}

void SimSession::ActOnDialog(const ActionWords& words) {
  Dialog& dialog = *dialog_;
  if (words.verb == "type") {
    if (dialog.registration && words.name == "EdName")
      return dialog.registration->TypeEdName(words.text);
    if (dialog.registration && words.name == "EdPassword")
      return dialog.registration->TypeEdPassword(words.text);
    if (dialog.prompt && words.name == "Edit1") {
      dialog.prompt->edit1 = words.text;
      return;
    }
    return Refuse("no such edit box in " + std::string(dialog.ClassName()));
  }
  if (words.verb != "click" || !words.text.empty()) return Refuse("a dialog is open");
  if (dialog.registration) {
    RegistrationContext context{registry_, lobbyState_, lobbyDisplay_, *dialog.registration,
                                hashing_};
    if (words.name == "BtOk")
      return Guard([&] {
        ConfirmRegistration(context, dialog.registration->edName, dialog.registration->edPassword);
      });
    if (words.name == "BtCancal") return Guard([&] { CancelRegistration(context); });
  } else {
    PasswordPromptContext context{registry_, lobbyState_, *dialog.prompt, hashing_};
    if (words.name == "btOK") return Guard([&] { ConfirmPassword(context, dialog.prompt->edit1); });
    if (words.name == "btCancel") return Guard([&] { CancelPasswordPrompt(context); });
  }
  Refuse("no such control in " + std::string(dialog.ClassName()));
}

void SimSession::RunDialog(std::unique_ptr<Dialog> dialog) {
  dialog_ = std::move(dialog);
  // The line that opened the dialog is reported while it is open; each
  // further line acts on it, and the line that closes it is reported once
  // the action that opened it has finished.
  Print();
  while (!dialog_->Closed()) {
    std::optional<std::string> line = script_.Next();
    if (!line) {
      // The script ended: the dialog is cancelled and nothing more is reported.
      if (dialog_->registration) dialog_->registration->closed = true;
      if (dialog_->prompt) dialog_->prompt->closed = true;
      ended_ = true;
      break;
    }
    action_ = *line;
    pending_ = true;
    ActOnDialog(SplitAction(*line));
    if (!dialog_->Closed()) Print();
  }
  dialog_.reset();
}

void SimSession::OpenTable() {
  tableDisplay_ = std::make_unique<TableDisplay>(TableAsLoaded());
  tableHistory_ = std::make_unique<HandHistory>();
  tableWindow_ = std::make_unique<RecordingTableWindow>();
  tableWindow_->onEvent = [this](Event event) { Record(std::move(event)); };
  tableWindow_->answerer = [this](MessageKind, const std::string&) { return AnswerFromScript(); };
  table_ = std::make_unique<TableContext>(TableContext{game_, *tableDisplay_, *tableHistory_,
                                                       registry_, *tableWindow_, tableHost_,
                                                       player_, clock_, kScreen});
  Guard([&] { TableWindowOpened(*table_); });
}

void SimSession::CloseTableIfReleased() {
  if (!tableWindow_ || !tableWindow_->released) return;
  player_.Release();
  table_.reset();
  tableWindow_.reset();
  tableHistory_.reset();
  tableDisplay_.reset();
}

bool SimSession::AnswerFromScript() {
  const std::optional<std::string> answer = script_.TakeAnswer();
  return answer && *answer == "yes";
}

void SimSession::Refuse(const std::string& reason) { Record({{"refused", reason}}); }

void SimSession::Print() {
  Event line;
  line["step"] = step_++;
  line["action"] = action_;
  line["events"] = events_;
  line["dialog"] = dialog_ && !dialog_->Closed() ? Event(dialog_->ClassName()) : Event(nullptr);
  line["game"] = GameReport(game_);
  line["ai"] = AiReport(game_);
  line["table"] =
      table_ ? TableReport(game_, *tableDisplay_, *tableWindow_, player_) : Event(nullptr);
  line["lobby"] = LobbyJson(lobbyDisplay_, lobbyState_);
  line["records"] = RecordsJson(registry_);
  out_ << DumpLine(line) << '\n';
  out_.flush();
  events_.clear();
  pending_ = false;
}

}  // namespace durorave
