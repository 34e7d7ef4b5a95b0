/*
 * Turns per-row tallies already held in CapacityRatios into percentage tables, and writes the
 * largest shares back to the same state. ReportDamageShares drives the run: three table builders
 * each walk the diaphragm rows from the highest number down, divide zone values by a row total and
 * pass the shares through Keep. A last step prints nothing and works from StoreyCollapse instead,
 * storing the governing ratio of storey capacity to load shear. The beam counts, the zone shears
 * and the StoreyCollapse vectors must therefore be filled before the call.
 */
#include "virmon/capacity/damage_share_report.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::LangText;

// Bounds every row loop here: a negative count becomes 0, so the loops do not run, and no row
// index goes above 1111.
std::int32_t RowCount() { return std::clamp(model::SeismicResults.DiaphragmCount, 0, 1111); }

// Shares are kept as fractions and become percentages only here, so 0.25 is printed from the value
// 25.
std::string Cell(double share) { return FieldNum(100 * share, 4, 1); }

// A largest share and the case it was found in: a strictly larger one replaces it.
void Keep(double share, int c, double& largest, int& at) {
    // On a tie the first find stays, which in the tables is the higher row number, then the lower
    // case number. When no share is above 0, the case stays 0 and the maximum row shows no figure
    // for it.
    if (share > largest) {
        largest = share;
        at = c;
    }
}

// The rules, the heads and the cells must keep the same column widths: four characters of figure
// with a blank on each side.
const char* const WideTop =
    "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const WideRule =
    "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
const char* const WideBottom =
    "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";

void WideHead(ReportLines& out) {
    out.AddItem(WideTop);
    out.AddItem(LangText("¡  KAT ¡           (-X)            ¡           (+X)            ¡           (-Y)            ¡           (+Y)            ¡",
                         "¡STORY ¡           (-X)            ¡           (+X)            ¡           (-Y)            ¡           (+Y)            ¡"));
    out.AddItem(LangText("¡   NO ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡",
                         "¡   NO ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡"));
    out.AddItem(WideRule);
}

// The maximum row of a four-zone table: each zone's largest share under the
// case it was found in.
void WideMaximum(ReportLines& out, const double (&largest)[4], const int (&at)[4]) {
    // Walks all 16 case and zone cells but fills a zone's figure only under its own case, so each
    // zone shows at most one figure. The others get four blanks to hold the width of a cell.
    std::string s = "¡ Max. ¡ ";
    for (int c = 1; c <= 4; ++c)
        for (int z = 0; z < 4; ++z) s += (at[z] == c ? Cell(largest[z]) : std::string("    ")) + " ¡ ";
    out.AddItem(WideRule);
    out.AddItem(s);
    out.AddItem(WideBottom);
}

// Lists the counts from row 1 upwards, the reverse of the tables' row order. LTrim drops any
// leading blank from Str so that the commas stand close; with no rows the list is empty.
std::string CountList(const RatioRowCounts& counts) {
    std::string s;
    for (std::int32_t i = 1; i <= RowCount(); ++i) s += (i > 1 ? "," : "") + rt::LTrim(rt::Str(counts[i]));
    return s;
}

// A beam share is the zone's count over the sum of the four zone counts of the same row and case.
// Counts of 6, 3, 1 and 0 give n = 10 and shares of 0.6, 0.3, 0.1 and 0.
void BeamShares(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    out.AddItem(LangText("KİRİŞ HASAR YÜZDELERİ", "BEAMS DAMAGE PERCANTAGE"), 4);
    WideHead(out);
    rt::Table<RatioRowCounts, 0, 4>* zones[4] = {&r.BeamZoneCountIO, &r.BeamZoneCountLS, &r.BeamZoneCountCP, &r.BeamZoneCountCC};
    double largest[4] = {0, 0, 0, 0};
    int at[4] = {0, 0, 0, 0};
    for (std::int32_t s = RowCount(); s >= 1; --s) {
        std::string line = "¡" + common::StoreyRowLabel(s, 6) + "¡ ";
        for (int c = 1; c <= 4; ++c) {
            int n = 0;
            for (auto* z : zones) n += (*z)[c][s];
            // A row without beams in this case would divide by zero; with n = 1 its four shares
            // come out as 0.
            if (n == 0) n = 1;
            for (int z = 0; z < 4; ++z) {
                const double share = static_cast<double>((*zones[z])[c][s]) / n;
                line += Cell(share) + " ¡ ";
                Keep(share, c, largest[z], at[z]);
            }
            // Slot 0 collects the row's largest count over the four cases, separately for each
            // zone. It is only raised here, so a value it already holds takes part in the
            // comparison.
            for (auto* z : zones)
                if ((*z)[0][s] < (*z)[c][s]) (*z)[0][s] = (*z)[c][s];
        }
        out.AddItem(line);
    }
    WideMaximum(out, largest, at);
    r.BeamShareIO = largest[0];
    r.BeamShareLS = largest[1];
    r.BeamShareCP = largest[2];
    r.BeamShareCC = largest[3];
    // Case 0 here means that the zone had no share above 0 in any row.
    std::copy(at, at + 4, r.BeamShareCase);
    out.AddItem(LangText("X yönü kiriş sayısı=", "X dir. beams number=") + CountList(r.BeamDirectionCount[1]));
    out.AddItem(LangText("Y yönü kiriş sayısı=", "Y dir. beams number=") + CountList(r.BeamDirectionCount[2]));
    out.AddItem("");
}

// Same layout as the beam table, but weighted by shear: slot 0 of StoreyShearByZone is the divisor
// and slots 1 to 4 are the zones. The divisor is stored rather than summed here, so the shares
// reach 100 % together only if the slots agree.
void ColumnShears(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    const CapacityInputs& in = CapacityRun.In;
    const model::SeismicResultsState& sr = model::SeismicResults;
    out.AddItem(LangText("KOLON KESME KUVVETİ DAĞILIMI", "COLUMN SHEAR FORCE DISTRIBUTION"), 4);
    WideHead(out);
    double largest[4] = {0, 0, 0, 0};
    int at[4] = {0, 0, 0, 0};
    // Both are built up with max below, so they must start at 0 or an earlier run's value would
    // survive.
    r.TopColumnShearShareCP = r.TopColumnShearShareCC = 0;
    for (std::int32_t s = RowCount(); s >= 1; --s) {
        std::string line = "¡" + common::StoreyRowLabel(s, 6) + "¡ ";
        // Compares the row's storey, not its row number, because several diaphragm rows can belong
        // to one storey; the top shares are then the largest over all those rows and the four
        // cases.
        const bool top = sr.DiaphragmStorey[s] == in.StoreyCount;
        for (int c = 1; c <= 4; ++c) {
            double t = r.StoreyShearByZone[0][c][s];
            if (t == 0) t = 1;
            for (int z = 1; z <= 4; ++z) {
                const double share = r.StoreyShearByZone[z][c][s] / t;
                line += Cell(share) + " ¡ ";
                Keep(share, c, largest[z - 1], at[z - 1]);
                if (top && z == 3) r.TopColumnShearShareCP = std::max(r.TopColumnShearShareCP, share);
                if (top && z == 4) r.TopColumnShearShareCC = std::max(r.TopColumnShearShareCC, share);
            }
        }
        out.AddItem(line);
    }
    WideMaximum(out, largest, at);
    r.ColumnShearShareIO = largest[0];
    r.ColumnShearShareLS = largest[1];
    r.ColumnShearShareCP = largest[2];
    r.ColumnShearShareCC = largest[3];
    std::copy(at, at + 4, r.ColumnShearShareCase);
    out.AddItem("");
}

// The seismic code only selects the title and the head. The figures come from slots 5 and 6 either
// way, so whatever fills those slots has to split the columns at the limit named in the head.
void PlasticShears(ReportLines& out) {
    CapacityRatioState& r = CapacityRatios;
    const bool minimum = CapacityRun.In.SeismicCode < 6;
    out.AddItem(minimum ? LangText("ALT VE ÜST KESİTLERİNDE MİNİMUM HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                                   "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION")
                        : LangText("ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                                   "JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION"),
                4);
    out.AddItem("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("¡  KAT ¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡",
                         "¡ STORY¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡"));
    if (minimum)
        out.AddItem(LangText("¡   NO ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡",
                             "¡   NO ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡"));
    else
        out.AddItem(LangText("¡   NO ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡",
                             "¡   NO ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡"));
    const char* rule = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´";
    out.AddItem(rule);
    double elastic = 0, plastic = 0, plasticCC = 0;
    // Keep needs somewhere to put a case number; the one for slot 7 goes into spare and is not
    // stored.
    int elasticAt = 0, plasticAt = 0, spare = 0;
    for (std::int32_t s = RowCount(); s >= 1; --s) {
        std::string line = "¡" + common::StoreyRowLabel(s, 6) + "¡";
        for (int c = 1; c <= 4; ++c) {
            double t = r.StoreyShearByZone[0][c][s];
            if (t == 0) t = 1;
            const double e = r.StoreyShearByZone[5][c][s] / t, p = r.StoreyShearByZone[6][c][s] / t;
            line += "  " + Cell(e) + "  ¡   " + Cell(p) + "   ¡";
            Keep(e, c, elastic, elasticAt);
            Keep(p, c, plastic, plasticAt);
            // Slot 7 has no column in the table; only its largest share is kept.
            Keep(r.StoreyShearByZone[7][c][s] / t, c, plasticCC, spare);
        }
        out.AddItem(line);
    }
    out.AddItem(rule);
    std::string s = "¡ Max. ¡";
    for (int c = 1; c <= 4; ++c)
        s += "  " + (elasticAt == c ? Cell(elastic) : std::string("    ")) + "  ¡   " + (plasticAt == c ? Cell(plastic) : std::string("    ")) + "   ¡";
    out.AddItem(s);
    out.AddItem("ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ");
    out.AddItem("");
    r.ElasticColumnShearShare = elastic;
    r.ElasticShareCase = elasticAt;
    r.PlasticColumnShearShare = plastic;
    r.PlasticShareCase = plasticAt;
    r.PlasticColumnShearShareCC = plasticCC;
}

}  // namespace

void FindBuildingCapacityRatio() {
    CapacityRatioState& r = CapacityRatios;
    const StoreyCollapseState& sc = StoreyCollapse;
    r.BuildingCapacityRatio = 0;
    r.BuildingCapacityRatioText.clear();
    // Indexed by direction, 1 for X and 2 for Y; element 0 is unused. Starting at 100 means that a
    // ratio of 100 or more is never taken.
    double best[3] = {0, 100, 100};
    std::int32_t at[3] = {0, 0, 0};
    // Fewer than two storey rows leave no row to search: no ratio.
    for (std::int32_t i = 1; i <= RowCount() - 1; ++i) {
        if (static_cast<std::size_t>(i) >= sc.StoreyLoadShear.size()) break;
        for (int d = 1; d <= 2; ++d) {
            const double ve = sc.StoreyLoadShear[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            const std::vector<double>& cap = d == 1 ? sc.StoreyCapacityX : sc.StoreyCapacityY;
            const double vr = static_cast<std::size_t>(i) < cap.size() ? cap[static_cast<std::size_t>(i)] : 0.0;
            // Rows without positive load shear are skipped, which also avoids dividing by zero. A
            // capacity of 450 against a load of 300 gives 1.5; on equal ratios the lower row
            // stays.
            if (ve > 0 && vr / ve < best[d]) {
                best[d] = vr / ve;
                at[d] = i;
            }
        }
    }
    // Both directions must have found a row. With 1.5 in X and nothing in Y, the function leaves
    // the 0 and the empty text set at the start.
    if (!(best[1] < 100 && best[2] < 100)) return;
    // Equal ratios select Y.
    const int d = best[1] < best[2] ? 1 : 2;
    const std::size_t row = static_cast<std::size_t>(at[d]);
    const double ve = sc.StoreyLoadShear[row][static_cast<std::size_t>(d)];
    const double vr = (d == 1 ? sc.StoreyCapacityX : sc.StoreyCapacityY)[row];
    // Scales only the two printed forces; the ratio has no unit and is stored as found.
    const double u = model::Options.ForceUnitFactor;
    r.BuildingCapacityRatio = best[d];
    r.BuildingCapacityRatioText = rt::Str(static_cast<double>(at[d])) + LangText(". kat : Vr/Ve=", ". story : Vr/Ve=") +
                                  common::FormatNum(vr * u, "######0.0#") + "/" + common::FormatNum(ve * u, "######0.0#") + "=" +
                                  common::FormatNum(best[d], "##0.0##");
}

void ReportDamageShares(ReportLines& out) {
    out.AddItem(LangText("****** BINA PERFORMANSI ******", "****** BUILDING PERFORMANCE ******"), 12);
    out.AddItem("");
    BeamShares(out);
    ColumnShears(out);
    PlasticShears(out);
    FindBuildingCapacityRatio();
}

}  // namespace virmon
