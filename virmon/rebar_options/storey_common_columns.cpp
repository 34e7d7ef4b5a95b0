// The column and wall-panel sections of the storey common reinforcement pass.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {

namespace {

using model::Model;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using PR = model::PmxRecord;

// Copied as one set when the ties of one column replace those of another; the extra legs belong to
// it because TieArea counts them.
const std::initializer_list<model::I16> TieFields = {VR::TieDiameter, VR::TieSpacing, VR::TieSpacingConfined,
                                                     VR::TieLegCode,  VR::TiePattern, VR::ExtraLegsX,
                                                     VR::ExtraLegsY};
const std::initializer_list<model::I16> PanelTieFields = {VR::TieDiameter, VR::TieSpacing, VR::TieSpacingConfined,
                                                          VR::TieLegCode, VR::TiePattern};
// The design steel areas of a polygon column, which travel with its bar lines whenever those are
// copied.
const model::R32 DesignValues[6] = {VR::CaseSteelAreaX(1), VR::CaseSteelAreaX(2), VR::CaseSteelAreaX(3),
                                    VR::CaseSteelAreaY(1), VR::CaseSteelAreaY(2), VR::CaseSteelAreaY(3)};

// The tens and units of the leg code are added to the extra legs and two more. Code 32 without
// extra legs gives 3 + 2 + 2 = 7 legs, code 0 gives 2.
double TieArea(const VR& r) {
    const int code = r.Get(VR::TieLegCode);
    const int T = code / 10, U = code - 10 * T;
    const double legs = T + U + r.Get(VR::ExtraLegsX) + r.Get(VR::ExtraLegsY) + 2;
    return legs * BarAreaPerMetre(r.Get(VR::TieDiameter), r.Get(VR::TieSpacing), 0);
}

struct ColumnPlace {
    std::int32_t node = 0;
    int code = 0;  // section code of its column line
    float x = 0, y = 0;
};

// A node out of range leaves code 0 and the point (0, 0). Such a column finds no similar one,
// since SameSection refuses code 0.
ColumnPlace PlaceOf(std::int32_t c) {
    ColumnPlace p;
    const std::int32_t number = Model.ColumnTable[c].Number;
    p.node = model::MemberInStorey(number, Model.ColumnDivisor);
    using Nodes = decltype(Model.NodeTable);
    if (!Nodes::InRange(p.node)) return p;
    const model::NodeEntry& n = Model.NodeTable[p.node];
    p.code = n.Kind;
    p.x = common::AxisCrossX(n.XAxisId, n.YAxisId);
    p.y = common::AxisCrossY(n.XAxisId, n.YAxisId);
    return p;
}

// Expects both columns to have the given code, which the caller has compared before. Codes other
// than 1, 2 and 3 are refused.
bool SameSection(std::int32_t a, std::int32_t b, int code) {
    const model::ColumnEntry &x = Model.ColumnTable[a], &y = Model.ColumnTable[b];
    if (code == 1) return x.SizeX == y.SizeX && x.SizeY == y.SizeY;
    if (code == 2) return x.SizeX == y.SizeX;
    if (code == 3) {
        // Polygon columns follow the others in the column table: with a ColumnCount of 200, column
        // 203 is polygon entry 3. A column within the first 200 gives a number below 1.
        const std::int32_t pa = a - Model.ColumnCount, pb = b - Model.ColumnCount;
        using Polygons = decltype(Model.PolygonColumnTable);
        return Polygons::InRange(pa) && Polygons::InRange(pb) &&
               Model.PolygonColumnTable[pa].OutlineTag == Model.PolygonColumnTable[pb].OutlineTag;
    }
    return false;
}

// The bar lines of the polygon columns: record numbers per column, kept up
// to date as the pass rewrites them.
class BarLines {
public:
    // The number of the last record in the file, from which Copy counts on when it appends; 0 when
    // the file is not open.
    BarLines() { records_ = rt::Files.IsOpen(model::PmxFileNo) ? rt::LOF(model::PmxFileNo) / PR::Size : 0; }
    // Asks the index once per column and answers from the map afterwards, because the index is not
    // renewed until the pass ends. The reference returned stays valid while other columns are
    // added, as an unordered_map does not move its elements.
    std::vector<std::int32_t>& Of(std::int32_t column) {
        auto it = lines_.find(column);
        if (it == lines_.end()) it = lines_.emplace(column, model::PmxRecordsOf(column)).first;
        return it->second;
    }
    // Just the record numbers are kept in memory; the contents come from the file each time, so
    // lines rewritten by Copy are seen.
    std::vector<PR> Read(std::int32_t column) {
        std::vector<PR> out;
        for (std::int32_t n : Of(column)) {
            PR p;
            rt::Get(model::PmxFileNo, n, p);
            out.push_back(p);
        }
        return out;
    }
    // The source's lines written as the target's.
    void Copy(const std::vector<PR>& source, std::int32_t target) {
        std::vector<std::int32_t>& own = Of(target);
        std::vector<std::int32_t> written;
        // Overwrites the target's own records first and appends the rest. With 5 source lines and
        // 3 own records, three are reused and two are added at the end of the file.
        for (std::size_t k = 0; k < source.size(); ++k) {
            long long record = 0;
            PR p;
            if (k < own.size()) {
                record = own[k];
                // Read before writing, so fields that are not copied below keep their value in a
                // reused record.
                rt::Get(model::PmxFileNo, record, p);
            } else {
                record = ++records_;
            }
            p.Set(PR::Member, static_cast<std::int16_t>(target));
            for (model::I16 f : {PR::LineCode, PR::Diameter, PR::BarCount}) p.Set(f, source[k].Get(f));
            for (model::R32 f : {PR::AX, PR::AY, PR::BX, PR::BY}) p.Set(f, source[k].Get(f));
            rt::Put(model::PmxFileNo, record, p);
            written.push_back(static_cast<std::int32_t>(record));
        }
        // Surplus records stay in the file but get member 0, which detaches them from the column.
        // With 2 source lines and 3 own records, the third is released this way.
        for (std::size_t k = source.size(); k < own.size(); ++k) {
            PR p;
            rt::Get(model::PmxFileNo, own[k], p);
            p.Set(PR::Member, std::int16_t{0});
            rt::Put(model::PmxFileNo, own[k], p);
        }
        // Replaced after both loops, since own is a reference into the map and they still need the
        // old numbers.
        own = written;
        changed_ = true;
    }
    // The index is dropped once, when the pass leaves its scope, and not at all if no line was
    // copied.
    ~BarLines() {
        if (changed_) model::InvalidatePmxIndex();
    }
    // Two copies would count records_ separately and could append to the same record number.
    BarLines(const BarLines&) = delete;
    BarLines& operator=(const BarLines&) = delete;

private:
    long long records_ = 0;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> lines_;
    bool changed_ = false;
};

// An empty list gives 0, so a polygon column without lines counts as having no steel.
double LinesArea(const std::vector<PR>& lines) {
    double a = 0;
    for (const PR& p : lines) a += BarArea(p.Get(PR::BarCount), p.Get(PR::Diameter));
    return a;
}

}  // namespace

void ArrangeCommonColumns(StoreyCommonRun& run) {
    const std::int32_t columns = [] {
        // Stops at the first entry without a number, or at 15001.
        std::int32_t n = 0;
        while (n < 15001 && Model.ColumnTable[n + 1].Number != 0) ++n;
        return n;
    }();
    std::vector<ColumnPlace> places(static_cast<std::size_t>(columns) + 1);
    PlanPointIndex index;
    for (std::int32_t c = 1; c <= columns; ++c) {
        places[static_cast<std::size_t>(c)] = PlaceOf(c);
        index.Add(places[static_cast<std::size_t>(c)].x, places[static_cast<std::size_t>(c)].y, c);
    }
    index.Finish();
    // One object for the whole pass, so the numbers of appended records go on from column to
    // column.
    BarLines bars;
    const int rule = run.Inputs.CopyRule;
    for (std::int32_t i = 1; i <= columns; ++i) {
        const int storey = model::MemberStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor);
        if (!run.IsReference(storey)) continue;
        const ColumnPlace& pi = places[static_cast<std::size_t>(i)];
        std::vector<std::int32_t> similar;
        for (std::int32_t j : index.Near(pi.x, 0.1f)) {
            if (similar.size() >= MaxSimilarMembers) break;
            if (!run.SimilarOf(storey, model::MemberStorey(Model.ColumnTable[j].Number, Model.ColumnDivisor))) continue;
            const ColumnPlace& pj = places[static_cast<std::size_t>(j)];
            if (pj.code != pi.code) continue;
            // Columns on the same node match without a distance test; on different nodes they must
            // stand within 0.1 of each other in plan.
            if (pj.node != pi.node && common::Hypot(pj.x - pi.x, pj.y - pi.y) > 0.1f) continue;
            if (SameSection(i, j, pi.code)) similar.push_back(j);
        }
        if (similar.empty()) continue;
        // Read once and kept through all sweeps, so what the reference gains from one similar
        // column is what the next one is compared with.
        VR ref;
        rt::Get(model::VerticalRebarFileNo, i, ref);
        std::vector<PR> refLines;
        double refLinesArea = 0;
        // Bar lines exist for comparison under code 3 alone; for the other codes refLines stays
        // empty and is not used.
        if (pi.code == 3) {
            refLines = bars.Read(i);
            refLinesArea = LinesArea(refLines);
        }
        run.Counts.Sweeps += RunSweeps(similar.size(), [&](std::size_t place, int) {
            const std::int32_t j = similar[place - 1];
            VR sim;
            rt::Get(model::VerticalRebarFileNo, j, sim);
            CommonVisit<VR> visit{ref, sim, rule};
            int& simMarks = visit.SimilarMarks;
            int& refMarks = visit.ReferenceMarks;
            auto compare = [&](int bit, double aR, double aS, bool refHas, bool simHas, std::initializer_list<model::I16> fields) {
                visit.Compare(bit, aR, aS, refHas, simHas, fields);
            };
            // Ties are compared for all section codes, the main bars as a pair for codes 1 and 2,
            // and the web bars for code 1.
            compare(1, TieArea(ref), TieArea(sim), ref.Get(VR::TieDiameter) >= 1, sim.Get(VR::TieDiameter) >= 1, TieFields);
            if (pi.code == 1 || pi.code == 2)
                compare(2, BarArea(ref.Get(VR::MainBarCount), ref.Get(VR::MainBarDiameter)),
                        BarArea(sim.Get(VR::MainBarCount), sim.Get(VR::MainBarDiameter)), ref.Get(VR::MainBarDiameter) >= 1,
                        sim.Get(VR::MainBarDiameter) >= 1, {VR::MainBarCount, VR::MainBarDiameter});
            if (pi.code == 1)
                compare(4, BarOrMeshArea(ref.Get(VR::WebBarCount), ref.Get(VR::WebBarCode)),
                        BarOrMeshArea(sim.Get(VR::WebBarCount), sim.Get(VR::WebBarCode)), ref.Get(VR::WebBarCode) >= 1,
                        sim.Get(VR::WebBarCode) >= 1, {VR::WebBarCount, VR::WebBarCode});
            if (pi.code == 3) {
                const std::vector<PR> simLines = bars.Read(j);
                const double aS = LinesArea(simLines);
                // The similar column must hold about 0.1 percent more to win. Against 20 in the
                // reference, 20.01 counts as 19.99 and loses, while 20.1 counts as 20.08 and wins.
                // A winner is copied back under rule 1; under rule 0 both columns keep their
                // lines.
                if (static_cast<float>(0.999f * aS) >= refLinesArea) {
                    if (rule == 1) {
                        bars.Copy(simLines, i);
                        // Lines and design values move together, so the record keeps the areas
                        // that belong to the bars it now has.
                        for (model::R32 f : DesignValues) ref.Set(f, sim.Get(f));
                        // The reference hands on the lines it now holds.
                        refLines = simLines;
                        refLinesArea = aS;
                        // Bit 2 also stands for the main bars, which are not compared for code 3,
                        // so the two uses do not meet.
                        refMarks |= 2;
                    }
                } else {
                    bars.Copy(refLines, j);
                    for (model::R32 f : DesignValues) sim.Set(f, ref.Get(f));
                    simMarks |= 2;
                }
            }
            // Set on each visit, also with no marks, so the record shows which reference it was
            // last compared with.
            sim.Set(VR::CommonSourceMember, static_cast<std::int16_t>(i));
            sim.Set(VR::CommonChangeMarks, static_cast<std::int16_t>(simMarks));
            rt::Put(model::VerticalRebarFileNo, j, sim);
            ++run.Counts.ColumnVisits;
            // The reference is written just when it took something over; the same condition is
            // returned to RunSweeps as the sign of a change.
            if (refMarks != 0) {
                ref.Set(VR::CommonChangeMarks, static_cast<std::int16_t>(refMarks));
                rt::Put(model::VerticalRebarFileNo, i, ref);
            }
            return refMarks != 0;
        });
    }
}

void ArrangeCommonPanels(StoreyCommonRun& run) {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    // Without panel records or with the panel file closed there is nothing to arrange, and the
    // pass ends before it reads.
    if (panels <= 0 || !rt::Files.IsOpen(model::PanelFileNo)) return;
    struct PanelPlace {
        std::int32_t beam = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // Indexed by panel record number, with element 0 unused.
    std::vector<PanelPlace> places(static_cast<std::size_t>(panels) + 1);
    PlanPointIndex index;
    using Beams = decltype(Model.BeamTable);
    for (std::int32_t p = 1; p <= panels; ++p) {
        VM m;
        rt::Get(model::PanelFileNo, p, m);
        PanelPlace& q = places[static_cast<std::size_t>(p)];
        q.beam = m.Get(VM::PanelLink);
        // A panel counts if it links to a beam entry marked as a panel beam. Otherwise beam 0
        // marks the place as empty; it is not put into the index and is skipped as a reference.
        if (!Beams::InRange(q.beam) || Model.BeamTable[q.beam].V15 == 0) {
            q.beam = 0;
            continue;
        }
        const model::BeamEntry& e = Model.BeamTable[q.beam];
        // A panel's position in plan is that of its linked beam, from the start axis to the end
        // axis.
        q.x1 = common::AxisCrossX(e.LineAxis, e.StartAxis);
        q.y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        q.x2 = common::AxisCrossX(e.LineAxis, e.EndAxis);
        q.y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        index.Add(q.x1, q.y1, p);
    }
    index.Finish();
    const int rule = run.Inputs.CopyRule;
    for (std::int32_t I = 1; I <= panels; ++I) {
        const PanelPlace& pi = places[static_cast<std::size_t>(I)];
        if (pi.beam == 0) continue;
        const model::BeamEntry& b = Model.BeamTable[pi.beam];
        const int storey = model::MemberStorey(b.Number, Model.BeamDivisor);
        if (!run.IsReference(storey)) continue;
        std::vector<std::int32_t> similar;
        for (std::int32_t J : index.Near(pi.x1, 0.1f)) {
            if (similar.size() >= MaxSimilarMembers) break;
            const PanelPlace& pj = places[static_cast<std::size_t>(J)];
            if (pj.beam == 0) continue;
            const model::BeamEntry& c = Model.BeamTable[pj.beam];
            if (!run.SimilarOf(storey, model::MemberStorey(c.Number, Model.BeamDivisor))) continue;
            // Both ends must agree within 0.1, start with start and end with end.
            if (common::Hypot(pj.x1 - pi.x1, pj.y1 - pi.y1) > 0.1f || common::Hypot(pj.x2 - pi.x2, pj.y2 - pi.y2) > 0.1f) continue;
            // Width alone decides here, so panels of different depth can still be similar, unlike
            // beams.
            if (c.Width == b.Width) similar.push_back(J);
        }
        if (similar.empty()) continue;
        VR ref;
        rt::Get(model::PanelRebarFileNo, I, ref);
        run.Counts.Sweeps += RunSweeps(similar.size(), [&](std::size_t place, int) {
            const std::int32_t J = similar[place - 1];
            VR sim;
            rt::Get(model::PanelRebarFileNo, J, sim);
            CommonVisit<VR> visit{ref, sim, rule};
            int& simMarks = visit.SimilarMarks;
            int& refMarks = visit.ReferenceMarks;
            auto compare = [&](int bit, double aR, double aS, bool refHas, bool simHas, std::initializer_list<model::I16> fields) {
                visit.Compare(bit, aR, aS, refHas, simHas, fields);
            };
            // Ties of panels are weighed by the shear steel area stored in the record, where
            // columns work it out from legs and spacing.
            compare(1, ref.Get(VR::ShearSteelArea), sim.Get(VR::ShearSteelArea), ref.Get(VR::TieDiameter) >= 1,
                    sim.Get(VR::TieDiameter) >= 1, PanelTieFields);
            compare(2, BarArea(ref.Get(VR::MainBarCount), ref.Get(VR::MainBarDiameter)),
                    BarArea(sim.Get(VR::MainBarCount), sim.Get(VR::MainBarDiameter)), ref.Get(VR::MainBarDiameter) >= 1,
                    sim.Get(VR::MainBarDiameter) >= 1, {VR::MainBarCount, VR::MainBarDiameter});
            // The web steel may be bars or a mesh, depending on the code, so count and code are
            // always handed over together.
            compare(4, BarOrMeshArea(ref.Get(VR::WebBarCount), ref.Get(VR::WebBarCode)),
                    BarOrMeshArea(sim.Get(VR::WebBarCount), sim.Get(VR::WebBarCode)), ref.Get(VR::WebBarCode) >= 1,
                    sim.Get(VR::WebBarCode) >= 1, {VR::WebBarCount, VR::WebBarCode});
            sim.Set(VR::CommonSourceMember, static_cast<std::int16_t>(pi.beam));
            sim.Set(VR::CommonChangeMarks, static_cast<std::int16_t>(simMarks));
            rt::Put(model::PanelRebarFileNo, J, sim);
            ++run.Counts.PanelVisits;
            if (refMarks != 0) {
                ref.Set(VR::CommonChangeMarks, static_cast<std::int16_t>(refMarks));
                rt::Put(model::PanelRebarFileNo, I, ref);
            }
            // Tells RunSweeps that the reference changed, since similar panels visited earlier
            // have not yet been compared with its new bars.
            return refMarks != 0;
        });
    }
}

}  // namespace virmon
