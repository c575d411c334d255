#include "ui/controls/paste_text.h"

#include <QGuiApplication>

namespace tintora {
namespace {

// The reader where another program holds the selection: Qt answers for what this program holds
// itself, and asked through the reader it would wait for itself.
SelectionReader* ReaderFor(SelectionReader* reader, QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection()) {
    return nullptr;
  }
  return reader;
}

SelectionReader::Selection SelectionOf(QClipboard::Mode mode) {
  return mode == QClipboard::Clipboard ? SelectionReader::Selection::kClipboard
                                       : SelectionReader::Selection::kPrimary;
}

}  // namespace

std::optional<QString> PasteText(SelectionReader* reader, QClipboard::Mode mode) {
  SelectionReader* holder = ReaderFor(reader, mode);
  if (holder == nullptr) return QGuiApplication::clipboard()->text(mode);
  const auto text = holder->text(SelectionOf(mode), kPasteDeadline);
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

bool MayPaste(SelectionReader* reader, QClipboard::Mode mode) {
  SelectionReader* holder = ReaderFor(reader, mode);
  if (holder == nullptr) return !QGuiApplication::clipboard()->text(mode).isEmpty();
  return holder->held(SelectionOf(mode));
}

}  // namespace tintora
