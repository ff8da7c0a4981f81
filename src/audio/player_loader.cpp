#include "audio/player_loader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "audio/failure_text.h"
#include "audio/tune_file.h"
#include "platform/platform_error.h"

namespace durorave {

namespace {

// Linux keeps a nice value per thread: only the loader runs lower. A thread
// that lowers its own can never raise it again, which is why the audio
// output, whose thread would inherit it, is opened by the owner.
void LowerThisThreadsPriority() {
  const auto thread = static_cast<id_t>(gettid());
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, thread);
  if (errno == 0 && nice < PlayerLoader::kLoaderNice)
    setpriority(PRIO_PROCESS, thread, PlayerLoader::kLoaderNice);
}

// Runs a call of the player made; whatever it throws comes as PlatformError.
template <typename Call>
void AsPlatformError(Call call) {
  try {
    call();
  } catch (const PlatformError&) {
    throw;
  } catch (...) {
    throw PlatformError(MusicFailureText());
  }
}

}  // namespace

PlayerLoader::PlayerLoader(MakePlayer make, HandOver handOver)
    : make_(std::move(make)), handOver_(std::move(handOver)) {}

PlayerLoader::~PlayerLoader() = default;

void PlayerLoader::Start() {
  TakeLoaded();
  if (player_ || loading_.Pending() || failure_) return;
  loading_.Start(
      [this](std::stop_token) {
        LowerThisThreadsPriority();
        std::unique_ptr<MediaPlayer> player = make_();
        if (!player) throw PlatformError("The music cannot play: no player was made.");
        return player;
      },
      handOver_, [this] { TakeLoaded(); });
}

void PlayerLoader::WaitUntilLoaded() { TakeLoaded(true); }

// The owner takes a finished load and starts the file that waited for it.
void PlayerLoader::TakeLoaded(bool wait) const {
  if (!loading_.Pending() || (!wait && !loading_.Ended())) return;
  try {
    player_ = loading_.Take();
  } catch (...) {
    failure_ = KeptMusicFailure();
    return;
  }
  if (!waiting_) return;
  try {
    player_->SetFileName(waiting_->file);
    player_->Open();
    if (waiting_->playing) player_->Play();
    waiting_.reset();
  } catch (...) {
    failure_ = KeptMusicFailure();
    try {
      player_->Close();
    } catch (...) {
      // Closing what failed to start leaves nothing to report.
    }
  }
}

// A kept failure is reported once; the file that waited is closed with it.
void PlayerLoader::ThrowKeptFailure() {
  if (!failure_) return;
  const MusicFailure failure = std::move(*failure_);
  failure_.reset();
  waiting_.reset();
  failure.Throw();
}

void PlayerLoader::Open() {
  TakeLoaded();
  ThrowKeptFailure();
  if (player_) {
    player_->SetFileName(fileName_);
    AsPlatformError([this] { player_->Open(); });
    return;
  }
  waiting_.reset();
  ReadTuneFile(fileName_);
  waiting_ = Waiting{fileName_};
  Start();
}

void PlayerLoader::Play() {
  TakeLoaded();
  ThrowKeptFailure();
  if (player_)
    AsPlatformError([this] { player_->Play(); });
  else if (waiting_)
    waiting_->playing = true;
}

void PlayerLoader::Stop() {
  TakeLoaded();
  if (failure_) return;
  if (player_)
    player_->Stop();
  else if (waiting_)
    waiting_->playing = false;
}

void PlayerLoader::Close() {
  TakeLoaded();
  waiting_.reset();
  if (player_) player_->Close();
}

bool PlayerLoader::IsOpen() const {
  TakeLoaded();
  if (player_ && !failure_) return player_->IsOpen();
  return waiting_.has_value();
}

PlayerMode PlayerLoader::Mode() const {
  TakeLoaded();
  if (failure_) return waiting_ ? PlayerMode::Stopped : PlayerMode::NotReady;
  if (player_) return player_->Mode();
  if (!waiting_) return PlayerMode::NotReady;
  return waiting_->playing ? PlayerMode::Playing : PlayerMode::Open;
}

}  // namespace durorave
