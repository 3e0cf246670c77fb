#pragma once

// The look every window of the builder shares: the strip colours, strips
// and their titles, flat buttons with enabled and disabled images, and the
// files of a drop from outside.

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QStringList>

class QAction;
class QLabel;
class QMimeData;
class QPixmap;
class QToolButton;
class QWidget;

// A colour given as the program's colour value 0x00BBGGRR.
QColor DesignColour(quint32 value);

// The strips and header bars (R 0 G 95 B 140) and the text on them.
QColor StripColour();
QColor StripTextColour();

// Paints widget's background, or its text, in colour.
void FillBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

// A strip placed at geometry; the second form is for layouts and only
// fixes the height.
QWidget* Strip(QWidget* parent, const QRect& geometry, const QColor& colour = StripColour());
QWidget* Strip(QWidget* parent, int height, const QColor& colour = StripColour());

// A caption in a 16-pixel font whose width follows its text, so it is never
// clipped; placed at `at` when given.
QLabel* StripTitle(QWidget* parent, const QString& text, const QColor& colour = StripTextColour());
QLabel* StripTitle(QWidget* parent, const QString& text, const QPoint& at,
                   const QColor& colour = StripTextColour());

// The artwork image `name` for the enabled state and `name`-disabled for
// the disabled one; a missing image is left out.
QIcon ButtonImages(const QString& name);

// One image holding the enabled and the disabled glyph side by side, left
// and right half.
QIcon SideBySideImages(const QPixmap& pair);

// A flat button in the manner of a speed button. It never takes the focus,
// so the keys keep following the control the user last worked in.
QToolButton* FlatButton(QWidget* parent, const QSize& iconSize);

// A flat button that shows action (hint, images `image`, availability) and
// triggers it.
QToolButton* FlatButton(QWidget* parent, QAction* action, const QString& image,
                        const QSize& iconSize);

// text as shown without its access key: a lone '&' goes, '&&' reads '&'.
QString WithoutAccessKey(const QString& text);

// The local files of a drop from outside, in the drop's order.
QStringList DroppedLocalFiles(const QMimeData* mime);
