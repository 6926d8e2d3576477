#pragma once

class QComboBox;
class QWidget;

namespace quarnel {

// Gives a window of fixed width the height its word-wrapped texts need at that
// width. (Sizing to the size hint alone measures the texts at the hint's width,
// which may be wider than the window, and squeezes them.)
void fitHeightToWidth(QWidget* window);

// Lets a list with long entries (product names, provider offers) be narrower
// than its longest entry, so it fits the window instead of widening it.
void letListShrink(QComboBox* list);

}  // namespace quarnel
