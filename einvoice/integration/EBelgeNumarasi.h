#pragma once
// The two identifiers of an e-invoice or e-archive invoice: the 16-character document number
// (series, year, nine-digit sequence) and the UUID, with the one form in which UUIDs are written
// and compared.
//
// The sequence is not drawn here: the document screen's proposal (its number button, a typed
// series, the save's question for an empty number) takes the read-only
// OrtakIslemler::EFaturaSiraNoUret, and the save refuses a number another document already holds
// (checked again under the series' turn), so two workstations never store the same number. A save
// that draws the number itself uses OrtakIslemler::EFaturaNoCek with the series of EBelgeSerisi.
#include <QDate>
#include <QString>

namespace EBelgeNumarasi {

// Settings that hold the series.
constexpr int AyarEFaturaSerisi = 124;        // EFATURA_SERI_UCHANE: every profile that is not e-archive
constexpr int AyarEArsivSerisi = 139;         // ENTEGRATOR_EARSIV_SERI
constexpr int AyarEArsivInternetSerisi = 141; // ENTEGRATOR_ETICARET_SERI

// The series of the profile's e-documents, as the setting stores it (its length is not checked).
// Raises as AyarDegeriOku when the settings are not reachable.
QString EBelgeSerisi(const QString& faturaProfili);

// Series + the four-digit year of `tarih` + the sequence text, e.g. ABC2024000000043.
QString EBelgeNoBirlestir(const QString& seri, int yil, const QString& siraNo);

// The number of an e-document of the profile dated `tarih` with the sequence `siraNo`.
QString EBelgeNoUret(const QString& faturaProfili, const QDate& tarih, const QString& siraNo);

// A new random (version 4) UUID in the written form: 36 characters, lower-case hexadecimal, hyphens
// at positions 9, 14, 19 and 24, no braces. Empty when no random source is available.
QString UUIDUret();

// The written form of a UUID text from anywhere (typed, stored, or received from an integrator):
// blanks and braces taken off, lower case. Empty when the text is no UUID, so that a malformed text
// never matches a stored one.
QString UUIDBicimle(const QString& uuid);

} // namespace EBelgeNumarasi
