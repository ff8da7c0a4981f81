#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_kind.h"
#include "records/player_statistics.h"

namespace durorave {

// One thing a player would have noticed, in the headless driver's format;
// keys keep the order they were written in.
using Event = nlohmann::ordered_json;

// "confirmation", "warning", ... as the driver reports a box's kind.
std::string MessageKindName(MessageKind kind);
// A message box with only OK, shown and dismissed.
Event BoxEvent(MessageKind kind, const std::string& text);
// The statistics window opened for a player, at the table or from the lobby.
Event StatisticsEvent(const StatisticsRequest& request);

// What a recording stand-in noticed: kept in events, or handed to onEvent
// when set, so that several stand-ins can share one log in order.
class EventRecorder {
 public:
  std::vector<Event> events;
  std::function<void(Event)> onEvent;

 protected:
  void Record(Event event) {
    if (onEvent)
      onEvent(std::move(event));
    else
      events.push_back(std::move(event));
  }
};

}  // namespace durorave
