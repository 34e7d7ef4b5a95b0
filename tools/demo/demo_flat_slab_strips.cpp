// Slab strips of BuildingSpec::flatSlabStrips: the top storey's back X line
// carries, beside its beams, a strip of a flat slab over every bay (100 cm
// wide, as deep as the slabs), the members after the beams in the beam
// table (letter "M"). Each strip takes the supports, forces and moments of
// the beam of its bay (".BEA"), and its design holds areas per metre and
// bars as diameter and spacing (".KMX").

#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::SlabResultRecord;
using K = BeamRebarRecord;

// The beams the strips lie beside, in bay order (beams of a wall panel or a
// steel profile have no strip).
std::vector<int> StripBeams(const DemoBuilding& b) {
    std::vector<int> rows;
    const int lines = b.spec.twoStripSlabs && b.spec.baysY >= 1 ? 2 : 1;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < b.spec.baysX; ++i) {
            const int k = b.XBeam(b.spec.storeys, i, b.spec.baysY - line);
            const model::BeamEntry& e = model::Model.BeamTable[k];
            if (e.V15 == 0 && e.ProfileNumber == 0) rows.push_back(k);
        }
    }
    return rows;
}

constexpr std::int16_t StripWidth = 100;  // cm

}  // namespace

void AddFlatSlabStrips(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const std::vector<int> beams = StripBeams(b);
    const std::int16_t depth = static_cast<std::int16_t>(b.floors[1].thickness);
    int n = 0;
    for (const int k : beams) {
        const model::BeamEntry& beam = m.BeamTable[k];
        model::SlabBeamEntry& s = m.SlabBeamTable[++n];
        s.Number = beam.Number;
        s.V2 = StripWidth;
        s.V3 = depth;
        s.V5 = beam.LineAxis;
        s.V6 = beam.StartAxis;
        s.V7 = beam.EndAxis;
        s.DiaphragmNumber = 1;
    }
    m.SlabBeamCount = n;
}

void WriteFlatSlabStripResults(const DemoBuilding& b, const std::string& basePath) {
    const std::vector<int> beams = StripBeams(b);
    if (beams.empty()) return;
    RecordPatch<BeamRecord> bea(basePath + ".BEA");
    RecordPatch<BeamRebarRecord> kmx(basePath + ".KMX");
    const int first = b.BeamCount() + 1;
    // The strip of a beam of the line, 0 for any other member.
    auto strip = [&](int beam) {
        for (std::size_t n = 0; n < beams.size(); ++n)
            if (beams[n] == beam) return static_cast<std::int16_t>(first + static_cast<int>(n));
        return std::int16_t{0};
    };
    for (const int k : beams) {
        BeamRecord r = bea[static_cast<std::size_t>(k)];
        r.Set(BeamRecord::PreviousSpan, strip(r.Get(BeamRecord::PreviousSpan)));
        r.Set(BeamRecord::NextSpan, strip(r.Get(BeamRecord::NextSpan)));
        r.Set(BeamRecord::LeftSlab, std::int16_t{0});
        r.Set(BeamRecord::RightSlab, std::int16_t{0});
        r.Set(BeamRecord::PanelRecord, std::int16_t{0});
        bea.Append(r);
        // The design per metre of strip: required areas from the beam's over
        // its width, ø8/25 montage, ø10/20 straight and ø10/40 bent bars,
        // ø12/20 over the supports, no stirrups.
        BeamRebarRecord d = kmx[static_cast<std::size_t>(k)];
        const float perMetre = 100.0f / static_cast<float>(model::Model.BeamTable[k].Width);
        for (const model::R32 f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsSpan})
            d.Set(f, d.Get(f) * perMetre);
        auto bars = [&](model::I16 spacing, model::I16 diameter, int s, int dia) {
            d.Set(spacing, static_cast<std::int16_t>(s));
            d.Set(diameter, static_cast<std::int16_t>(dia));
        };
        bars(K::TopHangerCount, K::TopHangerDiameter, 25, 8);
        bars(K::BottomStraightCount, K::BottomStraightDiameter, 20, 10);
        bars(K::BentUpCount, K::BentUpDiameter, 40, 10);
        bars(K::StartExtraTopCount, K::StartExtraTopDiameter, 20, 12);
        bars(K::EndExtraTopCount, K::EndExtraTopDiameter, 20, 12);
        bars(K::StartExtraBottomCount, K::StartExtraBottomDiameter, 0, 0);
        bars(K::EndExtraBottomCount, K::EndExtraBottomDiameter, 0, 0);
        d.Set(K::StirrupSets, std::int16_t{0});
        d.Set(K::StirrupDiameter, std::int16_t{0});
        d.Set(K::StirrupSpacing, std::int16_t{0});
        d.Set(K::StirrupSpacing2, std::int16_t{0});
        d.Set(K::AswLeft, 0.0f);
        d.Set(K::AswRight, 0.0f);
        kmx.Append(d);
    }
    bea.Write();
    kmx.Write();
    if (!b.spec.twoStripSlabs || b.spec.baysY < 1) return;
    // The back row's slabs rest on the strips beside their edge beams.
    RecordPatch<SlabResultRecord> flo(basePath + ".FLO");
    for (int i = 0; i < b.spec.baysX; ++i) {
        SlabResultRecord& r = flo[static_cast<std::size_t>(b.FloorIndex(b.spec.storeys, i, b.spec.baysY - 1))];
        for (int k = 1; k <= 4; ++k) {
            const std::int16_t s = strip(r.Get(SlabResultRecord::EdgeSupportMember(k)));
            if (s != 0) r.Set(SlabResultRecord::EdgeSupportMember(k), std::int32_t{s});
        }
    }
    flo.Write();
}

}  // namespace demo
