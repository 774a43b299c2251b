#pragma once
// Why the bitmap decoder refuses a file: one value for each check it makes, each with one
// sentence that says what was found (bmpErrorText), so that a user learns whether the file
// is cut off, of an encoding that is not read, or of a size beyond the limits.

enum class BmpError {
    none,
    noSignature,         // the file does not begin with "BM"
    headerCutOff,        // the file ends inside the file header or the bitmap header
    unknownHeader,       // a bitmap header size that no bitmap version has
    planesNotOne,        // a plane count other than 1
    unsupportedEncoding, // a colour depth and compression that do not go together, JPEG, PNG
    noPicture,           // a width of 0 or less, or a height of 0
    pictureTooLarge,     // a side beyond maxImageSide, or more than maxImagePixels (image.h)
    topDownRle,          // compressed rows stored top-down
    pixelOffsetOutside,  // pixel data said to start inside the headers or past the file's end
    noColourTable,       // no room for a single colour table entry before the pixel data
    badChannelMask,      // a colour channel mask that is not one run of bits inside a pixel
    pixelsCutOff,        // the file ends before the pixel data does
    colourOutsideTable,  // a pixel names a colour beyond the colour table
    jumpOutsidePicture,  // a jump of compressed pixel data that leaves the picture
    noMemory,            // the system could not give the room for the picture
};

// The reason as a sentence without a capital or a full stop, to follow "cannot be loaded as
// a bitmap: ". Never null, never empty.
const char* bmpErrorText(BmpError error);
