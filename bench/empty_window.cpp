// The yardsticks for start-up: an empty Qt window of Tintora's size, and with `--text` the same
// window showing one line of text, which costs the font set-up every window with text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(363, 186);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* label = new QLabel(QStringLiteral("Tintora"), &window);
    label->move(28, 24);
  }
  window.show();
  return application.exec();
}
