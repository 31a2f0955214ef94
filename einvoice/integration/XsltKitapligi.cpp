// libxslt, loaded at the first invoice view made from a style sheet, not at the program's start (see
// platform/os/LateLibrary.h): every function of it that the program calls is defined here.
#include "platform/os/LateLibrary.h"

#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

namespace {
// All the functions below resolve through this one handle. The file name carries the ABI version,
// so it has to fit the libxslt headers the program is compiled with.
os::LateLibrary gXslt("libxslt.so.1");
} // namespace

extern "C" {

// On success the style sheet owns doc and xsltFreeStylesheet frees both; on a null result doc
// still belongs to the caller.
xsltStylesheetPtr xsltParseStylesheetDoc(xmlDocPtr doc) {
    return OS_LATE_FUNCTION(gXslt, xsltParseStylesheetDoc)(doc);
}
void xsltFreeStylesheet(xsltStylesheetPtr style) {
    OS_LATE_FUNCTION(gXslt, xsltFreeStylesheet)(style);
}
xsltTransformContextPtr xsltNewTransformContext(xsltStylesheetPtr style, xmlDocPtr doc) {
    return OS_LATE_FUNCTION(gXslt, xsltNewTransformContext)(style, doc);
}
void xsltFreeTransformContext(xsltTransformContextPtr ctxt) {
    OS_LATE_FUNCTION(gXslt, xsltFreeTransformContext)(ctxt);
}
// The result is a new document for the caller to free, null on failure. A given userCtxt stays the
// caller's, to be released with xsltFreeTransformContext.
xmlDocPtr xsltApplyStylesheetUser(xsltStylesheetPtr style, xmlDocPtr doc, const char** params,
                                  const char* output, FILE* profile, xsltTransformContextPtr userCtxt) {
    return OS_LATE_FUNCTION(gXslt, xsltApplyStylesheetUser)(style, doc, params, output, profile, userCtxt);
}
// The caller releases the text with xmlFree. A result document without nodes returns 0 with a null
// text and length 0, so success does not promise a text.
int xsltSaveResultToString(xmlChar** doc_txt_ptr, int* doc_txt_len, xmlDocPtr result,
                           xsltStylesheetPtr style) {
    return OS_LATE_FUNCTION(gXslt, xsltSaveResultToString)(doc_txt_ptr, doc_txt_len, result, style);
}
xsltSecurityPrefsPtr xsltNewSecurityPrefs(void) {
    return OS_LATE_FUNCTION(gXslt, xsltNewSecurityPrefs)();
}
void xsltFreeSecurityPrefs(xsltSecurityPrefsPtr sec) {
    OS_LATE_FUNCTION(gXslt, xsltFreeSecurityPrefs)(sec);
}
xsltSecurityPrefsPtr xsltGetDefaultSecurityPrefs(void) {
    return OS_LATE_FUNCTION(gXslt, xsltGetDefaultSecurityPrefs)();
}
void xsltSetDefaultSecurityPrefs(xsltSecurityPrefsPtr sec) {
    OS_LATE_FUNCTION(gXslt, xsltSetDefaultSecurityPrefs)(sec);
}
int xsltSetSecurityPrefs(xsltSecurityPrefsPtr sec, xsltSecurityOption option, xsltSecurityCheck func) {
    return OS_LATE_FUNCTION(gXslt, xsltSetSecurityPrefs)(sec, option, func);
}
// The context keeps the pointer without owning it: sec must outlive ctxt and be freed separately.
int xsltSetCtxtSecurityPrefs(xsltSecurityPrefsPtr sec, xsltTransformContextPtr ctxt) {
    return OS_LATE_FUNCTION(gXslt, xsltSetCtxtSecurityPrefs)(sec, ctxt);
}

} // extern "C"
