/*
 * Reads fixed-length stroke records into one global table and, in the same pass, notes the first
 * and last record number for character codes, so a glyph can be reached without a search.
 */
#include "common/helpers/stroke_font.h"

#include <array>
#include <cstdlib>

#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"

namespace common {

StrokeFontState StrokeFont;

namespace {
constexpr int StrokeRecordLength = 6;
}

void LoadStrokeFont(const std::string& programFolder) {
    const std::string path = rt::JoinPath(programFolder, "ROMANS.FON");
    if (!rt::FileExists(path)) return;
    const int number = rt::FreeFile();
    rt::Open(number, path, rt::OpenMode::Random, StrokeRecordLength);
    StrokeFontState& f = StrokeFont;
    try {
        // Whole-number division drops an incomplete last record: 20 bytes give 3.
        long long n = rt::LOF(number) / StrokeRecordLength;
        if (n > StrokeFontMaxRecords) n = StrokeFontMaxRecords;
        rt::Record<StrokeRecordLength> rec;
        for (std::int32_t r = 1; r <= n; ++r) {
            rt::Get(number, r, rec);
            StrokeRecord& s = f.StrokeFontRecords[r];
            s.GlyphCode = rec.Int16(0);
            s.StepX = rec.Int16(2);
            s.StepY = rec.Int16(4);
            f.StrokeRecordCount = r;
            const int c = std::abs(static_cast<int>(s.GlyphCode));
            // The record is already stored and counted, so table positions still equal record
            // numbers in the file.
            if (c > 255) continue;
            if (f.GlyphFirst[c] == 0) f.GlyphFirst[c] = r;
            f.GlyphLast[c] = r;
        }
    } catch (...) {
        // Frees the file number before the error travels on.
        rt::Close(number);
        throw;
    }
    rt::Close(number);
}

}  // namespace common
