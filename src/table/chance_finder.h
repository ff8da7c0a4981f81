#pragma once

#include <functional>
#include <optional>

#include "platform/background_job.h"
#include "rules/win_chance.h"

namespace durorave {

// Finds the player's chance as a background job, so that the table never
// waits for it: `ended` runs on the owner's thread (through `post`) once a
// figure is found. A newer view stops the older work.
class ChanceFinder {
 public:
  ChanceFinder(PostToOwner post, std::function<void()> ended, ChanceBudget budget = {});

  // The figure of this view if found; else starts finding it, unless that
  // is under way. Never waits; throws what the work threw.
  std::optional<WinChance> Figure(const SeenCards& seen);
  // No figure is wanted: the work under way stops.
  void Stop();

 private:
  PostToOwner post_;
  std::function<void()> ended_;
  ChanceBudget budget_;
  BackgroundJob<WinChance> job_;
  SeenCards working_;  // the view the job is about
  std::optional<SeenCards> found_;
  WinChance figure_;
};

}  // namespace durorave
