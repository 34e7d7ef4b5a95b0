// Masonry walls cut into piers by their openings (BuildingSpec::masonryWalls).
//
// Every beam of every storey carries a wall. In the masonry building every
// wall is masonry, the walls along X of the brick class (kind 6, whose
// values stand in the masonry class table) and those along Y of the stone
// class (kind 8), and the columns (the polygon columns too) are masonry
// piers of the brick class; the brick building is the same with every wall
// of the brick class. In the mixed building the walls along X are masonry
// (brick on odd storeys, stone on even ones) and the walls along Y and the
// columns concrete, but for its first column when a brick one is asked for.
//
// The masonry walls take, in turn: no opening (and no concrete beam over
// the wall); a window and a door; a door at the wall's start (a pier of no
// length) beside a low window (piers below 1 m) with jackets of 10 and 4 cm
// on the faces exchanged; and one wide window with jackets of 5 and 10 cm.
// When asked for, the walls of the two lowest storeys are basement walls.

#include "tools/demo/demo_masonry_walls.h"

#include <cstdint>
#include <sstream>

#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/pictures/storey_plan_picture.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

struct Opening {
    int position, width, sill, height;  // cm
};

bool MasonryWallOf(const DemoBuilding& b, const Wall& w) { return b.spec.masonryWalls != 2 || w.alongX; }

int ClassOf(const DemoBuilding& b, const Wall& w) {
    if (b.spec.masonryWalls == 3) return MasonryBrickClass;
    if (b.spec.masonryWalls == 1) return w.alongX ? MasonryBrickClass : MasonryStoneClass;
    return w.storey % 2 == 1 ? MasonryBrickClass : MasonryStoneClass;
}

}  // namespace

bool ParseMasonryWalls(const std::string& value, BuildingSpec& spec) {
    std::stringstream in(value);
    std::string kind, option;
    std::getline(in, kind, ',');
    if (kind == "masonry") spec.masonryWalls = 1;
    else if (kind == "mixed") spec.masonryWalls = 2;
    else if (kind == "brick") spec.masonryWalls = 3;
    else return false;
    while (std::getline(in, option, ',')) {
        if (option == "existing") spec.masonryAssessment = 1;
        else if (option == "risky") spec.masonryAssessment = 2;
        // 2 pier heights from the openings, 4 the factor 1.2 at wall
        // junctions, 8 with 2 the 1 m rule of low piers.
        else if (option == "piers") spec.optionValues += " 32.7=14";
        else if (option == "kn") spec.optionValues += " 3.2=1";
        else if (option == "basement") spec.masonryBasementWalls = true;
        else if (option == "brickcolumn") spec.masonryMixedBrickColumn = true;
        else if (!option.empty()) return false;
    }
    spec.shearWalls = false;
    spec.basement = false;
    spec.specialMembers = spec.beamDetails = false;
    // Half of the count goes on X beams and half on Y beams: enough for every beam.
    spec.shearWallsPerStorey = 2 * (spec.baysX * (spec.baysY + 1) + spec.baysY * (spec.baysX + 1));
    return true;
}

void AddMasonryPierWalls(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    // Brick: 12 kg/cm2, E 15000 kg/cm2, its cracking stress 1.2 kg/cm2 in the
    // masonry class table. Stone: 6 kg/cm2, E 25000 kg/cm2, not in the table.
    m.MaterialTable[MasonryBrickClass] = {12, 6, 15000, 1.8f, 0, 0};
    m.MaterialTable[MasonryStoneClass] = {6, 8, 25000, 2.2f, 0, 0};
    m.MasonryTable[MasonryBrickClass][1] = 15000;
    m.MasonryTable[MasonryBrickClass][2] = 12;
    m.MasonryTable[MasonryBrickClass][3] = 1.2f;
    if (m.MaterialCount < MasonryStoneClass) m.MaterialCount = MasonryStoneClass;
    if (b.spec.masonryAssessment >= 1) {
        m.OptionBits = b.spec.masonryAssessment == 2 ? 3.0f : 1.0f;
        m.StiffnessFactorsPacked = MasonryAssessmentFactors;
    }
    // The brick building stands on a site of low seismicity (a twelfth of
    // the demo's spectral accelerations), so that its storeys' walls fall
    // short in different shares.
    if (b.spec.masonryWalls == 3 && m.SpectralAccelerationS > 0) {
        const float k = 0.08f;
        m.SpectralAccelerationS *= k;
        m.SpectralAcceleration1 *= k;
        m.Setting11_4 *= k;
        m.Setting11_5 *= k;
    }
    if (b.spec.masonryWalls != 2) {
        for (int c = 1; c <= b.ColumnCount(); ++c) m.ColumnTable[c].MaterialNumber = MasonryBrickClass;
        // A polygon column is written from its own entry, which the reader
        // appends after the plain columns: it is of brick too.
        for (int k = 1; k <= m.PolygonColumnCount; ++k) m.PolygonColumnTable[k].V3 = MasonryBrickClass;
    } else if (b.spec.masonryMixedBrickColumn && b.ColumnCount() >= 1) {
        // When asked for, the mixed building's first column is a brick pier.
        m.ColumnTable[1].MaterialNumber = MasonryBrickClass;
    }

    int free = 1;
    while (free <= decltype(m.OpeningTable)::UBound() && m.OpeningTable[free].V1 != 0) ++free;
    auto open = [&](int beam, const Opening& o) {
        if (free > decltype(m.OpeningTable)::UBound() - 1) return;
        model::OpeningEntry& e = m.OpeningTable[free++];
        e.V1 = static_cast<std::int16_t>(beam);
        e.V2 = 2;
        e.V3 = static_cast<std::int16_t>(o.position);
        e.V4 = static_cast<std::int16_t>(o.width);
        e.V5 = static_cast<std::int16_t>(o.sill);
        e.V6 = static_cast<std::int16_t>(o.height);
    };
    const int storeyHeight = static_cast<int>(b.spec.storeyHeight * 100 + 0.5);
    int turn = 0;
    for (int t = 1; t <= b.WallCount(); ++t) {
        const Wall& w = b.walls[static_cast<std::size_t>(t)];
        if (w.beam < 1 || w.beam > decltype(m.BeamTable)::UBound()) continue;
        model::BeamEntry& e = m.BeamTable[w.beam];
        if (!MasonryWallOf(b, w)) {
            e.MaterialNumber = 0;
            continue;
        }
        e.MaterialNumber = static_cast<std::uint8_t>(ClassOf(b, w));
        e.Width = static_cast<std::int16_t>(w.alongX ? 25 : 19);
        e.Depth = static_cast<std::int16_t>(storeyHeight);  // the wall's own height
        e.V9 = MasonryWallDepth;
        const int length = static_cast<int>(w.length * 100);  // axis to axis, cm
        switch (turn++ % 4) {
            case 0:
                e.V9 = 0;
                break;
            case 1:
                open(w.beam, {length / 8, 120, 90, 120});
                open(w.beam, {length / 2, 100, 0, 220});
                break;
            case 2:
                open(w.beam, {0, 80, 0, 210});
                open(w.beam, {150, 100, 120, 60});
                e.V25 = -1004;
                break;
            default:
                open(w.beam, {length / 4, 150, 80, 140});
                e.V25 = 510;
                break;
        }
    }
}

void WriteMasonryPierResults(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    if (b.WallCount() < 1) return;
    // The walls' heights, and the live load the floors hand to them: a
    // quarter of their dead load.
    RecordPatch<VM> walls(basePath + ".SWL");
    for (std::size_t t = 1; t <= walls.Count(); ++t) {
        VM& r = walls[t];
        r.Set(VM::Height, static_cast<float>(b.StoreyHeight(b.walls[t].storey)));
        r.Set(VM::AxialForce, 2, 0.25f * r.Get(VM::AxialForce, 1));
        // The analysis program's basement-wall mark, on the walls of the two
        // lowest storeys (project storeys 0 and 1 of their records) when asked for.
        if (b.spec.masonryBasementWalls && b.walls[t].storey <= 2) r.Set(model::masonry_fields::BasementWallMark, std::uint8_t{1});
    }
    walls.Write();
    // When asked for, the storey wall pictures a masonry report of the viewer
    // leaves beside the project, one picture text per storey ("_Kat<n>.SGL");
    // the printed wall-based analysis puts each on the page before its
    // storey's table. Without them the viewer draws its own.
    if (!b.spec.masonryStoreyPictures) return;
    for (int storey = 1; storey <= b.spec.storeys; ++storey)
        WriteBytes(basePath + "_Kat" + std::to_string(storey) + ".SGL", StoreyPlanText(b, storey) + "\r\n");
}

}  // namespace demo
