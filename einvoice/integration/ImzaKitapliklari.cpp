// The XML signature library with its OpenSSL back-end and the smart-card library, loaded at the first
// signature or token, not at the program's start (see platform/os/LateLibrary.h): every function of
// theirs that the program calls is defined here.
#include "platform/os/LateLibrary.h"

#include <libp11.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keys.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

namespace {
// The wrappers of one library share one handle. A wrapper added below must name the library that
// exports its function: the xmlSecOpenSSL names belong to the back-end, the other xmlSec names to
// the core.
os::LateLibrary gXmlsec("libxmlsec1.so.1");
os::LateLibrary gXmlsecOpenssl("libxmlsec1-openssl.so.1");
os::LateLibrary gP11("libp11.so.3");
} // namespace

extern "C" {

// C linkage and the header's exact signature let the program's ordinary calls resolve to this
// definition at link time. xmlsec wants this call before the back-end is initialised, and reports
// failure with a negative result.
int xmlSecInit(void) {
    return OS_LATE_FUNCTION(gXmlsec, xmlSecInit)();
}
xmlSecDSigCtxPtr xmlSecDSigCtxCreate(xmlSecKeysMngrPtr keysMngr) {
    return OS_LATE_FUNCTION(gXmlsec, xmlSecDSigCtxCreate)(keysMngr);
}
// Destroys the signing key set in the context as well, so such a key must not also go to
// xmlSecKeyDestroy.
void xmlSecDSigCtxDestroy(xmlSecDSigCtxPtr dsigCtx) {
    OS_LATE_FUNCTION(gXmlsec, xmlSecDSigCtxDestroy)(dsigCtx);
}
int xmlSecDSigCtxSign(xmlSecDSigCtxPtr dsigCtx, xmlNodePtr tmpl) {
    return OS_LATE_FUNCTION(gXmlsec, xmlSecDSigCtxSign)(dsigCtx, tmpl);
}
void xmlSecKeyDestroy(xmlSecKeyPtr key) {
    OS_LATE_FUNCTION(gXmlsec, xmlSecKeyDestroy)(key);
}

int xmlSecOpenSSLInit(void) {
    return OS_LATE_FUNCTION(gXmlsecOpenssl, xmlSecOpenSSLInit)();
}
// In xmlsec's usual sequence this comes after xmlSecInit and before xmlSecOpenSSLInit.
int xmlSecOpenSSLAppInit(const char* config) {
    return OS_LATE_FUNCTION(gXmlsecOpenssl, xmlSecOpenSSLAppInit)(config);
}
// Gives null on failure; a loaded key is the caller's until a signature context takes it over.
xmlSecKeyPtr xmlSecOpenSSLAppKeyLoadMemory(const xmlSecByte* data, xmlSecSize dataSize,
                                           xmlSecKeyDataFormat format, const char* pwd, void* pwdCallback,
                                           void* pwdCallbackCtx) {
    return OS_LATE_FUNCTION(gXmlsecOpenssl, xmlSecOpenSSLAppKeyLoadMemory)(data, dataSize, format, pwd,
                                                                           pwdCallback, pwdCallbackCtx);
}
int xmlSecOpenSSLAppKeyCertLoadMemory(xmlSecKeyPtr key, const xmlSecByte* data, xmlSecSize dataSize,
                                      xmlSecKeyDataFormat format) {
    return OS_LATE_FUNCTION(gXmlsecOpenssl, xmlSecOpenSSLAppKeyCertLoadMemory)(key, data, dataSize, format);
}

PKCS11_CTX* PKCS11_CTX_new(void) {
    return OS_LATE_FUNCTION(gP11, PKCS11_CTX_new)();
}
int PKCS11_CTX_load(PKCS11_CTX* ctx, const char* ident) {
    return OS_LATE_FUNCTION(gP11, PKCS11_CTX_load)(ctx, ident);
}
void PKCS11_CTX_unload(PKCS11_CTX* ctx) {
    OS_LATE_FUNCTION(gP11, PKCS11_CTX_unload)(ctx);
}
void PKCS11_CTX_free(PKCS11_CTX* ctx) {
    OS_LATE_FUNCTION(gP11, PKCS11_CTX_free)(ctx);
}
// The slot array is allocated by libp11: the same pointer and count must go back to
// PKCS11_release_all_slots before the context is unloaded and freed.
int PKCS11_enumerate_slots(PKCS11_CTX* ctx, PKCS11_SLOT** slotsp, unsigned int* nslotsp) {
    return OS_LATE_FUNCTION(gP11, PKCS11_enumerate_slots)(ctx, slotsp, nslotsp);
}
void PKCS11_release_all_slots(PKCS11_CTX* ctx, PKCS11_SLOT* slots, unsigned int nslots) {
    OS_LATE_FUNCTION(gP11, PKCS11_release_all_slots)(ctx, slots, nslots);
}
int PKCS11_open_session(PKCS11_SLOT* slot, int rw) {
    return OS_LATE_FUNCTION(gP11, PKCS11_open_session)(slot, rw);
}
// The so argument picks the role: 0 logs in as the user, 1 as the security officer.
int PKCS11_login(PKCS11_SLOT* slot, int so, const char* pin) {
    return OS_LATE_FUNCTION(gP11, PKCS11_login)(slot, so, pin);
}
int PKCS11_enumerate_certs(PKCS11_TOKEN* token, PKCS11_CERT** certs, unsigned int* ncerts) {
    return OS_LATE_FUNCTION(gP11, PKCS11_enumerate_certs)(token, certs, ncerts);
}
// Tokens commonly hide private keys until PKCS11_login has succeeded, so the order of calls
// decides what is listed.
int PKCS11_enumerate_keys(PKCS11_TOKEN* token, PKCS11_KEY** keys, unsigned int* nkeys) {
    return OS_LATE_FUNCTION(gP11, PKCS11_enumerate_keys)(token, keys, nkeys);
}
int PKCS11_enumerate_public_keys(PKCS11_TOKEN* token, PKCS11_KEY** keys, unsigned int* nkeys) {
    return OS_LATE_FUNCTION(gP11, PKCS11_enumerate_public_keys)(token, keys, nkeys);
}
PKCS11_KEY* PKCS11_find_key(PKCS11_CERT* cert) {
    return OS_LATE_FUNCTION(gP11, PKCS11_find_key)(cert);
}
EVP_PKEY* PKCS11_get_private_key(PKCS11_KEY* key) {
    return OS_LATE_FUNCTION(gP11, PKCS11_get_private_key)(key);
}

} // extern "C"
