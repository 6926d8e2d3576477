// Every window as the player first sees it: no label needs more room than it
// has, so no line of a text is ever cut off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <climits>
#include <string>
#include <vector>

#include "app/window_factories.h"
#include "core/main_windows.h"
#include "core/startup_windows.h"
#include "support/ui_session.h"

using namespace quarnel;

namespace {

// The size a label's text needs at the label's width.
QSize needed(const QLabel* label) {
    if (label->wordWrap()) return {label->width(), label->heightForWidth(label->width())};
    const QFontMetrics metrics(label->font());
    return metrics.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), label->alignment(), label->text())
        .size();
}

void expectEveryLabelFits(QWidget* window) {
    window->show();
    QCoreApplication::processEvents();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QSize room = label->contentsRect().size();
        const QSize text = needed(label);
        EXPECT_LE(text.height(), room.height() + 1)
            << window->objectName().toStdString() << "." << label->objectName().toStdString() << ": "
            << label->text().left(40).toStdString();
        EXPECT_LE(text.width(), room.width() + 1)
            << window->objectName().toStdString() << "." << label->objectName().toStdString() << ": "
            << label->text().left(40).toStdString();
    }
}

}  // namespace

TEST(WindowLayout, NoLabelIsCutOffInAnyWindow) {
    test::TestSession t;
    // A company with staff, products and a listing, so the lists and labels have something to show.
    GameState& s = t.state();
    s.programmers = 3;
    s.artists = 2;
    s.soundMakers = 1;
    s.projName[0] = "Quarnel Writer";
    s.projDoneDay[0] = 0;
    s.projQuality[0] = 5;

    for (const WindowEntry& w : kWindows) {
        const WindowFactory build = windowFactories()[static_cast<std::size_t>(w.id)];
        if (!build || w.id == WindowId::FrmWinLoss) continue;  // the verdict is checked below
        SCOPED_TRACE(std::string(w.name));
        QWidget* window = t->show(w.id);
        ASSERT_NE(window, nullptr);
        expectEveryLabelFits(window);
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WindowLayout, NoLabelIsCutOffOnTheDeskTheSetUpOrTheVerdict) {
    test::TestSession t;
    auto* main = new FrmMainGame(*t);
    t->adopt(main);
    auto* options = new FrmStartUp2(*t);
    t->adopt(options);
    auto* registration = new FrmStartUp(*t);
    t->adopt(registration);
    for (QWidget* window : std::vector<QWidget*>{main, options, registration}) {
        SCOPED_TRACE(window->objectName().toStdString());
        expectEveryLabelFits(window);
    }
    for (const double cash : {1e9, -50.0}) {
        t.state().cash.set(cash);
        QWidget* verdict = t->show(WindowId::FrmWinLoss);
        SCOPED_TRACE(cash);
        expectEveryLabelFits(verdict);
        verdict->hide();
        delete verdict;
    }
}
