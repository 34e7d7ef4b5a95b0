#pragma once
// The existing-building stage of the beam sheet: the bars entered for the
// existing beam with their corrosion, and the beam's performance level.

#include <cstdint>
#include <string>

namespace virmon {

// The flags of the project that decide what the stage shows.
struct ExistingSheetFlags {
    std::int32_t RetrofitMode = 0;       // 1: existing-rebar file found in an existing-building assessment
    double ExistingRebarFlag = 0;        // 1.0: the existing-rebar file is in use
    std::int32_t PerformanceMode = 0;    // 1 or more: a performance analysis
    std::int32_t CapacityFilesFlag = 0;  // 1: the member capacity files were found and opened at start-up
    std::int32_t MasonryBuildingFlag = 0;
    std::int32_t ExistingBuildingFlag = 0;  // 1: an existing-building assessment
};

ExistingSheetFlags ExistingSheetFlagsOfProject();

// True when the existing bars are listed for a member of material set
// `material` and steel class `steelClass`.
bool ShowsExistingRebar(const ExistingSheetFlags& f, std::int32_t material, std::int32_t steelClass);

// The level text of a performance code (units digit the level 1..4, tens
// digit 1 brittle damage) and its palette colour (0 without a level).
struct PerformanceLevel {
    std::string Text;
    int Colour = 0;
};
PerformanceLevel PerformanceLevelOf(double code);

// The text and palette colour of a member's damage state (0 undamaged to 3
// heavy); an unknown state has no text.
PerformanceLevel DamageStateOf(std::int32_t state);

// A ZUR wrap code (layers x 100 + product) split into its layers and
// product; the product is 0 without layers.
struct ZurWrap {
    std::uint8_t Layers = 0, Product = 0;
};
ZurWrap ZurWrapOf(float code);

// The wrap line of the sheet ("" when there is no product to name).
std::string ZurWrapText(const ZurWrap& w);

// The wrap of the member last shown on a beam sheet.
extern ZurWrap CurrentBeamWrap;

// Draws the stage on the sheet's result picture for beam-table member `member`.
void DrawExistingRebarLines(std::int32_t member);

}  // namespace virmon
