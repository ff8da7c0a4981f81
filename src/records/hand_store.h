#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "records/round_record.h"

namespace durorave {

// The hand database durorave.db beside DV.SAV in the game folder: every
// round played, by whom and when. It only adds to DV.SAV, which stays the
// ranking's only source. SQLite, in WAL mode with foreign keys on; each
// round is written in one transaction.

inline constexpr const char* kHandStoreFileName = "durorave.db";

// A registration: DV.SAV knows a player only by name, and a name may be
// registered again by someone else, so each registration is a player of its
// own here, and a name's rounds belong to the registration played under.
using PlayerId = int64_t;
// A table visit: from the table's opening to its closing.
using VisitId = int64_t;

struct StoredPlayer {
  PlayerId Id = 0;
  std::string Name;  // UTF-8
  // When registered, seconds since the epoch; 0 for a name first met at the
  // table (registered before the database kept it).
  int64_t Registered = 0;
  friend bool operator==(const StoredPlayer&, const StoredPlayer&) = default;
};

struct StoredVisit {
  VisitId Id = 0;
  PlayerId Player = 0;
  int64_t Started = 0;  // seconds since the epoch
  friend bool operator==(const StoredVisit&, const StoredVisit&) = default;
};

struct StoredRound {
  PlayerId Player = 0;
  std::string PlayerName;  // filled in when read
  VisitId Visit = 0;
  int64_t Time = 0;  // when it ended, seconds since the epoch
  HistoryRound Round;
  friend bool operator==(const StoredRound&, const StoredRound&) = default;
};

// Which rounds to read; every round without either. Oldest first.
struct RoundFilter {
  std::optional<PlayerId> Player;
  std::optional<VisitId> Visit;
};

// The database cannot be opened, read or written. Its text names the path
// and why.
class HandStoreError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// The file is not a database, or a damaged one (SQLite's own verdict).
class DamagedHandStoreError : public HandStoreError {
 public:
  using HandStoreError::HandStoreError;
};

// One connection to the database. Synchronous: the game writes through a
// RoundKeeper beside the window's thread; a reader opens one of its own
// (WAL lets it read while the keeper writes).
class HandStore {
 public:
  // Opens the database at path, making it when missing and bringing an
  // older schema up to date. Throws DamagedHandStoreError for a file that is
  // no database or is damaged, HandStoreError for anything else (a schema
  // newer than this program's among them).
  explicit HandStore(const std::string& path);
  ~HandStore();
  HandStore(const HandStore&) = delete;
  HandStore& operator=(const HandStore&) = delete;

  const std::string& Path() const;

  // Writing. Each throws HandStoreError (or DamagedHandStoreError) and
  // leaves the database as it was.

  // A new registration of name.
  PlayerId RegisterPlayer(const std::string& name, int64_t time);
  // The newest registration of name; one is made (Registered 0) when the
  // name has none.
  PlayerId CurrentPlayer(const std::string& name);
  VisitId BeginVisit(PlayerId player, int64_t time);
  // Stores the round in one transaction; a round stored before under the
  // same visit, match and number is replaced (its hole card seen later).
  void StoreRound(VisitId visit, int64_t time, const HistoryRound& round);

  // Reading.

  std::vector<StoredRound> ReadRounds(const RoundFilter& filter = {}) const;
  std::vector<StoredPlayer> Players() const;
  // The newest registration of name, if any.
  std::optional<StoredPlayer> FindCurrentPlayer(const std::string& name) const;
  // A player's visits, oldest first.
  std::vector<StoredVisit> Visits(PlayerId player) const;

 private:
  struct Connection;
  std::unique_ptr<Connection> db_;
};

// The schema this program writes (PRAGMA user_version).
inline constexpr int kHandStoreSchemaVersion = 1;

}  // namespace durorave
