#include "virmon/slab/slab_optimisation.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/design/panel_choice.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/slab/slab_redesign.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon {

namespace {

using D = model::SlabDesignRecord;

double BarArea(double code) {
    std::int32_t n = 1;
    const double d = common::DecodeBarCode(code, n);
    return d * d * n;
}

}  // namespace

void ShowSlabOptimisation(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab) || slab < 1) return;
    model::FloorEntry& e = model::Model.FloorTable[slab];
    MainState.CurrentMemberNumber = slab;
    ShowSizeToolWindow(1, common::ElementLetter("D") + rt::LTrim(rt::Str(e.Number)) +
                              common::LangText("  DOSEME BOYUT OPTIMIZASYONU", "  SLAB DIMENSIONAL OPTIMIZATION"),
                       300, 200);
    DrawSunkenBox(2, 2, 290, 90);
    DrawSizeChartLegend(100, "DOSEME MALIYETI", "SLAB B.Q.F.    ");
    // Prices of the classes in work.
    const auto& prices = model::CodeTables.UnitPrices;
    SlabDesign.Work.Result = model::SlabResultRecord{};
    if (rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, slab, SlabDesign.Work.Result);
    SlabMaterials(SlabValues(slab));
    const std::int32_t cc = SlabDesign.Work.ConcreteClass, sc = SlabDesign.Work.SteelClass;
    // Steel and concrete are priced by their class strengths themselves,
    // under either design method.
    const double steelPrice = rt::RoundEven(common::SteelTableStrength(sc) > 3500 ? prices[10] : prices[9]);
    const double fck = common::ConcreteTableStrength(cc);
    const bool limit = common::Materials.DesignMethod != 0;
    const double concretePrice =
        rt::RoundEven(fck > (limit ? 200 : 225) ? prices[5] : fck > 170 ? prices[3] : prices[1]);
    const double fc = common::ConcreteStrength(cc);
    engineering::SectionDesign.WorkingMaxSteelRatio = 0.02;
    double h0 = e.V2;
    if (h0 < 8) h0 = 8;
    SizeTrials = SizeTrialState{};
    for (int i = 1; i <= 7; ++i) {
        e.V2 = static_cast<float>(h0 - 4 + i);
        OptimiseSlab(slab, 0);
        const D& d = SlabDesign.Work.Design;
        // The excess of the six sections over the concrete strength.
        const float S = static_cast<float>(fc - 1);
        double excess = 0;
        for (int k : {1, 3, 2, 4, 6, 5}) {
            const float v = d.Get(D::SectionCheck(k));
            if (static_cast<float>(excess + S) < v) excess = rt::RoundEven(v - S);
        }
        // A section cut at the largest ratio or too shallow (excess 1) and one
        // marked insufficient (excess 2) both fail the trial.
        const bool insufficient = excess >= 1;
        const double Cc = e.V2 * concretePrice / 100;
        double A = 0;
        if (e.V7 < 1 || e.V8 < 1) {
            auto per = [&](model::I16 code, model::I16 spacing) {
                const double s = d.Get(spacing);
                return s > 0 ? BarArea(d.Get(code)) * 0.00785 * 100 / s : 0.0;
            };
            A = per(D::XStraightCode, D::XStraightSpacing) + per(D::XBentDiameter, D::XBentSpacing) +
                per(D::YStraightCode, D::YStraightSpacing) + per(D::YBentDiameter, D::YBentSpacing);
        } else {
            auto sq = [&](model::I16 f) { return static_cast<double>(d.Get(f)) * d.Get(f); };
            A = (sq(D::XStraightCode) * d.Get(D::XStraightSpacing) + sq(D::XBentDiameter) * d.Get(D::XStraightSpacing) +
                 sq(D::YStraightCode) * d.Get(D::YStraightSpacing) + sq(D::YBentDiameter) * d.Get(D::YStraightSpacing) +
                 sq(D::XMountDiameter) * d.Get(D::XMountSpacing) + sq(D::YMountDiameter) * d.Get(D::YMountSpacing)) *
                0.00785 * 100 / e.V8;
        }
        const double Cs = steelPrice * 0.000785 * A;
        const double K = rt::RoundEven(Cc + Cs);
        SizeTrials.Size[i][1] = e.V2;
        SizeTrials.Cost[i][1] = insufficient ? 0 : rt::RoundEven(K / 1000 * 10000);
    }
    e.V2 = static_cast<float>(h0);
    DrawSlabCostChart(h0);
}

bool PickSlabThicknessCell(std::int32_t cell) {
    if (cell < 1 || cell > 7) return false;
    const std::int32_t slab = MainState.CurrentMemberNumber;
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab) || slab < 1) return false;
    model::Model.FloorTable[slab].V2 = static_cast<float>(SizeTrials.Size[cell][1]);
    ShowSlabOptimisation(slab);
    return true;
}

void ApplySlabOptimisation(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab) || slab < 1) return;
    model::FloorEntry& e = model::Model.FloorTable[slab];
    OptimiseSlab(slab, 1);
    // The dead load loses the self weight of the starting thickness and takes
    // that of the new one: a solid slab by the concrete's unit weight, a
    // ribbed one by its topping, ribs and the filler of its system.
    if (PanelChoice.Slab == slab && PanelChoice.KeptThickness > 0) {
        const double gamma = SlabDesign.Options.ConcreteUnitWeight;
        const std::int32_t system = e.V13 / 100;
        const double topping = std::max<double>(e.V13 - 100 * system, 5);
        const double rib = e.V7, spacing = e.V8;
        double filler = 0;
        if (system == 1) filler = model::NamedSettingValue("SlabSystem1FillerWeight") / 100;
        if (system == 2) filler = std::max(0.0, model::NamedSettingValue("SlabSystem2FillerWeight") / 100 - 1.16);
        auto selfWeight = [&](double x) {
            if (rib > 0 && spacing > 0)
                return (topping + rib * (x - topping) / spacing) * gamma / 100 + (spacing - rib) * (x - topping) * filler / spacing;
            return x * gamma / 100;
        };
        const double load = std::max(0.0, PanelChoice.KeptDeadLoad - selfWeight(PanelChoice.KeptThickness)) + selfWeight(e.V2);
        e.V3 = static_cast<float>(rt::Val(common::FormatNum(load, "####.###")));
    }
    if (rt::Files.IsOpen(model::SlabDesignFileNo)) rt::Put(model::SlabDesignFileNo, slab, SlabDesign.Work.Design);
    ShowSlabResults(slab, 0);
}

}  // namespace virmon
