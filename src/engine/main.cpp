// The surprise engine: every surprise is a copy of this program with its
// data appended. Started without arguments, it reads its own file; the
// builder's Preview of a surprise made for a Windows PC names that file.

#include "engine/SurpriseEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString file =
        arguments.size() > 1 ? arguments.at(1) : QCoreApplication::applicationFilePath();
    return RunSurpriseEngine(file, sinceStart);
}
