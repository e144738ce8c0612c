#include "platform/render/MipChain.h"

#include <algorithm>

namespace lv {

Image halfSize(const Image& image) {
    Image half;
    half.width = std::max(1, image.width / 2);
    half.height = std::max(1, image.height / 2);
    half.border = image.border / 2;
    half.rgba.resize(size_t(half.width) * size_t(half.height) * 4);
    for (int y = 0; y < half.height; ++y) {
        // The source rows and columns this pixel covers: two, three beside an odd edge, one when
        // that side is a single pixel already.
        const int y0 = y * 2, y1 = std::min(image.height, y == half.height - 1 ? image.height : y0 + 2);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = x * 2, x1 = std::min(image.width, x == half.width - 1 ? image.width : x0 + 2);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += image.rgba[(size_t(sy) * size_t(image.width) + size_t(sx)) * 4 + size_t(c)];
            const unsigned n = unsigned((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                half.rgba[(size_t(y) * size_t(half.width) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t((sum[c] + n / 2) / n);
        }
    }
    return half;
}

} // namespace lv
