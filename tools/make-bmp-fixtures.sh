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

# 7x5, 35 different colours. Red and blue are 5-bit levels round(k*255/31) chosen so that
# rounding, truncating (v*31/255) and shifting (v>>3) all give back k; green is such a level
# at both 5 and 6 bits. So 16-bit files hold these colours without loss whichever way the
# encoder quantises (ImageMagick 6.9 truncates).
cat >"$work/colours.ppm" <<'PPM'
P3
7 5
255
 25   0 255  107 239 214  181 247 173  255 255 132   66   0  66  165 239  25  239 247 247
 66 247 107  165 255  58  239   0   0   33 239 239  132 247 181  206 255 140    0   0  99
132 239 214  206 247 173    0 255 132   99   0  66  173 239  25  247 247 247   58 255 206
173 255  58  247   0   0   58 239 239  140 247 181  214 255 140   25   0  99  107 239  33
214 247 173   25 255 132  107   0  66  181 239  25  255 247 247   66 255 206  165   0 165
PPM

# 7x5 in the first 16 colours above, with runs of equal pixels for the RLE encoder. Indices:
#  0  0  0  1  1  2  3 /  4  4  4  4  4  4  4 /  5  6  7  8  9 10 11 /
# 12 12 13 13 14 14 15 / 15 15 15  0  1  2  3
cat >"$work/sixteen.ppm" <<'PPM'
P3
7 5
255
 25   0 255   25   0 255   25   0 255  107 239 214  107 239 214  181 247 173  255 255 132
 66   0  66   66   0  66   66   0  66   66   0  66   66   0  66   66   0  66   66   0  66
165 239  25  239 247 247   66 247 107  165 255  58  239   0   0   33 239 239  132 247 181
206 255 140  206 255 140    0   0  99    0   0  99  132 239 214  132 239 214  206 247 173
206 247 173  206 247 173  206 247 173   25   0 255  107 239 214  181 247 173  255 255 132
PPM

# 7x5 in two colours, A = (181,247,173) and B = (33,239,239):
# ABAABBB / BBABABA / AAAAAAB / BABBAAA / ABBBBBA
cat >"$work/two.ppm" <<'PPM'
P3
7 5
255
181 247 173   33 239 239  181 247 173  181 247 173   33 239 239   33 239 239   33 239 239
 33 239 239   33 239 239  181 247 173   33 239 239  181 247 173   33 239 239  181 247 173
181 247 173  181 247 173  181 247 173  181 247 173  181 247 173  181 247 173   33 239 239
 33 239 239  181 247 173   33 239 239   33 239 239  181 247 173  181 247 173  181 247 173
181 247 173   33 239 239   33 239 239   33 239 239   33 239 239   33 239 239  181 247 173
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
