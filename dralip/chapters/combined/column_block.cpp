/*
 * Builds the printed text of one column's block as lines in a ColumnBlock.
 * ProjectColumnBlockOptions gathers the project settings once, and the line builders then take
 * most of their choices from that struct, while units, materials and member tables are still read
 * from global state. The identification and material lines go in first, because AddColumnLoadTable
 * counts the lines already present. ColumnBarTexts then yields the bar text and areas that both
 * AddColumnDesignRows and ColumnReinforcementLine consume. The design rows return the warning that
 * the reinforcement line prints at its end.
 */
#include "dralip/chapters/combined/column_block.h"
#include "engineering/design/bar_area.h"
#include "dralip/chapters/combined/existing_bars.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/required_section.h"
#include "dralip/chapters/column_wall/wall_critical_height.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_paths.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::combined {

using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

namespace {

const std::string Phi = "ø";

// Labels are measured and padded in the form they are printed, so the chosen language text goes
// through PrintableText here and not at the call sites.
std::string Lang(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

// Rounds to the nearest integer with halves away from zero, so 12.5 prints as 13.
std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// Sets an exact width: a longer text is cut as well as a shorter one filled with blanks.
std::string Pad(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// Trailing blanks are trimmed because callers put a closing bracket or parenthesis directly after
// the name.
std::string MeshName(const model::MeshEntry& m) { return rt::RTrim(m.MeshName); }

// The three labels are each three characters long, so the stress row keeps its columns whichever
// one is used. The design code takes precedence over the design method.
std::string ConcreteStressLabel() {
    if (model::Options.DesignCodeIndex() == 3) return "fc'";
    return common::Materials.DesignMethod != 0 ? "fcd" : "Gb ";
}

std::string TensionSteelLabel() { return common::Materials.DesignMethod != 0 ? "As" : "Fe"; }

}  // namespace

// Reads the globals as they stand at the call, so it has to run after the project and chapter
// settings are in place. StrongColumnResults is not set here and keeps its default of false;
// whoever wants the strong-column factors on the material line sets it on the result.
ColumnBlockOptions ProjectColumnBlockOptions() {
    const model::ProjectModel& M = model::Model;
    const column_wall::ColumnWallSettingValues& cw = column_wall::ColumnWallSettings;
    ColumnBlockOptions o;
    o.SeismicCode = model::Options.SeismicCodeIndex();
    // These three seismic codes share the rules that cancel Ck and that allow the first-stage
    // rows.
    o.SdsCode = o.SeismicCode == 6 || o.SeismicCode == 8 || o.SeismicCode == 9;
    o.VerticalSeismicMode = M.Setting10_9;
    o.Sds = M.SpectralAccelerationS;
    const slab_beam::LoadCaseFlags flags = slab_beam::ProjectLoadCaseFlags();
    o.SoilLoads = flags.SoilLoads;
    o.Thermal = flags.ThermalDifference;
    o.TimeHistory = M.AnalysisMethod == 2;
    o.WallAnalysis = M.Setting8_10 != 0;
    // Signed seismic cases also count as a P-Delta analysis, which makes the identification line
    // drop the magnifiers.
    o.PDelta = cw.PDeltaOption == 1 || CombinedSettings.SignedSeismicCases != 0;
    o.FirstStage = TwoStageSeismicFlag(2) == 1;
    o.ThirdComboLive = cw.SeismicCombinationLiveFactor != 0;
    o.LiveLoadReductionOptions = cw.LiveLoadReductionOptions;
    o.ColumnOnBeamFactor = slab_beam::Services.ColumnOnBeamFactor;
    o.SignedSeismicCases = CombinedSettings.SignedSeismicCases != 0;
    o.RequiredAreaOption = CombinedSettings.RequiredAreaOption == 1;
    o.LiveLoadReductionCz = CombinedSettings.LiveLoadReductionCz;
    o.ExistingBuilding = ExistingBarsInForce();
    return o;
}

// Every label must stay 12 characters wide: with a force field of 10 the row reaches column 22,
// just as the 11-character combination names do with a field of 11.
std::array<std::string, 4> SeismicCaseLabels(bool signedCases) {
    if (signedCases)
        return {Lang("-X-Deprem   ", "-X-Seismic  "), Lang("+X-Deprem   ", "+X-Seismic  "), Lang("-Y-Deprem   ", "-Y-Seismic  "),
                Lang("+Y-Deprem   ", "+Y-Seismic  ")};
    return {Lang("X-Deprem+%5 ", "X-Seismic+%5"), Lang("X-Deprem-%5 ", "X-Seismic-%5"), Lang("Y-Deprem+%5 ", "Y-Seismic+%5"),
            Lang("Y-Deprem-%5 ", "Y-Seismic-%5")};
}

double ColumnOnBeamCk(int mode, const ColumnBlockOptions& o) {
    double ck = 1;
    // With a factor of 1.5, mode 2 gives 1.5 and mode 1 gives (1.5 + 1) / 2 = 1.25.
    if (mode == 2) ck = o.ColumnOnBeamFactor;
    else if (mode == 1) ck = (o.ColumnOnBeamFactor + 1) / 2;
    // Comes last because it overrides whatever the mode chose.
    if (o.SdsCode && o.VerticalSeismicMode > 0) ck = 1;
    return ck;
}

std::string ColumnIdentificationLine(int kind, double b, double h, const VerticalMemberRecord& col, const VerticalRebarRecord& bars,
                                     double hk, const ColumnBlockOptions& o) {
    std::string s = "I/J :" + common::FormatNum(static_cast<double>(col.Get(VM::TopJoint)), "####") + "/" +
                    common::FormatNum(static_cast<double>(col.Get(VM::BottomJoint)), "####");
    // A polygon section prints no dimensions; the padding below fills their place.
    if (kind == 1) s += "   Bx/By :" + common::FormatNum(b, "####") + "/" + common::FormatNum(h, "####");
    else if (kind == 2) s += "   D :" + common::FormatNum(b, "####");
    // Fixes the first part at 35 characters so that the magnifiers or the P-Delta text start in
    // the same column for every kind of section.
    s = Pad(s, 35);
    if (o.PDelta) s += Lang("P-Delta Analiz", "P-Delta Analysis");
    else
        s += " ßx:" + common::FormatNum(static_cast<double>(bars.Get(VR::BetaX)), "#0.000") + "  ßy:" +
             common::FormatNum(static_cast<double>(bars.Get(VR::BetaY)), "#0.000");
    s += "  Hk :" + common::FormatNum(hk, "###.0##") + " m";
    return s;
}

// Formats fixed-width pieces side by side, so a value that does not apply is left as blanks and
// the pieces after it do not move. The material state must already be that of this column, since
// the classes come from the current ones.
std::string ColumnMaterialLine(int materialIndex, const VerticalMemberRecord& col, const ColumnBlockOptions& o) {
    const common::MaterialState& m = common::Materials;
    const int k = std::clamp(m.CurrentSteelClass, 0, 10);
    // The class indexes are clamped to the table bounds before use, so an out-of-range class reads
    // the nearest end entry.
    const double fc = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)];
    // Class names carry a tenth of the stored strength: 4200 prints as S420, or as B420C under
    // seismic code 6, where the strength must exceed 4000 for that form.
    const auto steelText = [&](int cls) {
        const double fy = m.SteelClassStrength[cls];
        if (fy > 4000 && o.SeismicCode == 6) return " B" + common::FormatNum(fy / 10, "###") + "C";
        return " S" + common::FormatNum(fy / 10, "###");
    };
    std::string concrete, steel;
    // Classes 0 to 5 name both concrete and steel, 6 only the wall material and 7 only the steel.
    // For 8 to 10 both names stay empty.
    if (k <= 5) {
        concrete = " C" + common::FormatNum(fc / 10, "##");
        steel = steelText(k);
    } else if (k == 6) {
        concrete = " B" + common::FormatNum(fc / 10, "##");
    } else if (k == 7) {
        steel = steelText(7);
    }
    // Each piece is 10 characters: for Cx that is 4 for the label, 5 for the number and 1 blank.
    // Values of 0.001 or less count as absent and leave the blanks.
    std::string mark(10, ' '), cx(10, ' '), cy(10, ' '), ck(10, ' ');
    if (o.StrongColumnResults) {
        mark = Lang(" Güç.Kol. ", "STRG COL. ");
        const double vx = col.Get(VM::StrongColumnCheck1), vy = col.Get(VM::StrongColumnCheck2);
        if (vx > 0.001) cx = " Cx:" + FieldNum(vx, 5, 3) + " ";
        if (vy > 0.001) cy = " Cy:" + FieldNum(vy, 5, 3) + " ";
    }
    // A column that sets no Ck shows none: nothing is kept from the column before.
    const int mode = col.Get(VM::OverBeamSupport);
    if (mode > 0) {
        const double value = ColumnOnBeamCk(mode, o);
        // A Ck of 1 has no effect and is not shown. Blanks are appended before the cut so that the
        // piece is 10 characters long for a short number too.
        if (value > 1) ck = (" Ck :" + common::FormatNum(value, "#0.0#") + std::string(10, ' ')).substr(0, 10);
    }
    // The material index counts from 0 but is printed from 1, so index 0 appears as E1.
    return "Material:E" + std::to_string(materialIndex + 1) + "  " + concrete + "  " + steel + " " + mark + cx + cy + ck;
}

// Expects the identification and material lines to be in the block already, because two decisions
// below depend on the total line count. Forces and moments are converted to the printed units
// here, and the stored record is left alone.
void AddColumnLoadTable(ColumnBlock& block, const VerticalMemberRecord& col, int firstStageFlag, const ColumnBlockOptions& o) {
    const float kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor;
    block.Add(Lang("KOMBİNASYON      maxNd", "COMBINATION      maxNd") + model::Options.ForceUnitText +
                  Lang(" üstMx     altMx     üstMy     altMy", " topMx     botMx     topMy     botMy") + model::Options.MomentUnitText,
              true);
    const auto values = [&](float n, float tx, float bx, float ty, float by, int nWidth) {
        return FieldNum(n * kf, nWidth, 2) + FieldNum(tx * km, 10, 2) + FieldNum(bx * km, 10, 2) + FieldNum(ty * km, 10, 2) +
               FieldNum(by * km, 10, 2);
    };
    // Takes the five values of one load case from the record; the case number k is the index in
    // its arrays, so the numbers passed below are tied to the record layout.
    const auto caseValues = [&](int k, int nWidth) {
        return values(col.Get(VM::AxialForce, k), col.Get(VM::TopMomentX, k), col.Get(VM::BottomMomentX, k), col.Get(VM::TopMomentY, k),
                      col.Get(VM::BottomMomentY, k), nWidth);
    };
    static const char* const Combinations[7] = {"1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)",
                                                "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)", "7.(o+o+Q+Q)"};
    for (int k = 1; k <= 7; ++k) block.Add(Combinations[k - 1] + caseValues(k, 11));
    const auto row = [&](const std::string& label, int k) { block.Add(label + caseValues(k, 10)); };
    // This optional row shifts every row after it by one line, which matters for the modal row
    // below.
    if (o.SoilLoads) row(Lang("Zemin itkisi", "Soil        "), 8);
    const std::array<std::string, 4> seismic = SeismicCaseLabels(o.SignedSeismicCases);
    for (int k = 0; k < 4; ++k) row(seismic[static_cast<std::size_t>(k)], 9 + k);
    if (o.SeismicCode == 6) {
        // Derives the vertical earthquake from load case 1, the G row of the table, as two thirds
        // of Sds. With Sds 0.9 an axial force of 100 gives 0.6 × 100 = 60.
        const auto z = [&](rt::LoadCaseField f) { return static_cast<float>(2.0L / 3.0L * o.Sds * col.Get(f, 1)); };
        block.Add(Lang("Z-Deprem    ", "Z-Seismic   ") +
                  values(z(VM::AxialForce), z(VM::TopMomentX), z(VM::BottomMomentX), z(VM::TopMomentY), z(VM::BottomMomentY), 10));
        // The block's line number is its count of lines (lines 1 and 2 come first).
        if (o.VerticalSeismicMode == 2 && block.Lines.size() < 16) {
            // Without a soil row the block holds 2 + 1 + 7 + 4 + 1 = 15 lines at this point and
            // the modal row is added; with one it holds 16 and the row is left out. The wall
            // analysis selects a different case index for the modal results.
            const int k = o.WallAnalysis ? 22 : 20;
            block.Add("Z-Modal     " + caseValues(k, 10) + FieldNum(col.Get(VM::ShearX, k) * kf, 10, 2) +
                      FieldNum(col.Get(VM::ShearY, k) * kf, 10, 2));
        }
    }
    row(Lang("X-Rüzgar    ", "X-Wind      "), 13);
    row(Lang("Y-Rüzgar    ", "Y-Wind      "), 14);
    if (o.Thermal != 0) row(Lang("Isi etkisi  ", "Thermal     "), 15);
    // The project's two-stage setting is not enough: the column itself must carry a first-stage
    // flag.
    if (o.SdsCode && o.FirstStage && firstStageFlag > 0) {
        row(Lang("X-1.aşamaDep", "X-1.stageSei"), 16);
        row(Lang("Y-1.aşamaDep", "Y-1.stageSei"), 17);
    }
    if (o.TimeHistory) {
        row("X-Time Hist.", 21);
        row("Y-Time Hist.", 22);
    }
    while (block.Lines.size() < 19) block.Add("");
}

// Polygon columns are numbered after the ordinary ones: with 200 ordinary columns, column 203 uses
// table entry 3. The outline is loaded before the bars are read or the outline is measured, since
// both steps work on the current polygon. The results stay in the global MemberBars, so
// ColumnBarTexts reads them right after this call.
std::string LoadPolygonColumn(std::int32_t column) {
    const std::int32_t k = column - model::Model.ColumnCount;
    if (k >= 1 && k <= 4001) LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
    std::string text;
    // Without the bar file the section has no bars, but its outline's area
    // and centroid: nothing is kept from the member read before.
    if (rt::Files.IsOpen(model::PmxFileNo)) {
        ReadMemberRecords35(column, text);
    } else {
        MemberBars.BarCount = 0;
        MeasureMemberOutline();
    }
    return text;
}

// Text and areas are produced together so that the printed bars and the steel ratio agree. Kinds
// above 2 take both from the stored polygon bars; rectangles and circles compute them from counts
// and diameters in the rebar record.
ColumnBars ColumnBarTexts(std::int32_t column, int kind, const VerticalRebarRecord& bars) {
    ColumnBars r;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const int n = bars.Get(VR::MainBarCount), d = bars.Get(VR::MainBarDiameter);
    // WebBarCode has two meanings: up to 10000 it is a bar diameter, above that it identifies a
    // mesh.
    const int nw = bars.Get(VR::WebBarCount), web = bars.Get(VR::WebBarCode);
    if (kind > 2) {
        r.Text = LoadPolygonColumn(column);
        r.SectionArea = MemberBars.OutlineArea;
        // The bars the text counts, so that the steel ratio of a polygon
        // section is that of its stored bars.
        for (std::int32_t i = 1; i <= MemberBars.BarCount; ++i) r.SteelArea += BarArea(1, MemberBars.Bars[i].Diameter);
        // A polygon section's mesh takes no "2×": the prefix belongs to the
        // faces of a rectangle.
        if (const model::MeshEntry* m = web > 10000 ? model::MeshOfWebCode(web) : nullptr) r.Text += "+<" + MeshName(*m) + ">";
    } else {
        // The main and web counts of a rectangle are for one face, hence the prefix here and the
        // factor 2 in the area.
        const std::string twice = kind == 1 ? "2×" : "";
        r.Text = twice + Whole(n) + Phi + Whole(d);
        // The web's bars in As: nw of dw, or a mesh's bar count value of its
        // first diameter; a mesh counts even with a web count of 0.
        const model::MeshEntry* mesh = web > 10000 ? model::MeshOfWebCode(web) : nullptr;
        // A negative web count is treated as none, and a mesh code that resolves to no mesh
        // contributes nothing to the steel area.
        const double w = web > 10000 ? (mesh ? mesh->BarsPerPlace1 : 0) : std::max(nw, 0);
        const double v = web > 10000 ? (mesh ? mesh->MeshDiameter1 : 0) : web;
        if (kind == 1 && nw > 0) {
            if (web <= 10000) {
                r.Text += "+2×" + Whole(nw) + Phi + Whole(web) + Lang(" (govde)", " (web)  ");
            } else if (const model::MeshEntry* m = mesh) {
                // The letter d marks a mesh with two bars per place. The spacing is divided by 10
                // and rounded down, so 150 prints as 15 and 155 does too.
                r.Text += "+2×" + Phi + Whole(m->MeshDiameter1) + (m->BarsPerPlace1 == 2 ? "d" : "") + "/" +
                          Whole(std::floor(m->MeshSpacing1 / 10)) + Lang(" (govde) ", " (web)   ") + "<" + MeshName(*m) + ">";
            }
        }
        // Four 16 mm main bars and three 12 mm web bars per face print as 2×4ø16+2×3ø12 and give 2
        // × 8.04 + 2 × 3.39, about 22.9 cm². A circle counts its bars once and has no web share.
        r.SteelArea = kind == 1 ? 2 * BarArea(n, d) + 2 * BarArea(w, v) : BarArea(n, d);
        // SizeX is the diameter of a circle: 50 gives 50 × 3.14 × 50 / 4 = 1962.5.
        r.SectionArea = kind == 1 ? static_cast<double>(e.SizeX) * e.SizeY : e.SizeX * 3.14 * e.SizeX / 4;
    }
    // Punching ties are named only when both the field and the tie code are positive.
    // AddColumnDesignRows prints the same field as a stress for the non-reinforced materials, so
    // its meaning depends on the steel class.
    if (bars.Get(VR::ShearAllowOrPunching) > 0 && bars.Get(VR::PunchTieCode) > 0) {
        const std::string punch = column_wall::PunchingStirrupText(bars.Get(VR::PunchTieCode), bars.Get(VR::PunchTieZone));
        if (!punch.empty()) r.Text += ", " + punch;
    }
    return r;
}

double ColumnCheckStrength(const VerticalMemberRecord& col) {
    const model::ProjectModel& M = model::Model;
    const common::MaterialState& mat = common::Materials;
    const double fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const std::int32_t related = col.Get(VM::LinkedMember);
    // The raise never lowers the strength: a class of 160 with a project concrete of 250 becomes
    // 225, while a class of 250 stays 250. Material number 0 marks the related column as made of
    // the project's material.
    if (model::StrengtheningDesign(M) == 1 && related > 0 && related <= 15001 && M.ColumnTable[related].MaterialNumber == 0)
        return std::max(fck, 0.9 * static_cast<double>(mat.MaterialTable[0].MaterialConcreteStrength));
    return fck;
}

// Settles all side notes and checks before adding any row, because each row is written once with
// its note already attached. The block's notes must be empty on entry, since an occupied note is
// taken as used. The function adds seven lines in each case.
std::string AddColumnDesignRows(ColumnBlock& block, std::int32_t column, int kind, const VerticalMemberRecord& col,
                                VerticalRebarRecord& bars, const ColumnBars& areas, const ColumnBlockOptions& o) {
    const model::ProjectModel& M = model::Model;
    const common::MaterialState& mat = common::Materials;
    const int steelClass = mat.CurrentSteelClass;
    std::array<std::string, 8>& note = block.Notes;
    const model::ColumnEntry& e = M.ColumnTable[column];
    // Live-load ratio of the column.
    double cqa = 1;
    if (model::LiveLoadReductionOfVerticalMembers(o.LiveLoadReductionOptions)) {
        const double c = col.Get(VM::LiveLoadPermille) / 1000.0;
        // The ratio is stored in thousandths, so 850 becomes 0.85; zero or anything above 1000
        // leaves the load unreduced at 1.
        if (c > 0 && c <= 1) cqa = c;
    }
    // 1.-5. Side notes.
    if (kind == 1 && o.RequiredAreaOption) {
        note[1] = Lang("Statikce gerekli", "crsectional area");
        note[2] = Lang("kesit (cm²)", "area  (cm²)");
        const auto area = column_wall::RequiredColumnSectionArea(column, bars, bars.Get(VR::BetaX), bars.Get(VR::BetaY));
        note[3] = area ? FieldNum(*area, 10, 3) : std::string(9, ' ') + "-";
    }
    const std::array<std::string, 5> wall = column_wall::WallCriticalHeightMoments(column, col);
    // An empty first entry means that the column has no wall moments to show.
    if (!wall[0].empty() && steelClass < 6) {
        note[1] = Lang("M perde tasarım momenti", "M Shearwall base moment");
        for (int i = 1; i <= 4; ++i) note[static_cast<std::size_t>(i) + 1] = wall[static_cast<std::size_t>(i)];
    }
    // This assigns note 7 while the marks after it append, so it has to stay ahead of them.
    if (o.LiveLoadReductionCz > 0 && model::LiveLoadReductionOfVerticalMembers(o.LiveLoadReductionOptions)) note[7] = " Cqa=" + common::FormatNum(cqa, "0.000");
    if (e.OrthogonalFlag != 0) note[7] += " A4ò";  // the A4-irregularity flag
    if (col.Get(VM::CriticalHeightMark) == 1) note[7] += "   Hcrò";

    // The checks.
    const double fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const double fc = ColumnCheckStrength(col);
    bool size = false;
    // Reaching the check strength exactly already counts as too small. Only cases 1 and 2 of each
    // direction are compared; case 3 is printed but does not take part.
    for (const model::R32 f : {VR::CaseConcreteValueX(1), VR::CaseConcreteValueY(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(2)})
        if (bars.Get(f) >= fc) size = true;
    const int flags = bars.Get(VR::CheckFlags);
    // Compares the section's capacity from its own class strength, not the raised one, with the
    // required axial capacity: 2500 cm² at 250 gives 625. Columns linked to a panel are exempt.
    const bool ductility = areas.SectionArea * fck / 1000 < column_wall::RequiredAxialCapacity(col, cqa) && steelClass < 6 &&
                           col.Get(VM::PanelLink) == 0;
    bool slender = model::ColumnTooSlender(column, bars);
    std::string check;
    // Joins the failed checks with a plus sign. Flags 10 is 8 + 2, so the connection text and the
    // shear text are joined in the order of the calls below, not in the order of the bits.
    const auto add = [&](bool failed, const char* tr, const char* en) {
        if (!failed) return;
        if (!check.empty()) check += "+";
        check += Lang(tr, en);
    };
    add((flags & 2) != 0, "(Kiriş-kolon birleşim", "(beam-column connection");
    add((flags & 8) != 0, "Kesme güvenliği", "Shear safety");
    add((flags & 1) != 0, "zımbalama", "Punching");
    add((flags & 4) != 0, "Güçlü kolon", "Strong column");
    add(ductility, "Süneklilik alanı", "Ductility area");
    if (!check.empty()) {
        check += Lang(" Kontrolu yetersiz)", " Check not OK.)    ");
        // A warning of any length goes into the first empty notes, in
        // pieces of 30 characters, up to note 7.
        std::size_t w = 1;
        while (w <= 7 && !note[w].empty()) ++w;
        // A warning of 55 characters takes two notes, of 30 and 25 characters; whatever would go
        // past note 7 is dropped.
        for (std::size_t at = 0; at < check.size() && w <= 7; at += 30, ++w) note[w] = check.substr(at, 30);
    }
    // Follows the column to its panel record and from there to a beam, whose number sits in the
    // same PanelLink field of the panel record. If that beam's material has steel class 6, the
    // size and slenderness warnings are withdrawn, so this must precede the composing of the
    // warning text.
    const std::int32_t wallRecord = col.Get(VM::PanelLink);
    if (wallRecord > 0 && rt::Files.IsOpen(model::PanelFileNo)) {
        VerticalMemberRecord panel;
        rt::Get(model::PanelFileNo, wallRecord, panel);
        const std::int32_t beam = panel.Get(VM::PanelLink);
        if (beam >= 1 && beam <= 30001) {
            const int material = M.BeamTable[beam].MaterialNumber;
            // The material number is tested against the table bounds before it is used as an
            // index.
            if (material >= 0 && material <= 10 && static_cast<int>(mat.MaterialTable[material].SteelClass) == 6) size = slender = false;
        }
    }
    std::string warning;
    if (size) warning = Lang("!!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!");
    if (slender) warning += (size ? ", " : "") + Lang("NARIN KOLON, BUYUTUN.", "ENLARGE SLENDER COLUMN");
    // Has to follow the size check, which would otherwise compare the strength with itself and
    // report a failure. The caller's record is changed, so anything that reads these stresses
    // afterwards gets fc.
    if (model::Options.DesignCodeIndex() == 3 && (steelClass < 6 || steelClass == 9))
        for (int k = 1; k <= 3; ++k) {
            bars.Set(VR::CaseConcreteValueX(k), static_cast<float>(fc));
            bars.Set(VR::CaseConcreteValueY(k), static_cast<float>(fc));
        }

    // The rows, in the order X-(G+Q), X-(G+Q+E), Y-(G+Q), Y-(G+Q+E), X-(G+Q-E), Y-(G+Q-E).
    const auto six = [&](model::R32 (*x)(int), model::R32 (*y)(int), double k, bool absGravity) {
        std::string s;
        const model::R32 fields[6] = {x(1), x(2), y(1), y(2), x(3), y(3)};
        for (int i = 0; i < 6; ++i) {
            double v = bars.Get(fields[i]);
            if (absGravity && (i == 0 || i == 2)) v = std::fabs(v);
            s += FieldNum(static_cast<float>(v * k), 10, 3);
        }
        return s;
    };
    const float kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor, ks = model::Options.StressUnitFactor;
    // ThirdComboLive changes only the column titles here; the values below come from the same case
    // 3 fields either way.
    block.Add(Lang("BETONARME :", "DESIGN    :") + "     " +
                  (o.ThirdComboLive ? "X-(G+Q) X-(G+Q+E)   Y-(G+Q) Y-(G+Q+E) X-(G+Q-E) Y-(G+Q-E)  "
                                    : "X-(G+Q) X-(G+Q+E)   Y-(G+Q) Y-(G+Q+E)   X-(G-E)   Y-(G-E)  ") +
                  note[1],
              true);
    block.Add("max. Nd" + model::Options.ForceUnitText + " :" + six(VR::CaseAxialForceX, VR::CaseAxialForceY, kf, false) + "   " + note[2]);
    block.Add("minor M" + model::Options.MomentUnitText + ":" + six(VR::CaseMinorMomentX, VR::CaseMinorMomentY, km, false) + "   " + note[3]);
    block.Add("major M" + model::Options.MomentUnitText + ":" + six(VR::CaseMajorMomentX, VR::CaseMajorMomentY, km, false) + "   " + note[4]);
    const bool reinforced = steelClass < 6 || steelClass > 10;
    std::string stress = (reinforced ? ConcreteStressLabel() : std::string("Gb ")) + " " + model::Options.StressUnitText + ":" +
                         six(VR::CaseConcreteValueX, VR::CaseConcreteValueY, ks, true) + "   " + note[5];
    if (steelClass >= 6 && steelClass <= 10) {
        // Class 6 prints its strength undivided, the others divided by 1.15: 250 gives 217.39
        // before any change of unit.
        const double gamma = steelClass == 6 ? 1 : 1.15;
        stress += Lang("   Gbem=", "   Gbd= ") + FieldNum(fck * ks / gamma, 5, 2) + model::Options.StressUnitText;
    }
    block.Add(stress);
    // Filled this late so that the warning text could claim note 6 first. A section without area
    // prints a dash, which avoids the division by zero.
    if (note[6].empty()) note[6] = areas.SectionArea > 0 ? " äAs/Ac=" + common::FormatNum(areas.SteelArea / areas.SectionArea, "0.##00 ") : " äAs/Ac=  -";
    // Notes 6 and 7 are printed only with these two rows; the other branch leaves them out.
    if (steelClass < 6 || steelClass == 9) {
        std::string ratio = "As/Ac       :";
        const model::R32 as[6] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1),
                               VR::CaseSteelAreaY(2), VR::CaseSteelAreaX(3), VR::CaseSteelAreaY(3)};
        for (const model::R32 f : as)
            ratio += areas.SectionArea > 0 ? FieldNum(bars.Get(f) / areas.SectionArea, 10, 4) : std::string(9, ' ') + "-";
        block.Add(ratio + "   " + note[6]);
        block.Add(TensionSteelLabel() + "     (cm²):" + six(VR::CaseSteelAreaX, VR::CaseSteelAreaY, 1, false) + "   " + note[7]);
    } else {
        std::string fbt = "fbt " + model::Options.StressUnitText + ":";
        // For these materials the steel area fields are printed as stresses, with the stress unit
        // factor instead of a division by the section area. Case 3 is not shown.
        for (const model::R32 f : {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaY(1), VR::CaseSteelAreaY(2)})
            fbt += FieldNum(bars.Get(f) * ks, 10, 3);
        fbt += Lang("                    Ôem=Ôo+µ·å=", "                    Ôbd=Ôo+µ·å=") +
               FieldNum(bars.Get(VR::ShearAllowOrPunching) * ks, 5, 2) + model::Options.StressUnitText;
        block.Add(fbt);
        // Keeps the number of rows equal to that of the reinforced branch.
        block.Add("");
    }
    return warning;
}

// Starts from the longitudinal bar text and adds the ties, then lets the material replace the
// whole text. The tests run from weakest to strongest: steel class, high check strength, and last
// the material table's own kind, so a later match wins. The warning is appended whatever the
// material.
std::string ColumnReinforcementLine(std::int32_t column, int kind, int wallDirection, const VerticalRebarRecord& bars,
                                    const ColumnBars& areas, double checkStrength, const std::string& warning,
                                    const ColumnBlockOptions& o) {
    const model::ProjectModel& M = model::Model;
    const common::MaterialState& mat = common::Materials;
    const model::ColumnEntry& e = M.ColumnTable[column];
    std::string text = areas.Text;
    const int web = bars.Get(VR::WebBarCode);
    const int tieDiameter = bars.Get(VR::TieDiameter), spacing = bars.Get(VR::TieSpacing);
    const int second = bars.Get(VR::TieSpacingConfined), code = bars.Get(VR::TieLegCode);
    if (web <= 10000) {
        // The two digits of the leg code are added and the outer tie counts as one more: code 12
        // gives 1 + 2 + 1 = 4, printed as 4ø8/20 for 8 mm ties at 20. Circles and walls show no
        // count.
        const int k = code / 10 + code % 10;
        const std::string count = k > 0 && wallDirection == 0 && kind != 2 ? Whole(1 + k) : "";
        text += " + " + count + Phi + Whole(tieDiameter);
        // Square brackets around the spacing set wall ties apart from ordinary column ties.
        text += wallDirection > 0 && spacing > 0 ? "/[" + Whole(spacing) + "]" : "/" + Whole(spacing);
    } else if (const model::MeshEntry* m = model::MeshOfWebCode(web)) {
        text += Phi + Whole(m->MeshDiameter2) + (m->BarsPerPlace1 == 2 ? "d" : "") + "/" + Whole(std::floor(m->MeshSpacing2 / 10)) + "+" +
                Phi + Whole(tieDiameter);
    }
    // The confined zone's spacing comes second, so 20 and 10 print as /20/10.
    if (second > 0) text += "/" + Whole(second);
    text += Lang("(etriye)", "(stirrup)");
    // Runs over the whole text, so the punching part taken from ColumnBarTexts is covered too, not
    // just the word added above.
    text = rt::Replace(text, "stirrup", "tie");
    const int k = std::clamp(mat.CurrentSteelClass, 0, 10);
    if (k == 6) text = Lang("Yığma duvar", "Masonry wall");
    if (k == 7) text = Lang("Çelik Malzeme", "Steel Material");
    // A check strength above 2000 turns even a class 6 wall into steel, which is why this follows
    // the masonry test.
    if (k >= 6 && checkStrength > 2000) text = Lang("Çelik Malzeme", "Steel Material");
    // Material numbers above 10 fall back to the project's material, entry 0.
    const int material = e.MaterialNumber <= 10 ? e.MaterialNumber : 0;
    switch (M.MaterialTable[material].V5) {
        case 1: text = Lang("Yığma duvar", "Masonry wall"); break;
        case 2: text = Lang("Çelik Malzeme", "Steel Material"); break;
        case 3: text = Lang("Donatısız Beton", "UnRebar Concrete"); break;
        // The only kind that adds to the bar text; the others discard it.
        case 4: text += "   " + Lang("Ortadan hasırlı Beton", "Middle rebar"); break;
        case 5: text = Lang("Ahsap malzeme", "Timber Material"); break;
        default: break;
    }
    std::string label;
    // The label depends on the steel class alone, so classes from 6 up print none. The
    // existing-bar wording also needs a material other than the project's own.
    if (k < 6) label = o.ExistingBuilding && e.MaterialNumber > 0 ? Lang("MEVCUT DONATI :", "EXIST REBAR :  ") : Lang("DONATI :", "REINF  :");
    return label + text + "      " + warning;
}

}  // namespace dralip::combined
