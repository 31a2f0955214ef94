/*
 * Loads, recalculates, checks and saves the opening balances of bank or cash accounts, one line
 * per account. Yukle first collects the recorded openings by account code and then builds a line
 * from each card, joining the two by that code. SatirHesapla and Sifirla change lines in memory
 * and set Degisti, which marks them for saving. Kaydet runs Denetle first and then turns each line
 * with an amount into a document with a debit and a credit row.
 */
#include "modules/finance/AcilisFisleri.h"

#include "core/lib/Donusumler.h"
#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/stock/belgeler/StokBelgeKaydi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

#include <QHash>

namespace AcilisFisleri {

namespace {

int TabloKodu(THesapTuru Tur) {
    // Yukle filters on this code and Kaydet writes it, so both must take it from here or saved
    // openings would not be found again.
    return Tur == afBanka ? 5 : 2;
}

double Bolen(Currency c) {
    // Zero divides as one, so a line without a currency amount causes no division by zero.
    return c == Currency() ? 1.0 : c.toDouble();
}

// One recorded opening, kept between the reading of the movements and the reading of the cards.
struct TKayitli {
    int IslemID = 0;
    QDate Tarih;
    AcilisFisiOrtak::TTarafliBakiye Bakiye;
};

} // namespace

TYukleme Yukle(fb::Database& Db, THesapTuru Tur, const QDate& AcilisTarihi, const TKurBul& KurBul) {
    using namespace AcilisFisiOrtak;
    using namespace AlanOkuma;
    const bool banka = Tur == afBanka;
    TYukleme r;
    r.AcilisTarihi = AcilisTarihi;
    // Only the movement row of each document is read, so its side tells the balance type.
    QHash<QString, TKayitli> kayitli;
    // Both pairs of queries give their columns the same names (HESAP, KOD, ACIKLAMA), so one pair
    // of callbacks serves banks and cash accounts. The card callback looks into kayitli and so
    // depends on the openings having been read before.
    AcilislariOku(
        Db,
        {.AcilisSql =
             banka ? QStringLiteral(
                         "SELECT BANKA_KOD AS HESAP, ISLEM_ID, MIN(TARIH) AS TARIH, SUM(BORC) AS BORC, "
                         "SUM(DOVIZLI_BORC) AS DOVIZLI_BORC, SUM(ALACAK) AS ALACAK, SUM(DOVIZLI_ALACAK) "
                         "AS DOVIZLI_ALACAK FROM ISLEMLER WHERE ISLEM_KODU = :KOD AND TABLO_KODU = :TABLO "
                         "GROUP BY BANKA_KOD, ISLEM_ID ORDER BY ISLEM_ID")
                   : QStringLiteral(
                         "SELECT KASA_KOD AS HESAP, ISLEM_ID, MIN(TARIH) AS TARIH, SUM(BORC) AS BORC, "
                         "SUM(DOVIZLI_BORC) AS DOVIZLI_BORC, SUM(ALACAK) AS ALACAK, SUM(DOVIZLI_ALACAK) "
                         "AS DOVIZLI_ALACAK FROM ISLEMLER WHERE ISLEM_KODU = :KOD AND TABLO_KODU = :TABLO "
                         "GROUP BY KASA_KOD, ISLEM_ID ORDER BY ISLEM_ID"),
         .TabloKodu = TabloKodu(Tur),
         .KodKirp = true,
         .Acilis =
             [&](const QString& Kod, fb::Statement& q) {
                 const auto para = [&](const char* a) { return Para(q.FieldByName(QLatin1String(a))); };
                 TKayitli k;
                 k.IslemID = q.FieldByName(QStringLiteral("ISLEM_ID"))->AsInteger();
                 fb::Field* t = q.FieldByName(QStringLiteral("TARIH"));
                 k.Tarih = Takvim(t);
                 k.Bakiye =
                     BakiyeTarafi(para("BORC"), para("ALACAK"), para("DOVIZLI_BORC"), para("DOVIZLI_ALACAK"));
                 // Insert replaces an earlier entry: of several opening documents on one account,
                 // the last one read stays.
                 kayitli.insert(Kod, k);
             },
         .KartSql =
             banka ? QStringLiteral(
                         "SELECT ID, PARA_BIRIMI, KODU AS KOD, RUMUZ AS ACIKLAMA FROM BANKALAR ORDER BY ID")
                   : QStringLiteral("SELECT ID, PARA_BIRIMI, KASA_KODU AS KOD, KASA_ADI AS ACIKLAMA FROM "
                                    "KASA ORDER BY ID"),
         .Kart =
             [&](fb::Statement& q) {
                 TAcilisSatiri s;
                 s.HesapID = q.FieldByName(QStringLiteral("ID"))->AsInteger();
                 // Trimmed because it is the key into kayitli; trailing blanks would make a
                 // recorded opening look missing.
                 s.Kod = q.FieldByName(QStringLiteral("KOD"))->AsString().trimmed();
                 s.Aciklama = Metin(q.FieldByName(QStringLiteral("ACIKLAMA"))).trimmed();
                 const int para = Tamsayi(q.FieldByName(QStringLiteral("PARA_BIRIMI")));
                 s.Kur = 0;
                 if (auto k = kayitli.constFind(s.Kod); k != kayitli.constEnd()) {
                     // A valid date from the caller is kept; otherwise the first card with a
                     // recorded opening supplies it for the result.
                     if (!r.AcilisTarihi.isValid()) r.AcilisTarihi = k->Tarih;
                     s.IslemID = k->IslemID;
                     s.BakiyeTipi = k->Bakiye.Taraf;
                     s.Tutar = k->Bakiye.Tutar;
                     s.TutarDoviz = k->Bakiye.TutarDoviz;
                     s.Kur = k->Bakiye.Kur;
                 }
                 // A card in local currency has rate 1, whatever rate the recorded opening gave.
                 if (para < 1) {
                     s.DovizCinsi = 0;
                     s.Kur = 1;
                 } else {
                     s.DovizCinsi = para;
                     // A recorded rate above zero is kept; only a missing one is looked up.
                     // Without KurBul it stays 0.
                     if (s.Kur <= 0 && KurBul) s.Kur = KurBul(para, r.AcilisTarihi);
                 }
                 r.Satirlar << s;
             }});
    return r;
}

void SatirHesapla(TAcilisSatiri& s, TDegisenAlan Alan, THesapTuru Tur, const QDate& AcilisTarihi,
                  const TKurBul& KurBul) {
    // Only cash lines get a missing rate filled in here: 1 for local currency, else the rate of
    // the opening date, or 0 without KurBul.
    if (Tur == afKasa && s.Kur <= 0)
        s.Kur = s.DovizCinsi < 1 ? 1.0 : (KurBul ? KurBul(s.DovizCinsi, AcilisTarihi) : 0.0);
    const double kur = s.Kur == 0 ? 1.0 : s.Kur;
    switch (Alan) {
    case daTutar:
    case daKur:
        // The local amount leads when it or the rate changes: 3250 at 32.5 gives 100 in currency.
        // When the currency amount changes, the case below goes the other way, 100 * 32.5 = 3250.
        s.TutarDoviz = Currency::fromDouble(s.Tutar.toDouble() / kur);
        break;
    case daTutarDoviz:
        s.Tutar = Currency::fromDouble(s.Kur * s.TutarDoviz.toDouble());
        break;
    case daBakiyeTipi:
    case daDoviz:
        break;
    }
    // A cash line without a side goes to 0, the debit side in Kaydet.
    if (Tur == afKasa && s.BakiyeTipi < 0) s.BakiyeTipi = 0;
    s.Degisti = true;
}

void Sifirla(QList<TAcilisSatiri>& Satirlar, const QDate& AcilisTarihi, const TKurBul& KurBul) {
    for (TAcilisSatiri& s : Satirlar) {
        s.Tutar = s.TutarDoviz = Currency();
        // Every line is marked, also those that were already empty, so all of them reach the save.
        s.Degisti = true;
        // -1 means no side chosen; Denetle accepts it as long as the amount is zero.
        s.BakiyeTipi = -1;
        s.Kur = s.DovizCinsi < 1 ? 1.0 : (KurBul ? KurBul(s.DovizCinsi, AcilisTarihi) : 0.0);
    }
}

TDenetim Denetle(const QList<TAcilisSatiri>& Satirlar) {
    for (int i = 0; i < Satirlar.size(); ++i) {
        const TAcilisSatiri& s = Satirlar[i];
        // Reports the first faulty line only. An amount of 100 with side -1 gives BakiyeTipiEksik;
        // a currency amount of 50 with local amount 0 gives YerelTutarEksik. Lines with both
        // amounts zero pass.
        if (s.Tutar > Currency() && s.BakiyeTipi < 0)
            return {i, QStringLiteral("Bakiye Tipi"), BakiyeTipiEksik};
        if (s.TutarDoviz > Currency() && s.Tutar <= Currency())
            return {i, QStringLiteral("Yerel Para Karşılığı"), YerelTutarEksik};
    }
    return {};
}

QDate BelgeTarihi(const QDate& AcilisTarihi, int CalismaYili) {
    // Without a valid opening date the document is dated 1 January of the working year.
    return AcilisTarihi.isValid() ? AcilisTarihi : QDate(CalismaYili, 1, 1);
}

int Kaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac, THesapTuru Tur,
           const QList<TAcilisSatiri>& Satirlar, const QDate& AcilisTarihi, int CalismaYili) {
    using namespace OrtakIslemler;
    // Checked before anything is written, so one faulty line stops the whole save with result 0.
    if (Denetle(Satirlar).Satir >= 0) return 0;
    const bool banka = Tur == afBanka;
    const TDateTime tarih = TDateTime::fromQDate(BelgeTarihi(AcilisTarihi, CalismaYili));
    // Openings carry no journal voucher.
    return StokBelgeKaydi::DegisenAcilislariKaydet(
        Db, Sayac, Satirlar, [&](const TAcilisSatiri& s, TBelgeKaydi& b) {
            // A line without an amount declines to build a document; this is the case after
            // Sifirla.
            if (s.Tutar <= Currency()) return false;
            const int orjinal = s.DovizCinsi > 0 ? 1 : 0;
            // Derived from the two amounts and not taken from s.Kur, so the stored rate agrees
            // with the stored amounts: 3250 / 100 = 32.5.
            const double kur = s.Tutar.toDouble() / Bolen(s.TutarDoviz);
            IslemListesiKaydiTemizle(b.Baslik);
            b.Baslik.ISLEM_KODU = ikAcilisDegeri;
            (banka ? b.Baslik.BANKA_KOD : b.Baslik.KASA_KOD) = s.Kod;
            b.Baslik.TARIH = tarih;
            // A long account name is cut to the column rather than failing the whole save.
            b.Baslik.ACIKLAMA = (AciklamaOnEki + s.Aciklama).left(100);
            b.Baslik.TUTAR = s.Tutar;
            b.Baslik.DOVIZ_TUTAR = s.TutarDoviz;
            b.Baslik.DOVIZ_CINSI = s.DovizCinsi;
            b.Baslik.ORJINAL_DOVIZ = orjinal;
            b.Baslik.DOVIZ_KURU = kur;
            // The movement rows carry rounded amounts, while the header above keeps the line's
            // amounts as they are.
            const Currency yerel = Donusumler::TutarYuvarlaCurrency(s.Tutar);
            const Currency doviz = Donusumler::TutarYuvarlaCurrency(s.TutarDoviz);
            // Both rows carry the same amounts, one as debit and one as credit, so the document
            // balances. With BakiyeTipi 0 the debit row gets the table code and the credit row 0;
            // with BakiyeTipi 1 it is the reverse. Yukle's filter then finds just the coded row
            // and reads the side from it.
            auto satir = [&](bool Borc) {
                TIslemKaydi k;
                IslemKaydiTemizle(k);
                k.ISLEM_KODU = ikAcilisDegeri;
                (banka ? k.BANKA_KOD : k.KASA_KOD) = s.Kod;
                k.TARIH = tarih;
                (Borc ? k.BORC : k.ALACAK) = yerel;
                (Borc ? k.DOVIZLI_BORC : k.DOVIZLI_ALACAK) = doviz;
                k.DOVIZ_CINSI = s.DovizCinsi;
                k.ORJINAL_DOVIZ = orjinal;
                k.DOVIZ_KURU = kur;
                k.ACIKLAMA = b.Baslik.ACIKLAMA;
                // Only the row on the balance's side moves the account.
                k.TABLO_KODU = (s.BakiyeTipi == 0) == Borc ? TabloKodu(Tur) : 0;
                return k;
            };
            b.Satirlar = {satir(true), satir(false)};
            b.LogAciklama = b.Baslik.ACIKLAMA;
            return true;
        });
}

} // namespace AcilisFisleri
