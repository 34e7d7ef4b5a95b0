/*
 * Prints the combined beam chapter: for each selected beam it builds a text block of end forces,
 * design values and bars, prints it line by line and puts the load picture beside it.
 * PrintCombinedBeams walks the print order, reads the two records of a beam, sets the current
 * material and then hands the records to BeamBlock. BeamBlock takes the records by reference and
 * changes them, and the load picture drawn afterwards gets the changed beam record. The current
 * material in common::Materials and the page position in Engine are shared state, so the order of
 * these steps matters.
 */
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/combined/existing_bars.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/beam_load_picture.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_chapter_start.h"
#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/chapters/slab_beam/beam_fields.h"
#include "dralip/chapters/slab_beam/member_load_file.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::combined {

using model::BeamRebarRecord;
using model::BeamRecord;
using K = model::BeamRebarRecord;

namespace {

std::string Lang(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

// Seven characters with two decimals keep the table columns under their headings; the unit factor
// is applied by the caller before the value gets here.
std::string W(double v) { return FieldNum(v, 7, 2); }

// A non-negative value gets a blank where the minus sign would stand, so 30 by 60 is printed as
// "Bw/D= 30/ 60".
std::string S(long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

std::string Plain(long v) { return std::to_string(v); }

// Returns 0 outside 1 to 30001 as well as for a table entry without a number, so a bad index never
// reaches the table. The print loop takes that 0 as the end of the order list.
std::int32_t BeamNumber(std::int32_t b) { return b >= 1 && b <= 30001 ? model::Model.BeamTable[b].Number : 0; }

void PrintConverted(const std::string& text, double x, double size, int bold) {
    int offset = 0;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, size, bold);
}

// Left and right exchanged in memory, as the drawings show a beam of the
// first axis family, the end forces of every load slot too. The beam is
// read from its other end, so the end forces keep the analysis sign (a
// hogging moment positive at the left end, negative at the right end; the
// shear falling along the beam) by changing their signs as they change ends.
void ExchangeEnds(BeamRecord& r, BeamRebarRecord& k) {
    slab_beam::ExchangeBeamEnds(r, k);
    const auto opposite = [](float x) { return 0.0f - x; };  // no negative zero
    // All 22 load slots are turned, not just the printed ones. With a left moment of 5 and a right
    // moment of -3, the turned beam has 3 at the left and -5 at the right.
    for (int s = 1; s <= 22; ++s) {
        // Both left values are saved first, because the next lines overwrite them before the right
        // end is written.
        const float m = r.Get(BeamRecord::LeftMoment, s), v = r.Get(BeamRecord::LeftShear, s);
        r.Set(BeamRecord::LeftMoment, s, opposite(r.Get(BeamRecord::RightMoment, s)));
        r.Set(BeamRecord::RightMoment, s, opposite(m));
        r.Set(BeamRecord::LeftShear, s, opposite(r.Get(BeamRecord::RightShear, s)));
        r.Set(BeamRecord::RightShear, s, opposite(v));
    }
}

// A group of bars: "+", count, "ø", diameter and its role (a further line
// member: "ø", diameter, "/", spacing).
void AddBars(std::string& text, bool lineMember, int first, int second, const char* tr, const char* en) {
    // A group without bars adds nothing, not even its plus sign, so callers can pass every group
    // unconditionally.
    if (first <= 0) return;
    if (!text.empty()) text += "+";
    // For a line member `first` is the spacing and `second` the diameter, giving "ø10/20"; for a
    // beam `first` is the count, giving "3ø16".
    text += lineMember ? "ø" + Plain(second) + "/" + Plain(first) : Plain(first) + "ø" + Plain(second);
    text += Lang(tr, en);
}

}  // namespace

// A code of zero or less is answered before the factor is looked up, and a factor of 1 or below
// gives no text, since it would magnify nothing.
std::string BeamCkText(int code, const ColumnBlockOptions& o) {
    if (code <= 0) return {};
    const double ck = ColumnOnBeamCk(code, o);
    return ck > 1 ? "Ck=" + common::FormatNum(ck, "#0.0#") : std::string();
}

// Expects common::Materials to be set already to this beam's material, because strengths, steel
// class and design method are read from there. The records are changed on the way: calling this
// twice on the same pair could exchange the ends back again.
ColumnBlock BeamBlock(std::int32_t g, BeamRecord& r, BeamRebarRecord& k, const ColumnBlockOptions& o) {
    const model::ProjectModel& M = model::Model;
    const common::MaterialState& mat = common::Materials;
    const model::BeamEntry& e = M.BeamTable[g];
    // Entries after BeamCount are line members: they get no flange text and no stirrups, and their
    // bar groups are given by spacing.
    const bool lineMember = g > M.BeamCount;
    ColumnBlock block;
    std::string flange;
    if (!lineMember) {
        flange = Lang("  Tabla :", "  T beam:");
        if (k.Get(K::FlangeB1) > 0) flange += "  B1/D1=" + Plain(k.Get(K::FlangeB1)) + "/" + Plain(k.Get(K::FlangeD1)) + "cm";
        if (k.Get(K::FlangeB2) > 0) flange += "  B2/D2=" + Plain(k.Get(K::FlangeB2)) + "/" + Plain(k.Get(K::FlangeD2)) + "cm";
        if (e.V16 != 0) flange += "  Rh=" + common::FormatNum(e.V16 / 1000.0, "##0.0##") + "m";
    }
    // Trimmed so that a blank mark counts as empty and adds no trailing gap to the first line.
    const std::string a4 = rt::Trim(slab_beam::A4Mark(g));
    const std::string ck = BeamCkText(r.Get(BeamRecord::ColumnOnBeam), o);
    // The exchange comes before the warnings, the force table and the design lines, so all of them
    // read the same orientation.
    if (Choices.CombinedDrawingCompatibleRebar != 0 && slab_beam::Services.DrawingCompatibleOption == 1 && e.LineAxis < 2000) ExchangeEnds(r, k);
    const double v = common::ConcreteStrength(mat.CurrentConcreteClass);
    // Taken before the ACI branch below overwrites the concrete stresses in k, so the check still
    // gets the stresses as they came in.
    const std::string warning = slab_beam::SectionWarnings(k, v);
    // Ductility ratios; a beam without section has none (no division by 0).
    std::string ductility;
    const BeamJointValues joints = BeamJoints(g);
    const double rhoB = engineering::BalancedRebarRatio(mat.CurrentConcreteClass, mat.CurrentSteelClass);
    const double area = static_cast<double>(e.Width) * e.Depth;
    if (r.Get(BeamRecord::EndCondition) < 3 && rhoB > 0 && area > 0) {
        // Difference of the top and bottom steel ratios relative to the balanced ratio. With 12
        // and 6 cm² in a 30 by 50 section and a balanced ratio of 0.02 this is (0.008 - 0.004) /
        // 0.02 = 0.20.
        const double left = std::fabs(k.Get(K::AsTopLeft) / area - k.Get(K::AsBottomLeft) / area) / rhoB;
        const double right = std::fabs(k.Get(K::AsTopRight) / area - k.Get(K::AsBottomRight) / area) / rhoB;
        if (joints.Start < -1 && left > 0)
            ductility = Lang("Sol (ï-ï')/ïb=", "Left (ï-ï')/ïb=") + common::FormatNum(left, "0.00") + "  ";
        if (joints.End < -1 && right > 0)
            ductility += Lang("Sag (ï-ï')/ïb=", "Right (ï-ï')/ïb=") + common::FormatNum(right, "0.00");
    }
    // The class numbers are clamped to the range used for the strength tables, so an unexpected
    // class cannot index past them.
    const double fc = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const double fy = mat.SteelClassStrength[std::clamp(mat.CurrentSteelClass, 0, 10)];
    const std::string concrete = " C" + common::FormatNum(fc / 10, "##");
    // The strength is divided by ten for the class name: 4200 gives S420, or B420C under seismic
    // code 6, where the B name needs more than 4000.
    const std::string steel = fy > 4000 && o.SeismicCode == 6 ? " B" + common::FormatNum(fy / 10, "###") + "C" : " S" + common::FormatNum(fy / 10, "###");

    // These factors convert to the project's units for printing only; the records keep their
    // stored units.
    const float mf = common::NumberText.MomentUnitFactor, ff = model::Options.ForceUnitFactor, sf = model::Options.StressUnitFactor;
    block.Add("Bw/D=" + S(e.Width) + "/" + S(e.Depth) + "  I=" + S(r.Get(BeamRecord::StartNode)) + "  J=" + S(r.Get(BeamRecord::EndNode)) + flange +
              "    " + ck + (a4.empty() ? "" : "  " + a4));
    block.Add(Lang("KOMBİNASYON    SolM", "COMBINATION    LftM") + model::Options.MomentUnitText + Lang(" SağM", " RgtM") +
                  model::Options.MomentUnitText + Lang("  SolVd", "  LftVd") + model::Options.ForceUnitText + Lang(" SağVd", " RgtVd") +
                  model::Options.ForceUnitText,
              true);
    // Slot 16 is overwritten with the vertical earthquake share of slot 1 before its row is
    // printed. With Sds 0.9 and a slot 1 moment of 10 it becomes 2/3 * 0.9 * 10 = 6.
    if (o.SeismicCode == 6)
        for (const rt::LoadCaseField f : {BeamRecord::LeftMoment, BeamRecord::RightMoment, BeamRecord::LeftShear, BeamRecord::RightShear})
            r.Set(f, 16, static_cast<float>(2.0 / 3.0 * o.Sds * r.Get(f, 1)));
    // One table row: both end moments, then both end shears of slot s. The labels written out in
    // this function are padded to twelve characters, so a new one needs the same width to stay
    // aligned.
    const auto row = [&](const std::string& label, int s) {
        block.Add(label + W(mf * r.Get(BeamRecord::LeftMoment, s)) + "   " + W(mf * r.Get(BeamRecord::RightMoment, s)) + "     " +
                  W(ff * r.Get(BeamRecord::LeftShear, s)) + "   " + W(ff * r.Get(BeamRecord::RightShear, s)));
    };
    static const char* const Combinations[7] = {"1.(G+G+G+G) ", "2.(Q+Q+Q+Q) ", "3.(o+Q+o+Q) ", "4.(Q+o+Q+o) ",
                                                "5.(Q+Q+o+Q) ", "6.(o+Q+Q+o) ", "7.(o+o+Q+Q) "};
    for (int s = 1; s <= 7; ++s) row(Combinations[s - 1], s);
    if (o.SoilLoads) row(Lang("Zemin itkisi", "Soil        "), 8);
    const std::array<std::string, 4> seismic = SeismicCaseLabels(o.SignedSeismicCases);
    // The four horizontal seismic cases lie in slots 9 to 12. The loop's k is the case index and
    // hides the rebar record of the same name.
    for (int k = 0; k < 4; ++k) row(seismic[static_cast<std::size_t>(k)], 9 + k);
    if (o.SeismicCode == 6) {
        row(Lang("Z-Deprem    ", "Z-Seismic   "), 16);
        // The modal row is added only while the block is still short, which limits the height of
        // the table; its slot depends on whether a wall analysis was made.
        if (o.VerticalSeismicMode == 2 && block.Lines.size() < 16) row("Z-Modal     ", o.WallAnalysis ? 22 : 20);
    }
    row(Lang("X-Rüzgar    ", "X-Wind      "), 13);
    row(Lang("Y-Rüzgar    ", "Y-Wind      "), 14);
    if (o.Thermal != 0) row(Lang("Isı etkisi  ", "Therm       "), 15);
    if (o.TimeHistory) {
        row("X-Time Hist.", 21);
        row("Y-Time Hist.", 22);
    }
    // One empty line before the material line while the table ends before line 20.
    if (block.Lines.size() + 1 < 20) block.Add("");
    // The material number counts from zero in the table and from one in print, so material 0
    // appears as E1.
    block.Add("MATERIAL:E" + Plain(e.MaterialNumber + 1) + "    " + concrete + "     " + steel + " Asw:" + W(k.Get(K::AswLeft)) + "   " +
              W(k.Get(K::AswRight)) + " cm²");
    block.Add(Lang("BETONARME    : üstMsol  altMsol     Mac.  üstMsağ  altMsağ", "DESIGN       : topMlft  botMlft     Msp.  topMrgt  botMrgt"), true);
    block.Add(Lang("Mduz.  ", "Mcorr. ") + model::Options.MomentUnitText + " : " + W(mf * k.Get(K::CorrectedMomentTopLeft)) + "  " +
              W(mf * k.Get(K::CorrectedMomentBottomLeft)) + "   (" + FieldNum(r.Get(BeamRecord::SpanMomentPosition), 5, 2) + "m)" +
              W(mf * k.Get(K::CorrectedMomentTopRight)) + "  " + W(mf * k.Get(K::CorrectedMomentBottomRight)));
    block.Add("max M  " + model::Options.MomentUnitText + " : " + W(mf * k.Get(K::MaxMomentTopLeft)) + "  " + W(mf * k.Get(K::MaxMomentBottomLeft)) +
              "  " + W(mf * r.Get(BeamRecord::SpanMoment)) + "  " + W(mf * k.Get(K::MaxMomentTopRight)) + "  " +
              W(mf * k.Get(K::MaxMomentBottomRight)));
    const model::R32 stresses[5] = {K::ConcreteStressTopLeft, K::ConcreteStressBottomLeft, K::ConcreteStressSpan, K::ConcreteStressTopRight,
                                    K::ConcreteStressBottomRight};
    // For design code index 3 and steel classes below 6 the five stresses are replaced by the
    // concrete strength itself, to match the fc' label chosen below. This has to happen before the
    // stress line is put together.
    if (model::Options.DesignCodeIndex() == 3 && mat.CurrentSteelClass < 6)
        for (const model::R32 f : stresses) k.Set(f, static_cast<float>(v));
    // The design method chooses only the labels here: fcd, As' and As when it is set, otherwise
    // Gb, Feu and Fe. Index 3 has its own stress label in both cases.
    const bool ultimate = mat.DesignMethod != 0;
    const std::string stressLabel = model::Options.DesignCodeIndex() == 3 ? "fc'" : ultimate ? "fcd" : "Gb ";
    std::string line = stressLabel + " " + model::Options.StressUnitText + " : ";
    for (int i = 0; i < 5; ++i) line += (i > 0 ? "  " : "") + W(sf * k.Get(stresses[i]));
    block.Add(line + warning);
    // Joins five areas in the column order of the design heading: left top, left bottom, span,
    // right top, right bottom. No unit factor is applied, as the rows are labelled in cm².
    const auto five = [&](model::R32 a, model::R32 b, model::R32 c, model::R32 d, model::R32 f) {
        return W(k.Get(a)) + "  " + W(k.Get(b)) + "  " + W(k.Get(c)) + "  " + W(k.Get(d)) + "  " + W(k.Get(f));
    };
    block.Add(std::string(ultimate ? "As'" : "Feu") + "    (cm²) : " +
              five(K::AsCompTopLeft, K::AsCompBottomLeft, K::AsCompSpan, K::AsCompTopRight, K::AsCompBottomRight));
    block.Add(std::string(ultimate ? "As" : "Fe") + "     (cm²) : " + five(K::AsTopLeft, K::AsBottomLeft, K::AsSpan, K::AsTopRight, K::AsBottomRight));
    std::string top, bottom, stirrup;
    // Steel classes 6 to 10 stand for members without reinforcement, so the text replaces the bars
    // and the bottom and stirrup texts stay empty.
    if (mat.CurrentSteelClass >= 6 && mat.CurrentSteelClass <= 10) {
        top = Lang("donatısız", "non R/C  ");
    } else {
        AddBars(top, lineMember, k.Get(K::TopHangerCount), k.Get(K::TopHangerDiameter), "(mon.)", "(mon.)");
        // Web bars are listed with the top bars, so the first reinforcement line holds hangers,
        // web bars and top additions.
        AddBars(top, lineMember, k.Get(K::WebBarCount), k.Get(K::WebBarDiameter), "(göv.)", "(web.)");
        AddBars(top, lineMember, k.Get(K::StartExtraTopCount), k.Get(K::StartExtraTopDiameter), "(sol üst ila.)", "(lft top add.)");
        AddBars(top, lineMember, k.Get(K::EndExtraTopCount), k.Get(K::EndExtraTopDiameter), "(sag üst ila.)", "(rgt top add.)");
        AddBars(bottom, lineMember, k.Get(K::BottomStraightCount), k.Get(K::BottomStraightDiameter), "(düz)", "(str)");
        AddBars(bottom, lineMember, k.Get(K::BentUpCount), k.Get(K::BentUpDiameter), "(pilye)", "(bent.)");
        AddBars(bottom, lineMember, k.Get(K::SecondBentUpCount), k.Get(K::SecondBentUpDiameter), "(2.pilye)", "(2.bent.)");
        AddBars(bottom, lineMember, k.Get(K::StartExtraBottomCount), k.Get(K::StartExtraBottomDiameter), "(sol alt ila.)", "(lft bot add.)");
        AddBars(bottom, lineMember, k.Get(K::EndExtraBottomCount), k.Get(K::EndExtraBottomDiameter), "(sağ alt ila.)", "(rgt bot add.)");
        if (!lineMember) {
            // The number of sets is printed from two upwards: two sets of 8 mm at 10 and 20 give
            // "+  2×ø8/10/20(stirrup)", while a single set has no multiplier.
            const int sets = k.Get(K::StirrupSets);
            stirrup = sets < 2 ? "+  " : "+  " + Plain(sets) + "×";
            stirrup += "ø" + Plain(k.Get(K::StirrupDiameter)) + "/" + Plain(k.Get(K::StirrupSpacing));
            if (k.Get(K::StirrupSpacing2) > 0) stirrup += "/" + Plain(k.Get(K::StirrupSpacing2));
            stirrup += Lang("(etriye)", "(stirrup)");
        } else {
            // A line member has no stirrups, so its section warning takes their place; it also
            // stands at the end of the stress line.
            stirrup = warning;
        }
    }
    const std::string label = ExistingBarsInForce() && e.MaterialNumber > 0 ? Lang("MEVCUT DONATI :", "EXIST REBAR :  ")
                                                                                                    : Lang("DONATI :", "REINF  :");
    block.Add(label + top, true);
    // Eight blanks match the width of the normal label, so the bottom bars start under the top
    // bars.
    std::string bars = std::string(8, ' ') + bottom + stirrup;
    // Pads so that the ductility text ends at 107 bytes: 60 of bars and 40 of ductility get 7
    // blanks. The size test also keeps the unsigned subtraction from wrapping; a longer line
    // simply goes unpadded.
    if (!ductility.empty() && bars.size() + ductility.size() < 107) bars += std::string(107 - bars.size() - ductility.size(), ' ');
    block.Add(bars + ductility, true);
    return block;
}

void PrintCombinedBeams(double& start) {
    const model::ProjectModel& M = model::Model;
    BeginCompactChapter(OrderBeams, CompactBeamsChapter, "KİRİŞ STATİK ve BETONARME HESAP SONUÇLARI", "BEAM ANALYSIS and DESIGN RESULTS");
    // `start` works both ways: it comes in as the requested start and goes back to the caller as
    // the position in the order list where printing begins.
    const std::int32_t first = CompactStartPosition(start, 30000, BeamNumber, 1);
    start = first;
    const ColumnBlockOptions o = ProjectColumnBlockOptions();
    // The member loads and the wall openings of every beam, gathered once.
    const BeamLoadIndex index = BuildBeamLoadIndex(rt::Files.IsOpen(model::LoadFileNo) ? slab_beam::ReadMemberLoads()
                                                                                        : std::vector<slab_beam::MemberLoad>{});
    for (std::int32_t p = first; p <= decltype(Engine.MemberOrderList)::Upper; ++p) {
        const std::int32_t g = Engine.MemberOrderList[p];
        const std::int32_t number = BeamNumber(g);
        // A zero number ends the whole list, while the tests below only pass over a single beam.
        if (number == 0) break;
        if (!slab_beam::StoreySelected(number, M.BeamDivisor)) continue;
        const model::BeamEntry& e = M.BeamTable[g];
        // The end points are the crossings of the beam's axis with its start and end axes; they
        // serve only the symmetry test.
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        if (slab_beam::BeyondSymmetry(x1, y1, x2, y2)) continue;
        BeamRecord r;
        BeamRebarRecord k;
        rt::Get(model::BeamFileNo, g, r);
        rt::Get(model::BeamRebarFileNo, g, k);
        // Beams tied to a panel record are left out here, before the material or the page position
        // is touched.
        if (r.Get(BeamRecord::PanelRecord) > 0) continue;
        // Must come before BeamBlock, which takes its strengths and steel class from this shared
        // state.
        common::SetElementMaterial(e.MaterialNumber);
        // An existing member is printed with the bars found in it.
        if (ExistingBarsInForce() && e.MaterialNumber > 0) ApplyMedRecord(0, g, &k, nullptr);
        const ColumnBlock block = BeamBlock(g, r, k, o);
        // A new page is started before the block unless 85 mm are left, so that text and picture
        // stay together. The reserve is a fixed figure, not measured from block.Lines, so keep it
        // in mind when adding rows.
        if (Engine.LineY > Engine.UsablePageHeight - 85) {
            PrintPageHeader(1);
            // Cancels the 3 mm step that follows, so the first block under a page header starts
            // without an extra gap.
            Engine.LineY -= 3;
        }
        Engine.LineY += 3;
        const std::string letter = g > M.BeamCount ? common::ElementLetter("M") : common::ElementLetter("K");
        // The label is padded and then cut to seven characters, so short and long member numbers
        // take the same width after the letter.
        PrintConverted(letter + (column_wall::MemberLabel(number, M.BeamDivisor) + std::string(8, ' ')).substr(0, 7) + std::string(8, ' '),
                       Engine.LineX, 10, 1);
        for (const BlockLine& l : block.Lines) {
            Engine.LineY += 3;
            PrintConverted(l.Text, Engine.LineX, 8, l.Bold ? 1 : 0);
        }
        double x = Engine.LineX;
        PrintLine("", x, Engine.LineY, 8, 0);
        // Drawn after BeamBlock because r may have had its ends exchanged there, and the picture
        // has to show the same orientation as the table.
        PrintBeamLoads(g, r, index);
        Engine.LineY += 2;
        PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
    }
    // The legend follows the last beam and is printed even when no beam passed the filters.
    Engine.LineY += 3;
    PrintConverted(Lang(" Ck    : Kiriş üstüne oturan kolonların Dinamik Etki çarpanı", " Ck    : Column support beam magnification factor           "),
                   Engine.LineX, 8, 0);
    // Printed at the same LineY, 120 mm further right, as a second column of the legend.
    PrintConverted(Lang(" Rh    : Kiriş yay yüksekliği", " Rh    : Beam arc height     "), Engine.LineX + 120, 8, 0);
    Engine.LineY += 3;
    // Seismic code 1 names the A4 irregularity in words; the other codes get only the combination
    // rule, which needs no translation.
    PrintConverted(o.SeismicCode == 1 ? Lang(" A4    : A4 Düzensizliği (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)", " A4    : A4 Irregularity (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)")
                                      : std::string(" A4    : (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)"),
                   Engine.LineX, 8, 0);
}

}  // namespace dralip::combined
