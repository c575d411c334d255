#pragma once

#include <QtGui/qguiapplication_platform.h>

namespace tintora {

#if QT_CONFIG(xcb)
// Qt's X11 interface where the application runs on xcb; nullptr on any other platform.
QNativeInterface::QX11Application* QtX11Application();
#endif

}  // namespace tintora
