#pragma once
// The bank pictures drawn by the program itself: a logo badge per bank of the bank list (its
// colour and the first letters of its short name) and one picture per bank-account kind, filled
// into the picker picture lists that the bank screens and pickers show.
#include <QIcon>
#include <QString>

namespace BankaResimleri {

// The badge of a bank by its short name, at 16 and 32 pixels; Sira is its place in the bank list
// and chooses the colour.
QIcon BankaLogosu(const QString& KisaAdi, int Sira);
// The first letters the badge shows: the first two letters of a one-word name, else the first
// letters of the first two words.
QString LogoHarfleri(const QString& KisaAdi);
// The picture of an account kind: 0 "Mevduat" … 6 "Kredili Mevduat", 7 "Tümü"; none outside.
QIcon HesapTuruResmi(int Tur);

// Fills the bank logos (in the order of the bank list) and the account-kind pictures of the
// picker picture lists, each list only while it is empty.
void ResimleriDoldur();

} // namespace BankaResimleri
