#pragma once

#include <string>

namespace tintora {

// Whether an X server answers at name, a display name as $DISPLAY holds one.
bool XServerAnswers(const std::string& name);

}  // namespace tintora
