#include "records/hand_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "rules/hand_description.h"

namespace durorave {

namespace {

// Each step brings the schema from its index to the next version; the first
// makes the tables. A step once released is never changed.
constexpr std::array<const char*, kHandStoreSchemaVersion> kMigrations = {
    R"(CREATE TABLE players(
         id INTEGER PRIMARY KEY,
         name TEXT NOT NULL,
         registered INTEGER NOT NULL);
       CREATE INDEX players_by_name ON players(name, id);
       CREATE TABLE visits(
         id INTEGER PRIMARY KEY,
         player INTEGER NOT NULL REFERENCES players(id),
         started INTEGER NOT NULL);
       CREATE INDEX visits_by_player ON visits(player, id);
       CREATE TABLE rounds(
         id INTEGER PRIMARY KEY,
         visit INTEGER NOT NULL REFERENCES visits(id),
         match INTEGER NOT NULL,
         number INTEGER NOT NULL,
         time INTEGER NOT NULL,
         seed INTEGER NOT NULL,
         ante INTEGER NOT NULL,
         player_hole TEXT NOT NULL,
         computer_hole TEXT NOT NULL,
         computer_hole_seen INTEGER NOT NULL,
         result TEXT NOT NULL,
         said TEXT NOT NULL,
         said_form TEXT NOT NULL,
         said_values TEXT NOT NULL,
         computer_hand TEXT,
         computer_category INTEGER,
         computer_ranks TEXT,
         player_hand TEXT,
         player_category INTEGER,
         player_ranks TEXT,
         pot INTEGER NOT NULL,
         computer_money INTEGER NOT NULL,
         player_money INTEGER NOT NULL,
         UNIQUE(visit, match, number));
       CREATE TABLE streets(
         round INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         computer_up TEXT NOT NULL,
         player_up TEXT NOT NULL,
         PRIMARY KEY(round, number)) WITHOUT ROWID;
       CREATE TABLE actions(
         round INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,
         seq INTEGER NOT NULL,
         street INTEGER NOT NULL,
         side TEXT NOT NULL,
         kind TEXT NOT NULL,
         amount INTEGER NOT NULL,
         said TEXT NOT NULL,
         said_form TEXT NOT NULL,
         said_values TEXT NOT NULL,
         pot INTEGER NOT NULL,
         computer_money INTEGER NOT NULL,
         player_money INTEGER NOT NULL,
         PRIMARY KEY(round, seq)) WITHOUT ROWID;)",
};

// Indexed by the card's value: rank 2 is '2', 10 is 'T' and 14 is 'A'; suit 1 is 'd' and 4 is 's'.
// The '?' entries only fill the indexes no valid card uses.
constexpr std::string_view kRanks = "??23456789TJQKA";
constexpr std::string_view kSuits = "?dchs";

// Two characters, rank then suit; a card outside ranks 2–14 or suits 1–4 (a default Card among
// them) is stored as the empty string.
std::string CardText(const Card& card) {
  if (card.Rank < 2 || card.Rank > 14 || card.Suit < 1 || card.Suit > 4) return "";
  return {kRanks[static_cast<size_t>(card.Rank)], kSuits[static_cast<size_t>(card.Suit)]};
}

// Reverses CardText. Anything that is not two known characters, the empty string included, gives a
// default Card. rfind puts a rank '?' at index 1 and a suit '?' at index 0, so the bounds checks
// reject both.
Card ReadCard(const std::string& text) {
  if (text.size() != 2) return {};
  const size_t rank = kRanks.rfind(text[0]);
  const size_t suit = kSuits.rfind(text[1]);
  if (rank == std::string_view::npos || rank < 2 || suit == std::string_view::npos || suit < 1)
    return {};
  return {.Rank = static_cast<int32_t>(rank), .Suit = static_cast<int32_t>(suit)};
}

// Each value ends with the unit separator, so that no values and one empty
// value differ.
std::string ValuesText(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += value + '\x1f';
  return text;
}

// Each separator closes one value, and text after the last separator is dropped. For example
// "a\x1f\x1f" gives {"a", ""}, while "" gives no values.
std::vector<std::string> ReadValues(const std::string& text) {
  std::vector<std::string> values;
  size_t start = 0;
  for (size_t end = text.find('\x1f'); end != std::string::npos; end = text.find('\x1f', start)) {
    values.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return values;
}

// Space-separated decimal ranks, for example "14 13 9 5 2"; ReadRanks reads them back.
std::string RanksText(const RankList& ranks) {
  std::string text;
  for (int32_t rank : ranks) text += (text.empty() ? "" : " ") + std::to_string(rank);
  return text;
}

// Fills the fixed-size list in order. Once the text runs out, the remaining entries are 0, because
// the list starts zeroed and a failed extraction stores 0.
RankList ReadRanks(const std::string& text) {
  RankList ranks{};
  std::istringstream in(text);
  for (int32_t& rank : ranks) in >> rank;
  return ranks;
}

// A value is stored as the word at its enum index, so the order of each array must match its
// enum's order.
constexpr std::array<std::string_view, 2> kSides = {"computer", "player"};
constexpr std::array<std::string_view, 5> kKinds = {"bet", "raise", "follow", "all-in", "fold"};
constexpr std::array<std::string_view, 6> kResults = {
    "in play", "computer wins", "player wins", "tie", "player folded", "computer folded"};

// An index past the end is written as "?", which ReadWord does not match.
template <typename Enum, size_t N>
std::string Word(const std::array<std::string_view, N>& words, Enum value) {
  const auto index = static_cast<size_t>(value);
  return std::string(index < N ? words[index] : "?");
}

// A word not in the list reads as Enum{}, the value 0: "computer", "bet" or "in play".
template <typename Enum, size_t N>
Enum ReadWord(const std::array<std::string_view, N>& words, const std::string& word) {
  for (size_t i = 0; i < N; ++i)
    if (words[i] == word) return static_cast<Enum>(i);
  return Enum{};
}

std::string HandText(const ShownHand& hand) {
  return CategoryName(hand.Category) + " " + RankText(hand.Ranks, 5);
}

// SQLite's verdict that the file is no database or is damaged; every other error code becomes a
// plain HandStoreError.
bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

}  // namespace

// The SQLite connection and the path it was opened with; the path is kept only for error texts.
struct HandStore::Connection {
  std::string path;
  SQLite::Database db;

  explicit Connection(const std::string& file)
      : path(file), db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  // Throws the store's own error for what SQLite threw.
  [[noreturn]] void Fail(const std::string& what, const SQLite::Exception& error) const {
    // The same text form as FailOn in the game-file code: "Cannot <what> <path>: <SQLite's
    // message>".
    const std::string text = "Cannot " + what + " " + path + ": " + error.what();
    if (IsDamage(error.getErrorCode())) throw DamagedHandStoreError(text);
    throw HandStoreError(text);
  }

  // A row of two values; its id.
  template <typename First>
  int64_t Insert(const char* sql, const First& first, int64_t second) {
    // Used for the two-column players and visits inserts; Fail never returns, so the catch needs
    // no return value.
    try {
      SQLite::Statement insert(db, sql);
      insert.bind(1, first);
      insert.bind(2, second);
      insert.exec();
      return db.getLastInsertRowid();
    } catch (const SQLite::Exception& error) {
      Fail("write to", error);
    }
  }

  // Refuses a database from a newer schema before changing anything. Then, for example, version 0
  // with kHandStoreSchemaVersion 1 runs kMigrations[0] and sets user_version to 1.
  void Migrate() {
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version > kHandStoreSchemaVersion)
      throw HandStoreError("Cannot use " + path + ": it was made by a newer Durorave (schema " +
                           std::to_string(version) + ")");
    for (int step = version; step < kHandStoreSchemaVersion; ++step) {
      // IMMEDIATE takes the write lock at BEGIN, so two connections migrating at once run one
      // after the other. The second then sees the new version, and its `continue` ends the
      // transaction without a commit, which rolls back nothing.
      SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
      // Another connection may have brought it up to date meanwhile.
      if (db.execAndGet("PRAGMA user_version").getInt() != step) continue;
      db.exec(kMigrations[static_cast<size_t>(step)]);
      // The version is raised inside the same transaction as its step, so a failed step leaves
      // both the tables and the version as they were.
      db.exec("PRAGMA user_version = " + std::to_string(step + 1));
      transaction.commit();
    }
  }
};

namespace {

HistoryRound ReadRoundColumns(SQLite::Statement& q) {
  HistoryRound round;
  round.Match = q.getColumn("match").getInt();
  round.Number = q.getColumn("number").getInt();
  round.Ante = q.getColumn("ante").getInt();
  // The seed was stored as a 64-bit copy of an unsigned 32-bit value, so a seed such as 4000000000
  // reads back whole instead of as a negative int.
  round.DealSeed = static_cast<uint32_t>(q.getColumn("seed").getInt64());
  round.PlayerHole = ReadCard(q.getColumn("player_hole").getString());
  round.ComputerHoleDealt = ReadCard(q.getColumn("computer_hole").getString());
  // The dealt card is always stored, but ComputerHole is filled only when the round recorded it as
  // seen; otherwise it stays empty.
  if (q.getColumn("computer_hole_seen").getInt() != 0) round.ComputerHole = round.ComputerHoleDealt;
  round.Result = ReadWord<RoundResult>(kResults, q.getColumn("result").getString());
  round.Said = {q.getColumn("said_form").getString(),
                ReadValues(q.getColumn("said_values").getString())};
  // A NULL category means StoreRound had no hand for that side, so the optional stays empty.
  if (!q.isColumnNull("computer_category"))
    round.ComputerHand =
        ShownHand{static_cast<HandCategory>(q.getColumn("computer_category").getInt()),
                  ReadRanks(q.getColumn("computer_ranks").getString())};
  if (!q.isColumnNull("player_category"))
    round.PlayerHand = ShownHand{static_cast<HandCategory>(q.getColumn("player_category").getInt()),
                                 ReadRanks(q.getColumn("player_ranks").getString())};
  round.Pot = q.getColumn("pot").getInt();
  round.ComputerMoney = q.getColumn("computer_money").getInt();
  round.PlayerMoney = q.getColumn("player_money").getInt();
  return round;
}

}  // namespace

// Two try blocks: if the Connection constructor throws, db_ is still null, so this first failure
// cannot go through db_->Fail and builds the same errors here.
HandStore::HandStore(const std::string& path) {
  try {
    db_ = std::make_unique<Connection>(path);
  } catch (const SQLite::Exception& error) {
    const std::string text = "Cannot open " + path + ": " + error.what();
    if (IsDamage(error.getErrorCode())) throw DamagedHandStoreError(text);
    throw HandStoreError(text);
  }
  try {
    // Waits up to 2000 ms on a lock held by another connection, such as a reader or a migrating
    // game, before SQLite reports it as busy.
    db_->db.setBusyTimeout(2000);
    // Foreign keys are a per-connection setting; StoreRound's delete relies on them to cascade to
    // the streets and actions.
    db_->db.exec("PRAGMA foreign_keys = ON");
    db_->db.exec("PRAGMA journal_mode = WAL");
    // A round committed survives a crash of the system too, not only of the game.
    db_->db.exec("PRAGMA synchronous = FULL");
    db_->Migrate();
  } catch (const SQLite::Exception& error) {
    db_->Fail("open", error);
  }
}

HandStore::~HandStore() = default;

const std::string& HandStore::Path() const { return db_->path; }

PlayerId HandStore::RegisterPlayer(const std::string& name, int64_t time) {
  return db_->Insert("INSERT INTO players(name, registered) VALUES(?, ?)", name, time);
}

// A name never registered gets a registration with time 0, the value StoredPlayer uses for a name
// first met at the table.
PlayerId HandStore::CurrentPlayer(const std::string& name) {
  if (std::optional<StoredPlayer> player = FindCurrentPlayer(name)) return player->Id;
  return RegisterPlayer(name, 0);
}

VisitId HandStore::BeginVisit(PlayerId player, int64_t time) {
  return db_->Insert("INSERT INTO visits(player, started) VALUES(?, ?)", player, time);
}

// The transaction object rolls back if an exception leaves before commit, so a failed store leaves
// no partial round.
void HandStore::StoreRound(VisitId visit, int64_t time, const HistoryRound& round) {
  try {
    SQLite::Transaction transaction(db_->db, SQLite::TransactionBehavior::IMMEDIATE);
    // Removes any earlier copy of the same visit, match and number. ON DELETE CASCADE also removes
    // its streets and actions, so the insert below cannot clash with UNIQUE(visit, match, number).
    SQLite::Statement remove(db_->db,
                             "DELETE FROM rounds WHERE visit = ? AND match = ? AND number = ?");
    remove.bind(1, visit);
    remove.bind(2, round.Match);
    remove.bind(3, round.Number);
    remove.exec();

    SQLite::Statement insert(
        db_->db,
        "INSERT INTO rounds(visit, match, number, time, seed, ante, player_hole, computer_hole,"
        " computer_hole_seen, result, said, said_form, said_values, computer_hand,"
        " computer_category, computer_ranks, player_hand, player_category, player_ranks, pot,"
        " computer_money, player_money)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The counter must follow the column list above: 22 placeholders bound in that order.
    int column = 0;
    insert.bind(++column, visit);
    insert.bind(++column, round.Match);
    insert.bind(++column, round.Number);
    insert.bind(++column, time);
    insert.bind(++column, static_cast<int64_t>(round.DealSeed));
    insert.bind(++column, round.Ante);
    insert.bind(++column, CardText(round.PlayerHole));
    insert.bind(++column, CardText(round.ComputerHoleDealt));
    insert.bind(++column, round.ComputerHole ? 1 : 0);
    insert.bind(++column, Word(kResults, round.Result));
    insert.bind(++column, round.Said.Chinese());
    insert.bind(++column, round.Said.Form);
    insert.bind(++column, ValuesText(round.Said.Values));
    // Each side fills three columns: the hand as text, its category and its ranks. A missing hand
    // binds three NULLs, which ReadRoundColumns reads as no hand.
    for (const std::optional<ShownHand>& hand : {round.ComputerHand, round.PlayerHand}) {
      if (hand) {
        insert.bind(++column, HandText(*hand));
        insert.bind(++column, static_cast<int32_t>(hand->Category));
        insert.bind(++column, RanksText(hand->Ranks));
      } else {
        for (int i = 0; i < 3; ++i) insert.bind(++column);
      }
    }
    insert.bind(++column, round.Pot);
    insert.bind(++column, round.ComputerMoney);
    insert.bind(++column, round.PlayerMoney);
    insert.exec();
    // The new round's id links the streets and actions inserted below.
    const int64_t id = db_->db.getLastInsertRowid();

    SQLite::Statement street(
        db_->db, "INSERT INTO streets(round, number, computer_up, player_up) VALUES(?, ?, ?, ?)");
    SQLite::Statement action(
        db_->db,
        "INSERT INTO actions(round, seq, street, side, kind, amount, said, said_form,"
        " said_values, pot, computer_money, player_money)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Runs across all streets of the round from 1, so (round, seq) stays unique and ReadRounds can
    // restore the moves in play order.
    int32_t seq = 0;
    for (const HistoryStreet& s : round.Streets) {
      street.bind(1, id);
      street.bind(2, s.Number);
      street.bind(3, CardText(s.ComputerUp));
      street.bind(4, CardText(s.PlayerUp));
      street.exec();
      // Reset lets the prepared statement run again with the next street's values; every parameter
      // is bound anew each time.
      street.reset();
      for (const HistoryMove& move : s.Moves) {
        int c = 0;
        action.bind(++c, id);
        action.bind(++c, ++seq);
        action.bind(++c, s.Number);
        action.bind(++c, Word(kSides, move.Side));
        action.bind(++c, Word(kKinds, move.Kind));
        action.bind(++c, move.Amount);
        action.bind(++c, move.Said.Chinese());
        action.bind(++c, move.Said.Form);
        action.bind(++c, ValuesText(move.Said.Values));
        action.bind(++c, move.Pot);
        action.bind(++c, move.ComputerMoney);
        action.bind(++c, move.PlayerMoney);
        action.exec();
        action.reset();
      }
    }
    transaction.commit();
  } catch (const SQLite::Exception& error) {
    db_->Fail("write to", error);
  }
}

std::vector<StoredRound> HandStore::ReadRounds(const RoundFilter& filter) const {
  // The filter as a condition the indexes answer, the same for the rounds,
  // their streets and their moves, each read in one pass.
  std::string where = " WHERE 1";
  // Only fixed text is added to the SQL; the filter's values are bound by name. The base " WHERE
  // 1" lets each condition start with AND.
  if (filter.Player) where += " AND visits.player = :player";
  if (filter.Visit) where += " AND rounds.visit = :visit";
  auto bindFilter = [&filter](SQLite::Statement& q) {
    if (filter.Player) q.bind(":player", *filter.Player);
    if (filter.Visit) q.bind(":visit", *filter.Visit);
  };
  try {
    // Oldest first, ordered by visit, then match, then number. byId records each round's index so
    // the streets and moves below can be attached.
    SQLite::Statement q(db_->db,
                        "SELECT rounds.*, visits.player AS player_id, players.name AS player_name"
                        " FROM rounds JOIN visits ON visits.id = rounds.visit"
                        " JOIN players ON players.id = visits.player" +
                            where + " ORDER BY rounds.visit, rounds.match, rounds.number");
    bindFilter(q);
    std::vector<StoredRound> rounds;
    std::unordered_map<int64_t, size_t> byId;
    while (q.executeStep()) {
      byId.emplace(q.getColumn("id").getInt64(), rounds.size());
      rounds.push_back({.Player = q.getColumn("player_id").getInt64(),
                        .PlayerName = q.getColumn("player_name").getString(),
                        .Visit = q.getColumn("visit").getInt64(),
                        .Time = q.getColumn("time").getInt64(),
                        .Round = ReadRoundColumns(q)});
    }

    // The same joins and condition as the round query, so only streets of rounds already read come
    // back; their order keeps street numbers ascending within each round.
    SQLite::Statement streets(db_->db,
                              "SELECT streets.round, streets.number, streets.computer_up,"
                              " streets.player_up FROM streets JOIN rounds ON rounds.id ="
                              " streets.round JOIN visits ON visits.id = rounds.visit" +
                                  where + " ORDER BY streets.round, streets.number");
    bindFilter(streets);
    while (streets.executeStep()) {
      const auto found = byId.find(streets.getColumn(0).getInt64());
      // A row whose round is not in the result is skipped instead of being attached.
      if (found == byId.end()) continue;
      rounds[found->second].Round.Streets.push_back(
          {.Number = streets.getColumn(1).getInt(),
           .ComputerUp = ReadCard(streets.getColumn(2).getString()),
           .PlayerUp = ReadCard(streets.getColumn(3).getString()),
           .Moves = {}});
    }
    SQLite::Statement actions(
        db_->db,
        "SELECT actions.round, actions.street, actions.side, actions.kind, actions.amount,"
        " actions.said_form, actions.said_values, actions.pot, actions.computer_money,"
        " actions.player_money FROM actions JOIN rounds ON rounds.id = actions.round"
        " JOIN visits ON visits.id = rounds.visit" +
            where + " ORDER BY actions.round, actions.seq");
    bindFilter(actions);
    while (actions.executeStep()) {
      const auto found = byId.find(actions.getColumn(0).getInt64());
      if (found == byId.end()) continue;
      const int32_t number = actions.getColumn(1).getInt();
      // A move is attached to the street with its own number; a move whose street is missing is
      // dropped.
      for (HistoryStreet& street : rounds[found->second].Round.Streets) {
        if (street.Number != number) continue;
        street.Moves.push_back({
            .Side = ReadWord<HandSide>(kSides, actions.getColumn(2).getString()),
            .Kind = ReadWord<MoveKind>(kKinds, actions.getColumn(3).getString()),
            .Amount = actions.getColumn(4).getInt(),
            .Said = {actions.getColumn(5).getString(),
                     ReadValues(actions.getColumn(6).getString())},
            .Pot = actions.getColumn(7).getInt(),
            .ComputerMoney = actions.getColumn(8).getInt(),
            .PlayerMoney = actions.getColumn(9).getInt(),
        });
        break;
      }
    }
    return rounds;
  } catch (const SQLite::Exception& error) {
    // Fail throws, so no return is needed after it.
    db_->Fail("read", error);
  }
}

std::vector<StoredPlayer> HandStore::Players() const {
  try {
    SQLite::Statement q(db_->db, "SELECT id, name, registered FROM players ORDER BY id");
    std::vector<StoredPlayer> players;
    while (q.executeStep())
      players.push_back(
          {q.getColumn(0).getInt64(), q.getColumn(1).getString(), q.getColumn(2).getInt64()});
    return players;
  } catch (const SQLite::Exception& error) {
    db_->Fail("read", error);
  }
}

// The newest registration is the one with the highest id, since ids grow with each insert.
std::optional<StoredPlayer> HandStore::FindCurrentPlayer(const std::string& name) const {
  try {
    SQLite::Statement q(db_->db,
                        "SELECT id, name, registered FROM players WHERE name = ?"
                        " ORDER BY id DESC LIMIT 1");
    q.bind(1, name);
    if (!q.executeStep()) return std::nullopt;
    return StoredPlayer{q.getColumn(0).getInt64(), q.getColumn(1).getString(),
                        q.getColumn(2).getInt64()};
  } catch (const SQLite::Exception& error) {
    db_->Fail("read", error);
  }
}

// Ordered by id, which is the order in which BeginVisit made the visits.
std::vector<StoredVisit> HandStore::Visits(PlayerId player) const {
  try {
    SQLite::Statement q(db_->db,
                        "SELECT id, player, started FROM visits WHERE player = ? ORDER BY id");
    q.bind(1, player);
    std::vector<StoredVisit> visits;
    while (q.executeStep())
      visits.push_back(
          {q.getColumn(0).getInt64(), q.getColumn(1).getInt64(), q.getColumn(2).getInt64()});
    return visits;
  } catch (const SQLite::Exception& error) {
    db_->Fail("read", error);
  }
}

}  // namespace durorave
