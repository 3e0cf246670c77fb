/*
 * Implements the build command: it turns command-line options into a BuildInputs, runs the
 * builder's checks and build, and copies the result to the requested file. Run first validates
 * every option through Required, OnOff, SoundName and ChooseEngine. Each of these throws
 * UsageError, which the dispatcher turns into exit code 2. RunBuildChecks fills a BuildPictures
 * that RunBuild then takes, so the checks must run before the build. The build writes into a
 * private temporary folder set as TempRoot, and Deliver copies the finished file out through
 * QSaveFile so the target is replaced only after a complete copy.
 */
#include "cli/CliCommand.h"

#include "surprise/BuildProcedure.h"
#include "surprise/PictureChecks.h"
#include "surprise/SurpriseContainer.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <vector>

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts",
    "Usage: zorvane-cli build [--for windows|linux] [--engine FILE]\n"
    "                         --packet PICTURE --surprise PICTURE\n"
    "                         [--sounds DIR] [--packet-sound NAME] [--open-effect NAME]\n"
    "                         [--surprise-sound NAME] [--password TEXT] [--url TEXT]\n"
    "                         [--packet-transparency on|off] [--surprise-transparency on|off]\n"
    "                         --output FILE\n"
    "\n"
    "Builds a surprise exactly as the builder does. --for chooses whom it is for and\n"
    "so which engine of the working folder it carries (Engines/Surprise.exe for\n"
    "linux, the default; Engines/Windows/Surprise.exe for windows); --engine names\n"
    "another engine file instead. Sound names are bare file names\n"
    "inside DIR; the surprise's own file name is the last part of FILE. Both\n"
    "transparency options are on unless switched off.\n"
    "\n"
    "Exit codes: 0 built; 1 a check failed (the builder's message is printed on\n"
    "standard error) or the build failed; 2 wrong arguments.");

// Treats a missing option and an explicitly empty value such as --output= alike, because Value
// yields an empty string for both.
QString Required(const CliArguments& args, const char* option) {
    const QString value = args.Value(option);
    if (value.isEmpty())
        throw UsageError(CliTexts::tr("%1 is required").arg(QLatin1String(option)).toStdString());
    return value;
}

// An absent option means on. The comparison is case-sensitive, so any value other than exactly on
// or off, such as ON, is a usage error.
bool OnOff(const CliArguments& args, const char* option) {
    if (!args.Has(option))
        return true;
    const QString value = args.Value(option);
    if (value != QLatin1String("on") && value != QLatin1String("off"))
        throw UsageError(
            CliTexts::tr("%1 takes on or off").arg(QLatin1String(option)).toStdString());
    return value == QLatin1String("on");
}

// An empty or missing name means no sound and needs no --sounds. A named sound requires the folder
// and must be a bare name, so a slash, the folder itself (.) and its parent (..) are refused.
QString SoundName(const CliArguments& args, const char* option) {
    const QString name = args.Value(option);
    if (name.isEmpty())
        return {};
    if (!args.Has("--sounds"))
        throw UsageError(
            CliTexts::tr("%1 needs --sounds DIR").arg(QLatin1String(option)).toStdString());
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        throw UsageError(CliTexts::tr("%1 takes a bare file name inside the sounds folder")
                             .arg(QLatin1String(option))
                             .toStdString());
    return name;
}

// The engine the options ask for: --engine, else the working folder's engine
// for the system --for names. An engine of the other system is refused.
QString ChooseEngine(const CliArguments& args) {
    // Without --for the target is linux, matching the help text's default.
    bool forWindows = false;
    if (args.Has("--for")) {
        const QString target = args.Value("--for");
        if (target != QLatin1String("windows") && target != QLatin1String("linux"))
            throw UsageError("--for takes windows or linux");
        forWindows = target == QLatin1String("windows");
    }
    // With no --engine, the engine lies under Engines/ beside the executable, at the relative path
    // EngineRelativePath gives for the chosen system.
    if (!args.Has("--engine")) {
        const QString engines =
            QCoreApplication::applicationDirPath() + QStringLiteral("/Engines/");
        return engines + EngineRelativePath(forWindows);
    }
    // Has has already confirmed the option is present, so Required here only turns an explicitly
    // empty --engine= into a usage error.
    const QString engine = QFileInfo(Required(args, "--engine")).absoluteFilePath();
    const EngineKind kind = EngineKindOfFile(engine);
    const EngineKind wanted = forWindows ? EngineKind::Windows : EngineKind::Linux;
    // The mismatch is refused only when --for was given explicitly and the file's kind was
    // recognised; an unrecognised file, or --engine without --for, is accepted as it is.
    if (args.Has("--for") && kind != EngineKind::Unknown && kind != wanted)
        throw UsageError(CliTexts::tr("%1 is not an engine for %2")
                             .arg(engine, args.Value("--for"))
                             .toStdString());
    return engine;
}

// The surprise leaves the private build folder whole or not at all.
void Deliver(const QString& built, const QString& target) {
    QFile source(built);
    QSaveFile output(target);
    if (!source.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        throw FileError(
            CliTexts::tr("Cannot write %1: %2").arg(target, output.errorString()).toStdString());
    // Copies in 64 KiB blocks. read returns 0 at end of file and -1 on error, and a short write
    // breaks out of the loop with n still positive.
    std::vector<char> block(65536);
    qint64 n;
    while ((n = source.read(block.data(), qint64(block.size()))) > 0)
        if (output.write(block.data(), n) != n)
            break;
    // n is 0 only after a complete copy. Any other value, or a failed commit, throws, and an
    // uncommitted QSaveFile discards its temporary file, so the existing target is left as it was.
    if (n != 0 || !output.commit())
        throw FileError(
            CliTexts::tr("Cannot write %1: %2").arg(target, output.errorString()).toStdString());
    // Carries over the built file's permission bits, such as an execute bit, which the byte copy
    // alone does not transfer.
    QFile::setPermissions(target, QFile::permissions(built));
}

int Run(const QStringList& arguments) {
    // A positional count of 0 means any bare argument is refused; every listed option takes a
    // value.
    const CliArguments args = ParseArguments(
        arguments,
        {QStringLiteral("--for"), QStringLiteral("--engine"), QStringLiteral("--packet"),
         QStringLiteral("--surprise"), QStringLiteral("--sounds"), QStringLiteral("--packet-sound"),
         QStringLiteral("--open-effect"), QStringLiteral("--surprise-sound"),
         QStringLiteral("--password"), QStringLiteral("--url"),
         QStringLiteral("--packet-transparency"), QStringLiteral("--surprise-transparency"),
         QStringLiteral("--output")},
        0);
    BuildInputs inputs;
    inputs.EngineFile = ChooseEngine(args);
    // Paths are made absolute against the current directory before the build runs in its own
    // temporary folder.
    inputs.PacketPicture = QFileInfo(Required(args, "--packet")).absoluteFilePath();
    inputs.SurprisePicture = QFileInfo(Required(args, "--surprise")).absoluteFilePath();
    const QString output = QFileInfo(Required(args, "--output")).absoluteFilePath();
    // The builder receives only the file name, while Deliver uses the full path. A path whose last
    // part is empty is refused.
    inputs.OutputFileName = QFileInfo(output).fileName();
    if (inputs.OutputFileName.isEmpty())
        throw UsageError("--output must name a file");
    // The trailing slash lets the sounds folder be joined directly with the bare sound names.
    if (args.Has("--sounds"))
        inputs.SoundsFolder =
            QFileInfo(args.Value("--sounds")).absoluteFilePath() + QLatin1Char('/');
    inputs.PacketSound = SoundName(args, "--packet-sound");
    inputs.OpenEffectSound = SoundName(args, "--open-effect");
    inputs.SurpriseSound = SoundName(args, "--surprise-sound");
    inputs.Password = args.Value("--password");
    inputs.GoToUrl = args.Value("--url");
    inputs.PacketTransparent = OnOff(args, "--packet-transparency");
    inputs.SurpriseTransparent = OnOff(args, "--surprise-transparency");

    // RunBuildChecks fills pictures, and the same object is handed to RunBuild.
    BuildPictures pictures;
    const BuildCheck check = RunBuildChecks(inputs, &pictures);
    if (check != BuildCheck::Passed) {
        // A failed check prints the builder's own message for that check and exits with 1, not 2,
        // because the arguments themselves were well formed.
        PrintError(BuildCheckMessage(check, inputs));
        return kExitFailed;
    }
    // The XXXXXX becomes a unique suffix. The folder and its contents are removed when temp goes
    // out of scope, which happens after Deliver has copied the result.
    const QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/zorvane-cli-XXXXXX"));
    if (!temp.isValid())
        throw FileError("Cannot create a temporary folder.");
    inputs.TempRoot = temp.path() + QLatin1Char('/');
    const BuildOutcome outcome = RunBuild(inputs, {}, &pictures);
    if (!outcome.Built) {
        PrintError(CliTexts::tr("The surprise could not be built."));
        return kExitFailed;
    }
    // OutputPath lies inside the temporary folder, so delivery must happen before Run returns.
    Deliver(outcome.OutputPath, output);
    return kExitOk;
}

} // namespace

const CliCommand kBuildCommand = {
    "build", QT_TRANSLATE_NOOP("CliTexts", "build a surprise from pictures, sounds and options"),
    kHelp, Run};
