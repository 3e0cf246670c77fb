#pragma once

#include "ArtworkNames.h"

#include <QImage>
#include <QSize>

class QSvgRenderer;

// Drawing the artwork from its SVG, shared by the windows (at the screen's
// device pixel ratio) and the build-time renderer (at 1x), so both give the
// same pixels.
namespace artwork {

// The listed image called name, or nullptr.
const ImageSpec* FindImage(const char* name);

// The size of one glyph in logical pixels: a NormalAndDisabled pair holds two.
QSize GlyphSize(const ImageSpec& entry);

// size scaled by dpr, each side rounded, never below one pixel.
QSize DeviceSize(QSize size, qreal dpr);

// The SVG drawn to fill size exactly, antialiased, on transparency.
QImage RenderSvg(QSvgRenderer& renderer, QSize size);

// The disabled look: desaturated and lifted towards a light grey, half
// transparent, covering exactly what the glyph covers.
QImage Greyed(const QImage& glyph);

// Black and white only, fully opaque or fully clear (cursors).
QImage Monochrome(const QImage& glyph);

// The whole image of entry in its style, from its glyph drawn at glyphSize
// device pixels: a pair is the glyph with its greyed copy to the right.
QImage ComposeImage(const ImageSpec& entry, const QImage& glyph);

} // namespace artwork
