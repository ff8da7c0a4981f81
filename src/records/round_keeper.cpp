#include "records/round_keeper.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

namespace durorave {

namespace {

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// SQLite's files beside a database.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

RoundKeeper::RoundKeeper(std::string path) : path_(std::move(path)) {}

RoundKeeper::~RoundKeeper() {
  {
    std::lock_guard lock(mutex_);
    // What is handed over is written before the job ends.
    stopping_ = true;
  }
  handed_.notify_all();
  job_.Stop();
}

void RoundKeeper::HandOver(Command command) {
  {
    std::lock_guard lock(mutex_);
    if (failed_) return;
    queue_.push_back(std::move(command));
  }
  handed_.notify_all();
  if (started_) return;
  started_ = true;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path_, error);
  if (!error) path_ = absolute.string();
  job_.Start([this](std::stop_token) { Work(); });
}

void RoundKeeper::BeginVisit(const std::string& name, bool newRegistration) {
  HandOver(VisitStart{name, newRegistration, Now()});
}

void RoundKeeper::Keep(const HistoryRound& round) { HandOver(RoundEnd{round, Now()}); }

std::optional<KeeperNotice> RoundKeeper::TakeNotice() {
  std::lock_guard lock(mutex_);
  if (notices_.empty()) return std::nullopt;
  KeeperNotice notice = std::move(notices_.front());
  notices_.pop_front();
  return notice;
}

std::optional<StoredVisit> RoundKeeper::CurrentVisit() const {
  std::lock_guard lock(mutex_);
  return writtenVisit_;
}

void RoundKeeper::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  if (!started_) return;
  written_.wait(lock, [this] { return failed_ || (queue_.empty() && !busy_); });
}

std::string RoundKeeper::AsideName(const std::string& path, int64_t time) {
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

void RoundKeeper::Tell(KeeperNotice notice) {
  std::lock_guard lock(mutex_);
  notices_.push_back(std::move(notice));
}

void RoundKeeper::PutAside(std::optional<HandStore>& store) {
  store.reset();
  const std::string aside = AsideName(path_, Now());
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  if (error)
    throw HandStoreError("Cannot put the damaged " + path_ + " aside as " + aside + ": " +
                         error.message());
  // Its journal goes with it, so that the new database does not take it.
  for (const char* companion : kCompanions)
    if (std::filesystem::exists(path_ + companion))
      std::filesystem::rename(path_ + companion, aside + companion, error);
  Tell({KeeperNotice::Kind::PutAside, aside});
}

void RoundKeeper::Apply(HandStore& store, const Command& command) {
  if (const auto* start = std::get_if<VisitStart>(&command)) {
    const PlayerId player = start->newRegistration ? store.RegisterPlayer(start->name, start->time)
                                                   : store.CurrentPlayer(start->name);
    const VisitId visit = store.BeginVisit(player, start->time);
    std::lock_guard lock(mutex_);
    visit_ = *start;
    writtenVisit_ = StoredVisit{visit, player, start->time};
    return;
  }
  const std::optional<StoredVisit> visit = CurrentVisit();
  // A table opened without a visit (no lobby) keeps nothing.
  if (!visit) return;
  const auto& end = std::get<RoundEnd>(command);
  store.StoreRound(visit->Id, end.time, end.round);
}

void RoundKeeper::Work() {
  std::optional<HandStore> store;
  bool putAside = false;
  // Runs step; a damaged database is put aside and a new one started, where
  // the visit begins again before the step runs once more. Once a run: a
  // database damaged again is a failure.
  auto despiteDamage = [&](const std::function<void()>& step, bool beginsVisit) {
    try {
      step();
    } catch (const DamagedHandStoreError&) {
      if (putAside) throw;
      putAside = true;
      PutAside(store);
      store.emplace(path_);
      std::optional<VisitStart> visit;
      {
        std::lock_guard lock(mutex_);
        visit = visit_;
        writtenVisit_.reset();
      }
      if (visit && !beginsVisit) Apply(*store, *visit);
      step();
    }
  };
  std::error_code error;
  const bool existed = std::filesystem::exists(path_, error);
  try {
    despiteDamage([&] { store.emplace(path_); }, false);
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        busy_ = false;
      }
      written_.notify_all();
      std::optional<Command> command;
      {
        std::unique_lock lock(mutex_);
        handed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        command.emplace(std::move(queue_.front()));
        queue_.pop_front();
        busy_ = true;
      }
      despiteDamage([&] { Apply(*store, *command); }, std::holds_alternative<VisitStart>(*command));
    }
  } catch (const std::exception& failure) {
    store.reset();
    // A database made here that never held a page is no one's data: the
    // folder is left as it was.
    if (!existed && std::filesystem::file_size(path_, error) == 0 && !error) {
      std::filesystem::remove(path_, error);
      for (const char* companion : kCompanions) std::filesystem::remove(path_ + companion, error);
    }
    {
      std::lock_guard lock(mutex_);
      failed_ = true;
      queue_.clear();
      busy_ = false;
      notices_.push_back({KeeperNotice::Kind::NotKept, failure.what()});
    }
    written_.notify_all();
  }
}

}  // namespace durorave
