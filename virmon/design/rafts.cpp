// Raft strips: the section design of the four supports and two spans per
// metre of width, a continuous mesh in each direction, then support bars
// where the continuous bars of the strip and its neighbours fall short.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "engineering/design/foundation_section.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/slab_design.h"

namespace virmon {

namespace {

using RR = model::RaftRecord;
using RD = model::RaftDesignRecord;

constexpr int FoundationGroup = 4;

std::int16_t Short(double v) { return rt::CInt(v); }

// Caps the library's count at 13 rows; 0 means an empty group, which both bar choosers test before
// they use the last row.
std::int32_t LastRow() {
    return std::clamp<std::int32_t>(model::BarLibraries.BarGroupCount[FoundationGroup], 0, 13);
}
double Row(std::int32_t i) { return model::BarLibraries.BarTable[FoundationGroup][i]; }

// The row of group 4 that first reaches 10 mm (1 when none does).
std::int32_t RowFrom10() {
    const auto i = static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom10[FoundationGroup]);
    // The lower bound of 1 keeps a row index of 0 out of the table lookups.
    return std::clamp<std::int32_t>(i, 1, 13);
}
double LeastDiameter() { return Row(RowFrom10()); }

// Spacing (cm) of bars of d mm for an area per metre.
double SpacingFor(double d, double area) { return rt::Int(d * d / 1.273 / area); }
// Area of one bar times the bars in 100 cm: 12 mm at 20 cm gives 1.131 * 5 = 5.66 cm² per metre. A
// zero diameter or spacing means no bars and gives 0, which also avoids dividing by zero.
double AreaPerMetre(double d, double s) { return d > 0 && s > 0 ? d * d / 127.3 * 100 / s : 0; }

struct Strip {
    RR rec;
    RD design;
};

// One support or span section per metre of width.
void DesignSection(RD& d, std::int32_t kind, double h, model::R32 moment, model::R32 area, model::R32 concrete) {
    // The width of 100 cm makes the stored area a value per metre, as SpacingFor and AreaPerMetre
    // expect. AsComp is not kept.
    const auto& m = common::Materials;
    double hw = h, AsComp = 0, As = 0, value = 0;
    engineering::DesignFoundationSection(kind, 100, hw, 0, 0, 0, 0, d.Get(moment), AsComp, As, value,
                                         m.CurrentFoundationConcreteClass, m.CurrentFoundationSteelClass);
    d.Set(area, static_cast<float>(As));
    d.Set(concrete, static_cast<float>(value));
}

// A neighbour number outside 1..count gives length 0, so a strip at the edge adds nothing to the
// mill length test.
double NeighbourLength(std::int32_t n, model::R32 length, std::int32_t count) {
    if (n < 1 || n > count) return 0;
    RR r;
    rt::Get(model::RaftFileNo, n, r);
    return r.Get(length);
}

// Support bars are cleared along with the mesh because SecondPass leaves the fields of a skipped
// support untouched, and bars of an earlier run would otherwise stay and be counted by neighbours.
void ClearBars(RD& d) {
    for (auto f : {RD::XStraightDia, RD::YStraightDia, RD::XStraightSpacing, RD::YStraightSpacing, RD::XArrangement,
                   RD::YArrangement, RD::XBentDia, RD::YBentDia, RD::XBentSpacing, RD::YBentSpacing, RD::YLeftAddDia,
                   RD::YRightAddDia, RD::XLeftAddDia, RD::XRightAddDia, RD::YLeftAddSpacing, RD::YRightAddSpacing,
                   RD::XLeftAddSpacing, RD::XRightAddSpacing})
        d.Set(f, std::int16_t{0});
}

// Field handles of one direction, so that StoreMesh serves X and Y with the same code.
struct Direction {
    model::I16 dia, spacing, arrangement, bentDia, bentSpacing;
};
constexpr Direction X{RD::XStraightDia, RD::XStraightSpacing, RD::XArrangement, RD::XBentDia, RD::XBentSpacing};
constexpr Direction Y{RD::YStraightDia, RD::YStraightSpacing, RD::YArrangement, RD::YBentDia, RD::YBentSpacing};

void StoreMesh(RD& d, const Direction& dir, double ratio, double A, std::int32_t f, double Lc, double h, double smax) {
    // A span more than twice the other carries no calculated steel here: it gets the least bar at
    // the largest spacing, and its second-bar fields keep the zeros from ClearBars. Spans of 7 and
    // 3 give 2.33 for the longer direction and 0.43 for the other.
    if (ratio > 2) {
        d.Set(dir.arrangement, std::int16_t{2});
        d.Set(dir.dia, Short(LeastDiameter()));
        d.Set(dir.spacing, Short(smax));
        return;
    }
    double dia = 0, s = 0, d2 = 0;
    ChooseRaftMesh(A, f, Lc, h, smax, dia, s, d2);
    d.Set(dir.dia, Short(dia));
    d.Set(dir.spacing, Short(s));
    d.Set(dir.bentDia, Short(d2));
    // The second bars keep the mesh spacing also when there are none: the
    // take-off of the bottom bars counts both spacings.
    d.Set(dir.bentSpacing, Short(s));
    d.Set(dir.arrangement, static_cast<std::int16_t>(d2 > 0 ? 1 : 2));
}

void FirstPass(std::int32_t i, std::int32_t count) {
    const model::SlabFoundationEntry& e = model::Model.SlabFoundationTable[i];
    Strip s;
    rt::Get(model::RaftFileNo, i, s.rec);
    rt::Get(model::RaftDesignFileNo, i, s.design);
    common::SetElementMaterial2(e.V16 <= 10 ? e.V16 : 0);
    // Only strip 1 is tested for this mark. The changed record is written at once because the pass
    // otherwise stores just the design record.
    if (i == 1 && s.rec.Get(RR::FeaResultMark) == 1.0f) {
        s.rec.Set(RR::FeaResultMark, 2.0f);
        rt::Put(model::RaftFileNo, i, s.rec);
    }
    const RR& r = s.rec;
    RD& d = s.design;
    const double h = e.V1;
    double Lx = r.Get(RR::LengthX) - (r.Get(RR::Extension1) + r.Get(RR::Extension2));
    double Ly = r.Get(RR::LengthY) - (r.Get(RR::Extension3) + r.Get(RR::Extension4));
    // A net span of exactly zero would make one of the ratios below divide by zero.
    if (Lx == 0) Lx = 0.1;
    if (Ly == 0) Ly = 0.1;
    DesignSection(d, 0, h, RD::MomentTop, RD::SteelTop, RD::StressTop);
    DesignSection(d, 0, h, RD::MomentBottom, RD::SteelBottom, RD::StressBottom);
    DesignSection(d, 0, h, RD::MomentLeft, RD::SteelLeft, RD::StressLeft);
    DesignSection(d, 0, h, RD::MomentRight, RD::SteelRight, RD::StressRight);
    // Codes 3, 4 and 6 give 0, every other code 1. The flag first selects the section kind and
    // later steers ChooseRaftMesh.
    auto continuous = [](std::int32_t code) { return code == 3 || code == 4 || code == 6 ? 0 : 1; };
    std::int32_t fX = continuous(r.Get(RR::SupportCodeX)), fY = continuous(r.Get(RR::SupportCodeY));
    const double mill = FoundationDesign.Options.MillLength / 100;

    const double rx = Lx / Ly, ry = Ly / Lx;
    // Kind 2 is used only when the flag is 1 and the ratio is at most 2. This must run before the
    // mill length test below, which may raise the flag to 1 for the mesh choice alone.
    DesignSection(d, (rx > 2 && fX == 1) || fX == 0 ? 0 : 2, h, RD::MomentSpanX, RD::SteelSpanX, RD::StressSpanX);
    if (rx > 2) {
        d.Set(RD::SteelSpanX, 0.0f);
        d.Set(RD::StressSpanX, 0.0f);
    }
    // A quarter of each neighbour's length is added to the span: 10 with neighbours of 6 and 4
    // gives 12.5, which exceeds a mill length of 1200 / 100 = 12. The flag then becomes 1 and
    // rules out the fixed 20 cm mesh in ChooseRaftMesh.
    if (Lx + NeighbourLength(r.Get(RR::NeighbourX1), RR::LengthX, count) / 4 +
            NeighbourLength(r.Get(RR::NeighbourX2), RR::LengthX, count) / 4 > mill)
        fX = 1;
    DesignSection(d, (ry > 2 && fY == 1) || fY == 0 ? 0 : 2, h, RD::MomentSpanY, RD::SteelSpanY, RD::StressSpanY);
    if (ry > 2) {
        d.Set(RD::SteelSpanY, 0.0f);
        d.Set(RD::StressSpanY, 0.0f);
    }
    if (Ly + NeighbourLength(r.Get(RR::NeighbourY1), RR::LengthY, count) / 4 +
            NeighbourLength(r.Get(RR::NeighbourY2), RR::LengthY, count) / 4 > mill)
        fY = 1;

    // The smaller of the two limits holds: with h = 50, a factor of 0.4 and an option of 25, the
    // largest spacing is 20.
    double smax = SlabDesign.Options.MaxSlabBarSpacing;
    const double byThickness = h * SlabDesign.Options.MaxSpacingFactor;
    if (byThickness < smax) smax = byThickness;
    ClearBars(d);
    // This length serves only the choice between straight and bent bars; the ratios and the mill
    // length test use Lx.
    const double LcX = Lx - (r.Get(RR::Extension1) + r.Get(RR::SecondWidthX1)) / 2 -
                       (r.Get(RR::Extension2) + r.Get(RR::SecondWidthX2)) / 2;
    StoreMesh(d, X, rx, d.Get(RD::SteelSpanX), fX, LcX, h, smax);
    const double LcY = Ly - (r.Get(RR::Extension3) + r.Get(RR::SecondWidthY1)) / 2 -
                       (r.Get(RR::Extension4) + r.Get(RR::SecondWidthY2)) / 2;
    StoreMesh(d, Y, ry, d.Get(RD::SteelSpanY), fY, LcY, h, smax);
    // SecondPass reads neighbours from the file, so the mesh has to be stored there before any
    // support is worked out.
    rt::Put(model::RaftDesignFileNo, i, d);
}

// A support: its moment and area, the strip's own second bars of that
// direction, the neighbour on that side and the neighbour's bars at the
// shared support; the support's own bar fields.
struct Support {
    model::R32 moment, area;
    model::I16 ownDia, ownSpacing;
    model::I16 neighbour;
    model::I16 neighbourDia, neighbourSpacing;
    model::I16 dia, spacing;
};

void SecondPass(std::int32_t i, std::int32_t count) {
    RR r;
    RD d;
    rt::Get(model::RaftFileNo, i, r);
    rt::Get(model::RaftDesignFileNo, i, d);
    // Each row pairs a side with the facing side of its neighbour: the left support reads the
    // neighbour's right bars, and the reverse. The top support uses the Y left fields and the
    // bottom one the Y right fields.
    const Support supports[4] = {
        {RD::MomentLeft, RD::SteelLeft, RD::XBentDia, RD::XBentSpacing, RR::NeighbourX1, RD::XRightAddDia,
         RD::XRightAddSpacing, RD::XLeftAddDia, RD::XLeftAddSpacing},
        {RD::MomentRight, RD::SteelRight, RD::XBentDia, RD::XBentSpacing, RR::NeighbourX2, RD::XLeftAddDia,
         RD::XLeftAddSpacing, RD::XRightAddDia, RD::XRightAddSpacing},
        {RD::MomentTop, RD::SteelTop, RD::YBentDia, RD::YBentSpacing, RR::NeighbourY1, RD::YRightAddDia,
         RD::YRightAddSpacing, RD::YLeftAddDia, RD::YLeftAddSpacing},
        {RD::MomentBottom, RD::SteelBottom, RD::YBentDia, RD::YBentSpacing, RR::NeighbourY2, RD::YLeftAddDia,
         RD::YLeftAddSpacing, RD::YRightAddDia, RD::YRightAddSpacing},
    };
    for (const Support& s : supports) {
        // Without a moment the support is skipped and keeps the zeros set by ClearBars.
        if (d.Get(s.moment) == 0) continue;
        double present = AreaPerMetre(d.Get(s.ownDia), d.Get(s.ownSpacing));
        const std::int32_t n = r.Get(s.neighbour);
        if (n >= 1 && n <= count) {
            RD other;
            rt::Get(model::RaftDesignFileNo, n, other);
            // The neighbour's second bars and its support bars at the shared side both count. In a
            // full run strips go in ascending order, so a lower-numbered neighbour already has its
            // support bars, while a higher-numbered one still shows zeros.
            present += AreaPerMetre(other.Get(s.ownDia), other.Get(s.ownSpacing));
            present += AreaPerMetre(other.Get(s.neighbourDia), other.Get(s.neighbourSpacing));
        }
        // For a need of 15 cm² with 12 mm bars at 20 cm from both strips, 15 - 11.31 leaves 3.69
        // to add. A surplus gives a negative value and no bars.
        const double Aa = d.Get(s.area) - present;
        if (Aa < 0) continue;
        double dia = 0, spacing = 0;
        ChooseRaftSupportBars(Aa, dia, spacing);
        d.Set(s.dia, Short(dia));
        d.Set(s.spacing, Short(spacing));
    }
    // Arrangement 2 stands for a mesh without second bars, so support bars on either side turn it
    // into 1.
    if (d.Get(RD::XArrangement) == 2 && (d.Get(RD::XLeftAddDia) > 0 || d.Get(RD::XRightAddDia) > 0))
        d.Set(RD::XArrangement, std::int16_t{1});
    if (d.Get(RD::YArrangement) == 2 && (d.Get(RD::YLeftAddDia) > 0 || d.Get(RD::YRightAddDia) > 0))
        d.Set(RD::YArrangement, std::int16_t{1});
    // With code 6 the support bars are dropped before the record is stored, so strips handled
    // later read zeros here. Coming after the arrangement step, this leaves the arrangement as it
    // was set there.
    if (r.Get(RR::SupportCodeX) == 6)
        for (auto f : {RD::XLeftAddDia, RD::XLeftAddSpacing, RD::XRightAddDia, RD::XRightAddSpacing})
            d.Set(f, std::int16_t{0});
    if (r.Get(RR::SupportCodeY) == 6)
        for (auto f : {RD::YLeftAddDia, RD::YLeftAddSpacing, RD::YRightAddDia, RD::YRightAddSpacing})
            d.Set(f, std::int16_t{0});
    rt::Put(model::RaftDesignFileNo, i, d);
}

}  // namespace

// Counting starts at entry 1 and stops at the first entry whose V2 is zero; entries beyond such a
// gap are not seen. The highest index read is 1001.
std::int32_t RaftsInUse() {
    std::int32_t n = 0;
    while (n < 1001 && model::Model.SlabFoundationTable[n + 1].V2 != 0) ++n;
    return n;
}

void ChooseRaftMesh(double A, std::int32_t continuity, double Lc, double h, double smax, double& d, double& s,
                    double& d2) {
    const double dmin = LeastDiameter();
    d2 = 0;
    // With no required area a tiny one replaces it, so SpacingFor does not divide by zero and the
    // spacing found below ends up capped by smax.
    if (A > 0) {
        s = SpacingFor(dmin, A);
    } else {
        s = 20;
        A = 0.0001;
    }
    // When the flag is 0 and the least bar could stand at 20 cm or wider, the search is left out
    // and the mesh is fixed at 20 cm with d2 = 0.
    if (!(s < 20 || continuity == 1)) {
        d = model::BarLibraries.BarTable[1][RowFrom10()];
        s = 20;
        return;
    }
    const std::int32_t last = LastRow();
    std::int32_t taken = 0;
    const double leastSpacing = SlabDesign.Options.MinBarSpacing;
    for (std::int32_t i = 1; i <= last && taken == 0; ++i) {
        const double phi = Row(i);
        if (phi < dmin) continue;
        s = SpacingFor(phi, A);
        // The first diameter that reaches 15 cm wins; only the last row, if over 14 mm, may go
        // down to the least spacing. For A = 10, 12 mm gives 11 cm and is passed over, while 14 mm
        // gives 15 cm and is taken.
        const double limit = i == last && phi > 14 ? leastSpacing : 15;
        if (s >= limit) {
            s = std::min(s, smax);
            taken = i;
        }
    }
    // When no row fits, the last one is used at the spacing its area requires; an empty group
    // gives zero diameter and spacing.
    if (taken == 0) {
        taken = last;
        s = last >= 1 ? SpacingFor(Row(last), A) : 0;
    }
    d = taken >= 1 ? Row(taken) : 0;
    const bool straight = Lc < SlabDesign.Options.MinBentSpan || model::FoundationBarsStraightOnly(FoundationDesign.Options.BentBarOption);
    if (straight) {
        s = rt::Int(s);
        return;
    }
    // Two sets at double spacing hold the same area as one: 15 cm becomes 30 cm for the first bars
    // and 30 cm for the second.
    s = rt::Int(2 * s);
    d2 = d;
    // With h in cm, a thickness of 50 gives 4 m; a shorter span drops the second bars and halves
    // the spacing back, 30 to 15.
    if (8 * h / 100 > Lc) {
        d2 = 0;
        s /= 2;
    }
}

void ChooseRaftSupportBars(double Aa, double& d, double& s) {
    d = 0;
    s = 0;
    // Tiny areas get no bars, which also keeps the division in SpacingFor away from zero.
    if (Aa < 0.01) return;
    double most = FoundationDesign.Options.MaxSupportBarSpacing;
    if (most <= 0) most = 30;
    const double dmin = LeastDiameter();
    const std::int32_t last = LastRow();
    for (std::int32_t i = 1; i <= last; ++i) {
        const double phi = Row(i);
        if (phi < dmin) continue;
        const double spacing = std::min(SpacingFor(phi, Aa), most);
        // The spacing must reach twice the least bar spacing. With a least spacing of 10, an area
        // of 3.69 puts 10 mm bars at 21 cm, which passes. The cap is applied first, so a cap below
        // this limit sends every row to the fallback.
        if (spacing >= 2 * SlabDesign.Options.MinBarSpacing) {
            d = phi;
            s = spacing;
            return;
        }
    }
    // The fallback is the last row at a fixed 10 cm; with an empty group both results stay 0.
    if (last >= 1) {
        d = Row(last);
        s = 10;
    }
}

void DesignRafts(std::int32_t raft) {
    auto& mat = common::Materials;
    // The factors are set before any section is designed, since they are shared state rather than
    // arguments.
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    if (!rt::Files.IsOpen(model::RaftFileNo) || !rt::Files.IsOpen(model::RaftDesignFileNo)) return;
    // Whole records present in both files limit the count, so neither pass reads past the shorter
    // file.
    const auto stored = static_cast<std::int32_t>(
        std::min(rt::Files.LOF(model::RaftFileNo) / RR::Size, rt::Files.LOF(model::RaftDesignFileNo) / RD::Size));
    const std::int32_t count = std::min(RaftsInUse(), stored);
    const bool one = raft > 0;
    if (one && raft > count) return;
    // The first pass finishes for all chosen strips before the second begins, because supports
    // count the neighbours' bars. For a single raft both passes touch that strip alone and take
    // its neighbours as they are stored.
    for (int pass = 1; pass <= 2; ++pass) {
        for (std::int32_t i = one ? raft : 1; i <= (one ? raft : count); ++i) {
            if (raft == 0) common::StatusText(std::string_view(model::Model.SlabFoundationTable[i].Label), 0);
            if (pass == 1) FirstPass(i, count);
            else SecondPass(i, count);
        }
    }
}

}  // namespace virmon
