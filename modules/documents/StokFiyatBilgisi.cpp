/*
 * Reads the lists shown for one stock: its active price definitions and its latest document rows.
 * Both functions run one query and copy each row into a plain struct, so the returned vectors
 * stand on their own once the query is finished. SonIslemleriOku builds its statement in pieces,
 * because the account list needs more table and transaction codes than the purchase and sales
 * lists. The placeholders put into the text and the values bound afterwards must therefore change
 * together.
 */
#include "modules/documents/StokFiyatBilgisi.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/documents/BelgeYazici.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

#include <QStringList>

namespace StokFiyatBilgisi {

// The validity dates are not part of the filter, so expired and future definitions are listed
// along with the current ones. The rows come in ID order.
std::vector<TTarihselFiyat> TarihselFiyatlariOku(fb::Database& Db, const QString& StokKodu) {
    std::vector<TTarihselFiyat> r;
    OrtakIslemler::TSorguKapsami q(
        Db, nullptr,
        QStringLiteral(
            "SELECT * FROM STOK_FIYATLAR WHERE STOK_KODU = :STOK_KOD AND AKTIF = 'T' ORDER BY ID"));
    q.St().ParamByName(QStringLiteral("STOK_KOD"))->SetAsString(StokKodu);
    q.Calistir();
    for (fb::Statement& s = q.St(); !s.Eof(); s.Next()) {
        TTarihselFiyat f;
        f.ID = AlanOkuma::Tamsayi(s, "ID");
        f.STOK_KODU = AlanOkuma::KirpikMetin(s, "STOK_KODU");
        f.FIYAT_TIPI = AlanOkuma::Tamsayi(s, "FIYAT_TIPI");
        f.FIYATI = AlanOkuma::Ondalik(s, "FIYATI");
        f.DOVIZ_CINSI = AlanOkuma::Tamsayi(s, "DOVIZ_CINSI");
        f.FIYAT_GRUBU = AlanOkuma::KirpikMetin(s, "FIYAT_GRUBU");
        f.BASLANGIC_TARIHI = AlanOkuma::Zaman(s, "BASLANGIC_TARIHI");
        f.BITIS_TARIHI = AlanOkuma::Zaman(s, "BITIS_TARIHI");
        f.HESAPLAMA_YONTEMI = AlanOkuma::Tamsayi(s, "HESAPLAMA_YONTEMI");
        f.KAR_ORANI = AlanOkuma::Para(s, "KAR_ORANI");
        f.AKTIF = AlanOkuma::KirpikMetin(s, "AKTIF") == QLatin1String("T");
        f.ACIKLAMA = AlanOkuma::KirpikMetin(s, "ACIKLAMA");
        r.push_back(std::move(f));
    }
    q.Bitir();
    return r;
}

// Checks its input, puts the statement together for the kind, binds it, then turns each row into
// quantities and unit prices that suit that kind.
std::vector<TSonIslemSatiri> SonIslemleriOku(fb::Database& Db, TSonIslemTuru Tur, const QString& StokKodu,
                                             const QString& CariKodu, int Adet) {
    std::vector<TSonIslemSatiri> r;
    const bool cari = Tur == siCariIslemler;
    // Trimming serves only this test; the codes are bound below exactly as they were passed.
    // CariKodu matters only for the account list and is ignored for the other two.
    if (StokKodu.trimmed().isEmpty() || (cari && CariKodu.trimmed().isEmpty())) return r;
    if (Adet <= 0) Adet = VarsayilanListelemeSayisi;

    // The count reaches the statement as a bound number, like every other value.
    QStringList sql = {
        QStringLiteral("SELECT FIRST (:pAdet) SKIP 0 ISLEMLER.TARIH,"),
        QStringLiteral("ISLEMLER.ISLEM_KODU, ISLEMLER.CARI_KOD, ISLEMLER.DOVIZ_CINSI, ISLEMLER.KDV_TUTAR, "
                       "ISLEMLER.DOVIZ_KDV_TUTAR,"),
        QStringLiteral("ISLEMLER.GIREN_MIKTAR, ISLEMLER.CIKAN_MIKTAR, ISLEMLER.BIRIM_FIYAT, "
                       "ISLEMLER.BIRIM_FIYAT_DOVIZ, "),
        QStringLiteral("ISLEMLER.BIRIM_FIYAT2, ISLEMLER.BIRIM_FIYAT_DOVIZ2, ISLEMLER.BORC, ISLEMLER.ALACAK, "
                       "CHESAP.UNVANI"),
        QStringLiteral("FROM ISLEMLER"),
        QStringLiteral("LEFT JOIN CARI AS CHESAP ON (CHESAP.KODU=ISLEMLER.CARI_KOD)"),
        QStringLiteral("WHERE"),
    };
    // Filled in the same branch as its placeholders: seven codes for the account list, three for
    // the others. The binding loop runs over this vector, so a code added here needs its
    // placeholder in the text, and the other way round.
    std::vector<int> kodlar;
    if (cari) {
        // The codes are bound to tkstok, tkstokIrsaliye, tkStokTeklif and tkStokSiparis in this
        // order. A dispatch-note row needs an ENTEGRE_ID of 0 or less; a NULL does not satisfy
        // that comparison, although the general condition further down accepts it for the other
        // tables.
        sql << QStringLiteral("(ISLEMLER.TABLO_KODU=:pTabloKodu1 OR ((ISLEMLER.TABLO_KODU=:pTabloKodu2) AND "
                              "ISLEMLER.ENTEGRE_ID<=0) OR ISLEMLER.TABLO_KODU=:pTabloKodu3 OR "
                              "ISLEMLER.TABLO_KODU=:pTabloKodu4)")
            << QStringLiteral("AND ISLEMLER.STOK_KOD=:pStokKodu")
            << QStringLiteral("AND ISLEMLER.CARI_KOD=:pCariKod")
            << QStringLiteral("AND (ISLEMLER.ISLEM_KODU=:pIslemKodu OR ISLEMLER.ISLEM_KODU=:pIslemKodu2 OR "
                              "ISLEMLER.ISLEM_KODU=:pIslemKodu3 OR ISLEMLER.ISLEM_KODU=:pIslemKodu4 OR "
                              "ISLEMLER.ISLEM_KODU=:pIslemKodu5 OR ISLEMLER.ISLEM_KODU=:pIslemKodu6 OR "
                              "ISLEMLER.ISLEM_KODU=:pIslemKodu7)");
        kodlar = {ikSatisFaturasi, ikSatisIrsaliyesi, ikAlimIadeIrsaliyesi, ikVerilenTeklif,
                  ikAlinanTeklif,  ikVerilenSiparis,  ikAlinanSiparis};
    } else {
        sql << QStringLiteral("(ISLEMLER.TABLO_KODU=:pTabloKodu1 OR (ISLEMLER.TABLO_KODU=:pTabloKodu2 AND "
                              "ISLEMLER.ENTEGRE_ID<=0))")
            << QStringLiteral("AND ISLEMLER.STOK_KOD=:pStokKodu")
            << QStringLiteral("AND (ISLEMLER.ISLEM_KODU=:pIslemKodu OR ISLEMLER.ISLEM_KODU=:pIslemKodu2 OR "
                              "ISLEMLER.ISLEM_KODU=:pIslemKodu3)");
        // Returns are listed with the side on which the goods move: a sales return brings stock in
        // and joins the purchases, a purchase return takes it out and joins the sales.
        if (Tur == siSonAlislar)
            kodlar = {ikAlisFaturasi, ikAlisIrsaliyesi, ikSatisIadeIrsaliyesi};
        else
            kodlar = {ikSatisFaturasi, ikSatisIrsaliyesi, ikAlimIadeIrsaliyesi};
    }
    // The row limit applies after the sorting, so FIRST keeps the newest rows. Rows of the same
    // date have no fixed order among themselves.
    sql << QStringLiteral("AND (ISLEMLER.ENTEGRE_ID<=0 OR ISLEMLER.ENTEGRE_ID IS NULL) AND "
                          "ISLEMLER.ISLEM_KODU<>:pSilindi")
        << QStringLiteral("ORDER BY ISLEMLER.TARIH DESC");

    OrtakIslemler::TSorguKapsami q(Db, nullptr, sql.join(u'\n'));
    fb::Statement& s = q.St();
    s.ParamByName(QStringLiteral("pAdet"))->SetAsInteger(Adet);
    s.ParamByName(QStringLiteral("pTabloKodu1"))->SetAsInteger(tkstok);
    s.ParamByName(QStringLiteral("pTabloKodu2"))->SetAsInteger(tkstokIrsaliye);
    // These three parameters exist only in the account list's text, so they are bound only for it.
    if (cari) {
        s.ParamByName(QStringLiteral("pTabloKodu3"))->SetAsInteger(tkStokTeklif);
        s.ParamByName(QStringLiteral("pTabloKodu4"))->SetAsInteger(tkStokSiparis);
        s.ParamByName(QStringLiteral("pCariKod"))->SetAsString(CariKodu);
    }
    s.ParamByName(QStringLiteral("pStokKodu"))->SetAsString(StokKodu);
    // The first placeholder has no number and the rest count from 2: index 0 is pIslemKodu, index
    // 1 pIslemKodu2, index 6 pIslemKodu7.
    for (size_t i = 0; i < kodlar.size(); ++i)
        s.ParamByName(i == 0 ? QStringLiteral("pIslemKodu") : QStringLiteral("pIslemKodu%1").arg(i + 1))
            ->SetAsInteger(kodlar[i]);
    s.ParamByName(QStringLiteral("pSilindi"))->SetAsInteger(ikSilindi);
    q.Calistir();
    for (; !s.Eof(); s.Next()) {
        TSonIslemSatiri k;
        k.Tarih = AlanOkuma::Zaman(s, "TARIH");
        k.IslemKodu = AlanOkuma::Tamsayi(s, "ISLEM_KODU");
        // The account is joined with a LEFT JOIN, so a row whose account code has no CARI record
        // is still listed.
        k.Firma = AlanOkuma::KirpikMetin(s, "UNVANI");
        const double giren = AlanOkuma::Ondalik(s, "GIREN_MIKTAR"),
                     cikan = AlanOkuma::Ondalik(s, "CIKAN_MIKTAR");
        // The account list mixes incoming and outgoing documents, so it adds both columns: 0 in
        // and 5 out show as 5.
        k.Miktar = cari ? giren + cikan : Tur == siSonAlislar ? giren : cikan;
        k.Fiyati = AlanOkuma::Ondalik(s, "BIRIM_FIYAT");
        k.FiyatiDoviz = AlanOkuma::Ondalik(s, "BIRIM_FIYAT_DOVIZ");
        k.DovizCinsi = AlanOkuma::Tamsayi(s, "DOVIZ_CINSI");
        // KDV_TUTAR covers the whole row and has to be spread over its quantity. A quantity of 0
        // divides by 1 instead, which adds the full VAT amount.
        const double q1 = k.Miktar == 0 ? 1 : k.Miktar;
        // VAT of 90 on 5 units with a BIRIM_FIYAT2 of 100 gives 90 / 5 + 100 = 118. The currency
        // price below is worked out the same way from its own columns.
        k.FiyatKdvDahil = Currency::fromDouble(AlanOkuma::Ondalik(s, "KDV_TUTAR") / q1 +
                                               AlanOkuma::Ondalik(s, "BIRIM_FIYAT2"));
        k.FiyatDovizKdvDahil = Currency::fromDouble(AlanOkuma::Ondalik(s, "DOVIZ_KDV_TUTAR") / q1 +
                                                    AlanOkuma::Ondalik(s, "BIRIM_FIYAT_DOVIZ2"));
        r.push_back(std::move(k));
    }
    q.Bitir();
    return r;
}

} // namespace StokFiyatBilgisi
