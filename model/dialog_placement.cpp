#include "model/dialog_placement.h"

namespace tintora {

ScreenPosition DialogPosition(const ScreenRect& monitor, int dialogWidth, int dialogHeight) {
  // Integer division truncates toward zero, also for the negative room of an oversized dialog.
  return {monitor.left + (monitor.width - dialogWidth) / 2,
          monitor.top + (monitor.height - dialogHeight) / 3};
}

}  // namespace tintora
