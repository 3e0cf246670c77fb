/*
 * Reads, interprets, updates and writes the custom colour list as name=value lines. The line list
 * is the shared form: ReadCustomColorLines yields it, CustomColorsFromLines takes the slot values
 * from it, CustomColorsToLines writes values back into it, and WriteCustomColorLines saves it.
 * Lines that name no slot pass through unchanged. Both reading and updating use only the first
 * line for each slot.
 */
#include "core/gCustomColors.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace {

QString SlotName(int slot) {
    // Slot 0 gives ColorA and slot 15 gives ColorP.
    return QStringLiteral("Color") + QLatin1Char(static_cast<char>('A' + slot));
}

// The slot a line names, or -1. Names compare without regard to case, as
// the name=value lists always have.
int SlotOfLine(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Every slot name has six characters, so the first '=' must be at index 6; "ColorA =ff", with
    // a space, is not a slot line.
    if (equals != 6)
        return -1;
    const QString name = line.left(equals);
    for (int slot = 0; slot < kCustomColorCount; ++slot) {
        if (name.compare(SlotName(slot), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return -1;
}

QString SlotValue(quint32 colour) {
    // Pads to at least six digits, so 0xff becomes 0000ff, while a wider value such as the empty
    // slot's ffffffff keeps all of its digits.
    return QStringLiteral("%1").arg(colour, 6, 16, QLatin1Char('0')).toLower();
}

} // namespace

QString CustomColorsFileName() {
    return QStringLiteral("CustomColors.dat");
}

QStringList ReadCustomColorLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so any content reads without decoding errors and
    // toLatin1 writes it back byte for byte.
    QString text = QString::fromLatin1(file.readAll());
    // Both CRLF and LF line ends split the same way.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line end closes the last line; it starts no new one.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

CustomColorSlots CustomColorsFromLines(const QStringList& lines) {
    CustomColorSlots values;
    values.fill(kEmptyCustomColor);
    std::array<bool, kCustomColorCount> seen{};
    for (const QString& line : lines) {
        const int slot = SlotOfLine(line);
        // A later line for an already seen slot is ignored, so the first line wins.
        if (slot < 0 || seen[static_cast<size_t>(slot)])
            continue;
        seen[static_cast<size_t>(slot)] = true;
        bool ok = false;
        // The value is everything after the first '=', trimmed; in base 16, FF8000 reads as
        // 0xff8000.
        const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
        const quint32 colour = value.toUInt(&ok, 16);
        // A value that is not a colour leaves its slot empty rather than
        // failing the dialog.
        values[static_cast<size_t>(slot)] = ok ? colour : kEmptyCustomColor;
    }
    return values;
}

QStringList CustomColorsToLines(QStringList lines, const CustomColorSlots& values) {
    std::array<bool, kCustomColorCount> written{};
    for (QString& line : lines) {
        const int slot = SlotOfLine(line);
        // Later duplicates stay exactly as they were, matching the reader, which ignores them.
        if (slot < 0 || written[static_cast<size_t>(slot)])
            continue;
        written[static_cast<size_t>(slot)] = true;
        // Only the value is replaced, so the name keeps its own case: colora=123456 stays colora=,
        // followed by the new value.
        line = line.left(line.indexOf(QLatin1Char('=')) + 1) +
               SlotValue(values[static_cast<size_t>(slot)]);
    }
    for (int slot = 0; slot < kCustomColorCount; ++slot) {
        // Slots that have no line are appended in order from A to P.
        if (!written[static_cast<size_t>(slot)])
            lines.append(SlotName(slot) + QLatin1Char('=') +
                         SlotValue(values[static_cast<size_t>(slot)]));
    }
    return lines;
}

void WriteCustomColorLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}
