#pragma once

#include <QLabel>
#include <QString>

namespace quarnel {

// A one-line label for a name the player typed, or a notice that holds one:
// it shows as much as fits, cut short with "...", and the whole text as its
// tooltip. The text is cut when the label is drawn, so a label whose text
// changes every game day costs next to nothing until the screen shows it.
class NameLabel : public QLabel {
public:
    explicit NameLabel(QWidget* parent = nullptr);

    // The whole text; text() and the tooltip give it back.
    void setName(const QString& name);
    // What the label draws: the text cut to the label's width.
    QString shownText() const;

    // A long name never makes the window wider: the label takes the room it is given.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quarnel
