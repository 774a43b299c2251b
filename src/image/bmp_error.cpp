/*
 * Gives each refusal of the bitmap decoder its sentence. The texts are string literals, so the
 * pointer stays valid for the whole run and the caller frees nothing.
 */
#include "bmp_error.h"

#include "image.h"

// The limits of image.h, as the sentence below names them.
static_assert(maxImageSide == 8192 && maxImagePixels == int64_t(4096) * 4096, "update the text of pictureTooLarge");

const char* bmpErrorText(BmpError error) {
    // There is no default label, so a compiler that warns of unhandled enumerators can point out a
    // new BmpError without a text.
    switch (error) {
        case BmpError::none: return "no error";
        case BmpError::noSignature: return "the file does not begin with the bitmap signature \"BM\"";
        case BmpError::headerCutOff: return "the file ends inside the bitmap's header";
        case BmpError::unknownHeader: return "the bitmap's header is of a size that no bitmap version has";
        case BmpError::planesNotOne: return "the bitmap's header gives a plane count other than 1";
        case BmpError::unsupportedEncoding:
            return "the bitmap's colour depth and compression are not a pair that is read (JPEG and PNG bitmaps are not)";
        case BmpError::noPicture: return "the bitmap's header gives it a width or height of 0 (or a negative width)";
        case BmpError::pictureTooLarge:
            return "the bitmap is wider or higher than 8192 pixels, or has more pixels than 4096 x 4096";
        case BmpError::topDownRle: return "the bitmap is compressed and stored top-down, which compressed bitmaps cannot be";
        case BmpError::pixelOffsetOutside:
            // An offset equal to the file size passes this check and fails at a later one.
            return "the bitmap's pixel data is said to start inside its headers or past the end of the file";
        // With a table at byte 54 and pixels at 57, the 3 bytes between hold no 4-byte entry.
        case BmpError::noColourTable: return "the bitmap has no room for its colour table before its pixel data";
        // A mask of 0 is reported this way too.
        case BmpError::badChannelMask: return "a colour mask of the bitmap is not one unbroken run of bits inside a pixel";
        case BmpError::pixelsCutOff: return "the file ends before the bitmap's pixel data does";
        case BmpError::colourOutsideTable: return "a pixel of the bitmap names a colour beyond its colour table";
        case BmpError::jumpOutsidePicture: return "a jump in the bitmap's compressed pixel data leads out of the picture";
        case BmpError::noMemory: return "there is not enough memory to hold the picture";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer; it keeps
    // the result from being null.
    return "an unknown error";
}
