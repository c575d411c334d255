#pragma once

// What a user does with the mouse in the colour list.

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "ui/controls/color_box.h"

namespace tintora::test {

// A click on the closed list opens it.
inline void OpenWithMouse(ColorBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Opens the list and clicks the row, scrolled into sight first.
inline void PickWithMouse(ColorBox* box, int row) {
  OpenWithMouse(box);
  QAbstractItemView* view = box->view();
  const QModelIndex index = box->model()->index(row, 0);
  view->scrollTo(index);
  const QPoint at = view->visualRect(index).center();
  // A move across the row, as a hand makes, lets the list take the release as a pick.
  QTest::mouseMove(view->viewport(), at - QPoint(20, 0));
  QTest::mouseMove(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A click in the middle of the widget, handed to its window as the window system hands it: an
// open list sees it first, as a click outside itself.
inline void ClickThroughWindow(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(window, widget->rect().center()));
}

// Wheel notches over the middle of the widget (positive away from the user), handed to its
// window, which finds the widget under the pointer.
inline void WheelOver(QWidget* widget, int notches) {
  QWidget* window = widget->window();
  const QPoint at = widget->rect().center();
  QWheelEvent event(widget->mapTo(window, at), widget->mapToGlobal(at), QPoint(),
                    QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(window->windowHandle(), &event);
}

}  // namespace tintora::test
