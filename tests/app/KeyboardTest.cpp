/*
 * Checks that the program's windows can be used from the keyboard. ExpectEveryMenuReachable finds
 * a window's menu bars and untitled pop-up menus, and passes each one's actions to
 * ExpectKeysOfTheirOwn, which walks down through submenus. OpenBuilder must run first in each
 * test, because keys only reach an active main window. After that, the tests check the access
 * keys, drive a menu with Alt and an item's key, and check that a sound row looks different once
 * it has the focus.
 */
#include "app/fmMain.h"
#include "editor/fmDraw.h"
#include "editor/fmDrawFont.h"
#include "platform/SoundPlayer.h"
#include "sounds/fmSetSound.h"
#include "support/TestSupport.h"
#include "widgets/gWidgets.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using testsupport::AccessKey;
using testsupport::WorkingFolder;

namespace {

// Every item of items has a key of its own; menus met on the way are walked too.
void ExpectKeysOfTheirOwn(const QString& where, const QList<QAction*>& items) {
    // Maps each key to the text of the first item that claimed it, so a clash can name both items.
    QHash<QChar, QString> taken;
    for (const QAction* item : items) {
        // Separators and hidden items cannot be chosen, so they need no key and claim none.
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString text = item->text();
        const QChar key = AccessKey(text);
        EXPECT_FALSE(key.isNull()) << where.toStdString() << ": " << text.toStdString();
        // Only a key that was found is recorded; a missing key has already failed above.
        if (!key.isNull()) {
            EXPECT_FALSE(taken.contains(key))
                << where.toStdString() << ": " << text.toStdString() << " and "
                << taken.value(key).toStdString() << " share " << QString(key).toStdString();
            taken.insert(key, text);
        }
        // Keys only have to differ among the items of one menu, so a submenu may reuse a key its
        // parent uses; the path in the failure message grows by the submenu's bare title.
        if (item->menu())
            ExpectKeysOfTheirOwn(where + " > " + WithoutAccessKey(text), item->menu()->actions());
    }
}

// The menu bars and pop-up menus of window.
void ExpectEveryMenuReachable(const QString& where, const QWidget& window) {
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        ExpectKeysOfTheirOwn(where, bar->actions());
    // Menus with a title hang under a bar or another menu and were walked there.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        // Pop-up menus have no title and no parent item, so this is the only place they get
        // walked.
        if (menu->title().isEmpty())
            ExpectKeysOfTheirOwn(where + " pop-up", menu->actions());
    }
}

// A plain white picture, so the editor has a file to open.
QImage Picture() {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The caller's unique_ptr owns the window, so it outlives this call; qFatal stops the run because
// none of the checks mean anything without the builder.
TfrmMain* OpenBuilder(std::unique_ptr<TfrmMain>& window, const WorkingFolder& work) {
    window = std::make_unique<TfrmMain>(work.Path());
    if (!window->FormCreate())
        qFatal("FormCreate failed");
    window->show();
    window->activateWindow();
    // Key clicks and Alt shortcuts go to the active window, so the tests must not start before
    // this.
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
    return window.get();
}

TEST(Keyboard, EveryMenuItemOfEveryWindowHasAnAccessKeyOfItsOwn) {
    WorkingFolder work;
    std::unique_ptr<TfrmMain> builder;
    ExpectEveryMenuReachable(QStringLiteral("builder"), *OpenBuilder(builder, work));

    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(Picture().save(picture));
    TfrmDraw editor;
    editor.FormCreate(picture);
    ExpectEveryMenuReachable(QStringLiteral("editor"), editor);
    // The undo items keep their key once they name a step.
    EXPECT_EQ(AccessKey(editor.ActUndo->text()), QLatin1Char('u'));

    TfrmDrawFont text;
    ExpectEveryMenuReachable(QStringLiteral("text settings"), text);
    // An empty string goes to the sound library window's constructor.
    TfrmSetSound sounds(QString{});
    ExpectEveryMenuReachable(QStringLiteral("sound library"), sounds);
}

TEST(Keyboard, AltAndAMenusKeyOpenItAndAnItemsKeyRunsIt) {
    WorkingFolder work;
    std::unique_ptr<TfrmMain> owner;
    TfrmMain& window = *OpenBuilder(owner, work);
    // Only the signal is of interest here, not what the command does.
    QObject::disconnect(window.mniOptions, &QAction::triggered, &window, nullptr);
    QSignalSpy options(window.mniOptions, &QAction::triggered);

    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    // Keys only reach the Build menu once it is the active pop-up; O then picks the item whose
    // access key is O.
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == window.mnuBuild, 5000);
    QTest::keyClick(window.mnuBuild, Qt::Key_O);
    // The signal may already have fired during the key click, so the count is checked before
    // waiting.
    EXPECT_TRUE(options.count() == 1 || options.wait(5000));
    // The menu has to be closed before the next Alt key, or that key would go to this menu.
    ASSERT_EVENTUALLY(!window.mnuBuild->isVisible(), 5000);

    // Escape closes a menu opened from the keyboard without running anything.
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == window.mnuSound, 5000);
    QTest::keyClick(window.mnuSound, Qt::Key_Escape);
    ASSERT_EVENTUALLY(!window.mnuSound->isVisible(), 5000);
    // The count is still 1, so Escape ran nothing.
    EXPECT_EQ(options.count(), 1);
}

TEST(Keyboard, ASoundRowShowsWhenItHasTheFocus) {
    WorkingFolder work;
    std::unique_ptr<TfrmMain> owner;
    TfrmMain& window = *OpenBuilder(owner, work);
    for (QListWidget* row : {window.lbPacketSound, window.lbOpenEffect, window.lbSurpriseSound}) {
        // The password box takes the focus first, so each row starts unfocused, including the rows
        // that had the focus in earlier rounds.
        window.edtPassword->setFocus(Qt::TabFocusReason);
        ASSERT_EVENTUALLY(window.edtPassword->hasFocus(), 5000);
        // The row as seen, its panel on top included.
        const auto seen = [&] { return window.centralWidget()->grab(row->geometry()).toImage(); };
        const QImage unfocused = seen();
        row->setFocus(Qt::TabFocusReason);
        ASSERT_EVENTUALLY(row->hasFocus(), 5000);
        // The row's y is printed so a failure shows which row it was.
        EXPECT_TRUE(seen() != unfocused) << row->geometry().y();
    }
}

} // namespace
