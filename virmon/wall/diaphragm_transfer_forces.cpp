/*
 * Compares the shear a wall must hand to its floor with what its contact faces can carry, and adds
 * bars where that falls short. TransferMaterials sets the strengths and TransferDemand the shears
 * Vx and Vy; TransferResistancePass then sums concrete and surplus steel over the faces. The First
 * pass also picks the slabs and rates the beams that the two reinforcement steps rely on, so it
 * has to precede them. Added beam bars are written to the rebar file, and a further pass reads
 * them from there to bring the sums up to date. TransferForces and the faces themselves carry the
 * values between the steps.
 */
#include "virmon/wall/diaphragm_transfer_forces.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/seismic/basement_overstrength.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/view3d/point_segment.h"
#include "virmon/wall/slab_transfer_bars.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using D = model::SlabDesignRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// A slab steel class of zero or less falls back to the beam and column class. A material factor of
// zero counts as 1, so the division holds; 4200 over 1.15 gives 3652 kg/cm2.
float SlabFyd() {
    const SlabDesignOptions& o = SlabDesign.Options;
    const std::int32_t steel = o.SlabSteelClass > 0 ? o.SlabSteelClass : common::Materials.BeamColumnSteelClass;
    const float gs = common::Materials.SteelMaterialFactor;
    return common::SteelStrength(steel) / (gs != 0 ? gs : 1.0f);
}

// Takes the current steel class from the shared Materials state, so the answer depends on what
// that state holds at the moment of the call.
float MemberFyd() {
    const float gs = common::Materials.SteelMaterialFactor;
    return common::SteelStrength(common::Materials.CurrentSteelClass) / (gs != 0 ? gs : 1.0f);
}

// Turns the slab's surplus support bars along the touched edge into a force. The same force goes
// to both directions, unlike a beam, which helps only one.
void SlabBranch(TransferFace& f, float& forceA, float& forceB, std::int32_t& edge) {
    const std::int32_t s = f.Member;
    const model::FloorEntry& fl = model::Model.FloorTable[s];
    // Five corners, the last repeating the first, give edges 1 to 4. SlabDirection tests these
    // edge numbers as odd or even, so the order of the axes matters.
    const std::int32_t ax[5] = {fl.V9, fl.V10, fl.V10, fl.V9, fl.V9};
    const std::int32_t ay[5] = {fl.V11, fl.V11, fl.V12, fl.V12, fl.V11};
    float cx[6], cy[6];
    for (int k = 0; k < 5; ++k) {
        cx[k + 1] = common::AxisCrossX(ax[k], ay[k]);
        cy[k + 1] = common::AxisCrossY(ax[k], ay[k]);
    }
    const std::int32_t e = engineering::NearestSlabEdge(cx, cy, f.X1, f.Y1, f.X2, f.Y2, ViewerTransferRules);
    model::SlabDesignRecord r;
    rt::Get(model::SlabDesignFileNo, s, r);
    const engineering::SlabFaceBars bars = engineering::SlabFaceBarsOf(r, fl.V5, fl.V8, SlabIsContinuous(s) >= 1);
    const double asb = engineering::SlabFaceSurplusArea(bars, e, ViewerTransferRules);
    const double L = common::Hypot(f.X1 - f.X2, f.Y1 - f.Y2);
    const double fyd = SlabFyd();
    // Area per metre times face length times fyd, in t: 3 m with 2.5 cm2/m at 3652 kg/cm2 gives
    // 27.4 t.
    forceA = forceB = static_cast<float>(L * asb * fyd / 1000);
    edge = e;
    // The area is kept on the face itself, where DecodedSurplusArea reads it back.
    engineering::StoreSurplusArea(f, asb, ViewerTransferRules.LimitSlabSurplusArea);
}

// The force goes to one direction only: forceB (y) for a line axis up to 2000, forceA (x) above
// it. The other keeps the zero set by FaceSurplusRebarForce.
void BeamBranch(TransferFace& f, float& forceA, float& forceB) {
    const std::int32_t b = f.Member - 10000;
    const model::BeamEntry& e = model::Model.BeamTable[b];
    B r;
    rt::Get(model::BeamFileNo, b, r);
    const double fyd = MemberFyd();
    double asb = 0;
    if (e.V15 != 0) {
        const std::int32_t wall = r.Get(B::PanelRecord);
        VM swl;
        VR swx;
        // Record numbers start at 1; for anything lower nothing is read and both records keep
        // their initial contents.
        if (wall >= 1) {
            rt::Get(model::PanelFileNo, wall, swl);
            rt::Get(model::PanelRebarFileNo, wall, swx);
        }
        asb = engineering::PanelFaceBarArea(SlabBarAreaPerMetre(swx.Get(VR::TieDiameter), swx.Get(VR::TieSpacing), 0), e.Depth);
        // A panel first has to carry its own shear, and only the rest of its tie bar force is
        // available: 40 t of bars against 25 t of shear leaves 15 t, and against 50 t leaves none.
        const double V = e.LineAxis <= 2000 ? swl.Get(VM::ShearY, 11) : swl.Get(VM::ShearX, 9);
        const float t = static_cast<float>(std::max(fyd * asb / 1000 - V, 0.0));
        if (e.LineAxis <= 2000)
            forceB = t;
        else
            forceA = t;
    } else {
        K k;
        rt::Get(model::BeamRebarFileNo, b, k);
        // Bent-up and hanger bars count at either end. The extra top bars and the required top
        // area are those of the end at the wall, and any BeamEnd other than 1 is read as the
        // second end.
        const double A = BarArea(k.Get(K::BentUpCount), k.Get(K::BentUpDiameter)) +
                         BarArea(k.Get(K::SecondBentUpCount), k.Get(K::SecondBentUpDiameter)) +
                         BarArea(k.Get(K::TopHangerCount), k.Get(K::TopHangerDiameter));
        if (f.BeamEnd == 1)
            asb = engineering::BeamFaceSurplusArea(A, BarArea(k.Get(K::StartExtraTopCount), k.Get(K::StartExtraTopDiameter)),
                                                   k.Get(K::AsTopLeft));
        else
            asb = engineering::BeamFaceSurplusArea(A, BarArea(k.Get(K::EndExtraTopCount), k.Get(K::EndExtraTopDiameter)),
                                                   k.Get(K::AsTopRight));
        const float t = static_cast<float>(fyd * asb / 1000);
        if (e.LineAxis > 2000)
            forceA = t;
        else
            forceB = t;
    }
    // For a panel this is the bar area before its own shear is deducted, so the stored area can be
    // positive while the force is zero.
    engineering::StoreSurplusArea(f, asb, true);
}

// The longest face of slab `s` among the faces.
float LongestFaceOf(const TransferWall& w, std::int32_t s) {
    // Zero when the slab has no face. A slab may touch several outline edges, and only its longest
    // stretch counts.
    float l = 0;
    for (const TransferFace& f : w.Faces)
        if (f.Member == s) l = std::max(l, f.R2 - f.R1);
    return l;
}

// Raises the edge bars of the one or two slabs noted by the First pass until they cover the
// shortage in one direction. Does nothing when the resistance already reaches the demand.
void SlabDirection(TransferWall& w, TransferForces& t, bool x, bool& stop) {
    const float V = x ? t.Vx : t.Vy, sum = x ? t.SumVxr : t.SumVyr;
    if (!(sum < V)) return;
    std::int32_t s1 = t.FirstSlab, e1 = t.FirstEdge, s2 = t.SecondSlab, e2 = t.SecondEdge;
    const float L1 = s1 > 0 ? LongestFaceOf(w, s1) : 0;
    float L2 = s2 > 0 ? LongestFaceOf(w, s2) : 0;
    // When the two slabs are held on edges of different parity, the second one is dropped if its
    // face is the shorter.
    const bool across = x ? (e1 == 1 || e1 == 3) && (e2 == 2 || e2 == 4) : (e1 == 2 || e1 == 4) && (e2 == 1 || e2 == 3);
    if (across && L2 < L1) {
        s2 = 0;
        L2 = 0;
    }
    // With no slab, or a face shorter than 0.2 m, bars cannot make up the shortage. A failure in x
    // also sets stop, which keeps the y direction from being tried.
    if (L1 < 0.2f || s1 == 0) {
        t.TransferNotPossible = 1;
        if (x) stop = true;
        return;
    }
    const float dV = V - sum;
    // Both places can hold the same slab, through two of its faces; it is then used once, so its
    // length and bars are not counted twice.
    if (s1 == s2) {
        s2 = 0;
        L2 = 0;
    }
    float a1 = 0, a2 = 0;
    SlabEdgeSupportBarArea(s1, e1, a1, L1);
    if (s2 > 0) SlabEdgeSupportBarArea(s2, e2, a2, L2);
    // The force of the bars already there plus the shortage is spread evenly over both faces, with
    // 1 % added. One 4 m face with 3 cm2/m, fyd 3652 and 10 t missing gives F = 53.8 t and A =
    // 3.72 cm2/m. A is therefore the whole area needed, not the increase.
    const float F = (a1 * L1 + a2 * L2) * t.fyd / 1000 + dV;
    const float A = F * 1000 / (L1 + L2) / t.fyd * 1.01f;
    if (A > 20) t.TransferNotPossible = 1;
    AddSlabTransferBars(s1, e1, A, L1);
    if (s2 > 0) AddSlabTransferBars(s2, e2, A, L2);
}

// Enlarges the extra top bars of at most two beams, one starting and one ending at the wall, to
// cover the shortage of one direction (side 1 is x, 2 is y). The ratings and sides it selects by
// come from the First resistance pass.
void BeamDirection(TransferWall& w, TransferForces& t, std::int32_t side, bool again) {
    const float V = side == 1 ? t.Vx : t.Vy, sum = side == 1 ? t.SumVxr : t.SumVyr;
    if (!(sum < V)) return;
    // Missing steel in cm2: 10 t at fyd 3652 needs 2.74.
    const double need = (V - sum) * 1000.0 / t.fyd;
    const TransferFace* ends[2] = {nullptr, nullptr};
    for (const TransferFace& f : w.Faces) {
        if (f.Member <= 10000 || f.GoverningSide != side || f.BeamSurplus <= 0) continue;
        if (f.BeamEnd != 1 && f.BeamEnd != 2) continue;
        // For each beam end the face with the highest rating wins, and the first one stays on a
        // tie. The pointers remain valid because w.Faces is not changed in this function.
        const TransferFace*& best = ends[f.BeamEnd - 1];
        if (best == nullptr || f.BeamSurplus > best->BeamSurplus) best = &f;
    }
    // Two beams share the need equally and one takes it all. With none found the loop below does
    // nothing.
    const int n = ends[0] && ends[1] ? 2 : 1;
    for (int end = 1; end <= 2; ++end) {
        const TransferFace* f = ends[end - 1];
        if (f == nullptr) continue;
        const std::int32_t b = f->Member - 10000;
        const model::BeamEntry& e = model::Model.BeamTable[b];
        K k;
        rt::Get(model::BeamRebarFileNo, b, k);
        const auto count = end == 1 ? K::StartExtraTopCount : K::EndExtraTopCount;
        const auto diameter = end == 1 ? K::StartExtraTopDiameter : K::EndExtraTopDiameter;
        const auto design = end == 1 ? K::StartTopExtraArea : K::EndTopExtraArea;
        const std::uint8_t bit = end == 1 ? 1 : 2;
        double base = 0;
        // A repeated round builds on the bars now in the record. A first round on an end already
        // marked starts from the stored design area instead, so that bars added by an earlier run
        // do not pile up. An unmarked end has its present area stored as that design value first.
        if (again) {
            base = BarArea(k.Get(count), k.Get(diameter));
        } else if ((k.Get(K::BarLockFlags) & bit) != 0) {
            base = k.Get(design);
        } else {
            base = BarArea(k.Get(count), k.Get(diameter));
            k.Set(design, static_cast<float>(base));
        }
        // The end's extra bars are capped at 1 % of the section: 18 cm2 for a beam of 30 by 60 cm.
        const double required = std::min(base + need / n, 0.01 * e.Width * e.Depth);
        std::int32_t c = 0, d = 0;
        TransferBarCount(required, c, d);
        k.Set(count, static_cast<std::int16_t>(c));
        k.Set(diameter, static_cast<std::int16_t>(d));
        // Bit 1 marks the start and bit 2 the end; the OR keeps the other end's mark.
        k.Set(K::BarLockFlags, static_cast<std::uint8_t>(k.Get(K::BarLockFlags) | bit));
        // Written at once, because the other direction may pick the same beam and reads its record
        // afresh.
        rt::Put(model::BeamRebarFileNo, b, k);
    }
}

}  // namespace

double DecodedSurplusArea(const TransferFace& f) { return engineering::StoredSurplusArea(f); }

// Index is zero-based. Besides returning the forces, the call stores the surplus area on the face;
// edge is set for slabs only and keeps the caller's value for beams.
void FaceSurplusRebarForce(std::size_t face, std::vector<TransferFace>& faces, float& forceA, float& forceB,
                           std::int32_t& edge) {
    forceA = forceB = 0;
    TransferFace& f = faces[face];
    if (f.Member <= 10000)
        SlabBranch(f, forceA, forceB, edge);
    else
        BeamBranch(f, forceA, forceB);
}

float DiaphragmFactor(std::int32_t storey) {
    const int code = model::Options.SeismicCodeIndex();
    engineering::StoreyOverstrengthInputs in = engineering::ProjectStoreyOverstrengthInputs(storey, code == 6 || code == 8);
    in.Top = engineering::BasementTop::Lower;  // a storey above the lower basement level takes D
    return engineering::StoreyOverstrength(in);
}

// The element's material has to be selected before the concrete class is read. A concrete strength
// of 250 with factor 1.5 gives fctd = 1.106 * 15.81 / 1.5 = 11.66 kg/cm2, so 1 cm of slab over 1 m
// carries about 1.17 t.
void TransferMaterials(const TransferWall& w, TransferForces& t) {
    const model::ProjectModel& m = model::Model;
    common::SetElementMaterial(w.Kind == 0 ? m.ColumnTable[w.Member].MaterialNumber : m.BeamTable[w.Member].MaterialNumber);
    const float gc = common::MaterialFactor(5);
    t.fctd = static_cast<float>(1.106 * std::sqrt(common::ConcreteStrength(common::Materials.CurrentConcreteClass)) /
                                (gc != 0 ? gc : 1.0f));
    t.fyd = SlabFyd();
    // The capacity reports read the behaviour factors of the run last made:
    // after a transfer check they are the project's own.
    CapacityRun.In.BehaviourFactorX = m.BehaviourFactorX;
    CapacityRun.In.BehaviourFactorY = m.BehaviourFactorY;
}

// Collects the shears of the wall and of the wall above it, then lets the engineering core combine
// them with the factor D. A panel also gathers the shears of its end columns.
void TransferDemand(const TransferWall& w, TransferForces& t) {
    VM r, up;
    // The outputs are zeroed before the record number is tested, so a member with nothing above it
    // contributes zero at the top.
    const auto shears = [](int file, std::int32_t rec, VM& into, float& vx, float& vy) {
        vx = vy = 0;
        if (rec < 1) return false;
        rt::Get(file, rec, into);
        vx = into.Get(VM::ShearX, 9);
        vy = into.Get(VM::ShearY, 11);
        return true;
    };
    t.Vxbot = t.Vybot = t.Vxtop = t.Vytop = 0;
    if (w.Kind == 0) {
        shears(model::ColumnFileNo, w.Member, r, t.Vxbot, t.Vybot);
        shears(model::ColumnFileNo, r.Get(VM::MemberAbove), up, t.Vxtop, t.Vytop);
    } else {
        B b;
        rt::Get(model::BeamFileNo, w.Member, b);
        shears(model::PanelFileNo, b.Get(B::PanelRecord), r, t.Vxbot, t.Vybot);
        shears(model::PanelFileNo, r.Get(VM::MemberAbove), up, t.Vxtop, t.Vytop);
        // An end column that is itself a wall (the column table's wall mark)
        // hands its own shear over in its own check.
        for (const std::int32_t c : {w.FirstEndColumn, w.SecondEndColumn}) {
            VM col, above;
            float x = 0, y = 0;
            if (model::ColumnWallFlagOf(c) != 0 || !shears(model::ColumnFileNo, c, col, x, y)) continue;
            t.Vxbot += x;
            t.Vybot += y;
            if (shears(model::ColumnFileNo, col.Get(VM::MemberAbove), above, x, y)) {
                t.Vxtop += x;
                t.Vytop += y;
            }
        }
    }
    const bool code2018 = model::Options.SeismicCodeIndex() == 6;
    // Code index 6 works the factor out for the storey; the others take the project's setting.
    t.D = code2018 ? DiaphragmFactor(w.Storey) : model::Model.Setting11_1;
    const engineering::TransferDemand d = engineering::TransferDemandOf(t.Vxbot, t.Vybot, t.Vxtop, t.Vytop, t.D, code2018);
    t.Vx = static_cast<float>(d.Vx);
    t.Vy = static_cast<float>(d.Vy);
}

// Rebuilds the per-face arrays and both sums from nothing, reading the bars from the files again,
// so it can be repeated after bars are added. The First pass also fills the selection used for
// reinforcement, and the Final pass picks the face for a slab thickness proposal.
void TransferResistancePass(TransferWall& w, TransferForces& t, TransferPass pass) {
    t.SumVxr = t.SumVyr = 0;
    const std::size_t n = w.Faces.size();
    t.BetaDeg.assign(n, 0);
    t.Vcx.assign(n, 0);
    t.Vcy.assign(n, 0);
    t.Vxr.assign(n, 0);
    t.Vyr.assign(n, 0);
    if (pass == TransferPass::First) {
        t.FirstSlab = t.FirstEdge = t.SecondSlab = t.SecondEdge = 0;
        t.LongestSlabFace = 0;
    }
    if (pass == TransferPass::Final) t.ThicknessFace = 0;
    float largest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TransferFace& f = w.Faces[i];
        // Edge e needs points e and e + 1, so it is held to 1 .. Count - 1: with Count 5 the last
        // edge is 4.
        const std::int32_t e = std::clamp(f.Edge, 1, std::max(w.Count - 1, 1));
        const double beta = common::VectorAngle(w.X[e], w.X[e + 1], w.Y[e], w.Y[e + 1]);
        // Shared state read right after the VectorAngle call; another angle calculation in between
        // could replace it.
        t.BetaDeg[i] = static_cast<float>(common::Axes.LastDirectionDeg);
        const float L = f.R2 - f.R1;
        const engineering::TransferConcreteShare c = engineering::TransferConcreteShareOf(f.Depth, L, beta, t.fctd);
        const float vcx = static_cast<float>(c.Vcx), vcy = static_cast<float>(c.Vcy);
        float Fa = 0, Fb = 0;
        std::int32_t slabEdge = 0;
        FaceSurplusRebarForce(i, w.Faces, Fa, Fb, slabEdge);
        t.Vcx[i] = vcx;
        t.Vcy[i] = vcy;
        t.Vxr[i] = vcx + Fa;
        t.Vyr[i] = vcy + Fb;
        t.SumVxr += t.Vxr[i];
        t.SumVyr += t.Vyr[i];
        if (pass == TransferPass::First) {
            if (f.Member <= 10000) {
                // A longer face takes first place and moves the previous holder to second; on
                // equal length the earlier one stays.
                if (L > t.LongestSlabFace) {
                    t.LongestSlabFace = L;
                    t.SecondSlab = t.FirstSlab;
                    t.SecondEdge = t.FirstEdge;
                    t.FirstSlab = f.Member;
                    t.FirstEdge = slabEdge;
                }
            } else {
                const std::int32_t b = f.Member - 10000;
                const model::BeamEntry& be = model::Model.BeamTable[b];
                // Rates the beam for BeamDirection by section and support width, and is no bar
                // area. A 30 by 60 beam has S = 180, and a support of 0.25 + 0.25 m makes it 90. S
                // is capped at 2000 and the width at 2 m; a support of 0.23 m or less leaves the
                // rating as it was.
                const double h = be.V15 != 0 ? 70 : be.Depth;
                const double S = std::min(be.Width * h / 10, 2000.0);
                B r;
                rt::Get(model::BeamFileNo, b, r);
                const double first = static_cast<double>(r.Get(B::StartSupportOuter)) + r.Get(B::StartSupportInner);
                const double second = static_cast<double>(r.Get(B::EndSupportInner)) + r.Get(B::EndSupportOuter);
                if (f.BeamEnd == 1 && first > 0.23)
                    f.BeamSurplus = rt::CLng(S * std::min(first, 2.0));
                else if (f.BeamEnd == 2 && second > 0.23)
                    f.BeamSurplus = rt::CLng(S * std::min(second, 2.0));
                f.GoverningSide = Fa > Fb ? 1 : 2;
            }
        }
        // Keeps the slab face with the largest concrete share in either direction. The number is
        // one-based, so 0 means no slab face was found.
        if (pass == TransferPass::Final && f.Member <= 10000 && std::max(vcx, vcy) > largest) {
            largest = std::max(vcx, vcy);
            t.ThicknessFace = static_cast<std::int32_t>(i) + 1;
        }
    }
}

// Both directions work from the sums of the last resistance pass, which are not renewed between
// them.
void SlabTransferReinforcement(TransferWall& w, TransferForces& t) {
    bool stop = false;
    SlabDirection(w, t, true, stop);
    if (!stop) SlabDirection(w, t, false, stop);
}

// The shortages of both directions come from the last resistance pass; the new bars count in the
// sums only after another one.
void BeamTransferReinforcement(TransferWall& w, TransferForces& t, bool again) {
    BeamDirection(w, t, 1, again);
    BeamDirection(w, t, 2, again);
}

}  // namespace virmon
