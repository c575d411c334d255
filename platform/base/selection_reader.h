#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace tintora {

// The text of the clipboard, or of the primary selection, that another program holds, asked of
// that program with a deadline: a holder that never answers, or that stalls half-way through an
// incremental transfer, must not hold up the window for longer.
class SelectionReader {
 public:
  enum class Selection { kClipboard, kPrimary };

  virtual ~SelectionReader() = default;

  // Whether some program holds the selection: a question to the window system, none to the holder.
  virtual bool held(Selection selection) = 0;
  // The selection's text in UTF-8 as its holder hands it over within deadline, in all; nothing
  // where it has none as text, refuses, or has not handed all of it over in time.
  virtual std::optional<std::string> text(Selection selection,
                                          std::chrono::milliseconds deadline) = 0;
};

}  // namespace tintora
