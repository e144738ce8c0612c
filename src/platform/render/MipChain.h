#pragma once
// The smaller copies of a picture a texture samples when it is drawn small, made on the CPU:
// asking the GL to make them draws into the texture, and a software GL first finishes every
// frame still being drawn, which held a scene's first frame for a tenth of a second per picture.
#include "platform/render/Image.h"

namespace lv {

// Half the width and height (at least 1 each), each pixel the average of the 2 x 2 it covers;
// an odd last row or column is folded into the pixels beside it.
Image halfSize(const Image& image);

} // namespace lv
