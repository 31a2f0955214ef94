/*
 * Saves, reads, converts and deletes telephone orders on a test database and compares the rows
 * left behind, mostly as text joined with '|'. The fixture empties the tables, then builds the
 * counter service and the document chain on one connection; saving and deleting go through the
 * chain, while reading and the lookups need the connection alone. A test builds an order in
 * memory, saves it, and learns what was stored from SQL or from reading the order back. Saving
 * writes the new document ID into the order object, so saving the same object again updates the
 * stored order. The last two tests need no database and check the risk limit question, the
 * required fields and the due date.
 */
#include "modules/service/TelefonSiparisi.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

using namespace BelgeTest;
using namespace TelefonSiparisi;
using namespace TelefonSiparisiSatirlari;

// GoogleTest finds this through argument-dependent lookup, so it has to stand in QString's own
// global namespace and not in the unnamed one below. With it a failed comparison prints readable
// text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}
Currency P(double x) {
    return Currency::fromDouble(x);
}

// Each test starts with these tables empty, which is why many queries below read a whole table
// without a WHERE and still expect exactly one row.
class TelefonSiparisiTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM LOG", "DELETE FROM CARI",
                  "DELETE FROM STOK", "DELETE FROM MUHFISI", "DELETE FROM MUHFISLISTE"});
        // The chain is handed the counter service and the journal service, so the counters have to
        // exist first.
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fYevmiye);
    }
    // Released in the reverse order of SetUp: the chain before the counters it was given, and both
    // before the base class ends its own part of the fixture.
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        TBelgeTesti::TearDown();
    }
    // D gives one value as text and S gives one string per row with the columns joined by '|'.
    // Decimals come back with a comma, as in 717,44.
    QString D(const QString& Sql) { return Deger(Db(), Sql); }
    QStringList S(const QString& Sql) { return Satirlar(Db(), Sql); }

    static TSiparisSatiri Satir(const char* Kod, double Fiyat, double Miktar, double Kdv = 18) {
        TSiparisSatiri s;
        s.StokKodu = QString::fromLatin1(Kod);
        s.Fiyat = Fiyat;
        s.Miktar = Miktar;
        s.KdvOran = Kdv;
        // The line's totals are derived here; sMiktar names the quantity as the column that
        // changed. A price of 100 with quantity 1 and 18 % VAT gives 100 net and 118 in total.
        SiparisSatirHesapla(s, sMiktar, false);
        return s;
    }
    // The order number and dates are fixed, so a test that saves several orders has to set them
    // itself where they matter.
    static TSiparis Siparis(const QString& Kod, int SatirSayisi = 3) {
        TSiparis s;
        s.SiparisNo = QStringLiteral("TS000001");
        s.Tarih = Gun(2024, 3, 10);
        s.Vade = Gun(2024, 3, 12);
        s.Aciklama = QStringLiteral("Alınan Sipariş - Ayşe Işık");
        s.Musteri.Kodu = Kod;
        s.Musteri.Unvani = QStringLiteral("Ayşe Işık");
        s.Musteri.Adres1 = QStringLiteral("Gül Sok. 5");
        s.Musteri.AdresIlilce = QStringLiteral("KADIKÖY / İSTANBUL");
        s.KargoUcreti = P(15);
        // The codes alternate: three lines are S1 at 100 × 1, S2 at 101 × 2 and S1 at 102 × 3. S1
        // therefore occurs twice, and the two stay separate lines unless the save is asked to
        // merge.
        for (int i = 0; i < SatirSayisi; ++i)
            s.Satirlar.push_back(Satir(i % 2 ? "S2" : "S1", 100 + i, i + 1));
        return s;
    }
    int Say(const QString& Sql) { return D(Sql).toInt(); }

    BelgeEntegrasyonu::TYevmiyeServisi fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

// A customer code not yet in CARI gets an account along with the order. The second save goes out
// with the ID from the first and has to replace the rows instead of adding to them.
TEST_F(TelefonSiparisiTest, YeniNumarayaSiparisVeTekrarKayit) {
    TSiparis s = Siparis(QStringLiteral("5321234567"));
    const int id = Kaydet(*fZincir, Db(), s);
    ASSERT_GT(id, 0);
    EXPECT_EQ(s.IslemID, id);
    const QString idMetni = QString::number(id);
    // RDB$DATABASE is Firebird's one-row table, so the five counts come back as a single row:
    // headers, customer lines (19), stock lines (22), accounts and ledger lines.
    const auto sayilar = [&] {
        return S(QStringLiteral(
                     "SELECT (SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1), "
                     "(SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 19), "
                     "(SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 22), "
                     "(SELECT COUNT(*) FROM CARI), (SELECT COUNT(*) FROM MUHFISLISTE) FROM RDB$DATABASE")
                     .arg(idMetni));
    };
    // One header, one customer line, three stock lines and one new account; an order writes no
    // ledger lines.
    EXPECT_EQ(sayilar(), QStringList{QStringLiteral("1|1|3|1|0")});
    // 100 + 2 × 101 + 3 × 102 = 608, with 18 % VAT 717.44.
    EXPECT_EQ(S(QStringLiteral("SELECT ISLEM_KODU, BELGE_NO, CARI_KOD, TUTAR, BRUT_TUTAR, KDV_TUTAR, TUTAR3, "
                               "SIPARIS_SON_DURUM, DOVIZ_KURU FROM ISLEMLISTE")),
              QStringList{QStringLiteral("17|TS000001|5321234567|717,44|608|109,44|15|1|1")});
    // The customer is debited 717.44, which is 608 plus 109.44 VAT. The shipping fee of 15 stands
    // apart in TUTAR3 and is not part of this debt.
    EXPECT_EQ(S(QStringLiteral("SELECT BORC, ALACAK, CARI_KOD FROM ISLEMLER WHERE TABLO_KODU = 19")),
              QStringList{QStringLiteral("717,44|0|5321234567")});
    // Ordering by ID shows that the lines are written in the order they have in the object. ALACAK
    // holds the net amount and GENEL_TOPLAM the one with VAT: 202 × 1.18 = 238.36.
    EXPECT_EQ(S(QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR, ALACAK, GENEL_TOPLAM, ENTEGRE_EDILSIN, VADE "
                               "FROM ISLEMLER WHERE TABLO_KODU = 22 ORDER BY ID")),
              (QStringList{QStringLiteral("S1|1|100|118|H|12.03.2024"),
                           QStringLiteral("S2|2|202|238,36|H|12.03.2024"),
                           QStringLiteral("S1|3|306|361,08|H|12.03.2024")}));
    // The new account takes the order's customer code as its mobile number too, and its accounting
    // code is built from the group 120 and that same code.
    EXPECT_EQ(
        S(QStringLiteral("SELECT KODU, CEP_TELEFONU1, HESAP_TIPI, PASIF, MUHASEBE_KODU, UNVANI FROM CARI")),
        QStringList{QStringLiteral("5321234567|5321234567|0|F|") +
                    Kitaplik::MuhasebeKoduOlustur(QStringLiteral("120"), {}, QStringLiteral("5321234567")) +
                    QStringLiteral("|Ayşe Işık")});

    s.Satirlar[1].Miktar = 5;
    // Setting the quantity leaves the line's totals as they were, so they are worked out again
    // before the save. The line becomes 5 × 101 = 505, the order 100 + 505 + 306 = 911 net and
    // 1074.98 with VAT.
    SiparisSatirHesapla(s.Satirlar[1], sMiktar, false);
    EXPECT_EQ(Kaydet(*fZincir, Db(), s), id);
    // The counts are the same as after the first save, so the old lines were replaced and no
    // second account was made.
    EXPECT_EQ(sayilar(), QStringList{QStringLiteral("1|1|3|1|0")});
    // The log keeps one row per save: type 0 for a new order and 1 for a changed one, each with
    // the total of that moment.
    EXPECT_EQ(S(QStringLiteral("SELECT ISLEM_TIPI, BELGE_TIPI, TUTAR FROM LOG ORDER BY ID")),
              (QStringList{QStringLiteral("0|17|717,44"), QStringLiteral("1|17|1074,98")}));
}

// A save from a stale screen must not undo what others wrote to the header meanwhile. The three
// columns set by hand have to survive, while the tracking number typed on the screen is stored.
TEST_F(TelefonSiparisiTest, KayitliSiparisSonDurumunuVeDigerSutunlariKorur) {
    TSiparis s = Siparis(QStringLiteral("5321234567"), 1);
    const int id = Kaydet(*fZincir, Db(), s);
    // The order list moves the order on while the entry screen still shows state 1.
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLISTE SET SIPARIS_SON_DURUM = 8, DURUM = 3, ENTEGRE_ID = 77")});
    s.TakipNo = QStringLiteral("K-1");
    Kaydet(*fZincir, Db(), s);
    EXPECT_EQ(
        S(QStringLiteral("SELECT SIPARIS_SON_DURUM, DURUM, ENTEGRE_ID, TAKIP_KODU FROM ISLEMLISTE WHERE "
                         "ISLEM_ID = %1")
              .arg(id)),
        QStringList{QStringLiteral("8|3|77|K-1")});
    // The save also brings the stored state back into the object, so the screen's old 1 becomes 8
    // and is not carried into a later save.
    EXPECT_EQ(s.SonDurum, 8);
    EXPECT_EQ(Oku(Db(), id).SonDurum, 8);
}

// For an account that already exists the save updates the name, address and phone from the order.
// The passive flag, account type, accounting code and payment days belong to the account and stay,
// and so does the mobile number, which is not overwritten with the customer code as it is for a
// new account.
TEST_F(TelefonSiparisiTest, MevcutCarideSadeceIletisimAlanlariDegisir) {
    Calistir(Db(),
             {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ADRES1, PASIF, HESAP_TIPI, MUHASEBE_KODU, "
                             "CEP_TELEFONU1, VADE_GUN_SAYISI) VALUES ('C-001', 'Eski', 'Eski Adres', 'T', 1, "
                             "'320 01', '05551112233', 30)")});
    const TMusteriKaydi m = MusteriOku(Db(), QStringLiteral("C-001"));
    EXPECT_GT(m.ID, 0);
    EXPECT_EQ(m.VadeGunSayisi, 30);
    // The code is matched with its case, so c-001 is not C-001. A customer not found is reported
    // by ID 0 and not by an exception.
    EXPECT_EQ(MusteriOku(Db(), QStringLiteral("c-001")).ID, 0);
    TSiparis s = Siparis(QStringLiteral("C-001"), 1);
    s.Musteri.Adres1 = QStringLiteral("Yeni Adres");
    s.Musteri.IsTelefonu = QStringLiteral("0216 555 00 00");
    Kaydet(*fZincir, Db(), s);
    EXPECT_EQ(S(QStringLiteral("SELECT UNVANI, ADRES1, IS_TELEFONU1, PASIF, HESAP_TIPI, MUHASEBE_KODU, "
                               "CEP_TELEFONU1, VADE_GUN_SAYISI FROM CARI")),
              QStringList{QStringLiteral("Ayşe Işık|Yeni Adres|0216 555 00 00|T|1|320 01|05551112233|30")});
}

TEST_F(TelefonSiparisiTest, FarkliKayitIlkSiparisiKorur) {
    TSiparis s = Siparis(QStringLiteral("5321234567"), 2);
    const int ilk = Kaydet(*fZincir, Db(), s);
    // Creation time, creating user and total joined into one string serve as a fingerprint of the
    // first order. The query needs no WHERE because only one header exists at this point.
    const QString ilkBaslik = D(
        QStringLiteral("SELECT ILK_OLUSTURMA || '|' || ILK_OLUSTURMA_KULNO || '|' || TUTAR FROM ISLEMLISTE"));
    // The order read back carries the first one's ID, so a plain save would overwrite it. The last
    // argument of the save below makes it a separate document.
    TSiparis kopya = Oku(Db(), ilk);
    kopya.Satirlar.pop_back();
    const int ikinci = Kaydet(*fZincir, Db(), kopya, true);
    EXPECT_NE(ikinci, ilk);
    const QStringList ikisi =
        S(QStringLiteral("SELECT BELGE_NO, ILK_OLUSTURMA, ILK_OLUSTURMA_KULNO FROM ISLEMLISTE ORDER BY ID"));
    ASSERT_EQ(ikisi.size(), 2);
    // The copy shares the document number, creation time and creating user with its source; only
    // the document ID sets the two apart here.
    EXPECT_EQ(ikisi[0], ikisi[1]);
    EXPECT_EQ(
        D(QStringLiteral("SELECT ILK_OLUSTURMA || '|' || ILK_OLUSTURMA_KULNO || '|' || TUTAR FROM ISLEMLISTE "
                         "WHERE ISLEM_ID = %1")
              .arg(ilk)),
        ilkBaslik);
    // The first order keeps its customer line and two stock lines, 3 rows. The copy lost a stock
    // line before the save and has 2.
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(ilk)), 3);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(ikinci)), 2);
    EXPECT_EQ(D(QStringLiteral("SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = %1").arg(ikinci)),
              QStringLiteral("0"));
}

TEST_F(TelefonSiparisiTest, OkumaDovizVeSatirlariGeriVerir) {
    // Only S1 gets a stock card. S2 has none, so the reading is tried both with and without a name
    // to find.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('S1', 'Çay', 'KG')")});
    TSiparis s = Siparis(QStringLiteral("5321234567"), 2);
    s.OrjinalDoviz = 1;
    s.DovizCinsi = 2;
    s.Kur = 32.5;
    s.Not2 = QStringLiteral("kapıya bırak");
    s.OzelKod[3] = QStringLiteral("OK4");
    s.Satirlar[0].IskOran = {10, 0, 0, 0};
    // sIskOran1 names the first discount rate as the column changed, so the totals that are saved
    // and later compared already contain the 10 % discount.
    SiparisSatirHesapla(s.Satirlar[0], sIskOran1, false);
    const int id = Kaydet(*fZincir, Db(), s);
    const TSiparis o = Oku(Db(), id);
    EXPECT_EQ(o.IslemID, id);
    EXPECT_EQ(o.DovizCinsi, 2);
    EXPECT_EQ(o.OrjinalDoviz, 1);
    EXPECT_DOUBLE_EQ(o.Kur, 32.5);
    EXPECT_EQ(o.Not2, s.Not2);
    EXPECT_EQ(o.OzelKod[3], QStringLiteral("OK4"));
    EXPECT_EQ(o.Tarih, s.Tarih);
    EXPECT_EQ(o.Vade, s.Vade);
    EXPECT_EQ(o.KargoUcreti, P(15));
    // The customer is compared as a whole, so a field lost on the way to CARI or back fails here.
    EXPECT_EQ(o.Musteri, s.Musteri);
    ASSERT_EQ(o.Satirlar.size(), 2u);
    EXPECT_EQ(o.Satirlar[0].StokAdi, QStringLiteral("Çay"));
    EXPECT_EQ(o.Satirlar[0].Birim, QStringLiteral("KG"));
    // A code without a stock card still comes back as a line, only with an empty name.
    EXPECT_EQ(o.Satirlar[1].StokAdi, QString());
    // The stored value is a real 0, which differs from an empty optional.
    EXPECT_EQ(o.Satirlar[0].OrjinalBelge, std::optional<int>(0));
    EXPECT_DOUBLE_EQ(o.Satirlar[0].IskOran[0], 10);
    EXPECT_EQ(o.Satirlar[0].AraToplam, s.Satirlar[0].AraToplam);
    EXPECT_EQ(o.Satirlar[1].GenelToplam, s.Satirlar[1].GenelToplam);
    // Saved again as it was read, the currency stays.
    TSiparis tekrar = o;
    // The copy has the ID of the stored order, so this save updates it and one header remains for
    // the query below.
    Kaydet(*fZincir, Db(), tekrar);
    EXPECT_EQ(D(QStringLiteral("SELECT DOVIZ_CINSI FROM ISLEMLISTE")), QStringLiteral("2"));
    // An unknown ID gives an order with ID -1, the same value an unsaved order has, and throws
    // nothing.
    EXPECT_EQ(Oku(Db(), 999999).IslemID, -1);
}

// The two S1 lines become one at the place of the first: 2 + 3 = 5 pieces at 10, with 18 % VAT 59.
// S2 keeps its own line of 11.8.
TEST_F(TelefonSiparisiTest, BirlestirmeKayittaCalisir) {
    TSiparis s = Siparis(QStringLiteral("5321234567"), 0);
    s.Satirlar = {Satir("S1", 10, 2), Satir("S2", 10, 1), Satir("S1", 10, 3)};
    Kaydet(*fZincir, Db(), s, false, true);
    EXPECT_EQ(
        S(QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR, GENEL_TOPLAM FROM ISLEMLER WHERE TABLO_KODU = 22 "
                         "ORDER BY ID")),
        (QStringList{QStringLiteral("S1|5|59"), QStringLiteral("S2|1|11,8")}));
    // The merge is done on the object that was passed in, so the caller sees two lines after the
    // save as well.
    EXPECT_EQ(s.Satirlar.size(), 2u);
}

// Deleting removes the header and its lines but keeps the account that the save created. The log
// gains a row of type 2.
TEST_F(TelefonSiparisiTest, SilmeSatirlariKaldirirCariKalir) {
    TSiparis s = Siparis(QStringLiteral("5321234567"));
    const int id = Kaydet(*fZincir, Db(), s);
    EXPECT_TRUE(Sil(*fZincir, Db(), id));
    EXPECT_EQ(
        S(QStringLiteral("SELECT (SELECT COUNT(*) FROM ISLEMLISTE), (SELECT COUNT(*) FROM ISLEMLER), "
                         "(SELECT COUNT(*) FROM CARI), (SELECT MAX(ISLEM_TIPI) FROM LOG) FROM RDB$DATABASE")),
        QStringList{QStringLiteral("0|0|1|2")});
    // With nothing left to delete the result is false and not an exception.
    EXPECT_FALSE(Sil(*fZincir, Db(), id));
}

// An order made from two offers takes their stock lines one after the other and the later offer's
// tracking code, notes and special code; its save marks both offers as converted into it (a second
// save too), other documents stay unmarked, and deleting it clears the marks.
TEST_F(TelefonSiparisiTest, TekliflerdenSiparisKaynaklariIsaretlerSilinceIsaretlerKalkar) {
    // Only 9102 gets a special code, which shows later which offer the order took it from. The
    // note goes through UTF-8 because it can hold Turkish letters; the other texts are plain
    // ASCII.
    const auto belge = [](int Id, int Kod, const char* No, const char* Takip, const char* Not, int Doviz) {
        return QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, "
                              "TAKIP_KODU, NOT1, OZEL_KOD, ORJINAL_DOVIZ, DURUM, ENTEGRE_ID) VALUES (%1, %2, "
                              "'2024-03-01', '%3', '5321234567', '%4', '%5', '%6', %7, 0, 0)")
            .arg(Id)
            .arg(Kod)
            .arg(QLatin1String(No), QLatin1String(Takip), QString::fromUtf8(Not),
                 Id == 9102 ? QStringLiteral("OK1") : QString())
            .arg(Doviz);
    };
    // The line takes its header's key by selecting from ISLEMLISTE, so the header has to be
    // inserted first; without it the statement inserts no row and reports no error. Two pieces at
    // 50 give 100 net and 118 with VAT.
    const auto satir = [](int Id, int Kod, int Tablo, const char* Stok, double Miktar, double Fiyat) {
        return QStringLiteral(
                   "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, "
                   "BIRIM_FIYAT, ALACAK, KDV_ORAN, GENEL_TOPLAM, ENTEGRE_ID, ISLEMLISTE_ID) SELECT "
                   "ISLEM_ID, %2, %3, '%4', %5, %6, %5 * %6, 18, %5 * %6 * 1.18, 0, ID FROM "
                   "ISLEMLISTE WHERE ISLEM_ID = %1")
            .arg(Id)
            .arg(Kod)
            .arg(Tablo)
            .arg(QLatin1String(Stok))
            .arg(Miktar)
            .arg(Fiyat);
    };
    // 9101 has three lines of different kinds, of which one is a stock line. That separates what
    // is copied into the order, one line, from what is marked as converted, all three. 9103 is
    // left out of the conversion as a control.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('T1', 'Çay', 'Kg')"),
              belge(9101, 16, "TK-1", "A", "ilk", 0), satir(9101, 16, 28, "", 0, 0),
              satir(9101, 16, 23, "T1", 2, 50), satir(9101, 16, 24, "", 0, 0),
              belge(9102, 16, "TK-2", "B", "ikinci", 1), satir(9102, 16, 23, "T2", 1, 40),
              belge(9103, 16, "TK-3", "C", "başka", 0), satir(9103, 16, 23, "T3", 5, 10)});

    // 9999 does not exist and is passed over, and the blanks around the customer code are trimmed.
    // The result is an unsaved order that has touched no offer yet.
    TSiparis s = DonusumdenSiparis(Db(), {9101, 9102, 9999}, ikVerilenTeklif, QStringLiteral(" 5321234567 "),
                                   Gun(2024, 4, 1));
    EXPECT_EQ(s.IslemID, -1);
    EXPECT_EQ(s.Musteri.Kodu, u"5321234567");
    EXPECT_EQ(s.Tarih, Gun(2024, 4, 1));
    // Comparing with a second call works only because asking for a number does not use it up
    // before the order is saved.
    EXPECT_EQ(s.SiparisNo, OrtakIslemler::BelgeNoUretMetin(Db(), ikAlinanSiparis, 1));
    EXPECT_EQ(s.TakipNo, u"B");
    EXPECT_EQ(s.Not1, u"ikinci");
    EXPECT_EQ(s.OzelKod[0], u"OK1");
    EXPECT_EQ(s.OrjinalDoviz, 1);
    ASSERT_EQ(s.Satirlar.size(), 2u);
    EXPECT_EQ(s.Satirlar[0].StokKodu, u"T1");
    EXPECT_EQ(s.Satirlar[0].StokAdi, u"Çay");
    EXPECT_EQ(s.Satirlar[0].Birim, u"Kg");
    EXPECT_EQ(s.Satirlar[0].Miktar, 2);
    EXPECT_EQ(s.Satirlar[0].AraToplam, P(100));
    EXPECT_EQ(s.Satirlar[1].StokKodu, u"T2");
    // Only the lines of the kind asked for come in.
    EXPECT_TRUE(DonusumdenSiparis(Db(), {9101}, ikAlinanSiparis, {}, Gun(2024, 4, 1)).Satirlar.empty());

    s.Musteri.Unvani = QStringLiteral("Ayşe Işık");
    const int id = Kaydet(*fZincir, Db(), s);
    ASSERT_GT(id, 0);
    // The last column counts the lines whose ENTEGRE_ID equals that of their header, so it shows
    // whether the lines were marked together with it.
    const auto isaretler = [&] {
        return S(QStringLiteral("SELECT L.ISLEM_ID, L.ENTEGRE_ID, L.DURUM, (SELECT COUNT(*) FROM ISLEMLER I "
                                "WHERE I.ISLEM_ID = L.ISLEM_ID AND I.ENTEGRE_ID = L.ENTEGRE_ID) FROM "
                                "ISLEMLISTE L WHERE L.ISLEM_ID IN (9101, 9102, 9103) ORDER BY L.ISLEM_ID"));
    };
    // The unconverted 9103 also counts one matching line, because its line and its header both
    // hold 0.
    const QStringList isaretli{QStringLiteral("9101|%1|1|3").arg(id), QStringLiteral("9102|%1|1|1").arg(id),
                               QStringLiteral("9103|0|0|1")};
    EXPECT_EQ(isaretler(), isaretli);
    EXPECT_EQ(
        S(QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU "
                         "= 22 ORDER BY ID")
              .arg(id)),
        (QStringList{QStringLiteral("T1|2"), QStringLiteral("T2|1")}));
    EXPECT_EQ(Kaydet(*fZincir, Db(), s), id);
    EXPECT_EQ(isaretler(), isaretli);

    EXPECT_TRUE(Sil(*fZincir, Db(), id));
    // Clearing sets ENTEGRE_ID back to 0 in header and lines, but DURUM becomes -1 and not the 0
    // the offers began with.
    EXPECT_EQ(isaretler(), (QStringList{QStringLiteral("9101|0|-1|3"), QStringLiteral("9102|0|-1|1"),
                                        QStringLiteral("9103|0|0|1")}));
}

TEST_F(TelefonSiparisiTest, HataliKayitHicbirSeyYazmaz) {
    // A customer code longer than the account table takes fails inside the one transaction.
    TSiparis s = Siparis(QStringLiteral("1234567890123456789"), 2);
    EXPECT_ANY_THROW(Kaydet(*fZincir, Db(), s));
    // The failed save leaves the ID at -1, so the same object still counts as a new order when it
    // is saved again.
    EXPECT_EQ(s.IslemID, -1);
    // The account and log tables are counted too, since the save writes to them as well as to the
    // order tables.
    EXPECT_EQ(S(QStringLiteral("SELECT (SELECT COUNT(*) FROM ISLEMLISTE), (SELECT COUNT(*) FROM ISLEMLER), "
                               "(SELECT COUNT(*) FROM CARI), (SELECT COUNT(*) FROM LOG) FROM RDB$DATABASE")),
              QStringList{QStringLiteral("0|0|0|0")});
}

TEST_F(TelefonSiparisiTest, OncekiSiparislerYenidenEskiye) {
    TSiparis a = Siparis(QStringLiteral("5321234567"), 1);
    Kaydet(*fZincir, Db(), a);
    TSiparis b = Siparis(QStringLiteral("5321234567"), 2);
    b.Tarih = Gun(2024, 4, 1);
    b.SiparisNo = QStringLiteral("TS000002");
    Kaydet(*fZincir, Db(), b);
    // The third order belongs to another customer and shares its number with the first, so only
    // the customer code can keep it out of the result.
    TSiparis c = Siparis(QStringLiteral("5329999999"), 1);
    Kaydet(*fZincir, Db(), c);
    const std::vector<TGecmisSiparis> g = OncekiSiparisler(Db(), QStringLiteral("5321234567"));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].SiparisNo, QStringLiteral("TS000002"));
    EXPECT_EQ(g[0].Unvani, QStringLiteral("Ayşe Işık"));
    EXPECT_EQ(g[0].CepTelefonu, QStringLiteral("5321234567"));
    EXPECT_EQ(g[0].SonDurum, 1);
    // The older order has one line, so its total equals that line's, 118.
    EXPECT_EQ(g[1].Tutar, a.Satirlar[0].GenelToplam);
    EXPECT_TRUE(OncekiSiparisler(Db(), QStringLiteral("5320000000")).empty());
}

TEST_F(TelefonSiparisiTest, VergiDairesiVeIlIlceAdlari) {
    Calistir(Db(), {"DELETE FROM VERGI_DAIRELERI", "DELETE FROM ILILCE",
                    "INSERT INTO VERGI_DAIRELERI (KODU, IL, VD_ADI) VALUES ('034', 'İSTANBUL', 'KADIKÖY')",
                    "INSERT INTO ILILCE (ILILCE) VALUES ('KADIKÖY / İSTANBUL')"});
    EXPECT_TRUE(VergiDairesiVarMi(Db(), QStringLiteral("KADIKÖY")));
    // The quote belongs to the text searched for. Pasted into the SQL as it stands, the condition
    // would hold for each row and give true.
    EXPECT_FALSE(VergiDairesiVarMi(Db(), QStringLiteral("KADIKÖY' OR '1'='1")));
    EXPECT_FALSE(VergiDairesiVarMi(Db(), QString()));
    EXPECT_TRUE(IlIlceVarMi(Db(), QStringLiteral("KADIKÖY / İSTANBUL")));
    // The whole name has to match; its first part is not enough.
    EXPECT_FALSE(IlIlceVarMi(Db(), QStringLiteral("KADIKÖY")));
}

TEST(TelefonSiparisiKontrol, RiskLimiti) {
    TMusteriKaydi c;
    c.ID = 5;
    c.Bant.Unvani = QStringLiteral("Ali Veli");
    c.RiskLimiti = P(1000);
    // With 3 or 0 nothing is asked, even at 900 + 150 = 1050 against 1000, while 4 asks. A sum of
    // exactly 1000 does not exceed the limit, and an order that is not new raises no question.
    // With 5 a limit of 0 still counts as a limit, so 0.01 is already over it.
    struct {
        int Uyari;
        double Limit, Risk, Toplam;
        bool Yeni, Sorar;
    } const durumlar[] = {{3, 1000, 900, 150, true, false}, {4, 1000, 900, 150, true, true},
                          {5, 1000, 900, 100, true, false}, {4, 1000, 900, 150, false, false},
                          {5, 0, 0, 0.01, true, true},      {0, 0, 0, 500, true, false}};
    for (const auto& d : durumlar) {
        c.LimitUyarisi = d.Uyari;
        c.RiskLimiti = P(d.Limit);
        EXPECT_EQ(RiskLimitiSorusu(c, P(d.Risk), P(d.Toplam), d.Yeni).has_value(), d.Sorar)
            << d.Uyari << ' ' << d.Toplam;
    }
    c.LimitUyarisi = 4;
    c.RiskLimiti = P(1000);
    const std::optional<QString> soru = RiskLimitiSorusu(c, P(900.5), P(150), true);
    ASSERT_TRUE(soru);
    EXPECT_TRUE(soru->startsWith(QStringLiteral("Ali Veli Cari Hesabına Tanımlanmış Olan 1000 TL RİSK")));
    // 900.5 + 150 is 1050.5. The text is checked only up to 1050, so the test does not settle how
    // the half is shown.
    EXPECT_TRUE(soru->contains(QStringLiteral(" toplam risk 1050")));
    // A default record stands for a customer not found, and even a million raises no question.
    TMusteriKaydi yok;
    EXPECT_FALSE(RiskLimitiSorusu(yok, P(0), P(1e6), true));
}

// EksikAlan gives the label of the first missing field, or an empty text when none is missing. The
// name is reported first although address and city are missing too.
TEST(TelefonSiparisiKontrol, ZorunluAlanlarVeVade) {
    TSiparis s;
    s.Musteri.Kodu = QStringLiteral("5321234567");
    s.Tarih = Gun(2024, 1, 1);
    s.SiparisNo = QStringLiteral("1");
    EXPECT_EQ(EksikAlan(s), QStringLiteral("Unvanı"));
    s.Musteri.Unvani = QStringLiteral("A");
    s.Musteri.Adres1 = QStringLiteral("B");
    EXPECT_EQ(EksikAlan(s), QStringLiteral("İl-İlçe"));
    s.Musteri.AdresIlilce = QStringLiteral("C");
    EXPECT_EQ(EksikAlan(s), QString());
    // A code of blanks counts as missing.
    s.Musteri.Kodu = QStringLiteral("  ");
    EXPECT_EQ(EksikAlan(s), QStringLiteral("Cari Hesap"));
    s.Satirlar.resize(2);
    s.Satirlar[0].StokKodu = QStringLiteral("S1");
    // The index counts from 0, so 1 is the second line, the one without a stock code.
    EXPECT_EQ(StokKodsuzSatir(s), 1);

    EXPECT_EQ(OtomatikAciklama(QStringLiteral("  ")), QStringLiteral("Alınan Sipariş"));
    EXPECT_EQ(OtomatikAciklama(QStringLiteral("Ali")), QStringLiteral("Alınan Sipariş - Ali"));
    double gun = 0;
    // The day count is passed by reference. At 0 it takes the customer's 30 days, and the caller
    // sees the 30 afterwards.
    EXPECT_EQ(VadeHesapla(Gun(2024, 1, 1), gun, 30), Gun(2024, 1, 31));
    EXPECT_EQ(gun, 30);
    gun = 0;
    EXPECT_EQ(VadeHesapla(Gun(2024, 1, 1), gun, 0), Gun(2024, 1, 1));
    // A day count already given wins over the customer's 30, and its half day is kept, which is
    // why the raw values are compared.
    gun = 2.5;
    EXPECT_EQ(VadeHesapla(Gun(2024, 1, 1), gun, 30).value, Gun(2024, 1, 1).value + 2.5);
}

} // namespace
