// The picture editor's document on the largest pictures: flattening ten
// layers of 3000 x 2250 and rotating one; and the undo history after 100
// keyings of one such layer, of a photograph (each keying a colour found in
// it) and of the worst picture for it (every other pixel the key, keyed and
// reset in turn). Each is timed in a child process of its own so that its
// peak memory is its own.
//
//   zorvane_bench_editor [ROUNDS]  ROUNDS rounds of each (default 3)
//   zorvane_bench_editor flatten|rotate|keying|keying-worst
//                                  one measured run (used by the rounds)

#include "editor/DrawDocument.h"
#include "editor/DrawFlatten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2250;
constexpr int kLayers = 10;

// A photograph-like layer with a keyed background and a soft edge, so that
// the blend takes every path: transparent, partly and wholly opaque pixels.
QImage MakeLayer(std::uint32_t seed) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    std::uint32_t state = seed;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int(state >> 28);
            const int alpha = x < 300 ? 0 : x < 555 ? x - 300 : 255;
            row[x] = qRgba((x / 12 + grain) & 0xFF, (y / 9 + grain) & 0xFF, ((x + y) / 21) & 0xFF,
                           alpha);
        }
    }
    return image;
}

constexpr int kKeyings = 100;

struct Result {
    double Ms = -1;
    long long HistoryBytes = 0; // the most the history held at any step
};

// One layer and a hundred keyings: photograph-like, or the worst case for
// the history, where each step changes every other pixel.
Result RunKeyings(bool worst) {
    QImage layer = MakeLayer(7);
    if (worst) {
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = (x + y) % 2 ? qRgb(1, 2, 3) : qRgb(200, 100, 50);
        }
        // Its own bottom-left colour, so that the paste keys one pixel only.
        layer.setPixel(0, kHeight - 1, qRgb(9, 9, 9));
    } else {
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] |= 0xFF000000u;
        }
    }
    DrawDocument doc;
    doc.AddPicture(layer, QStringLiteral("Paste"));
    Result r;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kKeyings; ++i) {
        if (!worst)
            doc.KeyColour(ColourValueOf(layer.pixel((i * 977) % kWidth, (i * 619) % kHeight)));
        else if (i % 2)
            doc.ResetTransparency();
        else
            doc.KeyColour(0x3264C8); // 200, 100, 50
        r.HistoryBytes = std::max(r.HistoryBytes, static_cast<long long>(doc.HistoryBytes()));
    }
    r.Ms = double(clock.nsecsElapsed()) / 1e6;
    return r;
}

Result RunOnce(const char* what) {
    if (std::strcmp(what, "keying") == 0)
        return RunKeyings(false);
    if (std::strcmp(what, "keying-worst") == 0)
        return RunKeyings(true);
    DrawDocument doc;
    for (int i = 0; i < kLayers; ++i) {
        const float offset = float(i * 37);
        doc.AddReadyLayer(MakeLayer(std::uint32_t(i + 1)),
                          {offset, offset, offset + kWidth, offset + kHeight}, 0xFF00FF,
                          QStringLiteral("Layer"));
    }
    QElapsedTimer clock;
    clock.start();
    if (std::strcmp(what, "flatten") == 0) {
        const QImage flat = FlattenLayers(doc);
        if (flat.isNull())
            return {};
    } else {
        doc.Rotate90();
    }
    return {double(clock.nsecsElapsed()) / 1e6, 0};
}

struct Measure {
    double Ms = 0;
    long long HistoryBytes = 0;
    long PeakKb = 0;
};

Measure RunChild(const char* self, const char* what) {
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(what), nullptr};
    pid_t pid = 0;
    Measure m;
    int fds[2];
    if (pipe(fds) != 0)
        return m;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (posix_spawn(&pid, self, &actions, nullptr, argv, environ) != 0)
        return m;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buffer[64] = {};
    const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    m.Ms = -1;
    if (got > 0)
        std::sscanf(buffer, "%lf %lld", &m.Ms, &m.HistoryBytes);
    m.PeakKb = usage.ru_maxrss;
    return m;
}

} // namespace

int main(int argc, char** argv) {
    const char* const kinds[] = {"flatten", "rotate", "keying", "keying-worst"};
    if (argc == 2 && std::any_of(std::begin(kinds), std::end(kinds),
                                 [&](const char* k) { return std::strcmp(argv[1], k) == 0; })) {
        QCoreApplication app(argc, argv);
        const Result r = RunOnce(argv[1]);
        std::printf("%.3f %lld\n", r.Ms, r.HistoryBytes);
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("%d layers of %d x %d, %d rounds (medians)\n", kLayers, kWidth, kHeight, rounds);
    const double mb = 1024.0 * 1024.0;
    for (const char* what : kinds) {
        std::vector<double> times;
        long peak = 0;
        long long history = 0;
        for (int i = 0; i < rounds; ++i) {
            const Measure m = RunChild("/proc/self/exe", what);
            times.push_back(m.Ms);
            peak = std::max(peak, m.PeakKb);
            history = std::max(history, m.HistoryBytes);
        }
        std::sort(times.begin(), times.end());
        if (std::strncmp(what, "keying", 6) == 0)
            std::printf("%-12s %9.1f ms   peak %7.1f MB history %.3f MB (%d alpha planes: %.1f "
                        "MB)\n",
                        what, times[times.size() / 2], double(peak) / 1024.0, double(history) / mb,
                        kKeyings, double(kKeyings) * kWidth * kHeight / mb);
        else
            std::printf("%-12s %9.1f ms   peak %7.1f MB (the ten layers alone: %.1f MB)\n", what,
                        times[times.size() / 2], double(peak) / 1024.0,
                        double(kLayers) * kWidth * kHeight * 4 / mb);
    }
    return 0;
}
