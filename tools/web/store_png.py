#!/usr/bin/python3
"""Writes a PNG with the same pixels and chunks, its image data stored in deflate's
uncompressed blocks, for the browser build: the page is sent compressed with brotli,
which packs the filtered rows tighter than deflate does, and the game's decoder copies
stored blocks instead of inflating them.

  store_png.py SOURCE TARGET
"""
import os
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    pos = len(SIGNATURE)
    while pos + 12 <= len(data):
        (size,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + size]
        if len(body) != size:
            raise ValueError("chunk runs past the end of the file")
        yield kind, body
        pos += 12 + size


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    source, target = sys.argv[1:3]
    with open(source, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        sys.exit(f"store_png: {source}: not a PNG file")
    parts = list(chunks(data))
    rows = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out = [SIGNATURE]
    for kind, body in parts:
        if kind == b"IDAT":
            if rows is not None:
                out.append(chunk(b"IDAT", zlib.compress(rows, 0)))
                rows = None
            continue
        out.append(chunk(kind, body))
    with open(target + ".tmp", "wb") as f:
        f.write(b"".join(out))
    os.replace(target + ".tmp", target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
