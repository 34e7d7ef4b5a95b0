/*
 * Runs the pier-based masonry analysis of the report and prints its first sections. The opening
 * notes set the minimum pier lengths, the legend flag, the floor areas and the wall counts in the
 * shared Masonry state; the rigidity centre section reads them, works through the piers storey row
 * by storey row and leaves stiffnesses, sums, areas and centres there. PrintMasonryWallAssessment
 * then hands over to the force, distribution and check sections, choosing them by building kind,
 * code and analysis type. The sections build on the shared state, so their order matters.
 */
#include "dralip/chapters/masonry/wall_assessment.h"

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/picture/masonry_illustrations.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_checks.h"
#include "dralip/chapters/masonry/pier_existing_checks.h"
#include "dralip/chapters/masonry/pier_seismic_forces.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "engineering/masonry/basement_storeys.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/project_flags.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::masonry {

namespace {

using common::LangText;
using model::Model;
using VM = model::VerticalMemberRecord;

bool WallMinSizeCheck() { return model::NamedSettingValue("MasonryMinimumSizeCheck") == 1; }
std::int32_t NonRigidDiaphragmStoreys() { return model::DiaphragmReductionMask(Model); }
// The pier table is 118 characters wide: size 7 keeps it on the page.
constexpr double TableSize = 7;


// A stored picture at the left of the page at the current line; the line
// then moves down by 32 mm. Nothing is placed in the text file.
void PlacePicture(int number) {
    // The three outputs differ: the printer paints at once in page coordinates, the graphic file
    // stores the picture and places a reference to it, and the text file just gets the gap.
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(common::MasonryIllustration(number), Engine.PageOffsetX + 20,
                                             Engine.PageOffsetY + Engine.LineY, 148.0, 30.0);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // Raised before use: the slot to load, the reference in the line segment (number + 101)
        // and the stored picture all take this same new number.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(20, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = common::MasonryIllustration(number);
    }
    Engine.LineY += 32;
}

}  // namespace

// Goes once through the panel records and fills two results: the count per diaphragm row, by which
// the later sections skip rows without masonry, and the number of basement storeys.
void CountStoreyWalls() {
    MasonryReportState& s = Masonry;
    // The counts are added up below, so without this a second call would double them.
    s.StoreyMasonryWallCount.Erase();
    engineering::masonry::BasementWallShares shares;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    for (std::int32_t p = 1; p <= panels; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        // The range test stands before MasonryLine, so a panel without a valid wall line is passed
        // over.
        if (b < 1 || b > decltype(Model.BeamTable)::Upper || !MasonryLine(b)) continue;
        const std::int32_t row = r.Get(VM::DiaphragmRow);
        // A row outside 0 to MaxRows is not counted, yet the panel still gives its share to the
        // basement test below, which goes by storey and not by row.
        if (row >= 0 && row <= MaxRows) s.StoreyMasonryWallCount[row] += 1;
        shares.Add(r.Get(VM::BottomStorey), r.Get(VM::AxialForce, 1), r.Get(model::masonry_fields::BasementWallMark) != 0);
    }
    s.BasementStoreyCount = shares.HighestBasementStorey(Model.StoreyCount);
}

namespace {

// The two lowest bits tell which ends of the pier are marked: 1 the left, 2 the right, 3 both, 0
// neither. Each mark is five glyphs wide, which the size cell and the excluded form made from it
// rely on.
const char* EndMark(std::uint8_t ends) {
    switch (ends & 3) {
        case 1: return "ÚÄÄÄÄ";
        case 2: return "ÄÄÄÄ¿";
        case 3: return "ÚÄÄÄ¿";
        default: return "ÄÄÄÄÄ";
    }
}

// Chooses the heading of the rigidity table. The column widths are measured from this text, so the
// row code has to build the same columns: the new spectrum form has wider stiffness cells and no
// end mark or k.
std::string Header(int newSpectrum, int elastic) {
    if (newSpectrum == 1) {
        std::string h = LangText("¡   DUVAR    ¡(Bc+Bw)×Lw ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡    Kx    ¡    Ky    ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  è  ¡",
                                 "¡    WALL    ¡(Bc+Bw)×Lw ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡    Kx    ¡    Ky    ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  è  ¡");
        // With the elastic analysis the last column's symbol and the height's name change. Both
        // replacements keep the length, so the measured widths stay the same.
        if (elastic == 1) {
            for (char& c : h)
                if (c == '\xE8') c = '\xCC';
            h.replace(h.find("Hw"), 2, "Hd");
        }
        return h;
    }
    return LangText("¡   DUVAR    ¡(Bc + Bw) × Lw   k ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡  Kx  ¡  Ky  ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  Ca ¡",
                    "¡    WALL    ¡(Bc + Bw) × Lw   k ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡  Kx  ¡  Ky  ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  Ca ¡");
}

}  // namespace

// Takes the mask as given and prints the storeys from the top down, at most 99 of them.
void PrintDiaphragmReductionTable(std::int32_t mask) {
    Engine.LineY += 9;
    ReportLine(LangText("    Yığma yapıda diyafram rijitliğine bağlı Hd/t sınır değeri azaltma çarpanı",
                        "    Hd/t limit value reduction factor depending on diaphragm rigidity in masonry structure"));
    const std::string header = LangText("    ¡ Kat ¡ Hd/t sınır değer azaltma çarpanı ¡", "    ¡Story¡ Hd/t limit value reduction factor¡");
    const std::vector<int> widths = CellWidths(header);
    ReportLine("    " + FrameLine(widths, "Ú", "Â", "¿"));
    ReportLine(header);
    ReportLine("    " + FrameLine(widths, "Ã", "Å", "´"));
    for (std::int32_t st = std::min<std::int32_t>(Model.StoreyCount, 99); st >= 1; --st) {
        // Bit s - 1 belongs to storey s: a mask of 5 (binary 101) gives 0.55 for storeys 1 and 3
        // and 1.0 for storey 2. The limit of 31 keeps the shift inside the mask's bits; higher
        // storeys print 1.0.
        const double factor = st <= 31 && ((std::int64_t{1} << (st - 1)) & mask) != 0 ? 0.55 : 1.0;
        ReportLine("    ¡" + common::StoreyRowLabel(st, 5) + "¡             " + FieldNum(factor, 6, 2) + "               ¡");
    }
    ReportLine("    " + FrameLine(widths, "À", "Á", "Ù"));
}

// Prints the notes that depend on code and options, and prepares what PrintPierRigidityCentre
// needs: Lmin1, Lmin2, the legend flag, the floor areas and the wall counts.
void PrintMasonryOpeningNotes() {
    MasonryReportState& s = Masonry;
    const int nsc = NewSpectrumCode(), elastic = ElasticAnalysisFlag();
    const std::int32_t options = MasonryOptionBits();
    BuildMemberOrder(OrderWalls);
    // The two limits follow from the zone coefficient: Lmin1 is for piers at a corner, Lmin2 for
    // piers between openings. The size check and its legend line read them later.
    const engineering::masonry::MinimumSegmentLengths l = engineering::masonry::MinimumSegmentLengthsOf(Model.ZoneCoefficient);
    s.Lmin1 = l.Corner;
    s.Lmin2 = l.Pier;
    s.LegendSymbolFlag = 0;
    std::int32_t layered = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        // Counts the panels whose wall line carries concrete layers (V25 not 0). The tests are in
        // this order so that the table is read only with a valid line number.
        if (b >= 1 && b <= decltype(Model.BeamTable)::Upper && MasonryLine(b) && Model.BeamTable[b].V25 != 0) ++layered;
    }
    s.LayeredWallCount = layered;
    // The note on Bc and the fivefold stiffness is left out with the elastic analysis, where the
    // size cells show no layer thickness either.
    if (layered >= 1 && elastic == 0) {
        ReportLine(LangText("Bc    : Duvarlar kenarındaki  beton kalınlığı (cm)", "Bc    : Concrete thickness in the walls edge (cm)"), 0);
        Engine.LineY += 3;
        ReportLine(LangText("        Rijitlik hesaplarında; duvara yapılan güçlendirme beton kesit rijitliği,",
                            "        Stiffness in the accounts; wall made of concrete reinforcement section stiffness,"),
                   0);
        Engine.LineY += 3;
        ReportLine(LangText("        tuğla duvar rijitliğinin 5 katı alınmıştır.  Ec=5×Ew", "        rigidity of brick walls were 5 times.  Ec=5×Ew"), 0);
        Engine.LineY += 3;
    }
    if (nsc == 1) {
        // Makes the legend under the storey title use the same changed symbol as the table
        // heading.
        if (elastic > 0) s.LegendSymbolFlag = 1;
        PlacePicture(elastic == 1 ? 30 : 28);
    } else if (model::MasonryOneMetreRule(options) && (BuildingKindFlags() & 2) != 0) {
        ReportLine(LangText("1m den küçük boşluk kenarındaki rijitlik, tam dolu duvar rijitliğini geçemez",
                            "1m from the edge of rigidity small space does not exceed the full wall stiffness"),
                   0);
        Engine.LineY += 3;
        // PlacePicture moves the line by 32 itself, so the text file gets the same step here to
        // keep the spacing equal.
        if (Engine.OutputMode != OutputTextFile) PlacePicture(27);
        else Engine.LineY += 32;
    }
    if (nsc == 1 && NonRigidDiaphragmStoreys() >= 1) PrintDiaphragmReductionTable(NonRigidDiaphragmStoreys());
    // These two calls come last but are not optional: the rigidity centre section divides by the
    // floor areas and skips rows by the wall counts.
    ReadRowFloorAreas();
    CountStoreyWalls();
}

// For each storey row with masonry walls, prints a row per pier and sums stiffness and area by
// direction. The centre is the stiffness-weighted mean position: walls with Ky 3 at X = 0 and Ky 1
// at X = 8 give Xr = 8 / 4 = 2. It also writes the exclusion mark and the slenderness factor into
// the pier records.
void PrintPierRigidityCentre() {
    MasonryReportState& s = Masonry;
    const int nsc = NewSpectrumCode(), elastic = ElasticAnalysisFlag(), code = common::Materials.SeismicCodeIndex;
    const std::int32_t options = MasonryOptionBits();
    const bool junction = model::MasonryWallEndAreaFactor(options), sizeCheck = WallMinSizeCheck();
    const double u = model::Options.ForceUnitFactor;
    const std::string header = Header(nsc, elastic);
    const std::vector<int> widths = CellWidths(header);
    // The length sums are built up with += below, so they must start from zero.
    ClearStoreyWallSums();
    Engine.LineY += 6;
    double x = Engine.LineX;
    PrintLine(Converted(LangText("YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ", "MASONRY WALL SHEAR RIGIDITY CENTER")), x, Engine.LineY, 10, 1);
    Engine.LineY += 2;
    for (std::int32_t r = 1; r <= SeismicRows(); ++r) {
        // A row without masonry walls prints nothing and keeps the cleared sums.
        if (s.StoreyMasonryWallCount[r] == 0) continue;
        if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
        double sumKx = 0, sumKy = 0, sumKxY = 0, sumKyX = 0, atx = 0, aty = 0;
        ReportLine(std::to_string(r) + LangText(". kat kayma rijitlik merkezi", ". story shear rigidity center"), 3, 10, 0);
        if (code < 6) {
            ReportLine(LangText("    Ca: Duvar Narinligi (H/t)", "    Ca: Wall Slender (H/t)"), 4);
            ReportLine(LangText("    Duvar rijitligi           :", "     Wall rigidity             :") +
                       " K=k×A/H      ÄÄÄÄÄ : k=1,  ÚÄÄÄÄ, ÄÄÄÄ¿, ÚÄÄÄÄ¿ : k=" + (junction ? "1.2" : ""));
            if (sizeCheck)
                ReportLine(LangText("    Duvar min. boyut kontrolu :  >ÄÄÄ< K=0 (L > Lmin=", "    Wall minimum size check   :  >ÄÄÄ< K=0 (L > Lmin=") +
                           std::to_string(s.Lmin1) + "," + std::to_string(s.Lmin2) + ")");
        } else {
            std::string t = LangText("    è: Kapasite azaltma katsayısı", "    è: Capacity reduction factor");
            // The heading already had this exchange in Header; the legend has to show the same
            // symbol.
            if (s.LegendSymbolFlag == 1)
                for (char& c : t)
                    if (c == '\xE8') c = '\xCC';
            ReportLine(t, 4);
        }
        ReportLine(FrameLine(widths, "Ú", "Â", "¿"), 3, TableSize);
        ReportLine(header, 3, TableSize);
        ReportLine(FrameLine(widths, "Ã", "Å", "´"), 3, TableSize);
        // The pier table is not split by storey, so it is searched in full for each row.
        for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
            MasonryPierRecord& p = s.MasonryPiers[j];
            if (p.PierStorey != r) continue;
            double c = std::cos(p.WallAngle), sn = std::sin(p.WallAngle);
            // The cosine of a right angle comes out as a tiny number, not 0. Without the cut a
            // wall across the direction would leave a trace of stiffness there, and the test for a
            // storey without rigidity would fail.
            if (std::fabs(c) < 1e-7) c = 0;
            if (std::fabs(sn) < 1e-7) sn = 0;
            const double X = p.MidX, Y = p.MidY;
            // Pier lengths are in cm, the sums in m. They are taken before the size check, so an
            // excluded pier still counts in them.
            s.StoreyWallLengthSums[1][r] += c * p.PierLength / 100;
            s.StoreyWallLengthSums[2][r] += sn * p.PierLength / 100;
            // The 1.2 area factor needs both a marked end and the option; the same flag decides
            // whether the row prints 1.2 or 1.0.
            const bool k12 = p.PierEnds != 0 && junction;
            const double A = engineering::masonry::SegmentArea(p.WallThickness, p.JacketThickness, p.PierLength, k12);
            double K;
            if (nsc == 1) {
                // A material number above 10 is not looked up and gives a modulus of 0.
                const double modulus = p.MaterialNo <= 10 ? 10.0 * Model.MaterialTable[p.MaterialNo].ElasticModulus : 0.0;
                // The concrete layer enters with five times its thickness: 20 cm of wall with 5 cm
                // of concrete count as 20 + 5 x 5 = 45 cm, as the opening note states.
                K = engineering::masonry::PierStiffness(p.PierHeight / 100.0, modulus, p.PierLength,
                                                        p.WallThickness + 5.0 * p.JacketThickness, A, elastic == 1);
            } else {
                // The older codes use area over height alone, without a modulus; a height of 0
                // gives no stiffness instead of a division by zero.
                K = p.PierHeight != 0 ? engineering::masonry::AreaOverHeight(A, p.PierHeight) : 0;
            }
            // A pier without a linked pier is held to Lmin1, one with a link to Lmin2. The
            // comparison is strict, so a pier exactly as long as its limit stays in.
            if (sizeCheck && ((p.LinkedPier == 0 && p.PierLength < s.Lmin1) || (p.LinkedPier > 0 && p.PierLength < s.Lmin2)))
                p.PierExcluded = 1;
            // An excluded pier loses its stiffness, and so its pull on the centre, but its row is
            // still printed and its area still counts in the totals below.
            if (p.PierExcluded == 1) K = 0;
            const double kx = c * K, ky = sn * K;
            // The stiffness along X is weighted with Y and the other way round, because a force
            // along X turns the storey through its distance in Y.
            sumKxY += kx * Y;
            sumKyX += ky * X;
            sumKx += kx;
            sumKy += ky;
            atx += c * A;
            aty += sn * A;
            auto& t = s.PierStiffnessTable[j];
            t[1] = kx, t[2] = ky, t[3] = X, t[4] = Y;
            // Slenderness is height over full thickness, layers at their real size here: 300 / (20
            // + 5) = 12. Without thickness it is 0.
            const double thick = static_cast<double>(p.WallThickness) + p.JacketThickness;
            const double lambda = thick > 0 ? p.PierHeight / thick : 0;
            bool restrained = false;
            // The beam record is read just for the case that uses it. A wall counts as restrained
            // when slabs lie on both of its sides.
            if (nsc == 1 && elastic == 0) {
                model::BeamRecord bea;
                rt::Get(model::BeamFileNo, p.BeamNo, bea);
                restrained = bea.Get(model::BeamRecord::LeftSlab) > 0 && bea.Get(model::BeamRecord::RightSlab) > 0;
            }
            p.SlendernessFactor = static_cast<float>(engineering::masonry::SlenderFactor(
                code, elastic == 1, lambda, restrained, engineering::masonry::PrintedSlendernessRules));
            // The row.
            const std::string name = common::ElementName(Model.BeamTable[p.BeamNo].Number, Model.BeamDivisor) + "   ";
            std::string label = "W" + FieldNum(static_cast<double>(p.PierNo), 3, 0);
            std::string row = "¡" + common::ElementLetter("P") + name.substr(0, 4) + Fit(label, 5) + (p.PierDirection == 1 ? " X" : " Y") + "¡";
            std::string size = common::FormatNum(p.WallThickness, "####");
            if (p.JacketThickness > 0 && elastic == 0) size = std::to_string(p.JacketThickness) + "+" + size;
            size += "×" + common::FormatNum(p.PierLength, "####");
            if (nsc == 1) {
                row += Fit(size, 11) + "¡";
            } else {
                std::string mark = EndMark(p.PierEnds);
                // The outer glyphs give way to > and <, as in the legend of the size check; the
                // three in the middle stay, so the cell keeps its width.
                if (p.PierExcluded == 1) mark = ">" + mark.substr(1, 3) + "<";
                row += Fit(size, 10) + mark + " " + (k12 ? "1.2" : "1.0") + "¡";
            }
            row += FieldNum(A, 5, 2) + "¡" + FieldNum(p.PierHeight / 100.0, 5, 2) + "¡" + FieldNum(u * p.PierNg, 7, 3) + "¡" +
                   FieldNum(u * p.PierNq, 6, 3) + "¡";
            if (nsc == 1)
                row += FieldNum(kx, 10, 1) + "¡" + FieldNum(ky, 10, 1) + "¡";
            else
                row += FieldNum(kx, 6, 3) + "¡" + FieldNum(ky, 6, 3) + "¡";
            row += FieldNum(X, 5, 2) + "¡" + FieldNum(Y, 5, 2) + "¡" + FieldNum(kx * Y, 8, 4) + "¡" + FieldNum(ky * X, 8, 4) + "¡" +
                   FieldNum(p.SlendernessFactor, 5, 2) + "¡";
            ReportLine(row, 3, TableSize);
        }
        ReportLine(FrameLine(widths, "À", "Á", "Ù"), 3, TableSize);
        // Stored without the unit factor, which belongs to the printed total alone.
        s.SumKx[r] = sumKx, s.SumKy[r] = sumKy, s.SumKxY[r] = sumKxY, s.SumKyX[r] = sumKyX;
        std::string total = LangText("   Kat toplamı", "   Story total");
        if (nsc == 1)
            total = Fit(total, 53) + FieldNum(u * sumKx, 10, 1) + " " + FieldNum(u * sumKy, 10, 1) + " " + std::string(12, ' ') +
                    FieldNum(u * sumKxY, 10, 1) + FieldNum(u * sumKyX, 10, 1);
        else
            total = Fit(total, 61) + FieldNum(u * sumKx, 6, 3) + " " + FieldNum(u * sumKy, 6, 3) + " " + std::string(12, ' ') +
                    FieldNum(u * sumKxY, 8, 4) + " " + FieldNum(u * sumKyX, 8, 4);
        ReportLine(total, 3, TableSize);
        // A storey without rigidity in a direction has no centre there: 0 is
        // kept and "-" printed.
        const double xr = sumKy != 0 ? sumKyX / sumKy : 0, yr = sumKx != 0 ? sumKxY / sumKx : 0;
        s.StoreyRigidityCentreX[r] = xr;
        s.StoreyRigidityCentreY[r] = yr;
        // Index 0 holds the floor area, 1 the wall area along X and 2 along Y.
        s.StoreyWallAreaSums[0][r] = s.RowFloorArea[r];
        s.StoreyWallAreaSums[1][r] = atx;
        s.StoreyWallAreaSums[2][r] = aty;
        const double area = s.RowFloorArea[r];
        ReportLine(LangText("   äAkat=", "   äAsto=") + FieldNum(area, 7, 2) + "m²  äAtx=" + FieldNum(atx, 6, 2) + "m²  äAty=" +
                   FieldNum(aty, 6, 2) + "m²  Xr=äKy·X/äKy=" + Quotient(sumKyX, sumKy, 7, 2) + "m           Yr=äKx·Y/äKx=" +
                   Quotient(sumKxY, sumKx, 7, 2) + "m");
        // Guards the divisions below; a row without floor area gets no ratio lines.
        if (area > 0) {
            // One line per direction.
            if (code == 5) {
                for (int d = 1; d <= 2; ++d) {
                    const double L = s.StoreyWallLengthSums[d][r], ratio = L / area;
                    // Wall length per floor area against 0.2 times the importance factor: 24 m
                    // over 100 m² is 0.24 and passes for I = 1. A ratio exactly at the limit
                    // passes too.
                    ReportLine((d == 1 ? LangText("   äLx/Akat=", "   äLx/Asto=") : LangText("     äLy/Akat=", "     äLy/Asto=")) +
                               common::FormatNum(L, "####0.0#") + "/" + common::FormatNum(area, "####0.0#") + "=" +
                               common::FormatNum(ratio, "##0.000") + (ratio >= 0.2 * Model.ImportanceFactor ? " > 0.2×I ò" : " < 0.2×I ñ"));
                }
            } else {
                ReportLine(LangText("   äAtx/Akat=", "   äAtx/Asto=") + common::FormatNum(atx / area, "###0.0##"));
                ReportLine(LangText("    äAty/Akat=", "    äAty/Asto=") + common::FormatNum(aty / area, "###0.0##"));
            }
        }
        Engine.LineY += 3;
    }
}

// The centre has to be printed before the force sections, and Ra is set between them. mode goes
// unchanged to the final capacity or risk table.
void PrintMasonryWallAssessment(int mode) {
    BuildMemberOrder(OrderWalls);
    ReadRowFloorAreas();
    PrintMasonryOpeningNotes();
    PrintPierRigidityCentre();
    // Ra of the pier-based analysis: ASCE7 takes the analysis's factor as the
    // other codes of the new spectrum do.
    Masonry.Ra = engineering::masonry::MasonryBehaviourFactor(common::Materials.SeismicCodeIndex, ElasticAnalysisFlag() == 1, Model.BehaviourFactorX,
                                                              engineering::masonry::PrintedAssessmentBehaviourFactorRules);
    // A masonry building gets its own storey forces and their distribution to the piers; otherwise
    // the shear of a mixed building is split.
    if (BuildingKindFlags() & 2) {
        PrintPierSeismicForces();
        PrintPierShearDistribution();
    } else {
        PrintMixedBuildingShearSplit();
    }
    PrintPierShearStressCheck();
    // With the elastic analysis under these codes the slenderness, capacity and storey risk tables
    // take the place of the plain capacity table, so the function ends here.
    if (common::Materials.SeismicCodeIndex >= 6 && ElasticAnalysisFlag() == 1) {
        PrintPierSlendernessTable();
        PrintPierCapacityVkVdcVe();
        PrintMasonryStoreyRiskTable(mode);
        return;
    }
    PrintPierShearCapacityTable(mode);
}

}  // namespace dralip::masonry
