#pragma once
// The building values that the risk forms and the form's data window compute
// from the model (FormInputs), as the texts the forms show.

#include <string>

namespace office_export {

// The storey the 2019 forms study: the study-storey text of the selection
// dialog read as a number (a
// comma counts as a decimal point), rounded to the nearest whole number
// (halves to the even one).
int StudyStorey();

std::string BuildingHeightText();        // top of the highest storey, "####0.0#"
std::string AverageStoreyHeightText();   // height / storey count; error 11 without storeys
std::string StudyStoreyAreaText();       // floor area of the study storey; error 9 beyond 0..1111
int BasementStoreyCount();               // the highest storey whose top lies below the basement top + 0.5 m
std::string LongitudeText();             // "E" and the longitude
std::string LatitudeText();              // "N" and the latitude
std::string GroundMotionText();          // "DD2"
std::string SoilClassText();             // "ZA" .. "ZF"
std::string SpectralText(float value);   // "##0.0##"
std::string VersionText();               // "V14.1"
std::string ProgramNameText();           // "MELVORA V14.1"

// A storey index checked against the rows of a table (error 9 outside).
int CheckedStorey(int storey, int last);

}  // namespace office_export
