#pragma once
// Golden field dumps of the design run tests: numbers with four decimals,
// and the comparison with tests/fixtures/design (ZOV_UPDATE_GOLDEN=1
// rewrites the file).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/results/records.h"
#include "platform/rt/filesys.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"

namespace virmon::test {

inline std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// One ".SMX" record field by field: codes, forces, moments, stresses and
// areas of the six cases, ties, cross-ties, bars, flags and layout side.
inline std::string ColumnRecordLine(int i, const model::VerticalRebarRecord& r) {
    using R = model::VerticalRebarRecord;
    std::ostringstream out;
    out << "column " << i << " codes";
    for (int k = 1; k <= 6; ++k) out << ' ' << r.Get(R::DesignCombinationCode(k));
    out << " N";
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseAxialForceX(k)));
    for (int k = 2; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseAxialForceY(k)));
    out << " M";
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseMajorMomentX(k)));
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseMajorMomentY(k)));
    out << " fc";
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseConcreteValueX(k)));
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseConcreteValueY(k)));
    out << " As";
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseSteelAreaX(k)));
    for (int k = 1; k <= 3; ++k) out << ' ' << Num(r.Get(R::CaseSteelAreaY(k)));
    out << " shear " << Num(r.Get(R::ShearSteelArea)) << " ties " << r.Get(R::TieDiameter) << ' '
        << r.Get(R::TieSpacing) << ' ' << r.Get(R::TieSpacingConfined) << " cross " << r.Get(R::TiePattern) << ' '
        << r.Get(R::TieLegCode) << ' ' << r.Get(R::ExtraLegsX) << ' ' << r.Get(R::ExtraLegsY) << " bars "
        << r.Get(R::MainBarCount) << "x" << r.Get(R::MainBarDiameter) << " + " << r.Get(R::WebBarCount) << "x"
        << r.Get(R::WebBarCode) << " flags " << r.Get(R::CheckFlags) << " side " << int(r.Get(R::LayoutSide));
    return out.str();
}

// The four support extra groups of a ".KMX" record: " extras" and their
// counts (spacings for a strip) and diameters, start top first.
inline std::string BeamExtrasText(const model::BeamRebarRecord& r) {
    using K = model::BeamRebarRecord;
    std::ostringstream out;
    out << " extras";
    for (auto f : {K::StartExtraTopCount, K::StartExtraTopDiameter, K::StartExtraBottomCount,
                   K::StartExtraBottomDiameter, K::EndExtraTopCount, K::EndExtraTopDiameter, K::EndExtraBottomCount,
                   K::EndExtraBottomDiameter})
        out << ' ' << r.Get(f);
    return out.str();
}

inline void Compare(const std::string& name, const std::string& text) {
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/design/" + name, text);
}

}  // namespace virmon::test
