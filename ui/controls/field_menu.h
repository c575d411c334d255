#pragma once

#include <functional>
#include <vector>

class QMenu;
class QObject;

namespace tintora {

// The items a text field's context menu may hold, each as QLineEdit's menu has it.
enum class FieldMenuItem { kUndo, kRedo, kCut, kCopy, kPaste, kDelete, kSelectAll };

struct FieldMenuEntry {
  FieldMenuItem item;
  bool enabled = true;
  std::function<void()> run;
};

// How the items show: as in QLineEdit's own menu (each shortcut after its text, unless the
// application says not to, the desktop theme's icon, QLineEdit's object names), or in QLineEdit's
// words alone.
enum class FieldMenuLook { kAsQLineEdit, kWordsOnly };

// Fills `menu` with the entries in the order given, in QLineEdit's words (Qt's catalogue
// translates them), with a separator wherever one of QLineEdit's groups ends: Undo and Redo;
// Cut, Copy, Paste and Delete; Select All. Each entry runs in the field's context, so none runs
// after the field has gone.
void FillFieldMenu(QMenu& menu, const QObject* field, FieldMenuLook look,
                   const std::vector<FieldMenuEntry>& entries);

}  // namespace tintora
