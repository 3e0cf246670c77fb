/*
 * Times the main window's start-up when ZORVANE_MEASURE_START is set. An event filter on both
 * picture lists' viewports prints when they are first painted and when every visible row of both
 * lists has a thumbnail, while a 5 ms timer records the longest gap between its ticks. After that
 * first screen the mode decides what follows: quit, wait for every thumbnail, or remove the
 * selected packet picture and time how soon the window answers after the question is answered.
 * Each figure is one name and one number on its own line of standard output.
 */
#include "app/StartMeasure.h"

#include "app/fmMain.h"
#include "app/fmMainWidgets.h"
#include "app/gPictureLists.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Flushed at once, so a process reading the pipe sees each figure as it happens rather than when
// the buffer fills.
void Print(const char* what, qint64 value) {
    std::printf("%s %lld\n", what, static_cast<long long>(value));
    std::fflush(stdout);
}

qint64 Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// True when every row from the topmost visible one down to the viewport's bottom has a non-null
// image in images, matched by row index; a list with no item at the top-left point counts as
// filled.
bool ScreenFilled(const QListWidget* list, const TThumbnailImages& images) {
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    if (!top.isValid())
        return true;
    for (int row = top.row(); row < list->count(); ++row) {
        if (list->visualItemRect(list->item(row)).top() >= list->viewport()->height())
            break;
        if (images.at(row).isNull())
            return false;
    }
    return true;
}

// Counts rows from row 0 whose top lies above the viewport's bottom; rows scrolled above the top
// also count, so this is the visible count only while the list is scrolled to its start.
int VisibleRows(const QListWidget* list) {
    int rows = 0;
    for (int row = 0; row < list->count(); ++row) {
        if (list->visualItemRect(list->item(row)).top() >= list->viewport()->height())
            break;
        ++rows;
    }
    return rows;
}

class TStartWatch : public QObject {
public:
    TStartWatch(TfrmMain& window, QByteArray mode)
        : QObject(&window), Window(window), Mode(std::move(mode)) {
        for (QListWidget* list : {Window.lbPackets, Window.lbSurprises})
            list->viewport()->installEventFilter(this);
        // Each timeout measures the time since the previous one; a gap well above 5 ms means the
        // window's thread was busy.
        Tick.setInterval(5);
        connect(&Tick, &QTimer::timeout, this, &TStartWatch::Ticked);
        Tick.start();
        Since.start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Stage 0 is nothing painted, 1 shown, 2 first screen found, 3 waiting for every
        // thumbnail; paints after stage 1 are ignored, and the event is never consumed, so the
        // lists still paint.
        if (event->type() != QEvent::Paint || Stage > 1)
            return false;
        if (Stage == 0) {
            Print("shown", Now());
            Stage = 1;
        }
        if (ScreenFilled(Window.lbPackets, Window.imgPackets) &&
            ScreenFilled(Window.lbSurprises, Window.imgSurprises)) {
            Stage = 2;
            // After this paint has drawn them.
            QTimer::singleShot(0, this, &TStartWatch::FirstScreen);
        }
        return false;
    }

private:
    void FirstScreen() {
        Print("first-screen", Now());
        Print("first-screen-rows", VisibleRows(Window.lbPackets));
        if (Mode == "remove") {
            Remove();
        } else if (Mode != "all") {
            QApplication::quit();
        } else {
            // The longest wait starts again here, so only the wait for the remaining thumbnails
            // counts.
            Longest = 0;
            Since.restart();
            Stage = 3;
        }
    }

    // The window's thread answers a timer every 5 ms while it is free.
    void Ticked() {
        // restart returns the time since the previous tick and starts timing the next one.
        Longest = std::max(Longest, Since.restart());
        if (Stage == 3 && !ThumbnailsComing(Window.lbPackets) &&
            !ThumbnailsComing(Window.lbSurprises)) {
            Print("all-made", Now());
            Print("longest-wait-ms", Longest);
            QApplication::quit();
        }
    }

    void Remove() {
        // Polls every 10 ms for a modal message box, records when it found one and clicks its Yes;
        // it stops after the first box it finds.
        auto* answer = new QTimer(this);
        auto clicked = std::make_shared<qint64>(0);
        connect(answer, &QTimer::timeout, this, [answer, clicked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer->stop();
                *clicked = Now();
                box->button(QMessageBox::Yes)->click();
            }
        });
        answer->start(10);
        Window.ActRemovePacketPicture->trigger();
        // Queued behind the removal; the difference from the recorded click is how long the window
        // took before its event loop ran this.
        QTimer::singleShot(0, this, [clicked] {
            Print("removed-answered-ms", Now() - *clicked);
            QApplication::quit();
        });
    }

    TfrmMain& Window;
    QByteArray Mode;
    QTimer Tick;
    QElapsedTimer Since;
    qint64 Longest = 0;
    int Stage = 0;
};

} // namespace

void MeasureStart(TfrmMain& window) {
    // An unset or empty variable starts no measuring at all.
    const QByteArray mode = qgetenv("ZORVANE_MEASURE_START");
    if (!mode.isEmpty())
        new TStartWatch(window, mode); // owned by the window
}
