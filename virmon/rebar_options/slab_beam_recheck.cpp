// The slab and beam sufficiency passes after a restore.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/rebar_rules.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/beam_links.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon {

namespace {

using model::Model;
using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using K = model::BeamRebarRecord;
using model::BeamBarGroup;
namespace BeamBars = model::BeamBars;

// ---- Slabs ----

struct SlabGroup {
    model::I16 First, Second;  // code or diameter, spacing (bars per rib)
    bool Coded;                // the first value is a packed bar code
};
// The Left and Right fields of the Y direction serve as its top and bottom edges here, hence YTop
// from YLeftAdd and YBottom from YRightAdd. Coded has to match how the field is stored, because
// Decode would otherwise take a packed code for a diameter.
constexpr SlabGroup XStraight{D::XStraightCode, D::XStraightSpacing, true};
constexpr SlabGroup XBent{D::XBentDiameter, D::XBentSpacing, false};
constexpr SlabGroup XLeft{D::XLeftAddCode, D::XLeftAddSpacing, true};
constexpr SlabGroup XRight{D::XRightAddCode, D::XRightAddSpacing, true};
constexpr SlabGroup XMount{D::XMountDiameter, D::XMountSpacing, false};
constexpr SlabGroup YStraight{D::YStraightCode, D::YStraightSpacing, true};
constexpr SlabGroup YBent{D::YBentDiameter, D::YBentSpacing, false};
constexpr SlabGroup YTop{D::YLeftAddCode, D::YLeftAddSpacing, true};
constexpr SlabGroup YBottom{D::YRightAddCode, D::YRightAddSpacing, true};
constexpr SlabGroup YMount{D::YMountDiameter, D::YMountSpacing, false};

// The sign of n carries meaning: areas use its absolute value, while RecheckSlab applies the mesh
// steel ratio just where the count is positive.
struct Bars {
    double d = 0;     // mm
    int n = 0;        // count of a code (-1 for a plain diameter)
    double s = 0;     // spacing, or bars per rib
};

Bars Decode(const D& r, const SlabGroup& g) {
    Bars b;
    b.s = r.Get(g.Second);
    if (g.Coded) {
        std::int32_t n = 0;
        b.d = common::DecodeBarCodeSigned(r.Get(g.First), n);
        b.n = n;
    } else {
        b.d = r.Get(g.First);
        b.n = -1;
    }
    return b;
}

// Area per metre of a group (cm²/m); bars per rib for a ribbed slab.
double SlabArea(const Bars& b, bool coded, bool ribbed) {
    // A group without spacing counts as absent, which also keeps the division below from zero.
    if (b.s <= 0) return 0;
    // d * d / 127.3 is the area of one bar in cm² for d in mm (127.3 is about 400 / pi). Here s is
    // the number of bars in the rib: two bars of 10 mm give 0.785 * 2 = 1.57.
    if (ribbed) return b.d * b.d / 127.3 * b.s;
    const double n = coded ? std::abs(b.n) : 1;
    // A single 10 mm bar every 20 cm gives 0.785 * 100 / 20 = 3.93 cm²/m; a code with count 2 or
    // -2 doubles it.
    return b.d * b.d * n / 127.3 * 100 / b.s;
}

bool Ribbed(std::int32_t slab) {
    const model::FloorEntry& f = Model.FloorTable[slab];
    return f.V7 >= 1 && f.V8 >= 1;
}

struct NeighbourShare {
    double area = 0;  // bent-up + support extra + montage on the shared edge
};

// The neighbour across one edge: its bent bars of the direction, its extra
// on the shared edge (whose count may raise the own count) and its montage.
NeighbourShare Neighbour(std::int32_t nb, const SlabGroup& bent, const SlabGroup& extra, const SlabGroup& mount,
                         int& ownCount) {
    NeighbourShare s;
    // No neighbour on this edge, or a number out of range: the share stays 0 and ownCount is
    // untouched.
    if (nb <= 0 || nb > 15001) return s;
    D r;
    rt::Get(model::SlabDesignFileNo, nb, r);
    const bool ribbed = Ribbed(nb);
    const Bars b = Decode(r, bent);
    if (b.s > 0) {
        const double ribSpacing = Model.FloorTable[nb].V8;
        // The neighbour's own ribbed state decides the formula, not that of the slab being
        // checked. Two 10 mm bars per rib at a rib spacing of 50 give 0.785 * 2 * 100 / 50 = 3.14
        // per metre.
        s.area += ribbed ? (ribSpacing > 0 ? b.d * b.d / 127.3 * b.s * 100 / ribSpacing : 0) : b.d * b.d / 127.3 * 100 / b.s;
    }
    const Bars e = Decode(r, extra);
    if (e.s > 0) {
        // Writes back into the caller's group: an own count of -1 beside a neighbour's 1 becomes
        // 1, which switches that support to the mesh ratio.
        ownCount = std::max(ownCount, e.n);
        s.area += ribbed ? e.d * e.d / 127.3 * e.s : e.d * e.d * std::abs(e.n) / 127.3 * 100 / e.s;
    }
    const Bars m = Decode(r, mount);
    if (!ribbed && m.d > 0 && m.s > 0) s.area += m.d * m.d / 127.3 * 100 / m.s;
    return s;
}

void RecheckSlab(std::int32_t i, double meshRatio) {
    F res;
    D r;
    rt::Get(model::SlabResultFileNo, i, res);
    rt::Get(model::SlabDesignFileNo, i, r);
    const model::FloorEntry& f = Model.FloorTable[i];
    const bool ribbed = Ribbed(i);
    // Has to come before the concrete class and material factor are read below.
    common::SetElementMaterial(f.V24);

    Bars xs = Decode(r, XStraight), xb = Decode(r, XBent), xl = Decode(r, XLeft), xr = Decode(r, XRight),
         xm = Decode(r, XMount);
    Bars ys = Decode(r, YStraight), yb = Decode(r, YBent), yt = Decode(r, YTop), yo = Decode(r, YBottom),
         ym = Decode(r, YMount);

    // Edges X1, X2, Y1, Y2: the neighbour's extra on the shared edge.
    const NeighbourShare left = Neighbour(res.Get(F::EdgeNeighbourSlab(1)), XBent, XRight, XMount, xl.n);
    const NeighbourShare right = Neighbour(res.Get(F::EdgeNeighbourSlab(2)), XBent, XLeft, XMount, xr.n);
    const NeighbourShare top = Neighbour(res.Get(F::EdgeNeighbourSlab(3)), YBent, YBottom, YMount, yt.n);
    const NeighbourShare bottom = Neighbour(res.Get(F::EdgeNeighbourSlab(4)), YBent, YTop, YMount, yo.n);

    auto area = [&](const Bars& b, bool coded) { return SlabArea(b, coded, ribbed); };
    // Supports count bent-up, extra and montage bars plus the neighbour's share; the middles count
    // straight and bent-up bars with nothing from next door. The 0.01 absorbs rounding.
    const double provided[6] = {
        area(xb, false) + area(xl, true) + area(xm, false) + left.area + 0.01,    // X left
        area(xs, true) + area(xb, false) + 0.01,                                  // X middle
        area(xb, false) + area(xr, true) + area(xm, false) + right.area + 0.01,   // X right
        area(yb, false) + area(yt, true) + area(ym, false) + top.area + 0.01,     // Y top
        area(ys, true) + area(yb, false) + 0.01,                                  // Y middle
        area(yb, false) + area(yo, true) + area(ym, false) + bottom.area + 0.01,  // Y bottom
    };
    const int governing[6] = {xl.n, xs.n, xr.n, yt.n, ys.n, yo.n};
    const model::R32 required[6] = {D::AsxLeft, D::AsxSpan, D::AsxRight, D::AsyLeft, D::AsySpan, D::AsyRight};
    // Section marks 1..6 are X left, X right, X middle, Y top, Y bottom, Y middle.
    const int mark[6] = {1, 3, 2, 4, 6, 5};
    double need[6];
    // Half a percent of shortfall is tolerated. A required 4.00 becomes 3.98 for ordinary bars;
    // with a mesh ratio of 0.84 and a positive count it becomes 3.34.
    for (int k = 0; k < 6; ++k) need[k] = 0.995 * (governing[k] > 0 ? meshRatio : 1.0) * r.Get(required[k]);
    const std::int32_t codeX = res.Get(F::SupportCodeX), codeY = res.Get(F::SupportCodeY);
    const std::int32_t oneWay = f.V5;
    // A need of 0 makes the section pass, since the provided area is at least 0.01. The lines
    // below remove needs at supports; both middles stay checked.
    if (codeX == 3 || res.Get(F::EdgeNoExtras(3)) != 0) need[0] = 0;
    if (codeX == 4 || res.Get(F::EdgeNoExtras(4)) != 0) need[2] = 0;
    if (codeY == 3 || res.Get(F::EdgeNoExtras(1)) != 0) need[3] = 0;
    if (codeY == 4 || res.Get(F::EdgeNoExtras(2)) != 0) need[5] = 0;
    if (oneWay == 2) need[0] = need[2] = 0;
    if (oneWay == 1) need[3] = need[5] = 0;

    // The concrete of the slab: the slab class of the options for the
    // project's materials, as the slab design takes it.
    const auto& m = common::Materials;
    const SlabDesignOptions& o = SlabDesign.Options;
    // A slab with its own material uses the current class, which relies on the SetElementMaterial
    // call above.
    const int concrete = f.V24 != 0 ? m.CurrentConcreteClass
                                    : (o.SlabConcreteClass > 0 ? o.SlabConcreteClass : m.BeamColumnConcreteClass);
    const float fck = common::ConcreteStrength(concrete);
    const float sufficient = fck / common::MaterialFactor(1);
    std::uint8_t shortFlag = 0;
    for (int k = 0; k < 6; ++k) {
        const bool ok = provided[k] >= need[k];
        // The result is coded in the strength stored: a passing section gets fck divided by the
        // material factor, a failing one the full fck. With fck 25 and a factor of 1.5 that is
        // 16.67 against 25.
        r.Set(D::SectionCheck(mark[k]), ok ? sufficient : fck);
        if (!ok) shortFlag = 1;
    }
    if (RebarBackups.RaiseInsufficient != 0 && shortFlag == 1) {
        AppendRaisedMember(1, i, 0);
        shortFlag = 0;
        RedesignSlab(i);
        // The record is read again because the one in r still holds the bars from before the
        // redesign, and the Put at the end would write them back.
        rt::Get(model::SlabDesignFileNo, i, r);
        // All six sections are marked as passing after a redesign, without comparing areas again.
        for (int k = 1; k <= 6; ++k) r.Set(D::SectionCheck(k), sufficient);
    }
    SlabDesign.InsufficientMark[i] = shortFlag;
    rt::Put(model::SlabDesignFileNo, i, r);
}

// ---- Beams ----

struct Pair {
    // Both values are held as double so that counts and diameters go into the area functions
    // without further casts.
    double n = 0, d = 0;
};
Pair PairOf(const K& r, const BeamBarGroup& g) { return {static_cast<double>(r.Get(g.Count)), static_cast<double>(r.Get(g.Diameter))}; }

// What a neighbour beam adds at the shared support of the run's end.
struct NeighbourBars {
    // The Used flags tell whether the neighbour takes part on that face at all; without them its
    // extra bars must not be compared with the own ones.
    double topBars = 0, montage = 0, straight = 0;
    bool topUsed = false, bottomUsed = false;
    Pair topExtra, bottomExtra;
};

NeighbourBars NeighbourAt(const BeamLinks& links, std::int32_t runEnd, std::int32_t nb, bool atRunStart, std::int32_t beam) {
    NeighbourBars g;
    // An empty result has both flags false, so the run's end is then checked with its own bars
    // alone.
    if (nb < 1 || nb > Model.BeamTotal || Model.BeamTable[nb].V15 != 0) return g;
    // Shared-end bit: 2 when the neighbour meets with its end, 1 with its start.
    const bool nbEnd = atRunStart ? links.StartJoint(runEnd) == links.EndJoint(nb)
                                  : links.EndJoint(runEnd) != links.StartJoint(nb);
    // If the run ends at joint 7 and the neighbour starts there, nbEnd is false, the bit is 1 and
    // its left extras are taken. When neither joint matches, a neighbour before the run counts as
    // meeting with its start, one after it with its end.
    const int bit = nbEnd ? 2 : 1;
    // The pair is passed in order along the line, the earlier beam first, so the arguments swap
    // between the two ends of the run.
    double topOffset = atRunStart ? BeamDepthOf(nb, runEnd) : BeamDepthOf(runEnd, nb);
    double bottomOffset = atRunStart ? BeamPairJoint(nb, runEnd) : BeamPairJoint(runEnd, nb);
    if (beam > Model.BeamCount || nb > Model.BeamCount) {
        // For beams numbered above BeamCount this widens both limits by 5: a top offset of 12
        // becomes 7 and passes the limit of 10, which it would miss otherwise.
        topOffset -= 5;
        bottomOffset -= 5;
    }
    K r;
    rt::Get(model::BeamRebarFileNo, nb, r);
    // Top and bottom are decided separately, so a neighbour may contribute on one face and not on
    // the other.
    if (topOffset < 10) {
        g.topUsed = true;
        // The width is that of the checked beam, not the neighbour's, so that the area can be
        // added to the beam's own.
        g.topBars = BarAreaPerWidth(r.Get(K::BentUpCount) + r.Get(K::SecondBentUpCount), r.Get(K::BentUpDiameter), beam);
        g.topExtra = PairOf(r, nbEnd ? BeamBars::RightTop : BeamBars::LeftTop);
        // Hangers count just when the neighbour's continuation mask has the bit of the shared end;
        // a mask of 3 covers both ends.
        if ((r.Get(K::TopContinuation) & bit) != 0) g.montage = BarArea(r.Get(K::TopHangerCount), r.Get(K::TopHangerDiameter));
    }
    if (bottomOffset < 5) {
        g.bottomUsed = true;
        g.bottomExtra = PairOf(r, nbEnd ? BeamBars::RightBottom : BeamBars::LeftBottom);
        if ((r.Get(K::BottomContinuation) & bit) != 0)
            g.straight = BarArea(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter));
    }
    return g;
}

void RecheckBeam(std::int32_t i, const BeamLinks& links) {
    K r;
    rt::Get(model::BeamRebarFileNo, i, r);
    const model::BeamEntry& e = Model.BeamTable[i];
    common::SetElementMaterial(e.MaterialNumber);
    auto area = [&](const Pair& p) { return static_cast<double>(BarAreaPerWidth(p.n, p.d, i)); };
    const Pair montage = PairOf(r, BeamBars::Montage), straight = PairOf(r, BeamBars::Straight),
               bent = PairOf(r, BeamBars::Bent), bent2 = PairOf(r, BeamBars::SecondBent);

    // Support needs and support extras come from the first and last beams of the run, while the
    // span need, the straight, bent and montage bars and the marks are those of beam i. For a run
    // of one beam all of them are the same record.
    const BeamRun run = links.Run(i);
    K first, last;
    rt::Get(model::BeamRebarFileNo, run.First, first);
    rt::Get(model::BeamRebarFileNo, run.Last, last);
    // Each face takes the larger of its own need and the compression steel filed under the
    // opposite face, as one set of bars serves both: 6 and 4 give 6, not 10.
    const double leftTopReq = std::max(first.Get(K::AsTopLeft), first.Get(K::AsCompBottomLeft));
    const double leftBottomReq = std::max(first.Get(K::AsBottomLeft), first.Get(K::AsCompTopLeft));
    const double rightTopReq = std::max(last.Get(K::AsTopRight), last.Get(K::AsCompBottomRight));
    const double rightBottomReq = std::max(last.Get(K::AsBottomRight), last.Get(K::AsCompTopRight));
    Pair leftTop = PairOf(first, BeamBars::LeftTop), leftBottom = PairOf(first, BeamBars::LeftBottom);
    Pair rightTop = PairOf(last, BeamBars::RightTop), rightBottom = PairOf(last, BeamBars::RightBottom);

    const NeighbourBars n = NeighbourAt(links, run.First, links.Previous(run.First), true, i);
    const NeighbourBars m = NeighbourAt(links, run.Last, links.Next(run.Last), false, i);
    auto larger = [&](Pair& own, const Pair& other) {
        // Extras over a shared support are not added up; the larger area replaces the smaller, and
        // on a tie the own bars stay.
        if (area(other) > area(own)) own = other;
    };
    if (n.topUsed) larger(leftTop, n.topExtra);
    if (n.bottomUsed) larger(leftBottom, n.bottomExtra);
    if (m.topUsed) larger(rightTop, m.topExtra);
    if (m.bottomUsed) larger(rightBottom, m.bottomExtra);

    const double top = area(bent) + area(montage) + area(bent2);
    struct Position {
        double provided, required;
        BeamBarGroup gets;
        model::R32 mark;
    };
    // All five areas are fixed here, before the loop. A straight bar added for the span is
    // therefore not counted at the bottom supports in the same pass.
    Position positions[5] = {
        {top + area(leftTop) + n.topBars + n.montage, leftTopReq, BeamBars::LeftTop, K::ConcreteStressTopLeft},
        {(run.StartMark ? 0 : area(straight)) + area(leftBottom) + n.straight, leftBottomReq, BeamBars::LeftBottom,
         K::ConcreteStressBottomLeft},
        {area(bent) + area(straight) + area(bent2), r.Get(K::AsSpan), BeamBars::Straight, K::ConcreteStressSpan},
        {top + area(rightTop) + m.topBars + m.montage, rightTopReq, BeamBars::RightTop, K::ConcreteStressTopRight},
        {(run.EndMark ? 0 : area(straight)) + area(rightBottom) + m.straight, rightBottomReq, BeamBars::RightBottom,
         K::ConcreteStressBottomRight},
    };
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const float sufficient = fck / common::MaterialFactor(1);
    const bool raise = RebarBackups.RaiseInsufficient != 0;
    bool shortBeam = false, raised = false;
    for (Position& p : positions) {
        // Together with the 0.999 below this is the tolerance: for a required 10, a provided 9.95
        // becomes 10.00 and passes, while 9.90 becomes 9.95 and falls below 9.99.
        p.provided += 0.05;
        r.Set(p.mark, sufficient);
        if (!(0.999 * p.required > p.provided)) continue;
        const double oneBar = BarAreaPerWidth(1, r.Get(p.gets.Diameter), i);
        // One extra bar is tried before a redesign. With 10 required, 9.25 provided after the
        // tolerance and a bar of 1.13, the sum 10.38 covers 9.99 and the count goes up by one;
        // from 8.55 the sum is 9.68 and the beam is short. With raising off, any shortfall makes
        // it short.
        if (0.999 * p.required > p.provided + oneBar || !raise) {
            r.Set(p.mark, fck);
            shortBeam = true;
        } else {
            r.Set(p.gets.Count, static_cast<std::int16_t>(r.Get(p.gets.Count) + 1));
            raised = true;
        }
    }
    if (raise) {
        // A beam mended by single bars is listed with 1, a redesigned one with 2; if any position
        // was short, the redesign covers the others as well.
        if (!shortBeam && raised) AppendRaisedMember(2, i, 1);
        if (shortBeam) {
            AppendRaisedMember(2, i, 2);
            shortBeam = false;
            for (const Position& p : positions) r.Set(p.mark, sufficient);
            // Written before the redesign so that the file holds the current record, and read
            // again after it so that the steps below build on the new bars. The copy in beam keeps
            // i unchanged whatever RedesignBeam does with its argument.
            rt::Put(model::BeamRebarFileNo, i, r);
            std::int32_t beam = i;
            RedesignBeam(beam);
            rt::Get(model::BeamRebarFileNo, i, r);
        }
    }
    // With no bottom moment at the support the mark becomes 0, neither the passing nor the failing
    // value, so this has to follow the loop and the redesign.
    if (r.Get(K::MaxMomentBottomLeft) == 0) r.Set(K::ConcreteStressBottomLeft, 0.0f);
    if (r.Get(K::MaxMomentBottomRight) == 0) r.Set(K::ConcreteStressBottomRight, 0.0f);
    if (r.Get(K::DeflectionIncrement) > 0 || (r.Get(K::DesignWarnings) & 2) != 0) {
        DrawBeamDetail(i, 1);
        K again;
        rt::Get(model::BeamRebarFileNo, i, again);
        // Bit 2 is the one thing taken over from the fresh record, and just when it has been
        // cleared: warnings of 10 become 8. Everything else comes from r, which the final Put
        // writes.
        if ((again.Get(K::DesignWarnings) & 2) == 0 && (r.Get(K::DesignWarnings) & 2) != 0)
            r.Set(K::DesignWarnings, static_cast<std::int16_t>(r.Get(K::DesignWarnings) & ~2));
    }
    // Bit 8 is replaced by the result of this pass and the other bits are kept: 10 becomes 2 when
    // the beam passes, and 2 becomes 10 when it is short.
    int status = (r.Get(K::DesignWarnings) & ~8) | (shortBeam ? 8 : 0);
    if (status < 0) status = 0;
    r.Set(K::DesignWarnings, static_cast<std::int16_t>(status));
    BeamDesign.SectionState[i] = static_cast<std::int16_t>(status);
    rt::Put(model::BeamRebarFileNo, i, r);
}

}  // namespace

void RecheckSlabBars() {
    const auto& m = common::Materials;
    const SlabDesignOptions& o = SlabDesign.Options;
    const int slabSteel = o.SlabSteelClass > 0 ? o.SlabSteelClass : m.BeamColumnSteelClass;
    const double mesh = m.SteelClassStrength[std::clamp(o.MeshSteelClass, 0, 10)];
    // Scales a need worked out for the slab steel to mesh steel: strengths of 420 and 500 give
    // 0.84. The clamps keep the class inside the strength table, and a mesh strength of 0 leaves
    // the needs unscaled.
    const double meshRatio = mesh > 0 ? m.SteelClassStrength[std::clamp(slabSteel, 0, 10)] / mesh : 1.0;
    for (std::int32_t i = 1; i <= SlabTableEnd; ++i) {
        // The first entry without a number ends the table, so slabs after a gap would not be
        // checked.
        if (Model.FloorTable[i].Number == 0) break;
        RecheckSlab(i, meshRatio);
    }
}

void RecheckBeamBars() {
    // Read once for the whole pass; RecheckBeam takes its runs and neighbours from this copy even
    // after a beam has been redesigned.
    const BeamLinks links = ReadBeamLinks();
    // A line's deflection check reads only the finite-element elements of its own beam.
    const FeaBeamElementIndex feaElements(FeaTables);
    for (std::int32_t i = 1; i <= BeamTableEnd; ++i) {
        if (Model.BeamTable[i].Number == 0) break;
        if (links.Panel(i) >= 1) continue;  // panels have their own pass
        RecheckBeam(i, links);
    }
}

}  // namespace virmon
