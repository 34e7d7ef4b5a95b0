// The analysed infill walls of BuildingSpec::infillWallAnalysis: the brick
// walls that AddInfillWalls put on the outer and inner beams and the garden
// wall, each with its wall member record (".Wmem": masonry class, frame
// members and joints, storey, strut stiffnesses, plan ends, size, axial forces, deductions and
// areas, the strut flags of the wall cases), the wall-direction file (".Wdrc") and the wall-effect seismic
// cases 18 to 21 (-X, +X, -Y, +Y) of ".BEA", ".COL", ".SWL" and ".DIS".

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using WR = model::WallMemberRecord;
using WF = model::WallMemberRecord;

// The share of the seismic forces the frame keeps when the walls take part,
// and the share of the displacements.
constexpr double FrameShare = 0.85;
constexpr double DisplacementShare = 0.7;

struct AnalysedWall {
    int kind = 1, member = 0, masonryClass = 0, topBeam = 0, firstColumn = 0, secondColumn = 0, storey = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, height = 0, thickness = 0;
};

int GardenWall() {
    const model::ProjectModel& m = model::Model;
    int wall = 0;
    for (int w = 1; w <= decltype(m.WallTable)::Upper && m.WallTable[w].V6 != 0; ++w) wall = w;
    return wall;
}

// Record 1 is the garden wall, then the beam walls in beam order.
std::vector<AnalysedWall> AnalysedWalls(const DemoBuilding& b) {
    const model::ProjectModel& m = model::Model;
    std::vector<AnalysedWall> walls;
    if (const int g = GardenWall(); g > 0 && b.beams.size() > 1) {
        const Beam& e = b.beams[1];
        AnalysedWall w;
        w.kind = 0;
        w.member = g;
        w.masonryClass = 1;
        w.storey = m.WallTable[g].V1;
        w.firstColumn = e.startColumn, w.secondColumn = e.endColumn;
        w.x1 = b.nodes[static_cast<std::size_t>(e.startNode)].x, w.y1 = b.nodes[static_cast<std::size_t>(e.startNode)].y;
        w.x2 = b.nodes[static_cast<std::size_t>(e.endNode)].x, w.y2 = b.nodes[static_cast<std::size_t>(e.endNode)].y;
        w.height = m.WallTable[g].V5 % 10000 / 100.0;
        w.thickness = m.WallTable[g].V4 / 100.0;
        walls.push_back(w);
    }
    const int perStorey = b.beamsPerStorey;
    for (int k = 1; k < static_cast<int>(b.beams.size()) && k <= decltype(m.BeamTable)::Upper; ++k) {
        const model::BeamEntry& t = m.BeamTable[k];
        if (t.V18 < 10000 || t.V17 <= 0) continue;
        const Beam& e = b.beams[static_cast<std::size_t>(k)];
        AnalysedWall w;
        w.member = k;
        w.masonryClass = t.V17 >= 20 ? 0 : 1;
        w.storey = e.storey;
        w.topBeam = k + perStorey < static_cast<int>(b.beams.size()) ? k + perStorey : 0;
        w.firstColumn = e.startColumn, w.secondColumn = e.endColumn;
        w.x1 = b.nodes[static_cast<std::size_t>(e.startNode)].x, w.y1 = b.nodes[static_cast<std::size_t>(e.startNode)].y;
        w.x2 = b.nodes[static_cast<std::size_t>(e.endNode)].x, w.y2 = b.nodes[static_cast<std::size_t>(e.endNode)].y;
        w.height = (t.V18 - 10000) / 100.0;
        w.thickness = t.V17 / 100.0;
        walls.push_back(w);
    }
    return walls;
}

// The wall-effect case of a seismic case: -X, +X, -Y, +Y.
void WallEffectCases(float v9, float v10, float v11, float v12, double share, float out[4]) {
    out[0] = static_cast<float>(-share * v9);
    out[1] = static_cast<float>(share * v10);
    out[2] = static_cast<float>(-share * v11);
    out[3] = static_cast<float>(share * v12);
}

template <typename R, std::size_t N>
void PatchCases(const std::string& path, const rt::LoadCaseField (&fields)[N]) {
    RecordPatch<R> file(path);
    for (std::size_t n = 1; n <= file.Count(); ++n) {
        R& r = file[n];
        for (const rt::LoadCaseField f : fields) {
            float c[4];
            WallEffectCases(r.Get(f, 9), r.Get(f, 10), r.Get(f, 11), r.Get(f, 12), FrameShare, c);
            for (int k = 0; k < 4; ++k) r.Set(f, 18 + k, c[k]);
        }
    }
    file.Write();
}

}  // namespace

void AddInfillWallAnalysis(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    m.Setting8_10 = 1;  // the analysis takes the infill walls' effect
    // Brick (class 0) and partition (class 1) masonry: Ew, fcw, ftw in kgf/cm2.
    const float rows[5][3] = {{25000, 25, 2.5f}, {18000, 15, 1.5f}, {30000, 40, 3.5f}, {12000, 10, 1.0f}, {20000, 20, 2.0f}};
    for (int r = 1; r <= 5; ++r)
        if (m.MasonryTable[r][1] == 0)
            for (int c = 1; c <= 3; ++c) m.MasonryTable[r][c] = rows[r - 1][c - 1];
    // A further, smaller window in the first beam wall with openings, after
    // its last opening where the wall has room for it.
    for (int k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        if (m.OpeningTable[k].V1 == 0) break;
        if (m.OpeningTable[k].V2 != 1) continue;
        const int16_t beam = m.OpeningTable[k].V1;
        int end = 0, free = 1;
        for (; free <= decltype(m.OpeningTable)::Upper && m.OpeningTable[free].V1 != 0; ++free)
            if (m.OpeningTable[free].V1 == beam && m.OpeningTable[free].V2 == 1)
                end = std::max(end, m.OpeningTable[free].V3 + m.OpeningTable[free].V4);
        const int room = static_cast<int>(std::lround(b.beams[static_cast<std::size_t>(beam)].length * 100)) - 60;
        if (free <= decltype(m.OpeningTable)::Upper && end + 40 + 100 <= room)
            m.OpeningTable[free] = {beam, 1, static_cast<int16_t>(end + 40), 100, 90, 120, 1};
        break;
    }
    const std::vector<AnalysedWall> walls = AnalysedWalls(b);
    if (!walls.empty() && walls[0].kind == 0) {
        m.WallTable[walls[0].member].V13 = 1;
        // The garden wall's frame of its own concrete (C30, E 320000 kgf/cm2),
        // which the brick wall analysis takes for the frame's modulus.
        if (m.MaterialCount < 10) {
            const int set = ++m.MaterialCount;
            m.MaterialTable[set] = {300, 2, 320000, 0, 0, 2};
            m.WallTable[walls[0].member].V11 = static_cast<uint8_t>(set);
        }
    }
}

void WriteInfillWallAnalysisFiles(const DemoBuilding& b, const std::string& base) {
    const model::ProjectModel& m = model::Model;
    const std::vector<AnalysedWall> walls = AnalysedWalls(b);
    RecordPatch<model::VerticalMemberRecord> columns(base + ".COL");
    auto joint = [&](int column, bool top) -> int16_t {
        if (column < 1 || static_cast<std::size_t>(column) > columns.Count()) return 0;
        using VM = model::VerticalMemberRecord;
        return columns[static_cast<std::size_t>(column)].Get(top ? VM::TopJoint : VM::BottomJoint);
    };
    std::string bytes;
    for (const AnalysedWall& w : walls) {
        WR r;
        const double axis = std::hypot(w.x2 - w.x1, w.y2 - w.y1);
        const double c = 0.15;  // half a 30 cm column at each end
        const double L = axis - 2 * c, H = w.height, t = w.thickness, diag = std::hypot(L, H);
        const double Ew = m.MasonryTable[w.masonryClass + 1][1] * 10.0;  // t/m2
        const double a = 0.12 * diag;                                     // strut width
        const double A0 = a * t, A1 = 0.9 * a * t;
        r.Set(WR::MasonryClass, static_cast<uint8_t>(w.masonryClass));
        r.Set(WR::PairSelector, static_cast<uint8_t>(w.kind == 1 ? 1 : 2));
        r.Set(WR::PlacementKind, static_cast<uint8_t>(w.kind));
        r.Set(WR::Member, static_cast<int16_t>(w.member));
        r.Set(WF::FirstColumn, static_cast<int16_t>(w.firstColumn));
        r.Set(WF::SecondColumn, static_cast<int16_t>(w.secondColumn));
        r.Set(WF::TopBeam, static_cast<int16_t>(w.topBeam));
        // The frame joints at the foot and head of the two columns.
        r.Set(WF::JointBottomA, joint(w.firstColumn, false));
        r.Set(WF::JointTopA, joint(w.firstColumn, true));
        r.Set(WF::JointBottomB, joint(w.secondColumn, false));
        r.Set(WF::JointTopB, joint(w.secondColumn, true));
        r.Set(WF::MemberStorey, static_cast<int16_t>(w.storey));
        const double cos2 = (L / diag) * (L / diag);
        r.Set(WF::StrutStiffness0, static_cast<float>(Ew * A0 / diag * cos2));
        r.Set(WF::StrutStiffness1, static_cast<float>(Ew * A1 / diag * cos2));
        r.Set(WF::StartX, static_cast<float>(w.x1));
        r.Set(WF::StartY, static_cast<float>(w.y1));
        r.Set(WF::EndX, static_cast<float>(w.x2));
        r.Set(WF::EndY, static_cast<float>(w.y2));
        r.Set(WF::Height, static_cast<float>(H));
        r.Set(WF::Thickness, static_cast<float>(t));
        r.Set(WF::FemaStiffness, static_cast<float>(0.8 * Ew * A0 / diag * cos2));
        r.Set(WF::AxialForce(1, 0), static_cast<float>(-12.5 * t * L));
        r.Set(WF::AxialForce(1, 1), static_cast<float>(-11.0 * t * L));
        r.Set(WF::AxialForce(2, 0), static_cast<float>(-6.5 * t * L));
        r.Set(WF::AxialForce(2, 1), static_cast<float>(-6.0 * t * L));
        r.Set(WF::StartDeduction, static_cast<float>(c));
        r.Set(WF::EndDeduction, static_cast<float>(c));
        r.Set(WF::Acw, static_cast<float>(L * t));
        r.Set(WF::HorizontalArea, static_cast<float>(L * t));
        r.Set(WF::StrutArea0, static_cast<float>(A0));
        r.Set(WF::StrutArea1, static_cast<float>(A1));
        // The diagonals the frame drawing shows: a wall along X in the X cases
        // (flag 1 under -X, 2 under +X), a wall along Y in the Y cases.
        const bool alongX = std::fabs(w.x2 - w.x1) >= std::fabs(w.y2 - w.y1);
        r.Set(WF::StrutFlag(alongX ? 17 : 19), std::int8_t{1});
        r.Set(WF::StrutFlag(alongX ? 18 : 20), std::int8_t{2});
        bytes.append(reinterpret_cast<const char*>(r.data()), WR::Size);
    }
    WriteBytes(base + ".Wmem", bytes);
    // ".Wdrc": per case -X, +X, -Y, +Y and storey row, the rigidity centre
    // (Xr, Yr), the period, the storey shear with the walls, the walls' share
    // and its sum from the top.
    const int N = b.spec.storeys;
    const double lx = b.spec.baysX * b.spec.spanX, ly = b.spec.baysY * b.spec.spanY;
    std::vector<double> wdrc;
    for (int d = 1; d <= 4; ++d) {
        double sum = 0;
        for (int s = 1; s <= N; ++s) {
            const double shear = 40.0 * (N - s + 1), share = 0.15 * shear;
            sum += share;
            wdrc.insert(wdrc.end(), {lx / 2 + 0.1 * d, ly / 2 - 0.05 * d, 0.45 + 0.01 * d, shear, share, sum});
        }
    }
    WriteBytes(base + ".Wdrc", std::string(reinterpret_cast<const char*>(wdrc.data()), wdrc.size() * 8));
    // The wall-effect cases of the member results.
    using BR = model::BeamRecord;
    using VM = model::VerticalMemberRecord;
    const rt::LoadCaseField beamFields[] = {BR::LeftMoment, BR::RightMoment, BR::LeftTorsion, BR::RightTorsion,
                                            BR::LeftShear,  BR::RightShear,  BR::AxialForce};
    const rt::LoadCaseField memberFields[] = {VM::AxialForce,    VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY,
                                              VM::BottomMomentY, VM::ShearX,     VM::ShearY};
    PatchCases<BR>(base + ".BEA", beamFields);
    PatchCases<VM>(base + ".COL", memberFields);
    if (std::filesystem::exists(base + ".SWL")) PatchCases<VM>(base + ".SWL", memberFields);
    // ".DIS": the blocks of cases 18 to 21 from those of 9 to 12.
    {
        const std::string dis = ReadBytes(base + ".DIS");
        std::vector<float> v(dis.size() / 4);
        std::memcpy(v.data(), dis.data(), v.size() * 4);
        const std::size_t S = v.size() / CaseCount;
        for (std::size_t i = 0; i < S; ++i) {
            float c[4];
            WallEffectCases(v[8 * S + i], v[9 * S + i], v[10 * S + i], v[11 * S + i], DisplacementShare, c);
            for (std::size_t k = 0; k < 4; ++k) v[(17 + k) * S + i] = c[k];
        }
        WriteBytes(base + ".DIS", std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4));
    }
}

}  // namespace demo
