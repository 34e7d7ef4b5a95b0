/*
 * Works through the wall panels in steps that build on each other: wall shears per diaphragm
 * group, height limits from those shears, counts and shear totals by material, support columns,
 * groups of linked beams and the masonry class. Results go to the shared tables of the model,
 * PrepWork, PreparedMembers and BuildingClass, and partly back into the records. PrepareWallPanels
 * fixes the order. The vertical member passes must come first, because their wall sums, directions
 * and counts are read or continued here. Without panel records, only the steps that also concern
 * columns, beams or walls run.
 */
#include "model/passes/wall_panels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/passes/section_type.h"
#include "model/passes/basement_levels.h"
#include "model/settings/helper_copies.h"
#include "model/passes/member_preparation.h"
#include "model/passes/member_preparation_work.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

namespace model {

namespace {

using VM = VerticalMemberRecord;

// Stops the search for connected beams. It lies far above the 8 or 20 beams a group may have, so a
// search that reaches it ends with the group dropped.
constexpr std::size_t GroupListLimit = 1000;

// `i` counts from 0, so Element(r, a, 8) is load case 9 and Element(r, a, 10) is case 11.
float Element(const VM& r, CaseArray a, int i) { return r.Get(a, i + 1); }

// Beam axis numbers from 1001 to 2000 lie on X axes and those above 2000 on Y axes. Callers
// subtract 1000 or 2000 first: 1003 is X axis 3, 2003 is Y axis 3.
float XSlope(long index) { return common::Axes.XAxisTable[index].Coefficient1; }
float YSlope(long index) { return common::Axes.YAxisTable[index].Coefficient1; }

bool PanelsOpen() { return ResultFiles.PanelRecordCount >= 1; }

// The sum is tested as an int before it is stored, so 255 + 1 raises an overflow error instead of
// wrapping to 0.
void AddByte(uint8_t& v, int n) {
    if (v + n > 255) rt::Raise(rt::ErrOverflow);
    v = static_cast<uint8_t>(v + n);
}

// Step 17: wall sums of the panels and their external-load marks.
void FirstPanelPass() {
    const ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    // Holds the numbers of the loads with V8 equal to 1. They are matched with the beam's own
    // Number, not with its table index.
    std::unordered_set<int32_t> loaded;
    for (long k = 1; k <= m.ExternalLoadCount; ++k)
        if (m.ExternalLoadTable[k].V8 == 1) loaded.insert(m.ExternalLoadTable[k].Number);
    VM& panel = WorkBuffers.Vertical[0];
    for (long t = 1; t <= ResultFiles.PanelRecordCount; ++t) {
        rt::Get(PanelFileNo, t, panel);
        const long b = panel.Get(VM::PanelLink);
        // A panel without a beam keeps angle 0 and no external load, but its shears still count in
        // the wall sums.
        double theta = 0;
        bool external = false;
        if (b >= 1) {
            const BeamEntry& e = m.BeamTable[b];
            if (e.LineAxis > 1000 && e.LineAxis <= 2000)
                theta = std::atan(static_cast<double>(XSlope(e.LineAxis - 1000)));
            else if (e.LineAxis > 2000)
                theta = -std::atan(static_cast<double>(YSlope(e.LineAxis - 2000)));
            external = loaded.count(e.Number) != 0;
        }
        const int32_t q = DiaphragmGroupOf(panel.Get(VM::DiaphragmRow), panel.Get(VM::BlockNumber));
        const double c = std::cos(theta), s = std::sin(theta);
        // Unlike a column, a panel adds to both X and Y whatever its direction. The sums continue
        // those of ThirdVerticalPass and must not be cleared in between.
        const double vx = Element(panel, VM::ShearX, 8) * c + Element(panel, VM::ShearY, 8) * s;
        const double vy = -Element(panel, VM::ShearX, 10) * s + Element(panel, VM::ShearY, 10) * c;
        w.WallX += vx;
        w.GroupWallX[q] += vx;
        w.WallY += vy;
        w.GroupWallY[q] += vy;
        // Written for all panels, so a mark left from an earlier run is cleared when the load is
        // gone.
        panel.Set(VM::PanelExternalLoad, external ? 1 : 0);
        rt::Put(PanelFileNo, t, panel);
    }
}

// Step 18: the wall height limits and the members that reach them.
void WallHeightLimits() {
    const ProjectModel& m = Model;
    const PreparationWork& w = PrepWork;
    const SeismicResultsState& sr = SeismicResults;
    const double base = LowerBasementLevel();
    const double upper = UpperBasementLevel();

    // All tables are indexed by diaphragm group and start at zero; `seen` tells a group with rows
    // from one without.
    rt::Table<double, 0, 250> gx, gy, top, limit;
    rt::Table<char, 0, 250> seen;
    for (long j = 1; j <= common::NumberText.SeismicStoreyCount; ++j) {
        const long n = common::NumberText.SeismicRowStorey[j];
        const long g = sr.SeismicRowGroup[j];
        // Each row's shear is weighted by its storey number: shears of 100 on storey 1 and 40 on
        // storey 2 give 100 + 80 = 180.
        gx[g] += n * sr.SeismicRowShearX[j];
        gy[g] += n * sr.SeismicRowShearY[j];
        const double level = m.StoreyTable[n].Level;
        // `top` starts at 0, so without `seen` a group whose levels are all negative would keep 0
        // as its top.
        if (!seen[g] || level > top[g]) top[g] = level;
        seen[g] = 1;
    }
    const long groups = sr.DiaphragmGroupCount;
    for (long j = 1; j <= groups; ++j) {
        // The walls' share of the weighted shear. A group without positive shear gets 0.6, which
        // also avoids a division by zero; the smaller of the two directions is used.
        const double rx = gx[j] > 0 ? w.GroupWallX[j] / gx[j] : 0.6;
        const double ry = gy[j] > 0 ? w.GroupWallY[j] / gy[j] : 0.6;
        const double r = std::min(rx, ry);
        // The limit is half the group's height at most, and lower when the walls take more than
        // half. With top 20, base 0 and upper basement level 0, a share of 0.7 gives 6, while a
        // share of 0.4 gives 12 and leaves the limit at 10.
        limit[j] = (top[j] - base) * 0.5 + base;
        double h = (1 - r) * (top[j] - base) + base;
        // Keeps the calculated height at least 1 above the upper basement level, however large the
        // walls' share is.
        if (h < upper + 1) h = upper + 1;
        if (h < limit[j]) limit[j] = h;
        // The test further down takes a limit of 0 as no limit, so an exact zero is moved to 0.1.
        if (limit[j] == 0) limit[j] = 0.1;
    }
    long belowBase = 0;
    // Ends as the last storey whose level is more than 0.5 below the base.
    for (long j = 1; j <= m.StoreyCount; ++j)
        if (m.StoreyTable[j].Level - 0.5 < base) belowBase = j;
    // More than 10 storeys above the base use the factor 0.7, otherwise 0.49. With base 0 and a
    // building level of 30, the overall limit is then 21 or 14.7.
    const double k = m.StoreyCount - belowBase > 10 ? 0.7 : 0.49;
    // Setting4_7 names the storey whose level is the building height; 0 stands
    // for the top storey.
    const long heightStorey = m.Setting4_7 == 0 ? m.StoreyCount : m.Setting4_7;
    const double overall = (m.StoreyTable[heightStorey].Level - base) * k + base;

    const std::string& linked = m.LinkedProjectTable[1].Name;
    // Leaves before the loop over the columns, so the records keep the height marks they already
    // have. The name is put in upper case first, so the letter case of the ending does not matter.
    if (!linked.empty() && sr.NoSeismicResults == 1 && rt::InStr(rt::UCase(linked), ".ZO4") > 0) return;

    VM& r = WorkBuffers.Vertical[0];
    for (long a = 1; a <= m.ColumnTotal; ++a) {
        rt::Get(ColumnFileNo, a, r);
        int16_t reaches = 0;
        const ColumnDerived& d = PreparedMembers.Columns[a];
        if (d.WallDirection >= 1) {
            // Follows the walls upwards to find the level of the highest one in an unbroken stack.
            // The first member above without a wall direction ends it, so the whole stack is
            // judged by its top.
            double level = m.StoreyTable[MemberStorey(m.ColumnTable[a].Number, m.ColumnDivisor)].Level;
            // A chain of members that loops back on itself ends after one round.
            long above = d.MemberAbove;
            for (long steps = 0; above >= 1 && steps < m.ColumnTotal; ++steps) {
                if (PreparedMembers.Columns[above].WallDirection < 1) break;
                level = m.StoreyTable[MemberStorey(m.ColumnTable[above].Number, m.ColumnDivisor)].Level;
                above = PreparedMembers.Columns[above].MemberAbove;
            }
            // The group limit counts only with two or more groups. The overall limit is tried
            // whenever the group test fails, so reaching either one is enough.
            const long q = sr.SeismicRowGroup[r.Get(VM::DiaphragmRow)];
            if (limit[q] > 0 && groups >= 2 && level >= limit[q])
                reaches = 1;
            else if (level >= overall)
                reaches = 1;
        }
        // Members without a wall direction are written too, with 0, which clears old marks.
        r.Set(VM::ReachesWallHeight, reaches);
        rt::Put(ColumnFileNo, a, r);
    }
}

// Step 19: the panels' columns, storey counts, directions and shear totals.
void SecondPanelPass() {
    ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    BuildingClassState& bc = BuildingClass;
    const double upper = UpperBasementLevel();
    VM& panel = WorkBuffers.Vertical[0];
    BeamRecord beam;
    for (long t = 1; t <= ResultFiles.PanelRecordCount; ++t) {
        rt::Get(PanelFileNo, t, panel);
        const long b = panel.Get(VM::PanelLink);
        if (b < 1 || b > m.BeamTotal) continue;  // a panel without a beam of the model
        rt::Get(BeamFileNo, b, beam);
        BeamEntry& e = m.BeamTable[b];
        // GroupPanelBeams accepts only beams with a non-zero V15, so this pass has to run before
        // the grouping.
        if (panel.Get(VM::ReachesWallHeight) >= 1) e.V15 = 2;

        // A beam on an X axis runs along Y and gives 2; one on a Y axis runs along X and gives 1.
        // These are the same bits as in the columns' WallDirection.
        const int dir = e.LineAxis < 2001 ? 2 : 1;
        for (const long c : {long(beam.Get(BeamRecord::StartColumn)), long(beam.Get(BeamRecord::EndColumn))}) {
            if (c < 1) continue;
            ColumnDerived& d = PreparedMembers.Columns[c];
            AddByte(d.PanelBeamCount, 1);
            d.PanelDirections |= static_cast<uint8_t>(dir);
            // A result of 1 or more is used as a second column, which gets the same count and
            // direction as the column at the beam's end.
            const long linked = ReadSectionType(static_cast<int32_t>(c));
            if (linked >= 1) {
                ColumnDerived& l = PreparedMembers.Columns[linked];
                AddByte(l.PanelBeamCount, 1);
                l.PanelDirections |= static_cast<uint8_t>(dir);
            }
        }
        const long s = MemberStorey(e.Number, m.BeamDivisor);
        if (s > bc.BasementStoreysX && e.LineAxis >= 2001) SetSystemBits(1);
        if (s > bc.BasementStoreysY && e.LineAxis < 2000) SetSystemBits(2);

        common::SetElementMaterial(e.MaterialNumber);
        const int32_t steel = common::Materials.CurrentSteelClass;
        // Classes 6 and 8 count as masonry here and go to row 2, the others to row 1. Both rows
        // already hold the vertical members from SecondVerticalPass.
        if (steel != 6 && steel != 8) {
            bc.StoreyMemberCounts[1][s] += 1;
        } else {
            w.MasonryPanelCount += 1;
            w.MasonryPanels[s] += 1;
            bc.StoreyMemberCounts[2][s] += 1;
        }
        // Counts all panels of the storey; MasonryClassification divides the masonry panels by it.
        w.Panels[s] += 1;
        if (steel < 6 && m.StoreyTable[s].Level + 0.5 > upper) bc.WallDirections |= e.LineAxis < 2001 ? 2 : 1;

        // Both the sign of the angle and the signs in the projection are the reverse of those in
        // FirstPanelPass, so for axes above 1000 the two passes give the same vx and vy. Changing
        // only one of the two signs would turn the shear the wrong way.
        const double theta = e.LineAxis > 2000 ? std::atan(static_cast<double>(YSlope(e.LineAxis - 2000)))
                                               : -std::atan(static_cast<double>(XSlope(e.LineAxis - 1000)));
        const double c = std::cos(theta), sn = std::sin(theta);
        const double vx = Element(panel, VM::ShearX, 8) * c - Element(panel, VM::ShearY, 8) * sn;
        const double vy = Element(panel, VM::ShearX, 10) * sn + Element(panel, VM::ShearY, 10) * c;
        const int32_t row = panel.Get(VM::DiaphragmRow);
        // Rows 1 and 2 hold the X and Y shear of the other classes, rows 3 and 4 that of class 6.
        // This split looks at class 6 alone, so class 8 goes to rows 1 and 2.
        const int sums = steel != 6 ? 1 : 3;
        if (steel != 6) {
            w.ConcreteX += vx;
            w.ConcreteY += vy;
        } else {
            w.MasonryX += vx;
            w.MasonryY += vy;
        }
        bc.StoreyShearSums[sums][row] = static_cast<float>(bc.StoreyShearSums[sums][row] + vx);
        bc.StoreyShearSums[sums + 1][row] = static_cast<float>(bc.StoreyShearSums[sums + 1][row] + vy);
    }
}

// Step 20.
void PanelsWithPanelBelow() {
    VM& panel = WorkBuffers.Vertical[0];
    for (long t = 1; t <= ResultFiles.PanelRecordCount; ++t) {
        rt::Get(PanelFileNo, t, panel);
        const long b = panel.Get(VM::PanelLink);
        // In a panel record MemberBelow is the number of another panel record, not of a column.
        if (panel.Get(VM::MemberBelow) >= 1 && b >= 1) PreparedMembers.Beams[b].PanelBelow = 1;
    }
}

// Step 22.
void GroupAllPanelBeams() {
    ProjectModel& m = Model;
    VM& panel = WorkBuffers.Vertical[0];
    for (long t = 1; t <= ResultFiles.PanelRecordCount; ++t) {
        rt::Get(PanelFileNo, t, panel);
        const long b = panel.Get(VM::PanelLink);
        if (b < 1) continue;
        BeamEntry& e = m.BeamTable[b];
        common::SetElementMaterial(e.MaterialNumber);
        // All candidates are marked before the first group is formed, because GroupPanelBeams
        // moves from beam to beam by V30. A beam marked later would be missed.
        if (common::Materials.CurrentSteelClass != 6 && panel.Get(VM::ReachesWallHeight) >= 1 &&
            panel.Get(VM::MemberAbove) >= 1)
            e.V30 = 1;
    }
    int32_t group = 0;
    for (int32_t j = 1; j <= m.BeamTotal; ++j) {
        // Beams that an earlier group has reached are skipped. GroupPanelBeams lowers `group`
        // again when it drops one, so the next group gets the same number.
        if (m.BeamTable[j].V30 == 1 && PreparedMembers.Beams[j].PanelGroup == 0) {
            group += 1;
            GroupPanelBeams(group, j);
        }
    }
}

// Step 23.
void MasonryClassification() {
    ProjectModel& m = Model;
    const PreparationWork& w = PrepWork;
    BuildingClassState& bc = BuildingClass;
    const long n15 = ResultFiles.PanelRecordCount;
    bc.MasonryClass = 0;
    double ratio = 0;
    // Finds the highest share of masonry panels on one storey. Storeys without panels are skipped,
    // which avoids a division by zero.
    for (long s = 0; s <= 100; ++s)
        if (w.Panels[s] > 0) ratio = std::max(ratio, static_cast<double>(w.MasonryPanels[s]) / w.Panels[s]);
    const double concrete = w.ConcreteX + w.ConcreteY;
    const double masonry = w.MasonryX + w.MasonryY;

    // Without masonry shear the class stays 0 here. In the class, 1 stands for partly and 2 for
    // mainly or wholly masonry, and both bits can be set together.
    if (masonry != 0) {
        const bool allMembers = w.MasonryMembers == m.ColumnTotal;
        const bool allPanels = w.MasonryPanelCount == n15;
        // With only columns or only panels there is nothing to weigh against each other, so the
        // counts decide. The case with panels alone also needs a storey with more than half of its
        // panels in masonry.
        if (m.ColumnTotal < 1 || n15 < 1) {
            if (m.ColumnTotal >= 1) {
                if (allMembers)
                    bc.MasonryClass |= 2;
                else if (w.MasonryMembers > 0)
                    bc.MasonryClass |= 1;
            } else {
                if (allPanels)
                    bc.MasonryClass |= 2;
                else if (w.MasonryPanelCount > 0 && ratio > 0.5)
                    bc.MasonryClass |= 1;
            }
        } else if (masonry > concrete || (allMembers && allPanels)) {
            // Masonry carries more shear than concrete, or all members are masonry. One storey
            // with members of other classes only adds bit 1, which makes 3. Equal shears with
            // mixed members fall through both branches and leave 0.
            bc.MasonryClass |= 2;
            for (long s = 1; s <= m.StoreyCount; ++s) {
                if (bc.StoreyMemberCounts[1][s] > 0 && bc.StoreyMemberCounts[2][s] == 0) {
                    bc.MasonryClass |= 1;
                    break;
                }
            }
        } else if (masonry < concrete) {
            bc.MasonryClass |= 1;
        }
    }
    // These settings replace the class found above instead of adding to it.
    if (m.OptionBit1 == 1) {
        if (masonry > 0 && m.Setting12_6 == 3)
            bc.MasonryClass = 2;
        else if (ResultFiles.ExistingRebarMode == 1 && m.Setting12_6 == 4)
            bc.MasonryClass = 1;
        if (bc.MasonryClass >= 1 && m.Setting11_6Tens == 2) {
            // The copies are refreshed after the importance has changed, so that they are taken
            // from the new value.
            m.EffectiveImportance = m.ImportanceFactor;
            RefreshHelperCopies();
        }
    }
    // A zero total is replaced by 1 to avoid a division by zero.
    const double divisor = concrete + masonry == 0 ? 1 : concrete + masonry;
    bc.MasonryShare = static_cast<float>(masonry / divisor);
    // Replaces the class once more for a truly mixed building. Masonry 30 and concrete 70 give a
    // share of 0.3 and so class 3; a share of 0.05 or less changes nothing.
    if (bc.MasonryShare > 0.05f && bc.MasonryShare < 0.95f && Options.SeismicCodeIndex() == 6 && m.OptionBit2 == 1)
        bc.MasonryClass = 3;
    // The result is kept in the first panel rebar record, the share as a whole percentage: 0.3 is
    // stored as 30.
    if (n15 >= 1) {
        VerticalRebarRecord r;
        rt::Get(PanelRebarFileNo, 1, r);
        r.Set(VerticalRebarRecord::MasonryPercent, rt::CLng(static_cast<double>(bc.MasonryShare) * 100));
        r.Set(VerticalRebarRecord::MasonryClassCopy, bc.MasonryClass);
        // A share of zero also cancels a class that the settings forced. The copy in the record
        // was set just before, so it has to be reset along with the class.
        if (bc.MasonryShare == 0 || bc.MasonryClass >= 11) {
            bc.MasonryClass = 0;
            r.Set(VerticalRebarRecord::MasonryClassCopy, 0);
        }
        rt::Put(PanelRebarFileNo, 1, r);
    }
}

// Step 24: members of a storey taller than the room the storey leaves.
void ShortStoreyCounts() {
    const ProjectModel& m = Model;
    BuildingClassState& bc = BuildingClass;
    constexpr long lastStorey = decltype(m.StoreyTable)::Upper;
    const auto height = [&](long n) {
        // Height of storey n in hundredths of the level unit, less 60: levels 3.0 and 6.0 give 300
        // - 60 = 240. It reads the level of n - 1, so n must be at least 1.
        return (static_cast<double>(m.StoreyTable[n].Level) - m.StoreyTable[n - 1].Level) * 100 - 60;
    };
    for (long i = 1; i <= decltype(m.WallTable)::Upper; ++i) {
        const WallEntry& e = m.WallTable[i];
        // The first row with V6 equal to 0 ends the wall table.
        if (e.V6 == 0) break;
        const long n = e.V1 + 1;
        if (n > lastStorey) continue;  // no storey above the table
        // V5 packs two values: 12500 splits into c = 1 and wv = 2500. With c = 1 the wall counts
        // at once, whatever its height.
        const long c = static_cast<long>(rt::Int(e.V5 / 10000.0));
        const long wv = e.V5 - 10000 * c;
        if (c == 1 || wv + e.V10 > height(n)) bc.StoreyMemberCounts[3][n] += 1;
    }
    for (long b = 1; b <= m.BeamTotal; ++b) {
        const BeamEntry& e = m.BeamTable[b];
        const long n = MemberStorey(e.Number, m.BeamDivisor) + 1;
        if (n > lastStorey) continue;  // the top storey of a full table has none above
        long c = static_cast<long>(rt::Int(e.V18 / 10000.0));
        const long wv = e.V18 - 10000 * c;
        // Beams have no height field here, so the mean of their two end levels is added to wv.
        // Being too tall is treated like c = 1, so a single test follows.
        if ((static_cast<double>(e.StartLevel) + e.EndLevel) / 2 + wv > height(n)) c = 1;
        // The remainder of V17 after whole thousands: 2003 gives 3, and 2000 gives 0 and is not
        // counted.
        const long kind = e.V17 - 1000 * static_cast<long>(rt::Int(e.V17 / 1000.0));
        if (c == 1 && kind >= 1) bc.StoreyMemberCounts[3][n] += 1;
    }
}

// Step 25.
void MasonryUnderColumns() {
    const ProjectModel& m = Model;
    if (!PanelsOpen()) return;  // no panel file: no member links a panel
    long count = 0;
    VM& col = WorkBuffers.Vertical[0];
    VM& panel = WorkBuffers.Vertical[1];
    for (long a = 1; a <= m.ColumnTotal; ++a) {
        rt::Get(ColumnFileNo, a, col);
        const long link = col.Get(VM::PanelLink);
        // The material is reached in three steps: the column names a panel, the panel names a
        // beam, and the beam holds the material number. A missing link leaves the column
        // uncounted.
        if (link < 1) continue;
        rt::Get(PanelFileNo, link, panel);
        const long b = panel.Get(VM::PanelLink);
        if (b < 1) continue;
        common::SetElementMaterial(m.BeamTable[b].MaterialNumber);
        if (common::Materials.CurrentSteelClass == 6) ++count;
    }
    // More than half of all vertical members is needed, not just of those with a panel: of 10, at
    // least 6. The flag is only set here, not cleared.
    if (count > m.ColumnTotal * 0.5) BuildingClass.MasonryColumnMajority = 1;
}

// Gives `group` to the panel beams of the panels above and below the panel
// of `beam` (a chain that loops back ends after one round).
void GroupPanelChain(long panelRecord, int32_t group) {
    const long limit = ResultFiles.PanelRecordCount;
    // A local record, so the chain does not overwrite the shared work buffers.
    VM panel;
    for (const I16 link : {VM::MemberAbove, VM::MemberBelow}) {
        long p = panelRecord;
        for (long steps = 0; p >= 1 && steps <= limit; ++steps) {
            rt::Get(PanelFileNo, p, panel);
            const long b = panel.Get(VM::PanelLink);
            // A beam that is not marked gets no number, but the chain goes on past it to the next
            // panel.
            if (b >= 1 && Model.BeamTable[b].V30 >= 1) PreparedMembers.Beams[b].PanelGroup = static_cast<int16_t>(group);
            p = panel.Get(link);
        }
    }
}

}  // namespace

// Spreads one group number from `beam` to the marked panel beams that join it, level by level, and
// then keeps or drops the whole group by its size. `group` changes only when the group is dropped,
// by -1, so that the caller can use the number again.
void GroupPanelBeams(int32_t& group, int32_t beam) {
    const ProjectModel& m = Model;
    if (beam == 0) return;
    const BeamEntry& first = m.BeamTable[beam];
    if (first.V30 == 0 || first.V15 == 0) return;
    // Set before the panel record is checked, so a beam without one keeps the number as a group of
    // its own.
    PreparedMembers.Beams[beam].PanelGroup = static_cast<int16_t>(group);
    BeamRecord r;
    rt::Get(BeamFileNo, beam, r);
    if (r.Get(BeamRecord::PanelRecord) == 0) return;

    std::vector<int32_t> list{beam};
    std::unordered_set<int32_t> listed{beam};
    // The bounds start inverted, so the first point given to `widen` sets all four.
    float minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
    const auto widen = [&](double x, double y) {
        minX = std::min(minX, static_cast<float>(x));
        maxX = std::max(maxX, static_cast<float>(x));
        minY = std::min(minY, static_cast<float>(y));
        maxY = std::max(maxY, static_cast<float>(y));
    };
    const auto offer = [&](long o) {
        // `listed` keeps a beam from entering twice. Without it, two beams that name each other as
        // neighbours would fill the list up to its limit.
        if (o < 1 || list.size() >= GroupListLimit || listed.count(static_cast<int32_t>(o))) return;
        const BeamEntry& e = m.BeamTable[o];
        // Beams that already belong to a group are left there, so a later group cannot take them
        // over.
        if (e.V30 == 0 || e.V15 == 0 || PreparedMembers.Beams[o].PanelGroup > 0) return;
        list.push_back(static_cast<int32_t>(o));
        listed.insert(static_cast<int32_t>(o));
        widen(common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
        widen(common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis));
    };
    // The list grows while it is read: `offer` appends neighbours and the loop reaches them in
    // turn. An index is used because push_back can move the elements and make iterators invalid.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int32_t h = list[i];
        if (m.BeamTable[h].V30 != 1) continue;
        rt::Get(BeamFileNo, h, r);
        PreparedMembers.Beams[h].PanelGroup = static_cast<int16_t>(group);
        for (const I16 f : {BeamRecord::PreviousSpan, BeamRecord::StartCrossBeam1, BeamRecord::StartCrossBeam2,
                            BeamRecord::NextSpan, BeamRecord::EndCrossBeam1, BeamRecord::EndCrossBeam2})
            offer(r.Get(f));
    }

    const double span = std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY);
    // A wide group or a building of fewer than 6 storeys may have 8 beams, otherwise 20. Ten beams
    // spread over 14 are dropped; over 9 in a building of 7 storeys they stay.
    const std::size_t limit = (span >= 12 || m.StoreyCount < 6) ? 8 : 20;
    if (list.size() == 1 || list.size() > limit) {
        // The numbers go back to 0, so these beams can still be taken into another group later.
        for (const int32_t h : list) PreparedMembers.Beams[h].PanelGroup = 0;
        group -= 1;
        return;
    }
    // Only a group that is kept spreads to the storeys above and below, through the chains of
    // panels.
    for (const int32_t h : list) {
        rt::Get(BeamFileNo, h, r);
        const long panelRecord = r.Get(BeamRecord::PanelRecord);
        if (panelRecord >= 1) GroupPanelChain(panelRecord, group);
    }
}

// Adds an axis at right angles to the beam through its middle and returns the pair of axes that
// cross there, with the beam's length. Each call uses up one new row of an axis table.
void MidspanCrossAxis(int32_t beam, int32_t& xIndex, int32_t& yIndex, double& length) {
    const BeamEntry& e = Model.BeamTable[beam];
    PreparationWork& w = PrepWork;
    const double sx = common::AxisCrossX(e.LineAxis, e.StartAxis), sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double ex = common::AxisCrossX(e.LineAxis, e.EndAxis), ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
    length = std::sqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
    const double mx = (sx + ex) / 2, my = (sy + ey) / 2;
    if (e.LineAxis < 2001) {
        const double s = XSlope(e.LineAxis - 1000);
        w.NextYAxis += 1;
        common::AxisEntry& a = common::Axes.YAxisTable[w.NextYAxis];
        a.Coefficient1 = static_cast<float>(-s);
        // An X axis is x = s*y + c, so the line square to it is y = -s*x + c2. With s = 0.5 and
        // the middle at (4, 6), c2 is 6 + 2 = 8, and 8 - 0.5*4 gives 6 again.
        a.Coefficient2 = static_cast<float>(my - (-s) * mx);
        xIndex = e.LineAxis - 1000;
        yIndex = w.NextYAxis;
    } else {
        const double s = YSlope(e.LineAxis - 2000);
        w.NextXAxis += 1;
        common::AxisEntry& a = common::Axes.XAxisTable[w.NextXAxis];
        a.Coefficient1 = static_cast<float>(-s);
        // The same with X and Y exchanged, because a Y axis is y = s*x + c.
        a.Coefficient2 = static_cast<float>(mx - (-s) * my);
        xIndex = w.NextXAxis;
        yIndex = e.LineAxis - 2000;
    }
}

void AddPanelSupportColumns() {
    ProjectModel& m = Model;
    PreparationWork& w = PrepWork;
    // New rows start past the model's own and the counters are raised before use: with 100 nodes
    // the first new one is 111. The model's counts are not raised, so loops up to ColumnTotal do
    // not meet the added columns.
    w.NextNode = m.NodeCount + 10;
    w.NextMember = m.ColumnTotal + 10;
    w.NextXAxis = m.XAxisCount + 10;
    w.NextYAxis = m.YAxisCount + 10;
    VM panel;
    BeamRecord beam;
    for (long i = 1; i <= ResultFiles.PanelRecordCount; ++i) {
        rt::Get(PanelFileNo, i, panel);
        const int32_t b = panel.Get(VM::PanelLink);
        if (b < 1) continue;  // a panel without a beam
        rt::Get(BeamFileNo, b, beam);
        // A support column is needed only where no panel stands below and at least one end of the
        // beam has no column.
        if (!(panel.Get(VM::MemberBelow) < 1 &&
              (beam.Get(BeamRecord::StartColumn) < 1 || beam.Get(BeamRecord::EndColumn) < 1)))
            continue;
        const int32_t k = ++w.NextNode;
        const int32_t c = ++w.NextMember;
        int32_t xi = 0, yi = 0;
        double len = 0;
        MidspanCrossAxis(b, xi, yi, len);
        const BeamEntry& e = m.BeamTable[b];
        NodeEntry& node = m.NodeTable[k];
        ColumnEntry& col = m.ColumnTable[c];
        // The beam's length becomes a whole number of hundredths, with the fraction dropped: 3.257
        // gives 325.
        const double across = rt::Int(len * 100);
        double angle = 0, size2 = 0, size3 = 0;
        // A beam on an X axis runs along Y, so its length becomes the Y side and its width the X
        // side. In the other branch the two are exchanged.
        if (e.LineAxis < 2001) {
            angle = std::atan(static_cast<double>(XSlope(xi)));
            size2 = e.Width;
            size3 = across;
            node.OffsetX = e.FaceOffset;
            node.OffsetY = 0;
        } else {
            angle = -std::atan(static_cast<double>(YSlope(yi)));
            size2 = across;
            size3 = e.Width;
            node.OffsetX = 0;
            node.OffsetY = e.FaceOffset;
        }
        node.XAxisId = xi;
        node.YAxisId = yi;
        node.Angle = static_cast<float>(angle * 57.29577951308230);
        node.Kind = 1;
        col.Number = k;
        col.SizeX = rt::CInt(size2);
        col.SizeY = rt::CInt(size3);
        // V18 leads from the added column back to its beam; the footing loop below depends on it.
        col.V18 = b;
        PreparedMembers.Beams[b].SupportColumn = static_cast<int16_t>(c);
    }

    FoundationRecord f;
    for (long r = 1; r <= ResultFiles.FoundationRecordCount; ++r) {
        rt::Get(FoundationFileNo, r, f);
        // Only continuous footings can mark a beam here, either through the wall panel they name
        // or through a support column.
        if (f.Get(FoundationRecord::FoundationKind) != ContinuousFootingKind) continue;
        const long wall = f.Get(FoundationRecord::WallPanel);
        if (wall > 0) {
            rt::Get(PanelFileNo, wall, panel);
            const long b = panel.Get(VM::PanelLink);
            if (b >= 1) PreparedMembers.Beams[b].FootingBelow = 1;
        }
        for (const long c : {long(f.Get(FoundationRecord::ColumnA)), long(f.Get(FoundationRecord::ColumnB))}) {
            // Numbers up to ColumnTotal are the model's real columns and are skipped. Higher ones
            // are the columns added above, so this loop must come after them.
            if (c <= m.ColumnTotal) continue;
            const long b = m.ColumnTable[c].V18;
            if (b >= 1) PreparedMembers.Beams[b].FootingBelow = 1;
        }
    }
}

void PrepareWallPanels() {
    const bool panels = PanelsOpen();
    // Completes the wall sums that WallHeightLimits divides by the storey shears. In the reverse
    // order the panels would be missing from the walls' share.
    if (panels) FirstPanelPass();
    // Runs without panels too, since it marks the vertical members.
    WallHeightLimits();
    if (panels) {
        SecondPanelPass();
        PanelsWithPanelBelow();
        AddPanelSupportColumns();
        GroupAllPanelBeams();
    }
    // Needs the masonry counts and shears of SecondPanelPass; without panels, those totals hold
    // the vertical members only.
    MasonryClassification();
    ShortStoreyCounts();
    MasonryUnderColumns();
}

}  // namespace model
