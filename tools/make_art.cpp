// Draws the game's own pictures into a folder (assets/ by default):
// the eight button bitmaps, the banner, the program icon (also in the
// desktop's icon sizes, in icons/) and the two verdict pictures. Built only on
// request (`cmake --build build --target make_art`) and run once offscreen:
// QT_QPA_PLATFORM=offscreen build/make_art assets
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

namespace {

// Set once by main before any picture is saved, and every name given to save is resolved inside
// it.
QString folder;

// Writes one picture under folder and prints its path and size. On failure it prints to stderr and
// returns false rather than stopping, so main can still write the rest and report the failure in
// its exit code.
bool save(const QImage& image, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    // The bitmaps are plain 24-bit pictures, with no alpha channel.
    const QImage out = name.endsWith(".bmp") ? image.convertToFormat(QImage::Format_RGB888) : image;
    // The file type follows the extension, so ".bmp" names give bitmaps and ".png" names keep the
    // icon's transparency.
    if (!out.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), out.width(), out.height());
    return true;
}

// The size is set in pixels, not points, so the lettering measures the same whatever screen
// resolution the offscreen platform reports.
QFont font(int pixels, int weight = QFont::Bold, const QString& family = "DejaVu Sans") {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

// A button face 175 x 44: a rounded slab with a bevel. Pressed, the light
// comes from below, the face is darker and everything sits a pixel lower.
QImage button(QColor face, bool pressed) {
    // A fresh QImage holds undefined pixels. Filling with black gives the corners outside the
    // rounded slab a fixed colour once save drops the alpha channel.
    QImage image(175, 44, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Inset by one pixel so the one-pixel outline drawn last stays inside the 175 x 44 image.
    const QRectF outer(1, 1, 173, 42);
    QLinearGradient rim(0, 0, 0, 44);
    rim.setColorAt(0, pressed ? face.darker(220) : face.lighter(175));
    rim.setColorAt(1, pressed ? face.lighter(150) : face.darker(240));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(outer, 9, 9);

    // Unpressed, the face spans (4,3) to (171,39); pressed, it spans (4,5) to (171,41). The height
    // stays 36 while the face moves down.
    const QRectF inner = outer.adjusted(3, pressed ? 4 : 2, -3, pressed ? -2 : -4);
    QLinearGradient body(0, inner.top(), 0, inner.bottom());
    // Pressed, the base is darker and the gradient runs dark at the top to light at the bottom,
    // the reverse of the raised face.
    const QColor base = pressed ? face.darker(125) : face;
    body.setColorAt(0, pressed ? base.darker(115) : base.lighter(135));
    body.setColorAt(0.5, base);
    body.setColorAt(1, pressed ? base.lighter(110) : base.darker(130));
    p.setBrush(body);
    p.drawRoundedRect(inner, 7, 7);

    // A soft shine across the top half, gone when the button is pushed in.
    if (!pressed) {
        // Runs from the face's top to its middle. The shine rectangle is inset 4 pixels on each
        // side and covers half the face's height.
        QLinearGradient shine(0, inner.top(), 0, inner.center().y());
        shine.setColorAt(0, QColor(255, 255, 255, 110));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(inner.left() + 4, inner.top() + 1, inner.width() - 8, inner.height() / 2), 5,
                          5);
    } else {
        // Only 10 pixels tall, so it shades just the top edge, as if the rim casts a shadow into
        // the hollow.
        QLinearGradient shade(0, inner.top(), 0, inner.top() + 10);
        shade.setColorAt(0, QColor(0, 0, 0, 90));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(shade);
        p.drawRoundedRect(inner, 7, 7);
    }
    // Drawn after both fills so the dark edge lies over the rim and face.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer, 9, 9);
    return image;
}

// "Quarnel" in bright letters over a dark blue sky with a rising line of figures.
QImage banner() {
    // No fill is needed here, because the sky gradient below covers the whole rectangle.
    QImage image(334, 68, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 68);
    sky.setColorAt(0, QColor(8, 20, 60));
    sky.setColorAt(1, QColor(2, 4, 16));
    p.fillRect(image.rect(), sky);

    // A chart climbing behind the name.
    QPainterPath rise;
    rise.moveTo(0, 60);
    const double points[] = {56, 58, 50, 52, 44, 47, 38, 40, 30, 33, 24, 18, 21, 12, 8};
    // Fifteen points at x = 24, 48 … 360, and the last one lies past the 334-pixel width and is
    // clipped. Smaller y is higher, so the line climbs from 60 to 8.
    for (int i = 0; i < 15; ++i) rise.lineTo(24 * (i + 1), points[i]);
    p.setPen(QPen(QColor(40, 200, 120, 120), 2));
    p.drawPath(rise);
    // A copy of the line closed along the bottom edge, so the glow fills the area under the chart.
    QPainterPath area = rise;
    area.lineTo(360, 68);
    area.lineTo(0, 68);
    area.closeSubpath();
    QLinearGradient glow(0, 10, 0, 68);
    glow.setColorAt(0, QColor(40, 200, 120, 60));
    glow.setColorAt(1, QColor(40, 200, 120, 0));
    p.fillPath(area, glow);

    // Little stars.
    QRandomGenerator stars(7);
    for (int i = 0; i < 40; ++i) {
        const int x = stars.bounded(334), y = stars.bounded(40);
        p.setPen(QColor(255, 255, 255, 60 + stars.bounded(120)));
        p.drawPoint(x, y);
    }

    // The name, outlined, with a warm gradient.
    QPainterPath word;
    const QFont f = font(46, QFont::Black);
    word.addText(0, 0, f, "Quarnel");
    const QRectF box = word.boundingRect();
    // The text path starts at its baseline, so it is centred from its bounding box. For a box with
    // left 2 and width 200, x shifts by (334 − 200) / 2 − 2 = 65. The final −1 lifts it one pixel.
    word.translate((334 - box.width()) / 2 - box.left(), (68 - box.height()) / 2 - box.top() - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // A translucent copy offset by 2, 2 is painted first as the drop shadow.
    p.drawPath(word.translated(2, 2));
    QLinearGradient gold(0, 8, 0, 60);
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(0.45, QColor(255, 196, 40));
    gold.setColorAt(1, QColor(220, 90, 10));
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 30, 0), 1.5));
    p.drawPath(word);
    return image;
}

// A gold "Q" on a blue tile, drawn on a 64-pixel grid and scaled to the size
// asked for, so every size is the same picture drawn afresh.
QImage icon(int size = 64) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Unlike the bitmaps, the icon is saved as PNG, so the corners outside the tile must be
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on the 64 grid. For size 128 the scale is 2, so the tile's 2-pixel
    // inset becomes 4.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(40, 90, 200));
    tile.setColorAt(1, QColor(10, 24, 80));
    p.setPen(QPen(QColor(5, 10, 40), 2));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    QPainterPath q;
    q.addText(0, 0, font(50, QFont::Black), "Q");
    const QRectF box = q.boundingRect();
    q.translate((64 - box.width()) / 2 - box.left(), (64 - box.height()) / 2 - box.top());
    QLinearGradient gold(0, 8, 0, 56);
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(1, QColor(230, 120, 10));
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 30, 0), 1.5));
    p.drawPath(q);
    return image;
}

// Centres the text on the place by matching box centres. The 3-pixel outline is stroked first and
// the fill painted over it, hiding the inner half so a 1.5-pixel edge remains.
void caption(QPainter& p, const QString& text, QRectF place, QColor fill, QColor edge) {
    QPainterPath path;
    path.addText(0, 0, font(30, QFont::Black), text);
    const QRectF box = path.boundingRect();
    path.translate(place.center().x() - box.center().x(), place.center().y() - box.center().y());
    p.setPen(QPen(edge, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Sunshine, confetti and a trophy.
QImage youWin() {
    QImage image(250, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(90, 180, 255));
    sky.setColorAt(1, QColor(200, 240, 255));
    p.fillRect(image.rect(), sky);

    // The gradient reaches full transparency at radius 46, the same radius as the ellipse, so the
    // sun has no hard rim.
    QRadialGradient sun(40, 34, 46);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.5, QColor(255, 220, 60));
    sun.setColorAt(1, QColor(255, 220, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(40, 34), 46, 46);
    p.setPen(QPen(QColor(255, 210, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees (π/6), each running from radius 24 to 34 around the sun's
    // centre.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(40 + 24 * std::cos(a), 34 + 24 * std::sin(a)),
                   QPointF(40 + 34 * std::cos(a), 34 + 34 * std::sin(a)));
    }

    // Grass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 60));
    // The ellipse reaches past both sides and the bottom, so only its curved top shows as a hill
    // from y = 118.
    p.drawEllipse(QRectF(-40, 118, 330, 80));

    // The trophy.
    QLinearGradient gold(150, 0, 210, 0);
    gold.setColorAt(0, QColor(200, 130, 0));
    gold.setColorAt(0.4, QColor(255, 235, 120));
    gold.setColorAt(1, QColor(190, 110, 0));
    p.setPen(QPen(QColor(120, 70, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    // The handles are outlined before the cup, so the cup's fill covers their inner halves.
    p.drawEllipse(QRectF(146, 38, 18, 22));
    p.drawEllipse(QRectF(196, 38, 18, 22));
    p.setBrush(gold);
    QPainterPath cup;
    // A flat rim from x 152 to 208, then two mirrored curves meeting at (180, 84) below the
    // middle.
    cup.moveTo(152, 32);
    cup.lineTo(208, 32);
    cup.cubicTo(208, 70, 194, 82, 180, 84);
    cup.cubicTo(166, 82, 152, 70, 152, 32);
    p.drawPath(cup);
    p.drawRect(QRectF(175, 84, 10, 16));
    p.drawRoundedRect(QRectF(162, 100, 36, 10), 2, 2);
    p.setBrush(QColor(100, 60, 20));
    p.drawRect(QRectF(158, 110, 44, 12));
    p.setPen(QColor(255, 230, 150));
    p.setFont(font(16));
    p.drawText(QRectF(152, 38, 56, 30), Qt::AlignCenter, "1");

    // Confetti.
    QRandomGenerator bits(2024);
    const QColor colours[] = {Qt::red, QColor(255, 140, 0), Qt::magenta, QColor(0, 160, 0), Qt::blue};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Saving and restoring keeps each piece's translate and rotate from adding to the next
        // one's.
        p.save();
        p.translate(bits.bounded(250), bits.bounded(110));
        p.rotate(bits.bounded(180));
        p.setBrush(colours[i % 5]);
        p.drawRect(QRectF(-3, -1.5, 6, 3));
        p.restore();
    }
    // The caption band is y 112 to 150 across the full width.
    caption(p, "You Win!", QRectF(0, 112, 250, 38), QColor(255, 235, 60), QColor(120, 40, 0));
    return image;
}

// Rain from a grey sky on a falling chart.
QImage youLose() {
    QImage image(250, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(60, 64, 72));
    sky.setColorAt(1, QColor(24, 26, 30));
    p.fillRect(image.rect(), sky);

    // The chart going down.
    p.setPen(QPen(QColor(90, 90, 100), 1));
    // Five grid lines at y = 40, 60, 80, 100 and 120.
    for (int y = 40; y <= 120; y += 20) p.drawLine(20, y, 230, y);
    QPainterPath fall;
    fall.moveTo(20, 44);
    const double points[] = {52, 48, 66, 60, 80, 92, 86, 104, 116};
    // Nine points at x = 43 … 227. The last point, (227, 116), is the tip where the arrow head
    // below starts.
    for (int i = 0; i < 9; ++i) fall.lineTo(20 + 23 * (i + 1), points[i]);
    p.setPen(QPen(QColor(220, 50, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(fall);
    QPainterPath head;
    head.moveTo(227, 116);
    head.lineTo(214, 116);
    head.lineTo(222, 104);
    head.closeSubpath();
    p.fillPath(head, QColor(220, 50, 40));

    // A heavy cloud.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 124, 132));
    // Overlapping ellipses merge into one cloud, and the darker ellipse after them shades its
    // underside.
    const QRectF puffs[] = {{40, 8, 60, 36}, {80, 0, 70, 44}, {130, 8, 64, 36}, {60, 20, 120, 30}};
    for (const QRectF& puff : puffs) p.drawEllipse(puff);
    p.setBrush(QColor(95, 98, 106));
    p.drawEllipse(QRectF(70, 30, 100, 20));

    // Rain.
    QRandomGenerator drops(13);
    p.setPen(QPen(QColor(140, 170, 220, 180), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 45; ++i) {
        // Drops fall between x 45–194 and y 48–117. Each one slants 3 pixels left over 8 down.
        const double x = 45 + drops.bounded(150), y = 48 + drops.bounded(70);
        p.drawLine(QPointF(x, y), QPointF(x - 3, y + 8));
    }
    caption(p, "You Lose", QRectF(0, 112, 250, 38), QColor(190, 195, 205), QColor(20, 20, 24));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs the GUI application's font handling, so this must exist before any
    // picture is made.
    QGuiApplication app(argc, argv);
    // The first argument, if given, names the output folder. This must be set before the first
    // save.
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
    QDir().mkpath(folder);

    struct {
        const char* name;
        QColor face;
    } styles[] = {
        {"Main Button", QColor(196, 28, 28)},
        {"Main Button 2", QColor(40, 168, 64)},
        {"Main Button 3", QColor(36, 84, 200)},
        {"Main Button 4", QColor(44, 44, 48)},
    };
    // Results are combined with &= so a failed write does not skip the remaining files, and any
    // failure makes the exit code 1.
    bool ok = true;
    for (const auto& s : styles) {
        // Each style gives two bitmaps, "<name>.bmp" and "<name> Pressed.bmp", eight in all.
        ok &= save(button(s.face, false), QString("%1.bmp").arg(s.name));
        ok &= save(button(s.face, true), QString("%1 Pressed.bmp").arg(s.name));
    }
    ok &= save(banner(), "banner.bmp");
    ok &= save(icon(), "icon.png");
    // The desktop's icons, in the sizes of the hicolor theme the menus use.
    QDir(folder).mkpath("icons");
    // Each size is drawn afresh by icon, giving files such as icons/quarnelgame-48.png.
    for (int size : {48, 64, 128, 256}) ok &= save(icon(size), QString("icons/quarnelgame-%1.png").arg(size));
    ok &= save(youWin(), "YouWin.bmp");
    ok &= save(youLose(), "YouLose.bmp");
    return ok ? 0 : 1;
}
