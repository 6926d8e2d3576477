#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace quarnel {

// Ends the program, with the given status, once the first window of the given
// name has painted: the moment the player first sees it. The start-up
// benchmark and the program's --quit-at-first-paint use it.
class QuitAtFirstPaint : public QObject {
public:
    explicit QuitAtFirstPaint(QString windowName, int exitCode = 0)
        : windowName_(std::move(windowName)), exitCode_(exitCode) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == windowName_) {
            // The rest of the window paints before the loop ends; once is enough.
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::exit(exitCode_);
        }
        return false;
    }

private:
    QString windowName_;
    int exitCode_;
};

}  // namespace quarnel
