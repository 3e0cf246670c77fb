// Every window as the user sees it: its artwork sharp at the screen's pixel
// ratio, and its text readable under a light and a dark theme, judged from
// a grab of the window. The program runs at 200 % unless QT_SCALE_FACTOR
// says otherwise; with ZORVANE_LOOK_SHOTS naming a folder, each window's
// grab is also saved there for a person to look at.

#include "ArtworkNames.h"
#include "ArtworkRender.h"
#include "app/fmMain.h"
#include "dialogs/fmAbout.h"
#include "dialogs/fmMsg.h"
#include "dialogs/fmOptions.h"
#include "editor/fmDraw.h"
#include "editor/fmDrawFont.h"
#include "platform/SoundPlayer.h"
#include "sounds/fmSetSound.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Before the application object exists, so every window opens scaled.
const bool kScaled =
    qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qputenv("QT_SCALE_FACTOR", "2");

using artwork::ImageSpec;
using artwork::ImageStyle;
using testsupport::WorkingFolder;
using testsupport::WriteFile;

// ---- Themes

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

struct Theme {
    const char* Name;
    std::function<QPalette()> Palette;
};

const Theme kThemes[] = {
    {"light", [] { return QApplication::style()->standardPalette(); }},
    {"dark", DarkPalette},
};

// Fusion draws with the palette it is given, so the theme is the palette.
void UseTheme(const Theme& theme) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(theme.Palette());
}

// ---- Reading a grab

double Luminance(QRgb c) {
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

// The contrast of the text in area of grab against its own background: the
// background is the area's most common colour, the text the pixel that
// differs most from it in luminance. Text that vanishes gives 1.
double TextContrast(const QImage& grab, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(grab.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[grab.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QRgb text = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (std::abs(Luminance(it.key()) - Luminance(background)) >
            std::abs(Luminance(text) - Luminance(background)))
            text = it.key();
    }
    return ContrastRatio(QColor(text), QColor(background));
}

struct TextArea {
    QString What;
    QRect Area; // in the window's logical pixels
};

QRect InWindow(const QWidget* widget, const QRect& rect) {
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// Every piece of text the window shows on its own background.
QList<TextArea> TextAreas(const QWidget& window) {
    QList<TextArea> areas;
    auto shown = [&window](const QWidget* w) { return w->isVisibleTo(&window) && w->isEnabled(); };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (shown(label) && !label->text().trimmed().isEmpty() && label->pixmap().isNull())
            areas.append({QStringLiteral("label \"%1\"").arg(label->text()),
                          InWindow(label, label->contentsRect())});
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!shown(button) || button->text().isEmpty() || qobject_cast<const QToolButton*>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect area;
        if (qobject_cast<const QCheckBox*>(button))
            area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        else if (qobject_cast<const QRadioButton*>(button))
            area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        else
            area = button->rect().adjusted(4, 4, -4, -4); // inside the bevel
        areas.append({QStringLiteral("button \"%1\"").arg(button->text()), InWindow(button, area)});
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (!shown(box) || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        areas.append({QStringLiteral("group \"%1\"").arg(box->title()),
                      InWindow(box, box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, box))});
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            if (shown(bar) && action->isVisible())
                areas.append({QStringLiteral("menu \"%1\"").arg(action->text()),
                              InWindow(bar, bar->actionGeometry(action))});
        }
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; shown(tabs) && i < tabs->count(); ++i)
            areas.append({QStringLiteral("tab \"%1\"").arg(tabs->tabText(i)),
                          InWindow(tabs, tabs->tabRect(i).adjusted(3, 3, -3, -3))});
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int i = 0; shown(list) && i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            // Text beside an icon is judged where the icon is not.
            if (!item->text().isEmpty() && item->icon().isNull())
                areas.append({QStringLiteral("list item \"%1\"").arg(item->text()),
                              InWindow(list->viewport(), list->visualItemRect(item))});
        }
    }
    return areas;
}

QImage Grab(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SaveShot(const QImage& grab, const QString& name) {
    const QString folder = qEnvironmentVariable("ZORVANE_LOOK_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    grab.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Every text of window reads on its background: WCAG asks 4.5 of body text;
// 3 leaves room for the antialiased edges of small type in a grab.
void ExpectReadable(QWidget& window, const QString& name, const Theme& theme) {
    SCOPED_TRACE(name.toStdString() + " under the " + theme.Name + " theme");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage grab = Grab(window);
    const qreal dpr = window.devicePixelRatioF();
    SaveShot(grab, name + QLatin1Char('-') + QLatin1String(theme.Name));
    const QList<TextArea> areas = TextAreas(window);
    EXPECT_FALSE(areas.isEmpty());
    for (const TextArea& text : areas) {
        const QRect area(QPoint(qRound(text.Area.x() * dpr), qRound(text.Area.y() * dpr)),
                         QSize(qRound(text.Area.width() * dpr), qRound(text.Area.height() * dpr)));
        EXPECT_GE(TextContrast(grab, area), 3.0) << text.What.toStdString();
    }
}

// White, the editor's key colour here, around a red block that shows.
QImage Picture() {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(50, 40, 100, 70, Qt::red);
    return image;
}

std::unique_ptr<TfrmMain> OpenBuilder(const WorkingFolder& work) {
    auto window = std::make_unique<TfrmMain>(work.Path());
    if (!window->FormCreate())
        qFatal("FormCreate failed");
    window->show();
    return window;
}

// One window of each kind, as the user meets them; builder first, as it
// sets the working folder the others read.
void ForEachWindow(const std::function<void(QWidget&, const QString&)>& check) {
    WorkingFolder work;
    WriteFile(work.Path() + QStringLiteral("Sounds/Chime.wav"), QByteArray("RIFF"));
    const std::unique_ptr<TfrmMain> builder = OpenBuilder(work);
    check(*builder, QStringLiteral("builder"));

    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(Picture().save(picture));
    TfrmDraw editor;
    editor.FormCreate(picture);
    editor.show();
    check(editor, QStringLiteral("editor"));

    TfrmDrawFont text;
    text.show();
    check(text, QStringLiteral("text"));

    TfrmSetSound sounds(QString{});
    sounds.show();
    check(sounds, QStringLiteral("sound"));

    TfrmOptions options;
    options.show();
    check(options, QStringLiteral("options"));

    TfrmAbout about;
    about.show();
    about.FormActivate();
    check(about, QStringLiteral("about"));

    TfrmMsg message(100, QStringLiteral("Delete the picture?"), MsgButton::Yes | MsgButton::No,
                    MsgKind::Confirmation, QString{}, QString{}, QStringLiteral("Confirm"));
    message.show();
    check(message, QStringLiteral("message"));

    QFileDialog import(builder.get(), QStringLiteral("Import"));
    import.setOption(QFileDialog::DontUseNativeDialog);
    import.show();
    check(import, QStringLiteral("import"));

    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    colour.show();
    check(colour, QStringLiteral("colour"));
}

TEST(Look, EveryWindowsTextReadsOnItsOwnBackgroundUnderALightAndADarkTheme) {
    ASSERT_TRUE(kScaled);
    const QPalette original = QApplication::palette();
    for (const Theme& theme : kThemes) {
        UseTheme(theme);
        ForEachWindow([&theme](QWidget& window, const QString& name) {
            ExpectReadable(window, name, theme);
        });
    }
    QApplication::setPalette(original);
}

// ---- Artwork at the screen's ratio

// The listed image's glyph rendered straight from its file in the source
// tree at dpr, greyed as the disabled images are when greyed is set.
QSize ListedGlyph(const ImageSpec& entry) {
    return QSize(entry.Style == ImageStyle::NormalAndDisabled ? entry.Width / 2 : entry.Width,
                 entry.Height);
}

QImage DirectGlyph(const ImageSpec& entry, qreal dpr, QSize shown = {}) {
    if (shown.isEmpty())
        shown = ListedGlyph(entry);
    const QSize size(qRound(shown.width() * dpr), qRound(shown.height() * dpr));
    QSvgRenderer renderer(QStringLiteral(ZORVANE_SOURCE_DIR "/assets/art/") +
                          QLatin1String(entry.Source) + QStringLiteral(".svg"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

const ImageSpec* Entry(const QString& name) {
    for (const ImageSpec& entry : artwork::kImages) {
        if (name == QLatin1String(entry.Name))
            return &entry;
    }
    return nullptr;
}

// How far glyph, drawn over the background found at its corner, is from
// the grab at the best place inside area: the largest channel difference.
int BestMatch(const QImage& grab, const QRect& area, const QImage& glyph) {
    int best = 256;
    for (int top = area.top(); top + glyph.height() <= area.bottom() + 1; ++top) {
        for (int left = area.left(); left + glyph.width() <= area.right() + 1; ++left) {
            QImage expected(glyph.size(), QImage::Format_RGB32);
            expected.fill(grab.pixel(area.topLeft()));
            QPainter(&expected).drawImage(0, 0, glyph);
            int worst = 0;
            for (int y = 0; y < glyph.height() && worst < best; ++y) {
                for (int x = 0; x < glyph.width(); ++x) {
                    const QRgb a = expected.pixel(x, y), b = grab.pixel(left + x, top + y);
                    worst =
                        std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            }
            best = std::min(best, worst);
        }
    }
    return best;
}

QRect DeviceRect(const QWidget* widget, qreal dpr) {
    const QRect r = InWindow(widget, widget->rect());
    return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr),
                 qRound(r.height() * dpr));
}

// A flat button's glyph and the title are found in the window's grab as the
// SVG draws them at the window's ratio, within 2 of 255 per channel (the
// rounding of blending): an enlarged 1x image differs by far more at every
// edge.
TEST(Look, ArtworkInTheWindowsIsTheSvgDrawnAtTheScreensRatio) {
    const qreal dpr = qApp->devicePixelRatio();
    ASSERT_GT(dpr, 1.0) << "meant to run scaled: at 1x it would prove nothing";
    UseTheme(kThemes[0]);
    int glyphs = 0;
    ForEachWindow([&](QWidget& window, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.devicePixelRatioF(), dpr);
        const QImage grab = Grab(window);
        for (const QToolButton* button : window.findChildren<QToolButton*>()) {
            const ImageSpec* entry = Entry(button->icon().name());
            if (!entry || !button->isVisibleTo(&window))
                continue;
            SCOPED_TRACE(entry->Name);
            // A style draws a glyph that does not fit inside the button's
            // frame a few pixels smaller: the SVG is drawn at that size.
            const QSize listed = ListedGlyph(*entry);
            int best = 256;
            for (int shrink = 0; shrink <= 4 && best > 2; ++shrink) {
                QImage glyph = DirectGlyph(*entry, dpr, listed - QSize(shrink, shrink));
                if (!button->isEnabled())
                    glyph = artwork::Greyed(glyph);
                best = std::min(best, BestMatch(grab, DeviceRect(button, dpr), glyph));
            }
            EXPECT_LE(best, 2);
            ++glyphs;
        }
        for (const QListWidget* list : window.findChildren<QListWidget*>()) {
            for (int i = 0; list->isVisibleTo(&window) && i < list->count(); ++i) {
                const QListWidgetItem* item = list->item(i);
                const ImageSpec* entry = Entry(item->icon().name());
                if (!entry)
                    continue;
                SCOPED_TRACE(entry->Name);
                const QRect r = InWindow(list->viewport(), list->visualItemRect(item));
                const QRect area(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr),
                                 qRound(r.height() * dpr));
                EXPECT_LE(BestMatch(grab, area, DirectGlyph(*entry, dpr)), 2);
                ++glyphs;
            }
        }
        if (auto* builder = dynamic_cast<TfrmMain*>(&window)) {
            EXPECT_EQ(builder->Image2->pixmap().devicePixelRatio(), dpr);
            // Its blank right end lies under the toolbar: the part left of it.
            const QImage title = DirectGlyph(*Entry(QStringLiteral("title")), dpr);
            const int visible = qRound((builder->btnBuild->x() - builder->Image2->x()) * dpr);
            QRect area = DeviceRect(builder->Image2, dpr);
            area.setWidth(visible);
            EXPECT_LE(BestMatch(grab, area, title.copy(0, 0, visible, title.height())), 2);
        }
    });
    EXPECT_GT(glyphs, 20) << "the toolbars were not found";
}

} // namespace
