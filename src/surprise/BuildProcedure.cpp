#include "surprise/BuildProcedure.h"

#include "surprise/DataArchive.h"
#include "surprise/PictureChecks.h"
#include "surprise/SurpriseContainer.h"
#include "surprise/SurpriseValidation.h"
#include "core/gSite.h"
#include "core/gUtils.h"
#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <future>

namespace {

// The translations of this file's texts are filed under this name.
struct BuildTexts {
    Q_DECLARE_TR_FUNCTIONS(BuildTexts)
};

} // namespace

namespace {

const QString kPacketBmp = QStringLiteral("b1.bmp");
const QString kSurpriseBmp = QStringLiteral("b2.bmp");
const QString kDataZip = QStringLiteral("data.zip");
constexpr int kPasswordCapacity = 50;
constexpr int kUrlCapacity = 255;
// More builds within one second than anyone can start: give up rather than loop.
constexpr int kBuildFolderAttempts = 1000;

bool IsBareFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/'));
}

// A failed sound copy is not reported: the build goes on without that sound.
bool CopySound(const QString& source, const QString& target) {
    QFile::remove(target);
    return QFile::copy(source, target);
}

void CopyEngine(const QString& engine, const QString& target) {
    QFile::remove(target);
    if (!QFile::copy(engine, target))
        throw FileError(
            BuildTexts::tr("Cannot copy the engine %1 to %2.").arg(engine, target).toStdString());
    // The copy must run for its owner whatever the engine's own mode was.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    if (!QFile::setPermissions(target, mode))
        throw FileError(BuildTexts::tr("Cannot make %1 executable.").arg(target).toStdString());
}

// Runs work on a thread of its own while the caller goes on with the other
// picture: the build's work splits in two equal halves, one per picture.
template <typename Work> auto Beside(Work work) {
    return std::async(std::launch::async, std::move(work));
}

// One picture to BMP, from what the checks decoded or, without it, from
// its file.
void ConvertForBuild(const QImage* decoded, const QString& source, const QString& target,
                     BgrTriple& colour) {
    if (decoded)
        WriteWorkingPictureBmp(*decoded, source, target, colour);
    else
        ConvertPictureToBmp(source, target, colour);
}

// 7 for "http://", 8 for "https://" (only a to z are raised: no other
// letter may stand in for one of "https"), 0 for anything else.
qsizetype GoToUrlPrefixLength(const QString& url) {
    QString prefix = url.left(8);
    for (QChar& c : prefix)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    if (prefix.startsWith(QLatin1String("HTTP://")))
        return 7;
    if (prefix == QLatin1String("HTTPS://"))
        return 8;
    return 0;
}

// The refused characters as the message shows them: each visible one as
// itself, one that shows nothing (a blank, a joiner, an accent alone) by
// its code, so that the author can find every one.
QString NameCharacters(const QString& characters) {
    QStringList names;
    for (const char32_t c : characters.toUcs4()) {
        if (QChar::isPrint(c) && !QChar::isSpace(c) && !QChar::isMark(c))
            names.append(QString::fromUcs4(&c, 1));
        else
            names.append(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    return names.join(QLatin1Char(' '));
}

} // namespace

QString EngineRelativePath(bool forWindows) {
    return forWindows ? QStringLiteral("Windows/Surprise.exe") : QStringLiteral("Surprise.exe");
}

QString BuildInputs::EnginePath() const {
    return EngineFile.isEmpty() ? EnginesFolder + EngineRelativePath(ForWindows) : EngineFile;
}

QString BuildCheckMessage(BuildCheck check, const BuildInputs& inputs) {
    switch (check) {
    case BuildCheck::Passed:
        return {};
    case BuildCheck::EngineMissing:
    case BuildCheck::ZipLibraryMissing:
        return BuildTexts::tr("Engine not found, reinstalling the program may solve this problem.");
    case BuildCheck::PacketEmpty:
        return BuildTexts::tr("The Packet picture is empty. Double-click it to modify.");
    case BuildCheck::SurpriseEmpty:
        return BuildTexts::tr("The Surprise picture is empty. Double-click it to modify.");
    case BuildCheck::PacketTooSmall:
        return BuildTexts::tr("The Packet picture size cannot be smaller than 100 x 80 pixels.");
    case BuildCheck::SurpriseTooSmall:
        return BuildTexts::tr("The Surprise picture size cannot be smaller than 100 x 80 pixels.");
    case BuildCheck::UrlInvalid:
        return BuildTexts::tr("The Go To URL is not valid, it must begin with http:// or https:// "
                              "prefix.\r\n\r\nExample:  ") +
               gSite::HomePage();
    case BuildCheck::UrlHasUserInfo:
        return BuildTexts::tr("The Go To URL is not valid, it must not put a name and @ before "
                              "the site (as in http://name@site/): such a link opens another "
                              "site than it shows.\r\n\r\nExample:  ") +
               gSite::HomePage();
    case BuildCheck::PasswordNotStorable:
        return BuildTexts::tr("The Open Password cannot hold these characters: %1\r\n\r\n"
                              "A surprise keeps only Western European letters, digits and signs "
                              "in its password.")
            .arg(NameCharacters(CharactersOutsideAnsi(inputs.Password)));
    }
    return {};
}

BuildCheck RunBuildChecks(const BuildInputs& inputs, BuildPictures* pictures) {
    if (!QFileInfo(inputs.EnginePath()).isFile())
        return BuildCheck::EngineMissing;
    if (!CanWriteEncryptedZip())
        return BuildCheck::ZipLibraryMissing;
    // The checks then take the two decodes in their own order, so the first
    // failing check or picture error is the same as one picture at a time.
    auto surpriseDecode =
        Beside([path = inputs.SurprisePicture] { return LoadWorkingPicture(path); });
    QImage packet = LoadWorkingPicture(inputs.PacketPicture);
    if (!HasPictureContent(packet))
        return BuildCheck::PacketEmpty;
    QImage surprise = surpriseDecode.get();
    if (!HasPictureContent(surprise))
        return BuildCheck::SurpriseEmpty;
    if (!IsPictureLargeEnough(packet))
        return BuildCheck::PacketTooSmall;
    if (!IsPictureLargeEnough(surprise))
        return BuildCheck::SurpriseTooSmall;
    if (!IsValidGoToUrl(inputs.GoToUrl))
        return BuildCheck::UrlInvalid;
    if (GoToUrlHasUserInfo(inputs.GoToUrl))
        return BuildCheck::UrlHasUserInfo;
    // The record keeps the password in its code page: a character it lacks
    // would be stored as "?", and any other such character would then open.
    if (!CharactersOutsideAnsi(inputs.Password).isEmpty())
        return BuildCheck::PasswordNotStorable;
    if (pictures) {
        pictures->Packet = std::move(packet);
        pictures->Surprise = std::move(surprise);
    }
    return BuildCheck::Passed;
}

bool IsValidGoToUrl(const QString& text) {
    const QString url = TrimBlanks(text);
    if (url.isEmpty())
        return true;
    const qsizetype prefix = GoToUrlPrefixLength(url);
    return prefix > 0 && url.size() > prefix;
}

bool GoToUrlHasUserInfo(const QString& text) {
    const QString url = TrimBlanks(text);
    const qsizetype hostStart = url.indexOf(QLatin1String("://"));
    if (hostStart < 0)
        return false;
    for (qsizetype i = hostStart + 3; i < url.size(); ++i) {
        const QChar c = url.at(i);
        if (c == QLatin1Char('@'))
            return true;
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return false;
    }
    return false;
}

bool MakeBuildFolder(const QString& tempRoot, QString& buildFolder) {
    buildFolder.clear();
    const QString root = IncludeBackslash(tempRoot);
    // A root that vanished meanwhile is made again as private as at start:
    // never one that is a link or belongs to someone else.
    if (!MakePrivateFolder(root))
        return false;
    const QDir rootDir(root);
    QDateTime stamp = QDateTime::currentDateTime();
    for (int attempt = 0; attempt < kBuildFolderAttempts; ++attempt) {
        const QString name = stamp.toString(QStringLiteral("yyMMddhhmmsszzz"));
        if (rootDir.mkdir(name)) {
            buildFolder = root + name + QLatin1Char('/');
            return true;
        }
        if (!QFileInfo::exists(root + name))
            return false; // the root refuses new folders
        stamp = stamp.addMSecs(1);
    }
    return false;
}

BuildOutcome RunBuild(const BuildInputs& inputs, const std::function<void()>& processEvents,
                      BuildPictures* pictures) {
    const auto letEventsRun = [&processEvents] {
        if (processEvents)
            processEvents();
    };
    const QString& outputName = inputs.OutputFileName;
    if (!IsBareFileName(outputName) || outputName == kPacketBmp || outputName == kSurpriseBmp ||
        outputName == kDataZip)
        throw FileError(BuildTexts::tr("\"%1\" cannot be the surprise's file name.")
                            .arg(outputName)
                            .toStdString());

    BuildOutcome outcome;
    if (!MakeBuildFolder(inputs.TempRoot, outcome.BuildFolder))
        return outcome;
    const QString folder = outcome.BuildFolder;
    outcome.OutputPath = folder + outputName;

    SurpriseRecord record;
    record.OpenPassword = TrimBlanks(inputs.Password).left(kPasswordCapacity);
    record.PacketPicture = kPacketBmp;
    record.SurprisePicture = kSurpriseBmp;

    const SoundEntries entries =
        MakeSoundEntries(inputs.PacketSound, inputs.OpenEffectSound, inputs.SurpriseSound);
    record.PacketSoundFile = entries.Packet;
    record.OpenEffectSoundFile = entries.OpenEffect;
    record.SurpriseSoundFile = entries.Surprise;
    QStringList archiveFiles = {folder + kPacketBmp, folder + kSurpriseBmp};
    QStringList silent;
    const auto ownSound = [&](const QString& sound, const QString& entry) {
        if (CopySound(inputs.SoundsFolder + sound, folder + entry))
            archiveFiles.append(folder + entry);
        else
            silent.append(entry);
    };
    if (!inputs.PacketSound.isEmpty())
        ownSound(inputs.PacketSound, entries.Packet);
    if (!inputs.OpenEffectSound.isEmpty() && inputs.OpenEffectSound != inputs.PacketSound)
        ownSound(inputs.OpenEffectSound, entries.OpenEffect);
    if (!inputs.SurpriseSound.isEmpty() && inputs.SurpriseSound != inputs.PacketSound &&
        inputs.SurpriseSound != inputs.OpenEffectSound)
        ownSound(inputs.SurpriseSound, entries.Surprise);
    // A sound that could not be copied stays silent, unreported: the record
    // then names only what the archive holds, so the surprise still opens.
    for (QString* name :
         {&record.PacketSoundFile, &record.OpenEffectSoundFile, &record.SurpriseSoundFile})
        if (silent.contains(*name))
            name->clear();
    letEventsRun();

    {
        auto surpriseWritten = Beside([&] {
            ConvertForBuild(pictures ? &pictures->Surprise : nullptr, inputs.SurprisePicture,
                            folder + kSurpriseBmp, record.SurpriseTransparentColour);
        });
        // An error here still waits for the other thread, whose work it refers to.
        ConvertForBuild(pictures ? &pictures->Packet : nullptr, inputs.PacketPicture,
                        folder + kPacketBmp, record.PacketTransparentColour);
        surpriseWritten.get();
    }
    // The archive needs the files only: its memory stays flat.
    if (pictures)
        *pictures = {};
    record.PacketTransparent = inputs.PacketTransparent;
    record.SurpriseTransparent = inputs.SurpriseTransparent;
    letEventsRun();

    // A failed archive shows when the container is opened for appending.
    MakeArchive(archiveFiles, folder + kDataZip, kDataArchivePassword);
    letEventsRun();

    try {
        CopyEngine(inputs.EnginePath(), outcome.OutputPath);
        const QString url = TrimBlanks(inputs.GoToUrl).left(kUrlCapacity);
        record.HasGoToUrl = !url.isEmpty();
        record.GoToUrl = url;
        AppendSurpriseData(outcome.OutputPath, folder + kDataZip, record);
        // A surprise passes for built only when its engine would open it: its
        // record and its archive's directory make one surprise, as every reader
        // checks. The entries' data is what libarchive has just written from
        // the build's own files; inflating it all again would cost the build
        // about a third of what the archive itself costs.
        const auto notBuilt = [&outcome](const char* why) {
            return FileError(
                BuildTexts::tr("The surprise %1 was not built: %2")
                    .arg(QFileInfo(outcome.OutputPath).fileName(), QString::fromUtf8(why))
                    .toStdString());
        };
        try {
            const SurpriseContents built =
                ReadSurpriseContainer(outcome.OutputPath, kMaxSurpriseArchiveSize);
            CheckSurpriseEntries(built.Record, ListSurpriseArchive(built.Archive));
        } catch (const ContainerError& e) {
            throw notBuilt(e.what());
        } catch (const InvalidSurprise& e) {
            throw notBuilt(e.what());
        }
    } catch (...) {
        // A half-written surprise must not pass for a built one.
        QFile::remove(outcome.OutputPath);
        throw;
    }
    outcome.Built = QFileInfo(outcome.OutputPath).isFile();
    return outcome;
}
