// The column plastic hinge strain table of the strain performance report:
// for every reinforced-concrete column and seismic case the plastic rotation
// and total curvature of its four hinge ends from the linear analysis
// drift, the strains of that curvature and their damage zones, sixteen rows
// per column; the storey shear sums by zone, the brittle and damage marks and
// the worst member.

#include "dralip/performance/strain/column_hinge_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/column_hinge_rows.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/hinge_tables.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/member_chord_rotation.h"
#include "engineering/performance/column_second_moments.h"
#include "engineering/performance/column_stack_span.h"
#include "engineering/performance/member_end_rotations.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::strain {

namespace {

using common::FormatNum;
using common::LangText;
using nonlinear::HingeRowValues;
using nonlinear::HingeTableLine;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Degrees in one radian; dividing by it turns an angle into radians.
constexpr double Degrees = 57.2957795130823;
// The index is the hinge end number used throughout the table: 1 top and 2 bottom for X, 3 top and
// 4 bottom for Y. Element 0 only fills the place before them.
const model::CaseArray MomentArray[5] = {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};

// Gives exactly the asked length, by cutting or by adding blanks, so that a replaced piece of a
// rule does not shift what follows.
std::string Cut(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

bool Skipped(std::int32_t kind) { return kind == 6 || kind == 8; }

// Member numbers carry the storey in front: with a divisor of 100, number 302 is on storey 3.
// Without a divisor the storey is 0 instead of a division by zero.
std::int32_t Storey(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

float StoreyLevel(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    return storey >= 0 && storey <= 99 ? m.StoreyTable[storey].Level : 0.0f;
}

// Brings a row number outside the work table to its nearest end, so it can be used as an index.
std::int32_t Row(std::int32_t row) { return std::clamp<std::int32_t>(row, 0, StrainStoreyRows - 1); }

// The concrete damage limit factor of a shear stress ratio.
float ShearFactor(bool applies, double shear, double area, double rootFc) {
    // A factor of 1 leaves the damage limits as they are. It is returned when the option is off,
    // and also when the area or the concrete strength is zero, where the stress ratio could not be
    // formed.
    if (!applies || area * rootFc <= 0) return 1.0f;
    return nonlinear::ShearStressLimitFactor(static_cast<float>(1000 * shear / (area * rootFc)));
}

// The ZUR product's stored name (its 20 characters).
std::string ProductName(std::int32_t product) {
    if (product < 1 || !model::BarLibraries.ZurTable.InRange(product)) return {};
    return model::BarLibraries.ZurTable[product].Name;
}

}  // namespace

// The column positions in these rules must agree with the first cell and the value text of the
// data rows. The head is printed again after each page break that more rows follow.
void StrainColumnTableHead() {
    HingeTableLine("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄ¿");
    HingeTableLine(LangText("¡ KOLON        ¡        ¡   Nd   ¡   Md   ¡   My   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡",
                            "¡ COLUMN       ¡        ¡   Nd   ¡   Md   ¡   My   ¡ ép×10³ ¡ íy×10³¡ ât×10³ ¡   x  ¡   ês×10³  ¡   êc×10³  ¡"));
    HingeTableLine("¡              ¡        ¡        ¡        ¡        ¡  1/m   ¡  1/m  ¡  1/m   ¡  cm  ¡           ¡           ¡");
    HingeTableLine("ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÂÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´");
}

// Reads every panel record and looks up its material through the linked beam table row; a link
// outside the table counts as material 0. The result is the number of the last panel whose kind is
// not skipped, or 0, and the column table uses it to decide whether to close its frame.
std::int32_t LastReinforcedPanel() {
    const model::ProjectModel& m = model::Model;
    std::int32_t last = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        V rec;
        rt::Get(model::PanelFileNo, p, rec);
        const std::int32_t row = rec.Get(V::PanelLink);
        const std::int32_t material = m.BeamTable.InRange(row) ? m.BeamTable[row].MaterialNumber : 0;
        if (!Skipped(common::MaterialKindOf(material))) last = p;
    }
    return last;
}

// Expects the four ends of one case with their zones already set. The column's whole shear goes to
// the worst zone of all four ends, also when that end belongs to the other direction.
void AddZoneShear(std::int32_t row, int c, double shear, const HingeRowValues* ends) {
    auto& sums = StrainReport.ZoneShearSum[static_cast<std::size_t>(Row(row))][static_cast<std::size_t>(c)];
    int zone = 0;
    for (int k = 1; k <= 4; ++k) zone = std::max(zone, ends[k].Zone);
    if (shear == 0) zone = 1;
    // Zone 0 has to become 1 here, because element 0 of the sums holds the total.
    zone = std::clamp(zone, 1, 4);
    const float v = static_cast<float>(shear);
    sums[static_cast<std::size_t>(zone)] += v;
    sums[0] += v;
    const int first = c <= 2 ? 1 : 3;
    // Only the two ends of the case's own direction count for this pair. With end zones 1, 2, 3, 4
    // and c = 3 the shear goes to zone 4 and to element 6; with c = 1 it goes to zone 4 and to
    // element 5.
    sums[ends[first].Zone >= 3 && ends[first + 1].Zone >= 3 ? 6 : 5] += v;
}

ColumnSectionExtras ColumnSectionExtraValues(std::int32_t i, const nonlinear::ColumnHingeSection& sec) {
    const model::ProjectModel& m = model::Model;
    ColumnSectionExtras x;
    const std::int32_t p = model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor);
    const engineering::SectionSecondMoments I = engineering::ColumnSecondMoments(sec.Kind, sec.B, sec.H);
    x.Ix = I.Ix;
    x.Iy = I.Iy;
    // Only kind 1 sections take a rotation, from the node at the column's position within its
    // storey. The other kinds, and a position outside the node table, are treated as not rotated.
    if (sec.Kind == 1) x.Alpha = m.NodeTable.InRange(p) ? m.NodeTable[p].Angle / Degrees : 0;
    return x;
}

// For each column it collects the forces and section values, works through the four seismic cases
// with four rows each, and then settles the damage marks. StrainReport.Displacements must be set
// before the call, as it is dereferenced without a test. The zone shear sums and the brittle count
// are added to and not cleared here.
void PrintStrainColumnHingeTable() {
    model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    StrainReportState& st = StrainReport;
    const common::MaterialState& mat = common::Materials;
    auto& marks = nonlinear::RetrofitMarks;
    const double n = nonlinear::HingeLiveLoadFactor();
    const double rx = m.BehaviourFactorX, ry = m.BehaviourFactorY;
    const bool plainOption = model::NamedSettingValue("PlainBarOption") >= 1;
    const bool measured = model::ExistingBarsUsed();
    const bool shearLimits = model::ShearRatioReducesColumnDamageLimits(PerformanceOptions.DamageLimitOptions);
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    const std::int32_t divisor = m.ColumnDivisor;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const DisplacementLayout layout{sr.CaseStride, sr.JointRecords, sr.DiaphragmCount};
    const model::DisplacementFile& dis = *st.Displacements;

    // The last column that prints rows closes the table when no panel follows.
    std::int32_t lastColumn = 0;
    // The same kinds are left out as in the main loop, so lastColumn is the last one that really
    // prints rows; the closing rule depends on this.
    for (std::int32_t i = 1; i <= columns; ++i) {
        const std::int32_t kind = common::MaterialKindOf(m.ColumnTable[i].MaterialNumber);
        if (!Skipped(kind) && kind != 7) lastColumn = i;
    }
    const bool panelRows = LastReinforcedPanel() >= 1;

    if (e.LineY > 15) PrintPageHeader(1);
    e.LineY += 3;
    PrintLine(LangText("KOLONLARIN PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME KAPASİTELERİ", "COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"), e.LineX, e.LineY, 10, 1);
    StrainColumnTableHead();
    // Reset so that the first column with a higher zone becomes the worst member.
    st.WorstMemberZone = 0;

    for (std::int32_t i = 1; i <= columns; ++i) {
        model::ColumnEntry& c = m.ColumnTable[i];
        const std::int32_t storey = Storey(c.Number, divisor);
        V col;
        rt::Get(model::ColumnFileNo, i, col);
        nonlinear::HingeSideTable axial, moment;
        nonlinear::HingeCombinationTable forces;
        // A copy is passed, so the loop counter cannot change with the call.
        std::int32_t column = i;
        nonlinear::ColumnHingeForces(column, axial, moment, forces);
        // Read a second time so that any change the force step makes to the stored record is seen
        // by the code below.
        rt::Get(model::ColumnFileNo, i, col);
        VR bars;
        rt::Get(model::VerticalRebarFileNo, i, bars);
        const std::int32_t material = c.MaterialNumber;
        common::SetElementMaterial(material);
        const std::int32_t kind = common::MaterialKindOf(material);
        if (Skipped(kind)) continue;
        if (kind == 7) {
            // Kind 7 columns get no rows here. Their stored performance is set to 0 and written
            // back, so no earlier result stays in the column file.
            col.Set(V::MemberPerformance, std::int16_t{0});
            rt::Put(model::ColumnFileNo, i, col);
            nonlinear::ClearSteelColumnDamage(i);
            continue;
        }

        // Section and confinement values.
        model::ExistingRebar.CorrosionPercent = 0;
        const bool existingBars = material >= 1 && measured;
        if (existingBars) combined::ApplyMedRecord(1, i, nullptr, &bars);
        // The shared percentage was zeroed before the measured bars were applied, so a column
        // without them shows 0 and not the value of the column before it.
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
        nonlinear::NonlinearReportState& nr = nonlinear::NonlinearReport;
        // The section routine raises counters that belong to the nonlinear report. The difference
        // is moved to the strain counters and the old values are put back: a count going from 4 to
        // 5 adds 1 here and returns to 4.
        const std::int32_t wrappedBefore = nr.ZurWrappedMemberCount, confinedBefore = nr.ZurWrappedColumnCount;
        const std::int32_t retrofitBefore = nr.RetrofitMemberCount;
        nonlinear::ColumnHingeSection sec = nonlinear::ColumnHingeSectionValues(i, col, bars, nonlinear::StrainSectionRules, existingBars);
        st.ZurColumnCount += nr.ZurWrappedMemberCount - wrappedBefore;
        st.ZurConfinedColumnCount += nr.ZurWrappedColumnCount - confinedBefore;
        nr.ZurWrappedMemberCount = wrappedBefore, nr.ZurWrappedColumnCount = confinedBefore, nr.RetrofitMemberCount = retrofitBefore;
        const ColumnSectionExtras extra = ColumnSectionExtraValues(i, sec);
        const double E = 10.0 * mat.MaterialTable[material].ElasticModulus;
        const float fc = sec.Fc;
        // A negative strength would make the square root invalid, so it is held at zero;
        // ShearFactor then returns 1.
        const double rootFc = std::sqrt(std::max(0.0f, fc));
        const std::int32_t limitedMark = col.Get(V::PanelLink), chain = col.Get(V::WallDirection);
        const std::int32_t companion = col.Get(V::LinkedMember), limitedFlags = col.Get(V::HingeLengthFlags);
        // Both the flags and the link are needed. A limited column gets half the yield curvature
        // further down.
        const bool limited = limitedFlags != 0 && limitedMark >= 1;
        const bool plain = mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 && plainOption && companion == 0;

        // The column cell.
        const std::string a = "¡" + common::ElementLetter("S") + column_wall::MemberLabel(c.Number, divisor);
        const std::string b = ">" + common::ElementLetter("s") + std::to_string(c.Number);
        // The gap pushes the second label to the right edge of a 14 character cell. When the two
        // labels are too long together it is zero and the end is cut off.
        const long gap = std::max<long>(0, 14 - static_cast<long>(a.size()) - static_cast<long>(b.size()));
        const std::string cell = (a + std::string(static_cast<std::size_t>(gap), ' ') + b).substr(0, 14);

        // End displacement sets.
        const double x = col.Get(V::PlanX), y = col.Get(V::PlanY);
        // The column's ends at its top and bottom levels.
        const double topLevel = c.V22, bottomLevel = c.V23;
        const auto endSet = [&](std::int32_t joint, std::int32_t row, bool top) {
            return ReadEndDisplacements(dis, layout, {joint, row, top}, static_cast<float>(rx), x, y, extra.Alpha);
        };
        EndDisplacementSet topSet, bottomSet;
        // A joint number below 1 means there is nothing to read, so that end keeps its default
        // displacement set.
        if (col.Get(V::TopJoint) >= 1) topSet = endSet(col.Get(V::TopJoint), col.Get(V::DiaphragmRow), true);
        if (col.Get(V::BottomJoint) >= 1) bottomSet = endSet(col.Get(V::BottomJoint), col.Get(V::SecondDiaphragmRow), false);

        // Chain shear span.
        const auto levelOf = [&](std::int32_t column) {
            return static_cast<double>(StoreyLevel(Storey(m.ColumnTable[column].Number, divisor)));
        };
        // Only a column in a chain has a stack shear span; 0 is passed on for the others.
        const double ls = chain >= 1 ? engineering::StackShearSpan(col, StoreyLevel(storey), bottomLevel,
                                                                    engineering::ColumnFileStackRecord, levelOf)
                                     : 0;

        const std::array<double, 5> momentSums = engineering::HingeEndMomentSums(col);

        // Holds the worst zone of each end over the four cases. It is declared outside the case
        // loop because the last block of rows prints the finished result.
        int worstEnd[5] = {0, 0, 0, 0, 0};
        int worst = 0;
        bool axialFlag = false;
        double peak = 0;
        const std::string size = sec.Kind == 1   ? "¡Bx=" + FormatNum(sec.B, "#####") + " cm"
                                 : sec.Kind == 2 ? "¡D=" + FormatNum(sec.B, "#####") + " cm"
                                                 : LangText("¡Poligon kesit", "¡Polygon section");

        for (int k = 1; k <= 4; ++k) {
            HingeRowValues v[5];
            // The seismic part is taken by magnitude, so it always adds to the axial force, with a
            // quarter of the behaviour factor. With 40 and 10 from the vertical loads, n = 0.3, a
            // seismic force of 20 and rx = 4, nd is 40 + 3 + 20 = 63.
            const double nd = col.Get(V::AxialForce, 1) + n * col.Get(V::AxialForce, 2) + std::fabs(col.Get(V::AxialForce, k + 8)) * rx / 4;
            if (sec.Ac > 0 && nd * 1000 / sec.Ac > sec.FcMax && companion == 0) {
                axialFlag = true;
                // Kept at a tenth of the stress just tested, the scale in which the concrete class
                // is printed: nd = 300 on an area of 900 tests 333 and stores 33.3.
                peak = std::max(peak, nd * 100 / sec.Ac);
            }
            float fcc = static_cast<float>(sec.Fcc);
            double phiY[3] = {0, 0, 0};
            // One face code per bending direction: the first is 2 in case 1 and otherwise 1, the
            // second is 4 in case 3 and otherwise 3. Case 3 therefore uses 1 and 4.
            std::int32_t code[3] = {0, k == 1 ? 2 : 1, k == 3 ? 4 : 3};
            for (int d = 1; d <= 2; ++d) {
                if (sec.Valid) nonlinear::HingeCapacityValues(nd, code[d], phiY[d], fcc);
                if (limited) phiY[d] *= 0.5;
            }
            // The rigid zone is stored in centimetres and used in metres. Cases 1 and 2 take the X
            // value, 3 and 4 the Y value, and a linked column has none.
            const double rigid = limitedMark >= 1 ? 0.0 : (k <= 2 ? col.Get(V::RigidZoneX) : col.Get(V::RigidZoneY)) / 100.0;
            std::array<double, 5> M{};
            // The combined moment takes its sign from the seismic moment of this case, so the
            // yield rotations can tell single from double curvature.
            for (int j = 1; j <= 4; ++j) M[static_cast<std::size_t>(j)] = col.Get(MomentArray[j], k + 8) < 0 ? -forces(j, 3, k) : forces(j, 3, k);
            const ChordRotation chord = ChordRotations(k, topSet, bottomSet, {x, y, bottomLevel}, {x, y, topLevel}, extra.Alpha, rigid);
            // These three steps build on each other: the yield rotation needs the chord length,
            // and the plastic rotation needs both the chord and the yield rotation.
            const std::array<float, 5> thetaEl = YieldRotations(M, chord.L, E, extra.Ix, extra.Iy, chain, ls);
            const HingeRotations h = PlasticRotations(k, chord, topSet, bottomSet, thetaEl, sec.Lp1, sec.Lp2, phiY[1], phiY[2], momentSums);
            float cb[3] = {1, 1, 1};
            for (int d = 1; d <= 2; ++d) {
                const model::CaseArray shearArray = d == 1 ? V::ShearX : V::ShearY;
                const double r = d == 1 ? rx : ry;
                // Unlike the axial force above, the shear takes the full behaviour factor of its
                // own direction, and the sum is made before the magnitude is taken.
                const double shear = std::fabs(col.Get(shearArray, 1) + n * col.Get(shearArray, 2) + r * col.Get(shearArray, k + 8));
                cb[d] = ShearFactor(shearLimits, shear, sec.Ac, rootFc);
                for (int end = 0; end <= 1; ++end) {
                    // Maps direction and end to the hinge end number: direction 1 gives 1 and 2,
                    // direction 2 gives 3 and 4.
                    const int j = 2 * d - 1 + end;
                    HingeRowValues& r1 = v[j];
                    r1.Theta = h.ThetaP[static_cast<std::size_t>(j)];
                    r1.PhiY = phiY[d];
                    r1.PhiT = h.PhiT[static_cast<std::size_t>(j)];
                    r1.Q = cb[d];
                    r1.CurvatureValid = sec.Valid;
                    float ke = 0;
                    if (sec.Valid) {
                        std::int32_t mi = material, legs = d == 1 ? sec.Legs1 : sec.Legs2, faceCode = code[d];
                        // For the second direction the two section sizes trade places, and so do
                        // the two stirrup areas, so one routine serves both bending axes.
                        double nn = nd, d1 = d == 1 ? sec.H : sec.B, d2 = d == 1 ? sec.B : sec.H;
                        double ab = d == 1 ? sec.Aswx : sec.Aswy, ah = d == 1 ? sec.Aswy : sec.Aswx, s = sec.S;
                        // The strains depend on the size of the curvature only; the row itself
                        // keeps the signed value.
                        double curvature = std::fabs(r1.PhiT);
                        nonlinear::SectionMomentCurvature(mi, nn, faceCode, d1, d2, ab, ah, s, curvature, r1.SteelStrain, r1.ConcreteStrain, r1.X,
                                                          legs, ke, fcc);
                        // Applied before the zone is found, so the raised strain counts for the
                        // damage zone as well as for the printed row.
                        if (plain) r1.SteelStrain *= 1.5;
                    }
                    // Must follow the section step, which fills the strains and ke. For a section
                    // that is not valid ke stays 0 and the strains keep their defaults.
                    const int z = nonlinear::ZoneOf(r1, ke, r1.Q);
                    worstEnd[j] = std::max(worstEnd[j], z);
                    worst = std::max(worst, z);
                }
            }

            // The left column describes the member while the right part lists the case's ends:
            // name and size beside case 1, bars beside case 2, stirrups and corrosion beside case
            // 3, and the worst zones beside case 4.
            std::string cells[5];
            if (k == 1) {
                cells[1] = cell;
                cells[2] = "¡C" + FormatNum(fc / 10, "###") + " " + common::SteelClassName(mat.CurrentSteelClass) + "/" +
                           common::SteelClassName(mat.CurrentStirrupClass);
                cells[3] = size;
                if (sec.Kind == 1) cells[4] = "¡By=" + FormatNum(sec.H, "#####") + " cm";
            } else if (k == 2) {
                cells[1] = "¡äAs:" + FormatNum(sec.SumAs, "###0.0") + " cm²";
                if (sec.Kind == 1) {
                    cells[2] = "¡Asx:" + FormatNum(sec.Asx, "###0.0") + " cm²";
                    cells[3] = "¡Asy:" + FormatNum(sec.Asy, "###0.0") + " cm²";
                }
                if (sec.ZurProduct != 0) cells[4] = "¡" + ProductName(sec.ZurProduct);
            } else if (k == 3) {
                cells[1] = "¡Aswx:" + FormatNum(sec.Aswx, "###0.0#") + " cm²";
                cells[2] = "¡Aswy:" + FormatNum(sec.Aswy, "###0.0#") + " cm²";
                cells[3] = "¡s   :" + FormatNum(sec.S, "###") + " cm";
                cells[4] = LangText("¡Korozyon:%", "¡Corrosi.:%") + FormatNum(corrosion, "##0");
            } else {
                // By the fourth case worstEnd covers all cases. The top ends 1 and 3 stand in the
                // first row and the bottom ends 2 and 4 in the last, X on the left and Y on the
                // right.
                cells[1] = "¡ Â " + nonlinear::ZoneCodeText(worstEnd[1]) + "  Â " + nonlinear::ZoneCodeText(worstEnd[3]);
                cells[2] = "¡ ¡x    ¡y";
                cells[3] = "¡ ¡     ¡";
                cells[4] = "¡ Á " + nonlinear::ZoneCodeText(worstEnd[2]) + "  Á " + nonlinear::ZoneCodeText(worstEnd[4]);
            }
            // An empty cell still needs its border character, or the rest of the row would lose
            // its frame.
            for (int j = 1; j <= 4; ++j) nonlinear::PrintHingeLine(cells[j].empty() ? "¡" : cells[j], nonlinear::HingeRowText(k, j, forces, v[j]));
            // The rule after the fourth case is left to the end of the column. The first cell of
            // the rule is used for notes: the wrapping layers after case 2, the exceeded concrete
            // stress after case 3.
            if (k <= 3) {
                std::string rule = nonlinear::PushSeparator;
                if (k == 2 && sec.ZurLayers != 0)
                    rule.replace(1, 13, Cut(std::to_string(sec.ZurLayers) + LangText(" kat sargi ", " layer wrapp"), 13));
                if (k == 3 && axialFlag) {
                    rule.replace(1, 13, Cut(" fc=" + FormatNum(peak, "###0.#") + ">fck" + std::string(13, ' '), 13));
                    rule.replace(rule.size() - 5, 5, LangText("  GV¡", "  BR¡"));
                }
                HingeTableLine(rule);
            }
            const double shear = std::fabs(col.Get(k <= 2 ? V::ShearX : V::ShearY, k + 8));
            // Called once per case after both directions are done, because it needs the zones of
            // all four ends. The shear passed is the seismic part alone.
            AddZoneShear(col.Get(V::DiaphragmRow), k, shear, v);
        }

        // End of the column: the head again on a new page only when rows
        // follow it, so the table never ends on an open head.
        const bool rowsFollow = i < lastColumn || panelRows;
        if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 30) {
            HingeTableLine(nonlinear::TableBottom);
            PrintPageHeader(1);
            if (rowsFollow) StrainColumnTableHead();
        } else {
            // When nothing follows, the bottom rule closes the table; otherwise a separator leads
            // on to the next column or to the panels.
            HingeTableLine(rowsFollow ? nonlinear::MemberSeparator : nonlinear::TableBottom);
        }
        std::int32_t damage = col.Get(V::MemberPerformance);
        // A wrapped column, with both a product and layers, starts with no damage and no check
        // flags.
        if (sec.ZurProduct != 0 && sec.ZurLayers != 0) {
            damage = 0;
            marks.ColumnCheckFlags[i] = 0;
        }
        // Values from 10 up count as brittle below. With a linked companion the ten is taken off,
        // so 12 becomes 2 and no longer counts.
        if (damage >= 10 && companion >= 1) {
            damage -= 10;
            marks.ColumnCheckFlags[i] = 0;
        }
        const std::uint8_t flags = marks.ColumnCheckFlags[i];
        if (flags == 0 && axialFlag) marks.AxialCheckFlag[i] = 1;
        // The three conditions are joined in one test, so a column that meets several of them is
        // counted once.
        if (marks.AxialCheckFlag[i] == 1 || (flags & 2) != 0 || damage >= 10) st.BrittleMemberCount += 1;
        // A later column with the same zone does not replace the first one found.
        if (worst > st.WorstMemberZone) {
            st.WorstMemberZone = worst;
            st.WorstMember = i;
        }
        // The mark is a single byte, so the value is limited to 0 to 255 before it is narrowed.
        marks.ConnectionCheckCode[i] = static_cast<std::uint8_t>(std::clamp<std::int32_t>(damage, 0, 255));
    }
}

}  // namespace dralip::strain
