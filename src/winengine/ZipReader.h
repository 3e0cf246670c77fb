#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A reader of the ZIP archives the builder writes: local headers and the
// central directory, stored or deflated entries, the traditional password
// encryption. Plain C++ and zlib, so that the Windows engine carries it too.
// Nothing in an archive is trusted: every offset and size is checked against
// the bytes at hand before it is used, and names are only ever compared,
// never joined to a path.
namespace zip {

using Bytes = std::vector<std::uint8_t>;

// Damage, a foreign archive or a limit passed.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The password does not open an entry: its check byte, its deflate stream or
// its CRC disagrees (for an encrypted entry, damage looks the same).
class WrongPassword : public ZipError {
public:
    using ZipError::ZipError;
};

struct Limits {
    std::size_t MaxEntries = 1024;
    // What one entry may inflate to.
    std::uint64_t MaxEntrySize = std::uint64_t(64) << 20;
};

struct Entry {
    std::string Name; // the stored bytes, checked to be a bare file name
    std::uint16_t Flags = 0;
    std::uint16_t Method = 0; // 0 stored, 8 deflated
    std::uint16_t ModTime = 0;
    std::uint32_t Crc = 0;
    std::uint64_t CompressedSize = 0;
    std::uint64_t Size = 0;
    std::uint64_t LocalOffset = 0; // its local header
    std::uint64_t DataOffset = 0;  // where its (encrypted) data begins

    bool Encrypted() const { return (Flags & 1u) != 0; }
};

// The entries of the archive in data, in the central directory's order.
// Refuses (ZipError): no end record or one that disagrees with the
// directory, ZIP64, multi-part archives, entries beyond the limit, methods
// other than stored and deflate, strong encryption, names that are not bare
// file names (empty, ".", "..", a slash, a backslash, a colon, a control
// character), the same name twice (letter case ignored, as on Windows), a
// local header that disagrees with its directory entry, entries that
// overlap or reach into the directory, sizes over the limit, and stored
// entries whose sizes differ.
std::vector<Entry> ListEntries(const std::uint8_t* data, std::size_t size,
                               const Limits& limits = {});

// The content of entry, decrypted with password when it is encrypted,
// inflated, and checked against its size and CRC. Throws WrongPassword when
// the password does not open it, ZipError for damage.
Bytes ReadEntry(const std::uint8_t* data, std::size_t size, const Entry& entry,
                const std::string& password);

// One entry's content as its stored bytes arrive, for readers that never
// hold the stored bytes beside the content: each block is decrypted in
// place, inflated, and handed on; the size and CRC are checked at the end.
// Throws as ReadEntry does.
class EntryStream {
public:
    using Sink = std::function<void(const std::uint8_t* data, std::size_t size)>;

    EntryStream(const Entry& entry, const std::string& password, Sink sink);
    ~EntryStream();
    EntryStream(const EntryStream&) = delete;
    EntryStream& operator=(const EntryStream&) = delete;

    // The next stored bytes, in order; they are decrypted in place.
    void Feed(std::uint8_t* data, std::size_t size) {
        Decrypt(data, size);
        Inflate(data, size);
    }
    // Feed's two halves, for a reader that decrypts on one thread while
    // another inflates: each half sees every block, in order, once.
    void Decrypt(std::uint8_t* data, std::size_t size);
    void Inflate(const std::uint8_t* data, std::size_t size);
    // After the last stored byte: the content was whole and true.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> S;
};

// True for a name that stays a plain file directly inside any folder.
bool IsBareName(const std::string& name);

} // namespace zip
