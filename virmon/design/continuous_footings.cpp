// Continuous footings: an inverted-T foundation beam (web bw x h on a base
// slab of width B), possibly with an upstand or a wall on it, one ".THE"
// record per span. The spans first (bending, span and montage bars, web
// bars, hanger steel, stirrups, upstand bars), then one montage set for the
// footing, the additional support bars, the soil pressure under it and the
// base slab as a 1 m cantilever strip.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/design/bar_area.h"
#include "engineering/design/foundation_section.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/foundation_design.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using VM = model::VerticalMemberRecord;

constexpr int FoundationGroup = 4;

std::int16_t Short(double v) { return rt::CInt(v); }

// n·d²/127.3 (cm², d in mm), the area the bar comparisons use.
using engineering::BarArea;
// n·0.00785·d², the area of the support-bar sums.
double SumArea(double n, double d) { return n * 0.00785 * d * d; }

// Rows count from 1 and the table holds 13; an empty group gives 0, so loops over the rows do not
// run and FirstBarFrom answers 0.
std::int32_t LastRow() {
    return std::clamp<std::int32_t>(model::BarLibraries.BarGroupCount[FoundationGroup], 0, 13);
}
double Row(std::int32_t i) { return model::BarLibraries.BarTable[FoundationGroup][i]; }

// The first foundation bar of at least `least` mm; 0 none.
double FirstBarFrom(double least) {
    for (std::int32_t i = 1; i <= LastRow(); ++i)
        if (Row(i) >= least) return Row(i);
    return 0;
}

// The table entry of a continuous footing, by the roles its fields play.
struct FootingEntry {
    std::string Name;
    bool OneSided = false;
    double h = 0, bw = 0, B = 0, SlabThickness = 0;  // cm
    double UpstandWidth = 0, UpstandHeight = 0;       // cm; 0 and 0 none
    std::int32_t Material = 0;
};

// A number outside 1 to 1001 gives an entry of zeros, which DesignSpan takes as nothing to design
// because it stops at a zero width or depth.
FootingEntry EntryOf(std::int32_t number) {
    FootingEntry f;
    if (number < 1 || number > 1001) return f;
    const model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[number];
    f.Name = e.Label;
    f.OneSided = e.V1 != 0;
    f.h = e.V2;
    f.bw = e.V3;
    f.B = e.V4;
    f.SlabThickness = model::foundationfields::StripPlateDepth(e);
    if (e.V12 > 0 && e.V13 > 0) {
        f.UpstandWidth = e.V12;
        f.UpstandHeight = e.V13;
    }
    f.Material = e.V20 <= 10 ? e.V20 : 0;
    return f;
}

// The wall standing on the span: its height up to the beam that caps it
// and that beam's width and depth (cm); false when there is none.
struct WallOnSpan {
    double Height = 0, BeamWidth = 0, BeamDepth = 0;
};
// Follows the span's panel record to its beam and from there to two storey levels. A link that is
// missing or out of range gives false, and the caller then keeps the table's upstand; w is filled
// only on success.
bool FindWallOnSpan(const FR& rec, WallOnSpan& w) {
    const std::int32_t panel = rec.Get(FR::WallPanel);
    if (panel < 1 || !rt::Files.IsOpen(model::PanelFileNo)) return false;
    if (panel > rt::Files.LOF(model::PanelFileNo) / static_cast<long long>(VM::Size)) return false;
    VM wall;
    rt::Get(model::PanelFileNo, panel, wall);
    const model::ProjectModel& m = model::Model;
    const std::int32_t beam = wall.Get(VM::PanelLink);
    if (beam < 1 || !m.BeamTable.InRange(beam)) return false;
    const double divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    // The storey is the whole part of the beam number over the divisor: beam 305 with 100 is on
    // storey 3.
    const auto beamStorey = static_cast<std::int32_t>(std::floor(m.BeamTable[beam].Number / divisor));
    const std::int32_t base = wall.Get(VM::BottomStorey);
    if (!m.StoreyTable.InRange(beamStorey) || !m.StoreyTable.InRange(base)) return false;
    w.Height = (m.StoreyTable[beamStorey].Level - m.StoreyTable[base].Level) * 100;
    w.BeamWidth = m.BeamTable[beam].Width;
    w.BeamDepth = m.BeamTable[beam].Depth;
    return true;
}

struct Section {
    double AsComp = 0, As = 0, Concrete = 0;
};

// The current concrete and steel classes are read at the moment of the call, so the footing's
// material has to be set first.
Section Design(std::int32_t kind, double bw, double h, double bf, double hf, double bB, double hB, double M) {
    const auto& mat = common::Materials;
    Section s;
    engineering::DesignFoundationSection(kind, bw, h, bf, hf, bB, hB, M, s.AsComp, s.As, s.Concrete,
                                         mat.CurrentFoundationConcreteClass, mat.CurrentFoundationSteelClass);
    return s;
}

// Slot k is the place along the span: 1 start bottom, 2 start top, 3 end bottom, 4 end top, 5 the
// span itself. The web bars, the montage bars and the support pass read the areas back by these
// numbers.
void Store(TD& out, int k, const Section& s) {
    out.Set(TD::Concrete(k), static_cast<float>(s.Concrete));
    out.Set(TD::TensionArea(k), static_cast<float>(s.As));
    out.Set(TD::CompressionArea(k), static_cast<float>(s.AsComp));
}

// Writes the design to the span's record and to the records merged into
// it, each keeping its own analysis moments.
void WriteSpan(std::int32_t i, std::int32_t merged, const TD& out) {
    rt::Put(model::FoundationDesignFileNo, i, out);
    // Record i gets the whole design. For each merged record the first 32 elements of its own
    // record are laid over the copy, so they must be read back before the write.
    for (std::int32_t j = i + 1; j <= i + merged; ++j) {
        TD own;
        rt::Get(model::FoundationDesignFileNo, j, own);
        TD copy = out;
        std::copy_n(own.data(), 32, copy.data());
        rt::Put(model::FoundationDesignFileNo, j, copy);
    }
}

// Web bars: the option's set, or more of a larger bar when a web deeper
// than 59 cm needs more side steel.
void WebBars(TD& out, double h, double bw) {
    const auto& o = FoundationDesign.Options;
    const auto& sd = engineering::SectionDesign;
    double d = o.WebBarDiameter;
    const double s = rt::Int((o.WebBarSpacing + 1) / 2);
    // Bars come in pairs, so the count is even. A spacing option of 30 gives s = 15, and h = 100
    // then gives (6 - 1) * 2 = 10 bars; a spacing of 0 gives none.
    std::int32_t count = s > 0 ? std::max(0, (static_cast<std::int32_t>(rt::Int(h / s)) - 1) * 2) : 0;
    if (h > 59 && count != 0) {
        // The second formula reads the span steel, so slot 5 must be stored before this runs. By
        // the first, bw 40, h 100 and a cover of 5 need 0.001 * 40 * 95 = 3.8 cm².
        const double need = sd.Ts500Rules != 0 ? 0.001 * bw * (h - sd.FoundationCover)
                                               : 0.08 * out.Get(TD::TensionArea(5));
        if (SumArea(count, d) < need) {
            const std::int32_t last = LastRow();
            for (std::int32_t i = 1; i <= last; ++i) {
                const double di = Row(i);
                if (di < o.MinWebBarDiameter) continue;
                const double a = 0.0157 * di * di;
                if (a <= 0) continue;
                std::int32_t m = count / 2;
                while (m * a < need) {
                    // A diameter is given up when one more pair would not fit and the area is
                    // still short; the last row goes on adding. For h = 100, m may rise from 4 to
                    // 5 (100 / 5 = 20) but not to 6 (100 / 6 = 16.7).
                    if (h / (m + 1) < 20 && i != last) break;
                    ++m;
                }
                if (m * a >= need || i == last) {
                    count = 2 * m;
                    d = di;
                    break;
                }
            }
        }
    }
    out.Set(TD::WebBarCount, Short(count));
    out.Set(TD::WebBarDiameter, Short(d));
}

// Montage bars for the requirement Am across the web.
void MontageBars(TD& out, double Am, double bw, std::int32_t legs) {
    const auto& o = FoundationDesign.Options;
    auto& bars = model::BarLibraries;
    std::int32_t last = LastRow();
    // When the last row is thinner than the minimum and a row is free, the minimum is appended to
    // the shared bar library itself, so later lookups in this group see it as well.
    if (last >= 1 && Row(last) < o.MinMontageDiameter && last < 13) {
        bars.BarTable[FoundationGroup][last + 1] = static_cast<float>(o.MinMontageDiameter);
        bars.BarGroupCount[FoundationGroup] = ++last;
    }
    double n = 0, d = 0, a1 = 0;
    bool found = false;
    for (std::int32_t i = 1; i <= last && !found; ++i) {
        d = Row(i);
        if (d < o.MinMontageDiameter) continue;
        a1 = 0.00785 * d * d;
        if (a1 <= 0) continue;
        // One bar per spacing across the web plus one, but at least twice the stirrup legs: bw 40
        // with a spacing of 15 gives 2 + 1 = 3, and 2 legs raise that to 4.
        double k = o.MontageSpacing > 0 ? rt::Int(bw / o.MontageSpacing) + 1 : 2;
        k = std::max(k, 2.0 * legs);
        if (k * a1 > Am) {
            n = k;
            found = true;
            break;
        }
        const double m = std::max(rt::Int(Am / a1), 2.0);
        if (bw / (m - 1) > 10 && m * a1 > Am) {
            n = m;
            found = true;
        }
    }
    if (!found) n = a1 > 0 ? Am / a1 : 0;
    out.Set(TD::MontageCount, Short(n));
    out.Set(TD::MontageDiameter, Short(d));
}

// Shears of one load case at the two support faces.
struct FaceShears {
    double Start = 0, End = 0;
};
// Shear is taken as linear between two points S apart. With 100 at the start, -100 at the end, S =
// 5 and faces 0.25 in, the faces see 90 and -90. Load cases count from 0 here but from 1 in the
// record.
FaceShears AtFaces(const FR& rec, int loadCase, double aL, double aR, double S) {
    const double vs = rec.Get(FR::FoundationValue3, loadCase + 1);
    const double ve = rec.Get(FR::FoundationValue4, loadCase + 1);
    return {vs - aL * (vs - ve) / S, ve + aR * (vs - ve) / S};
}

// Lengths in metres: L between the end points, Ln between the support faces, aL and aR the mean
// support offsets, and S = Ln + aL + aR, the length the shears are spread over.
struct SpanGeometry {
    double L = 0, Ln = 0, aL = 0, aR = 0, S = 0;
};

// Hanger steel of one end over the zone z (cm) for the critical shears.
double HangerSteel(double z, double Vd, double Vs, double VE, const FootingEntry& e, double hu, double bu,
                   const WallOnSpan* wall, double& V) {
    V = 0;
    if (z <= 0.2) return 0;
    const auto& mat = common::Materials;
    const double c = engineering::SectionDesign.FoundationCover;
    const double kv = FoundationDesign.Options.ConcreteShearShare;
    const double fck = common::ConcreteStrength(mat.CurrentFoundationConcreteClass);
    const double fyk = common::SteelStrength(mat.CurrentFoundationSteelClass);
    if (mat.DesignMethod == 1) {
        // Service gravity with earthquake is weighed against factored gravity alone, and the
        // larger counts. The factor 1000 is divided out again when DesignSpan stores the design
        // shear.
        V = 1000 * std::max(Vs + VE, Vd);
        const double gc = common::MaterialFactor(5);
        const double fctd = 1.106 * std::sqrt(std::max(fck, 0.0)) / (gc > 0 ? gc : 1);
        const double fyd = fyk / (mat.CurrentSteelFactor > 0 ? mat.CurrentSteelFactor : 1);
        // The shear area is the web plus either the wall's beam or the upstand: bw 40, h 100 and a
        // cover of 5 give 3800, and a 30 by 60 upstand adds (60 - 5) * 30 = 1650. A height of 0
        // cancels the upstand term, which would otherwise turn negative.
        double Aw = e.bw * (e.h - c);
        if (wall) Aw += wall->BeamWidth * wall->BeamDepth;
        else Aw += (e.UpstandHeight - c) * e.UpstandWidth * (e.UpstandHeight > 0 ? 1 : 0);
        const double Vcr = kv * 0.65 * fctd * Aw;
        const double a0 = fyd > 0 ? 0.15 * fctd * e.bw / fyd : 0;
        double Ah = 0;
        const double lever = e.h + hu - c;
        // Steel takes only the shear above the concrete's share. With V 50000, Vcr 30000, z 200,
        // fyd 3650 and a lever of 95 that is 20000 * 200 / 3650 / 95 = 11.5 cm²; the result never
        // falls below a0 * z.
        if (Vcr <= V && fyd > 0 && lever > 0) Ah = (V - Vcr) * z / fyd / lever;
        return std::max(Ah, a0 * z);
    }
    // The combination with earthquake is reduced by 1.33 before it is compared: Vd 30 with VE 20
    // counts as 50 / 1.33 = 37.6, more than 30 alone.
    V = std::max(Vd, (Vd + VE) / 1.33);
    const double fct = 1.106 * std::sqrt(std::max(fck, 0.0));
    const double a0 = fyk > 0 ? 0.15 * fct * e.bw / fyk : 0;
    const double denominator = (e.h + hu) * 8e-6 * fyk;
    const double Ah = denominator > 0 ? V * z / 200 / denominator : 0;
    (void)bu;
    return std::max(Ah, a0 * z);
}

// Pass 1 for the span of record i; returns the records merged into it.
std::int32_t DesignSpan(std::int32_t i, std::int32_t first, std::int32_t last) {
    const auto& o = FoundationDesign.Options;
    FR& rec = model::WorkBuffers.Foundation[0];
    TD& out = FoundationDesign.Design[0];
    rt::Get(model::FoundationFileNo, i, rec);
    rt::Get(model::FoundationDesignFileNo, i, out);
    const std::int32_t number = rec.Get(FR::FoundationNumber);
    const FootingEntry e = EntryOf(number);
    common::StatusText(std::string_view(e.Name), 0);
    std::int32_t k = 0;
    // Needs the span already in the work buffer, because it moves that copy's end to the far end
    // of the spans it joins. DesignSpan returns k on every path, so the caller steps over the
    // joined records even when nothing is designed.
    MergeOpenSpans(i, k, first, last);

    SpanGeometry g;
    g.L = std::hypot(rec.Get(FR::X2) - rec.Get(FR::X1), rec.Get(FR::Y2) - rec.Get(FR::Y1));
    // No length, or end points that are no numbers: no span to design.
    if (g.L == 0 || !std::isfinite(g.L)) return k;
    g.Ln = g.L - rec.Get(FR::StartOffset2) - rec.Get(FR::EndOffset1);
    std::int32_t legs = 1;
    // With legs at most 25 apart, a web of 80 gives 75 / 25 = 3, less 1, so 2 legs, and a web of
    // 105 gives 4 - 1 = 3. Webs below SeveralLegsWebWidth keep 1.
    if (e.bw >= o.SeveralLegsWebWidth && o.MaxStirrupLegSpacing > 0)
        legs = std::max(2, common::RoundUp((e.bw - 5) / o.MaxStirrupLegSpacing) - 1);
    if (g.Ln < 0.11) {
        out.Set(TD::StirrupLegs, Short(legs));
        out.Set(TD::StirrupDiameter, Short(FirstBarFrom(8)));
        out.Set(TD::StirrupSpacing, Short(o.DefaultStirrupSpacing));
        out.Set(TD::MontageCount, std::int16_t{0});
        out.Set(TD::MontageDiameter, std::int16_t{0});
        g.Ln = 0.1;
    }
    g.aL = rec.Get(FR::StartJoint) >= 1 ? (rec.Get(FR::StartOffset1) + rec.Get(FR::StartOffset2)) / 2 : 0;
    g.aR = rec.Get(FR::EndJoint) >= 1 ? (rec.Get(FR::EndOffset1) + rec.Get(FR::EndOffset2)) / 2 : 0;
    g.S = g.Ln + g.aL + g.aR;
    if (g.S == 0) g.S = 0.1;

    double bu = e.UpstandWidth, hu = e.UpstandHeight;
    const double tf = o.FlangeThickness > 0 ? o.FlangeThickness : 20;
    // Has to come before the section designs and the hanger steel, which read the current material
    // classes.
    common::SetElementMaterial2(e.Material);
    if (e.bw == 0 || e.h == 0 || e.B == 0) return k;
    WallOnSpan wall;
    const bool hasWall = FindWallOnSpan(rec, wall);
    if (hasWall) {
        hu = wall.Height;
        bu = wall.BeamWidth;
    }
    const std::int32_t type = rec.Get(FR::SpanType);
    const std::int32_t kind = type == 3 || type == 4 ? 0 : 1;
    double M = std::fabs(rec.Get(FR::MaxSpanMoment));
    double AsUpstand = 0;
    if (bu > 0 && hu > 0) {
        AsUpstand = Design(kind, e.bw, e.h, e.B, tf, bu, hu, M).As;
        // The full section was designed for the whole moment; the footing alone now gets its share
        // by height, and the larger tension area stands. With h 100 and hu 100 a moment of 60
        // becomes 30, and this reduced M also goes on to the bar selection.
        M = M * e.h / (e.h + hu);
    }
    Section span = Design(kind, e.bw, e.h, e.B, tf, 0, 0, M);
    if (bu > 0 && hu > 0 && AsUpstand > span.As) span.As = AsUpstand;
    Store(out, 5, span);

    TD& lastDesign = FoundationDesign.Design[1];
    // The end support belongs to the last joined record, so its moments are read from there; with
    // k = 0 this is the span's own record.
    rt::Get(model::FoundationDesignFileNo, i + k, lastDesign);
    const double dStart = out.Get(TD::StartBottomMoment) - out.Get(TD::StartBottomCorrection);
    const double dEnd = lastDesign.Get(TD::EndBottomMoment) - lastDesign.Get(TD::EndBottomCorrection);
    const double dM = std::max({0.0, dStart, dEnd});
    double As = span.As, d1 = 0, d2 = 0;
    std::int32_t n1 = 0, n2 = 0;
    SelectFoundationBars(As, dM, M, n1, n2, d1, d2, g.Ln, type, FoundationGroup, e.bw, e.h);
    out.Set(TD::StraightCount, Short(n1));
    out.Set(TD::StraightDiameter, Short(d1));
    out.Set(TD::BentCount, Short(n2));
    out.Set(TD::BentDiameter, Short(d2));

    // The four support faces.
    auto face = [&](const TD& d, model::R32 moment, model::R32 correction, bool supported) {
        // The sign picks the section kind, -1 for a positive difference over a column and 0
        // otherwise; the moment itself goes in as a magnitude.
        const double difference = d.Get(moment) - d.Get(correction);
        const std::int32_t faceKind = difference > 0 && supported ? -1 : 0;
        return Design(faceKind, e.bw, e.h, 0, 0, bu, hu, std::fabs(difference));
    };
    const bool startSupported = rec.Get(FR::ColumnA) > 0, endSupported = rec.Get(FR::ColumnB) > 0;
    Store(out, 1, face(out, TD::StartBottomMoment, TD::StartBottomCorrection, startSupported));
    Store(out, 2, face(out, TD::StartTopMoment, TD::StartTopCorrection, startSupported));
    Store(out, 3, face(lastDesign, TD::EndBottomMoment, TD::EndBottomCorrection, endSupported));
    Store(out, 4, face(lastDesign, TD::EndTopMoment, TD::EndTopCorrection, endSupported));

    // Reads slots 1, 3 and 5, so it must follow the Store calls above.
    const double Am = std::max(o.SupportMontageRatio * std::max(out.Get(TD::TensionArea(1)), out.Get(TD::TensionArea(3))),
                               o.SpanMontageRatio * out.Get(TD::TensionArea(5)));
    WebBars(out, e.h, e.bw);
    MontageBars(out, Am, e.bw, legs);

    // Shears at the support faces, factored and service; the seismic case
    // of the largest shears at both ends.
    const FaceShears G = AtFaces(rec, 0, g.aL, g.aR, g.S), Q = AtFaces(rec, 1, g.aL, g.aR, g.S);
    int seismic = 8;
    double largest = -1;
    for (int c = 8; c <= 15; ++c) {
        const double v = std::fabs(rec.Get(FR::FoundationValue3, c + 1)) + std::fabs(rec.Get(FR::FoundationValue4, c + 1));
        if (v > largest) {
            largest = v;
            seismic = c;
        }
    }
    // The first load combination's factors, under either design method.
    const double gG = model::CodeTables.DesignDeadFactor, gQ = model::CodeTables.DesignLiveFactor;
    double VdL = gG * G.Start + gQ * Q.Start, VsL = std::fabs(G.Start + Q.Start);
    double VdR = gG * G.End + gQ * Q.End, VsR = std::fabs(G.End + Q.End);
    double zL = 0, zR = 0;
    // The signs of the two face shears decide which end has the hanger zone: with S = 5, shears of
    // 40 and -40 give 2.5 m to each end, while 40 and 10 give the whole 5 m to the right one.
    if (VdL >= 0 && VdR > 0) zR = g.S;
    else if (VdL < 0 && VdR <= 0) zL = g.S;
    else zL = zR = g.S / 2;
    VdL = std::fabs(VdL);
    VdR = std::fabs(VdR);
    const double gd = std::fabs(VdL - VdR) / g.S, gs = std::fabs(VsL - VsR) / g.S;
    if (zL > g.aL) zL -= g.aL;
    if (zR > g.aR) zR -= g.aR;
    zL *= 100;
    zR *= 100;
    // The critical section lies one total depth beyond the support face, but not past mid-span: h
    // 100, aL 0.25 and no upper part give 1.25 m, cut to 1.0 when S is 2.
    const double dL = std::min(e.h / 100 + g.aL + hu / 100, g.S / 2);
    const double dR = std::min(e.h / 100 + g.aR + hu / 100, g.S / 2);
    const double VdLc = std::max(0.0, VdL - dL * gd), VsLc = std::max(0.0, VsL - dL * gs);
    const double VdRc = std::max(0.0, VdR - dR * gd), VsRc = std::max(0.0, VsR - dR * gs);
    const double half = g.S / 2;
    // Seismic shear is scaled down in a straight line to 0 at mid-span: at 1.25 m of a half length
    // of 2.5 m, half of it is left.
    const double VEL = std::fabs(rec.Get(FR::FoundationValue3, seismic + 1)) * (half - dL) / half;
    const double VER = std::fabs(rec.Get(FR::FoundationValue4, seismic + 1)) * (half - dR) / half;
    double VL = 0, VR = 0;
    double Ah1 = HangerSteel(zL, VdLc, VsLc, VEL, e, hu, bu, hasWall ? &wall : nullptr, VL);
    double Ah2 = HangerSteel(zR, VdRc, VsRc, VER, e, hu, bu, hasWall ? &wall : nullptr, VR);
    // Both sides are in cm here. Zones that together are shorter than the footing's depth get no
    // hanger steel, while the design shear below is still stored.
    if (zL + zR < e.h) Ah1 = Ah2 = 0;
    out.Set(TD::HangerStart, static_cast<float>(Ah1));
    out.Set(TD::HangerEnd, static_cast<float>(Ah2));
    out.Set(TD::DesignShear, static_cast<float>((std::fabs(VL) > std::fabs(VR) ? std::fabs(VL) : std::fabs(VR)) / 1000));

    double sd = 0, ss = 0, se1 = 0, se2 = 0;
    DesignFoundationStirrups(number, Ah1, Ah2, zL, zR, sd, ss, se1, se2, legs, FoundationGroup);
    out.Set(TD::StirrupLegs, Short(legs));
    out.Set(TD::StirrupDiameter, Short(sd));
    out.Set(TD::StirrupSpacing, Short(ss));
    out.Set(TD::StirrupEndSpacing, Short(std::max(se1, se2)));
    FoundationDesign.LargestLegs = std::max(FoundationDesign.LargestLegs, legs);

    if (bu > 0 && hu > 0) {
        const double t = std::max(hu / 100, 1.0);
        // hu 100 and bu 30 give t = 1 and Au = max(0.67, 3) = 3. Bars of 8 mm give 2.51 at 20 cm,
        // too little, and 3.35 at 15 cm, so the spacing becomes 15.
        const double Au = std::max(10 * t * t * (t + 1) / bu, t * bu / 10);
        const double dv = o.UpstandVerticalDiameter;
        double spacing = 20;
        if (FirstBarFrom(dv) > 0 && dv * dv / 127.3 * 100 / 20 < Au && dv * dv / 127.3 * 100 / 15 >= Au) spacing = 15;
        out.Set(TD::VerticalBarDiameter, Short(dv));
        out.Set(TD::VerticalBarSpacing, Short(spacing));
        // Counted from the table's upstand height, also when a wall stands on the span: a height
        // of 60 gives 3 bars, and a height of 0 still gives one.
        std::int32_t count = number >= 1 && number <= 1001
                                 ? common::RoundUp(model::Model.ContinuousFootingTable[number].V13 / 20.0)
                                 : 0;
        if (count == 0) count = 1;
        out.Set(TD::HorizontalBarCount, Short(count));
        const double dh = FirstBarFrom(o.UpstandHorizontalDiameter);
        out.Set(TD::HorizontalBarDiameter, Short(dh > 0 ? dh : o.UpstandHorizontalDiameter));
    }
    for (std::size_t off = 116; off <= 130; off += 2) out.Set(model::I16{off}, std::int16_t{0});
    WriteSpan(i, k, out);
    return k;
}

struct Bars {
    std::int32_t n = 0;
    double d = 0;
};
Bars BarsAt(const TD& r, model::I16 count, model::I16 diameter) { return {r.Get(count), static_cast<double>(r.Get(diameter))}; }
double Sum(const Bars& b) { return SumArea(b.n, b.d); }
void SetBars(TD& r, model::I16 count, model::I16 diameter, const Bars& b) {
    r.Set(count, Short(b.n));
    r.Set(diameter, Short(b.d));
}

}  // namespace

// Pass 3: the additional bars each support needs beyond the bars through it.
std::int32_t DesignFootingSupportBars(std::int32_t i, std::int32_t first, std::int32_t last) {
    FR& rec = model::WorkBuffers.Foundation[0];
    TD& out = FoundationDesign.Design[0];
    rt::Get(model::FoundationFileNo, i, rec);
    rt::Get(model::FoundationDesignFileNo, i, out);
    std::int32_t k = 0;
    // The foundation records on file stay unjoined, so the spans are joined again here, by the
    // same rule as in pass 1.
    MergeOpenSpans(i, k, first, last);
    const double L = std::hypot(rec.Get(FR::X2) - rec.Get(FR::X1), rec.Get(FR::Y2) - rec.Get(FR::Y1));
    if (L == 0 || !std::isfinite(L) || L - rec.Get(FR::StartOffset2) - rec.Get(FR::EndOffset1) < 0.11) return k;
    if (FoundationDesign.LargestLegs > 1) out.Set(TD::StirrupLegs, Short(FoundationDesign.LargestLegs));
    const std::int32_t type = rec.Get(FR::SpanType);
    const Bars bent = BarsAt(out, TD::BentCount, TD::BentDiameter);
    const double A0 = Sum(BarsAt(out, TD::MontageCount, TD::MontageDiameter)) + Sum(bent);
    // SB and ST add up the steel present at the bottom and top of the start support, EB and ET at
    // the end support. Montage and bent bars of this span count at the bottom of both.
    double SB = A0, ST = 0, EB = A0, ET = 0;
    double PB = 0, PT = 0, SP = 0, RPB = 0, RPT = 0;
    double NB = 0, NT = 0, SN = 0, RNB = 0, RNT = 0;
    TD prev, next;
    const bool hasPrev = i > first, hasNext = i + k < last;
    if (hasPrev) {
        rt::Get(model::FoundationDesignFileNo, i - 1, prev);
        PB = Sum(BarsAt(prev, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter));
        PT = Sum(BarsAt(prev, TD::RightTopExtraCount, TD::RightTopExtraDiameter));
        SB += Sum(BarsAt(prev, TD::BentCount, TD::BentDiameter)) + PB;
        ST += PT;
        const Bars straight = BarsAt(prev, TD::StraightCount, TD::StraightDiameter);
        SP = Sum(straight);
        RPB = std::max(prev.Get(TD::TensionArea(3)), prev.Get(TD::CompressionArea(4)));
        RPT = std::max(prev.Get(TD::TensionArea(4)), prev.Get(TD::CompressionArea(3)));
        // A span of type 4 takes over the previous span's straight bars if their area is larger,
        // as type 3 does with the next span's. This happens before SO is summed, so SO includes
        // them.
        if (type == 4 && Sum(BarsAt(out, TD::StraightCount, TD::StraightDiameter)) < SP)
            SetBars(out, TD::StraightCount, TD::StraightDiameter, straight);
    }
    if (hasNext) {
        rt::Get(model::FoundationDesignFileNo, i + k + 1, next);
        NB = Sum(BarsAt(next, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter));
        NT = Sum(BarsAt(next, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter));
        EB += Sum(BarsAt(next, TD::BentCount, TD::BentDiameter)) + NB;
        ET += NT;
        const Bars straight = BarsAt(next, TD::StraightCount, TD::StraightDiameter);
        SN = Sum(straight);
        RNB = std::max(next.Get(TD::TensionArea(1)), next.Get(TD::CompressionArea(2)));
        RNT = std::max(next.Get(TD::TensionArea(2)), next.Get(TD::CompressionArea(1)));
        if (type == 3 && Sum(BarsAt(out, TD::StraightCount, TD::StraightDiameter)) < SN)
            SetBars(out, TD::StraightCount, TD::StraightDiameter, straight);
    }
    const double SO = Sum(BarsAt(out, TD::StraightCount, TD::StraightDiameter));
    // Bottom steel must cover tension under the bottom moment and compression under the top one,
    // and top steel the reverse, hence the crossed slots 1 with 2 and 3 with 4.
    double RB1 = std::max(out.Get(TD::TensionArea(1)), out.Get(TD::CompressionArea(2)));
    double RT1 = std::max(out.Get(TD::TensionArea(2)), out.Get(TD::CompressionArea(1)));
    double RB2 = std::max(out.Get(TD::TensionArea(3)), out.Get(TD::CompressionArea(4)));
    double RT2 = std::max(out.Get(TD::TensionArea(4)), out.Get(TD::CompressionArea(3)));
    RB1 = std::max(RB1, RPB);
    RB2 = std::max(RB2, RNB);
    // At the top, the side with the larger gap between need and straight bars governs and brings
    // its own bars into the sum. A neighbour needing 12 with 4 present (8 short) beats this span's
    // 10 with 5 (5 short): RT1 becomes 12 and ST gains 4.
    if (RPT - SP > RT1 - SO) {
        RT1 = RPT;
        ST += SP;
    } else {
        ST += SO;
    }
    if (RNT - SN > RT2 - SO) {
        RT2 = RNT;
        ET += SN;
    } else {
        ET += SO;
    }
    for (std::size_t off = 116; off <= 130; off += 2) out.Set(model::I16{off}, std::int16_t{0});
    // Bars for a support: into the neighbour's end bars when it already
    // holds some there (enlarged only), else into this span's own field.
    auto place = [&](double area, double held, TD& other, std::int32_t otherRecord, model::I16 oc, model::I16 od,
                     model::I16 c, model::I16 d) {
        Bars b;
        FoundationBarsForArea(area, b.n, b.d, 1);
        if (held != 0) {
            if (BarArea(b.n, b.d) > BarArea(other.Get(oc), other.Get(od))) {
                SetBars(other, oc, od, b);
                // The bottom and top calls work on the same neighbour record in memory, so the
                // second write keeps what the first one changed.
                rt::Put(model::FoundationDesignFileNo, otherRecord, other);
            }
        } else {
            SetBars(out, c, d, b);
        }
    };
    // The footing's two outer supports have no neighbour span: their bars
    // go to the span's own fields like any support without one.
    {
        // Held bars are counted in SB but would be replaced by the new set, so their area is added
        // back: a need of 20 with 16 present, 5 of them held, asks for a set of 20 - 16 + 5 = 9.
        place(RB1 - SB + PB, PB, prev, i - 1, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter,
              TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter);
        place(RT1 - ST + PT, PT, prev, i - 1, TD::RightTopExtraCount, TD::RightTopExtraDiameter,
              TD::LeftTopExtraCount, TD::LeftTopExtraDiameter);
    }
    {
        place(RB2 - EB + NB, NB, next, i + k + 1, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter,
              TD::RightBottomExtraCount, TD::RightBottomExtraDiameter);
        place(RT2 - ET + NT, NT, next, i + k + 1, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter,
              TD::RightTopExtraCount, TD::RightTopExtraDiameter);
    }
    WriteSpan(i, k, out);
    return k;
}

// Extends the span in Foundation[0], which the caller has loaded, over the following spans until
// one ends on a column. The file keeps the separate spans; only the work copy changes. Slot 1 of
// the foundation and design buffers is used on the way, so callers must not keep values there.
void MergeOpenSpans(std::int32_t record, std::int32_t& merged, std::int32_t first, std::int32_t last) {
    FR& rec = model::WorkBuffers.Foundation[0];
    FR& other = model::WorkBuffers.Foundation[1];
    TD& otherDesign = FoundationDesign.Design[1];
    merged = 0;
    rt::Get(model::FoundationDesignFileNo, record, otherDesign);
    if (rec.Get(FR::EndJoint) == 0 || rec.Get(FR::ColumnB) > 0 || record >= last) return;
    for (std::int32_t j = record + 1; j <= last; ++j) {
        rt::Get(model::FoundationFileNo, j, other);
        const bool differ = other.Get(FR::SpanType) != rec.Get(FR::SpanType);
        if (differ && (record == first || record == last - 1)) return;
        ++merged;
        if (other.Get(FR::EndJoint) > 0 && other.Get(FR::ColumnB) > 0) break;
    }
    rt::Get(model::FoundationFileNo, record + merged, other);
    rt::Get(model::FoundationDesignFileNo, record + merged, otherDesign);
    rec.Set(FR::ColumnB, other.Get(FR::ColumnB));
    rec.Set(FR::EndJoint, other.Get(FR::EndJoint));
    rec.Set(FR::EndOffset1, other.Get(FR::EndOffset1));
    rec.Set(FR::EndOffset2, other.Get(FR::EndOffset2));
    rec.Set(FR::X2, other.Get(FR::X2));
    rec.Set(FR::Y2, other.Get(FR::Y2));
    // FoundationValue4 is the end shear that AtFaces reads, so it comes from the far record;
    // FoundationValue3, the start shear, is left alone.
    for (int c = 1; c <= 16; ++c) {
        rec.Set(FR::FoundationValue2, c, other.Get(FR::FoundationValue2, c));
        rec.Set(FR::FoundationValue4, c, other.Get(FR::FoundationValue4, c));
    }
    rec.Set(FR::MaxSpanMoment, std::max(rec.Get(FR::MaxSpanMoment), other.Get(FR::MaxSpanMoment)));
}

void FootingSoilPressure(std::int32_t node, std::int32_t code, double length, double& pressure) {
    using SR = model::SoilRecord;
    auto& st = FoundationDesign;
    // The index of soil records is built on first use and reused until SoilRecordsRead is cleared.
    if (!st.SoilRecordsRead) {
        st.SoilRecordsRead = true;
        st.Soil = model::SoilJointIndex{};
        st.Soil.Build(model::SoilFileNo);
    }
    if (!st.Soil.HasSettlement(node)) return;
    const SR& own = st.Soil.Settlement(node);
    const SR& line = st.Soil.Rotation(node, code);
    // Settlement at the node plus rotation times distance: 0.010 with 0.002 over a length of 3
    // gives 0.016.
    auto value = [&](int j) { return own.Get(SR::Values, j + 1) + line.Get(SR::Values, j + 1) * length; };
    const double ks = model::Model.SubgradeModulus;
    const double sigma = (value(0) + value(1) + value(7)) * ks;
    // The pressure is only ever raised, so a caller that passes the same variable for span after
    // span ends with the largest.
    if (sigma > pressure) pressure = sigma;
    double E1 = 0;
    for (int j = 8; j <= 11; ++j) E1 = std::max(E1, value(j));
    if (FoundationDesign.Options.SeismicDirectionValue == 2) E1 = std::max({E1, value(20), value(21)});
    const double E2 = std::max({0.0, value(12), value(13)});
    const double E = std::fabs(E2) >= std::fabs(E1) ? E2 : E1;
    // The seismic sum is divided by 1.33 so that it compares with the static pressure: 20 with 10
    // from the earthquake gives 30 / 1.33 = 22.6, which beats 20.
    const double seismic = (std::fabs(E) * ks + sigma) / 1.33;
    if (seismic > pressure) pressure = seismic;
}

// The passes depend on their order through the design file. Pass 1 writes the spans, pass 2 evens
// out the montage bars that pass 3 counts as present, and pass 4 finds the soil pressure that
// loads the slab of pass 5. Pass 5 writes to the first record only, and pass 6 spreads its result.
// An empty range or a closed file returns with nothing changed.
void DesignContinuousFooting(std::int32_t first, std::int32_t last, std::int32_t resizeMode) {
    auto& o = FoundationDesign.Options;
    auto& mat = common::Materials;
    const long long records = rt::Files.IsOpen(model::FoundationFileNo)
                                  ? rt::Files.LOF(model::FoundationFileNo) / static_cast<long long>(FR::Size)
                                  : 0;
    first = std::max<std::int32_t>(first, 1);
    last = static_cast<std::int32_t>(std::min<long long>(last, records));
    if (first > last || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return;
    FoundationDesign.LargestSteelRatio = o.SeismicGroupFirst == 1 && o.AdditionalSeismicValue > 0 ? 0.03 : 0.04;
    // HangerSteel divides by the current steel factor, so the factors are set before pass 1.
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    // Reset for each footing, or the legs of an earlier one would carry over into pass 3.
    FoundationDesign.LargestLegs = 0;
    FR& rec = model::WorkBuffers.Foundation[0];
    TD& out = FoundationDesign.Design[0];

    // Pass 1: every span.
    for (std::int32_t i = first; i <= last;) i += 1 + DesignSpan(i, first, last);

    // Pass 2: the largest montage set of the footing in every record.
    Bars montage;
    double best = 0;
    for (std::int32_t i = first; i <= last; ++i) {
        rt::Get(model::FoundationDesignFileNo, i, out);
        const Bars b = BarsAt(out, TD::MontageCount, TD::MontageDiameter);
        if (BarArea(b.n, b.d) > best) {
            best = BarArea(b.n, b.d);
            montage = b;
        }
    }
    // The common set must be on file before pass 3, which reads it as steel already present.
    for (std::int32_t i = first; i <= last; ++i) {
        rt::Get(model::FoundationDesignFileNo, i, out);
        SetBars(out, TD::MontageCount, TD::MontageDiameter, montage);
        rt::Put(model::FoundationDesignFileNo, i, out);
    }

    // Pass 3: additional support bars.
    for (std::int32_t i = first; i <= last;) i += 1 + DesignFootingSupportBars(i, first, last);

    // Pass 4: the largest soil pressure under the footing.
    double p = 0;
    for (std::int32_t i = first; i <= last;) {
        rt::Get(model::FoundationFileNo, i, rec);
        std::int32_t k = 0;
        MergeOpenSpans(i, k, first, last);
        const double dx = rec.Get(FR::X2) - rec.Get(FR::X1), dy = rec.Get(FR::Y2) - rec.Get(FR::Y1);
        const double L = std::hypot(dx, dy);
        if (L != 0 && std::isfinite(L) && L - rec.Get(FR::StartOffset2) - rec.Get(FR::EndOffset1) >= 0.11) {
            const std::int32_t code = dx > dy ? 2 : 1;
            const double length = dx > dy ? dx : dy;
            // A span with a column and a joint at its start is measured at that joint, where the
            // length of 0 drops the rotation term; otherwise the end joint is used, with its
            // rotation over the length.
            if (rec.Get(FR::ColumnA) > 0 && rec.Get(FR::StartJoint) >= 1)
                FootingSoilPressure(rec.Get(FR::StartJoint), 3, 0, p);
            else
                FootingSoilPressure(rec.Get(FR::EndJoint), code, length, p);
        }
        i += 1 + k;
    }

    // Pass 5: the base slab, a cantilever strip 1 m wide.
    rt::Get(model::FoundationFileNo, first, rec);
    const std::int32_t number = rec.Get(FR::FoundationNumber);
    const FootingEntry e = EntryOf(number);
    // The overhang in metres, halved when the slab projects on both sides: B 200 and bw 40 give
    // 0.8, or 1.6 for a one-sided footing. With 0.8 and a pressure of 20 the moment is 0.64 * 20 /
    // 2 = 6.4.
    const double lc = (e.B - e.bw) / (e.OneSided ? 100.0 : 200.0);
    const double Ms = lc * lc * p / 2;
    double t = resizeMode == 1 ? FoundationDesign.ResizeSlabThickness : e.SlabThickness > 0 ? e.SlabThickness : 20;
    auto slab = [&] {
        Section s = Design(0, 100, t, 0, 0, 0, 0, Ms);
        // The strip is 100 cm wide, so a thickness of 30 with a minimum ratio of 0.002 gets at
        // least 6 cm² even under a small moment.
        s.As = std::max(s.As, 100 * t * engineering::SectionDesign.FoundationMinRatio);
        return s;
    };
    Section s = slab();
    if (resizeMode == 1 && number >= 1 && number <= 1001) {
        std::int16_t& plate = model::foundationfields::StripPlateDepth(model::Model.ContinuousFootingTable[number]);
        // plate refers to the model's own table, so resizing changes the footing itself.
        // SizesChanged is raised only when the rounded thickness differs, and the test must come
        // before the assignment.
        if (plate != Short(t)) FoundationDesign.SizesChanged = 2;
        plate = Short(t);
        s = slab();
    }
    rt::Get(model::FoundationDesignFileNo, first, out);
    t = std::max(t, o.MinSlabThickness);
    out.Set(TD::BaseSlabDepth, Short(t));
    out.Set(TD::BaseSlabArea, static_cast<float>(s.As));
    out.Set(TD::BaseSlabStress, static_cast<float>(s.Concrete));
    double d = 0, spacing = 0;
    std::int32_t n = 0;
    SpacingBarsForArea(s.As, d, n, spacing, 100);
    out.Set(TD::BaseSlabBarDiameter, Short(d));
    out.Set(TD::BaseSlabBarSpacing, Short(spacing));
    rt::Put(model::FoundationDesignFileNo, first, out);

    // Pass 6: one montage set and one base slab for the whole footing.
    TD montageFrom, slabFrom;
    // Each set is taken whole from the first record where it is complete, with the two searched
    // for separately; a set that is found nowhere leaves the records' own fields as they are.
    bool haveMontage = false, haveSlab = false;
    for (std::int32_t i = first; i <= last && !(haveMontage && haveSlab); ++i) {
        rt::Get(model::FoundationDesignFileNo, i, out);
        if (!haveMontage && out.Get(TD::MontageCount) > 0 && out.Get(TD::MontageDiameter) > 0) {
            montageFrom = out;
            haveMontage = true;
        }
        if (!haveSlab && out.Get(TD::BaseSlabDepth) > 0 && out.Get(TD::BaseSlabBarDiameter) > 0) {
            slabFrom = out;
            haveSlab = true;
        }
    }
    for (std::int32_t i = first; i <= last; ++i) {
        rt::Get(model::FoundationDesignFileNo, i, out);
        if (haveMontage) {
            out.Set(TD::MontageCount, montageFrom.Get(TD::MontageCount));
            out.Set(TD::MontageDiameter, montageFrom.Get(TD::MontageDiameter));
        }
        if (haveSlab) {
            out.Set(TD::BaseSlabDepth, slabFrom.Get(TD::BaseSlabDepth));
            out.Set(TD::BaseSlabBarDiameter, slabFrom.Get(TD::BaseSlabBarDiameter));
            out.Set(TD::BaseSlabBarSpacing, slabFrom.Get(TD::BaseSlabBarSpacing));
            out.Set(TD::BaseSlabArea, slabFrom.Get(TD::BaseSlabArea));
            out.Set(TD::BaseSlabStress, slabFrom.Get(TD::BaseSlabStress));
        }
        rt::Put(model::FoundationDesignFileNo, i, out);
    }
}

}  // namespace virmon
