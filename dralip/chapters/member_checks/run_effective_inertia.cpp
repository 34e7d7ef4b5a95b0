/*
 * Collects the top and bottom steel of a beam run from the reinforcement records of its two end
 * segments and their neighbours, then passes three sections (left support, span, right support) to
 * the shared Branson routines. Depths, steel and moments are paired by position in that order, and
 * the same order holds for the inertias returned. Setting the element material changes shared
 * state that stays set after the call.
 */
#include "dralip/chapters/member_checks/run_effective_inertia.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "engineering/design/beam_effective_inertia.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

double Group(std::int32_t beam, const K& r, rt::Field<std::int16_t> count, rt::Field<std::int16_t> diameter) {
    return GroupArea(beam, r.Get(count), r.Get(diameter));
}
double Bent(std::int32_t beam, const K& r) {
    return Group(beam, r, K::BentUpCount, K::BentUpDiameter) + Group(beam, r, K::SecondBentUpCount, K::SecondBentUpDiameter);
}
double Width(std::int32_t beam) { return Model.BeamTable.InRange(beam) ? Model.BeamTable[beam].Width : 0; }
bool Panel(std::int32_t beam) { return Model.BeamTable.InRange(beam) && Model.BeamTable[beam].V15 != 0; }

// The support steel a neighbour in line brings (its bent bars, its top
// additional bars at the shared end and, for a frame beam whose flag says
// so, its montage bars), in the share of the narrower end beam.
double NeighbourSteel(std::int32_t own, std::int32_t neighbour, bool onLeft) {
    // No neighbour, one outside the table or a panel adds no steel. The file is read only after
    // this test.
    if (neighbour < 1 || !Model.BeamTable.InRange(neighbour) || Panel(neighbour)) return 0;
    K r;
    rt::Get(model::BeamRebarFileNo, neighbour, r);
    // The bars that matter are those at the shared joint: a left neighbour meets the run with its
    // end, a right one with its start.
    double A = Bent(neighbour, r) + (onLeft ? Group(neighbour, r, K::EndExtraTopCount, K::EndExtraTopDiameter)
                                             : Group(neighbour, r, K::StartExtraTopCount, K::StartExtraTopDiameter));
    // The byte is widened unsigned so that a set top bit does not become a negative number. Bit 2
    // is tested for a left neighbour and bit 1 for a right one.
    const int flags = static_cast<std::uint8_t>(r.Get(K::TopContinuation));
    if (neighbour <= Model.BeamCount && (flags & (onLeft ? 2 : 1)) != 0) A += Group(neighbour, r, K::TopHangerCount, K::TopHangerDiameter);
    // An own width of 25 beside a neighbour of 50 takes half of the neighbour's steel; a wider or
    // equal own beam takes all of it.
    if (Width(own) < Width(neighbour) && Width(neighbour) > 0) A *= Width(own) / Width(neighbour);
    return A;
}

}  // namespace

// Records above BeamCount are slab beams, whose count is a spacing in cm. Four 16 mm bars of a
// frame beam give 4·256/127.3 = 8.04 cm²; 10 mm bars at 20 cm in a slab beam give 100/127.3·100/20
// = 3.93 cm² per metre. The test for a count below 1 also keeps the spacing from dividing by zero.
double GroupArea(std::int32_t beam, double count, double diameter) {
    if (count < 1) return 0;
    if (beam > Model.BeamCount) return diameter * diameter / 127.3 * 100 / count;
    return count * diameter * diameter / 127.3;
}

RunInertia RunEffectiveInertia(const RunInertiaInput& in) {
    RunInertia out;
    // An index outside the table returns all zeros before a file is read or the material is
    // changed.
    if (!Model.BeamTable.InRange(in.First) || !Model.BeamTable.InRange(in.Last) || !Model.BeamTable.InRange(in.Section)) return out;
    B rb;
    K rk;
    rt::Get(model::BeamFileNo, in.First, rb);
    rt::Get(model::BeamRebarFileNo, in.First, rk);
    const double montage = Group(in.First, rk, K::TopHangerCount, K::TopHangerDiameter);
    const double straight = Group(in.First, rk, K::BottomStraightCount, K::BottomStraightDiameter);
    const double bent = Bent(in.First, rk);
    const double leftTop = Group(in.First, rk, K::StartExtraTopCount, K::StartExtraTopDiameter);
    const double ML = static_cast<double>(rb.Get(B::LeftMoment, 1)) + rb.Get(B::LeftMoment, 2);
    // Has to be worked out before rb and rk are read again for the last segment, since
    // PreviousSpan belongs to the first.
    const double leftNeighbour = NeighbourSteel(in.First, rb.Get(B::PreviousSpan), true);
    rt::Get(model::BeamFileNo, in.Last, rb);
    rt::Get(model::BeamRebarFileNo, in.Last, rk);
    const double rightTop = Group(in.Last, rk, K::EndExtraTopCount, K::EndExtraTopDiameter);
    const double MR = static_cast<double>(rb.Get(B::RightMoment, 1)) + rb.Get(B::RightMoment, 2);
    const double rightNeighbour = NeighbourSteel(in.Last, rb.Get(B::NextSpan), false);

    // Montage, bent and straight bars are those of the first segment for the whole run; the last
    // segment adds only its top bars at the end and its right neighbour's share.
    out.TopLeft = montage + bent + leftTop + leftNeighbour;
    out.TopRight = montage + bent + rightTop + rightNeighbour;
    out.Span = straight + bent;
    out.Compression = montage;
    // With one end free, the steel of the opposite support replaces the montage bars if it is
    // larger: montage 4 and TopRight 10 give 10 for LeftFree.
    if (in.SupportCase == LeftFree && out.TopRight > montage) out.Compression = out.TopRight;
    else if (in.SupportCase == RightFree && out.TopLeft > montage) out.Compression = out.TopLeft;

    const model::BeamEntry& e = Model.BeamTable[in.Section];
    // Selects the concrete and steel classes that the strengths below are read with, so it has to
    // come before them.
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& m = common::Materials;
    const engineering::CrackedSectionConcrete concrete = engineering::CrackedSectionConcreteOf(
        m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)], common::ConcreteStrength(m.CurrentConcreteClass),
        common::MaterialFactor(1), common::MaterialFactor(5));
    out.fcd = static_cast<float>(concrete.fcd);
    out.fyd = static_cast<float>(engineering::CrackedSectionSteelStrength(
        m.SteelClassStrength[std::clamp(m.CurrentSteelClass, 0, 10)], m.SteelMaterialFactor));
    const double fct = concrete.fct;
    out.fct = fct;

    out.Width = e.Width;
    out.HaunchHeight = e.V9;
    const double h0 = e.Depth;
    // The haunch counts only where the end segment's flag is set: a depth of 50 with a haunch of
    // 20 gives 70. The haunch height is that of the section's segment at both ends.
    const double hLeft = Model.BeamTable[in.First].V10 >= 1 ? Model.BeamTable[in.First].Depth + out.HaunchHeight : h0;
    const double hRight = Model.BeamTable[in.Last].V11 >= 1 ? Model.BeamTable[in.Last].Depth + out.HaunchHeight : h0;
    const engineering::BransonSection sections[3] = {{hLeft, out.TopLeft, ML}, {h0, out.Span, in.SpanMoment}, {hRight, out.TopRight, MR}};
    // The callback gives the cracked inertia of section j (0 left, 1 span, 2 right), using the
    // strengths already rounded to float in the result.
    const engineering::SpanEffectiveInertia e3 = engineering::SpanEffectiveInertiaOf(sections, out.Width, fct, in.SupportCase, [&](int j) {
        return CrackedSectionInertia(sections[j].Steel, out.Width, sections[j].Depth, out.fcd, out.fyd, in.ConcreteModulus).Inertia;
    });
    out.Left = e3.Ie[0];
    out.Middle = e3.Ie[1];
    out.Right = e3.Ie[2];
    return out;
}

}  // namespace dralip::member_checks
