#include "sim/event.h"

namespace durorave {

std::string MessageKindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return "information";
    case MessageKind::Warning:
      return "warning";
    case MessageKind::Error:
      return "error";
    case MessageKind::Confirmation:
      return "confirmation";
  }
  return "";
}

Event BoxEvent(MessageKind kind, const std::string& text) {
  return {{"box", MessageKindName(kind)}, {"text", text}};
}

Event StatisticsEvent(const StatisticsRequest& request) {
  return {{"show", "Statistics"},
          {"player", request.PlayerName},
          {"atTable", request.AtTable},
          {"unplayed", request.Unplayed}};
}

}  // namespace durorave
