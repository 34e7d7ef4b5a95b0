/*
 * Checks whether the slabs and beams in contact with a wall or a panel can take over the storey
 * shear it has to pass to the floor. RunDiaphragmTransferCheck does one member: SetUpWall loads
 * outline and levels into a TransferWall, FindTransferFaces adds the contact faces, and
 * TransferDemand and the resistance passes fill a TransferForces, with slab and beam reinforcement
 * steps between the passes. WriteOutcome then stores the result in the member's reinforcement
 * record, and the Report functions print the same two structures. EnterDiaphragmTransferCheck runs
 * this silently over the project's walls and panels, ReportDiaphragmTransferCheck for the current
 * member with list and picture. The picture state is shared through Drawing, so runs must not
 * overlap.
 */
#include "virmon/wall/diaphragm_transfer_check.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/diaphragm_transfer_faces.h"
#include "virmon/wall/diaphragm_transfer_forces.h"
#include "virmon/wall/panel_plan_outline.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// This check owns just this bit of CheckFlags. The other bits must survive each write: 130 with
// the bit taken out leaves 2.
constexpr std::int32_t TransferBit = 128;

// The picture of one report-mode run: the plan transform and its surface.
struct TransferPicture {
    // Borrowed from the caller, never freed here. Null means no picture is being made, and
    // DrawQuad then does nothing.
    gui::Picture* p = nullptr;
    // Pixels per metre, and the pixel position of plan point (0, 0).
    double s = 1, Ox = 0, Oy = 0;
    double W = 800, H = 800;
    gui::PointApi Px(double x, double y) const {
        return {static_cast<int>(std::lround(s * x + Ox)), static_cast<int>(std::lround(s * y + Oy))};
    }
};

// File-level because the drawing hooks capture nothing and can reach the picture only through it.
// The run resets it on each way out after setting it, so no pointer to the caller's picture is
// left behind.
TransferPicture Drawing;

// Reads entries 1 to 4 of both arrays, entry 0 being unused, so they need at least five elements.
// It paints in whatever colours are current.
void DrawQuad(const float* x, const float* y) {
    if (Drawing.p == nullptr) return;
    gui::PointApi pts[4];
    for (int k = 0; k < 4; ++k) pts[k] = Drawing.Px(x[k + 1], y[k + 1]);
    Drawing.p->Polygon(pts, 4);
}

void SetColours(gui::Picture& p, gui::Color fill, gui::Color line) {
    p.SetFillColor(fill);
    p.SetForeColor(line);
}

// Fits the wall's extents into 80 % of the picture inside a 50-pixel margin and centres them. For
// an 800 by 800 picture and a wall 7 m by 2 m starting at x = 0, sx is 80 and sy 280, so s is 80;
// Ox becomes 50 + (700 - 560) / 2 = 120 and the wall ends at pixel 680. Both extents must be
// non-zero, which SetUpWall has ensured.
void PreparePicture(TransferPicture& d, const TransferWall& w) {
    gui::Picture& p = *d.p;
    p.SetScaleMode(gui::vbPixels);
    d.W = p.Image().width();
    d.H = p.Image().height();
    const double sx = (d.W - 100) * 0.8 / (w.MaxX - w.MinX), sy = (d.H - 100) * 0.8 / (w.MaxY - w.MinY);
    d.s = std::min(sx, sy);
    d.Ox = 50 - w.MinX * d.s + ((d.W - 100) - d.s * (w.MaxX - w.MinX)) / 2;
    d.Oy = 50 - w.MinY * d.s + ((d.H - 100) - d.s * (w.MaxY - w.MinY)) / 2;
    p.SetFillStyle(0);
    p.Cls();
    // The slab hook sets no colours of its own, so these are the ones it starts with.
    SetColours(p, gui::QBColor(1), 0xA00000);
}

// Called after the face search, whose hooks have already painted slabs and beams, so the wall lies
// on top of them.
void DrawWallOutline(TransferPicture& d, const TransferWall& w) {
    gui::Picture& p = *d.p;
    SetColours(p, gui::QBColor(12), gui::QBColor(15));
    std::vector<gui::PointApi> pts;
    for (std::int32_t i = 1; i <= w.Count - 1; ++i) pts.push_back(d.Px(w.X[i], w.Y[i]));
    if (!pts.empty()) p.Polygon(pts.data(), static_cast<int>(pts.size()));
    p.SetFillStyle(1);
    p.SetDrawStyle(0);
    SetColours(p, 0, 0);
}

void DrawFaces(TransferPicture& d, const TransferWall& w) {
    gui::Picture& p = *d.p;
    p.SetFillStyle(0);
    p.SetFontName("Arial");
    p.SetFontSize(8);
    for (std::size_t i = 0; i < w.Faces.size(); ++i) {
        const TransferFace& f = w.Faces[i];
        // Very thin faces are left out of the drawing: 2 cm gives 0.4, rounded to 0, while 3 cm
        // gives 0.6, rounded to 1. Labels use the face index, so the remaining numbers still agree
        // with the table rows.
        if (rt::CInt(f.Depth / 5.0) < 1) continue;
        const std::int32_t e = f.Edge;
        const double th = common::VectorAngle(w.X[e], w.X[e + 1], w.Y[e], w.Y[e + 1]);
        // Unit normal of the outline edge the face lies on: the edge's direction turned by 90
        // degrees.
        const double nx = std::cos(th + 1.5707963267948966), ny = std::sin(th + 1.5707963267948966);
        // Width of the drawn band in metres, a symbol of the depth and not to scale: 60 cm gives
        // 0.3, 12 cm is raised to 0.1 and 120 cm is cut to 0.5.
        const double h = std::clamp(f.Depth / 200.0, 0.1, 0.5);
        const double q1x = d.s * f.X1 + d.Ox, q1y = d.s * f.Y1 + d.Oy, q2x = d.s * f.X2 + d.Ox, q2y = d.s * f.Y2 + d.Oy;
        // Moves a pixel point k metres along the normal. The band starts at k = 0.1, which leaves
        // a gap between it and the face.
        const auto at = [&](double qx, double qy, double k) {
            return gui::PointApi{static_cast<int>(std::lround(qx + k * d.s * nx)), static_cast<int>(std::lround(qy + k * d.s * ny))};
        };
        const gui::PointApi band[4] = {at(q1x, q1y, 0.1), at(q2x, q2y, 0.1), at(q1x, q1y, h + 0.1), at(q2x, q2y, h + 0.1)};
        // The band's corners taken round its outline (in the listed order the
        // two far corners would cross and leave a bow tie).
        const gui::PointApi outline[4] = {band[0], band[1], band[3], band[2]};
        SetColours(p, 0xA0FFA0, 0x4000);
        p.Polygon(outline, 4);
        p.Line(band[0].x, band[0].y, band[1].x, band[1].y, gui::QBColor(7));
        p.SetForeColor(gui::QBColor(0));
        p.SetCurrentX((band[0].x + band[1].x + band[2].x + band[3].x) / 4.0 - 5);
        p.SetCurrentY((band[0].y + band[1].y + band[2].y + band[3].y) / 4.0 - 5);
        p.Print(common::StrDot(static_cast<std::int32_t>(i + 1)));
    }
    p.SetForeColor(gui::QBColor(15));
    for (std::int32_t i = 1; i <= w.Count; ++i) {
        const gui::PointApi q = d.Px(w.X[i], w.Y[i]);
        p.SetCurrentX(q.x);
        p.SetCurrentY(q.y);
        p.Print(rt::Str(i));
    }
    p.SetDrawWidth(1);
    p.SetFillStyle(1);
    p.SetDrawStyle(0);
    SetColours(p, 0, 0);
    p.Line(0, 0, d.W - 1, d.H - 1, gui::QBColor(0), gui::BoxMode::Box);
    p.Line(1, 1, d.W - 2, d.H - 2, gui::QBColor(15), gui::BoxMode::Box);
}

std::string Run(int width, char c) { return std::string(static_cast<std::size_t>(width), c); }

// Character widths of the fourteen table columns. The heading and unit strings in ReportHead and
// the fields in ReportRows must add up to the same widths, or the vertical rules no longer line
// up. Column 2, for instance, is a blank plus the 7 characters of MemberLabel.
const int Widths[14] = {5, 8, 5, 5, 5, 5, 6, 6, 6, 6, 6, 8, 9, 9};

// Builds one horizontal rule of 104 characters: 89 for the columns, 13 joins and the two ends.
std::string Border(char open, char join, char close) {
    std::string s(1, open);
    for (int k = 0; k < 14; ++k) {
        s += Run(Widths[k], '\xC4');
        s += k == 13 ? close : join;
    }
    return s;
}

// Member holds two kinds of index: up to 10000 it is a FloorTable entry, above that a BeamTable
// entry plus 10000, so 10025 is beam entry 25. The text is padded or cut to exactly 7 characters
// to fit its column.
std::string MemberLabel(const TransferFace& f) {
    const model::ProjectModel& m = model::Model;
    std::string s;
    if (f.Member <= 10000) {
        s = common::ElementLetter("D") + common::ElementName(m.FloorTable[f.Member].Number, m.SlabDivisor);
    } else {
        const model::BeamEntry& e = m.BeamTable[f.Member - 10000];
        s = e.V15 != 0 ? "P" + common::StrDot(e.Number) : common::ElementLetter("K") + common::ElementName(e.Number, m.BeamDivisor);
    }
    s.resize(7, ' ');
    return s;
}

// Reads the flag from the member's design record at the time of the call, not from the face.
// Member is split at 10000 as in MemberLabel.
bool CarriesTransferBars(const TransferFace& f) {
    if (f.Member <= 10000) {
        model::SlabDesignRecord r;
        rt::Get(model::SlabDesignFileNo, f.Member, r);
        return r.Get(model::SlabDesignRecord::TransferFlags) != 0;
    }
    K k;
    rt::Get(model::BeamRebarFileNo, f.Member - 10000, k);
    return k.Get(K::BarLockFlags) != 0;
}

// Prints D and the demands, so TransferDemand must have run before it.
void ReportHead(ReportLines& list, const TransferWall& w, const TransferForces& t, std::int32_t planWidthPx) {
    const model::ProjectModel& m = model::Model;
    const bool tbdy = model::Options.SeismicCodeIndex() == 6;
    std::string who;
    if (w.Kind == 0)
        who = common::ElementLetter("S") + common::ElementName(m.ColumnTable[w.Member].Number, m.ColumnDivisor) +
              LangText(" perde-diyafram deprem kesme yukleri:", " shearwall-diaphragm seismic shear force:");
    else
        who = common::ElementLetter("P") + common::ElementName(m.BeamTable[w.Member].Number, m.BeamDivisor) +
              LangText(" panel-diyafram deprem kesme yukleri:", " panel-diaphragm seismic shear force:");
    list.AddItem(who);
    list.AddPictureRows(DetailPicture("Picture1", 26), 10, 31);
    if (planWidthPx < 1300)
        for (int k = 0; k < 15; ++k) list.AddItem("");
    list.AddItem("Vxr=\xE4" "fctd\xD7" "d\xD7L\xD7" "Cos\xDF + \xE4" "fyd\xD7" "Asb\xD7Sin\xDF + \xE4" "fyd\xD7" "Asa\xD7" "Cos\xDF");
    list.AddItem("Vyr=\xE4" "fctd\xD7" "d\xD7L\xD7Sin\xDF + \xE4" "fyd\xD7" "Asb\xD7" "Cos\xDF + \xE4" "fyd\xD7" "Asa\xD7Sin\xDF");
    list.AddItem(LangText("Kiriş ve plaklarda tasarım fazlalığı donatı alanı", "Design surplus rebar area in beams and plaques") +
                 "Asa, Asb : ");
    // The explanation is picked from the value of D alone. Exactly 1 is tested first and wins even
    // if Setting11_1 is 1 as well; after that, a value different from Setting11_1 gets the Dbot
    // text and an equal one the Dtop text.
    if (t.D == 1.0f)
        list.AddItem(LangText("Deprem etkisi plak sistemiyle değil, statik sistemden geldiği için D=1 alınmıştır.",
                              "D = 1 was taken because the seismic effect was not from the slab system but from the static system."));
    else if (t.D != m.Setting11_1)
        list.AddItem(LangText("Bodrum kat nedeniyle D=Dalt alınmıştır.", "D = Dbot taken due to basement story"));
    else
        list.AddItem(LangText("D=Dust alınmıştır.", "D = Dtop taken."));
    list.AddItem(LangText("Plaklara ilave edilen perde aktarma donatısıdır", "Shearwall transfer rebar added to plates") +
                 "   \xC4\xBF    : ");
    list.AddItem("");
    using common::FormatNum;
    // Only this code index shows the factor D in the formula; the others print the plain
    // difference of the bottom and top shears.
    if (tbdy) {
        const std::string d = common::StrDot(t.D);
        list.AddItem(LangText("Vx=D×(Vxalt-Vxust)=", "Vx=D×(Vxbot-Vxtop)=") + d + "×(" + FormatNum(t.Vxbot, "#####.0#") + "-(" +
                     FormatNum(t.Vxtop, "####0.0#") + "))=" + FormatNum(t.Vx, "#####.0#") + "   " +
                     LangText("Vy=D×(Vyalt-Vyust)=", "Vy=D×(Vybot-Vytop)=") + d + "×(" + FormatNum(t.Vybot, "#####.0#") +
                     "-(" + FormatNum(t.Vytop, "####0.0#") + "))=" + FormatNum(t.Vy, "#####.0#"));
    } else {
        list.AddItem(LangText("Vx=(Vxalt-Vxust)=(", "Vx=(Vxbot-Vxtop)=(") + FormatNum(t.Vxbot, "#####.0#") + "-(" +
                     FormatNum(t.Vxtop, "####0.0#") + "))=" + FormatNum(t.Vx, "#####.0#") + "   " +
                     LangText("Vy=(Vyalt-Vyust)=(", "Vy=(Vybot-Vytop)=(") + FormatNum(t.Vybot, "#####.0#") + "-(" +
                     FormatNum(t.Vytop, "####0.0#") + "))=" + FormatNum(t.Vy, "#####.0#"));
    }
    // The same test in WriteOutcome keeps such a member from being flagged, so this line tells the
    // reader why a shortfall in the table has no consequence.
    const bool reduced = w.Kind == 0 ? ColumnStiffnessReduced(w.Member) : BeamStiffnessReduced(w.Member);
    if (reduced)
        list.AddItem(LangText("Perde kat diyaframına bağlanmadığı için, rijitlik azaltması yapılmıştır.",
                              "Shearwall is not connected to the floor diaphragm, the stiffness reduction has been made"));
    list.AddItem(Border('\xDA', '\xC2', '\xBF'));
    // These need names: the heading array keeps their c_str() pointers, and a temporary string
    // would be gone before the loop below reads them.
    const std::string face = LangText("Yuzey", "Face "), member = LangText(" Eleman ", " Member ");
    const char* heads[14] = {face.c_str(), member.c_str(), "  d  ", "  L  ", "  Rx ", "  Ry ",
                             "  X1  ", "  Y1  ", "  X2  ", "  Y2  ", "   \xDF  ", "   Asb  ", "    Vxr  ", "    Vyr  "};
    const char* units[14] = {"  no ", "   no   ", "  cm ", "  m  ", "   m ", "   m ", "   m  ", "   m  ", "   m  ",
                             "   m  ", "   \xB0  ", "   cm\xB2  ", "         ", "         "};
    std::string h = "\xA1", u = "\xA1";
    for (int k = 0; k < 14; ++k) {
        h += std::string(heads[k]) + "\xA1";
        u += std::string(units[k]) + "\xA1";
    }
    list.AddItem(h);
    list.AddItem(u);
    list.AddItem(Border('\xC3', '\xC5', '\xB4'));
}

// BetaDeg, Vxr and Vyr are parallel to w.Faces, so the face list must not change between the
// resistance passes and this call.
void ReportRows(ReportLines& list, const TransferWall& w, const TransferForces& t) {
    using common::FieldNum;
    const std::string sep = "\xA1";
    for (std::size_t i = 0; i < w.Faces.size(); ++i) {
        const TransferFace& f = w.Faces[i];
        // Two characters in both cases, which with the 7 of the number fill the 9-wide force
        // columns.
        const std::string mark = CarriesTransferBars(f) ? " \xAC" : "  ";
        std::string r = sep + " " + FieldNum(static_cast<std::int32_t>(i + 1), 3, 0) + " " + sep + " " + MemberLabel(f) + sep +
                        FieldNum(f.Depth, 4, 0) + " " + sep;
        for (const float v : {f.R2 - f.R1, f.R1, f.R2}) r += FieldNum(v, 5, 2) + sep;
        for (const float v : {f.X1, f.Y1, f.X2, f.Y2}) r += FieldNum(v, 6, 2) + sep;
        r += FieldNum(t.BetaDeg[i], 6, 1) + sep + FieldNum(static_cast<float>(DecodedSurplusArea(f)), 8, 2) + sep;
        r += FieldNum(t.Vxr[i], 7, 1) + mark + sep + FieldNum(t.Vyr[i], 7, 1) + mark + sep;
        list.AddItem(r);
    }
}

// Closes the table, compares the sums with the demand, and adds the advice on thickness and the
// picture. Finish comes last, once every line is in the list.
void ReportTail(ReportLines& list, const TransferWall& w, const TransferForces& t, TransferPicture* pic) {
    using common::FieldNum;
    list.AddItem(Border('\xC0', '\xC1', '\xD9'));
    // Equality counts as sufficient, the same rule WriteOutcome applies when it sets the bit.
    const auto verdict = [](float sum, float demand) { return sum >= demand ? std::string(" \xF2 ") : std::string(" \xF1 "); };
    // The 81 blanks and "Vr=" make 84 characters, exactly what precedes the Vxr column (1 + 71 +
    // 12 rules). The sum and its 3-character verdict take 10, so the second sum starts under Vyr.
    if (!w.Faces.empty())
        list.AddItem(std::string(81, ' ') + "Vr=" + FieldNum(t.SumVxr, 7, 1) + verdict(t.SumVxr, t.Vx) + FieldNum(t.SumVyr, 7, 1) +
                     verdict(t.SumVyr, t.Vy));
    // ThicknessFace is a face number counted from 1, with 0 for none. It must name a slab face,
    // because Member is used directly as a FloorTable index here.
    if ((t.SumVxr < t.Vx || t.SumVyr < t.Vy) && t.ThicknessFace > 0) {
        const TransferFace& f = w.Faces[static_cast<std::size_t>(t.ThicknessFace - 1)];
        const model::FloorEntry& s = model::Model.FloorTable[f.Member];
        std::int32_t th = rt::CInt(s.V2);
        // With both V7 and V8 positive, the thickness is the last two digits of V13, but at least
        // 5: 1207 gives 7, and 1203 gives 3, raised to 5.
        if (s.V7 > 0 && s.V8 > 0) th = std::max(s.V13 - 100 * (s.V13 / 100), 5);
        // The larger shortfall governs. A direction with a surplus comes out negative and drops
        // out: short by 20 in y with 30 to spare in x gives 20.
        const std::int32_t dt =
            SlabThicknessIncrease(std::max(t.Vy - t.SumVyr, t.Vx - t.SumVxr), std::fabs(f.R2 - f.R1), t.fctd);
        list.AddItem(common::ElementLetter("D") + common::StrDot(s.Number) + " t=" + common::StrDot(th) + " cm  > " +
                     common::StrDot(dt + th) + LangText(" cm  plak yüksekliğini artırın", " cm  increase plate height"));
    }
    list.AddItem("");
    if (pic != nullptr && pic->p != nullptr) {
        // The title in colour 4 with the picture of the faces beside it, one
        // line; the 41 empty lines below are the picture's room.
        list.AddTitledPicture(LangText("Kesme yuzeyi alani", "Shear face area"), pic->p->Image(), 5, false, 4);
    } else {
        list.AddItem(LangText("Kesme yuzeyi alani", "Shear face area"), 4);
    }
    for (int k = 0; k < 41; ++k) list.AddItem("");
    list.Finish();
}

// The wall's reinforcement record and where it goes.
struct WallRebar {
    int file = 0;
    // A value below 1 means the member has no reinforcement record; callers must then write
    // nothing.
    std::int32_t record = 0;
    VR r;
};

// A wall's record has the number of the wall itself; a panel's is found through the link in its
// beam record. If there is no record, r keeps its initial state.
WallRebar ReadWallRebar(const TransferWall& w) {
    WallRebar x;
    if (w.Kind == 0) {
        x.file = model::VerticalRebarFileNo;
        x.record = w.Member;
    } else {
        B b;
        rt::Get(model::BeamFileNo, w.Member, b);
        x.file = model::PanelRebarFileNo;
        x.record = b.Get(B::PanelRecord);
    }
    if (x.record >= 1) rt::Get(x.file, x.record, x.r);
    return x;
}

// Resets the member's whole state value, not a single bit, so it may be called only when no check
// flag is left.
void ClearCheckMark(const TransferWall& w) {
    if (w.Kind == 0)
        ColumnCheckStateOf(w.Member) = 0;
    else
        BeamStateFlagsOf(w.Member) = 0;
}

// Rewrites the transfer bit from the latest sums. Stored flags of 128 with enough resistance
// become 0 and the check mark is cleared; 130 becomes 2 and the mark stays, since another flag
// still stands.
void WriteOutcome(const TransferWall& w, const TransferForces& t) {
    WallRebar x = ReadWallRebar(w);
    if (x.record < 1) return;
    // Both directions have to be satisfied; a shortfall in one is enough.
    const std::int32_t insufficient = t.SumVxr >= t.Vx && t.SumVyr >= t.Vy ? 0 : 1;
    std::int32_t flags = x.r.Get(VR::CheckFlags) & ~TransferBit;
    const bool reduced = w.Kind == 0 ? ColumnStiffnessReduced(w.Member) : BeamStiffnessReduced(w.Member);
    // A member with reduced stiffness never gets the bit, whatever the sums say, and an older bit
    // is removed by the mask above.
    if (!reduced && insufficient) flags |= TransferBit;
    x.r.Set(VR::CheckFlags, static_cast<std::int16_t>(flags));
    if (flags == 0) ClearCheckMark(w);
    x.r.Set(VR::DiaphragmTransferFailure, static_cast<std::uint8_t>(t.TransferNotPossible));
    rt::Put(x.file, x.record, x.r);
}

// Clears the wall's transfer bit; with `clearMark` the member's check mark
// goes too once no flag is left.
void ClearTransferBit(const TransferWall& w, bool clearMark) {
    WallRebar x = ReadWallRebar(w);
    if (x.record < 1) return;
    const std::int32_t flags = x.r.Get(VR::CheckFlags) & ~TransferBit;
    x.r.Set(VR::CheckFlags, static_cast<std::int16_t>(flags));
    if (clearMark && flags == 0) ClearCheckMark(w);
    rt::Put(x.file, x.record, x.r);
}

// The wall's outline, storey and levels; false when it has none.
bool SetUpWall(TransferWall& w) {
    // The outline is built in the shared WorkPolygon and then copied to w, so that later users of
    // that polygon can't disturb this wall.
    const model::ProjectModel& m = model::Model;
    common::WorkPolygonState& p = common::WorkPolygon;
    if (w.Kind == 0) {
        VM r;
        rt::Get(model::ColumnFileNo, w.Member, r);
        w.SlabAreaCode = r.Get(VM::DiaphragmRow);
        const std::int32_t number = m.ColumnTable[w.Member].Number, div = std::max(m.ColumnDivisor, 1);
        // The table number combines storey and node: with a divisor of 1000, 3012 is storey 3,
        // node 12. Raising the divisor to at least 1 prevents a division by zero.
        w.Storey = number / div;
        const std::int32_t node = number - w.Storey * div;
        model::BuildColumnOutline(node, w.Member, 1, 37);
        const model::NodeEntry& n = m.NodeTable[std::clamp(node, 1, 10000)];
        const float x0 = common::AxisCrossX(n.XAxisId, n.YAxisId), y0 = common::AxisCrossY(n.XAxisId, n.YAxisId);
        // Turns the outline from centimetres around the node into plan metres: 250 at an axis
        // crossing of 12.0 becomes 14.5. It has to happen before PolygonExtents, so that the
        // extents are in metres too.
        for (std::int32_t i = 1; i <= p.WorkPolygonCount; ++i) {
            p.WorkPolygonX[i] = p.WorkPolygonX[i] / 100 + x0;
            p.WorkPolygonY[i] = p.WorkPolygonY[i] / 100 + y0;
        }
        // The wall's own level: a wall standing off its storey's level meets
        // the slabs at that level.
        w.TopLevel = w.BottomLevel = m.ColumnTable[w.Member].V22;
    } else {
        B b;
        rt::Get(model::BeamFileNo, w.Member, b);
        w.FirstEndColumn = b.Get(B::StartColumn);
        w.SecondEndColumn = b.Get(B::EndColumn);
        w.FirstContinuation = b.Get(B::PreviousSpan);
        w.SecondContinuation = b.Get(B::NextSpan);
        w.SlabAreaCode = b.Get(B::DiaphragmRowA);
        const model::BeamEntry& e = m.BeamTable[w.Member];
        if (e.MaterialNumber <= 10 && m.MaterialTable[e.MaterialNumber].V5 == 6) {
            // A panel of this material is never checked: only its transfer
            // bit goes, its check mark stays.
            ClearTransferBit(w, false);
            return false;
        }
        BuildPanelPlanOutline(w.Member);
        w.Storey = e.Number / std::max(m.BeamDivisor, 1);
        // A storey number outside 0 to 99 has no table row and counts as level 0.
        const float S = w.Storey >= 0 && w.Storey <= 99 ? m.StoreyTable[w.Storey].Level : 0.0f;
        // The offsets are in centimetres and the storey level in metres: level 3.00 with an offset
        // of -50 gives 2.50. The swap below makes sure TopLevel is never under BottomLevel.
        w.TopLevel = S + e.StartLevel / 100;
        w.BottomLevel = S + e.EndLevel / 100;
        if (w.TopLevel < w.BottomLevel) std::swap(w.TopLevel, w.BottomLevel);
    }
    w.Count = p.WorkPolygonCount;
    // Points are counted from 1. The two extra zero entries cover the unused index 0 and a read
    // one past the last point.
    w.X.assign(static_cast<std::size_t>(std::max(w.Count, 0)) + 2, 0);
    w.Y.assign(w.X.size(), 0);
    for (std::int32_t i = 1; i <= w.Count; ++i) {
        w.X[static_cast<std::size_t>(i)] = p.WorkPolygonX[i];
        w.Y[static_cast<std::size_t>(i)] = p.WorkPolygonY[i];
    }
    common::PolygonExtents();
    w.MaxX = p.PolygonMaxX;
    w.MaxY = p.PolygonMaxY;
    w.MinX = p.PolygonMinX;
    w.MinY = p.PolygonMinY;
    // An outline without width or height has no usable faces, and would also give PreparePicture a
    // zero divisor.
    return !(w.MaxX - w.MinX == 0 || w.MaxY - w.MinY == 0);
}

}  // namespace

// A memberKind of 0 takes the member from the column table, any other from the beam table. A
// non-zero silent suppresses list and picture even if they are passed in; the stored results are
// written in both modes.
void RunDiaphragmTransferCheck(std::int32_t memberKind, std::int32_t silent, std::int32_t member, ReportLines* lines,
                               gui::Picture* picture, StoreyMemberLists* lists, std::int32_t planWidthPx) {
    // The records the check reads and writes: a project without them (or a
    // member out of its table) has nothing to check.
    const model::ProjectModel& m = model::Model;
    for (const int file : {model::ColumnFileNo, model::BeamFileNo, model::SlabResultFileNo, model::SlabDesignFileNo,
                           model::BeamRebarFileNo, model::VerticalRebarFileNo})
        if (!rt::Files.IsOpen(file)) return;
    if (memberKind == 1 && (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::PanelRebarFileNo))) return;
    if (member < 1 || (memberKind == 0 ? member > std::min<std::int32_t>(m.ColumnTotal, 15000)
                                       : member > std::min<std::int32_t>(m.BeamTotal, 30000)))
        return;
    StoreyMemberLists own;
    // A list that is passed in but not yet built is filled for the caller, who can reuse it for
    // the next member. Without one, a local list serves this run only.
    if (lists == nullptr || !lists->Built) {
        BuildStoreyMemberLists(own);
        if (lists == nullptr) lists = &own;
        else *lists = own;
    }
    TransferWall w;
    w.Kind = memberKind;
    w.Silent = silent;
    w.Member = member;
    if (!SetUpWall(w)) return;
    const bool report = silent == 0;
    TransferPicture* pic = nullptr;
    if (report && picture != nullptr) {
        // Has to be ready before FindTransferFaces, because the hooks draw during the search and
        // PreparePicture clears the surface.
        Drawing = TransferPicture{};
        Drawing.p = picture;
        PreparePicture(Drawing, w);
        pic = &Drawing;
    }
    // The hooks stay empty when there is no picture, so a silent run draws nothing.
    TransferDrawHooks hooks;
    if (pic != nullptr) {
        hooks.Slab = DrawQuad;
        hooks.Beam = [](const float* x, const float* y) {
            SetColours(*Drawing.p, gui::QBColor(9), gui::QBColor(9));
            DrawQuad(x, y);
        };
    }
    const bool found = FindTransferFaces(w, *lists, hooks);
    if (pic != nullptr) DrawWallOutline(*pic, w);
    // The face search gave up, so the reinforcement record is left as it was and the member goes
    // to the project log.
    if (!found) {
        model::LogProjectError(std::string(memberKind == 0 ? "WALL " : "PANEL ") + std::to_string(member) +
                               ": MORE CONTACT FACES OR POINTS THAN THE TRANSFER CHECK HOLDS, NOT CHECKED");
        Drawing = TransferPicture{};
        return;
    }
    TransferForces t;
    TransferMaterials(w, t);
    if (pic != nullptr) DrawFaces(*pic, w);
    std::string caption = LangText("PERDE-DIYAFRAM DEPREM KESME YUKU TRANSFER KONTROLU", "SHEARWALL-DIAPHRAGM SHEAR FORCE TRANSFER CHECK");
    if (model::Options.SeismicCodeIndex() == 6) caption += "   TBDY2018-7.11.6, 17.9";
    if (report && lines != nullptr) {
        lines->Clear();
        lines->SetCaption(caption);
    }
    // With no slab in contact there is nothing to check, so a transfer bit from an earlier run is
    // removed, together with the check mark if no other flag is left.
    if (w.SlabContactCount == 0) {
        if (report && lines != nullptr) {
            lines->AddItem(LangText("Perde-plak bağlantısı olmadığı için, perde-plak transfer kontrolu yapılmayacaktır.",
                                    "Since there is no shearwall-plate connection, shearwall-plate transfer control will not be performed."));
            lines->Finish();
        }
        ClearTransferBit(w, true);
        Drawing = TransferPicture{};
        return;
    }
    // This exit leaves the reinforcement record unchanged, unlike the one above.
    if (w.FillingSlabSeen != 0) {
        if (report && lines != nullptr) {
            lines->AddItem(LangText("Dolgu kenarındaki perdelerde, perde-plak transfer kontrolu yapılmayacaktır.",
                                    "Shearwall-plate transfer control will not be performed at the filling edge."));
            lines->Finish();
        }
        Drawing = TransferPicture{};
        return;
    }
    TransferDemand(w, t);
    if (report && lines != nullptr) ReportHead(*lines, w, t, planWidthPx);
    // Set before the passes and stored by WriteOutcome as DiaphragmTransferFailure, independently
    // of the transfer bit.
    t.TransferNotPossible = w.Faces.empty() ? 1 : 0;
    // The order matters: the first pass gives the resistance before the slab step, the second
    // takes in its result before the beam step, and the final one produces the sums that are
    // judged and printed.
    TransferResistancePass(w, t, TransferPass::First);
    SlabTransferReinforcement(w, t);
    TransferResistancePass(w, t, TransferPass::Second);
    BeamTransferReinforcement(w, t);
    TransferResistancePass(w, t, TransferPass::Final);
    WriteOutcome(w, t);
    if (!report) {
        // One more design pass for a small remaining deficit.
        if (TransferPassAgain(t, 1)) {
            // Repeats the slab and beam steps from the sums just found, this time with the extra
            // argument set for the beams. WriteOutcome runs again so that a bit raised a moment
            // ago disappears if the gap is now closed.
            SlabTransferReinforcement(w, t);
            TransferResistancePass(w, t, TransferPass::Second);
            BeamTransferReinforcement(w, t, true);
            TransferResistancePass(w, t, TransferPass::Final);
            WriteOutcome(w, t);
        }
    }
    if (report && lines != nullptr) {
        ReportRows(*lines, w, t);
        ReportTail(*lines, w, t, pic);
    }
    Drawing = TransferPicture{};
}

// Solves the concrete term fctd × d × L for d. A deficit of 24 on a 4 m face with fctd 12 gives 10
// × 24 / 4 / 12 = 5 cm. A zero length is replaced by 3 m, and a strength that is not positive
// gives no increase.
std::int32_t SlabThicknessIncrease(float deficit, float faceLength, float fctd) {
    const float L = faceLength == 0 ? 3.0f : faceLength;
    return fctd > 0 ? rt::CInt(10 * deficit / L / fctd) : 0;
}

// True only after the first pass and when the worse direction lacks less than 5 % of its demand:
// 192 against 200 is 4 % and qualifies, 180 is 10 % and does not. With no shortfall the ratio
// stays 0 and the answer is false.
bool TransferPassAgain(const TransferForces& t, std::int32_t passes) {
    const float rx = t.SumVxr < t.Vx ? (t.Vx - t.SumVxr) / t.Vx : 0;
    const float ry = t.SumVyr < t.Vy ? (t.Vy - t.SumVyr) / t.Vy : 0;
    const float r = rx > ry ? rx : ry;
    return passes == 1 && r > 0 && r < 0.05f;
}

// Builds the storey lists once and shares them between all runs, which would otherwise each build
// their own.
void EnterDiaphragmTransferCheck() {
    if (!rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::BeamFileNo)) return;
    StoreyMemberLists lists;
    BuildStoreyMemberLists(lists);
    const model::ProjectModel& m = model::Model;
    const long long columns = rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength;
    VM r;
    // Stops at the smallest of the table count, the records present in the file and 15000, so no
    // record past the end is read.
    for (std::int32_t i = 1; i <= m.ColumnTotal && i <= columns && i <= 15000; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) > 0) RunDiaphragmTransferCheck(0, 1, i, nullptr, nullptr, &lists);
    }
    if (!rt::Files.IsOpen(model::PanelFileNo)) return;
    const long long walls = rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength;
    // Goes through the panel records, but the check wants the beam entry, so each record is
    // followed through its PanelLink. Links outside the beam table are skipped.
    for (std::int32_t i = 1; i <= walls; ++i) {
        rt::Get(model::PanelFileNo, i, r);
        const std::int32_t beam = r.Get(VM::PanelLink);
        if (beam >= 1 && beam <= m.BeamTotal) RunDiaphragmTransferCheck(1, 1, beam, nullptr, nullptr, &lists);
    }
}

// Without a main window the check still runs and stores its outcome; its lines go to a local list
// that is dropped on return.
void ReportDiaphragmTransferCheck(std::int32_t memberKind, std::int32_t silent) {
    const std::int32_t member = MainState.CurrentMemberNumber;
    ZovMain* w = MainWindow();
    if (w == nullptr || silent != 0) {
        ReportLineList lines;
        RunDiaphragmTransferCheck(memberKind, silent, member, silent != 0 ? nullptr : &lines, nullptr, nullptr,
                                  MainState.PlanWidth);
        return;
    }
    // 800 by 800 pixels: the main window's pictures are laid out in pixels.
    w->SCRimg.SetWidth(800);
    // The size is set before the run because PreparePicture takes its scale from the image.
    w->SCRimg.SetHeight(800);
    ZovListLines lines(w->ZovList1);
    RunDiaphragmTransferCheck(memberKind, silent, member, &lines, &w->SCRimg.Surface(), nullptr, MainState.PlanWidth);
    // The list is placed over the plan area and made visible only after the run has filled it.
    w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top() + 2, (MainState.PlanWidth + 2) * MainState.PixelScale,
                     w->SCR.Height() - 2);
    w->ZovList1.SetFontSize(10);
    w->ZovList1.SetVisible(true);
}

}  // namespace virmon
