// The yardsticks for start-up: an empty Qt window of Tintora's size, and with `--text` the same
// window showing one line of text, which costs the font set-up every window with text pays. With
// `--no-compression`, Qt merges no events, as in Tintora, which picks at every pointer move: the
// yardstick of bench/monitor_burst.sh for what that costs Qt's own screen handling.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  bool text = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--text") == 0) text = true;
    if (std::strcmp(argv[i], "--no-compression") == 0) {
      application.setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    }
  }
  QWidget window;
  window.setFixedSize(363, 186);
  if (text) {
    auto* label = new QLabel(QStringLiteral("Tintora"), &window);
    label->move(28, 24);
  }
  window.show();
  return application.exec();
}
