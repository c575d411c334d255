#include "ui/controls/paste_text.h"

#include <QGuiApplication>
#include <QPointer>
#include <memory>

#include "platform/base/selection_reader.h"

namespace tintora {
namespace {

// The reader lives as long as the application object, whose display it reads.
class ReaderHolder : public QObject {
 public:
  explicit ReaderHolder(QObject* application)
      : QObject(application), reader(OpenX11SelectionReader()) {}
  const std::unique_ptr<SelectionReader> reader;
};

// Where another program holds the selection and X11 can be asked with a deadline, the reader.
SelectionReader* ReaderFor(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // Qt answers for what this program holds itself; asked over X, it would wait for itself.
  if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection()) {
    return nullptr;
  }
  static QPointer<ReaderHolder> holder;
  if (holder == nullptr && qApp != nullptr) holder = new ReaderHolder(qApp);
  return holder != nullptr ? holder->reader.get() : nullptr;
}

SelectionReader::Selection SelectionOf(QClipboard::Mode mode) {
  return mode == QClipboard::Clipboard ? SelectionReader::Selection::kClipboard
                                       : SelectionReader::Selection::kPrimary;
}

}  // namespace

std::optional<QString> PasteText(QClipboard::Mode mode) {
  SelectionReader* reader = ReaderFor(mode);
  if (reader == nullptr) return QGuiApplication::clipboard()->text(mode);
  const auto text = reader->text(SelectionOf(mode), kPasteDeadline);
  if (!text) return std::nullopt;
  return QString::fromStdString(*text);
}

bool MayPaste(QClipboard::Mode mode) {
  SelectionReader* reader = ReaderFor(mode);
  if (reader == nullptr) return !QGuiApplication::clipboard()->text(mode).isEmpty();
  return reader->held(SelectionOf(mode));
}

}  // namespace tintora
