#include "dralip/chapters/seismic/seismic_chapters.h"

#include "dralip/chapters/seismic/basement_period.h"
#include "dralip/chapters/seismic/buckling_check.h"
#include "dralip/chapters/seismic/coupled_walls.h"
#include "dralip/chapters/seismic/isolator_table.h"
#include "dralip/chapters/seismic/joint_displacements.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/mode_shapes.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_diaphragms.h"
#include "dralip/chapters/seismic/time_history.h"
#include "dralip/chapters/seismic/torsional_flexibility.h"
#include "dralip/chapters/seismic/vertical_modal_periods.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::seismic {

void RegisterSeismicChapters() {
    RegisterChapterTitle(JointDisplacementsChapter, "NOKTA DEPLASMANLARI", "JOINT DISPLACEMENTS");
    RegisterChapterTitle(MemberBucklingChapter, "KAT ve KOLON BURKULMA", "STORY and COLUMN BUCKLING");
    RegisterChapterTitle(CombinedBucklingChapter, "KAT ve KOLON BURKULMA", "STORY and COLUMN BUCKLING");
    RegisterChapter("PrintJointDisplacements", [](double) { PrintJointDisplacements(); });
    RegisterChapter("PrintStoreyDiaphragms", [](double) { PrintStoreyDiaphragms(); });
    RegisterChapter("PrintModeShapes", [](double) { PrintModeShapes(); });
    RegisterChapter("PrintBucklingCheck", [](double) { PrintBucklingCheck(); });
    // Sections of the seismic report header.
    RegisterChapter("PrintIsolatorTable", [](double) { PrintIsolatorTable(); });
    RegisterChapter("VerticalModalPeriods", [](double) { VerticalModalPeriods(); });
    // A section of the seismic report under TBDY 2018.
    RegisterChapter("BasementPeriodControl", [](double) { BasementPeriodControl(); });
    // A block of the nonlinear performance reports.
    RegisterChapter("MassParticipationReport", [](double) { MassParticipationReport(); });
    // Sections of the seismic report header.
    RegisterChapter("PrintIsolatorTable", [](double) { PrintIsolatorTable(); });
    RegisterChapter("TimeHistoryChapter", [](double) { TimeHistoryChapter(); });
    // A section of the seismic report under EUROCODE.
    RegisterChapter("PrintTorsionalFlexibility", [](double) { PrintTorsionalFlexibility(); });
    // A section of the seismic report under TBDY 2018 and IBC 2015.
    RegisterChapter("CoupledWallBaseMomentCheck", [](double) { CoupledWallBaseMomentCheck(); });
    RegisterSeismicReport();
}

}  // namespace dralip::seismic
