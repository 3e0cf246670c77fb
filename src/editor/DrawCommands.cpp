/*
 * Implements the editor's undoable steps on a DrawDocument. The base DrawCommand wraps each
 * subclass's Apply and Revert. redo applies, then sets the selection, frame flag and transparency
 * colour to what the first run left; undo reverts, then restores them as they were when the step
 * was built. Steps reach their layer by id through Layer and edit the stack through the base
 * class, which the document has made its friend.
 */
#include "editor/DrawCommands.h"

#include "editor/DrawPixels.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// FromVersion and Before are read here, so a step must be built before the document is touched; a
// changing step draws its new version at this point.
DrawCommand::DrawCommand(DrawDocument& document, const QString& name, bool changesDocument)
    : QUndoCommand(name), Doc(document), Changes(changesDocument),
      FromVersion(document.ContentVersion()),
      ToVersion(changesDocument ? document.NewVersion() : FromVersion), Before(Now()) {}

DrawCommand::Surroundings DrawCommand::Now() const {
    return {Doc.Selected, Doc.FrameExists, Doc.Transparent};
}

// SetSelection may raise FrameExists; assigning it afterwards lets the stored value win.
void DrawCommand::Restore(const Surroundings& state) {
    Doc.SetSelection(state.Selected);
    Doc.FrameExists = state.FrameExists;
    Doc.Transparent = state.Transparent;
}

// Throws std::logic_error when no layer has this id.
DrawLayer& DrawCommand::Layer(int id) {
    DrawLayer* layer = Doc.Find(id);
    if (!layer)
        throw std::logic_error("An editor step lost its layer.");
    return *layer;
}

// The first redo records what Apply left; later redos restore it, so a redone step selects what
// its first run selected.
void DrawCommand::redo() {
    Apply();
    if (After)
        Restore(*After);
    else
        After = Now();
    emit Doc.Changed();
}

void DrawCommand::undo() {
    Revert();
    Restore(Before);
    emit Doc.Changed();
}

// --- Adding and deleting ---

AddLayerCommand::AddLayerCommand(DrawDocument& document, const QString& name, DrawLayer layer,
                                 std::uint32_t transparentColor)
    : DrawCommand(document, name, true), Held(std::move(layer)), Colour(transparentColor) {}

// Held is emptied after the move, so HeldBytes counts nothing while the layer is in the stack.
void AddLayerCommand::Apply() {
    const int id = Held.Id;
    Stack().push_back(std::move(Held));
    Held = DrawLayer{};
    SetTransparent(Colour);
    Select(id);
}

// Later steps are undone first, so by now the added layer is back on top.
void AddLayerCommand::Revert() {
    Held = std::move(Stack().back());
    Stack().pop_back();
}

DeleteLayerCommand::DeleteLayerCommand(DrawDocument& document, const QString& name, int id)
    : DrawCommand(document, name, true), Id(id) {}

// The selection is cleared before removal so it never names a missing id. Index is taken on every
// run and used by Revert to put the layer back in its place.
void DeleteLayerCommand::Apply() {
    Select(0);
    Index = Doc.IndexOf(Id);
    Held = std::move(Layer(Id));
    Stack().erase(Stack().begin() + Index);
}

void DeleteLayerCommand::Revert() {
    Stack().insert(Stack().begin() + Index, std::move(Held));
    Held = DrawLayer{};
}

// --- Order, flips, turns ---

ReorderCommand::ReorderCommand(DrawDocument& document, const QString& name, int id, int toIndex)
    : DrawCommand(document, name, true), Id(id), From(document.IndexOf(id)), To(toIndex) {}

void ReorderCommand::MoveTo(int index) {
    const int from = Doc.IndexOf(Id);
    auto& stack = Stack();
    index = std::clamp(index, 0, int(stack.size()) - 1);
    // With A B C D, moving A from 0 to 2 rotates the first three into B C A D; moving D from 3 to
    // 1 rotates the last three into A D B C.
    if (from < index)
        std::rotate(stack.begin() + from, stack.begin() + from + 1, stack.begin() + index + 1);
    else if (from > index)
        std::rotate(stack.begin() + index, stack.begin() + from, stack.begin() + from + 1);
}

void ReorderCommand::Apply() {
    MoveTo(To);
}

void ReorderCommand::Revert() {
    MoveTo(From);
}

FlipCommand::FlipCommand(DrawDocument& document, const QString& name, int id, bool horizontal)
    : DrawCommand(document, name, true), Id(id), Horizontal(horizontal) {}

void FlipCommand::Apply() {
    QImage& bitmap = Layer(Id).Bitmap;
    if (Horizontal)
        FlipHorizontally(bitmap);
    else
        FlipVertically(bitmap);
}

RotateCommand::RotateCommand(DrawDocument& document, const QString& name, int id, int quarters)
    : DrawCommand(document, name, true), Id(id), Quarters(quarters),
      OldLocation(document.FindLayer(id)->Location) {}

namespace {

void Turn(QImage& bitmap, int quarters) {
    if (quarters == 1)
        bitmap = RotatedClockwise(bitmap);
    else if (quarters == 3)
        bitmap = RotatedCounterClockwise(bitmap);
    else
        RotateHalfTurn(bitmap);
}

} // namespace

void RotateCommand::Apply() {
    DrawLayer& layer = Layer(Id);
    Turn(layer.Bitmap, Quarters);
    if (Quarters != 2) {
        // The same centre, width and height exchanged.
        const LayerLocation& l = OldLocation;
        const float cx = (l.Left + l.Right) / 2;
        const float cy = (l.Top + l.Bottom) / 2;
        const float hw = (l.Right - l.Left) / 2;
        const float hh = (l.Bottom - l.Top) / 2;
        // For Left 0, Top 0, Right 40, Bottom 20: centre 20,10 and halves 20 and 10 give 10, -10,
        // 30, 30, which is 20 wide and 40 tall. It is built from OldLocation, so every redo lands
        // in the same place.
        layer.Location = {cx - hh, cy - hw, cx + hh, cy + hw};
    }
}

void RotateCommand::Revert() {
    DrawLayer& layer = Layer(Id);
    // 4 - Quarters undoes the turn: 1 and 3 swap, and 2 stays a half turn.
    Turn(layer.Bitmap, 4 - Quarters);
    layer.Location = OldLocation;
}

// --- Locations and alpha ---

LocationCommand::LocationCommand(DrawDocument& document, const QString& name, bool changesDocument,
                                 int id, const LayerLocation& from, const LayerLocation& to)
    : DrawCommand(document, name, changesDocument), Id(id), From(from), To(to) {}

void LocationCommand::Apply() {
    Layer(Id).Location = To;
}

void LocationCommand::Revert() {
    Layer(Id).Location = From;
}

AlphaCommand::AlphaCommand(DrawDocument& document, const QString& name, int id,
                           std::optional<std::uint32_t> keyColour)
    : DrawCommand(document, name, true), Id(id), Key(keyColour) {}

void AlphaCommand::Apply() {
    QImage& bitmap = Layer(Id).Bitmap;
    if (Key)
        SetTransparent(*Key);
    // The first run records an AlphaChange from the bitmap; later runs replay it. The transparency
    // colour set above goes back on undo through the base class's Before.
    if (Change)
        Change->Redo(bitmap);
    else if (Key)
        Change = AlphaChange::Key(bitmap, OpaqueKeyOf(*Key));
    else
        Change = AlphaChange::Opaque(bitmap);
}

void AlphaCommand::Revert() {
    Change->Undo(Layer(Id).Bitmap);
}
