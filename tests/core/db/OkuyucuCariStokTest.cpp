// Current-account and stock-card readers against a firm-year database.
#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikSorgu.h"
#include "core/db/KitaplikStok.h"
#include "tests/core/db/OkuyucuOrtami.h"
#include "tests/support/SahteVeriMesajlari.h"

#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QBuffer>
#include <QImage>

using namespace Kitaplik;
using OkuyucuOrtami::OkuyucuTest;

TEST_F(OkuyucuTest, AnaVeritabaniYoksaMesajVerirVeHataFirlatir) {
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    QStringList mesajlar;
    TCariKaydi k;
    {
        // While this object is in scope, messages go to the lambda instead of a window. The block
        // ends it before the list is checked.
        TSahteVeriMesajlari sahte([&](const QString& m) { mesajlar << m; });
        // The missing database is both shown and thrown: the user gets the message, and the caller
        // cannot carry on with an unfilled record.
        EXPECT_THROW(CariKaydiOku(QStringLiteral("120 01"), 0, k), EAnaVeritabaniYok);
    }
    EXPECT_EQ(mesajlar,
              QStringList{QStringLiteral("Ana veritabanı tanımlı değil. Programa devam edilemez.")});
    // A blank key needs no database at all.
    EXPECT_FALSE(CariKaydiOku(QStringLiteral("   "), 0, k));
}

TEST_F(OkuyucuTest, CariKaydiHerAnahtarTuruyle) {
    // Tur selects which field the key is compared with: the code with 0, the title with 1. The
    // code 120 01 is found with 0 but not with 4, which is no known kind. Blanks around the key
    // are ignored.
    struct Durum {
        QString Anahtar;
        uint8_t Tur;
        bool Bulunur;
    } durumlar[] = {
        {QStringLiteral("  120 01 "), 0, true},
        {QStringLiteral("Yıldız Ticaret"), 1, true},
        {QStringLiteral("Ayşe Işık"), 2, true},
        {QStringLiteral("1234567890"), 3, true},
        {QStringLiteral("120 01"), 4, false},
        {QStringLiteral("120 99"), 0, false},
        {QStringLiteral("' OR 1=1 --"), 0, false},
        {QString(), 0, false},
        // A title typed where a code goes: longer than any code, so no account.
        {QStringLiteral("Yıldız Ticaret Anonim Şirketi"), 0, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Anahtar.toStdString() + " / " + std::to_string(d.Tur));
        TCariKaydi k;
        // The record starts with leftovers from an imagined earlier read. A miss must clear them,
        // or a caller reusing one record would see the previous account's data.
        k.Kodu = QStringLiteral("eski");
        k.EPosta_Tumu.append({QStringLiteral("x"), QStringLiteral("y")});
        EXPECT_EQ(CariKaydiOku(d.Anahtar, d.Tur, k), d.Bulunur);
        if (d.Bulunur) {
            EXPECT_EQ(k.id, 7);
            EXPECT_EQ(k.Kodu, QStringLiteral("120 01"));
        } else {
            EXPECT_TRUE(k.Kodu.isEmpty());
            EXPECT_TRUE(k.EPosta_Tumu.isEmpty());
        }
    }
}

TEST_F(OkuyucuTest, CariKaydiAlanlariVeUcPostaAlicisi) {
    TCariKaydi k;
    ASSERT_TRUE(CariKaydiOku(QStringLiteral("120 01"), 0, k));
    EXPECT_EQ(k.Unvani, QStringLiteral("Yıldız Ticaret"));
    // Raw values count ten-thousandths: 150005000 is 15000.50 and 22500 is 2.25.
    EXPECT_EQ(k.Risk_Limiti, Currency::fromRaw(150005000));
    EXPECT_EQ(k.Iskonto_Orani2, Currency::fromRaw(22500));
    EXPECT_EQ(k.KacGunVadeliCalisiliyor, 30);
    EXPECT_EQ(k.Fatura_Adersi2, QStringLiteral("Çarşı Cd."));
    EXPECT_TRUE(k.Ihracat_GercekKisi);    // "e": the text rule
    EXPECT_FALSE(k.Sadece_Pesin_Calisir); // "F"
    // The account's own address comes first under its title, then the contacts. A caller that
    // sends mail has to skip entries with an empty address, because they stay in the list.
    ASSERT_EQ(k.EPosta_Tumu.size(), 3);
    EXPECT_EQ(k.EPosta_Tumu[0].EPosta, QStringLiteral("info@yildiz.com.tr"));
    EXPECT_EQ(k.EPosta_Tumu[0].AdiSoyadi, QStringLiteral("Yıldız Ticaret"));
    EXPECT_EQ(k.EPosta_Tumu[1].EPosta, QStringLiteral("ali@yildiz.com.tr"));
    EXPECT_EQ(k.EPosta_Tumu[1].AdiSoyadi, QStringLiteral("Ali Veli"));
    EXPECT_TRUE(k.EPosta_Tumu[2].EPosta.isEmpty()); // a contact without an address still counts
    EXPECT_EQ(k.EPosta_Tumu[2].AdiSoyadi, QStringLiteral("Şule Öz"));

    CariPostaAlicilariniAyarla(k); // no preview: nothing happens
    struct TOnizleme final : MurvaDB::TKayitIslemleriArayuzu {
        void FormuTemizle(QObject*) override {}
        void FormuModalGoster(QObject*) override {}
        void AktifEditoruKaydet() override {}
        void OnizlemePostaAlicilariniAyarla(const QList<TPostaAlicisi>& a) override { Alicilar = a; }
        QList<TPostaAlicisi> Alicilar;
    } onizleme;
    MurvaDB::KayitIslemleriArayuzunuAyarla(&onizleme);
    CariPostaAlicilariniAyarla(k);
    // The object is local, so the global pointer is cleared before the first ASSERT, which could
    // leave the test early.
    MurvaDB::KayitIslemleriArayuzunuAyarla(nullptr);
    ASSERT_EQ(onizleme.Alicilar.size(), 3);
    // Recipient 1 is the contact Ali Veli, yet FirmaUnvani carries the account's title, so a
    // person can be told apart from the firm.
    EXPECT_EQ(onizleme.Alicilar[1].FirmaUnvani, QStringLiteral("Yıldız Ticaret"));
}

TEST_F(OkuyucuTest, CariUnvani) {
    EXPECT_EQ(CariUnvaniOku(QStringLiteral("120 01")), QStringLiteral("Yıldız Ticaret Ayşe Işık"));
    // The space at the end is part of the expected result. Callers that compare or print the name
    // have to allow for it.
    EXPECT_EQ(CariUnvaniOku(QStringLiteral("120 02")), QStringLiteral("Tek Ltd "));
    EXPECT_EQ(CariUnvaniOku(QStringLiteral("yok")), QString());
    EXPECT_EQ(CariUnvaniOku(QStringLiteral("  ")), QString());
}

TEST_F(OkuyucuTest, StokKaydiAnahtarlariOzelKodAdlariVeKdvDahil) {
    // As with accounts, Tur selects the field and 4 is unknown. Null and unset variants are
    // ordinary misses: the result is false and ID stays 0.
    const struct {
        Variant Anahtar;
        uint8_t Tur;
        bool Bulunur;
    } durumlar[] = {
        {Variant(QStringLiteral("S-1")), 0, true},
        {Variant(QStringLiteral("8690000000011")), 1, true},
        {Variant(QStringLiteral("Çay 500 g")), 2, true},
        {Variant(QStringLiteral("F-1")), 3, true},
        {Variant(QStringLiteral("S-1")), 4, false},
        {Variant::null(), 0, false},
        {Variant(), 0, false},
    };
    for (const auto& d : durumlar) {
        TStokKaydi k;
        EXPECT_EQ(StokKaydiOku(d.Anahtar, d.Tur, k), d.Bulunur);
        EXPECT_EQ(k.ID, d.Bulunur ? 11 : 0);
    }
    TStokKaydi k;
    ASSERT_TRUE(StokKaydiOku(Variant(QStringLiteral("S-1")), 0, k));
    EXPECT_EQ(k.OzelKod1Aciklama, QStringLiteral("Birinci"));
    EXPECT_EQ(k.OzelKod2Aciklama, QStringLiteral("İkinci")); // kind 29, not the kind-30 row of the same code
    EXPECT_TRUE(k.OzelKod3Aciklama.isEmpty());
    EXPECT_FALSE(k.KDV_DAHIL); // "t" is not "T"
    EXPECT_DOUBLE_EQ(k.AlisFiyati, 12.5);
    EXPECT_DOUBLE_EQ(k.PerakendeSatisFiyati, 19.75);
    EXPECT_EQ(k.StokTuru, 2);
    // The balances are worked out only when the last argument asks for them, so a plain read
    // leaves Analiz at zero.
    EXPECT_EQ(k.Analiz.KalanMiktar, Currency()); // not asked
    ASSERT_TRUE(StokKaydiOku(Variant(QStringLiteral("S-2")), 0, k));
    EXPECT_TRUE(k.KDV_DAHIL);
    EXPECT_EQ(StokAdiOku(QStringLiteral("S-2")), QStringLiteral("Şeker"));
    EXPECT_EQ(StokAdiOku(QStringLiteral("S-9")), QString());
}

TEST_F(OkuyucuTest, StokBakiyeleriSilinmisBelgeyiSaymaz) {
    struct {
        const char* Kod;
        // For S-1 the stock is 10 - 4 = 6, raw 60000; the average purchase 250 / 10 = 25, raw
        // 250000; the average sale 200 / 4 = 50, raw 500000. With no sales the quantity to divide
        // by is zero, and the average is given as 0.
        int64_t Kalan, Alis, Satis; // money raw values (four places)
    } durumlar[] = {
        {"S-1", 60000, 250000, 500000}, // 10 in for 250, 4 out for 200; the deleted document is left out
        {"S-2", 100000, 250000, 0},     // no sales: average sale 0
        {"S-9", 0, 0, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Kod);
        TStokKaydi k;
        // The return value is left unchecked because S-9 has no card, and its balances must still
        // read as zeros.
        StokKaydiOku(Variant(QString::fromLatin1(d.Kod)), 0, k, nullptr, true);
        EXPECT_EQ(k.Analiz.KalanMiktar.raw(), d.Kalan);
        EXPECT_EQ(k.Analiz.OrtalamaAlis.raw(), d.Alis);
        EXPECT_EQ(k.Analiz.OrtalamaSatis.raw(), d.Satis);
    }
}

TEST_F(OkuyucuTest, StokResmi) {
    QImage resim(4, 3, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray png;
    // The image is encoded into png through the buffer, so the test compares real PNG bytes and
    // not a decoded picture.
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    {
        fb::Transaction tr(Kitaplik::Oturum().FirmaVeritabani);
        tr.TRParams = fb::Transaction::WriteParams();
        fb::Statement st(Kitaplik::Oturum().FirmaVeritabani, &tr);
        st.SetSQL(QStringLiteral("UPDATE STOK SET RESIM = :R WHERE STOK_KODU = 'S-2'"));
        st.ParamByName(QStringLiteral("R"))->SetAsBytes(png);
        st.ExecQuery();
        // The reader works in its own transaction and sees the picture only after this commit. The
        // block then ends the writer's statement and transaction before the read.
        tr.Commit();
    }
    // The old content must be replaced by the picture of S-2 and then emptied by S-1, which has
    // none. Otherwise one card could show another card's picture.
    QByteArray akis("eski");
    TStokKaydi k;
    ASSERT_TRUE(StokKaydiOku(Variant(QStringLiteral("S-2")), 0, k, &akis));
    EXPECT_EQ(akis, png);
    ASSERT_TRUE(StokKaydiOku(Variant(QStringLiteral("S-1")), 0, k, &akis));
    EXPECT_TRUE(akis.isEmpty());
}

// The readers keep their statements prepared for the connection's life: what they read must
// follow the connection (another database, the same one opened again with more columns, a
// statement of the same text already in use).
TEST(OkuyucuHazirSorgular, BaglantiyiVeTablonunSutunlariniIzler) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("okuyucu_hazir"));
    // The table has just three columns, far fewer than TCariKaydi has fields, so the reader has to
    // cope with the columns it does not find.
    TohumTest::Calistir(*db, QStringLiteral("CREATE TABLE CARI (ID INTEGER NOT NULL, KODU VARCHAR(20),"
                                            " UNVANI VARCHAR(60))"));
    TohumTest::Calistir(
        *db, QStringLiteral("CREATE TABLE CARI_YETKILILER (ID INTEGER NOT NULL,"
                            " CARI_KODU VARCHAR(20), ADI_SOYADI VARCHAR(60), EPOSTA VARCHAR(60))"));
    TohumTest::Calistir(*db, QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI) VALUES (1, 'K1', 'İlk')"));
    Kitaplik::Oturum().FirmaVeritabani = db.get();
    TCariKaydi k;
    ASSERT_TRUE(CariKaydiOku(QStringLiteral("K1"), 0, k));
    EXPECT_EQ(k.Unvani, QStringLiteral("İlk"));
    EXPECT_TRUE(k.Eposta.isEmpty()); // a column the table does not have reads empty

    // The tables change under the same connection: after letting go, the new column is read.
    TohumTest::Calistir(*db, QStringLiteral("ALTER TABLE CARI ADD EPOSTA VARCHAR(60)"));
    TohumTest::Calistir(*db, QStringLiteral("UPDATE CARI SET EPOSTA = 'a@b.tr'"));
    // A prepared statement still describes the columns the table had when it was prepared. After a
    // change on an open connection the held statements must be dropped, so that the next read
    // prepares anew and sees EPOSTA.
    HazirSorgulariBirak();
    ASSERT_TRUE(CariKaydiOku(QStringLiteral("K1"), 0, k));
    EXPECT_EQ(k.Eposta, QStringLiteral("a@b.tr"));

    // Another database in between, then this one closed, changed and opened again.
    Kitaplik::Oturum().FirmaVeritabani = OkuyucuOrtami::Veritabani();
    ASSERT_TRUE(CariKaydiOku(QStringLiteral("120 01"), 0, k));
    EXPECT_EQ(k.Unvani, QStringLiteral("Yıldız Ticaret"));
    // K1 exists only in the small database. Finding it here would mean that a statement of the
    // previous connection was still being used.
    EXPECT_FALSE(CariKaydiOku(QStringLiteral("K1"), 0, k));
    Kitaplik::Oturum().FirmaVeritabani = db.get();
    db->Close();
    db->Open();
    TohumTest::Calistir(*db, QStringLiteral("ALTER TABLE CARI ADD WEB VARCHAR(60)"));
    TohumTest::Calistir(*db, QStringLiteral("UPDATE CARI SET WEB = 'b.tr', UNVANI = 'Sonraki'"));
    // HazirSorgulariBirak is not called this time: closing and opening the connection must be
    // enough for the reader to pick up WEB and the new title.
    db->Close();
    db->Open();
    ASSERT_TRUE(CariKaydiOku(QStringLiteral("K1"), 0, k));
    EXPECT_EQ(k.Unvani, QStringLiteral("Sonraki"));
    EXPECT_EQ(k.Web, QStringLiteral("b.tr"));

    // Two queries of the same text at once each have their own statement.
    {
        const QString sql = QStringLiteral("SELECT UNVANI FROM CARI WHERE ID = :ID");
        TohumTest::Calistir(*db,
                            QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI) VALUES (2, 'K2', 'İkinci')"));
        // Both queries are open before either is read. If they shared one statement, the second
        // run would move it to ID 2 and dis would also give İkinci.
        auto dis = AnaSorguCalistir(sql, {{"ID", Variant(1)}});
        auto ic = AnaSorguCalistir(sql, {{"ID", Variant(2)}});
        ASSERT_TRUE(dis->SatirVar());
        ASSERT_TRUE(ic->SatirVar());
        EXPECT_EQ(dis->Metin("UNVANI"), QStringLiteral("Sonraki"));
        EXPECT_EQ(ic->Metin("UNVANI"), QStringLiteral("İkinci"));
    }
    // Order matters at the end: the held statements are released while their connection is still
    // open, the session stops pointing to the database, and only then is it dropped.
    HazirSorgulariBirak();
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    db->DropDatabase();
}
