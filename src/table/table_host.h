#pragma once

#include <string>

#include "records/ranking.h"

namespace durorave {

// What the table needs of the screen that opened it.
class TableHost {
 public:
  virtual ~TableHost() = default;
  // The chosen player's name as the host shows it.
  virtual std::string PlayerDisplayName() const = 0;
  // The table has closed with the records ranked like this: show them and
  // come back.
  virtual void TableClosed(const Ranking& ranking) = 0;
};

}  // namespace durorave
