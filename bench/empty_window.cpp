// The yardstick for start-up: an empty Qt window of Tintora's size, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(363, 186);
  window.show();
  return application.exec();
}
