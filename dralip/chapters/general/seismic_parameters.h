#pragma once
// The seismic parameters section of the general building data chapter: the
// block of the codes with mapped spectral accelerations, the block of the
// older codes, and the two SNIP lines.

#include <string>

#include "platform/rt/table.h"

namespace dralip {

// The most points of a site-specific spectrum that are read; a longer file
// is cut there.
inline constexpr int SiteSpectrumPointLimit = 200;

struct SiteSpectrum {
    int Count = 0;  // points read
    rt::Table<float, 1, SiteSpectrumPointLimit + 1> Acceleration;
    rt::Table<float, 1, SiteSpectrumPointLimit + 1> Period;
};

// Reads a site-specific spectrum file: the point count is the second number
// of line 1, then one "acceleration, period" line per point; reading stops
// at the end of the file, after the first point of two zeros, or at the
// point limit. False when the file cannot be read.
bool ReadSiteSpectrum(const std::string& path, SiteSpectrum& spectrum);

// The corner periods of a site-specific spectrum: TA is the first period at
// which the spectrum reaches a new peak; TB the period of the point that is
// within 0.01 of the peak and followed by a point more than 1 % lower. Each
// keeps its value when the scan does not find it.
void SiteSpectrumCorners(const SiteSpectrum& spectrum, double& ta, double& tb);

// The characteristic periods of the codes with spectral parameters (SDS of
// 0 becomes 1.0 in the model first); a site-specific spectrum under soil
// class ZF, looked for in the program folder and then in the data folder.
void SpectralCornerPeriods(double& ta, double& tb);

// The TA text of the older codes' period line ("" when none is printed).
std::string OlderCodeTaText(int codeIndex, float givenTa, float tb);

// 1 under TBDY2018, IBC2015 and ASCE7.
int SpectralParameterFlag();

// The probability text of a ground-motion level 1..4 (empty otherwise).
std::string GroundMotionText(int level);

// Prints the section from the current line position.
void PrintSeismicParameters();

}  // namespace dralip
