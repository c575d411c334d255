#pragma once

// What a user does in a text field, as steps for tables of cases.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <functional>

namespace tintora::test {

using Step = std::function<void(QWidget* field)>;

inline Step Type(const char* keys) {
  return [keys](QWidget* field) { QTest::keyClicks(field, QString::fromLatin1(keys)); };
}

inline Step Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers](QWidget* field) { QTest::keyClick(field, key, modifiers); };
}

// Puts the text on the clipboard and pastes it with Ctrl+V.
inline Step Paste(const char* text) {
  return [text](QWidget* field) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  };
}

}  // namespace tintora::test
