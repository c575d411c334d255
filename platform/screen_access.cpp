/*
 * Splits the choice of screen access in two: a function of three strings alone decides the kind,
 * and the opener feeds it the running platform and environment, then builds what that kind needs.
 */
#include "platform/screen_access.h"

#include <QGuiApplication>

#include "platform/portal/portal_pick_service.h"
#include "platform/session_bus.h"
#include "platform/x11/xcb_grab_watch.h"

namespace tintora {

ScreenKind ChooseScreenKind(std::string_view qtPlatform, std::string_view waylandDisplay,
                            std::string_view sessionType) {
  // Qt names its Wayland plugins wayland, wayland-egl, wayland-brcm and so on.
  if (qtPlatform.starts_with("wayland")) return ScreenKind::kPortal;
  if (qtPlatform != "xcb") return ScreenKind::kUnreadable;
  // Either sign is enough: xcb with an empty WAYLAND_DISPLAY but session type "wayland" still
  // gives kPortal.
  if (!waylandDisplay.empty() || sessionType == "wayland") return ScreenKind::kPortal;
  return ScreenKind::kX11;
}

ScreenAccess OpenScreen() {
  // Without an application the name stays empty, matches neither platform and ends as kUnreadable.
  const QByteArray platform =
      qGuiApp != nullptr ? QGuiApplication::platformName().toUtf8() : QByteArray();
  const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
  const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
  const ScreenKind kind = ChooseScreenKind(platform.toStdString(), waylandDisplay.toStdString(),
                                           sessionType.toStdString());
  switch (kind) {
    case ScreenKind::kPortal:
      return OpenPortalPickService(SessionBusAddress(), platform.toStdString());
    case ScreenKind::kX11:
      return {OpenDisplayDC(), std::make_unique<XcbGrabWatch>()};
    case ScreenKind::kUnreadable:
      break;
  }
  // OpenDisplayDC checks the platform name itself, so here it returns a reader whose reads fail,
  // not null.
  return OpenDisplayDC();
}

}  // namespace tintora
