// The design-mode steps of the panel reinforcement check: more horizontal
// web bars for the shear, then for the bending more bars in the end
// columns, more web bars and more end-zone bars, each written back at once.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/column_run.h"
#include "virmon/wall/panel_reinforcement_work.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Bar-table group 3 (vertical members): its rows in use and the first rows
// of at least 8, 12 and 14 mm.
struct BarRows {
    // The defaults describe an empty table: with last at 0, the loops over rows do not run.
    long last = 0, from8 = 1, from12 = 1, from14 = 1;
    // The row is held within 1 to 13, so a row number computed from an option cannot read outside
    // the table.
    double Diameter(long r) const { return model::BarLibraries.BarTable[3][std::clamp(r, 1L, 13L)]; }
};

BarRows Rows() {
    const auto& b = model::BarLibraries;
    BarRows r;
    r.last = std::clamp<long>(b.BarGroupCount[3], 0, 13);
    r.from8 = static_cast<long>(rt::RoundEven(b.BarGroupFrom8[3]));
    r.from12 = static_cast<long>(rt::RoundEven(b.BarGroupFrom12[3]));
    r.from14 = static_cast<long>(rt::RoundEven(b.BarGroupFrom14[3]));
    return r;
}

std::int16_t Whole(double v) { return rt::CInt(v); }

}  // namespace

// Turns the missing shear into a needed bar area per cm of spacing and takes the first row and
// spacing above it, thin bars and wide spacings first. With Vd 300, Vc 100, Fyd 3650 and N2L 800
// the need is 200 * 1000 / 3650 / 800 = 0.0685; 12 mm bars give 1.13 / 20 = 0.057 and then 1.13 /
// 15 = 0.075, so 12 mm at 15 cm is taken. The new bars and capacities go back into w, where
// ComputePanelReinforcement reads them for its shear flag and result table.
void RedesignHorizontalBars(PanelWork& w, VR& rec) {
    // Both values are divisors below; without them the bars stay as they are.
    if (w.Fyd == 0 || w.N2L == 0) return;
    const double need = w.Aci ? (w.Vd - w.Phi * w.Vc) * 1000 / w.Fyd / w.N2L / (w.Phi != 0 ? w.Phi : 1)
                              : (w.Vd - w.Vc) * 1000 / w.Fyd / w.N2L;
    const BarRows rows = Rows();
    for (long r = std::max(1L, rows.from8); r <= rows.last; ++r) {
        const double d = rows.Diameter(r);
        const double a = d * d * 0.00785;
        // Spacings go down from 20 cm to 15, past the first 12 mm row to 10, and in the last row
        // to 5, so a thicker bar is tried before a very close spacing.
        double smallest = r == rows.last ? 5 : 15;
        if (r > rows.from12) smallest = std::min(smallest, 10.0);
        for (double s = 20; s >= smallest; s -= 5) {
            if (a / s <= need) continue;
            rec.Set(VR::TieDiameter, Whole(d));
            rec.Set(VR::TieSpacing, Whole(s));
            w.Dh = d;
            w.Sh = s;
            const double used = s < 10 ? 25 : s;
            w.Vs = a * w.N2L / used * w.Fyd / 1000;
            w.Vr = w.Aci ? w.Phi * (w.Vc + w.Vs) : w.Vc + w.Vs;
            rt::Put(model::PanelRebarFileNo, w.Panel, rec);
            if (w.Vr >= w.Vd) return;
        }
    }
}

// Redesigns the bars of one end column for f times its present steel area, writes the column's
// record and returns the area of the bars placed in As. As stays unchanged for a steel ratio above
// 2 %, a factor below 1, a closed rebar file or a section kind above 2. A steel column arrives
// with Ac 0 and is turned away by the same test, which also protects the division.
void DesignPanelEndColumnBars(std::int32_t column, double& As, double Ac, double f) {
    if (Ac == 0 || As / Ac > 0.02 || f < 1) return;
    if (!rt::Files.IsOpen(model::VerticalRebarFileNo) || !model::Model.ColumnTable.InRange(column)) return;
    VR rec;
    rt::Get(model::VerticalRebarFileNo, column, rec);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000;
    const std::int32_t position = e.Number - e.Number / divisor * divisor;
    const std::int32_t kind = model::Model.NodeTable.InRange(position) ? model::Model.NodeTable[position].Kind : 0;
    const BarRows rows = Rows();
    // Kinds 0 and 1 are rectangular sections.
    if (kind <= 1) {
        const double b = e.SizeX, h = e.SizeY;
        // The required area is shared out over the four sides in proportion to their lengths. For
        // b 30, h 60 and f * As 36, each b side gets 36 * 30 / 90 / 2 = 6 and each h side 12,
        // together 36 again.
        const double Ab = f * As * b / (b + h) / 2, Ah = f * As * h / (b + h) / 2;
        std::string text;
        std::int32_t nE = 0, rE = rt::CInt(model::Options.Value[12][8] * 8), nW = 0, rW = 0;
        double sideB = b, sideH = h, dL = rows.Diameter(rows.from14);
        std::int32_t uniform = 0;
        PanelWebDesign(text, sideB, sideH, Ab, Ah, nE, rE, nW, rW, dL, -1, uniform, 1);
        rec.Set(VR::MainBarCount, Whole(nE));
        rec.Set(VR::MainBarDiameter, Whole(rows.Diameter(rE)));
        rec.Set(VR::WebBarCount, Whole(nW));
        rec.Set(VR::WebBarCode, Whole(rows.Diameter(rW)));
        rec.Set(VR::CaseSteelAreaX(2), static_cast<float>(Ab - 0.01));
        rec.Set(VR::CaseSteelAreaY(2), static_cast<float>(Ah - 0.01));
        rt::Put(model::VerticalRebarFileNo, column, rec);
        // Read back from the record so that As comes from the whole counts and diameters stored
        // there, not from the calculated need. The factor 0.0157 is twice 0.00785, since both
        // counts stand for one of two equal sides.
        const double ne = rec.Get(VR::MainBarCount), de = rec.Get(VR::MainBarDiameter);
        const double nw = rec.Get(VR::WebBarCount), dw = rec.Get(VR::WebBarCode);
        As = 0.0157 * (ne * de * de + nw * dw * dw);
        return;
    }
    if (kind == 2) {
        const double D = e.SizeX, req = f * As;
        for (long r = std::max(1L, rows.from14); r <= rows.last; ++r) {
            const double d = rt::CInt(rows.Diameter(r));
            const double a = 0.00785 * d * d;
            // Rounded down plus one, so the bars exceed the need: 20 cm² in 16 mm bars of 2.01 cm²
            // gives 9 + 1 = 10. The last row is accepted whatever its bar spacing.
            const double n = a > 0 ? std::floor(req / a) + 1 : 1;
            if (3.14159265358979 * D / n >= 4 * d || r == rows.last) {
                rec.Set(VR::MainBarCount, Whole(n));
                rec.Set(VR::MainBarDiameter, Whole(d));
                break;
            }
        }
        const double de = rec.Get(VR::MainBarDiameter);
        As = de * de * rec.Get(VR::MainBarCount) * 0.00785;
        rec.Set(VR::CaseSteelAreaX(2), static_cast<float>(As - 0.01));
        rt::Put(model::VerticalRebarFileNo, column, rec);
    }
}

// Tries three remedies in turn for the missing moment dM: stronger end columns, more web bars,
// more end-zone bars. It relies on Direction, Case, Row, Mr, Md, Mw0 and Ends, which the moment
// check must have filled in w. Trials change only the bars of the shared section model; the
// panel's record is written once a trial succeeds or all have failed.
void RedesignFlexure(PanelWork& w, std::int32_t& flags) {
    common::SetElementMaterial(w.Material);
    if (common::Materials.CurrentSteelClass > 5 || w.Mr >= w.Md) return;
    double dM = w.Md - w.Mr;
    PanelEndColumn& a = w.Ends[0];
    PanelEndColumn& b = w.Ends[1];

    // End columns.
    const bool both = a.Exists && b.Exists;
    // In mode 2 the columns may be changed only if both carry material 0, and a polygon section at
    // either end rules the step out in both modes.
    if (((w.Mode == 1 && both) || (w.Mode == 2 && both && a.Material == 0 && b.Material == 0)) &&
        a.SectionKind != 3 && b.SectionKind != 3) {
        const auto arm = [&](const PanelEndColumn& c) { return std::fabs(w.Direction == 1 ? c.Dx : c.Dy); };
        // Reads As through the references into w.Ends, so the same call gives the old moment
        // before the column redesign and the new one after it.
        const auto sum = [&]() { return a.As * a.Fyd / 1000 * arm(a) + b.As * b.Fyd / 1000 * arm(b); };
        const double Mc = sum();
        const double f = Mc != 0 ? dM / Mc : 0;
        const auto factor = [&](const PanelEndColumn& c) {
            const double rho = c.Ac != 0 ? c.As / c.Ac : 0;
            // Holds the enlarged steel at 2 % of the concrete: with a ratio of 0.01, a factor of 3
            // is cut to 2, while 1.5 stays.
            return rho * f > 0.02 ? 0.02 / rho : f;
        };
        const double fa = factor(a), fb = factor(b);
        DesignPanelEndColumnBars(a.Column, a.As, a.Ac, fa);
        DesignPanelEndColumnBars(b.Column, b.As, b.Ac, fb);
        // Only the gain counts against the missing moment: from 400 to 700 with 250 missing leaves
        // -50, and the panel needs no further bars.
        dM -= sum() - Mc;
        if (dM < 0) {
            flags = 0;
            return;
        }
    }

    // The section model with the bars as first read, and the records again.
    VM wall;
    VR rec;
    rt::Get(model::PanelFileNo, w.Panel, wall);
    rt::Get(model::PanelRebarFileNo, w.Panel, rec);
    common::SetElementMaterial(w.Material);
    const double ne = rec.Get(VR::MainBarCount), de = rec.Get(VR::MainBarDiameter);
    const double nw = rec.Get(VR::WebBarCount), dw = rec.Get(VR::WebBarCode);
    BuildPanelSection(w, ne, de, nw, dw);
    const double sigma = w.Row == 2 ? -1 : 1;
    const double N = wall.Get(VM::AxialForce, 1) + wall.Get(VM::AxialForce, 2) + sigma * wall.Get(VM::AxialForce, w.Case + 8);
    const int axis = w.Direction == 1 ? 1 : 3;
    // Scales the axial force by 1000 on the way in and the moment by 1 / 100000 on the way out, as
    // the capacity loop of ComputePanelReinforcement does, so the result can be compared with
    // w.Mw0.
    const auto capacity = [&]() { return PanelMomentCapacity(N * 1000, axis, 0, 0) / 1e5; };
    const BarRows rows = Rows();

    // More web bars, for a panel without end bars.
    if (ne * de == 0) {
        const long first = std::max(1L, static_cast<long>(model::NamedSettingWhole("PanelFirstWebBarRow")));
        for (long r = first; r <= rows.last; ++r) {
            // Never thinner than the web bars already there, so a trial cannot weaken the web by
            // its diameter.
            const double d = std::max(rows.Diameter(r), dw);
            for (int s = 20; s >= 15; --s) {
                // The number of spacings in the clear length, at least 2: 4 m at 20 cm gives 20,
                // at 15 cm 26.
                const double n = std::max(2.0, std::floor(w.Ln * 100 / s));
                BuildPanelBars(w, ne, de, n, d);
                // Mw0 is the panel's own capacity in the governing case before the redesign, so
                // the difference is what the trial bars add; it must exceed what the columns left
                // missing.
                if (capacity() - w.Mw0 > dM) {
                    rt::Get(model::PanelRebarFileNo, w.Panel, rec);
                    rec.Set(VR::WebBarCount, Whole(n));
                    rec.Set(VR::WebBarCode, Whole(d));
                    rt::Put(model::PanelRebarFileNo, w.Panel, rec);
                    flags = 0;
                    return;
                }
            }
        }
    }

    // More end-zone bars.
    const double most = std::max(20.0, std::floor(w.Lw / 10));
    const double minimum = model::Options.Value[12][14];
    for (long r = std::max(1L, rows.from14); r <= rows.last; ++r) {
        // The largest of the table row, the option's minimum and the present end bars, so existing
        // end bars are not replaced by thinner ones.
        const double d = std::max({rows.Diameter(r), minimum, de});
        double web = dw;
        for (double n = 4; n <= most; ++n) {
            // From the fifth bar on, the web bars follow at 2 mm below the end bars if they were
            // thinner: with 16 mm end bars, 10 mm web bars become 14 mm. Each new row starts again
            // from the panel's own web diameter.
            if (n > 4 && d - 2 > web) web = d - 2;
            BuildPanelBars(w, n, d, nw, web);
            if (capacity() - w.Mw0 > dM) {
                rt::Get(model::PanelRebarFileNo, w.Panel, rec);
                rec.Set(VR::MainBarCount, Whole(n));
                rec.Set(VR::MainBarDiameter, Whole(d));
                rec.Set(VR::WebBarCount, Whole(nw));
                rec.Set(VR::WebBarCode, Whole(web));
                rt::Put(model::PanelRebarFileNo, w.Panel, rec);
                flags = 0;
                return;
            }
        }
    }

    // Nothing suffices: the concrete strength marks the panel.
    if (w.Dx > w.Dy) {
        rec.Set(VR::CaseConcreteValueX(2), static_cast<float>(w.Fc));
        flags = 1;
    } else {
        rec.Set(VR::CaseConcreteValueY(2), static_cast<float>(w.Fc));
        flags = 2;
    }
    rt::Put(model::PanelRebarFileNo, w.Panel, rec);
}

}  // namespace virmon
