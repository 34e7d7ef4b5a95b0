/*
 * Builds and prints one table row per wall panel, comparing design moment with moment capacity and
 * design shear with shear capacity. PrintPanelCapacity walks the panels in print order and asks
 * PanelCapacityRow for each row, which comes back unprinted when the panel is skipped. The row
 * gathers the panel section's own capacity, the couples of the columns at its two ends and the
 * shear results, then leaves the choice of governing case and the shear formulas to the
 * engineering functions. Much passes through shared state: the current material, the section
 * workspace, the polygon and the print engine's position. The order of calls therefore matters,
 * above all where a column's material temporarily replaces the panel's.
 */
#include "dralip/chapters/member_checks/panel_capacity_check.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/walls/panel_design_shear.h"
#include "engineering/walls/panel_moment_check.h"
#include "engineering/walls/panel_shear_capacity.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;
using model::Model;

constexpr int AciCode = 3, MasonryClass = 6, SecondMasonryClass = 8;
constexpr int MeshCodeBase = 10000;
constexpr double DefaultSpacing = 25;  // cm, a web without a spacing
// The four earthquake cases count from 1 to 4. Case i is read with At(..., 7 + i), which is
// element 8 + i counted from one, the same number the row prints as its combination.
constexpr int Cases = 4;

// Element k (0 the dead-load case) of a load-case array.
float At(const VM& r, rt::LoadCaseField f, int k) { return r.Get(f, k + 1); }

// Takes the factor from the first row of the table. A zero entry counts as 1, so an unfilled
// factor leaves the load in the sum instead of erasing it.
double Factor(int k) {
    const float f = model::CodeTables.LoadFactorTable[0][k];
    return f != 0 ? f : 1.0;
}

// Indexed [side][case], both from 1, with row and column 0 unused. Side 1 adds the earthquake
// effect and side 2 subtracts it. Everything starts at zero because EndColumn accumulates into the
// end arrays, and a missing end column must contribute nothing.
struct Direction {
    double Mrp[3][Cases + 1] = {}, Md[3][Cases + 1] = {}, Mc1[3][Cases + 1] = {}, Mc2[3][Cases + 1] = {};
    double Mr1[3][Cases + 1] = {}, Mr2[3][Cases + 1] = {};
};

// Appends a bar to the shared workspace, whose bars count from 1. There is no bound check here, so
// the loops that call it must watch the count. The flag alongX maps the panel's length to X,
// otherwise to Y.
void AddBar(double along, double across, double d, bool alongX) {
    SectionWorkspaceState& s = SectionWorkspace;
    const std::int32_t i = ++s.SectionBarCount;
    s.SectionBarX[i] = alongX ? along : across;
    s.SectionBarY[i] = alongX ? across : along;
    s.SectionBarDiameter[i] = d;
}

// The panel's rectangle a × b about its centre with its web and end-zone bars.
void PanelSection(double a, double b, const VR& bars) {
    // The bars below are placed relative to the rectangle's centre, so the centroid is set to zero
    // and the bars of the previous panel are dropped first.
    common::CentredRectangle(a, b);
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    SectionWorkspace.SectionBarCount = 0;
    const bool alongX = a > b;
    const double l = std::max(a, b), t = std::min(a, b), c = model::Options.Value[12][1];
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    const int endCount = bars.Get(VR::MainBarCount), endDia = bars.Get(VR::MainBarDiameter);
    double z = 0;
    // The end zone takes the largest of the three lengths. Without end bars z stays 0 and the web
    // bars spread over the whole length between the end distances c.
    if (endCount > 0 && endDia > 0) z = std::max({o.EndZoneMinLength, o.EndZoneFactorT * t, o.EndZoneFactorL * l});
    double n = bars.Get(VR::WebBarCount), dw = bars.Get(VR::WebBarCode);
    // A code above 10000 names a mesh: 10005 is entry 5 of the mesh library. Count and diameter
    // are cleared first, so a number outside 1 to 1000 leaves the web without bars.
    if (dw > MeshCodeBase) {
        const std::int32_t k = static_cast<std::int32_t>(dw) - MeshCodeBase;
        dw = n = 0;
        if (k >= 1 && k <= 1000) {
            const model::MeshEntry& m = model::BarLibraries.MeshLibrary[k];
            dw = m.MeshDiameter1;
            // The mesh spacing is divided by 10 to match the length in cm. A spacing of 150 on a
            // 300 cm panel gives floor(300 / 15) = 20 places, times the bars per place.
            n = m.MeshSpacing1 > 0 ? std::floor(l / (m.MeshSpacing1 / 10)) * m.BarsPerPlace1 : 0;
        }
    }
    const int webs = static_cast<int>(n);
    // Spacing of the web bars between the end zones. With l = 300, c = 3, z = 40 and 10 bars it is
    // (300 - 6 - 80) / 9 = 23.8, running from -107 to +107. A single bar skips the division by
    // zero.
    const double sw = webs > 1 ? (l - 2 * c - 2 * z) / (webs - 1) : 0;
    // Each step puts one bar on both faces, so the web bar count is per face. The loop ends early
    // once two more bars would take the workspace past 10005.
    for (int j = 0; j < webs && SectionWorkspace.SectionBarCount + 2 <= 10005; ++j)
        for (const double side : {1.0, -1.0}) AddBar(-(l / 2 - c - z) + j * sw, side * (t / 2 - c), dw, alongX);
    if (endCount > 0 && endDia > 0) {
        // Bars per face in each end zone; at least 2 keeps k - 1 above zero. Eight end bars give k
        // = 4, spaced z / 3.
        const int k = std::max(2, endCount / 2);
        const double se = z / (k - 1);
        for (int j = 0; j < k && SectionWorkspace.SectionBarCount + 4 <= 10005; ++j)
            for (const double side : {1.0, -1.0}) {
                AddBar(-(l / 2 - c) + j * se, side * (t / 2 - c), endDia, alongX);
                AddBar(+(l / 2 - c) - j * se, side * (t / 2 - c), endDia, alongX);
            }
        // An odd count leaves one bar over after the two faces: 9 bars give k = 4, and the ninth
        // goes to mid-thickness at the extreme of each end.
        if (endCount > 2 * k && SectionWorkspace.SectionBarCount + 2 <= 10005) {
            AddBar(-(l / 2 - c), 0, endDia, alongX);
            AddBar(+(l / 2 - c), 0, endDia, alongX);
        }
    }
}

// The materials of an end: its column's and its linked column's (−1 none).
struct EndMaterials {
    std::int32_t Column = 0, Linked = -1;
    // Linked stays -1 until a linked column is read, so an end without one matches on its own
    // column's material only.
    bool Takes(std::int32_t m) const { return m == Column || m == Linked; }
};

// The end column's couples at one end (1 or 2) for every case and side.
void EndColumn(std::int32_t column, int end, double midX, double midY, bool existingBuilding, bool aci, Direction& X, Direction& Y,
               EndMaterials& material) {
    // A reference, not a copy: each SetElementMaterial below changes what m shows, so the
    // strengths must be read after it.
    const common::MaterialState& m = common::Materials;
    // The first pass takes the end column itself, the second the member linked to it. A link of
    // zero or outside the column table ends the loop.
    for (int pass = 0; pass < 2 && column > 0 && Model.ColumnTable.InRange(column); ++pass) {
        VM r;
        rt::Get(model::ColumnFileNo, column, r);
        const model::ColumnEntry& e = Model.ColumnTable[column];
        (pass == 0 ? material.Column : material.Linked) = e.MaterialNumber;
        // Signed lever arms from the middle of the panel's clear length. The sign gives the demand
        // couples their direction, while the capacities use the absolute value.
        const double dx = r.Get(VM::PlanX) - midX, dy = r.Get(VM::PlanY) - midY;
        common::SetElementMaterial(e.MaterialNumber);
        const float cf = common::MaterialFactor(3);
        double fyd = m.SteelClassStrength[std::clamp(m.CurrentSteelClass, 0, 10)] / (m.SteelMaterialFactor != 0 ? m.SteelMaterialFactor : 1);
        double fcd = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)] / (cf != 0 ? cf : 1);
        // Under ACI the strengths go in without material factors, because phi reduces the summed
        // moment later.
        if (aci) {
            fyd = m.SteelClassStrength[std::clamp(m.CurrentSteelClass, 0, 10)];
            fcd = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)];
        }
        ColumnAreas a = ColumnSectionAreas(column, existingBuilding && e.MaterialNumber > 0);
        // A linked member of steel class 6 to 10 has its whole section counted as steel and no
        // concrete. The steel area must be copied before the concrete area is cleared.
        if (pass == 1 && m.CurrentSteelClass >= 6 && m.CurrentSteelClass <= 10) a.Steel = a.Concrete, a.Concrete = 0;
        // T is the end's pull from steel alone, P its push from steel and concrete. With fyd 3650,
        // steel 20, fcd 130 and concrete 2500, T = 73 and P = (73000 + 276250) / 1000 = 349.25.
        const double T = fyd * a.Steel / 1000, P = (fyd * a.Steel + 0.85 * fcd * a.Concrete) / 1000;
        const double C4 = Factor(4);
        for (int i = 1; i <= Cases; ++i) {
            const double E = At(r, VM::AxialForce, 7 + i);
            auto& mcX = end == 1 ? X.Mc1 : X.Mc2;
            auto& mcY = end == 1 ? Y.Mc1 : Y.Mc2;
            // The axial force times its arm, opposite on the two sides: a factored force of 20 at
            // dx = -2 adds -40 to side 1 and +40 to side 2. The sums build up over both passes.
            mcX[1][i] += C4 * E * dx, mcX[2][i] -= C4 * E * dx;
            mcY[1][i] += C4 * E * dy, mcY[2][i] -= C4 * E * dy;
            auto& mrX = end == 1 ? X.Mr1 : X.Mr2;
            auto& mrY = end == 1 ? Y.Mr1 : Y.Mr2;
            // On side 1 the first end pulls and the second pushes; side 2 swaps them. Mixing up
            // the ends would credit concrete in compression to the end in tension.
            mrX[1][i] += std::fabs(dx) * (end == 1 ? T : P), mrX[2][i] += std::fabs(dx) * (end == 1 ? P : T);
            mrY[1][i] += std::fabs(dy) * (end == 1 ? T : P), mrY[2][i] += std::fabs(dy) * (end == 1 ? P : T);
        }
        column = r.Get(VM::LinkedMember);
    }
}

// The governing case and side of a direction: the largest demand-to-capacity ratio.
engineering::PanelMomentVerdict Govern(const Direction& d, int firstCase, bool performance, double phi) {
    engineering::PanelMomentCases c;
    // Copies the arrays one to one, keeping the side and case numbers, so the verdict's Side and
    // Case can index the Direction again.
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= Cases; ++i) {
            c.Own[s][i] = d.Mrp[s][i], c.End1[s][i] = d.Mr1[s][i], c.End2[s][i] = d.Mr2[s][i];
            c.Demand[s][i] = d.Md[s][i], c.EndDemand1[s][i] = d.Mc1[s][i], c.EndDemand2[s][i] = d.Mc2[s][i];
        }
    return engineering::GoverningPanelMoment(c, firstCase, performance, phi, engineering::PrintedPanelMomentRules);
}

// The three rules, the head and the rows share column widths of 6, 4 and 8 characters. Changing a
// field width in the row means changing them all.
const char* Top = "ÚÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄ¿";
const char* Separator = "ÃÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄ´";
const char* Bottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÙ";

// Moves down before printing, so LineY stays on the last printed line. The head passes convert =
// false to go through PrintableText instead of Converted.
void Line(const std::string& text, bool convert = true) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(convert ? Converted(text) : PrintableText(text), x, Engine.LineY, 8, 0);
}

// Sets the left edge that Line reads, so it has to run before the first row of a page.
void PrintHead() {
    Engine.LineX = 13;
    double x = Engine.LineX;
    PrintLine(PrintableText(common::LangText("  PANEL MOMENT ve KESME KAPASİTE KONTROLU   ", "PANEL MOMENT and SHEAR CAPACITY CHECK       ")) +
                  model::Options.MomentUnitText,
              x, Engine.LineY, 10, 1);
    Line(Top);
    Line(common::LangText("¡Panel ¡Kom.¡   Mp   ¡   Mc1  ¡   Mc2  ¡   Mrp  ¡   Mr1  ¡   Mr2  ¡   äMd  ¡   äMr  ¡    Vd  ¡   Vr   ¡ò,ñ ¡",
                          "¡Panel ¡Com.¡   Mp   ¡   Mc1  ¡   Mc2  ¡   Mrp  ¡   Mr1  ¡   Mr2  ¡   äMd  ¡   äMr  ¡    Vd  ¡   Vr   ¡ò,ñ ¡"),
         false);
    Line(Separator);
}

// Draws the sketch on the left and the formulas on the right in pixels. The ACI picture shows phi
// in the moment formula and one shear formula; the other shows two.
QImage PanelPicture(bool aci) {
    QImage image(547, 191, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setFont(QFont("DejaVu Sans", 9));
    // The panel between its end columns with the forces, and its plan.
    p.drawRect(20, 20, 20, 100);
    p.drawRect(40, 20, 140, 100);
    p.drawRect(180, 20, 20, 100);
    p.drawLine(10, 20, 0, 20);
    p.drawText(QPointF(2, 14), "Ve");
    p.drawText(QPointF(14, 136), "Nc1");
    p.drawText(QPointF(176, 136), "Nc2");
    p.drawText(QPointF(100, 74), "Mp");
    p.drawRect(20, 150, 20, 20);
    p.drawRect(40, 155, 140, 10);
    p.drawRect(180, 150, 20, 20);
    p.drawText(QPointF(10, 188), "Mr1 (As1, Ac1)");
    p.drawText(QPointF(80, 148), "Mrp (As, Ac)");
    p.drawText(QPointF(150, 188), "Mr2 (As2, Ac2)");
    // The formulas of the check.
    int y = 24;
    // Writes one formula and steps y down 22 pixels, so the calls below run from top to bottom.
    const auto text = [&](const QString& s) {
        p.drawText(QPointF(225, y), s);
        y += 22;
    };
    text(QString::fromUtf16(u"Mr1 = As1\u00B7fyd\u00B7e ,  Mr2 = 0.85\u00B7Ac2\u00B7fcd + As2\u00B7fyd\u00B7e"));
    text(QString::fromUtf16(u"Md = (Mc1 + Nc1\u00B7e) + (Mc2 + Nc2\u00B7e) + Mp"));
    text(aci ? QString::fromUtf16(u"Mr = \u03C6\u00B7[Mrp + Mr1 + Mr2] > Md") : QString("Mr = Mrp + Mr1 + Mr2 > Md"));
    text(QString::fromUtf16(u"\u03C1sh = 2\u00B7Asws/Ach \u00B7 Lw/s"));
    if (aci) {
        text(QString::fromUtf16(u"Vr = \u03C6\u00B7[0.17\u00B7\u221Afc + \u03C1\u00B7fyt] > Vd"));
    } else {
        text(QString::fromUtf16(u"Vr = 0.22\u00B7Ach\u00B7fcd > Vd"));
        text(QString::fromUtf16(u"Vr = 0.65\u00B7fctd\u00B7Ac + \u03C1sh\u00B7Ach\u00B7fyd > Vd"));
    }
    return image;
}

void PlacePicture() {
    const bool aci = model::Options.DesignCodeIndex() == AciCode;
    if (Engine.OutputMode == OutputPrinter) {
        // The printed size, 145 by 50.5, keeps nearly the same proportions as the 547 by 191
        // image.
        print::ProgramPrinter().PaintPicture(PanelPicture(aci), Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY, 145.0, 50.5);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        if (aci) {
            // The slot number is raised first because the load, the segment's picture code (101
            // plus the slot) and the stored image all refer to it.
            Pages.PicturesLoaded += 1;
            LoadPictureSlot(Pages.PicturesLoaded);
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, 101 + Pages.PicturesLoaded);
            Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = PanelPicture(true);
        } else {
            PrintLineSegment(30, Engine.LineY, 0, 0, 0, -3, 0, 27);
        }
    }
    // The space is taken in every output mode, also where no picture is painted, so the table
    // starts at the same distance below.
    Engine.LineY += 55;
}

// Tells whether a panel's steel class is neither of the two masonry classes; a panel whose beam
// line is outside the table gives false. It leaves that panel's material as the current one.
bool ConcretePanel(std::int32_t record) {
    VM r;
    rt::Get(model::PanelFileNo, record, r);
    const std::int32_t p = r.Get(VM::PanelLink);
    if (!Model.BeamTable.InRange(p)) return false;
    common::SetElementMaterial(Model.BeamTable[p].MaterialNumber);
    const int steel = common::Materials.CurrentSteelClass;
    return steel != MasonryClass && steel != SecondMasonryClass;
}

}  // namespace

// Direction 1 is X and 2 is Y; any other value gives 0. The caller supplies the panel's record
// already read, and p only serves to find the behaviour factor, taken as 0 when p is outside the
// table.
double PanelDesignShear(std::int32_t p, int direction, const model::VerticalMemberRecord& swl) {
    if (direction != 1 && direction != 2) return 0;
    const float bf = Model.BeamTable.InRange(p) ? Model.BeamTable[p].BehaviourFactor : 0;
    const double f = direction == 1 ? common::MemberBehaviourFactorX(bf) : common::MemberBehaviourFactorY(bf);
    const model::CodeTableState& c = model::CodeTables;
    return engineering::PanelDesignShear(engineering::PanelShearsOf(swl, direction), f, c.LoadFactorTable, c.CodeRowCount,
                                         engineering::PrintedPanelShearRules);
}

// Works out one panel in the numbered steps below. Each early return leaves Printed unset, which
// is how the caller knows to skip the row.
PanelCapacityValues PanelCapacityRow(std::int32_t record) {
    PanelCapacityValues out;
    // 1. Records.
    VM swl;
    VR swx;
    rt::Get(model::PanelFileNo, record, swl);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, record, swx);
    const std::int32_t p = swl.Get(VM::PanelLink);
    if (!Model.BeamTable.InRange(p)) return out;
    const model::BeamEntry& e = Model.BeamTable[p];
    B bea;
    rt::Get(model::BeamFileNo, p, bea);
    // 2. Materials; a masonry panel has no row.
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& m = common::Materials;
    if (m.CurrentSteelClass == MasonryClass) return out;
    // 3. An existing member's bars and its strengths without factors.
    const bool existingBuilding = combined::CombinedSettings.ExistingBuildingMode != 0;
    // The sign goes into the axis argument of PanelSectionCapacity: 1 and 3 for a new member, -1
    // and -3 for an existing one.
    const int sign = existingBuilding && e.MaterialNumber > 0 ? -1 : 1;
    // (the survey keeps a panel's bars under its beam line, kind 0)
    if (sign < 0) combined::ApplyMedRecord(0, p, nullptr, &swx);
    // 4. Strengths.
    const bool aci = model::Options.DesignCodeIndex() == AciCode;
    const float fc = common::ConcreteStrength(m.CurrentConcreteClass);
    const double fck = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)];
    const float f5 = common::MaterialFactor(5), f3 = common::MaterialFactor(3);
    // Tensile strength from the root of fc: 200 with a factor of 1.5 gives 1.106 x 14.14 / 1.5 =
    // 10.4. A zero factor gives 0, and negative strengths are cut off before the root.
    double fctd = f5 != 0 ? 1.106 * std::sqrt(std::max<double>(fc, 0)) / f5 : 0;
    double fywd = m.SteelClassStrength[std::clamp(m.CurrentStirrupClass, 0, 10)] / (m.SteelMaterialFactor != 0 ? m.SteelMaterialFactor : 1);
    double fcd = f3 != 0 ? fc / f3 : fc;
    // Under ACI, fctd holds the plain root of fck, and the steel and concrete strengths carry no
    // material factor.
    if (aci) fctd = std::sqrt(std::max(fck, 0.0)), fywd = common::SteelStrength(m.CurrentStirrupClass), fcd = fc;
    // 5. to 7. End points, symmetry, length.
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    if (slab_beam::BeyondSymmetry(x1, y1, x2, y2)) return out;
    const double L = common::Hypot(x2 - x1, y2 - y1);
    // 8. to 10. Orientation, size, web area and the clear ends' middle.
    const double e16 = bea.Get(B::StartSupportOuter), e20 = bea.Get(B::StartSupportInner);
    const double e24 = bea.Get(B::EndSupportInner), e28 = bea.Get(B::EndSupportOuter);
    const double t = e.Width;
    const bool firstFamily = e.LineAxis >= 1001 && e.LineAxis <= 2000;
    // A line axis from 1001 to 2000 puts the panel's length along Y, so a is the thickness. Metres
    // become cm: L = 4 with 0.25 beyond each crossing gives 450.
    const double a = firstFamily ? t : (L + e16 + e28) * 100, b = firstFamily ? (L + e16 + e28) * 100 : t;
    const double Aw = t * (L - e20 - e24) * 100;
    const double cx = L > 0 ? (x2 - x1) / L : 0, cy = L > 0 ? (y2 - y1) / L : 0;
    // The middle of the clear length, not of the axis crossings: with x from 0 to 4 and inner
    // reaches 0.25 and 0.75, it is (0.25 + 3.25) / 2 = 1.75.
    const double midX = ((x1 + e20 * cx) + (x2 - e24 * cx)) / 2, midY = ((y1 + e20 * cy) + (y2 - e24 * cy)) / 2;
    // 11. Openings of the panel.
    double Ao = 0;
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        // The first entry with V1 = 0 ends the list, so entries must stand without gaps.
        if (o.V1 == 0) break;
        if (o.V2 == 2 && o.V1 == p) Ao += t * o.V4;
    }
    // 12. and 13. The section with its bars.
    PanelSection(a, b, swx);
    // 14. and 15. Axial forces and the panel's own capacities.
    const double C1 = Factor(1), C2 = Factor(2), C4 = Factor(4);
    Direction X, Y;
    for (int i = 1; i <= Cases; ++i) {
        const double base = C1 * At(swl, VM::AxialForce, 0) + C2 * At(swl, VM::AxialForce, 1), E = C4 * At(swl, VM::AxialForce, 7 + i);
        for (int side = 1; side <= 2; ++side) {
            const double N = side == 1 ? base + E : base - E;
            // The axial force goes in times 1000 and the moment comes back divided by 100000, t to
            // kg and kg·cm to t·m. The section must already be in the workspace.
            X.Mrp[side][i] = PanelSectionCapacity(1000 * N, sign * 1) / 100000;
            Y.Mrp[side][i] = PanelSectionCapacity(1000 * N, sign * 3) / 100000;
        }
        // 16. Design moments: the larger end moment of each direction.
        const auto moment = [&](rt::LoadCaseField f, int side) {
            const double g = C1 * At(swl, f, 0) + C2 * At(swl, f, 1), q = C4 * At(swl, f, 7 + i);
            return side == 1 ? g + q : g - q;
        };
        for (int side = 1; side <= 2; ++side) {
            const double tx = moment(VM::TopMomentX, side), bx = moment(VM::BottomMomentX, side);
            const double ty = moment(VM::TopMomentY, side), by = moment(VM::BottomMomentY, side);
            // Compares sizes but keeps the sign: -12 against 9 gives -12. The sign matters because
            // the end couples are added to this moment later.
            X.Md[side][i] = std::fabs(tx) > std::fabs(bx) ? tx : bx;
            Y.Md[side][i] = std::fabs(ty) > std::fabs(by) ? ty : by;
        }
    }
    // Saved straight after the section calls. The shear check uses it as the concrete strength
    // when it is positive, and fcd otherwise.
    const float lastDesignConcrete = PanelCapacityUsed.DesignConcrete;
    // 17. The end columns.
    const std::int32_t col1 = bea.Get(B::StartColumn), col2 = bea.Get(B::EndColumn);
    EndMaterials mat1, mat2;
    EndColumn(col1, 1, midX, midY, existingBuilding, aci, X, Y, mat1);
    EndColumn(col2, 2, midX, midY, existingBuilding, aci, X, Y, mat2);
    // EndColumn has left a column's material current, so the panel's own is set again. The
    // strengths of step 4 are copies and are not affected.
    common::SetElementMaterial(e.MaterialNumber);
    // 18. and 19. The governing case of each direction; the printed one.
    // A project set up for a performance assessment counts the +E side only.
    const bool performance = model::Model.Nonlinear == 1;
    const double phi = aci ? model::CodeTables.PhiFactors[3] : 1.0;
    out.DirectionY = firstFamily;
    // Both directions were computed, but only the one along the panel's length is judged and
    // printed.
    const Direction& d = firstFamily ? Y : X;
    const engineering::PanelMomentVerdict v = Govern(d, firstFamily ? 3 : 1, performance, phi);
    out.Combination = 8 + v.Case;
    out.Governed = v.Governed;
    if (out.Governed) {
        const int s = v.Side, i = v.Case;
        out.Mp = d.Md[s][i], out.Mrp = d.Mrp[s][i];
        // An end without a column shows zero for both its couple and its capacity.
        out.Mc1 = col1 > 0 ? d.Mc1[s][i] : 0, out.Mr1 = col1 > 0 ? d.Mr1[s][i] : 0;
        out.Mc2 = col2 > 0 ? d.Mc2[s][i] : 0, out.Mr2 = col2 > 0 ? d.Mr2[s][i] : 0;
        out.SumMd = out.Mp + out.Mc1 + out.Mc2;
        out.SumMr = out.Mrp + out.Mr1 + out.Mr2;
        // Phi reduces only the sum, so under ACI the three printed capacities add up to more than
        // the printed total: 100 + 50 + 50 with phi 0.9 prints 180.
        if (aci) out.SumMr *= phi;
    }
    out.MomentPasses = v.Passes;
    // 20. Shear.
    double Ach = Aw - Ao;
    // An end over a column of the panel's material (or whose linked column
    // is of it) carries the shear over its reach past the crossing too.
    if (mat1.Takes(e.MaterialNumber)) Ach += t * (e16 + e20) * 100;
    if (mat2.Takes(e.MaterialNumber)) Ach += t * (e24 + e28) * 100;
    double s = swx.Get(VR::TieSpacing);
    if (s == 0) s = DefaultSpacing;
    engineering::PanelShearInputs shear;
    shear.Area = Ach;
    shear.Length = std::max(a, b);
    shear.BarDiameter = swx.Get(VR::TieDiameter);
    shear.Spacing = s;
    shear.Fyd = fywd;
    shear.Ft = fctd;
    shear.Fcd = lastDesignConcrete > 0 ? lastDesignConcrete : fcd;
    shear.Fck = fck;
    shear.Aci = aci;
    const int seismic = model::Options.SeismicCodeIndex();
    shear.SqrtLimit = seismic == 6 || seismic == 8 || seismic == 9;
    if (aci) {
        shear.GravityAxial = model::CodeTables.DesignDeadFactor * At(swl, VM::AxialForce, 0) +
                             model::CodeTables.DesignLiveFactor * At(swl, VM::AxialForce, 1);
        shear.Phi = model::CodeTables.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    }
    const engineering::PanelShearCapacity capacity = engineering::PanelShearCapacityOf(shear);
    out.Vr = capacity.Vr;
    out.Vmax = capacity.Vmax;
    out.Vd = PanelDesignShear(p, firstFamily ? 2 : 1, swl);
    out.ShearPasses = engineering::PanelShearPasses(capacity, out.Vd);
    // 21. The row.
    const double mf = common::NumberText.MomentUnitFactor, ff = model::Options.ForceUnitFactor;
    // The added blanks ensure that substr finds five characters, so a short label such as 12 still
    // fills its column.
    std::string label = column_wall::MemberLabel(e.Number, Model.BeamDivisor) + "     ";
    out.Row = "¡P" + label.substr(0, 5) + "¡" + FieldNum(out.Combination, 3, 0) + " ";
    for (const double v : {out.Mp, out.Mc1, out.Mc2, out.Mrp, out.Mr1, out.Mr2}) out.Row += "¡" + FieldNum(v * mf, 8, 2);
    out.Row += "¡" + FieldNum(std::fabs(out.SumMd) * mf, 8, 2) + "¡" + FieldNum(out.SumMr * mf, 8, 2);
    out.Row += "¡" + FieldNum(out.Vd * ff, 8, 2) + "¡" + FieldNum(out.Vr * ff, 8, 2);
    // One mark serves both checks: the passing sign needs moment and shear to pass together.
    out.Row += std::string("¡  ") + (out.MomentPasses && out.ShearPasses ? "ò" : "ñ") + " ¡";
    out.Printed = true;
    return out;
}

void PrintPanelCapacity(int) {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    // 1. Only a project with reinforced-concrete panels.
    bool any = false;
    for (std::int32_t k = 1; k <= panels && !any; ++k) any = ConcretePanel(k);
    if (!any) return;
    // 2. to 6. Print order, page, chapter index, picture.
    BuildMemberOrder(OrderWalls);
    PrintPageHeader(0);
    column_wall::StartChapterEntry(PanelCapacityChapter, "PANEL MOMENT ve KESME KAPASİTE KONTROLU", "PANEL MOMENT and SHEAR CAPACITY CHECK");
    PlacePicture();
    // 7. to 9. Head, rows, foot.
    PrintHead();
    for (std::int32_t k = 1; k <= panels && k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        // Keeps 15 units free for the row and the closing rule. The table is closed and its head
        // repeated on the new page; text file output runs on without breaks.
        if (Engine.LineY > Engine.UsablePageHeight - 15 && Engine.OutputMode != OutputTextFile) {
            Line(Bottom);
            PrintPageHeader(1);
            PrintHead();
        }
        const PanelCapacityValues v = PanelCapacityRow(Engine.MemberOrderList[k]);
        if (v.Printed) Line(v.Row);
    }
    Line(Bottom);
    // Each row has changed the current material, so it is set back to 0 before the next chapter.
    common::SetElementMaterial(0);
}

}  // namespace dralip::member_checks
