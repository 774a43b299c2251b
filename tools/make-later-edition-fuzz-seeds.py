#!/usr/bin/env python3
"""Writes seeds of the later editions' layouts for the game-file fuzz harnesses: a scenario
with a "BICX" header, sections at odd offsets and tile records of every known length, and a
last-edition save with its sections at both parities; each also compressed with StormLib's
SCompImplode (libstorm-dev) through ctypes.

    tools/make-later-edition-fuzz-seeds.py       (writes into tests/fuzz/corpus/)
"""
import ctypes
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "tests", "fuzz", "corpus")


def i32(v):
    return struct.pack("<i", v)


def header(tag, major, minor):
    return tag + b"VER#" + i32(1) + i32(720) + i32(0) + i32(0) + i32(major) + i32(minor) + bytes(720 - 16)


def wchr(index):
    return b"WCHR" + i32(1) + i32(52) + i32(1) * 12 + i32(index)


def wmap(width, height, resources):
    block = bytearray(164)
    block[4:8] = i32(height)
    block[24:28] = i32(width)
    data = i32(resources) + bytes(4 * resources) + bytes(block)
    return b"WMAP" + i32(1) + i32(len(data)) + data


def tiles(records):
    out = b"TILE" + i32(len(records))
    for length, code in records:
        record = bytearray(i32(length) + bytes(length))
        record[38 if length == 45 else 15] = code
        out += bytes(record)
    return out


def section(tag, length, data=None):
    return tag + i32(length) + (bytes(length) if data is None else data)


def save_head():
    return b"CIV3" + bytes(26) + section(b"BIC ", 524) + header(b"BICQ", 12, 8)


def lead(owner, player):
    return section(b"LEAD", 5532, i32(owner) + i32(player) + bytes(5524))


def world(width, height):
    data = bytearray(164)
    data[4:8] = i32(height)
    data[24:28] = i32(width)
    return section(b"WRLD", 164, bytes(data))


def tile(code):
    group = bytearray(section(b"TILE", 36) + section(b"TILE", 12) + section(b"TILE", 4) + section(b"TILE", 128))
    group[57] = code
    return bytes(group)


def unit(x, y, owner, kind):
    data = bytearray(472)
    for at, v in ((4, x), (8, y), (20, owner), (32, kind)):
        data[at:at + 4] = i32(v)
    return section(b"UNIT", 472, bytes(data))


def city(x, y, owner, name, population):
    b = bytearray(section(b"CITY", 136) + bytes(420))
    b[12:14] = struct.pack("<H", x)
    b[14:16] = struct.pack("<H", y)
    b[16] = owner
    b[392:392 + len(name)] = name
    b[552:556] = i32(population)
    return bytes(b)


def implode(data):
    lib = ctypes.CDLL("libstorm.so")
    lib.SCompImplode.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.c_void_p, ctypes.c_int]
    lib.SCompImplode.restype = ctypes.c_int
    capacity = len(data) * 2 + 64
    out = ctypes.create_string_buffer(capacity)
    produced = ctypes.c_int(capacity)
    if not lib.SCompImplode(out, ctypes.byref(produced), ctypes.create_string_buffer(data, len(data)), len(data)):
        raise SystemExit("SCompImplode failed")
    return out.raw[:produced.value]


def write(kind, name, data):
    folder = os.path.join(CORPUS, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    scenario = (header(b"BICX", 12, 7) + b"\0" + wchr(2) + b"\0\0" + wmap(4, 3, 26) + b"\0"
                + tiles([(45, 0xDD), (45, 0xCC), (22, 0x11), (23, 0x22), (29, 0x33), (45, 0x92)]) + b"CONT" + bytes(8))
    save = (save_head() + b"\0" + lead(0, 3) + b"\0" + lead(1, -1) + world(6, 2)
            + b"".join(tile(c) + b"\0" * (c & 1) for c in (0xDD, 0xCC, 0xBB, 0x92, 0x73, 0x22))
            + unit(4, 0, 1, 7) + b"\0" + city(2, 0, 1, b"Tikal", 6))
    write("scenario_reader", "later-bicx-6x3", scenario)
    write("scenario_reader", "later-bicx-6x3-compressed", implode(scenario))
    write("saved_game_reader", "last-edition-6x2", save)
    write("saved_game_reader", "last-edition-6x2-compressed", implode(save))


if __name__ == "__main__":
    main()
