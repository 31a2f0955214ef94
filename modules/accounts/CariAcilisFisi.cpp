/*
 * Loads, recalculates, checks and stores one opening balance per current account.
 * AcilisDegerleriniYukle joins the stored openings to the account cards by account code;
 * TutarlariHesapla and BakiyeleriSifirla then change rows in memory and set Degisti, the flag
 * AcilislariKaydet selects by. AcilisSatirlariKontrolEt belongs before the save, which does not
 * repeat its tests. A stored opening is found by its operation code and a row with TABLO_KODU 1 on
 * the account's code, so both loading and removal depend on that mark.
 */
#include "modules/accounts/CariAcilisFisi.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/KayitIslemi.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatSettings.h"

#include <QHash>

namespace CariAcilisFisi {

using Cevirmeler::SifirsaBir;
using Donusumler::TutarYuvarlaCurrency;

using namespace AcilisFisiOrtak;
using namespace AlanOkuma;

namespace {

// One document's opening totals, held by account code until the account's card is read.
struct TAcilisToplami {
    int IslemID = 0;
    TDateTime Vade, Tarih;
    TTarafliBakiye Bakiye;
};

} // namespace

// DISTINCT gives a document once however many of its rows match. The ids are collected and the
// cursor closed before returning, so the caller deletes documents that no open query is still
// reading.
QList<int> AcilisBelgeleri(fb::Database& Db, fb::Transaction& Tr, const QString& CariKodu, int Haric) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(
        QStringLiteral("SELECT DISTINCT ISLEM_ID FROM ISLEMLER WHERE ISLEM_KODU = :KOD AND TABLO_KODU = 1 "
                       "AND CARI_KOD = :CARI AND ISLEM_ID <> :HARIC"));
    q.ParamByName(QStringLiteral("KOD"))->SetAsInteger(ikAcilisDegeri);
    q.ParamByName(QStringLiteral("CARI"))->SetAsString(CariKodu);
    q.ParamByName(QStringLiteral("HARIC"))->SetAsInteger(Haric);
    q.ExecQuery();
    QList<int> r;
    for (; !q.Eof(); q.Next())
        r << q.Fields(0)->AsInteger();
    q.Close();
    return r;
}

std::vector<TAcilisSatiri> AcilisDegerleriniYukle(fb::Database& Db, TDateTime& AcilisTarihi) {
    QHash<QString, TAcilisToplami> acilislar;
    std::vector<TAcilisSatiri> satirlar;
    AcilislariOku(
        Db, {.AcilisSql = QStringLiteral(
                 "SELECT CARI_KOD, ISLEM_ID, VADE, TARIH, SUM(BORC), SUM(DOVIZLI_BORC), SUM(ALACAK), "
                 "SUM(DOVIZLI_ALACAK) FROM ISLEMLER WHERE ISLEM_KODU = :KOD AND TABLO_KODU = :TABLO "
                 "GROUP BY CARI_KOD, ISLEM_ID, VADE, TARIH ORDER BY ISLEM_ID"),
             .TabloKodu = 1,
             .Acilis =
                 [&](const QString& Kod, fb::Statement& q) {
                     TAcilisToplami t;
                     t.IslemID = Tamsayi(q.Fields(1));
                     t.Vade = Gun(q.Fields(2));
                     t.Tarih = Gun(q.Fields(3));
                     // The query returns each local sum next to its currency sum, while
                     // BakiyeTarafi takes the two local sums first, hence the field order 4, 6, 5,
                     // 7.
                     t.Bakiye = BakiyeTarafi(Para(q.Fields(4)), Para(q.Fields(6)), Para(q.Fields(5)),
                                             Para(q.Fields(7)));
                     // Openings arrive in ISLEM_ID order and insert replaces an earlier entry, so
                     // with several openings on one account the one with the highest ISLEM_ID is
                     // shown.
                     acilislar.insert(Kod, t);
                 },
             .KartSql =
                 QStringLiteral("SELECT ID, DOVIZ_CINSI, KODU, UNVANI, ADI_SOYADI FROM CARI ORDER BY KODU"),
             .Kart =
                 [&](fb::Statement& q) {
                     TAcilisSatiri s;
                     s.CariID = q.Fields(0)->AsInteger();
                     const int doviz = Tamsayi(q.Fields(1));
                     s.CariKodu = Metin(q.Fields(2));
                     s.CariAdi = Metin(q.Fields(3)) + QLatin1Char(' ') + Metin(q.Fields(4));
                     const auto a = acilislar.constFind(s.CariKodu);
                     if (a != acilislar.constEnd()) {
                         // Cards come in KODU order, so an empty date is filled from the lowest
                         // account code that has an opening, not from the earliest opening. A date
                         // passed in is kept.
                         if (AcilisTarihi.isEmpty()) AcilisTarihi = a->Tarih;
                         s.IslemID = a->IslemID;
                         s.Vade = a->Vade;
                         s.BakiyeTipi = a->Bakiye.Taraf;
                         s.AcilisTutari = a->Bakiye.Tutar;
                         s.AcilisTutariDoviz = a->Bakiye.TutarDoviz.toDouble();
                         s.DovizKuru = a->Bakiye.Kur;
                     }
                     s.DovizCinsi = doviz < 1 ? 0 : doviz;
                     // Runs after the stored values are copied, so a local account has rate 1
                     // whatever its opening gave.
                     if (doviz < 1) s.DovizKuru = 1;
                     satirlar.push_back(s);
                 }});
    return satirlar;
}

// An edited local amount or rate recomputes the currency amount: 3250 at 32.5 gives 100, and a
// zero rate divides by 1. An edited currency amount recomputes the local one: 100 at 32.5 gives
// 3250. The other kinds of edit only mark the row.
void TutarlariHesapla(TAcilisSatiri& Satir, TDegisenAlan Alan) {
    if (Alan == daAcilisTutari || Alan == daDovizKuru)
        Satir.AcilisTutariDoviz = Satir.AcilisTutari.toDouble() / SifirsaBir(Satir.DovizKuru);
    else if (Alan == daAcilisTutariDoviz)
        Satir.AcilisTutari = TutarYuvarlaCurrency(Extended(Satir.AcilisTutariDoviz) * Satir.DovizKuru);
    Satir.Degisti = true;
}

void BakiyeleriSifirla(std::vector<TAcilisSatiri>& Satirlar,
                       const std::function<double(const QString&)>& Kur) {
    // Only the rows in memory change. The stored openings go when AcilislariKaydet meets the
    // changed rows with a zero amount. Without a Kur function currency accounts get rate 1 too.
    for (TAcilisSatiri& s : Satirlar) {
        s.AcilisTutari = Currency();
        s.AcilisTutariDoviz = 0;
        s.BakiyeTipi = btYok;
        s.Degisti = true;
        s.DovizKuru = s.DovizCinsi < 1 ? 1 : (Kur ? Kur(s.CariKodu) : 1);
    }
}

// Unchanged rows are tested as well. A currency amount without a local one must stop here, because
// the save reads a local amount of zero as a request to remove the account's openings.
TKontrolSonucu AcilisSatirlariKontrolEt(const std::vector<TAcilisSatiri>& Satirlar) {
    for (size_t i = 0; i < Satirlar.size(); ++i) {
        const TAcilisSatiri& s = Satirlar[i];
        if (s.AcilisTutari > Currency() && s.BakiyeTipi == btYok)
            return {int(i), QStringLiteral("Bakiye Tipi"), BakiyeTipiEksik};
        if (s.AcilisTutariDoviz > 0 && s.AcilisTutari <= Currency())
            return {int(i), QStringLiteral("Açılış Tutarı"), YerelKarsilikEksik};
    }
    return {};
}

int AcilislariKaydet(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TAcilisSatiri>& Satirlar, TDateTime AcilisTarihi, int CalismaYili) {
    using namespace OrtakIslemler;
    // Openings carry no journal voucher.
    TBelgeZinciri zincir(Db, Sayac, nullptr);
    const TDateTime tarih = BelgeTarihi(AcilisTarihi, CalismaYili);
    int degisen = 0;
    for (const TAcilisSatiri& s : Satirlar) {
        if (!s.Degisti) continue;
        ++degisen;
        // No new document is written for a zero amount. The deletions share one transaction that
        // counts only once Onayla is reached, so a failure part way leaves the account's openings
        // in place.
        if (s.AcilisTutari <= Currency()) {
            // Only the account's former openings go, all of them together.
            TSorguKapsami::TYazma yazma(Db, KayitIslemiParametreleri(zincir.BeklemeSuresiMs));
            for (int id : AcilisBelgeleri(Db, yazma.Tr, s.CariKodu, 0))
                zincir.BelgeKayitlariniSil(yazma.Tr, id);
            yazma.Onayla();
            continue;
        }
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = ikAcilisDegeri;
        b.Baslik.CARI_KOD = s.CariKodu;
        b.Baslik.TARIH = tarih;
        b.Baslik.VADE = s.Vade.isEmpty() ? tarih : s.Vade;
        b.Baslik.ACIKLAMA = AciklamaOnEki + s.CariAdi;
        b.Baslik.TUTAR = s.AcilisTutari;
        b.Baslik.DOVIZ_TUTAR = Currency::fromDouble(s.AcilisTutariDoviz);
        b.Baslik.DOVIZ_CINSI = s.DovizCinsi;
        b.Baslik.ORJINAL_DOVIZ = s.DovizCinsi > 0 ? 1 : 0;
        // Local currency per unit, as the screen shows and reads it.
        const double kur = s.DovizCinsi > 0 ? s.AcilisTutari.toDouble() / SifirsaBir(s.AcilisTutariDoviz) : 1;
        // Taken from the two amounts rather than from the row's DovizKuru, so the stored rate
        // agrees with them: 3250 local for 100 in currency stores 32.5.
        b.Baslik.DOVIZ_KURU = kur;
        b.Baslik.KDV_TUTAR = Currency();
        TIslemKaydi r;
        IslemKaydiTemizle(r);
        r.ISLEM_KODU = ikAcilisDegeri;
        r.CARI_KOD = s.CariKodu;
        r.TARIH = b.Baslik.TARIH;
        r.VADE = b.Baslik.VADE;
        r.ACIKLAMA = b.Baslik.ACIKLAMA;
        r.DOVIZ_CINSI = b.Baslik.DOVIZ_CINSI;
        r.ORJINAL_DOVIZ = b.Baslik.ORJINAL_DOVIZ;
        r.DOVIZ_KURU = kur;
        const Currency yerel = TutarYuvarlaCurrency(s.AcilisTutari);
        const Currency doviz = TutarYuvarlaCurrency(Extended(s.AcilisTutariDoviz));
        // Both rows carry the same amount, one as debit and one as credit, and TABLO_KODU 1 marks
        // the side that is the account's own. A debtor with 3250 gets 1 on the debit row and 0 on
        // the credit row. With btYok neither row would be marked and the opening could not be
        // found again, so the kind must be set beforehand.
        TIslemKaydi borc = r;
        borc.BORC = yerel;
        borc.DOVIZLI_BORC = doviz;
        borc.TABLO_KODU = s.BakiyeTipi == btBorclu ? 1 : 0;
        TIslemKaydi alacak = r;
        alacak.ALACAK = yerel;
        alacak.DOVIZLI_ALACAK = doviz;
        alacak.TABLO_KODU = s.BakiyeTipi == btAlacakli ? 1 : 0;
        b.Satirlar = {borc, alacak};
        b.LogAciklama = b.Baslik.ACIKLAMA;
        const QString kod = s.CariKodu;
        // The account's former openings (also one another workstation stored meanwhile) go in the
        // same transaction as the new one is written.
        b.IcAdimlar = [&zincir, &Db, kod](fb::Transaction& Tr, int IslemID) {
            // IslemID is the document being saved; leaving it out keeps this step from deleting
            // the opening it belongs to.
            for (int id : AcilisBelgeleri(Db, Tr, kod, IslemID))
                zincir.BelgeKayitlariniSil(Tr, id);
        };
        zincir.BelgeKaydet(b);
    }
    // Removed openings count as well as written ones. The rows passed in keep their Degisti flag
    // and old IslemID.
    return degisen;
}

QMap<QString, Variant> RaporDegiskenleri(TDateTime AcilisTarihi) {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("RaporAdi"), Variant(EkranBasligi));
    v.insert(QStringLiteral("FisTarihi"),
             Variant(AcilisTarihi.isEmpty() ? QString() : SysUtils::DateToStr(AcilisTarihi)));
    return v;
}

} // namespace CariAcilisFisi
