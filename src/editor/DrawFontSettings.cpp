/*
 * Keeps the text dialog's values in the settings store, one named entry per value, and parses them
 * back. LoadChanges trims each entry, converts integers with StrToInt and stops at the first one
 * that fails, returning NotAnIntegerMessage's text. SaveChanges writes every value. Two values are
 * kept by presence alone: the outline entry exists only when the outline is off, and the style
 * entry only when a style is set.
 */
#include "editor/DrawFontSettings.h"

#include "core/gRegistry.h"
#include "core/gUtils.h"

#include <algorithm>

namespace {

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

const char* const kText = "DrawFNT_text";
const char* const kAlign = "DrawFNT_align";
const char* const kFontColor = "DrawFNT_FNTcolor";
const char* const kParagraphLine = "DrawFNT_ParagraphLine";
const char* const kOutline = "DrawFNT_Outline";
const char* const kOutColor = "DrawFNT_OutColor";
const char* const kOutThick = "DrawFNT_OutThick";
const char* const kFontName = "DrawFNT_FNTname";
const char* const kFontSize = "DrawFNT_FNTsize";
const char* const kFontStyle = "DrawFNT_FNTstyle";
const char* const kFontPitch = "DrawFNT_FNTpitch";

} // namespace

bool StrToInt(const QString& text, int& value) {
    const QString t = TrimBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < t.size() && t.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t.at(i) == QLatin1Char('0') &&
               (t.at(i + 1) == QLatin1Char('x') || t.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Empty text, a lone sign, or a prefix with no digits after it fails here. "0x" alone takes
    // the prefix branch and fails, while "0" stays decimal.
    if (i >= t.size())
        return false;
    quint64 magnitude = 0;
    // Hexadecimal takes all 32 bits, so "$FFFFFFFF" ends as -1. Decimal allows 2147483647, or
    // 2147483648 after a minus so that "-2147483648" fits. The check after each digit keeps
    // magnitude at most 0xFFFFFFFF x 16 + 15, far inside 64 bits.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < t.size(); ++i) {
        int d = -1;
        const char16_t c = t.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return false;
        magnitude = magnitude * quint64(base) + quint64(d);
        if (magnitude > limit)
            return false;
    }
    const auto bits = static_cast<quint32>(magnitude);
    // Negating in unsigned 32-bit arithmetic turns magnitude 0x80000000 with a minus into the
    // lowest int without a signed overflow, and "-$10" into -16.
    value = static_cast<qint32>(negative ? 0u - bits : bits);
    return true;
}

QString NotAnIntegerMessage(const QString& text) {
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value");
}

QString FontStyleText(const DrawFontValues& values) {
    QString style;
    if (values.Bold)
        style += QStringLiteral("[fsBold]");
    if (values.Italic)
        style += QStringLiteral("[fsItalic]");
    if (values.Underline)
        style += QStringLiteral("[fsUnderline]");
    if (values.StrikeOut)
        style += QStringLiteral("[fsStrikeOut]");
    return style;
}

QString LoadChanges(DrawFontValues& values,
                    const std::function<bool(const QString&)>& isInstalled) {
    // Every entry is trimmed before use, so an entry of blanks counts as missing and the stored
    // text loses its outer blanks.
    auto read = [](const char* name) { return TrimBlanks(ReadSetting(kSettingsKey, Name(name))); };
    QString failure;
    // Applies the integer of value name through apply; false stops the loading.
    auto integer = [&](const char* name, const std::function<void(int)>& apply) {
        const QString text = read(name);
        if (text.isEmpty())
            return true;
        int value = 0;
        if (!StrToInt(text, value)) {
            failure = NotAnIntegerMessage(text);
            return false;
        }
        apply(value);
        return true;
    };

    if (const QString text = read(kText); !text.isEmpty())
        values.Text = text;
    // The radio group and the up-downs keep their positions within range.
    if (!integer(kAlign, [&](int v) { values.Align = std::clamp(v, 0, 2); }))
        return failure;
    // The stored signed number is taken as its 32-bit pattern: -1 becomes 0xFFFFFFFF.
    if (!integer(kFontColor, [&](int v) { values.FontColor = quint32(v); }))
        return failure;
    if (!integer(kParagraphLine, [&](int v) {
            values.ParagraphLine = std::clamp(v, kMinParagraphLine, kMaxParagraphLine);
        }))
        return failure;
    // The outline is on when its entry is missing or blank, which matches SaveChanges: it deletes
    // the entry for on and writes "F" for off.
    values.Outline = read(kOutline).isEmpty();
    if (!integer(kOutColor, [&](int v) { values.OutColor = quint32(v); }))
        return failure;
    if (!integer(kOutThick, [&](int v) {
            values.OutThick = std::clamp(v, kMinOutlineThick, kMaxOutlineThick);
        }))
        return failure;
    const QString name = read(kFontName);
    // An uninstalled stored name leaves the default in place, yet it still counts below as a
    // stored name for the style rule.
    if (!name.isEmpty() && isInstalled(name))
        values.FontName = name;
    // Sizes below 1 are ignored and larger ones are capped at kMaxFontSize: 5000 gives 2000.
    if (!integer(kFontSize, [&](int v) {
            if (v >= 1)
                values.FontSize = std::min(v, kMaxFontSize);
        }))
        return failure;
    // No style is stored as no value, which must not bring the first use's
    // bold back.
    if (const QString style = read(kFontStyle); !style.isEmpty() || !name.isEmpty()) {
        // Each style not named in the entry becomes false, so an absent entry with a stored name
        // clears all four.
        values.Bold = style.contains(QStringLiteral("[fsBold]"));
        values.Italic = style.contains(QStringLiteral("[fsItalic]"));
        values.Underline = style.contains(QStringLiteral("[fsUnderline]"));
        values.StrikeOut = style.contains(QStringLiteral("[fsStrikeOut]"));
    }
    if (!integer(kFontPitch, [&](int v) {
            // Only the low seven bits count, and anything above 2 falls back to 0: 0x81 gives 1,
            // and 3 gives 0.
            const int pitch = v & 0x7f;
            values.Pitch = pitch <= 2 ? pitch : 0;
        }))
        return failure;
    return {};
}

void SaveChanges(const DrawFontValues& values) {
    auto write = [](const char* name, const QString& text) {
        WriteSetting(kSettingsKey, Name(name), text);
    };
    write(kText, values.Text);
    write(kAlign, QString::number(values.Align));
    write(kFontName, values.FontName);
    write(kFontSize, QString::number(values.FontSize));
    if (const QString style = FontStyleText(values); style.isEmpty())
        DeleteSetting(kSettingsKey, Name(kFontStyle));
    else
        write(kFontStyle, style);
    write(kFontPitch, QString::number(values.Pitch));
    // Colours are written as signed decimal so that StrToInt's decimal range reads them back:
    // 0xFFFFFFFF is written as -1.
    write(kFontColor, QString::number(qint32(values.FontColor)));
    write(kParagraphLine, QString::number(values.ParagraphLine));
    if (values.Outline)
        DeleteSetting(kSettingsKey, Name(kOutline));
    else
        write(kOutline, QStringLiteral("F"));
    write(kOutColor, QString::number(qint32(values.OutColor)));
    write(kOutThick, QString::number(values.OutThick));
}
