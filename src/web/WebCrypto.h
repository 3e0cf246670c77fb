#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The protection of a locked web-page surprise: AES-256-GCM under a key
// derived from the password with PBKDF2-SHA-256, in the form the browser's
// Web Crypto takes back (the 16-byte tag follows the ciphertext).

// Chosen so that deriving the key costs about a tenth of a second in a
// browser on an ordinary computer (a phone takes a few times longer); the
// page carries the count, so a later builder may raise it.
constexpr int kPageKeyIterations = 400000;

struct SealedBytes {
    QByteArray Salt; // 16 random bytes
    QByteArray Iv;   // 12 random bytes
    int Iterations = kPageKeyIterations;
    QByteArray CipherText; // with the 16-byte tag at its end
};

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The password's bytes as the page derives the key from them: UTF-8 of the
// text as the record keeps it. Both sides normalise the typed text first.
QByteArray PagePasswordBytes(const QString& password);

// Encrypts plain with a fresh salt and IV. Throws CryptoError.
SealedBytes SealForPage(const QByteArray& plain, const QString& password,
                        int iterations = kPageKeyIterations);

// The reverse (tests and tools). Throws CryptoError when the password is
// wrong or the bytes were changed.
QByteArray OpenSealed(const SealedBytes& sealed, const QString& password);
