#include "ui/pick/still_image_picker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "model/color_model.h"
#include "model/still_image.h"
#include "platform/base/screen_area.h"
#include "ui/pick/aim_step.h"
#include "ui/pick/desktop_picker.h"
#include "ui/pick/loupe.h"
#include "ui/pick/still_image_view.h"

namespace tintora {
namespace {

QString StillImageToolTip() {
  return StillImagePicker::tr(
      "Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, "
      "a click, Space or Enter keeps the colour, Escape cancels");
}

// Why the desktop's own picker picks instead, for Picker's tooltip.
QString FallBackReason(ScreenshotService::Answer::Reason reason) {
  using Reason = ScreenshotService::Answer::Reason;
  switch (reason) {
    case Reason::kNoPortal:
      return StillImagePicker::tr("the desktop portal offers no screenshots");
    case Reason::kSilent:
      return StillImagePicker::tr("the desktop portal did not answer");
    case Reason::kRefused:
      return StillImagePicker::tr("screenshots were refused");
    case Reason::kNoPicturesFolder:
      return StillImagePicker::tr(
          "screenshots were refused; the desktop may need a Pictures folder");
    case Reason::kFailed:
    case Reason::kForeignFile:
    case Reason::kUnreadable:
      break;
  }
  return StillImagePicker::tr("the desktop portal's screenshot failed");
}

// The image's pixels as Qt draws them, without a copy; the image keeps them alive.
QImage ImageOf(const ScreenImage& image) {
  auto* owner = new std::shared_ptr<const void>(image.owner);
  return QImage(
      reinterpret_cast<const uchar*>(image.pixels), image.width, image.height,
      static_cast<qsizetype>(image.stride * sizeof(std::uint32_t)), QImage::Format_RGB32,
      [](void* kept) { delete static_cast<std::shared_ptr<const void>*>(kept); }, owner);
}

ColorWord ColorOfImage(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace

StillImagePicker::StillImagePicker(Window window, std::unique_ptr<ScreenshotService> screenshots,
                                   std::unique_ptr<PickService> desktop, bool loupe)
    : m_window(std::move(window)),
      m_screenshots(std::move(screenshots)),
      m_desktopService(std::move(desktop)),
      m_loupe(loupe),
      m_frames(FrameClock::IntervalOf(m_window.widget.screen())) {
  m_window.button.setToolTip(StillImageToolTip());
}

StillImagePicker::~StillImagePicker() { removeViews(); }

void StillImagePicker::removeViews() {
  // The first view last: the others are its transients, which it would take along.
  while (!m_views.empty()) m_views.pop_back();
  m_loupes.clear();
}

void StillImagePicker::press() {
  if (m_desktop) return m_desktop->press();
  if (!m_screenshots || picking()) return;
  // Another press while the desktop is asked gives up on it.
  if (m_screenshots->pending()) return m_screenshots->cancel();
  m_before = m_window.shown();
  m_screenshots->request(static_cast<std::uintptr_t>(m_window.widget.winId()),
                         [this](const ScreenshotService::Answer& answer) { answered(answer); });
}

bool StillImagePicker::takeKey(const QKeyEvent& event) {
  if (m_desktop) return m_desktop->takeKey(event);
  if (event.key() != Qt::Key_Escape || !m_screenshots || !m_screenshots->pending()) return false;
  m_screenshots->cancel();
  return true;
}

void StillImagePicker::answered(const ScreenshotService::Answer& answer) {
  if (answer.outcome == ScreenshotService::Answer::Outcome::kTaken) return show(answer.image);
  fallBack(answer.reason);
  // This press goes on with the desktop's own picker.
  m_desktop->press();
}

void StillImagePicker::fallBack(ScreenshotService::Answer::Reason reason) {
  m_screenshots.reset();
  // The desktop picker's own hint, and why the still image gave way to it.
  m_desktop = std::make_unique<DesktopPicker>(
      m_window, std::move(m_desktopService),
      tr("No still image of the screen: %1.").arg(FallBackReason(reason)));
  connect(m_desktop.get(), &Picker::picked, this, &Picker::picked, Qt::DirectConnection);
  connect(m_desktop.get(), &Picker::notice, this, &Picker::notice, Qt::DirectConnection);
}

void StillImagePicker::show(const ScreenImage& image) {
  if (image.pixels == nullptr || image.width <= 0 || image.height <= 0) {
    fallBack(ScreenshotService::Answer::Reason::kUnreadable);
    return m_desktop->press();
  }
  m_image = ImageOf(image);
  const QList<QScreen*> screens = QGuiApplication::screens();
  std::vector<StillImageOutput> outputs;
  for (const QScreen* screen : screens) {
    const QRect geometry = screen->geometry();
    outputs.push_back({{geometry.x(), geometry.y(), geometry.width(), geometry.height()},
                       screen->devicePixelRatio()});
  }
  const StillImageLayout layout = LayOutStillImage(outputs, image.width, image.height);
  m_exact = layout.exact;
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const Rect part = layout.parts[static_cast<std::size_t>(i)];
    if (part.width <= 0 || part.height <= 0) continue;
    auto view = std::make_unique<StillImageView>(*screens[i], m_image, part,
                                                 m_views.empty() ? nullptr : m_views.front().get());
    connect(view.get(), &StillImageView::pointerOver, this, [this](Point pixel) {
      // The pointer takes over from the keys, which go on from where it is.
      m_pointer = pixel;
      m_aim.reset();
      for (const auto& each : m_views) each->setAim(std::nullopt);
      pick(pixel);
    });
    connect(view.get(), &StillImageView::pressed, this,
            [this](Qt::MouseButton button, Point pixel) {
              if (button == Qt::RightButton) return finish(false);
              m_pressedOnImage = true;
              pick(pixel);
            });
    connect(view.get(), &StillImageView::released, this, [this](Qt::MouseButton button) {
      if (m_pressedOnImage && button != Qt::RightButton) finish(true);
    });
    connect(view.get(), &StillImageView::keyPressed, this, &StillImagePicker::onKey);
    m_loupes.push_back(m_loupe ? Loupe::inside(*view, m_frames) : nullptr);
    m_views.push_back(std::move(view));
  }
  if (m_views.empty()) {
    fallBack(ScreenshotService::Answer::Reason::kUnreadable);
    return m_desktop->press();
  }
  for (const auto& view : m_views) view->showFullScreen();
  // The keys go to the image over the window's own output.
  StillImageView* focused = m_views.front().get();
  for (const auto& view : m_views) {
    if (view->screen() == m_window.widget.screen()) focused = view.get();
  }
  focused->activateWindow();
  focused->setFocus(Qt::ActiveWindowFocusReason);
}

void StillImagePicker::pick(Point pixel) {
  if (m_image.isNull() || !m_image.rect().contains(pixel.x, pixel.y)) return;
  const ColorWord color = ColorOfImage(m_image, pixel.x, pixel.y);
  for (std::size_t i = 0; i < m_views.size(); ++i) {
    if (Contains(m_views[i]->part(), pixel)) {
      showLoupe(i, pixel, color);
    } else if (m_loupes[i] != nullptr) {
      m_loupes[i]->hide();
    }
  }
  emit picked(color);
}

void StillImagePicker::showLoupe(std::size_t index, Point pixel, ColorWord picked) {
  Loupe* loupe = m_loupes[index];
  if (loupe == nullptr) return;
  const StillImageView& view = *m_views[index];
  // The loupe's device pixels are its screen's as Qt counts them, from the screen's corner; the
  // part's pixels outside it show as not read.
  const Rect part = view.part();
  const QPoint origin = view.screen()->geometry().topLeft();
  ScreenArea area =
      UnreadArea({origin.x() + pixel.x - part.x, origin.y() + pixel.y - part.y}, Loupe::kRadius);
  for (int row = 0; row < area.side(); ++row) {
    for (int column = 0; column < area.side(); ++column) {
      const int x = pixel.x - area.radius + column;
      const int y = pixel.y - area.radius + row;
      if (!Contains(part, {x, y})) continue;
      area.pixels[static_cast<std::size_t>(row * area.side() + column)] =
          ColorOfImage(m_image, x, y);
    }
  }
  // Where the desktop scaled its image, the loupe says so rather than pretend.
  using Label = LoupeLine::Label;
  std::vector<LoupeLine> lines;
  if (!m_exact) lines = {{Label::kScreen, picked}, {Label::kApproximate, std::nullopt}};
  loupe->showArea(area, picked, std::move(lines));
}

std::vector<Rect> StillImagePicker::parts() const {
  std::vector<Rect> all;
  for (const auto& view : m_views) all.push_back(view->part());
  return all;
}

void StillImagePicker::stepAim(int dx, int dy) {
  if (!m_aim) {
    // From the pointer; before it has moved, from the middle of the first output.
    const Rect first = m_views.front()->part();
    m_aim = m_pointer.value_or(Point{first.x + first.width / 2, first.y + first.height / 2});
  }
  m_aim = StepOverStillImage(*m_aim, dx, dy, parts());
  // Drawn on the output whose part holds it; the others draw none.
  for (const auto& view : m_views) {
    view->setAim(Contains(view->part(), *m_aim) ? m_aim : std::nullopt);
  }
  pick(*m_aim);
}

void StillImagePicker::onKey(int key, Qt::KeyboardModifiers modifiers) {
  if (const auto step = AimStepOfKey(key, modifiers)) return stepAim(step->x, step->y);
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      finish(true);
      break;
    case Qt::Key_Escape:
      finish(false);
      break;
    default:
      break;
  }
}

void StillImagePicker::finish(bool keep) {
  if (m_views.empty()) return;
  // At once: a window of the image left standing would hide the desktop as it is now.
  for (const auto& view : m_views) view->hide();
  removeViews();
  m_image = QImage();
  m_aim.reset();
  m_pointer.reset();
  m_pressedOnImage = false;
  m_window.widget.activateWindow();
  if (!keep) emit restored(m_before);
}

void StillImagePicker::end() {
  if (m_desktop) return m_desktop->end();
  finish(true);
}

void StillImagePicker::close() {
  finish(true);
  if (m_screenshots) m_screenshots->cancel();
  m_screenshots.reset();
  if (m_desktop) m_desktop->close();
  m_desktopService.reset();
}

PickChoice StillImagePicker::menuChoice() {
  if (m_desktop) return m_desktop->menuChoice();
  // The desktop publishes no monitor profile to a program that cannot read the screen.
  return {PickAs::kScreen, false,
          tr("Pick sRGB (%1)").arg(tr("this monitor has no colour profile"))};
}

}  // namespace tintora
