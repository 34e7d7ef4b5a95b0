#pragma once
// The links of every beam-table member from its ".BEA" record, read once for
// a whole-building pass: the previous and next beam of its line, its two
// joints, the wall panel it stands for and its two support offsets.

#include <cstdint>
#include <vector>

namespace virmon {

// The run of a beam: the beams that continue it along the previous and next
// links (at most 100 steps each way).
struct BeamRun {
    std::int32_t First = 0, Last = 0;
    bool StartMark = false;  // the first beam's start end has its haunch mark set
    bool EndMark = false;    // the last beam's end end
};

class BeamLinks {
public:
    std::int32_t Previous(std::int32_t b) const { return At(b).previous; }
    std::int32_t Next(std::int32_t b) const { return At(b).next; }
    std::int32_t StartJoint(std::int32_t b) const { return At(b).startJoint; }
    std::int32_t EndJoint(std::int32_t b) const { return At(b).endJoint; }
    std::int32_t Panel(std::int32_t b) const { return At(b).panel; }
    float StartOffset(std::int32_t b) const { return At(b).startOffset; }
    float EndOffset(std::int32_t b) const { return At(b).endOffset; }
    BeamRun Run(std::int32_t b) const;

private:
    friend BeamLinks ReadBeamLinks();
    struct Links {
        std::int32_t previous = 0, next = 0, startJoint = 0, endJoint = 0, panel = 0;
        float startOffset = 0, endOffset = 0;
    };
    const Links& At(std::int32_t b) const;
    std::vector<Links> links_;
};

// The links of beam-table positions 1..BeamTotal.
BeamLinks ReadBeamLinks();

}  // namespace virmon
