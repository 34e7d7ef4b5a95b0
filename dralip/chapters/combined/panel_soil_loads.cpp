/*
 * Prints the soil-load table of the wall panels, two rows per panel: one for 1.6 S and one for S +
 * E. Forces and moments come ready from the beam records; the depths, the wall height and the bar
 * spacing and area are worked out here. A first pass looks for panels with soil moments and ends
 * the chapter before any output if there are none. The second pass follows each wall upward with
 * WallPanelsAbove, reads its external loads with ScanSoilLoads and prints. Inputs must be loaded
 * beforehand.
 */
#include "dralip/chapters/combined/panel_soil_loads.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/panel_footing_block.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_soil_pictures.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::combined {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using VM = VerticalMemberRecord;

namespace {

// The three frames, the headings in Head and the data rows share their column widths: 8 for the
// panel, 6 for the values, 7 for maxM/As and 26 for the bars. A change to one needs the same
// change in the others.
const char* Top = "ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* Separator = "ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* Bottom = "ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";
const std::string V = "¡";

// Moves down before printing, so LineY stands at the last printed line and not at the next free
// one.
void Line(const std::string& text) {
    Engine.LineY += 3;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}

void Head() {
    Line(Converted(Top));
    Line(PrintableText(common::LangText(
        "¡ Panel  ¡KOMBIN¡ Z1/Z2¡  q1  ¡  q2  ¡  V1  ¡  V2  ¡  M1  ¡  M2  ¡  Ms  ¡maxM/As¡       Donatı             ¡",
        "¡ Panel  ¡COMBO ¡ Z1/Z2¡  q1  ¡  q2  ¡  V1  ¡  V2  ¡  M1  ¡  M2  ¡  Ms  ¡maxM/As¡       Rebar              ¡")));
    Line(Converted(Separator));
}

void Foot() { Line(Converted(Bottom)); }

// The upper bound comes from the table's type and follows its size. A panel without a linked beam
// fails here and is skipped by the callers.
bool BeamInTable(std::int32_t b) { return b >= 1 && b <= decltype(Model.BeamTable)::Upper; }

// The soil-type external loads seen from one panel: the table is read from
// its start up to the panel's own first soil-type load (or to its end when
// the panel has none); on the way the loads of the wall's top beam are
// counted by kind and their largest top offset kept. Loads listed after the
// panel's own load do not count.
struct SoilLoadScan {
    int All = 0, Water = 0, Stack = 0;
    float TopOffset = 0;
    // Points into the model's load table and is not owned; null means that the panel has no
    // soil-type load of its own.
    const model::ExternalLoadEntry* Own = nullptr;
};

SoilLoadScan ScanSoilLoads(std::int32_t topNumber, std::int32_t ownNumber) {
    SoilLoadScan c;
    for (long i = 1; i <= decltype(Model.ExternalLoadTable)::Upper; ++i) {
        const model::ExternalLoadEntry& e = Model.ExternalLoadTable[i];
        // The first entry numbered 0 ends the table.
        if (e.Number == 0) break;
        if (e.V8 != 1) continue;
        // This test stands before the one for the panel's own load. When the wall is one panel
        // high both numbers are equal, and its own load is counted before the loop stops.
        if (e.Number == topNumber) {
            c.TopOffset = std::max(c.TopOffset, e.V2);
            ++c.All;
            if (e.V6 == 1) ++c.Water;
            else if (e.V6 == 2) ++c.Stack;
        }
        if (e.Number == ownNumber) {
            c.Own = &e;
            break;
        }
    }
    return c;
}

}  // namespace

// Lists the panels stacked above start, from the lowest up and without start itself. The walk ends
// at a missing or out-of-range link and at the first panel without an external load, which is not
// included.
std::vector<std::int32_t> WallPanelsAbove(std::int32_t start) {
    std::vector<std::int32_t> walk;
    std::unordered_set<std::int32_t> met{start};
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    VM p;
    if (start < 1 || start > panels) return walk;
    rt::Get(model::PanelFileNo, start, p);
    for (;;) {
        const std::int32_t above = p.Get(VM::MemberAbove);
        // The set already holds start, so links that lead back to a visited panel end the walk
        // instead of repeating forever.
        if (above <= 0 || above > panels || !met.insert(above).second) break;
        rt::Get(model::PanelFileNo, above, p);
        if (p.Get(VM::PanelExternalLoad) == 0) break;
        walk.push_back(above);
    }
    return walk;
}

void PrintPanelSoilLoads() {
    const PanelFoundationInputs& in = Inputs;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (panels <= 0) return;
    // Both passes read their records through MemberOrderList, so the order has to be built first.
    // Positions in it count from 1.
    BuildMemberOrder(OrderWalls);
    int soilPanels = 0;
    std::int32_t lastSoil = 0;
    for (std::int32_t i = 1; i <= panels; ++i) {
        VM p;
        BeamRecord b;
        rt::Get(model::PanelFileNo, Engine.MemberOrderList[i], p);
        const std::int32_t beam = p.Get(VM::PanelLink);
        if (!BeamInTable(beam)) continue;
        rt::Get(model::BeamFileNo, beam, b);
        // The comma keeps both steps under the condition. lastSoil holds a record number, not a
        // position, and belongs to the last such panel in printing order.
        if (b.Get(BeamRecord::SpanMoment) != 0) ++soilPanels, lastSoil = Engine.MemberOrderList[i];
    }
    if (soilPanels == 0) return;
    PrintPageHeader(0);
    PrintLine(PrintableText(common::LangText(" PANELLER ZEMİN YÜKÜ ANALİZİ", " PANELS SOIL LOAD ANALYSIS")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 3;
    const bool recent = in.SeismicCode > 5, mononobe = model::DynamicSoilPressureBySds(in.SoilOptionBits);
    PlacePanelSoilFigure(in.SeismicCode, in.SoilOptionBits, in.SoilPressureMode);
    const double phi = in.SoilFrictionAngle;
    // An importance factor of 1 and a ground acceleration of 0.4 give 2 * 0.3 * 0.4 = 0.24. The
    // spectral form in the next line replaces this only for codes above 5 with the Sds option set.
    const double chOlder = (in.ImportanceFactor + 1) * 0.3 * in.GroundAcceleration;
    const double ch = recent && mononobe ? 0.24 * in.SpectralSds : chOlder;
    slab_beam::EarthPressure k = slab_beam::EarthPressureCoefficients(phi, ch);
    const auto k0 = static_cast<float>(k.K0);
    if (recent && !mononobe) k.Kae = 0, k.Kad = k.Ka;
    const auto pad = [](std::string_view tr, std::string_view en, int w) {
        int row = 0;
        // Conversion comes before padding because resize counts bytes and the conversion can
        // change their number. Text longer than w is cut.
        std::string t = ConvertTurkishChars(common::LangText(tr, en), row);
        t.resize(static_cast<std::size_t>(w), ' ');
        return t;
    };
    const char* formula = in.SoilPressureMode == 0 ? " Ka·(Í·Hb+q)" : in.SoilPressureMode == 1 ? " 0.2·(Í·Hb+q)" : in.SoilPressureMode == 2 ? " 0.3·(Í·Hb+q)" : "";
    Line(pad("ZEMIN YUKU", "SOIL LOAD", 33) + "=" + formula);
    Line(pad("ZEMIN BIRIM HACIM AGIRLIGI", "UNIT WEIGHT OF SOIL       ", 33) + "= " + common::FormatNum(in.ForceFactor * in.SoilUnitWeight, "###0.0#"));
    Line(pad("ZEMIN ICSEL SURTUNME ACISI", "INTERNAL FRICTION ANGEL OF SOIL", 33) + "= " + common::FormatNum(phi, "###0.0#"));
    if (in.SoilSurcharge > 0) Line(pad("ZEMIN SURSARJ YUKU     ", "SOIL SURCHARGE LOAD     ", 30) + "Qs = " + common::FormatNum(in.SoilSurcharge, "###0.0#"));
    const auto n = [](double v) { return common::FormatNum(v, "###0.0##"); };
    // The older codes print the whole set of dynamic coefficients, the recent ones only the static
    // Kas.
    const std::string coefficients = !recent ? "Ch=" + n(chOlder) + ",  è=" + n(k.Theta) + ",  ë=0,  Kat=" + n(k.Kae) + ",  Kas=" + n(k.Ka) + ",  Kad=" + n(k.Kad)
                                             : "Kas=" + n(k.Ka);
    Line(coefficients + "       " + common::LangText("Birimler:(t,m)", "Units:kN,m"));
    Head();
    const double gamma = in.SoilUnitWeight;
    for (std::int32_t i = 1; i <= panels; ++i) {
        const std::int32_t p = Engine.MemberOrderList[i];
        VM member;
        VerticalRebarRecord rebar;
        BeamRecord beam;
        BeamRebarRecord beamBars;
        rt::Get(model::PanelFileNo, p, member);
        rt::Get(model::PanelRebarFileNo, p, rebar);
        const std::int32_t b = member.Get(VM::PanelLink);
        if (!BeamInTable(b)) continue;
        rt::Get(model::BeamFileNo, b, beam);
        rt::Get(model::BeamRebarFileNo, b, beamBars);
        double htop = BeamTopLevel(b);
        // Starts at the panel's own beam and rises with every panel found above, so a wall one
        // panel high has Hb equal to its own top level.
        double hb = htop;
        std::int32_t topBeam = b;
        const std::int32_t startPanel = beam.Get(BeamRecord::PanelRecord) > 0 ? beam.Get(BeamRecord::PanelRecord) : p;
        for (const std::int32_t above : WallPanelsAbove(startPanel)) {
            VM a;
            rt::Get(model::PanelFileNo, above, a);
            const std::int32_t bb = a.Get(VM::PanelLink);
            // Leaves topBeam and hb at the last beam that was inside the table.
            if (!BeamInTable(bb)) break;
            topBeam = bb;
            hb = BeamTopLevel(bb);
        }
        // Two beams are involved: the wall's top beam decides the load kind and the offset taken
        // from Hb, the panel's own beam gives the pressures.
        const SoilLoadScan loads = ScanSoilLoads(Model.BeamTable[topBeam].Number, Model.BeamTable[b].Number);
        if (!loads.Own) continue;
        // The signs of the two pressures are dropped, since only their size matters for the depths
        // and the printed columns.
        const double f1 = loads.Own->V2, f2 = loads.Own->V3, f3 = std::fabs(loads.Own->V4), f4 = std::fabs(loads.Own->V5);
        if (loads.TopOffset > 0) hb -= loads.TopOffset;
        if (Engine.LineY > Engine.UsablePageHeight - 15 && Engine.OutputMode != OutputTextFile) {
            Foot();
            PrintPageHeader(1);
            Head();
        }
        const model::BeamEntry& e = Model.BeamTable[b];
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double L = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
        if (L == 0) continue;
        // Clear length in cm between the support faces: 6 m with 0.5 m at each end gives 500.
        const double lc = (L - beam.Get(BeamRecord::StartSupportInner) - beam.Get(BeamRecord::EndSupportInner)) * 100;
        double z1, z2;
        // A load that begins below the top puts the soil surface there: the level drops by the
        // offset and Z1 is 0.
        if (f1 > 0) {
            htop -= f1, z1 = 0, z2 = f2;
        } else {
            // Works back from pressure to depth, p / (gamma * K0), once from the top pressure and
            // once from the bottom one less the load's height. With gamma = 1.8, K0 = 0.5,
            // pressures 0.9 and 3.6 and a height of 3, both give 1, so Z1 = 1 and Z2 = 4. A zero
            // gamma or K0 gives depth 0.
            double za = gamma > 0 && k0 > 0 ? f3 / gamma / k0 : 0;
            double zb = gamma > 0 && k0 > 0 ? (f4 - (f2 - f1) * gamma * k0) / gamma / k0 : 0;
            // Equal pressures top and bottom do not grow with depth, so no depth is derived from
            // them.
            if (std::fabs(f3 - f4) < 0.01) za = zb = 0;
            // A negative estimate from the bottom, or a top pressure of zero, discards zb, and the
            // mean below is then za alone.
            if (!(zb >= 0 && f3 != 0)) zb = za;
            z1 = (za + zb) / 2;
            htop += z1;
            z2 = z1 + f2;
        }
        if (htop < 0.01) continue;
        // Bars of the web.
        const int code = rebar.Get(VerticalRebarRecord::WebBarCode);
        double d, nBars;
        double s = 0;
        // A code above 10000 names a mesh; a smaller one is itself the bar diameter.
        if (code > 10000) {
            const model::MeshEntry* mesh = model::MeshOfWebCode(code);
            const model::MeshEntry m = mesh ? *mesh : model::MeshEntry{};
            d = m.MeshDiameter1, s = m.MeshSpacing1 / 10;
            // Counts the first bar plus those of each full spacing. The spacing was divided by 10
            // to match lc in cm: 500 / 15 gives 33 spacings and, with one bar per place, 34 bars.
            nBars = s > 0 ? 1 + rt::Int(lc / s) * m.BarsPerPlace1 : 0;
        } else {
            d = code, nBars = rebar.Get(VerticalRebarRecord::WebBarCount);
        }
        // A missing count is taken as 20 bars, which also keeps the spacing below from dividing by
        // zero.
        if (nBars == 0) nBars = 20;
        std::string bars;
        if (lc > 0) {
            const double spacing = std::nearbyint(lc / nBars);
            // 0.785 is pi / 4, and the conversions from mm² to cm² and from cm to m cancel. 20
            // bars of 10 mm over 500 cm give 100 * 20 * 0.785 / 500 = 3.14 cm²/m at a spacing of
            // 25 cm.
            const double as = d * d * nBars * 0.785 / lc;
            bars = Phi() + Whole(d) + "/" + Whole(spacing) + " (As=" + common::FormatNum(as, "####0.0#") + " cm²/m)";
        } else {
            bars = Phi() + Whole(d) + "/- (As=- cm²/m)";
        }
        // Also true when no load was counted at all, since 0 + 0 equals 0.
        const bool onlyWaterOrStack = loads.Water + loads.Stack == loads.All;
        if (onlyWaterOrStack) {
            // Clears slots 21 and 22 in the local copy only; the file keeps its values. It has to
            // happen before maxM is taken, or the cleared moments could still be the largest.
            for (rt::LoadCaseField f : {BeamRecord::LeftMoment, BeamRecord::RightMoment, BeamRecord::LeftShear, BeamRecord::RightShear}) beam.Set(f, 21, 0.0f);
            for (rt::LoadCaseField f : {BeamRecord::LeftMoment, BeamRecord::RightMoment, BeamRecord::LeftShear, BeamRecord::LeftTorsion, BeamRecord::RightTorsion})
                beam.Set(f, 22, 0.0f);
        }
        const auto at = [&](rt::LoadCaseField f, int k) { return static_cast<double>(beam.Get(f, k)); };
        const double maxM = std::max({static_cast<double>(beam.Get(BeamRecord::SpanMoment)), at(BeamRecord::LeftMoment, 8), at(BeamRecord::RightMoment, 8),
                                      at(BeamRecord::LeftMoment, 21), at(BeamRecord::RightMoment, 21)});
        const auto F = [](double v, int w = 6) { return FieldNum(v, w, 2); };
        std::string label = column_wall::MemberLabel(e.Number, Model.BeamDivisor);
        label.resize(7, ' ');
        // Slot 8 fills this row's shears and end moments, and Ms is the left moment of slot 22.
        // The label is 7 characters after the P, which makes up the 8 of the first column.
        std::string row1 = V + "P" + label + V + " 1.6 S" + V + F(z1) + V + F(f3) + V + F(f4) + V + F(at(BeamRecord::LeftShear, 8)) + V +
                           F(at(BeamRecord::RightShear, 8)) + V + F(at(BeamRecord::LeftMoment, 8)) + V + F(at(BeamRecord::RightMoment, 8)) + V +
                           F(at(BeamRecord::LeftMoment, 22)) + V + F(maxM, 7) + V + " " + (bars + common::Blanks(24)).substr(0, 24) + " " + V;
        Line(Converted(row1));
        // Water takes precedence over a stack load, and a stack load over plain soil, when the top
        // beam carries several.
        const std::string kind = loads.Water > 0   ? common::LangText("Su yuku", "Water load")
                                 : loads.Stack > 0 ? common::LangText("Depo yığın yuku", "Storage stack load")
                                                         : common::LangText("Zemin yuku", "Soil load");
        const auto pad = [](const std::string& t, int w) {
            int r = 0;
            std::string c = ConvertTurkishChars(t, r);
            c.resize(static_cast<std::size_t>(w), ' ');
            return c;
        };
        // The q1 and q2 columns of this row come from the torsion fields of slot 22 and Ms from
        // its right moment; shears and end moments are those of slot 21. The last number is the
        // steel area under maxM.
        std::string row2 = V + "Hb=" + pad(common::FormatNum(hb, "##0.0#"), 5) + V + " S + E" + V + F(z2) + V + F(at(BeamRecord::LeftTorsion, 22)) + V +
                           F(at(BeamRecord::RightTorsion, 22)) + V + F(at(BeamRecord::LeftShear, 21)) + V + F(at(BeamRecord::RightShear, 21)) + V +
                           F(at(BeamRecord::LeftMoment, 21)) + V + F(at(BeamRecord::RightMoment, 21)) + V + F(at(BeamRecord::RightMoment, 22)) + V +
                           F(beamBars.Get(BeamRebarRecord::AsSpan), 7) + V + " " + pad(kind, 24) + " " + V;
        Line(Converted(row2));
        // No separator follows the last soil panel, because the bottom frame closes the table
        // there.
        if (p != lastSoil && i != panels) Line(Converted(Separator));
    }
    Foot();
}

}  // namespace dralip::combined
