/*
 * Turns the project as read into the state the other code works with, by changing the shared
 * Model, Options and common::Materials in place. CompleteProjectModel runs numbered steps whose
 * order matters: the options are read again before any step tests them, materials are filled
 * before their classes become the current ones, and the counts are set before the column
 * statistics use them. The two decoders stand apart, because the option bits must already be
 * decoded when the completion starts. Several steps only replace a 0, which stands for a value not
 * given.
 */
#include "model/project/model_completion.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "model/project/isolated_columns.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/settings/viewer_settings.h"

namespace model {

void DecodeOptionBits() {
    ProjectModel& m = Model;
    // The real is made a whole number once, then each bit is tested on its own: 19 is 16 + 2 + 1,
    // so OptionBit1, OptionBit2 and OptionBit16 become 1 and the other two 0.
    const int32_t bits = rt::CLng(m.OptionBits);
    m.OptionBit1 = (bits & 1) ? 1 : 0;
    m.OptionBit2 = (bits & 2) ? 1 : 0;
    m.OptionBit4 = (bits & 4) ? 1 : 0;
    m.OptionBit8 = (bits & 8) ? 1 : 0;
    m.OptionBit16 = (bits & 16) ? 1 : 0;
}

void DecodeOptionFlags2() {
    ProjectModel& m = Model;
    m.OptionFlag2A = (m.OptionFlags2 & 1) ? 1 : 0;
    m.OptionFlag2B = (m.OptionFlags2 & 2) ? 1 : 0;
}

namespace {

// Returns a reference, so assigning through it changes Options in memory; the file follows only
// when WriteOptionsFile runs.
double& Opt(int line, int k) { return Options.Value[line][k]; }

// Highest storey of the beams, columns and polygon columns read.
int32_t HighestMemberStorey() {
    const ProjectModel& m = Model;
    int32_t h = 0;
    // Slab beams are not looked at: they join the beam table later, in AppendSlabBeams, beyond
    // BeamCount.
    for (long k = 1; k <= m.BeamCount; ++k) h = std::max(h, MemberStorey(m.BeamTable[k].Number, m.BeamDivisor));
    for (long k = 1; k <= m.ColumnTotal; ++k)
        h = std::max(h, MemberStorey(m.ColumnTable[k].Number, m.ColumnDivisor));
    for (long k = 1; k <= m.PolygonColumnCount; ++k)
        h = std::max(h, MemberStorey(m.PolygonColumnTable[k].Number, m.ColumnDivisor));
    return h;
}

void ResetDuctilityOptions() {
    ProjectModel& m = Model;
    // Only projects with OptionBit1 set go further. If OptionBit2 is set as well, the caller has
    // just put EffectiveD at 5, which neither branch below accepts, so nothing changes.
    if (m.OptionBit1 <= 0) return;
    double& d = Options.EffectiveD;
    // A reference, so setting d changes EffectiveD itself. Above 5 with Setting9_9 at 1 it drops
    // to 5; below 5 with Setting9_9 at 0 it rises to 6. Both results fail both tests, so a second
    // run changes nothing and does not write the file again.
    if (d > 5 && m.Setting9_9 == 1) {
        d = 5.0;
        Opt(12, 11) = 5.0;
        Opt(13, 8) = Opt(13, 10);
        Opt(13, 9) = Opt(13, 11);
        Opt(17, 12) = 0;
        Opt(13, 4) = Opt(13, 5);
        Opt(33, 6) = 0;
        Settings.KolOrtaEtrOps = 0;
        Settings.Kol2EtrOps = 0;
        Opt(12, 8) = 40;
        Opt(12, 5) = 10;
        Opt(12, 7) = 15;
        Opt(20, 6) = 0;
    } else if (d < 5 && m.Setting9_9 == 0) {
        d = 6.0;
        Opt(12, 11) = 6.0;
        Opt(13, 8) = 2.0;
        Opt(13, 4) = float(2 * Opt(13, 5));
        // The value is narrowed to single precision before it is stored in a double, so it is not
        // equal to the double 0.2; compare it with float(0.2).
        Opt(13, 9) = float(0.2);
        Opt(17, 12) = 1.0;
        Opt(33, 6) = 15;
        Settings.KolOrtaEtrOps = 1;
        Opt(12, 8) = 25;
        Opt(12, 7) = 12;
    } else {
        return;
    }
    // Reached only after one of the two branches has changed the options.
    WriteOptionsFile();
}

void AppendSlabBeams() {
    ProjectModel& m = Model;
    for (long k = 1; k <= m.SlabBeamCount; ++k) {
        const SlabBeamEntry& s = m.SlabBeamTable[k];
        // Slab beam k goes to index BeamCount + k: with 40 beams, slab beam 3 becomes entry 43.
        // The ordinary beams keep their indices.
        BeamEntry& b = m.BeamTable[m.BeamCount + k];
        b.Number = s.Number;
        b.Width = s.V2;
        b.Depth = s.V3;
        b.V4 = s.V4;
        b.LineAxis = s.V5;
        b.StartAxis = s.V6;
        b.EndAxis = s.V7;
        b.FaceOffset = s.V8;
        b.StartLevel = s.V9;
        b.EndLevel = s.V10;
        // The check has to come before the narrowing to eight bits, where 256 would turn into 0
        // and pass for another material.
        if (s.V11 < 0 || s.V11 > 255)
            rt::Raise(rt::ErrOverflow, "Slab beam " + std::to_string(k) + ": material number " +
                                           std::to_string(s.V11) + " is not a value 0 to 255");
        b.MaterialNumber = static_cast<uint8_t>(s.V11);
        // From here on the field numbers of the two entry types do not run parallel, so each pair
        // must be matched by hand. V17 of the slab beam ends up in V25, the word that
        // BeamOffDiaphragm and CouplingBeam test.
        b.V17 = s.V15;
        b.V18 = s.V16;
        b.DiaphragmNumber = s.DiaphragmNumber;
        b.DiaphragmCopy = s.DiaphragmNumber;
        b.V20 = s.V13;
        b.BehaviourFactor = s.BehaviourFactor;
        b.V25 = s.V17;
    }
    // These totals cover the appended entries as well; ColumnStatistics, run next, walks the
    // columns up to ColumnTotal.
    m.BeamTotal = m.BeamCount + m.SlabBeamCount;
    m.ColumnTotal = m.ColumnCount + m.PolygonColumnCount;
}

void FillMaterials() {
    ProjectModel& m = Model;
    common::MaterialState& mat = common::Materials;
    if (m.FoundationSteelClass == 0) m.FoundationSteelClass = 3;
    // The default has to be set before the loop, which uses this class to fill the material sets.
    if (m.BeamColumnSteelClass == 0) m.BeamColumnSteelClass = 3;
    mat.CurrentFoundationSteelClass = m.FoundationSteelClass;
    mat.CurrentFoundationConcreteClass = m.FoundationConcreteClass;
    mat.CurrentFoundationStirrupClass = m.FoundationStirrupClass;
    for (long k = 0; k <= 10; ++k) {
        MaterialEntry& e = m.MaterialTable[k];
        const float strength = mat.ConcreteClassStrength[m.BeamColumnConcreteClass];
        const float steel = float(m.BeamColumnSteelClass);
        const float modulus = m.MaterialTable[0].ElasticModulus;
        // Sets beyond MaterialCount are overwritten whatever they hold, the others only where a
        // field is 0. With MaterialCount 2, sets 0 to 2 keep their non-zero values and sets 3 to
        // 10 are filled completely.
        const bool fill = k > m.MaterialCount;
        if (fill || e.MaterialConcreteStrength == 0) e.MaterialConcreteStrength = strength;
        if (fill || e.SteelClass == 0) e.SteelClass = steel;
        if (fill || e.ElasticModulus == 0) e.ElasticModulus = modulus;
        if (fill || e.StirrupClass == 0) e.StirrupClass = steel;
        // Sets 1 to 10 put their strengths in slots 6 to 15 of the class table, so set 3 is found
        // in slot 8. Set 0 gets no slot.
        if (k > 0) mat.ConcreteClassStrength[k + 5] = e.MaterialConcreteStrength;
    }
}

void ColumnStatistics() {
    ProjectModel& m = Model;
    const IsolatedColumns isolated = IsolatedColumnsOf(m);
    m.FlaggedColumnCount = isolated.Count;
    // Without such a column in storeys 1..StoreyCount the storey stays as it was.
    if (isolated.Storey >= 1) m.FlaggedColumnStorey = isolated.Storey;
}

bool AnyMemberWithoutDiaphragm() {
    const ProjectModel& m = Model;
    for (long k = 1; k <= m.BeamCount; ++k)
        if (m.BeamTable[k].DiaphragmNumber == 0) return true;
    for (long k = 1; k <= m.SlabBeamCount; ++k)
        if (m.SlabBeamTable[k].DiaphragmNumber == 0) return true;
    for (long k = 1; k <= m.ColumnCount; ++k)
        if (m.ColumnTable[k].DiaphragmNumber == 0) return true;
    for (long k = 1; k <= m.PolygonColumnCount; ++k)
        if (m.PolygonColumnTable[k].DiaphragmNumber == 0) return true;
    return false;
}

}  // namespace

void CompleteProjectModel() {
    ProjectModel& m = Model;

    // 1. behaviour factors
    if (m.BehaviourFactorX == 0) m.BehaviourFactorX = m.BehaviourFactorY = 1.0f;
    // Y follows X only when Y alone is 0; when X is 0, the line above has already set both to 1.
    if (m.BehaviourFactorY == 0) m.BehaviourFactorY = m.BehaviourFactorX;
    // 2. storey count from the members read
    const int32_t h = HighestMemberStorey();
    // The count is only ever lowered. With StoreyCount 8 and the highest member in storey 5 it
    // becomes 5, and a Setting4_7 of 7 comes down to 5 too. When no member gives a storey above 0,
    // h is 0 and the count stays.
    if (h > 0 && h < m.StoreyCount) {
        m.StoreyCount = static_cast<int16_t>(h);
        if (m.Setting4_7 > h) m.Setting4_7 = h;
    }
    // 3.
    m.AnalysisVariantFlag = m.AnalysisVariant == 3 ? 1.0 : 0.0;
    // Uses the zone coefficient as read; step 5 may still change that coefficient, but Nonlinear
    // is not worked out again.
    m.Nonlinear = (m.ZoneCoefficient > 0 && m.AnalysisVariant > 1) ? 1 : 0;
    // 4. the options again (now with the project's own file)
    ReadOptions();
    // 5.
    const int32_t code = Options.SeismicCodeIndex();
    int32_t rule = m.SpectrumCodeFlag;
    if (code == 6 || code == 8 || code == 9) {
        m.SpectrumCodeFlag = 1;
        // The 0 set when a spectral value is missing is not final: step 30 replaces it with a
        // value derived from Setting11_4.
        if (m.Setting11_1 == 0 || m.SpectralAccelerationS == 0 || m.SpectralAcceleration1 == 0)
            m.ZoneCoefficient = 0;
        else if (m.ZoneCoefficient == 0)
            m.ZoneCoefficient = 0.1f;
        rule = 1;
    }
    // 6. (the option bits were decoded while the header was read)
    // 7.
    if (m.OptionBit2 * m.OptionBit1 == 1 && code == 6) Options.EffectiveD = 5.0;
    // 8.
    m.EffectiveImportance = m.ImportanceFactor;
    if (m.ImportanceFactor > 1 && m.OptionBit1 == 1 && m.OptionBit2 == 0 && rule == 1) m.EffectiveImportance = 1.0f;
    // 9.
    if (m.OptionBit1 == 1 && m.Setting10_7 == 0 && rule == 1) m.Setting10_7 = 20;
    // 10.
    if (Opt(7, 1) == 3.0 && m.ZoneCoefficientCa == 0) m.ZoneCoefficientCa = m.ZoneCoefficient;
    // 11.
    m.StageCaseCount = m.Nonlinear == 1 ? 3 : 1;
    if (m.AnalysisVariant != 1) m.Setting9_8 = 0;
    // Must follow the line above: Nonlinear needs a variant above 1, so that line has just cleared
    // Setting9_8. Only variant 1 keeps the value read.
    if (m.Nonlinear > 0) m.Setting9_8 = 1;
    // 12.
    m.OptionBit6_8 = (rt::CLng(m.Setting6_8) & 8) ? 0 : 1;
    // 13.
    if (m.Setting7_7 < 0.75f) m.Setting7_7 = 1.0f;
    // 14. packed stiffness factors
    if (m.StiffnessFactorsPacked == 0) m.StiffnessFactorsPacked = 100100100;
    {
        // Three percentages packed as three-digit groups. 35090070 splits into 35, 90 and 70,
        // giving 0.35, 0.9 and 0.7; the default 100100100 gives 1 three times. Each factor has its
        // own lower limit, so a first group of 20 gives 0.3, not 0.2.
        const int32_t p = m.StiffnessFactorsPacked;
        const int32_t a = static_cast<int32_t>(std::floor(p / 1000000.0));
        const int32_t b = static_cast<int32_t>(std::floor((p - a * 1000000.0) / 1000.0));
        const int32_t c = p - a * 1000000 - b * 1000;
        m.PackedFactor1 = std::max(a / 100.0f, 0.3f);
        m.PackedFactor2 = std::max(b / 100.0f, 0.85f);
        m.PackedFactor3 = std::max(c / 100.0f, 0.7f);
    }
    // 15.
    m.NonlinearStageFlag = (m.Nonlinear >= 1 && m.OptionFlag2B == 0) ? 1.0 : 0.0;
    // 16.
    {
        // Tenths rounded down and held within 1..10: 35 gives 3, 5 gives 1 and 250 gives 10.
        const double step = std::floor(m.Setting9_1 / 10);
        m.Setting9_1Step = step < 1 ? 1 : (step > 10 ? 10 : static_cast<int32_t>(step));
    }
    // 17.
    if (m.Setting9_3 == 0) m.Setting9_3 = 1.8;
    if (m.Setting9_4 == 0) m.Setting9_4 = 30;
    // 18.
    if (m.OptionBit2 * m.OptionBit1 == 1) Options.EffectiveD = 5.0;
    // 19.
    if (FiniteElementAnalysis(m) == 1 && m.OptionFlag2A == 1 && m.Setting8_10 == 0) m.Setting10_9 = 2;
    // 20.
    if (m.Setting2_7 < 1 || Opt(7, 2) * m.SpectrumCodeFlag > 1) m.Setting2_7 = 1.0f;
    // 21. options that go with the ductility choice of the assessment
    ResetDuctilityOptions();
    // 22. material classes and defaults
    FillMaterials();
    // 23. counts; slab beams appended to the beam table
    AppendSlabBeams();
    // 24.
    ColumnStatistics();
    // 25.
    m.SoilLoadsPresent = m.SoilLoadDefault;
    // The flag starts from the default, and these two loops can only set it, not clear it.
    for (long k = 1; k <= m.ExternalLoadCount; ++k)
        if (m.ExternalLoadTable[k].V8 == 1) m.SoilLoadsPresent = 1;
    for (long s = 1; s <= m.StoreyCount && s <= 99; ++s)
        if (m.SoilLoadTable[s].SoilLoadX != 0 || m.SoilLoadTable[s].SoilLoadY != 0) m.SoilLoadsPresent = 1;
    // 26.
    m.DiaphragmMoveMenuWanted = Options.MemberBehaviourMode() == 1.0f && AnyMemberWithoutDiaphragm();
    // 27.
    ReadAxisLabelFile();
    // 28.
    m.CurrentStorey = 1;
    // Taken after FillMaterials, so a steel class read as 0 arrives here as 3.
    common::Materials.CurrentSteelClass = m.BeamColumnSteelClass;
    common::Materials.CurrentConcreteClass = m.BeamColumnConcreteClass;
    common::Materials.CurrentStirrupClass = m.BeamColumnStirrupClass;
    if (m.DesignMethod != 0) {
        m.ConcreteStressLabel = "fcd";
        m.TensionSteelLabel = "As";
        m.CompressionSteelLabel = "As'";
    } else {
        m.ConcreteStressLabel = "Gb ";
        m.TensionSteelLabel = "Fe";
        m.CompressionSteelLabel = "Feu";
    }
    // Comes after the choice by DesignMethod because it replaces the concrete label alone; the
    // steel labels stay as chosen there.
    if (Options.DesignCodeIndex() == 3) m.ConcreteStressLabel = "fc' ";
    // 29.
    m.HighDuctility = ((m.BehaviourFactorX > 6 && (code == 1 || code == 3 || code == 4 || code == 5)) ||
                       (m.BehaviourFactorX >= 5 && code == 2))
                          ? 1.0f
                          : 0.0f;
    // 30.
    if (m.ZoneCoefficient == 0 && m.SpectrumCodeFlag == 1)
        m.ZoneCoefficient = float(rt::RoundEven(m.Setting11_4 / 0.25) / 10);
    // 31.
    if (m.Setting7_2 == 0) {
        // One load with V3 at 5 and V8 at 3 is enough, so the search stops there.
        for (long k = 1; k <= m.ExternalLoadCount; ++k) {
            const ExternalLoadEntry& e = m.ExternalLoadTable[k];
            if (e.V3 == 5 && e.V8 == 3) {
                m.Setting7_2 = 1.0f;
                break;
            }
        }
    }
    // 32. (the pile levels from the foundations under them are the plan's:
    // the start-up runs it when PileEntryCount is above 0)
    RefreshHelperCopies();
}

}  // namespace model
