#pragma once
// Ledger accounts (code and name) from a workbook or text file through a template: only rows
// whose code begins with three digits are taken (a header line drops out by itself), and every
// code the chart of accounts does not hold yet is added; stored accounts are never changed. The
// accounts are added in one transaction, so a failure or a stop adds none.
#include "modules/imports/AktarimOrtak.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}
namespace Kitaplik {
struct TSablonKaydi;
}

namespace HesapPlaniAktarimi {

const QStringList& SablonAlanlari(); // "Hesap Kodu", "Hesap Adı"

struct THesapSatiri {
    int SatirNo = 0;
    QString Kod; // trimmed, at most 20 characters
    QString Adi; // trimmed, at most 73 characters
};

// Whether a code is taken: its first three characters are a number text.
bool KodGecerli(const QString& Kod);
std::vector<THesapSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi);

struct TAktarimSonucu {
    int Eklenen = 0, Atlanan = 0; // Atlanan: codes the chart (or an earlier row) already held
    bool Durduruldu = false;
};
TAktarimSonucu Aktar(fb::Database& Db, const std::vector<THesapSatiri>& Satirlar,
                     const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace HesapPlaniAktarimi
