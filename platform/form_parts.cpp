#include "platform/form_parts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace quarnel {

QLabel* titleLabel(const QString& text, QWidget* parent, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* textLabel(const QString& text, QWidget* parent, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QComboBox* promptList(const QString& name, const QString& prompt, const QStringList& entries,
                      QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setPlaceholderText(prompt);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    return list;
}

int selectedIndex(const QComboBox* list) {
    return list->currentIndex();
}

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void placeAtTopCentre(QWidget* window, int below) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->frameGeometry().width()) / 2, area.y() + below);
}

}  // namespace quarnel
