/*
 * Finds the places where a beam end rests on another beam instead of a column, and checks the
 * carrying beam's stirrups there as hangers. CountBeamEndsOnBeams must run first, because the
 * chapter prints nothing while its count is zero. HangerPlacesOf collects the reactions at each
 * end of a beam, joining the continuing span, and marks the joint so that it is listed once.
 * CheckHangerPlace turns each place into capacities, and the chapter prints one row for each.
 * Pages, position and current material are shared state that the calls change.
 */
#include "dralip/chapters/wall_effect/hanger_rebar_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::wall_effect {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using common::LangText;

constexpr int HighestJoint = 100000;
// Holds the result of the last CountBeamEndsOnBeams run and is read through BeamEndsOnBeams.
long EndsOnBeams = 0;

bool InBeamTable(int b) { return b >= 1 && b <= decltype(model::Model.BeamTable)::Upper; }
// The range test comes first, so a support number of 0 or one past the table never indexes it.
bool PanelBeam(int b) { return InBeamTable(b) && model::Model.BeamTable[b].V15 != 0; }
int FrameBeams() { return std::clamp<int>(model::Model.BeamCount, 0, decltype(model::Model.BeamTable)::Upper); }

std::string Label(int beam) {
    return common::ElementLetter("K") + column_wall::MemberLabel(model::Model.BeamTable[beam].Number, model::Model.BeamDivisor);
}

std::string Cell(const std::string& text, int width) { return rt::Left(text + rt::Space(width), width); }
std::string Plain(double v) { return rt::LTrim(rt::Str(v)); }

void Line(const std::string& text) {
    Engine.LineY += 3;
    int offset = 0;
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, 0);
}

// Column widths of the frame, to be kept in step with the heading text and the row cells: 93
// characters, nine tees and two ends make 104.
const int Widths[10] = {8, 18, 19, 6, 9, 7, 7, 7, 7, 5};

std::string Frame(char left, char tee, char right) {
    std::string s(1, left);
    for (int k = 0; k < 10; ++k) s += (k ? std::string(1, tee) : "") + std::string(static_cast<std::size_t>(Widths[k]), '\xC4');
    return s + right;
}

void TableHead() {
    Engine.LineX = 13;
    std::string title = PrintableText(LangText("  KİRİŞ ASKI DONATISI KESME KONTROLU   ", "  BEAM HANGER REBAR SHEAR CHECK   ")) +
                        model::Options.MomentUnitText;
    if (common::Materials.DesignCodeIndex == 0 || common::Materials.DesignCodeIndex == 1) title += "     (TS500-8.1.2)";
    PrintLine(title, Engine.LineX, Engine.LineY, 10, 1);
    Line(Frame('\xDA', '\xC2', '\xBF'));
    Engine.LineY += 3;
    PrintLine(PrintableText(LangText(
                  "¡  Kiriş ¡  Tali Kiriş      ¡    Askı Donatısı  ¡ Asw  ¡  Bw/H   ¡   Vc  ¡   Vw  ¡   Vr  ¡   Vd  ¡ ò,ñ ¡",
                  "¡  Beam  ¡  Drop beams      ¡    Hanger Rebar   ¡ Asw  ¡  Bw/H   ¡   Vc  ¡   Vw  ¡   Vr  ¡   Vd  ¡ ò,ñ ¡")),
              Engine.LineX, Engine.LineY, 8, 0);
    Line(Frame('\xC3', '\xC5', '\xB4'));
}

void TableFoot() { Line(Frame('\xC0', '\xC1', '\xD9')); }

// The formula block over the lower right of the picture; the line position stays.
void FormulaBlock() {
    const int code = common::Materials.DesignCodeIndex;
    // Offsets are measured from the current line position, and local copies are handed to
    // PrintLine so that Engine's own position stays put.
    const auto at = [](const std::string& text, double dx, double dy) {
        double x = Engine.LineX + dx, y = Engine.LineY + dy;
        int offset = 0;
        PrintLine(ConvertTurkishChars(text, offset), x, y, 8, 0);
    };
    if (code == 5) {
        at("  Vc=0.79 ×(100 × As/(bv × d)·³³ × (400/d)¼ / ym    [BS 8110]", 70, 70);
        at("  V < Vc + 4 > Asw/s = 4 × b / 0.87 / fyw,  V > Vc + 4 > Asw/s = b × (V-Vc) / 0.87 / fyw", 70, 73);
    } else if (code == 3) {
        // The square-root coefficients depend on the stress unit: 0.53 belongs to kg/cm² and 0.17
        // to MPa. The unit is recognised by a force factor of exactly 1.
        if (model::Options.ForceUnitFactor == 1.0f) {
            at("  Vc=0.53 × ûfc' × bw × d [ACI 318]", 70, 70);
            at("  Vw=Asw/s×fyw×d <  Vr=â×(Vc+Vw), Av=n×Asw > 0.2×ûfc'×bw×s/fyt", 70, 73);
        } else {
            at("  Vc=0.17 × ûfc' × bw × d [ACI 318]", 70, 70);
            at("  Vw=Asw/s×fyw×d <  Vr=â×(Vc+Vw), Av=n×Asw > 0.062×ûfc'×bw×s/fyt", 70, 73);
        }
    } else {
        // Uses the general beam and column concrete class, since no carrying beam has been chosen
        // yet; CheckHangerPlace uses the class of its own beam.
        const double fctd = 1.106 * std::sqrt(common::ConcreteStrength(common::Materials.BeamColumnConcreteClass)) / common::MaterialFactor(5);
        at("  fctd=" + common::FormatNum(fctd * model::Options.StressUnitFactor, "###0.0#") + model::Options.StressUnitText, 80, 70);
        at("  Vcr=0.65·fctd·bw·d,  Vc=0.80·Vcr", 80, 73);
        at("  Vw=Asw/s·fywd·d,  Vr=Vc+Vw> Vd", 80, 76);
    }
}

// The reaction parts of one end's shears: G, Q, H with their sign, T, E, W in magnitude.
struct Reaction {
    double G = 0, Q = 0, H = 0, T = 0, E = 0, W = 0;
};

// Adds one span's shears to a running total, so a second call joins the continuing span. The sign
// turns the shear at either end into a load on the carrying beam. The largest magnitudes for E and
// W are picked within each span before they are added: cases of 8 and -6 give 8.
void Add(Reaction& r, const B& rec, const model::CaseArray& shear, double sign) {
    r.G += sign * rec.Get(shear, 1);
    r.Q += sign * rec.Get(shear, 2);
    r.H += sign * rec.Get(shear, 8);
    r.T += std::fabs(rec.Get(shear, 15));
    double e = 0;
    for (int c = 9; c <= 12; ++c) e = std::max(e, static_cast<double>(std::fabs(rec.Get(shear, c))));
    r.E += e;
    r.W += std::max(std::fabs(rec.Get(shear, 13)), std::fabs(rec.Get(shear, 14)));
}

// A beam end qualifies when it has no column, two crossing beams are recorded, and the first of
// them is not a panel beam.
bool Candidate(int column, int supportA, int supportB) { return !PanelBeam(supportA) && column == 0 && supportA > 0 && supportB > 0; }

}  // namespace

// Counts beam ends, not joints, so two spans meeting over the same carrying beam can count twice.
// With the beam file closed the count is zero.
void CountBeamEndsOnBeams() {
    EndsOnBeams = 0;
    if (!rt::Files.IsOpen(model::BeamFileNo)) return;
    B r;
    for (int g = 1; g <= FrameBeams(); ++g) {
        rt::Get(model::BeamFileNo, g, r);
        if (r.Get(B::PanelRecord) != 0) continue;
        if (Candidate(r.Get(B::StartColumn), r.Get(B::StartCrossBeam1), r.Get(B::StartCrossBeam2))) ++EndsOnBeams;
        if (Candidate(r.Get(B::EndColumn), r.Get(B::EndCrossBeam1), r.Get(B::EndCrossBeam2))) ++EndsOnBeams;
    }
}

long BeamEndsOnBeams() { return EndsOnBeams; }

// The caller keeps handled across all beams and must size it to HighestJoint + 1, because joints
// are used directly as indexes into it.
std::vector<HangerPlace> HangerPlacesOf(int h, std::vector<unsigned char>& handled) {
    std::vector<HangerPlace> places;
    B r, other;
    rt::Get(model::BeamFileNo, h, r);
    const double dead = model::CodeTables.DesignDeadFactor, live = model::CodeTables.DesignLiveFactor;
    // A joint number outside the range gets a dummy flag that is cleared on every access, so such
    // a joint is never taken as handled.
    const auto joint = [&](int j) -> unsigned char& {
        static unsigned char outside = 0;
        outside = 0;
        return j >= 0 && j <= HighestJoint ? handled[static_cast<std::size_t>(j)] : outside;
    };
    for (int end = 0; end < 2; ++end) {
        const int column = r.Get(end == 0 ? B::StartColumn : B::EndColumn);
        const int supportA = r.Get(end == 0 ? B::StartCrossBeam1 : B::EndCrossBeam1);
        const int supportB = r.Get(end == 0 ? B::StartCrossBeam2 : B::EndCrossBeam2);
        const int j = r.Get(end == 0 ? B::StartNode : B::EndNode);
        if (!Candidate(column, supportA, supportB) || joint(j) != 0) continue;
        HangerPlace place;
        place.CarryingBeam = supportA;
        place.Label = Label(h);
        Reaction v;
        // Right-end shears are negated so that both spans load the carrier in the same sense: -6
        // at this beam's right end and 5 at the next one's left end add up to 11.
        Add(v, r, end == 0 ? B::LeftShear : B::RightShear, end == 0 ? 1 : -1);
        const int neighbour = r.Get(end == 0 ? B::PreviousSpan : B::NextSpan);
        if (neighbour > 0 && InBeamTable(neighbour)) {
            rt::Get(model::BeamFileNo, neighbour, other);
            place.Label += "+" + Label(neighbour);
            Add(v, other, end == 0 ? B::RightShear : B::LeftShear, end == 0 ? -1 : 1);
        }
        // Takes the largest of the factored and the unfactored combinations. With factors 1.4 and
        // 1.6, G = 10, Q = 4, E = 5 and the rest 0, the results are 20.4, 14, 19 and 14, so Vd is
        // 20.4.
        place.Vd = std::max({dead * v.G + live * v.Q, v.G + v.Q + v.H + v.T, v.G + v.Q + v.E, v.G + v.Q + v.W});
        const bool oneCarrier = InBeamTable(supportA) && InBeamTable(supportB) &&
                                model::Model.BeamTable[supportA].Number == model::Model.BeamTable[supportB].Number;
        // An uplifting reaction is kept only where both crossing beams carry the same number.
        // Leaving before the joint is marked lets another beam at the same joint still be
        // considered.
        if (place.Vd < 0 && !oneCarrier) continue;
        places.push_back(place);
        joint(j) = 1;
    }
    return places;
}

HangerCheck CheckHangerPlace(const HangerPlace& place) {
    HangerCheck c;
    const int M = place.CarryingBeam;
    const model::BeamEntry& e = model::Model.BeamTable[M];
    K bars;
    rt::Get(model::BeamRebarFileNo, M, bars);
    // Sets the classes and factors that the lines below read through mat, a reference to the
    // shared state, so it has to come before them.
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    double fywd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
    const double bw = e.Width, d = e.Depth - model::Options.Value[10][1];
    // Code 3 works with strengths free of material factors and instead reduces the sum of Vc and
    // Vw by a phi factor further down.
    if (mat.DesignCodeIndex == 3) {
        const double fc = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
        fywd = common::SteelStrength(mat.CurrentStirrupClass);
        c.Vc = 0.5376 * std::sqrt(fc) * bw * d / 1000;
    } else {
        // With fctd = 11.66, bw = 25 and d = 56, 0.65 × 11.66 × 25 × 56 / 1000 is about 10.6 t,
        // and 0.8 of it gives Vc = 8.5 t.
        c.Vc = 0.8 * (0.65 * fctd * bw * d / 1000);
    }
    c.Spacing = bars.Get(K::CheckedStirrupSpacing);
    // The first nonzero spacing wins. The final 15 cm keeps the division for Vw from meeting a
    // zero.
    if (c.Spacing == 0) c.Spacing = bars.Get(K::StirrupSpacing2);
    if (c.Spacing == 0) c.Spacing = bars.Get(K::StirrupSpacing);
    if (c.Spacing == 0) c.Spacing = 15;
    c.StirrupDiameter = bars.Get(K::StirrupDiameter);
    // Two legs per stirrup set. Dividing mm² by 127.3, which is 400 / π, gives the bar area in
    // cm²: two sets of 10 mm make 4 × 100 / 127.3 = 3.14 cm².
    const double n = 2.0 * bars.Get(K::StirrupSets);
    c.Asw = n * c.StirrupDiameter * c.StirrupDiameter / 127.3;
    // Half of the place's reaction is checked, and the Vd column prints this half. A value equal
    // to Vr still passes.
    c.V = place.Vd / 2;
    c.Vw = c.Asw / c.Spacing * fywd * d / 1000;
    c.Vr = c.Vc + c.Vw;
    if (mat.DesignCodeIndex == 3)
        c.Vr = model::CodeTables.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)] * (c.Vc + c.Vw);
    c.Satisfied = !(c.V > c.Vr);
    return c;
}

void HangerRebarShearChapter() {
    model::ProjectModel& m = model::Model;
    const int beams = FrameBeams();
    // 1: anything to print at all.
    bool candidate = false;
    B r;
    for (int g = 1; g <= beams; ++g) {
        rt::Get(model::BeamFileNo, g, r);
        if (r.Get(B::PanelRecord) != 0) continue;
        if (Candidate(r.Get(B::StartColumn), r.Get(B::StartCrossBeam1), r.Get(B::StartCrossBeam2)) ||
            Candidate(r.Get(B::EndColumn), r.Get(B::EndCrossBeam1), r.Get(B::EndCrossBeam2)))
            candidate = true;
    }
    if (!candidate || BeamEndsOnBeams() == 0) return;
    // 2, 3: page, drawing and formulas.
    PrintPageHeader(0);
    // Recorded after the page header but before the drawing, so that an empty table can be taken
    // back while the header stays.
    const std::int32_t lines = Pages.LineRecordCount, texts = Pages.TextRecordCount;
    PlaceChapterPicture(HangerRebarPicture, 589 / 3.75, 315 / 3.75);
    // Called before the line moves on, because its offsets of 70 to 76 mm are measured from the
    // top of the picture, which is 84 mm high.
    FormulaBlock();
    Engine.LineY += 90;
    // 4, 5, 6: the table.
    TableHead();
    // One flag per joint for the whole chapter, so a joint reached from both of its spans gives a
    // single row, under the lower-numbered beam that qualifies first.
    std::vector<unsigned char> handled(HighestJoint + 1, 0);
    const double f = model::Options.ForceUnitFactor;
    long rows = 0;
    for (int h = 1; h <= beams; ++h) {
        if (PanelBeam(h)) continue;
        for (const HangerPlace& place : HangerPlacesOf(h, handled)) {
            const HangerCheck c = CheckHangerPlace(place);
            // Checked before the row is printed, so a new page is opened only when a row is there
            // to go on it.
            if (Engine.LineY > Engine.UsablePageHeight - 10 && Engine.OutputMode != OutputTextFile) {
                TableFoot();
                PrintPageHeader(1);
                TableHead();
            }
            const model::BeamEntry& e = m.BeamTable[place.CarryingBeam];
            // The spacing is printed rounded down while Vw was found with the full value: 12.5 cm
            // appears as 12. Forces are scaled by f for printing only.
            std::string row = "¡" + Cell(Label(place.CarryingBeam), 8) + "¡" + Cell(place.Label, 18) + "¡" +
                              Cell("í" + Plain(c.StirrupDiameter) + "/" + Plain(std::floor(c.Spacing)), 19) + "¡" + FieldNum(c.Asw, 6, 2) +
                              "¡" + Cell(" " + Plain(e.Width) + "/" + Plain(e.Depth), 9) + "¡" + FieldNum(f * c.Vc, 7, 2) + "¡" +
                              FieldNum(f * c.Vw, 7, 2) + "¡" + FieldNum(f * c.Vr, 7, 2) + "¡" + FieldNum(f * c.V, 7, 2) + "¡" +
                              (c.Satisfied ? "   ò " : "   ñ ") + "¡";
            Line(row);
            ++rows;
        }
    }
    // 7: the foot; an empty table leaves nothing on the graphic page.
    TableFoot();
    // Resetting the two counts drops the line and text records added since they were saved,
    // including the formulas and the empty frame.
    if (rows == 0) {
        Pages.LineRecordCount = lines;
        Pages.TextRecordCount = texts;
    }
}

}  // namespace dralip::wall_effect
