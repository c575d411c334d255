#include "platform/screen_dc.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include "platform/x11/display_name.h"
#include "platform/x11/xcb_screen_dc.h"

namespace tintora {
namespace {

// Where the screen cannot be read (offscreen, Wayland): every pick then yields white.
class UnreadableScreenDC final : public ScreenDC {
 public:
  std::optional<ScreenPoint> CursorPos() override { return std::nullopt; }
  std::uint32_t GetPixel(int /*x*/, int /*y*/) override { return kReadFailed; }
};

std::unique_ptr<ScreenDC> OpenX11DC() {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return nullptr;
  // A connection of its own to the display Qt opened: on Qt's, every reply first wakes Qt's
  // event reader thread, which costs a pick about a quarter of its time. Qt's connection is the
  // fallback when the name is unknown or a second connection is refused.
  const std::string name = DisplayName(x11->display());
  const char* display_name = name.empty() ? nullptr : name.c_str();
  if (display_name != nullptr) {
    if (auto dc = XcbScreenDC::Connect(display_name)) return dc;
  }
  return XcbScreenDC::Borrow(x11->connection(), display_name);
#endif
  return nullptr;
}

}  // namespace

std::unique_ptr<ScreenDC> OpenDisplayDC() {
  std::unique_ptr<ScreenDC> dc;
  if (qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
    dc = OpenX11DC();
  }
  if (!dc) dc = std::make_unique<UnreadableScreenDC>();
  return dc;
}

}  // namespace tintora
