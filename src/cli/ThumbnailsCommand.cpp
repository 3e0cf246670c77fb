/*
 * Implements the thumbnails command: it loads the thumbnails of one series folder through the
 * builder's loader, times only that loading, and with --out saves each thumbnail as a PNG. Both
 * folder paths pass through IncludeBackslash, and output file names are appended directly to that
 * result.
 */
#include "cli/CliCommand.h"

#include "core/gUtils.h"
#include "library/Thumbnails.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <stdexcept>

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts", "Usage: zorvane-cli thumbnails DIR [--out DIR]\n"
                "\n"
                "Makes the 90 x 90 thumbnails of the pictures in the series folder DIR with\n"
                "the builder's own loader, and prints the number of pictures and the seconds\n"
                "the loading took. With --out, writes each thumbnail as a PNG file named after\n"
                "its picture (photo.jpg gives photo.jpg.png), transparent where the builder\n"
                "shows the list's background. As in the builder, the desktop's thumbnail\n"
                "cache ($XDG_CACHE_HOME/thumbnails) is used and filled.\n"
                "\n"
                "Exit codes: 0 done; 1 DIR is not a folder or a thumbnail cannot be written;\n"
                "2 wrong arguments.");

int Run(const QStringList& arguments) {
    // --out is the only option, and exactly one positional folder is required.
    const CliArguments args = ParseArguments(arguments, {QStringLiteral("--out")}, 1);
    const QFileInfo series(args.Positional[0]);
    // A missing path or a plain file fails with exit code 1 rather than as a usage error.
    if (!series.isDir())
        throw std::runtime_error(
            CliTexts::tr("%1: not a folder").arg(args.Positional[0]).toStdString());

    // The clock covers only LoadSeriesThumbnails, not the PNG writing below.
    QElapsedTimer clock;
    clock.start();
    const QList<Thumbnail> thumbnails =
        LoadSeriesThumbnails(IncludeBackslash(series.absoluteFilePath()));
    // Nanoseconds divided by 1e9 give seconds; for example, 1250000000 ns prints as 1.250.
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

    if (args.Has("--out")) {
        const QString out = IncludeBackslash(QFileInfo(args.Value("--out")).absoluteFilePath());
        if (!QDir().mkpath(out))
            throw std::runtime_error(
                CliTexts::tr("%1: cannot create the folder").arg(out).toStdString());
        for (const Thumbnail& thumbnail : thumbnails) {
            // The picture's whole file name is kept before .png, so photo.jpg and photo.png give
            // distinct files.
            const QString target =
                out + QFileInfo(thumbnail.Path).fileName() + QStringLiteral(".png");
            // The first thumbnail that cannot be saved stops the command; files already written
            // stay on disk.
            if (!thumbnail.Image.save(target, "PNG"))
                throw std::runtime_error(
                    CliTexts::tr("%1: cannot be written").arg(target).toStdString());
        }
    }
    // %n is filled with the count, and the translation picks its plural form; %1 is the seconds
    // with three decimals.
    PrintLine(CliTexts::tr("%n pictures in %1 seconds", nullptr, int(thumbnails.size()))
                  .arg(seconds, 0, 'f', 3));
    return kExitOk;
}

} // namespace

const CliCommand kThumbnailsCommand = {
    "thumbnails",
    QT_TRANSLATE_NOOP("CliTexts", "make the picture lists' thumbnails of one series folder"), kHelp,
    Run};
