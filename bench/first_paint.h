#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace quarnel::bench {

// Ends the program once the first window of the given name has painted:
// the moment the player first sees it.
class QuitAtFirstPaint : public QObject {
public:
    explicit QuitAtFirstPaint(QString windowName) : windowName_(std::move(windowName)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == windowName_)
            QCoreApplication::exit(0);  // after this paint has been done
        return false;
    }

private:
    QString windowName_;
};

}  // namespace quarnel::bench
