#!/usr/bin/env python3
"""Draws the program's 32 x 32 icon, a capacitor symbol, as a 24-bit PNG.

Run it again only to change the picture; the PNG beside it is what the build uses.
"""
import struct
import sys
import zlib

SIZE = 32
BACKGROUND = (232, 240, 250)
BORDER = (40, 80, 140)
LEAD = (30, 30, 30)
PLATE = (200, 30, 30)


def draw():
    pixels = [[BACKGROUND for _ in range(SIZE)] for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                pixels[y][x] = colour

    # A thin frame, so the icon stays visible on light and dark panels.
    fill(0, 0, SIZE, 1, BORDER)
    fill(0, SIZE - 1, SIZE, SIZE, BORDER)
    fill(0, 0, 1, SIZE, BORDER)
    fill(SIZE - 1, 0, SIZE, SIZE, BORDER)
    # Two leads and two plates: the circuit symbol of a capacitor.
    fill(3, 15, 13, 17, LEAD)
    fill(19, 15, 29, 17, LEAD)
    fill(12, 6, 15, 26, PLATE)
    fill(17, 6, 20, 26, PLATE)
    return pixels


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)  # 8 bits per channel, RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "capcalc.png"
    with open(out, "wb") as f:
        f.write(png(draw()))
