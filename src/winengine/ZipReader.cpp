/*
 * Parses a ZIP archive held whole in memory and streams one entry's content out of it. ListEntries
 * finds the end record by scanning back from the tail, walks the central directory through
 * ReadCentralEntry, which checks each entry against its local header, and then rejects duplicate
 * names and overlapping data. ReadEntry, or a caller driving EntryStream directly, passes each
 * stored block through Decrypt, which handles the traditional encryption and its check byte, and
 * then through Inflate, which drops the 12-byte encryption header and inflates raw deflate or
 * passes stored bytes on. Finish then checks totals and CRC. Every header read goes through
 * Reader, which turns any out-of-range access into a ZipError.
 */
#include "winengine/ZipReader.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace zip {
namespace {

// Record signatures and fixed header sizes; the sizes exclude the variable name, extra field and
// comment that follow each header.
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
// The end record's comment length is a 16-bit field, so the record can start at most this far
// before the last position that still fits it.
constexpr std::size_t kMaxComment = 0xFFFF;
constexpr std::size_t kEncryptionHeaderSize = 12;
constexpr std::size_t kMaxNameLength = 255;

// Bits of the general-purpose flag word, and the only two compression methods this reader accepts.
constexpr std::uint16_t kFlagEncrypted = 1u << 0;
constexpr std::uint16_t kFlagDataDescriptor = 1u << 3;
constexpr std::uint16_t kFlagStrongEncryption = 1u << 6;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;

// Every parse failure leaves through here as a ZipError.
[[noreturn]] void Fail(const std::string& why) {
    throw ZipError(why);
}

// A view of the archive that refuses every read outside it.
class Reader {
public:
    // Keeps the pointer only; the bytes must outlive the Reader.
    Reader(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    // Written as length <= Size - offset so that offset + length is never formed and cannot wrap;
    // the first test keeps the subtraction from underflowing. Example: Size 100, offset 98, length
    // 4 gives 4 <= 2, so it is refused.
    bool Holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= Size && length <= Size - offset;
    }
    void Need(std::uint64_t offset, std::uint64_t length, const char* what) const {
        if (!Holds(offset, length))
            Fail(std::string("The archive ends inside ") + what + ".");
    }
    // Little-endian reads; each checks its own two or four bytes first.
    std::uint16_t U16(std::uint64_t at) const {
        Need(at, 2, "a header");
        return std::uint16_t(Data[at] | (Data[at + 1] << 8));
    }
    std::uint32_t U32(std::uint64_t at) const {
        Need(at, 4, "a header");
        return std::uint32_t(Data[at]) | (std::uint32_t(Data[at + 1]) << 8) |
               (std::uint32_t(Data[at + 2]) << 16) | (std::uint32_t(Data[at + 3]) << 24);
    }
    // Bytes are copied as they are, with no encoding or terminator check.
    std::string Text(std::uint64_t at, std::size_t length) const {
        Need(at, length, "a name");
        return std::string(reinterpret_cast<const char*>(Data + at), length);
    }
    // Unchecked; callers run Need over the range first, as ReadEntry does.
    const std::uint8_t* At(std::uint64_t at) const { return Data + at; }
    std::size_t Length() const { return Size; }

private:
    const std::uint8_t* Data;
    std::size_t Size;
};

// Builds the 256-entry byte-wise CRC table once, on first use, and shares it between ZipCrypto's
// key setup and its decryption loop.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The traditional encryption's three keys.
class ZipCrypto {
public:
    // Keys start at the fixed values below and each password byte is fed through Update, so the
    // same password always yields the same starting keys.
    explicit ZipCrypto(const std::string& password) {
        for (const char c : password)
            Update(static_cast<std::uint8_t>(c));
    }
    // Decrypts in place. The keys live in registers for the whole block:
    // this loop is most of the time a large picture takes to read.
    void Decrypt(std::uint8_t* data, std::size_t size) {
        const std::uint32_t* table = CrcTable().data();
        std::uint32_t k0 = Key0;
        std::uint32_t k1 = Key1;
        std::uint32_t k2 = Key2;
        for (std::size_t i = 0; i < size; ++i) {
            // Keystream byte: the low 16 bits of k2 with bit 1 forced on, multiplied by themselves
            // xor 1, taking bits 8 to 15 of the product.
            const std::uint32_t t = (k2 | 2u) & 0xFFFFu;
            const auto plain = static_cast<std::uint8_t>(data[i] ^ ((t * (t ^ 1u)) >> 8));
            data[i] = plain;
            // The keys advance on the decrypted byte, not the stored one, so blocks must be
            // decrypted strictly in order, and the state carries over from one call to the next.
            k0 = table[(k0 ^ plain) & 0xFFu] ^ (k0 >> 8);
            k1 = (k1 + (k0 & 0xFFu)) * 134775813u + 1u;
            k2 = table[(k2 ^ (k1 >> 24)) & 0xFFu] ^ (k2 >> 8);
        }
        // Written back so that the next call continues the same keystream.
        Key0 = k0;
        Key1 = k1;
        Key2 = k2;
    }

private:
    static std::uint32_t Crc(std::uint32_t crc, std::uint8_t b) {
        return CrcTable()[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    }
    // The same key step as in Decrypt's loop, used here while the password sets up the keys.
    void Update(std::uint8_t c) {
        Key0 = Crc(Key0, c);
        Key1 = (Key1 + (Key0 & 0xFFu)) * 134775813u + 1u;
        Key2 = Crc(Key2, std::uint8_t(Key1 >> 24));
    }
    std::uint32_t Key0 = 0x12345678u;
    std::uint32_t Key1 = 0x23456789u;
    std::uint32_t Key2 = 0x34567890u;
};

// Only ASCII letters fold. Other bytes, including each byte of a multibyte UTF-8 letter, stay as
// they are, so names that differ only in non-ASCII case count as distinct.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string FoldCase(const std::string& name) {
    std::string folded = name;
    std::transform(folded.begin(), folded.end(), folded.begin(), AsciiLower);
    return folded;
}

// The end record: the last one whose comment reaches exactly to the end.
std::uint64_t FindEndRecord(const Reader& in) {
    if (in.Length() < kEndRecordSize)
        Fail("The data is too short to be a ZIP archive.");
    // last is the latest start that still leaves room for the fixed record.
    const std::uint64_t last = in.Length() - kEndRecordSize;
    // Example: a 70 000-byte archive gives last 69 978 and first 69 978 − 65 535 = 4 443.
    const std::uint64_t first = last > kMaxComment ? last - kMaxComment : 0;
    // Counts down from last to first, both included, so the candidate nearest the end wins. A
    // signature inside a comment is passed over unless its own comment length lands exactly on the
    // end of the data.
    for (std::uint64_t at = last + 1; at-- > first;) {
        if (in.U32(at) == kEndSignature && at + kEndRecordSize + in.U16(at + 20) == in.Length())
            return at;
    }
    Fail("The data is not a ZIP archive: it has no end record.");
}

// Reads the central header at `at`, sets next to the header after it, checks the entry against the
// rules and its local header, and returns it with LocalOffset and DataOffset filled in.
Entry ReadCentralEntry(const Reader& in, std::uint64_t at, std::uint64_t& next) {
    // Covers the fixed part so the field reads below stay inside this header; the name, extra
    // field and comment are checked once their lengths are known.
    in.Need(at, kCentralHeaderSize, "the central directory");
    if (in.U32(at) != kCentralSignature)
        Fail("The central directory is damaged.");
    Entry entry;
    entry.Flags = in.U16(at + 8);
    entry.Method = in.U16(at + 10);
    entry.ModTime = in.U16(at + 12);
    entry.Crc = in.U32(at + 16);
    entry.CompressedSize = in.U32(at + 20);
    // 32-bit sizes; the 0xFFFFFFFF test below turns ZIP64 markers away before they are used.
    entry.Size = in.U32(at + 24);
    const std::size_t nameLength = in.U16(at + 28);
    const std::size_t extraLength = in.U16(at + 30);
    const std::size_t commentLength = in.U16(at + 32);
    const std::uint16_t disk = in.U16(at + 34);
    const std::uint64_t localOffset = in.U32(at + 42);
    entry.Name = in.Text(at + kCentralHeaderSize, nameLength);
    next = at + kCentralHeaderSize + nameLength + extraLength + commentLength;
    // This Need also covers the extra field and comment, which Text did not.
    in.Need(at, next - at, "the central directory");

    if (disk != 0)
        Fail("The archive is split over several parts.");
    // 0xFFFFFFFF in any of these means the real value sits in a ZIP64 extra field, which this
    // reader does not parse.
    if (entry.CompressedSize == 0xFFFFFFFFu || entry.Size == 0xFFFFFFFFu ||
        localOffset == 0xFFFFFFFFu)
        Fail("The archive uses ZIP64, which no surprise needs.");
    if (entry.Flags & kFlagStrongEncryption)
        Fail("The entry \"" + entry.Name + "\" uses an unknown encryption.");
    if (entry.Method != kMethodStored && entry.Method != kMethodDeflated)
        Fail("The entry \"" + entry.Name + "\" uses an unknown compression.");
    if (!IsBareName(entry.Name))
        Fail("The entry name \"" + entry.Name + "\" is not a bare file name.");

    // The local header must say the same as the directory.
    in.Need(localOffset, kLocalHeaderSize, "a local header");
    if (in.U32(localOffset) != kLocalSignature)
        Fail("The local header of \"" + entry.Name + "\" is missing.");
    // Only the method, the encryption bit, the name and (when present) the CRC and sizes are
    // compared with the directory.
    const std::uint16_t localFlags = in.U16(localOffset + 6);
    const std::uint16_t localMethod = in.U16(localOffset + 8);
    const std::size_t localNameLength = in.U16(localOffset + 26);
    const std::size_t localExtraLength = in.U16(localOffset + 28);
    if (localMethod != entry.Method ||
        (localFlags & kFlagEncrypted) != (entry.Flags & kFlagEncrypted))
        Fail("The local header of \"" + entry.Name + "\" disagrees with the directory.");
    if (localNameLength != nameLength ||
        in.Text(localOffset + kLocalHeaderSize, localNameLength) != entry.Name)
        Fail("The local header of \"" + entry.Name + "\" names another entry.");
    // With the data-descriptor bit, the local CRC and sizes may be zero and the real ones follow
    // the data, so the directory's values stand alone.
    if (!(localFlags & kFlagDataDescriptor) && (in.U32(localOffset + 14) != entry.Crc ||
                                                in.U32(localOffset + 18) != entry.CompressedSize ||
                                                in.U32(localOffset + 22) != entry.Size))
        Fail("The local header of \"" + entry.Name + "\" gives other sizes.");
    entry.LocalOffset = localOffset;
    // The local extra field may differ in length from the central one, so the data starts after
    // the local header's own lengths.
    entry.DataOffset = localOffset + kLocalHeaderSize + localNameLength + localExtraLength;
    // Keeps all compressed bytes inside the archive; ListEntries later checks that they also end
    // before the directory.
    in.Need(entry.DataOffset, entry.CompressedSize, "an entry's data");

    // A stored entry's compressed bytes are its content plus, when encrypted, the 12-byte header.
    // For example, a 100-byte stored encrypted file has CompressedSize 112.
    std::uint64_t stored = entry.CompressedSize;
    if (entry.Encrypted()) {
        if (stored < kEncryptionHeaderSize)
            Fail("The entry \"" + entry.Name + "\" is too short for its encryption.");
        stored -= kEncryptionHeaderSize;
    }
    if (entry.Method == kMethodStored && stored != entry.Size)
        Fail("The stored entry \"" + entry.Name + "\" has two different sizes.");
    return entry;
}

} // namespace

bool IsBareName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Separators and what Windows refuses in a file name.
        if (u < 0x20 || u == 0x7F || std::string("/\\:*?\"<>|").find(c) != std::string::npos)
            return false;
    }
    return true;
}

// Checks the whole archive's structure before returning, so no entry of a refused archive is ever
// handed out.
std::vector<Entry> ListEntries(const std::uint8_t* data, std::size_t size, const Limits& limits) {
    const Reader in(data, size);
    const std::uint64_t end = FindEndRecord(in);
    // A ZIP64 locator would sit directly before the end record.
    if (end >= kZip64LocatorSize && in.U32(end - kZip64LocatorSize) == kZip64LocatorSignature)
        Fail("The archive uses ZIP64, which no surprise needs.");
    const std::uint16_t thisDisk = in.U16(end + 4);
    const std::uint16_t directoryDisk = in.U16(end + 6);
    const std::uint16_t entriesHere = in.U16(end + 8);
    const std::uint16_t entryCount = in.U16(end + 10);
    const std::uint64_t directorySize = in.U32(end + 12);
    const std::uint64_t directoryOffset = in.U32(end + 16);
    // A nonzero disk number, or a count on this disk that differs from the total, means a
    // multi-part archive.
    if (thisDisk != 0 || directoryDisk != 0 || entriesHere != entryCount)
        Fail("The archive is split over several parts.");
    if (entryCount > limits.MaxEntries)
        Fail("The archive holds more entries than any surprise.");
    // Both values are 32-bit numbers held in 64 bits, so the sum cannot wrap. The directory must
    // end exactly where the end record begins.
    if (directoryOffset + directorySize != end)
        Fail("The central directory is not where the end record says.");

    std::vector<Entry> entries;
    entries.reserve(entryCount);
    // Case-folded names seen so far. The linear search makes the check quadratic, bounded by
    // MaxEntries.
    std::vector<std::string> folded;
    std::uint64_t at = directoryOffset;
    for (std::size_t i = 0; i < entryCount; ++i) {
        std::uint64_t next = 0;
        Entry entry = ReadCentralEntry(in, at, next);
        // Reader alone would let a header run on into the end record's bytes; this keeps every
        // central header before it.
        if (next > end)
            Fail("The central directory runs into the end record.");
        at = next;
        // Size is the declared content size. Emit later refuses any stream that produces more, so
        // this bound also holds for what is actually delivered.
        if (entry.Size > limits.MaxEntrySize)
            Fail("The entry \"" + entry.Name + "\" is larger than any surprise holds.");
        std::string key = FoldCase(entry.Name);
        if (std::find(folded.begin(), folded.end(), key) != folded.end())
            Fail("The archive holds \"" + entry.Name + "\" twice.");
        folded.push_back(std::move(key));
        entries.push_back(std::move(entry));
    }
    // Catches spare bytes after the declared entries.
    if (at != end)
        Fail("The central directory holds more than its entries.");

    // No two entries may share bytes, and none may reach into the directory.
    std::vector<const Entry*> byOffset;
    for (const Entry& entry : entries)
        byOffset.push_back(&entry);
    // Sorting by data start allows a single pass: each local header must start at or after the end
    // of the previous entry's data (taken). Example: if A has its local header at 0 and data at
    // 40..140, taken becomes 140, and an entry whose local header starts at 120 fails.
    std::sort(byOffset.begin(), byOffset.end(),
              [](const Entry* a, const Entry* b) { return a->DataOffset < b->DataOffset; });
    std::uint64_t taken = 0;
    for (const Entry* entry : byOffset) {
        if (entry->LocalOffset < taken)
            Fail("The entries of the archive overlap.");
        taken = entry->DataOffset + entry->CompressedSize;
    }
    // After the loop, taken is the data end of the entry whose data starts last. An empty archive
    // leaves it at 0.
    if (taken > directoryOffset)
        Fail("An entry reaches into the central directory.");
    return entries;
}

// Per-entry stream state. The crypto keys and the zlib stream both advance as blocks arrive, so
// one State serves exactly one pass over one entry.
struct EntryStream::State {
    State(const Entry& entry, const std::string& password, Sink sink)
        : Of(entry), Crypto(password), Out(std::move(sink)) {}
    // inflateEnd runs only after a successful inflateInit2, which Inflating records.
    ~State() {
        if (Inflating)
            inflateEnd(&Stream);
    }

    // What a wrong password looks like; for an entry that is not
    // encrypted it can only be damage.
    [[noreturn]] void Refuse(const std::string& damage) const {
        if (Of.Encrypted())
            throw WrongPassword("The password does not open \"" + Of.Name + "\".");
        Fail(damage);
    }
    void Emit(const std::uint8_t* data, std::size_t size) {
        if (size == 0)
            return;
        // Counting before delivering keeps the sink from ever receiving more than Size bytes.
        // Example: with Size 10, a 12-byte output throws before Out or the CRC sees any of it.
        Produced += size;
        if (Produced > Of.Size)
            Refuse("The entry \"" + Of.Name + "\" does not inflate to its size.");
        Crc = crc32_z(Crc, data, size);
        Out(data, size);
    }
    void Inflate(const std::uint8_t* data, std::size_t size);

    Entry Of;
    ZipCrypto Crypto;
    Sink Out;
    // Zero-initialised, so zalloc, zfree and opaque are null and zlib uses its default allocator.
    z_stream Stream{};
    bool Inflating = false;
    // Set once inflate reports the stream's end; any input after that is refused.
    bool Ended = false;
    // Fed counts stored bytes seen by Decrypt; Produced counts content bytes sent to the sink.
    std::uint64_t Fed = 0;
    std::uint64_t Produced = 0;
    uLong Crc = crc32(0L, Z_NULL, 0);
    std::size_t HeaderSeen = 0;  // by Decrypt
    std::size_t HeaderTaken = 0; // by Inflate
    // Inflate's output buffer, sized in the constructor and left empty for stored entries.
    Bytes Block;
};

void EntryStream::State::Inflate(const std::uint8_t* data, std::size_t size) {
    const std::string notItsSize = "The entry \"" + Of.Name + "\" does not inflate to its size.";
    while (size > 0) {
        if (Ended)
            Refuse(notItsSize); // stored bytes after the end of the deflate stream
        // avail_in is a uInt, so input goes to zlib in slices of at most 1 GiB.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        Stream.next_in = const_cast<Bytef*>(data);
        Stream.avail_in = chunk;
        // Repeats until the slice is consumed and the output buffer was not left full. A full
        // buffer can mean more output waits inside zlib even when no input is left.
        do {
            Stream.next_out = Block.data();
            Stream.avail_out = static_cast<uInt>(Block.size());
            const int status = inflate(&Stream, Z_NO_FLUSH);
            // Emitted before the status check, so output produced just before an error still
            // counts toward the size check.
            Emit(Block.data(), Block.size() - Stream.avail_out);
            if (status == Z_STREAM_END) {
                Ended = true;
                // Input left after the end means more bytes follow the deflate stream within this
                // slice.
                if (Stream.avail_in != 0)
                    Refuse(notItsSize);
                break;
            }
            // Z_BUF_ERROR with no input left only means zlib needs the next block. Any other
            // status except Z_OK is a broken stream, or a wrong password for an encrypted entry.
            if (status != Z_OK && !(status == Z_BUF_ERROR && Stream.avail_in == 0))
                Refuse(notItsSize);
        } while (Stream.avail_in > 0 || Stream.avail_out == 0);
        data += chunk;
        size -= chunk;
    }
}

EntryStream::EntryStream(const Entry& entry, const std::string& password, Sink sink)
    : S(std::make_unique<State>(entry, password, std::move(sink))) {
    // Negative window bits select raw deflate, without the zlib header and trailer, which is the
    // form ZIP stores. The output block is 256 KiB.
    if (entry.Method == kMethodDeflated) {
        if (inflateInit2(&S->Stream, -MAX_WBITS) != Z_OK)
            Fail("The decompressor cannot start.");
        S->Inflating = true;
        S->Block.resize(std::size_t(1) << 18);
    } else if (entry.Method != kMethodStored) {
        // ListEntries already refuses other methods, so only an Entry built elsewhere gets here.
        Fail("The entry \"" + entry.Name + "\" uses an unknown compression.");
    }
}

// Defined here, where State is complete, so that unique_ptr can delete it.
EntryStream::~EntryStream() = default;

void EntryStream::Decrypt(std::uint8_t* data, std::size_t size) {
    State& s = *S;
    // Fed never exceeds CompressedSize, so the subtraction cannot wrap. A block longer than what
    // remains is refused before any of its bytes is touched.
    if (size > s.Of.CompressedSize - s.Fed)
        Fail("The entry \"" + s.Of.Name + "\" is longer than its directory says.");
    s.Fed += size;
    if (!s.Of.Encrypted())
        return;
    s.Crypto.Decrypt(data, size);
    // Example: with HeaderSeen at 0, a 5-byte block takes 5 header bytes. A following 10-byte
    // block takes 7, completes the header, and its byte 6 (data[header-1]) is the check byte.
    // Later blocks take 0.
    const std::size_t header = std::min(size, kEncryptionHeaderSize - s.HeaderSeen);
    s.HeaderSeen += header;
    if (header > 0 && s.HeaderSeen == kEncryptionHeaderSize) {
        // The last header byte repeats the CRC's high byte, or the time's
        // when the sizes follow the data.
        const auto check = (s.Of.Flags & kFlagDataDescriptor) ? std::uint8_t(s.Of.ModTime >> 8)
                                                              : std::uint8_t(s.Of.Crc >> 24);
        if (data[header - 1] != check)
            throw WrongPassword("The password does not open \"" + s.Of.Name + "\".");
    }
}

void EntryStream::Inflate(const std::uint8_t* data, std::size_t size) {
    State& s = *S;
    // Drops the first 12 decrypted bytes, which may be spread over several blocks, before passing
    // the rest on.
    if (s.Of.Encrypted()) {
        const std::size_t header = std::min(size, kEncryptionHeaderSize - s.HeaderTaken);
        s.HeaderTaken += header;
        data += header;
        size -= header;
    }
    if (s.Inflating)
        s.Inflate(data, size);
    else
        s.Emit(data, size);
}

void EntryStream::Finish() {
    State& s = *S;
    // Fed short of CompressedSize means the caller stopped before the last stored byte.
    if (s.Fed != s.Of.CompressedSize)
        Fail("The archive ends inside the data of \"" + s.Of.Name + "\".");
    if (s.Of.Encrypted() && s.HeaderSeen < kEncryptionHeaderSize)
        Fail("The entry \"" + s.Of.Name + "\" is too short for its encryption.");
    // A deflated entry must have reached its stream end and produced exactly Size bytes; a stored
    // one only needs the byte count. Emit has already kept Produced from going above Size.
    if (s.Inflating ? (!s.Ended || s.Produced != s.Of.Size) : s.Produced != s.Of.Size) {
        if (!s.Inflating)
            Fail("The stored entry \"" + s.Of.Name + "\" has two different sizes.");
        // The check byte lets one wrong password in 256 through; what it
        // decrypts to is no deflate stream.
        s.Refuse("The entry \"" + s.Of.Name + "\" does not inflate to its size.");
    }
    // A wrong password that slips past the check byte and still yields a valid stream of the right
    // size ends here, as WrongPassword.
    if (s.Crc != s.Of.Crc)
        s.Refuse("The entry \"" + s.Of.Name + "\" fails its CRC check.");
}

Bytes ReadEntry(const std::uint8_t* data, std::size_t size, const Entry& entry,
                const std::string& password) {
    const Reader in(data, size);
    // At below reads unchecked, so the entry's whole range is checked against this buffer first.
    in.Need(entry.DataOffset, entry.CompressedSize, "an entry's data");
    Bytes content;
    // The sink never receives more than Size bytes, so this reservation is never outgrown.
    content.reserve(std::size_t(entry.Size));
    EntryStream stream(entry, password, [&content](const std::uint8_t* bytes, std::size_t n) {
        content.insert(content.end(), bytes, bytes + n);
    });
    // Decrypted a block at a time, so the stored bytes are never copied whole.
    Bytes block(std::size_t(1) << 16);
    for (std::uint64_t at = 0; at < entry.CompressedSize;) {
        const auto n =
            std::size_t(std::min<std::uint64_t>(block.size(), entry.CompressedSize - at));
        // The copy is needed because Feed decrypts in place and the archive bytes are const.
        std::copy_n(in.At(entry.DataOffset + at), n, block.begin());
        stream.Feed(block.data(), n);
        at += n;
    }
    // Runs even for an empty entry, where the loop body never does, so the size and CRC are
    // checked then too.
    stream.Finish();
    return content;
}

} // namespace zip
