/*
 * Prints the balanced reinforcement and ductility table of the beams, with three rows for a beam:
 * left support, span and right support. PrintBeamDuctilityTable first prints the chosen option,
 * the figure and the limits of the project material, then walks the print order. For a beam it
 * finds the first and last segment, takes the limit for the beam's own material from
 * BalancedOptionLimit and compares the steel ratios with it. SteelRatioCell adds the check of
 * compression against tension steel. Rows are fixed-width texts that are cut and overwritten by
 * character position, so cell widths, Frame and the constant cells must agree. The current
 * material and the last frame line are state shared across the calls.
 */
#include "dralip/chapters/member_checks/beam_ductility_table.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/member_checks/dash_cell.h"
#include "dralip/chapters/seismic/ground_motion.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "engineering/design/bar_area.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

// The chapter index entry the table's first page goes to (the beam design results).
constexpr int BeamDesignEntry = 16;
// The least ratio at the supports depends on Sds: 0.49 gives 0.30, while 0.5 and above take the
// named setting. The span has its own fixed minimum of 0.25.
constexpr double SpanRatioMinimum = 0.25, LowSds = 0.5, LowSdsMinimum = 0.30;

// Moves down before printing; a larger step leaves a gap above the line.
void Line(const std::string& text, double step = 3) {
    Engine.LineY += step;
    double x = Engine.LineX;
    PrintLine(Converted(text), x, Engine.LineY, 8, 0);
}

std::string Number(double v) { return common::FormatNum(v, "###0.000000"); }

// The frame line of the ten columns with its corner and joint characters.
std::string Frame(const char* left, const char* joint, const char* right) {
    // The widths are those of the cells built in the row code: 12 for the name is a letter, eight
    // of label and three of position, and 22 for the check is 9 + 1 + 9 + 3. Together they make 97
    // characters, or 108 with the eleven frame marks.
    static const int widths[] = {12, 6, 6, 6, 6, 9, 9, 9, 22, 12};
    std::string s = left;
    for (std::size_t k = 0; k < std::size(widths); ++k) {
        for (int i = 0; i < widths[k]; ++i) s += "Ä";
        s += k + 1 < std::size(widths) ? joint : right;
    }
    return s;
}

QImage SectionPicture() {
    QImage image(656, 190, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setFont(QFont("DejaVu Sans", 12));
    // The section with its compression and tension bars.
    p.drawRect(40, 20, 90, 150);
    for (const int x : {55, 85, 115}) p.drawEllipse(QPointF(x, 35), 5, 5), p.drawEllipse(QPointF(x, 155), 6, 6);
    p.drawText(QPointF(140, 40), "As'");
    p.drawText(QPointF(140, 160), "As");
    p.drawText(QPointF(70, 185), "bw");
    // Strains and the stress block.
    p.drawLine(220, 20, 220, 170);
    p.drawLine(220, 20, 260, 20);
    // The sloping strain line crosses the vertical 40/70 of the way down, at about y = 106. That
    // crossing is the neutral axis, and the label x beside it sits at y = 100.
    p.drawLine(260, 20, 190, 170);
    p.drawText(QPointF(262, 34), QString::fromUtf16(u"\u03B5cu"));
    p.drawRect(300, 20, 40, 60);
    p.drawText(QPointF(290, 100), "0.85 fcd");
    p.drawText(QPointF(226, 100), "x");
    // The ratios and the balanced ratio.
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QPointF(390, 45), QString::fromUtf16(u"\u03C1' = As' / (bw\u00B7d)"));
    p.drawText(QPointF(390, 75), QString::fromUtf16(u"\u03C1 = As / (bw\u00B7d)"));
    p.drawText(QPointF(390, 105), QString::fromUtf16(u"\u03C1b = k1\u00B70.85\u00B7(fcd/fyd)\u00B76000/(6000+fyd)"));
    p.drawText(QPointF(390, 135), QString::fromUtf16(u"x = 6000\u00B7d/(6000+fyd)"));
    return image;
}

void PlacePicture() {
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(SectionPicture(), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY + 4, 131.0, 38.0);
        // The figure starts 4 below the position and is 38 high, so a step of 48 leaves 6 free
        // under it.
        Engine.LineY += 48;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The slot number is raised first and then used three times: to load the slot, to name the
        // picture on the page as slot + 101, and to store the figure. Slot 3 is thus named 104.
        // The figure is stored after LoadPictureSlot, so it is what the slot holds in the end.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = SectionPicture();
        Engine.LineY += 45;
    }
}

// Any option other than 1 and 2 gets the 0.85 title, the same fallback as in BalancedOptionLimit;
// the two must stay in step or the title would name another limit than the one applied. The text
// is 21 characters, since the head before it already supplies the first blank of the column.
std::string NinthTitle(int option) {
    if (option == 1) return "ï-ï`< 0.235×fcd / fyd¡";
    if (option == 2) return "ï-ï` < ïmax=0.6 ïb   ¡";
    return "ï-ï` < ïmax=0.85ïb   ¡";
}

// Holds the most recent frame line so that the end of the table can tell whether a foot has
// already closed it. Frame lines must go through FrameLine for this to hold.
std::string LastFrame;

void FrameLine(const std::string& text) {
    LastFrame = text;
    Line(text);
}

// The title is printed at the current position without a step, so the caller has to leave the
// space above it. It runs again after each page break.
void PrintHead(int option) {
    double x = Engine.LineX;
    PrintLine(PrintableText(common::LangText("KİRİŞLERDE DENGELİ DONATI ORANI ve SÜNEK TASARIM KONTROLU",
                                             "DUCTILE DESIGN CONDITION and BALANCED REINFORCEMENT RATIO CONTROL IN BEAMS")),
              x, Engine.LineY, 10, 1);
    FrameLine(Frame("Ú", "Â", "¿"));
    Engine.LineY += 3;
    x = Engine.LineX;
    PrintLine(PrintableText(common::LangText("¡Kiriş       ¡  Bw  ¡   H  ¡  As  ¡  As` ¡    ï    ¡    ï`   ¡    ïb   ¡ ",
                                             "¡Beam        ¡  Bw  ¡   H  ¡  As  ¡  As` ¡    ï    ¡    ï`   ¡    ïb   ¡ ") +
                            NinthTitle(option) + "   As`/As   ¡"),
              x, Engine.LineY, 8, 0);
    FrameLine(Frame("Ã", "Å", "´"));
}

void PrintFoot() { FrameLine(Frame("À", "Á", "Ù")); }

// Gives 0 instead of dividing by a missing width or depth. The row code tests for that case first
// and prints dashes, so such a 0 is not shown as a real ratio.
double Ratio(double As, double bw, double d) { return bw > 0 && d > 0 ? As / (bw * d) : 0; }

// The sketch of the run's two ends and whether each is free.
struct EndSketch {
    const char* Text = nullptr;
    bool LeftFree = false, RightFree = false;
};
// Each sketch is exactly seven characters, because it later replaces seven characters of the right
// row. Codes 1 and 3 free the left end, 2 and 4 the right, and 5 both. An unknown code gives no
// text and no free end, and the row then keeps its blanks.
EndSketch SketchOf(int code) {
    switch (code) {
    case 0: return {"ÃÄÄÄÄÄ´", false, false};
    case 1: return {"ÚÄÄÄÄÄ´", true, false};
    case 2: return {"ÃÄÄÄÄÄ¿", false, true};
    case 3: return {" ÄÄÄÄÄ´", true, false};
    case 4: return {"ÃÄÄÄÄÄ ", false, true};
    case 5: return {"ÚÄÄÄÄÄ¿", true, true};
    default: return {};
    }
}

using engineering::BarArea;

const char* const NoCheckCell = "           -          ¡";
// Replaces everything after the first 28 characters of a row: the two steel areas, the three
// ratios and the check. Its cells are 6, 6, 9, 9, 9 and 22 wide, like those they cover, so the
// As`/As cell can still be appended.
const std::string FreeRowRest = std::string("  -   ¡  -   ¡    -    ¡    -    ¡    -    ¡") + NoCheckCell;
const char* const NoRatioCell = "      -     ¡";

}  // namespace

BalancedLimits BalancedReinforcementLimits(double fck, double fcd, double fyd, int option) {
    BalancedLimits l;
    l.k1 = static_cast<float>(engineering::StressBlockK1(fck));
    return BalancedOptionLimit(l, static_cast<float>(engineering::BalancedRatio(l.k1, fcd, fyd)), fcd, fyd, option);
}

// With fcd 20 and fyd 365, option 1 gives 0.235 × 20 / 365 = 0.0129. With a balanced ratio of
// 0.02, option 2 gives 0.012 and any other option 0.017. A fyd of zero makes the first limit 0,
// which no difference can fall below. The k1 of the value passed in is kept.
BalancedLimits BalancedOptionLimit(BalancedLimits l, double rhoB, double fcd, double fyd, int option) {
    l.rhoB = rhoB;
    if (option == 1) l.limit = fyd > 0 ? static_cast<float>(0.235 * fcd / fyd) : 0;
    else if (option == 2) l.limit = static_cast<float>(0.6 * l.rhoB);
    else l.limit = static_cast<float>(0.85 * l.rhoB);
    return l;
}

std::string SteelRatioCell(double compression, double tension, double minimum, const std::string& minimumText) {
    // The 0.0005 goes into both the printed number and the comparison: 0.2996 becomes 0.3001 and
    // passes a minimum of 0.30, while 0.2990 becomes 0.2995 and fails. No tension steel gives 0,
    // which fails any positive minimum, so the callers ask for this cell only when there is some.
    const double r = tension > 0 ? compression / tension + 0.0005 : 0;
    return FieldNum(r, 4, 2) + (r < minimum ? "<" + minimumText + " ñ " : ">" + minimumText + " ò ") + "¡";
}

void PrintBeamDuctilityTable() { PrintBeamDuctilityTable(model::WholeOption(2, 4)); }

void PrintBeamDuctilityTable(int option) {
    // 1. Print order; a project of panels only prints nothing.
    BuildMemberOrder(OrderBeams);
    // BuildMemberOrder has already run here, but no page has been started, so leaving now prints
    // nothing.
    if (Model.BeamTotal == 0 || Model.BeamTotal == model::ResultFiles.PanelRecordCount) return;
    // 2. The least As′/As at the supports.
    const double rMin = seismic::GroundMotionSds() < LowSds ? LowSdsMinimum : model::NamedSettingValue("MinBottomTopRatio");
    const std::string rMinText = common::FormatNum(rMin, "0.00");
    // 3. Page and chapter index.
    PrintPageHeader(0);
    column_wall::StartChapterEntry(BeamDesignEntry, "KİRİŞ BETONARME HESAP SONUÇLARI", "BEAM DESIGN RESULTS");
    LastFrame.clear();
    // 4. The option line.
    std::string optionText;
    if (option == 1) optionText = "0.235 × fcd / fyd  " + common::LangText("sehim denetimi gerektirmeyen donatı kontrolu", "Rebar control without deflection control");
    else if (option == 2) optionText = "0.6 × ïb  " + common::LangText("deprem ve yeniden dağılım kontrolu", "Seismic and redustribition control");
    else if (option == 3) optionText = "0.85 × ïb  " + common::LangText("süneklilik kontrolu", "ductility control") + "   TS500-7.4";
    Line(common::LangText("KİRİŞLERDE DENGELİ DONATI OPSIYONU   : ", "BALANCED REINFORCEMENT OPTION IN BEAMS   : ") + optionText);
    Engine.LineY += 5;
    // 5. The section figure.
    PlacePicture();
    // 6. The project's limits.
    common::SetElementMaterial(0);
    // A reference, not a copy: after a later SetElementMaterial the same name shows the new
    // material. The beam loop relies on this when it reads the current classes.
    const common::MaterialState& m = common::Materials;
    {
        // The clamps keep the class numbers inside the strength tables, and the zero tests on the
        // factors below turn a missing factor into a strength of 0 instead of a division by zero.
        const double fck0 = m.ConcreteClassStrength[std::clamp(m.BeamColumnConcreteClass, 0, 20)];
        const double fyk0 = m.SteelClassStrength[std::clamp(m.BeamColumnSteelClass, 0, 10)];
        const double fyd = m.SteelMaterialFactor != 0 ? fyk0 / m.SteelMaterialFactor : 0;
        const float cf = common::MaterialFactor(3);
        const double fcd = cf != 0 ? fck0 / cf : 0;
        const BalancedLimits p = BalancedReinforcementLimits(common::ConcreteStrength(m.BeamColumnConcreteClass), fcd, fyd, option);
        // Only options 1 and 2 print their limit beside 0.85 of the balanced ratio; for option 3
        // the two would be the same number.
        if (option == 1) {
            Line("0.235 × fcd / fyd = " + Number(fyd > 0 ? 0.235 * fcd / fyd : 0) + "  <   0.85 × ïb = " + Number(0.85 * p.rhoB));
        } else if (option == 2) {
            Line("0.6 × ïb  = " + Number(0.6 * p.rhoB) + "  <   0.85 × ïb = " + Number(0.85 * p.rhoB) +
                 common::LangText("  dengeli donatı deprem koşulu", "  balanced reinforcement seismic condition") + "   TS500-7.4");
            Line("ï-ï` < 0.4 ïb  ÄÄÄ>  %15,   ï-ï` < 0.6 ïb  ÄÄÄ>  %10 " + common::LangText("   yeniden dağılım koşulu", "   redustribition condition") +
                 "   TS500-6.14");
        }
    }
    // 7. The code lines.
    Line(common::LangText("TBDY2018-7.4.2-Yüksek sünek tasarım koşulu:", "TBDY2018-7.4.2-High ductile design condition:") +
             "Sds < 0.5 ÄÄÄ> min(As`/As)È0.3,   Sds È 0.5 ÄÄÄ> min(As`/As)È0.5",
         5);
    Line(common::Language.EnglishFlag != 0
             ? "TBDY2018-7.4.2.3  supports As`/As => " + rMinText + " ,     TBDY2018-7.4.3.1 span As`/As => 0.25"
             : "TBDY2018-7.4.2.3  mesnetlerde As`/As => " + rMinText + " ,     TBDY2018-7.4.3.1 açıklıkta As`/As => 0.25");
    Line(common::LangText("TBDY2018 süneklilik kontrolu deprem momenti oluşan kirişlerde yapılmaktadır.",
                          "TBDY2018 The ductility control is performed on beams with seismic moment."));
    Line(common::LangText("TS500    dengeli donatı kontrolu kirişin moment oluşan noktalarında yapılmaktadır.",
                          "TS500    balanced reinforcement control is done at the moment points of the beam."));
    Engine.LineY += 5;
    PrintHead(option);

    std::int32_t previous = -1;
    const long last = decltype(Engine.MemberOrderList)::Upper;
    for (long i = 1; i <= last; ++i) {
        const std::int32_t r = Engine.MemberOrderList[i];
        if (r <= 0 || !Model.BeamTable.InRange(r) || Model.BeamTable[r].Number == 0) break;
        // Segments of one beam share its number, and the group is printed at the first of them.
        // This counts on the order list keeping them next to each other, since only the last
        // number is remembered.
        const model::BeamEntry& e = Model.BeamTable[r];
        // 2. and 3. One group per beam; its storey ticked.
        if (e.Number == previous) continue;
        previous = e.Number;
        if (!slab_beam::StoreySelected(e.Number, Model.BeamDivisor)) continue;
        // 4. Page break.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 20) {
            PrintFoot();
            PrintPageHeader(1);
            PrintHead(option);
        }
        // 5. The first and last segment and their records.
        shear_punching::BeamSpanExtent span;
        shear_punching::BeamSpanChain(r, span, 0);
        B first, lastRec;
        K kFirst, kLast;
        // The left support and the span are read from the first segment, the right support from
        // the last. In a beam of one segment both are the same record.
        rt::Get(model::BeamFileNo, span.First, first);
        rt::Get(model::BeamFileNo, span.Last, lastRec);
        rt::Get(model::BeamRebarFileNo, span.First, kFirst);
        rt::Get(model::BeamRebarFileNo, span.Last, kLast);
        if (first.Get(B::PanelRecord) > 0) continue;
        // 6. Materials of the beam.
        common::SetElementMaterial(e.MaterialNumber);
        // Has to follow SetElementMaterial, because the two classes are those of the material just
        // set.
        const float rhoB = static_cast<float>(engineering::BalancedRebarRatio(m.CurrentConcreteClass, m.CurrentSteelClass));
        const engineering::SectionDesignState& sd = engineering::SectionDesignInWork();
        const double fcd = sd.DesignConcreteStrength, fyd = sd.DesignSteelStrength;
        const double bw = e.Width, h = e.Depth;
        const double d = engineering::EffectiveDepth(h, model::Options.Value[10][1], model::Options.Value[9][1]);
        const BalancedLimits lim = BalancedOptionLimit({}, rhoB, fcd, fyd, option);
        // 7. and 8. The end sketch; the span top steel of the montage bars.
        const int code = first.Get(B::EndCondition);
        const EndSketch sketch = SketchOf(code);
        const double spanTop = BarArea(kFirst.Get(K::TopHangerCount), kFirst.Get(K::TopHangerDiameter));
        // 9. and 10. The rows.
        // A beam without width or effective depth has no steel ratios: its
        // ratio cells and its balanced check show dashes, never a pass.
        const bool section = bw > 0 && d > 0;
        // The difference is taken without sign. For bw 25 and d 50, areas of 6.25 and 3.75 give
        // 0.005 and 0.003, and their difference 0.002 passes a limit of 0.017. A difference equal
        // to the limit prints ">" and fails. The balanced ratio is printed even without a section,
        // because it needs only the material.
        const auto row = [&](const std::string& head, double As, double AsC) {
            const std::string areas = "¡" + head + "¡" + FieldNum(bw, 5, 0) + " ¡" + FieldNum(h, 5, 0) + " ¡" + FieldNum(As, 6, 2) + "¡" +
                                      FieldNum(AsC, 6, 2) + "¡";
            if (!section) return areas + DashCell(9) + "¡" + DashCell(9) + "¡" + FieldNum(lim.rhoB, 9, 7) + "¡" + NoCheckCell;
            const double rho = Ratio(As, bw, d), rhoC = Ratio(AsC, bw, d), diff = std::fabs(rho - rhoC);
            return areas + FieldNum(rho, 9, 7) + "¡" + FieldNum(rhoC, 9, 7) + "¡" + FieldNum(lim.rhoB, 9, 7) + "¡" + FieldNum(diff, 9, 7) +
                   (diff < lim.limit ? "<" : ">") + FieldNum(lim.limit, 9, 7) + (diff < lim.limit ? " ò " : " ñ ") + "¡";
        };
        const std::string letter = common::ElementLetter(r > Model.BeamCount ? "M" : "K");
        const std::string label = letter + (column_wall::MemberLabel(e.Number, Model.BeamDivisor) + "        ").substr(0, 8);
        // Tension lies on top at the supports and at the bottom in the span. The support rows
        // therefore pass top steel first and bottom second, and the span row the other way round.
        const double topL = kFirst.Get(K::AsTopLeft), botL = kFirst.Get(K::AsBottomLeft);
        const double topR = kLast.Get(K::AsTopRight), botR = kLast.Get(K::AsBottomRight);
        const double botS = kFirst.Get(K::AsSpan);
        std::string left = row(label + common::LangText("sol", "lft"), topL, botL);
        std::string mid = row(std::string(9, ' ') + common::LangText("ac.", "spc"), botS, spanTop);
        std::string right = row(std::string(9, ' ') + common::LangText("sag", "rgh"), topR, botR);
        // 11. Free ends.
        if (sketch.LeftFree) left = left.substr(0, 28) + FreeRowRest;
        if (sketch.RightFree) right = right.substr(0, 28) + FreeRowRest;
        // 12. The As′/As cells.
        if (topL > 0 && !sketch.LeftFree && first.Get(B::StartColumn) != 0 && code < 3) left += SteelRatioCell(botL, topL, rMin, rMinText);
        else left += NoRatioCell;
        if (topR > 0 && !sketch.RightFree && lastRec.Get(B::EndColumn) != 0 && code < 3) right += SteelRatioCell(botR, topR, rMin, rMinText);
        else right += NoRatioCell;
        if (botS > 0 && code < 3) {
            // Sets the largest top steel of the two supports and the span against the larger of
            // the stored span steel and the sum of the chosen bars. With tops of 8, 6 and 3,
            // stored steel 10 and bars 9, the ratio is 8 / 10 = 0.80, well over 0.25.
            const double top = std::max({topL, topR, spanTop});
            const double bars = BarArea(kFirst.Get(K::BottomStraightCount), kFirst.Get(K::BottomStraightDiameter)) +
                                BarArea(kFirst.Get(K::BentUpCount), kFirst.Get(K::BentUpDiameter)) +
                                BarArea(kFirst.Get(K::SecondBentUpCount), kFirst.Get(K::SecondBentUpDiameter));
            mid += SteelRatioCell(top, std::max(botS, bars), SpanRatioMinimum, "0.25");
        } else {
            mid += NoRatioCell;
        }
        // 13. The end sketch over the right row's characters 2 to 8.
        if (sketch.Text != nullptr) right.replace(1, 7, sketch.Text);
        // 14. The three rows.
        Line(left);
        Line(mid);
        Line(right);
        // 15. The separator before the next beam.
        const std::int32_t next = i < last ? Engine.MemberOrderList[i + 1] : 0;
        // Draws the separator only when another beam follows in the list and there is room for it.
        // Near the end of a page it is left out, because the page break closes the table with a
        // foot instead.
        if (next > 0 && Model.BeamTable.InRange(next) && Model.BeamTable[next].Number >= 1 &&
            (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 15))
            FrameLine(Frame("Ã", "Å", "´"));
    }
    // The foot is the frame line that begins with this corner; the test keeps it from being drawn
    // twice.
    if (LastFrame.find("ÀÄ") == std::string::npos) PrintFoot();
    if (Engine.OutputMode == OutputPrinter) print::ProgramPrinter().NewPage();
    common::SetElementMaterial(0);
}

}  // namespace dralip::member_checks
