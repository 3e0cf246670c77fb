/*
 * Implements the check command: it runs the build's picture checks on exactly one picture and
 * prints one line for content and one for size and whether the picture is large enough.
 */
#include "cli/CliCommand.h"

#include "surprise/PictureChecks.h"

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts", "Usage: zorvane-cli check PICTURE\n"
                "\n"
                "Runs the build's picture checks and prints\n"
                "  content yes|no\n"
                "  size WxH large-enough yes|no\n"
                "\n"
                "Exit codes: 0 checked (whatever the answers); 1 the picture cannot be read;\n"
                "2 wrong arguments.");

QString YesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

int Run(const QStringList& arguments) {
    // Exactly one positional argument and no options, so Positional[0] always exists below.
    const CliArguments args = ParseArguments(arguments, {}, 1);
    const QString& picture = args.Positional[0];
    const bool content = HasPictureContent(picture);
    const QSize size = PictureSize(picture);
    PrintLine(QStringLiteral("content ") + YesNo(content));
    PrintLine(QStringLiteral("size %1x%2 large-enough %3")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(YesNo(IsPictureLargeEnough(picture))));
    // Exit code 0 follows whatever the answers are; only the printed lines differ.
    return kExitOk;
}

} // namespace

const CliCommand kCheckCommand = {
    "check", QT_TRANSLATE_NOOP("CliTexts", "run the build's picture checks on one picture"), kHelp,
    Run};
