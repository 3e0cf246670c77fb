#pragma once

#include "engine/SurpriseLoader.h"
#include "web/WebCrypto.h"

#include <QByteArray>
#include <QString>

// A built surprise as one self-contained web page that plays it in any
// browser: pictures, sounds, script and style inside the file, and a
// content security policy that lets the page reach nothing outside it.
// With a password, the surprise picture, its sound and the address are
// encrypted; the password itself is nowhere in the page.

struct WebPageOptions {
    int Iterations = kPageKeyIterations;
};

// The page for an extracted surprise. Throws CryptoError.
QByteArray MakeWebPage(const ExtractedSurprise& surprise, const WebPageOptions& options = {});

// Reads the surprise at surprisePath (from any builder) and writes its page
// at pagePath, beside and then renamed, so a failure never leaves half a
// page. A damaged surprise throws DamagedSurprise before anything is
// written; a page that cannot be written throws FileError.
void ConvertSurpriseToWebPage(const QString& surprisePath, const QString& pagePath,
                              const WebPageOptions& options = {});

// pagePath for a built file: its extension replaced by ".html".
QString WebPagePath(const QString& builtFile);
