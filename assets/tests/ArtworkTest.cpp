/*
 * Checks the artwork against its table and the SVG sources. The tests check that every listed
 * image exists at its listed size, that the resource holds exactly the listed sources, and that
 * pixmaps and icons equal a direct render of the source file at several pixel ratios. They also
 * check that disabled versions are grey copies fainter than their glyphs, that glyphs contrast
 * with the colour they sit on, and that the cursor and the application icon have their expected
 * shapes. Image, ContrastOn and ExpectGreyedTwin do the pixel work the tests share.
 */
#include "Artwork.h"
#include "ArtworkNames.h"

#include <QCursor>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

using artwork::ImageSpec;
using artwork::ImageStyle;

// The opaque strip background used as the contrast reference for toolbar and button glyphs.
constexpr QRgb kStrip = 0xff005f8c;

QImage Image(const QString& name) {
    // Taken at ratio 1 and in straight ARGB32, so pixel() reads unpremultiplied values.
    return ArtworkPixmap(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

QString NameOf(const ImageSpec& entry) {
    return QLatin1String(entry.Name);
}

int Luminance(QRgb c) {
    // The same weights as Greyed and Monochrome, so the tests measure what the code measures.
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

bool IsGrey(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

// What a person sees of image drawn over background.
QRgb Over(QRgb pixel, QRgb background) {
    const int a = qAlpha(pixel);
    // A linear blend by alpha: with a = 128, a top of 255 over a bottom of 0 gives 128.
    auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
    return qRgb(mix(qRed(pixel), qRed(background)), mix(qGreen(pixel), qGreen(background)),
                mix(qBlue(pixel), qBlue(background)));
}

// Mean difference in luminance from background over the pixels the image
// covers, and how many it covers.
struct Contrast {
    double Mean = 0;
    int Covered = 0;
};
Contrast ContrastOn(const QImage& image, QRgb background) {
    Contrast result;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Pixels under half alpha are skipped, so antialiased edges do not dilute the mean;
            // with nothing covered, Mean stays 0.
            if (qAlpha(pixel) < 128)
                continue;
            ++result.Covered;
            sum += std::abs(Luminance(Over(pixel, background)) - Luminance(background));
        }
    }
    if (result.Covered > 0)
        result.Mean = sum / result.Covered;
    return result;
}

// The greyed copy must cover exactly what its glyph covers, in grey only,
// fainter than the glyph.
void ExpectGreyedTwin(const QImage& normal, const QImage& greyed) {
    ASSERT_EQ(normal.size(), greyed.size());
    int normalAlpha = 0, greyedAlpha = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb n = normal.pixel(x, y);
            const QRgb g = greyed.pixel(x, y);
            // Coverage must match pixel for pixel. Greyed rounds alpha up, so alpha 1 stays 1 and
            // only a zero alpha becomes zero.
            ASSERT_EQ(qAlpha(n) == 0, qAlpha(g) == 0) << "at " << x << "," << y;
            if (qAlpha(g) > 0) {
                ASSERT_TRUE(IsGrey(g)) << "at " << x << "," << y;
            }
            normalAlpha += qAlpha(n);
            greyedAlpha += qAlpha(g);
        }
    }
    EXPECT_GT(normalAlpha, 0);
    // Greyed keeps about 55% of alpha, which falls under this three-quarter bound.
    EXPECT_LT(greyedAlpha, normalAlpha * 3 / 4);
}

TEST(Artwork, EveryListedImageIsInTheResourceAtItsSize) {
    for (const ImageSpec& entry : artwork::kImages) {
        SCOPED_TRACE(entry.Name);
        const QPixmap pixmap = ArtworkPixmap(NameOf(entry));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(entry.Width, entry.Height));
        // Not a blank: every image draws something and leaves some of its
        // square clear (the cursor and the glyphs sit on other colours).
        const QImage image = Image(NameOf(entry));
        int opaque = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                (qAlpha(image.pixel(x, y)) >= 128 ? opaque : clear) += 1;
        }
        // More than one pixel in twenty must be opaque: a 40x40 image needs more than 80.
        EXPECT_GT(opaque, image.width() * image.height() / 20);
        // Application icons may fill their whole square.
        if (!QByteArray(entry.Name).startsWith("zorvane-")) {
            EXPECT_GT(clear, 0);
        }
    }
    EXPECT_TRUE(ArtworkPixmap(QStringLiteral("no-such-image")).isNull());
}

TEST(Artwork, TheResourceHoldsTheListedImagesSourcesAndNothingElse) {
    QSet<QString> listed;
    QSet<QString> names;
    for (const ImageSpec& entry : artwork::kImages) {
        listed.insert(QLatin1String(entry.Source) + QStringLiteral(".svg"));
        names.insert(NameOf(entry));
    }
    QSet<QString> found;
    QDirIterator it(QStringLiteral(":/art"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The ":/art/" prefix is cut off, so files in subfolders compare by their relative path,
        // as Source lists them.
        found.insert(it.filePath().mid(QStringLiteral(":/art/").size()));
    }
    EXPECT_EQ(found, listed);
    // The set drops duplicate names, so a repeated name makes its size smaller than the count.
    EXPECT_EQ(names.size(), artwork::kImageCount) << "a name is listed twice";
}

// The artwork rendered straight from its file in the source tree, at size.
QImage DirectRender(const ImageSpec& entry, QSize size) {
    // Reads the file from the source tree, not the resource, so a stale resource fails the
    // equality. The steps repeat RenderSvg's so that the pixels match exactly.
    QSvgRenderer renderer(QStringLiteral(ZORVANE_SOURCE_DIR "/assets/art/") +
                          QLatin1String(entry.Source) + QStringLiteral(".svg"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage ToArgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(Artwork, EveryImageIsDrawnFromItsSvgAtTheScreensPixelRatio) {
    for (const qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const ImageSpec& entry : artwork::kImages) {
            SCOPED_TRACE(std::string(entry.Name) + " at " + std::to_string(dpr));
            const bool paired = entry.Style == ImageStyle::NormalAndDisabled;
            // Worked out here instead of through DeviceSize. A 42x21 pair at 1.25 has 26x26
            // glyphs, so the pixmap is 52x26.
            const QSize glyphSize(qRound((paired ? entry.Width / 2 : entry.Width) * dpr),
                                  qRound(entry.Height * dpr));
            const QPixmap pixmap = ArtworkPixmap(NameOf(entry), dpr);
            ASSERT_EQ(pixmap.size(),
                      QSize(glyphSize.width() * (paired ? 2 : 1), glyphSize.height()));
            EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
            // Shown at the listed size, within the rounding of a pixel.
            EXPECT_NEAR(pixmap.deviceIndependentSize().width(), entry.Width, 1.0);
            EXPECT_NEAR(pixmap.deviceIndependentSize().height(), entry.Height, 1.0);

            const QImage direct = DirectRender(entry, glyphSize);
            const QImage image = ToArgb(pixmap.toImage());
            // Monochrome images are checked only for size here; the eyedropper test covers their
            // pixels.
            if (entry.Style == ImageStyle::Normal) {
                EXPECT_EQ(image, direct);
            } else if (paired) {
                EXPECT_EQ(image.copy(0, 0, glyphSize.width(), glyphSize.height()), direct);
                ExpectGreyedTwin(direct, image.copy(glyphSize.width(), 0, glyphSize.width(),
                                                    glyphSize.height()));
            } else if (entry.Style == ImageStyle::Disabled) {
                ExpectGreyedTwin(direct, image);
            }
        }
    }
    // A ratio of 0 is refused with a null pixmap.
    EXPECT_TRUE(ArtworkPixmap(QStringLiteral("tb-build"), 0).isNull());
}

// Icons are drawn at whatever ratio they are painted at: a toolbar moved to
// a 200 % screen asks for 2x pixels and must get the SVG's, not an
// enlarged 1x image.
TEST(Artwork, IconsGiveTheSvgAtTheRatioAskedAndTheirGreyedCopyWhenDisabled) {
    struct Case {
        const char* Name;
        QSize Glyph; // listed, logical
    };
    const Case cases[] = {{"tb-build", {40, 40}},
                          {"btn-play", {25, 25}},
                          {"trans-1", {21, 21}}, // the left glyph of the pair
                          {"sound-wav", {32, 32}}};
    for (const Case& c : cases) {
        const ImageSpec* entry = nullptr;
        for (const ImageSpec& e : artwork::kImages) {
            if (QByteArray(e.Name) == c.Name)
                entry = &e;
        }
        ASSERT_TRUE(entry);
        const QIcon icon = ArtworkIcon(QLatin1String(c.Name));
        EXPECT_EQ(icon.name(), QLatin1String(c.Name));
        // Larger requests keep the listed size, and smaller ones shrink to fit.
        EXPECT_EQ(icon.actualSize(QSize(100, 100)), c.Glyph) << "never enlarged by the layout";
        EXPECT_EQ(icon.actualSize(c.Glyph / 2), c.Glyph / 2);
        for (const qreal dpr : {1.0, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(dpr));
            const QSize device(qRound(c.Glyph.width() * dpr), qRound(c.Glyph.height() * dpr));
            const QImage direct = DirectRender(*entry, device);
            // QIcon multiplies c.Glyph by dpr before asking the engine, so this exercises
            // scaledPixmap at device size.
            const QPixmap normal = icon.pixmap(c.Glyph, dpr, QIcon::Normal);
            EXPECT_EQ(normal.devicePixelRatio(), dpr);
            EXPECT_EQ(ToArgb(normal.toImage()), direct);
            ExpectGreyedTwin(direct, ToArgb(icon.pixmap(c.Glyph, dpr, QIcon::Disabled).toImage()));

            // Painted straight into a device of that ratio, as a style does.
            QImage canvas(device, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(dpr);
            canvas.fill(Qt::transparent);
            {
                // Goes through the engine's paint, which must fill the device rect exactly, with
                // no offset or rescaling.
                QPainter painter(&canvas);
                icon.paint(&painter, QRect(QPoint(0, 0), c.Glyph));
            }
            // Reset to 1 before comparing, matching direct, which was rendered at ratio 1.
            canvas.setDevicePixelRatio(1);
            EXPECT_EQ(ToArgb(canvas), direct);
        }
    }
    EXPECT_TRUE(ArtworkIcon(QStringLiteral("no-such-image")).isNull());
}

TEST(Artwork, DisabledImagesAreGreyedCopiesOfTheirGlyphs) {
    for (const ImageSpec& entry : artwork::kImages) {
        SCOPED_TRACE(entry.Name);
        const QString name = NameOf(entry);
        if (entry.Style == ImageStyle::Disabled) {
            ASSERT_TRUE(name.endsWith(QStringLiteral("-disabled")));
            // sizeof counts the terminator, so 9 characters are cut.
            const QString normal = name.chopped(int(sizeof("-disabled") - 1));
            ExpectGreyedTwin(Image(normal), Image(name));
        } else if (entry.Style == ImageStyle::NormalAndDisabled) {
            const QImage image = Image(name);
            // For a pair, the left half is the glyph and the right half is its greyed copy.
            const int half = image.width() / 2;
            ExpectGreyedTwin(image.copy(0, 0, half, image.height()),
                             image.copy(half, 0, half, image.height()));
        }
    }
}

TEST(Artwork, EveryCommandImageHasItsDisabledTwin) {
    QSet<QString> names;
    for (const ImageSpec& entry : artwork::kImages)
        names.insert(NameOf(entry));
    const QStringList prefixes = {QStringLiteral("tb-"), QStringLiteral("btn-"),
                                  QStringLiteral("editor-")};
    for (const QString& name : names) {
        if (name.endsWith(QStringLiteral("-disabled")))
            continue;
        for (const QString& prefix : prefixes) {
            if (name.startsWith(prefix)) {
                // Every enabled name with one of these prefixes needs a "-disabled" partner.
                EXPECT_TRUE(names.contains(name + QStringLiteral("-disabled"))) << qPrintable(name);
            }
        }
    }
    for (const char* button : artwork::kEditorToolbar) {
        SCOPED_TRACE(button);
        EXPECT_EQ(ArtworkPixmap(QLatin1String(button)).size(), QSize(40, 40));
        EXPECT_EQ(ArtworkPixmap(QLatin1String(button) + QStringLiteral("-disabled")).size(),
                  QSize(40, 40));
    }
    // The editor toolbar must list exactly ten buttons.
    EXPECT_EQ(std::size(artwork::kEditorToolbar), size_t(10));
}

// The strip images must read on the strip colour, the enabled ones clearly,
// and their disabled twins less so; the sound icons sit on a white list.
TEST(Artwork, GlyphsStandOutFromTheirBackground) {
    for (const ImageSpec& entry : artwork::kImages) {
        SCOPED_TRACE(entry.Name);
        const QString name = NameOf(entry);
        if (name.startsWith(QStringLiteral("sound-"))) {
            // Sound icons are only checked against white, needing a mean luminance difference
            // above 60.
            EXPECT_GT(ContrastOn(Image(name), 0xffffffff).Mean, 60);
            continue;
        }
        const bool onStrip =
            name.startsWith(QStringLiteral("tb-")) || name.startsWith(QStringLiteral("btn-")) ||
            name.startsWith(QStringLiteral("editor-")) ||
            name.startsWith(QStringLiteral("trans-")) || name == QLatin1String("title");
        // Disabled entries are checked from their enabled partner, against its contrast.
        if (!onStrip || entry.Style == ImageStyle::Disabled)
            continue;
        QImage glyph = Image(name);
        if (entry.Style == ImageStyle::NormalAndDisabled)
            glyph = glyph.copy(0, 0, glyph.width() / 2, glyph.height());
        const double enabled = ContrastOn(glyph, kStrip).Mean;
        EXPECT_GT(enabled, 80);
        const QString twin = name + QStringLiteral("-disabled");
        if (!ArtworkPixmap(twin).isNull()) {
            // The twin must reach less than 80% of the enabled glyph's contrast.
            EXPECT_LT(ContrastOn(Image(twin), kStrip).Mean, enabled * 0.8);
        }
    }
}

TEST(Artwork, TheEyedropperIsAMonochromeCursorWithItsTipAtTheHotSpot) {
    EXPECT_EQ(artwork::kEyedropperHotX, 0);
    EXPECT_EQ(artwork::kEyedropperHotY, 31);
    const QImage image = Image(QStringLiteral("eyedropper"));
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = image.pixel(x, y);
            // Only clear (0), opaque black or opaque white pixels are allowed.
            ASSERT_TRUE(c == 0 || c == 0xff000000u || c == 0xffffffffu) << x << "," << y;
        }
    }
    // The tip is the hot spot: drawn there, and nothing lies below or left of it.
    EXPECT_EQ(image.pixel(0, 31), 0xff000000u);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);

    const QCursor cursor = EyedropperCursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 31));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

TEST(Artwork, TheApplicationIconComesInEveryThemeSize) {
    const QIcon icon = ApplicationIcon();
    QList<QSize> sizes = icon.availableSizes();
    for (int size : artwork::kIconSizes)
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // The same drawing at every size: the centre is the present, not the blue.
    for (int size : artwork::kIconSizes) {
        const QImage image = icon.pixmap(size).toImage();
        // For size 32, this samples (12, 24), which must be bright, while the corner stays clear.
        EXPECT_GT(Luminance(image.pixel(size / 2 - size / 8, size * 3 / 4)), 200) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
}

} // namespace
