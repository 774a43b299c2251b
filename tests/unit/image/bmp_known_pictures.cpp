// The pixels that tools/make-bmp-fixtures.sh writes into its source pictures, copied here by
// hand so that the fixture tests compare against what went into the encoder.
#include "bmp_test_support.h"

namespace bmptest {

// Each picture row is split over two source lines, of four and three entries. The first sixteen
// colours also serve as the list that sixteenPicture indexes, so reordering them changes that
// picture too. The vector is built on the first call and lives until the program ends, so callers
// may keep the reference.
const std::vector<uint32_t>& coloursPicture() {
    static const std::vector<uint32_t> picture = {
        rgb(25, 0, 255), rgb(107, 239, 214), rgb(181, 247, 173), rgb(255, 255, 132),
        rgb(66, 0, 66), rgb(165, 239, 25), rgb(239, 247, 247),
        rgb(66, 247, 107), rgb(165, 255, 58), rgb(239, 0, 0), rgb(33, 239, 239),
        rgb(132, 247, 181), rgb(206, 255, 140), rgb(0, 0, 99),
        rgb(132, 239, 214), rgb(206, 247, 173), rgb(0, 255, 132), rgb(99, 0, 66),
        rgb(173, 239, 25), rgb(247, 247, 247), rgb(58, 255, 206),
        rgb(173, 255, 58), rgb(247, 0, 0), rgb(58, 239, 239), rgb(140, 247, 181),
        rgb(214, 255, 140), rgb(25, 0, 99), rgb(107, 239, 33),
        rgb(214, 247, 173), rgb(25, 255, 132), rgb(107, 0, 66), rgb(181, 239, 25),
        rgb(255, 247, 247), rgb(66, 255, 206), rgb(165, 0, 165),
    };
    return picture;
}

// The indices point into the first sixteen entries of coloursPicture: 0 gives rgb(25, 0, 255), and
// 7 gives rgb(66, 247, 107), the first pixel of its second row.
const std::vector<uint32_t>& sixteenPicture() {
    static const std::vector<uint32_t> picture = [] {
        const int indices[] = {
            0,  0,  0,  1,  1,  2,  3,   //
            4,  4,  4,  4,  4,  4,  4,   //
            5,  6,  7,  8,  9,  10, 11,  //
            12, 12, 13, 13, 14, 14, 15,  //
            15, 15, 15, 0,  1,  2,  3,
        };
        std::vector<uint32_t> pixels;
        for (int index : indices) pixels.push_back(coloursPicture()[size_t(index)]);
        return pixels;
    }();
    return picture;
}

const std::vector<uint32_t>& twoPicture() {
    static const std::vector<uint32_t> picture = [] {
        // The adjacent literals join into one string of 35 characters, one literal per row, and
        // the loop stops at its closing zero.
        const char* rows = "ABAABBB" "BBABABA" "AAAAAAB" "BABBAAA" "ABBBBBA";
        std::vector<uint32_t> pixels;
        for (const char* p = rows; *p; ++p) {
            pixels.push_back(*p == 'A' ? rgb(181, 247, 173) : rgb(33, 239, 239));
        }
        return pixels;
    }();
    return picture;
}

}  // namespace bmptest
