#include "platform/system_colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <iterator>
#include <optional>

#include "model/color_model.h"

namespace tintora {
namespace {

struct PaletteRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

struct SysColorRow {
  SysColor::Index element;
  // Where the colour comes from while an application is running; nothing for the elements that
  // the palette has no role for.
  std::optional<PaletteRole> palette;
  // The classic desktop scheme's colour: for the elements without a role, and for every element
  // before an application exists.
  std::uint32_t classic;
};

constexpr PaletteRole Active(QPalette::ColorRole role) { return {QPalette::Active, role}; }
constexpr PaletteRole Disabled(QPalette::ColorRole role) { return {QPalette::Disabled, role}; }

// Rows must stay in the order of the SysColor numbers, without gaps. A new element needs its row
// at its own index, and if it comes after kMenuBar, the count check below has to name it instead.
constexpr SysColorRow kSysColors[] = {
    {SysColor::kScrollBar, std::nullopt, Rgb(212, 208, 200)},
    {SysColor::kDesktop, std::nullopt, Rgb(58, 110, 165)},
    {SysColor::kActiveTitle, std::nullopt, Rgb(10, 36, 106)},
    {SysColor::kInactiveTitle, std::nullopt, Rgb(128, 128, 128)},
    // Qt menus fill with Window.
    {SysColor::kMenu, Active(QPalette::Window), Rgb(212, 208, 200)},
    {SysColor::kWindow, Active(QPalette::Base), Rgb(255, 255, 255)},
    {SysColor::kWindowFrame, std::nullopt, Rgb(0, 0, 0)},
    {SysColor::kMenuText, Active(QPalette::WindowText), Rgb(0, 0, 0)},
    {SysColor::kWindowText, Active(QPalette::Text), Rgb(0, 0, 0)},
    {SysColor::kActiveTitleText, std::nullopt, Rgb(255, 255, 255)},
    {SysColor::kActiveBorder, std::nullopt, Rgb(212, 208, 200)},
    {SysColor::kInactiveBorder, std::nullopt, Rgb(212, 208, 200)},
    // Qt's area of document windows fills with Dark.
    {SysColor::kWorkspace, Active(QPalette::Dark), Rgb(128, 128, 128)},
    {SysColor::kHighlight, Active(QPalette::Highlight), Rgb(10, 36, 106)},
    {SysColor::kHighlightText, Active(QPalette::HighlightedText), Rgb(255, 255, 255)},
    {SysColor::kButtonFace, Active(QPalette::Button), Rgb(212, 208, 200)},
    {SysColor::kButtonShadow, Active(QPalette::Dark), Rgb(128, 128, 128)},
    {SysColor::kGrayText, Disabled(QPalette::Text), Rgb(128, 128, 128)},
    {SysColor::kButtonText, Active(QPalette::ButtonText), Rgb(0, 0, 0)},
    {SysColor::kInactiveTitleText, std::nullopt, Rgb(212, 208, 200)},
    {SysColor::kButtonHighlight, Active(QPalette::Light), Rgb(255, 255, 255)},
    {SysColor::k3DDarkShadow, Active(QPalette::Shadow), Rgb(64, 64, 64)},
    {SysColor::k3DLight, Active(QPalette::Midlight), Rgb(212, 208, 200)},
    {SysColor::kTooltipText, Active(QPalette::ToolTipText), Rgb(0, 0, 0)},
    {SysColor::kTooltipBackground, Active(QPalette::ToolTipBase), Rgb(255, 255, 225)},
    {SysColor::kAlternateFace, std::nullopt, Rgb(181, 181, 181)},
    {SysColor::kHotTrack, Active(QPalette::Link), Rgb(0, 0, 128)},
    {SysColor::kActiveTitleGradient, std::nullopt, Rgb(166, 202, 240)},
    {SysColor::kInactiveTitleGradient, std::nullopt, Rgb(192, 192, 192)},
    {SysColor::kMenuHighlight, Active(QPalette::Highlight), Rgb(10, 36, 106)},
    {SysColor::kMenuBar, Active(QPalette::Window), Rgb(212, 208, 200)},
};

constexpr int kCount = static_cast<int>(std::size(kSysColors));

// Each element's row sits at its index, so that a name and its number cannot drift apart.
constexpr bool RowsInIndexOrder() {
  for (int index = 0; index < kCount; ++index) {
    if (kSysColors[index].element != index) return false;
  }
  return true;
}
static_assert(RowsInIndexOrder());
// The order check alone would still pass if rows were cut from the end; this one pins the last
// element too.
static_assert(kCount == SysColor::kMenuBar + 1);

// Alpha is dropped, leaving the top byte zero as in the classic colours.
std::uint32_t ToColorWord(const QColor& color) {
  return Rgb(color.red(), color.green(), color.blue());
}

}  // namespace

std::uint32_t GetSysColor(int index) {
  // An unknown index gives 0, the same word as black, so a caller can't tell the two apart by the
  // result.
  if (index < 0 || index >= kCount) return 0;
  const SysColorRow& row = kSysColors[index];
  // The application is checked before its palette is asked for. Index 17, kGrayText, reads the
  // Disabled group's Text while an application runs and gives Rgb(128, 128, 128) before that;
  // index 1, kDesktop, has no role and gives its classic colour either way.
  if (!row.palette || QGuiApplication::instance() == nullptr) return row.classic;
  return ToColorWord(QGuiApplication::palette().color(row.palette->group, row.palette->role));
}

}  // namespace tintora
