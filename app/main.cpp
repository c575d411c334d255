#include "platform/session_bus.h"
#include "ui/Tintora_Form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  tintora::PreventSessionBusAutolaunch();
  tintora::Application application(argc, argv);
  TFormTintora form;
  application.setTitle(QStringLiteral("Tintora"));
  form.show();
  return application.exec();
}
