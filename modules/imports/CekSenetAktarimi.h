#pragma once
// Cheques and notes carried over from an earlier period, from a workbook or text file through a
// template: the rows with an amount and a due date become one opening slip of the chosen kind
// (received or issued, cheque or note), each paper in the portfolio state its kind starts in, all
// stored in one transaction through the document save chain; the slip's total is that of the
// papers written.
#include "modules/imports/AktarimOrtak.h"

namespace CekSenetAktarimi {

const QStringList& SablonAlanlari(); // 12 fields
// "Kambiyo Tipi": 1 "Alınan Çekler" .. 4 "Verilen Senetler".
const QStringList& KambiyoTipleri();

struct TCekSatiri {
    int SatirNo = 0;
    QString BelgeNo;
    TDateTime Vade;
    Currency Tutar;
    QString CariKodu;
    TDateTime IslemTarihi;
    QString Banka, Sube, HesapNo, KesideYeri, Odeyecek, Aciklama, CariUnvani;
    // The file held something in the cell that is no date, resp. no number.
    bool VadeOkunamadi = false, TutarOkunamadi = false;
    // Written: an amount above 0 and a due date.
    bool Gecerli() const;
};

TCekSatiri SatirCevir(const QList<Variant>& d);
std::vector<TCekSatiri> DosyaOku(const Kitaplik::TSablonKaydi& Sablon, const QString& DosyaAdi,
                                 bool IlkSatirBaslik);

struct TAktarimAyarlari {
    int KambiyoTipi = 1; // 1..4
    TDateTime AcilisTarihi;
    int OrjinalDoviz = 0;
    int DovizCinsi = 0;
    double DovizKuru = 1;
};
// The rows that cannot be written as they stand, before anything is: a due date or an amount the
// file holds but that cannot be read, a negative amount, an account code wider than the paper's
// column. Rows without an amount or a due date at all are left out, as the transfer does.
std::vector<AktarimOrtak::TSatirHatasi> Denetle(const std::vector<TCekSatiri>& Satirlar);

// The choices a transfer needs: the kind and the opening date (empty when all is set).
QString AyarEksigi(const TAktarimAyarlari& Ayarlar);

struct TAktarimSonucu {
    int Yazilan = 0;
    Currency Toplam;
    int IslemID = 0;
};
// Writes the slip; nothing when no row is valid. Refuses rows Denetle finds fault with before
// anything is written; raises after the rollback.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TCekSatiri>& Satirlar, const TAktarimAyarlari& Ayarlar);

} // namespace CekSenetAktarimi
