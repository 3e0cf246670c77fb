// The web page's conversion of a received surprise's sounds: the first byte
// chooses the entry's kind, the rest are its bytes (WAV and AU through
// libsndfile and LAME, MIDI through FluidSynth and LAME, MP3 kept).

#include "web/WebSounds.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static const char* const kEntries[] = {"s1.wav", "s1.au", "s1.mid", "s1.mp3"};
    const QString entry = QString::fromLatin1(kEntries[data[0] % 4]);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1),
                                                     static_cast<qsizetype>(size - 1));
    (void)ToWebSound(entry, bytes);
    return 0;
}
