// The barcode, QR code and spreadsheet libraries, loaded when the first label, code or workbook is
// made, not at the program's start (see platform/os/LateLibrary.h): every function of theirs that the
// program calls is defined here.
#include "platform/os/LateLibrary.h"

#include <qrencode.h>
#include <xlsxwriter.h>
#include <zint.h>

namespace {
// Each definition below has the exact name and C signature its library's header declares, so
// callers use the ordinary library API and the linker binds them here. Each body then passes the
// library object and the function name to OS_LATE_FUNCTION and calls what that yields with the
// same arguments, handing any result back unchanged. The names here carry an ABI version that must
// agree with the headers used in the build, since callers read and write struct fields such as
// those of zint_symbol directly.
os::LateLibrary gZint("libzint.so.2.11");
os::LateLibrary gQrencode("libqrencode.so.4");
os::LateLibrary gXlsxwriter("libxlsxwriter.so.4");
} // namespace

extern "C" {

// The caller owns the symbol and must release it with ZBarcode_Delete, not with free or delete.
zint_symbol* ZBarcode_Create(void) {
    return OS_LATE_FUNCTION(gZint, ZBarcode_Create)();
}
void ZBarcode_Delete(zint_symbol* symbol) {
    OS_LATE_FUNCTION(gZint, ZBarcode_Delete)(symbol);
}
// A length of 0 makes zint measure source up to its terminating NUL, so data with embedded NUL
// bytes needs its real length.
int ZBarcode_Encode_and_Buffer(zint_symbol* symbol, const unsigned char* source, int length,
                               int rotate_angle) {
    return OS_LATE_FUNCTION(gZint, ZBarcode_Encode_and_Buffer)(symbol, source, length, rotate_angle);
}

// Version 0 lets the library pick the smallest code that fits. The result is null on failure, for
// example when the text is too long; otherwise it must go to QRcode_free.
QRcode* QRcode_encodeString8bit(const char* string, int version, QRecLevel level) {
    return OS_LATE_FUNCTION(gQrencode, QRcode_encodeString8bit)(string, version, level);
}
void QRcode_free(QRcode* qrcode) {
    OS_LATE_FUNCTION(gQrencode, QRcode_free)(qrcode);
}

lxw_workbook* workbook_new(const char* filename) {
    return OS_LATE_FUNCTION(gXlsxwriter, workbook_new)(filename);
}
// The file is written here, so a bad path or full disk shows up in this result and not in
// workbook_new. The workbook is freed even on error, along with its worksheets and formats, so
// none of these pointers may be used afterwards.
lxw_error workbook_close(lxw_workbook* workbook) {
    return OS_LATE_FUNCTION(gXlsxwriter, workbook_close)(workbook);
}
lxw_format* workbook_add_format(lxw_workbook* workbook) {
    return OS_LATE_FUNCTION(gXlsxwriter, workbook_add_format)(workbook);
}
lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname) {
    return OS_LATE_FUNCTION(gXlsxwriter, workbook_add_worksheet)(workbook, sheetname);
}
void format_set_align(lxw_format* format, uint8_t alignment) {
    OS_LATE_FUNCTION(gXlsxwriter, format_set_align)(format, alignment);
}
void format_set_border(lxw_format* format, uint8_t style) {
    OS_LATE_FUNCTION(gXlsxwriter, format_set_border)(format, style);
}
void format_set_font_size(lxw_format* format, double size) {
    OS_LATE_FUNCTION(gXlsxwriter, format_set_font_size)(format, size);
}
void format_set_bold(lxw_format* format) {
    OS_LATE_FUNCTION(gXlsxwriter, format_set_bold)(format);
}
void format_set_num_format(lxw_format* format, const char* num_format) {
    OS_LATE_FUNCTION(gXlsxwriter, format_set_num_format)(format, num_format);
}
void format_set_text_wrap(lxw_format* format) {
    OS_LATE_FUNCTION(gXlsxwriter, format_set_text_wrap)(format);
}
// The text is static storage of the library: don't free it.
char* lxw_strerror(lxw_error error_num) {
    return OS_LATE_FUNCTION(gXlsxwriter, lxw_strerror)(error_num);
}
// Columns count from 0 and last_col is included: 0 to 2 sets A, B and C.
lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col,
                               double width, lxw_format* format) {
    return OS_LATE_FUNCTION(gXlsxwriter, worksheet_set_column)(worksheet, first_col, last_col, width, format);
}
// The array must end with 0, which is how the library finds its length.
lxw_error worksheet_set_h_pagebreaks(lxw_worksheet* worksheet, lxw_row_t breaks[]) {
    return OS_LATE_FUNCTION(gXlsxwriter, worksheet_set_h_pagebreaks)(worksheet, breaks);
}
lxw_error worksheet_write_boolean(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, int value,
                                  lxw_format* format) {
    return OS_LATE_FUNCTION(gXlsxwriter, worksheet_write_boolean)(worksheet, row, col, value, format);
}
// The library doesn't calculate formulas; result is the value stored for readers that don't
// recalculate.
lxw_error worksheet_write_formula_num(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                      const char* formula, lxw_format* format, double result) {
    return OS_LATE_FUNCTION(gXlsxwriter, worksheet_write_formula_num)(worksheet, row, col, formula, format,
                                                                      result);
}
lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format) {
    return OS_LATE_FUNCTION(gXlsxwriter, worksheet_write_number)(worksheet, row, col, number, format);
}
lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                                 lxw_format* format) {
    return OS_LATE_FUNCTION(gXlsxwriter, worksheet_write_string)(worksheet, row, col, string, format);
}

} // extern "C"
