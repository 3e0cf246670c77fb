/*
 * Implements the convert command: ConvertPictureToBmp writes the source picture to the BMP path
 * and reports a colour, whose three stored bytes are then printed in hexadecimal.
 */
#include "cli/CliCommand.h"

#include "surprise/PictureChecks.h"

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts", "Usage: zorvane-cli convert PICTURE OUT.bmp\n"
                "\n"
                "Writes PICTURE, drawn over white, as an uncompressed 24-bit BMP, and prints\n"
                "the colour of its bottom-left pixel as six hexadecimal digits, blue first.\n"
                "\n"
                "Exit codes: 0 written; 1 the picture cannot be read or written; 2 wrong\n"
                "arguments.");

int Run(const QStringList& arguments) {
    // Exactly two positionals: the source picture, then the BMP to write.
    const CliArguments args = ParseArguments(arguments, {}, 2);
    // colour{} starts all three bytes at zero before ConvertPictureToBmp is given it to fill.
    BgrTriple colour{};
    ConvertPictureToBmp(args.Positional[0], args.Positional[1], colour);
    PrintLine(TripleHex(colour));
    return kExitOk;
}

} // namespace

const CliCommand kConvertCommand = {
    "convert", QT_TRANSLATE_NOOP("CliTexts", "write a picture as the 24-bit BMP of a build"), kHelp,
    Run};
