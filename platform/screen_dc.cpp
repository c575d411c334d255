#include "platform/screen_dc.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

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
  // Qt's own connection: no second connection to set up at start-up, and a read is ordered
  // after everything Qt has already sent, the window's latest painting included.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr) return XcbScreenDC::Borrow(x11->connection());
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
