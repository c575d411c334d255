/*
 * Settles whatever can end the program without a window, then builds the application, platform and
 * form, and returns the event loop's result. Locals die in reverse order: form, platform,
 * application.
 */
#include <memory>
#include <optional>

#include "app/startup.h"
#include "platform/platform.h"
#include "platform/session_bus.h"
#include "translations/translations.h"
#include "ui/Tintora_Form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  tintora::PreventSessionBusAutolaunch();
  tintora::DescribeApplication();
  tintora::Translations translations;
  const tintora::CommandLine start = tintora::PrepareStart(argc, argv, translations);
  // Tests for presence, not value: --help sets 0 and must end here too.
  if (start.exitCode) return *start.exitCode;
  // An optional, so that reset() can end the guard as soon as the application stands.
  std::optional<tintora::PlatformStartGuard> platformStart(std::in_place, start);
  tintora::Application application(argc, argv);
  platformStart.reset();
  // Chosen once, and released before the application object.
  const std::unique_ptr<tintora::Platform> platform =
      tintora::OpenPlatform(start.options.desktopPicker);
  application.setPlatform(platform.get());
  // The install in PrepareStart served a core application that is gone by now.
  translations.install();
  tintora::FormDependencies dependencies;
  dependencies.takeFrom(*platform);
  dependencies.loupe = start.options.loupe;
  dependencies.pickAs = start.options.pickAs;
  TFormTintora form(std::move(dependencies));
  application.setTitle(QStringLiteral("Tintora"));
  form.show();
  return application.exec();
}
