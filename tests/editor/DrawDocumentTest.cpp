#include "editor/DrawDocument.h"

#include "editor/DrawRules.h"
#include "platform/PictureReader.h"

#include "DrawFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using drawtest::Filled;
using drawtest::Numbered;
using drawtest::Snapshot;

namespace {

constexpr QRgb kBackground = 0xFF20A040u; // the key of the fixture pictures

class DrawDocumentTest : public ::testing::Test {
protected:
    // A picture on a plain background: its bottom-left pixel, and one pixel
    // of the subject that happens to have the same colour.
    QString Picture(int w, int h, const QString& name = QStringLiteral("p.png")) {
        QImage image = Filled(w, h, kBackground);
        image.setPixel(w / 2, h / 2, qRgb(200, 10, 10));
        image.setPixel(1, 0, qRgb(200, 10, 10));
        const QString path = Dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QTemporaryDir Dir;
    DrawDocument Doc;
};

} // namespace

TEST_F(DrawDocumentTest, OpeningMakesTheKeyedBaseLayerAroundTheCanvasCentre) {
    Doc.Open(QStringLiteral(" ") + Picture(400, 300) + QStringLiteral("\t"));
    ASSERT_EQ(Doc.Layers().size(), 1u);
    const DrawLayer& base = Doc.Layers()[0];
    EXPECT_EQ(base.Location, (LayerLocation{-198, -148, 202, 152}));
    EXPECT_EQ(base.Tag, kBaseLayerTag);
    EXPECT_EQ(Doc.LayerCount(), 2);
    EXPECT_TRUE(Doc.HasFrame());
    EXPECT_EQ(Doc.SelectionId(), base.Id);
    EXPECT_EQ(Doc.TransparentColor(), 0x40A020u);
    // Keyed: alpha 0, colour kept so that Reset can bring it back.
    EXPECT_EQ(base.Bitmap.pixel(0, 299), kBackground & 0x00FFFFFFu);
    EXPECT_EQ(base.Bitmap.pixel(399, 0), kBackground & 0x00FFFFFFu);
    EXPECT_EQ(base.Bitmap.pixel(200, 150), qRgb(200, 10, 10));
    EXPECT_TRUE(Doc.Unchanged());
    EXPECT_FALSE(Doc.UndoStack().canUndo());
    EXPECT_FALSE(KeyState(Doc, false).Save);
}

TEST_F(DrawDocumentTest, OpeningNothingOrAnUnreadablePictureLeavesAnEmptyDocument) {
    Doc.Open(QStringLiteral("  "));
    EXPECT_EQ(Doc.LayerCount(), 0);
    EXPECT_TRUE(Doc.Unchanged());

    const QString broken = Dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_THROW(Doc.Open(broken), PictureError);
    EXPECT_EQ(Doc.LayerCount(), 0);
    EXPECT_TRUE(Doc.Unchanged());
    EXPECT_EQ(Doc.TransparentColor(), 0u);
}

TEST_F(DrawDocumentTest, NewLayersLandCentredOnTheViewCentreWithExactHalves) {
    Doc.Open(Picture(400, 300));
    Doc.SetViewCentre(QPoint(100, -50));
    ASSERT_TRUE(Doc.LoadClipArtPicture(Picture(3, 5, QStringLiteral("small.bmp"))));
    const DrawLayer& added = Doc.Layers().back();
    EXPECT_EQ(added.Location, (LayerLocation{98.5f, -52.5f, 101.5f, -47.5f}));
    EXPECT_EQ(added.Tag, kContentLayerTag);
    EXPECT_EQ(Doc.SelectionId(), added.Id);
    EXPECT_EQ(Doc.LayerCount(), 3);
    EXPECT_FALSE(Doc.Unchanged());
}

TEST_F(DrawDocumentTest, KeyingMatchesTheOpaqueColourExactly) {
    QImage bitmap = Filled(4, 1, qRgb(9, 8, 7));
    bitmap.setPixel(1, 0, qRgba(9, 8, 7, 128)); // same colour, half transparent
    bitmap.setPixel(2, 0, qRgb(9, 8, 6));       // one step off
    ASSERT_TRUE(Doc.AddPicture(bitmap, QStringLiteral("Paste")));
    const QImage& keyed = Doc.Layers().back().Bitmap;
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 0)), 128);
    EXPECT_EQ(keyed.pixel(2, 0), qRgb(9, 8, 6));
    EXPECT_EQ(qAlpha(keyed.pixel(3, 0)), 0);
}

TEST_F(DrawDocumentTest, EmptyPicturesAddNothing) {
    EXPECT_FALSE(Doc.AddPicture(QImage(), QStringLiteral("Paste")));
    EXPECT_FALSE(
        Doc.AddReadyLayer(QImage(0, 5, QImage::Format_ARGB32), {}, 0, QStringLiteral("Add Text")));
    EXPECT_EQ(Doc.LayerCount(), 0);
    EXPECT_FALSE(Doc.UndoStack().canUndo());
}

TEST_F(DrawDocumentTest, AReadyLayerKeepsItsPlaceAndPixelsAndSetsTheColour) {
    Doc.Open(Picture(40, 30));
    const QImage text = Filled(6, 4, qRgba(255, 0, 255, 0));
    ASSERT_TRUE(Doc.AddReadyLayer(text, {-1, -2, 5, 2}, 0xFF00FF, QStringLiteral("Add Text")));
    EXPECT_EQ(Doc.Layers().back().Location, (LayerLocation{-1, -2, 5, 2}));
    EXPECT_EQ(Doc.Layers().back().Bitmap, text);
    EXPECT_EQ(Doc.TransparentColor(), 0xFF00FFu);
    EXPECT_EQ(Doc.SelectionId(), Doc.Layers().back().Id);
    EXPECT_EQ(Doc.UndoStack().undoText(), QStringLiteral("Add Text"));
}

TEST_F(DrawDocumentTest, ClickingSelectsTheTopmostLayerUnderThePointAndTakesItsColour) {
    Doc.Open(Picture(400, 300));
    const int base = Doc.Layers()[0].Id;
    QImage clear = Filled(10, 10, qRgba(1, 2, 3, 0)); // wholly transparent still hits
    clear.setPixel(0, 9, qRgba(5, 6, 7, 0));
    Doc.AddPicture(clear, QStringLiteral("Paste"));
    const int top = Doc.Layers()[1].Id;
    Doc.SetSelection(0);

    EXPECT_EQ(Doc.LayerAt(2, 2), top);
    EXPECT_EQ(Doc.LayerAt(-3, -3), top); // left and top edges belong to the layer
    EXPECT_EQ(Doc.LayerAt(7, 7), base);  // right and bottom edges do not
    EXPECT_EQ(Doc.LayerAt(500, 0), 0);
    Doc.ClickLayer(top);
    EXPECT_EQ(Doc.SelectionId(), top);
    EXPECT_EQ(Doc.TransparentColor(), 0x070605u);
    Doc.ClickLayer(base);
    EXPECT_EQ(Doc.TransparentColor(), 0x40A020u);
    EXPECT_FALSE(Doc.UndoStack().index() > 1); // selecting is no step
}

TEST_F(DrawDocumentTest, TheBaseLayerCannotBeDeleted) {
    Doc.Open(Picture(40, 30));
    Doc.DeleteSelection(QStringLiteral("Delete"));
    EXPECT_EQ(Doc.Layers().size(), 1u);
    EXPECT_FALSE(Doc.UndoStack().canUndo());
    EXPECT_TRUE(Doc.Unchanged());
}

TEST_F(DrawDocumentTest, ArrangementMovesOnlyBetweenTheBottomAndTheFrame) {
    Doc.Open(Picture(40, 30));
    const int base = Doc.Layers()[0].Id;
    Doc.AddPicture(Numbered(3, 3), QStringLiteral("Paste"));
    const int added = Doc.Layers()[1].Id;

    DrawCommandStates s = KeyState(Doc, false);
    EXPECT_FALSE(s.BringToFront);
    EXPECT_FALSE(s.UpOneLevel);
    EXPECT_TRUE(s.SendToBack);
    EXPECT_TRUE(s.DownOneLevel);

    Doc.UpOneLevel(); // not available: nothing happens
    EXPECT_EQ(Doc.IndexOf(added), 1);
    Doc.SendToBack();
    EXPECT_EQ(Doc.IndexOf(added), 0);
    EXPECT_EQ(Doc.IndexOf(base), 1);

    Doc.AddPicture(Numbered(2, 2), QStringLiteral("Paste"));
    const int third = Doc.Layers()[2].Id;
    Doc.SetSelection(added);
    Doc.BringToFront();
    EXPECT_EQ(Doc.IndexOf(added), 2);
    EXPECT_EQ(Doc.IndexOf(base), 0);
    EXPECT_EQ(Doc.IndexOf(third), 1);
    Doc.DownOneLevel();
    EXPECT_EQ(Doc.IndexOf(added), 1);
    EXPECT_EQ(Doc.IndexOf(third), 2);
}

TEST_F(DrawDocumentTest, TurnsMovePixelsAndKeepTheCentre) {
    const QImage source = Numbered(3, 2);
    Doc.AddReadyLayer(source, {0, 0, 100, 50}, 0, QStringLiteral("Add Text"));
    const auto layer = [&]() -> const DrawLayer& { return Doc.Layers()[0]; };

    Doc.Rotate90();
    EXPECT_EQ(layer().Location, (LayerLocation{25, -25, 75, 75}));
    ASSERT_EQ(layer().Bitmap.size(), QSize(2, 3));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(layer().Bitmap.pixel(2 - 1 - y, x), source.pixel(x, y)) << x << "," << y;
    Doc.Rotate90();
    Doc.Rotate90();
    Doc.Rotate90();
    EXPECT_EQ(layer().Location, (LayerLocation{0, 0, 100, 50}));
    EXPECT_EQ(layer().Bitmap, source);

    Doc.Rotate270();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(layer().Bitmap.pixel(y, 3 - 1 - x), source.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(layer().Location, (LayerLocation{25, -25, 75, 75}));
    Doc.Rotate90();

    Doc.Rotate180();
    EXPECT_EQ(layer().Location, (LayerLocation{0, 0, 100, 50}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(layer().Bitmap.pixel(2 - x, 1 - y), source.pixel(x, y));
}

TEST_F(DrawDocumentTest, AStretchedLayerStaysStretchedAlongItsContent) {
    Doc.AddReadyLayer(Numbered(100, 50), {0, 0, 200, 50}, 0, QStringLiteral("Add Text"));
    Doc.Rotate90();
    EXPECT_EQ(Doc.Layers()[0].Bitmap.size(), QSize(50, 100));
    EXPECT_FLOAT_EQ(Doc.Layers()[0].Location.Width(), 50);
    EXPECT_FLOAT_EQ(Doc.Layers()[0].Location.Height(), 200);
}

TEST_F(DrawDocumentTest, FlipsMirrorInPlace) {
    const QImage source = Numbered(3, 2);
    Doc.AddReadyLayer(source, {1, 2, 7, 6}, 0, QStringLiteral("Add Text"));
    Doc.FlipHorizontally();
    EXPECT_EQ(Doc.Layers()[0].Bitmap.pixel(0, 1), source.pixel(2, 1));
    Doc.FlipVertically();
    EXPECT_EQ(Doc.Layers()[0].Bitmap.pixel(0, 0), source.pixel(2, 1));
    EXPECT_EQ(Doc.Layers()[0].Location, (LayerLocation{1, 2, 7, 6}));
    Doc.FlipHorizontally();
    Doc.FlipVertically();
    EXPECT_EQ(Doc.Layers()[0].Bitmap, source);
}

TEST_F(DrawDocumentTest, ResetSizeKeepsTheTopLeftCorner) {
    Doc.AddReadyLayer(Numbered(200, 100), {10.5f, 20, 500, 300}, 0, QStringLiteral("Add Text"));
    Doc.ResetSize();
    EXPECT_EQ(Doc.Layers()[0].Location, (LayerLocation{10.5f, 20, 210.5f, 120}));
}

TEST_F(DrawDocumentTest, ResetBringsBackEveryKeyedColour) {
    QImage picture = Filled(4, 2, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(10, 20, 30));
    picture.setPixel(2, 0, qRgba(40, 50, 60, 90)); // partly transparent on arrival
    Doc.AddPicture(picture, QStringLiteral("Paste"));
    EXPECT_EQ(Doc.TransparentColor(), 0xFFFFFFu);
    Doc.KeyColour(0x1E140A); // 10, 20, 30
    EXPECT_EQ(Doc.TransparentColor(), 0x1E140Au);
    const QImage& keyed = Doc.Layers()[0].Bitmap;
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 0)), 0);

    Doc.ResetTransparency();
    EXPECT_EQ(Doc.TransparentColor(), 0x1E140Au);
    QImage opaque = picture;
    opaque.setPixel(2, 0, qRgb(40, 50, 60));
    EXPECT_EQ(Doc.Layers()[0].Bitmap, opaque);
}

TEST_F(DrawDocumentTest, MovesAndResizesAreStepsButNoChange) {
    Doc.Open(Picture(40, 30));
    const int base = Doc.Layers()[0].Id;
    const LayerLocation start = Doc.Layers()[0].Location;
    const LayerLocation moved{0, 0, 40, 30};
    Doc.PreviewLocation(base, moved);
    Doc.MoveLayer(base, start, moved, false);
    EXPECT_TRUE(Doc.Unchanged());
    EXPECT_EQ(Doc.UndoStack().undoText(), QStringLiteral("Move"));
    EXPECT_FALSE(KeyState(Doc, false).Save);

    Doc.Rotate180();
    EXPECT_FALSE(Doc.Unchanged());
    EXPECT_TRUE(KeyState(Doc, false).Save);
    Doc.UndoStack().undo();
    EXPECT_TRUE(Doc.Unchanged());
    Doc.UndoStack().undo();
    EXPECT_EQ(Doc.Layers()[0].Location, start);
    EXPECT_TRUE(Doc.Unchanged());

    // Undone changes dropped by a new move: still the opened picture.
    Doc.UndoStack().redo();
    Doc.UndoStack().redo();
    Doc.UndoStack().undo();
    Doc.MoveLayer(base, moved, start, true);
    EXPECT_TRUE(Doc.Unchanged());

    // Saved, then changed and undone back to what was saved.
    Doc.FlipVertically();
    Doc.MarkUnchanged();
    EXPECT_TRUE(Doc.Unchanged());
    Doc.FlipVertically();
    EXPECT_FALSE(Doc.Unchanged());
    Doc.UndoStack().undo();
    EXPECT_TRUE(Doc.Unchanged());
    Doc.UndoStack().undo();
    EXPECT_FALSE(Doc.Unchanged());
}

// The history keeps 100 steps. Whether the picture is changed must not
// depend on what fell out of it: moves alone never make it changed, and a
// change that can no longer be undone keeps it changed until saved.
TEST_F(DrawDocumentTest, TheChangedStateOutlivesTheHistoryLimit) {
    struct Case {
        const char* What;
        std::function<void(DrawDocument&, int base)> Steps;
        bool Unchanged;
    };
    const auto moves = [](DrawDocument& d, int id, int count) {
        for (int i = 0; i < count; ++i) {
            const LayerLocation from = d.FindLayer(id)->Location;
            const float step = i % 2 ? -1.0f : 1.0f;
            d.MoveLayer(id, from, {from.Left + step, from.Top, from.Right + step, from.Bottom},
                        i % 3 == 0);
        }
    };
    const std::vector<Case> cases = {
        {"150 moves", [&](DrawDocument& d, int base) { moves(d, base, 150); }, true},
        {"150 moves, a turn, the turn undone",
         [&](DrawDocument& d, int base) {
             moves(d, base, 150);
             d.Rotate180();
             d.UndoStack().undo();
         },
         true},
        {"a flip, then 100 moves push it out",
         [&](DrawDocument& d, int base) {
             d.FlipVertically();
             moves(d, base, 100);
         },
         false},
        {"a flip pushed out, every move undone",
         [&](DrawDocument& d, int base) {
             d.FlipVertically();
             moves(d, base, 120);
             while (d.UndoStack().canUndo())
                 d.UndoStack().undo();
         },
         false},
        {"a flip pushed out, then saved",
         [&](DrawDocument& d, int base) {
             d.FlipVertically();
             moves(d, base, 120);
             d.MarkUnchanged();
         },
         true},
        {"saved after a move, the move undone, another move",
         [&](DrawDocument& d, int base) {
             moves(d, base, 1);
             d.MarkUnchanged();
             d.UndoStack().undo();
             moves(d, base, 1);
         },
         true},
        {"saved after a flip, the flip undone, a move",
         [&](DrawDocument& d, int base) {
             d.FlipVertically();
             d.MarkUnchanged();
             d.UndoStack().undo();
             moves(d, base, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        DrawDocument doc;
        doc.Open(Picture(40, 30));
        c.Steps(doc, doc.Layers()[0].Id);
        EXPECT_EQ(doc.Unchanged(), c.Unchanged) << c.What;
        EXPECT_EQ(KeyState(doc, false).Save, !c.Unchanged) << c.What;
    }
}

// What the steps keep to undo a keying is the pixels it changed, not the
// layer's alpha plane.
TEST_F(DrawDocumentTest, KeyingStepsHoldOnlyWhatTheyChanged) {
    QImage photo = Numbered(256, 200);
    photo.setPixel(0, 199, qRgb(1, 1, 1));
    Doc.AddPicture(photo, QStringLiteral("Paste"));
    Doc.ResetTransparency();
    for (int i = 0; i < 100; ++i)
        Doc.KeyColour(ColourValueOf(photo.pixel(i * 2, i)));
    EXPECT_EQ(Doc.UndoStack().count(), 100);
    // Each keyed one pixel of this picture: a few bytes, where one alpha
    // plane alone is 51200.
    EXPECT_LT(Doc.HistoryBytes(), 100 * 8);
}

TEST_F(DrawDocumentTest, AStepFindsItsLayerAgainAfterDeletionIsUndone) {
    Doc.Open(Picture(40, 30));
    Doc.AddPicture(Numbered(4, 2), QStringLiteral("Paste"));
    const int id = Doc.SelectionId();
    const QImage pasted = Doc.FindLayer(id)->Bitmap.copy();
    Doc.Rotate90();
    Doc.DeleteSelection(QStringLiteral("Cut"));
    EXPECT_EQ(Doc.UndoStack().undoText(), QStringLiteral("Cut"));
    EXPECT_EQ(Doc.SelectionId(), 0);
    EXPECT_TRUE(Doc.HasFrame());
    Doc.UndoStack().undo(); // the layer is back, under its own id
    EXPECT_EQ(Doc.SelectionId(), id);
    Doc.UndoStack().undo(); // and the turn finds it
    EXPECT_EQ(Doc.FindLayer(id)->Bitmap, pasted);
}

// Every step: undo gives back exactly the document before it, redo the one
// after it.
struct StepCase {
    const char* Name;
    std::function<void(DrawDocument&, const QString& picture)> Step;
};

// ctest and failures name the case, not its bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.Name;
}

class EveryStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(EveryStep, UndoAndRedoRestoreTheWholeDocument) {
    QTemporaryDir dir;
    QImage picture = Numbered(6, 4);
    picture.setPixel(0, 3, qRgb(1, 2, 3));
    picture.setPixel(4, 1, qRgb(1, 2, 3));
    const QString path = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(picture.save(path));

    DrawDocument doc;
    doc.Open(path);
    QImage partly = Numbered(5, 3);
    partly.setPixel(2, 1, qRgba(9, 9, 9, 100));
    doc.AddPicture(partly, QStringLiteral("Paste"));
    doc.PreviewLocation(doc.SelectionId(), {-7.25f, 1, 3, 9.5f});
    doc.AddPicture(Numbered(2, 7), QStringLiteral("Paste"));
    doc.SetSelection(doc.Layers()[1].Id);
    doc.SetTransparentColor(0x123456);

    const Snapshot before(doc);
    GetParam().Step(doc, path);
    const Snapshot after(doc);
    ASSERT_FALSE(after == before) << "the step did nothing";
    doc.UndoStack().undo();
    EXPECT_EQ(Snapshot(doc), before);
    doc.UndoStack().redo();
    EXPECT_EQ(Snapshot(doc), after);
    doc.UndoStack().undo();
    EXPECT_EQ(Snapshot(doc), before);
}

const StepCase kSteps[] = {
    {"AddPictureFile", [](DrawDocument& d, const QString& p) { d.LoadClipArtPicture(p); }},
    {"Paste", [](DrawDocument& d, const QString&) { d.AddPicture(Numbered(3, 3), "Paste"); }},
    {"AddText",
     [](DrawDocument& d, const QString&) {
         d.AddReadyLayer(Numbered(3, 3), {1, 1, 4, 4}, 0xFF00FF, "Add Text");
     }},
    {"Delete", [](DrawDocument& d, const QString&) { d.DeleteSelection("Delete"); }},
    {"CutDeletion", [](DrawDocument& d, const QString&) { d.DeleteSelection("Cut"); }},
    {"BringToFront", [](DrawDocument& d, const QString&) { d.BringToFront(); }},
    {"SendToBack", [](DrawDocument& d, const QString&) { d.SendToBack(); }},
    {"UpOneLevel", [](DrawDocument& d, const QString&) { d.UpOneLevel(); }},
    {"DownOneLevel", [](DrawDocument& d, const QString&) { d.DownOneLevel(); }},
    {"FlipHorizontally", [](DrawDocument& d, const QString&) { d.FlipHorizontally(); }},
    {"FlipVertically", [](DrawDocument& d, const QString&) { d.FlipVertically(); }},
    {"Rotate90", [](DrawDocument& d, const QString&) { d.Rotate90(); }},
    {"Rotate180", [](DrawDocument& d, const QString&) { d.Rotate180(); }},
    {"Rotate270", [](DrawDocument& d, const QString&) { d.Rotate270(); }},
    {"ResetSize", [](DrawDocument& d, const QString&) { d.ResetSize(); }},
    {"KeyColour", [](DrawDocument& d, const QString&) { d.KeyColour(0x070201); }},
    // The colour the layer came in keyed by: nothing more turns transparent,
    // and undo must not make the keyed pixels opaque.
    {"KeyColourAlreadyKeyed", [](DrawDocument& d, const QString&) { d.KeyColour(0x070200); }},
    {"ResetTransparency", [](DrawDocument& d, const QString&) { d.ResetTransparency(); }},
    {"Move",
     [](DrawDocument& d, const QString&) {
         const LayerLocation from = d.Selection()->Location;
         const LayerLocation to{from.Left + 3, from.Top, from.Right + 3, from.Bottom};
         d.PreviewLocation(d.SelectionId(), to);
         d.MoveLayer(d.SelectionId(), from, to, false);
     }},
    {"Resize",
     [](DrawDocument& d, const QString&) {
         const LayerLocation from = d.Selection()->Location;
         d.MoveLayer(d.SelectionId(), from, {-8, -8, 8, 8}, true);
     }},
};

INSTANTIATE_TEST_SUITE_P(DrawDocument, EveryStep, ::testing::ValuesIn(kSteps),
                         [](const auto& step) { return std::string(step.param.Name); });

// The steps one after the other on the same layer, keyings between turns and
// flips: undone one by one back to the start and redone to the end, each
// state comes back exactly.
TEST(DrawDocumentSteps, UndoAndRedoThroughAMixedHistory) {
    DrawDocument doc;
    QImage picture = Numbered(9, 6);
    for (int x = 0; x < 9; x += 2)
        picture.setPixel(x, 5, qRgb(1, 2, 3)); // the key, in every other column
    picture.setPixel(4, 2, qRgb(1, 2, 3));
    picture.setPixel(3, 3, qRgba(3, 3, 7, 60));
    ASSERT_TRUE(doc.AddPicture(picture, QStringLiteral("Paste")));
    const std::vector<std::function<void(DrawDocument&)>> steps = {
        [](DrawDocument& d) { d.KeyColour(0x070302); }, // pixel (2, 3)
        [](DrawDocument& d) { d.Rotate90(); },
        [](DrawDocument& d) { d.KeyColour(0x070000); }, // pixel (0, 0)
        [](DrawDocument& d) { d.FlipHorizontally(); },
        [](DrawDocument& d) { d.ResetTransparency(); },
        [](DrawDocument& d) { d.KeyColour(0x030201); },
        [](DrawDocument& d) { d.Rotate270(); },
        [](DrawDocument& d) {
            const LayerLocation from = d.Selection()->Location;
            d.MoveLayer(d.SelectionId(), from, {0, 0, 20, 3}, true);
        },
        [](DrawDocument& d) { d.ResetTransparency(); },
        [](DrawDocument& d) { d.KeyColour(0x070104); },
    };
    std::vector<Snapshot> states{Snapshot(doc)};
    for (const auto& step : steps) {
        step(doc);
        states.emplace_back(doc);
    }
    for (size_t i = steps.size(); i > 0; --i) {
        doc.UndoStack().undo();
        ASSERT_EQ(Snapshot(doc), states[i - 1]) << "undone to step " << i - 1;
    }
    for (size_t i = 1; i <= steps.size(); ++i) {
        doc.UndoStack().redo();
        ASSERT_EQ(Snapshot(doc), states[i]) << "redone to step " << i;
    }
}
