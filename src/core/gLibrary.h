#pragma once

#include <QString>
#include <QStringList>

// The user's library: the folders a user adds to, edits and removes from,
// laid out as the working folder. The installation only supplies samples.

// The environment variable that points the library elsewhere (an absolute
// path), for tests and portable use.
extern const char kLibraryVariable[];

// The hidden file in the library that lists, one relative path a line, the
// samples already offered to it.
QString OfferedSamplesFileName();

// The folders of the installation whose files are samples.
QStringList SampleFolders();

// The library's folder: the override when set, otherwise zorvane under
// $XDG_DATA_HOME (by default ~/.local/share). Throws std::runtime_error when
// the override is not an absolute path.
QString LibraryFolderPath();

// Creates the library with its folders and copies into it each sample of the
// installation that it has not been offered before. An existing file is
// never overwritten and a sample the user deleted does not come back.
// Nothing is written under the installation. Throws std::runtime_error with
// a message for the user when the library cannot be made or filled.
void FillLibrary(const QString& installation, const QString& library);
