// The beam's size sheet on tool3.

#include "virmon/beam/size_tool_window.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/panel_run.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/wall/panel_size_optimisation.h"

namespace virmon {

namespace {

model::BeamEntry& CurrentEntry() { return model::Model.BeamTable[MainState.CurrentMemberNumber]; }

bool CurrentIsBeam() {
    const std::int32_t m = MainState.CurrentMemberNumber;
    return m >= 1 && model::Model.BeamTable.InRange(m);
}

// The self weight of a b x h section (cm), t/m.
double SelfWeight(double b, double h) { return SlabDesign.Options.ConcreteUnitWeight / 10000 * b * h; }

// The line load (hundredths of t/m) for the new section: the starting
// section's self weight off (at least 0 left), the new one on.
std::int16_t LoadFor(const model::BeamEntry& e, double b0, double h0, double b, double h) {
    const double load = std::max(0.0, e.V4 / 100.0 - SelfWeight(b0, h0)) + SelfWeight(b, h);
    return rt::CInt(load * 100);
}

}  // namespace

bool PickBeamSizeCell(std::int32_t c) {
    if (c < 1 || c > SizeCells.CellCount || !CurrentIsBeam()) return false;
    std::int32_t row = 0, column = 0;
    SizeCellPlace(c, row, column);
    const auto size = rt::CInt(SizeCandidate(row == 1 ? 1 : 2, column));
    if (row == 1) CurrentEntry().Width = size; else CurrentEntry().Depth = size;
    if (CurrentEntry().V15 != 0) DrawPanelSizeOptimization();
    else BeamSizeOptimisation();
    return true;
}

bool PickChartSize(double x, double y) { return PickBeamSizeCell(SizeCellAt(x, y)); }

void RestoreBeamSize() {
    if (!CurrentIsBeam()) return;
    CurrentEntry().Width = SizeTrials.RestoreWidth;
    CurrentEntry().Depth = SizeTrials.RestoreDepth;
    // A wall panel only takes its size back.
    if (CurrentEntry().V15 == 0) BeamSizeOptimisation();
}

void ApplyBeamSize() {
    if (!CurrentIsBeam()) return;
    const std::int32_t beam = MainState.CurrentMemberNumber;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    const double b0 = SizeTrials.RestoreWidth, h0 = SizeTrials.RestoreDepth;
    const std::int16_t b = CurrentEntry().Width, h = CurrentEntry().Depth;
    if (CurrentEntry().V15 != 0) {
        // A wall panel's beam: the panels of its wall are designed again.
        CurrentEntry().V4 = LoadFor(CurrentEntry(), b0, h0, b, h);
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, beam, rec);
        const std::int32_t panel = rec.Get(model::BeamRecord::PanelRecord);
        const std::int32_t inWork = ColumnRunWork.ColumnInWork;
        if (panel >= 1) DesignPanelsLoop(panel);
        ColumnRunWork.ColumnInWork = inWork;
    } else {
        BeamLineValues line;
        BeamSpanDesign(line, beam, 0);
        const std::int32_t first = std::max(BeamLine.ChainFirst, 1), last = BeamLine.ChainLast;
        // The elements of the line that keep the starting size take the new
        // one, the current beam in any case.
        std::vector<std::int32_t> changed;
        for (std::int32_t k = first; k <= last; ++k) {
            model::BeamEntry& e = model::Model.BeamTable[k];
            if (k != beam && (e.Width != b0 || e.Depth != h0)) continue;
            e.V4 = LoadFor(e, k == beam ? b0 : e.Width, k == beam ? h0 : e.Depth, b, h);
            e.Width = b;
            e.Depth = h;
            changed.push_back(k);
        }
        if (std::find(changed.begin(), changed.end(), beam) == changed.end()) changed.push_back(beam);
        for (std::int32_t k : changed) {
            // A section not deeper than before keeps no deflection increment.
            if (h <= h0) {
                model::BeamRebarRecord r;
                rt::Get(model::BeamRebarFileNo, k, r);
                if (r.Get(model::BeamRebarRecord::DeflectionIncrement) != 0) {
                    r.Set(model::BeamRebarRecord::DeflectionIncrement, std::uint8_t{0});
                    rt::Put(model::BeamRebarFileNo, k, r);
                }
            }
            std::int32_t n = k;
            RedesignBeam(n);
            rt::Put(model::BeamRebarFileNo, k, RedesignBuffers.Rebar);
        }
    }
    SizeTrials.RestoreWidth = b;
    SizeTrials.RestoreDepth = h;
}

bool ResizedBeamShearRechecked(float zoneCoefficient, float behaviourX, float behaviourY) {
    return zoneCoefficient > 0 && (behaviourX > 6 || behaviourY > 6);
}

void ApplyBeamSizeFromWindow() {
    if (!CurrentIsBeam()) return;
    const std::int32_t beam = MainState.CurrentMemberNumber;
    ApplyBeamSize();
    if (CurrentEntry().V15 == 0) {
        DrawBeamDetail(beam, 1);
        const model::ProjectModel& m = model::Model;
        if (ResizedBeamShearRechecked(m.ZoneCoefficient, m.BehaviourFactorX, m.BehaviourFactorY)) {
            try {
                CheckBeamShear(beam);
            } catch (const rt::VbError&) {
            }
        }
    }
    // An open 3D view shows the new section.
    if (View3D.ViewState == 2) {
        RebuildSceneLists();
        RequestView3DRedraw();
    }
    // The beam tool window reads the beam again when it next shows.
    if (BeamToolWindow* tool = OpenBeamToolWindowIfLoaded()) tool->ForgetLoadedBeam();
    BeamResults(beam, 0);
}

}  // namespace virmon
