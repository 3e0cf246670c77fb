/*
 * Builds small TGA files in memory through a fixture and checks what ReadTga and LoadPictureData
 * make of them. A parameterised suite runs each pixel kind (grey, true colour at four depths,
 * colour-mapped with four entry sizes) once uncompressed and once in its run-length form. Each run
 * compares every pixel of a 4 x 2 picture. Further tests cover the descriptor's origin bits, bytes
 * the reader must step over, and alpha handling on loading. A table of damaged or truncated files
 * must each throw PictureError; most of them start from a good file and overwrite header bytes at
 * fixed offsets.
 */
#include "platform/TgaReader.h"

#include "platform/PictureFixtures.h"
#include "platform/PictureReader.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

namespace {

using fixtures::MakeTgaFile;
using fixtures::TgaFile;

constexpr int RleType = 8;

// Writes value little-endian, low byte first, into the two bytes at offset at; the tests use it to
// patch 16-bit header fields such as width (offset 12) and height (offset 14). The caller must
// keep at + 1 inside bytes.
void SetU16(QByteArray& bytes, int at, int value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// Four pixel values a, b, c, d stored as a a a b / c d d d: the run-length
// forms hold a run, a raw packet that crosses the scan line, and a run.
std::vector<quint32> Pattern(const quint32 (&v)[4]) {
    // The eight values are in file order, first the bottom row and then the top one, as
    // DecodesEveryPixel's y = 1 - i / 4 expects.
    return {v[0], v[0], v[0], v[1], v[2], v[3], v[3], v[3]};
}

// One pixel kind: Values holds the stored values for a, b, c and d, and Expected holds the ARGB
// each must decode to. MapBits, Map and MapFirst describe a colour map and stay zero or empty for
// kinds without one.
struct KindCase {
    const char* Name;
    int Type; // uncompressed type; each case also runs as its run-length form
    int Depth;
    quint32 Values[4];
    QRgb Expected[4]; // what a, b, c, d become
    // Bits per map entry; 0 leaves the file without a colour map.
    int MapBits = 0;
    std::vector<quint32> Map = {};
    // The index that Map's first entry answers to; lower indices are outside the map.
    int MapFirst = 0;
};

// ctest and failures name the case, not its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.Name;
}

class TgaKinds : public testing::TestWithParam<KindCase> {};

TEST_P(TgaKinds, DecodesEveryPixel) {
    const KindCase& c = GetParam();
    // 0 keeps the case's own type and RleType switches it to the run-length form, so each kind is
    // checked both ways with the same expectations.
    for (const int rle : {0, RleType}) {
        SCOPED_TRACE(rle ? "run-length" : "uncompressed");
        TgaFile file;
        file.Type = c.Type + rle;
        file.Depth = c.Depth;
        file.Width = 4;
        file.Height = 2;
        file.Values = Pattern(c.Values);
        file.Map = c.Map;
        file.MapBits = c.MapBits;
        file.MapFirst = c.MapFirst;
        const QImage image = ReadTga(MakeTgaFile(file));
        ASSERT_EQ(image.size(), QSize(4, 2));
        ASSERT_EQ(image.format(), QImage::Format_ARGB32);
        // Maps a stored position to its letter: positions 0..2 are a, 3 is b, 4 is c and 5..7 are
        // d.
        const std::vector<int> which = {0, 0, 0, 1, 2, 3, 3, 3};
        for (int i = 0; i < 8; ++i) {
            // The first row stored is the bottom one.
            const int x = i % 4, y = 1 - i / 4;
            // Example: i = 3 gives x = 3, y = 1, so b sits at the right end of the bottom row; i =
            // 4 gives x = 0, y = 0, so c is the top-left pixel.
            EXPECT_EQ(image.pixel(x, y), c.Expected[which[size_t(i)]]) << "at " << x << "," << y;
        }
    }
}

// Four 24-bit map entries; the mapped cases expect exactly these colours with full alpha.
const std::vector<quint32> Map24 = {0x112233, 0x445566, 0x778899, 0xAABBCC};
// Entries in five-bit fields: full red, full green, full blue, and every bit set. The mapped16 and
// mapped15 cases expect the last one to decode to opaque white.
const std::vector<quint32> Map16 = {0x7C00, 0x03E0, 0x001F, 0xFFFF};

// The 16- and 15-bit cases share values and expectations. 0x4210 holds 16 (10000 in binary) in
// each five-bit field, which widens to 10000100, giving 0xFF848484. 0x801F differs from pure blue
// only in the attribute bit. mapped16 lists indices 3 to 0 so it reads the map backwards, and
// mapped32 keeps each entry's alpha, down to zero.
INSTANTIATE_TEST_SUITE_P(TgaReader, TgaKinds,
                         testing::Values(KindCase{"grey",
                                                  3,
                                                  8,
                                                  {0x00, 0x40, 0x80, 0xFF},
                                                  {0xFF000000, 0xFF404040, 0xFF808080, 0xFFFFFFFF}},
                                         KindCase{"true24",
                                                  2,
                                                  24,
                                                  {0x123456, 0xFF0000, 0x00FF00, 0x0000FF},
                                                  {0xFF123456, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
                                         // The fourth byte is alpha; a clear pixel keeps its zero.
                                         KindCase{"true32",
                                                  2,
                                                  32,
                                                  {0xFF123456, 0x80FF0000, 0x00000000, 0xFF0000FF},
                                                  {0xFF123456, 0x80FF0000, 0x00000000, 0xFF0000FF}},
                                         // Five bits widen to eight by repeating their top bits;
                                         // the attribute bit (0x8000) is never alpha.
                                         KindCase{"true16",
                                                  2,
                                                  16,
                                                  {0x7C00, 0x03E0, 0x801F, 0x4210},
                                                  {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF848484}},
                                         KindCase{"true15",
                                                  2,
                                                  15,
                                                  {0x7C00, 0x03E0, 0x801F, 0x4210},
                                                  {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF848484}},
                                         KindCase{"mapped24",
                                                  1,
                                                  8,
                                                  {0, 1, 2, 3},
                                                  {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC},
                                                  24,
                                                  Map24},
                                         KindCase{"mapped16",
                                                  1,
                                                  8,
                                                  {3, 2, 1, 0},
                                                  {0xFFFFFFFF, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000},
                                                  16,
                                                  Map16},
                                         KindCase{"mapped15",
                                                  1,
                                                  8,
                                                  {0, 1, 2, 3},
                                                  {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF},
                                                  15,
                                                  Map16},
                                         KindCase{"mapped32",
                                                  1,
                                                  8,
                                                  {0, 1, 2, 3},
                                                  {0xFF112233, 0x80445566, 0x00778899, 0xFFAABBCC},
                                                  32,
                                                  {0xFF112233, 0x80445566, 0x00778899, 0xFFAABBCC}},
                                         // Index 5 names the map's first entry.
                                         KindCase{"mapped_first_entry_5",
                                                  1,
                                                  8,
                                                  {5, 6, 7, 8},
                                                  {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC},
                                                  24,
                                                  Map24,
                                                  5}),
                         [](const testing::TestParamInfo<KindCase>& kind) {
                             // The generator gives each instance its case name; gtest accepts only
                             // letters, digits and underscores in these names, which is why
                             // mapped_first_entry_5 uses underscores.
                             return std::string(kind.param.Name);
                         });

// Checks that the run-length file is really packed, so the run-length half of each case above
// exercises packets and not a plain copy of the pixels.
TEST(TgaReader, RunLengthFixturesReallyHoldPackets) {
    TgaFile file;
    file.Width = 4;
    file.Height = 2;
    file.Values = Pattern({1, 2, 3, 4});
    const qsizetype raw = MakeTgaFile(file).size();
    file.Type = 2 + RleType;
    // At three bytes a pixel, the 24 raw pixel bytes give way to a run of a (1 + 3 bytes), a raw
    // packet of b and c (1 + 6) and a run of d (1 + 3). That is 15 bytes in all, written here as 3
    // * (1 + 3) + 3.
    EXPECT_EQ(MakeTgaFile(file).size(), raw - 8 * 3 + 3 * (1 + 3) + 3);
}

// Six distinct greys 1..6 in file order on a 3 x 2 picture, placed by the
// descriptor's origin bits; its attribute bits (0x08) change nothing.
TEST(TgaReader, OriginBitsPlaceTheRows) {
    // TopDown lists the expected grey of each pixel, read left to right, top row first.
    struct Case {
        const char* Name;
        int Descriptor;
        int TopDown[6]; // file values as they appear, top row first
    };
    // Bit 0x20 puts the first stored row at the top, and bit 0x10 stores each row right to left.
    // For "bottom right" the first row 1 2 3 lands at the bottom reversed, giving 6 5 4 over 3 2
    // 1.
    const Case cases[] = {
        {"bottom left", 0x00, {4, 5, 6, 1, 2, 3}},    {"top left", 0x20, {1, 2, 3, 4, 5, 6}},
        {"bottom right", 0x10, {6, 5, 4, 3, 2, 1}},   {"top right", 0x30, {3, 2, 1, 6, 5, 4}},
        {"attribute bits", 0x28, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        for (const int rle : {0, RleType}) {
            SCOPED_TRACE(std::string(c.Name) + (rle ? " run-length" : ""));
            TgaFile file;
            file.Type = 3 + rle;
            file.Depth = 8;
            file.Width = 3;
            file.Height = 2;
            file.Values = {1, 2, 3, 4, 5, 6};
            file.Descriptor = c.Descriptor;
            const QImage image = ReadTga(MakeTgaFile(file));
            ASSERT_EQ(image.size(), QSize(3, 2));
            // qRed is enough here because a grey value fills every channel alike.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(qRed(image.pixel(i % 3, i / 3)), c.TopDown[i]) << "pixel " << i;
        }
    }
}

// What may surround the pixels without changing them: an ID field, a colour
// map beside true-colour pixels, the version-2 footer after them.
TEST(TgaReader, SkipsIdFieldUnusedMapAndFooter) {
    TgaFile file;
    file.Width = 2;
    file.Height = 1;
    file.Values = {0x102030, 0x405060};
    // The ID holds a NUL byte. The length argument keeps all 25 bytes, so the reader must skip the
    // field by the header's ID length and not by a terminator.
    file.Id = QByteArray("written by hand, \0 inside", 25);
    // A three-entry map that the true-colour pixels never use; the reader still has to step over
    // its bytes.
    file.Map = {0xFFFFFF, 0, 0xABCDEF};
    file.MapBits = 24;
    // Eight zero bytes, then the 18-byte signature with its closing NUL, appended after the pixels
    // as a footer.
    const QByteArray bytes =
        MakeTgaFile(file) + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18);
    // The same map with entries of an odd size, 20 bits in three bytes.
    QByteArray oddEntries = bytes;
    // Byte 7 is the map entry size. 20 bits round up to three bytes an entry, the same as 24, so
    // the map still takes up the same bytes.
    oddEntries[7] = char(20);
    for (const QByteArray& b : {bytes, oddEntries}) {
        const QImage image = ReadTga(b);
        ASSERT_EQ(image.size(), QSize(2, 1));
        EXPECT_EQ(image.pixel(0, 0), 0xFF102030);
        EXPECT_EQ(image.pixel(1, 0), 0xFF405060);
    }
}

// A 32-bit picture arrives opaque, its partial alpha over white; fourth
// bytes that are zero throughout mean an unused byte, not a clear picture.
TEST(TgaReader, AlphaOnArrival) {
    TgaFile file;
    file.Depth = 32;
    file.Width = 3;
    file.Height = 1;
    // An opaque blue, a half-transparent red and a fully clear green.
    file.Values = {0xFF0000FF, 0x80FF0000, 0x0000FF00};
    LoadedPicture picture = LoadPictureData(MakeTgaFile(file), QStringLiteral("tga"));
    EXPECT_EQ(picture.Alpha, AlphaRule::Opaque);
    EXPECT_EQ(picture.Image.pixel(0, 0), 0xFF0000FF);
    // Half-transparent red over white: alpha 0x80 leaves green and blue at 255 * (255 - 128) / 255
    // = 127 = 0x7F, while red stays 0xFF.
    EXPECT_EQ(picture.Image.pixel(1, 0), 0xFFFF7F7F);
    // A fully clear pixel shows only the white beneath it.
    EXPECT_EQ(picture.Image.pixel(2, 0), 0xFFFFFFFF);

    // The same colours with every fourth byte zero must keep their colours at full alpha, in both
    // storage forms.
    file.Values = {0x000000FF, 0x00FF0000, 0x0000FF00};
    for (const int rle : {0, RleType}) {
        file.Type = 2 + rle;
        picture = LoadPictureData(MakeTgaFile(file), QStringLiteral("tga"));
        EXPECT_EQ(picture.Image.pixel(0, 0), 0xFF0000FF);
        EXPECT_EQ(picture.Image.pixel(1, 0), 0xFFFF0000);
        EXPECT_EQ(picture.Image.pixel(2, 0), 0xFF00FF00);
    }
}

// Builds a file with only type and size set, the rest left at the fixture's defaults; callers pass
// width * height values.
TgaFile Rgb24(int type, std::vector<quint32> values, int width, int height) {
    TgaFile file;
    file.Type = type;
    file.Width = width;
    file.Height = height;
    file.Values = std::move(values);
    return file;
}

// A 2 x 2 colour-mapped picture with 8-bit indices into Map24, whose first entry is numbered 1, so
// the valid indices are 1 to 4.
TgaFile Mapped(std::vector<quint32> indices) {
    TgaFile file = Rgb24(1, std::move(indices), 2, 2);
    file.Depth = 8;
    file.Map = Map24;
    file.MapFirst = 1;
    return file;
}

// Serialises file, lets edit damage the bytes, and returns the damaged copy.
QByteArray Edited(const TgaFile& file, const std::function<void(QByteArray&)>& edit) {
    QByteArray bytes = MakeTgaFile(file);
    edit(bytes);
    return bytes;
}

TEST(TgaReader, DamagedOrTruncatedFileIsAnError) {
    const TgaFile raw = Rgb24(2, Pattern({1, 2, 3, 4}), 4, 2);
    const TgaFile rle = Rgb24(10, Pattern({1, 2, 3, 4}), 4, 2);
    const TgaFile mapped = Mapped({1, 2, 3, 4});
    // Eight equal pixels pack into very few bytes, which two cases below pair with a much larger
    // declared size.
    const TgaFile sameRun = Rgb24(10, std::vector<quint32>(8, 7), 4, 2);
    const TgaFile rawPacket = Rgb24(10, {1, 2, 3, 4, 5, 6, 7, 8}, 4, 2);
    // set8, set16 and chop build edits for Edited. The offsets below are header bytes 0 (ID
    // length), 1 (map type), 2 (image type), 5 (map length), 7 (entry bits), 12 and 14 (width,
    // height) and 16 (pixel depth).
    const auto set8 = [](int at, int value) {
        return [at, value](QByteArray& b) { b[at] = char(value); };
    };
    const auto set16 = [](int at, int value) {
        return [at, value](QByteArray& b) { SetU16(b, at, value); };
    };
    const auto chop = [](int n) { return [n](QByteArray& b) { b.chop(n); }; };
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    // Example: "colour map cut short" keeps the 18-byte header and four 3-byte entries less one
    // byte. "run-length ends inside a raw packet" keeps the header, the 4-byte run of a, the raw
    // packet's header and b's three bytes, so c is missing. Setting byte 2 to 9 makes the reader
    // take the mapped index bytes as run-length packets.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header cut short", MakeTgaFile(raw).left(17)},
        {"no image data type", Edited(raw, set8(2, 0))},
        {"type 4", Edited(raw, set8(2, 4))},
        {"type 12", Edited(raw, set8(2, 12))},
        {"type 32", Edited(raw, set8(2, 32))},
        {"colour map type 2", Edited(mapped, set8(1, 2))},
        {"mapped without a map", Edited(mapped, set8(1, 0))},
        {"map of no entries", Edited(mapped, set16(5, 0))},
        {"map entries of 8 bits", Edited(mapped, set8(7, 8))},
        {"16-bit indices", Edited(mapped, set8(16, 16))},
        {"true colour of 8 bits", Edited(raw, set8(16, 8))},
        {"grey of 16 bits", Edited(Rgb24(3, {1, 2}, 2, 1), set8(16, 16))},
        {"zero width", Edited(raw, set16(12, 0))},
        {"zero height", Edited(raw, set16(14, 0))},
        {"wider than any picture", Edited(raw, set16(12, 30001))},
        {"too many pixels", Edited(raw,
                                   [](QByteArray& b) {
                                       // 65535 x 65535 pixels declared in front of data for eight.
                                       SetU16(b, 12, 0xFFFF);
                                       SetU16(b, 14, 0xFFFF);
                                   })},
        {"large run-length picture from a few bytes", Edited(sameRun,
                                                             [](QByteArray& b) {
                                                                 // 30000 x 2000 pixels declared over the few bytes of
                                                                 // a single repeated colour.
                                                                 SetU16(b, 12, 30000);
                                                                 SetU16(b, 14, 2000);
                                                             })},
        {"ID field past the end", Edited(raw, set8(0, 255))},
        {"colour map cut short", MakeTgaFile(mapped).left(18 + 3 * 4 - 1)},
        {"colour map longer than the file", Edited(mapped, set16(5, 500))},
        {"raw data one byte short", Edited(raw, chop(1))},
        {"raw data without pixels", MakeTgaFile(raw).left(18)},
        {"index below the map's first entry", MakeTgaFile(Mapped({1, 0, 2, 3}))},
        {"index past the map", MakeTgaFile(Mapped({1, 2, 3, 5}))},
        {"run-length index past the map", Edited(Mapped({5, 5, 5, 5}), set8(2, 9))},
        {"run past the picture", Edited(sameRun, set16(12, 3))},
        {"raw packet one pixel past the picture", Edited(rawPacket,
                                                         [](QByteArray& b) {
                                                             // The eight stored pixels meet a picture of 7 x 1.
                                                             SetU16(b, 12, 7);
                                                             SetU16(b, 14, 1);
                                                         })},
        {"run-length ends before a packet", Edited(rle, chop(1 + 3))},
        {"run-length ends inside a run", Edited(rle, chop(1))},
        {"run-length ends inside a raw packet", MakeTgaFile(rle).left(18 + 4 + 1 + 3)},
        {"run-length without packets", MakeTgaFile(rle).left(18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // ReadTga itself throws PictureError for every case.
        EXPECT_THROW(ReadTga(c.Bytes), PictureError);
    }
    // Through the entry, the message names the format.
    try {
        (void)LoadPictureData(Edited(rle, chop(1)), QStringLiteral("TGA"));
        // Reached only if loading did not throw.
        ADD_FAILURE() << "a cut file loaded";
    } catch (const PictureError& error) {
        // The format name, passed in upper case, must appear in the message.
        EXPECT_NE(std::string(error.what()).find("TGA"), std::string::npos) << error.what();
    }
}

} // namespace
