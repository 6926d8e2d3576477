// The main of the window benchmarks: Google Benchmark's, inside a Qt
// application on the offscreen platform, with the charts library of this build.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/line_chart.h"
#include "platform/window_look.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quarnel::setChartsLibraryPath(QUARNEL_CHARTS_PATH);  // the one built with the benchmarks
    quarnel::useGameText();                              // as the game draws its text
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
