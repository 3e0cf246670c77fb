#include "sounds/fmRecordVoice.h"

#include "platform/SoundRecorder.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt connects to the sound server once per process, so this program never
// has one: its address names a socket nobody listens on.
TEST(RecordWindowNoServer, SaysTheServerRefusedAndRecordsNothing) {
    const testsupport::TestHome home;
    const QTemporaryDir nowhere;
    const testsupport::ScopedEnv server("PULSE_SERVER", QStringLiteral("unix:") + nowhere.path() +
                                                            QStringLiteral("/native"));
    EXPECT_FALSE(SoundServerReachable());
    const QString sounds = home.Path() + QStringLiteral("/Sounds/");
    TfrmRecordVoice window(sounds);
    window.show();
    EXPECT_TRUE(
        window.lblStatus->text().contains(QStringLiteral("could not connect to the sound server")))
        << window.lblStatus->text().toStdString();
    EXPECT_FALSE(window.btnRecord->isEnabled());
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(sounds));
}
