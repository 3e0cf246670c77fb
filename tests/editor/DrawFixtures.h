#pragma once

#include "editor/DrawDocument.h"

#include <QImage>
#include <QString>

#include <ostream>
#include <vector>

inline std::ostream& operator<<(std::ostream& out, const LayerLocation& l) {
    return out << "(" << l.Left << ", " << l.Top << ", " << l.Right << ", " << l.Bottom << ")";
}

// Small bitmaps and a comparable picture of a whole document for the
// editor's tests.
namespace drawtest {

// A bitmap whose every pixel differs from its neighbours: (x, y) gets red x,
// green y, blue 7, opaque, unless given otherwise.
inline QImage Numbered(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 7));
    return image;
}

inline QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Everything of the document that a step may change.
struct Snapshot {
    struct Layer {
        int Id;
        QImage Bitmap;
        LayerLocation Location;
        int Tag;
        bool operator==(const Layer& o) const {
            return Id == o.Id && Bitmap == o.Bitmap && Location == o.Location && Tag == o.Tag;
        }
    };
    std::vector<Layer> Layers;
    int Selection = 0;
    bool Frame = false;
    bool Unchanged = false;
    std::uint32_t Transparent = 0;

    explicit Snapshot(const DrawDocument& doc)
        : Selection(doc.SelectionId()), Frame(doc.HasFrame()), Unchanged(doc.Unchanged()),
          Transparent(doc.TransparentColor()) {
        for (const DrawLayer& l : doc.Layers())
            Layers.push_back({l.Id, l.Bitmap.copy(), l.Location, l.Tag});
    }
    bool operator==(const Snapshot& o) const {
        return Layers == o.Layers && Selection == o.Selection && Frame == o.Frame &&
               Unchanged == o.Unchanged && Transparent == o.Transparent;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
    out << "selection " << s.Selection << (s.Frame ? " frame" : " no frame")
        << (s.Unchanged ? " unchanged" : " changed") << " colour " << std::hex << s.Transparent
        << std::dec;
    for (const auto& l : s.Layers)
        out << " [" << l.Id << " tag " << l.Tag << " " << l.Bitmap.width() << "x"
            << l.Bitmap.height() << " " << l.Location << "]";
    return out;
}

} // namespace drawtest
