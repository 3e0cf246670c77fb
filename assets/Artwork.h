#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own artwork, drawn from the SVG sources under assets/art
// (compiled in) when first asked for, so it stays sharp at any screen
// scale. name is the image's name without extension, such as "tb-build" or
// "tb-build-disabled" (every name is listed in ArtworkNames.h). A missing
// name gives a null pixmap or icon.

// The image for a screen of device pixel ratio dpr: its pixels are the
// listed size times dpr, and it shows at the listed size.
QPixmap ArtworkPixmap(const QString& name, qreal dpr = 1.0);

// The image as an icon, drawn afresh at every size and pixel ratio it is
// painted at; disabled, the greyed copy of the glyph drawn at that ratio.
// For a side-by-side pair (the transparency glyphs) the icon is its left
// glyph. Its actual size is the listed glyph size, smaller only to fit.
QIcon ArtworkIcon(const QString& name);

// The application icon at every rendered size, for window icons.
QIcon ApplicationIcon();

// The colour picker's eyedropper, its hot spot at the lower-left tip.
QCursor EyedropperCursor();
