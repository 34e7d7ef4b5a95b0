/*
 * Runs the structural-system checks of the shear walls from start to finish.
 * StructuralSystemChecks builds one Run, which carries the sizes, sums and stored table lines from
 * step to step, while the global SystemTables keeps the per-row results for code that reads them
 * afterwards. StartRun has to come first, because it sizes the tables that the following steps
 * index. The base totals, headings, column pass and panel passes come next, and the block checks
 * then print what was stored. Small helpers tell which block, level or storey a row or record
 * belongs to.
 */
#include "dralip/chapters/seismic/structural_system_checks.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/seismic/column_end_forces.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/engine/print_state.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

StructuralSystemTables SystemTables;

namespace syscheck {

// The blocks of the analysis rows are those of the start-up's block pass
// (rows joined by their links; element 0 the main storey).
long Run::RowBlock(long row) const {
    // Row 0 is a legal index here. A row out of range and a negative block number both come back
    // as 0, so callers have a single value to test for "no block".
    return row >= 0 && row <= model::MaxDiaphragmRows ? std::max(0, model::DiaphragmBlocks.BlockOf[row]) : 0;
}
double Run::RowLevel(long row) const { return row >= 0 && row <= model::MaxDiaphragmRows ? model::SeismicResults.DiaphragmLevel[row] : 0.0; }
long Run::RowStorey(long row) const { return row >= 0 && row <= model::MaxDiaphragmRows ? model::SeismicResults.DiaphragmStorey[row] : 0; }
float Run::StoreyLevel(long s) const { return V.Storey(s); }

void Run::StoreLine(long block, std::string line) {
    const long b = BlockIndex(block);
    BlockLines[static_cast<std::size_t>(b)].push_back(std::move(line));
    ++LineTotal;
}

PanelAxis PanelAxisOf(long beam) {
    PanelAxis a;
    a.Beam = beam;
    // A beam number outside 1..BeamTotal leaves the geometry at the defaults of PanelAxis, with
    // just the number filled in.
    if (beam < 1 || beam > model::Model.BeamTotal) return a;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    a.X1 = common::AxisCrossX(e.LineAxis, e.StartAxis);
    a.Y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    a.X2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
    a.Y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    a.Length = std::sqrt((a.X2 - a.X1) * (a.X2 - a.X1) + (a.Y2 - a.Y1) * (a.Y2 - a.Y1));
    a.Family = e.LineAxis <= 2000 ? 1 : 2;
    const double slope = common::AxisLine(e.LineAxis).Slope;
    // The sign of the angle depends on the axis family: a slope of 0.1 gives about +0.0997 rad on
    // axis 1500 and -0.0997 rad on axis 2500.
    a.Theta0 = a.Family == 1 ? std::atan(slope) : -std::atan(slope);
    return a;
}

long RecordBlock(const Run& r, const model::VerticalMemberRecord& rec, bool oneForZero) {
    // The block of the analysis row wins; the number stored in the record counts just when the row
    // gives 0, and oneForZero then turns a remaining 0 into block 1.
    long b = r.RowBlock(rec.Get(model::VerticalMemberRecord::DiaphragmRow));
    if (b == 0) b = rec.Get(model::VerticalMemberRecord::BlockNumber);
    if (b == 0 && oneForZero) b = 1;
    return b;
}

namespace {

// The tables of one call, sized from the building.
void SizeTables(Run& r) {
    const model::ProjectModel& m = model::Model;
    // Rows must be set before the loop over them below, which raises Blocks to the highest block
    // number a row names.
    r.Rows = std::clamp<long>(model::SeismicResults.DiaphragmCount, 0, model::MaxDiaphragmRows);
    r.Blocks = std::max<long>(model::DiaphragmBlocks.BlockCount, 0);
    for (long d = 1; d <= r.Rows; ++d) r.Blocks = std::max(r.Blocks, r.RowBlock(d));
    // A building whose rows name no block is one block.
    r.Blocks = std::max<long>(r.Blocks, 1);
    r.Storeys = std::clamp<long>(m.StoreyCount, 0, 99);
    r.ColumnRecords = std::min<long>(model::ColumnRecordCount(), m.ColumnTotal);
    // With the panel file closed the count is 0, which turns off the panel loops and the panel
    // passes.
    r.PanelRecords = rt::Files.IsOpen(model::PanelFileNo) ? model::ResultFiles.PanelRecordCount : 0;
    r.BeamRecords = m.BeamTotal;
    r.BeamDivisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    r.ColumnDivisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    // Blocks come from the rows or from a record's block byte (0..255).
    const std::size_t blocks = static_cast<std::size_t>(std::max<long>(r.Blocks, 255)) + 1;
    // A building of 3 blocks still gets 256 entries (0..255), and one of 300 blocks gets 301, so a
    // block byte read from a record stays inside these tables.
    for (auto* t : {&r.BlockMoX, &r.BlockMoY, &r.BlockWallMx, &r.BlockWallMy, &r.BlockWallVx, &r.BlockWallVy}) t->assign(blocks, 0.0);
    r.BlockBaseRow.assign(blocks, 0);
    r.UpperBaseRow.assign(blocks, 0);
    r.BlockLines.assign(blocks, {});
    const std::size_t columns = static_cast<std::size_t>(std::max<long>(r.ColumnRecords, 0)) + 1;
    r.PanelEndX.assign(columns, 0);
    r.PanelEndY.assign(columns, 0);
    r.ColumnDirection.assign(columns, 0);
    const std::size_t positions = static_cast<std::size_t>(std::max<long>({r.ColumnDivisor, static_cast<long>(m.NodeCount), 1})) + 1;
    r.EndCountX.assign(positions, 0);
    r.EndCountY.assign(positions, 0);
    ColumnForceMarks.Reset(r.ColumnRecords);
    const std::size_t rows = std::max<std::size_t>(static_cast<std::size_t>(r.Rows) + 1, 1112);
    StructuralSystemTables& t = SystemTables;
    const float rx = t.SystemRx, ry = t.SystemRy;
    const int fourFifths = t.FourFifthsRFlag;
    // The member shears are moved out before the tables are reset and moved back after, since
    // another step fills them. They survive with the two system factors and the 4/5 R flag; the
    // remaining tables start again from their defaults.
    auto memberX = std::move(t.MemberShearX), memberY = std::move(t.MemberShearY);
    t = StructuralSystemTables{};
    t.SystemRx = rx;
    t.SystemRy = ry;
    t.FourFifthsRFlag = fourFifths;
    if (memberX.size() >= 1112) t.MemberShearX = std::move(memberX), t.MemberShearY = std::move(memberY);
    for (auto* v : {&t.ColumnArea, &t.WallAreaX, &t.WallAreaY, &t.EndZoneAreaX, &t.EndZoneAreaY}) v->assign(rows, 0.0);
    t.RowWallShear.assign(rows, {0, 0, 0, 0, 0});
}

bool ShearWallsExist(const Run& r) {
    model::VerticalMemberRecord rec;
    for (long j = 1; j <= r.ColumnRecords; ++j) {
        rt::Get(model::ColumnFileNo, j, rec);
        if (rec.Get(model::VerticalMemberRecord::WallDirection) > 0) return true;
    }
    for (long i = 1; i <= r.PanelRecords; ++i) {
        rt::Get(model::PanelFileNo, i, rec);
        const long sb = rec.Get(model::VerticalMemberRecord::BottomStorey);
        // A panel counts as a wall when it starts at storey 0 or no higher than 0.5 above the
        // lower of the two base levels.
        if (sb == 0 || r.StoreyLevel(sb) <= std::min(r.V.BaseLevelX, r.V.BaseLevelY) + 0.5f) return true;
    }
    return false;
}

}  // namespace

void StartRun(Run& r, int mode) {
    r.V = ReportValuesOfProject();
    r.Code = r.V.Code;
    r.Mode = mode;
    r.Sds = r.V.Sds[2];
    r.MomentUnit = common::NumberText.MomentUnitFactor;
    if (!model::Options.MomentUnitText.empty()) r.MomentUnitText = model::Options.MomentUnitText;
    // The reset for code 5 below is written to ReportInputs as well as to the run, so the option
    // stays off after this call.
    r.ExcludeBeamMoments = ReportInputs.ExcludeBeamMomentsOption;
    // Under TDY2007 the beam moments always count.
    if (r.Code == 5 && ReportInputs.ExcludeBeamMomentsOption == 1) ReportInputs.ExcludeBeamMomentsOption = r.ExcludeBeamMoments = 0;
    // This flag bit overrides the mode the caller passed in.
    if (ReportInputs.RetrofitStateFlags & 2) r.Mode = 1;
    SizeTables(r);
    r.WallsExist = ShearWallsExist(r);
}

}  // namespace syscheck

StructuralSystemResults StructuralSystemChecks(int mode) {
    using namespace syscheck;
    Run r;
    StartRun(r, mode);
    BasesAndTotals(r);
    bool passesOnly = false;
    if (r.Mode == 1 && r.Mox + r.Moy == 0) passesOnly = true;
    else if (r.Mode == 2) passesOnly = true;
    else if (!r.WallsExist && r.Code > 0) {
        Line(Converted(common::LangText("    Yapıda Deprem Perdesi bulunamadı.", "    ShearWall not found in building. ")));
        passesOnly = true;
    }
    StructuralSystemResults out;
    if (!passesOnly) {
        // With no seismic force the call ends here: the base shears are returned, the shares stay
        // 0 and the passes below do not run.
        if (!PrintMomentTable(r)) {
            out.BaseShearX = r.Vtx;
            out.BaseShearY = r.Vty;
            return out;
        }
        PrepareHeadings(r);
    }
    ClearRowTables(r);
    ColumnPass(r);
    if (r.PanelRecords > 0) {
        PanelGroupPass(r);
        GroupMoments(r);
        PanelPass(r);
        GroupLines(r);
    }
    // Under other codes the call stops after the passes, having filled the tables without printing
    // block checks.
    const bool checked = r.Code == 1 || r.Code == 5 || r.Code == 6 || r.Code == 8;
    if (checked) {
        // Mode 2 ends at the single-mode control line of the first block.
        const bool ended = r.WallsExist ? BlockChecks(r) : NoWallBlock(r);
        if (!ended) {
            int dts = 0, bys = 0, bks = 0;
            PerformanceTargetsReport(dts, bys, bks, 0);
            EdgeAxisRules(r);
            WallShearShares(r);
        }
    }
    out.BaseShearX = r.Vtx;
    out.BaseShearY = r.Vty;
    out.WallShareX = r.ShareX;
    out.WallShareY = r.ShareY;
    out.MdevOverMo = r.Mdev;
    return out;
}

}  // namespace dralip::seismic
