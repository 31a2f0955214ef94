// libcrypto (OpenSSL), loaded at the first hash, key, certificate or secret, not at the program's start
// (see platform/os/LateLibrary.h): every function of it that the program calls (the secret store and
// the password hashes here, the e-invoice signature, the update's signature check) is defined here,
// once for every floor. The macros over these functions (OPENSSL_free, BIO_get_mem_data, BN_num_bytes)
// come here through them; variadic functions (EVP_RSA_gen's EVP_PKEY_Q_keygen) cannot be passed on and
// are not called.
#define OPENSSL_API_COMPAT 30000
#define OPENSSL_NO_DEPRECATED
#include "platform/os/LateLibrary.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {
// The one handle through which each function below finds its namesake. The name asks for the 3
// series, which calls such as EVP_EncryptInit_ex2 and EVP_PKEY_get_bn_param need.
os::LateLibrary gCrypto("libcrypto.so.3");
} // namespace

// Hidden: only the program's own calls come here. The libraries that use libcrypto themselves (libcurl,
// xmlsec's OpenSSL back-end, libp11, and the test servers' libssl) keep calling it directly.
#pragma GCC visibility push(hidden)

extern "C" {

// ---- memory, random bytes --------------------------------------------------------------------------
void CRYPTO_free(void* ptr, const char* file, int line) {
    // OPENSSL_free expands to this with its file and line. Memory that the library allocates, such
    // as the text from BN_bn2dec, goes back through here and not through free().
    OS_LATE_FUNCTION(gCrypto, CRYPTO_free)(ptr, file, line);
}
int CRYPTO_memcmp(const void* in_a, const void* in_b, size_t len) {
    // Takes the same time wherever the bytes differ. Zero means equal; other values give no order,
    // unlike memcmp.
    return OS_LATE_FUNCTION(gCrypto, CRYPTO_memcmp)(in_a, in_b, len);
}
void OPENSSL_cleanse(void* ptr, size_t len) {
    // A plain memset before a release may be dropped by the optimizer; this wipe is not.
    OS_LATE_FUNCTION(gCrypto, OPENSSL_cleanse)(ptr, len);
}
int RAND_bytes(unsigned char* buf, int num) {
    // Only 1 means the buffer was filled, so the result has to be checked before the bytes are
    // used.
    return OS_LATE_FUNCTION(gCrypto, RAND_bytes)(buf, num);
}

// ---- parameters ------------------------------------------------------------------------------------
OSSL_PARAM OSSL_PARAM_construct_end(void) {
    // Ends a parameter array. Readers stop at this entry and would run past the array without it.
    return OS_LATE_FUNCTION(gCrypto, OSSL_PARAM_construct_end)();
}
OSSL_PARAM OSSL_PARAM_construct_octet_string(const char* key, void* buf, size_t bsize) {
    // The entry holds the pointer, not a copy, so the buffer must live until the array has been
    // used.
    return OS_LATE_FUNCTION(gCrypto, OSSL_PARAM_construct_octet_string)(key, buf, bsize);
}
OSSL_PARAM OSSL_PARAM_construct_uint(const char* key, unsigned int* buf) {
    return OS_LATE_FUNCTION(gCrypto, OSSL_PARAM_construct_uint)(key, buf);
}
OSSL_PARAM OSSL_PARAM_construct_utf8_string(const char* key, char* buf, size_t bsize) {
    // A size of 0 makes the library measure the text with strlen.
    return OS_LATE_FUNCTION(gCrypto, OSSL_PARAM_construct_utf8_string)(key, buf, bsize);
}

// ---- ciphers, digests, key derivation ----------------------------------------------------------------
const EVP_CIPHER* EVP_aes_256_gcm(void) {
    // Takes a 32-byte key. The returned description is shared and is not freed.
    return OS_LATE_FUNCTION(gCrypto, EVP_aes_256_gcm)();
}
const EVP_MD* EVP_sha256(void) {
    return OS_LATE_FUNCTION(gCrypto, EVP_sha256)();
}
EVP_CIPHER_CTX* EVP_CIPHER_CTX_new(void) {
    return OS_LATE_FUNCTION(gCrypto, EVP_CIPHER_CTX_new)();
}
void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* c) {
    // Also clears the key material held in the context; null is accepted.
    OS_LATE_FUNCTION(gCrypto, EVP_CIPHER_CTX_free)(c);
}
int EVP_CIPHER_CTX_get_params(EVP_CIPHER_CTX* ctx, OSSL_PARAM params[]) {
    // Reads the GCM tag after encryption, which is complete only once EVP_EncryptFinal_ex has run.
    return OS_LATE_FUNCTION(gCrypto, EVP_CIPHER_CTX_get_params)(ctx, params);
}
int EVP_CIPHER_CTX_set_params(EVP_CIPHER_CTX* ctx, const OSSL_PARAM params[]) {
    // When decrypting, the expected tag goes in here before EVP_DecryptFinal_ex, which compares
    // it.
    return OS_LATE_FUNCTION(gCrypto, EVP_CIPHER_CTX_set_params)(ctx, params);
}
int EVP_EncryptInit_ex2(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, const unsigned char* key,
                        const unsigned char* iv, const OSSL_PARAM params[]) {
    // Null arguments leave that part unset or unchanged, so cipher, key and IV can come in
    // separate calls. With GCM an IV must not repeat under the same key.
    return OS_LATE_FUNCTION(gCrypto, EVP_EncryptInit_ex2)(ctx, cipher, key, iv, params);
}
int EVP_EncryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    // With a null out the input counts as additional data: authenticated, not encrypted. Lengths
    // are int, so larger data has to be split.
    return OS_LATE_FUNCTION(gCrypto, EVP_EncryptUpdate)(ctx, out, outl, in, inl);
}
int EVP_EncryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl) {
    // GCM adds no bytes here, but the call is still needed to finish the tag.
    return OS_LATE_FUNCTION(gCrypto, EVP_EncryptFinal_ex)(ctx, out, outl);
}
int EVP_DecryptInit_ex2(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, const unsigned char* key,
                        const unsigned char* iv, const OSSL_PARAM params[]) {
    return OS_LATE_FUNCTION(gCrypto, EVP_DecryptInit_ex2)(ctx, cipher, key, iv, params);
}
int EVP_DecryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    // The output is not yet authenticated; it must not be used until the final call succeeds.
    return OS_LATE_FUNCTION(gCrypto, EVP_DecryptUpdate)(ctx, out, outl, in, inl);
}
int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl) {
    // A result of 0 or less means the tag did not match, and the text already written has to be
    // discarded.
    return OS_LATE_FUNCTION(gCrypto, EVP_DecryptFinal_ex)(ctx, outm, outl);
}
int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type,
               ENGINE* impl) {
    // Hashes in one call; md must have room for the whole digest, 32 bytes with SHA-256.
    return OS_LATE_FUNCTION(gCrypto, EVP_Digest)(data, count, md, size, type, impl);
}
EVP_MD_CTX* EVP_MD_CTX_new(void) {
    return OS_LATE_FUNCTION(gCrypto, EVP_MD_CTX_new)();
}
void EVP_MD_CTX_free(EVP_MD_CTX* ctx) {
    OS_LATE_FUNCTION(gCrypto, EVP_MD_CTX_free)(ctx);
}
EVP_KDF* EVP_KDF_fetch(OSSL_LIB_CTX* libctx, const char* algorithm, const char* properties) {
    // The result is counted and needs EVP_KDF_free. A context takes its own reference, so that may
    // happen right after EVP_KDF_CTX_new.
    return OS_LATE_FUNCTION(gCrypto, EVP_KDF_fetch)(libctx, algorithm, properties);
}
void EVP_KDF_free(EVP_KDF* kdf) {
    OS_LATE_FUNCTION(gCrypto, EVP_KDF_free)(kdf);
}
EVP_KDF_CTX* EVP_KDF_CTX_new(EVP_KDF* kdf) {
    return OS_LATE_FUNCTION(gCrypto, EVP_KDF_CTX_new)(kdf);
}
void EVP_KDF_CTX_free(EVP_KDF_CTX* ctx) {
    OS_LATE_FUNCTION(gCrypto, EVP_KDF_CTX_free)(ctx);
}
int EVP_KDF_derive(EVP_KDF_CTX* ctx, unsigned char* key, size_t keylen, const OSSL_PARAM params[]) {
    // keylen sets how many bytes are derived; a different length on recalculation gives a result
    // that cannot be compared.
    return OS_LATE_FUNCTION(gCrypto, EVP_KDF_derive)(ctx, key, keylen, params);
}

// ---- keys and signatures -----------------------------------------------------------------------------
void EVP_PKEY_free(EVP_PKEY* pkey) {
    // Drops one reference; the key goes away with the last one.
    OS_LATE_FUNCTION(gCrypto, EVP_PKEY_free)(pkey);
}
int EVP_PKEY_get_bn_param(const EVP_PKEY* pkey, const char* key_name, BIGNUM** bn) {
    // If *bn is null a new number is made, which the caller releases with BN_free.
    return OS_LATE_FUNCTION(gCrypto, EVP_PKEY_get_bn_param)(pkey, key_name, bn);
}
EVP_PKEY_CTX* EVP_PKEY_CTX_new_from_name(OSSL_LIB_CTX* libctx, const char* name, const char* propquery) {
    // First step of making a key without the variadic call: this context, then keygen_init, the
    // RSA size, generate, and the context's release.
    return OS_LATE_FUNCTION(gCrypto, EVP_PKEY_CTX_new_from_name)(libctx, name, propquery);
}
void EVP_PKEY_CTX_free(EVP_PKEY_CTX* ctx) {
    OS_LATE_FUNCTION(gCrypto, EVP_PKEY_CTX_free)(ctx);
}
int EVP_PKEY_keygen_init(EVP_PKEY_CTX* ctx) {
    return OS_LATE_FUNCTION(gCrypto, EVP_PKEY_keygen_init)(ctx);
}
int EVP_PKEY_CTX_set_rsa_keygen_bits(EVP_PKEY_CTX* ctx, int bits) {
    // Valid only after keygen_init. Failure may be 0 or negative, so success is a test for greater
    // than 0.
    return OS_LATE_FUNCTION(gCrypto, EVP_PKEY_CTX_set_rsa_keygen_bits)(ctx, bits);
}
int EVP_PKEY_generate(EVP_PKEY_CTX* ctx, EVP_PKEY** ppkey) {
    return OS_LATE_FUNCTION(gCrypto, EVP_PKEY_generate)(ctx, ppkey);
}
int EVP_DigestSignInit(EVP_MD_CTX* ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey) {
    // A context returned through pctx belongs to ctx and is not freed on its own.
    return OS_LATE_FUNCTION(gCrypto, EVP_DigestSignInit)(ctx, pctx, type, e, pkey);
}
int EVP_DigestSign(EVP_MD_CTX* ctx, unsigned char* sigret, size_t* siglen, const unsigned char* tbs,
                   size_t tbslen) {
    // With a null sigret only the largest size is stored in siglen. In the second call siglen goes
    // in as the room available and comes out as the real length: 256 for a 2048-bit RSA key.
    return OS_LATE_FUNCTION(gCrypto, EVP_DigestSign)(ctx, sigret, siglen, tbs, tbslen);
}
int EVP_DigestVerifyInit(EVP_MD_CTX* ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e,
                         EVP_PKEY* pkey) {
    return OS_LATE_FUNCTION(gCrypto, EVP_DigestVerifyInit)(ctx, pctx, type, e, pkey);
}
int EVP_DigestVerify(EVP_MD_CTX* ctx, const unsigned char* sigret, size_t siglen, const unsigned char* tbs,
                     size_t tbslen) {
    // 1 is a valid signature, 0 a wrong one, and a negative value another error. Testing for
    // nonzero would accept errors, so compare with 1.
    return OS_LATE_FUNCTION(gCrypto, EVP_DigestVerify)(ctx, sigret, siglen, tbs, tbslen);
}

// ---- memory streams, big numbers, ASN.1 --------------------------------------------------------------
BIO* BIO_new(const BIO_METHOD* type) {
    return OS_LATE_FUNCTION(gCrypto, BIO_new)(type);
}
BIO* BIO_new_mem_buf(const void* buf, int len) {
    // Reads the caller's memory without copying it, so buf must outlive the BIO. A length of -1
    // means text ended by a zero byte.
    return OS_LATE_FUNCTION(gCrypto, BIO_new_mem_buf)(buf, len);
}
const BIO_METHOD* BIO_s_mem(void) {
    return OS_LATE_FUNCTION(gCrypto, BIO_s_mem)();
}
long BIO_ctrl(BIO* bp, int cmd, long larg, void* parg) {
    // BIO_get_mem_data arrives here; the address it gives belongs to the BIO and ends with it.
    return OS_LATE_FUNCTION(gCrypto, BIO_ctrl)(bp, cmd, larg, parg);
}
int BIO_free(BIO* a) {
    return OS_LATE_FUNCTION(gCrypto, BIO_free)(a);
}
int BN_bn2bin(const BIGNUM* a, unsigned char* to) {
    // Writes big-endian without leading zeros and without checking the room: 65537 becomes 01 00
    // 01, so to needs BN_num_bytes(a) bytes.
    return OS_LATE_FUNCTION(gCrypto, BN_bn2bin)(a, to);
}
char* BN_bn2dec(const BIGNUM* a) {
    return OS_LATE_FUNCTION(gCrypto, BN_bn2dec)(a);
}
void BN_free(BIGNUM* a) {
    OS_LATE_FUNCTION(gCrypto, BN_free)(a);
}
int BN_num_bits(const BIGNUM* a) {
    // BN_num_bytes rounds this up to bytes: 65537 has 17 bits, and (17 + 7) / 8 gives 3.
    return OS_LATE_FUNCTION(gCrypto, BN_num_bits)(a);
}
BIGNUM* ASN1_INTEGER_to_BN(const ASN1_INTEGER* ai, BIGNUM* bn) {
    return OS_LATE_FUNCTION(gCrypto, ASN1_INTEGER_to_BN)(ai, bn);
}
const unsigned char* ASN1_STRING_get0_data(const ASN1_STRING* x) {
    // Points into the string object and need not end with a zero byte, so it is read together with
    // ASN1_STRING_length.
    return OS_LATE_FUNCTION(gCrypto, ASN1_STRING_get0_data)(x);
}
int ASN1_STRING_length(const ASN1_STRING* x) {
    return OS_LATE_FUNCTION(gCrypto, ASN1_STRING_length)(x);
}
int ASN1_STRING_to_UTF8(unsigned char** out, const ASN1_STRING* in) {
    // Returns the length, or a negative value on failure; the new buffer in *out is released with
    // OPENSSL_free.
    return OS_LATE_FUNCTION(gCrypto, ASN1_STRING_to_UTF8)(out, in);
}
int ASN1_TIME_to_tm(const ASN1_TIME* s, struct tm* tm) {
    // The result is in GMT. A null s gives the current time, so a missing date would pass as now.
    return OS_LATE_FUNCTION(gCrypto, ASN1_TIME_to_tm)(s, tm);
}

// ---- certificates, PEM and PKCS#12 -------------------------------------------------------------------
X509* d2i_X509(X509** a, const unsigned char** in, long len) {
    // Moves *in past the certificate read, so callers pass a copy of their pointer and keep the
    // start.
    return OS_LATE_FUNCTION(gCrypto, d2i_X509)(a, in, len);
}
int i2d_X509(const X509* a, unsigned char** out) {
    // With a null out it only returns the length. If *out points to a buffer, it is moved past the
    // written bytes.
    return OS_LATE_FUNCTION(gCrypto, i2d_X509)(a, out);
}
void X509_free(X509* a) {
    OS_LATE_FUNCTION(gCrypto, X509_free)(a);
}
int X509_check_private_key(const X509* x509, const EVP_PKEY* pkey) {
    return OS_LATE_FUNCTION(gCrypto, X509_check_private_key)(x509, pkey);
}
const ASN1_TIME* X509_get0_notBefore(const X509* x) {
    // This date, like the other get0 results below, belongs to the certificate and must not be
    // freed or used after it.
    return OS_LATE_FUNCTION(gCrypto, X509_get0_notBefore)(x);
}
const ASN1_TIME* X509_get0_notAfter(const X509* x) {
    return OS_LATE_FUNCTION(gCrypto, X509_get0_notAfter)(x);
}
EVP_PKEY* X509_get0_pubkey(const X509* x) {
    return OS_LATE_FUNCTION(gCrypto, X509_get0_pubkey)(x);
}
const ASN1_INTEGER* X509_get0_serialNumber(const X509* x) {
    return OS_LATE_FUNCTION(gCrypto, X509_get0_serialNumber)(x);
}
X509_NAME* X509_get_issuer_name(const X509* a) {
    // Borrowed as well, although the name lacks the 0.
    return OS_LATE_FUNCTION(gCrypto, X509_get_issuer_name)(a);
}
X509_NAME* X509_get_subject_name(const X509* a) {
    return OS_LATE_FUNCTION(gCrypto, X509_get_subject_name)(a);
}
int X509_NAME_get_index_by_NID(const X509_NAME* name, int nid, int lastpos) {
    // Starts with lastpos -1 and returns -1 when nothing is left; passing the last index finds a
    // repeated field's next entry.
    return OS_LATE_FUNCTION(gCrypto, X509_NAME_get_index_by_NID)(name, nid, lastpos);
}
X509_NAME_ENTRY* X509_NAME_get_entry(const X509_NAME* name, int loc) {
    return OS_LATE_FUNCTION(gCrypto, X509_NAME_get_entry)(name, loc);
}
ASN1_STRING* X509_NAME_ENTRY_get_data(const X509_NAME_ENTRY* ne) {
    return OS_LATE_FUNCTION(gCrypto, X509_NAME_ENTRY_get_data)(ne);
}
int X509_NAME_print_ex(BIO* out, const X509_NAME* nm, int indent, unsigned long flags) {
    return OS_LATE_FUNCTION(gCrypto, X509_NAME_print_ex)(out, nm, indent, flags);
}
X509* PEM_read_bio_X509(BIO* bp, X509** x, pem_password_cb* cb, void* u) {
    // Each call reads the next certificate from the BIO, so a chain takes repeated calls until
    // null.
    return OS_LATE_FUNCTION(gCrypto, PEM_read_bio_X509)(bp, x, cb, u);
}
EVP_PKEY* PEM_read_bio_PrivateKey(BIO* bp, EVP_PKEY** x, pem_password_cb* cb, void* u) {
    // With a null cb, u is taken as the password text; if both are null, an encrypted key makes
    // the library ask on the terminal.
    return OS_LATE_FUNCTION(gCrypto, PEM_read_bio_PrivateKey)(bp, x, cb, u);
}
EVP_PKEY* PEM_read_bio_PUBKEY(BIO* bp, EVP_PKEY** x, pem_password_cb* cb, void* u) {
    return OS_LATE_FUNCTION(gCrypto, PEM_read_bio_PUBKEY)(bp, x, cb, u);
}
int PEM_write_bio_PKCS8PrivateKey(BIO* bp, const EVP_PKEY* x, const EVP_CIPHER* enc, const char* kstr,
                                  int klen, pem_password_cb* cb, void* u) {
    // A null enc writes the key unencrypted.
    return OS_LATE_FUNCTION(gCrypto, PEM_write_bio_PKCS8PrivateKey)(bp, x, enc, kstr, klen, cb, u);
}
PKCS12* d2i_PKCS12_bio(BIO* bp, PKCS12** p12) {
    // Only decodes the container; the password matters first in PKCS12_parse.
    return OS_LATE_FUNCTION(gCrypto, d2i_PKCS12_bio)(bp, p12);
}
int PKCS12_parse(PKCS12* p12, const char* pass, EVP_PKEY** pkey, X509** cert, struct stack_st_X509** ca) {
    // The key, certificate and chain handed out belong to the caller and outlive the PKCS12
    // object.
    return OS_LATE_FUNCTION(gCrypto, PKCS12_parse)(p12, pass, pkey, cert, ca);
}
void PKCS12_free(PKCS12* a) {
    OS_LATE_FUNCTION(gCrypto, PKCS12_free)(a);
}

} // extern "C"

#pragma GCC visibility pop
