/*
 * Holds the editor's layer stack and routes every change through a QUndoStack. Each public command
 * checks that its step would do something, then pushes a DrawCommand; the command's redo does the
 * work and emits Changed. Whether the document is changed is judged by version numbers, not by the
 * stack's clean flag. Each step carries a before and an after version; ContentVersion reads the
 * one at the history's current index, and MarkUnchanged stores it as SavedVersion. Pictures enter
 * through AddLayerNow, which converts them to ARGB32, keys them when asked and wraps them in an
 * AddLayerCommand.
 */
#include "editor/DrawDocument.h"

#include "core/gUtils.h"
#include "editor/DrawCommands.h"
#include "editor/DrawPixels.h"
#include "platform/PictureReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// The history keeps this many steps; older ones are dropped.
constexpr int kUndoLimit = 100;

} // namespace

DrawDocument::DrawDocument(QObject* parent) : QObject(parent) {
    Undo.setUndoLimit(kUndoLimit);
    // Both signals become StepsChanged, so the window updates after do, undo, redo and a change of
    // the clean state.
    connect(&Undo, &QUndoStack::indexChanged, this, &DrawDocument::StepsChanged);
    connect(&Undo, &QUndoStack::cleanChanged, this, &DrawDocument::StepsChanged);
}

DrawDocument::~DrawDocument() {
    // The steps hold layers; they go before the stack they refer to.
    Undo.clear();
}

const DrawLayer* DrawDocument::FindLayer(int id) const {
    // Id 0 names no layer: NewId starts at 1.
    if (id == 0)
        return nullptr;
    const auto it =
        std::find_if(Stack.begin(), Stack.end(), [id](const DrawLayer& l) { return l.Id == id; });
    return it == Stack.end() ? nullptr : &*it;
}

DrawLayer* DrawDocument::Find(int id) {
    return const_cast<DrawLayer*>(std::as_const(*this).FindLayer(id));
}

int DrawDocument::IndexOf(int id) const {
    const DrawLayer* layer = FindLayer(id);
    // The pointer difference gives the index, because FindLayer returns an element of Stack.
    return layer ? int(layer - Stack.data()) : -1;
}

std::uint64_t DrawDocument::ContentVersion() const {
    // Take steps 4→5 and 5→6. Index 2 gives 6, index 1 gives 5, and index 0 gives 4, the version
    // before the oldest kept step. An empty history gives OpenedVersion.
    const int now = Undo.index();
    if (now > 0)
        return static_cast<const DrawCommand*>(Undo.command(now - 1))->VersionAfter();
    if (Undo.count() > 0)
        return static_cast<const DrawCommand*>(Undo.command(0))->VersionBefore();
    return OpenedVersion;
}

bool DrawDocument::Unchanged() const {
    return ContentVersion() == SavedVersion;
}

void DrawDocument::MarkUnchanged() {
    SavedVersion = ContentVersion();
    // Keeps the stack's own flag in step; Unchanged reads only versions.
    Undo.setClean();
    emit StepsChanged();
}

qint64 DrawDocument::HistoryBytes() const {
    qint64 bytes = 0;
    for (int i = 0; i < Undo.count(); ++i)
        bytes += static_cast<const DrawCommand*>(Undo.command(i))->HeldBytes();
    return bytes;
}

void DrawDocument::SetTransparentColor(std::uint32_t colour) {
    // The top byte is dropped, leaving 0x00BBGGRR.
    Transparent = colour & 0xFFFFFFu;
}

void DrawDocument::SetScale(float scale) {
    if (scale == ViewScale)
        return;
    ViewScale = scale;
    emit Changed();
}

void DrawDocument::Reset() {
    Undo.clear();
    Stack.clear();
    Selected = 0;
    FrameExists = false;
    ViewScale = 1.0f;
    Centre = QPoint(2, 2);
    Transparent = 0;
    // Both take a fresh number, so Unchanged is true right after a reset.
    OpenedVersion = SavedVersion = NewVersion();
    emit Changed();
    emit StepsChanged();
}

void DrawDocument::Open(const QString& path) {
    Reset();
    const QString trimmed = TrimBlanks(path);
    if (!trimmed.isEmpty()) {
        const QImage bitmap = LoadPicture(trimmed).Image;
        if (!bitmap.isNull() && bitmap.width() > 0 && bitmap.height() > 0) {
            // The bottom-left pixel: column 0, last row.
            const std::uint32_t colour = ColourValueOf(bitmap.pixel(0, bitmap.height() - 1));
            // The base layer is added with no step, so it cannot be undone; MarkUnchanged then
            // records its version as the saved one.
            AddLayerNow(false, bitmap, CentredOnView(bitmap), kBaseLayerTag, colour, true, {});
        }
    }
    MarkUnchanged();
}

void DrawDocument::SetSelection(int id) {
    if (id == Selected)
        return;
    // Unknown ids are ignored and the selection stays.
    if (id != 0 && !FindLayer(id))
        return;
    Selected = id;
    // Selecting never lowers the frame flag; only Reset and a step's restore do.
    if (id != 0)
        FrameExists = true;
    emit Changed();
}

void DrawDocument::ClickLayer(int id) {
    const DrawLayer* layer = FindLayer(id);
    if (!layer)
        return;
    SetSelection(id);
    // Set directly: not a step, and no Changed is emitted for it.
    if (!layer->Bitmap.isNull() && layer->Bitmap.height() > 0)
        Transparent = ColourValueOf(layer->Bitmap.pixel(0, layer->Bitmap.height() - 1));
}

int DrawDocument::LayerAt(float x, float y) const {
    // Searched from the top, so where locations overlap the topmost layer wins.
    for (auto it = Stack.rbegin(); it != Stack.rend(); ++it)
        if (it->Location.Contains(x, y))
            return it->Id;
    return 0;
}

// --- Adding ---

LayerLocation DrawDocument::CentredOnView(const QImage& bitmap) const {
    const float w = float(bitmap.width());
    const float h = float(bitmap.height());
    const float x = float(Centre.x());
    const float y = float(Centre.y());
    // With Centre 2,2, a 100 by 50 bitmap gets -48, -23, 52, 27.
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

void DrawDocument::AddLayerNow(bool undoable, const QImage& bitmap, const LayerLocation& location,
                               int tag, std::uint32_t transparentColor, bool key,
                               const QString& stepName) {
    DrawLayer layer;
    layer.Id = NewId();
    layer.Bitmap = bitmap.format() == QImage::Format_ARGB32
                       ? bitmap
                       : bitmap.convertToFormat(QImage::Format_ARGB32);
    layer.Location = location;
    layer.Tag = tag;
    // Every picture that enters the editor comes in with its bottom-left
    // pixel's colour keyed out; Reset brings those pixels back.
    if (key)
        MakeColorTransparent(layer.Bitmap, OpaqueKeyOf(transparentColor));
    auto command =
        std::make_unique<AddLayerCommand>(*this, stepName, std::move(layer), transparentColor);
    // Without undoable, redo runs here and the command dies at scope end. The layer stays in the
    // stack with no history entry.
    if (undoable) {
        Push(std::move(command));
    } else {
        command->redo();
    }
}

bool DrawDocument::LoadClipArtPicture(const QString& path, int tag) {
    const QImage bitmap = LoadPicture(path).Image;
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return false;
    const std::uint32_t colour = ColourValueOf(bitmap.pixel(0, bitmap.height() - 1));
    AddLayerNow(true, bitmap, CentredOnView(bitmap), tag, colour, true, tr("Add Clipart, Picture"));
    return true;
}

bool DrawDocument::AddPicture(const QImage& bitmap, const QString& stepName) {
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return false;
    const std::uint32_t colour = ColourValueOf(bitmap.pixel(0, bitmap.height() - 1));
    AddLayerNow(true, bitmap, CentredOnView(bitmap), kContentLayerTag, colour, true, stepName);
    return true;
}

bool DrawDocument::AddReadyLayer(const QImage& bitmap, const LayerLocation& location,
                                 std::uint32_t transparentColor, const QString& stepName) {
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return false;
    // key is false: the bitmap's transparency comes ready with it.
    AddLayerNow(true, bitmap, location, kContentLayerTag, transparentColor & 0xFFFFFFu, false,
                stepName);
    return true;
}

// --- The other commands ---

void DrawDocument::Push(std::unique_ptr<DrawCommand> command) {
    // push takes ownership and calls redo, which performs the step.
    Undo.push(command.release());
}

void DrawDocument::DeleteSelection(const QString& stepName) {
    const DrawLayer* layer = Selection();
    // The base layer is never deleted.
    if (!layer || layer->Tag == kBaseLayerTag)
        return;
    Push(std::make_unique<DeleteLayerCommand>(*this, stepName, layer->Id));
}

void DrawDocument::BringToFront() {
    // A layer already at the target place pushes nothing, so no empty step enters the history.
    if (Selected && IndexOf(Selected) < int(Stack.size()) - 1)
        Push(std::make_unique<ReorderCommand>(*this, tr("Bring to Front"), Selected,
                                              int(Stack.size()) - 1));
}

void DrawDocument::SendToBack() {
    if (Selected && IndexOf(Selected) > 0)
        Push(std::make_unique<ReorderCommand>(*this, tr("Send to Back"), Selected, 0));
}

void DrawDocument::UpOneLevel() {
    // IndexOf gives -1 with no selection; the Selected test keeps that from pushing.
    const int index = IndexOf(Selected);
    if (Selected && index < int(Stack.size()) - 1)
        Push(std::make_unique<ReorderCommand>(*this, tr("Up One Level"), Selected, index + 1));
}

void DrawDocument::DownOneLevel() {
    const int index = IndexOf(Selected);
    if (Selected && index > 0)
        Push(std::make_unique<ReorderCommand>(*this, tr("Down One Level"), Selected, index - 1));
}

void DrawDocument::FlipHorizontally() {
    if (Selected)
        Push(std::make_unique<FlipCommand>(*this, tr("Flip Horizontally"), Selected, true));
}

void DrawDocument::FlipVertically() {
    if (Selected)
        Push(std::make_unique<FlipCommand>(*this, tr("Flip Vertically"), Selected, false));
}

void DrawDocument::Rotate90() {
    if (Selected)
        Push(std::make_unique<RotateCommand>(*this, tr("Rotate 90°"), Selected, 1));
}

void DrawDocument::Rotate180() {
    if (Selected)
        Push(std::make_unique<RotateCommand>(*this, tr("Rotate 180°"), Selected, 2));
}

void DrawDocument::Rotate270() {
    if (Selected)
        Push(std::make_unique<RotateCommand>(*this, tr("Rotate 270°"), Selected, 3));
}

void DrawDocument::ResetSize() {
    const DrawLayer* layer = Selection();
    if (!layer)
        return;
    const LayerLocation& l = layer->Location;
    // Keeps the top-left corner and restores the bitmap's own size, 1:1.
    const LayerLocation to{l.Left, l.Top, l.Left + float(layer->Bitmap.width()),
                           l.Top + float(layer->Bitmap.height())};
    Push(std::make_unique<LocationCommand>(*this, tr("Reset Size"), true, layer->Id, l, to));
}

void DrawDocument::KeyColour(std::uint32_t colour) {
    if (Selected)
        Push(std::make_unique<AlphaCommand>(*this, tr("Transparent Color"), Selected,
                                            colour & 0xFFFFFFu));
}

void DrawDocument::ResetTransparency() {
    if (Selected)
        Push(std::make_unique<AlphaCommand>(*this, tr("Reset Transparency"), Selected,
                                            std::nullopt));
}

void DrawDocument::MoveLayer(int id, const LayerLocation& from, const LayerLocation& to,
                             bool resize) {
    // No step for an unknown id or for a drag that ended where it began. changesDocument is false,
    // so a move keeps the content version.
    if (!FindLayer(id) || from == to)
        return;
    Push(std::make_unique<LocationCommand>(*this, resize ? tr("Resize") : tr("Move"), false, id,
                                           from, to));
}

void DrawDocument::PreviewLocation(int id, const LayerLocation& location) {
    // Written with no step; the MoveLayer step at the drag's end undoes to the from location it is
    // given.
    if (DrawLayer* layer = Find(id)) {
        layer->Location = location;
        emit Changed();
    }
}
