#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "model/color_management/display_profile.h"
#include "model/color_model.h"

namespace tintora {

// The key that opens the swatch's menu from anywhere in the window; the menu names it.
inline constexpr QKeyCombination kCopyMenuKey(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);

// The pair of menu entries below "Copy as" that choose what a pick gives.
struct PickChoice {
  PickAs current = PickAs::kScreen;
  bool available = true;  // false: both shown, neither can be chosen
  QString srgbText;       // the sRGB entry's text: the profile it converts through, or why not
};

// A square filled with one colour inside a flat two-line frame. It never takes the focus. Its
// colour can be dragged out, and its context menu copies it as text, also while it is disabled.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  ColorWord color() const { return m_color; }
  // Repaints only when the colour differs from the one shown.
  void setColor(ColorWord color);
  // The context menu at the swatch, as a key opens it.
  void showCopyMenu();

  // Adds the pick's choice to the menu, as describe tells it when the menu opens; choose runs
  // with the entry chosen. Without it the menu only copies.
  void setPickChoice(std::function<PickChoice()> describe, std::function<void(PickAs)> choose);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void describeColor();
  // "Copy as", one entry a text of the colour, each putting exactly its text on the clipboard;
  // below it the pick's choice, where one is set.
  void showCopyMenu(const QPoint& globalPosition);

  ColorWord m_color = 0;
  std::function<PickChoice()> m_describePickChoice;
  std::function<void(PickAs)> m_choosePick;
};

}  // namespace tintora
