#pragma once

#include <QImage>
#include <QString>

class DrawDocument;

// The picture that Save & Close writes: the layers' extent (GetSize) filled
// with opaque magenta, each layer drawn bottom to top at its rounded
// top-left corner and its placed size rounded (never a pixel more or less
// than it is shown at), stretched nearest-neighbour and blended by its
// alpha, clipped.
// Format_RGB32. Throws FileError when the extent is too large to hold.
QImage FlattenLayers(const DrawDocument& document);

// Clears the selection, flattens, and writes the picture as a 24-bit BMP at
// path, replacing any file there only once the new one is complete. Throws
// FileError.
void FlatAndSave(DrawDocument& document, const QString& path);
