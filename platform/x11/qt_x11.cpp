/*
 * Looks up Qt's native X11 interface, giving null also while no application object exists.
 */
#include "platform/x11/qt_x11.h"

#include <QGuiApplication>

namespace tintora {

#if QT_CONFIG(xcb)
QNativeInterface::QX11Application* QtX11Application() {
  if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
    return nullptr;
  }
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}
#endif

}  // namespace tintora
