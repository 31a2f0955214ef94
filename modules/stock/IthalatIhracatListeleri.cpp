/*
 * Reads three lists for display: the files of a kind, the document lines that carry a file's
 * number, and the journal rows of a closing voucher. Each function builds its SQL, then hands
 * SatirlariOku one callback that binds the parameters and one that turns a row into a struct.
 * Optional filters add their condition only when they are set, so the binding callback repeats the
 * same tests. Columns are read by position, which ties each reader to the order of its SELECT
 * list.
 */
#include "modules/stock/IthalatIhracatListeleri.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <cmath>

namespace IthalatIhracatListeleri {

namespace {

using AlanOkuma::Gun;
using AlanOkuma::KirpikMetin;
using AlanOkuma::Ondalik;
using AlanOkuma::Para;
using AlanOkuma::Tamsayi;
// The first and last dates of a list, where it has them.
void TarihleriBagla(fb::Statement& q, TDateTime Tarih1, TDateTime Tarih2) {
    // T1 and T2 exist in the statement only when the matching date was given, so these tests must
    // stay equal to those that add the conditions.
    if (!Tarih1.isEmpty()) q.ParamByName(QStringLiteral("T1"))->SetAsDate(Tarih1);
    if (!Tarih2.isEmpty()) q.ParamByName(QStringLiteral("T2"))->SetAsDate(Tarih2);
}

} // namespace

// The LEFT JOIN keeps a file whose account no longer exists; its title is then Null.
std::vector<TDosyaSatiri> DosyaListesi(fb::Database& Db, int Tip, TDurumFiltresi Durum,
                                       const QString& CariKodu, TDateTime Tarih1, TDateTime Tarih2) {
    QString sql = QStringLiteral(
        "SELECT D.ID, D.TIP, D.DOSYA_NO, D.TARIH_ACILIS, D.TARIH_KAPANIS, D.CARI_KOD, D.ACIKLAMA, D.DURUM, "
        "D.KAPAMA_ID, D.IADE_ISLEM_TURU, C.UNVANI, D.BEYAN_TESCIL_NO, D.FATURA_NO, D.TESLIM_SEKLI, "
        "D.GUMRUK_MUDURLUGU, D.FATURA_TARIHI, D.DOVIZ_CINSI, D.NET_AGIRLIK, D.BRUT_AGIRLIK, D.DOVIZ_KURU, "
        "D.DOVIZ_TUTAR, D.TL_TUTAR, D.MASRAF_TUTARI, D.DOVIZ_MASRAF_TUTARI FROM ITHALAT_IHRACAT D LEFT JOIN "
        "CARI C ON C.KODU = D.CARI_KOD WHERE D.TIP = :TIP");
    // DURUM <> 'F' alone would drop files with a Null state. dfTumu adds neither condition and so
    // lists both kinds of state.
    if (Durum == dfAcik) sql += QStringLiteral(" AND (D.DURUM <> 'F' OR D.DURUM IS NULL)");
    if (Durum == dfKapali) sql += QStringLiteral(" AND D.DURUM = 'F'");
    if (!CariKodu.isEmpty()) sql += QStringLiteral(" AND D.CARI_KOD = :CARI");
    // Both bounds are inclusive, and either may stand alone to leave the other side open.
    if (!Tarih1.isEmpty()) sql += QStringLiteral(" AND D.TARIH_ACILIS >= :T1");
    if (!Tarih2.isEmpty()) sql += QStringLiteral(" AND D.TARIH_ACILIS <= :T2");
    // The ID decides between files opened on the same date, so their order stays the same from one
    // reading to the next.
    sql += QStringLiteral(" ORDER BY D.TARIH_ACILIS DESC, D.ID DESC");
    std::vector<TDosyaSatiri> r;
    OrtakIslemler::SatirlariOku(
        Db, sql,
        [&](fb::Statement& q) {
            q.ParamByName(QStringLiteral("TIP"))->SetAsInteger(Tip);
            if (!CariKodu.isEmpty()) q.ParamByName(QStringLiteral("CARI"))->SetAsString(CariKodu);
            TarihleriBagla(q, Tarih1, Tarih2);
        },
        [&](fb::Statement& q) {
            // The indexes follow the SELECT list from 0 (D.ID) to 23 (D.DOVIZ_MASRAF_TUTARI). A
            // column put in the middle shifts all that come after it, so new ones are best added
            // at the end.
            TDosyaSatiri d;
            d.ID = q.Fields(0)->AsInteger();
            d.Tip = Tamsayi(q.Fields(1));
            d.DosyaNo = KirpikMetin(q.Fields(2));
            d.TarihAcilis = Gun(q.Fields(3));
            d.TarihKapanis = Gun(q.Fields(4));
            d.CariKodu = KirpikMetin(q.Fields(5));
            d.Aciklama = KirpikMetin(q.Fields(6));
            d.Durum = KirpikMetin(q.Fields(7));
            d.KapamaID = Tamsayi(q.Fields(8));
            d.IadeIslemTuru = KirpikMetin(q.Fields(9));
            d.Unvan = KirpikMetin(q.Fields(10));
            d.BeyanTescilNo = KirpikMetin(q.Fields(11));
            d.FaturaNo = KirpikMetin(q.Fields(12));
            d.TeslimSekli = KirpikMetin(q.Fields(13));
            d.GumrukMudurlugu = KirpikMetin(q.Fields(14));
            d.FaturaTarihi = Gun(q.Fields(15));
            d.DovizCinsi = Tamsayi(q.Fields(16));
            d.NetAgirlik = Ondalik(q.Fields(17));
            d.BrutAgirlik = Ondalik(q.Fields(18));
            d.DovizKuru = Ondalik(q.Fields(19));
            d.DovizTutar = Para(q.Fields(20));
            d.TlTutar = Para(q.Fields(21));
            d.MasrafTutari = Para(q.Fields(22));
            d.DovizMasrafTutari = Para(q.Fields(23));
            r.push_back(d);
        });
    return r;
}

std::vector<THareketSatiri> DosyaHareketleri(fb::Database& Db, int Tip, const QString& DosyaNo,
                                             TDateTime Tarih1, TDateTime Tarih2) {
    // Any Tip other than 1 reads the import column. The name comes from these two literals only,
    // which is why it may be placed into the SQL text.
    const QString sutun = Tip == 1 ? QStringLiteral("IHRACATDOSYA") : QStringLiteral("ITHALATDOSYA");
    // A number of blanks alone becomes empty here and counts as no number in all the tests below.
    const QString no = DosyaNo.trimmed();
    QString sql =
        QStringLiteral(
            "SELECT I.ISLEM_ID, I.ISLEM_KODU, I.TARIH, I.BELGE_NO, I.%1, I.STOK_KOD, I.GELIR_GIDER_KOD, "
            "I.ACIKLAMA, I.STOK_EK_ACIKLAMA, I.GIREN_MIKTAR, I.BIRIM_FIYAT, I.BIRIM_FIYAT_DOVIZ, "
            "I.DOVIZ_CINSI, I.BORC, I.KDV_TUTAR, I.DOVIZLI_BORC, I.DOVIZ_KDV_TUTAR, S.STOK_ADI, G.ADI "
            "FROM ISLEMLER I LEFT JOIN STOK S ON S.STOK_KODU = I.STOK_KOD "
            "LEFT JOIN GIDER G ON G.KOD = I.GELIR_GIDER_KOD WHERE (I.TABLO_KODU = 3 OR "
            "I.TABLO_KODU = 6) AND I.ISLEM_KODU <> 66")
            .arg(sutun);
    // One arg call fills both %1 places of the first text. Without a number, lines with a Null or
    // empty file column are left out, so only lines that belong to some file remain.
    sql += no.isEmpty() ? QStringLiteral(" AND I.%1 IS NOT NULL AND I.%1 <> ''").arg(sutun)
                        : QStringLiteral(" AND I.%1 = :NO").arg(sutun);
    if (!Tarih1.isEmpty()) sql += QStringLiteral(" AND I.TARIH >= :T1");
    if (!Tarih2.isEmpty()) sql += QStringLiteral(" AND I.TARIH <= :T2");
    sql += QStringLiteral(" ORDER BY I.TARIH DESC");
    std::vector<THareketSatiri> r;
    // An import list needs its file.
    if (no.isEmpty() && Tip != 1) return r;
    OrtakIslemler::SatirlariOku(
        Db, sql,
        [&](fb::Statement& q) {
            // :NO is part of the statement only when a number was given.
            if (!no.isEmpty()) q.ParamByName(QStringLiteral("NO"))->SetAsString(no);
            TarihleriBagla(q, Tarih1, Tarih2);
        },
        [&](fb::Statement& q) {
            THareketSatiri h;
            // ISLEM_KODU <> 66 is not true for a Null, so the code read from index 1 has a value
            // in every row that arrives here.
            h.IslemID = q.Fields(0)->AsInteger();
            h.IslemKodu = q.Fields(1)->AsInteger();
            h.Tarih = Gun(q.Fields(2));
            h.BelgeNo = KirpikMetin(q.Fields(3));
            h.DosyaNo = KirpikMetin(q.Fields(4));
            h.StokKodu = KirpikMetin(q.Fields(5));
            h.GiderKodu = KirpikMetin(q.Fields(6));
            h.Aciklama = KirpikMetin(q.Fields(7));
            h.EkAciklama = KirpikMetin(q.Fields(8));
            h.Miktar = Ondalik(q.Fields(9));
            h.BirimFiyat = Ondalik(q.Fields(10));
            h.BirimFiyatDoviz = Ondalik(q.Fields(11));
            h.DovizCinsi = Tamsayi(q.Fields(12));
            h.Tutar = Para(q.Fields(13));
            h.KdvTutar = Para(q.Fields(14));
            h.DovizTutar = Para(q.Fields(15));
            h.DovizKdvTutar = Para(q.Fields(16));
            h.StokAdi = KirpikMetin(q.Fields(17));
            h.GiderAdi = KirpikMetin(q.Fields(18));
            r.push_back(h);
        });
    return r;
}

// Sorting by ALACAK puts rows with a credit of 0 before those with a positive credit; HESAP_KODU
// orders rows of equal credit.
std::vector<TYevmiyeSatiri> KapatmaYevmiyesi(fb::Database& Db, int KapamaID) {
    std::vector<TYevmiyeSatiri> r;
    // An id below 1 names no voucher, so the empty list is returned without a query.
    if (KapamaID < 1) return r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT HESAP_KODU, TARIH, BELGE_NO, TCKIMLIK, ACIKLAMA, BORC, ALACAK FROM MUHFISI "
                       "WHERE ISLEM_ID = :ID ORDER BY ALACAK, HESAP_KODU"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(KapamaID); },
        [&](fb::Statement& q) {
            TYevmiyeSatiri s;
            // The credit is read first because the indent of the code depends on it: with a credit
            // of 150, code "320" becomes "    320", and with 0 it stays "320".
            s.Alacak = Para(q.Fields(6));
            s.HesapKodu =
                (s.Alacak != Currency() ? QStringLiteral("    ") : QString()) + KirpikMetin(q.Fields(0));
            s.Tarih = Gun(q.Fields(1));
            s.BelgeNo = KirpikMetin(q.Fields(2));
            s.TcKimlik = KirpikMetin(q.Fields(3));
            s.Aciklama = KirpikMetin(q.Fields(4));
            s.Borc = Para(q.Fields(5));
            r.push_back(s);
        });
    return r;
}

} // namespace IthalatIhracatListeleri
