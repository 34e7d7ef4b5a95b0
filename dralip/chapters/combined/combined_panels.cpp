/*
 * Prints the shear wall panels, one block of text lines and one scaled picture per panel. The
 * chapter loop sorts the walls, indexes the openings once and refills a single PanelBlock from the
 * result files record by record. Building a block sets the member's material in shared state,
 * derives sizes and stresses, then appends the load-case table, the design table and, where there
 * is soil bending, one more column to that table. The steps depend on that order, because later
 * ones read fields, line positions and the material class left by earlier ones. The picture is
 * drawn from the finished block.
 */
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/existing_bars.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/panel_footing_block.h"
#include "dralip/chapters/layout/dimension_lines.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_reactions.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::combined {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using VM = VerticalMemberRecord;
using VR = VerticalRebarRecord;

namespace {

// The level at the foot of a column, as the start-up's member preparation
// left it in the column table.
double ColumnBaseLevel(std::int32_t c) {
    // A column number outside the table gives level 0 instead of an outside read; BuildPanelBlock
    // calls this only for numbers above 0.
    if (c < 1 || c > decltype(Model.ColumnTable)::Upper) return 0;
    return Model.ColumnTable[c].V23;
}

// Takes the mesh row, which is the web bar code less 10000, so code 10003 means row 3. A row
// outside the library gives null, and the callers then print zero diameters and spacings with an
// empty name.
const model::MeshEntry* Mesh(int row) {
    const model::BarLibraryState& lib = model::BarLibraries;
    if (row < 1 || row > decltype(lib.MeshLibrary)::Upper) return nullptr;
    return &lib.MeshLibrary[row];
}

// Lines and Bold are read by the same index when the block is printed, so lines are added through
// here to keep the two equally long.
void Add(PanelBlock& b, const std::string& text, int bold = 0) {
    b.Lines.push_back(text);
    b.Bold.push_back(bold);
}

// The load-case table of the panel, from line 2.
void LoadCaseTable(PanelBlock& b) {
    const PanelFoundationInputs& in = Inputs;
    Add(b, common::LangText("KOMBİNASYON    maxNd    üstMx    altMx    üstMy    altMy       Tx       Ty",
                            "COMBINATION    maxNd     upMx     dwMx     upMy     dwMy       Tx       Ty"),
        1);
    const VM& r = b.Member;
    // Builds one table row from load case k. w1 is the width of the first number: eleven-character
    // labels take 9 and twelve-character ones such as the soil row take 8, so both fill the 20
    // places up to the end of the maxNd heading.
    const auto row = [&](const std::string& label, int k, int w1, double scale) {
        const auto v = [&](rt::LoadCaseField f) { return static_cast<double>(r.Get(f, k)) * scale; };
        Add(b, PrintableText(label) + FieldNum(in.ForceFactor * v(VM::AxialForce), w1, 2) + FieldNum(in.MomentFactor * v(VM::TopMomentX), 9, 2) +
                   FieldNum(in.MomentFactor * v(VM::BottomMomentX), 9, 2) + FieldNum(in.MomentFactor * v(VM::TopMomentY), 9, 2) +
                   FieldNum(in.MomentFactor * v(VM::BottomMomentY), 9, 2) + FieldNum(in.ForceFactor * v(VM::ShearX), 9, 2) +
                   FieldNum(in.ForceFactor * v(VM::ShearY), 9, 2));
    };
    for (int k = 1; k <= 7; ++k) row(CombinationLabel(k, 11), k, 9, 1);
    if (in.SoilThrustCase == 1) row(common::LangText("Zemin itkisi", "Soil        "), 8, 8, 1);
    // The four horizontal seismic cases lie in positions 9 to 12 of the record, the same ones
    // DesignLines searches for the largest axial force.
    for (int i = 0; i < 4; ++i) row(SeismicCaseLabel(i, in.SignedSeismicCases != 0, 11), 9 + i, 9, 1);
    // This row has no case of its own: it is case 1 scaled by 2/3 of Sds, so with Sds = 1.2 the
    // dead load values are printed times 0.8.
    if (in.SeismicCode == 6) row(common::LangText("Z-Deprem   ", "Z-Seismic  "), 1, 9, 2.0 / 3.0 * in.SpectralSds);
    if (in.VerticalSeismicMode == 2) row("Z-Modal     ", in.CaseLayoutFlag > 0 ? 22 : 20, 9, 1);
    row(common::LangText("X-Rüzgar   ", "X-Wind     "), 13, 9, 1);
    row(common::LangText("Y-Rüzgar   ", "Y-Wind     "), 14, 9, 1);
    if (in.ThermalLoad != 0) row(common::LangText("Isi etkisi ", "Thermal    "), 15, 9, 1);
    if (in.RecentSeismicCode() && in.TwoStageAnalysis == 1) {
        row(common::LangText("X-1.aşamaDep", "X-1.stageSei"), 16, 8, 1);
        row(common::LangText("Y-1.aşamaDep", "Y-1.stageSei"), 17, 8, 1);
    }
    if (in.SeismicAnalysisMethod == 2) {
        row("X-Time Hist", 21, 9, 1);
        row("Y-Time Hist", 22, 9, 1);
    }
}

// The material groups of the design lines.
bool Wood(const PanelBlock& b) {
    // A material number outside 0 to 10 counts as not wood and the table is not read. The test
    // looks at the material's kind, not its steel class, so a panel can be wood and still carry a
    // reinforced steel class.
    const int m = b.MaterialIndex;
    return m >= 0 && m <= 10 && common::Materials.MaterialTable[m].V5 == 5;
}

// The material line, the design table, the reinforcement and the warning.
void DesignLines(PanelBlock& b) {
    const PanelFoundationInputs& in = Inputs;
    // This is the class SetElementMaterial left in shared state for this panel. Setting another
    // member's material before this point would print the panel with the wrong group of rows.
    const int steel = common::Materials.CurrentSteelClass;
    const bool wood = Wood(b);
    // Classes below 6 and class 9 get steel ratio and area rows; the others get a tensile stress
    // row and mostly a material name instead of bars.
    const bool reinforced = steel < 6 || steel == 9;
    const VR& x = b.Rebar;
    Add(b, b.MaterialText + "     " + b.ConcreteClassText + "    " + b.SteelClassText + "   " + b.UnitText);
    // The vertical part of the reinforcement text.
    const int endCount = x.Get(VR::MainBarCount), endDia = x.Get(VR::MainBarDiameter);
    const int webCount = x.Get(VR::WebBarCount), webCode = x.Get(VR::WebBarCode);
    // One field holds two things: up to 10000 it is a bar diameter in mm, above that a mesh
    // library row plus 10000. Code 12 prints as a 12 mm bar, code 10005 looks up row 5.
    const model::MeshEntry* mesh = webCode > 10000 ? Mesh(webCode - 10000) : nullptr;
    std::string vertical;
    // Four end bars of 14 mm give "2×4", the diameter sign and "14+"; the closing plus joins them
    // to the web bars that follow.
    if (endCount >= 1) vertical += "2×" + Whole(endCount) + Phi() + Whole(endDia) + "+";
    if (webCount >= 1) {
        if (webCode <= 10000) {
            vertical += "2×" + Whole(webCount) + Phi() + Whole(webCode) + common::LangText(" (düşey)", " (vertical)");
        } else {
            // The library keeps a mesh's spacings in mm; the report's bar texts give spacings in cm.
            const double d1 = mesh ? mesh->MeshDiameter1 : 0, s1 = mesh ? mesh->MeshSpacing1 / 10 : 0;
            vertical += "2×" + Phi() + Shortest(d1) + (mesh && mesh->BarsPerPlace1 == 2 ? "d" : "") + "/" + Shortest(s1) +
                        common::LangText(" (düşey)", " (vertical)") + "<" + (mesh ? mesh->MeshName : std::string()) + ">";
        }
    }
    // Class 9 drops the doubling prefix. Both the end bars and the web bars may have added one,
    // hence the loop, which ends because each pass removes one.
    if (steel == 9) {
        std::string::size_type at;
        while ((at = vertical.find("2×")) != std::string::npos) vertical.erase(at, std::string("2×").size());
    }
    // Axial-load check.
    const auto nd = [&](int k) { return static_cast<double>(b.Member.Get(VM::AxialForce, k)); };
    // Factored gravity load: dead load in full and live load reduced by Cqa, so Cqa has to be set
    // in the block before this runs.
    const double n1 = in.DeadLoadFactor * nd(1) + b.Cqa * in.LiveLoadFactor * nd(2);
    double e = 0;
    // The seismic cases carry either sign, so the largest magnitude is taken and added as
    // compression to the unfactored gravity load.
    for (int k = 9; k <= 12; ++k) e = std::max(e, std::fabs(nd(k)));
    double n2 = e + nd(1) + b.Cqa * nd(2);
    // The vertical earthquake enters with a weight of 0.3, either as a share of dead load or from
    // its own case. With Sds = 1 and a dead load of 100, the share adds 0.3 × 2/3 × 100 = 20.
    if (in.VerticalSeismicMode == 1) n2 += 0.3 * (2.0 / 3.0) * in.SpectralSds * nd(1);
    else if (in.VerticalSeismicMode == 2) n2 += 0.3 * nd(20);
    const double alpha = in.RecentSeismicCode() ? 0.35 : 0.5;
    // The needed capacity is the larger of the two limits. With n1 = 300 and n2 = 200 under a
    // recent code, 300 / 0.6 = 500 and 200 / 0.35 = 571.4, so 571.4 governs. Without a seismic
    // code only the first limit counts.
    double required = n1 / 0.6;
    if (in.ProjectSeismicCode > 0 && n2 / alpha > required) required = n2 / alpha;
    // Area in cm² times strength in kg/cm², over 1000, gives tonnes to match the axial forces:
    // 10000 cm² at 250 carries 2500. The flag is only raised here, so a failure found by the
    // stress check in BuildPanelBlock stays.
    if (steel < 6 && b.Area * b.ClassStrength / 1000 < required) b.Insufficient = 1;
    const std::string warning = b.Insufficient == 1 ? common::LangText("     !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!   ") : "";
    // The horizontal part.
    std::string horizontal;
    // The horizontal bars follow the same code: plain web bars go with the tie diameter and
    // spacing, a mesh with its second direction.
    if (webCode <= 10000) {
        horizontal = Phi() + Whole(x.Get(VR::TieDiameter)) + "/" + Whole(x.Get(VR::TieSpacing)) + common::LangText(" (yatay)", " (horizontal)");
    } else {
        horizontal = Phi() + Shortest(mesh ? mesh->MeshDiameter2 : 0) + "/" + Shortest(mesh ? mesh->MeshSpacing2 / 10 : 0) +
                     common::LangText(" (yatay)<", " (horizontal)<") + (mesh ? mesh->MeshName : std::string()) + ">";
    }
    std::string reinforcement = vertical + " + " + horizontal;
    // The design table.
    Add(b, common::LangText("BETONARME :", "DESIGN    :") + "   X-( G+Q ) X-(G+Q+E) Y-( G+Q ) Y-(G+Q+E)", 1);
    // SoilThrustColumn finds its rows by fixed distances from this index: axial force at +1,
    // moment at +2, stress at +3. A line inserted between them would shift its figures onto the
    // wrong rows.
    b.DesignHeader = static_cast<int>(b.Lines.size()) - 1;
    // Formats the X and Y pairs in the heading's order, ten places each. absFirst strips the sign
    // from the (G+Q) values only; the (G+Q+E) values keep theirs, as in the stress check of
    // BuildPanelBlock.
    const auto four = [&](double scale, model::R32 a, model::R32 c, model::R32 d, model::R32 f, int decimals, bool absFirst) {
        const auto v = [&](model::R32 g, bool absolute) {
            const double w = x.Get(g);
            return scale * (absolute ? std::fabs(w) : w);
        };
        return FieldNum(v(a, absFirst), 10, decimals) + FieldNum(v(c, false), 10, decimals) + FieldNum(v(d, absFirst), 10, decimals) +
               FieldNum(v(f, false), 10, decimals);
    };
    Add(b, "max. Nd" + in.ForceUnitText + " :" +
               four(in.ForceFactor, VR::CaseAxialForceX(1), VR::CaseAxialForceX(2), VR::CaseAxialForceY(1), VR::CaseAxialForceY(2), 3, false));
    Add(b, "max. M " + in.MomentUnitText + ":" +
               four(in.MomentFactor, VR::CaseMajorMomentX(1), VR::CaseMajorMomentX(2), VR::CaseMajorMomentY(1), VR::CaseMajorMomentY(2), 3, false));
    const std::string stressLabel = steel >= 6 && steel <= 10 ? "Gb " : in.ConcreteStressSymbol;
    std::string stress = stressLabel + " " + in.StressUnitText + ":" +
                         four(in.StressFactor, VR::CaseConcreteValueX(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(1), VR::CaseConcreteValueY(2), 3, true);
    const bool other = !reinforced;
    if ((wood || steel == 6 || steel == 7 || steel == 8) && steel != 10) {
        // The design strength beside the stresses is undivided for wood and class 6 and divided by
        // 1.15 for classes 7 and 8: a strength of 230 prints as 200 there when the stress factor
        // is 1.
        const double gamma = wood || steel == 6 ? 1 : 1.15;
        stress += common::LangText("   Gbem=", "   Gbd= ") + FieldNum(in.StressFactor * b.ClassStrength / gamma, 5, 2) + in.StressUnitText;
    }
    Add(b, stress);
    if (!other) {
        // Steel area over the panel's area net of openings, both in cm²: 20 over 10000 prints
        // 0.0020. An area of zero or less prints a dash in the same ten places, which avoids the
        // division and keeps the columns aligned.
        const auto ratio = [&](model::R32 g) { return b.Area > 0 ? FieldNum(x.Get(g) / b.Area, 10, 4) : std::string(9, ' ') + "-"; };
        Add(b, "ï           :" + ratio(VR::CaseSteelAreaX(1)) + ratio(VR::CaseSteelAreaX(2)) + ratio(VR::CaseSteelAreaY(1)) + ratio(VR::CaseSteelAreaY(2)));
        Add(b, in.BottomSteelSymbol + "     (cm²):" +
                   four(1, VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1), VR::CaseSteelAreaY(2), 3, false));
    } else {
        // For these classes the record's steel area fields are printed as tensile stresses, so
        // they take the stress factor here and not the factor 1 of the area row.
        std::string tension = "fbt " + in.StressUnitText + ":" +
                              four(in.StressFactor, VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1), VR::CaseSteelAreaY(2), 3, false) +
                              common::LangText("   Ôem=Ôo+µ·å=", "   Ôbd=Ôo+µ·å=") +
                              FieldNum(in.StressFactor * x.Get(VR::ShearAllowOrPunching), 5, 2) + in.StressUnitText;
        // Wood keeps only the symbol and the value; the formula between them is cut out.
        if (wood) {
            std::string::size_type at;
            while ((at = tension.find("Ôo+µ·å=")) != std::string::npos) tension.erase(at, std::string("Ôo+µ·å=").size());
        }
        Add(b, tension);
        if (steel == 6) reinforcement = common::LangText("Yığma duvar", "Masonry wall");
        else if (steel == 7) reinforcement = common::LangText("Çelik Malzeme", "Steel Material");
        else if (steel == 8) reinforcement = common::LangText("Donatısız Beton", "UnRebar Concrete");
        // A wood wall of a reinforced class keeps its bars, without a label.
        if (wood) reinforcement = common::LangText("Ahsap duvar", "Wood wall");
    }
    // The condition matches the one under which BuildPanelBlock calls ApplyMedRecord, so the label
    // says "existing" just when the bars came from there. The two have to change together.
    std::string label = b.MaterialIndex > 0 && in.MedDataActive == 1 ? common::LangText("MEVCUT DONATI :", "EXIST REBAR :  ")
                                                                      : common::LangText("DONATI :", "REINF  :");
    if (wood || steel == 6 || steel == 7 || steel == 8) label.clear();
    Add(b, label + reinforcement, 1);
    // The line is added even when the warning is empty, so the block's length does not depend on
    // the outcome of the check.
    Add(b, "        " + warning);
}

// The soil-thrust column on the design table.
void SoilThrustColumn(PanelBlock& b) {
    const PanelFoundationInputs& in = Inputs;
    // The soil bending of a panel is kept in the records of its beam. A zero span moment means
    // there is none, and the table stays at four columns.
    const float moment = b.Beam.Get(BeamRecord::SpanMoment);
    if (moment == 0) return;
    const int d = b.DesignHeader;
    const model::BeamEntry& e = Model.BeamTable[b.BeamNumber];
    // Line axes up to 2000 give X, the direction in which BuildPanelBlock lays the panel's
    // thickness, so the heading names the direction across the wall.
    b.Lines[d] += std::string(e.LineAxis <= 2000 ? "  X" : "  Y") + common::LangText("-(Zemin)", "-(Soil) ");
    // No separate axial force is read for the soil case; the X (G+Q) value is repeated in this
    // column.
    b.Lines[d + 1] += FieldNum(in.ForceFactor * b.Rebar.Get(VR::CaseAxialForceX(1)), 10, 3);
    b.Lines[d + 2] += FieldNum(in.MomentFactor * moment, 10, 3);
    b.Lines[d + 3] += FieldNum(in.StressFactor * b.BeamBars.Get(BeamRebarRecord::ConcreteStressSpan), 10, 3);
    b.Lines[d + 4] += FieldNum(b.BeamBars.Get(BeamRebarRecord::AsCompSpan), 10, 3);
    if (!Wood(b)) b.Lines[d + 5] += FieldNum(b.BeamBars.Get(BeamRebarRecord::AsSpan), 10, 3);
}

}  // namespace

// Groups the panel openings by beam number in one pass, so that a panel does not search the whole
// table.
PanelOpeningIndex::PanelOpeningIndex() {
    for (long i = 1; i <= decltype(Model.OpeningTable)::Upper; ++i) {
        const model::OpeningEntry& o = Model.OpeningTable[i];
        // A zero beam number ends the table, so rows after a gap are not seen; the entries have to
        // be contiguous from row 1.
        if (o.V1 == 0) break;
        if (o.V2 == 2) byBeam_[o.V1].push_back({o.V3, o.V4, o.V5, o.V6});
    }
}

// A beam without openings gets a reference to the shared empty list. The reference lives as long
// as the index, and BuildPanelBlock copies the list into its block.
const std::vector<PanelOpening>& PanelOpeningIndex::Of(std::int32_t beam) const {
    const auto it = byBeam_.find(beam);
    return it == byBeam_.end() ? none_ : it->second;
}

// Returns false when the panel's link to its beam is out of range; the block is then only partly
// filled and must not be printed.
bool BuildPanelBlock(std::int32_t record, const PanelOpeningIndex& openings, PanelBlock& b) {
    // The caller reuses one block, so without this reset the lines, the insufficiency flag and the
    // texts of the previous panel would carry over.
    b = PanelBlock{};
    rt::Get(model::PanelFileNo, record, b.Member);
    rt::Get(model::PanelRebarFileNo, record, b.Rebar);
    const std::int32_t beam = b.Member.Get(VM::PanelLink);
    // The beam number is also the record number in both beam files, so it is checked before those
    // reads.
    if (beam < 1 || beam > decltype(Model.BeamTable)::Upper) return false;
    b.BeamNumber = beam;
    rt::Get(model::BeamFileNo, beam, b.Beam);
    rt::Get(model::BeamRebarFileNo, beam, b.BeamBars);
    const model::BeamEntry& e = Model.BeamTable[beam];
    const PanelFoundationInputs& in = Inputs;
    b.X1 = common::AxisCrossX(e.LineAxis, e.StartAxis), b.Y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    b.X2 = common::AxisCrossX(e.LineAxis, e.EndAxis), b.Y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    // Material and class texts; a class the panel does not name leaves its text empty.
    b.MaterialIndex = e.MaterialNumber;
    common::SetElementMaterial(e.MaterialNumber);
    // An existing panel is printed with the bars found in its line.
    if (b.MaterialIndex > 0 && in.MedDataActive == 1) ApplyMedRecord(0, beam, &b.BeamBars, &b.Rebar);
    const common::MaterialState& m = common::Materials;
    // The classes index fixed tables: a concrete class is clamped to 0 to 20, and a steel class
    // outside 0 to 10 gets strength 0.
    const int concrete = std::clamp(m.CurrentConcreteClass, 0, 20), steel = m.CurrentSteelClass;
    const double fck = m.ConcreteClassStrength[concrete];
    const double fy = steel >= 0 && steel <= 10 ? m.SteelClassStrength[steel] : 0;
    b.MaterialText = "Material:E" + Whole(b.MaterialIndex + 1);
    const auto steelText = [&] {
        // The strength is shown in tenths: 4200 gives "S420", or "B420C" under seismic code 6.
        // Exactly 4000 still prints as "S400".
        return fy > 4000 && in.SeismicCode == 6 ? " B" + common::FormatNum(fy / 10, "###") + "C" : " S" + common::FormatNum(fy / 10, "###");
    };
    if (steel < 6 || steel == 9) {
        b.ConcreteClassText = " C" + common::FormatNum(fck / 10, "##");
        b.SteelClassText = steelText();
    } else if (Wood(b) || steel == 6) {
        b.ConcreteClassText = " B" + common::FormatNum(fck / 10, "##");
    } else if (steel == 7) {
        b.SteelClassText = steelText();
    }
    if (b.Rebar.Get(VR::WebBarCode) > 10000) {
        const model::MeshEntry* mesh = Mesh(b.Rebar.Get(VR::WebBarCode) - 10000);
        b.MeshType = mesh ? mesh->BarsPerPlace1 : 0;
    }
    // Geometry.
    b.Length = std::sqrt((b.X1 - b.X2) * (b.X1 - b.X2) + (b.Y1 - b.Y2) * (b.Y1 - b.Y2));
    const double e1 = b.Beam.Get(BeamRecord::StartSupportOuter), e2 = b.Beam.Get(BeamRecord::StartSupportInner);
    const double e3 = b.Beam.Get(BeamRecord::EndSupportInner), e4 = b.Beam.Get(BeamRecord::EndSupportOuter);
    // The clear length runs between the inner faces of the end supports, from metres to cm: 5.00 m
    // with 0.25 m at either end gives 450.
    const double clear = (b.Length - e2 - e3) * 100;
    if (e.LineAxis < 2001) b.Bx = e.Width, b.By = clear;
    else b.By = e.Width, b.Bx = clear;
    // The area reaches to the outer faces instead: 5.00 m plus 0.25 m at both ends, 25 cm thick,
    // is 550 × 25 = 13750 cm². A 100 cm wide opening then takes off 2500, leaving 11250.
    b.Area = (b.Length + e1 + e4) * 100 * e.Width;
    b.Openings = openings.Of(beam);
    for (const PanelOpening& o : b.Openings) b.Area -= static_cast<double>(e.Width) * o.Width;
    const double top = BeamTopLevel(beam);
    double bottom;
    const std::int32_t below = b.Member.Get(VM::MemberBelow);
    VM lower;
    // With a panel below, the height is measured down to the top of that panel's beam; otherwise,
    // or when its link is out of range, the beam entry's depth is used.
    if (below >= 1 && below <= model::ResultFiles.PanelRecordCount) {
        rt::Get(model::PanelFileNo, below, lower);
        const std::int32_t bb = lower.Get(VM::PanelLink);
        bottom = bb >= 1 && bb <= decltype(Model.BeamTable)::Upper ? BeamTopLevel(bb) : top - e.Depth / 100.0;
    } else {
        bottom = top - e.Depth / 100.0;
        const std::int32_t c1 = b.Beam.Get(BeamRecord::StartColumn), c2 = b.Beam.Get(BeamRecord::EndColumn);
        if (c1 > 0 && c2 > 0) {
            double l1 = ColumnBaseLevel(c1), l2 = ColumnBaseLevel(c2);
            if (l1 > l2) common::SwapVar(l1, l2);
            // The depth's result stands only between the two column feet, which the swap has put
            // in rising order. With feet at 0.00 and 0.40, a bottom of -0.20 becomes their mean,
            // 0.20.
            if (bottom > l2 || bottom < l1) bottom = (l1 + l2) / 2;
        }
    }
    // At least 0.5 m is kept, so a bottom at or above the top cannot give a zero or negative
    // height; the next line then cuts to whole millimetres, 2.8756 to 2.875.
    b.Height = std::max(top - bottom, 0.5);
    b.Height = rt::Int(b.Height * 1000) / 1000.0;
    // Stresses against the class strength.
    b.ClassStrength = fck;
    const auto sx = [&](int k) { return static_cast<double>(b.Rebar.Get(VR::CaseConcreteValueX(k))); };
    const auto sy = [&](int k) { return static_cast<double>(b.Rebar.Get(VR::CaseConcreteValueY(k))); };
    // Reaching the class strength already counts as insufficient. Gravity stresses are compared by
    // magnitude, those with earthquake by signed value.
    if (std::fabs(sx(1)) >= fck || std::fabs(sy(1)) >= fck || sx(2) >= fck || sy(2) >= fck) b.Insufficient = 1;
    // Under this code the stresses are replaced by the class strength for printing. It has to
    // follow the check above, which would otherwise find stress equal to strength and flag these
    // panels without exception.
    if (in.RcCode == 3 && (steel < 6 || steel == 9)) {
        for (int k = 1; k <= 3; ++k) {
            b.Rebar.Set(VR::CaseConcreteValueX(k), static_cast<float>(fck));
            b.Rebar.Set(VR::CaseConcreteValueY(k), static_cast<float>(fck));
        }
        b.BeamBars.Set(BeamRebarRecord::ConcreteStressSpan, static_cast<float>(fck));
    }
    // The live-load ratio of the panel's record, shown beside the height
    // while the reduction is on and the project gives its factor.
    b.Cqa = MemberStrengthRatio(b.Member, 2);
    // Only the text depends on these options; DesignLines multiplies the live load by Cqa whether
    // it is shown or not.
    if (model::LiveLoadReductionOfVerticalMembers(in.DesignOptionFlags) && in.ReferenceStrengthOption > 0) b.CqaText = "   Cqa=" + FieldNum(b.Cqa, 5, 3);
    b.UnitText = in.MomentFactor == 1.0 ? " (t,m)" : "(kN,m)";
    // The block.
    const int I = b.Beam.Get(BeamRecord::StartNode), J = b.Beam.Get(BeamRecord::EndNode);
    // The picture places K at the foot of the panel under I, and L at the foot under J, whatever
    // the field names suggest.
    const int K = b.Member.Get(VM::TopJoint), L = b.Member.Get(VM::BottomJoint);
    const double io = b.Member.Get(VM::WallFirstJoint), jo = b.Member.Get(VM::WallSecondJoint);
    Add(b, "I/K:" + common::FormatNum(I, "###0") + "/" + common::FormatNum(K, "###0") + "  Io/Jo:" + common::FormatNum(io, "###0") + "/" +
               common::FormatNum(jo, "###0") + "  J/L:" + common::FormatNum(J, "####") + "/" + common::FormatNum(L, "####") +
               "   Bx/By :" + common::FormatNum(b.Bx, "####.#") + "/" + common::FormatNum(b.By, "####.#") + "  Hk :" +
               common::FormatNum(b.Height, "###.0##") + " m" + b.CqaText);
    LoadCaseTable(b);
    DesignLines(b);
    // Needs the heading index and the rows DesignLines has just added.
    SoilThrustColumn(b);
    return true;
}

void DrawPanelPicture(const PanelBlock& b, double y0) {
    const double e1 = b.Beam.Get(BeamRecord::StartSupportOuter), e2 = b.Beam.Get(BeamRecord::StartSupportInner);
    const double e3 = b.Beam.Get(BeamRecord::EndSupportInner), e4 = b.Beam.Get(BeamRecord::EndSupportOuter);
    const double L = b.Length, H = b.Height;
    const double outer = e1 + L + e4;
    if (!(outer > 0) || !(H > 0)) return;  // no size, no picture
    // The scale in mm per metre is the smaller of what fits 48 mm of width and 60 mm of height. A
    // panel 6 m wide and 3 m high gets min(8, 20) = 8 and is drawn 48 by 24.
    double f = 48 / outer;
    if (60 / H < f) f = 60 / H;
    // The origin sits on the start axis, shifted by the outer overhang so that the panel's edge
    // falls at 145.
    PictureOrigin.X = 145 + e1 * f;
    PictureOrigin.Y = y0;
    const double x0 = PictureOrigin.X;
    const double yB = y0 + H * f, xR = x0 + L * f;
    const double xL = std::max(x0 - e1 * f, 144.0);
    const double xLi = x0 + e2 * f, xRi = xR - e3 * f;
    const double xO = std::min(xR + e4 * f, Engine.PageWidthMm - 2);
    // The middles of the two end strips and the point halfway between them carry the node marks
    // and numbers.
    const double o = (xL + xLi) / 2, t = (xRi + xO) / 2, xm = (o + t) / 2;
    PrintLineSegment(xL, y0, xO, yB, 1, -2, 2, 0);
    for (const auto& [a, c] : {std::pair{xL, xLi}, std::pair{xRi, xO}}) {
        PrintLineSegment(a, y0, c, yB, 14, 14, 2, 0);
        PrintLineSegment(a, y0, c, yB, 1, -2, 2, 0);
    }
    PrintLineSegment(o, y0 - 4, o, yB + 4, 4, -1, 1, 3);
    PrintLineSegment(t, y0 - 4, t, yB + 4, 4, -1, 1, 3);
    layout::DrawHorizontalDimension("L=" + common::FormatNum(L, "###.00"), x0, yB + 10, L * f);
    const auto column = [&](std::int32_t c) {
        return common::ElementLetter("S") + (c >= 1 && c <= decltype(Model.ColumnTable)::Upper ? Whole(Model.ColumnTable[c].Number) : "");
    };
    const std::int32_t c1 = b.Beam.Get(BeamRecord::StartColumn), c2 = b.Beam.Get(BeamRecord::EndColumn);
    if (c1 > 0) PrintSmallTextAt(column(c1), xLi + 1, (yB + y0) / 2);
    if (c2 > 0) PrintSmallTextAt(column(c2), xRi - 5, (yB + y0) / 2);
    layout::DrawHorizontalDimension(common::FormatNum(e1, "###.##"), xL, yB + 8, x0 - xL);
    layout::DrawHorizontalDimension(common::FormatNum(e2, "###.##"), x0, yB + 8, xLi - x0);
    layout::DrawHorizontalDimension(common::FormatNum(e3, "###.##"), xRi, yB + 8, xR - xRi);
    layout::DrawHorizontalDimension(common::FormatNum(e4, "###.##"), xR, yB + 8, xO - xR);
    const auto node = [](double v) { return v >= 0 ? " " + Shortest(v) : Shortest(v); };
    PrintSmallTextAt(node(b.Beam.Get(BeamRecord::StartNode)), o + 1, y0 - 1);
    PrintSmallTextAt(node(b.Member.Get(VM::TopJoint)), o + 1, yB + 2);
    PrintSmallTextAt(node(b.Beam.Get(BeamRecord::EndNode)), t + 1, y0 - 1);
    PrintSmallTextAt(node(b.Member.Get(VM::BottomJoint)), t + 1, yB + 2);
    PrintSmallTextAt(node(b.Member.Get(VM::WallFirstJoint)), xm + 1, y0 - 1);
    PrintSmallTextAt(node(b.Member.Get(VM::WallSecondJoint)), xm + 1, yB - 1);
    for (const auto& [px, py] : {std::pair{o, y0}, std::pair{t, y0}, std::pair{o, yB}, std::pair{t, yB}, std::pair{xm, y0}, std::pair{xm, yB}})
        PrintCircle(px, py, 0.5, 4, -1, 1, 0);
    // The same distance as t - o, in metres: with L = 5, outer parts of 0.25 and inner parts of
    // 0.75, it is 5 - 0.25 - 0.25 = 4.50.
    layout::DrawHorizontalDimension(common::FormatNum(L - (e2 - e1) / 2 - (e3 - e4) / 2, "###.00"), o, yB + 4, t - o);
    for (const PanelOpening& w : b.Openings) {
        // Opening sizes are in cm, measured from the start axis and up from the foot; page y grows
        // downwards, so sill and height are subtracted. At scale 8, an opening 100 by 210 becomes
        // 8 by 16.8 mm.
        const double ww = f * w.Width / 100, hh = f * w.Height / 100, gx = x0 + f * w.Offset / 100, gy = yB - f * w.Sill / 100;
        PrintLineSegment(gx, gy, gx + ww, gy, 7, -1, 1, 0);
        PrintLineSegment(gx + ww, gy, gx + ww, gy - hh, 7, -1, 1, 0);
        PrintLineSegment(gx, gy - hh, gx + ww, gy - hh, 7, -1, 1, 0);
        PrintLineSegment(gx, gy, gx, gy - hh, 7, -1, 1, 0);
        PrintLineSegment(gx, gy - hh, gx + ww, gy, 7, -1, 1, 0);
        PrintLineSegment(gx, gy, gx + ww, gy - hh, 7, -1, 1, 0);
        layout::DrawHorizontalDimension(common::FormatNum(w.Width / 100.0, "###.00"), gx, gy + 4, ww);
        layout::DrawVerticalDimension(common::FormatNum(w.Height / 100.0, "###.00"), gx + ww - 4, gy, hh);
    }
}

void PrintCombinedPanelResults() {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (panels <= 0) return;
    // Fills Engine.MemberOrderList, which the loop below walks, so the panels come out in wall
    // order and not in record order.
    BuildMemberOrder(OrderWalls);
    PrintPageHeader(0);
    column_wall::StartChapterEntry(CompactPanelsChapter, "PANEL STATİK ve BETONARME HESAP SONUÇLARI", "SHEARWALL ANALYSIS and DESIGN RESULTS");
    const PanelOpeningIndex openings;
    PanelBlock b;
    for (std::int32_t p = 1; p <= panels && p <= decltype(Engine.MemberOrderList)::Upper; ++p) {
        const std::int32_t r = Engine.MemberOrderList[p];
        // An entry that is no valid record number ends the list, whereas a panel that cannot be
        // built or is not shown is merely skipped.
        if (r < 1 || r > panels) break;
        if (!BuildPanelBlock(r, openings, b)) continue;
        const model::BeamEntry& e = Model.BeamTable[b.BeamNumber];
        if (!column_wall::PanelShown(e)) continue;
        // Room for a whole block is secured before its title. The picture alone can reach 5 + 60 +
        // 10 = 75 below BlockTitleY, counting its lowest dimension line.
        if (Engine.LineY > Engine.UsablePageHeight - 88) PrintPageHeader(1);
        const std::string title = "P" + column_wall::MemberLabel(e.Number, Model.BeamDivisor) + common::LangText(" PANELI", " PANEL ");
        PrintTitleAndBlock(title, b.Lines, b.Bold, 0);
        DrawPanelPicture(b, BlockTitleY + 5);
        Engine.LineY += 2;
        PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
    }
}

}  // namespace dralip::combined
