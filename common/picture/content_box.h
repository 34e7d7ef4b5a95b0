#pragma once
// The content box of a picture: the box of the pixels whose colour differs
// from the picture's top-left pixel (the background).

#include "common/picture/picture_bits.h"

namespace common {

struct ContentBox {
    // Smallest and largest column (from 0; a differing pixel in column 0 is
    // not counted) and the first and last row (counted from 1) of the
    // differing pixels. A picture without them keeps left 2000 and the
    // others 0.
    int Left = 2000, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right < Left; }
};

// Pixels of 3 or 4 bytes compare their three colour bytes; 16-bit pixels
// their 5-6-5 components.
ContentBox PictureContentBox(const PictureBits& bits);

}  // namespace common
