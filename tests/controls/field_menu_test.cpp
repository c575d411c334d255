// The text fields' context menus: the plain field's shows QLineEdit's own, item for item, and the
// masked field's has QLineEdit's words for the items it has, without shortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <ostream>

#include "ui/controls/mask_edit.h"
#include "ui/controls/plain_edit.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace tintora {
namespace {

// Each item as "text|on" or "text|off", a separator as "-", the items a line apart.
QString Items(const QMenu& menu) {
  QStringList items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      items << QStringLiteral("-");
    } else {
      items << action->text() +
                   (action->isEnabled() ? QStringLiteral("|on") : QStringLiteral("|off"));
    }
  }
  return items.join(QLatin1Char('\n'));
}

// The menu that a right-click on `field` opens, read while it shows, whether it runs a loop of
// its own or not.
QString MenuOf(QWidget* field) {
  QString items;
  bool read = false;
  auto readAndClose = [&] {
    if (read) return;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      items = Items(*menu);
      menu->close();
    }
    read = true;
  };
  QTimer::singleShot(0, field, readAndClose);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(field, &event);
  readAndClose();
  return items;
}

struct FieldState {
  const char* name;
  const char* text;
  // Typed after the text is set, so that there is something to undo.
  const char* typed;
  int selectionStart;
  int selectionLength;
  bool readOnly;
  QLineEdit::EchoMode echo;
  const char* clipboard;
};

TEST(FieldMenuTest, ThePlainFieldsMenuIsQLineEditsItemForItem) {
  const FieldState states[] = {
      {"empty", "", "", 0, 0, false, QLineEdit::Normal, ""},
      {"text, caret only", "12345", "", 2, 0, false, QLineEdit::Normal, ""},
      {"part selected, clipboard text", "12345", "", 1, 2, false, QLineEdit::Normal, "7"},
      {"all selected", "12345", "", 0, 5, false, QLineEdit::Normal, "7"},
      {"typed, so undo", "12", "34", 0, 0, false, QLineEdit::Normal, ""},
      {"read-only with a selection", "12345", "", 1, 2, true, QLineEdit::Normal, "7"},
      {"hidden text", "12345", "", 1, 2, false, QLineEdit::Password, "7"},
  };
  for (const FieldState& state : states) {
    SCOPED_TRACE(state.name);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(state.clipboard));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new PlainEdit(&window);
    auto* qt = new QLineEdit(&window);
    layout->addWidget(plain);
    layout->addWidget(qt);
    window.show();
    for (QLineEdit* field : {static_cast<QLineEdit*>(plain), qt}) {
      field->setEchoMode(state.echo);
      field->QLineEdit::setText(QString::fromLatin1(state.text));
      QTest::keyClicks(field, state.typed);
      field->setSelection(state.selectionStart, state.selectionLength);
      field->setReadOnly(state.readOnly);
    }
    const std::unique_ptr<QMenu> standard(qt->createStandardContextMenu());
    EXPECT_EQ(MenuOf(plain), Items(*standard));
  }
}

TEST(FieldMenuTest, TheMaskedFieldsMenuHasQLineEditsWordsWithoutShortcuts) {
  QWidget window;
  auto* field = new MaskEdit(&window);
  field->setEditMask(QStringLiteral("!\\#>AAAAAA;1; "));
  field->setText(QStringLiteral("#123456"));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(field->hasFocus());
  QGuiApplication::clipboard()->setText(QStringLiteral("654321"));
  EXPECT_EQ(MenuOf(field), "Cu&t|on\n&Copy|on\n&Paste|on\n-\nSelect All|on");
  // At the end position the field has no selection, and an empty clipboard has nothing to paste.
  QTest::keyClick(field, Qt::Key_End);
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(MenuOf(field), "Cu&t|off\n&Copy|off\n&Paste|off\n-\nSelect All|on");
}

}  // namespace
}  // namespace tintora
