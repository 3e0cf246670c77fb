#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <cstdint>

// A photograph-like picture: smooth colour with grain, which deflate cannot
// squeeze much. The same seed gives the same picture in every benchmark.
inline void MakeBenchPhoto(const QString& path, std::uint32_t seed, int width = 3000,
                           int height = 2250) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t state = seed;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int(state >> 28) - 8;
            row[x] = qRgb(qBound(0, x * 255 / width + grain, 255),
                          qBound(0, y * 255 / height + grain, 255),
                          qBound(0, (x + y) * 255 / (width + height) + grain, 255));
        }
    }
    image.save(path, "PNG");
}
