#pragma once
// The four pictures of a stair group: the off-screen 3D view of the group's
// plate (eye from the stair's flights and landing, six lights), the display
// list of the band-coloured plate with its edge bands, joint marks and step
// outlines, and the finished picture: the drawn part of the rendering cut
// out, reduced to fit the page, with its legend of ten class colours.

#include <array>
#include <cstdint>

#include <QImage>

#include "common/helpers/vec_types.h"
#include "dralip/chapters/fea/stair_design.h"

namespace dralip::fea {

struct StairPictureState {
    int StairViewKind = 0;                          // 1 Mdx, 2 Mdy, 4 Asx, 5 Asy
    std::array<float, 11> StairPaletteValues{};     // entries 1..10
    std::array<std::uint32_t, 12> StairPaletteColours{};
    double ThicknessMemory = 0;                     // the last positive slab thickness met
    // The section design values of the picture in work, loaded from the
    // project by each picture (and by the first joint value of a fresh state).
    StairDesignInputs DesignInputs;
    bool DesignInputsLoaded = false;
    QImage SCRimg;                                  // the finished picture of the view in work
    QImage Rendered;                                // the last rendering of the view
};
extern StairPictureState StairPictures;

// The section design values of the project (slab materials, covers, the
// minimum ratio, the code and the load factors).
StairDesignInputs StairDesignInputsOfProject();

// The value of stair joint `joint` for the picture in work.
double StairJointValue(std::int32_t joint);

// The flight end and direction of a stair slab (modes 1 and 2), or the
// direction along the slab edge a point lies on (mode 0).
void StairSlabDirection(int mode, std::int32_t slab, common::Vec2& point, common::Vec2& direction);

// Prepares the off-screen view of a group (a new viewport for each group).
void SetUpStairView(std::int32_t storey, std::int32_t group);
// Draws the group's plate for the picture in work into the view.
void BuildStairPictureList(std::int32_t storey, std::int32_t group);
// Cuts the drawing out of the rendering into SCRimg with its legend: 0 when
// a drawing was found, 1 without a drawn column, 2 without a drawn row.
int MakeStairPicture(std::int32_t slabCount);

// Where a plate point (x, y in plan, z the level) falls on the last
// rendering of the group's view, in pixels; false without a view.
bool StairPointOnRendering(float x, float y, float z, float& px, float& py);

// The drawn part of an image: columns from 0, rows from 1 at the top; a
// pixel is drawn when it differs from the top-left one.
void FindDrawnExtent(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom, const QImage& picture);

// The three components of a 16-bit pixel, each widened to 8 bits.
void SplitPixel16(int& first, int& second, int& third);

}  // namespace dralip::fea
