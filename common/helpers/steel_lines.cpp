/*
 * Computes the positions of the parallel lines that draw a steel profile, or a group of up to
 * four, in plan at a given angle. The angle picks a quarter turn, the quarter and profile kind
 * pick a set of lines, and these are rounded into the shared PlanLines list. Each call replaces
 * that list and leaves it sorted by position. For a group, SteelProfiles.CurrentProfile is
 * overwritten along the way.
 */
#include "common/helpers/steel_lines.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/steel_profile_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"

namespace common {

PlanLineState PlanLines;

namespace {

struct Line {
    double pos;
    int flag;
};

// Floor rather than truncation keeps negative angles in the right quarter: -30 gives -1 and
// becomes 3, where truncation would give 0. 450 gives 5 and becomes 1.
int Quarter(double angle) {
    int q = static_cast<int>(std::floor(angle / 90)) % 4;
    if (q < 0) q += 4;
    return q;
}

// Positions are relative to the profile's own reference point and come unsorted. For kind 2 with
// depth 200 and flange 10, quarter 1 gives -100, 100, -90 and 90.
std::vector<Line> ProfileLines(const SteelProfileRecord& p, int q) {
    const double h = p.ProfileDepth, b = p.ProfileWidth, tw = p.WebThickness, tf = p.FlangeThickness;
    switch (p.ProfileKind) {
        case 2:
            switch (q) {
                case 0: return {{0, 0}, {b, 0}, {tw, 1}};
                case 1: return {{-h / 2, 0}, {h / 2, 0}, {-h / 2 + tf, 1}, {h / 2 - tf, 1}};
                case 2: return {{0, 0}, {-b, 0}, {-tw, 1}};
                default: return {{-h / 2, 0}, {h / 2, 0}, {-h / 2 + tf, 0}, {h / 2 - tf, 0}};
            }
        case 3:
            switch (q) {
                case 0: return {{0, 0}, {b, 0}, {tw, 0}};
                case 1: return {{-h, 0}, {0, 0}, {-tf, 0}};
                case 2: return {{-b, 0}, {0, 0}, {-tw, 1}};
                default: return {{h, 0}, {0, 0}, {tf, 1}};
            }
        case 4:
            return {{-h / 2, 0}, {-h / 2 + tw, 1}, {h / 2 - tw, 1}, {h / 2, 0}};
        case 6:
            return {{-b / 2, 0}, {b / 2 + tw, 0}};
        default:
            if (q == 0 || q == 2) return {{-b / 2, 0}, {b / 2, 0}, {-tw / 2, 1}, {tw / 2, 1}};
            return {{-h / 2, 0}, {h / 2, 0}, {-h / 2 + tf / 2, 0}, {h / 2 - tf / 2, 0}};
    }
}

void Append(double pos, int flag) {
    PlanLineState& r = PlanLines;
    // Counted up first because the list starts at index 1.
    ++r.PlanLineCount;
    r.PlanLinePos[r.PlanLineCount] = static_cast<std::int32_t>(rt::RoundEven(pos));
    r.PlanLineFlag[r.PlanLineCount] = flag;
}

}  // namespace

void SteelPlanLines(std::int32_t mode, double angle) {
    PlanLineState& r = PlanLines;
    SteelProfileState& s = SteelProfiles;
    // Cleared before the early returns, so mode 0 or a profile of kind 0 leaves an empty list, not
    // the previous one.
    r.PlanLineCount = 0;
    const double a = angle / 57.2957795130823;
    if (mode == 0) return;
    const int q = Quarter(angle);

    if (mode != 2) {
        if (s.CurrentProfile.ProfileKind == 0) return;
        for (const Line& l : ProfileLines(s.CurrentProfile, q)) Append(l.pos, l.flag);
    } else {
        std::vector<Line> scratch;
        const ProfileGroupRecord& g = s.CurrentProfileGroup;
        for (long k = 1; k <= 4; ++k) {
            // The added blank ends the name, so "HE100" does not match "HE1000"; the table names
            // are padded to 20 characters below so that they end in blanks too. It also guarantees
            // that name[0] exists.
            const std::string name = rt::RTrim(g.PartName[k]) + " ";
            // Skips parts whose name starts with a blank, a digit or another character up to code
            // 64. The unsigned cast keeps letters above 127 from turning negative and being
            // skipped.
            if (static_cast<unsigned char>(name[0]) <= 64) continue;
            for (std::int32_t i = 1; i <= s.SteelProfileCount; ++i) {
                std::string rowName = s.SteelProfileTable[i].ProfileName;
                rowName.resize(20, ' ');
                if (rt::InStr(rowName, name) == 0) continue;
                // The first table row containing the name wins, and the last part found stays the
                // current profile after the call.
                s.CurrentProfile = s.SteelProfileTable[i];
                // The part's own angle adds to the group's when picking the quarter, while its
                // offset shrinks with the group angle alone: PartDx 100 at 60 degrees moves the
                // lines by 50.
                for (const Line& l : ProfileLines(s.CurrentProfile, Quarter(g.PartAngle[k] + angle)))
                    scratch.push_back({std::cos(a) * g.PartDx[k] + l.pos, l.flag});
                break;
            }
        }
        // A line within 0.1 of a stored position is not added again. Flag 0 wins on such a
        // meeting, whichever part came first.
        for (const Line& l : scratch) {
            std::int32_t hit = 0;
            for (std::int32_t e = 1; e <= r.PlanLineCount && hit == 0; ++e)
                if (std::fabs(r.PlanLinePos[e] - l.pos) < 0.1) hit = e;
            if (hit == 0)
                Append(l.pos, l.flag);
            else if (l.flag == 0)
                r.PlanLineFlag[hit] = 0;
        }
    }

    // Position and flag are exchanged together so that each line keeps its own flag.
    for (std::int32_t p = 1; p < r.PlanLineCount; ++p)
        for (std::int32_t k = p + 1; k <= r.PlanLineCount; ++k)
            if (r.PlanLinePos[k] < r.PlanLinePos[p]) {
                std::swap(r.PlanLinePos[k], r.PlanLinePos[p]);
                std::swap(r.PlanLineFlag[k], r.PlanLineFlag[p]);
            }
}

}  // namespace common
