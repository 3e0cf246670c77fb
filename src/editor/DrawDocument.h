#pragma once

#include "editor/DrawLayer.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <memory>
#include <vector>

class DrawCommand;

// The picture editor's document: the stack of content layers (index 0 at the
// bottom), the selection and its frame, the transparency colour, and the
// view's scale and centre as plain values. No widget: the window shows it
// and forwards the user's gestures to the commands below.
//
// Every change is an undoable command on UndoStack(). A command refers to
// its layer by id, never by pointer or index.
class DrawDocument : public QObject {
    Q_OBJECT

public:
    explicit DrawDocument(QObject* parent = nullptr);
    ~DrawDocument() override;

    // --- The state ---

    const std::vector<DrawLayer>& Layers() const { return Stack; }
    // N: the layers of the view's stack, the selection frame included once
    // it exists (it is then always the topmost one, index N - 1).
    int LayerCount() const { return int(Stack.size()) + (FrameExists ? 1 : 0); }
    bool HasFrame() const { return FrameExists; }
    // The selected layer's id, or 0.
    int SelectionId() const { return Selected; }
    const DrawLayer* Selection() const { return FindLayer(Selected); }
    const DrawLayer* FindLayer(int id) const;
    // The layer's place in the stack, or -1.
    int IndexOf(int id) const;

    // True while the document holds no change to save: after opening, after
    // Save & Close, and again when every change since has been undone.
    // Moves, resizes, selection and zoom never count as changes, however many
    // push the saved state out of the history; a change pushed out of it
    // cannot be undone any more, so the document stays changed.
    bool Unchanged() const;
    // Save & Close: what the document holds now counts as saved.
    void MarkUnchanged();

    // The current transparency colour, 0x00BBGGRR.
    std::uint32_t TransparentColor() const { return Transparent; }
    void SetTransparentColor(std::uint32_t colour);

    // Screen pixels per document pixel, and the document point shown at the
    // centre of the view (where new layers land). Neither is a change.
    float Scale() const { return ViewScale; }
    void SetScale(float scale);
    QPoint ViewCentre() const { return Centre; }
    void SetViewCentre(QPoint point) { Centre = point; }

    QUndoStack& UndoStack() { return Undo; }
    const QUndoStack& UndoStack() const { return Undo; }
    // What the steps of the history hold to undo and redo themselves, in
    // bytes (the layers that a deletion or an undone addition keeps, the
    // pixels a keying changed...).
    qint64 HistoryBytes() const;

    // --- Opening ---

    // The empty document: no layer, no frame, scale 1, black as the
    // transparency colour (the empty canvas's pixel), history cleared.
    void Reset();
    // Reset, then the picture at path (blanks trimmed; empty opens nothing)
    // as the base layer, unchanged. Throws PictureError when it cannot be
    // read; the document then stays empty.
    void Open(const QString& path);

    // --- Selection (never a change) ---

    // Selects the layer (0 for none). The frame is made at the first
    // selection and stays from then on.
    void SetSelection(int id);
    // A press on a content layer: selects it and takes the transparency
    // colour from its bottom-left pixel.
    void ClickLayer(int id);
    // The topmost layer whose location holds the document point, or 0.
    // Transparent pixels inside the location still hit.
    int LayerAt(float x, float y) const;

    // --- Commands: each one undoable step ---

    // A picture file as a new layer on top, 1:1, centred on the view centre,
    // selected, keyed by its bottom-left pixel. Returns false (and adds
    // nothing) for an empty picture; throws PictureError when unreadable.
    bool LoadClipArtPicture(const QString& path, int tag = kContentLayerTag);
    // The same for a bitmap already decoded (the clipboard's).
    bool AddPicture(const QImage& bitmap, const QString& stepName);
    // A ready layer (text) at its location with its transparency colour;
    // nothing is keyed. Returns false for an empty bitmap.
    bool AddReadyLayer(const QImage& bitmap, const LayerLocation& location,
                       std::uint32_t transparentColor, const QString& stepName);

    // The selected layer, unless it is the base layer. stepName is "Delete",
    // or "Cut" for a cut's deletion.
    void DeleteSelection(const QString& stepName);

    void BringToFront();
    void SendToBack();
    void UpOneLevel();
    void DownOneLevel();
    void FlipHorizontally();
    void FlipVertically();
    void Rotate90();
    void Rotate180();
    void Rotate270();
    void ResetSize();
    // Makes colour the transparency colour and keys it in the selection.
    void KeyColour(std::uint32_t colour);
    // Every pixel of the selection opaque again.
    void ResetTransparency();
    // A finished mouse drag of layer id from one location to another. Not a
    // change of the document, but undoable.
    void MoveLayer(int id, const LayerLocation& from, const LayerLocation& to, bool resize);

    // Shows a drag in progress without making a step (the drag's end makes
    // one with MoveLayer).
    void PreviewLocation(int id, const LayerLocation& location);

signals:
    // Something the view shows changed: a layer, the order, the selection.
    void Changed();
    // A step was done, undone or redone: the window recomputes its commands.
    void StepsChanged();

private:
    friend class DrawCommand;

    DrawLayer* Find(int id);
    int NewId() { return ++LastId; }
    // Every change step makes a new version of the document's content; a
    // move keeps the version it found. The document is unchanged while its
    // version is the saved one, which holds also when the history has
    // dropped the steps that led there.
    std::uint64_t NewVersion() { return ++LastVersion; }
    std::uint64_t ContentVersion() const;
    void Push(std::unique_ptr<DrawCommand> command);
    void AddLayerNow(bool undoable, const QImage& bitmap, const LayerLocation& location, int tag,
                     std::uint32_t transparentColor, bool key, const QString& stepName);
    LayerLocation CentredOnView(const QImage& bitmap) const;

    std::vector<DrawLayer> Stack;
    int Selected = 0;
    bool FrameExists = false;
    std::uint32_t Transparent = 0;
    float ViewScale = 1.0f;
    QPoint Centre{2, 2};
    int LastId = 0;
    std::uint64_t LastVersion = 0;
    // The version when the history is empty, and the one last saved.
    std::uint64_t OpenedVersion = 0;
    std::uint64_t SavedVersion = 0;
    QUndoStack Undo;
};
