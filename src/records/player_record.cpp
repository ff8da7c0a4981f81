#include "records/player_record.h"

#include <algorithm>

#include "records/big5_text.h"

namespace durorave {

void ShortString15::Assign(const std::string& bytes) {
  const std::string kept = CutBig5(bytes, Chars.size());
  std::copy(kept.begin(), kept.end(), Chars.begin());
  Length = static_cast<uint8_t>(kept.size());
}

}  // namespace durorave
