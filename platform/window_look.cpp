/*
 * Gives the game's windows their fixed look: a banner picture pinned to the top-left corner, black
 * and white colours, and an application-wide font drawn without hinting or Latin shaping.
 */
#include "platform/window_look.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace quarnel {

namespace {

// The banner is a picture, not a control: it keeps its colours while its
// window is disabled under another one.
class BannerPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Paints the pixmap straight at the corner, bypassing the label's own drawing, so a disabled
    // window does not change it.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap()); }
};

}  // namespace

QLabel* addBanner(const QString& bannerFile, QWidget* window) {
    auto* banner = new BannerPicture(window);
    banner->setObjectName("imgBanner");
    const QPixmap picture(bannerFile);
    // The size is fixed first so the picture is scaled to exactly 334 by 68; a missing file leaves
    // a blank label of that size.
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
    // Without auto-fill the black Window colour of the palette would not be painted behind the
    // window's children.
    window->setAutoFillBackground(true);
}

void useGameText() {
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

}  // namespace quarnel
