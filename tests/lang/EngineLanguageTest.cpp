/*
 * Checks that the recipient's side of the engine reads German in this run. The first test builds a
 * locked surprise, opens its window and answers the password prompt with a wrong password,
 * collecting every text the prompt shows along the way. The second starts the staged engine with
 * no surprise appended and reads the damage message it writes to standard error. main prepares the
 * headless run and hands Google Test its arguments before the QApplication is created.
 */
#include "engine/SurpriseFixture.h"
#include "engine/SurpriseLoader.h"
#include "engine/fmPassword.h"
#include "engine/fmSurprise.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Started with LANGUAGE=de: the recipient's side reads German.

namespace {

TEST(EngineInGerman, TheLockedSurpriseAsksAndRefusesInGerman) {
    testsupport::TestHome home;
    QTemporaryDir dir;
    SurpriseSpec wanted;
    // The typed password below differs from this one only in the case of its first letter, so the
    // prompt must compare with case and show its wrong-password line.
    wanted.Password = QStringLiteral("Sesam");
    // The surprise is written to a file, read back, and has its sounds placed in a private folder
    // before the window is made from it.
    const ExtractedSurprise extracted = LoadSurpriseFile(BuildSurprise(wanted, dir.path()));
    PrivateSoundFolder folder;
    TfrmSurprise window(PlaceSurprise(extracted, folder));
    window.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Überraschung");

    QStringList seen;
    // The handler collects the prompt's title, label and both button texts, submits a wrong
    // password, collects the refusal from lblWrong, then cancels so the modal prompt ends.
    testsupport::AnswerNextModal([&seen](QWidget* modal) {
        auto* prompt = qobject_cast<TfrmPassword*>(modal);
        ASSERT_NE(prompt, nullptr);
        auto* buttons = prompt->findChild<QDialogButtonBox*>();
        seen << prompt->windowTitle() << prompt->findChild<QLabel*>()->text()
             << buttons->button(QDialogButtonBox::Ok)->text()
             << buttons->button(QDialogButtonBox::Cancel)->text();
        prompt->edtPassword->setText(QStringLiteral("sesam"));
        buttons->button(QDialogButtonBox::Ok)->click();
        seen << prompt->lblWrong->text();
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // The handler must be registered before this click, because the prompt it opens is modal and
    // the click returns only once the prompt has closed.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(seen, QStringList({"Überraschung", "Diese Überraschung ist gesperrt. Kennwort:", "OK",
                                 "Abbrechen", "Falsches Kennwort. Versuch es noch einmal."}));
    // A wrong password followed by Cancel leaves the window on its packet stage.
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Packet);
}

TEST(EngineInGerman, TheStagedEngineReportsDamageInGerman) {
    testsupport::TestHome home;
    QProcess engine;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The engine is told to write its messages to standard error, which the test then reads
    // instead of a window.
    env.insert(QStringLiteral("ZORVANE_ENGINE_MESSAGES"), QStringLiteral("stderr"));
    engine.setProcessEnvironment(env);
    // The engine on its own has no surprise appended: it is damaged.
    engine.start(QStringLiteral(ZORVANE_STAGE_DIR "/Engines/Surprise.exe"), {});
    ASSERT_TRUE(engine.waitForFinished(30000));
    // startsWith lets the engine write more after the German sentence without failing the check.
    EXPECT_EQ(engine.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(engine.readAllStandardError())
                    .startsWith("Diese Überraschung ist beschädigt und lässt sich nicht öffnen."));
}

} // namespace

int main(int argc, char** argv) {
    // Runs before Google Test and the QApplication start, so both begin in the headless setting.
    testsupport::RunHeadlessWithoutDesktopBus();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
