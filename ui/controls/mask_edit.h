#pragma once

#include <QLineEdit>
#include <QString>

#include "platform/base/selection_reader.h"
#include "ui/engines/mask_engine.h"

class QContextMenuEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace tintora {

// A masked single-line field: a literal prefix the user cannot change and fixed positions that
// are typed over. All behaviour lives in MaskEngine; this widget turns key, mouse, clipboard and
// focus events into engine operations and shows the engine's text and cursor. Qt's own input
// mask is never used, its rules differ.
//
// The field never edits its own text: every route of QLineEdit that would is sealed.
// - keys: every key press is handled here; undo/redo and other editing shortcuts type refused
//   control characters, so QLineEdit's key bindings never run;
// - input methods: a commit is typed through the engine, a preedit is not shown;
// - mouse: drops are refused, the middle button does not paste, the context menu is this
//   widget's own, its actions run engine operations;
// - functions: text(), setText(), displayText() hide QLineEdit's; what is still called through a
//   QLineEdit* (undo, redo, insert, clear, setText, ...) is reverted to the engine's text at once.
//
// Leaving the field, or pressing Enter, with a required position still blank after an edit
// throws EDBEditError out of the event handler, with the focus kept in the field; the
// application's notify() catches it.
class MaskEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)

 public:
  explicit MaskEdit(QWidget* parent = nullptr);

  void setEditMask(const QString& mask);
  QString editMask() const;

  // Where a paste asks another program for its text (PasteText); none: Qt's clipboard.
  void setSelectionReader(SelectionReader* reader) { m_selectionReader = reader; }

  // These hide QLineEdit's functions of the same names on purpose: every program write goes
  // through the engine, which compares first and keeps the mask's shape.
  QString text() const;
  void setText(const QString& text);
  QString displayText() const;
  void setDisplayText(const QString& text);

  int caretPosition() const;
  void setCaretPosition(int position);

 signals:
  // After every change of the display text, emitted directly from inside the operation.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleKey(const QKeyEvent& event);
  bool handleClipboardKey(const QKeyEvent& event);
  bool handleCursorKey(const QKeyEvent& event);
  bool handleEditKey(const QKeyEvent& event);
  bool handleTypingKey(const QKeyEvent& event);
  // The clipboard's text through the mask, unless its holder does not hand it over in time.
  void paste();
  void typeText(const QString& text);
  void validate(bool leftByMouse);
  void reclaimFocus();
  void swallowRestOfClick();
  void syncView();

  MaskEngine m_engine;
  SelectionReader* m_selectionReader = nullptr;
  // Set between entering the field and leaving it for another control of the window; a focus
  // return from a menu, a dialog or another program is no new entry.
  bool m_entered = false;
  bool m_reclaimingFocus = false;
  bool m_dragging = false;
  bool m_swallowingClick = false;
};

}  // namespace tintora
