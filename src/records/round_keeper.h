#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "platform/background_job.h"
#include "records/hand_store.h"
#include "records/round_record.h"

namespace durorave {

// What the player is told about the keeping of rounds.
struct KeeperNotice {
  enum class Kind {
    NotKept,  // Detail: why, with the database's path
    PutAside  // Detail: where the damaged database now is
  };
  Kind What = Kind::NotKept;
  std::string Detail;
  friend bool operator==(const KeeperNotice&, const KeeperNotice&) = default;
};

// Keeps the rounds played in the hand database beside the window's thread:
// the window's thread only hands them over, a background job writes them in
// order, each in its own transaction, so a crash loses at most the round
// being written. A database that cannot be used never stops play: the first
// failure ends the keeping for the run and is told once (Notice); a damaged
// database is renamed aside, never deleted, and a new one started.
class RoundKeeper {
 public:
  // path: the database, named in every notice (a relative one is taken
  // from the working directory at the first hand-over, when the job starts:
  // nothing is opened before a table visit begins).
  explicit RoundKeeper(std::string path);
  // Writes what was handed over, then ends.
  ~RoundKeeper();
  RoundKeeper(const RoundKeeper&) = delete;
  RoundKeeper& operator=(const RoundKeeper&) = delete;

  // A table visit begins for the player named (UTF-8): a new registration,
  // or the name's current one.
  void BeginVisit(const std::string& name, bool newRegistration);
  // A round of the visit has ended, or changed after its end (its hole card
  // seen): stored, or stored again in place of the first.
  void Keep(const HistoryRound& round);

  // What the player is to be told, once each: that rounds are not being
  // kept and why, or where a damaged database was put aside.
  std::optional<KeeperNotice> TakeNotice();

  // The visit being written and its player, once the job has written it.
  std::optional<StoredVisit> CurrentVisit() const;

  // Waits until everything handed over is written or the keeping has
  // failed; for tests and tools, never the window's thread in play.
  void WaitUntilWritten();

  // The name a damaged database at path is put aside as, at time (seconds
  // since the epoch): beside it, never over another file.
  static std::string AsideName(const std::string& path, int64_t time);

 private:
  struct VisitStart {
    std::string name;
    bool newRegistration = false;
    int64_t time = 0;
  };
  struct RoundEnd {
    HistoryRound round;
    int64_t time = 0;
  };
  using Command = std::variant<VisitStart, RoundEnd>;

  void Work();
  void Apply(HandStore& store, const Command& command);
  void PutAside(std::optional<HandStore>& store);
  void Tell(KeeperNotice notice);
  // Hands a command over, the job started with the first.
  void HandOver(Command command);

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable handed_;
  std::condition_variable written_;
  std::deque<Command> queue_;
  bool busy_ = true;  // the job is opening the database or writing a command
  bool failed_ = false;
  bool stopping_ = false;
  bool started_ = false;  // on the owner's thread
  std::deque<KeeperNotice> notices_;
  std::optional<VisitStart> visit_;  // the visit's start, to begin it again in a new database
  std::optional<StoredVisit> writtenVisit_;
  BackgroundJob<void> job_;
};

}  // namespace durorave
