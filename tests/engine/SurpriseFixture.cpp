#include "engine/SurpriseFixture.h"

#include "surprise/DataArchive.h"
#include "surprise/SurpriseContainer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QtEndian>

#include <functional>

QImage MakePicture(int width, int height, QRgb fill, QRgb key) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.fillRect(0, height - 10, 20, 10, QColor(key));
    painter.fillRect(0, 0, 10, 10, Qt::white);
    return image;
}

BgrTriple Bgr(QRgb colour) {
    return {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qRed(colour))};
}

QByteArray TinyWav() {
    QByteArray pcm(1600, '\0');
    for (int i = 0; i < pcm.size(); i += 2)
        qToLittleEndian(qint16((i / 2) % 16 < 8 ? 8000 : -8000), pcm.data() + i);
    QByteArray wav = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " +
                     QByteArray::fromHex("10000000"
                                         "0100"
                                         "0100"
                                         "401f0000"
                                         "803e0000"
                                         "0200"
                                         "1000") +
                     "data" + QByteArray(4, '\0') + pcm;
    qToLittleEndian(quint32(wav.size() - 8), wav.data() + 4);
    qToLittleEndian(quint32(pcm.size()), wav.data() + 40);
    return wav;
}

SurpriseRecord RecordFor(const SurpriseSpec& wanted) {
    SurpriseRecord record;
    record.PacketPicture = QStringLiteral("b1.bmp");
    record.SurprisePicture = QStringLiteral("b2.bmp");
    record.PacketTransparent = wanted.PacketTransparent;
    record.SurpriseTransparent = wanted.SurpriseTransparent;
    const auto bottomLeft = [](const QImage& image) {
        return image.isNull() ? BgrTriple{} : Bgr(image.pixel(0, image.height() - 1));
    };
    record.PacketTransparentColour = bottomLeft(wanted.Packet);
    record.SurpriseTransparentColour = bottomLeft(wanted.Surprise);
    record.OpenPassword = wanted.Password;
    record.PacketSoundFile = wanted.PacketSound;
    record.OpenEffectSoundFile = wanted.OpenEffectSound;
    record.SurpriseSoundFile = wanted.SurpriseSound;
    record.HasGoToUrl = !wanted.Url.isEmpty();
    record.GoToUrl = wanted.Url;
    return record;
}

namespace {

// The archive with the wanted crafting applied, header by header.
QByteArray Crafted(QByteArray zip, const SurpriseSpec& wanted) {
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    const qsizetype end = zip.size() - 22;
    const int count = u16(end + 10);
    qsizetype at = u32(end + 16);
    for (int i = 0; i < count; ++i) {
        const int nameLength = u16(at + 28);
        const qsizetype local = u32(at + 42);
        const QByteArray name = zip.mid(at + 46, nameLength);
        for (const auto& [from, to] : wanted.RenameEntries) {
            if (name == from && to.size() == from.size()) {
                zip.replace(at + 46, nameLength, to);
                zip.replace(local + 30, nameLength, to);
            }
        }
        for (const auto& [entry, size] : wanted.DeclareSizes)
            if (name == entry)
                qToLittleEndian(size, zip.data() + at + 24);
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return zip;
}

} // namespace

std::vector<std::pair<const char*, SurpriseSpec>> CraftedSurprises() {
    std::vector<std::pair<const char*, SurpriseSpec>> cases;
    const auto add = [&](const char* what, const std::function<void(SurpriseSpec&)>& craft) {
        SurpriseSpec wanted;
        craft(wanted);
        cases.emplace_back(what, wanted);
    };
    add("a duplicate entry: two b1.bmp", [](SurpriseSpec& s) {
        s.ExtraFiles = {{QStringLiteral("b1.bmq"), QByteArray("BM not the packet")}};
        s.RenameEntries = {{"b1.bmq", "b1.bmp"}};
    });
    add("a name cut at a NUL byte", [](SurpriseSpec& s) {
        s.ExtraFiles = {{QStringLiteral("b1.bmp_x"), QByteArray("BM overwrites the packet")}};
        s.RenameEntries = {{"b1.bmp_x", QByteArray("b1.bmp\0x", 8)}};
    });
    add("six entries, more than a surprise holds", [](SurpriseSpec& s) {
        s.PacketSound = QStringLiteral("s1.wav");
        s.OpenEffectSound = QStringLiteral("s2.wav");
        s.SurpriseSound = QStringLiteral("s3.wav");
        for (const char* name : {"s1.wav", "s2.wav", "s3.wav", "s4.wav"})
            s.SoundFiles.append({QLatin1String(name), TinyWav()});
    });
    add("an entry declared larger than 64 MiB", [](SurpriseSpec& s) {
        s.PacketSound = QStringLiteral("s1.wav");
        s.SoundFiles = {{QStringLiteral("s1.wav"), TinyWav()}};
        s.DeclareSizes = {{"s1.wav", quint32((64 << 20) + 1)}};
    });
    add("an entry that inflates beyond its declared size", [](SurpriseSpec& s) {
        s.PacketSound = QStringLiteral("s1.wav");
        s.SoundFiles = {{QStringLiteral("s1.wav"), QByteArray(4 << 20, '\0')}};
        s.DeclareSizes = {{"s1.wav", 1000}};
    });
    add("unencrypted entries", [](SurpriseSpec& s) { s.ArchivePassword.clear(); });
    add("an archive not at EngineSize", [](SurpriseSpec& s) { s.ArchiveStartsEarly = 4; });
    add("a record naming an absent entry",
        [](SurpriseSpec& s) { s.SurpriseSound = QStringLiteral("s3.wav"); });
    return cases;
}

QString BuildSurprise(const SurpriseSpec& wanted, const QString& folder, const QString& name) {
    const QString work = folder + QStringLiteral("/parts-") + name;
    QDir().mkpath(work);
    const auto picture = [&](const QString& entry, const QImage& image, const QByteArray& bytes) {
        const QString path = work + QLatin1Char('/') + entry;
        if (!bytes.isNull()) {
            testsupport::WriteFile(path, bytes);
        } else {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "BMP");
            testsupport::WriteFile(path, buffer.data());
        }
        return path;
    };
    QStringList files;
    files << picture(QStringLiteral("b1.bmp"), wanted.Packet, wanted.PacketBytes)
          << picture(QStringLiteral("b2.bmp"), wanted.Surprise, wanted.SurpriseBytes);
    for (const auto& [entry, bytes] : wanted.SoundFiles + wanted.ExtraFiles)
        files << testsupport::WriteFile(work + QLatin1Char('/') + entry, bytes);
    for (const QString& left : wanted.LeaveOut)
        files.removeAll(work + QLatin1Char('/') + left);
    const QString archive = work + QStringLiteral("/data.zip");
    QFile::remove(archive);
    if (!MakeArchive(files, archive, wanted.ArchivePassword))
        qFatal("cannot write the test archive");
    if (!wanted.RenameEntries.isEmpty() || !wanted.DeclareSizes.isEmpty())
        testsupport::WriteFile(archive, Crafted(testsupport::ReadFile(archive), wanted));
    const QString container = folder + QLatin1Char('/') + name;
    testsupport::WriteFile(container, wanted.Engine);
    SurpriseRecord record = RecordFor(wanted);
    AppendSurpriseData(container, archive, record);
    if (wanted.ArchiveStartsEarly > 0) {
        QByteArray file = testsupport::ReadFile(container);
        const qsizetype recordAt = file.size() - 417;
        const int early = wanted.ArchiveStartsEarly;
        qToLittleEndian(quint32(record.EngineSize - early), file.data() + recordAt + 16);
        qToLittleEndian(quint32(record.ArchiveSize + early), file.data() + recordAt + 20);
        testsupport::WriteFile(container, file);
    }
    QDir(work).removeRecursively();
    return container;
}
