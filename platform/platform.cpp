/*
 * Decides from Qt's platform name and two environment variables how the session reads the screen,
 * and builds the Platform for it. OpenPlatform opens the X11 platform first, then wraps it in a
 * portal-based one that keeps X11 for the clipboard and close requests, returns it as it is, or
 * falls back to a platform whose screen reads fail.
 */
#include "platform/platform.h"

#include <QGuiApplication>

#include "platform/portal/portal_pick_service.h"
#include "platform/portal/portal_screenshot.h"
#include "platform/session_bus.h"
#include "platform/x11/x11_platform.h"

namespace tintora {
namespace {

// Where the screen cannot be read, and Qt's clipboard serves.
class OffscreenPlatform final : public Platform {
 public:
  ScreenAccess openScreen() override { return OpenUnreadableScreen(); }
  SelectionReader* selectionReader() override { return nullptr; }
  std::unique_ptr<CloseRequestWatch> watchCloseRequests(CloseRequestWatch::Requested) override {
    return nullptr;
  }
};

// A Wayland session: the desktop portal picks. Where Qt runs on X11 all the same (Xwayland), the
// clipboard and the close requests are X11's.
class PortalPlatform final : public Platform {
 public:
  PortalPlatform(std::string qtPlatform, std::unique_ptr<Platform> windows, bool stillImage)
      : m_qtPlatform(std::move(qtPlatform)),
        m_windows(std::move(windows)),
        m_stillImage(stillImage) {}

  ScreenAccess openScreen() override {
    // The address may be missing; the pick service is opened all the same and answers its requests
    // with kNoPortal.
    const std::optional<std::string> bus = SessionBusAddress();
    if (!m_stillImage) return OpenPortalPickService(bus, m_qtPlatform);
    return {OpenPortalScreenshot(bus, m_qtPlatform), OpenPortalPickService(bus, m_qtPlatform)};
  }
  SelectionReader* selectionReader() override {
    return m_windows ? m_windows->selectionReader() : nullptr;
  }
  std::unique_ptr<CloseRequestWatch> watchCloseRequests(
      CloseRequestWatch::Requested requested) override {
    return m_windows ? m_windows->watchCloseRequests(std::move(requested)) : nullptr;
  }

 private:
  std::string m_qtPlatform;
  // May be null, so both methods that forward to it test it first.
  std::unique_ptr<Platform> m_windows;
  bool m_stillImage;
};

}  // namespace

ScreenKind ChooseScreenKind(std::string_view qtPlatform, std::string_view waylandDisplay,
                            std::string_view sessionType) {
  // Qt names its Wayland plugins wayland, wayland-egl, wayland-brcm and so on.
  if (qtPlatform.starts_with("wayland")) return ScreenKind::kPortal;
  // The empty name that OpenPlatform passes without an application object ends here too.
  if (qtPlatform != "xcb") return ScreenKind::kUnreadable;
  // Either sign is enough: xcb with WAYLAND_DISPLAY=wayland-0 gives kPortal even when
  // XDG_SESSION_TYPE is unset.
  if (!waylandDisplay.empty() || sessionType == "wayland") return ScreenKind::kPortal;
  return ScreenKind::kX11;
}

std::unique_ptr<Platform> OpenPlatform(bool desktopPicker) {
  const std::string platform =
      qGuiApp != nullptr ? QGuiApplication::platformName().toStdString() : std::string();
  const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
  const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
  // Opened before the choice is made, since the portal platform needs it as well when Qt runs on
  // Xwayland.
  std::unique_ptr<Platform> x11 = OpenX11Platform();
  switch (ChooseScreenKind(platform, waylandDisplay.toStdString(), sessionType.toStdString())) {
    case ScreenKind::kPortal:
      return std::make_unique<PortalPlatform>(platform, std::move(x11), !desktopPicker);
    case ScreenKind::kX11:
    case ScreenKind::kUnreadable:
      break;
  }
  // kUnreadable comes here as well as kX11, so it is a null x11 that leads to the offscreen
  // platform.
  if (x11) return x11;
  return std::make_unique<OffscreenPlatform>();
}

ScreenAccess OpenUnreadableScreen() { return {OpenUnreadableScreenDC()}; }

}  // namespace tintora
