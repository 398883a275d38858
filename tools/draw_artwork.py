#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Ondavix's logo (46 x 45, 24-bit BMP) and icon (32 x 32 PNG).

Two slits on the left, the waves from each spreading to the right, and the
fringes they make on a screen at the right edge. Run it from the source
tree's top to redraw resources/tavrel.bmp and resources/ondavix-32.png.
"""
import math
import struct
import zlib

BACKGROUND = (12, 16, 48)
BARRIER = (150, 156, 170)
LIGHT = (255, 72, 24)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def draw(width, height):
    cy = (height - 1) / 2
    gap = height / 4.5            # distance between the slits
    slits = (cy - gap / 2, cy + gap / 2)
    barrier_x = round(width * 0.12)
    screen_x = width - max(3, round(width * 0.1))
    wavelength = width / 7.5
    k = 2 * math.pi / wavelength
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            if barrier_x <= x < barrier_x + 2:
                open_ = any(abs(y - s) < height / 22 + 0.5 for s in slits)
                row.append(mix(BACKGROUND, (255, 240, 200), 1.0) if open_ else BARRIER)
                continue
            if x < barrier_x:
                row.append(mix(BACKGROUND, LIGHT, 0.6 * (0.5 + 0.5 * math.cos(k * x))))
                continue
            r1 = math.hypot(x - barrier_x, y - slits[0])
            r2 = math.hypot(x - barrier_x, y - slits[1])
            fringe = math.cos(k * (r1 - r2) / 2) ** 2
            if x >= screen_x:
                row.append(mix((0, 0, 0), LIGHT, fringe))
                continue
            crest = (0.5 + 0.5 * math.cos(k * r1)) * (0.5 + 0.5 * math.cos(k * r2))
            fade = min(1.0, 6.0 / (1.0 + 0.15 * (r1 + r2)))
            row.append(mix(BACKGROUND, LIGHT, 0.55 * crest * fade))
        pixels.append(row)
    return pixels


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for row in reversed(pixels):  # bottom-up rows, BGR
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(body), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body), 3780, 3780, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + body)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b''.join(b'\x00' + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


if __name__ == '__main__':
    write_bmp('resources/tavrel.bmp', draw(46, 45))
    write_png('resources/ondavix-32.png', draw(32, 32))
    write_png('/tmp/ondavix-logo-preview.png', [[px for px in row for _ in range(6)] for row in draw(46, 45) for _ in range(6)])
