#!/usr/bin/env python3
"""Reads an uncompressed 24-bit BMP on its own, as the independent reader of
the pictures the editor saves. Prints JSON: width, height and the rows from
the top, each pixel as "rrggbb"; or {"error": ...}. Given several files, a
list of those, in order."""
import json
import struct
import sys


def read(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        return {"error": "no BM signature"}
    file_size, _, offset = struct.unpack_from("<IIi", data, 2)
    if file_size != len(data):
        return {"error": "file size %d, header says %d" % (len(data), file_size)}
    header, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if header != 40 or planes != 1 or bits != 24 or compression != 0:
        return {"error": "not a plain 24-bit BMP"}
    stride = (width * 3 + 3) // 4 * 4
    if offset + stride * abs(height) != len(data):
        return {"error": "pixel data of the wrong size"}
    rows = []
    for r in range(abs(height)):
        start = offset + stride * r
        row = data[start:start + width * 3]
        rows.append(["%02x%02x%02x" % (row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), 3)])
    if height > 0:
        rows.reverse()
    return {"width": width, "height": abs(height), "rows": rows}


if __name__ == "__main__":
    pictures = [read(path) for path in sys.argv[1:]]
    json.dump(pictures[0] if len(pictures) == 1 else pictures, sys.stdout)
