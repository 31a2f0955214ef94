/*
 * Builds one embedded Firebird database the first time a test asks for it and keeps it for the
 * rest of the test program. The fixture points the session's FirmaVeritabani at it before each
 * test and clears that pointer afterwards, so the readers find the tables the way they find them
 * through the session. The master rows go in once, together with the tables, and nothing here
 * resets them between tests. A test that adds or changes rows through the fixture's Calistir
 * should therefore use keys of its own or undo its work.
 */
#pragma once
// A firm-year database (tables from the firm-year design) with a small set of master rows for
// the master-record reader tests; the readers find it through Kitaplik::Oturum().FirmaVeritabani.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "tests/core/schema/TohumTestVeritabani.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace OkuyucuOrtami {

// Creates and fills the database on the first call; later calls only return the pointer. Being
// inline, the function has one set of statics for the whole program, so test files that include
// this header share a single database instead of each building one.
inline fb::Database*& Veritabani() {
    // Owns the database until the program ends. The raw pointer below and the one in the session
    // only borrow it, so neither may be deleted.
    static std::unique_ptr<fb::Database> db;
    static fb::Database* p = nullptr;
    if (!db) {
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("okuyucu"));
        // Only the tables named here exist, and they must exist before the inserts below run. A
        // new row for another table needs that table's name added to this list first.
        TohumTest::TablolariOlustur(*db, {QStringLiteral("CARI"),        QStringLiteral("CARI_YETKILILER"),
                                          QStringLiteral("STOK"),        QStringLiteral("GRUPLAR"),
                                          QStringLiteral("ISLEMLER"),    QStringLiteral("ISLEMLISTE"),
                                          QStringLiteral("KASA"),        QStringLiteral("BANKALAR"),
                                          QStringLiteral("BANKA_LISTE"), QStringLiteral("KAMBIYO"),
                                          QStringLiteral("GELIR"),       QStringLiteral("GIDER"),
                                          QStringLiteral("HESAPPLANI"),  QStringLiteral("UYEHESAPPLANI"),
                                          QStringLiteral("FIRMA"),       QStringLiteral("DEPO"),
                                          QStringLiteral("PLASIYER"),    QStringLiteral("ITHALAT_IHRACAT"),
                                          QStringLiteral("TS_URUN"),     QStringLiteral("AKTARIMSABLONLARI"),
                                          QStringLiteral("YAZARKASA"),   QStringLiteral("UYE"),
                                          QStringLiteral("UYEFAALIYET"), QStringLiteral("UYEISYERI"),
                                          QStringLiteral("AYARLAR")});
        // Many rows come in pairs that catch a careless reader. CARI 7 has most columns filled
        // while CARI 8 leaves them null. Flags are stored in both cases, such as 't' and 'T'. Code
        // 'X' appears in GRUPLAR under kinds 28, 29 and 30 with divisors 3, 0 and 2, so a lookup
        // by code alone finds three rows. DOSYA_NO 'DS-1' exists under TIP 0 and TIP 1. Account
        // '1000' starts with '100' but does not continue it with a space as '100 01' does. For
        // S-1, counting the deleted lines would give 100 in and 5 out instead of 10 and 4.
        const char* satirlar[] = {
            "INSERT INTO CARI (ID, KODU, UNVANI, ADI_SOYADI, VERGI_NO_TCNO, EPOSTA, RISK_LIMITI, "
            "ISKONTO_ORANI_2,"
            " VADE_GUN_SAYISI, IHRACAT_GERCEK_KISI, SADECE_PESIN_CALISIR, FATURA_ADRESI2)"
            " VALUES (7, '120 01', 'Yıldız Ticaret', 'Ayşe Işık', '1234567890', 'info@yildiz.com.tr', "
            "15000.5,"
            " 2.25, 30, 'e', 'F', 'Çarşı Cd.')",
            "INSERT INTO CARI (ID, KODU, UNVANI) VALUES (8, '120 02', 'Tek Ltd')",
            "INSERT INTO CARI_YETKILILER (ID, CARI_KODU, ADI_SOYADI, EPOSTA) VALUES (1, '120 01', 'Ali "
            "Veli', 'ali@yildiz.com.tr')",
            "INSERT INTO CARI_YETKILILER (ID, CARI_KODU, ADI_SOYADI, EPOSTA) VALUES (2, '120 01', 'Şule Öz', "
            "NULL)",
            "INSERT INTO CARI_YETKILILER (ID, CARI_KODU, ADI_SOYADI, EPOSTA) VALUES (3, '120 02', 'Başka', "
            "'b@b.tr')",
            "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BARKOD, STOK_KOD_FIRMA, TL_ALIS_FIYATI, "
            "TL_PAR_SATIS_FIYATI,"
            " KDV_DAHIL, OZEL_KOD1, OZEL_KOD2, STOK_TURU) VALUES (11, 'S-1', 'Çay 500 g', '8690000000011', "
            "'F-1',"
            " 12.5, 19.75, 't', 'X', 'X', 2)",
            "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, KDV_DAHIL) VALUES (12, 'S-2', 'Şeker', 'T')",
            "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, BOLEN) VALUES (1, 28, 'X', 'Birinci', "
            "3)",
            "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, BOLEN) VALUES (2, 29, 'X', 'İkinci', "
            "0)",
            "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, BOLEN) VALUES (3, 30, 'X', 'Üçüncü', "
            "2)",
            "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (4, 13, 'OK', 'Özel kod')",
            // S-1: 10 in worth 250, 4 out worth 200, and a deleted document's lines that must not count
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, GIREN_MIKTAR, BORC) "
            "VALUES (1, 1, 12, 3, 'S-1', 10, 250)",
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, ALACAK) "
            "VALUES (2, 2, 13, 3, 'S-1', 4, 200)",
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, GIREN_MIKTAR, BORC) "
            "VALUES (3, 3, 66, 3, 'S-1', 90, 9000)",
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, ALACAK) "
            "VALUES (4, 3, 66, 3, 'S-1', 1, 1)",
            // S-2: only receipts
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, GIREN_MIKTAR, BORC) "
            "VALUES (5, 4, 12, 3, 'S-2', 10, 250)",
            "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, GRUP_KODU, PARA_BIRIMI, MUHASEBE_KODU) VALUES (1, "
            "'K1', 'Merkez Kasa', 'G', 2, '100 01')",
            "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, SUBE_KODU_ADI, HESAP_NO_IBAN, HESAP_TIPI) VALUES (1, "
            "'B1', 'Ziraat', 'Kızılay', 'TR12', 1)",
            "INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('ZRT', 'T.C. Ziraat Bankası "
            "A.Ş.')",
            "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, CARI_KOD, BELGE_NO, TUTAR, VADESI, SONDURUM) VALUES (5, "
            "0, '120 01', 'Ç-1', 1250.75, '2026-03-31', 9)",
            "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO) VALUES (6, 0, 'Ç-2')",
            "INSERT INTO GELIR (ID, KOD, ADI, KDV_DAHIL, KDV_ORAN) VALUES (1, '600', 'Satışlar', 'T', 20)",
            "INSERT INTO GELIR (ID, KOD, ADI) VALUES (2, '600 01', 'Yurt içi')",
            "INSERT INTO GIDER (ID, KOD, ADI, MUHASEBE_ITHALAT_KAP) VALUES (1, '770', 'Genel yönetim', 'X')",
            "INSERT INTO GIDER (ID, KOD, ADI, MUHASEBE_ITHALAT_KAP) VALUES (2, '770 01', 'Kira', '770 99')",
            "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (1, '100', 'Kasa')",
            "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (2, '100 01', 'Merkez kasa')",
            "INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (3, '1000', 'Başka')",
            "INSERT INTO UYEHESAPPLANI (ID, KOD, ADI) VALUES (1, '100', 'Kasa')",
            "INSERT INTO FIRMA (ID, KODU, UNVANI, ADRES1, ADRES2, ADRES_ILILCE, TELEFON, FAKS, EMAIL, WEB, "
            "SERMAYE)"
            " VALUES (1, '01', 'Deneme A.Ş.', 'Atatürk Cd.', 'No 5', 'Çankaya/Ankara', '0312', '0313', "
            "'a@b.tr', 'b.tr', 50000)",
            "INSERT INTO DEPO (ID, DEPO_KODU, DEPO_ADI, DEPO_ADRESI) VALUES (1, 'D1', 'Ana Depo', 'Ostim')",
            "INSERT INTO PLASIYER (ID, KODU, ADI_SOYADI, SATIS_TUTARI_1, SATIS_TUTARI_1_YUZDE) VALUES (1, "
            "'P1', 'Can Er', 1000, 2.5)",
            "INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, DURUM, CARI_KOD) VALUES (1, 0, 'DS-1', 'T', "
            "'120 01')",
            "INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, DURUM, CARI_KOD) VALUES (2, 1, 'DS-1', 't', "
            "'120 02')",
            "INSERT INTO TS_URUN (ID, URUN_KODU, URUN_ADI, SERI_NO) VALUES (1, 'U1', 'Yazıcı', 'SN-9')",
            "INSERT INTO AKTARIMSABLONLARI (ID, KODU, ISLEM_TURU, SABLON_ADI, E01D, E50D) VALUES (1, 'SB1', "
            "1, 'Stoklar', 'A', 'Z')",
            "INSERT INTO YAZARKASA (ID, KOD, ADI, ILETISIM_HIZI) VALUES (1, 'YK1', 'Kasa 1', 9600)",
            "INSERT INTO UYE (ID, UY_UYE_NO, NC_ADI, NC_SOYADI, NC_TCKIMLIK, NC_BABA_ADI, UY_UYELIK_GRUBU, "
            "AD_TELCEP1,"
            " AD_EMAIL, MUHASEBE_KODU, NC_DOGUM_YERI) VALUES (1, 42, 'Fatma', 'Güneş', '10000000146', "
            "'Hasan', 'Asil',"
            " '0532', 'f@g.tr', '120 U 42', 'Sivas')",
            "INSERT INTO UYEFAALIYET (ID, KODU, KONUSU, BUTCESI) VALUES (1, 'F1', 'Piknik', 750)",
            "INSERT INTO UYEISYERI (ID, ISYERI_KODU, UNVANI, SEKTOR, CALISAN_SAYI, ADRES_ILILCE) VALUES (1, "
            "'I1', 'Demir Atölyesi', 'Metal', 12, 'Konya')",
        };
        // Runs the statements one by one in array order. The literals hold Turkish letters, so
        // they are converted as UTF-8; a Latin-1 conversion would store 'Ş' as two wrong
        // characters.
        for (const char* s : satirlar)
            TohumTest::Calistir(*db, QString::fromUtf8(s));
        // Set last, so the pointer stays null until the tables exist and every row is in.
        p = db.get();
    }
    return p;
}

// Sets the main database for one test and takes it away afterwards.
class OkuyucuTest : public ::testing::Test {
protected:
    // The first test to run pays for building the database here; the later ones only copy the
    // pointer into the session.
    void SetUp() override { Kitaplik::Oturum().FirmaVeritabani = Veritabani(); }
    // The session outlives the test, so the pointer is taken out again. Code that runs outside
    // this fixture then sees no main database instead of silently reading these rows.
    void TearDown() override { Kitaplik::Oturum().FirmaVeritabani = nullptr; }
    // Lets a test add rows of its own to the shared database. It goes through Veritabani() and not
    // through the session, so it works whatever the session points at.
    static void Calistir(const char* Sql) { TohumTest::Calistir(*Veritabani(), QString::fromUtf8(Sql)); }
};

} // namespace OkuyucuOrtami
