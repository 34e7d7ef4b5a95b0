#pragma once
// Working on the bits of report pictures: the extent of a drawing, putting a
// background colour behind it, swapping the colours of the shared colour map,
// and inverting a screen picture for print while collecting its standard
// colours for the colour-change dialog. Pixels of 4 bytes (blue, green, red
// and a byte that is never changed) and of 2 bytes (5-6-5) are handled.

#include <cstdint>

#include "common/picture/picture_bits.h"
#include "platform/rt/table.h"

namespace gui {
class Picture;
}

namespace common {

// The report background (red 216, green 233, blue 240) as a colour value.
inline constexpr std::int32_t ReportBackColour = 216 + 256 * 233 + 65536 * 240;

// The shared colour map, rows 0..11 of columns 0..2, read in two layouts:
//  - byte layout (ApplyColourMap): rows 1..ColourMapCount, column c the
//    pixel byte c (0 blue, 1 green, 2 red) of the colour to find (Old) and
//    of the one to put in its place (New);
//  - value layout (InvertPictureColours and the colour-change dialog): rows
//    0..ColourMapCount, column 1 of Old a colour value found in the picture,
//    column 2 the colour value chosen for it.
// Whoever fills the map fills it right before the call that reads it.
// Tests reset it with `ColourMap = ColourMapState{}`.
struct ColourMapState {
    rt::Table<rt::Table<std::int32_t, 0, 2>, 0, 11> ColourMapOld;
    rt::Table<rt::Table<std::int32_t, 0, 2>, 0, 11> ColourMapNew;
    std::int32_t ColourMapCount = 0;  // the last row in use; -1 = empty
};

extern ColourMapState ColourMap;

// First and last column (from 0) and first and last row (from 1) holding a
// pixel whose colour differs from the top-left pixel's. Nothing drawn gives
// left 2000 and top, right, bottom 0; a bitmap without width leaves the four
// results as they were. The picture overload yields to pending window events
// once before it returns.
void FindDrawingExtent(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom,
                       const PictureBits& bits);
void FindDrawingExtent(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom,
                       const gui::Picture& picture);

// Every pixel of the top-left pixel's colour takes `colour` (a colour value).
// failed: 1 when nothing was done (no width, pixels neither 2 nor 4 bytes), else 0.
void RecolourBitmap(std::int32_t colour, PictureBits& bits, std::int32_t& failed);
void RecolourBitmap(std::int32_t colour, gui::Picture& picture, std::int32_t& failed);

// The byte layout of the colour map applied to every pixel, rows 1..count in
// order (a pixel changed by one row goes on through the later rows). A New
// value outside 0..255 is error 6. failed as above.
void ApplyColourMap(PictureBits& bits, std::int32_t& failed);
void ApplyColourMap(gui::Picture& picture, std::int32_t& failed);

// Black becomes white, white black, any other colour its complement; the map
// (value layout) receives, in order of first appearance, the new colour of up
// to 11 pixels whose old colour is one of the 16 standard colours. Pictures of
// 4-byte pixels only; failed as above.
void InvertPictureColours(PictureBits& bits, std::int32_t& failed);
void InvertPictureColours(gui::Picture& picture, std::int32_t& failed);

}  // namespace common
