#include "virmon/foundation/soil_totals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "engineering/foundation/footing_outline.h"
#include "engineering/foundation/passive_resistance.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace virmon {

float TotalFoundationArea = 0;

namespace {

using model::Model;
using VM = model::VerticalMemberRecord;
using FR = model::FoundationRecord;
namespace ff = model::foundationfields;

constexpr int ExtentRows = 100;

bool BothSupportsFree(const VM& r) { return r.Get(VM::BottomStorey) == 0 && r.Get(VM::MemberBelow) == 0; }

}  // namespace

float SoilLiveLoadFactor(const VM& r, int loadCase, std::int32_t bearingFlags) {
    float n = 1;
    if (!model::LiveLoadReductionOfFoundationLoads(bearingFlags)) return n;
    n = static_cast<float>(r.Get(VM::LiveLoadPermille) / 1000.0);
    if (n <= 0 || n > 1) n = 1;
    const float qn = r.Get(VM::AxialForce, 2) * n;
    if (loadCase > 2) {
        n = 1;
        const float f = r.Get(VM::AxialForce, loadCase);
        if (f > 0 && f > qn) n = qn / f;
    }
    return n;
}

engineering::PassiveRules ViewerPassiveRules(double soilUnitWeight) {
    engineering::PassiveRules r;
    r.PressureAtDepth = true;
    r.SoilUnitWeight = soilUnitWeight;
    r.Whole = model::BuildingClass.MasonryClass == 2 || model::RetrofitProject(Model) >= 1;
    return r;
}

double PassiveLayerForce(double k, double soilUnitWeight, double depth, double height, double width) {
    engineering::PassiveRules r;
    r.PressureAtDepth = true;
    r.SoilUnitWeight = soilUnitWeight;
    return engineering::PassiveLayerTerm(k, {height, 0, 0, depth}, width, r);
}

void FoundationTotals(float& meanStress, float& totalLoad, float& totalArea, float& slidingWeight, float& passiveX,
                      float& passiveY) {
    totalArea = 0;
    const double gammaC = model::Options.ConcreteUnitWeight();
    std::array<engineering::PlanExtent, ExtentRows> extents{};
    double area = 0, selfWeight = 0, added = 0, sumG = 0, sumQ = 0, sumDx = 0, sumDy = 0, hMax = 0.8;

    // 1. Continuous foundations.
    for (std::int32_t i = 1; i <= decltype(Model.ContinuousFootingTable)::Upper; ++i) {
        const model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[i];
        if (ff::StripAxis(e) == 0) break;
        const double w = ff::StripBaseWidth(e) / 100.0, h = ff::StripDepth(e) / 100.0;
        const std::int32_t a = ff::StripAxis(e);
        const double x1 = common::AxisCrossX(a, ff::StripStartAxis(e)), y1 = common::AxisCrossY(a, ff::StripStartAxis(e));
        const double x2 = common::AxisCrossX(a, ff::StripEndAxis(e)), y2 = common::AxisCrossY(a, ff::StripEndAxis(e));
        const double l = common::Hypot(x1 - x2, y1 - y2) + ff::StripStartOverhang(e) / 100.0 + ff::StripEndOverhang(e) / 100.0;
        area += w * l;
        selfWeight += h * w * l * gammaC;
        added += ff::StripFillLoad(e) * l / 100;
        hMax = std::max(hMax, h);
    }
    // 2. Single footings.
    const engineering::FootingOutlineIndexScope indexed;  // the layouts index the tables once
    for (std::int32_t i = 1; i <= decltype(Model.SingleFootingTable)::Upper; ++i) {
        const model::SingleFootingEntry& e = Model.SingleFootingTable[i];
        if (ff::FootingColumn(e) == 0) break;
        const double b = ff::FootingSizeX(e) / 100.0, l = ff::FootingSizeY(e) / 100.0, h = ff::FootingThicknessOrDefault(e) / 100.0;
        area += b * l;
        selfWeight += b * l * h * gammaC;
        hMax = std::max(hMax, h);
        engineering::TakeSingleFooting(extents[0], i);
    }
    // 3. Mats, grown by their cantilevers.
    for (std::int32_t i = 1; i <= decltype(Model.SlabFoundationTable)::Upper; ++i) {
        const model::SlabFoundationEntry& e = Model.SlabFoundationTable[i];
        if (ff::MatAxis1(e) == 0) break;
        const engineering::MatPlan plan = engineering::MatPlanOf(i);
        const double a = plan.Area;
        area += a;
        selfWeight += a * gammaC * (ff::MatThickness(e) / 100.0);
        added += a * ff::MatAreaLoad(e) / 100.0;
        hMax = std::max(hMax, ff::MatThickness(e) / 100.0);
        for (std::size_t j = 0; j < 4; ++j) extents[0].Take(plan.X[j], plan.Y[j]);
    }
    // 4. The segments: the joint list holds every record's ends.
    std::vector<engineering::FootingSpanAtJoint> ends;
    const std::int32_t records = rt::Files.IsOpen(model::FoundationFileNo) ? model::ResultFiles.FoundationRecordCount : 0;
    ends.reserve(static_cast<std::size_t>(std::max(records, 0)) * 2);
    for (std::int32_t n = 1; n <= records; ++n) {
        FR r;
        rt::Get(model::FoundationFileNo, n, r);
        const double x1 = r.Get(FR::X1), y1 = r.Get(FR::Y1), x2 = r.Get(FR::X2), y2 = r.Get(FR::Y2);
        const std::int32_t kind = r.Get(FR::FoundationKind);
        if (kind == model::SingleFootingKind) continue;  // its extent is taken with its table entry above
        const double length = common::Hypot(x1 - x2, y1 - y2);
        if (kind == model::ContinuousFootingKind) {
            const std::int32_t t = r.Get(FR::FoundationNumber);
            const bool known = Model.ContinuousFootingTable.InRange(t) && ff::StripAxis(t) != 0;
            const bool second = known && ff::StripAxis(t) > 2000;
            const double width = known ? ff::StripBaseWidth(t) / 100.0 : 0;
            for (const std::int32_t j : {std::int32_t(r.Get(FR::StartJoint)), std::int32_t(r.Get(FR::EndJoint))})
                if (j > 0 && known) ends.push_back({j, second, length, width});
            sumDx += std::fabs(x1 - x2);
            sumDy += std::fabs(y1 - y2);
        }
        extents[0].Take(x1, y1);
        extents[0].Take(x2, y2);
    }
    // 5. The overlap where continuous foundations cross.
    area -= engineering::CrossingFootingsOverlap(ends);

    // 6. The loads of the members standing on the foundation: per column
    // axis the first column in table order whose record stands free (the
    // polygon columns after the plain ones), then every such wall.
    const std::int32_t bearing = static_cast<std::int32_t>(model::Options.Value[25][1]);
    const std::int32_t axes = Model.NodeCount;
    if (rt::Files.IsOpen(model::ColumnFileNo) && Model.ColumnDivisor > 0 && axes > 0) {
        std::vector<std::vector<std::int32_t>> atAxis(static_cast<std::size_t>(axes) + 1);
        const std::int32_t columns = std::min<std::int32_t>(Model.ColumnTotal, decltype(Model.ColumnTable)::Upper);
        for (std::int32_t j = 1; j <= columns; ++j) {
            const std::int32_t l = Model.ColumnTable[j].Number % Model.ColumnDivisor;
            if (l >= 1 && l <= axes) atAxis[static_cast<std::size_t>(l)].push_back(j);
        }
        for (std::int32_t l = 1; l <= axes; ++l) {
            for (const std::int32_t j : atAxis[static_cast<std::size_t>(l)]) {
                VM r;
                rt::Get(model::ColumnFileNo, j, r);
                if (!BothSupportsFree(r)) continue;
                sumG += r.Get(VM::AxialForce, 1);
                sumQ += r.Get(VM::AxialForce, 2) * SoilLiveLoadFactor(r, 2, bearing);
                break;
            }
        }
    }
    const std::int32_t walls = rt::Files.IsOpen(model::PanelFileNo) ? model::ResultFiles.PanelRecordCount : 0;
    std::vector<std::int32_t> wallBeams;
    wallBeams.reserve(static_cast<std::size_t>(std::max(walls, 0)));
    for (std::int32_t u = 1; u <= walls; ++u) {
        VM r;
        rt::Get(model::PanelFileNo, u, r);
        wallBeams.push_back(r.Get(VM::PanelLink));
        if (!BothSupportsFree(r)) continue;
        sumG += r.Get(VM::AxialForce, 1);
        sumQ += r.Get(VM::AxialForce, 2) * SoilLiveLoadFactor(r, 2, bearing);
    }

    // 7. The load and the mean stress.
    totalLoad = static_cast<float>(sumG + sumQ + selfWeight + added);
    totalArea = static_cast<float>(area);
    if (totalArea > 0) meanStress = totalLoad / totalArea;

    // 8. The passive resistance of the foundation layer and the basement
    // storeys below the layer limit.
    const double basement = model::UpperBasementLevel();
    const double limit = basement + hMax + 0.5;
    const std::int32_t storeys = std::clamp<std::int32_t>(Model.StoreyCount, 0, 99);
    const auto level = [](std::int32_t s) { return static_cast<double>(Model.StoreyTable[s].Level); };
    for (const std::int32_t b : wallBeams) {
        if (!Model.BeamTable.InRange(b) || Model.BeamDivisor <= 0) continue;
        const model::BeamEntry& e = Model.BeamTable[b];
        const auto s = static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / Model.BeamDivisor));
        if (s < 1 || s >= 20 || s > storeys || !(level(s) < limit)) continue;
        extents[static_cast<std::size_t>(s)].Take(common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
        extents[static_cast<std::size_t>(s)].Take(common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis));
    }
    const double k = engineering::PassiveEarthCoefficient(Model.Setting9_4,
                                                  model::Options.SeismicCodeIndex());
    // The soil's friction angle and unit weight (header group 9, 30 degrees
    // and 1.8 t/m3 when the project gives 0).
    const double gammaS = Model.Setting9_3;
    std::vector<engineering::PassiveLayer> layers;
    {
        const double ly = std::max(extents[0].Ly(), sumDy), lx = std::max(extents[0].Lx(), sumDx);
        layers.push_back({hMax, lx, ly, basement - level(0) + hMax / 2});
    }
    for (std::int32_t w = 1; w <= storeys && w < ExtentRows; ++w) {
        if (!(level(w) < limit)) continue;
        const engineering::PlanExtent& e = extents[static_cast<std::size_t>(w)];
        layers.push_back({level(w) - level(w - 1), e.Lx(), e.Ly(), basement - (level(w) + level(w - 1)) / 2});
    }
    const engineering::PassiveSums sums = engineering::PassiveResistance(layers, k, ViewerPassiveRules(gammaS));
    const double rx = sums.ResistanceX, ry = sums.ResistanceY;
    passiveX = static_cast<float>(rx);
    passiveY = static_cast<float>(ry);

    // 9. The weight of the sliding check.
    slidingWeight = static_cast<float>(sumQ + (sumG + selfWeight + added));
}

}  // namespace virmon
