#!/usr/bin/env python3
"""Writes the seed corpora of the game-file fuzz harnesses: small synthetic scenario files and
saved games with every section kind the readers take, laid out as documented.

    tools/make-game-fuzz-seeds.py            (writes into tests/fuzz/corpus/)
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "tests", "fuzz", "corpus")


def i32(v):
    return struct.pack("<i", v)


def wchr(index):
    return b"WCHR" + i32(1) + i32(52) + i32(1) * 11 + i32(index)


def wmap(width, height):
    b = bytearray(b"WMAP" + i32(1) + i32(256) + bytes(256))
    b[108:112] = i32(height)
    b[128:132] = i32(width)
    return bytes(b)


def tiles(codes):
    out = b"TILE" + i32(len(codes))
    for code in codes:
        record = bytearray(i32(22) + bytes(22))
        record[15] = code
        out += bytes(record)
    return out


def section(tag, data, length=None):
    return tag + i32(len(data) if length is None else length) + data


def world(width):
    data = bytearray(164)
    data[24:28] = i32(width)
    return section(b"WRLD", bytes(data))


def tile(code):
    data = bytearray(28)
    data[17] = code
    return section(b"TILE", bytes(data))


def unit(x, y, owner, kind):
    data = bytearray(40)
    for at, v in ((4, x), (8, y), (20, owner), (32, kind)):
        data[at:at + 4] = i32(v)
    return section(b"UNIT", bytes(data))


def city(x, y, owner, name, population):
    data = bytearray(540)
    data[4:6] = struct.pack("<H", x)
    data[6:8] = struct.pack("<H", y)
    data[8] = owner
    data[376:376 + len(name)] = name
    data[536:540] = i32(population)
    return b"CITY" + i32(136) + bytes(data)


def write(kind, name, data):
    folder = os.path.join(CORPUS, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    codes = [0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x72, 0x73, 0x82, 0xAA, 0x99, 0xBB]
    write("scenario_reader", "small-6x4", wchr(0) + wmap(6, 4) + tiles(codes[:12]) + b"CONT" + bytes(16))
    write("scenario_reader", "odd-width-5", wmap(5, 2) + tiles(codes[:6]))
    write("scenario_reader", "two-tile-sections", wmap(4, 2) + tiles(codes[:4]) + tiles(codes[4:6]) + wchr(7))
    save = (section(b"GAME", bytes(12)) + section(b"LEAD", i32(3) + i32(1)) + section(b"LEAD", i32(4) + i32(40))
            + world(60) + b"".join(tile(c) for c in codes) + unit(4, 6, 3, 12) + city(8, 10, 3, b"Ur", 5)
            + section(b"CTZN", bytes(6)) + section(b"CNSL", bytes(3)))
    write("saved_game_reader", "small-60", save)
    write("saved_game_reader", "other-lengths",
          section(b"TILE", bytes(118), 40) + section(b"CITY", bytes(20), 120) + section(b"LEAD", bytes(100)) + world(70))


if __name__ == "__main__":
    main()
