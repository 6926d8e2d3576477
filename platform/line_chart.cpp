#include "platform/line_chart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace quarnel {

namespace {

struct ChartsLibrary {
    QString chosenPath;
    MakeLineChart make = nullptr;  // once loaded
};

ChartsLibrary& charts() {
    static ChartsLibrary library;
    return library;
}

// The given path first, then beside the program (a build), then the game's
// library folder as installed (games/ and lib/games/quarnelgame/).
QStringList candidatePaths() {
    QStringList paths;
    if (!charts().chosenPath.isEmpty()) paths << charts().chosenPath;
    const QDir program(QCoreApplication::applicationDirPath());
    paths << program.filePath(QStringLiteral(QUARNEL_CHARTS_LIBRARY))
          << QDir::cleanPath(
                 program.filePath(QStringLiteral(QUARNEL_CHARTS_FOLDER "/" QUARNEL_CHARTS_LIBRARY)));
    return paths;
}

// The library stays loaded for the rest of the run: the charts made are its code.
MakeLineChart loadCharts(QString* why) {
    MakeLineChart& make = charts().make;
    if (make) return make;
    QStringList failures;
    for (const QString& path : candidatePaths()) {
        QLibrary library(path);
        if (!library.load()) {
            failures << library.errorString();
            continue;
        }
        make = reinterpret_cast<MakeLineChart>(library.resolve(kMakeLineChartSymbol));
        if (make) return make;
        failures << library.errorString();
        library.unload();
    }
    if (why) *why = failures.join('\n');
    return nullptr;
}

}  // namespace

std::unique_ptr<LineChart> makeLineChart(QWidget* parent, const QString& objectName, const QString& title,
                                         const QList<LineLook>& lines, QString* why) {
    const MakeLineChart make = loadCharts(why);
    if (!make) return nullptr;
    return std::unique_ptr<LineChart>(make(parent, objectName, title, lines));
}

void setChartsLibraryPath(const QString& path) {
    charts() = {path, nullptr};
}

}  // namespace quarnel
