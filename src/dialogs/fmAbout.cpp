/*
 * Shows the About box, and at most one at a time. A static QPointer remembers the live box;
 * ShowAbout uses it to act as a toggle, closing a box that is already open instead of opening a
 * second one. The constructor builds a fixed layout of strips, a version label and caption/value
 * lines. Each show centres the box and calls FormActivate, which lays out the grey squares once,
 * fills the texts from gSite and ReadAboutFacts, and refits the lines. The three link labels route
 * their mouse releases through eventFilter, which opens the matching web or mail address.
 */
#include "dialogs/fmAbout.h"

#include "core/gSite.h"
#include "delivery/AboutInfo.h"
#include "delivery/WebLinks.h"
#include "widgets/RoomForText.h"
#include "widgets/gWidgets.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The QPointer becomes null by itself once the box is destroyed, and the destructor also clears
// it, so Current() never hands back a destroyed box.
QPointer<TfrmAbout>& CurrentBox() {
    static QPointer<TfrmAbout> box;
    return box;
}

// The label is sized to its text only here; a value placed with empty text stays small until
// FitTexts sizes it again.
QLabel* PlaceLabel(QWidget* parent, int left, int top, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Styling alone would not make a label clickable: installing filter, which is the dialog, is what
// lets eventFilter see its mouse releases.
QLabel* MakeLink(QLabel* label, QObject* filter) {
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
    SetTextColour(label, Qt::blue);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(filter);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(346, 322);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    FillPage(this);

    const QColor strip = DesignColour(5614335);
    pnlTitle = Strip(this, QRect(0, 0, 346, 25), strip);
    // The light strip text would not read on this lighter strip.
    lblTitle = StripTitle(pnlTitle, TfrmAbout::tr("About"), QPoint(4, 3),
                          pnlTitle->palette().color(QPalette::WindowText));

    lblVersion = new QLabel(this);
    lblVersion->setGeometry(17, 44, 313, 43);
    lblVersion->setWordWrap(true);
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    SetTextColour(lblVersion, StripColour());

    lblHomePage = MakeLink(AddLine(188, 17, 91, TfrmAbout::tr("Home page:")), this);
    lblSupportMail = MakeLink(AddLine(204, 17, 91, TfrmAbout::tr("Support e-mail:")), this);
    lblNewsletter = MakeLink(AddLine(220, 17, 91, TfrmAbout::tr("Newsletter:")), this);
    Label4 = AddLine(253, 16, 107, TfrmAbout::tr("Memory:"));
    Label5 = AddLine(269, 16, 107, TfrmAbout::tr("System resources:"));

    pnlButtons = Strip(this, QRect(0, 297, 346, 25), strip);
    btnCancel = new QPushButton(TfrmAbout::tr("Close"), pnlButtons);
    btnCancel->setGeometry(282, 1, 59, 22);
    GrowButtonRowLeftward({btnCancel});
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAbout::btnCancelClick);

    // Registered only after the box is fully built, so a later ShowAbout finds it and closes it
    // instead of opening another.
    CurrentBox() = this;
}

TfrmAbout::~TfrmAbout() {
    if (CurrentBox() == this)
        CurrentBox() = nullptr;
}

TfrmAbout* TfrmAbout::Current() {
    return CurrentBox();
}

// The designed value column is kept in Lines so that FitTexts can move the value right of its
// caption. For example, AddLine(188, 17, 91, ...) puts the caption at x 17 and the value at x 91,
// both at y 188.
QLabel* TfrmAbout::AddLine(int top, int captionLeft, int valueLeft, const QString& caption) {
    QLabel* captionLabel = PlaceLabel(this, captionLeft, top, caption);
    QLabel* value = PlaceLabel(this, valueLeft, top);
    Lines.append({captionLabel, value, valueLeft});
    return value;
}

void TfrmAbout::FitTexts() {
    // The designed columns assume the designed font; a wider substitute moves
    // a value right of its caption, and a value too long for the window
    // breaks after a "/" or "-" into the free space below its line.
    constexpr int kGap = 4;
    constexpr int kRightMargin = 4;
    for (const Line& line : Lines) {
        line.Caption->adjustSize();
        // Worked example: if a caption's right edge is at 100, left = max(91, 100 + 1 + 4) = 105,
        // and room = 346 - 4 - 105 = 237.
        const int left = qMax(line.ValueLeft, line.Caption->geometry().right() + 1 + kGap);
        const int room = width() - kRightMargin - left;
        // A value broken by an earlier activation keeps its fixed size, which
        // would hide that it still does not fit on one line.
        line.Value->setMinimumSize(0, 0);
        line.Value->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        line.Value->setWordWrap(false);
        line.Value->adjustSize();
        // A value 300 wide in that 237 of room is wrapped to exactly 237 wide and made as tall as
        // heightForWidth asks.
        if (line.Value->width() > room) {
            line.Value->setWordWrap(true);
            line.Value->setFixedWidth(room);
            line.Value->setFixedHeight(line.Value->heightForWidth(room));
        }
        line.Value->move(left, line.Caption->y());
    }
}

void TfrmAbout::LayOutSquares() {
    // With the width of 346, (346 - 4) / 36 gives 9 columns of 32-pixel squares with 4-pixel gaps,
    // each column four squares tall starting at y 29.
    const int columns = (width() - 4) / 36;
    for (int i = 0; i < columns; ++i) {
        // The grey rises by 2 per column and ends at 255 in the last one: with 9 columns it runs
        // from 239 to 255.
        const int grey = (255 - 2 * (columns - 1) + 2 * i) & 0xFF;
        for (int j = 0; j < 4; ++j) {
            auto* square = new QWidget(this);
            square->setGeometry(4 + 36 * i, 29 + 36 * j, 32, 32);
            FillBackground(square, QColor(grey, grey, grey));
            // Lowering keeps each square behind the labels, which were all created earlier.
            square->lower();
            square->show();
            Squares.append(square);
        }
    }
}

void TfrmAbout::FormActivate() {
    // The squares are made only on the first activation; later shows would otherwise stack new
    // widgets on the old ones.
    if (Squares.isEmpty())
        LayOutSquares();
    setWindowTitle(QStringLiteral("Zorvane"));
    lblHomePage->setText(gSite::HomePage());
    lblSupportMail->setText(gSite::SupportMail());
    lblNewsletter->setText(gSite::NewsletterPage());
    // The facts are read afresh on every show, so the memory lines show current figures.
    const AboutFacts facts = ReadAboutFacts();
    lblVersion->setText(AboutVersionLabel(facts.VersionText, facts.CurrentYear));
    Label4->setText(FormatTotalMemory(facts.Memory.TotalPhys));
    Label5->setText(FormatMemoryLoad(facts.Memory.MemoryLoad));
    FitTexts();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    FormActivate();
}

void TfrmAbout::btnCancelClick() {
    done(kCloseResult);
}

void TfrmAbout::reject() {
    done(kCloseResult);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(kCloseResult);
        return;
    case Qt::Key_Escape:
        // Closing waits for the release, so the key does not reach another window.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmAbout::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        done(kCloseResult);
        return;
    }
    QDialog::keyReleaseEvent(event);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (label == lblHomePage)
                lblHomePageClick();
            else if (label == lblSupportMail)
                lblSupportMailClick();
            else if (label == lblNewsletter)
                lblNewsletterClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::lblHomePageClick() {
    OpenAddress(gSite::HomePage());
}

void TfrmAbout::lblSupportMailClick() {
    OpenMail(gSite::SupportMail(), QString(), QString());
}

void TfrmAbout::lblNewsletterClick() {
    OpenAddress(gSite::NewsletterPage());
}

int ShowAbout(QWidget* owner) {
    // A second request closes the open box and returns 0; the box's own exec returns kCloseResult
    // to whoever opened it.
    if (TfrmAbout* shown = TfrmAbout::Current()) {
        shown->done(TfrmAbout::kCloseResult);
        return 0;
    }
    TfrmAbout box(owner);
    const int result = box.exec();
    QCoreApplication::processEvents();
    return result;
}
