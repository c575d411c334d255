// Cost of one SycnColorEdits call: with the colour already shown (the picker's common case)
// and with a new colour each time, and with the repaint that follows. Runs on the offscreen
// platform unless told otherwise.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>

#include "ui/Tintora_Form.h"
#include "ui/application.h"

namespace {

TFormTintora* g_form = nullptr;

void BM_SyncUnchanged(benchmark::State& state) {
  g_form->SycnColorEdits(0x3366CC);
  for (auto _ : state) g_form->SycnColorEdits(0x3366CC);
}
BENCHMARK(BM_SyncUnchanged);

void BM_SyncChanged(benchmark::State& state) {
  std::uint32_t color = 0;
  for (auto _ : state) {
    color = (color + 0x010203) & 0xFFFFFF;
    g_form->SycnColorEdits(color);
  }
}
BENCHMARK(BM_SyncChanged);

// A new colour and the window's repaint of it, as a frame of a pick paints it: the fields, the
// label, the swatch and the list's closed field, into the offscreen platform's backing store.
void BM_SyncChangedAndPainted(benchmark::State& state) {
  std::uint32_t color = 0;
  for (auto _ : state) {
    color = (color + 0x010203) & 0xFFFFFF;
    g_form->SycnColorEdits(color);
    QCoreApplication::sendPostedEvents();
  }
}
BENCHMARK(BM_SyncChangedAndPainted);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tintora::Application application(argc, argv);
  TFormTintora form;
  form.show();
  // Until the window is exposed, Qt paints nothing of it.
  while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
  g_form = &form;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
