// The builder window's layout: every position and size as designed, on a
// client area of 518 x 535.
#include "app/fmMain.h"

#include "app/fmMainSeries.h"
#include "app/fmMainWidgets.h"
#include "widgets/gWidgets.h"

#include "Artwork.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

QFont PixelFont(const QFont& base, int pixels) {
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// A label whose width follows its text, so no caption is ever clipped.
QLabel* Caption(QWidget* parent, const QString& text, const QPoint& at, const QFont& font,
                const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetTextColour(label, colour);
    label->move(at);
    label->adjustSize();
    return label;
}

// What the series drop-down keeps for a name beside its caption, and the
// room that leaves the caption.
constexpr int kSeriesNameRoom = 40;
constexpr int kCaptionRoom = 119 - 2 - kSeriesNameRoom - 6;

// A caption too long for a language leaves the drop-down its room and ends
// in "...", its access key kept; the whole word is its tooltip.
void FitCaption(QLabel* caption) {
    const QString text = caption->text();
    const QString plain = WithoutAccessKey(text);
    const QFontMetrics metrics(caption->font());
    if (metrics.horizontalAdvance(plain) <= kCaptionRoom)
        return;
    QString shortened = metrics.elidedText(plain, Qt::ElideRight, kCaptionRoom);
    const qsizetype key = text.indexOf(QLatin1Char('&'));
    if (key >= 0 && key < shortened.size() - 1)
        shortened.insert(key, QLatin1Char('&'));
    caption->setText(shortened);
    caption->setToolTip(plain);
    caption->adjustSize();
}

QToolButton* ActionButton(QWidget* parent, const QRect& geometry, QAction* action,
                          const QString& image, const QSize& iconSize) {
    QToolButton* button = FlatButton(parent, action, image, iconSize);
    button->setGeometry(geometry);
    return button;
}

} // namespace

void TfrmMain::CreateLayout() {
    auto* client = new QWidget(this);
    client->setFixedSize(518, 535);
    FillPage(client);
    setCentralWidget(client);
    // Fixed size: the menu bar above the client area, nothing to resize.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont labelFont = PixelFont(font(), 16);
    const QFont headerFont = PixelFont(font(), 12);

    // Top strip: title, title picture (a link), toolbar.
    QWidget* top = Strip(client, QRect(0, 0, 518, 46));
    lblTitle = Caption(top, QStringLiteral("Zadad"), QPoint(8, 0), labelFont, StripTextColour());
    lblTitle->move(8, (46 - lblTitle->height()) / 2);
    // The picture follows the title; its blank right end may pass under the
    // toolbar, which stays on top.
    Image2 = new QLabel(top);
    Image2->setGeometry(lblTitle->geometry().right() + 5, 0, 275, 46);
    ShowArtwork(Image2, QStringLiteral("title"));
    Image2->setCursor(Qt::PointingHandCursor);

    const QSize toolbarImage(40, 40);
    const int sendWidth = 47 + 13; // the button and its drop-down arrow
    int x = 518 - 3 * 47 - sendWidth;
    btnBuild =
        ActionButton(top, QRect(x, 0, 47, 46), ActBuild, QStringLiteral("tb-build"), toolbarImage);
    x += 47;
    btnPreview = ActionButton(top, QRect(x, 0, 47, 46), ActPreview, QStringLiteral("tb-preview"),
                              toolbarImage);
    x += 47;
    btnSaveAs = ActionButton(top, QRect(x, 0, 47, 46), ActSaveAs, QStringLiteral("tb-saveas"),
                             toolbarImage);
    x += 47;
    btnSend = ActionButton(top, QRect(x, 0, sendWidth, 46), ActSendToMailRecipient,
                           QStringLiteral("tb-send"), toolbarImage);
    btnSend->setPopupMode(QToolButton::MenuButtonPopup);

    // The two picture columns.
    imgKeyTransparent = {ArtworkIcon(QStringLiteral("trans-0")),
                         ArtworkIcon(QStringLiteral("trans-1"))};
    const QSize buttonImage(25, 25);
    struct Column {
        int Left;
        QString Caption;
        TPictureList*& List;
        QListWidget*& Series;
        QComboBox*& SeriesBox;
        QString SeriesName; // what a screen reader calls the drop-down
        TThumbnailImages& Images;
        QToolButton*& Trans;
        QToolButton*& Import;
        QToolButton*& Modify;
        QToolButton*& Remove;
        QAction* ImportAction;
        QAction* ModifyAction;
        QAction* RemoveAction;
    };
    const Column columns[] = {
        {35, TfrmMain::tr("P&acket"), lbPackets, lbPacketsSeries, cbPacketsSeries,
         TfrmMain::tr("Packet series"), imgPackets, btnTransPacket, btnImportPacket,
         btnModifyPacket, btnRemovePacket, ActImportPacketPicture, ActModifyPacketPicture,
         ActRemovePacketPicture},
        {288, TfrmMain::tr("S&urprise"), lbSurprises, lbSurprisesSeries, cbSurprisesSeries,
         TfrmMain::tr("Surprise series"), imgSurprises, btnTransSurprise, btnImportSurprise,
         btnModifySurprise, btnRemoveSurprise, ActImportSurprisePicture, ActModifySurprisePicture,
         ActRemoveSurprisePicture},
    };
    for (const Column& column : columns) {
        const int left = column.Left;
        // Narrow bars of the strip colour frame the column.
        Strip(client, QRect(left - 3, 59, 3, 271));
        Strip(client, QRect(left + 220, 59, 3, 271));
        Strip(client, QRect(left - 3, 327, 226, 3));
        QWidget* header = Strip(client, QRect(left, 59, 220, 26));
        // A smaller caption than the labels' leaves the series drop-down room
        // for a name.
        QLabel* caption =
            Caption(header, column.Caption, QPoint(6, 0), headerFont, StripTextColour());
        FitCaption(caption);
        caption->move(6, (25 - caption->height()) / 2);
        // The series drop-down fills the strip between the caption, whose
        // access key leads to it, and the buttons.
        column.SeriesBox = new TSeriesBox(header);
        const int boxLeft = caption->geometry().right() + 2;
        column.SeriesBox->setGeometry(boxLeft, 0, 119 - boxLeft, 25);
        column.SeriesBox->setAccessibleName(column.SeriesName);
        caption->setBuddy(column.SeriesBox);
        column.Trans = FlatButton(header, QSize(21, 21));
        column.Trans->setGeometry(120, 0, 25, 25);
        column.Import = ActionButton(header, QRect(145, 0, 25, 25), column.ImportAction,
                                     QStringLiteral("btn-import"), buttonImage);
        column.Modify = ActionButton(header, QRect(170, 0, 25, 25), column.ModifyAction,
                                     QStringLiteral("btn-modify"), buttonImage);
        column.Remove = ActionButton(header, QRect(195, 0, 25, 25), column.RemoveAction,
                                     QStringLiteral("btn-remove"), buttonImage);

        column.List = new TPictureList(column.Images, client);
        column.List->setGeometry(left, 85, 220, 242);
        // The series lists are never shown; they hold the sorted series names.
        column.Series = new TListBox(client);
        column.Series->setVisible(false);
    }

    // The three sound rows, 33 pixels apart.
    struct SoundRow {
        QString Label;
        QListWidget*& Focus;
        TSoundPanel*& Panel;
        QToolButton*& Browse;
        QToolButton*& Clear;
        QAction* BrowseAction;
        QAction* ClearAction;
    };
    const SoundRow rows[] = {
        {TfrmMain::tr("Packet Sound"), lbPacketSound, pnlPacketSound, btn7, btn8,
         ActBrowsePacketSound, ActClearPacketSound},
        {TfrmMain::tr("Open Effect"), lbOpenEffect, pnlOpenEffectSound, btn9, btn10,
         ActBrowseOpenEffect, ActClearOpenEffect},
        {TfrmMain::tr("Surprise Sound"), lbSurpriseSound, pnlSurpriseSound, btn11, btn12,
         ActBrowseSurpriseSound, ActClearSurpriseSound},
    };
    int y = 340;
    for (const SoundRow& row : rows) {
        Caption(client, row.Label, QPoint(35, y + 7), labelFont, StripColour());
        // Item-less: it only holds the slot's keyboard focus.
        row.Focus = new TSoundSlot(client);
        row.Focus->setGeometry(240, y, 268, 33);
        row.Focus->setFrameShape(QFrame::NoFrame);
        row.Focus->setPalette(client->palette());
        row.Panel = new TSoundPanel(client);
        row.Panel->setGeometry(243, y + 4, 262, 25);
        QPalette panel = row.Panel->palette();
        panel.setColor(QPalette::Window, StripColour());
        panel.setColor(QPalette::WindowText, StripTextColour());
        row.Panel->setPalette(panel);
        row.Browse = ActionButton(row.Panel, QRect(0, 0, 25, 25), row.BrowseAction,
                                  QStringLiteral("btn-browse"), buttonImage);
        row.Clear = ActionButton(row.Panel, QRect(237, 0, 25, 25), row.ClearAction,
                                 QStringLiteral("btn-clear"), buttonImage);
        y += 33;
    }

    // Password and URL.
    Caption(client, TfrmMain::tr("Open Password"), QPoint(35, 450), labelFont, StripColour());
    edtPassword = new QLineEdit(client);
    edtPassword->setGeometry(243, 447, 263, 21);
    edtPassword->setMaxLength(50);
    Caption(client, TfrmMain::tr("Go to URL"), QPoint(35, 479), labelFont, StripColour());
    edtGoToURL = new QLineEdit(client);
    edtGoToURL->setGeometry(243, 476, 263, 21);
    edtGoToURL->setMaxLength(255);

    // Bottom strip.
    QWidget* bottom = Strip(client, QRect(0, 510, 518, 25));
    btnExit = new QPushButton(TfrmMain::tr("Exit"), bottom);
    btnExit->setGeometry(438, 1, 75, 23);

    setTabOrder(cbPacketsSeries, lbPackets);
    setTabOrder(lbPackets, cbSurprisesSeries);
    setTabOrder(cbSurprisesSeries, lbSurprises);
    setTabOrder(lbSurprises, lbPacketSound);
    setTabOrder(lbPacketSound, lbOpenEffect);
    setTabOrder(lbOpenEffect, lbSurpriseSound);
    setTabOrder(lbSurpriseSound, edtPassword);
    setTabOrder(edtPassword, edtGoToURL);
    setTabOrder(edtGoToURL, btnExit);
}
