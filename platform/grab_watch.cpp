/*
 * Gives an X11 watch when Qt runs on xcb, otherwise a plain GrabWatch that reports nothing, so the
 * handler is dropped.
 */
#include "platform/grab_watch.h"

#include <QGuiApplication>

#include "platform/x11/xcb_grab_watch.h"

namespace tintora {

std::unique_ptr<GrabWatch> WatchGrabEnds(GrabWatch::Ended ended) {
#if QT_CONFIG(xcb)
  if (qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
    return std::make_unique<XcbGrabWatch>(std::move(ended));
  }
#endif
  return std::make_unique<GrabWatch>();
}

}  // namespace tintora
