#include "virmon/performance/hinge_performance_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/circle_section.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/confinement_inputs.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/hinge_performance_beams.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/linear_hinge_rotations.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/risk/section_model.h"
#include "virmon/seismic/report_lines.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979323846;
const int RowWidths[9] = {8, 8, 8, 8, 7, 8, 6, 11, 11};

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

std::string MemberSeparator() {
    std::string s = "\xC3" + Rule(14) + "\xC5" + Rule(2) + "\xC5" + Rule(5);
    for (const int w : RowWidths) s += "\xC5" + Rule(w);
    return s + "\xB4";
}

std::string GroupSeparator() {
    std::string s = "\xA1" + std::string(14, ' ') + "\xC3" + Rule(2) + "\xC5" + Rule(5);
    for (const int w : RowWidths) s += "\xC5" + Rule(w);
    return s + "\xB4";
}


struct SectionStrains {
    double Es = 0, Ec = 0, X = 0, Omega = 0;
};

SectionStrains Strains(std::int32_t set, double N, std::int32_t code, double dimB, double dimH, double ay, double ax,
                       double s, double phi, double legs, double fcc) {
    SectionStrains e;
    double n = N, b = dimB, h = dimH, a2 = ay, a1 = ax, sp = s, curvature = std::fabs(phi), l = legs, f = fcc;
    SectionMomentCurvature(set, n, code, b, h, a2, a1, sp, curvature, e.Es, e.Ec, e.X, l, e.Omega, f);
    return e;
}

const char* const CategoryCodes[5] = {"GB", "MH", "BH", "IH", "GB"};
std::string CodeOf(int category) { return common::DamageCodeText(CategoryCodes[std::clamp(category, 0, 4)]); }

// Characters `first`..`first + count - 1` (from 1) of `line` replaced by `text`.
void Overwrite(std::string& line, std::size_t first, std::size_t count, const std::string& text) {
    std::string t = (text + std::string(count, ' ')).substr(0, count);
    line.replace(first - 1, count, t);
}

}  // namespace

void ReportVerticalHingeTableEnd(ReportLines& out) {
    std::string s = "\xC0" + Rule(14) + "\xC1" + Rule(2) + "\xC1" + Rule(5);
    for (const int w : RowWidths) s += "\xC1" + Rule(w);
    out.AddItem(s + "\xD9");
}

int HingeColumnShape(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    if (c > m.ColumnCount && m.ColumnCount > 0) return 3;
    const std::int32_t k = model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
    const int kind = m.NodeTable.InRange(k) ? m.NodeTable[k].Kind : 1;
    return kind == 2 ? 2 : kind == 3 ? 3 : 1;
}

void LoadHingeColumnOutline(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    const long k = c - m.ColumnCount;
    common::LoadElementPolygon(k >= 1 && k <= 4001 ? m.PolygonColumnTable[static_cast<int>(k)].OutlineTag : 0);
}

void LoadHingePolygonSection(std::int32_t c, bool existingBars, std::int32_t wallMark, std::int32_t webBarCode,
                             double angle) {
    LoadHingeColumnOutline(c);
    // The section stands on the bars its capacity curve stands on: the
    // surveyed ones where the existing bars are taken.
    LoadPolygonColumnBarLines(c, existingBars, wallMark, webBarCode);
    SectionBarsFromColumnBars();
    // Outline and bars lie in the column's own frame: both turn together.
    TurnColumnSection(angle);
}

void ReportColumnHingeRows(ReportLines& out, bool linear) {
    const model::ProjectModel& m = model::Model;
    const PerformanceInputState& pin = PerformanceInputs;
    const common::MaterialState& mat = common::Materials;
    HingeReportState& hr = HingeReport;
    const std::int32_t columns = m.ColumnTotal;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    const double n = pin.RetrofitProject == 1 && pin.RiskyBuildingRules == 0 ? pin.LiveLoadFactor : 1.0;
    const double rx = pin.BehaviourFactorX, ry = m.BehaviourFactorY;
    const bool columnShearRule = model::ShearRatioReducesColumnDamageLimits(model::Options.PerformanceCheckOptions);
    const bool plainOption = pin.PlainBarOption >= 1;
    const std::int32_t code = model::Options.SeismicCodeIndex();

    out.AddItem("");
    out.AddItem(linear ? LangText("KOLONLARIN PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY")
                       : LangText("KOLONLARIN PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"),
                12);
    {
        std::string top = "\xDA" + Rule(14);
        for (const int w : {8, 8, 8, 8, 8, 7, 8, 6, 11, 11}) top += "\xC2" + Rule(w);
        out.AddItem(top + "\xBF");
    }
    if (linear)
        out.AddItem(LangText(
            "¡ KOLON        ¡        ¡   Nd   ¡   Md   ¡   My   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡",
            "¡ COLUMN       ¡        ¡   Nd   ¡   Md   ¡   My   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡"));
    else
        out.AddItem(LangText(
            "¡ KOLON        ¡        ¡   Nd   ¡   Md   ¡   Mr   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡",
            "¡ COLUMN       ¡        ¡   Nd   ¡   Md   ¡   Mr   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡"));
    out.AddItem("¡              ¡        ¡        ¡        ¡        ¡  1/m   ¡  1/m  ¡  1/m   ¡  cm  ¡           ¡           ¡");
    {
        std::string head = "\xC3" + Rule(14) + "\xC5" + Rule(2) + "\xC2" + Rule(5);
        for (const int w : RowWidths) head += "\xC5" + Rule(w);
        out.AddItem(head + "\xB4");
    }
    if (BrittleMembers.ColumnAxialFlags.size() < static_cast<std::size_t>(columns) + 1)
        BrittleMembers.ColumnAxialFlags.resize(static_cast<std::size_t>(columns) + 1, 0);
    if (BrittleMembers.ColumnFlags.size() < static_cast<std::size_t>(columns) + 1)
        BrittleMembers.ColumnFlags.resize(static_cast<std::size_t>(columns) + 1, 0);

    for (std::int32_t c = 1; c <= columns; ++c) {
        model::ColumnEntry& entry = model::Model.ColumnTable[c];
        ColumnCurveState& cc = ColumnCurves;
        rt::Get(model::ColumnCapacityFileNo, c, cc.ColumnCapacityBuffer);
        rt::Get(model::ColumnFileNo, c, cc.CompanionColumnRecord);
        AxisPassTable govN{}, govM{};
        DemandPointTable hinge{};
        ColumnSeismicDemandPoints(c, govN, govM, hinge);
        VM first;
        rt::Get(model::ColumnFileNo, c, first);
        VM second;
        rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, c), second);
        VR& rebar = model::WorkBuffers.Rebar[0];
        rt::Get(model::VerticalRebarFileNo, c, rebar);
        std::int32_t set = entry.MaterialNumber;
        common::SetElementMaterial(set);
        if (linear) {
            // Masonry and other non-concrete material classes are not listed.
            const float steelCode = m.MaterialTable[std::clamp<std::int32_t>(set, 0, 10)].SteelClass;
            if (steelCode == 6.0f || steelCode == 8.0f) continue;
        } else if (set == 0) {
            ++hr.RetrofitMemberCount;
        }
        const auto passOver = [&]() {
            first.Set(VM::MemberPerformance, std::int16_t{0});
            rt::Put(model::ColumnFileNo, c, first);
            entry.PerformanceMark = 0;
        };
        if (mat.CurrentSteelClass == 7) {
            passOver();
            continue;
        }

        // The section.
        int kind = 1;
        const bool existingBars = !linear || (RebarOptions.AssessmentPurpose != 2 && set >= 1);
        if (existingBars) model::UseExistingRebar(kind, c, 0);
        common::PolygonSections.SectionCentroidX = 0;
        common::PolygonSections.SectionCentroidY = 0;
        RiskSection.SectionCentreX = 0;
        RiskSection.SectionCentreY = 0;
        const int shape = HingeColumnShape(c);
        const std::int32_t position = model::MemberInStorey(entry.Number, m.ColumnDivisor);
        const double angleDeg = m.NodeTable.InRange(position) ? m.NodeTable[position].Angle : 0.0;
        double ix = 0, iy = 0;
        double bx = entry.SizeX, by = entry.SizeY, Ac = 0;
        if (shape == 1) {
            // A square section's layout side is the tie arrangement byte,
            // which the surveyed bars carry (their layout digit); the face
            // demands only decide without it, and then the X faces' layout.
            rebar.Set(VR::CaseSteelAreaX(1), 1.0f);
            rebar.Set(VR::CaseSteelAreaY(1), 0.0f);
            ColumnSectionCapacity(c, 0, first, rebar);
            common::PolygonExtents();
            Ac = bx * by;
            ix = bx * bx * bx * by / 12;
            iy = by * by * by * bx / 12;
        } else if (shape == 2) {
            CircleSectionPoints(c, rebar);
            by = bx;
            common::PolygonExtents();
            Ac = Pi * bx * bx / 4;
            ix = iy = Pi * std::pow(bx, 4) / 64;
        } else {
            LoadHingePolygonSection(c, existingBars, first.Get(VM::WallDirection), rebar.Get(VR::WebBarCode),
                                    linear ? angleDeg * Pi / 180 : 0.0);
            common::PolygonExtents();
            float area = 0, second = 0, third = 0, ixy = 0;
            common::PolygonAreaCentroid(area, second, third, ixy);
            Ac = area;
            ix = second * 1e4;
            iy = third * 1e4;
            RiskSection.SectionCentreX = common::PolygonSections.SectionCentroidX;
            RiskSection.SectionCentreY = common::PolygonSections.SectionCentroidY;
        }
        const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        // The linear report takes a 30 cm tie spacing when the record has none.
        VR confinementRecord = rebar;
        if (linear && rebar.Get(VR::TieSpacingConfined) == 0 && rebar.Get(VR::TieSpacing) == 0)
            confinementRecord.Set(VR::TieSpacing, std::int16_t{30});
        const ColumnConfinement conf = ColumnConfinementInputs(c, shape, bx, by, confinementRecord, first, WrapLaw::HingeTable);
        // A section without area or hinge length cannot be analysed: passed
        // over as a column without reinforcement.
        if (Ac <= 0 || fc <= 0 || conf.HingeLengthX <= 0 || conf.HingeLengthY <= 0) {
            passOver();
            continue;
        }
        const double fcc = linear && first.Get(VM::WallDirection) >= 1 ? 0.0 : conf.Fcc;
        const double fmax = std::max(fc, fcc), rootFc = std::sqrt(fc);
        // The linear report's plastic rotations of the four end sections.
        LinearRotationTable linearTheta{};
        std::array<bool, 5> noMoment{};
        if (linear) {
            const double E = pin.ConcreteModulusBySet[std::clamp<std::int32_t>(set, 0, 10)] * 10.0;
            ColumnLinearPlasticRotations(c, first, hinge, E, ix / 1e8, iy / 1e8, shape == 1 ? angleDeg * Pi / 180 : 0.0,
                                         linearTheta, noMoment);
        }
        double sumAs = 0;
        const engineering::MemberSectionState& sec = engineering::MemberSection;
        for (std::int32_t i = 1; i <= sec.SectionBarCount; ++i) sumAs += BarArea(1, sec.SectionBars[i].Diameter);
        double asx = 2 * BarArea(rebar.Get(VR::MainBarCount), rebar.Get(VR::MainBarDiameter));
        double asy = 2 * BarArea(rebar.Get(VR::WebBarCount), rebar.Get(VR::WebBarCode));
        if (bx < by) std::swap(asx, asy);
        const std::uint8_t zurProduct = rebar.Get(VR::ZurProduct), zurLayers = rebar.Get(VR::ZurLayers);
        const bool wrapped = zurProduct != 0 && zurLayers != 0;
        if (wrapped) {
            ++hr.ZurMemberCount;
            if (!linear && !(shape == 1 && (3 * by < bx || 3 * bx < by))) ++hr.RetrofitMemberCount;
        }
        const bool linked = first.Get(VM::LinkedMember) != 0;
        const bool endZone = first.Get(VM::PanelLink) >= 1;
        const bool shortHinge = first.Get(model::VerticalMemberRecord::HingeLengthFlags) != 0 && endZone;
        const bool plain = plainOption && mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && !linked;

        // The notes of the first cells.
        const std::string name = linear ? "\xA1" + common::ElementLetter("S") + std::to_string(entry.Number)
                                        : "\xA1" + common::ElementLetter("S") +
                                              common::ElementName(entry.Number, m.ColumnDivisor).substr(0, 8);
        std::string notes[5][4];
        notes[1][0] = name;
        notes[1][1] = "¡C" + FormatNum(fc / 10, "###") + "," + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                      common::SteelClassName(mat.CurrentStirrupClass);
        notes[1][2] = shape == 1   ? "¡Bx=" + FormatNum(bx, "#####") + " cm"
                      : shape == 2 ? "¡D=" + FormatNum(bx, "#####") + " cm"
                                   : LangText("¡Poligon kesit", "¡Polygon section");
        if (shape == 1) notes[1][3] = "¡By=" + FormatNum(by, "#####") + " cm";
        notes[2][0] = "¡äAs:" + FormatNum(sumAs, "###0.0") + " cm²";
        if (shape == 1) {
            notes[2][1] = "¡Asx:" + FormatNum(asx, "###0.0") + " cm²";
            notes[2][2] = "¡Asy:" + FormatNum(asy, "###0.0") + " cm²";
        }
        if (zurProduct != 0 && model::BarLibraries.ZurTable.InRange(zurProduct)) {
            std::string z = model::BarLibraries.ZurTable[zurProduct].Name;
            z.resize(20, ' ');
            notes[2][3] = "\xA1" + z;
        }
        notes[3][0] = "¡Aswx:" + FormatNum(conf.TieAreaX, "###0.0#") + " cm²";
        notes[3][1] = "¡Aswy:" + FormatNum(conf.TieAreaY, "###0.0#") + " cm²";
        notes[3][2] = "¡s   :" + FormatNum(conf.Spacing, "###") + " cm";
        notes[3][3] = LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(static_cast<double>(model::ExistingRebar.CorrosionPercent), "##0");

        // The rows of the four directions, kept until the worst categories of
        // the sketch notes are known.
        std::string rows[5][4];
        int worstSection[4] = {0, 0, 0, 0};
        int worst = 0;
        int overload = 0;
        double overloadStress = 0;
        const rt::LoadCaseField moments[4] = {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};
        const char* const sectionTr[4] = {"¡X üst¡", "¡X alt¡", "¡Y üst¡", "¡Y alt¡"};
        const char* const sectionEn[4] = {"¡X top¡", "¡X bot¡", "¡Y top¡", "¡Y alt¡"};
        const char* const directions[5] = {"", "-X", "+X", "-Y", "+Y"};
        const std::int32_t storeyRow = std::clamp<std::int32_t>(first.Get(VM::DiaphragmRow), 0, HingeReportRows);
        for (int J = 1; J <= 4; ++J) {
            const double NG = first.Get(VM::AxialForce, 1), NQ = first.Get(VM::AxialForce, 2);
            const double NE = (linear ? first : second).Get(VM::AxialForce, 8 + J);
            const double Nd = linear ? NG + n * NQ + std::fabs(NE) * rx / 4 : NG + n * NQ + NE;
            const double Nc = NG + n * NQ + std::fabs(NE) * rx / 4;
            if (Nc * 1000 / Ac > fmax && !linked) {
                overload = 2;
                overloadStress = std::max(overloadStress, Nc * 100 / Ac);
            }
            double phiY[2] = {0, 0};
            double plastic[4], phiT[4];
            SectionStrains st[4];
            for (int axis = 0; axis < 2; ++axis) {
                const int endCode = axis == 0 ? (J == 1 ? 2 : 1) : (J == 3 ? 4 : 3);
                MemberEndMomentCapacity(Nd, endCode, phiY[axis], static_cast<float>(fcc));
                if (shortHinge) phiY[axis] /= 2;
                const double lp = axis == 0 ? conf.HingeLengthX : conf.HingeLengthY;
                for (int e = 0; e < 2; ++e) {
                    const int s = 2 * axis + e;
                    plastic[s] = linear ? linearTheta[static_cast<std::size_t>(J)][static_cast<std::size_t>(s + 1)]
                                        : second.Get(moments[s], 12 + J);
                    phiT[s] = plastic[s] / lp + phiY[axis];
                    if (linear && noMoment[static_cast<std::size_t>(s + 1)]) phiT[s] = 0;
                    const double legsX = linear ? conf.LegsCountX : rebar.Get(VR::ExtraLegsX) + 2.0;
                    const double legsY = linear ? conf.LegsCountY : rebar.Get(VR::ExtraLegsY) + 2.0;
                    st[s] = axis == 0 ? Strains(set, Nd, endCode, by, bx, conf.TieAreaX, conf.TieAreaY, conf.Spacing, phiT[s],
                                                legsX, fcc)
                                      : Strains(set, Nd, endCode, bx, by, conf.TieAreaY, conf.TieAreaX, conf.Spacing, phiT[s],
                                                legsY, fcc);
                    if (plain) st[s].Es *= 1.5;
                }
            }
            if (linear) {
                // Each axis classifies with the ω of its bottom section.
                st[0].Omega = st[1].Omega;
                st[2].Omega = st[3].Omega;
            }
            for (SectionStrains& e : st) {
                if (linear) continue;
                e.Omega = st[3].Omega;
                if (endZone) {
                    e.Es /= 5;
                    e.Ec /= 5;
                }
            }
            const auto shearFactor = [&](const rt::LoadCaseField& arr, double R) {
                if (!columnShearRule) return 1.0;
                const double V = std::fabs(n * first.Get(arr, 2) + first.Get(arr, 1) + R * (linear ? first : second).Get(arr, 8 + J));
                return engineering::DamageLimitReduction(V * 1000 / (Ac * rootFc));
            };
            const double k[2] = {shearFactor(VM::ShearX, rx), shearFactor(VM::ShearY, ry)};
            int category[4];
            for (int s = 0; s < 4; ++s) {
                std::string limit, steelCode, concreteCode;
                const int cs = ClassifySteelStrainDamage(st[s].Es, limit, steelCode);
                double factor = k[s / 2];
                const int ccat = ClassifyConcreteStrainDamage(st[s].Ec, st[s].Omega, 1, limit, concreteCode, factor);
                category[s] = std::max(cs, ccat);
                worstSection[s] = std::max(worstSection[s], category[s]);
                worst = std::max(worst, category[s]);
                std::string line = "\xA1" + std::string(directions[J]) + LangText(sectionTr[s], sectionEn[s]);
                line += FieldNum(hinge[static_cast<std::size_t>(s + 1)][1][static_cast<std::size_t>(J)], 8, 3) + "\xA1";
                line += FieldNum(hinge[static_cast<std::size_t>(s + 1)][2][static_cast<std::size_t>(J)], 8, 3) + "\xA1";
                line += FieldNum(hinge[static_cast<std::size_t>(s + 1)][3][static_cast<std::size_t>(J)], 8, 3) + "\xA1";
                line += FieldNum(plastic[s] * 1000, 8, 3) + "\xA1";
                line += FieldNum(phiY[s / 2] * 1000, 7, 3) + "\xA1";
                line += FieldNum(phiT[s] * 1000, 8, 3) + "\xA1";
                line += FieldNum(st[s].X, 6, 2) + "\xA1";
                line += FieldNum(st[s].Es * 1000, 7, 3) + "  " + steelCode + "\xA1";
                line += FieldNum(st[s].Ec * 1000, 7, 3) + "  " + concreteCode + "\xA1";
                rows[J][s] = line;
            }
            // The storey sums of the direction.
            double V = std::fabs((linear ? first : second).Get(J <= 2 ? VM::ShearX : VM::ShearY, 8 + J));
            int C = *std::max_element(category, category + 4);
            if (V == 0) C = 1;
            auto& sums = hr.VerticalShearSum[static_cast<std::size_t>(storeyRow)][static_cast<std::size_t>(J)];
            sums[static_cast<std::size_t>(C)] += static_cast<float>(V);
            sums[0] += static_cast<float>(V);
            const int a = J <= 2 ? category[0] : category[2], b = J <= 2 ? category[1] : category[3];
            const int limit = code >= 6 ? 3 : 2;
            sums[a >= limit && b >= limit ? 6 : 5] += static_cast<float>(V);
        }
        notes[4][0] = "¡ Â " + CodeOf(worstSection[0]) + "  Â " + CodeOf(worstSection[2]);
        notes[4][1] = "¡ ¡x    ¡y";
        notes[4][2] = "¡ ¡     ¡";
        notes[4][3] = "¡ Á " + CodeOf(worstSection[1]) + "  Á " + CodeOf(worstSection[3]);
        for (int J = 1; J <= 4; ++J) {
            for (int s = 0; s < 4; ++s) {
                const std::string& note = notes[J][s].empty() ? std::string("\xA1") : notes[J][s];
                out.AddItem((note + std::string(15, ' ')).substr(0, 15) + rows[J][s]);
            }
            if (J == 4) break;
            std::string sep = GroupSeparator();
            if (J == 2 && zurLayers != 0) Overwrite(sep, 2, 13, std::to_string(zurLayers) + LangText(" kat sargi ", " layer wrapp"));
            if (J == 3 && overload == 2) {
                Overwrite(sep, 2, 13, " fc=" + FormatNum(overloadStress, "###0.#") + ">fck" + std::string(13, ' '));
                Overwrite(sep, 105, 5, LangText("  GV¡", "  BR¡"));
            }
            out.AddItem(sep);
        }
        if (c < panels + columns) out.AddItem(MemberSeparator());

        // The column's result.
        if (linear) {
            std::uint8_t& flags = BrittleMembers.ColumnFlags[static_cast<std::size_t>(c)];
            if (wrapped) flags = 0;
            VM stored;
            rt::Get(model::ColumnFileNo, c, stored);
            const std::int32_t mark = stored.Get(VM::MemberPerformance) + worst;
            stored.Set(VM::MemberPerformance, static_cast<std::int16_t>(mark));
            rt::Put(model::ColumnFileNo, c, stored);
            entry.PerformanceMark = static_cast<std::uint8_t>(mark & 0xFF);
            std::uint8_t& axial = BrittleMembers.ColumnAxialFlags[static_cast<std::size_t>(c)];
            if (flags == 0 && overload == 2 && !linked) axial = 1;
            if (axial == 1 || (flags & BrittleInShearBit) != 0 || mark >= 10) hr.BrittleMemberCount += 1;
            if (hr.WorstColumnCategory < worst) {
                hr.WorstColumnMember = c;
                hr.WorstColumnCategory = worst;
            }
            continue;
        }
        if (wrapped) overload = 0;
        std::uint8_t& flags = BrittleMembers.ColumnFlags[static_cast<std::size_t>(c)];
        if (endZone) {
            worst = 1;
            flags = 0;
            overload = 0;
        }
        VM stored;
        rt::Get(model::ColumnFileNo, c, stored);
        std::int32_t mark = stored.Get(VM::MemberPerformance);
        if (flags != 0) mark = 10;
        mark += worst;
        if (overload == 2 && !linked && flags == 0) {
            BrittleMembers.ColumnAxialFlags[static_cast<std::size_t>(c)] = 1;
            hr.BrittleMemberCount += 1;
        }
        stored.Set(VM::MemberPerformance, static_cast<std::int16_t>(mark));
        rt::Put(model::ColumnFileNo, c, stored);
        entry.PerformanceMark = static_cast<std::uint8_t>(mark & 0xFF);
        if (mark >= 10) hr.BrittleMemberCount += 1;
        if (hr.WorstColumnCategory < worst) {
            hr.WorstColumnMember = c;
            hr.WorstColumnCategory = worst;
        }
    }
}

}  // namespace virmon
