#include "core/gLibrary.h"

#include "core/gUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <stdexcept>

namespace {

// The translations of this file's texts are filed under this name.
struct LibraryTexts {
    Q_DECLARE_TR_FUNCTIONS(LibraryTexts)
};

} // namespace

const char kLibraryVariable[] = "ZORVANE_LIBRARY";

QString OfferedSamplesFileName() {
    return QStringLiteral(".offered-samples");
}

QStringList SampleFolders() {
    return {QStringLiteral("Pictures"), QStringLiteral("Sounds"), QStringLiteral("Fonts")};
}

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toLocal8Bit().toStdString());
}

QString CannotMake(const QString& library) {
    return LibraryTexts::tr("Zorvane cannot create its library folder %1.")
        .arg(QDir::toNativeSeparators(library));
}

// Relative to the installation, '/'-separated, sorted so that a library is
// filled the same way on every machine.
QStringList Samples(const QDir& installation) {
    QStringList samples;
    for (const QString& folder : SampleFolders()) {
        QDirIterator it(installation.filePath(folder), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            samples.append(installation.relativeFilePath(it.next()));
    }
    samples.sort();
    return samples;
}

bool HasFiles(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext();
}

QSet<QString> ReadOffered(const QString& path) {
    QFile file(path);
    QSet<QString> offered;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return offered;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            offered.insert(line);
    }
    return offered;
}

void AppendOffered(QFile& record, const QString& relative) {
    const QByteArray line = relative.toUtf8() + '\n';
    if (record.write(line) != line.size() || !record.flush())
        Fail(LibraryTexts::tr("Zorvane cannot write %1.")
                 .arg(QDir::toNativeSeparators(record.fileName())));
}

} // namespace

QString LibraryFolderPath() {
    const QString override = qEnvironmentVariable(kLibraryVariable);
    if (!override.isEmpty()) {
        if (QDir::isRelativePath(override))
            Fail(LibraryTexts::tr("%1 must be an absolute path, not %2.")
                     .arg(QLatin1String(kLibraryVariable), override));
        return QDir::cleanPath(override);
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is to be ignored, as if it were unset.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/zorvane"));
}

void FillLibrary(const QString& installation, const QString& library) {
    const bool fresh = !HasFiles(library);
    for (const QString& folder :
         {QStringLiteral("Pictures/Packets"), QStringLiteral("Pictures/Surprises"),
          QStringLiteral("Sounds"), QStringLiteral("Fonts")})
        if (!QDir().mkpath(library + QLatin1Char('/') + folder))
            Fail(CannotMake(library));

    const QDir from(installation);
    const QDir to(library);
    // One folder for both is a portable working folder: it is its own samples.
    if (QFileInfo(from.absolutePath()).canonicalFilePath() ==
        QFileInfo(to.absolutePath()).canonicalFilePath())
        return;

    const QString recordPath = to.filePath(OfferedSamplesFileName());
    const bool recorded = QFileInfo::exists(recordPath);
    const QSet<QString> offered = ReadOffered(recordPath);
    QFile record(recordPath);
    if (!record.open(QIODevice::WriteOnly | QIODevice::Append))
        Fail(
            LibraryTexts::tr("Zorvane cannot write %1.").arg(QDir::toNativeSeparators(recordPath)));

    const QStringList samples = Samples(from);
    if (!recorded && !fresh) {
        // A library filled before samples were recorded: which of its samples
        // were deleted cannot be told, so none is offered again.
        for (const QString& sample : samples)
            AppendOffered(record, sample);
        return;
    }
    for (const QString& sample : samples) {
        if (offered.contains(sample))
            continue;
        const QString target = to.filePath(sample);
        if (!QFileInfo::exists(target)) {
            const QString source = from.filePath(sample);
            // A new file of the user's own mode, not the installation's
            // read-only one, so the user's copy is theirs to edit.
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !CopyFileWhole(source, target))
                Fail(LibraryTexts::tr("Zorvane cannot copy the sample %1 into its library %2.")
                         .arg(sample, QDir::toNativeSeparators(library)));
        }
        // Recorded after the copy: an interrupted fill finds the file next
        // time and only records it.
        AppendOffered(record, sample);
    }
}
