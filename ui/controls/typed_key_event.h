#pragma once

#include "ui/engines/typed_key.h"

class QKeyEvent;

namespace tintora {

// What `event` types in a text field by the rules given (DecodeTypedKey).
TypedKey TypedKeyOf(const QKeyEvent& event, const TypingRules& rules);

}  // namespace tintora
