// The size optimisation of a shear-wall panel: trial thicknesses designed
// with the panel design run's shear, end-zone, web and mesh steps and
// priced at the project's unit prices.

#include "virmon/wall/panel_size_optimisation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/end_section_area.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/wall/basement_wall_design.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

// Holds the latest run and its trials. DrawPanelSizeOptimization replaces it whole before filling
// it, and slot 0 of Trials keeps its defaults because the loop counts from 1.
PanelSizeState PanelSize;

namespace {

using B = model::BeamRecord;
using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// Compared in single precision, so doubles that differ only beyond a float's digits count as equal
// and a ratio sitting on its limit is not over it.
bool Above(double a, double b) { return static_cast<float>(a) > static_cast<float>(b); }

// A storey outside the table counts as level 0, so a panel whose bottom storey has no entry is
// measured from level 0.
double StoreyLevel(std::int32_t storey) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(storey) ? t[storey].Level : 0;
}

// Bounds the passes of the end-bar settling. The lower limit of 1 makes the step that sets the web
// count and row run at least once, even with an empty bar group.
std::int32_t WallBarRows() { return std::clamp(model::BarLibraries.BarGroupCount[3], 1, 13); }

// The panel's records as the run read them after the wall's seismic design:
// every trial starts from them.
struct PanelBuffers {
    C Column;
    R Rebar;
};

// One copy for the whole unit, filled at the end of PreparePanelSizeRun and read by
// DesignPanelTrial. A run must therefore be the last one prepared when its trials are designed.
PanelBuffers Kept;

}  // namespace

double PanelSteelRatioLimit(double zoneNumber, double zoneCoefficient) {
    return zoneNumber == 1 && zoneCoefficient > 0 ? 0.02 : 0.04;
}

// Needs Bx, By, WebCount and WireDiameter set beforehand. Insufficient is only raised here, not
// cleared, so a flag set earlier in the design survives and forces CostValue to 0.
void PricePanelTrial(PanelSizeTrial& trial, double H, const SizePrices& prices, double maxSteelRatio) {
    const double n = trial.WebCount, D = trial.WireDiameter;
    trial.ConcreteCost = H * prices.Concrete * trial.Bx * trial.By / 10000;
    // n D²/127.3 is one face's bar area in cm² for D in mm, doubled for two faces; 0.000785 t is
    // the mass of 1 cm² of steel over 1 m. Ten 10 mm bars give 7.86 cm² a face, about 0.0123 t per
    // metre of height.
    trial.SteelCost = n * D * D / 127.3 * 2 * 0.000785 * prices.Steel * H;
    const double area = trial.Bx * trial.By;
    // The two-face bar area over the section: ten 10 mm bars in 20 x 300 cm give 0.0157 x 1000 /
    // 6000 = 0.0026.
    trial.WebRatio = area > 0 ? 0.0157 * n * D * D / area : 0;
    if (trial.WebRatio > maxSteelRatio) trial.Insufficient = true;
    trial.Total = rt::RoundEven(trial.ConcreteCost + trial.SteelCost);
    trial.CostValue = trial.Insufficient ? 0 : trial.Total / 1000;
}

PanelWebBars MinimumRatioWebBars(std::int32_t n, std::int32_t row, double bx, double by, double rhoMin) {
    const double Lm = std::max(bx, by);
    double D = PanelWallBar(row), Ab = D * D / 127.3;
    if (static_cast<float>(2 * n * Ab / (bx * by)) < static_cast<float>(rhoMin) && Ab > 0) {
        // Whole part plus one, so the count exceeds the need even when the quotient is whole. With
        // 20 x 300 cm, rhoMin 0.0025 and 8 mm bars (0.503 cm²) the quotient is 14.9 and n becomes
        // 15, 20 cm apart.
        n = static_cast<std::int32_t>(rt::Int(rhoMin * bx * by / Ab / 2)) + 1;
        // With rhoMin 0.004 the same panel needs 24 bars at 12.5 cm, so the next row is tried;
        // were that 10 mm, 16 bars would do. On the last row of the list the close spacing stays.
        if (Lm / n < 15 && row < model::BarLibraries.BarGroupCount[3]) {
            ++row;
            D = PanelWallBar(row);
            Ab = D * D / 127.3;
            n = static_cast<std::int32_t>(rt::Int(rhoMin * bx * by / Ab / 2)) + 1;
        }
    }
    return {.Count = n, .Row = row, .Diameter = D};
}

// Fixed-point search: each result becomes the next assumption. From 8, a step giving 10 and then
// 10 again ends after 2 passes. A return equal to rows can also mean that the diameter was still
// changing, so it is no proof of settling.
std::int32_t SettleEndBarDiameter(double& d, std::int32_t rows, const std::function<double(double)>& step) {
    std::int32_t passes = 0;
    while (passes < rows) {
        ++passes;
        const double next = step(d);
        if (static_cast<float>(next) == static_cast<float>(d)) break;
        d = next;
    }
    return passes;
}

PanelSizeRun PreparePanelSizeRun(std::int32_t beam) {
    PanelSizeRun run;
    run.Beam = beam;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const auto& mat = common::Materials;
    const VerticalDesignOptions& v = MemberBars.Options;

    // Records and material, prices and the ratio limit.
    B rec;
    model::BeamRebarRecord bars;
    rt::Get(model::BeamFileNo, beam, rec);
    rt::Get(model::BeamRebarFileNo, beam, bars);
    run.Thickness = e.Width;
    // Must come before the prices: mat refers to the shared material state, and the current
    // concrete and steel classes read below are those of this element.
    common::SetElementMaterial(e.MaterialNumber);
    run.Prices = SizePricesOf(mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)],
                              mat.SteelClassStrength[std::clamp(mat.CurrentSteelClass, 0, 10)], mat.DesignMethod != 0);
    // Two limits are kept apart: this one goes to the design helpers through the shared
    // WorkingMaxSteelRatio, while MaxSteelRatio comes from the user's options and decides whether
    // a trial is insufficient.
    run.RatioLimit = PanelSteelRatioLimit(PanelRun.SeismicZoneNumber, model::Model.ZoneCoefficient);
    engineering::SectionDesign.WorkingMaxSteelRatio = run.RatioLimit;
    run.MaxSteelRatio = v.ColumnMaxSteelRatio;
    run.WebBars = mat.CurrentSteelClass <= 5;

    // Height, plan and clear length, the section's family.
    run.Wall = rec.Get(B::PanelRecord);
    C& swl = MemberBars.Column;
    R& swx = MemberBars.Rebar;
    if (run.Wall >= 1 && run.Wall <= PanelRecords()) {
        rt::Get(model::PanelFileNo, run.Wall, swl);
        rt::Get(model::PanelRebarFileNo, run.Wall, swx);
    }
    const std::int32_t divisor = model::Model.BeamDivisor;
    const std::int32_t storey = divisor > 0 ? e.Number / divisor : 0;
    run.H = StoreyLevel(storey) - StoreyLevel(swl.Get(C::BottomStorey));
    run.L = PanelPlanLength(e);
    run.Lc = (run.L - rec.Get(B::StartSupportInner) - rec.Get(B::EndSupportInner)) * 100;
    // Support depths that add up to more than the plan length would give a negative section side,
    // so the whole length is used instead. A length of exactly 0 stays and makes the trials stop
    // as insufficient.
    if (run.Lc < 0) run.Lc = run.L * 100;
    run.Lr = rt::RoundEven(run.Lc);
    run.FirstFamily = e.LineAxis <= 2000;

    // The soil moment (a basement panel's soil results are written here)
    // and the wall's seismic design, whose results only set the wall shear
    // of the shear demand.
    BasementWallDesign(beam, run.Mw, run.Lr);
    if (run.Wall >= 1 && run.Wall <= PanelRecords()) {
        // Both factors are dropped at the end of this block, while WallShear lies in the shared
        // PanelRunWork and is still there for the trials.
        double momentRatio = 1.0, shearFactor = 1.0;
        ShearWallSeismicDesign(run.Wall, momentRatio, shearFactor, PanelRunWork.WallShear);
        rt::Get(model::PanelFileNo, run.Wall, swl);
        rt::Get(model::PanelRebarFileNo, run.Wall, swx);
    }
    // Set again after the basement and wall design calls, so that the trials start with this
    // panel's own material whatever those calls left selected.
    common::SetElementMaterial(e.MaterialNumber);
    Kept.Column = swl;
    Kept.Rebar = swx;
    return run;
}

PanelSizeTrial DesignPanelTrial(const PanelSizeRun& run, double thickness) {
    PanelSizeTrial t;
    t.Thickness = thickness;
    // On a first-family axis the thickness lies along bx and the clear length along by; otherwise
    // they change places. Later code finds the long side with max(bx, by) or asks FirstFamily
    // again.
    t.Bx = run.FirstFamily ? thickness : run.Lc;
    t.By = run.FirstFamily ? run.Lc : thickness;
    if (run.Wall < 1 || !(run.H > 0) || !(t.Bx > 0) || !(t.By > 0)) {
        // No wall record or no height: nothing to design.
        t.Insufficient = true;
        PricePanelTrial(t, std::max(run.H, 0.0), run.Prices, run.MaxSteelRatio);
        return t;
    }
    const model::BeamEntry& e = model::Model.BeamTable[run.Beam];
    const VerticalDesignOptions& v = MemberBars.Options;
    // The design steps below work on these shared buffers and leave results in them, so without
    // this copy a trial would start from the previous thickness's values.
    MemberBars.Column = Kept.Column;
    MemberBars.Rebar = Kept.Rebar;
    R& rec = MemberBars.Rebar;
    const double bx = t.Bx, by = t.By, H = run.H;

    // Shear steel, the concrete area of the end forces, the end zones.
    ColumnRunWork.ColumnInWork = 0;
    engineering::MemberSection.CriticalHeightRecordNo = 0;
    PanelShearDemand(e, bx, by, H, 1.0, 1.0);
    t.ShearArea = rec.Get(R::ShearSteelArea);
    double required = 0;
    engineering::EndSectionValues(required, 1.0, 1.0, bx, by, rec);
    engineering::MemberSection.RequiredSectionArea = required;
    const float memberR = e.BehaviourFactor;
    const double N1 = rec.Get(R::CaseAxialForceX(1));
    const PanelZoneDesign c1 = PanelEndZone(by, bx, N1, rec.Get(R::CaseMajorMomentX(1)), 1, memberR);
    const PanelZoneDesign c2 =
        PanelEndZone(by, bx, rec.Get(R::CaseAxialForceX(2)), rec.Get(R::CaseMajorMomentX(2)), 2, memberR);
    const PanelZoneDesign c3 = PanelEndZone(by, bx, N1, rec.Get(R::CaseMajorMomentY(1)), 3, memberR);
    const PanelZoneDesign c4 =
        PanelEndZone(by, bx, rec.Get(R::CaseAxialForceY(2)), rec.Get(R::CaseMajorMomentY(2)), 4, memberR);
    // Each end zone takes the case with the larger steel area, c1 or c2 for A and c3 or c4 for Bz.
    // The whole result is taken, so area and ratio belong to the same case; on a tie the first
    // case stays.
    PanelZoneDesign A = c2.A > c1.A ? c2 : c1, Bz = c4.A > c3.A ? c4 : c3;

    // The soil moment across the panel.
    if (run.Mw != 0) {
        // Mw is per metre of panel, so the clear length turns it into the whole moment: 2 t·m/m
        // over 400 cm gives 8 t·m.
        const double Md = run.Mw * run.Lc / 100;
        PanelZoneDesign z;
        PanelSectionDesign(1, by, bx, N1, run.FirstFamily ? 0 : Md, run.FirstFamily ? Md : 0, z.D, z.rho, z.A, 0, 1);
        PanelZoneDesign& own = run.FirstFamily ? A : Bz;
        if (z.A > own.A) own = z;
        if (Above(own.rho, run.MaxSteelRatio)) t.Insufficient = true;
    }
    t.EndAreaA = A.A, t.EndRatioA = A.rho, t.EndAreaB = Bz.A, t.EndRatioB = Bz.rho;

    // Web bars, with the end-bar diameter settled.
    if (run.WebBars) {
        // When the steel class takes no bars this block is skipped, WebCount stays 0 and the trial
        // is priced for its concrete alone.
        const double Lm = std::max(bx, by);
        std::int32_t n = 0, row = 0;
        double d = 8;
        // The layout for an assumed diameter gives dL, which leads to the horizontal bar diameter
        // returned as the next assumption. n and row are captured by reference and keep the values
        // of the last pass.
        t.EndBarPasses = SettleEndBarDiameter(d, WallBarRows(), [&](double assumed) {
            const engineering::BarLayout l =
                LayOutMemberBars(bx, by, A.A, Bz.A, ColumnRun.Ties.TieLegSpacingFactor * assumed, 1, 0, 2);
            // At least 2 bars, which also keeps n - 1 on the next lines from being 0.
            n = std::max(l.n2, 2);
            row = l.k2;
            // Bars closer than 10 cm are spread out: 40 bars over 300 cm stand 7.7 cm apart, so n
            // drops to 31, giving 30 gaps of 10 cm.
            if (Lm / (n - 1) < 10) n = static_cast<std::int32_t>(rt::Int(Lm / 10)) + 1;
            return static_cast<double>(PanelHorizontalBarsFor(t.ShearArea, H, l.dL).Diameter);
        });
        const double rhoMin = v.WebSteelRatio;
        const PanelWebBars web = MinimumRatioWebBars(n, row, bx, by, rhoMin);
        n = web.Count;
        const double D = web.Diameter;
        t.WebCount = n;
        t.WebDiameter = D;
        t.WireDiameter = D;
        rec.Set(R::WebBarCount, static_cast<std::int16_t>(std::clamp(n, -32768, 32767)));
        rec.Set(R::WebBarCode, static_cast<std::int16_t>(rt::RoundEven(D)));

        // A welded mesh in place of the bars.
        if (v.WallMeshOption != 0) {
            const double r = MeshStrengthRatio();
            const double Lme = Lm / 100, tm = std::min(bx, by);
            const double a1 = t.ShearArea * 0.5 / H;
            const double a2 = (bx > by ? rec.Get(R::CaseSteelAreaY(1)) : rec.Get(R::CaseSteelAreaX(1))) / Lme;
            // The last area is the minimum for one face per metre: rhoMin x 100 cm x tm / 2, or
            // 2.5 cm² for 0.0025 and 20 cm. The bar count and code were put in rec beforehand and
            // stay in force if no mesh code comes back.
            ChooseWebMesh(rec, a1, a2, r, rhoMin * 50 * tm, Lme);
            const std::int32_t code = rec.Get(R::WebBarCode);
            const auto& lib = model::BarLibraries;
            if (code > 10000 && code - 10000 <= std::min(lib.MeshCount, 1000)) {
                t.WebDiameter = code;
                t.WebCount = rec.Get(R::WebBarCount);
                // WebDiameter now holds the mesh code, for instance 10012 for row 12, so the price
                // must use the real wire diameter from the library.
                t.WireDiameter = rt::RoundEven(lib.MeshLibrary[code - 10000].MeshDiameter1);
            }
        }
    }
    PricePanelTrial(t, H, run.Prices, run.MaxSteelRatio);
    return t;
}

void DrawPanelSizeOptimization() {
    const std::int32_t beam = MainState.CurrentMemberNumber;
    if (beam < 1 || beam > model::Model.BeamCount || !model::Model.BeamTable.InRange(beam)) return;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    const model::BeamEntry& entry = model::Model.BeamTable[beam];

    // The window at the tool windows' kept place, its buttons 80 pixels of
    // the screen's scale in from the 300-pixel width; its frame and legend.
    ShowSizeToolWindowAt(2,
                         "P" + rt::LTrim(rt::Str(entry.Number)) +
                             common::LangText("  PANELI BOYUT OPTIMIZASYONU", "  PANEL SIZE OPTIMIZATION   "),
                         300, 250, KeptSizeToolPlace());
    DrawSunkenBox(5, 5, 290, 140);
    DrawSizeChartLegend(150, "PANEL MALIYETI", "PANEL B.O.Q.  ");

    // The trials; the run leaves the work values of the design run as it found them.
    const std::int32_t inWork = ColumnRunWork.ColumnInWork;
    const double wallShear = PanelRunWork.WallShear;
    const double requiredArea = engineering::MemberSection.RequiredSectionArea;
    // Cleared before the set-up, so nothing of an earlier panel remains; Drawn turns true only
    // after the chart is drawn.
    PanelSize = PanelSizeState{};
    PanelSize.Run = PreparePanelSizeRun(beam);
    const PanelSizeRun& run = PanelSize.Run;
    double size = FirstTrial(run.Thickness, 20);
    // Seven thicknesses 5 cm apart; a first trial of 20 cm would end at 50 cm. Insufficient trials
    // enter the chart table with cost 0.
    for (int i = 1; i <= 7; ++i, size += 5) {
        PanelSizeTrial& t = PanelSize.Trials[static_cast<std::size_t>(i)];
        t = DesignPanelTrial(run, size);
        SizeTrials.Size[i][1] = size;
        SizeTrials.Cost[i][1] = rt::RoundEven(t.CostValue * 10000);
    }
    ColumnRunWork.ColumnInWork = inWork;
    PanelRunWork.WallShear = wallShear;
    engineering::MemberSection.RequiredSectionArea = requiredArea;
    DrawSizeCostChart(0, run.Thickness, run.Lr);
    PanelSize.Drawn = true;
}

}  // namespace virmon
