/*
 * Prints up to two tables for coupling beams: the diagonal bars of beams that have them, and the
 * span and shear conditions. A first pass over the beams counts those with and without diagonal
 * bars, and the counts decide which tables appear. Both tables share one frame description, one
 * row start from ValuesOf and one page-break routine. Printing runs on the shared Engine position,
 * so the order of the calls is the layout. ValuesOf also switches the current material to its
 * beam.
 */
#include "dralip/chapters/wall_effect/coupling_beam_shear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/member_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::wall_effect {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using common::FormatNum;
using common::LangText;

// The clamp keeps the loops inside the beam table whatever count the model holds; a negative count
// gives no beams.
int FrameBeams() { return std::clamp<int>(model::Model.BeamCount, 0, decltype(model::Model.BeamTable)::Upper); }
bool Coupling(int i) { return model::CouplingBeam(model::Model, i); }

// Padding comes before the cut, so a short text is filled and a long one truncated to the same
// width, which keeps the columns aligned.
std::string Cell(const std::string& text, int width) { return rt::Left(text + rt::Space(width), width); }
std::string Plain(double v) { return rt::LTrim(rt::Str(v)); }
// A text converted for the printer font, padded and cut to the width.
std::string PadPrintText(const std::string& text, int width) {
    // Conversion comes before padding, so the width is counted in converted characters.
    int offset = 0;
    return Cell(ConvertTurkishChars(text, offset), width);
}

// Moves down 3 mm before printing, so LineY afterwards is the position of the line just printed,
// not of the next free one.
void Line(const std::string& text) {
    Engine.LineY += 3;
    int offset = 0;
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, 0);
}

// Widths must match the columns drawn in the two headings, since the frame lines are built from
// Widths while the headings are fixed text.
struct Table {
    const char* TurkishTitle;
    const char* EnglishTitle;
    const char* TurkishHeading;
    const char* EnglishHeading;
    std::vector<int> Widths;
};

const Table Design{"  BOŞLUKLU PERDE BAĞ KİRİŞİ KESME HESABI   ", "  TIE BEAM WALLS WITH HOLES SHEAR DESIGN    ",
                   "¡  Kiriş ¡   bw/h   ¡    Ln    ¡    Vd     ¡ Asd=Vd/(2 fyd sinÍ) ¡     Çapraz donatı  ¡",
                   "¡  Beam  ¡   bw/h   ¡    Ln    ¡    Vd     ¡ Asd=Vd/(2 fyd sinÍ) ¡     Cross rebar    ¡",
                   {8, 10, 10, 11, 21, 20}};
const Table Check{"  BOŞLUKLU PERDE BAĞ KİRİŞİ ÇAPRAZ DONATI KONTROLU   ", "  TIE BEAM WALLS WITH HOLES CROSS REBAR CHECK    ",
                  "¡  Kiriş ¡   bw/h   ¡    Ln    ¡    Vd     ¡ Ln > 2×h       ¡ Vd < 1.5×bw×d  ¡",
                  "¡  Beam  ¡   bw/h   ¡    Ln    ¡    Vd     ¡ Ln > 2×h       ¡ Vd < 1.5×bw×d  ¡",
                  {8, 10, 10, 11, 16, 16}};

// The tee goes between columns only, never before the first. Design's widths add up to 80, so five
// tees and two ends make a line of 87 characters.
std::string Frame(const Table& t, char left, char tee, char right) {
    std::string s(1, left);
    for (std::size_t k = 0; k < t.Widths.size(); ++k)
        s += (k ? std::string(1, tee) : "") + std::string(static_cast<std::size_t>(t.Widths[k]), '\xC4');
    return s + right;
}

// LineX is set before anything is printed because Line starts each row there. The title goes at
// the current LineY without moving it.
void TableHead(const Table& t) {
    Engine.LineX = 13;
    PrintLine(PrintableText(LangText(t.TurkishTitle, t.EnglishTitle)) + model::Options.MomentUnitText, Engine.LineX, Engine.LineY, 10, 1);
    Line(Frame(t, '\xDA', '\xC2', '\xBF'));
    Engine.LineY += 3;
    PrintLine(PrintableText(LangText(t.TurkishHeading, t.EnglishHeading)), Engine.LineX, Engine.LineY, 8, 0);
    Line(Frame(t, '\xC3', '\xC5', '\xB4'));
}

// Runs after a row has been printed: it closes the frame, starts a page and repeats the heading.
// The 10 mm margin leaves room for the closing line. The text file is not broken into pages here.
void BreakPage(const Table& t) {
    if (Engine.LineY > Engine.UsablePageHeight - 10 && Engine.OutputMode != OutputTextFile) {
        Line(Frame(t, '\xC0', '\xC1', '\xD9'));
        PrintPageHeader(1);
        TableHead(t);
    }
}

// The values of beam i that both tables print.
struct BeamValues {
    double fctd = 0, bw = 0, h = 0, d = 0;
    float Ln = 0;
    std::string Start;  // the first three cells
};

BeamValues ValuesOf(int i) {
    BeamValues v;
    const model::BeamEntry& e = model::Model.BeamTable[i];
    // Must come before the strength lookups, which depend on the material made current here. The
    // choice stays in force after the return.
    common::SetElementMaterial(e.MaterialNumber);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    // In kg/cm². With fck = 250 and a material factor of 1.5, 1.106 × 15.81 / 1.5 gives about
    // 11.66.
    v.fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    v.bw = e.Width;
    v.h = e.Depth;
    v.d = v.h - model::Options.Value[10][1];
    shear_punching::BeamSpanExtent span;
    shear_punching::BeamSpanChain(i, span, 0);
    v.Ln = static_cast<float>(span.Clear);
    v.Start = "¡" + Cell(common::ElementLetter("K") + column_wall::MemberLabel(e.Number, model::Model.BeamDivisor), 8) + "¡" +
              Cell(" " + Plain(v.bw) + "/" + Plain(v.h), 10) + "¡" + FieldNum(v.Ln, 7, 2) + "   ¡";
    return v;
}

}  // namespace

// The span comes in metres and is compared in centimetres. For 1.5 m and a height of 60 cm the
// cell reads Ln=150>2×60 with the mark for met; at 75 cm the sign is = and the condition counts as
// not met.
std::string SpanCondition(double clearSpanM, double heightCm) {
    const double span = 100 * clearSpanM, twice = 2 * heightCm;
    const char* sign = twice > span ? "<" : twice < span ? ">" : "=";
    const char* mark = twice < span ? " ò" : " ñ";
    return " Ln=" + FormatNum(span, "###0") + sign + "2×" + FormatNum(heightCm, "##0") + mark;
}

// The comparison uses the unscaled forces; forceFactor changes only the printed limit. Equality
// counts as not met and prints the > sign.
std::string ShearCondition(double designShear, double limit, double forceFactor) {
    const bool met = limit > designShear;
    return std::string(" Vd ") + (met ? "<" : ">") + FormatNum(forceFactor * limit, "###0.00") + (met ? " ò" : " ñ");
}

void CouplingBeamShearChapter() {
    const int beams = FrameBeams();
    const double f = model::Options.ForceUnitFactor;
    // 1: count.
    long with = 0, without = 0;
    K bars;
    for (int i = 1; i <= beams; ++i) {
        rt::Get(model::BeamRebarFileNo, i, bars);
        if (!Coupling(i)) continue;
        if (bars.Get(K::DiagonalMarker) != 0) ++with;
        else ++without;
    }
    // Without coupling beams the chapter ends before any page header is printed.
    if (with + without == 0) return;
    B rec;
    // 3: the shear design of the beams with diagonal bars.
    if (with > 0) {
        PrintPageHeader(0);
        // 160 mm wide from 30 mm: the drawing stays inside the page.
        PlaceChapterPicture(CouplingBeamPicture, 160, 160 * 320 / 696.0);
        // The picture does not move the line position. It is 160 × 320 / 696, about 73.6 mm high,
        // so 85 mm clears it.
        Engine.LineY += 85;
        double x = Engine.LineX + 10;
        int offset = 0;
        PrintLine(ConvertTurkishChars("ln < 2×h " + LangText("ve", "and") + " Vd > 1.5×bw×d×fctd " + LangText("koşulu", "condition"), offset),
                  x, Engine.LineY, 8, 0);
        if (SeismicCodeIndex() == 6) Line("TBDY2018-4.5.4");
        Engine.LineY += 5;
        TableHead(Design);
        for (int i = 1; i <= beams; ++i) {
            rt::Get(model::BeamFileNo, i, rec);
            rt::Get(model::BeamRebarFileNo, i, bars);
            if (bars.Get(K::DiagonalMarker) == 0) continue;
            const BeamValues v = ValuesOf(i);
            rt::Get(model::BeamRebarFileNo, i, bars);
            // DiagonalMarker serves twice: a nonzero value selects the beam, and the same value is
            // printed in the Asd column. The force is scaled to the report's unit, the area is
            // not.
            Line(v.Start + FieldNum(f * bars.Get(K::DiagonalShear), 7, 2) + "    ¡" + "   " +
                 Cell(FieldNum(bars.Get(K::DiagonalMarker), 7, 2), 15) + "   ¡" +
                 Cell("     " + Plain(bars.Get(K::DiagonalCount)) + "í" + Plain(bars.Get(K::DiagonalDiameter)), 20) + "¡");
            BreakPage(Design);
        }
        Line(Frame(Design, '\xC0', '\xC1', '\xD9'));
    }
    // 4: the conditions of every coupling beam.
    if (without > 0) {
        // Starts a new page unless 25 mm plus 3 mm for each beam counted in without still fit: 10
        // beams need 55 mm. BreakPage handles a table that runs on further.
        if (Engine.UsablePageHeight - 25 - 3.0 * without < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(1);
        else Engine.LineY += 4;
        TableHead(Check);
        for (int i = 1; i <= beams; ++i) {
            rt::Get(model::BeamFileNo, i, rec);
            rt::Get(model::BeamRebarFileNo, i, bars);
            if (!Coupling(i)) continue;
            const BeamValues v = ValuesOf(i);
            rt::Get(model::BeamRebarFileNo, i, bars);
            const double Vd = bars.Get(K::DiagonalShear);
            // Divided by 1000 to give tonnes, the unit in which it is compared with Vd: 1.5 × 25 ×
            // 56 × 11.66 / 1000 is about 24.5 t.
            const double N = 1.5 * v.bw * v.d * v.fctd / 1000;
            Line(v.Start + FieldNum(f * Vd, 7, 2) + "    ¡" + PadPrintText(SpanCondition(v.Ln, v.h), 16) + "¡" +
                 PadPrintText(ShearCondition(Vd, N, f), 16) + "¡");
            BreakPage(Check);
        }
        Line(Frame(Check, '\xC0', '\xC1', '\xD9'));
        Engine.LineY += 3;
        PrintLine(LangText("Koşullarin her ikisinin de sağlanamaması durumunda çapraz donatı kullanılacaktır.",
                           "If both conditions cannot be met, cross reinforcement will be used."),
                  Engine.LineX, Engine.LineY, 8, 0);
    }
}

}  // namespace dralip::wall_effect
