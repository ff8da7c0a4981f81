// The loader's rules, with a player that only writes down what it is asked.
#include "audio/player_loader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "midi_bytes.h"
#include "platform/platform_error.h"
#include "player_test_support.h"

namespace durorave {
namespace {

using test::Gate;
using test::TuneFolder;

// What the player was asked, in order: "file NAME", "open", "play", "stop", "close".
using Calls = std::vector<std::string>;

class FakePlayer : public MediaPlayer {
 public:
  explicit FakePlayer(Calls& calls) : calls_(calls) {}

  std::function<void()> onOpen, onPlay;  // may throw

  void SetFileName(const std::string& path) override {
    fileName_ = path;
    calls_.push_back("file " + std::filesystem::path(path).filename().string());
  }
  std::string FileName() const override { return fileName_; }
  void Open() override {
    calls_.push_back("open");
    if (onOpen) onOpen();
    mode_ = PlayerMode::Open;
  }
  void Play() override {
    if (mode_ == PlayerMode::NotReady) return;  // as the real player, with nothing open
    calls_.push_back("play");
    if (onPlay) onPlay();
    mode_ = PlayerMode::Playing;
  }
  void Stop() override {
    calls_.push_back("stop");
    mode_ = PlayerMode::Stopped;
  }
  void Close() override {
    calls_.push_back("close");
    mode_ = PlayerMode::NotReady;
  }
  bool IsOpen() const override { return mode_ != PlayerMode::NotReady; }
  PlayerMode Mode() const override { return mode_; }

 private:
  Calls& calls_;
  std::string fileName_;
  PlayerMode mode_ = PlayerMode::NotReady;
};

// A loader whose player is a FakePlayer, or whatever `make` gives; it
// notes each load, on which thread and at what nice value it ran, and holds
// every load at the gate.
class Loading : public ::testing::Test {
 protected:
  PlayerLoader Loader(PlayerLoader::HandOver handOver = nullptr) {
    return PlayerLoader(
        [this]() -> std::unique_ptr<MediaPlayer> {
          ++loads;
          loaderThread = std::this_thread::get_id();
          loaderNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
          gate.Pass();
          if (make) return make();
          return std::make_unique<FakePlayer>(calls);
        },
        std::move(handOver));
  }

  Gate gate;
  std::function<std::unique_ptr<MediaPlayer>()> make;
  Calls calls;
  int loads = 0;
  std::thread::id loaderThread;
  int loaderNice = 0;
  TuneFolder tunes;
};

TEST_F(Loading, NothingLoadsUntilStartOrOpen) {
  gate.Open();
  PlayerLoader player = Loader();
  player.WaitUntilLoaded();  // returns at once: nothing is loading
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  EXPECT_NO_THROW(player.Play());
  EXPECT_NO_THROW(player.Stop());
  EXPECT_NO_THROW(player.Close());
  EXPECT_EQ(loads, 0);

  // An Open the program made before it said to start starts the load.
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  player.Open();
  player.WaitUntilLoaded();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(calls, (Calls{"file 01.MID", "open"}));

  player.Start();  // made already
  player.WaitUntilLoaded();
  EXPECT_EQ(loads, 1);
}

// Every call returns while the loader is held, a bad file is refused at
// once, and the player is given only where the calls left off.
TEST_F(Loading, NoCallWaitsForTheLoad) {
  PlayerLoader player = Loader();
  player.Start();
  player.Start();  // one load at a time
  const std::string first = tunes.Write("01.MID", test::OneNoteTune(1));
  player.SetFileName(first);
  player.Open();
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::Open);
  player.Play();
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  player.Stop();
  EXPECT_EQ(player.Mode(), PlayerMode::Open);

  for (const test::BadTune& bad : test::BadTunes()) {
    SCOPED_TRACE(bad.name);
    player.SetFileName(first);
    player.Open();
    player.Play();
    player.SetFileName(bad.make(tunes));
    try {
      player.Open();
      ADD_FAILURE() << "opened";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.text), std::string::npos) << error.what();
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  }

  player.SetFileName(tunes.Write("02.MID", test::OneNoteTune(1)));
  player.Open();
  player.Play();
  player.Close();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  player.Open();
  player.Play();
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  EXPECT_EQ(player.FileName(), tunes.Path("02.MID"));

  gate.Open();
  player.WaitUntilLoaded();
  EXPECT_FALSE(gate.GaveUp()) << "a call waited for the loader";
  EXPECT_EQ(loads, 1);
  EXPECT_NE(loaderThread, std::this_thread::get_id());
  EXPECT_GE(loaderNice, PlayerLoader::kLoaderNice);
  EXPECT_EQ(calls, (Calls{"file 02.MID", "open", "play"}));
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);

  // From now on every call goes straight to the player.
  player.Stop();
  player.Close();
  EXPECT_EQ(calls, (Calls{"file 02.MID", "open", "play", "stop", "close"}));
}

// The loader hands the player over through the function it was given, on
// the thread that runs it, and never opens the waiting file itself.
TEST_F(Loading, HandsOverThroughTheFunctionGiven) {
  std::mutex mutex;
  std::condition_variable posted;
  std::vector<std::function<void()>> handOvers;
  {
    PlayerLoader player = Loader([&](std::function<void()> handOver) {
      {
        std::lock_guard lock(mutex);
        handOvers.push_back(std::move(handOver));
      }
      posted.notify_all();
    });
    player.Start();
    player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
    player.Open();
    player.Play();
    gate.Open();
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(
          posted.wait_for(lock, std::chrono::seconds(60), [&] { return !handOvers.empty(); }));
    }
    EXPECT_TRUE(calls.empty()) << "the waiting file was opened before the hand-over";
    handOvers.front()();
    EXPECT_EQ(calls, (Calls{"file 01.MID", "open", "play"}));
    handOvers.front()();  // once handed over, nothing more to do
    EXPECT_EQ(calls.size(), 3u);
  }
  handOvers.front()();  // the loader is gone: nothing happens
  EXPECT_EQ(calls.size(), 3u);
}

std::unique_ptr<MediaPlayer> FakeThat(Calls& calls, std::function<void()> onOpen,
                                      std::function<void()> onPlay = {}) {
  auto player = std::make_unique<FakePlayer>(calls);
  player->onOpen = std::move(onOpen);
  player->onPlay = std::move(onPlay);
  return player;
}

// A player made is kept when the waiting file fails to start; what it
// throws afterwards comes as PlatformError too.
TEST_F(Loading, AfterAFailedStartTheCallsGoToThePlayerMade) {
  int opens = 0;
  make = [&] {
    return FakeThat(calls, [&] {
      ++opens;
      if (opens == 1) throw std::runtime_error("device busy");
      if (opens == 3) throw std::bad_alloc();
    });
  };
  PlayerLoader player = Loader();
  player.Start();
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  player.Open();
  gate.Open();
  player.WaitUntilLoaded();
  EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
  EXPECT_THROW(player.Open(), PlatformError);

  calls.clear();
  player.Open();
  player.Play();
  EXPECT_EQ(calls, (Calls{"file 01.MID", "open", "play"}));
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const PlatformError& error) {
    EXPECT_STREQ(error.what(), "The music cannot play: std::bad_alloc");
  }
  EXPECT_EQ(loads, 1);
}

struct Failure {
  const char* name;
  // Makes the player, or fails to; `calls` gets a FakePlayer's calls.
  std::function<std::unique_ptr<MediaPlayer>(Calls& calls)> make;
  std::string text;  // what the next Open or Play throws
};
void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

class FailureKinds : public Loading, public ::testing::WithParamInterface<Failure> {
 protected:
  void SetUp() override {
    make = [this] { return GetParam().make(calls); };
  }
  void ExpectThrowsTheFailure(const std::function<void()>& call) {
    try {
      call();
      ADD_FAILURE() << "no failure thrown";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.what(), GetParam().text);
    }
  }
};

// Failures met while the file that waited starts: in making the player, or
// in opening or playing the file with it.
class StartFailure : public FailureKinds {};
// Failures in making the player.
class LoadFailure : public FailureKinds {};

// Whatever fails, the file that waited counts as played to its end, so that
// the music timer moves on; the next Play throws the text, once.
TEST_P(StartFailure, IsThrownByTheNextPlayAndTheWaitingFileCountsAsPlayed) {
  PlayerLoader player = Loader();
  player.Start();
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  player.Open();
  player.Play();
  gate.Open();
  player.WaitUntilLoaded();
  EXPECT_FALSE(gate.GaveUp());
  EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
  EXPECT_TRUE(player.IsOpen());
  EXPECT_NO_THROW(player.Stop());
  EXPECT_EQ(player.Mode(), PlayerMode::Stopped);

  ExpectThrowsTheFailure([&] { player.Play(); });
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  EXPECT_NO_THROW(player.Play());
}

// With no file waiting, the failure waits for the next Open; "No Music"
// (Stop, Close) neither throws it nor loses it.
TEST_P(LoadFailure, WithNoFileWaitingIsThrownByTheNextOpen) {
  PlayerLoader player = Loader();
  gate.Open();
  player.Start();
  player.WaitUntilLoaded();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  EXPECT_NO_THROW(player.Stop());
  EXPECT_NO_THROW(player.Close());
  player.Start();  // a failure waits to be reported: no new load yet
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  ExpectThrowsTheFailure([&] { player.Open(); });
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  EXPECT_EQ(loads, 1);
}

// A load that failed is tried again by the Open after the one that
// reported it.
TEST_P(LoadFailure, IsTriedAgainByTheOpenAfterTheReport) {
  PlayerLoader player = Loader();
  gate.Open();
  player.Start();
  player.WaitUntilLoaded();
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  ExpectThrowsTheFailure([&] { player.Open(); });
  make = [this] { return std::make_unique<FakePlayer>(calls); };
  player.Open();
  player.Play();
  player.WaitUntilLoaded();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(calls, (Calls{"file 01.MID", "open", "play"}));
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
}

std::vector<Failure> LoadFailures() {
  const std::error_code noThread = std::make_error_code(std::errc::resource_unavailable_try_again);
  return {
      {"PlatformError",
       [](Calls&) -> std::unique_ptr<MediaPlayer> {
         throw PlatformError("No General MIDI sound font at /x.sf2.");
       },
       "No General MIDI sound font at /x.sf2."},
      {"SystemError",
       [noThread](Calls&) -> std::unique_ptr<MediaPlayer> {
         throw std::system_error(noThread, "no thread");
       },
       "The music cannot play: no thread: " + noThread.message()},
      {"OutOfMemory", [](Calls&) -> std::unique_ptr<MediaPlayer> { throw std::bad_alloc(); },
       "The music cannot play: std::bad_alloc"},
      {"NotAnException", [](Calls&) -> std::unique_ptr<MediaPlayer> { throw 42; },
       "The music cannot play: an unknown error."},
      {"NoPlayer", [](Calls&) { return std::unique_ptr<MediaPlayer>(); },
       "The music cannot play: no player was made."},
  };
}

std::vector<Failure> StartFailures() {
  std::vector<Failure> failures = LoadFailures();
  failures.push_back({"OpenFails",
                      [](Calls& calls) {
                        return FakeThat(calls, [] { throw std::runtime_error("device busy"); });
                      },
                      "The music cannot play: device busy"});
  failures.push_back({"PlayFails",
                      [](Calls& calls) {
                        return FakeThat(calls, {}, [] { throw PlatformError("No audio output."); });
                      },
                      "No audio output."});
  return failures;
}

const auto kName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Kinds, StartFailure, ::testing::ValuesIn(StartFailures()), kName);
INSTANTIATE_TEST_SUITE_P(Kinds, LoadFailure, ::testing::ValuesIn(LoadFailures()), kName);

}  // namespace
}  // namespace durorave
