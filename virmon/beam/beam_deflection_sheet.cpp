/*
 * Takes a chain of beam spans from the open record files, has its loads, statics and deflection
 * computed, stores the outcome in each span and, in mode 0, draws it. DrawBeamDetail drives this:
 * the inputs are loaded first, then BuildLineLoads, SolveLineStatics and ComputeLineDeflection
 * work in that order on one model, and StoreLineDeflectionCheck writes the result back. The
 * drawing helpers take finished values from the model and share the horizontal scale held in
 * Sheet. Loading also goes through shared state, namely the load index, BeamLine and the current
 * material, while WorkOutDueInputs needs only the model and the project tables.
 */
#include "virmon/beam/beam_deflection_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/beam_effective_inertia.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/beam/beam_end_condition.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/beam/beam_slab_deduction.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace virmon {

DeflectionCheckState DeflectionCheck;

namespace {

using gui::QBColor;
using gui::RGB;
using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using model::ResultFiles;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

LinePoint Cross(std::int32_t a, std::int32_t b) {
    const common::AxisPoint p = common::AxisCrossing(a, b);
    return {p.x, p.y};
}

// ---- Loads and openings by member, read once ----

struct LoadIndex {
    // Tells an index that was built but found no records from one not built yet.
    bool Built = false;
    // These counts are the key of the cache: a difference in one of them makes LoadsByMember build
    // again. A table edited in place with the same counts is not noticed, which is why
    // ForgetBeamLoadIndex exists.
    std::uint32_t OpenCount = 0;
    std::int32_t RecordCount = 0, BeamTotal = 0;
    std::unordered_map<std::int32_t, std::vector<SpanMemberLoad>> Loads;
    // Keyed by the member number used in the opening table, which differs from the beam number for
    // beams above BeamCount; LoadBeamLineInputs converts it before the lookup.
    std::unordered_map<std::int32_t, std::vector<SpanWallOpening>> Openings;
};

LoadIndex Index;

// The reference returned is to the one shared index, so its contents change with the next rebuild
// or with ForgetBeamLoadIndex. Spans therefore copy their lists out of it.
const LoadIndex& LoadsByMember() {
    const auto& owners = ResultFiles.LoadRefTable;
    // Built again for every opening of the result files.
    if (Index.Built && Index.OpenCount == ResultFiles.OpenCount && Index.RecordCount == ResultFiles.LoadRecordCount &&
        Index.BeamTotal == Model.BeamTotal)
        return Index;
    Index = LoadIndex{};
    Index.Built = true;
    Index.OpenCount = ResultFiles.OpenCount;
    Index.RecordCount = ResultFiles.LoadRecordCount;
    Index.BeamTotal = Model.BeamTotal;
    // With the load file closed the index still counts as built, just without loads, and stays so
    // until one of the key counts changes.
    if (rt::Files.IsOpen(model::LoadFileNo)) {
        // Every record is read in order: the file is read once.
        const rt::HeldReads held({model::LoadFileNo});
        model::MemberLoadRecord r;
        using R = model::MemberLoadRecord;
        for (std::int32_t k = 1; k <= ResultFiles.LoadRecordCount; ++k) {
            // Record numbers start at 1 and index the owner table directly, so a table shorter
            // than the record count ends the reading here instead of being overrun.
            if (static_cast<std::size_t>(k) >= owners.size()) break;
            const std::int32_t owner = owners[static_cast<std::size_t>(k)];
            // An owner of 0 ends the list; records after it are not read, even if they have an
            // owner.
            if (owner == 0) break;
            rt::Get(model::LoadFileNo, k, r);
            Index.Loads[owner].push_back({r.Get(R::Start), r.Get(R::Length), r.Get(R::DeadStart), r.Get(R::DeadEnd),
                                          r.Get(R::LiveStart), r.Get(R::LiveEnd)});
        }
    }
    for (int k = 1; k <= 20000; ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        // A zero V1 ends the table, whereas an entry with V2 other than 1 is merely skipped and
        // the search goes on.
        if (o.V1 == 0) break;
        if (o.V2 != 1) continue;
        Index.Openings[o.V1].push_back({double(o.V3), double(o.V4), double(o.V5), double(o.V6)});
    }
    return Index;
}

// The concrete modulus of the beam's material (kgf/cm²).
double ConcreteModulusOf(std::int32_t beam) {
    return common::Materials.MaterialTable[std::clamp<int>(Entry(beam).MaterialNumber, 0, 10)].ElasticModulus;
}

// Gathers what the check needs of one beam's material. It changes the current material in the
// shared state, so code that relies on the current material must select its own again afterwards.
DeflectionMaterials MaterialsOf(std::int32_t beam) {
    DeflectionMaterials mat;
    const model::BeamEntry& e = Entry(beam);
    // Must come first: the strength classes and factors read below are those of the current
    // material.
    common::SetElementMaterial(e.MaterialNumber);
    const auto& M = common::Materials;
    mat.fck = M.ConcreteClassStrength[std::clamp(M.CurrentConcreteClass, 0, 20)];
    const engineering::CrackedSectionConcrete concrete = engineering::CrackedSectionConcreteOf(
        mat.fck, common::ConcreteStrength(M.CurrentConcreteClass), common::MaterialFactor(1), common::MaterialFactor(5));
    mat.fcd = concrete.fcd;
    mat.fct = concrete.fct;
    mat.fyk = M.SteelClassStrength[std::clamp(M.CurrentSteelClass, 0, 10)];
    mat.SteelFactor = M.SteelMaterialFactor;
    // Taken from the beam's own entry in the material table, the same value LoadBeamLineInputs
    // tests for being positive before it goes on.
    mat.Ec = ConcreteModulusOf(beam);
    mat.SpecialSteel =
        model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0 && M.CurrentSteelClass == 5;
    return mat;
}

// ---- Drawing ----

struct Sheet {
    gui::Picture* p = nullptr;
    double s = 0;  // pixels per m
    // The line starts 30 pixels from the left edge. At 154 pixels per m a point at 2 m lies at 30
    // + 308 = 338.
    double X(double x) const { return 30 + x * s; }
};

// A force or moment rounded to two decimals, without padding zeros.
std::string Num2(double v) { return common::FormatNum(v, "0.##"); }

// Draws the line load as filled strips between neighbouring stations, upwards from the base row
// 90. A station with P = 1 holds a point load, so its G + Q is no ordinate of the distributed load
// and is drawn as a separate bar.
void DrawLoadCurve(const Sheet& sh, const BeamLineModel& m, double cLd, double cRd) {
    gui::Picture& p = *sh.p;
    double qmax = 0;
    // Point loads stay out of the maximum, otherwise one large force would flatten the distributed
    // load. The largest distributed ordinate gets 50 pixels: with qmax = 2.5 the scale is 20 and
    // its top lies at row 40.
    for (int i = 1; i <= LineStations; ++i)
        if (m.P[i] == 0) qmax = std::max(qmax, m.G[i] + m.Q[i]);
    const double kq = qmax > 0 ? 50 / qmax : 0.0;
    auto q = [&](int i) { return m.G[i] + m.Q[i]; };
    for (int i = 1; i <= LineStations; ++i) {
        // At a point load the strip borrows the ordinate of the next station, so that the force
        // does not show as a spike in the load curve. The left edge below does the same when the
        // station before it is a point load.
        const double v = m.P[i] == 1 ? q(i + 1) : q(i);
        const double y = std::clamp(90 - v * kq, 25.0, 90.0);
        const double xp = sh.X(m.x[i]), xq = sh.X(m.x[i - 1]);
        p.Line(xp, 90, xp, y, RGB(255, 255, 192));
        const double vp = (i >= 2 && m.P[i - 1] == 1) ? q(i) : q(i - 1);
        const double yp = std::max(35.0, 90 - vp * kq);
        const gui::PointApi pts[4] = {{int(std::nearbyint(xp)), int(std::nearbyint(y))},
                                      {int(std::nearbyint(xq)), int(std::nearbyint(yp))},
                                      {int(std::nearbyint(xq)), 90},
                                      {int(std::nearbyint(xp)), 90}};
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(RGB(255, 192, 128));
        p.SetForeColor(RGB(240, 176, 112));
        p.Polygon(pts, 4);
        p.Line(xp, y, xq, yp, RGB(255, 255, 192));
        if (m.P[i - 1] == 1) {
            const double xm = (xp + xq) / 2;
            // The force bar uses the scale of the distributed load and is cut at row 30, so it is
            // at most 60 pixels high and its length is no measure of a large force.
            p.Line(xm, 90, xm, std::max(30.0, 90 - std::abs(q(i - 1)) * kq), QBColor(12));
        }
    }
    // The fill set for the strips would otherwise remain on the picture for later drawing.
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetFillColor(QBColor(0));
    p.Line(30, 90, sh.X(m.L), 91, QBColor(15), gui::BoxMode::Filled);
    p.Line(30, 87, sh.X(cLd), 92, QBColor(7), gui::BoxMode::Filled);
    p.Line(sh.X(m.L - cRd), 87, sh.X(m.L), 92, QBColor(7), gui::BoxMode::Filled);
}

// Returns the pixels per unit at which both the lowest and the highest value fit into the height.
// For values from -5 to 10 and a height of 50 the sides give 10 and 5, and the smaller, 5, is
// taken. When all values and the start are zero it returns 0, which draws a flat line without a
// division by zero.
double DiagramScale(const StationArray& a, double height, double start) {
    double lo = start, hi = start;
    for (int i = 1; i <= LineStations; ++i) lo = std::min(lo, a[i]), hi = std::max(hi, a[i]);
    double k = 0;
    if (lo < 0) k = height / std::abs(lo);
    if (hi > 0) k = k > 0 ? std::min(k, height / hi) : height / hi;
    return k;
}

void DrawShear(const Sheet& sh, const BeamLineModel& m) {
    gui::Picture& p = *sh.p;
    const double ks = DiagramScale(m.V, 50, 0);
    for (int i = 1; i <= LineStations; ++i) {
        const double y = 160 - m.V[i] * ks, yp = 160 - m.V[i - 1] * ks;
        const double xp = sh.X(m.x[i]), xq = sh.X(m.x[i - 1]);
        if (i == 1 || i == LineStations) p.Line(xp, 160, xp, y, QBColor(14));
        // A point load makes a jump: a vertical line at the previous station, then a level line to
        // this one. Elsewhere the two values are joined by a sloping line.
        if (m.P[i] == 1) {
            p.Line(xq, y, xq, yp, QBColor(14));
            if (i >= 2) p.Line(xp, y, xq, y, QBColor(14));
        } else if (i >= 2) {
            p.Line(xp, y, xq, yp, QBColor(14));
        }
    }
    p.Line(30, 160, sh.X(m.L), 160, QBColor(15));
}

// Draws the moment diagram; returns the label rows of its first and last point.
std::pair<double, double> DrawMoment(const Sheet& sh, const BeamLineModel& m) {
    gui::Picture& p = *sh.p;
    // The limits start outside the expected values, so unlike in DiagramScale zero is not forced
    // into the range. With moments from 2 to 8 the sides give 35 and 8.75; the smaller factor
    // keeps the larger moment at 70 pixels.
    double lo = 1000, hi = -1000;
    for (int i = 1; i <= LineStations; ++i) lo = std::min(lo, m.M[i]), hi = std::max(hi, m.M[i]);
    double km = 0;
    if (lo != 0) km = 70 / std::abs(lo);
    if (hi != 0) km = km > 0 ? std::min(km, 70 / std::abs(hi)) : 70 / std::abs(hi);
    double y1 = 300, yn = 300;
    for (int i = 1; i <= LineStations; ++i) {
        const double y = 300 - m.M[i] * km, yp = 300 - m.M[i - 1] * km;
        const double xp = sh.X(m.x[i]), xq = sh.X(m.x[i - 1]);
        if (i == 1 || i == LineStations) p.Line(xp, 300, xp, y, QBColor(14));
        if (i >= 2) p.Line(xp, y, xq, yp, QBColor(14));
        if (i == 1) y1 = y - 5;
        if (i == LineStations) yn = y - 5;
    }
    p.Line(30, 300, sh.X(m.L), 300, QBColor(15));
    return {y1, yn};
}

void DrawInertiaTexts(const Sheet& sh, const BeamLineModel& m, double planWidth, double planHeight) {
    const double cL = m.SheetCL, cR = m.SheetCR;
    // Left support face, middle of the clear span and right support face. With L = 6, cL = 0.3 and
    // cR = 0.5 the middle is 2.9 m, halfway between 0.3 and 5.5. The last column is held 100
    // pixels inside the plan's right edge to leave room for its text.
    const double xs[3] = {sh.X(cL), sh.X((m.L + cL - cR) / 2), std::min(sh.X(m.L - cR), planWidth - 100)};
    for (int j = 0; j < 3; ++j) {
        DrawSmallText("Yt=" + common::FormatNum(m.Yt[j], "###0.#"), xs[j], 395, 15);
        // The ratio shown is capped at 1, and a section without gross inertia shows 0 instead of
        // dividing by zero.
        const double r = m.Ig[j] > 0 ? std::min(1.0, m.Ie[j] / m.Ig[j]) : 0.0;
        DrawArialText("Ief / Ic =" + common::FormatNum(r, "0.00"), xs[j], 385, 15, 8, 0);
    }
    DrawArialText("Iefo  = " + common::FormatNum(m.Iefo, "####0.00########") + " m4", 700, planHeight - 45, 15, 8, 1);
}

void DrawDeflection(const Sheet& sh, const BeamLineModel& m, double planWidth, const std::string& checkText) {
    gui::Picture& p = *sh.p;
    double fd = m.Drawn;
    // Only avoids the division by zero below; the arrow is then still 20 pixels long, because its
    // length is fd times the scale made from fd.
    if (fd == 0) fd = 10;
    const double kd = std::abs(20 / fd);
    for (int i = 1; i <= LineStations; ++i) {
        const double y = 410 - m.ElasticCurve[i] * kd, yp = 410 - m.ElasticCurve[i - 1] * kd;
        const double xp = sh.X(m.x[i]), xq = sh.X(m.x[i - 1]);
        if (i == 1 || i == LineStations) p.Line(xp, 410, xp, y, QBColor(14));
        if (i >= 2) p.Line(xp, y, xq, yp, QBColor(14));
    }
    const double xMax = m.x[std::clamp(m.MaxStation, 0, LineStations)];
    const double xf = sh.X(xMax);
    // A positive value points down from the axis at row 410 to 430, a negative one up to 390. The
    // swap keeps ya as the upper end, and the arrow is then drawn once in each direction.
    double ya = 410, yb = 410 + fd * kd;
    if (fd < 0) std::swap(ya, yb);
    DrawArrowWithText("", xf, ya, xf, yb, 12);
    DrawArrowWithText("", xf, yb, xf, ya, 12);
    const double xt = std::min(xf, planWidth - 120);
    DrawArialText(common::FormatNum(m.Results[1] * 1000, "###0.00") +
                      common::LangText(" mm (elastik sehim)", " mm (elastic deflection)"),
                  xt + 3, 445, 15, 8, 0);
    // On a line with finite element results whose last span is numbered above BeamCount, only the
    // elastic value is shown.
    if (!m.Fea || m.Spans.back().Beam <= m.BeamCount) {
        DrawArialText(common::FormatNum(m.Results[2] * 1000, "###0.00") +
                          common::LangText(" mm (ani sehim)", " mm (inelastic deflection)"),
                      xt + 3, 455, 15, 8, 0);
        DrawArialText(common::FormatNum(m.Results[3] * 1000, "###0.00") +
                          common::LangText(" mm (uzun süreli sehim)", " mm (long time deflection)"),
                      xt + 3, 465, 15, 8, 0);
    }
    // A maximum within the first metre puts the deflection values near the left edge, so the check
    // text moves right to stay clear of them.
    const double xc = xMax < 1 ? 350 : 150;
    DrawArialText("max f=L/" + common::FormatNum(m.Divisor, "0.##") + "=" + common::FormatNum(m.Allowed, "0.##") +
                      " mm   " + checkText,
                  xc, 445, 15, 8, 0);
    const std::string pos = common::LangText("Xac =", "Xsp =") + common::FormatNum(xMax, "0.##");
    DrawHorizontalDimension(pos, 30, 200, sh.s * xMax);
    DrawSmallText(pos, sh.s * xMax / 2 + 30, 407, 15);
}

}  // namespace

void ForgetBeamLoadIndex() {
    // Clearing Built forces the next LoadsByMember to read again even when all counts are
    // unchanged.
    Index = LoadIndex{};
    ForgetLoadOwners();
}

namespace {

bool LineLoadable(std::int32_t beam) {
    // The range is tested before Entry indexes the table, so the order of these conditions
    // matters.
    if (beam < 1 || !Model.BeamTable.InRange(beam) || Entry(beam).V15 != 0) return false;
    return rt::Files.IsOpen(model::BeamFileNo) && rt::Files.IsOpen(model::BeamRebarFileNo);
}

}  // namespace

bool LoadBeamLineModel(BeamLineModel& m, std::int32_t beam, std::int32_t mode) {
    // Tested before the reset, so a beam refused here leaves the caller's model untouched. The
    // reset itself is needed because LoadBeamLineInputs renews only the inputs, not the results a
    // reused model holds.
    if (!LineLoadable(beam)) return false;
    m = BeamLineModel{};
    return LoadBeamLineInputs(m, beam, mode);
}

bool LoadBeamLineInputs(BeamLineInputs& m, std::int32_t beam, std::int32_t mode, const BeamLineWalk* walked,
                        bool later) {
    if (!LineLoadable(beam)) return false;
    // The span list's storage, and that of its spans' loads and openings, is
    // kept from the line these inputs held before: every field of every span
    // is written afresh below (its crossings, when left due, by
    // WorkOutDueInputs), and a line that gets no check holds no span.
    std::vector<DeflectionSpan> spans = std::move(m.Spans);
    m = BeamLineInputs{};
    m.Spans = std::move(spans);
    // Used for every refusal after the reset. The given beam and the options may already be set by
    // then, so the empty span list marks a line without a check.
    const auto none = [&m] {
        m.Spans.clear();
        return false;
    };
    m.Given = beam;
    m.Mode = mode;
    m.BeamCount = Model.BeamCount;
    m.Fea = ResultFiles.FeaResultsFlag == 1;
    m.FeaTables = &FeaTables;
    m.Opt = DeflectionCheck.Options;
    // A cover set in the section design state takes precedence over the one in the check's
    // options.
    if (engineering::SectionDesign.BeamCover > 0) m.Opt.ConcreteCover = engineering::SectionDesign.BeamCover;
    m.RebarIncreasePercent = DeflectionCheck.RebarIncreasePercent;
    if (beam > Model.BeamCount && Model.SlabBeamCount > 0 && !m.Fea && rt::Files.IsOpen(model::BmcFileNo)) {
        model::BmcRecord bmc;
        rt::Get(model::BmcFileNo, beam, bmc);
        if (bmc.Get(model::BmcRecord::StripDataFlag) == 1) m.LoadFactor = bmc.Get(model::BmcRecord::ColumnStripRatioSpan);
    }
    BeamLineValues v;
    if (walked && walked->Walked) {
        v = walked->Values;
        // The chain limits are read from the shared BeamLine below, so a kept walk has to be put
        // back there just as if the line had been walked now.
        BeamLine = walked->Line;
    } else {
        BeamSpanDesign(v, beam, 0);
    }
    if (v.Lc < 0.2) return none();
    // Without a concrete modulus there is no stiffness to integrate: the line
    // is left as a short one is.
    if (ConcreteModulusOf(beam) <= 0) return none();
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    if (first < 1 || last < first) return none();
    m.L = v.L;
    const LoadIndex& index = LoadsByMember();
    const bool fullSpan = m.Opt.FullSpanLoad;
    // The spans of a chain have consecutive numbers: a chain from 12 to 14 gives three spans, and
    // beam 13 is at index 1.
    m.Spans.resize(static_cast<std::size_t>(last - first) + 1);
    for (std::int32_t k = first; k <= last; ++k) {
        DeflectionSpan& s = m.Spans[static_cast<std::size_t>(k - first)];
        s.Beam = k;
        rt::Get(model::BeamFileNo, k, s.Record);
        rt::Get(model::BeamRebarFileNo, k, s.Rebar);
        const model::BeamEntry& e = Entry(k);
        if (!later) {
            s.S = Cross(e.LineAxis, e.StartAxis);
            s.E = Cross(e.LineAxis, e.EndAxis);
        }
        // With the full-span option this value stands as the line load; otherwise ReadBeamLoads is
        // called for the span first.
        double w = e.V4 / 100.0;
        // The span's record is the one just read: nothing since writes one.
        if (!fullSpan) ReadBeamLoads(k, s.Record, w);
        s.LineLoad = w;
        // A reused span still holds the loads of an earlier line, so a member without loads must
        // be cleared explicitly; the openings below follow the same rule.
        if (auto it = index.Loads.find(k); it != index.Loads.end()) s.Loads = it->second;
        else s.Loads.clear();
        // Beams above BeamCount are numbered from 27001 in the opening table: with BeamCount =
        // 120, beam 123 is looked up as 27003.
        const std::int32_t key = k > Model.BeamCount ? k + 27000 - Model.BeamCount : k;
        if (auto it = index.Openings.find(key); it != index.Openings.end()) s.Openings = it->second;
        else s.Openings.clear();
    }
    m.EndCondition = BeamEndCondition(first, m.Spans.front().Record, m.Spans.back().Record);
    const int C = m.EndCondition;
    // End conditions 1, 3 and 5 have no support width at the left end, and 2, 4 and 5 none at the
    // right. Condition 3 thus gives 0 at the left and a2 at the right.
    m.SheetCL = C == 1 || C == 3 || C == 5 ? 0.0 : v.a1;
    m.SheetCR = C == 2 || C == 4 || C == 5 ? 0.0 : v.a2;
    m.CrossingsDue = later;
    m.LeftNeighbour = m.Spans.front().Record.Get(BeamRecord::PreviousSpan);
    m.RightNeighbour = m.Spans.back().Record.Get(BeamRecord::NextSpan);
    // A neighbour number outside the table is set to 0, so later code can take a number of at
    // least 1 as proof that the neighbour's rebar record was read.
    if (m.LeftNeighbour >= 1 && Model.BeamTable.InRange(m.LeftNeighbour))
        rt::Get(model::BeamRebarFileNo, m.LeftNeighbour, m.LeftRebar);
    else
        m.LeftNeighbour = 0;
    if (m.RightNeighbour >= 1 && Model.BeamTable.InRange(m.RightNeighbour))
        rt::Get(model::BeamRebarFileNo, m.RightNeighbour, m.RightRebar);
    else
        m.RightNeighbour = 0;
    m.Mat = MaterialsOf(beam);
    if (!model::BeamSectionsWithoutFlanges(m.Opt.RectangularBeamOption)) {
        const model::BeamEntry& e = Entry(beam);
        // The flanges' span factor follows the code the analysis stored in
        // the line's last span, the record read last.
        const BeamRecord& lr = m.Spans.back().Record;
        m.FlangesDue = {true, e.LineAxis / 1000, lr.Get(BeamRecord::LeftSlab), lr.Get(BeamRecord::RightSlab),
                        lr.Get(BeamRecord::EndCondition), v.Lc};
        // The crossings are already done in this case, so only the flanges are worked out here.
        if (!later) WorkOutDueInputs(m);
    }
    return true;
}

// Each part clears its due flag once done, so a second call changes nothing. The flange arguments
// were stored during loading, so no record has to be read here.
void WorkOutDueInputs(BeamLineInputs& m) {
    if (m.CrossingsDue) {
        // Read-only, so the lines worked out side by side write nothing of the table.
        const auto& beams = std::as_const(Model).BeamTable;
        for (DeflectionSpan& s : m.Spans) {
            const model::BeamEntry& e = beams[s.Beam];
            s.S = Cross(e.LineAxis, e.StartAxis);
            s.E = Cross(e.LineAxis, e.EndAxis);
        }
        m.CrossingsDue = false;
    }
    BeamLineInputs::FlangeArguments& a = m.FlangesDue;
    if (!a.Due) return;
    m.Flanges = BeamEffectiveFlanges(m.Given, a.Family, a.Span, a.Slab1, a.Slab2, a.EndCondition);
    a.Due = false;
}

void StoreLineDeflectionCheck(const BeamLineModel& m, std::int32_t beam, std::int32_t mode) {
    for (int i = 1; i <= 3; ++i) DeflectionCheck.Results[i] = static_cast<float>(m.Results[i]);
    const bool concrete = Entry(beam).ProfileNumber == 0;
    // Mode 1 counts a failing line once, by its given beam; mode 2 counts in the loop below, once
    // for each passing concrete span.
    if (mode == 1 && !m.Passes && concrete) ++DeflectionCheck.Count;

    DeflectionCheck.FlagsChanged = false;
    for (const DeflectionSpan& s : m.Spans) {
        BeamRecord r;
        BeamRebarRecord k;
        // Both records are read again rather than taken from the model, so that fields written
        // since the loading are kept; only the fields set below change.
        rt::Get(model::BeamFileNo, s.Beam, r);
        rt::Get(model::BeamRebarFileNo, s.Beam, k);
        std::int16_t flags = k.Get(BeamRebarRecord::DesignWarnings);
        // Only the bit of value 2 belongs to this check. Flags of 5 become 7 when the line fails
        // and return to 5 when it passes.
        flags = static_cast<std::int16_t>(m.Passes ? (flags & ~2) : (flags | 2));
        k.Set(BeamRebarRecord::DesignWarnings, flags);
        const bool spanConcrete = Entry(s.Beam).ProfileNumber == 0;
        if (mode == 2 && m.Passes && spanConcrete) {
            // An increase below 1 leaves the stored increment as it is. The field holds one signed
            // byte, so 150 percent is stored as 127.
            if (m.RebarIncreasePercent >= 1)
                k.Set(BeamRebarRecord::DeflectionIncrement,
                      static_cast<std::int8_t>(std::clamp(m.RebarIncreasePercent, 0, 127)));
            ++DeflectionCheck.Count;
        }
        // The copy in memory is compared and updated along with the record, so the views are
        // marked out of date only when a span's flags really differ.
        std::int16_t& copy = BeamStateFlagsOf(s.Beam);
        if (copy != flags) {
            copy = flags;
            DeflectionCheck.FlagsChanged = true;
            DeflectionCheck.MemberMarksChanged = true;
        }
        // Every span gets the same value, that of the whole line.
        r.Set(BeamRecord::LongTimeDeflection, DeflectionCheck.Results[3]);
        rt::Put(model::BeamFileNo, s.Beam, r);
        rt::Put(model::BeamRebarFileNo, s.Beam, k);
    }
}

void DrawBeamDetail(std::int32_t beam, std::int32_t mode) {
    // Without a picture, as in modes 1 and 2, everything is still computed and stored; only the
    // drawing is left out. The picture is cleared before the loading, so a beam that cannot be
    // loaded leaves no old sheet behind.
    gui::Picture* pic = mode == 0 ? CurrentResultPicture() : nullptr;
    const double planWidth = MainState.PlanWidth, planHeight = MainState.PlanHeight;
    if (pic) {
        // Result pictures are black.
        pic->SetBackColor(QBColor(0));
        pic->Cls();
    }
    // The explanatory picture of the short-time deflection below the sheet.
    if (pic && planHeight >= 661) pic->PaintPicture(DetailPicture("Picture1", 8), 10, planHeight - 200);
    BeamLineModel m;
    if (!LoadBeamLineModel(m, beam, mode)) return;
    const double screen = MainState.ScreenWidthPx > 0 ? MainState.ScreenWidthPx : 1024;
    // The line fills the screen width less 100 pixels: at 1024 pixels and 6 m the scale is 924 / 6
    // = 154 pixels per m.
    Sheet sh{pic, (screen - 100) / m.L};
    BuildLineLoads(m);
    // Needs the station loads built just before; the shear and moment diagrams can be drawn only
    // after it.
    SolveLineStatics(m);
    const double cLd = m.SheetCL, cRd = m.SheetCR;
    if (pic) {
        pic->Line(30, 400, sh.X(m.L), 410, QBColor(10), gui::BoxMode::Box);
        pic->Line(31, 401, sh.X(cLd), 409, QBColor(2), gui::BoxMode::Filled);
        pic->Line(sh.X(m.L - cRd), 401, 29 + sh.s * m.L, 409, QBColor(2), gui::BoxMode::Filled);
        DrawLoadCurve(sh, m, cLd, cRd);
        DrawShear(sh, m);
    }
    std::pair<double, double> rows{300, 300};
    if (pic) rows = DrawMoment(sh, m);
    ComputeLineDeflection(m);
    // Stands before the return for a missing picture, because the check modes depend on the
    // outcome being stored.
    StoreLineDeflectionCheck(m, beam, mode);
    const std::string checkText = m.Passes ? common::LangText("Sehim yeterli", "Deflection Ok.")
                                           : common::LangText("Sehim yetersiz !!", "Deflection critical !!");
    if (!pic) return;
    DrawInertiaTexts(sh, m, planWidth, planHeight);
    DrawDeflection(sh, m, planWidth, checkText);
    const std::string letter = common::ElementLetter(beam > Model.BeamCount ? "M" : "K");
    PrintOnPicture(letter + std::to_string(Entry(beam).Number) +
                   common::LangText(" KIRISI SEHIM VE CATLAK KONTROLU", " BEAM DEFLECTION AND CRACK CONTROL"));
    DrawSmallText(common::LangText("YUK EGRISI", "LOAD CURVE"), 100, 100, 12);
    DrawSmallText(common::LangText("KESME KUVVETI", "SHEAR DIAGRAM"), 100, 180, 12);
    DrawSmallText(common::LangText("MOMENT DIYAGRAMI", "    MOMENT DIAGRAM"), 250, 290, 12);
    DrawSmallText(common::LangText("SEHIM EGRISI", "DEFLECTION CURVE"), 250, 385, 12);
    DrawSmallText("T=" + Num2(m.VL) + "t", 35, 150, 15);
    DrawSmallText("T=" + Num2(m.VR) + "t", sh.s * m.L - 20, 170, 15);
    // The label rows of the moment diagram already lie 5 pixels above its
    // first and last point.
    if (m.ML != 0) DrawSmallText("M=" + Num2(m.ML) + "tm", 40, rows.first, 15);
    if (m.MR != 0) DrawSmallText("M=" + Num2(m.MR) + "tm", sh.s * m.L - 20, rows.second, 15);
    const double xf = m.x[std::clamp(m.MaxStation, 0, LineStations)];
    if (m.Mspan != 0) DrawSmallText("Mac=" + Num2(m.Mspan) + "tm", sh.s * xf + 20, 320, 15);
    // Crack width of the given beam's tension face.
    BeamRebarRecord own;
    rt::Get(model::BeamRebarFileNo, beam, own);
    const BeamRebarRecord* nb = nullptr;
    const int C = m.EndCondition;
    // The neighbour's reinforcement matters only for end condition 3 at the right and 4 at the
    // left; otherwise the crack width is worked out from the given beam's record alone.
    if (C == 3 && m.RightNeighbour >= 1) nb = &m.RightRebar;
    if (C == 4 && m.LeftNeighbour >= 1) nb = &m.LeftRebar;
    m.CrackWidth = LineCrackWidth(m, own, nb, beam > Model.BeamCount, Entry(beam).Width);
    // A negative width means there is no value to show and is printed as a dash.
    const std::string wk = m.CrackWidth < 0 ? std::string("-") : common::FormatNum(m.CrackWidth, "##0.00");
    DrawArialText("Wk=" + wk + common::LangText("mm (catlak k.)", "mm (crack)    "), xf < 1 ? 350 : 150, 460, 15, 8, 0);
    // The beam's new check state shows in an open 3D view.
    if (DeflectionCheck.FlagsChanged) RefreshBeamInShownView(beam, BeamStateFlagsOf(beam) != 0);
}

void BeamDeflectionCrackCheck(std::int32_t beam) { DrawBeamDetail(beam, 1); }

}  // namespace virmon
