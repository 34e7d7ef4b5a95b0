// The shear-wall panel design run: each panel's records are read into the
// member buffers, its section worked out from the plan, its end zones,
// web and horizontal bars designed, and its ".SWX" record written before
// the next panel is read.

#include "virmon/design/panel_run.h"
#include "virmon/design/design_progress.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/plan_outlines.h"
#include "engineering/design/column_shear.h"
#include "engineering/design/end_section_area.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/panel_horizontal_bars.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_fea_stresses.h"
#include "virmon/wall/basement_wall_design.h"
#include "virmon/wall/panel_reinforcement.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

// Designs wall panels one record at a time, either with bars or, for steel classes from 6 up, by
// stress checks. DesignPanels reads the whole-model tables once and calls DesignPanel per record;
// DesignPanelsLoop does it for a single panel. The steps talk through shared state: MemberBars
// holds the panel's force and reinforcement records, common::Materials the element's current
// material, and PanelRunWork and ColumnRunWork the marks and interim values. Their order therefore
// matters: the seismic design precedes the shear demand, the records are read again after it, and
// the reinforcement check runs on the record already written to the file.
PanelRunOptions PanelRun;
PanelRunState PanelRunWork;

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using B = model::BeamRecord;

double WallBar(std::int32_t row) { return PanelWallBar(row); }

// Rounds a row number stored as float and holds it to the table's rows 1 to 13; a stored 0 becomes
// row 1.
std::int32_t BarRow(float from) { return std::clamp(static_cast<std::int32_t>(rt::RoundEven(from)), 1, 13); }

// Saturates at the 16-bit limits instead of wrapping, and rounds halves to even: 12.5 becomes 12.
std::int16_t Whole(double v) { return static_cast<std::int16_t>(std::clamp(rt::RoundEven(v), -32768.0, 32767.0)); }

double ConcreteClassValue() {
    return common::Materials.ConcreteClassStrength[std::clamp(common::Materials.CurrentConcreteClass, 0, 20)];
}

// Element 0 stays 0 so that the load case number is itself the index.
engineering::CaseValues Cases(const C& rec, model::CaseArray f) {
    engineering::CaseValues v{};
    for (int k = 1; k <= 22; ++k) v[static_cast<std::size_t>(k)] = rec.Get(f, k);
    return v;
}

}  // namespace

// Row 0 yields the bar of row 1, not "no bar": a caller that may hold no bar tests the row itself,
// as DesignPanel does for the end zones.
double PanelWallBar(std::int32_t row) { return model::BarLibraries.BarTable[3][std::clamp(row, 1, 13)]; }

// Packs the shared buffers and options into plain inputs for the shear calculation. The panel's
// forces must be in MemberBars.Column, its material current, and PanelRunWork.WallShear, f1 and f2
// set for this panel. The steel demand goes into the reinforcement buffer, not to the file, and
// the section area into ColumnRunWork.
void PanelShearDemand(const model::BeamEntry& e, double b, double h, double H, double f1, double f2) {
    const C& swl = MemberBars.Column;
    const auto& mat = common::Materials;
    engineering::PanelShearForces in;
    in.AxialForce = Cases(swl, C::AxialForce);
    in.ShearX = Cases(swl, C::ShearX);
    in.ShearY = Cases(swl, C::ShearY);
    in.AxisSlope = common::AxisLine(e.LineAxis).Slope;
    in.BehaviourX = common::MemberBehaviourFactorX(e.BehaviourFactor);
    in.BehaviourY = common::MemberBehaviourFactorY(e.BehaviourFactor);
    in.WallShear = PanelRunWork.WallShear;
    engineering::PanelShearOptions o;
    o.NonRcDeadFactor = ColumnRun.NonRcDeadFactor;
    o.NonRcLiveFactor = ColumnRun.NonRcLiveFactor;
    o.WallShearFactorOption = ColumnRun.WallShearFactorOption;
    o.OrthogonalEffectMask = ColumnRun.Seismic.OrthogonalEffectMask;
    o.WallShearOptionBits = PanelRun.WallShearOptionBits;
    o.WallMinWebRatio = MemberBars.Options.WebSteelRatio;
    o.ConcreteTensionRuleOption = ColumnRun.ConcreteTensionRuleOption;
    o.Ultimate = mat.DesignMethod == 1;
    o.Aci = mat.DesignCodeIndex == 3;
    o.ShearPhi = mat.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    o.ConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
    o.TieSteelStrength = common::SteelStrength(mat.CurrentStirrupClass);
    o.SteelFactor = mat.SteelMaterialFactor;
    o.ConcreteFactor = common::MaterialFactor(3);
    o.TensionFactor = common::MaterialFactor(5);
    const engineering::PanelShearResult r = engineering::PanelShearCapacity(b, h, H, f1, f2, in, o);
    MemberBars.Rebar.Set(R::ShearSteelArea, r.Area);
    ColumnRunWork.SectionArea = r.SectionArea;
}

// Finds the horizontal bars from the steel demand A, the height H and the layout's dL, using the
// wall bar table and the tie options. The table is cut to 13 rows, the range PanelWallBar also
// keeps.
engineering::PanelHorizontalBars PanelHorizontalBarsFor(double A, double H, double dL) {
    const auto& lib = model::BarLibraries;
    engineering::PanelBarTable t;
    t.Count = std::clamp(lib.BarGroupCount[3], 0, 13);
    for (std::int32_t k = 1; k <= t.Count; ++k) t.Diameter[static_cast<std::size_t>(k)] = lib.BarTable[3][k];
    t.From12 = BarRow(lib.BarGroupFrom12[3]);
    engineering::PanelBarOptions o;
    o.WallTieSpacing = ColumnRun.Ties.WallTieSpacing;
    o.ColumnMinTieSpacing = ColumnRun.Ties.MinTieSpacing;
    o.TieSpacingBarFactor = ColumnRun.Ties.TieSpacingBarFactor;
    o.WallMinTieDiameter = ColumnRun.Ties.WallMinTieDiameter;
    return engineering::PanelEndBarArea(A, H, dL, t, o);
}

// Designs one end zone for k from 1 to 4: 1 and 2 are the X zones, 3 and 4 the Y zones. The second
// moment M2 is taken from the records in MemberBars, so these must be the panel's own. The caller
// swaps width and depth with the direction.
PanelZoneDesign PanelEndZone(double width, double depth, double N, double M, std::int32_t k, float memberR) {
    const double M2 = RigidZoneDesignMoment(MemberBars.Column, MemberBars.Rebar, k, memberR, 1);
    PanelZoneDesign z;
    PanelSectionDesign(1, width, depth, N, M, M2, z.D, z.rho, z.A, 1, 1);
    return z;
}

namespace {

using ZoneDesign = PanelZoneDesign;

// Widths (m) of the panel openings of the opening table by beam entry, at
// most 20 a panel, read once for a whole run.
using OpeningWidths = std::unordered_map<std::int32_t, std::vector<double>>;

OpeningWidths PanelOpenings() {
    OpeningWidths byBeam;
    const auto& t = model::Model.OpeningTable;
    // The first entry whose V1 is 0 ends the table; entries behind such a gap are not read.
    for (std::int32_t k = 1; k <= t.UBound() && t[k].V1 != 0; ++k) {
        if (t[k].V2 != 2) continue;
        std::vector<double>& widths = byBeam[t[k].V1];
        if (widths.size() < 20) widths.push_back(t[k].V4 / 100.0);
    }
    return byBeam;
}

// What a run over the panels reads of the whole model once: the opening
// widths and, for a wall mesh, its shells by owner.
struct PanelRunTables {
    OpeningWidths Openings;
    FeaWallMeshes WallMeshes;
};

PanelRunTables PanelRunTablesOfModel() {
    PanelRunTables t;
    t.Openings = PanelOpenings();
    // StressChecks reads the shells under the same option value, so the two conditions must stay
    // alike; otherwise the map is empty there.
    if (PanelRun.FeaWallOption == 1.0) t.WallMeshes = FeaWallMeshesOfModel();
    return t;
}

void DesignPanel(std::int32_t n, const PanelRunTables& tables);

// Panels of masonry, steel, plain concrete, concrete with a middle mesh or
// timber: the shear stress on the net section against the friction-type
// allowable stress, and the normal stresses against the class limit.
// The shotcrete layers (cm) of a masonry panel, and the share of the
// seismic stress the masonry of thickness t (cm) keeps beside them.
struct Shotcrete {
    int A = 0, C = 0;
    double Thickness() const { return A + C; }
    bool Any() const { return A + C > 0; }
};

Shotcrete PanelShotcrete(const model::BeamEntry& e) {
    Shotcrete s;
    const auto& table = common::Materials.MaterialTable;
    const std::int32_t m = e.MaterialNumber;
    // Any other panel returns zero layers, so callers can add Thickness() without testing the
    // material.
    if (e.V15 != 0 && m <= table.UBound() && table[m].SteelClass == 6.0f) common::ShotcreteLayers(e.V25, s.A, s.C);
    return s;
}

// The share is width times elastic modulus against the same sum with the layers, whose modulus is
// that of table entry 0. With 20 cm at 30000 and 10 cm of layers at 300000 it is 600000 / 3600000
// = 0.167. Without layers it is 1.
double MasonryShare(const model::BeamEntry& e, const Shotcrete& s) {
    const auto& table = common::Materials.MaterialTable;
    const std::int32_t m = std::min<std::int32_t>(e.MaterialNumber, table.UBound());
    const double masonry = e.Width * static_cast<double>(table[m].ElasticModulus);
    const double all = masonry + s.Thickness() * static_cast<double>(table[0].ElasticModulus);
    return s.Any() && all > 0 ? masonry / all : 1.0;
}

// The base shear strength of a panel material: the third value of its wall
// material row (materials above the five rows take the second row); the
// project's materials take the concrete's share.
double BaseShearStrength(const model::BeamEntry& e, double fck) {
    const std::int32_t m = e.MaterialNumber > 5 ? 2 : e.MaterialNumber;
    if (m < 1) return fck * ColumnRun.ShearBaseFactor;
    return model::Model.MasonryTable[m][3];
}

// The welded mesh of the shotcrete layers over the wall length Lm (m): the
// thicker layer asks for 0.1 cm²/m per cm, at least 1.05 cm²/m.
void ShotcreteMesh(R& rec, const Shotcrete& s, double Lm) {
    // This factor is shared state that DesignPanel sets to the mesh strength ratio for other
    // panels, so it is put back to 1 before a mesh is chosen here.
    engineering::SectionDesign.SteelRatioFactor = 1.0;
    // Layers of 5 and 8 cm ask for 0.8, raised to 1.05 below; a layer of 12 cm asks for 1.2.
    double q = 0.1 * std::max(s.A, s.C);
    if (q < 1.05) q = 1.05;
    const auto& lib = model::BarLibraries;
    std::int32_t k = 0, nb = 0;
    double sm = 0;
    if (MemberBars.Options.WallMeshOption != 0) {
        std::int32_t c2 = 0;
        double d1 = 0, d2 = 0, s2 = 0;
        engineering::ChooseMesh(q, q, nb, d1, sm, c2, d2, s2, k, 1, 0);
    } else {
        for (std::int32_t i = 1; i <= std::min(lib.MeshCount, 1000); ++i) {
            const model::MeshEntry& m = lib.MeshLibrary[i];
            // The first match in library order wins, not the lightest mesh. Both values must
            // exceed the demand strictly.
            if (m.V9 > q && m.V10 > q && m.MeshName.find('Q') != std::string::npos) {
                k = i;
                nb = m.BarsPerPlace1;
                sm = m.MeshSpacing1 / 10.0;
                break;
            }
        }
    }
    // With no mesh found, the zero web bars set by DesignPanel remain; the spacing test also
    // protects the division below.
    if (k < 1 || sm <= 0) return;
    // The offset of 10000 tells a mesh from a bar diameter in the same field: library mesh 37 is
    // stored as 10037.
    rec.Set(R::WebBarCode, Whole(10000 + k));
    // Wires along the wall, one more than the gaps, times the bars per place: 4 m at 15 cm with 2
    // bars gives (26 + 1) * 2 = 54.
    rec.Set(R::WebBarCount, Whole((rt::Int(Lm * 100 / sm) + 1) * nb));
}

// Checks a panel without designed bars. It reuses the fields of the bar design for stresses, in
// kg/cm², so it must run after DesignPanel has stored its end-zone results and before the record
// is written, or the two would overwrite each other the wrong way round.
void StressChecks(const model::BeamEntry& e, std::int32_t n, std::int32_t b, bool firstFamily, double Gx, double Gy,
                  double Lm, const std::vector<double>& openings, const FeaWallMeshes& wallMeshes) {
    R& rec = MemberBars.Rebar;
    const C& swl = MemberBars.Column;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const Shotcrete layers = PanelShotcrete(e);
    double length = firstFamily ? Gy : Gx;
    const double thickness = layers.Thickness() + (firstFamily ? Gx : Gy);
    // Opening widths are in metres, the length in centimetres.
    for (const double w : openings) length -= w * 100;
    double A = thickness * length;
    // Openings can use up the whole length; the floor of 10 cm² keeps the divisor positive.
    if (A < 10) A = 10;
    double fx = 1, fy = 1;
    if (ColumnRun.WallShearFactorOption == 1.0) {
        // Half the behaviour factor scales the seismic shear: a factor of 3 gives 1.5, before the
        // masonry share is applied.
        fx = common::Materials.BehaviourFactorX / 2;
        fy = common::Materials.BehaviourFactorY / 2;
    }
    const double Ct = MasonryShare(e, layers);
    // The shotcrete layers take their part of the seismic force, so only the masonry's share is
    // left in the stress.
    fx *= Ct;
    fy *= Ct;
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const engineering::NonRcShear v = engineering::NonRcShearStress(
        Cases(swl, C::ShearX), Cases(swl, C::ShearY), swl.Get(C::AxialForce, 1), swl.Get(C::AxialForce, 2), A, fx,
        fy, BaseShearStrength(e, fck), ColumnRun.NonRcDeadFactor, ColumnRun.NonRcLiveFactor, ColumnRun.FrictionFactor);
    rec.Set(R::CaseSteelAreaX(1), v.GravityStressX);
    rec.Set(R::CaseSteelAreaY(1), v.GravityStressY);
    rec.Set(R::CaseSteelAreaX(2), v.SeismicStressX);
    rec.Set(R::CaseSteelAreaY(2), v.SeismicStressY);
    if (steel == 6) rec.Set(R::CaseConcreteValueX(3), Ct);
    rec.Set(R::ShearAllowOrPunching, v.Allowable);
    // The factor 1000 brings the force to the unit of the stress: V = 12 over 24000 cm² gives 0.5.
    rec.Set(R::ShearSteelArea, v.V * 1000 / A);
    PanelRunWork.InsufficientMark[b] = rec.Get(R::ShearSteelArea) > rec.Get(R::ShearAllowOrPunching) ? 1 : 0;
    // Masonry and timber analysed with a wall mesh take their stresses from it.
    if (PanelRun.FeaWallOption == 1.0 && (steel == 6 || steel == 10)) {
        // These values replace stresses in the record, so this block stands before the limit test,
        // which then judges the mesh's normal stresses.
        PanelFeaValues p;
        p.MasonryShare = Ct;
        p.Thickness = e.Width + layers.Thickness();
        p.BehaviourX = common::Materials.BehaviourFactorX;
        p.BehaviourY = common::Materials.BehaviourFactorY;
        p.ModernSeismicCode = ColumnRun.Ties.ModernSeismicCode;
        // A wall panel's shells carry 30000 + its ".SWL" record number.
        FeaWallStresses(rec, 30000 + n, p, wallMeshes);
    }
    // Classes 6 and 10 may use the full class value, the others a value divided by 1.15: 200
    // becomes about 173.9.
    const float limit = static_cast<float>(ConcreteClassValue() / (steel == 6 || steel == 10 ? 1.0 : 1.15));
    for (const auto f : {R::CaseConcreteValueX(1), R::CaseConcreteValueY(1), R::CaseConcreteValueX(2),
                         R::CaseConcreteValueY(2)})
        if (limit < rec.Get(f)) PanelRunWork.OverstressMark[b] = 1;
    rec.Set(R::CheckFlags, static_cast<std::int16_t>(PanelRunWork.InsufficientMark[b]));
    if (layers.Any()) ShotcreteMesh(rec, layers, Lm);
}

}  // namespace

// A panel needs a record in both files, so the shorter one decides: 12 force records and 10
// reinforcement records give 10 panels. A partial record at the end is not counted, and a closed
// file gives 0.
std::int32_t PanelRecords() {
    if (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::PanelRebarFileNo)) return 0;
    return static_cast<std::int32_t>(
        std::min<long long>({rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength,
                             rt::LOF(model::PanelRebarFileNo) / model::VerticalRebarRecordLength, 30000}));
}

// The distance, in metres, between the points where the panel's axis crosses its start and end
// axes. It is the straight chord also for a curved panel; DesignPanel puts the arc in its place
// when it counts web bars.
double PanelPlanLength(const model::BeamEntry& e) {
    const double xs = common::AxisCrossX(e.LineAxis, e.StartAxis), ys = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double xe = common::AxisCrossX(e.LineAxis, e.EndAxis), ye = common::AxisCrossY(e.LineAxis, e.EndAxis);
    return std::hypot(xe - xs, ye - ys);
}

// A column belongs to a separate frame when its material number differs from the panel's. Numbers
// below 1 mean that no column stands at that end and give false.
bool FrameColumn(const model::BeamEntry& e, std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    return column >= 1 && Columns::InRange(column) && model::Model.ColumnTable[column].MaterialNumber != e.MaterialNumber;
}

void DesignPanels() {
    const std::int32_t count = PanelRecords();
    // Reset ahead of the early return, so a run without records reports 0 and not the previous
    // count.
    PanelRunWork.DesignedPanels = 0;
    if (count == 0) return;
    SetPassCaption(common::LangText("PANELLERIN BETONARME TASARIMI", "PANELS REINFORCED CONCRETE DESIGN"));
    const PanelRunTables tables = PanelRunTablesOfModel();
    // The run writes only bars: each wall stack is walked once.
    const WallStacksKept stacks;
    // The panels repeat their sections and forces: each moment capacity
    // is searched once for the same inputs.
    const PanelCapacitiesKept capacities;
    // A record without a valid beam entry returns without being counted, so DesignedPanels can end
    // below count.
    for (std::int32_t n = 1; n <= count; ++n) DesignPanel(n, tables);
}

// Rebuilds the tables on each call and adds to DesignedPanels without resetting it; for many
// panels DesignPanels does this work once.
void DesignPanelsLoop(std::int32_t n) { DesignPanel(n, PanelRunTablesOfModel()); }

namespace {

void DesignPanel(std::int32_t n, const PanelRunTables& tables) {
    if (n < 1 || n > PanelRecords()) return;
    C& swl = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    const auto& mat = common::Materials;
    const VerticalDesignOptions& v = MemberBars.Options;

    // 1: the old bars go first.
    engineering::MemberSection.CriticalHeightRecordNo = 0;
    rt::Get(model::PanelFileNo, n, swl);
    rt::Get(model::PanelRebarFileNo, n, rec);
    rec.Set(R::MainBarCount, std::int16_t{0});
    rec.Set(R::WebBarCount, std::int16_t{0});
    // Written at once, so the old bar counts are gone from the file even when the panel is left at
    // the next test.
    rt::Put(model::PanelRebarFileNo, n, rec);

    // 2: the panel's beam entry and its material.
    const std::int32_t b = swl.Get(C::PanelLink);
    using Beams = decltype(model::Model.BeamTable);
    if (b < 1 || !Beams::InRange(b)) return;
    const model::BeamEntry& e = model::Model.BeamTable[b];
    common::StatusText("P", e.Number);
    ColumnRunWork.ColumnInWork = b;
    PanelRunWork.InsufficientMark[b] = 0;
    B beam;
    rt::Get(model::BeamFileNo, b, beam);
    common::SetElementMaterial(e.MaterialNumber);

    // 3-5: height, plan length and the gross and clear sections.
    const double H = swl.Get(C::Height) != 0 ? swl.Get(C::Height) : 3.0;
    const double L = PanelPlanLength(e);
    const double sFar = beam.Get(B::StartSupportOuter), sNear = beam.Get(B::StartSupportInner);
    const double eNear = beam.Get(B::EndSupportInner), eFar = beam.Get(B::EndSupportOuter);
    const std::int32_t sc = beam.Get(B::StartColumn), ec = beam.Get(B::EndColumn);
    // The gross length runs between the outer support faces, less any frame column. With L = 5 m
    // and offsets of 0.2 outer and 0.3 inner at both ends it is 540 cm; a frame column at the
    // start takes off 50 and leaves 490.
    double Lg = (sFar + L + eFar) * 100;
    if (FrameColumn(e, sc)) Lg -= (sNear + sFar) * 100;
    if (FrameColumn(e, ec)) Lg -= (eNear + eFar) * 100;
    if (Lg < 0) Lg = L * 100;
    // The clear length lies between the inner faces: 5 m less 0.3 at each end is 440 cm. A
    // negative result falls back to the axis length, and a tiny one is raised to 0.1 so that later
    // divisions hold.
    double Lc = (L - sNear - eNear) * 100;
    if (Lc < 0) Lc = L * 100;
    else if (Lc < 0.1) Lc = 0.1;
    const double t = e.Width;
    // Panels on axes up to 2000 have their length along Y and their thickness along X; the other
    // family is the reverse. The pairs below keep this assignment.
    const bool firstFamily = e.LineAxis <= 2000;
    const double Gx = firstFamily ? t : Lg, Gy = firstFamily ? Lg : t;
    double Cx = firstFamily ? t : Lc, Cy = firstFamily ? Lc : t;

    // 6, 7: bending across the panel; the shotcrete layers of a masonry
    // panel thicken its clear section.
    double m = 0;
    BasementWallDesign(b, m, Lc);
    (firstFamily ? Cx : Cy) = t + PanelShotcrete(e).Thickness();

    // 8: the wall's seismic design.
    double f1 = 0, f2 = 0;
    // PanelShearDemand reads this value even when the seismic design below is skipped, so the
    // previous panel's shear must not stay in it.
    PanelRunWork.WallShear = 0;
    ColumnRunWork.SeismicTensionFlag = 0;
    if (ColumnRun.Ties.SeismicZoneValue > 0 && mat.CurrentSteelClass < 6)
        ShearWallSeismicDesign(n, f1, f2, PanelRunWork.WallShear);

    // 9, 10: the records again, and the horizontal steel demand.
    rt::Get(model::PanelFileNo, n, swl);
    // Reading again takes over what the steps above wrote to the file and drops whatever they left
    // in the shared buffers.
    rt::Get(model::PanelRebarFileNo, n, rec);
    rec.Set(R::CheckFlags, std::int16_t{0});
    // The current material is global state that the calls in between may have moved to another
    // element.
    common::SetElementMaterial(e.MaterialNumber);
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    if (steel < 6) PanelShearDemand(e, Gx, Gy, H, f1, f2);
    const double Ah = rec.Get(R::ShearSteelArea);

    // 11, 12: the concrete area the end forces need over the clear section,
    // then the four end-zone designs, without an orthogonal seismic effect.
    double required = 0;
    engineering::EndSectionValues(required, 1.0, 1.0, Cx, Cy, rec);
    engineering::MemberSection.RequiredSectionArea = required;
    ColumnRunWork.ColumnInWork = 0;
    const float memberR = e.BehaviourFactor;
    // The X zones see the section with width Cy and depth Cx, the Y zones the other way round; the
    // number after the moment is the zone's k in PanelEndZone.
    const ZoneDesign x1 = PanelEndZone(Cy, Cx, rec.Get(R::CaseAxialForceX(1)), rec.Get(R::CaseMajorMomentX(1)), 1, memberR);
    const ZoneDesign x2 = PanelEndZone(Cy, Cx, rec.Get(R::CaseAxialForceX(2)), rec.Get(R::CaseMajorMomentX(2)), 2, memberR);
    const ZoneDesign y1 = PanelEndZone(Cx, Cy, rec.Get(R::CaseAxialForceX(1)), rec.Get(R::CaseMajorMomentY(1)), 3, memberR);
    const ZoneDesign y2 = PanelEndZone(Cx, Cy, rec.Get(R::CaseAxialForceY(2)), rec.Get(R::CaseMajorMomentY(2)), 4, memberR);
    double Dx1 = x1.D, Dy1 = y1.D, Dx2 = x2.D, Dy2 = y2.D;
    // The case with the larger steel area governs its direction; on a tie the first stays.
    ZoneDesign X = x2.A > x1.A ? x2 : x1, Y = y2.A > y1.A ? y2 : y1;
    // End-zone steel is held to 5 % of the clear section: 25 by 400 cm allows 500 cm².
    X.A = std::min(X.A, 0.05 * Cx * Cy);
    Y.A = std::min(Y.A, 0.05 * Cx * Cy);

    // 13: the bending across the panel.
    if (m != 0) {
        ZoneDesign z;
        const double N = std::min(rec.Get(R::CaseAxialForceX(1)), rec.Get(R::CaseAxialForceY(1)));
        // The moment is turned from a value per metre into one for the clear length in
        // centimetres: m = 2 over 400 cm is 8. It goes with the smaller of the two axial forces.
        PanelSectionDesign(1, t, Lc, N, Lc * m / 100, 0, z.D, z.rho, z.A, 0, 1);
        ZoneDesign& own = firstFamily ? X : Y;
        double& D1 = firstFamily ? Dx1 : Dy1;
        if (z.A > own.A) own = z;
        // Too much steel is reported through the concrete value: at the class strength the final
        // check of this method finds the section insufficient.
        if (static_cast<float>(own.rho) > static_cast<float>(v.ColumnMaxSteelRatio)) D1 = ConcreteClassValue();
    }

    // 14: end-zone and web bars with the horizontal bars, until the
    // horizontal diameter settles (at most once per bar of the table).
    double d = WallBar(BarRow(model::BarLibraries.BarGroupFrom8[3]));
    std::int32_t ne = 0, ie = 0, nw = 0, iw = 0, mode = 2;
    double Xs = Cx, Ys = Cy;
    engineering::PanelHorizontalBars hb;
    const bool bars = steel < 6;
    // The horizontal diameter sets the spacing of the tie legs, the layout then gives dL, and dL
    // gives a new diameter. The passes repeat until the diameter returns unchanged; the limit
    // stops one that keeps switching between sizes.
    for (std::int32_t pass = 0; bars && pass <= 13; ++pass) {
        mode = ColumnRun.Bars.RetrofitPanelEndZoneOption == 1 && (sc == 0 || ec == 0) ? 3 : 2;
        // The layout takes Xs and Ys as variables it may change, so every pass starts from the
        // clear section.
        Xs = Cx;
        Ys = Cy;
        const engineering::BarLayout l =
            LayOutMemberBars(Xs, Ys, X.A, Y.A, ColumnRun.Ties.TieLegSpacingFactor * d, 1, 0, mode);
        ne = l.n1;
        ie = l.k1;
        // At least two web bars, or the spacing below would divide by zero.
        nw = std::max(l.n2, 2);
        iw = l.k2;
        const double Lw = std::max(Xs, Ys);
        const double s = Lw / (nw - 1);
        // A panel shorter than 140 cm gets no separate end-zone bars.
        if (Lw < 140) ne = ie = 0;
        // Web bars closer than 8 cm do not fit: 30 bars on 200 cm stand 6.9 cm apart, so the count
        // drops to 25 + 1 = 26. The concrete value is raised at the same time to show that the
        // section is too small.
        if (s < 8 && rt::Int(Lw / 8) + 1 < nw) {
            (firstFamily ? Dx1 : Dy1) = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
            nw = static_cast<std::int32_t>(rt::Int(Lw / 8)) + 1;
        }
        hb = PanelHorizontalBarsFor(Ah, H, l.dL);
        if (hb.Diameter == static_cast<float>(d)) break;
        d = hb.Diameter;
    }

    // 15: the bars.
    for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode})
        rec.Set(f, std::int16_t{0});
    if (bars) {
        if (mode == 3 && (sc == 0 || ec == 0)) {
            rec.Set(R::MainBarCount, Whole(ne));
            rec.Set(R::MainBarDiameter, Whole(ie >= 1 ? WallBar(ie) : 0));
        }
        double Lw = std::max(Xs, Ys);
        // A curved panel spreads its bars along the arc and not the chord, so the arc also
        // replaces the longer side in the steel ratio below.
        if (e.V16 != 0) {
            float arc = 0;
            common::ArcLength(static_cast<float>(L), static_cast<float>(std::abs(e.V16) / 1000.0), arc);
            Lw = arc * 100.0;
            (Xs > Ys ? Xs : Ys) = Lw;
        }
        // With 14 bars on 400 cm and a limit of 25, 400 / 15 = 26.7 is too wide and the count
        // becomes 16. A limit of 0 switches the rule off.
        if (Lw / (nw + 1) > ColumnRun.Bars.WallMaxWebSpacing && ColumnRun.Bars.WallMaxWebSpacing > 0)
            nw = static_cast<std::int32_t>(rt::RoundEven(Lw / ColumnRun.Bars.WallMaxWebSpacing));
        // The divisor 127.3 turns a diameter in mm into an area in cm²: 12 mm gives 1.13.
        double a = WallBar(iw) * WallBar(iw) / 127.3;
        const double rhoMin = v.WebSteelRatio;
        // The count is per face, hence the factor 2. For 25 by 400 cm and a ratio of 0.0025 the
        // web needs 25 cm²; at 0.786 cm² a bar that is 15.9 per face, so 16.
        if (Xs * Ys > 0 && static_cast<float>(nw * 2 * a / (Xs * Ys)) < static_cast<float>(rhoMin) && a > 0) {
            nw = static_cast<std::int32_t>(rt::Int(rhoMin * Xs * Ys / a / 2)) + 1;
            // Bars closer than 15 cm are exchanged for the next larger size and counted again.
            // This is done once, and not when the table has no larger bar.
            if (Lw / nw < 15 && iw < model::BarLibraries.BarGroupCount[3]) {
                ++iw;
                a = WallBar(iw) * WallBar(iw) / 127.3;
                nw = static_cast<std::int32_t>(rt::Int(rhoMin * Xs * Ys / a / 2)) + 1;
            }
        }
        rec.Set(R::WebBarCount, Whole(nw));
        rec.Set(R::WebBarCode, Whole(WallBar(iw)));
    }

    // 16, 17: a welded mesh in place of the web bars.
    static const std::vector<double> none;
    const auto found = tables.Openings.find(b);
    const std::vector<double>& openings = found != tables.Openings.end() ? found->second : none;
    // Class 9 takes a mesh whether or not the panel has openings; classes up to 5 take one only
    // without openings. A negative option counts for the latter but not for class 9.
    const bool mesh = (v.WallMeshOption > 0 && steel == 9) || (steel <= 5 && v.WallMeshOption != 0 && openings.empty());
    if (mesh) {
        const double r = MeshStrengthRatio();
        engineering::SectionDesign.SteelRatioFactor = r;
        const bool alongX = Gx > Gy;
        const double Lm = (alongX ? Cx : Cy) / 100, tm = alongX ? Cy : Cx;
        const double Av = alongX ? Y.A : X.A;
        // The horizontal demand is per face and metre of height: 30 cm² over 3 m gives 5, divided
        // by the mesh strength ratio. The minimum is also per face: a ratio of 0.0025 on 25 cm
        // gives 0.0025 * 50 * 25 = 3.125 cm²/m.
        ChooseWebMesh(rec, Ah / 2 / H / r, Lm > 0 ? Av / Lm : 0, r, v.WebSteelRatio * 50 * tm, Lm);
    }

    // 18: a panel whose option bits hold bit 0 shows its concrete at the
    // design strength.
    if ((e.V26 & 1) != 0) {
        // All four values are replaced, including those that steps 13 and 14 raised to report a
        // failing section.
        const double fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3);
        Dx1 = Dx2 = Dy1 = Dy2 = fcd;
    }

    // 19: the results.
    rec.Set(R::CaseConcreteValueX(1), Dx1);
    rec.Set(R::CaseConcreteValueX(2), Dx2);
    rec.Set(R::CaseConcreteValueY(1), Dy1);
    rec.Set(R::CaseConcreteValueY(2), Dy2);
    rec.Set(R::CaseSteelAreaX(1), X.A);
    // The first slot holds the governing, capped area of the direction, this one the area of the
    // second case alone.
    rec.Set(R::CaseSteelAreaX(2), x2.A);
    rec.Set(R::CaseSteelAreaY(1), Y.A);
    rec.Set(R::CaseSteelAreaY(2), y2.A);
    rec.Set(R::TieDiameter, Whole(bars ? hb.Diameter : 0));
    rec.Set(R::TieSpacing, Whole(bars ? hb.Spacing : 0));
    rec.Set(R::TieSpacingConfined, std::int16_t{0});

    // 20, 21: panels without bars are checked by stresses.
    if (!bars) StressChecks(e, n, b, firstFamily, Gx, Gy, (Gx > Gy ? Cx : Cy) / 100, openings, tables.WallMeshes);
    // The record must be on file before the reinforcement check, which is handed just the panel
    // number; it is read back afterwards to include what the check stored.
    rt::Put(model::PanelRebarFileNo, n, rec);
    ++PanelRunWork.DesignedPanels;
    // Panels without bars already have their flags from StressChecks.
    if (!bars) return;

    // 22: the reinforcement check and the final flags.
    std::int32_t F = ComputePanelReinforcement(n, model::ResultFiles.ExistingRebarMode != 0 ? -2 : -1);
    rt::Get(model::PanelRebarFileNo, n, rec);
    common::SetElementMaterial(e.MaterialNumber);
    const float T = static_cast<float>(ConcreteClassValue());
    bool concreteFails = false;
    for (const auto f : {R::CaseConcreteValueX(1), R::CaseConcreteValueX(2), R::CaseConcreteValueY(1),
                         R::CaseConcreteValueY(2)})
        concreteFails = concreteFails || T <= rec.Get(f);
    // The extra bit makes F positive, so a failing concrete value keeps the design strength from
    // being shown below.
    if (concreteFails) F |= 16;
    if (F <= 0) {
        const double fcd = T / common::MaterialFactor(3);
        rec.Set(R::CaseConcreteValueX(2), fcd);
        rec.Set(R::CaseConcreteValueY(2), fcd);
    } else {
        // Bit 1 marks the X value, bit 2 the Y value and bit 4 both. With F = 16 alone the values
        // stay as the design left them.
        if (F & 1) rec.Set(R::CaseConcreteValueX(2), T);
        if (F & 2) rec.Set(R::CaseConcreteValueY(2), T);
        if (F & 4) {
            rec.Set(R::CaseConcreteValueX(2), T);
            rec.Set(R::CaseConcreteValueY(2), T);
        }
    }
    std::int32_t flags = rec.Get(R::CheckFlags);
    // Bit 4 of the check appears as bit 8 of the record's flags and is cleared when it no longer
    // applies; the other bits are kept.
    flags = (F & 4) ? (flags | 8) : (flags & ~8);
    // A concrete demand at the class strength is an insufficient section.
    flags = concreteFails ? (flags | FlagInsufficient) : (flags & ~FlagInsufficient);
    rec.Set(R::CheckFlags, static_cast<std::int16_t>(flags));
    rec.Set(R::CopyMark, std::int16_t{0});
    rt::Put(model::PanelRebarFileNo, n, rec);
    // Any flag left in the record marks the panel, not just the two set here.
    PanelRunWork.InsufficientMark[b] = flags != 0 ? 1 : 0;
}

}  // namespace

}  // namespace virmon
