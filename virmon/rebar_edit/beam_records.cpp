/*
 * Gives the beam screens access to two record files and to the beam table, and resets the shared
 * edit state. Both readers go through one template that turns a bad number, a closed file or a
 * runtime error into an empty record and false, so callers may use the record either way.
 * StartBeamEdit has to run before anything fills BeamEdit, since it wipes it. The line helpers run
 * the span design and then read the piece range from the shared BeamLine.
 */
#include "virmon/rebar_edit/beam_records.h"

#include <algorithm>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/design/beam_line.h"

namespace virmon {

namespace {

template <class R>
bool Read(int file, std::int32_t n, R& r) {
    r = R{};
    if (n < 1 || !rt::Files.IsOpen(file)) return false;
    try {
        rt::Get(file, n, r);
        return true;
    } catch (const rt::VbError&) {
        // A Get that fails midway may have filled part of the record, so it is emptied again.
        r = R{};
        return false;
    }
}

}  // namespace

bool ReadRebarRecord(std::int32_t beam, model::BeamRebarRecord& r) { return Read(model::BeamRebarFileNo, beam, r); }
bool ReadBeamRecord(std::int32_t beam, model::BeamRecord& r) { return Read(model::BeamFileNo, beam, r); }

bool WriteRebarRecord(std::int32_t beam, const model::BeamRebarRecord& r) {
    if (beam < 1 || !rt::Files.IsOpen(model::BeamRebarFileNo)) return false;
    // Unlike the readers, an error raised by Put is not caught here and reaches the caller.
    rt::Put(model::BeamRebarFileNo, beam, r);
    return true;
}

BarGroup Pair(const model::BeamRebarRecord& r, model::I16 count, model::I16 diameter) {
    return BarGroup{static_cast<float>(r.Get(count)), static_cast<float>(r.Get(diameter))};
}

void SetPair(model::BeamRebarRecord& r, model::I16 count, model::I16 diameter, const BarGroup& g) {
    r.Set(count, static_cast<std::int16_t>(rt::CInt(g.Count)));
    r.Set(diameter, static_cast<std::int16_t>(rt::CInt(g.Diameter)));
}

std::string WholeText(double v) { return rt::Trim(rt::Str(rt::RoundEven(v))); }

std::int32_t BeamBarCount() { return std::clamp<std::int32_t>(model::BarLibraries.BarGroupCount[2], 0, 13); }
// Rows outside the table are pulled to its edge: row 0 gives row 1, row 20 gives row 13.
float BeamBar(std::int32_t row) { return model::BarLibraries.BarTable[2][std::clamp(row, 1, 13)]; }

bool StartBeamEdit(std::int32_t beam, std::int32_t choiceMode, float groupBoxExtra) {
    // Wiped before the range test, so even a refused beam leaves BeamEdit empty but for its
    // number.
    BeamEdit = BeamEditState{};
    BeamEdit.Beam = beam;
    if (!model::Model.BeamTable.InRange(beam) || beam < 1) return false;
    RebarScreenState& s = RebarScreen;
    s.ChoiceMode = choiceMode;
    s.GroupBoxExtra = groupBoxExtra;
    s.ChoiceGridBox = GridBox{};
    MainState.Tool2Shown = 1.0;
    if (ToolWindows.Tool2 != 2) ShowEditWindowOverSheet();
    return true;
}

bool IsPlainBeam(std::int32_t beam) {
    const model::ProjectModel& m = model::Model;
    // The range tests come first because they guard the table index; neighbour number 0 therefore
    // simply gives false.
    return beam >= 1 && beam <= m.BeamCount && m.BeamTable[beam].V15 == 0;
}

void BeamLinePieces(std::int32_t beam, std::int32_t& first, std::int32_t& last, float& clearSpan) {
    // These defaults stand when the design raises an error: the beam is its own only piece, with
    // span 0.
    first = last = beam;
    clearSpan = 0;
    try {
        BeamLineValues v;
        BeamSpanDesign(v, beam, 0);
        if (BeamLine.ChainFirst >= 1 && BeamLine.ChainLast >= BeamLine.ChainFirst) {
            first = BeamLine.ChainFirst;
            last = BeamLine.ChainLast;
        }
        clearSpan = static_cast<float>(v.Lc);
    } catch (const rt::VbError&) {
    }
}

void BeamLineHaunches(std::int32_t first, std::int32_t last, float& left, float& right) {
    // The beam table's haunch marks: at the start above 0, at the end above 0.
    const auto& t = model::Model.BeamTable;
    left = t.InRange(first) && t[first].V10 > 0 ? 1.0f : 0.0f;
    right = t.InRange(last) && t[last].V11 > 0 ? 1.0f : 0.0f;
}

}  // namespace virmon
