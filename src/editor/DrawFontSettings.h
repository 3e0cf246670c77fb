#pragma once

#include <QString>

#include <functional>

// The text dialog's eleven remembered values ("DrawFNT_..." under the
// settings key), apart from the dialog so that their order and form can be
// read and checked without a window.

struct DrawFontValues {
    QString Text;
    int Align = 0;
    quint32 FontColor = 0xFFFFFF; // 0x00BBGGRR
    int ParagraphLine = 100;
    bool Outline = true;
    quint32 OutColor = 0;
    int OutThick = 2;
    // A festive face that every installation ships in its Fonts folder.
    QString FontName = QStringLiteral("Comfortaa");
    int FontSize = 72;
    bool Bold = true;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Pitch = 0; // 0 default, 1 variable, 2 fixed
};

constexpr int kMinParagraphLine = 0;
constexpr int kMaxParagraphLine = 200;
constexpr int kMinOutlineThick = 1;
constexpr int kMaxOutlineThick = 20;
constexpr int kMaxFontSize = 2000;

// Reads the values in their stored order onto values. A value that is
// missing or blank changes nothing (the outline is on exactly when its value
// is). A value that is not an integer stops the reading there: the values
// before it stay applied, the error text is returned, and the caller skips
// the rest of its set-up. Empty when all were read. A font name is taken
// only when isInstalled accepts it. Once a name is stored (the dialog has
// been closed before), the stored styles replace the first use's bold, also
// when none is stored.
QString LoadChanges(DrawFontValues& values, const std::function<bool(const QString&)>& isInstalled);

// Writes all eleven values, in their written order.
void SaveChanges(const DrawFontValues& values);

// "[fsBold][fsItalic][fsUnderline][fsStrikeOut]" for the styles set.
QString FontStyleText(const DrawFontValues& values);

// The platform's integer conversion: blanks trimmed, an optional sign, then
// decimal digits or "$"/"0x" and hexadecimal digits, within 32 bits
// (hexadecimal wraps to a negative number). False when text is none of that.
bool StrToInt(const QString& text, int& value);

// "'TEXT' is not a valid integer value"
QString NotAnIntegerMessage(const QString& text);
