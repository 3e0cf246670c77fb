/*
 * Implements the builder's list box, picture list, sound slot and sound panel widgets. TListBox
 * turns a mouse release on an item, or a key that moves the current row, into Click, and a typed
 * character into KeyPress. TPictureList draws each row through a delegate that reads the thumbnail
 * vector by reference, and routes drops: a drag from inside the program goes to DragOver and
 * DragDrop, local files from outside go to FilesDropped, and every accepted drop is a copy.
 * TSoundSlot rings its viewport while focused, and TSoundPanel emits Click and DblClick and hands
 * outside files to FilesDropped. Each std::function callback may be empty and is checked before it
 * is called.
 */
#include "app/fmMainWidgets.h"

#include "library/Thumbnails.h"
#include "widgets/gWidgets.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Any valid index replaces the whole selection with that single item, whatever the modifiers; an
// invalid index, a click on empty space, changes nothing.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    Q_UNUSED(event);
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // The base handles the release first, so the selection already shows the click when Click
    // fires; a release off every item emits nothing.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit Click();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    // Only a key that moves the current row counts as a click: Down on the last row leaves the row
    // as it was and emits no Click. KeyPress follows for any key with text, and carries only its
    // first character.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit Click();
    const QString text = event->text();
    if (!text.isEmpty())
        emit KeyPress(text.at(0));
}

namespace {

// Owner drawing of one picture: the brush fills the item, the thumbnail
// sits centred 5 pixels from the top, no text.
class TThumbnailDelegate : public QStyledItemDelegate {
public:
    // The vector is held by reference, so it must outlive the list that owns this delegate.
    TThumbnailDelegate(const TThumbnailImages& images, QObject* parent)
        : QStyledItemDelegate(parent), Images(images) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect rect = option.rect;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->fillRect(
            rect, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
        const int row = index.row();
        // A row without an entry in Images gets only its background.
        if (row >= 0 && row < Images.size()) {
            // The item's right edge as the list reports it, exclusive.
            const int right = rect.x() + rect.width();
            // With rect.x() 0 and a width of 300, x is (300 - kThumbnailSize) / 2.
            const int x = rect.x() + (right - kThumbnailSize) / 2;
            const QImage& image = Images.at(row);
            if (!image.isNull()) {
                painter->drawImage(QPoint(x, rect.y() + 5), image);
            } else {
                // Still being made: a frame where it will be.
                painter->setPen(option.palette.color(group, QPalette::Mid));
                // One pixel less on each side because drawRect with a one-pixel pen covers one
                // extra pixel, so the frame takes the thumbnail's own footprint.
                painter->drawRect(x, rect.y() + 5, kThumbnailSize - 1, kThumbnailSize - 1);
            }
        }
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            // Copies state, rect and palette from the item's options. The background colour
            // matches the fill above, so the style can draw a frame that contrasts with it.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget* widget = option.widget;
            // With no widget there is no style, and no focus frame is drawn.
            QStyle* style = widget ? widget->style() : nullptr;
            if (style)
                style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    // Every row has the same height, which setUniformItemSizes lets the list take from one hint.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), TPictureList::kItemHeight);
    }

private:
    const TThumbnailImages& Images;
};

} // namespace

TPictureList::TPictureList(const TThumbnailImages& images, QWidget* parent)
    : TListBox(parent), ImageList(images) {
    setItemDelegate(new TThumbnailDelegate(ImageList, this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

// Whatever actions the base offers, only Copy is passed on, so the source item is never removed as
// it would be by a move.
void TPictureList::startDrag(Qt::DropActions supportedActions) {
    Q_UNUSED(supportedActions);
    // A drag copies: the source picture always stays where it was.
    QListWidget::startDrag(Qt::CopyAction);
}

// Checked on enter, move and drop alike, so a drop is tested again before it is delivered. An
// inside drag needs a DragOver that answers true.
bool TPictureList::Accepts(QDropEvent* event) const {
    if (QObject* source = event->source())
        return DragOver && DragOver(source);
    return !DroppedLocalFiles(event->mimeData()).isEmpty();
}

void TPictureList::dragEnterEvent(QDragEnterEvent* event) {
    if (Accepts(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TPictureList::dragMoveEvent(QDragMoveEvent* event) {
    if (Accepts(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TPictureList::dropEvent(QDropEvent* event) {
    if (!Accepts(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Inside drags go only to DragDrop, even when they carry files. The base dropEvent is never
    // called, so the list inserts no items of its own.
    if (QObject* source = event->source()) {
        if (DragDrop)
            DragDrop(source);
    } else if (FilesDropped) {
        FilesDropped(DroppedLocalFiles(event->mimeData()));
    }
}

void TSoundSlot::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus())
        return;
    // Drawn after the base paint so that it lies over the items; the one-pixel inset keeps the
    // two-pixel pen inside the viewport.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void TSoundSlot::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Repaints the viewport so the ring appears or disappears at once.
    viewport()->update();
}

void TSoundSlot::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

TSoundPanel::TSoundPanel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setAcceptDrops(true);
}

void TSoundPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that ends outside the panel gives no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void TSoundPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    // The releases around a double-click still go through mouseReleaseEvent, so Click is emitted
    // as well.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void TSoundPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Unlike the picture list, the panel refuses every drag from inside the program.
    if (!event->source() && !DroppedLocalFiles(event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TSoundPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->source() && !DroppedLocalFiles(event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TSoundPanel::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedLocalFiles(event->mimeData());
    if (event->source() || files.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (FilesDropped)
        FilesDropped(files);
}
