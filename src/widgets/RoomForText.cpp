/*
 * Widens push buttons so translated text fits; ButtonTextWidth measures a button's text, and
 * GrowButtonRowLeftward uses that to widen a right-aligned row.
 */
#include "widgets/RoomForText.h"

#include "widgets/gWidgets.h"

#include <QPushButton>

int ButtonTextWidth(const QPushButton* button) {
    // The frame and the style's margins on both sides.
    constexpr int kFrame = 12;
    return button->fontMetrics().horizontalAdvance(WithoutAccessKey(button->text())) + kFrame;
}

void GrowButtonRowLeftward(const QList<QPushButton*>& rightToLeft) {
    QList<QRect> designed;
    for (const QPushButton* button : rightToLeft)
        designed.append(button->geometry());
    int previousLeft = 0;
    for (qsizetype i = 0; i < rightToLeft.size(); ++i) {
        QRect place = designed[i];
        // Each later button ends the designed gap left of the previous button's new left edge. If
        // that gap is 10 and the previous button grew to start at 200, this one ends at 190.
        const int right =
            i == 0 ? place.right() : previousLeft - (designed[i - 1].left() - place.right());
        place.setWidth(qMax(place.width(), ButtonTextWidth(rightToLeft[i])));
        place.moveRight(right);
        rightToLeft[i]->setGeometry(place);
        previousLeft = place.left();
    }
}
