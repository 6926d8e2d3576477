#include "platform/window_look.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace quarnel {

QLabel* addBanner(const QString& bannerFile, QWidget* window) {
    auto* banner = new QLabel(window);
    banner->setObjectName("imgBanner");
    const QPixmap picture(bannerFile);
    banner->setFixedSize(334, 68);
    if (!picture.isNull()) banner->setPixmap(picture.scaled(banner->size()));
    banner->move(0, 0);
    return banner;
}

void paintBlack(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}  // namespace quarnel
