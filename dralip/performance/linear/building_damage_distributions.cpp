// The relative storey drift check and the storey damage distributions of
// the linear assessment, read from the tallies of the member rows.

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/building_damage_shares.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::linear {

// Storey tallies are turned into percentages and printed, and the largest share of each kind is
// kept here for the building verdict. Each distribution clears its own shares, walks the levels
// from top to bottom and the four seismic cases within each, prints every share times 100 and
// raises the maximum with the plain fraction. The case order -X, +X, -Y, +Y matches indices 1 to 4
// in the tallies, the heads and the stored shares, so these must change together. The maxima are
// complete only after all levels have been walked, which is why the Max. row comes last.
BuildingDamageShares DamageShares;

namespace {

using common::FieldNum;
using common::LangText;

const char* const FourTop = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const FourSeparator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄ´";
const char* const FourBottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÙ";
const char* const TwoTop = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const TwoSeparator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´";
const char* const TwoBottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";

// The position moves down by the step before printing, so callers need no advance of their own
// between lines, and a larger step simply leaves more space above.
void At(double x, const std::string& text, double step = 3, double size = 8, int bold = 0) {
    Engine.LineY += step;
    PrintLine(seismic::Converted(text), x, Engine.LineY, size, bold);
}
void Left(const std::string& text, double step = 3, double size = 8, int bold = 0) { At(Engine.LineX, text, step, size, bold); }
// Distribution tables start at their own left edge, while titles and the drift table use the
// engine's general one through Left.
void Table(const std::string& text) { At(LinearCapacity.PerformanceLineX, text); }

void CloseTable() {
    WriteTextLine("");
    Engine.LineY += 5;
}

// Each case has four zone columns in the order of zone indices 1 to 4, which is the order in which
// the rows append their cells.
void FourCaseHead() {
    Table(FourTop);
    Table(LangText("¡  KAT ¡         (-X)          ¡         (+X)          ¡         (-Y)          ¡         (+Y)          ¡",
                   "¡Story ¡         (-X)          ¡         (+X)          ¡         (-Y)          ¡         (+Y)          ¡"));
    Table(LangText("¡   NO ¡  MH ¡  BH ¡  IH ¡  GB ¡  MH ¡  BH ¡  IH ¡  GB ¡  MH ¡  BH ¡  IH ¡  GB ¡  MH ¡  BH ¡  IH ¡  GB ¡",
                   "¡   NO ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡"));
    Table(FourSeparator);
}

void TwoColumnHead() {
    // The code index changes only the wording of the split: up to 5, the minimum zone stands
    // against the other three; above that, the first two zones against the last two. The rows
    // print the same tally slots either way, so the tallies must have been gathered with the same
    // split.
    const bool older = model::Options.SeismicCodeIndex() <= 5;
    Table(TwoTop);
    Table(LangText("¡  KAT ¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡",
                   "¡ STORY¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡"));
    Table(older ? LangText("¡   NO ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡",
                           "¡   NO ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡")
                : LangText("¡   NO ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡",
                           "¡   NO ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡"));
    Table(TwoSeparator);
}

// The row after its storey's cells: below the page the table closes, a new
// page starts and the head comes again before it.
void Row(const std::string& row, const char* bottom, void (*head)()) {
    // Tested before the row is printed, so a row that does not fit goes below a fresh head instead
    // of being cut off from it.
    if (seismic::PastPageBottom(25)) {
        Table(bottom);
        PrintPageHeader(0);
        head();
    }
    Table(row);
}

// A maximum appears only under the case where it occurred, the other cases getting blanks of equal
// width. A value of 0.425 in case 2 shows 42.5 there. A share that was never raised has case 0,
// matches no column and leaves the row blank.
std::string MaxCell(const LargestShare& share, std::int32_t d) { return share.Case == d ? FieldNum(share.Value * 100, 4, 1) : std::string(4, ' '); }

std::string FourMaxRow(const std::array<LargestShare, 5>& shares) {
    std::string row = "¡ Max. ¡ ";
    // Cases form the outer loop and zones the inner one, as in the storey rows; swapping them
    // would put the figures under the wrong titles.
    for (std::int32_t d = 1; d <= 4; ++d)
        for (int z = 1; z <= 4; ++z) row += MaxCell(shares[z], d) + "¡ ";
    return row;
}

// A storey without beams or shear has only zeros above the line, so dividing by 1 prints 0 and
// keeps an undefined value out of the maxima.
double Denominator(double total) { return total == 0 ? 1 : total; }

void PrintDriftCheck(std::int32_t N) {
    const CapacityRatioRun& run = RatioRun;
    if (seismic::PastPageBottom(30 + 3.0 * N)) PrintPageHeader(0);
    Left(LangText("GORELI KAT OTELEME KONTROLU", "RELATIF STORY DRIFT CHECK  "), 5, 10, 1);
    Left(LangText("[max(R·ô/h):   MH <0.01< BH <0.03< IH <0.04< GB ]", "[max(R·ô/h):   IO <0.01< LS <0.03< CP <0.04< CC ]"), 4);
    Left("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    Left(LangText("¡  Kat ¡   hi   ¡ X yönü  Rx·ôx/h ¡ Y yönü  Ry·ôy/h ¡", "¡ Story¡   hi   ¡ X dir.  Rx·ôx/h ¡ Y dir.  Ry·ôy/h ¡"));
    Left("ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    for (std::int32_t s = N; s >= 1; --s) {
        const StoreyDrift d = StoreyDriftRatios(s);
        // The ratios come from StoreyDriftRatios, but the zone codes come from the damage values
        // stored during the run; they are not derived again from the printed figures.
        Left("¡" + common::StoreyRowLabel(s, 6) + "¡" + FieldNum(d.Height, 7, 2) + " ¡ " + FieldNum(d.X, 10, 7) + "  " +
             common::DamageCodeText(ratio_table::DriftCode(run.StoreyDriftDamageX[s])) + "  ¡ " + FieldNum(d.Y, 10, 7) + "  " +
             common::DamageCodeText(ratio_table::DriftCode(run.StoreyDriftDamageY[s])) + "  ¡");
    }
    Left("ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    CloseTable();
}

void PrintBeamDamagePercentages(std::int32_t N) {
    const CapacityRatioTallyTables& t = RatioTallies;
    BuildingDamageShares& f = DamageShares;
    if (seismic::PastPageBottom(30 + 3.0 * N)) PrintPageHeader(0);
    Left(LangText("BINA PERFORMANSI", "BUILDING PERFORMANCE"), 3, 12, 1);
    Engine.LineY += 3;
    seismic::StoreStartPage(55);
    Left(LangText("KİRİŞ HASAR YÜZDELERİ", "BEAMS DAMAGE PERCANTAGE"), 3, 10, 1);
    FourCaseHead();
    // Cleared before the walk, because Raise only ever increases a share.
    f.Beam = {};
    for (std::int32_t s = N; s >= 1; --s) {
        std::string row = "¡" + common::StoreyRowLabel(s, 6) + "¡ ";
        for (std::int32_t d = 1; d <= 4; ++d) {
            // Index 0 is a filler so that a zone number is its own index.
            const double counts[5] = {0, double(t.BeamCountMinimumDamage[s][d]), double(t.BeamCountSignificantDamage[s][d]),
                                      double(t.BeamCountAdvancedDamage[s][d]), double(t.BeamCountCollapse[s][d])};
            // The divisor is the sum of the four zones in this case, not the beam count listed
            // below the table. Counts of 6, 3, 1 and 0 give 10 and print 60.0, 30.0, 10.0 and 0.0.
            const double T = Denominator(counts[1] + counts[2] + counts[3] + counts[4]);
            for (int z = 1; z <= 4; ++z) row += FieldNum(counts[z] * 100 / T, 4, 1) + "¡ ";
            // Equal shares do not replace each other, so the first one met wins: the higher level,
            // then the lower case number. With 0.3 at level 5 in case 1 and again at level 2 in
            // case 3, case 1 is kept.
            for (int z = 1; z <= 4; ++z) f.Beam[z].Raise(counts[z] / T, d);
        }
        Row(row, FourBottom, FourCaseHead);
    }
    Table(FourSeparator);
    Table(FourMaxRow(f.Beam));
    Table(FourBottom);
    std::string xs, ys;
    for (std::int32_t s = 1; s <= N; ++s) {
        // These lists run from level 1 upward, the reverse of the table; the comma is put before
        // every entry but the first.
        xs += (s > 1 ? "," : "") + std::to_string(t.StoreyBeamDirectionCount[s][1]);
        ys += (s > 1 ? "," : "") + std::to_string(t.StoreyBeamDirectionCount[s][2]);
    }
    Left(LangText("X yönü kiriş sayısı=", "X dir. beams number=") + xs);
    Left(LangText("Y yönü kiriş sayısı=", "Y dir. beams number=") + ys);
    CloseTable();
}

void PrintColumnShearDistribution(std::int32_t N) {
    const CapacityRatioTallyTables& t = RatioTallies;
    const model::SeismicResultsState& sr = model::SeismicResults;
    BuildingDamageShares& f = DamageShares;
    if (seismic::PastPageBottom(25 + 3.0 * N)) PrintPageHeader(0);
    Left(LangText("KOLON KESME KUVVETİ DAĞILIMI", "COLUMN SHEAR FORCE DISTRIBUTION"), 3, 10, 1);
    FourCaseHead();
    f.Shear = {};
    f.TopShearIH = f.TopShearGB = {};
    for (std::int32_t s = N; s >= 1; --s) {
        std::string row = "¡" + common::StoreyRowLabel(s, 6) + "¡ ";
        // A level counts as top by the storey it belongs to, not by being the last level, so the
        // test does not depend on how levels are numbered.
        const bool top = sr.DiaphragmStorey[s] == model::Model.StoreyCount;
        for (std::int32_t d = 1; d <= 4; ++d) {
            // Slot 0 is the total shear of the level in this case and slots 1 to 4 its parts by
            // zone: 50 of 200 in slot 3 prints as 25.0.
            const std::array<float, 9>& v = t.StoreyShearSum[s][d];
            const double V0 = Denominator(v[0]);
            for (int k = 1; k <= 4; ++k) row += FieldNum(v[k] * 100 / V0, 4, 1) + "¡ ";
            for (int k = 1; k <= 4; ++k) f.Shear[k].Raise(v[k] / V0, d);
            if (top) {
                // Top storey shares keep only their size; case 0 is passed because no table shows
                // where they occurred.
                f.TopShearIH.Raise(v[3] / V0, 0);
                f.TopShearGB.Raise(v[4] / V0, 0);
            }
        }
        Row(row, FourBottom, FourCaseHead);
    }
    Table(FourSeparator);
    Table(FourMaxRow(f.Shear));
    Table(FourBottom);
    CloseTable();
}

void PrintBothEndsShearDistribution(std::int32_t N) {
    const CapacityRatioTallyTables& t = RatioTallies;
    BuildingDamageShares& f = DamageShares;
    if (seismic::PastPageBottom(25 + 3.0 * N)) PrintPageHeader(0);
    const bool older = model::Options.SeismicCodeIndex() <= 5;
    Left(older ? LangText("ALT VE ÜST KESİTLERİNDE MİNİMUM HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                        "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION")
             : LangText("ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                        "JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION"),
         3, 10, 1);
    TwoColumnHead();
    // All three maxima are cleared together, as the loop below raises them together.
    f.OneEndShear = f.BothEndsShear = f.ShearCategory7 = {};
    for (std::int32_t s = N; s >= 1; --s) {
        std::string row = "¡" + common::StoreyRowLabel(s, 6) + "¡";
        for (std::int32_t d = 1; d <= 4; ++d) {
            const std::array<float, 9>& v = t.StoreyShearSum[s][d];
            const double V0 = Denominator(v[0]);
            row += "  " + FieldNum(v[5] * 100 / V0, 4, 1) + "  ¡   " + FieldNum(v[6] * 100 / V0, 4, 1) + "   ¡";
            f.OneEndShear.Raise(v[5] / V0, d);
            f.BothEndsShear.Raise(v[6] / V0, d);
            // Slot 7 has no column in this table; its largest share is only collected in
            // DamageShares.
            f.ShearCategory7.Raise(v[7] / V0, d);
        }
        Row(row, TwoBottom, TwoColumnHead);
    }
    Table(TwoSeparator);
    std::string max = "¡ Max. ¡";
    for (std::int32_t d = 1; d <= 4; ++d) max += "  " + MaxCell(f.OneEndShear, d) + "  ¡   " + MaxCell(f.BothEndsShear, d) + "   ¡";
    Table(max);
    Table(TwoBottom);
    CloseTable();
}

}  // namespace

void PrintDriftAndDamageDistributions() {
    const std::int32_t N = model::SeismicResults.DiaphragmCount;
    // The full reset comes first, so that even shares whose table has not yet run hold nothing
    // from an earlier assessment.
    DamageShares = BuildingDamageShares{};
    // Only the drift check depends on the performance kind; it leaves no shares behind, so
    // skipping it does not affect the distributions that follow.
    if (retrofit::RetrofitFlags().PerformanceKind < 2) PrintDriftCheck(N);
    PrintBeamDamagePercentages(N);
    PrintColumnShearDistribution(N);
    PrintBothEndsShearDistribution(N);
}

}  // namespace dralip::linear
