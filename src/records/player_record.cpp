#include "records/player_record.h"

#include <algorithm>

namespace durorave {

void ShortString15::Assign(const std::string& bytes) {
  const size_t n = std::min<size_t>(bytes.size(), Chars.size());
  std::copy_n(bytes.begin(), n, Chars.begin());
  Length = static_cast<uint8_t>(n);
}

}  // namespace durorave
