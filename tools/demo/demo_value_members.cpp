/*
 * Changes a few chosen values in a project's result files and leaves the rest of each record as it
 * was. The binary patches check that the file exists and is long enough for the record, read that
 * record whole, set fields in it and put it back under the same number. The load-factor patch
 * instead rewrites a text table from the program folder as the project's own copy. The functions
 * share no state, and each returns false when its input is missing or too short.
 */
#include "tools/demo/demo_value_members.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/filesys.h"
#include "tools/demo/demo_files.h"

namespace demo {

bool WriteDuctilitySelection(const std::string& basePath, int selection) {
    using K = model::BeamRebarRecord;
    const std::string path = basePath + ".KMX";
    if (!rt::FileExists(path) || rt::FileLen(path) < 300) return false;
    rt::Open(model::BeamRebarFileNo, path, rt::OpenMode::Random, 300);
    K first;
    rt::Get(model::BeamRebarFileNo, 1, first);
    first.Set(K::DuctilitySelection, static_cast<std::int32_t>(selection));
    rt::Put(model::BeamRebarFileNo, 1, first);
    rt::Close(model::BeamRebarFileNo);
    return true;
}

bool WriteLeastDeadFactorCodeTable(const std::string& programFolder, const std::string& basePath, double factor) {
    const std::string path = programFolder + "/ZOV4.COD";
    if (!rt::FileExists(path)) return false;
    std::istringstream in(ReadBytes(path));
    std::vector<std::string> lines;
    // Splitting at the newline alone leaves a carriage return, if there is one, at the end of its
    // line, so it is written back with it.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) return false;
    const int rows = std::atoi(lines[0].c_str());
    // The least positive dead-load factor of the rows, as the reader finds it.
    double least = 0;
    for (int i = 1; i <= rows && i < static_cast<int>(lines.size()); ++i) {
        const double g = std::atof(lines[static_cast<std::size_t>(i)].c_str());
        // A least of 0 means no positive factor has been found yet; zero and negative factors are
        // passed over.
        if (g > 0 && (least == 0 || g < least)) least = g;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        const int row = static_cast<int>(i);
        // Exact comparison holds because both numbers come from the same conversion of the same
        // text. Every row that ties for the least is changed: with factors 1.35, 1 and 1 and a new
        // factor of 0.9, both rows of 1 become 0.9.
        if (row >= 1 && row <= rows && least > 0 && std::atof(line.c_str()) == least) {
            const std::size_t comma = line.find(',');
            // Only the text before the first comma is replaced; a row without a comma stays as it
            // is.
            if (comma != std::string::npos) line = text + line.substr(comma);
        }
        out += line + "\n";
    }
    WriteBytes(basePath + ".COD", out);
    return true;
}

bool WriteLightSupportBeam(const std::string& basePath, int beam) {
    using B = model::BeamRecord;
    const std::string path = basePath + ".BEA";
    // Beam n needs n full records in the file; the 1LL makes the product 64-bit, so a large beam
    // number cannot overflow int.
    if (beam < 1 || !rt::FileExists(path) || rt::FileLen(path) < 1LL * beam * model::BeamRecordLength) return false;
    rt::Open(model::BeamFileNo, path, rt::OpenMode::Random, model::BeamRecordLength);
    B r;
    rt::Get(model::BeamFileNo, beam, r);
    r.Set(B::LeftMoment, 1, static_cast<float>(LightSupportMoment));
    r.Set(B::RightMoment, 1, static_cast<float>(-LightSupportMoment));
    r.Set(B::LeftMoment, 2, 0.0f);
    r.Set(B::RightMoment, 2, 0.0f);
    r.Set(B::SpanMoment, static_cast<float>(LightSupportSpanMoment));
    rt::Put(model::BeamFileNo, beam, r);
    rt::Close(model::BeamFileNo);
    return true;
}

bool WriteWallSupportedRaftStrip(const std::string& basePath) {
    using RR = model::RaftRecord;
    const std::string path = basePath + ".RHE";
    if (!rt::FileExists(path) || rt::FileLen(path) < static_cast<long long>(RR::Size)) return false;
    rt::Open(model::RaftFileNo, path, rt::OpenMode::Random, RR::Size);
    RR r;
    rt::Get(model::RaftFileNo, 1, r);
    r.Set(RR::SupportCodeX, std::int16_t{3});
    rt::Put(model::RaftFileNo, 1, r);
    rt::Close(model::RaftFileNo);
    using RD = model::RaftDesignRecord;
    const std::string design = basePath + ".RMX";
    // The support code in the first file is already written by now, so false here does not mean
    // that nothing changed.
    if (!rt::FileExists(design) || rt::FileLen(design) < static_cast<long long>(RD::Size)) return false;
    rt::Open(model::RaftDesignFileNo, design, rt::OpenMode::Random, RD::Size);
    RD d;
    rt::Get(model::RaftDesignFileNo, 1, d);
    d.Set(RD::MomentSpanX, static_cast<float>(WallStripSpanMoment));
    rt::Put(model::RaftDesignFileNo, 1, d);
    rt::Close(model::RaftDesignFileNo);
    return true;
}

}  // namespace demo
