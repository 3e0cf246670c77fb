#pragma once

#include "winengine/SurpriseData.h"

#include <cstdint>
#include <vector>

// Where and how large both engines show a picture, in plain C++. A picture
// is measured in logical pixels, so it covers the same share of the screen
// whatever the screen's scaling; one larger than the available area is
// scaled down to fit it.
namespace surprise {

struct Area {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Area& other) const {
        return X == other.X && Y == other.Y && Width == other.Width && Height == other.Height;
    }
};

struct Placement {
    Area Shown;          // in device pixels, centred in the available area
    bool Smooth = false; // scaled by other than a whole factor
};

// available: the area in device pixels; scale: device pixels per logical
// pixel (the device pixel ratio, or the DPI over 96).
Placement PlacePicture(const Area& available, double scale, int width, int height);

// Premultiplied 0xAARRGGBB pixels, the top row first.
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Argb;
};

// A checked BMP's pixels, opaque, those of the key fully clear when keyed.
Pixels KeyedPixels(const Bytes& bmp, const BmpLayout& layout, bool keyed, const Bgr& key);

// Area-averaged when smooth, the nearest pixel otherwise.
Pixels ScalePixels(const Pixels& from, int width, int height, bool smooth);

// For a window that can only key one colour out: pixels at least half
// covered become opaque in their own colour, the rest become key (0xRRGGBB).
// A solid pixel that happens to be the key is nudged off it.
void FlattenToKey(Pixels& pixels, std::uint32_t key);

} // namespace surprise
