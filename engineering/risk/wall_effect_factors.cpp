/*
 * Supplies the console area, net plan area and wall factor as independent formulas.
 */
#include "engineering/risk/wall_effect_factors.h"

namespace engineering::risk {

double KeptConsoleArea(double planArea, float consoleArea, ConsoleAreaRules rules) {
    // A console area of exactly half the plan is dropped, and near that point the precision chosen
    // can decide.
    const bool kept = rules.HalfPlanInSingle ? static_cast<float>(planArea / 2) > consoleArea : planArea / 2 > consoleArea;
    return kept ? consoleArea : 0;
}

double NetPlanArea(double planArea, double consoleArea) { return planArea + 0.001 - consoleArea; }

double WallEffectFactor(double wallRatio, std::int32_t storeysAbove, double driftRatio) {
    // With 4 storeys the wall ratio must exceed 0.008.
    return wallRatio > 0.002 * storeysAbove && driftRatio < 0.015 ? 0.75 : 1.0;
}

}  // namespace engineering::risk
