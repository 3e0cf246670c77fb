#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

// The rectangle, in document coordinates (picture pixels, x right, y down,
// origin at the canvas's top-left corner), into which a layer's bitmap is
// stretched. Four 32-bit floats, as the view keeps them.
struct LayerLocation {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    bool Contains(float x, float y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend bool operator==(const LayerLocation& a, const LayerLocation& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend bool operator!=(const LayerLocation& a, const LayerLocation& b) { return !(a == b); }
};

// Tags of the layer stack: the picture being edited, every other layer.
constexpr int kBaseLayerTag = 9999;
constexpr int kContentLayerTag = 0;

// A content layer: a picture, clip-art, pasted bitmap or text. The bitmap is
// Format_ARGB32 (not premultiplied): alpha 0 transparent, 255 opaque.
struct DrawLayer {
    // Stable for the life of the document, also across a deletion and its
    // undo, so that a command finds its layer again.
    int Id = 0;
    QImage Bitmap;
    LayerLocation Location;
    int Tag = kContentLayerTag;
};

// Colour values are 0x00BBGGRR throughout the program.
inline std::uint32_t ColourValueOf(QRgb pixel) {
    return std::uint32_t(qRed(pixel)) | (std::uint32_t(qGreen(pixel)) << 8) |
           (std::uint32_t(qBlue(pixel)) << 16);
}

// The colour value made an opaque ARGB pixel: the key of every keying.
inline QRgb OpaqueKeyOf(std::uint32_t colour) {
    return qRgba(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF), 255);
}
