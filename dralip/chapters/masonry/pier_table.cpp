/*
 * Builds the pier table from the wall panels in report order. PrepareMasonryStoreyWalls empties
 * the table, takes each listed masonry wall and hands it to AddWallPiers, which cuts it at its
 * openings and appends the pieces; OrderPierTable then rewrites the finished table in place. The
 * wall in work travels through the shared WallLine and WallLineRecord, so MasonryWallLine has to
 * run before WallLineEnds or any use of that record. The piers, their count and the row floor
 * areas live in the shared Masonry state.
 */
#include "dralip/chapters/masonry/pier_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/print_state.h"
#include "engineering/masonry/pier_order.h"
#include "engineering/masonry/wall_openings.h"
#include "engineering/masonry/wall_pier_frame.h"
#include "engineering/masonry/wall_pier_places.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/storey_mass.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::masonry {

MasonryReportState Masonry;
// Holds one wall at a time: each MasonryWallLine call overwrites all three lines.
WallLineAxes WallLine;

namespace {

using model::BeamRecord;
using model::Model;
using VM = model::VerticalMemberRecord;

// The crossing is narrowed to single before it is stored back into the doubles, so lengths and
// angles worked out from these ends start from single-precision coordinates.
void Cross(const common::LineValue& a, const common::LineValue& b, double& x, double& y) {
    double cx = 0, cy = 0;
    if (!common::CrossLines(a, b, cx, cy)) cx = cy = 0;
    x = static_cast<float>(cx);
    y = static_cast<float>(cy);
}

using Cut = engineering::masonry::WallPierCut;

std::string WallName(std::int32_t line) {
    return common::ElementLetter("P") + common::ElementName(Model.BeamTable[line].Number, Model.BeamDivisor);
}

// Appends at the next one-based place: with 0 piers the first goes to element 1. The limit is
// tested before the count moves, so the stop leaves the table and its count as they were.
void AddPier(const MasonryPierRecord& p) {
    MasonryReportState& s = Masonry;
    if (s.MasonryPierCount >= MaxPiers)
        throw MasonryLimitStop{common::LangText("Yığma duvar parça sayısı " + std::to_string(MaxPiers) + " sınırını aşıyor: yığma duvar raporu durduruldu",
                                                "More than " + std::to_string(MaxPiers) + " masonry wall piers: the masonry report stops")};
    s.MasonryPiers[++s.MasonryPierCount] = p;
}

// Cuts the wall of panel record p (line b) into its piers.
void AddWallPiers(std::int32_t p, const VM& wall, std::int32_t b, const engineering::masonry::WallOpeningIndex& index,
                  std::int32_t options, int elastic) {
    // The opening limit is tested before MasonryWallLine is called, so a stop here does not
    // disturb the wall line in work.
    const auto& openings = engineering::masonry::OpeningsOf(index, b);
    if (static_cast<int>(openings.size()) > MaxOpeningsPerWall)
        throw MasonryLimitStop{common::LangText(WallName(b) + " duvarında " + std::to_string(MaxOpeningsPerWall) +
                                                    "'den fazla boşluk var: yığma duvar raporu durduruldu",
                                                "Wall " + WallName(b) + " has more than " + std::to_string(MaxOpeningsPerWall) +
                                                    " openings: the masonry report stops")};
    MasonryWallLine(b);
    const BeamRecord& bea = WallLineRecord;
    const model::BeamEntry& e = Model.BeamTable[b];
    double x1, y1, x2, y2;
    WallLineEnds(x1, y1, x2, y2);
    const engineering::masonry::WallPierFrame f =
        engineering::masonry::WallPierFrameOf(e.LineAxis, AxisSlope(e.LineAxis), x1, y1, x2, y2, bea, wall);
    // The height left after V9 is taken off the depth; it is the wall height of every piece, and
    // the piece height too when the option for heights from openings is off.
    const double clear = static_cast<double>(e.Depth) - e.V9;
    // Stays 0 unless V25 is set and the elastic flag is 0; only then are the layers looked up.
    std::int32_t jacket = 0;
    if (e.V25 != 0 && elastic == 0) jacket = JacketLayers(e.V25);

    // Cuts and places run in parallel: places[k - 1] describes where cuts[k - 1] lies, and the
    // loop below reads both with the same index.
    const std::vector<Cut> cuts = engineering::masonry::CutWallAtOpenings(openings, f.Length, clear);
    const std::vector<engineering::masonry::WallPierPlace> places =
        engineering::masonry::WallPierPlaces(f, x1, y1, x2, y2, cuts);
    const std::size_t n = cuts.size();
    // Counting from 1 matters later: OrderPierTable recognises the first piece of a wall by PierNo
    // 1.
    for (std::size_t k = 1; k <= n; ++k) {
        const Cut& c = cuts[k - 1];
        const engineering::masonry::WallPierPlace& at = places[k - 1];
        MasonryPierRecord r;
        r.PanelNo = p;
        r.BeamNo = b;
        r.MaterialNo = e.MaterialNumber;
        r.WallThickness = e.Width;
        r.PierStorey = wall.Get(VM::DiaphragmRow);
        r.WallHeight = static_cast<float>(clear);
        r.JacketThickness = jacket;
        r.WallAngle = static_cast<float>(f.Angle);
        r.PierDirection = f.Direction;
        // The middle of the cut, halfway between its ends as singles.
        r.MidX = (static_cast<float>(at.CutStartX) + static_cast<float>(at.CutEndX)) / 2;
        r.MidY = (static_cast<float>(at.CutStartY) + static_cast<float>(at.CutEndY)) / 2;
        r.StartX = static_cast<float>(at.StartX);
        r.StartY = static_cast<float>(at.StartY);
        r.EndX = static_cast<float>(at.EndX);
        r.EndY = static_cast<float>(at.EndY);
        r.PierEnds = at.JoinedEnds;
        r.PierLength = static_cast<float>(c.Length);
        r.PierOfWall = static_cast<std::int16_t>(k);
        r.PierNo = static_cast<std::int32_t>(k);
        r.RightSill = static_cast<std::int16_t>(c.Sill);
        r.RightOpeningWidth = static_cast<std::int16_t>(c.Width);
        // The width in a cut belongs to the opening after it, so the gap on the left comes from
        // the previous cut. With widths 90 and 120 after the first two of three cuts, pier 2 gets
        // gaps 90 and 120 and pier 3 gets 120 and 0. The outer sides of the end piers are always
        // 0, whatever width the last cut carries.
        r.LeftGap = k > 1 ? static_cast<float>(cuts[k - 2].Width) : 0.0f;
        r.RightGap = k < n ? static_cast<float>(c.Width) : 0.0f;
        r.PierHeight = static_cast<std::int16_t>(rt::CInt(model::MasonryPieceHeightsFromOpenings(options) ? c.Height : clear));
        // One share scales both axial forces and both shear components, so the piece keeps the
        // proportions the wall's forces have among themselves.
        const double share = at.Share;
        r.PierNg = static_cast<float>(share * wall.Get(VM::AxialForce, 1));
        r.PierNq = static_cast<float>(share * wall.Get(VM::AxialForce, 2));
        r.PierShearX = static_cast<float>(share * f.ShearX);
        r.PierShearY = static_cast<float>(share * f.ShearY);
        // A piece of height 50 is left out and one of 51 is kept. A dropped piece does not pass
        // its share on to its neighbours.
        if (r.PierHeight > 50) AddPier(r);
    }
}

// Links, drops the piers of no length, raises the low piers, numbers and
// orders the table through the passes both programs run.
void OrderPierTable(int seismicCode, std::int32_t rows, bool raiseLowPiers) {
    MasonryReportState& s = Masonry;
    // The ordering rows count from 0 and the pier table from 1, hence the j - 1 here and again
    // when the result is read back.
    std::vector<engineering::masonry::PierOrderRow> t(static_cast<std::size_t>(s.MasonryPierCount));
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        const MasonryPierRecord& p = s.MasonryPiers[j];
        engineering::masonry::PierOrderRow& o = t[static_cast<std::size_t>(j - 1)];
        o.Line = p.BeamNo;
        o.Place = p.PierOfWall;
        o.Storey = p.PierStorey;
        o.Direction = p.PierDirection;
        o.Length = p.PierLength;
        o.WallHeight = p.WallHeight;
        o.GapBefore = p.LeftGap;
        o.GapAfter = p.RightGap;
        o.Height = p.PierHeight;
        o.Number = p.PierNo;
        o.Link = p.LinkedPier;
        // Only the first piece of a wall touches the wall's start, so the line before it and the
        // joint at that end are read from the beam file for that piece alone.
        if (p.BeamNo > 0 && p.PierNo == 1) {
            BeamRecord bea;
            rt::Get(model::BeamFileNo, p.BeamNo, bea);
            o.PreviousLine = bea.Get(BeamRecord::PreviousSpan);
            o.StartJoined = bea.Get(BeamRecord::StartCrossBeam1) + bea.Get(BeamRecord::StartCrossBeam2) != 0;
        }
    }
    const std::vector<engineering::masonry::PierOrderRow> ordered =
        engineering::masonry::OrderPiers(std::move(t), seismicCode, rows, raiseLowPiers);
    // The full records are copied aside first, because the new order can put a pier on a place
    // whose old record is still needed. The copy keeps the one-based numbering, which is what Row
    // refers to.
    std::vector<MasonryPierRecord> cut(static_cast<std::size_t>(s.MasonryPierCount) + 1);
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) cut[static_cast<std::size_t>(j)] = s.MasonryPiers[j];
    // Clears by the old count, so it must come before the count is replaced. If 10 piers shrink to
    // 8, places 9 and 10 are left blank instead of keeping old piers.
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) s.MasonryPiers[j] = MasonryPierRecord{};
    s.MasonryPierCount = static_cast<std::int32_t>(ordered.size());
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        const engineering::masonry::PierOrderRow& o = ordered[static_cast<std::size_t>(j - 1)];
        // The whole record comes from the copy; the ordering only supplies the number, the
        // possibly raised height and the link.
        MasonryPierRecord& p = s.MasonryPiers[j] = cut[static_cast<std::size_t>(o.Row)];
        p.PierNo = o.Number;
        p.PierHeight = static_cast<std::int16_t>(o.Height);
        p.LinkedPier = o.Link;
    }
}

}  // namespace

model::BeamRecord WallLineRecord;

// Ids above 1000 index the X axis table and ids above 2000 the Y axis table, each from 1: 1005
// reads X entry 5 and 2003 reads Y entry 3. Any other id gives slope 0.
double AxisSlope(std::int32_t id) {
    if (id > 2000 && id <= 3000) return common::Axes.YAxisTable[id - 2000].Coefficient1;
    if (id > 1000 && id <= 2000) return common::Axes.XAxisTable[id - 1000].Coefficient1;
    return 0;
}

void MasonryWallLine(std::int32_t line) {
    const model::BeamEntry& e = Model.BeamTable[line];
    BeamRecord& r = WallLineRecord;
    rt::Get(model::BeamFileNo, line, r);
    double a = 0, b = 0;
    // The two face offsets a and b lie on either side of the axis, so half their difference moves
    // the axis to mid-thickness: 10 and 30 give a shift of 10, equal offsets give none.
    model::FaceOffsets(e.Width, e.FaceOffset, a, b);
    // The subtraction is turned round between the two ends: inner 40 and outer 10 give +15 at the
    // start but -15 at the end. Keep the two signs opposite when changing either.
    const double startShift = r.Get(BeamRecord::StartColumn) >= 1
                                  ? (r.Get(BeamRecord::StartSupportInner) - r.Get(BeamRecord::StartSupportOuter)) / 2.0
                                  : 0.0;
    const double endShift = r.Get(BeamRecord::EndColumn) >= 1
                                ? (r.Get(BeamRecord::EndSupportOuter) - r.Get(BeamRecord::EndSupportInner)) / 2.0
                                : 0.0;
    WallLine.Own = common::ParallelLine(common::AxisLine(e.LineAxis), (b - a) / 2);
    WallLine.Start = common::ParallelLine(common::AxisLine(e.StartAxis), startShift);
    WallLine.End = common::ParallelLine(common::AxisLine(e.EndAxis), endShift);
}

// Works from the lines left by the last MasonryWallLine call, which must have been made for the
// wall wanted.
void WallLineEnds(double& x1, double& y1, double& x2, double& y2) {
    Cross(WallLine.Own, WallLine.Start, x1, y1);
    Cross(WallLine.Own, WallLine.End, x2, y2);
}

void ReadRowFloorAreas() {
    MasonryReportState& s = Masonry;
    const std::string path = model::Paths.ProjectBasePath + ".MASS";
    if (!rt::FileExists(path)) return;
    // The row count is capped at MaxRows so that the one-based writes below stay inside the area
    // table.
    const std::int32_t rows = std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, MaxRows);
    const std::vector<model::StoreyMassRow> mass = model::ReadStoreyMassFile(path, rows);
    // The total is restarted before adding: rows of 100 and 120 give elements 1 and 2 those values
    // and element 0 the sum 220. Rows past the end of the file are not touched.
    s.RowFloorArea[0] = 0;
    for (std::size_t r = 0; r < mass.size(); ++r) {
        s.RowFloorArea[static_cast<std::int32_t>(r) + 1] = mass[r].Area;
        s.RowFloorArea[0] += mass[r].Area;
    }
}

void ClearStoreyWallSums() {
    MasonryReportState& s = Masonry;
    // Index 0 is cleared with the two directions, because PrintMasonryStoreyShearCapacity divides
    // by the area sum kept there.
    for (int k = 0; k <= 2; ++k) {
        s.StoreyWallLengthSums[k].Erase();
        s.StoreyWallAreaSums[k].Erase();
    }
}

void PrepareMasonryStoreyWalls() {
    MasonryReportState& s = Masonry;
    // Every run of the sequence starts from the critical storey chosen in
    // the project, never from the one an earlier run reported.
    s.SelectedCriticalStorey = Model.Setting7_4;
    ReadRowFloorAreas();
    // Runs up to the old count, so the count may only be zeroed afterwards.
    for (std::int32_t j = 0; j <= s.MasonryPierCount; ++j) s.MasonryPiers[j] = MasonryPierRecord{};
    s.MasonryPierCount = 0;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    // Fills Engine.MemberOrderList, which the loop below follows; the order of the walls there is
    // the order in which piers enter the table.
    BuildMemberOrder(OrderWalls);
    if (panels <= 0) return;
    const engineering::masonry::WallOpeningIndex index = engineering::masonry::OpeningsByLineMember();
    const std::int32_t options = MasonryOptionBits();
    const int elastic = ElasticAnalysisFlag();
    for (std::int32_t i = 1; i <= panels && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t p = Engine.MemberOrderList[i];
        // A number outside the panel range ends the walk through the list, whereas a panel without
        // a valid beam line, or whose line is not masonry, is only passed over.
        if (p < 1 || p > panels) break;
        VM wall;
        rt::Get(model::PanelFileNo, p, wall);
        const std::int32_t b = wall.Get(VM::PanelLink);
        if (b < 1 || b > decltype(Model.BeamTable)::Upper) continue;
        if (!MasonryLine(b)) continue;
        AddWallPiers(p, wall, b, index, options, elastic);
    }
    // Runs once after all walls are cut, since ordering and linking need the piers of every wall
    // in the table.
    OrderPierTable(common::Materials.SeismicCodeIndex, std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, MaxRows),
                   model::MasonryOneMetreRule(options));
}

}  // namespace dralip::masonry
