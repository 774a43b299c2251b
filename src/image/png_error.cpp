/*
 * Maps each reason for refusing a PNG to a string literal, so the pointer returned stays valid for
 * the whole run and is not the caller's to free.
 */
#include "image/png_error.h"

#include "image/image.h"

// The limits of image.h, as the sentence below names them.
static_assert(maxImageSide == 8192 && maxImagePixels == int64_t(4096) * 4096, "update the text of pictureTooLarge");

const char* pngErrorText(PngError error) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new PngError without a sentence.
    switch (error) {
        case PngError::none: return "no error";
        case PngError::noSignature: return "the file does not begin with the PNG signature";
        case PngError::headerCutOff: return "the file ends inside the PNG's header";
        case PngError::headerNotFirst: return "the PNG does not begin with its 13-byte header chunk (IHDR)";
        case PngError::noPicture: return "the PNG's header gives it a width or height of 0";
        // Either limit alone leads here: 8192 x 2048 is exactly 16777216 pixels and passes, while
        // 8192 x 2049 does not.
        case PngError::pictureTooLarge:
            return "the PNG is wider or higher than 8192 pixels, or has more pixels than 4096 x 4096";
        case PngError::depthAndType: return "the PNG's header gives a colour type and bit depth that do not go together";
        case PngError::unknownMethod:
            return "the PNG's header names a compression, filter or interlace method that PNG does not have";
        case PngError::chunkCutOff: return "the file ends inside a chunk of the PNG";
        case PngError::badChecksum: return "a chunk of the PNG's header, palette or image data fails its checksum (CRC)";
        case PngError::damaged: return "the PNG's image data is cut off or damaged";
        case PngError::colourOutsidePalette: return "a pixel of the PNG names a colour beyond its palette";
        case PngError::noMemory: return "there is not enough memory to hold the PNG's picture";
        case PngError::noCodec: return "the system's PNG codec cannot be started";
    }
    // Reached only by a value that is no enumerator, which keeps the result from ever being null.
    return "an unknown error";
}
