#pragma once

#include <QAccessible>

namespace tintora {

// Installs `Factory` with Qt's accessibility on the first call, and does nothing on every later
// one: the widgets call it as they are made, before anyone can ask for their interface.
template <QAccessible::InterfaceFactory Factory>
void InstallAccessibleFactoryOnce() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(Factory), true);
}

}  // namespace tintora
