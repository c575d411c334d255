#include "app/startup.h"
#include "platform/session_bus.h"
#include "ui/Tintora_Form.h"
#include "ui/application.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  tintora::PreventSessionBusAutolaunch();
  const tintora::CommandLine start = tintora::PrepareStart(argc, argv);
  if (start.exitCode) return *start.exitCode;
  tintora::Application application(argc, argv);
  const tintora::Translations translations;
  tintora::FormDependencies dependencies;
  dependencies.loupe = start.options.loupe;
  dependencies.pickAs = start.options.pickAs;
  TFormTintora form(std::move(dependencies));
  application.setTitle(QStringLiteral("Tintora"));
  form.show();
  return application.exec();
}
