// The dialog's colour grid as drawn and as driven by the keyboard, on the offscreen platform.
#include "ui/color_dialog/color_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "ui/color_dialog/color_dialog_state.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

// A scan line as runs of one colour: "#B8B8B8 x2" and so on.
struct ColorRun {
  QRgb color;
  int length;
  bool operator==(const ColorRun&) const = default;
};

void PrintTo(const ColorRun& run, std::ostream* out) {
  *out << QColor(run.color).name().toStdString() << " x" << run.length;
}

std::vector<ColorRun> Runs(const std::vector<QRgb>& pixels) {
  std::vector<ColorRun> runs;
  for (QRgb pixel : pixels) {
    if (!runs.empty() && runs.back().color == pixel) {
      ++runs.back().length;
    } else {
      runs.push_back({pixel, 1});
    }
  }
  return runs;
}

// The grid drawn as on a screen of `scale` device pixels to a pixel.
QImage Render(ColorGrid& grid, int scale) {
  QImage image(grid.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(grid.palette().color(QPalette::Window));
  grid.render(&image);
  return image;
}

class CellBevel : public ::testing::TestWithParam<int> {};

// Each cell, one device pixel of background around it: the lowered outer line, the raised inner
// one and the fill, each a whole number of device pixels, nothing overlapping, nothing shifted.
TEST_P(CellBevel, FrameAndFillTileTheCellAtEveryScale) {
  const int scale = GetParam();
  ColorGrid grid(8, 6);
  grid.setColors(BasicColors());
  const QImage image = Render(grid, scale);
  const QRgb back = grid.palette().color(QPalette::Window).rgb();
  const QRgb shadow = grid.palette().color(QPalette::Active, QPalette::Mid).rgb();
  const QRgb light = grid.palette().color(QPalette::Active, QPalette::Light).rgb();
  ASSERT_NE(shadow, light);
  for (int index : {0, 9, 40}) {
    const QRgb fill = QColor(ToQColor(BasicColors()[static_cast<std::size_t>(index)])).rgb();
    const QRect cell = grid.cellRect(index);
    const QRect device(cell.topLeft() * scale, cell.size() * scale);
    std::vector<QRgb> row;
    std::vector<QRgb> column;
    for (int x = device.left() - 1; x <= device.right() + 1; ++x) {
      row.push_back(image.pixel(x, device.center().y()));
    }
    for (int y = device.top() - 1; y <= device.bottom() + 1; ++y) {
      column.push_back(image.pixel(device.center().x(), y));
    }
    const auto expected = [&](int length) {
      return std::vector<ColorRun>{{back, 1},       {shadow, scale}, {light, scale}, {fill, length},
                                   {shadow, scale}, {light, scale},  {back, 1}};
    };
    EXPECT_EQ(Runs(row), expected((cell.width() - 4) * scale)) << "cell " << index;
    EXPECT_EQ(Runs(column), expected((cell.height() - 4) * scale)) << "cell " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, CellBevel, ::testing::Values(1, 2), [](const auto& info) {
  std::string name = "x";
  name += std::to_string(info.param);
  return name;
});

}  // namespace
}  // namespace tintora
