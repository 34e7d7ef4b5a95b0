// The A4 combination note and the list of shear walls standing on beams,
// on the demo whose options apply the orthogonal combination to every
// member (25.7 = 128, so the start-up finds A4 corrections) and whose one
// wall panel column above the first storey stands on a beam.

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/walls_on_beams.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class A4NotesTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.wallOnBeam = true;
        s.optionValues = " 25.7=128";
        return s;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
    std::string Notes(int code) {
        seismic::ReportValues v = seismic::ReportValuesOfProject();
        v.Code = code;
        return PrintText([&] { seismic::PrintA4Notes(v); });
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// The wall panel column the demo put on a beam is the one ".COL" record
// with the wall-on-beam mark; its member number n of the column table is
// listed with the column letter: "C" in English, "S" in Turkish.
TEST_F(A4NotesTest, FoundCorrectionsAndTheWallOnABeam) {
    ASSERT_EQ(seismic::ReportInputs.A4CorrectionOption, 128);
    ASSERT_EQ(seismic::ReportInputs.A4CorrectionFound, 1);
    using VM = model::VerticalMemberRecord;
    long x = 0;
    for (long r = 1; r <= model::ColumnRecordCount(); ++r) {
        VM rec;
        rt::Get(model::ColumnFileNo, r, rec);
        if (rec.Get(VM::WallOnBeamFlag) > 0) x = r;
    }
    ASSERT_GT(x, 0);
    const std::string n = std::to_string(model::Model.ColumnTable[x].Number);
    common::Language.EnglishFlag = 1;
    const std::string en = Notes(6);
    EXPECT_TRUE(Has(en, "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :")) << en;
    EXPECT_TRUE(Has(en, "    Beams     , Columns   ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated.")) << en;
    EXPECT_TRUE(Has(en, "    C" + n + " SHEARWALL DON'T ON BEAM   (TDY-2.3.2.4)")) << en;
    common::Language.EnglishFlag = 0;
    const std::string tr = Notes(6);
    EXPECT_TRUE(Has(tr, "    S" + n + " PERDESI, KIRIS USTUNE OTURAMAZ (TDY-2.3.2.4)")) << tr;
}

// The member words by option bits, with the corrections found; the wall
// list follows every one of them.
TEST_F(A4NotesTest, MemberWordsByOptionAndCode) {
    common::Language.EnglishFlag = 1;
    const struct {
        int option, code;
        const char* line;
    } cases[] = {
        {2, 6, "    Columns   ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."},
        {1, 6, "    Beams     ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."},
        {3, 5, "    Beams     , Columns   ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."},
        {0, 6, "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay not calculated."},
        {2, 1, "    A4 irregularity found and modified by using  Ba=Bax+0.30"},
        {2, 4, "    Columns   ; (Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay) calculated."},  // printed under SNIP too, without a title
    };
    for (const auto& c : cases) {
        seismic::ReportInputs.A4CorrectionOption = c.option;
        const std::string text = Notes(c.code);
        EXPECT_TRUE(Has(text, c.line)) << c.option << "/" << c.code << "\n" << text;
        EXPECT_TRUE(Has(text, " SHEARWALL DON'T ON BEAM")) << c.option << "/" << c.code;
        EXPECT_EQ(Has(text, "    Ba=Bax+0.3×Bay, Ba=0.3×Bax+Bay :"), c.code != 1 && c.code != 4) << c.option << "/" << c.code;
        EXPECT_FALSE(Has(text, ", Columns") && c.option == 2);
    }
    // Nothing found: SNIP and IRAN2018 print nothing, no wall list.
    seismic::ReportInputs.A4CorrectionFound = 0;
    for (const int code : {4, 7}) {
        const std::string text = Notes(code);
        EXPECT_FALSE(Has(text, "Ba=") || Has(text, "A4") || Has(text, "SHEARWALL")) << code << "\n" << text;
    }
    EXPECT_TRUE(Has(Notes(1), "    A4 irregularity not found.     ò"));
    EXPECT_FALSE(Has(Notes(6), "SHEARWALL"));
}

// The wall on a beam is left off the list when another ".COL" record starts
// at the joint of its second end (offset 2): a member goes on below it. The
// candidate's own first-end joint, or another record's second-end joint at
// that joint, does not take it off.
TEST_F(A4NotesTest, AMemberStartingAtTheWallsSecondEndTakesItOffTheList) {
    using VM = model::VerticalMemberRecord;
    const long count = model::ColumnRecordCount();
    long x = 0;
    for (long r = 1; r <= count; ++r) {
        VM rec;
        rt::Get(model::ColumnFileNo, r, rec);
        if (rec.Get(VM::WallOnBeamFlag) > 0) x = r;
    }
    ASSERT_GT(x, 0);
    ASSERT_GE(count, 2);
    const long other = x == 1 ? 2 : 1;
    VM wall, kept;
    rt::Get(model::ColumnFileNo, x, wall);
    rt::Get(model::ColumnFileNo, other, kept);
    const int joint = wall.Get(VM::BottomJoint);
    ASSERT_NE(joint, 0);
    common::Language.EnglishFlag = 1;
    const struct {
        bool onOther, firstEnd, listed;
    } cases[] = {
        {true, true, false},   // another record's first end at the joint
        {true, false, true},   // another record's second end at the joint
        {false, true, true},   // the candidate's own first end at the joint
    };
    for (const auto& c : cases) {
        VM changed = c.onOther ? kept : wall;
        changed.Set(c.firstEnd ? VM::TopJoint : VM::BottomJoint, joint);
        rt::Put(model::ColumnFileNo, c.onOther ? other : x, changed);
        const std::vector<long> listed = model::ShearWallsOnBeams();
        EXPECT_EQ(listed, c.listed ? std::vector<long>{x} : std::vector<long>{}) << c.onOther << c.firstEnd;
        EXPECT_EQ(Has(Notes(6), " SHEARWALL DON'T ON BEAM"), c.listed) << c.onOther << c.firstEnd;
        rt::Put(model::ColumnFileNo, other, kept);
        rt::Put(model::ColumnFileNo, x, wall);
    }
}

}  // namespace
}  // namespace dralip::test
