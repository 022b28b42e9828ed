// Parsing, binding, post-building and hashing the shipped configuration document. The budget is 50 ms.
#include <benchmark/benchmark.h>

#include "config/ConfigLookups.h"

namespace morvane {
namespace {

void LoadShippedConfiguration(benchmark::State& state) {
  for (auto _ : state) {
    ConfigLookups data;
    if (!data.LoadBundled()) state.SkipWithError(data.LoadingError().c_str());
  }
}
BENCHMARK(LoadShippedConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
