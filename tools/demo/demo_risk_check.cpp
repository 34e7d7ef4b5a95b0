// The members and files that take the printed risky-building check through
// its branches (BuildingSpec::riskCheck; implies riskyBuilding): the framed
// infill walls' wall member records (".Wmem"), a second framed brick wall
// without openings that counts in the storey's wall areas and a wall out of
// frame, a wall-like column (a 25 x 150 section marked as a wall in X), and
// the storey plan pictures the viewer's risky-building report leaves beside
// the project ("_RiskKat<n>.SGL", one picture text per storey). The wall
// panels bend under earthquake moments well beyond their capacities, and the
// panels of the walls that rise to the roof carry the analysis' mark of a
// wall reaching the wall height limit, which the structural-system checks
// count in the walls' shares.

#include <algorithm>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/pictures/storey_plan_picture.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using WR = model::WallMemberRecord;

// The wall-table entries of the framed walls, with their ".Wmem" record.
std::vector<int> FramedWalls() {
    std::vector<int> walls;
    const model::ProjectModel& m = model::Model;
    for (int i = 1; i <= decltype(m.WallTable)::Upper && m.WallTable[i].V6 != 0; ++i)
        if (m.WallTable[i].V13 > 0) walls.push_back(i);
    return walls;
}

}  // namespace

void AddRiskCheckMembers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int s = b.basementStoreys + 1;
    if (s > b.spec.storeys || b.spec.baysY < 2 || b.spec.baysX < 2) return;
    // The framed brick wall of the risky building stands in its frame.
    int record = 0;
    for (int i = 1; i <= decltype(m.WallTable)::Upper && m.WallTable[i].V6 != 0; ++i)
        if (m.WallTable[i].V1 == s - 1 && m.WallTable[i].V4 >= 5) m.WallTable[i].V13 = static_cast<int16_t>(++record);
    int free = 1;
    while (free <= decltype(m.WallTable)::Upper && m.WallTable[free].V6 != 0) ++free;
    const int height = static_cast<int>((b.storeys[static_cast<std::size_t>(s)].level - b.storeys[static_cast<std::size_t>(s) - 1].level) * 100) - 50;
    // A 20 cm brick wall without openings under the last inner X beam, in its
    // frame: effective, it counts in the critical storey's wall area in X.
    const Beam& inner = b.beams[static_cast<std::size_t>(b.XBeam(s, b.spec.baysX - 1, 1))];
    if (free <= decltype(m.WallTable)::Upper) {
        model::WallEntry& w = m.WallTable[free++];
        w = model::WallEntry{};
        w.V1 = static_cast<uint8_t>(s - 1);
        w.V4 = 20;
        w.V5 = static_cast<int16_t>(10000 + height);
        w.V6 = static_cast<int16_t>(inner.lineAxis);
        w.V7 = static_cast<int16_t>(inner.startAxis);
        w.V8 = static_cast<int16_t>(inner.endAxis);
        w.V13 = static_cast<int16_t>(++record);
    }
    // The same wall under an inner Y beam, but without a wall member record:
    // it is not in frame.
    const Beam& across = b.beams[static_cast<std::size_t>(b.YBeam(s, 1, 1))];
    if (free <= decltype(m.WallTable)::Upper) {
        model::WallEntry& w = m.WallTable[free++];
        w = model::WallEntry{};
        w.V1 = static_cast<uint8_t>(s - 1);
        w.V4 = 20;
        w.V5 = static_cast<int16_t>(10000 + height);
        w.V6 = static_cast<int16_t>(across.lineAxis);
        w.V7 = static_cast<int16_t>(across.startAxis);
        w.V8 = static_cast<int16_t>(across.endAxis);
    }
    // A wall-like column: the critical storey's first column 150 x 25.
    const int c = b.ColumnIndex(s, 1);
    if (c >= 1 && c <= decltype(m.ColumnTable)::Upper) {
        m.ColumnTable[c].SizeX = 150;
        m.ColumnTable[c].SizeY = 25;
    }
}

void WriteRiskCheckFiles(const DemoBuilding& b, const std::string& basePath) {
    const model::ProjectModel& m = model::Model;
    // ".Wmem": the framed walls stand between two columns under a beam.
    std::string bytes;
    for (int i : FramedWalls()) {
        const model::WallEntry& e = m.WallTable[i];
        WR r;
        r.Set(WR::PlacementKind, std::uint8_t{0});
        r.Set(WR::Member, static_cast<int16_t>(i));
        r.Set(WR::FirstColumn, std::int16_t{1});
        r.Set(WR::SecondColumn, std::int16_t{2});
        r.Set(WR::TopBeam, std::int16_t{1});
        r.Set(WR::Thickness, static_cast<float>(e.V4 / 100.0));
        bytes.append(reinterpret_cast<const char*>(r.data()), WR::Size);
    }
    if (!bytes.empty()) WriteBytes(basePath + ".Wmem", bytes);
    // The wall-like column is a wall in X in its ".COL" record.
    using VM = model::VerticalMemberRecord;
    const int s = b.basementStoreys + 1;
    const int c = b.ColumnIndex(s, 1);
    RecordPatch<VM> col(basePath + ".COL");
    if (c >= 1 && static_cast<std::size_t>(c) <= col.Count()) col[static_cast<std::size_t>(c)].Set(VM::WallDirection, std::int16_t{1});
    col.Write();
    // The wall panels' earthquake end moments (cases 9 to 12): 1000 tm, over
    // four times the moment capacity of the demo's panels in either sense.
    // (The panels of a wall that rises to the roof carry the analysis' mark of
    // a wall reaching the wall height limit, as the panel writer leaves it.)
    constexpr float PanelQuakeMoment = 1000.0f;
    RecordPatch<VM> panels(basePath + ".SWL");
    for (std::size_t w = 1; w <= panels.Count(); ++w) {
        for (int k = 9; k <= 12; ++k) {
            const float sense = k % 2 == 1 ? -1.0f : 1.0f;
            const bool alongX = k <= 10;
            panels[w].Set(alongX ? VM::TopMomentX : VM::TopMomentY, k, sense * PanelQuakeMoment);
            panels[w].Set(alongX ? VM::BottomMomentX : VM::BottomMomentY, k, -sense * PanelQuakeMoment);
        }
    }
    if (panels.Count() > 0) panels.Write();
    // The storey plans.
    for (int storey = 1; storey <= b.spec.storeys; ++storey)
        WriteBytes(basePath + "_RiskKat" + std::to_string(storey) + ".SGL", StoreyPlanText(b, storey) + "\r\n");
}

}  // namespace demo
