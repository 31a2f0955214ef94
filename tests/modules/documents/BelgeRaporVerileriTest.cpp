// The report tables of a printed document on a firm-year database whose documents are stored by the
// save chain: the lines with stock-card data agree with the document's totals to the kuruş, the
// received-order figures, the amounts in words, delivery addresses, balances and cheque lists.
#include "modules/documents/BelgeRaporVerileri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeZinciri.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Reads a decimal point whatever the locale, with up to the four decimals Currency keeps. value()
// takes it for granted that the text parses, so pass well-formed literals.
Currency P(const char* Metin) {
    return Currency::tryParse(QString::fromLatin1(Metin), u'.').value();
}

// Rounds to two decimals, halves away from zero. One raw unit is 0.0001, so a kuruş is 100 of
// them: 86.415 is raw 864150, plus 50 and divided by 100 gives 8642, times 100 is 86.42. Integer
// division cuts towards zero, hence the branch for negatives: adding 50 to -864150 would end at
// -86.41.
Currency yuvarla2(Currency c) {
    const int64_t r = c.raw();
    return Currency::fromRaw((r >= 0 ? (r + 50) / 100 : (r - 50) / 100) * 100);
}

// The cases save documents through fZincir, let the report functions fill the in-memory tables
// under fOrtak->Raporlar, and compare those tables as text through Tablo. The report functions get
// no connection as an argument, which is why SetUp sets the global Ortak and the session's
// FirmaVeritabani. fKendiKopyasi stays false, so the rows live in the shared database and are
// cleared by prefix.
class BelgeRaporVerileri : public TBelgeTesti {
protected:
    // The base class goes first because Db() dereferences the connection it opens. fOrtak is built
    // on fTasarim, so the design gets its database before that, and fZincir takes the counter
    // service by reference, so fSayac precedes it.
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
        Ortak = fOrtak.get();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<TBelgeZinciri>(Db(), *fSayac, nullptr);
        // Clears by prefix before the same fixed rows go in again. The movements matter as much as
        // the cards: the account line of 454.51 that the invoice case saves for RC-1 would
        // otherwise count in the balance another case expects to be 250. RS-1 has a second unit, a
        // barcode and a weight; RS-2 has none of these, so the empty columns are checked too.
        Calistir(Db(),
                 {QStringLiteral("DELETE FROM STOK WHERE STOK_KODU STARTING WITH 'RS-'"),
                  QStringLiteral("DELETE FROM CARI WHERE KODU STARTING WITH 'RC-'"),
                  QStringLiteral("DELETE FROM CARI_ADRES WHERE CARI_KODU STARTING WITH 'RC-'"),
                  QStringLiteral("DELETE FROM ISLEMLER WHERE CARI_KOD STARTING WITH 'RC-' OR STOK_KOD "
                                 "STARTING WITH 'RS-'"),
                  QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BARKOD, BIRIM, BIRIM2, "
                                 "BIRIM1_KAC_BIRIM2, AGIRLIK) VALUES (98001, 'RS-1', 'Çay Bardağı', "
                                 "'8690001', 'Adet', 'Koli', 12, 0.25)"),
                  QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BIRIM) VALUES (98002, 'RS-2', "
                                 "'Gazoz', 'Şişe')"),
                  QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BIRIM) VALUES (98003, 'RS-3', "
                                 "'Sürahi', 'Adet')"),
                  QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, ADI_SOYADI, ADRES1, ADRES2, "
                                 "ADRES_ILILCE, VERGI_DAIRESI, VERGI_NO_TCNO) VALUES (98001, 'RC-1', "
                                 "'Işık Gıda', 'Ömer Işık', 'Çarşı Cd.', 'No 3', 'Merkez/Çorum', "
                                 "'Çorum', '1112223334')")});
    }
    // Undone from the user to the used: the chain before the counter it refers to, the global
    // Ortak before the object it points to. fTasarim is a member and lives until the fixture is
    // destroyed, so its database pointer is cleared here, ahead of the base class dropping the
    // connection.
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        Ortak = nullptr;
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }

    // A cleared line with its document code and table code. In these cases table code 3 is a stock
    // line, 1 an account line and 23 the line of a received order; amounts and quantities are the
    // caller's to fill.
    static TIslemKaydi Satir(int IslemKodu, int TabloKodu) {
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = IslemKodu;
        s.TABLO_KODU = TabloKodu;
        s.TARIH = TDateTime(45352);
        return s;
    }
    // The cases add Satirlar themselves and take the document id from what BelgeKaydet returns.
    // Header and lines share one fixed date.
    static TBelgeKaydi Belge(int IslemKodu, const QString& BelgeNo) {
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.BELGE_NO = BelgeNo;
        b.Baslik.TARIH = TDateTime(45352);
        return b;
    }
    // A stock line as the document screen works it out: gross, chained discount, ÖTV on the
    // net, VAT on net plus ÖTV, each rounded to the kuruş; the foreign figures at rate 30.
    static TIslemKaydi StokSatiri(const QString& Kod, double Miktar, Currency Fiyat, Currency Isk1,
                                  Currency Isk2, Currency Otv, Currency Kdv) {
        TIslemKaydi s = Satir(13, 3);
        s.STOK_KOD = Kod;
        s.CARI_KOD = QStringLiteral("RC-1");
        s.CIKAN_MIKTAR = Miktar;
        s.BIRIM_FIYAT = Fiyat.toDouble();
        // 7 pieces at 12.345 are 86.415, stored as 86.42. The amounts below start from this
        // rounded gross.
        s.TOPLAM = yuvarla2(Fiyat * Currency::fromDouble(Miktar));
        s.ISKONTO_ORAN1 = Isk1;
        s.ISKONTO_ORAN2 = Isk2;
        // The second rate works on what the first one left: 240 less 10% is 216, less 5% of 216
        // (10.80) is 205.20. The discount is then 34.80, not the 36 that 15% at once would give.
        const Currency net1 = s.TOPLAM - yuvarla2(s.TOPLAM * Isk1 / Currency(100));
        const Currency net = net1 - yuvarla2(net1 * Isk2 / Currency(100));
        s.ISKONTO_TUTAR = s.TOPLAM - net;
        s.ALACAK = net;
        s.OTV_ORAN = Otv;
        // On a net of 99.99 at 10% the ÖTV is 9.999, kept as 10.00; the VAT base is then 109.99,
        // whose 10% is 10.999, kept as 11.00. The VAT needs the rounded ÖTV, so this line has to
        // come first.
        s.OTV_TUTAR = yuvarla2(net * Otv / Currency(100));
        s.KDV_ORAN = Kdv;
        s.KDV_TUTAR = yuvarla2((net + s.OTV_TUTAR) * Kdv / Currency(100));
        s.ORJINAL_DOVIZ = 1;
        s.DOVIZ_CINSI = 1;
        s.DOVIZ_KURU = 30;
        s.BIRIM_FIYAT_DOVIZ = Fiyat.toDouble() / 30;
        // Rounds amount by amount, so a foreign line total is a sum of rounded parts: 8.00 - 1.16
        // + 1.37 = 8.21 for the first invoice line.
        auto doviz = [](Currency c) { return yuvarla2(c / Currency(30)); };
        s.DOVIZ_TOPLAM = doviz(s.TOPLAM);
        s.DOVIZ_ISKONTO_TUTAR = doviz(s.ISKONTO_TUTAR);
        s.DOVIZ_OTV_TUTAR = doviz(s.OTV_TUTAR);
        s.DOVIZ_KDV_TUTAR = doviz(s.KDV_TUTAR);
        return s;
    }
    // One string per row, the fields joined by a bar, so a whole table compares with a list in one
    // step, row order included. Moves the cursor of T and leaves it at the end; an empty table
    // gives an empty list.
    QStringList Tablo(TDataSet& T, const QStringList& Alanlar) {
        QStringList r;
        for (T.First(); !T.Eof(); T.Next()) {
            QStringList s;
            for (const QString& a : Alanlar)
                s << T.FieldByName(a)->AsString();
            r << s.join(u'|');
        }
        return r;
    }

    // Declared before fOrtak, which is given its address: members are destroyed in reverse order,
    // so the design outlives it.
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TBelgeZinciri> fZincir;
};

// A sales invoice in dollars with three VAT rates, a chained discount, an ÖTV line and a line in the
// second unit: what the print reads adds up to what the document stored.
TEST_F(BelgeRaporVerileri, InvoiceLinesAgreeWithTheDocumentTotals) {
    TBelgeKaydi b = Belge(13, QStringLiteral("RF-1"));
    TIslemKaydi koli = StokSatiri(QStringLiteral("RS-1"), 24, P("10"), P("10"), P("5"), P("0"), P("20"));
    koli.BIRIM_NO = 1; // entered as 2 boxes of 12 at 120
    // Both ways of stating the line must give the same gross: 2 x 120 = 24 x 10 = 240. The print
    // is expected to show the entered unit, while CIKAN_MIKTAR keeps the 24 pieces.
    koli.MIKTAR2 = 2;
    koli.BIRIM_FIYAT2 = 120;
    b.Satirlar = {koli, StokSatiri(QStringLiteral("RS-2"), 3, P("33.33"), P("0"), P("0"), P("10"), P("10")),
                  StokSatiri(QStringLiteral("RS-1"), 7, P("12.345"), P("0"), P("0"), P("0"), P("1"))};
    TIslemListesiKaydi& h = b.Baslik;
    h.CARI_KOD = QStringLiteral("RC-1");
    h.ORJINAL_DOVIZ = 1;
    h.DOVIZ_CINSI = 1;
    // The header is the sum of rounded lines: 246.24 + 120.99 + 87.28 = 454.51, and in dollars
    // 8.21 + 4.03 + 2.91 = 15.15. Taxes worked out again on the header's sums could differ from
    // this by a kuruş.
    for (const TIslemKaydi& s : b.Satirlar) {
        h.BRUT_TUTAR += s.TOPLAM;
        h.ISKONTO_TUTAR += s.ISKONTO_TUTAR;
        h.OTV += s.OTV_TUTAR;
        h.KDV_TUTAR += s.KDV_TUTAR;
        h.TUTAR += s.ALACAK + s.OTV_TUTAR + s.KDV_TUTAR;
        h.DOVIZ_TUTAR += s.DOVIZ_TOPLAM - s.DOVIZ_ISKONTO_TUTAR + s.DOVIZ_OTV_TUTAR + s.DOVIZ_KDV_TUTAR;
    }
    // The account line debits the customer with the grand total. It is put in front of the stock
    // lines, so the report has to pick lines by table code and not by position.
    TIslemKaydi cari = Satir(13, 1);
    cari.CARI_KOD = QStringLiteral("RC-1");
    cari.BORC = h.TUTAR;
    cari.DOVIZLI_BORC = h.DOVIZ_TUTAR;
    b.Satirlar.insert(b.Satirlar.begin(), cari);
    const int id = fZincir->BelgeKaydet(b);
    // The loop above and the report could agree on a wrong sum; this fixed figure ties both to a
    // total worked out by hand.
    ASSERT_EQ(h.TUTAR, P("454.51"));

    BelgeSatirRaporVerileri(fOrtak->dsIslem, id, 13, false);
    TMemData& m = fOrtak->Raporlar.memStok;
    ASSERT_EQ(m.RecordCount(), 3) << "the account line is no printed line";
    EXPECT_FALSE(fOrtak->dsIslem.Active());
    Currency genel, kdv, isk, brut, otv, genelDoviz;
    for (m.First(); !m.Eof(); m.Next()) {
        auto para = [&](const char* a) { return m.FieldByName(QString::fromLatin1(a))->AsCurrency(); };
        auto sayi = [&](const char* a) { return m.FieldByName(QString::fromLatin1(a))->AsFloat(); };
        genel += para("GenelToplam");
        kdv += para("KDVTutar");
        isk += para("IskTutar");
        brut += para("Tutar");
        otv += para("OTVtutar");
        genelDoviz += para("GenelToplamDoviz");
        // Compared without tolerance, since the parts are already rounded: 205.20 + 41.04 + 0 =
        // 246.24.
        EXPECT_EQ(para("GenelToplam"), para("AraToplam") + para("KDVTutar") + para("OTVtutar"));
        // The first line prints as 2 boxes at 144 with VAT, 288, less 34.80 x 1.20 = 41.76, which
        // is 246.24. The ÖTV line is left out because quantity, price and VAT alone miss the ÖTV:
        // 3 x 33.33 x 1.10 is 109.99, while the line comes to 120.99.
        if (para("OTVtutar") == Currency()) {
            // Quantity × price with VAT, less the discount with VAT, is the line's total with VAT.
            const Currency kdvli = Currency::fromDouble(sayi("Miktar") * sayi("FiyatiKDVDahil"));
            EXPECT_EQ(yuvarla2(kdvli - para("IskTutarKDVDahil")), para("GenelToplam"))
                << m.FieldByName(QStringLiteral("StokKodu"))->AsString().toStdString();
        }
    }
    EXPECT_EQ(genel, h.TUTAR);
    EXPECT_EQ(genel, cari.BORC);
    EXPECT_EQ(kdv, h.KDV_TUTAR);
    EXPECT_EQ(isk, h.ISKONTO_TUTAR);
    EXPECT_EQ(brut, h.BRUT_TUTAR);
    EXPECT_EQ(otv, h.OTV);
    EXPECT_EQ(genelDoviz, h.DOVIZ_TUTAR) << "the foreign grand total holds the ÖTV too";

    // The total rate 14,5 is 100 - 100 x 0.90 x 0.95. Second-unit quantities follow from 12 pieces
    // to a box: 24 / 12 = 2 and 7 / 12 = 0,5833. Weights are 24 x 0.25 = 6 and 7 x 0.25 = 1,75.
    EXPECT_EQ(
        Tablo(m, {"StokKodu", "StokAdi", "Birim", "Miktar", "Fiyati", "Birim1Miktar", "Birim2Miktar",
                  "IskOraniToplam", "OrjinalBelge", "DovizCinsi", "Barkod", "BirimAgirligiToplam"}),
        QStringList({QStringLiteral("RS-1|Çay Bardağı|Koli|2|120|24|2|14,5|Doviz|USD|8690001|6"),
                     QStringLiteral("RS-2|Gazoz|Şişe|3|33,33|3||0|Doviz|USD||0"),
                     QStringLiteral("RS-1|Çay Bardağı|Adet|7|12,345|7|0,5833|0|Doviz|USD|8690001|1,75")}));

    // Filled again from scratch; a negative id leaves the table alone.
    BelgeSatirRaporVerileri(fOrtak->dsIslem, id, 13, false);
    // Appending instead of refilling would make this 6.
    EXPECT_EQ(m.RecordCount(), 3);
    BelgeSatirRaporVerileri(fOrtak->dsIslem, -1, 13, false);
    EXPECT_EQ(m.RecordCount(), 3);
}

// Of the 10 ordered, 3 are invoiced, so 7 remain and 3 have gone. Stock on hand is 7 bought - 3
// invoiced = 4; neither the order itself nor the 100 of the deleted document counts. Shipping the
// remaining 7 from a stock of 4 needs 3 more, hence 7, 3, 4, 3 in the expected row.
TEST_F(BelgeRaporVerileri, OrderLinePrintsWhatIsLeftToShip) {
    // Received order: 10 of RS-3. Bought 7 (and 100 on a deleted document), invoiced 3 of the order.
    TBelgeKaydi siparis = Belge(17, QStringLiteral("SIP-1"));
    TIslemKaydi s = Satir(17, 23);
    s.STOK_KOD = QStringLiteral("RS-3");
    s.CIKAN_MIKTAR = 10;
    // The key of the order line. The invoice line below carries the same value, which ties its 3
    // pieces to this order.
    s.SATIR_ID = 88001;
    s.BELGE_NO = siparis.Baslik.BELGE_NO; // the lines carry the document's number, as the screen writes them
    siparis.Satirlar = {s};
    const int siparisId = fZincir->BelgeKaydet(siparis);

    TBelgeKaydi alis = Belge(12, QStringLiteral("AL-1"));
    TIslemKaydi a = Satir(12, 3);
    a.STOK_KOD = QStringLiteral("RS-3");
    a.GIREN_MIKTAR = 7;
    alis.Satirlar = {a};
    fZincir->BelgeKaydet(alis);
    TBelgeKaydi silinen = Belge(66, QStringLiteral("AL-2"));
    // Reuses the purchase line, so stock code and date stay the same while document code and
    // quantity change.
    a.ISLEM_KODU = 66;
    a.GIREN_MIKTAR = 100;
    silinen.Satirlar = {a};
    fZincir->BelgeKaydet(silinen);

    TBelgeKaydi fatura = Belge(13, QStringLiteral("RF-2"));
    TIslemKaydi f = Satir(13, 3);
    f.STOK_KOD = QStringLiteral("RS-3");
    f.CIKAN_MIKTAR = 3;
    f.SATIR_ID = 88001;
    fatura.Satirlar = {f};
    const int faturaId = fZincir->BelgeKaydet(fatura);

    BelgeSatirRaporVerileri(fOrtak->DataSet, siparisId, 17, false);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memStok, {"StokKodu", "ASiparisKalanMiktar", "ASiparisGidenMiktar",
                                               "GercekStokMiktari", "ASiparisGereken", "SiparisNo"}),
              QStringList({QStringLiteral("RS-3|7|3|4|3|SIP-1")}));
    EXPECT_FALSE(fOrtak->Raporlar.vbKalanAlinanSiparis.Active());

    // Refills the same memStok, so the empty ASiparisKalanMiktar also shows that the 7 of the
    // order's print was not carried over.
    BelgeSatirRaporVerileri(fOrtak->DataSet, faturaId, 13, false);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memStok, {"SiparisNo", "ASiparisKalanMiktar"}),
              QStringList({QStringLiteral("SIP-1|")}))
        << "the invoice names its order; the order figures belong to the order's own print";
    EXPECT_EQ(SiparisNoBul(88001), QStringLiteral("SIP-1"));
    EXPECT_EQ(SiparisNoBul(0), QString()) << "a line from no order names none";
}

// A transfer has two stock lines for the same goods, out of D1 and into D2, and the report keeps
// the incoming one; otherwise the 5 pieces would be printed twice. A production slip goes the
// other way round: the outgoing raw material is printed and the finished product is not.
TEST_F(BelgeRaporVerileri, TransferAndProductionPrintOneSide) {
    TBelgeKaydi transfer = Belge(57, QStringLiteral("TR-1"));
    TIslemKaydi cik = Satir(57, 3), gir = Satir(57, 3);
    cik.STOK_KOD = gir.STOK_KOD = QStringLiteral("RS-3");
    cik.CIKAN_MIKTAR = 5;
    cik.DEPO_KOD = QStringLiteral("D1");
    gir.GIREN_MIKTAR = 5;
    gir.DEPO_KOD = QStringLiteral("D2");
    transfer.Satirlar = {cik, gir};
    BelgeSatirRaporVerileri(fOrtak->dsIslem, fZincir->BelgeKaydet(transfer), 57, false);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memStok, {"Depo", "Miktar"}), QStringList({QStringLiteral("D2|5")}));

    TBelgeKaydi uretim = Belge(64, QStringLiteral("UR-1"));
    TIslemKaydi mamul = Satir(64, 3), hammadde = Satir(64, 3);
    mamul.STOK_KOD = QStringLiteral("RS-1");
    mamul.GIREN_MIKTAR = 1;
    // 999 here and 1 in the material's TOPLAM are there to be ignored: the printed amount must be
    // the material's ALACAK of 40.
    mamul.TOPLAM = Currency(999);
    hammadde.STOK_KOD = QStringLiteral("RS-3");
    hammadde.CIKAN_MIKTAR = 2;
    hammadde.TOPLAM = Currency(1);
    hammadde.ALACAK = Currency(40);
    uretim.Satirlar = {mamul, hammadde};
    BelgeSatirRaporVerileri(fOrtak->dsIslem, fZincir->BelgeKaydet(uretim), 64, false);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memStok, {"StokKodu", "Tutar"}),
              QStringList({QStringLiteral("RS-3|40")}));
}

// The rate of a chain is 100 less what is left after its steps: 10 and 10 leave 81, so 19, and the
// zero in front changes nothing. After 100 nothing is left for the 50 to reduce. Three times
// 33.3333 leaves 29.6297, so 70.3703 at four decimals. Rates not listed are zero, as the rest of a
// braced std::array is value-initialised.
TEST_F(BelgeRaporVerileri, ChainedDiscountRate) {
    const std::pair<std::array<Currency, 8>, const char*> durumlar[] = {
        {{P("10"), P("5")}, "14.5"},
        {{}, "0"},
        {{P("0"), P("10"), P("10")}, "19"},
        {{P("100"), P("50")}, "100"},
        {{P("33.3333"), P("33.3333"), P("33.3333")}, "70.3703"},
    };
    for (const auto& [oranlar, beklenen] : durumlar)
        EXPECT_EQ(ZincirIskontoOrani(oranlar), P(beklenen)) << beklenen;
}

TEST_F(BelgeRaporVerileri, VoucherRowsWithAmountsInWords) {
    TBelgeKaydi b = Belge(1, QStringLiteral("MK-1"));
    TIslemKaydi usd = Satir(1, 1), tl = Satir(1, 2);
    usd.CARI_KOD = QStringLiteral("RC-1");
    // ORJINAL_DOVIZ decides which amount leads. With it set, the row prints 125,5 USD and gives
    // 3765 TL (125.5 x 30) as the counter value; without it, as on tl, 125,5 TL leads and 3,5 EUR
    // is the counter value. One line is a credit and the other a debit, so the amount has to be
    // found on either side.
    usd.ORJINAL_DOVIZ = 1;
    usd.DOVIZ_CINSI = 1;
    usd.DOVIZ_KURU = 30;
    usd.DOVIZLI_ALACAK = P("125.5");
    usd.ALACAK = P("3765");
    tl.BORC = P("125.5");
    tl.DOVIZ_CINSI = 4;
    tl.DOVIZLI_BORC = P("3.5");
    b.Satirlar = {usd, tl};
    RaporDegerleriDoldur(fZincir->BelgeKaydet(b));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memDegerler,
                    {"OrjinalBelge", "DovizCinsi", "Tutar", "TutarDovizCinsi", "DovizKarsiligi",
                     "DovizKarsiligiDovizCinsi", "YaziylaTurkce", "YaziylaIngilizce"}),
              QStringList({QStringLiteral("DÖVİZ|USD|125,5|USD|3765|TL|YüzYirmiBeş, Elli USD|One Hundred "
                                          "Twenty-Five $, Fifty Cents"),
                           QStringLiteral("TL|EUR|125,5|TL|3,5|EUR|YüzYirmiBeş TL, Elli Kuruş|One Hundred "
                                          "Twenty-Five ₺, Fifty Kuruş")}));
}

// Two address rows share the code DEPO: the single record takes the first, the table for the print
// lists both. The MERKEZ row is there to be passed over, since that code stands for the customer's
// card.
TEST_F(BelgeRaporVerileri, DeliveryPartyFromTheAddressOrTheCard) {
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO CARI_ADRES (ID, CARI_KODU, ADRES_KODU, UNVAN, ADRES1, ADRES2, "
                        "ADRES_ILILCE, VERGI_DAIRESI, VERGITCNO) VALUES (98001, 'RC-1', 'DEPO', "
                        "'Işık Gıda Depo', 'Sanayi', 'Blok 2', 'Sungurlu/Çorum', 'Sungurlu', '5')"),
         QStringLiteral("INSERT INTO CARI_ADRES (ID, CARI_KODU, ADRES_KODU, UNVAN) VALUES (98002, 'RC-1', "
                        "'DEPO', 'İkinci depo')"),
         QStringLiteral("INSERT INTO CARI_ADRES (ID, CARI_KODU, ADRES_KODU, UNVAN) VALUES (98003, 'RC-1', "
                        "'MERKEZ', 'Kullanılmayan')")});
    auto metin = [](const TTeslimEdenBilgisi& b) {
        return QStringList{b.Unvani, b.Adresi, b.IlIlce, b.VergiDairesi, b.VergiTcNo}.join(u'|');
    };
    // On the card, title and personal name are joined by a space, and so are the two address
    // lines.
    const QString kart = QStringLiteral("Işık Gıda Ömer Işık|Çarşı Cd. No 3|Merkez/Çorum|Çorum|1112223334");
    TTeslimEdenBilgisi b;
    TeslimEdenBilgisiAl(QStringLiteral("RC-1"), QStringLiteral("DEPO"), b);
    EXPECT_EQ(metin(b), QStringLiteral("Işık Gıda Depo|Sanayi Blok 2|Sungurlu/Çorum|Sungurlu|5"));
    // No code, the head office in either letter case, and a code without a row all fall back to
    // the card. b is reused, so a field left over from the DEPO address would show.
    for (const char* kod : {"", "merkez", "MERKEZ", "YOK"}) {
        TeslimEdenBilgisiAl(QStringLiteral("RC-1"), QString::fromLatin1(kod), b);
        EXPECT_EQ(metin(b), kart) << kod;
    }
    // A blank customer code empties the record that still holds the card: five empty fields, hence
    // four bars.
    TeslimEdenBilgisiAl(QStringLiteral("  "), QStringLiteral("DEPO"), b);
    EXPECT_EQ(metin(b), QStringLiteral("||||"));

    TeslimCariBilgileriDoldur(QStringLiteral("RC-1"), QStringLiteral("DEPO"));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memCariAdres, {"Unvani"}),
              QStringList({QStringLiteral("Işık Gıda Depo"), QStringLiteral("İkinci depo")}));
    TeslimCariBilgileriDoldur(QStringLiteral("RC-1"), QStringLiteral("Merkez"));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memCariAdres, {"Unvani", "Adres", "VergiTcNo"}),
              QStringList({QStringLiteral("Işık Gıda Ömer Işık|Çarşı Cd. No 3|1112223334")}));
    // The row left by the call before has to go as well.
    TeslimCariBilgileriDoldur(QString(), QStringLiteral("DEPO"));
    EXPECT_EQ(fOrtak->Raporlar.memCariAdres.RecordCount(), 0);
}

TEST_F(BelgeRaporVerileri, BalanceBeforeAndAfterTheDocument) {
    TBelgeKaydi b = Belge(13, QStringLiteral("RF-3"));
    TIslemKaydi c = Satir(13, 1);
    c.CARI_KOD = QStringLiteral("RC-1");
    c.BORC = P("250");
    c.DOVIZLI_BORC = P("8.33");
    b.Satirlar = {c};
    fZincir->BelgeKaydet(b);
    TBelgeKaydi silinen = Belge(66, QStringLiteral("RF-4"));
    c.ISLEM_KODU = 66;
    c.BORC = P("1000");
    silinen.Satirlar = {c};
    fZincir->BelgeKaydet(silinen);

    // The earlier balance is the present one less the document's own amounts, which the caller
    // passes in: 250 - 250 = 0 and 8.33 - 8.33 = 0. If the 1000 on code 66 counted, SonBakiye
    // would be 1250.
    RaporCariBakiyeDoldur(QStringLiteral("RC-1"), P("250"), P("8.33"));
    const QStringList alanlar = {"SonBakiye", "OncekiBakiye", "SonBakiyeDoviz", "OncekiBakiyeDoviz",
                                 "BakiyeTuru"};
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memCariBakiye, alanlar),
              QStringList({QStringLiteral("250|0|8,33|0|Borç Bakiyesi")}))
        << "the deleted document moves no balance";

    TBelgeKaydi tahsilat = Belge(1, QStringLiteral("MK-2"));
    // c still carries the amounts of the deleted document, so its debits are cleared before the
    // credits are set; 250 - 250 then closes the account.
    c.ISLEM_KODU = 1;
    c.BORC = Currency();
    c.ALACAK = P("250");
    c.DOVIZLI_BORC = Currency();
    c.DOVIZLI_ALACAK = P("8.33");
    tahsilat.Satirlar = {c};
    fZincir->BelgeKaydet(tahsilat);
    RaporCariBakiyeDoldur(QStringLiteral("RC-1"), Currency(), Currency());
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memCariBakiye, {"SonBakiye", "BakiyeTuru"}),
              QStringList({QStringLiteral("0|Bakiyesiz")}));
    EXPECT_EQ(BakiyeTuruMetni(P("-0.01")), QStringLiteral("Alacak Bakiyesi"));

    // An empty account code empties the table, unlike the member's variant further down.
    RaporCariBakiyeDoldur(QString(), Currency(), Currency());
    EXPECT_EQ(fOrtak->Raporlar.memCariBakiye.RecordCount(), 0);
    // A member's dues: an empty number leaves the table as it was.
    Calistir(Db(),
             {QStringLiteral("DELETE FROM ISLEMLER WHERE UYE_NO = '7702'"),
              QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, BORC) "
                             "VALUES (98101, 98101, 80, 34, '7702', 60)")});
    RaporUyeBakiyeDoldur(QStringLiteral("7702"), P("60"));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memCariBakiye, {"SonBakiye", "OncekiBakiye", "BakiyeTuru"}),
              QStringList({QStringLiteral("60|0|Borç Bakiyesi")}));
    RaporUyeBakiyeDoldur(QString(), P("60"));
    EXPECT_EQ(fOrtak->Raporlar.memCariBakiye.RecordCount(), 1);
    // The member's row has no RC- or RS- code, so the clearing in SetUp would not reach it.
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLER WHERE UYE_NO = '7702'")});
}

TEST_F(BelgeRaporVerileri, ChequeListsOfASlip) {
    // The yearly rate comes from the settings and not from the caller; it is expected again in
    // YillikFaizOrani below.
    Ayarlar().Degerler[QStringLiteral("YILLIK_FAIZ")] = Variant(Currency(45));
    // KAMBIYO is not among the tables SetUp clears, so the case removes its three fixed IDs
    // itself, here and at the end. The maturities do not follow the order of the IDs, and Ç-3 has
    // no customer; the sorted list below depends on both.
    Calistir(Db(),
             {QStringLiteral("DELETE FROM KAMBIYO WHERE ID BETWEEN 98001 AND 98003"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, BELGE_NO, VADESI, TUTAR) VALUES (98001, "
                             "'RC-1', 'Ç-1', '2024-05-01', 100)"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, CARI_KOD, BELGE_NO, VADESI, TUTAR) VALUES (98002, "
                             "'RC-1', 'Ç-2', '2024-03-01', 200)"),
              QStringLiteral("INSERT INTO KAMBIYO (ID, BELGE_NO, VADESI, TUTAR) VALUES (98003, 'Ç-3', "
                             "'2024-04-01', 300)")});
    // The trailing comma is tolerated. FetchAll comes before the count so that it covers the whole
    // result.
    RaporKambiyoListesiAc(QStringLiteral("98001,98002,"));
    fOrtak->Raporlar.RaporKambiyo.FetchAll();
    EXPECT_EQ(fOrtak->Raporlar.RaporKambiyo.RecordCount(), 2);
    // The piece before the comma is not an integer and is dropped whole, so the list is empty: not
    // even 98003 is shown.
    RaporKambiyoListesiAc(QStringLiteral("98003) OR (1=1,"));
    EXPECT_TRUE(fOrtak->Raporlar.RaporKambiyo.IsEmpty()) << "only integers reach the query";
    RaporKambiyoListesiAc(QString());
    EXPECT_TRUE(fOrtak->Raporlar.RaporKambiyo.IsEmpty());

    // Sorted by maturity, 1 March, 1 April, 1 May, whatever the order of the IDs passed in. Ç-3
    // has no customer title, yet the paper stays in the list.
    KambiyoVadeHesapla({98001, 98002, 98003}, P("575.25"), TDateTime(45383));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporKambiyo, {"BELGE_NO", "CARI_UNVANI"}),
              QStringList({QStringLiteral("Ç-2|Işık Gıda"), QStringLiteral("Ç-3|"),
                           QStringLiteral("Ç-1|Işık Gıda")}));
    TMemData& ek = fOrtak->Raporlar.RaporKambiyoMem;
    // One summary row for the whole slip: the value and the average date are taken over as passed
    // in.
    ASSERT_EQ(ek.RecordCount(), 1);
    EXPECT_EQ(ek.FieldByName(QStringLiteral("BugunkuDeger"))->AsCurrency(), P("575.25"));
    EXPECT_EQ(ek.FieldByName(QStringLiteral("YillikFaizOrani"))->AsCurrency(), Currency(45));
    EXPECT_EQ(ek.FieldByName(QStringLiteral("OrtalamaVade"))->AsDateTime(), TDateTime(45383));
    fOrtak->Raporlar.RaporKambiyo.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM KAMBIYO WHERE ID BETWEEN 98001 AND 98003")});
}

} // namespace
