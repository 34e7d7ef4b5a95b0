/*
 * Runs the existing-building capacity report from start to end and owns the global Capacity state
 * that its sections share. ShowCapacityReport first has the capacity files written, then has the
 * joint and storey sections worked out, sets the joint flags, and ends with the heading and the
 * ratio tables. JointFlagPass puts its flags both in the memory tables and in the column and beam
 * capacity files. A negative argument goes through the same calculation without placing or
 * clearing the report list.
 */
#include "virmon/capacity/capacity_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/passes/basement_levels.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/desktop.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_report_heading.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/capacity/nonlinear_capacity.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

// The three tables start as empty vectors, so even element 0 exists only after a reset or a
// resize.
CapacityState Capacity;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;

void PlaceReportList(ZovMain& w) {
    w.ZovList1.Move(w.SCR.Left() + 2, w.SCR.Top(), w.SCR.Width(), w.SCR.Height() - 2);
    const int screen = MainState.ScreenWidthPx;
    // A screen 1024 pixels wide gets size 9; one exactly 1200 wide already gets 10.
    w.ZovList1.SetFontSize(screen < 1000 ? 8.0f : screen < 1200 ? 9.0f : 10.0f);
    w.ZovList1.Clear();
    w.ZovList1.SetVisible(true);
    w.Command[5].SetEnabled(true);
}

// The storey rows of every block, top down, worked out without their table
// rows: they leave the storey load shears the ratio tables read.
void StoreyCollapseRows(std::int32_t mode) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const double base = model::LowerBasementLevel();
    for (std::int32_t j = 1; j <= model::DiaphragmBlocks.BlockCount; ++j) {
        // Declared outside the storey loop so that what one storey leaves in them can reach the
        // next one below; each block starts again from zero.
        std::int32_t a = 0, b = 0;
        for (std::int32_t h = s.DiaphragmCount; h >= 1; --h) {
            if (!model::DiaphragmBlocks.BlockOf.InRange(h) || model::DiaphragmBlocks.BlockOf[h] != j) continue;
            const std::int32_t q = BaseRowOf(j, h);
            // The level must lie more than 0.5 above the lower basement level: with a base of
            // -3.0, a storey at -2.5 is left out and one at 0.0 is worked out.
            if (base + 0.5 < s.DiaphragmLevel[h]) ReportStoreyCollapseLoad(mode, j, h, q, a, b);
        }
    }
}

// The joints that fail their shear check mark their columns and the beams
// framing in (bit 0 at a beam's first end, bit 1 at its second end).
void JointFlagPass() {
    // Beam bits are only added in this pass, so the flags in memory must be cleared before it
    // starts, as ShowCapacityReport does.
    const CapacityInputs& in = CapacityRun.In;
    for (std::int32_t i = 1; i <= in.ColumnCount; ++i) {
        CR buffer;
        rt::Get(model::CapacityColumnFileNo, i, buffer);
        const std::uint8_t stored = buffer.Get(CR::JointFlag);
        CR& entry = Capacity.ColumnEndCapacities[static_cast<std::size_t>(i)];
        entry.Set(CR::JointFlag, std::uint8_t{0});
        buffer.Set(CR::JointFlag, std::uint8_t{0});
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(i)];
        std::int32_t result = 0;
        if (in.JointCheckInCapacity == 1.0 && ColumnKindOf(i) < 3 && rec.Get(V::PanelLink) == 0) {
            // The check answers through result, where -1 means failed. The preset -2 and the 0
            // given to a linked column both leave the flag clear.
            result = -2;
            JointShearCheck(i, result);
            if (rec.Get(V::LinkedMember) > 0) result = 0;
        }
        if (result == -1) {
            entry.Set(CR::JointFlag, std::uint8_t{1});
            buffer.Set(CR::JointFlag, std::uint8_t{1});
            // The list is read from its second entry up to the first zero. A number outside the
            // beam table is skipped and does not end the list.
            for (std::int32_t k = 2; k <= 100 && JointShear.JointBeamList.InRange(k); ++k) {
                const std::int32_t b = JointShear.JointBeamList[k];
                if (b == 0) break;
                if (b < 1 || b > in.BeamCount) continue;
                B beam;
                rt::Get(model::BeamFileNo, b, beam);
                BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(b)];
                // A beam with failing joints at both ends collects 1 | 2 = 3 over two turns of the
                // column loop, hence the OR below.
                const std::uint8_t bit = beam.Get(B::StartColumn) == i ? 1 : 2;
                e.Set(BR::JointFlag, static_cast<std::uint8_t>(e.Get(BR::JointFlag) | bit));
                BR kept;
                rt::Get(model::CapacityBeamFileNo, b, kept);
                if (kept.Get(BR::JointFlag) != e.Get(BR::JointFlag)) {
                    kept.Set(BR::JointFlag, e.Get(BR::JointFlag));
                    rt::Put(model::CapacityBeamFileNo, b, kept);
                }
            }
        }
        // Only a flag that changes is written back.
        if (buffer.Get(CR::JointFlag) != stored) rt::Put(model::CapacityColumnFileNo, i, buffer);
    }
}

}  // namespace

void ResetCapacityTables() {
    // Element 0 is kept so that a missing member can still be read; an index from 1 up is out of
    // range until the tables are sized again.
    Capacity.ColumnEndCapacities.assign(1, {});
    Capacity.BeamEndCapacities.assign(1, {});
    Capacity.WallCapacities.assign(1, {});
}

// The sign of the argument only steers the report list; the calculation uses its absolute value.
void ShowCapacityReport(int32_t argument) {
    // Every section reads the member records again: from one held copy.
    const rt::HeldReads held = HoldCapacityMemberRecords();
    ++Capacity.ReportRuns;
    // From a capacity report on, the viewer works with the existing bars.
    ColumnSheet.ExistingBarsShown = 1;
    gui::SetScreenMousePointer(gui::vbArrowHourglass);
    std::int32_t mode = std::abs(argument);
    // Set before JointFlagPass, because the joint shear check chooses its shears and bars by this
    // kind.
    Capacity.AssessmentKind = static_cast<std::uint8_t>(std::clamp(mode, 0, 2) + 1);
    const bool nonlinearRun = model::Model.Nonlinear == 1 && mode == 1;
    Capacity.CapacityRunKind = nonlinearRun ? 2 : 1;
    WriteCapacityFiles(mode);
    const CapacityInputs& in = CapacityRun.In;
    ZovMain* w = MainWindow();
    if (argument >= 0 && w != nullptr) PlaceReportList(*w);
    ReportJointMomentCapacity(mode, 0);
    if (mode == 2 || nonlinearRun) ReportStoreyCapacity(mode);
    else StoreyCollapseRows(mode);
    for (std::size_t b = 1; b < Capacity.BeamEndCapacities.size(); ++b)
        Capacity.BeamEndCapacities[b].Set(BR::JointFlag, std::uint8_t{0});
    for (std::size_t c = 1; c < Capacity.ColumnEndCapacities.size(); ++c)
        Capacity.ColumnEndCapacities[c].Set(CR::JointFlag, std::uint8_t{0});
    if (in.ExistingBuildingOption == 1) JointFlagPass();
    ReportCapacityHeading(mode);
    if (nonlinearRun) LoadCapacityFromNonlinearRun(mode);
    // This path leaves before the ratio tables, so it has to put the mouse pointer back itself.
    if (in.NewSeismicCode == 1) {
        gui::SetScreenMousePointer(gui::vbDefault);
        return;
    }
    if (w != nullptr) {
        ZovListLines out(w->ZovList1);
        ReportCapacityRatios(out, mode);
    } else {
        // Without a main window the ratio tables are still worked through; their lines go to a
        // local list that ends with this block.
        ReportLineList out;
        ReportCapacityRatios(out, mode);
    }
    if (w != nullptr) {
        if (argument >= 0) w->ZovList1.Refresh();
        else if (argument == -2 && w->ZovList1.Visible()) w->ZovList1.SetVisible(false);
    }
    gui::SetScreenMousePointer(gui::vbDefault);
}

}  // namespace virmon
