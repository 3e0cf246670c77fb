/*
 * Serializes a SurpriseRecord to and from its fixed 415-byte form, whose strings are one-byte
 * Windows-1252 text. ToBytes writes the signature, little-endian sizes, flags, colour triples and
 * length-prefixed strings at fixed offsets into a zero-filled buffer. FromBytes reads the same
 * offsets back and refuses a wrong size, signature or string length. ToAnsi, FromAnsi and
 * CharactersOutsideAnsi share AnsiByte and the high-byte table, and MakeSoundEntries passes
 * archive entry names through the same conversion.
 */
#include "surprise/SurpriseRecord.h"

#include <QList>

#include <cstring>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five unassigned bytes, which
// map to the C1 control of the same number as Windows itself does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte (U+00E9 gives 0xE9). Other code
// points are searched for among the 32 high slots, where an empty slot stands for the C1 control
// of its number. Anything not found becomes '?'.
char AnsiByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        const char32_t mapped = kCp1252High[i] ? kCp1252High[i] : char32_t(0x80 + i);
        if (mapped == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// A length-prefixed string slot: the length byte at Offset, then up to Capacity bytes of text,
// with the rest left zero.
struct Field {
    int Offset;
    int Capacity;
};

// Short strings: the length byte at Offset, then Capacity bytes.
constexpr Field kBuildTime{24, 17};
constexpr Field kPacketPicture{42, 8};
constexpr Field kSurprisePicture{55, 8};
constexpr Field kOpenPassword{68, 50};
constexpr Field kBuildTag{119, 8};
constexpr Field kPacketSoundFile{128, 8};
constexpr Field kOpenEffectSoundFile{138, 8};
constexpr Field kSurpriseSoundFile{148, 8};
constexpr Field kGoToUrl{159, 255};

// The two u32 sizes follow the 16-byte signature, at 16 and 20. Bytes 137, 147 and 157 lie between
// slots and stay zero. GoToUrl's 255 bytes, after its length byte at 159, end at byte 414, the
// record's last.
constexpr int kEngineSize = 16;
constexpr int kArchiveSize = 20;
constexpr int kPacketTransparent = 51;
constexpr int kPacketColour = 52;
constexpr int kSurpriseTransparent = 64;
constexpr int kSurpriseColour = 65;
constexpr int kHasGoToUrl = 158;

void PutU32(QByteArray& bytes, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Little-endian like PutU32, built from the highest byte down: bytes 9F 01 00 00 give 0x19F = 415.
std::uint32_t GetU32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

// The text is cut after conversion, and ToAnsi gives one byte per code point. So a 20-character
// name keeps its first 8 characters, and the length byte never exceeds Capacity.
void PutString(QByteArray& bytes, Field field, const QString& text) {
    const QByteArray ansi = ToAnsi(text).left(field.Capacity);
    bytes[field.Offset] = static_cast<char>(ansi.size());
    std::memcpy(bytes.data() + field.Offset + 1, ansi.constData(), size_t(ansi.size()));
}

// A length byte above Capacity is refused rather than letting the text run into the next slot.
bool GetString(const QByteArray& bytes, Field field, QString& text) {
    const int length = static_cast<std::uint8_t>(bytes[field.Offset]);
    if (length > field.Capacity)
        return false;
    text = FromAnsi(bytes.mid(field.Offset + 1, length));
    return true;
}

void PutColour(QByteArray& bytes, int offset, const BgrTriple& colour) {
    for (int i = 0; i < 3; ++i)
        bytes[offset + i] = static_cast<char>(colour[size_t(i)]);
}

BgrTriple GetColour(const QByteArray& bytes, int offset) {
    BgrTriple colour{};
    for (int i = 0; i < 3; ++i)
        colour[size_t(i)] = static_cast<std::uint8_t>(bytes[offset + i]);
    return colour;
}

// From the last dot of the bare file name, dot included.
QString SoundEntryExtension(const QString& soundFile) {
    // Only '/' separates: with none, lastIndexOf gives -1 and the whole string is the name.
    // "music/Tune.MP3" gives ".MP3", and a name without a dot gives an empty string.
    const QString name = soundFile.mid(soundFile.lastIndexOf(QLatin1Char('/')) + 1);
    const auto dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace

QByteArray SurpriseSignature() {
    static const unsigned char signature[16] = {0x05, 0xA1, 0xAB, 0x9F, 0xA8, 0xED, 0xC3, 0x45,
                                                0x89, 0xF4, 0x36, 0x93, 0x15, 0xA9, 0x47, 0xEB};
    return QByteArray(reinterpret_cast<const char*>(signature), 16);
}

QByteArray ToAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // By code point, so a character outside the BMP becomes one '?', not two.
    for (const char32_t c : text.toUcs4())
        bytes.append(AnsiByte(c));
    return bytes;
}

// A literal '?' is skipped, as AnsiByte maps it to itself and the record keeps it as it is.
QString CharactersOutsideAnsi(const QString& text) {
    QList<char32_t> lost;
    for (const char32_t c : text.toUcs4())
        if (c != U'?' && AnsiByte(c) == '?' && !lost.contains(c))
            lost.append(c);
    return QString::fromUcs4(lost.constData(), lost.size());
}

// A byte from 0x80 to 0x9F with a table entry becomes that character. Every other byte, empty
// slots included, becomes the code point of its own value, so FromAnsi(ToAnsi(s)) gives s back
// whenever CharactersOutsideAnsi(s) is empty.
QString FromAnsi(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<std::uint8_t>(b);
        if (u >= 0x80 && u < 0xA0 && kCp1252High[u - 0x80])
            text.append(QChar(kCp1252High[u - 0x80]));
        else
            text.append(QChar(char16_t(u)));
    }
    return text;
}

QByteArray SurpriseRecord::ToBytes() const {
    QByteArray bytes(kSurpriseRecordSize, '\0');
    std::memcpy(bytes.data(), SurpriseSignature().constData(), 16);
    PutU32(bytes, kEngineSize, EngineSize);
    PutU32(bytes, kArchiveSize, ArchiveSize);
    PutString(bytes, kBuildTime, BuildTime);
    PutString(bytes, kPacketPicture, PacketPicture);
    bytes[kPacketTransparent] = PacketTransparent ? 1 : 0;
    PutColour(bytes, kPacketColour, PacketTransparentColour);
    PutString(bytes, kSurprisePicture, SurprisePicture);
    bytes[kSurpriseTransparent] = SurpriseTransparent ? 1 : 0;
    PutColour(bytes, kSurpriseColour, SurpriseTransparentColour);
    PutString(bytes, kOpenPassword, OpenPassword);
    PutString(bytes, kBuildTag, BuildTag);
    PutString(bytes, kPacketSoundFile, PacketSoundFile);
    PutString(bytes, kOpenEffectSoundFile, OpenEffectSoundFile);
    PutString(bytes, kSurpriseSoundFile, SurpriseSoundFile);
    bytes[kHasGoToUrl] = HasGoToUrl ? 1 : 0;
    PutString(bytes, kGoToUrl, GoToUrl);
    return bytes;
}

// Sizes, flags and colours are taken as stored, and any non-zero flag byte reads as true. Only
// string lengths are checked, and the first bad one yields no record.
std::optional<SurpriseRecord> SurpriseRecord::FromBytes(const QByteArray& bytes) {
    if (bytes.size() != kSurpriseRecordSize || !bytes.startsWith(SurpriseSignature()))
        return std::nullopt;
    SurpriseRecord record;
    record.EngineSize = GetU32(bytes, kEngineSize);
    record.ArchiveSize = GetU32(bytes, kArchiveSize);
    record.PacketTransparent = bytes[kPacketTransparent] != 0;
    record.PacketTransparentColour = GetColour(bytes, kPacketColour);
    record.SurpriseTransparent = bytes[kSurpriseTransparent] != 0;
    record.SurpriseTransparentColour = GetColour(bytes, kSurpriseColour);
    record.HasGoToUrl = bytes[kHasGoToUrl] != 0;
    const bool ok = GetString(bytes, kBuildTime, record.BuildTime) &&
                    GetString(bytes, kPacketPicture, record.PacketPicture) &&
                    GetString(bytes, kSurprisePicture, record.SurprisePicture) &&
                    GetString(bytes, kOpenPassword, record.OpenPassword) &&
                    GetString(bytes, kBuildTag, record.BuildTag) &&
                    GetString(bytes, kPacketSoundFile, record.PacketSoundFile) &&
                    GetString(bytes, kOpenEffectSoundFile, record.OpenEffectSoundFile) &&
                    GetString(bytes, kSurpriseSoundFile, record.SurpriseSoundFile) &&
                    GetString(bytes, kGoToUrl, record.GoToUrl);
    if (!ok)
        return std::nullopt;
    return record;
}

// Sharing compares the source paths, not the resulting names, and the surprise slot tries the
// packet path before the open-effect path. Packet "a.wav", open effect "a.wav" and surprise
// "b.ogg" give s1.wav, s1.wav and s3.ogg.
SoundEntries MakeSoundEntries(const QString& packetSound, const QString& openEffectSound,
                              const QString& surpriseSound) {
    // The entry names go through the record's code page, so the file written
    // into the archive carries exactly the name the record gives the engine.
    const auto entry = [](const char* prefix, const QString& sound) {
        // left(8) cuts the whole name, so "s2" with ".waveform" gives "s2.wavef".
        return FromAnsi(ToAnsi(QLatin1String(prefix) + SoundEntryExtension(sound)).left(8));
    };
    SoundEntries entries;
    if (!packetSound.isEmpty())
        entries.Packet = entry("s1", packetSound);
    if (!openEffectSound.isEmpty())
        entries.OpenEffect =
            openEffectSound == packetSound ? entries.Packet : entry("s2", openEffectSound);
    if (!surpriseSound.isEmpty()) {
        if (surpriseSound == packetSound)
            entries.Surprise = entries.Packet;
        else if (surpriseSound == openEffectSound)
            entries.Surprise = entries.OpenEffect;
        else
            entries.Surprise = entry("s3", surpriseSound);
    }
    return entries;
}
