// The picture editor's view on the largest pictures: ten layers of
// 3000 x 2250 in an 800 x 600 view at 25%, 75%, 100% and 800%, the time of one
// whole repaint (the median of many), beside the first one, which also
// prepares the layers for painting.
//
//   zorvane_bench_editor_view [FRAMES]   (default 60 per zoom)

#include "editor/DrawDocument.h"
#include "editor/DrawView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Builds a 3000 x 2250 layer whose first 300 columns are fully transparent, whose alpha then rises
// by one per column to 254 at x = 554, and which is opaque from x = 555, so painting meets
// transparent, partly opaque and opaque pixels.
QImage MakeLayer(std::uint32_t seed) {
    QImage image(3000, 2250, QImage::Format_ARGB32);
    std::uint32_t state = seed;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One linear congruential step per pixel; its top four bits, 0 to 15, add grain to the
            // red channel only, so the layer has no large runs of one colour.
            state = state * 1664525u + 1013904223u;
            const int alpha = x < 300 ? 0 : x < 555 ? x - 300 : 255;
            row[x] = qRgba((x / 12 + int(state >> 28)) & 0xFF, (y / 9) & 0xFF,
                           ((x + y) / 21) & 0xFF, alpha);
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Without a chosen platform the offscreen one lets the benchmark run with no display; a
    // platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    DrawDocument doc;
    for (int i = 0; i < 10; ++i) {
        // Offsets start at -1500 and step by 37 on both axes, so layer 0 spans -1500..1500 by
        // -1500..750 and layer 9 starts at -1167.
        const float offset = float(i * 37 - 1500);
        doc.AddReadyLayer(MakeLayer(std::uint32_t(i + 1)),
                          {offset, offset, offset + 3000, offset + 2250}, 0xFF00FF,
                          QStringLiteral("Layer"));
    }
    DrawView view(doc);
    view.show();
    // The window is grown by its frame, the difference between its own size and its viewport's, so
    // that the viewport itself comes out at 800 x 600.
    view.resize(800 + view.width() - view.viewport()->width(),
                600 + view.height() - view.viewport()->height());
    // Lets the show and the resize take effect before the viewport's size is printed and the
    // repaints are timed.
    QCoreApplication::processEvents();
    std::printf("view %d x %d, 10 layers of 3000 x 2250, %d frames per zoom (median)\n",
                view.viewport()->width(), view.viewport()->height(), frames);

    for (const float scale : {0.25f, 0.75f, 1.0f, 8.0f}) {
        doc.SetScale(scale);
        view.CentreCanvas();
        QElapsedTimer clock;
        clock.start();
        // The first repaint at each scale is timed on its own, apart from the frames whose median
        // is reported.
        view.viewport()->repaint();
        const double first = double(clock.nsecsElapsed()) / 1e6;
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            clock.restart();
            view.viewport()->repaint();
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        // After sorting, the middle entry is the median: with the default 60 frames, times[30].
        std::sort(times.begin(), times.end());
        std::printf("zoom %4.0f%%  %7.2f ms per frame (first frame %7.1f ms)\n", scale * 100,
                    times[times.size() / 2], first);
    }
    return 0;
}
