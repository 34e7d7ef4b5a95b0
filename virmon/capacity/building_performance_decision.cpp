/*
 * Turns the damage shares held in CapacityRatios into one building performance level and writes
 * the closing section of the capacity ratio report. DecidePerformanceLevel only computes the
 * level; ReportBuildingPerformance switches on it to set the viewer's text, print a reason and,
 * below level 1, add a verdict and a sufficiency check. The storey table follows for every level,
 * then the level goes back into CapacityRatios and, for an existing building, into record 1 of the
 * vertical rebar file. The shares, the storey counts and CapacityRun.In must be complete before
 * the call, as nothing here computes them.
 */
#include "virmon/capacity/building_performance_decision.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/performance/linear_performance_level.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::LangText;

// The percent sign stands before the number, so a share of 0.125 prints as %12.5. This form keeps
// its decimal place even when the digit is 0.
std::string Pct1(double share) { return "%" + common::FormatNum(100 * share, "##0.0"); }
std::string PctUpTo1(double share) { return "%" + common::FormatNum(100 * share, "##0.#"); }

// The share is narrowed to float before the comparison so that both sides are rounded alike.
// Without the cast a share of 0.7 would count as above a limit of 0.7f, because 0.7f widened to
// double is about 0.69999999.
bool Above(double share, float limit) { return static_cast<float>(share) > limit; }

std::string Brittle() {
    return LangText("     (Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", "     (Brittle members must retrofitting)                        ");
}

// The first three lines of the life-safety check; `tolerance` chooses the
// marks of the GB share: against t (life safety) or against 0.
void LifeSafetyCheck(ReportLines& out, bool tolerance, float t) {
    const CapacityRatioState& r = CapacityRatios;
    out.AddItem(LangText(" Can güvenliği yeterlilik kontrolu:", " Life Safety case, sufficiency check:"));
    struct Row {
        std::string label;
        double ih, limit;
        const char *over, *within;
        double gb;
    };
    // Each row pairs a share with its fixed limit and the two ready-made limit texts. A share
    // equal to its limit still passes: a beam share of 0.305 prints %30.5>%30 with the ñ mark,
    // while 0.30 prints %30.0<=%30 with ò.
    const Row rows[3] = {
        {LangText(" Kiriş Hasar oranı=", " Beam Damage ratio="), r.BeamShareCP, 0.30, ">%30 ", "<=%30 ", r.BeamShareCC},
        {LangText(" Kolon Hasar oranı=", " Colums Damage Ratio="), r.ColumnShearShareCP, 0.20, ">%20 ", "<=%20 ", r.ColumnShearShareCC},
        {LangText(" Ust kat Vc oranı=", " Top story Vc ratio="), r.TopColumnShearShareCP, 0.40, ">%40 ", "<=%40 ", r.TopColumnShearShareCC},
    };
    for (const Row& w : rows) {
        const std::string limit = w.ih > w.limit ? std::string(w.over) + "ñ" : std::string(w.within) + "ò";
        // With `tolerance` set, a share up to t still gets the ò mark; without it, a share above 0
        // gets ñ. For t = 0.05, a share of 0.03 is marked ò in the first form and ñ in the second.
        const bool gbOver = tolerance ? Above(w.gb, t) : w.gb > 0;
        out.AddItem(w.label + LangText("(IH=", "(LS=") + Pct1(w.ih) + limit + LangText("),(GB=", "),(CC=") + PctUpTo1(w.gb) +
                    (gbOver ? std::string(">%0 ") + "ñ" : std::string(" ò")) + ")");
    }
    std::string s = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ");
    // The code index changes only the zone names inside the label; the share printed after it is
    // the same value either way.
    s += CapacityRun.In.SeismicCode <= 5 ? LangText("(BH+IH+GB=", "(IO+LS+CP=") : LangText("(IH+GB=", "(LS+CP=");
    s += Pct1(r.PlasticColumnShearShare);
    const bool cc = r.PlasticColumnShearShareCC > 0;
    // The first form tests the share against 0.30. The second prints the <=%30 text without a
    // test, so it suits only a level that already rules out a larger share.
    if (tolerance) {
        s += r.PlasticColumnShearShare > 0.30 ? std::string(">%30 ") + "ñ" : std::string("<=%30 ") + "ò";
        s += LangText(",(GB=", ",(CC=") + PctUpTo1(r.PlasticColumnShearShareCC) + (cc ? std::string(")>%0 ") + "ñ" : std::string(" ò"));
    } else {
        s += std::string("<=%30 ") + "ò";
        s += LangText("),(GB=", "),(CC=") + PctUpTo1(r.PlasticColumnShearShareCC) + (cc ? std::string(">%0 ") + "ñ" : std::string(" ò"));
    }
    out.AddItem(s + ")");
}

// Tests the beam share against 0.20 and the plastic column share against 0.30, the same limits the
// default case of ReportBuildingPerformance uses to pick its reason line. A limit changed in one
// place has to change in the other, or the reason and the marks below it contradict each other.
void CollapsePreventionCheck(ReportLines& out) {
    const CapacityRatioState& r = CapacityRatios;
    out.AddItem(LangText(" Göçmenin önlenmesi durumu yeterlilik kontrolu:", " Collapse Prevention case, sufficiency check:"));
    out.AddItem(LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + Pct1(r.BeamShareCC) +
                (r.BeamShareCC > 0.20 ? std::string(">%20 ") + "ñ" : std::string("<%20 ") + "ò"));
    out.AddItem(LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ") + Pct1(r.PlasticColumnShearShare) +
                (r.PlasticColumnShearShare > 0.30 ? std::string(">%30 ") + "ñ" : std::string("<%30 ") + "ò") + LangText(",(GB=", ",(CC=") +
                PctUpTo1(r.PlasticColumnShearShareCC) + (r.PlasticColumnShearShareCC > 0 ? std::string(">%0 ") + "ñ" : std::string(" ò")) + ")");
}

std::string Count(double n) { return common::StrDot(n); }

// Gives one cell as count, total and percentage: 3 of 12 becomes "3/12  (%25.0)", padded to 18
// characters. A storey without members has a total of 0; the divisor then becomes 1, so the cell
// shows 0/0 and %0.0 and no division by zero takes place.
std::string StoreyCell(double count, double total) {
    const double divisor = total == 0 ? 1 : total;
    return common::PadRight(Count(count) + "/" + Count(total) + "  (%" + common::FormatNum(count * 100 / divisor, "##0.0") + ")", 18) + " ¡ ";
}

void StoreyTable(ReportLines& out) {
    const CapacityRatioState& r = CapacityRatios;
    // The rule widths follow the cells: a StoreyCell text of 18 with a blank on each side fills
    // 20, and a direction heading spans two such columns and their separator, 20 + 1 + 20 = 41.
    const std::string d6(6, '\xC4'), d20(20, '\xC4'), d41(41, '\xC4');
    out.AddItem("");
    out.AddItem(LangText("CAN GUVENLIGINI SAGLAMAYAN ELEMAN DAĞILIMI", "MEMBERS PERCENTAGE GET OUT OF LIFE SAFETY "), 4);
    out.AddItem("Ú" + d6 + "Â" + d41 + "Â" + d41 + "¿");
    out.AddItem(LangText("¡  KAT ¡                   X yönü                ¡                   Y yönü                ¡",
                         "¡STORY ¡                   X dir.                ¡                   Y dir.                ¡"));
    out.AddItem(LangText("¡   NO ¡      Kiriş(%)      ¡      Kolon(%)      ¡      Kiriş(%)      ¡      Kolon(%)      ¡",
                         "¡   NO ¡      Beam (%)      ¡    Column (%)      ¡      Beam (%)      ¡    Column (%)      ¡"));
    std::string sep = "Ã" + d6, bottom = "À" + d6;
    for (int k = 0; k < 4; ++k) {
        sep += "Å" + d20;
        bottom += "Á" + d20;
    }
    out.AddItem(sep + "´");
    // A negative count gives no rows, and 1111 bounds the row index into the per-storey count
    // tables. The rows run from the top storey down, as the building stands.
    const std::int32_t rows = std::clamp(model::SeismicResults.DiaphragmCount, 0, 1111);
    for (std::int32_t s = rows; s >= 1; --s) {
        // Adds the beams of the two zones beyond life safety for one seismic case.
        auto beams = [&](int c) { return r.BeamZoneCountCP[c][s] + r.BeamZoneCountCC[c][s]; };
        const double members = r.StoreyZoneCounts[0][s];
        // Cases 1 and 2 belong to X, 3 and 4 to Y. The larger count of the two cases is shown, not
        // their sum, since one member can fail in both: 4 and 6 failing beams out of 20 give 6/20
        // (%30.0). Beams are divided by the beams of their own direction, columns by the storey's
        // one column total in both directions.
        out.AddItem("¡" + common::StoreyRowLabel(s, 6) + "¡ " + StoreyCell(std::max(beams(1), beams(2)), r.BeamDirectionCount[1][s]) +
                    StoreyCell(std::max(r.StoreyZoneCounts[1][s], r.StoreyZoneCounts[2][s]), members) +
                    StoreyCell(std::max(beams(3), beams(4)), r.BeamDirectionCount[2][s]) +
                    StoreyCell(std::max(r.StoreyZoneCounts[3][s], r.StoreyZoneCounts[4][s]), members));
    }
    out.AddItem(bottom + "Ù");
    out.AddItem("");
}

}  // namespace

// Only reads CapacityRatios and stores nothing, so it can be called without producing the report.
// The ten shares are passed by position: two of them swapped would still compile and give a wrong
// level, so the order here has to follow the fields of LinearDamageShares.
int DecidePerformanceLevel(double t) {
    const CapacityRatioState& r = CapacityRatios;
    const engineering::LinearDamageShares shares{r.BeamShareLS,           r.BeamShareCP,           r.BeamShareCC,
                                                 r.ColumnShearShareLS,    r.ColumnShearShareCP,    r.ColumnShearShareCC,
                                                 r.TopColumnShearShareCP, r.TopColumnShearShareCC, r.PlasticColumnShearShare,
                                                 r.PlasticColumnShearShareCC};
    return engineering::LinearPerformanceLevel(shares, static_cast<float>(t));
}

// Decides the level once and lets the switch derive the text, the reason, the verdict and the
// checks from it, so these parts cannot disagree about the level. The order of the AddItem calls
// is the order of the printed lines.
void ReportBuildingPerformance(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    out.AddItem(LangText(" BINA PERFORMANS SONUCU:", " BUILDING PERFORMANCE RESULTS:"), 4);
    if (r.BuildingCapacityRatio > 0)
        out.AddItem(LangText(" Bina yatay yük kapasite oranı", " Buiding horizontal loads capacity ratio") + r.BuildingCapacityRatioText);
    std::string line;
    const float t = model::Options.DamageShareTolerance();
    const int level = DecidePerformanceLevel(t);
    // Starts as the plain level and gains 100 or 200 further down for an existing building, while
    // `level` itself stays 1 to 4 for the other uses.
    double performance = level;
    const bool brittle = r.BrittleCaseCount > 0;
    bool shearLine = false;
    switch (level) {
        case 1:
            PlanView.BuildingPerformanceText = LangText("Hemen kullanim", "Immediate occupancy");
            line = LangText(" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio=") + Pct1(r.BeamShareLS) +
                   LangText("<=%10 Hemen kullanim ò", "<=%10 Immediate Occupancy ò");
            if (brittle) line += Brittle();
            out.AddItem(line);
            shearLine = true;
            break;
        case 2: {
            PlanView.BuildingPerformanceText = LangText("Can güvenliği", "Life safety  ");
            std::string verdict;
            // An added storey is tested first, so it decides the verdict even when members of new
            // material are present as well.
            if (RebarOptions.FirstAddedStorey >= 1)
                verdict = LangText(" Can güvenliği durumu, Kat ilavesi yapılabilir.", " Life safety case, additional story can be done.");
            else if (r.NewMaterialMemberFlag != 0)
                verdict = LangText(" Can güvenliği durumu, Güçlendirme yeterlidir.", " Life safety case, Retrofit sufficient.");
            else
                verdict = LangText(" Can güvenliği durumu, Güçlendirme gerekli değildir.", " Life Safety case, not need Resistance.");
            if (brittle) verdict += Brittle();
            // Names a beam reason for missing immediate occupancy. Beams in the two worse zones
            // come before the %10 limit on the first zone. If neither holds, `line` is still empty
            // and a blank line is printed in its place.
            if (r.BeamShareCP + r.BeamShareCC > 0)
                line = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Pct1(r.BeamShareCP + r.BeamShareCC) +
                       LangText(">0 Hemen kullanim ñ", ">0 Immediate Occupance ñ");
            else if (r.BeamShareLS > 0.10)
                line = LangText(" Belirgin Kiriş Hasar oranı=", " Significant Beam Damage ratio=") + Pct1(r.BeamShareLS) +
                       LangText(">%10 Hemen kullanim ñ", ">%10 Immediate Occupance ñ");
            out.AddItem(line);
            if (in.ExistingBuildingOption > 0) out.AddItem(verdict);
            out.AddItem("");
            LifeSafetyCheck(out, true, t);
            shearLine = true;
            break;
        }
        case 3: {
            PlanView.BuildingPerformanceText = LangText("Göçmenin önlenmesi durumu", "Collapse Prevention      ");
            const std::string verdict = LangText(" Göçmenin önlenmesi durumu, Güçlendirme gereklidir.", " Collapse Prevention, shall need Resistance.       ") +
                                        LangText(" Can güvenliği ñ", " Life Safety ñ  ");
            if (r.BeamShareCP > 0.30)
                line = LangText(" İleri Kiriş Hasar oranı=", " Substantial Beam Damage ratio=") + Pct1(r.BeamShareCP) +
                       LangText(">%30 Can güvenliği ñ", ">%30 Life safety ñ  ");
            out.AddItem(line);
            if (in.ExistingBuildingOption > 0) out.AddItem(verdict);
            out.AddItem("");
            LifeSafetyCheck(out, false, t);
            break;
        }
        default: {
            PlanView.BuildingPerformanceText = LangText("Göçme durumu", "Collaps Case");
            const std::string verdict = LangText(" Göçme durumu, Güçlendirme gereklidir.", " Collapse case, shall need Resistance.") +
                                        LangText(" Can güvenliği ñ", " Life Safety ñ  ");
            // Only the first exceeded share is printed, in this fixed order. With a top storey
            // share of 0.45 and a plastic column share of 0.35, the reason line shows %45.0>%40
            // and the second excess appears only in the check below.
            if (r.BeamShareCC > 0.20)
                line = LangText(" Göçme bölgesi Kiriş Hasar oranı=", " Beams Collapse Prevention Damage Ratio=") + Pct1(r.BeamShareCC) +
                       LangText(">%20 Göçmenin önlenmesi durumu ñ", ">%20 Collapse prevention ñ");
            else if (r.TopColumnShearShareCC > 0.40)
                line = LangText(" Ust kat Vc oranı=", " Top story Vc ratio=") + Pct1(r.TopColumnShearShareCC) + ">%40 ñ";
            else if (r.PlasticColumnShearShare > 0.30)
                line = LangText(" Plastiklesen kolon Vc oranı=", " Plastic Column Vc ratio=    ") + Pct1(r.PlasticColumnShearShare) + ">%30 ñ";
            else if (r.ColumnShearShareCC > 0)
                line = LangText(" Kolon Vc oranı=", " Column Vc ratio=") + Pct1(r.ColumnShearShareCC) + ">0 ñ";
            out.AddItem(line);
            if (in.ExistingBuildingOption > 0) out.AddItem(verdict);
            out.AddItem("");
            CollapsePreventionCheck(out);
            break;
        }
    }
    const std::int16_t collapsed = r.StoreyZoneCounts[10][0];
    // Levels 1 and 2 alone set shearLine, so the line reports collapse-zone columns that exist
    // although the building reached one of the two better levels. Up to four decimals are printed
    // because such a share can be tiny: 0.00012 shows as 0.012, where one decimal would give 0.0.
    if (shearLine && r.ColumnShearShareCC > 0 && collapsed >= 1)
        out.AddItem(LangText(" Göçme bölgesinde kesme oranı=", " Shear ratio at collapse zone=") + "%" +
                    common::FormatNum(100 * r.ColumnShearShareCC, "##0.0###") + LangText(" olan ", " resultant") + " " +
                    common::StrDot(collapsed) + LangText(" kolon bulunmaktadır.", " there are columns.  "));
    StoreyTable(out);

    r.PerformanceLevel = level;
    if (in.ExistingBuildingOption == 1) {
        // The hundreds tell the kind of run and the units the level: level 3 gives 103 for a
        // linear and 203 for a nonlinear run. For other projects the code stays the bare level,
        // here 3.
        performance += r.NonlinearRun ? 200 : 100;
        Capacity.CapacityRunKind = r.NonlinearRun ? 2 : 1;
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) {
            // The record is read before it is written back so that its other fields survive; only
            // BuildingValue changes. When the file is not open the step is skipped and the code
            // stays in memory only.
            model::VerticalRebarRecord first;
            rt::Get(model::VerticalRebarFileNo, 1, first);
            first.Set(model::VerticalRebarRecord::BuildingValue, static_cast<std::int32_t>(std::lround(performance)));
            rt::Put(model::VerticalRebarFileNo, 1, first);
        }
        // Appending is harmless on a repeated run because each case of the switch assigns the text
        // anew first.
        PlanView.BuildingPerformanceText += r.NonlinearRun ? LangText("(Nonlineer Moment kapasitesi)", "(Nonlinear Moment capacity)  ")
                                                 : LangText("(Lineer Moment kapasitesi)", "(Lineer Moment capacity)  ");
    }
    r.PerformanceCode = static_cast<std::int32_t>(std::lround(performance));
}

}  // namespace virmon
