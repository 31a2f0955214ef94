/*
 * Reads the booked rows of the income or expense accounts into a list, through one query whose
 * text grows with the filters that are set. The account kind picks the code column, the account
 * table and the row code through the helpers of GelirGiderListeleri, and later decides which side
 * of a row is its amount. Each optional condition is tested twice, once when the SQL is written
 * and once when its parameter is bound, and the two tests must stay the same.
 */
#include "modules/finance/GelirGiderHareketleri.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"

namespace GelirGiderHareketleri {

using namespace AlanOkuma;

using namespace GelirGiderListeleri;

// The left joins keep a row whose current account or income/expense account no longer exists; only
// the joined names are then missing. A blank account or current account code counts as no filter.
QList<THareket> Hareketler(fb::Database& Db, THesapTuru Tur, const TSecim& Secim) {
    const bool gelir = Tur == htGelir;
    const QString kolon = QStringLiteral("I.") + QLatin1String(HareketKolonu(Tur));
    const QString kod = Secim.HesapKodu.trimmed();
    const QString cari = Secim.CariKodu.trimmed();
    QString sql =
        QStringLiteral(
            "SELECT I.ISLEM_ID, I.ISLEM_KODU, I.TABLO_KODU, I.TARIH, I.BELGE_NO, %1 AS HESAP, I.ACIKLAMA, "
            "I.STOK_EK_ACIKLAMA, I.GENIS_ACIKLAMA, I.DEPO_KOD, I.TAKIP_KODU, I.CARI_KOD, I.ENTEGRE_EDILSIN, "
            "I.GIREN_MIKTAR, I.CIKAN_MIKTAR, I.BIRIM_FIYAT, I.BORC, I.ALACAK, I.KDV_TUTAR, I.DOVIZ_CINSI, "
            "I.DOVIZ_KURU, I.DOVIZLI_BORC, I.DOVIZ_KDV_TUTAR, I.OZEL_KOD, I.OZEL_KOD2, I.OZEL_KOD3, "
            "I.OZEL_KOD4, "
            "C.UNVANI AS CARI_UNVANI, H.ADI AS HESAP_ADI, H.MUHASEBE_KODU AS HESAP_MUHASEBE "
            "FROM ISLEMLER I LEFT JOIN ISLEMLISTE L ON I.ISLEM_ID = L.ISLEM_ID "
            "LEFT JOIN CARI C ON C.KODU = I.CARI_KOD LEFT JOIN %2 H ON H.KOD = %1 "
            "WHERE I.TABLO_KODU = :pTabloKodu1 AND I.ISLEM_KODU <> 66")
            .arg(kolon, QLatin1String(HesapTablosu(Tur)));
    if (!kod.isEmpty()) {
        // A code of ten characters is a leaf; a shorter one takes the codes below it, by its words.
        if (kod.size() == 10)
            sql += QStringLiteral(" AND %1 = :pKod").arg(kolon);
        else
            sql += QStringLiteral(" AND (%1 = :pKod OR %1 STARTING WITH :pAlt)").arg(kolon);
    }
    if (!cari.isEmpty()) sql += QStringLiteral(" AND I.CARI_KOD = :pCariKodu");
    if (Secim.Tarih1.isValid()) sql += QStringLiteral(" AND I.TARIH >= :pTarih1");
    if (Secim.Tarih2.isValid()) sql += QStringLiteral(" AND I.TARIH < :pTarih2");
    // The row ID settles ties, so rows of one date and document number keep a fixed order.
    sql += QStringLiteral(" ORDER BY I.TARIH, I.BELGE_NO, I.ID");
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Statement& q = okuma.Q;
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("pTabloKodu1"))->SetAsInteger(TabloKodu(Tur));
    if (!kod.isEmpty()) {
        q.ParamByName(QStringLiteral("pKod"))->SetAsString(kod);
        // The added space makes the prefix end at a whole word: "100 01" takes "100 01 002" but
        // not "100 011". This parameter exists only when the code is not ten characters long, the
        // same test that wrote the SQL.
        if (kod.size() != 10) q.ParamByName(QStringLiteral("pAlt"))->SetAsString(kod + u' ');
    }
    if (!cari.isEmpty()) q.ParamByName(QStringLiteral("pCariKodu"))->SetAsString(cari);
    if (Secim.Tarih1.isValid())
        q.ParamByName(QStringLiteral("pTarih1"))->SetAsDate(TDateTime::fromQDate(Secim.Tarih1));
    // The limit is the day after, compared with <, so rows of the last day count whatever their
    // time: an end of 31 March is bound as 1 April.
    if (Secim.Tarih2.isValid())
        q.ParamByName(QStringLiteral("pTarih2"))->SetAsDate(TDateTime::fromQDate(Secim.Tarih2.addDays(1)));
    q.ExecQuery();
    QList<THareket> r;
    while (!q.Eof()) {
        THareket h;
        h.IslemID = Tamsayi(q, "ISLEM_ID");
        h.IslemKodu = Tamsayi(q, "ISLEM_KODU");
        h.TabloKodu = Tamsayi(q, "TABLO_KODU");
        fb::Field* t = q.FieldByName(QStringLiteral("TARIH"));
        h.Tarih = Takvim(t);
        h.BelgeNo = KirpikMetin(q, "BELGE_NO");
        h.HesapKodu = KirpikMetin(q, "HESAP");
        h.Aciklama = KirpikMetin(q, "ACIKLAMA");
        h.EkAciklama = KirpikMetin(q, "STOK_EK_ACIKLAMA");
        h.GenisAciklama = KirpikMetin(q, "GENIS_ACIKLAMA");
        h.Depo = KirpikMetin(q, "DEPO_KOD");
        h.TakipKodu = KirpikMetin(q, "TAKIP_KODU");
        h.CariKod = KirpikMetin(q, "CARI_KOD");
        h.CariUnvani = KirpikMetin(q, "CARI_UNVANI");
        h.HesapAdi = KirpikMetin(q, "HESAP_ADI");
        h.MuhasebeKodu = KirpikMetin(q, "HESAP_MUHASEBE");
        h.Entegre = KirpikMetin(q, "ENTEGRE_EDILSIN");
        // Income counts the quantity going out, expense the quantity coming in. GirenMiktar below
        // is filled for both kinds.
        h.Miktar = Ondalik(q, gelir ? "CIKAN_MIKTAR" : "GIREN_MIKTAR");
        h.GirenMiktar = Ondalik(q, "GIREN_MIKTAR");
        h.BirimFiyat = Ondalik(q, "BIRIM_FIYAT");
        // One side only, not a balance: an income row booked on the debit side shows its credit
        // amount, usually 0 there.
        h.Tutar = Para(q, gelir ? "ALACAK" : "BORC");
        h.Kdv = Para(q, "KDV_TUTAR");
        h.GenelToplam = h.Tutar + h.Kdv;
        // For income these fields keep their zeros, so a 0 there does not mean the row has no
        // currency amount.
        if (!gelir) {
            h.DovizCinsi = Tamsayi(q, "DOVIZ_CINSI");
            h.DovizKuru = Ondalik(q, "DOVIZ_KURU");
            h.DovizTutar = Para(q, "DOVIZLI_BORC");
            h.DovizKdv = Para(q, "DOVIZ_KDV_TUTAR");
            h.DovizGenelToplam = h.DovizTutar + h.DovizKdv;
        }
        // The array starts at 0 while the columns start without a number, so OZEL_KOD2 is at index
        // 1.
        h.OzelKod[0] = KirpikMetin(q, "OZEL_KOD");
        h.OzelKod[1] = KirpikMetin(q, "OZEL_KOD2");
        h.OzelKod[2] = KirpikMetin(q, "OZEL_KOD3");
        h.OzelKod[3] = KirpikMetin(q, "OZEL_KOD4");
        r << h;
        q.Next();
    }
    return r;
}

} // namespace GelirGiderHareketleri
