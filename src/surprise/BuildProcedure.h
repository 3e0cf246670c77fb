#pragma once

#include "surprise/SurpriseRecord.h"

#include <QImage>
#include <QString>

#include <functional>

// The build of a surprise, without any window: the checks, the build
// folder, the copies, the conversions, the archive, the container.

struct BuildInputs {
    QString PacketPicture;   // full path of the selected packet picture
    QString SurprisePicture; // full path of the selected surprise picture
    QString PacketSound;     // bare file names inside SoundsFolder, or empty
    QString OpenEffectSound;
    QString SurpriseSound;
    QString Password; // the password field's text, untrimmed
    QString GoToUrl;  // the URL field's text, untrimmed
    bool PacketTransparent = true;
    bool SurpriseTransparent = true;
    QString OutputFileName; // e.g. "Surprise.exe"
    QString EnginesFolder;  // each ending in the separator
    QString SoundsFolder;
    QString TempRoot;
    QString EngineFile;      // when set, the engine instead of the one in EnginesFolder
    bool ForWindows = false; // the Windows engine of EnginesFolder instead of this system's

    QString EnginePath() const;
};

// The engine's path inside the engines folder: "Surprise.exe" for this
// system, "Windows/Surprise.exe" for a Windows PC.
QString EngineRelativePath(bool forWindows);

enum class BuildCheck {
    Passed,
    EngineMissing,
    ZipLibraryMissing,
    PacketEmpty,
    SurpriseEmpty,
    PacketTooSmall,
    SurpriseTooSmall,
    UrlInvalid,
    UrlHasUserInfo,
    PasswordNotStorable,
};

// The message the builder shows for a failed check; empty for Passed. The
// password's message names the characters of inputs.Password it refuses.
QString BuildCheckMessage(BuildCheck check, const BuildInputs& inputs);

// Both pictures of a build as the checks saw them (see LoadWorkingPicture),
// so that the build writes what was checked without decoding it again.
struct BuildPictures {
    QImage Packet;
    QImage Surprise;
};

// The checks in order; the first that fails. The two pictures are
// decoded side by side, once each; when the checks pass and pictures is
// given, it receives them for RunBuild. Picture errors (a file that cannot
// be loaded) are thrown as PictureError, the packet's first, and only where
// the checks in order reach that picture.
BuildCheck RunBuildChecks(const BuildInputs& inputs, BuildPictures* pictures = nullptr);

// True when text, trimmed of blanks and control characters, is empty, or
// begins with "HTTP://" or "HTTPS://" in any letter case and is longer than
// that prefix.
bool IsValidGoToUrl(const QString& text);

// True when text, trimmed, names a user before its host: an "@" after "://"
// and before the first "/", "?" or "#" (a backslash does not end the host
// here: some readers take it for a slash, others do not). Such an address
// shows one site and opens another, so nothing built or read goes there.
bool GoToUrlHasUserInfo(const QString& text);

// Sets buildFolder to TempRoot + yymmddhhnnsszzz + "/" and creates it. The
// root must be, or is made, a folder of this user only (MakePrivateFolder). A
// folder of that name that exists already belongs to another build: the
// milliseconds advance until the name is free. buildFolder is empty when
// no folder could be made.
bool MakeBuildFolder(const QString& tempRoot, QString& buildFolder);

struct BuildOutcome {
    QString BuildFolder; // empty when it could not be made
    QString OutputPath;  // BuildFolder + OutputFileName
    bool Built = false;  // the output file exists and is complete
};

// The build after its checks have passed, up to the test of the finished
// file, which must pass the check every reader makes (ReadValidSurprise).
// A sound that cannot be copied stays silent: the record does not name it.
// pictures: what RunBuildChecks decoded, released once written; without it
// the pictures are decoded here. processEvents is called where pending
// window messages may run. Errors of
// file operations (FileError, ContainerError, PictureError) are thrown after
// an incomplete output file has been removed. An OutputFileName that is not
// a bare file name, or that names one of the build's own files (b1.bmp,
// b2.bmp, data.zip), is thrown as FileError before anything is made.
BuildOutcome RunBuild(const BuildInputs& inputs, const std::function<void()>& processEvents = {},
                      BuildPictures* pictures = nullptr);
