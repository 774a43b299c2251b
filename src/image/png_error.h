#pragma once
// Why a PNG file is refused: one value for each check, each with one sentence that names PNG
// (pngErrorText), as bmp_error.h does for bitmaps, so that a user learns whether the file is
// cut off, damaged or of a size beyond the limits.

enum class PngError {
    none,
    noSignature,          // the file does not begin with the eight bytes of the PNG signature
    headerCutOff,         // the file ends inside the signature's header chunk
    headerNotFirst,       // the first chunk is not a 13-byte IHDR
    noPicture,            // a width or height of 0
    pictureTooLarge,      // a side beyond maxImageSide, or more than maxImagePixels (image.h)
    depthAndType,         // a colour type and bit depth that do not go together
    unknownMethod,        // a compression, filter or interlace method that PNG does not have
    chunkCutOff,          // the file ends inside a chunk
    badChecksum,          // a critical chunk (header, palette, image data, end) fails its CRC
    damaged,              // the codec could not inflate the image data: cut off, a bad checksum, missing chunks
    colourOutsidePalette, // a pixel names a colour beyond the palette
    noMemory,             // the system could not give the room for the picture
    noCodec,              // the system's PNG codec cannot be started
};

// The reason as a sentence without a capital or a full stop, to follow "cannot be loaded as
// a bitmap: ". Never null, never empty.
const char* pngErrorText(PngError error);
