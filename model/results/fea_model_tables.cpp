// The tables derived from the finite-element model once it is read.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"

namespace model {

namespace {

using JR = FeaJointResultRecord;
using MR = FeaMemberRecord;

// Joint, member and mesh numbers count from 1 and are signed; a negative one would wrap to a huge
// index here, so callers check for at least 1 first.
std::size_t Ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Step 5: joints that ran away under dead load are zeroed when the rest of
// the building stands.
void ZeroRunawayJoints(FeaModelTables& t) {
    // With no joint above height 1 the largest stays 0 and the function returns without touching
    // anything.
    float largest = 0, smallest = 10000;
    for (std::int32_t i = 1; i <= t.FeaJointCount; ++i) {
        // Low joints take no part in the test, so one that hardly moves down there can't stand as
        // proof that the rest of the building holds.
        if (t.KoorG[Ix(i)].Get(FeaJointRecord::Z) <= 1) continue;
        const float d = std::fabs(t.FeaGdep[Ix(i)].Disp(1, 3));
        largest = std::max(largest, d);
        smallest = std::min(smallest, d);
    }
    // Both signs are needed: a largest of 5000 with a smallest of 0.02 clears the runaways, while
    // 5000 with 0.3 leaves every joint as it is.
    if (!(largest > 1000 && smallest < 0.1f)) return;
    // The clearing covers all joints, those at height 1 or lower included.
    for (std::int32_t i = 1; i <= t.FeaJointCount; ++i)
        if (std::fabs(t.FeaGdep[Ix(i)].Disp(1, 3)) > 1000) t.FeaGdep[Ix(i)].Clear();
}

// Steps 8 to 10: displacement maxima and the storeys' mean seismic displacements.
void DisplacementMaxima(FeaModelTables& t, const FeaDeriveInputs& in) {
    t.FeaMaxDisp = {};
    const int cases = std::min(t.FeaCaseCount, FeaMaxCaseCount);
    for (std::int32_t i = 1; i <= t.FeaJointCount; ++i) {
        JR& r = t.FeaGdep[Ix(i)];
        // Case 0 holds joint marks rather than displacements, so the maxima start at case 1.
        // Zeroing the attachment bits here gives FeaAttachmentBits a clean row to add to; bits set
        // before this step are lost.
        r.SetDisp(0, JR::AttachBitsRow, 0);
        for (int c = 1; c <= cases; ++c)
            for (int d = 1; d <= 3; ++d) t.FeaMaxDisp[c][d] = std::max(t.FeaMaxDisp[c][d], std::fabs(r.Disp(c, d)));
    }
    const FeaStoreyMeans means = FeaStoreySeismicMeans(t, in.StoreyCount);
    for (int s = 1; s <= FeaMaxStorey; ++s) {
        // A storey without joints keeps whatever its two displacements held before.
        if (!means.HasJoints[s]) continue;
        t.FeaStoreyDispX[s] = means.X[s];
        t.FeaStoreyDispY[s] = means.Y[s];
    }
    // A case without any movement gets a tiny positive maximum, so none of the cases handled here
    // is left at zero.
    for (int c = 1; c <= cases; ++c)
        for (int d = 1; d <= 3; ++d)
            if (t.FeaMaxDisp[c][d] == 0) t.FeaMaxDisp[c][d] = 0.00001f;
}

// Step 11: consecutive segments of one beam carry one moment at their joint.
void MemberContinuity(FeaModelTables& t) {
    const int cases = std::min(t.FeaCaseCount, FeaMaxCaseCount);
    // Stops one short of the last member because each step also reads the next one.
    for (std::int32_t i = 1; i < t.FeaMemberCount; ++i) {
        MR& a = t.FeaMember[Ix(i)];
        MR& b = t.FeaMember[Ix(i + 1)];
        if (a.Get(MR::Kind) != 1 || a.Get(MR::Element) != b.Get(MR::Element)) continue;
        for (int c = 1; c <= cases; ++c) {
            // The two end values have opposite signs when they agree, so A is compared with -B and
            // the algebraically larger one wins, not the larger magnitude. A = 5, B = -8 gives A =
            // 8; A = 5, B = -3 gives B = -5; A = -5, B = 2 gives A = -2. Afterwards A equals -B.
            float A = a.Value(MR::MxJ, c), B = b.Value(MR::MxI, c);
            if (-B > A) A = -B;
            else if (-B < A) B = -A;
            a.SetValue(MR::MxJ, c, A);
            b.SetValue(MR::MxI, c, B);
        }
    }
}

// Numbers outside 1 to 30001 are answered before the table is read, so they count as ordinary
// beams.
bool IsWallPanelBeam(std::int32_t element) {
    if (element < 1 || element > 30001) return false;
    return Model.BeamTable[element].V15 != 0;
}

// Step 12: member maxima, shear-wall panels held as beams left out.
void MemberMaxima(FeaModelTables& t) {
    t.FeaMaxMember = {};
    const int cases = std::min(t.FeaCaseCount, FeaMaxCaseCount);
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const MR& m = t.FeaMember[Ix(i)];
        const int kind = m.Get(MR::Kind);
        if (kind == 1 && IsWallPanelBeam(m.Get(MR::Element))) continue;
        for (int c = 1; c <= cases; ++c) {
            // Maxima are kept as magnitudes, and both ends of a member feed the same quantity: 1
            // for My, 2 for Mx, 3 for Tx, 4 for Ty, 5 for N.
            auto raise = [&](int q, float v) { t.FeaMaxMember[c][q] = std::max(t.FeaMaxMember[c][q], std::fabs(v)); };
            raise(1, m.Value(MR::MyI, c));
            raise(1, m.Value(MR::MyJ, c));
            raise(2, m.Value(MR::MxI, c));
            raise(2, m.Value(MR::MxJ, c));
            raise(3, m.Value(MR::TxI, c));
            raise(3, m.Value(MR::TxJ, c));
            // Members of kind 0 and 1 don't raise the Ty maximum; if no higher kind exists, it
            // ends at the floor of 1 set below.
            if (kind > 1) {
                raise(4, m.Value(MR::TyI, c));
                raise(4, m.Value(MR::TyJ, c));
            }
            raise(5, m.Value(MR::N, c));
        }
    }
    // Small maxima are lifted to 1, for example 0.4 becomes 1, so every entry of these cases is at
    // least 1.
    for (int c = 1; c <= cases; ++c)
        for (int q = 1; q <= 5; ++q)
            if (t.FeaMaxMember[c][q] < 1) t.FeaMaxMember[c][q] = 1;
}

// Step 13: the columns' top joints and the first joint of each column
// number, over every row of the column table (the polygon columns follow
// the plain ones). One pass over meshes, members and joints each.
void ColumnJoints(FeaModelTables& t, const FeaDeriveInputs& in) {
    const std::int32_t columns = std::clamp(Model.ColumnTotal, 0, 15001);
    t.FeaColumnJoint.assign(Ix(std::max(in.StoreyMemberRange, 0)) + 1, 0);
    t.ColumnWallMesh.assign(Ix(columns) + 1, 0);
    t.ColumnTopJoint.assign(Ix(columns) + 1, 0);
    // A column's wall meshes are looked at from its first one on; once it
    // has a top joint, the first mesh of another owner ends its run, and
    // meshes of the column further on are not its own any more.
    std::vector<float> topZ(Ix(columns) + 1, -1000.0f);
    // Set once a column's run of meshes is over; it is not reset, so the run can't reopen.
    std::vector<std::uint8_t> ended(Ix(columns) + 1, 0);
    std::int32_t running = 0;
    for (std::int32_t m = 1; m <= t.FeaMeshCount; ++m) {
        const FeaMeshRecord& e = t.MeshG[Ix(m)];
        const std::int32_t owner = e.Get(FeaMeshRecord::Owner);
        // A mesh of any kind ends the run if its owner differs. With owners 7, 7, 3, 7 and a top
        // joint found early, the last mesh of 7 no longer competes for the top.
        if (running != 0 && owner != running) {
            ended[Ix(running)] = 1;
            running = 0;
        }
        if (e.Get(FeaMeshRecord::Kind) != 2 || owner < 1 || owner > columns) continue;
        // Set before the run check, so a mesh after the run still marks the column as having wall
        // meshes.
        t.ColumnWallMesh[Ix(owner)] = 1;
        if (ended[Ix(owner)] != 0) continue;
        const std::int32_t i1 = e.Get(FeaMeshRecord::I1);
        // A mesh without a first joint gets the starting height, which can't beat topZ, so it
        // neither supplies a top joint nor starts a run.
        const float z = i1 >= 1 ? t.KoorG[Ix(i1)].Get(FeaJointRecord::Z) : -1000.0f;
        if (z > topZ[Ix(owner)]) {
            topZ[Ix(owner)] = z;
            t.ColumnTopJoint[Ix(owner)] = i1;
        }
        if (t.ColumnTopJoint[Ix(owner)] > 0) running = owner;
    }
    std::vector<std::int32_t> memberTop(Ix(columns) + 1, 0);
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const MR& m = t.FeaMember[Ix(i)];
        const std::int32_t l = m.Get(MR::Element);
        if (m.Get(MR::Kind) == 2 && l >= 1 && l <= columns && m.Get(MR::I) >= 1 && memberTop[Ix(l)] == 0)
            memberTop[Ix(l)] = m.Get(MR::I);
    }
    std::vector<std::int32_t> firstJoint(Ix(columns) + 1, 0);
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        const JR& r = t.FeaGdep[Ix(j)];
        if (r.Disp(0, JR::ColumnTagRow) != 1) continue;
        const float l = r.Disp(0, JR::ColumnIndexRow);
        // Written as a negated range test so that a NaN is turned away too, before it is rounded
        // to an index.
        if (!(l >= 1 && l <= static_cast<float>(columns))) continue;
        const std::int32_t li = static_cast<std::int32_t>(std::lround(l));
        if (firstJoint[Ix(li)] == 0) firstJoint[Ix(li)] = j;
    }
    const std::int32_t divisor = Model.ColumnDivisor;
    for (std::int32_t l = 1; l <= columns; ++l) {
        // A column that has wall meshes but found no top joint among them stays at 0; the member's
        // joint is not used for it.
        if (t.ColumnWallMesh[Ix(l)] == 0) t.ColumnTopJoint[Ix(l)] = memberTop[Ix(l)];
        // The slot is the remainder of the column's number: with a divisor of 100, number 205 goes
        // to slot 5. Rows sharing a remainder share the slot, and the last one with a tagged joint
        // stays. A divisor of 0 or less sends all rows to slot 0.
        const std::int32_t k = divisor > 0 ? Model.ColumnTable[l].Number % divisor : 0;
        if (k >= 0 && Ix(k) < t.FeaColumnJoint.size() && firstJoint[Ix(l)] > 0) t.FeaColumnJoint[Ix(k)] = firstJoint[Ix(l)];
    }
}

// Step 14: the nearest base joint of each pile; a joint above the pile head
// counts its height ten times.
void PileJoints(FeaModelTables& t) {
    // The pile list ends at the first entry whose PileValue is not above 0; entries behind such a
    // gap are not counted. The limit of 5002 bounds the read at piles + 1.
    std::int32_t piles = 0;
    while (piles < 5002 && Model.PileTable[piles + 1].PileValue > 0) ++piles;
    t.PileNearestJoint.assign(Ix(piles) + 1, 0);
    // Gathered once, so each pile searches the joints below storey 1 and not the whole model.
    std::vector<std::int32_t> base;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j)
        if (t.KoorG[Ix(j)].Get(FeaJointRecord::Storey) < 1) base.push_back(j);
    for (std::int32_t p = 1; p <= piles; ++p) {
        const PileEntry& e = Model.PileTable[p];
        // Also the search limit: a pile with no base joint at a weighted distance under 1000 keeps
        // joint 0.
        double best = 1000;
        for (std::int32_t j : base) {
            const FeaJointRecord& k = t.KoorG[Ix(j)];
            const double dz = k.Get(FeaJointRecord::Z) - e.HeadLevel;
            const double f = dz > 0 ? 10 : 1;
            // A joint 0.5 straight above the head counts as 5 away, so one at head level 3 to the
            // side is preferred. On equal distance the lower joint number stays.
            const double d = std::hypot(k.Get(FeaJointRecord::X) - e.V4, k.Get(FeaJointRecord::Y) - e.V5, f * dz);
            if (d < best) {
                best = d;
                t.PileNearestJoint[Ix(p)] = j;
            }
        }
    }
}

// Step 15: per storey the plan extents of its joints.
void StoreyExtents(FeaModelTables& t, const FeaDeriveInputs& in) {
    // Slot 1 holds the minimum, slot 2 the maximum and slot 0 their difference, for X (d = 0) and
    // Y (d = 1). A storey without joints keeps the starting values, and its difference is -20000.
    const int top = std::clamp(in.StoreyCount, 0, FeaMaxStorey);
    for (int s = 0; s <= top; ++s)
        for (int d = 0; d <= 1; ++d) {
            t.FeaStoreyExtent[d][s][1] = 10000;
            t.FeaStoreyExtent[d][s][2] = -10000;
        }
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        const FeaJointRecord& k = t.KoorG[Ix(j)];
        const int s = k.Get(FeaJointRecord::Storey);
        if (s < 0 || s > top) continue;
        const float v[2] = {k.Get(FeaJointRecord::X), k.Get(FeaJointRecord::Y)};
        for (int d = 0; d <= 1; ++d) {
            t.FeaStoreyExtent[d][s][1] = std::min(t.FeaStoreyExtent[d][s][1], v[d]);
            t.FeaStoreyExtent[d][s][2] = std::max(t.FeaStoreyExtent[d][s][2], v[d]);
        }
    }
    for (int s = 0; s <= top; ++s)
        for (int d = 0; d <= 1; ++d) t.FeaStoreyExtent[d][s][0] = t.FeaStoreyExtent[d][s][2] - t.FeaStoreyExtent[d][s][1];
}

// Step 16: the joints of a masonry wall mesh carry the wall's width.
void MasonryWallThickness(FeaModelTables& t) {
    for (std::int32_t m = 1; m <= t.FeaMeshCount; ++m) {
        const FeaMeshRecord& e = t.MeshG[Ix(m)];
        const std::int32_t owner = e.Get(FeaMeshRecord::Owner);
        // Owners above 30000 are beam-table entries shifted by 30000, so owner 30012 is beam 12.
        // ColumnJoints takes owners up to 15001 at most, so the two steps never claim the same
        // mesh.
        if (e.Get(FeaMeshRecord::Kind) != 2 || owner <= 30000 || owner - 30000 > 30001) continue;
        const float width = Model.BeamTable[owner - 30000].Width;
        // Corners below 1 are skipped. A joint shared by walls of different width ends with that
        // of the last mesh.
        for (int k = 1; k <= 4; ++k)
            if (e.Corner(k) >= 1) t.FeaGdep[Ix(e.Corner(k))].SetDisp(0, JR::WallThicknessRow, width);
    }
}

// The bits live in a float field, so they are rounded to an integer, combined and stored back;
// setting a bit twice changes nothing.
void OrBits(FeaModelTables& t, std::int32_t j, int bits) {
    JR& r = t.FeaGdep[Ix(j)];
    const long now = std::lround(r.Disp(0, JR::AttachBitsRow));
    r.SetDisp(0, JR::AttachBitsRow, static_cast<float>(now | bits));
}

}  // namespace

// Averages cases 9 and 10 along X and 11 and 12 along Y over each storey's joints, then takes the
// larger average per direction: averages of 4 and 6 give 6.
FeaStoreyMeans FeaStoreySeismicMeans(const FeaModelTables& t, std::int32_t storeys) {
    double n[FeaMaxStorey + 1] = {}, s1[FeaMaxStorey + 1] = {}, s2[FeaMaxStorey + 1] = {};
    double s3[FeaMaxStorey + 1] = {}, s4[FeaMaxStorey + 1] = {};
    // Bounded by the real table sizes as well as the count, so empty tables yield no joints
    // instead of a read past the end.
    const std::int32_t joints = std::min<std::int32_t>(t.FeaJointCount, static_cast<std::int32_t>(t.KoorG.size()) - 1);
    for (std::int32_t i = 1; i <= joints && Ix(i) < t.FeaGdep.size(); ++i) {
        const JR& r = t.FeaGdep[Ix(i)];
        const int s = t.KoorG[Ix(i)].Get(FeaJointRecord::Storey);
        if (s < 0 || s > FeaMaxStorey) continue;
        n[s] += 1;
        s1[s] += CapFeaDisplacement(r.Disp(9, 1));
        s2[s] += CapFeaDisplacement(r.Disp(10, 1));
        s3[s] += CapFeaDisplacement(r.Disp(11, 2));
        s4[s] += CapFeaDisplacement(r.Disp(12, 2));
    }
    FeaStoreyMeans out;
    for (int s = 1; s <= std::min<std::int32_t>(storeys, FeaMaxStorey); ++s) {
        // Skipping an empty storey also avoids dividing by zero.
        if (n[s] <= 0) continue;
        out.HasJoints[s] = true;
        out.X[s] = static_cast<float>(std::max(s1[s] / n[s], s2[s] / n[s]));
        out.Y[s] = static_cast<float>(std::max(s3[s] / n[s], s4[s] / n[s]));
    }
    return out;
}

// The order matters: runaway joints go first because the displacement maxima and storey means read
// the same joints, and the beam moments are evened out before the member maxima are taken from
// them.
void DeriveFeaTables(FeaModelTables& t, const FeaDeriveInputs& in) {
    if (!t.Loaded()) return;
    ZeroRunawayJoints(t);
    DisplacementMaxima(t, in);
    if (in.FeaOptionFlag != 0) MemberContinuity(t);
    MemberMaxima(t);
    ColumnJoints(t, in);
    PileJoints(t);
    StoreyExtents(t, in);
    if (in.MasonryBuilding > 0) MasonryWallThickness(t);
}

// Adds up per joint what meets there: 1 for a kind 0 member with no J joint, 2 for kind 1, 4 for
// kinds 2 and 3, 8 for a link. A joint with a beam and a link holds 10. Must run after
// DeriveFeaTables, which zeroes the row.
void FeaAttachmentBits(FeaModelTables& t) {
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const MR& m = t.FeaMember[Ix(i)];
        const int kind = m.Get(MR::Kind);
        const std::int32_t I = m.Get(MR::I), J = m.Get(MR::J);
        if (kind == 0) {
            if (I >= 1 && J == 0) OrBits(t, I, 1);
            continue;
        }
        const int bit = kind == 1 ? 2 : (kind == 2 || kind == 3) ? 4 : 0;
        // A member marks its joints only when both exist, whereas a link below marks each end on
        // its own.
        if (bit != 0 && I >= 1 && J >= 1) {
            OrBits(t, I, bit);
            OrBits(t, J, bit);
        }
    }
    for (std::int32_t i = 1; i <= t.FeaLinkCount; ++i) {
        const FeaLinkRecord& l = t.FeaLink[Ix(i)];
        const std::int32_t I = l.Get(FeaLinkRecord::I), J = l.Get(FeaLinkRecord::J);
        if (I >= 1) OrBits(t, I, 8);
        if (J >= 1) OrBits(t, J, 8);
    }
}

}  // namespace model
