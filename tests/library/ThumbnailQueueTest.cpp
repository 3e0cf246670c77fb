/*
 * Checks ThumbnailQueue, which takes a list of paths and a pixel ratio through Start. It emits
 * Made for each path with a thumbnail, or with nothing for a picture that cannot be read, and
 * emits Idle when the work runs out. Pausing before Start lets a test reorder work with Prefer, or
 * remove it with Drop, before any worker begins. A later Start or Cancel ends the earlier run,
 * including the paths workers already hold.
 */
#include "library/ThumbnailQueue.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

using testsupport::TestHome;
using testsupport::WriteFile;

namespace {

QStringList WritePictures(const QString& folder, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(120, 100, QImage::Format_RGB32);
        // The hue steps by 7 degrees per picture, so the files differ in content.
        image.fill(QColor::fromHsv(i * 7 % 360, 200, 200));
        const QString path = folder + QStringLiteral("/p%1.png").arg(i);
        WriteFile(path, QByteArray());
        image.save(path, "PNG");
        paths.append(path);
    }
    return paths;
}

} // namespace

TEST(ThumbnailQueue, PreferredPicturesComeFirstAndEveryOtherOnceAfterThem) {
    TestHome home;
    const QStringList paths = WritePictures(home.Path(), 24);
    const QString broken = WriteFile(home.Path() + "/broken.png", "no picture");
    ThumbnailQueue queue;
    QStringList delivered;
    QStringList failed;
    QObject::connect(&queue, &ThumbnailQueue::Made,
                     [&](const QString& path, const std::optional<Thumbnail>& made) {
                         (made ? delivered : failed).append(path);
                     });
    QSignalSpy idle(&queue, &ThumbnailQueue::Idle);
    // Paused first, so that Prefer reorders the whole list before any worker picks a path.
    queue.SetPaused(true);
    queue.Start(paths + QStringList{broken}, 1.0);
    // More preferred than there are workers: whichever finishes first was
    // taken before any other finished.
    const QStringList preferred = paths.mid(16, 8);
    queue.Prefer(preferred);
    EXPECT_TRUE(queue.Busy());
    queue.SetPaused(false);
    ASSERT_TRUE(idle.wait(60000));
    EXPECT_FALSE(queue.Busy());
    ASSERT_FALSE(delivered.isEmpty());
    EXPECT_TRUE(preferred.contains(delivered.first())) << delivered.first().toStdString();
    QStringList sorted = delivered;
    sorted.sort();
    QStringList expected = paths;
    expected.sort();
    // Each picture arrives exactly once, and sorting both lists ignores the order workers finished
    // in.
    EXPECT_EQ(sorted, expected) << "each once";
    // The broken file comes through Made with an empty optional, once, and never among the
    // delivered pictures.
    EXPECT_EQ(failed, QStringList{broken});
}

TEST(ThumbnailQueue, WorkGivenUpIsNeverHandedBack) {
    TestHome home;
    const QStringList paths = WritePictures(home.Path(), 6);
    ThumbnailQueue queue;
    QStringList delivered;
    QObject::connect(
        &queue, &ThumbnailQueue::Made,
        [&](const QString& path, const std::optional<Thumbnail>&) { delivered.append(path); });
    QSignalSpy idle(&queue, &ThumbnailQueue::Idle);

    queue.SetPaused(true);
    queue.Start(paths, 1.0);
    // Paths 0 and 5 are dropped while nothing runs, so only paths 1 to 4 are ever made.
    queue.Drop({paths.at(0), paths.at(5)});
    queue.SetPaused(false);
    ASSERT_TRUE(idle.wait(60000));
    delivered.sort();
    EXPECT_EQ(delivered, paths.mid(1, 4)) << "dropped paths";

    // A new start (another series) and a cancel (closing) end the old work,
    // even the thumbnails already being made.
    delivered.clear();
    queue.Start(paths, 1.0);
    // The second Start replaces the six paths of the first one at once, so only its two paths are
    // delivered.
    queue.Start(paths.mid(0, 2), 1.0);
    ASSERT_EVENTUALLY(!queue.Busy(), 60000);
    delivered.sort();
    EXPECT_EQ(delivered, paths.mid(0, 2));
    delivered.clear();
    queue.Start(paths, 1.0);
    // Cancel makes the queue idle right away. Events processed afterwards carry no Made from the
    // cancelled run.
    queue.Cancel();
    EXPECT_FALSE(queue.Busy());
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered.isEmpty());
}
