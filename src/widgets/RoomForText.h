#pragma once

#include <QList>

class QPushButton;

// Translations run longer than the designed English. These let a widget
// grow when its text needs more than the designed size, and never change
// the design's sizes where the text fits.

// The width a push button needs to show its text uncut.
int ButtonTextWidth(const QPushButton* button);

// A row of buttons that end at the same right edge, given right to left:
// each grows leftwards as far as its text needs, and those to its left
// move along, keeping the designed gaps.
void GrowButtonRowLeftward(const QList<QPushButton*>& rightToLeft);
