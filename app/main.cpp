#include "ui/Tintora_Form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  tintora::Application application(argc, argv);
  TFormTintora form;
  application.setTitle(QStringLiteral("Tintora"));
  form.show();
  return application.exec();
}
