// The member performance variant of the retrofit building
// (BuildingSpec::memberPerformance, with --retrofit): results that take
// every branch of the member performance tables and of the capacity
// diagrams.
//  - beams: a first-storey beam line designed for four more top bars at
//    each support than it has (bending ratio above 1.25), a beam of kind 3
//    (its dense zone its depth), a beam with bottom end moments, the top
//    storey's beams designed for four more top bars at each support (a
//    storey beyond the bending limit) and for stirrups twice as far apart
//    as they have (stirrup ratios within 1.25), the stored capacities of
//    every beam;
//  - columns and panels: the top storey's columns designed for the 2 bars
//    of 12 mm per face they have and its panels for no web bars, a
//    first-storey column with a shear of 25 t in Y, every member of the top
//    storey with shears of 400 t in X and Y, the surveyed web bars of two
//    first-storey panels (20 bars of 16 mm a face, 5 of 12 mm);
//  - ".CAP": column 1's second curve at 0.6 of its first, column 4's curves
//    thirty times as strong, column 3's record without curves.

#include <algorithm>
#include <cstdint>

#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteMemberPerformanceResults(const DemoBuilding& b, const std::string& base) {
    using KR = model::BeamRebarRecord;
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    using CR = model::ColumnCapacityRecord;
    if (b.ColumnCount() < 6) return;
    const int first = std::min(b.basementStoreys + 1, b.spec.storeys), top = b.spec.storeys;
    const auto in = [](auto& patch, int k) { return k >= 1 && static_cast<std::size_t>(k) <= patch.Count(); };

    RecordPatch<KR> kmx(base + ".KMX");
    const int line = b.XBeam(first, 1, 0);
    if (in(kmx, line)) {
        KR& k = kmx[static_cast<std::size_t>(line)];
        k.Set(KR::StartExtraTopCount, static_cast<std::int16_t>(k.Get(KR::StartExtraTopCount) + 4));
        k.Set(KR::EndExtraTopCount, static_cast<std::int16_t>(k.Get(KR::EndExtraTopCount) + 4));
        if (k.Get(KR::StartExtraTopDiameter) == 0) k.Set(KR::StartExtraTopDiameter, std::int16_t{14});
        if (k.Get(KR::EndExtraTopDiameter) == 0) k.Set(KR::EndExtraTopDiameter, std::int16_t{14});
    }
    const int bottom = b.XBeam(first, 0, 1);
    if (in(kmx, bottom)) {
        KR& k = kmx[static_cast<std::size_t>(bottom)];
        k.Set(KR::MaxMomentBottomLeft, 2.5f);
        k.Set(KR::CorrectedMomentBottomLeft, 0.5f);
        k.Set(KR::MaxMomentBottomRight, -1.8f);
    }
    for (int k = 1; k <= b.BeamCount(); ++k) {
        if (b.beams[static_cast<std::size_t>(k)].storey != top || !in(kmx, k)) continue;
        KR& r = kmx[static_cast<std::size_t>(k)];
        r.Set(KR::StartExtraTopCount, static_cast<std::int16_t>(r.Get(KR::StartExtraTopCount) + 4));
        r.Set(KR::EndExtraTopCount, static_cast<std::int16_t>(r.Get(KR::EndExtraTopCount) + 4));
        if (r.Get(KR::StartExtraTopDiameter) == 0) r.Set(KR::StartExtraTopDiameter, std::int16_t{14});
        if (r.Get(KR::EndExtraTopDiameter) == 0) r.Set(KR::EndExtraTopDiameter, std::int16_t{14});
        r.Set(KR::StirrupSpacing, static_cast<std::int16_t>(std::max<int>(r.Get(KR::StirrupSpacing), 10) * 2));
        if (r.Get(KR::StirrupSpacing2) > 0) r.Set(KR::StirrupSpacing2, static_cast<std::int16_t>(r.Get(KR::StirrupSpacing2) * 2));
    }
    kmx.Write();

    RecordPatch<model::BeamRecord> bea(base + ".BEA");
    for (std::size_t k = 1; k <= bea.Count(); ++k) {
        bea[k].Set(model::HingeResults::BeamYieldMomentTop1, 9.5f);
        bea[k].Set(model::HingeResults::BeamYieldMomentTop2, 9.0f);
        bea[k].Set(model::HingeResults::BeamYieldMomentBottom1, 4.0f);
        bea[k].Set(model::HingeResults::BeamYieldMomentBottom2, 4.5f);
    }
    const int kind3 = b.YBeam(first, 0, 1);
    if (in(bea, kind3)) bea[static_cast<std::size_t>(kind3)].Set(model::BeamRecord::EndCondition, std::int16_t{3});
    bea.Write();

    RecordPatch<VR> smx(base + ".SMX");
    RecordPatch<VM> col(base + ".COL");
    for (int c = 1; c <= b.ColumnCount(); ++c) {
        if (b.columns[static_cast<std::size_t>(c)].storey != top) continue;
        if (in(smx, c)) {
            smx[static_cast<std::size_t>(c)].Set(VR::MainBarCount, std::int16_t{2});
            smx[static_cast<std::size_t>(c)].Set(VR::MainBarDiameter, std::int16_t{12});
            smx[static_cast<std::size_t>(c)].Set(VR::WebBarCount, std::int16_t{0});
        }
        if (in(col, c)) {
            col[static_cast<std::size_t>(c)].Set(VM::ShearX, 9, 400.0f);
            col[static_cast<std::size_t>(c)].Set(VM::ShearY, 11, 400.0f);
        }
    }
    const int loaded = b.ColumnIndex(first, 6);
    if (in(col, loaded)) col[static_cast<std::size_t>(loaded)].Set(VM::ShearY, 11, 25.0f);
    smx.Write();
    col.Write();

    RecordPatch<VR> swx(base + ".SWX");
    RecordPatch<VM> swl(base + ".SWL");
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& beam = b.beams[static_cast<std::size_t>(k)];
        if (beam.storey != top || beam.panel == 0) continue;
        if (in(swx, beam.panel)) swx[static_cast<std::size_t>(beam.panel)].Set(VR::WebBarCount, std::int16_t{0});
        if (in(swl, beam.panel)) {
            swl[static_cast<std::size_t>(beam.panel)].Set(VM::ShearX, 9, 400.0f);
            swl[static_cast<std::size_t>(beam.panel)].Set(VM::ShearY, 11, 400.0f);
        }
    }
    swx.Write();
    swl.Write();

    // The surveyed web bars of the first two first-storey panels: 20 bars
    // of 16 mm a face (what the panel needs and more), 5 of 12 mm (less).
    RecordPatch<model::MedRecord> med(base + ".MED");
    int surveyed = 0;
    for (int k = 1; k <= b.BeamCount() && surveyed < 2; ++k) {
        const Beam& beam = b.beams[static_cast<std::size_t>(k)];
        if (beam.storey != first || beam.panel == 0) continue;
        for (std::size_t n = 1; n <= med.Count(); ++n) {
            model::MedRecord& r = med[n];
            if (r.Get(model::MedRecord::MemberKey) != k || r.Get(model::MedRecord::PartNo) != 2) continue;
            r.Set(model::MedRecord::Data(5), static_cast<std::int16_t>(surveyed == 0 ? 16 : 12));
            r.Set(model::MedRecord::Data(6), static_cast<std::int16_t>(surveyed == 0 ? 20 : 5));
            ++surveyed;
            break;
        }
    }
    med.Write();

    RecordPatch<CR> cap(base + ".CAP");
    if (in(cap, 4)) {
        for (int p = 0; p < 30; ++p) {
            CR& r = cap[1];
            if (p >= 20) r.Set(CR::CurveMoment(p), r.Get(CR::CurveMoment(p)) * 0.6f);
            cap[4].Set(CR::CurveMoment(p), cap[4].Get(CR::CurveMoment(p)) * 30);
            cap[3].Set(CR::CurveMoment(p), 0.0f);
            cap[3].Set(CR::CurveAxialForce(p), 0.0f);
        }
        cap.Write();
    }
}

}  // namespace demo
