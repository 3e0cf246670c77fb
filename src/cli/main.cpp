/*
 * Entry point of the command-line tool: it prepares a Qt GUI application that needs no screen,
 * installs translations, and hands the first argument to the matching command in kCommands.
 * Dispatch turns UsageError into exit code 2 with a hint at the command's help. Any other
 * std::exception becomes exit code 1 with its message on one line, and an unknown or missing
 * command gives exit code 2. Output is written with fwrite, so standard output is flushed before
 * main returns the code.
 */
#include "cli/CliCommand.h"
#include "lang/Language.h"

#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <exception>

namespace {

// One line per command.
const std::array kCommands = {
    &kBuildCommand, &kInspectCommand,    &kExtractCommand, &kConvertCommand,
    &kCheckCommand, &kThumbnailsCommand, &kWebPageCommand,
};

// Takes the printer as a parameter, so the overview goes to standard output when help is asked for
// and to standard error when no command is given.
void PrintOverview(void (*print)(const QString&)) {
    print(CliTexts::tr("Usage: zorvane-cli COMMAND [ARGUMENTS]\n\nCommands:"));
    // Names are padded to eight characters so that the summaries line up.
    for (const CliCommand* command : kCommands)
        print(QStringLiteral("  %1  %2")
                  .arg(QString::fromLatin1(command->Name).leftJustified(8),
                       CliTexts::tr(command->Summary)));
    print(CliTexts::tr("\n\"zorvane-cli COMMAND --help\" describes a command."));
}

// Qt's own warnings (a missing runtime folder, a reader's complaint) would
// break the one-line messages scripts rely on.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        PrintError(message);
}

int Dispatch(const QStringList& args) {
    if (args.isEmpty()) {
        PrintOverview(PrintError);
        return kExitUsage;
    }
    const QString& name = args.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        PrintOverview(PrintLine);
        return kExitOk;
    }
    for (const CliCommand* command : kCommands) {
        if (name != QLatin1String(command->Name))
            continue;
        const QStringList rest = args.mid(1);
        // --help or -h anywhere after the command name shows the help instead of running the
        // command, even where it stands as an option's value.
        if (rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"))) {
            PrintLine(CliTexts::tr(command->Help));
            return kExitOk;
        }
        try {
            return command->Run(rest);
        } catch (const UsageError& error) {
            PrintError(CliTexts::tr("zorvane-cli %1: %2 (see \"zorvane-cli %1 --help\")")
                           .arg(name, QString::fromUtf8(error.what())));
            return kExitUsage;
        } catch (const std::exception& error) {
            // simplified() folds line breaks and runs of spaces into single spaces, keeping each
            // failure on one line.
            PrintError(QString::fromUtf8(error.what()).simplified());
            return kExitFailed;
        }
    }
    // Reached only when no command name matched.
    PrintError(
        CliTexts::tr("zorvane-cli: unknown command \"%1\" (see \"zorvane-cli --help\")").arg(name));
    return kExitUsage;
}

} // namespace

// An existing QT_QPA_PLATFORM is kept; only an unset one becomes offscreen.
int main(int argc, char* argv[]) {
    // Pictures are drawn with QPainter, which needs a GUI application but no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application exists, so messages raised while it starts are filtered
    // too.
    qInstallMessageHandler(QuietMessages);
    QGuiApplication app(argc, argv);
    InstallTranslations(app, TranslationsFolder());
    // mid(1) drops the program's own name.
    const int code = Dispatch(app.arguments().mid(1));
    std::fflush(stdout);
    return code;
}
