// The masonry walls' shear stress check and the shear capacity check of the
// masonry walls and columns, with the verdicts written back and the storey
// shear sums.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/masonry_fields.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/column_results/column_sheet.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "engineering/masonry/member_seismic_shear.h"
#include "virmon/masonry/piers_options.h"
#include "virmon/masonry/rigidity_centre_report_walls.h"

namespace virmon::masonry_report {

using namespace engineering::masonry;

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::BeamRecord;
using model::Model;
using VM = model::VerticalMemberRecord;

// The knowledge level factor of an existing building (below 0.75 read as 1).
double KnowledgeLevel() { return model::KnowledgeLevelFactor(Model); }

// The live-load share of the assessment: the first of the project's packed
// factors (the printed masonry chapter takes the same).
double AssessmentLiveShare() { return model::AssessmentLiveLoadFactor(Model); }

// Narrower than MasonryMaterial, which accepts kind 8 too. The index is not checked here, so the
// caller keeps it within the material table.
bool MasonryKind6(std::int32_t c) { return Model.MaterialTable[c].SteelClass == 6.0f; }

// The cracking stress of material class c (1 to 5) from the masonry class
// table, when the class's strength and modulus are the table's; 0 otherwise.
// The parameter line lists classes up to 5, the walls take it below 5.
double TabulatedCrackStress(std::int32_t c) {
    if (c < 1 || c > 5) return 0;
    const model::MaterialEntry& e = Model.MaterialTable[c];
    const auto& row = Model.MasonryTable[c];
    // The comparison is exact: a class whose modulus or strength differs at all from its table row
    // returns 0, as does a row without a positive cracking stress.
    if (e.ElasticModulus == row[1] && e.MaterialConcreteStrength == row[2] && row[3] > 0) return row[3];
    return 0;
}

// The friction shear capacity of a member of class c, class strength fem
// and shear area ab under Ng + n Nq, kappa its strength factor.
WallFrictionValues FrictionShear(std::int32_t c, double fem, double kappa, double ab, const VM& rec, double n) {
    // Both checks get the capacity here, so a wall is judged by the same rules in each. The class
    // strength goes in unreduced because kappa has its own field. With Ng = 40, Nq = 10 and n =
    // 0.3 the axial load is 40 + 3 = 43.
    WallFrictionInputs in;
    in.Ab = ab;
    in.Ng = rec.Get(VM::AxialForce, 1), in.Nq = rec.Get(VM::AxialForce, 2);
    in.LiveLoadFactor = n;
    in.MaterialClass = c;
    in.RowTauO = TabulatedCrackStress(c);
    in.Kappa = kappa;
    in.ClassStrength = fem;
    in.ShearStrengthRatio = ShearStrengthRatio();
    in.Friction = FrictionCoefficient();
    return WallFrictionShearOf(in, ViewerWallFrictionRules);
}

// The joints must line up with the columns of the heading and rows in ShearStressCheck; a change
// of column width there needs the same change here.
const std::string StressTableFoot =
    "ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ";

}  // namespace

std::int32_t MinimumJacket(double deficit, double fctd, std::int32_t bc, std::int32_t L) {
    // The answer -1 means that no thickness can be given, and ShearCapacityCheck prints it as a
    // dash. It covers a jacket concrete without tensile strength and a wall whose length comes to
    // 0.
    if (fctd == 0 || L == 0) return -1;
    // The assessment's least edge concrete, kept within 20 cm here.
    return std::min(RequiredConcreteThickness(bc, deficit, fctd, L), 20);
}

// Prints the stress table and writes nothing back. The shears come from Run.Work, not from the
// wall records, so the storey shear distribution must have run before. The mark ñ stands for a
// limit exceeded and ò for one kept.
void ShearStressCheck(Run& run) {
    // The factors f and su convert printed values; the verdicts compare the values before
    // conversion.
    const double f = run.ForceFactor, su = model::Options.StressUnitFactor;
    const bool existing = model::RetrofitProject(Model) != 0;
    // The knowledge level lowers the strength for any retrofit project, but the reduced live load
    // below needs the project value to be exactly 1. Other projects take the full live load, n =
    // 1.
    const double kappa = existing ? KnowledgeLevel() : 1.0;
    const double n = model::RetrofitProject(Model) == 1 ? AssessmentLiveShare() : 1.0;
    const double ratio = ShearStrengthRatio(), mu = FrictionCoefficient();
    run.Add("");
    run.Add(LangText("YIĞMA DUVARLARIN KESME GERILME KONTROLU", "MASONRY WALL SHEAR STRESS CHECK"), 12);
    if (common::Materials.SeismicCodeIndex < 6)
        run.Add(LangText("Ra=2 Deprem tesirlerine göre hesaplanmaktadır", "Calculated as per Ra=2 Seismic force"));
    run.Add(LangText("Duvar basınç gerilmesi             å = (Ng+n·Nq)/(Abt-Ab0) < Ca·fem",
                     "Wall pressure stress               å = (Ng+n·Nq)/(Abt-Ab0) < Ca·fem"));
    // The factor is shown only when it reduces something: 0.9 gives "0.90 · " before the strength,
    // while 1 leaves the text out.
    const std::string k = kappa >= 1 ? "" : FormatNum(kappa, "0.00#") + " · ";
    std::string allowed, cracking;
    const std::int32_t classes = std::min<std::int32_t>(Model.MaterialCount, decltype(Model.MaterialTable)::UBound());
    for (std::int32_t c = 1; c <= classes; ++c) {
        if (!MasonryKind6(c)) continue;
        // The strength is looked up five places above the class and the printed label is one above
        // it: class 1 reads strength 6 and appears as E2.
        allowed += std::string(allowed.empty() ? "" : ",  ") + "fem=" + k + FormatNum(common::ConcreteStrength(c + 5), "##0.00#") +
                   " (E" + std::to_string(c + 1) + ")";
        const double tau = c < 6 ? TabulatedCrackStress(c) : 0;
        if (tau > 0)
            cracking += std::string(cracking.empty() ? "" : ",  ") + FormatNum(tau, "##0.00#") + " (E" + std::to_string(c + 1) + ")";
    }
    // The ratio formula is printed only when no listed class matched its table row; a single match
    // is enough to show tabulated values instead.
    if (cracking.empty()) cracking = FormatNum(ratio, "0.00#") + "·fem";
    run.Add(LangText("Duvar emniyet gerilmesi            ", "Wall allowable stress              ") + allowed +
            model::Options.StressUnitText);
    run.Add(LangText("Duvar narinlikli emniyet gerilmesi fm=Ca·fem", "Wall slenderness allowable stress  fm=Ca·fem"));
    run.Add(LangText("Duvar çatlama emniyet gerilmesi    Ôo= ", "Masonry wall crack allowable stress Ôo= ") + cracking);
    run.Add(LangText("Duvar sürtünme oranı               Ôem=Ôo + µ å,  µ=", "Wall friction ratio                Ôem=Ôo + µ å,  µ=") +
            FormatNum(mu, "#0.0##"));
    run.Add(LangText("Püskürtme betonlu Yığma duvarın deprem gerilme dağılım oranı:",
                     "Seismic stress distribution ratio of masonry wall with shotcrete:") +
            "Ct=(Ew×Bw)/(Ew×Bw+Ec×Bc)");
    run.Add(LangText("Duvar alanlarında, pencere boşlukları dikkate alınmıştır.", "Window boxes subtraction in wall area"));
    run.Add("ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    run.Add(LangText("¡ DUVAR  ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fm ¡    å    ¡   Ôo  ¡  Ôem  ¡   Ô     ¡",
                     "¡  WALL  ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡    å    ¡   Ôo  ¡  Ôem  ¡   Ô     ¡"));
    // A force factor of exactly 1 selects the headings in t and kg/cm²; any other factor selects
    // kN and MPa.
    run.Add(f == 1.0 ? "¡        ¡    cm×cm   ¡    m² ¡   m²  ¡   t   ¡   t   ¡   t   ¡ kg/cm²¡  kg/cm² ¡ kg/cm²¡ kg/cm²¡  kg/cm² ¡"
                     : "¡        ¡    cm×cm   ¡    m² ¡   m²  ¡   kN  ¡   kN  ¡   kN  ¡  MPa  ¡   MPa   ¡  MPa  ¡  MPa  ¡   MPa   ¡");
    run.Add("ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    for (std::int32_t i = 1; i <= run.Walls.Count(); ++i) {
        const std::int32_t r = run.Walls.Order[static_cast<std::size_t>(i)];
        // Masonry and Lines are indexed by record number, so r from the sorted order is used here
        // and not the position i.
        if (!run.Masonry[static_cast<std::size_t>(r)]) continue;
        const WallLine& w = run.Lines[static_cast<std::size_t>(r)];
        const VM& rec = run.Walls.Records[static_cast<std::size_t>(r)];
        const std::int32_t c = Model.BeamTable[w.Member].MaterialNumber;
        // Must precede the reading of fem, which goes through the class in work; otherwise the
        // strength of the wall handled before would be used.
        common::SetElementMaterial(c);
        const WallAreas a = AreasOf(w, w.Lw);
        const double fem = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double ng = rec.Get(VM::AxialForce, 1), nq = rec.Get(VM::AxialForce, 2);
        // A wall with no net area has no stress, so its stress columns show dashes and no verdict
        // marks.
        const bool area = a.Aw != 0;
        const WallFrictionValues strength = FrictionShear(c, fem, kappa, a.Aw, rec, n);
        const double sigma = strength.Sigma, tauO = strength.TauO, tauEm = strength.TauEm, vr = strength.Vr;
        // The allowable stress falls with slenderness and with the knowledge level: Ca = 0.8,
        // kappa = 0.9 and fem = 10 give 7.2.
        const double fm = a.Ca * kappa * fem;
        const WallWork& k = run.Work[static_cast<std::size_t>(w.Member)];
        // The larger of the two direction shears governs; they are not combined.
        const double ve = k.Vx > k.Vy ? k.Vx : k.Vy;
        // Tonnes become kilograms before dividing by cm²: 12 t on 30000 cm² gives 0.4 kg/cm².
        const double tau = area ? 1000 * ve / a.Aw : 0;
        std::string line = WallNameText(w.Member, w.AlongX, 5) + "¡ " + JacketText(w.Bc, run.RiskyRules) + Dimensions(w.Bw, 100 * w.Lw);
        line = Fit(line, 22) + "¡";
        line += FieldNum(a.Abt / 10000, 7, 2) + "¡" + FieldNum(a.Abo / 10000, 7, 2) + "¡";
        line += FieldNum(f * ve, 7, 2) + "¡" + FieldNum(f * ng, 7, 2) + "¡" + FieldNum(f * nq, 7, 2) + "¡";
        line += (a.SlendernessKnown ? FieldNum(fm, 7, 3) : Dash(7)) + "¡";
        line += area ? FieldNum(sigma, 7, 3) + (sigma > fm ? " ñ" : " ò") : Dash(7) + "  ";
        line += "¡" + FieldNum(su * tauO, 7, 3) + "¡" + (area ? FieldNum(su * tauEm, 7, 3) : Dash(7)) + "¡";
        // The printed number is a stress, but the mark compares the force ve with the capacity vr.
        // Equal values count as kept.
        line += area ? FieldNum(su * tau, 7, 3) + (ve > vr ? " ñ" : " ò") : Dash(7) + "  ";
        run.Add(line + "¡");
    }
}

// Checks the masonry columns first and then the walls, each against a friction capacity. Columns
// add to the shortfall sums 5 and 6 alone; walls also add their capacities and shears to sums 1 to
// 4 and have their verdicts written to the beam table and files. Shears come from the member
// records here, not from Run.Work as in the stress check.
void ShearCapacityCheck(Run& run) {
    MasonryReportState& s = MasonryReport;
    const double f = run.ForceFactor;
    // Differs from the stress check: under the risky-building rules the full live load counts even
    // when the retrofit value is 1.
    const double n = model::RetrofitProject(Model) == 1 && !run.RiskyRules ? AssessmentLiveShare() : 1.0;
    const double kappaExisting = KnowledgeLevel();
    const bool masonryBuilding = (model::BuildingClass.MasonryClass & 2) != 0;
    // The second result set is used in mode 1 for a project with Nonlinear at 1; otherwise the
    // shears stay those of the first set.
    const bool secondRecords = run.Mode == 1 && Model.Nonlinear == 1;
    // A Y factor of 0 means that none was given, and the X factor serves both directions.
    const double rx = Model.BehaviourFactorX, ry = Model.BehaviourFactorY == 0 ? Model.BehaviourFactorX : Model.BehaviourFactorY;
    // Closes the table that ShearStressCheck left open, so this line must come before anything
    // else is added.
    run.Add(StressTableFoot);
    run.Add("");
    run.Add(LangText("YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU", "MASONRY WALLS SHEAR CAPACITY CHECK"), 12);
    if (common::Materials.SeismicCodeIndex < 6)
        run.Add(LangText("Ra=2 Deprem tesirlerine göre hesaplanmaktadır", "Calculated as per Ra=2 Seismic force"));
    run.Add(LangText("Duvar alanlarında, pencere boşlukları dikkate alınmıştır.", "Window boxes subtraction in wall area"));
    run.Add("ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    run.Add(LangText("¡ DUVAR   ¡   H   ¡ (Bc+Bw) × Lw ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡",
                     "¡  WALL   ¡   H   ¡ (Bc+Bw) × Lw ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡"));
    run.Add("ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄ´");
    // MasonryReport outlives a run, so without this a second report would add its shears to those
    // of the first.
    for (auto& sums : s.StoreyShearSums) sums.fill(0);
    // Returns a reference that can be added to directly. A storey outside 0 to 100 gets a spare
    // variable, set back to 0 at each such call, so its amounts are dropped. The variable is
    // static because the reference must stay valid after the return.
    auto sum = [&s](std::int32_t storey, int k) -> double& {
        static double outside = 0;
        if (storey < 0 || storey > 100) return outside = 0;
        return s.StoreyShearSums[static_cast<std::size_t>(storey)][static_cast<std::size_t>(k)];
    };

    // Masonry columns, the polygon columns after the ordinary ones too.
    const std::int32_t columns = std::min<std::int32_t>(Model.ColumnTotal, decltype(Model.ColumnTable)::UBound());
    for (std::int32_t c = 1; c <= columns; ++c) {
        const model::ColumnEntry& e = Model.ColumnTable[c];
        common::SetElementMaterial(e.MaterialNumber);
        if (!MasonryMaterial(e.MaterialNumber)) continue;
        const std::int32_t storey = model::MemberStorey(e.Number, Model.ColumnDivisor);
        // Takes the storey part off the member number: number 305 in storey 3 with a divisor of
        // 100 leaves 5.
        const std::int32_t w = e.Number - storey * Model.ColumnDivisor;
        // Mode 0 and material class 0 take the full strength; otherwise the knowledge level factor
        // applies.
        const double kappa = run.Mode == 0 || e.MaterialNumber == 0 ? 1.0 : kappaExisting;
        const double fem = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const std::int32_t shape = ColumnShapeKindOf(c);
        // The section area of the column's shear section (a polygon's from
        // its outline), with the column's records in the shared buffers.
        ReadColumnRecords(c);
        // A copy taken while the shared buffer still holds this column; the second set's shears
        // then go into the copy and leave the buffer alone.
        VM rec = model::WorkBuffers.Vertical[0];
        double ab = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
        std::int32_t wallFlag = 0;
        // Of these results only the shear area ab is used below.
        SectionTieLegs(c, w, ab, legsB, legsH, sideB, sideH, wallFlag);
        // This text stays for any shape other than 1, printed as width × depth, and 2, printed as
        // R= with a single size.
        std::string section = "Poligon";
        if (shape == 1)
            section = FormatNum(static_cast<double>(e.SizeX), "####") + "×" + FormatNum(static_cast<double>(e.SizeY), "####");
        else if (shape == 2)
            section = "R=" + FormatNum(static_cast<double>(e.SizeX), "####");
        // The shears must be replaced before MasonryMemberShear reads rec below.
        if (secondRecords) {
            VM second;
            rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(Model, c), second);
            TakeSecondSetShears(rec, second);
        }
        const bool area = ab > 0;
        const double vr = FrictionShear(e.MaterialNumber, fem, kappa, ab, rec, n).Vr;
        const MemberSeismicShear shear = MasonryMemberShear(rec, rx, ry, masonryBuilding);
        const double vx = shear.X, vy = shear.Y, ve = shear.Ve();
        const std::string name = common::ElementName(e.Number, Model.ColumnDivisor) + "   ";
        std::string line = "¡" + common::ElementLetter("S") + name.substr(0, 6) + "  ¡" + FieldNum(100 * rec.Get(VM::Height), 5, 0) +
                           "  ¡  " + section;
        line = Fit(line, 33) + "¡" + (area ? FieldNum(ab / 10000, 8, 2) : Dash(8)) + "¡" + FieldNum(f * ve, 9, 2) + "  ¡" +
               FieldNum(f * vr, 9, 2) + "  ¡  " + (area ? (ve > vr ? "ñ" : "ò") : " ") + "  ¡";
        run.Add(line);
        // Each direction is tested on its own against the same capacity, and the whole shear is
        // added, not the excess. With vr = 10, vx = 12 and vy = 8, sum 5 grows by 12 and sum 6
        // stays as it was.
        if (vr < vx) sum(storey, 5) += vx;
        if (vr < vy) sum(storey, 6) += vy;
    }

    // Masonry walls.
    const bool gkiOpen = rt::Files.IsOpen(model::CapacityBeamFileNo);
    for (std::int32_t i = 1; i <= run.Walls.Count(); ++i) {
        const std::int32_t r = run.Walls.Order[static_cast<std::size_t>(i)];
        if (!run.Masonry[static_cast<std::size_t>(r)]) continue;
        const WallLine& w = run.Lines[static_cast<std::size_t>(r)];
        const std::int32_t m = w.Member;
        // A reference to the table entry itself, so that the performance code set below stays in
        // the model.
        model::BeamEntry& e = Model.BeamTable[m];
        const std::int32_t storey = model::MemberStorey(e.Number, Model.BeamDivisor);
        common::SetElementMaterial(e.MaterialNumber);
        // Copied because the second set's shears may be written into it; the records in run.Walls
        // keep their first-set values.
        VM rec = run.Walls.Records[static_cast<std::size_t>(r)];
        // Without an open second panel file the wall is checked with the shears of the first set.
        if (secondRecords && rt::Files.IsOpen(model::Panel2FileNo)) {
            VM second;
            rt::Get(model::Panel2FileNo, r, second);
            TakeSecondSetShears(rec, second);
        }
        const WallAreas a = AreasOf(w, w.Lw);
        const double ab = a.Aw;
        const double kappa = run.Mode == 0 || e.MaterialNumber == 0 ? 1.0 : kappaExisting;
        const double fem = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const bool area = ab != 0;
        const double vr = FrictionShear(e.MaterialNumber, fem, kappa, ab, rec, n).Vr;
        const MemberSeismicShear shear = MasonryMemberShear(rec, rx, ry, masonryBuilding);
        const double vx = shear.X, vy = shear.Y, ve = shear.Ve();
        // A shear equal to the capacity still passes. The code written back is 2 for a failing
        // wall and 1 for a passing one.
        const bool fails = ve > vr;
        const std::int32_t code = fails ? 2 : 1;
        // The length goes to whole centimetres, for the table and for the jacket thickness: 3.5 m
        // gives 350.
        const std::int32_t L = rt::CLng(100 * w.Lw);
        std::string minimum;
        // A passing wall, or one under the risky-building rules, leaves this text empty; it is
        // padded to 8 characters below so that the closing border keeps its place.
        if (fails && !run.RiskyRules) {
            const std::int32_t minBc = MinimumJacket(ve - vr, run.JacketFctd, w.Bc, L);
            minimum = "   BcÈ" + (minBc < 0 ? std::string("-") : std::to_string(minBc));
        }
        std::string line = WallNameText(m, w.AlongX, 6) + "¡" + FieldNum(100 * w.Hw, 5, 0) + "  ¡  " +
                           JacketText(w.Bc, run.RiskyRules) + Dimensions(w.Bw, static_cast<double>(L));
        line = Fit(line, 33) + "¡" + (area ? FieldNum(ab / 10000, 8, 2) : Dash(8)) + "¡" + FieldNum(f * ve, 9, 2) + "  ¡" +
               FieldNum(f * vr, 9, 2) + "  ¡  " + (fails ? "ñ" : "ò") + common::PadRight(minimum, 8) + " ¡";
        run.Add(line);
        // The verdict: the beam table, ".GKI" in the assessment modes, ".BEA".
        e.PerformanceCode = static_cast<float>(code);
        // Mode 1 reaches this block just for a nonlinear project, and mode 0 does not reach it.
        // The file must also be open, which was tested once before the loop.
        if (gkiOpen && (run.Mode == 2 || secondRecords)) {
            // The beam's capacity record in memory takes the code; the file
            // record is changed in its own bytes, so that a table not loaded
            // in this session writes no empty record over the file's.
            auto& held = Capacity.BeamEndCapacities;
            // The table in memory may be empty or shorter than the beam table, so the index is
            // checked before the code is set.
            if (m >= 1 && static_cast<std::size_t>(m) < held.size())
                held[static_cast<std::size_t>(m)].Set(model::masonry_fields::CapacityPerformanceCode, static_cast<std::uint8_t>(code));
            model::BeamEndCapacityRecord g;
            rt::Get(model::CapacityBeamFileNo, m, g);
            g.Set(model::masonry_fields::CapacityPerformanceCode, static_cast<std::uint8_t>(code));
            rt::Put(model::CapacityBeamFileNo, m, g);
        }
        BeamRecord bea;
        // The record is read, changed in one field and put back, which keeps its other fields.
        // Putting the fresh bea without reading it first would wipe them.
        rt::Get(model::BeamFileNo, m, bea);
        bea.Set(BeamRecord::MemberPerformance, static_cast<std::int16_t>(code));
        rt::Put(model::BeamFileNo, m, bea);
        // A wall counts in its own direction alone, unlike a column. Along X with vr = 20 and vx =
        // 25, sum 1 grows by 20 and sums 3 and 5 by 25 each. The verdict above uses ve, so a wall
        // can be marked as failing and still add nothing to its shortfall sum.
        if (w.AlongX) {
            sum(storey, 1) += vr;
            sum(storey, 3) += vx;
            if (vr < vx) sum(storey, 5) += vx;
        } else {
            sum(storey, 2) += vr;
            sum(storey, 4) += vy;
            if (vr < vy) sum(storey, 6) += vy;
        }
    }
    run.Add("ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    run.Add("");
}

}  // namespace virmon::masonry_report
