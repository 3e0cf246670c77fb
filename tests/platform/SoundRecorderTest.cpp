/*
 * Tests the recorder against the private sound server, whose reset leaves a single sine source
 * kToneSource at kToneHz as the default input. Each test starts, waits on the recorder's duration
 * or signals, then changes the server's sources and checks the stop reason, the device reported
 * and the frequency found in the samples.
 */
#include "platform/SoundRecorder.h"

#include "SoundServer.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using soundtest::DominantHz;
using soundtest::kToneHz;
using soundtest::kToneSource;
using soundtest::PrivateSoundServer;

namespace {

constexpr int kWaitMs = 30000;
constexpr int kRate = SoundRecorder::kSampleRate;

class Recording : public ::testing::Test {
protected:
    // Each test starts from the same single default tone, whatever the test before it added or
    // removed.
    void SetUp() override {
        ASSERT_TRUE(Server().IsRunning()) << Server().Log().toStdString();
        ASSERT_TRUE(Server().Reset());
    }
    static PrivateSoundServer& Server() { return PrivateSoundServer::Get(); }

    // The strongest frequency of the last second recorded.
    static int LastSecondHz(const SoundRecorder& recorder) {
        const std::vector<qint16>& samples = recorder.Samples();
        // With less than one second of samples, 0 is returned, and no candidate frequency equals
        // that.
        if (samples.size() < size_t(kRate))
            return 0;
        // The window is the last kRate samples, which is exactly one second at the recording rate.
        return DominantHz(samples.data() + samples.size() - kRate, kRate, kRate);
    }
};

TEST(PeakLevel, InDecibelsBelowFullScale) {
    struct Case {
        std::vector<qint16> Samples;
        double Dbfs;
    };
    // The peak is measured against 32768: -32768 gives 0 dB, 16384 gives 20·log10(0.5) ≈ -6.02,
    // and 1 gives 20·log10(1/32768) ≈ -90.31; no samples, or only zeros, give kSilentDbfs.
    const Case cases[] = {{{}, kSilentDbfs},
                          {{0, 0, 0}, kSilentDbfs},
                          {{0, -32768, 5}, 0.0},
                          {{100, 16384, -200}, -6.02},
                          {{1}, -90.31}};
    for (const Case& c : cases)
        EXPECT_NEAR(PeakDbfs(c.Samples.data(), c.Samples.size()), c.Dbfs, 0.01);
}

TEST_F(Recording, RecordsTheDefaultInput) {
    ASSERT_TRUE(Server().AddTone(QStringLiteral("high"), 1000));
    // A second, non-default tone at 1000 Hz is added so the list has something to order behind the
    // default.
    ASSERT_EVENTUALLY(ListInputDevices().size() == 2, kWaitMs);
    const QVector<InputDevice> devices = ListInputDevices();
    EXPECT_EQ(devices[0].Id, kToneSource.toUtf8()) << "the default comes first";
    EXPECT_EQ(devices[0].Name, PrivateSoundServer::ToneName(kToneHz));
    EXPECT_TRUE(SoundServerReachable());

    SoundRecorder recorder(60000);
    QSignalSpy levels(&recorder, &SoundRecorder::Level);
    QSignalSpy stopped(&recorder, &SoundRecorder::Stopped);
    ASSERT_TRUE(recorder.Start(devices[0].Id));
    EXPECT_TRUE(recorder.IsRecording());
    // Waiting for a full second of recording gives LastSecondHz a complete window.
    ASSERT_EVENTUALLY(recorder.DurationMs() >= 1000, kWaitMs);
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped[0][0].value<SoundRecorder::StopReason>(), SoundRecorder::StopReason::Asked);
    // A full-scale sine would give about 0 dB; half of full scale gives about -6 dB.
    EXPECT_EQ(LastSecondHz(recorder), kToneHz);
    // The server's sine runs at half of full scale.
    ASSERT_FALSE(levels.isEmpty());
    EXPECT_NEAR(levels.last()[0].toDouble(), -6.0, 1.0);
}

TEST_F(Recording, StopsByItselfAtTheLimit) {
    SoundRecorder recorder(500);
    QSignalSpy stopped(&recorder, &SoundRecorder::Stopped);
    ASSERT_TRUE(recorder.Start(kToneSource.toUtf8()));
    ASSERT_EVENTUALLY(stopped.count() == 1, kWaitMs);
    EXPECT_EQ(stopped[0][0].value<SoundRecorder::StopReason>(), SoundRecorder::StopReason::Limit);
    EXPECT_FALSE(recorder.IsRecording());
    // A limit of 500 ms cuts the recording at exactly half a second of samples, kRate / 2.
    EXPECT_EQ(recorder.Samples().size(), size_t(kRate / 2));
}

TEST_F(Recording, FollowsTheServerToAnotherInput) {
    ASSERT_TRUE(Server().AddTone(QStringLiteral("high"), 1000));
    ASSERT_EVENTUALLY(ListInputDevices().size() == 2, kWaitMs);
    SoundRecorder recorder(60000);
    QSignalSpy moved(&recorder, &SoundRecorder::DeviceMoved);
    QSignalSpy stopped(&recorder, &SoundRecorder::Stopped);
    ASSERT_TRUE(recorder.Start(kToneSource.toUtf8()));
    ASSERT_EVENTUALLY(recorder.DurationMs() >= 1000, kWaitMs);

    // Removing the default source leaves the 1000 Hz tone as the server's only input, so the
    // recorder must move to it.
    ASSERT_TRUE(Server().RemoveSource(kToneSource));
    ASSERT_EVENTUALLY(moved.count() == 1, kWaitMs);
    const QString other = PrivateSoundServer::ToneName(1000);
    EXPECT_EQ(moved[0][0].toString(), other);
    EXPECT_EQ(recorder.DeviceName(), other);
    EXPECT_TRUE(recorder.IsRecording());
    // The recording goes on, now from the other input.
    const qint64 before = recorder.DurationMs();
    // 1.5 more seconds ensure that the last one-second window lies wholly after the move, with
    // half a second to spare.
    ASSERT_EVENTUALLY(recorder.DurationMs() >= before + 1500, kWaitMs);
    EXPECT_EQ(LastSecondHz(recorder), 1000);
    EXPECT_EQ(stopped.count(), 0);
}

TEST_F(Recording, StopsWhenNoInputIsLeftAndKeepsWhatItHas) {
    SoundRecorder recorder(60000);
    QSignalSpy stopped(&recorder, &SoundRecorder::Stopped);
    ASSERT_TRUE(recorder.Start(kToneSource.toUtf8()));
    ASSERT_EVENTUALLY(recorder.DurationMs() >= 1000, kWaitMs);
    // With no source left, the recorder has nowhere to move, so it must stop with DeviceLost and
    // keep what it has recorded.
    Server().RemoveAllSources();
    ASSERT_EVENTUALLY(stopped.count() == 1, kWaitMs);
    EXPECT_EQ(stopped[0][0].value<SoundRecorder::StopReason>(),
              SoundRecorder::StopReason::DeviceLost);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_GE(recorder.DurationMs(), 1000);
}

TEST_F(Recording, WithoutInputsNothingStarts) {
    Server().RemoveAllSources();
    ASSERT_EVENTUALLY(ListInputDevices().isEmpty(), kWaitMs);
    EXPECT_TRUE(SoundServerReachable()) << "the server is there, only its inputs are not";
    SoundRecorder recorder(60000);
    // Start must fail on a source name that no longer exists, and the recorder must not record or
    // keep any samples.
    EXPECT_FALSE(recorder.Start(kToneSource.toUtf8()));
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_TRUE(recorder.Samples().empty());
}

} // namespace
