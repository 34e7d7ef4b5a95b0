// The start-up pass over the wall panels: the strip analysis of each
// panel under its lateral loads, the end moments of stacked panels balanced
// at their common joints, the final span moments and the strip's shear
// check, stored in the panel's ".BEA" record (load cases 8, 21 and 22) and,
// where ties are needed, in its ".SWX" record.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "engineering/walls/wall_strip_ties.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/building/building_services.h"
#include "virmon/building/strip_analysis.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The first two cases each hold end moments and end shears. SpanCase reuses the moment fields, the
// left one for the static span moment and the right one for the seismic.
constexpr int StaticCase = 8, SeismicCase = 21, SpanCase = 22;

// One panel's row of the pass: 0 stiffness marks a panel not analysed.
struct PanelWorkRow {
    double Stiffness = 0;
    std::int32_t Joints = 0;   // bit 0 top joint balanced, bit 1 bottom joint
    // Panel records above and below, used as rows of the work table; 0 is none.
    std::int32_t Upper = 0, Lower = 0;
    StripEnds Static, Seismic;
    // Span moments from pass 1, kept as the fallback for a zero result in pass 3.
    double StaticSpan = 0, SeismicSpan = 0;
    double H = 0;
};

// The panel's top end goes to the beam record's left fields and its bottom end to the right ones.
void StoreEnds(B& b, int loadCase, const StripEnds& e) {
    b.Set(B::LeftMoment, loadCase, static_cast<float>(e.TopMoment));
    b.Set(B::RightMoment, loadCase, static_cast<float>(e.BottomMoment));
    b.Set(B::LeftShear, loadCase, static_cast<float>(e.TopShear));
    b.Set(B::RightShear, loadCase, static_cast<float>(e.BottomShear));
}

// The panel's top level, its effective lower panel and its loads' slices;
// false when the panel is not analysed.
bool PanelSlices(std::int32_t row, const VM& wall, const B& beam, const PanelLoadIndex& loads, const StripSoil& soil,
                 PanelStrip& strip) {
    const model::BeamEntry& e = model::Model.BeamTable[row];
    // A zero depth or a panel without loads ends the work here. Otherwise the strip is refilled;
    // the passes share one strip, so pass 3 has to call this again before using a panel's loads.
    const double H = e.Depth / 100.0;
    if (H == 0) return false;
    const auto found = loads.find(e.Number);
    if (found == loads.end()) return false;
    return CollectPanelLoads(row, wall, beam, H, PanelTopLevel(e), found->second, soil, strip);
}

// A panel standing on storey 0 counts as having something below it. The value 1 feeds only the
// support type; pass 2 takes the link from MemberBelow itself, so no joint with record 1 is
// balanced because of it.
std::int32_t EffectiveLowerPanel(const VM& wall) {
    return wall.Get(VM::BottomStorey) == 0 ? 1 : wall.Get(VM::MemberBelow);
}

// Balances the joint of rows i and j (i's end `iMoment`, j's end `jMoment`):
// i's end takes its share of the difference, j's end unless `jDone`.
void Balance(double ki, double kj, double& iMoment, double& jMoment, bool jDone) {
    const double ks = ki + kj;
    if (ks == 0) return;
    // The difference is taken before either end moves, so both meet at one value: stiffnesses 1
    // and 3 with moments 10 and 18 give 10 + 2 and 18 - 6, both 12. With `jDone` the second stays
    // at 18. A neighbour that was not analysed has stiffness 0, and the first end then takes over
    // its moment in full.
    const double D = jMoment - iMoment;
    iMoment += D * ki / ks;
    if (!jDone) jMoment -= D * kj / ks;
}

// The strip's shear check: ties when the design shear passes the concrete's.
void CheckStripShear(std::int32_t record, const model::BeamEntry& e, const VM& wall, const B& b) {
    const common::MaterialState& mat = common::Materials;
    const double Ac = 100.0 * e.Width;
    double Vc = 0, fyd = 0;
    if (model::Options.DesignCodeIndex() == 3) {
        // The floor at 0 keeps the square root defined for a negative strength.
        const double root = std::sqrt(std::max<double>(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 0));
        fyd = common::SteelStrength(mat.CurrentStirrupClass);
        const model::CodeTableState& c = model::CodeTables;
        const double phi = c.PhiFactors[model::Model.ZoneCoefficient > 0 ? 5 : 4];
        // Here the factored axial force of load cases 1 and 2 enters the concrete's capacity,
        // positive values raising it; the other branch does not use it.
        const double N = c.DesignDeadFactor * wall.Get(VM::AxialForce, 1) + c.DesignLiveFactor * wall.Get(VM::AxialForce, 2);
        Vc = phi * 0.5376 * root * Ac / 1000 * (1 + N / Ac / 0.14);
    } else {
        const double f5 = common::MaterialFactor(5);
        const double fctd = f5 != 0 ? 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(mat.CurrentConcreteClass), 0)) / f5 : 0;
        fyd = mat.CurrentSteelFactor != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor : 0;
        Vc = 0.65 * fctd * Ac / 1000;
    }
    // The shears come from the record, not the work row, so StoreEnds has to fill cases 8 and 21
    // before this is called.
    double Vd = b.Get(B::LeftShear, StaticCase);
    for (const float v : {b.Get(B::RightShear, StaticCase), b.Get(B::LeftShear, SeismicCase), b.Get(B::RightShear, SeismicCase)})
        Vd = std::max(Vd, static_cast<double>(v));
    if (!engineering::WallStripNeedsTies(Vd, Vc, engineering::StartUpTieRules) || record < 1 || !rt::Files.IsOpen(model::PanelRebarFileNo)) return;
    VR bars;
    rt::Get(model::PanelRebarFileNo, record, bars);
    const std::int32_t stirrup = bars.Get(VR::TieDiameter);
    // Diameters 8 to 10 are kept; a record with 12 or 0 gets the library default.
    const std::int32_t dt = stirrup >= 8 && stirrup <= 10 ? stirrup : rt::CInt(model::BarLibraries.ColumnDefaultBars[2]);
    const double Vs = engineering::WallStripTieCapacity(e.Width, model::Options.Value[12][1], dt, fyd);
    bars.Set(VR::WallTieDiameter, static_cast<std::int16_t>(dt));
    // The count already stored is an input too. The record was read whole, so its other fields go
    // back unchanged.
    const engineering::WallStripTies ties =
        engineering::WallStripTieCount(Vd, Vc, Vs, 0, bars.Get(VR::WallTieCount), engineering::StartUpTieRules);
    bars.Set(VR::WallTieCount, static_cast<std::int16_t>(ties.Count));
    rt::Put(model::PanelRebarFileNo, record, bars);
}

}  // namespace

void UpdateBeamWallRecords() {
    // Counted before the checks, so runs that return at once are included.
    ++BuildingChecks.BeamWallUpdateRuns;
    const std::int32_t count = model::ResultFiles.PanelRecordCount;
    if (count <= 0 || !rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::BeamFileNo)) return;
    model::ProjectModel& m = model::Model;
    using Beams = decltype(m.BeamTable);
    const PanelLoadIndex loads = PanelLoadsOfProject();
    const StripSoil soil = StripSoilOfProject();
    // Each panel's beam is written twice, one at a time: the file gets the
    // records in a few writes at the end.
    rt::HeldReads held({model::BeamFileNo}, rt::HeldWrites::Yes);
    // Indexed by panel record from 1; row 0 stays unused.
    std::vector<PanelWorkRow> work(static_cast<std::size_t>(count) + 21);
    VM wall;
    B b;
    PanelStrip strip;
    // Pass 1: each panel on its own.
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(model::PanelFileNo, i, wall);
        const std::int32_t r = wall.Get(VM::PanelLink);
        if (!Beams::InRange(r)) continue;
        const model::BeamEntry& e = m.BeamTable[r];
        common::StatusText("P", e.Number);
        rt::Get(model::BeamFileNo, r, b);
        // Cleared and written back even when the panel is not analysed below, so no end actions of
        // an earlier run remain.
        for (const int c : {StaticCase, SeismicCase}) StoreEnds(b, c, StripEnds{});
        b.Set(B::LeftMoment, SpanCase, 0.0f);
        b.Set(B::RightMoment, SpanCase, 0.0f);
        b.Set(B::LeftShear, SpanCase, 0.0f);
        if (PanelSlices(r, wall, b, loads, soil, strip)) {
            const std::int32_t type = PanelSupportType(wall.Get(VM::MemberAbove), EffectiveLowerPanel(wall),
                                                       b.Get(B::LeftSlab), b.Get(B::RightSlab));
            StripEnds st = PanelEndActions(type, strip.H, strip.StaticLoads);
            StripEnds se = PanelEndActions(type, strip.H, strip.SeismicLoads);
            const double spanStatic = PanelSpanMoment(st, strip.StaticLoads, strip.H);
            const double spanSeismic = PanelSpanMoment(se, strip.SeismicLoads, strip.H);
            // The support moments give way to the span where it is clearly smaller.
            if (1.1 * spanStatic < st.TopMoment) st.TopMoment *= 0.85;
            if (1.1 * spanStatic < st.BottomMoment) st.BottomMoment *= 0.85;
            StoreEnds(b, StaticCase, st);
            StoreEnds(b, SeismicCase, se);
            b.Set(B::LeftMoment, SpanCase, static_cast<float>(spanStatic));
            b.Set(B::RightMoment, SpanCase, static_cast<float>(spanSeismic));
            b.Set(B::EndCondition, static_cast<std::int16_t>(type));
            b.Set(B::SoilResultsGiven, 1.0f);
            PanelWorkRow& w = work[static_cast<std::size_t>(i)];
            const double height = wall.Get(VM::Height);
            // Width over height, with 3.0 in place of a zero height to avoid dividing by zero:
            // width 30 and height 3 give 10. Balance uses only the neighbours' shares of the sum.
            w.Stiffness = e.Width / (height == 0 ? 3.0 : height);
            w.Upper = wall.Get(VM::MemberAbove);
            w.Lower = wall.Get(VM::MemberBelow);
            w.Static = st;
            w.Seismic = se;
            w.StaticSpan = spanStatic;
            w.SeismicSpan = spanSeismic;
            w.H = strip.H;
        }
        rt::Put(model::BeamFileNo, r, b);
    }
    // Pass 2: the joints of stacked panels, each balanced once.
    auto row = [&](std::int32_t k) -> PanelWorkRow& { return work[static_cast<std::size_t>(k)]; };
    for (std::int32_t i = 1; i <= count; ++i) {
        PanelWorkRow& w = row(i);
        if (w.Stiffness == 0) continue;
        // A link past the last panel record has no analysed row in the work table, so it is
        // treated as none.
        const std::int32_t u = w.Upper > count ? 0 : w.Upper, d = w.Lower > count ? 0 : w.Lower;
        // Bit 0 here and bit 1 on the panel above mark the same joint. Whichever panel comes first
        // balances it and sets both, so the other skips it. If the neighbour's end was already
        // balanced through another panel, `done` keeps it from moving twice.
        if ((w.Joints & 1) == 0 && u > 0) {
            PanelWorkRow& a = row(u);
            const bool done = (a.Joints & 2) != 0;
            Balance(w.Stiffness, a.Stiffness, w.Static.TopMoment, a.Static.BottomMoment, done);
            Balance(w.Stiffness, a.Stiffness, w.Seismic.TopMoment, a.Seismic.BottomMoment, done);
            w.Joints |= 1;
            a.Joints |= 2;
        }
        if ((w.Joints & 2) == 0 && d > 0) {
            PanelWorkRow& a = row(d);
            const bool done = (a.Joints & 1) != 0;
            Balance(w.Stiffness, a.Stiffness, w.Static.BottomMoment, a.Static.TopMoment, done);
            Balance(w.Stiffness, a.Stiffness, w.Seismic.BottomMoment, a.Seismic.TopMoment, done);
            w.Joints |= 2;
            a.Joints |= 1;
        }
        if (w.H != 0) {
            for (StripEnds* e : {&w.Static, &w.Seismic}) {
                // Top 12 and bottom 6 over a height of 3 add 2 to the top shear and take 2 from
                // the bottom one, leaving their sum unchanged. This follows the balancing because
                // it needs the balanced moments.
                const double c = (e->TopMoment - e->BottomMoment) / w.H;
                e->TopShear += c;
                e->BottomShear -= c;
            }
        }
    }
    // Pass 3: the final span moments and the shear check.
    for (std::int32_t i = 1; i <= count; ++i) {
        PanelWorkRow& w = row(i);
        if (w.Stiffness == 0) continue;
        rt::Get(model::PanelFileNo, i, wall);
        const std::int32_t r = wall.Get(VM::PanelLink);
        if (!Beams::InRange(r)) continue;
        const model::BeamEntry& e = m.BeamTable[r];
        rt::Get(model::BeamFileNo, r, b);
        // CheckStripShear reads the current material classes and factors, so this panel's material
        // has to be selected first.
        common::SetElementMaterial(e.MaterialNumber);
        if (!PanelSlices(r, wall, b, loads, soil, strip)) continue;
        StripEnds st = w.Static, se = w.Seismic;
        double spanStatic = PanelSpanMoment(st, strip.StaticLoads, strip.H);
        double spanSeismic = PanelSpanMoment(se, strip.SeismicLoads, strip.H);
        if (spanStatic == 0) spanStatic = w.StaticSpan;
        if (spanSeismic == 0) spanSeismic = w.SeismicSpan;
        StoreEnds(b, StaticCase, st);
        StoreEnds(b, SeismicCase, se);
        b.Set(B::LeftMoment, SpanCase, static_cast<float>(spanStatic));
        b.Set(B::RightMoment, SpanCase, static_cast<float>(spanSeismic));
        // Differs from the 1.0 of pass 1, so the value tells which of the two passes wrote the
        // record last.
        b.Set(B::SoilResultsGiven, 0.222f);
        const float larger = std::max(static_cast<float>(spanStatic), static_cast<float>(spanSeismic));
        // End condition 3, stored by pass 1, gets a tiny nonzero moment in place of the larger
        // span moment.
        b.Set(B::SpanMoment, b.Get(B::EndCondition) == 3 ? 0.0001f : larger);
        CheckStripShear(i, e, wall, b);
        rt::Put(model::BeamFileNo, r, b);
    }
    held.Commit();
}

}  // namespace virmon
