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
//    plates of 4, 6 (concave) and 5 corners with bolts, one turned;
//  - a gable over the first Y bay at the top storey's level: a roof cover
//    from the front eave to the ridge (purlins of "UPN 140" on cleats with
//    two bolts at each end, two tie-rod lines, two X braces of "UPN 80"
//    over purlins 1-3 and 3-5, a square and a concave plate, a brace band
//    past its purlins), and a cover linked to it from the ridge down to the
//    back eave (a ridge purlin, one tie-rod line, stubs at the start with
//    their bolts and a bolt to the linked cover's purlins, one bolt at the
//    end cleats, its purlin count from the spacing);
//  - a wall cover on the front X line of the top storey with a base member
//    of "UPN 160" (the first girt bolted to it, one bolt column at the
//    start) and its cladding on the other face;
//  - two braced panels of "UPN 100" on the top storey's back X line: X
//    bracing with plates on the near face (one concave, one of two points
//    that is not drawn), and chevron bracing on the far face.
//
// Profile numbers are rows of the program folder's "ZOVprofil.lst".

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr int Ipe300 = 11;
constexpr int Upn80 = 67, Upn100 = 68, Upn140 = 70, Upn160 = 71;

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

// ---- Covers ----

model::SteelShellEntry& NewCover(const std::string& name, int storey, const float (&p)[12]) {
    model::ProjectModel& m = model::Model;
    const int k = ++m.SteelShellCount;
    model::SteelShellEntry& c = m.SteelShellTable[k];
    c.Name = name;
    c.StoreyIndex = static_cast<int16_t>(storey);
    c.V33 = p[0], c.V34 = p[1], c.LevelValue = p[2];
    c.V36 = p[3], c.V37 = p[4], c.V38 = p[5];
    c.V39 = p[6], c.V40 = p[7], c.V41 = p[8];
    c.V42 = p[9], c.V43 = p[10], c.V44 = p[11];
    c.V3 = Upn140;
    return c;
}

void Positions(model::SteelShellEntry& c, const std::vector<float>& at) {
    c.ValueCount = static_cast<int16_t>(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) c.Values[static_cast<long>(i + 1)] = at[i];
}

void AddCovers(const DemoBuilding& b) {
    const BuildingSpec& s = b.spec;
    const int top = s.storeys;
    const float level = static_cast<float>(b.storeys[top].level);
    const float below = static_cast<float>(b.storeys[top - 1].level);
    const float X = static_cast<float>(s.baysX * s.spanX), half = static_cast<float>(s.spanY / 2);
    const float ridge = level + 1.0f;

    // The front slope, eave to ridge.
    model::SteelShellEntry& a = NewCover("ROOF FRONT", top, {0, 0, level, X, 0, level, 0, half, ridge, X, half, ridge});
    Positions(a, {0.15f, 0.65f, 1.15f, 1.65f, 2.15f});
    a.V9 = 0;          // a roof
    a.V10 = 2;         // two tie-rod lines
    a.V15 = a.V16 = 0.1f;
    a.V27 = 0;         // the cleat bolts 40 mm from the side edges
    a.V31 = 10;        // plates 10 mm
    a.RowCountC = 3;
    for (int k = 1; k <= 3; ++k) {
        model::SteelShellRowC& brace = a.RowsC[k];
        brace.V1 = Upn80;
        brace.V2 = k == 3 ? 9.0f : static_cast<float>(1 + 2 * k);  // the third band reaches past the purlins
        brace.V3 = 16;
        brace.V4 = 2;
        brace.V5 = brace.V8 = 0.05f;
        brace.V6 = brace.V7 = 0.06f;
        brace.V9 = brace.V10 = 0.05f;
        brace.V11 = brace.V12 = 0.05f;
    }
    a.RowCountD = 2;
    model::PointRow& square = a.RowsD[1];
    square.PointCount = 4;
    square.Points[1] = {0.0f, 0.2f}, square.Points[2] = {0.4f, 0.2f};
    square.Points[3] = {0.4f, 0.6f}, square.Points[4] = {0.0f, 0.6f};
    model::PointRow& concave = a.RowsD[2];
    concave.PointCount = 6;
    const float x1 = X - 0.5f;
    concave.Points[1] = {x1, 0.1f}, concave.Points[2] = {X, 0.1f}, concave.Points[3] = {X, 0.7f};
    concave.Points[4] = {x1 + 0.3f, 0.7f}, concave.Points[5] = {x1 + 0.3f, 0.3f}, concave.Points[6] = {x1, 0.3f};

    // The back slope, ridge to eave, meeting the front one at its first edge.
    const int front = model::Model.SteelShellCount;
    model::SteelShellEntry& r = NewCover("ROOF BACK", top, {0, half, ridge, X, half, ridge, 0, 2 * half, level, X,
                                                            2 * half, level});
    r.V9 = 2;          // its first edge meets another cover
    r.V10 = 1;         // one tie-rod line
    r.V2 = 1.5f;       // the count from the spacing: no positions
    r.ValueCount = 0;
    r.V24 = 2;         // one bolt at the end cleats
    r.V47 = 1;         // stubs at the start
    r.V48 = static_cast<float>(front);
    r.V49 = -0.3f;     // the stub depth, and a bolt to the linked purlins
    r.V50 = 0.1f;
    r.V15 = r.V16 = 0.1f;

    // The wall of the top storey on the front line, with its base member.
    model::SteelShellEntry& w = NewCover("WALL FRONT", top, {0, 0, below, X, 0, below, 0, 0, level, X, 0, level});
    Positions(w, {0.3f, 1.3f, 2.3f});
    w.V9 = 1;          // a wall
    w.V4 = Upn160;     // the base member
    w.V11 = 1;         // cladding on the other face
    w.V14 = 0.15f;     // the girts 0.15 out of the wall plane
    w.V24 = 1;         // one bolt column at the start
    w.V15 = w.V16 = 0.1f;
}

void AddBracedPanels(const DemoBuilding& b) {
    const BuildingSpec& s = b.spec;
    const int top = s.storeys;
    if (top < 1 || s.baysX < 2) return;
    const float z0 = static_cast<float>(b.storeys[top - 1].level), z1 = static_cast<float>(b.storeys[top].level);
    const float y = static_cast<float>(s.baysY * s.spanY);
    const float sx = static_cast<float>(s.spanX);
    AddBracedPanel(0, Upn100, 0, sx, y, z0, z1, top, 0.05f);
    AddBracedPanel(1, Upn100, static_cast<float>((s.baysX - 1) * s.spanX), static_cast<float>(s.baysX * s.spanX), y, z0,
                   z1, top, -0.05f);
}

}  // namespace

// ---- Braced panels ----

void AddBracedPanel(int kind, int profile, float x0, float x1, float y, float z0, float z1, int storey,
                    float eccentricity) {
    model::ProjectModel& m = model::Model;
    model::SteelDetailEntry& p = m.SteelDetailTable[++m.SteelDetailCount];
    p.V2 = static_cast<uint8_t>(kind);
    p.V4 = 16;   // bolt diameter, mm
    p.V5 = 2;    // bolts per group
    p.V12 = 10;  // plate thickness, mm
    p.V14 = static_cast<int16_t>(profile);
    p.V15 = p.V16 = 0.15f;  // offsets at the bottom and top
    p.V17 = p.V18 = 0.2f;   // at the left and right
    p.V19 = eccentricity;
    p.V20 = static_cast<int16_t>(storey);
    const float c[12] = {x0, y, z0, x1, y, z0, x0, y, z1, x1, y, z1};
    for (int i = 0; i < 12; ++i) p.Reals[i + 1] = c[i];
    const float trims[8] = {0.1f, 0.06f, 0.06f, 0.1f, 0.1f, 0.1f, 0, 0};
    for (int i = 0; i < 8; ++i) p.Reals[13 + i] = trims[i];
    // Gusset plates at the lower corners (panel axes from corner 1).
    const float w = x1 - x0;
    p.RowCountE = kind == 1 ? 1 : 3;
    model::PointRow& g1 = p.RowsE[1];
    g1.PointCount = 4;
    g1.Points[1] = {0.05f, 0.05f}, g1.Points[2] = {0.5f, 0.05f}, g1.Points[3] = {0.5f, 0.35f}, g1.Points[4] = {0.05f, 0.4f};
    if (kind == 1) {
        g1.Points[1] = {w / 2 - 0.3f, 0.05f}, g1.Points[2] = {w / 2 + 0.3f, 0.05f};
        g1.Points[3] = {w / 2 + 0.3f, 0.3f}, g1.Points[4] = {w / 2 - 0.3f, 0.3f};
        return;
    }
    model::PointRow& g2 = p.RowsE[2];
    g2.PointCount = 6;
    g2.Points[1] = {w - 0.5f, 0.05f}, g2.Points[2] = {w - 0.05f, 0.05f}, g2.Points[3] = {w - 0.05f, 0.45f};
    g2.Points[4] = {w - 0.2f, 0.45f}, g2.Points[5] = {w - 0.2f, 0.2f}, g2.Points[6] = {w - 0.5f, 0.2f};
    model::PointRow& g3 = p.RowsE[3];
    g3.PointCount = 2;
    g3.Points[1] = {0.1f, 0.1f}, g3.Points[2] = {0.2f, 0.2f};
}

void AddSteelParts(const DemoBuilding& b) {
    if (!b.spec.steelColumns) AddSteelColumns(b);
    AddBeams(b);
    AddColumnParts(b);
    AddTruss(b);
    AddCovers(b);
    AddBracedPanels(b);
}

}  // namespace demo
