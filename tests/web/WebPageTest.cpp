/*
 * Tests turning a built surprise into one web page. A locked page's parts must open with Python's
 * cryptography package while no form of the password appears in the HTML. Only addresses the
 * engine would open are offered, and damaged surprises leave no page. Sounds become MP3, pictures
 * keep their clear pixels and pick a format, and sealed bytes round-trip. Page builds name.exe in
 * the test home with BuildSurprise and converts it to name.html. OpenWithPython then unpacks that
 * page into a folder and reads back header.json, picture and sound. Most tests use kQuick to keep
 * key derivation short.
 */
#include "surprise/SurpriseRecord.h"
#include "engine/SurpriseFixture.h"
#include "engine/SurpriseLoader.h"
#include "support/TestSupport.h"
#include "web/WebCrypto.h"
#include "web/WebPage.h"
#include "web/WebPictures.h"
#include "web/WebSounds.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstring>

using testsupport::ReadFile;
using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

// A quick key for the tests that do not measure the key's cost.
const WebPageOptions kQuick{1000};

QByteArray Sample(const char* name) {
    return ReadFile(QStringLiteral(ZORVANE_STAGE_DIR "/Sounds/") + QLatin1String(name));
}

struct Opened {
    int Code = -1;
    QJsonObject Header;
    QByteArray Picture;
    QByteArray Sound;
    QString Errors;
};

// The page opened by Python's 'cryptography' package, not by our code.
Opened OpenWithPython(const QString& page, const QString& folder, const QString& password = {}) {
    // Arguments are the script, the page and the output folder, with the password appended only
    // when it is not null.
    QProcess python;
    QStringList args{QStringLiteral(ZORVANE_WEB_TEST_DIR "/open_page.py"), page, folder};
    if (!password.isNull())
        args << password;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    // EXPECT rather than ASSERT, so after a timeout the function still returns whatever exitCode
    // reports.
    EXPECT_TRUE(python.waitForFinished(60000));
    Opened opened;
    opened.Code = python.exitCode();
    opened.Errors = QString::fromUtf8(python.readAllStandardError());
    // Outputs are read only on success; otherwise Header, Picture and Sound stay empty.
    if (opened.Code == 0) {
        opened.Header = QJsonDocument::fromJson(ReadFile(folder + "/header.json")).object();
        opened.Picture = ReadFile(folder + "/picture");
        opened.Sound = ReadFile(folder + "/sound");
    }
    return opened;
}

// Frames and sample rate of a sound, read by libsndfile.
struct Decoded {
    bool Ok = false;
    qint64 Frames = 0;
    int Rate = 0;
};
// Reads only the header. Ok stays false and frames and rate stay zero when libsndfile cannot open
// the file.
Decoded DecodeSound(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    Decoded decoded{true, info.frames, info.samplerate};
    sf_close(file);
    return decoded;
}

double Seconds(const Decoded& d) {
    // A rate of 0 yields 0 instead of dividing by zero.
    return d.Rate ? double(d.Frames) / d.Rate : 0;
}

class WebPageTest : public ::testing::Test {
protected:
    QString P(const QString& name) const { return Home.Path() + "/" + name; }
    QString Page(const SurpriseSpec& wanted, const QString& name,
                 const WebPageOptions& options = kQuick) {
        const QString surprise = BuildSurprise(wanted, Home.Path(), name + ".exe");
        const QString page = P(name + ".html");
        ConvertSurpriseToWebPage(surprise, page, options);
        return page;
    }
    TestHome Home;
};

TEST_F(WebPageTest, LockedPartsOpenWithAnIndependentImplementationAndNoPasswordIsInThePage) {
    SurpriseSpec wanted;
    wanted.Password = QStringLiteral("Żółw €5 geheim");
    wanted.Url = QStringLiteral("http://example.org/for-you");
    wanted.SurpriseSound = QStringLiteral("s3.wav");
    wanted.SoundFiles = {{QStringLiteral("s3.wav"), Sample("Chime.wav")}};
    // Default options, so the page must carry the real kPageKeyIterations rather than the quick
    // count.
    const QString page = Page(wanted, QStringLiteral("locked"), WebPageOptions{});
    const QByteArray html = ReadFile(page);

    // Valid HTML as HTML Tidy reads it: no error, no warning.
    QProcess tidy;
    // -q -e prints only problems, and tidy exits 0 only when there is neither a warning nor an
    // error.
    tidy.start(QStringLiteral("tidy"), {"-q", "-e", page});
    ASSERT_TRUE(tidy.waitForFinished(60000));
    EXPECT_EQ(tidy.exitCode(), 0) << tidy.readAllStandardError().toStdString();

    // The password in every form it takes: typed, as the record keeps it,
    // and in the record's code page.
    const QString kept = FromAnsi(ToAnsi(wanted.Password));
    // kept is the password after a Windows-1252 round trip: Ż and ł become '?', while ó and €
    // survive. The list also covers raw UTF-16 bytes and the Base64 of a plain word from the
    // password.
    for (const QByteArray& secret :
         {wanted.Password.toUtf8(), kept.toUtf8(), ToAnsi(wanted.Password),
          QByteArray(reinterpret_cast<const char*>(wanted.Password.utf16()),
                     wanted.Password.size() * 2),
          QByteArray("geheim"), QByteArray("geheim").toBase64()})
        EXPECT_FALSE(html.contains(secret)) << secret.toStdString();
    // The address is sealed too, so its host must not appear in the clear.
    EXPECT_FALSE(html.contains("example.org"));
    EXPECT_TRUE(html.contains("data-iterations=\"" + QByteArray::number(kPageKeyIterations)));

    // An ASCII look-alike of the password; the script exits with 3 when opening fails on it.
    const Opened wrong = OpenWithPython(page, P("wrong"), QStringLiteral("Zolw 5 geheim"));
    EXPECT_EQ(wrong.Code, 3) << wrong.Errors.toStdString();
    // Opened with kept, the text the record holds, not with what was typed.
    const Opened opened = OpenWithPython(page, P("opened"), kept);
    ASSERT_EQ(opened.Code, 0) << opened.Errors.toStdString();
    EXPECT_EQ(opened.Header.value("url").toString(), "http://example.org/for-you");

    // The surprise picture as the engine shows it, and its sound as MP3 of
    // the same length.
    const QImage picture = QImage::fromData(opened.Picture);
    const ExtractedSurprise extracted = LoadSurpriseFile(P("locked.exe"));
    // Compared in one format so only pixel values matter.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              extracted.SurpriseImage.convertToFormat(QImage::Format_RGB32));
    // Even the start of the picture's Base64 is absent, so the picture is not carried unsealed.
    EXPECT_FALSE(html.contains(opened.Picture.toBase64().left(64)));
    WriteFile(P("sound.mp3"), opened.Sound);
    WriteFile(P("chime.wav"), Sample("Chime.wav"));
    const Decoded mp3 = DecodeSound(P("sound.mp3"));
    ASSERT_TRUE(mp3.Ok);
    // The MP3 must last as long as the WAV it came from, within 0.1 s.
    EXPECT_NEAR(Seconds(mp3), Seconds(DecodeSound(P("chime.wav"))), 0.1);
}

// Accepted addresses come back with blanks trimmed and scheme and host lower-cased, keeping query
// and fragment. Other schemes, a missing host, an address with an @ before the host, and an empty
// one are dropped.
TEST_F(WebPageTest, OnlyAnAddressTheEngineWouldOpenReachesThePage) {
    const struct {
        const char* Url;
        const char* Offered;
    } cases[] = {
        {"http://example.org/page?a=1", "http://example.org/page?a=1"},
        {" HTTP://Example.org/ ", "http://example.org/"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"https://example.org/page#top", "https://example.org/page#top"},
        {"https://", nullptr},
        {"ftp://example.org/", nullptr},
        {"http://www.bank.example@evil.example/", nullptr}, // shows one site, opens another
        {"http://", nullptr},
        {"", nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SurpriseSpec wanted;
        wanted.Url = QString::fromUtf8(c.Url);
        const QString name = QStringLiteral("url%1").arg(++n);
        // No password is set, so each page opens without one and the header simply lacks "url"
        // when the address is refused.
        const Opened opened = OpenWithPython(Page(wanted, name), P(name));
        ASSERT_EQ(opened.Code, 0) << c.Url;
        if (c.Offered)
            EXPECT_EQ(opened.Header.value("url").toString(), QString::fromUtf8(c.Offered));
        else
            EXPECT_FALSE(opened.Header.contains("url")) << c.Url;
    }
}

// Each surprise is damaged inside its archive. The page already holding "before" must survive the
// throw unchanged.
TEST_F(WebPageTest, ADamagedSurpriseWritesNoPageAndKeepsWhatWasThere) {
    SurpriseSpec missingEntry;
    missingEntry.SurpriseSound = QStringLiteral("s3.wav");
    SurpriseSpec wrongPassword;
    wrongPassword.ArchivePassword = QStringLiteral("other");
    SurpriseSpec brokenPicture;
    brokenPicture.SurpriseBytes = QByteArray("BM") + QByteArray(40, '\x01');
    const struct {
        const char* Name;
        SurpriseSpec Wanted;
    } cases[] = {
        {"missing-entry", missingEntry},
        {"wrong-archive-password", wrongPassword},
        {"broken-picture", brokenPicture},
    };
    for (const auto& c : cases) {
        const QString surprise =
            BuildSurprise(c.Wanted, Home.Path(), c.Name + QStringLiteral(".exe"));
        const QString page = WriteFile(P(c.Name + QStringLiteral(".html")), "before");
        EXPECT_THROW(ConvertSurpriseToWebPage(surprise, page, kQuick), DamagedSurprise) << c.Name;
        EXPECT_EQ(ReadFile(page), "before") << c.Name;
    }
    // Not a surprise at all, and a surprise cut short.
    const QString whole = BuildSurprise(SurpriseSpec{}, Home.Path(), "whole.exe");
    WriteFile(P("cut.exe"), ReadFile(whole).chopped(100));
    // Neither may create none.html. The "*.html*" count below also matches names with something
    // after ".html", so any leftover file next to a page would push the count past the three
    // "before" pages.
    for (const QString& file : {WriteFile(P("text.exe"), "just text"), P("cut.exe")}) {
        EXPECT_THROW(ConvertSurpriseToWebPage(file, P("none.html"), kQuick), DamagedSurprise);
        EXPECT_FALSE(QFileInfo::exists(P("none.html")));
    }
    // Only the pages the test wrote itself: no half-written file is left.
    EXPECT_EQ(QDir(Home.Path()).entryList({"*.html*"}, QDir::Files).size(), 3);
}

// The upper-case "WAV" still converts. Source lengths come from libsndfile, and MIDI has no source
// length, so its rendering only needs to pass one second.
TEST_F(WebPageTest, SoundsBecomeMp3OfTheirOwnLengthAndMp3StaysAsItIs) {
    WriteFile(P("in.wav"), Sample("Chime.wav"));
    WriteFile(P("in.au"), Sample("Harp.au"));
    const QByteArray mp3 =
        ReadFile(QStringLiteral(ZORVANE_SOURCE_DIR "/tests/platform/fixtures/tone.mp3"));
    const struct {
        const char* Entry;
        QByteArray Bytes;
        double Seconds; // of the source; 0 for MIDI (rendered: at least a second)
    } cases[] = {
        {"s1.WAV", Sample("Chime.wav"), Seconds(DecodeSound(P("in.wav")))},
        {"s2.au", Sample("Harp.au"), Seconds(DecodeSound(P("in.au")))},
        {"s3.mid", Sample("Fanfare.mid"), 0},
    };
    for (const auto& c : cases) {
        const WebSound sound = ToWebSound(QString::fromLatin1(c.Entry), c.Bytes);
        EXPECT_EQ(sound.MimeType, "audio/mpeg");
        // The Info frame tells browsers the length before they play it.
        EXPECT_TRUE(sound.Bytes.left(200).contains("Info") ||
                    sound.Bytes.left(200).contains("Xing"))
            << c.Entry;
        WriteFile(P("out.mp3"), sound.Bytes);
        const Decoded out = DecodeSound(P("out.mp3"));
        ASSERT_TRUE(out.Ok) << c.Entry;
        if (c.Seconds > 0)
            EXPECT_NEAR(Seconds(out), c.Seconds, 0.1) << c.Entry;
        else
            EXPECT_GT(Seconds(out), 1.0) << c.Entry;
    }
    // An MP3 entry passes through byte for byte.
    EXPECT_EQ(ToWebSound(QStringLiteral("s1.mp3"), mp3).Bytes, mp3);
    // What cannot be read stays silent, as in the engine.
    for (const char* entry : {"s1.wav", "s1.mid", "s1.mp3", "s1.au"})
        EXPECT_TRUE(ToWebSound(QString::fromLatin1(entry), "not a sound at all").Bytes.isEmpty())
            << entry;
}

// The key is magenta. In the keyed picture the bottom-left corner becomes clear and the centre
// stays opaque. With the option off nothing is cleared, and a picture made only of the key colour
// is left opaque too.
TEST(WebPictures, TheTransparencyColourIsClearOnlyWhereTheEngineClearsIt) {
    const QRgb key = qRgb(255, 0, 255);
    const QImage keyed = MakePicture(120, 90, qRgb(200, 30, 30), key);
    QImage allKey(120, 90, QImage::Format_RGB32);
    allKey.fill(key);
    const struct {
        const char* Name;
        QImage Image;
        bool Transparent;
        bool Clear; // the bottom-left corner becomes clear
    } cases[] = {
        {"keyed", keyed, true, true},
        {"option off", keyed, false, false},
        {"key only", allKey, true, false},
    };
    for (const auto& c : cases) {
        const QImage out = KeyedPicture(c.Image, c.Transparent, Bgr(key));
        EXPECT_EQ(qAlpha(out.pixel(0, out.height() - 1)), c.Clear ? 0 : 255) << c.Name;
        EXPECT_EQ(qAlpha(out.pixel(60, 45)), 255) << c.Name;
        // What the page carries keeps the clear pixels clear.
        const WebPicture web = ToWebPicture(c.Image, c.Transparent, Bgr(key));
        const QImage shown = QImage::fromData(web.Bytes).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(shown.pixel(0, shown.height() - 1)), c.Clear ? 0 : 255) << c.Name;
    }
}

// A photograph-like picture: smooth colour with grain.
QImage Photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed makes every call give the same picture. Grain is the top four bits minus 8, in
    // -8..7, added to a red ramp along x and a green ramp along y with blue held at 128; qBound
    // keeps each channel in 0..255. At x = 300 of 600 the red base is 300*255/600 = 127.
    std::uint32_t state = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = int(state >> 28) - 8;
            image.setPixel(x, y,
                           qRgb(qBound(0, x * 255 / width + grain, 255),
                                qBound(0, y * 255 / height + grain, 255), 128));
        }
    return image;
}

// An opaque drawing must come out as PNG and an opaque photograph as JPEG. A photograph with a 20
// by 10 magenta corner and transparency on must come out as WebP, and every kind must keep its
// size.
TEST(WebPictures, DrawingsStayLosslessAndPhotographsAreSqueezed) {
    QImage photo = Photo(600, 450);
    QImage keyedPhoto = photo;
    for (int y = 440; y < 450; ++y)
        for (int x = 0; x < 20; ++x)
            keyedPhoto.setPixel(x, y, qRgb(255, 0, 255));
    const struct {
        const char* Name;
        QImage Image;
        bool Transparent;
        const char* Type;
    } cases[] = {
        {"drawing", MakePicture(280, 240, qRgb(30, 30, 200), qRgb(0, 255, 0)), true, "image/png"},
        {"photograph", photo, false, "image/jpeg"},
        {"photograph with clear pixels", keyedPhoto, true, "image/webp"},
    };
    for (const auto& c : cases) {
        const WebPicture web = ToWebPicture(c.Image, c.Transparent, Bgr(qRgb(255, 0, 255)));
        EXPECT_EQ(web.MimeType, QString::fromLatin1(c.Type)) << c.Name;
        EXPECT_EQ(QSize(web.Width, web.Height), c.Image.size()) << c.Name;
        EXPECT_EQ(QImage::fromData(web.Bytes).size(), c.Image.size()) << c.Name;
    }
}

// Sealing 100000 bytes gives a 16-byte salt, a 12-byte IV and a ciphertext 16 bytes longer than
// the plain text. A password differing only in ä must fail.
TEST(WebCrypto, SealedBytesOpenOnlyWithTheirPasswordAndUnchanged) {
    const QByteArray plain(100000, 'x');
    SealedBytes sealed = SealForPage(plain, QStringLiteral("pässword"), 1000);
    EXPECT_EQ(sealed.Salt.size(), 16);
    EXPECT_EQ(sealed.Iv.size(), 12);
    EXPECT_EQ(sealed.CipherText.size(), plain.size() + 16);
    EXPECT_EQ(OpenSealed(sealed, QStringLiteral("pässword")), plain);
    EXPECT_THROW(OpenSealed(sealed, QStringLiteral("password")), CryptoError);
    // Each page has its own salt and IV.
    const SealedBytes again = SealForPage(plain, QStringLiteral("pässword"), 1000);
    // Sealing the same bytes with the same password again yields a new salt and a different
    // ciphertext.
    EXPECT_NE(again.Salt, sealed.Salt);
    EXPECT_NE(again.CipherText, sealed.CipherText);
    // Flipping one bit of the ciphertext must make opening fail instead of returning altered
    // bytes.
    sealed.CipherText[5] = char(sealed.CipherText[5] ^ 1);
    EXPECT_THROW(OpenSealed(sealed, QStringLiteral("pässword")), CryptoError);
}

} // namespace
