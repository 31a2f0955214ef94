/*
 * Reads stock cards, their names and their movement totals from the database. StokKaydiOku picks
 * one of eight cached select texts by key kind and by whether the picture is wanted, copies the
 * row into the record, and can pass the code it found to StokAnalizBilgisiOku for quantities and
 * average prices. The select texts are built from the columns STOK has on the current connection,
 * so a database lacking some of them can still be read and the absent fields come out empty.
 * StokAdiGetir stands apart: it works on a database handed to it, while the others use the
 * session's main one.
 */
#include "core/db/KitaplikStok.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QBuffer>

namespace Kitaplik {

namespace {

// The columns of STOK the record takes; the select reads these (and the picture only when it is
// wanted) and no more.
const std::initializer_list<const char*> kStokSutunlari = {
    "ID",
    "STOK_KODU",
    "STOK_ADI",
    "STOK_TURU",
    "GRUP_KODU",
    "BARKOD",
    "BIRIM",
    "BIRIM2",
    "BIRIM1_KAC_BIRIM2",
    "BIRIM3",
    "BIRIM1_KAC_BIRIM3",
    "BIRIM4",
    "BIRIM1_KAC_BIRIM4",
    "BIRIM5",
    "BIRIM1_KAC_BIRIM5",
    "ALISKDVORAN",
    "SATISKDVORAN",
    "GTIP_KODU",
    "TL_ALIS_FIYATI",
    "TL_PAR_SATIS_FIYATI",
    "TL_TOPTAN_SATIS_FIYATI",
    "DOVIZ_CINSI",
    "DOVIZ_ALIS_FIYATI",
    "DOVIZ_PER_SATIS_FIYATI",
    "DOVIZ_TOPTAN_SATIS_FIYATI",
    "AZAMI_STOK",
    "ASGARI_STOK",
    "STOKUYARI",
    "GRUPLA",
    "MUHASEBE_KODU",
    "MUHASEBE_KODU_SATIS",
    "MUHASEBE_KODU_YDSATIS",
    "MUHASEBE_KODU_SATIS_IADE",
    "MUHASEBE_ALIS_KDV",
    "MUHASEBE_SATIS_KDV",
    "MUHASEBE_ALISTAN_IADELER",
    "MUHASEBE_ALIS_IADE",
    "MUHASEBE_SMM",
    "MUHASEBE_SATIS_ISK",
    "MUHASEBE_ALIS_ISK",
    "MUHASEBE_OTV",
    "MUHASEBE_STOPAJ",
    "MUHASEBE_OZISLEM",
    "SATIS_IADE_KDV",
    "TL_OZEL_FIYAT_1",
    "TL_OZEL_FIYAT_2",
    "TL_OZEL_FIYAT_3",
    "TL_OZEL_FIYAT_4",
    "TL_OZEL_FIYAT_5",
    "DOVIZ_OZEL_FIYAT_1",
    "DOVIZ_OZEL_FIYAT_2",
    "DOVIZ_OZEL_FIYAT_3",
    "DOVIZ_OZEL_FIYAT_4",
    "DOVIZ_OZEL_FIYAT_5",
    "PAR_SATIS_KAR_ORAN",
    "TOPTAN_SATIS_KAR_ORAN",
    "OZEL_FIYAT_1_ORAN",
    "OZEL_FIYAT_2_ORAN",
    "OZEL_FIYAT_3_ORAN",
    "OZEL_FIYAT_4_ORAN",
    "OZEL_FIYAT_5_ORAN",
    "PAR_SATIS_KAR_ORAN_TIPI",
    "TOPTAN_SATIS_KAR_ORAN_TIP",
    "OZEL_FIYAT_1_ORAN_TIP",
    "OZEL_FIYAT_2_ORAN_TIP",
    "OZEL_FIYAT_3_ORAN_TIP",
    "OZEL_FIYAT_4_ORAN_TIP",
    "OZEL_FIYAT_5_ORAN_TIP",
    "DEPARTMAN",
    "KDV_DAHIL",
    "FIYAT_GUNCELLEME",
    "STOK_KOD_FIRMA",
    "STOK_KOD_FIRMA2",
    "STOK_KOD_FIRMA3",
    "STOK_KOD_FIRMA4",
    "STOK_KOD_FIRMA5",
    "STOK_KOD_FIRMA6",
    "STOK_EK_ACIKLAMA",
    "GENIS_ACIKLAMA",
    "OTVORAN",
    "STOPAJORAN",
    "MUHASEBE_ITHALAT",
    "YIL_SEZON",
    "MODEL",
    "SERI_NO",
    "AGIRLIK",
    "AMBALAJ_SEKLI",
    "AMBALAJLI_AGIRLIK",
    "URETICI_FIRMA",
    "MENSEI",
    "GARANTI_SURESI",
    "MIADI",
    "OTVBIRIMFIYAT",
    "OZEL_MATRAH_NEDENI",
    "TEVKIFAT_KODU",
    "MUHASEBE_TEVKIFAT",
    "OZELILETISIM_VERGI_KODU",
    "OTV_VERGI_KODU",
    "STOPAJ_VERGI_KODU",
    "MUHASEBE_KODU_YZKSATIS",
    "STOK_ADI_2_DIL",
    "STOK_ADI_3_DIL",
    "STOK_ADI_4_DIL",
    "OZEL_KOD1",
    "OZEL_KOD2",
    "OZEL_KOD3",
    "OZEL_KOD4",
    "GENISLIK",
    "UZUNLUK",
    "YUKSEKLIK",
    "ALAN",
    "HACIM",
};

// Builds the select for one key column: the STOK columns that exist, then four group names, each
// from its own join to GRUPLAR. There is no ORDER BY, so when several cards share a barcode or
// name the database decides which one FIRST 1 gives.
QString StokSQL(const char* Sutun, bool ResimIle) {
    QString secilen = Ic::VarOlanSutunlar(QStringLiteral("STOK"), kStokSutunlari, QStringLiteral("S."));
    if (ResimIle && Ic::TabloSutunlari(QStringLiteral("STOK")).contains(QStringLiteral("RESIM")))
        secilen += QStringLiteral(", S.RESIM");
    // When none of the listed columns exists, the text is ", S.RESIM"; removing two characters
    // drops the comma and the blank, leaving "S.RESIM".
    if (secilen.startsWith(u',')) secilen.remove(0, 2);
    // With nothing selected at all, S.* keeps the statement valid, because the group names that
    // follow begin with a comma.
    QString sql = QStringLiteral("SELECT FIRST 1 ") + (secilen.isEmpty() ? QStringLiteral("S.*") : secilen);
    QString baglar;
    // One join for each special code. For n = 2, G2 matches S.OZEL_KOD2 within group kind
    // gtStokOzelKod1 + 1, so the four enum values must stay consecutive. The outer join keeps a
    // card whose code is blank or has no group; its name is then Null.
    for (int n = 1; n <= 4; ++n) {
        sql += QStringLiteral(", G%1.GRUP_ADI AS OZELKOD%1_ACIKLAMA").arg(n);
        baglar += QStringLiteral(
                      " LEFT OUTER JOIN GRUPLAR G%1 ON G%1.GRUP_KODU = S.OZEL_KOD%1 AND G%1.GRUP_TURU = %2")
                      .arg(n)
                      .arg(int(gtStokOzelKod1) + n - 1);
    }
    return sql + QStringLiteral(" FROM STOK S") + baglar +
           QStringLiteral(" WHERE S.%1 = :ANAHTAR").arg(QString::fromLatin1(Sutun));
}

} // namespace

// Fills Kayit from the first card that matches the key and returns whether there was one. Resim is
// optional: passing it selects the texts that also fetch the picture, so callers that don't need
// it spare the database that column.
bool StokKaydiOku(const Variant& Anahtar, uint8_t AnahtarTuru, TStokKaydi& Kayit, QByteArray* Resim,
                  bool AnalizYap) {
    // Reset before the checks, so a caller never sees values of an earlier card after a blank key,
    // a wrong key kind or a search without a result.
    Kayit = TStokKaydi();
    const QString anahtar = Ic::AnahtarMetni(Anahtar);
    // Key kinds above 3 have no entry in sutunlar and would index past the end of both arrays
    // below.
    if (anahtar.isEmpty() || AnahtarTuru > 3) return false;
    // The position is the key kind, so the order is part of the interface. The array is static,
    // which lets the lambdas below use it without a capture.
    static const char* const sutunlar[] = {"STOK_KODU", "BARKOD", "STOK_ADI", "STOK_KOD_FIRMA"};
    bool bulundu = false;
    {
        // By key kind, without and with the picture.
        static Ic::TSutunluSql sql[8] = {Ic::TSutunluSql([] { return StokSQL(sutunlar[0], false); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[1], false); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[2], false); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[3], false); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[0], true); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[1], true); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[2], true); }),
                                         Ic::TSutunluSql([] { return StokSQL(sutunlar[3], true); })};
        // The first four texts are without the picture, the last four with it: kind 1 (BARKOD)
        // uses entry 1, or entry 5 when Resim is given. Metin rebuilds the text when the
        // connection has changed since it was built.
        auto q = AnaSorguCalistir(sql[AnahtarTuru + (Resim ? 4 : 0)].Metin(), {{"ANAHTAR", anahtar}});
        if (q->SatirVar()) {
            bulundu = true;
            // The column readers give an empty value or 0 for a column the select lacks, so no
            // assignment below has to test whether its column exists. A new field needs its column
            // in kStokSutunlari as well, otherwise it stays empty without any error.
            const TAnaSorgu& s = *q;
            TStokKaydi& k = Kayit;
            k.ID = s.Tamsayi("ID");
            k.Stok_Kodu = s.Metin("STOK_KODU");
            k.Stok_Adi = s.Metin("STOK_ADI");
            k.Stok_Turu = s.Tamsayi("STOK_TURU");
            k.Grup_Kodu = s.Metin("GRUP_KODU");
            k.Barkod = s.Metin("BARKOD");
            k.Birim = s.Metin("BIRIM");
            k.Birim2 = s.Metin("BIRIM2");
            k.Birim1_Kac_Birim2 = s.Ondalik("BIRIM1_KAC_BIRIM2");
            k.Birim3 = s.Metin("BIRIM3");
            k.Birim1_Kac_Birim3 = s.Ondalik("BIRIM1_KAC_BIRIM3");
            k.Birim4 = s.Metin("BIRIM4");
            k.Birim1_Kac_Birim4 = s.Ondalik("BIRIM1_KAC_BIRIM4");
            k.Birim5 = s.Metin("BIRIM5");
            k.Birim1_Kac_Birim5 = s.Ondalik("BIRIM1_KAC_BIRIM5");
            // The two VAT rates are kept as text, unlike OTVORAN and STOPAJORAN below, which are
            // read as Currency.
            k.AlisKdvOran = s.Metin("ALISKDVORAN");
            k.SatisKdvOran = s.Metin("SATISKDVORAN");
            k.GtipKodu = s.Metin("GTIP_KODU");
            k.Tl_Alis_Fiyati = s.Ondalik("TL_ALIS_FIYATI");
            k.Tl_Par_Satis_Fiyati = s.Ondalik("TL_PAR_SATIS_FIYATI");
            k.Tl_Toptan_Satis_Fiyati = s.Ondalik("TL_TOPTAN_SATIS_FIYATI");
            k.Doviz_Cinsi = s.Tamsayi("DOVIZ_CINSI");
            k.Doviz_Alis_Fiyati = s.Ondalik("DOVIZ_ALIS_FIYATI");
            k.Doviz_Per_Satis_Fiyati = s.Ondalik("DOVIZ_PER_SATIS_FIYATI");
            k.Doviz_Toptan_Satis_Fiyati = s.Ondalik("DOVIZ_TOPTAN_SATIS_FIYATI");
            k.Azami_Stok = s.Ondalik("AZAMI_STOK");
            k.Asgari_Stok = s.Ondalik("ASGARI_STOK");
            // Narrowed to 16 bits: a stored value outside -32768 to 32767 would not survive the
            // cast.
            k.StokUyari = int16_t(s.Tamsayi("STOKUYARI"));
            k.Gruplama = s.Tamsayi("GRUPLA");
            // The same value under a second name; code that changes one of the pair in the record
            // has to change the other too.
            k.StokTuru = k.Stok_Turu;
            k.MuhasebeKoduAlis = s.Metin("MUHASEBE_KODU");
            k.MuhasebeKoduSatis = s.Metin("MUHASEBE_KODU_SATIS");
            k.MuhasebeKoduYDSatis = s.Metin("MUHASEBE_KODU_YDSATIS");
            k.MuhasebeKoduSatisIade = s.Metin("MUHASEBE_KODU_SATIS_IADE");
            // These five repeat prices read above under other names, so they must stay below those
            // assignments; moved higher, they would copy the zeros of the fresh record.
            k.AlisFiyati = k.Tl_Alis_Fiyati;
            k.PerakendeSatisFiyati = k.Tl_Par_Satis_Fiyati;
            k.PerakendeSatisFiyatiDoviz = k.Doviz_Per_Satis_Fiyati;
            k.ToptanSatisFiyati = k.Tl_Toptan_Satis_Fiyati;
            k.ToptanSatisFiyatiDoviz = k.Doviz_Toptan_Satis_Fiyati;
            k.MUHASEBE_ALIS_KDV = s.Metin("MUHASEBE_ALIS_KDV");
            k.MUHASEBE_SATIS_KDV = s.Metin("MUHASEBE_SATIS_KDV");
            k.MUHASEBE_ALISTAN_IADELER = s.Metin("MUHASEBE_ALISTAN_IADELER");
            k.MUHASEBE_ALIS_IADE = s.Metin("MUHASEBE_ALIS_IADE");
            k.MUHASEBE_SMM = s.Metin("MUHASEBE_SMM");
            k.MUHASEBE_SATIS_ISK = s.Metin("MUHASEBE_SATIS_ISK");
            k.MUHASEBE_ALIS_ISK = s.Metin("MUHASEBE_ALIS_ISK");
            k.MUHASEBE_OTV = s.Metin("MUHASEBE_OTV");
            k.MUHASEBE_STOPAJ = s.Metin("MUHASEBE_STOPAJ");
            k.MUHASEBE_OZISLEM = s.Metin("MUHASEBE_OZISLEM");
            // The field carries the MUHASEBE_ prefix but its column does not.
            k.MUHASEBE_SATIS_IADE_KDV = s.Metin("SATIS_IADE_KDV");
            k.TL_OZEL_FIYAT_1 = s.Ondalik("TL_OZEL_FIYAT_1");
            k.TL_OZEL_FIYAT_2 = s.Ondalik("TL_OZEL_FIYAT_2");
            k.TL_OZEL_FIYAT_3 = s.Ondalik("TL_OZEL_FIYAT_3");
            k.TL_OZEL_FIYAT_4 = s.Ondalik("TL_OZEL_FIYAT_4");
            k.TL_OZEL_FIYAT_5 = s.Ondalik("TL_OZEL_FIYAT_5");
            k.DOVIZ_OZEL_FIYAT_1 = s.Ondalik("DOVIZ_OZEL_FIYAT_1");
            k.DOVIZ_OZEL_FIYAT_2 = s.Ondalik("DOVIZ_OZEL_FIYAT_2");
            k.DOVIZ_OZEL_FIYAT_3 = s.Ondalik("DOVIZ_OZEL_FIYAT_3");
            k.DOVIZ_OZEL_FIYAT_4 = s.Ondalik("DOVIZ_OZEL_FIYAT_4");
            k.DOVIZ_OZEL_FIYAT_5 = s.Ondalik("DOVIZ_OZEL_FIYAT_5");
            // The margin rates are read as Currency, while the prices above are doubles. The
            // matching _TIPI and _TIP columns below are whole numbers.
            k.PAR_SATIS_KAR_ORAN = s.Para("PAR_SATIS_KAR_ORAN");
            k.TOPTAN_SATIS_KAR_ORAN = s.Para("TOPTAN_SATIS_KAR_ORAN");
            k.OZEL_FIYAT_1_ORAN = s.Para("OZEL_FIYAT_1_ORAN");
            k.OZEL_FIYAT_2_ORAN = s.Para("OZEL_FIYAT_2_ORAN");
            k.OZEL_FIYAT_3_ORAN = s.Para("OZEL_FIYAT_3_ORAN");
            k.OZEL_FIYAT_4_ORAN = s.Para("OZEL_FIYAT_4_ORAN");
            k.OZEL_FIYAT_5_ORAN = s.Para("OZEL_FIYAT_5_ORAN");
            k.PAR_SATIS_KAR_ORAN_TIPI = s.Tamsayi("PAR_SATIS_KAR_ORAN_TIPI");
            k.TOPTAN_SATIS_KAR_ORAN_TIP = s.Tamsayi("TOPTAN_SATIS_KAR_ORAN_TIP");
            k.OZEL_FIYAT_1_ORAN_TIP = s.Tamsayi("OZEL_FIYAT_1_ORAN_TIP");
            k.OZEL_FIYAT_2_ORAN_TIP = s.Tamsayi("OZEL_FIYAT_2_ORAN_TIP");
            k.OZEL_FIYAT_3_ORAN_TIP = s.Tamsayi("OZEL_FIYAT_3_ORAN_TIP");
            k.OZEL_FIYAT_4_ORAN_TIP = s.Tamsayi("OZEL_FIYAT_4_ORAN_TIP");
            k.OZEL_FIYAT_5_ORAN_TIP = s.Tamsayi("OZEL_FIYAT_5_ORAN_TIP");
            k.DEPARTMAN = s.Tamsayi("DEPARTMAN");
            // Only the exact text "T" counts as true; Null, a missing column or a lower-case "t"
            // gives false.
            k.KDV_DAHIL = Ic::TamT(s.Metin("KDV_DAHIL"));
            // Null, a missing column or a value that is no date gives the default TDateTime, not
            // an error.
            k.FIYAT_GUNCELLEME = s.Tarih("FIYAT_GUNCELLEME");
            k.STOK_KOD_FIRMA = s.Metin("STOK_KOD_FIRMA");
            k.STOK_KOD_FIRMA2 = s.Metin("STOK_KOD_FIRMA2");
            k.STOK_KOD_FIRMA3 = s.Metin("STOK_KOD_FIRMA3");
            k.STOK_KOD_FIRMA4 = s.Metin("STOK_KOD_FIRMA4");
            k.STOK_KOD_FIRMA5 = s.Metin("STOK_KOD_FIRMA5");
            k.STOK_KOD_FIRMA6 = s.Metin("STOK_KOD_FIRMA6");
            k.STOK_EK_ACIKLAMA = s.Metin("STOK_EK_ACIKLAMA");
            k.GENIS_ACIKLAMA = s.Metin("GENIS_ACIKLAMA");
            k.OTVORAN = s.Para("OTVORAN");
            k.STOPAJORAN = s.Para("STOPAJORAN");
            k.MUHASEBE_ITHALAT = s.Metin("MUHASEBE_ITHALAT");
            // Several names from here on differ between record and column (SEZONYIL and YIL_SEZON,
            // SERINO and SERI_NO, OTVBIRIMFAYIT and OTVBIRIMFIYAT), so search for both spellings
            // when changing one.
            k.SEZONYIL = s.Metin("YIL_SEZON");
            k.MODEL = s.Metin("MODEL");
            k.SERINO = s.Metin("SERI_NO");
            k.AGIRLIK = s.Ondalik("AGIRLIK");
            k.AMBALAJSEKLI = s.Metin("AMBALAJ_SEKLI");
            k.AMBALAJAGIRLIGI = s.Ondalik("AMBALAJLI_AGIRLIK");
            k.URETICI = s.Metin("URETICI_FIRMA");
            k.MENSEI = s.Metin("MENSEI");
            k.GARANTISURESI = s.Metin("GARANTI_SURESI");
            k.MIADI = s.Tamsayi("MIADI");
            k.OTVBIRIMFAYIT = s.Ondalik("OTVBIRIMFIYAT");
            k.OZEL_MATRAH_NEDENI = s.Metin("OZEL_MATRAH_NEDENI");
            k.TEVKIFAT_KODU = s.Metin("TEVKIFAT_KODU");
            k.MUHASEBE_TEVKIFAT = s.Metin("MUHASEBE_TEVKIFAT");
            k.OZELILETISIM_VERGI_KODU = s.Metin("OZELILETISIM_VERGI_KODU");
            k.OTV_VERGI_KODU = s.Metin("OTV_VERGI_KODU");
            k.STOPAJ_VERGI_KODU = s.Metin("STOPAJ_VERGI_KODU");
            k.MUHASEBE_KODU_YZKSATIS = s.Metin("MUHASEBE_KODU_YZKSATIS");
            // The numbering is shifted by one: the first foreign name comes from STOK_ADI_2_DIL,
            // the third from STOK_ADI_4_DIL.
            k.StokAdi_YabanciDil1 = s.Metin("STOK_ADI_2_DIL");
            k.StokAdi_YabanciDil2 = s.Metin("STOK_ADI_3_DIL");
            k.StokAdi_YabanciDil3 = s.Metin("STOK_ADI_4_DIL");
            k.OzelKod1 = s.Metin("OZEL_KOD1");
            k.OzelKod2 = s.Metin("OZEL_KOD2");
            k.OzelKod3 = s.Metin("OZEL_KOD3");
            k.OzelKod4 = s.Metin("OZEL_KOD4");
            // These four are not STOK columns but the aliases StokSQL gives to the joined group
            // names; they are empty when the code has no group of its kind.
            k.OzelKod1Aciklama = s.Metin("OZELKOD1_ACIKLAMA");
            k.OzelKod2Aciklama = s.Metin("OZELKOD2_ACIKLAMA");
            k.OzelKod3Aciklama = s.Metin("OZELKOD3_ACIKLAMA");
            k.OzelKod4Aciklama = s.Metin("OZELKOD4_ACIKLAMA");
            k.Genislik = s.Ondalik("GENISLIK");
            k.Uzunluk = s.Ondalik("UZUNLUK");
            k.Yukseklik = s.Ondalik("YUKSEKLIK");
            k.Alan = s.Ondalik("ALAN");
            k.Hacim = s.Ondalik("HACIM");
            if (Resim) {
                // Emptied first, so a card without a picture, or a table without the RESIM column,
                // gives an empty array and not the caller's previous picture.
                Resim->clear();
                fb::Field* f = s.Alan("RESIM");
                if (f && !f->IsNull()) {
                    // The buffer writes straight into the caller's array, so no second copy of the
                    // picture is made.
                    QBuffer b(Resim);
                    b.open(QIODevice::WriteOnly);
                    f->SaveToStream(b);
                }
            }
        } else if (Resim) {
            // No card was found, so a picture from an earlier call must not remain either.
            Resim->clear();
        }
    }
    // Uses the code from the record, because the key may have been a barcode, a name or a firm
    // code. When nothing was found that code is empty, and the analysis comes back in its initial
    // state. The card's query has already left its block, so its transaction has ended before this
    // one starts.
    if (AnalizYap) StokAnalizBilgisiOku(Kayit.Stok_Kodu, Kayit.Analiz);
    return bulundu;
}

// Sums the movements of one stock code and derives the remaining quantity and two average prices.
// With G = 10, B = 250, C = 4 and A = 140 the remainder is 6, the purchase average 25 and the
// sales average 35. A blank code runs no query and leaves Analiz freshly reset.
void StokAnalizBilgisiOku(const QString& StokKodu, TStokAnalizBilgisi& Analiz) {
    Analiz = TStokAnalizBilgisi();
    const QString kod = StokKodu.trimmed();
    if (kod.isEmpty()) return;
    // Lines of a deleted document (kind 66) stay in the table but no longer move the stock.
    auto q = AnaSorguCalistir(
        QStringLiteral("SELECT COALESCE(SUM(BORC), 0) AS B, COALESCE(SUM(ALACAK), 0) AS A,"
                       " COALESCE(SUM(GIREN_MIKTAR), 0) AS G, COALESCE(SUM(CIKAN_MIKTAR), 0) AS C"
                       " FROM ISLEMLER WHERE STOK_KOD = :KOD AND TABLO_KODU = :TABLO"
                       " AND (ISLEM_KODU IS NULL OR ISLEM_KODU <> :SILINMIS)"),
        {{"KOD", kod}, {"TABLO", int(tkstok)}, {"SILINMIS", int(ikSilindi)}});
    // Sums without GROUP BY give one row even when no movement matches, and COALESCE turns their
    // Null into 0. The separate IS NULL test in the condition keeps lines without a kind, which a
    // bare <> would drop because comparing with Null is not true.
    if (!q->SatirVar()) return;
    const double b = q->Ondalik("B"), a = q->Ondalik("A"), g = q->Ondalik("G"), c = q->Ondalik("C");
    Analiz.KalanMiktar = Currency::fromDouble(g - c);
    // Without incoming quantity there is nothing to divide by, so the average stays at the default
    // Currency; a total below zero is treated the same way. The next line does this for outgoing
    // quantity.
    Analiz.OrtalamaAlis = g > 0 ? Currency::fromDouble(b / g) : Currency();
    Analiz.OrtalamaSatis = c > 0 ? Currency::fromDouble(a / c) : Currency();
}

// Reads just the name through the statement pool, without building a whole record. A blank code,
// an unknown code and a card with an empty name all give the empty text.
QString StokAdiOku(const QString& StokKodu) {
    const QString kod = StokKodu.trimmed();
    if (kod.isEmpty()) return QString();
    auto q = AnaSorguCalistir(QStringLiteral("SELECT FIRST 1 STOK_ADI FROM STOK WHERE STOK_KODU = :KOD"),
                              {{"KOD", kod}});
    return q->SatirVar() ? q->Metin("STOK_ADI") : QString();
}

// Works on the database it is given, so it needs no open main database and does not use the
// statement pool; each call prepares its own statement. The code is compared as passed, without
// the trimming StokAdiOku does.
QString StokAdiGetir(fb::Database& Db, const QString& StokKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    // Declared after the transaction, so it is destroyed before the transaction it refers to.
    fb::Statement st(&Db, &tr);
    // When several cards share the code, the one with the lowest ID wins. Adding 0 makes the sort
    // key an expression, which keeps Firebird from walking an index on ID for the order and leaves
    // it free to search by STOK_KODU.
    st.SetSQL(QStringLiteral("SELECT FIRST 1 STOK_ADI FROM STOK WHERE STOK_KODU = :KOD ORDER BY ID + 0"));
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(StokKodu);
    st.ExecQuery();
    // The name is taken while the cursor is still open, since the row is gone after Close.
    const QString s = st.Eof() ? QString() : st.Fields(0)->AsString();
    st.Close();
    tr.Commit();
    return s;
}

} // namespace Kitaplik
