// The steel parts of the 3D view (BuildingSpec::steelParts), put into a
// demo project on request:
//
//  - two steel beams of "IPE 300" on the back X line of the top storey
//    (the inner bays): the first with an end plate and four bolts at its
//    start, a web bolt of the beam end, a concave outline plate and a
//    triangular stiffener, and at its end a channel seat with a bolt, two
//    top-flange bolts and one bolt of an unknown kind; the second with a
//    "2#300x12" plate at its start in the beam's end frame;
//  - the bare steel column line of BuildingSpec::steelColumns (made here
//    when that flag is off): a base plate with grout bed and four anchor
//    rods at the foot of the lowest one; at the head of the top one a cap
//    plate with four bolts, a five-corner shaped plate and a channel
//    bracket with a bolt of its own and a bolt of the column;
//  - a truss over the last Y bay at the top storey's level: chords of
//    "HE 160 A", posts and diagonals of "UPN 100" (diagonals cut at 45
//    degrees, one post rolled a quarter turn, one with an eccentricity),
//    a brace of an angle that the profile list does not hold, and gusset
//    plates of 4, 6 (concave) and 5 corners with bolts, one turned.
//
// Profile numbers are rows of the program folder's "ZOVprofil.lst".

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr int Ipe300 = 11;

struct PartValues {
    std::string name;
    int owner = 0, end = 0, shift = 0, mode = 0, length = 0, shape = 0, thickness = 0;
    float off2 = 0, off1 = 0, off3 = 0;
    float axes[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// Appends an end part; returns its number.
int AddPart(const PartValues& v) {
    model::ProjectModel& m = model::Model;
    const int k = ++m.SteelMemberCount;
    model::SteelMemberEntry& e = m.SteelMemberTable[k];
    e.Name = v.name;
    e.V1 = static_cast<int16_t>(v.owner);
    e.V3 = static_cast<int16_t>(v.end);
    e.V4 = static_cast<uint8_t>(v.shift);
    e.V5 = static_cast<uint8_t>(v.mode);
    e.V6 = static_cast<int16_t>(v.length);
    e.V7 = static_cast<int16_t>(v.shape);
    e.V8 = static_cast<int16_t>(v.thickness);
    e.V9 = v.off2, e.V10 = v.off1, e.V11 = v.off3;
    float* axes[9] = {&e.V12, &e.V13, &e.V14, &e.V15, &e.V16, &e.V17, &e.V18, &e.V19, &e.V20};
    for (int i = 0; i < 9; ++i) *axes[i] = v.axes[i];
    return k;
}

struct BoltValues {
    int owner = 0, diameter = 16, noShift = 0, end = 0, kind = 0, length = 30, shank = 50, anchor = 0;
    float off2 = 0, off3 = 0;
    int axial = 0;
};

void AddBolt(const BoltValues& v) {
    model::ProjectModel& m = model::Model;
    model::SteelItemEntry& e = m.SteelItemTable[++m.SteelItemCount];
    e.V1 = v.owner;
    e.V2 = static_cast<int16_t>(v.diameter);
    e.V4 = static_cast<uint8_t>(v.noShift);
    e.V5 = static_cast<uint8_t>(v.end);
    e.V6 = static_cast<uint8_t>(v.kind);
    e.V7 = static_cast<int16_t>(v.length);
    e.V8 = static_cast<int16_t>(v.shank);
    e.V9 = static_cast<uint8_t>(v.anchor);
    e.V10 = v.off2, e.V11 = v.off3;
    e.V12 = static_cast<int16_t>(v.axial);
}

// Appends a plate shape of the corners (mm); returns its number.
int AddShape(int thickness, const std::vector<std::pair<int, int>>& corners) {
    model::ProjectModel& m = model::Model;
    const int k = ++m.SteelGroupCount;
    model::SteelGroupEntry& e = m.SteelGroupTable[k];
    e.PartCount = static_cast<int16_t>(corners.size());
    e.V3 = static_cast<int16_t>(thickness);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        e.Parts[static_cast<long>(i + 1)].A = static_cast<int16_t>(corners[i].first);
        e.Parts[static_cast<long>(i + 1)].B = static_cast<int16_t>(corners[i].second);
    }
    return k;
}

// Four bolts at (+-a, +-b) mm.
void FourBolts(BoltValues v, float a, float b) {
    for (const float s : {-1.0f, 1.0f})
        for (const float t : {-1.0f, 1.0f}) {
            v.off2 = s * a;
            v.off3 = t * b;
            AddBolt(v);
        }
}

void AddBeams(const DemoBuilding& b) {
    const BuildingSpec& s = b.spec;
    if (s.baysX < 3) return;
    model::ProjectModel& m = model::Model;
    const int rows[2] = {b.XBeam(s.storeys, 1, s.baysY), b.XBeam(s.storeys, 2, s.baysY)};
    for (const int row : rows) {
        model::BeamEntry& e = m.BeamTable[row];
        e.ProfileNumber = Ipe300;
        e.Width = 15;
        e.Depth = 30;
    }
    const int a = rows[0];
    const int concave = AddShape(10, {{0, 0}, {-150, 0}, {-150, 50}, {-50, 50}, {-50, 250}, {0, 250}});
    const int triangle = AddShape(8, {{0, 0}, {-100, 0}, {0, 150}});
    // Start: the end plate in the cut plane, its bolts, the outline plates.
    m.BeamTable[a].V27 = AddPart({"1#160x12", a, 1, 0, 1, 300, 0, 12, 0, 0, 0, {0, 1, 0, 1, 0, 0, 0, 0, 1}});
    FourBolts({100000 + m.SteelMemberCount, 16, 0, 0, 0, 30, 50}, 50, 80);
    AddPart({"WEB PLATE", a, 1, 0, 0, 0, concave, 0, 0, 0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
    AddPart({"STIFFENER", a, 1, 0, 0, 0, triangle, 0, 0, -0.4f, -0.01f, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
    AddBolt({a, 16, 0, 1, 0, 57, 70, 0, 60, 0, 30});
    // End: a channel seat under the bottom flange with its bolt, two bolts
    // through the top flange and one of a kind the drawing does not know.
    m.BeamTable[a].V28 = AddPart({"UPN 100", a, 2, 0, 0, 200, 0, 0, 0.1f, 0, -0.35f, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
    AddBolt({100000 + m.SteelMemberCount, 12, 0, 0, 2, 20, 40, 0, 0, -100, 0});
    for (const float side : {-40.0f, 40.0f}) AddBolt({a, 16, 1, 2, 1, 15, 40, 0, side, 80, 0});
    AddBolt({a, 16, 1, 2, 3, 15, 40, 0, 0, 80, 0});
    // The second beam: a plate of the end frame at its start only.
    m.BeamTable[rows[1]].V27 = AddPart({"2#300x12", rows[1], 1, 1, 0, 150, 0, 12, 0, 0.05f, 0, {0, 1, 0, 1, 0, 0, 0, 0, 1}});
}

void AddColumnParts(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    int lowest = 0, highest = 0;
    for (int c = 1; c <= b.ColumnCount(); ++c) {
        const model::ColumnEntry& e = m.ColumnTable[c];
        if (e.ProfileNumber <= 0 || m.NodeTable[e.Number % m.ColumnDivisor].Kind != 0) continue;
        if (lowest == 0) lowest = c;
        highest = c;
    }
    if (lowest == 0) return;
    for (const int c : {lowest, highest}) {
        model::ColumnEntry& e = m.ColumnTable[c];
        e.V26 = 0, e.V27 = 0, e.V28 = -1;  // the foot plane, level
        e.V29 = 0, e.V30 = 0, e.V31 = 1;   // the head plane, level
    }
    // The foot: a base plate on its grout bed with four anchor rods.
    m.ColumnTable[lowest].V18 = AddPart({"1#400x20", 30000 + lowest, 1, 0, 2, 400, 0, 20, 0, 0, 0, {0, 0, 1, 1, 0, 0, 0, 1, 0}});
    FourBolts({100000 + m.SteelMemberCount, 24, 1, 0, 0, 400, 500, 1}, 150, 150);
    // The head: a cap plate with four bolts, a shaped plate, a bracket.
    m.ColumnTable[highest].V19 = AddPart({"1#300x15", 30000 + highest, 2, 0, 1, 300, 0, 15, 0, 0, 0, {0, 0, 1, 1, 0, 0, 0, 1, 0}});
    FourBolts({100000 + m.SteelMemberCount, 20, 1, 0, 0, 40, 60}, 100, 100);
    const int gusset = AddShape(12, {{0, 0}, {200, 0}, {200, 100}, {100, 200}, {0, 200}});
    AddPart({"GUSSET", 30000 + highest, 2, 0, 0, 0, gusset, 0, 0, 0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
    AddPart({"UPN 100", 30000 + highest, 2, 0, 0, 150, 0, 0, 0.1f, -0.3f, 0, {0, 0, 1, 1, 0, 0, 0, 1, 0}});
    AddBolt({100000 + m.SteelMemberCount, 12, 1, 0, 0, 20, 40, 0, 0, 0, 10});
    AddBolt({highest, 12, 1, 0, 0, 20, 40, 0, 0, -200, 40});
}

model::SteelFrameSection Member(const std::string& label, const std::string& profile, double x0, double z0, double x1,
                                double z1) {
    model::SteelFrameSection s;
    s.TextA = label;
    s.TextB = profile;
    s.V1 = 2;
    s.V10 = static_cast<float>(x0), s.V11 = static_cast<float>(z0);
    s.V13 = static_cast<float>(x1), s.V14 = static_cast<float>(z1);
    return s;
}

void AddTruss(const DemoBuilding& b) {
    const BuildingSpec& s = b.spec;
    model::ProjectModel& m = model::Model;
    const int top = s.storeys;
    const float level = static_cast<float>(b.storeys[top].level);
    const double length = s.baysX * s.spanX - 0.2;
    const float y = static_cast<float>((s.baysY - 0.5) * s.spanY);
    const int k = ++m.SteelFrameCount;
    model::SteelFrameEntry& t = m.SteelFrameTable[k];
    t.Name = "T" + std::to_string(k);
    t.Name2 = "GUSSET TRUSS";
    t.StoreyIndex = static_cast<int16_t>(top);
    t.V10 = 50;   // 50 mm above the axis
    t.V14 = 100;  // the members from 100 mm along the axis
    t.V23 = 0, t.V24 = y, t.LevelValue = level;
    t.V26 = static_cast<float>(s.baysX * s.spanX), t.V27 = y, t.V28 = level;
    const int panels = 6;
    const double p = length / panels, h = 1.2;
    int n = 0;
    for (int i = 0; i < panels; ++i) {
        for (const double z : {0.0, h}) {
            model::SteelFrameSection chord = Member((z == 0 ? "BC" : "TC") + std::to_string(i + 1), "HE 160 A", i * p, z,
                                                    (i + 1) * p, z);
            chord.V1 = 1;  // a chord, which the plan draws
            t.Sections[++n] = chord;
        }
        const bool rising = i < panels / 2;
        model::SteelFrameSection d = Member("D" + std::to_string(i + 1), "UPN 100", rising ? i * p : (i + 1) * p, 0,
                                            rising ? (i + 1) * p : i * p, h);
        d.V18 = d.V19 = 450;  // cut at 45 degrees
        d.V6 = d.V7 = 80;
        t.Sections[++n] = d;
    }
    for (int i = 0; i <= panels; ++i) {
        model::SteelFrameSection v = Member("V" + std::to_string(i + 1), "UPN 100", i * p, 0, i * p, h);
        v.V6 = v.V7 = 80;
        if (i == 1) v.V5 = 90;   // rolled a quarter turn
        if (i == 2) v.V16 = 50;  // 50 mm off the system line
        t.Sections[++n] = v;
    }
    t.Sections[++n] = Member("BR1", "L 100x65x8", 0, 0, 2 * p, h);
    t.SectionCount = static_cast<int16_t>(n);

    // Gusset plates at the bottom chord: rectangles at the quarter points,
    // a concave one in the middle, a five-corner one at the start and a
    // turned end plate at the end.
    auto plate = [&](int corners, float along, const std::vector<std::pair<int, int>>& pts,
                     const std::vector<std::pair<int, int>>& bolts, int side, int turned) {
        model::SteelFrameJoint& j = t.Joints[++t.JointCount];
        j.RowCountA = static_cast<int16_t>(corners);
        j.V2 = 10;
        j.V3 = along;
        j.V4 = 0;
        j.V6 = static_cast<int16_t>(turned);
        j.RowCountB = static_cast<int16_t>(bolts.size());
        j.V8 = 16;
        j.V9 = static_cast<int16_t>(side);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            j.RowsA[static_cast<long>(i + 1)].V1 = static_cast<int16_t>(pts[i].first);
            j.RowsA[static_cast<long>(i + 1)].V2 = static_cast<int16_t>(pts[i].second);
        }
        for (std::size_t i = 0; i < bolts.size(); ++i) {
            j.RowsB[static_cast<long>(i + 1)].V1 = static_cast<int16_t>(bolts[i].first);
            j.RowsB[static_cast<long>(i + 1)].V2 = static_cast<int16_t>(bolts[i].second);
        }
    };
    const std::vector<std::pair<int, int>> rect{{-250, -100}, {250, -100}, {250, 300}, {-250, 300}};
    for (const int i : {2, 4})
        plate(4, static_cast<float>(i * p), rect, {{-150, 150}, {150, 150}}, i == 4 ? -1 : 0, 0);
    plate(6, static_cast<float>(3 * p), {{-300, -100}, {300, -100}, {300, 100}, {80, 100}, {80, 400}, {-80, 400}},
          {{-200, 0}, {200, 0}, {0, 250}}, 0, 0);
    plate(5, 0, {{0, -100}, {300, -100}, {300, 200}, {100, 400}, {0, 400}}, {{150, 0}, {150, 250}}, 0, 0);
    plate(4, static_cast<float>(length), {{-100, -100}, {100, -100}, {100, 300}, {-100, 300}}, {{0, 0}, {0, 200}}, 0, 1);
}

}  // namespace

void AddSteelParts(const DemoBuilding& b) {
    if (!b.spec.steelColumns) AddSteelColumns(b);
    AddBeams(b);
    AddColumnParts(b);
    AddTruss(b);
}

}  // namespace demo
