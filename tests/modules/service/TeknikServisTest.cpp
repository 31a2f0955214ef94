// The technical service's records, lines, pricing and lists on a real firm-year database.
#include "modules/service/TeknikServis.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Numaralama.h"
#include "tests/modules/service/TeknikServisOrtami.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace TeknikServisTest;
namespace ts = TeknikServis;

namespace {

class TeknikServisKaydi : public TServisTesti {
protected:
    // An intake that has not been saved yet; the first Kaydet inserts it. The document number is
    // worked out from the stored records, so two intakes made before either is saved would get the
    // same one.
    ts::TServisKaydi Kabul(const QString& Cari = QStringLiteral("120 001")) {
        ts::TServisKaydi k;
        k.CARI_KOD = Cari;
        k.BELGE_NO = OrtakIslemler::SonrakiServisBelgeNo(Db(), 1);
        k.TARIH = Gun(2026, 12, 1);
        k.SAAT = QStringLiteral("10:15");
        k.TESLIM_EDILCEK_TARIH = Gun(2026, 12, 5);
        k.ACIKLAMA = QStringLiteral("Ürün Kabulü - Deniz Ltd.");
        k.SIKAYETLER = QStringLiteral("Açılmıyor");
        return k;
    }
    // The ids listed by the list with no filter.
    QList<int> Listele(ts::TListeTuru Tur, const ts::TListeFiltresi& F = {}) {
        const ts::TListeSorgusu s = ts::ListeSorgusu(Tur, F);
        fb::Transaction tr(&Db());
        // The transaction's parameters must be set before it starts.
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&Db(), &tr);
        q.SetSQL(s.SQL.join(u'\n'));
        // Filter values are bound by name and never become part of the SQL text, so a customer
        // code with a quote in it is compared as it stands.
        for (const auto& [ad, deger] : s.Parametreler)
            q.ParamByName(ad)->SetAsVariant(deger);
        q.ExecQuery();
        QList<int> r;
        while (!q.Eof()) {
            r << q.FieldByName(QStringLiteral("ID"))->AsInteger();
            q.Next();
        }
        q.Close();
        tr.Commit();
        return r;
    }
    // Counts the stored lines of a record: they lie in ISLEMLER under ISLEM_KODU 114, with the
    // record's id as text in KOD.
    QString KayitSayisi(int ID) {
        return D(
            QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_KODU = 114 AND KOD = '%1'").arg(ID));
    }
};

// Follows one record through its whole life: intake, ready, delivered, deleted. At the steps
// between, it checks the lists that gain or lose the record and the number of its stored lines.
TEST_F(TeknikServisKaydi, KabulIkiFiyatliSatirlaKaydedilirHazirOlunceListeDegistirirSilinceSatirlarGider) {
    Cari(QStringLiteral("120 001"), QStringLiteral("Deniz Ltd."));
    Stok(QStringLiteral("PARCA1"), QStringLiteral("Ekran"), 18, true);
    Stok(QStringLiteral("ISCILIK"), QStringLiteral("İşçilik"), 18, true);
    Fiyat(QStringLiteral("PARCA1"), 118);
    Fiyat(QStringLiteral("ISCILIK"), 118);
    ts::TServisKaydi k = Kabul();
    std::vector<ts::TServisSatiri> satirlar(2);
    // Fills the line from the stock card and its price; false would mean there is no such card.
    ASSERT_TRUE(ts::StokSatiraYaz(Db(), satirlar[0], QStringLiteral("PARCA1"), k.CARI_KOD, k.TARIH));
    ASSERT_TRUE(ts::StokSatiraYaz(Db(), satirlar[1], QStringLiteral("ISCILIK"), k.CARI_KOD, k.TARIH));
    satirlar[1].Miktar = 2;
    // After a field is changed by hand, SatirHesapla must be told which one, so that it keeps that
    // value and works out the others from it.
    ts::SatirHesapla(satirlar[1], ts::saMiktar);
    // The list price of 118 includes 18% VAT, so the net price is 118 / 1.18 = 100 and the VAT 18.
    // Two pieces make 200 + 36 = 236.
    EXPECT_DOUBLE_EQ(satirlar[0].DovizFiyati, 100);
    EXPECT_DOUBLE_EQ(satirlar[0].Fiyat, 100);
    EXPECT_DOUBLE_EQ(satirlar[0].KdvTutar, 18);
    EXPECT_DOUBLE_EQ(satirlar[0].GenelToplam, 118);
    EXPECT_DOUBLE_EQ(satirlar[1].GenelToplam, 236);
    satirlar.emplace_back(); // the grid's empty line is not stored

    // Three lines go in and two are stored. Kaydet also writes the new id into k, which makes the
    // later saves updates of the same record.
    const int id = ts::Kaydet(Db(), k, satirlar);
    ASSERT_GT(id, 0);
    EXPECT_EQ(k.ID, id);
    EXPECT_EQ(KayitSayisi(id), u"2");
    // Quantity, unit price, net total, VAT rate, VAT and grand total. ALACAK holds the net 200 for
    // two pieces, not the 236 with VAT.
    EXPECT_EQ(
        S(QStringLiteral("SELECT STOK_KOD, MIKTAR2, BIRIM_FIYAT, ALACAK, KDV_ORAN, KDV_TUTAR, GENEL_TOPLAM "
                         "FROM ISLEMLER WHERE ISLEM_KODU = 114 ORDER BY ID")),
        (QStringList{u"PARCA1|1|100|100|18|18|118"_s, u"ISCILIK|2|100|200|18|36|236"_s}));
    EXPECT_EQ(D(QStringLiteral("SELECT TESLIME_HAZIR FROM TS_SERVIS WHERE ID = %1").arg(id)), u"F");
    EXPECT_EQ(Listele(ts::ltServistekiler), QList<int>{id});
    EXPECT_TRUE(Listele(ts::ltHazirBekleyenler).isEmpty());

    // Loading gives every stored column back.
    const std::vector<ts::TServisSatiri> yuklu = ts::SatirlariOku(Db(), id);
    ASSERT_EQ(yuklu.size(), 2u);
    EXPECT_EQ(yuklu[1].StokAdi, u"İşçilik");
    EXPECT_DOUBLE_EQ(yuklu[1].Toplam, 200);
    EXPECT_DOUBLE_EQ(yuklu[1].DovizFiyati, 100);
    EXPECT_DOUBLE_EQ(yuklu[1].AraToplam, 200);

    k.TESLIME_HAZIR = true;
    // Saving replaces the record's lines instead of adding to them: the count stays 2 and does not
    // become 4.
    ts::Kaydet(Db(), k, yuklu);
    EXPECT_EQ(KayitSayisi(id), u"2");
    EXPECT_TRUE(Listele(ts::ltServistekiler).isEmpty());
    EXPECT_EQ(Listele(ts::ltHazirBekleyenler), QList<int>{id});

    // The delivery date moves the record from the waiting list to the delivered one, though
    // TESLIME_HAZIR is still true.
    k.TESLIM_TARIHI = Gun(2026, 12, 6);
    k.TESLIM_SEKLI = 2;
    ts::Kaydet(Db(), k, yuklu);
    EXPECT_TRUE(Listele(ts::ltHazirBekleyenler).isEmpty());
    EXPECT_EQ(Listele(ts::ltTeslimEdilenler), QList<int>{id});

    ASSERT_TRUE(ts::Sil(Db(), id));
    EXPECT_EQ(D(QStringLiteral("SELECT COUNT(*) FROM TS_SERVIS")), u"0");
    EXPECT_EQ(KayitSayisi(id), u"0");
    // One insert (0), two updates (1) and one delete (2), in the order they were made.
    EXPECT_EQ(S(QStringLiteral("SELECT ISLEM_TIPI, BELGE_TIPI FROM LOG ORDER BY ID")),
              (QStringList{u"0|114"_s, u"1|114"_s, u"1|114"_s, u"2|114"_s}));
    // Deleting a record that is already gone returns false and does not throw.
    EXPECT_FALSE(ts::Sil(Db(), id));
}

// With no records the numbering starts at TS000001. After TS000041 it goes on with TS000042,
// keeping both the prefix and the six digits with their leading zeros.
TEST_F(TeknikServisKaydi, BelgeNumarasiSeriyiVeGenisligiKorur) {
    EXPECT_EQ(OrtakIslemler::SonrakiServisBelgeNo(Db(), 1), u"TS000001");
    ts::TServisKaydi k = Kabul();
    k.BELGE_NO = QStringLiteral("TS000041");
    ts::Kaydet(Db(), k);
    EXPECT_EQ(OrtakIslemler::SonrakiServisBelgeNo(Db(), 1), u"TS000042");
}

// A call uses only some of the columns of TS_SERVIS; saving one must leave the others as they are
// in the table.
TEST_F(TeknikServisKaydi, CagriYalnizKendiSutunlariniYazarBosaltilanTarihNullOlur) {
    ts::TServisKaydi k = Kabul();
    k.ISLEM_TURU = ts::stCagri;
    k.TESLIM_TARIHI = Gun(2026, 12, 2);
    k.TESLIM_ALAN = QStringLiteral("Ayşe");
    const int id = ts::Kaydet(Db(), k);
    // Written past the record in k, which knows nothing of these values. A save that wrote every
    // column would replace them, and the check below would no longer find 'eski' and T1.
    Calistir(Db(),
             {QStringLiteral("UPDATE TS_SERVIS SET ARIZA_TESPITI = 'eski', TAKIP_NO = 'T1' WHERE ID = %1")
                  .arg(id)});
    // A call with a delivery date no longer counts as waiting.
    EXPECT_TRUE(Listele(ts::ltBekleyenCagrilar).isEmpty());
    // Clearing the date must write NULL over the stored one; skipping empty values on update would
    // leave the call closed.
    k.TESLIM_TARIHI = TDateTime();
    ts::Kaydet(Db(), k);
    // TESLIME_HAZIR stays NULL for a call, whereas a product intake stores F there.
    EXPECT_EQ(
        D(QStringLiteral("SELECT ISLEM_TURU, TESLIM_TARIHI, ARIZA_TESPITI, TAKIP_NO, TESLIME_HAZIR FROM "
                         "TS_SERVIS WHERE ID = %1")
              .arg(id)),
        u"1|<null>|eski|T1|<null>");
    EXPECT_EQ(Listele(ts::ltBekleyenCagrilar), QList<int>{id});
}

// Texts longer than their columns are shortened on saving, 100 letters to 80 and 40 to 20, instead
// of making the save fail.
TEST_F(TeknikServisKaydi, UzunMetinlerSutunaSigdirilir) {
    ts::TServisKaydi k = Kabul();
    k.ACIKLAMA = QString(100, u'A');
    k.GORUSULEN_KISI = QString(40, u'B');
    const int id = ts::Kaydet(Db(), k);
    const std::optional<ts::TServisKaydi> o = ts::Oku(Db(), id);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ACIKLAMA.size(), 80);
    EXPECT_EQ(o->GORUSULEN_KISI.size(), 20);
    // An unknown id gives an empty optional.
    EXPECT_FALSE(ts::Oku(Db(), id + 100));
}

// Which list shows a record: a table of rows and the lists that must show each.
TEST_F(TeknikServisKaydi, ListelerKosullarinaGoreSecer) {
    struct TDurum {
        const char* Ad;
        int Tur;
        bool Hazir;
        TDateTime Teslim;
        QList<ts::TListeTuru> Listeler;
    };
    // An empty Teslim means not delivered. A ready product leaves the waiting list once it has a
    // delivery date. The call dated 1 June 1900 is special: it has a date, so it is listed as
    // delivered, yet it still appears among the waiting calls.
    const TDurum durumlar[] = {
        {"serviste", 0, false, {}, {ts::ltTumIsler, ts::ltServistekiler}},
        {"hazır", 0, true, {}, {ts::ltTumIsler, ts::ltHazirBekleyenler}},
        {"hazır ve teslim", 0, true, Gun(2026, 12, 3), {ts::ltTumIsler, ts::ltTeslimEdilenler}},
        {"açık çağrı", 1, false, {}, {ts::ltTumIsler, ts::ltBekleyenCagrilar, ts::ltTumCagrilar}},
        {"1900 öncesi çağrı",
         1,
         false,
         Gun(1900, 6, 1),
         {ts::ltTumIsler, ts::ltTeslimEdilenler, ts::ltBekleyenCagrilar, ts::ltTumCagrilar}},
        {"uzak yardım", 2, false, {}, {ts::ltTumIsler, ts::ltUzakYardimlar}},
    };
    // Maps each saved id to its row of the table above; the pointers hold because durumlar lives
    // until the test ends.
    QMap<int, const TDurum*> kayitlar;
    for (const TDurum& d : durumlar) {
        ts::TServisKaydi k = Kabul();
        k.ISLEM_TURU = d.Tur;
        k.TESLIME_HAZIR = d.Hazir;
        k.TESLIM_TARIHI = d.Teslim;
        kayitlar[ts::Kaydet(Db(), k)] = &d;
    }
    // Walks the list kinds by number, so they must follow one another without gaps from ltTumIsler
    // to ltUzakYardimlar. A kind added after the last one is not checked until this bound is
    // moved.
    for (int l = ts::ltTumIsler; l <= ts::ltUzakYardimlar; ++l) {
        const QList<int> ids = Listele(ts::TListeTuru(l));
        // Compares presence with expectation for every record, so a record shown in a list where
        // it does not belong fails too.
        for (auto it = kayitlar.cbegin(); it != kayitlar.cend(); ++it)
            EXPECT_EQ(ids.contains(it.key()), it.value()->Listeler.contains(ts::TListeTuru(l)))
                << it.value()->Ad << " in list " << l;
    }
}

TEST_F(TeknikServisKaydi, ListeSuzgecleriBosKalinceSuzmez) {
    Cari(QStringLiteral("120 002"), QStringLiteral("Ece"));
    ts::TServisKaydi a = Kabul();
    // Dated a month before the other record, so that both the sorting and the date filter can tell
    // them apart.
    a.TARIH = Gun(2026, 11, 1);
    const int eski = ts::Kaydet(Db(), a);
    ts::TServisKaydi b = Kabul(QStringLiteral("120 002"));
    const int yeni = ts::Kaydet(Db(), b);
    EXPECT_EQ(Listele(ts::ltTumIsler), (QList<int>{yeni, eski})); // newest intake first
    ts::TListeFiltresi f;
    f.CariKodu = QStringLiteral("120 002");
    EXPECT_EQ(Listele(ts::ltTumIsler, f), QList<int>{yeni});
    f = {};
    // Only the upper bound is set: 1 November passes and 1 December does not, while the open lower
    // bound filters nothing.
    f.Tarih2 = Gun(2026, 11, 15);
    EXPECT_EQ(Listele(ts::ltServistekiler, f), QList<int>{eski});
    f = {};
    f.CariKodu = QStringLiteral("' OR 1=1 --");
    EXPECT_TRUE(Listele(ts::ltTumIsler, f).isEmpty());
}

// Pure arithmetic on a single line, so it needs no database. Each case sets some inputs, names the
// field that was edited and checks the values worked out from it.
TEST(TeknikServisSatiri, HesaplamaDurumlari) {
    struct TDurum {
        const char* Ad;
        std::function<void(ts::TServisSatiri&)> Hazirla;
        ts::TSatirAlani Alan;
        std::function<void(const ts::TServisSatiri&)> Denetle;
    };
    const TDurum durumlar[] = {
        {"zincir indirim",
         [](ts::TServisSatiri& s) {
             // The discounts apply one after the other: 200 less 10% is 180, less 5% is 171. The
             // discount is 29, not the 30 that a plain 15% would give.
             s.Miktar = 2;
             s.Fiyat = 100;
             s.IskOran[0] = 10;
             s.IskOran[1] = 5;
         },
         ts::saFiyat,
         [](const ts::TServisSatiri& s) {
             EXPECT_DOUBLE_EQ(s.Toplam, 200);
             EXPECT_DOUBLE_EQ(s.IskTutar, 29);
             EXPECT_DOUBLE_EQ(s.AraToplam, 171);
         }},
        {"indirim tutarı oranı verir",
         [](ts::TServisSatiri& s) {
             s.Miktar = 1;
             s.Toplam = 200;
             // All eight rates start filled so that the clearing shows. An amount of 50 on 200
             // becomes 25% in the first rate, and the other seven must drop to 0, or they would be
             // taken off again.
             s.IskOran = {1, 2, 3, 4, 5, 6, 7, 8};
             s.IskTutar = 50;
         },
         ts::saIskTutar,
         [](const ts::TServisSatiri& s) {
             EXPECT_DOUBLE_EQ(s.IskOran[0], 25);
             for (size_t i = 1; i < 8; ++i)
                 EXPECT_EQ(s.IskOran[i], 0);
             EXPECT_DOUBLE_EQ(s.AraToplam, 150);
         }},
        {"KDV en az kuruş",
         [](ts::TServisSatiri& s) {
             // 1% of 0.40 is 0.004, which would round to nothing; VAT that is due is at least
             // 0.01.
             s.Miktar = 1;
             s.Fiyat = 0.4;
             s.KdvOran = 1;
         },
         ts::saFiyat, [](const ts::TServisSatiri& s) { EXPECT_DOUBLE_EQ(s.KdvTutar, 0.01); }},
        {"genel toplamdan fiyat",
         [](ts::TServisSatiri& s) {
             // Worked backwards: 118 / 1.18 = 100 net, shared by 2 pieces gives 50 each.
             s.Miktar = 2;
             s.KdvOran = 18;
             s.GenelToplam = 118;
         },
         ts::saGenelToplam,
         [](const ts::TServisSatiri& s) {
             EXPECT_DOUBLE_EQ(s.Fiyat, 50);
             EXPECT_DOUBLE_EQ(s.GenelToplam, 118);
         }},
        {"sıfır miktar bire döner",
         [](ts::TServisSatiri& s) {
             // A unit price cannot be had from a total with quantity 0, so the quantity becomes 1
             // and the price 80.
             s.Miktar = 0;
             s.AraToplam = 80;
         },
         ts::saAraToplam,
         [](const ts::TServisSatiri& s) {
             EXPECT_DOUBLE_EQ(s.Miktar, 1);
             EXPECT_DOUBLE_EQ(s.Fiyat, 80);
         }},
        {"dövizli fiyat kurla çevrilir",
         [](ts::TServisSatiri& s) {
             // 10 units of the currency at a rate of 30 give a local price of 300.
             s.Miktar = 1;
             s.DovizCinsi = 1;
             s.DovizKuru = 30;
             s.DovizFiyati = 10;
         },
         ts::saDovizFiyati, [](const ts::TServisSatiri& s) { EXPECT_DOUBLE_EQ(s.Fiyat, 300); }},
        {"stopaj ve tevkifat",
         [](ts::TServisSatiri& s) {
             // Withholding tax is 10% of 100 = 10, and the VAT is 20, of which the ratio 0.5
             // withholds 10. The grand total is 100 + 20 - 10 - 10 = 100.
             s.Miktar = 1;
             s.Fiyat = 100;
             s.KdvOran = 20;
             s.StopajOran = 10;
             s.TevkifatKodu = QStringLiteral("T1");
         },
         ts::saFiyat,
         [](const ts::TServisSatiri& s) {
             EXPECT_DOUBLE_EQ(s.Stopaj, 10);
             EXPECT_DOUBLE_EQ(s.TevkifatTutar, 10); // half of the VAT
             EXPECT_DOUBLE_EQ(s.GenelToplam, 100);
         }},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        ts::TServisSatiri s;
        d.Hazirla(s);
        // The ratio 0.5 is passed in every case but takes effect only on a line with a
        // TevkifatKodu. Without that condition the grand total case would not come back to 118.
        ts::SatirHesapla(s, d.Alan, 0.5);
        d.Denetle(s);
    }
}

TEST_F(TeknikServisKaydi, DovizliListeFiyatiGununKuruylaAlinir) {
    // The price excludes VAT, so the 20% is added on top: 300 x 0.20 = 60.
    Stok(QStringLiteral("DVZ"), QStringLiteral("İthal parça"), 20, false);
    Fiyat(QStringLiteral("DVZ"), 10, 1);
    // KURLAR keeps the currency as a text code while prices hold its number, so the number is
    // converted before the rate is inserted.
    const QString kod = DovizKoduMetni(1);
    // Every rate column gets 30, so the result does not depend on which of them pricing reads.
    Calistir(Db(),
             {QStringLiteral("INSERT INTO KURLAR (TARIH, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, "
                             "TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS, OZEL1_ALIS, OZEL1_SATIS, OZEL2_ALIS, "
                             "OZEL2_SATIS, OZEL3_ALIS, OZEL3_SATIS) VALUES ('2026-12-01', '%1', 30, 30, 30, "
                             "30, 30, 30, 30, 30, 30, 30)")
                  .arg(kod)});
    ts::TServisSatiri s;
    ASSERT_TRUE(ts::StokSatiraYaz(Db(), s, QStringLiteral("DVZ"), QString(), Gun(2026, 12, 1)));
    EXPECT_EQ(s.DovizCinsi, 1);
    EXPECT_DOUBLE_EQ(s.DovizFiyati, 10);
    EXPECT_DOUBLE_EQ(s.DovizKuru, 30);
    EXPECT_DOUBLE_EQ(s.Fiyat, 300);
    EXPECT_DOUBLE_EQ(s.KdvTutar, 60);

    // The menu's last prices, over every account: the newest purchase line, in local money or at the
    // day's rate of the card's currency.
    Calistir(Db(),
             {QStringLiteral("UPDATE STOK SET DOVIZ_CINSI = 1 WHERE STOK_KODU = 'DVZ'"),
              QStringLiteral("INSERT INTO ISLEMLER (ISLEM_KODU, TABLO_KODU, STOK_KOD, TARIH, BIRIM_FIYAT, "
                             "SATIR_DOVIZ, SATIR_DOVIZ_FIYAT, CARI_KOD) VALUES (%1, 3, 'DVZ', "
                             "'2026-11-20', 40, 1, 2, '320 001')")
                  .arg(int(ikAlisFaturasi))});
    EXPECT_DOUBLE_EQ(
        ts::FiyatKaynaginaGoreFiyat(Db(), QStringLiteral("DVZ"), ts::fkSonAlis, Gun(2026, 12, 1)), 40);
    // 2 in the card's currency at the rate of the day asked for, 1 December: 2 x 30 = 60. The
    // purchase day, 20 November, has no rate in the table.
    EXPECT_DOUBLE_EQ(
        ts::FiyatKaynaginaGoreFiyat(Db(), QStringLiteral("DVZ"), ts::fkSonAlisDoviz, Gun(2026, 12, 1)), 60);
    // With no sale on record the price is 0, not an error.
    EXPECT_DOUBLE_EQ(
        ts::FiyatKaynaginaGoreFiyat(Db(), QStringLiteral("DVZ"), ts::fkSonSatis, Gun(2026, 12, 1)), 0);

    ts::TServisSatiri yok;
    // A code is put in first to show that a failed lookup empties the line rather than leaving the
    // old product in it.
    yok.StokKodu = QStringLiteral("X");
    EXPECT_FALSE(ts::StokSatiraYaz(Db(), yok, QStringLiteral("YOK"), QString(), Gun(2026, 12, 1)));
    EXPECT_TRUE(yok.Bos());
}

// Both lines are saved while their cards exist. Once card A is deleted, loading returns only the
// line of B, so a caller can get fewer lines than were saved.
TEST_F(TeknikServisKaydi, KartiSilinenStokSatiriYuklenmez) {
    Stok(QStringLiteral("A"), QStringLiteral("A parça"), 0, false);
    Stok(QStringLiteral("B"), QStringLiteral("B parça"), 0, false);
    std::vector<ts::TServisSatiri> satirlar(2);
    ts::StokSatiraYaz(Db(), satirlar[0], QStringLiteral("A"), QString(), Gun(2026, 12, 1));
    ts::StokSatiraYaz(Db(), satirlar[1], QStringLiteral("B"), QString(), Gun(2026, 12, 1));
    ts::TServisKaydi k = Kabul();
    const int id = ts::Kaydet(Db(), k, satirlar);
    Calistir(Db(), {"DELETE FROM STOK WHERE STOK_KODU = 'A'"});
    const auto yuklu = ts::SatirlariOku(Db(), id);
    ASSERT_EQ(yuklu.size(), 1u);
    EXPECT_EQ(yuklu[0].StokKodu, u"B");
}

// The customer's name is trimmed before it is joined on, and a blank name leaves the bare caption
// without the dash. A delivery kind outside the known ones, such as 4, gives an empty text.
TEST(TeknikServisMetinleri, AciklamaVeTurMetinleri) {
    EXPECT_EQ(ts::OtomatikAciklama(0, QStringLiteral("  Deniz Ltd. ")), u"Ürün Kabulü - Deniz Ltd.");
    EXPECT_EQ(ts::OtomatikAciklama(0, QStringLiteral("   ")), u"Ürün Kabulü");
    EXPECT_EQ(ts::OtomatikAciklama(1, QStringLiteral("Ece")), u"Servis Talebi - Ece");
    EXPECT_EQ(ts::OtomatikAciklama(2, QString()), u"Destek");
    EXPECT_EQ(ts::TeslimSekliMetni(3), u"Talimatla Başkasına Teslim Edildi");
    EXPECT_TRUE(ts::TeslimSekliMetni(4).isEmpty());
    EXPECT_EQ(ts::IslemTuruMetni(2), u"Destek (Telefon veya Uzaktan Yardım)");
}

} // namespace
