#pragma once

#include <memory>

#include "platform/base/selection_reader.h"

namespace tintora {

// A reader on a connection of its own to the X display of that name ($DISPLAY when null); null
// where the display takes no second connection.
std::unique_ptr<SelectionReader> OpenXcbSelectionReader(const char* displayName);

}  // namespace tintora
