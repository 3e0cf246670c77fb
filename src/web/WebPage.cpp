/*
 * Builds one self-contained HTML page from an extracted surprise and writes it to disk.
 * MakeWebPage converts every sound entry and both pictures into browser formats. It packs the
 * surprise picture, its sound and the go-to address into a length-prefixed secret block, which is
 * either sealed with the open password or embedded as plain base64 in a script element of type
 * application/octet-stream. The packet picture and the packet and effect sounds go in as data URIs
 * outside the block, so they are available before any password. The content security policy admits
 * only data and blob media and the page's own script and style, each matched by its SHA-256 hash.
 */
#include "web/WebPage.h"

#include "surprise/PictureChecks.h"
#include "web/WebPageAssets.h"
#include "web/WebPictures.h"
#include "web/WebSounds.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtEndian>

namespace {

QByteArray Number(qint64 value) {
    return QByteArray::number(value);
}

// The type is converted to Latin-1, so it must be plain ASCII. For example, type "image/png" with
// the bytes "ab" gives "data:image/png;base64,YWI=".
QByteArray DataUri(const QString& type, const QByteArray& bytes) {
    return "data:" + type.toLatin1() + ";base64," + bytes.toBase64();
}

// The value of a CSP hash source for an inline script or style.
QByteArray HashSource(const QByteArray& text) {
    // The hash covers exactly the bytes placed between the tags, so MakeWebPage must insert the
    // same style and script arrays it hashes, unchanged; any differing byte makes the browser
    // refuse them.
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

// The size is stored as a double because that is the number type QJsonObject holds. The reader
// needs it to split the picture bytes from any sound bytes that follow.
QJsonObject PictureHeader(const WebPicture& picture) {
    return QJsonObject{{QStringLiteral("type"), picture.MimeType},
                       {QStringLiteral("size"), double(picture.Bytes.size())},
                       {QStringLiteral("width"), picture.Width},
                       {QStringLiteral("height"), picture.Height}};
}

// What stays hidden until the packet is opened: the surprise picture, its
// sound (or which other sound it shares) and the address, as one block.
QByteArray SecretBlock(const ExtractedSurprise& surprise, const WebPicture& picture,
                       const QHash<QString, WebSound>& sounds) {
    const SurpriseRecord& record = surprise.Record;
    QJsonObject header{{QStringLiteral("picture"), PictureHeader(picture)}};
    QByteArray soundBytes;
    // QHash::value gives a default WebSound with empty Bytes for a name not in the map, so an
    // unknown or unconvertible sound is simply left out below.
    const WebSound sound = sounds.value(record.SurpriseSoundFile);
    if (!record.SurpriseSoundFile.isEmpty() && !sound.Bytes.isEmpty()) {
        // A surprise sound that is also the packet or effect sound is already carried outside the
        // block, so the header names which one rather than adding its bytes a second time.
        if (record.SurpriseSoundFile == record.PacketSoundFile) {
            header.insert(QStringLiteral("sound"),
                          QJsonObject{{QStringLiteral("same"), QStringLiteral("packet")}});
        } else if (record.SurpriseSoundFile == record.OpenEffectSoundFile) {
            header.insert(QStringLiteral("sound"),
                          QJsonObject{{QStringLiteral("same"), QStringLiteral("effect")}});
        } else {
            soundBytes = sound.Bytes;
            header.insert(QStringLiteral("sound"),
                          QJsonObject{{QStringLiteral("type"), sound.MimeType},
                                      {QStringLiteral("size"), double(soundBytes.size())}});
        }
    }
    // Only an address the engine itself would open ever reaches the page.
    const QUrl address = GoToAddress(record);
    // toEncoded yields percent-encoded ASCII, so fromLatin1 reads it back without loss.
    if (!address.isEmpty())
        header.insert(QStringLiteral("url"), QString::fromLatin1(address.toEncoded()));
    const QByteArray json = QJsonDocument(header).toJson(QJsonDocument::Compact);
    // The layout is a 4-byte little-endian header length, the compact JSON header, the picture
    // bytes and then the sound bytes if any. For example, a 120-byte header starts the block with
    // 78 00 00 00.
    QByteArray block(4, '\0');
    qToLittleEndian(quint32(json.size()), block.data());
    block += json;
    block += picture.Bytes;
    block += soundBytes;
    return block;
}

QByteArray AudioElement(const char* id, const WebSound& sound) {
    return "<audio id=\"" + QByteArray(id) + "\" preload=\"auto\" src=\"" +
           DataUri(sound.MimeType, sound.Bytes) + "\"></audio>\n";
}

} // namespace

QByteArray MakeWebPage(const ExtractedSurprise& surprise, const WebPageOptions& options) {
    const SurpriseRecord& record = surprise.Record;
    // Each sound entry is converted once, keyed by its archive name. The lookups by the record's
    // file names below then share the result, and a name not in the archive looks up as an empty
    // sound.
    QHash<QString, WebSound> sounds;
    for (const auto& [name, bytes] : surprise.Sounds)
        sounds.insert(name, ToWebSound(name, bytes));
    const WebPicture packet = ToWebPicture(surprise.PacketImage, record.PacketTransparent,
                                           record.PacketTransparentColour);
    const WebPicture inside = ToWebPicture(surprise.SurpriseImage, record.SurpriseTransparent,
                                           record.SurpriseTransparentColour);
    // Both pictures are required; without either, the page would have nothing to show.
    if (packet.Bytes.isEmpty() || inside.Bytes.isEmpty())
        throw FileError("The surprise's pictures could not be encoded for the page.");

    const QByteArray secret = SecretBlock(surprise, inside, sounds);
    // An empty OpenPassword means the page is unlocked. The secret block then goes in as plain
    // base64, readable by anyone with the file.
    const bool locked = !record.OpenPassword.isEmpty();
    QByteArray payload;
    if (locked) {
        // The salt, IV (both base64) and iteration count (decimal) ride in data attributes so the
        // page's script can derive the same key. The element body is the ciphertext with its tag
        // at the end.
        const SealedBytes sealed = SealForPage(secret, record.OpenPassword, options.Iterations);
        payload = "<script type=\"application/octet-stream\" id=\"payload\" data-locked=\"1\" "
                  "data-salt=\"" +
                  sealed.Salt.toBase64() + "\" data-iv=\"" + sealed.Iv.toBase64() +
                  "\" data-iterations=\"" + Number(sealed.Iterations) + "\">" +
                  sealed.CipherText.toBase64() + "</script>\n";
    } else {
        payload = "<script type=\"application/octet-stream\" id=\"payload\" data-locked=\"0\">" +
                  secret.toBase64() + "</script>\n";
    }

    const WebSound packetSound = sounds.value(record.PacketSoundFile);
    const WebSound effectSound = sounds.value(record.OpenEffectSoundFile);
    QByteArray audio;
    if (!packetSound.Bytes.isEmpty())
        audio += AudioElement("packet-sound", packetSound);
    if (!effectSound.Bytes.isEmpty()) {
        // A shared entry is carried once.
        if (record.OpenEffectSoundFile == record.PacketSoundFile)
            audio += "<audio id=\"effect-sound\" preload=\"auto\" data-same=\"packet\"></audio>\n";
        else
            audio += AudioElement("effect-sound", effectSound);
    }
    // This element is always present and starts empty; the surprise sound, if any, comes from the
    // secret block once it is opened.
    audio += "<audio id=\"surprise-sound\" preload=\"auto\"></audio>\n";

    const QByteArray script(kSurprisePageScript);
    const QByteArray style(kSurprisePageStyle);
    // default-src 'none' denies every fetch. Pictures and sounds may come only from data: URIs or
    // blob: URLs, and style and script only from the two hashed inline blocks.
    const QByteArray policy = "default-src 'none'; img-src data: blob:; media-src data: blob:; "
                              "style-src " +
                              HashSource(style) + "; script-src " + HashSource(script) +
                              "; base-uri 'none'; form-action 'none'";

    QByteArray page;
    // The reserve is only a size hint. Base64 grows data by 4/3, and 16384 bytes are added for
    // markup, style and script; a 300,000-byte packet picture adds about 400,000 bytes.
    page.reserve(payload.size() + packet.Bytes.size() * 4 / 3 + audio.size() + 16384);
    // The CSP meta comes first in the head because a meta policy governs only the content that
    // follows it.
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
            policy +
            "\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"referrer\" content=\"no-referrer\">\n"
            "<meta name=\"generator\" content=\"Zorvane\">\n"
            "<title>Surprise</title>\n<style>" +
            style + "</style>\n</head>\n<body>\n";
    // The width and height attributes hold the picture's space before it is decoded. The alt text
    // tells screen-reader users whether a password is needed.
    page += "<main>\n<h1 class=\"hidden-heading\">A surprise for you</h1>\n"
            "<button type=\"button\" id=\"packet\" class=\"picture\" aria-describedby=\"hint\" "
            "aria-expanded=\"false\"><img id=\"packet-picture\" width=\"" +
            Number(packet.Width) + "\" height=\"" + Number(packet.Height) + "\" alt=\"" +
            (locked ? QByteArray("A wrapped surprise packet, locked with a password")
                    : QByteArray("A wrapped surprise packet")) +
            "\" src=\"" + DataUri(packet.MimeType, packet.Bytes) + "\"></button>\n";
    // These elements start hidden and are found by id by the page's script, which shows and fills
    // them.
    page += "<form id=\"unlock\" hidden>\n"
            "<label for=\"password\">This surprise is locked. Enter its password:</label>\n"
            "<input id=\"password\" type=\"password\" autocomplete=\"off\" "
            "aria-describedby=\"wrong\">\n"
            "<button type=\"submit\" class=\"action\">OK</button>\n"
            "<button type=\"button\" id=\"cancel\" class=\"action quiet\">Cancel</button>\n"
            "<p id=\"wrong\" class=\"message\" role=\"alert\"></p>\n</form>\n"
            "<button type=\"button\" id=\"surprise\" class=\"picture\" aria-describedby=\"hint\" "
            "hidden></button>\n"
            "<p id=\"hint\">Click or tap the packet, or press Enter, to open it.</p>\n"
            "<p id=\"status\" class=\"status\" role=\"status\"></p>\n"
            "<div id=\"end\" tabindex=\"-1\" hidden>\n<p>That was your surprise.</p>\n"
            "<p id=\"go-line\" hidden>It goes on here: <a id=\"go\" "
            "rel=\"noopener noreferrer\"></a></p>\n</div>\n"
            "<button type=\"button\" id=\"sound\" class=\"action quiet\" hidden>Play the "
            "sound</button>\n</main>\n";
    page += audio;
    // The payload and audio precede the script at the end of the body, so they already exist when
    // the script runs.
    page += payload;
    page += "<script>" + script + "</script>\n</body>\n</html>\n";
    return page;
}

void ConvertSurpriseToWebPage(const QString& surprisePath, const QString& pagePath,
                              const WebPageOptions& options) {
    // Loading and building both finish before any file is opened, so a damaged surprise or failed
    // encoding leaves pagePath untouched.
    const ExtractedSurprise surprise = LoadSurpriseFile(surprisePath);
    const QByteArray page = MakeWebPage(surprise, options);
    QSaveFile file(pagePath);
    // QSaveFile writes to a temporary file and renames it only on commit. A short write or any
    // failure throws, and the uncommitted temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        throw FileError(QStringLiteral("Cannot write %1.").arg(pagePath).toStdString());
}

// Only a dot after the last '/' counts as an extension. For example, "dir/x.srp" gives
// "dir/x.html", while "a.b/c" gives "a.b/c.html".
QString WebPagePath(const QString& builtFile) {
    const qsizetype slash = builtFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = builtFile.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? builtFile.left(dot) : builtFile) + QStringLiteral(".html");
}
