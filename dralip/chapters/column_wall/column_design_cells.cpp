/*
 * Builds the texts and areas that stand beside the numbers of a column's design rows: bars, ties,
 * steel ratio, warnings and check results. ColumnDesignCells runs numbered steps whose order
 * matters, because later steps replace or fill around what earlier ones left in the four cells,
 * and some steps rewrite fields of the reinforcement record that others test. It reads the current
 * material from shared state, so the caller has to set the element material first. The small
 * functions above it decode packed numbers into text and can be used on their own.
 */
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "engineering/design/bar_area.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/required_section.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "engineering/design/column_axial_demand.h"
#include "dralip/engine/number_fields.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::column_wall {

using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using R = VerticalRebarRecord;

namespace {

const std::string Phi(1, static_cast<char>(248));

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// The welded mesh of the library's row, none outside the loaded rows.
const model::MeshEntry* Mesh(int row) {
    const model::BarLibraryState& lib = model::BarLibraries;
    if (row < 1 || row > lib.MeshCount || row > decltype(lib.MeshLibrary)::Upper) return nullptr;
    return &lib.MeshLibrary[row];
}

}  // namespace

// The factor is stored in thousandths, so 800 gives 0.8. A zero, a negative or a value above 1000
// counts as no reduction, and so does a project whose options do not reduce vertical members.
double MemberLiveLoadFactor(const VerticalMemberRecord& r) {
    if (!model::LiveLoadReductionOfVerticalMembers(ColumnWallSettings.LiveLoadReductionOptions)) return 1;
    const double f = r.Get(VerticalMemberRecord::LiveLoadPermille) / 1000.0;
    return f <= 0 || f > 1 ? 1 : f;
}

bool ModernSeismicCode() {
    const int code = model::Options.SeismicCodeIndex();
    return code == 6 || code == 8 || code == 9;
}

std::string PlainNumber(double v) { return rt::Trim(rt::Str(v)); }

// The last digit of legCode plus 1 is the number of legs, so code 23 with diameter 8 and spacing
// 15 starts with 4 and continues 8/15 after the diameter sign. Legs are shown only for sections
// that are not round and have wall direction 0. A positive wall direction puts the spacing in
// brackets, unless the spacing is below 1. A second spacing is added only when above 0.
std::string TieText(int shape, int wallDirection, int diameter, int spacing, int secondSpacing, int legCode) {
    std::string tie;
    if (wallDirection < 1 || spacing < 1) {
        const int r = legCode - 10 * (legCode / 10);
        const std::string legs = shape != 2 && wallDirection == 0 && r > 0 ? PlainNumber(r + 1) : std::string();
        tie = legs + Phi + PlainNumber(diameter) + "/" + PlainNumber(spacing);
    } else {
        tie = Phi + PlainNumber(diameter) + "/[" + PlainNumber(spacing) + "]";
    }
    if (secondSpacing > 0) tie += "/" + PlainNumber(secondSpacing);
    return tie;
}

// Both arguments are packed numbers: code is spacing times 100 plus diameter, layout is rows times
// 1000 plus length. Code 1008 with layout 4045 means spacing 10, diameter 8, 4 rows over a length
// of 45; 45/10 is cut to 4, so 4 × (4 + 1) = 20 stirrups. A spacing of 0 returns an empty text
// before it could be divided by.
std::string PunchingStirrupText(int code, int layout) {
    const int s = code / 100, d = code - 100 * s;
    if (s <= 0) return {};
    const int rows = layout / 1000, length = layout - 1000 * rows;
    const int count = rows * (length / s + 1);
    return PlainNumber(count) + Phi + PlainNumber(d) + "/" + PlainNumber(s) + common::LangText(" (zımba etr.)", " (punch stir.)");
}

// A cell holds 23 characters. Up to 23 go to cells[2], up to 46 to cells[2] and cells[3], and
// longer texts start at cells[1]: 50 characters split into 23, 23 and 4. cells[0] is left alone,
// while the cells used lose their earlier content; what passes 69 characters stays in cells[3].
void SplitCellText(const std::string& text, std::array<std::string, 4>& cells) {
    if (text.size() <= 23) {
        cells[2] = text;
    } else if (text.size() <= 46) {
        cells[2] = text.substr(0, 23);
        cells[3] = text.substr(23);
    } else {
        cells[1] = text.substr(0, 23);
        cells[2] = text.substr(23, 23);
        cells[3] = text.substr(46);
    }
}

double RequiredAxialCapacity(const VerticalMemberRecord& m, double r) {
    // The printed chapters' rules: the code table's factors, the project's
    // Sds, the limit 0.40 under the modern codes (0.5 else) for walls too,
    // and the seismic force only in a seismic zone.
    engineering::ColumnAxialDemandRules rules;
    rules.DeadFactor = ColumnWallSettings.DeadLoadFactor;
    rules.LiveFactor = ColumnWallSettings.LiveLoadFactor;
    rules.VerticalSeismicOption = Model.Setting10_9;
    rules.Sds = Model.SpectralAccelerationS;
    rules.ReducedLimit = ModernSeismicCode();
    rules.AxialCheck = ColumnWallSettings.SeismicZone > 0;
    return engineering::ColumnAxialDemandOf(m, r, false, rules).Required;
}

// x is an in-out argument: steps 2 and 6 change it for the rows the caller prints afterwards.
// Nothing is written back to the file here.
ColumnDesignTexts ColumnDesignCells(std::int32_t c, std::int32_t shape, const VerticalMemberRecord& m, VerticalRebarRecord& x) {
    ColumnDesignTexts t;
    const model::ColumnEntry& e = Model.ColumnTable[c];
    const common::MaterialState& mat = common::Materials;
    const int steelClass = mat.CurrentSteelClass;
    const int wallDirection = model::WallDirectionOf(c);
    // 1. Section and provided steel.
    const int bars1 = x.Get(R::MainBarCount), dia1 = x.Get(R::MainBarDiameter);
    // Below 10001 the web code is the bar diameter itself; from 10001 it names a mesh by its
    // library row, so 10003 is row 3. A row that is not loaded leaves no mesh, and the web then
    // adds no steel to the provided area.
    const int webCode = x.Get(R::WebBarCode);
    const model::MeshEntry* mesh = webCode >= 10001 ? Mesh(webCode - 10000) : nullptr;
    int bars2 = x.Get(R::WebBarCount);
    double dia2 = webCode;
    if (webCode >= 10001) {
        bars2 = mesh ? mesh->BarsPerPlace1 : 0;
        dia2 = mesh ? mesh->MeshDiameter1 : 0;
    }
    const std::string meshName = mesh ? "<" + rt::RTrim(mesh->MeshName) + ">" : std::string();
    if (shape == 1 || shape == 0) {
        t.SectionArea = static_cast<double>(e.SizeX) * e.SizeY;
    } else if (shape == 2) {
        t.SectionArea = 3.14 * e.SizeX * e.SizeX / 4;
    } else {
        // Polygon columns are numbered after the ColumnCount others but have a table of their own:
        // with 40 others, column 43 is polygon entry 3. An entry without an outline tag leaves the
        // section area as it was, and the ratio and the axial check depend on it being above 0.
        const std::int32_t k = c > Model.ColumnCount ? c - Model.ColumnCount : c;
        if (k >= 1 && k <= decltype(Model.PolygonColumnTable)::Upper && Model.PolygonColumnTable[k].OutlineTag != 0) {
            dralip::LoadElementPolygon(Model.PolygonColumnTable[k].OutlineTag);
            // Supplies the bar text of a polygon column as well as the outline area taken from
            // MemberBars on the next line, so step 3 only adds a mesh name to it.
            ReadMemberRecords35(c, t.BarText);
            t.SectionArea = MemberBars.OutlineArea;
        }
    }
    // Rectangular and round sections count the bars; a polygon takes the steel area stored for X
    // case 1. That is read before step 2, which may set this very field to zero.
    t.ProvidedSteelArea = shape <= 2 ? 2 * BarArea(bars1, dia1) + 2 * BarArea(bars2, dia2) : x.Get(R::CaseSteelAreaX(1));
    // 2. Masonry prints no steel.
    if (steelClass == 6)
        for (int k = 1; k <= 2; ++k) x.Set(R::CaseSteelAreaX(k), 0.0f), x.Set(R::CaseSteelAreaY(k), 0.0f);
    // 3. Bar text.
    if (shape <= 2) {
        const std::string prefix = shape == 2 ? "" : "2×";
        t.BarText = prefix + PlainNumber(bars1) + Phi + PlainNumber(dia1);
        // Four bars of 16 and three web bars of 12 a side read as 2×4 of 16, then +2×3 of 12 with
        // the web marker behind. Step 14 searches for that marker, so its spelling and trailing
        // blanks must match there.
        if (shape != 2 && x.Get(R::WebBarCount) > 0) {
            if (webCode < 10001) t.BarText += "+" + prefix + PlainNumber(bars2) + Phi + PlainNumber(dia2) + common::LangText("(govde) ", " (web)  ");
            else t.BarText += "+" + prefix + meshName;
        }
    } else if (webCode > 10000) {
        t.BarText += "+" + meshName;
    }
    // 4. Tie text.
    t.TieText = TieText(shape, wallDirection, x.Get(R::TieDiameter), x.Get(R::TieSpacing), 0, x.Get(R::TieLegCode));
    if (webCode > 10000 && mesh)
        t.TieText = "[" + Phi + PlainNumber(mesh->MeshDiameter2) + (mesh->BarsPerPlace1 == 2 ? "d" : "") + "/" + PlainNumber(mesh->MeshSpacing2 / 10) +
                    "]" + "+" + Phi + PlainNumber(x.Get(R::TieDiameter));
    if (x.Get(R::TieSpacingConfined) > 0) t.TieText += "/" + PlainNumber(x.Get(R::TieSpacingConfined));
    t.TieText += common::LangText("(etriye)", "(tie)");
    // 5. Concrete strength and the section check.
    const double tableStrength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    // An encased column in a retrofit project is tested against at least 0.9 of the strength of
    // material 0, provided the linked member has that material. tableStrength keeps the class
    // value, which the axial check in step 9 uses.
    double fc = tableStrength;
    const std::int16_t encased = m.Get(VerticalMemberRecord::LinkedMember);
    if (slab_beam::Services.RetrofitProject == 1 && ColumnWallSettings.RetrofitEncasingOption == 1 && encased > 0 && encased <= decltype(Model.ColumnTable)::Upper &&
        Model.ColumnTable[encased].MaterialNumber == 0)
        fc = std::max(fc, 0.9 * mat.MaterialTable[0].MaterialConcreteStrength);
    // Has to be settled before step 6: that step writes fc into the same fields, and the test for
    // reaching fc would then hold for the columns it touches.
    bool v = false;
    for (const model::R32 f : {R::CaseConcreteValueX(1), R::CaseConcreteValueY(1), R::CaseConcreteValueX(2), R::CaseConcreteValueY(2)})
        if (x.Get(f) >= fc) v = true;
    // 6. ACI 318 prints the concrete strength as the stress.
    if (mat.DesignCodeIndex == 3 && (steelClass < 6 || steelClass == 9))
        for (int k = 1; k <= 3; ++k) x.Set(R::CaseConcreteValueX(k), static_cast<float>(fc)), x.Set(R::CaseConcreteValueY(k), static_cast<float>(fc));
    // 7. Required section area.
    if (Model.DesignMethod == 1 && shape <= 1 && static_cast<int>(model::Options.Value[12][13]) == 1) {
        t.RequiredSectionArea = RequiredColumnSectionArea(c, x, x.Get(R::BetaX), x.Get(R::BetaY));
        // A missing result prints as a dash. The text stands in cells[1], where a warning of more
        // than 46 characters replaces it in step 10.
        t.Cells[1] = "Ast=" + (t.RequiredSectionArea ? FieldNum(*t.RequiredSectionArea, 9, 3) : std::string(8, ' ') + "-") + " cm²";
    }
    // 8. Slenderness.
    const bool slender = model::ColumnTooSlender(c, x);
    // 9. Axial-load limit; a section without area is not checked.
    const bool axial = steelClass < 6 && m.Get(VerticalMemberRecord::PanelLink) == 0 && t.SectionArea > 0 &&
                       t.SectionArea * tableStrength / 1000 < RequiredAxialCapacity(m, MemberLiveLoadFactor(m));
    // 10. Warnings and checks.
    std::string text;
    // The warnings to enlarge the section take precedence: the list of failed checks is built only
    // when neither applies.
    if (slender || v) {
        if (v) text = common::LangText("!!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!");
        if (slender) text += (v ? ", " : "") + common::LangText("NARIN KOLON, BUYUTUN.", "ENLARGE SLENDER COLUMN");
    } else {
        // Each bit is one failed check, and the texts follow the order of the calls below, not of
        // the bits. Flags of 9 therefore list shear safety first and punching after it, joined by
        // a plus sign; the axial result of step 9 comes last.
        const int flags = x.Get(R::CheckFlags);
        std::string list;
        const auto add = [&](bool failed, const char* tr, const char* en) {
            if (!failed) return;
            if (!list.empty()) list += "+";
            list += common::LangText(tr, en);
        };
        add(flags & 2, "KUSATILMIS KOLON", "BEAM-COLUMN CONNECTION");
        add(flags & 8, "KESME GUVENLIGI", "SHEAR SAFETY   ");
        add(flags & 1, "ZIMBALAMA", "PUNCHING ");
        add(flags & 4, "GUCLU KOLON", "STRONG COLUMN");
        add(axial, "SUNEKLILIK ALANI", "DUCTILITY AREA  ");
        if (!list.empty()) text = list + common::LangText(" KONTROLU YETERSIZ", " CHECK NOT OK.    ");
    }
    // Done before step 11, which puts the steel ratio into cells[3] only when the split left that
    // cell empty.
    if (!text.empty()) SplitCellText(text, t.Cells);
    // 11. Steel ratio; "-" without a section area.
    if (t.Cells[3].empty())
        t.Cells[3] = "äAs/Ac=" + (t.SectionArea > 0 ? common::FormatNum(t.ProvidedSteelArea / t.SectionArea, "0.##00 ") : std::string("-"));
    // 12. Strong-column factors.
    if (model::ResultFiles.StrongColumnFailed > 0) {
        // Factors up to 0.001 count as not computed. cells[0] is still empty at this point, so Cy
        // can be appended whether or not Cx was written.
        const float cx = m.Get(VerticalMemberRecord::StrongColumnCheck1), cy = m.Get(VerticalMemberRecord::StrongColumnCheck2);
        if (cx > 0.001f) t.Cells[0] = "Cx:" + common::FormatNum(cx, "###0.###");
        if (cy > 0.001f) t.Cells[0] += " Cy:" + common::FormatNum(cy, "###0.###");
    }
    // 13. Members that are not reinforced concrete.
    if (steelClass >= 6 && steelClass <= 10) {
        // Replaces the bar and tie texts built above. The strength tells steel, above 2000, from
        // unreinforced material. For class 6 the first cell shows concrete value X of case 3,
        // which step 6 leaves untouched for that class.
        t.BarText = fc > 2000 ? common::LangText("Celik malzeme", "Steel Material") : common::LangText("donatısız", "non R/C  ");
        t.TieText.clear();
        if (steelClass == 6)
            t.Cells[0] = "fbt=" + FieldNum(model::Options.StressUnitFactor * x.Get(R::CaseConcreteValueX(3)), 5, 2) + model::Options.StressUnitText;
    }
    // 14. The web marker goes from a long bar text.
    const std::string marker = common::LangText("(govde)", " (web) ");
    const std::size_t q = t.BarText.find(marker);
    // Removes 8 characters, the 7 of the marker and the blank after it. The min keeps the second
    // substr within the text when the marker stands at the very end.
    if (t.BarText.size() > 24 && q != std::string::npos) t.BarText = t.BarText.substr(0, q) + t.BarText.substr(std::min(t.BarText.size(), q + 8));
    // 15. Punching stirrups in the first empty cell of 3, 4, 5.
    if (x.Get(R::ShearAllowOrPunching) > 0 && x.Get(R::PunchTieCode) > 0) {
        // Comes last, so the checks and factors keep their cells. cells[3] is not tried, since
        // step 11 has filled it; when the other three are taken as well, the stirrup text is not
        // printed.
        const std::string punch = PunchingStirrupText(x.Get(R::PunchTieCode), x.Get(R::PunchTieZone));
        for (int k = 0; k < 3; ++k)
            if (t.Cells[static_cast<std::size_t>(k)].empty()) {
                t.Cells[static_cast<std::size_t>(k)] = punch;
                break;
            }
    }
    return t;
}

}  // namespace dralip::column_wall
