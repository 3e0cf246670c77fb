/*
 * Tests that flatten a document's layers into one opaque picture and save it as a BMP. Each test
 * builds a DrawDocument by opening files, pasting, turning, loading clip-art or placing ready
 * layers at float locations. It then either compares the result of FlattenLayers pixel by pixel or
 * writes with FlatAndSave and has a python3 script read the files back as JSON, so the check does
 * not go through the code that wrote them. Expected pictures are made by hand: the keyed colour is
 * replaced by magenta, quarter turns are done pixel by pixel and stretches use fixed source
 * columns. The expected output is the bounding box of all layers, with magenta wherever no layer
 * covers a pixel.
 */
#include "editor/DrawFlatten.h"

#include "surprise/PictureChecks.h"
#include "editor/DrawDocument.h"

#include "DrawFixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using drawtest::Filled;
using drawtest::Numbered;

namespace {

// Opaque magenta, with alpha FF. Flattened pixels are compared against it wherever no layer covers
// a pixel or a keyed or transparent pixel lets the background through.
constexpr QRgb kMagenta = 0xFFFF00FFu;

// Adds the bitmap as a ready layer at exactly this location, with tag 0. Test cases show that such
// a layer is not keyed by its bottom-left colour. ASSERT_TRUE in a void helper returns only from
// the helper, so the calling test runs on after a failure.
void Place(DrawDocument& doc, const QImage& bitmap, const LayerLocation& location) {
    ASSERT_TRUE(doc.AddReadyLayer(bitmap, location, 0, QStringLiteral("Add Text")));
}

// Python reads the files, not our code.
QJsonDocument ReadBackAll(const QStringList& paths) {
    // All paths go to one script run, so a test with many files starts python once. If the run
    // times out, the EXPECT records a failure but the output is still parsed. Empty or partial
    // output gives a null document, whose empty array then fails the size check in the caller.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(ZORVANE_SOURCE_DIR "/tests/editor/bmpread.py")} +
                     paths);
    EXPECT_TRUE(python.waitForFinished(60000));
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

QJsonObject ReadBack(const QString& path) {
    // QJsonDocument::object() gives an empty object when the output is not an object. The width
    // and height checks that follow then fail instead of reading rows.
    return ReadBackAll({path}).object();
}

// Every pixel of a saved file, as the other reader saw it, against the
// picture expected; the first difference is enough to tell.
void ExpectReadAs(const QJsonObject& read, const QImage& expected, const char* what) {
    // The script's error is checked first, so a failed read shows its message instead of a
    // misleading size mismatch.
    ASSERT_FALSE(read.contains(QStringLiteral("error")))
        << what << ": " << read.value(QStringLiteral("error")).toString().toStdString();
    // The sizes must match before the loop, because the loop indexes rows and columns by the
    // expected size.
    ASSERT_EQ(QSize(read.value(QStringLiteral("width")).toInt(),
                    read.value(QStringLiteral("height")).toInt()),
              expected.size())
        << what;
    const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Only the low 24 bits are compared, because the saved BMP has no alpha. They are
            // written as six lowercase hex digits with leading zeros, so qRgb(3, 0, 7) becomes
            // "030007" and magenta becomes "ff00ff".
            const QString want =
                QStringLiteral("%1").arg(expected.pixel(x, y) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
            const QString got = rows[y].toArray()[x].toString();
            // ASSERT_EQ returns from this helper at the first differing pixel, which keeps a wrong
            // picture from producing one failure per pixel.
            ASSERT_EQ(got.toStdString(), want.toStdString()) << what << " at " << x << "," << y;
        }
}

// A picture whose every pixel differs, but whose bottom-left colour (the key
// every picture comes in with) also sits inside it.
QImage Subject(int w, int h) {
    // Numbered always gives blue 7, so the key colour (250, 250, 250) never matches any other
    // pixel. For a 5 x 4 picture it sits at (0, 3) and (2, 2); for 1 x 3 it sits at (0, 2) and (0,
    // 1).
    QImage picture = Numbered(w, h);
    picture.setPixel(0, h - 1, qRgb(250, 250, 250));
    picture.setPixel(w / 2, h / 2, qRgb(250, 250, 250));
    return picture;
}

// The picture as it must come back: its keyed colour magenta, nothing else
// touched.
QImage KeyedToMagenta(const QImage& picture) {
    // Converting to RGB32 drops alpha. The key is read from the bottom-left pixel, and every pixel
    // equal to it, the centre one included, becomes magenta.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixel(x, y) == key)
                out.setPixel(x, y, kMagenta);
    return out;
}

// Turned by hand: clockwise, source (x, y) lands at (h - 1 - y, x).
QImage TurnedClockwise(const QImage& picture, bool clockwise) {
    const int w = picture.width();
    const int h = picture.height();
    QImage out(h, w, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.setPixel(clockwise ? h - 1 - y : y, clockwise ? x : w - 1 - x, picture.pixel(x, y));
    return out;
}

} // namespace

// Pictures of odd sizes land at half pixels (centred on a whole point); the
// saved picture must hold each of their pixels once, never squeezed or
// stretched by a pixel, and nothing uncovered at the edge.
TEST(DrawFlatten, SavingKeepsEveryLayerAtItsPlacedSize) {
    struct Case {
        const char* What;
        std::function<void(DrawDocument&)> Make;
        QImage Expected;
    };
    QTemporaryDir dir;
    // QImage::save picks PNG or BMP from the name's extension. A failed save records a failure but
    // still returns the path.
    const auto file = [&](const QImage& picture, const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    };
    const QImage odd = Subject(5, 4);    // at -0.5 .. 4.5 across
    const QImage oddUp = Subject(4, 3);  // at 0.5 .. 3.5 down
    const QImage both = Subject(7, 5);   // both
    const QImage single = Subject(1, 3); // one column at 1.5 .. 2.5

    // Even base picture with odd clip-art on it: the clip-art's corner lies
    // at (1.5, 0.5) of the picture and rounds to (2, 0).
    const QImage base = Subject(6, 4);
    // Clip pixels are (100 + x, 100 + y, 50). No clip pixel equals the clip's key (1, 1, 1) or any
    // base pixel, so the expected picture shows exactly which pixels came from the clip.
    QImage clip = Numbered(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            clip.setPixel(x, y, qRgb(100 + x, 100 + y, 50));
    clip.setPixel(0, 2, qRgb(1, 1, 1)); // its key: the base shows through
    // The clip's pixel (x, y) goes to base pixel (2 + x, y); for example, (1, 1) lands on (3, 1).
    // Its keyed corner keeps the base pixel, which is itself magenta only where the base held its
    // own key.
    QImage clipOnBase = KeyedToMagenta(base);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!(x == 0 && y == 2))
                clipOnBase.setPixel(2 + x, y, clip.pixel(x, y));

    // Three columns shown five wide from -0.5: the nearest column under
    // each pixel's centre is 0, 0, 1, 2, 2.
    const QImage narrow = Numbered(3, 2);
    QImage stretched(5, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        // Pixel centres 0.5 through 4.5 sit at -0.5 + 5/3 scale steps over three source columns,
        // so they fall in columns 0, 0, 1, 2 and 2.
        const int source[] = {0, 0, 1, 2, 2};
        for (int x = 0; x < 5; ++x)
            stretched.setPixel(x, y, narrow.pixel(source[x], y));
    }

    const std::vector<Case> cases = {
        {"odd width opened", [&](DrawDocument& d) { d.Open(file(odd, "a.png")); },
         KeyedToMagenta(odd)},
        {"odd height opened", [&](DrawDocument& d) { d.Open(file(oddUp, "b.bmp")); },
         KeyedToMagenta(oddUp)},
        {"odd by odd opened", [&](DrawDocument& d) { d.Open(file(both, "c.png")); },
         KeyedToMagenta(both)},
        {"one column opened", [&](DrawDocument& d) { d.Open(file(single, "d.png")); },
         KeyedToMagenta(single)},
        {"quarter turn clockwise of odd by even",
         [&](DrawDocument& d) {
             d.Open(file(odd, "e.png"));
             d.Rotate90();
         },
         TurnedClockwise(KeyedToMagenta(odd), true)},
        {"quarter turn back of odd by even",
         [&](DrawDocument& d) {
             d.Open(file(odd, "f.png"));
             d.Rotate270();
         },
         TurnedClockwise(KeyedToMagenta(odd), false)},
        {"pasted beside a view centre at odd numbers",
         [&](DrawDocument& d) {
             // The expected picture is the whole pasted bitmap. Wherever the view centre puts the
             // layer, the output must start at the layer's first pixel without shifting a column
             // by the half-pixel rounding.
             d.SetViewCentre(QPoint(7, -3));
             ASSERT_TRUE(d.AddPicture(both, QStringLiteral("Paste")));
         },
         KeyedToMagenta(both)},
        {"clip-art on an even picture",
         [&](DrawDocument& d) {
             d.Open(file(base, "g.png"));
             ASSERT_TRUE(d.LoadClipArtPicture(file(clip, "h.bmp")));
         },
         clipOnBase},
        {"stretched to an odd width at a half pixel",
         [&](DrawDocument& d) {
             Place(d, narrow, {-0.5f, 0, 4.5f, 2});
         },
         stretched},
        {"text at its designed place",
         [&](DrawDocument& d) {
             // Seven by five at exactly seven by five units, so no stretch applies. Because Place
             // adds an unkeyed ready layer, the expected picture keeps its (250, 250, 250) pixels
             // instead of turning them magenta.
             Place(d, both, {0.5f, -2.5f, 7.5f, 2.5f});
         },
         both.convertToFormat(QImage::Format_RGB32)},
    };
    QStringList saved;
    for (const Case& c : cases) {
        DrawDocument doc;
        c.Make(doc);
        // The name is taken from the list's size before the append, so the files are saved0.bmp,
        // saved1.bmp and so on, in the same order as the cases.
        saved << dir.filePath(QStringLiteral("saved%1.bmp").arg(saved.size()));
        // An exception from FlatAndSave is not caught here, so it fails the whole test.
        FlatAndSave(doc, saved.back());
    }
    const QJsonArray read = ReadBackAll(saved).array();
    // The count must match before indexing, because a short array from a failed script run would
    // otherwise be read out of range.
    ASSERT_EQ(read.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        ExpectReadAs(read[qsizetype(i)].toObject(), cases[i].Expected, cases[i].What);
}

// Layers at -200..200 by -150..150 and at 150..250 by 100..200 give a bounding box 450 x 350 with
// its origin at (-200, -150). The second layer therefore starts at (350, 250), and the first layer
// covers columns 0 to 399 and rows 0 to 299.
TEST(DrawFlatten, TwoLayersFillTheirBoundingBoxOverMagenta) {
    DrawDocument doc;
    Place(doc, Filled(400, 300, qRgb(10, 20, 30)), {-200, -150, 200, 150});
    Place(doc, Filled(100, 100, qRgb(200, 100, 0)), {150, 100, 250, 200});
    const QImage flat = FlattenLayers(doc);
    ASSERT_EQ(flat.size(), QSize(450, 350));
    EXPECT_EQ(flat.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(flat.pixel(399, 249), qRgb(10, 20, 30));
    EXPECT_EQ(flat.pixel(349, 299), qRgb(10, 20, 30));
    EXPECT_EQ(flat.pixel(349, 249), qRgb(10, 20, 30));
    EXPECT_EQ(flat.pixel(350, 250), qRgb(200, 100, 0)); // the second layer on top
    EXPECT_EQ(flat.pixel(449, 349), qRgb(200, 100, 0));
    EXPECT_EQ(flat.pixel(449, 0), kMagenta);
    EXPECT_EQ(flat.pixel(0, 349), kMagenta);
    // This point is right of the first layer and above the second, so only the background shows.
    EXPECT_EQ(flat.pixel(400, 249), kMagenta);
}

// 100.4 and 300.4 both round by the same amount, so the layer stays 200 pixels wide. The output,
// which starts at the layer, must hold the picture with no column lost or doubled.
TEST(DrawFlatten, RoundedLocationsStartTheLayerAtTheFirstPixel) {
    DrawDocument doc;
    const QImage picture = Numbered(200, 100);
    Place(doc, picture, {100.4f, 50, 300.4f, 150});
    EXPECT_EQ(FlattenLayers(doc), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(DrawFlatten, StretchingRepeatsEachPixelWithoutSmoothing) {
    struct Case {
        const char* What;
        QSize Bitmap;
        LayerLocation Location;
        std::function<QPoint(int x, int y)> Source; // of the flattened pixel (x, y)
    };
    // In the half-size case, flattened pixel centre 0.5 maps to source position 1.0, so the sample
    // is column 2x + 1. The "three times across" case maps each column x to x / 3.
    const std::vector<Case> cases = {
        {"twice the size", {3, 2}, {0, 0, 6, 4}, [](int x, int y) { return QPoint(x / 2, y / 2); }},
        {"half the size",
         {4, 4},
         {0, 0, 2, 2},
         [](int x, int y) { return QPoint(2 * x + 1, 2 * y + 1); }},
        {"three times across", {2, 1}, {0, 0, 6, 1}, [](int x, int) { return QPoint(x / 3, 0); }},
    };
    for (const Case& c : cases) {
        DrawDocument doc;
        const QImage bitmap = Numbered(c.Bitmap.width(), c.Bitmap.height());
        Place(doc, bitmap, c.Location);
        const QImage flat = FlattenLayers(doc);
        for (int y = 0; y < flat.height(); ++y)
            for (int x = 0; x < flat.width(); ++x)
                EXPECT_EQ(flat.pixel(x, y), bitmap.pixel(c.Source(x, y)))
                    << c.What << " at " << x << "," << y;
    }
}

TEST(DrawFlatten, AlphaBlendsChannelByChannel) {
    DrawDocument doc;
    QImage bottom = Filled(3, 1, qRgb(0, 0, 0));
    QImage top(3, 1, QImage::Format_ARGB32);
    top.setPixel(0, 0, qRgba(100, 50, 0, 0));     // keyed: what lies below shows
    top.setPixel(1, 0, qRgba(100, 50, 0, 128));   // over black
    top.setPixel(2, 0, qRgba(100, 50, 250, 255)); // opaque
    // This layer lies alone on the second row, two pixels wide. Its pixel (1, 1) blends over
    // magenta, and (2, 1) is not covered at all.
    QImage alone(2, 1, QImage::Format_ARGB32);
    alone.setPixel(0, 0, qRgba(0, 0, 0, 0));
    alone.setPixel(1, 0, qRgba(10, 200, 30, 128));
    Place(doc, bottom, {0, 0, 3, 1});
    Place(doc, top, {0, 0, 3, 1});
    Place(doc, alone, {0, 1, 2, 2});
    // The flattened picture is 3 x 2: the three layers span x from 0 to 3 and y from 0 to 2.
    const QImage flat = FlattenLayers(doc);
    EXPECT_EQ(flat.pixel(0, 0), qRgb(0, 0, 0));
    // 100 x 128 / 255 = 50.2, 50 x 128 / 255 = 25.1
    EXPECT_EQ(flat.pixel(1, 0), qRgb(50, 25, 0));
    EXPECT_EQ(flat.pixel(2, 0), qRgb(100, 50, 250));
    EXPECT_EQ(flat.pixel(0, 1), kMagenta);
    // Over magenta: (10 x 128 + 255 x 127) / 255 = 132.0, 200 x 128 / 255 = 100.4,
    // (30 x 128 + 255 x 127) / 255 = 142.06
    EXPECT_EQ(flat.pixel(1, 1), qRgb(132, 100, 142));
    EXPECT_EQ(flat.pixel(2, 1), kMagenta);
}

TEST(DrawFlatten, SavesA24BitBmpThatAnotherReaderReads) {
    QTemporaryDir dir;
    DrawDocument doc;
    QImage picture = Numbered(5, 3);
    picture.setPixel(4, 0, qRgba(255, 255, 255, 0));
    // The picture sits at -2..3 and the 1 x 1 layer at 3..4 by 2..3. Together they give a 6 x 3
    // file, with the small layer at file pixel (5, 2).
    Place(doc, picture, {-2, 0, 3, 3});
    Place(doc, Filled(1, 1, qRgb(1, 2, 3)), {3, 2, 4, 3});
    const QString path = dir.filePath(QStringLiteral("saved.bmp"));
    FlatAndSave(doc, path);
    // Saving leaves no layer selected and the frame shown. The test checks both after FlatAndSave.
    EXPECT_EQ(doc.SelectionId(), 0);
    EXPECT_TRUE(doc.HasFrame());

    const QJsonObject read = ReadBack(path);
    ASSERT_FALSE(read.contains(QStringLiteral("error")))
        << read.value(QStringLiteral("error")).toString().toStdString();
    ASSERT_EQ(read.value(QStringLiteral("width")).toInt(), 6);
    ASSERT_EQ(read.value(QStringLiteral("height")).toInt(), 3);
    const QJsonArray rows = read.value(QStringLiteral("rows")).toArray();
    const auto at = [&](int x, int y) { return rows[y].toArray()[x].toString(); };
    EXPECT_EQ(at(0, 0), QStringLiteral("000007"));
    EXPECT_EQ(at(3, 0), QStringLiteral("030007"));
    EXPECT_EQ(at(4, 0), QStringLiteral("ff00ff")); // the keyed pixel lets magenta through
    EXPECT_EQ(at(0, 2), QStringLiteral("000207"));
    EXPECT_EQ(at(5, 0), QStringLiteral("ff00ff"));
    EXPECT_EQ(at(5, 2), QStringLiteral("010203"));
}

TEST(DrawFlatten, AFailedWriteLeavesNoFileBehind) {
    QTemporaryDir dir;
    DrawDocument doc;
    Place(doc, Numbered(4, 4), {0, 0, 4, 4});
    // The subdirectory does not exist, so the write must fail.
    const QString path = dir.filePath(QStringLiteral("missing/saved.bmp"));
    EXPECT_THROW(FlatAndSave(doc, path), FileError);
    EXPECT_FALSE(QFile::exists(path));

    // A picture too large to hold is refused before anything is written.
    DrawDocument huge;
    Place(huge, Numbered(2, 2), {0, 0, 2, 2});
    // The layers span 0 to 90002 each way. That size must be refused with FileError, and the
    // directory must hold no file of any name afterwards.
    Place(huge, Numbered(2, 2), {90000, 90000, 90002, 90002});
    EXPECT_THROW(FlatAndSave(huge, dir.filePath(QStringLiteral("huge.bmp"))), FileError);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
