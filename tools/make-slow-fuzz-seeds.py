#!/usr/bin/env python3
"""Writes the seeds of the files that once cost minutes to days, for the game-file fuzz
harnesses: with -timeout and the harnesses' checks of the map and list limits, a fuzzer
that starts from them flags a reader that again pays for what a file claims.

- a 4096 x 4096 "WMAP" and 100 empty "TILE" sections (1,068 bytes);
- a 512 x 512 map and 20,000 "TILE" sections of one tile each, compressed (20,000 renewals
  of two 1 MB images each, were every renewal paid for);
- floods of "CITY" (length 136) and "LEAD" (5532) tags in a last-edition save, each just
  beyond its list's cap, compressed with StormLib's SCompImplode (libstorm-dev). A unit flood
  beyond its cap decodes to 2 MB and would slow the fuzzer tenfold; the unit and command-line
  tests cover it.

    tools/make-slow-fuzz-seeds.py       (writes into tests/fuzz/corpus/)
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("later", os.path.join(HERE, "make-later-edition-fuzz-seeds.py"))
later = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(later)
i32, implode, write, save_head = later.i32, later.implode, later.write, later.save_head

MAX_CITIES, MAX_LEADERS = 65536, 4096  # src/gamefiles/game_limits.h


def wmap(width, height):
    block = bytearray(b"WMAP" + b"\x5a" * 264)
    block[108:112] = i32(height)
    block[128:132] = i32(width)
    return bytes(block)


def tile_section(codes):
    records = b"".join(i32(22) + bytes(11) + bytes([code]) + bytes(10) for code in codes)
    return b"TILE" + i32(len(codes)) + records


def flood(tag, length, count):
    return save_head() + (tag + i32(length)) * count


def main():
    write("scenario_reader", "slow-empty-tile-sections-4096", wmap(4096, 4096) + (b"TILE" + i32(0)) * 100)
    write("scenario_reader", "slow-one-tile-sections-512-compressed",
          implode(wmap(512, 512) + tile_section([0x22]) * 20000))
    write("saved_game_reader", "slow-city-flood-compressed", implode(flood(b"CITY", 136, MAX_CITIES + 4464)))
    write("saved_game_reader", "slow-lead-flood-compressed", implode(flood(b"LEAD", 5532, MAX_LEADERS + 904)))


if __name__ == "__main__":
    main()
