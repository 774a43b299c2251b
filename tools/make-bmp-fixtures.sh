#!/usr/bin/env bash
# Regenerates the bitmap fixtures in tests/fixtures/bmp/ with ImageMagick, an encoder
# independent of ours. The source pictures are written out pixel by pixel below; the decoder
# tests hold the same values, so every fixture is checked against what we put in, not
# against what our decoder says. Run from anywhere; needs ImageMagick 6 (/usr/bin/convert).
#
# ImageMagick cannot write V4 headers, 16-bit 5-5-5 without masks, 32-bit without masks,
# RLE4 or top-down rows, so the tests build those from bytes instead.
set -euo pipefail

convert=/usr/bin/convert  # /usr/local/bin/convert may be a wrapper; we want the real one
out="$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/bmp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# 7x5, 35 different colours. Red and blue are exact 5-bit levels (round(k*255/31)) and green
# is exact at both 5 and 6 bits, so 16-bit files hold these colours without loss.
cat >"$work/colours.ppm" <<'PPM'
P3
7 5
255
 25   0 239   99  49 181  173 247 123  247   8  66   58 206   8  132 255 214  206  16 156
 66 239  66  140   0   8  214  49 214   25 247 156   99   8  99  173 206  41  247 255 247
107  16 156  181 239  99  255   0  41   66  49 247  140 247 189  214   8 132   25 206  74
148 255 247  222  16 189   33 239 132  107   0  74  181  49  16  255 247 222   66   8 165
189 206  74    0 255  16   74  16 222  148 239 165  222   0 107   33  49  49  107 247 255
PPM

# 7x5 in the first 16 colours above, with runs of equal pixels for the RLE encoder. Indices:
#  0  0  0  1  1  2  3 /  4  4  4  4  4  4  4 /  5  6  7  8  9 10 11 /
# 12 12 13 13 14 14 15 / 15 15 15  0  1  2  3
cat >"$work/sixteen.ppm" <<'PPM'
P3
7 5
255
 25   0 239   25   0 239   25   0 239   99  49 181   99  49 181  173 247 123  247   8  66
 58 206   8   58 206   8   58 206   8   58 206   8   58 206   8   58 206   8   58 206   8
132 255 214  206  16 156   66 239  66  140   0   8  214  49 214   25 247 156   99   8  99
173 206  41  173 206  41  247 255 247  247 255 247  107  16 156  107  16 156  181 239  99
181 239  99  181 239  99  181 239  99   25   0 239   99  49 181  173 247 123  247   8  66
PPM

# 7x5 in two colours, A = (206,16,156) and B = (33,239,132):
# ABAABBB / BBABABA / AAAAAAB / BABBAAA / ABBBBBA
cat >"$work/two.ppm" <<'PPM'
P3
7 5
255
206 16 156   33 239 132  206 16 156  206 16 156   33 239 132   33 239 132   33 239 132
 33 239 132   33 239 132  206 16 156   33 239 132  206 16 156   33 239 132  206 16 156
206 16 156  206 16 156  206 16 156  206 16 156  206 16 156  206 16 156   33 239 132
 33 239 132  206 16 156   33 239 132   33 239 132  206 16 156  206 16 156  206 16 156
206 16 156   33 239 132   33 239 132   33 239 132   33 239 132   33 239 132  206 16 156
PPM

u16() { od -An --endian=little -t u2 -j "$2" -N 2 "$1" | tr -d ' '; }
u32() { od -An --endian=little -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

# fixture NAME SOURCE FORMAT HEADER_SIZE BPP COMPRESSION [CONVERT_OPTIONS...]
# Refuses to keep a file that is not the variant its name promises (ImageMagick versions
# differ in what they write).
fixture() {
  local name=$1 source=$2 format=$3 header=$4 bpp=$5 compression=$6
  shift 6
  "$convert" "$work/$source.ppm" "$@" "$format:$work/$name"
  local got_header got_bpp got_compression=0
  got_header=$(u32 "$work/$name" 14)
  if [ "$got_header" = 12 ]; then
    got_bpp=$(u16 "$work/$name" 24)
  else
    got_bpp=$(u16 "$work/$name" 28)
    got_compression=$(u32 "$work/$name" 30)
  fi
  if [ "$got_header/$got_bpp/$got_compression" != "$header/$bpp/$compression" ]; then
    echo "make-bmp-fixtures: $name came out as header $got_header, $got_bpp bits," \
         "compression $got_compression; wanted $header/$bpp/$compression" >&2
    exit 1
  fi
  cp "$work/$name" "$out/$name"
}

fixture rgb24-info.bmp colours BMP3  40 24 0
fixture rgb24-core.bmp colours BMP2  12 24 0
fixture rgb24-v5.bmp   colours BMP  124 24 0
fixture pal8-info.bmp  colours BMP3  40  8 0  -type Palette -compress None
fixture pal8-core.bmp  colours BMP2  12  8 0  -type Palette
fixture rle8-info.bmp  colours BMP3  40  8 1  -type Palette -compress RLE
fixture rle8-runs.bmp  sixteen BMP3  40  8 1  -type Palette -compress RLE
fixture pal4-info.bmp  sixteen BMP3  40  4 0  -type Palette -compress None
fixture pal4-core.bmp  sixteen BMP2  12  4 0  -type Palette
fixture pal4-v5.bmp    sixteen BMP  124  4 0  -type Palette -compress None
fixture pal1-info.bmp  two     BMP3  40  1 0  -type Palette -compress None
fixture pal1-core.bmp  two     BMP2  12  1 0  -type Palette
fixture rgb565-v5.bmp  colours BMP  124 16 3  -define bmp:subtype=RGB565
fixture rgb555-v5.bmp  colours BMP  124 16 3  -define bmp:subtype=RGB555
fixture argb32-v5.bmp  colours BMP  124 32 3  -alpha on
