// A slab strip on the top storey (BuildingSpec::slabStrips): a 2 m wide
// strip of the slab, as deep as the slab, running in X across the first two
// bays of the back Y bay on an axis of its own at mid-bay (clear of the
// wall panels of the front bay). It is one member
// of two spans continuous over the middle Y beam; its two outer ends rest
// on the Y beams of the first and third X axes. The model appends it after
// the beams (a slab beam, member letter "M"): its records in ".BEA" and
// ".KMX" follow the building's beams, its bar counts are spacings in cm.
// The slab's dead and live load reach it as member loads in ".LOA" (a slab
// strip takes half of a distributed member load, so they hold twice the
// load over its width).
// The moments are those of a two-span continuous strip under the slab's
// dead and live load, with a small sway moment at the middle support.
// Needs two bays in X; a smaller plan gets nothing.

#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr int StripWidth = 200;    // cm
constexpr int StripSpans = 2;
constexpr double SwayMoment = 0.4;  // t·m at the middle support under each earthquake

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= StripSpans && b.spec.baysY >= 1; }

int Bay(const DemoBuilding& b) { return b.spec.baysY - 1; }

int StripDepth(const DemoBuilding& b) {
    return b.floors[static_cast<std::size_t>(b.FloorIndex(b.spec.storeys, 0, Bay(b)))].thickness;
}

// Line loads of the strip, t/m: the slab's dead and live load over its width.
double StripDead(const DemoBuilding& b) { return b.slabDead * StripWidth / 100.0; }
double StripLive(const DemoBuilding& b) { return b.slabLive * StripWidth / 100.0; }

}  // namespace

void AddSlabStrips(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = model::Model;
    const int axisRow = m.YAxisCount + 1;
    common::Axes.YAxisTable[axisRow].Coefficient2 = static_cast<float>(b.spec.spanY * (Bay(b) + 0.5));
    common::Axes.YAxisTable[axisRow].AxisLabel = std::string(1, 'M');
    m.YAxisCount = static_cast<std::int16_t>(axisRow);
    const int storey = b.spec.storeys;
    for (int k = 1; k <= StripSpans; ++k) {
        model::SlabBeamEntry& s = m.SlabBeamTable[k];
        s = model::SlabBeamEntry{};
        s.Number = storey * b.beamDivisor + b.beamDivisor - 1;  // one member of two spans
        s.V2 = StripWidth;
        s.V3 = static_cast<std::int16_t>(StripDepth(b));
        s.V5 = static_cast<std::int16_t>(2000 + axisRow);
        s.V6 = static_cast<std::int16_t>(1000 + k);
        s.V7 = static_cast<std::int16_t>(1001 + k);
        s.DiaphragmNumber = 1;
    }
    m.SlabBeamCount = StripSpans;
}

void WriteSlabStripResults(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    using BR = model::BeamRecord;
    using KR = model::BeamRebarRecord;
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    const auto f32 = [](double v) { return static_cast<float>(v); };
    const int first = model::Model.BeamCount + 1, storey = b.spec.storeys;
    const double L = b.spec.spanX, g = StripDead(b), q = StripLive(b);
    const double d = StripDepth(b) - 2.0;  // cm to the bar centres
    RecordPatch<BR> bea(basePath + ".BEA");
    RecordPatch<KR> kmx(basePath + ".KMX");
    RecordPatch<model::MemberLoadRecord> loa(basePath + ".LOA");
    while (static_cast<int>(bea.Count()) < first - 1) bea.Append(BR{});
    while (static_cast<int>(kmx.Count()) < first - 1) kmx.Append(KR{});
    const auto put = [](auto& file, int row, const auto& record) {
        if (static_cast<int>(file.Count()) >= row) file[static_cast<std::size_t>(row)] = record;
        else file.Append(record);
    };
    for (int k = 0; k < StripSpans; ++k) {
        const int row = first + k;
        // The Y beams of the bay carry the strip's ends at their middles.
        const int start = b.YBeam(storey, k, Bay(b)), end = b.YBeam(storey, k + 1, Bay(b));
        const double half = b.beams[static_cast<std::size_t>(start)].width / 200.0;
        BR r;
        r.Set(BR::StartCrossBeam1, i16(start));
        r.Set(BR::StartCrossBeam2, i16(start));
        r.Set(BR::EndCrossBeam1, i16(end));
        r.Set(BR::EndCrossBeam2, i16(end));
        // Joints of their own after the building's: the middle one joins the spans.
        const int joint = b.JointId(storey, b.nodesPerStorey) + 1 + k;
        r.Set(BR::StartNode, i16(joint));
        r.Set(BR::EndNode, i16(joint + 1));
        if (k > 0) r.Set(BR::PreviousSpan, i16(row - 1));
        if (k + 1 < StripSpans) r.Set(BR::NextSpan, i16(row + 1));
        r.Set(BR::StartSupportOuter, f32(half));
        r.Set(BR::StartSupportInner, f32(half));
        r.Set(BR::EndSupportInner, f32(half));
        r.Set(BR::EndSupportOuter, f32(half));
        r.Set(BR::EndCondition, i16(5));
        // Two equal spans, outer ends pinned: wL²/8 over the middle support,
        // shears 3/8 and 5/8 of wL; a sway moment there in the X cases.
        const bool firstSpan = k == 0;
        for (int c = 1; c <= 22; ++c) {
            const double w = c == 1 ? g : (c >= 2 && c <= 7 ? q : 0.0);
            const double support = w * L * L / 8;
            const double outer = 3 * w * L / 8, inner = 5 * w * L / 8;
            double sway = c == 9 || c == 10 ? SwayMoment : 0.0;
            if (c == 10) sway = -sway;
            if (firstSpan) {
                r.Set(BR::RightMoment, c, f32(-support + sway));
                r.Set(BR::LeftShear, c, f32(outer));
                r.Set(BR::RightShear, c, f32(-inner));
            } else {
                r.Set(BR::LeftMoment, c, f32(support + sway));
                r.Set(BR::LeftShear, c, f32(inner));
                r.Set(BR::RightShear, c, f32(-outer));
            }
        }
        const double w = 1.4 * g + 1.6 * q;
        r.Set(BR::SpanMoment, f32(9 * w * L * L / 128));
        r.Set(BR::SpanMomentPosition, f32(firstSpan ? 3 * L / 8 : 5 * L / 8));
        r.Set(BR::LeftSlab, i16(b.FloorIndex(storey, k, Bay(b))));
        r.Set(BR::DiaphragmRowA, i16(storey));
        r.Set(BR::DiaphragmRowB, i16(storey));
        put(bea, row, r);

        using LR = model::MemberLoadRecord;
        LR load;
        load.Set(LR::Length, f32(L));
        load.Set(LR::DeadStart, f32(2 * g));
        load.Set(LR::DeadEnd, f32(2 * g));
        load.Set(LR::LiveStart, f32(2 * q));
        load.Set(LR::LiveEnd, f32(2 * q));
        load.Set(LR::LoadRef, static_cast<std::int32_t>(row));
        load.Set(LR::SourceCode, i16(b.FloorIndex(storey, k, Bay(b))));
        loa.Append(load);

        // Bars per metre of strip: spacings in cm.
        KR s;
        const double Msupport = w * L * L / 8, Mspan = 9 * w * L * L / 128, Vsupport = 5 * w * L / 8;
        const double perMetre = 100.0 / StripWidth;
        const auto area = [&](double M) { return M * perMetre * 1e5 / (0.86 * d * 3652); };  // cm²/m, S420
        if (firstSpan) {
            s.Set(KR::MaxMomentTopRight, f32(Msupport));
            s.Set(KR::CorrectedMomentTopRight, f32(Vsupport * half));
            s.Set(KR::AsTopRight, f32(area(Msupport)));
            s.Set(KR::EndExtraTopCount, i16(20));
            s.Set(KR::EndExtraTopDiameter, i16(12));
        } else {
            s.Set(KR::MaxMomentTopLeft, f32(Msupport));
            s.Set(KR::CorrectedMomentTopLeft, f32(Vsupport * half));
            s.Set(KR::AsTopLeft, f32(area(Msupport)));
            s.Set(KR::StartExtraTopCount, i16(20));
            s.Set(KR::StartExtraTopDiameter, i16(12));
        }
        s.Set(KR::AsSpan, f32(area(Mspan)));
        s.Set(KR::BottomStraightCount, i16(20));
        s.Set(KR::BottomStraightDiameter, i16(10));
        s.Set(KR::BentUpCount, i16(40));
        s.Set(KR::BentUpDiameter, i16(10));
        put(kmx, row, s);
    }
    bea.Write();
    kmx.Write();
    loa.Write();
    std::string labels = ReadBytes(basePath + ".AKS");
    labels.append("M\r\n");
    WriteBytes(basePath + ".AKS", labels);
}

}  // namespace demo
