// The engine's own reading of its file as it runs: the record, the archive's
// directory, then each entry streamed from the file, pictures decoded as
// they arrive and sounds written into a private folder.

#include "engine/SurpriseLoader.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <exception>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader takes a file, as the engine has one: one file, rewritten for every input.
    static const auto dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->filePath(QStringLiteral("Surprise.exe"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        SurpriseFileReader reader(path);
        const SurpriseRecord& record = reader.Record();
        (void)reader.ReadPicture(record.PacketPicture);
        // The rest as large entries are read: decrypted on a second thread.
        reader.SetTwoThreadsFrom(0);
        const PrivateSoundFolder folder;
        for (const QString& sound :
             {record.PacketSoundFile, record.OpenEffectSoundFile, record.SurpriseSoundFile})
            if (!sound.isEmpty())
                (void)reader.PlaceSound(sound, folder);
        (void)reader.ReadPicture(record.SurprisePicture);
    } catch (const DamagedSurprise&) {
    } catch (const std::runtime_error&) { // no private folder
    }
    return 0;
}
