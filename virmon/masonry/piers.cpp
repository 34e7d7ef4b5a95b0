/*
 * Builds the shared pier table from the wall records in three steps. Each masonry wall is cut at
 * its openings and every piece that is high enough becomes a row; the rows are then handed in
 * reduced form to OrderPiers, and the table is rebuilt in the order it returns. A parallel list of
 * wall links lives only during the build and must match the table row for row until the ordering.
 * The storey pictures are written last, from the finished table.
 */
#include "virmon/masonry/piers.h"

#include <cmath>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "platform/rt/convert.h"
#include "engineering/masonry/pier_order.h"
#include "engineering/masonry/wall_openings.h"
#include "engineering/masonry/wall_pier_frame.h"
#include "engineering/masonry/wall_pier_places.h"
#include "virmon/masonry/piers_options.h"
#include "virmon/masonry/storey_pictures.h"
#include "virmon/masonry/piers_walls.h"
#include "virmon/masonry/wall_axes.h"
#include "model/settings/option_flags.h"

namespace virmon {

using namespace engineering::masonry;

MasonryPierState MasonryPiers;

namespace {

using model::BeamRecord;
using model::Model;
using VM = model::VerticalMemberRecord;

// What the later passes need of a pier's wall besides the row.
struct WallLinks {
    std::int32_t StartContinuation = 0;  // the line member continuing the wall beyond its start
    std::int32_t StartJoined = 0;        // members meeting the wall's start
};

// Slope coefficient of axis `id`.
double AxisSlope(std::int32_t id) {
    // Ids above 2000 belong to the Y table and the others to the X table, with the base taken off:
    // 2003 is row 3 of Y, 1003 row 3 of X.
    return id > 2000 ? common::Axes.YAxisTable[id - 2000].Coefficient1 : common::Axes.XAxisTable[id - 1000].Coefficient1;
}

std::int16_t Whole16(double v) { return static_cast<std::int16_t>(rt::CInt(v)); }

using PierCut = WallPierCut;

// Cuts wall record `r` (line member m) into its piers and appends those
// higher than 50 cm.
void AddWallPiers(std::int32_t r, const VM& wall, std::int32_t m, const WallOpeningIndex& openings,
                  std::int32_t options, bool riskyRules, std::vector<WallLinks>& links) {
    MasonryPierState& s = MasonryPiers;
    // Has to come first: the beam record is taken from a shared work buffer and WallEnds is given
    // no member, so both rely on what this call set up for m.
    BuildWallCentreAxes(m);
    const BeamRecord& bea = model::WorkBuffers.Beam[0];
    const model::BeamEntry& e = Model.BeamTable[m];
    double x1, y1, x2, y2;
    WallEnds(x1, y1, x2, y2);
    const WallPierFrame f = WallPierFrameOf(e.LineAxis, AxisSlope(e.LineAxis), x1, y1, x2, y2, bea, wall);

    const std::int32_t jacket = std::abs(e.V25);
    int bc1 = 0, bc2 = 0;
    // Under the risky-building rules both layers stay 0, which makes the Bc of each pier 0. The
    // signed V25 is passed on; the absolute value serves only for the test.
    if (jacket >= 1 && !riskyRules) common::ShotcreteLayers(e.V25, bc1, bc2);
    const double clear = static_cast<double>(e.Depth) - e.V9;

    const std::vector<PierCut> cuts = CutWallAtOpenings(OpeningsOf(openings, m), f.Length, clear);
    // Cuts and places run in parallel: entry i - 1 of both describes pier i.
    const std::vector<WallPierPlace> places = WallPierPlaces(f, x1, y1, x2, y2, cuts);
    const std::size_t P = cuts.size();

    const double ng = wall.Get(VM::AxialForce, 1), nq = wall.Get(VM::AxialForce, 2);
    // The two cross beam fields are added up; later only a sum other than 0 matters, as the sign
    // that something meets the wall's start.
    const WallLinks link{bea.Get(BeamRecord::PreviousSpan),
                         bea.Get(BeamRecord::StartCrossBeam1) + bea.Get(BeamRecord::StartCrossBeam2)};

    for (std::size_t i = 1; i <= P; ++i) {
        const PierCut& c = cuts[i - 1];
        const WallPierPlace& at = places[i - 1];
        MasonryWallSegment p;
        p.SwlRecord = r;
        p.BeamNo = m;
        p.SegNo = p.SegNoCopy = static_cast<std::int32_t>(i);
        p.Bw = e.Width;
        p.Lw = static_cast<float>(c.Length);
        p.MatClass = e.MaterialNumber;
        p.X = static_cast<float>((at.CutStartX + at.CutEndX) / 2);
        p.Y = static_cast<float>((at.CutStartY + at.CutEndY) / 2);
        p.X1 = static_cast<float>(at.StartX), p.Y1 = static_cast<float>(at.StartY);
        p.X2 = static_cast<float>(at.EndX), p.Y2 = static_cast<float>(at.EndY);
        p.EndFlags = at.JoinedEnds;
        // With the option set each pier takes the height from its own cut, otherwise all piers of
        // the wall take the full clear height.
        p.Hs = model::MasonryPieceHeightsFromOpenings(options) ? Whole16(c.Height) : Whole16(clear);
        p.RightOpeningB = static_cast<std::int16_t>(c.Sill);
        p.RightOpeningWidth16 = static_cast<std::int16_t>(c.Width);
        // The opening before a pier is the one after the previous cut; the first pier has none and
        // gets 0.
        p.LeftOpeningWidth = i > 1 ? cuts[i - 2].Width : 0;
        p.RightOpeningWidth = c.Width;
        p.Angle = static_cast<float>(f.Angle);
        p.Dir = f.Direction;
        p.Storey = wall.Get(VM::DiaphragmRow);
        p.WallHeight = static_cast<float>(clear);
        // One share splits both axial forces and both shears: a share of 0.25 of a 12 t dead load
        // gives the pier 3 t.
        const double share = at.Share;
        p.Ng = static_cast<float>(share * ng);
        p.Nq = static_cast<float>(share * nq);
        p.AnalysisShearX = static_cast<float>(share * f.ShearX);
        p.AnalysisShearY = static_cast<float>(share * f.ShearY);
        p.Bc = bc1 + bc2;
        // Row and link are pushed together, which keeps the two lists in step. Place numbers count
        // the skipped pieces too: if the second of three is too low, places 1 and 3 remain.
        if (p.Hs > 50) {
            s.MasonryWallTable.push_back(p);
            links.push_back(link);
        }
    }
}

// Links, drops the piers of no length, raises the low piers, numbers and
// orders the table through the passes both programs run.
void OrderPierTable(const std::vector<WallLinks>& links, int seismicCode, std::int32_t storeyRows, bool raiseLowPiers) {
    std::vector<MasonryWallSegment>& all = MasonryPiers.MasonryWallTable;
    // Row 0 of the table is a placeholder, so table row k becomes entry k - 1. The table must hold
    // at least that row, or the size would wrap around.
    std::vector<PierOrderRow> t(all.size() - 1);
    for (std::size_t k = 1; k < all.size(); ++k) {
        const MasonryWallSegment& p = all[k];
        PierOrderRow& o = t[k - 1];
        o.Line = p.BeamNo;
        o.Place = p.SegNoCopy;
        o.Storey = p.Storey;
        o.Direction = p.Dir;
        o.Length = p.Lw;
        o.WallHeight = p.WallHeight;
        o.GapBefore = p.LeftOpeningWidth;
        o.GapAfter = p.RightOpeningWidth;
        o.PreviousLine = links[k].StartContinuation;
        o.StartJoined = links[k].StartJoined != 0;
        o.Height = p.Hs;
        o.Number = p.SegNo;
        o.Link = p.ContinuationLink;
    }
    const std::vector<PierOrderRow> ordered = OrderPiers(std::move(t), seismicCode, storeyRows, raiseLowPiers);
    std::vector<MasonryWallSegment> sorted(1);
    sorted.reserve(ordered.size() + 1);
    for (const PierOrderRow& o : ordered) {
        // Row indexes the old table directly, placeholder included. The pier is copied because the
        // old table must stay whole until all rows are taken over; rows that OrderPiers does not
        // return drop out here.
        MasonryWallSegment p = all[static_cast<std::size_t>(o.Row)];
        // Number, height and link are the three values taken back from the ordering; the rest of
        // the pier is carried over unchanged.
        p.SegNo = o.Number;
        p.Hs = static_cast<std::int16_t>(o.Height);
        p.ContinuationLink = o.Link;
        sorted.push_back(p);
    }
    all = std::move(sorted);
    MasonryPiers.MasonryWallCount = static_cast<std::int32_t>(all.size()) - 1;
}

}  // namespace

void PrepareMasonryStoreyWalls() {
    // Starts from an empty table, which also discards the marks and factors an earlier assessment
    // wrote into the piers.
    MasonryPiers = MasonryPierState{};
    const MasonryWallRecords walls = ReadMasonryWallRecords();
    const WallOpeningIndex openings = OpeningsByLineMember();
    const std::int32_t options = MasonryOptions();
    // The masonry walls follow the risky-building rules on value 2 of the
    // option word alone, as the printed masonry chapters do.
    const bool riskyRules = model::RiskyBuildingRules(Model) != 0;
    // One placeholder entry, to match the unused row 0 of the pier table.
    std::vector<WallLinks> links(1);
    for (std::int32_t q = 1; q <= walls.Count(); ++q) {
        // Walls are visited in the sequence given by Order, while r remains the record's own
        // number and is stored in the pier.
        const std::int32_t r = walls.Order[static_cast<std::size_t>(q)];
        const VM& wall = walls.Records[static_cast<std::size_t>(r)];
        const std::int32_t m = WallLineMember(wall);
        if (!MasonryWall(m)) continue;
        AddWallPiers(r, wall, m, openings, options, riskyRules, links);
    }
    // Runs even when no pier was found; the table is then just its placeholder and the count is 0.
    OrderPierTable(links, common::Materials.SeismicCodeIndex, common::NumberText.SeismicStoreyCount,
                   model::MasonryOneMetreRule(options));
    WriteStoreyWallPictures();
}

}  // namespace virmon
