#include "dralip/chapters/masonry/masonry_report.h"

#include <iostream>

#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/storey_shear_capacity.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "dralip/chapters/masonry/wall_based_analysis.h"

namespace dralip::masonry {

void RunMasonryReport(int mode, int mode2) {
    try {
        PrepareMasonryStoreyWalls();
        if (Masonry.MasonryPierCount > 0)
            PrintMasonryWallAssessment(mode);
        else
            PrintMasonryRigidityCentre(mode);
        PrintMasonryStoreyShearCapacity(mode2);
    } catch (const MasonryLimitStop& stop) {
        // The model holds more than the report's tables: the report stops
        // here and says why, in the report and on standard error.
        ReportLine(stop.Message, 5);
        std::cerr << stop.Message << '\n';
    }
}

}  // namespace dralip::masonry
