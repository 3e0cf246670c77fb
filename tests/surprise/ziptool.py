"""Independent reading and making of ZIP files for the archive tests.

list ARCHIVE [PASSWORD]   one JSON object: entries with name, size, crc,
                          flags, method, date_time and content (hex), and
                          stray_bytes; or "error"
make ARCHIVE NAME=HEX...  a plain ZIP with the given entries
crc FILE...               a JSON list of the files' CRC-32 values
"""
import json
import struct
import sys
import zipfile
import zlib


def list_archive(path, password):
    try:
        with zipfile.ZipFile(path) as z:
            entries = []
            for info in z.infolist():
                data = z.read(info, pwd=password.encode() if password is not None else None)
                entries.append({
                    "name": info.filename,
                    "size": info.file_size,
                    "crc": info.CRC,
                    "flags": info.flag_bits,
                    "method": info.compress_type,
                    "date_time": list(info.date_time),
                    "content": data.hex(),
                })
        return {"entries": entries, "stray_bytes": stray_bytes(path)}
    except Exception as error:  # the test only needs to know that it failed
        return {"error": type(error).__name__ + ": " + str(error)}


def stray_bytes(path):
    """Bytes that the end record's directory offset does not account for.
    zipfile reads past them silently; a strict reader reports them."""
    with open(path, "rb") as f:
        data = f.read()
    end = data.rfind(b"PK\x05\x06")
    directory_size, directory_offset = struct.unpack_from("<II", data, end + 12)
    return end - directory_size - directory_offset


def main(argv):
    if argv[1] == "list":
        print(json.dumps(list_archive(argv[2], argv[3] if len(argv) > 3 else None)))
    elif argv[1] == "crc":
        crcs = []
        for path in argv[2:]:
            with open(path, "rb") as f:
                crcs.append(zlib.crc32(f.read()))
        print(json.dumps(crcs))
    elif argv[1] == "make":
        with zipfile.ZipFile(argv[2], "w", zipfile.ZIP_DEFLATED) as z:
            for item in argv[3:]:
                name, _, content = item.rpartition("=")
                z.writestr(name, bytes.fromhex(content))


main(sys.argv)
