// The foundation analysis and design chapters' data (BuildingSpec::
// foundationChapters), on top of the bars of the foundation designs: a base
// slab, a peripheral beam, a fill load and a concrete material set of its own
// on the continuous footing; a wall's line load and the spans' own line loads; the concrete
// stresses, compression steel, shear demands and base-slab and peripheral-
// beam bars of the spans, one span over the concrete strength; a tie beam
// with its analysis results and one with web bars; and single footings of
// every kind the design table tells apart: one eccentric in X under two
// columns, one whose punching the tie beams carry, one failing both its
// punching and its section, one with Vpr equal to Vpd and top bars in Y only,
// and the others passing.

#include <algorithm>
#include <cmath>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// The first concrete material set of the project (reinforced with a steel
// class of the options, not timber), added after the project's materials when
// there is none.
int ConcreteMaterial() {
    model::ProjectModel& m = Model;
    for (int k = 1; k <= m.MaterialCount; ++k) {
        const model::MaterialEntry& e = m.MaterialTable[k];
        const int steel = static_cast<int>(e.SteelClass);
        if (steel >= 1 && steel <= 5 && e.V5 == 0 && e.MaterialConcreteStrength >= 160) return k;
    }
    const int k = ++m.MaterialCount;
    m.MaterialTable[k] = {300, 2, 320000, 2.5f, 0, 2};  // C30 with the 4200 kg/cm2 steel
    return k;
}

}  // namespace

void AddFoundationChapterData(const DemoBuilding& b) {
    model::ContinuousFootingEntry& s = Model.ContinuousFootingTable[1];
    if (s.V5 != 0) {
        s.V1 = static_cast<std::int16_t>(b.spec.stripWebPosition);
        s.V4 = static_cast<std::int16_t>(ContinuousFootingWidth + 60);  // a base slab 60 cm wider than the web
        s.V12 = 30;                                                     // peripheral beam 30 / 40 cm
        s.V13 = 40;
        s.V20 = static_cast<std::int16_t>(ConcreteMaterial());        // a concrete material set
        model::foundationfields::StripFillLoad(s) = 150;                // fill load 1.50 t/m
    }
    // A wall on the continuous footing's first span (the front line between
    // its first two crossings): 20 cm, 2.50 m high, 1.80 t/m.
    model::WallEntry& w = Model.WallTable[1];
    w.V1 = 0;
    w.V3 = 180;
    w.V4 = 20;
    w.V5 = 250;
    w.V6 = 2001;
    w.V7 = 1001;
    w.V8 = 1002;
    Model.TieBeamTable[1].V8 = 1;  // the first tie beam's analysis results are reported
    model::SingleFootingEntry& f = Model.SingleFootingTable[1];
    if (f.V1 != 0) f.V4 = 1;       // eccentric in X: the edges from the column's offsets
}

void WriteFoundationChapterResults(const DemoBuilding&, const std::string& base) {
    RecordPatch<FR> the(base + ".THE");
    RecordPatch<TD> tmx(base + ".TMX");
    const std::size_t n = std::min(the.Count(), tmx.Count());
    int span = 0, footing = 0, tieSpan = 0;
    std::int32_t lastStrip = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        FR& r = the[i];
        TD& d = tmx[i];
        const int kind = r.Get(FR::FoundationKind);
        if (kind == model::ContinuousFootingKind) {
            ++span;
            lastStrip = static_cast<std::int32_t>(i);
            r.Set(FR::LineLoadG, 2.5f);
            if (span == 1) r.Set(FR::WallEntry, std::int16_t{1});
            for (int k = 1; k <= 5; ++k) {
                d.Set(TD::Concrete(k), static_cast<float>(20 + 5 * k + span));
                d.Set(TD::CompressionArea(k), static_cast<float>(1.5 + 0.25 * k));
            }
            if (span == 1) d.Set(TD::Concrete(5), 999.0f);  // over the concrete strength
            d.Set(TD::DesignShear, static_cast<float>(8 + 4 * span));
            d.Set(TD::BaseSlabDepth, std::int16_t{25});
            d.Set(TD::BaseSlabArea, 4.52f);
            d.Set(TD::BaseSlabBarDiameter, std::int16_t{12});
            d.Set(TD::BaseSlabBarSpacing, std::int16_t{25});
        } else if (kind == model::TieBeamKind) {
            ++tieSpan;
            r.Set(FR::LineLoadG, 0.38f);
            for (int k = 1; k <= 4; ++k) d.Set(TD::Concrete(k), static_cast<float>(15 + k));
            if (tieSpan == 2) {
                // Web bars of a deep tie beam.
                d.Set(TD::HorizontalBarCount, std::int16_t{4});
                d.Set(TD::HorizontalBarDiameter, std::int16_t{12});
                d.Set(TD::VerticalBarDiameter, std::int16_t{10});
                d.Set(TD::VerticalBarSpacing, std::int16_t{20});
            }
        } else if (kind == model::SingleFootingKind) {
            ++footing;
            r.Set(FR::LineLoadG, 1.25f);
            d.Set(TD::StartBottomMoment, static_cast<float>(10 + footing));
            d.Set(TD::EndBottomMoment, static_cast<float>(9 + footing));
            d.Set(TD::StartBottomCorrection, static_cast<float>(14 + footing / 4.0));
            d.Set(TD::StartTopCorrection, static_cast<float>(13 + footing / 4.0));
            d.Set(TD::Concrete(1), 12.5f);
            d.Set(TD::Concrete(3), 11.8f);
            d.Set(TD::CompressionArea(1), 0.0f);
            d.Set(TD::CompressionArea(3), 0.0f);
            switch (footing) {
                case 1: {
                    // Two columns on the footing: the column of the next node too.
                    r.Set(FR::SpanType, std::int16_t{2});
                    r.Set(FR::ColumnB, static_cast<std::int16_t>(r.Get(FR::ColumnA) + 1));
                    // The eccentric footing's column: 50 cm wide, 12.5 cm of it
                    // left of the joint and 37.5 cm right (hundredths of a cm).
                    r.Set(FR::X1, 1250.0f);
                    r.Set(FR::X2, 3750.0f);
                    d.Set(TD::PunchingResistance, 48.0f);
                    d.Set(TD::PunchingDemand, 36.5f);
                    break;
                }
                case 2:
                    d.Set(TD::PunchingResistance, 30.0f);
                    d.Set(TD::PunchingDemand, 41.25f);
                    d.Set(TD::TieBeamPunching, std::int16_t{1});
                    break;
                case 3:
                    d.Set(TD::PunchingResistance, 30.0f);
                    d.Set(TD::PunchingDemand, 41.25f);
                    d.Set(TD::Concrete(3), 999.0f);  // over the concrete strength
                    break;
                case 4:
                    d.Set(TD::PunchingResistance, 40.0f);
                    d.Set(TD::PunchingDemand, 40.0f);
                    d.Set(TD::TopYDiameter, std::int16_t{10});
                    d.Set(TD::TopYCount, std::int16_t{8});
                    d.Set(TD::TopYSpacing, std::int16_t{25});
                    break;
                default:
                    d.Set(TD::PunchingResistance, 52.0f);
                    d.Set(TD::PunchingDemand, 31.0f);
                    break;
            }
        }
    }
    // The peripheral beam's bars on the footing's last span.
    if (lastStrip != 0) {
        TD& d = tmx[static_cast<std::size_t>(lastStrip)];
        d.Set(TD::HorizontalBarCount, std::int16_t{4});
        d.Set(TD::HorizontalBarDiameter, std::int16_t{14});
        d.Set(TD::VerticalBarDiameter, std::int16_t{10});
        d.Set(TD::VerticalBarSpacing, std::int16_t{15});
    }
    the.Write();
    tmx.Write();
}

}  // namespace demo
