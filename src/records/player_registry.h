#pragma once

#include <cstdint>
#include <string>

#include "records/player_record.h"
#include "records/ranking.h"

namespace durorave {

// The nine gambler's titles of the ranking rows, "賭神" .. "賭屎".
const std::string& RankTitle(int row);
// The grid headers "級別", "名字", "勝:負".
const std::string& RankingHeader(int column);

// Recomputes WinRate of slot 10 only: Win / max(Loss, 1) + (Win + Loss) x 0.001.
void CalWinRate(PlayerRegistry& registry);
// Bubble sort of all ten slots by WinRate, highest first; equal rates keep their order.
void SortRec(PlayerRegistry& registry);
// A count of matches plus one; a corrupt count at the limit stays there.
int32_t OneMore(int32_t count);
void PlayerLoss(PlayerRegistry& registry, int slot);
// The last slot 1..9 whose name equals name (Big5 bytes), or 10; an empty
// name is never found.
int FindPlayerRank(const PlayerRegistry& registry, const std::string& name);
void ClearRec(PlayerRegistry& registry, int slot);
void InitRecs(PlayerRegistry& registry);
// Rows 1..9 as the lobby shows them: title, name as UTF-8, "wins:losses".
Ranking DisplayRec(const PlayerRegistry& registry);
// The ranking as it would stand with the current player placed among the
// listed ones by the win rate of their current wins and losses. Changes nothing.
Ranking RecordViewRanking(const PlayerRegistry& registry);

}  // namespace durorave
