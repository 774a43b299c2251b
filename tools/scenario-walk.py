#!/usr/bin/env python3
"""Works out, straight from a scenario file's bytes, what the scenario reader's walk finds:
the sections it takes, the map size index, width and height, and how many tile records
carry each terrain slot's code. The unit tests' expected values for the real sample file
come from this script, not from the reader itself.

    tools/scenario-walk.py FILE.bic
"""
import struct
import sys

# Terrain code -> palette slot, as the readers turn codes back into colours; any other
# code gives slot 13.
SLOT_OF_CODE = {0x00: 0, 0x11: 1, 0x22: 2, 0x33: 3, 0x40: 4, 0x52: 5, 0x62: 6,
                0x71: 7, 0x72: 8, 0x73: 9, 0x82: 10, 0xAA: 11, 0x99: 12}


def walk(data):
    size = len(data)
    facts = {"sections": [], "mapSizeIndex": None, "width": None, "height": None,
             "records": [], "slots": [0] * 14}
    if size == 0:
        return facts
    count = 0
    while True:
        start = count
        window = data[start:start + 4]
        count = start + len(window)
        tag = window.decode("latin-1") if len(window) == 4 else None
        if tag in ("WCHR", "WMAP", "TILE"):
            facts["sections"].append((tag, start))
            if tag == "WCHR":
                if start + 64 > size:
                    return facts
                facts["mapSizeIndex"] = struct.unpack_from("<i", data, start + 60)[0]
                count = start + 64 + 2
            elif tag == "WMAP":
                if start + 268 > size:
                    return facts
                facts["height"] = struct.unpack_from("<i", data, start + 108)[0]
                facts["width"] = struct.unpack_from("<i", data, start + 128)[0]
                count = start + 268 + 2
            else:
                if start + 8 > size:
                    return facts
                n = struct.unpack_from("<i", data, start + 4)[0]
                facts["records"] = []
                facts["slots"] = [0] * 14
                pos = start + 8
                for _ in range(max(n, 0)):
                    if pos + 26 > size:
                        return facts
                    code = data[pos + 15]
                    slot = SLOT_OF_CODE.get(code, 13)
                    facts["records"].append(slot)
                    facts["slots"][slot] += 1
                    pos += 26
                count = pos
        if count >= size:
            return facts
        count -= 2


def main():
    data = open(sys.argv[1], "rb").read()
    f = walk(data)
    print("size", len(data))
    print("sections", f["sections"])
    print("mapSizeIndex", f["mapSizeIndex"], "width", f["width"], "height", f["height"])
    print("tile records", len(f["records"]))
    print("records per slot", f["slots"])
    width = f["width"] or 0
    pairs = (width + 1) // 2
    if not pairs:
        return
    for slot in range(14):
        if slot in f["records"]:
            index = f["records"].index(slot)
            print("first record of slot", slot, "is", index, "at", (2 * (index % pairs), index // pairs))
    last = len(f["records"]) - 1
    if last >= 0:
        print("last record", last, "at", (2 * (last % pairs), last // pairs), "slot", f["records"][last])


if __name__ == "__main__":
    main()
