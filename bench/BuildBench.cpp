// The whole build for two 3000 x 2250 pictures and three sounds, as the
// builder runs it; bench/run.sh times it beside "zip -9 -P" on the same files.
//
//   zorvane_bench_build prepare DIR [SOUND_MB]   the inputs (sounds default 1 MB),
//                                                and two small pictures
//   zorvane_bench_build build DIR                one build; prints its phases and
//                                                leaves DIR/last-build for zip

#include "BenchPictures.h"

#include "surprise/BuildProcedure.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <vector>

namespace {

void MakeSound(const QString& path, qint64 size, std::uint32_t seed) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    std::vector<char> block(1 << 16);
    std::uint32_t state = seed;
    for (qint64 left = size; left > 0; left -= qint64(block.size())) {
        for (char& c : block) {
            state = state * 1664525u + 1013904223u;
            c = char(state >> 24);
        }
        file.write(block.data(), qMin<qint64>(left, qint64(block.size())));
    }
}

BuildInputs Inputs(const QString& dir) {
    BuildInputs in;
    in.PacketPicture = dir + QStringLiteral("/packet.png");
    in.SurprisePicture = dir + QStringLiteral("/surprise.png");
    in.EnginesFolder = dir + QStringLiteral("/Engines/");
    in.SoundsFolder = dir + QStringLiteral("/Sounds/");
    in.PacketSound = QStringLiteral("packet.mid");
    in.OpenEffectSound = QStringLiteral("open.wav");
    in.SurpriseSound = QStringLiteral("surprise.mp3");
    in.Password = QStringLiteral("bench");
    in.GoToUrl = QStringLiteral("http://zorvane.example.org/");
    in.OutputFileName = QStringLiteral("Surprise.exe");
    in.TempRoot = dir + QStringLiteral("/temp/");
    return in;
}

int BuildOnce(const QString& dir) {
    const BuildInputs in = Inputs(dir);
    QElapsedTimer clock;
    clock.start();
    BuildPictures pictures;
    if (RunBuildChecks(in, &pictures) != BuildCheck::Passed)
        return 1;
    // The build lets events run after the sounds, the pictures and the archive.
    std::vector<double> marks = {double(clock.nsecsElapsed()) / 1e9};
    const BuildOutcome outcome = RunBuild(
        in, [&] { marks.push_back(double(clock.nsecsElapsed()) / 1e9); }, &pictures);
    marks.push_back(double(clock.nsecsElapsed()) / 1e9);
    if (!outcome.Built || marks.size() != 5)
        return 1;
    std::printf("phases: checks %.2f s, sounds %.2f s, pictures %.2f s, archive %.2f s, "
                "container %.2f s\n",
                marks[0], marks[1] - marks[0], marks[2] - marks[1], marks[3] - marks[2],
                marks[4] - marks[3]);
    // Hand the build's files to the zip run.
    QFile::remove(dir + QStringLiteral("/last-build"));
    QFile::link(outcome.BuildFolder, dir + QStringLiteral("/last-build"));
    return 0;
}

int Prepare(const QString& d, qint64 soundMb) {
    QDir().mkpath(d + QStringLiteral("/Engines"));
    QDir().mkpath(d + QStringLiteral("/Sounds"));
    MakeBenchPhoto(d + QStringLiteral("/packet.png"), 1);
    MakeBenchPhoto(d + QStringLiteral("/surprise.png"), 2);
    // The size of the sample pictures, for the engine's small surprise.
    MakeBenchPhoto(d + QStringLiteral("/small-packet.png"), 7, 400, 300);
    MakeBenchPhoto(d + QStringLiteral("/small-surprise.png"), 8, 400, 300);
    MakeSound(d + QStringLiteral("/Engines/Surprise.exe"), 200 * 1024, 3);
    const qint64 soundSize = soundMb << 20;
    MakeSound(d + QStringLiteral("/Sounds/packet.mid"), soundSize, 4);
    MakeSound(d + QStringLiteral("/Sounds/open.wav"), soundSize, 5);
    MakeSound(d + QStringLiteral("/Sounds/surprise.mp3"), soundSize, 6);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("prepare"))
        return Prepare(args[2], args.size() > 3 ? args[3].toLongLong() : 1);
    if (args.size() == 3 && args[1] == QLatin1String("build"))
        return BuildOnce(args[2]);
    std::fprintf(stderr, "usage: zorvane_bench_build prepare DIR [SOUND_MB] | build DIR\n");
    return 2;
}
