/*
 * Prints the chapter that compares the seismic shear a wall passes to the floor with what its
 * contact faces can carry. Wall columns come first and panels second, each in the print order of
 * its kind and each as one block. A block finds the contacts, forms the demand from the wall's own
 * shears and those of the member above, lists a capacity per face, and closes with the sums
 * against the demand. The position on the page, the work polygon, the current material and the
 * member order list are shared state, so the order of calls matters throughout.
 */
#include "dralip/chapters/wall_effect/wall_diaphragm_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/seismic/ground_motion.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/chapters/wall_effect/contact_capacity.h"
#include "dralip/chapters/wall_effect/wall_contacts.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/chapters/wall_effect/record_reads.h"
#include "engineering/walls/diaphragm_transfer_core.h"
#include "model/project/member_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::wall_effect {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using common::LangText;

constexpr int ChapterEntry = 49;

// Moves down before printing, so LineY afterwards is the position of the line just printed. The x
// handed over is a local copy, which leaves the left margin in Engine.LineX as it was.
void Line(const std::string& text, double step = 3) {
    Engine.LineY += step;
    double x = Engine.LineX;
    PrintLine(PrintableText(text), x, Engine.LineY, 8, 0);
}

// A material number outside 0 to 10 gives kind 0, so a panel with such a number still qualifies
// below.
int MaterialKind(int material) {
    return material >= 0 && material <= 10 ? model::Model.MaterialTable[material].V5 : 0;
}

bool QualifyingPanel(std::int32_t b) {
    const model::BeamEntry& e = model::Model.BeamTable[b];
    return e.V15 != 0 && MaterialKind(e.MaterialNumber) != 6;
}

// Column widths in characters. The heading texts and the rows in PrintWallTransferBlock are laid
// out to these numbers, so a change here has to be made there too.
const int Widths[14] = {5, 8, 5, 5, 5, 5, 6, 6, 6, 6, 6, 8, 9, 9};

// Writes the tee before each column but the first, giving 89 characters of rule and 15 of corners
// and tees, 104 in total.
std::string Frame(char left, char tee, char right) {
    std::string s(1, left);
    for (int k = 0; k < 14; ++k) s += (k ? std::string(1, tee) : "") + std::string(static_cast<std::size_t>(Widths[k]), '\xC4');
    return s + right;
}

void FrameLine(char left, char tee, char right) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    int offset = 0;
    PrintLine(ConvertTurkishChars(Frame(left, tee, right), offset), x, Engine.LineY, 8, 0);
}

// The seismic shears of a vertical member's record: X under the X
// earthquake, Y under the Y earthquake.
void AddShears(const VM& r, double& vx, double& vy) {
    vx += r.Get(VM::ShearX, 9);
    vy += r.Get(VM::ShearY, 11);
}

// Adds to running sums, so several members can go into one demand. The member's own shears go to
// the b pair and those of the member above to the t pair; if no record above can be read, the t
// pair is left as it was.
void AddRecordAndAbove(int file, std::int32_t n, double& bx, double& by, double& tx, double& ty) {
    VM r;
    if (!ReadRecord(file, n, r)) return;
    AddShears(r, bx, by);
    VM above;
    if (ReadRecord(file, r.Get(VM::MemberAbove), above)) AddShears(above, tx, ty);
}

struct Demand {
    double bx = 0, by = 0, tx = 0, ty = 0;
};

// A wall column stands for itself. A panel takes its own vertical record together with those of
// its end columns.
Demand MemberDemand(std::int32_t member, int kind) {
    Demand d;
    if (kind == 0) {
        AddRecordAndAbove(model::ColumnFileNo, member, d.bx, d.by, d.tx, d.ty);
        return d;
    }
    BR r;
    if (!ReadRecord(model::BeamFileNo, member, r)) return d;
    AddRecordAndAbove(model::PanelFileNo, r.Get(BR::PanelRecord), d.bx, d.by, d.tx, d.ty);
    // An end column flagged as a wall has a block of its own in this chapter, so its shear is left
    // out of the panel's.
    for (std::int32_t c : {std::int32_t{r.Get(BR::StartColumn)}, std::int32_t{r.Get(BR::EndColumn)}})
        if (c > 0 && model::ColumnWallFlagOf(c) == 0) AddRecordAndAbove(model::ColumnFileNo, c, d.bx, d.by, d.tx, d.ty);
    return d;
}

// Member numbers above 10000 are beams: 10042 is beam 42. The label is padded or cut to 7
// characters to fit its column, and transfer stays false when the design record cannot be read.
std::string MemberText(const ContactRecord& f, bool& transfer) {
    const model::ProjectModel& m = model::Model;
    std::string t;
    transfer = false;
    if (f.Member <= 10000) {
        t = common::ElementLetter("D") + column_wall::MemberLabel(m.FloorTable[f.Member].Number, m.SlabDivisor);
        model::SlabDesignRecord r;
        if (ReadRecord(model::SlabDesignFileNo, f.Member, r)) transfer = r.Get(model::SlabDesignRecord::TransferFlags) != 0;
    } else {
        const std::int32_t b = f.Member - 10000;
        t = common::ElementLetter(m.BeamTable[b].V15 != 0 ? "P" : "K") + column_wall::MemberLabel(m.BeamTable[b].Number, m.BeamDivisor);
        model::BeamRebarRecord r;
        if (ReadRecord(model::BeamRebarFileNo, b, r)) transfer = r.Get(model::BeamRebarRecord::BarLockFlags) != 0;
    }
    return rt::Left(t + rt::Space(7), 7);
}

struct P2 {
    double x = 0, y = 0;
};

// Draws the outline, its point numbers and the contact faces in a band 50 high. Points start at
// o[1], and the outline must be closed, with its last point repeating the first.
void Sketch(const std::vector<P2>& o, const std::vector<ContactRecord>& faces, bool polygonWall, double xmin, double xmax,
            double ymin, double ymax) {
    // Asks for a little more than the 50 the sketch takes, so that it is not split from its band
    // by a page end.
    if (Engine.UsablePageHeight - 55 < Engine.LineY) PrintPageHeader(1);
    // The margin of 0.3 m on each side also keeps width and height above zero for the scale below.
    xmin -= 0.3, ymin -= 0.3, xmax += 0.3, ymax += 0.3;
    const double k = polygonWall ? 1.5 : 1.0;
    // A wall taller than wide is laid on its side to use the page width. A polygon wall is turned
    // only beyond 1.5 times: at 2.0 by 2.5 a plain wall turns and a polygon wall does not.
    const bool turned = ymax - ymin > (xmax - xmin) * k;
    if (turned) std::swap(xmin, ymin), std::swap(xmax, ymax);
    const double width = xmax - xmin, height = ymax - ymin;
    const double W = Engine.PageWidthMm - 50;
    // The tighter direction sets the scale. On a page 210 wide, W is 160; a plan of 4.0 by 1.6
    // allows 40 across and 28.75 upwards, so 28.75 is used.
    const double s = std::min(W / width, 46 / height);
    // Centres the scaled plan across W, which begins 25 from the page edge, and within the band of
    // 50 below LineY.
    const double x0 = 25 - s * xmin + (W - s * width) / 2, y0 = Engine.LineY - s * ymin + (50 - s * height) / 2;
    // Swaps the axes when turned. Points go through ex before page, because the scale and origin
    // were worked out from the swapped extents.
    const auto ex = [turned](const P2& p) { return turned ? P2{p.y, p.x} : p; };
    const auto page = [&](const P2& q) { return P2{x0 + s * q.x, y0 + s * q.y}; };
    const std::size_t n = o.size() - 1;
    // Stops one short of n: the last point closes the outline, so n points give n - 1 edges and
    // the closing point gets no second number.
    for (std::size_t i = 1; i < n; ++i) {
        const P2 a = page(ex(o[i])), b = page(ex(o[i + 1]));
        PrintLineSegment(a.x, a.y, b.x, b.y, 0, -1, 2, 0);
    }
    for (std::size_t i = 1; i < n; ++i) {
        const P2 a = page(ex(o[i]));
        double x = a.x + 0.5, y = a.y;
        PrintLine(std::to_string(i), x, y, 6, 0);
    }
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const ContactRecord& c = faces[f];
        // Leaves out very thin faces: a depth of 2 rounds to 0 and is skipped, while 3 rounds to 1
        // and is drawn.
        if (rt::RoundEven(c.Depth / 5.0) <= 0) continue;
        const std::size_t e = static_cast<std::size_t>(c.Edge);
        const P2 d0 = ex(o[e]), d1 = ex(o[e + 1]);
        const double dx = d1.x - d0.x, dy = d1.y - d0.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        // The unit normal of the edge. Swapping the axes mirrors the plan, so the sign is reversed
        // to keep the face on the same side of the wall.
        double nx = -dy / len, ny = dx / len;
        if (turned) nx = -nx, ny = -ny;
        // Drawn at half the real depth, between 0.1 and 0.5 m: 30 cm gives 0.15, 10 cm gives 0.1
        // and 120 cm gives 0.5.
        const double w = std::clamp(c.Depth / 200.0, 0.1, 0.5);
        const P2 p1 = ex({c.X1, c.Y1}), p2 = ex({c.X2, c.Y2});
        // The strip starts 0.1 m off the edge, so that its outline does not run into the wall's.
        const P2 q[4] = {page({p1.x + nx * 0.1, p1.y + ny * 0.1}), page({p2.x + nx * 0.1, p2.y + ny * 0.1}),
                         page({p2.x + nx * (0.1 + w), p2.y + ny * (0.1 + w)}), page({p1.x + nx * (0.1 + w), p1.y + ny * (0.1 + w)})};
        for (int j = 0; j < 4; ++j) PrintLineSegment(q[j].x, q[j].y, q[(j + 1) % 4].x, q[(j + 1) % 4].y, 8, -1, 1, 0);
        double mx = (q[0].x + q[1].x + q[2].x + q[3].x) / 4 - 1, my = (q[0].y + q[1].y + q[2].y + q[3].y) / 4 - 1;
        // The same number as the row of this face in the table, so the list must not be reordered
        // between the two.
        PrintLine(std::to_string(f + 1), mx, my, 6, 0);
    }
    Engine.LineY += 50;
}

}  // namespace

bool IsWallColumn(std::int32_t column) { return model::ColumnWallFlagOf(column) > 0; }

void PrintWallTransferBlock(std::int32_t member, int kind, const StoreyMemberIndex* index) {
    const model::ProjectModel& m = model::Model;
    // Must come before the reads of the work polygon below, since the search leaves the wall's
    // outline and extents there.
    WallContacts contacts = FindWallContacts(member, kind, index);
    if (contacts.Degenerate) return;
    std::vector<ContactRecord>& faces = contacts.Faces;
    const common::WorkPolygonState& w = common::WorkPolygon;
    // A copy, so that the table and the sketch do not depend on the shared polygon staying
    // untouched while the block is printed.
    std::vector<P2> o(static_cast<std::size_t>(w.WorkPolygonCount) + 1);
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) o[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k], w.WorkPolygonY[k]};
    const double xmax = w.PolygonMaxX, xmin = w.PolygonMinX, ymax = w.PolygonMaxY, ymin = w.PolygonMinY;

    // 1. Material.
    const int material = kind == 0 ? m.ColumnTable[member].MaterialNumber : m.BeamTable[member].MaterialNumber;
    // Has to precede the next line, which reads the current concrete class. With a strength of 400
    // and a factor of 1.5, fctd is 1.106 × 20 / 1.5, about 14.7.
    common::SetElementMaterial(material);
    const double fctd = 1.106 * std::sqrt(common::ConcreteStrength(common::Materials.CurrentConcreteClass)) / common::MaterialFactor(5);
    // Text output has no page break ahead of the block and no sketch at its end.
    const bool text = Engine.OutputMode == OutputTextFile;
    const std::size_t F = faces.size();
    // 2. Room for the block.
    if (!text && Engine.UsablePageHeight - 3.0 * static_cast<double>(F) - 35 < Engine.LineY) PrintPageHeader(1);
    // 3. The member's label.
    const std::int32_t number = kind == 0 ? m.ColumnTable[member].Number : m.BeamTable[member].Number;
    const std::string L0 = common::ElementLetter(kind == 0 ? "S" : "P") +
                           column_wall::MemberLabel(number, kind == 0 ? m.ColumnDivisor : m.BeamDivisor);
    std::string closing;
    // Tested before the fill slab: fill slabs are not counted as connected, so a wall meeting
    // nothing but a fill slab gets this message.
    if (contacts.ConnectedSlabs == 0) {
        Line(L0 + (kind == 0 ? LangText(" perde-diyafram deprem kesme kontrolu:", " shearwall-diaphragm seismic shear control:")
                             : LangText(" panel-diyafram deprem kesme kontrolu:", " panel-diaphragm seismic shear control:")));
        closing = LangText("Perde-plak bağlantısı olmadığı için, perde-plak transfer kontrolu yapılmayacaktır.",
                           "Since there is no shearwall-plate connection, shearwall-plate transfer control will not be performed.");
    } else if (contacts.FillSlab) {
        closing = LangText("Dolgu kenarındaki perdelerde, perde-plak transfer kontrolu yapılmayacaktır.",
                           "Shearwall-plate transfer control will not be performed at the filling edge.");
    } else {
        // 6. Demand.
        const Demand dm = MemberDemand(member, kind);
        const double overstrength = m.Setting11_1;
        const bool code2018 = model::Options.SeismicCodeIndex() == 6;
        const std::int32_t divisor = kind == 0 ? m.ColumnDivisor : m.BeamDivisor;
        const std::int32_t storey = divisor > 0 ? number / divisor : 0;
        // Under the 2018 code the factor depends on the storey; under the others it is the
        // project's single value.
        const double D = code2018 ? seismic::StoreyOverstrengthFactor(storey) : overstrength;
        const engineering::TransferDemand demand = engineering::TransferDemandOf(dm.bx, dm.by, dm.tx, dm.ty, D, code2018);
        const double vx = demand.Vx, vy = demand.Vy;
        Line(L0 + (kind == 0 ? LangText(" perde-diyafram deprem kesme yukleri:", " shearwall-diaphragm seismic shear force:")
                             : LangText(" panel-diyafram deprem kesme yukleri:", " panel-diaphragm seismic shear force:")));
        // Compared in single precision so that tiny differences in the double do not choose the
        // wrong sentence. The value 1 is tested first, because it may also equal the project's
        // factor.
        if (static_cast<float>(D) == 1.0f) {
            Line(LangText("Deprem etkisi plak sistemiyle değil, statik sistemden geldiği için D=1 alınmıştır.",
                          "D = 1 was taken because the seısmic effect was not from the slab system but from the static system."));
        } else if (static_cast<float>(D) != static_cast<float>(overstrength)) {
            Line(LangText("Bodrum kat nedeniyle D=Dalt alınmıştır.", "D = Dbot taken due to basement story"));
        } else {
            Line(LangText("D=Dust alınmıştır.", "D = Dtop taken."));
        }
        const std::string dText = rt::LTrim(rt::Str(static_cast<float>(D)));
        // Writes the calculation out in full. The top shear stands in its own brackets so that a
        // negative one reads properly, as in 12.0-(-3.0). In the 2018 form the factor and opening
        // bracket are added here, while the other prefixes already end in a bracket.
        const auto part = [&](const std::string& prefix, double bot, double top, double v) {
            return prefix + (code2018 ? dText + "×(" : std::string()) + common::FormatNum(bot, "#####.0#") + "-(" +
                   common::FormatNum(top, "####0.0#") + "))=" + common::FormatNum(v, "#####.0#");
        };
        const std::string px = code2018 ? LangText("Vx=D×(Vxalt-Vxust)=", "Vx=D×(Vxbot-Vxtop)=")
                                        : LangText("Vx=(Vxalt-Vxust)=(", "Vx=(Vxbot-Vxtop)=(");
        const std::string py = code2018 ? LangText("Vy=D×(Vyalt-Vyust)=", "Vy=D×(Vybot-Vytop)=")
                                        : LangText("Vy=(Vyalt-Vyust)=(", "Vy=(Vybot-Vytop)=(");
        Line(part(px, dm.bx, dm.tx, vx) + "   " + part(py, dm.by, dm.ty, vy));
        if (kind == 0 ? model::ColumnOffDiaphragm(m, member) : model::BeamOffDiaphragm(m, member))
            Line(LangText("Perde kat diyaframına bağlanmadığı için, rijitlik azaltması yapılmıştır.",
                          "Shearwall is not connected to the floor diaphragm, the stiffness reduction has been made"));
        // 7. Table head.
        FrameLine('\xDA', '\xC2', '\xBF');
        Line(LangText("¡Yuzey¡ Eleman ¡  d  ¡  L  ¡  Rx ¡  Ry ¡  X1  ¡  Y1  ¡  X2  ¡  Y2  ¡   ß  ¡   Asb  ¡    Vxr  ¡    Vyr  ¡",
                      "¡Face ¡ Member ¡  d  ¡  L  ¡  Rx ¡  Ry ¡  X1  ¡  Y1  ¡  X2  ¡  Y2  ¡   ß  ¡   Asb  ¡    Vxr  ¡    Vyr  ¡"));
        Line("¡  no ¡   no   ¡  cm ¡  m  ¡   m ¡   m ¡   m  ¡   m  ¡   m  ¡   m  ¡   °  ¡   cm²  ¡         ¡         ¡");
        FrameLine('\xC3', '\xC5', '\xB4');
        // 8. One row per face.
        double sumX = 0, sumY = 0;
        for (std::size_t i = 0; i < F; ++i) {
            ContactRecord& f = faces[i];
            const std::size_t e = static_cast<std::size_t>(f.Edge);
            // The angle of the edge from point e to e + 1. The next line picks up the same
            // direction in degrees from shared state, so no other angle call may come between
            // them.
            const double beta = common::VectorAngle(o[e].x, o[e + 1].x, o[e].y, o[e + 1].y);
            const double betaDeg = common::Axes.LastDirectionDeg;
            // R1 and R2 are distances along the edge: 0.20 and 1.70 give a contact length of 1.50.
            const double L = f.R2 - f.R1;
            const engineering::TransferConcreteShare share = engineering::TransferConcreteShareOf(f.Depth, L, beta, fctd);
            const double vcx = share.Vcx, vcy = share.Vcy;
            float outX = 0, outY = 0;
            std::int32_t slabEdge = 0;
            // Takes the whole list and an index, not a single face. What it returns is added to
            // the concrete share to give the face's capacity in each direction.
            ContactTransferCapacity(i, faces, outX, outY, slabEdge);
            const double vxr = vcx + outX, vyr = vcy + outY;
            sumX += vxr, sumY += vyr;
            bool transfer = false;
            const std::string who = MemberText(f, transfer);
            // Two characters wide with or without the sign, so that the columns after it stay in
            // line.
            const std::string mark = transfer ? " ¬" : "  ";
            std::string row = "¡ " + FieldNum(static_cast<double>(i + 1), 3, 0) + " ¡ " + who + "¡" + FieldNum(f.Depth, 4, 0) + " ¡" +
                              FieldNum(L, 5, 2) + "¡" + FieldNum(f.R1, 5, 2) + "¡" + FieldNum(f.R2, 5, 2) + "¡";
            for (const float v : {f.X1, f.Y1, f.X2, f.Y2}) row += FieldNum(v, 6, 2) + "¡";
            row += FieldNum(betaDeg, 6, 1) + "¡" + FieldNum(ContactArea(f), 8, 2) + "¡" + FieldNum(vxr, 7, 1) + mark + "¡" +
                   FieldNum(vyr, 7, 1) + mark + "¡";
            Line(row);
        }
        FrameLine('\xC0', '\xC1', '\xD9');
        // 81 blanks and "Vr=" make 84 characters, where the Vxr column begins: twelve columns of
        // 71 characters and 13 separators. A sum of 7 and its sign of 3 then lead to the start of
        // Vyr. The first sign means the capacity reaches the demand, the second that it falls
        // short.
        closing = std::string(81, ' ') + "Vr=" + FieldNum(sumX, 7, 1) + (sumX >= vx ? " ò " : " ñ ") + FieldNum(sumY, 7, 1) +
                  (sumY >= vy ? " ò " : " ñ ");
    }
    Line(closing);
    // 12. The plan sketch.
    if (!text) {
        bool polygonWall = false;
        if (kind == 0 && m.ColumnDivisor > 0) {
            // What remains after removing the storey is the node, as 12 from 512 with a divisor of
            // 100; its kind decides how readily the sketch is turned.
            const std::int32_t node = number - number / m.ColumnDivisor * m.ColumnDivisor;
            polygonWall = node >= 1 && node <= decltype(m.NodeTable)::Upper && m.NodeTable[node].Kind == 3;
        }
        Sketch(o, faces, polygonWall, xmin, xmax, ymin, ymax);
    }
}

void PrintWallDiaphragmCheck() {
    const model::ProjectModel& m = model::Model;
    // Every column record, the polygon columns appended after the plain ones too.
    const std::int32_t columns = std::min<std::int32_t>(std::max(m.ColumnTotal, m.ColumnCount), decltype(m.ColumnTable)::Upper);
    const std::int32_t beams = std::min<std::int32_t>(m.BeamCount, decltype(m.BeamTable)::Upper);
    // The search stops at the first member that qualifies. If there is none, the chapter prints
    // nothing, not even a page header.
    bool any = false;
    for (std::int32_t c = 1; c <= columns && !any; ++c) any = IsWallColumn(c);
    for (std::int32_t b = 1; b <= beams && !any; ++b) any = QualifyingPanel(b);
    if (!any) return;
    // The order goes into a list in Engine that the call for beams below uses again, so the
    // columns are copied out first. The first entry that is not a valid, numbered member ends the
    // list.
    BuildMemberOrder(OrderColumns);
    std::vector<std::int32_t> order;
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t c = Engine.MemberOrderList[k];
        if (c <= 0 || c > decltype(m.ColumnTable)::Upper || m.ColumnTable[c].Number == 0) break;
        order.push_back(c);
    }
    PrintPageHeader(0);
    column_wall::StartChapterEntry(ChapterEntry, "PERDE-DIYAFRAM KESME YÜKÜ KONTROLU", "SHEARWALL-DIAPHRAGM SHEAR FORCE CHECK");
    std::string title = LangText(" PERDE-DIYAFRAM KESME YÜKÜ KONTROLU", " SHEARWALL-DIAPHRAGM SHEAR FORCE CHECK");
    if (model::Options.SeismicCodeIndex() == 6) title += "   TBDY2018-7.11.6, 17.9";
    double x = Engine.LineX;
    PrintLine(PrintableText(title), x, Engine.LineY, 10, 1);
    Line("Vxr=äfctd×d×L×Cosß + äfyd×Asb×Sinß + äfyd×Asa×Cosß", 9);
    Line("Vyr=äfctd×d×L×Sinß + äfyd×Asb×Cosß + äfyd×Asa×Sinß");
    Line("Asa, Asb : " + LangText("Kiriş ve plaklarda tasarım fazlalığı donatı alanı", "Design surplus rebar area in beams and plaques"));
    Line("   Ä¿    : " + LangText("Plaklara ilave edilen perde aktarma donatısıdır", "Shearwall transfer rebar added to plates"));
    Engine.LineY += 8;
    double pw = 768 / kScreenPixelsPerMm, ph = 260 / kScreenPixelsPerMm;
    // Limits the picture to a width of 180. The height is scaled first because it needs the old
    // width; it comes to 60.9 at most, within the 63 stepped over below.
    if (pw > 180) ph *= 180 / pw, pw = 180;
    PlacePictureAt(WallDiaphragmPicture, 17, Engine.LineY, pw, ph);
    Engine.LineY += 63;
    // Built once and passed to each block, so that beam records are not read again for every wall.
    const StoreyMemberIndex index = BuildStoreyMemberIndex();
    for (std::int32_t c : order)
        if (IsWallColumn(c)) PrintWallTransferBlock(c, 0, &index);
    // Called after the last column block, since it replaces the member order. The panels are
    // gathered before printing, so the loop that prints them does not depend on the shared list.
    BuildMemberOrder(OrderBeams);
    std::vector<std::int32_t> panels;
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t b = Engine.MemberOrderList[k];
        if (b <= 0 || b > decltype(m.BeamTable)::Upper || m.BeamTable[b].Number == 0) break;
        if (QualifyingPanel(b)) panels.push_back(b);
    }
    for (std::int32_t b : panels) PrintWallTransferBlock(b, 1, &index);
}

}  // namespace dralip::wall_effect
