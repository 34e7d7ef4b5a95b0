// The displacement vector of every joint under every load combination of
// the analysis, from ".DIS": the in-plane translations of a joint on a storey
// diaphragm follow from the diaphragm's translations and rotation.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "engineering/seismic/joint_plan_displacement.h"
#include "common/helpers/lang_text.h"
#include "common/controls/zov_list.h"
#include "common/helpers/number_text.h"
#include "model/project/working_folder.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/building/report_list.h"
#include "virmon/building/reports.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::LangText;

// What the report needs to turn a diaphragm's motion into a joint's own: the diaphragm row and the
// plan point.
struct Joint {
    int row = 0;  // storey row (diaphragm), 0 none
    float x = 0, y = 0;
};

// `number` is the place of the combination's block in the displacement file, counted from 1.
struct Combination {
    int number;
    std::string label;
};

std::vector<Combination> Combinations() {
    const model::ProjectModel& m = model::Model;
    // Changes only the labels of combinations 9 to 12, not their numbers.
    const bool signedCases = m.Nonlinear != 0;
    std::vector<Combination> list = {{1, "1.(G+G+G+G)"}, {2, "2.(Q+Q+Q+Q)"}, {3, "3.(o+Q+o+Q)"}, {4, "4.(Q+o+Q+o)"},
                                     {5, "5.(Q+Q+o+Q)"}, {6, "6.(o+Q+Q+o)"}, {7, "7.(Q+o+Q+Q)"}};
    // Leaving out 8 or 15 does not renumber the rest, because each number locates a block in the
    // file.
    if (m.SoilLoadsPresent > 0) list.push_back({8, LangText("Zemin itkisi", "Soil        ")});
    list.push_back({9, signedCases ? LangText("-X -Deprem", "-X -Seismic") : LangText("X-Deprem+%5", "X-Seismic+%5")});
    list.push_back({10, signedCases ? LangText("+X-Deprem", "+X-Seismic") : LangText("X-Deprem-%5", "X-Seismic-%5")});
    list.push_back({11, signedCases ? LangText("- Y-Deprem", "- Y-Seismic") : LangText("Y-Deprem+%5", "Y-Seismic+%5")});
    list.push_back({12, signedCases ? LangText("+Y-Deprem", "+Y-Seismic") : LangText("Y-Deprem-%5", "Y-Seismic-%5")});
    list.push_back({13, LangText("X-Ruzgar", "X-Wind  ")});
    list.push_back({14, LangText("Y-Ruzgar", "Y-Wind  ")});
    // The literal is split before the C because C is a hex digit and would otherwise be read into
    // the escape.
    if (m.Setting7_2 != 0)
        list.push_back({15, LangText("Isi etkisi", "Thermal   ") + " " + common::StrDot(m.Setting7_2) + "\xB0" "C"});
    return list;
}

// The whole displacement file, one single per 4-byte record (index 0 is record 1).
std::vector<float> ReadDisplacementFile(const std::string& path) {
    std::vector<float> values;
    // A missing file gives an empty vector, which the report's lookup reads as zeros.
    if (!rt::FileExists(path)) return values;
    const int f = model::ScratchFileNo;
    rt::Open(f, path, rt::OpenMode::Binary);
    const long long length = rt::LOF(f);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(0LL, length)));
    if (!bytes.empty()) rt::Files.Get(f, 1, bytes);
    rt::Close(f);
    // One to three bytes left over at the end are dropped.
    values.resize(bytes.size() / 4);
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Assembled from the low byte up, so the result does not depend on the machine's byte
        // order: 00 00 80 3F becomes 0x3F800000, the single 1.0.
        std::uint32_t u = static_cast<std::uint32_t>(bytes[4 * k]) | static_cast<std::uint32_t>(bytes[4 * k + 1]) << 8 |
                          static_cast<std::uint32_t>(bytes[4 * k + 2]) << 16 | static_cast<std::uint32_t>(bytes[4 * k + 3]) << 24;
        std::memcpy(&values[k], &u, 4);
    }
    return values;
}

}  // namespace

void WriteJointDisplacements(ReportLines& out) {
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& s = model::SeismicResults;
    // Rounded to the nearest whole number; a negative count is taken as 0 and lists no joints.
    const long joints = std::max(0L, std::lround(s.JointCount));
    // The joints' storey rows and plan points, from the members naming them;
    // the table reaches the highest joint a member names.
    std::vector<Joint> table(static_cast<std::size_t>(joints) + 1);
    // Grows the table on demand and returns null below 1. Growing can move the entries, so a
    // pointer from one call must not be used after the next; the code below uses each at once.
    const auto at = [&](long n) -> Joint* {
        if (n < 1) return nullptr;
        if (static_cast<std::size_t>(n) >= table.size()) table.resize(static_cast<std::size_t>(n) + 1);
        return &table[static_cast<std::size_t>(n)];
    };
    const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal > 0 ? m.BeamTotal : m.BeamCount, 30001);
    for (std::int32_t i = 1; i <= beams; ++i) {
        using B = model::BeamRecord;
        B r;
        rt::Get(model::BeamFileNo, i, r);
        const model::BeamEntry& e = m.BeamTable[i];
        const float x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const float x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        // A later member overwrites an earlier one at the same joint, so the columns, read last,
        // have the final word over beams and panels.
        if (Joint* j = at(r.Get(B::StartNode)); j != nullptr && r.Get(B::StartNode) > 0) *j = {r.Get(B::DiaphragmRowA), x1, y1};
        if (Joint* j = at(r.Get(B::EndNode)); j != nullptr && r.Get(B::EndNode) > 0) *j = {r.Get(B::DiaphragmRowB), x2, y2};
        const std::int32_t wall = r.Get(B::PanelRecord);
        if (wall > 0) {
            using V = model::VerticalMemberRecord;
            V p;
            rt::Get(model::PanelFileNo, wall, p);
            // A wall's joints lie midway along its beam: ends at x 0 and 6 give 3.
            const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
            if (Joint* j = at(std::lround(p.Get(V::WallFirstJoint)))) *j = {p.Get(V::DiaphragmRow), mx, my};
            const long b = std::lround(p.Get(V::WallSecondJoint));
            // The second joint is filled only while it has no diaphragm row, so it does not
            // displace a row another member gave it.
            if (Joint* j = at(b); j != nullptr && j->row == 0) *j = {p.Get(V::SecondDiaphragmRow), mx, my};
        }
    }
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    // Every row of the column table, the polygon columns appended after the
    // plain ones included.
    const std::int32_t columns = std::min<std::int32_t>(std::max(m.ColumnTotal, m.ColumnCount), 15001);
    for (std::int32_t i = 1; i <= columns; ++i) {
        const std::int32_t position = model::MemberInStorey(m.ColumnTable[i].Number, divisor);
        float x = 0, y = 0;
        // A position outside the node table leaves the plan point at 0, 0; the column's joints are
        // still entered with their rows.
        if (position >= 1 && position <= 10001) {
            const model::NodeEntry& node = m.NodeTable[position];
            x = common::AxisCrossX(node.XAxisId, node.YAxisId);
            y = common::AxisCrossY(node.XAxisId, node.YAxisId);
        }
        using V = model::VerticalMemberRecord;
        V c;
        rt::Get(model::ColumnFileNo, i, c);
        if (Joint* j = at(c.Get(V::TopJoint)); j != nullptr && c.Get(V::TopJoint) > 0) *j = {c.Get(V::DiaphragmRow), x, y};
        if (Joint* j = at(c.Get(V::BottomJoint)); j != nullptr && c.Get(V::BottomJoint) > 0)
            *j = {c.Get(V::SecondDiaphragmRow), x, y};
    }

    out.SetCaption(model::Paths.ProjectBasePath + LangText(" YAPISI NOKTA DEPLASMANLARI", " BUILDING JOINT DISPLACEMENTS"));
    out.Clear();
    out.AddItem(LangText("    Deplasman vektorleri  ë(mm), é(rad)x1000", "    Displacement vectors  ë(mm), é(rad)x1000"), 0);
    // These widths match the cells built below: 5 digits and a blank, then 15 label characters and
    // 12 number characters with a blank at each side. Change them together, or the rules and bars
    // no longer line up.
    const std::initializer_list<int> widths = {6, 17, 14, 14, 14, 14, 14};
    out.AddItem(TopRule("", widths));
    out.AddItem("¡" + Centred(LangText("Nokta", "Joint"), 6) + "¡" + Centred(LangText("Kombinasyon", "Combination"), 17) + "¡" +
                Centred("ëx", 14) + "¡" + Centred("ëy", 14) + "¡" + Centred("ëz", 14) + "¡" + Centred("éx", 14) + "¡" +
                Centred("éy", 14) + "¡");
    const std::string radian = Centred(LangText("radyan", "radian"), 14);
    out.AddItem("¡" + Centred("no", 6) + "¡" + std::string(17, ' ') + "¡" + Centred("mm", 14) + "¡" + Centred("mm", 14) + "¡" +
                Centred("mm", 14) + "¡" + radian + "¡" + radian + "¡");
    out.AddItem(SeparatorRule("", widths));

    const std::vector<float> dis = ReadDisplacementFile(model::Paths.ProjectBasePath + ".DIS");
    // Records count from 1. One outside the file yields 0.0, so a short file prints zeros instead
    // of reading past the vector.
    const auto value = [&](long long record) -> double {
        return record >= 1 && static_cast<std::size_t>(record) <= dis.size() ? dis[static_cast<std::size_t>(record - 1)] : 0.0;
    };
    // Each combination's block holds three values per joint, then for the diaphragm rows all X
    // translations, all Y translations and all rotations. With 10 joints, 2 rows and a stride of
    // 36, combination 2 starts after record 36, and row 1 has its values in records 67, 69 and 71.
    const long long stride = s.CaseStride, rows = s.DiaphragmCount, jointRecords = 3LL * joints;
    const std::vector<Combination> list = Combinations();
    for (long n = 1; n <= joints; ++n) {
        const Joint& j = table[static_cast<std::size_t>(n)];
        const int d = std::clamp(j.row, 0, model::MaxDiaphragmRows);
        for (const Combination& c : list) {
            const long long base = (c.number - 1) * stride;
            // Keeps its default for a joint on no diaphragm.
            engineering::seismic::JointPlanShift shift;
            // The thermal shift is worked out from the joint's plan point and row; no diaphragm
            // values from the file are passed to it.
            if (d != 0 && c.number == 15) {
                shift = engineering::seismic::JointThermalShiftOnRow(j.x, j.y, d);
            } else if (d != 0) {
                const double ux = value(base + jointRecords + d), uy = value(base + jointRecords + rows + d);
                const double theta = value(base + jointRecords + 2 * rows + d);
                shift = engineering::seismic::JointShiftOnRow(j.x, j.y, d, ux, uy, theta);
            }
            const double dx = shift.X, dy = shift.Y;
            const long long k = base + 3LL * (n - 1);
            // The file keeps a joint's own three values in the reverse of the printed order: with
            // the numbers above, joint 4 has records 46 to 48, and 48 is printed first.
            const double v[5] = {dx, dy, value(k + 3), value(k + 2), value(k + 1)};
            std::string line = "¡" + common::FieldNum(n, 5, 0) + " ¡ " + common::PadRight(c.label, 15) + " ¡ ";
            // The factor 1000 goes with the units in the heading: a stored 0.00123 is shown as
            // 1.23.
            for (const double x : v) line += common::FieldNum(x * 1000, 12, 8) + " ¡ ";
            out.AddItem(line);
        }
        out.AddItem(n != joints ? SeparatorRule("", widths) : BottomRule("", widths));
    }
    out.Finish();
}

namespace {

// The report list with the main window's first list picture beside the
// report's first line, 930 pixels in.
class MarkedHeadingLines : public ZovListLines {
public:
    MarkedHeadingLines(common::ZovList& list, const QImage* mark) : ZovListLines(list), list_(list), mark_(mark) {}
    void AddItem(std::string_view text, int colour = 0) override {
        // Only the first line after a Clear gets the picture, so the report must send its heading
        // before anything else. Without a picture every line goes the plain way.
        if (mark_ != nullptr && !headed_) {
            headed_ = true;
            list_.AddItem(text, static_cast<std::uint8_t>(colour), *mark_, 930);
            return;
        }
        ZovListLines::AddItem(text, colour);
    }
    void Clear() override {
        ZovListLines::Clear();
        headed_ = false;
    }

private:
    common::ZovList& list_;
    // Not owned; it must outlive this object, and null means no picture.
    const QImage* mark_;
    bool headed_ = false;
};

}  // namespace

void ReportJointDisplacements() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    OpenReportList(*w, true);
    // Pictures count from 1, so an empty image list passes null and the heading goes out unmarked.
    MarkedHeadingLines lines(w->ZovList1, w->ImageList1.Count() >= 1 ? &w->ImageList1.Picture(1) : nullptr);
    WriteJointDisplacements(lines);
}

}  // namespace virmon
