/*
 * Checks each window of the builder in the language this run was started with. ClippedTexts
 * measures every visible label, check or radio button, push button, group box and tab with the
 * widget's own font metrics against its room and its parent, then tests each measured text's
 * rectangle against its siblings. KeyClashes walks the menu bar and the untitled pop-up menus,
 * level by level, for items without a key or sharing one. For languages that have a table, the
 * builder's menus, the text dialog, the program's message box and Qt's own Yes button must show
 * those exact words. main stores the language that InstallTranslations chose in gLanguage, which
 * every test reads.
 */
#include "app/fmMain.h"
#include "core/gRegistry.h"
#include "core/gVars.h"
#include "dialogs/fmAbout.h"
#include "dialogs/fmMsg.h"
#include "dialogs/fmOptions.h"
#include "editor/fmDraw.h"
#include "editor/fmDrawFont.h"
#include "lang/Language.h"
#include "sounds/SoundFixtures.h"
#include "sounds/SoundSlots.h"
#include "sounds/fmRecordVoice.h"
#include "sounds/fmSetSound.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

// One run per language: ctest starts this program with LANGUAGE set, and
// it loads the translations as the program does.

using testsupport::AccessKey;
using testsupport::TestHome;
using testsupport::WorkingFolder;

namespace {

// The code InstallTranslations returned; empty stands for the untranslated English texts, which
// match the table's empty key and are named "en" in saved pictures.
QString gLanguage;

// What a person reads in a few places, in the languages checked word by word.
struct Expected {
    // The builder's top-level menu titles in menu bar order, with their & access markers.
    QStringList BuilderMenus;
    // Yes, No and AskAgain come from the program's own message box; QtYes comes from a
    // QMessageBox, whose text is taken from Qt's translations.
    QString Yes, No, AskAgain, QtYes;
    QString TextTitle, TextCancel, TextAlignment;
};

// Keyed by the code InstallTranslations gives; the empty key holds the untranslated English words.
const std::map<QString, Expected>& ExpectedTexts() {
    static const std::map<QString, Expected> texts = {
        {QString(),
         {{"&Build", "&Packet", "&Surprise", "S&ound", "&Help", "&More"},
          "&Yes",
          "&No",
          "Do not ask me again.",
          "&Yes",
          "Add text",
          "Cancel",
          "Alignment"}},
        {"de",
         {{"&Erstellen", "&Päckchen", "Ü&berraschung", "S&ound", "&Hilfe", "&Mehr"},
          "&Ja",
          "&Nein",
          "Nicht mehr fragen.",
          "&Ja",
          "Text hinzufügen",
          "Abbrechen",
          "Ausrichtung"}},
        {"pt_BR",
         {{"&Criar", "&Pacote", "&Surpresa", "S&om", "Aj&uda", "&Mais"},
          "&Sim",
          "&Não",
          "Não perguntar novamente.",
          "&Sim",
          "Adicionar texto",
          "Cancelar",
          "Alinhamento"}},
    };
    return texts;
}

// Null when the run's language has no table, which makes the word-by-word test skip.
const Expected* ExpectedHere() {
    const auto found = ExpectedTexts().find(gLanguage);
    return found == ExpectedTexts().end() ? nullptr : &found->second;
}

struct Place {
    TestHome Home;
    WorkingFolder Work;
    // Both folders point at the fresh working folder and the builder state is reset, so each
    // window starts from the same files and settings.
    Place() {
        appFolders() = AppFolders::FromFolders(Work.Path(), Work.Path());
        builderState() = BuilderState{};
    }
};

// Every text a person reads in window that does not fit its room: the text
// runs past its widget, the widget past its parent, or into a neighbour's text.
QStringList ClippedTexts(QWidget* window) {
    QStringList clipped;
    // Adds a line only when need is larger than room; a text exactly as wide as its room passes.
    auto report = [&](QWidget* widget, const QString& text, int need, int room) {
        if (need > room)
            clipped << QStringLiteral("%1 \"%2\": needs %3, has %4")
                           .arg(widget->objectName(), text)
                           .arg(need)
                           .arg(room);
    };
    // Each measured text with the rectangle its ink covers, kept so the neighbour check can run
    // after every widget has been measured.
    struct Placed {
        QWidget* Widget;
        QString Text;
        QRect Inked; // where the text may be drawn, in the parent
    };
    QList<Placed> placed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Only widgets that would show inside this window are measured; widgets that are windows
        // of their own are left out.
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        QString text;
        QRect inked = widget->geometry();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            // A wrapped text needs its lines' height instead.
            if (label->wordWrap() && label->textFormat() != Qt::RichText) {
                // heightForWidth gives the height the wrapped text needs at the label's present
                // width; such labels leave out the parent and neighbour checks.
                report(widget, label->text(), label->heightForWidth(label->width()),
                       label->height());
                continue;
            }
            // Rich text, wrapped or not, is not measured, because its width does not follow from
            // the plain string.
            if (label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            text = label->text();
            int need = 0;
            // A multi-line label needs the width of its longest line, measured with the access key
            // marker taken out.
            for (const QString& line : text.split(QLatin1Char('\n')))
                need = qMax(need, metrics.horizontalAdvance(WithoutAccessKey(line)));
            // The room is the contents width less the margin on both sides: a 100-pixel contents
            // rect with margin 4 leaves 92.
            const int room = label->contentsRect().width() - 2 * label->margin();
            report(widget, text, need, room);
            // A left-aligned label's ink ends where its text ends: with width 200, room 190 and
            // need 120 the inked width becomes 200 - 190 + 120 = 130, so unused space on the right
            // does not count as overlapping a neighbour.
            if (label->alignment() & Qt::AlignLeft)
                inked.setWidth(qMin(inked.width(), widget->width() - room + need));
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            text = static_cast<QAbstractButton*>(widget)->text();
            // Check and radio buttons are measured by sizeHint, which covers the indicator and its
            // spacing as well as the text.
            report(widget, text, widget->sizeHint().width(), widget->width());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            // The frame of a push button takes a few pixels on each side.
            report(widget, text, metrics.horizontalAdvance(WithoutAccessKey(text)) + 8,
                   widget->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            text = group->title();
            // The title needs its text plus 16 pixels; continue keeps group boxes out of the
            // parent and neighbour checks.
            report(widget, text, metrics.horizontalAdvance(WithoutAccessKey(text)) + 16,
                   widget->width());
            continue;
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Each tab's text is compared with that tab's own rectangle; the tab bar itself is not
            // placed.
            for (int i = 0; i < tabs->count(); ++i)
                report(widget, tabs->tabText(i),
                       metrics.horizontalAdvance(WithoutAccessKey(tabs->tabText(i))),
                       tabs->tabRect(i).width());
            continue;
        } else {
            continue;
        }
        // Only a check or radio button without text still reaches this point, and it is dropped
        // here.
        if (text.isEmpty())
            continue;
        // Geometry is in parent coordinates, so inked.right() + 1 is where the ink ends in the
        // parent and must not pass the parent's width.
        if (const QWidget* parent = widget->parentWidget())
            report(widget, text + QStringLiteral(" (in its parent)"), inked.right() + 1,
                   parent->width());
        placed.append({widget, text, inked});
    }
    // A text runs under a neighbour: another text, a field, a list, a button.
    for (const Placed& text : placed) {
        // Only siblings are compared, since their geometries share the parent's coordinates.
        for (const QObject* object : text.Widget->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(object);
            if (!other || other == text.Widget || !other->isVisibleTo(window) || other->isWindow())
                continue;
            QRect otherInked = other->geometry();
            // A sibling that was itself measured is compared by its inked rectangle, so two short
            // left-aligned labels side by side pass; when both sides of an overlap were measured,
            // it is reported once from each side.
            for (const Placed& placedOther : placed)
                if (placedOther.Widget == other)
                    otherInked = placedOther.Inked;
            if (text.Inked.intersects(otherInked))
                clipped << QStringLiteral("\"%1\" runs under %2 %3")
                               .arg(text.Text,
                                    QString::fromLatin1(other->metaObject()->className()),
                                    other->objectName());
        }
    }
    return clipped;
}

// The items of a menu, and of the menus under it, that lack a key of their own.
void CollectKeyClashes(const QString& where, const QList<QAction*>& items, QStringList& clashes) {
    // Keys used at this menu level, each mapped to the last item that took it; a submenu gets its
    // own map through the recursive call.
    QHash<QChar, QString> taken;
    for (const QAction* item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString text = item->text();
        const QChar key = AccessKey(text);
        // An item without an access key is reported; one whose key a visible item before it at
        // this level already uses is reported together with that item's text.
        if (key.isNull())
            clashes << where + QStringLiteral(": no key in ") + text;
        else if (taken.contains(key))
            clashes << where + QStringLiteral(": ") + text + QStringLiteral(" and ") +
                           taken.value(key);
        taken.insert(key, text);
        // The submenu's items are checked against their own keys, under a path joined with " > "
        // for the message.
        if (item->menu())
            CollectKeyClashes(where + QStringLiteral(" > ") + text, item->menu()->actions(),
                              clashes);
    }
}

QStringList KeyClashes(const QWidget& window) {
    QStringList clashes;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        CollectKeyClashes(window.objectName(), bar->actions(), clashes);
    // Titled menus are reached above through the menu bar's actions; only untitled menus, the
    // pop-ups, are walked here.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->title().isEmpty())
            CollectKeyClashes(window.objectName() + QStringLiteral(" pop-up"), menu->actions(),
                              clashes);
    }
    return clashes;
}

// The windows and dialogs, each made and shown the way the program does.
struct WindowCase {
    // Make receives the working folder and returns the window ready to show, or null when the
    // builder's FormCreate fails, which fails the test.
    const char* Name;
    std::function<std::unique_ptr<QWidget>(const QString& folder)> Make;
};

// Each entry builds its window as the program does, some of them filled with the longest texts
// they can show.
const WindowCase kWindows[] = {
    {"builder",
     [](const QString& folder) -> std::unique_ptr<QWidget> {
         auto window = std::make_unique<TfrmMain>(folder);
         if (!window->FormCreate())
             return nullptr;
         return window;
     }},
    {"editor", [](const QString&) { return std::make_unique<TfrmDraw>(); }},
    {"text dialog", [](const QString&) { return std::make_unique<TfrmDrawFont>(); }},
    {"options", [](const QString&) { return std::make_unique<TfrmOptions>(); }},
    {"about", [](const QString&) { return std::make_unique<TfrmAbout>(); }},
    {"sounds",
     [](const QString&) {
         return std::make_unique<TfrmSetSound>(
             QString(),
             std::make_unique<soundtest::RecordingPlayer>(std::make_shared<QStringList>()));
     }},
    {"recording",
     [](const QString& folder) {
         auto window = std::make_unique<TfrmRecordVoice>(folder + QStringLiteral("/Sounds/"));
         // Its longest message, in the room kept for it.
         window->lblStatus->setText(QCoreApplication::translate(
             "TfrmRecordVoice",
             "The input device went away and no other is left, so recording stopped. What was "
             "recorded can still be played back and saved."));
         return window;
     }},
    {"message box",
     [](const QString&) {
         // The notice the sound library shows for an MP3, as the user reads it.
         const SoundTypeNotice notice = SoundTypeNotices(QStringLiteral("song.mp3")).value(0);
         // value(0) takes the first notice for the MP3, or a default-constructed one when the list
         // is empty; its height, text and value name go into a box with three buttons.
         return std::make_unique<TfrmMsg>(
             notice.ClientHeight, notice.Text, MsgButton::Yes | MsgButton::No | MsgButton::Cancel,
             MsgKind::Information, kFlagsKey, notice.ValueName, QStringLiteral("Zorvane"));
     }},
};

TEST(LanguageWindows, NoTextIsCutInAnyWindow) {
    for (const WindowCase& kind : kWindows) {
        SCOPED_TRACE(kind.Name);
        // A fresh Place for each window, so files or settings one window leaves cannot change the
        // next.
        Place place;
        std::unique_ptr<QWidget> window = kind.Make(place.Work.Path());
        ASSERT_NE(window, nullptr);
        window->show();
        // Measuring waits until the window is exposed, when its layouts have given every widget
        // its size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_EQ(ClippedTexts(window.get()), QStringList());
        // For looking at: ZORVANE_LANGUAGE_SHOTS=DIR keeps each window as a picture.
        const QString shots = qEnvironmentVariable("ZORVANE_LANGUAGE_SHOTS");
        // Saved as language-window.png, with "en" for the untranslated run and spaces turned into
        // hyphens, for example de-text-dialog.png.
        if (!shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png")
                                    .arg(shots,
                                         gLanguage.isEmpty() ? QStringLiteral("en") : gLanguage,
                                         QString::fromLatin1(kind.Name).replace(QLatin1Char(' '),
                                                                                QLatin1Char('-'))));
        // A translation keeps every menu item reachable from the keyboard.
        EXPECT_EQ(KeyClashes(*window), QStringList());
    }
}

TEST(LanguageWindows, BuilderMenusTextDialogAndMessageBoxSpeakTheLanguage) {
    const Expected* expected = ExpectedHere();
    // Languages without a table are skipped, not failed; the layout test above still covers them.
    if (!expected)
        GTEST_SKIP() << "no word-by-word table for " << gLanguage.toStdString();
    Place place;

    TfrmMain builder(place.Work.Path());
    // The menus are read only after FormCreate has succeeded, as the program shows them.
    ASSERT_TRUE(builder.FormCreate());
    QStringList menus;
    for (const QAction* menu : builder.menuBar()->actions())
        menus << menu->text();
    // Compared with the & markers in place, so a moved access key is a different text.
    EXPECT_EQ(menus, expected->BuilderMenus);
    // The design's title is a name: it stays in every language.
    EXPECT_EQ(builder.windowTitle(), "Zorvane");

    TfrmDrawFont text;
    EXPECT_EQ(text.lblTitle->text(), expected->TextTitle);
    EXPECT_EQ(text.btnCancel->text(), expected->TextCancel);
    // rgAlignement is read as a QGroupBox to get its title.
    EXPECT_EQ(static_cast<QGroupBox*>(text.rgAlignement)->title(), expected->TextAlignment);
    EXPECT_EQ(text.windowTitle(), "Zorvane");

    // The box answers, and its "do not ask again" flag is stored under the
    // caller's name whatever the language.
    QStringList seen;
    // The handler ticks the "do not ask again" box and answers Yes, so ShowMsg must return kMsgYes
    // and store the flag.
    testsupport::AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<TfrmMsg*>(modal);
        ASSERT_NE(box, nullptr);
        seen << box->btnYes->text() << box->btnNo->text() << box->chkShowAgain->text();
        box->chkShowAgain->setChecked(true);
        box->btnYes->click();
    });
    EXPECT_EQ(ShowMsg(121, QStringLiteral("?"), MsgButton::Yes | MsgButton::No,
                      MsgKind::Confirmation, kFlagsKey, QStringLiteral("MsgDeleteLayerConf"),
                      QStringLiteral("Zorvane")),
              kMsgYes);
    EXPECT_EQ(seen, QStringList({expected->Yes, expected->No, expected->AskAgain}));
    // The flag is stored as "T" under the value name given to ShowMsg, the same in every language.
    EXPECT_EQ(ReadSetting(kFlagsKey, QStringLiteral("MsgDeleteLayerConf")), "T");

    // Qt's own buttons come from Qt's translations.
    QMessageBox qtBox(QMessageBox::Question, QString(), QString(),
                      QMessageBox::Yes | QMessageBox::No);
    // The Yes button's text here comes from Qt's translations, so this checks that they were
    // loaded alongside the program's.
    EXPECT_EQ(qtBox.button(QMessageBox::Yes)->text(), expected->QtYes);
}

} // namespace

int main(int argc, char** argv) {
    testsupport::RunHeadlessWithoutDesktopBus();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Translations are installed once the QApplication exists and before any test builds a window;
    // the returned code selects the table row and the picture names.
    gLanguage = InstallTranslations(app, QStringLiteral(ZORVANE_STAGE_DIR "/translations"));
    return RUN_ALL_TESTS();
}
