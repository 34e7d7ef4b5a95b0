// The damage zones of steel and concrete strains just below and just above
// every limit, under the TBDY2018 limits and the fixed TDY2007 limits, with
// the texts in both languages.

#include <gtest/gtest.h>

#include <string>

#include "performance_fixture.h"
#include "virmon/performance/damage_zones.h"

namespace {

using namespace virmon;

// Feeds strains from tables of rows to the steel and concrete classifiers and compares the
// returned zone, 1 to 4, and the limit text with the row. Group must run first in a test, because
// the limits depend on the code flags it sets in shared state. Each call gets fresh strings for
// the two texts and a local copy of the row's value where the row is const. The code word is
// compared in the English test.
class DamageZonesTest : public perftest::PerformanceTest {
protected:
    // Sets both copies of the code choice to the same value, 1 for TBDY2018 and 0 for TDY2007, so
    // that they cannot disagree.
    void Group(int flag) {
        PerformanceInputs.SeismicCodeGroupFlag = flag;
        common::Language.SpectrumCodeFlag = flag;
    }
};

// The text gives the limit in thousandths: 0.048 reads 48.0. Zones 2 to 4 show the limit just
// passed with ">", zone 1 the first limit, not passed, with "<".
struct ZoneCase {
    double strain;
    int zone;
    const char* limitText;
};

TEST_F(DamageZonesTest, SteelLimitsUnderTbdy2018) {
    Group(1);
    // fy 4200: esu 0.12, L = 0.048, 0.75 L = 0.036.
    const ZoneCase cases[] = {
        {0.04801, 4, "> 48.0 GB"}, {0.04799, 3, "> 36.0 IH"}, {0.03601, 3, "> 36.0 IH"}, {0.03599, 2, "> 7.5 BH"},
        {0.00751, 2, "> 7.5 BH"},  {0.0075, 1, "< 7.5 SH"},  {-0.05, 1, "< 7.5 SH"},
    };
    for (const ZoneCase& c : cases) {
        double strain = c.strain;
        std::string limit, code;
        EXPECT_EQ(ClassifySteelStrainDamage(strain, limit, code), c.zone) << c.strain;
        EXPECT_EQ(limit, c.limitText) << c.strain;
    }
    // fy 2200: L = 0.032, 0.75 L = 0.024.
    common::Materials.BeamColumnSteelClass = 2;
    // Follows the change of steel class. The row 0.03 shows that the new limits apply: it passes
    // 0.024 and gives zone 3, while under fy 4200 it would stay below 0.036 in zone 2.
    common::SetElementMaterial(0);
    const ZoneCase mild[] = {{0.03201, 4, "> 32.0 GB"}, {0.03, 3, "> 24.0 IH"}, {0.02399, 2, "> 7.5 BH"}};
    for (const ZoneCase& c : mild) {
        double strain = c.strain;
        std::string limit, code;
        EXPECT_EQ(ClassifySteelStrainDamage(strain, limit, code), c.zone) << c.strain;
        EXPECT_EQ(limit, c.limitText) << c.strain;
    }
}

TEST_F(DamageZonesTest, SteelLimitsUnderTdy2007) {
    Group(0);
    const ZoneCase cases[] = {
        {0.0601, 4, "> 60 GB"}, {0.06, 3, "> 40 IH"}, {0.0401, 3, "> 40 IH"}, {0.04, 2, "> 10 BH"},
        {0.0101, 2, "> 10 BH"}, {0.01, 1, "< 10 MH"},
    };
    for (const ZoneCase& c : cases) {
        double strain = c.strain;
        std::string limit, code;
        EXPECT_EQ(ClassifySteelStrainDamage(strain, limit, code), c.zone) << c.strain;
        EXPECT_EQ(limit, c.limitText) << c.strain;
    }
}

struct ConcreteCase {
    double strain, conf, cb;
    int zone;
    const char* limitText;
};

// The factor cb scales all three limits: 0.8 turns 18.0 into 14.4, 13.5 into 10.8 and 2.5 into
// 2.0. The zone is decided on the unrounded limit: 0.75 of 0.0075 is 0.005625, printed as 5.6, so
// 0.00562 is still zone 2.
TEST_F(DamageZonesTest, ConcreteLimitsUnderTbdy2018) {
    Group(1);
    // conf 0.01: ecu = 0.0035 + 0.004 = 0.0075; conf 1 caps ecu at 0.018.
    const ConcreteCase cases[] = {
        {0.00751, 0.01, 1, 4, "> 7.5 GB"},    {0.00749, 0.01, 1, 3, "> 5.6 IH"},
        {0.005626, 0.01, 1, 3, "> 5.6 IH"},   {0.00562, 0.01, 1, 2, "> 2.5 BH"},
        {0.00251, 0.01, 1, 2, "> 2.5 BH"},    {0.00249, 0.01, 1, 1, "< 2.5 SH"},
        {0.02, 1, 1, 4, "> 18.0 GB"},         {0.003, 1, 0.8, 2, "> 2.0 BH"},
        {0.0145, 1, 0.8, 4, "> 14.4 GB"},     {0.01439, 1, 0.8, 3, "> 10.8 IH"},
        {-0.01, 0.01, 1, 1, "< 2.5 SH"},
    };
    for (const ConcreteCase& c : cases) {
        double cb = c.cb;
        std::string limit, code;
        EXPECT_EQ(ClassifyConcreteStrainDamage(c.strain, c.conf, 0, limit, code, cb), c.zone) << c.strain;
        EXPECT_EQ(limit, c.limitText) << c.strain << " " << c.conf;
    }
}

// The limits are fixed here: conf 5 and cb 0.1 leave 13.5 unchanged.
TEST_F(DamageZonesTest, ConcreteLimitsUnderTdy2007) {
    Group(0);
    const ConcreteCase cases[] = {
        {0.0181, 0, 1, 4, "> 18 GB"},  {0.018, 0, 1, 3, "> 13.5 IH"}, {0.01351, 5, 0.1, 3, "> 13.5 IH"},
        {0.0135, 0, 1, 2, "> 3.5 BH"}, {0.004, 0, 1, 2, "> 3.5 BH"},  {0.0035, 0, 1, 1, "< 3.5 MH"},
    };
    for (const ConcreteCase& c : cases) {
        double cb = c.cb;
        std::string limit, code;
        EXPECT_EQ(ClassifyConcreteStrainDamage(c.strain, c.conf, 0, limit, code, cb), c.zone) << c.strain;
        EXPECT_EQ(limit, c.limitText) << c.strain;
    }
}

TEST_F(DamageZonesTest, CodesInEnglish) {
    Group(1);
    common::Language.EnglishFlag = 1;
    // Index 0 is a filler, so that the zone number itself is the index.
    const char* expected[] = {"", "IO", "LS", "CP", "CC"};
    const double strains[] = {0, 0.001, 0.01, 0.04, 0.05};
    for (int zone = 1; zone <= 4; ++zone) {
        double strain = strains[zone];
        std::string limit, code;
        EXPECT_EQ(ClassifySteelStrainDamage(strain, limit, code), zone);
        EXPECT_EQ(code, expected[zone]);
        EXPECT_EQ(limit.substr(limit.size() - 2), expected[zone]);
    }
    double strain = 0.05;
    std::string limit, code;
    ClassifySteelStrainDamage(strain, limit, code);
    EXPECT_EQ(limit, "> 48.0 CC");
}

}  // namespace
