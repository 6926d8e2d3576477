#include "platform/placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace quarnel {

QPoint keptInside(QPoint spot, QSize size, const QRect& area) {
    // Right and bottom first, then left and top, so a frame larger than the
    // area still shows its title bar.
    int x = std::min(spot.x(), area.x() + area.width() - size.width());
    int y = std::min(spot.y(), area.y() + area.height() - size.height());
    x = std::max(x, area.x());
    y = std::max(y, area.y());
    return {x, y};
}

QPoint topCentreSpot(QSize size, const QRect& area, int below) {
    return keptInside({area.x() + (area.width() - size.width()) / 2, area.y() + below}, size, area);
}

QPoint centredOverSpot(QSize size, const QRect& over, const QRect& area) {
    const QPoint middle = over.topLeft() + QPoint(over.width() / 2, over.height() / 2);
    return keptInside(middle - QPoint(size.width() / 2, size.height() / 2), size, area);
}

namespace {

bool onAnother(QPoint spot, const std::vector<QPoint>& taken) {
    return std::any_of(taken.begin(), taken.end(), [spot](QPoint other) {
        return std::abs(other.x() - spot.x()) < kSameSpot && std::abs(other.y() - spot.y()) < kSameSpot;
    });
}

}  // namespace

QPoint clearOf(QPoint spot, QSize size, const QRect& area, const std::vector<QPoint>& taken) {
    if (!onAnother(spot, taken)) return spot;
    // Down and to the right first; where the screen ends, the other ways.
    static constexpr QPoint kWays[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const int most = std::max(area.width(), area.height()) / kCascadeStep + 1;
    for (int step = 1; step <= most; ++step)
        for (QPoint way : kWays) {
            const QPoint next = keptInside(spot + way * (step * kCascadeStep), size, area);
            if (!onAnother(next, taken)) return next;
        }
    return spot;
}

namespace {

// Where one window wants to be, applied when it first shows and again once
// the window manager has framed it. It lives as long as its window.
class Placer final : public QObject {
public:
    enum class Wish { OverWindow, TopCentre, ScreenCentre };

    explicit Placer(QWidget* window) : QObject(window), window_(window) {
        setObjectName("placement");
        window->installEventFilter(this);
    }

    static Placer* of(QWidget* window) {
        for (QObject* child : window->children())
            if (auto* placer = dynamic_cast<Placer*>(child)) return placer;
        return new Placer(window);
    }

    bool hasWish() const { return wished_; }

    void want(Wish wish, int below = 0) {
        wish_ = wish;
        below_ = below;
        wished_ = true;
        // Asked while showing (from a show event): placed at once.
        if (window_->isVisible()) placeNow();
    }

    void centreOver(const QWidget* over) { over_ = const_cast<QWidget*>(over); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Show && !placed_) placeNow();
        // A window whose layout settles its size as it shows is placed again
        // by its final size, until it has found its place.
        else if (event->type() == QEvent::Resize && looking_)
            moveFrame();
        return false;
    }

private:
    // While no frame has come, the window is looked at this often, this many times.
    static constexpr int kLookEveryMs = 25;
    static constexpr int kLooksForFrame = 80;
    // Once framed, the place is checked this many more times, in case the
    // window manager moved the window after placing its frame.
    static constexpr int kLooksWhenFramed = 8;

    QRect area() const {
        const QScreen* screen = over_ && over_->isVisible() ? over_->screen() : window_->screen();
        if (!screen) screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }

    // The top-left corners of the other windows that show.
    std::vector<QPoint> taken() const {
        std::vector<QPoint> corners;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other == window_ || !other->isVisible() || other->testAttribute(Qt::WA_DontShowOnScreen))
                continue;
            const Qt::WindowType type = other->windowType();
            if (type != Qt::Window && type != Qt::Dialog) continue;
            corners.push_back(other->frameGeometry().topLeft());
        }
        return corners;
    }

    QPoint spot() const {
        const QRect screenArea = area();
        const QSize size = window_->frameGeometry().size();
        QPoint wanted;
        switch (wish_) {
            case Wish::TopCentre: wanted = topCentreSpot(size, screenArea, below_); break;
            case Wish::ScreenCentre: wanted = centredOverSpot(size, screenArea, screenArea); break;
            case Wish::OverWindow:
                wanted = over_ && over_->isVisible()
                             ? centredOverSpot(size, over_->frameGeometry(), screenArea)
                             : centredOverSpot(size, screenArea, screenArea);
                break;
        }
        return clearOf(wanted, size, screenArea, taken());
    }

    // The frame's top-left goes to the spot (the window itself, until a frame shows).
    void moveFrame() {
        const QPoint target = spot();
        if (window_->frameGeometry().topLeft() != target) window_->move(target);
    }

    void placeNow() {
        placed_ = true;
        if (!wished_) return;
        moveFrame();
        if (!looking_) {
            looking_ = true;
            lookSoon();
        }
    }

    void lookSoon() {
        QTimer::singleShot(kLookEveryMs, this, [this] { look(); });
    }

    void look() {
        if (!window_->isVisible()) {
            looking_ = false;
            return;
        }
        if (!framed_) {
            if (window_->frameGeometry() != window_->geometry()) {
                framed_ = true;
                looks_ = 0;
                moveFrame();
            } else if (++looks_ >= kLooksForFrame) {
                looking_ = false;  // no window manager: the frame is the window
                return;
            }
        } else {
            moveFrame();
            if (++looks_ >= kLooksWhenFramed) {
                looking_ = false;
                return;
            }
        }
        lookSoon();
    }

    QWidget* window_;
    QPointer<QWidget> over_;
    Wish wish_ = Wish::OverWindow;
    int below_ = 0;
    bool wished_ = false;
    bool placed_ = false;
    bool looking_ = false;
    bool framed_ = false;
    int looks_ = 0;
};

}  // namespace

void placeAtTopCentre(QWidget* window, int below) {
    Placer::of(window)->want(Placer::Wish::TopCentre, below);
}

void centreOnScreen(QWidget* window) {
    Placer::of(window)->want(Placer::Wish::ScreenCentre);
}

void placeWindow(QWidget* window, const QWidget* over) {
    Placer* placer = Placer::of(window);
    placer->centreOver(over);
    // A window that said where it opens keeps its own place; the main window
    // still decides its screen.
    if (!placer->hasWish()) placer->want(Placer::Wish::OverWindow);
}

}  // namespace quarnel
