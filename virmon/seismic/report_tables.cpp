/*
 * Builds boxed text tables line by line into the caller's report lines, and supplies the column
 * list and the spectral value that go with them. The isolator table prints the column list it is
 * handed, while the other two tables take their row count from the shared SeismicResults, which
 * must be filled before they run. Storey rows are numbered from 1 and printed from the highest
 * index down. The torsional table also writes the storey areas it reads back into SeismicResults.
 * Stiffnesses and wind forces are multiplied by ForceUnit only as they are printed, so the stored
 * values keep their own unit.
 */
#include "virmon/seismic/report_tables.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "platform/rt/filesys.h"
#include "platform/rt/strings.h"

using common::FieldNum;
using common::LangText;
using model::SeismicResults;

namespace virmon {

// A level outside 1 to 4 is treated as 0 before the array is touched, so it takes the same
// fallback as a level without a value. Level 3 with Sds[3] = 0 returns Sds[2], and so does level
// 7.
float LevelSds(const SeismicReportInputs& in) {
    const float sds = in.Level >= 1 && in.Level <= 4 ? in.Sds[in.Level] : 0;
    return sds == 0 ? in.Sds[2] : sds;
}

std::vector<IsolatedColumn> IsolatedColumnsOfModel() {
    std::vector<IsolatedColumn> columns;
    // Entries start at index 1. The clamp keeps a wrong count from running the loop past index
    // 15001, and a negative count gives an empty list.
    const int count = std::clamp<int>(model::Model.ColumnCount, 0, 15001);
    for (int i = 1; i <= count; ++i) {
        const model::ColumnEntry& e = model::Model.ColumnTable[i];
        if (e.V20 > 0) columns.push_back({e.Number, e.V20, e.V21});
    }
    return columns;
}

void SeismicIsolatorTable(ReportLines& out, const SeismicReportInputs& in, const std::vector<IsolatedColumn>& columns) {
    // Without isolators not even the heading is printed. With a nonzero count the frame appears
    // even if the column list is empty.
    if (in.IsolatorCount == 0) return;
    out.AddItem("");
    out.AddItem(common::ReplaceCharPairs(LangText("    YAPI DEPREM ISOLATORLERI ", "    BUILDING SEISMIC ISOLATORS")) +
                in.StiffnessUnitText);
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡Kolon ¡ Isolator ¡Adet¡  Kix  ¡  Kiy  ¡   Kiz   ¡ Sonum % ¡Dmax (cm)¡Dtas.(cm)¡ D (cm)¡DL (cm)¡ T (cm)¡",
                         "   ¡Column¡ Isolator ¡Item¡  Kix  ¡  Kiy  ¡   Kiz   ¡Damping %¡Dmax (cm)¡Ddsg.(cm)¡ D (cm)¡DL (cm)¡ T (cm)¡"));
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´");
    const double u = in.ForceUnit;
    for (const IsolatedColumn& c : columns) {
        if (c.Code <= 0) continue;
        // Integer division strips the hundreds: code 305 gives 305 - 3 * 100 = 5, library entry 5,
        // and code 200 gives entry 0.
        const model::IsolatorEntry& t = model::Isolators.IsolatorTable[std::clamp(c.Code - c.Code / 100 * 100, 0, 101)];
        // Padding with five blanks and then cutting to 6 keeps the label exactly as wide as its
        // column, so a long name loses its tail rather than shifting the frame.
        const std::string label = rt::Left(common::ElementLetter("S") + common::ElementName(c.Number, in.ColumnDivisor) + "     ", 6);
        out.AddItem("   ¡" + label + "¡" + common::PadRight(t.Name, 10) + "¡" + FieldNum(c.Count, 4, 0) + "¡" +
                    FieldNum(u * t.Kix, 7, 0) + "¡" + FieldNum(u * t.Kiy, 7, 0) + "¡" + FieldNum(u * t.Kiz, 9, 0) + "¡" +
                    FieldNum(t.DampingPercent, 9, 3) + "¡" + FieldNum(t.Dmax, 9, 2) + "¡" + FieldNum(t.Ddsg, 9, 2) + "¡" +
                    FieldNum(t.D, 7, 2) + "¡" + FieldNum(t.DL, 7, 2) + "¡" + FieldNum(t.T, 7, 2) + "¡");
    }
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ");
    out.AddItem("");
}

void TorsionalInertiaTable(ReportLines& out, const SeismicReportInputs& in) {
    const std::string path = in.BasePath + ".MASS";
    // With no file the table is left out and the storey areas in SeismicResults keep their earlier
    // values.
    if (!rt::FileExists(path)) return;
    auto& s = SeismicResults;
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    const std::vector<model::StoreyMassRow> mass = model::ReadStoreyMassFile(path, rows);
    out.AddItem(LangText("     YAPI BURULMA KÜTLE ATALET MOMENTİ  Jmass=(Ix+Iy)/A", "     TORSIONAL MASS MOMENT OF INERTIA   Jmass=(Ix+Iy)/A"), 12);
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡  Kat ¡  A (m²)  ¡   Ix (m4)  ¡   Iy (m4)  ¡   Xg (m)   ¡   Yg (m)   ¡ Jmass (m²) ¡",
                         "   ¡Story ¡  A (m²)  ¡   Ix (m4)  ¡   Iy (m4)  ¡   Xg (m)   ¡   Yg (m)   ¡ Jmass (m²) ¡"));
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄ´");
    // A file with fewer lines than storey rows ends the table after its head;
    // the areas of the rows it holds are kept all the same.
    for (int d = 1; d <= rows && d <= static_cast<int>(mass.size()); ++d) s.StoreyArea[d] = mass[static_cast<std::size_t>(d - 1)].Area;
    if (static_cast<int>(mass.size()) < rows) return;
    // One element more than the rows lets the lines share the 1-based storey index, leaving
    // element 0 unused. The file rows are 0-based, so storey row d comes from mass[d - 1].
    std::vector<std::string> lines(static_cast<std::size_t>(rows) + 1);
    for (int d = 1; d <= rows; ++d) {
        const model::StoreyMassRow& m = mass[static_cast<std::size_t>(d - 1)];
        lines[static_cast<std::size_t>(d)] = "   ¡" + common::StoreyRowLabel(d, 6) + "¡" + FieldNum(m.Area, 9, 2) + " ¡" +
                                             FieldNum(m.Ix, 11, 2) + " ¡" + FieldNum(m.Iy, 11, 2) + " ¡" +
                                             FieldNum(m.CentreX, 11, 2) + " ¡" + FieldNum(m.CentreY, 11, 2) + " ¡" +
                                             FieldNum(m.Jmass, 11, 2) + " ¡";
    }
    // The lines were built upwards from row 1; reading them backwards puts the highest row at the
    // top of the table.
    for (int d = rows; d >= 1; --d) out.AddItem(lines[static_cast<std::size_t>(d)]);
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    out.AddItem("");
}

void WindForceTable(ReportLines& out, const SeismicReportInputs& in) {
    const auto& s = SeismicResults;
    const double u = in.ForceUnit;
    out.AddItem(common::ReplaceCharPairs(LangText("     Rüzgar kuvvetleri  ", "    Wind forces   ")) + in.ForceUnitText, 12);
    out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("   ¡ Kat  ¡   X-yönü F  ¡  X-yönü ey  ¡   Y-yönü F  ¡  Y-yönü ex  ¡",
                         "   ¡ Sto  ¡   X-dir. F  ¡  X-dir. ey  ¡   Y-dir. F  ¡  Y-dir. ex  ¡"));
    out.AddItem("   ¡  no  ¡             ¡      m      ¡             ¡      m      ¡");
    out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    // The X force is paired with its ey and the Y force with its ex, as in the heading. Only the
    // forces are scaled by the unit factor; the eccentricities stay in metres.
    for (int e = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows); e >= 1; --e)
        out.AddItem("   ¡" + common::StoreyRowLabel(e, 6) + "¡" + FieldNum(u * s.WindForceX[e], 10, 3) + "   ¡" +
                    FieldNum(s.WindEccA[e], 10, 3) + "   ¡" + FieldNum(u * s.WindForceY[e], 10, 3) + "   ¡" +
                    FieldNum(s.WindEccB[e], 10, 3) + "   ¡");
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    out.AddItem("");
}

}  // namespace virmon
