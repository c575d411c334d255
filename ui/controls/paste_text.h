#pragma once

#include <QClipboard>
#include <QString>
#include <chrono>
#include <optional>

namespace tintora {

// How long a paste waits, in all, for the program that holds the clipboard to hand its text over.
inline constexpr std::chrono::milliseconds kPasteDeadline{1000};

// The text a paste puts in: this program's own clipboard at once; another program's asked of it,
// on X11 with kPasteDeadline in all, elsewhere through Qt's clipboard. Nothing where the holder
// has not handed its text over in time: the paste then does nothing.
std::optional<QString> PasteText(QClipboard::Mode mode = QClipboard::Clipboard);

// Whether a paste may find text, told without asking the program that holds the clipboard: on
// X11, whether any program holds it.
bool MayPaste(QClipboard::Mode mode = QClipboard::Clipboard);

}  // namespace tintora
