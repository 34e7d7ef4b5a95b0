/*
 * Places each cut in plan and gives it its share of the wall's length. Inner ends follow the
 * frame's unit vector while the outer ends follow the line between the crossings, so frame and
 * crossings must belong to the same wall. The results stand in the order of the cuts.
 */
#include "engineering/masonry/wall_pier_places.h"

namespace engineering::masonry {

std::vector<WallPierPlace> WallPierPlaces(const WallPierFrame& f, double x1, double y1, double x2, double y2,
                                          const std::vector<WallPierCut>& cuts) {
    double total = 0;
    for (const WallPierCut& c : cuts) total += c.Length;
    if (total == 0) total = 1;
    const double L = f.Length;
    std::vector<WallPierPlace> places;
    places.reserve(cuts.size());
    for (std::size_t k = 1; k <= cuts.size(); ++k) {
        const WallPierCut& c = cuts[k - 1];
        WallPierPlace p;
        p.CutStartX = x1 + f.Ux * c.Start;
        p.CutStartY = y1 + f.Uy * c.Start;
        p.CutEndX = x1 + f.Ux * c.End;
        p.CutEndY = y1 + f.Uy * c.End;
        p.StartX = p.CutStartX, p.StartY = p.CutStartY, p.EndX = p.CutEndX, p.EndY = p.CutEndY;
        if (k == 1) {
            if (L > 0) {
                p.StartX = x1 - (x2 - x1) * f.StartReach / L;
                p.StartY = y1 - (y2 - y1) * f.StartReach / L;
            }
            if (f.StartJoined) p.JoinedEnds = 1;
        }
        // Not an else branch: a wall without openings has one pier that is both first and last,
        // takes both reaches and, joined at both ends, gets 1 + 2 = 3.
        if (k == cuts.size()) {
            if (L > 0) {
                p.EndX = x2 + (x2 - x1) * f.EndReach / L;
                p.EndY = y2 + (y2 - y1) * f.EndReach / L;
            }
            if (f.EndJoined) p.JoinedEnds = static_cast<std::uint8_t>(p.JoinedEnds + 2);
        }
        // Cuts of 100 and 300 cm give shares of 0.25 and 0.75.
        p.Share = c.Length / total;
        places.push_back(p);
    }
    return places;
}

}  // namespace engineering::masonry
