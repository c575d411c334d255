#pragma once

// What a user does with the mouse in the colour list.

#include <QAbstractItemView>
#include <QTest>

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

}  // namespace tintora::test
