#include "ui/application.h"

#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

namespace tintora {

namespace {
// The sizes of the icon's images, as the icon theme holds them too.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

void ShowMessageBox(QMessageBox::Icon icon, const QString& text, const QString& title) {
  // Without a window manager nobody hands the activation back when the box closes, and the next
  // key would go nowhere.
  const QPointer<QWidget> active = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Qt drops the window system's request to close a window that the box blocks: the box gives
    // way, and the request then reaches the window, as it does once the box is closed.
    Platform* platform =
        Application::instance() != nullptr ? Application::instance()->platform() : nullptr;
    const auto watch =
        platform == nullptr ? nullptr : platform->watchCloseRequests([&box](std::uintptr_t window) {
          for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top != &box && top->isVisible() && top->internalWinId() == window) {
              box.done(QMessageBox::Ok);
              return;
            }
          }
        });
    box.exec();
  }
  if (active == nullptr || !active->isVisible()) return;
  if (focus != nullptr && focus->window() == active) focus->setFocus(Qt::ActiveWindowFocusReason);
  active->activateWindow();
}
}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      m_title(TitleFromExecutable(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())),
      m_errorBox(ShowStandardErrorBox),
      m_noticeBox(ShowStandardNoticeBox) {
  DescribeApplication();
  // Every pointer movement during a pick reads the pixel under it: no merging of motion events.
  setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  // The window is laid out by hand, and what it shows reads left to right in every script
  // (#RRGGBB, 0x, digits): neither -reverse nor a right-to-left catalogue of Qt's mirrors any of
  // its windows or menus, rather than mirroring only the parts that Qt lays out itself.
  setLayoutDirection(Qt::LeftToRight);
  // The title bar and the taskbar entry show the program's icon; the files load when first drawn.
  QIcon icon;
  for (const int size : kIconSizes) {
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  }
  setWindowIcon(icon);
}

Application* Application::instance() { return static_cast<Application*>(qApp); }

void Application::showException(const std::exception& error) const {
  m_errorBox(ErrorBoxText(QString::fromUtf8(error.what())), m_title);
}

void Application::showNotice(const QString& message) const {
  m_noticeBox(ErrorBoxText(message), m_title);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    handleException(receiver, error);
  } catch (...) {
    handleException(receiver, std::runtime_error(tr("Unknown exception").toStdString()));
  }
  return false;
}

void Application::handleException(QObject* receiver, const std::exception& error) {
  // A held pointer grab would keep every other program from the mouse while the box is open.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (m_exceptionHandler) {
    m_exceptionHandler(receiver, error);
  } else {
    showException(error);
  }
}

void DescribeApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("tintora"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TINTORA_VERSION));
  // On Wayland the compositor matches the window to its desktop entry, and so its icon, by this.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tintora.Tintora"));
}

QString TitleFromExecutable(const QString& path) {
  QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
  return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + QLatin1Char('.');
  return message;
}

void ShowStandardErrorBox(const QString& text, const QString& title) {
  ShowMessageBox(QMessageBox::Critical, text, title);
}

void ShowStandardNoticeBox(const QString& text, const QString& title) {
  ShowMessageBox(QMessageBox::Information, text, title);
}

}  // namespace tintora

#if defined(__SANITIZE_ADDRESS__)
// Qt is built without frame pointers: only the slow unwinder gives whole allocation stacks. The
// suppressions below are known and not ours: no table of their use at exit.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0:print_suppressions=0";
}

// Leaks inside the platform's libraries that no code of ours can free: the session bus
// connection, and accessibility interfaces left behind when an exception unwinds through Qt.
// Not a leak but unseen: fontconfig keeps a pattern's elements as an offset from the pattern, not
// a pointer, so those of its configuration's patterns look unreachable while it still owns them.
// Qt frees them as it closes; where the program ends with exit(1), the X server gone, it does not.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:QAccessibleObject::QAccessibleObject\n"
         "leak:FcInitLoadConfigAndFonts\n";
}
#endif
