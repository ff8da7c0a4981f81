#include "ui/record_view.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "ui/fonts.h"
#include "ui/ranking_grid.h"

namespace durorave {

RecordView::RecordView(const Ranking& rows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("RecForm"));
  setWindowTitle(tr("Player Record"));
  setFixedSize(231, 240);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  setPalette(colours);

  // Qt draws a cell's grid line inside the cell, so each cell is a pixel
  // wider and taller than the line-less widths 35/124/56 and height 18.
  grid_ = new RankingGrid({{36, 125, 57}, 19, TableFont(13)}, this);
  grid_->setStyleSheet(QStringLiteral("QTableView { gridline-color: black; }"));
  grid_->setObjectName(QStringLiteral("table"));
  grid_->setGeometry(6, 9, 219, 192);
  // The grid takes the focus but Tab does not reach it.
  grid_->setFocusPolicy(Qt::ClickFocus);
  grid_->ShowRanking(rows);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("btOk"));
  ok->setGeometry(8, 208, 217, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  grid_->setFocus();
}

void RecordView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // Centred on the screen, not on the table.
  if (QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace durorave
