#pragma once
// The pictures of the member static results window: the one it is loaded
// with (a straight beam with the stations of its end and face moments), the
// column picture Picture1(0) (a section with its moment axes, and beside it
// the axes turned by the angle α) and the curved beam picture Picture1(1)
// (the end and face moments of a beam curved in plan and its rise Rh).
// Texts are the symbols the columns of the list are named by.

#include <QImage>

namespace virmon {

enum class MemberStaticPicture { StraightBeam, Column, CurvedBeam };

// 431 x 100 pixels, drawn on first use.
const QImage& MemberStaticPictureOf(MemberStaticPicture which);

}  // namespace virmon
