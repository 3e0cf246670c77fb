#include "winengine/SurpriseData.h"

#include "engine/SurpriseFixture.h"
#include "engine/SurpriseLoader.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

surprise::Bytes ToBytes(const QByteArray& bytes) {
    return surprise::Bytes(bytes.begin(), bytes.end());
}

QString Text(const std::string& ansi) {
    return FromAnsi(QByteArray::fromStdString(ansi));
}

surprise::Contents ReadWindowsWay(const QString& path) {
    const surprise::Bytes file = ToBytes(ReadFile(path));
    return surprise::ExtractFile(file.data(), file.size());
}

class SurpriseDataTest : public ::testing::Test {
protected:
    QString Build(const SurpriseSpec& wanted) { return BuildSurprise(wanted, Dir.path()); }
    testsupport::TestHome Home;
    QTemporaryDir Dir;
};

// Both engines must read the same surprise the same way.
TEST_F(SurpriseDataTest, ReadsWhatTheLinuxEngineReads) {
    SurpriseSpec sounds;
    sounds.PacketSound = QStringLiteral("s1.mid");
    sounds.OpenEffectSound = QStringLiteral("s2.wav");
    sounds.SurpriseSound = QStringLiteral("s1.mid");
    sounds.SoundFiles = {{QStringLiteral("s1.mid"), QByteArray("MThd packet tune")},
                         {QStringLiteral("s2.wav"), TinyWav()}};
    sounds.Password = QStringLiteral("caf\u00e9 \u20ac");
    sounds.Url = QStringLiteral("http://example.com/a");
    sounds.PacketTransparent = true;
    SurpriseSpec plain;
    plain.SurpriseTransparent = true;

    for (const SurpriseSpec& wanted : {sounds, plain}) {
        const QString path = Build(wanted);
        const ExtractedSurprise linux = LoadSurpriseFile(path);
        const surprise::Contents windows = ReadWindowsWay(path);
        const SurpriseRecord& l = linux.Record;
        const surprise::Record& w = windows.TheRecord;
        EXPECT_EQ(w.EngineSize, l.EngineSize);
        EXPECT_EQ(w.ArchiveSize, l.ArchiveSize);
        EXPECT_EQ(Text(w.BuildTime), l.BuildTime);
        EXPECT_EQ(Text(w.BuildTag), l.BuildTag);
        EXPECT_EQ(Text(w.OpenPassword), l.OpenPassword);
        EXPECT_EQ(Text(w.GoToUrl), l.GoToUrl);
        EXPECT_EQ(w.HasGoToUrl, l.HasGoToUrl);
        EXPECT_EQ(w.PacketTransparent, l.PacketTransparent);
        EXPECT_EQ(w.SurpriseTransparent, l.SurpriseTransparent);
        EXPECT_EQ(BgrTriple(w.PacketTransparentColour), l.PacketTransparentColour);
        EXPECT_EQ(BgrTriple(w.SurpriseTransparentColour), l.SurpriseTransparentColour);
        EXPECT_EQ(Text(w.PacketSoundFile), l.PacketSoundFile);
        EXPECT_EQ(Text(w.OpenEffectSoundFile), l.OpenEffectSoundFile);
        EXPECT_EQ(Text(w.SurpriseSoundFile), l.SurpriseSoundFile);

        // Every pixel as the Linux engine decoded it.
        const std::pair<const surprise::Bytes*, QImage> pictures[] = {
            {&windows.PacketPicture, linux.PacketImage},
            {&windows.SurprisePicture, linux.SurpriseImage}};
        for (const auto& [bmp, image] : pictures) {
            const surprise::BmpLayout layout = surprise::CheckBmp(*bmp);
            ASSERT_EQ(layout.Width, image.width());
            ASSERT_EQ(layout.Height, image.height());
            for (int y = 0; y < layout.Height; ++y)
                for (int x = 0; x < layout.Width; ++x)
                    ASSERT_EQ(surprise::PixelAt(*bmp, layout, x, y), Bgr(image.pixel(x, y)))
                        << x << "," << y;
        }
        ASSERT_EQ(windows.Sounds.size(), std::size_t(linux.Sounds.size()));
        for (std::size_t i = 0; i < windows.Sounds.size(); ++i) {
            EXPECT_EQ(Text(windows.Sounds[i].first), linux.Sounds[int(i)].first);
            EXPECT_EQ(windows.Sounds[i].second, ToBytes(linux.Sounds[int(i)].second));
        }
    }
}

TEST_F(SurpriseDataTest, RefusesWhatTheLinuxEngineRefuses) {
    const std::pair<const char*, std::function<QString()>> cases[] = {
        {"bare engine", [this] { return WriteFile(Dir.filePath(QStringLiteral("bare")), "MZ"); }},
        {"one byte short",
         [this] {
             const QString path = Build(SurpriseSpec());
             QByteArray bytes = ReadFile(path);
             bytes.remove(bytes.size() - 500, 1);
             return WriteFile(path, bytes);
         }},
        {"another signature",
         [this] {
             const QString path = Build(SurpriseSpec());
             QByteArray bytes = ReadFile(path);
             bytes[bytes.size() - 417] = 0x06;
             return WriteFile(path, bytes);
         }},
        {"sizes that do not add up",
         [this] {
             const QString path = Build(SurpriseSpec());
             QByteArray bytes = ReadFile(path);
             bytes[bytes.size() - 417 + 16] = char(bytes[bytes.size() - 417 + 16] + 1);
             return WriteFile(path, bytes);
         }},
        {"unencrypted archive",
         [this] {
             SurpriseSpec wanted;
             wanted.ArchivePassword.clear();
             return Build(wanted);
         }},
        {"another archive password",
         [this] {
             SurpriseSpec wanted;
             wanted.ArchivePassword = QStringLiteral("other");
             return Build(wanted);
         }},
        {"a picture left out",
         [this] {
             SurpriseSpec wanted;
             wanted.LeaveOut = {QStringLiteral("b2.bmp")};
             return Build(wanted);
         }},
        {"a sound named but missing",
         [this] {
             SurpriseSpec wanted;
             wanted.PacketSound = QStringLiteral("s1.wav");
             return Build(wanted);
         }},
        {"an entry nobody named",
         [this] {
             SurpriseSpec wanted;
             wanted.ExtraFiles = {{QStringLiteral("evil.exe"), QByteArray("MZ")}};
             return Build(wanted);
         }},
        {"a picture that is not a BMP",
         [this] {
             SurpriseSpec wanted;
             wanted.PacketBytes = QByteArray("not a picture at all, not even close");
             return Build(wanted);
         }},
        {"a BMP without its last rows",
         [this] {
             QBuffer buffer;
             buffer.open(QIODevice::WriteOnly);
             SurpriseSpec wanted;
             wanted.Surprise.save(&buffer, "BMP");
             wanted.SurpriseBytes = buffer.data().chopped(100);
             return Build(wanted);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const QString path = make();
        EXPECT_THROW(LoadSurpriseFile(path), DamagedSurprise);
        EXPECT_THROW(ReadWindowsWay(path), surprise::Damaged);
    }
}

TEST_F(SurpriseDataTest, RefusesArchivesMadeByAnotherToolToBeWrong) {
    // Made with Info-ZIP, so that the builder's own writer cannot hide them.
    for (const char* seed :
         {"duplicate-entry", "many-entries", "nul-in-name", "unencrypted", "unexpected-entry"}) {
        SCOPED_TRACE(seed);
        const QString path = QStringLiteral(ZORVANE_SOURCE_DIR "/tests/fuzz/corpus/container/") +
                             QLatin1String(seed);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_THROW(ReadWindowsWay(path), surprise::Damaged);
        EXPECT_THROW(LoadSurpriseFile(path), DamagedSurprise);
    }
    // The good ones of the same maker read.
    for (const char* seed : {"plain", "sounds-password-url"})
        EXPECT_NO_THROW(
            ReadWindowsWay(QStringLiteral(ZORVANE_SOURCE_DIR "/tests/fuzz/corpus/container/") +
                           QLatin1String(seed)))
            << seed;
}

surprise::Record WithPassword(const std::string& ansi) {
    surprise::Record record;
    record.OpenPassword = ansi;
    return record;
}

TEST(SurpriseDataRules, ThePasswordIsComparedAsTheBuilderStoresIt) {
    const QString fifty = QString(50, QLatin1Char('p'));
    struct Case {
        QString Stored;
        QString Typed;
    };
    const Case cases[] = {
        {QStringLiteral("secret"), QStringLiteral("secret")},
        {QStringLiteral("secret"), QStringLiteral("  secret\t")},
        {QStringLiteral("secret"), QStringLiteral("Secret")},
        {QStringLiteral("secret"), QString()},
        {QString(), QString()},
        {fifty, fifty + QStringLiteral("more typed than stored")},
        {QStringLiteral("caf\u00e9 \u20ac"), QStringLiteral("caf\u00e9 \u20ac")},
        {QStringLiteral("a?"), QStringLiteral("a\u4e2d")},     // both become a?
        {QStringLiteral("a?"), QStringLiteral("a\U0001F600")}, // one ?, not two
        {QStringLiteral("caf\u00e9"), QStringLiteral("cafe")},
    };
    for (const Case& c : cases) {
        SurpriseRecord linux;
        linux.OpenPassword = FromAnsi(ToAnsi(c.Stored));
        const surprise::Record windows = WithPassword(ToAnsi(c.Stored).toStdString());
        const std::u16string typed(reinterpret_cast<const char16_t*>(c.Typed.utf16()),
                                   std::size_t(c.Typed.size()));
        EXPECT_EQ(surprise::IsOpenPassword(windows, surprise::FromUtf16(typed)),
                  IsOpenPassword(linux, c.Typed))
            << c.Stored.toStdString() << " / " << c.Typed.toStdString();
    }
    EXPECT_TRUE(surprise::IsOpenPassword(WithPassword("secret"), U" secret "));
    EXPECT_FALSE(surprise::IsOpenPassword(WithPassword(""), U""));
}

TEST(SurpriseDataRules, OnlyAnHttpOrHttpsAddressWithAHostIsOpened) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.org", "http://example.org"},
        {"  HTTP://Example.org/a?b#c \t", "HTTP://Example.org/a?b#c"},
        {"http://example.org/a b/caf\xe9", "http://example.org/a%20b/caf%C3%A9"},
        {"http://example.org:8080/", "http://example.org:8080/"},
        {"https://example.org", "https://example.org"},
        {" HTTPS://Example.org:8443/a b?c#d ", "HTTPS://Example.org:8443/a%20b?c#d"},
        {"http://example.org/@someone", "http://example.org/@someone"},
        {"http://", ""},
        {"https://", ""},
        {"https:/example.org", ""},
        {"http:///etc/passwd", ""},
        {"https:///etc/passwd", ""},
        {"http://@/", ""},
        {"http://:80/", ""},
        {"http://a b/", ""},
        {"https://a<b/", ""},
        // A user before the host, as a file built before the builder refused
        // one may hold: never handed on.
        {"http://user@example.org/", ""},
        {"http://www.bank.example@evil.example/", ""},
        {"https://user:secret@example.org/", ""},
        {"http://www.bank.example\\@evil.example/", ""},
        {"ftp://example.org", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@example.org", ""},
        {"\\\\server\\share", ""},
        {"", ""},
    };
    for (const auto& [stored, expected] : cases) {
        surprise::Record record;
        record.HasGoToUrl = true;
        record.GoToUrl = stored;
        EXPECT_EQ(surprise::GoToAddress(record), expected) << stored;
        // The Linux engine opens an address exactly when this one does.
        SurpriseRecord linux;
        linux.HasGoToUrl = true;
        linux.GoToUrl = Text(stored);
        EXPECT_EQ(GoToAddress(linux).isEmpty(), std::string(expected).empty()) << stored;
        record.HasGoToUrl = false;
        EXPECT_EQ(surprise::GoToAddress(record), "") << stored;
    }
}

TEST(SurpriseDataRules, SoundsGetNamesOfThePlayersOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"s1.mid", "sound1.mid"},
        {"s2.WAV", "sound2.wav"},
        {"s3.Midi", "sound3.midi"},
        {"s1.rmi", "sound1.rmi"},
        {"s1.mp3", "sound1.mp3"},
        {"s1.au", "sound1.au"},
        {"s1.exe", ""},
        {"s1", ""},
        {"s1.wav.exe", ""},
    };
    for (const auto& [entry, file] : cases)
        EXPECT_EQ(surprise::SoundFileName(entry, entry[1] - '0'), file) << entry;
}

TEST(SurpriseDataRules, TheColourKeyNeverHidesAWholePicture) {
    const QRgb key = qRgb(255, 0, 255);
    QImage allKey(120, 90, QImage::Format_RGB32);
    allKey.fill(key);
    QImage noKey(120, 90, QImage::Format_RGB32);
    noKey.fill(qRgb(255, 0, 254));
    const std::pair<QImage, bool> cases[] = {
        {MakePicture(120, 90, qRgb(200, 30, 30), key), true},
        {allKey, false},
        {noKey, false},
    };
    for (const auto& [image, applies] : cases) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        const surprise::Bytes bmp = ToBytes(buffer.data());
        const surprise::BmpLayout layout = surprise::CheckBmp(bmp);
        EXPECT_EQ(surprise::KeyApplies(bmp, layout, surprise::Bgr{0xFF, 0x00, 0xFF}), applies);
    }
}

} // namespace
