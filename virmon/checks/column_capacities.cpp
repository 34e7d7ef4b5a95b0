#include "virmon/checks/column_capacities.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "engineering/design/member_section_state.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/wall/outline_rotation.h"

namespace virmon {

ColumnCapacityState ColumnCapacities;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The member's records into the shared buffers, its material current.
void ReadMember(std::int32_t m) {
    rt::Get(model::ColumnFileNo, m, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, m, model::WorkBuffers.Rebar[0]);
    common::SetElementMaterial(model::Model.ColumnTable[m].MaterialNumber);
}

// The governing seismic pair of the member in the buffer, through the
// column run's own routine (which reads its member from MemberBars).
void SeismicPair(double& NX, double& MX, double& NY, double& MY) {
    const model::VerticalMemberRecord kept = MemberBars.Column;
    MemberBars.Column = model::WorkBuffers.Vertical[0];
    std::int32_t s1 = 0, s2 = 0;
    SectionCapacityXY(s1, s2, NX, MX, NY, MY);
    MemberBars.Column = kept;
    ColumnCapacities.SeismicAxialX = NX * 1000;
    ColumnCapacities.SeismicAxialY = NY * 1000;
}

// The larger-magnitude earthquake case of a pair (signed).
double Larger(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }

// Outline measured into the section in work.
void MeasureOutline() {
    common::PolygonExtents();
    float area = 0, iy = 0, ix = 0, pxy = 0;
    common::PolygonAreaCentroid(area, iy, ix, pxy);
    CapacityWork.SectionArea = area;
    CapacityWork.SectionInertiaX = iy;
    CapacityWork.SectionInertiaY = ix;
}

void Ratios(double& ratioX, double& ratioY) {
    const VM& c = model::WorkBuffers.Vertical[0];
    const double G = c.Get(VM::AxialForce, 1), Q = c.Get(VM::AxialForce, 2);
    const double EX = Larger(c.Get(VM::AxialForce, 9), c.Get(VM::AxialForce, 10));
    const double EY = Larger(c.Get(VM::AxialForce, 11), c.Get(VM::AxialForce, 12));
    const double basis =
        static_cast<double>(CapacityWork.SectionArea) * common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    ratioX = std::fabs(G + Q + std::fabs(EX)) * 1000 / basis;
    ratioY = std::fabs(G + Q + std::fabs(EY)) * 1000 / basis;
}

// The area a rectangle's capacities take: its sizes'.
float RectangleArea(std::int32_t m) {
    const model::ColumnEntry& e = model::Model.ColumnTable[m];
    return static_cast<float>(e.SizeX) * e.SizeY;
}

// A rectangle's outline and bars from its design record.
void RectangleSection(std::int32_t m) {
    ColumnSectionCapacity(m, 0, model::WorkBuffers.Vertical[0], model::WorkBuffers.Rebar[0]);
    MeasureOutline();
    CapacityWork.SectionArea = RectangleArea(m);
}

// RectangleSection from its layout input, in work.
void LayOutInWork(const BarLayoutInput& in, std::int32_t m) {
    LayOutDesignBars(in);
    SectionBarsFromColumnBars();
    MeasureOutline();
    CapacityWork.SectionArea = RectangleArea(m);
}

// RectangleSection from the kept layout input of job `job`, on an outline
// and bars of the caller's own: the section (but for its area), the extents
// and the end-zone bar length into the job. The same values.
void LayOutJobSection(JointCapacityJob& job) {
    common::WorkPolygonState w;
    ColumnBarState bars;
    LayOutDesignBars(job.Layout, bars, w);
    common::PolygonExtents(w);
    common::OutlineMeasures measures;
    float area = 0, iy = 0, ix = 0, pxy = 0;
    common::PolygonAreaCentroid(w, measures, area, iy, ix, pxy);
    CapacitySection& c = job.Section;
    // As MeasureOutline keeps the inertias.
    OutlineIntoSection(w, measures.SectionCentroidX, measures.SectionCentroidY, iy, ix, c);
    // The section bars as SectionBarsFromColumnBars takes them.
    const std::size_t b = static_cast<std::size_t>(std::min(bars.BarCount(), engineering::MaxSectionBars));
    c.BarX.resize(b);
    c.BarY.resize(b);
    c.BarDiameter.resize(b);
    for (std::size_t k = 0; k < b; ++k) {
        const ColumnBar& bar = bars.Bars[k + 1];
        c.BarX[k] = bar.X;
        c.BarY[k] = bar.Y;
        c.BarDiameter[k] = static_cast<float>(bar.Diameter);
    }
    job.ExtentX = w.PolygonMaxX - w.PolygonMinX;
    job.ExtentY = w.PolygonMaxY - w.PolygonMinY;
    job.EndZoneBarLength = bars.EndZoneBarLength;
}

void CircleSection(std::int32_t m, std::int32_t& bars, double& diameter) {
    const double D = model::Model.ColumnTable[m].SizeX;
    CapacityWork.SectionArea = static_cast<float>(D * 3.14 * D / 4);
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    bars = model::WorkBuffers.Rebar[0].Get(VR::MainBarCount);
    diameter = model::WorkBuffers.Rebar[0].Get(VR::MainBarDiameter);
}

// Loads the polygon outline of member m; false when it has no area.
bool PolygonOutline(std::int32_t m) {
    const std::int32_t entry = m - model::Model.ColumnCount;
    using Polygons = decltype(model::Model.PolygonColumnTable);
    common::LoadElementPolygon(Polygons::InRange(entry) ? model::Model.PolygonColumnTable[entry].OutlineTag : 0);
    MeasureOutline();
    return CapacityWork.SectionArea != 0;
}

double Capacity(std::int32_t m, std::int32_t direction, double N) {
    double M = 0;
    ColumnMomentCapacity(m, direction, N, M);
    return static_cast<float>(M);
}

}  // namespace

std::int32_t ColumnSectionKindOf(std::int32_t column) {
    const std::int32_t k = ColumnShapeKindOf(column);
    return k < 2 ? 1 : k == 2 ? 2 : 3;
}

namespace {

// JointColumnCapacities with the capacity of each face and force from
// `capacity(member, direction, force)` in place of Capacity. The governing
// seismic forces serve only the second capacities of a negative member (its
// existing bars): without `seismicPair` they are not worked out (nor put in
// ColumnCapacities) for a member that is not negative.
// A rectangle's section is laid out by `rectangle(m)`.
template <class L, class F>
void JointCapacitiesBy(std::int32_t member, double& x1, double& x2, double& y1, double& y2, double& ratioX,
                       double& ratioY, std::int32_t basis, L&& rectangle, F&& capacity, bool seismicPair = true) {
    const std::int32_t m = member < 0 ? -member : member;
    ReadMember(m);
    const VM& c = model::WorkBuffers.Vertical[0];
    const VR& r = model::WorkBuffers.Rebar[0];
    double NX = std::fabs(r.Get(VR::CaseAxialForceX(2))) * 1000;
    double NY = std::fabs(r.Get(VR::CaseAxialForceY(2))) * 1000;
    if (model::RiskyBuildingAssessment(model::Model) == 1 && ColumnCapacities.RiskyBuildingRun == 2 &&
        common::Materials.SeismicCodeIndex == 6) {
        const double G = c.Get(VM::AxialForce, 1), Q = c.Get(VM::AxialForce, 2);
        const double n = model::Model.LiveLoadFactor;
        const double EX = Larger(c.Get(VM::AxialForce, 9), c.Get(VM::AxialForce, 10));
        const double EY = Larger(c.Get(VM::AxialForce, 11), c.Get(VM::AxialForce, 12));
        NX = std::fabs(model::Model.BehaviourFactorX * EX / 6 + (Q * n + G)) * 1000;
        NY = std::fabs(model::Model.BehaviourFactorY * EY / 6 + (Q * n + G)) * 1000;
    }
    if (seismicPair || member < 0) {
        double nsx = 0, msx = 0, nsy = 0, msy = 0;
        SeismicPair(nsx, msx, nsy, msy);
    }
    const std::int32_t s = basis == 1 ? -1 : 1;
    if (member < 0) {
        int kind = 1;
        model::UseExistingRebar(kind, m, 0);
    }
    const double SX = ColumnCapacities.SeismicAxialX, SY = ColumnCapacities.SeismicAxialY;
    const std::int32_t kind = ColumnSectionKindOf(m);
    if (kind == 1) {
        rectangle(m);
        x1 = capacity(m, s * 1, NX);
        x2 = member < 0 ? capacity(m, s * 1, SX) : x1;
        y1 = capacity(m, s * 3, NY);
        y2 = member < 0 ? capacity(m, s * 3, SY) : y1;
    } else if (kind == 2) {
        std::int32_t bars = 0;
        double d = 0;
        CircleSection(m, bars, d);
        const double R = model::Model.ColumnTable[m].SizeX / 2.0;
        std::int32_t b = basis;
        double v = 0;
        CircularMomentCapacity(R, bars, d, NX, v, b);
        x1 = static_cast<float>(v);
        if (member < 0) {
            CircularMomentCapacity(R, bars, d, SX, v, b);
            x2 = static_cast<float>(v);
        } else {
            x2 = x1;
        }
        CircularMomentCapacity(R, bars, d, NY, v, b);
        y1 = static_cast<float>(v);
        if (member < 0) {
            CircularMomentCapacity(R, bars, d, SY, v, b);
            y2 = static_cast<float>(v);
        } else {
            y2 = y1;
        }
    } else {
        if (!PolygonOutline(m)) return;
        std::string summary;
        LoadColumnBars(m, summary);
        SectionBarsFromColumnBars();
        RotateOutlineByMemberAngle(ColumnPositionOf(m), 0);
        MeasureOutline();
        x1 = capacity(m, s * 1, NX);
        x2 = capacity(m, s * 2, NX);
        y1 = capacity(m, s * 3, NY);
        y2 = capacity(m, s * 4, NY);
    }
    Ratios(ratioX, ratioY);
}

}  // namespace

void JointColumnCapacities(std::int32_t member, double& x1, double& x2, double& y1, double& y2, double& ratioX,
                           double& ratioY, std::int32_t basis) {
    JointCapacitiesBy(member, x1, x2, y1, y2, ratioX, ratioY, basis, RectangleSection, Capacity);
}

JointCapacityJob PrepareJointColumnCapacities(std::int32_t member, std::int32_t basis) {
    JointCapacityJob job;
    PrepareJointColumnCapacities(member, basis, job);
    return job;
}

namespace {

// A job as made afresh, its vectors empty but holding their storage.
void EmptyKeepingStorage(JointCapacityJob& job) {
    JointCapacityJob fresh;
    CapacitySection& s = fresh.Section;
    for (auto [to, from] : {std::pair{&s.X, &job.Section.X}, std::pair{&s.Y, &job.Section.Y}, std::pair{&s.BarX, &job.Section.BarX},
                            std::pair{&s.BarY, &job.Section.BarY}, std::pair{&s.BarDiameter, &job.Section.BarDiameter}}) {
        *to = std::move(*from);
        to->clear();
    }
    fresh.Asks = std::move(job.Asks);
    fresh.Asks.clear();
    job = std::move(fresh);
}

}  // namespace

namespace {

void PrepareJob(std::int32_t member, std::int32_t basis, JointCapacityJob& job, bool laidOutLater) {
    EmptyKeepingStorage(job);
    // A rectangle laid out later: its layout's input kept, and its area
    // where the layout in work would have left it.
    const auto rectangle = [&](std::int32_t m) {
        job.Layout = BarLayoutInputOf(m, 0, model::WorkBuffers.Vertical[0], model::WorkBuffers.Rebar[0]);
        if (!laidOutLater) {
            LayOutInWork(job.Layout, m);
            return;
        }
        job.LaidOutLater = true;
        CapacityWork.SectionArea = RectangleArea(m);
        job.Section.Area = CapacityWork.SectionArea;
    };
    // Each face's table is asked for in the order of the four capacities;
    // the value handed back now marks which ask a capacity is.
    bool copied = false;
    const auto ask = [&](std::int32_t m, std::int32_t direction, double axial) {
        if (!copied) {
            if (!job.LaidOutLater) CapacitySectionInWork(job.Section);
            copied = true;
        }
        // A face of the same sense as the last asked for takes its material:
        // nothing between the two asks changes what the material is worked
        // out from (its one read, of the member's record, would be the same
        // read again).
        if (!job.Asks.empty() && (job.Asks.back().Direction < 0) == (direction < 0))
            job.Asks.push_back({direction, axial, job.Asks.back().Material});
        else
            job.Asks.push_back({direction, axial, CapacityTableMaterial(m, direction)});
        return static_cast<double>(job.Asks.size());
    };
    double* v = job.Values;
    try {
        JointCapacitiesBy(member, v[0], v[1], v[2], v[3], job.RatioX, job.RatioY, basis, rectangle, ask, false);
    } catch (...) {
        // The work as the preparation in full leaves it where it fails.
        if (job.LaidOutLater) LayOutInWork(job.Layout, member < 0 ? -member : member);
        throw;
    }
    if (!job.Asks.empty())
        for (double& value : job.Values) job.Slot[&value - job.Values] = static_cast<int>(value) - 1;
    if (job.LaidOutLater) return;
    const common::WorkPolygonState& wp = common::WorkPolygon;
    job.ExtentX = wp.PolygonMaxX - wp.PolygonMinX;
    job.ExtentY = wp.PolygonMaxY - wp.PolygonMinY;
}

}  // namespace

void PrepareJointColumnCapacities(std::int32_t member, std::int32_t basis, JointCapacityJob& job) {
    PrepareJob(member, basis, job, false);
}

void PrepareJointColumnCapacitiesLaidOutLater(std::int32_t member, std::int32_t basis, JointCapacityJob& job) {
    PrepareJob(member, basis, job, true);
}

JointCapacityJob PreparedPartOf(const JointCapacityJob& job) {
    JointCapacityJob c;
    c.LaidOutLater = job.LaidOutLater;
    c.Layout = job.Layout;
    if (job.LaidOutLater) {
        c.Section.Area = job.Section.Area;
    } else {
        c.Section = job.Section;
        c.ExtentX = job.ExtentX;
        c.ExtentY = job.ExtentY;
    }
    c.Asks = job.Asks;
    for (int k = 0; k < 4; ++k) c.Slot[k] = job.Slot[k];
    // Without asks the values are final from the preparation.
    if (job.Asks.empty())
        for (int k = 0; k < 4; ++k) c.Values[k] = job.Values[k];
    c.RatioX = job.RatioX;
    c.RatioY = job.RatioY;
    return c;
}

void LayOutJobInWork(const JointCapacityJob& job) {
    LayOutDesignBars(job.Layout);
    SectionBarsFromColumnBars();
    MeasureOutline();
    CapacityWork.SectionArea = static_cast<float>(job.Section.Area);
}

void LaidOutLaterSectionBars(const JointCapacityJob& job, CapacitySection& bars, double& endZoneBarLength) {
    JointCapacityJob own;
    own.Layout = job.Layout;
    LayOutJobSection(own);
    bars = std::move(own.Section);
    endZoneBarLength = own.EndZoneBarLength;
}

void ComputeJointCapacityJob(JointCapacityJob& job) { ComputeJointCapacityJob(job, 0); }

void ComputeJointCapacityJob(JointCapacityJob& job, std::uint64_t run) {
    if (job.LaidOutLater) LayOutJobSection(job);
    if (job.Asks.empty()) return;
    double moments[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < job.Asks.size() && k < 4; ++k) {
        const JointCapacityJob::Ask& a = job.Asks[k];
        moments[k] = static_cast<float>(SectionCapacityOf(job.Section, a.Direction, a.Material, a.Axial, run));
    }
    for (int k = 0; k < 4; ++k) job.Values[k] = moments[job.Slot[k]];
}

void ColumnCapacitiesXY(std::int32_t member, double& ratioX, double& ratioY) {
    const std::int32_t m = member;
    ReadMember(m);
    const VR& r = model::WorkBuffers.Rebar[0];
    double nsx = 0, msx = 0, nsy = 0, msy = 0;
    SeismicPair(nsx, msx, nsy, msy);
    auto& X = ColumnCapacities.ColumnCapacityTableX;
    auto& Y = ColumnCapacities.ColumnCapacityTableY;
    const double bx = r.Get(VR::BetaX), by = r.Get(VR::BetaY);
    const double SX = ColumnCapacities.SeismicAxialX, SY = ColumnCapacities.SeismicAxialY;
    X[1][1] = std::fabs(r.Get(VR::CaseAxialForceX(1))) * 1000;
    X[2][1] = std::fabs(r.Get(VR::CaseAxialForceX(2))) * 1000;
    X[3][1] = SX;
    X[1][3] = std::fabs(bx * r.Get(VR::CaseMajorMomentX(1)));
    X[2][3] = std::fabs(bx * r.Get(VR::CaseMajorMomentX(2)));
    X[3][3] = std::fabs((SX >= 0 ? bx : 1.0) * msx);
    Y[1][1] = X[1][1];
    Y[2][1] = std::fabs(r.Get(VR::CaseAxialForceY(2))) * 1000;
    Y[3][1] = SY;
    Y[1][3] = std::fabs(by * r.Get(VR::CaseMajorMomentY(1)));
    Y[2][3] = std::fabs(by * r.Get(VR::CaseMajorMomentY(2)));
    Y[3][3] = std::fabs((SY >= 0 ? by : 1.0) * msy);
    int existingKind = 1;
    model::UseExistingRebar(existingKind, m, 0);
    const std::int32_t kind = ColumnSectionKindOf(m);
    if (kind == 1) {
        RectangleSection(m);
        for (int i = 1; i <= 3; ++i) {
            X[i][2] = Capacity(m, 1, X[i][1]);
            Y[i][2] = Capacity(m, 3, Y[i][1]);
        }
    } else if (kind == 2) {
        std::int32_t bars = 0;
        double d = 0;
        CircleSection(m, bars, d);
        const double R = model::Model.ColumnTable[m].SizeX / 2.0;
        std::int32_t b = 0;
        for (int i = 1; i <= 3; ++i) {
            double v = 0;
            CircularMomentCapacity(R, bars, d, X[i][1], v, b);
            X[i][2] = v;
            CircularMomentCapacity(R, bars, d, Y[i][1], v, b);
            Y[i][2] = v;
        }
    } else {
        PolygonOutline(m);
        for (int i = 1; i <= 3; ++i) {
            const double a = Capacity(m, 1, X[i][1]), b = Capacity(m, 2, X[i][1]);
            X[i][2] = a < b ? a : b;
            const double c = Capacity(m, 3, Y[i][1]), e = Capacity(m, 4, Y[i][1]);
            Y[i][2] = c < e ? c : e;
        }
    }
    const double basis =
        static_cast<double>(CapacityWork.SectionArea) * common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    ratioX = X[2][1] / basis;
    ratioY = Y[2][1] / basis;
    rt::Get(model::VerticalRebarFileNo, m, model::WorkBuffers.Rebar[0]);
}

}  // namespace virmon
