#include "virmon/masonry/storey_pictures.h"

#include <QWidget>
#include <string>

#include "common/picture/picture_bits.h"
#include "common/picture/picture_text.h"
#include "common/picture/storey_picture.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/controls.h"
#include "platform/gui/desktop.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "engineering/masonry/wall_openings.h"

namespace virmon {

using namespace engineering::masonry;

namespace {

// The pictures the plans are drawn and cropped on, kept apart from the main
// window's pictures so that a shown sheet is never drawn over.
struct StoreyPictureSurfaces {
    gui::Picture Plan;
    gui::Picture Crop;
};

void WritePictureFile(const std::string& path, const std::string& text) {
    rt::ReplaceFileWith(path, model::ScratchFileNo, [&](const std::string& fresh) {
        rt::Open(model::ScratchFileNo, fresh, rt::OpenMode::Output);
        rt::Print(model::ScratchFileNo, text);
        rt::Close(model::ScratchFileNo);
    });
}

// The text of the cropped drawing of one storey; a storey without anything
// drawn gives a blank picture of one pixel.
std::string StoreyPictureText(std::int32_t storey, const MasonryPlanFrame& frame, const WallOpeningIndex& openings,
                              StoreyPictureSurfaces& s) {
    DrawMasonryStoreyPlan(storey, frame, openings, s.Plan);
    // The content box measures against the white background.
    s.Plan.SetPixel(0, 0, gui::RGB(255, 255, 255));
    const common::ContentBox box = common::PictureContentBox(common::ReadPictureBits(s.Plan));
    const PictureCrop c = StoreyPictureCrop(box, static_cast<int>(s.Plan.ScaleWidth()), static_cast<int>(s.Plan.ScaleHeight()));
    s.Crop.SetScaleMode(gui::vbPixels);
    s.Crop.SetPicture(QImage());
    s.Crop.Resize(c.Width > 0 ? c.Width : 1, c.Height > 0 ? c.Height : 1);
    s.Crop.SetBackColor(gui::RGB(255, 255, 255));
    if (c.Width > 0 && c.Height > 0)
        s.Crop.PaintPicture(s.Plan.Image(), 0, 0, c.Width, c.Height, c.Left, c.Top, c.Width, c.Height);
    return common::PictureCoding.PictureToText(1, s.Crop);
}

}  // namespace

void WriteStoreyWallPictures() {
    const std::string& base = model::Paths.ProjectBasePath;
    if (rt::FileExists(common::StoreyWallPicturePath(base, "1"))) return;
    gui::SetScreenMousePointer(gui::vbArrowHourglass);
    gui::DoEvents();
    StoreyPictureSurfaces surfaces;
    const MasonryPlanFrame frame = MasonryPlanFrameOfBuilding();
    const WallOpeningIndex openings = OpeningsByLineMember();
    for (std::int32_t n = 1; n <= model::Model.StoreyCount; ++n) {
        // A storey whose drawing or file fails gets no file; the others go on.
        try {
            const std::string text = StoreyPictureText(n, frame, openings, surfaces);
            WritePictureFile(common::StoreyWallPicturePath(base, std::to_string(n)), text);
        } catch (const rt::VbError&) {
        }
        gui::DoEvents();
    }
    gui::SetScreenMousePointer(gui::vbDefault);
}

}  // namespace virmon
