/*
 * Rebuilds the soil pressure calculation of one wall panel from its stored results and draws it on
 * the current result picture. The entry point reads the records, measures the wall stack, orders
 * the loads, computes the seismic profile, checks the shear and then draws both halves. The steps
 * share one global value set, cleared at the start and filled in order: the profile needs the
 * coefficients, the lanes need the profile and the diagrams need the lanes. Drawing also has a
 * lasting effect, since ties found necessary are written back to the panel's reinforcement record.
 */
#include "virmon/wall/basement_wall_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/walls/wall_strip_ties.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_values.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// Holds the values of the latest call. Its Drawn flag is set once that call has passed its early
// exits, so test it before relying on the rest.
BasementSheetValues BasementSheet;

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// Indices into the moment and shear arrays of the beam record. Static and Seismic hold the end
// values of the two load sets. Span is different: its left moment is the static span moment and
// its right moment the seismic one, as the result table reads them.
constexpr int Static = 8, Seismic = 21, Span = 22;

std::string F(double v, std::string_view pattern) { return common::FormatNum(v, pattern); }
std::string Plain(double v) { return common::StrDot(v); }

// A soil load is e = 0, water e = 1 exactly, anything else a storage stack.
const char* LoadName(const PanelLoad& l) {
    if (l.E == 0) return nullptr;
    return l.E == 1 ? "water" : "stack";
}

// Steps 3 and 4: the wall stack and its retained height.
void WallStack(BasementSheetValues& s, const VM& own, std::int32_t panel) {
    const auto& m = model::Model;
    // Top, Bottom and Topmost start as the panel's own values, so a panel without neighbours keeps
    // its own height.
    s.Topmost = panel;
    const std::int32_t limit = model::ResultFiles.PanelRecordCount;
    const auto walk = [&](model::I16 link, bool up) {
        // Each walk starts from a fresh copy of the panel's own record, because the loop
        // overwrites cur with the neighbour just read. The counter k ends the walk after as many
        // steps as there are records, so links that form a ring cannot hang it.
        VM cur = own;
        for (std::int32_t u = cur.Get(link), k = 0; u > 0 && u <= limit && k < limit; u = cur.Get(link), ++k) {
            rt::Get(model::PanelFileNo, u, cur);
            const std::int32_t q = cur.Get(VM::PanelLink);
            // The stack ends at the first neighbour without external load or without a valid
            // beam-table entry. A loaded wall beyond such a gap does not add to the retained
            // height.
            if (cur.Get(VM::PanelExternalLoad) == 0 || !m.BeamTable.InRange(q)) break;
            if (up) {
                s.Topmost = q;
                s.Top = PanelTopLevel(m.BeamTable[q]);
            } else {
                s.Bottom = PanelTopLevel(m.BeamTable[q]) - m.BeamTable[q].Depth / 100.0;
            }
        }
    };
    walk(VM::MemberAbove, true);
    walk(VM::MemberBelow, false);
    s.Hb = s.Top - s.Bottom;
}

// Steps 5 and 7: distributed loads first, each kind by depth; concentrated
// loads at one depth merged, empty ones dropped.
void OrderAndMerge(std::vector<PanelLoad>& l) {
    // Three passes in a fixed order: distributed loads to the front, then sorting by depth within
    // each kind, then merging. Later steps rely on this, since the profile takes the first entry
    // as the governing load and the lanes compare each load with those before it.
    const std::size_t n = l.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (l[i].B == 0 && l[j].B > 0) std::swap(l[i], l[j]);
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (l[i].A > l[j].A && ((l[i].B > 0 && l[j].B > 0) || (l[i].B == 0 && l[j].B == 0))) std::swap(l[i], l[j]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (l[i].B != 0) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (l[j].B != 0 || l[i].A != l[j].A || l[j].P1 + l[j].E <= 0) continue;
            // The first load of a depth gathers the others: concentrated loads of 2 and 3 at 1.2 m
            // become one of 5. The emptied ones then fail the test of the last pass and are
            // dropped. Depths are compared exactly, so 1.20 and 1.21 stay separate.
            l[i].P1 += l[j].P1, l[i].E += l[j].E;
            l[j].P1 = 0, l[j].E = 0;
        }
    }
    // The whole-number type stays where it was: it is read only through the counts.
    std::vector<std::int32_t> k;
    for (const PanelLoad& x : l) k.push_back(x.K);
    std::vector<PanelLoad> kept;
    for (const PanelLoad& x : l)
        if (x.B > 0 || (x.B == 0 && x.P1 + x.E > 0)) kept.push_back(x);
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i].K = k[i];
    l = kept;
}

// Step 9: the seismic pressure profile.
void Profile(BasementSheetValues& s, const BasementSoilValues& v) {
    // The list must not be empty here. The first load sets the shape of the whole profile: one
    // starting below the panel top moves the zero point down, while one starting at or above it
    // may add a surcharge height.
    const PanelLoad& f = s.Loads.front();
    const double dz = s.hP / 50, g = v.Gamma;
    const bool uniform = v.SeismicCode >= 6 && !model::DynamicSoilPressureBySds(v.WallOptions);
    const bool allWater = s.Water > 0 && s.Water == static_cast<std::int32_t>(s.Loads.size());
    const bool soilLike = f.E < 2;
    s.Hs = std::max(s.Top, 0.1);
    if (f.A > 0) {
        s.Hs -= f.A;
        // Hs divides the parabola below, so an exact zero is replaced by 1 cm.
        if (s.Hs == 0) s.Hs = 0.01;
        for (int i = 0; i <= 50; ++i) {
            const double z = i * dz;
            // Stations down to one step below the start of the load keep the pressure they had.
            // The parabola is zero at the load's start and at Hs below it, and largest halfway: a
            // unit weight of 2, Delta = 0.2 and Hs = 4 give 3 x 2 x 0.2 x 2 x 0.5 = 1.2.
            if (z > f.A + dz && soilLike)
                s.P[i] = uniform ? 0.4 * v.Sds * g * s.Hb : 3 * g * s.K.Delta * (z - f.A) * (1 - (z - f.A) / s.Hs);
            if (allWater && soilLike) s.P[i] = z - f.A > 0 ? 7.0 / 8 * 0.4 * v.Sds * std::sqrt((z - f.A) * s.Hs) : 0;
        }
        // This branch leaves Pmax and iMax untouched, as the search for the peak belongs to the
        // other branch.
        return;
    }
    const double gk = g * s.K.K0;
    // The intensities are turned into an equal height of soil. With gk = 1, a load from 1 to 4
    // over 3 m from the top gives h1 = 1 and h2 = (4 - 3) / 1 = 1, so h0 = 1 m of surcharge. A
    // load of nearly constant intensity gives no such height, and a zero gk gives 0 instead of a
    // division by zero.
    double h1 = gk != 0 ? f.P1 / gk : 0, h2 = gk != 0 ? (f.P2 - (f.B - f.A) * gk) / gk : 0;
    if (std::fabs(f.P1 - f.P2) < 0.01) h1 = h2 = 0;
    if (h2 < 0 || f.P1 == 0) h2 = h1;
    const double h0 = (h1 + h2) / 2;
    s.Hs += h0;
    for (int i = 0; i <= 50; ++i) {
        // The surcharge shifts the profile: station 0 already lies h0 deep, so the pressure at the
        // panel top need not be zero.
        const double z = h0 + i * dz;
        if (soilLike) s.P[i] = uniform ? 0.4 * v.Sds * g * s.Hb : 3 * g * s.K.Delta * z * (1 - z / s.Hs);
        // When the whole list is water this replaces the soil value just stored, so the order of
        // the two lines matters. The inner maximum keeps the square root from a negative argument.
        if (allWater) s.P[i] = 7.0 / 8 * 0.4 * v.Sds * std::sqrt(std::max(z * s.Hs, 0.0));
        // Both sides are compared as float, so differences below that precision do not move the
        // peak. The test is strict, which keeps the uppermost of equal stations; a uniform
        // pressure therefore peaks at station 0, where the sheet prints no peak label.
        if (static_cast<float>(s.P[i]) > s.Pmax) s.Pmax = static_cast<float>(s.P[i]), s.iMax = i;
    }
}

// Steps 10 to 12: the strip forces, the provided bars and the ties.
void StripDesign(BasementSheetValues& s, const BasementSoilValues& v, const model::BeamEntry& e, VR& bars,
                 const VM& wall, std::int32_t record) {
    // The smaller of the two axial forces is taken by size, without its sign.
    s.Nd = std::min(std::fabs(bars.Get(VR::CaseAxialForceX(1))), std::fabs(bars.Get(VR::CaseAxialForceY(1))));
    // Moments and shears are compared with their signs, and the larger of the static and seismic
    // sets governs.
    s.Msd = std::max({s.Ms, s.MI[Static], s.MJ[Static], s.MI[Seismic], s.MJ[Seismic]});
    s.Vd = std::max({s.VI[Static], s.VJ[Static], s.VI[Seismic], s.VJ[Seismic]});

    const std::int32_t web = bars.Get(VR::WebBarCode);
    // A web code above 10000 names a mesh: 10007 is entry 7 of the library. Otherwise the code is
    // the bar diameter itself.
    if (web > 10000 && model::BarLibraries.MeshLibrary.InRange(web - 10000)) {
        const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[web - 10000];
        s.BarDiameter = mesh.MeshDiameter1;
        const double pitch = mesh.MeshSpacing1 / 10;
        // Spacing in mm becomes cm to match B: B = 400 and 150 mm give floor(400 / 15) = 26
        // places, so 27 bars at one bar per place. A pitch of zero leaves the single closing bar.
        s.BarCount = (pitch > 0 ? static_cast<std::int32_t>(std::floor(s.B / pitch)) : 0) * mesh.BarsPerPlace1 + 1;
    } else {
        s.BarDiameter = web;
        s.BarCount = bars.Get(VR::WebBarCount);
    }
    // A record without a bar count is taken as 20 bars, which also keeps the next line from
    // dividing by zero.
    if (s.BarCount == 0) s.BarCount = 20;
    s.BarSpacing = rt::CLng(s.B / s.BarCount);
    // 0.785 is pi / 4. Diameter in mm and width in cm give cm²/m directly: 20 bars of 12 over 400
    // cm make 20 x 0.785 x 144 / 400 = 5.65 cm²/m.
    s.Asg = s.B != 0 ? s.BarCount * 0.785 * s.BarDiameter * s.BarDiameter / s.B : 0;

    const double Ac = 100 * s.t;
    // This call has to come before the strengths below, which are looked up through the current
    // classes in the shared material state.
    common::SetElementMaterial(e.MaterialNumber);
    const auto& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double f5 = common::MaterialFactor(5), gs = mat.SteelMaterialFactor;
    const double fctd = f5 != 0 ? 1.106 * std::sqrt(std::max(fck, 0.0)) / f5 : 0;
    // The ties are of the material's second steel class.
    double fyd = gs != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / gs : 0;
    if (model::Options.DesignCodeIndex() == 3) {
        // Under this design code the shear strength comes from the raw class strength with a
        // strength-reduction factor, and compression raises it through the axial term. The tie
        // steel is then used without its material factor. A factor index outside the table gives
        // phi = 0 and so no concrete share at all.
        const double root = std::sqrt(std::max<double>(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 0));
        fyd = common::SteelStrength(mat.CurrentStirrupClass);
        const double phi = model::CodeTables.PhiFactors.InRange(model::CodeTables.ShearFactorIndex)
                               ? model::CodeTables.PhiFactors[model::CodeTables.ShearFactorIndex]
                               : 0;
        const double axial = v.DeadFactor * wall.Get(VM::AxialForce, 1) + v.LiveFactor * wall.Get(VM::AxialForce, 2);
        s.Vc = 0.5376 * root * Ac / 1000 * (1 + axial / Ac / 0.14) * phi;
    } else {
        // The strip is 100 cm wide, so t = 25 gives Ac = 2500; with fctd = 12 the concrete carries
        // 0.65 x 12 x 2500 / 1000 = 19.5 per metre.
        s.Vc = 0.65 * fctd * Ac / 1000;
    }
    const std::int32_t stirrup = bars.Get(VR::TieDiameter);
    // A recorded diameter from 8 to 10 is kept; anything else, an empty record's 0 included, falls
    // back to the library default.
    s.dT = stirrup >= 8 && stirrup <= 10 ? stirrup : model::BarLibraries.ColumnDefaultBars[2];
    const double cover = model::Options.Value[12][1];
    s.Tcap = engineering::WallStripTieCapacity(s.t, cover, s.dT, fyd);
    const engineering::WallStripTies ties =
        engineering::WallStripTieCount(s.Vd, s.Vc, s.Tcap, s.hP, bars.Get(VR::WallTieCount), engineering::SoilSheetTieRules);
    s.nT = ties.Count;
    // Opening the sheet can change the stored design: diameter and count are saved back to the
    // same record they were read from. The stored count is an input of the tie calculation above,
    // so the next call starts from the value saved here.
    if (ties.Needed) {
        bars.Set(VR::WallTieDiameter, static_cast<std::int16_t>(rt::CInt(s.dT)));
        bars.Set(VR::WallTieCount, static_cast<std::int16_t>(s.nT));
        rt::Put(model::PanelRebarFileNo, record, bars);
        s.TiesWritten = true;
    }
    // Tcap is divided by 1000 to match Vc: 19.5 with 4 ties of 1500 gives 19.5 + 6 = 25.5.
    s.Vr = s.Vc + s.nT * s.Tcap / 1000;
}

// May be null when there is no picture. The helpers below then skip their drawing, while the
// calculation and the record write go ahead.
gui::Picture* Pic() { return CurrentResultPicture(); }

void LineOn(double x1, double y1, double x2, double y2, int colour, gui::BoxMode box = gui::BoxMode::Line) {
    if (gui::Picture* p = Pic()) p->Line(x1, y1, x2, y2, gui::QBColor(colour), box);
}
void LineRgb(double x1, double y1, double x2, double y2, gui::Color c, gui::BoxMode box) {
    if (gui::Picture* p = Pic()) p->Line(x1, y1, x2, y2, c, box);
}

// Draws a solid shape with a white outline. The fill is set back to transparent afterwards, so
// that later shapes on the same picture are not filled by accident. Corners are rounded to whole
// units because the polygon call takes integer points.
void FilledPolygon(const std::vector<std::pair<double, double>>& pts, gui::Color fill) {
    gui::Picture* p = Pic();
    if (!p) return;
    std::vector<gui::PointApi> api;
    for (const auto& [x, y] : pts) api.push_back({rt::CLng(x), rt::CLng(y)});
    p->SetFillStyle(0);
    p->SetFillColor(fill);
    p->SetForeColor(gui::QBColor(15));
    p->Polygon(api.data(), static_cast<int>(api.size()));
    p->SetFillStyle(1);
    p->SetFillColor(gui::RGB(0, 0, 0));
}

// Steps 1 to 4 of the pressure sheet: soil data, coefficients, water load.
void DrawSoilData(const BasementSheetValues& s, const BasementSoilValues& v) {
    const double uF = model::Options.ForceUnitFactor;
    DrawCourierText(LangText("ZEMIN BIRIM HACIM AGIRLIGI", "UNIT WEIGHT OF SOIL       ") + "=" + F(v.Gamma * uF, "###0.0#"), 20, 40, 14);
    DrawCourierText(LangText("ZEMIN ICSEL SURTUNME ACISI", "INTERNAL FRICTION ANGEL OF SOIL") + "=" + F(v.FrictionDeg, "###0.0#"), 20, 55, 14);
    // When a stack is the one load of the panel, a black box hides the left 63 units of the
    // picture drawn just before it, so the box has to follow the picture.
    const bool stackOnly = s.Stack > 0 && s.Loads.size() == 1;
    gui::Picture* p = Pic();
    if (s.K.Static) {
        if (p) p->PaintPicture(DetailPicture("Picture1", model::UniformStaticSoilPicture(v.WallOptions) ? 34 : 32), 890, 430);
        if (stackOnly) LineOn(890, 430, 953, 650, 0, gui::BoxMode::Filled);
    } else {
        const bool sds = v.SeismicCode >= 6;
        if (sds)
            DrawCourierText("Kh=0.24·Sds=" + F(s.K.C, "###0.0##") + "   Pad(z)=3 Kad Í z (1-z/H)", 840, 515, 15);
        else
            DrawCourierText("Ch=0.3·(1+" + F(v.Importance, "###0.0##") + ")·" + F(v.A0, "###0.0##") + "=" + F(s.K.C, "###0.0##") + ",  Cv=0", 840, 515, 15);
        DrawCourierText(std::string(sds ? "è=ArcTan(Kh)=" : "è=ArcTan(Ch)=") + F(s.K.Lambda, "###0.0##") + ", ë=0, à=0, i=0", 840, 530, 15);
        if (p) p->PaintPicture(DetailPicture("Picture1", sds ? 33 : 19), 890, 540);
        if (stackOnly) LineOn(890, 540, 953, 760, 0, gui::BoxMode::Filled);
    }
    if (s.Water > 0) {
        DrawCourierText(LangText("Su deprem yuku", "Water seismic load"), 50, 700, 15);
        // The total is the integral of the pressure over the height, since 7/8 x 2/3 = 7/12. With
        // Sds = 1 and Hb = 3 it is 7/12 x 0.4 x 9 = 2.1 t, and the pressure at the bottom is 7/8 x
        // 0.4 x 3 = 1.05.
        if (v.SeismicCode >= 6)
            DrawCourierText("ôP=7/12·(0.4·Sds)·H²=" + F(7.0 / 12 * 0.4 * v.Sds * s.Hb * s.Hb, "###0.0##") +
                                " t,   P(z)=7/8·(0.4·Sds) (z·H)½" + ",   P(H)=" + F(7.0 / 8 * 0.4 * v.Sds * s.Hb, "###0.0##") + " t/m",
                            50, 715, 15);
        else
            DrawCourierText("Ch=0.3·(I+1)·Ao=0.3·(1+" + F(v.Importance, "###0.0##") + ")·" + F(v.A0, "###0.0##") + "=" +
                                F(0.3 * (v.Importance + 1) * v.A0, "###0.0##") + "   P(z)=7/12 Ch Í z (1-z/H)",
                            50, 715, 15);
    }
    // Indices up to 5 never take the uniform branch above, so these three coefficients go with the
    // picture of the seismic coefficient method.
    if (v.SeismicCode <= 5) {
        DrawCourierText("=" + F(s.K.Kae, "###0.0##"), 1130, 570, 15);
        DrawCourierText("=" + F(s.K.Ka, "###0.0##"), 1000, 610, 15);
        DrawCourierText("=" + F(std::fabs(s.K.Kae - s.K.Ka), "###0.0##"), 1000, 645, 15);
    }
}

// Step 5: loads that overlap in depth go to lanes of their own.
void Lanes(BasementSheetValues& s) {
    // Places the loads one after another in the first lane that has room, comparing each with
    // those already placed. Soil from 0 to 3 m takes lane 1; water from 1 to 3 m overlaps it and
    // opens lane 2; a further soil load from 3 to 4 m meets the end of the first and joins lane 1.
    const auto& l = s.Loads;
    const std::size_t n = l.size();
    s.Lane.assign(n, 0);
    std::int32_t ng = 1;
    double tg = 100, bg = 0;
    for (std::size_t i = 0; i < n; ++i) {
        auto& G = s.Lane;
        for (std::int32_t g = 1; g <= ng; ++g) {
            // The extent of the lane is rebuilt from the loads before i. An empty lane keeps 100
            // and 0, which no ordinary load overlaps, so the first load gets lane 1.
            tg = 100, bg = 0;
            for (std::size_t j = 0; j < i; ++j) {
                if (G[j] != g) continue;
                tg = std::min(tg, l[j].A);
                bg = std::max(bg, l[j].A + l[j].B);
                if (G[i] == 0 && std::fabs(l[i].A - (l[j].A + l[j].B)) < 0.05) G[i] = G[j];
                if (G[i] == 0 && l[i].B == 0 && std::fabs(l[i].A - l[j].A) < 0.05) G[i] = G[j];
                // A load that joined a lane by touching one load is taken out again if it starts
                // inside another of that lane. The 1.5 cm margin lets slightly overlapping ends
                // count as touching.
                if (l[i].B > 0 && G[i] == G[j] && l[j].B > 0 && l[j].A <= l[i].A && l[i].A < l[j].A + l[j].B - 0.015) G[i] = 0;
            }
            if (G[i] == 0 && !(l[i].A + l[i].B > tg && l[i].A < bg)) G[i] = g;
        }
        if (G[i] == 0) {
            if (l[i].B == 0 && (l[i].A < tg || l[i].A > bg)) G[i] = ng;
            else G[i] = ++ng;
        }
    }
    // Lanes count from 1, and one more is added for the seismic diagram, hence the two extra
    // entries.
    std::vector<double> W(static_cast<std::size_t>(ng) + 2, 0);
    for (std::size_t i = 0; i < n; ++i) {
        double& w = W[static_cast<std::size_t>(s.Lane[i])];
        if (l[i].B > 0) w = std::max({w, l[i].P1, l[i].P2});
        else w = std::max(w, 1.0);
    }
    double pm = 0;
    for (int i = 1; i <= 50; ++i) pm = std::max(pm, s.P[i]);
    W[static_cast<std::size_t>(ng) + 1] = pm;
    ++ng;
    double sum = 0;
    for (std::int32_t k = 1; k <= ng; ++k) sum += W[static_cast<std::size_t>(k)];
    // The drawing is 550 units wide with a gap of 30 per lane. Two lanes of width 3 and 2 give
    // (550 - 60) / 5 = 98 units per load unit, with edges at 98 x 3 + 30 = 324 and 324 + 30 + 196
    // = 550.
    s.HScale = sum > 0 ? (550.0 - 30 * ng) / sum : 1;
    s.HScale = std::min(s.HScale, 550.0 * ng + 30 * (ng - 1));
    s.Lanes = ng;
    s.LaneEdge.assign(static_cast<std::size_t>(ng) + 1, 0);
    s.LaneEdge[1] = s.HScale * W[1] + 30;
    for (std::int32_t k = 2; k <= ng; ++k)
        s.LaneEdge[static_cast<std::size_t>(k)] = s.LaneEdge[static_cast<std::size_t>(k) - 1] + 30 + s.HScale * W[static_cast<std::size_t>(k)];
    // Load lanes are drawn leftwards from their edge, while the seismic diagram grows to the right
    // from Xs, 30 beyond the last load lane. In the example above that is 354, so the diagram ends
    // at 550.
    s.Xs = (ng >= 2 ? s.LaneEdge[static_cast<std::size_t>(ng) - 1] : 0) + 30;
}

// Steps 6 and 7: the seismic diagram and the load diagrams.
void DrawDiagrams(const BasementSheetValues& s) {
    const double dz = s.hP / 50, vs = s.VScale, hs = s.HScale, xs = s.Xs;
    const double uL = model::Options.LineLoadUnitFactor;
    const auto y = [&](int i) { return vs * dz * i + 131; };
    // The pressure is drawn as 50 trapezoids between neighbouring stations. A slice whose lower
    // station has no pressure is left out.
    for (int i = 0; i < 50; ++i)
        if (s.P[static_cast<std::size_t>(i) + 1] > 0)
            FilledPolygon({{xs, y(i)}, {xs + hs * s.P[static_cast<std::size_t>(i)], y(i)},
                           {xs + hs * s.P[static_cast<std::size_t>(i) + 1], y(i + 1)}, {xs, y(i + 1)}},
                          gui::RGB(155, 200, 200));
    if (s.P[0] > 0) DrawSmallText("P=" + F(uL * s.P[0], "##0.0#"), xs + 10, 125, 15);
    if (s.P[50] > 0) DrawSmallText("P=" + F(uL * s.P[50], "##0.0#"), xs + hs * s.P[50], vs * dz * 52 + 131, 15);
    const double ye = vs * s.Hs / 2 + 131;
    DrawArrowWithText("Pe", xs + 50, ye, xs + 150, ye, 12);

    // These starting values match no load, so the first one always gets its label.
    double prevP2 = -1, prevBottom = -1e9;
    std::int32_t prevLane = -1;
    for (std::size_t i = 0; i < s.Loads.size(); ++i) {
        const PanelLoad& l = s.Loads[i];
        const std::int32_t lane = s.Lane[i];
        const bool skip = l.P1 + l.P2 == 0;
        if (!skip) {
            const double x0 = s.LaneEdge[static_cast<std::size_t>(lane)];
            const double yT = std::floor(l.A * vs) + 131, h = std::floor(l.B * vs) - 2;
            double xa = x0 - l.P1 * hs, xb = x0 - l.P2 * hs;
            // A concentrated load is given a fixed width of 50 units; an arrow head is added to it
            // further down.
            if (l.B == 0) xa = xb = x0 - 50;
            if (l.B > 0 && (l.P1 > 0 || l.P2 > 0))
                FilledPolygon({{xa, yT}, {xb, yT + h}, {x0, yT + h}, {x0, yT}, {xa, yT}},
                              l.E == 0 ? gui::RGB(200, 200, 155) : gui::RGB(200, 250, 220));
            if (l.B == 0 && l.P1 > 0) {
                LineOn(xa, yT, xa, yT + h, 14), LineOn(x0, yT, xa, yT, 14);
                LineOn(xb, yT + h, x0, yT + h, 14), LineOn(x0, yT, x0, yT + h, 14);
            }
            // Where a load carries on from the one before it in the same lane with the same
            // intensity, the label at the joint is left out, as the upper load has already printed
            // that figure at its end.
            const bool continues = prevLane == lane && prevP2 == l.P1 && std::fabs(l.A - prevBottom) < 0.001;
            if (l.P1 != 0 && !continues) {
                DrawSmallText("G=" + F(uL * l.P1, "##0.0###"), xa + 12, yT - 22, 15);
                LineOn(xa, yT, xa + 10, yT - 18, 14), LineOn(xa + 10, yT - 18, xa + 40, yT - 18, 14);
            }
            if (l.B == 0) {
                const double ya = yT - 12;
                LineOn(xa - 1, ya + 1, xa - 5, ya - 10, 12), LineOn(xa - 1, ya + 1, xa + 4, ya - 10, 12);
            }
            // A short uniform load, under 0.5 m, keeps its upper label alone, since the lower one
            // would repeat the figure just beside it.
            if (l.P2 != 0 && !(l.B > 0 && l.B < 0.5 && l.P1 == l.P2)) {
                DrawSmallText("G=" + F(uL * l.P2, "##0.0###"), xb + 12, yT + h + 14, 15);
                const char* kind = LoadName(l);
                const std::string name = kind == nullptr               ? LangText("Zemin yuku", "Soil load")
                                         : std::string(kind) == "water" ? LangText("Su yuku", "Water load")
                                                                         : LangText("Depo yığın yuku", "Storage stack load");
                DrawSmallText(name, xb + 12, yT + h + 26, 15);
                LineOn(xb, yT + h, xb + 10, yT + h + 18, 14), LineOn(xb + 10, yT + h + 18, xb + 40, yT + h + 18, 14);
            }
        }
        // Updated for skipped loads too, so a load of zero intensity breaks the continuity between
        // its neighbours.
        prevP2 = l.P2, prevLane = lane, prevBottom = l.A + l.B;
    }
}

// The right half: section, supports, design values, moment sketch, table, shear.
void DrawRightHalf(const BasementSheetValues& s, const BasementSoilValues& v) {
    const auto& o = model::Options;
    const double uF = o.ForceUnitFactor, uM = common::NumberText.MomentUnitFactor;
    const bool tonnes = o.MomentUnitSwitch() == 0;
    const std::string u = tonnes ? " t" : " kN", m = tonnes ? " tm" : " kNm";
    const double vs = s.VScale;
    // The wall section uses the vertical scale for its thickness as well, so it appears in true
    // proportion.
    const double xL = s.LaneEdge[static_cast<std::size_t>(s.Lanes)] + 30, xR = xL + s.t / 100 * vs, yB = s.hP * vs + 130;
    LineOn(xL, 130, xR, yB, 9, gui::BoxMode::Filled);
    LineRgb(xL, 130, xR, yB, gui::RGB(150, 150, 250), gui::BoxMode::Box);
    // Support case 3 has no support at the top, so the upper triangle is left out; the lower one
    // is always drawn.
    if (s.SupportCode != 3) {
        LineOn(xR, 130, xR + 5, 135, 14), LineOn(xR, 130, xR + 5, 125, 14), LineOn(xR + 5, 120, xR + 5, 140, 14);
    }
    LineOn(xR, yB, xR + 5, yB + 5, 14), LineOn(xR, yB, xR + 5, yB - 5, 14), LineOn(xR + 5, yB - 10, xR + 5, yB + 10, 14);
    LineOn(xR - 5, 134, xR - 4, yB - 4, 7, gui::BoxMode::Box);
    const double xm = (xL + xR) / 2;
    DrawArrowWithText("Nd=" + F(uF * s.Nd, "#####0.0") + u, xm, 50, xm, 105, 15);

    const double Mi = s.MI[Static], Mj = s.MJ[Static], Ms = s.Ms;
    const double E = std::max(std::fabs(Mi), std::fabs(Mj)), mref = std::max(E, std::fabs(Ms));
    // The largest moment takes 70 units. If the moments are all zero the scale is 1, which avoids
    // a division by zero.
    const double mS = mref > 0 ? 70 / mref : 1;
    const double x = xR + 80 + mS * E;
    DrawCourierText("Nd=" + F(uF * s.Nd, "#####0.0##") + u + "    Msd=" + F(s.B / 100, "####0.0##") + "×" + F(uM * s.Msd, "####0.0##") +
                        "=" + F(uM * s.Msd * s.B / 100, "#####0.0##") + m,
                    x, 140, 11);
    DrawCourierText("D=" + F(s.t, "##0.0##") + "cm  B=" + F(s.B, "##0.0##") + "cm", x, 155, 11);
    DrawCourierText("ï=" + F(s.t != 0 ? s.RequiredSteel / s.t / 100 : 0, "#0.0###"), x, 170, 11);
    DrawCourierText("Mmax=" + F(uM * s.Msd, "##0.0###") + " " + m + "/m", x, 200, 15);
    DrawCourierText("As=" + F(s.RequiredSteel, "####0.0#") + " cm²/m", x, 215, 15);
    DrawCourierText(std::string(1, static_cast<char>(248)) + Plain(s.BarDiameter) + "/" + Plain(s.BarSpacing) + " (Asg=" +
                        F(s.Asg, "####0.0#") + " cm²/m)",
                    x, 230, 15);

    const double xM = xR + 80;
    LineOn(xM + 20, 130, xM + 20, yB, 7);
    std::array<gui::PointApi, 4> c{};
    // End moments are plotted to the left of the axis and the span moment to the right. For
    // moments of 2 and 4 at the ends and 3 in the span the scale is 70 / 4 = 17.5, so the ends lie
    // 35 and 70 units left of the axis.
    c[0] = {rt::CLng(xM + 20 - mS * Mi), 130};
    c[3] = {rt::CLng(xM + 20 - mS * Mj), rt::CLng(yB)};
    // With no moment at the top the curve is led towards the bottom support alone. Otherwise the
    // inner control points are pushed right by the span moment plus the end moment on their side.
    // The curve is a sketch and does not pass through computed values between the ends.
    if (Mi == 0 || s.SupportCode == 3) {
        c[1] = {rt::CLng(xM - mS * Mj * 0.05), rt::CLng((3 * 130 + yB) / 4)};
        c[2] = {rt::CLng(xM - mS * Mj * 0.4), rt::CLng((3 * yB + 130) / 4)};
    } else {
        c[1] = {rt::CLng(xM + 0.8 * mS * (Ms + Mi)), rt::CLng((3 * 130 + yB) / 4)};
        c[2] = {rt::CLng(xM + mS * (Ms + Mj)), rt::CLng((3 * yB + 130) / 4)};
    }
    if (gui::Picture* p = Pic()) {
        p->SetForeColor(gui::QBColor(12));
        p->PolyBezier(c.data(), 4);
    }
    LineOn(xM + 20 - mS * Mi, 130, xM + 20, 130, 12);
    LineOn(xM + 20 - mS * Mj, yB, xM + 20, yB, 12);
    const std::string& fu = o.ForceUnitText;
    DrawSmallText("Mu=" + F(uM * Mi, "####0.0#") + m, xM + 20 - mS * Mi, 100, 15);
    DrawSmallText("Tu=" + F(uF * s.VI[Static], "####0.0#") + fu, xM + 20 - mS * Mi, 115, 15);
    DrawSmallText("Ma=" + F(uM * Mj, "####0.0#") + m, xM + 20 - mS * Mj, yB + 10, 15);
    DrawSmallText("Ta=" + F(uF * s.VJ[Static], "####0.0#") + fu, xM + 20 - mS * Mj, yB + 25, 15);
    DrawSmallText("M=" + F(uM * s.MI[Span], "####0.0#") + m, xM - 30, (130 + yB) / 2 - 10, 15);
    DrawSmallText(F(s.hP, "####0.0#") + " m", xM - 30, (130 + yB) / 2 + 10, 15);

    const double x0 = xM + 40 + Ms * mS, y0 = 270;
    // The filled boxes come first, because the grid lines and the text would be hidden beneath
    // them.
    LineOn(x0, y0, x0 + 410, y0 + 60, 1, gui::BoxMode::Filled);
    LineOn(x0, y0, x0 + 410, y0 + 20, 9, gui::BoxMode::Filled);
    LineOn(x0, y0, x0 + 60, y0 + 60, 9, gui::BoxMode::Filled);
    LineOn(x0, y0, x0 + 410, y0 + 60, 7, gui::BoxMode::Box);
    LineOn(x0, y0 + 20, x0 + 410, y0 + 40, 7, gui::BoxMode::Box);
    for (const double dx : {60, 130, 200, 270, 340, 410}) LineOn(x0 + dx, y0, x0 + dx, y0 + 60, 7);
    DrawCourierText(o.MomentUnitText + " / m", x0 - 7, y0 + 13, 11);
    const char* heads[] = {"Mu", "Ma", "Mac", "Tu", "Ta"};
    for (int k = 0; k < 5; ++k) DrawCourierText(heads[k], x0 + 95 + 70 * k, y0 + 13, 11);
    DrawCourierText(common::StrDot(static_cast<float>(v.SoilFactor)) + " × S", x0 + 4, y0 + 33, 11);
    DrawCourierText("S + E", x0 + 10, y0 + 53, 11);
    for (int row = 0; row < 2; ++row) {
        const int slot = row == 0 ? Static : Seismic;
        // The order of the five values must match the headings. The span column reads the shared
        // Span slot: left value for the static row, right value for the seismic one.
        const double vals[] = {s.MI[slot], s.MJ[slot], row == 0 ? s.MI[Span] : s.MJ[Span], s.VI[slot], s.VJ[slot]};
        for (int k = 0; k < 5; ++k) DrawCourierText(common::FieldNum(uM * vals[k], 9, 2), x0 + 63 + 70 * k, y0 + 33 + 20 * row, 15);
    }
    const std::string vu = uF == 1 ? " t/m" : " kN/m";
    DrawCourierText("Vc=" + F(uF * s.Vc, "####0.0#") + vu, x0, y0 + 75, 15);
    DrawCourierText(s.Vd < s.Vc ? "Vc > Vd," : "Vc < Vd,", x0, y0 + 90, 15);
    DrawCourierText(LangText("Ciroz: ", "Tie Bar:") + Plain(s.nT) + "×" + std::string(1, static_cast<char>(216)) + Plain(s.dT) + " /m²",
                    x0 + 100, y0 + 75, 15);
    DrawCourierText("Vr=" + F(uF * s.Vc, "####0.0#") + " + " + Plain(s.nT) + " × " + F(uF * s.Tcap / 1000, "####0.0#") + " = " +
                        F(uF * s.Vr, "####0.0#") + vu,
                    x0 + 70, y0 + 90, 15);
    // Printed when the uniform seismic pressure applies and the list is longer than its water and
    // stack loads, meaning soil is present. Sds = 1, a unit weight of 2 and Hb = 3 give 0.4 x 1 x
    // 2 x 3 = 2.4.
    if (static_cast<std::int32_t>(s.Loads.size()) > s.Water + s.Stack && s.K.Static)
        DrawCourierText("0.4×Sds×Í×Hb=0.4×" + F(v.Sds, "###.000") + "×" + F(uF * v.Gamma, "##0.0#") + "×" + F(s.Hb, "##0.0#") + " = " +
                            F(uF * 0.4 * v.Sds * v.Gamma * s.Hb, "####0.0#"),
                        x0, y0 + 140, 15);
}

}  // namespace

void ShowPanelSoilPressureDesign(std::int32_t panel) {
    // Clears the picture and prints the title before the sheet, so a panel that leaves early still
    // shows its title. An index outside the beam table is titled P0.
    if (gui::Picture* p = Pic()) p->Cls();
    const auto& m = model::Model;
    const std::int32_t number = m.BeamTable.InRange(panel) ? m.BeamTable[panel].Number : 0;
    PrintOnPicture("P" + std::to_string(number) + LangText(" PANELI ZEMIN YUKU HESABI", " PANEL SOIL PRESSURE DESIGN"));
    DrawPanelSoilPressureDesign(panel);
}

void DrawPanelSoilPressureDesign(std::int32_t panel) {
    BasementSheetValues& s = BasementSheet;
    // Resetting first means that an early return leaves an empty set with no values from the panel
    // before.
    s = BasementSheetValues{};
    const auto& m = model::Model;
    if (!m.BeamTable.InRange(panel) || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::PanelFileNo)) return;
    const model::BeamEntry& e = m.BeamTable[panel];

    // 1. Records.
    BR beam;
    KR kmx;
    VM wall;
    VR bars;
    rt::Get(model::BeamFileNo, panel, beam);
    // The two reinforcement files are optional: if one is closed, its record keeps its initial
    // state and the sheet goes on. The beam and panel files are required.
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, panel, kmx);
    const std::int32_t r = beam.Get(BR::PanelRecord);
    if (r < 1) return;
    rt::Get(model::PanelFileNo, r, wall);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, r, bars);

    // 2. Geometry.
    s.L = common::Hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                        common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    // Axes that cross at one point leave no panel to draw.
    if (s.L == 0) return;
    s.t = e.Width;
    s.hP = e.Depth / 100.0;
    s.Storey = e.Number / (m.BeamDivisor > 0 ? m.BeamDivisor : 1000);
    // The clear width is the axis length less the two support parts, turned from m to cm.
    s.B = (s.L - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100;
    s.Top = PanelTopLevel(e);
    s.Bottom = s.Top - s.hP;

    // 3, 4. The wall stack and the panel loads.
    WallStack(s, wall, panel);
    bool overflow = false;
    s.Loads = PanelLoadsOf(e.Number, overflow);
    // A cut list would give a sheet with wrong sums, so the panel is reported and left out.
    if (overflow) {
        WriteCheckError("P" + std::to_string(e.Number) + ": more than " + std::to_string(MaxPanelLoads) +
                        " panel loads, the soil pressure sheet left out");
        return;
    }
    for (const PanelLoad& l : s.Loads) {
        if (l.K == 1) ++s.Water;
        if (l.K == 2) ++s.Stack;
    }
    if (m.BeamTable.InRange(s.Topmost)) {
        const double d0 = DeepestLoadStart(m.BeamTable[s.Topmost].Number);
        // Soil that starts below the top of the uppermost panel shortens the retained height: 4.5
        // m with a start at 1.2 m leaves 3.3 m. This needs the Topmost found by the stack walk.
        if (d0 > 0) s.Hb -= d0;
    }
    if (s.Loads.empty()) return;
    const std::size_t n0 = s.Loads.size();

    // 5 to 7.
    for (int c = 1; c <= 22; ++c) {
        s.MI[static_cast<std::size_t>(c)] = beam.Get(BR::LeftMoment, c), s.MJ[static_cast<std::size_t>(c)] = beam.Get(BR::RightMoment, c);
        s.VI[static_cast<std::size_t>(c)] = beam.Get(BR::LeftShear, c), s.VJ[static_cast<std::size_t>(c)] = beam.Get(BR::RightShear, c);
    }
    s.SupportCode = beam.Get(BR::EndCondition);
    s.Ms = beam.Get(BR::SpanMoment);
    s.RequiredSteel = kmx.Get(KR::AsSpan);
    // The comparison must come before merging shortens the list. A panel with water and stack
    // loads alone shows no seismic results; the zeros go into the sheet's copy and not into the
    // record.
    if (static_cast<std::size_t>(s.Water + s.Stack) == n0) {
        s.MI[Seismic] = s.MJ[Seismic] = s.VI[Seismic] = s.VJ[Seismic] = 0;
        s.MI[Span] = s.MJ[Span] = 0;
    }
    OrderAndMerge(s.Loads);
    // Merging can drop the last load, and the profile reads the first entry without a check of its
    // own.
    if (s.Loads.empty()) return;
    s.Drawn = true;

    // 8, 9.
    const BasementSoilValues v = BasementSoilOfProject();
    s.K = EarthPressureOf(v);
    Profile(s, v);

    // 10 to 12.
    StripDesign(s, v, e, bars, wall, r);

    // The drawing.
    s.VScale = e.Depth != 0 ? 50000.0 / e.Depth : 0;
    DrawSoilData(s, v);
    Lanes(s);
    DrawDiagrams(s);
    DrawRightHalf(s, v);
    DrawCourierText("Hb=" + F(s.Hb, "##0.0#") + " m", 1000, 663, 15);
    const bool lastWater = s.Loads.back().E == 1;
    // The peak is labelled when it lies well inside the height, at stations 3 to 47, where it
    // stays clear of the figures printed at the top and bottom of the diagram.
    if (s.iMax > 2 && s.iMax < 48 && (lastWater || v.SeismicCode <= 5 || model::DynamicSoilPressureBySds(v.WallOptions)))
        DrawSmallText("P(z)=" + F(s.Pmax, "##0.0##"), s.HScale * s.P[static_cast<std::size_t>(s.iMax)] + s.Xs - 30,
                      s.VScale * s.hP / 50 * s.iMax + 130, 12);
}

}  // namespace virmon
