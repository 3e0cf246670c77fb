/*
 * Shared widget helpers. DesignColour reads 0x00BBGGRR values. FillBackground picks its text
 * colour through TextOn, which compares contrast ratios built on RelativeLuminance, and Strip and
 * StripTitle build on FillBackground and SetTextColour. ShowArtwork attaches an ArtworkFollower
 * that the label owns, which redraws its pixmap whenever the device pixel ratio changes.
 */
#include "widgets/gWidgets.h"

#include "Artwork.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cmath>

QColor DesignColour(quint32 value) {
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the top byte is ignored.
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                  static_cast<int>((value >> 16) & 0xff));
}

QColor StripColour() {
    return QColor(0, 95, 140);
}

QColor StripTextColour() {
    return QColor(249, 253, 255);
}

namespace {

double RelativeLuminance(const QColor& colour) {
    // Each sRGB channel from 0 to 1 is made linear, then weighted by the WCAG relative-luminance
    // weights.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Black or white, whichever reads better on background.
QColor TextOn(const QColor& background) {
    // On a tie, black is chosen.
    return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

void SetForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The result runs from 1 (equal luminance) to 21 (black against white: 1.05 / 0.05), whatever
    // the argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    SetForAllGroups(palette, QPalette::Window, colour);
    const QColor text = TextOn(colour);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    // Disabled text gets a fixed grey whatever the background.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // setColor without a group sets the role in every group.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void FillPage(QWidget* widget) {
    // Qt's own light palette, built from a light grey button on white, with
    // the theme's highlight kept: it reads on white either way.
    const QPalette theme = widget->palette();
    // This constructor derives the remaining roles from the button and window colours; the loops
    // below then override the ones the page needs.
    QPalette page(QColor(240, 240, 240), QColor(Qt::white));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        page.setColor(group, QPalette::Base, Qt::white);
        page.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        // Highlight and tooltip colours come from the widget's current palette, so selections keep
        // the theme's look.
        page.setColor(group, QPalette::Highlight, theme.color(group, QPalette::Highlight));
        page.setColor(group, QPalette::HighlightedText,
                      theme.color(group, QPalette::HighlightedText));
        page.setColor(group, QPalette::ToolTipBase, theme.color(group, QPalette::ToolTipBase));
        page.setColor(group, QPalette::ToolTipText, theme.color(group, QPalette::ToolTipText));
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        page.setColor(QPalette::Active, role, Qt::black);
        page.setColor(QPalette::Inactive, role, Qt::black);
        page.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    }
    SetForAllGroups(page, QPalette::PlaceholderText, QColor(110, 110, 110));
    SetForAllGroups(page, QPalette::Link, QColor(0, 0, 255));
    SetForAllGroups(page, QPalette::LinkVisited, QColor(128, 0, 128));
    widget->setPalette(page);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

QWidget* Strip(QWidget* parent, const QRect& geometry, const QColor& colour) {
    // The strip belongs to parent and is deleted with it. This overload places it at a fixed
    // geometry, while the one below fixes only its height for use in a layout.
    auto* strip = new QWidget(parent);
    strip->setGeometry(geometry);
    FillBackground(strip, colour);
    return strip;
}

QWidget* Strip(QWidget* parent, int height, const QColor& colour) {
    auto* strip = new QWidget(parent);
    strip->setFixedHeight(height);
    FillBackground(strip, colour);
    return strip;
}

QLabel* StripTitle(QWidget* parent, const QString& text, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    SetTextColour(label, colour);
    // The label is sized after its font and text are set, so its geometry fits the larger text
    // before it is moved.
    label->adjustSize();
    return label;
}

QLabel* StripTitle(QWidget* parent, const QString& text, const QPoint& at, const QColor& colour) {
    QLabel* label = StripTitle(parent, text, colour);
    label->move(at);
    return label;
}

QIcon ButtonImages(const QString& name) {
    return ArtworkIcon(name);
}

namespace {

// Draws the label's artwork again when its window changes screens: Qt tells
// each widget of the window, and the new screen may have another ratio.
class ArtworkFollower : public QObject {
public:
    // The label is the parent, so the follower is deleted with the label. The constructor draws at
    // once, so the pixmap is set before the first event.
    ArtworkFollower(QLabel* label, const QString& name) : QObject(label), Name(name) {
        label->installEventFilter(this);
        Show(label);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
            Show(static_cast<QLabel*>(watched));
        // Returning false lets the label handle the event as usual.
        return false;
    }

private:
    void Show(QLabel* label) {
        const qreal dpr = label->devicePixelRatioF();
        // Shown starts at 0, so the first call always draws; later calls redraw only when the
        // ratio has changed.
        if (qFuzzyCompare(dpr, Shown))
            return;
        Shown = dpr;
        label->setPixmap(ArtworkPixmap(Name, dpr));
    }

    QString Name;
    qreal Shown = 0;
};

} // namespace

void ShowArtwork(QLabel* label, const QString& name) {
    new ArtworkFollower(label, name);
}

QToolButton* FlatButton(QWidget* parent, const QSize& iconSize) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    // With NoFocus, clicking the button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(iconSize);
    return button;
}

QToolButton* FlatButton(QWidget* parent, QAction* action, const QString& image,
                        const QSize& iconSize) {
    action->setIcon(ButtonImages(image));
    QToolButton* button = FlatButton(parent, iconSize);
    button->setDefaultAction(action);
    return button;
}

QString WithoutAccessKey(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "&" is skipped and the character after it is kept, so "&&" yields one "&" and a
        // trailing lone "&" is dropped. "Save &As" gives "Save As", and "A && B" gives "A & B".
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        plain.append(text.at(i));
    }
    return plain;
}

QStringList DroppedLocalFiles(const QMimeData* mime) {
    QStringList files;
    // A null pointer or data without URLs gives an empty list; non-local URLs are skipped below.
    if (!mime || !mime->hasUrls())
        return files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}
