/*
 * Implements the html command: ConvertSurpriseToWebPage writes the surprise file as a web page at
 * the output path, and a damaged surprise becomes exit code 1 with two error lines.
 */
#include "cli/CliCommand.h"

#include "engine/SurpriseLoader.h"
#include "web/WebPage.h"

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts", "Usage: zorvane-cli html SURPRISE OUT.html\n"
                "\n"
                "Writes a built surprise, from this program or anybody else's, as one web page\n"
                "that plays it in any browser, offline: pictures, sounds and script inside the\n"
                "file. A password of the surprise protects the page too: the surprise picture,\n"
                "its sound and the address are encrypted under it.\n"
                "\n"
                "Exit codes: 0 written; 1 not a surprise, damaged, or not writable; 2 wrong\n"
                "arguments.");

int Run(const QStringList& arguments) {
    const CliArguments args = ParseArguments(arguments, {}, 2);
    // Only DamagedSurprise is caught here. Other std::exception failures reach the dispatcher,
    // which prints their message and also exits with 1.
    try {
        ConvertSurpriseToWebPage(args.Positional[0], args.Positional[1]);
    } catch (const DamagedSurprise& damaged) {
        // The recipient's words, then what is wrong for whoever runs the command.
        PrintError(DamagedSurpriseMessage());
        PrintError(QString::fromUtf8(damaged.what()));
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

const CliCommand kWebPageCommand = {
    "html", QT_TRANSLATE_NOOP("CliTexts", "write a surprise as a web page any browser plays"),
    kHelp, Run};
