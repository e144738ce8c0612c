#!/usr/bin/env python3
"""Prints the mean brightness (0-255) of an 8-bit RGB or RGBA PNG, such as the game's screenshots:
    python3 tools/picture_brightness.py picture.png
"""
import struct
import sys
import zlib


def brightness(path):
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(path + ": not an 8-bit RGB or RGBA picture")
        elif kind == b"IDAT":
            idat += body
        at += 12 + size
    px = 4 if colour == 6 else 3
    stride = width * px
    raw, prev, total = zlib.decompress(idat), bytearray(stride), 0
    for y in range(height):
        row = y * (stride + 1)
        kind = raw[row]
        line = bytearray(raw[row + 1:row + 1 + stride])
        for x in range(stride):
            a = line[x - px] if x >= px else 0
            b = prev[x]
            c = prev[x - px] if x >= px else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        total += sum(line) - (sum(line[3::4]) if px == 4 else 0)
        prev = line
    return total / (width * height * 3)


if __name__ == "__main__":
    print(int(brightness(sys.argv[1])))
