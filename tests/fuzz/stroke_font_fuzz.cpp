// The stroke font "ROMANS.FON" of the program folder.

#include "common/helpers/stroke_font.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

// Resets the shared font state, stores the input as the font file and loads it by folder name; a
// VbError counts as an ordinary refusal.
ZOV_FUZZ_TARGET(stroke_font) {
    common::StrokeFont = common::StrokeFontState{};
    fuzz::WriteFile(fuzz::ProgramFolder() + "/ROMANS.FON", fuzz::Text(data, size));
    try {
        common::LoadStrokeFont(fuzz::ProgramFolder());
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
