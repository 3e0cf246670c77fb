/*
 * Runs the recipient's window through the Packet, Revealed and Ended stages. ShowPicture keys a
 * picture and hands it to LayOut, which scales it and places the window on the screen or, when
 * Maximized, places the picture inside the full-screen see-through window. Opening goes through
 * OpenPacket, the password prompt when one is set, and Reveal, which is held back in RevealWanted
 * until ReceiveRest delivers the rest of the surprise. After the reveal, the open effect's
 * Finished signal starts the surprise sound, and Finish closes the window before it opens the
 * address.
 */
#include "engine/fmSurprise.h"

#include "engine/ShownPicture.h"
#include "engine/EngineTexts.h"
#include "engine/fmPassword.h"
#include "winengine/PicturePlacement.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

// Matched by prefix, so every Wayland platform plugin name counts.
bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

TfrmSurprise::TfrmSurprise(LoadedSurprise surprise, std::unique_ptr<SoundPlayer> player,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Surprise(std::move(surprise)),
      Sounds(player ? std::move(player) : std::make_unique<SoundPlayer>()),
      OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }), Maximized(OnWayland()) {
    // The see-through background lets the area around the picture in the maximized window show
    // what lies behind it.
    if (Maximized)
        setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(EngineText(&surprise::RecipientTexts::Title));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(Sounds.get(), &SoundPlayer::Finished, this, &TfrmSurprise::OnSoundFinished);
    ShowPicture(Surprise.PacketImage, Surprise.Record.PacketTransparent,
                Surprise.Record.PacketTransparentColour);
}

TfrmSurprise::~TfrmSurprise() = default;

void TfrmSurprise::ShowPicture(const QImage& image, bool transparent, const BgrTriple& colour) {
    Picture = image;
    // Keying applies only when the record asks for it and KeyApplies accepts the colour for this
    // image.
    Keyed = transparent && KeyApplies(image, colour);
    Key = colour;
    LayOut();
}

void TfrmSurprise::LayOut() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : devicePixelRatioF();
    QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), Picture.size());
    // Once the maximized window is shown, its own rectangle is the space the compositor gave it,
    // not the screen's available geometry.
    if (Maximized && isVisible())
        area = rect();
    // PlacePicture works in device pixels: at dpr 1.5, an area 1366 wide is passed as
    // lround(2049.0) = 2049.
    const surprise::Placement placement = surprise::PlacePicture(
        {0, 0, int(std::lround(area.width() * dpr)), int(std::lround(area.height() * dpr))}, dpr,
        Picture.width(), Picture.height());
    const surprise::Area& at = placement.Shown;
    Shown = KeyedAndScaled(Picture, Keyed, Key, QSize(at.Width, at.Height), placement.Smooth);
    if (Maximized) {
        Shown.setDevicePixelRatio(dpr);
        ShownAt = QPointF(at.X / dpr, at.Y / dpr);
        setMask(SolidRegion(Shown, dpr, QPoint(at.X, at.Y), 1));
        // Resizing only before the window is shown means the LayOut that resizeEvent calls never
        // resizes again, so it cannot loop.
        if (!isVisible())
            resize(area.size());
    } else {
        // The mask's edge lies where the picture is at least half covered.
        const QRegion solid = Keyed ? SolidRegion(Shown, dpr, QPoint(), 128) : QRegion();
        // The mask now carries the outline, so the picture itself is drawn opaque.
        if (Keyed)
            Shown = Opaque(Shown);
        Shown.setDevicePixelRatio(dpr);
        ShownAt = QPointF();
        // Rounded up, so the window is never smaller than the picture: 301 device pixels at dpr 2
        // give 151.
        const QSize size(int(std::ceil(at.Width / dpr)), int(std::ceil(at.Height / dpr)));
        setFixedSize(size);
        // An unkeyed picture gives an empty region, and then the whole rectangle is shown.
        if (solid.isEmpty())
            clearMask();
        else
            setMask(solid);
        setGeometry(QRect(area.topLeft() + QPoint(int(at.X / dpr), int(at.Y / dpr)), size));
    }
    update();
}

void TfrmSurprise::Present() {
    if (Maximized)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
    setFocus();
    PlaySound(Surprise.PacketSound);
}

void TfrmSurprise::PlaySound(const QString& path) {
    // A sound started here never chains, so its Finished signal does not start the surprise sound.
    EffectPlaying = false;
    // An empty path, or a file the player cannot open, leaves the window silent.
    if (path.isEmpty() || !Sounds->Open(path))
        return;
    Sounds->Play();
}

void TfrmSurprise::OpenPacket() {
    // Ignored outside the packet stage, while the prompt's own event loop is running, and while an
    // earlier opening is already waiting.
    if (StageNow != Stage::Packet || Prompting || RevealWanted)
        return;
    if (!Surprise.Record.OpenPassword.isEmpty()) {
        Prompting = true;
        TfrmPassword prompt(
            [this](const QString& typed) { return IsOpenPassword(Surprise.Record, typed); }, this);
        const int answer = prompt.exec();
        Prompting = false;
        // The stage is checked again, because events handled during exec may have changed it.
        if (answer != QDialog::Accepted || StageNow != Stage::Packet)
            return;
    }
    // The opening is remembered, and ReceiveRest carries it out.
    if (RestPending) {
        RevealWanted = true;
        return;
    }
    Reveal();
}

void TfrmSurprise::ReceiveRest(const QImage& surpriseImage, const QString& openEffectSound,
                               const QString& surpriseSound) {
    Surprise.SurpriseImage = surpriseImage;
    Surprise.OpenEffectSound = openEffectSound;
    Surprise.SurpriseSound = surpriseSound;
    RestPending = false;
    // The opening that waited is carried out now, unless the window left the packet stage
    // meanwhile.
    if (RevealWanted && StageNow == Stage::Packet) {
        RevealWanted = false;
        Reveal();
    }
}

void TfrmSurprise::Reveal() {
    StageNow = Stage::Revealed;
    // The packet sound stops before the reveal starts its own sounds.
    Sounds->Stop();
    ShowPicture(Surprise.SurpriseImage, Surprise.Record.SurpriseTransparent,
                Surprise.Record.SurpriseTransparentColour);
    // The surprise sound follows the open effect; without an effect that
    // plays, it starts at once.
    if (!Surprise.OpenEffectSound.isEmpty() && Sounds->Open(Surprise.OpenEffectSound)) {
        Sounds->Play();
        // This flag is set only here, so only the open effect's end starts the surprise sound.
        EffectPlaying = true;
        return;
    }
    PlaySound(Surprise.SurpriseSound);
}

void TfrmSurprise::OnSoundFinished() {
    if (StageNow == Stage::Revealed && EffectPlaying)
        PlaySound(Surprise.SurpriseSound);
}

void TfrmSurprise::Finish() {
    // Ended makes any later call do nothing.
    if (StageNow != Stage::Revealed)
        return;
    StageNow = Stage::Ended;
    Sounds->Close();
    // The window closes before the address opens.
    close();
    const QUrl address = GoToAddress(Surprise.Record);
    // SetUrlOpener may leave an empty function, which is skipped.
    if (!address.isEmpty() && OpenUrl)
        OpenUrl(address);
}

void TfrmSurprise::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(ShownAt, Shown);
    // PacketShown is emitted once, on the first paint of the packet.
    if (!PacketPainted && StageNow == Stage::Packet) {
        PacketPainted = true;
        emit PacketShown();
    }
}

void TfrmSurprise::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (StageNow == Stage::Packet)
        OpenPacket();
    else if (StageNow == Stage::Revealed)
        Finish();
}

void TfrmSurprise::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (StageNow == Stage::Packet)
            OpenPacket();
        return;
    case Qt::Key_Escape:
        if (StageNow == Stage::Revealed) {
            Finish();
        } else if (StageNow == Stage::Packet) {
            // Escape before the reveal ends the window without showing the surprise or opening the
            // address.
            StageNow = Stage::Ended;
            close();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TfrmSurprise::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The compositor has given the maximized window its size.
    if (Maximized)
        LayOut();
}

void TfrmSurprise::closeEvent(QCloseEvent* event) {
    // However the window goes, no sound outlives it.
    Sounds->Close();
    QWidget::closeEvent(event);
}
