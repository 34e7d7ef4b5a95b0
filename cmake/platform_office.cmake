# platform_office: the spreadsheet workbook, written as ".xlsx" by Debian's
# libxlsxwriter, and opening a written document with the desktop's program.
# The workbook names its fonts through the window layer's faces.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
zov_library(platform_office DIRS platform/office)
target_link_libraries(platform_office PUBLIC platform_gui PRIVATE PkgConfig::XLSXWRITER)
