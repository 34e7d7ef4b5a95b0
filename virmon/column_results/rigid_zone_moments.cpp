/*
 * Turns the packed combination code of a design case into a design moment, with texts that show
 * how the sum arose. RigidZoneMomentOf does the work: it may swap in finite-element forces, splits
 * the code into load case numbers, picks factors, may zero rigid zone lengths and adds up the
 * moments of one direction. The public entries differ in whether texts are made. Factors are read
 * from the shared ColumnFactors, so ColumnFactorsFromProject has to run first. The member record
 * is changed on the way, so a caller that needs its original forces must keep a copy.
 */
#include "virmon/column_results/rigid_zone_moments.h"

#include "model/settings/options_file.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace virmon {

ColumnDesignFactors ColumnFactors;
RigidZoneTextState RigidZoneTexts;

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Load factors, user combinations and the vertical earthquake option are not touched here. Call it
// again when the project or its options change, since the moment routines read the copies.
void ColumnFactorsFromProject() {
    ColumnDesignFactors& f = ColumnFactors;
    const common::MaterialState& m = common::Materials;
    f.BehaviourFactorX = m.BehaviourFactorX;
    f.BehaviourFactorY = m.BehaviourFactorY;
    f.MemberROption = m.MemberBehaviourMode;
    const std::int32_t code = m.SeismicCodeIndex;
    // This flag gates both the vertical earthquake term and the switching off of the over-beam
    // magnifier.
    f.ModernSeismicCode = code == 6 || code == 8 || code == 9 ? 1 : 0;
    f.SpectrumSds = model::GroundMotionSpectraOf(model::Model).Sds[2];
    f.FeaAnalysis = model::ResultFiles.FeaResultsFlag == 1.0f;
    // A zero or negative option falls back to 1, since 0 would wipe out the moments of columns
    // standing on beams.
    f.OverBeamFactor = model::Options.Value[2][5] > 0 ? model::Options.Value[2][5] : 1;
}

// With factor 1.5, support 2 gives 1.5 and support 1 gives (1.5 + 1) / 2 = 1.25.
double ColumnOverBeamMagnifier(std::int32_t support, double factor, bool switchedOff) {
    if (switchedOff) return 1;
    return support == 2 ? factor : support == 1 ? (factor + 1) / 2 : 1;
}

double OverBeamMagnifier(const model::VerticalMemberRecord& col) {
    const ColumnDesignFactors& f = ColumnFactors;
    return ColumnOverBeamMagnifier(col.Get(model::VerticalMemberRecord::OverBeamSupport), f.OverBeamFactor,
                                   f.ModernSeismicCode == 1 && f.VerticalQuakeOption >= 1);
}

void DesignMomentMagnifiers(const model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars, double& fx,
                            double& fy) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    // The parts multiply: BetaX 1.2, Cx 1.1 and an over-beam magnifier of 1.25 give fx = 1.65.
    fx = bars.Get(VR::BetaX);
    fy = bars.Get(VR::BetaY);
    // The member's own factors Cx and Cy stand in the record's two strong-column words.
    if (ColumnFactors.ColumnFactorsPresent == 1) {
        fx *= col.Get(VM::StrongColumnCheck1);
        fy *= col.Get(VM::StrongColumnCheck2);
    }
    const double b = OverBeamMagnifier(col);
    fx *= b;
    fy *= b;
}

namespace {

float FaceMoment(float M, float V, std::int16_t zone) { return engineering::RigidZoneFaceMoment(M, V, zone); }

// Number of the highest set bit among bits first..last; 0 when none is set.
std::int32_t HighestBit(std::uint32_t code, int first, int last) {
    // Scans downwards, so bits 3 and 5 together give 5. The bit number doubles as the load case
    // number, and 0 can mean none because the ranges asked for start at 2 or above.
    for (int b = last; b >= first; --b)
        if (code & (1u << b)) return b;
    return 0;
}

// Seven significant digits, no trailing zeros, a zero before the point.
std::string General(double v) {
    std::string s = rt::Trim(rt::Str(static_cast<float>(v)));
    if (s.rfind(".", 0) == 0) s.insert(0, "0");
    else if (s.rfind("-.", 0) == 0) s.insert(1, "0");
    return s;
}
std::string Whole(std::int32_t v) { return std::to_string(v); }

// The member's own R counts only when the option is on and R is not 0; otherwise the building's
// factor is used.
double MemberFactor(float memberR, double building) {
    return ColumnFactors.MemberROption != 0 && memberR != 0 ? memberR : building;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so the loop ends even if `to` contains `from`.
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p)) {
        s.replace(p, from.size(), to);
        p += to.size();
    }
}

// The forces of finite-element part element `element` in place of the
// record's own load cases; load cases past the part record's 20 read as 0.
void TakeFeaForces(VM& col, std::int32_t element) {
    const ColumnDesignFactors& f = ColumnFactors;
    std::array<float, 243> v{};
    // Without a finite-element model read the record keeps its own forces.
    if (!f.FeaRecord || !f.FeaRecord(element, v)) return;
    // Offsets are bytes into 4-byte floats and cases count from 1, so the top x moment of case 3
    // is value 24 / 4 + 3 = 9. Case 21 would already read the next block, hence the limit of 20.
    const auto a = [&](std::size_t offset, std::int32_t L) { return L <= 20 ? v[offset / 4 + static_cast<std::size_t>(L)] : 0.0f; };
    // Load cases above this count keep the record's own values.
    const std::int32_t count = std::min(f.FeaLoadCaseCount, 22);
    for (std::int32_t L = 1; L <= count; ++L) {
        // The x moments and both shears change sign, the y moments do not. The face moment
        // combines moment and shear, so these signs belong together.
        col.Set(VM::TopMomentX, L, -a(24, L));
        col.Set(VM::BottomMomentX, L, -a(108, L));
        col.Set(VM::TopMomentY, L, a(192, L));
        col.Set(VM::BottomMomentY, L, a(276, L));
        col.Set(VM::ShearX, L, -a(444, L));
        col.Set(VM::ShearY, L, -a(612, L));
    }
}

// Moment fields of one direction.
struct Direction {
    rt::LoadCaseField top, bottom, shear;
    model::I16 zone;
};
// One routine serves both axes through these sets; the moments, shear and zone in a set must
// belong to the same axis.
constexpr Direction XFields{VM::TopMomentX, VM::BottomMomentX, VM::ShearX, VM::RigidZoneX};
constexpr Direction YFields{VM::TopMomentY, VM::BottomMomentY, VM::ShearY, VM::RigidZoneY};

float FaceMomentOf(const VM& col, const Direction& d, std::int32_t k) {
    return FaceMoment(col.Get(d.top, k), col.Get(d.shear, k), col.Get(d.zone));
}

}  // namespace

float column_results::RigidZoneMomentX(const VM& col, std::int32_t k) { return FaceMomentOf(col, XFields, k); }
float column_results::RigidZoneMomentY(const VM& col, std::int32_t k) { return FaceMomentOf(col, YFields, k); }

namespace {

// The order matters: forces are replaced before the zone check, which tests the dead load now in
// use, and the zones are settled before any moment is summed. The texts follow the number and do
// not change it.
void RigidZoneMomentOf(VM& col, const VR& bars, std::int32_t designCase, double& designMoment, std::string& explanation,
                       float memberR, std::int32_t memberKind, bool orthogonal, bool texts, RigidZoneTextState& t) {
    const ColumnDesignFactors& f = ColumnFactors;
    const double Rmx = MemberFactor(memberR, f.BehaviourFactorX);
    const double Rmy = MemberFactor(memberR, f.BehaviourFactorY);
    designMoment = 0;
    // Cases 1, 2 and 5 sum the y fields, the others the x fields. A case outside 1 to 6 gets code
    // 0, which decodes to the factored dead load moment at the bottom end.
    const bool yDirection = designCase == 1 || designCase == 2 || designCase == 5;
    const std::int32_t code = designCase >= 1 && designCase <= 6 ? bars.Get(VR::DesignCombinationCode(designCase)) : 0;
    explanation.clear();
    t.DesignMomentText.clear();
    // The user combination number starts at bit 23 and the factor table ends at row 30, so from 31
    // on the moment stays 0.
    if (code >= 31 * (1 << 23)) return;

    // Finite-element parts.
    const bool feaParts = memberKind == 0 && f.FeaAnalysis && col.Get(VM::FeaPieceCount) > 1;
    const std::int32_t part = feaParts ? bars.Get(VR::CaseFeaPart(designCase)) : 0;
    if (feaParts && part >= 1 && part <= 10) {
        TakeFeaForces(col, static_cast<std::uint16_t>(col.Get(VM::FeaPiece(part))));
        // Parts after the first have no rigid zone, so their end moments are used unreduced.
        if (part > 1) {
            col.Set(VM::RigidZoneX, std::int16_t{0});
            col.Set(VM::RigidZoneY, std::int16_t{0});
        }
    }

    // Decode the combination code.
    const auto u = static_cast<std::uint32_t>(code);
    const bool topEnd = (u & 1u) != 0;
    const double s = (u & 2u) != 0 ? -1 : 1;
    const std::int32_t q = HighestBit(u, 2, 7);
    const std::int32_t z = (u & (1u << 8)) != 0 ? 8 : 0;
    std::int32_t e = HighestBit(u, 9, 12);
    // Cases 16 and 17 override an earthquake case from bits 9 to 12, and 17 wins over 16.
    if (u & (1u << 16)) e = 16;
    if (u & (1u << 17)) e = 17;
    const std::int32_t w = HighestBit(u, 13, 14);
    const std::int32_t tl = (u & (1u << 15)) != 0 ? 15 : 0;
    // Bit 17 also marks case 17 above; the test e < 16 keeps it from counting twice.
    const std::int32_t wl = f.WallEffectOption > 0 && e < 16 ? HighestBit(u, 17, 20) : 0;
    const std::int32_t th = HighestBit(u, 21, 22);
    std::int32_t I = static_cast<std::int32_t>(u >> 23);
    // A number beyond the loaded combinations falls back to the standard factors.
    if (I > f.UserCombinationCount) I = 0;
    const bool flatSlab = e == 16 || e == 17;

    // Factors.
    double Gf = 0, Qf = 0;
    // By default 1.4 and 1.6 apply without earthquake or wind. With either, cases 1 to 4 take 1
    // and 1, while 5 and 6 take the reduced pair, 1.0 and 0 by default.
    if (e == 0 && w == 0) {
        Gf = f.DeadLoadFactor;
        Qf = f.LiveLoadFactor;
    } else if (designCase < 5) {
        Gf = Qf = 1;
    } else {
        Gf = f.ReducedDeadFactor;
        Qf = f.ReducedLiveFactor;
    }
    double Zf = 1, Tf = 1;
    if (I > 0) {
        Gf = f.CombinationFactors[I][1];
        Qf = f.CombinationFactors[I][2];
        Zf = f.CombinationFactors[I][3];
        Tf = f.CombinationFactors[I][6];
    }

    // Zones too long for the dead load.
    for (const Direction& d : {XFields, YFields}) {
        // Zone lengths are in cm: a shear of 2 t over 50 cm takes off 1.0 t·m, and for a top
        // moment of 1.2 the limit is 0.96, so the zone is zeroed. This is stored in the record and
        // so holds for the other load cases and the texts too.
        const auto reduction = static_cast<float>(std::fabs(col.Get(d.shear, 1)) * col.Get(d.zone) / 100.0);
        const auto limit = static_cast<float>(0.8 * std::fabs(col.Get(d.top, 1)));
        if (reduction > limit) col.Set(d.zone, std::int16_t{0});
    }

    const Direction& dir = yDirection ? YFields : XFields;
    const auto M = [&](std::int32_t k) { return topEnd ? FaceMomentOf(col, dir, k) : col.Get(dir.bottom, k); };
    // Each product is rounded to single precision before it joins the double sum; leaving this out
    // would shift the last digits.
    const auto term = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    designMoment = term(Gf * M(1));
    if (q) designMoment += term(Qf * M(q));
    if (z) designMoment += term(Zf * M(8));
    if (tl) designMoment += term(Tf * M(15));
    if (e) {
        // Flat slab cases enlarge the sum in its own direction and ignore s: -3 with a case moment
        // of 2 becomes -5, and a sum of 0 counts as negative. The gravity terms must therefore be
        // in the sum already.
        if (flatSlab) designMoment += designMoment > 0 ? term(std::fabs(M(e))) : -term(std::fabs(M(e)));
        else designMoment += term(s * M(e));
    }
    const bool verticalQuake = f.ModernSeismicCode == 1 && e != 0 && f.VerticalQuakeOption > 0;
    const double sdsShare = 2.0 / 3.0 * f.SpectrumSds;
    // With Sds 1.2 the share is 0.8, so 0.24 of the dead load moment is added, or taken off when
    // the dead factor is below 1.
    if (verticalQuake) designMoment += term((Gf < 1 ? -1 : 1) * 0.3 * sdsShare * M(1));
    if (w) designMoment += term(s * M(w));
    if (wl) designMoment += term(s * M(wl));
    // This is the one term divided by a behaviour factor, that of the summed direction.
    if (th) designMoment += term(s * M(th) / (yDirection ? Rmy : Rmx));

    // DesignMomentText and the explanation were cleared on entry, so after this no text is left
    // over.
    if (!texts) {
        t.MdxFormulaText.clear();
        t.MdyFormulaText.clear();
        t.FlatSlabNoteText.clear();
        return;
    }

    // Combination text.
    const std::string sign = s < 0 ? "-" : "+";
    std::string text = topEnd ? common::LangText(" ust > ", " top > ") : common::LangText(" alt > ", " bot > ");
    if (Gf != 1) text += General(Gf) + " × ";
    text += "G(1) ";
    if (q) text += "+ " + (Qf > 0 && Qf != 1 ? General(Qf) + " × " : std::string()) + "Q(" + Whole(q) + ") ";
    if (z) text += "+ " + (I > 0 && Zf != 1 ? General(Zf) + " × " : std::string()) + "Z(8) ";
    if (tl) text += "+ " + (I > 0 && Tf != 1 ? General(Tf) + " × " : std::string()) + "T(15) ";
    if (e) text += sign + " E(" + Whole(e) + ") ";
    if (verticalQuake) text += Gf < 1 ? "- 0.3×Ez " : "+ 0.3×Ez ";
    if (w) text += sign + "W(" + Whole(w) + ")";
    if (wl) text += sign + "WL(" + Whole(wl) + ")";
    if (th) text += sign + "TH(" + Whole(th) + ")";
    if (feaParts) text = Whole(part) + common::LangText(". sıra ", ". part ") + text;
    // A bottom-end moment has no zone reduction to explain; the carriage return parts this line
    // from the combination.
    if (topEnd) {
        t.DesignMomentText = "Md = Mu - T × A ,  Ax=" + common::FormatDec2(col.Get(VM::RigidZoneX) / 100.0) +
                             "m ,  Ay=" + common::FormatDec2(col.Get(VM::RigidZoneY) / 100.0) +
                             common::LangText("m  Rijit bolge", "m  Rigid zone ") + "\r";
    }
    t.DesignMomentText += text;
    explanation = common::LangText("Kombinasyon:", "Combination:") + text;

    // Formula texts.
    std::string ratio;
    // The ratio brings its own opening bracket, such as 8/6×( for a building R of 8 and a member R
    // of 6, so the closing bracket of the earthquake term still matches.
    if (f.MemberROption > 0 && Rmx > 0 && Rmy > 0) {
        if (Rmx != f.BehaviourFactorX && (designCase == 2 || designCase == 5))
            ratio = General(f.BehaviourFactorX) + "/" + General(Rmx) + "×(";
        else if (Rmy != f.BehaviourFactorY && (designCase == 4 || designCase == 6))
            ratio = General(f.BehaviourFactorY) + "/" + General(Rmy) + "×(";
    }
    // Both axes are written whatever the design case, so one of the two lines is not for the axis
    // that was summed.
    const auto formula = [&](const Direction& d, const char* head, double Rm, bool xText) {
        const std::string zone = common::FormatDec2(col.Get(d.zone) / 100.0);
        const auto X = [&](std::int32_t k) {
            if (!topEnd) return common::FormatScaled3(col.Get(d.bottom, k));
            return common::FormatScaled3(col.Get(d.top, k)) + "-" + common::FormatScaled3(col.Get(d.shear, k)) + "×" + zone;
        };
        std::string m = std::string(head) + common::FormatDec2(Gf) + "×(" + X(1) + ")";
        if (q) m += "+" + common::FormatDec2(Qf) + "×(" + X(q) + ")";
        if (z) m += "+" + common::FormatDec2(Zf) + "×(" + X(8) + ")";
        if (tl) m += "+" + common::FormatDec2(Tf) + "×(" + X(15) + ")";
        if (e) {
            m += sign + (ratio.empty() ? std::string("(") : ratio);
            if (topEnd)
                m += common::FormatScaled3(std::fabs(col.Get(d.top, e))) + "-" +
                     common::FormatScaled3(std::fabs(col.Get(d.shear, e))) + "×" + zone;
            else
                m += common::FormatScaled3(std::fabs(col.Get(d.bottom, e)));
            if (Gf > 0 && orthogonal) {
                const rt::LoadCaseField& xs = topEnd ? VM::TopMomentX : VM::BottomMomentX;
                const rt::LoadCaseField& ys = topEnd ? VM::TopMomentY : VM::BottomMomentY;
                double vx = std::max(std::fabs(col.Get(xs, 11)), std::fabs(col.Get(xs, 12)));
                double vy = std::max(std::fabs(col.Get(ys, 9)), std::fabs(col.Get(ys, 10)));
                if (e >= 11) vx = 0;
                else vy = 0;
                m += "+0.3×" + common::FormatScaled3(xText ? vx : vy);
            }
            m += ")";
        }
        if (verticalQuake) {
            const double M1 = topEnd ? FaceMomentOf(col, d, 1) : col.Get(d.bottom, 1);
            m += (Gf < 1 ? " - 0.3×(" : " + 0.3×(") + common::FormatScaled3(std::fabs(M1 * sdsShare)) + ")";
        }
        if (w) m += "+×(" + X(w) + ")";
        if (wl) m += "+×(" + X(wl) + ")";
        if (th) m += "+×(" + X(th) + ")/" + common::FormatNum(Rm, "#0.##");
        // A negative shear behind the minus sign gives 1.200--0.500, which becomes 1.200+0.500.
        // This pass goes first because it can itself leave a ++ for the next.
        ReplaceAll(m, "--", "+");
        ReplaceAll(m, "++", "+");
        return m;
    };
    t.MdxFormulaText = formula(XFields, "Mdx=", Rmx, true);
    t.MdyFormulaText = formula(YFields, "Mdy=", Rmy, false);
    t.FlatSlabNoteText = flatSlab ? common::LangText("Kirişsiz plaklarda, kolon iki ucu mafsal durumu",
                                                     "In slabs without beams, column two end joint condition")
                                  : std::string();
}

}  // namespace

void RigidZoneMoments(VM& col, const VR& bars, std::int32_t designCase, double& designMoment, std::string& explanation,
                      float memberR, std::int32_t memberKind, bool orthogonal) {
    // The texts land in the shared RigidZoneTexts, so read them before the next call.
    RigidZoneMomentOf(col, bars, designCase, designMoment, explanation, memberR, memberKind, orthogonal, true,
                      RigidZoneTexts);
}

double RigidZoneDesignMoment(VM& col, const VR& bars, std::int32_t designCase, float memberR, std::int32_t memberKind) {
    return RigidZoneDesignMoment(col, bars, designCase, memberR, memberKind, RigidZoneTexts);
}

double RigidZoneDesignMoment(VM& col, const VR& bars, std::int32_t designCase, float memberR, std::int32_t memberKind,
                             RigidZoneTextState& texts) {
    double designMoment = 0;
    std::string explanation;
    // Turning off texts and the orthogonal share leaves the number as it is; col may still be
    // changed.
    RigidZoneMomentOf(col, bars, designCase, designMoment, explanation, memberR, memberKind, false, false, texts);
    return designMoment;
}

}  // namespace virmon
