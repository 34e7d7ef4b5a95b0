// The building part of the strain performance report: the brittle members
// to retrofit, the beam damage shares per storey row and direction, the
// column shear by damage zone and the shear of the columns beyond
// significant damage at both ends, with the largest shares; then the
// building performance verdict for the project's ground-motion level.

#include "dralip/performance/strain/building_performance_tables.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/building_performance_result.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::strain {

namespace {

using common::LangText;
using seismic::Line;

constexpr int BuildingPerformanceChapter = 53;

// Joins count copies of piece; a count of zero or less gives an empty string. The piece is a
// string and not a char, so a rule character that takes several bytes stays whole.
std::string Repeat(const char* piece, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += piece;
    return s;
}

// One group is a join character followed by width rule characters. Four groups of 1 + 23 and
// sixteen of 1 + 5 both come to 96 characters, which is why the top rule lines up with the zone
// separator.
std::string Groups(const char* join, int groups, int width) { return Repeat((std::string(join) + Repeat("Ä", width)).c_str(), groups); }

struct Head {
    std::string Top, Directions, Zones, Separator, Bottom;
};

Head ZoneTableHead() {
    Head h;
    h.Top = "Ú" + Repeat("Ä", 6) + Groups("Â", 4, 23) + "¿";
    h.Directions = LangText("¡  KAT ¡         (-X)          ¡         (+X)          ¡         (-Y)          ¡         (+Y)          ¡",
                            "¡Story ¡         (-X)          ¡         (+X)          ¡         (-Y)          ¡         (+Y)          ¡");
    h.Zones = LangText("¡   NO ¡  SH ¡  BH ¡  IH ¡  GB ¡  SH ¡  BH ¡  IH ¡  GB ¡  SH ¡  BH ¡  IH ¡  GB ¡  SH ¡  BH ¡  IH ¡  GB ¡",
                       "¡   NO ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡  IO ¡  LS ¡  CP ¡  CC ¡");
    h.Separator = "Ã" + Repeat("Ä", 6) + Groups("Å", 16, 5) + "´";
    h.Bottom = "À" + Repeat("Ä", 6) + Groups("Á", 16, 5) + "Ù";
    return h;
}

Head JointTableHead() {
    Head h;
    h.Top = "Ú" + Repeat("Ä", 6) + Groups("Â", 4, 19) + "¿";
    h.Directions = LangText("¡  KAT ¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡",
                            "¡ STORY¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡");
    h.Zones = LangText("¡   NO ¡  SH+BH ¡  IH+GB   ¡  SH+BH ¡  IH+GB   ¡  SH+BH ¡  IH+GB   ¡  SH+BH ¡  IH+GB   ¡",
                       "¡   NO ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡");
    // A direction takes 1 + 8 + 1 + 10 = 20 characters here, the same as one top group of 1 + 19.
    // Changing one column width means changing the top rule, both texts and the data rows with it.
    const std::string pair = "Å" + Repeat("Ä", 8) + "Å" + Repeat("Ä", 10);
    h.Separator = "Ã" + Repeat("Ä", 6) + Repeat(pair.c_str(), 4) + "´";
    const std::string bottomPair = "Á" + Repeat("Ä", 8) + "Á" + Repeat("Ä", 10);
    h.Bottom = "À" + Repeat("Ä", 6) + Repeat(bottomPair.c_str(), 4) + "Ù";
    return h;
}

void PrintHead(const Head& h) {
    Line(h.Top);
    Line(h.Directions);
    Line(h.Zones);
    Line(h.Separator);
}

// Row 0 is not printed, so the highest usable index is StrainStoreyRows - 1; the cap keeps the
// loops below inside the work tables. With no diaphragms the result is 0 and the tables have a
// head and a Max. row but no storey rows.
std::int32_t StoreyRows() { return std::min<std::int32_t>(model::SeismicResults.DiaphragmCount, StrainStoreyRows - 1); }

// The section page test with margin k.
void SectionPageTest(double k) {
    // Keeps a table together with its title: each storey row is reckoned as 3.0 of page height.
    // With k = 30 and 5 rows a new page starts once LineY is beyond the usable height less 45. The
    // text file has no page breaks.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - k - 3.0 * StoreyRows()) PrintPageHeader(0);
}

// Before a data row: the bottom rule, a new page and the head at the page foot.
void TablePageBreak(const Head& h) {
    if (Engine.OutputMode == OutputTextFile || Engine.LineY <= Engine.UsablePageHeight - 25) return;
    // The caller has built its row but not written it yet, so this rule closes the rows already on
    // the page and the pending row comes out under the new head.
    Line(h.Bottom);
    PrintPageHeader(0);
    PrintHead(h);
}

// A largest share with the direction where it was found.
struct Largest {
    // Directions count from 1, so Direction 0 means that no share above zero was offered; Cell
    // then leaves all four directions blank.
    double Share = 0;
    int Direction = 0;
    void Offer(double share, int direction) {
        // Only a strictly larger share replaces the held one. On a tie the first offer stays,
        // which in the tables below is the one from the higher storey row, then from the lower
        // direction number.
        if (share > Share) Share = share, Direction = direction;
    }
};

// The blank has the same four characters as a share cell, so the borders after it stay in line.
std::string Cell(const Largest& l, int d) { return l.Direction == d ? ShareCell(l.Share) : std::string(4, ' '); }

// Expects an array indexed by zone 1 to 4; element 0 is not read. A zone's largest share is
// printed only under the direction where it was found, so at most one of its four cells is filled.
std::string ZoneMaxRow(const Largest* zones) {
    std::string row = "¡ Max. ¡ ";
    for (int d = 1; d <= 4; ++d)
        for (int z = 1; z <= 4; ++z) row += Cell(zones[z], d) + "¡ ";
    return row;
}

void EmptyLine() {
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace

std::string ShareCell(double fraction) {
    const double percent = 100 * fraction;
    std::string text = common::FieldNum(percent, 4, 1);
    if (text.find("Ê") == std::string::npos) return text;
    // Wider than the cell: its first four characters.
    text = common::FieldNum(percent, 12, 1);
    text.erase(0, text.find_first_not_of(' '));
    text.resize(4, ' ');
    return text;
}

// Needs the member tables to have run, since it only reads the zone counts, shear sums and brittle
// count gathered there. Its last step stores the largest shares that
// PrintStrainBuildingPerformanceResults reads, so it must run before that function.
void PrintStrainBuildingPerformanceTables() {
    StrainReportState& st = StrainReport;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const std::int32_t N = StoreyRows();
    const Head head = ZoneTableHead();

    nonlinear::PrintBrittleMembersToRetrofit(st.BrittleMemberCount);
    SectionPageTest(30);
    // Stored after the page test, so a page break made by that test has already happened.
    seismic::StoreStartPage(BuildingPerformanceChapter);
    Engine.LineY += 3;
    PrintLine(LangText("BINA PERFORMANSI", "BUILDING PERFORMANCE"), Engine.LineX, Engine.LineY, 12, 1);
    Engine.LineY += 3;

    // Beam damage shares.
    Line(LangText("KİRİŞ HASAR YÜZDELERİ", "BEAMS DAMAGE PERCANTAGE"), 8, 1);
    PrintHead(head);
    Largest beam[5];
    for (std::int32_t r = N; r >= 1; --r) {
        std::string row = "¡" + common::StoreyRowLabel(r, 6) + "¡ ";
        for (int d = 1; d <= 4; ++d) {
            // The beam counts are indexed by direction from 0 and then by row, while the shear
            // sums further down are indexed by row and then by direction from 1.
            const auto& counts = st.BeamZoneCount[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(r)];
            double total = counts[1] + counts[2] + counts[3] + counts[4];
            // A row without beams in this direction is divided by 1 and shows four zero shares.
            // Otherwise counts of 6, 3, 1 and 0 give 60.0, 30.0, 10.0 and 0.0.
            if (total == 0) total = 1;
            for (int z = 1; z <= 4; ++z) row += ShareCell(counts[static_cast<std::size_t>(z)] / total) + "¡ ";
            for (int z = 1; z <= 4; ++z) beam[z].Offer(counts[static_cast<std::size_t>(z)] / total, d);
        }
        TablePageBreak(head);
        Line(row);
    }
    Line(head.Separator);
    Line(ZoneMaxRow(beam));
    Line(head.Bottom);
    for (int k = 0; k < 2; ++k) {
        std::string text = k == 0 ? LangText("X yönü kiriş sayısı=", "X dir. beams number=") : LangText("Y yönü kiriş sayısı=", "Y dir. beams number=");
        // The list runs from row 1 upwards, the reverse of the table, which prints the highest row
        // first.
        for (std::int32_t r = 1; r <= N; ++r)
            text += (r > 1 ? "," : "") + std::to_string(st.StoreyBeamCount[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
        Line(text);
    }
    EmptyLine();

    // Column shear by zone.
    SectionPageTest(30);
    Line(LangText("KOLON KESME KUVVETİ DAĞILIMI", "COLUMN SHEAR FORCE DISTRIBUTION"), 8, 1);
    PrintHead(head);
    Largest column[5], topCp, topCc;
    const std::int32_t topStorey = model::Model.StoreyCount;
    for (std::int32_t r = N; r >= 1; --r) {
        std::string row = "¡" + common::StoreyRowLabel(r, 6) + "¡ ";
        // More than one diaphragm row can lie on the top storey; each of them offers its zone 3
        // and zone 4 shares to the top storey maxima.
        const bool top = sr.DiaphragmStorey[r] == topStorey;
        for (int d = 1; d <= 4; ++d) {
            const auto& sums = st.ZoneShearSum[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)];
            // Element 0 holds the total that AddZoneShear builds along with the zones, so the four
            // shares of a loaded row add up to one. A row without shear is divided by 1 and shows
            // zeros.
            const double total = sums[0] == 0 ? 1.0 : sums[0];
            for (int z = 1; z <= 4; ++z) row += ShareCell(sums[static_cast<std::size_t>(z)] / total) + "¡ ";
            for (int z = 1; z <= 4; ++z) column[z].Offer(sums[static_cast<std::size_t>(z)] / total, d);
            if (top) {
                topCp.Offer(sums[3] / total, d);
                topCc.Offer(sums[4] / total, d);
            }
        }
        TablePageBreak(head);
        Line(row);
    }
    Line(head.Separator);
    Line(ZoneMaxRow(column));
    Line(head.Bottom);
    EmptyLine();

    // Columns beyond significant damage at both ends.
    SectionPageTest(25);
    Engine.LineY += 5;
    PrintLine(LangText("ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                       "JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION"),
              Engine.LineX, Engine.LineY, 8, 1);
    const Head joint = JointTableHead();
    PrintHead(joint);
    Largest below, beyond;
    for (std::int32_t r = N; r >= 1; --r) {
        std::string row = "¡" + common::StoreyRowLabel(r, 6) + "¡";
        for (int d = 1; d <= 4; ++d) {
            const auto& sums = st.ZoneShearSum[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)];
            const double total = sums[0] == 0 ? 1.0 : sums[0];
            // Element 6 is the shear of the columns with both ends of the direction in zone 3 or
            // 4, element 5 that of all the others; together they make up the total in element 0.
            row += "  " + ShareCell(sums[5] / total) + "  ¡   " + ShareCell(sums[6] / total) + "   ¡";
            below.Offer(sums[5] / total, d);
            beyond.Offer(sums[6] / total, d);
        }
        TablePageBreak(joint);
        Line(row);
    }
    Line(joint.Separator);
    std::string max = "¡ Max. ¡";
    for (int d = 1; d <= 4; ++d) max += "  " + Cell(below, d) + "  ¡   " + Cell(beyond, d) + "   ¡";
    Line(max);
    Line(joint.Bottom);
    EmptyLine();
    // Breaks the page here unless at least 40 of usable height is left for what is printed next.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 40) PrintPageHeader(0);

    for (int z = 1; z <= 4; ++z) {
        st.BeamZoneShareMax[static_cast<std::size_t>(z)] = beam[z].Share;
        st.ColumnZoneShareMax[static_cast<std::size_t>(z)] = column[z].Share;
    }
    st.TopStoreyShareMax[0] = topCp.Share;
    st.TopStoreyShareMax[1] = topCc.Share;
    // Only the share beyond the limit at both ends is kept for the verdict; the other one serves
    // just the Max. row.
    st.PlasticColumnShareMax = beyond.Share;
}

// Works on the results that the tables left in StrainReport, so it must come after them. The
// shares, the count and the worst member go in as local copies, so the call cannot change the
// report state through them; level starts at 0 and is returned as the call leaves it.
std::int32_t PrintStrainBuildingPerformanceResults() {
    StrainReportState& st = StrainReport;
    std::int32_t level = 0, none = 0;
    double b[5], c[5];
    for (int z = 1; z <= 4; ++z) b[z] = st.BeamZoneShareMax[static_cast<std::size_t>(z)], c[z] = st.ColumnZoneShareMax[static_cast<std::size_t>(z)];
    double topCp = st.TopStoreyShareMax[0], topCc = st.TopStoreyShareMax[1], plastic = st.PlasticColumnShareMax;
    double brittle = st.BrittleMemberCount;
    std::int32_t zone = st.WorstMemberZone, member = st.WorstMember;
    nonlinear::PrintBuildingPerformanceResults(level, b[1], b[2], b[3], b[4], c[1], c[2], c[3], c[4], topCp, topCc, plastic, brittle, none, zone,
                                               member);
    return level;
}

}  // namespace dralip::strain
