/*
 * Checks the thumbnail cache against the shared desktop thumbnail layout. It covers keys that are
 * the MD5 of the file URI, the folder under XDG_CACHE_HOME, PNG entries whose Thumb::URI and
 * Thumb::MTime text name what they were made from, private file modes, failure records in a folder
 * of the program's own, and reuse of entries another program left. Each test gets its own home
 * through TestHome. Pictures are written with Qt encoders and have their modification time set by
 * hand. Stored PNGs are read back with a separate Python parser, so the cache is checked against
 * the file format and not against its own reader.
 */
#include "library/ThumbnailCache.h"
#include "library/Thumbnails.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

// Encodes image into memory in the given format. qFatal stops the run, so no test goes on with
// empty bytes in place of a picture.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        qFatal("cannot encode %s", format);
    return bytes;
}

// The colour above a white bottom quarter: the square's bottom-left white
// is see-through, its centre keeps the colour.
QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The white band is height/4 rows, at least one. For 300 rows that is 75 rows, 225 to 299, so
    // the centre row 150 keeps the colour.
    for (int y = height - std::max(1, height / 4); y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, Qt::white);
    return image;
}

// Returns the permission bits of path, including setuid, setgid and sticky, or -1 when stat fails,
// so a missing file never matches 0600.
int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

// Reads a PNG's size and text chunks with Python's own zlib and struct, not
// with the Qt reader the cache uses.
QJsonObject ReadPngIndependently(const QString& path) {
    // Walks the chunks after the 8-byte signature and checks each chunk's CRC. It takes width and
    // height from IHDR and collects tEXt, zTXt and iTXt key/value pairs into "text", then prints
    // everything as one JSON object.
    static const char* const script = R"(
import json, struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, out, text = 8, {}, {}
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    assert zlib.crc32(kind + body) == struct.unpack('>I', data[pos + 8 + length:pos + 12 + length])[0]
    if kind == b'IHDR':
        out['width'], out['height'] = struct.unpack('>II', body[:8])
    elif kind == b'tEXt':
        key, value = body.split(b'\0', 1)
        text[key.decode('latin-1')] = value.decode('latin-1')
    elif kind == b'zTXt':
        key, rest = body.split(b'\0', 1)
        text[key.decode('latin-1')] = zlib.decompress(rest[1:]).decode('latin-1')
    elif kind == b'iTXt':
        key, rest = body.split(b'\0', 1)
        flag, rest = rest[0], rest[2:]
        rest = rest.split(b'\0', 2)[2]
        text[key.decode('latin-1')] = (zlib.decompress(rest) if flag else rest).decode('utf-8')
    pos += 12 + length
out['text'] = text
print(json.dumps(out))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // A missing python3, a run longer than 60 s or a failed assert all give an empty object.
    // Callers either assert it is non-empty or see the keys missing.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Sets whole seconds, the unit the cache writes as Thumb::MTime, so the tests can compare the text
// with an exact number.
void SetMTime(const QString& path, qint64 secondsSinceEpoch) {
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch),
                     QFileDevice::FileModificationTime);
}

// A thumbnail as another program (a file manager) leaves it in the cache.
void PlantCached(const QString& picture, const QImage& thumbnail, qint64 mtime) {
    QImage image = thumbnail;
    // URI and MTime are written as the cache expects them, so the planted entry counts as current
    // for that file and time, whatever its pixels.
    image.setText(QStringLiteral("Thumb::URI"), ThumbnailUri(picture));
    image.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
    QDir().mkpath(QFileInfo(CachedThumbnailPath(picture)).absolutePath());
    ASSERT_TRUE(image.save(CachedThumbnailPath(picture), "PNG"));
}

// The middle pixel, which Filled leaves in the fill colour. It tells whether a thumbnail came from
// the picture or from a planted entry.
QColor Centre(const Thumbnail& thumbnail) {
    return thumbnail.Image.pixelColor(thumbnail.Image.width() / 2, thumbnail.Image.height() / 2);
}

} // namespace

TEST(ThumbnailCache, KeysAreTheMd5OfTheFileUri) {
    struct Case {
        const char* Path;
        const char* Uri;
    };
    // The path is made absolute and cleared of "..", then turned into a file URI, with spaces, '#'
    // and the bytes of non-ASCII UTF-8 characters percent-encoded.
    const Case cases[] = {
        {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png"},
        {"/home/jens/photos/../photos/me.png", "file:///home/jens/photos/me.png"},
        {"/tmp/Holiday 2026/beach #1.jpg", "file:///tmp/Holiday%202026/beach%20%231.jpg"},
        {"/tmp/été/ß.png", "file:///tmp/%C3%A9t%C3%A9/%C3%9F.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(ThumbnailUri(QString::fromUtf8(c.Path)), QLatin1String(c.Uri));
    }
    // The standard's own example.
    EXPECT_EQ(ThumbnailFileName(QStringLiteral("/home/jens/photos/me.png")),
              QStringLiteral("c6ee772d9e49320e97ec29a7eb5b1697.png"));
}

// With XDG_CACHE_HOME unset or relative, the folder falls back to .cache under the home. Only an
// absolute value is used.
TEST(ThumbnailCache, TheFolderFollowsXdgCacheHome) {
    TestHome home;
    EXPECT_EQ(ThumbnailCacheFolder(), home.CacheHome() + "/thumbnails");
    {
        testsupport::ScopedEnv unset("XDG_CACHE_HOME", QString());
        EXPECT_EQ(ThumbnailCacheFolder(), home.Path() + "/.cache/thumbnails");
    }
    {
        testsupport::ScopedEnv relative("XDG_CACHE_HOME", QStringLiteral("relative/cache"));
        EXPECT_EQ(ThumbnailCacheFolder(), home.Path() + "/.cache/thumbnails") << "ignored";
    }
    // Failure records sit under fail/ in a folder named for the program and its version, keyed
    // like the thumbnails themselves.
    EXPECT_EQ(FailedThumbnailPath("/a/b.png"), home.CacheHome() +
                                                   "/thumbnails/fail/zorvane-" ZORVANE_VERSION "/" +
                                                   ThumbnailFileName("/a/b.png"));
}

TEST(ThumbnailCache, AMadeThumbnailIsStoredAsOtherProgramsReadIt) {
    TestHome home;
    const QString photo =
        WriteFile(home.Path() + "/Pictures/a photo.jpg", Encoded(Filled(400, 300, Qt::red), "jpg"));
    SetMTime(photo, 1700000000);
    // The 400x300 picture is scaled to 256 on its long side with the aspect kept, which gives the
    // 256x192 checked below, and it is stored under large/.
    ASSERT_TRUE(MakeThumbnail(photo));

    const QString stored = CachedThumbnailPath(photo);
    EXPECT_EQ(stored, home.CacheHome() + "/thumbnails/large/" + ThumbnailFileName(photo));
    const QJsonObject png = ReadPngIndependently(stored);
    ASSERT_FALSE(png.isEmpty()) << "python3 reads the file";
    EXPECT_EQ(png["width"].toInt(), 256);
    EXPECT_EQ(png["height"].toInt(), 192);
    const QJsonObject text = png["text"].toObject();
    EXPECT_EQ(text["Thumb::URI"].toString(), "file://" + home.Path() + "/Pictures/a%20photo.jpg");
    EXPECT_EQ(text["Thumb::MTime"].toString(), "1700000000");
    // The entry is readable by its owner alone (0600), and both folders that were made are 0700.
    EXPECT_EQ(Mode(stored), 0600);
    EXPECT_EQ(Mode(home.CacheHome() + "/thumbnails"), 0700);
    EXPECT_EQ(Mode(home.CacheHome() + "/thumbnails/large"), 0700);
    // The listing holds only the final name, so nothing written while saving stays in large/.
    EXPECT_EQ(QDir(home.CacheHome() + "/thumbnails/large").entryList(QDir::Files),
              QStringList{ThumbnailFileName(photo)})
        << "no temporary file left behind";

    // At ratio 2.0 the result is a 180x180 square cut from the cached 256x192 entry and tagged
    // with that ratio. With the cases further down, this makes the square 90 pixels per unit of
    // ratio.
    const std::optional<Thumbnail> twice = MakeThumbnail(photo, 2.0);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->Image.size(), QSize(180, 180)) << "192 rows are enough for 180";
    EXPECT_EQ(twice->Image.devicePixelRatio(), 2.0);
}

TEST(ThumbnailCache, AChangedFileIsMadeAgainAndAnotherProgramsThumbnailIsReused) {
    TestHome home;
    const QString photo =
        WriteFile(home.Path() + "/p.png", Encoded(Filled(300, 300, Qt::red), "png"));
    SetMTime(photo, 1700000000);
    // The planted entry's MTime equals the file's, so it is returned as it stands. The green
    // centre shows no new thumbnail was decoded from the red picture.
    PlantCached(photo, Filled(256, 256, Qt::green), 1700000000);
    std::optional<Thumbnail> thumbnail = MakeThumbnail(photo);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(Centre(*thumbnail), QColor(Qt::green)) << "the file manager's thumbnail";

    WriteFile(photo, Encoded(Filled(300, 300, Qt::blue), "png"));
    // A new modification time makes the planted entry stale. MakeThumbnail decodes the blue
    // picture and overwrites the entry with the new MTime.
    SetMTime(photo, 1700000100);
    thumbnail = MakeThumbnail(photo);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(Centre(*thumbnail), QColor(Qt::blue));
    EXPECT_EQ(ReadPngIndependently(CachedThumbnailPath(photo))["text"]
                  .toObject()["Thumb::MTime"]
                  .toString(),
              "1700000100")
        << "the stale entry is replaced";
}

TEST(ThumbnailCache, ACachedThumbnailIsUsedOnlyWithPixelsEnoughForTheSquare) {
    TestHome home;
    struct Case {
        QSize Cached;
        qreal Ratio;
        bool Used;
    };
    // The cached image must cover a square of 90 times the ratio on both sides. At 1.0, 256x64 and
    // 80x80 fall short and 90x90 just fits; at 2.0, 192 rows cover 180 but 170 do not. A refused
    // entry is neither used nor replaced, as the size check after each case shows.
    const Case cases[] = {
        {{256, 192}, 1.0, true}, {{256, 64}, 1.0, false}, // a panorama
        {{80, 80}, 1.0, false},                           // a picture smaller than the square
        {{90, 90}, 1.0, true},   {{256, 192}, 2.0, true}, {{256, 170}, 2.0, false},
    };
    const QString photo =
        WriteFile(home.Path() + "/p.png", Encoded(Filled(400, 400, Qt::red), "png"));
    // Uses the file's own time, so every planted entry is current and only its size decides.
    const qint64 mtime = *ThumbnailMTime(photo);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Cached.width() << "x" << c.Cached.height() << " at " << c.Ratio);
        PlantCached(photo, Filled(c.Cached.width(), c.Cached.height(), Qt::green), mtime);
        const std::optional<Thumbnail> thumbnail = MakeThumbnail(photo, c.Ratio);
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(Centre(*thumbnail), c.Used ? QColor(Qt::green) : QColor(Qt::red));
        EXPECT_EQ(ReadCachedThumbnail(photo, mtime)->size(), c.Cached)
            << "a valid entry stays as its maker left it";
    }
}

TEST(ThumbnailCache, FailuresAreRecordedUnderOurOwnNameAndForgottenWhenTheFileChanges) {
    TestHome home;
    const QString broken = WriteFile(home.Path() + "/broken.png", "not a picture at all");
    SetMTime(broken, 1700000000);
    // An undecodable file gives no thumbnail. It leaves a failure record with its URI and time
    // under the same private modes, and nothing under the normal folders.
    EXPECT_FALSE(MakeThumbnail(broken));
    const QString failed = FailedThumbnailPath(broken);
    EXPECT_EQ(failed, home.CacheHome() + "/thumbnails/fail/zorvane-" ZORVANE_VERSION "/" +
                          ThumbnailFileName(broken));
    const QJsonObject text = ReadPngIndependently(failed)["text"].toObject();
    EXPECT_EQ(text["Thumb::URI"].toString(), ThumbnailUri(broken));
    EXPECT_EQ(text["Thumb::MTime"].toString(), "1700000000");
    EXPECT_EQ(Mode(failed), 0600);
    EXPECT_EQ(Mode(QFileInfo(failed).absolutePath()), 0700);
    EXPECT_FALSE(QFile::exists(CachedThumbnailPath(broken)));

    // While the entry stands the file is not tried again: a picture written
    // over it within the same second and size would not be seen, one written
    // later is.
    EXPECT_TRUE(HasFailedThumbnail(broken, 1700000000));
    // The picture gets a later modification time than the one recorded, so the failure record no
    // longer applies and the file is decoded now.
    WriteFile(broken, Encoded(Filled(40, 40, Qt::blue), "png"));
    SetMTime(broken, 1700000050);
    const std::optional<Thumbnail> thumbnail = MakeThumbnail(broken);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(Centre(*thumbnail), QColor(Qt::blue));
}

TEST(ThumbnailCache, AnUnwritableCacheOnlyCostsTheCache) {
    TestHome home;
    // A plain file given as XDG_CACHE_HOME makes every cache folder impossible to create.
    // MakeThumbnail still returns the decoded picture, and only writing the entry reports false.
    const QString blocker = WriteFile(home.Path() + "/blocker", "a file where a folder should be");
    testsupport::ScopedEnv cache("XDG_CACHE_HOME", blocker);
    const QString photo =
        WriteFile(home.Path() + "/p.png", Encoded(Filled(100, 100, Qt::blue), "png"));
    const std::optional<Thumbnail> thumbnail = MakeThumbnail(photo);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(Centre(*thumbnail), QColor(Qt::blue));
    EXPECT_FALSE(WriteCachedThumbnail(photo, 1, Filled(10, 10, Qt::blue)));
}
