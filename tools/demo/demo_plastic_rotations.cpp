// The members that take the plastic rotation workbook through its rules
// (BuildingSpec::plasticRotationMembers, with the steel member's structural
// steel material 2): the second beam of storey 1's second X line made of
// that steel, with a hinge state in its record that the export clears; the
// first two beams of the top storey's second X line one beam of two table
// rows under one member number; the
// second column held over part of its height in X (its hinge length a third
// of its height); and a ZUR wrap on a wall-like column, whose sides differ
// by more than three times and so gain no confinement.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

// The column that is made wall-like: the third one.
constexpr int WallLikeColumn = 3;

}  // namespace

void MarkPlasticRotationMembers(const DemoBuilding& b) {
    if (!b.spec.plasticRotationMembers || !b.spec.steelMember) return;
    model::ProjectModel& m = model::Model;
    const int steelBeam = b.XBeam(1, 1, 1);
    if (steelBeam >= 1 && steelBeam <= m.BeamCount) m.BeamTable[steelBeam].MaterialNumber = 2;
    const int first = b.XBeam(b.spec.storeys, 0, 1), second = b.XBeam(b.spec.storeys, 1, 1);
    if (b.spec.baysX >= 2 && second <= m.BeamCount) m.BeamTable[second].Number = m.BeamTable[first].Number;
    if (WallLikeColumn <= m.ColumnCount) {
        model::ColumnEntry& c = m.ColumnTable[WallLikeColumn];
        c.SizeX = 25;
        c.SizeY = 100;
    }
}

void WritePlasticRotationMembers(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.plasticRotationMembers || !b.spec.steelMember) return;
    {
        RecordPatch<model::BeamRecord> beams(basePath + ".BEA");
        const std::size_t steelBeam = static_cast<std::size_t>(b.XBeam(1, 1, 1));
        if (steelBeam <= beams.Count()) {
            beams[steelBeam].Set(model::BeamRecord::MemberPerformance, std::int16_t{3});
            beams.Write();
        }
    }
    {
        using V = model::VerticalMemberRecord;
        RecordPatch<V> columns(basePath + ".COL");
        if (columns.Count() >= 2) {
            columns[2].Set(V::HingeLengthFlags, std::uint8_t{2});
            columns[2].Set(V::PanelLink, std::int16_t{1});
            columns.Write();
        }
    }
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(basePath + ".SMX");
    if (smx.Count() >= static_cast<std::size_t>(WallLikeColumn)) {
        smx[WallLikeColumn].Set(VR::ZurProduct, std::uint8_t{1});
        smx[WallLikeColumn].Set(VR::ZurLayers, std::uint8_t{2});
        smx.Write();
    }
}

}  // namespace demo
