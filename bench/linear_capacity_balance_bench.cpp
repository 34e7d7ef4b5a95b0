// The balancing of beams against columns of the printed linear assessment
// on a building at the table limits: 10 storeys of 30 x 50 columns (15,000
// columns and joints) and 29,200 beams, the members' values read once. One
// computation (the iteration and the balanced end moments), and 500
// iterations of two passes (1,000 passes, the pass limit).

#include <benchmark/benchmark.h>

#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacity_balance.h"

namespace {

using namespace dralip::linear;

// Times the balancing of member capacities on a synthetic regular grid built in memory, with no
// project files. LargestInputs makes the fixed geometry, and FreshTables refills the global
// LinearCapacity tables, sized from that geometry, so it has to run before the first balancing.
// One benchmark refills them before every timed run, while the other balances once and then times
// repeated calls on the same tables.
constexpr int Storeys = 10, Nx = 30, Ny = 50, PerStorey = Nx * Ny;

BalanceInputs LargestInputs() {
    BalanceInputs in;
    in.StoreyCount = Storeys;
    in.JointCount = Storeys * PerStorey;
    // Columns and joints count from 1, which leaves index 0 free to mean "none" in the links
    // below.
    in.Columns.resize(static_cast<std::size_t>(in.JointCount) + 1);
    in.StoreyStart.assign(Storeys + 2, 0);
    for (int s = 1; s <= Storeys; ++s) {
        in.StoreyStart[static_cast<std::size_t>(s)] = (s - 1) * PerStorey;
        for (int i = 1; i <= PerStorey; ++i) {
            const int c = (s - 1) * PerStorey + i;
            BalanceColumn& col = in.Columns[static_cast<std::size_t>(c)];
            col.TopJoint = c;
            // Each joint carries the number of the column beneath it: column 1501, the first of
            // storey 2, stands on joint 1 and has column 3001 above.
            col.BottomJoint = s > 1 ? c - PerStorey : 0;
            col.Above = s < Storeys ? c + PerStorey : 0;
            col.MemberNumber = s * 10000 + i;
            col.OwnTopJoint = c;
            col.OwnBottomJoint = col.BottomJoint;
            col.Storey = s;
            col.Position = i;
            col.Height = 3;
            col.EqTopX = col.SignTopX = 1.0 + i % 3;
            col.EqBottomY = col.SignBottomY = -1.0;
            col.GravityAxial = 20.0 * (Storeys - s + 1);
            for (int d = 0; d < 2; ++d)
                for (int p = 0; p < 10; ++p) {
                    col.CurveAxial[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)] = static_cast<float>(800 - 120 * p);
                    // The moments run 5, 13, 19, 23, 25, 25, 23, 19, 13, 5 while the axial values
                    // fall from 800 to -280.
                    col.CurveMoment[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)] =
                        static_cast<float>(5 + p * (9 - p));
                }
            in.StoreyColumns.push_back(c);
        }
    }
    // The closing entry gives the top storey an end: storey s holds the zero-based places
    // StoreyStart[s] to StoreyStart[s + 1] - 1 of StoreyColumns.
    in.StoreyStart[Storeys + 1] = Storeys * PerStorey;
    in.PositionCount = PerStorey;
    in.StoreyRows.resize(Storeys + 1);
    for (int s = 1; s <= Storeys; ++s) in.StoreyRows[static_cast<std::size_t>(s)] = {3.0 * s, s - 1, s < Storeys ? s + 1 : 0, 10.0, 8.0};
    GroupColumns(in);
    // Row 0 is a placeholder, so beam numbers start at 1.
    in.Beams.resize(1);
    for (int s = 1; s <= Storeys; ++s)
        for (int x = 0; x < Nx; ++x)
            for (int y = 0; y < Ny; ++y) {
                const int c = (s - 1) * PerStorey + x * Ny + y + 1;
                // The edge test matters because c + 1 past the last y is the first column of the
                // next x line. Each storey gets 30 x 49 + 29 x 50 = 2,920 beams.
                if (y + 1 < Ny) in.Beams.push_back({0, c, c, c + 1, c + 1});
                if (x + 1 < Nx) in.Beams.push_back({0, c, c, c + Ny, c + Ny});
            }
    return in;
}

void FreshTables(const BalanceInputs& in) {
    LinearCapacity = LinearCapacityState{};
    LinearCapacity.ColumnCapacityTable.resize(in.Columns.size());
    for (auto& r : LinearCapacity.ColumnCapacityTable) r.AxialShare = 1;
    LinearCapacity.BeamCapacityTable.resize(in.Beams.size());
    for (std::size_t b = 1; b < in.Beams.size(); ++b) {
        BeamCapacityRow& r = LinearCapacity.BeamCapacityTable[b];
        // Each beam is its own chain end; the 29,200 beams here stay within the 16-bit range.
        r.ChainEnd = static_cast<std::int16_t>(b > 32767 ? 0 : b);
        r.ClearSpan = 4.5;
        r.EndZoneI = r.EndZoneJ = 0.25;
        // The direction follows odd or even row numbers, not the beam's place in the grid.
        r.DirectionShareX = (b % 2) ? 1.0f : 0.0f;
        r.DirectionShareY = 1 - r.DirectionShareX;
        for (int k = 1; k <= 4; ++k) r.EndMomentI[k] = r.EndMomentJ[k] = 30;  // above the columns: reduced once
    }
}

void BM_BalanceLargestBuilding(benchmark::State& state) {
    const BalanceInputs in = LargestInputs();
    std::int32_t passes = 0;
    for (auto _ : state) {
        // Refilling the tables stays outside the measured time.
        state.PauseTiming();
        FreshTables(in);
        state.ResumeTiming();
        passes = BalanceMemberCapacities(in);
        BalancedColumnMoments(in);
    }
    state.counters["passes"] = passes;
    state.counters["beams"] = static_cast<double>(in.Beams.size() - 1);
}
BENCHMARK(BM_BalanceLargestBuilding)->Unit(benchmark::kMillisecond);

// 1,000 passes: 500 iterations of two passes on balanced tables.
void BM_ThousandPasses(benchmark::State& state) {
    const BalanceInputs in = LargestInputs();
    FreshTables(in);
    // This untimed run does the first balancing, so the loop starts from its result.
    BalanceMemberCapacities(in);
    for (auto _ : state) {
        std::int32_t passes = 0;
        for (int i = 0; i < 500; ++i) passes += BalanceMemberCapacities(in);
        state.counters["passes"] = passes;
    }
}
BENCHMARK(BM_ThousandPasses)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
