/*
 * Prints the reinforced concrete design of the foundations from the stored analysis and design
 * records. PrintFoundationDesign walks the runs and passes strips and tie beams to one printer and
 * single footings to another. Each printer builds its texts first and then writes the rows, since
 * one cell can be replaced by a later check. The soil index built at the start serves the strips,
 * whose base slab moment needs the soil pressure. Reinforcement is read from the records; the
 * shear capacity of the strip spans is worked out here.
 */
#include "dralip/chapters/foundation/foundation_design.h"
#include "engineering/design/bar_area.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/foundation/foundation_analysis.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/foundation/foundation_tables.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/soil_file.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::foundation {

using namespace model::foundationfields;

using model::FoundationDesignRecord;
using model::FoundationRecord;
using model::Model;
using FR = FoundationRecord;
using TD = FoundationDesignRecord;

namespace {

// 13 + 5 x 8 + 12 + 34 = 99 characters and 9 rules make lines of 108. The cells built for the
// third group, such as length and shear, must be exactly 12 long.
const std::initializer_list<int> SpanWidths = {13, 8, 8, 8, 8, 8, 12, 34};
// 14 + 13 + 13 + 60 = 100 characters and 5 rules, 105 in all; the content is padded to 104 before
// the closing rule.
const std::initializer_list<int> FootingWidths = {14, 13, 13, 60};

const std::string Phi(1, static_cast<char>(248));        // the report font's diameter mark
const std::string TiePhi(1, static_cast<char>(237));     // the diameter mark of the tie-beam bars

std::string T(std::string_view turkish, std::string_view english) { return PrintableText(common::LangText(turkish, english)); }

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// The labels of the design rows by the design method and the code.
struct DesignLabels {
    std::string Stress, Tension, Compression;
};
// The ACI code decides the stress label whatever the design method; the steel labels follow the
// method alone. The stress labels are all three characters long, blank included, so the unit after
// them stays in place.
DesignLabels Labels() {
    const bool ultimate = Model.DesignMethod == 1, aci = common::Materials.DesignCodeIndex == 3;
    return {aci ? "fc'" : ultimate ? "fcd" : "Gb ", ultimate ? "As" : "Fe", ultimate ? "As'" : "Feu"};
}

// Strength of the class set for foundations, the one the section checks compare with the stored
// concrete values.
float FoundationConcrete() { return common::ConcreteStrength(common::Materials.FoundationConcreteClass); }

// A bar group "count ø diameter suffix", joined to `text` with "+" when
// the text already holds one; nothing for no bars.
void AddGroup(std::string& text, int count, int diameter, const std::string& suffix, const std::string& mark = Phi) {
    // Returning before the "+" is added keeps a missing group from leaving a stray sign. Groups of
    // 3 bars of 16 and 2 of 20 give "3ø16" and "2ø20", each with its suffix, joined by "+".
    if (count <= 0) return;
    if (!text.empty()) text += "+";
    text += WholeText(count) + mark + WholeText(diameter) + suffix;
}

// The left and right values of a design record exchanged, for a span
// reported from its far end.
void ExchangeEnds(TD& d) {
    // The field handles are generic, so one helper exchanges counts, diameters, moments and areas
    // whatever their type.
    const auto swap = [&](auto a, auto b) {
        const auto va = d.Get(a);
        d.Set(a, d.Get(b));
        d.Set(b, va);
    };
    swap(TD::LeftBottomExtraCount, TD::RightBottomExtraCount);
    swap(TD::LeftBottomExtraDiameter, TD::RightBottomExtraDiameter);
    swap(TD::LeftTopExtraCount, TD::RightTopExtraCount);
    swap(TD::LeftTopExtraDiameter, TD::RightTopExtraDiameter);
    swap(TD::StartBottomMoment, TD::EndBottomMoment);
    swap(TD::StartTopMoment, TD::EndTopMoment);
    swap(TD::StartBottomCorrection, TD::EndBottomCorrection);
    swap(TD::StartTopCorrection, TD::EndTopCorrection);
    // Places 1 and 2 belong to the start of the span, 3 and 4 to its end. Place 5 is the span
    // itself and stays where it is.
    swap(TD::Concrete(1), TD::Concrete(3));
    swap(TD::Concrete(2), TD::Concrete(4));
    swap(TD::TensionArea(1), TD::TensionArea(3));
    swap(TD::TensionArea(2), TD::TensionArea(4));
}

}  // namespace

// Builds the texts of the punching check without printing, so the caller can set them into its
// rows. Both forces come in stored units and are scaled here.
FootingPunchingTexts SingleFootingPunching(double vpr, double vpd, int byTieBeam, bool sectionInsufficient) {
    const model::OptionsState& o = model::Options;
    FootingPunchingTexts t;
    std::string message;
    t.Mark = " >";
    // Only a capacity below the demand fails; equal values keep the " >" mark. With 50 against 60
    // the mark becomes " <", and the message depends on whether a tie beam supplies the punching
    // steel.
    if (vpr < vpd) {
        t.Mark = " <";
        message = byTieBeam > 0 ? T("ZIMBALAMA DONATISI, BAG KIRISI ILE SAGLANMAKTADIR.", "PUNCHING REBAR PROVIDE BY TIE BEAM                ")
                                : T("  ZIMBALAMA DAYANIMI YETERSİZ, TEMELİ YÜKSELTİN.", "  INSUFFICIENT PUNCHING SHEAR STRENGTH,INCRE. SIZE");
    }
    t.Forces = "  Vpr =" + FieldNum(vpr * o.ForceUnitFactor, 7, 3) + o.ForceUnitText + t.Mark + " Vpd =" + FieldNum(vpd * o.ForceUnitFactor, 7, 3) +
               o.ForceUnitText;
    // An insufficient section outranks the punching message, because the row has room for just one
    // of them.
    t.Message = sectionInsufficient ? T("   !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!! ") : message;
    return t;
}

// Collects the texts for punching, soil stress and bars from the unchanged record, then prints six
// content rows in one frame. It returns silently when the footing entry is outside its table.
void PrintSingleFootingDesign(std::int32_t record) {
    const model::OptionsState& o = model::Options;
    const double mu = common::NumberText.MomentUnitFactor, au = o.PressureUnitFactor, su = o.StressUnitFactor;
    FR r;
    TD d;
    rt::Get(model::FoundationFileNo, record, r);
    ReadFoundationDesign(record, d);
    const std::int32_t entry = r.Get(FR::FoundationNumber);
    if (!InTable<decltype(Model.SingleFootingTable)>(entry)) return;
    const model::SingleFootingEntry& e = Model.SingleFootingTable[entry];
    // Materials are counted from 0 in the section and from E1 in print. The columns are named
    // without the panel form for walls.
    const std::string title = " " + rt::RTrim(e.Label) + T(" TEKİL TEMELİ BETONARME SONUÇLARI  - ", " SINGLE FOOTING DESIGN RESULTS     - ") +
                              FootingColumnsText(r, false) + "    Material=E" + WholeText(FootingMaterial(e) + 1);
    const bool tonne = au == 1;
    const std::string volume = tonne ? " t/m³" : " kN/m³", area = tonne ? " t/m²" : " kN/m²";
    // A nonzero stress kind switches the labels from G to q, both for the calculated and for the
    // permitted stress; the values are printed the same way.
    const bool factored = Model.SoilStressKind != 0;
    const DesignLabels labels = Labels();

    const float fc = FoundationConcrete();
    // Places 1 and 3 are the x and y directions of a footing. A stored value equal to the strength
    // already counts as insufficient.
    const bool insufficient = fc <= d.Get(TD::Concrete(1)) || fc <= d.Get(TD::Concrete(3));
    const FootingPunchingTexts punching =
        SingleFootingPunching(d.Get(TD::PunchingResistance), d.Get(TD::PunchingDemand), d.Get(TD::TieBeamPunching), insufficient);
    const std::string soil = std::string(factored ? "  qzx =" : "  Gzx =") + FieldNum(d.Get(TD::StartBottomCorrection) * au, 7, 3) + area +
                             (factored ? " qzy =" : " Gzy =") + FieldNum(d.Get(TD::StartTopCorrection) * au, 7, 3) + area;
    // Count, diameter and spacing in one group: 8 bars of 12 at 20 print as "8ø12/20".
    const auto group = [&](model::I16 count, model::I16 dia, model::I16 spacing) {
        return WholeText(d.Get(count)) + Phi + WholeText(d.Get(dia)) + "/" + WholeText(d.Get(spacing));
    };
    std::string bottom, top;
    // The x bars come first; the y bars add a "+" only when x bars were written before them.
    if (d.Get(TD::BottomXCount) > 0) bottom = group(TD::BottomXCount, TD::BottomXDiameter, TD::BottomXSpacing) + T("(X yönü.)", "(X dir.) ");
    if (d.Get(TD::BottomYCount) > 0)
        bottom += (bottom.empty() ? "" : "+") + group(TD::BottomYCount, TD::BottomYDiameter, TD::BottomYSpacing) + T("(Y yönü.)", "(Y dir.) ");
    // Top bars need both a count and a diameter. The result is kept because the y group uses it to
    // decide on its "+".
    const bool topX = d.Get(TD::TopXCount) > 0 && d.Get(TD::TopXDiameter) > 0;
    if (topX) top = T(" (üst donatı)", " (top rebar) ") + group(TD::TopXCount, TD::TopXDiameter, TD::TopXSpacing) + T("(X yönü.)", "(X dir.) ");
    if (d.Get(TD::TopYCount) > 0 && d.Get(TD::TopYDiameter) > 0)
        top += (topX ? "+" : "") + group(TD::TopYCount, TD::TopYDiameter, TD::TopYSpacing) + T("(Y yönü.) (üst donatı)", "(Y dir. ) (top rebar) ");
    // Under ACI 318 the stress row shows the concrete strength; the section
    // check above took the stored values.
    if (common::Materials.DesignCodeIndex == 3) d.Set(TD::Concrete(1), fc), d.Set(TD::Concrete(3), fc);

    if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 30) PrintPageHeader(1);
    Engine.LineY += 5;
    PrintLine(Converted(title), Engine.LineX, Engine.LineY, 10, 1);
    FoundationTableLine(slab_beam::TopRule("", FootingWidths));
    // Two cells of 13 characters, 6 blanks and a number of 7, one for x and one for y.
    const auto values = [](double x, double y) { return "¡      " + FieldNum(x, 7, 2) + "¡      " + FieldNum(y, 7, 2) + "¡"; };
    const auto content = [](const std::string& text) { FoundationTableLine(slab_beam::PadText(text, 104) + "¡"); };
    const std::string free(10, ' ');
    content(T("¡              ¡     x  yönü ¡     y  yönü ¡", "¡              ¡     x  dir. ¡     y  dir. ¡") + free + "  I=" +
            FieldNum(r.Get(FR::StartJoint), 3, 0) + "   D=" + CountText(FootingThickness(e)) + " cm    Bx=" + FieldNum(FootingSizeX(e), 5, 0) +
            " cm    By=" + FieldNum(FootingSizeY(e), 5, 0) + " cm");
    // The record is laid out for spans; for a footing its start fields hold the x direction and
    // its end fields the y direction. The same goes for places 1 and 3 of the concrete and steel
    // values below.
    content("¡M max  " + o.MomentUnitText + "  " + values(d.Get(TD::StartBottomMoment) * mu, d.Get(TD::EndBottomMoment) * mu) + free + "  Ko=" +
            FieldNum(Model.SubgradeModulus * au, 7, 0) + volume + (factored ? "  qzem=" : "  Gzem=") + FieldNum(Model.SoilStress * au, 7, 0) + area);
    content(T("¡M amp. ", "¡M ftg. ") + o.MomentUnitText + "  " + values(d.Get(TD::StartTopMoment) * mu, d.Get(TD::EndTopMoment) * mu) + free + soil);
    content("¡" + labels.Stress + " " + o.StressUnitText + "  " + values(d.Get(TD::Concrete(1)) * su, d.Get(TD::Concrete(3)) * su) + free +
            punching.Forces);
    // The punching message shares this row because the forces it refers to stand directly above.
    content("¡" + labels.Compression + "    (cm²)  " + values(d.Get(TD::CompressionArea(1)), d.Get(TD::CompressionArea(3))) + free + punching.Message);
    std::string as = values(d.Get(TD::TensionArea(1)), d.Get(TD::TensionArea(3)));
    as.pop_back();  // the rebar label takes the closing rule's place
    content("¡" + labels.Tension + "     (cm²)  " + as + T("¡    DONATI :", "¡    REBAR  :") + bottom + top);
    FoundationTableLine(slab_beam::BottomRule("", FootingWidths));
}

// Prints a block of heads and five rows for each span of one strip or tie beam. The title, section
// and base slab data come from the first record, so all records of the range must belong to the
// same foundation.
void PrintContinuousFootingDesign(std::int32_t first, std::int32_t last, const model::SoilJointIndex& soil) {
    const model::OptionsState& o = model::Options;
    const double mu = common::NumberText.MomentUnitFactor, fu = o.ForceUnitFactor, su = o.StressUnitFactor;
    // A moment factor of 1 prints two decimals, other units one, in cells of 8 characters.
    const int decimals = mu == 1 ? 2 : 1;
    FR r;
    TD d;
    rt::Get(model::FoundationFileNo, first, r);
    ReadFoundationDesign(first, d);
    const int kind = r.Get(FR::FoundationKind);
    const std::int32_t entry = r.Get(FR::FoundationNumber);
    std::string title;
    // Continuous footing: the section, the lever of the rotations (m) and the
    // largest design soil pressure of its joints (t/m²).
    model::ContinuousFootingEntry strip;
    double lever = 0, pressure = 0;
    bool baseSlab = false;
    std::string slabArea, slabBars;
    if (kind == model::ContinuousFootingKind) {
        if (!InTable<decltype(Model.ContinuousFootingTable)>(entry)) return;
        strip = Model.ContinuousFootingTable[entry];
        const int B = StripBaseWidth(strip), Bo = StripWebWidth(strip), D = StripDepth(strip), Bh = StripBeamWidth(strip), Dh = StripBeamDepth(strip);
        // Metres from the node to the far edge: B = 120 cm gives 0.60 for a centred strip and 1.20
        // for an eccentric one.
        lever = StripEccentricSide(strip) != 0 ? B / 100.0 : B / 200.0;
        const SoilStressInputs in = ProjectSoilStressInputs();
        FR span;
        // Runs over the spans ahead of the printing, because the slab moment made from the largest
        // pressure is shown with the first span.
        for (std::int32_t q = first; q <= last; ++q) {
            rt::Get(model::FoundationFileNo, q, span);
            const std::int32_t joint = span.Get(FR::StartJoint);
            const int dir = model::SpanSoilRotationDirection(span.Get(FR::X1), span.Get(FR::Y1), span.Get(FR::X2), span.Get(FR::Y2));
            pressure = std::max(pressure, EvaluateJointStress(soil.Settlement(joint), soil.Rotation(joint, dir), lever, in).Governing);
        }
        // Taken while the first design record is still loaded. The area text fills the 12
        // characters of its cell, and the bar text is later added to the stirrups of every span.
        baseSlab = Bo < B;
        if (baseSlab) {
            slabArea = "As=" + FieldNum(d.Get(TD::BaseSlabArea), 8, 2) + " ";
            slabBars = "+" + Phi + WholeText(d.Get(TD::BaseSlabBarDiameter)) + "/" + WholeText(d.Get(TD::BaseSlabBarSpacing)) + common::LangText(" amp. ", " ftg. ");
        }
        title = " " + rt::RTrim(strip.Label) + common::LangText(" MÜTEMADİ TEMELİ", " CONTINUOUS FTG.") + "  " + "  Bo/D=" + WholeText(Bo) + "/" + WholeText(D);
        if (Bh > 0 && Dh > 0) title += common::LangText("   HATIL Bh/Dh=", "   PERIPHERAL BEAM Bh/Dh=") + WholeText(Bh) + "/" + WholeText(Dh);
        if (baseSlab) title += common::LangText("  AMPATMAN B/Da=", " BASE SLAB B/Da=") + WholeText(B) + "/" + WholeText(d.Get(TD::BaseSlabDepth));
        title += "   Material=E" + WholeText(StripMaterial(strip) + 1);
    } else {
        if (!InTable<decltype(Model.TieBeamTable)>(entry)) return;
        const model::TieBeamEntry& tie = Model.TieBeamTable[entry];
        int material = 0;
        // The tie beam takes the material of the project's first strip, else of the first single
        // footing, else of the first mat. With none of them in use it stays 0, printed as E1.
        if (StripAxis(Model.ContinuousFootingTable[1]) >= 1) material = StripMaterial(Model.ContinuousFootingTable[1]);
        else if (Model.SingleFootingTable[1].V1 >= 1) material = FootingMaterial(Model.SingleFootingTable[1]);
        else if (MatAxis1(Model.SlabFoundationTable[1]) >= 1) material = MatMaterial(Model.SlabFoundationTable[1]);
        title = " " + rt::RTrim(tie.Label) + common::LangText(" BAĞ KİRİŞİ", " TIE BEAM  ") + "  " + "  B/D=" + WholeText(TieWidth(tie)) + "/" +
                WholeText(TieDepth(tie)) + "   Material=E" + WholeText(material + 1);
        // A tie beam without results is skipped unless the option asks for it. Nothing has been
        // printed up to here, so leaving is harmless to the layout.
        if (Choices.Check2[25] == 0 && TieResultFlag(tie) == 0) return;
    }
    if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(1);
    Engine.LineY += 5;
    PrintLine(title, Engine.LineX, Engine.LineY, 10, 1);

    const DesignLabels labels = Labels();
    const float fc = FoundationConcrete();
    const bool aci = common::Materials.DesignCodeIndex == 3;
    // Ends are exchanged for strips only, when both the service option and the user's choice ask
    // for drawing-compatible output and the axis number is below 2000.
    const bool reversed = kind == model::ContinuousFootingKind && slab_beam::Services.DrawingCompatibleOption == 1 &&
                          Choices.DrawingCompatibleRebar != 0 && StripAxis(strip) < 2000;
    // The foundations' longitudinal cover (cm) of the detailing options.
    const double cover = DetailingValue("FoundationCover");
    for (std::int32_t q = first; q <= last; ++q) {
        rt::Get(model::FoundationFileNo, q, r);
        ReadFoundationDesign(q, d);
        std::string titleCell = T("¡   DONATI                         ¡", "¡   REINFORCED                     ¡");
        // The peripheral beam's bars are shown once, in the head of the last span, in place of the
        // plain column title. The text is padded to 35, the left rule and 34 characters.
        if (q == last && d.Get(TD::VerticalBarDiameter) > 0) {
            const std::string bars = T("¡HATIL:", "¡PER.BEAM:") + WholeText(d.Get(TD::HorizontalBarCount)) + Phi + WholeText(d.Get(TD::HorizontalBarDiameter)) +
                                     T("(yatay) + ", "(horiz.) +") + Phi + WholeText(d.Get(TD::VerticalBarDiameter)) + "/" +
                                     WholeText(d.Get(TD::VerticalBarSpacing)) + T(" (dusey)", " (vert.)");
            titleCell = slab_beam::PadText(bars, 35) + "¡";
        }
        const std::string blank12(12, ' ');
        std::string lengthCell, maCell = blank12, asCell = blank12, vrCell = blank12, vdCell = blank12;
        std::string hangerText, topText, straightText, bottomText, stirrupText;
        // Six characters with or without a member, so that two labels and the dash fill the 13 of
        // the first column.
        const auto endLabel = [](std::int32_t member) {
            if (member <= 0 || !InTable<decltype(Model.ColumnTable)>(member)) return std::string(6, ' ');
            return common::ElementLetter("S") + slab_beam::PadText(column_wall::MemberLabel(Model.ColumnTable[member].Number, Model.ColumnDivisor), 5);
        };
        const std::string spanLabel = endLabel(r.Get(FR::ColumnA)) + "-" + endLabel(r.Get(FR::ColumnB));
        const double dx = r.Get(FR::X2) - r.Get(FR::X1), dy = r.Get(FR::Y2) - r.Get(FR::Y1);
        // Length in plan from the end coordinates in metres: 3 along x and 4 along y give 5.00.
        // The cell text is 3 + 7 + 2 = 12 characters.
        const double L = std::sqrt(dx * dx + dy * dy);
        lengthCell = " L=" + FieldNum(L, 7, 2) + "m ";
        if (kind == model::ContinuousFootingKind) {
            // Must precede the bar texts and the rows, which read the exchanged fields. The record
            // is read anew for each span, so an exchange does not carry over to the next.
            if (reversed) ExchangeEnds(d);
            // The texts fill the right-hand column of the rows in turn: hanger and web bars, top
            // additions, straight and bent bars, bottom additions, stirrups.
            AddGroup(hangerText, d.Get(TD::MontageCount), d.Get(TD::MontageDiameter), "(mon.)");
            AddGroup(hangerText, d.Get(TD::WebBarCount), d.Get(TD::WebBarDiameter), T("(göv.)", "(web.)"));
            AddGroup(topText, d.Get(TD::LeftTopExtraCount), d.Get(TD::LeftTopExtraDiameter), T("(sol üst ila.)", "(lft top add.)"));
            AddGroup(topText, d.Get(TD::RightTopExtraCount), d.Get(TD::RightTopExtraDiameter), T("(sag üst ila.)", "(rgt top add.)"));
            AddGroup(straightText, d.Get(TD::StraightCount), d.Get(TD::StraightDiameter), T("(düz)", "(str)"));
            AddGroup(straightText, d.Get(TD::BentCount), d.Get(TD::BentDiameter), T("(pilye)", "(bent.)"));
            AddGroup(bottomText, d.Get(TD::LeftBottomExtraCount), d.Get(TD::LeftBottomExtraDiameter), T("(sol alt ila.)", "(lft bot add.)"));
            AddGroup(bottomText, d.Get(TD::RightBottomExtraCount), d.Get(TD::RightBottomExtraDiameter), T("(sağ alt ila.)", "(rgt bot add.)"));
            // The number is written only from 2 upwards, and an end spacing follows the normal
            // one: two sets of 8 at 20 and 10 print as "2ø8/20/10".
            const int sets = d.Get(TD::StirrupLegs);
            stirrupText = (sets >= 2 ? WholeText(sets) : "") + Phi + WholeText(d.Get(TD::StirrupDiameter)) + "/" + WholeText(d.Get(TD::StirrupSpacing));
            if (d.Get(TD::StirrupEndSpacing) > 0) stirrupText += "/" + WholeText(d.Get(TD::StirrupEndSpacing));
            stirrupText += T("(etriye)", "(stirrup)") + slabBars;
            if (baseSlab && q == first) {
                // Projection of the base slab beyond the web in metres, on both sides of a centred
                // strip and on one side of an eccentric one. B = 120 and Bo = 40 give 0.40 or
                // 0.80.
                const double l = (StripBaseWidth(strip) - StripWebWidth(strip)) / (StripEccentricSide(strip) != 0 ? 100.0 : 200.0);
                // Moment of a cantilever under even pressure, per metre of strip. A pressure of 20
                // t/m² on 0.40 m gives 20 x 0.16 / 2 = 1.6.
                const double Ma = pressure * l * l / 2;
                maCell = "Ma=" + FieldNum(Ma * mu, 8, 2) + " ";
                asCell = slabArea;
            }
            // The span's shear capacity against its design shear.
            const int s = d.Get(TD::StirrupEndSpacing) != 0 ? d.Get(TD::StirrupEndSpacing) : d.Get(TD::StirrupSpacing);
            const double vd = d.Get(TD::DesignShear);
            // The spacing is a divisor further down, so a span without stirrups must not get
            // there. Its two shear cells stay blank.
            if (s > 0 && vd > 0) {
                const int D = StripDepth(strip);
                // Concrete area in shear, in cm²: a depth of 80 with a cover of 5 and a web of 40
                // gives 75 x 40 = 3000.
                double Aw = (D - cover) * StripWebWidth(strip);
                const std::int32_t wall = r.Get(FR::WallPanel);
                if (wall != 0) {
                    model::VerticalMemberRecord panel;
                    // The link to the panel is followed only for a positive index and an open
                    // panel file. The beam it leads to adds its full section when it lies within
                    // the beam table.
                    if (wall > 0 && rt::Files.IsOpen(model::PanelFileNo)) rt::Get(model::PanelFileNo, wall, panel);
                    const std::int32_t beam = panel.Get(model::VerticalMemberRecord::PanelLink);
                    if (InTable<decltype(Model.BeamTable)>(beam)) Aw += static_cast<double>(Model.BeamTable[beam].Width) * Model.BeamTable[beam].Depth;
                } else if (StripBeamWidth(strip) != 0) {
                    // Without a wall the strip's own peripheral beam adds its area, less the
                    // cover. The two additions exclude each other.
                    Aw += (StripBeamDepth(strip) - cover) * StripBeamWidth(strip);
                }
                double Vc;
                if (aci) {
                    // The foundation's own concrete class, never the class the
                    // chapter printed before left in force.
                    const common::MaterialState& m = common::Materials;
                    // The lower bound of 0 keeps the root defined and the clamp keeps the class
                    // inside the table. Dividing by 1000 brings the result to the unit of the
                    // stored shear.
                    Vc = 0.5376 * std::sqrt(std::max(0.0f, m.ConcreteClassStrength[std::clamp(m.FoundationConcreteClass, 0, 20)])) * Aw / 1000;
                } else {
                    // The tensile strength is derived from the root of the concrete strength and
                    // reduced by the material factor. At 10 kg/cm² an area of 3000 cm² carries
                    // 0.65 x 10 x 3000 / 1000 = 19.5.
                    const double fctd = 1.106 * std::sqrt(std::max(0.0f, fc)) / common::MaterialFactor(5);
                    Vc = 0.65 * fctd * Aw / 1000;
                }
                // Two bars are counted for each stored stirrup set, spread over D / s spacings.
                // With 1.0 cm² of steel at 3650, D = 80 and s = 20 the share is 3650 x 4 / 1000 =
                // 14.6.
                const double Vw =
                    BarArea(2.0 * d.Get(TD::StirrupLegs), d.Get(TD::StirrupDiameter)) * common::SteelStrength(common::Materials.FoundationSteelClass) * D / s / 1000;
                double Vr = Vc + Vw;
                // Under ACI the reduction factor is applied to the sum of concrete and steel; the
                // index is clamped to the bounds of the factor table.
                if (aci) Vr *= model::CodeTables.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
                // The number is cut or filled to 11 characters so that the mark is the twelfth. A
                // capacity merely equal to the demand gets the second mark.
                vdCell = ("Vd=" + common::FormatNum(vd * fu, "####0.0") + std::string(11, ' ')).substr(0, 11) + (Vr > vd ? "ò" : "ñ");
                vrCell = slab_beam::PadText("Vr=" + common::FormatNum(Vr * fu, "####0.0"), 12);
            }
        } else if (d.Get(TD::HorizontalBarCount) < 1 || d.Get(TD::HorizontalBarDiameter) < 1) {
            // A tie beam: its top bars at the first bar place, its bottom bars
            // at the second.
            AddGroup(bottomText, d.Get(TD::LeftBottomExtraCount), d.Get(TD::LeftBottomExtraDiameter), T("(ust)", "(top)"), TiePhi);
            AddGroup(topText, d.Get(TD::LeftTopExtraCount), d.Get(TD::LeftTopExtraDiameter), T("(alt)", "(bot)"), TiePhi);
        } else {
            // A tie beam with horizontal bars in its record is described by those and by the
            // vertical bars with their spacing, in place of top and bottom groups.
            topText = WholeText(d.Get(TD::HorizontalBarCount)) + Phi + WholeText(d.Get(TD::HorizontalBarDiameter)) + T(" (yatay)", " (horiz.)");
            bottomText = Phi + WholeText(d.Get(TD::VerticalBarDiameter)) + "/" + WholeText(d.Get(TD::VerticalBarSpacing)) + T(" (dusey)", " (vert.)");
        }
        bool insufficient = false;
        // Tests both faces at both ends and the span. It has to run on the stored values, before
        // the ACI branch below overwrites them: compared with itself the strength would mark every
        // span insufficient.
        for (int k = 1; k <= 5; ++k) insufficient = insufficient || fc <= d.Get(TD::Concrete(k));
        // Replaces whatever the head cell held, the peripheral beam's bars included.
        if (insufficient) titleCell = T("  !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!");

        // A span's block is not begun with fewer than 25 units left. The first span is exempt, as
        // its room was checked before the title.
        if (PagedOutput() && Engine.LineY > Engine.UsablePageHeight - 25 && q > first) {
            FoundationTableLine(slab_beam::BottomRule("", SpanWidths));
            PrintPageHeader(1);
        }
        FoundationTableLine(q == first ? slab_beam::TopRule("", SpanWidths) : slab_beam::SeparatorRule("", SpanWidths));
        FoundationTableLine("¡" + slab_beam::PadText(spanLabel, 13) +
                  T("¡ altMsol¡ üstMsol¡    Mac.¡ altMsağ¡ üstMsağ¡", "¡ botMlft¡ topMlft¡   Mspan¡ botMrgt¡ topMrgt¡") + " L,  Vr, Vd " + titleCell);
        FoundationTableLine(slab_beam::SeparatorRule("", SpanWidths));
        // Prints the concrete strength in place of the stored values; the change stays in the
        // local record.
        if (aci)
            for (int k = 1; k <= 5; ++k) d.Set(TD::Concrete(k), fc);
        const auto M = [&](double v) { return "¡" + FieldNum(v * mu, 8, decimals); };
        const auto V = [](double v) { return "¡" + FieldNum(v, 8, 2); };
        // Joins label, five value cells, check cell and bar text. The label must come to 14
        // characters with its unit, since it is not padded here.
        const auto row = [&](const std::string& label, const std::string& cells, const std::string& check, const std::string& text) {
            FoundationTableLine(label + cells + "¡" + check + "¡" + slab_beam::PadText(text, 34) + "¡");
        };
        // The span cell of this row gives the place of the largest span moment in metres, 8
        // characters like a number, right above the moment itself.
        row(T("¡ Mduz.  ", "¡ Mcorr. ") + o.MomentUnitText,
            M(d.Get(TD::StartBottomCorrection)) + M(d.Get(TD::StartTopCorrection)) + "¡(" + FieldNum(r.Get(FR::MaxSpanMomentAt), 5, 2) + "m)" +
                M(d.Get(TD::EndBottomCorrection)) + M(d.Get(TD::EndTopCorrection)),
            lengthCell, hangerText);
        // The span moment comes from the analysis record, the end moments from the design record.
        row("¡ max M  " + o.MomentUnitText,
            M(d.Get(TD::StartBottomMoment)) + M(d.Get(TD::StartTopMoment)) + M(r.Get(FR::MaxSpanMoment)) + M(d.Get(TD::EndBottomMoment)) +
                M(d.Get(TD::EndTopMoment)),
            maCell, topText);
        // The places run 1, 2, 5, 3, 4 to follow the heads: start bottom and top, span, end bottom
        // and top. The two steel rows use the same order.
        row("¡ " + labels.Stress + " " + o.StressUnitText,
            V(su * d.Get(TD::Concrete(1))) + V(su * d.Get(TD::Concrete(2))) + V(su * d.Get(TD::Concrete(5))) + V(su * d.Get(TD::Concrete(3))) +
                V(su * d.Get(TD::Concrete(4))),
            asCell, straightText);
        row("¡ " + labels.Compression + "    (cm²)",
            V(d.Get(TD::CompressionArea(1))) + V(d.Get(TD::CompressionArea(2))) + V(d.Get(TD::CompressionArea(5))) + V(d.Get(TD::CompressionArea(3))) +
                V(d.Get(TD::CompressionArea(4))),
            vrCell, bottomText);
        row("¡ " + labels.Tension + "     (cm²)",
            V(d.Get(TD::TensionArea(1))) + V(d.Get(TD::TensionArea(2))) + V(d.Get(TD::TensionArea(5))) + V(d.Get(TD::TensionArea(3))) +
                V(d.Get(TD::TensionArea(4))),
            vdCell, stirrupText);
    }
    FoundationTableLine(slab_beam::BottomRule("", SpanWidths));
}

// Opens the chapter and prints the runs in the order they are listed; kinds other than strip, tie
// beam and single footing are passed over.
void PrintFoundationDesign() {
    const std::vector<combined::FoundationRun> runs = combined::FoundationRuns();
    const auto shown = [](const combined::FoundationRun& g) {
        // A tie beam alone does not open the chapter unless it has results, and its index is
        // checked before the table is read.
        if (g.Kind != model::TieBeamKind) return true;
        return InTable<decltype(Model.TieBeamTable)>(g.Section) && TieResultFlag(Model.TieBeamTable[g.Section]) >= 1;
    };
    // Decided before the page header, so an empty chapter leaves no page and no index entry.
    if (std::none_of(runs.begin(), runs.end(), shown)) return;
    PrintPageHeader(0);
    column_wall::StartChapterEntry(FoundationDesignChapter, "TEMEL BETONARME HESAP SONUÇLARI", "FOUNDATION DESIGN RESULTS");
    Engine.LineY += 3;
    PrintLine(T("TEMEL BETONARME HESAP SONUÇLARI", "FOUNDATION DESIGN RESULTS"), Engine.LineX, Engine.LineY, 10, 1);
    // The joints' soil records, read once for the whole chapter.
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    for (const combined::FoundationRun& g : runs) {
        // The index goes to the strip printer only; a single footing's soil stresses are already
        // in its design record.
        if (g.Kind == model::ContinuousFootingKind || g.Kind == model::TieBeamKind) PrintContinuousFootingDesign(g.First, g.Last, soil);
        else if (g.Kind == model::SingleFootingKind) PrintSingleFootingDesign(g.First);
    }
}

}  // namespace dralip::foundation
