/*
 * Runs the linear performance report as a fixed chain of chapters and registers those chapters by
 * name. The capacities are computed first, the balanced moment chapter then leaves the results
 * that later tables print, and the codes from the capacity files are loaded before the schedules
 * and ratio tables. The chapters pass data to each other through the shared state in
 * LinearCapacity, BalancedMoments and StoreyComparison, so their order has to be kept.
 */
#include "dralip/performance/linear/linear_performance_report.h"

#include <string_view>

#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/joint_moment_check.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

// The chapter index entry of the report.
constexpr int LinearPerformanceChapter = 54;

// A table chapter of the assessment, registered under its name.
void TableChapter(std::string_view name, double mode) { RunChapter(name, mode); }

// The codes of the member capacity files: a column's joint and damage codes
// (not for polygon columns or a wall's end columns), a beam's, and a wall's
// damage code on its panel beam.
void LoadCapacityFileCodes() {
    model::ProjectModel& m = model::Model;
    LinearCapacityState& t = LinearCapacity;
    // Cleared before the early return below, so a report without capacity files does not show the
    // file codes of an earlier one. Element 0 is left alone.
    for (std::size_t b = 1; b < t.BeamCapacityTable.size(); ++b) t.BeamCapacityTable[b].CapacityFileCode = 0;
    for (std::size_t c = 1; c < t.ColumnCapacityTable.size(); ++c) t.ColumnCapacityTable[c].CapacityFileCode = 0;
    if (!model::ResultFiles.CapacityFilesReopened || model::ExistingJointAssessment(m) != 1) return;
    using V = model::VerticalMemberRecord;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    // Bounded by the table's size as well as the column total, because the table is indexed
    // without a check; an empty table takes no codes.
    for (std::int32_t c = 1; c <= m.ColumnTotal && static_cast<std::size_t>(c) < t.ColumnCapacityTable.size(); ++c) {
        V r;
        rt::Get(model::ColumnFileNo, c, r);
        const std::int32_t number = m.ColumnTable.InRange(c) ? m.ColumnTable[c].Number : 0;
        // The remainder of the number by the divisor is the node: number 3012 with divisor 1000 is
        // node 12, whose kind decides below whether the column has codes.
        const std::int32_t p = number - number / divisor * divisor;
        const std::int32_t kind = c > m.ColumnCount ? 3 : (m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0);
        // Skipped columns keep the file code 0 set above; a nonzero PanelLink marks a wall's end
        // column.
        if (kind >= 3 || r.Get(V::PanelLink) != 0) continue;
        model::MemberCapacityRecord g;
        rt::Get(model::CapacityColumnFileNo, c, g);
        // Only the low 8 bits of the flag are kept, so it has to lie within 0 to 255.
        t.ColumnCapacityTable[static_cast<std::size_t>(c)].CapacityFileCode = static_cast<std::uint8_t>(g.Get(model::MemberCapacityRecord::JointFlag));
        if (m.ColumnTable.InRange(c)) m.ColumnTable[c].ColumnDamageCode = static_cast<std::uint8_t>(g.Get(model::MemberCapacityRecord::DamageCode));
    }
    for (std::int32_t b = 1; b <= m.BeamTotal && static_cast<std::size_t>(b) < t.BeamCapacityTable.size(); ++b) {
        model::BeamEndCapacityRecord g;
        rt::Get(model::CapacityBeamFileNo, b, g);
        t.BeamCapacityTable[static_cast<std::size_t>(b)].CapacityFileCode = static_cast<std::uint8_t>(g.Get(model::BeamEndCapacityRecord::JointFlag));
        if (m.BeamTable.InRange(b)) m.BeamTable[b].BeamDamageCode = static_cast<std::uint8_t>(g.Get(model::BeamEndCapacityRecord::DamageCode));
    }
    // Runs after the beams, so on a panel beam the wall's damage code replaces the one just read
    // from the beam file. The panel record's link gives the beam number, and a link outside the
    // beam table is passed over.
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        V r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t panel = r.Get(V::PanelLink);
        model::WallCapacityRecord g;
        rt::Get(CapacityWallFileNumber, w, g);
        if (m.BeamTable.InRange(panel)) m.BeamTable[panel].BeamDamageCode = static_cast<std::uint8_t>(g.Get(model::WallCapacityRecord::DamageCode));
    }
}

}  // namespace

// Gives 2 or 0 and never 1, so a report started here does not take the mode 1 branches of the
// column values.
std::int32_t LinearReportMode() {
    // The retrofit project when the survey of the existing bars is loaded,
    // else the design results; an outside performance analysis does not
    // change it.
    return model::ExistingRebarSurveyInForce() != 0 ? 2 : 0;
}

void PrintLinearPerformanceReport() {
    LinearCapacity.PerformanceTableScratch.clear();
    // The storey forces above each level are this report's own: 0 until its
    // comparison table stores them (a report without the table has none).
    StoreyComparison = StoreyComparisonResults{};
    const std::int32_t mode = LinearReportMode();
    if (model::BuildingClass.MasonryClass == 2) RunChapter("PrintBuildingViewPage");
    PrintPageHeader(0);
    // Stored after the page header, so that the index entry belongs to the page the report begins
    // on.
    seismic::StoreStartPage(LinearPerformanceChapter);
    // Comes before the chapters that print from the capacity tables, and before
    // LoadCapacityFileCodes, which writes into the same tables.
    ComputeMemberCapacities(mode);
    // The left edge of the table lines; TableLine of the joint check reads it, so it is set before
    // any table is printed.
    LinearCapacity.PerformanceLineX = 12.0f;
    // Leaves the joint lines that PrintJointMomentCapacity prints further down and the storey sums
    // that the existing storey capacity reads.
    PrintBalancedMomentPerformance(mode, 0);
    // Only the retrofit mode prints the comparison, so in mode 0 StoreyComparison stays as reset
    // above.
    if (mode == 2) TableChapter("PrintCollapseLoadComparison", mode);
    LoadCapacityFileCodes();
    TableChapter("PrintColumnCapacitySchedule", mode);
    // Returns without printing for masonry class 2 and when there are no joint lines; the gap
    // below is added all the same.
    PrintJointMomentCapacity();
    WriteTextLine("");
    Engine.LineY += 5;
    TableChapter("PrintCapacityRatioTables", mode);
}

// Has to run before the report, which starts several of its chapters by these names, so a name
// changed here has to be changed there too. The mode travels as a double and is cut back to an
// integer, 2.0 to 2.
void RegisterLinearPerformanceChapters() {
    RegisterChapter("PrintLinearPerformanceReport", [](double) { PrintLinearPerformanceReport(); });
    RegisterBalancedMomentChapter();
    RegisterChapter("PrintJointMomentCapacity", [](double) { PrintJointMomentCapacity(); });
    RegisterChapter("PrintCollapseLoadComparison", [](double mode) { PrintStoreyCapacityComparison(static_cast<std::int32_t>(mode)); });
    RegisterChapter("PrintColumnCapacitySchedule", [](double mode) { PrintCapacitySchedules(static_cast<std::int32_t>(mode)); });
    RegisterChapter("PrintCapacityRatioTables", [](double mode) { PrintCapacityRatioTables(static_cast<std::int32_t>(mode)); });
}

}  // namespace dralip::linear
