// The pixels that tools/make-bmp-fixtures.sh writes into its source pictures, copied here by
// hand so that the fixture tests compare against what went into the encoder.
#include "bmp_test_support.h"

namespace bmptest {

const std::vector<uint32_t>& coloursPicture() {
    static const std::vector<uint32_t> picture = {
        rgb(25, 0, 239),   rgb(99, 49, 181),  rgb(173, 247, 123), rgb(247, 8, 66),
        rgb(58, 206, 8),   rgb(132, 255, 214), rgb(206, 16, 156),
        rgb(66, 239, 66),  rgb(140, 0, 8),    rgb(214, 49, 214),  rgb(25, 247, 156),
        rgb(99, 8, 99),    rgb(173, 206, 41), rgb(247, 255, 247),
        rgb(107, 16, 156), rgb(181, 239, 99), rgb(255, 0, 41),    rgb(66, 49, 247),
        rgb(140, 247, 189), rgb(214, 8, 132), rgb(25, 206, 74),
        rgb(148, 255, 247), rgb(222, 16, 189), rgb(33, 239, 132), rgb(107, 0, 74),
        rgb(181, 49, 16),  rgb(255, 247, 222), rgb(66, 8, 165),
        rgb(189, 206, 74), rgb(0, 255, 16),   rgb(74, 16, 222),   rgb(148, 239, 165),
        rgb(222, 0, 107),  rgb(33, 49, 49),   rgb(107, 247, 255),
    };
    return picture;
}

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
        const char* rows = "ABAABBB" "BBABABA" "AAAAAAB" "BABBAAA" "ABBBBBA";
        std::vector<uint32_t> pixels;
        for (const char* p = rows; *p; ++p) {
            pixels.push_back(*p == 'A' ? rgb(206, 16, 156) : rgb(33, 239, 132));
        }
        return pixels;
    }();
    return picture;
}

}  // namespace bmptest
