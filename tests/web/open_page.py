#!/usr/bin/python3
"""Opens a web-page surprise without its own script: reads the payload, and
with a password derives the key (PBKDF2-SHA-256) and decrypts (AES-256-GCM)
with the 'cryptography' package, an implementation independent of the
builder's. Writes the hidden block's header, picture and sound into OUT_DIR.

    open_page.py PAGE OUT_DIR [PASSWORD]

Exit codes: 0 opened; 3 wrong password or changed bytes; 2 no payload."""
import base64
import json
import os
import re
import struct
import sys

from cryptography.exceptions import InvalidTag
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC


def main():
    page_path, out_dir = sys.argv[1], sys.argv[2]
    password = sys.argv[3] if len(sys.argv) > 3 else None
    page = open(page_path, "rb").read().decode("utf-8")
    found = re.search(r'<script type="application/octet-stream" id="payload" ([^>]*)>([^<]*)</script>', page)
    if not found:
        return 2
    attributes = dict(re.findall(r'([a-z-]+)="([^"]*)"', found.group(1)))
    data = base64.b64decode(found.group(2))
    if attributes.get("data-locked") == "1":
        kdf = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32,
                         salt=base64.b64decode(attributes["data-salt"]),
                         iterations=int(attributes["data-iterations"]))
        key = kdf.derive((password or "").encode("utf-8"))
        try:
            data = AESGCM(key).decrypt(base64.b64decode(attributes["data-iv"]), data, None)
        except InvalidTag:
            return 3
    (length,) = struct.unpack_from("<I", data, 0)
    header = json.loads(data[4:4 + length])
    at = 4 + length
    picture = data[at:at + header["picture"]["size"]]
    at += len(picture)
    sound = data[at:at + header["sound"]["size"]] if "size" in header.get("sound", {}) else b""
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "header.json"), "w") as f:
        json.dump(header, f)
    with open(os.path.join(out_dir, "picture"), "wb") as f:
        f.write(picture)
    with open(os.path.join(out_dir, "sound"), "wb") as f:
        f.write(sound)
    return 0


if __name__ == "__main__":
    sys.exit(main())
