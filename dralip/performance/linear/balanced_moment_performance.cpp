/*
 * Compares the horizontal load a building can carry when its beams and columns reach their moment
 * capacities with its seismic load, and prints the result. A run loads the member records, sums
 * their moments per joint and storey row, finds the governing mechanism in X and Y, and only then
 * prints. LinearCapacity must already hold the axial increments, wall moments, beam chains and
 * beam end moments; its joint sums are partly rewritten here. Results go to BalancedMoments, which
 * outlives the run, and printing advances the shared line position in Engine.
 */
#include "dralip/performance/linear/balanced_moment_performance.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_level_height.h"
#include "dralip/performance/linear/joint_moment_check.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "dralip/performance/linear/storey_row_mechanism.h"
#include "engineering/capacity/existing_storey_mechanism.h"
#include "engineering/capacity/joint_moment_sums.h"
#include "engineering/capacity/storey_mechanism.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

// Holds the values of the latest run that got past the survey test in Run; a run stopped by that
// test leaves the earlier values in place.
BalancedMomentResults BalancedMoments;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CAP = model::ColumnCapacityRecord;
using common::LangText;

bool InJoints(std::int32_t j) { return j >= 0 && j <= MaxJoints; }


std::int32_t ColumnMaterial(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t BeamMaterial(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// The storey rows of the seismic results.
struct StoreyRows {
    // Rows count from 1 to Count; the accessors read the seismic results directly and keep no
    // copy.
    std::int32_t Count = 0;
    double Level(std::int32_t i) const { return model::SeismicResults.DiaphragmLevel[i]; }
    double ForceX(std::int32_t i) const { return model::SeismicResults.DesignForceX[i]; }
    double ForceY(std::int32_t i) const { return model::SeismicResults.DesignForceY[i]; }
    static std::int32_t Block(std::int32_t i) {
        // Block 0 stands for a row outside the table and matches no block in StoreyTables, where
        // blocks start at 1.
        return model::DiaphragmBlocks.BlockOf.InRange(i) ? model::DiaphragmBlocks.BlockOf[i] : 0;
    }
};

// The run's building totals.
struct BuildingTotals {
    // Loads and their moments come from the seismic results, the Mc, B and P values from the
    // governing mechanism. T and Bk are indexed by case, with 1 and 2 for X and 3 and 4 for Y.
    double SumFx = 0, SumFhx = 0, SumFy = 0, SumFhy = 0;
    std::int32_t FirstX = 0, FirstY = 0;
    std::array<double, 5> T{}, Bk{};
    double McX = 0, McY = 0, BX = 0, BY = 0, Px = 0, Py = 0;
};

void TextLine(const std::string& text, int bold = 0, double size = 8) {
    // The position moves down before printing, so LineY afterwards is the line just written and
    // the next call needs no extra step.
    Engine.LineY += 3;
    PrintLine(seismic::Converted(text), Engine.LineX, Engine.LineY, size, bold);
}

void TableLine(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(seismic::Converted(text), x, Engine.LineY, 8, 0);
}

// One horizontal rule of the storey table. The widths must match the cells of StoreyRow: 10 digits
// and a blank make 11, a blank, 10 digits and 5 blanks make 16. The three characters passed in
// decide whether it is a middle or a closing rule.
std::string Runs(const char* lead, const char* joint, const char* end) {
    std::string s = std::string("   ") + lead + std::string(6, '\xC4');
    for (const int w : {11, 16, 11, 11, 16, 11}) s += joint + std::string(static_cast<std::size_t>(w), '\xC4');
    return s + end;
}

// The direction titles span 40 characters each, which is 11 + 1 + 16 + 1 + 11, the three cells
// below with their two separators. A change to one width has to be carried through the titles, the
// rules and the rows.
void HeadLines() {
    TableLine(LangText("          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
                       "          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
    std::string top = "   \xDA" + std::string(6, '\xC4');
    // Differs from Runs in its joints: the first and fourth meet the vertical lines of the
    // direction titles above, while the others only open downwards.
    const char* joints[] = {"\xC5", "\xC2", "\xC2", "\xC5", "\xC2", "\xC2"};
    const int widths[] = {11, 16, 11, 11, 16, 11};
    for (int i = 0; i < 6; ++i) top += joints[i] + std::string(static_cast<std::size_t>(widths[i]), '\xC4');
    TableLine(top + "\xB4");
    TableLine(LangText("   ¡  Kat ¡   Kolon   ¡     Kiriş      ¡ Kapasite  ¡   Kolon   ¡     Kiriş      ¡ Kapasite  ¡",
                       "   ¡Story ¡  Column   ¡      Beam      ¡ Capacity  ¡  Column   ¡      Beam      ¡ Capacity  ¡"));
    TableLine("   ¡   no ¡    äMc    ¡(Mci È Mbi) äMbi¡    Vr     ¡    äMc    ¡(Mci È Mbi) äMbi¡    Vr     ¡");
    TableLine(Runs("\xC3", "\xC5", "\xB4"));
}

// State of a single run. The records are read once and serve both the sums and the storey
// mechanisms, while the results are written to the global BalancedMoments.
class Chapter {
public:
    Chapter(std::int32_t mode, std::int32_t hideVt) : mode_(mode), hideVt_(hideVt) {}
    void Run();

private:
    void ReadRecords();
    std::vector<engineering::JointMomentColumn> ColumnInputs() const;
    std::vector<engineering::JointMomentWall> WallInputs() const;
    std::vector<engineering::JointMomentBeam> BeamInputs() const;
    void JointAndStoreySums();
    void JointLines();
    void Heading();
    void StoreyTables();
    void StoreyRow(std::int32_t block, std::int32_t a, std::int32_t base);
    void ClosingChecks();
    // Unchecked access: the row must lie within the size that Run gives the storey vectors, 0 to
    // rows_.Count.
    std::array<float, 5>& ColumnSum(std::int32_t row) { return R().StoreyColumnCapacitySum[static_cast<std::size_t>(row)]; }
    static BalancedMomentResults& R() { return BalancedMoments; }
    bool Row(std::int32_t r) const { return r >= 0 && r <= rows_.Count; }

    // Mode 0 checks the designed bars, 1 the existing bars, and other values are printed as a
    // retrofit project. A nonzero hideVt_ suppresses the two Vt lines.
    std::int32_t mode_, hideVt_;
    StoreyRows rows_;
    BuildingTotals t_;
    // Highest joint number met in the records; it bounds the loops over joints.
    std::int32_t joints_ = 0;
    std::vector<V> columns_, walls_;
    std::vector<B> beams_;
    // Filled by StoreyTables before its first call of StoreyRow, which reads it.
    StoreyMechanismTables mechanism_;
};

// Loads column, beam and wall records into vectors whose slot 0 stays empty, so that record
// numbers serve as indices, and finds the highest joint on the way.
void Chapter::ReadRecords() {
    const model::ProjectModel& m = model::Model;
    const auto raise = [&](std::int32_t j) {
        // Numbers outside the joint range are ignored, not cut to the limit, so joints_ stays a
        // valid index: after 120, joint 95 changes nothing.
        if (InJoints(j)) joints_ = std::max(joints_, j);
    };
    columns_.assign(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1, V{});
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        V& r = columns_[static_cast<std::size_t>(c)];
        rt::Get(model::ColumnFileNo, c, r);
        raise(r.Get(V::TopJoint));
        raise(r.Get(V::BottomJoint));
    }
    beams_.assign(static_cast<std::size_t>(std::max(m.BeamTotal, 0)) + 1, B{});
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B& r = beams_[static_cast<std::size_t>(b)];
        rt::Get(model::BeamFileNo, b, r);
        raise(r.Get(B::StartNode));
        raise(r.Get(B::EndNode));
    }
    // Limited to the rows of the wall capacity table, because WallInputs reads a moment for each
    // wall kept: 12 records against a table of size 11 leave walls 1 to 10. An empty table leaves
    // none.
    const std::int32_t walls = std::min<std::int32_t>(model::ResultFiles.PanelRecordCount,
                                                      static_cast<std::int32_t>(LinearCapacity.WallCapacityTable.size()) - 1);
    walls_.assign(static_cast<std::size_t>(std::max(walls, 0)) + 1, V{});
    for (std::int32_t w = 1; w <= walls; ++w) {
        V& r = walls_[static_cast<std::size_t>(w)];
        rt::Get(model::PanelFileNo, w, r);
        raise(r.Get(V::TopJoint));
        raise(r.Get(V::BottomJoint));
    }
}

// The columns' curve moments at each case's axial force, the walls and the
// beam chains, gathered for the joint and storey sums.
std::vector<engineering::JointMomentColumn> Chapter::ColumnInputs() const {
    const model::ProjectModel& m = model::Model;
    // The factor scales only the second axial component, and only for a strengthening design.
    const double n = model::StrengtheningDesign(m) == 1 ? m.PackedFactor1 : 1.0;
    const bool curves = rt::Files.IsOpen(model::ColumnCapacityFileNo);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    // The smaller of the two sizes bounds the loop, so both the record and the capacity row exist;
    // the minimum of 1 keeps slot 0 present when either is empty.
    std::vector<engineering::JointMomentColumn> in(std::max<std::size_t>(std::min(columns_.size(), LinearCapacity.ColumnCapacityTable.size()), 1));
    for (std::size_t c = 1; c < in.size(); ++c) {
        const V& r = columns_[c];
        engineering::JointMomentColumn& e = in[c];
        e.Number = m.ColumnTable.InRange(static_cast<long>(c)) ? m.ColumnTable[static_cast<long>(c)].Number : 0;
        // Remainder of the member number, which is its plan position: 2015 with divisor 100 gives
        // 2015 - 20 * 100 = 15. The divisor was raised to at least 1 to avoid a division by zero.
        const std::int32_t p = e.Number - e.Number / divisor * divisor;
        e.Material = ColumnMaterial(static_cast<std::int32_t>(c));
        common::SetElementMaterial(e.Material);
        e.Height = ColumnLevelHeight(static_cast<std::int32_t>(c));
        // Only kind 1 nodes pass on their angle; other kinds, and positions outside the node
        // table, count as unrotated.
        e.Angle = m.NodeTable.InRange(p) && m.NodeTable[p].Kind == 1 ? m.NodeTable[p].Angle : 0.0;
        e.TopJoint = r.Get(V::TopJoint), e.BottomJoint = r.Get(V::BottomJoint);
        e.Row = r.Get(V::DiaphragmRow);
        // Axial force before any case increment: components of 40 and 10 with a factor of 1.2 give
        // 1.2 * 10 + 40 = 52.
        const double n0 = n * r.Get(V::AxialForce, 2) + r.Get(V::AxialForce, 1);
        CAP curve;
        // With the curve file closed, the interpolation below works on a record in its initial
        // state.
        if (curves) rt::Get(model::ColumnCapacityFileNo, static_cast<long long>(c), curve);
        for (std::size_t k = 1; k <= 4; ++k) {
            // Each case has its own axial force and therefore its own moments: 52 with an
            // increment of -5 is looked up at 47 on both curves.
            const double N = n0 + LinearCapacity.ColumnCapacityTable[c].AxialIncrement[k];
            bool outside = false;
            e.Curve1[k] = InterpolateCurve10(curve, 1, N, outside);
            e.Curve2[k] = InterpolateCurve10(curve, 2, N, outside);
        }
    }
    return in;
}

// Joins each wall record with the beam record of its panel and the two columns at the panel's
// ends, and takes the wall moment from the capacity table.
std::vector<engineering::JointMomentWall> Chapter::WallInputs() const {
    std::vector<engineering::JointMomentWall> in(walls_.size());
    for (std::size_t w = 1; w < walls_.size(); ++w) {
        const V& r = walls_[w];
        engineering::JointMomentWall& e = in[w];
        const std::int32_t b = r.Get(V::PanelLink);
        // An invalid link gives an empty panel, and the end columns and joints below are then read
        // from that empty record.
        const B panel = b >= 1 && static_cast<std::size_t>(b) < beams_.size() ? beams_[static_cast<std::size_t>(b)] : B{};
        e.Material = BeamMaterial(b);
        common::SetElementMaterial(e.Material);
        const std::int32_t ci = panel.Get(B::StartColumn), cj = panel.Get(B::EndColumn);
        e.StartColumnMaterial = ColumnMaterial(ci), e.EndColumnMaterial = ColumnMaterial(cj);
        e.StartColumnHeight = ColumnLevelHeight(ci), e.EndColumnHeight = ColumnLevelHeight(cj);
        // Rounded to the nearest whole joint number, since a plain cast would turn 11.9999 into
        // 11.
        e.FirstAlternate = static_cast<std::int32_t>(std::nearbyint(r.Get(V::WallFirstJoint)));
        e.SecondAlternate = static_cast<std::int32_t>(std::nearbyint(r.Get(V::WallSecondJoint)));
        e.BeamStartJoint = panel.Get(B::StartNode), e.BeamEndJoint = panel.Get(B::EndNode);
        e.TopJoint = r.Get(V::TopJoint), e.BottomJoint = r.Get(V::BottomJoint);
        e.Row = r.Get(V::DiaphragmRow);
        e.Moment = LinearCapacity.WallCapacityTable[w].WallMoment;
    }
    return in;
}

// Describes each beam with its chain end, joints, level and end moments. Every beam gets an entry
// here, also those inside another beam's chain; ChainLast carries what is needed to tell them
// apart.
std::vector<engineering::JointMomentBeam> Chapter::BeamInputs() const {
    const model::ProjectModel& m = model::Model;
    // Slot 0 is taken off the smaller size, and two empty tables give -1, which the maximum below
    // turns into no beams.
    const std::int32_t beams = static_cast<std::int32_t>(std::min(beams_.size(), LinearCapacity.BeamCapacityTable.size())) - 1;
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1;
    std::vector<engineering::JointMomentBeam> in(static_cast<std::size_t>(std::max(beams, 0)) + 1);
    for (std::int32_t b = 1; b <= beams; ++b) {
        const B& r = beams_[static_cast<std::size_t>(b)];
        const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
        engineering::JointMomentBeam& e = in[static_cast<std::size_t>(b)];
        e.Panel = r.Get(B::PanelRecord) > 0;
        // The chain's last record; a scan that never moves back.
        e.ChainLast = std::clamp<std::int32_t>(row.ChainEnd, b, beams);
        e.StartColumn = r.Get(B::StartColumn), e.StartJoint = r.Get(B::StartNode);
        e.EndColumn = r.Get(B::EndColumn), e.EndJoint = r.Get(B::EndNode);
        e.Material = BeamMaterial(b);
        const std::int32_t number = m.BeamTable.InRange(b) ? m.BeamTable[b].Number : 0;
        // The storey is the whole part of number / divisor, held within 0 to 99: 305 / 100 gives
        // 3, and 12345 / 100 gives 123, which is cut to 99.
        e.Level = m.StoreyTable[std::clamp(number / divisor, 0, 99)].Level;
        e.ShareX = row.DirectionShareX, e.ShareY = row.DirectionShareY;
        e.MomentI = row.EndMomentI, e.MomentJ = row.EndMomentJ;
    }
    return in;
}

// Turns the gathered members into joint and storey sums and distributes the results to three
// places: the storey vectors and beam totals in BalancedMoments, the joint sums in LinearCapacity,
// and the case totals in t_. Run must have sized the storey vectors before, since they are handed
// to the summation.
void Chapter::JointAndStoreySums() {
    const model::ProjectModel& m = model::Model;
    const std::vector<engineering::JointMomentColumn> columns = ColumnInputs();
    const std::vector<engineering::JointMomentWall> walls = WallInputs();
    const std::vector<engineering::JointMomentBeam> beams = BeamInputs();
    engineering::JointMomentInputs in;
    in.Columns = columns, in.Walls = walls, in.Beams = beams;
    in.JointCount = joints_;
    in.Basement = model::LowerBasementLevel();
    // Must be the same base levels that Run uses for the storey loads, or capacities and loads
    // would start from different heights.
    in.BaseLevelX = m.SeismicLoadLevel, in.BaseLevelY = m.Setting7_6;
    BalancedMomentResults& r = R();
    const engineering::JointMomentSums s = engineering::SumJointMoments(
        in, {r.StoreyColumnCapacitySum, r.StoreyOwnMaterialCapacitySum, r.StoreyShearCapacityX, r.StoreyShearCapacityY},
        engineering::PrintedJointMomentRules);
    // Selects the material of the last chain in the shared material state; when there was no
    // chain, the earlier selection stays.
    if (s.LastChain > 0) common::SetElementMaterial(BeamMaterial(s.LastChain));
    JointSums& J = *LinearCapacity.Joints;
    // Only slots 0 to 4 are replaced. The beam slots 5 to 8 keep the values they had before the
    // run, and JointLines prints them next to the new ones.
    for (std::int32_t j = 1; j <= joints_; ++j)
        for (std::size_t k = 0; k <= 4; ++k) {
            J.Column[j][k] = s.Column[static_cast<std::size_t>(j)][k];
            J.Beam[j][k] = s.Beam[static_cast<std::size_t>(j)][k];
        }
    r.ConnectedBeamChainCount = s.FramedChains;
    r.ColumnJointCount = s.LabelledJoints;
    t_.T = s.BeamTotals, t_.Bk = s.JointBeamSums;
    r.BeamTotalX = s.BeamTotalX, r.BeamTotalY = s.BeamTotalY;
}

// Prepares the text of the joint check without printing it: one line per joint with a column and a
// closing line of beam sums per case.
void Chapter::JointLines() {
    const model::ProjectModel& m = model::Model;
    const JointSums& J = *LinearCapacity.Joints;
    const double u = common::NumberText.MomentUnitFactor;
    R().JointLines.clear();
    if (R().ColumnJointCount == 0) return;
    for (std::int32_t j = 1; j <= joints_; ++j) {
        // Slot 0 carries the number of the column that labels the joint; a joint without one gets
        // no line.
        if (J.Column[j][0] <= 0) continue;
        // Three blanks are added before the cut to 5 characters, so a label such as "12" still
        // fills its cell.
        std::string label = seismic::MemberLabel(static_cast<long>(J.Column[j][0]), m.ColumnDivisor) + "   ";
        std::string line = "\xA1" + common::ElementLetter("S") + label.substr(0, 5) + "\xA1";
        for (std::size_t k = 1; k <= 4; ++k) {
            // Three values per case: the column sum, the beam sum from before the run (slot k + 4)
            // and the new beam sum. The sign compares the first two, and equal values show " >".
            const float mc = J.Column[j][k], mb = J.Beam[j][k], mb0 = J.Beam[j][k + 4];
            line += FieldNum(u * mc, 8, 2) + (mc >= mb0 ? " >" : " <") + FieldNum(u * mb0, 7, 2) + "\xA1" + FieldNum(u * mb, 6, 2) + "\xA1";
        }
        R().JointLines.push_back(line);
    }
    std::string summary(18, ' ');
    for (std::size_t k = 1; k <= 4; ++k) summary += (k > 1 ? std::string(11, ' ') : std::string()) + "\xE4Mb=" + FieldNum(u * t_.Bk[k], 10, 2);
    R().JointLines.push_back(summary);
}

// Prints the title, the building totals in X and Y and the note on which bars were used. Internal
// values are scaled by the moment or force unit factor only at output, so the stored results keep
// their own units.
void Chapter::Heading() {
    const double u = common::NumberText.MomentUnitFactor, f = model::Options.ForceUnitFactor;
    const std::string& mu = model::Options.MomentUnitText;
    const std::string& fu = model::Options.ForceUnitText;
    const auto F = [](double v) { return common::FormatNum(v, "#####0.0#"); };
    WriteTextLine("");
    Engine.LineY += 5;
    // Starts a new page unless 3 units per storey row and 60 more fit: 10 rows need 90. Text file
    // output has no such check.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - (3.0 * rows_.Count + 60)) PrintPageHeader(1);
    PrintLine(seismic::Converted(LangText("   KİRİŞ VE KOLON DENGELENMİŞ MOMENT KAPASİTELERİNE GÖRE YAPI DEPREM LINEER PERFORMANSI",
                                          "   EARTHQUAKE LINEAR PERFORMANCE OF BUILDINGS ACCORDING TO BALANCED MOMENT CAPACITIES OF BEAM AND COLUMN") +
                                (mode_ == 0 ? "  (E1)" : "  (E1-E9)")),
              Engine.LineX, Engine.LineY, 10, 1);
    const auto pair = [&](const std::string& label, double x, double y) { TextLine(label + " Mrx=" + F(u * x) + mu + "   Mry=" + F(u * y) + mu); };
    pair(LangText("   KOLON TABAN KAPASİTE MOMENTLERİ TOPLAMI            :", "   TOTAL COLUMN BASE CAPACITY MOMENT                  :"), t_.McX, t_.McY);
    pair(LangText("   KOLONLARA BAĞLI KİRİŞ KAPASİTE MOMENTLERİ TOPLAMI  :", "   TOTAL BEAM CAPACITY MOMENT                         :"),
         R().BeamTotalX, R().BeamTotalY);
    pair(LangText("   äMc<äMb > Mb=Mc KİRİŞ KAPASİTE MOMENTLERİ TOPLAMI  :", "   äMc<äMb > Mb=Mc ARRANGEMENT BEAM CAPACITY MOMENT   :"), t_.BX, t_.BY);
    // Writes the capacity as a formula, load times the column and beam moments over the load's
    // moment, but the result shown is the stored Px. For instance 200 * (1500 + 900) / 1600 = 300.
    TextLine(LangText("   X YÖNÜ YATAY YÜK PLASTİK KAPASİTESİ   :", "   X DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  :") + " Px=" + F(f * t_.SumFx) + " × ( " +
             F(f * t_.McX) + " + " + F(f * t_.BX) + " ) / " + F(u * t_.SumFhx) + " = " + F(f * t_.Px) + fu);
    TextLine(LangText("   Y YÖNÜ YATAY YÜK PLASTİK KAPASİTESİ   :", "   Y DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  :") + " Py=" + F(f * t_.SumFy) + " × ( " +
             F(f * t_.McY) + " + " + F(f * t_.BY) + " ) / " + F(u * t_.SumFhy) + " = " + F(f * t_.Py) + fu);
    // Taken from the first row above the base in each direction, which need not be the same row
    // for X and Y.
    TextLine(LangText("   ZAYIF KAT YATAY YÜK PLASTİK KAPASİTESİ:", "   SOFT STORY HORIZONTAL LOAD PLASTIC CAPACITY   :") + " Px=" +
             F(f * R().StoreyShearCapacityX[static_cast<std::size_t>(t_.FirstX)]) + fu + ", " + "Py=" +
             F(f * R().StoreyShearCapacityY[static_cast<std::size_t>(t_.FirstY)]) + fu);
    if (mode_ == 0)
        TextLine(LangText("   Analiz sonuçlarındaki donatılara göre kapasite kontrol", "   Capacity check for Design Results"));
    else if (mode_ == 1)
        TextLine(LangText("   Mevcut donatılara göre kapasite kontrol", "   Capacity check for Existing R/C bars"));
    else
        TextLine(LangText("   Güçlendirme Projesi: E1: Yeni donatılar, E2-E9: Mevcut donatılara göre kapasite kontrol",
                          "   Retrofit Project: Capacity check for E1: New R/C bars, E2-E9: Existing R/C bars"));
}

// Works out and prints one storey row. The mechanism is evaluated for the base row, while the
// result is stored and labelled under row a; the two can differ.
void Chapter::StoreyRow(std::int32_t block, std::int32_t a, std::int32_t base) {
    const engineering::StoreyMechanism row = PrintedStoreyRowMechanism(mechanism_, block, base);
    const engineering::MechanismSide &gx = row.X, &gy = row.Y;
    const double PX = gx.Capacity, PY = gy.Capacity;
    // Stored before scaling, whereas the printed value is multiplied by the force unit factor.
    R().StoreyShearResultX[static_cast<std::size_t>(a)] = PX;
    R().StoreyShearResultY[static_cast<std::size_t>(a)] = PY;
    const double u = common::NumberText.MomentUnitFactor, f = model::Options.ForceUnitFactor;
    TableLine("   \xA1" + common::StoreyRowLabel(a, 6) + "\xA1" + FieldNum(u * gx.Column, 10, 2) + " \xA1 " + FieldNum(u * gx.Beam, 10, 2) + "     \xA1" +
              FieldNum(f * PX, 10, 2) + " \xA1" + FieldNum(u * gy.Column, 10, 2) + " \xA1 " + FieldNum(u * gy.Beam, 10, 2) + "     \xA1" +
              FieldNum(f * PY, 10, 2) + " \xA1");
}

// Prints one table per building block with the storeys from top to bottom, closing and reopening
// the table at page breaks.
void Chapter::StoreyTables() {
    const model::SeismicResultsState& s = model::SeismicResults;
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    const float basement = model::LowerBasementLevel();
    // The analysis count applies only when positive and never exceeds the rows present: with 10
    // rows, 12 becomes 10, and 0 also gives 10.
    const std::int32_t analysisRows = std::clamp<std::int32_t>(s.AnalysisStoreyCount > 0 ? s.AnalysisStoreyCount : rows_.Count, 0, rows_.Count);
    mechanism_ = StoreyMechanismTablesOf(columns_);
    WriteTextLine("");
    Engine.LineY += 3;
    for (std::int32_t block = 1; block <= blocks; ++block) {
        // Tests the room for a whole block before its heading, so that a table does not start at
        // the foot of a page.
        if (seismic::PastPageBottom(rows_.Count + 30.0)) PrintPageHeader(1);
        if (blocks > 1) TableLine("   " + std::to_string(block) + LangText(". Blok Kat Kapasite kontrolu", ". Building Block Story Capacity Check"));
        HeadLines();
        // Counts down so that the top storey stands at the top of the table.
        for (std::int32_t a = rows_.Count; a >= 1; --a) {
            if (StoreyRows::Block(a) == block) {
                const std::int32_t base = engineering::StoreyBaseRow(s, mechanism_.Rows.Block, analysisRows, block, a);
                // A row has to lie more than 0.5 above the basement level: with the basement at
                // -3, a row at -2.5 is left out and one at -2.4 is printed.
                if (rows_.Level(a) > basement + 0.5f) StoreyRow(block, a, base);
            }
            // The closing rule ends the table on the old page before the heads open it on the
            // next. Row 1 is exempt, as the table ends right after it and a new page would show
            // empty heads.
            if (a > 1 && seismic::PastPageBottom(15)) {
                TableLine(Runs("\xC0", "\xC1", "\xD9"));
                PrintPageHeader(1);
                HeadLines();
            }
        }
        TableLine(Runs("\xC0", "\xC1", "\xD9"));
        if (blocks > 1) {
            WriteTextLine("");
            Engine.LineY += 3;
        }
    }
}

// Compares the load with the capacity in each direction and prints a verdict for the building,
// followed by the joint moment check.
void Chapter::ClosingChecks() {
    const auto F = [](double v) { return common::FormatNum(v, "#####0.##"); };
    bool failed = false;
    const auto check = [&](const char* lead, double V, const char* capacity, double P) {
        // Equal values pass: 300 against 300 prints " < " and counts as sufficient.
        const bool fails = V > P;
        // Accumulates over both calls, so failing in a single direction is enough for the negative
        // verdict below.
        failed = failed || fails;
        TextLine(lead + F(V) + (fails ? " > " : " < ") + capacity + F(P) +
                 LangText(" Yapının en büyük moment kapasite noktasındaki kesme kapasitesi,", " Shear capacity of the structure at the maximum moment capacity point,") +
                 (fails ? LangText(" yetersizdir. ñ", "Increase. ñ") : LangText(" yeterlidir. ò", "sufficient. ò")));
    };
    check("    Vex=", t_.SumFx, "Vrx=", t_.Px);
    check("    Vey=", t_.SumFy, "Vry=", t_.Py);
    Engine.LineY += 4;
    PrintLine(seismic::Converted(failed ? LangText("    Yapı her iki doğrultuda lineer performansı sağlamamıştır.  ñ",
                                                   "     The structure did not provide linear performance in both directions.  ñ")
                                        : LangText("    Yapı her iki doğrultuda lineer performansı sağlamıştır.  ò",
                                                   "     The structure provided linear performance in both directions.  ò")),
              Engine.LineX, Engine.LineY, 8, 1);
    Engine.LineY += 3;
    TextLine(LangText("    Yapı lineer performans hesabı, TDY75 deprem yönetmeliğine göre hesaplanmış bir yapının mevcut donatı",
                      "    Building linear performance calculation is for determining the accuracy of calculations based on the existing "));
    TextLine(LangText("    kapasiteleri esas alınarak hesapların doğruluğunun bulunması içindir.",
                      "    reinforcement capacities of a structure calculated according to the TDY75 earthquake regulation."));
    WriteTextLine("");
    Engine.LineY += 5;
    PrintJointMomentCapacity();
}

// Carries out the chapter in order, with several early exits. Each exit leaves the results of the
// steps before it in BalancedMoments, so other code can meet a partly filled result; Printed is
// set only once the heading is about to be written.
void Chapter::Run() {
    const model::ProjectModel& m = model::Model;
    if (mode_ == 1 && model::ExistingRebarSurveyInForce() == 0) return;
    rows_.Count = std::clamp<std::int32_t>(model::SeismicResults.DiaphragmCount, 0, model::MaxDiaphragmRows);
    BalancedMoments = BalancedMomentResults{};
    BalancedMomentResults& r = R();
    // One entry more than the row count, because rows are numbered from 1.
    const std::size_t n = static_cast<std::size_t>(rows_.Count) + 1;
    r.StoreyColumnCapacitySum.assign(n, {});
    r.StoreyOwnMaterialCapacitySum.assign(n, {});
    for (auto* v : {&r.StoreyShearCapacityX, &r.StoreyShearCapacityY, &r.StoreyForceX, &r.StoreyForceY}) v->assign(n, 0.0f);
    r.StoreyShearResultX.assign(n, 0.0);
    r.StoreyShearResultY.assign(n, 0.0);
    ReadRecords();
    JointSums& J = *LinearCapacity.Joints;
    // Clears slots 0 to 4 before the exit for missing loads, so a run that stops there leaves
    // zeros in them and not the sums of an earlier run.
    for (std::int32_t j = 1; j <= joints_; ++j)
        for (std::size_t k = 0; k <= 4; ++k) J.Column[j][k] = J.Beam[j][k] = 0;

    // Each direction has its own base level, so the loads in X and Y may start from different
    // rows.
    const engineering::BaseStoreyLoads lx = engineering::StoreyLoadsAbove(model::SeismicResults, true, m.SeismicLoadLevel);
    const engineering::BaseStoreyLoads ly = engineering::StoreyLoadsAbove(model::SeismicResults, false, m.Setting7_6);
    t_.SumFx = lx.Load, t_.SumFhx = lx.Moment, t_.FirstX = lx.First;
    t_.SumFy = ly.Load, t_.SumFhy = ly.Moment, t_.FirstY = ly.First;
    // The load moment divides in the capacity formula; a zero in either direction ends the run for
    // both.
    if (t_.SumFhx == 0 || t_.SumFhy == 0) return;
    JointAndStoreySums();
    // Has to follow the summation, which supplies the joint sums, the label count and the Bk
    // totals it prints.
    JointLines();

    const std::size_t fx = static_cast<std::size_t>(t_.FirstX), fy = static_cast<std::size_t>(t_.FirstY);
    // The first argument is the leading case of the direction: cases 1 and 2 compete in X, 3 and 4
    // in Y.
    const engineering::MechanismSide gx = engineering::GoverningMechanism(
        1, ColumnSum(t_.FirstX), t_.Bk[1], t_.Bk[2], t_.SumFx, t_.SumFhx, r.StoreyShearCapacityX[fx], engineering::SinglePrecisionMechanismLimit);
    const engineering::MechanismSide gy = engineering::GoverningMechanism(
        3, ColumnSum(t_.FirstY), t_.Bk[3], t_.Bk[4], t_.SumFy, t_.SumFhy, r.StoreyShearCapacityY[fy], engineering::SinglePrecisionMechanismLimit);
    t_.McX = gx.Column, t_.BX = gx.Beam, t_.McY = gy.Column, t_.BY = gy.Beam;
    t_.Px = gx.Capacity, t_.Py = gy.Capacity;
    r.Px = t_.Px, r.Py = t_.Py;
    // Masonry buildings get their capacities computed and stored, but nothing is printed.
    if (model::BuildingClass.MasonryClass == 2) return;

    r.Printed = true;
    Heading();
    double WX = 0, WY = 0;
    for (std::int32_t i = 1; i <= rows_.Count; ++i) {
        r.StoreyForceX[static_cast<std::size_t>(i)] = static_cast<float>(rows_.ForceX(i));
        r.StoreyForceY[static_cast<std::size_t>(i)] = static_cast<float>(rows_.ForceY(i));
    }
    // Sums the storey forces from the first row above the base up to the top; rows below it do not
    // count towards the Vt lines.
    for (std::int32_t i = t_.FirstX; i <= rows_.Count; ++i) WX += r.StoreyForceX[static_cast<std::size_t>(i)];
    for (std::int32_t i = t_.FirstY; i <= rows_.Count; ++i) WY += r.StoreyForceY[static_cast<std::size_t>(i)];
    // With no connected beam chain the chapter ends after its heading, though the storey forces
    // are already stored.
    if (r.ConnectedBeamChainCount == 0) return;

    const std::int32_t code = model::Options.SeismicCodeIndex();
    if (code > 0 && model::RetrofitProject(m) == 1 && hideVt_ == 0) {
        const double u = common::NumberText.MomentUnitFactor;
        const bool nonlinear = m.Nonlinear == 1;
        // A behaviour factor of 0 leaves the factor undefined: it shows "-".
        const auto lambda = [&](float factor, double behaviour) {
            // Nonlinear results show a factor of 1 in any case; otherwise a factor of 2 with a
            // behaviour factor of 4 shows 0.5.
            if (nonlinear) return common::FormatNum(1.0, "0.##");
            return behaviour != 0 ? common::FormatNum(factor / behaviour, "0.##") : std::string("-");
        };
        const MemberCapacityRun& run = CapacityRunValues;
        // A zero behaviour factor in Y falls back to the one for X.
        const double ry = m.BehaviourFactorY != 0 ? m.BehaviourFactorY : m.BehaviourFactorX;
        TextLine("   Vtx=\xE8.Ao.I.S(t).W=" + common::FormatNum(run.SeismicFactorX * u * WX, "#####0.##") + model::Options.ForceUnitText + " (\xE8=" +
                 lambda(run.SeismicFactorX, m.BehaviourFactorX) + ")");
        TextLine("   Vty=\xE8.Ao.I.S(t).W=" + common::FormatNum(run.SeismicFactorY * u * WY, "#####0.##") + model::Options.ForceUnitText + " (\xE8=" +
                 lambda(run.SeismicFactorY, ry) + ")");
    }
    StoreyTables();
    if (seismic::PastPageBottom(10)) PrintPageHeader(1);
    TextLine(LangText("   (Mci È Mbi) >> äMbi Kiriş Plastik Mafsal Kontrolu", "   (Mci È Mbi) >> äMbi Beam Plastic Hinge Check     "));
    WriteTextLine("");
    Engine.LineY += 3;
    // The verdict is printed only for code index 0 or below, the Vt lines only above 0, so one run
    // never shows both.
    if (code <= 0) ClosingChecks();
}

}  // namespace

// Each call builds a fresh Chapter, so totals and records never carry over from one run to the
// next.
void PrintBalancedMomentPerformance(std::int32_t mode, std::int32_t hideVt) { Chapter(mode, hideVt).Run(); }

void RegisterBalancedMomentChapter() {
    // The registry supplies the mode as a double, and the cast drops any fraction. Runs started
    // this way always have hideVt 0, so the Vt lines are allowed.
    RegisterChapter("BuildingMomentCapacityPerformance", [](double mode) { PrintBalancedMomentPerformance(static_cast<std::int32_t>(mode), 0); });
}

}  // namespace dralip::linear
