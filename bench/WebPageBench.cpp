// The web-page surprise's sizes and conversion time, for the sample
// surprise and for one of two 3000 x 2250 photographs, with the sample
// sounds and a password:
//
//   zorvane_bench_webpage DIR
//
// builds DIR/Sample.exe and DIR/Photos.exe exactly as the builder does,
// converts each to a page, and prints sizes and times. bench/run.sh times
// the conversion against the build of the same surprise (the build's
// arguments are printed); for one figure by hand:
//   /usr/bin/time -v zorvane-cli html DIR/Photos.exe DIR/Photos.html

#include "BenchPictures.h"

#include "surprise/BuildProcedure.h"
#include "web/WebPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Builds one surprise from the given packet and surprise pictures, with fixed sounds, password and
// go-to address, copies the output to DIR/name and returns that path; a failed check, build or
// copy returns an empty string instead.
QString Build(const QString& dir, const QString& name, const QString& packet,
              const QString& surprise) {
    BuildInputs in;
    in.PacketPicture = packet;
    in.SurprisePicture = surprise;
    in.EnginesFolder = QStringLiteral(ZORVANE_STAGE_DIR "/Engines/");
    in.SoundsFolder = QStringLiteral(ZORVANE_STAGE_DIR "/Sounds/");
    in.PacketSound = QStringLiteral("Birthday.mid");
    in.OpenEffectSound = QStringLiteral("Chime.wav");
    in.SurpriseSound = QStringLiteral("Ding.au");
    in.Password = QStringLiteral("bench");
    in.GoToUrl = QStringLiteral("http://zorvane.example.org/");
    in.OutputFileName = name;
    // The build's temporary files go under DIR/temp/.
    in.TempRoot = dir + QStringLiteral("/temp/");
    // Any check result other than Passed stops before the build is attempted.
    if (RunBuildChecks(in) != BuildCheck::Passed)
        return {};
    const BuildOutcome outcome = RunBuild(in);
    const QString target = dir + QLatin1Char('/') + name;
    // An earlier copy is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    if (!outcome.Built || !QFile::copy(outcome.OutputPath, target))
        return {};
    // Prints an equivalent command line so that the same build can be rerun and timed by itself;
    // its output is named again-NAME so it does not replace the copy made here.
    std::printf("%s: zorvane-cli build --engine %s --packet %s --surprise %s --sounds %s "
                "--packet-sound Birthday.mid --open-effect Chime.wav --surprise-sound Ding.au "
                "--password bench --url http://zorvane.example.org/ --output %s/again-%s\n",
                qPrintable(name), qPrintable(in.EnginePath()), qPrintable(packet),
                qPrintable(surprise), qPrintable(in.SoundsFolder), qPrintable(dir),
                qPrintable(name));
    return target;
}

// Bytes to mebibytes: 3 145 728 bytes give 3.0.
double MB(qint64 bytes) {
    return double(bytes) / (1024 * 1024);
}

void Measure(const QString& surprise) {
    const QString page = WebPagePath(surprise);
    std::vector<double> seconds;
    // Three conversions, each writing the same page; once sorted, index 1 is the median and
    // indexes 0 and 2 the fastest and slowest.
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        ConvertSurpriseToWebPage(surprise, page);
        seconds.push_back(double(clock.nsecsElapsed()) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    // Sizes are read after the last run, so the page measured is the one that run wrote.
    const qint64 exe = QFileInfo(surprise).size();
    const qint64 html = QFileInfo(page).size();
    // The page's size as a share of the executable's: a 10 MB executable with a 13.5 MB page
    // prints 135%.
    std::printf("  %-12s executable %7.2f MB   web page %7.2f MB (%.0f%% of it)   conversion "
                "median %.2f s (min %.2f, max %.2f)\n",
                qPrintable(QFileInfo(surprise).fileName()), MB(exe), MB(html),
                100.0 * double(html) / double(exe), seconds[1], seconds[0], seconds[2]);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2, a failed build with 1, before anything is converted.
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s DIR\n", argv[0]);
        return 2;
    }
    // A relative DIR is made absolute, because it goes into the printed command line and the
    // build's temporary path.
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(dir);
    // The two photographs are generated with seeds 1 and 2 before the photo build needs them.
    MakeBenchPhoto(dir + QStringLiteral("/photo1.png"), 1);
    MakeBenchPhoto(dir + QStringLiteral("/photo2.png"), 2);
    const QString samples = QStringLiteral(ZORVANE_STAGE_DIR "/Pictures/");
    const QString sample =
        Build(dir, QStringLiteral("Sample.exe"), samples + "Packets/Presents/RedRibbon.bmp",
              samples + "Surprises/Cakes/Candles.png");
    const QString photos =
        Build(dir, QStringLiteral("Photos.exe"), dir + "/photo1.png", dir + "/photo2.png");
    if (sample.isEmpty() || photos.isEmpty()) {
        std::fprintf(stderr, "A build failed.\n");
        return 1;
    }
    Measure(sample);
    Measure(photos);
    return 0;
}
