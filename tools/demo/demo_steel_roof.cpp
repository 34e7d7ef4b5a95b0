// A steel roof over the top storey, put into a demo project on request
// (BuildingSpec::steelRoof), for the storey plan and the 3D view:
//
//  - a truss along X over the middle of the first Y bay, spanning the
//    building: three top-chord members of "HE 200 A" (kind 1), with the
//    diagonals and posts between them (kind 2 and 3, not on the plan);
//  - a roof cover over the last Y bay, sloping up by 0.5 m towards the back:
//    purlins of profile 5 ("IPE 160") in five rows, two sag-rod lines, two
//    bracing bays of profile 67 ("UPN 80") and one skylight opening.
//
// Profile numbers are rows of the program folder's "ZOVprofil.lst".

#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

model::SteelFrameSection TrussMember(const std::string& label, const std::string& profile, int kind, double startX,
                                     double startZ, double endX, double endZ) {
    model::SteelFrameSection m;
    m.TextA = label;
    m.TextB = profile;
    m.V1 = static_cast<int16_t>(kind);
    m.V10 = static_cast<float>(startX);
    m.V11 = static_cast<float>(startZ);
    m.V13 = static_cast<float>(endX);
    m.V14 = static_cast<float>(endZ);
    return m;
}

}  // namespace

void AddSteelRoof(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const BuildingSpec& s = b.spec;
    const int top = s.storeys;
    const float level = static_cast<float>(b.storeys[top].level);
    const double length = s.baysX * s.spanX;

    // The truss: its axis at the top storey's level, 1.5 m deep.
    m.SteelFrameCount = 1;
    model::SteelFrameEntry& t = m.SteelFrameTable[1];
    t.Name = "T1";
    t.Name2 = "ROOF TRUSS";
    t.StoreyIndex = static_cast<int16_t>(top);
    const float y = static_cast<float>(s.spanY / 2);
    t.V23 = 0;
    t.V24 = y;
    t.LevelValue = level;
    t.V26 = static_cast<float>(length);
    t.V27 = y;
    t.V28 = level;
    int n = 0;
    const int panels = s.baysX;
    for (int k = 0; k < panels; ++k) {
        const double x0 = k * s.spanX, x1 = (k + 1) * s.spanX;
        model::SteelFrameSection chord = TrussMember("TC" + std::to_string(k + 1), "HE 200 A", 1, x0, 1.5, x1, 1.5);
        chord.V6 = chord.V7 = 50;  // 50 mm short of the joints at both ends
        t.Sections[++n] = chord;
        t.Sections[++n] = TrussMember("BC" + std::to_string(k + 1), "HE 160 A", 2, x0, 0, x1, 0);
        t.Sections[++n] = TrussMember("D" + std::to_string(k + 1), "UPN 100", 3, x0, 0, x1, 1.5);
    }
    t.SectionCount = static_cast<int16_t>(n);

    // The cover over the last Y bay.
    m.SteelShellCount = 1;
    model::SteelShellEntry& c = m.SteelShellTable[1];
    c.Name = "ROOF 1";
    const float y0 = static_cast<float>((s.baysY - 1) * s.spanY), y1 = static_cast<float>(s.baysY * s.spanY);
    c.V33 = 0, c.V34 = y0, c.LevelValue = level;
    c.V36 = static_cast<float>(length), c.V37 = y0, c.V38 = level;
    c.V39 = 0, c.V40 = y1, c.V41 = level + 0.5f;
    c.V42 = static_cast<float>(length), c.V43 = y1, c.V44 = level + 0.5f;
    c.StoreyIndex = static_cast<int16_t>(top);
    c.V3 = 5;    // purlin profile
    c.V9 = 0;    // a roof cover
    c.V10 = 2;   // sag-rod lines
    c.V2 = 0;    // spacing: the rows are given
    c.ValueCount = 5;
    c.V12 = 0.2f;  // start and end margin
    c.V13 = 0.2f;
    c.V15 = 0.1f;  // start and end trim
    c.V16 = 0.1f;
    // Two bracing bays of UPN 80, between rows 1-3 and 3-5 (evenly spaced rows).
    c.RowCountC = 2;
    for (int p = 1; p <= 2; ++p) {
        model::SteelShellRowC& bay = c.RowsC[p];
        bay.V1 = 67;
        bay.V2 = static_cast<float>(1 + 2 * p);
        bay.V5 = bay.V8 = bay.V9 = bay.V10 = 0.05f;
    }
    // A skylight in the middle of the cover (u along X, v up the slope).
    c.RowCountD = 1;
    model::PointRow& o = c.RowsD[1];
    const float u0 = static_cast<float>(length / 2 - 1), v0 = static_cast<float>(s.spanY / 2 - 0.75);
    o.PointCount = 4;
    o.Points[1] = {u0, v0};
    o.Points[2] = {u0 + 2, v0};
    o.Points[3] = {u0 + 2, v0 + 1.5f};
    o.Points[4] = {u0, v0 + 1.5f};
}

}  // namespace demo
