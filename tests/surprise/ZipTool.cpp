/*
 * Runs ziptool.py from the source tree under python3, so tests can check the program's archives
 * with a different reader. Each function passes a subcommand and its arguments and parses what the
 * script prints as JSON.
 */
#include "ZipTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <stdexcept>

namespace ziptool {

namespace {

QByteArray Run(const QStringList& args) {
    QProcess python;
    // Waits up to 60 seconds. A timeout or a nonzero exit throws runtime_error carrying the
    // script's standard error.
    python.start("python3",
                 QStringList{QStringLiteral(ZORVANE_SOURCE_DIR "/tests/surprise/ziptool.py")} +
                     args);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        throw std::runtime_error("ziptool.py failed: " +
                                 python.readAllStandardError().toStdString());
    return python.readAllStandardOutput();
}

} // namespace

QJsonObject List(const QString& archive, const QString& password) {
    QStringList args{"list", archive};
    // Only a null password is left out, so an empty but non-null string is passed as an empty
    // argument.
    if (!password.isNull())
        args << password;
    return QJsonDocument::fromJson(Run(args)).object();
}

QList<qint64> Crcs(const QStringList& files) {
    QList<qint64> crcs;
    // CRCs arrive as JSON numbers, and a double holds any 32-bit value exactly.
    for (const QJsonValue& crc : QJsonDocument::fromJson(Run(QStringList{"crc"} + files)).array())
        crcs << qint64(crc.toDouble());
    return crcs;
}

void Make(const QString& archive, const QStringList& entries) {
    Run(QStringList{"make", archive} + entries);
}

} // namespace ziptool
