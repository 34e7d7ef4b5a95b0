// The column, wall-panel and foundation sufficiency passes after a restore.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/beam_links.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"
#include "virmon/wall/panel_reinforcement.h"

namespace virmon {

namespace {

using model::Model;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using FR = model::FoundationRecord;
using FD = model::FoundationDesignRecord;

// A position outside the node table counts as kind 0, which the column pass treats as a plain
// column.
int NodeKindOf(std::int32_t local) {
    using Nodes = decltype(Model.NodeTable);
    return Nodes::InRange(local) ? Model.NodeTable[local].Kind : 0;
}

// The stored concrete value doubles as the verdict: full fck means short, fck divided by the
// factor means sufficient. With fck 300 and factor 1.5, 300 is short and 200 is sufficient.
// Readers test against fck - 1, so both forms must stay clearly apart.
float ConcreteMark(bool shortPosition, float fck, float factor) { return shortPosition ? fck : fck / factor; }

// Checks one column's six load cases, writes the verdicts into its record and, if raising is on,
// redesigns it.
void RecheckOneColumn(std::int32_t column, int mask) {
    const model::ColumnEntry& e = Model.ColumnTable[column];
    const int code = NodeKindOf(model::MemberInStorey(e.Number, Model.ColumnDivisor));
    // The two conditions together select by kind: below 3 needs the plain column bit, exactly 3
    // needs the polygon bit, and above 3 passes with either mask.
    const bool plainBits = (mask & model::BackupColumns) != 0 || code >= 3;
    const bool polygonBits = (mask & model::BackupPolygonColumns) != 0 || code != 3;
    if (!plainBits || !polygonBits) return;
    VR r;
    rt::Get(model::VerticalRebarFileNo, column, r);
    // Must precede the strength lookup, which takes the concrete class from the shared current
    // material.
    common::SetElementMaterial(e.MaterialNumber);
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const float factor = common::MaterialFactor(3);
    std::int32_t failures = 0;
    ColumnBiaxialCheck(column, failures, 0);
    // Cases 1..6 in the order X (G+Q), X (G+Q+E), Y (G+Q), Y (G+Q+E), X (G-E), Y (G-E).
    const model::R32 marks[6] = {VR::CaseConcreteValueX(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(1),
                                 VR::CaseConcreteValueY(2), VR::CaseConcreteValueX(3), VR::CaseConcreteValueY(3)};
    // Case k is bit k of failures, so bit 0 belongs to no case. A result of 4 marks case 2, X
    // (G+Q+E), as short and the other five as sufficient.
    for (int k = 1; k <= 6; ++k) r.Set(marks[k - 1], ConcreteMark((failures & (1 << k)) != 0, fck, factor));
    ColumnRunWork.Insufficient[column] = failures != 0 ? 1 : 0;
    // Raising applies to kinds below 3; other columns just keep their marks.
    if (code < 3 && RebarBackups.RaiseInsufficient != 0 && failures != 0) {
        AppendRaisedMember(3, column, 0);
        // The marked record goes to the file before the redesign, which is given nothing but the
        // column number.
        rt::Put(model::VerticalRebarFileNo, column, r);
        RedesignColumn(column, 0);
        // Takes over the redesigned record. Without this the final Put would write the old bars
        // back over the new ones.
        r = model::WorkBuffers.Rebar[0];
    }
    rt::Put(model::VerticalRebarFileNo, column, r);
}

// Compares a panel's web bars with the steel its first two cases need, then lets the panel's own
// check correct the second values. The record is written twice because that check runs in between.
void RecheckOnePanel(std::int32_t panel, const BeamLinks& links) {
    VM m;
    rt::Get(model::PanelFileNo, panel, m);
    const std::int32_t b = m.Get(VM::PanelLink);
    using Beams = decltype(Model.BeamTable);
    // Without a valid beam there is neither length nor material, so the record stays untouched.
    if (!Beams::InRange(b)) return;
    const model::BeamEntry& beam = Model.BeamTable[b];
    VR r;
    rt::Get(model::PanelRebarFileNo, panel, r);
    const VR old = r;
    // Distance between the beam's end axes less the offsets at both ends, times 100 to get
    // centimetres. Axes 5.00 apart with offsets of 0.20 and 0.25 leave 455.
    const double length =
        (common::Hypot(common::AxisCrossX(beam.LineAxis, beam.StartAxis) - common::AxisCrossX(beam.LineAxis, beam.EndAxis),
                       common::AxisCrossY(beam.LineAxis, beam.StartAxis) - common::AxisCrossY(beam.LineAxis, beam.EndAxis)) -
         links.StartOffset(b) - links.EndOffset(b)) *
        100;
    auto& mat = common::Materials;
    common::SetElementMaterial(beam.MaterialNumber);
    const SlabDesignOptions& o = SlabDesign.Options;
    const double mesh = mat.SteelClassStrength[std::clamp(o.MeshSteelClass, 0, 10)];
    // Strength of the beam and column steel relative to the mesh steel. Dividing a mesh area by it
    // gives the equivalent area of beam steel: with 4200 against 5000 the ratio is 0.84, and 10
    // cm² of mesh counts as 11.9. A mesh strength of 0 leaves areas unconverted.
    const double ratio = mesh > 0 ? mat.SteelClassStrength[std::clamp(mat.BeamColumnSteelClass, 0, 10)] / mesh : 1.0;
    const float fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    // Bit value 8 marks a short panel. It is cleared before the early return below, so a mark from
    // a former pass does not survive there, and it is set again where a value turns out short.
    BeamDesign.SectionState[b] = static_cast<std::int16_t>(BeamDesign.SectionState[b] & ~8);
    const float factor = common::MaterialFactor(3);
    mat.CurrentConcreteFactor = factor;
    if (mat.CurrentSteelClass >= 6 && mat.CurrentSteelClass <= 10) return;  // no bars to check

    // The code has two meanings: above 10000 it is a mesh library row plus 10000, so 10003 is row
    // 3; otherwise it is a bar diameter in millimetres.
    const std::int32_t count = r.Get(VR::WebBarCount), code = r.Get(VR::WebBarCode);
    double A = 0;
    if (code > 10000) {
        const std::int32_t row = code - 10000;
        using Meshes = decltype(model::BarLibraries.MeshLibrary);
        // A row outside the library leaves the area at 0, which makes a panel that needs steel
        // short.
        if (Meshes::InRange(row)) {
            const model::MeshEntry& w = model::BarLibraries.MeshLibrary[row];
            // Library spacing is in millimetres, length in centimetres. For 455 and a spacing of
            // 150, floor(455 / 15) + 1 gives 31 places.
            const double spacing = w.MeshSpacing1 / 10;
            const double bars = spacing > 0 ? std::floor(length / spacing) + 1 : 0;
            A = w.MeshDiameter1 * w.MeshDiameter1 * static_cast<double>(w.BarsPerPlace1) * bars / 127.3 / ratio;
        }
    } else {
        // 127.3 is 400 divided by pi, which turns squared millimetres of diameter into square
        // centimetres of bar. Twenty bars of 10 give 15.71.
        A = static_cast<double>(code) * code * count / 127.3;
    }
    // A small allowance that, with the factor 0.999 below, keeps rounding from failing a panel. An
    // area of 15.71 becomes 15.72 and still covers a need of 15.73.
    A += 0.01;
    // Axis numbers from 2000 on select the Y values, lower ones the X values; the loop below
    // touches that direction alone.
    const bool y = beam.LineAxis >= 2000;
    const model::R32 value1 = y ? VR::CaseConcreteValueY(1) : VR::CaseConcreteValueX(1);
    const model::R32 value2 = y ? VR::CaseConcreteValueY(2) : VR::CaseConcreteValueX(2);
    const model::R32 need1 = y ? VR::CaseSteelAreaY(1) : VR::CaseSteelAreaX(1);
    const model::R32 need2 = y ? VR::CaseSteelAreaY(2) : VR::CaseSteelAreaX(2);
    for (auto [value, need] : {std::pair{value1, need1}, std::pair{value2, need2}}) {
        // A value that was short before the pass stays short.
        const bool isShort = 0.999 * r.Get(need) > A || !(old.Get(value) < fck - 1);
        r.Set(value, ConcreteMark(isShort, fck, factor));
        if (isShort) BeamDesign.SectionState[b] = static_cast<std::int16_t>(BeamDesign.SectionState[b] | 8);
    }
    // A panel whose beam exempts its end zones (option bits, bit value 1): its four values are sufficient.
    if ((beam.V26 & 1) != 0)
        for (const model::R32 v : {VR::CaseConcreteValueX(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(1),
                                   VR::CaseConcreteValueY(2)})
            r.Set(v, fck / factor);
    // Has to be on file before the check below, which works on the panel's record itself.
    rt::Put(model::PanelRebarFileNo, panel, r);
    // The panel's own check (the existing bars in a retrofit project) writes
    // its record and says which second values fall short.
    const std::int32_t flags = ComputePanelReinforcement(panel, model::RetrofitProject(Model) == 1 ? 2 : 1);
    // Read again because the check has rewritten the record; putting the earlier copy back would
    // lose its results.
    rt::Get(model::PanelRebarFileNo, panel, r);
    // No shortage reported: both second values become sufficient, even where the loop above marked
    // one short. The beam's section state is not changed here.
    if (flags <= 0) {
        r.Set(VR::CaseConcreteValueX(2), fck / factor);
        r.Set(VR::CaseConcreteValueY(2), fck / factor);
    } else {
        // Bit 1 stands for X, bit 2 for Y and bit 4 for both. With flags 2 the Y value becomes
        // short and the X value keeps what the check left.
        if ((flags & 1) != 0 || (flags & 4) != 0) r.Set(VR::CaseConcreteValueX(2), fck);
        if ((flags & 2) != 0 || (flags & 4) != 0) r.Set(VR::CaseConcreteValueY(2), fck);
    }
    rt::Put(model::PanelRebarFileNo, panel, r);
}

// ---- Foundations ----

struct Group {
    // Positions of the fields in the design record, not values, so that one routine can read or
    // raise whichever bar group it is handed.
    model::I16 Count, Diameter;
};
constexpr Group Montage{FD::MontageCount, FD::MontageDiameter};
constexpr Group Straight{FD::StraightCount, FD::StraightDiameter};
constexpr Group Bent{FD::BentCount, FD::BentDiameter};
constexpr Group LeftBottom{FD::LeftBottomExtraCount, FD::LeftBottomExtraDiameter};
constexpr Group LeftTop{FD::LeftTopExtraCount, FD::LeftTopExtraDiameter};
constexpr Group RightBottom{FD::RightBottomExtraCount, FD::RightBottomExtraDiameter};
constexpr Group RightTop{FD::RightTopExtraCount, FD::RightTopExtraDiameter};

struct Bars {
    double n = 0, d = 0;
    // Needs count and diameter both; a half-filled group must not replace a neighbour's bars.
    bool Present() const { return n > 0 && d > 0; }
    double Area() const { return BarArea(n, d); }
};
Bars Of(const FD& r, Group g) { return {static_cast<double>(r.Get(g.Count)), static_cast<double>(r.Get(g.Diameter))}; }

class Footings {
public:
    explicit Footings(std::int32_t count) : count_(count) {}
    // A record outside 1..count reads as a footing of another type.
    bool Read(std::int32_t i, FR& r) const {
        // r keeps its former contents on false, so callers must test the result before they look
        // at the record.
        if (i < 1 || i > count_) return false;
        rt::Get(model::FoundationFileNo, i, r);
        return true;
    }
    std::int32_t Count() const { return count_; }

private:
    std::int32_t count_;
};

// Records belong to one footing line when kind and number both agree.
bool SameLine(const FR& a, const FR& b) {
    return a.Get(FR::FoundationKind) == b.Get(FR::FoundationKind) && a.Get(FR::FoundationNumber) == b.Get(FR::FoundationNumber);
}

// Gathers the bars that act at both ends and in the span, including those that come from
// neighbouring spans, then compares five positions with their tension areas. Changes d in memory;
// the caller writes it.
void RecheckContinuousFooting(std::int32_t i, const FR& own, FD& d, const Footings& all, float fck, float factor) {
    Bars montage = Of(d, Montage), straight = Of(d, Straight), bent = Of(d, Bent);
    Bars leftBottom = Of(d, LeftBottom), leftTop = Of(d, LeftTop), rightBottom = Of(d, RightBottom), rightTop = Of(d, RightTop);
    double leftBent = 0, rightBent = 0;
    FR p;
    FD nd;
    if (own.Get(FR::StartJoint) > 0 && i > 1) {
        // A ColumnA of 0 sends the search further back along the line. For i = 5 with zeros in
        // records 5 and 4 and a column in 3, the loop ends with at = 2. With a column in the own
        // record it does not run, and at stays 4.
        std::int32_t key = own.Get(FR::ColumnA), at = i - 1;
        bool read = all.Read(at, p);
        FD previous;
        rt::Get(model::FoundationDesignFileNo, i - 1, previous);
        while (read && SameLine(p, own) && key == 0 && at > 0) {
            const Bars theirs = Of(previous, LeftBottom);
            if (leftBottom.n == 0 && leftBottom.d == 0 && theirs.Present()) leftBottom = theirs;
            key = p.Get(FR::ColumnA);
            --at;
            read = all.Read(at, p);
        }
        if (read && SameLine(p, own)) {
            rt::Get(model::FoundationDesignFileNo, i - 1, nd);
            leftBent = Of(nd, Bent).Area();
            // Bars over a joint may be recorded on either side. The neighbour's group replaces the
            // own one instead of being added, so the same bars are not counted twice.
            if (Of(nd, RightBottom).Present()) leftBottom = Of(nd, RightBottom);
            if (Of(nd, RightTop).Present()) leftTop = Of(nd, RightTop);
            // Span type 4 takes the left neighbour's straight bars when their area is larger; type
            // 3 does the same with the right neighbour.
            if (own.Get(FR::SpanType) == 4 && Of(nd, Straight).Area() > straight.Area()) straight = Of(nd, Straight);
        }
    }
    if (own.Get(FR::EndJoint) > 0 && i < all.Count()) {
        // Mirror of the search above, forwards through ColumnB; Read returns false past the last
        // record and so ends it.
        std::int32_t key = own.Get(FR::ColumnB), at = i + 1;
        bool read = all.Read(at, p);
        FD next;
        rt::Get(model::FoundationDesignFileNo, i + 1, next);
        while (read && SameLine(p, own) && key == 0 && at <= all.Count()) {
            const Bars theirs = Of(next, RightBottom);
            if (rightBottom.n == 0 && rightBottom.d == 0 && theirs.Present()) rightBottom = theirs;
            key = p.Get(FR::ColumnB);
            ++at;
            read = all.Read(at, p);
        }
        if (read && SameLine(p, own)) {
            rt::Get(model::FoundationDesignFileNo, at, nd);
            rightBent = Of(nd, Bent).Area();
            if (Of(nd, LeftBottom).Present()) rightBottom = Of(nd, LeftBottom);
            if (Of(nd, LeftTop).Present()) rightTop = Of(nd, LeftTop);
            if (own.Get(FR::SpanType) == 3 && Of(nd, Straight).Area() > straight.Area()) straight = Of(nd, Straight);
        }
    }
    // Stored before the comparison, so a bar added to the span below counts up from the adopted
    // number.
    d.Set(FD::StraightCount, static_cast<std::int16_t>(straight.n));
    d.Set(FD::StraightDiameter, static_cast<std::int16_t>(straight.d));
    struct Position {
        // Area present at the position, fixed before the comparison; a bar added for one position
        // does not raise the provided area of a later one.
        double provided;
        int section;  // 1 left bottom, 2 left top, 3 right bottom, 4 right top, 5 span
        // The group whose count grows by one when the position is raised, with the bar diameter
        // used to judge that step.
        Group gets;
        double diameter;
    };
    // Bottom steel at a support adds up the montage bars, own bent bars, extras and the
    // neighbour's bent bars: areas 6, 4, 3 and 4 provide 17. Top steel is straight bars plus
    // extras, span steel bent plus straight.
    const Position positions[5] = {
        {montage.Area() + bent.Area() + leftBottom.Area() + leftBent, 1, LeftBottom, leftBottom.d},
        {straight.Area() + leftTop.Area(), 2, LeftTop, leftTop.d},
        {bent.Area() + straight.Area(), 5, Straight, straight.d},
        {montage.Area() + bent.Area() + rightBottom.Area() + rightBent, 3, RightBottom, rightBottom.d},
        {straight.Area() + rightTop.Area(), 4, RightTop, rightTop.d},
    };
    const bool raise = RebarBackups.RaiseInsufficient != 0;
    bool marked = false, raised = false;
    for (const Position& p : positions) {
        const model::R32 mark = FD::Concrete(p.section);
        d.Set(mark, fck / factor);
        const double required = d.Get(FD::TensionArea(p.section));
        if (!(p.provided < required)) continue;
        // Raising adds a single bar and is done just when that suffices. With 17 provided and 2
        // per bar, a need of 18.5 is raised and stays marked sufficient, while 19.5 is marked
        // short.
        if (raise && required <= p.provided + BarArea(1, p.diameter)) {
            d.Set(p.gets.Count, static_cast<std::int16_t>(d.Get(p.gets.Count) + 1));
            raised = true;
        } else {
            d.Set(mark, fck);
            marked = true;
        }
    }
    // Listed as raised when no position was left short; one short position keeps the footing off
    // the list.
    if (raise && !marked && raised) AppendRaisedMember(4, i, 1);
}

// Has no raising step. The two directions are judged separately, and equal areas are enough.
void RecheckSingleFooting(FD& d, float fck, float factor) {
    const FD old = d;
    struct Direction {
        model::I16 count, diameter;
        int section;  // 1 the first direction, 3 the second
    };
    const Direction directions[2] = {{FD::BottomXCount, FD::BottomXDiameter, 1}, {FD::BottomYCount, FD::BottomYDiameter, 3}};
    for (const Direction& g : directions) {
        const double area = BarArea(d.Get(g.count), d.Get(g.diameter));
        const model::R32 mark = FD::Concrete(g.section);
        // A direction already marked short stays short, whatever its bars now provide.
        const bool ok = old.Get(mark) < fck - 1 && area >= d.Get(FD::TensionArea(g.section));
        d.Set(mark, ok ? fck / factor : fck);
    }
}

}  // namespace

// A positive number rechecks that column, anything else the whole table. Nothing happens unless
// the restored backup included columns of one of the two kinds.
void RecheckColumnBars(std::int32_t column) {
    const int mask = RebarBackups.BackupKindMask;
    if ((mask & (model::BackupColumns | model::BackupPolygonColumns)) == 0) return;
    if (column > 0) {
        if (column <= 15000 && Model.ColumnTable[column].Number != 0) RecheckOneColumn(column, mask);
        return;
    }
    for (std::int32_t c = 1; c <= 15000; ++c) {
        // The first entry without a number ends the table, so entries behind a gap are not
        // reached.
        if (Model.ColumnTable[c].Number == 0) break;
        RecheckOneColumn(c, mask);
    }
}

void RecheckPanelBars() {
    // Read once here and shared, as the end offsets serve the whole loop.
    const BeamLinks links = ReadBeamLinks();
    for (std::int32_t a = 1; a <= model::ResultFiles.PanelRecordCount; ++a) RecheckOnePanel(a, links);
}

void RecheckFootingBars() {
    const Footings all(model::ResultFiles.FoundationRecordCount);
    // Sets the material before the foundation concrete class is read; strength and factor then
    // hold for the entire loop.
    common::SetElementMaterial2(0);
    const float fck = common::ConcreteStrength(common::Materials.CurrentFoundationConcreteClass);
    const float factor = common::MaterialFactor(1);
    FR r;
    FD d;
    for (std::int32_t i = 1; i <= all.Count(); ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        rt::Get(model::FoundationDesignFileNo, i, d);
        const double length = common::Hypot(r.Get(FR::X2) - r.Get(FR::X1), r.Get(FR::Y2) - r.Get(FR::Y1));
        const std::int16_t kind = r.Get(FR::FoundationKind);
        // A continuous footing without real length is not checked, but its record is still written
        // back unchanged.
        if (kind == model::ContinuousFootingKind && length > 0.01) RecheckContinuousFooting(i, r, d, all, fck, factor);
        if (kind == model::SingleFootingKind) RecheckSingleFooting(d, fck, factor);
        // Written inside the loop on purpose: the next footing reads its left neighbour from the
        // file and so sees bars already rechecked, while its right neighbour still has the old
        // ones.
        rt::Put(model::FoundationDesignFileNo, i, d);
    }
}

}  // namespace virmon
