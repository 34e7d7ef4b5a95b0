/*
 * Runs in two steps for each column: WorstColumnZone turns the displacements, end moments and
 * axial forces of four earthquake cases into strains and returns the worst damage class, and
 * SizeZurJacket searches the library when that class exceeds the allowed level.
 * ProcessPerformanceDisplacements drives both, stores the result in the rebar record and the
 * column table, and ends with a report. The steps share global state: the displacement file must
 * be open, the performance inputs loaded, and the material selection made for a column in the
 * first step is read again for its sizing, so the calls cannot be reordered.
 */
#include "virmon/performance/zur_strengthening_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/circle_section.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/column_hinge_strain_evaluation.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/hinge_dis_values.h"
#include "virmon/performance/linear_hinge_rotations.h"
#include "virmon/performance/linear_performance_options.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/report/report_window.h"
#include "virmon/risk/section_model.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979323846;
// Indexed by member end from 1, in step with M, theta and pair below: 1 and 2 are top and bottom
// of the first direction, 3 and 4 of the second. Entry 0 only fills the place.
constexpr rt::LoadCaseField EndMoments[5] = {{0}, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};

// The worst damage zone of a column over the four earthquake cases; 0 when
// the column is not checked (a polygon, or a rectangle longer than 2.5 times
// its width). Leaves the section in work and the axial force of case 4.
int WorstColumnZone(std::int32_t i, double n, double& axialCase4, double& b, double& h, int& shape) {
    const model::ProjectModel& m = model::Model;
    const PerformanceInputState& pin = PerformanceInputs;
    const common::MaterialState& mat = common::Materials;
    const model::ColumnEntry& entry = m.ColumnTable[i];
    const std::int32_t q = model::MemberInStorey(entry.Number, m.ColumnDivisor);
    ColumnCurveState& cc = ColumnCurves;
    rt::Get(model::ColumnFileNo, i, cc.CompanionColumnRecord);
    rt::Get(model::ColumnCapacityFileNo, i, cc.ColumnCapacityBuffer);
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    ColumnSeismicDemandPoints(i, govN, govM, points);
    VM rec;
    rt::Get(model::ColumnFileNo, i, rec);
    // A reference into the shared work buffer, not a copy: whatever the calls below change in that
    // buffer is seen by the tie and leg reads further down.
    VR& rebar = model::WorkBuffers.Rebar[0];
    rt::Get(model::VerticalRebarFileNo, i, rebar);

    // 1 rectangle (a kind of 0 is a plain rectangle too), 2 circle, 3 polygon.
    shape = ColumnSectionKindOf(i);
    b = entry.SizeX;
    h = entry.SizeY;
    // The size tests stand before the ratios so that no division by zero is made. A 30 x 80
    // section (ratio 2.67) leaves here with 0, while 30 x 75 (exactly 2.5) is still checked.
    if (shape == 3 || (shape == 1 && (b <= 0 || h <= 0 || b / h > 2.5 || h / b > 2.5))) return 0;
    const double alpha = (m.NodeTable.InRange(q) ? m.NodeTable[q].Angle : 0.0) / 57.2957795;
    const double mixAngle = shape == 1 ? alpha : 0.0;

    std::int32_t set = entry.MaterialNumber;
    common::SetElementMaterial(set);
    // Only the table index is clamped to 0..10; set itself goes on unchanged to the curvature
    // solver.
    const double E = pin.ConcreteModulusBySet[std::clamp<std::int32_t>(set, 0, 10)] * 10.0;
    int kind = 1;
    if (set >= 1) model::UseExistingRebar(kind, i, 0);
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
    double I1 = 0, I2 = 0;
    if (shape == 2) {
        CircleSectionPoints(i, rebar);
        common::PolygonExtents();
        h = b;
        I1 = I2 = Pi * std::pow(b, 4) / 64;
    } else {
        // The direction weight that orients the section: the second one when
        // the column's existing-bar record says so, else the first.
        model::SetOrientationWeights(rebar, model::ExistingColumnArrangement(i));
        ColumnSectionCapacity(i, 0, rec, rebar);
        I1 = b * b * b * h / 12;
        I2 = h * h * h * b / 12;
    }
    // The sizes are in cm and the lengths below in m, so cm⁴ becomes m⁴: 30 x 60 gives I1 = 30³ ·
    // 60 / 12 = 135000 cm⁴ = 0.00135 m⁴.
    I1 /= 1e8;
    I2 /= 1e8;
    const double X = rec.Get(VM::PlanX), Y = rec.Get(VM::PlanY);
    // The column's own top and bottom levels.
    const double zTop = entry.V22, zBottom = entry.V23;
    const std::int32_t flags = rec.Get(VM::WallDirection);
    // The free height runs down to the column's own bottom level.
    const double F = flags > 0 ? ColumnStackHalfHeight(i, rec, &zBottom) : 0;

    // Ties.
    const double st = rebar.Get(VR::TieSpacingConfined) != 0 ? rebar.Get(VR::TieSpacingConfined) : rebar.Get(VR::TieSpacing);
    const double ash = BarArea(2, rebar.Get(VR::TieDiameter));
    double L1 = 0, L2 = 0;
    if (shape == 1 && pin.PlasticHingeMode == 0) {
        // The leg code holds two counts as decimal digits, and the layout or the longer side
        // decides which belongs to which direction. With code 34, b = 30 and h = 60, L1 becomes 4
        // and L2 becomes 3, before the extra legs are added.
        const int code = rebar.Get(VR::TieLegCode), t = code / 10, u = code % 10, layout = rebar.Get(VR::LayoutSide);
        if (layout == 2 || b < h) {
            L1 = u;
            L2 = t;
        } else if (layout == 1 || b > h) {
            L1 = t;
            L2 = u;
        }
        L1 += rebar.Get(VR::ExtraLegsX);
        L2 += rebar.Get(VR::ExtraLegsY);
    } else {
        // Here the extra legs come on top of the two outer legs of the tie; a wall panel counts
        // with those two alone.
        L1 = rebar.Get(VR::ExtraLegsX) + 2.0;
        L2 = rebar.Get(VR::ExtraLegsY) + 2.0;
        if (flags > 0) L1 = L2 = 2;
    }
    // The plastic hinge length is half the section depth, converted from cm to m and held at 2 m:
    // a side of 30 cm gives 0.15 m.
    const double Lp1 = std::min(2.0, b / 200), Lp2 = std::min(2.0, h / 200);
    const double R = pin.BehaviourFactorX;
    VM second;
    // The second record set is read only for the plastic hinge mode; each later use of this record
    // stands behind the same test.
    if (pin.PlasticHingeMode > 0) rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, i), second);
    // Marks a column with low-strength plain bars, when the option asks for it and no member is
    // linked to it; its steel strains are raised by half before they are classified.
    const bool plain = mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && pin.PlainBarOption >= 1 &&
                       rec.Get(VM::LinkedMember) == 0;

    int pair[5] = {0, 0, 0, 0, 0};
    // Cases 1 and 2 act in X, 3 and 4 in Y; their results lie in places 9 to 12 of the record,
    // hence the 8 + k below.
    for (int k = 1; k <= 4; ++k) {
        const LinearEndMotion top = LinearJointMotion(rec.Get(VM::TopJoint), rec.Get(VM::DiaphragmRow), true, k, X, Y, mixAngle, R);
        const LinearEndMotion bottom =
            LinearJointMotion(rec.Get(VM::BottomJoint), rec.Get(VM::SecondDiaphragmRow), true, k, X, Y, mixAngle, R);
        const double G = (k <= 2 ? rec.Get(VM::RigidZoneX) : rec.Get(VM::RigidZoneY)) / 100.0;
        double L = zTop - zBottom - G;
        // A rigid zone that uses up the whole storey height would leave no free length, so 1 m is
        // taken and the rotation functions get a positive length.
        if (L <= 0) L = 1.0;
        double tc1 = 0, tc2 = 0;
        LinearChordRotations(top, bottom, X, Y, zTop, zBottom, G, L, alpha, tc1, tc2);
        const double NG = rec.Get(VM::AxialForce, 1), NQ = rec.Get(VM::AxialForce, 2);
        // The nonlinear run adds the signed earthquake force of the second record set, the linear
        // run a quarter of R times its absolute value. In the linear run NG = 50, NQ = 20, n =
        // 0.3, R = 4 and an earthquake force of -10 give 50 + 6 + 10 = 66.
        const double N = pin.PlasticHingeMode > 0 ? NG + n * NQ + second.Get(VM::AxialForce, 8 + k)
                                                  : NG + n * NQ + R * std::fabs(rec.Get(VM::AxialForce, 8 + k)) / 4;
        if (k == 4) axialCase4 = N;
        double M[5] = {0, 0, 0, 0, 0};
        for (int e = 1; e <= 4; ++e) {
            const double cap = points[static_cast<std::size_t>(e)][3][static_cast<std::size_t>(k)];
            // The capacity from the demand points takes its sign from the end moment of the same
            // case, so the yield rotations see the real bending shape of the member.
            M[e] = rec.Get(EndMoments[e], 8 + k) < 0 ? -cap : cap;
        }
        const std::array<double, 5> ty = LinearYieldRotations(L, {0, M[1], M[2], M[3], M[4]}, E * I1, E * I2, flags, F);
        std::int32_t bend1 = k == 1 ? 2 : 1, bend2 = k == 3 ? 4 : 3;
        double phiY1 = 0, phiY2 = 0;
        MemberEndMomentCapacity(N, bend1, phiY1, 0);
        MemberEndMomentCapacity(N, bend2, phiY2, 0);
        // What is left of the chord rotation after the joint's own rotation and the yield rotation
        // is the plastic part: 0.020 - 0.004 - 0.006 = 0.010.
        double theta[5] = {0, tc1 - std::fabs(top.A) - std::fabs(ty[1]), tc1 - std::fabs(bottom.A) - std::fabs(ty[2]),
                           tc2 - std::fabs(top.B) - std::fabs(ty[3]), tc2 - std::fabs(bottom.B) - std::fabs(ty[4])};
        // In the plastic hinge mode the values stored at places 13 to 16 of the second record set
        // replace the ones just derived.
        if (pin.PlasticHingeMode >= 1)
            for (int e = 1; e <= 4; ++e) theta[e] = second.Get(EndMoments[e], 12 + k);
        double es[5] = {}, ec[5] = {}, ke = 0;
        for (int e = 1; e <= 4; ++e) {
            const bool first = e <= 2;
            // The two directions see the section turned by 90 degrees, so the sides change places
            // together with the leg count.
            double nn = N, dimB = first ? h : b, dimH = first ? b : h, ay = ash, ax = ash, sp = st, legs = first ? L1 : L2, fc = 0, x = 0;
            // The plastic rotation spread over the hinge length is added to the yield curvature:
            // 0.010 over 0.15 m adds 0.067 per metre.
            double phi = std::fabs(theta[e] / (first ? Lp1 : Lp2) + (first ? phiY1 : phiY2));
            std::int32_t bend = first ? bend1 : bend2;
            // The division above has already run, and a zero hinge length gives infinity or no
            // number there; this line must stay before the solver call to replace it.
            if ((first ? Lp1 : Lp2) <= 0) phi = 0;
            SectionMomentCurvature(set, nn, bend, dimB, dimH, ay, ax, sp, phi, es[e], ec[e], x, legs, ke, fc);
            if (plain) es[e] *= 1.5;
        }
        for (int e = 1; e <= 4; ++e) {
            std::string limit, code;
            const int steel = ClassifySteelStrainDamage(es[e], limit, code);
            double cb = 1;
            const int concrete = ClassifyConcreteStrainDamage(ec[e], ke, 1.0, limit, code, cb);
            // The maximum is carried over the cases, so one bad case, in either steel or concrete,
            // decides the class of that end.
            pair[e] = std::max({pair[e], steel, concrete});
        }
    }
    return std::max({pair[1], pair[2], pair[3], pair[4]});
}

}  // namespace

std::vector<std::int32_t> ZurProductOrder() {
    const model::BarLibraryState& lib = model::BarLibraries;
    std::vector<std::int32_t> order;
    // Product numbers count from 1, and the limit keeps them inside the table when the library
    // states more. Products with a zero flag stay in the list; the sizing passes over them.
    for (std::int32_t p = 1; p <= std::min(lib.ZurCount, model::MaxZurProducts); ++p) order.push_back(p);
    for (std::size_t j = 0; j + 1 < order.size(); ++j)
        for (std::size_t k = j + 1; k < order.size(); ++k)
            if (lib.ZurTable[order[j]].Thickness > lib.ZurTable[order[k]].Thickness) std::swap(order[j], order[k]);
    return order;
}

// The layer count is the outer loop, so one layer of the thickest product is tried before two
// layers of the thinnest. The first pair to reach the strain limit ends the search. A pair that
// satisfies only the stress test is remembered and returned if no pair up to five layers reaches
// that limit.
ZurJacket SizeZurJacket(double kappa, double area, double perimeter, double fc, double sigma, const std::vector<std::int32_t>& order) {
    ZurJacket chosen, fallback;
    if (area <= 0 || fc <= 0) return chosen;
    const model::BarLibraryState& lib = model::BarLibraries;
    for (int layers = 1; layers <= 5; ++layers)
        for (const std::int32_t p : order) {
            const model::ZurEntry& z = lib.ZurTable[p];
            if (z.Flag == 0) continue;
            const double rho = z.Thickness * perimeter / area;
            // The strain the jacket may use is half its elongation, but not above 0.004: an
            // elongation of 0.015 gives 0.004, one of 0.006 gives 0.003.
            const double ef = std::min(0.5 * z.Elongation, 0.004);
            const double fl = kappa * 0.5 * rho * z.Modulus * 10 * ef;
            const double ecc = layers * 0.002 * (1 + 15 * std::pow(fl / fc, 0.75));
            if (ecc > 0.018) return ZurJacket{p, layers};
            // Applies only to a column stressed above 0.4 fc. With fc = 100, sigma = 45 and fl =
            // 1.5, three layers give 0.4 · 110.8 = 44.3, which is too low, and four give 0.4 ·
            // 114.4 = 45.8, so four layers become the fallback. Later pairs do not replace it.
            if (sigma > 0.4 * fc) {
                const double fcc = fc * (1 + 2.4 * layers * fl / fc);
                if (0.4 * fcc > sigma && fallback.Product == 0) fallback = ZurJacket{p, layers};
            }
        }
    return fallback;
}

void ProcessPerformanceDisplacements() {
    model::ProjectModel& m = model::Model;
    const model::BarLibraryState& lib = model::BarLibraries;
    if (lib.ZurCount < 1 || model::RetrofitProject(m) == 0 || model::RiskyBuildingRules(m) > 0 || !model::ZurProductsInUse(lib)) return;
    LoadPerformanceInputs();
    const PerformanceInputState& pin = PerformanceInputs;
    // The displacements the sizing rests on: a missing or short file is said
    // and no jacket is written.
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".DIS");
    const long long needed = 12LL * model::SeismicResults.CaseStride * 4;
    // A zero case stride makes the needed size zero, which would let a file of any length pass; it
    // is therefore refused as well.
    if (!rt::FileExists(path) || needed <= 0 || static_cast<long long>(rt::FileLen(path)) < needed) {
        gui::MsgBox(common::LangText(".DIS deplasman dosyası bulunamadı veya eksik, ZUR boyutlandırılmadı.",
                                     "The .DIS displacement file is missing or short: no ZUR jacket was sized."),
                    gui::vbExclamation);
        return;
    }
    OpenHingeDisFile(path);
    struct Closer {
        // Covers the ways out of the function before the explicit close further down. The open
        // test keeps the file from being closed twice when that close has already run.
        ~Closer() {
            if (rt::Files.IsOpen(model::ScratchFileNo)) CloseHingeDisFile();
        }
    } closer;
    // Live load is reduced only for a strengthening design; otherwise its full value goes into the
    // axial force.
    const double n = model::StrengtheningDesign(m) == 1 ? pin.LiveLoadFactor : 1.0;
    const std::int32_t allowed = RequiredPerformanceLevel(BrittleOptionInputsOfProject());
    const std::vector<std::int32_t> order = ZurProductOrder();
    const common::MaterialState& mat = common::Materials;
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        double N4 = 0, b = 0, h = 0;
        int shape = 1;
        const int worst = WorstColumnZone(i, n, N4, b, h, shape);
        // A column within the allowed level is left untouched, so a jacket already in its record
        // stays there.
        if (worst <= allowed) continue;
        double kappa = 1, area = 0, perimeter = 0;
        if (shape == 1) {
            // The confinement effectiveness of a rectangle falls as its sides grow apart, with 0.1
            // as the floor. For 30 x 60 it is 1 - (58² + 28²) / (3 · 1800) = 0.23.
            kappa = std::max(0.1, 1 - ((h - 2) * (h - 2) + (b - 2) * (b - 2)) / (3 * b * h));
            area = b * h;
            perimeter = 2 * (b + h);
        } else {
            area = Pi * b * b;
            perimeter = Pi * b;
        }
        // The current concrete class is the one WorstColumnZone selected for this column, so this
        // read has to follow that call within the same pass of the loop.
        const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        // The force is in tonnes and the area in cm²: 90 t on 1800 cm² is 50 kg/cm².
        const double sigma = area > 0 ? N4 * 1000 / area : 0;
        const ZurJacket jacket = SizeZurJacket(kappa, area, perimeter, fc, sigma, order);
        VR rebar;
        // The record is read afresh from the file, so only the two jacket fields change and
        // nothing the zone check did to the work buffer is written back. When no jacket is enough,
        // the zeros overwrite an earlier choice.
        rt::Get(model::VerticalRebarFileNo, i, rebar);
        rebar.Set(VR::ZurProduct, static_cast<std::uint8_t>(jacket.Product));
        rebar.Set(VR::ZurLayers, static_cast<std::uint8_t>(jacket.Layers));
        rt::Put(model::VerticalRebarFileNo, i, rebar);
        // Layers and product are packed into one number: two layers of product 7 give 207. The two
        // can be told apart only while product numbers stay below 100.
        m.ColumnTable[i].PerformanceCode = static_cast<float>(jacket.Product != 0 ? 100 * jacket.Layers + jacket.Product : 0);
    }
    // Closed here and not left to the closer, which would act only after the reports below have
    // run with the scratch file number still taken.
    if (rt::Files.IsOpen(model::ScratchFileNo)) CloseHingeDisFile();
    if (ZovMain* w = MainWindow()) w->ZovListButton.SetVisible(false);
    const std::int32_t code = model::Options.SeismicCodeIndex();
    if (code == 6 || code == 8) {
        // The plastic-hinge report of the project's set-up: the nonlinear one for a
        // pushover project assessed by plastic hinges, else the linear one.
        if (pin.PlasticHingeMode != 0) ReportNonlinearPlasticPerformance(1);
        else ReportLinearPlasticPerformance(0);
    } else {
        // The capacity report on the basis the report window takes for the
        // project: the existing bars when entered and not set aside.
        ShowCapacityReport(CapacityBasisOfProject().Basis);
    }
}

}  // namespace virmon
