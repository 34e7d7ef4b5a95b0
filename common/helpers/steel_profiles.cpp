/*
 * Turns a row of the profile or group table into a closed plane outline, after a name search has
 * supplied the row number. Single sections are laid corner by corner in mm into the shared work
 * polygon, rounded corners as three points, then scaled to cm and reversed. Groups run the same
 * section builders part by part, using the work polygon as scratch space, and join the placed
 * parts in it at the end. Because the builders share the work polygon and the working copies in
 * SteelProfiles, one outline must be finished before the next is started.
 */
#include "common/helpers/steel_profiles.h"

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/size_texts.h"
#include "common/geometry/work_polygon.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"

namespace common {

SteelProfileState SteelProfiles;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Cuts as well as pads: a name longer than the width loses its tail, so comparisons see
// fixed-length fields.
std::string Padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

struct Turned {
    double x, y;
};

// The section point (x0, y0) turned by -angle.
Turned Turn(double x0, double y0, double angle) {
    // A positive angle turns clockwise: (10, 0) at a quarter turn becomes (0, -10).
    // AddOutlinePoint turns its rounding offsets by the same formula, and the two must stay in
    // step or the roundings leave their corners.
    return {x0 * std::cos(angle) + y0 * std::sin(angle), -x0 * std::sin(angle) + y0 * std::cos(angle)};
}

// WhenSharp marks a corner only while its radius is 0; once rounded, none of its three points is a
// main vertex.
enum class Flag { Always, WhenSharp, Never };

struct Corner {
    double x0, y0;
    double r;
    std::int32_t quadrant;
    Flag flag;
};

// Builds an outline from its corners into the work polygon, recording the
// vertex flag of every point; the closing copy of the first point ends it.
class OutlineBuilder {
public:
    explicit OutlineBuilder(double angle) : angle_(angle) {
        WorkPolygon.WorkPolygonCount = 0;
        // Element 0 is a filler, so that flags_[i] belongs to point i of the work polygon, which
        // counts from 1.
        flags_.assign(1, 0);
    }
    void Add(const Corner& c) {
        const Turned t = Turn(c.x0, c.y0, angle_);
        // AddOutlinePoint makes a negative quadrant positive in its argument, so it gets a local
        // copy and the corner stays unchanged.
        std::int32_t q = c.quadrant;
        AddOutlinePoint(WorkPolygon.WorkPolygonCount, t.x, t.y, c.r, q, angle_);
        const bool sharp = c.r == 0;
        const int flag = c.flag == Flag::Always || (c.flag == Flag::WhenSharp && sharp) ? 1 : 0;
        // A corner adds one or three points, so the flags are filled up to the new point count
        // instead of being pushed once.
        while (static_cast<std::int32_t>(flags_.size()) <= WorkPolygon.WorkPolygonCount)
            flags_.push_back(sharp ? flag : 0);
    }
    // Expects at least one corner to have been added, since point 1 is what it copies.
    void Close(bool flagged) {
        WorkPolygonState& w = WorkPolygon;
        const float x = w.WorkPolygonX[1], y = w.WorkPolygonY[1];
        ++w.WorkPolygonCount;
        w.WorkPolygonX[w.WorkPolygonCount] = x;
        w.WorkPolygonY[w.WorkPolygonCount] = y;
        flags_.push_back(flagged ? 1 : 0);
    }
    const std::vector<int>& Flags() const { return flags_; }

private:
    double angle_;
    std::vector<int> flags_;
};

std::vector<int> BuildISection(const SteelProfileRecord& p, double angle) {
    const double h = p.ProfileDepth, b = p.ProfileWidth, tw = p.WebThickness, tf = p.FlangeThickness;
    const double r1 = p.RootRadius, r2 = p.ToeRadius, m = p.FlangeSlope / 100.0;
    // The nominal flange thickness holds a quarter of the width in from the edge; the slope thins
    // it towards the toe and thickens it towards the web. With b = 100, tw = 6, tf = 10 and a 14
    // percent slope, toe is 10 - 3.5 = 6.5 and root is 10 + 0.14 * 22 = 13.08.
    const double toe = tf - m * b / 4, root = tf + m * (b / 4 - tw / 2);
    OutlineBuilder o(angle);
    // The corners run counter-clockwise from the top right. The sign of a quadrant makes the three
    // rounding points follow that direction; with the wrong sign the outline would double back on
    // itself.
    o.Add({b / 2, h / 2, 0, 0, Flag::Always});
    o.Add({-b / 2, h / 2, 0, 0, Flag::Always});
    o.Add({-b / 2, h / 2 - toe, r2, 4, Flag::WhenSharp});
    o.Add({-tw / 2, h / 2 - root, r1, -2, Flag::Never});
    o.Add({-tw / 2, -(h / 2 - root), r1, 3, Flag::Never});
    o.Add({-b / 2, -(h / 2 - toe), r2, -1, Flag::WhenSharp});
    o.Add({-b / 2, -h / 2, 0, 0, Flag::Always});
    o.Add({b / 2, -h / 2, 0, 0, Flag::Always});
    o.Add({b / 2, -(h / 2 - toe), r2, 2, Flag::WhenSharp});
    o.Add({tw / 2, -(h / 2 - root), r1, -4, Flag::Never});
    o.Add({tw / 2, h / 2 - root, r1, 1, Flag::Never});
    o.Add({b / 2, h / 2 - toe, r2, -3, Flag::WhenSharp});
    o.Close(true);
    return o.Flags();
}

std::vector<int> BuildChannel(const SteelProfileRecord& p, double angle) {
    const double h = p.ProfileDepth, b = p.ProfileWidth, tw = p.WebThickness, tf = p.FlangeThickness;
    const double r1 = p.RootRadius, r2 = p.ToeRadius, m = p.FlangeSlope / 100.0;
    // Here tf holds at half the width: with b = 80, tw = 6, tf = 11 and an 8 percent slope, toe is
    // 11 - 3.2 = 7.8 and root is 11 + 0.08 * 34 = 13.72.
    const double toe = tf - m * b / 2, root = tf + m * (b / 2 - tw);
    OutlineBuilder o(angle);
    o.Add({0, -h / 2, 0, 0, Flag::Always});
    o.Add({b, -h / 2, 0, 0, Flag::Always});
    o.Add({b, -(h / 2 - toe), r2, 2, Flag::WhenSharp});
    o.Add({tw, -(h / 2 - root), r1, -4, Flag::Never});
    o.Add({tw, h / 2 - root, r1, 1, Flag::Never});
    o.Add({b, h / 2 - toe, r2, -3, Flag::WhenSharp});
    o.Add({b, h / 2, 0, 0, Flag::Always});
    o.Add({0, h / 2, 0, 0, Flag::Always});
    o.Close(true);
    return o.Flags();
}

std::vector<int> BuildAngle(const SteelProfileRecord& p, double angle) {
    const double h = p.ProfileDepth, b = p.ProfileWidth, tw = p.WebThickness, tf = p.FlangeThickness;
    const double r1 = p.RootRadius, r2 = p.ToeRadius;
    OutlineBuilder o(angle);
    // The heel lies at the origin, one leg running down to -h and the other right to b, again
    // counter-clockwise.
    o.Add({0, 0, 0, 0, Flag::Always});
    o.Add({0, -h, 0, 0, Flag::Always});
    o.Add({tw, -h, r2, -3, Flag::Never});
    o.Add({tw, -tw, r1, 1, Flag::Never});
    o.Add({b, -tf, r2, -3, Flag::Never});
    o.Add({b, 0, 0, 0, Flag::Always});
    // Unlike the I-section and the channel, the closing copy stays unflagged, so the heel carries
    // its flag once.
    o.Close(false);
    return o.Flags();
}

// A circle of diameter `diameter` about the origin: 37 points above a radius
// of 100 mm, else 17; not turned, not flagged.
std::vector<int> BuildCircle(double diameter) {
    WorkPolygonState& w = WorkPolygon;
    const double R = diameter / 2;
    const int points = R > 100 ? 37 : 17;
    // Half a turn is split into 18 or 8 steps, so the points stand 10 or 22.5 degrees apart and
    // the last one comes round almost exactly onto the first.
    const int half = (points - 1) / 2;
    w.WorkPolygonCount = 0;
    for (int j = 1; j <= points; ++j) {
        const double psi = (j - 1) * 3.1415 / half;
        ++w.WorkPolygonCount;
        w.WorkPolygonX[w.WorkPolygonCount] = static_cast<float>(R * std::cos(psi));
        w.WorkPolygonY[w.WorkPolygonCount] = static_cast<float>(R * std::sin(psi));
    }
    return std::vector<int>(static_cast<std::size_t>(points) + 1, 0);
}

// A plate of width b and thickness h centred on the origin, turned by the
// angle, counter-clockwise, all five points flagged.
std::vector<int> BuildPlate(double b, double h, double angle) {
    WorkPolygonState& w = WorkPolygon;
    const Turned c[4] = {Turn(-b / 2, -h / 2, angle), Turn(-b / 2, h / 2, angle), Turn(b / 2, h / 2, angle),
                         Turn(b / 2, -h / 2, angle)};
    // Twice the signed area decides the direction. For positive sizes the corners as listed run
    // clockwise: b = 100 and h = 10 give -2000, so the second order is taken. Turning the plate
    // does not change the sign.
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const Turned& p = c[i];
        const Turned& q = c[(i + 1) % 4];
        area += p.x * q.y - q.x * p.y;
    }
    const int order[2][5] = {{0, 1, 2, 3, 0}, {0, 3, 2, 1, 0}};
    const int* o = order[area < 0 ? 1 : 0];
    w.WorkPolygonCount = 5;
    for (int i = 0; i < 5; ++i) {
        w.WorkPolygonX[i + 1] = static_cast<float>(c[o[i]].x);
        w.WorkPolygonY[i + 1] = static_cast<float>(c[o[i]].y);
    }
    return std::vector<int>(6, 1);
}

// Builds one profile by its kind; false (and an empty work polygon) for a
// kind that has no outline.
bool BuildByKind(const SteelProfileRecord& p, double angle, bool otherKindsAsI, std::vector<int>& flags) {
    switch (p.ProfileKind) {
        case 1:
        case 5:
            flags = BuildISection(p, angle);
            return true;
        case 2:
            flags = BuildChannel(p, angle);
            return true;
        case 3:
            flags = BuildAngle(p, angle);
            return true;
        case 4:
            flags = BuildCircle(p.ProfileDepth);
            return true;
        default:
            // Group parts come with false and are refused here; single rows come with true and
            // fall back to the I-section.
            if (!otherKindsAsI) {
                WorkPolygon.WorkPolygonCount = 0;
                return false;
            }
            flags = BuildISection(p, angle);
            return true;
    }
}

void FinishSingle(std::int32_t index, const std::vector<int>& flags) {
    SteelProfileState& s = SteelProfiles;
    WorkPolygonState& w = WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount;
    // The extents are taken while the points are still in mm; the loops below replace them with
    // cm.
    float xmin = 10000, xmax = -10000;
    for (std::int32_t i = 1; i <= n; ++i) {
        xmin = std::min(xmin, w.WorkPolygonX[i]);
        xmax = std::max(xmax, w.WorkPolygonX[i]);
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        s.OutlineScaledX[i] = w.WorkPolygonX[i] / 10;
        s.OutlineScaledY[i] = w.WorkPolygonY[i] / 10;
    }
    // Reversing reads from the scaled copy, because reversing the polygon in place would overwrite
    // points not yet read. With n = 21, point 1 moves to 21 and its flag moves with it.
    // OutlineScaledX and OutlineScaledY themselves keep the building order.
    for (std::int32_t i = 1; i <= n; ++i) {
        w.WorkPolygonX[n + 1 - i] = s.OutlineScaledX[i];
        w.WorkPolygonY[n + 1 - i] = s.OutlineScaledY[i];
        s.OutlineVertexFlags[n + 1 - i] = flags[static_cast<std::size_t>(i)];
    }
    s.SteelProfileTable[index].XMin = s.CurrentProfile.XMin = xmin;
    s.SteelProfileTable[index].XMax = s.CurrentProfile.XMax = xmax;
    s.OutlinePartCount = 1;
    s.PartFlag[0][0] = 1;
    s.PartPointCount[1] = static_cast<std::int16_t>(n);
    s.PartFlag[1][0] = s.CurrentProfile.ProfileKind;
    for (std::int32_t j = 1; j <= n; ++j) {
        s.PartX[1][j] = w.WorkPolygonX[j];
        s.PartY[1][j] = w.WorkPolygonY[j];
        s.PartFlag[1][j] = static_cast<std::int16_t>(s.OutlineVertexFlags[j]);
    }
}

// The profile row whose name begins with the part name (its 12 characters).
std::int16_t FindPartRow(const std::string& partName) {
    const SteelProfileState& s = SteelProfiles;
    // The blanks of the padded key take part in the comparison, so "IPE 20" does not match a row
    // named "IPE 200", unlike the substring search in FindSteelProfile.
    const std::string key = Padded(partName, 12);
    for (std::int32_t i = 1; i <= s.SteelProfileCount; ++i)
        if (Padded(s.SteelProfileTable[i].ProfileName, 20).compare(0, 12, key) == 0) return static_cast<std::int16_t>(i);
    return 0;
}

void BuildGroup(std::int32_t index, double memberAngle) {
    SteelProfileState& s = SteelProfiles;
    WorkPolygonState& w = WorkPolygon;
    const std::int32_t groupRow = s.CurrentProfile.GroupNumber;
    // This is the table row itself, while g is the working copy; part rows and the part count go
    // into both, so a lookup done once serves later calls.
    ProfileGroupRecord& stored = s.ProfileGroupTable[groupRow];
    s.CurrentProfileGroup = stored;
    ProfileGroupRecord& g = s.CurrentProfileGroup;
    for (long k = 1; k <= 4; ++k) {
        // A part skipped further down keeps this count of 0, which makes the joining loop pass
        // over it.
        s.PartPointCount[k] = 0;
        for (long j = 1; j <= 50; ++j) {
            s.PartX[k][j] = 0;
            s.PartY[k][j] = 0;
            s.PartFlag[k][j] = 0;
        }
    }
    double xmin = 10000, ymin = 10000, xmax = -10000, ymax = -10000;
    bool placedAny = false;

    for (long k = 1; k <= 4; ++k) {
        const std::string& name = g.PartName[k];
        const double partAngle = g.PartAngle[k] * kPi / 180;
        std::vector<int> flags;
        std::int16_t kind = 0;
        if (rt::InStr(name, "#") > 0) {
            double thickness, width, second;
            ParsePlateOrTube(name, thickness, width, second);
            if (width * thickness == 0) continue;
            g.PartIndex[k] = stored.PartIndex[k] = 1000;
            flags = BuildPlate(width, thickness, partAngle);
            kind = 0;
        } else if (rt::InStr(name, "Ø") > 0) {
            // A round tube given by its size: its own circle.
            double diameter, wall, unused;
            ParsePlateOrTube(name, diameter, wall, unused);
            if (diameter <= 0) continue;
            flags = BuildCircle(diameter);
            kind = 4;
        } else {
            // A name starting with a code below 65, such as a blank or a digit, is treated as an
            // empty slot.
            if (name.empty() || static_cast<unsigned char>(name[0]) < 65) continue;
            // A found row is remembered in the group table; a name without a row leaves 0 and is
            // searched for again on the next call.
            if (g.PartIndex[k] == 0) g.PartIndex[k] = stored.PartIndex[k] = FindPartRow(name);
            if (g.PartIndex[k] < 1) continue;
            s.PartProfile = s.SteelProfileTable[g.PartIndex[k]];
            // Only the PartProfile copy is deepened: a depth of 200 is built as 300 while the
            // listed row keeps 200.
            if (g.GroupType == 3 && (s.PartProfile.ProfileKind == 1 || s.PartProfile.ProfileKind == 5))
                s.PartProfile.ProfileDepth = rt::CInt(1.5 * s.PartProfile.ProfileDepth);
            if (!BuildByKind(s.PartProfile, partAngle, false, flags)) continue;
            kind = s.PartProfile.ProfileKind;
        }

        const std::int32_t n = w.WorkPolygonCount;
        s.PartPointCount[k] = static_cast<std::int16_t>(n);
        s.PartFlag[k][0] = kind;
        // The slot number is stored, not a running count: with parts 1 and 3 placed the value is
        // 3, and slot 2 contributes no points.
        g.GroupPartCount = stored.GroupPartCount = static_cast<std::int16_t>(k);
        placedAny = true;
        for (std::int32_t i = 1; i <= n; ++i) {
            // The part is already turned about its own origin by its own angle, so its offset is
            // added unturned. The extents use these mm values before the member turn, whereas
            // those of a single profile come from the turned outline.
            const double X = g.PartDx[k] + static_cast<double>(w.WorkPolygonX[i]);
            const double Y = g.PartDy[k] + static_cast<double>(w.WorkPolygonY[i]);
            xmin = std::min(xmin, X);
            xmax = std::max(xmax, X);
            ymin = std::min(ymin, Y);
            ymax = std::max(ymax, Y);
            // The member angle turns the assembled parts together about the group's origin, here
            // in polar form, with the radius brought to cm.
            const double psi = VectorAngle(0, X, 0, Y) - memberAngle;
            const double rho = Hypot(X, Y) / 10.0;
            s.PartX[k][n + 1 - i] = static_cast<float>(rho * std::cos(psi));
            s.PartY[k][n + 1 - i] = static_cast<float>(rho * std::sin(psi));
            s.PartFlag[k][n + 1 - i] = static_cast<std::int16_t>(flags[static_cast<std::size_t>(i)]);
        }
    }

    // Without a placed part the starting limits would remain and give a width of -20000.
    if (!placedAny) xmin = xmax = ymin = ymax = 0;
    SteelProfileRecord& row = s.SteelProfileTable[index];
    row.ProfileWidth = s.CurrentProfile.ProfileWidth = rt::CInt(xmax - xmin);
    row.ProfileDepth = s.CurrentProfile.ProfileDepth = rt::CInt(ymax - ymin);
    row.XMin = s.CurrentProfile.XMin = static_cast<float>(xmin);
    row.XMax = s.CurrentProfile.XMax = static_cast<float>(xmax);

    // The polygon still holds the last built part in mm, so it is refilled from the part tables,
    // which are already in cm, turned and reversed.
    w.WorkPolygonCount = 0;
    for (long k = 1; k <= g.GroupPartCount; ++k)
        for (long j = 1; j <= s.PartPointCount[k]; ++j) {
            ++w.WorkPolygonCount;
            s.OutlinePointPart[w.WorkPolygonCount] = static_cast<std::int32_t>(k);
            w.WorkPolygonX[w.WorkPolygonCount] = s.PartX[k][j];
            w.WorkPolygonY[w.WorkPolygonCount] = s.PartY[k][j];
        }
    s.OutlinePartCount = g.GroupPartCount;
    s.PartFlag[0][0] = 6;
}

}  // namespace

void AddOutlinePoint(std::int32_t& count, double x, double y, double r, std::int32_t& quadrant, double angle) {
    WorkPolygonState& w = WorkPolygon;
    if (r == 0) {
        ++count;
        w.WorkPolygonX[count] = static_cast<float>(x);
        w.WorkPolygonY[count] = static_cast<float>(y);
        return;
    }
    // The slope is read from CurrentProfile and not passed in, so that record must be filled
    // before any rounded corner is laid.
    const double alpha = std::atan(SteelProfiles.CurrentProfile.FlangeSlope / 100.0);
    const double phi = kPi / 4 - alpha / 2;
    // Offsets for radius 1: start, middle and end of an arc about (1, -tan(phi)), where phi is
    // half the turn between the web and the sloping flange. For a level flange, r = 10 in quadrant
    // 1 gives (0, -10), (2.93, -2.93) and (10, 0) from the corner.
    double off[3][2] = {{0, -std::tan(phi)},
                        {1 - std::cos(phi), -std::sin(phi) * (1 / std::cos(phi) - 1)},
                        {1 - std::sin(alpha), std::cos(alpha) - std::tan(phi)}};
    // Swapping the two end points reverses the arc; the middle point keeps its place.
    if (quadrant < 0) {
        std::swap(off[0][0], off[2][0]);
        std::swap(off[0][1], off[2][1]);
        quadrant = -quadrant;
    }
    double ex = 0, ey = 0;
    switch (quadrant) {
        case 1: ex = 1; ey = 1; break;
        case 2: ex = -1; ey = 1; break;
        case 3: ex = -1; ey = -1; break;
        case 4: ex = 1; ey = -1; break;
        default: break;
    }
    for (const auto& o : off) {
        const double du = r * ex * o[0], dv = r * ey * o[1];
        ++count;
        w.WorkPolygonX[count] = static_cast<float>(x + du * std::cos(angle) + dv * std::sin(angle));
        w.WorkPolygonY[count] = static_cast<float>(y - du * std::sin(angle) + dv * std::cos(angle));
    }
}

void FindSteelProfile(std::string& name, std::int32_t& index, std::int32_t& found) {
    SteelProfileState& s = SteelProfiles;
    index = 0;
    found = 0;
    // Set before the search, so both working copies read as kind 1 when nothing is found.
    s.CurrentProfile.ProfileKind = 1;
    s.FoundProfile.ProfileKind = 1;
    const unsigned char first = name.empty() ? ' ' : static_cast<unsigned char>(name[0]);
    if (first < 45) return;
    name = rt::RTrim(name);
    for (std::int32_t i = 1; i <= s.SteelProfileCount; ++i) {
        if (rt::InStr(Padded(s.SteelProfileTable[i].ProfileName, 20), name) > 0) {
            found = 1;
            index = i;
            s.FoundProfile = s.CurrentProfile = s.SteelProfileTable[i];
            return;
        }
    }
    // Groups are searched only after the listed profiles, so a profile wins when the text occurs
    // in both.
    for (std::int32_t j = 1; j <= s.ProfileGroupCount; ++j) {
        if (rt::InStr(Padded(s.ProfileGroupTable[j].GroupName, 12), name) > 0) {
            found = 2;
            // With 300 listed profiles, group 2 gets index 302.
            index = s.SteelProfileCount + j;
            s.FoundProfileGroup = s.CurrentProfileGroup = s.ProfileGroupTable[j];
            s.FoundProfile.ProfileKind = 6;
            s.CurrentProfile.ProfileKind = 6;
            return;
        }
    }
}

void SteelProfileOutline(std::int32_t index, float angle) {
    SteelProfileState& s = SteelProfiles;
    const SteelProfileRecord row = s.SteelProfileTable[index];
    // This copy has to come first: BuildGroup takes the group number from it, AddOutlinePoint the
    // flange slope and FinishSingle the kind.
    s.CurrentProfile = row;
    s.PartProfile = row;
    // Groups must branch off here, because BuildByKind with its fallback switched on would build
    // kind 6 as an I-section.
    if (row.ProfileKind == 6) {
        BuildGroup(index, angle);
        return;
    }
    std::vector<int> flags;
    BuildByKind(row, angle, true, flags);
    FinishSingle(index, flags);
}

}  // namespace common
