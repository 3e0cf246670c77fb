/*
 * Drives the surprise window through its packet, revealed and ended stages with Google Test and
 * QTest, checking size, placement, painted pixels, window mask, the password prompt, address
 * opening and sound calls. Each test builds a surprise file from a SurpriseSpec in a temporary
 * folder, loads and places it, and shows a TfrmSurprise that owns a RecordingPlayer. The fixture
 * keeps a raw pointer to that player and records every URL the window asks to open instead of
 * launching it. Input is simulated with mouse clicks and key presses, and a password prompt is
 * answered by a callback queued before the input that raises it. Show replaces the previous
 * window, folder and player, so one test can present several surprises in turn.
 */
#include "engine/fmSurprise.h"

#include "engine/SurpriseFixture.h"
#include "engine/fmPassword.h"
#include "support/TestSupport.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the audio device: records what the window asks of it.
class RecordingPlayer : public SoundPlayer {
public:
    // Every request in order, as "open <name>", "play", "stop" or "close"; tests clear it between
    // steps so each comparison covers only the calls made by one action.
    QStringList Calls;
    QStringList Unplayable; // file names whose Open fails

    bool Open(const QString& path) override {
        const QString name = QFileInfo(path).fileName();
        Calls << QStringLiteral("open ") + name;
        // Opening succeeds only for an existing file whose name is not in Unplayable; a failed
        // open also marks the player closed, so a following Play stays silent.
        OpenNow = QFileInfo(path).isFile() && !Unplayable.contains(name);
        return OpenNow;
    }
    void Play() override {
        Calls << QStringLiteral("play");
        // Play counts as playing only when the last Open succeeded.
        PlayingNow = OpenNow;
    }
    void Stop() override {
        Calls << QStringLiteral("stop");
        PlayingNow = false;
    }
    void Close() override {
        Calls << QStringLiteral("close");
        OpenNow = PlayingNow = false;
    }
    bool IsOpen() const override { return OpenNow; }
    bool IsPlaying() const override { return PlayingNow; }

private:
    bool OpenNow = false;
    bool PlayingNow = false;
};

class SurpriseWindowTest : public ::testing::Test {
public:
    // The point (50, 40) lies inside both the 120x90 packet and the 160x100 surprise, so the same
    // click works at every stage.
    void Click() { QTest::mouseClick(Window.get(), Qt::LeftButton, {}, QPoint(50, 40)); }
    void Key(Qt::Key key) { QTest::keyClick(Window.get(), key); }

protected:
    // Builds wanted into a real surprise, loads it, and shows its window.
    TfrmSurprise& Show(const SurpriseSpec& wanted, const QStringList& unplayable = {}) {
        const ExtractedSurprise extracted = LoadSurpriseFile(BuildSurprise(wanted, Dir.path()));
        Folder = std::make_unique<PrivateSoundFolder>();
        auto player = std::make_unique<RecordingPlayer>();
        player->Unplayable = unplayable;
        // The window takes ownership of the player; this raw pointer stays valid only until the
        // next Show replaces Window.
        Player = player.get();
        Window =
            std::make_unique<TfrmSurprise>(PlaceSurprise(extracted, *Folder), std::move(player));
        // Addresses are collected in Opened instead of being opened, so tests can check exactly
        // which ones the window chose.
        Window->SetUrlOpener([this](const QUrl& url) { Opened << url; });
        Window->Present();
        // Pixel and mask checks that follow need the window exposed and painted first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        return *Window;
    }

    // grab renders the widget into a pixmap, so this reads what the window painted at a
    // window-relative point, not what is on screen.
    QRgb PixelShown(const QPoint& at) const { return Window->grab().toImage().pixel(at); }

    testsupport::TestHome Home;
    QTemporaryDir Dir;
    // Window is declared after Folder, so at teardown Window is destroyed before Folder.
    std::unique_ptr<PrivateSoundFolder> Folder;
    std::unique_ptr<TfrmSurprise> Window;
    RecordingPlayer* Player = nullptr;
    QList<QUrl> Opened;
};

TEST_F(SurpriseWindowTest, PacketShowsFramelessCentredAtItsOwnSize) {
    SurpriseSpec wanted;
    TfrmSurprise& window = Show(wanted);
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Packet);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(120, 90));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A Manhattan distance of up to 2 pixels between the two centres allows for rounding when
    // centring.
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_EQ(PixelShown({60, 45}), qRgb(200, 30, 30));
    EXPECT_EQ(PixelShown({3, 3}), qRgb(255, 255, 255));
    // An empty mask means the whole window is shown, since the default packet is not transparent.
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST_F(SurpriseWindowTest, APictureLargerThanTheScreenIsFittedAndCentred) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected geometry below depends on this 800-pixel width.
    ASSERT_EQ(screen.width(), 800); // the offscreen platform's screen
    SurpriseSpec wanted;
    wanted.Packet = MakePicture(1600, 300, qRgb(200, 30, 30), qRgb(255, 0, 255));
    wanted.PacketTransparent = true;
    TfrmSurprise& window = Show(wanted);
    // The 1600x300 picture is scaled by 800/1600 = 0.5 to 800x150, placed at x 0 and centred
    // vertically at screen.y() + (screen.height() - 150) / 2.
    EXPECT_EQ(window.geometry(), QRect(0, screen.y() + (screen.height() - 150) / 2, 800, 150));
    EXPECT_EQ(PixelShown({400, 75}), qRgb(200, 30, 30));
    // The key block, halved with the picture, is still see-through.
    EXPECT_FALSE(window.mask().contains(QPoint(4, 147)));
    EXPECT_TRUE(window.mask().contains(QPoint(12, 147)));
}

TEST_F(SurpriseWindowTest, PacketShownIsReportedOnceWhenPainted) {
    SurpriseSpec wanted;
    const ExtractedSurprise extracted = LoadSurpriseFile(BuildSurprise(wanted, Dir.path()));
    PrivateSoundFolder folder;
    TfrmSurprise window(PlaceSurprise(extracted, folder), std::make_unique<RecordingPlayer>());
    QSignalSpy shown(&window, &TfrmSurprise::PacketShown);
    window.Present();
    // Polls for up to 5000 ms until the first paint has been reported.
    ASSERT_EVENTUALLY((shown.size()) == (1), 5000);
    // Forcing a second paint and waiting 20 ms checks that the signal is not raised again.
    window.repaint();
    QTest::qWait(20);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(SurpriseWindowTest, ClickEnterOrSpaceReveals) {
    // Each way gets a fresh window from Show, because a revealed window cannot go back to the
    // packet.
    const std::pair<const char*, std::function<void(SurpriseWindowTest&)>> ways[] = {
        {"click", [](SurpriseWindowTest& t) { t.Click(); }},
        {"Return", [](SurpriseWindowTest& t) { t.Key(Qt::Key_Return); }},
        {"keypad Enter", [](SurpriseWindowTest& t) { t.Key(Qt::Key_Enter); }},
        {"Space", [](SurpriseWindowTest& t) { t.Key(Qt::Key_Space); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        TfrmSurprise& window = Show(SurpriseSpec());
        open(*this);
        EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Revealed);
        EXPECT_TRUE(window.isVisible());
        // The window takes the size of the default surprise picture, which differs from the
        // packet's 120x90.
        EXPECT_EQ(window.size(), QSize(160, 100));
        EXPECT_EQ(PixelShown({80, 50}), qRgb(30, 30, 200));
    }
}

TEST_F(SurpriseWindowTest, OtherInputLeavesThePacketClosed) {
    TfrmSurprise& window = Show(SurpriseSpec());
    // A right click, a letter and Tab are all ignored at the packet stage.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(50, 40));
    Key(Qt::Key_A);
    Key(Qt::Key_Tab);
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Packet);
    EXPECT_EQ(window.size(), QSize(120, 90));
}

TEST_F(SurpriseWindowTest, EscapeBeforeOpeningClosesWithoutRevealing) {
    SurpriseSpec wanted;
    // An address and a surprise sound are set so that escaping can be shown to use neither.
    wanted.Url = QStringLiteral("http://example.com/");
    wanted.SurpriseSound = QStringLiteral("s3.wav");
    wanted.SoundFiles = {{QStringLiteral("s3.wav"), TinyWav()}};
    TfrmSurprise& window = Show(wanted);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Ended);
    EXPECT_FALSE(Player->Calls.contains(QStringLiteral("open s3.wav")));
    EXPECT_TRUE(Opened.isEmpty());
    // Nothing brings it back.
    Click();
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Ended);
}

TEST_F(SurpriseWindowTest, ClickOrEscapeAfterTheRevealClosesAndGoesToTheAddress) {
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "click" : "Escape");
        Opened.clear();
        SurpriseSpec wanted;
        // The surrounding spaces are expected to be trimmed before the address is opened.
        wanted.Url = QStringLiteral("  http://example.com/greeting  ");
        TfrmSurprise& window = Show(wanted);
        Click();
        ASSERT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Revealed);
        Key(Qt::Key_Return); // does not end it
        Key(Qt::Key_Space);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(Opened.isEmpty());
        if (byClick)
            Click();
        else
            Key(Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Ended);
        // Exactly one address is opened, and only when the revealed window ends.
        EXPECT_EQ(Opened, QList<QUrl>{QUrl(QStringLiteral("http://example.com/greeting"))});
    }
}

TEST_F(SurpriseWindowTest, OnlyHttpAndHttpsAddressesAreEverOpened) {
    // Only the http and https schemes are accepted; file, javascript and ftp are refused, as is an
    // http address with user info before an @ in front of the host.
    const std::pair<const char*, bool> cases[] = {
        {"http://example.com/", true}, {"https://example.com/", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"ftp://example.com/", false}, {"http://www.bank.example@evil.example/", false},
    };
    for (const auto& [url, opens] : cases) {
        SCOPED_TRACE(url);
        Opened.clear();
        SurpriseSpec wanted;
        wanted.Url = QLatin1String(url);
        Show(wanted);
        // The first click reveals and the second ends the window, which is when an address would
        // be opened.
        Click();
        Click();
        EXPECT_EQ(Opened, opens ? QList<QUrl>{QUrl(QLatin1String(url))} : QList<QUrl>{});
    }
}

// Answers the password prompt with each text in turn, pressing OK each
// time; records what the prompt showed between tries.
struct PromptAnswers {
    QStringList Texts;
    // One entry per try that left the prompt open, so a right answer adds none.
    QStringList WrongShown; // the wrong-password text after each try ("" if none)
    // Starts true and is AND-ed after each wrong try, so any wrong try that leaves text in the box
    // makes it false.
    bool StillOpenAfterWrong = true;
};

PromptAnswers Answers(const QStringList& texts) {
    PromptAnswers answers;
    answers.Texts = texts;
    return answers;
}

// Must be called before the input that raises the prompt, since the callback answers the next
// modal dialog; answers must outlive that dialog.
void AnswerPrompt(PromptAnswers* answers) {
    testsupport::AnswerNextModal([answers](QWidget* modal) {
        auto* prompt = qobject_cast<TfrmPassword*>(modal);
        ASSERT_NE(prompt, nullptr);
        auto* ok = prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (const QString& text : answers->Texts) {
            // The prompt closing means the last text was accepted, so later texts are not tried.
            if (!prompt->isVisible())
                break;
            prompt->edtPassword->setText(text);
            ok->click();
            if (prompt->isVisible()) {
                answers->WrongShown
                    << (prompt->lblWrong->isVisible() ? prompt->lblWrong->text() : QString());
                answers->StillOpenAfterWrong =
                    answers->StillOpenAfterWrong && prompt->edtPassword->text().isEmpty();
            }
        }
        // Escape cancels a prompt still open after every text has been tried.
        if (prompt->isVisible())
            QTest::keyClick(prompt, Qt::Key_Escape);
    });
}

TEST_F(SurpriseWindowTest, AWrongPasswordIsRefusedAndTheRightOneOpens) {
    SurpriseSpec wanted;
    wanted.Password = QStringLiteral("Open sesame");
    TfrmSurprise& window = Show(wanted);
    PromptAnswers answers =
        Answers({QStringLiteral("open sesame"), QString(), QStringLiteral(" Open sesame ")});
    AnswerPrompt(&answers);
    Click();
    EXPECT_EQ(answers.WrongShown, QStringList({WrongPasswordText(), WrongPasswordText()}));
    EXPECT_TRUE(answers.StillOpenAfterWrong);
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Revealed);
    EXPECT_EQ(window.size(), QSize(160, 100));
}

TEST_F(SurpriseWindowTest, EscapeLeavesThePromptAndThePacketStaysClosed) {
    SurpriseSpec wanted;
    wanted.Password = QStringLiteral("pw");
    TfrmSurprise& window = Show(wanted);
    PromptAnswers giveUp = Answers({QStringLiteral("nope")});
    AnswerPrompt(&giveUp);
    // Return raises the prompt; "nope" is refused and AnswerPrompt then escapes, leaving the
    // packet closed.
    Key(Qt::Key_Return);
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Packet);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(120, 90));

    // A second try, and then it opens.
    PromptAnswers right = Answers({QStringLiteral("pw")});
    AnswerPrompt(&right);
    Click();
    EXPECT_TRUE(right.WrongShown.isEmpty());
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Revealed);
}

TEST_F(SurpriseWindowTest, AnOpeningBeforeTheRestIsReadWaitsForIt) {
    SurpriseSpec wanted;
    wanted.Password = QStringLiteral("pw");
    TfrmSurprise& window = Show(wanted);
    // After this the window waits for ReceiveRest, so a correct password alone does not reveal.
    window.ExpectRest();
    PromptAnswers right = Answers({QStringLiteral("pw")});
    AnswerPrompt(&right);
    Click();
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Packet);
    Click(); // waiting already: no second prompt
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Packet);
    EXPECT_EQ(window.size(), QSize(120, 90));

    // The rest brings a 150x110 picture, and the window reveals at that size.
    window.ReceiveRest(MakePicture(150, 110, qRgb(10, 160, 10), qRgb(0, 0, 0)), {}, {});
    EXPECT_EQ(window.CurrentStage(), TfrmSurprise::Stage::Revealed);
    EXPECT_EQ(window.size(), QSize(150, 110));
    EXPECT_EQ(PixelShown({75, 55}), qRgb(10, 160, 10));
}

// Each After list is compared with Calls right after its step: showing, the opening click, then
// the first Finished once the window is revealed.
struct SoundCase {
    const char* Name;
    const char* Packet;
    const char* Effect;
    const char* Surprise;
    QStringList Unplayable;
    QStringList AfterPresent; // what the player was asked, step by step
    QStringList AfterOpen;
    QStringList AfterEffectEnds;
};

TEST_F(SurpriseWindowTest, SoundsAreHandedToThePlayerInOrder) {
    // Turns a brace list of C strings into a QStringList for the case table.
    const auto L = [](std::initializer_list<const char*> items) {
        QStringList list;
        for (const char* item : items)
            list << QLatin1String(item);
        return list;
    };
    // The packet sound plays when shown; the click stops it and plays the open effect, and the
    // surprise sound starts when the effect's Finished arrives. With no effect, or one that fails
    // to open, the surprise sound starts at once on the click.
    const SoundCase cases[] = {
        {"all three",
         "s1.mid",
         "s2.wav",
         "s3.au",
         {},
         L({"open s1.mid", "play"}),
         L({"stop", "open s2.wav", "play"}),
         L({"open s3.au", "play"})},
        {"no open effect",
         "s1.mid",
         "",
         "s3.au",
         {},
         L({"open s1.mid", "play"}),
         L({"stop", "open s3.au", "play"}),
         {}},
        {"open effect cannot play",
         "s1.mid",
         "s2.mid",
         "s3.au",
         L({"s2.mid"}),
         L({"open s1.mid", "play"}),
         L({"stop", "open s2.mid", "open s3.au", "play"}),
         {}},
        {"one sound in every slot",
         "s1.wav",
         "s1.wav",
         "s1.wav",
         {},
         L({"open s1.wav", "play"}),
         L({"stop", "open s1.wav", "play"}),
         L({"open s1.wav", "play"})},
        {"surprise sound only", "", "", "s3.wav", {}, {}, L({"stop", "open s3.wav", "play"}), {}},
        {"no sounds", "", "", "", {}, {}, L({"stop"}), {}},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SurpriseSpec wanted;
        wanted.PacketSound = QLatin1String(c.Packet);
        wanted.OpenEffectSound = QLatin1String(c.Effect);
        wanted.SurpriseSound = QLatin1String(c.Surprise);
        // Each named sound is stored only once, so "one sound in every slot" writes s1.wav a
        // single time.
        for (const char* name : {c.Packet, c.Effect, c.Surprise}) {
            const QString entry = QLatin1String(name);
            const bool listed = std::any_of(wanted.SoundFiles.cbegin(), wanted.SoundFiles.cend(),
                                            [&](const auto& f) { return f.first == entry; });
            if (!entry.isEmpty() && !listed)
                wanted.SoundFiles.append({entry, TinyWav()});
        }
        Show(wanted, c.Unplayable);
        EXPECT_EQ(Player->Calls, c.AfterPresent);

        // The packet sound ending by itself changes nothing.
        emit Player->Finished();
        EXPECT_EQ(Player->Calls, c.AfterPresent);

        Player->Calls.clear();
        Click();
        EXPECT_EQ(Player->Calls, c.AfterOpen);

        Player->Calls.clear();
        emit Player->Finished();
        EXPECT_EQ(Player->Calls, c.AfterEffectEnds);
        // The surprise sound ending does not start anything again.
        Player->Calls.clear();
        emit Player->Finished();
        EXPECT_TRUE(Player->Calls.isEmpty());

        // Clicking the revealed window ends it; the player is closed last and nothing plays.
        Click();
        ASSERT_FALSE(Player->Calls.isEmpty());
        EXPECT_EQ(Player->Calls.last(), QStringLiteral("close"));
        EXPECT_FALSE(Player->Calls.contains(QStringLiteral("play")));
    }
}

TEST_F(SurpriseWindowTest, ClosingTheWindowSilencesIt) {
    SurpriseSpec wanted;
    wanted.PacketSound = QStringLiteral("s1.wav");
    wanted.SoundFiles = {{QStringLiteral("s1.wav"), TinyWav()}};
    TfrmSurprise& window = Show(wanted);
    // Closing the window directly, without revealing, must still close the player.
    window.close();
    EXPECT_EQ(Player->Calls.last(), QStringLiteral("close"));
}

TEST_F(SurpriseWindowTest, TheTransparencyColourIsSeeThrough) {
    SurpriseSpec wanted;
    wanted.PacketTransparent = true;
    wanted.SurpriseTransparent = false;
    TfrmSurprise& window = Show(wanted);
    const QRegion packetMask = window.mask();
    // In the default packet the key colour block ends at x 19, as the points on either side of
    // that edge show.
    EXPECT_FALSE(packetMask.contains(QPoint(5, 85))); // the key colour block
    EXPECT_FALSE(packetMask.contains(QPoint(19, 80)));
    EXPECT_TRUE(packetMask.contains(QPoint(20, 85))); // just beside it
    EXPECT_TRUE(packetMask.contains(QPoint(60, 45)));
    EXPECT_TRUE(packetMask.contains(QPoint(3, 3)));
    Click();
    EXPECT_TRUE(window.mask().isEmpty()); // the surprise is not transparent

    // The same spec is reused with the flags swapped, so only the surprise should get a mask.
    wanted.PacketTransparent = false;
    wanted.SurpriseTransparent = true;
    TfrmSurprise& second = Show(wanted);
    EXPECT_TRUE(second.mask().isEmpty());
    Click();
    // (5, 95) lies in the surprise's key colour block and is cut out, while the centre stays
    // shown.
    EXPECT_FALSE(second.mask().contains(QPoint(5, 95)));
    EXPECT_TRUE(second.mask().contains(QPoint(80, 50)));
}

} // namespace
