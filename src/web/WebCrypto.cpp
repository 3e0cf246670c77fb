/*
 * Seals bytes under a password and opens them again. A 32-byte key is derived from the password's
 * UTF-8 bytes with PBKDF2-HMAC-SHA256 over a fresh 16-byte salt. The bytes are encrypted with
 * AES-256-GCM under a fresh 12-byte IV, with the 16-byte tag appended to the ciphertext.
 * SealedBytes carries the salt, IV, iteration count and ciphertext, which is everything OpenSealed
 * needs besides the password. Every OpenSSL failure becomes a CryptoError.
 */
#include "web/WebCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = 16;
constexpr int kIvBytes = 12;
constexpr int kTagBytes = 16;

// Frees the cipher context on every exit, including the throws from Fail.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

[[noreturn]] void Fail(const char* what) {
    throw CryptoError(what);
}

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        Fail("No random bytes for the surprise's protection.");
    return bytes;
}

// The key depends on the salt and iteration count as well as the password, so OpenSealed must be
// given the same ones that were stored at sealing.
QByteArray DeriveKey(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray secret = PagePasswordBytes(password);
    QByteArray key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), kKeyBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        Fail("The surprise's key could not be derived.");
    return key;
}

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}
unsigned char* Bytes(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

// The single password-to-bytes rule used for key derivation, so sealing and opening agree; "é"
// becomes the two bytes C3 A9.
QByteArray PagePasswordBytes(const QString& password) {
    return password.toUtf8();
}

SealedBytes SealForPage(const QByteArray& plain, const QString& password, int iterations) {
    SealedBytes sealed;
    sealed.Salt = RandomBytes(kSaltBytes);
    sealed.Iv = RandomBytes(kIvBytes);
    sealed.Iterations = iterations;
    const QByteArray key = DeriveKey(password, sealed.Salt, iterations);

    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, Bytes(key), Bytes(sealed.Iv)) != 1)
        Fail("The surprise could not be encrypted.");
    // GCM output is as long as its input, so the plain size plus room for the tag is enough. A 40
    // MiB input is fed as slices of 16, 16 and 8 MiB.
    QByteArray out(plain.size() + kTagBytes, '\0');
    int written = 0;
    int total = 0;
    // EVP lengths are int: feed large surprises in slices.
    constexpr qsizetype kSlice = qsizetype(1) << 24;
    for (qsizetype at = 0; at < plain.size(); at += kSlice) {
        const int length = int(qMin(kSlice, plain.size() - at));
        if (EVP_EncryptUpdate(context.get(), Bytes(out) + total, &written, Bytes(plain) + at,
                              length) != 1)
            Fail("The surprise could not be encrypted.");
        total += written;
    }
    if (EVP_EncryptFinal_ex(context.get(), Bytes(out) + total, &written) != 1)
        Fail("The surprise could not be encrypted.");
    total += written;
    // The tag is written right after the ciphertext, and out is trimmed to ciphertext plus tag.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, Bytes(out) + total) !=
        1)
        Fail("The surprise could not be encrypted.");
    out.resize(total + kTagBytes);
    sealed.CipherText = out;
    return sealed;
}

QByteArray OpenSealed(const SealedBytes& sealed, const QString& password) {
    if (sealed.CipherText.size() < kTagBytes || sealed.Iv.size() != kIvBytes)
        Fail("The sealed bytes are incomplete.");
    const QByteArray key = DeriveKey(password, sealed.Salt, sealed.Iterations);
    const qsizetype length = sealed.CipherText.size() - kTagBytes;
    // The last 16 bytes are the tag and the rest is ciphertext, so an input of exactly 16 bytes
    // opens to empty.
    QByteArray tag = sealed.CipherText.right(kTagBytes);
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, Bytes(key), Bytes(sealed.Iv)) != 1)
        Fail("The sealed bytes could not be opened.");
    QByteArray plain(length, '\0');
    int written = 0;
    int total = 0;
    constexpr qsizetype kSlice = qsizetype(1) << 24;
    for (qsizetype at = 0; at < length; at += kSlice) {
        const int slice = int(qMin(kSlice, length - at));
        if (EVP_DecryptUpdate(context.get(), Bytes(plain) + total, &written,
                              Bytes(sealed.CipherText) + at, slice) != 1)
            Fail("The sealed bytes could not be opened.");
        total += written;
    }
    // The tag must be set before EVP_DecryptFinal_ex, which checks it. A wrong password, or any
    // changed byte of salt, IV or ciphertext, makes it fail, and the decrypted bytes are then
    // never returned.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, Bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plain) + total, &written) != 1)
        Fail("Wrong password, or the sealed bytes were changed.");
    plain.resize(total + written);
    return plain;
}
