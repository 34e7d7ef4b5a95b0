/*
 * Compares the friction capacity at a wall's foot with the shear, first in X and then in Y, and on
 * a shortfall may add vertical bars. WorkingJointCheck drives the other functions: it gathers the
 * axial force and the steel area, asks for the capacity and stores what changed. It works on the
 * shared member records and, for a polygon, on the lines in ColumnBars, so both must be loaded for
 * the member beforehand. Steel added for X, and its strength, carry over to Y. The results stay in
 * WallJoint until the next check.
 */
#include "virmon/checks/joint_friction_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/wall/panel_shear_check.h"

namespace virmon {

JointFrictionValues WallJoint;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr std::int16_t ShearFlag = 8;
constexpr std::int32_t DowelDesignBit = 8;
constexpr double DowelBar = 12;  // mm, the bars that replace a mesh web at the joint

// The fyd of the joint's bars: the stirrup steel for a bar web, the mesh
// steel for a mesh; the ACI code takes the strength itself.
double JointSteelFyd(const VR& rec) {
    const auto& mat = common::Materials;
    const double gs = mat.SteelMaterialFactor;
    if (mat.DesignCodeIndex == 3) return common::SteelStrength(mat.CurrentStirrupClass);
    // A web code up to 10000 is a bar diameter, a higher one a mesh. A zero material factor or a
    // mesh steel class out of range gives 0, and the caller adds no bars while fyd is 0.
    if (rec.Get(VR::WebBarCode) <= 10000) return gs != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / gs : 0;
    const std::int32_t cls = MemberBars.Options.MeshSteelClass;
    return gs != 0 && mat.SteelClassStrength.InRange(cls) ? mat.SteelClassStrength[cls] / gs : 0;
}

// The bars of a polygon's lines set to carry the further area Asreq; the
// area of all lines afterwards (cm²). The lines' ".PMX" records take the new
// counts.
double DesignBarLines(double Asreq) {
    ColumnBarState& s = ColumnBars;
    // Asreq comes in as the whole area and is cut down to what the present lines lack.
    for (std::int32_t i = 1; i <= s.BarLineCount(); ++i) {
        const ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
        Asreq -= BarArea(l.Bars, l.Diameter);
    }
    double p = 0, D = 0;
    for (std::int32_t k = 1; k <= 13; ++k) {
        if (s.BarsPerDiameter[k] > 0) {
            p = s.BarsPerDiameter[k];
            D = std::nearbyint(StandardBarDiameter(k));
            break;
        }
    }
    if (D < 12) D = 12;
    if (p == 0) p = 1;
    // One bar more than the whole quotient: 5.0 cm² with bars of 1.54 cm² gives 3 + 1 = 4. A
    // negative remainder gives 0 or less, and GrowBarLines then leaves the lines as they are.
    const std::int32_t nAdd = static_cast<std::int32_t>(std::floor(Asreq / BarArea(1, D))) + 1;
    std::vector<JointBarLine> lines;
    for (std::int32_t i = 1; i <= s.BarLineCount(); ++i)
        lines.push_back({s.BarLines[static_cast<std::size_t>(i)].Diameter, s.BarLines[static_cast<std::size_t>(i)].Bars});
    GrowBarLines(lines, D, p, nAdd);
    double As = 0;
    model::PmxRecord pmx;
    for (std::int32_t i = 1; i <= s.BarLineCount(); ++i) {
        ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
        const std::int32_t bars = lines[static_cast<std::size_t>(i - 1)].Bars;
        As += BarArea(bars, l.Diameter);
        if (bars == l.Bars) continue;
        l.Bars = bars;
        if (l.Record >= 1 && rt::Files.IsOpen(model::PmxFileNo)) {
            rt::Get(model::PmxFileNo, l.Record, pmx);
            pmx.Set(model::PmxRecord::BarCount, static_cast<std::int16_t>(bars));
            rt::Put(model::PmxFileNo, l.Record, pmx);
        }
    }
    return As;
}

}  // namespace

void JointAxialForces(const double N[23], double dead, double live, double quake, bool code2018, double& Nx,
                      double& Ny) {
    const double Ng = dead * N[1] + live * N[2];
    // Absolute values let the earthquake force be subtracted whichever sign it is stored with.
    const double Nex = std::max(std::fabs(N[9]), std::fabs(N[10]));
    const double Ney = std::max(std::fabs(N[11]), std::fabs(N[12]));
    Nx = Ng - quake * Nex;
    Ny = Ng - Ney;
    if (code2018) Nx = Ny = 0;
}

double JointFrictionCapacity(bool code2018, double mu, double N, double As, double fyd, double Ach, double fctd) {
    if (code2018) return JointFriction(mu, 0, mu * As * fyd / 1000, Ach * fctd / 1000);
    return JointFriction(mu, N, As * fyd / 1000, 0);
}

// The first bound governs up to fck = 275, the second above it. With Ach = 5000 cm², fck = 250
// gives 50 × 5 = 250 t and fck = 300 gives 57 × 5 = 285 t.
double JointFrictionLimit(double fck, double Ach) { return std::min(0.2 * fck * Ach / 1000, (33 + 0.08 * fck) * Ach / 1000); }

// Each line is rounded by itself, so a ratio can gain too little and the next try aims one bar
// higher. Two lines of 4 bars with p = 8 and nAdd = 1: 9/8 gives 4.5, rounded to the even 4, and
// gains none; 10/8 gives 5 in each and gains 2. The counts change only after the tries, by the
// last ratio, even if it still falls short. p must not be 0.
std::int32_t GrowBarLines(std::vector<JointBarLine>& lines, double D, double p, std::int32_t nAdd) {
    std::int32_t gained = 0;
    double ratio = 1;
    for (std::int32_t j = 0; gained < nAdd && j < 6; ++j) {
        ratio = (p + nAdd + j) / p;
        gained = 0;
        for (const JointBarLine& l : lines)
            if (l.Diameter == D) gained += static_cast<std::int32_t>(std::nearbyint(l.Bars * ratio)) - l.Bars;
    }
    for (JointBarLine& l : lines)
        if (l.Diameter == D) l.Bars = static_cast<std::int32_t>(std::nearbyint(l.Bars * ratio));
    return gained;
}

void WorkingJointCheck(std::int32_t member, std::int32_t kind, double VfdX, double VfdY, double Ach, double fyd,
                       double fctd, std::int32_t mode) {
    JointFrictionValues& v = WallJoint;
    v = JointFrictionValues{};
    (void)mode;
    const VM& col = model::WorkBuffers.Vertical[0];
    VR& rec = model::WorkBuffers.Rebar[0];
    const auto& mat = common::Materials;
    const bool code2018 = mat.SeismicCodeIndex == 6;
    const bool aci = mat.DesignCodeIndex == 3;
    v.VfdX = VfdX;
    v.VfdY = VfdY;
    v.Mu = DesignSettings.ConcreteFrictionFactor;

    // 1. Axial forces.
    double N[23] = {};
    for (int k = 1; k <= 22; ++k) N[k] = col.Get(VM::AxialForce, k);
    const auto& c = model::CodeTables.LoadFactorTable[0];
    JointAxialForces(N, c[1], c[2], c[4], code2018, v.Nx, v.Ny);

    // 2. The bars crossing the joint.
    double ne = rec.Get(VR::MainBarCount), de = rec.Get(VR::MainBarDiameter);
    double nv = rec.Get(VR::WebBarCount), dv = rec.Get(VR::WebBarCode);
    if (kind == 1) {
        if (dv >= 10001) {
            const auto& lib = model::BarLibraries.MeshLibrary;
            const std::int32_t m = static_cast<std::int32_t>(dv) - 10000;
            if (lib.InRange(m)) {
                const model::MeshEntry& e = lib[m];
                dv = e.MeshDiameter1;
                // The mesh spacing is divided by 10 to match the web length: 300 over 150/10 gives
                // 20 places, times the bars in each place.
                nv = e.MeshSpacing1 > 0 ? std::floor(ColumnRunWork.WallWebLength / (e.MeshSpacing1 / 10)) * e.BarsPerPlace1 : 0;
            } else {
                dv = nv = 0;
            }
        }
        v.As = 2 * (BarArea(nv, dv) + BarArea(ne, de));
    } else if (kind == 3) {
        v.As = rec.Get(VR::CaseSteelAreaX(1));
    }

    // 3. Each direction; Y takes the bars left by X.
    const bool design = (DesignSettings.DesignStateFlags & DowelDesignBit) != 0;
    const double fck = mat.ConcreteClassStrength.InRange(mat.CurrentConcreteClass) ? mat.ConcreteClassStrength[mat.CurrentConcreteClass] : 0.0;
    double vfd[2] = {VfdX, VfdY}, vr[2] = {0, 0}, before[2] = {0, 0};
    for (int d = 0; d < 2; ++d) {
        double Nd = d == 0 ? v.Nx : v.Ny;
        if (Nd <= 0) Nd = 0;
        double Vr = JointFrictionCapacity(code2018, v.Mu, Nd, v.As, fyd, Ach, fctd);
        // The test comes before the 2018 limit is applied, so a joint held down only by that limit
        // gets no bars and ends as failed. The next line divides by fyd, hence the test for 0.
        if (Vr < vfd[d] && design && fyd > 0) {
            double Asreq = (vfd[d] - v.Mu * Nd) * 1000 / fyd;
            if (kind == 1) {
                Asreq -= 2 * BarArea(ne, de);
                // A mesh web, or a web without bars, becomes a web of dowel bars.
                dv = rec.Get(VR::WebBarCode);
                if (dv > 10000 || dv <= 0) {
                    rec.Set(VR::WebBarCode, static_cast<std::int16_t>(DowelBar));
                    dv = DowelBar;
                }
                // Web bars are never fewer than none (the end-zone bars may carry it).
                nv = std::max(std::floor(Asreq / (2 * BarArea(1, dv))) + 1, 0.0);
                rec.Set(VR::WebBarCount, static_cast<std::int16_t>(nv));
                v.As = 2 * (BarArea(ne, de) + BarArea(nv, dv));
            } else {
                v.As = DesignBarLines(Asreq);
                // The first X case is where step 2 reads a polygon's steel, so a later check of
                // the stored record starts from the added bars.
                for (int k = 1; k <= 3; ++k) {
                    rec.Set(VR::CaseSteelAreaX(k), static_cast<float>(v.As));
                    rec.Set(VR::CaseSteelAreaY(k), static_cast<float>(v.As));
                }
            }
            // This must follow the change of the web code, since a web turned from mesh to bars
            // takes the stirrup steel's strength.
            fyd = JointSteelFyd(rec);
            Vr = JointFrictionCapacity(code2018, v.Mu, Nd, v.As, fyd, Ach, fctd);
            if (aci) Vr *= ShearStrengthFactor();
            rt::Put(model::VerticalRebarFileNo, member, rec);
            v.Dowels = true;
        }
        before[d] = Vr;
        if (code2018) {
            v.Vcap = JointFrictionLimit(fck, Ach);
            Vr = std::min(Vr, v.Vcap);
        }
        vr[d] = Vr;
    }
    v.VrX = vr[0];
    v.VrY = vr[1];
    v.VrBeforeX = before[0];
    v.VrBeforeY = before[1];

    // 6. The flag: a failing joint sets it; a passing one clears nothing.
    if (VfdX > v.VrX || VfdY > v.VrY) {
        v.Failed = true;
        rec.Set(VR::CheckFlags, static_cast<std::int16_t>(rec.Get(VR::CheckFlags) | ShearFlag));
        // Counts members, not directions: a wall short in both X and Y adds one.
        ++DesignRuns.WallFrictionFailCount;
        rt::Put(model::VerticalRebarFileNo, member, rec);
    }
}

}  // namespace virmon
