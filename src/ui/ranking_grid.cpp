#include "ui/ranking_grid.h"

#include <QHeaderView>

#include "records/player_registry.h"
#include "ui/language.h"

namespace durorave {

namespace {

constexpr int kRows = 10;
constexpr int kColumns = 3;

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

}  // namespace

RankingGrid::RankingGrid(const Look& look, QWidget* parent)
    : QTableWidget(kRows, kColumns, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  SetLook(look);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setWordWrap(false);

  QPalette colours = palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, kGreen);
    colours.setColor(group, QPalette::Window, kGreen);
    colours.setColor(group, QPalette::Text, kSilver);
    colours.setColor(group, QPalette::Highlight, kNavy);
    colours.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  setPalette(colours);

  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem;
      if (IsFixed(column, row)) {
        // Not selectable: the row highlight leaves the title teal.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(kTeal);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      item->setForeground(kSilver);
      setItem(row, column, item);
    }
  }
}

void RankingGrid::SetLook(const Look& look) {
  for (int column = 0; column < kColumns; ++column)
    setColumnWidth(column, look.columnWidths[static_cast<size_t>(column)]);
  for (int row = 0; row < kRows; ++row) setRowHeight(row, look.rowHeight);
  setFont(look.font);
}

void RankingGrid::SetCellText(int column, int row, const QString& text) {
  if (QTableWidgetItem* cell = item(row, column)) {
    if (cell->text() == text) return;
    cell->setText(text);
    cell->setData(Qt::AccessibleTextRole, text);
  }
  // The hidden headers carry the fixed cells' texts for a screen reader,
  // which names a cell by its column's heading and its row's title.
  if (row == 0) setHorizontalHeaderItem(column, new QTableWidgetItem(text));
  if (column == 0) setVerticalHeaderItem(row, new QTableWidgetItem(text));
}

void RankingGrid::ShowRanking(const Ranking& rows) {
  for (int column = 0; column < kColumns; ++column)
    SetCellText(column, 0, GameText(RankingHeader(column)));
  for (int row = 1; row < kRows; ++row) {
    const RankingRow& shown = rows[static_cast<size_t>(row - 1)];
    SetCellText(0, row, GameText(shown.Title));
    SetCellText(1, row, QString::fromStdString(shown.Name));
    SetCellText(2, row, QString::fromStdString(shown.Results));
  }
}

}  // namespace durorave
