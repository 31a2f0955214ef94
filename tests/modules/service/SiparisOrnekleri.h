/*
 * Turns short order descriptions into SQL text and runs it through BelgeTest::Calistir, so a test
 * states just the values it is about. SiparisYaz writes one ISLEMLISTE header, then one account
 * row and one row per stock line in ISLEMLER, which copy their common columns from that header.
 * CariYaz and StokYaz write the cards that orders refer to by code; an order may also name a code
 * that has no card.
 */
#pragma once
// Received orders written straight into a firm-year's tables, as the order entry stores them: a
// header of kind 17 with its state, shipment kind and customer, and its stock lines (row code 22).
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>
#include <vector>

namespace SiparisTest {

// With the default price, {"SRK-S1", 2} is a line worth 20.
struct TSatirOrnegi {
    const char* Stok;
    double Miktar;
    double Fiyat = 10;
};

// Tests fill this by position in braces, so the order of the fields is part of its use; new ones
// belong at the end with a default.
struct TSiparisOrnegi {
    int IslemID;
    QDate Tarih;
    QString Cari;
    int Durum = 1;
    QString Sevkiyat = {};
    std::vector<TSatirOrnegi> Satirlar = {};
    // Left empty, the number becomes "TS-" and the IslemID, such as TS-830001.
    QString BelgeNo = {};
    int FaturaDurumu = 0; // DURUM
    // Goes into the statement as raw SQL, so a date has to bring its own quotes: "'2025-06-01'".
    QString Vade = QStringLiteral("NULL");
};

// Makes an SQL literal with inner quotes doubled: A'B becomes 'A''B'. An empty text becomes '',
// not NULL.
inline QString Metin(const QString& s) {
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// IslemID must be unique in ISLEMLISTE, because the row inserts select their header by it and
// would write a row for each match.
inline void SiparisYaz(fb::Database& Db, const TSiparisOrnegi& S) {
    const QString tarih = Metin(S.Tarih.toString(Qt::ISODate));
    const QString no = S.BelgeNo.isEmpty() ? QStringLiteral("TS-%1").arg(S.IslemID) : S.BelgeNo;
    double tutar = 0;
    for (const TSatirOrnegi& l : S.Satirlar)
        tutar += l.Miktar * l.Fiyat;
    QStringList k;
    // Every arg call fills the lowest placeholders still open, so the calls must keep the order of
    // the VALUES list.
    k << QStringLiteral(
             "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, VADE, BELGE_NO, CARI_KOD, TUTAR, "
             "SIPARIS_SON_DURUM, SEVKIYAT_TURU, DURUM, ENTEGRE_ID) VALUES (%1, 17, %2, %3, %4, %5, %6, %7, "
             "%8, %9, 0)")
             .arg(S.IslemID)
             .arg(tarih, S.Vade, Metin(no), Metin(S.Cari))
             .arg(tutar)
             .arg(S.Durum)
             .arg(Metin(S.Sevkiyat))
             .arg(S.FaturaDurumu);
    // The account row carries the order total as debit and takes the header's generated ID as its
    // link, so the header has to come first in the list.
    k << QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, CARI_KOD, BORC, "
             "ALACAK, ISLEMLISTE_ID) SELECT ISLEM_ID, 17, 19, TARIH, BELGE_NO, CARI_KOD, TUTAR, 0, ID FROM "
             "ISLEMLISTE WHERE ISLEM_ID = %1")
             .arg(S.IslemID);
    for (const TSatirOrnegi& l : S.Satirlar)
        k << QStringLiteral(
                 "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, CARI_KOD, "
                 "STOK_KOD, CIKAN_MIKTAR, BIRIM_FIYAT, ALACAK, ISLEMLISTE_ID) SELECT ISLEM_ID, 17, 22, "
                 "TARIH, BELGE_NO, CARI_KOD, %2, %3, %4, %5, ID FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                 .arg(S.IslemID)
                 .arg(Metin(QString::fromUtf8(l.Stok)))
                 .arg(l.Miktar)
                 .arg(l.Fiyat)
                 .arg(l.Miktar * l.Fiyat);
    BelgeTest::Calistir(Db, k);
}

// MATCHING makes a second call with the same code overwrite the card instead of failing. The
// street address and phone are fixed; tests compare against 'CAD. 1' and 'NO 2'.
inline void CariYaz(fb::Database& Db, const QString& Kodu, const QString& Unvani, const QString& IlIlce = {},
                    const QString& AdiSoyadi = {}) {
    BelgeTest::Calistir(
        Db, {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI, ADRES1, ADRES2, "
                            "ADRES_ILILCE, CEP_TELEFONU1, HESAP_TIPI) VALUES (%1, %2, %3, 'CAD. 1', "
                            "'NO 2', %4, '5321112233', 0) MATCHING (KODU)")
                 .arg(Metin(Kodu), Metin(Unvani), Metin(AdiSoyadi), Metin(IlIlce))});
}

inline void StokYaz(fb::Database& Db, const QString& Kodu, const QString& Adi,
                    const QString& Birim = QStringLiteral("Adet")) {
    BelgeTest::Calistir(
        Db, {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES (%1, %2, "
                            "%3) MATCHING (STOK_KODU)")
                 .arg(Metin(Kodu), Metin(Adi), Metin(Birim))});
}

} // namespace SiparisTest
