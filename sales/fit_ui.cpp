/*
 * Two sizing helpers: one fits a window's height to its width, one lets a combo box be narrower
 * than its entries.
 */
#include "sales/fit_ui.h"

#include <QComboBox>
#include <QWidget>

namespace quarnel {

void fitHeightToWidth(QWidget* window) {
    window->adjustSize();
    const int height = window->heightForWidth(window->width());
    // heightForWidth gives zero or less when nothing has a width-dependent height; the adjusted
    // size then stands.
    if (height > 0) window->resize(window->width(), height);
}

void letListShrink(QComboBox* list) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(16);
}

}  // namespace quarnel
