#include "lobby/lobby_texts.h"
#include "lobby/password_prompt_screen.h"
#include "records/typed_text.h"

namespace durorave {

void ConfirmPassword(PasswordPromptContext& prompt, const std::string& entry) {
  const int rank = prompt.State.PlayerRank;
  // Read as registration read the password it stored.
  const std::string entered = EnteredPassword(entry);
  const bool known = rank >= 1 && rank <= 10;
  ShortString15* stored = known ? &prompt.Registry.PlayerRecs[rank].Password : nullptr;
  if (!stored || !PasswordMatches(*stored, entered, prompt.Hashing)) {
    prompt.Window.ShowMessage(MessageKind::Error, kWrongPasswordText);
    return;
  }
  if (stored->Length > 0 && !IsHashedPassword(*stored))
    StorePassword(*stored, entered, prompt.Hashing);
  prompt.State.PasswordOK = true;
  prompt.Window.Close();
}

void CancelPasswordPrompt(PasswordPromptContext& prompt) { prompt.Window.Close(); }

}  // namespace durorave
