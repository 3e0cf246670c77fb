#pragma once

#include "surprise/SurpriseContainer.h"
#include "surprise/SurpriseRecord.h"
#include "surprise/SurpriseValidation.h"
#include "platform/PrivateFolder.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <stdexcept>
#include <string>

// What the engine takes from its own file: the record, both pictures
// decoded, and the sounds, checked whole before anything is shown.

// Anything wrong with the surprise's data. what() says what, for tests and
// the fuzz target; the recipient sees one fixed message.
class DamagedSurprise : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the recipient is told about a damaged surprise, by the engine and by
// every other reader that turns a surprise into something to open.
QString DamagedSurpriseMessage();

struct ExtractedSurprise {
    SurpriseRecord Record;
    QImage PacketImage; // Format_ARGB32
    QImage SurpriseImage;
    // The distinct sound entries, by archive name, with their bytes.
    QList<QPair<QString, QByteArray>> Sounds;
};

// Checks contents as every reader of a surprise does (ReadValidSurpriseArchive)
// and decodes both pictures, which must be valid BMP. Throws DamagedSurprise.
ExtractedSurprise ExtractSurprise(const SurpriseContents& contents);

// Reads the container at path and extracts it. Throws DamagedSurprise.
ExtractedSurprise LoadSurpriseFile(const QString& path);

// A folder of this user only (mode 0700) under the temporary folder, with a
// name nobody can guess, removed with everything in it when the object goes.
// It holds a lock for its whole life: a folder left by a killed run has a
// free lock, and the next run removes it (RemoveAbandoned).
class PrivateSoundFolder {
public:
    PrivateSoundFolder(); // throws std::runtime_error when it cannot be made

    QString Path() const { return Folder.Path(); } // without a trailing separator
    // For removing it from a thread that must not wait on anything.
    const std::string& NativePath() const { return Folder.NativePath(); }

    // Writes one sound under its entry name; the full path, or empty when it
    // could not be written (the sound then stays silent).
    QString Write(const QString& name, const QByteArray& bytes) const;

    // Removes this user's sound folders that killed runs left behind.
    static void RemoveAbandoned();

private:
    LockedFolder Folder;
};

// The surprise as the window plays it: sounds as files in the folder.
struct LoadedSurprise {
    SurpriseRecord Record;
    QImage PacketImage;
    QImage SurpriseImage;
    QString PacketSound; // full paths, or empty for none
    QString OpenEffectSound;
    QString SurpriseSound;
};

// Writes the sounds of extracted into folder.
LoadedSurprise PlaceSurprise(const ExtractedSurprise& extracted, const PrivateSoundFolder& folder);

// The engine's own reading of its file, entry by entry, in the order the
// recipient meets the surprise: the packet first, the rest meanwhile on
// another thread. The archive is held whole only for the directory check;
// the entries then stream from the file with the shift undone on the way,
// so memory holds the pictures' pixels, not the archive beside them.
// Each read opens the file anew, so reads may run on several threads.
class SurpriseFileReader {
public:
    // Reads the record and makes the one check of every reader on the
    // archive's directory and the record (ListSurpriseArchive,
    // CheckSurpriseEntries), without inflating anything; each read then
    // holds its entry to the size the directory declared. Throws
    // DamagedSurprise.
    explicit SurpriseFileReader(const QString& path);

    const SurpriseRecord& Record() const { return Rec; }

    // Stored entries from this size are decrypted on a thread of their own
    // while the calling thread inflates them; tests lower it to run small
    // entries that way too.
    static constexpr qint64 kTwoThreadsFrom = qint64(2) << 20;
    void SetTwoThreadsFrom(qint64 size) { TwoThreadsFrom = size; }

    // Inflates and decodes one picture entry; a damaged entry (its CRC too)
    // or a picture that is not a complete BMP throws DamagedSurprise.
    QImage ReadPicture(const QString& name) const;

    // Inflates one sound entry into folder: its path, or empty when the file
    // could not be written (the sound then stays silent). A damaged entry
    // throws DamagedSurprise.
    QString PlaceSound(const QString& name, const PrivateSoundFolder& folder) const;

private:
    // Streams one entry's content to sink, checked against its directory
    // entry: its size, its CRC and the archive's password.
    void StreamEntry(const QString& name,
                     const std::function<void(const char*, qint64)>& sink) const;

    QString Path;
    SurpriseRecord Rec;
    QList<DeclaredEntry> Declared;
    qint64 TwoThreadsFrom = kTwoThreadsFrom;
};

// The password as the builder stores it: trimmed, cut to 50 characters, in
// the record's code page. Typed text matches when it reads the same.
bool IsOpenPassword(const SurpriseRecord& record, const QString& typed);

// The address to go to after the surprise: only when HasGoToUrl is set and
// the field passes the builder's own checks (http:// or https:// and more,
// no user before the host) and names a host. Empty otherwise: nothing else
// in that field is ever opened, also from a file built before those checks.
QUrl GoToAddress(const SurpriseRecord& record);
