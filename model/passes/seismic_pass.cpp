/*
 * Divides the seismic diaphragm rows into linked blocks and derives what depends on them:
 * behaviour factors, storey shears, base flags and the block numbers in the column, panel and beam
 * records. DiaphragmBlockPass runs the steps over the shared DiaphragmBlocks and SeismicResults.
 * Thermal values and the behaviour factor check come first and run even without seismic rows. The
 * block steps then depend on each other in order: blocks, factors, row groups, shears, and last
 * the record files, where columns must precede panels.
 */
#include "model/passes/seismic_pass.h"

#include <algorithm>

#include <string>
#include <vector>

#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "common/helpers/number_text.h"

namespace model {

DiaphragmBlockState DiaphragmBlocks;

// One block counts as no division: the result is 1 from two blocks upwards and 0 for none or one.
int32_t BlockModeOfRows() { return DiaphragmBlocks.BlockCount > 1 ? 1 : 0; }

namespace {

constexpr int MaxBlocks = 200;
constexpr long MaxRow = 1111;

// Spreads a non-zero temperature step that follows a run of zero steps evenly
// over the run and itself; then sums the steps into storey temperatures.
rt::Table<float, 0, 99> StoreyTemperatures() {
    // The spread steps are written back into Model.StoreyTable, so later readers of V4 see them
    // too. Steps 10, 0, 0, 6 become 10, 2, 2, 2 and give storey temperatures 10, 12, 14, 16.
    ProjectModel& m = Model;
    long runStart = 0;
    for (long s = 1; s <= m.StoreyCount; ++s) {
        const float step = m.StoreyTable[s].V4;
        // A run opens only at a zero directly after a non-zero step. Zeros at the top with no
        // later step stay zero.
        if (m.StoreyTable[s - 1].V4 != 0 && step == 0) runStart = s;
        if (step != 0 && runStart > 0) {
            const float share = static_cast<float>(step / static_cast<double>(s - runStart + 1));
            for (long k = runStart; k <= s; ++k) m.StoreyTable[k].V4 = share;
            runStart = 0;
        }
    }
    rt::Table<float, 0, 99> t;
    t[0] = 0;
    for (long s = 1; s <= m.StoreyCount; ++s) t[s] = t[s - 1] + m.StoreyTable[s].V4;
    return t;
}

// ThermalStrain holds the storey's summed temperature; the factor 0.00001 turns it into a strain
// during the walk. With Setting7_2 at 0 the temperatures are still filled, but the shifts remain
// 0.
void ThermalValues() {
    DiaphragmBlockState& st = DiaphragmBlocks;
    const SeismicResultsState& sr = SeismicResults;
    const rt::Table<float, 0, 99> temperature = StoreyTemperatures();
    for (long d = 1; d <= sr.AnalysisStoreyCount; ++d)
        st.ThermalTable[d].ThermalStrain = temperature[sr.DiaphragmStorey[d]];
    if (Model.Setting7_2 == 0) return;

    // Each row's centre moves by the thermal strain of the rows it hangs on,
    // walked down through their links. A link to a higher row ends the walk,
    // and so does a row linked to itself (every further step would add 0).
    for (long d = 1; d <= sr.DiaphragmCount; ++d) {
        ThermalRow& row = st.ThermalTable[d];
        long p = sr.DiaphragmLinkA[d];
        long q = d;
        // Each link adds the distance between the two centres times the strain of the lower end of
        // the link. Centres at 12, 8 and 5 for rows 3, 2 and 1, with temperatures 20 in row 2 and
        // 10 in row 1, shift row 3 by 4 x 0.0002 + 3 x 0.0001 = 0.0011.
        while (p > 0) {
            const double strain = st.ThermalTable[p].ThermalStrain * 0.00001;
            row.ThermalShiftX = static_cast<float>(row.ThermalShiftX + (sr.CentreX[q] - sr.CentreX[p]) * strain);
            row.ThermalShiftY = static_cast<float>(row.ThermalShiftY + (sr.CentreY[q] - sr.CentreY[p]) * strain);
            q = p;
            p = sr.DiaphragmLinkA[p];
            if (p <= 0 || p == q) break;
            if (sr.DiaphragmLinkA[p] > p) break;
        }
    }
}

// A member factor of 0 or less means none was given, and the building's factor for X is used.
float MemberFactor(float own) { return own > 0 ? own : Model.BehaviourFactorX; }

// When members may carry their own behaviour factors, the first factor met on
// each row is taken; rows that differ switch the mode to 2.
void BehaviourFactorCheck() {
    // DiaphragmR serves as scratch space here, and BlockFactors erases it before building the
    // averages.
    if (!(Options.MemberBehaviourMode() > 0 && Model.OptionBit1 == 0)) return;
    DiaphragmBlockState& st = DiaphragmBlocks;
    const ProjectModel& m = Model;
    VerticalMemberRecord col;
    for (long c = 1; c <= m.ColumnTotal; ++c) {
        rt::Get(ColumnFileNo, c, col);
        const long d = col.Get(VerticalMemberRecord::DiaphragmRow);
        // A factor of 0 leaves the entry open for the next member. Columns are read before beams,
        // so a column's factor takes precedence on a shared row.
        if (d > 0 && st.DiaphragmR[d] == 0) st.DiaphragmR[d] = m.ColumnTable[c].BehaviourFactor;
    }
    BeamRecord beam;
    for (long b = 1; b <= m.BeamTotal; ++b) {
        rt::Get(BeamFileNo, b, beam);
        for (const long d : {long(beam.Get(BeamRecord::DiaphragmRowA)), long(beam.Get(BeamRecord::DiaphragmRowB))})
            if (d > 0 && st.DiaphragmR[d] == 0) st.DiaphragmR[d] = m.BeamTable[b].BehaviourFactor;
    }
    const long rows = SeismicResults.AnalysisStoreyCount;
    for (long e = 2; e <= rows; ++e) {
        // A row that received no factor still holds 0 and therefore also counts as different from
        // a non-zero row 1.
        if (st.DiaphragmR[e] != st.DiaphragmR[1]) {
            Options.Value[24][4] = 2.0;
            // The helper copies must be refreshed after the option is changed, or they would keep
            // the former mode.
            RefreshHelperCopies();
            return;
        }
    }
}

// The main storey (most rows, the lowest on a tie; 0 when none) and its first row.
void MainStorey(long& mainStorey, long& firstRow) {
    const SeismicResultsState& sr = SeismicResults;
    rt::Table<long, 0, 99> count;
    for (long d = 1; d <= sr.AnalysisStoreyCount; ++d) count[sr.DiaphragmStorey[d]] += 1;
    mainStorey = 0;
    long best = 0;
    for (long s = 1; s <= Model.StoreyCount; ++s) {
        // The strict comparison keeps the lowest storey on a tie: row counts 1, 3, 3 select storey
        // 2.
        if (count[s] > best) {
            best = count[s];
            mainStorey = s;
        }
    }
    firstRow = 0;
    for (long d = 1; d <= sr.AnalysisStoreyCount; ++d) {
        if (sr.DiaphragmStorey[d] == mainStorey) {
            firstRow = d;
            break;
        }
    }
}

// Groups the rows above the first row r0 into blocks of rows joined by their
// links, starting from r0.
void FormBlocks(long mainStorey, long r0) {
    DiaphragmBlockState& st = DiaphragmBlocks;
    const SeismicResultsState& sr = SeismicResults;
    const long count = sr.DiaphragmCount;
    st.BlockCount = 0;
    for (long d = 0; d <= count + 1 && d <= MaxRow; ++d) st.BlockOf[d] = 0;

    std::vector<char> inBlock(static_cast<std::size_t>(MaxRow + 1));
    const auto listed = [&](long v) { return v >= 0 && v <= MaxRow && inBlock[static_cast<std::size_t>(v)]; };
    long start = r0;
    for (;;) {
        // Stops with a subscript error before a block number could exceed MaxBlocks.
        if (st.BlockCount >= MaxBlocks) rt::Raise(rt::ErrSubscript);
        st.BlockCount += 1;
        st.BlockOf[start] = st.BlockCount;
        // Membership is kept per block, so the list is emptied before the next block grows from
        // its own start row.
        inBlock.assign(inBlock.size(), 0);
        inBlock[static_cast<std::size_t>(start)] = 1;
        bool lastAdded = false;
        do {
            lastAdded = false;
            // Going upwards lets a row join in the same sweep as the lower row it links to. With
            // r0 = 1, four rows and only the links 2 to 1 and 4 to 3, rows 1 and 2 form block 1,
            // and rows 3 and 4 form block 2.
            for (long e = r0 + 1; e <= count; ++e) {
                if (listed(e)) continue;
                if (listed(sr.DiaphragmLinkB[e]) || listed(sr.DiaphragmLinkA[e])) {
                    st.BlockOf[e] = st.BlockCount;
                    inBlock[static_cast<std::size_t>(e)] = 1;
                    if (e == count) lastAdded = true;
                }
            }
        } while (lastAdded);
        start = 0;
        // The lowest row still without a block starts the next one; when there is none, the
        // grouping is complete.
        for (long m = r0 + 1; m <= count; ++m) {
            if (st.BlockOf[m] == 0) {
                start = m;
                break;
            }
        }
        if (start == 0) break;
    }
    // Entry 0 stands for no row and carries the main storey's number from here on.
    st.BlockOf[0] = mainStorey;
}

// Sums the member factors per row and per block, then replaces the sums by their means. Needs
// BlockOf filled by FormBlocks, and may itself place leftover rows in block 1.
void BlockFactors(long r0) {
    DiaphragmBlockState& st = DiaphragmBlocks;
    const ProjectModel& m = Model;
    const long rows = SeismicResults.DiaphragmCount;
    st.DiaphragmR.Erase();
    rt::Table<long, 0, 1111> members;

    VerticalMemberRecord col;
    for (long c = 1; c <= m.ColumnTotal; ++c) {
        rt::Get(ColumnFileNo, c, col);
        const long d = col.Get(VerticalMemberRecord::DiaphragmRow);
        const long k = st.BlockOf[d];
        const long s = MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
        const float f = MemberFactor(m.ColumnTable[c].BehaviourFactor);
        if (d > 0) {
            st.DiaphragmR[d] += f;
            members[d] += 1;
        }
        if (k > 0 && s > r0) {
            st.BlockMemberCount[k] += 1;
            st.BlockRSum[k] += f;
        }
    }
    BeamRecord beam;
    for (long b = 1; b <= m.BeamTotal; ++b) {
        rt::Get(BeamFileNo, b, beam);
        const long d1 = beam.Get(BeamRecord::DiaphragmRowA);
        const long d2 = beam.Get(BeamRecord::DiaphragmRowB);
        const long s = MemberStorey(m.BeamTable[b].Number, m.BeamDivisor);
        const float f = MemberFactor(m.BeamTable[b].BehaviourFactor);
        // A beam with both ends on one row counts once there; otherwise it counts on the row of
        // each end and in no block. What gathers in entry 0 is overwritten at the end of the
        // function.
        if (d1 > 0 && d1 == d2) {
            st.DiaphragmR[d1] += f;
            members[d1] += 1;
        } else {
            st.DiaphragmR[d1] += f;
            members[d1] += 1;
            st.DiaphragmR[d2] += f;
            members[d2] += 1;
        }
        if (s > r0 && d1 == d2 && d1 > 0) {
            const long k = st.BlockOf[d1];
            st.BlockMemberCount[k] += 1;
            st.BlockRSum[k] += f;
        }
    }

    const float mode = Options.MemberBehaviourMode();
    for (long d = 1; d <= rows; ++d) {
        // A row without members divides by 1, keeps 0 and then takes the building's factor.
        const long n = members[d] == 0 ? 1 : members[d];
        st.DiaphragmR[d] = static_cast<float>(st.DiaphragmR[d] / static_cast<double>(n));
        if (st.DiaphragmR[d] == 0 || mode == 0) st.DiaphragmR[d] = m.BehaviourFactorX;
        // In mode 0 no row stays outside the blocks, so rows below the first row also join block
        // 1.
        if (mode == 0 && st.BlockOf[d] == 0) st.BlockOf[d] = 1;
    }
    for (long k = 1; k <= st.BlockCount; ++k) {
        long n = rt::CLng(st.BlockMemberCount[k]);
        if (n == 0) n = 1;
        st.BlockR[k] = static_cast<float>(st.BlockRSum[k] / static_cast<double>(n));
        if (st.BlockR[k] == 0) st.BlockR[k] = m.BehaviourFactorX;
        // From here BlockRSum holds the block's mean factor, no longer the sum.
        st.BlockRSum[k] = st.BlockR[k];
    }
    st.BlockR[0] = m.BehaviourFactorX;
    st.DiaphragmR[0] = m.BehaviourFactorX;
}

// Flags rows of a valid block that lie more than 0.1 above the seismic load level. With a load
// level of 0, a row at 0.05 stays unflagged and one at 3.0 is flagged, unless its storey is below
// Setting4_7 and it has a LinkB.
void BaseFlags() {
    DiaphragmBlockState& st = DiaphragmBlocks;
    const SeismicResultsState& sr = SeismicResults;
    const double base = static_cast<double>(Model.SeismicLoadLevel) + 0.1;
    for (long d = 1; d <= sr.DiaphragmCount; ++d) {
        if (st.BlockOf[d] < 1 || st.BlockOf[d] > st.BlockCount) continue;
        const bool lowLinked = sr.DiaphragmStorey[d] < Model.Setting4_7 && sr.DiaphragmLinkB[d] != 0;
        if (base < sr.DiaphragmLevel[d] && !lowLinked) st.AboveBase[d] = 1;
    }
}

// Gives `block` to the record and to the records below it in file `file`
// until one already has a block or the chain ends.
void MarkChainBelow(int file, VerticalMemberRecord& rec, long recordNo, int block) {
    // MemberBelow is a record number in the same file. Each record is written as soon as it is
    // marked, so a chain that leads back to a marked record ends there instead of circling.
    rec.Set(VerticalMemberRecord::BlockNumber, block);
    rt::Put(file, recordNo, rec);
    long below = rec.Get(VerticalMemberRecord::MemberBelow);
    VerticalMemberRecord next;
    while (below >= 1) {
        rt::Get(file, below, next);
        if (next.Get(VerticalMemberRecord::BlockNumber) != 0) break;
        next.Set(VerticalMemberRecord::BlockNumber, block);
        rt::Put(file, below, next);
        below = next.Get(VerticalMemberRecord::MemberBelow);
    }
}

// Reads each column afresh, so one marked through the chain of a column above is seen as done and
// keeps that block.
void WriteColumnBlocks() {
    const DiaphragmBlockState& st = DiaphragmBlocks;
    VerticalMemberRecord col;
    for (long c = 1; c <= Model.ColumnTotal; ++c) {
        rt::Get(ColumnFileNo, c, col);
        const int k = st.BlockOf[col.Get(VerticalMemberRecord::DiaphragmRow)];
        if (col.Get(VerticalMemberRecord::BlockNumber) == 0 && k > 0) MarkChainBelow(ColumnFileNo, col, c, k);
    }
}

// A panel first takes the block its two end columns share, which requires WriteColumnBlocks to
// have run. Otherwise its own diaphragm row decides, and only then is the block passed on to the
// panels below.
void WriteWallBlocks() {
    const DiaphragmBlockState& st = DiaphragmBlocks;
    VerticalMemberRecord wall, a, b;
    BeamRecord beam;
    for (long w = 1; w <= ResultFiles.PanelRecordCount; ++w) {
        rt::Get(PanelFileNo, w, wall);
        // A panel without a beam has no columns to take a block from.
        const long link = wall.Get(VerticalMemberRecord::PanelLink);
        if (link >= 1)
            rt::Get(BeamFileNo, link, beam);
        else
            beam.Clear();
        const long start = beam.Get(BeamRecord::StartColumn);
        const long end = beam.Get(BeamRecord::EndColumn);
        if (wall.Get(VerticalMemberRecord::BlockNumber) == 0 && start > 0 && end > 0) {
            rt::Get(ColumnFileNo, start, a);
            rt::Get(ColumnFileNo, end, b);
            const int ka = a.Get(VerticalMemberRecord::BlockNumber);
            if (ka == b.Get(VerticalMemberRecord::BlockNumber) && ka > 0) {
                wall.Set(VerticalMemberRecord::BlockNumber, ka);
                rt::Put(PanelFileNo, w, wall);
            }
        }
        // A row number outside the table (a damaged record) belongs to no block.
        const long row = wall.Get(VerticalMemberRecord::DiaphragmRow);
        const int k = decltype(st.BlockOf)::InRange(row) ? st.BlockOf[row] : 0;
        if (wall.Get(VerticalMemberRecord::BlockNumber) == 0 && k > 0) MarkChainBelow(PanelFileNo, wall, w, k);
    }
}

// Unlike columns and panels, beams are always rewritten, whatever block they held. Ends in
// different blocks, or in none, give block 1.
void WriteBeamBlocks() {
    const DiaphragmBlockState& st = DiaphragmBlocks;
    BeamRecord beam;
    for (long b = 1; b <= Model.BeamTotal; ++b) {
        rt::Get(BeamFileNo, b, beam);
        const int ka = st.BlockOf[beam.Get(BeamRecord::DiaphragmRowA)];
        const int kb = st.BlockOf[beam.Get(BeamRecord::DiaphragmRowB)];
        beam.Set(BeamRecord::BlockNumber, ka > 0 && ka == kb ? ka : 1);
        rt::Put(BeamFileNo, b, beam);
    }
}

// The storey shears of the seismic storey rows: at each row the design storey
// forces of the rows at its level and above that it carries, those of its own
// group and of the rows common to every group (group 0); a common row
// carries every row above it.
void StoreyRowShears(long rows) {
    SeismicResultsState& sr = SeismicResults;
    std::vector<long> order;
    for (long d = 1; d <= rows; ++d) order.push_back(d);
    std::stable_sort(order.begin(), order.end(),
                     [&](long a, long b) { return sr.SeismicRowLevel[a] > sr.SeismicRowLevel[b]; });
    std::vector<double> groupX(MaxBlocks + 1, 0.0), groupY(MaxBlocks + 1, 0.0);
    double commonX = 0, commonY = 0, allX = 0, allY = 0;
    std::size_t k = 0;
    while (k < order.size()) {
        // Rows at one level take each other's forces.
        std::size_t end = k;
        while (end < order.size() && sr.SeismicRowLevel[order[end]] == sr.SeismicRowLevel[order[k]]) ++end;
        // The forces of the whole level are added before any shear is written. With forces 20 in
        // group 1 and 30 in group 2 on one level above a common row with 10, the shears are 20, 30
        // and 60.
        for (std::size_t i = k; i < end; ++i) {
            const long d = order[i];
            // Groups outside 0 to MaxBlocks are clamped to the nearest end, which keeps the index
            // inside the sums.
            const auto g = static_cast<std::size_t>(std::clamp(sr.SeismicRowGroup[d], 0, MaxBlocks));
            const double fx = sr.DesignForceX[d], fy = sr.DesignForceY[d];
            allX += fx;
            allY += fy;
            if (g == 0) {
                commonX += fx;
                commonY += fy;
            } else {
                groupX[g] += fx;
                groupY[g] += fy;
            }
        }
        for (std::size_t i = k; i < end; ++i) {
            const long d = order[i];
            const auto g = static_cast<std::size_t>(std::clamp(sr.SeismicRowGroup[d], 0, MaxBlocks));
            sr.SeismicRowShearX[d] = g == 0 ? allX : commonX + groupX[g];
            sr.SeismicRowShearY[d] = g == 0 ? allY : commonY + groupY[g];
        }
        k = end;
    }
}

}  // namespace

// Clears the earlier results first, so when the ".EAR" file or the rows are absent, groups, shears
// and block count stay at zero.
void DiaphragmBlockPass() {
    DiaphragmBlocks = DiaphragmBlockState{};
    // The diaphragm group of every seismic storey row is the block of its
    // row; none without blocks.
    SeismicResults.SeismicRowGroup.Erase();
    SeismicResults.SeismicRowShearX.Erase();
    SeismicResults.SeismicRowShearY.Erase();
    SeismicResults.DiaphragmGroupCount = 0;
    ThermalValues();
    BehaviourFactorCheck();
    if (!rt::FileExists(Paths.ProjectBasePath + ".EAR") || SeismicResults.DiaphragmCount == 0) return;
    long mainStorey = 0, r0 = 0;
    MainStorey(mainStorey, r0);
    FormBlocks(mainStorey, r0);
    BlockFactors(r0);
    // Copied after BlockFactors, which can still change BlockOf, and before StoreyRowShears, which
    // reads the groups.
    for (long d = 1; d <= std::min<long>(SeismicResults.DiaphragmCount, MaxRow); ++d)
        SeismicResults.SeismicRowGroup[d] = DiaphragmBlocks.BlockOf[d];
    SeismicResults.DiaphragmGroupCount = DiaphragmBlocks.BlockCount;
    StoreyRowShears(std::min<long>(common::NumberText.SeismicStoreyCount, MaxRow));
    BaseFlags();
    WriteColumnBlocks();
    WriteWallBlocks();
    WriteBeamBlocks();
}

}  // namespace model
