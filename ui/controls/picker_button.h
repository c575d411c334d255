#pragma once

#include <QPushButton>

namespace tintora {

// The buttons that start a pick with their press and end it with their release.
constexpr bool IsPickButton(Qt::MouseButton button) {
  return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

// A push button that reports every press of the left, right or middle mouse button after its
// own handling of it. A left press first takes the keyboard focus and is dropped when the focus
// cannot move here; right and middle presses leave the focus where it is. A press without the
// mouse or the keys (a screen reader's "Press" action) counts as Space.
class PickerButton : public QPushButton {
  Q_OBJECT

 public:
  explicit PickerButton(QWidget* parent = nullptr);

 signals:
  void mouseDown(Qt::MouseButton button);
  // Space or Enter pressed while the button has the focus, in place of a click.
  void keyPick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Within the mouse's press, which Qt's own handling reports as pressed too.
  bool m_inMousePress = false;
  // Pressed by neither the mouse nor the keys, until its click.
  bool m_pressedOtherwise = false;
};

}  // namespace tintora
