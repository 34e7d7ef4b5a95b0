/*
 * Writes the column and wall capacity schedule to the main window's list, one framed text line at
 * a time. ReportColumnCapacitySchedule draws the frame and headings, sorts the members by number
 * and hands each to ColumnRow or WallRow, which collect size, bars, steel area and the four
 * direction pairs of axial force and moment. The capacity run must be filled beforehand, because
 * the rows read CapacityRun and Capacity and compute no capacities of their own beyond evaluating
 * the curves. Bars pass through the shared WorkBuffers and ExistingRebar, so each row reloads them
 * before reading.
 */
#include "virmon/capacity/column_capacity_schedule.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/capacity/turned_column_capacity.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/capacity_curves.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;


// Without a main window the line is dropped silently, so the schedule can run with nothing to show
// it.
void Add(const std::string& line) {
    if (ZovMain* w = MainWindow()) w->ZovList1.AddItem(line);
}

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// Both forms have the same total width: a direction cell of 17 characters equals two cells of 8
// with the tee between them (8 + 1 + 8). The unsplit form therefore fits above the merged
// direction headings and the split form above the Nd and Mr columns.
std::string Frame(const char* left, const char* tee, const char* right, bool split) {
    std::string s = std::string(left) + Rule(7) + tee + Rule(9) + tee + Rule(26) + tee + Rule(7);
    if (split)
        for (int k = 0; k < 8; ++k) s += tee + Rule(8);
    else
        for (int k = 0; k < 4; ++k) s += tee + Rule(17);
    return s + right;
}

std::string Num(double v) { return rt::LTrim(rt::Str(v)); }

// A web group given as a welded mesh (10000 + its number): the mesh's bar
// diameter and its bars over the web length L (cm).
void MeshWebGroup(std::int32_t& nw, std::int32_t& dw, double L) {
    // Codes up to 10000 are ordinary diameters and stay untouched; 10003 means mesh 3. A mesh
    // number outside the library clears both values, so the web adds neither text nor area.
    if (dw <= 10000) return;
    const std::int32_t mesh = dw - 10000;
    if (!model::BarLibraries.MeshLibrary.InRange(mesh)) {
        nw = dw = 0;
        return;
    }
    const model::MeshEntry& m = model::BarLibraries.MeshLibrary[mesh];
    dw = static_cast<std::int32_t>(std::lround(m.MeshDiameter1));
    const double spacing = m.MeshSpacing1 / 10;
    // The division by 10 brings the spacing to the cm of L. A spacing of 150 over L = 194 gives
    // floor(194 / 15) = 12 places, times the bars per place; a zero spacing gives no bars instead
    // of a division by zero.
    nw = spacing > 0 ? static_cast<std::int32_t>(std::floor(L / spacing)) * m.BarsPerPlace1 : 0;
}

// The masonry and plain-concrete members show their kind in place of bars.
void MaterialKindText(std::int32_t material, std::string& text) {
    // Material 0 and numbers above 10 keep the bar text, as does any kind other than 6 and 8.
    if (material < 1 || material > 10) return;
    const float kind = common::Materials.MaterialTable[material].SteelClass;
    if (kind == 6.0f) text = LangText("TUGLA ELEMAN", "MASONRY WALL");
    else if (kind == 8.0f) text = LangText("BETON ELEMAN", "CONCRETE MEMBER");
}

// The three added blanks and the cut at five characters give a fixed cell width for names of two
// characters or more, which keeps the frame aligned.
std::string Label(const char* letter, std::int32_t number, std::int32_t divisor) {
    return common::ElementLetter(letter) + (common::ElementName(number, divisor) + "   ").substr(0, 5);
}

// Index 0 of both arrays is unused; 1 to 4 are the directions in heading order. Units are
// converted only here, so the callers pass unscaled values.
std::string Directions(const double (&Nd)[5], const double (&Mr)[5]) {
    const double F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor;
    std::string s;
    for (int i = 1; i <= 4; ++i) s += FieldNum(F * Nd[i], 8, 2) + "\xA1" + FieldNum(M * Mr[i], 8, 2) + "\xA1";
    return s;
}

// The polygon column's bars counted by standard diameter class.
bool PolygonBarText(std::int32_t mode, std::int32_t c, std::int32_t material, std::string& text, double& area) {
    // Returns false when no bar line is found, and ColumnRow then leaves the column out. The text
    // and area are written only on success.
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    // Polygon columns are numbered after the ordinary ones: with 40 ordinary columns, column 42 is
    // polygon column 2.
    const std::int32_t p = c - in.OrdinaryColumnCount;
    if (m.PolygonColumnTable.InRange(p)) common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
    // ColumnRow reads this shared percentage after the call, so a value left by the previous
    // member must not survive when the designed bars are taken.
    model::ExistingRebar.CorrosionPercent = 0;
    std::vector<std::pair<std::int32_t, double>> lines;  // bar count, diameter
    if (mode == 0 || (mode == 2 && material == 0)) {
        std::string summary;
        const VR& r = model::WorkBuffers.Rebar[1];
        LoadColumnBars(-c, summary, CapacityRun.Columns[static_cast<std::size_t>(c)].Get(V::WallDirection), r.Get(VR::WebBarCode));
        for (std::int32_t k = 1; k <= ColumnBars.BarLineCount(); ++k)
            lines.emplace_back(ColumnBars.BarLines[static_cast<std::size_t>(k)].Bars, ColumnBars.BarLines[static_cast<std::size_t>(k)].Diameter);
    } else {
        int kind = 2;
        model::UseExistingRebar(kind, p, 0);
        for (std::int32_t k = 1; k <= model::ExistingRebar.WallGroupCount; ++k)
            lines.emplace_back(model::ExistingRebar.WallGroups[k].BarCount, model::ExistingRebar.WallGroups[k].Diameter);
    }
    if (lines.empty()) return false;
    std::int32_t counts[14] = {};
    for (const auto& [n, d] : lines) {
        if (n < 1) continue;
        // Lines of the same class are merged into one count. Classes 1 to 13 stand for 6 to 30 mm
        // in steps of 2, and the class index is bounded here because it addresses the array.
        const std::int32_t k = BarClassOf(d);
        if (k >= 1 && k <= 13) counts[k] += n;
    }
    text.clear();
    area = 0;
    for (std::int32_t k = 1; k <= 13; ++k) {
        if (counts[k] <= 0) continue;
        const std::int32_t d = 2 * k + 4;
        if (!text.empty()) text += "+";
        text += Num(counts[k]) + "ø" + Num(d);
        // The factor is π/4 divided by 100, which turns mm² of bar diameter squared into cm² of
        // steel: four bars of 16 mm give 4 × 0.00785 × 256 = 8.04 cm².
        area += counts[k] * 0.00785 * d * d;
    }
    return true;
}

// Three section forms share this row: polygon columns (kind 3 and above) take their bars from
// PolygonBarText, rectangular ones (kind 1) and the rest from the main and web groups. A column
// without bars returns early and gets no line.
void ColumnRow(std::int32_t mode, std::int32_t c) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    const std::int32_t material = e.MaterialNumber;
    common::SetElementMaterial(material);
    const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
    VR& bars = model::WorkBuffers.Rebar[1];
    rt::Get(model::VerticalRebarFileNo, c, bars);
    const std::int32_t kind = ColumnKindOf(c);
    const double angle = kind == 1 ? ColumnAngleOf(c) : 0;
    model::ExistingRebar.CorrosionPercent = 0;
    const double loss = model::VerticalRebarLossPercent(model::Model, rec.Get(V::WallDirection) != 0);
    // The loss reduces the steel only in a retrofit project for a member of an existing material;
    // a loss of 20 % gives 0.8, and all other cases start from 1.
    const double f0 = mode == 2 && loss > 0 && in.ExistingBuildingOption == 1 && material != 0 ? 1 - loss / 100 : 1.0;
    double f = f0, area = 0;
    std::string text, size;
    if (kind >= 3) {
        if (!PolygonBarText(mode, c, material, text, area)) return;
        // Corrosion and loss multiply: 10 % corrosion with f0 = 0.8 leaves f = 0.72. The
        // percentage is valid only after PolygonBarText has run.
        f = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * f0;
        size = "Polygon";
    } else {
        if (mode == 1 || (mode == 2 && material != 0)) {
            int k = 1;
            model::UseExistingRebar(k, c, 1);
        }
        // The buffer is shared, so the counts are read after the UseExistingRebar call and not
        // straight after the file read.
        const std::int32_t nm = bars.Get(VR::MainBarCount), dm = bars.Get(VR::MainBarDiameter);
        if (nm == 0 || dm == 0) return;
        std::int32_t nw = bars.Get(VR::WebBarCount), dw = bars.Get(VR::WebBarCode);
        const double cover = model::Options.Value[12][1];
        // A mesh is spread over the longer side less the cover at both ends.
        MeshWebGroup(nw, dw, std::max(e.SizeX, e.SizeY) - 2 * cover);
        f = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * f;
        text = RectangularBarText(nm, dm, nw, dw, kind == 1, f, area);
        size = kind == 1 ? FormatNum(e.SizeX, "####") + "×" + FormatNum(e.SizeY, "####") : "R=" + FormatNum(e.SizeX, "####");
    }
    MaterialKindText(material, text);
    std::string field = common::PadRight(text, 26);
    // A reduced section shows its remaining share at the right edge of the bar cell. With f = 0.72
    // the text "72%" takes three characters, so the bars are padded to 23 and the cell stays at
    // 26.
    if (f < 1) {
        const std::string t = FormatNum(f * 100, "###") + "%";
        field = common::PadRight(text, static_cast<long>(26 - t.size())) + t;
    }
    // Axial force under gravity: the first load case in full and the second by the assessment's
    // live load share.
    const double N0 = rec.Get(V::AxialForce, 1) + rec.Get(V::AxialForce, 2) * AssessmentLiveLoadShare();
    const CR& ce = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
    double Nd[5] = {}, Mr[5] = {};
    for (int i = 1; i <= 4; ++i) {
        Nd[i] = N0 + ce.Get(CapacityValue(CR::CapacityAxial, i));
        // With option 0 the force is N0 plus the stored capacity axial force, and the moment is
        // read off the curves at that force. Otherwise LoadPathCapacityPoint supplies both, and
        // the N0 sum is overwritten. Directions 1 and 2 use bending axis 1, directions 3 and 4
        // axis 2.
        if (in.AxialForceOption != 0) {
            // The call below receives only the column number, so its record and curve are placed
            // in the shared ColumnCurves first.
            ColumnCurves.CurrentColumnRecord = rec;
            ColumnCurves.ColumnCapacityBuffer = CapacityRun.Curves[static_cast<std::size_t>(c)];
            double n = 0, mr = 0;
            std::int32_t found = 0;
            LoadPathCapacityPoint(c, i <= 2 ? 1 : 2, AssessmentLiveLoadShare(), n, mr, found);
            Nd[i] = n;
            Mr[i] = mr;
        } else {
            // Both axis moments are needed at the same axial force, because TurnedColumnCapacity
            // combines them by the column's angle.
            const double M1 = CurveMoment(c, 1, Nd[i]), M2 = CurveMoment(c, 2, Nd[i]);
            Mr[i] = engineering::TurnedColumnCapacity(M1, M2, angle, i, engineering::ScreenTurnedCapacityRules);
        }
    }
    Add(common::ReplaceCharPairs("\xA1" + Label("S", e.Number, in.ColumnDivisor) + " \xA1 " + common::PadRight(size, 8) + "\xA1" +
                                 field + "\xA1" + FieldNum(area, 7, 2) + "\xA1" + Directions(Nd, Mr)));
}

// A panel is described by its beam: size, number and material come from the beam entry, forces and
// bars from the wall's own records. A panel link outside 1 to BeamCount gives no row.
void WallRow(std::int32_t mode, std::int32_t w) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    const V& rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
    const std::int32_t b = rec.Get(V::PanelLink);
    if (b < 1 || b > in.BeamCount) return;
    const B& beam = CapacityRun.Beams[static_cast<std::size_t>(b)];
    const model::BeamEntry& e = m.BeamTable[b];
    const std::int32_t material = e.MaterialNumber;
    common::SetElementMaterial(material);
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    // Distance between the crossings of the panel's line with its two end axes, less the support
    // parts at both ends, in cm: 5.00 m less 0.25 m twice gives 450.
    const double clear = (std::hypot(dx, dy) - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner)) * 100;
    // The line axis number decides the order of the two sizes: below 2001 the thickness comes
    // first, from 2001 on the length does.
    const std::string size = e.LineAxis < 2001 ? FormatNum(e.Width, "####") + "×" + FormatNum(clear, "####")
                                               : FormatNum(clear, "####") + "×" + FormatNum(e.Width, "####");
    VR& bars = model::WorkBuffers.Rebar[0];
    rt::Get(model::PanelRebarFileNo, w, bars);
    model::ExistingRebar.CorrosionPercent = 0;
    if (mode == 1 || (mode == 2 && material >= 1)) {
        int kind = 0;
        model::UseExistingRebar(kind, b, 0);
    }
    const double loss = model::WallRebarLossPercent(model::Model);
    double f = material != 0 && loss > 0 && in.ExistingBuildingOption == 1 ? 1 - loss / 100 : 1.0;
    f = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * f;
    const std::int32_t nm = bars.Get(VR::MainBarCount), dm = bars.Get(VR::MainBarDiameter);
    std::int32_t nw = bars.Get(VR::WebBarCount), dw = bars.Get(VR::WebBarCode);
    MeshWebGroup(nw, dw, clear - 2 * model::Options.Value[12][1]);
    std::string text = nm > 0 && dm > 0 ? "2×" + Num(nm) + "ø" + Num(dm) + " + " : std::string();
    if (nw >= 1) text += "2×" + Num(nw) + "ø" + Num(dw) + LangText(" (gövde)", " (web)  ");
    // Main and web bars are both counted per half, hence the factor 2. With 6 bars of 16 mm, 10 of
    // 10 mm and f = 1 the area is (1536 + 1000) × 2 × 0.00785 = 39.8 cm².
    const double area = (static_cast<double>(nm) * dm * dm + static_cast<double>(nw) * dw * dw) * f * 2 * 0.00785;
    MaterialKindText(material, text);
    const double N0 = rec.Get(V::AxialForce, 1) + rec.Get(V::AxialForce, 2) * AssessmentLiveLoadShare();
    const WR& we = Capacity.WallCapacities[static_cast<std::size_t>(w)];
    double Nd[5] = {}, Mr[5] = {};
    for (int i = 1; i <= 4; ++i) {
        Nd[i] = N0 + we.Get(CapacityValue(WR::CapacityAxial, i));
        // Unlike a column's, the panel's moments are already stored per direction, so no curve is
        // evaluated here.
        Mr[i] = we.Get(CapacityValue(WR::CapacityMoment, i));
    }
    Add(common::ReplaceCharPairs("\xA1" + Label("P", e.Number, in.BeamDivisor) + " \xA1 " + common::PadRight(size, 8) + "\xA1" +
                                 common::PadRight(text, 25) + " \xA1" + FieldNum(area, 7, 2) + "\xA1" + Directions(Nd, Mr)));
}

}  // namespace

// A diameter of 16 gives class 6 and 0 gives class 4, as 12 does. An odd 13 gives 4.5, which
// rounds to 4, and 15 gives 5.5, which rounds to 6.
std::int32_t BarClassOf(double d) { return rt::CInt((d == 0 ? 12.0 : d) / 2 - 2); }

// The factor f reduces only the area; the text keeps the full bar counts. For a circular section
// nm is the total count, for a rectangular one the count per face: 4 bars of 20 mm give 12.56 cm²
// circular and 25.12 cm² rectangular at f = 1.
std::string RectangularBarText(std::int32_t nm, std::int32_t dm, std::int32_t nw, std::int32_t dw, bool rectangular,
                               double f, double& area) {
    if (!rectangular) {
        area = static_cast<double>(nm) * dm * dm * f * 0.00785;
        return Num(nm) + "ø" + Num(dm);
    }
    std::string text = "2×" + Num(nm) + "ø" + Num(dm);
    double sum = static_cast<double>(nm) * dm * dm;
    if (nw >= 1) {
        text += " + 2×" + Num(nw) + "ø" + Num(dw) + LangText(" (gövde)", " (web)  ");
        sum += static_cast<double>(nw) * dw * dw;
    }
    area = sum * f * 2 * 0.00785;
    return text;
}

void ReportColumnCapacitySchedule(std::int32_t mode) {
    const CapacityInputs& in = CapacityRun.In;
    const model::ProjectModel& m = model::Model;
    // The run's arrays are indexed from 1 and so hold one entry more than the count. If the sizes
    // disagree the run was not prepared for this project, and nothing is written, not even the
    // frame.
    if (CapacityRun.Columns.size() != static_cast<std::size_t>(in.ColumnCount) + 1 ||
        CapacityRun.Curves.size() != CapacityRun.Columns.size())
        return;
    Add(Frame("\xDA", "\xC2", "\xBF", false));
    if (mode == 0) {
        Add(LangText("¡ KOLON ¡  BOYUT  ¡        KOLON             ¡DONATI ¡       -X        ¡       +X        ¡       -Y        ¡       +Y        ¡",
                     "¡COLUMN ¡  SIZE   ¡       COLUMN             ¡R/C bar¡       -X        ¡       +X        ¡       -Y        ¡       +Y        ¡"));
        Add(LangText("¡   NO  ¡         ¡       DONATISI           ¡As(cm²)¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡",
                     "¡   NO  ¡         ¡       REBAR              ¡As(cm²)¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡"));
    } else {
        Add(LangText("¡ KOLON ¡  BOYUT  ¡        MEVCUT            ¡MEVCUT ¡       -X        ¡       +X        ¡       -Y        ¡       +Y        ¡",
                     "¡COLUMN ¡  SIZE   ¡      EXISTING            ¡ Exist ¡       -X        ¡       +X        ¡       -Y        ¡       +Y        ¡"));
        Add(LangText("¡   NO  ¡         ¡        DONATI            ¡As(cm²)¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡",
                     "¡   NO  ¡         ¡       R/C BARS           ¡As(cm²)¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡   Nd   ¡   Mr   ¡"));
    }
    Add(Frame("\xC3", "\xC5", "\xB4", true));
    // Columns and walls in ascending member number, sorted once.
    std::vector<std::int32_t> columnKeys(static_cast<std::size_t>(std::max(in.ColumnCount, 0)) + 1, 0);
    // Slot 0 is a placeholder, so that the indices ExchangeOrder returns are the column numbers
    // ColumnRow expects.
    for (std::int32_t c = 1; c <= in.ColumnCount; ++c) columnKeys[static_cast<std::size_t>(c)] = m.ColumnTable[c].Number;
    for (const std::int32_t c : common::ExchangeOrder(columnKeys)) ColumnRow(mode, c);
    if (in.WallCount > 0 && CapacityRun.Walls.size() == static_cast<std::size_t>(in.WallCount) + 1) {
        // Walls sort by the number of their beam; a link outside the beam table sorts as 0.
        auto number = [&](std::int32_t w) {
            const std::int32_t b = CapacityRun.Walls[static_cast<std::size_t>(w)].Get(V::PanelLink);
            return m.BeamTable.InRange(b) ? m.BeamTable[b].Number : 0;
        };
        std::vector<std::int32_t> wallKeys(static_cast<std::size_t>(in.WallCount) + 1, 0);
        for (std::int32_t w = 1; w <= in.WallCount; ++w) wallKeys[static_cast<std::size_t>(w)] = number(w);
        for (const std::int32_t w : common::ExchangeOrder(wallKeys)) WallRow(mode, w);
    }
    Add(Frame("\xC0", "\xC1", "\xD9", true));
    Add("");
}

}  // namespace virmon
