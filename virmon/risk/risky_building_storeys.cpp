// The storey shear force limit check of the risky-building report: the
// limit Ct of each storey, the largest-drift storey, the wall-effect factors
// of the critical storey with their printed check, the multiplier lines, the
// storey risk status with the building result (2019 rules) and the printed
// limit table (2013 rules).

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/building/report_list.h"
#include "virmon/performance/balanced_capacity_columns.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_checks.h"
#include "engineering/risk/risk_limits.h"
#include "engineering/risk/wall_effect_factors.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Element 0 is the gross plan area, 1 and 2 the wall areas in X and Y, and 3 the console area. The
// reference points into RiskyReport, so writes through it change the shared state; storeys outside
// 0 to 99 share the nearest end row.
std::array<double, 4>& Areas(std::int32_t s) { return RiskyReport.StoreyAreaTable[static_cast<std::size_t>(std::clamp(s, 0, 99))]; }
// Element 0 is the drift ratio in X and element 1 the one in Y.
std::array<double, 2>& Drift(std::int32_t s) { return RiskyReport.StoreyDriftRatio[static_cast<std::size_t>(std::clamp(s, 0, 99))]; }
// Element 0 is the number of members, 1 the stress and 2 the strength summed over them, 3 and 4
// the shear forces in X and Y before the multipliers CeX and CeY. WriteStoreyShearCheck turns
// element 1 from a sum into an average.
std::array<double, 5>& Stress(std::int32_t s) { return RiskyReport.StoreyStressTable[static_cast<std::size_t>(std::clamp(s, 0, 99))]; }

}  // namespace

// Takes the ratio of average stress to fcm, not the stress itself. The result is narrowed to
// float, the form in which the limits are stored and compared.
float StoreyShearRatioLimit(double ratio) { return static_cast<float>(engineering::risk::StoreyLimitShare(ratio)); }

// Calculates under every rule year but prints the table for 2013 alone. It must follow the filling
// of the storey tables and come before the pass results and the stress table, which rely on the
// averages and limits left in RiskyReport.
void WriteStoreyShearCheck(ReportLines& out, const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    const bool print = r.RiskRuleYear == 2013;
    const std::initializer_list<int> cells = {5, 32, 9, 9, 9, 9, 9, 9, 9};
    if (print) {
        out.AddItem(LangText("KAT KESME KUVVETİ SINIR KONTROLU", "STORY SHEAR FORCE LIMIT CHECK"), 12);
        out.AddItem(TopRule("", cells));
        out.AddItem(LangText("¡ KAT ¡ ä (N/Ac)                       ¡ (ë/h) X ¡ (ë/h) Y ¡   è×Vx  ¡   è×Vy  ¡  äAkn X ¡  äAkn Y ¡   äAp   ¡",
                             "¡Story¡ ä (N/Ac)                       ¡ (ë/h) X ¡ (ë/h) Y ¡   è×Vx  ¡   è×Vy  ¡  äAkn X ¡  äAkn Y ¡   äAp   ¡"));
        out.AddItem(SeparatorRule("", cells));
    }
    engineering::risk::LargestDrift largest;
    for (std::int32_t s = in.StoreyCount; s >= 1; --s) {
        std::array<double, 5>& t = Stress(s);
        double k = std::round(t[0]);
        // A storey without counted members keeps a divisor of 1, so its average comes out as the
        // stored sum instead of a division by zero.
        if (k == 0) k = 1;
        const double sigma = t[1] / k;
        // The average overwrites the sum, so this function may run once for each filling of the
        // table. A sum of 12 over 4 members becomes 3; a second run would make it 0.75. The
        // strength sum in element 2 is not changed.
        t[1] = sigma;
        const double fcm = t[2] / k;
        // Without a positive strength the ratio falls back to 0, which keeps infinities and NaN
        // out of the limit and of the printed row.
        const double ratio = fcm > 0 ? sigma / fcm : 0;
        const float ct = StoreyShearRatioLimit(ratio);
        const std::array<double, 4>& a = Areas(s);
        const std::array<double, 2>& d = Drift(s);
        // The shear columns use CeX and CeY as they stand at the call, so the printed forces
        // differ depending on whether ComputeWallEffectFactors has already changed them. The field
        // widths add up to the cell widths given at the top, for instance 32 characters for the
        // stress and limit cell.
        const std::string row = "¡" + FieldNum(static_cast<double>(s), 4, 0) + " ¡" + FieldNum(sigma, 6, 3) + " = " +
                                FieldNum(ratio, 5, 3) + "×fcm >> V/Vk=" + FieldNum(ct, 5, 3) + "¡" +
                                FieldNum(d[0], 8, 5) + " ¡" + FieldNum(d[1], 8, 5) + " ¡" +
                                FieldNum(RiskyResults.CeX * t[3], 9, 3) + "¡" + FieldNum(RiskyResults.CeY * t[4], 9, 3) +
                                "¡" + FieldNum(a[1], 8, 3) + " ¡" + FieldNum(a[2], 8, 3) + " ¡" + FieldNum(a[0], 8, 3) + " ¡";
        // CriticalCt is taken while the loop passes the critical storey; if CriticalStorey lies
        // outside 1 to StoreyCount, the earlier value remains.
        if (s == r.CriticalStorey) r.CriticalCt = ct;
        if (print) out.AddItem(row, s == r.CriticalStorey ? 4 : 0);
        // The storey's own limit travels along with its drift, so that the second 2013 pass can
        // use the limit of the storey where the drift is largest.
        engineering::risk::TakeStoreyDrift(largest, s, d[0], d[1], ct);
    }
    r.LargestDrift = largest.Ratio;
    r.LargestDriftStorey = largest.Storey;
    r.LargestDriftCt = largest.Limit;
    // With no drift at all there is no storey to take a limit from, so the limit is forced to 0.
    if (r.LargestDrift == 0) r.LargestDriftCt = 0;
    // The critical storey's limit is the starting value, which pass 1 of the 2013 rules uses
    // unchanged. WritePassResults replaces it in pass 2 and for each storey under the 2019 rules.
    r.CtLimit = r.CriticalCt;
    if (print) {
        out.AddItem(BottomRule("", cells));
        out.AddItem("");
    }
}

// Needs CriticalStorey, the areas, the drift ratios and the storey counts above the basement to be
// set, and CeX and CeY to hold their values without the wall effect.
void ComputeWallEffectFactors(const RiskyReportInputs&) {
    RiskyReportState& r = RiskyReport;
    const std::array<double, 4>& a = Areas(r.CriticalStorey);
    const std::array<double, 2>& d = Drift(r.CriticalStorey);
    // A storey none of whose columns has a height keeps the drift ratio 0 the
    // storey values start from.
    const double ap = engineering::risk::NetPlanArea(a[0], a[3]);
    // Each direction combines its own wall area share, storey count and drift, so the two factors
    // can differ.
    r.WallEffectFactorX = engineering::risk::WallEffectFactor(a[1] / ap, r.StoreysAboveBasementX, d[0]);
    r.WallEffectFactorY = engineering::risk::WallEffectFactor(a[2] / ap, r.StoreysAboveBasementY, d[1]);
    // The multipliers are changed in place, so a repeated call would apply the factor again: 2.0
    // with a factor of 0.75 becomes 1.5, and then 1.125.
    RiskyResults.CeX = static_cast<float>(RiskyResults.CeX * r.WallEffectFactorX);
    RiskyResults.CeY = static_cast<float>(RiskyResults.CeY * r.WallEffectFactorY);
}

// Prints the reasoning behind the factors without changing any state. It works them out again from
// the same storey values as ComputeWallEffectFactors, so those values must not change between the
// two calls.
void WriteWallEffectCheck(ReportLines& out, const RiskyReportInputs& in) {
    if (in.WallEffectOption != 1) return;
    const RiskyReportState& r = RiskyReport;
    const std::array<double, 4>& a = Areas(r.CriticalStorey);
    const std::array<double, 2>& d = Drift(r.CriticalStorey);
    const double ap = engineering::risk::NetPlanArea(a[0], a[3]);
    out.AddItem(LangText(" Kritik Kat Duvar etki kontrolu:", " Critical Story Walls effect check:"));
    out.AddItem(LangText(" Kritik kat brüt plan alanı =", " Critical Story plan area =") + FormatNum(a[0], "####0.0#") +
                " m² ,  " + LangText("çıkma alanı =", "console area =") + FormatNum(a[3], "####0.0#") +
                " m²  >>   Ap=" + FormatNum(ap, "####0.0#") + " m²");
    // k is 0 for X and 1 for Y. The wall areas start at element 1, because element 0 is the plan
    // area, hence k + 1 there but plain k for the drift.
    const auto direction = [&](int k) {
        const double ratio = a[static_cast<std::size_t>(k + 1)] / ap;
        const std::int32_t n = k == 0 ? r.StoreysAboveBasementX : r.StoreysAboveBasementY;
        const double drift = d[static_cast<std::size_t>(k)];
        const double factor = engineering::risk::WallEffectFactor(ratio, n, drift);
        const float eta = k == 0 ? r.EtaX : r.EtaY;
        // The signs are chosen here from the bounds 0.002 N and 0.015, apart from the factor
        // itself, so a change of the bounds in WallEffectFactor has to be repeated here. For 5
        // storeys the first bound is 0.01: a wall share of 0.012 prints ">" and a drift of 0.004
        // prints "<". With a factor of 0.75 and an eta of 2 the line ends in 1.5.
        out.AddItem((k == 0 ? LangText(" X yönü:  äAkn/Ap=", " X dir.:  äAkn/Ap=") : LangText(" Y yönü:  äAkn/Ap=", " Y dir.:  äAkn/Ap=")) +
                    FieldNum(ratio, 6, 4) + (ratio <= 0.002 * n ? "<" : ">") + "0.002×N=" + FieldNum(0.002 * n, 6, 4) +
                    ",   (ë/h)=" + FieldNum(drift, 8, 5) + (drift > 0.015 ? ">" : "<") +
                    (k == 0 ? "0.015  >> èx=" : "0.015  >> èy=") + FormatNum(factor, "#0.0#") + "×" + FormatNum(eta, "#0.0#") +
                    "=" + FormatNum(factor * eta, "#0.0#"));
        out.AddItem(LangText("          äAkn/Ap>0.002 N   ve   (ë/h)<0.015 koşulu",
                             "          äAkn/Ap>0.002 N  and  (ë/h)<0.015 conditions") +
                    (factor == 0.75 ? LangText(" sağlanmıştır.    è=0.75×è alınmıştır.", " not provided  è=0.75×è has been.")
                                    : LangText(" sağlanmamıştır.  è=1.0×è alınmıştır.", " not provided  è=1.0×è has been.")));
    };
    direction(0);
    direction(1);
    out.AddItem("");
}

// Shows the multipliers as they are at the call, so the wall effect appears in them once
// ComputeWallEffectFactors has run.
void WriteMultiplierLines(ReportLines& out) {
    const RiskyReportState& r = RiskyReport;
    out.AddItem(LangText(" Yapı elemanlarında, deprem statik sonuç çarpanı    CeX=",
                         " Building members Seismic static results multiplier CeX=") +
                FieldNum(RiskyResults.CeX, 6, 3) + ",  CeY=" + FieldNum(RiskyResults.CeY, 6, 3));
    out.AddItem(LangText(" Perde deprem katılım oranı  àsX=", " Shear wall seismic participation ratio  àsX=") +
                FieldNum(r.WallParticipationX, 5, 3) + ",  àsY=" + FieldNum(r.WallParticipationY, 5, 3));
    out.AddItem("");
}

// Derives the building result from StoreyRiskFlags, so the passes of the storeys must be finished
// before this is called.
void WriteStoreyRiskStatus(ReportLines& out, const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    const std::initializer_list<int> cells = {11, 38};
    out.AddItem(LangText("YAPI GENEL RİSK DURUMU", "BUILDING GENERAL RISK STATUS"), 12);
    out.AddItem(TopRule("", cells));
    out.AddItem(LangText("¡    Kat    ¡          Kat Risk durumu             ¡", "¡   Story   ¡          Story risk status           ¡"));
    out.AddItem(SeparatorRule("", cells));
    std::int32_t counted = 0;
    for (std::int32_t s = 1; s <= in.StoreyCount; ++s) {
        const bool risky = r.StoreyRiskFlags[static_cast<std::size_t>(std::clamp(s, 0, 99))] != 0;
        if (risky) ++counted;
        const std::string status = risky ? LangText("Kat Riskli çıkmıştır   ñ", "Story including Risky     ñ")
                                         : LangText("Kat Risksiz çıkmıştır  ò", "Story not including Risky ò");
        out.AddItem("¡    " + common::PadRight(rt::Str(s), 7) + "¡ " + common::PadRight(status, 37) + "¡");
    }
    out.AddItem(BottomRule("", cells));
    // A single risky storey makes the whole building risky.
    out.AddItem(counted > 0 ? LangText("YAPI RİSKLİ ÇIKMIŞTIR  ñ", "BUILDING INCLUDING RISKY  ñ")
                            : LangText("YAPI RİSKSİZ ÇIKMIŞTIR  ò", "BUILDING NOT INCLUDING RISKY  ò"));
    out.AddItem("");
    out.AddItem("");
    // 2 stands for risky and 1 for not risky. The same value is copied to the startup state and
    // the plan view, so the three must be changed together.
    RiskyResults.BuildingRiskResult = counted > 0 ? 2 : 1;
    Startup.RiskReportState = RiskyResults.BuildingRiskResult;
    PlanView.RiskyBuildingResult = RiskyResults.BuildingRiskResult;
    // The result is also kept in record 1 of the rebar file, provided the file is open and the
    // model has more than one column. The record is read first and then written back whole, so its
    // other fields keep their contents.
    if (model::Model.ColumnTotal > 1 && rt::Files.IsOpen(model::VerticalRebarFileNo)) {
        model::VerticalRebarRecord record;
        rt::Get(model::VerticalRebarFileNo, 1, record);
        record.Set(model::VerticalRebarRecord::RiskReportState, RiskyResults.BuildingRiskResult);
        rt::Put(model::VerticalRebarFileNo, 1, record);
    }
    MarkBalancedCapacityColumns(out);
}

// The table is fixed text and takes nothing from the calculation. Its bounds 0.1 fcm and 0.65 fcm
// and the value 0.35 repeat those in StoreyLimitText, so a change there has to be made here too.
void WriteStoreyShearLimitTable(ReportLines& out) {
    const std::initializer_list<int> cells = {37, 25};
    out.AddItem("Perde ve kolon eksenel gerilme ortalamasına bağlı");
    out.AddItem("kat kesme kuvveti oranı sınır değerleri");
    out.AddItem(TopRule("", cells));
    out.AddItem("¡Perde ve kolon eksenel gerilme       ¡ Kat kesme kuvveti oranı ¡");
    out.AddItem("¡          ortalaması                 ¡   sınır değerleri       ¡");
    out.AddItem(SeparatorRule("", cells));
    out.AddItem("¡          È 0.65 fcm                 ¡            0            ¡");
    out.AddItem("¡          0.1 fcm È                  ¡           0.35          ¡");
    out.AddItem(BottomRule("", cells));
    out.AddItem("");
}

}  // namespace virmon
