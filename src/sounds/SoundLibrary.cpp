/*
 * Works with the sounds folder: splits names by their last slash and last dot, scans files into
 * entries grouped by type, sorts them by caption, finds one by file name, and copies files in with
 * an overwrite prompt. ScanSounds groups in kSoundTypes order, and SortSounds' stable sort keeps
 * that order among equal captions.
 */
#include "sounds/SoundLibrary.h"

#include "core/gUtils.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Only '/' separates, so a name containing '\\' stays whole.
QString NamePart(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

struct SoundType {
    QLatin1String Extension;
    int ImageIndex;
};

// Only these four suffixes are scanned; their order sets the grouping of ScanSounds' result.
constexpr SoundType kSoundTypes[] = {{QLatin1String(".mid"), kImageMidi},
                                     {QLatin1String(".wav"), kImageWave},
                                     {QLatin1String(".mp3"), kImageMp3},
                                     {QLatin1String(".au"), kImageAu}};

} // namespace

// The dot is looked for in the name part only: "a.b/file" gives empty, "x.tar.mid" gives ".mid",
// and ".hidden" gives ".hidden".
QString ExtractFileExt(const QString& name) {
    const QString part = NamePart(name);
    const int dot = part.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : part.mid(dot);
}

QString SoundCaption(const QString& fileName) {
    const QString part = NamePart(fileName);
    const int dot = part.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? part : part.left(dot);
}

// "Tune.MID" builds "*.mid;", which is found. A name without an extension builds "*;", which is
// not.
bool HasSoundExtension(const QString& path) {
    static const QString accepted = QStringLiteral("*.mid;*.wav;*.mp3;*.au;");
    const QString key = QLatin1Char('*') + ExtractFileExt(path).toLower() + QLatin1Char(';');
    return accepted.contains(key);
}

QVector<SoundEntry> ScanSounds(const QString& soundsFolder) {
    QVector<SoundEntry> entries;
    const QDir dir(soundsFolder);
    if (soundsFolder.isEmpty() || !dir.exists())
        return entries;
    // Hidden and system files count too; directories are skipped below.
    const QFileInfoList listing = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Loops over types outermost, so all .mid files come before all .wav files. "X.MP3" matches,
    // and a directory named "x.wav" does not.
    for (const SoundType& type : kSoundTypes) {
        for (const QFileInfo& info : listing) {
            const QString name = info.fileName();
            if (info.isDir() || !name.endsWith(type.Extension, Qt::CaseInsensitive))
                continue;
            entries.append({SoundCaption(name), name, type.ImageIndex});
        }
    }
    return entries;
}

void SortSounds(QVector<SoundEntry>& entries) {
    // The C locale would compare code points; the list is meant to read in
    // dictionary order, lower case before upper case, whatever the locale.
    const QLocale user;
    QCollator collator(
        user.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : user);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const SoundEntry& a, const SoundEntry& b) {
                         return collator.compare(a.Caption, b.Caption) < 0;
                     });
}

// An exact file name wins at once. Otherwise the last upper-case match wins: with "Bell.wav" and
// "bell.WAV", selecting "BELL.wav" returns 1.
int FindSound(const QVector<SoundEntry>& entries, const QString& select) {
    if (select.isEmpty())
        return -1;
    const QLocale locale;
    const QString wanted = locale.toUpper(select);
    int found = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].FileName == select)
            return i;
        if (locale.toUpper(entries[i].FileName) == wanted)
            found = i;
    }
    return found;
}

bool EnsureSoundsFolder(const QString& soundsFolder) {
    return !soundsFolder.isEmpty() && QDir().mkpath(soundsFolder);
}

// Returns true even if the modification time cannot be set.
bool CopySoundFile(const QString& source, const QString& target) {
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return false;
    if (!CopyFileWhole(source, target))
        return false;
    QFile written(target);
    // Opens for append so the copied contents are not truncated; nothing is written, only the time
    // is set.
    if (written.open(QIODevice::WriteOnly | QIODevice::Append))
        written.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

// soundsFolder must end in a separator, since the name is simply appended. A declined overwrite
// returns empty here.
QString ImportSound(const QString& path, const QString& soundsFolder, const AskOverwrite& ask) {
    if (!EnsureSoundsFolder(soundsFolder))
        return {};
    const QString name = NamePart(path);
    const QString target = soundsFolder + name;
    if (QFileInfo::exists(target) && !ask())
        return {};
    return CopySoundFile(path, target) ? name : QString();
}

QString DropSound(const QString& path, const QString& soundsFolder, const AskOverwrite& ask) {
    if (!EnsureSoundsFolder(soundsFolder))
        return {};
    const QString name = NamePart(path);
    const QString target = soundsFolder + name;
    // Unlike ImportSound, a declined overwrite still returns the name, so the existing file is
    // used.
    if (QFileInfo::exists(target) && !ask())
        return name;
    return CopySoundFile(path, target) ? name : QString();
}
