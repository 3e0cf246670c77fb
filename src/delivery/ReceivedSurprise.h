#pragma once

#include <QString>
#include <QStringList>

// A file someone received and chose to open with the surprise player. It is
// only ever read as data and played by the installation's own engine, the
// way Preview plays a surprise made for Windows: the file itself is never
// run, whatever it claims to be.

enum class ReceivedFile { Surprise, NotASurprise };

// A surprise is a regular file that ends in the record every surprise ends
// in, whichever system's engine it was made with; the engine then makes the
// full check and says so itself when the data is damaged. Anything else,
// a folder, a pipe, a file that cannot be read, is not a surprise. Only the
// record is read.
ReceivedFile ExamineReceivedFile(const QString& path);

QString NotASurpriseMessage();

// How the installation's engine plays the file at path: the engine under
// installationFolder, given the file's absolute path.
struct PlayCommand {
    QString Program;
    QStringList Arguments;
};
PlayCommand PlayReceivedCommand(const QString& installationFolder, const QString& path);
