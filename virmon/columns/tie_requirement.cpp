/*
 * Works out the tie legs and cross-ties of a rectangular column from its sizes, bar counts and tie
 * spacings, and stores unset spacings and tie counts in the caller's reinforcement record.
 * ColumnTieRequirement is the way in: while answers are kept it gathers the input bytes, looks for
 * an answer already worked out and otherwise does the full calculation, which fills in the
 * spacings before it divides by them. A kept answer also puts back its two spacings, so the record
 * ends the same either way. SetColumnTies and ColumnTieCheck keep wall-like members off this path;
 * the latter counts their end-zone ties directly.
 */
#include "virmon/columns/tie_requirement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/settings/wall_end_zone_options.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"

namespace virmon {

namespace {

using model::Model;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

const model::ColumnEntry& Entry(std::int32_t column) {
    static const model::ColumnEntry none;
    return column >= 1 && column <= 15001 ? Model.ColumnTable[column] : none;
}

// Marks the bars of one face family held by the hoops, then holds free bars
// where the distance from the last held bar would pass `limit`; returns the
// number so added.
int AddedCrossTies(int n, int hoops, int arrangement, double pitch, double limit) {
    // A face holds a few dozen bars at most: their marks stay on the stack
    // (the tie design asks for them many times a column).
    constexpr std::size_t Few = 64;
    // Bars are numbered from 1 and slot 0 is spare, so 64 bars fit the stack array and 65 go to
    // the vector.
    const std::size_t size = static_cast<std::size_t>(std::max(n, 2)) + 1;
    std::uint8_t few[Few + 1] = {};
    std::vector<std::uint8_t> many;
    if (size > Few + 1) many.assign(size, 0);
    std::uint8_t* const held = size > Few + 1 ? many.data() : few;
    held[1] = 1;
    held[static_cast<std::size_t>(n)] = 1;
    if (arrangement == 2 && hoops >= 1) {
        // Splits the n - 1 gaps into 2 * hoops + 1 parts of e gaps. With 11 bars and two hoops e
        // is 10 / 5 = 2, so bars 3 and 9, then 5 and 7, are held. On short faces e stays at 1, and
        // hold drops numbers that fall off the face.
        const int e = std::max((n - 1) / (2 * hoops + 1), 1);
        const auto hold = [&](int i) {
            if (i >= 1 && i <= n) held[static_cast<std::size_t>(i)] = 1;
        };
        hold(e + 1);
        hold(n - e);
        if (hoops == 2) {
            hold(2 * e + 1);
            hold(n - 2 * e);
        }
    } else if (arrangement == 3) {
        held[static_cast<std::size_t>((n - 1) / 2 + 1)] = 1;
    }
    int added = 0;
    double t = 0;
    for (int i = 1; i <= n - 1; ++i) {
        std::uint8_t& h = held[static_cast<std::size_t>(i)];
        if (h != 0) {
            t = pitch;
            continue;
        }
        // For a free bar t becomes the distance from the last held bar to bar i + 1, so bar i is
        // held when skipping it would leave too wide a gap. With a pitch of 10 and a limit of 25,
        // bar 2 gives 20 and stays free, bar 3 gives 30 and is held.
        t += pitch;
        if (t > limit) {
            h = 2;
            ++added;
            t = pitch;
        }
    }
    return added;
}

}  // namespace

int WallDirectionCode(const VM& member) {
    // Bit 1 is tested first, so a value of 3, with both bits set, counts as direction 1.
    const int w = member.Get(VM::WallDirection);
    return (w & 1) != 0 ? 1 : (w & 2) != 0 ? 2 : 0;
}

ColumnTieOptionValues ColumnTieOptions() {
    const auto& v = model::Options.Value;
    ColumnTieOptionValues o;
    o.Cover = v[12][1];
    o.TieFactor = v[12][8];
    o.MinimumBar = v[12][9];
    o.WallRatio = v[12][11];
    o.SpacingLimit = model::Options.TieSpacingLimit();
    o.LapZone = v[20][6];
    o.EndZoneLength = v[13][7];
    o.CriticalB = model::WallEndZoneCriticalThicknessFactor(model::Options);
    o.CriticalD = model::WallEndZoneCriticalLengthFactor(model::Options);
    o.FactorB = model::WallEndZoneThicknessFactor(model::Options);
    o.FactorD = model::WallEndZoneLengthFactor(model::Options);
    o.BarClearSpacing = ColumnRun.Bars.MinBarClearDistance;
    return o;
}

namespace {

// Steps 1-2: the unset spacings of the confinement and middle zones filled
// into `rebar`; the spacings to work with (confinement, middle) returned.
struct ZoneSpacings {
    int confined = 0, middle = 0;
};
ZoneSpacings FillInTieSpacings(std::int32_t column, const VM& member, VR& rebar, int selector,
                               const ColumnTieOptionValues& o) {
    ZoneSpacings z{rebar.Get(VR::TieSpacingConfined), rebar.Get(VR::TieSpacing)};
    if (member.Get(VM::PanelLink) == 0 && z.confined == 0) {
        const int d2 = rebar.Get(VR::WebBarCode);
        const double ds = d2 != 0 ? d2 : o.MinimumBar;
        const int g = static_cast<int>(std::nearbyint(ColumnTieSpacing(column, ds)));
        // The current record (selector 0) takes the rule's spacing only when it is closer than the
        // middle one, so a middle spacing still at 0 keeps it out. Any other selector takes it
        // regardless.
        if (selector != 0 || g < z.middle) {
            z.confined = g;
            rebar.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(g));
        }
    }
    if (z.middle == 0) {
        z.middle = 25;
        rebar.Set(VR::TieSpacing, static_cast<std::int16_t>(z.middle));
    }
    // Only the working copy falls back on the middle spacing; the record keeps its 0. A current
    // record with both unset works with 25 and 25 but is left with 0 and 25, and a second ask can
    // then store a rule spacing of, say, 10.
    if (z.confined == 0) z.confined = z.middle;
    return z;
}

TieRequirement WorkOutTieRequirement(std::int32_t column, double confinementRatio, const VM& member, VR& rebar,
                                     int selector) {
    TieRequirement r;
    const ColumnTieOptionValues o = ColumnTieOptions();
    const model::ColumnEntry& e = Entry(column);
    const double b = e.SizeX, h = e.SizeY;
    const int orientation = rebar.Get(VR::LayoutSide);
    const int n = rebar.Get(VR::MainBarCount), m = rebar.Get(VR::WebBarCount);
    const int d1 = rebar.Get(VR::MainBarDiameter), d2 = rebar.Get(VR::WebBarCode);
    const int tie = rebar.Get(VR::TieDiameter);

    // 1-2: the spacings of the confinement and middle zones.
    const ZoneSpacings z = FillInTieSpacings(column, member, rebar, selector, o);
    // Neither spacing is 0 from here on, as the divisions of step 8 need. They are stored before
    // the return for an empty core, so such a column gets them too.
    const int sc = z.confined, sm = z.middle;

    // 3: bars per face family.
    int nb = 0, nh = 0;
    // b < h, or a LayoutSide of 2 whatever the sizes, puts the main bars on the faces of length b;
    // the other faces count the web bars plus the two corner bars. A square section with neither
    // code ends with two bars a face. Step 10 deals out the hoop counts by the same tests, and the
    // two must agree.
    if (b < h || orientation == 2) {
        nb = n;
        nh = m + 2;
    } else if (b > h || orientation == 1) {
        nh = n;
        nb = m + 2;
    }
    nb = std::max(nb, 2);
    nh = std::max(nh, 2);
    const double d = std::max(d1, d2) / 10.0;

    // 4: section values.
    double rho = confinementRatio;
    if (static_cast<float>(rho) < 0.002f) rho = 0.002;
    const double cc = std::max(o.Cover - 2, 1.0);
    const double bk = b - 2 * cc, hk = h - 2 * cc;
    // A core of no size asks for no legs (and is not divided by).
    if (bk <= 0 || hk <= 0) return r;
    // The diameter is in mm, the area in cm2: 12 mm gives 1.13. The floor of 0.785 is the area of
    // a 10 mm bar, so a thinner or unset tie counts as one.
    const double at = std::max(3.14 * tie * tie / 400, 0.785);

    // 5: confinement demand.
    double first = common::RoundUp(hk * sc * rho / at);
    // Allows at most one leg per cm of core. For hk = 56, a spacing of 10, a ratio of 0.01 and
    // 0.785 a leg, the quotient is 7.13 before RoundUp. Step 6 then allows no more legs than the
    // face has bars to hold.
    if (first > bk) first = bk;
    double second = common::RoundUp(bk * sc * rho / at);
    if (second > hk) second = hk;

    // 6.
    if (n >= 1) {
        first = std::min(first, static_cast<double>(nh));
        second = std::min(second, static_cast<double>(nb));
    }

    // 7: zone lengths.
    const double L = std::max<double>(e.V22 - e.V23, 0.5) * 100;
    double lc = std::floor(L / 6);
    lc = std::max({lc, b, h});
    double lt = lc;
    if (o.LapZone == 1.0) lt = std::max<double>(common::AnchorageLength(d, e.MaterialNumber, 1, 0), lc);
    const double rigid = std::max(member.Get(VM::RigidZoneX), member.Get(VM::RigidZoneY));
    double lz = rigid + lt + lc;
    // With a rigid zone of 50 and lt = lc = 60 the zones take 170. L = 300 leaves 130 and keeps
    // them; L = 200 leaves 30, so lz becomes 0 and the whole length is taken at the middle
    // spacing.
    if (static_cast<float>(L - lz) < 49.9f) lz = 0;

    // 8: shear demand.
    const double D = std::max(b, h);
    double S = ((L - lz) / D) * (at / sm) + (lz / D) * (at / sc);
    if (S == 0) S = 1;
    const double R = rebar.Get(VR::ShearSteelArea);
    const double u1 = std::min<double>(common::RoundUp(R / S / bk), nh);
    const double u2 = std::min<double>(common::RoundUp(R / S / hk), nb);
    first = std::max(first, u1);
    second = std::max(second, u2);

    // 9: the largest distance between held bars.
    double a = o.SpacingLimit;
    const double phi = tie != 0 ? tie : 8;
    // A factor of 25 with an 8 mm tie gives 25 * 8 / 10 = 20 cm, which replaces a limit of 25.
    if (static_cast<float>(o.TieFactor * phi / 10) < static_cast<float>(o.SpacingLimit)) a = o.TieFactor * phi / 10;

    // 10-11: hold marks and added cross-ties.
    const int arrangement = rebar.Get(VR::TiePattern);
    int kh = 0, kb = 0;
    if (arrangement == 2) {
        const int code = rebar.Get(VR::TieLegCode);
        // The tens and units are two hoop counts: 21 gives T = 2 and U = 1.
        const int T = code / 10, U = code - 10 * T;
        if (b < h || orientation == 2) {
            kh = U;
            kb = T;
        } else if (b > h || orientation == 1) {
            kh = T;
            kb = U;
        }
    }
    const double ph = (h - 2 * o.Cover + 2) / (nh - 1), pb = (b - 2 * o.Cover + 2) / (nb - 1);
    const int xh = AddedCrossTies(nh, kh, arrangement, ph, a);
    const int xb = AddedCrossTies(nb, kb, arrangement, pb, a);

    // 12.
    first = std::max(first, 2.0 + 2 * kh + xh);
    // The lower bound is two legs of the outer hoop, two for each inner hoop and one for each
    // added tie, so the cross-ties taken from the totals below cannot be negative. With kh = 1, xh
    // = 2 and a demand of 8 legs, 8 - 2 - 2 = 4 cross-ties remain.
    second = std::max(second, 2.0 + 2 * kb + xb);
    r.LegsAcrossB = static_cast<std::int32_t>(first);
    r.LegsAcrossH = static_cast<std::int32_t>(second);
    r.CrossTiesFirst = r.LegsAcrossB - 2 - 2 * kh;
    r.CrossTiesSecond = r.LegsAcrossH - 2 - 2 * kb;
    return r;
}

KeptAnswersOf<TieRequirementInputBytes, KeptTieRequirement, 8> keptRequirements;

}  // namespace

// Everything a requirement reads that a column run may change: the
// column, its table entry's values, the member's and the reinforcement's
// fields and, for an anchorage length, the current materials.
TieRequirementInputs TieRequirementInputsOf(std::int32_t column, double ratio, const VM& member, const VR& rebar,
                                            int selector) {
    // Whatever else WorkOutTieRequirement comes to read that a run may change has to be put in
    // here too, or a kept answer would be given for a case it was not worked out for. The bytes
    // must fit TieRequirementInputBytes.
    const model::ColumnEntry& e = Entry(column);
    TieRequirementInputs in;
    const std::int32_t values[2] = {column, selector};
    in.Put(values, sizeof values);
    in.Put(&ratio, sizeof ratio);
    // LayoutSide (156) to WebBarCode (177-178).
    static_assert(VR::WebBarCode.offset + 2 - VR::LayoutSide.offset == 23);
    in.Put(rebar.data() + VR::LayoutSide.offset, 23);
    in.Put(member.data() + VM::PanelLink.offset, 2);
    static_assert(VM::RigidZoneY.offset == VM::RigidZoneX.offset + 2);
    in.Put(member.data() + VM::RigidZoneX.offset, 4);
    in.Put(&e.SizeX, sizeof e.SizeX);
    in.Put(&e.SizeY, sizeof e.SizeY);
    in.Put(&e.MaterialNumber, sizeof e.MaterialNumber);
    in.Put(&e.V22, sizeof e.V22);
    in.Put(&e.V23, sizeof e.V23);
    // The anchorage length of a confinement zone over the lap splice.
    if (model::Options.Value[20][6] == 1.0) {
        // Without this option AnchorageLength is not called, so the materials cannot change the
        // result and stay out of the key.
        const auto& mat = common::Materials;
        const float factors[2] = {mat.CurrentSteelFactor, common::MaterialFactor(5)};
        in.Put(factors, sizeof factors);
        in.Put(&mat.SeismicCodeIndex, sizeof mat.SeismicCodeIndex);
    }
    in.Seal();
    return in;
}

KeptTieRequirement WorkOutKeptTieRequirement(std::int32_t column, double ratio, const VM& member, VR& rebar,
                                             int selector) {
    KeptTieRequirement k;
    k.r = WorkOutTieRequirement(column, ratio, member, rebar, selector);
    k.confined = rebar.Get(VR::TieSpacingConfined);
    k.middle = rebar.Get(VR::TieSpacing);
    return k;
}

void PrefetchKeptTieRequirements(std::int32_t member) { keptRequirements.Prefetch(member); }

TieRequirement ColumnTieRequirement(std::int32_t column, double confinementRatio, const VM& member, VR& rebar, int selector) {
    if (!KeptColumnAnswers::Keeping()) return WorkOutTieRequirement(column, confinementRatio, member, rebar, selector);
    // Taken before the calculation, which can write spacings to rebar: the key has to describe the
    // record as it was asked.
    const TieRequirementInputs in = TieRequirementInputsOf(column, confinementRatio, member, rebar, selector);
    const KeptTieRequirement* kept = keptRequirements.Find(column, in);
    // Asked for the first time: one worked out ahead from the same inputs.
    if (!kept && (kept = TieRequirementAhead(column, in))) keptRequirements.Keep(column, in, *kept);
    if (kept) {
        rebar.Set(VR::TieSpacingConfined, kept->confined);
        rebar.Set(VR::TieSpacing, kept->middle);
        return kept->r;
    }
    const KeptTieRequirement k = WorkOutKeptTieRequirement(column, confinementRatio, member, rebar, selector);
    keptRequirements.Keep(column, in, k);
    return k.r;
}

void FillInTieSpacings(std::int32_t column, const VM& member, VR& rebar, int selector) {
    if (WallDirectionCode(member) > 0) return;
    FillInTieSpacings(column, member, rebar, selector, ColumnTieOptions());
}

std::optional<AskedTieRequirement> SetColumnTiesAsked(std::int32_t column, std::int32_t& legsAcrossB,
                                                      std::int32_t& legsAcrossH, const VM& member, VR& rebar, int selector) {
    if (WallDirectionCode(member) > 0) return std::nullopt;
    const std::int16_t confined = rebar.Get(VR::TieSpacingConfined), middle = rebar.Get(VR::TieSpacing);
    AskedTieRequirement a;
    a.r = ColumnTieRequirement(column, member.Get(VM::TieAreaDemand), member, rebar, selector);
    const std::int16_t confinedLeft = rebar.Get(VR::TieSpacingConfined);
    // Spacings 0 and 20 that become 10 and 20 give true, since a set confinement spacing stops
    // another fill; 0 and 0 that become 0 and 25 give false.
    a.sameAskedAgain = (confinedLeft == confined && rebar.Get(VR::TieSpacing) == middle) || confinedLeft != 0;
    legsAcrossB = std::max(a.r.LegsAcrossB, 2);
    legsAcrossH = std::max(a.r.LegsAcrossH, 2);
    return a;
}

void SetColumnTies(std::int32_t column, std::int32_t& legsAcrossB, std::int32_t& legsAcrossH, const VM& member, VR& rebar,
                   int selector) {
    SetColumnTiesAsked(column, legsAcrossB, legsAcrossH, member, rebar, selector);
}

void ColumnTieCheck(std::int32_t column, const VM& member, VR& rebar, int selector) {
    ColumnTieCheck(column, member, rebar, selector, std::nullopt);
}

void ColumnTieCheck(std::int32_t column, const VM& member, VR& rebar, int selector,
                    const std::optional<AskedTieRequirement>& asked) {
    std::int32_t first = 0, second = 0;
    if (WallDirectionCode(member) <= 0) {
        const TieRequirement r = asked && asked->sameAskedAgain
                                     ? asked->r
                                     : ColumnTieRequirement(column, member.Get(VM::TieAreaDemand), member, rebar, selector);
        first = r.CrossTiesFirst;
        second = r.CrossTiesSecond;
    } else {
        const ColumnTieOptionValues o = ColumnTieOptions();
        const model::ColumnEntry& e = Entry(column);
        const double b = e.SizeX, h = e.SizeY;
        const int n = rebar.Get(VR::MainBarCount), m = rebar.Get(VR::WebBarCount);
        int tie = rebar.Get(VR::TieDiameter);
        if (tie == 0) tie = 8;
        double a = o.SpacingLimit;
        if (static_cast<float>(o.TieFactor * tie / 10) < static_cast<float>(a)) a = o.TieFactor * tie / 10;
        const double cc = std::max(o.Cover - 2, 1.0);
        const double bk = b - 2 * cc, hk = h - 2 * cc;
        const double small = b > h ? hk : bk, large = b > h ? bk : hk;
        double lu = o.EndZoneLength;
        // Only lengthens the zone, so lu ends as the longest of the candidates in whatever order
        // they are tried.
        const auto raise = [&lu](double v) {
            if (static_cast<float>(v) > static_cast<float>(lu)) lu = v;
        };
        raise(o.FactorB * small);
        raise(o.FactorD * large);
        if (member.Get(VM::CriticalHeightMark) != 0) {
            raise(o.CriticalB * small);
            raise(o.CriticalD * large);
        }
        // Whole spacings in the end zone, limited to half the main bars. A zone of 40 with a = 20
        // and 8 main bars gives K = 2; with 9 web bars W is 5 and the total 2 * 2 + 5 = 9.
        int K = a > 0 ? static_cast<int>(std::floor(lu / a)) : 0;
        if (n / 2 < K)
            K = n / 2;
        else if (K == 0)
            K = 1;
        const int W = (m + 1) / 2;
        if (b > h)
            second = 2 * K + W;
        else
            first = 2 * K + W;
    }
    rebar.Set(VR::ExtraLegsX, static_cast<std::int16_t>(first));
    rebar.Set(VR::ExtraLegsY, static_cast<std::int16_t>(second));
}

}  // namespace virmon
