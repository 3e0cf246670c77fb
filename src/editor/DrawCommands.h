#pragma once

#include "editor/DrawDocument.h"
#include "editor/DrawPixels.h"

#include <QUndoCommand>

#include <cstdint>

#include <memory>
#include <optional>

// The undoable steps of the editor's document. Each stores what it needs to
// undo itself and no more: nothing for a flip, the old location for a turn
// or a move, the pixels whose alpha a keying or a Reset changed, the whole
// layer and its place for a deletion. Around every step the base class keeps the selection, the
// frame and the transparency colour as they were before and after it.
class DrawCommand : public QUndoCommand {
public:
    DrawCommand(DrawDocument& document, const QString& name, bool changesDocument);

    // False for moves and resizes by the mouse: they are steps of the
    // history but leave the document unchanged.
    bool ChangesDocument() const { return Changes; }
    // The document's content version before and after the step: a new one
    // for a change, the same for a move.
    std::uint64_t VersionBefore() const { return FromVersion; }
    std::uint64_t VersionAfter() const { return ToVersion; }
    // What the step holds on the heap to undo or redo itself.
    virtual qint64 HeldBytes() const { return 0; }

    void redo() final;
    void undo() final;

protected:
    virtual void Apply() = 0;
    virtual void Revert() = 0;

    DrawDocument& Doc;
    std::vector<DrawLayer>& Stack() { return Doc.Stack; }
    DrawLayer& Layer(int id);
    void Select(int id) { Doc.SetSelection(id); }
    void SetTransparent(std::uint32_t colour) { Doc.Transparent = colour; }

private:
    struct Surroundings {
        int Selected = 0;
        bool FrameExists = false;
        std::uint32_t Transparent = 0;
    };
    Surroundings Now() const;
    void Restore(const Surroundings& state);

    bool Changes;
    std::uint64_t FromVersion;
    std::uint64_t ToVersion;
    Surroundings Before;
    std::optional<Surroundings> After;
};

// A new layer on top, selected; its bitmap already keyed.
class AddLayerCommand : public DrawCommand {
public:
    AddLayerCommand(DrawDocument& document, const QString& name, DrawLayer layer,
                    std::uint32_t transparentColor);

    qint64 HeldBytes() const override { return Held.Bitmap.sizeInBytes(); }

private:
    void Apply() override;
    void Revert() override;
    DrawLayer Held;
    std::uint32_t Colour;
};

class DeleteLayerCommand : public DrawCommand {
public:
    DeleteLayerCommand(DrawDocument& document, const QString& name, int id);
    qint64 HeldBytes() const override { return Held.Bitmap.sizeInBytes(); }

private:
    void Apply() override;
    void Revert() override;
    int Id;
    int Index = 0;
    DrawLayer Held;
};

// The layer to another place; those between shift by one, keeping order.
class ReorderCommand : public DrawCommand {
public:
    ReorderCommand(DrawDocument& document, const QString& name, int id, int toIndex);

private:
    void Apply() override;
    void Revert() override;
    void MoveTo(int index);
    int Id;
    int From;
    int To;
};

class FlipCommand : public DrawCommand {
public:
    FlipCommand(DrawDocument& document, const QString& name, int id, bool horizontal);

private:
    void Apply() override;
    void Revert() override { Apply(); }
    int Id;
    bool Horizontal;
};

// Clockwise quarter turns: 1, 2 or 3.
class RotateCommand : public DrawCommand {
public:
    RotateCommand(DrawDocument& document, const QString& name, int id, int quarters);

private:
    void Apply() override;
    void Revert() override;
    int Id;
    int Quarters;
    LayerLocation OldLocation;
};

class LocationCommand : public DrawCommand {
public:
    LocationCommand(DrawDocument& document, const QString& name, bool changesDocument, int id,
                    const LayerLocation& from, const LayerLocation& to);

private:
    void Apply() override;
    void Revert() override;
    int Id;
    LayerLocation From;
    LayerLocation To;
};

// Keying with a colour (which becomes the transparency colour), or making
// every pixel opaque again (no colour).
class AlphaCommand : public DrawCommand {
public:
    AlphaCommand(DrawDocument& document, const QString& name, int id,
                 std::optional<std::uint32_t> keyColour);
    qint64 HeldBytes() const override { return Change ? Change->Bytes() : 0; }

private:
    void Apply() override;
    void Revert() override;
    int Id;
    std::optional<std::uint32_t> Key;
    // Recorded the first time the step is done.
    std::optional<AlphaChange> Change;
};
