// Resident memory over many openings of the colour dialog, each run by the real runner as a
// double-click on the strip runs it, and closed again at once, alternately by OK and Cancel. A
// dialog that leaves something behind each time shows as a steady climb between the samples.
//   color_dialog_memory_probe [OPENINGS [EVERY]]    (default 1000, a sample every 100)
// Needs an X display (for instance Xvfb -noreset), where the buttons follow the desktop's theme.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/resident_memory.h"
#include "ui/color_dialog/color_dialog.h"

using tintora::bench::ResidentKb;

namespace {

// Closes the dialog once its window is on the screen and painted: OK or Cancel, as asked.
void CloseWhenShown(bool confirm) {
  QTimer::singleShot(1, [confirm] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->windowHandle() == nullptr ||
        !dialog->windowHandle()->isExposed()) {
      CloseWhenShown(confirm);
      return;
    }
    dialog->repaint();
    confirm ? dialog->accept() : dialog->reject();
  });
}

int Argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int openings = Argument(argc, argv, 1, 1000);
  const int every = Argument(argc, argv, 2, 100);
  tintora::ColorDialog dialog;
  dialog.Options = tintora::cdFullOpen | tintora::cdAnyColor;
  // One opening first, so that the samples leave out what the first one sets up for the run.
  CloseWhenShown(true);
  dialog.Execute(tintora::RunColorDialogWindow);
  const long first = ResidentKb(getpid());
  std::printf("openings  rss_kb  growth_kb\n%8d  %6ld  %9d\n", 0, first, 0);
  for (int i = 1; i <= openings; ++i) {
    dialog.Color = static_cast<std::uint32_t>(i * 2654435761u) & tintora::kMaxColor;
    CloseWhenShown(i % 2 == 0);
    dialog.Execute(tintora::RunColorDialogWindow);
    if (i % every == 0 || i == openings) {
      const long now = ResidentKb(getpid());
      std::printf("%8d  %6ld  %9ld\n", i, now, now - first);
      std::fflush(stdout);
    }
  }
  std::printf("%.2f kB an opening\n", static_cast<double>(ResidentKb(getpid()) - first) / openings);
  return 0;
}
