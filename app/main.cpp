#include <optional>

#include "app/startup.h"
#include "platform/session_bus.h"
#include "ui/Tintora_Form.h"
#include "ui/application.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
  tintora::PreventSessionBusAutolaunch();
  const tintora::CommandLine start = tintora::PrepareStart(argc, argv);
  if (start.exitCode) return *start.exitCode;
  std::optional<tintora::PlatformStartGuard> platformStart(std::in_place, start);
  tintora::Application application(argc, argv);
  platformStart.reset();
  const tintora::Translations translations;
  tintora::FormDependencies dependencies;
  dependencies.loupe = start.options.loupe;
  TFormTintora form(std::move(dependencies));
  application.setTitle(QStringLiteral("Tintora"));
  form.show();
  return application.exec();
}
