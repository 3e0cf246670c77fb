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

// Paints widget's background in colour, with its text in black or white,
// whichever reads on it, whatever the theme's text colour.
void FillBackground(QWidget* widget, const QColor& colour);
// Sets the colour of widget's text.
void SetTextColour(QWidget* widget, const QColor& colour);

// The windows' white page: white, and everything on it (text, fields,
// lists, buttons) in the light colours that go with white, so a dark theme
// never puts its light text on it. Menus and tips, windows of their own,
// keep the theme.
void FillPage(QWidget* widget);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: 1 for the same luminance, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// A strip placed at geometry; the second form is for layouts and only
// fixes the height.
QWidget* Strip(QWidget* parent, const QRect& geometry, const QColor& colour = StripColour());
QWidget* Strip(QWidget* parent, int height, const QColor& colour = StripColour());

// A caption in a 16-pixel font whose width follows its text, so it is never
// clipped; placed at `at` when given.
QLabel* StripTitle(QWidget* parent, const QString& text, const QColor& colour = StripTextColour());
QLabel* StripTitle(QWidget* parent, const QString& text, const QPoint& at,
                   const QColor& colour = StripTextColour());

// The artwork image `name` for the enabled state and its greyed copy for
// the disabled one, drawn at the screen's pixel ratio; a missing image
// gives a null icon.
QIcon ButtonImages(const QString& name);

// Shows the artwork image `name` in label, drawn for the pixel ratio of
// the screen the label is on, again whenever its window moves to a screen
// of another ratio.
void ShowArtwork(QLabel* label, const QString& name);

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
