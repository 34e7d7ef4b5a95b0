/*
 * Judges the whole building in words. One pass over storeys, beams, columns and wall panels
 * reduces the model and its result records to sums, counts and maxima in a CommentaryMeasures, and
 * a second step turns these into titled sections and a storey area table. The lines collect in one
 * body list, which goes first to the ".YORUM" file and then to the caller's ReportLines. Both
 * steps touch shared state: the first selects materials and loads polygons and column bars, the
 * second rewrites the storey areas in SeismicResults. Soil totals, wall ratios and the largest
 * soil stress come from state filled elsewhere.
 */
#include "virmon/building/commentary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/bar_area.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/building/building_services.h"
#include "virmon/building/report_list.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/report_summary_view.h"
#include "virmon/sheets/report_fields.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::BeamRecord;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

using engineering::BarArea;

// Gives 1.106 times the root of the concrete strength, divided by the material factor and by the
// reduced steel strength. The class numbers are clamped to their tables, but the steel factor
// comes from the shared material state, so the result depends on the material selected before the
// call. A strength or factor that is not positive gives 0, which callers must not divide by.
double MinSteelRatio(int concrete, int steel) {
    const common::MaterialState& m = common::Materials;
    const double fy = m.SteelClassStrength[std::clamp(steel, 0, 10)] / m.CurrentSteelFactor;
    const double factor = common::MaterialFactor(5);
    if (fy <= 0 || factor <= 0) return 0;
    return 1.106 * std::sqrt(m.ConcreteClassStrength[std::clamp(concrete, 0, 20)]) / factor / fy;
}

// Longitudinal steel (cm²) of a rectangular section's two bar groups on two
// opposite faces; a welded mesh counts its bars over `length` cm.
double RectangleSteel(const VerticalRebarRecord& r, double length, double meshFactor) {
    const double d1 = r.Get(VerticalRebarRecord::MainBarDiameter), n1 = r.Get(VerticalRebarRecord::MainBarCount);
    // The web bar code has two meanings: up to 10000 it is the bar diameter itself, above that it
    // points to a row of the mesh library, so 10012 means row 12.
    const int code = r.Get(VerticalRebarRecord::WebBarCode);
    double d2 = code, n2 = r.Get(VerticalRebarRecord::WebBarCount);
    if (code > 10000) {
        const int row = std::clamp(code - 10000, 1, 1000);
        const model::MeshEntry& e = model::BarLibraries.MeshLibrary[row];
        d2 = e.MeshDiameter1;
        // The spacing is stored in mm and the length in cm, hence the division by 10. With a
        // spacing of 150, a length of 100 cm and a factor of 0.9, floor(90 / 15) gives 6 places,
        // each with BarsPerPlace1 bars. A spacing of 0 counts no bars.
        n2 = e.MeshSpacing1 > 0 ? std::floor(meshFactor * length / (e.MeshSpacing1 / 10.0)) * e.BarsPerPlace1 : 0;
    }
    // Both counts are for one face, so each is doubled to cover the opposite face as well.
    return BarArea(2 * n1, d1) + BarArea(2 * n2, d2);
}

// Keeps a record's diaphragm row inside the storey arrays. Anything below 1 lands in row 0, which
// the writing step clears and reuses for the totals, so such members do not show in the area
// table.
int Row(int row) { return std::clamp(row, 0, model::MaxDiaphragmRows); }

}  // namespace

// Reads the records in one pass per member kind and returns plain totals; averages are left to the
// writing step. It opens none of the numbered record files itself, so they have to be open before
// the call.
CommentaryMeasures GatherCommentaryMeasures() {
    CommentaryMeasures c;
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& s = model::SeismicResults;
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    // W. Weight.
    for (int i = 1; i <= rows; ++i) c.buildingWeight += s.WeightG[i] + s.WeightQ[i];
    // A. Areas of ".MASS"; rows past its end repeat the last area read.
    const std::string mass = model::Paths.ProjectBasePath + ".MASS";
    // Without the mass file both areas stay 0. The writing step then leaves out the average load
    // and has no base area to fall back on.
    if (rt::FileExists(mass)) {
        const std::vector<model::StoreyMassRow> areas = model::ReadStoreyMassFile(mass, rows);
        float last = 0;
        for (int i = 1; i <= rows; ++i) {
            // With three rows and a file holding 200 and 180, the rows count as 200, 180 and 180,
            // together 560.
            if (static_cast<std::size_t>(i) <= areas.size()) last = areas[static_cast<std::size_t>(i - 1)].Area;
            c.buildingArea += last;
            // Rows with no link to another diaphragm form the base area, which stands in for the
            // foundation area when the foundation totals have none.
            if (s.DiaphragmLinkA[i] == 0) c.baseArea += last;
        }
    }
    // B. Beams.
    const double gFactor = model::CodeTables.DesignDeadFactor, qFactor = model::CodeTables.DesignLiveFactor;
    const double cover = model::Options.Value[10][1];
    // BeamTotal is preferred and BeamCount serves when it is not set; the cap keeps the index
    // inside the beam table.
    const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal > 0 ? m.BeamTotal : m.BeamCount, 30001);
    for (std::int32_t b = 1; b <= beams; ++b) {
        BeamRecord r;
        rt::Get(model::BeamFileNo, b, r);
        // A beam that belongs to a wall panel is not judged as a beam; the panel loop further down
        // takes up such members from the panel files.
        if (r.Get(BeamRecord::PanelRecord) > 0) continue;
        model::BeamRebarRecord k;
        rt::Get(model::BeamRebarFileNo, b, k);
        const model::BeamEntry& e = m.BeamTable[b];
        // Must come before MinSteelRatio, which is given the classes this call selects for the
        // beam.
        common::SetElementMaterial(e.MaterialNumber);
        const double minSteel = MinSteelRatio(common::Materials.CurrentConcreteClass, common::Materials.CurrentSteelClass);
        const double topStart = k.Get(model::BeamRebarRecord::AsTopLeft), topEnd = k.Get(model::BeamRebarRecord::AsTopRight);
        // Minimum top steel in cm², for example (50 - 3) * 25 * 0.003 = 3.525 for a 25 x 50
        // section with 3 cm cover and a ratio of 0.003.
        const double asMin = (e.Depth - cover) * e.Width * minSteel;
        // Compares the largest moment of cases 9 to 12, with the unfactored vertical moment added,
        // against the factored vertical moment at one beam end. With factors 1.4 and 1.6, moments
        // 10 and 5, and 18 from the worst case, this is (18 + 15) / 22 = 1.5. No vertical moment
        // gives 1.
        const auto endRatio = [&](model::CaseArray moments, double top) {
            const double g = r.Get(moments, 1), q = r.Get(moments, 2);
            const double mgq = std::fabs(gFactor * g + qFactor * q), mv = std::fabs(g + q);
            double me = 0;
            for (int lc = 9; lc <= 12; ++lc) me = std::max(me, std::fabs(r.Get(moments, lc)) + mv);
            double ratio = mgq > 0 ? me / mgq : 1;
            // The ratio cannot exceed provided top steel over minimum steel: 4 cm² against 3.5 cm²
            // brings 1.5 down to 1.14. A value below 1 is raised to 1 by the clamp that follows.
            // If the minimum came back as 0 this limit is skipped.
            if (asMin > 0) ratio = std::min(ratio, top / asMin);  // governed by minimum steel
            return std::clamp(ratio, 1.0, 10.0);
        };
        const double rStart = endRatio(BeamRecord::LeftMoment, topStart), rEnd = endRatio(BeamRecord::RightMoment, topEnd);
        // Line axes numbered above 2000 put the beam in the X direction; the references below then
        // pick the matching pair of sums, so the code after them is the same for both directions.
        const bool x = e.LineAxis > 2000;
        float& ends = x ? c.beamEndCountX : c.beamEndCountY;
        float& ratioSum = x ? c.beamEndRatioSumX : c.beamEndRatioSumY;
        // Only ends that rest on a column enter the moment ratio average, so the end count can be
        // lower than twice the beam count.
        if (r.Get(BeamRecord::StartColumn) > 0) ++ends, ratioSum += static_cast<float>(rStart);
        if (r.Get(BeamRecord::EndColumn) > 0) ++ends, ratioSum += static_cast<float>(rEnd);
        (x ? c.beamCountX : c.beamCountY) += 1;
        // The top steel of both ends is averaged over width times effective depth: 6 and 4 cm² on
        // 25 x 47 cm give 10 / 25 / 47 / 2 = 0.0043. The test below avoids dividing by an empty
        // section.
        const double depth = e.Depth - cover;
        if (e.Width > 0 && depth > 0)
            (x ? c.beamSteelRatioSumX : c.beamSteelRatioSumY) += static_cast<float>((topStart + topEnd) / e.Width / depth / 2);
    }
    // C. Columns, the polygon columns appended after the plain ones included.
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    // The larger of the two counts is used so that the polygon columns numbered after the plain
    // ones are reached too.
    const std::int32_t columns = std::min<std::int32_t>(std::max(m.ColumnTotal, m.ColumnCount), 15001);
    for (std::int32_t d = 1; d <= columns; ++d) {
        VerticalMemberRecord v;
        rt::Get(model::ColumnFileNo, d, v);
        VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, d, r);
        const model::ColumnEntry& e = m.ColumnTable[d];
        // The section kind is stored per position in the storey, not per column, so the column
        // number is first reduced with the divisor. A position outside the node table is treated
        // as a rectangle.
        const std::int32_t position = model::MemberInStorey(e.Number, divisor);
        const int kind = position >= 1 && position <= 10001 ? m.NodeTable[position].Kind : 1;
        double area = 0, steel = 0;
        if (kind == 1) {
            area = static_cast<double>(e.SizeX) * e.SizeY;
            // The longer side carries the mesh, and only 0.9 of it is taken as covered by bars.
            steel = RectangleSteel(r, std::max(e.SizeX, e.SizeY), 0.9);
        } else if (kind == 2) {
            // For a round section SizeX is the outer diameter and SizeY the hole, counted only
            // when it is more than 5 cm smaller. 60 and 40 give (3600 - 1600) * pi / 4 = 1571 cm²;
            // 60 and 56 are taken as solid, 2827 cm².
            const double inner = e.SizeX > e.SizeY + 5 && e.SizeY > 0 ? e.SizeY : 0;
            area = (static_cast<double>(e.SizeX) * e.SizeX - inner * inner) * 3.14159265358979 / 4;
            // Here the main bar count covers the whole ring, so unlike the rectangle it is not
            // doubled.
            steel = BarArea(r.Get(VerticalRebarRecord::MainBarCount), r.Get(VerticalRebarRecord::MainBarDiameter));
        } else {
            // The outline of the column's polygon entry, then its bar lines
            // (the section area comes from the outline in the work polygon).
            using Polygons = decltype(m.PolygonColumnTable);
            // Polygon columns follow the plain ones, so their own table starts counting after
            // ColumnCount. An entry outside that table loads outline 0.
            const std::int32_t entry = d - m.ColumnCount;
            common::LoadElementPolygon(Polygons::InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
            std::string summary;
            // Needs the outline loaded just above, and leaves the section area and the bar counts
            // in ColumnBars, which the next lines read. The summary text is not used here.
            LoadColumnBars(d, summary, v.Get(VerticalMemberRecord::WallDirection), r.Get(VerticalRebarRecord::WebBarCode));
            area = std::fabs(ColumnBars.SectionArea);
            // Slot k holds bars of 2k + 4 mm, from 6 mm at 1 to 30 mm at 13. The factor 0.00785 is
            // pi / 400, which turns mm² of diameter into cm² of bar: slot 5 is 14 mm, 1.54 cm² a
            // bar.
            for (int k = 1; k <= 13; ++k)
                if (ColumnBars.BarsPerDiameter[k] > 0) steel += ColumnBars.BarsPerDiameter[k] * 0.00785 * (2 * k + 4) * (2 * k + 4);
        }
        const double rho = area > 0 ? steel / area : 0;
        // The wall directions the start-up gave the member: a polygon wall's
        // come from its plan extents, which its record does not carry.
        const int walls = model::ColumnWallFlagOf(d);
        // A member with any wall direction goes into the wall average, which the wall panels join
        // later; the rest form the column average. Each average has its own reference ratio in the
        // economy section.
        if (walls > 0)
            ++c.wallCount, c.wallSteelRatioSum += static_cast<float>(rho);
        else
            ++c.checkedColumnCount, c.columnSteelRatioSum += static_cast<float>(rho);
        // Each bit is one failed check: 1 punching, 2 beam-column joint shear, 4 strong column, 8
        // column shear. A value of 10 therefore counts once under joint shear and once under
        // column shear.
        const int flags = r.Get(VerticalRebarRecord::CheckFlags);
        // Punching counts for panel kinds 0 and 1 only.
        if ((flags & 1) != 0 && model::PanelEndCountOf(d) < 2) ++c.punchingFailures;
        if ((flags & 2) != 0) ++c.jointShearFailures;
        if ((flags & 8) != 0) ++c.columnShearFailures;
        if ((flags & 4) != 0) ++c.strongColumnFailures;
        // The magnifiers are kept as maxima over the columns and are printed only when a storey is
        // found to sway.
        c.maxMagnifierX = std::max(c.maxMagnifierX, r.Get(VerticalRebarRecord::BetaX));
        c.maxMagnifierY = std::max(c.maxMagnifierY, r.Get(VerticalRebarRecord::BetaY));
        const int row = Row(v.Get(VerticalMemberRecord::DiaphragmRow));
        // Section areas are worked out in cm², while the storey table is in m².
        const float a = static_cast<float>(area / 10000);
        // This split is stricter than the one for the steel averages: a member without a wall
        // direction that has panel ends counts as a column there but adds its area to the walls
        // here.
        if (walls == 0 && model::PanelEndCountOf(d) == 0) {
            c.storeyColumnArea[row] += a;
        } else {
            c.storeyWallArea[row] += a;
            // A member may have both direction bits, and its full area then goes to X and to Y, so
            // the two direction columns can add up to more than the wall area.
            if ((walls & 1) != 0) c.storeyWallAreaX[row] += a;
            if ((walls & 2) != 0) c.storeyWallAreaY[row] += a;
        }
    }
    // P. Wall panels.
    const long panels = model::ResultFiles.PanelRecordCount;
    for (long w = 1; w <= panels; ++w) {
        VerticalMemberRecord v;
        rt::Get(model::PanelFileNo, w, v);
        VerticalRebarRecord r;
        rt::Get(model::PanelRebarFileNo, w, r);
        const int b = v.Get(VerticalMemberRecord::PanelLink);
        // The panel takes its width and axes from the linked beam, so a panel whose link is
        // outside the beam table is left out altogether.
        if (b < 1 || b > 30001) continue;
        BeamRecord br;
        rt::Get(model::BeamFileNo, b, br);
        const model::BeamEntry& e = m.BeamTable[b];
        // The panel's length is the distance between the points where its start and end axes cross
        // its line axis.
        const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
        const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double length = dx * dx + dy * dy > 0 ? std::sqrt(dx * dx + dy * dy) : 0;
        // The support distances are in metres and are taken off before the change to cm: 5 m less
        // 0.25 m at each end leaves 450 cm, and with a width of 20 cm an area of 9000 cm², or 0.9
        // m².
        const double clear = (length - br.Get(BeamRecord::StartSupportInner) - br.Get(BeamRecord::EndSupportInner)) * 100;
        const double area = clear * e.Width;
        // The mesh of a panel is counted over the whole clear length, hence the factor 1.0 instead
        // of the 0.9 used for columns.
        const double steel = RectangleSteel(r, clear, 1.0);
        ++c.wallCount;
        c.wallSteelRatioSum += static_cast<float>(area > 0 ? steel / area : 0);
        // Of the check bits only shear is taken from a panel, and it is added to the same count as
        // the columns' shear failures.
        if ((r.Get(VerticalRebarRecord::CheckFlags) & 8) != 0) ++c.columnShearFailures;
        const int row = Row(v.Get(VerticalMemberRecord::DiaphragmRow));
        const float a = static_cast<float>(area / 10000);
        // Unlike a column-table wall, a panel adds its area to exactly one direction, chosen by
        // the same line axis rule as the beams.
        c.storeyWallArea[row] += a;
        (e.LineAxis > 2000 ? c.storeyWallAreaX : c.storeyWallAreaY)[row] += a;
    }
    // One reference ratio for the whole building, from the project's beam and column classes; the
    // beam loop used each beam's own material instead.
    c.minSteelRatio = MinSteelRatio(m.BeamColumnConcreteClass, m.BeamColumnSteelClass);
    // T. Stability.
    for (int i = 1; i <= rows; ++i) {
        // The largest stability value of all storeys decides, so a single storey above the limit
        // changes the comment for its direction.
        const model::StoreyBucklingRecord b = model::ReadStoreyBucklingRecord(i);
        c.maxStabilityX = std::max<float>(static_cast<float>(c.maxStabilityX), b.Get(model::StoreyBucklingRecord::StabilityX));
        c.maxStabilityY = std::max<float>(static_cast<float>(c.maxStabilityY), b.Get(model::StoreyBucklingRecord::StabilityY));
    }
    return c;
}

// Gathers the measures afresh and hands them to the overload below; call that one directly when
// the measures are already at hand.
bool WriteBuildingCommentary(ReportLines& out) { return WriteBuildingCommentary(out, GatherCommentaryMeasures()); }

// The measures are taken by value because row 0 of the storey arrays is overwritten with totals;
// the caller's copy stays as it was. Returns false when the file could not be written, but the
// list is filled in either case.
bool WriteBuildingCommentary(ReportLines& out, CommentaryMeasures c) {
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    const model::SeismicResultsState& s = model::SeismicResults;
    // The unit factor is applied only where a number is printed. The limits further down are
    // compared with unscaled values, so the chosen unit does not change a verdict.
    const double u = o.ForceUnitFactor;
    const std::string force = o.ForceUnitText, areaLoad = o.PressureUnitText;
    out.SetCaption(LangText("Melvora YAPI YORUMU", "Melvora BUILDING COMMENTARY"));
    out.Clear();
    // The commented sections and the area table, kept for the file as well.
    ReportLineList body;
    const auto count = [](float v) { return rt::Str(v); };
    // A count of 0 is replaced by 1, so an average without members comes out as its empty sum, 0,
    // instead of a division by zero.
    const auto perOne = [](float sum, float n) { return sum / (n != 0 ? n : 1); };

    // A. Static comment.
    body.AddItem(LangText("A-STATİK YORUM", "A-STATIC COMMENT"), 4);
    const bool fea = model::ResultFiles.FeaResultsFlag == 1.0f;
    std::string periods = model::Paths.ProjectBasePath + ".TP1";
    // The second period file is used only when finite element results are in force and the file
    // exists; otherwise the first is tried. If the chosen file is missing, the period lines are
    // left out.
    if (fea && rt::FileExists(model::Paths.ProjectBasePath + ".TP2")) periods = model::Paths.ProjectBasePath + ".TP2";
    if (rt::FileExists(periods)) {
        double tx = 0, ty = 0, a3 = 0, a4 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, n = 0;
        const int f = model::ScratchFileNo;
        rt::Open(f, periods, rt::OpenMode::Input);
        // A short or unreadable file must not stop the report: the error is swallowed and the file
        // is still closed, which also frees the scratch number for the output file written at the
        // end.
        try {
            rt::Input(f, tx, ty, a3, a4, b1, b2, b3, b4, n);
        } catch (const rt::VbError&) {
        }
        rt::Close(f);
        // Keeps the divisor at 1 or more, also when the read broke off before n and left it at 0.
        n = std::max(1.0, std::round(n));
        if (fea) {
            // Finite element periods replace the two read from the file, but the divisor n still
            // comes from the file.
            tx = model::FeaBlocks.FeaBlockPeriod[1][1];
            ty = model::FeaBlocks.FeaBlockPeriod[1][2];
        }
        // The verdict rests on period divided by n against 0.1. Periods of 0.45 and 0.6 with n = 5
        // give 0.09 and 0.12, so X is called stiffer than expected and Y less stiff. A value of
        // exactly 0.1 falls to the mixed wording and reads as stiffer.
        const double rx = tx / n, ry = ty / n;
        std::string rigidity;
        if (rx < 0.1 && ry < 0.1)
            rigidity = LangText("X ve Y yönü rijitliğiniz beklenenin üzerindedir. ò", "X and Y direction rigidity is sufficient. ò ");
        else if (rx > 0.1 && ry > 0.1)
            rigidity = LangText("X ve Y yönü rijitliğiniz beklenenden azdır.", "X and Y direction rigidity is less then avarage.");
        else
            rigidity = (rx > 0.1 ? LangText("X yönü rijitliğiniz beklenenden azdır, ", "X direction rigidity is less, ")
                                 : LangText("X yönü rijitliğiniz beklenenin üzerindedir, ", "X direction rigidity is more, ")) +
                       (ry > 0.1 ? LangText("Y yönü rijitliğiniz beklenenden azdır.", "Y direction rigidity is less then avarage.")
                                 : LangText("Y yönü rijitliğiniz beklenenin üzerindedir.", "Y direction rigidity is more then avarage."));
        body.AddItem(LangText("Yapi Peryodu:  Tx=", "Structure period:  Tx=") + FormatNum(tx, "#0.0#") + "s,  Ty=" +
                    FormatNum(ty, "#0.0#") + "s" + "   " + rigidity);
        // Bit 4 of the first mode's direction flags marks it as torsional and adds the two torsion
        // remarks.
        if ((s.DirFlags[1] & 4) != 0) {
            body.AddItem(LangText("1. peryodunuz burulma olması, burulma rijitliğinizin az olduğunu göstermektedir.",
                                 "The first mode shape is torsional, try to increase the torsional rigidity of the structure."));
            body.AddItem(LangText("Perde rijitliğinizi merkezde toplamışsınız.", "The seismic wall are located in center of building."));
        }
    }
    // The wall ratios are not part of the gathered measures; they are whatever the summary view
    // holds at this moment.
    body.AddItem(LangText("Yapi Perde orani:  àx=", "Structure wall ratio:  àx=") + FormatNum(SummaryView.WallRatios.X, "#0.0#") +
                ",  ày=" + FormatNum(SummaryView.WallRatios.Y, "#0.0#"));
    // Averages of the end ratios limited to 1 to 10 during gathering. Above 1.5 a direction is
    // described as governed by earthquake, at 1.5 or below as governed by vertical load.
    const float rX = perOne(c.beamEndRatioSumX, c.beamEndCountX), rY = perOne(c.beamEndRatioSumY, c.beamEndCountY);
    body.AddItem(LangText("Kiriş ortalama (Mgqe/Mgq)x=", "Beam average (Mgqe/Mgq)x=") + FormatNum(rX, "##0.###") + "  (Mgqe/Mgq)y=" +
                FormatNum(rY, "##0.###"));
    for (int k = 0; k < 2; ++k)
        body.AddItem(std::string(k == 0 ? "X" : "Y") +
                    ((k == 0 ? rX : rY) > 1.5
                         ? LangText(" yönü kirişleri, deprem tesirine göre tasarlanmıştır. Perde oranını artırın.",
                                    " direction beams designed according to seismic forces, increase seismic walls to avoid this.")
                         : LangText(" yönü kirişleri, daha etkin olan düşey yüke göre tasarlanmıştır. ò",
                                    " direction beams designed according to self-weights. ò")));
    // With no usable minimum ratio the divisor becomes 1, and the lines below then show the plain
    // steel ratio.
    const double minSteel = c.minSteelRatio != 0 ? c.minSteelRatio : 1;
    body.AddItem(LangText("Kiriş ortalama  donatı oranı (ï/ïmin)x=", "Beam average reinforcement ratio (ï/ïmin)x=") +
                FormatNum(perOne(c.beamSteelRatioSumX, c.beamCountX) / minSteel, "##0.###") + "  (ï/ïmin)y=" +
                FormatNum(perOne(c.beamSteelRatioSumY, c.beamCountY) / minSteel, "##0.###"));
    body.AddItem(LangText("Toplam yapı alanı=", "Total building area=") + FormatNum(c.buildingArea, "######0.#") +
                LangText("m²,  Toplam yapı yükü=", "m²,  weight of the structure=") + FormatNum(c.buildingWeight * u, "######0.#") +
                force);
    if (c.buildingArea > 0) {
        // Weight over area is compared before the unit change: 1500 over 1000 is 1.5, which is
        // above 1.35 and asks for a check of the loads, but does not yet add the three explanatory
        // lines, as these need more than 1.5.
        const double load = c.buildingWeight / c.buildingArea;
        body.AddItem(LangText("Ortalama birim yük=", "Avarage load in unit area=") + FormatNum(load * u, "##0.###") + areaLoad +
                    (load > 1.35 ? LangText("  Yüklerinizi gözden geçirin.", "  Check the loads.           ")
                                 : LangText("  Yükleriniz normaldir.", "  The loads are nominal.")));
        if (load > 1.5) {
            body.AddItem(LangText("Yapı statik analizi; [K].[D]+[P]=0, [K]:Rijitlik matrisi, [D]: deplasman, [P]:yük matrisi",
                                 "Structure static analysis; [K].[D]+[P]=0, [K]:Rigidity matrix, [D]: displacement, [P]:load matrice"));
            body.AddItem(LangText("[P]=0 olduğunda, [D]=0 olur. Yani statik analizde, yapı rijitliği kadar yüklerde önemlidir.",
                                 "If [P]=0 then [D]=0. This means, the loads are as important as the structure itself."));
            body.AddItem(LangText("Eleman boyutlarına gösterdiğiniz dikkati, yüklerede gösterin.",
                                 "Give the same importance to the defination of loads as defination of member sizes."));
        }
    }

    // B. Ductility.
    body.AddItem("");
    body.AddItem(LangText("B-SÜNEKLİLİK YORUMU", "B-DUCTILITY COMMENT"), 4);
    // Collects the names of the checks without a failure so that they share one closing line; each
    // check with failures gets its own line with the count. If all four have failures the text
    // stays empty and the closing line is dropped.
    std::string passed;
    if (c.punchingFailures > 0)
        body.AddItem(LangText("Yetersiz zımbalama olan kolon sayısı=", "Insufficient columns due to punching=") + count(c.punchingFailures));
    else
        passed = LangText("Zımbalama", "Punching ");
    if (c.jointShearFailures > 0)
        body.AddItem(LangText("Yetersiz kiriş-kolon birleşim kesme kontrolu kolon sayısı=",
                             "Insufficient beam-column connection shear column number=") + count(c.jointShearFailures));
    else
        passed += LangText(", kiriş-kolon birleşim kesme", ", beam-column connection shear");
    if (c.columnShearFailures > 0)
        body.AddItem(LangText("Yetersiz kesme güvenliği olan kolon sayısı=", "Insufficient column number according to shear check=") +
                    count(c.columnShearFailures));
    else
        passed += LangText(", kesme güvenlik", ", column shear check");
    if (c.strongColumnFailures > 0)
        body.AddItem(LangText("Yetersiz güçlü kolon sayısı=", "Insufficient column number according to strong column check=") +
                    count(c.strongColumnFailures));
    else
        passed += LangText(", güçlü kolon", ", strong column");
    if (!passed.empty()) body.AddItem(passed + LangText(" kontrolları yeterlidir", " controls are sufficient."));

    // C. Stability.
    body.AddItem("");
    body.AddItem(LangText("C-STABİLİTE YORUMU", "C-STABILITY COMMENT"), 4);
    body.AddItem(LangText("Maksimum 2. mertebe etkisi:", "Maximum second order effect:"));
    body.AddItem("éx=" + FormatNum(c.maxStabilityX, "##0.####") +
                (c.maxStabilityX > 0.05
                     ? LangText(" > 0.05 X yönü kat tutulu değildir. Yatay rijitliğini artırın.",
                                " > 0.05 X direction story sway is not prevented, increase rigidity.")
                     : LangText(" < 0.05 X yönü kat tutuludur. ò", " < 0.05 X direction story sway is prevented. ò")));
    body.AddItem("éy=" + FormatNum(c.maxStabilityY, "##0.####") +
                (c.maxStabilityY > 0.05
                     ? LangText(" > 0.05 Y yönü kat tutulu değildir. Yatay rijitliğini artırın.",
                                " > 0.05 Y direction story sway is not prevented, increase rigidity.")
                     : LangText(" < 0.05 Y yönü kat tutuludur. ò", " < 0.05 Y direction story sway is prevented. ò")));
    // One direction above 0.05 is enough to show the magnifiers and the advice; the favourable
    // line appears only when neither exceeds it.
    if (c.maxStabilityX > 0.05 || c.maxStabilityY > 0.05) {
        body.AddItem("ßx=" + FormatNum(c.maxMagnifierX, "##0.###") + "  ßy=" + FormatNum(c.maxMagnifierY, "##0.###") +
                    LangText(" Bazı Kolonlarınız bu oranda artırılarak tasarlanacaktır.", " Some columns are designed with increased section stress."));
        body.AddItem(LangText("Perde oranını artırarak, yatay rijitliğinizi artırın.", "Increase structure stability by increasing seismic walls."));
        body.AddItem(LangText("Katlar tutulu durumda, yapınız stabil olacaktır.",
                             "The stability of the structure will increase when the story sway is prevented."));
    } else {
        body.AddItem(LangText("Yatay rijitliğiniz stabilite için yeterlidir. ò", "Horizontal rigidity is enough for stability of the structure. ò"));
    }

    // D. Economy.
    body.AddItem("");
    body.AddItem(LangText("D-EKONOMİ YORUMU", "D-ECONOMY COMMENT"), 4);
    // Averages fall back to 0 when a kind has no members. Columns are measured against a ratio of
    // 0.01, walls against 0.005 and beams against the minimum ratio worked out from the materials.
    const double rc = c.checkedColumnCount > 0 ? c.columnSteelRatioSum / c.checkedColumnCount : 0;
    const double rw = c.wallCount > 0 ? c.wallSteelRatioSum / c.wallCount : 0;
    const float beamsCounted = c.beamCountX + c.beamCountY;
    const double rb = beamsCounted > 0 ? (c.beamSteelRatioSumX + c.beamSteelRatioSumY) / beamsCounted : 0;
    if (c.checkedColumnCount > 0)
        body.AddItem(count(c.checkedColumnCount) + LangText(" adet kolon ortalama donatı oranı=", " item column average rebar ratio =") +
                    FormatNum(rc, "##0.####") + "  (ï/ïmin)=" + FormatNum(rc / 0.01, "##0.###"));
    if (c.wallCount > 0)
        body.AddItem(count(c.wallCount) + LangText(" adet perde ortalama donatı oranı=", "  item shearwall average rebar ratio =") +
                    FormatNum(rw, "##0.####") + "  (ï/ïmin)=" + FormatNum(rw / 0.005, "##0.###"));
    if (beamsCounted > 0)
        body.AddItem(count(beamsCounted) + LangText(" adet kiriş ortalama donatı oranı=", " beams, the avarage reinforcement is=") +
                    FormatNum(rb, "##0.####") + "  (ï/ïmin)=" + FormatNum(rb / minSteel, "##0.###"));
    // Each kind goes into exactly one of two lists, by its average over its reference. A column
    // average of 0.013 gives 1.3, above 1.2, and is listed as more than nominal; beams are allowed
    // up to 1.5.
    std::string more, less;
    (rc / 0.01 > 1.2 ? more : less) += LangText("Kolonlarınız", "Columns     ");
    (rw / 0.005 > 1.2 ? more : less) += LangText(" Perdeleriniz", " Walls");
    (rb / minSteel > 1.5 ? more : less) += LangText(" Kirişleriniz", " Beams");
    if (!more.empty()) body.AddItem(more + LangText(" beklenen donatı yüzdesinin üzerindedir.", " have more reinforcement then nominal."));
    if (!less.empty()) body.AddItem(less + LangText(" beklenen donatı yüzdesinin altındadır. ò", " have less reinforcement then nominal. ò "));

    // E. Foundation and soil.
    body.AddItem("");
    body.AddItem(LangText("E-TEMEL VE ZEMİN YORUMU", "E-FOUNDATION AND SOIL COMMENT"), 4);
    float stress = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    // Fills all six values through its arguments; only stress, load and area are used below.
    FoundationTotals(stress, load, area, weight, px, py);
    bool fromStoreys = false;
    // With no foundation area the base area of the storeys takes its place and the stress is
    // worked out again: a load of 2400 on 200 gives 12. The flag then blocks the comparison with
    // the largest stress, which belongs to real foundations. If both areas are 0, only the section
    // title is printed.
    if (area == 0 && c.baseArea > 0) {
        fromStoreys = true;
        area = static_cast<float>(c.baseArea);
        stress = static_cast<float>(load / area);
    }
    if (area > 0) {
        body.AddItem(LangText("Temel alanı= ", "Foundation area=") + FormatNum(area, "###0.#") + "m²" +
                    LangText("  Toplam temel gelen yük =", "  Total loads on to foundation =") + FormatNum(load * u, "#####0") + force);
        body.AddItem(LangText("Efektif zemin gerilmesi  Gzef= ", "Effective soil stress  Gzef=   ") + FormatNum(load * u, "#####0") + " / " +
                    FormatNum(area, "###0.#") + " = " + FormatNum(stress * u, "###0.##") + areaLoad);
        // Filled by the whole-building member check. Before that has run it is 0, and with a
        // positive allowable stress the advice on foundation rigidity cannot appear.
        const double largest = BuildingChecks.MaxSoilStress;
        const float allowable = static_cast<float>(m.SoilStress);
        // The average stress is tested first, so a foundation that is too small overall is
        // reported as such before local peaks are looked at.
        if (allowable < stress)
            body.AddItem(LangText("  Yapı yükleriniz, temel alanına göre çok fazla gelmektedir.",
                                 "  Structure loads are very much for the foundation system."));
        else if (static_cast<float>(largest) < 2 * stress && !fromStoreys && largest > m.SoilStress)
            body.AddItem(LangText("Temel rijitliğiniz, artırın veya temel alanını büyütün.", "Increase the foundation rigidity or foundation area."));
        else
            body.AddItem(LangText("Efektif zemin gerilmesi, yeterli görünmektedir.", "The effective soil stress is enough."));
    }

    // The section areas per storey row.
    body.AddItem("");
    body.AddItem(LangText("KOLON VE PERDE ALAN ORANI  (m²)", "COLUMN AND SHEAR WALL SECTION AREA RATIO  (m²)"), 4);
    // Column widths shared by the rules and the rows. They must match the widths given to FitText
    // below and the fixed heading text, or the vertical lines no longer meet.
    const std::initializer_list<int> widths = {16, 15, 21, 22, 10, 10};
    body.AddItem(TopRule("", widths));
    body.AddItem(LangText("¡ Kat  (Diyafram)¡  Kat alanı Ak ¡ Kolon Alanı, %Ac/Ak ¡ Perde alanı,  %Ap/Ak ¡ %ApX / Ak¡ %ApY / Ak¡",
                         "¡Story (Diaphram)¡ Story area Ak ¡ Column area, %Ac/Ak ¡ShearWall area,%Ap/Ak ¡ %ApX / Ak¡ %ApY / Ak¡"));
    body.AddItem(SeparatorRule("", widths));
    // Builds the five cells after the storey cell, each area followed by its percentage of the
    // storey area: 5 m² on 250 m² prints 2 %. It divides by ak unchecked, so both callers pass a
    // value that is not 0.
    const auto cells = [](double ak, double ac, double ap, double apx, double apy) {
        return FitText(FieldNum(ak, 8, 2), 15) + "¡" + FitText(FieldNum(ac, 8, 2) + "      %" + FieldNum(100 * ac / ak, 5, 3), 21) + "¡" +
               FitText(FieldNum(ap, 8, 2) + "      %" + FieldNum(100 * ap / ak, 5, 3), 22) + "¡" +
               FitText("  %" + FieldNum(100 * apx / ak, 5, 3), 10) + "¡" + FitText("  %" + FieldNum(100 * apy / ak, 5, 3), 10) + "¡";
    };
    // A writable reference to the same object as s: the changes made to StoreyArea below stay in
    // the shared results after the report is done.
    model::SeismicResultsState& table = model::SeismicResults;
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    // Row 0 is the total row and has to be cleared first, or the total of an earlier report would
    // be added again. Clearing the column and wall areas also drops members that were filed under
    // row 0.
    table.StoreyArea[0] = 0;
    c.storeyColumnArea[0] = c.storeyWallArea[0] = c.storeyWallAreaX[0] = c.storeyWallAreaY[0] = 0;
    for (int i = 1; i <= rows; ++i) {
        // An empty storey gets an area of 1 so that its percentages can be computed; this 1 also
        // enters the total.
        if (table.StoreyArea[i] == 0) table.StoreyArea[i] = 1.0f;
        const double ak = table.StoreyArea[i];
        table.StoreyArea[0] += table.StoreyArea[i];
        c.storeyColumnArea[0] += c.storeyColumnArea[i];
        c.storeyWallArea[0] += c.storeyWallArea[i];
        c.storeyWallAreaX[0] += c.storeyWallAreaX[i];
        c.storeyWallAreaY[0] += c.storeyWallAreaY[i];
        body.AddItem("¡" + FitText(FieldNum(i, 4, 0) + "     (" + std::to_string(s.DiaphragmStorey[i]) + ")", 16) + "¡" +
                    cells(ak, c.storeyColumnArea[i], c.storeyWallArea[i], c.storeyWallAreaX[i], c.storeyWallAreaY[i]));
    }
    body.AddItem(SeparatorRule("", widths));
    // Without storeys the total is 0 and 1 is used as the divisor.
    const double total = table.StoreyArea[0] != 0 ? table.StoreyArea[0] : 1.0;
    body.AddItem(LangText("¡   Toplam / Ort ¡", "¡   Total / Ave. ¡") +
                cells(total, c.storeyColumnArea[0], c.storeyWallArea[0], c.storeyWallAreaX[0], c.storeyWallAreaY[0]));
    body.AddItem(BottomRule("", widths));

    // The commentary file: every line so far, written whole.
    bool written = true;
    try {
        // The lines are written to the path the helper passes in, not straight to the ".YORUM"
        // name.
        rt::ReplaceFileWith(model::Paths.ProjectBasePath + ".YORUM", model::ScratchFileNo, [&](const std::string& fresh) {
            rt::Open(model::ScratchFileNo, fresh, rt::OpenMode::Output);
            // The file takes only the text, converted to the locale's encoding; the style numbers
            // are used by the list alone.
            for (const auto& l : body.lines) rt::Print(model::ScratchFileNo, common::ToLocaleText(l.first));
            rt::Close(model::ScratchFileNo);
        });
    } catch (const rt::VbError&) {
        // A failed write is only noted for the return value, so the user still sees the commentary
        // on screen.
        written = false;
    }
    for (const auto& l : body.lines) out.AddItem(l.first, l.second);
    // From here the lines go to the list alone; the hint about printing has no place in the file,
    // which is already written.
    out.AddItem("");
    out.AddItem("");
    out.AddItem(LangText("Sonuçların Printerden alınması bölümünde, Özel Tablolardan raporlanabilir",
                         "Reports can be made from Custom Tables in Printer Output"),
                8);
    out.Finish();
    return written;
}

void ReportBuildingCommentary() {
    ZovMain* w = MainWindow();
    // Without a main window there is no list to fill, and neither the file nor the shared storey
    // areas are touched.
    if (w == nullptr) return;
    // The list is opened before the lines are sent to it. The write result is not passed on, so a
    // missing file does not show here.
    OpenReportList(*w, true, ReportListWidthBesideView());
    ZovListLines lines(w->ZovList1);
    WriteBuildingCommentary(lines);
}

}  // namespace virmon
