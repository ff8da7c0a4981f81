#include "table/round_keeping.h"

#include <optional>

namespace durorave {

void KeepDecidedRound(TableContext& table) {
  const HistoryRound* round = LastRound(table.History);
  if (!round || round->Result == RoundResult::InPlay) return;
  table.Host.KeepRound(*round);
  const std::optional<KeeperNotice> notice = table.Host.TakeRoundsNotice();
  if (!notice) return;
  if (notice->What == KeeperNotice::Kind::NotKept)
    table.Window.ShowHandDatabaseNotice(
        Zh("Game", "今次啲牌局唔會記錄落牌局資料庫：\r%1\r\r遊戲照常進行。").With(notice->Detail));
  else
    table.Window.ShowHandDatabaseNotice(
        Zh("Game", "牌局資料庫損壞咗，已經改名保留喺\r%1\r\r而家用緊個新嘅資料庫。")
            .With(notice->Detail));
}

}  // namespace durorave
