#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "table_surface.h"
#include "ui/card_widget.h"
#include "ui/chip_widget.h"

namespace durorave {
namespace {

struct GeometryCase {
  const char* name;
  std::function<void(QWidget&)> ask;  // asks for 100 x 50 at (5, 6)
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class FixedSizeTest : public ::testing::TestWithParam<GeometryCase> {
 protected:
  void ExpectKept(QWidget& widget, QSize size) {
    GetParam().ask(widget);
    EXPECT_EQ(widget.geometry(), QRect(QPoint(5, 6), size));
  }
  testing::TableSurface surface_;
};

TEST_P(FixedSizeTest, CardStaysSeventyOneByNinetySix) {
  CardWidget card(surface_.Table());
  ExpectKept(card, QSize(71, 96));
}

TEST_P(FixedSizeTest, ChipStaysThirtyTwoSquare) {
  ChipWidget chip(surface_.Table());
  ExpectKept(chip, QSize(32, 32));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FixedSizeTest,
    ::testing::Values(GeometryCase{"SetGeometry", [](QWidget& w) { w.setGeometry(5, 6, 100, 50); }},
                      GeometryCase{"ResizeThenMove",
                                   [](QWidget& w) {
                                     w.resize(100, 50);
                                     w.move(5, 6);
                                   }},
                      GeometryCase{"Smaller", [](QWidget& w) { w.setGeometry(5, 6, 10, 8); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave
