/*
 * Runs one fixed query per pick list and returns column names and rows as plain text. The list
 * kind picks the SQL from a table, and the sub-kind is bound only where that SQL has a :TUR
 * parameter. A separate lookup fetches a single group name.
 */
#include "core/db/SecimListeleri.h"

#include "core/db/KitaplikSorgu.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace SecimListeleri {

namespace {

// Code first; values only as parameters.
const char* Sorgu(TListe Liste) {
    // The position in this array is the TListe value, so both must keep the same order: lBanka is
    // 5 and finds the BANKALAR text. That entry is two adjacent literals joined into one string,
    // so a comma between them would shift the lists after it.
    static const char* const s[ListeSayisi] = {
        "SELECT GRUP_KODU, GRUP_ADI FROM GRUPLAR WHERE GRUP_TURU = :TUR ORDER BY GRUP_KODU",
        "SELECT KODU, UNVANI, FIRMA_YETKILISI, MUHASEBE_YETKILISI, ADRES_ILILCE FROM CARI ORDER BY KODU",
        "SELECT KODU, KONUSU FROM UYEFAALIYET ORDER BY KODU",
        "SELECT KOD, ADI FROM HESAPPLANI ORDER BY KOD",
        "SELECT KOD, ADI FROM UYEHESAPPLANI ORDER BY KOD",
        "SELECT KODU, RUMUZ, BANKA_ADI, SUBE_KODU_ADI, HESAP_NO_IBAN FROM BANKALAR "
        "WHERE (:TUR = 7 OR HESAP_TIPI = :TUR) ORDER BY KODU",
        "SELECT KASA_KODU, KASA_ADI FROM KASA ORDER BY KASA_KODU",
        "SELECT KODU, SABLON_ADI FROM AKTARIMSABLONLARI WHERE ISLEM_TURU = :TUR ORDER BY KODU",
        "SELECT KOD, ADI FROM YAZARKASA ORDER BY KOD",
        "SELECT DEPO_KODU, DEPO_ADI FROM DEPO ORDER BY DEPO_KODU",
        "SELECT STOK_KODU, STOK_ADI, BARKOD FROM STOK ORDER BY STOK_KODU",
        "SELECT URUN_KODU, URUN_ADI, MARKA, MODEL FROM TS_URUN ORDER BY URUN_KODU",
        "SELECT KOD, ADI FROM GELIR ORDER BY KOD",
        "SELECT KOD, ADI FROM GIDER ORDER BY KOD",
        "SELECT DOSYA_NO, ACIKLAMA, CARI_KOD FROM ITHALAT_IHRACAT WHERE TIP = :TUR ORDER BY DOSYA_NO",
        "SELECT KODU, ADI_SOYADI FROM PLASIYER ORDER BY KODU",
        "SELECT BANKA_KISAADI, BANKA_UNVANI FROM BANKA_LISTE ORDER BY BANKA_KISAADI",
    };
    return s[int(Liste)];
}

} // namespace

TListeVerisi Oku(TListe Liste, int AltTur) {
    const QString sql = QString::fromLatin1(Sorgu(Liste));
    // The text itself decides about the parameter; a new query that uses :TUR needs no change
    // here.
    auto q = sql.contains(QLatin1String(":TUR")) ? Kitaplik::AnaSorguCalistir(sql, {{"TUR", AltTur}})
                                                 : Kitaplik::AnaSorguCalistir(sql);
    TListeVerisi v;
    const int sutun = q->Komut().FieldCount();
    for (int i = 0; i < sutun; ++i)
        v.AlanAdlari << q->Komut().Fields(i)->Name();
    // SatirVar covers the first row and Sonraki the later ones, so an empty result keeps its
    // column names and has no rows.
    for (bool var = q->SatirVar(); var; var = q->Sonraki()) {
        QStringList s;
        for (int i = 0; i < sutun; ++i)
            s << q->Komut().Fields(i)->AsString().trimmed();
        v.Satirlar << s;
    }
    return v;
}

QString GrupAdi(int GrupTuru, const QString& GrupKodu) {
    // A blank code is answered without a query. Trimming serves this test only; the code is bound
    // as given.
    if (GrupKodu.trimmed().isEmpty()) return QString();
    auto q = Kitaplik::AnaSorguCalistir(
        QStringLiteral("SELECT FIRST 1 GRUP_ADI FROM GRUPLAR WHERE GRUP_TURU = :TUR AND GRUP_KODU = :KOD"),
        {{"TUR", GrupTuru}, {"KOD", GrupKodu}});
    return q->SatirVar() ? q->Metin("GRUP_ADI") : QString();
}

} // namespace SecimListeleri
