#pragma once

#include "records/player_record.h"

namespace durorave {

// The record file DV.SAV in the current working directory: the ten slots,
// 52 bytes each, nothing else. Failures throw PlatformError.
void ReadRecordFile(PlayerRegistry& registry);
void WriteRec(const PlayerRegistry& registry);

}  // namespace durorave
