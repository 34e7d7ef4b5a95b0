/*
 * Checks one column for punching of the slab and designs the reinforcement when the verdict calls
 * for it. The members at the column or the slabs around it give the depth; the column outline then
 * goes through the work polygon into Perimeter, is cut at the beams and moved outwards to the
 * critical section. Forces on that section are set against its resistance. Results gather in
 * ColumnPunching, and the reinforcement goes to the column's bar record. LoadPunchingOptions has
 * to run first, since the check reads its covers and switches from PunchingOptions.
 */
#include "virmon/punching/column_check.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "engineering/design/section_design_state.h"
#include "engineering/punching/critical_section.h"
#include "engineering/punching/punching_case_forces.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/punching/beam_cut.h"
#include "virmon/punching/column_fields.h"
#include "virmon/punching/column_members.h"
#include "virmon/punching/column_members_ahead.h"
#include "virmon/punching/column_sheet.h"
#include "virmon/punching/perimeter_tables.h"
#include "virmon/punching/slab_lookup.h"
#include "virmon/punching/slab_tagging.h"

namespace virmon {

PunchingOptionValues PunchingOptions;
// Result of the latest check; the next check resets it at its start, so take what is needed before
// then.
ColumnPunchingState ColumnPunching;

// Copies the settings, so a later change to a cover or flag reaches the check when this runs
// again.
void LoadPunchingOptions() {
    PunchingOptionValues& o = PunchingOptions;
    o.SlabCover = engineering::SectionDesign.SlabCover;
    o.BeamCover = engineering::SectionDesign.BeamCover;
    o.FlatSlabFlag = model::NamedSettingWhole("PunchingFlatSlabFlag");
    o.PerimeterFactorSwitch = model::Ts500Edition2000() ? 1 : 0;
}

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double kDegPerRad = 57.2957795130823;

// The closed outline in the work polygon copied into the perimeter tables.
bool OutlineToPerimeter(double depth) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    PunchingPerimeterState& p = Perimeter;
    // Tested before the reset, so an outline that is too long leaves the old tables in place.
    if (w.WorkPolygonCount > PerimeterPointLimit) return false;
    // The reset also clears the overflow flag, slab tags and cut flags of the previous column.
    p = PunchingPerimeterState{};
    p.Count = w.WorkPolygonCount;
    for (std::int32_t i = 1; i <= p.Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.X[k] = w.WorkPolygonX[i];
        p.Y[k] = w.WorkPolygonY[i];
        p.Depth[k] = depth;
    }
    WrapPerimeterTables(p);
    return true;
}

// Brings the perimeter back, narrowed to float, for the polygon helpers. The extents are not
// renewed here, so PolygonExtents has to follow before they are read.
void PerimeterToWork() {
    common::WorkPolygonState& w = common::WorkPolygon;
    const PunchingPerimeterState& p = Perimeter;
    w.WorkPolygonCount = p.Count;
    for (std::int32_t i = 1; i <= p.Count; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(p.X[static_cast<std::size_t>(i)]);
        w.WorkPolygonY[i] = static_cast<float>(p.Y[static_cast<std::size_t>(i)]);
    }
}

void ClearTags() {
    for (auto& t : Perimeter.SlabTag) t = {0, 0, 0};
}

// Entry 0 is a filler, so that the points keep the 1-based numbering of the tables.
void CopyOutline(std::vector<double>& xs, std::vector<double>& ys) {
    xs.assign(1, 0);
    ys.assign(1, 0);
    for (std::int32_t i = 1; i <= Perimeter.Count; ++i) {
        xs.push_back(Perimeter.X[static_cast<std::size_t>(i)]);
        ys.push_back(Perimeter.Y[static_cast<std::size_t>(i)]);
    }
}

// The caller passes the mode as it was asked: a drawing call, mode 0, keeps the note on the sheet,
// while modes from 1 up also log it if the log is open.
void OverflowNote(ColumnPunchingState& st, std::int32_t mode) {
    st.Overflow = true;
    const std::string line = "Kolon " + std::to_string(model::Model.ColumnTable[st.Column].Number) +
                             ": zimbalama cevresi 100 noktayi asiyor, kontrol yapilmadi";
    st.NoteText = line;
    if (mode >= 1) {
        if (rt::Files.IsOpen(model::ErrorLogFileNo)) rt::Print(model::ErrorLogFileNo, line);
    }
}

}  // namespace

// On entry mode 0 asks for drawing. On return -1 means that no check could be made; otherwise it
// is the verdict, turned to 0 when the designed reinforcement suffices. Early exits with only a
// note, too few points or no section sides also return 0, with st.Checked not set.
void ColumnPunchingCheck(std::int32_t column, std::int32_t& mode) {
    using namespace model::sheetfields;
    using namespace punchingfields;
    model::ProjectModel& m = model::Model;
    ColumnPunchingState& st = ColumnPunching;
    st = ColumnPunchingState{};
    st.Column = column;
    ForgetSlabOutlines();
    // Kept because mode carries the result from here on.
    const std::int32_t askedMode = mode;
    const bool drawing = askedMode == 0;
    mode = 0;
    if (column < 1 || column > 15000 || m.ColumnTable[column].Number == 0) {
        mode = -1;
        return;
    }
    const PunchingOptionValues& opt = PunchingOptions;

    // Set-up: in both modes the result picture starts clear.
    ClearColumnPunchingPicture();
    st.PictureScale = ColumnPunchingPictureScale();
    st.NoteText = common::LangText(
        "Etriyeli kiriş bağlantısı olan kolonlarda, ZIMBALAMA KONTROLU yapılmayabilir.   (d>2h, s<(0.5d,0.75h)",
        "It's not necessary to check column punching (connection with stirrupted beam)  (d>2h, s<(0.5d,0.75h) ");
    // These shared buffers must hold this column for the whole check: CutPerimeterAtBeam reads the
    // joint from Vertical[0], and the sketch margins come from the bar record.
    VM& col = model::WorkBuffers.Vertical[0];
    VR& rec = model::WorkBuffers.Rebar[0];
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, rec);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    const std::int32_t number = m.ColumnTable[column].Number;
    // With divisor 100, number 312 is storey 3, node 12. A missing divisor counts as 1, which
    // makes the node 0 and ends the check below.
    const std::int32_t storey = number / divisor;
    const std::int32_t node = number - storey * divisor;
    if (node < 1 || node > NodeCount()) {
        mode = -1;
        return;
    }
    // A column without a depth counts as square.
    const double bx = Width(column), by = Depth(column) != 0 ? Depth(column) : Width(column);
    const std::int32_t kind = NodeKind(node);
    st.NodeKind = kind;
    // Kinds 0 and 1 are both rectangular sections.
    const bool rectangle = kind <= 1;
    const std::int32_t topJoint = col.Get(VM::TopJoint);

    // Members at the column: found ahead of the walk where they were, else
    // with the members' beam records, then their bar records, each taken in
    // place from the file's held copy or read into a place of its own.
    const std::span<const std::uint8_t> heldBeams = rt::HeldRecordBytes(model::BeamFileNo, BR::Size);
    const std::span<const std::uint8_t> heldBars = rt::HeldRecordBytes(model::BeamRebarFileNo, KR::Size);
    PunchingMembersFound foundHere;
    std::vector<BR> ownBeams;  // room for every member's record once one is read: they stay in place
    const PunchingMembersFound* ahead =
        PunchingMembersTakenAhead(column, topJoint, opt.FlatSlabFlag == 1, heldBeams, heldBars);
    if (!ahead) {
        const std::span<const std::int32_t> atJoint = BeamsAtJoint(topJoint);
        KR ownBar;
        FindPunchingMembers(
            atJoint, topJoint, opt.FlatSlabFlag == 1,
            [&](std::int32_t b) -> const BR& {
                if (const BR* held = rt::HeldRecordAt<BR>(heldBeams, b)) return *held;
                // Reserved once for all beams at the joint: growing the vector later would move
                // records that the found members still point to.
                if (ownBeams.capacity() == 0) ownBeams.reserve(atJoint.size());
                rt::Get(model::BeamFileNo, b, ownBeams.emplace_back());
                return ownBeams.back();
            },
            [&](std::int32_t b) -> const KR& {
                if (const KR* held = rt::HeldRecordAt<KR>(heldBars, b)) return *held;
                // One place serves all bar records, so a returned reference holds only until the
                // next one is read.
                ownBar = KR{};
                rt::Get(model::BeamRebarFileNo, b, ownBar);
                return ownBar;
            },
            foundHere);
    }
    const PunchingMembersFound& found = ahead ? *ahead : foundHere;
    // The bar file stands as the last one used, as after reading its records.
    if (found.Any && !heldBars.empty()) rt::NoteFileUse(rt::Files.Path(model::BeamRebarFileNo));
    const std::vector<PunchingMemberAt>& list = found.List;
    // A copy, since the slab search and the column head below may change the depth; hs stays as
    // found.
    double h = found.H;
    const double hs = found.Hs;
    if (found.Note) st.Note = true, st.PictureShown = true;
    st.SideMember = found.SideMember;
    st.SideBeamMark = found.SideBeamMark;
    st.Members.reserve(list.size());
    for (const PunchingMemberAt& mb : list) st.Members.push_back({mb.Beam, mb.Side, mb.AtStart, mb.Real});
    if (PanelEndCount(column) >= 2) {
        // A note already set by the members keeps its text; the panel note does not replace it.
        if (PanelEndCount(column) >= 3 && !st.Note) {
            st.NoteText = common::LangText("Panel ara başlıklarında zımbalama kontrolu yapılmayabilir.",
                                           "It's not necessary to check panel mid zone punching.      ");
            st.Note = true;
        }
        st.PictureShown = true;
    }
    if (st.PictureShown) PaintColumnPunchingNotePicture(st.PictureScale);
    // The column's place in the plan (m), worked out once a slab is looked up.
    double X0 = 0, Y0 = 0;
    bool placed = false;
    const auto place = [&] {
        if (placed) return;
        X0 = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node));
        Y0 = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
        placed = true;
    };
    bool flatFound = false;
    // The slabs are searched only when the members gave no depth.
    if (SlabSearchByte(column) != 0 && h == 0 && NoSlabSearchFlag(column) == 0) {
        place();
        model::BuildColumnOutline(node, column, 5, 37);
        const common::WorkPolygonState& w = common::WorkPolygon;
        double least = 0;
        for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
            const std::int32_t s = PointInStoreySlab(storey, X0 + w.WorkPolygonX[i] / 100.0, Y0 + w.WorkPolygonY[i] / 100.0);
            if (s < 1) continue;
            // A point in a slab beam only takes the slab beam's depth.
            const double t = LookupThickness(s);
            // The thinnest slab counts: thicknesses 20 and 15 give 15. The first one is taken
            // whatever its size, since least starts at 0.
            if (!flatFound || t < least) least = t;
            flatFound = true;
        }
        if (flatFound) h = least;
    }
    if (!flatFound) {
        if (h == 0 || list.empty()) {
            mode = -1;
            return;
        }
        // The members' note stands in for the check here: it is drawn and mode stays 0.
        if (st.Note && opt.FlatSlabFlag == 0) {
            st.NoteShown = true;
            DrawColumnPunchingNoteOnly(st);
            return;
        }
    }
    place();

    // Slab thickness and effective depth.
    const std::int32_t headType = HeadType(column);
    const double headDepth = headType != 0 ? HeadDepth(column) : 0;
    double hx = HeadSizeX(column), hy = HeadSizeY(column);
    if (hx == 0 && headType >= 3) hx = hy;
    // These types stand out equally in both directions: hx 100 on a 40 by 60 column gives hy 120.
    if (headType == 1 || headType == 2) hy = hx - bx + by;
    if (headDepth > 0) {
        // With h 20 and bx 40 the spread is 80. A head up to 80 wide leaves h alone and sets the
        // sketch offset; a wider one adds its depth to h. For rectangles one direction is enough,
        // and shapes other than rectangle and circle always add it.
        const bool stays = rectangle ? (2 * h + bx >= hx || 2 * h + by >= hy) : kind == 2 ? 2 * h + bx >= hx : false;
        if (stays) st.HeadOffset = hx - bx + 2 * h;
        else h += headDepth;
    }
    auto sideHasMember = [&](int s) { return st.SideMember[static_cast<std::size_t>(s)] != 0; };
    std::array<bool, 5> flag{};
    for (int s = 1; s <= 4; ++s) flag[static_cast<std::size_t>(s)] = sideHasMember(s);
    // Side 1 is the face at lowest y, 2 at highest x, 3 at highest y and 4 at lowest x. A member
    // also speaks for the faces beside it: one on side 1 with a left slab marks side 4. These
    // marks are provisional until the point test below.
    for (const PunchingMemberAt& mb : list) {
        if ((mb.Side == 1 || mb.Side == 3) && (!sideHasMember(4) || !sideHasMember(2))) {
            if (mb.Record->Get(BR::LeftSlab) >= 1) flag[4] = true;
            if (mb.Record->Get(BR::RightSlab) >= 1) flag[2] = true;
        }
        if ((mb.Side == 4 || mb.Side == 2) && (!sideHasMember(1) || !sideHasMember(3))) {
            if (mb.Record->Get(BR::LeftSlab) >= 1) flag[1] = true;
            if (mb.Record->Get(BR::RightSlab) >= 1) flag[3] = true;
        }
    }
    st.h = h;
    st.hs = hs;
    // A depth of exactly 40 still takes the slab cover; above that the beam cover applies.
    const double d = h - (h > 40 ? opt.BeamCover : opt.SlabCover);
    st.d = d;

    // Column outline: the work copy of the column's sizes stands in the
    // column's own row while its outline is built, then the row is restored.
    common::SetElementMaterial(m.ColumnTable[column].MaterialNumber);
    const model::ColumnEntry own = m.ColumnTable[column];
    model::ColumnEntry work = own;
    if (kind < 3 && headType >= 3 && hy >= 1 && (hx == 0 || headDepth < 5)) {
        // For a rectangle g is what the head adds to the shorter side, and both sides grow by it:
        // 30 by 60 with hy 70 gives g 40 and 70 by 100.
        const double g = rectangle && bx >= by ? hy - by : hy - bx;
        work.SizeX = static_cast<std::int16_t>(std::lround(bx + g));
        work.SizeY = static_cast<std::int16_t>(std::lround(by + g));
        st.HeadFlag = true;
        // Built while the table row still has the true sizes, so this outline is the real column
        // and not the enlarged one.
        model::BuildColumnOutline(node, column, rectangle ? -1 : 0, 37);
        const common::WorkPolygonState& w = common::WorkPolygon;
        st.RealOutlineX.assign(1, 0), st.RealOutlineY.assign(1, 0);
        for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i)
            st.RealOutlineX.push_back(w.WorkPolygonX[i]), st.RealOutlineY.push_back(w.WorkPolygonY[i]);
    }
    if (kind == 2) work.SizeY = work.SizeX;
    m.ColumnTable[column] = work;
    if (rectangle) {
        const bool grow = st.HeadFlag || sideHasMember(2) || sideHasMember(1) || sideHasMember(3);
        model::BuildColumnOutline(node, column, grow ? 1 : -1, 37);
    } else {
        // A polygon section comes turned by the node angle like a rectangle:
        // the beam cuts and the slab test work in the plan's directions.
        model::BuildColumnOutline(node, column, 0, 37);
    }
    // Must be reached on every path after the swap; a return in between would leave the enlarged
    // sizes in the model.
    m.ColumnTable[column] = own;
    common::PolygonExtents();
    float area = 0, iy = 0, ix = 0, pxy = 0;
    // Called for the centroid it leaves in PolygonSections; the four returned values are not used.
    common::PolygonAreaCentroid(area, iy, ix, pxy);
    st.OutlineCx = common::PolygonSections.SectionCentroidX;
    st.OutlineCy = common::PolygonSections.SectionCentroidY;
    if (!OutlineToPerimeter(h)) {
        OverflowNote(st, askedMode);
        mode = -1;
        return;
    }
    // Reads the extents last worked out, so PolygonExtents must have run on the outline in
    // question.
    auto extents = [&] {
        const common::WorkPolygonState& w = common::WorkPolygon;
        st.XMin = w.PolygonMinX, st.XMax = w.PolygonMaxX, st.YMin = w.PolygonMinY, st.YMax = w.PolygonMaxY;
    };
    extents();
    CopyOutline(st.OutlineX, st.OutlineY);

    // Slab beyond each face.
    for (int s = 1; s <= 4; ++s) {
        if (!flag[static_cast<std::size_t>(s)]) continue;
        double x = X0, y = Y0;
        if (s == 4) x = X0 + (st.XMin - h) / 100;
        if (s == 2) x = X0 + (st.XMax + h) / 100;
        if (s == 1) y = Y0 + (st.YMin - h) / 100;
        if (s == 3) y = Y0 + (st.YMax + h) / 100;
        if (PointInStoreySlab(storey, x, y) == 0) flag[static_cast<std::size_t>(s)] = false;
    }
    for (int s = 1; s <= 4; ++s) st.SideSlab[static_cast<std::size_t>(s)] = flag[static_cast<std::size_t>(s)];
    ClearTags();
    TagPerimeterSlabs(storey, node, d);

    PunchingPerimeterState& p = Perimeter;
    for (std::int32_t i = 0; i <= p.Count; ++i) p.Depth[static_cast<std::size_t>(i)] = h;
    std::int32_t inSlab = 0;
    double Lt = 0, Ls = 0;
    // A segment counts in inSlab when its first point or its edge is tagged, but adds to Ls
    // through its edge alone. The closing point starts no segment.
    for (std::int32_t i = 1; i < p.Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (p.SlabTag[k][1] >= 1 || p.SlabTag[k][2] >= 1) ++inSlab;
        const double L = common::Hypot(p.X[k + 1] - p.X[k], p.Y[k + 1] - p.Y[k]);
        Lt += L;
        if (p.SlabTag[k][2] >= 1) Ls += L;
    }
    if (hs == 0 && inSlab == 0) {
        mode = -1;
        return;
    }
    // The enlarged head holds only if all segments touch a slab.
    if (st.HeadFlag && inSlab < p.Count - 1) st.HeadFlag = false;
    // With member depth present, the beams cut the outline only when at least a fifth of it runs
    // along slab: 40 of 200 is enough.
    if (hs == 0 || Ls >= 0.2 * Lt) {
        // Each cut starts from the outline the previous one left, so the side order is part of the
        // result.
        for (const int side : {4, 2, 1, 3})
            for (const PunchingMemberAt& mb : list)
                if (mb.Real && mb.Side == side) CutPerimeterAtBeam(node, mb.Beam);
        // Looked at once after the cuts, since a beam that does not fit raises the flag and
        // returns nothing.
        if (p.Overflow) {
            OverflowNote(st, askedMode);
            mode = -1;
            return;
        }
        // The cuts may have changed the points, so the extents and slab tags have to be made anew.
        PerimeterToWork();
        common::PolygonExtents();
        extents();
        ClearTags();
        TagPerimeterSlabs(storey, node, d);
    }
    CopyOutline(st.CutX, st.CutY);

    // The sketch's slab margins per side, from the punching fields the
    // record held when the check began.
    {
        const double asb = rec.Get(VR::ShearAllowOrPunching);
        // The last three digits are the distance: 4025 gives 25.
        const double stored = rec.Get(VR::PunchTieZone) % 1000;
        for (int s = 1; s <= 4; ++s) {
            const auto k = static_cast<std::size_t>(s);
            // With reinforcement on record, a side without slab or with a marked beam gets half
            // the depth, the others the stored distance. A head offset overrides both.
            if (asb > 0) st.Margin[k] = !st.SideSlab[k] || st.SideBeamMark[k] ? h / 2 : stored;
            else st.Margin[k] = h;
            if (st.HeadOffset > 0) st.Margin[k] = st.HeadOffset;
        }
    }

    // Critical section: the outline moved out by d/2, its convex hull and
    // the hull sides that count.
    const std::int32_t n = p.Count;
    // A closed outline needs at least a triangle, which takes 4 points with the closing one.
    if (n < 4) return;
    PerimeterToWork();
    float a0 = 0, a1v = 0, a2v = 0, a3v = 0;
    common::PolygonAreaCentroid(a0, a1v, a2v, a3v);
    engineering::PunchingOutline o;
    o.Resize(n);
    for (std::int32_t i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        o.X[k] = p.X[k], o.Y[k] = p.Y[k], o.Thickness[k] = p.Depth[k];
        o.VertexMark[k] = p.SlabTag[k][1], o.EdgeMark[k] = p.SlabTag[k][2], o.BeamSideFlag[k] = p.CutFlag[k];
    }
    engineering::CriticalSectionRules rules;
    rules.d = d, rules.h = h, rules.OrientationSign = PerimeterWindingSign();
    rules.SideFactor = opt.PerimeterFactorSwitch != 0 ? 3 : 2;
    rules.PanelEndCount = PanelEndCount(column);
    const std::int32_t direction = col.Get(VM::WallDirection);
    rules.DirectionCode = direction;
    rules.Circle = kind == 2;
    // The callback turns centimetres from the column's centre into plan metres, so X0 and Y0 must
    // be set by now.
    const engineering::CriticalSection cs = engineering::BuildCriticalSection(
        o, rules, [&](double x, double y) { return PointInStoreySlab(storey, X0 + x / 100, Y0 + y / 100); });
    // Takes back the thickness, edge marks and cut flags as the section builder left them,
    // including the wrap rows 0 and n + 1. The points stay as they were.
    for (std::int32_t i = 0; i <= n + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        p.Depth[k] = o.Thickness[k], p.SlabTag[k][2] = o.EdgeMark[k], p.CutFlag[k] = o.BeamSideFlag[k];
    }
    st.Ap = cs.Ap;
    st.OffsetX.assign(cs.OffsetX.begin(), cs.OffsetX.begin() + n + 1);
    st.OffsetY.assign(cs.OffsetY.begin(), cs.OffsetY.begin() + n + 1);
    st.Segments = cs.Kept;
    if (st.Segments.empty()) return;

    // Section properties.
    engineering::PunchingSection& sec = st.Section;
    sec.NodeKind = kind;
    sec.ColumnWidth = bx;
    sec.DirectionCode = direction;
    // Radians for rectangles; other shapes pass 0.
    sec.Angle = rectangle ? NodeAngle(node) / kDegPerRad : 0;
    sec.Ap = cs.Ap;
    // Without usable properties there is no verdict, but a drawing call still shows the outlines
    // gathered so far.
    if (!engineering::PunchingSectionProperties(st.Segments, d, h, sec)) {
        if (drawing) DrawColumnPunchingSheetView(st);
        return;
    }

    // Design forces, factors and the verdict.
    const common::MaterialState& mat = common::Materials;
    const bool aci = mat.DesignCodeIndex == 3;
    const std::int32_t cls = mat.CurrentConcreteClass;
    st.Fctd = engineering::PunchingTensileStrength(common::ConcreteStrength(cls), common::MaterialFactor(5), aci,
                                      mat.ConcreteClassStrength[cls]);
    // Up 200, Fctd 10 and d 20 give 40.
    st.Vpr = sec.Up * st.Fctd * d / 1000;
    engineering::PunchingFactors& fac = st.Factors;
    fac.DeadFactor = model::CodeTables.DesignDeadFactor;
    fac.LiveFactor = model::CodeTables.DesignLiveFactor;
    fac.LiveReduction = LiveLoadReductionFactor(col, 2);
    const std::int32_t seismic = mat.SeismicCodeIndex;
    // Only these codes use the setting, and the multiplier never drops below 1: a setting of 0.8
    // gives D 0.8 but multiplier 1.
    const bool dCode = seismic == 6 || seismic == 8 || seismic == 9;
    st.D = dCode ? m.Setting11_1 : 0;
    fac.SeismicMultiplier = dCode ? std::max<double>(m.Setting11_1, 1.0) : 1.0;
    fac.Aci = aci;
    fac.GravityReduction = mat.PhiFactors[4];
    fac.SeismicReduction = mat.PhiFactors[5];
    engineering::PunchingCaseForces forces;
    if (engineering::PunchingTakesColumnForces(model::ResultFiles.FeaResultsFlag)) {
        const std::int32_t above = col.Get(VM::MemberAbove);
        VM& up = model::WorkBuffers.Vertical[1];
        // Without a column above, a null pointer is passed, so whatever an earlier read left in
        // Vertical[1] is not used.
        if (above >= 1) rt::Get(model::ColumnFileNo, above, up);
        forces = engineering::ColumnCaseForces(col, above >= 1 ? &up : nullptr);
    } else {
        // Sums the forces at the member ends instead. Panel members are left out when the column
        // has panel ends, and real beams unless the flat slab flag is 1.
        for (const PunchingMemberAt& mb : list) {
            if (PanelEndCount(column) != 0 && mb.Record->Get(BR::PanelRecord) >= 1) continue;
            if (mb.Real && opt.FlatSlabFlag != 1) continue;
            const model::BeamEntry& be = m.BeamTable[mb.Beam];
            const double sx = common::AxisCrossX(be.LineAxis, be.StartAxis), sy = common::AxisCrossY(be.LineAxis, be.StartAxis);
            const double ex = common::AxisCrossX(be.LineAxis, be.EndAxis), ey = common::AxisCrossY(be.LineAxis, be.EndAxis);
            double len = std::hypot(sx - ex, sy - ey);
            // Avoids dividing by zero; the direction then comes out as 0, 0. Otherwise it is the
            // unit vector from the member's end to its start.
            if (len == 0) len = 0.1;
            const double cx = (sx - ex) / len, cy = (sy - ey) / len;
            engineering::AddMemberEndForces(*mb.Record, mb.AtStart, !mb.AtStart, cx, cy, forces);
        }
    }
    st.Rows = engineering::PunchingCombinations(forces, fac, sec.Angle);
    st.Verdict = engineering::GoverningPunching(st.Rows, sec, st.Vpr, fac);
    st.Checked = true;
    mode = st.Verdict.Result;

    // Punching reinforcement.
    if (mode == 1) {
        PunchingRebarInputs& in = st.RebarIn;
        in.h = h, in.d = d, in.Up = sec.Up, in.fctd = st.Fctd;
        in.Verdict = st.Verdict;
        in.Aci = aci;
        in.ColumnWidth = bx, in.ColumnDepth = Depth(column);
        in.NodeKind = kind;
        in.LayoutCode = RebarLayoutCode(column);
        // A side takes reinforcement only where there is slab and no marked beam.
        for (int s = 1; s <= 4; ++s)
            in.SlabOnSide[static_cast<std::size_t>(s)] =
                st.SideSlab[static_cast<std::size_t>(s)] && !st.SideBeamMark[static_cast<std::size_t>(s)];
        const double gs = mat.SteelMaterialFactor > 0 ? mat.SteelMaterialFactor : 1;
        in.fyd = common::SteelStrength(mat.CurrentSteelClass) / gs;
        for (int i = 1; i <= 15; ++i)
            if (model::Options.BarDiameters[i] > 0) in.BarDiameters.push_back(model::Options.BarDiameters[i]);
        st.RebarTried = true;
        st.Rebar = DesignPunchingRebar(in);
        // The resistance formula solved for the perimeter: with Up 200, Fctd 10 and d 20 a unit of
        // length carries 0.2, so an excess of 10 asks for 250. Zero when either factor is missing.
        st.RequiredPerimeter = st.Fctd > 0 && d > 0 ? sec.Up + st.Rebar.Excess / (st.Fctd * d / 1000) : 0;
        if (st.Rebar.Written) {
            // Read again just before writing, so that the other fields go back as the file has
            // them.
            rt::Get(model::VerticalRebarFileNo, column, rec);
            rec.Set(VR::ShearAllowOrPunching, st.Rebar.Asb);
            rec.Set(VR::PunchTieZone, st.Rebar.SidesAndDistance);
            rec.Set(VR::PunchTieCode, st.Rebar.SpacingAndDiameter);
            if (st.Rebar.Result == 0) mode = 0;
            // Bit 1 follows the final mode, so the line above must come first: flags 6 become 7 at
            // mode 1, and 7 become 6 at mode 0.
            std::int16_t flags = rec.Get(VR::CheckFlags);
            flags = static_cast<std::int16_t>(mode == 1 ? (flags | 1) : (flags & ~1));
            rec.Set(VR::CheckFlags, flags);
            rt::Put(model::VerticalRebarFileNo, column, rec);
        }
    }
    st.Result = mode;
    if (drawing) DrawColumnPunchingSheetView(st);
}

// Checks the member currently selected in the main window with fresh options. The sheet is drawn
// only if mode is 0 on entry, and the result comes back in it.
void DrawColumnPunchingSheet(std::int32_t& mode) {
    LoadPunchingOptions();
    ColumnPunchingCheck(MainState.CurrentMemberNumber, mode);
}

}  // namespace virmon
