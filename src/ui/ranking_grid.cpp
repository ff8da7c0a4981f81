#include "ui/ranking_grid.h"

#include <QHeaderView>

#include "ui/table_fonts.h"

namespace durorave {

namespace {

constexpr int kColumnWidths[] = {35, 124, 56};
constexpr int kRowHeight = 18;
// Qt draws a cell's grid line inside the cell; the widths above leave it out.
constexpr int kGridLine = 1;

const QColor kCellColour(0, 128, 0);
const QColor kFixedCellColour(0, 128, 128);
const QColor kTextColour(192, 192, 192);

const char* const kHeaders[] = {"級別", "名字", "勝:負"};
const char* const kTitles[] = {"賭神", "賭聖", "賭王", "賭霸", "賭俠",
                               "賭徒", "賭仔", "賭鬼", "賭屎"};

QTableWidgetItem* MakeItem(const QString& text, bool fixed) {
  auto* item = new QTableWidgetItem(text);
  item->setBackground(fixed ? kFixedCellColour : kCellColour);
  item->setForeground(kTextColour);
  item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

RankingGrid::RankingGrid(QWidget* parent) : QTableWidget(10, 3, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (int column = 0; column < 3; ++column)
    horizontalHeader()->resizeSection(column, kColumnWidths[column] + kGridLine);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setFont(TableFont(13));
  QPalette colours = palette();
  colours.setColor(QPalette::Base, kCellColour);
  colours.setColor(QPalette::Text, kTextColour);
  setPalette(colours);
  setStyleSheet(QStringLiteral("QTableView { gridline-color: black; }"));

  for (int column = 0; column < 3; ++column)
    setItem(0, column, MakeItem(QString::fromUtf8(kHeaders[column]), true));
  for (int row = 1; row < 10; ++row) {
    setItem(row, 0, MakeItem(QString::fromUtf8(kTitles[row - 1]), true));
    setItem(row, 1, MakeItem(QString(), false));
    setItem(row, 2, MakeItem(QString(), false));
  }
}

void RankingGrid::ShowRanking(const Ranking& rows) {
  for (int row = 1; row < 10; ++row) {
    const RankingRow& shown = rows[static_cast<size_t>(row - 1)];
    item(row, 1)->setText(QString::fromStdString(shown.Name));
    item(row, 2)->setText(QString::fromStdString(shown.Results));
    for (int column = 0; column < 3; ++column)
      item(row, column)->setData(Qt::AccessibleTextRole, item(row, column)->text());
  }
}

}  // namespace durorave
