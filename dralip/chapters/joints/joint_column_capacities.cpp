/*
 * Finds the moment capacities of a column under its axial forces, and the ratio of axial force to
 * concrete strength. Both entry points read the column's records into shared buffers, set its
 * material, fill the shared section workspace by section kind and then call the capacity
 * functions. One returns its capacities through references, the other leaves them in the arrays of
 * JointCapacityWork. Buffers, material and workspace are global, so each call overwrites what the
 * previous one left and the order of steps matters.
 */
#include "dralip/chapters/joints/joint_column_capacities.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/column_block.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/joints/column_moment_capacity.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::joints {

// The capacity arrays in here are overwritten for each column, so they have to be read before the
// next call.
JointCapacityWorkState JointCapacityWork;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The value of larger magnitude of a pair, the second when they are equal.
double Larger(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }

// The position is the remainder of the column number: 2015 with divisor 1000 gives 15. A divisor
// that is not positive falls back to 1000.
std::int32_t PositionOf(std::int32_t column) {
    const std::int32_t divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000;
    return model::Model.ColumnTable[column].Number % divisor;
}

// The column's records into the first buffers, its material current.
void ReadColumn(std::int32_t column) {
    rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
}

// Modes 1 and 2 go with the X forces and 3 and 4 with the Y forces; a negative mode asks for
// characteristic strengths.
double Capacity(std::int32_t column, std::int32_t mode, double P) {
    double m = 0;
    ColumnMomentCapacity(column, mode, P, m);
    return m;
}

// |N| x 1000 / (Ac·fck); 0 for a section without area.
double Ratio(double N) {
    // Reads the area from the workspace and the class from the current material, so it has to run
    // after the section is set up. N 1200, area 240000 and strength 25 give 1200000 / 6000000 =
    // 0.2.
    const common::MaterialState& m = common::Materials;
    const double basis = static_cast<double>(SectionWorkspace.SectionArea) * m.ConcreteClassStrength[m.CurrentConcreteClass];
    return basis > 0 ? std::fabs(N) * 1000 / basis : 0;
}

// The rectangle and its bars of the record in the buffers.
void RectangleSection(std::int32_t column) {
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    combined::ColumnSectionLayout(PositionOf(column), column, 0, model::WorkBuffers.Vertical[0], model::WorkBuffers.Rebar[0]);
    MeasureColumnSection();
    // Set last, so that the plain product of the sides stands whatever the measuring left.
    SectionWorkspace.SectionArea = static_cast<float>(e.SizeX) * e.SizeY;
}

void CircleSection(std::int32_t column) {
    const double D = model::Model.ColumnTable[column].SizeX;
    // The circle is centred on the origin, and its area uses 3.14: a diameter of 50 gives 1962.5.
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    SectionWorkspace.SectionArea = static_cast<float>(3.14 * D * D / 4);
    SectionWorkspace.SectionBarCount = model::WorkBuffers.Rebar[0].Get(VR::MainBarCount);
}

double CircleCapacity(std::int32_t column, double P, std::int32_t characteristic) {
    const double D = model::Model.ColumnTable[column].SizeX;
    double m = 0;
    // The bar count comes from the workspace, so CircleSection has to run first.
    CircularColumnCapacity(D / 2, SectionWorkspace.SectionBarCount, model::WorkBuffers.Rebar[0].Get(VR::MainBarDiameter), P, m,
                           characteristic);
    return m;
}

// The polygon's outline into the work polygon; false when it has no area.
bool PolygonOutline(std::int32_t column) {
    combined::LoadPolygonColumn(column);
    MeasureColumnSection();
    return SectionWorkspace.SectionArea != 0;
}

// The bars read from the bar layout file into the section workspace.
void PolygonBars() {
    SectionWorkspaceState& s = SectionWorkspace;
    // The count is capped at 10005 before copying, and bars count from 1 in both places.
    s.SectionBarCount = std::min(MemberBars.BarCount, 10005);
    for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
        s.SectionBarX[i] = MemberBars.Bars[i].X;
        s.SectionBarY[i] = MemberBars.Bars[i].Y;
        s.SectionBarDiameter[i] = MemberBars.Bars[i].Diameter;
    }
}

}  // namespace

// A negative column number asks for the existing bars of that column. cap1 and cap2 belong to X,
// cap3 and cap4 to Y.
void JointColumnCapacities(std::int32_t column, double& cap1, double& cap2, double& cap3, double& cap4, double& ratioX,
                           double& ratioY, std::int32_t characteristic) {
    const std::int32_t g = column < 0 ? -column : column;
    ReadColumn(g);
    const VM& c = model::WorkBuffers.Vertical[0];
    const VR& r = model::WorkBuffers.Rebar[0];
    const double G = c.Get(VM::AxialForce, 1), Q = c.Get(VM::AxialForce, 2);
    // The larger magnitude is kept with its sign, so -300 and 200 give -300; the sign matters in
    // the sum below.
    const double Ex = Larger(c.Get(VM::AxialForce, 9), c.Get(VM::AxialForce, 10));
    const double Ey = Larger(c.Get(VM::AxialForce, 11), c.Get(VM::AxialForce, 12));
    double Nx1 = std::fabs(r.Get(VR::CaseAxialForceX(2))) * 1000;
    double Ny1 = std::fabs(r.Get(VR::CaseAxialForceY(2))) * 1000;
    const model::ProjectModel& pm = model::Model;
    if (common::Materials.SeismicCodeIndex == 6 && JointCapacityWork.RiskAssessmentRun == 2 && model::RiskyBuildingAssessment(pm) == 1) {
        // The earthquake force is scaled by the behaviour factor over 6 before it joins the
        // others. With G 500, Q 100, a live load factor of 0.3, a behaviour factor of 3 and Ex
        // -400 the sum is 30 + 500 - 200 = 330, passed on as 330000.
        Nx1 = std::fabs(Q * pm.LiveLoadFactor + G + pm.BehaviourFactorX * Ex / 6) * 1000;
        Ny1 = std::fabs(Q * pm.LiveLoadFactor + G + pm.BehaviourFactorY * Ey / 6) * 1000;
    }
    engineering::GoverningPair px, py;
    engineering::GoverningSeismicPairs(c, JointSettings.Seismic, px, py);
    const double Nx2 = px.N * 1000, Ny2 = py.N * 1000;
    // Rectangles and polygons pass the characteristic choice as the sign of the mode, circles as
    // an argument of its own.
    const std::int32_t sign = characteristic == 1 ? -1 : 1;
    if (column < 0) {
        int kind = 1;
        // The case forces were taken from the column's own record before this call, because r
        // refers to the shared buffer. The kind is passed as a variable of its own.
        model::UseExistingRebar(kind, g, 0);
    }
    const std::int32_t kind = ColumnSectionKind(g);
    if (kind == 1) {
        RectangleSection(g);
        const bool area = SectionWorkspace.SectionArea > 0;
        cap1 = area ? Capacity(g, sign * 1, Nx1) : 0;
        // The second force is tried just for existing bars; otherwise cap2 repeats cap1 without
        // another run.
        cap2 = column < 0 && area ? Capacity(g, sign * 1, Nx2) : cap1;
        cap3 = area ? Capacity(g, sign * 3, Ny1) : 0;
        cap4 = column < 0 && area ? Capacity(g, sign * 3, Ny2) : cap3;
    } else if (kind == 2) {
        CircleSection(g);
        const bool area = SectionWorkspace.SectionArea > 0;
        cap1 = area ? CircleCapacity(g, Nx1, characteristic) : 0;
        cap2 = column < 0 && area ? CircleCapacity(g, Nx2, characteristic) : cap1;
        cap3 = area ? CircleCapacity(g, Ny1, characteristic) : 0;
        cap4 = column < 0 && area ? CircleCapacity(g, Ny2, characteristic) : cap3;
    } else {
        // A polygon without area returns at once and leaves the four capacities and both ratios as
        // the caller set them, so they need starting values.
        if (!PolygonOutline(g)) return;
        PolygonBars();
        // The outline and the bars must both be loaded before the turn, and the section is
        // measured again because its coordinates have changed.
        RotateColumnSection(PositionOf(g), 0);
        MeasureColumnSection();
        cap1 = Capacity(g, sign * 1, Nx1);
        // For polygons cap2 and cap4 come from modes 2 and 4 at the same force, where the other
        // kinds keep the mode and change the force.
        cap2 = Capacity(g, sign * 2, Nx1);
        cap3 = Capacity(g, sign * 3, Ny1);
        cap4 = Capacity(g, sign * 4, Ny1);
    }
    // Uses the area left by the branch taken above, so it comes last.
    ratioX = Ratio(G + Q + std::fabs(Ex));
    ratioY = Ratio(G + Q + std::fabs(Ey));
}

// Fills matching slots of the X and Y arrays: axial forces in 7 to 10, the capacities under them
// in 13 to 16 and moments in 19 to 21. It expects a positive column number.
void JointColumnCapacitiesExisting(std::int32_t column, double& ratioX, double& ratioY) {
    ReadColumn(column);
    const VM& c = model::WorkBuffers.Vertical[0];
    const VR& r = model::WorkBuffers.Rebar[0];
    engineering::GoverningPair px, py;
    engineering::GoverningSeismicPairs(c, JointSettings.Seismic, px, py);
    auto& X = JointCapacityWork.ExistingCapacityX;
    auto& Y = JointCapacityWork.ExistingCapacityY;
    const double fx = r.Get(VR::BetaX), fy = r.Get(VR::BetaY);
    const double GQ = (c.Get(VM::AxialForce, 1) + c.Get(VM::AxialForce, 2)) * 1000;
    X[7] = Y[7] = std::fabs(r.Get(VR::CaseAxialForceX(1))) * 1000;
    X[8] = std::fabs(r.Get(VR::CaseAxialForceX(2))) * 1000;
    Y[8] = std::fabs(r.Get(VR::CaseAxialForceY(2))) * 1000;
    // Slots 9 and 10 keep the sign of the force, while 7 and 8 hold magnitudes.
    X[9] = px.N * 1000;
    Y[9] = py.N * 1000;
    X[10] = Y[10] = GQ;
    X[19] = std::fabs(r.Get(VR::CaseMajorMomentX(1)) * fx);
    X[20] = std::fabs(r.Get(VR::CaseMajorMomentX(2)) * (px.N >= 0 ? fx : 1.0));
    X[21] = std::fabs(fx * px.M);
    Y[19] = std::fabs(r.Get(VR::CaseMajorMomentY(1)) * fy);
    Y[20] = std::fabs(r.Get(VR::CaseMajorMomentY(2)) * fy);
    Y[21] = std::fabs(py.M * (py.N >= 0 ? fy : 1.0));
    int medKind = 1;
    model::UseExistingRebar(medKind, column, 0);
    const std::int32_t kind = ColumnSectionKind(column);
    if (kind == 1) {
        RectangleSection(column);
        const bool area = SectionWorkspace.SectionArea > 0;
        for (int k = 7; k <= 10; ++k) {
            // Six slots separate a force from its capacity: the force in 7 gives the capacity in
            // 13.
            X[k + 6] = area ? Capacity(column, 1, X[k]) : 0;
            Y[k + 6] = area ? Capacity(column, 3, Y[k]) : 0;
        }
    } else if (kind == 2) {
        CircleSection(column);
        const bool area = SectionWorkspace.SectionArea > 0;
        for (int k = 7; k <= 10; ++k) {
            X[k + 6] = area ? CircleCapacity(column, X[k], 0) : 0;
            Y[k + 6] = area ? CircleCapacity(column, Y[k], 0) : 0;
        }
    } else {
        // The polygon's bars are those the section workspace holds.
        PolygonOutline(column);
        for (int k = 7; k <= 10; ++k) {
            // A polygon can differ between the two modes of a direction, so the smaller counts:
            // 180 and 150 give 150.
            X[k + 6] = std::min(Capacity(column, 1, X[k]), Capacity(column, 2, X[k]));
            Y[k + 6] = std::min(Capacity(column, 3, Y[k]), Capacity(column, 4, Y[k]));
        }
    }
    ratioX = Ratio(r.Get(VR::CaseAxialForceX(2)));
    ratioY = Ratio(r.Get(VR::CaseAxialForceY(2)));
    // Reads the column's own bar record again, so that later users of the buffer do not get the
    // existing bars.
    rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
}

}  // namespace dralip::joints
