// Project text header values put into a demo on request
// (BuildingSpec::headerValues, "--header G.K=value"): each item "G.K=value"
// replaces value K of header group G of the project text, counted as the
// file counts them, so that a test can start from a project whose header
// differs from the demo's in one value ("13.4=p" gives the packed value p of
// group 13).

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

using Field = std::variant<std::int16_t*, std::int32_t*, float*, double*>;

// The header values in file order, group by group (the packed values of
// groups 11 and 13 are left out: their halves have their own fields).
std::vector<std::vector<Field>> HeaderFields(model::ProjectModel& m) {
    return {
        {&m.StoreyCount, &m.NodeCount, &m.ZoneCoefficient, &m.ZoneCoefficientCa, &m.BehaviourFactorX,
         &m.ImportanceFactor, &m.SpectrumPeriodA, &m.SpectrumPeriodB, &m.LiveLoadFactor},
        {&m.XAxisCount, &m.YAxisCount, &m.SlabDivisor, &m.BeamDivisor, &m.ColumnDivisor, &m.MaterialCount,
         &m.Setting2_7},
        {&m.BeamColumnConcreteClass, &m.FloorConcreteClass, &m.FoundationConcreteClass, &m.BeamColumnSteelClass,
         &m.FloorSteelClass, &m.FoundationSteelClass, &m.BeamColumnStirrupClass, &m.FoundationStirrupClass},
        {&m.SeismicLoadLevel, &m.SubgradeModulus, &m.SoilStress, &m.Eccentricity, &m.ModalMinimumRatio,
         &m.LiveLoadReduction, &m.Setting4_7},
        {&m.DesignMethod, &m.AnalysisMethod, &m.SupportModel, &m.AnalysisVariant},
        {&m.Setting6_1, &m.Setting6_2, &m.Setting6_3, &m.OptionBits, &m.Setting6_5, &m.Setting6_6, &m.Setting6_7,
         &m.Setting6_8},
        {&m.Setting7_1, &m.Setting7_2, &m.ProfileListCount, &m.Setting7_4, &m.BehaviourFactorY, &m.Setting7_6,
         &m.Setting7_7, &m.StiffnessFactorsPacked},
        {&m.Setting8_1, &m.Setting8_2, &m.Setting8_3, &m.Setting8_4, &m.Setting8_5, &m.Setting8_6, &m.Setting8_7,
         &m.Setting8_8, &m.Setting8_9, &m.Setting8_10},
        {&m.Setting9_1, &m.Setting9_2, &m.Setting9_3, &m.Setting9_4, &m.Setting9_5, &m.SoilLoadDefault,
         &m.CircleAxisCount, &m.Setting9_8, &m.Setting9_9, &m.Setting9_10},
        {&m.Setting10_1, &m.Setting10_2, &m.Setting10_3, &m.Setting10_4, &m.Setting10_5, &m.Setting10_6,
         &m.Setting10_7, &m.OptionFlags2, &m.Setting10_9, &m.Setting10_10},
        {&m.Setting11_1, &m.SpectralAccelerationS, &m.SpectralAcceleration1, &m.Setting11_4, &m.Setting11_5},
        {&m.SoilStressKind, &m.Setting12_2, &m.Setting12_3, &m.Setting12_4, &m.Setting12_5, &m.Setting12_6,
         &m.Setting12_7, &m.Setting12_8, &m.Setting12_9, &m.Setting12_10},
        {&m.Setting13_1, &m.Setting13_2, &m.Setting13_3},
    };
}

}  // namespace

bool ApplySpecHeaderValues(const BuildingSpec& spec) {
    std::istringstream items(spec.headerValues);
    std::string item;
    const std::vector<std::vector<Field>> fields = HeaderFields(model::Model);
    bool all = true;
    while (items >> item) {
        const std::size_t point = item.find('.'), equals = item.find('=');
        if (point == std::string::npos || equals == std::string::npos || equals < point) {
            all = false;
            continue;
        }
        const std::size_t group = std::stoul(item.substr(0, point));
        const std::size_t k = std::stoul(item.substr(point + 1, equals - point - 1));
        if (group == 13 && k == 4) {
            // The packed value of group 13 (the anchor rods' diameter times
            // 100 plus their spacing), written as its two halves.
            const auto packed = static_cast<std::int32_t>(std::stod(item.substr(equals + 1)));
            model::Model.Setting13_4High = packed / 100;
            model::Model.Setting13_4Low = packed - 100 * model::Model.Setting13_4High;
            continue;
        }
        if (group < 1 || group > fields.size() || k < 1 || k > fields[group - 1].size()) {
            all = false;
            continue;
        }
        const double value = std::stod(item.substr(equals + 1));
        std::visit([value](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(value); },
                   fields[group - 1][k - 1]);
    }
    return all;
}

}  // namespace demo
