/*
 * Puts finished masonry report lines into the calling report and runs the masonry reports in
 * order. The pier table is rebuilt first, because its row count decides between the full
 * assessment and the rigidity report; the storey capacity lines follow in either case. Each line
 * goes out as a storey picture, an illustration or plain text, depending on its marks.
 */
#include "virmon/masonry/masonry_report_output.h"

#include <string>

#include <QImage>

#include "common/picture/bitmap_colours.h"
#include "common/picture/storey_picture.h"
#include "platform/gui/picture.h"
#include "virmon/masonry/assessment_report.h"
#include "common/picture/masonry_illustrations.h"
#include "model/project/working_folder.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

void WriteMasonryReportLines(ReportLines& out, const std::vector<MasonryReportLine>& lines) {
    for (const MasonryReportLine& l : lines) {
        if (l.StoreyPicture > 0) {
            common::ReadStoryWallFile(std::to_string(l.StoreyPicture), model::Paths.ProjectBasePath);
        } else if (l.Illustration > 0) {
            // On the report's background; left out when the recolouring fails.
            const QImage source = common::MasonryIllustration(l.Illustration);
            if (source.isNull()) continue;
            gui::Picture picture(source.width(), source.height());
            picture.PaintPicture(source, 0, 0);
            // Starts as failed, so the picture is added only when RecolourBitmap sets this to 0.
            std::int32_t failed = 1;
            common::RecolourBitmap(common::ReportBackColour, picture, failed);
            if (failed == 0) out.AddTitledPicture(l.Text, picture.Image(), 20, true);
        } else {
            out.AddItem(l.Text, l.Colour);
        }
    }
}

void WriteMasonryReports(ReportLines& out, std::int32_t mode, std::int32_t capacityMode) {
    PrepareMasonryStoreyWalls();
    if (MasonryPiers.MasonryWallCount > 0)
        WriteMasonryReportLines(out, MasonryWallAssessmentLines(mode));
    else
        WriteMasonryReportLines(out, MasonryRigidityCentreLines(mode));
    const MasonryStoreyCapacityResult res = MasonryStoreyShearCapacity(capacityMode);
    WriteMasonryReportLines(out, res.Lines);
    // Works from the same result whose lines were just written, so the capacity is calculated
    // once.
    OfferMasonryStrengthening(res);
}

}  // namespace virmon
