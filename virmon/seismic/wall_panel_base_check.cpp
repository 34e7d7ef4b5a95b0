/*
 * Sums what the wall panels contribute to the seismic base check: gravity load, base shear and
 * moment, wall area and plan extents, gathered per row and per block in StoreyForces.
 * BasePanelsOfProject turns panel and beam records into BasePanel values, and WallPanelBaseCheck
 * works through them. It first marks end columns, then joins coupled panels into groups and works
 * out their centroids and moments, and last loops over the panels to add totals and build report
 * lines. PanelPass carries marks and groups between these steps, so their order matters: each
 * later step reads what an earlier one left there.
 */
#include "virmon/seismic/wall_panel_base_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "engineering/seismic/block_bases.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

using common::FieldNum;
using model::SeismicResults;

namespace virmon {

// Working state of one check run. WallPanelBaseCheck replaces it with a fresh value on entry, so
// its contents describe the latest call.
PanelPassState PanelPass;

namespace {

constexpr int MaxRows = model::MaxDiaphragmRows;

// Bounds a row to 0..MaxRows, so a stray row number lands on an end row instead of indexing
// outside the diaphragm tables.
int RowOf(int row) { return std::clamp(row, 0, MaxRows); }
int BlockOfRow(int row) { return model::DiaphragmBlocks.BlockOf[RowOf(row)]; }
// Keeps the part of a member number left after whole multiples of the divisor: 312 with divisor
// 100 gives 312 - 300 = 12. Members such as 112 and 212 therefore share one position and one set
// of end marks. The divisor must not be zero.
int PlanPosition(int number, int divisor) { return std::clamp(number - number / divisor * divisor, 0, 10000); }
float LevelOf(const SeismicReportInputs& in, int storey) { return in.StoreyLevel[std::clamp(storey, 0, 100)]; }

// Resolves a column index through the position table built in WallPanelBaseCheck. Index 0, a
// negative index, one beyond the table and one with no column all give null, so callers must test
// the result before using it.
const BaseColumn* ColumnAt(const std::vector<BaseColumn>& columns, const std::vector<int>& where, int index) {
    if (index < 1 || static_cast<std::size_t>(index) >= where.size() || where[static_cast<std::size_t>(index)] < 0)
        return nullptr;
    return &columns[static_cast<std::size_t>(where[static_cast<std::size_t>(index)])];
}

// The end columns of the base-reaching panels by the directions the panels
// act in: R for the second axis family (X walls), S for the first; a panel
// whose axis leans more than 0.5 rad acts in both.
void MarkPanelEndColumns(const std::vector<BasePanel>& panels) {
    PanelPassState& p = PanelPass;
    for (const BasePanel& panel : panels) {
        // Panels without the base-reaching flag mark nothing here, and PrePass then finds no
        // direction to count for their end columns unless another panel marked the same column.
        if (panel.ReachesBase <= 0) continue;
        const engineering::PanelDirections d = engineering::PanelEndColumnDirections(panel.Axis, panel.Slope);
        const bool r = d.X, s = d.Y;
        for (int j : {panel.StartColumn, panel.EndColumn}) {
            // Link 0 or below means there is no column to mark; the upper limit keeps the index
            // inside the mark arrays.
            if (j < 1 || j > 15000) continue;
            const auto ji = static_cast<std::size_t>(j);
            if (r) p.PanelEndColumnR[ji] = 1;
            if (s) p.PanelEndColumnS[ji] = 1;
        }
    }
}

// The pre-pass: base panels, end-column marks and the coupled-wall groups.
void PrePass(const SeismicReportInputs& in, const BaseCheckInputs& bc, const std::vector<BaseColumn>& columns,
             const std::vector<int>& where, const std::vector<BasePanel>& panels) {
    PanelPassState& p = PanelPass;
    for (const BasePanel& panel : panels) {
        const double top = LevelOf(in, panel.Storey), foot = LevelOf(in, panel.BottomStorey);
        bool atBase = false;
        int dx = 0, dy = 0;
        // Axis numbers up to 2000 belong to the first family, whose walls act in Y; higher numbers
        // are X walls. Each family is tested against the rigid base level of its own direction.
        if (panel.Axis <= 2000) {
            const double theta = std::atan(panel.Slope);
            // The panel stands on the rigid base when its top is more than 0.5 above that level
            // and its foot no more than 0.5 above it. With the base at 3.0, a panel from 3.0 to
            // 6.0 passes (6.0 > 3.5, 3.5 >= 3.0), while one from 6.0 to 9.0 fails on its foot and
            // one from 0 to 3.0 on its top.
            if (top > in.RigidBaseY + 0.5 && (panel.BottomStorey == 0 || in.RigidBaseY + 0.5 >= foot)) {
                atBase = true;
                dy = 1;
            }
            // A strongly leaning panel counts in both directions. Copying dy rather than setting 1
            // keeps dx at zero when the panel is not at the base.
            if (std::fabs(theta) > 0.5) dx = dy;
        } else {
            const double theta = -std::atan(panel.Slope);
            if (top > in.RigidBaseX + 0.5 && (panel.BottomStorey == 0 || in.RigidBaseX + 0.5 >= foot)) {
                atBase = true;
                dx = 1;
            }
            if (std::fabs(theta) > 0.5) dy = dx;
        }
        // Bit 1 of the flags takes a panel out of the base set whatever its levels are; the main
        // loop tests the same bit before adding base shear.
        if (panel.Flags & 1) atBase = false;
        if (!atBase || panel.ReachesBase <= 0) continue;
        for (int j : {panel.StartColumn, panel.EndColumn}) {
            const BaseColumn* c = ColumnAt(columns, where, j);
            // Only columns with WallKind 0 receive end marks; the main loop repeats this test
            // before it adds column forces to a panel.
            if (c == nullptr || c->WallKind != 0) continue;
            const int pos = PlanPosition(c->Number, bc.ColumnDivisor);
            const auto ji = static_cast<std::size_t>(j);
            // The R and S marks come from MarkPanelEndColumns, which must have run for the whole
            // list first. dx and dy are 0 or 1, so the value counts the marking panels; later code
            // only asks whether it is zero.
            if (ji < p.PanelEndColumnR.size() && p.PanelEndColumnR[ji]) p.WallEndMarkX[static_cast<std::size_t>(pos)] += static_cast<uint8_t>(dx);
            if (ji < p.PanelEndColumnS.size() && p.PanelEndColumnS[ji]) p.WallEndMarkY[static_cast<std::size_t>(pos)] += static_cast<uint8_t>(dy);
        }
        const int g = panel.Group;
        if (g < 1 || g > 100) continue;
        // This holds the highest group number seen, not how many groups exist. With groups 2 and 5
        // alone it becomes 5, and groups 1, 3 and 4 stay empty.
        p.CoupledGroupCount = std::max(p.CoupledGroupCount, g);
        CoupledGroup& group = p.Groups[static_cast<std::size_t>(g)];
        // Row and block of the group come from its first panel. This has to happen before
        // JoinWallGroup, while an empty panel list still tells that the group is new.
        if (group.Panels.empty()) {
            group.FirstRow = panel.Row;
            group.FirstBlockByte = panel.BlockByte;
        }
        if (!engineering::JoinWallGroup(group, panel.Beam, panel.StartColumn, panel.EndColumn)) continue;
        group.Labels.push_back("P" + common::ElementName(panel.BeamNumber, bc.BeamDivisor));
    }
}

// Full distance between the two axis crossings; the support cuts at the ends are not taken off, so
// callers subtract them where they need the net length.
double PanelLength(const BasePanel& p) { return std::hypot(p.X2 - p.X1, p.Y2 - p.Y1); }

// Centroids and base moments of the coupled-wall groups.
void GroupMoments(const SeismicReportInputs& in, const BaseCheckInputs& bc, const std::vector<BaseColumn>& columns,
                  const std::vector<int>& where, const std::vector<BasePanel>& panels) {
    (void)in;
    PanelPassState& p = PanelPass;
    StoreyForceWork& w = StoreyForces;
    // Lookup from beam number to panel, since groups store beam numbers. If two panels name the
    // same beam the later one wins. The pointers refer into the caller's list, which must not
    // change meanwhile.
    std::vector<const BasePanel*> byBeam;
    for (const BasePanel& panel : panels) {
        if (panel.Beam < 0) continue;
        if (static_cast<std::size_t>(panel.Beam) >= byBeam.size()) byBeam.resize(static_cast<std::size_t>(panel.Beam) + 1, nullptr);
        byBeam[static_cast<std::size_t>(panel.Beam)] = &panel;
    }
    const auto panelOf = [&](int beam) -> const BasePanel* {
        return beam >= 0 && static_cast<std::size_t>(beam) < byBeam.size() ? byBeam[static_cast<std::size_t>(beam)] : nullptr;
    };
    for (int g = 1; g <= p.CoupledGroupCount; ++g) {
        CoupledGroup& group = p.Groups[static_cast<std::size_t>(g)];
        // Slots of the group table: 0 is area, 1 and 2 the area moments, 3 and 4 the centroid, 5
        // and 6 the base moments in X and Y. Slots 7 and 8 are filled later, in the main loop,
        // with the moments of the end columns.
        auto& t = group.Table;
        for (int b : group.Panels) {
            const BasePanel* panel = panelOf(b);
            if (panel == nullptr) continue;
            // Net wall area: thickness 25, length 4.0 and cuts of 0.3 and 0.2 give 0.25 × 3.5 =
            // 0.875. The division by 100 brings the thickness to the unit of the length.
            const double a = panel->Thickness / 100 * (PanelLength(*panel) - panel->CutStart - panel->CutEnd);
            t[0] += static_cast<float>(a);
            t[1] += static_cast<float>(a * panel->X);
            t[2] += static_cast<float>(a * panel->Y);
        }
        for (int j : group.Columns) {
            const BaseColumn* c = ColumnAt(columns, where, j);
            if (c == nullptr) continue;
            // The same unit change as for the thickness, squared because this is an area: an
            // outline of 2500 becomes 0.25 and can be added to the panel areas.
            const double a = c->OutlineArea / 10000;
            t[0] += static_cast<float>(a);
            t[1] += static_cast<float>(a * c->RecordPlanX);
            t[2] += static_cast<float>(a * c->RecordPlanY);
        }
        // A group without area skips the division, which would otherwise spread an invalid
        // centroid into the group and block moments below.
        if (t[0] != 0) {
            t[3] = t[1] / t[0];
            t[4] = t[2] / t[0];
        }
        const double xg = t[3], yg = t[4];
        // Books one member's share twice, in the group's own table and in the block's wall moment.
        // ax and ay are axial force times distance from the group centroid, mx and my the member's
        // own moments. The centroid must be final before the first call.
        const auto add = [&](int row, int blockByte, double ax, double ay, double mx, double my) {
            int q = BlockOfRow(row);
            // The block assigned to the row has priority; the block stored with the member serves
            // only when the row has none. The clamp that follows keeps the index inside the block
            // arrays.
            if (q == 0) q = blockByte;
            q = std::clamp(q, 0, MaxStoreyBlocks);
            t[5] += static_cast<float>(ax + mx);
            t[6] += static_cast<float>(ay + my);
            w.BlockWallMomentX[q] += static_cast<float>(ax);
            w.BlockWallMomentY[q] += static_cast<float>(ay);
            w.BlockWallMomentX[q] += static_cast<float>(mx);
            w.BlockWallMomentY[q] += static_cast<float>(my);
        };
        for (int b : group.Panels) {
            const BasePanel* panel = panelOf(b);
            if (panel == nullptr) continue;
            const MemberCaseForces& f = panel->Forces;
            const double alpha = std::atan(panel->Slope);
            const double theta = panel->Axis <= 2000 ? -alpha : alpha;
            const double c = std::cos(theta), s = std::sin(theta);
            // The second moment component enters with the opposite sign when the forces come from
            // the finite element results, so k turns it for both directions.
            const double k = bc.FeaResults ? -1 : 1;
            add(panel->Row, panel->BlockByte, (panel->X - xg) * f.N[2], (panel->Y - yg) * f.N[3],
                f.M1[2] * c - k * f.M2[2] * s, std::fabs(f.M1[3] * s + k * f.M2[3] * c));
        }
        for (int j : group.Columns) {
            const BaseColumn* col = ColumnAt(columns, where, j);
            if (col == nullptr) continue;
            double theta = 0;
            // Columns of node kind 2 and above keep an angle of zero, so cosine 1 and sine 0 pass
            // their moments on unrotated.
            if (col->NodeKind < 2) {
                // Converts degrees to radians: an angle of 90 becomes about 1.571. The sign of the
                // rotation then depends on whether the section is wider than it is deep.
                const double alpha = col->Angle / 57.2957795130823;
                theta = col->Width > col->Depth ? -alpha : alpha;
            }
            const double c = std::cos(theta), s = std::sin(theta);
            const MemberCaseForces& f = col->Forces;
            add(col->Row, col->BlockByte, (col->RecordPlanX - xg) * f.N[2], (col->RecordPlanY - yg) * f.N[3],
                f.M1[2] * c - f.M2[2] * s, std::fabs(f.M1[3] * s + f.M2[3] * c));
        }
    }
}

}  // namespace

// Adds to StoreyForces and to the result without clearing either, so both must hold their starting
// values on entry and a second call would add the same panels again. Only PanelPass is reset here.
void WallPanelBaseCheck(const SeismicReportInputs& in, const BaseCheckInputs& bc,
                        const std::vector<BaseColumn>& columns, const std::vector<BasePanel>& panels,
                        StoreyForceResults& result, int mode) {
    // The reset comes before the test for an empty list, so a building without panels does not
    // keep marks or groups from an earlier run.
    PanelPass = PanelPassState{};
    if (panels.empty()) return;
    PanelPassState& p = PanelPass;
    StoreyForceWork& w = StoreyForces;
    const auto& sr = SeismicResults;
    const int code = in.SeismicCode;
    // Under these codes the check compares moments: coupled groups are formed, labels are wider
    // and block wall moments are summed. Code 5 also gets report lines but goes without the
    // groups.
    const bool momentCode = code == 1 || code == 6 || code == 8;
    const bool checkCode = momentCode || code == 5;

    // Maps a column's index to its position in the list, with -1 for gaps. Negative indices are
    // left out, and of two columns with one index the later is found.
    std::vector<int> where;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int idx = columns[k].Index;
        if (idx < 0) continue;
        if (static_cast<std::size_t>(idx) >= where.size()) where.resize(static_cast<std::size_t>(idx) + 1, -1);
        where[static_cast<std::size_t>(idx)] = static_cast<int>(k);
    }

    MarkPanelEndColumns(panels);
    PrePass(in, bc, columns, where, panels);
    // Must stand between the two calls: PrePass sets the count, and a count of zero makes
    // GroupMoments do nothing. The end marks that PrePass left remain in use for the other codes.
    if (!momentCode) p.CoupledGroupCount = 0;
    GroupMoments(in, bc, columns, where, panels);

    // Storeys at the top of the basement in each direction. The row arrives as a fractional type,
    // so it is rounded to the nearest number and bounded before it serves as an index.
    const int topX = sr.DiaphragmStorey[RowOf(static_cast<int>(std::lround(bc.BasementTopRowX)))];
    const int topY = sr.DiaphragmStorey[RowOf(static_cast<int>(std::lround(bc.BasementTopRowY)))];
    for (const BasePanel& panel : panels) {
        const int s = std::clamp(panel.Storey, 0, 100);
        const int r = RowOf(panel.Row);
        const MemberCaseForces& f = panel.Forces;
        // Load case 0 counts in full and case 1 with the storey's live load factor: 400 and 100
        // with a factor of 0.3 give 430. Cases 2 and 3 are the X and Y seismic cases used further
        // down.
        w.RowGravityAxialLoad[static_cast<std::size_t>(r)] += f.N[0] + model::StoreyLiveLoadFactor(s) * f.N[1];

        const double len = PanelLength(panel);
        // A panel of zero length gets a zero direction vector instead of a division by zero.
        const double ux = len > 0 ? (panel.X2 - panel.X1) / len : 0, uy = len > 0 ? (panel.Y2 - panel.Y1) / len : 0;
        // Centre of the net wall relative to the building centre. Uneven cuts shift it: ends at 0
        // and 6 with cuts 0.6 and 0.2 give 3 + 0.4 / 2 = 3.2, the middle of 0.6 to 5.8.
        const double ax = (panel.X1 + panel.X2) / 2 + (panel.CutStart - panel.CutEnd) * ux / 2 - sr.CentreX[1];
        const double ay = (panel.Y1 + panel.Y2) / 2 + (panel.CutStart - panel.CutEnd) * uy / 2 - sr.CentreY[1];
        int b = BlockOfRow(r);
        if (b == 0) b = panel.BlockByte;
        b = std::clamp(b, 0, MaxStoreyBlocks);
        const bool xWall = panel.Axis > 2000;
        double area = (len - panel.CutStart - panel.CutEnd) * panel.Thickness / 100;
        int bottomStorey = panel.BottomStorey;

        // Kind 6 skips the whole force part but still adds gravity load above, and storey area and
        // plan extents below.
        if (panel.MaterialKind != 6) {
            const double alpha = std::atan(panel.Slope);
            const double theta = xWall ? alpha : -alpha;
            const bool inclined = std::fabs(alpha) > 0.05;
            double c = std::cos(theta), sn = std::sin(theta);
            const double vx0 = f.V1[2] * c - f.V2[2] * sn, vy0 = f.V1[3] * sn + f.V2[3] * c;
            // Turns the direction by 180 degrees for a steep panel whose shears are both negative,
            // which makes both positive. Later components use the same c and sn, so moments, chain
            // sums and shears stay consistent with each other.
            if (std::fabs(sn) > 0.7 && vx0 < 0 && vy0 < 0) {
                c = -c;
                sn = -sn;
            }
            const auto compX = [&](const double* a, const double* bb) { return a[2] * c - bb[2] * sn; };
            const auto compY = [&](const double* a, const double* bb) { return a[3] * sn + bb[3] * c; };
            // An oblique panel gives area to both directions. With area 1.0 and slope 0.75, cosine
            // 0.8 and sine 0.6 put 0.8 into X and 0.6 into Y.
            if (xWall && r >= 0 && sr.DiaphragmStorey[r] == topX) {
                result.BasementWallAreaX += std::fabs(area * c);
                result.BasementWallAreaY += std::fabs(area * sn);
            }
            if (!xWall && sr.DiaphragmStorey[r] == topY) {
                result.BasementWallAreaY += std::fabs(area * c);
                result.BasementWallAreaX += std::fabs(area * sn);
            }
            double vx = compX(f.V1, f.V2), vy = compY(f.V1, f.V2);
            const int n = momentCode ? 17 : 6;
            const std::string label =
                rt::Left("P" + common::ElementName(panel.BeamNumber, bc.BeamDivisor) + common::Blanks(n), n);
            const double mx = std::fabs(compX(f.M1, f.M2)), my = std::fabs(compY(f.M1, f.M2));
            // Only panels whose own record starts at storey 0 get a reaction line. The sum is
            // axial force times lever plus the absolute moment: 100 × 3.2 + 50 = 370. End column
            // forces are not part of it.
            if (panel.BottomStorey == 0) {
                const double sumX = f.N[2] * ax + mx, sumY = f.N[3] * ay + my;
                p.ColumnCheckTotalX += sumX;
                p.ColumnCheckTotalY += sumY;
                AddReactionLine("   ¡" + label + "¡" + FieldNum(f.N[2], 9, 3) + " × " + FieldNum(ax, 6, 3) +
                                          " ¡" + FieldNum(mx, 10, 3) + " ¡" + FieldNum(sumX, 10, 3) + " ¡" +
                                          FieldNum(f.N[3], 9, 3) + " × " + FieldNum(ay, 6, 3) + " ¡" +
                                          FieldNum(my, 10, 3) + " ¡" + FieldNum(sumY, 10, 3) + " ¡");
            }
            double kx = compX(f.Mb1, f.Mb2), ky = compY(f.Mb1, f.Mb2);
            int reaches = panel.ReachesBase, blockByte = panel.BlockByte, edgeCode = panel.EdgeCode;
            // Where the row has no block, the panels above add their moments to this one, turned
            // by this panel's c and sn. Bottom storey, base flag, block and edge code then come
            // from the last record of the chain.
            if (BlockOfRow(r) == 0 && !panel.Chain.empty()) {
                for (const MemberCaseForces& up : panel.Chain) {
                    kx += (up.Mb1[2] + up.M1[2]) * c - (up.Mb2[2] + up.M2[2]) * sn;
                    ky += (up.Mb1[3] + up.M1[3]) * sn + (up.Mb2[3] + up.M2[3]) * c;
                }
                bottomStorey = panel.ChainBottomStorey;
                reaches = panel.ChainReachesBase;
                blockByte = panel.ChainBlockByte;
                edgeCode = panel.ChainEdgeCode;
            }
            // Taken after the chain is summed, so moments of opposite sign offset one another
            // first: 30 and -10 leave 20, not 40.
            kx = std::fabs(kx);
            ky = std::fabs(ky);

            // The ordinary columns at the panel's ends.
            double endMx[2] = {0, 0}, endVx[2] = {0, 0}, endMy[2] = {0, 0}, endVy[2] = {0, 0};
            const int ends[2] = {panel.StartColumn, panel.EndColumn};
            for (int e = 0; e < 2; ++e) {
                const BaseColumn* col = ColumnAt(columns, where, ends[e]);
                if (col == nullptr) continue;
                const auto pos = static_cast<std::size_t>(PlanPosition(col->Number, bc.ColumnDivisor));
                if (p.WallEndMarkX[pos] + p.WallEndMarkY[pos] <= 0 || col->WallKind != 0) continue;
                // The column linked through Joined adds its forces too, under the marks of the
                // first column's position. A link that leads to no column is skipped.
                for (const BaseColumn* member : {col, ColumnAt(columns, where, col->Joined)}) {
                    if (member == nullptr) continue;
                    double cmx = 0, cmy = 0, cvx = 0, cvy = 0;
                    ColumnBaseForcesXY(*member, columns, cmx, cmy, cvx, cvy);
                    if (p.WallEndMarkX[pos] != 0) {
                        endMx[e] += cmx;
                        endVx[e] += cvx;
                    }
                    if (p.WallEndMarkY[pos] != 0) {
                        endMy[e] += cmy;
                        endVy[e] += cvy;
                    }
                }
            }

            const double base = xWall ? in.RigidBaseX : in.RigidBaseY;
            const bool atBase = LevelOf(in, s) > base + 0.5 &&
                                (bottomStorey == 0 || LevelOf(in, panel.BottomStorey) <= base + 0.5);
            // The limit here is 0.05 rad, far below the 0.5 used for the end marks. A slope of 0.1
            // already makes the panel count in both directions, while 0.04 leaves it in its own.
            // Without the base flag it counts in neither.
            bool countX = xWall || inclined, countY = !xWall || inclined;
            if (reaches == 0) countX = countY = false;
            if (countX) vx += endVx[0] + endVx[1];
            if (countY) vy += endVy[0] + endVy[1];
            const int g = panel.Group;
            double mwx = 0, mkx = 0, mwy = 0, mky = 0;
            if (atBase) {
                if (countX) {
                    mwx = mx;
                    mkx = kx + endMx[0] + endMx[1];
                    // A panel of a coupled-wall group gives its own moment
                    // through its group's row; where the code has no group
                    // rows (the shear codes) it is a wall of its own.
                    if (g == 0 || !momentCode) {
                        w.WallBaseMomentX += mwx;
                        w.CoupledColumnMomentX += mkx;
                    } else if (g <= 100) {
                        // Only the end columns are added for a grouped panel, because GroupMoments
                        // has already put the panel's own moment into the block sum. Absolute
                        // values are taken per end, so 12 and -5 give 17.
                        const double e = std::fabs(endMx[0]) + std::fabs(endMx[1]);
                        p.Groups[static_cast<std::size_t>(g)].Table[7] += static_cast<float>(e);
                        w.CoupledColumnMomentX += e;
                        w.BlockWallMomentX[b] += static_cast<float>(e);
                    }
                }
                if (countY) {
                    mwy = my;
                    mky = ky + endMy[0] + endMy[1];
                    if (g == 0 || !momentCode) {
                        w.WallBaseMomentY += mwy;
                        w.CoupledColumnMomentY += mky;
                    } else if (g <= 100) {
                        const double e = std::fabs(endMy[0]) + std::fabs(endMy[1]);
                        p.Groups[static_cast<std::size_t>(g)].Table[8] += static_cast<float>(e);
                        w.CoupledColumnMomentY += e;
                        w.BlockWallMomentY[b] += static_cast<float>(e);
                    }
                }
            }
            auto& ws = w.RowWallShear;
            const auto ri = static_cast<std::size_t>(r);
            // Slots 3 and 4 take the shear of both directions, slots 1 and 2 only that of a
            // counted direction.
            ws[ri][3] += vx;
            ws[ri][4] += vy;
            // Clearing an uncounted component here keeps it out of row 1 and of the base shear
            // totals below, so it must follow the sums for slots 3 and 4.
            if (countX) ws[ri][1] += vx;
            else vx = 0;
            if (countY) ws[ri][2] += vy;
            else vy = 0;
            // Panels from storey 2 upwards also enter row 1, unless their record excludes them
            // from it.
            if (s >= 2 && panel.RowOneExcluded == 0) {
                ws[1][3] += vx;
                ws[1][4] += vy;
                if (countX) ws[1][1] += vx;
                if (countY) ws[1][2] += vy;
            }

            int edgeDir = 0;
            if (atBase && reaches != 0 && (panel.MaterialKind < 6 || panel.MaterialKind > 10) && (panel.Flags & 1) == 0) {
                w.WallBaseShearX += vx;
                w.WallBaseShearY += vy;
                w.BlockWallShearX[b] += static_cast<float>(vx);
                w.BlockWallShearY[b] += static_cast<float>(vy);
                p.WallColumnCount += 1;
                p.WallLineColumnTotal += 1;
                w.MemberMarks[0] += 1;
                std::string line = "   ¡" + label + "¡";
                // The tens digit of the edge code names the direction: 13 gives 1 for X, 23 gives
                // 2 for Y. The digit above it is dropped, so 113 also gives 1.
                const int tens = edgeCode / 10 % 10;
                // Grouped panels get no line of their own under the moment codes; only their edge
                // direction is noted for the edge wall list.
                if ((countX || countY) && g > 0 && momentCode) {
                    if (tens == 1 && countX) edgeDir |= 1;
                    if (tens == 2 && countY) edgeDir |= 2;
                } else {
                    // Appends one direction's cells to the line. It does so for an uncounted
                    // direction too, which keeps the X and Y columns in place; the block moment
                    // and the edge bit are touched only when the direction counts under a moment
                    // code.
                    const auto cells = [&](bool counts, double mw, double mk, double v, double baseMoment,
                                           float blockMoment, float& blockWallMoment, int dirTens, int bit) {
                        line += WallLineCells(in, bc.SdsDD2, counts, mw, mk, mw + mk, v, baseMoment, blockMoment, b,
                                              true, w.BlockMoverMoMask, true);
                        if (!counts || !momentCode) return;
                        blockWallMoment += static_cast<float>(mw + mk);
                        if (tens == dirTens) edgeDir |= bit;
                    };
                    cells(countX, mwx, mkx, vx, w.BaseMomentX, w.BlockBaseMomentX[b], w.BlockWallMomentX[b], 1, 1);
                    cells(countY, mwy, mky, vy, w.BaseMomentY, w.BlockBaseMomentY[b], w.BlockWallMomentY[b], 2, 2);
                    // Mode 2 stores no lines, but the shears and moments above are already summed,
                    // so the totals do not depend on the mode.
                    if (mode != 2 && checkCode) {
                        // Cuts the omitted columns out by fixed character positions, so the label
                        // width and the cell widths must stay in step with these numbers. Code 5
                        // keeps its full line.
                        if (w.WallMomentBeamsOmitted == 1) {
                            if (code == 6)
                                line = rt::Mid(line, 1, 32) + rt::Mid(line, 53, 19) + rt::Mid(line, 92, 10);
                            else if (momentCode)
                                line = rt::Mid(line, 1, 32) + rt::Mid(line, 53, 9) + rt::Right(line, 1);
                        }
                        // A block holds at most 500 lines. The total grows only with a stored
                        // line, so it matches what can be printed.
                        if (w.BlockLines[static_cast<std::size_t>(b)].size() < 500) {
                            w.BlockLines[static_cast<std::size_t>(b)].push_back(line);
                            w.BlockLineTotal += 1;
                        }
                        if (panel.BlockByte >= 0 && panel.BlockByte < 17) p.BlockWallMask |= 1u << panel.BlockByte;
                    }
                }
            }
            // Both bits may be set, and then the panel makes two entries, one per direction. The
            // last value packs block and edge code: block 2 with code 13 gives 213.
            if (code == 6 && edgeCode > 0 && edgeDir != 0) {
                if ((edgeDir & 1) && w.EdgeWalls.size() < 500)
                    w.EdgeWalls.push_back({static_cast<float>(panel.Beam + 30000), static_cast<float>(mwx + mkx),
                                           static_cast<float>(blockByte * 100 + edgeCode)});
                if ((edgeDir & 2) && w.EdgeWalls.size() < 500)
                    w.EdgeWalls.push_back({static_cast<float>(panel.Beam + 30000), static_cast<float>(mwy + mky),
                                           static_cast<float>(blockByte * 100 + edgeCode)});
            }
        }

        // Wall area per storey; a masonry panel counts with 0.15 of its area.
        if (panel.MaterialKind > 5) area *= 0.15;
        // Adds the area to every storey the wall passes through: bottom storey 1 and top storey 3
        // fill rows 2 and 3. The index is a storey here, not a diaphragm row, and the bottom may
        // be that of the chain.
        for (int q = std::max(bottomStorey + 1, 0); q <= s; ++q) {
            if (xWall) w.RowWallAreaX[static_cast<std::size_t>(q)] += area;
            else w.RowWallAreaY[static_cast<std::size_t>(q)] += area;
        }

        // The row's plan extremes (the frame analysis).
        const double xm = (panel.X1 + panel.X2) / 2, ym = (panel.Y1 + panel.Y2) / 2;
        const int member = panel.Beam + 10000;
        const auto ri = static_cast<std::size_t>(r);
        // With finite element results TrackDriftEdges takes over the extremes, and the simple
        // comparison below must not run as well.
        if (bc.FeaResults) {
            TrackDriftEdges(bc, r, member, xm, ym, 0.5);
            continue;
        }
        // Slot 1 holds the lowest and slot 2 the highest position. A panel replaces the holder
        // only when it lies more than 0.5 further out: against a minimum of 2.0, 1.6 is ignored
        // and 1.4 is taken. Near ties therefore stay with the member found first.
        if (xm + 0.5 < w.RowEdgeX[ri][1]) { w.RowEdgeX[ri][1] = xm; w.RowEdgeMemberB[ri][1] = member; }
        if (xm - 0.5 > w.RowEdgeX[ri][2]) { w.RowEdgeX[ri][2] = xm; w.RowEdgeMemberB[ri][2] = member; }
        if (ym + 0.5 < w.RowEdgeY[ri][1]) { w.RowEdgeY[ri][1] = ym; w.RowEdgeMemberA[ri][1] = member; }
        if (ym - 0.5 > w.RowEdgeY[ri][2]) { w.RowEdgeY[ri][2] = ym; w.RowEdgeMemberA[ri][2] = member; }
    }
}

// Builds one BasePanel per usable panel record, joining the record's forces and links with the
// geometry of its beam. The model tables and the prepared members must be filled beforehand, since
// group, axes and material are read from them.
std::vector<BasePanel> BasePanelsOfProject(const SeismicReportInputs& /*in*/) {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    std::vector<BasePanel> panels;
    // With either file closed the list is empty, which WallPanelBaseCheck treats as a building
    // without panels.
    if (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::BeamFileNo)) return panels;
    const model::ProjectModel& m = model::Model;
    const int divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const long count = model::ResultFiles.PanelRecordCount;
    VM rec, up;
    BR beam;
    for (long k = 1; k <= count; ++k) {
        rt::Get(model::PanelFileNo, k, rec);
        BasePanel p;
        p.Beam = rec.Get(VM::PanelLink);
        // A record whose beam link lies outside the beam table is dropped here, before the link is
        // used to read the beam file and index the tables.
        if (p.Beam < 1 || p.Beam > m.BeamTotal) continue;
        rt::Get(model::BeamFileNo, p.Beam, beam);
        const auto& e = m.BeamTable[p.Beam];
        p.BeamNumber = e.Number;
        // The whole multiples of the divisor give the storey: beam 312 with divisor 100 lies on
        // storey 3.
        p.Storey = std::clamp(e.Number / divisor, 0, 100);
        p.Thickness = e.Width;
        p.Axis = e.LineAxis;
        p.Slope = common::AxisLine(e.LineAxis).Slope;
        p.X1 = common::AxisCrossX(e.LineAxis, e.StartAxis);
        p.Y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        p.X2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
        p.Y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        p.MaterialKind = static_cast<int32_t>(m.MaterialTable[std::clamp<int>(e.MaterialNumber, 0, 10)].SteelClass);
        p.Flags = BeamFlagWord(e, p.MaterialKind);
        p.StartColumn = beam.Get(BR::StartColumn);
        p.EndColumn = beam.Get(BR::EndColumn);
        p.CutStart = beam.Get(BR::StartSupportInner);
        p.CutEnd = beam.Get(BR::EndSupportInner);
        p.MaterialNumber = e.MaterialNumber;
        p.Group = model::PreparedMembers.Beams[p.Beam].PanelGroup;
        p.Record = static_cast<int32_t>(k);
        p.Above = rec.Get(VM::MemberAbove);
        p.Below = rec.Get(VM::MemberBelow);
        p.Joined = rec.Get(VM::LinkedMember);
        p.BottomStorey = rec.Get(VM::BottomStorey);
        p.Row = rec.Get(VM::DiaphragmRow);
        p.RowOneExcluded = rec.Get(VM::SecondDiaphragmRow);
        // The shear-wall flag: the record's mark of a panel reaching the wall
        // height limit of its group, as the analysis wrote it.
        p.ReachesBase = rec.Get(VM::ReachesWallHeight);
        p.BlockByte = rec.Get(VM::BlockNumber);
        p.EdgeCode = rec.Get(VM::EdgeWallByte);
        p.X = rec.Get(VM::PlanX);
        p.Y = rec.Get(VM::PlanY);
        p.Forces = CaseForcesOf(rec);
        // The chain values start as the panel's own, so they are valid even when no panel stands
        // above.
        p.ChainBottomStorey = p.BottomStorey;
        p.ChainReachesBase = p.ReachesBase;
        p.ChainBlockByte = p.BlockByte;
        p.ChainEdgeCode = p.EdgeCode;
        long next = rec.Get(VM::MemberAbove);
        // Follows the links upwards from the nearest panel. A link outside the records or back to
        // the starting panel ends the walk, and the limit of 100 steps stops links that circle
        // among other records.
        for (long steps = 0; next >= 1 && next <= count && next != k && steps < 100; ++steps) {
            rt::Get(model::PanelFileNo, next, up);
            p.Chain.push_back(CaseForcesOf(up));
            // Overwritten at each step, so after the loop these fields describe the last panel
            // reached, while Chain keeps the forces of each one passed.
            p.ChainBottomStorey = up.Get(VM::BottomStorey);
            p.ChainReachesBase = up.Get(VM::ReachesWallHeight);  // the chain's last record's flag
            p.ChainBlockByte = up.Get(VM::BlockNumber);
            p.ChainEdgeCode = up.Get(VM::EdgeWallByte);
            next = up.Get(VM::MemberAbove);
        }
        panels.push_back(std::move(p));
    }
    return panels;
}

}  // namespace virmon
