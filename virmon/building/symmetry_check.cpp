/*
 * Compares the two halves of a building about one chosen axis and writes a report line for the
 * mismatches it finds. Coordinates are taken in a frame turned to that axis, u across it and v
 * along it, so both axis families share one path. Column positions are paired once, before the
 * storey loop; slabs and beams are gathered and paired anew on each storey. Candidates are filed
 * under their mirrored point, so a lookup at a member's own point finds its partner. Results are
 * read by table row, so the open result files must belong to the tables in memory.
 */
#include "virmon/building/symmetry_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/building/report_list.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::ElementLetter;
using common::LangText;

// Ids carry the family in their thousands: 1012 reads entry 12 of the X table, 2003 entry 3 of the
// Y table. The clamp keeps the index within 0 to 1000 for a stray id.
const common::AxisEntry& AxisOf(std::int32_t id) {
    return id > 2000 ? common::Axes.YAxisTable[std::clamp(id - 2000, 0, 1000)] : common::Axes.XAxisTable[std::clamp(id - 1000, 0, 1000)];
}

// Candidates of a partner search, bucketed by 0.2 m cells of the side and
// along coordinates, so that a search looks at its neighbourhood only.
class Buckets {
public:
    void Add(double u, double v, int index) { cells_[Key(Cell(u), Cell(v))].push_back(index); }
    // The first index (in table order) above `after` that passes `test`,
    // looked for around the point (u, v); 0 none.
    template <typename Test>
    int First(double u, double v, int after, Test&& test) const {
        // 0 doubles as "nothing yet", so stored indices must start at 1. Cells are visited by
        // place, not in table order, hence the smallest passing index is kept over all nine.
        int best = 0;
        const long cu = Cell(u), cv = Cell(v);
        // One cell to each side is enough because the callers' tests allow less than 0.2 m across
        // the axis (the mean of two coordinates within 0.1 m of it) and 0.1 m along it. A wider
        // tolerance in a test needs a larger cell, or partners are missed.
        for (long du = -1; du <= 1; ++du)
            for (long dv = -1; dv <= 1; ++dv) {
                const auto it = cells_.find(Key(cu + du, cv + dv));
                if (it == cells_.end()) continue;
                for (const int k : it->second)
                    if (k > after && (best == 0 || k < best) && test(k)) best = k;
            }
        return best;
    }

private:
    static long Cell(double x) { return static_cast<long>(std::floor(x / 0.2)); }
    static long long Key(long a, long b) { return (static_cast<long long>(a) << 32) ^ static_cast<unsigned long>(b); }
    std::unordered_map<long long, std::vector<int>> cells_;
};

// Turns plan coordinates into u across the symmetry axis and v along it. Mode 1 is about an X
// axis, placed by its x, so u is x; in mode 2 the roles swap. Mirroring then turns u into 2 *
// offset - u and leaves v alone.
struct Frame {
    int mode = 1;
    float offset = 0;
    double U(double x, double y) const { return mode == 1 ? x : y; }
    double V(double x, double y) const { return mode == 1 ? y : x; }
};

// Difference over the mean of the two values: 100 against 106 gives 2 * 6 / 206 = 0.058, over the
// 5 % limit used below, and 100 against 105 gives 0.049, under it. Two zero values give 0 instead
// of a division by zero.
double DifferenceRatio(double a, double b) {
    const double total = a + b;
    return total > 0 ? 2 * std::fabs(a - b) / total : 0;
}

std::string Percent(double ratio) {
    // The general number form: up to 15 significant digits, trailing zeros dropped.
    std::string t = rt::Str(ratio * 1000 / 10);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    return t;
}

std::string Whole(std::int64_t v) { return std::to_string(v); }

}  // namespace

// An axis of the symmetry axis's own family is looked up by mirrored offset and opposite slope,
// one of the other family by its reflection about the crossing point. The first match in table
// order wins.
bool MirrorAxis(std::int32_t symmetry, std::int32_t& axis) {
    if (symmetry <= 1000) return false;
    const bool symX = symmetry <= 2000, axisX = axis <= 2000;
    const model::ProjectModel& m = model::Model;
    if (symX == axisX) {
        const int count = symX ? m.XAxisCount : m.YAxisCount;
        const int base = symX ? 1000 : 2000;
        if (axis == symmetry) return axis - base != 0;
        const common::AxisEntry& a = AxisOf(axis);
        const common::AxisEntry& s = AxisOf(symmetry);
        for (int i = 1; i <= std::min(count, 1000); ++i) {
            const common::AxisEntry& e = AxisOf(base + i);
            // The symmetry axis must lie midway between the two offsets, and the slopes must
            // cancel. About an axis at 10 m, an axis at 4 m with slope 0.05 matches one at 16 m
            // with slope -0.05: 4 + 16 - 20 = 0.
            if (std::fabs(static_cast<double>(a.Coefficient2) + e.Coefficient2 - 2.0 * s.Coefficient2) < 0.01 &&
                std::fabs(a.Coefficient1 + e.Coefficient1) < 0.01f) {
                axis = base + i;
                return true;
            }
        }
        // Without an image the caller's id is overwritten here, whereas the search in the other
        // family below leaves it unchanged. A caller that still needs the id must pass a copy.
        axis = base;  // number 0
        return false;
    }
    const double x0 = common::AxisCrossX(axisX ? axis : symmetry, axisX ? symmetry : axis);
    const double y0 = common::AxisCrossY(axisX ? axis : symmetry, axisX ? symmetry : axis);
    const common::AxisEntry& a = AxisOf(axis);
    const double slope = a.Coefficient1;
    // The image keeps the crossing point and reverses the slope. An X axis through x0 = 5, y0 = 10
    // with slope 0.1 is x = 4 + 0.1 y; its image is x = 6 - 0.1 y, and 5 + 0.1 * 10 gives that
    // offset 6.
    const double mirrored = axisX ? x0 + slope * y0 : y0 + slope * x0;
    const int count = axisX ? m.XAxisCount : m.YAxisCount;
    const int base = axisX ? 1000 : 2000;
    for (int i = 1; i <= std::min(count, 1000); ++i) {
        const common::AxisEntry& e = AxisOf(base + i);
        // A sloped candidate must match the reflected line. A candidate with slope 0 is compared
        // with the axis itself, since a perpendicular axis is its own image; the search then ends
        // at the axis or at an earlier one in the same place.
        const bool pass = e.Coefficient1 != 0
                              ? std::fabs(e.Coefficient1 + slope) < 0.0001 && std::fabs(e.Coefficient2 - mirrored) < 0.0001
                              : std::fabs(e.Coefficient1 - a.Coefficient1) < 0.0001f && std::fabs(e.Coefficient2 - a.Coefficient2) < 0.0001f;
        if (pass) {
            axis = base + i;
            return true;
        }
    }
    return false;
}

void WriteBuildingSymmetry(ReportLines& out, std::int32_t mode, std::int32_t xAxis, std::int32_t yAxis) {
    const model::ProjectModel& m = model::Model;
    Frame f;
    f.mode = mode == 2 ? 2 : 1;
    const std::int32_t number = f.mode == 1 ? xAxis : yAxis;
    const std::int32_t symmetry = (f.mode == 1 ? 1000 : 2000) + number;
    f.offset = AxisOf(symmetry).Coefficient2;
    out.SetCaption(LangText("YAPI SIMETRI KONTROLU", "BUILDING SYMMETRICAL CHECK"));
    out.Clear();
    out.AddItem(Whole(number) + (f.mode == 1 ? "X" : "Y") +
                LangText(" SIMETRI AKSINA GORE ELEMAN KONTROLU", " CHECK MEMBER AROUND AXIS OF SYMMETRY"));

    const std::int32_t columnDivisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    const std::int32_t slabDivisor = m.SlabDivisor > 0 ? m.SlabDivisor : 100;
    const std::int32_t beamDivisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const int positions = std::min<int>(m.NodeCount, 10001);
    const auto axisX = [&](int p) { std::int32_t a = m.NodeTable[p].XAxisId; return a < 1000 ? a + 1000 : a; };
    const auto axisY = [&](int p) { std::int32_t a = m.NodeTable[p].YAxisId; return a < 1000 ? a + 2000 : a; };

    // Column positions: their points, the mirror test of their axes (one per
    // axis), and the candidates by place.
    std::vector<double> pu(static_cast<std::size_t>(positions) + 1), pv(static_cast<std::size_t>(positions) + 1);
    Buckets positionsByPlace;
    for (int p = 1; p <= positions; ++p) {
        const double x = common::AxisCrossX(axisX(p), axisY(p)), y = common::AxisCrossY(axisX(p), axisY(p));
        pu[static_cast<std::size_t>(p)] = f.U(x, y);
        pv[static_cast<std::size_t>(p)] = f.V(x, y);
        // Filed at the image point: with the axis at 10 m a position at u = 16 goes under 4, so a
        // search at the u = 4 of its partner finds it.
        positionsByPlace.Add(2.0 * f.offset - pu[static_cast<std::size_t>(p)], pv[static_cast<std::size_t>(p)], p);
    }
    std::map<std::int32_t, bool> mirrored;
    // MirrorAxis overwrites its argument, so it gets a copy, and the answer is kept per axis
    // because many positions can share one.
    const auto hasMirror = [&](std::int32_t axis) {
        const auto it = mirrored.find(axis);
        if (it != mirrored.end()) return it->second;
        std::int32_t a = axis;
        return mirrored[axis] = MirrorAxis(symmetry, a);
    };
    // The partner of each position (storey-independent), 0 none, -1 not symmetrical.
    std::vector<int> partnerOf(static_cast<std::size_t>(positions) + 1, 0);
    for (int p = 1; p <= positions; ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        // Positions of kind 3, on the axis or above it keep 0 and start no search of their own.
        // Rounding to float first lets a point that differs from the offset only beyond float
        // precision count as on the axis.
        if (m.NodeTable[p].Kind == 3 || !(static_cast<float>(pu[i]) < f.offset)) continue;
        if (!hasMirror(axisX(p)) || !hasMirror(axisY(p))) {
            partnerOf[i] = -1;
            continue;
        }
        const int j = positionsByPlace.First(pu[i], pv[i], p, [&](int k) {
            const std::size_t q = static_cast<std::size_t>(k);
            return m.NodeTable[k].Kind == m.NodeTable[p].Kind && std::fabs((pu[i] + pu[q]) / 2 - f.offset) < 0.1 &&
                   std::fabs(pv[i] - pv[q]) < 0.1;
        });
        partnerOf[i] = j == 0 ? -1 : j;
    }
    // Column rows per storey and position, in table order.
    std::vector<std::map<int, std::vector<int>>> columnRows(101);
    // The column number holds storey and position: with divisor 100, number 312 is position 12 of
    // storey 3. Rows with a storey outside 1 to 100 are left out, which keeps the index inside the
    // 101 entries.
    for (int r = 1; r <= std::min<int>(m.ColumnCount, 15001); ++r) {
        const int s = model::MemberStorey(m.ColumnTable[r].Number, columnDivisor);
        if (s >= 1 && s <= 100) columnRows[static_cast<std::size_t>(s)][model::MemberInStorey(m.ColumnTable[r].Number, columnDivisor)].push_back(r);
    }
    const auto axialSum = [](int row) {
        model::VerticalMemberRecord rec;
        rt::Get(model::ColumnFileNo, row, rec);
        double sum = 0;
        for (int lc = 1; lc <= 16; ++lc) sum += std::fabs(rec.Get(model::VerticalMemberRecord::AxialForce, lc));
        return sum;
    };

    for (int s = 1; s <= std::min<int>(m.StoreyCount, 100); ++s) {
        // 3. Column positions.
        for (int p = 1; p <= positions; ++p) {
            const int j = partnerOf[static_cast<std::size_t>(p)];
            if (j == 0) continue;
            const std::int64_t M = static_cast<std::int64_t>(s) * columnDivisor + p;
            if (j < 0) {
                out.AddItem(ElementLetter("S") + Whole(M) + LangText(" KOLONUN SIMETRISI BULUNMADI", " COLUMN NOT SYMMETRICAL     "));
                continue;
            }
            const std::int64_t N = static_cast<std::int64_t>(s) * columnDivisor + j;
            // The rows of both, in table order, until both are seen with a size.
            const auto& byPosition = columnRows[static_cast<std::size_t>(s)];
            std::vector<int> rows;
            for (const int k : {p, j})
                if (const auto it = byPosition.find(k); it != byPosition.end()) rows.insert(rows.end(), it->second.begin(), it->second.end());
            std::sort(rows.begin(), rows.end());
            int own = 0, other = 0;
            bool found = false;
            // A position may have several rows. A later row replaces the earlier one of its
            // position until both sides have a SizeX above 0: sized rows 4 and 9 of p and 11 of j
            // end as 9 and 11. A column absent on this storey leaves found false.
            for (const int r : rows) {
                (model::MemberInStorey(m.ColumnTable[r].Number, columnDivisor) == p ? own : other) = r;
                if (own > 0 && other > 0 && m.ColumnTable[own].SizeX > 0 && m.ColumnTable[other].SizeX > 0) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                out.AddItem(ElementLetter("S") + Whole(M) + LangText(" SIMETRISI - S", " SYMMETRY  - C") + Whole(N) +
                            LangText(" KOLON BULUNAMAMISTIR", " COLUMN NOT FOUND    "));
                continue;
            }
            if (m.ColumnTable[own].SizeX != m.ColumnTable[other].SizeX || m.ColumnTable[own].SizeY != m.ColumnTable[other].SizeY)
                out.AddItem(ElementLetter("S") + Whole(M) + LangText(" - S", " - C") + Whole(N) +
                            LangText(" KOLON BOYUTU FARKLI", " COLUMN SIZES ARE NOT THE SAME"));
            const double a = axialSum(own), b = axialSum(other), ratio = DifferenceRatio(a, b);
            // The sum must also pass 2, so tiny forces give no line: 0.5 against 1.0 is a ratio of
            // 0.67 but a total of only 1.5.
            if (ratio > 0.05 && a + b > 2)
                out.AddItem(ElementLetter("S") + Whole(M) + LangText(" - S", " - C") + Whole(N) +
                            LangText(" KOLON STATIK SONUCLARI HATA ORANI:%", " COLUMN RESULTS DIFFERENCE RATIO  :%") + Percent(ratio));
        }

        // 4. Floor slabs.
        struct Place {
            // Table row, also the record number in the result file. u1 and u3 belong to two
            // opposite corners of a slab or the two ends of a beam, cu and cv to the centre.
            int row;
            double u1, u3, cu, cv;
        };
        std::vector<Place> slabs;
        Buckets slabCandidates;
        for (int r = 1; r <= std::min<int>(m.FloorCount, 15001); ++r) {
            const model::FloorEntry& e = m.FloorTable[r];
            if (model::MemberStorey(e.Number, slabDivisor) != s) continue;
            double xs[4], ys[4];
            // Corners run round the slab, so 0 and 2 lie diagonally opposite and their u values
            // show on which side of the axis it lies.
            const std::int32_t ax[4] = {e.V9, e.V10, e.V10, e.V9}, ay[4] = {e.V11, e.V11, e.V12, e.V12};
            for (int k = 0; k < 4; ++k) xs[k] = common::AxisCrossX(ax[k], ay[k]), ys[k] = common::AxisCrossY(ax[k], ay[k]);
            const double cx = (xs[0] + xs[1] + xs[2] + xs[3]) / 4, cy = (ys[0] + ys[1] + ys[2] + ys[3]) / 4;
            Place pl{r, f.U(xs[0], ys[0]), f.U(xs[2], ys[2]), f.U(cx, cy), f.V(cx, cy)};
            slabs.push_back(pl);
            // Only slabs at or above the axis at both corners can be partners. The stored number
            // is the place in slabs counted from 1, as 0 means none; readers subtract 1.
            if (pl.u1 >= f.offset && pl.u3 >= f.offset) slabCandidates.Add(2.0 * f.offset - pl.cu, pl.cv, static_cast<int>(slabs.size()));
        }
        for (const Place& pl : slabs) {
            // A slab that straddles the axis fails this test and the candidate test above, so it
            // is neither checked nor offered as a partner.
            if (!(static_cast<float>(pl.u1) <= f.offset && static_cast<float>(pl.u3) <= f.offset)) continue;
            const float cu = static_cast<float>(pl.cu), cv = static_cast<float>(pl.cv);
            const int k = slabCandidates.First(cu, cv, 0, [&](int q) {
                const Place& c = slabs[static_cast<std::size_t>(q - 1)];
                return std::fabs((cu + c.cu) / 2 - f.offset) < 0.1 && std::fabs(cv - c.cv) < 0.1;
            });
            const model::FloorEntry& e = m.FloorTable[pl.row];
            const std::string L = ElementLetter("D");
            if (k == 0) {
                out.AddItem(L + Whole(e.Number) +
                            LangText(" DOSEMESININ SIMETRI DOSEMESI BULUNAMADI", " SLAB'S SYMMETRIC SLAB NOT FOUND.       "));
                continue;
            }
            const int t = slabs[static_cast<std::size_t>(k - 1)].row;
            const model::FloorEntry& g = m.FloorTable[t];
            const std::string pair = L + Whole(e.Number) + " - " + L + Whole(g.Number);
            if (e.V2 != g.V2) out.AddItem(pair + LangText(" DOSEMELERI YUKSEKLIKLERI FARKLI", " SLABS' THICKNESSES ARE DIFFERENT"));
            if (e.V3 != g.V3) out.AddItem(pair + LangText(" DOSEMELERI OLU YUKLER FARKLI", " SLABS' DEAD LOADS ARE DIFFERENT"));
            if (e.V4 != g.V4) out.AddItem(pair + LangText(" DOSEMELERI HAREKETLI YUKLER FARKLI", " SLABS' LIVE LOADS ARE DIFFERENT   "));
            if (e.V5 != g.V5) out.AddItem(pair + LangText(" DOSEMELERI CALISMA YONLERI FARKLI", " SLABS' WORKING DIRECTIONS ARE DIFFERENT"));
            model::SlabResultRecord ra, rb;
            rt::Get(model::SlabResultFileNo, pl.row, ra);
            rt::Get(model::SlabResultFileNo, t, rb);
            const double a = std::fabs(ra.Get(model::SlabResultRecord::SpanMomentX)) + std::fabs(ra.Get(model::SlabResultRecord::SpanMomentY));
            const double b = std::fabs(rb.Get(model::SlabResultRecord::SpanMomentX)) + std::fabs(rb.Get(model::SlabResultRecord::SpanMomentY));
            const double ratio = DifferenceRatio(a, b);
            if (ratio > 0.05 && a + b > 2)
                out.AddItem(pair + LangText(" DOSEME STATIK SONUCLARI HATA ORANI:%", " SLAB RESULT DIFFERENCE RATIO:%      ") + Percent(ratio));
        }

        // 5. Beam segments.
        std::vector<Place> beams;
        Buckets beamCandidates;
        const int beamRows = std::min<int>(m.BeamTotal > 0 ? m.BeamTotal : m.BeamCount, 30001);
        for (int b = 1; b <= beamRows; ++b) {
            const model::BeamEntry& e = m.BeamTable[b];
            if (model::MemberStorey(e.Number, beamDivisor) != s) continue;
            const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            Place pl{b, f.U(x1, y1), f.U(x2, y2), f.U((x1 + x2) / 2, (y1 + y2) / 2), f.V((x1 + x2) / 2, (y1 + y2) / 2)};
            beams.push_back(pl);
            if (pl.u1 >= f.offset && pl.u3 >= f.offset) beamCandidates.Add(2.0 * f.offset - pl.cu, pl.cv, static_cast<int>(beams.size()));
        }
        for (std::size_t n = 0; n < beams.size(); ++n) {
            const Place& pl = beams[n];
            const model::BeamEntry& e = m.BeamTable[pl.row];
            // A beam along the symmetry axis is its own image and needs no partner.
            if (e.LineAxis == symmetry) continue;
            if (!(static_cast<float>(pl.u1) <= f.offset && static_cast<float>(pl.u3) <= f.offset)) continue;
            const float cu = static_cast<float>(pl.cu), cv = static_cast<float>(pl.cv);
            const int k = beamCandidates.First(cu, cv, 0, [&](int q) {
                const Place& c = beams[static_cast<std::size_t>(q - 1)];
                // A beam with both ends at the offset counts as lying on both sides, so it must be
                // kept from pairing with itself.
                return c.row != pl.row && std::fabs((cu + c.cu) / 2 - f.offset) < 0.1 && std::fabs(cv - c.cv) < 0.1;
            });
            const std::string L = ElementLetter("K");
            if (k == 0) {
                out.AddItem(L + Whole(e.Number) + LangText(" KIRISININ SIMETRI KIRISI BULUNAMADI", " BEAM'S SYMMETRIC BEAM NOT FOUND.   "));
                continue;
            }
            const int c = beams[static_cast<std::size_t>(k - 1)].row;
            const model::BeamEntry& g = m.BeamTable[c];
            const std::string pair = L + Whole(e.Number) + " - " + L + Whole(g.Number);
            if (e.Depth != g.Depth) out.AddItem(pair + LangText(" KIRISLERI YUKSEKLIKLERI FARKLI", " BEAMS' HEIGHTS ARE NOT THE SAME"));
            if (e.Width != g.Width) out.AddItem(pair + LangText(" KIRISLERI GENISLIKLERI FARKLI", " BEAMS' WIDTHS ARE NOT THE SAME"));
            if (e.V4 != g.V4) out.AddItem(pair + LangText(" KIRISLERI OLU YUKLER FARKLI", " BEAMS' DEAD LOADS ARE NOT SAME"));
            // Results are compared only when V15 is 0 on both beams; the size and load lines above
            // do not depend on it.
            if (e.V15 == 0 && g.V15 == 0) {
                using B = model::BeamRecord;
                B ra, rb;
                rt::Get(model::BeamFileNo, pl.row, ra);
                rt::Get(model::BeamFileNo, c, rb);
                const auto sum = [](const B& r) {
                    return std::fabs(r.Get(B::LeftShear, 1)) + std::fabs(r.Get(B::RightShear, 1)) + std::fabs(r.Get(B::LeftShear, 2)) +
                           std::fabs(r.Get(B::RightShear, 2));
                };
                const double a = sum(ra), b = sum(rb), ratio = DifferenceRatio(a, b);
                if (ratio > 0.05 && a + b > 1)
                    out.AddItem(pair + LangText(" KIRIS STATIK SONUCLARI HATA ORANI:%", " BEAM'S RESULTS DIFFERENCE RATIO:%  ") + Percent(ratio));
            }
        }
    }
    out.AddItem(LangText("HATA KONTROLU YAPILMISTIR,  ESC ile MENUDEN CIKIN", "ERROR CHECKED,  EXIT MENU with ESC key           "));
    out.Finish();
}

// Without a main window there is no list to write to, and nothing is done. The report list is
// opened before the check adds its lines.
void CheckBuildingSymmetry(std::int32_t mode, std::int32_t xAxis, std::int32_t yAxis) {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    OpenReportList(*w, true);
    ZovListLines lines(w->ZovList1);
    WriteBuildingSymmetry(lines, mode, xAxis, yAxis);
}

}  // namespace virmon
