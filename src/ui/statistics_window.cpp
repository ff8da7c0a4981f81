#include "ui/statistics_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/game_files.h"
#include "ui/post_to_window.h"
#include "ui/statistics_figures.h"

namespace durorave {

namespace {

QChartView* MakeChartView(QWidget* parent, const char* objectName) {
  auto* view = new QChartView(parent);
  view->setObjectName(QLatin1String(objectName));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(420, 190);
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  view->setChart(chart);
  return view;
}

// A chart's series and axes replaced by one line through `points`.
void DrawLine(QChart* chart, const QList<QPointF>& points, double yMin, double yMax,
              const QString& xTitle, const QString& yFormat) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
  auto* series = new QLineSeries;
  series->replace(points);
  chart->addSeries(series);
  // Whole rounds or matches from 1, at most about six ticks.
  const double last = std::max(2.0, double(points.size()));
  auto* x = new QValueAxis;
  x->setRange(1, last);
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(1);
  x->setTickInterval(std::max(1.0, std::ceil((last - 1) / 5)));
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(xTitle);
  auto* y = new QValueAxis;
  y->setRange(yMin, yMax);
  y->applyNiceNumbers();
  y->setLabelFormat(yFormat);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("StatisticsWindow"));
  resize(960, 700);

  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("StatisticsHeading"));
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);

  figures_ = new QTreeWidget(this);
  figures_->setObjectName(QStringLiteral("StatisticsFigures"));
  figures_->setColumnCount(2);
  figures_->setRootIsDecorated(false);
  figures_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  handClasses_ = new QTreeWidget(this);
  handClasses_->setObjectName(QStringLiteral("StatisticsHandClasses"));
  handClasses_->setColumnCount(4);
  handClasses_->setRootIsDecorated(false);
  handClasses_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  money_ = MakeChartView(this, "MoneyChart");
  winRate_ = MakeChartView(this, "WinRateChart");
  handChart_ = MakeChartView(this, "HandClassChart");

  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("StatisticsClose"));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  // The figures beside the two line charts, the hands' table beside their bars.
  auto* grid = new QGridLayout;
  grid->addWidget(figures_, 0, 0, 2, 1);
  grid->addWidget(money_, 0, 1);
  grid->addWidget(winRate_, 1, 1);
  grid->addWidget(handClasses_, 2, 0);
  grid->addWidget(handChart_, 2, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);
  TranslateOwnTexts();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::Open(const QString& playerName, Compute compute) {
  playerName_ = playerName;
  status_ = tr("正在計算…");
  Show(PlayerStatistics{});
  job_.Start(std::move(compute), PostToWindowThread(), [this] { TakeComputed(); });
  show();
  raise();
}

void StatisticsWindow::Open(const StatisticsRequest& request) {
  // The folder as it is now; the job opens a connection of its own.
  const std::string path = PathInWorkingDirectory(kHandStoreFileName);
  Open(QString::fromStdString(request.PlayerName), [path, request](std::stop_token) {
    const HandStore store(path);
    return ReadStatistics(store, request);
  });
}

void StatisticsWindow::TakeComputed() {
  if (!job_.Pending()) return;
  try {
    const PlayerStatistics statistics = job_.Take();
    status_.clear();
    Show(statistics);
  } catch (const std::exception& error) {
    status_ = tr("統計未能計算：%1").arg(QString::fromStdString(error.what()));
    TranslateOwnTexts();
  }
  emit Computed();
}

void StatisticsWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Show(shown_);
}

void StatisticsWindow::TranslateOwnTexts() {
  setWindowTitle(tr("統計"));
  heading_->setText(status_.isEmpty() ? tr("%1 的統計").arg(playerName_)
                                      : tr("%1 的統計：%2").arg(playerName_, status_));
  figures_->setHeaderLabels({tr("項目"), tr("數目")});
  figures_->setAccessibleName(tr("統計數字"));
  handClasses_->setHeaderLabels({tr("牌型"), tr("次數"), tr("佔"), tr("應有")});
  handClasses_->setAccessibleName(tr("牌型次數與應有機會"));
  money_->chart()->setTitle(tr("最近一次入座每局後的錢"));
  winRate_->chart()->setTitle(tr("每場分出勝負後的勝率"));
  handChart_->chart()->setTitle(tr("牌型：你的次數與應有機會（%）"));
  for (QChartView* view : {money_, winRate_, handChart_})
    view->setAccessibleName(view->chart()->title());
  close_->setText(tr("關閉(&C)"));
}

void StatisticsWindow::Show(const PlayerStatistics& s) {
  shown_ = s;
  TranslateOwnTexts();

  figures_->clear();
  for (const FigureLine& line : FigureLines(s))
    new QTreeWidgetItem(figures_, {line.name, line.value});

  handClasses_->clear();
  auto* made = new QBarSet(tr("你的次數"));
  auto* expected = new QBarSet(tr("應有機會"));
  QStringList categories;
  for (const HandClassLine& line : HandClassLines(s)) {
    new QTreeWidgetItem(handClasses_, {line.category, QString::number(line.made),
                                       Percent(line.madeShare), Percent(line.expectedShare)});
    categories << line.category;
    *made << line.madeShare * 100;
    *expected << line.expectedShare * 100;
  }

  QList<QPointF> money;
  double low = 0, high = 1;
  for (size_t i = 0; i < s.VisitMoney.size(); ++i) {
    money.append(QPointF(double(i + 1), s.VisitMoney[i]));
    high = std::max(high, double(s.VisitMoney[i]));
  }
  DrawLine(money_->chart(), money, low, high * 1.05, tr("局"), QStringLiteral("$%d"));
  money_->setAccessibleDescription(MoneyChartText(s));

  QList<QPointF> rate;
  for (size_t i = 0; i < s.WinRate.size(); ++i)
    rate.append(QPointF(double(i + 1), s.WinRate[i] * 100));
  DrawLine(winRate_->chart(), rate, 0, 100, tr("場"), QStringLiteral("%d%%"));
  winRate_->setAccessibleDescription(WinRateChartText(s));

  QChart* chart = handChart_->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
  auto* bars = new QBarSeries;
  bars->append(made);
  bars->append(expected);
  chart->addSeries(bars);
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  auto* y = new QValueAxis;
  y->setRange(0, 100);
  y->setLabelFormat(QStringLiteral("%d%%"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  bars->attachAxis(x);
  bars->attachAxis(y);
  chart->legend()->show();
  handChart_->setAccessibleDescription(HandClassChartText(s));
}

}  // namespace durorave
