// Writes the web pages that the browser test opens: real surprises made
// with the building core, with the sample sounds, turned into pages.
//
//   zorvane_web_browser_pages DIR

#include "engine/SurpriseFixture.h"
#include "support/TestSupport.h"
#include "web/WebPage.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray Sample(const char* name) {
    return testsupport::ReadFile(QStringLiteral(ZORVANE_STAGE_DIR "/Sounds/") +
                                 QLatin1String(name));
}

void Write(const QString& folder, const QString& page, const SurpriseSpec& wanted) {
    QTemporaryDir work;
    const QString surprise = BuildSurprise(wanted, work.path());
    ConvertSurpriseToWebPage(surprise, folder + QLatin1Char('/') + page);
    std::printf("%s\n", qPrintable(page));
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    // Three sounds of three kinds, a see-through packet and an address.
    SurpriseSpec open;
    open.PacketTransparent = true;
    open.PacketSound = QStringLiteral("s1.mid");
    open.OpenEffectSound = QStringLiteral("s2.wav");
    open.SurpriseSound = QStringLiteral("s3.au");
    open.SoundFiles = {{QStringLiteral("s1.mid"), Sample("Birthday.mid")},
                       {QStringLiteral("s2.wav"), Sample("Chime.wav")},
                       {QStringLiteral("s3.au"), Sample("Ding.au")}};
    open.Url = QStringLiteral("http://example.org/greeting");
    Write(folder, QStringLiteral("open.html"), open);

    // A password with characters outside the record's code page; the
    // surprise sound is the packet sound.
    SurpriseSpec locked;
    locked.Password = QStringLiteral("Żółw €5");
    locked.PacketSound = QStringLiteral("s1.mid");
    locked.SurpriseSound = QStringLiteral("s1.mid");
    locked.SoundFiles = {{QStringLiteral("s1.mid"), Sample("Lullaby.mid")}};
    locked.Url = QStringLiteral("https://example.org/");
    Write(folder, QStringLiteral("locked.html"), locked);

    // Addresses that are never offered.
    const QString refused[] = {QStringLiteral("javascript:alert(1)"),
                               QStringLiteral("file:///etc/passwd"), QStringLiteral("http://"),
                               QStringLiteral("http://www.bank.example@evil.example/")};
    int n = 0;
    for (const QString& url : refused) {
        SurpriseSpec bad;
        bad.Url = url;
        Write(folder, QStringLiteral("refused-%1.html").arg(++n), bad);
    }
    return 0;
}
