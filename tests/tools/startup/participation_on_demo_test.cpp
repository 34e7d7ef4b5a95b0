// The demo's period file as the viewer reads it: the participations of its
// mode rows are fractions of 1, so the mass participation control shows the
// dominant mode's share in percent, the same share the modal results of
// ".CQC" give in percent; and the buckling flags of ".PDE": bit value 2
// marks a slenderness beyond the limit, never a column too slender.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/seismic/mass_participation.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon::test {
namespace {

// The mode rows of the period file read by hand: period, X and Y share.
struct ModeRow {
    double t = 0, x = 0, y = 0;
};
std::vector<ModeRow> ModeRows(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    for (int k = 0; k < 4; ++k) std::getline(in, line);
    std::getline(in, line);
    const int n = std::stoi(line);
    std::vector<ModeRow> rows;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
        ModeRow r;
        std::sscanf(line.c_str(), "%lf,%lf,%lf", &r.t, &r.x, &r.y);
        rows.push_back(r);
    }
    return rows;
}

class ParticipationOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 0;  // the single-mode analysis the control is for
        return s;
    }
};

TEST_F(ParticipationOnDemo, DominantModesInPercentFromTheFractionsOfTheFile) {
    const std::vector<ModeRow> rows = ModeRows(testing_support::ReadFile(data + "/DEMO.TP1"));
    ASSERT_FALSE(rows.empty());
    ModeRow x, y;
    for (const ModeRow& r : rows) {
        if (r.x > x.x) x = r;
        if (r.y > y.y) y = r;
    }
    // Fractions of 1: the dominant share is well below 1 and above 0.5.
    ASSERT_GT(x.x, 0.5);
    ASSERT_LT(x.x, 1.0);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The same share in percent from ".CQC".
    double cqc = 0;
    for (int m = 1; m <= model::SeismicResults.ModeCount; ++m) cqc = std::max(cqc, model::SeismicResults.PartX[m]);
    EXPECT_NEAR(cqc, 100 * x.x, 1e-4);

    common::Language.EnglishFlag = 1;
    ReportLineList out;
    MassParticipationReport(out, SeismicReportInputsOfProject());
    ASSERT_EQ(out.lines.size(), 3u);
    const auto line = [](const char* name, const ModeRow& r, double share) {
        const double percent = static_cast<float>(100 * static_cast<float>(share));
        return std::string(name) + common::FormatNum(static_cast<double>(static_cast<float>(r.t)), "###0.0##") + (name[1] == 'x' ? "   MPRx=" : "   MPRy=") +
               common::FormatNum(percent / 100, "%###0.0") + (percent >= 70 ? " > 70 ò" : " < 70 ñ");
    };
    EXPECT_EQ(out.lines[1].first, line("Tx=", x, x.x));
    EXPECT_EQ(out.lines[2].first, line("Ty=", y, y.y));
}

// The demo marks its first-storey columns beyond the slenderness limit in Y
// (bit value 2) and none too slender (bit value 1).
TEST_F(StartupFixture, BucklingFlagsOfTheDemo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    int beyond = 0;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        VerticalRebarRecord bars;
        rt::Get(VerticalRebarFileNo, k, bars);
        const model::StoreyBucklingRecord r = model::ReadBucklingRecord(k);
        const bool first = b.columns[static_cast<std::size_t>(k)].storey == 1;
        EXPECT_FALSE(model::ColumnTooSlender(k, bars)) << k;
        EXPECT_FALSE(model::BeyondSlendernessLimit(r, false)) << k;
        EXPECT_EQ(model::BeyondSlendernessLimit(r, true), first) << k;
        beyond += first;
    }
    EXPECT_GE(beyond, 2);
}

}  // namespace
}  // namespace virmon::test
