/*
 * Shared helpers of the command-line commands: an option parser that each command's Run calls
 * first, UTF-8 printers for standard output and standard error, and a hexadecimal form of a stored
 * colour.
 */
#include "cli/CliCommand.h"

#include <cstdio>

// Anything starting with -- is an option, and everything else, a lone - included, is positional.
// With '=', the value is everything after the first '=' and may be empty; without it, the value is
// the next argument, even one starting with --, so --out --x stores --x as the value of --out.
CliArguments ParseArguments(const QStringList& args, const QStringList& valueOptions,
                            int positionalCount) {
    CliArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            parsed.Positional.append(arg);
            continue;
        }
        const auto equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        if (!valueOptions.contains(name))
            throw UsageError(CliTexts::tr("unknown option %1").arg(name).toStdString());
        // A repeated option is refused rather than letting the later one win.
        if (parsed.Options.contains(name))
            throw UsageError(CliTexts::tr("%1 is given twice").arg(name).toStdString());
        if (equals >= 0) {
            parsed.Options.insert(name, arg.mid(equals + 1));
        } else {
            if (i + 1 >= args.size())
                throw UsageError(CliTexts::tr("%1 needs a value").arg(name).toStdString());
            parsed.Options.insert(name, args[++i]);
        }
    }
    // When no positionals are expected, the message names the first stray argument.
    if (parsed.Positional.size() != positionalCount)
        throw UsageError(positionalCount == 0
                             ? CliTexts::tr("unexpected argument %1")
                                   .arg(parsed.Positional.value(0))
                                   .toStdString()
                             : CliTexts::tr("wrong number of arguments").toStdString());
    return parsed;
}

void PrintLine(const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void PrintError(const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

// Two lower-case digits per byte, in stored byte order, giving six digits for the three bytes.
QString TripleHex(const BgrTriple& triple) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(triple.data()), int(triple.size())).toHex());
}
