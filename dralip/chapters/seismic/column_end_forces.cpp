/*
 * Turns a column's seismic shears and end moments from its own axes into building X and Y and sums
 * the moments along the records linked by MemberAbove. EndColumnSeismicForces zeroes its outputs
 * and hands over to ColumnEndForcesXY, which adds to the caller's sums and then bounds them by the
 * column's own bottom moment. The marks in ColumnForceMarks live on between calls, so the order in
 * which columns are visited decides which call receives a chained column's moments. Reset has to
 * run before a new pass, or columns already reported come back as zeros.
 */
#include "dralip/chapters/seismic/column_end_forces.h"

#include <algorithm>
#include <cmath>

#include "dralip/chapters/seismic/seismic_report.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

ColumnForceMarkState ColumnForceMarks;

void ColumnForceMarkState::Reset(long columns) {
    // One slot more than the count, so a record number counted from 1 indexes directly; a negative
    // count is taken as 0.
    const std::size_t n = static_cast<std::size_t>(std::max(columns, 0L)) + 1;
    Counted.assign(n, 0);
    Reported.assign(n, 0);
}

namespace {

using VM = model::VerticalMemberRecord;

// The X and Y parts of one force vector of a record: the first-axis array
// and the second-axis array, X case 9 and Y case 11.
struct Turn {
    // Cosine and sine of the turn. With a quarter turn (c = 0, s = 1) X becomes minus the
    // second-axis value and Y the first-axis value.
    double c = 1, s = 0;
    double X(const VM& r, rt::LoadCaseField a1, rt::LoadCaseField a2) const { return c * r.Get(a1, 9) - s * r.Get(a2, 9); }
    double Y(const VM& r, rt::LoadCaseField a1, rt::LoadCaseField a2) const { return s * r.Get(a1, 11) + c * r.Get(a2, 11); }
    double XTopBottom(const VM& r) const { return X(r, VM::TopMomentX, VM::TopMomentY) + X(r, VM::BottomMomentX, VM::BottomMomentY); }
    double YTopBottom(const VM& r) const { return Y(r, VM::TopMomentX, VM::TopMomentY) + Y(r, VM::BottomMomentX, VM::BottomMomentY); }
};

// Tests only that record n has a slot in the marks, not that it has been counted.
bool Marked(long n) { return n >= 0 && static_cast<std::size_t>(n) < ColumnForceMarks.Counted.size(); }

long LocalNumber(long number) {
    // Keeps the remainder: number 305 with divisor 100 gives 5. A divisor of zero or less falls
    // back to 100, which also avoids dividing by zero.
    const long divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    return number - (number / divisor) * divisor;
}

}  // namespace

void ColumnEndForcesXY(long n, double& sumX, double& sumY, double& ownX, double& ownY) {
    const long records = model::ColumnRecordCount();
    if (n < 1 || n > records || n > model::Model.ColumnTotal) return;
    if (ColumnForceMarks.Counted.size() < static_cast<std::size_t>(records) + 1) ColumnForceMarks.Reset(records);
    auto& counted = ColumnForceMarks.Counted;
    const model::ColumnEntry& e = model::Model.ColumnTable[n];
    const long local = LocalNumber(e.Number);
    // A number outside the node range is not looked up; it gets kind 1 and angle 0, so the column
    // stays unturned.
    const long kind = local >= 0 && local <= model::Model.NodeCount ? model::sheetfields::NodeKind(static_cast<std::int32_t>(local)) : 1;
    const double angle = local >= 0 && local <= model::Model.NodeCount ? model::sheetfields::NodeAngle(static_cast<std::int32_t>(local)) : 0.0;
    double a = 0;
    // Degrees to radians, signed by the longer side: a node angle of 30 gives +0.524 when SizeX is
    // larger, otherwise -0.524. Kinds 2 and above are not turned.
    if (kind < 2) a = (e.SizeX > e.SizeY ? angle : -angle) / 57.29577951308232;
    Turn t{std::cos(a), std::sin(a)};
    VM r, s;
    rt::Get(model::ColumnFileNo, n, r);
    ownX = t.X(r, VM::ShearX, VM::ShearY);
    ownY = t.Y(r, VM::ShearX, VM::ShearY);
    const double hX = t.X(r, VM::BottomMomentX, VM::BottomMomentY), hY = t.Y(r, VM::BottomMomentX, VM::BottomMomentY);
    const VM* last = nullptr;
    // A column already counted in another chain adds nothing here, but its chain is still walked.
    if (counted[static_cast<std::size_t>(n)] == 0) {
        counted[static_cast<std::size_t>(n)] = 1;
        sumX += t.XTopBottom(r);
        sumY += t.YTopBottom(r);
        last = &r;
    }
    // Bit 0 of the project's flags value together with the value of the
    // three-dimensional run keeps the positive Y moments of the chained
    // columns out.
    const bool negativeOnlyY = model::FeaAnalysisOption(model::Model) * model::ResultFiles.FeaResultsFlag != 0;
    // The wall-column mark: the column ends a wall panel (bit 1 X, bit 2 Y).
    const bool wallColumn = decltype(model::PreparedMembers.Columns)::InRange(n) && model::PreparedMembers.Columns[n].PanelDirections > 0;
    VM lastChained;
    long m = r.Get(VM::MemberAbove);
    // A chain that loops back is walked once round.
    for (long steps = 0; m > 0 && steps <= records; ++steps) {
        if (m > records || !Marked(m)) break;
        rt::Get(model::ColumnFileNo, m, s);
        const long next = s.Get(VM::MemberAbove);
        // A record beyond the column table has no number to compare, so it takes the starting
        // column's and cannot trigger the stop below.
        const long localM = m <= model::Model.ColumnTotal ? LocalNumber(model::Model.ColumnTable[m].Number) : local;
        if (kind == 3 && wallColumn && localM != local) {
            // Takes the top moment of the last counted column out again: top 40 and bottom 60
            // added 100, and 60 remains.
            if (last) {
                sumX -= t.X(*last, VM::TopMomentX, VM::TopMomentY);
                sumY -= t.Y(*last, VM::TopMomentX, VM::TopMomentY);
            }
            counted[static_cast<std::size_t>(m)] = 1;
            return;
        }
        if (counted[static_cast<std::size_t>(m)] == 0) {
            counted[static_cast<std::size_t>(m)] = 1;
            sumX += t.XTopBottom(s);
            const double y = t.YTopBottom(s);
            if (!negativeOnlyY || y < 0) sumY += y;
            // The next turn reads over s, so last must point to a copy.
            lastChained = s;
            last = &lastChained;
        }
        m = next;
    }
    // Bounds away from zero on the side of the bottom moment: hX = 50 lifts a sum of 30 to 50, and
    // hX = -50 turns 20 into -50 but leaves -80.
    sumX = hX >= 0 ? std::max(sumX, hX) : std::min(sumX, hX);
    sumY = hY >= 0 ? std::max(sumY, hY) : std::min(sumY, hY);
    if (model::Options.SeismicCodeIndex() == 6 && ReportInputs.SystemCheckOption == 1) {
        sumX = hX;
        sumY = hY;
    }
    auto& reported = ColumnForceMarks.Reported[static_cast<std::size_t>(n)];
    if (reported) sumX = sumY = ownX = ownY = 0;
    else reported = 1;
}

void EndColumnSeismicForces(long n, double& mx, double& my, double& vx, double& vy) {
    // The sums are added to, not set, and an unknown record returns early, so zeros must stand
    // here first.
    mx = my = vx = vy = 0;
    ColumnEndForcesXY(n, mx, my, vx, vy);
}

}  // namespace dralip::seismic
