#pragma once
// The storey pictures of the masonry reports: the plan of each storey's
// masonry walls (slabs with the steps of stair flights, walls with their
// concrete jackets and openings, columns, labels), drawn at one scale and
// origin for the whole building, cropped to what is drawn and kept as
// "<base>_Kat<n>.SGL" (one line of picture text). The files act as a cache:
// they are drawn only while the first storey's file is missing.

#include <cstdint>

#include "common/picture/content_box.h"
#include "engineering/masonry/wall_openings.h"

namespace gui {
class Picture;
}

namespace virmon {

using namespace engineering::masonry;

// Scale (pixels per metre) and origin shared by the pictures of all storeys:
// a model point (x, y) is at ((x + OffsetX) s, (y + OffsetY) s), model y
// running with picture y.
struct MasonryPlanFrame {
    int Width = 800, Height = 600;  // pixels
    float Scale = 0;
    double OffsetX = 0, OffsetY = 0;
    double TextSize = 11;           // label height, pixels
};

// The frame fitted to the extents of every line member and slab of the
// building (0..20 by 0..10 m when an axis family has fewer than 2 axes).
MasonryPlanFrame MasonryPlanFrameOfBuilding();

// Draws storey `storey` into `picture` (sized to the frame, cleared white).
// A frame of scale 0 leaves the picture white. Raises a run-time error for a
// storey of more than 2000 labels.
void DrawMasonryStoreyPlan(std::int32_t storey, const MasonryPlanFrame& frame, const WallOpeningIndex& openings,
                           gui::Picture& picture);

// The crop of a drawing: its content box widened by 20 pixels on each side
// as far as the picture reaches. A box without content gives width 0.
struct PictureCrop {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
PictureCrop StoreyPictureCrop(const common::ContentBox& box, int pictureWidth, int pictureHeight);

// Writes the picture files of storeys 1 to the project's storey count when
// "<base>_Kat1.SGL" is missing. Each file is written whole (a new file
// renamed over the old); a storey with nothing to draw gets a blank picture
// of one pixel and the others go on; a storey whose drawing fails gets no
// file and the others go on.
void WriteStoreyWallPictures();

}  // namespace virmon
