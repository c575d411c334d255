// Cost of one SycnColorEdits call: with the colour already shown (the picker's common case)
// and with a new colour each time. Runs on the offscreen platform unless told otherwise.
#include <benchmark/benchmark.h>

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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tintora::Application application(argc, argv);
  TFormTintora form;
  form.show();
  g_form = &form;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
