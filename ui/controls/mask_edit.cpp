#include "ui/controls/mask_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <string>

#include "ui/controls/field_frame_cache_style.h"
#include "ui/controls/field_menu.h"
#include "ui/controls/paste_text.h"
#include "ui/controls/typed_key_event.h"

namespace tintora {

namespace {

std::string ToAscii(const QString& text) { return text.toLatin1().toStdString(); }

bool IsMouseEvent(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent) {
  // Repainted with every picked colour: the frame is drawn once and copied.
  setStyle(FieldFrameCacheStyle::shared());
  // A drop would edit the raw text behind the engine's back.
  setAcceptDrops(false);
  // The last seal: whatever still edits QLineEdit's text directly (undo(), insert(), clear() or
  // setText() called through a QLineEdit*) is put back to the engine's text at once.
  connect(this, &QLineEdit::textChanged, this, &MaskEdit::syncView);
  m_engine.setHooks({
      .changed =
          [this] {
            // Handlers run with the widget already showing what they read.
            syncView();
            emit changed();
          },
      .beep = [] { QApplication::beep(); },
      .writeClipboard =
          [](const std::string& text) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
          },
  });
}

void MaskEdit::setEditMask(const QString& mask) {
  m_engine.setEditMask(ToAscii(mask));
  setMaxLength(m_engine.hasMask() ? m_engine.endPosition() : 32767);
  syncView();
}

QString MaskEdit::editMask() const { return QString::fromLatin1(m_engine.editMask()); }

QString MaskEdit::text() const { return QString::fromLatin1(m_engine.text()); }

void MaskEdit::setText(const QString& text) {
  m_engine.setText(ToAscii(text));
  syncView();
}

QString MaskEdit::displayText() const { return QString::fromLatin1(m_engine.displayText()); }

void MaskEdit::setDisplayText(const QString& text) {
  m_engine.setDisplayText(ToAscii(text));
  syncView();
}

int MaskEdit::caretPosition() const { return m_engine.caretPosition(); }

void MaskEdit::setCaretPosition(int position) {
  m_engine.setCaretPosition(position);
  syncView();
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
  event->setAccepted(handleKey(*event));
  syncView();
}

bool MaskEdit::handleKey(const QKeyEvent& event) {
  return handleClipboardKey(event) || handleCursorKey(event) || handleEditKey(event) ||
         handleTypingKey(event);
}

bool MaskEdit::handleEditKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      m_engine.backspace();
      return true;
    case Qt::Key_Delete:
      m_engine.deleteForward();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      validate(false);
      return true;
    case Qt::Key_Escape:
      // Without edits to abandon, Escape is left to the window.
      if (!m_engine.isModified()) return false;
      m_engine.escape();
      return true;
    default:
      return false;
  }
}

bool MaskEdit::handleTypingKey(const QKeyEvent& event) {
  // Backspace, Enter and Escape have been the field's edit keys by now; Tab, Escape without edits
  // and the like type nothing and go on to the window. Ctrl with a letter types its control
  // character, which every position refuses.
  const TypedKey typed = TypedKeyOf(event, {.editKeysAsControls = false, .singleCharacter = false});
  if (typed.kind == TypedKey::Kind::kNothing) return false;
  for (const char32_t c : typed.characters) m_engine.typeChar(c);
  return true;
}

bool MaskEdit::handleClipboardKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = modifiers == Qt::ControlModifier;
  const bool shift = modifiers == Qt::ShiftModifier;
  const int key = event.key();
  if (event.matches(QKeySequence::Cut) || (ctrl && key == Qt::Key_X) ||
      (shift && key == Qt::Key_Delete)) {
    m_engine.cut();
  } else if (event.matches(QKeySequence::Copy) || (ctrl && key == Qt::Key_C) ||
             (ctrl && key == Qt::Key_Insert)) {
    m_engine.copy();
  } else if (event.matches(QKeySequence::Paste) || (ctrl && key == Qt::Key_V) ||
             (shift && key == Qt::Key_Insert)) {
    paste();
  } else {
    return false;
  }
  return true;
}

bool MaskEdit::handleCursorKey(const QKeyEvent& event) {
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  switch (event.key()) {
    case Qt::Key_Left:
      ctrl ? m_engine.wordLeft() : shift ? m_engine.extendLeft() : m_engine.moveLeft();
      return true;
    case Qt::Key_Right:
      ctrl ? m_engine.wordRight() : shift ? m_engine.extendRight() : m_engine.moveRight();
      return true;
    case Qt::Key_Home:
      shift ? m_engine.extendHome() : m_engine.moveHome();
      return true;
    case Qt::Key_End:
      shift ? m_engine.extendEnd() : m_engine.moveEnd();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;  // a single-line field has nowhere to go
    default:
      return false;
  }
}

void MaskEdit::paste() {
  // A holder that did not hand its text over in time leaves the field as it was.
  if (const std::optional<QString> text = PasteText(m_selectionReader))
    m_engine.pasteText(text->toStdU32String());
}

void MaskEdit::typeText(const QString& text) {
  for (const char32_t c : text.toStdU32String()) m_engine.typeChar(c);
}

void MaskEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Composed text arrives here instead of as key presses; it is typed like keys.
  typeText(event->commitString());
  event->accept();
  syncView();
}

void MaskEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_dragging = true;
  m_engine.mousePress(cursorPositionAt(event->position().toPoint()),
                      event->modifiers() & Qt::ShiftModifier);
  syncView();
}

void MaskEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging || !(event->buttons() & Qt::LeftButton)) return;
  m_engine.mouseDrag(cursorPositionAt(event->position().toPoint()));
  syncView();
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event) {
  // Not QLineEdit's: its middle button would paste the selection behind the engine's back.
  if (event->button() == Qt::LeftButton) m_dragging = false;
}

void MaskEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_dragging = false;
  m_engine.selectWordAt(cursorPositionAt(event->position().toPoint()));
  syncView();
}

void MaskEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (!m_entered && !m_reclaimingFocus) {
    // A click places the cursor itself; every other way in selects the whole text.
    m_engine.enter(event->reason() != Qt::MouseFocusReason);
  }
  m_entered = true;
  syncView();
}

void MaskEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  syncView();
  // Qt has already moved the focus. Only a move to another control of this window leaves the
  // field: menus, dialogs and other programs give it back as it was.
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next == this || next->window() != window()) return;
  m_entered = false;
  validate(event->reason() == Qt::MouseFocusReason);
}

void MaskEdit::validate(bool leftByMouse) {
  try {
    m_engine.validate([this] { reclaimFocus(); });
  } catch (...) {
    syncView();
    // The click that tried to leave must not go on to press a button or open a list.
    if (leftByMouse) swallowRestOfClick();
    throw;
  }
}

void MaskEdit::reclaimFocus() {
  if (hasFocus()) return;
  m_reclaimingFocus = true;
  setFocus(Qt::OtherFocusReason);
  m_reclaimingFocus = false;
}

void MaskEdit::swallowRestOfClick() {
  if (m_swallowingClick) return;
  m_swallowingClick = true;
  qApp->installEventFilter(this);
}

bool MaskEdit::eventFilter(QObject* watched, QEvent* event) {
  // Only widget-level deliveries: the window still has to see the release to end its implicit
  // grab.
  if (!m_swallowingClick || !watched->isWidgetType() || watched == this || !IsMouseEvent(*event)) {
    return QLineEdit::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    m_swallowingClick = false;
    qApp->removeEventFilter(this);
  }
  return true;
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event) {
  // QLineEdit's own menu edits the raw text; this one goes through the engine, in the words of
  // QLineEdit's where it has the same items.
  QMenu menu(this);
  const bool hasSelection = m_engine.selectionLength() > 0;
  auto run = [this](void (MaskEngine::*operation)()) {
    return [this, operation] {
      (m_engine.*operation)();
      syncView();
    };
  };
  FillFieldMenu(menu, this, FieldMenuLook::kWordsOnly,
                {{FieldMenuItem::kCut, hasSelection, run(&MaskEngine::cut)},
                 {FieldMenuItem::kCopy, hasSelection, [this] { m_engine.copy(); }},
                 {FieldMenuItem::kPaste, MayPaste(m_selectionReader),
                  [this] {
                    paste();
                    syncView();
                  }},
                 {FieldMenuItem::kSelectAll, true, run(&MaskEngine::selectAll)}});
  menu.exec(event->globalPos());
}

void MaskEdit::syncView() {
  // Touches the line edit only where it differs: an unchanged field must not even repaint.
  const QString shown = QString::fromLatin1(m_engine.displayText());
  if (QLineEdit::text() != shown) QLineEdit::setText(shown);
  const int start = m_engine.selectionStart();
  // The cursor exists only while the field has the focus.
  const int length = hasFocus() ? m_engine.selectionLength() : 0;
  if (length > 0) {
    if (selectionStart() != start || selectionLength() != length || cursorPosition() != start) {
      setSelection(start + length, -length);
    }
  } else if (hasSelectedText() || cursorPosition() != start) {
    setCursorPosition(start);
  }
}

}  // namespace tintora
