#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

namespace quarnel {

// A label that acts as a link: a click (or Enter or Space while it has the
// focus) opens its URL with the desktop's default handler. It never fails
// silently: when the URL is a local file that is missing, or nothing on the
// computer can open it, it says so through `openFailed`.
class HyperlinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit HyperlinkLabel(const QString& caption, QWidget* parent = nullptr);

    void setUrl(const QUrl& url) { url_ = url; }
    QUrl url() const { return url_; }

    // What opens the URL; the desktop's default handler unless set (tests set one).
    using Opener = std::function<bool(const QUrl&)>;
    void setOpener(Opener opener) { opener_ = std::move(opener); }

    // What a click does. True when the URL was handed to a program.
    bool open();

signals:
    void openFailed(const QUrl& url, bool fileMissing);

protected:
    // Enter opens the link even in a window whose Enter presses a button.
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QUrl url_;
    Opener opener_;
};

}  // namespace quarnel
