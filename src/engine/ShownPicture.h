#pragma once

#include "surprise/SurpriseRecord.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

// How the engine's window draws a picture: its key colour made clear first,
// then scaled to the size it is shown at, so that smoothing never spreads
// the key colour into a halo around what stays.

// True when some, but not all, pixels have the key colour: a picture that
// would vanish altogether is shown as it is.
bool KeyApplies(const QImage& image, const BgrTriple& colour);

// Opaque, or premultiplied with the key's pixels fully clear when keyed;
// scaled to size smoothly or by the nearest pixel.
QImage KeyedAndScaled(const QImage& picture, bool keyed, const BgrTriple& colour, const QSize& size,
                      bool smooth);

// The same with every pixel opaque in its own colour (the clear ones black),
// for a window that takes its shape from a mask instead.
QImage Opaque(const QImage& keyedAndScaled);

// The logical pixels of a window at devicePixelRatio, the picture's top-left
// at device pixel at, whose centre falls on a pixel of alpha at least
// threshold: the window's mask.
QRegion SolidRegion(const QImage& shown, qreal devicePixelRatio, const QPoint& at, int threshold);
