/*
 * Reads and checks the data a surprise carries at the end of its file. ExtractFile shows the order
 * of calls: ParseTail decodes the fixed record and checks its sizes, the archive slice is cut out
 * and Unshift undoes its byte shift, and Extract lists the encrypted entries and matches them
 * against the names in the record. Extract then runs CheckBmp on both pictures. Every failed check
 * throws Damaged through Fail. The remaining helpers convert text between code points,
 * Windows-1252 and UTF-16, and turn record fields into a password check, an address to open and
 * the player's own sound file names.
 */
#include "winengine/SurpriseData.h"

#include <algorithm>
#include <cstring>

namespace surprise {

// Extract reads every archive entry with this password.
const char kArchivePassword[] = "Kq4!)=";

namespace {

// ParseTail requires the first 16 bytes of the record to match these bytes.
constexpr std::uint8_t kSignature[16] = {0x05, 0xA1, 0xAB, 0x9F, 0xA8, 0xED, 0xC3, 0x45,
                                         0x89, 0xF4, 0x36, 0x93, 0x15, 0xA9, 0x47, 0xEB};
// This matches the 50-byte capacity that ParseTail allows for OpenPassword.
constexpr std::size_t kMaxPasswordLength = 50;
// This is bit 11 of a zip entry's general-purpose flags, which marks the name as UTF-8.
constexpr std::uint16_t kFlagUtf8 = 1u << 11;

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five unassigned bytes, which
// stand for the C1 control of the same number.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

[[noreturn]] void Fail(const std::string& why) {
    throw Damaged(why);
}

std::uint32_t U32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16) |
           (std::uint32_t(at[3]) << 24);
}

std::uint16_t U16(const std::uint8_t* at) {
    return std::uint16_t(at[0] | (at[1] << 8));
}

// A length byte is followed by up to capacity bytes, and the next field begins capacity + 1 bytes
// on. For example, BuildTime has its length at 24, its text at 25..41, and the next field at 42. A
// length above capacity means the record is damaged.
std::string ShortString(const std::uint8_t* record, std::size_t offset, std::size_t capacity) {
    const std::size_t length = record[offset];
    if (length > capacity)
        Fail("The surprise's record is damaged.");
    return std::string(reinterpret_cast<const char*>(record + offset + 1), length);
}

Bgr Colour(const std::uint8_t* at) {
    return {at[0], at[1], at[2]};
}

// An entry name as the record stores it: names flagged UTF-8 are turned
// into Windows-1252; others are taken byte for byte.
std::string RecordName(const zip::Entry& entry) {
    if (!(entry.Flags & kFlagUtf8))
        return entry.Name;
    std::u32string text;
    const std::string& s = entry.Name;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes: 0 for 0xxxxxxx, 1 for 110xxxxx, 2
        // for 1110xxxx and 3 for 11110xxx. A stray continuation byte or any other lead byte fails.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + std::size_t(extra) >= s.size())
            Fail("The entry name \"" + s + "\" is not UTF-8.");
        // The mask keeps the payload bits of the lead byte. For the bytes C3 A9, c starts as 0xC3
        // & 0x1F = 3 and becomes (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : (b & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                Fail("The entry name \"" + s + "\" is not UTF-8.");
            c = (c << 6) | (next & 0x3Fu);
        }
        text.push_back(c);
        i += std::size_t(extra) + 1;
    }
    // Names are compared against the record in its own Windows-1252 bytes, and any character that
    // encoding lacks becomes '?'.
    return ToAnsi(text);
}

bool IsBlank(char32_t c) {
    return c <= 0x20;
}

} // namespace

Record ParseTail(const std::uint8_t* tail, std::size_t tailSize, std::uint64_t fileSize,
                 std::uint64_t maxArchiveSize) {
    if (fileSize < kTailSize || tailSize != kTailSize)
        Fail("The file is too short to be a surprise.");
    const std::uint8_t* r = tail;
    // The two bytes after the record hold its length, little-endian, and that length must be 415.
    if (U16(tail + kRecordSize) != kRecordSize)
        Fail("The file does not end in a surprise record.");
    if (std::memcmp(r, kSignature, sizeof kSignature) != 0)
        Fail("The surprise record's signature is wrong.");
    Record record;
    record.EngineSize = U32(r + 16);
    record.ArchiveSize = U32(r + 20);
    record.BuildTime = ShortString(r, 24, 17);
    record.PacketPicture = ShortString(r, 42, 8);
    record.PacketTransparent = r[51] != 0;
    record.PacketTransparentColour = Colour(r + 52);
    record.SurprisePicture = ShortString(r, 55, 8);
    record.SurpriseTransparent = r[64] != 0;
    record.SurpriseTransparentColour = Colour(r + 65);
    record.OpenPassword = ShortString(r, 68, 50);
    record.BuildTag = ShortString(r, 119, 8);
    record.PacketSoundFile = ShortString(r, 128, 8);
    record.OpenEffectSoundFile = ShortString(r, 138, 8);
    record.SurpriseSoundFile = ShortString(r, 148, 8);
    record.HasGoToUrl = r[158] != 0;
    record.GoToUrl = ShortString(r, 159, 255);
    // The sum is taken in 64 bits so two 32-bit sizes cannot wrap. For example, an engine of
    // 100000 bytes and an archive of 5000 bytes require a file of exactly 105417 bytes.
    if (std::uint64_t(record.EngineSize) + record.ArchiveSize + kTailSize != fileSize)
        Fail("The surprise's sizes do not match its file.");
    if (record.ArchiveSize > maxArchiveSize)
        Fail("The surprise's data archive is too large.");
    return record;
}

void Unshift(Bytes& archive) {
    // The byte arithmetic wraps modulo 256, so a stored 10 becomes 224.
    for (std::uint8_t& b : archive)
        b = std::uint8_t(b - kArchiveShift);
}

BmpLayout CheckBmp(const Bytes& bmp) {
    constexpr std::size_t kFileHeader = 14;
    if (bmp.size() < kFileHeader + 40 || bmp[0] != 'B' || bmp[1] != 'M')
        Fail("A picture is not a BMP file.");
    BmpLayout layout;
    const std::uint32_t infoSize = U32(&bmp[kFileHeader]);
    // The size fields are signed, and a negative height marks a picture whose rows are stored top
    // row first.
    const auto width = static_cast<std::int32_t>(U32(&bmp[kFileHeader + 4]));
    const auto height = static_cast<std::int32_t>(U32(&bmp[kFileHeader + 8]));
    const std::uint16_t planes = U16(&bmp[kFileHeader + 12]);
    layout.BitCount = U16(&bmp[kFileHeader + 14]);
    const std::uint32_t compression = U32(&bmp[kFileHeader + 16]);
    // The file header gives the offset of the pixel data at byte 10.
    const std::uint64_t pixelsAt = U32(&bmp[10]);
    if (infoSize < 40 || infoSize > 124 || planes != 1 || compression != 0 ||
        (layout.BitCount != 24 && layout.BitCount != 32))
        Fail("A picture is not an uncompressed 24-bit BMP.");
    if (width <= 0 || width > kMaxPictureSide || height == 0 || height < -kMaxPictureSide ||
        height > kMaxPictureSide)
        Fail("A picture has an impossible size.");
    layout.Width = width;
    layout.Height = height < 0 ? -height : height;
    layout.BottomUp = height > 0;
    // Each row is padded to a multiple of 4 bytes. A 24-bit row 5 pixels wide takes (120 + 31) /
    // 32 * 4 = 16 bytes.
    layout.Stride = (std::size_t(layout.BitCount) * std::size_t(width) + 31) / 32 * 4;
    const std::uint64_t need =
        pixelsAt + std::uint64_t(layout.Stride) * std::uint64_t(layout.Height);
    // The pixels may not start inside the headers, and every row must lie within bmp. The 64-bit
    // need keeps a large offset from wrapping.
    if (pixelsAt < kFileHeader + infoSize || need > bmp.size())
        Fail("A picture is not a complete BMP.");
    layout.PixelsAt = std::size_t(pixelsAt);
    return layout;
}

Bgr PixelAt(const Bytes& bmp, const BmpLayout& layout, int x, int y) {
    // Bottom-up files store the top row last, so y is mirrored for them.
    const int row = layout.BottomUp ? layout.Height - 1 - y : y;
    const std::size_t at = layout.PixelsAt + std::size_t(row) * layout.Stride +
                           std::size_t(x) * std::size_t(layout.BitCount / 8);
    return {bmp[at], bmp[at + 1], bmp[at + 2]};
}

bool KeyApplies(const Bytes& bmp, const BmpLayout& layout, const Bgr& key) {
    bool keyed = false;
    bool visible = false;
    // The scan stops once both kinds of pixel have been seen. A picture that is all key or has no
    // key is scanned in full and gives false.
    for (int y = 0; y < layout.Height && !(keyed && visible); ++y)
        for (int x = 0; x < layout.Width && !(keyed && visible); ++x) {
            if (PixelAt(bmp, layout, x, y) == key)
                keyed = true;
            else
                visible = true;
        }
    return keyed && visible;
}

Contents Extract(const Record& record, const Bytes& archive) {
    if (record.PacketPicture.empty() || record.SurprisePicture.empty())
        Fail("The record names no picture.");
    // The archive begins right behind the engine, with its first entry.
    if (archive.size() < 4 || U32(archive.data()) != 0x04034b50)
        Fail("The data archive does not start where the record says.");

    const std::string slots[] = {record.PacketSoundFile, record.OpenEffectSoundFile,
                                 record.SurpriseSoundFile};
    // named lists each needed name once, starting with the packet picture. A file used by two
    // slots is therefore expected once in the archive.
    std::vector<std::string> named{record.PacketPicture};
    for (const std::string& name : {record.SurprisePicture, slots[0], slots[1], slots[2]})
        if (!name.empty() && std::find(named.begin(), named.end(), name) == named.end())
            named.push_back(name);

    std::vector<std::pair<std::string, Bytes>> data;
    try {
        zip::Limits limits;
        limits.MaxEntrySize = kMaxEntrySize;
        // Two pictures and three sounds at most.
        limits.MaxEntries = 5;
        const std::vector<zip::Entry> entries =
            zip::ListEntries(archive.data(), archive.size(), limits);
        for (const zip::Entry& entry : entries) {
            const std::string name = RecordName(entry);
            // Only the builder's own archive is trusted, and it encrypts everything.
            if (!entry.Encrypted())
                Fail("The entry \"" + name + "\" is not encrypted.");
            if (std::find(named.begin(), named.end(), name) == named.end())
                Fail("The archive holds an unexpected entry \"" + name + "\".");
            for (const auto& seen : data)
                if (seen.first == name)
                    Fail("The archive holds \"" + name + "\" twice.");
            data.emplace_back(
                name, zip::ReadEntry(archive.data(), archive.size(), entry, kArchivePassword));
        }
    } catch (const zip::ZipError& e) {
        Fail(e.what());
    }
    // Fail never returns, so the lambda needs no return after its loop. It hands back a reference
    // into data.
    const auto take = [&data](const std::string& name) -> Bytes& {
        for (auto& entry : data)
            if (entry.first == name)
                return entry.second;
        Fail("The archive lacks the entry \"" + name + "\".");
    };
    // Every named entry must be present before anything is copied.
    for (const std::string& name : named)
        take(name);

    Contents contents;
    contents.TheRecord = record;
    contents.PacketPicture = take(record.PacketPicture);
    contents.SurprisePicture = take(record.SurprisePicture);
    // These calls are made only for their throw, and the layouts they return are discarded.
    CheckBmp(contents.PacketPicture);
    CheckBmp(contents.SurprisePicture);
    for (const std::string& name : slots) {
        if (name.empty())
            continue;
        // A sound used by two slots is stored once. If both the packet and the surprise name
        // a.wav, Sounds holds one entry.
        const bool known = std::any_of(contents.Sounds.begin(), contents.Sounds.end(),
                                       [&](const auto& sound) { return sound.first == name; });
        if (!known)
            contents.Sounds.emplace_back(name, take(name));
    }
    return contents;
}

Contents ExtractFile(const std::uint8_t* data, std::size_t size) {
    if (size < kTailSize)
        Fail("The file is too short to be a surprise.");
    // ParseTail's size check makes EngineSize + ArchiveSize + 417 equal to size, so the slice
    // below lies inside data.
    const Record record = ParseTail(data + size - kTailSize, kTailSize, size);
    Bytes archive(data + record.EngineSize, data + record.EngineSize + record.ArchiveSize);
    Unshift(archive);
    return Extract(record, archive);
}

std::string ToAnsi(const std::u32string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        // ASCII and 0xA0..0xFF have the same numbers in Windows-1252 as in Unicode.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes.push_back(static_cast<char>(c));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if ((kCp1252High[i] ? kCp1252High[i] : char32_t(0x80 + i)) == c)
                mapped = static_cast<char>(0x80 + i);
        bytes.push_back(mapped);
    }
    return bytes;
}

std::u32string FromAnsi(const std::string& bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<std::uint8_t>(b);
        // An empty slot gives the code point equal to the byte, so every byte survives a round
        // trip through ToAnsi.
        text.push_back(u >= 0x80 && u < 0xA0 && kCp1252High[u - 0x80] ? kCp1252High[u - 0x80]
                                                                      : char32_t(u));
    }
    return text;
}

std::u32string FromUtf16(const std::u16string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // A high surrogate followed by a low one forms one code point. D83D DE00 gives 0x10000
            // + (0x3D << 10) + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            out.push_back(0xFFFD);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool IsOpenPassword(const Record& record, const std::u32string& typed) {
    std::size_t first = 0;
    std::size_t last = typed.size();
    while (first < last && IsBlank(typed[first]))
        ++first;
    while (last > first && IsBlank(typed[last - 1]))
        --last;
    // The text is cut to 50 code points only after trimming, so leading blanks do not use up the
    // length.
    const std::u32string trimmed = typed.substr(first, std::min(last - first, kMaxPasswordLength));
    // An empty stored password never matches, so no typed text opens a record without one.
    return !record.OpenPassword.empty() && ToAnsi(trimmed) == record.OpenPassword;
}

std::string GoToAddress(const Record& record) {
    if (!record.HasGoToUrl)
        return {};
    const std::string& text = record.GoToUrl;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 0x20)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20)
        --last;
    const std::string url = text.substr(first, last - first);
    std::string prefix = url.substr(0, 8);
    for (char& c : prefix)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    const std::size_t hostStart = prefix.compare(0, 7, "HTTP://") == 0 ? 7
                                  : prefix == "HTTPS://"               ? 8
                                                                       : 0;
    if (hostStart == 0 || url.size() <= hostStart)
        return {};
    // A user before the host shows one site and opens another; a backslash
    // does not end the host here, as some readers take it for a slash.
    const std::size_t pathStart = url.find_first_of("/?#", hostStart);
    if (url.find('@', hostStart) < pathStart)
        return {};
    // The host runs to the first path, query or fragment mark, and must be
    // plain: what a browser would take for another host is not opened.
    const std::size_t hostEnd = url.find_first_of("/?#\\", hostStart);
    const std::string host = url.substr(
        hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // A host that starts with ':' has only a port.
    if (host.empty() || host[0] == ':')
        return {};
    for (const char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '<' || c == '>')
            return {};
    }
    // The rest goes as a browser's address bar would send it: blanks,
    // quotes and characters beyond ASCII percent-encoded in UTF-8.
    std::string encoded;
    static const char kHex[] = "0123456789ABCDEF";
    // The whole address is encoded, but the scheme and the checked host are plain ASCII and pass
    // unchanged. Code points from FromAnsi stay below 0x10000, so three UTF-8 bytes suffice. For
    // example, byte 0xE9 becomes %C3%A9 and a space becomes %20.
    for (const char32_t c : FromAnsi(url)) {
        char utf8[4];
        int n = 0;
        if (c < 0x80) {
            utf8[n++] = char(c);
        } else if (c < 0x800) {
            utf8[n++] = char(0xC0 | (c >> 6));
            utf8[n++] = char(0x80 | (c & 0x3F));
        } else {
            utf8[n++] = char(0xE0 | (c >> 12));
            utf8[n++] = char(0x80 | ((c >> 6) & 0x3F));
            utf8[n++] = char(0x80 | (c & 0x3F));
        }
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<unsigned char>(utf8[i]);
            if (u <= 0x20 || u >= 0x7F || u == '"' || u == '<' || u == '>' || u == '`') {
                encoded.push_back('%');
                encoded.push_back(kHex[u >> 4]);
                encoded.push_back(kHex[u & 0xF]);
            } else {
                encoded.push_back(char(u));
            }
        }
    }
    return encoded;
}

std::string SoundFileName(const std::string& entryName, int number) {
    // The extension starts at the last dot and includes it. Tune.WAV with number 2 gives
    // sound2.wav, and a name with no dot or an unknown extension gives an empty string.
    const std::size_t dot = entryName.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = entryName.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    for (const char* known : {".mid", ".midi", ".rmi", ".wav", ".mp3", ".au"})
        if (extension == known)
            return "sound" + std::to_string(number) + extension;
    return {};
}

} // namespace surprise
