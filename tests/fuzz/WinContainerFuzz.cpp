// The Windows engine's whole reading of a surprise file from bytes: the
// tail, the un-shifted archive, the entry checks, both pictures, and what
// the window does with the record and the pictures.

#include "winengine/SurpriseData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const surprise::Contents contents = surprise::ExtractFile(data, size);
        const surprise::Record& record = contents.TheRecord;
        (void)surprise::GoToAddress(record);
        (void)surprise::IsOpenPassword(record, U"password");
        for (const auto* bmp : {&contents.PacketPicture, &contents.SurprisePicture}) {
            const surprise::BmpLayout layout = surprise::CheckBmp(*bmp);
            (void)surprise::KeyApplies(*bmp, layout, record.PacketTransparentColour);
        }
        int number = 0;
        for (const auto& sound : contents.Sounds)
            (void)surprise::SoundFileName(sound.first, ++number);
    } catch (const surprise::Damaged&) {
    }
    return 0;
}
