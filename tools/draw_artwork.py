#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Ondavix's logo (46 x 45, 24-bit BMP), icon (32 x 32 PNG and ICO) and
scalable icon (SVG), all of one design.

Two slits on the left, the waves from each spreading to the right, and the
fringes they make on a screen at the right edge. Run it from the source
tree's top to redraw the files in resources/.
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


def write_ico(path, png_path):
    png = open(png_path, 'rb').read()
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', 32, 32, 0, 0, 1, 32, len(png), 6 + 16)
    with open(path, 'wb') as f:
        f.write(header + entry + png)


def svg():
    """The same picture as vectors, on a 32 x 32 canvas."""
    hexcol = lambda c: '#%02x%02x%02x' % c
    bx, gap, cy = 4, 32 / 4.5, 15.5
    slits = (cy - gap / 2, cy + gap / 2)
    wavelength = 32 / 7.5
    k = 2 * math.pi / wavelength
    parts = [f'<rect width="32" height="32" fill="{hexcol(BACKGROUND)}"/>']
    # The incoming plane wave, left of the barrier.
    for x in (0.0, wavelength):
        if x < bx:
            parts.append(f'<rect x="{x:.2f}" y="0" width="1.4" height="32" fill="{hexcol(mix(BACKGROUND, LIGHT, 0.6))}"/>')
    # The waves spreading from each slit: right halves of circles.
    for s_ in slits:
        for i in range(1, 8):
            r = i * wavelength
            colour = hexcol(mix(BACKGROUND, LIGHT, max(0.15, 0.6 - i * 0.06)))
            parts.append(f'<path d="M {bx + 2} {s_ - r:.2f} A {r:.2f} {r:.2f} 0 0 1 {bx + 2} {s_ + r:.2f}" '
                         f'fill="none" stroke="{colour}" stroke-width="0.9"/>')
    parts.append(f'<rect x="{bx}" y="0" width="2" height="32" fill="{hexcol(BARRIER)}"/>')
    for s_ in slits:
        parts.append(f'<rect x="{bx}" y="{s_ - 1.9:.2f}" width="2" height="3.8" fill="#fff0c8"/>')
    # The fringes on the screen at the right edge.
    for y in range(32):
        r1 = math.hypot(29 - bx, y + 0.5 - slits[0])
        r2 = math.hypot(29 - bx, y + 0.5 - slits[1])
        t = math.cos(k * (r1 - r2) / 2) ** 2
        parts.append(f'<rect x="29" y="{y}" width="3" height="1.05" fill="{hexcol(mix((0, 0, 0), LIGHT, t))}"/>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            + '\n'.join(parts) + '\n</svg>\n')


if __name__ == '__main__':
    write_bmp('resources/tavrel.bmp', draw(46, 45))
    write_png('resources/ondavix-32.png', draw(32, 32))
    write_ico('resources/ondavix.ico', 'resources/ondavix-32.png')
    with open('resources/org.ondavix.Ondavix.svg', 'w') as f:
        f.write(svg())
