/*
 * Checks the sound library's helpers and folder operations against a temporary folder. The helpers
 * covered are how a name splits into extension and caption and whether its type is accepted, how
 * ScanSounds lists a folder and SortSounds orders it, and how FindSound chooses among names that
 * differ only in case. ImportSound and DropSound copy a file in and ask a callback before
 * replacing one. The SoundFolder fixture gives each test a fresh temporary folder whose Sounds/
 * subfolder exists only once something is written into it. The last tests cover the slot helpers:
 * which slots hold a sound, whether entering a sound changes a slot, and which type notices a name
 * brings.
 */
#include "sounds/SoundLibrary.h"
#include "sounds/SoundSlots.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Keeps the entries' order, so a whole scan or sort result can be compared with one expectation.
QStringList Names(const QVector<SoundEntry>& entries) {
    QStringList names;
    for (const SoundEntry& e : entries)
        names << e.FileName;
    return names;
}

class SoundFolder : public ::testing::Test {
protected:
    // Ends with a slash so file names append directly; Add is used before this folder exists, so
    // the tests rely on WriteFile making missing folders.
    QString Folder() const { return Dir.path() + QStringLiteral("/Sounds/"); }
    // The default bytes are not a playable sound; the scan tests look only at names and folder
    // structure.
    QString Add(const QString& name, const QByteArray& bytes = "RIFF") {
        return WriteFile(Folder() + name, bytes);
    }
    // A new QTemporaryDir per test, so no test sees files another one left.
    QTemporaryDir Dir;
};

} // namespace

TEST(SoundNames, ExtensionCaptionAndDropRule) {
    struct Case {
        const char* name;
        const char* ext;
        const char* caption;
        bool accepted;
    };
    // Each row gives a name, its expected extension, its caption and whether it is accepted. The
    // extension starts at the last dot of the last path part only ('/some.dir/tune' has none) and
    // keeps its case. Acceptance ignores case but needs an exact match, so '.midi' and '.mi' fail.
    // '.mp3' has an empty caption yet is accepted.
    const Case cases[] = {
        {"bell.mid", ".mid", "bell", true},
        {"chime.WAV", ".WAV", "chime", true},
        {"song.Mp3", ".Mp3", "song", true},
        {"a.b.au", ".au", "a.b", true},
        {"/some.dir/tune", "", "tune", false},
        {"chime.midi", ".midi", "chime", false},
        {"song.ogg", ".ogg", "song", false},
        {".mp3", ".mp3", "", true},
        {"x.", ".", "x", false},
        {"x.mi", ".mi", "x", false},
        {"/folder.wav/y", "", "y", false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // Streaming the name labels which row failed.
        EXPECT_EQ(ExtractFileExt(name), QString::fromUtf8(c.ext)) << c.name;
        EXPECT_EQ(SoundCaption(name), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(HasSoundExtension(name), c.accepted) << c.name;
    }
}

// A folder that does not exist and an empty one both yield an empty list, so callers need no
// existence check first.
TEST_F(SoundFolder, MissingAndEmptyFoldersHaveNoSounds) {
    EXPECT_TRUE(ScanSounds(Folder()).isEmpty());
    QDir().mkpath(Folder());
    EXPECT_TRUE(ScanSounds(Folder()).isEmpty());
}

TEST_F(SoundFolder, ScansTheFourTypesInOrderWithoutRegardToCase) {
    Add(QStringLiteral("z.au"));
    Add(QStringLiteral("y.MP3"));
    Add(QStringLiteral("x.Wav"));
    Add(QStringLiteral("w.mid"));
    Add(QStringLiteral("chime.midi"));
    Add(QStringLiteral("readme"));
    Add(QStringLiteral(".hidden.wav"));
    Add(QStringLiteral("deeper/inner.mid"));
    // Folders whose names look like sounds; locked.mid also cannot be written, and neither may
    // appear in the scan.
    QDir().mkpath(Folder() + QStringLiteral("folder.wav"));
    QDir().mkpath(Folder() + QStringLiteral("locked.mid"));
    QFile::setPermissions(Folder() + QStringLiteral("locked.mid"),
                          QFile::ReadOwner | QFile::ExeOwner);

    const QVector<SoundEntry> entries = ScanSounds(Folder());
    // Write permission comes back straight after the scan, before any ASSERT can end the test, so
    // the temporary folder can still be deleted.
    QFile::setPermissions(Folder() + QStringLiteral("locked.mid"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The four scans come in their fixed order; within one scan the folder's
    // own order holds, and that differs between file systems.
    ASSERT_EQ(entries.size(), 5);
    // Images by position: MIDI first, then WAV, MP3, AU. Of the eight files, 'chime.midi' and
    // 'readme' fail the extension rule and 'deeper/inner.mid' lies in a subfolder, leaving five.
    // '.hidden.wav' is among them, so hidden files are scanned.
    const int images[] = {kImageMidi, kImageWave, kImageWave, kImageMp3, kImageAu};
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].ImageIndex, images[i]) << i;
    EXPECT_EQ(Names(entries.mid(0, 1)), QStringList{QStringLiteral("w.mid")});
    // The two WAVs arrive in the folder's own order, so they are sorted before comparing.
    QStringList waves = Names(entries.mid(1, 2));
    waves.sort();
    EXPECT_EQ(waves, (QStringList{QStringLiteral(".hidden.wav"), QStringLiteral("x.Wav")}));
    EXPECT_EQ(Names(entries.mid(3)),
              (QStringList{QStringLiteral("y.MP3"), QStringLiteral("z.au")}));
    // '.hidden.wav' loses only its last extension and keeps the caption '.hidden', unlike '.mp3',
    // whose caption is empty.
    const QMap<QString, QString> captions{
        {QStringLiteral("x.Wav"), QStringLiteral("x")},
        {QStringLiteral(".hidden.wav"), QStringLiteral(".hidden")}};
    for (const SoundEntry& wave : entries.mid(1, 2))
        EXPECT_EQ(wave.Caption, captions.value(wave.FileName)) << wave.FileName.toStdString();
}

TEST_F(SoundFolder, SortsByCaptionInDictionaryOrderKeepingEqualCaptionsInScanOrder) {
    for (const char* name :
         {"Banana.au", "bell.wav", "apple.mp3", "Bell.mid", "bell.mid", "zeta.mid"})
        Add(QString::fromUtf8(name));
    QVector<SoundEntry> entries = ScanSounds(Folder());
    SortSounds(entries);
    EXPECT_EQ(Names(entries),
              (QStringList{QStringLiteral("apple.mp3"), QStringLiteral("Banana.au"),
                           QStringLiteral("bell.mid"), QStringLiteral("bell.wav"),
                           QStringLiteral("Bell.mid"), QStringLiteral("zeta.mid")}));
}

// An exact spelling wins first; otherwise a match ignoring case is taken. Among several such
// matches the last in the list wins, so 'BELL.WAV' gives index 2, not 1. No match and an empty
// name both give -1.
TEST(FindSound, IgnoresCasePrefersTheExactSpelling) {
    const QVector<SoundEntry> entries{{QStringLiteral("bell"), QStringLiteral("bell.mid"), 0},
                                      {QStringLiteral("bell"), QStringLiteral("bell.wav"), 1},
                                      {QStringLiteral("BELL"), QStringLiteral("BELL.wav"), 1}};
    EXPECT_EQ(FindSound(entries, QStringLiteral("bell.wav")), 1);
    EXPECT_EQ(FindSound(entries, QStringLiteral("BELL.wav")), 2);
    EXPECT_EQ(FindSound(entries, QStringLiteral("Bell.MID")), 0);
    EXPECT_EQ(FindSound(entries, QStringLiteral("BELL.WAV")), 2); // the last one scanned
    EXPECT_EQ(FindSound(entries, QStringLiteral("gong.mid")), -1);
    EXPECT_EQ(FindSound(entries, QString()), -1);
}

TEST_F(SoundFolder, ImportCopiesAndAsksBeforeReplacing) {
    const QString source = WriteFile(Dir.path() + QStringLiteral("/in/chime.WAV"), "new");
    int asked = 0;
    // Missing folder: made, copied, no question.
    EXPECT_EQ(ImportSound(source, Folder(), [&] { return ++asked, true; }),
              QStringLiteral("chime.WAV"));
    // The folder did not exist, so nothing could be replaced and the callback was never called.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("chime.WAV")), QByteArray("new"));
    // The copy keeps the source's modification time.
    EXPECT_EQ(QFileInfo(Folder() + QStringLiteral("chime.WAV")).lastModified(),
              QFileInfo(source).lastModified());

    // Now a file of that name exists; answering false keeps it and returns an empty name, meaning
    // nothing was imported.
    Add(QStringLiteral("chime.WAV"), "old");
    EXPECT_EQ(ImportSound(source, Folder(), [&] { return ++asked, false; }), QString());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("chime.WAV")), QByteArray("old"));

    // Answering true overwrites the library file and returns its name.
    EXPECT_EQ(ImportSound(source, Folder(), [&] { return ++asked, true; }),
              QStringLiteral("chime.WAV"));
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("chime.WAV")), QByteArray("new"));
}

// Unlike ImportSound, declining the replacement still returns the name, so the slot takes the
// sound already in the library. Only a true answer copies over it.
TEST_F(SoundFolder, DropTakesTheLibrarySoundWhenNotReplaced) {
    const QString source = WriteFile(Dir.path() + QStringLiteral("/in/song.MID"), "dropped");
    Add(QStringLiteral("song.MID"), "library");
    EXPECT_EQ(DropSound(source, Folder(), [] { return false; }), QStringLiteral("song.MID"));
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("song.MID")), QByteArray("library"));
    EXPECT_EQ(DropSound(source, Folder(), [] { return true; }), QStringLiteral("song.MID"));
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("song.MID")), QByteArray("dropped"));
}

TEST_F(SoundFolder, FailedCopiesLeaveTheLibraryAsItWas) {
    Add(QStringLiteral("gone.mid"), "library");
    const auto yes = [] { return true; };
    // A source that vanished, or is a folder, copies nothing and keeps the old file.
    EXPECT_EQ(DropSound(Dir.path() + QStringLiteral("/in/gone.mid"), Folder(), yes), QString());
    // A folder with a sound-like name is not a file and must not be copied.
    QDir().mkpath(Dir.path() + QStringLiteral("/in/dir.mid"));
    EXPECT_EQ(ImportSound(Dir.path() + QStringLiteral("/in/dir.mid"), Folder(), yes), QString());
    // The old 'gone.mid' survives although the callback would have allowed replacing it.
    EXPECT_EQ(ReadFile(Folder() + QStringLiteral("gone.mid")), QByteArray("library"));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("dir.mid")));

    // A library folder that cannot be made.
    const QString blocker = WriteFile(Dir.path() + QStringLiteral("/file"), "x");
    // Sounds/ under a path that is a regular file cannot be created. The source is an existing
    // file here, so only the folder can make this fail.
    EXPECT_EQ(
        DropSound(Folder() + QStringLiteral("gone.mid"), blocker + QStringLiteral("/Sounds/"), yes),
        QString());
}

// Source and target are the same file. Even with a yes answer the bytes must survive; a copy that
// emptied the target before reading would lose them.
TEST_F(SoundFolder, ReplacingASoundWithItselfKeepsIt) {
    const QString path = Add(QStringLiteral("bell.wav"), "ring");
    EXPECT_EQ(DropSound(path, Folder(), [] { return true; }), QStringLiteral("bell.wav"));
    EXPECT_EQ(ReadFile(path), QByteArray("ring"));
}

TEST(SlotDecisions, JoinsTheWordsOfTheSlotsHoldingASound) {
    struct Case {
        const char* packet;
        const char* openEffect;
        const char* surprise;
        const char* joined;
    };
    // Words join with commas and a final ' and '. The last row shows slots match only by exact
    // spelling: 'BELL.WAV' and 'bell.mid' do not hold 'bell.wav', so the result is empty.
    const Case cases[] = {
        {"bell.wav", "", "", "Packet"},
        {"", "bell.wav", "", "Open effect"},
        {"bell.wav", "", "bell.wav", "Packet and Surprise"},
        {"", "bell.wav", "bell.wav", "Open effect and Surprise"},
        {"bell.wav", "bell.wav", "bell.wav", "Packet, Open effect and Surprise"},
        {"BELL.WAV", "bell.mid", "", ""},
    };
    for (const Case& c : cases) {
        BuilderState state;
        state.PacketSound = QString::fromUtf8(c.packet);
        state.OpenEffectSound = QString::fromUtf8(c.openEffect);
        state.SurpriseSound = QString::fromUtf8(c.surprise);
        EXPECT_EQ(JoinSlotWords(SlotWordsHolding(state, QStringLiteral("bell.wav"))),
                  QString::fromUtf8(c.joined))
            << c.joined;
    }
    // The refusal text uses CR LF line breaks and names the joined slot words twice.
    EXPECT_EQ(RemoveRefusalText(QStringLiteral("bell.wav"), QStringLiteral("Packet and Surprise")),
              QStringLiteral("Can't remove bell.wav sound.\r\n\r\nThe sound you want to remove is "
                             "selected as Packet and Surprise sound.\r\nIn order to remove it you "
                             "must first clear the Packet and Surprise sound selection\r\nin main "
                             "menu window (Zadad)."));
}

// Entering returns true only when the slot's text changes. Empty into empty and the same name
// again report false; a change of case counts and is stored as given. The other slots are left
// untouched.
TEST(SlotDecisions, EnteringReportsOnlyRealChanges) {
    BuilderState state;
    EXPECT_FALSE(EnterSlotSound(state, SoundSlot::OpenEffect, QString()));
    EXPECT_TRUE(EnterSlotSound(state, SoundSlot::OpenEffect, QStringLiteral("bell.wav")));
    EXPECT_FALSE(EnterSlotSound(state, SoundSlot::OpenEffect, QStringLiteral("bell.wav")));
    EXPECT_TRUE(EnterSlotSound(state, SoundSlot::OpenEffect, QStringLiteral("Bell.wav")));
    EXPECT_EQ(state.OpenEffectSound, QStringLiteral("Bell.wav"));
    EXPECT_TRUE(state.PacketSound.isEmpty());
    EXPECT_TRUE(state.SurpriseSound.isEmpty());
}

TEST(SlotDecisions, TypeNoticesByExtension) {
    struct Case {
        const char* name;
        const char* flags; // the flag names of the notices, in order
    };
    // MP3 brings the MP3 notice, WAV and AU share one, and MIDI brings none. '.MP3' and '.au' show
    // a bare extension still counts; 'mp3' without a dot does not.
    const Case cases[] = {
        {"song.mp3", "MsgMp3TypeUsingFiles"},
        {".MP3", "MsgMp3TypeUsingFiles"},
        {"bell.Wav", "MsgWavAuTypeUsingFiles"},
        {".au", "MsgWavAuTypeUsingFiles"},
        {"tune.mid", ""},
        {"tune", ""},
        {"mp3", ""},
    };
    for (const Case& c : cases) {
        QStringList flags;
        for (const SoundTypeNotice& notice : SoundTypeNotices(QString::fromUtf8(c.name)))
            flags << notice.ValueName;
        EXPECT_EQ(flags.join(QLatin1Char(',')), QString::fromUtf8(c.flags)) << c.name;
    }
    // value(0) yields a default notice on an empty list, so a missing notice fails on the height
    // instead of crashing.
    const SoundTypeNotice mp3 = SoundTypeNotices(QStringLiteral(".mp3")).value(0);
    EXPECT_EQ(mp3.ClientHeight, 171);
    EXPECT_EQ(SoundTypeNotices(QStringLiteral(".wav")).value(0).ClientHeight, 156);
}
