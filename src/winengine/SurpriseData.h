#pragma once

#include "winengine/ZipReader.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the Windows engine takes from its own file, in plain C++: the tail
// (the archive shifted by 42, the 415-byte record and its length), the data
// archive opened with the archive password, and the checks the Linux engine
// makes, so that a surprise plays alike on either system or on neither.
namespace surprise {

using zip::Bytes;
using Bgr = std::array<std::uint8_t, 3>; // blue, green, red

constexpr std::size_t kRecordSize = 415;
constexpr std::size_t kTailSize = kRecordSize + 2;
constexpr std::uint8_t kArchiveShift = 42;
constexpr std::uint64_t kMaxEntrySize = std::uint64_t(64) << 20;
// Two pictures and three sounds of the largest size, and the bookkeeping.
constexpr std::uint64_t kMaxArchiveSize = 5 * kMaxEntrySize + (std::uint64_t(1) << 20);
constexpr int kMaxPictureSide = 30000;
extern const char kArchivePassword[]; // Kq4!)=

// Anything wrong with the surprise's data; what() says what (for tests),
// the recipient sees one fixed message.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record; its texts are the stored Windows-1252 bytes.
struct Record {
    std::uint32_t EngineSize = 0;
    std::uint32_t ArchiveSize = 0;
    std::string BuildTime;
    std::string PacketPicture;
    bool PacketTransparent = false;
    Bgr PacketTransparentColour{};
    std::string SurprisePicture;
    bool SurpriseTransparent = false;
    Bgr SurpriseTransparentColour{};
    std::string OpenPassword;
    std::string BuildTag;
    std::string PacketSoundFile;
    std::string OpenEffectSoundFile;
    std::string SurpriseSoundFile;
    bool HasGoToUrl = false;
    std::string GoToUrl;
};

// Checks the last 417 bytes of a file of fileSize bytes: the length word
// 415, the signature, the strings within their capacities, and the sizes,
// which must add up to the file exactly, the archive within maxArchiveSize.
Record ParseTail(const std::uint8_t* tail, std::size_t tailSize, std::uint64_t fileSize,
                 std::uint64_t maxArchiveSize = kMaxArchiveSize);

// Subtracts the shift from every byte.
void Unshift(Bytes& archive);

// A BMP as the builder writes it: uncompressed, 24 (or 32) bits, every row
// present. Pixels lie at PixelsAt, Stride bytes a row.
struct BmpLayout {
    int Width = 0;
    int Height = 0; // positive
    bool BottomUp = true;
    int BitCount = 24;
    std::size_t InfoAt = 14;
    std::size_t PixelsAt = 0;
    std::size_t Stride = 0;
};
// Throws Damaged when bmp is not such a picture.
BmpLayout CheckBmp(const Bytes& bmp);
// The colour of the pixel at column x of row y, counted from the top.
Bgr PixelAt(const Bytes& bmp, const BmpLayout& layout, int x, int y);
// True when some but not all pixels have the colour: only then does the
// colour make pixels see-through, so a window never becomes invisible.
bool KeyApplies(const Bytes& bmp, const BmpLayout& layout, const Bgr& key);

struct Contents {
    Record TheRecord;
    Bytes PacketPicture; // BMP files, checked
    Bytes SurprisePicture;
    // The distinct sound entries, by archive name.
    std::vector<std::pair<std::string, Bytes>> Sounds;
};

// Opens archive (un-shifted) with the archive password and checks it against
// the record: the first entry header at its start, every entry encrypted,
// exactly the entries the record names, both pictures complete BMPs.
Contents Extract(const Record& record, const Bytes& archive);
// The whole file in memory (the fuzz target and the tests).
Contents ExtractFile(const std::uint8_t* data, std::size_t size);

// Windows-1252: text (code points) to stored bytes, '?' for what it lacks.
std::string ToAnsi(const std::u32string& text);
std::u32string FromAnsi(const std::string& bytes);
// UTF-16 (a Windows edit field's text) to code points; a lone surrogate
// becomes U+FFFD.
std::u32string FromUtf16(const std::u16string& text);

// The typed password as the builder stores one (trimmed of blanks and
// control characters, cut to 50, in Windows-1252) equals the record's.
bool IsOpenPassword(const Record& record, const std::u32string& typed);

// The address to open after the surprise, or empty: only when HasGoToUrl is
// set and the stored text, trimmed, begins with http:// or https:// in any
// letter case and names a plain host with no user before it. Blanks and
// characters beyond ASCII after the host come percent-encoded (UTF-8).
std::string GoToAddress(const Record& record);

// The player's own file name for a sound entry: "soundN" and the entry's
// extension when it is one the system plays (.mid .midi .rmi .wav .mp3 .au,
// any letter case), in lower case; empty otherwise. The entry's name never
// becomes a path.
std::string SoundFileName(const std::string& entryName, int number);

} // namespace surprise
