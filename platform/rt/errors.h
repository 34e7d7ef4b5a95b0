#pragma once
// Run-time errors with the classic BASIC numbers the program logic relies on.

#include <stdexcept>
#include <string>

namespace rt {

// Error numbers used across the system.
enum ErrorNumber : int {
    ErrInvalidCall = 5,       // invalid procedure call or argument
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,         // subscript out of range
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileNumber = 52,    // bad file name or number
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIO = 57,
    ErrFileExists = 58,
    ErrBadRecordLength = 59,
    ErrInputPastEnd = 62,
    ErrBadRecordNumber = 63,
    ErrTooManyFiles = 67,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
};

// The standard description of an error number ("Overflow", "Subscript out of range" ...).
std::string ErrorDescription(int number);

class VbError : public std::runtime_error {
public:
    VbError(int number, std::string description);
    explicit VbError(int number);

    int number;
    std::string description;
};

// Throws VbError(number) with the standard description, or the given one.
[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, const std::string& description);

}  // namespace rt
