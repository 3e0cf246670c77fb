#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

struct Mp3Settings;

// A recorded voice message on its way into the sound library: the silence
// cut from both ends, the proposed name, the MP3 written.

// Silence is what stays below ThresholdDbfs (RMS, in dB below full scale)
// in every window of WindowMs. A quiet room through a common microphone
// lies around -60 to -50 dBFS, speech at arm's length around -35 to
// -15 dBFS. Some silence is kept at each end, so that the first consonant
// and the last word's fading are not clipped.
struct SilenceRule {
    double ThresholdDbfs = -45.0;
    int WindowMs = 20;
    int KeptBeforeMs = 150;
    int KeptAfterMs = 300;
};

struct SampleRange {
    size_t Begin = 0;
    size_t End = 0; // one past the last sample; Begin == End when all is silence
    bool IsEmpty() const { return Begin >= End; }
};

// The part of mono samples at sampleRate between the first and the last
// window above the threshold, with the rule's margins.
SampleRange VoicedRange(const std::vector<qint16>& samples, int sampleRate,
                        const SilenceRule& rule = {});

// Mono, constant 64 kbit/s at the recording's rate: clear speech, and about
// 480 KB a minute, so a message rides in a surprise without weighing on it.
Mp3Settings VoiceMp3Settings(int sampleRate);

// "Voice message" in the user's language with the date and time, e.g.
// "Voice message 2026-12-13 09-15", followed by " (2)", " (3)"... when a
// sound of the library already has that caption in any letter case.
QString ProposeVoiceMessageName(const QString& soundsFolder, const QDateTime& now);

struct VoiceSaveResult {
    QString FileName; // the sound written, e.g. "Greeting.mp3"; empty on failure
    QString Error;    // the message for the user when nothing was written
};

// Checks name, cuts the silence, encodes and writes <name>.mp3 into
// soundsFolder whole or not at all. Refuses an empty or unusable name, a
// name whose .mp3 is in the library already, and a recording that is
// silence from end to end.
VoiceSaveResult SaveVoiceMessage(const std::vector<qint16>& samples, int sampleRate,
                                 const QString& soundsFolder, const QString& name);
