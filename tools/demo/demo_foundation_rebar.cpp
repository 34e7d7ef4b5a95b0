// The reinforcement designs of the demo's foundations in ".TMX": the
// required areas from the analysis moments already there (a steel design
// strength of 3650 kg/cm² and a lever arm of 0.9 d) and bars that cover
// them - montage, bent, straight and support bars and stirrups of the
// continuous footing's spans, the bottom bars of the single footings in
// both directions, the top, bottom and stirrup bars of the tie beams - and
// raft bars (".RMX") that cover the raft's requirements.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

constexpr double SteelStrength = 3650;  // kg/cm²

// Steel (cm²) of a moment (t·m) at the effective depth d (cm).
float Steel(double moment, double d) {
    return d > 0 ? static_cast<float>(std::max(0.0, moment) * 1e5 / (0.9 * d * SteelStrength)) : 0.0f;
}

double Bars(double count, double diameter) { return count * diameter * diameter / 127.3; }

// The least count of bars of `diameter` for `area`, at least `least`.
std::int16_t CountFor(double area, double diameter, int least) {
    const double one = Bars(1, diameter);
    return static_cast<std::int16_t>(std::max<double>(least, area > 0 ? std::ceil(area / one - 1e-9) : 0));
}

float Net(const TD& d, model::R32 moment, model::R32 correction) {
    return std::fabs(d.Get(moment)) - std::fabs(d.Get(correction));
}

void ContinuousFootingSpan(const FR& f, TD& d) {
    const std::int32_t row = f.Get(FR::FoundationNumber);
    const auto& t = model::Model.ContinuousFootingTable[row >= 1 && row <= 1001 ? row : 1];
    const double depth = t.V2 - 5;
    const float leftBottom = Steel(Net(d, TD::StartBottomMoment, TD::StartBottomCorrection), depth);
    const float leftTop = Steel(Net(d, TD::StartTopMoment, TD::StartTopCorrection), depth);
    const float rightBottom = Steel(Net(d, TD::EndBottomMoment, TD::EndBottomCorrection), depth);
    const float rightTop = Steel(Net(d, TD::EndTopMoment, TD::EndTopCorrection), depth);
    const float span = Steel(std::fabs(f.Get(FR::MaxSpanMoment)), depth);
    d.Set(TD::TensionArea(1), leftBottom);
    d.Set(TD::TensionArea(2), leftTop);
    d.Set(TD::TensionArea(3), rightBottom);
    d.Set(TD::TensionArea(4), rightTop);
    d.Set(TD::TensionArea(5), span);
    d.Set(TD::HangerStart, 1.5f);
    d.Set(TD::HangerEnd, 1.5f);
    // Montage bars across the web (one a 30 cm), bent bars in the span, the
    // straight bars for the rest of the span, support bars where needed.
    const std::int16_t montage = CountFor(0, 12, std::max(2, t.V3 / 30 + 1));
    const std::int16_t bent = 2;
    const double bentArea = Bars(bent, 12);
    const std::int16_t straight = CountFor(span - bentArea, 14, 4);
    const double bottom = Bars(montage, 12) + bentArea;
    const double top = Bars(straight, 14);
    d.Set(TD::MontageCount, montage);
    d.Set(TD::MontageDiameter, std::int16_t{12});
    d.Set(TD::BentCount, bent);
    d.Set(TD::BentDiameter, std::int16_t{12});
    d.Set(TD::StraightCount, straight);
    d.Set(TD::StraightDiameter, std::int16_t{14});
    const std::int16_t lb = CountFor(leftBottom - bottom, 16, 0), rb = CountFor(rightBottom - bottom, 16, 0);
    const std::int16_t lt = CountFor(leftTop - top, 16, 0), rt = CountFor(rightTop - top, 16, 0);
    d.Set(TD::LeftBottomExtraCount, lb);
    d.Set(TD::LeftBottomExtraDiameter, static_cast<std::int16_t>(lb > 0 ? 16 : 0));
    d.Set(TD::LeftTopExtraCount, lt);
    d.Set(TD::LeftTopExtraDiameter, static_cast<std::int16_t>(lt > 0 ? 16 : 0));
    d.Set(TD::RightBottomExtraCount, rb);
    d.Set(TD::RightBottomExtraDiameter, static_cast<std::int16_t>(rb > 0 ? 16 : 0));
    d.Set(TD::RightTopExtraCount, rt);
    d.Set(TD::RightTopExtraDiameter, static_cast<std::int16_t>(rt > 0 ? 16 : 0));
    d.Set(TD::StirrupLegs, std::int16_t{2});
    d.Set(TD::StirrupDiameter, std::int16_t{8});
    d.Set(TD::StirrupSpacing, std::int16_t{20});
    d.Set(TD::StirrupEndSpacing, std::int16_t{10});
    // No footing slab or tie on the demo's type: their spacings at the default 20 cm.
    d.Set(TD::BaseSlabBarSpacing, std::int16_t{20});
    d.Set(TD::VerticalBarSpacing, std::int16_t{20});
}

void SingleFooting(const FR& f, TD& d) {
    const std::int32_t row = f.Get(FR::FoundationNumber);
    const auto& t = model::Model.SingleFootingTable[row >= 1 && row <= 1001 ? row : 1];
    const double depth = t.V6 - 5;
    const float x = Steel(d.Get(TD::StartTopMoment), depth), y = Steel(d.Get(TD::EndTopMoment), depth);
    d.Set(TD::TensionArea(1), x);
    d.Set(TD::TensionArea(3), y);
    // X bars lie across By, Y bars across Bx, at most 25 cm apart.
    const std::int16_t nx = CountFor(x, 14, static_cast<int>(std::ceil(t.V3 / 25.0)));
    const std::int16_t ny = CountFor(y, 14, static_cast<int>(std::ceil(t.V2 / 25.0)));
    d.Set(TD::BottomXDiameter, std::int16_t{14});
    d.Set(TD::BottomXCount, nx);
    d.Set(TD::BottomXSpacing, static_cast<std::int16_t>(nx > 0 ? std::nearbyint(t.V3 / static_cast<double>(nx)) : 0));
    d.Set(TD::BottomYDiameter, std::int16_t{14});
    d.Set(TD::BottomYCount, ny);
    d.Set(TD::BottomYSpacing, static_cast<std::int16_t>(ny > 0 ? std::nearbyint(t.V2 / static_cast<double>(ny)) : 0));
}

void TieBeam(const FR& f, TD& d) {
    const std::int32_t row = f.Get(FR::FoundationNumber);
    const auto& t = model::Model.TieBeamTable[row >= 1 && row <= 1001 ? row : 1];
    const double depth = t.V2 - 5;
    const float a1 = Steel(Net(d, TD::StartBottomMoment, TD::StartBottomCorrection), depth);
    const float a2 = Steel(Net(d, TD::StartTopMoment, TD::StartTopCorrection), depth);
    const float a3 = Steel(Net(d, TD::EndBottomMoment, TD::EndBottomCorrection), depth);
    const float a4 = Steel(Net(d, TD::EndTopMoment, TD::EndTopCorrection), depth);
    d.Set(TD::TensionArea(1), a1);
    d.Set(TD::TensionArea(2), a2);
    d.Set(TD::TensionArea(3), a3);
    d.Set(TD::TensionArea(4), a4);
    // The bars of the first and third sections at 116, the others at 120.
    d.Set(TD::TieTopBarCount, CountFor(std::max(a1, a3), 14, 2));
    d.Set(TD::TieTopBarDiameter, std::int16_t{14});
    d.Set(TD::TieBottomBarCount, CountFor(std::max(a2, a4), 14, 2));
    d.Set(TD::TieBottomBarDiameter, std::int16_t{14});
    d.Set(TD::StirrupLegs, std::int16_t{1});
    d.Set(TD::StirrupDiameter, std::int16_t{8});
    d.Set(TD::StirrupSpacing, std::int16_t{20});
}

// The least diameter of {12, 14, 16, 20, 25} at `spacing` for `area`
// (cm²/m), 25 when none covers it, 0 for no area.
std::int16_t SpacedFor(double area, double spacing) {
    if (area <= 0) return 0;
    for (int d : {12, 14, 16, 20, 25})
        if (d * d / 127.3 * 100 / spacing >= area) return static_cast<std::int16_t>(d);
    return 25;
}

// Raft bars per direction: bent bars 16/20 over the span, straight bars for
// the rest of the span at 20 cm, support bars where the bent bars fall short.
void RaftBars(model::RaftDesignRecord& d) {
    using RD = model::RaftDesignRecord;
    const double bent = 16.0 * 16 / 127.3 * 100 / 20;
    struct Direction {
        model::R32 span, left, right;
        model::I16 straightDia, straightSpacing, bentDia, bentSpacing, leftDia, leftSpacing, rightDia, rightSpacing;
    };
    const Direction dirs[2] = {
        {RD::SteelSpanX, RD::SteelLeft, RD::SteelRight, RD::XStraightDia, RD::XStraightSpacing, RD::XBentDia,
         RD::XBentSpacing, RD::XLeftAddDia, RD::XLeftAddSpacing, RD::XRightAddDia, RD::XRightAddSpacing},
        {RD::SteelSpanY, RD::SteelTop, RD::SteelBottom, RD::YStraightDia, RD::YStraightSpacing, RD::YBentDia,
         RD::YBentSpacing, RD::YLeftAddDia, RD::YLeftAddSpacing, RD::YRightAddDia, RD::YRightAddSpacing},
    };
    for (const Direction& k : dirs) {
        d.Set(k.bentDia, std::int16_t{16});
        d.Set(k.bentSpacing, std::int16_t{20});
        d.Set(k.straightDia, std::max<std::int16_t>(12, SpacedFor(d.Get(k.span) - bent, 20)));
        d.Set(k.straightSpacing, std::int16_t{20});
        const std::int16_t left = SpacedFor(d.Get(k.left) - bent, 15), right = SpacedFor(d.Get(k.right) - bent, 15);
        d.Set(k.leftDia, left);
        d.Set(k.leftSpacing, static_cast<std::int16_t>(left > 0 ? 15 : 0));
        d.Set(k.rightDia, right);
        d.Set(k.rightSpacing, static_cast<std::int16_t>(right > 0 ? 15 : 0));
    }
}

}  // namespace

void WriteFoundationRebar(const DemoBuilding&, const std::string& base) {
    RecordPatch<FR> the(base + ".THE");
    RecordPatch<TD> tmx(base + ".TMX");
    for (std::size_t n = 1; n <= the.Count() && n <= tmx.Count(); ++n) {
        const FR& f = the[n];
        TD& d = tmx[n];
        switch (f.Get(FR::FoundationKind)) {
            case model::ContinuousFootingKind: ContinuousFootingSpan(f, d); break;
            case model::SingleFootingKind: SingleFooting(f, d); break;
            case model::TieBeamKind: TieBeam(f, d); break;
            default: break;
        }
    }
    tmx.Write();
    if (!std::filesystem::exists(base + ".RMX")) return;  // no raft in the plan
    RecordPatch<model::RaftDesignRecord> rmx(base + ".RMX");
    for (std::size_t n = 1; n <= rmx.Count(); ++n) RaftBars(rmx[n]);
    rmx.Write();
}

}  // namespace demo
