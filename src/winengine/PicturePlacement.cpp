/*
 * Places a picture in an area and prepares its pixels for drawing. PlacePicture turns the
 * picture's logical size into device pixels by the scale, shrinks it to fit an area that has a
 * size, centres it, and marks whether the result needs smooth scaling. KeyedPixels reads a checked
 * BMP into 0xAARRGGBB pixels with the key colour fully clear, and ScalePixels brings those pixels
 * to the shown size by nearest pixel or by area average. FlattenToKey then turns partly clear
 * pixels back into a single key colour for a window that can key out only one.
 */
#include "winengine/PicturePlacement.h"

#include <algorithm>
#include <cmath>

namespace surprise {

Placement PlacePicture(const Area& available, double scale, int width, int height) {
    Placement placement;
    // A picture without a size gives the default placement: an all-zero area that is not smooth.
    if (width <= 0 || height <= 0)
        return placement;
    // A scale of zero or below counts as 1, so the picture is shown at its own pixel size.
    double factor = scale > 0 ? scale : 1.0;
    // Fitting happens only when the area has a size, and then the smaller ratio wins so both sides
    // fit. For example, 400x300 at scale 2 in a 500x500 area gives 800 > 500, so the factor is
    // min(1.25, 1.667) = 1.25 and the picture is shown at 500x375.
    if (available.Width > 0 && available.Height > 0 &&
        (width * factor > available.Width || height * factor > available.Height))
        factor = std::min(double(available.Width) / width, double(available.Height) / height);
    // Rounding a tiny picture could give a side of 0, so each side is kept at 1 or more.
    const int shownWidth = std::max(1, int(std::lround(width * factor)));
    const int shownHeight = std::max(1, int(std::lround(height * factor)));
    placement.Shown = {available.X + (available.Width - shownWidth) / 2,
                       available.Y + (available.Height - shownHeight) / 2, shownWidth, shownHeight};
    // A scale is whole only when both sides grew by the same integer multiple. At scale 2, 100x50
    // becomes 200x100 and is not smooth. At 1.5 it becomes 150x75, where 150 % 100 = 50, so it is
    // smooth. Any shrink leaves a nonzero remainder and is therefore always smooth.
    const bool whole = shownWidth % width == 0 && shownHeight % height == 0 &&
                       shownWidth / width == shownHeight / height;
    placement.Smooth = !whole;
    return placement;
}

namespace {

// One direction of the area average: each target pixel takes the source
// pixels it covers, weighted by how much of each it covers.
struct Span {
    int First = 0;
    std::vector<double> Weights;
};

// Each target pixel covers step = from/to source pixels, starting at floor(begin). Each source
// pixel's weight is its overlap with [begin, end) divided by step, so a span's weights add up to
// 1. For 3 to 2, step is 1.5. Target 0 takes pixel 0 at 0.667 and pixel 1 at 0.333, and target 1
// takes pixel 1 at 0.333 and pixel 2 at 0.667. Capping end at from keeps rounding from reaching
// past the last source pixel.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = std::min(double(from), begin + step);
        Span& span = spans[std::size_t(i)];
        span.First = int(begin);
        for (int s = span.First; s < end; ++s)
            span.Weights.push_back((std::min(end, s + 1.0) - std::max(begin, double(s))) / step);
    }
    return spans;
}

// Channel c of the sums goes into byte c after rounding and clamping to 0..255, so blue lands in
// bits 0-7 and alpha in bits 24-31.
std::uint32_t Blend(const double sum[4]) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c)
        pixel |= std::uint32_t(std::clamp(std::lround(sum[c]), 0L, 255L)) << (8 * c);
    return pixel;
}

} // namespace

// layout must come from CheckBmp on this same bmp, because PixelAt does no bounds checks. A key
// pixel becomes 0, which is clear with all channels at zero as premultiplying requires. Every
// other pixel gets alpha 0xff, with the BGR bytes reordered into red, green, blue.
Pixels KeyedPixels(const Bytes& bmp, const BmpLayout& layout, bool keyed, const Bgr& key) {
    Pixels pixels;
    pixels.Width = layout.Width;
    pixels.Height = layout.Height;
    pixels.Argb.reserve(std::size_t(layout.Width) * std::size_t(layout.Height));
    for (int y = 0; y < layout.Height; ++y)
        for (int x = 0; x < layout.Width; ++x) {
            const Bgr p = PixelAt(bmp, layout, x, y);
            pixels.Argb.push_back(keyed && p == key ? 0u
                                                    : 0xff000000u | std::uint32_t(p[2]) << 16 |
                                                          std::uint32_t(p[1]) << 8 | p[0]);
        }
    return pixels;
}

Pixels ScalePixels(const Pixels& from, int width, int height, bool smooth) {
    Pixels to;
    to.Width = width;
    to.Height = height;
    to.Argb.resize(std::size_t(width) * std::size_t(height));
    if (!smooth) {
        for (int y = 0; y < height; ++y) {
            // The 64-bit product keeps y * from.Height from overflowing int, and the integer
            // division floors it. Going from width 3 to width 5 picks columns 0, 0, 1, 1, 2.
            const std::size_t row =
                std::size_t(std::int64_t(y) * from.Height / height) * from.Width;
            for (int x = 0; x < width; ++x)
                to.Argb[std::size_t(y) * width + x] =
                    from.Argb[row + std::size_t(std::int64_t(x) * from.Width / width)];
        }
        return to;
    }
    // Down first, one target row at a time, then across; premultiplied, so
    // no colour of a clear pixel bleeds into its neighbours.
    const std::vector<Span> across = Spans(from.Width, width);
    const std::vector<Span> down = Spans(from.Height, height);
    // The vertical pass leaves four channel sums for every source column here. It is cleared for
    // each target row before its source rows are added.
    std::vector<double> row(std::size_t(from.Width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), 0.0);
        const Span& rows = down[std::size_t(y)];
        for (std::size_t k = 0; k < rows.Weights.size(); ++k) {
            // rows.First + k always stays below from.Height, because a span never reaches past its
            // end.
            const std::uint32_t* source = &from.Argb[(rows.First + k) * std::size_t(from.Width)];
            for (int x = 0; x < from.Width; ++x)
                for (int c = 0; c < 4; ++c)
                    row[std::size_t(x) * 4 + c] +=
                        ((source[x] >> (8 * c)) & 0xff) * rows.Weights[k];
        }
        // The horizontal pass weights the summed columns exactly as the vertical pass weighted the
        // rows.
        for (int x = 0; x < width; ++x) {
            double sum[4] = {0, 0, 0, 0};
            const Span& columns = across[std::size_t(x)];
            for (std::size_t k = 0; k < columns.Weights.size(); ++k)
                for (int c = 0; c < 4; ++c)
                    sum[c] += row[(columns.First + k) * 4 + c] * columns.Weights[k];
            to.Argb[std::size_t(y) * width + x] = Blend(sum);
        }
    }
    return to;
}

void FlattenToKey(Pixels& pixels, std::uint32_t key) {
    // The key loses any alpha bits. Every pixel written below also has a zero alpha byte, so the
    // output is plain 0x00RRGGBB.
    key &= 0xffffff;
    for (std::uint32_t& pixel : pixels.Argb) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha < 128) {
            pixel = key;
            continue;
        }
        std::uint32_t opaque = 0;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t value = (pixel >> (8 * c)) & 0xff;
            // This undoes the premultiplying with rounding and caps the result at 255. With alpha
            // 128 and a value of 64, (64*255 + 64) / 128 gives 128.
            opaque |= std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha) << (8 * c);
        }
        // Flipping the lowest bit of blue moves a solid pixel one step off the key, so it is not
        // keyed out.
        if (opaque == key)
            opaque ^= 1;
        pixel = opaque;
    }
}

} // namespace surprise
