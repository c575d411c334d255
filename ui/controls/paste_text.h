#pragma once

#include <QClipboard>
#include <QString>
#include <chrono>
#include <optional>

#include "platform/base/selection_reader.h"

namespace tintora {

// How long a paste waits, in all, for the program that holds the clipboard to hand its text over.
inline constexpr std::chrono::milliseconds kPasteDeadline{1000};

// The text a paste puts in: this program's own clipboard at once; another program's asked of it
// through reader with kPasteDeadline in all, or through Qt's clipboard where there is no reader.
// Nothing where the holder has not handed its text over in time: the paste then does nothing.
std::optional<QString> PasteText(SelectionReader* reader,
                                 QClipboard::Mode mode = QClipboard::Clipboard);

// Whether a paste may find text, told without asking the program that holds the clipboard: with
// a reader, whether any program holds it.
bool MayPaste(SelectionReader* reader, QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace tintora
