/*
 * Checks a single footing for punching from the foot forces of its first column.
 * DrawFootingPunchingCheck drives it: it loads the column's records, builds the section, counts
 * the tie beams, gathers the code factors, and passes all this to FootingPunchingVerdict, which
 * works only on its arguments. The outcome goes to the shared FootingPunching state for the
 * display and to the design record on file. The current foundation record must already be in
 * Foundation[0], since both the check and the tie-beam count take the column from it.
 */
#include "virmon/punching/footing_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/design/foundation_design.h"
#include "virmon/punching/footing_display.h"
#include "engineering/punching/footing_punching_rows.h"
#include "engineering/punching/punching_verdict.h"

namespace virmon {

FootingPunchingState FootingPunching;

namespace {

// The row's factors by the rules of the column check, without the
// wall-direction margin; a section without area counts as 1 m².
void RowFactors(FootingPunchingRow& r, const FootingPunchingSection& s, const FootingPunchingInputs& in) {
    engineering::EccentricitySection e;
    e.Kind = s.Kind;
    // Area goes from cm² to m² here and D0 below from cm to m; the other section values are passed
    // on as they are.
    e.Area = std::fabs(s.A * 0.0001);
    if (e.Area == 0) e.Area = 1;
    e.B1 = s.bx, e.B2 = s.by, e.Xc = s.xc, e.Yc = s.yc, e.Ix = s.Ix, e.Iy = s.Iy, e.Up = s.Up, e.d = s.d;
    e.D0 = (in.ColumnSize + s.d) / 100;
    // The moments already carry their 0.4, so these are reduced eccentricities. A row with zero or
    // negative N gets 0, which also avoids dividing by zero.
    const double ex = r.N > 0 ? r.Mx / r.N : 0, ey = r.N > 0 ? r.My / r.N : 0;
    engineering::RowEccentricityFactors(r.N, ex, ey, e, r.GammaX, r.GammaY);
}

}  // namespace

FootingPunchingResult FootingPunchingVerdict(const FootingPunchingSection& s, const FootingPunchingInputs& in) {
    FootingPunchingResult r;
    // cm · kg/cm² · cm gives kg, and 1000 turns it into t: Up = 320, Fctd = 11 and d = 50 give 176
    // t.
    r.Vpr = s.Up * in.Fctd * s.d / 1000;
    const double gG = in.DeadFactor, gQ = in.LiveFactor, n = in.LiveReduction;
    // The fourteen rows of the column check, in the footing's own axes and
    // without a seismic multiplier; the moments kept as 0.4·|M|.
    engineering::PunchingCaseForces c;
    for (std::size_t k = 1; k <= 12; ++k) c.F[k] = in.N[k], c.Mx[k] = in.Mx[k], c.My[k] = in.My[k];
    engineering::PunchingFactors f;
    f.DeadFactor = gG, f.LiveFactor = gQ, f.LiveReduction = n, f.SeismicMultiplier = 1;
    const std::array<engineering::PunchingRow, 14> rows = engineering::PunchingCombinations(c, f, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FootingPunchingRow& row = r.Rows[i];
        row.Case = rows[i].Case;
        row.N = rows[i].Vd;
        row.Mx = 0.4 * std::fabs(rows[i].Mx);
        row.My = 0.4 * std::fabs(rows[i].My);
    }

    engineering::FootingPunchingSectionValues v;
    v.Aci = in.Aci;
    v.Vpr = r.Vpr, v.Ix = s.Ix, v.Iy = s.Iy, v.FarX = std::fabs(s.xfar - s.xc), v.FarY = std::fabs(s.yfar - s.yc);
    v.Up = s.Up, v.d = s.d, v.GravityPhi = in.GravityPhi, v.SeismicPhi = in.SeismicPhi;
    // The viewer takes a governing resistance of 0 as 1.
    const engineering::FootingPunchingRules rules;
    for (FootingPunchingRow& row : r.Rows) {
        // The factors need N and the moments set in the loop above, and come before the forces so
        // that the row is complete when those are worked out.
        RowFactors(row, s, in);
        engineering::FootingPunchingRowForces(row, v, rules);
    }
    const engineering::FootingPunchingGoverning g = engineering::GoverningFootingPunching(r.Rows, in.Aci, s.Count, rules);
    r.Vdx = g.Vdx, r.Vpx = g.Vpx, r.MomentX = g.Mx, r.GammaX = g.GammaX, r.PhiX = g.PhiX;
    r.Vdy = g.Vdy, r.Vpy = g.Vpy, r.MomentY = g.My, r.GammaY = g.GammaY, r.PhiY = g.PhiY;
    // A demand equal to its resistance still passes.
    r.Status = (r.Vdx > r.Vpx || r.Vdy > r.Vpy) ? 1 : 0;
    // The recorded pair is the one with the higher use, not the larger force: 80 / 100 in X
    // against 45 / 50 in Y records Y, at 0.9 over 0.8. A tie also goes to Y.
    if (r.Vdy / r.Vpy >= r.Vdx / r.Vpx) {
        r.Vp = r.Vpy;
        r.Vd = r.Vdy;
    } else {
        r.Vp = r.Vpx;
        r.Vd = r.Vdx;
    }
    return r;
}

namespace {

// The tie-beam records of ".THE" by the columns at their ends (entries in
// record order; a record at the same column at both ends listed once).
struct TieBeamIndex {
    bool active = false, built = false;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> byColumn;
};
TieBeamIndex TieBeams;

// Reads into Foundation[1] so that the footing's own record in Foundation[0] survives the scan.
void BuildTieBeamIndex() {
    using FR = model::FoundationRecord;
    TieBeams.byColumn.clear();
    FR& scratch = model::WorkBuffers.Foundation[1];
    for (std::int32_t i = 1; i <= model::ResultFiles.FoundationRecordCount; ++i) {
        rt::Get(model::FoundationFileNo, i, scratch);
        if (scratch.Get(FR::FoundationKind) != model::TieBeamKind) continue;
        const std::int32_t a = scratch.Get(FR::ColumnA), b = scratch.Get(FR::ColumnB);
        const std::int32_t entry = scratch.Get(FR::FoundationNumber);
        TieBeams.byColumn[a].push_back(entry);
        if (b != a) TieBeams.byColumn[b].push_back(entry);
    }
    TieBeams.built = true;
}

// The entries of the tie-beam records at `column`, in record order.
std::vector<std::int32_t> TieBeamEntriesAt(std::int32_t column) {
    using FR = model::FoundationRecord;
    // The index is built on the first request and not refreshed afterwards, so tie-beam records
    // must not change while a scope lives.
    if (TieBeams.active) {
        if (!TieBeams.built) BuildTieBeamIndex();
        // A lookup with find leaves no empty entry behind for a column without tie beams.
        const auto hit = TieBeams.byColumn.find(column);
        return hit == TieBeams.byColumn.end() ? std::vector<std::int32_t>{} : hit->second;
    }
    std::vector<std::int32_t> out;
    FR& scratch = model::WorkBuffers.Foundation[1];
    for (std::int32_t i = 1; i <= model::ResultFiles.FoundationRecordCount; ++i) {
        rt::Get(model::FoundationFileNo, i, scratch);
        if (scratch.Get(FR::FoundationKind) != model::TieBeamKind) continue;
        if (scratch.Get(FR::ColumnA) != column && scratch.Get(FR::ColumnB) != column) continue;
        out.push_back(scratch.Get(FR::FoundationNumber));
    }
    return out;
}

}  // namespace

FootingTieBeamIndexScope::FootingTieBeamIndexScope() { TieBeams = TieBeamIndex{true, false, {}}; }
// Drops the index and switches it off, so later counts read the records afresh.
FootingTieBeamIndexScope::~FootingTieBeamIndexScope() { TieBeams = TieBeamIndex{}; }

void CountFootingTieBeams(std::int32_t& footing, std::int32_t& count) {
    using FR = model::FoundationRecord;
    using namespace model::sheetfields;
    using namespace model::foundationfields;
    count = 0;
    const std::int32_t column = model::WorkBuffers.Foundation[0].Get(FR::ColumnA);
    // Thickness is divided by 100 to match the level, as is the beam's depth below.
    const double zf = FootingBottomLevel(footing), hf = FootingThicknessOrDefault(Footing(footing)) / 100.0;
    std::vector<std::int32_t> entries;
    for (const std::int32_t entry : TieBeamEntriesAt(column)) {
        if (entry < 1 || entry > 1001) continue;
        const model::TieBeamEntry& t = model::Model.TieBeamTable[entry];
        const double zt = t.V7, ht = t.V2 / 100.0;
        // The two height ranges must overlap or touch. A footing from -2.00 to -1.40 meets a beam
        // starting at -1.50 by the first test, and one from -2.30 to -1.80 by the second; a beam
        // starting at -1.20 is left out.
        if (!((zf <= zt && zt <= zf + hf) || (zt <= zf && zf <= zt + ht))) continue;
        if (entries.size() < 100) entries.push_back(entry);
    }
    // Sorting comes first because unique only drops neighbouring repeats: 7, 3, 7 becomes 3, 7, 7
    // and counts as 2.
    std::sort(entries.begin(), entries.end());
    count = static_cast<std::int32_t>(std::unique(entries.begin(), entries.end()) - entries.begin());
}

void DrawFootingPunchingCheck(std::int32_t footing, std::int32_t mode, std::int32_t& status, std::int32_t record) {
    using FR = model::FoundationRecord;
    using TD = model::FoundationDesignRecord;
    FootingPunchingState& st = FootingPunching;
    // Cleared before any early return, so the display can't pick up the values of a previous
    // footing.
    st = FootingPunchingState{};
    if (footing < 1 || footing > 1001) return;
    // The first column's force and rebar records come first: they stay in
    // the shared buffers whether the check goes on or not.
    const std::int32_t column = model::WorkBuffers.Foundation[0].Get(FR::ColumnA);
    model::VerticalMemberRecord& col = model::WorkBuffers.Vertical[0];
    if (column >= 1 && column <= model::Model.ColumnTable.UBound()) {
        rt::Get(model::ColumnFileNo, column, col);
        rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
    }
    st.Section = BuildFootingPunchingSection(footing, engineering::SectionDesign.FoundationCover);
    const FootingPunchingSection& s = st.Section;
    if (s.Overflow) {
        // More section points than the tables hold: the check ends here.
        const std::string label = model::Model.SingleFootingTable[footing].Label;
        const std::string line = "Temel " + label + ": zimbalama cevresi 100 noktayi asiyor, kontrol yapilmadi";
        // Silent runs leave the message in the error log, if that is open; otherwise it is shown.
        // Either way status and the design record stay as they were.
        if (mode >= 1) {
            if (rt::Files.IsOpen(model::ErrorLogFileNo)) rt::Print(model::ErrorLogFileNo, line);
        } else {
            ShowFootingPunchingNote(line);
        }
        return;
    }
    // The section stays in the state, but status is not touched and nothing is written to file.
    if (!s.Found || s.Ac == 0) return;

    CountFootingTieBeams(footing, st.TieBeams);

    const common::MaterialState& mat = common::Materials;
    const bool aci = mat.DesignCodeIndex == 3;
    const std::int32_t cls = mat.CurrentFoundationConcreteClass;
    FootingPunchingInputs in;
    in.Fctd = engineering::PunchingTensileStrength(common::ConcreteStrength(cls), common::MaterialFactor(5), aci,
                                      mat.ConcreteClassStrength[cls]);
    in.Aci = aci;
    in.GravityPhi = mat.PhiFactors[4];
    in.SeismicPhi = mat.PhiFactors[5];
    in.DeadFactor = model::CodeTables.DesignDeadFactor;
    in.LiveFactor = model::CodeTables.DesignLiveFactor;
    // Takes the column record read above, so that read has to come first.
    in.LiveReduction = LiveLoadReductionFactor(col, 2);
    in.ColumnSize = model::sheetfields::Width(column);
    for (int k = 1; k <= 12; ++k) {
        in.N[static_cast<std::size_t>(k)] = col.Get(model::VerticalMemberRecord::AxialForce, k);
        in.Mx[static_cast<std::size_t>(k)] = col.Get(model::VerticalMemberRecord::BottomMomentX, k);
        in.My[static_cast<std::size_t>(k)] = col.Get(model::VerticalMemberRecord::BottomMomentY, k);
    }
    st.Result = FootingPunchingVerdict(s, in);
    st.Column = column;
    st.Fctd = in.Fctd;
    st.Aci = aci;
    status = st.Result.Status;

    // The whole record is put back, so Design[0] must already hold this footing's other design
    // values; only these three fields are replaced here.
    TD& out = FoundationDesign.Design[0];
    out.Set(TD::PunchingResistance, static_cast<float>(st.Result.Vp));
    out.Set(TD::PunchingDemand, static_cast<float>(st.Result.Vd));
    out.Set(TD::TieBeamPunching, static_cast<std::int16_t>(st.TieBeams));
    rt::Put(model::FoundationDesignFileNo, record, out);

    // Shown last, once the state is filled and the record written; status is handed on to the
    // display.
    if (mode <= 0) ShowFootingPunchingCheck(status);
}

}  // namespace virmon
