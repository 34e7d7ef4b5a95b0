#include "virmon/quantity/quantity_takeoff.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/quantity/column_foundation_extension.h"
#include "engineering/quantity/column_polygon_bars.h"
#include "engineering/quantity/column_polygon_ties.h"
#include "engineering/quantity/column_section_measure.h"
#include "engineering/quantity/column_top_beam.h"
#include "engineering/quantity/joist_slab_bars.h"
#include "engineering/quantity/shell_surface.h"
#include "engineering/quantity/slab_quantities.h"
#include "engineering/quantity/slab_bent_bar.h"
#include "engineering/quantity/slab_bar_lengths.h"
#include "engineering/quantity/wall_bars.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/column_fields.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "model/project/member_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/design/column_run.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/column_bar_rules.h"
#include "virmon/quantity/foundation_quantities.h"
#include "virmon/quantity/quantity_report.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/slab_bar_widths.h"
#include "virmon/quantity/wall_end_zones.h"
#include "virmon/wall/slab_transfer_bars.h"

namespace virmon {

using model::Model;

namespace {

constexpr int SlabFileNo = 1;
constexpr int SlabDesignFileNo = 11;
constexpr int ColumnFileNo = 3;
constexpr int ColumnRebarFileNo = 13;

double Shoelace(const double* x, const double* y, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        s += x[i] * y[j] - x[j] * y[i];
    }
    return s / 2;
}

// The steel class index of material m, as SetElementMaterial leaves it.
std::int32_t SteelIndexOf(double m) {
    common::SetElementMaterial(m);
    return common::Materials.CurrentSteelClass;
}

}  // namespace

int WallThicknessClass(double t) {
    auto& w = Quantities.WallAreaQty;
    int best = 0;
    double least = 100;
    int firstEmpty = 0;
    for (int c = 1; c <= 10; ++c) {
        if (w[c][0] == 0) {
            firstEmpty = c;
            break;
        }
        const double diff = std::fabs(w[c][0] - t);
        if (diff < least) {
            least = diff;
            best = c;
        }
    }
    if ((best == 0 || least > 0) && firstEmpty > 0) {
        w[firstEmpty][0] = t;
        return firstEmpty;
    }
    return best > 0 ? best : 1;
}

// ---- Beams ----

// ---- Slabs ----

int SlabFillKind(const model::FloorEntry& e) {
    if (e.V7 < 1 || e.V8 < 1) return 0;
    if (e.V25 == 2) return 4;
    const int kind = e.V13 / 100;
    return kind >= 5 ? 0 : kind;
}

namespace {

struct SlabRuns {
    double X = 0, Y = 0;            // spans, m
    double RunX = 0, RunY = 0;      // less the half-widths of their edges
    double Support[4] = {0, 0, 0, 0};  // X1, X2, Y1, Y2 support widths, m
    double Inner[4] = {0, 0, 0, 0};    // what the runs lose at those edges, m
};

// Bars of one group spread over `run` with spacing s (cm) and a packed code.
double GroupCount(double run, double s, std::int32_t perPlace) {
    if (s <= 0) return 0;
    const double spacing = perPlace > 1 ? s / perPlace : s;
    return std::floor(run * 100 / spacing) + 1;
}

// The ties of a ribbed slab's ribs (rib direction code 0 both ways, 1 ribs
// along X, 2 along Y): one tie around each rib at the tie spacing over the
// rib's clear span, 2 (rib width + thickness) + 8 cm long.
void RibTies(std::int32_t storey, const model::SlabDesignRecord& d, const SlabRuns& r, double t, double ribWidth,
             double ribSpacing, std::int32_t ribCode) {
    using D = model::SlabDesignRecord;
    if (ribSpacing < 1) return;
    const double length = 2 * (ribWidth + t) / 100 + 0.08;
    const auto ties = [&](bool alongX, model::I16 diameter, model::I16 spacing) {
        const double td = d.Get(diameter), ts = d.Get(spacing);
        if (td <= 0 || ts <= 0) return;
        const double across = alongX ? r.RunY : r.RunX;
        const double along = alongX ? r.X - r.Support[0] - r.Support[1] : r.Y - r.Support[2] - r.Support[3];
        const double count = std::floor(across * 100 / ribSpacing) * (std::floor(along * 100 / ts) + 1);
        if (count > 0) AddSlabBarWeight(storey, count, td, length, 1, 0);
    };
    if (ribCode == 0 || ribCode == 1) ties(true, D::StirrupDiameterX, D::StirrupSpacingX);
    if (ribCode == 0 || ribCode == 2) ties(false, D::StirrupDiameterY, D::StirrupSpacingY);
}

// The web bars of a joist slab's deep ribs: so many to a rib over each rib
// along X the length of the X span bars, over each along Y that of the Y
// span bars.
void RibWebBars(std::int32_t storey, const SlabRuns& r, double t, double ribSpacing, std::int32_t ribDirection) {
    const double perRib = engineering::RibWebBarsPerRib(t, model::NamedSettingValue("BeamWebBarDepthLimit"),
                                                        model::NamedSettingValue("BeamWebBarSpacing"));
    if (perRib <= 0) return;
    const double d = model::NamedSettingValue("SlabWebBarDiameter");
    if (engineering::BarsRunAlongRibs(ribDirection, true))
        AddSlabBarWeight(storey, engineering::RibsAcross(r.RunY, ribSpacing) * perRib, d,
                         r.Support[0] + r.X + r.Support[1], 1, 0);
    if (engineering::BarsRunAlongRibs(ribDirection, false))
        AddSlabBarWeight(storey, engineering::RibsAcross(r.RunX, ribSpacing) * perRib, d,
                         r.Support[2] + r.Y + r.Support[3], 1, 0);
}

// The transverse ribs across a one-way joist slab's ribs (rib direction 1
// along X, 2 along Y), along the lines at equal divisions of the slab
// between the axis corners of its edges along the ribs, each less the beam
// half-widths of those edges plus 0.40 m; with no beam under either edge
// the ribs run into, one rib the whole length of the first edge across the
// ribs, from corner to corner. Two bars of the span and montage diameters
// along them and the rib ties across them.
void TransverseRibs(std::int32_t storey, const model::SlabResultRecord& f, const model::SlabDesignRecord& d,
                    const SlabRuns& r, double t, double ribWidth, double ribSpacing, std::int32_t ribDirection,
                    const double (&x)[5], const double (&y)[5], const engineering::SlabQuantityRules& rules) {
    using D = model::SlabDesignRecord;
    using F = model::SlabResultRecord;
    if (ribDirection != 1 && ribDirection != 2) return;
    const bool alongX = ribDirection == 1;
    const auto onBeam = [&](int edge) {
        const std::int32_t m = f.Get(F::EdgeSupportMember(edge));
        return m >= 1 && m <= Model.BeamCount;
    };
    const int first = alongX ? 1 : 3, second = alongX ? 2 : 4;
    const double inner[2] = {r.Inner[first - 1], r.Inner[second - 1]};
    const bool beams[2] = {onBeam(first), onBeam(second)};
    const double L = engineering::TransverseRibRun(alongX ? r.RunX : r.RunY, alongX ? r.X : r.Y, inner, beams, rules);
    const int n = static_cast<int>(engineering::TransverseRibCount(L, rules));
    if (n < 1) return;
    // Corners 1 (edges 1 and 3), 2 (2 and 3), 3 (2 and 4), 4 (1 and 4).
    const engineering::TransverseRibEdges e =
        alongX ? engineering::TransverseRibEdges{x[1], y[1], x[2], y[2], x[4], y[4], x[3], y[3]}
               : engineering::TransverseRibEdges{x[1], y[1], x[4], y[4], x[2], y[2], x[3], y[3]};
    const double halfWidths = alongX ? f.Get(F::EdgeValue(3)) + f.Get(F::EdgeValue(4))
                                     : f.Get(F::EdgeValue(1)) + f.Get(F::EdgeValue(2));
    const double R = engineering::ScreenTransverseRibLength(e, n, halfWidths, onBeam(first) || onBeam(second));
    if (R <= 0) return;
    std::int32_t perPlace = 1;
    const double span = common::DecodeBarCode(d.Get(alongX ? D::XStraightCode : D::YStraightCode), perPlace);
    const double montage = common::DecodeBarCode(d.Get(alongX ? D::XMountDiameter : D::YMountDiameter), perPlace);
    AddSlabBarWeight(storey, 2, span, R, 1, 0);
    AddSlabBarWeight(storey, 2, montage, R, 1, 0);
    const double td = d.Get(alongX ? D::StirrupDiameterX : D::StirrupDiameterY);
    const double ties = engineering::TransverseRibTies(R, ribWidth, ribSpacing, rules);
    if (ties > 0) AddSlabBarWeight(storey, ties, td, 2 * (ribWidth + t) / 100 + 0.08, 1, 0);
}

// The topping bars of a joist slab the slab design takes as continuous: a
// code above 1000 holds the diameter in tenths of a millimetre above its
// last two digits, and the bars are weighed under that code (above 100 with
// the welded mesh); a spacing of 0 counts as 20 cm.
void ToppingBars(std::int32_t storey, std::int32_t slab, const model::SlabDesignRecord& d, const SlabRuns& r) {
    using D = model::SlabDesignRecord;
    const double code = d.Get(D::TopBarCode);
    double spacing = d.Get(D::TopBarSpacing);
    if (spacing == 0) spacing = 20;
    if (code < 1 || spacing < 1 || SlabIsContinuous(slab) < 1) return;
    const double dia = code > 1000 ? std::floor(code / 100) / 10 : code;
    AddSlabBarWeight(storey, std::floor(r.Y * 100 / spacing), dia, r.X, 1, code);
    AddSlabBarWeight(storey, std::floor(r.X * 100 / spacing), dia, r.Y, 1, code);
}

void SlabBars(std::int32_t storey, const model::FloorEntry& slab, const model::SlabResultRecord& f,
              const model::SlabDesignRecord& d, const SlabRuns& r, double t, bool ribbed, double ribSpacing,
              std::int32_t ribDirection, const engineering::SlabQuantityRules& rules) {
    using D = model::SlabDesignRecord;
    using F = model::SlabResultRecord;
    // Extension into the slab across an edge, where the slab needs steel
    // over that support; none without a neighbour.
    const model::R32 demand[4] = {D::AsxLeft, D::AsxRight, D::AsyLeft, D::AsyRight};
    const auto extension = [&](int edge, bool) {
        const std::int32_t n = f.Get(F::EdgeNeighbourSlab(edge));
        if (n <= 0 || n > 15001) return 0.0;
        model::SlabResultRecord o;
        rt::Get(SlabFileNo, n, o);
        return engineering::SlabNeighbourExtension(edge, o, d.Get(demand[edge - 1]) > 0,
                                                   engineering::SlabRunsFromRibsIntoSolid(slab, Model.FloorTable[n], rules));
    };
    const bool symmetric = model::NamedSettingWhole("QuantitySymmetricAdditionalBars") == 1;
    const double endAllowance = model::NamedSettingValue("QuantityAdditionalBarEndAllowance");
    const auto supportBar = [&](int edge, bool alongX) {
        engineering::SlabSupportBar b;
        b.Supported = f.Get(F::EdgeSupportMember(edge)) != 0;
        b.Neighbour = f.Get(F::EdgeNeighbourSlab(edge)) > 0;
        b.L = alongX ? r.X : r.Y;
        const int first = alongX ? 1 : 3;
        b.c = b.L - (engineering::SlabEdgePairSum(f, first) + engineering::SlabEdgePairSum(f, first + 1)) / 2;
        b.Inner = r.Inner[edge - 1], b.Outer = r.Support[edge - 1], b.e = extension(edge, alongX), b.h = t / 100;
        b.Symmetric = symmetric, b.EndAllowance = endAllowance;
        return engineering::SlabSupportBarLength(b, rules);
    };
    struct Group {
        model::I16 code, second;
        bool alongX;
        int kind;  // 1 straight, 2 bent, 3 first-edge support, 4 second-edge support, 5 rib bars
        bool plainDiameter;
    };
    const Group groups[] = {
        {D::XStraightCode, D::XStraightSpacing, true, 1, false},  {D::XBentDiameter, D::XBentSpacing, true, 2, true},
        {D::XLeftAddCode, D::XLeftAddSpacing, true, 3, false},    {D::XRightAddCode, D::XRightAddSpacing, true, 4, false},
        {D::YStraightCode, D::YStraightSpacing, false, 1, false}, {D::YBentDiameter, D::YBentSpacing, false, 2, true},
        {D::YLeftAddCode, D::YLeftAddSpacing, false, 3, false},   {D::YRightAddCode, D::YRightAddSpacing, false, 4, false},
        {D::XMountDiameter, D::XMountSpacing, true, 5, false},    {D::YMountDiameter, D::YMountSpacing, false, 5, false},
    };
    for (const Group& g : groups) {
        const double code = d.Get(g.code), second = d.Get(g.second);
        if (code <= 0 || second <= 0) continue;
        std::int32_t perPlace = 1;
        double dia = code;
        // A code above 100 is weighed as welded mesh, its sheets lapped.
        const bool mesh = !g.plainDiameter && code > 100;
        if (mesh && code < 1000) {
            const std::int32_t entry = static_cast<std::int32_t>(code) - 100;
            dia = model::BarLibraries.MeshLibrary.InRange(entry) ? model::BarLibraries.MeshLibrary[entry].MeshDiameter1 : 0;
        } else if (!g.plainDiameter) {
            dia = common::DecodeBarCode(code, perPlace);
        }
        const double span = g.alongX ? r.X : r.Y;
        const int e1 = g.alongX ? 1 : 3, e2 = g.alongX ? 2 : 4;
        const double across = g.alongX ? r.RunY : r.RunX;
        double length = 0;
        switch (g.kind) {
            case 1: length = r.Support[e1 - 1] + span + r.Support[e2 - 1]; break;
            case 2:
                length = engineering::SlabBentBarLength(span, extension(e1, g.alongX), extension(e2, g.alongX), t / 100,
                                                        r.Support[e1 - 1], r.Support[e2 - 1]);
                break;
            case 3: length = supportBar(e1, g.alongX); break;
            case 4: length = supportBar(e2, g.alongX); break;
            default:
                length = engineering::SlabMontageBarLength(span, extension(e1, g.alongX), extension(e2, g.alongX),
                                                           t / 100, r.Support[e1 - 1], r.Support[e2 - 1], rules);
                break;
        }
        // In a joist slab the groups along its ribs hold so many bars to a
        // rib; the others are spread at their spacings.
        const bool alongRibs = ribbed && engineering::BarsRunAlongRibs(ribDirection, g.alongX);
        double count = alongRibs ? engineering::JoistGroupCount(across, second, ribSpacing, true)
                                 : GroupCount(across, second, perPlace);
        // The span bars' sheets lap along the bars, the others' along the
        // other span.
        if (mesh) count *= engineering::WeldedMeshFactor(g.kind == 1 ? span : g.alongX ? r.Y : r.X);
        AddSlabBarWeight(storey, count, dia, length, 1, g.plainDiameter ? 0 : code);
    }
}

}  // namespace

void MeasureSlabs() {
    const bool retrofit = model::RetrofitProject(Model) != 0;
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 1;
    // Fill kinds of ribbed and void slabs, for the heading of the fill column.
    for (std::int32_t s = 1; s <= 15001; ++s) {
        const model::FloorEntry& e = Model.FloorTable[s];
        if (e.Number == 0) break;
        ++Quantities.FillKindCounts[SlabFillKind(e)];
    }
    for (int k = 1; k <= 4; ++k)
        if (Quantities.FillKindCounts[k] > Quantities.FillKindCounts[Quantities.FrequentFillKind]) Quantities.FrequentFillKind = k;

    // Waffle pans are taken out after casting unless the load-use file fills
    // them with blocks that stay in the slab.
    const bool removablePans = model::LoadUse.LoadUseMode == 0;
    const engineering::SlabQuantityRules& slabRules = QuantitySlabRules();
    // The slabs of every group, read at the first slab of a group.
    std::optional<engineering::SlabGroupIndex> groups;
    for (std::int32_t s = 1; s <= 15001; ++s) {
        const model::FloorEntry& e = Model.FloorTable[s];
        if (e.Number == 0) break;
        if (retrofit && e.V24 != 0) continue;
        const std::int32_t storey = e.Number / divisor;
        if (storey < 0 || storey > QuantityStoreyLimit) continue;
        model::SlabResultRecord f;
        model::SlabDesignRecord d;
        rt::Get(SlabFileNo, s, f);
        rt::Get(SlabDesignFileNo, s, d);
        common::SetElementMaterial(e.V24);
        // Corners: the first pair of axes (the X axes of sides 4-1 and 2-3)
        // crossed with the second (sides 1-2 and 3-4).
        const std::int32_t a1 = e.V9, a2 = e.V10, a3 = e.V11, a4 = e.V12;
        double x[5] = {0, common::AxisCrossX(a1, a3), common::AxisCrossX(a2, a3), common::AxisCrossX(a2, a4),
                       common::AxisCrossX(a1, a4)};
        double y[5] = {0, common::AxisCrossY(a1, a3), common::AxisCrossY(a2, a3), common::AxisCrossY(a2, a4),
                       common::AxisCrossY(a1, a4)};
        const double plan = std::fabs(Shoelace(x + 1, y + 1, 4));
        if (storey > 0) Quantities.TotalSlabPlanArea += static_cast<float>(plan);
        using F = model::SlabResultRecord;
        // A shell's rise of 0 is measured as 60 %, a dome's above 100 as
        // 100 %; the slab table keeps the rise so replaced.
        engineering::KeepShellRisePercent(Model.FloorTable[s]);
        const engineering::SlabQuantityInput in = engineering::SlabQuantityInputOf(
            e, f, model::LoadUse.SlabSystemLibraries, removablePans, Model.BeamCount, slabRules);
        const engineering::SlabQuantities q = engineering::SlabQuantitiesOf(in, slabRules);
        const double t = e.V2;
        const bool ribbed = e.V7 >= 1 && e.V8 >= 1;
        const double A = q.Area, concrete = q.Concrete, formwork = q.Formwork + q.PanFormwork, fill = q.Filler;
        Quantities.ConcreteQty[1][storey] += concrete;
        Quantities.FormworkQty[1][storey] += formwork;
        Quantities.FillQty[storey] += fill;
        Quantities.WallAreaQty[11][std::min<std::int32_t>(storey, QuantityStoreyLimit + 1)] += A;
        // Reinforcement: the spans and allowances of the bars.
        const double wX = (std::fabs(x[2] - x[1]) + std::fabs(x[4] - x[3])) / 2;
        const double wY = (std::fabs(y[4] - y[1]) + std::fabs(y[3] - y[2])) / 2;
        const engineering::SlabBarSpans spans = engineering::SlabBarSpansOf(f, t, wX, wY, slabRules);
        SlabRuns r;
        r.X = spans.Lx;
        r.Y = spans.Ly;
        for (int k = 0; k < 4; ++k) r.Support[k] = spans.Outer[k], r.Inner[k] = spans.Inner[k];
        r.RunX = std::max(0.0, r.X - r.Inner[0] - r.Inner[1]);
        r.RunY = std::max(0.0, r.Y - r.Inner[2] - r.Inner[3]);
        // A slab whose bars run on over a non-rectangular outline (its group
        // code's last digit) spreads them over the widths its group covers:
        // the first width lies along Y, the second along X.
        if (f.Get(F::GroupCode) % 10 >= 1) {
            if (!groups) groups = SlabGroupsOfResults();
            float along1 = 0, along2 = 0;
            SlabBarWidths(s, *groups, along1, along2, slabRules.Group);
            r.RunX = along2;
            r.RunY = along1;
        }
        SlabBars(storey, e, f, d, r, t, ribbed, e.V8, e.V5, slabRules);
        if (ribbed) {
            ToppingBars(storey, s, d, r);
            RibTies(storey, d, r, t, e.V7, e.V8, e.V5);
            RibWebBars(storey, r, t, e.V8, e.V5);
            TransverseRibs(storey, f, d, r, t, e.V7, e.V8, e.V5, x, y, slabRules);
        }
    }
}

// ---- Columns ----

// The column's height (m): its top level less the level of the storey it
// stands on (the record's storey index when above 0, else the storey below
// its own).
double ColumnHeight(std::int32_t c, const model::VerticalMemberRecord& v, std::int32_t storey) {
    const std::int32_t index = v.Get(model::VerticalMemberRecord::BottomStorey);
    const long bottom = std::clamp<long>(index > 0 ? index : storey - 1, 0, 99);
    const double top = c >= 1 && c <= 15001 && Model.ColumnTable[c].V22 != 0
                           ? Model.ColumnTable[c].V22
                           : Model.StoreyTable[std::clamp<long>(storey, 0, 99)].Level;
    return top - Model.StoreyTable[bottom].Level;
}

// The starter-bar option of the column ties ("FilizOps"; -1: on under TBDY 2018).
bool LapZoneTies() { return model::LapZoneTies(common::Materials.SeismicCodeIndex); }

// Area (cm²) and perimeter (cm) of polygon column entry p from its outline;
// false when the entry has no outline.
bool PolygonColumnMeasure(std::int32_t p, double& area, double& perimeter) {
    if (p < 1 || p > Model.PolygonColumnCount) return false;
    common::LoadElementPolygon(Model.PolygonColumnTable[p].OutlineTag);
    const auto& w = common::WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount;
    if (n < 3) return false;
    double twice = 0, around = 0;
    for (std::int32_t j = 1; j < n; ++j) {
        twice += w.WorkPolygonX[j] * w.WorkPolygonY[j + 1] - w.WorkPolygonX[j + 1] * w.WorkPolygonY[j];
        around += common::Hypot(w.WorkPolygonX[j + 1] - w.WorkPolygonX[j], w.WorkPolygonY[j + 1] - w.WorkPolygonY[j]);
    }
    area = std::fabs(twice) / 2;
    perimeter = around;
    return true;
}

namespace {

// The welded mesh of a web code above 10000, when the library holds it.
engineering::WallMesh WebMeshOf(double webCode) {
    engineering::WallMesh m;
    const model::MeshEntry* mesh = webCode > 10000 ? model::MeshOfWebCode(static_cast<int>(webCode)) : nullptr;
    if (mesh != nullptr) {
        m.Valid = true;
        m.BarCount = mesh->BarsPerPlace1;
        m.Diameter = mesh->MeshDiameter1;
        m.Spacing = mesh->MeshSpacing1;
    }
    return m;
}

// The longitudinal bar groups of polygon column `c` from its bar lines
// (read by LoadColumnBars for its ".COL" and ".SMX" records): each standard
// diameter, and the wires of a welded-mesh web over the long lines it
// stands for, as the rules say.
std::vector<engineering::PolygonBarGroup> PolygonColumnBars(std::int32_t c, const model::VerticalMemberRecord& v,
                                                            const model::VerticalRebarRecord& bars,
                                                            const engineering::ColumnBarRules& rules) {
    const double webCode = bars.Get(model::VerticalRebarRecord::WebBarCode);
    std::string summary;
    LoadColumnBars(c, summary, v.Get(model::VerticalMemberRecord::WallDirection), static_cast<std::int32_t>(webCode));
    std::vector<engineering::PolygonBarLine> lines;
    for (std::int32_t k = 1; k <= ColumnBars.BarLineCount(); ++k) {
        const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(k)];
        lines.push_back({l.Code, l.Diameter, static_cast<double>(l.Bars), std::hypot(l.X1 - l.X2, l.Y1 - l.Y2)});
    }
    engineering::StandardDiameters diameters(15, 0.0);
    for (std::int32_t k = 1; k <= 14; ++k) diameters[static_cast<std::size_t>(k)] = StandardBarDiameter(k);
    return engineering::PolygonColumnBarGroups(lines, ColumnBars.WallLike, webCode, WebMeshOf(webCode), diameters,
                                               rules);
}

// The web and wall bar values of a rectangular column-table member from its
// table entry and ".SMX" record: height H (m), cover and hook (cm).
engineering::TableWallBars TableWallBarsOf(const model::ColumnEntry& e, const model::VerticalRebarRecord& bars,
                                           double H, double cover, double hook) {
    using V = model::VerticalRebarRecord;
    engineering::TableWallBars w;
    w.WallType = e.V14 == 1 || e.V14 == 2 ? e.V14 : 0;
    w.b = e.SizeX;
    w.h = e.SizeY;
    w.H = H;
    w.Cover = cover;
    w.Hook = hook;
    w.TieFactor = model::Options.Value[12][8];
    w.StirrupDiameter = bars.Get(V::TieDiameter);
    w.SpacingMiddle = bars.Get(V::TieSpacing);
    w.SpacingConfined = bars.Get(V::TieSpacingConfined);
    w.MainCount = bars.Get(V::MainBarCount);
    w.WebCount = bars.Get(V::WebBarCount);
    w.WebCode = bars.Get(V::WebBarCode);
    w.Mesh = WebMeshOf(w.WebCode);
    w.SecondKind = bars.Get(V::TiePattern);
    w.LegCode = bars.Get(V::TieLegCode);
    w.SquareCode = bars.Get(V::LayoutSide);
    return w;
}

// The ties of polygon column `c` along its tie lines: the perimeter hoop,
// its legs before two hooks, at the column's tie count (the larger side
// counted up to 60 cm for the confined length), and the inner tie lines of
// every tie set but those in the joint's lower part, a hook on each leg.
void PolygonColumnTies(std::int32_t c, std::int32_t storey, const model::VerticalRebarRecord& bars, double H,
                       double hb, double b, double h, double halfPerimeter, double hookFactor, double extension) {
    using V = model::VerticalRebarRecord;
    const double td = bars.Get(V::TieDiameter), s2 = bars.Get(V::TieSpacing);
    const double s1 = bars.Get(V::TieSpacingConfined) > 0 ? bars.Get(V::TieSpacingConfined) : s2;
    if (td < 1 || s1 < 1) return;
    const double hook = std::max(8.0, std::floor(td * hookFactor));
    ColumnTieLayout(c, 0);
    const SectionDrawingLists& lists = ColumnTies.Ties;
    std::vector<engineering::PolygonHoopSegment> segments;
    for (const SectionDrawingLists::Line& line : lists.Lines) {
        const auto from = static_cast<std::size_t>(line.From), to = static_cast<std::size_t>(line.To);
        if (from < 1 || to < 1 || from > lists.Points.size() || to > lists.Points.size()) continue;
        const SectionDrawingLists::Point& p = lists.Points[from - 1];
        const SectionDrawingLists::Point& q = lists.Points[to - 1];
        segments.push_back({p.X, p.Y, q.X, q.Y, line.Kind == 1});
    }
    const engineering::PolygonTieLengths p = engineering::PolygonTiesOf(segments, hook, halfPerimeter);
    ColumnTieInput t;
    t.H = H, t.hb = hb, t.s1 = s1, t.s2 = s2, t.extension = extension;
    t.longSide = std::min(std::max(b, h), 60.0);
    t.shortSide = std::min(b, h);
    t.seismic2018 = common::Materials.SeismicCodeIndex == 6;
    const ColumnTieCount ties = ColumnTieCountOf(t);
    if (p.Hoop > 0) AddMemberBarWeight(storey, ties.Total, td, (p.Hoop + 2 * hook) / 100, 3, 0);
    const double sets = ties.Total - std::max(ties.JointTies - 2, 0.0);
    if (p.InnerTies > 0) AddMemberBarWeight(storey, sets, td, p.InnerTies / 100, 3, 0);
}

}  // namespace

void MeasureColumns() {
    const bool retrofit = model::RetrofitProject(Model) != 0;
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1;
    const double cover = model::Options.Value[12][1];
    const double hookFactor = model::NamedSettingValue("HookLength");
    const bool lapTies = LapZoneTies();
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    const engineering::ColumnBarRules& rules = QuantityBarRules();
    // The lap of a bar per mm of its diameter, of the project's classes.
    const common::MaterialState& mat = common::Materials;
    const double unitLap = engineering::UnitLapLength(
        mat.ConcreteClassStrength[std::clamp<std::int32_t>(mat.BeamColumnConcreteClass, 0, 20)],
        mat.SteelClassStrength[std::clamp<std::int32_t>(mat.BeamColumnSteelClass, 0, 10)], common::MaterialFactor(5),
        mat.SteelMaterialFactor);
    // The level below which a wall's end zones reach twice its thickness.
    const double criticalLevel = engineering::WallCriticalLevel(
        model::UpperBasementLevel(), Model.StoreyTable[std::clamp<long>(Model.StoreyCount, 0, 99)].Level,
        model::Options.Value[13][3], Model.StoreyTable[1].Level, true);
    // The plain columns, then the polygon columns the reader appends to them.
    const std::int32_t columns = std::min<std::int32_t>(std::max(Model.ColumnTotal, Model.ColumnCount), 15001);
    for (std::int32_t c = 1; c <= columns; ++c) {
        const model::ColumnEntry& e = Model.ColumnTable[c];
        if (retrofit && e.MaterialNumber != 0) continue;
        const std::int32_t index = SteelIndexOf(e.MaterialNumber);
        if (!(index < 6 || index >= 9) || e.ProfileNumber >= 1) continue;
        model::VerticalMemberRecord v;
        model::VerticalRebarRecord bars;
        rt::Get(ColumnFileNo, c, v);
        rt::Get(ColumnRebarFileNo, c, bars);
        const std::int32_t storey = e.Number / divisor;
        if (storey < 0 || storey > QuantityStoreyLimit) continue;
        const double H = ColumnHeight(c, v, storey);
        const double hb = engineering::ColumnTopBeamDepth(v);
        // Its part below the lowest level, under the tie-beam option.
        const double extension = engineering::ColumnFoundationExtension(
            e.V23, Model.StoreyTable[0].Level, model::Settings.BagKirOps == 1,
            v.Get(model::VerticalMemberRecord::MemberBelow) >= 1);
        // The section kind of the column's plan position: 0 and 1 rectangle
        // (taken as 1 from here on), 2 circle, 3 polygon.
        const std::int32_t position = model::MemberInStorey(e.Number, divisor);
        const std::int32_t stored = position >= 1 && position <= 10001 ? Model.NodeTable[position].Kind : 1;
        const std::int32_t kind = stored == 0 ? 1 : stored;
        const double b = e.SizeX, h = e.SizeY;
        const engineering::ColumnSectionMeasure section =
            kind == 2 ? engineering::CircularColumnMeasure(b) : engineering::RectangularColumnMeasure(b, h);
        double area = section.Area, perimeter = section.Perimeter;
        const bool polygon = kind == 3 && PolygonColumnMeasure(c - Model.ColumnCount, area, perimeter);
        // The column by its section over its height; the screen's rules take
        // in no drop panel.
        const engineering::ColumnDropPanel drop = engineering::ColumnDropPanelOf(
            kind, b, h, e.V6, e.V8, model::Options.Pi, engineering::ScreenColumnMeasureRules());
        Quantities.ConcreteQty[3][storey] += area / 10000 * H + drop.Concrete;
        Quantities.FormworkQty[3][storey] += H * perimeter / 100 + drop.Formwork;
        Quantities.WallAreaQty[11][storey] += H * perimeter / 100;
        using V = model::VerticalRebarRecord;
        // The longitudinal bars run up the column and lap onto the column
        // above, or anchor at the top of a stack.
        const double d = bars.Get(V::MainBarDiameter);
        engineering::ColumnBarInput in;
        in.H = H, in.hb = hb, in.cover = cover, in.seismicCode = code;
        in.lapMarkersClear = model::ColumnLapMarkersClear(e);
        const std::int32_t above = v.Get(model::VerticalMemberRecord::MemberAbove);
        in.columnAbove = above >= 1 && above <= columns;  // a polygon column above counts too
        if (in.columnAbove) {
            model::VerticalMemberRecord u;
            rt::Get(ColumnFileNo, above, u);
            const std::int32_t upperStorey = Model.ColumnTable[above].Number / divisor;
            in.upperClear = std::max(0.0, ColumnHeight(above, u, upperStorey) - engineering::ColumnTopBeamDepth(u));
        }
        in.unitLap = unitLap;
        in.leastLap = model::Settings.MinKolFilBoy;
        in.secondLeastLap = model::Settings.MinPerFilBoy;
        in.confined = model::ConfinedColumn(c);
        in.wall = e.V14 != 0;
        if (polygon) {
            // The bar lines of ".PMX", each diameter over the column and 0.8 m more.
            const double length = (rules.PolygonBarsOverTheBasis ? engineering::ColumnBarBasis(in, rules) : H) + 0.8;
            for (const engineering::PolygonBarGroup& g : PolygonColumnBars(c, v, bars, rules))
                AddMemberBarWeight(storey, g.Count, g.Diameter, length, -3, g.BarCode);
            PolygonColumnTies(c, storey, bars, H, hb, b, h, perimeter / 2, hookFactor, extension);
            continue;
        }
        double count = bars.Get(V::MainBarCount);
        if (kind == 1) count *= 2;
        if (count > 0 && d > 0) {
            in.topAnchorage = common::AnchorageLength(d / 10, e.MaterialNumber, rules.TopAnchorageAsSplice ? 1 : 0, 0);
            AddMemberBarWeight(storey, count, d, engineering::ColumnBarLength(in, d, rules), -3, 0);
        }
        // The web bars of a rectangular member's faces, the record's second
        // bar group; a wall the column table holds takes horizontal bars,
        // end-zone hoops, second stirrups and ties in place of a column's
        // ties, as the printed take-off counts them.
        const double td = bars.Get(V::TieDiameter);
        const double hook = std::max(8.0, std::floor(td * hookFactor));
        if (kind == 1) {
            engineering::TableWallBars w = TableWallBarsOf(e, bars, H, cover, hook);
            w.E = extension;
            if (w.WallType != 0) {
                w.EndZone = TableWallEndZone(c, e.V22 != 0 ? e.V22 - H : Model.StoreyTable[storey].Level - H);
                w.BelowCriticalHeight = e.V23 < criticalLevel;
            }
            const engineering::WebBarGroup web = engineering::RectangularWebBars(w);
            if (web.Count > 0 && web.Diameter > 0) {
                const double reach = rules.WebBarsReachAsFarAsMainBars ? d : web.Diameter;
                const double length = engineering::ColumnBarLength(in, reach, rules);
                AddMemberBarWeight(storey, web.Count, web.Diameter, length, 3, web.BarCode);
            }
            if (w.WallType != 0) {
                const engineering::WallBarRules& own = engineering::ScreenWallBarRules();
                for (const engineering::WallBarGroup& g : engineering::TableWallGroups(w, own))
                    AddMemberBarWeight(storey, g.Count, g.Diameter, g.Length, 3, g.BarCode);
                continue;
            }
        }
        // Ties at the end and middle spacings; a confined rectangular column's
        // end spacing no wider than its confinement zone allows (the record
        // is read, not changed).
        const double s2 = bars.Get(V::TieSpacing);
        double s1 = bars.Get(V::TieSpacingConfined) > 0 ? bars.Get(V::TieSpacingConfined) : s2;
        if (kind == 1 && model::ConfinedColumn(c) && s1 >= 1) s1 = std::min(s1, ColumnTieSpacing(c, d));
        if (td >= 1 && s1 >= 1) {
            ColumnTieInput t;
            t.H = H, t.hb = hb, t.s1 = s1, t.s2 = s2, t.extension = extension;
            t.longSide = kind == 2 ? b : std::max(b, h);
            t.shortSide = kind == 2 ? b : std::min(b, h);
            t.seismic2018 = code == 6;
            // The lap zone's top-bar flag is the second lap option (bit value 2).
            if (lapTies && d > 0) t.lapZone = common::AnchorageLength(d / 10, e.MaterialNumber, model::ColumnLapSecondMarker(e) ? 1 : 0, 0);
            const ColumnTieCount ties = ColumnTieCountOf(t);
            const double T = ties.Total;
            const double length = kind == 2 ? 2 * hook / 100 + std::floor(b * 3.14) / 100
                                            : 2 * hook / 100 + 2 * (b + h - 4 * (cover - 1.5)) / 100;
            AddMemberBarWeight(storey, T, td, length, 3, 0);
            // Cross-ties of each tie set along the two sides, none in the joint's lower part.
            const double sets = T - std::max(ties.JointTies - 2, 0.0);
            const double u = bars.Get(V::ExtraLegsX), w = bars.Get(V::ExtraLegsY);
            if (kind != 2) {
                if (u > 0) AddMemberBarWeight(storey, sets * u, td, (b - 2 * (cover - 1) + td + 2 * hook) / 100, 3, 0);
                if (w > 0) AddMemberBarWeight(storey, sets * w, td, (h - 2 * (cover - 1) + td + 2 * hook) / 100, 3, 0);
            }
            // The inner hoops of a second tie, or a rhombic inner tie: 0.7 of a tie more per set.
            if (bars.Get(V::TiePattern) == 2 && kind != 2) {
                std::vector<engineering::WallBarGroup> second;
                engineering::AddSecondStirrups(TableWallBarsOf(e, bars, H, cover, hook), T, 0, second,
                                               engineering::ScreenWallBarRules());
                for (const engineering::WallBarGroup& g : second)
                    AddMemberBarWeight(storey, g.Count, g.Diameter, g.Length, 3, 0);
            }
            if (bars.Get(V::TiePattern) == 3) AddMemberBarWeight(storey, T, td, 0.7 * length, 3, 0);
        }
    }
}

// ---- Walls ----

void MeasureTableWalls() {
    // Openings by wall, gathered once.
    std::vector<double> openings(10002, 0.0);
    for (long k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        if (o.V1 == 0) break;
        if (o.V2 == 0 && o.V1 >= 1 && o.V1 <= 10001)
            openings[static_cast<std::size_t>(o.V1)] += model::OpeningArea(o);
    }
    for (std::int32_t i = 1; i <= 10001; ++i) {
        const model::WallEntry& w = Model.WallTable[i];
        if (w.V6 == 0) break;
        const double L = std::hypot(common::AxisCrossX(w.V6, w.V8) - common::AxisCrossX(w.V6, w.V7),
                                    common::AxisCrossY(w.V6, w.V8) - common::AxisCrossY(w.V6, w.V7));
        const double t = w.V4;
        const double h = w.V5 - 10000 * std::floor(w.V5 / 10000.0);
        const long r = std::clamp<long>(w.V1 + 1, 1, QuantityStoreyLimit + 1);
        const double O = h == 0 ? 0 : openings[static_cast<std::size_t>(i)];
        const int c = WallThicknessClass(t);
        Quantities.WallAreaQty[c][r] += L * 0.01 * h - O;
        Quantities.WallAreaQty[11][r] += L * 0.02 * h - O;
    }
}

namespace {
const engineering::ColumnBarRules* RunRules = nullptr;
const engineering::SlabQuantityRules* RunSlabRules = nullptr;
}  // namespace

const engineering::ColumnBarRules& QuantityBarRules() {
    return RunRules != nullptr ? *RunRules : engineering::ViewerColumnBarRules();
}

const engineering::SlabQuantityRules& QuantitySlabRules() {
    return RunSlabRules != nullptr ? *RunSlabRules : engineering::ScreenSlabQuantityRules();
}

void ComputeQuantityTakeoff(const engineering::ColumnBarRules& rules) {
    RunRules = &rules;
    ComputeQuantityTakeoff();
    RunRules = nullptr;
}

void ComputeQuantityTakeoff(const engineering::ColumnBarRules& rules, const engineering::SlabQuantityRules& slabs) {
    RunSlabRules = &slabs;
    ComputeQuantityTakeoff(rules);
    RunSlabRules = nullptr;
}

void ComputeQuantityTakeoff(std::int32_t) {
    ClearQuantityTables();
    Quantities.QuantityViewFlag = 1;
    common::MaterialState& mat = common::Materials;
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    if (model::RetrofitProject(Model) == 0) {
        ComputeFoundationQuantities(Quantities.FoundationConcrete, Quantities.FoundationFormwork, Quantities.Excavation);
    }
    const auto& raft = model::ResultFiles.RaftQuantityTable;
    if (model::ResultFiles.RaftRecordCount == 0 && raft[2] > 0) {
        Quantities.FoundationConcrete += raft[2];
        Quantities.FoundationFormwork += raft[1];
    }
    MeasureSlabs();
    MeasureBeams();
    MeasureColumns();
    WriteQuantityReport();
}

}  // namespace virmon
