// The beam pass of the quantity take-off: each beam run between two supports
// once, its concrete, formwork, plaster, the wall it carries, and its bars
// and stirrups.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/quantity/beam_bar_ends.h"
#include "engineering/quantity/beam_formwork.h"
#include "engineering/quantity/panel_height.h"
#include "model/libraries/libraries.h"
#include "model/project/column_fields.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/displacements/beam_span.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"

namespace virmon {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;

namespace {

// The steel class index of the column of record `c` (its own material, or
// the project's when it has none); a polygon column appended after the
// plain ones has its own row too.
std::int32_t ColumnSteelIndex(std::int32_t c) {
    const std::int32_t rows = std::max(Model.ColumnTotal, Model.ColumnCount);
    common::SetElementMaterial(c >= 1 && c <= rows ? Model.ColumnTable[c].MaterialNumber : 0);
    return common::Materials.CurrentSteelClass;
}

double SlabThickness(std::int32_t slab) {
    return slab >= 1 && slab <= 15001 ? Model.FloorTable[slab].V2 / 100.0 : 0.0;
}

bool Supported(const BeamRecord& r, bool start) {
    return start ? r.Get(BeamRecord::StartColumn) != 0 || r.Get(BeamRecord::StartCrossBeam1) != 0 ||
                       r.Get(BeamRecord::StartCrossBeam2) != 0
                 : r.Get(BeamRecord::EndColumn) != 0 || r.Get(BeamRecord::EndCrossBeam1) != 0 ||
                       r.Get(BeamRecord::EndCrossBeam2) != 0;
}

// Openings of the walls on beams (kind 1) by beam row, gathered once.
std::vector<double> BeamWallOpenings() {
    std::vector<double> o(30002, 0.0);
    for (long k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& e = Model.OpeningTable[k];
        if (e.V1 == 0) break;
        if (e.V2 != 1) continue;
        long row = e.V1;
        if (row >= 27000) row = row - 27000 + Model.BeamCount;
        if (row >= 1 && row <= 30001) o[static_cast<std::size_t>(row)] += model::OpeningArea(e);
    }
    return o;
}

void BeamBars(std::int32_t storey, std::int32_t first, std::int32_t last, double axisLength, double clear,
              double b, double h) {
    BeamRebarRecord k;
    BeamRecord f, l;
    rt::Get(model::BeamRebarFileNo, first, k);
    rt::Get(model::BeamFileNo, first, f);
    rt::Get(model::BeamFileNo, last, l);
    engineering::BeamBarInput in;
    in.L = axisLength;
    in.Ln = clear;
    in.bw = b * 100;
    in.H = h * 100;
    in.Cover = model::Options.Value[10][1];
    in.Anchorage = model::NamedSettingValue("BeamAnchorageInColumn");
    in.HookFactor = model::NamedSettingValue("HookLength");
    in.TieSpacing = model::NamedSettingValue("QuantityBeamTieSpacing");
    in.W[0] = f.Get(BeamRecord::StartSupportOuter);
    in.O[0] = f.Get(BeamRecord::StartSupportInner);
    in.W[1] = l.Get(BeamRecord::EndSupportOuter);
    in.O[1] = l.Get(BeamRecord::EndSupportInner);
    in.Neighbour[0] = f.Get(BeamRecord::PreviousSpan) > 0;
    in.Neighbour[1] = l.Get(BeamRecord::NextSpan) > 0;
    in.ColumnFlag[0] = model::ConfinedColumn(f.Get(BeamRecord::StartColumn));
    in.ColumnFlag[1] = model::ConfinedColumn(l.Get(BeamRecord::EndColumn));
    in.SpanDiameter = k.Get(BeamRebarRecord::BottomStraightDiameter);
    in.LineMember = first > Model.BeamCount;
    // The clear lengths of the neighbouring runs.
    const auto neighbour = [&](std::int32_t s) {
        if (s <= 0) return 0.0;
        std::int32_t a = 0, z = 0, ax1 = 0, ax2 = 0;
        double L1 = 0, L2 = 0, w1 = 0, w2 = 0, h1 = 0, h2 = 0;
        FindBeamSpan(s, a, z, L1, L2, w1, w2, h1, h2, ax1, ax2, 0);
        return L2;
    };
    in.NeighbourLength[0] = neighbour(f.Get(BeamRecord::PreviousSpan));
    in.NeighbourLength[1] = neighbour(l.Get(BeamRecord::NextSpan));
    in.StirrupSets = k.Get(BeamRebarRecord::StirrupSets);
    in.StirrupDiameter = k.Get(BeamRebarRecord::StirrupDiameter);
    in.SpacingMiddle = k.Get(BeamRebarRecord::StirrupSpacing);
    in.SpacingEnd = k.Get(BeamRebarRecord::StirrupSpacing2);
    in.WebCount = k.Get(BeamRebarRecord::WebBarCount);
    in.WebDiameter = k.Get(BeamRebarRecord::WebBarDiameter);
    const engineering::BeamBarLengths len = engineering::BeamBarLengthsOf(in, engineering::ScreenBeamBarRules());
    const auto add = [&](model::I16 count, model::I16 dia, double length) {
        const double n = engineering::BeamBarCount(in, k.Get(count));
        if (n > 0) AddMemberBarWeight(storey, n, k.Get(dia), length, 2, 0);
    };
    add(BeamRebarRecord::TopHangerCount, BeamRebarRecord::TopHangerDiameter, len.Montage);
    add(BeamRebarRecord::BottomStraightCount, BeamRebarRecord::BottomStraightDiameter, len.Span);
    add(BeamRebarRecord::BentUpCount, BeamRebarRecord::BentUpDiameter, len.Bent);
    add(BeamRebarRecord::SecondBentUpCount, BeamRebarRecord::SecondBentUpDiameter, len.Bent);
    add(BeamRebarRecord::WebBarCount, BeamRebarRecord::WebBarDiameter, len.Web);
    add(BeamRebarRecord::StartExtraTopCount, BeamRebarRecord::StartExtraTopDiameter, len.Left);
    add(BeamRebarRecord::StartExtraBottomCount, BeamRebarRecord::StartExtraBottomDiameter, len.Left);
    add(BeamRebarRecord::EndExtraTopCount, BeamRebarRecord::EndExtraTopDiameter, len.Right);
    add(BeamRebarRecord::EndExtraBottomCount, BeamRebarRecord::EndExtraBottomDiameter, len.Right);
    // Stirrups of ordinary beams, and the ties across the web bars of the
    // stirrup diameter.
    if (in.LineMember || in.StirrupSets < 1 || in.StirrupDiameter < 1) return;
    AddMemberBarWeight(storey, len.StirrupCount, in.StirrupDiameter, len.Stirrup, 2, 0);
    if (len.TieCount > 0) AddMemberBarWeight(storey, len.TieCount, in.StirrupDiameter, len.Tie, 2, 0);
}

// The bars of a wall panel's run from its ".SWX" record `record`: the
// horizontal web bars over the run and past its ends, the vertical web bars
// (or the wires of a welded mesh) up the panel and into the one above, and
// the cross-ties through the wall, ten a square metre. t and Hp: the row's
// width (the wall thickness) and depth (the panel height), cm.
void PanelBars(std::int32_t storey, std::int32_t first, std::int32_t last, std::int32_t record, double clear,
               double startHalfWidth, double endHalfWidth, double t, double Hp, double material) {
    model::VerticalMemberRecord wall;
    model::VerticalRebarRecord bars;
    rt::Get(model::PanelFileNo, record, wall);
    if (!rt::Files.IsOpen(model::PanelRebarFileNo)) return;
    rt::Get(model::PanelRebarFileNo, record, bars);
    BeamRecord f, l;
    rt::Get(model::BeamFileNo, first, f);
    rt::Get(model::BeamFileNo, last, l);
    using VR = model::VerticalRebarRecord;
    const double c = model::Options.Value[12][1];
    const double F = common::Materials.CurrentSteelClass == 9 ? 1 : 2;
    const double L = clear;
    // The horizontal length: the run and the support extensions of its ends.
    const auto extension = [&](const BeamRecord& r, bool start, double halfWidth) {
        const bool continues = start ? r.Get(BeamRecord::PreviousSpan) > 0 : r.Get(BeamRecord::NextSpan) > 0;
        if (continues) return halfWidth;
        const double support = start ? r.Get(BeamRecord::StartSupportInner) + r.Get(BeamRecord::StartSupportOuter)
                                     : r.Get(BeamRecord::EndSupportInner) + r.Get(BeamRecord::EndSupportOuter);
        const double e = support * 100 < 65 ? support : halfWidth;
        return e + engineering::WallReturnLeg(t, c, QuantityBarRules());
    };
    const double horizontal = L + extension(f, true, startHalfWidth) + extension(l, false, endHalfWidth);
    // Vertical web bars, on each face but of a masonry panel.
    const std::int32_t code = bars.Get(VR::WebBarCode);
    double count = bars.Get(VR::WebBarCount), d = code;
    if (code > 10000) {
        const model::MeshEntry* mesh = model::MeshOfWebCode(code);
        count = mesh != nullptr && mesh->MeshSpacing1 > 0
                    ? std::floor(L * 100 / (mesh->MeshSpacing1 / 10.0)) * mesh->BarsPerPlace1
                    : 0;
        d = mesh != nullptr ? mesh->MeshDiameter1 : 0;
    }
    const bool above = wall.Get(model::VerticalMemberRecord::MemberAbove) > 0;
    const double vertical = above ? Hp / 100 + common::AnchorageLength(d / 10, material, 0, 0) / 100.0
                                  : Hp / 100 + engineering::WallReturnLeg(t, c, QuantityBarRules());
    if (count > 0 && d > 0) AddMemberBarWeight(storey, count * F, d, vertical, 3, code > 10000 ? code : 0);
    // Horizontal web bars at their spacing up the panel, held by a welded-mesh
    // web (booked with the mesh, as in print).
    const double hd = bars.Get(VR::TieDiameter), hs = bars.Get(VR::TieSpacing);
    if (hd > 0 && hs > 0)
        AddMemberBarWeight(storey, (std::floor(Hp / hs) + 1) * F, hd, horizontal, 3, code > 10000 ? code : 0);
    // Cross-ties through the wall.
    if (hd > 0) {
        const std::int32_t seismic = common::Materials.SeismicCodeIndex;
        double length = t - 2 * (c - 1) + std::floor(hd + std::max(1.2 * hd, 16.0)) - 2;
        if (seismic == 6 || seismic == 8) length += std::floor(0.2 * hd);
        AddMemberBarWeight(storey, std::floor(L * 10 * Hp / 100), hd, length / 100, 3, 0);
    }
}

// A panel row of the masonry material (steel class index 6): its concrete
// band of web depth V16 (cm) in a new building, and in a retrofit project the
// concrete jacket layers of a panel linked to its wall record (V20: the two
// thicknesses in cm as hundreds and the last two digits, swapped when
// negative). Returns the row after the run.
std::int32_t MasonryPanelQuantities(std::int32_t r, std::int32_t storey, bool retrofit) {
    const model::BeamEntry& e = Model.BeamTable[r];
    std::int32_t first = r, last = r, a1 = 0, a2 = 0;
    double Lp = 0, L = 0, w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    FindBeamSpan(r, first, last, Lp, L, w1, w2, h1, h2, a1, a2, 0);
    if (last < r) last = r;
    const double d = e.V16, b = e.Width;
    if (!retrofit && d >= 1) {
        Quantities.ConcreteQty[1][storey] += d / 100 * b / 100 * Lp;
        Quantities.FormworkQty[1][storey] += 2 * d / 100 * L;
    }
    if (retrofit && e.V20 != 0) {
        BeamRecord f;
        rt::Get(model::BeamFileNo, first, f);
        if (f.Get(BeamRecord::PanelRecord) > 0) {
            const std::int32_t value = std::abs(static_cast<std::int32_t>(e.V20));
            const double t1 = value / 100, t2 = value % 100;
            Quantities.ConcreteQty[3][storey] += (t1 + t2) / 100 * e.Depth / 100 * Lp;
        }
    }
    return std::max(last, r) + 1;
}

}  // namespace

void MeasureBeams() {
    const bool retrofit = model::RetrofitProject(Model) != 0;
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
    const std::vector<double> openings = BeamWallOpenings();
    // The beams deepened over an opening below them, and the beams framing
    // into others, gathered once.
    const std::int32_t rows = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    const std::vector<float> windowDepths = engineering::BeamWindowDepths(Model.OpeningTable, rows);
    engineering::BeamFramingIndex framing;
    framing.Reset(rows);
    for (std::int32_t k = 1; k <= rows; ++k) {
        BeamRecord b;
        rt::Get(model::BeamFileNo, k, b);
        framing.Add(b, Model.BeamTable[k].Width / 100.0 * (Model.BeamTable[k].Depth / 100.0));
    }
    std::int32_t r = 1;
    while (r <= 30001 && Model.BeamTable[r].Number != 0) {
        const model::BeamEntry& e = Model.BeamTable[r];
        const std::int32_t storey = e.Number / divisor;
        common::SetElementMaterial(e.MaterialNumber);
        const std::int32_t index = common::Materials.CurrentSteelClass;
        if (storey >= 0 && storey <= QuantityStoreyLimit && e.V15 != 0 && index == 6) {
            r = MasonryPanelQuantities(r, storey, retrofit);
            continue;
        }
        const bool skip = storey < 0 || storey > QuantityStoreyLimit || (e.V15 != 0 && index == 6) ||
                          (retrofit && e.MaterialNumber != 0) || (index >= 6 && index <= 8) || e.ProfileNumber >= 1;
        if (skip) {
            ++r;
            continue;
        }
        std::int32_t first = r, last = r, a1 = 0, a2 = 0;
        double Lp = 0, L = 0, w1 = 0, w2 = 0, h1 = 0, h2 = 0;
        FindBeamSpan(r, first, last, Lp, L, w1, w2, h1, h2, a1, a2, 0);
        if (last < r) last = r;
        BeamRecord f, l;
        rt::Get(model::BeamFileNo, first, f);
        rt::Get(model::BeamFileNo, last, l);
        common::SetElementMaterial(e.MaterialNumber);
        engineering::BeamRunInput in;
        in.Length = L;
        in.Width = e.Width / 100.0;
        in.Depth = e.Depth / 100.0;
        int kind = 2;
        const std::int32_t panel = f.Get(BeamRecord::PanelRecord);
        if (panel > 0 && rt::Files.IsOpen(model::PanelFileNo)) {
            model::VerticalMemberRecord p;
            rt::Get(model::PanelFileNo, panel, p);
            const auto level = [](std::int32_t k) { return static_cast<double>(Model.StoreyTable[k].Level); };
            in.Depth = engineering::PanelQuantityHeight(p, storey, level);
            kind = 3;
            in.FormBottom = false;
        }
        in.Slab1 = SlabThickness(f.Get(BeamRecord::LeftSlab));
        in.Slab2 = SlabThickness(f.Get(BeamRecord::RightSlab));
        const std::int32_t c1 = f.Get(BeamRecord::StartColumn), c2 = l.Get(BeamRecord::EndColumn);
        in.ColumnFace[0] = c1 > 0 && ColumnSteelIndex(c1) < 6;
        in.ColumnFace[1] = c2 > 0 && ColumnSteelIndex(c2) < 6;
        in.FreeEnd[0] = !Supported(f, true);
        in.FreeEnd[1] = !Supported(l, false);
        if (kind == 2) {
            in.WindowDepth = r <= rows ? windowDepths[static_cast<std::size_t>(r)] : 0.0f;
            in.FramingSections = framing.Sections(first, last);
        }
        common::SetElementMaterial(e.MaterialNumber);
        if (common::Materials.CurrentSteelClass < 9) {
            const engineering::BeamRunMeasure m = engineering::BeamRunQuantities(in, engineering::ScreenBeamRunRules());
            Quantities.ConcreteQty[kind][storey] += m.Concrete;
            Quantities.WallAreaQty[11][storey] += m.Plaster;
            Quantities.FormworkQty[3][storey] -= m.ColumnFaces;
            Quantities.FormworkQty[kind][storey] += m.Formwork;
        }
        // The wall on the beam, in the row of the storey above it.
        const double t = e.V17 % 1000, hw = e.V18 % 10000;
        const long row = std::min<long>(storey + 1, QuantityStoreyLimit + 1);
        double O = openings[static_cast<std::size_t>(r)];
        const int ends = (e.V33 >= 1 ? 1 : 0) + (e.V34 >= 1 ? 1 : 0);
        if (hw >= 1 && t >= 9) {
            O += ends * hw / 100 * t / 100;
            // The flag digit of the height value with the wall-top flag of
            // the beam's record takes a band of t over the run off too.
            if ((e.V18 / 10000) % 10 >= 1 && f.Get(BeamRecord::LinkedBeam) > 0) O += t * L / 100;
        }
        if (hw == 0) O = 0;
        if (t > 0) {
            const int c = WallThicknessClass(t);
            Quantities.WallAreaQty[c][row] += L * 0.01 * hw - O;
            Quantities.WallAreaQty[11][row] += L * 0.02 * hw - O;
        }
        Quantities.WallAreaQty[11][storey] -= ends * in.Width * in.Depth;
        if (kind == 3 && rt::Files.IsOpen(model::PanelFileNo))
            PanelBars(storey, first, last, panel, L, w1, w2, e.Width, e.Depth, e.MaterialNumber);
        else
            BeamBars(storey, first, last, Lp, L, in.Width, in.Depth);
        r = std::max(last, r) + 1;
    }
}

}  // namespace virmon
