/*
 * Draws a text layer's bitmap from TextSettings with hard-edged glyphs. Blank leading lines are
 * dropped and each line trimmed. The size is measured with font metrics on a 1 x 1 ARGB image and
 * checked against the side and pixel limits, and the lines are centred. DrawLines then draws them
 * twice: in their colours over magenta, and in white over transparent. The brightness of the white
 * copy becomes the alpha of the coloured one, so only glyphs and outlines stay visible. With no
 * text the result stays at its default outcome; any failure after that reports Failed.
 */
#include "editor/NewText.h"

#include "core/gUtils.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The translations of this file's texts are filed under this name.
struct TextLayerTexts {
    Q_DECLARE_TR_FUNCTIONS(TextLayerTexts)
};

} // namespace

namespace {

// The measuring surface: a layer bitmap's own resolution.
const QImage& MeasureDevice() {
    // Metrics taken against this image use a layer bitmap's resolution, not the screen's, so the
    // measured and drawn sizes agree.
    static const QImage device(1, 1, QImage::Format_ARGB32);
    return device;
}

QFont AliasedFont(const QFont& font) {
    QFont aliased(font);
    // NoAntialias is added to the font's existing strategy, which is otherwise kept.
    aliased.setStyleStrategy(QFont::StyleStrategy(aliased.styleStrategy() | QFont::NoAntialias));
    return aliased;
}

QColor Opaque(QColor colour) {
    // Colours are drawn opaque; transparency comes only from the mask.
    colour.setAlpha(255);
    return colour;
}

// Halves go to the even neighbour, as every pixel position of the layout does.
int RoundEven(float value) {
    // nearbyint follows the current rounding mode, which by default rounds to even: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// NewText fills this once, and DrawLines reads it for both the coloured and the mask drawing.
struct Layout {
    int Lines = 0;
    float MaxW = 0;
    float H = 0;
    float R = 0;
    int W = 0;
    int V = 0;
    float X0 = 0;
    float Y0 = 0;
};

void DrawLines(QImage& bitmap, const TextSettings& settings, const QStringList& lines,
               const Layout& layout, const QColor* onlyColour) {
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = AliasedFont(settings.Font);
    painter.setFont(font);
    const int ascent = QFontMetrics(font, &bitmap).ascent();
    const float p = float(settings.ParagraphLine);
    // With onlyColour given, the text and its outline share that colour, which is how the mask is
    // drawn.
    const QColor fontColour = Opaque(onlyColour ? *onlyColour : settings.FontColor);
    const QColor outlineColour = Opaque(onlyColour ? *onlyColour : settings.OutlineColor);
    // The four direct neighbours come first, then the four diagonals. Each ring f of the outline
    // repeats them f pixels away.
    const int offsets[8][2] = {{-1, 0},  {1, 0}, {0, -1}, {0, 1},
                               {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    // A glyph's cell top-left at (x, y); Qt draws from the baseline.
    auto draw = [&](float x, float y, const QString& line, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QPoint(RoundEven(x), RoundEven(y) + ascent), line);
    };
    for (int i = 0; i < layout.Lines; ++i) {
        const QString& line = lines.at(i);
        const float s = i == 0 ? 0.0f : (layout.H - p * (layout.H / 100.0f)) * float(i);
        const float w = float(GetTextWidth(settings.Font, line));
        float d = 0;
        // Alignment 1 centres a line within MaxW and 2 aligns it right; any other value keeps it
        // at the left. For example, with MaxW 102 and w 60, d is 22 when centred and 44 when
        // aligned right.
        if (settings.Alignment == 1)
            d = (layout.MaxW - w + 2.0f) / 2.0f;
        else if (settings.Alignment == 2)
            d = layout.MaxW - w + 2.0f;
        const float top = float(i) * layout.H + layout.Y0;
        if (settings.Outline && settings.OutlineThick > 0) {
            for (int f = 1; f <= settings.OutlineThick; ++f)
                for (const auto& o : offsets)
                    draw(layout.X0 + float(o[0] * f) + d, top + float(o[1] * f) - s, line,
                         outlineColour);
        }
        // The fill is drawn after the outline rings, so it lies on top of them.
        draw(layout.X0 + d, top - s, line, fontColour);
    }
}

} // namespace

QRgb TextBackgroundColour() {
    // This is the RGB left under every pixel the mask leaves transparent.
    return qRgb(255, 0, 255);
}

QString CannotDrawTextMessage() {
    return TextLayerTexts::tr(
        "Cannot draw text. Please check the character integrity of selected font.");
}

void DropBlankFirstLines(QStringList& lines) {
    // Only leading blank lines are removed; blank lines further down are kept.
    while (!lines.isEmpty() && TrimBlanks(lines.first()).isEmpty())
        lines.removeFirst();
}

int GetFontHeight(const QFont& font) {
    const QFontMetrics metrics(font, &MeasureDevice());
    // The height is ascent plus descent, without the font's leading.
    return metrics.ascent() + metrics.descent();
}

int GetTextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font, &MeasureDevice()).horizontalAdvance(text);
}

int GetLongestLine(const QFont& font, const QStringList& lines) {
    // The result is -1 when there are no lines or every line measures 0 wide; among equally wide
    // lines the first one wins.
    int longest = -1;
    int widest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const int w = GetTextWidth(font, lines.at(i));
        if (w > widest) {
            widest = w;
            longest = i;
        }
    }
    return longest;
}

QRectF TextLayerLocation(const QPoint& centre, const QSize& size) {
    // The halves are integers, so an odd size loses a pixel. For example, a size of 101 x 50
    // around (200, 100) spans 150 to 250 across, 100 wide.
    const int hw = size.width() / 2;
    const int hh = size.height() / 2;
    return QRectF(QPointF(centre.x() - hw, centre.y() - hh),
                  QPointF(centre.x() + hw, centre.y() + hh));
}

TextLayerBitmap NewText(const TextSettings& settings) {
    TextLayerBitmap result;
    QStringList lines = settings.Lines;
    DropBlankFirstLines(lines);
    if (lines.isEmpty())
        return result;
    for (QString& line : lines)
        line = TrimBlanks(line);

    // From here on every early return reports Failed; only an all-blank text returned before this
    // with the default outcome.
    result.Result = TextLayerBitmap::Outcome::Failed;
    const int longest = GetLongestLine(settings.Font, lines);
    if (longest < 0)
        return result;
    Layout layout;
    layout.Lines = int(lines.size());
    const float n = float(layout.Lines);
    const float t = float(settings.OutlineThick);
    const float p = float(settings.ParagraphLine);
    // The platform's text extent leaves out an italic's overhang.
    layout.MaxW = float(GetTextWidth(settings.Font, lines.at(longest))) +
                  (settings.Font.italic() ? 20.0f : 2.0f);
    layout.H = float(GetFontHeight(settings.Font) + 2);
    // For example, three lines with H 20 and ParagraphLine 50 give R = 2 * 10 = 20, so the block
    // is 60 - 20 = 40 high.
    layout.R = (n - 1.0f) * (layout.H - (layout.H / 100.0f) * p);
    const float w = layout.MaxW + (t + 40.0f);
    const float v = n * layout.H - layout.R + (t + 20.0f);
    // The test is negated so that a NaN size also fails.
    if (!(w >= 1.0f && v >= 1.0f && w <= float(kMaxTextSide) && v <= float(kMaxTextSide)))
        return result;
    layout.W = RoundEven(w);
    layout.V = RoundEven(v);
    // The product is taken in 64 bits, so it can't overflow before it is compared.
    if (layout.W < 1 || layout.V < 1 || qint64(layout.W) * layout.V > kMaxTextPixels)
        return result;
    layout.X0 = (float(layout.W) - layout.MaxW) / 2.0f;
    // X0 and Y0 centre the widest line and the text block within the rounded bitmap.
    layout.Y0 = (float(layout.V) - (n * layout.H - layout.R)) / 2.0f;

    QImage bitmap(layout.W, layout.V, QImage::Format_ARGB32);
    QImage mask(layout.W, layout.V, QImage::Format_ARGB32);
    // An image that couldn't be allocated is null.
    if (bitmap.isNull() || mask.isNull())
        return result;
    bitmap.fill(QColor(TextBackgroundColour()));
    DrawLines(bitmap, settings, lines, layout, nullptr);
    mask.fill(Qt::transparent);
    const QColor white(255, 255, 255, 255);
    // The mask is drawn with the same layout, so every pixel of text or outline in the bitmap is
    // white in the mask.
    DrawLines(mask, settings, lines, layout, &white);

    for (int y = 0; y < layout.V; ++y) {
        auto* out = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < layout.W; ++x) {
            // The weights add up to 256, so white gives (256 * 255) / 256 = 255, and the mask's
            // transparent black gives 0.
            const int alpha =
                std::min(255, (61 * qRed(in[x]) + 174 * qGreen(in[x]) + 21 * qBlue(in[x])) / 256);
            // The format is not premultiplied, so the drawn colour stays and only its alpha is
            // replaced.
            out[x] = (out[x] & 0x00ffffffu) | (QRgb(alpha) << 24);
        }
    }
    result.Result = TextLayerBitmap::Outcome::Drawn;
    result.Bitmap = bitmap;
    return result;
}
