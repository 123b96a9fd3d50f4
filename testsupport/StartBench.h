#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

class QWidget;

namespace mm::bench {

// Shows a program's window and draws its first frame.
void showFirstFrame(QWidget& window);

// CPU of a whole fresh process (every thread, from its start: loading, the application object, the
// catalogues) to a program's first frame, beside a fresh process that shows a bare 800 x 600 Qt window
// instead, both run anew in each iteration: counters cpu_ms and bare_cpu_ms (medians) and x_bare, their
// ratio. The processes are this benchmark program started again with the filter "^<name>/": `name`
// is the benchmark's registered name, and the benchmark calls this function first thing. In those
// processes `start` builds the window and calls showFirstFrame, and the process ends at once.
void measureStartToFirstFrame(benchmark::State& state, const std::string& name,
                              const std::function<void()>& start);

} // namespace mm::bench
