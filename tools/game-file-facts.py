#!/usr/bin/env python3
"""Works out, straight from a game file's bytes, what a reader of its edition must find: the
edition, whether the file is compressed, the map size index, the map's width and height, the
numbers of tiles, leaders, units and cities, the player numbers the selector lists, and the
terrain code and palette slot of a few tiles. The tests' expected values for the real sample
files come from this script, not from the readers.

    tools/game-file-facts.py FILE...

A compressed file (first bytes 00-01, then 04-06) is decompressed with StormLib's
SCompExplode (libstorm-dev), an implementation independent of ours, through ctypes.
Sections are found with bytes.find, at every offset, and judged by the measured layouts.
"""
import ctypes
import struct
import sys

# Terrain code -> palette slot (the readers' table); any other code gives slot 13.
SLOT_OF_CODE = {0x00: 0, 0x11: 1, 0x22: 2, 0x33: 3, 0x40: 4, 0x52: 5, 0x62: 6,
                0x71: 7, 0x72: 8, 0x73: 9, 0x82: 10, 0xAA: 11, 0x99: 12}
# Last-edition terrain nibble -> first-edition nibble.
NIBBLE = [0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 6, 9, 10, 11, 14, 15]
MAP_SIDES = [60, 80, 100, 140, 180, 256]


def i32(data, at):
    return struct.unpack_from("<i", data, at)[0]


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def explode(data):
    lib = ctypes.CDLL("libstorm.so")
    lib.SCompExplode.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.c_void_p, ctypes.c_int]
    lib.SCompExplode.restype = ctypes.c_int
    capacity = max(64 << 20, len(data) * 200)
    out = ctypes.create_string_buffer(capacity)
    produced = ctypes.c_int(capacity)
    ok = lib.SCompExplode(out, ctypes.byref(produced), ctypes.create_string_buffer(data, len(data)), len(data))
    return out.raw[:produced.value] if ok else None


def translate(code):
    return NIBBLE[code >> 4] << 4 | NIBBLE[code & 15]


def all_offsets(data, tag):
    found, at = [], data.find(tag)
    while at >= 0:
        found.append(at)
        at = data.find(tag, at + 1)
    return found


def edition_of(data, at):
    if len(data) < at + 28 or data[at:at + 4] not in (b"BIC ", b"BICX", b"BICQ") or data[at + 4:at + 8] != b"VER#":
        return "unknown", None, None
    major = i32(data, at + 24)
    name = "first" if 2 <= major <= 4 else "second" if major == 11 else "last" if major == 12 else "unknown"
    return name, data[at:at + 4], major


def scenario_facts(data):
    """Later layouts: sections at any offset, taken when their heads are plausible."""
    facts = {"mapSizeIndex": None, "width": None, "height": None, "codes": []}
    for at in all_offsets(data, b"WCHR"):
        if at + 64 <= len(data) and i32(data, at + 4) == 1 and u32(data, at + 8) == 52:
            facts["mapSizeIndex"] = i32(data, at + 60)
    for at in all_offsets(data, b"WMAP"):
        length = u32(data, at + 8)
        if i32(data, at + 4) == 1 and length >= 164 and at + 12 + length <= len(data):
            block = at + 16 + 4 * i32(data, at + 12)
            facts["height"], facts["width"] = i32(data, block + 4), i32(data, block + 24)
    code_at = {22: (15, False), 23: (15, False), 29: (15, False), 45: (38, True)}
    for at in all_offsets(data, b"TILE"):
        count, record = i32(data, at + 4), at + 8
        if count < 1 or u32(data, record) not in code_at:
            continue
        facts["codes"] = []
        for _ in range(count):
            length = u32(data, record)
            if length not in code_at or record + 4 + length > len(data):
                break
            offset, last = code_at[length]
            code = data[record + offset]
            facts["codes"].append((code, translate(code) if last else code))
            record += 4 + length
    return facts


def last_save_facts(data):
    facts = {"leaders": [], "units": [], "cities": [], "codes": [], "width": None, "height": None}
    for at in all_offsets(data, b"LEAD"):
        if u32(data, at + 4) == 5532:
            facts["leaders"].append((i32(data, at + 8), i32(data, at + 12)))
    for at in all_offsets(data, b"WRLD"):
        if u32(data, at + 4) == 164:
            facts["height"], facts["width"] = i32(data, at + 12), i32(data, at + 32)
    for at in all_offsets(data, b"TILE"):
        parts = [(0, 36), (44, 12), (64, 4), (76, 128)]
        if all(data[at + o:at + o + 4] == b"TILE" and u32(data, at + o + 4) == n for o, n in parts):
            code = data[at + 57]
            facts["codes"].append((code, translate(code)))
    for at in all_offsets(data, b"UNIT"):
        if u32(data, at + 4) == 472:
            facts["units"].append(tuple(i32(data, at + o) for o in (12, 16, 28, 40)))
    for at in all_offsets(data, b"CITY"):
        if u32(data, at + 4) == 136:
            name = data[at + 392:at + 416].split(b"\0")[0]
            facts["cities"].append((struct.unpack_from("<H", data, at + 12)[0], struct.unpack_from("<H", data, at + 14)[0],
                                    data[at + 16], name, i32(data, at + 552)))
    width = facts["width"]
    facts["mapSizeIndex"] = MAP_SIDES.index(width) if width in MAP_SIDES else -1
    return facts


def report(path):
    raw = open(path, "rb").read()
    compressed = len(raw) >= 2 and raw[0] <= 1 and 4 <= raw[1] <= 6
    data = explode(raw) if compressed else raw
    if data is None:
        compressed, data = False, raw
    print(path)
    print("  compressed", compressed, "size", len(raw), "decoded", len(data))
    if data[:4] == b"CIV3":
        bic_length = u32(data, 34)
        edition, tag, major = edition_of(data, 38 + bic_length)
        print("  save; carried header", tag, "major", major, "edition", edition)
        f = last_save_facts(data)
        print("  leaders", len(f["leaders"]), f["leaders"])
        print("  players", [str(p) for _, p in f["leaders"] if 0 <= p < 32])
        print("  units", len(f["units"]), f["units"])
        print("  cities", len(f["cities"]), f["cities"])
    else:
        edition, tag, major = edition_of(data, 0)
        print("  scenario; header", tag, "major", major, "edition", edition)
        f = scenario_facts(data)
    print("  mapSizeIndex", f["mapSizeIndex"], "width", f["width"], "height", f["height"], "tiles", len(f["codes"]))
    pairs = (f["width"] + 1) // 2 if f["width"] else 0
    if not pairs:
        return
    per_slot = [0] * 14
    for _, shown in f["codes"]:
        per_slot[SLOT_OF_CODE.get(shown, 13)] += 1
    print("  tiles per slot", per_slot)
    seen = set()
    for index, (code, shown) in enumerate(f["codes"]):
        slot = SLOT_OF_CODE.get(shown, 13)
        if slot in seen:
            continue
        seen.add(slot)
        print("  first tile of slot %2d: record %5d at (%3d, %3d), code 0x%02X shown as 0x%02X" %
              (slot, index, 2 * (index % pairs), index // pairs, code, shown))
    last = len(f["codes"]) - 1
    code, shown = f["codes"][last]
    print("  last tile: record %d at (%d, %d), code 0x%02X shown as 0x%02X, slot %d" %
          (last, 2 * (last % pairs), last // pairs, code, shown, SLOT_OF_CODE.get(shown, 13)))


if __name__ == "__main__":
    for name in sys.argv[1:]:
        report(name)
