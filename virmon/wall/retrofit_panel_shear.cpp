/*
 * Works out how many concrete ribs and steel rods join a retrofit panel to its edge columns and
 * beams, and draws the calculation as a sheet. The panel's largest seismic shears are set against
 * the capacities of one rib and one rod, the existing column bars, the smaller edge column and
 * friction. These values gather in RetrofitPanelShear, from which the counts are derived and then
 * stored in the panel's rebar record. A rod capacity or panel length of 0 ends the run before any
 * count is made or written. Without a picture the calculation still runs.
 */
#include "virmon/wall/retrofit_panel_shear.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/walls/panel_connection_shear.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/project_text_version.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/panel_rod_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// Forces are kept in t, stresses in kg/cm² and lengths in m, apart from the rod length in mm. The
// project's display units are applied only when the text is built.
RetrofitPanelShearState RetrofitPanelShear;

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

std::string F(double x, std::string_view pattern = "###0.##") { return common::FormatNum(x, pattern); }
std::string N(double x) { return common::StrDot(x); }

// The colour needs a picture, but the text call is made either way, so callers need not test p.
void Line(gui::Picture* p, int colour, double column, double row, std::int32_t style, const std::string& text) {
    if (p) p->SetForeColor(gui::QBColor(colour));
    TextOutFont(text, column, row, style);
}

// The concrete of material set m: fcd and fctd, and its class.
void Concrete(double m, double& fcd, double& fctd, std::int32_t& cls) {
    // This switches the shared common::Materials to set m, and the strength and factors below are
    // read from that state. It stays switched after the return.
    common::SetElementMaterial(m);
    cls = common::Materials.CurrentConcreteClass;
    const double fck = common::ConcreteStrength(cls);
    const double f3 = common::MaterialFactor(3), f5 = common::MaterialFactor(5);
    // A material factor of 0 gives strength 0 instead of a division by zero. With fck 200 and both
    // factors 1.5, fcd is 133.3 and fctd is 1.106 x 14.14 / 1.5 = 10.4 kg/cm².
    fcd = f3 != 0 ? fck / f3 : 0;
    fctd = f5 != 0 ? 1.106 * std::sqrt(std::max(fck, 0.0)) / f5 : 0;
}

}  // namespace

void DrawPanelRetrofitShearCheck(std::int32_t panel) {
    RetrofitPanelShearState& s = RetrofitPanelShear;
    // Everything but the write counter starts afresh. This happens before the checks below, so a
    // rejected panel number leaves empty results and not those of the panel before.
    s = RetrofitPanelShearState{.Writes = s.Writes};
    const auto& m = model::Model;
    if (panel < 1 || !m.BeamTable.InRange(panel) || !rt::Files.IsOpen(model::BeamFileNo) ||
        !rt::Files.IsOpen(model::PanelFileNo))
        return;
    const model::BeamEntry& e = m.BeamTable[panel];
    gui::Picture* p = CurrentResultPicture();
    const auto& opt = model::Options;
    const double uF = opt.ForceUnitFactor, uS = opt.StressUnitFactor;
    const std::string unit = opt.ForceUnitText;

    // 1, 2. Title and pictures.
    PrintOnPicture(common::ElementLetter("P") + std::to_string(e.Number) +
                   LangText(" PANELI GUCLENDIRME KESME KONTROLU", " PANEL SHEAR CHECK"));
    const double variant = model::NamedSettingValue("PanelConnectionVariant");
    if (p) {
        p->PaintPicture(DetailPicture("Picture1", 1), 20, 30);
        const QImage& elevation = DetailPicture("Picture1", 0);
        // Either picture is placed by the size of picture 0, so the corner does not move with the
        // variant. The limits of 490 and 10 keep it from sliding further left or up in a small
        // window.
        const QImage& shown = DetailPicture("Picture1", variant != 0 ? 2 : 0);
        // Placed by the drawing area of the main window (its picture less 5 pixels).
        const double x = std::max(490.0, SheetHost.DrawAreaWidth - elevation.width() - 10.0);
        const double y = std::max(10.0, SheetHost.DrawAreaHeight - elevation.height() - 10.0);
        p->PaintPicture(shown, x, y);
    }

    // 3. Records.
    BR beam;
    KR bars;
    VM wall;
    rt::Get(model::BeamFileNo, panel, beam);
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, panel, bars);
    const std::int32_t record = beam.Get(BR::PanelRecord);
    // Without a panel record wall keeps its default contents, and the shears and axial forces
    // below are taken from those.
    if (record >= 1) rt::Get(model::PanelFileNo, record, wall);

    // 4, 5, 6. Concrete, height and length.
    std::int32_t cls = 0;
    Concrete(e.MaterialNumber, s.Fcd, s.Fctd, cls);
    // The storey is the whole part of number / divisor: with 1000, panel 3012 belongs to storey 3.
    // The fallback avoids a division by 0.
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    const auto level = [&](std::int32_t k) { return m.StoreyTable.InRange(k) ? m.StoreyTable[k].Level : 0.0f; };
    // Cut down to whole centimetres, so 2.987 m counts as 2.98 m.
    s.H = std::floor((level(e.Number / divisor) - level(wall.Get(VM::BottomStorey))) * 100) / 100;
    s.L = common::Hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                        common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));

    // 7. The end columns: the weaker concrete governs; the panel's length to them.
    const std::int32_t columns[2] = {beam.Get(BR::StartColumn), beam.Get(BR::EndColumn)};
    double eI = 0, eJ = 0;
    for (int k = 0; k < 2; ++k) {
        const std::int32_t c = columns[k];
        if (c <= 0 || !m.ColumnTable.InRange(c)) continue;
        VM col;
        if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, col);
        const std::int32_t linked = col.Get(VM::LinkedMember);
        // A column that refers to a linked member takes its material from that member's entry, if
        // the table has one.
        const std::int32_t entry = linked != 0 && m.ColumnTable.InRange(linked) ? linked : c;
        double fcd = 0, fctd = 0;
        std::int32_t cc = 0;
        Concrete(m.ColumnTable[entry].MaterialNumber, fcd, fctd, cc);
        // fcd decides, and fctd and the class follow it, so that all three describe the same
        // concrete. The class is used again for the rod force and the printed grade.
        if (fcd < s.Fcd) s.Fcd = fcd, s.Fctd = fctd, cls = cc;
        // Half the difference between outer and inner support depth lengthens the panel at this
        // end: 0.30 and 0.10 m add 0.10 m. An end without a column adds nothing.
        if (k == 0) eI = (beam.Get(BR::StartSupportOuter) - beam.Get(BR::StartSupportInner)) / 2;
        else eJ = (beam.Get(BR::EndSupportOuter) - beam.Get(BR::EndSupportInner)) / 2;
    }
    s.Lt = s.L + eI + eJ;

    // 8. The panel's shears over the four seismic cases.
    std::int32_t g = 0;
    for (int c = 9; c <= 12; ++c) {
        // g remembers the case with the largest shear, because the friction force must later come
        // from the same pair of cases. It stays 0 when all shears are 0.
        for (const double v : {std::fabs(wall.Get(VM::ShearX, c)), std::fabs(wall.Get(VM::ShearY, c))})
            if (v > s.Vpx) s.Vpx = v, g = c;
        // The largest over the four cases is kept. The call is given the address of NotWorkedOut,
        // and a flag raised there stops the run before the counts.
        s.Vpy = std::max(s.Vpy, engineering::PanelConnectionShear(wall, beam, c, s.Lt, &s.NotWorkedOut));
    }

    // 9, 10, 11. Rib and rod capacities.
    // The rib spacing along a column and the rod diameter are the project's
    // panel rods, which the design run's rods and the printed check use too.
    // A value of 0 is replaced, and the project keeps the replacement (the
    // stored settings are held above 0 and need none).
    model::PanelRodSettings rods = model::ProjectPanelRods();
    if (rods.Spacing == 0) rods.Spacing = 30;
    if (rods.Diameter == 0) rods.Diameter = 16;
    if (model::ProjectTextVersion() > 14)
        model::Model.Setting13_4High = rt::CLng(rods.Diameter), model::Model.Setting13_4Low = rt::CLng(rods.Spacing);
    const double ribSpacing = rods.Spacing, rodDiameter = rods.Diameter;
    const double t = e.Width;
    // Areas in cm² times kg/cm², divided by 1000 for t. With t = 20, fcd 130 and fctd 10, Vc1 is
    // 13.0 t and Vc2 is 4.25 t, so the rib counts with Vb = 4.25 t.
    s.Vc1 = t * 5 * s.Fcd / 1000;
    s.Vc2 = s.Fctd * 0.85 * t * 25 / 1000;
    s.Vb = std::min(s.Vc1, s.Vc2);
    PanelRodForce(rodDiameter, s.Vr, s.RodLength, cls);
    // Both rod counts divide by Vr, so a capacity of 0 has to stop the run before them.
    if (s.Vr == 0) s.NotWorkedOut = true;

    // 12. The smaller edge column. The sides are 16-bit; their product is
    // taken whole, so a column past 181 x 181 keeps its area.
    const auto area = [&](std::int32_t c) {
        return c > 0 && m.ColumnTable.InRange(c)
                   ? static_cast<double>(std::int32_t{m.ColumnTable[c].SizeX} * std::int32_t{m.ColumnTable[c].SizeY})
                   : 0.0;
    };
    // An end without a column has area 0 and therefore wins as the smaller one, which makes Vk 0
    // and leaves the beam connection without help from a column.
    const double A1 = area(columns[0]), A2 = area(columns[1]);
    const double Amin = A2 < A1 ? A2 : A1;
    s.Vk = s.Fctd * 0.85 * Amin / 1000;

    // 13, 14. The existing column bars within the panel's band.
    const bool available = model::RetrofitProject(m) == 1 && model::ResultFiles.ExistingRebarMode != 0;
    bool first = true;
    for (int k = 0; k < 2; ++k) {
        const std::int32_t c = columns[k];
        double d = 0, n = 0;
        if (c > 0 && available && m.ColumnTable.InRange(c)) {
            // Emptied first, so that bars of a column handled earlier cannot be taken for this
            // one's.
            model::WorkBuffers.Rebar[1] = VR{};
            int kind = 1;
            model::UseExistingRebar(kind, c, 1);
            const VR& r = model::WorkBuffers.Rebar[1];
            const bool alongX = e.LineAxis > 2000;
            // side is the column's size across the panel, in the direction of the panel's
            // thickness; other is its size along the panel.
            const double side = alongX ? m.ColumnTable[c].SizeY : m.ColumnTable[c].SizeX;
            const double other = alongX ? m.ColumnTable[c].SizeX : m.ColumnTable[c].SizeY;
            // When side is the shorter one, all main bars count. Otherwise only web bars within
            // the panel's thickness do: with t = 20, 6 web bars and side 50, 20 x 8 / 50 = 3.2
            // gives 3 bars.
            if (side < other) {
                d = r.Get(VR::MainBarDiameter), n = r.Get(VR::MainBarCount);
            } else if (side >= 1) {
                d = r.Get(VR::WebBarCode);
                const double count = r.Get(VR::WebBarCount);
                n = std::floor(t * (count + 2) / side);
                if (d > 10000) {
                    // Codes above 10000 name a row of the mesh library. The wire spacing is in mm
                    // and is brought to cm, so 150 mm in a 20 cm band gives 1 place times the
                    // wires per place.
                    const int mesh = static_cast<int>(d) - 10000;
                    const model::MeshEntry& me = model::BarLibraries.MeshLibrary[std::clamp(mesh, 1, 1000)];
                    d = me.MeshDiameter1;
                    // The mesh's wires that stand in the band of the panel's thickness.
                    n = me.MeshSpacing1 > 0 ? std::floor(t / (me.MeshSpacing1 / 10)) * me.BarsPerPlace1 : 0;
                }
            }
        }
        const double As = d * d * n / 127.3;
        // The connection with less steel governs. The first flag lets the first column in whatever
        // its area, since As starts at 0 and nothing could be smaller. Without existing bars As
        // stays 0 and so does Fs.
        if (first || As < s.As) s.As = As, s.BarDiameter = d, s.BarCount = static_cast<std::int32_t>(n);
        first = false;
    }
    const auto& mat = common::Materials;
    const double fyd = mat.SteelMaterialFactor != 0
                           ? mat.SteelClassStrength[std::clamp(mat.BeamColumnSteelClass, 0, 10)] / mat.SteelMaterialFactor
                           : 0;
    // Three 16 mm bars have 6.03 cm²; at fyd 3650 kg/cm² they carry 22.0 t.
    s.Fs = fyd * s.As / 1000;

    // 16. Friction.
    const double Ng = wall.Get(VM::AxialForce, 1);
    // Cases 9 and 10 form one pair, 11 and 12 the other. The pair holding the governing shear is
    // used, and of its two axial forces the larger in size, with its sign kept.
    const int a = g > 10 ? 11 : 9;
    const double n1 = wall.Get(VM::AxialForce, a), n2 = wall.Get(VM::AxialForce, a + 1);
    const double Ne = std::fabs(n2) > std::fabs(n1) ? n2 : n1;
    s.Friction = 1.4 * std::fabs(Ng - Ne);

    // The capacity lines.
    Line(p, 11, 35, 4, 0, "Vpx=" + F(uF * s.Vpx) + "   Vpy=" + F(uF * s.Vpy) + unit);
    Line(p, 11, 35, 6, 0, LangText("Bir disin kesme kuvveti kapasitesi:", "One rib shear force capacity      :"));
    Line(p, 11, 35, 7, 0, "Vc1=" + F(uS * s.Fcd) + "\xD7" + F(t) + "\xD7 5 =" + F(uF * s.Vc1) + unit);
    // The literal is split before 25 because a hexadecimal escape takes in every hex digit that
    // follows, and the 2 and 5 would become part of the character code.
    Line(p, 11, 35, 8, 0, "Vc2=0.85x" + F(uS * s.Fctd) + "\xD7" + F(t) + "\xD7" "25=" + F(uF * s.Vc2) + unit);
    Line(p, 11, 35, 9, 0, "Vb=" + F(uF * s.Vb) + unit);
    Line(p, 11, 35, 11, 0, LangText("Bir rot'un kesme kuvveti kapasitesi:", "One rod shear force capacity       :"));
    Line(p, 11, 35, 12, 0, "Vr=" + F(uF * s.Vr) + unit + "  \xF8" + N(rodDiameter) + "  l=" + F(s.RodLength, "###0") + " mm");
    // Other variants leave the edge column and beam lines off the sheet, but their values are
    // still calculated and the beam counts still stored.
    if (variant == 0) {
        Line(p, 11, 35, 14, 0, LangText("Bir kenar kolonun kesme kuvveti kapasitesi:", "One edge column shear force capacity      :"));
        Line(p, 11, 35, 15, 0, "Vk= 0.85 x " + F(uS * s.Fctd) + "\xD7" + F(Amin) + " =" + F(uF * s.Vk) + unit);
    }
    Line(p, 11, 35, 17, 0, "C" + F(mat.ConcreteClassStrength[std::clamp(cls, 0, 20)] / 10.0, "###0") + "   fcd=" +
                               F(uS * s.Fcd) + "   fctd=" + F(uS * s.Fctd) + opt.StressUnitText);

    // A rod capacity or a panel length of 0 leaves the counts undefined:
    // the sheet says so and the record keeps its counts.
    if (s.NotWorkedOut) {
        Line(p, 12, 3, 27, 1,
             s.Vr == 0 ? LangText("Rot kapasitesi sifir: baglanti hesaplanamadi", "Rod capacity is zero: the connections cannot be worked out")
                       : LangText("Panel boyu sifir: baglanti hesaplanamadi", "Panel length is zero: the connections cannot be worked out"));
        return;
    }

    // 15, 17. The column and the beam connections.
    s.ColumnRibs = static_cast<std::int32_t>(std::floor((s.H - 0.5) / (ribSpacing / 100)));
    // Rods take what ribs and column bars leave. With Vpy 60, 7 ribs of 4.25, Fs 10 and Vr 6 the
    // rest is 20.25 t, so 3 + 1 = 4 rods; the next line lifts this to 8, one more than the ribs.
    s.ColumnRods = static_cast<std::int32_t>(std::floor((s.Vpy - s.ColumnRibs * s.Vb - s.Fs) / s.Vr)) + 1;
    if (s.ColumnRods <= s.ColumnRibs) s.ColumnRods = s.ColumnRibs + 1;
    s.ColumnTotal = s.ColumnRibs * s.Vb + s.ColumnRods * s.Vr + s.Fs;
    s.Lc = s.L - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner);
    // One rib for each full 0.5 m of clear length: 3.2 m gives 6.
    s.BeamRibs = static_cast<std::int32_t>(std::floor(s.Lc / 0.5));
    // Vk and friction help here, so the rest can be negative and the count 0 or less; the next
    // line holds it to at least the number of ribs. Columns need one rod more than ribs, beams
    // only as many.
    s.BeamRods = static_cast<std::int32_t>(std::floor((s.Vpx - s.BeamRibs * s.Vb - s.Vk - s.Friction) / s.Vr)) + 1;
    if (s.BeamRods < s.BeamRibs) s.BeamRods = s.BeamRibs;
    s.BeamTotal = s.BeamRibs * s.Vb + s.BeamRods * s.Vr + s.Vk + s.Friction;

    Line(p, 12, 3, 27, 1, LangText("Kolon baglantisi kesme kontrolu", "Column connection shear check  "));
    if (variant == 0) Line(p, 12, 3, 30, 1, LangText("Kiris baglantisi kesme kontrolu", "Beam connection shear check"));
    Line(p, 14, 3, 28, 0, LangText("Kolon donatisi=", "column rebar = ") + N(s.BarCount) + "\xF8" + N(s.BarDiameter) +
                              " As=" + F(s.As) + " cm2");
    // The > sign is fixed text. It holds because the whole part plus one, with Vr above 0, always
    // takes the total past the shear, and the minimum counts only add to it.
    Line(p, 14, 3, 29, 0, N(s.ColumnRibs) + "\xD7" + F(uF * s.Vb) + " (dis)+" + N(s.ColumnRods) + "\xD7" + F(uF * s.Vr) +
                              " (rot)+" + F(uF * s.Fs) + LangText(" (donati) =", " (rebar) = ") + F(uF * s.ColumnTotal) +
                              ">" + F(uF * s.Vpy) + unit);
    if (variant == 0) {
        Line(p, 14, 3, 31, 0, LangText("Surtunme kuvveti= 1.4 x (Ng - Ne) = ", "Friction force  = 1.4 x (Ng - Ne) = ") +
                                  F(uF * s.Friction, "####0.##") + unit);
        Line(p, 14, 3, 32, 0, N(s.BeamRibs) + "\xD7" + F(uF * s.Vb) + " (dis)+" + N(s.BeamRods) + "\xD7" + F(uF * s.Vr) +
                                  " (rot)+" + F(uF * s.Vk) + LangText(" (kolon) +", " (colum) +") + F(uF * s.Friction) +
                                  LangText(" (surtunme) =", " (friction) =") + F(uF * s.BeamTotal) + ">" + F(uF * s.Vpx) + unit);
    }

    // 18. The four counts into ".KMX".
    if (!rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    // Only these four fields change. bars was read whole at the start, so writing it back keeps
    // the rest of the record.
    bars.Set(KR::ColumnRibCount, rt::CInt(s.ColumnRibs));
    bars.Set(KR::ColumnRodCount, rt::CInt(s.ColumnRods));
    bars.Set(KR::BeamRibCount, rt::CInt(s.BeamRibs));
    bars.Set(KR::BeamRodCount, rt::CInt(s.BeamRods));
    rt::Put(model::BeamRebarFileNo, panel, bars);
    ++s.Writes;
}

}  // namespace virmon
