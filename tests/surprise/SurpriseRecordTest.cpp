/*
 * Pins the 415-byte record field by field, together with the helpers around it: text to and from
 * Windows-1252, the names sounds get in the archive, blank trimming and the build generator. Short
 * strings are a length byte, then the characters, then zeros up to the field's capacity. ToBytes
 * cuts longer text and FromBytes refuses a length byte above the capacity, so a full record
 * round-trips. The generator test resets before and after, because its draws depend on everything
 * drawn since the last reset.
 */
#include "core/gUtils.h"
#include "surprise/SurpriseContainer.h"
#include "surprise/SurpriseRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// A short string laid out by hand: length byte, characters, zeros to capacity.
void PutShort(QByteArray& bytes, int offset, const QByteArray& text) {
    // The padding comes from the zeros already in the buffer, and the capacity is not checked
    // here.
    bytes[offset] = char(text.size());
    bytes.replace(offset + 1, text.size(), text);
}

// Every field holds a distinct value, and each size has four different bytes so the byte order
// shows.
SurpriseRecord FullRecord() {
    SurpriseRecord r;
    r.EngineSize = 0x01020304;
    r.ArchiveSize = 0xA0B0C0D0;
    r.BuildTime = "20240506070809123";
    r.PacketPicture = "b1.bmp";
    r.PacketTransparent = true;
    r.PacketTransparentColour = {0x11, 0x22, 0x33};
    r.SurprisePicture = "b2.bmp";
    r.SurpriseTransparent = false;
    r.SurpriseTransparentColour = {0x00, 0x00, 0xFF};
    r.OpenPassword = "secret";
    r.BuildTag = "20240506";
    r.PacketSoundFile = "s1.mid";
    r.OpenEffectSoundFile = "s2.wav";
    r.SurpriseSoundFile = "s1.mid";
    r.HasGoToUrl = true;
    r.GoToUrl = "http://a.example/";
    return r;
}

} // namespace

// Each string field ends where the next begins. Build time 1+17 runs from 24 to 42, pictures take
// 1+8, the password 1+50 runs from 68 to 119, and the address 1+255 runs from 159 to the end at
// 415.
TEST(SurpriseRecord, EveryFieldAtItsOffset) {
    QByteArray expected(415, '\0');
    expected.replace(0, 16, Hex("05A1AB9FA8EDC34589F4369315A947EB"));
    // 0x01020304 stored little-endian reads 04 03 02 01.
    expected.replace(16, 4, Hex("04030201"));
    expected.replace(20, 4, Hex("D0C0B0A0"));
    PutShort(expected, 24, "20240506070809123");
    PutShort(expected, 42, "b1.bmp");
    // Flags are one byte, 1 for true and 0 for false.
    expected[51] = 1;
    // Each colour is three bytes, written in the order of the struct's members.
    expected.replace(52, 3, Hex("112233"));
    PutShort(expected, 55, "b2.bmp");
    expected[64] = 0;
    expected.replace(65, 3, Hex("0000FF"));
    PutShort(expected, 68, "secret");
    PutShort(expected, 119, "20240506");
    PutShort(expected, 128, "s1.mid");
    PutShort(expected, 138, "s2.wav");
    PutShort(expected, 148, "s1.mid");
    expected[158] = 1;
    PutShort(expected, 159, "http://a.example/");

    const QByteArray bytes = FullRecord().ToBytes();
    ASSERT_EQ(bytes.size(), 415);
    for (int i = 0; i < 415; ++i)
        EXPECT_EQ(quint8(bytes[i]), quint8(expected[i])) << "offset " << i;
    // The signature is exactly the record's first 16 bytes.
    EXPECT_EQ(SurpriseSignature(), expected.left(16));
}

// With defaults, the password, all three sound names and the address flag at 158 stay zero, and
// the whole address field is 256 zero bytes.
TEST(SurpriseRecord, WithoutSoundsPasswordOrUrlOnlyTheFixedFieldsAreSet) {
    SurpriseRecord r;
    r.PacketPicture = "b1.bmp";
    r.SurprisePicture = "b2.bmp";
    const QByteArray bytes = r.ToBytes();
    ASSERT_EQ(bytes.size(), 415);
    EXPECT_EQ(bytes.left(4), Hex("05A1AB9F"));
    for (int offset : {68, 128, 138, 148, 158})
        EXPECT_EQ(bytes[offset], 0) << offset;
    EXPECT_EQ(bytes.mid(159), QByteArray(256, '\0'));
}

// A 60-character password is cut to 50, and a 7+293 = 300 character address is cut to 255. The
// nine-digit tag keeps its first eight digits.
TEST(SurpriseRecord, LongTextIsCutToItsCapacity) {
    SurpriseRecord r;
    r.OpenPassword = QString(60, 'p');
    r.GoToUrl = "http://" + QString(293, 'u');
    r.BuildTag = "123456789";
    const QByteArray bytes = r.ToBytes();
    EXPECT_EQ(quint8(bytes[68]), 50);
    EXPECT_EQ(bytes.mid(69, 50), QByteArray(50, 'p'));
    // Byte 119 must be the tag's own length, 8, which proves the password's 50 characters stopped
    // at 118.
    EXPECT_EQ(bytes[119], 0x08) << "the password must not spill into the tag";
    EXPECT_EQ(quint8(bytes[159]), 255);
    EXPECT_EQ(bytes.mid(160, 255), ("http://" + QString(293, 'u')).left(255).toLatin1());
    EXPECT_EQ(bytes.mid(120, 8), "12345678");
}

// Characters outside Windows-1252 become '?', so the way back is checked only where no '?' was
// produced.
TEST(SurpriseRecord, TextGoesToWindows1252) {
    struct Case {
        QString Text;
        QByteArray Ansi;
    };
    const std::vector<Case> cases = {
        {"abc", "abc"},
        {QString::fromUtf8("\xC3\xA9t\xC3\xA9"), Hex("E974E9")},  // été
        {QString::fromUtf8("\xE2\x82\xAC"), Hex("80")},           // euro sign
        {QString::fromUtf8("\xC5\xB8\xE2\x84\xA2"), Hex("9F99")}, // Ÿ and trade mark
        {QString::fromUtf8("\xD0\x96"), "?"},                     // Cyrillic Zhe
        {QString::fromUtf8("a\xF0\x9F\x8E\x81z"), "a?z"},         // one character outside the BMP
        {QString(QChar(0x81)), Hex("81")}, // unassigned byte keeps its number
    };
    // The euro sign maps to 0x80 and the trade mark to 0x99, both in the range that Latin-1 leaves
    // to controls. A character outside the BMP gives one '?' even though it is two UTF-16 units.
    for (const Case& c : cases) {
        EXPECT_EQ(ToAnsi(c.Text), c.Ansi) << c.Text.toStdString();
        if (!c.Ansi.contains('?')) {
            EXPECT_EQ(FromAnsi(c.Ansi), c.Text) << c.Text.toStdString();
        }
    }
}

// Besides equal bytes, fields are compared directly so a value read into the wrong member still
// fails.
TEST(SurpriseRecord, FromBytesReadsWhatToBytesWrote) {
    const SurpriseRecord original = FullRecord();
    const auto read = SurpriseRecord::FromBytes(original.ToBytes());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToBytes(), original.ToBytes());
    EXPECT_EQ(read->GoToUrl, original.GoToUrl);
    EXPECT_EQ(read->SurpriseTransparentColour, original.SurpriseTransparentColour);
}

// Each case breaks one rule: the last signature byte, or a length byte one above its field's
// capacity (17, 8, 50 and 8).
TEST(SurpriseRecord, FromBytesRefusesDamagedRecords) {
    const QByteArray good = FullRecord().ToBytes();
    struct Case {
        const char* What;
        QByteArray Bytes;
    };
    const auto with = [&good](int offset, char value) {
        QByteArray b = good;
        b[offset] = value;
        return b;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one byte short", good.left(414)},
        {"one byte long", good + '\0'},
        {"signature", with(15, char(0xEA))},
        {"build time longer than 17", with(24, 18)},
        {"picture name longer than 8", with(42, 9)},
        {"password longer than 50", with(68, 51)},
        {"sound name longer than 8", with(148, 9)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(SurpriseRecord::FromBytes(c.Bytes)) << c.What;
    // 255 is the address field's full capacity and must still be accepted.
    EXPECT_TRUE(SurpriseRecord::FromBytes(with(159, char(255))));
}

// Entries are numbered by slot: s1 for the packet, s2 for the opening effect, s3 for the surprise.
// A file equal to an earlier slot's file reuses that slot's name. The extension after the last dot
// keeps its case and is cut to five characters ("longextension" becomes "longe"), no dot gives no
// extension, and characters that cannot be written become '?'.
TEST(SurpriseRecord, SoundEntryNames) {
    struct Case {
        QString Packet, OpenEffect, Surprise;
        QString EntryPacket, EntryOpenEffect, EntrySurprise;
    };
    const std::vector<Case> cases = {
        {"", "", "", "", "", ""},
        {"birthday.mid", "", "birthday.mid", "s1.mid", "", "s1.mid"},
        {"tune.wav", "tune.wav", "tune.wav", "s1.wav", "s1.wav", "s1.wav"},
        {"a.mid", "b.wav", "c.mp3", "s1.mid", "s2.wav", "s3.mp3"},
        {"", "a.wav", "a.wav", "", "s2.wav", "s2.wav"},
        {"a.mid", "b.au", "b.au", "s1.mid", "s2.au", "s2.au"},
        {"", "", "x.AU", "", "", "s3.AU"},
        // The comparison is exact: another letter case is another file.
        {"a.mid", "A.MID", "", "s1.mid", "s2.MID", ""},
        {"song.longextension", "", "", "s1.longe", "", ""},
        {"noextension", "", "", "s1", "", ""},
        {"my.song.au", "", "", "s1.au", "", ""},
        {QString::fromUtf8("a.\xD0\xBC\xD0\xB8"), "", "", "s1.??", "", ""},
    };
    for (const Case& c : cases) {
        const SoundEntries e = MakeSoundEntries(c.Packet, c.OpenEffect, c.Surprise);
        EXPECT_EQ(e.Packet, c.EntryPacket) << c.Packet.toStdString();
        EXPECT_EQ(e.OpenEffect, c.EntryOpenEffect) << c.OpenEffect.toStdString();
        EXPECT_EQ(e.Surprise, c.EntrySurprise) << c.Surprise.toStdString();
    }
}

// Blanks and control characters go from both ends, while inner spaces and letter case stay. A
// no-break space is not a blank.
TEST(SurpriseRecord, TrimBlanksRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(TrimBlanks("  HTTP://a  "), "HTTP://a");
    EXPECT_EQ(TrimBlanks("\t\r\n x y \x01"), "x y");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    EXPECT_EQ(TrimBlanks(QString::fromUtf8("\xC2\xA0x")), QString::fromUtf8("\xC2\xA0x"));
}

// Worked start: from state 0 the state becomes 1 and (1*11)>>32 = 0. Next, 134775814*11 =
// 1482533954 is still below 2^32, giving 0 again. With a range of 100 the second draw is
// 13477581400>>32 = 3.
TEST(BuildRandom, FirstDrawsOfARunAreAlwaysTheSame) {
    ResetBuildRandom();
    // state := state * 134775813 + 1, result := (state * 11) >> 32, from state 0.
    const std::vector<int> expected = {0, 0, 9, 2, 3, 7, 3, 1, 4, 4, 0, 5};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(NextBuildRandom(11), expected[i]) << "draw " << i;
    ResetBuildRandom();
    EXPECT_EQ(NextBuildRandom(100), 0);
    EXPECT_EQ(NextBuildRandom(100), 3);
    EXPECT_EQ(NextBuildRandom(100), 86);
    // Reset again so the next test does not start mid-run.
    ResetBuildRandom();
}
