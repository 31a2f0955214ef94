// libzip, loaded when the first zip file (a workbook read, an e-invoice archive) is opened or made, not
// at the program's start (see LateLibrary.h): every function of it that the program calls is defined
// here.
#include "platform/os/LateLibrary.h"

#include <zip.h>

namespace {
os::LateLibrary gZip("libzip.so.4");
} // namespace

extern "C" {

zip_t* zip_open(const char* path, int flags, int* errorp) {
    return OS_LATE_FUNCTION(gZip, zip_open)(path, flags, errorp);
}
int zip_close(zip_t* archive) {
    return OS_LATE_FUNCTION(gZip, zip_close)(archive);
}
void zip_discard(zip_t* archive) {
    OS_LATE_FUNCTION(gZip, zip_discard)(archive);
}
const char* zip_strerror(zip_t* archive) {
    return OS_LATE_FUNCTION(gZip, zip_strerror)(archive);
}
void zip_error_init_with_code(zip_error_t* error, int ze) {
    OS_LATE_FUNCTION(gZip, zip_error_init_with_code)(error, ze);
}
const char* zip_error_strerror(zip_error_t* error) {
    return OS_LATE_FUNCTION(gZip, zip_error_strerror)(error);
}
void zip_error_fini(zip_error_t* error) {
    OS_LATE_FUNCTION(gZip, zip_error_fini)(error);
}
zip_int64_t zip_name_locate(zip_t* archive, const char* fname, zip_flags_t flags) {
    return OS_LATE_FUNCTION(gZip, zip_name_locate)(archive, fname, flags);
}
void zip_stat_init(zip_stat_t* st) {
    OS_LATE_FUNCTION(gZip, zip_stat_init)(st);
}
int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* sb) {
    return OS_LATE_FUNCTION(gZip, zip_stat_index)(archive, index, flags, sb);
}
zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
    return OS_LATE_FUNCTION(gZip, zip_fopen_index)(archive, index, flags);
}
zip_int64_t zip_fread(zip_file_t* file, void* buf, zip_uint64_t nbytes) {
    return OS_LATE_FUNCTION(gZip, zip_fread)(file, buf, nbytes);
}
int zip_fclose(zip_file_t* file) {
    return OS_LATE_FUNCTION(gZip, zip_fclose)(file);
}
zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t len, int freep) {
    return OS_LATE_FUNCTION(gZip, zip_source_buffer)(archive, data, len, freep);
}
void zip_source_free(zip_source_t* source) {
    OS_LATE_FUNCTION(gZip, zip_source_free)(source);
}
zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags) {
    return OS_LATE_FUNCTION(gZip, zip_file_add)(archive, name, source, flags);
}

} // extern "C"
