/*
 * Builds a text field's context menu from a list of entries. A table gives each item its text,
 * shortcut, names and group; the loop then adds one action for each entry, with separators between
 * groups, and connects it to the entry's function. The look decides whether shortcuts, icons and
 * object names are added.
 */
#include "ui/controls/field_menu.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <optional>

#include "ui/controls/qt_text.h"

namespace tintora {

namespace {

struct ItemLook {
  const char* text;
  std::optional<QKeySequence::StandardKey> shortcut;
  // QLineEdit's object name for the item, and the name of its icon in the desktop's theme.
  const char* name;
  const char* icon;
  // Compared only with the group of the entry before; it does not sort the entries.
  int group;
};

ItemLook LookOf(FieldMenuItem item) {
  switch (item) {
    case FieldMenuItem::kUndo:
      return {"&Undo", QKeySequence::Undo, "edit-undo", "edit-undo", 0};
    case FieldMenuItem::kRedo:
      return {"&Redo", QKeySequence::Redo, "edit-redo", "edit-redo", 0};
    case FieldMenuItem::kCut:
      return {"Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut", 1};
    case FieldMenuItem::kCopy:
      return {"&Copy", QKeySequence::Copy, "edit-copy", "edit-copy", 1};
    case FieldMenuItem::kPaste:
      return {"&Paste", QKeySequence::Paste, "edit-paste", "edit-paste", 1};
    case FieldMenuItem::kDelete:
      return {"Delete", std::nullopt, "edit-delete", "edit-delete", 1};
    case FieldMenuItem::kSelectAll:
      // Leaves the switch for the return below, which also ends the function for a value outside
      // the enum.
      break;
  }
  return {"Select All", QKeySequence::SelectAll, "select-all", "edit-select-all", 2};
}

// The shortcut as QLineEdit's menu shows it after the item's text, unless the application says
// not to.
QString ShortcutText(std::optional<QKeySequence::StandardKey> key) {
  if (!key || QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) return {};
  // QMenu shows what follows a tab in its shortcut column. This is text only: the action gets no
  // key of its own.
  return QLatin1Char('\t') + QKeySequence(*key).toString(QKeySequence::NativeText);
}

}  // namespace

void FillFieldMenu(QMenu& menu, const QObject* field, FieldMenuLook look,
                   const std::vector<FieldMenuEntry>& entries) {
  const bool asQLineEdit = look == FieldMenuLook::kAsQLineEdit;
  if (asQLineEdit) menu.setObjectName(QStringLiteral("qt_edit_menu"));
  std::optional<int> group;
  for (const FieldMenuEntry& entry : entries) {
    const ItemLook item = LookOf(entry.item);
    // Undo, Cut, Copy have groups 0, 1, 1: one separator, before Cut. The first entry finds no
    // group set, so the menu never opens with a separator.
    if (group && *group != item.group) menu.addSeparator();
    group = item.group;
    QString text = QtText("QLineEdit", item.text);
    if (asQLineEdit) text += ShortcutText(item.shortcut);
    QAction* action = menu.addAction(text);
    action->setEnabled(entry.enabled);
    if (asQLineEdit) {
      action->setObjectName(QLatin1String(item.name));
      if (const QIcon themed = QIcon::fromTheme(QLatin1String(item.icon)); !themed.isNull()) {
        action->setIcon(themed);
      }
    }
    // Holds a copy of the function, since the caller's entries may be gone when the item is
    // chosen. An empty function would throw here.
    QObject::connect(action, &QAction::triggered, field, [run = entry.run] { run(); });
  }
}

}  // namespace tintora
