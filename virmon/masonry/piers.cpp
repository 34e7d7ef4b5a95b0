#include "virmon/masonry/piers.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "platform/rt/convert.h"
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
    return id > 2000 ? common::Axes.YAxisTable[id - 2000].Coefficient1 : common::Axes.XAxisTable[id - 1000].Coefficient1;
}

std::int16_t Whole16(double v) { return static_cast<std::int16_t>(rt::CInt(v)); }

using PierCut = WallPierCut;

// Cuts wall record `r` (line member m) into its piers and appends those
// higher than 50 cm.
void AddWallPiers(std::int32_t r, const VM& wall, std::int32_t m, const WallOpeningIndex& openings,
                  std::int32_t options, bool riskyRules, std::vector<WallLinks>& links) {
    MasonryPierState& s = MasonryPiers;
    BuildWallCentreAxes(m);
    const BeamRecord& bea = model::WorkBuffers.Beam[0];
    const model::BeamEntry& e = Model.BeamTable[m];
    double x1, y1, x2, y2;
    WallEnds(x1, y1, x2, y2);
    const WallPierFrame f = WallPierFrameOf(e.LineAxis, AxisSlope(e.LineAxis), x1, y1, x2, y2, bea, wall);

    const std::int32_t jacket = std::abs(e.V25);
    int bc1 = 0, bc2 = 0;
    if (jacket >= 1 && !riskyRules) common::ShotcreteLayers(e.V25, bc1, bc2);
    const double clear = static_cast<double>(e.Depth) - e.V9;

    const std::vector<PierCut> cuts = CutWallAtOpenings(OpeningsOf(openings, m), f.Length, clear);
    const std::vector<WallPierPlace> places = WallPierPlaces(f, x1, y1, x2, y2, cuts);
    const std::size_t P = cuts.size();

    const double ng = wall.Get(VM::AxialForce, 1), nq = wall.Get(VM::AxialForce, 2);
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
        p.Hs = model::MasonryPieceHeightsFromOpenings(options) ? Whole16(c.Height) : Whole16(clear);
        p.RightOpeningB = static_cast<std::int16_t>(c.Sill);
        p.RightOpeningWidth16 = static_cast<std::int16_t>(c.Width);
        p.LeftOpeningWidth = i > 1 ? cuts[i - 2].Width : 0;
        p.RightOpeningWidth = c.Width;
        p.Angle = static_cast<float>(f.Angle);
        p.Dir = f.Direction;
        p.Storey = wall.Get(VM::DiaphragmRow);
        p.WallHeight = static_cast<float>(clear);
        const double share = at.Share;
        p.Ng = static_cast<float>(share * ng);
        p.Nq = static_cast<float>(share * nq);
        p.AnalysisShearX = static_cast<float>(share * f.ShearX);
        p.AnalysisShearY = static_cast<float>(share * f.ShearY);
        p.Bc = bc1 + bc2;
        if (p.Hs > 50) {
            s.MasonryWallTable.push_back(p);
            links.push_back(link);
        }
    }
}

// The first pier of a wall continued beyond its start and the last pier of
// the continuing wall hold each other's row (marked in `partner`); every
// later pier holds 1.
void LinkContinuedWalls(const std::vector<WallLinks>& links, std::int32_t seismicCode, std::vector<bool>& partner) {
    std::vector<MasonryWallSegment>& t = MasonryPiers.MasonryWallTable;
    const std::int32_t n = MasonryPiers.MasonryWallCount;
    partner.assign(t.size(), false);
    std::unordered_map<std::int32_t, std::int32_t> lastPier;  // line member -> row of its highest pier
    for (std::int32_t k = 1; k <= n; ++k) {
        const auto it = lastPier.find(t[static_cast<std::size_t>(k)].BeamNo);
        if (it == lastPier.end() || t[static_cast<std::size_t>(k)].SegNo > t[static_cast<std::size_t>(it->second)].SegNo)
            lastPier[t[static_cast<std::size_t>(k)].BeamNo] = k;
    }
    for (std::int32_t row = 1; row <= n; ++row) {
        MasonryWallSegment& p = t[static_cast<std::size_t>(row)];
        if (p.BeamNo >= 1 && p.SegNo == 1) {
            const WallLinks& l = links[static_cast<std::size_t>(row)];
            if (l.StartContinuation > 0 && (seismicCode == 6 || l.StartJoined == 0)) {
                const auto it = lastPier.find(l.StartContinuation);
                if (it != lastPier.end()) {
                    p.ContinuationLink = it->second;
                    t[static_cast<std::size_t>(it->second)].ContinuationLink = row;
                    partner[static_cast<std::size_t>(row)] = partner[static_cast<std::size_t>(it->second)] = true;
                }
            }
        } else if (p.SegNoCopy > 1) {
            p.ContinuationLink = 1;
            partner[static_cast<std::size_t>(row)] = false;
        }
    }
}

// A pier lower than 1 m beside openings: at least its wall's height times
// its length over its length with half of each opening beside it, at most 1 m.
void LiftLowPiers() {
    std::vector<MasonryWallSegment>& t = MasonryPiers.MasonryWallTable;
    for (std::size_t k = 1; k < t.size(); ++k) {
        MasonryWallSegment& p = t[k];
        const double e = (static_cast<double>(p.LeftOpeningWidth) + p.RightOpeningWidth) / 2 + p.Lw;
        if (!(e > 0) || p.Hs >= 100) continue;
        const double f = std::min(100.0, static_cast<double>(p.WallHeight) * p.Lw / e);
        if (p.Hs < f) p.Hs = Whole16(f);
    }
}

// Storey row by storey row, the piers along X and then those along Y get
// row x base + running number; the base is 100, or the least power of ten
// above the largest number of piers of a storey row.
void NumberPiers(std::int32_t storeyRows) {
    std::vector<MasonryWallSegment>& t = MasonryPiers.MasonryWallTable;
    std::vector<std::vector<std::int32_t>> byRow(static_cast<std::size_t>(std::max(0, storeyRows)) + 1);
    for (std::size_t k = 1; k < t.size(); ++k) {
        const std::int32_t row = t[k].Storey;
        if (row >= 1 && row <= storeyRows && (t[k].Dir == 1 || t[k].Dir == 2))
            byRow[static_cast<std::size_t>(row)].push_back(static_cast<std::int32_t>(k));
    }
    std::size_t largest = 0;
    for (const auto& rows : byRow) largest = std::max(largest, rows.size());
    std::int32_t base = 100;
    while (largest >= static_cast<std::size_t>(base)) base *= 10;
    for (std::int32_t row = 1; row <= storeyRows; ++row) {
        std::int32_t n = 0;
        for (const int dir : {1, 2})
            for (const std::int32_t k : byRow[static_cast<std::size_t>(row)])
                if (t[static_cast<std::size_t>(k)].Dir == dir) t[static_cast<std::size_t>(k)].SegNo = row * base + ++n;
    }
}

// The rows in rising order of their numbers; a partner link follows its
// partner to its new row (1 when the partner had no length).
void SortByNumber(const std::vector<std::int32_t>& origin, const std::vector<bool>& partner) {
    std::vector<MasonryWallSegment>& t = MasonryPiers.MasonryWallTable;
    std::vector<std::int32_t> order(t.size() - 1);
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int32_t>(k + 1);
    std::stable_sort(order.begin(), order.end(), [&t](std::int32_t a, std::int32_t b) {
        return t[static_cast<std::size_t>(a)].SegNo < t[static_cast<std::size_t>(b)].SegNo;
    });
    std::vector<std::int32_t> rowOf(partner.size(), 0);  // first row -> final row
    for (std::size_t k = 0; k < order.size(); ++k)
        rowOf[static_cast<std::size_t>(origin[static_cast<std::size_t>(order[k])])] = static_cast<std::int32_t>(k + 1);
    std::vector<MasonryWallSegment> sorted(1);
    sorted.reserve(t.size());
    for (const std::int32_t k : order) {
        MasonryWallSegment p = t[static_cast<std::size_t>(k)];
        if (partner[static_cast<std::size_t>(origin[static_cast<std::size_t>(k)])]) {
            const std::int32_t row = rowOf[static_cast<std::size_t>(p.ContinuationLink)];
            p.ContinuationLink = row > 0 ? row : 1;
        }
        sorted.push_back(p);
    }
    t = std::move(sorted);
}

}  // namespace

void PrepareMasonryStoreyWalls() {
    MasonryPiers = MasonryPierState{};
    const MasonryWallRecords walls = ReadMasonryWallRecords();
    const WallOpeningIndex openings = OpeningsByLineMember();
    const std::int32_t options = MasonryOptions();
    // The masonry walls follow the risky-building rules on value 2 of the
    // option word alone, as the printed masonry chapters do.
    const bool riskyRules = model::RiskyBuildingRules(Model) != 0;
    std::vector<WallLinks> links(1);
    for (std::int32_t q = 1; q <= walls.Count(); ++q) {
        const std::int32_t r = walls.Order[static_cast<std::size_t>(q)];
        const VM& wall = walls.Records[static_cast<std::size_t>(r)];
        const std::int32_t m = WallLineMember(wall);
        if (!MasonryWall(m)) continue;
        AddWallPiers(r, wall, m, openings, options, riskyRules, links);
    }
    MasonryPiers.MasonryWallCount = static_cast<std::int32_t>(MasonryPiers.MasonryWallTable.size()) - 1;
    std::vector<bool> partner;
    LinkContinuedWalls(links, common::Materials.SeismicCodeIndex, partner);
    // Piers of no length leave the table; the others close up in order.
    std::vector<MasonryWallSegment> kept(1);
    std::vector<std::int32_t> origin(1, 0);
    const std::vector<MasonryWallSegment>& all = MasonryPiers.MasonryWallTable;
    for (std::size_t k = 1; k < all.size(); ++k)
        if (all[k].Lw > 0) kept.push_back(all[k]), origin.push_back(static_cast<std::int32_t>(k));
    MasonryPiers.MasonryWallTable = std::move(kept);
    MasonryPiers.MasonryWallCount = static_cast<std::int32_t>(origin.size()) - 1;
    if (model::MasonryOneMetreRule(options)) LiftLowPiers();
    NumberPiers(common::NumberText.SeismicStoreyCount);
    SortByNumber(origin, partner);
    WriteStoreyWallPictures();
}

}  // namespace virmon
