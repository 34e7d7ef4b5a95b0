/*
 * Writes a demo building's finite-element results as binary and text files, with forces and
 * displacements worked out from closed formulas rather than by a solver. WriteFeaModelFiles fills
 * arrays of meshes, joints, joint results, frames and members, puts their counts in a header, and
 * then writes the mode, vector and seismic files for the same joints and storeys. FeaGrid ties the
 * records together, since each joint number follows from storey and grid position.
 * WriteStairModelFile stands apart and numbers its own small mesh. The building must be complete
 * before either call, and the foundation members also read the global project model.
 */
#include "tools/demo/demo_fea_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <sstream>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/stair_mesh_file.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_rows.h"

namespace demo {

namespace {

using MR = model::FeaMemberRecord;
// Results are stored under cases 1 to 15. The number also goes into the ".Fea3D" header, so the
// loops and the header stay in step through this constant.
constexpr int FeaCases = 15;

// Copies a record's bytes as they lie in memory, with no separator or length, so the file layout
// is exactly the record layout.
template <typename R>
void Append(std::string& out, const R& r) {
    out.append(reinterpret_cast<const char*>(r.data()), R::size());
}
// Writes sizeof(T) raw bytes. Callers name the type where the argument's own type might not have
// the width that the file needs.
template <typename T>
void AppendValue(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

// A member value of finite-element case c (1 G, 2 Q, 3..7 the live-load
// patterns, 9/10 +X/-X and 11/12 +Y/-Y seismic; the others are not run).
double CaseValue(const Base& v, int c) {
    if (c == 1) return v.g;
    if (c >= 2 && c <= 7) return v.q;
    if (c == 9) return v.ex;
    if (c == 10) return -v.ex;
    if (c == 11) return v.ey;
    if (c == 12) return -v.ey;
    return 0;
}

// Only the dead-load case 1 and the live-load cases 2 to 7 load the span. In the seismic cases the
// load is 0, which leaves a straight moment line between the beam ends.
double LineLoad(const Beam& bm, int c) { return c == 1 ? bm.lineLoadG : c >= 2 && c <= 7 ? bm.lineLoadQ : 0; }

struct PlanPoint {
    double x = 0, y = 0;
};
// Grid indices count half bays, so with a span of 6 in X, gi 3 lies at 9, the middle of the second
// bay. Even indices fall on the column lines.
PlanPoint GridPoint(const DemoBuilding& b, int gi, int gj) { return {gi * b.spec.spanX / 2, gj * b.spec.spanY / 2}; }

// 1 at a bay's centre, 0 on its grid lines: the shape of the slab's sag.
double BayShape(int gi, int gj) { return (gi % 2) * (gj % 2) * 1.0; }

void SetEnds(MR& m, const DemoBuilding& b, const FeaGrid& g, int s1, int gi1, int gj1, int s2, int gi2, int gj2) {
    const PlanPoint p = GridPoint(b, gi1, gj1), q = GridPoint(b, gi2, gj2);
    m.Set(MR::XI, p.x);
    m.Set(MR::YI, p.y);
    m.Set(MR::ZI, b.storeys[static_cast<std::size_t>(s1)].level);
    m.Set(MR::XJ, q.x);
    m.Set(MR::YJ, q.y);
    m.Set(MR::ZJ, b.storeys[static_cast<std::size_t>(s2)].level);
    (void)g;
}

// Makes one text line of comma-separated values with up to seven significant digits, closed by CR
// LF. An empty list still gives the line end.
std::string Numbers(const std::vector<double>& v) {
    std::ostringstream o;
    o.precision(7);
    for (std::size_t k = 0; k < v.size(); ++k) o << (k ? ", " : "") << v[k];
    return o.str() + "\r\n";
}

}  // namespace

// Each bay adds two points and the last grid line one more: 3 bays by 2 give 7 by 5 points.
FeaGrid FeaGridOf(const DemoBuilding& b) { return {2 * b.spec.baysX + 1, 2 * b.spec.baysY + 1}; }

// Builds all arrays first and writes afterwards, because the header needs their final sizes. The
// mode and vector files reuse the joint count, and the vectors also read the joint heights back
// from koor.
void WriteFeaModelFiles(const DemoBuilding& b, const std::string& basePath) {
    const FeaGrid g = FeaGridOf(b);
    const int N = b.spec.storeys;
    // The base counts as a level of its own: 3 storeys on a 7 by 5 grid give 4 * 35 = 140 joints.
    const int joints = (N + 1) * g.PerStorey();
    // Element 0 of each array is a blank record, so that records can be addressed by their
    // one-based numbers. It is written to the file too but left out of the counts.
    std::vector<model::FeaMeshRecord> meshes(1);
    std::vector<model::FeaJointRecord> koor(static_cast<std::size_t>(joints) + 1);
    std::vector<model::FeaJointResultRecord> gdep(static_cast<std::size_t>(joints) + 1);
    std::vector<model::FeaBeamRecord> frames(1);
    std::vector<MR> members(1);
    const double height = b.storeys[static_cast<std::size_t>(N)].level - b.storeys[0].level;

    // Joints and their results.
    for (int s = 0; s <= N; ++s) {
        const Storey& st = b.storeys[static_cast<std::size_t>(s)];
        for (int gj = 0; gj < g.gy; ++gj)
            for (int gi = 0; gi < g.gx; ++gi) {
                // With a 5 by 3 grid, storey 1, gi 2 and gj 1 give 15 + 5 + 2 + 1 = 23. The joints
                // of a storey are therefore consecutive, which WriteFeaReportVariant relies on
                // when it looks for a storey's first joint.
                const int j = g.Joint(s, gi, gj);
                model::FeaJointRecord& k = koor[static_cast<std::size_t>(j)];
                const PlanPoint p = GridPoint(b, gi, gj);
                k.Set(model::FeaJointRecord::X, p.x);
                k.Set(model::FeaJointRecord::Y, p.y);
                k.Set(model::FeaJointRecord::Z, st.level);
                k.Set(model::FeaJointRecord::Storey, s);
                // A joint takes the slab of the bay to its right and above. On the last grid lines
                // there is no such bay, so the index is clamped: with 3 bays, gi 6 gives 3, which
                // becomes bay 2. The base has no slab.
                if (b.spec.feaStrips && s >= 1)
                    k.Set(model::FeaJointRecord::JointSlab,
                          static_cast<std::int16_t>(b.FloorIndex(s, std::min(gi / 2, b.spec.baysX - 1), std::min(gj / 2, b.spec.baysY - 1))));
                model::FeaJointResultRecord& r = gdep[static_cast<std::size_t>(j)];
                const bool columnNode = gi % 2 == 0 && gj % 2 == 0;
                // Case 0 holds tags instead of results. Joints with two even indices sit on a plan
                // node, and their tag leads to the column that ends there from below, so the base
                // gets none.
                if (s >= 1 && columnNode) {
                    r.SetDisp(0, model::FeaJointResultRecord::ColumnTagRow, 1);
                    r.SetDisp(0, model::FeaJointResultRecord::ColumnIndexRow,
                              static_cast<float>(b.ColumnIndex(s, b.NodeIndex(gi / 2, gj / 2))));
                }
                // Base joints keep their coordinates but have zero displacements and plate forces,
                // as the building is held there.
                if (s == 0) continue;
                const double sag = BayShape(gi, gj);
                // Gravity moves only the bay centres, downwards along Z. All other joints have a
                // shape value of 0.
                r.SetDisp(1, 3, static_cast<float>(-0.004 * sag));
                r.SetDisp(2, 3, static_cast<float>(-0.0015 * sag));
                // The live-load patterns repeat the deflection of case 2, just as CaseValue gives
                // them the member forces of case 2.
                for (int c = 3; c <= 7; ++c) r.SetDisp(c, 3, static_cast<float>(-0.0015 * sag));
                r.SetDisp(9, 1, static_cast<float>(st.dispX));
                // The opposite earthquake direction is the same displacement with its sign turned,
                // so cases 9 and 10 mirror each other, as do 11 and 12.
                r.SetDisp(10, 1, static_cast<float>(-st.dispX));
                r.SetDisp(11, 2, static_cast<float>(st.dispY));
                r.SetDisp(12, 2, static_cast<float>(-st.dispY));
                // Plate forces: support moments on the column lines, span
                // moments between them, twisting moments at the bay corners;
                // membrane forces of the storey shear.
                const double lx = b.spec.spanX, ly = b.spec.spanY;
                for (int c = 1; c <= 7; ++c) {
                    const double q = c == 1 ? b.slabDead : b.slabLive;
                    // Fixed-end strip values: with q 5 and lx 6 the moment is -15 on a column line
                    // and +7.5 halfway between two lines. The parity of gi decides for the X
                    // direction and that of gj for Y.
                    const double m11 = gi % 2 == 0 ? -q * lx * lx / 12 : q * lx * lx / 24;
                    const double m22 = gj % 2 == 0 ? -q * ly * ly / 12 : q * ly * ly / 24;
                    // The sign alternates from column node to column node like a chessboard: (0,
                    // 0) is positive, (2, 0) negative and (2, 2) positive. With q 5 and a 6 by 4
                    // bay the size is 3.
                    const double m12 = (gi % 2 == 0 && gj % 2 == 0) ? q * lx * ly / 40 * ((gi + gj) % 4 == 0 ? 1 : -1) : 0;
                    r.SetStress(c, 4, static_cast<float>(m11));
                    r.SetStress(c, 5, static_cast<float>(m22));
                    r.SetStress(c, 6, static_cast<float>(m12));
                }
                // A storey shear along X is spread over the plan's extent in Y and the other way
                // round, which turns it into a force per unit length.
                const double wx = b.spec.baysY * b.spec.spanY, wy = b.spec.baysX * b.spec.spanX;
                r.SetStress(9, 1, static_cast<float>(st.shearX / wx));
                r.SetStress(10, 1, static_cast<float>(-st.shearX / wx));
                r.SetStress(11, 2, static_cast<float>(st.shearY / wy));
                r.SetStress(12, 2, static_cast<float>(-st.shearY / wy));
                r.SetStress(9, 3, static_cast<float>(0.1 * st.shearX / wx));
                r.SetStress(11, 3, static_cast<float>(0.1 * st.shearY / wy));
            }
    }
    // Slab meshes: four per bay.
    for (int s = 1; s <= N; ++s)
        for (int j = 0; j < b.spec.baysY; ++j)
            for (int i = 0; i < b.spec.baysX; ++i) {
                // The four meshes of a bay share one slab number, by which they can be gathered
                // again under their floor.
                const int f = b.FloorIndex(s, i, j);
                for (int sj = 0; sj < 2; ++sj)
                    for (int si = 0; si < 2; ++si) {
                        const int gi = 2 * i + si, gj = 2 * j + sj;
                        model::FeaMeshRecord m;
                        // Corners run around the mesh in plan, starting at the lowest X and Y.
                        // Swapping two of them would make the edges cross.
                        m.Set(model::FeaMeshRecord::I1, g.Joint(s, gi, gj));
                        m.Set(model::FeaMeshRecord::I2, g.Joint(s, gi + 1, gj));
                        m.Set(model::FeaMeshRecord::I3, g.Joint(s, gi + 1, gj + 1));
                        m.Set(model::FeaMeshRecord::I4, g.Joint(s, gi, gj + 1));
                        m.Set(model::FeaMeshRecord::Slab, f);
                        // The floor's value is divided by 100 for the model, so 15 becomes 0.15.
                        // The wall panels do the same.
                        m.Set(model::FeaMeshRecord::Thickness, b.floors[static_cast<std::size_t>(f)].thickness / 100.0f);
                        m.Set(model::FeaMeshRecord::Storey, s);
                        m.Set(model::FeaMeshRecord::Kind, 3);
                        meshes.push_back(m);
                    }
            }
    // Wall panels: one shell between the storey below and the panel's storey.
    for (int w = 1; w <= b.WallCount(); ++w) {
        const Wall& wl = b.walls[static_cast<std::size_t>(w)];
        const Beam& bm = b.beams[static_cast<std::size_t>(wl.beam)];
        // A beam starts at plan node (i, j) and runs one bay, which is two grid steps. The panel
        // spans the whole bay at once, so the joint at the middle of its beam is not one of its
        // corners.
        const int gi0 = 2 * bm.i, gj0 = 2 * bm.j, gi1 = gi0 + (bm.alongX ? 2 : 0), gj1 = gj0 + (bm.alongX ? 0 : 2);
        model::FeaMeshRecord m;
        m.Set(model::FeaMeshRecord::I1, g.Joint(wl.storey, gi0, gj0));
        m.Set(model::FeaMeshRecord::I2, g.Joint(wl.storey, gi1, gj1));
        // The lower corners follow in reverse order, from the far end back to the near one, which
        // keeps the outline closed without crossing.
        m.Set(model::FeaMeshRecord::I3, g.Joint(wl.storey - 1, gi1, gj1));
        m.Set(model::FeaMeshRecord::I4, g.Joint(wl.storey - 1, gi0, gj0));
        m.Set(model::FeaMeshRecord::Owner, 30000 + w);  // the panel's ".SWL" record number
        m.Set(model::FeaMeshRecord::Thickness, wl.thickness / 100.0f);
        m.Set(model::FeaMeshRecord::Storey, wl.storey);
        m.Set(model::FeaMeshRecord::Kind, 2);
        meshes.push_back(m);
    }
    // These meshes have to be added before the header is made, because the mesh count is taken
    // from the array's size.
    if (b.spec.feaWallColumn) AppendWallColumnMeshes(b, g, meshes);
    // Beams in two segments, meeting at the span's middle joint.
    for (int e = 1; e <= b.BeamCount(); ++e) {
        const Beam& bm = b.beams[static_cast<std::size_t>(e)];
        // di and dj are one grid step along the beam. Half 0 joins steps 0 and 1 and half 1 joins
        // steps 1 and 2, so both share the joint in the middle.
        const int gi0 = 2 * bm.i, gj0 = 2 * bm.j, di = bm.alongX ? 1 : 0, dj = bm.alongX ? 0 : 1;
        for (int half = 0; half < 2; ++half) {
            const int a = g.Joint(bm.storey, gi0 + half * di, gj0 + half * dj);
            const int z = g.Joint(bm.storey, gi0 + (half + 1) * di, gj0 + (half + 1) * dj);
            MR m;
            m.Set(MR::Storey, bm.storey);
            m.Set(MR::Kind, 1);
            m.Set(MR::Element, e);
            m.Set(MR::I, a);
            m.Set(MR::J, z);
            // Only the first segment carries the flag, so one segment per beam is marked.
            m.Set(MR::MemberFlags, half == 0 ? 1 : 0);
            for (int c = 1; c <= FeaCases; ++c) {
                const double L = bm.length, w = LineLoad(bm, c);
                const double left = CaseValue(bm.leftMoment, c), right = CaseValue(bm.rightMoment, c);
                // Moment at midspan: the simple-span value less the mean of the end moments, whose
                // signs are those of member ends. With w 10, L 6, left 30 and right -30 it is 45 -
                // 30 = 15. Without load, equal end values of 20 and 20 give 0, the turning point
                // of a sway moment.
                const double sag = w * L * L / 8 - (left - right) / 2;
                const double vl = CaseValue(bm.leftShear, c), vr = CaseValue(bm.rightShear, c);
                // At the shared joint the first half ends with sag and the second begins with
                // -sag, so the two end moments cancel there. Giving both the same sign would leave
                // the joint out of balance.
                m.SetValue(MR::MxI, c, static_cast<float>(half == 0 ? left : -sag));
                m.SetValue(MR::MxJ, c, static_cast<float>(half == 0 ? sag : right));
                // Under an even load the shear varies in a straight line, so its value at midspan
                // is the mean of the two ends. Both halves use it and the diagram has no step.
                m.SetValue(MR::TxI, c, static_cast<float>(half == 0 ? vl : (vl + vr) / 2));
                m.SetValue(MR::TxJ, c, static_cast<float>(half == 0 ? (vl + vr) / 2 : vr));
            }
            SetEnds(m, b, g, bm.storey, gi0 + half * di, gj0 + half * dj, bm.storey, gi0 + (half + 1) * di,
                    gj0 + (half + 1) * dj);
            members.push_back(m);
            // The frame table gets one entry per segment too, with the beam number repeated.
            // Column entries leave that number unset.
            model::FeaBeamRecord f;
            f.Set(model::FeaBeamRecord::I, a);
            f.Set(model::FeaBeamRecord::J, z);
            f.Set(model::FeaBeamRecord::Beam, e);
            f.Set(model::FeaBeamRecord::Storey, bm.storey);
            frames.push_back(f);
        }
    }
    // The slab strip of each beam: one record over the beam's length with
    // its axis, face offset and width as tags and its ends.
    for (int e = 1; b.spec.feaStrips && e <= b.BeamCount(); ++e) {
        const Beam& bm = b.beams[static_cast<std::size_t>(e)];
        const int gi0 = 2 * bm.i, gj0 = 2 * bm.j, gi1 = gi0 + (bm.alongX ? 2 : 0), gj1 = gj0 + (bm.alongX ? 0 : 2);
        const PlanPoint p = GridPoint(b, gi0, gj0), q = GridPoint(b, gi1, gj1);
        MR m;
        m.Set(MR::Storey, bm.storey);
        m.Set(MR::Kind, 7);
        m.Set(MR::Element, e);
        m.Set(MR::I, g.Joint(bm.storey, gi0, gj0));
        m.Set(MR::J, g.Joint(bm.storey, gi1, gj1));
        m.Set(MR::MemberFlags, 1);
        // Columns 0 and 20 lie outside the load cases 1 to FeaCases, so these tags cannot collide
        // with case results. The plan ends in column 20 repeat what SetEnds stores: X of both ends
        // in rows 4 and 5, Y in rows 6 and 7.
        m.SetValue(0, 0, static_cast<float>(bm.lineAxis));
        m.SetValue(1, 0, 0);
        m.SetValue(8, 0, static_cast<float>(bm.width));
        m.SetValue(4, 20, static_cast<float>(p.x));
        m.SetValue(6, 20, static_cast<float>(p.y));
        m.SetValue(5, 20, static_cast<float>(q.x));
        m.SetValue(7, 20, static_cast<float>(q.y));
        SetEnds(m, b, g, bm.storey, gi0, gj0, bm.storey, gi1, gj1);
        members.push_back(m);
    }
    // Columns (end I at the top) and the base supports under them.
    for (int l = 1; l <= b.ColumnCount(); ++l) {
        const Column& col = b.columns[static_cast<std::size_t>(l)];
        const Node& nd = b.nodes[static_cast<std::size_t>(col.node)];
        // Plan nodes sit on the even grid points, hence the doubling.
        const int gi = 2 * nd.i, gj = 2 * nd.j;
        const int top = g.Joint(col.storey, gi, gj), bottom = g.Joint(col.storey - 1, gi, gj);
        MR m;
        m.Set(MR::Storey, col.storey);
        m.Set(MR::Kind, 2);
        m.Set(MR::Element, l);
        m.Set(MR::I, top);
        m.Set(MR::J, bottom);
        for (int c = 1; c <= FeaCases; ++c) {
            m.SetValue(MR::MxI, c, static_cast<float>(CaseValue(col.topMomentX, c)));
            m.SetValue(MR::MxJ, c, static_cast<float>(CaseValue(col.bottomMomentX, c)));
            m.SetValue(MR::MyI, c, static_cast<float>(CaseValue(col.topMomentY, c)));
            m.SetValue(MR::MyJ, c, static_cast<float>(CaseValue(col.bottomMomentY, c)));
            // No load acts between the column's ends, so the shear is constant and both ends get
            // the same value.
            m.SetValue(MR::TxI, c, static_cast<float>(CaseValue(col.shearX, c)));
            m.SetValue(MR::TxJ, c, static_cast<float>(CaseValue(col.shearX, c)));
            m.SetValue(MR::TyI, c, static_cast<float>(CaseValue(col.shearY, c)));
            m.SetValue(MR::TyJ, c, static_cast<float>(CaseValue(col.shearY, c)));
            // The member takes the axial force with its sign turned, while the support below takes
            // it unchanged. A value of 500 gives -500 in the column and +500 at the support.
            m.SetValue(MR::N, c, static_cast<float>(-CaseValue(col.axial, c)));
        }
        SetEnds(m, b, g, col.storey, gi, gj, col.storey - 1, gi, gj);
        members.push_back(m);
        model::FeaBeamRecord f;
        f.Set(model::FeaBeamRecord::I, top);
        f.Set(model::FeaBeamRecord::J, bottom);
        f.Set(model::FeaBeamRecord::Storey, col.storey);
        frames.push_back(f);
        // Only first-storey columns stand on the base. Those above rest on another column and need
        // no support.
        if (col.storey != 1) continue;
        MR support;
        support.Set(MR::Kind, 0);
        support.Set(MR::I, bottom);
        for (int c = 1; c <= FeaCases; ++c) support.SetValue(MR::N, c, static_cast<float>(CaseValue(col.axial, c)));
        // A support is a member of no length, with both ends at the same base point, and it names
        // just one joint.
        SetEnds(support, b, g, 0, gi, gj, 0, gi, gj);
        members.push_back(support);
    }

    // The foundation members on the base joints: the continuous footing of
    // the front line a bay at a time, carried by its soil pressure, and the
    // tie beams between single footings with the earthquake's end moments.
    const model::ProjectModel& pm = model::Model;
    // Adds one base member with a uniform load w and an earthquake end moment ex. With w 10, L 6
    // and case 1 the end moments are -30 and the shears 30 and -30. With w 0, ex 3 and case 9 the
    // moments are 3 and -3 and both shears -1, which balances the moments. The two grid points
    // must differ, because L is a divisor.
    const auto foundationMember = [&](int kind, int element, int gi0, int gj0, int gi1, int gj1, double w, double ex) {
        MR m;
        m.Set(MR::Storey, 0);
        m.Set(MR::Kind, kind);
        m.Set(MR::Element, element);
        m.Set(MR::I, g.Joint(0, gi0, gj0));
        m.Set(MR::J, g.Joint(0, gi1, gj1));
        const PlanPoint p = GridPoint(b, gi0, gj0), q = GridPoint(b, gi1, gj1);
        const double L = std::hypot(q.x - p.x, q.y - p.y);
        for (int c = 1; c <= FeaCases; ++c) {
            // Case 1 takes the full load, the live-load cases 0.4 of it and the seismic cases
            // none. Earthquake moments change sign between the two directions of an axis.
            const double f = c == 1 ? 1.0 : c >= 2 && c <= 7 ? 0.4 : 0.0;
            const double e = c == 9 || c == 11 ? ex : c == 10 || c == 12 ? -ex : 0.0;
            m.SetValue(MR::MxI, c, static_cast<float>(-f * w * L * L / 12 + e));
            m.SetValue(MR::MxJ, c, static_cast<float>(-f * w * L * L / 12 - e));
            m.SetValue(MR::TxI, c, static_cast<float>(f * w * L / 2 - 2 * e / L));
            m.SetValue(MR::TxJ, c, static_cast<float>(-f * w * L / 2 - 2 * e / L));
        }
        SetEnds(m, b, g, 0, gi0, gj0, 0, gi1, gj1);
        members.push_back(m);
    };
    if (b.spec.feaFoundationMembers) {
        // Only entry 1 is looked at, and the project tables must be filled by now.
        const model::ContinuousFootingEntry& f = pm.ContinuousFootingTable[1];
        if (f.V5 == 2001)
            for (int i = f.V6 - 1001; i < f.V7 - 1001; ++i) foundationMember(4, 1, 2 * i, 0, 2 * i + 2, 0, 10.0, 0.0);
        // The table ends at its first entry with a zero V3 or at its upper bound, so a gap would
        // hide what follows it.
        for (int t = 1; t <= decltype(pm.TieBeamTable)::Upper && pm.TieBeamTable[t].V3 != 0; ++t) {
            const model::TieBeamEntry& e = pm.TieBeamTable[t];
            // These members run along Y at one X: 1002, 2001 and 2002 become grid point 2 in X,
            // and 0 to 2 in Y.
            foundationMember(5, t, 2 * (e.V3 - 1001), 2 * (e.V4 - 2001), 2 * (e.V3 - 1001), 2 * (e.V5 - 2001), 0.0, 3.0);
        }
    }

    // The still slab joint's one-joint member, its far end the column joint.
    const int stillJoint = b.spec.feaStillJoint && N >= 1 && g.gx > 1 ? g.Joint(1, 1, 0) : 0;
    // 0 means that there is no such joint. Joint numbers start at 1, so the comparison in the
    // ".FeaVec" loop then never matches.
    if (stillJoint > 0) {
        MR m;
        m.Set(MR::Kind, 0);
        m.Set(MR::I, stillJoint);
        m.Set(MR::J, g.Joint(1, 0, 0));
        SetEnds(m, b, g, 1, 1, 0, 1, 0, 0);
        members.push_back(m);
    }

    std::string out;
    // Taken after the last member is added. The sizes drop the blank element 0, whereas joints is
    // already the plain count. The six values make a header of 24 bytes, the offset from which
    // WriteFeaReportVariant reads the meshes.
    const std::int32_t counts[6] = {static_cast<std::int32_t>(meshes.size()) - 1, joints,
                                    static_cast<std::int32_t>(frames.size()) - 1, 0,
                                    static_cast<std::int32_t>(members.size()) - 1, FeaCases};
    for (std::int32_t c : counts) AppendValue(out, c);
    // The arrays follow each other without markers, so a reader finds each one from the counts
    // before it. Their order is part of the format.
    for (const auto& r : meshes) Append(out, r);
    for (const auto& r : koor) Append(out, r);
    for (const auto& r : frames) Append(out, r);
    // The link count is 0, yet the blank record 0 is still written, as in the other arrays.
    Append(out, model::FeaLinkRecord{});
    for (const auto& r : gdep) Append(out, r);
    for (const auto& r : members) Append(out, r);
    WriteBytes(basePath + ".Fea3D", out);

    // ".FeaMod": three modes, X, Y and torsion.
    const int modes = 3;
    // Index 0 is a blank place as in the record arrays. The torsion period is 0.8 of the shorter
    // one: 0.5 and 0.4 give 0.32.
    const double periods[modes + 1] = {0, b.rayleighPeriodX, b.rayleighPeriodY, 0.8 * std::min(b.rayleighPeriodX, b.rayleighPeriodY)};
    const float massX[modes + 1] = {0, 0.82f, 0.04f, 0.06f}, massY[modes + 1] = {0, 0.03f, 0.81f, 0.08f};
    std::string mod;
    AppendValue<std::int32_t>(mod, joints);
    AppendValue<std::int32_t>(mod, modes);
    AppendValue<std::int32_t>(mod, 0);
    for (int m = 0; m <= modes; ++m) AppendValue(mod, periods[m]);
    // The second array: each mode's circular frequency w = 2 pi / T (1/s).
    for (int m = 0; m <= modes; ++m) AppendValue(mod, periods[m] > 0 ? 2 * std::numbers::pi / periods[m] : 0.0);
    // A zero block of doubles: one value per mode and joint, then one more per joint, with the
    // index 0 places included. WriteFeaReportVariant steps over it with the same formula, so both
    // must change together.
    mod.append(static_cast<std::size_t>(8) * static_cast<std::size_t>((joints + 1) * (modes + 1) + joints + 1), '\0');
    // These pairs of floats start at mode 1 and have no blank place, which makes 8 bytes per mode.
    for (int m = 1; m <= modes; ++m) {
        AppendValue(mod, massX[m]);
        AppendValue(mod, massY[m]);
    }
    WriteBytes(basePath + ".FeaMod", mod);

    // ".FeaVec": per joint and degree of freedom the three mode vectors side by side.
    std::string vec;
    for (int j = 1; j <= joints; ++j) {
        // The still joint moves in no mode. Its zeros take the same 18 floats as any other joint,
        // since leaving them out would shift all joints after it.
        if (j == stillJoint) {
            vec.append(static_cast<std::size_t>(6 * modes) * sizeof(float), '\0');
            continue;
        }
        // The height above the base as a share of the building's height, 0 at the base and 1 at
        // the top. A building without height gets 0 instead of a division by zero.
        const float h = height > 0 ? static_cast<float>((koor[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Z) -
                                                         b.storeys[0].level) / height)
                                   : 0.0f;
        // Mode 1 moves freedom 1, mode 2 freedom 2 and mode 3 turns freedom 6. At half height the
        // values are 0.5, 0.5 and 0.005, and all others are 0.
        for (int dof = 1; dof <= 6; ++dof)
            for (int m = 1; m <= modes; ++m)
                AppendValue(vec, (dof == m && m <= 2) || (dof == 6 && m == 3) ? (m == 3 ? 0.01f * h : h) : 0.0f);
    }
    WriteBytes(basePath + ".FeaVec", vec);

    // ".FeaSeismic" and ".WrkRep": the blocks' periods and storey forces.
    const std::vector<SeismicRow> rows = SeismicRows(b);
    const int blocks = b.spec.twoBlocks ? 2 : 1;
    std::string text = Numbers({static_cast<double>(blocks), 0, 0});
    for (int k = 1; k <= blocks; ++k) {
        // The second block's periods are 2 percent longer, so the two blocks can be told apart.
        const double share = 1.0 + 0.02 * (k - 1);
        text += Numbers({1, b.rayleighPeriodX * share, b.rayleighPeriodY * share, 0, 0, 0, 0, 0, 0, 0});
        text += Numbers({0, 0, 0, 0, 0, 0, 0, 0});
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const Storey& st = b.storeys[static_cast<std::size_t>(rows[r].storey)];
            const double fx = st.forceX * rows[r].share, fy = st.forceY * rows[r].share;
            // A storey force of 200 in X with a share of 0.6 gives 108 and then twice 120.
            text += Numbers({0.9 * fx, 0.9 * fy, fx, fy, fx, fy});
        }
    }
    for (std::size_t r = 1; r < rows.size(); ++r) text += Numbers({0, 0});
    WriteBytes(basePath + ".FeaSeismic", text);

    std::string wrk;
    AppendValue<std::int32_t>(wrk, 0);
    // The basement period check: the whole building's periods (X, Y), then
    // those above the basement; X passes (1.05 <= 1.1), Y does not (1.15).
    const float header[4] = {static_cast<float>(1.05 * b.rayleighPeriodX), static_cast<float>(1.15 * b.rayleighPeriodY),
                             static_cast<float>(b.rayleighPeriodX), static_cast<float>(b.rayleighPeriodY)};
    for (float v : header) AppendValue(wrk, v);
    // The block count tells how many block sections follow. Each holds the storey count, six
    // values and then one entry per storey.
    AppendValue<std::int32_t>(wrk, blocks);
    for (int k = 1; k <= blocks; ++k) {
        const double share = 1.0 + 0.02 * (k - 1);
        AppendValue<std::int32_t>(wrk, N);
        // The base shear is scaled by 0.1 and split evenly: 1000 with two blocks gives 50 each.
        const float values[6] = {static_cast<float>(b.rayleighPeriodX * share), static_cast<float>(b.rayleighPeriodY * share),
                                 static_cast<float>(b.baseShearX * 0.1 / blocks), static_cast<float>(b.baseShearY * 0.1 / blocks),
                                 static_cast<float>(b.behaviourFactor), static_cast<float>(b.behaviourFactor)};
        for (float v : values) AppendValue(wrk, v);
        for (int s = 1; s <= N; ++s) {
            // Finds the row for this storey that belongs to block k or, with block 0, to both. If
            // several match, the last one counts.
            std::size_t row = 0;
            for (std::size_t r = 1; r < rows.size(); ++r)
                if (rows[r].storey == s && (rows[r].block == 0 || rows[r].block == k)) row = r;
            const bool common = row == 0 || rows[row].block == 0;
            AppendValue<std::int32_t>(wrk, s);
            // Code 1 marks a storey shared by two blocks. A building with one block gets 2
            // throughout, even where the row is common.
            AppendValue<std::int32_t>(wrk, blocks >= 2 && common ? 1 : 2);
            const Storey& st = b.storeys[static_cast<std::size_t>(s)];
            // Without a row the storey's whole force is written.
            const double part = row == 0 ? 1.0 : rows[row].share;
            const double fx = st.forceX * part, fy = st.forceY * part;
            const float forces[8] = {static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(0.9 * fx),
                                     static_cast<float>(0.9 * fy), static_cast<float>(fx), static_cast<float>(fy), 0, 0};
            for (float v : forces) AppendValue(wrk, v);
        }
    }
    WriteBytes(basePath + ".WrkRep", wrk);
}

// Writes the counts, then all joints, then all meshes. Unlike ".Fea3D" there is no blank record 0,
// so joint 1 comes right after the 12-byte header. Storeys 0 and 1 must exist, as they give the
// flight its levels.
void WriteStairModelFile(const DemoBuilding& b, const std::string& basePath) {
    const int nx = StairMeshX, ny = StairMeshY;
    const int gx = nx + 1, gy = ny + 1;
    const double z0 = b.storeys[0].level, z1 = b.storeys[1].level;
    const double lx = b.spec.spanX, ly = b.spec.spanY;
    std::string out;
    // A 2 by 4 mesh has 15 joints and 8 elements.
    AppendValue<std::int32_t>(out, gx * gy);
    AppendValue<std::int32_t>(out, nx * ny);
    AppendValue<std::int32_t>(out, 0);
    const double pi = 4 * std::atan(1.0);
    // Every joint and mesh of the flight belongs to its floor slab.
    const int slab = b.FloorIndex(1, 0, 0);
    for (int j = 0; j < gy; ++j)
        for (int i = 0; i < gx; ++i) {
            // u and v run from 0 to 1 across and along the flight. All shapes below are written in
            // them, so they hold for any mesh size.
            const double u = static_cast<double>(i) / nx, v = static_cast<double>(j) / ny;
            model::StairJointRecord r;
            r.Set(model::StairJointRecord::SlabNumber, static_cast<std::int16_t>(slab));
            r.Set(model::StairJointRecord::X, u * lx);
            r.Set(model::StairJointRecord::Y, v * ly);
            r.Set(model::StairJointRecord::Z, z0 + (z1 - z0) * v);
            // Only the four corners of the slab are marked as supports.
            const bool support = (j == 0 || j == ny) && (i == 0 || i == nx);
            r.Set(model::StairJointRecord::Flags, support ? 4 : 0);
            r.Set(model::StairJointRecord::Storey, 1);
            r.Set(model::StairJointRecord::StairGroup, 1);
            // The flight spans along Y between the landings.
            const double span = 4 * v * (1 - v), across = 1 - 0.2 * std::abs(2 * u - 1);
            // The strip moment q * ly * ly / 8 is shaped by a parabola along Y and falls by a
            // fifth towards the side edges. With a load of 5 and ly 4 it is 10 at the centre, 8 at
            // the middle of a side edge and 0 at both landings.
            const double mG = b.slabDead * ly * ly / 8 * span * across, mQ = b.slabLive * ly * ly / 8 * span * across;
            r.Set(model::StairJointRecord::Moment22G, mG);
            r.Set(model::StairJointRecord::Moment22Q, mQ);
            r.Set(model::StairJointRecord::Moment11G, 0.2 * mG);
            r.Set(model::StairJointRecord::Moment11Q, 0.2 * mQ);
            // Twisting is zero on both centre lines and largest at the corners, where opposite
            // corners share a sign.
            r.Set(model::StairJointRecord::Moment12G, 0.05 * b.slabDead * lx * ly * (2 * u - 1) * (2 * v - 1));
            r.Set(model::StairJointRecord::Moment12Q, 0.05 * b.slabLive * lx * ly * (2 * u - 1) * (2 * v - 1));
            r.Set(model::StairJointRecord::DeflectionG, -0.003 * std::sin(pi * v));
            r.Set(model::StairJointRecord::DeflectionQ, -0.001 * std::sin(pi * v));
            Append(out, r);
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            model::StairMeshRecord m;
            // Must follow the order in which the joints were written, X fastest and counted from
            // 1. With three joints per row, (1, 2) is joint 8.
            const auto joint = [&](int a, int c) { return c * gx + a + 1; };
            m.Set(model::StairMeshRecord::Corner1, joint(i, j));
            m.Set(model::StairMeshRecord::Corner2, joint(i + 1, j));
            m.Set(model::StairMeshRecord::Corner3, joint(i + 1, j + 1));
            m.Set(model::StairMeshRecord::Corner4, joint(i, j + 1));
            m.Set(model::StairMeshRecord::SlabIndex, slab);
            // Bit k stands for the edge that starts at corner k, set where no other mesh adjoins.
            // The first mesh lies on the edges j = 0 and i = 0 and gets 2 + 16 = 18.
            const int free = (j == 0 ? 2 : 0) | (i + 1 == nx ? 4 : 0) | (j + 1 == ny ? 8 : 0) | (i == 0 ? 16 : 0);
            m.Set(model::StairMeshRecord::FreeEdgeBits, free);
            m.Set(model::StairMeshRecord::StairGroup, 1);
            m.Set(model::StairMeshRecord::Storey, 1);
            Append(out, m);
        }
    WriteBytes(basePath + ".Stair", out);
}

}  // namespace demo
