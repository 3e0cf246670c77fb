/*
 * Implements the inspect command: it reads and validates a surprise and prints its record fields
 * and its archive entries as one JSON object. The object is assembled by hand from single-value
 * JSON texts made by Json, so the members appear in the record's own order. Engine is judged from
 * the file itself, while every other member comes from the record or the entry list.
 */
#include "cli/CliCommand.h"

#include "surprise/SurpriseValidation.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const char kHelp[] = QT_TRANSLATE_NOOP(
    "CliTexts",
    "Usage: zorvane-cli inspect FILE\n"
    "\n"
    "Prints the record of a built surprise and the entries of its data archive as\n"
    "one JSON object, without running it. \"Engine\" says whom it is for: \"windows\",\n"
    "\"linux\" or \"unknown\". Flags are true or false; colours are the\n"
    "three stored bytes in hexadecimal, blue first (\"0000ff\" is red).\n"
    "\n"
    "Exit codes: 0 printed; 1 not a surprise, or damaged; 2 wrong arguments.");

// A JSON text for one value; QJsonObject would sort the keys, and the
// record reads best in its own order.
QString Json(const QJsonValue& value) {
    // A lone value is wrapped in a one-element array, and the compact brackets are then cut off:
    // true becomes [true], then true.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString Member(const char* name, const QJsonValue& value) {
    // One indented member line; for example, Member("HasGoToUrl", false) gives   "HasGoToUrl":
    // false.
    return QStringLiteral("  \"%1\": %2").arg(QLatin1String(name), Json(value));
}

int Run(const QStringList& arguments) {
    const CliArguments args = ParseArguments(arguments, {}, 1);
    const ValidSurprise surprise = ReadValidSurprise(args.Positional[0], false);
    const SurpriseRecord& r = surprise.Record;
    const QList<ArchiveEntry>& entries = surprise.Entries;

    QStringList list;
    // Sizes are converted to double for QJsonValue; a double holds whole numbers exactly up to
    // 2^53.
    for (const ArchiveEntry& entry : entries)
        list.append(QStringLiteral("    {\"name\": %1, \"size\": %2, \"encrypted\": %3}")
                        .arg(Json(entry.Name), Json(double(entry.Size)), Json(entry.Encrypted)));
    const QStringList members = {
        Member("Engine", EngineKindName(EngineKindOfFile(args.Positional[0]))),
        Member("EngineSize", double(r.EngineSize)),
        Member("ArchiveSize", double(r.ArchiveSize)),
        Member("BuildTime", r.BuildTime),
        Member("PacketPicture", r.PacketPicture),
        Member("PacketTransparent", r.PacketTransparent),
        Member("PacketTransparentColour", TripleHex(r.PacketTransparentColour)),
        Member("SurprisePicture", r.SurprisePicture),
        Member("SurpriseTransparent", r.SurpriseTransparent),
        Member("SurpriseTransparentColour", TripleHex(r.SurpriseTransparentColour)),
        Member("OpenPassword", r.OpenPassword),
        Member("BuildTag", r.BuildTag),
        Member("PacketSoundFile", r.PacketSoundFile),
        Member("OpenEffectSoundFile", r.OpenEffectSoundFile),
        Member("SurpriseSoundFile", r.SurpriseSoundFile),
        Member("HasGoToUrl", r.HasGoToUrl),
        Member("GoToUrl", r.GoToUrl),
    };
    // An empty archive prints as [] on one line. Otherwise each entry gets its own line, with
    // commas between entries and never after the last one.
    const QString entriesMember = list.isEmpty() ? QStringLiteral("  \"entries\": []")
                                                 : QStringLiteral("  \"entries\": [\n") +
                                                       list.join(QStringLiteral(",\n")) +
                                                       QStringLiteral("\n  ]");
    // The comma after the last record member is written here because the entries member always
    // follows it.
    PrintLine(QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + QStringLiteral(",\n") +
              entriesMember + QStringLiteral("\n}"));
    return kExitOk;
}

} // namespace

const CliCommand kInspectCommand = {
    "inspect", QT_TRANSLATE_NOOP("CliTexts", "show a surprise's record and archive as JSON"), kHelp,
    Run};
