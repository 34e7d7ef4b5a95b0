// The data of the printed member chapters: soil, water and outside column
// loads in the project text; slab moments, deflections and designs, beam
// design values, strip data and column load records in the result files.
// Everything is worked from the analysed building so the chapters agree
// with the other files.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_design_combinations.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

constexpr double SteelDesignStrength = 36520;  // fyd of S420, t/m2
constexpr double SlabMinimumRatio = 0.002;
constexpr double ConcreteModulus = 3.0e6;      // t/m2
constexpr double PatternFactor[3] = {1.0, 0.92, 0.85};  // gGg, qGq, gQg of the full design load

double Area8() { return 3.14159265358979 * 0.64 / 4; }  // cm2 of one 8 mm bar

// Spacing (cm, a multiple of 5 from 10 to 30) of 8 mm bars for `cm2` per metre.
int Spacing8(double cm2) {
    if (cm2 <= 0) return 30;
    const int s = static_cast<int>(std::floor(100 * Area8() / cm2 / 5)) * 5;
    return std::clamp(s, 10, 30);
}

float F(double v) { return static_cast<float>(v); }
std::int16_t S(double v) { return static_cast<std::int16_t>(std::lround(v)); }

// One direction of a slab strip: the support moments of the three load
// patterns, the span moment and the design of the strip.
struct Strip {
    double left[3] = {0, 0, 0}, right[3] = {0, 0, 0};
    double span = 0;
};

Strip StripMoments(double w, double l, bool leftContinuous, bool rightContinuous) {
    Strip s;
    for (int k = 0; k < 3; ++k) {
        const double wk = w * PatternFactor[k];
        s.left[k] = -wk * l * l / (leftContinuous ? 12.0 : 24.0);
        s.right[k] = -wk * l * l / (rightContinuous ? 12.0 : 24.0);
    }
    s.span = w * l * l / 8 + (s.left[0] + s.right[0]) / 2;
    return s;
}

// The slab files: load shares, moments and deflections (".FLO"), designs (".DMX").
void WriteSlabResults(const DemoBuilding& b, const std::string& base) {
    RecordPatch<model::SlabResultRecord> flo(base + ".FLO");
    RecordPatch<model::SlabDesignRecord> dmx(base + ".DMX");
    using R = model::SlabResultRecord;
    using D = model::SlabDesignRecord;
    const double lx = b.spec.spanX, ly = b.spec.spanY;
    const double shareX = std::pow(ly, 4) / (std::pow(lx, 4) + std::pow(ly, 4));
    const double pd = 1.4 * b.slabDead + 1.6 * b.slabLive;
    for (int k = 1; k <= b.FloorCount(); ++k) {
        const Floor& f = b.floors[k];
        const double h = f.thickness / 100.0, d = h - 0.02;
        const Strip x = StripMoments(shareX * pd, lx, f.neighbour[0] != 0, f.neighbour[1] != 0);
        const Strip y = StripMoments((1 - shareX) * pd, ly, f.neighbour[2] != 0, f.neighbour[3] != 0);
        R& r = flo[static_cast<std::size_t>(k)];
        r.Set(R::LoadShareX, F(shareX));
        r.Set(R::SpanMomentX, F(x.span));
        r.Set(R::SpanMomentY, F(y.span));
        for (int p = 1; p <= 3; ++p) {
            r.Set(R::LeftMomentX(p), F(x.left[p - 1]));
            r.Set(R::RightMomentX(p), F(x.right[p - 1]));
            r.Set(R::LeftMomentY(p), F(y.left[p - 1]));
            r.Set(R::RightMomentY(p), F(y.right[p - 1]));
        }
        // Elastic deflection of the shorter strip under the service load.
        const double inertia = h * h * h / 12;
        const double l = std::min(lx, ly), share = lx <= ly ? shareX : 1 - shareX;
        r.Set(R::Deflection, F(5.0 / 384 * share * (b.slabDead + b.slabLive) * std::pow(l, 4) / (ConcreteModulus * inertia)));
        r.Set(R::DeflectionLimit, F(l / 300));

        D& m = dmx[static_cast<std::size_t>(k)];
        const auto as = [&](double moment) {
            return std::max(std::fabs(moment) / (0.9 * d * SteelDesignStrength) * 1e4, SlabMinimumRatio * 100 * f.thickness);
        };
        const auto design = [&](const Strip& s, bool alongX) {
            const double left = std::min({s.left[0], s.left[1], s.left[2]}), right = std::min({s.right[0], s.right[1], s.right[2]});
            // Support moments are stored as hogging magnitudes (0 = no support moment).
            m.Set(alongX ? D::MxLeft : D::MyLeft, F(std::fabs(left)));
            m.Set(alongX ? D::MxSpan : D::MySpan, F(s.span));
            m.Set(alongX ? D::MxRight : D::MyRight, F(std::fabs(right)));
            const double aSpan = as(s.span), aLeft = as(left), aRight = as(right);
            m.Set(alongX ? D::AsxLeft : D::AsyLeft, F(aLeft));
            m.Set(alongX ? D::AsxSpan : D::AsySpan, F(aSpan));
            m.Set(alongX ? D::AsxRight : D::AsyRight, F(aRight));
            // Half the span bars run straight, half are bent up over the supports.
            const int spacing = Spacing8(aSpan / 2);
            m.Set(alongX ? D::XStraightCode : D::YStraightCode, 8);
            m.Set(alongX ? D::XStraightSpacing : D::YStraightSpacing, spacing);
            m.Set(alongX ? D::XBentDiameter : D::YBentDiameter, 8);
            m.Set(alongX ? D::XBentSpacing : D::YBentSpacing, spacing);
            const double bent = 100 * Area8() / spacing;
            const auto extra = [&](double need, model::I16 code, model::I16 spacingField) {
                // The bent bars of this slab and of the one across reach the support.
                const double missing = need - 2 * bent;
                if (missing <= 0) return;
                m.Set(code, 8);
                m.Set(spacingField, Spacing8(missing));
            };
            extra(aLeft, alongX ? D::XLeftAddCode : D::YLeftAddCode, alongX ? D::XLeftAddSpacing : D::YLeftAddSpacing);
            extra(aRight, alongX ? D::XRightAddCode : D::YRightAddCode, alongX ? D::XRightAddSpacing : D::YRightAddSpacing);
        };
        design(x, true);
        design(y, false);
        // Section checks (kg/cm2), well below the concrete strength.
        const double moments[6] = {x.left[0], x.span, x.right[0], y.left[0], y.span, y.right[0]};
        for (int c = 1; c <= 6; ++c) m.Set(D::SectionCheck(c), F(std::fabs(moments[c - 1]) * 6 / (d * d) / 10));
    }
    flo.Write();
    dmx.Write();
}

// Beam design values (".KMX"), span moments and support extents (".BEA")
// and the strip data of the beams between two slabs (".BMC").
void WriteBeamResults(const DemoBuilding& b, const std::string& base) {
    RecordPatch<model::BeamRecord> bea(base + ".BEA");
    RecordPatch<model::BeamRebarRecord> kmx(base + ".KMX");
    RecordPatch<model::BmcRecord> bmc(base + ".BMC");
    using K = model::BeamRebarRecord;
    using BR = model::BeamRecord;
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        const double width = e.width / 100.0, d = e.depth / 100.0 - 0.05;
        double top[2] = {0, 0}, bottom[2] = {0, 0}, shear[2] = {0, 0};
        for (int c = 1; c <= 9; ++c) {
            top[0] = std::max(top[0], DesignCombination(e.leftMoment, c));
            top[1] = std::max(top[1], -DesignCombination(e.rightMoment, c));
            bottom[0] = std::max(bottom[0], -DesignCombination(e.leftMoment, c));
            bottom[1] = std::max(bottom[1], DesignCombination(e.rightMoment, c));
            shear[0] = std::max(shear[0], std::fabs(DesignCombination(e.leftShear, c)));
            shear[1] = std::max(shear[1], std::fabs(DesignCombination(e.rightShear, c)));
        }
        const double w = 1.4 * e.lineLoadG + 1.6 * e.lineLoadQ;
        const double span = std::max(0.0, w * e.length * e.length / 8 - (top[0] + top[1]) / 2);
        BR& r = bea[static_cast<std::size_t>(k)];
        r.Set(BR::SpanMoment, F(span));
        r.Set(BR::SpanMomentPosition, F(e.length / 2));
        const double cs = b.columns[e.startColumn].size / 200.0, ce = b.columns[e.endColumn].size / 200.0;
        r.Set(BR::StartSupportOuter, F(cs));
        r.Set(BR::StartSupportInner, F(cs));
        r.Set(BR::EndSupportInner, F(ce));
        r.Set(BR::EndSupportOuter, F(ce));

        K& m = kmx[static_cast<std::size_t>(k)];
        const int slabThickness = 15;
        if (e.slabs[0]) m.Set(K::FlangeB1, S(std::min(100.0 * b.spec.spanY / 2, 6.0 * slabThickness))), m.Set(K::FlangeD1, slabThickness);
        if (e.slabs[1]) m.Set(K::FlangeB2, S(std::min(100.0 * b.spec.spanY / 2, 6.0 * slabThickness))), m.Set(K::FlangeD2, slabThickness);
        // The moments deducted at the support faces: the shear over a third of
        // the support, never more than the axis moment itself.
        const auto deduction = [](double moment, double v, double c) { return std::min(moment, v * c / 3); };
        m.Set(K::MaxMomentTopLeft, F(-top[0]));
        m.Set(K::MaxMomentBottomLeft, F(bottom[0]));
        m.Set(K::MaxMomentTopRight, F(-top[1]));
        m.Set(K::MaxMomentBottomRight, F(bottom[1]));
        m.Set(K::CorrectedMomentTopLeft, F(-deduction(top[0], shear[0], 2 * cs)));
        m.Set(K::CorrectedMomentBottomLeft, F(deduction(bottom[0], shear[0], 2 * cs)));
        m.Set(K::CorrectedMomentTopRight, F(-deduction(top[1], shear[1], 2 * ce)));
        m.Set(K::CorrectedMomentBottomRight, F(deduction(bottom[1], shear[1], 2 * ce)));
        // Concrete stresses of the cracked section, roughly M / (0.4 b d^2), kg/cm2.
        const auto stress = [&](double moment) { return F(std::fabs(moment) / (0.4 * width * d * d) / 10); };
        m.Set(K::ConcreteStressTopLeft, stress(top[0]));
        m.Set(K::ConcreteStressBottomLeft, stress(bottom[0]));
        m.Set(K::ConcreteStressTopRight, stress(top[1]));
        m.Set(K::ConcreteStressBottomRight, stress(bottom[1]));
        m.Set(K::ConcreteStressSpan, stress(span));
        const double minimum = 0.0026 * width * d * 1e4;
        const auto as = [&](double moment) { return F(std::max(moment / (0.9 * d * SteelDesignStrength) * 1e4, moment > 0 ? minimum : 0.0)); };
        m.Set(K::AsTopLeft, as(top[0]));
        m.Set(K::AsBottomLeft, as(bottom[0]));
        m.Set(K::AsTopRight, as(top[1]));
        m.Set(K::AsBottomRight, as(bottom[1]));
        m.Set(K::AsSpan, as(span));
        // Compression steel: the bars on the other face at each section.
        m.Set(K::AsCompTopLeft, F(m.Get(K::AsBottomLeft)));
        m.Set(K::AsCompTopRight, F(m.Get(K::AsBottomRight)));
        m.Set(K::AsCompSpan, F(m.Get(K::AsTopLeft) / 2));
        // Shear reinforcement Asw/s, cm2/m.
        m.Set(K::AswLeft, F(shear[0] / (0.9 * d * SteelDesignStrength) * 1e4));
        m.Set(K::AswRight, F(shear[1] / (0.9 * d * SteelDesignStrength) * 1e4));
        m.Set(K::StirrupSets, 1);
        m.Set(K::StirrupDiameter, 8);
        m.Set(K::StirrupSpacing, 10);
        m.Set(K::StirrupSpacing2, 20);

        // Between two slabs the beam keeps its column strip; the middle strip
        // goes to the slabs, weighted by their areas.
        model::BmcRecord& s = bmc[static_cast<std::size_t>(k)];
        if (e.slabs[0] && e.slabs[1]) {
            s.Set(model::BmcRecord::StripDataFlag, 1);
            s.Set(model::BmcRecord::ColumnStripRatioLeft, 0.75f);
            s.Set(model::BmcRecord::ColumnStripRatioSpan, 0.60f);
            s.Set(model::BmcRecord::ColumnStripRatioRight, 0.75f);
            s.Set(model::BmcRecord::ShareWeight1, 0.5f);
            s.Set(model::BmcRecord::ShareWeight2, 0.5f);
        }
    }
    bea.Write();
    kmx.Write();
    bmc.Write();
}

// The outside column loads of the project text get their column records
// in the load file: one of kind 3 (the column's loads are among the
// outside loads) and one of a beam resting on a column.
void WriteColumnLoadRecords(const DemoBuilding& b, const std::string& base) {
    if (b.ColumnCount() < 2 || b.BeamCount() < 1) return;
    RecordPatch<model::MemberLoadRecord> loa(base + ".LOA");
    using L = model::MemberLoadRecord;
    L outside;
    outside.Set(L::LoadRef, 100000 + OutsideLoadColumn(b));
    outside.Set(L::LoadKind, 3);
    loa.Append(outside);
    // The last beam of the first storey resting on the second column.
    const Beam& e = b.beams[std::min(b.beamsPerStorey, b.BeamCount())];
    L resting;
    resting.Set(L::LoadRef, 100000 + 2);
    resting.Set(L::SourceCode, S(-std::min(b.beamsPerStorey, b.BeamCount())));
    resting.Set(L::DeadStart, F(e.lineLoadG * e.length / 2));
    resting.Set(L::LiveStart, F(e.lineLoadQ * e.length / 2));
    loa.Append(resting);
    loa.Write();
}

}  // namespace

int OutsideLoadColumn(const DemoBuilding& b) { return std::min(b.nodesPerStorey + 1, b.ColumnCount()); }

void AddMemberChapterLoads(const DemoBuilding& b) {
    // The soil thrust on the basement storey, t.
    if (b.basementStoreys > 0) {
        Model.SoilLoadTable[1].SoilLoadX = 12.5f;
        Model.SoilLoadTable[1].SoilLoadY = 10.0f;
    }
    long n = 0;
    // Soil pressure on the basement wall panels (1 t/m2 surcharge, K0 = 0.5,
    // 1.8 t/m3), ground water on the first one.
    for (int w = 1; w <= b.WallCount(); ++w) {
        const Wall& wall = b.walls[static_cast<std::size_t>(w)];
        if (!wall.basement || n + 2 > decltype(Model.ExternalLoadTable)::Upper) continue;
        const float height = static_cast<float>(b.spec.storeyHeight);
        model::ExternalLoadEntry& e = Model.ExternalLoadTable[++n];
        e.Number = Model.BeamTable[wall.beam].Number;
        e.V2 = 0;
        e.V3 = height;
        e.V4 = 0.5f;
        e.V5 = 0.5f + 1.8f * 0.5f * height;
        e.V8 = 1;
        if (n == 1) {
            model::ExternalLoadEntry& water = Model.ExternalLoadTable[++n];
            water = e;
            water.V3 = 2.0f;
            water.V4 = 0;
            water.V5 = 2.0f;
            water.V6 = 1;
        }
    }
    // Outside loads on a first-storey column: dead and live.
    if (b.ColumnCount() >= 2 && n + 2 <= decltype(Model.ExternalLoadTable)::Upper) {
        const int column = OutsideLoadColumn(b);
        const std::int32_t number = Model.ColumnTable[column].Number;
        Model.ExternalLoadTable[++n] = {number, 0, 0, 0, 5.0f, 0, 0.5f, 3};
        Model.ExternalLoadTable[++n] = {number, 0, 1, 0, 2.0f, 0, 0.2f, 3};
    }
    Model.ExternalLoadCount = static_cast<std::int16_t>(n);
}

void WriteMemberChapterResults(const DemoBuilding& b, const std::string& base) {
    WriteSlabResults(b, base);
    WriteBeamResults(b, base);
    WriteColumnLoadRecords(b, base);
}

}  // namespace demo
