#include "model/settings/option_flags.h"

#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"

namespace model {

namespace {

bool Has(std::int32_t word, std::int32_t value) { return (word & value) != 0; }

}  // namespace

std::int32_t SecondModeSetting() { return Options.SeismicOptionCode; }

bool ModalBasementRule() { return Options.Option29_10Thousands >= 1 && Options.Option29_10Rest < 2; }

bool Ts500Edition2000() { return Options.Value[20][2] != 0; }

bool LiveLoadReductionOfVerticalMembers(std::int32_t word) { return Has(word, 1); }
bool LiveLoadReductionOfVerticalMembers() { return LiveLoadReductionOfVerticalMembers(WholeOption(25, 1)); }
bool LiveLoadReductionOfFoundationLoads(std::int32_t word) { return Has(word, 2); }

bool OrthogonalEffectOnEveryMember(std::int32_t word) { return Has(word, 128); }
bool OrthogonalEffectOnSkewedBeams(std::int32_t word) { return Has(word, 1); }

bool OrthogonalEffectOnSkewedVerticals(std::int32_t word, int nodeKind) {
    return nodeKind >= 0 && nodeKind < 31 && Has(word, std::int32_t{1} << nodeKind);
}

bool OrthogonalEffectOnBeam(std::int32_t word, double skewDegrees) {
    return OrthogonalEffectOnEveryMember(word) || (OrthogonalEffectOnSkewedBeams(word) && skewDegrees > 5);
}

bool OrthogonalEffectOnBeam(double skewDegrees) { return OrthogonalEffectOnBeam(WholeOption(25, 7), skewDegrees); }

bool OrthogonalEffectOnWall(std::int32_t word, double skewDegrees) {
    return OrthogonalEffectOnEveryMember(word) ||
           (OrthogonalEffectOnSkewedVerticals(word, RectangularNodeKind) && skewDegrees > 5);
}

bool SkewMarkOnBeam(std::int32_t word, double skewDegrees) {
    const double skew = OrthogonalEffectOnEveryMember(word) ? 30 : skewDegrees;
    return OrthogonalEffectOnSkewedBeams(word) && skew > 5;
}

bool CrackedSectionRigidityTable(std::int32_t word) { return Has(word, 4); }
bool CrackedSectionRigidityTable() { return CrackedSectionRigidityTable(WholeOption(29, 5)); }

bool MasonryWallPieceModel(std::int32_t word) { return Has(word, 1); }
bool MasonryPieceHeightsFromOpenings(std::int32_t word) { return Has(word, 2); }
bool MasonryWallEndAreaFactor(std::int32_t word) { return Has(word, 4); }
bool MasonryOneMetreRule(std::int32_t word) { return Has(word, 2) && Has(word, 8); }

bool ShearRatioReducesColumnDamageLimits(std::int32_t word) { return Has(word, 1); }
bool ShearRatioReducesPanelDamageLimits(std::int32_t word) { return Has(word, 2); }
bool ShearRatioReducesBeamDamageLimits(std::int32_t word) { return Has(word, 4); }
bool PlasticRotationLimitControl(std::int32_t word) { return Has(word, 8); }

}  // namespace model
