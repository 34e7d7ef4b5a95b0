/*
 * Prints the beam design table: moments, concrete stresses, steel areas, chosen bars and warnings
 * for each beam that passes the filters. For a beam the print loop reads its analysis and rebar
 * records, sets its material, lets the helpers turn the records into short texts and lays these
 * out as six rows, with a seventh for moment redistribution when it applies. The helpers lean on
 * shared state, above all the current material classes, so the material must be set before they
 * run. The records are changed only in memory, and the order of those changes matters to the
 * warnings and bar texts.
 */
#include "dralip/chapters/slab_beam/beam_design.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/beam_fields.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/section_formulas.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::slab_beam {

using model::BeamRecord;
using model::Model;
using K = model::BeamRebarRecord;

namespace {

const std::string V(1, BoxVertical);

std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

std::string Plain(long v) { return std::to_string(v); }

std::string Label(const char* tr, const char* en) { return PrintableText(common::LangText(tr, en)); }

// Names the two record fields that describe one bar group. A group counts as present when First is
// above zero; the diameter is not tested.
struct Group {
    model::I16 First, Diameter;
};

constexpr Group Montage{K::TopHangerCount, K::TopHangerDiameter};
constexpr Group Straight{K::BottomStraightCount, K::BottomStraightDiameter};
constexpr Group Bent{K::BentUpCount, K::BentUpDiameter};
constexpr Group SecondBent{K::SecondBentUpCount, K::SecondBentUpDiameter};
constexpr Group Web{K::WebBarCount, K::WebBarDiameter};
constexpr Group TopLeft{K::StartExtraTopCount, K::StartExtraTopDiameter};
constexpr Group TopRight{K::EndExtraTopCount, K::EndExtraTopDiameter};
constexpr Group BottomLeft{K::StartExtraBottomCount, K::StartExtraBottomDiameter};
constexpr Group BottomRight{K::EndExtraBottomCount, K::EndExtraBottomDiameter};

// Inner cell widths: the label, five value columns and the 40-character text cell. With the eight
// rules a line has 106 characters.
const std::initializer_list<int> Widths = {18, 8, 8, 8, 8, 8, 40};

}  // namespace

// Builds the texts of the right-hand cell. Indexes above BeamCount are members, whose bars are
// written differently and which get no stirrup text. The steel class of the current material is
// read too, so it must already be that of beam k.
BeamBarTexts BeamRebarTexts(std::int32_t k, const BeamRecord& beam, const K& r) {
    BeamBarTexts t;
    const bool member = k > Model.BeamCount;
    const auto present = [&](const Group& g) { return r.Get(g.First) > 0; };
    // Takes the record as an argument because a neighbour's bars are written with it as well. A
    // beam with First 3 and diameter 14 gives "3ø14" plus the label; a member with First 20 and
    // diameter 10 gives "ø10/20".
    const auto piece = [&](const K& rec, const Group& g, const std::string& label) {
        if (member) return "ø" + Plain(rec.Get(g.Diameter)) + "/" + Plain(rec.Get(g.First)) + label;
        return Plain(rec.Get(g.First)) + "ø" + Plain(rec.Get(g.Diameter)) + label;
    };
    std::string sep;
    for (const auto& [g, tr, en] : {std::tuple{Straight, "(düz)", "(str)"}, std::tuple{Bent, "(pilye)", "(bent.)"},
                                    std::tuple{SecondBent, "(2.pilye)", "(2.bent.)"}}) {
        if (!present(g)) continue;
        t.Bottom += sep + piece(r, g, Label(tr, en));
        sep = "+";
    }
    const std::string webPiece = present(Web) ? piece(r, Web, Label("(göv.)", "(web.)")) : std::string();
    if (!member) {
        const std::string web = present(Web) ? sep + webPiece : std::string();
        if (present(Montage)) {
            t.Montage = piece(r, Montage, Label("(mon.)", "(mon.)"));
            sep = "+";
        }
        // The option decides the row of the web bars: below 1 they join the top row, otherwise the
        // bottom row, and the top row then also lists hanger bars that run in from the
        // neighbouring spans.
        if (Services.TopBarExtensionOption < 1) {
            t.Montage += web;
        } else {
            // Reads the neighbour's own rebar record and adds its hanger bars only if its
            // continuation bit is set: bit 2 for the previous span, bit 1 for the next. An index
            // of 0 or less means there is no neighbour, and nothing is read.
            const auto neighbour = [&](std::int32_t index, int bit, const char* tr, const char* en) {
                if (index <= 0) return;
                K n;
                rt::Get(model::BeamRebarFileNo, index, n);
                if ((n.Get(K::TopContinuation) & bit) != 0) t.Montage += sep + piece(n, Montage, Label(tr, en));
            };
            neighbour(beam.Get(BeamRecord::PreviousSpan), 2, "(sol mon.)", "(lft mon.)");
            neighbour(beam.Get(BeamRecord::NextSpan), 1, "(sag mon.)", "(rgt mon.)");
            t.Bottom += web;
        }
    } else {
        if (present(Montage)) {
            t.Montage = piece(r, Montage, Label("(mon.)", "(mon.)"));
            sep = "+";
        }
        if (present(Web)) t.Montage += sep + webPiece;
    }
    // Joins the two end groups with its own separator, so a "+" appears only when both are present
    // and neither gives an empty text.
    const auto pair = [&](const Group& a, const char* trA, const char* enA, const Group& b, const char* trB, const char* enB) {
        std::string text, s;
        if (present(a)) text += s + piece(r, a, Label(trA, enA)), s = "+";
        if (present(b)) text += s + piece(r, b, Label(trB, enB));
        return text;
    };
    t.TopExtra = pair(TopLeft, "(sol üst ila.)", "(lft top add.)", TopRight, "(sağ üst ila.)", "(rgt top add.)");
    t.BottomExtra = pair(BottomLeft, "(sol alt ila.)", "(lft bot add.)", BottomRight, "(sağ alt ila.)", "(rgt bot add.)");
    if (!member) {
        // Two sets of diameter 8 at 20 with a second spacing of 10 give "2×ø8/20/10" plus the
        // label. A single set has no prefix, and a second spacing of 0 is left out.
        const int sets = r.Get(K::StirrupSets);
        t.Stirrup = (sets >= 2 ? Plain(sets) + "×" : std::string()) + "ø" + Plain(r.Get(K::StirrupDiameter)) + "/" + Plain(r.Get(K::StirrupSpacing)) +
                    (r.Get(K::StirrupSpacing2) > 0 ? "/" + Plain(r.Get(K::StirrupSpacing2)) : std::string()) + Label("(etriye)", "(stirrup)");
    }
    // For steel classes 6 to 10 the bar texts built above are dropped, and the stirrup cell says
    // that the member is not reinforced.
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    if (steel >= 6 && steel <= 10) {
        t.Montage.clear(), t.Bottom.clear(), t.TopExtra.clear(), t.BottomExtra.clear();
        t.Stirrup = common::LangText("donatısız", "non R/C  ");
    }
    return t;
}

// Needs the stresses as stored in the record. The caller later overwrites them with fc for one
// design code, and after that the >= test here would hold for every beam.
std::string SectionWarnings(const K& r, double fc) {
    int size = 0;
    for (const model::R32 f : {K::ConcreteStressTopLeft, K::ConcreteStressBottomLeft, K::ConcreteStressSpan, K::ConcreteStressTopRight,
                               K::ConcreteStressBottomRight})
        if (r.Get(f) >= fc) size = 1;
    // Bit 1 is the shear warning and bit 2 the deflection warning. Shear also raises size, so it
    // is always preceded by the section text: flags of 3 give all three texts, flags of 2 only the
    // deflection text, without a leading "+".
    const int flags = r.Get(K::DesignWarnings);
    const int shear = flags & 1;
    size += shear;
    std::string text, sep;
    if (size > 0) text = Label("  !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!"), sep = "+";
    if (shear == 1) text += Label(" (Kesme guvenligi)", " (shear design check)"), sep = "+";
    if ((flags & 2) != 0) text += sep + Label("Sehim yetersiz", "Deflection critical");
    return text;
}

// Turns the beam round for printing by swapping start and end values in the two records in memory;
// nothing is written back. It has to run before the bar texts and the redistribution row are made,
// as both read the swapped fields.
void ExchangeBeamEnds(BeamRecord& r, K& k) {
    const auto swap16 = [&](model::I16 a, model::I16 c) {
        const auto v = k.Get(a);
        k.Set(a, k.Get(c));
        k.Set(c, v);
    };
    const auto swap32 = [&](model::R32 a, model::R32 c) {
        const auto v = k.Get(a);
        k.Set(a, k.Get(c));
        k.Set(c, v);
    };
    swap16(K::StartExtraTopCount, K::EndExtraTopCount);
    swap16(K::StartExtraTopDiameter, K::EndExtraTopDiameter);
    swap16(K::StartExtraBottomCount, K::EndExtraBottomCount);
    swap16(K::StartExtraBottomDiameter, K::EndExtraBottomDiameter);
    // The neighbour indexes change places too, so that the hanger bars listed as left and right
    // follow the turned beam.
    const auto start = r.Get(BeamRecord::PreviousSpan);
    r.Set(BeamRecord::PreviousSpan, r.Get(BeamRecord::NextSpan));
    r.Set(BeamRecord::NextSpan, start);
    swap32(K::AswLeft, K::AswRight);
    swap32(K::AsTopLeft, K::AsTopRight);
    swap32(K::AsBottomLeft, K::AsBottomRight);
    swap32(K::ConcreteStressTopLeft, K::ConcreteStressTopRight);
    swap32(K::ConcreteStressBottomLeft, K::ConcreteStressBottomRight);
    swap32(K::MaxMomentTopLeft, K::MaxMomentTopRight);
    swap32(K::CorrectedMomentTopLeft, K::CorrectedMomentTopRight);
    swap32(K::MaxMomentBottomLeft, K::MaxMomentBottomRight);
    swap32(K::CorrectedMomentBottomLeft, K::CorrectedMomentBottomRight);
}

// Finds the slope of the beam's axis and asks whether the skew mark is due at that angle. Both
// results are four characters long, since the mark opens a fixed-width label.
std::string A4Mark(std::int32_t b) {
    const std::int32_t axis = Beam(b).LineAxis;
    double slope = 0;
    // The axis number picks the table: 1005 reads entry 5 of the X axes, 2003 entry 3 of the Y
    // axes. A number outside both ranges keeps slope 0.
    if (axis < 2001 && axis - 1000 >= 0 && axis - 1000 <= 1000) slope = common::Axes.XAxisTable[axis - 1000].Coefficient1;
    else if (axis >= 2001 && axis - 2000 <= 1000) slope = common::Axes.YAxisTable[axis - 2000].Coefficient1;
    // 57.295 turns radians into degrees: a slope of 1 gives about 45. The sign is dropped, so both
    // directions of skew count alike.
    double angle = std::fabs(std::atan(slope)) * 57.295;
    if (model::SkewMarkOnBeam(Services.SeismicOptionFlags, angle) && b <= Model.BeamCount) return "A4 ò";
    return "    ";
}

// Returns an empty text when no row is due, and the caller then prints none. Testing !(rhoB > 0)
// also stops a NaN and keeps the division in ratio from meeting zero.
std::string RedistributionRow(std::int32_t b, const K& r, int endCondition, double rhoB) {
    if (endCondition >= 3 || !(rhoB > 0)) return {};
    const double w = Beam(b).Width, d = Beam(b).Depth;
    // A member without a section has no reinforcement ratio.
    if (w == 0 || d == 0) return {};
    // Difference of the top and bottom steel ratios, relative to rhoB. For a 25 by 50 section with
    // areas 10 and 5 the ratios are 0.008 and 0.004; with rhoB = 0.02 the result is 0.2.
    const auto ratio = [&](model::R32 top, model::R32 bottom) {
        const float a = static_cast<float>(r.Get(top) / w / d), c = static_cast<float>(r.Get(bottom) / w / d);
        return std::fabs(a - c) / rhoB;
    };
    const double start = ratio(K::AsTopLeft, K::AsBottomLeft), end = ratio(K::AsTopRight, K::AsBottomRight);
    // One end with a non-zero ratio and a haunch value below -1 is enough for the row, which then
    // shows the figures of both ends.
    if (!((start > 0 && BeamStartHaunch(b) < -1) || (end > 0 && BeamEndHaunch(b) < -1))) return {};
    return "¡       (ï-ï')/ïb  ¡" + FieldNum(start, 8, 2) + "¡        ¡        ¡" + FieldNum(end, 8, 2) + "¡        ¡" +
           PadText("(ï-ï')/ïb< 0.4" + common::LangText("  Yeniden dağılım", "  Redistrubition "), 40) + V;
}

// Both texts are always six characters, blank when no factor applies, because they open the last
// two rows of the block.
void ColumnOnBeamTexts(int columnOnBeam, std::string& label, std::string& value) {
    label = value = std::string(6, ' ');
    if (columnOnBeam <= 0) return;
    double ck = 1;
    // Code 2 takes the full factor, code 1 the mean of the factor and 1: a factor of 1.5 gives
    // 1.25. The switch below can still set it back to 1, which leaves the texts blank.
    if (columnOnBeam == 2) ck = Services.ColumnOnBeamFactor;
    else if (columnOnBeam == 1) ck = (Services.ColumnOnBeamFactor + 1) / 2;
    if (engineering::ColumnOnBeamFactorSwitchedOff()) ck = 1;
    if (ck > 1) {
        label = "Ck=   ";
        value = PadText(common::FormatNum(ck, "#0.0#"), 6);
    }
}

// Estimates the crack width from the bottom bars and appends it with its limit to the warning
// text. A limit of 0 or less turns the note off.
void AppendCrackNote(std::int32_t b, const K& r, std::string& warning) {
    const double limit = Services.CrackWidthLimit;
    if (!(limit > 0)) return;
    const double n1 = r.Get(K::BottomStraightCount), d1 = r.Get(K::BottomStraightDiameter);
    const double n2 = r.Get(K::BentUpCount), d2 = r.Get(K::BentUpDiameter);
    // Bar area in cm² from diameters in mm, 127.3 being 400/π: three bars of 14 give 3 × 196 /
    // 127.3 = 4.62.
    const double as = n1 * d1 * d1 / 127.3 + n2 * d2 * d2 / 127.3;
    // At least two bars are assumed, which also keeps the division by n away from zero when the
    // record has none.
    const double n = std::max(2.0, n1 + n2);
    const double width = Beam(b).Width;
    // Each bar is given its diameter plus 2 cm. Seven bars of 20 need 28, more than a width of 25,
    // so two layers are assumed.
    const double layers = (d1 / 10 + 2) * n > width ? 2 : 1;
    const double cover = Services.BeamCover;
    const double heff = 2 * cover + d1 * layers / 10 + layers;
    const double area = width * heff / n;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const double strength = steel >= 0 && steel <= 10 ? common::Materials.SteelClassStrength[steel] : 0;
    const double factor = common::Materials.SteelMaterialFactor > 0 ? common::Materials.SteelMaterialFactor : 1;
    // Four bars of 16 in a width of 25 with cover 4 give heff = 10.6 and area = 66.25. With
    // strength 4200 and factor 1.15, w is about 0.21; if the bottom steel exceeds the span need by
    // more than 20 percent, it drops to about 0.18.
    double w = 1.3e-5 * std::pow(cover * area, 0.333) * (0.7 * strength / factor);
    if (strength < 3500) w *= 1.7;
    if (as > 1.2 * r.Get(K::AsSpan)) w /= 1.2;
    if (rt::Len(warning) > 3) warning += "   ";
    // The limit as the plain number text, with its leading zero.
    warning += "Wk=" + common::FormatNum(w, "##0.00") + (w > limit ? ">" : "<") + common::FormatNum(static_cast<float>(limit), "0.######") + (w > limit ? " ñ" : " ò");
}

void PrintBeamDesign() {
    BuildMemberOrder(OrderBeams);
    const std::int32_t count = Model.BeamTotal;
    // Leaves before a page is started when there are no beams or when the beam records are all
    // panels, which the loop would skip anyway.
    if (count == 0 || count == model::ResultFiles.PanelRecordCount) return;
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(16);
    if (Services.RetrofitProject == 1) {
        double x = Engine.LineX;
        PrintLine(Converted(common::LangText("GUCLENDIRME YAPISINDA, SADECE YENI (E1) ELEMANLARIN BETONARME SONUCLARI VERILMEKTEDIR",
                                             "ONLY NEW (E1) MEMBER GIVEN DESIGN RESULT AT RETROFITTING PROJECT                     ")),
                  x, Engine.LineY, 8, 0);
        Engine.LineY += 3;
    }
    ChapterFrame f;
    f.StepTitle = false;
    f.Title = PrintableText(common::LangText("KİRİŞ BETONARME HESAP SONUÇLARI", "BEAM DESIGN RESULTS            "));
    f.HeadLines = {Converted(TopRule("", Widths)),
                   PrintableText(common::LangText(
                       "¡Kiriş             ¡ üstMsol¡ altMsol¡   Mac. ¡ üstMsağ¡ altMsağ¡           DONATI                       ¡",
                       "¡Beam              ¡ topMlft¡ botMlft¡   Msp. ¡ topMrgt¡ botMrgt¡           REBAR                        ¡")),
                   Converted(SeparatorRule("", Widths))};
    f.Bottom = Converted(BottomRule("", Widths));
    f.PrintHead();
    const bool aci = model::Options.DesignCodeIndex() == 3;
    const bool ultimate = common::Materials.DesignMethod != 0;
    const std::string stressSymbol = aci ? "fc'" : ultimate ? "fcd" : "Gb ";
    const std::string compSymbol = ultimate ? "As'" : "Feu";
    const std::string areaSymbol = ultimate ? "As" : "Fe";
    const std::string shearSymbol = ultimate ? "Asw" : "Fk ";
    const double mf = common::NumberText.MomentUnitFactor, sf = model::Options.StressUnitFactor;
    const std::string momentUnit = model::Options.MomentUnitText, stressUnit = model::Options.StressUnitText;
    // Beams are turned round only when the print choice and the project option both ask for it,
    // and then only those on axes numbered below 2000.
    const bool mirror = Choices.DrawingCompatibleRebar != 0 && Services.DrawingCompatibleOption == 1;
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t b = Engine.MemberOrderList[i];
        if (b <= 0 || b > decltype(Model.BeamTable)::Upper || Beam(b).Number == 0) break;
        const model::BeamEntry& e = Beam(b);
        if (!StoreySelected(e.Number, Model.BeamDivisor)) continue;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        if (BeyondSymmetry(x1, y1, x2, y2)) continue;
        f.BreakTest(25);
        BeamRecord r;
        K k;
        rt::Get(model::BeamFileNo, b, r);
        rt::Get(model::BeamRebarFileNo, b, k);
        if (r.Get(BeamRecord::PanelRecord) > 0) continue;
        // In a retrofit project beams with a material number above 0 are passed over, in line with
        // the notice under the page header.
        if (Services.RetrofitProject == 1 && e.MaterialNumber > 0) continue;
        // Must come before fc, the bar texts, the balanced ratio and the crack note, which all
        // work from the current material.
        common::SetElementMaterial(e.MaterialNumber);
        const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        std::string warning = SectionWarnings(k, fc);
        // For this design code the stress row shows fc itself. The overwrite has to follow
        // SectionWarnings, which compares the stored stresses with fc.
        if (aci)
            for (const model::R32 s : {K::ConcreteStressTopLeft, K::ConcreteStressBottomLeft, K::ConcreteStressSpan, K::ConcreteStressTopRight,
                                       K::ConcreteStressBottomRight})
                k.Set(s, static_cast<float>(fc));
        if (mirror && e.LineAxis < 2000) ExchangeBeamEnds(r, k);
        const BeamBarTexts t = BeamRebarTexts(b, r, k);
        const std::string a4 = A4Mark(b);
        const std::string redistribution = RedistributionRow(
            b, k, r.Get(BeamRecord::EndCondition), engineering::BalancedRebarRatio(common::Materials.CurrentConcreteClass, common::Materials.CurrentSteelClass));
        std::string ckLabel, ckValue;
        ColumnOnBeamTexts(r.Get(BeamRecord::ColumnOnBeam), ckLabel, ckValue);
        AppendCrackNote(b, k, warning);
        const auto v = [](double value) { return FieldNum(value, 8, 2) + "¡"; };
        // Pads to 40 characters and cuts whatever is longer, so the closing rule stays in line. In
        // the last row the crack note stands at the end of the warning and is the first to be cut.
        const auto text = [](const std::string& s) { return rt::Left(s + std::string(40, ' '), 40) + "¡"; };
        const std::string letter = b > Model.BeamCount ? common::ElementLetter("M") : common::ElementLetter("K");
        const std::string label = PadText(common::ElementName(e.Number, Model.BeamDivisor), 5);
        const std::string depth = PadText(std::to_string(e.Depth), 4), width = PadText(std::to_string(e.Width), 4);
        // Each row fills the same cells: label, five values and a text. The texts run down the
        // block as hanger bars, bottom bars, extra top bars, extra bottom bars, stirrups and
        // warnings. Moments and stresses are scaled to the report units, while steel areas are
        // printed as stored.
        const std::string rows[6] = {
            V + letter + label + Label("Mduz.  ", "Mcorr. ") + momentUnit + V + v(k.Get(K::CorrectedMomentTopLeft) * mf) +
                v(k.Get(K::CorrectedMomentBottomLeft) * mf) + "(" + FieldNum(r.Get(BeamRecord::SpanMomentPosition), 5, 2) + "m)¡" +
                v(k.Get(K::CorrectedMomentTopRight) * mf) + v(k.Get(K::CorrectedMomentBottomRight) * mf) + text(t.Montage),
            V + a4 + "  max M  " + momentUnit + V + v(k.Get(K::MaxMomentTopLeft) * mf) + v(k.Get(K::MaxMomentBottomLeft) * mf) +
                v(r.Get(BeamRecord::SpanMoment) * mf) + v(k.Get(K::MaxMomentTopRight) * mf) + v(k.Get(K::MaxMomentBottomRight) * mf) + text(t.Bottom),
            "¡D=" + depth + stressSymbol + " " + stressUnit + V + v(k.Get(K::ConcreteStressTopLeft) * sf) + v(k.Get(K::ConcreteStressBottomLeft) * sf) +
                v(k.Get(K::ConcreteStressSpan) * sf) + v(k.Get(K::ConcreteStressTopRight) * sf) + v(k.Get(K::ConcreteStressBottomRight) * sf) +
                text(t.TopExtra),
            "¡B=" + width + compSymbol + "    (cm²)¡" + v(k.Get(K::AsCompTopLeft)) + v(k.Get(K::AsCompBottomLeft)) + v(k.Get(K::AsCompSpan)) +
                v(k.Get(K::AsCompTopRight)) + v(k.Get(K::AsCompBottomRight)) + text(t.BottomExtra),
            V + ckLabel + areaSymbol + "     (cm²)¡" + v(k.Get(K::AsTopLeft)) + v(k.Get(K::AsBottomLeft)) + v(k.Get(K::AsSpan)) + v(k.Get(K::AsTopRight)) +
                v(k.Get(K::AsBottomRight)) + text(t.Stirrup),
            V + ckValue + shearSymbol + "    (cm²)¡" + v(k.Get(K::AswLeft)) + "        ¡        ¡" + v(k.Get(K::AswRight)) + "        ¡" + text(warning)};
        for (const std::string& row : rows) f.Line(Converted(row));
        if (!redistribution.empty()) f.Line(Converted(redistribution));
        // The separator needs a further beam in the next slot and, on paged output, enough room
        // below; after the last beam Close ends the table.
        const std::int32_t next = i < decltype(Engine.MemberOrderList)::Upper ? Engine.MemberOrderList[i + 1] : 0;
        if (next > 0 && next <= decltype(Model.BeamTable)::Upper && Beam(next).Number > 0 &&
            (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 27))
            f.Line(Converted(SeparatorRule("", Widths)));
    }
    f.Close();
    f.Line(Converted(Label(" Ck    : Kiriş üstüne oturan kolonların Dinamik Etki çarpanı", " Ck    : Column support beam magnification factor           ")));
    f.Line(Converted(model::Options.SeismicCodeIndex() == 1 ? Label(" A4    : A4 Düzensizliği (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)",
                                                                   " A4    : A4 Irregularity (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)")
                                                             : std::string(" A4    : (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)")));
    // The loop leaves the material of the last beam it handled as the current one, so the shared
    // state is set to number 0 for whatever prints next.
    common::SetElementMaterial(0);
}

}  // namespace dralip::slab_beam
