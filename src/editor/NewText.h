#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>

// Text turned into the bitmap of a new editor layer. The layer keeps no
// text: once drawn, it is a picture like any other.

struct TextSettings {
    QStringList Lines;
    QFont Font;
    QColor FontColor = Qt::white;
    bool Outline = true;
    QColor OutlineColor = Qt::black;
    int OutlineThick = 2;    // T, 1 to 20; sizes the margins also when the outline is off
    int ParagraphLine = 100; // P, per cent of the line height between lines
    int Alignment = 0;       // 0 left, 1 centre, 2 right; anything else left
};

struct TextLayerBitmap {
    enum class Outcome {
        Blank,  // nothing but blank lines: no layer, no message
        Drawn,  // Bitmap holds the layer
        Failed, // no layer; the editor shows CannotDrawTextMessage()
    };
    Outcome Result = Outcome::Blank;
    // ARGB32, not premultiplied: text and outline opaque, everything else
    // transparent magenta.
    QImage Bitmap;
};

TextLayerBitmap NewText(const TextSettings& settings);

// The magenta under the text, the layer's transparency colour.
QRgb TextBackgroundColour();

// "Cannot draw text. Please check the character integrity of selected font."
QString CannotDrawTextMessage();

// Deletes the first line while there is one and it is blank after trimming.
void DropBlankFirstLines(QStringList& lines);

// Measurements in the font as it is drawn into a layer (96 dots per inch,
// whatever the screen).
int GetFontHeight(const QFont& font);
int GetTextWidth(const QFont& font, const QString& text);
// The widest line, the first on a tie; -1 when no line has a positive width.
int GetLongestLine(const QFont& font, const QStringList& lines);

// Where a layer of size lands when centred on the document point centre:
// both halves are size div 2, so an odd size loses a pixel.
QRectF TextLayerLocation(const QPoint& centre, const QSize& size);

// The largest text bitmap drawn: beyond it the text is refused as too large.
constexpr int kMaxTextSide = 30000;
constexpr qint64 kMaxTextPixels = qint64(64) * 1024 * 1024;
