// The dialog's colour grid as drawn and as driven by the keyboard, on the offscreen platform.
#include "ui/color_dialog/color_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "ui/controls/qt_color.h"
#include "ui/engines/color_dialog_state.h"

// Found by GoogleTest's printing of failed expectations.
void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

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

// The chosen cell's dark frame, two pixels wide, lies right against the cell's bevel.
TEST_P(CellBevel, TheChosenCellStandsInADarkFrameAgainstItsBevel) {
  const int scale = GetParam();
  ColorGrid grid(8, 6);
  grid.setColors(BasicColors());
  grid.setSelectedIndex(9);
  const QImage image = Render(grid, scale);
  const QRgb back = grid.palette().color(QPalette::Window).rgb();
  const QRgb dark = grid.palette().color(QPalette::WindowText).rgb();
  const QRgb shadow = grid.palette().color(QPalette::Active, QPalette::Mid).rgb();
  const QRect cell = grid.cellRect(9);
  const QRect device(cell.topLeft() * scale, cell.size() * scale);
  std::vector<QRgb> row;
  for (int x = device.left() - 3 * scale; x < device.left() + 1; ++x) {
    row.push_back(image.pixel(x, device.center().y()));
  }
  for (int x = device.right(); x <= device.right() + 3 * scale; ++x) {
    row.push_back(image.pixel(x, device.center().y()));
  }
  const QRgb light = grid.palette().color(QPalette::Active, QPalette::Light).rgb();
  const std::vector<ColorRun> expected = {{back, scale}, {dark, 2 * scale}, {shadow, 1},
                                          {light, 1},    {dark, 2 * scale}, {back, scale}};
  EXPECT_EQ(Runs(row), expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, CellBevel, ::testing::Values(1, 2), [](const auto& info) {
  std::string name = "x";
  name += std::to_string(info.param);
  return name;
});

// A grid shown on its own and given the keyboard focus, as the dialog opens with it.
class FocusedGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    m_grid.setColors(BasicColors());
    m_grid.show();
    m_grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grid));
    m_grid.setFocus();
    ASSERT_TRUE(m_grid.hasFocus());
  }

  // Where the focused grid differs from the same grid without the focus.
  QRect focusShownAt() {
    const QImage focused = Render(m_grid, 1);
    m_grid.clearFocus();
    const QImage unfocused = Render(m_grid, 1);
    m_grid.setFocus();
    QRect changed;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      }
    }
    return changed;
  }

  ColorGrid m_grid{8, 6};
};

// A focus frame that tinted the cells would show the user other colours than those chosen.
TEST_F(FocusedGrid, LeavesTheCellsColoursAsTheyAre) {
  for (int selected : {-1, 9}) {
    m_grid.setSelectedIndex(selected);
    const QImage focused = Render(m_grid, 1);
    m_grid.clearFocus();
    const QImage unfocused = Render(m_grid, 1);
    m_grid.setFocus();
    int changed = 0;
    for (int i = 0; i < 48; ++i) {
      const QRect cell = m_grid.cellRect(i);
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
          if (focused.pixel(x, y) != unfocused.pixel(x, y)) ++changed;
        }
      }
    }
    EXPECT_EQ(changed, 0) << "selected " << selected;
  }
}

TEST_F(FocusedGrid, ShowsTheFocusAroundTheGridWhileNoCellIsChosen) {
  EXPECT_EQ(focusShownAt(), m_grid.rect());
}

TEST_F(FocusedGrid, ShowsTheFocusAroundTheChosenCell) {
  m_grid.setSelectedIndex(9);
  EXPECT_EQ(focusShownAt(), m_grid.cellRect(9).adjusted(-3, -3, 3, 3));
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  int selected;  // before the key, -1 for none
  int chosen;    // what the key chooses, -1 for nothing
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class GridKeys : public FocusedGrid, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeys, ChooseTheCellTheyLeadTo) {
  const KeyCase& c = GetParam();
  m_grid.setSelectedIndex(c.selected);
  QSignalSpy chosen(&m_grid, &ColorGrid::cellChosen);
  QTest::keyClick(&m_grid, c.key);
  if (c.chosen < 0) {
    EXPECT_EQ(chosen.count(), 0);
  } else {
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), c.chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(FromNoCell, GridKeys,
                         ::testing::Values(KeyCase{"Right", Qt::Key_Right, -1, 0},
                                           KeyCase{"Left", Qt::Key_Left, -1, 0},
                                           KeyCase{"Up", Qt::Key_Up, -1, 0},
                                           KeyCase{"Down", Qt::Key_Down, -1, 0},
                                           KeyCase{"Space", Qt::Key_Space, -1, 0},
                                           KeyCase{"Return", Qt::Key_Return, -1, -1}));

INSTANTIATE_TEST_SUITE_P(FromACell, GridKeys,
                         ::testing::Values(KeyCase{"Right", Qt::Key_Right, 9, 10},
                                           KeyCase{"RightWrapsInTheRow", Qt::Key_Right, 15, 8},
                                           KeyCase{"Left", Qt::Key_Left, 9, 8},
                                           KeyCase{"LeftWrapsInTheRow", Qt::Key_Left, 8, 15},
                                           KeyCase{"Up", Qt::Key_Up, 9, 1},
                                           KeyCase{"UpWrapsInTheColumn", Qt::Key_Up, 1, 41},
                                           KeyCase{"Down", Qt::Key_Down, 9, 17},
                                           KeyCase{"DownWrapsInTheColumn", Qt::Key_Down, 47, 7},
                                           KeyCase{"SpaceTheSameCell", Qt::Key_Space, 9, 9},
                                           KeyCase{"Return", Qt::Key_Return, 9, -1}));

}  // namespace
}  // namespace tintora
