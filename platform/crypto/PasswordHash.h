#pragma once
// Salted password hashes for storing login passwords: PBKDF2-HMAC-SHA256 in one self-describing
// text "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>" (under 128 characters).
#include <QString>

namespace crypto {

constexpr int DefaultPasswordIterations = 210000;
// Bounds of an accepted iteration count; the upper one keeps a forged stored form from
// tying up a login for minutes.
constexpr int MinPasswordIterations = 1000;
constexpr int MaxPasswordIterations = 10000000;

// Hash of a non-empty password with a fresh random 16-byte salt. Throws CryptoError for an
// empty password or an iteration count outside the bounds.
QString hashPassword(const QString& password, int iterations = DefaultPasswordIterations);

// True when the password matches the stored form. A malformed or foreign form gives false.
bool verifyPassword(const QString& password, const QString& stored) noexcept;

// True when the stored form should be replaced by a new hash at the next successful login:
// it is not a well-formed hash of ours, or it uses fewer iterations than asked for.
bool needsRehash(const QString& stored, int iterations = DefaultPasswordIterations) noexcept;

// True when both texts are the same, in a time that tells nothing about where they differ: for
// a password an earlier version stored as clear text.
bool equalsConstantTime(const QString& a, const QString& b) noexcept;

} // namespace crypto
