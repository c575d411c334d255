#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

#include "platform/base/platform.h"

namespace tintora {

// The application object: its title, and the catch of every exception that escapes an event
// handler, which then goes to the installed handler or straight to the error box.
class Application : public QApplication {
  Q_OBJECT

 public:
  using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;
  using ErrorBox = std::function<void(const QString& text, const QString& title)>;

  Application(int& argc, char** argv);

  static Application* instance();

  QString title() const { return m_title; }
  void setTitle(const QString& title) { m_title = title; }

  void setExceptionHandler(ExceptionHandler handler) { m_exceptionHandler = std::move(handler); }
  // Tests answer the error box through this instead of a modal loop.
  void setErrorBox(ErrorBox box) { m_errorBox = std::move(box); }

  // The standard error box for an exception, under the application's title.
  void showException(const std::exception& error) const;

  // Tests answer the notice box through this instead of a modal loop.
  void setNoticeBox(ErrorBox box) { m_noticeBox = std::move(box); }
  // Something the user should know that is no failure of the program, such as a desktop service
  // that is missing: the information box, worded as the error box words its messages.
  void showNotice(const QString& message) const;

  // The platform chosen at start, which the boxes ask for a watch on close requests; it must
  // outlive every box. None in tests: no watch.
  void setPlatform(Platform* platform) { m_platform = platform; }
  Platform* platform() const { return m_platform; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void handleException(QObject* receiver, const std::exception& error);

  QString m_title;
  ExceptionHandler m_exceptionHandler;
  ErrorBox m_errorBox;
  ErrorBox m_noticeBox;
  Platform* m_platform = nullptr;
};

// The program's name, version and desktop entry, for the command line, the window system and
// the desktop. Needs no application object: the command line is read before there is one.
void DescribeApplication();

// The title a program gets from its file name: no folder, nothing from the first full stop on,
// every letter after the first in lower case.
QString TitleFromExecutable(const QString& path);

// An error message as the box shows it: a full stop appended unless the message is empty or
// already ends in punctuation, a blank or a control character.
QString ErrorBoxText(const QString& message);

// Shows a critical message box with one OK button; every other window waits until it closes.
// Afterwards the window that was active is active again, with the focus where it was.
void ShowStandardErrorBox(const QString& text, const QString& title);
// The same with the information icon.
void ShowStandardNoticeBox(const QString& text, const QString& title);

}  // namespace tintora
