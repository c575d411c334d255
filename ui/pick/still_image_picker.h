#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "model/placement.h"
#include "platform/base/pick_service.h"
#include "platform/base/screenshot_service.h"
#include "ui/pick/frame_pacing.h"
#include "ui/pick/picker.h"

namespace tintora {

class DesktopPicker;
class Loupe;
class StillImageView;

// The pick over a still image of the desktop, where the program cannot read the screen itself
// (Wayland): a press on Picker asks the desktop for one image and shows it over every output,
// as the desktop looked, but still. Over it every pointer move picks the image's pixel under the
// pointer, the arrow keys move a drawn aim by one device pixel (Shift: ten), a click, Space or
// Enter keeps the colour, and Escape or a right click gives back what the window showed before.
// Where the desktop gives no image, the desktop's own picker picks instead, for the rest of the
// run, and Picker's tooltip says why.
class StillImagePicker final : public Picker {
  Q_OBJECT

 public:
  // desktop: the desktop's own picker, where the image cannot be had; loupe: a loupe beside the
  // pointer.
  StillImagePicker(Window window, std::unique_ptr<ScreenshotService> screenshots,
                   std::unique_ptr<PickService> desktop, bool loupe = true);
  ~StillImagePicker() override;

  void press() override;
  void pressByKey() override { press(); }
  bool takeKey(const QKeyEvent& event) override;
  bool takePress() override { return false; }
  // The release of the press on Picker comes to the window after the image shows: it does not
  // end the pick.
  bool endsAtRelease(Qt::MouseButton) const override { return false; }
  void pointerMoved() override {}
  void end() override;
  void close() override;
  bool picking() const override { return !m_views.empty(); }

  PickAs pickAs() const override { return PickAs::kScreen; }
  void setPickAs(PickAs) override {}
  PickChoice menuChoice() override;

  // Whether the desktop's own picker picks, the image having failed.
  bool fellBack() const { return m_desktop != nullptr; }

 private:
  void answered(const ScreenshotService::Answer& answer);
  void show(const ScreenImage& image);
  void fallBack(ScreenshotService::Answer::Reason reason);
  // Picks the image's pixel, and shows it in the loupe of the view whose part holds it.
  void pick(Point pixel);
  // index: of the view, and its loupe.
  void showLoupe(std::size_t index, Point pixel, ColorWord picked);
  void stepAim(int dx, int dy);
  void onKey(int key, Qt::KeyboardModifiers modifiers);
  // Over, keeping what was picked, or giving back what the window showed before.
  void finish(bool keep);
  std::vector<Rect> parts() const;
  void removeViews();

  Window m_window;
  std::unique_ptr<ScreenshotService> m_screenshots;
  std::unique_ptr<PickService> m_desktopService;
  std::unique_ptr<DesktopPicker> m_desktop;
  QImage m_image;
  // Whether the image holds one pixel for each device pixel of every output.
  bool m_exact = true;
  std::vector<std::unique_ptr<StillImageView>> m_views;
  // One loupe in each view, which owns it; null where the loupe is off.
  std::vector<Loupe*> m_loupes;
  bool m_loupe;
  FrameClock m_frames;
  // The keys' aim, and the pixel under the pointer's last move, where the keys start from.
  std::optional<Point> m_aim;
  std::optional<Point> m_pointer;
  // A press on one of the image's windows, which its release keeps.
  bool m_pressedOnImage = false;
  Shown m_before;
};

}  // namespace tintora
