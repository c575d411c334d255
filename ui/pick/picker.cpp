/*
 * Chooses the picker that serves a window by which parts of its screen access are set, and hands
 * those parts over to it.
 */
#include "ui/pick/picker.h"

#include <QWidget>

#include "ui/pick/desktop_picker.h"
#include "ui/pick/screen_picker.h"
#include "ui/pick/still_image_picker.h"

namespace tintora {

std::unique_ptr<Picker> Picker::open(Window window, ScreenAccess access, bool loupe, PickAs pickAs,
                                     PickClock clock) {
  // Tested before the service alone: the still image picker takes the service too, to fall back on
  // when a screenshot fails.
  if (access.screenshots) {
    return std::make_unique<StillImagePicker>(window, std::move(access.screenshots),
                                              std::move(access.service), loupe);
  }
  if (access.service) return std::make_unique<DesktopPicker>(window, std::move(access.service));
  return std::make_unique<ScreenPicker>(window, std::move(access.dc), std::move(access.grabWatch),
                                        loupe, pickAs, std::move(clock));
}

// Paints at once; ScreenPicker overrides this to go through its frame gate.
void Picker::repaint(QWidget& widget) { widget.repaint(); }

}  // namespace tintora
