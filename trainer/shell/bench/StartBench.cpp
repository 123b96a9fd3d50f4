// The trainer from building its main menu to the first frame of the login panel, with the default
// settings (full screen, the intro tune started: the splash's language choice is English), beside a
// bare window in the same run.
#include "testsupport/StartBench.h"
#include "trainer/shell/Tmenuform.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    mm::bench::measureStartToFirstFrame(state, "BM_StartToFirstFrame", [] {
        Tmenuform menu(QStringLiteral(MM_TABLES_FOLDER "/"));
        menu.show();
        menu.FormActivate([] { return QChar('E'); });
        mm::bench::showFirstFrame(menu);
    });
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
