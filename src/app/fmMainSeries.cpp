// The series drop-downs: which series of each library the builder shows,
// chosen by the user and remembered between runs.
#include "app/fmMainSeries.h"

#include "app/fmMain.h"
#include "app/gPictureLists.h"
#include "core/gRegistry.h"
#include "library/SeriesFolders.h"
#include "widgets/gWidgets.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

namespace {

// The stored value is the series folder's name, under the form and the
// list it belongs to, as the import dialogs keep their folders.
const QString kPacketsSeriesValue = QStringLiteral("frmMainlbPacketsSeries");
const QString kSurprisesSeriesValue = QStringLiteral("frmMainlbSurprisesSeries");

constexpr int kArrowWidth = 6;
constexpr int kPadding = 2;

QStringList BoxItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// The drop-down follows the series list, whoever changes it: the start, a
// pick, or an import that makes the Custom series.
void ShowSeriesList(const QListWidget* list, QComboBox* box) {
    const QSignalBlocker blocker(box);
    const QStringList names = ItemStrings(list);
    if (BoxItems(box) != names) {
        box->clear();
        box->addItems(names);
    }
    box->setCurrentIndex(ItemIndex(list));
    box->setEnabled(!names.isEmpty());
    box->setToolTip(box->currentText());
}

void FollowSeriesList(QListWidget* list, QComboBox* box) {
    const auto show = [list, box] { ShowSeriesList(list, box); };
    QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, show);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, show);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, show);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, box, show);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, show);
    QObject::connect(list, &QListWidget::itemSelectionChanged, box, show);
    show();
}

// Selects the pick in the series list; false when it names no series.
bool PickSeries(QListWidget* list, int index) {
    if (index < 0 || index >= list->count())
        return false;
    SetItemIndex(list, index);
    return true;
}

} // namespace

TSeriesBox::TSeriesBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void TSeriesBox::showPopup() {
    // Every name is read whole in the list, however narrow the strip.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 4 * kPadding);
    QComboBox::showPopup();
}

void TSeriesBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    const QRect area = rect();
    const QColor ink = isEnabled() ? StripTextColour() : StripTextColour().darker(160);
    painter.fillRect(area, StripColour());

    const int arrowLeft = area.width() - kPadding - kArrowWidth;
    const QRect textArea(kPadding, 0, arrowLeft - 1 - kPadding, area.height());
    painter.setPen(ink);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(currentText(), Qt::ElideRight, textArea.width()));

    QPainterPath arrow;
    const qreal top = area.height() / 2.0 - 1.5;
    arrow.moveTo(arrowLeft, top);
    arrow.lineTo(arrowLeft + kArrowWidth, top);
    arrow.lineTo(arrowLeft + kArrowWidth / 2.0, top + 3);
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(arrow, ink);

    // The keyboard's place, as the other Tab stops show theirs.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void TfrmMain::ConnectSeriesBoxes() {
    FollowSeriesList(lbPacketsSeries, cbPacketsSeries);
    FollowSeriesList(lbSurprisesSeries, cbSurprisesSeries);
    connect(cbPacketsSeries, &QComboBox::activated, this, &TfrmMain::cbPacketsSeriesSelect);
    connect(cbSurprisesSeries, &QComboBox::activated, this, &TfrmMain::cbSurprisesSeriesSelect);
}

void TfrmMain::SelectChosenSeries(QListWidget* seriesList) {
    const QString& valueName =
        seriesList == lbPacketsSeries ? kPacketsSeriesValue : kSurprisesSeriesValue;
    SetItemIndex(seriesList,
                 StartSeriesIndex(ItemStrings(seriesList), ReadSetting(kSettingsKey, valueName)));
}

// A pick is the series list's click: its handler loads the series and
// compares the index with the last build. The choice is stored afterwards,
// so a store that cannot be written still leaves the series shown.
void TfrmMain::cbPacketsSeriesSelect(int index) {
    if (!PickSeries(lbPacketsSeries, index))
        return;
    lbPacketsSeriesClick();
    WriteSetting(kSettingsKey, kPacketsSeriesValue, lbPacketsSeries->item(index)->text());
}

void TfrmMain::cbSurprisesSeriesSelect(int index) {
    if (!PickSeries(lbSurprisesSeries, index))
        return;
    lbSurprisesSeriesClick();
    WriteSetting(kSettingsKey, kSurprisesSeriesValue, lbSurprisesSeries->item(index)->text());
}
