// The Windows engine's ZIP reader over any bytes: the listing, then every
// entry with the archive password and with a wrong one.

#include "winengine/ZipReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zip::Limits limits;
    // Small enough that no input makes the fuzzer run out of memory.
    limits.MaxEntrySize = std::uint64_t(1) << 20;
    try {
        for (const zip::Entry& entry : zip::ListEntries(data, size, limits)) {
            for (const char* password : {"Kq4!)=", "wrong"}) {
                try {
                    (void)zip::ReadEntry(data, size, entry, password);
                } catch (const zip::ZipError&) {
                }
            }
        }
    } catch (const zip::ZipError&) {
    }
    return 0;
}
