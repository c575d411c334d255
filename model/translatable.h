#pragma once

// Marks a text for Qt's translation tools where no Qt header may go, as QT_TRANSLATE_NOOP does:
// lupdate is told to read it as that (translations/CMakeLists.txt). The text stays as it is; the
// code that shows it translates it in that context.
#define TINTORA_TRANSLATE_NOOP(context, text) text
