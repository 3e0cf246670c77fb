#pragma once

#include "surprise/SurpriseRecord.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <stdexcept>

// The picture routines of the build: the checks before a build and the
// conversion to the 24-bit BMP the engine reads. They work on the picture
// drawn over white (areas the picture leaves transparent come out white).
// The routines taking a path load the file anew; the build decodes each
// picture once (LoadWorkingPicture) and hands that to the others. Loading
// errors are thrown as PictureError, writing errors as FileError.

// A file that cannot be written, copied or replaced; what() is the message.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture of path as the checks and the conversion see it:
// Format_ARGB32, null when the picture is empty. Safe on any thread.
QImage LoadWorkingPicture(const QString& path);

// False when the picture is empty or all its pixels have one colour.
bool HasPictureContent(const QString& path);
bool HasPictureContent(const QImage& working);

// The picture's own width and height.
QSize PictureSize(const QString& path);

// True when the picture is at least 100 pixels wide and 80 high.
bool IsPictureLargeEnough(const QString& path);
bool IsPictureLargeEnough(const QImage& working);

// Writes the picture as an uncompressed 24-bit BMP at targetPath, replacing
// any file there only once the new one is complete, and returns in colour
// the bottom-left pixel of what was written: the program reads the
// picture's transparency colour from that pixel.
void ConvertPictureToBmp(const QString& sourcePath, const QString& targetPath, BgrTriple& colour);
// The same for a picture already decoded; sourcePath only names it in errors.
void WriteWorkingPictureBmp(const QImage& working, const QString& sourcePath,
                            const QString& targetPath, BgrTriple& colour);

// The program's one BMP writer: the red, green and blue of every pixel of
// image (its alpha is not written) as an uncompressed 24-bit BMP at
// targetPath, replacing any file there only once the new one is complete.
// Throws FileError.
void WriteBmp24(const QImage& image, const QString& targetPath);

// A colour value 0x00BBGGRR as the bytes blue, green, red.
void ColourToBgr(std::uint32_t colour, BgrTriple& triple);
