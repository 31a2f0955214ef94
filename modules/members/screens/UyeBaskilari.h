#pragma once
// The prints of the association's books that are not a list: one decision of the decision book
// ("Üye Karar Defteri", data set "Karar") and one page of the member register ("Üye Kayıt
// Defteri"). Each has a report table the screen fills before printing and the design used while
// the firm has none of its own.
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/KararDefteri.h"
#include "modules/members/UyeKayitDefteri.h"
#include "platform/report/DataSets.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace FrxCxReport {
class TfrxcxReport;
}

namespace UyeBaskilari {

// A report table of fixed fields whose records the screen copies in before printing. A carriage
// return in a text prints as a line break.
class TBaskiTablosu : public report::UserDataSet {
    Q_OBJECT
public:
    TBaskiTablosu(const QString& Ad, const QStringList& Alanlar, QObject* parent = nullptr);
    std::vector<QVariantList> Satirlar; // one value per field, in the order of the fields
};

// The firm's data set ("Firma Bilgileri") opened and bound to the report beside those bound already.
void FirmaVeriSetiniBagla(FrxCxReport::TfrxcxReport& Rapor);

// "Karar": one record filled from the decision as the dialog shows it, with the signature block.
inline const QString KararTablosu = QStringLiteral("Karar");
const QStringList& KararAlanlari(); // Kararno, KararEsasTarih … KararMetni, Imzalar
QVariantList KararSatiri(const KararDefteri::TKararKaydi& Karar);
void KararDefteriTasarimi(FrxCxReport::TfrxcxReport& Rapor);

// "Uye Kayit Hareketleri": the page's account lines; the page's heading and fields are the report
// variables Baslik and Alan1 … AlanN (in the order of the page), the photo the picture "pResim".
inline const QString KayitHareketTablosu = QStringLiteral("Uye Kayit Hareketleri");
const QStringList& KayitHareketAlanlari(); // SN, Tarih, IslemTurAdi … AlacakBakiye
void KayitDefteriTasarimi(FrxCxReport::TfrxcxReport& Rapor, const QStringList& AlanBasliklari);
// Fills the table, the variables and the photo from the page.
void KayitSayfasiniYaz(FrxCxReport::TfrxcxReport& Rapor, TBaskiTablosu& Tablo,
                       const UyeKayitDefteri::TSayfa& Sayfa);

// "Aidat Belgesi": one record of a dues accrual or receipt as stored, with the member and the
// member's balance after it and before it (a receipt's previous balance is the current one plus
// its amount); the title is the report variable RaporAdi.
inline const QString AidatBelgesiTablosu = QStringLiteral("Aidat Belgesi");
const QStringList& AidatBelgesiAlanlari(); // BelgeNo, Tarih, Vade … OncekiBakiye, SonBakiye, BakiyeTuru
struct TAidatBaskisi {
    AidatBelgeleri::TAidatBelgesi Belge;
    AidatBelgeleri::TUyeBilgisi Uye;
    Currency SonBakiye;
};
QVariantList AidatBelgesiSatiri(const TAidatBaskisi& Baski);
void AidatBelgesiTasarimi(FrxCxReport::TfrxcxReport& Rapor);

// "Üye Kartı": the stored member's fields with a value, one record per field (Baslik, Deger), in
// the card's order; the photo is the picture "pResim".
inline const QString UyeKartiTablosu = QStringLiteral("Üye Kartı");
const QStringList& UyeKartiAlanlari(); // Baslik, Deger
void UyeKartiTasarimi(FrxCxReport::TfrxcxReport& Rapor);
// The member's photo for prints: the JPG named after the identity number (digits only) in the
// program's "Resimler" folder, else the picture stored on the member.
QImage UyeResmi(const QString& TcKimlik, const QByteArray& Kayitli);

// The program's design Ad ("Ad.fr3") printed, the report made ready by Hazirla.
void Yazdir(const QString& Ad, const std::function<void(FrxCxReport::TfrxcxReport&)>& Hazirla);

// Builds the design when the report has none, binds the firm's data set and the table to it.
void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor, TBaskiTablosu& Veri,
                   const std::function<void(FrxCxReport::TfrxcxReport&)>& Tasarim);

} // namespace UyeBaskilari
