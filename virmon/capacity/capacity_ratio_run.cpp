/*
 * Runs the capacity ratio report from start to end and writes its storey drift part itself.
 * ReportCapacityRatios resets the run's values in the shared CapacityRatios, sets the drift codes,
 * clears the storey tallies, then calls the column, wall and beam tables and the sections after
 * them. The order matters: the kind of run must be known before the drift codes are set, and the
 * codes must be set before they are printed. The masonry class decides which sections are written.
 */
#include "virmon/capacity/capacity_ratio_run.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/results/seismic_results.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/beam_ratio_table.h"
#include "virmon/capacity/building_performance_decision.h"
#include "virmon/capacity/capacity_ratio_checks.h"
#include "virmon/capacity/damage_share_report.h"
#include "virmon/capacity/column_ratio_table.h"
#include "virmon/capacity/wall_ratio_rows.h"
#include "virmon/performance/brittle_lists_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

CapacityRatioState CapacityRatios;

namespace {

using common::FieldNum;
using common::LangText;

// x and y stay 0 while defined is false, so a caller must test defined before it treats them as
// drifts.
struct Drift {
    double height = 0, x = 0, y = 0;
    bool defined = false;
};

// Row i's height over the row below it and its two drifts R·δ/h, δ the
// mean of the two displacement differences of the direction.
Drift DriftOf(std::int32_t i) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const CapacityInputs& in = CapacityRun.In;
    const std::int32_t b = std::clamp(s.DiaphragmLinkA[i], 0, 1111);
    Drift d;
    d.height = s.DiaphragmLevel[i] - s.DiaphragmLevel[b];
    if (d.height == 0) return d;
    const auto& D = s.SeismicDisp;
    // With differences of 0.012 and 0.008 the mean is 0.010; a behaviour factor of 4 and a height
    // of 3 then give 4 · 0.010 / 3 = 0.0133, which is code 2.
    const double dx = (std::fabs(D[2][i] - D[2][b]) + std::fabs(D[1][i] - D[1][b])) / 2;
    const double dy = (std::fabs(D[4][i] - D[4][b]) + std::fabs(D[3][i] - D[3][b])) / 2;
    d.x = in.BehaviourFactorX * dx / d.height;
    d.y = in.BehaviourFactorY * dy / d.height;
    d.defined = true;
    return d;
}

std::int32_t RowCount() { return std::clamp(model::SeismicResults.DiaphragmCount, 0, 1111); }

std::string LevelText(std::int16_t code) {
    return common::DamageCodeText(code == 1 ? "MH" : code == 2 ? "BH" : code == 3 ? "IH" : "GB");
}

// Clears rows 1 to RowCount only, so rows above the present count keep what an earlier run left
// there. Slot 10 counts in storey row 0, which the loop does not reach, and is therefore cleared
// on its own.
void ClearTallies() {
    CapacityRatioState& r = CapacityRatios;
    for (std::int32_t i = 1; i <= RowCount(); ++i) {
        for (long k = 0; k <= 10; ++k) r.StoreyZoneCounts[k][i] = 0;
        for (long k = 0; k <= 8; ++k)
            for (long c = 0; c <= 4; ++c) r.StoreyShearByZone[k][c][i] = 0;
        for (long k = 0; k <= 4; ++k) {
            r.WallBrittleCounts[k][i] = 0;
            r.BeamZoneCountIO[k][i] = r.BeamZoneCountLS[k][i] = r.BeamZoneCountCP[k][i] = r.BeamZoneCountCC[k][i] = 0;
        }
        r.BeamDirectionCount[1][i] = r.BeamDirectionCount[2][i] = 0;
    }
    r.StoreyZoneCounts[10][0] = 0;
}

}  // namespace

std::int16_t StoreyDriftCode(double drift) {
    if (drift >= 0.04) return 4;
    if (drift >= 0.03) return 3;
    if (drift >= 0.01) return 2;
    return 1;
}

void ComputeStoreyDriftCodes() {
    CapacityRatioState& r = CapacityRatios;
    r.StoreyDriftCodeX = {};
    r.StoreyDriftCodeY = {};
    // The code tables end at index 100, hence a lower cap than the one in RowCount.
    for (std::int32_t i = std::min(RowCount(), 100); i >= 1; --i) {
        const Drift d = DriftOf(i);
        r.StoreyDriftCodeX[i] = d.defined && !r.NonlinearRun ? StoreyDriftCode(d.x) : std::int16_t{1};
        r.StoreyDriftCodeY[i] = d.defined && !r.NonlinearRun ? StoreyDriftCode(d.y) : std::int16_t{1};
    }
}

// Prints the stored codes beside drifts worked out again by DriftOf, so ComputeStoreyDriftCodes
// must have run on the same seismic results. A nonlinear run gets only two blank lines.
void ReportStoreyDriftCheck(ReportLines& out) {
    const CapacityRatioState& r = CapacityRatios;
    if (!r.NonlinearRun) {
        out.AddItem(LangText("GORELI KAT OTELEME KONTROLU", "RELATIF STORY DRIFT CHECK  "), 1);
        out.AddItem(LangText("[max(R·ô/h):   MH <0.01< BH <0.03< IH <0.04< GB ]", "[max(R·ô/h):   IO <0.01< LS <0.03< CP <0.04< CC ]"));
        out.AddItem("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("¡  Kat ¡   hi   ¡ X yönü  Rx·ôx/h ¡ Y yönü  Ry·ôy/h ¡", "¡ Story¡   hi   ¡ X dir.  Rx·ôx/h ¡ Y dir.  Ry·ôy/h ¡"));
        out.AddItem("ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        for (std::int32_t b = std::min(RowCount(), 100); b >= 1; --b) {
            const Drift d = DriftOf(b);
            // A row of no height has no drift to judge.
            const std::string x = d.defined ? FieldNum(d.x, 10, 7) + "  " + LevelText(r.StoreyDriftCodeX[b]) : "         -    ";
            const std::string y = d.defined ? FieldNum(d.y, 10, 7) + "  " + LevelText(r.StoreyDriftCodeY[b]) : "         -    ";
            out.AddItem("¡" + common::StoreyRowLabel(b, 6) + "¡" + FieldNum(d.height, 7, 2) + " ¡ " + x + "  ¡ " + y + "  ¡");
        }
        out.AddItem("ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
        out.AddItem("");
    }
    out.AddItem("");
    out.AddItem("");
}

void ReportCapacityRatios(ReportLines& out, std::int32_t mode) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    ++r.Runs;
    r.Mode = mode;
    // Must be set before ComputeStoreyDriftCodes, which reads it to force every row to code 1.
    r.NonlinearRun = mode == 1 && in.NonlinearAssessment == 1;
    r.RatioMemberCount = 0;
    r.RatioSumOfMaxima = 0;
    r.BrittleCaseCount = 0;
    r.NewMaterialMemberFlag = 0;
    r.BuildingCapacityRatio = 0;
    r.BuildingCapacityRatioText.clear();
    ComputeStoreyDriftCodes();
    out.AddItem("");

    // The tallies start from zero in every run, also where no table fills them.
    ClearTallies();
    const std::int32_t masonry = model::BuildingClass.MasonryClass;
    // Bit 2 alone switches the member tables off, while the test further down compares the whole
    // value: class 3 skips the tables but still gets the drift check, shares and performance
    // level, and class 2 skips both groups.
    if ((masonry & 2) == 0) {
        ReportColumnCapacityRatios(out);
        ReportWallCapacityRatios(out);
        CloseColumnCapacityRatios(out);
        ReportBeamCapacityRatios(out);
    }
    // Keeps the count usable as a divisor when no member was counted.
    if (r.RatioMemberCount == 0) r.RatioMemberCount = 1;
    if (masonry != 2) {
        ReportBrittleMembersToRetrofit(out, r.BrittleCaseCount);
        ReportStoreyDriftCheck(out);
        ReportDamageShares(out);
        ReportBuildingPerformance(out);
    }
    ReportCapacityChecks(out, mode);
}

}  // namespace virmon
