#pragma once

#include <QCoreApplication>
#include <QString>

namespace tintora {

// A text in the words of one of Qt's own widgets (context "QLineEdit", "QComboBox", ...), which
// Qt's catalogue translates for every language it has. lupdate takes only literal calls of tr()
// and translate(), so it leaves these to Qt's catalogue rather than to the program's.
inline QString QtText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

}  // namespace tintora
