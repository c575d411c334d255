#include "app/startup.h"
#include "platform/session_bus.h"
#include "ui/Tintora_Form.h"
#include "ui/application.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  tintora::PreventSessionBusAutolaunch();
  if (const std::optional<int> exitCode = tintora::PrepareStart(argc, argv)) return *exitCode;
  tintora::Application application(argc, argv);
  const tintora::Translations translations;
  TFormTintora form;
  application.setTitle(QStringLiteral("Tintora"));
  form.show();
  return application.exec();
}
