// Renders the project's SVG artwork at build time:
//   art <svg folder> <out folder>                   every image of ArtworkNames.h as PNG
//   samples <manifest> <svg folder> <out folder>    the sample picture libraries
//   sheet <out file> <folder>...                    a contact sheet of every picture found
// Every file written is read back with Qt's readers and compared, so a
// faulty encoder stops the build instead of shipping a broken library.

#include "ArtworkNames.h"
#include "ArtworkRender.h"
#include "GifWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// Every failure in this tool is thrown as this error; main catches it, prints it and returns 1.
class RenderError : public std::runtime_error {
public:
    explicit RenderError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Fills the background behind the first copy of each picture on the contact sheet.
constexpr QRgb kStripColour = 0xff005f8c;

// The artwork must not depend on anything outside the project: no pictures,
// fonts or style sheets fetched at render time.
void CheckSelfContained(const QByteArray& svg, const QString& path) {
    // A plain substring search over the raw bytes, so a match anywhere is refused, even in a
    // comment; "<text" also matches "<textPath".
    static const char* const kRefused[] = {"<image",      "<text",       "<font",   "@import",
                                           "href=\"http", "href=\"file", "url(http"};
    for (const char* refused : kRefused) {
        if (svg.contains(refused))
            throw RenderError(path + QStringLiteral(": uses ") + QLatin1String(refused) +
                              QStringLiteral(", the artwork must be self-contained"));
    }
}

QImage RenderSvg(const QString& path, QSize size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RenderError(path + QStringLiteral(": ") + file.errorString());
    const QByteArray svg = file.readAll();
    CheckSelfContained(svg, path);
    // Parsing happens only after the content check, and an invalid SVG is refused before anything
    // is drawn.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw RenderError(path + QStringLiteral(": not a valid SVG"));
    return artwork::RenderSvg(renderer, size);
}

QImage ReadBack(const QString& path) {
    // The format comes from the suffix, with content sniffing turned off, so a file whose bytes do
    // not match its extension fails instead of being read as some other format.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw RenderError(path + QStringLiteral(": cannot be read back: ") + reader.errorString());
    return image;
}

bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    // Both images are converted to ARGB32 so that different storage formats compare by value; each
    // row's width * 4 bytes are compared, so nothing beyond the pixels counts.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        if (memcmp(x.constScanLine(row), y.constScanLine(row), size_t(x.width()) * 4) != 0)
            return false;
    }
    return true;
}

void WritePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        throw RenderError(path + QStringLiteral(": ") + writer.errorString());
    // A PNG counts as written only if reading it back gives identical pixels.
    if (!SamePixels(ReadBack(path), image))
        throw RenderError(path + QStringLiteral(": reads back different"));
}

void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw RenderError(path + QStringLiteral(": cannot create the folder"));
}

void RenderArt(const QString& svgFolder, const QString& outFolder) {
    MakeFolder(outFolder);
    // One PNG per artwork::kImages entry: the SVG is named by Source and the output by Name, the
    // size comes from GlyphSize, and ComposeImage builds the final picture.
    for (const artwork::ImageSpec& item : artwork::kImages) {
        const QString source =
            svgFolder + QLatin1Char('/') + QLatin1String(item.Source) + QStringLiteral(".svg");
        const QImage image =
            artwork::ComposeImage(item, RenderSvg(source, artwork::GlyphSize(item)));
        WritePng(image,
                 outFolder + QLatin1Char('/') + QLatin1String(item.Name) + QStringLiteral(".png"));
    }
}

struct SampleEntry {
    QString File;   // under the out folder
    QString Source; // SVG file name
    QSize Size;
    QRgb Background = 0;
    // The manifest line number, used to locate errors.
    int Line = 0;
};

QList<SampleEntry> ReadManifest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw RenderError(path + QStringLiteral(": ") + file.errorString());
    static const QRegularExpression kLine(
        QStringLiteral(R"(^(\S+)\s+(\S+\.svg)\s+(\d+)x(\d+)\s+#([0-9A-Fa-f]{6})\s*$)"));
    QList<SampleEntry> entries;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = kLine.match(line);
        if (!match.hasMatch())
            throw RenderError(path +
                              QString::asprintf(":%d: not <file> <svg> <w>x<h> #rrggbb", number));
        SampleEntry entry;
        entry.File = match.captured(1);
        entry.Source = match.captured(2);
        entry.Size = QSize(match.captured(3).toInt(), match.captured(4).toInt());
        // The alpha is forced opaque so the colour compares with RGB32 pixels.
        entry.Background = 0xff000000u | match.captured(5).toUInt(nullptr, 16);
        entry.Line = number;
        entries.append(entry);
    }
    return entries;
}

// The picture's silhouette is kept hard against the background: colour-key
// transparency would otherwise leave a fringe of blended background pixels
// around every shape. Inside the shape the drawing stays smooth.
QImage OnBackground(const QImage& drawing, QRgb background) {
    QImage image(drawing.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = qAlpha(in[x]) >= 128 ? (in[x] | 0xff000000u) : background;
    }
    return image;
}

int MaxChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

void WriteSample(const QImage& image, QRgb background, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QImage expected = image;
    // GIF goes through EncodeGif and QSaveFile, which replaces the target only on commit; the
    // palette reduces the colours, so the expected image becomes QuantiseForGif's output.
    if (suffix == QLatin1String("gif")) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodeGif(image, background)) < 0 ||
            !file.commit())
            throw RenderError(path + QStringLiteral(": ") + file.errorString());
        expected = QuantiseForGif(image, background);
    } else {
        QImageWriter writer(path, suffix.toLatin1());
        // The colour key matches exactly, so every stray shade of the
        // background around a shape shows: the highest quality keeps them few.
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
            writer.setQuality(100);
        if (!writer.write(image))
            throw RenderError(path + QStringLiteral(": ") + writer.errorString());
    }

    const QImage back = ReadBack(path);
    if (back.size() != image.size())
        throw RenderError(path + QStringLiteral(": reads back at another size"));
    // JPEG is lossy, so only its bottom-left corner is checked, within the same 4 levels the
    // sample tests allow; every other format must read back exactly.
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        const QRgb corner = back.pixel(0, back.height() - 1);
        if (MaxChannelDifference(corner, background) > 4)
            throw RenderError(path + QStringLiteral(": the background corner came back changed"));
    } else if (!SamePixels(back.convertToFormat(QImage::Format_RGB32), expected)) {
        throw RenderError(path + QStringLiteral(": reads back different"));
    }
}

void RenderSamples(const QString& manifest, const QString& svgFolder, const QString& outFolder) {
    for (const SampleEntry& entry : ReadManifest(manifest)) {
        const QString where = manifest + QString::asprintf(":%d: ", entry.Line);
        const QImage drawing = RenderSvg(svgFolder + QLatin1Char('/') + entry.Source, entry.Size);
        // The bottom-left pixel must be fully transparent in the drawing, so that after
        // OnBackground it holds the exact background colour used as the colour key.
        if (qAlpha(drawing.pixel(0, drawing.height() - 1)) != 0)
            throw RenderError(where + entry.Source +
                              QStringLiteral(" covers the bottom-left pixel, which must show "
                                             "the background (the transparency colour)"));
        const QString path = outFolder + QLatin1Char('/') + entry.File;
        // Creating the folder for each entry allows manifest paths in subfolders.
        MakeFolder(QFileInfo(path).absolutePath());
        WriteSample(OnBackground(drawing, entry.Background), entry.Background, path);
    }
}

// For looking at the artwork: small images three times enlarged, each on
// the strip colour and on white.
void RenderSheet(const QString& outFile, const QStringList& folders) {
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(folder,
                        {QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.gif"),
                         QStringLiteral("*.jpg"), QStringLiteral("*.tif")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // Sorting gives the same layout whatever order the folders are read in.
    files.sort();
    QList<QImage> images;
    for (const QString& file : files) {
        QImage image = ReadBack(file);
        // Pictures no larger than 64 x 64 are scaled up three times with nearest-neighbour
        // scaling, so 32 x 32 becomes 96 x 96.
        if (image.width() <= 64 && image.height() <= 64)
            image = image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        images.append(image);
    }
    const int width = 1200;
    int x = 0, y = 0, rowHeight = 0;
    QList<QPoint> places;
    for (const QImage& image : images) {
        // A cell holds two copies 4 px apart plus 8 px of spacing. A cell that would pass 1200 px
        // starts a new row below the tallest picture of the current one; at 96 px wide, five cells
        // fit and the sixth wraps.
        const int cell = image.width() * 2 + 12;
        if (x + cell > width) {
            x = 0;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        places.append(QPoint(x, y));
        x += cell;
        rowHeight = std::max(rowHeight, image.height());
    }
    // The height ends just below the last row plus the same 8 px gap.
    QImage sheet(width, y + rowHeight + 8, QImage::Format_RGB32);
    sheet.fill(QColor(0xdd, 0xdd, 0xdd));
    QPainter painter(&sheet);
    for (int i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        painter.fillRect(QRect(places[i], image.size()), QColor::fromRgb(kStripColour));
        painter.drawImage(places[i], image);
        const QPoint white = places[i] + QPoint(image.width() + 4, 0);
        painter.fillRect(QRect(white, image.size()), Qt::white);
        painter.drawImage(white, image);
    }
    painter.end();
    // The sheet is read back as well, like every other PNG written.
    WritePng(sheet, outFile);
}

int Usage() {
    std::fputs("usage: zorvane_render_art art SVG_FOLDER OUT_FOLDER\n"
               "       zorvane_render_art samples MANIFEST SVG_FOLDER OUT_FOLDER\n"
               "       zorvane_render_art sheet OUT_FILE FOLDER...\n",
               stderr);
    // Exit code 2 marks bad arguments, unlike 1 for a failed render.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Drops the program name, so args[0] is the command.
    const QStringList args = app.arguments().mid(1);
    try {
        // "art" and "samples" need an exact argument count, while "sheet" takes one or more
        // folders.
        if (args.size() == 3 && args[0] == QLatin1String("art"))
            RenderArt(args[1], args[2]);
        else if (args.size() == 4 && args[0] == QLatin1String("samples"))
            RenderSamples(args[1], args[2], args[3]);
        else if (args.size() >= 3 && args[0] == QLatin1String("sheet"))
            RenderSheet(args[1], args.mid(2));
        else
            return Usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvane_render_art: %s\n", error.what());
        return 1;
    }
    return 0;
}
