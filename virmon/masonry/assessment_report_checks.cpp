// The assessment's wall checks: the legend and strength values, the axial
// stress and slenderness check of the risk path, the shear stress check of
// the design path with the edge concrete a pier needs, the shear capacity
// check of either path (the storey sums; the verdicts written back on the
// design path) and the storey verdict of the risk path.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "engineering/masonry/wall_bracing.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/masonry/assessment_report_run.h"
#include "virmon/masonry/piers_options.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon::masonry_assessment {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::BeamRecord;
using model::Model;
using VM = model::VerticalMemberRecord;

// Trimmed so that no blank comes between "Ra=" and the number.
std::string Plain(float v) { return rt::Trim(rt::Str(v)); }

// The knowledge level factor of an existing building, else 1.
double Kappa(const Run& run) { return run.Existing ? model::KnowledgeLevelFactor(Model) : 1.0; }

// The live-load factor n of the walls: the assessment's live-load share, the
// first of the project's packed factors (the printed masonry chapter takes
// the header's participation factor instead).
double WallLiveLoadFactor() { return model::AssessmentLiveLoadFactor(Model); }

// A setting of zero means not given and is read as 0.25; the legend prints the same substitute
// that the calculation uses.
double Ratio() { return ShearStrengthRatio() == 0 ? 0.25 : ShearStrengthRatio(); }
// As with the ratio, zero stands for not given and becomes 0.5.
double Mu() { return FrictionCoefficient() == 0 ? 0.5 : FrictionCoefficient(); }

// Row c of the masonry strength table while it belongs to material class c.
bool RowBelongs(std::int32_t c) {
    // Only classes 1 to 5 can have a strength row; the bounds are tested before either table is
    // indexed.
    if (c < 1 || c > 5 || c > decltype(Model.MaterialTable)::UBound()) return false;
    const model::MaterialEntry& e = Model.MaterialTable[c];
    // Exact equality on purpose or not, one changed digit in modulus or strength detaches the row:
    // its shear strength is then neither listed in the legend nor passed on as RowTauO.
    return Model.MasonryTable[c][1] == e.ElasticModulus && Model.MasonryTable[c][2] == e.MaterialConcreteStrength;
}

// Switches the globally current material to element material 0 to read the concrete class. That
// setting stays changed on return, so a caller that still needs the wall's own material has to
// select it again.
double Fctd() {
    common::SetElementMaterial(0);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    return ConcreteTensileStrength(fck, common::MaterialFactor(5));
}

// Gathers the inputs of one pier from its own fields, the material tables and the settings, and
// hands them to WallStrengthOf, so the three checks work from the same strengths. `n` weights the
// live load; `absolute` is passed on as the choice of an absolute axial force.
WallStrengthValues ComputeWallStrength(const Run& run, MasonryWallSegment& p, double n, bool absolute) {
    const std::int32_t m = Model.BeamTable[p.BeamNo].MaterialNumber;
    common::SetElementMaterial(m);
    // Changes the pier itself: under the risky-building rules edge concrete does not count, and
    // later size texts of this pier show none. The checks therefore call this function before
    // WallSizeText.
    if (run.Risk) p.Bc = 0;
    WallStrengthInputs in;
    in.Bw = p.Bw, in.Lw = p.Lw, in.Bc = p.Bc, in.Ng = p.Ng, in.Nq = p.Nq;
    in.LiveLoadFactor = n;
    in.AbsoluteAxial = absolute;
    in.TooShort = p.TooShort == 1;
    in.Kappa = Kappa(run);
    // Must be read before Fctd() below, which moves the current material away from the wall's.
    in.ClassStrength = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    // Zero tells the calculation that the table gives no shear strength of its own for this
    // material.
    in.RowTauO = RowBelongs(m) && Model.MasonryTable[m][3] > 0 ? Model.MasonryTable[m][3] : 0;
    in.ShearStrengthRatio = Ratio();
    in.Friction = Mu();
    in.Fctd = Fctd();
    // Undoes the switch made inside Fctd(), so the strength rules and the caller find the wall's
    // material current.
    common::SetElementMaterial(m);
    return WallStrengthOf(in, engineering::masonry::ViewerWallStrengthRules);
}

// The storey is the leading part of the member number: 305 with a divisor of 100 gives storey 3. A
// divisor of zero gives storey 0 instead of a division by zero.
std::int32_t StoreyOf(const MasonryWallSegment& p) {
    return Model.BeamDivisor != 0 ? Model.BeamTable[p.BeamNo].Number / Model.BeamDivisor : 0;
}

// Gives write access to column k of a storey's sums. Column 0 is the total capacity, 1 and 2 the
// capacity of walls along X and along Y, 3 and 4 the shears in X and Y, and 5 and 6 the part of
// those shears that falls on failing piers.
double& Sum(std::int32_t storey, int k) {
    static double outside = 0;
    // A storey outside 0..99 gets a throwaway variable, reset at each such call, so callers can
    // add without a range test and the amount is dropped.
    if (storey < 0 || storey > 99) return outside = 0;
    return MasonryReport.StoreyShearSums[static_cast<std::size_t>(storey)][static_cast<std::size_t>(k)];
}

bool BracedBySlab(std::int32_t member) {
    BeamRecord bea;
    rt::Get(model::BeamFileNo, member, bea);
    return engineering::masonry::WallLineBraced(bea);
}

const VM* WallRecordOf(const Run& run, std::int32_t member) {
    BeamRecord bea;
    rt::Get(model::BeamFileNo, member, bea);
    const std::int32_t r = bea.Get(BeamRecord::PanelRecord);
    return r >= 1 && r <= run.Walls->Count() ? &run.Walls->Records[static_cast<std::size_t>(r)] : nullptr;
}

// Both language texts carry the literal "Ra=2", which is swapped for the real factor: 2.5 gives
// "Ra=2.5". A text without that literal comes back unchanged, so a rewording must keep it.
std::string RaText(const std::string& text, float ra) {
    if (ra == 2.0f) return text;
    std::string s = text;
    const std::size_t at = s.find("Ra=2");
    if (at != std::string::npos) s.replace(at, 4, "Ra=" + Plain(ra));
    return s;
}

// Risk alone is not enough: with a code index of 5 or less a risky-building run still takes the
// design tables, merely without their edge-concrete columns.
bool RiskPath(const Run& run) { return run.Code > 5 && run.Risk; }

}  // namespace

// Raises `height` by the height of neighbours above and below that no slab braces, since the wall
// then buckles over more than its own storey. The neighbours are reached through two callbacks,
// one asking whether a member is braced and one fetching a record by number.
void AddUnbracedWallHeight(const Run& run, std::int32_t member, const VM& wall, double& height) {
    const engineering::masonry::UnbracedWallSources src{BracedBySlab, [&run](std::int32_t r) -> std::optional<VM> {
        // An index outside the records ends the search with an empty optional instead of reading
        // past the list.
        if (r < 1 || r > run.Walls->Count()) return std::nullopt;
        return run.Walls->Records[static_cast<std::size_t>(r)];
    }};
    height += engineering::masonry::UnbracedNeighbourHeight(member, wall.Get(VM::MemberAbove), wall.Get(VM::MemberBelow), src);
}

// Prints the strengths and formulas that the next checks apply, in the symbols of the chosen code.
// It needs Ra and the flags of the set-up, and takes its values from the same helpers as the
// checks, so legend and tables agree.
void CheckLegend(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const bool newer = run.Code == 6 || run.Code == 8;
    const double kappa = Kappa(run);
    run.Add(RiskPath(run) ? LangText("YIĞMA DUVARLARIN EKSENEL GERILME ve NARINLIK KONTROLU", "MASONRY WALL AXIAL STRESS and SLENDERNESS CHECK")
                          : LangText("YIĞMA DUVARLARIN KESME GERILME KONTROLU", "MASONRY WALL SHEAR STRESS CHECK"),
            12);
    run.Add(RaText(LangText("Ra=2 Deprem tesirlerine göre hesaplanmaktadır", "Calculated as per Ra=2 Seismic force"), a.Ra));
    run.Add(LangText("Duvar alanlarında, pencere boşlukları dikkate alınmıştır.", "Window boxes subtraction in wall area"));
    run.Add("");
    run.Add(LangText("Duvar basınç gerilmesi               : å = (Ng+n·Nq)/Ab", "Wall pressure stress                 : å = (Ng+n·Nq)/Ab"));
    std::string strengths, shears;
    const std::int32_t classes = std::min<std::int32_t>(Model.MaterialCount, 10);
    const std::string symbol = a.RiskRulesTbdy ? "fm=" : newer ? "fd=" : "fem=";
    // A knowledge factor below 1 is shown as a separate multiplier: 0.9 puts "0.90 · " before each
    // strength.
    const std::string prefix = kappa < 1 ? FormatNum(kappa, "0.00#") + " · " : "";
    for (std::int32_t q = 1; q <= classes; ++q) {
        if (Model.MaterialTable[q].SteelClass != 6.0f) continue;
        // Material q has its strength at class q + 5 and is labelled one higher than its index, so
        // material 1 is read from class 6 and printed as (E2).
        strengths += (strengths.empty() ? "" : ",  ") + symbol + prefix + FormatNum(common::ConcreteStrength(q + 5), "##0.00#") +
                     " (E" + std::to_string(q + 1) + ")";
        if (q <= 5 && RowBelongs(q) && Model.MasonryTable[q][3] > 0)
            shears += (shears.empty() ? "" : ",  ") + FormatNum(Model.MasonryTable[q][3], "##0.00#") + " (E" + std::to_string(q + 1) + ")";
    }
    // With no usable table value the shear strength is a share of the compressive strength, so the
    // legend shows the ratio, such as 0.25·fd, in place of numbers.
    if (shears.empty()) shears = FormatNum(Ratio(), "0.00#") + (newer ? "·fd" : "·fem");
    run.Add((newer ? LangText("Duvar basınç dayanımı                : ", "Wall slenderness allowable stress    : ")
                   : LangText("Duvar emniyet gerilmesi              : ", "Wall slenderness allowable stress    : ")) +
            strengths);
    if (newer && !a.RiskRulesTbdy)
        run.Add(LangText("Duvar narinlikli emniyet gerilmesi   : fm=è·fd", "Wall slenderness allowable stress    : fm=è·fd"));
    else if (newer)
        run.Add(LangText("Duvar narinlikli emniyet gerilmesi   : fd=Ì·fm", "Wall slenderness allowable stress    : fd=Ì·fm"));
    else
        run.Add(LangText("Duvar narinlikli emniyet gerilmesi   : fm=Ca·fem", "Wall slenderness allowable stress    : fm=Ca·fem"));
    if (newer && !a.RiskRulesTbdy)
        run.Add(LangText("Duvar karakteristik kesme dayanımı   : fvko=è·", "Masonry wall charac. shear strength  : fvko=è·") + shears);
    else if (newer)
        run.Add(LangText("Yığma duvar kayma dayanımı           : Ôo=", "Masonry wall shear allowable stress  : Ôo=") + shears);
    else
        run.Add(LangText("Duvar çatlama emniyet gerilmesi      : Ôo=", "Masonry wall crack allowable stress  : Ôo=") + shears);
    run.Add((newer && !a.RiskRulesTbdy ? LangText("Duvar sürtünme oranı                 : fvk=fvko + µ åd,  µ=",
                                                  "Wall friction ratio                  : fvk=fvko + µ åd,  µ=")
                                       : LangText("Duvar sürtünme oranı                 : Ôem=Ôo + µ å,  µ=",
                                                  "Wall friction ratio                  : Ôem=Ôo + µ å,  µ=")) +
            FormatNum(Mu(), "#0.0##"));
    // Left out under the risky-building rules, because ComputeWallStrength then sets the edge
    // concrete to zero.
    if (!run.Risk) {
        run.Add(LangText("Beton kesme dayanımı                 : fctd=", "Shear strength of concrete           : fctd=") +
                FormatNum(Fctd(), "###0.0#"));
        if (a.BcWallCount > 0) {
            run.Add(LangText("Beton kesiti olması durumunda        : äÔem= [(Ôo + µ å)·bw + fctd·bc) / (bw + bc)",
                             "In the event of the concrete section : äÔem= [(Ôo + µ å)·bw + fctd·bc) / (bw + bc)"));
            run.Add(LangText("Bc                                   : Duvarlar kenarındaki  beton kalınlığı (cm)",
                             "Bc                                   : Concrete thickness in the walls edge  (cm)"));
            run.Add(LangText("minBc                                : Yetersiz duvarlarda gerekli minimum beton kalınlığı (cm)",
                             "minBc                                : Insufficient required minimum thickness of concrete walls (cm)"));
        }
    }
    run.Add("");
}

// Compares each masonry pier's slenderness and axial stress with their limits and marks the pier
// if either is exceeded. The mark outlives this table: ShearCapacityCheck counts the shears of a
// marked pier as failed even when its shear capacity is enough.
void AxialSlendernessCheck(Run& run) {
    const double n = WallLiveLoadFactor();
    const double sd1 = model::GroundMotionSpectraOf(Model).Sd1[2];
    const std::int32_t storeys = std::min<std::int32_t>(Model.StoreyCount, 100);
    // The loop does not stop at the first hit, so the highest storey whose level less 0.5 is still
    // under the seismic load level wins; 0 means there is none.
    std::int32_t underground = 0;
    for (std::int32_t s = 1; s <= storeys; ++s)
        if (Model.StoreyTable[s].Level - 0.5 < Model.SeismicLoadLevel) underground = s;
    // A setting of zero or less, or above the storey count, falls back to all storeys. With 5
    // storeys, setting 0 and one storey underground, top is 5 and aboveGround is 4.
    const std::int32_t top = Model.Setting4_7 <= 0 || Model.Setting4_7 > storeys ? storeys : Model.Setting4_7;
    const std::int32_t aboveGround = top - underground;
    const std::vector<int> widths = {13, 6, 11, 12, 7, 7, 17, 3};
    run.Add("Hd/t < Nsınır, å(G+n×Q)=(Ng+n×Nq)/(Ld×t),   å(G+n×Q) < 0.65×Ì×fm");
    run.Add(Frame(widths, "Ú", "Â", "¿"));
    run.Add(LangText("¡   DUVAR     ¡  Hd  ¡   t × Ld  ¡Hd/t <Nsınır¡   Ng  ¡   Nq  ¡ å < 0.65×Ì×fm   ¡ò/ñ¡",
                     "¡   WALL      ¡  Hd  ¡   t × Ld  ¡Hd/t <Nlimit¡   Ng  ¡   Nq  ¡ å < 0.65×Ì×fm   ¡ò/ñ¡"));
    run.Add(Frame(widths, "Ã", "Å", "´"));
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
        MasonryWallSegment& p = run.Pier(w);
        if (!IsMasonryWall(p)) continue;
        double hd = p.Hs;
        // A pier without a wall record keeps its own height, as no neighbours can be looked up for
        // it.
        if (const VM* wall = WallRecordOf(run, p.BeamNo)) AddUnbracedWallHeight(run, p.BeamNo, *wall, hd);
        const WallStrengthValues v = ComputeWallStrength(run, p, n, false);
        // A zero thickness is replaced by 5 cm so that the divisions below stay defined;
        // ShearCapacityCheck uses the same substitute.
        const double t = p.Bw != 0 ? p.Bw : 5;
        const double hdt = hd / t;
        const std::int32_t s = StoreyOf(p);
        const bool reduced = s >= 1 && s <= 31 && ((run.DiaphragmMask >> (s - 1)) & 1) != 0;
        // The first argument is false only for storeys from top upwards in a building with at
        // least three storeys above ground. With top 5 and aboveGround 4, storey 4 passes true and
        // storey 5 false.
        const double limit = SlendernessLimit(s < top || aboveGround < 3, sd1, reduced);
        const bool slender = hdt > limit;
        // The 1000 turns t into kg, and the area is in cm2. Ng 10, Nq 4 and n 0.5 on a wall of 20
        // by 200 give 12000 / 4000 = 3 kg/cm2.
        const double sigma = (p.Ng + n * p.Nq) * 1000 / (t * p.Lw);
        // With a slenderness factor of 0.8 and Fm 20 the stress may reach 0.8 × 0.65 × 20 = 10.4.
        const double allowed = p.SlenderFactor * 0.65 * v.Fm;
        const bool stressed = sigma > allowed;
        // Only ever sets the mark, never clears it, so a passing check cannot hide an earlier
        // failure.
        if (slender || stressed) p.CheckFailed = 1;
        run.Add("¡" + WallLabelText(p) + "¡" + common::PadRight(FormatNum(hd, "  #### "), 6) + "¡" + WallSizeText(p, 11) + "¡" +
                FieldNum(hdt, 5, 1) + (slender ? " >" : " <") + FieldNum(limit, 3, 0) + (slender ? " ñ" : " ò") + "¡" +
                FieldNum(run.ForceFactor * p.Ng, 7, 2) + "¡" + FieldNum(run.ForceFactor * p.Nq, 7, 2) + "¡" + FieldNum(sigma, 6, 2) +
                (stressed ? " >" : " <") + FieldNum(allowed, 6, 2) + (stressed ? " ñ " : " ò ") + "¡" +
                (slender || stressed ? " ñ " : " ò ") + "¡");
    }
    run.Add(Frame(widths, "À", "Á", "Ù"));
}

// Compares each pier's shear with its capacity and works out the edge concrete that would cover
// the shortfall. On a mixed building it also fills the shear columns of WallK, which
// ShearCapacityCheck reads. Its table is left open at the bottom; the next check draws the closing
// frame.
void ShearStressCheck(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const bool newer = run.Code == 6 || run.Code == 8;
    // Only an existing building outside the risky-building rules takes the reduced live load;
    // otherwise it counts in full.
    const double n = run.Existing && !run.Risk ? WallLiveLoadFactor() : 1.0;
    const double fctd = Fctd();
    const double su = run.StressFactor, u = run.ForceFactor;
    // A factor of zero in Y means that the one of X holds for both directions.
    const float rx = Model.BehaviourFactorX, ry = Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : Model.BehaviourFactorX;
    const std::vector<int> widths = {13, 12, 7, 7, 7, 7, 7, 8, 7, 7, 7, 9};
    run.Add(Frame(widths, "Ú", "Â", "¿"));
    std::string head =
        newer ? LangText("¡    DUVAR    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡  è×fd ¡   å    ¡  fvko ¡  fvk  ¡   fv  ¡ò/ñ minBc¡",
                         "¡     WALL    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡   å    ¡  fvko ¡  fvk  ¡   fv  ¡ò/ñ minBc¡")
              : LangText("¡    DUVAR    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡   å    ¡   Ôo  ¡  Ôem  ¡   Ô   ¡ò/ñ minBc¡",
                         "¡     WALL    ¡(Bc+Bw) × Lw¡   Ab  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡   å    ¡   Ôo  ¡  Ôem  ¡   Ô   ¡ò/ñ minBc¡");
    // Blanks the minBc heading just before the closing border, since no concrete is proposed under
    // the risky-building rules. The position is counted from the end, so the heading must keep its
    // length there.
    if (run.Risk) head.replace(head.size() - 6, 5, "     ");
    run.Add(head);
    run.Add(Frame(widths, "Ã", "Å", "´"));
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
        MasonryWallSegment& p = run.Pier(w);
        if (!IsMasonryWall(p)) continue;
        const WallStrengthValues v = ComputeWallStrength(run, p, n, false);
        auto& k = a.WallK[static_cast<std::size_t>(w)];
        // Pure masonry buildings already have their shears from ShearDistribution. Here the
        // analysis shear is multiplied by the behaviour factor and divided by 2: 10 t with a
        // factor of 3 becomes 15 t.
        if (!(model::BuildingClass.MasonryClass & 2)) {
            k[5] = rx * p.AnalysisShearX / 2;
            k[6] = ry * p.AnalysisShearY / 2;
        }
        const double V = k[5] > k[6] ? k[5] : k[6];
        // Byte F2 is the pass mark of the report font and F1 the fail mark; a pier that is too
        // short is not judged on shear and gets a dash.
        char verdict = p.TooShort == 1 ? '-' : V > v.Vcap ? '\xF1' : '\xF2';
        const bool crushed = static_cast<float>(p.SlenderFactor * v.Fm) < v.Sigma;
        // Comes after the shear verdict so that excess axial stress wins, even over the dash of a
        // short pier.
        if (crushed) verdict = '\xF1';
        std::int32_t minBc = 0;
        std::string text;
        if (p.TooShort != 1 && V > v.Vcap) {
            // Only the missing part of the shear, V less Vcap, has to be carried by added
            // concrete; the present thickness goes in as the starting point.
            minBc = RequiredConcreteThickness(p.Bc, V - v.Vcap, fctd, p.Lw);
            if (!run.Risk) text = "  BcÈ" + std::to_string(minBc);
        }
        // Stored on the pier itself, with zero when nothing is needed or no concrete may be
        // proposed.
        p.MinBc = run.Risk ? 0 : minBc;
        const double area = v.Ab + v.Ac;
        // Areas are divided by 10000 to print cm2 as m2: 6000 becomes 0.60. The stress column
        // shows 0 when wall and concrete have no area together.
        run.Add("¡" + WallLabelText(p) + "¡" + WallSizeText(p, 12) + "¡" + FieldNum(v.Ab / 10000, 7, 2) + "¡" + FieldNum(u * V, 7, 2) +
                "¡" + FieldNum(u * p.Ng, 7, 2) + "¡" + FieldNum(u * p.Nq, 7, 2) + "¡" + FieldNum(su * p.SlenderFactor * v.Fm, 7, 3) +
                "¡" + (crushed ? "<" : ">") + FieldNum(su * v.Sigma, 7, 3) + "¡" + FieldNum(su * v.TauO, 7, 3) + "¡" +
                FieldNum(su * v.SumTauEm, 7, 3) + "¡" + FieldNum(area != 0 ? su * 1000 * V / area : 0.0, 7, 3) + "¡ " +
                std::string(1, verdict) + common::PadRight(text, 7) + "¡");
    }
}

// Checks each pier's shear against its capacity by one of two quite separate branches and builds
// the storey sums in both. The risk branch takes the least of three capacities and writes nothing
// to the beam table or files; the design branch uses Vcap and stores a verdict for each wall.
void ShearCapacityCheck(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const double u = run.ForceFactor;
    const bool risk = RiskPath(run);
    if (risk) {
        const double n = WallLiveLoadFactor();
        const std::vector<int> widths = {13, 12, 7, 7, 7, 7, 21, 3};
        run.Add("");
        run.Add(LangText("YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU", "MASONRY WALLS SHEAR CAPACITY CHECK"), 12);
        run.Add("Vk=(Ôo + µ×å(G+n×Q))×ld×t,  Vdc=ß×fdc×ld×t(1+å/fdc)½,  Ve=å×ld²×t/Hd(1-å/(0.8×fm))");
        run.Add("Vr=min[Vk,Vdc,Ve]  >  V=maxV(G+n×Q+E)");
        run.Add(Frame(widths, "Ú", "Â", "¿"));
        run.Add(LangText("¡   DUVAR     ¡Ld/Hd    ß  ¡   V   ¡   Vk  ¡  Vdc  ¡   Ve  ¡ V / Vr      Msınır  ¡ò/ñ¡",
                         "¡   WALL      ¡Ld/Hd    ß  ¡   V   ¡   Vk  ¡  Vdc  ¡   Ve  ¡ V / Vr      Mlimit  ¡ò/ñ¡"));
        run.Add(Frame(widths, "Ã", "Å", "´"));
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
            MasonryWallSegment& p = run.Pier(w);
            if (!IsMasonryWall(p)) continue;
            const WallStrengthValues v = ComputeWallStrength(run, p, n, false);
            const std::int32_t m = Model.BeamTable[p.BeamNo].MaterialNumber;
            double fdc = m >= 1 && m <= 5 ? Model.MasonryTable[m][4] : 0;
            // Without a value in column 4, fdc is taken as 1.2 times column 3: 0.15 gives 0.18.
            // Materials outside 1..5 have no row and end up with 0.
            if (fdc == 0) fdc = m >= 1 && m <= 5 ? 1.2 * Model.MasonryTable[m][3] : 0;
            const auto& k = a.WallK[static_cast<std::size_t>(w)];
            const double V = k[5] > k[6] ? k[5] : k[6];
            const double t = p.Bw != 0 ? p.Bw : 5;
            // Must match the stress of AxialSlendernessCheck, with the same live-load factor and
            // substitute thickness, or the two tables would contradict each other.
            const double sigma = (p.Ng + n * p.Nq) * 1000 / (t * p.Lw);
            // A pier that is too short gets no shear strength from its masonry here.
            const double tauEm = p.TooShort == 1 ? 0 : v.TauEm;
            // A row without fdc takes no Vdc (it cannot govern).
            RiskShearCapacity c = RiskShearCapacityOf(tauEm, fdc, v.Fm, sigma, t, p.Lw, p.Hs, engineering::masonry::ViewerRiskShearRules);
            const double ratio = V / c.Vr;
            // The demand may exceed the capacity up to a limit that depends on the governing mode.
            // With V 15 and Vr 10 the ratio of 1.5 passes under a limit of 2 but fails under 1.
            const bool fails = ratio > c.Limit;
            if (fails) p.CheckFailed = 1;
            // The limit also tells which capacity governs, so a change to the limit values has to
            // be carried into this choice: 2 names Vk, 1 names Vdc and other values Ve.
            const char* label = c.Limit == 2 ? "Vk =" : c.Limit == 1 ? "Vdc=" : "Ve =";
            run.Add("¡" + WallLabelText(p) + "¡" + FieldNum(p.Lw / p.Hs, 5, 1) + FieldNum(c.Beta, 7, 2) + "¡" + FieldNum(V, 7, 2) + "¡" +
                    FieldNum(c.Vk, 7, 2) + "¡" + FieldNum(c.Vdc, 7, 2) + "¡" + FieldNum(c.Ve, 7, 2) + "¡ V/" + label +
                    FieldNum(ratio, 7, 2) + (fails ? " >" : " <") + FormatNum(static_cast<double>(c.Limit), "  #  ") + "¡" +
                    (fails ? " ñ " : " ò ") + "¡");
            const std::int32_t s = StoreyOf(p);
            Sum(s, 0) += c.Vr;
            Sum(s, Model.BeamTable[p.BeamNo].LineAxis > 2000 ? 1 : 2) += c.Vr;
            Sum(s, 3) += k[5];
            Sum(s, 4) += k[6];
            // The mark may come from the axial check as well as from the line above. Both
            // components then count as failed: a pier with 12 in X and 3 in Y adds 12 to column 5
            // and 3 to column 6.
            if (p.CheckFailed == 1) {
                Sum(s, 5) += k[5];
                Sum(s, 6) += k[6];
            }
        }
        run.Add(Frame(widths, "À", "Á", "Ù"));
        return;
    }
    // The design path.
    const double n = run.Existing && !run.Risk ? WallLiveLoadFactor() : 1.0;
    const double fctd = Fctd();
    const std::vector<int> widths = {13, 12, 7, 8, 11, 11, 12};
    // The capacity file is touched only when it is open and the mode calls for it: mode 2, or mode
    // 1 on a nonlinear project.
    const bool gki = rt::Files.IsOpen(model::CapacityBeamFileNo) && (run.Mode == 2 || (run.Mode == 1 && Model.Nonlinear == 1));
    // Closes the table that ShearStressCheck left open, so these widths must equal the ones used
    // there.
    run.Add(Frame({13, 12, 7, 7, 7, 7, 7, 8, 7, 7, 7, 9}, "À", "Á", "Ù"));
    run.Add("");
    run.Add(LangText("YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU", "MASONRY WALLS SHEAR CAPACITY CHECK"), 12);
    std::string ra = LangText("Ra=2 Deprem tesirlerine göre hesaplanmaktadır", "Calculated as per Ra=2 Seismic force");
    run.Add(run.Code == 6 || run.Code == 8 ? RaText(ra, a.Ra == 2.0f ? 2.0f : a.Ra) : ra);
    run.Add(Frame(widths, "Ú", "Â", "¿"));
    std::string head = LangText("¡    DUVAR    ¡(Bc+Bw) × Lw¡   H   ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡",
                                "¡     WALL    ¡(Bc+Bw) × Lw¡   H   ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡");
    if (run.Risk) head.replace(head.size() - 11, 10, std::string(10, ' '));
    run.Add(head);
    run.Add(Frame(widths, "Ã", "Å", "´"));
    // Starts at column 1; column 0 is not reset here and relies on the clearing in SetUp.
    for (std::int32_t s = 1; s <= std::min<std::int32_t>(Model.StoreyCount, 99); ++s)
        for (int k = 1; k <= 6; ++k) Sum(s, k) = 0;
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
        MasonryWallSegment& p = run.Pier(w);
        if (!IsMasonryWall(p)) continue;
        // Unlike the stress table this one asks for the absolute axial force, so the two calls can
        // give different strengths for the same pier.
        const WallStrengthValues v = ComputeWallStrength(run, p, n, true);
        const auto& k = a.WallK[static_cast<std::size_t>(w)];
        const double V = k[5] > k[6] ? k[5] : k[6];
        char verdict = '\xF2';
        // The stored codes are 0 for a pier too short to judge, 1 for enough capacity and 2 for a
        // failure.
        std::int16_t state = 1;
        if (p.TooShort == 1) verdict = '-', state = 0;
        else if (V > v.Vcap) verdict = '\xF1', state = 2;
        // Tested last so that excess axial stress overrides both a pass and the too-short state.
        if (static_cast<float>(p.SlenderFactor * v.Fm) < v.Sigma) verdict = '\xF1', state = 2;
        std::string text;
        if (p.TooShort != 1 && V > v.Vcap && !run.Risk)
            text = "    BcÈ" + std::to_string(RequiredConcreteThickness(p.Bc, V - v.Vcap, fctd, p.Lw));
        run.Add("¡" + WallLabelText(p) + "¡" + WallSizeText(p, 12) + "¡" + FieldNum(static_cast<double>(p.Hs), 6, 0) + " ¡" +
                FieldNum(v.Ab / 10000, 7, 2) + " ¡" + FieldNum(u * V, 9, 2) + "  ¡" + FieldNum(u * v.Vcap, 9, 2) + "  ¡ " +
                std::string(1, verdict) + common::PadRight(text, 9) + " ¡");
        // The verdict: the beam table, ".GKI" in the assessment modes, ".BEA".
        model::BeamEntry& e = Model.BeamTable[p.BeamNo];
        e.PerformanceCode = static_cast<float>(state);
        if (gki) {
            model::BeamEndCapacityRecord g;
            // Read, change one field, write back: the record goes to the file whole, so leaving
            // out the read would wipe its other fields.
            rt::Get(model::CapacityBeamFileNo, p.BeamNo, g);
            g.Set(model::masonry_fields::CapacityPerformanceCode, static_cast<std::uint8_t>(state));
            rt::Put(model::CapacityBeamFileNo, p.BeamNo, g);
        }
        BeamRecord bea;
        // The same read-before-write holds for the beam record. Several piers may share one
        // member, and the stored state is then that of the pier handled last.
        rt::Get(model::BeamFileNo, p.BeamNo, bea);
        bea.Set(BeamRecord::MemberPerformance, state);
        rt::Put(model::BeamFileNo, p.BeamNo, bea);
        const std::int32_t s = StoreyOf(p);
        const bool alongX = e.LineAxis > 2000;
        Sum(s, 0) += v.Vcap;
        Sum(s, alongX ? 1 : 2) += v.Vcap;
        Sum(s, 3) += k[5];
        Sum(s, 4) += k[6];
        // In contrast to the risk branch, a wall counts as failed only in the direction it runs. A
        // wall along X with Vcap 10 and shears of 12 and 11 adds 12 to column 5 and nothing to
        // column 6.
        if (alongX && std::fabs(static_cast<float>(k[5])) > static_cast<float>(v.Vcap)) Sum(s, 5) += k[5];
        if (!alongX && std::fabs(static_cast<float>(k[6])) > static_cast<float>(v.Vcap)) Sum(s, 6) += k[6];
    }
    run.Add(Frame(widths, "À", "Á", "Ù"));
    run.Add("");
}

// Turns the storey sums into the share of shear that falls on failing piers, judges each storey
// and takes the largest share for the building. It has to follow both checks of the risk path,
// fills the table behind the risky-building results and, for an existing building, stores the
// class on file.
void StoreyRiskVerdict(Run& run) {
    MasonryReportState& s = MasonryReport;
    const double f = run.ForceFactor;
    const bool mixed = (model::BuildingClass.MasonryClass & 1) != 0;
    auto& table = RiskyResults.StoreyRiskTable;
    run.Add("");
    run.Add(LangText("YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU", "MASONRY WALL STORY SHEAR CAPACITY CHECK"), 12);
    const std::string x = Bar(11) + "Â" + Bar(11) + "Â" + Bar(11);
    run.Add("Ú" + Bar(5) + "Â" + Bar(35) + "Â" + Bar(35) + "Â" + Bar(29) + "¿");
    run.Add("¡     ¡" + std::string(17, ' ') + "X" + std::string(17, ' ') + "¡" + std::string(17, ' ') + "Y" + std::string(17, ' ') + "¡" +
            LangText("       Yetersiz  kesme       ", "       Increase shear        ") + "¡");
    run.Add("¡     Å" + x + "Å" + x + "´" + std::string(29, ' ') + "¡");
    const std::string heads = "    äVr    ¡    äVe    ¡äVe (Ve>Vr)";
    run.Add("¡" + LangText(" KAT ", "Story") + "¡" + heads + "¡" + heads + "¡" +
            LangText("       kapasite Oranı        ", "       capacity ratio        ") + "¡");
    run.Add(Frame({5, 11, 11, 11, 11, 11, 11, 29}, "Ã", "Å", "´"));
    float maxRatio = 0;
    std::int32_t maxStorey = 1, criticalStorey = 1;
    const std::int32_t storeys = std::min<std::int32_t>(Model.StoreyCount, 99);
    for (std::int32_t d = 1; d <= storeys; ++d) {
        const std::int32_t row = common::NumberText.SeismicRowStorey[d];
        // Two numberings meet here: the wall counts go by the mapped row, the shear sums by d
        // itself. Storeys without masonry walls get no line and no part in the verdict.
        if (row < 0 || row > 1111 || s.StoreyMasonryWallCount[static_cast<std::size_t>(row)] == 0) continue;
        auto& c = s.StoreyShearSums[static_cast<std::size_t>(d)];
        // The failed sum goes in by non-const reference, so any change StoreyShearRatio makes to
        // it would show in the row printed below.
        const auto ratio = [](double& failed, double seismic) {
            return static_cast<float>(engineering::masonry::StoreyShearRatio(failed, seismic, engineering::masonry::RiskVerdictStoreyRatioRules));
        };
        const float rx = ratio(c[5], c[3]);
        const float ry = ratio(c[6], c[4]);
        // The worse direction decides: 0.20 in X and 0.40 in Y give 0.40, printed as %40.
        const float r = rx >= ry ? rx : ry;
        std::string text;
        if (r == 0) {
            text = "ò " + LangText("Sınırlı Hasar", "Limited Damage");
            PlanView.BuildingPerformanceText = LangText("Sınırlı Hasar", "Limited Damage");
        } else if (!engineering::masonry::StoreyIsRisky(r)) {
            text = LangText("ò Risksiz kat", "ò Without risk") + " %" + FormatNum(100.0 * r, "###0") + "<%35";
            PlanView.BuildingPerformanceText = LangText("Risksiz yapı", "Without Risk building");
        } else {
            text = LangText("ñ Riskli kat", "ñ Risky story") + " %" + FormatNum(100.0 * r, "###0") + ">%35";
            PlanView.BuildingPerformanceText = LangText("Riskli yapı", "Risky building");
        }
        // In a mixed building the masonry alone does not settle the verdict, so the storey text is
        // replaced by the bare percentage.
        if (mixed) text = "  %" + FormatNum(100.0 * r, "###0.0");
        table[7][d] = rx;
        table[8][d] = ry;
        const auto n = [](double v) { return FieldNum(v, 9, 2); };
        run.Add("¡" + FieldNum(static_cast<double>(d), 4, 0) + " ¡ " + n(std::fabs(c[1]) * f) + " ¡ " + n(c[3] * f) + " ¡ " + n(c[5] * f) +
                " ¡ " + n(std::fabs(c[2]) * f) + " ¡ " + n(c[4] * f) + " ¡ " + n(c[6] * f) + " ¡" + common::PadRight(text, 29) + "¡");
        // Strictly greater, so among equal storeys the lowest is kept; if no pier failed, maxRatio
        // stays 0 and maxStorey 1.
        if (r > maxRatio) {
            maxRatio = r;
            maxStorey = d;
        }
    }
    run.Add(Frame({5, 11, 11, 11, 11, 11, 11, 29}, "À", "Á", "Ù"));
    // The worst storey becomes critical only when no storey is preset and it lies above the
    // highest basement storey; otherwise storey 1 stands. Mode 10 then overrides this with the
    // preset value.
    if (run.Risk && Model.Setting7_4 == 0 && maxStorey > s.MasonryShareStorey) criticalStorey = maxStorey;
    if (run.Mode == 10) criticalStorey = Model.Setting7_4;
    std::string verdict = LangText("Yığma yapı performansı:", "Masonry building performance:");
    if (mixed)
        verdict += LangText("Karma yapı sonucu belirlenecektir", "Karma structure result will be determined");
    else if (!engineering::masonry::BuildingIsRisky(maxRatio))
        verdict += "(%" + FormatNum(100.0 * maxRatio, "###0.0") + "<%35)  " +
                   LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò");
    else
        verdict += "(%" + FormatNum(100.0 * maxRatio, "###0.0") + ">%35)  " +
                   LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including.   ñ");
    run.Add(verdict);
    run.Add("");
    // The storey shears of the mixed-building table.
    const float ra = MasonryAssessment.Ra != 0 ? MasonryAssessment.Ra : 1.0f;
    const auto& shares = model::BuildingClass.StoreyShearSums;
    const std::int32_t rows = std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, 1111);
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::int32_t d = common::NumberText.SeismicRowStorey[r];
        if (d < 0 || d > 99) continue;
        // Rescales from the building's behaviour factor to that of the masonry: 10 t with 3 and Ra
        // 2 becomes 15 t. The amounts are added because more than one seismic row can map to the
        // same storey.
        for (int c = 1; c <= 4; ++c) table[c][d] += Model.BehaviourFactorX / ra * shares[c][r];
    }
    // The stored result: only an assessment of the risky-building rules gives the building its class.
    if (run.Existing && run.Risk && model::ResultFiles.PanelRecordCount >= 1) {
        // A share of exactly 0.35 still counts as not risky.
        const std::int32_t cls = maxRatio <= 0.35f ? 1 : 2;
        MasonryAssessment.BuildingRiskClass = cls;
        if (rt::Files.IsOpen(model::PanelRebarFileNo)) {
            model::VerticalRebarRecord rec;
            rt::Get(model::PanelRebarFileNo, 1, rec);
            // The field is a single byte, so the storey is clamped to 0..255 first; 300 would
            // otherwise wrap to 44.
            rec.Set(model::masonry_fields::RiskCriticalStorey, static_cast<std::uint8_t>(std::clamp(criticalStorey, 0, 255)));
            rec.Set(model::VerticalRebarRecord::RiskReportState, static_cast<std::uint8_t>(cls));
            rt::Put(model::PanelRebarFileNo, 1, rec);
        }
        // The class is repeated in the first column record, which exists only if the building has
        // columns.
        if (Model.ColumnCount >= 1 && rt::Files.IsOpen(model::VerticalRebarFileNo)) {
            model::VerticalRebarRecord rec;
            rt::Get(model::VerticalRebarFileNo, 1, rec);
            rec.Set(model::VerticalRebarRecord::RiskReportState, static_cast<std::uint8_t>(cls));
            rt::Put(model::VerticalRebarFileNo, 1, rec);
        }
    }
}

}  // namespace virmon::masonry_assessment
