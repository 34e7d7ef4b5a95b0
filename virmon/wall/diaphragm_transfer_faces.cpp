#include "virmon/wall/diaphragm_transfer_faces.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry/axis_lines.h"
#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/walls/transfer_face_lengths.h"
#include "model/geometry/polygon_span.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/connected_slab_area.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using common::LineValue;

constexpr std::size_t MaxContactPoints = 100;
constexpr std::size_t MaxEdgeFaces = 100;
constexpr double Rad = 57.29577951308232;

struct Pt {
    double x = 0, y = 0;
};

Pt Cross(const LineValue& a, const LineValue& b) {
    double x = 0, y = 0;
    if (!common::CrossLines(a, b, x, y)) return {};
    return {static_cast<float>(x), static_cast<float>(y)};
}

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// The acute angle (degrees, 0..90) between the directions a-b and c-d.
double AcuteAngle(Pt a, Pt b, double cx, double cy, double dx, double dy) {
    const double ux = b.x - a.x, uy = b.y - a.y, vx = dx - cx, vy = dy - cy;
    const double l = std::hypot(ux, uy) * std::hypot(vx, vy);
    if (l == 0) return 0;
    return std::acos(std::min(1.0, std::fabs(ux * vx + uy * vy) / l)) * Rad;
}

std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

struct Quad {
    float x[6] = {}, y[6] = {};  // points 1..5, closed
    float minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    void Set(const Pt p[4]) {
        for (int k = 0; k < 4; ++k) {
            x[k + 1] = static_cast<float>(p[k].x);
            y[k + 1] = static_cast<float>(p[k].y);
        }
        x[5] = x[1];
        y[5] = y[1];
    }
    void Box() {
        minX = minY = 1000;
        maxX = maxY = -1000;
        for (int k = 1; k <= 4; ++k) {
            minX = std::min(minX, x[k]);
            maxX = std::max(maxX, x[k]);
            minY = std::min(minY, y[k]);
            maxY = std::max(maxY, y[k]);
        }
    }
    bool Inside(double px, double py) const {
        return model::PolygonVerticalSpan(px, py, std::span<const float>(x, 6), std::span<const float>(y, 6), 5, 0) > 0;
    }
};

bool Overlaps(const TransferWall& w, const Quad& q) {
    return w.MaxX + 0.1 >= q.minX && w.MinX - 0.1 <= q.maxX && w.MaxY + 0.1 >= q.minY && w.MinY - 0.1 <= q.maxY;
}

bool Push(TransferWall& w, std::vector<ContactPoint>& pts, float key, std::int32_t vertex, double x, double y) {
    if (pts.size() >= MaxContactPoints) {
        w.Overflow = true;
        return false;
    }
    pts.push_back({key, vertex, static_cast<float>(x), static_cast<float>(y)});
    return true;
}

void SlabFaces(TransferWall& w, const StoreyMemberLists& lists, const TransferDrawHooks& draw) {
    const model::ProjectModel& m = model::Model;
    const float S = w.Storey >= 0 && w.Storey <= 99 ? m.StoreyTable[w.Storey].Level : 0.0f;
    for (const std::int32_t i : lists.Slabs[static_cast<std::size_t>(w.Storey)]) {
        const model::FloorEntry& f = m.FloorTable[i];
        if (f.V25 == 1) continue;
        const float L1 = S + f.V6 / 100.0f, L2 = S + f.V16 / 100.0f;
        if (!(std::fabs(L1 - w.TopLevel) <= 0.5f && std::fabs(L2 - w.BottomLevel) <= 0.5f) &&
            ConnectedSlabAreaReached(i, w.SlabAreaCode) == 0)
            continue;
        LineValue a1 = common::AxisLine(f.V9), a2 = common::AxisLine(f.V10);
        LineValue b1 = common::AxisLine(f.V11), b2 = common::AxisLine(f.V12);
        Quad q;
        {
            const Pt p[4] = {Cross(a1, b1), Cross(a2, b1), Cross(a2, b2), Cross(a1, b2)};
            q.Set(p);
            q.Box();
        }
        if (draw.Slab) draw.Slab(q.x, q.y);
        if (!Overlaps(w, q)) continue;
        // The edges moved to the supports' faces (a panel: within 10 cm).
        double shift[4] = {0, 0, 0, 0};
        if (w.Kind == 1) {
            model::SlabResultRecord r;
            rt::Get(model::SlabResultFileNo, i, r);
            const float pairs[4][2] = {{r.Get(model::SlabResultRecord::EdgeHalfWidthX1Start), r.Get(model::SlabResultRecord::EdgeValue(1))},
                                       {r.Get(model::SlabResultRecord::EdgeValue(2)), r.Get(model::SlabResultRecord::EdgeHalfWidthX2End)},
                                       {r.Get(model::SlabResultRecord::EdgeHalfWidthY1Start), r.Get(model::SlabResultRecord::EdgeValue(3))},
                                       {r.Get(model::SlabResultRecord::EdgeValue(4)), r.Get(model::SlabResultRecord::EdgeHalfWidthY2End)}};
            for (int k = 0; k < 4; ++k) shift[k] = std::clamp((pairs[k][1] - pairs[k][0]) / 2.0, -0.1, 0.1);
        }
        a1 = common::ParallelLine(a1, shift[0]);
        a2 = common::ParallelLine(a2, shift[1]);
        b1 = common::ParallelLine(b1, shift[2]);
        b2 = common::ParallelLine(b2, shift[3]);
        {
            const Pt p[4] = {Cross(a1, b1), Cross(a2, b1), Cross(a2, b2), Cross(a1, b2)};
            q.Set(p);
        }
        if (f.V25 == 4) {
            w.FillingSlabSeen = i;
            continue;
        }
        std::vector<ContactPoint> pts;
        for (std::int32_t e = 1; e <= w.Count - 1; ++e) {
            const double ex1 = w.X[e], ey1 = w.Y[e], ex2 = w.X[e + 1], ey2 = w.Y[e + 1];
            if (q.Inside(ex1, ey1) && !Push(w, pts, static_cast<float>(e), 1, ex1, ey1)) return;
            for (int s = 1; s <= 4; ++s) {
                double X = 0, Y = 0, nd = 0;
                std::int32_t code = 0, ne = 0;
                common::SegmentIntersection(q.x[s], q.y[s], q.x[s + 1], q.y[s + 1], ex1, ey1, ex2, ey2, X, Y, code, ne, nd, 1);
                if (code != 2) continue;
                if (AcuteAngle({q.x[s], q.y[s]}, {q.x[s + 1], q.y[s + 1]}, ex1, ey1, ex2, ey2) <= 10) continue;
                if (!Push(w, pts, static_cast<float>(e), 0, X, Y)) return;
            }
        }
        if (pts.size() < 2) continue;
        std::int32_t depth = rt::CInt(f.V2);
        if (f.V7 > 0 && f.V8 > 0) depth = std::max(f.V13 - 100 * (f.V13 / 100), 5);
        if (!BuildFaces(w, pts, depth, i)) return;
        ++w.SlabContactCount;
    }
}

void BeamFaces(TransferWall& w, const StoreyMemberLists& lists, const TransferDrawHooks& draw) {
    const model::ProjectModel& m = model::Model;
    const bool panel = w.Kind == 1;
    const model::BeamEntry* self = panel ? &m.BeamTable[w.Member] : nullptr;
    B r;
    for (const std::int32_t i : lists.Beams[static_cast<std::size_t>(w.Storey)]) {
        const model::BeamEntry& e = m.BeamTable[i];
        const std::array<std::int32_t, 4>& ends = lists.BeamEnds[static_cast<std::size_t>(i)];
        const std::int32_t c1 = ends[0], n1 = ends[1], c2 = ends[2], n2 = ends[3];
        const bool wallPanel = e.V15 != 0;
        if (!panel) {
            if (c1 != w.Member && c2 != w.Member) continue;
            if (i > m.BeamCount) continue;
            rt::Get(model::BeamFileNo, i, r);
            const std::int32_t codes = r.Get(B::LeftSlab) + r.Get(B::RightSlab);
            if (!wallPanel && c1 == w.Member && c2 == w.Member && codes == 0) continue;
            if (codes == 0 && (wallPanel || (c1 == w.Member ? c2 : c1) == 0)) continue;
        } else {
            if (i == w.Member) continue;
            const float angle = wallPanel ? 0.0f : common::AngleDeg(e.LineAxis, self->LineAxis);
            bool taken = false;
            if (angle < 15) {
                // An end without a column (0) is no end to continue from.
                if (w.FirstEndColumn > 0 && (c1 == w.FirstEndColumn || c2 == w.FirstEndColumn)) {
                    w.FirstContinuation = i;
                    taken = true;
                }
                if (w.SecondEndColumn > 0 && (c1 == w.SecondEndColumn || c2 == w.SecondEndColumn)) {
                    w.SecondContinuation = i;
                    taken = true;
                }
            }
            if (!taken && i != w.FirstContinuation && i != w.SecondContinuation) continue;
            rt::Get(model::BeamFileNo, i, r);
        }
        // The long faces A and B.
        const double b = e.Width, ecc = e.FaceOffset;
        double a = 0, c = 0;
        if (ecc < 0) {
            a = ecc / 1000;
            c = b / 100 + ecc / 1000;
        } else if (ecc == 0) {
            a = -b / 200;
            c = b / 200;
        } else {
            c = ecc / 1000;
            a = ecc / 1000 - b / 100;
        }
        const LineValue axis = common::AxisLine(e.LineAxis);
        const LineValue A = common::ParallelLine(axis, a), Bf = common::ParallelLine(axis, c);
        LineValue E1 = common::AxisLine(e.StartAxis), E2 = common::AxisLine(e.EndAxis);
        Quad q;
        const Pt P[4] = {Cross(A, E1), Cross(Bf, E1), Cross(Bf, E2), Cross(A, E2)};
        q.Set(P);
        q.Box();
        if (draw.Beam) draw.Beam(q.x, q.y);
        if (!Overlaps(w, q)) continue;
        Pt C[4];
        if (!wallPanel) {
            const float s1 = r.Get(B::StartSupportOuter), s2 = r.Get(B::StartSupportInner);
            const float s3 = r.Get(B::EndSupportInner), s4 = r.Get(B::EndSupportOuter);
            const double d1 = s1 > 0.05f && s1 > s2 ? -0.05 : s2 > 0.05f && s2 > s1 ? 0.05 : 0;
            const double d2 = s4 > 0.05f && s4 > s3 ? 0.05 : s3 > 0.05f && s3 > s4 ? -0.05 : 0;
            E1 = common::ParallelLine(E1, d1);
            E2 = common::ParallelLine(E2, d2);
            C[0] = Cross(A, E1);
            C[1] = Cross(Bf, E1);
            C[2] = Cross(A, E2);
            C[3] = Cross(Bf, E2);
        } else {
            C[0] = P[0];
            C[1] = P[1];
            C[2] = P[3];
            C[3] = P[2];
        }
        const Pt rect[4] = {C[0], C[1], C[3], C[2]};
        q.Set(rect);
        const bool firstEnd = panel ? n1 == w.Member : c1 == w.Member;
        const Pt farA = firstEnd ? C[2] : C[0], farB = firstEnd ? C[3] : C[1];
        std::vector<ContactPoint> pts;
        double dA = 1000, dB = 1000;
        std::int32_t eA = 0, eB = 0;
        Pt pA, pB;
        for (std::int32_t k = 1; k <= w.Count - 1; ++k) {
            const double ex1 = w.X[k], ey1 = w.Y[k], ex2 = w.X[k + 1], ey2 = w.Y[k + 1];
            if (q.Inside(ex1, ey1) && !Push(w, pts, static_cast<float>(k), 1, ex1, ey1)) return;
            const auto face = [&](Pt f1, Pt f2, Pt far, double& best, std::int32_t& edge, Pt& at) {
                if (AcuteAngle(f1, f2, ex1, ey1, ex2, ey2) <= 5) return;
                double X = 0, Y = 0, nd = 0;
                std::int32_t code = 0, ne = 0;
                common::SegmentIntersection(f1.x, f1.y, f2.x, f2.y, ex1, ey1, ex2, ey2, X, Y, code, ne, nd, 1);
                if (code != 2) return;
                const double d = Dist(X, Y, far.x, far.y);
                if (d < best) {
                    best = d;
                    edge = k;
                    at = {X, Y};
                }
            };
            face(C[0], C[2], farA, dA, eA, pA);
            face(C[1], C[3], farB, dB, eB, pB);
        }
        if (eA > 0 && eA == eB) pts.clear();
        if (pts.size() == 2 && eA > 0 && eB > 0) {
            const std::int32_t l = w.Count - 1;
            if (AcuteAngle({pts[0].X, pts[0].Y}, {pts[1].X, pts[1].Y}, w.X[l], w.Y[l], w.X[l + 1], w.Y[l + 1]) < 5) pts.clear();
        }
        if (eA > 0 && !Push(w, pts, static_cast<float>(eA), 0, pA.x, pA.y)) return;
        if (eB > 0 && !Push(w, pts, static_cast<float>(eB), 0, pB.x, pB.y)) return;
        if (pts.size() < 2) continue;
        const std::size_t before = w.Faces.size();
        if (!BuildFaces(w, pts, wallPanel ? rt::CInt(e.Depth / 4.0) : e.Depth, 10000 + i)) return;
        if (w.Faces.size() > before) {
            TransferFace& last = w.Faces.back();
            const bool secondCont = i == w.SecondContinuation, firstCont = i == w.FirstContinuation;
            if (panel ? (n1 == w.Member || secondCont) : c1 == w.Member)
                last.BeamEnd = 1;
            else if (panel ? (n2 == w.Member || firstCont) : c2 == w.Member)
                last.BeamEnd = 2;
            last.PanelContinuation = panel && wallPanel && (firstCont || secondCont) ? 1 : 0;
        }
    }
}

}  // namespace

void BuildStoreyMemberLists(StoreyMemberLists& lists) {
    const model::ProjectModel& m = model::Model;
    lists.Slabs.assign(101, {});
    lists.Beams.assign(101, {});
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(m.FloorCount, 15000); ++i) {
        const std::int32_t s = StoreyOf(m.FloorTable[i].Number, m.SlabDivisor);
        if (s >= 0 && s <= 100) lists.Slabs[static_cast<std::size_t>(s)].push_back(i);
    }
    const long long records = rt::Files.IsOpen(model::BeamFileNo) ? rt::LOF(model::BeamFileNo) / model::BeamRecordLength : 0;
    const auto beams = static_cast<std::int32_t>(std::min<long long>(std::min<long long>(m.BeamTotal, records), 30000));
    lists.BeamEnds.assign(static_cast<std::size_t>(std::max(beams, 0)) + 1, {0, 0, 0, 0});
    B r;
    for (std::int32_t i = 1; i <= beams; ++i) {
        const std::int32_t s = StoreyOf(m.BeamTable[i].Number, m.BeamDivisor);
        if (s < 0 || s > 100) continue;
        lists.Beams[static_cast<std::size_t>(s)].push_back(i);
        rt::Get(model::BeamFileNo, i, r);
        lists.BeamEnds[static_cast<std::size_t>(i)] = {r.Get(B::StartColumn), r.Get(B::PreviousSpan), r.Get(B::EndColumn),
                                                       r.Get(B::NextSpan)};
    }
    lists.Built = true;
}

bool BuildFaces(TransferWall& w, std::vector<ContactPoint> pts, std::int32_t depth, std::int32_t member) {
    const std::int32_t count = w.Count;
    const auto from = [&](const ContactPoint& p) {
        const std::int32_t k = std::clamp(static_cast<std::int32_t>(p.Key), 1, count);
        return Dist(p.X, p.Y, w.X[k], w.Y[k]);
    };
    std::stable_sort(pts.begin(), pts.end(), [&](const ContactPoint& a, const ContactPoint& b) {
        if (a.Key != b.Key) return a.Key < b.Key;
        return from(a) < from(b);
    });
    ContactPoint zero = pts.back();
    if (pts.back().Key == static_cast<float>(count - 1))
        zero.Key = 0;
    else
        zero.Key = 1000;
    if (pts.front().Key == 1) {
        ContactPoint copy = pts.front();
        copy.Key = static_cast<float>(count);
        pts.push_back(copy);
    }
    pts.insert(pts.begin(), zero);
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const ContactPoint &p = pts[k - 1], &q = pts[k];
        const bool pair = p.Key == q.Key || (q.Key == p.Key + 1 && q.Vertex == 1);
        if (!pair || Dist(p.X, p.Y, q.X, q.Y) <= 0.002) continue;
        if (w.Faces.size() >= MaxTransferFaces) {
            w.Overflow = true;
            return false;
        }
        std::int32_t edge = static_cast<std::int32_t>(std::min(p.Key, q.Key));
        if (edge == 0) edge = count - 1;
        if (edge == count) edge = 1;
        TransferFace f;
        f.Edge = edge;
        f.X1 = p.X;
        f.Y1 = p.Y;
        f.X2 = q.X;
        f.Y2 = q.Y;
        f.Depth = depth;
        f.Member = member;
        f.R1 = static_cast<float>(rt::CInt(Dist(p.X, p.Y, w.X[edge], w.Y[edge]) * 100) / 100.0);
        f.R2 = static_cast<float>(rt::CInt(Dist(q.X, q.Y, w.X[edge], w.Y[edge]) * 100) / 100.0);
        w.Faces.push_back(f);
    }
    return true;
}

void ResolveOverlappingFaces(TransferWall& w) {
    std::vector<TransferFace>& faces = w.Faces;
    struct Break {
        float r, x, y;
    };
    for (std::int32_t e = 1; e <= w.Count - 1; ++e) {
        std::vector<std::size_t> list;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].Edge != e) continue;
            if (engineering::TransferFaceTooShort(faces[i].R1, faces[i].R2)) {
                faces[i].Edge = 100;
                continue;
            }
            if (list.size() >= MaxEdgeFaces) {
                w.Overflow = true;
                return;
            }
            faces[i].WorkIndex = static_cast<std::int32_t>(list.size()) + 1;
            list.push_back(i);
        }
        if (list.size() < 2) continue;
        std::vector<TransferFace> work;
        for (const std::size_t i : list) work.push_back(faces[i]);
        std::vector<std::size_t> order(work.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (work[a].R1 != work[b].R1) return work[a].R1 < work[b].R1;
            return work[a].Depth > work[b].Depth;
        });
        std::vector<TransferFace> sorted;
        for (const std::size_t k : order) sorted.push_back(work[k]);
        std::vector<Break> br;
        const auto collect = [&](float r, float x, float y) {
            for (const Break& b : br)
                if (engineering::SameTransferBreakpoint(b.r, r)) return;
            br.push_back({r, x, y});
        };
        for (const TransferFace& f : sorted) {
            collect(f.R1, f.X1, f.Y1);
            collect(f.R2, f.X2, f.Y2);
        }
        std::stable_sort(br.begin(), br.end(), [](const Break& a, const Break& b) { return a.r < b.r; });
        std::vector<bool> filled(list.size(), false);
        for (std::size_t k = 0; k + 1 < br.size(); ++k) {
            const TransferFace* gov = nullptr;
            for (const TransferFace& f : sorted)
                if (f.R1 <= br[k].r && br[k].r < f.R2 && (gov == nullptr || f.Depth > gov->Depth)) gov = &f;
            if (gov == nullptr || engineering::TransferPieceTooShort(br[k].r, br[k + 1].r)) continue;
            TransferFace piece = *gov;
            piece.X1 = br[k].x;
            piece.Y1 = br[k].y;
            piece.R1 = br[k].r;
            piece.X2 = br[k + 1].x;
            piece.Y2 = br[k + 1].y;
            piece.R2 = br[k + 1].r;
            if (k < list.size() && !filled[k]) {
                faces[list[k]] = piece;
                filled[k] = true;
            } else {
                if (faces.size() >= MaxTransferFaces) {
                    w.Overflow = true;
                    return;
                }
                faces.push_back(piece);
            }
        }
        for (std::size_t k = 0; k < list.size(); ++k)
            if (!filled[k]) faces[list[k]].Edge = 100;
    }
    std::erase_if(faces, [](const TransferFace& f) { return f.Edge == 100; });
    std::stable_sort(faces.begin(), faces.end(), [&](const TransferFace& a, const TransferFace& b) {
        if (a.Edge != b.Edge) return a.Edge < b.Edge;
        return Dist(a.X1, a.Y1, w.X[a.Edge], w.Y[a.Edge]) < Dist(b.X1, b.Y1, w.X[b.Edge], w.Y[b.Edge]);
    });
    for (std::size_t f = 0; f + 1 < faces.size(); ++f) {
        TransferFace &a = faces[f], &b = faces[f + 1];
        if (a.Edge == b.Edge && a.Member == b.Member && b.Depth >= a.Depth && a.R1 <= b.R1 && a.R2 <= b.R2) {
            b.R1 = a.R1;
            b.X1 = a.X1;
            b.Y1 = a.Y1;
            a.Edge = 100;
        }
    }
    std::erase_if(faces, [](const TransferFace& f) { return f.Edge == 100; });
}

bool FindTransferFaces(TransferWall& w, const StoreyMemberLists& lists, const TransferDrawHooks& draw) {
    w.Faces.clear();
    w.SlabContactCount = 0;
    w.FillingSlabSeen = 0;
    w.Overflow = false;
    if (w.Storey < 0 || w.Storey > 100 || w.Count < 2) return true;
    SlabFaces(w, lists, draw);
    if (!w.Overflow) BeamFaces(w, lists, draw);
    if (!w.Overflow) ResolveOverlappingFaces(w);
    return !w.Overflow;
}

}  // namespace virmon
