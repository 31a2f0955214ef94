#pragma once
// The lines of a current-account statement from a workbook or text file through a template: each
// line with an account, a date and one amount becomes a movement document of its own (kind 129)
// with one account row, stored through the document save chain. The file is checked whole
// first: a code no account has, a negative amount, both amounts filled, a missing date.
#include "modules/imports/AktarimOrtak.h"

namespace CariHareketAktarimi {

constexpr int ikCariHareket = 129;
const QStringList& SablonAlanlari(); // 11 fields

struct THareketSatiri {
    int SatirNo = 0;
    QString CariKodu;
    TDateTime Tarih, Vade;
    QString BelgeNo, IslemTipi, Aciklama;
    Currency Borc, Alacak;
    QString Not1, Not2, Not3;
};

THareketSatiri SatirCevir(const QList<Variant>& d);
std::vector<THareketSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                                     bool IlkSatirBaslik);

// The faults of the rows: no account code, a code no account has, no date, a negative amount,
// both amounts above 0.
std::vector<AktarimOrtak::TSatirHatasi> Denetle(fb::Database& Db,
                                                const std::vector<THareketSatiri>& Satirlar);

struct TAktarimSonucu {
    int Yazilan = 0;
    bool Durduruldu = false;
};
// Writes every row as its own document (one transaction each); a failure is raised after that
// document's rollback, the ones before it staying.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<THareketSatiri>& Satirlar,
                     const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace CariHareketAktarimi
