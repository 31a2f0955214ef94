// The document lists on documents written by real saves: the lists' queries and filters, cancelling
// and undoing a document row by row, converting dispatch notes and what the conversion dialog and
// the linked-documents list then show, bulk invoicing, the shipping state of orders in the order
// lists, the picker and the remaining orders, and the delivery plan.
#include "modules/documents/BelgeListeleri.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeSatirlari.h"
#include "modules/documents/FaturaKaydi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"

using namespace BelgeTest;
using namespace BelgeListeleri;
using namespace FaturaEkrani;
using FaturaKaydi::TFaturaKaydedici;

namespace {

class BelgeListeleriTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The screen is registered globally and by address, so it has to be withdrawn before this
        // fixture goes; TearDown does that.
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        fEkran.Cevap = Kitaplik::dgEvet; // past the dispatch date's notice
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fOkuyucu = std::make_unique<TTestKontrolOkuyucu>(Db());
        // The saver is built last because it works with the counter service, the journal and the
        // control reader made before it.
        fKaydedici = std::make_unique<TFaturaKaydedici>(Db(), *fSayac, &fYevmiye, *fOkuyucu);
    }
    void TearDown() override {
        // Released in the reverse order, so the saver never outlives what it was given.
        fKaydedici.reset();
        fOkuyucu.reset();
        fSayac.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        TBelgeTesti::TearDown();
    }
    void Cari(const QString& Kod, const QString& Unvan = QStringLiteral("LİSTE TİCARET")) {
        // Update-or-insert on the code lets a test name the same account again without a
        // duplicate.
        Calistir(Db(), {QStringLiteral(
                            "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('%1', '%2', 0) "
                            "MATCHING (KODU)")
                            .arg(Kod, Unvan)});
    }
    // A document of the kind to the account, one line per quantity (stock FKS18 at 100 + 18 %).
    TFaturaEkrani Belge(FaturaTurleri::TFaturaFrameTipi Tip, const QString& No, const QString& Cari,
                        const std::vector<double>& Miktarlar, const std::vector<int>& SatirIDleri = {}) {
        // Starts from the sample cash sale and turns it into a document on open account: the
        // payment kind changes, the cash box is cleared and the sample's lines are dropped.
        TFaturaEkrani b = NakitSatis(No, Cari);
        b.Tip = Tip;
        b.aOdemeSekli = osAcikHesap;
        b.aKasaKodu.clear();
        b.aIrsaliyeNo = No;
        b.aIrsaliyeTarihi = b.aTarih;
        b.Hesap.Satirlar.clear();
        for (double m : Miktarlar)
            b.Hesap.Satirlar.push_back(OrnekSatir(QStringLiteral("FKS18"), m, 100, 18));
        // An identity ties a line to the line it comes from, such as a dispatch line to its order
        // line. When given, there must be one per quantity, in the same order.
        b.grFaturaSatirID = SatirIDleri;
        // The totals depend on the lines, so this comes after the last change to them.
        SatirlariHesapla(b);
        return b;
    }
    // The save also fills in the caller's document: IslemID, and the line identities in
    // grFaturaSatirID that later documents refer to. A failure is reported with the saver's error
    // and the messages shown on the screen, but the test goes on.
    int Kaydet(TFaturaEkrani& b) {
        FaturaKaydi::TKaydetSonucu s;
        EXPECT_TRUE(fKaydedici->Kaydet(b, false, false, &s))
            << s.Hata.toStdString() << fEkran.Al().join(u';').toStdString();
        return b.IslemID;
    }

public:
    // An invoice made from the notes the way the document screen converts: their lines, with their
    // line identities, and the notes as sources.
    int Donustur(FaturaTurleri::TFaturaFrameTipi Tip, const QString& No, const QString& Cari,
                 const std::vector<int>& Kaynaklar, int KaynakTuru, TDateTime Tarih = {}) {
        // Begins without lines; the loop below takes them from the source documents.
        TFaturaEkrani b = Belge(Tip, No, Cari, {});
        // An empty date keeps the sample's own. A given one sets the document date and the
        // transaction date together.
        if (!Tarih.isEmpty()) b.aTarih = b.aIslemTarihi = Tarih;
        for (int k : Kaynaklar)
            for (auto& s : BelgeSatirlari::SatirlariOku(Db(), nullptr, k, Tip, KaynakTuru, 31)) {
                // The two lists run in parallel, so each line is added together with its identity.
                // Without the identities the new document could not be traced back to its notes or
                // to the orders behind them.
                b.Hesap.Satirlar.push_back(s.Hucre);
                b.grFaturaSatirID.push_back(s.grFaturaSatirID);
            }
        SatirlariHesapla(b);
        // Naming the sources makes the save mark them as converted. The copied lines alone would
        // not say which documents were used up.
        b.DonusturulecekIslemIDler = Kaynaklar;
        return Kaydet(b);
    }

protected:
    QStringList Sql(const QString& s) { return Satirlar(Db(), s); }
    QStringList Sutun(const TListeSorgusu& q, const char* Ad) { return Sutun(Calistir(Db(), q), Ad); }
    // Values are trimmed so that padded text columns compare equal to plain strings. The overload
    // above runs the query first and then comes here.
    static QStringList Sutun(const std::vector<TSatir>& Satirlar, const char* Ad) {
        QStringList r;
        for (const TSatir& s : Satirlar)
            r << s.value(QString::fromLatin1(Ad)).toString().trimmed();
        return r;
    }

    // The screen and the journal are plain members declared before the saver, so they exist for as
    // long as it does.
    TKayitliEkran fEkran;
    TSahteYevmiye fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TTestKontrolOkuyucu> fOkuyucu;
    std::unique_ptr<TFaturaKaydedici> fKaydedici;
};

// What the invoice list's commands read before they act: the account's branches in the order
// added, whether a row's document is still there and its date, and the products of the selected
// documents, one entry each with its quantities summed over the documents.
TEST_F(BelgeListeleriTest, CommandsReadBranchesDocumentsAndTheProductsSummed) {
    // Three branches are added in an order that is not alphabetical, so the expected list shows
    // that insertion order is kept.
    Cari(QStringLiteral("LST-A"));
    for (const char* a : {"ŞUBE2", "DEPO", "ŞUBE1"})
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO CARI_ADRES (CARI_KODU, ADRES_KODU) VALUES ('LST-A', '%1')")
                      .arg(QString::fromUtf8(a))});
    EXPECT_EQ(CariAdresKodlari(Db(), QStringLiteral("LST-A")),
              QStringList({QStringLiteral("ŞUBE2"), QStringLiteral("DEPO"), QStringLiteral("ŞUBE1")}));
    EXPECT_TRUE(CariAdresKodlari(Db(), QStringLiteral("YOK")).isEmpty());

    // One product has a second unit at 12 to 1, the other has neither a second unit nor a ratio,
    // which covers both ways of giving Birim2 and Miktar2.
    for (const char* s :
         {"UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, BIRIM2, BIRIM1_KAC_BIRIM2) "
          "VALUES ('FKS18', 'Çay', 'Adet', 'Koli', 12) MATCHING (STOK_KODU)",
          "UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('LST2', 'Şeker', "
          "'Kg') MATCHING (STOK_KODU)"})
        Calistir(Db(), {QString::fromUtf8(s)});
    TFaturaEkrani b1 = Belge(FaturaTurleri::ftSatis, QStringLiteral("LST-1"), QStringLiteral("LST-A"), {24});
    b1.Hesap.Satirlar.push_back(OrnekSatir(QStringLiteral("LST2"), 3, 10, 18, QStringLiteral("Şeker")));
    // Belge has already computed the totals for its own line, so they are computed again after
    // adding one.
    SatirlariHesapla(b1);
    TFaturaEkrani b2 = Belge(FaturaTurleri::ftSatis, QStringLiteral("LST-2"), QStringLiteral("LST-A"), {12});
    const int i1 = Kaydet(b1), i2 = Kaydet(b2);

    EXPECT_TRUE(BelgeVar(Db(), i1));
    // An id well past the last one saved stands for a document that is gone.
    EXPECT_FALSE(BelgeVar(Db(), i2 + 1000));
    EXPECT_FALSE(BelgeVar(Db(), 0));
    EXPECT_EQ(BelgeTarihi(Db(), i1).toDateTime().toQDate(), b1.aTarih.toQDate());
    EXPECT_TRUE(BelgeTarihi(Db(), i2 + 1000).isNull());

    // The missing document in the selection adds no entry and does not spoil the others.
    const std::vector<TBelgeUrunu> u = BelgeUrunleri(Db(), {i1, i2, i2 + 1000});
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].Kodu, QStringLiteral("FKS18"));
    EXPECT_EQ(u[0].Adi, QStringLiteral("Çay"));
    EXPECT_EQ(u[0].Birim2, QStringLiteral("Koli"));
    // 24 in the first document and 12 in the second make 36 pieces, and 36 / 12 gives 3 of the
    // second unit.
    EXPECT_DOUBLE_EQ(u[0].Miktar, 36);
    EXPECT_DOUBLE_EQ(u[0].Miktar2, 3) << "by the product's ratio";
    EXPECT_EQ(u[1].Kodu, QStringLiteral("LST2"));
    EXPECT_EQ(u[1].Birim2, QStringLiteral("Kg")) << "no second unit: the first";
    EXPECT_DOUBLE_EQ(u[1].Miktar2, 3) << "no ratio: the quantity";
    // The branches were added by plain inserts, which would pile up if they were left behind,
    // unlike the account and products.
    Calistir(Db(), {QStringLiteral("DELETE FROM CARI_ADRES WHERE CARI_KODU = 'LST-A'")});
}

TEST_F(BelgeListeleriTest, CancelSetsEveryRowToCancelledAndUndoGivesEachRowItsOwnKind) {
    Cari(QStringLiteral("BL-IPT"));
    TFaturaEkrani b = NakitSatis(QStringLiteral("BLI-0001"), QStringLiteral("BL-IPT"));
    const int id = Kaydet(b);
    // Ordering by ID lets the rows before and after be compared one by one. In the joined text,
    // part 1 is the current kind and part 2 is ISLEM_KODU2.
    const QString satirlar =
        QStringLiteral("SELECT ID, ISLEM_KODU, ISLEM_KODU2 FROM ISLEMLER WHERE ISLEM_ID = %1 "
                       "ORDER BY ID")
            .arg(id);
    const QStringList once = Sql(satirlar);
    // A cash sale is used because it writes several rows, at least three, so the cancel and the
    // undo have to deal with more than the stock line.
    ASSERT_GE(once.size(), 3);

    TIslemListesiFiltresi f;
    f.IslemKodu = 13;
    f.CariKodu = QStringLiteral("BL-IPT");
    EXPECT_EQ(Sutun(IslemListesiSorgusu(f), "BELGE_NO"), QStringList{QStringLiteral("BLI-0001")});
    // No kind yet (a list prepared before it knows its kind): nothing at all.
    TIslemListesiFiltresi bos = f;
    bos.IslemKodu = -1;
    EXPECT_TRUE(Calistir(Db(), IslemListesiSorgusu(bos)).empty());

    EXPECT_EQ(BelgeyiIptalEt(Db(), id, true, &fYevmiye), isYapildi);
    EXPECT_EQ(fYevmiye.Silinen, 1);
    for (const QString& s : Sql(satirlar))
        EXPECT_EQ(s.section(u'|', 1, 1), QStringLiteral("66")) << s.toStdString();
    // 66 is the kind of a cancelled document. The former kind, 13 for this sale, moves to
    // ISLEM_KODU2, where the invoice list and the undo can still find it.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT ISLEM_KODU, ISLEM_KODU2 FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringList{QStringLiteral("66|13")});
    // A second cancel is reported as such and not as done, so a caller can tell the two apart.
    EXPECT_EQ(BelgeyiIptalEt(Db(), id, true, &fYevmiye), isZatenIptal);
    // The list shows the cancelled document only with "İptalleri Göster"; the detailed list too.
    EXPECT_TRUE(Calistir(Db(), IslemListesiSorgusu(f)).empty());
    f.IptalleriGoster = true;
    EXPECT_EQ(Sutun(IslemListesiSorgusu(f), "ISLEM_KODU"), QStringList{QStringLiteral("66")});
    // The second argument picks the rows by table code: the sale's stock line is under 3, and
    // nothing of it is under 31.
    EXPECT_EQ(Sutun(IslemDetayliSorgusu(f, 3), "STOK_KOD"), QStringList{QStringLiteral("FKS18")});
    EXPECT_TRUE(Calistir(Db(), IslemDetayliSorgusu(f, 31)).empty());
    // The invoice list lists cancelled sales invoices by their former kind.
    TFaturaListesiFiltresi ff;
    ff.CariKodu = QStringLiteral("BL-IPT");
    EXPECT_EQ(Sutun(FaturaListesiSorgusu(fSatisFatura, ff), "BELGE_NO"),
              QStringList{QStringLiteral("BLI-0001")});
    // The former kind also keeps the cancelled sale out of the purchase list.
    EXPECT_TRUE(Calistir(Db(), FaturaListesiSorgusu(fAlisFatura, ff)).empty());

    EXPECT_EQ(IptalVazgec(Db(), id, &fYevmiye), isYapildi);
    // One posting came from the save and one from the undo, which puts back the entry the cancel
    // removed.
    EXPECT_EQ(fYevmiye.Yapilan, 2);
    // Only ID and kind are compared. The third part is replaced by 0 on both sides, so "812|13|13"
    // and "812|13|0" both become "812|13|0" and the undo is free to leave another value there.
    QStringList sonra = Sql(satirlar);
    for (QString& s : sonra)
        s = s.section(u'|', 0, 1) + QStringLiteral("|0");
    QStringList beklenen = once;
    for (QString& s : beklenen)
        s = s.section(u'|', 0, 1) + QStringLiteral("|0");
    EXPECT_EQ(sonra, beklenen);
    // Once undone the document is no longer cancelled, so a second undo is refused; an unknown id
    // gets its own result as well.
    EXPECT_EQ(IptalVazgec(Db(), id, &fYevmiye), isIptalDegil);
    EXPECT_EQ(BelgeyiIptalEt(Db(), 987654, true, &fYevmiye), isBulunamadi);
}

TEST_F(BelgeListeleriTest, TwoConvertedDispatchNotesAreMarkedLeaveTheCandidatesAndShowAsLinked) {
    Cari(QStringLiteral("BL-DON"));
    TFaturaEkrani n1 =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLD-I1"), QStringLiteral("BL-DON"), {2});
    TFaturaEkrani n2 =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLD-I2"), QStringLiteral("BL-DON"), {3});
    const int i1 = Kaydet(n1), i2 = Kaydet(n2);
    // A null mark counts as not invoiced.
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = NULL WHERE ISLEM_ID = %1").arg(i2)});
    // A lambda, so that the same question is asked again after the conversion instead of looking
    // at an old result.
    auto adaylar = [&] { return DonusumAdaylari(Db(), 5, QStringLiteral("BL-DON")); };
    EXPECT_EQ(Sutun(adaylar(), "BELGE_NO"),
              (QStringList{QStringLiteral("BLD-I1"), QStringLiteral("BLD-I2")}));
    // The account is a parameter: a code with a quote finds nothing and breaks nothing.
    EXPECT_TRUE(DonusumAdaylari(Db(), 5, QStringLiteral("X' OR '1'='1")).empty());

    const int fatura =
        Donustur(FaturaTurleri::ftSatis, QStringLiteral("BLD-F1"), QStringLiteral("BL-DON"), {i1, i2}, 22);
    // Each source note now carries the invoice's id in ENTEGRE_ID and has status 3, which also
    // takes it off the candidate list below.
    EXPECT_EQ(Sql(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ENTEGRE_ID = %1 AND DURUM = 3")
                      .arg(fatura)),
              QStringList{QStringLiteral("2")});
    // The lines of both notes arrive on the invoice: 2 + 3 = 5.
    EXPECT_EQ(
        Sql(QStringLiteral("SELECT SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 3")
                .arg(fatura)),
        QStringList{QStringLiteral("5")});
    EXPECT_TRUE(adaylar().empty());

    QStringList bagli;
    for (const TBagliBelge& b : BagliBelgeler(Db(), fatura))
        bagli << b.BelgeNo;
    ASSERT_GE(bagli.size(), 2);
    // Just the first two are compared, in order, since the list may go on with further linked
    // documents.
    EXPECT_EQ(bagli.mid(0, 2), (QStringList{QStringLiteral("BLD-I1"), QStringLiteral("BLD-I2")}));
    const TBagliBelgeDurumlari d = BagliBelgeVarmi(Db(), fatura);
    EXPECT_TRUE(d.IrsaliyeSatis);
    EXPECT_FALSE(d.FaturaSatis);
    // With several notes linked, the summary has room for one number and gives the last of them.
    EXPECT_EQ(d.IrsaliyeSatisBelgeNo, QStringLiteral("BLD-I2"));
    // From a note: the invoice that shares its lines.
    QStringList notun;
    // The sister note does not appear: the two notes share an invoice but no line.
    for (const TBagliBelge& b : BagliBelgeler(Db(), i1))
        notun << b.BelgeNo;
    EXPECT_EQ(notun, QStringList{QStringLiteral("BLD-F1")});
    // Each part ends with a space, the last one too, so the expected text has one at its end.
    EXPECT_EQ(DonusumNotu({{TDateTime::fromQDate(QDate(2024, 3, 1)), QStringLiteral("I1")},
                           {TDateTime::fromQDate(QDate(2024, 3, 2)), QStringLiteral("I2")}}),
              QStringLiteral("01.03.2024 - I1 02.03.2024 - I2 "));
}

// Saves each invoice the way the sales-invoice screen converts one note.
class TKaydediciHedef : public ITopluFaturaHedefi {
public:
    // Holds a reference to the running test, whose saver does the work, so it must not outlive
    // that test.
    explicit TKaydediciHedef(BelgeListeleriTest& T) : fT(T) {}
    bool FaturaKes(const TTopluFaturaSatiri& Not, const QString& Aciklama, TDateTime Tarih, const QString& No,
                   int& Id) override {
        // Recorded before the failure check, so an invoice that is then refused leaves its
        // description here too.
        Aciklamalar << Aciklama;
        // Simulates a failed save at a chosen number: nothing is written and Id is left alone.
        if (No == HataliNo) return false;
        // One note makes one invoice here, so the list of sources has a single entry.
        Id = fT.Donustur(FaturaTurleri::ftSatis, No, Not.CariKodu, {Not.IslemID}, 22, Tarih);
        return Id > 0;
    }
    QStringList Aciklamalar;
    QString HataliNo;

private:
    BelgeListeleriTest& fT;
};

TEST_F(BelgeListeleriTest, BulkInvoicingSkipsInvoicedAndReturnNotesAndNumbersConsecutively) {
    Cari(QStringLiteral("BL-TOP"));
    std::vector<TTopluFaturaSatiri> notlar;
    // Saves a note and adds it to the selection in that order, which the indexes into notlar below
    // rely on. The underscore is needed because "not" is an operator word in C++.
    auto not_ = [&](FaturaTurleri::TFaturaFrameTipi Tip, const QString& No) {
        TFaturaEkrani n = Belge(Tip, No, QStringLiteral("BL-TOP"), {1});
        TTopluFaturaSatiri s;
        s.IslemID = Kaydet(n);
        s.CariKodu = QStringLiteral("BL-TOP");
        s.CariGorunen = QStringLiteral("LİSTE TİCARET");
        notlar.push_back(s);
        return s.IslemID;
    };
    not_(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLT-I1"));
    const int faturali = not_(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLT-I2"));
    not_(FaturaTurleri::ftAlimIadeIrsaliyesi, QStringLiteral("BLT-I3"));
    not_(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLT-I4"));
    // The second note is invoiced beforehand, so the run gets two notes to bill, one already
    // billed and one return.
    Donustur(FaturaTurleri::ftSatis, QStringLiteral("BLT-ONCE"), QStringLiteral("BL-TOP"), {faturali}, 22);

    TKaydediciHedef hedef(*this);
    const TTopluFaturaSonucu s = TopluFaturalandir(Db(), notlar, QStringLiteral("BLT000098"),
                                                   TDateTime::fromQDate(QDate(2024, 3, 5)), false, hedef);
    EXPECT_FALSE(s.Hata);
    // The already invoiced BLT-I2 and the return note BLT-I3.
    EXPECT_EQ(s.Atlanan, 2);
    ASSERT_EQ(s.Faturalar.size(), 2u);
    QStringList nolar;
    for (int f : s.Faturalar)
        nolar << Sql(
            QStringLiteral("SELECT BELGE_NO, ISLEM_KODU FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(f));
    // The number advances only for invoices made: BLT-I1 takes 98 and BLT-I4 takes 99, with no gap
    // for the two notes skipped between them. The leading zeros are kept.
    EXPECT_EQ(nolar, (QStringList{QStringLiteral("BLT000098|13"), QStringLiteral("BLT000099|13")}));
    EXPECT_EQ(hedef.Aciklamalar.first(), QStringLiteral("Satış Faturası - LİSTE TİCARET"));
    EXPECT_EQ(Sql(QStringLiteral("SELECT BELGE_NO, ENTEGRE_ID FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                      .arg(notlar[0].IslemID)),
              QStringList{QStringLiteral("BLT-I1|%1").arg(s.Faturalar[0])});
    // The return note is passed over without being marked.
    EXPECT_EQ(Sql(QStringLiteral("SELECT DURUM FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(notlar[2].IslemID)),
              QStringList{QStringLiteral("-1")});

    // Run again: all are invoiced now, nothing is made. A failed save stops the run.
    EXPECT_TRUE(TopluFaturalandir(Db(), notlar, QStringLiteral("X1"), TDateTime(45352), false, hedef)
                    .Faturalar.empty());
    TFaturaEkrani n5 =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLT-I5"), QStringLiteral("BL-TOP"), {1});
    TFaturaEkrani n6 =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLT-I6"), QStringLiteral("BL-TOP"), {1});
    // Copies of an earlier entry supply the account; the ids are replaced by those of two fresh
    // notes.
    std::vector<TTopluFaturaSatiri> iki = {notlar[0], notlar[0]};
    iki[0].IslemID = Kaydet(n5);
    iki[1].IslemID = Kaydet(n6);
    // The first number of the run is made to fail, so the second note would be invoiced if the run
    // went on.
    hedef.HataliNo = QStringLiteral("Y1");
    const TTopluFaturaSonucu h =
        TopluFaturalandir(Db(), iki, QStringLiteral("Y1"), TDateTime(45352), false, hedef);
    EXPECT_TRUE(h.Hata);
    EXPECT_TRUE(h.Faturalar.empty());
    // Still at its initial status, which shows that the run stopped before the second note.
    EXPECT_EQ(Sql(QStringLiteral("SELECT DURUM FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(iki[1].IslemID)),
              QStringList{QStringLiteral("-1")});
}

TEST_F(BelgeListeleriTest, OrderStatusShippedAndRemainingFromDeliveringNotes) {
    Cari(QStringLiteral("BL-SIP"));
    const QString c = QStringLiteral("BL-SIP");
    // A: two lines of 10, the first fully delivered. B: one line of 10, 12 delivered. C: 10, 4 delivered.
    TFaturaEkrani a = Belge(FaturaTurleri::ftSiparisAlinan, QStringLiteral("BLS-A"), c, {10, 10});
    TFaturaEkrani b = Belge(FaturaTurleri::ftSiparisAlinan, QStringLiteral("BLS-B"), c, {10});
    TFaturaEkrani cc = Belge(FaturaTurleri::ftSiparisAlinan, QStringLiteral("BLS-C"), c, {10});
    // The orders are saved before the notes are built, because the notes take their line
    // identities from them.
    Kaydet(a), Kaydet(b), Kaydet(cc);
    // The note's line carries the identity of A's first order line. That link, not the product or
    // the account, is what counts as a delivery of this order.
    TFaturaEkrani na =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLS-IA"), c, {10}, {a.grFaturaSatirID[0]});
    TFaturaEkrani nb =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLS-IB"), c, {12}, {b.grFaturaSatirID[0]});
    TFaturaEkrani nc =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLS-IC"), c, {4}, {cc.grFaturaSatirID[0]});
    Kaydet(na), Kaydet(nb);
    // This id is kept because C's note is invoiced further down.
    const int icId = Kaydet(nc);

    TSiparisListesiFiltresi f;
    f.CariKodu = c;
    f.Durum = 0;
    QStringList durumlar;
    for (const TSatir& s : SiparisListesi(Db(), true, f))
        durumlar << s.value(QStringLiteral("BELGE_NO")).toString() + u'|' +
                        s.value(QStringLiteral("DURUM_ACIKLAMASI")).toString() + u'|' +
                        s.value(QStringLiteral("TAMAMLANMAYAN_MIKTAR")).toString() + u'|' +
                        s.value(QStringLiteral("FAZLASEVKEDILENMIKTAR")).toString();
    // A has 20 ordered and 10 delivered, so 10 are open. B has 12 delivered against 10: nothing is
    // open and the excess is shown as a negative, 10 - 12 = -2. C has 10 - 4 = 6 open.
    EXPECT_EQ(durumlar, (QStringList{QStringLiteral("BLS-A|Kısmi Sevk Edildi|10|0"),
                                     QStringLiteral("BLS-B|Tamamlandı(Parçalı Sevkiyat)|0|-2"),
                                     QStringLiteral("BLS-C|Kısmi Sevk Edildi|6|0")}));
    // The given-order rule on the same quantities sums per order.
    f.Durum = 1;
    // B is delivered in full and drops out; the two partly delivered orders stay.
    EXPECT_EQ(Sutun(SiparisListesi(Db(), true, f), "BELGE_NO"),
              (QStringList{QStringLiteral("BLS-A"), QStringLiteral("BLS-C")}));
    f.Durum = 3;
    EXPECT_TRUE(SiparisListesi(Db(), true, f).empty());
    // A hidden order leaves every filter but "Tümü".
    SiparisGizliIsaretle(Db(), cc.IslemID, true);
    f.Durum = 1;
    EXPECT_EQ(Sutun(SiparisListesi(Db(), true, f), "BELGE_NO"), QStringList{QStringLiteral("BLS-A")});
    // Shown again, so that the checks below start from an order in its normal state.
    SiparisGizliIsaretle(Db(), cc.IslemID, false);

    // The remaining lines and the picker: 4 shipped, 6 remaining on C's line.
    TKalanSiparisFiltresi k;
    k.CariKodu = c;
    k.SiparisNo = QStringLiteral("BLS-C");
    const std::vector<TSatir> kalan = KalanSiparisler(Db(), true, k);
    ASSERT_EQ(kalan.size(), 1u);
    EXPECT_EQ(kalan[0].value(QStringLiteral("SEVK_EDILEN_MIKTAR")).toDouble(), 4);
    EXPECT_EQ(kalan[0].value(QStringLiteral("KALAN_SEVK_EDILECEK_MIKTAR")).toDouble(), 6);
    // Without an order number the filter covers the whole account. B has nothing left to ship, so
    // it stays out until TumunuGoster is set.
    k.SiparisNo.clear();
    EXPECT_EQ(Sutun(KalanSiparisler(Db(), true, k), "BELGE_NO"),
              (QStringList{QStringLiteral("BLS-A"), QStringLiteral("BLS-C")}));
    k.TumunuGoster = true;
    EXPECT_EQ(KalanSiparisler(Db(), true, k).size(), 3u);
    const std::vector<TSatir> secim = SiparisSatirlari(Db(), c, 17);
    QStringList picker;
    for (const TSatir& s : secim)
        picker << s.value(QStringLiteral("BELGE_NO")).toString() + u'|' +
                      s.value(QStringLiteral("KALAN_MIKTAR")).toString();
    // The picker offers what can still be delivered, 10 of A and 6 of C, and leaves out the
    // over-delivered B.
    EXPECT_EQ(picker, (QStringList{QStringLiteral("BLS-A|10"), QStringLiteral("BLS-C|6")}));
    TSiparisKaydi sk;
    // The state of a single order line, looked up by its identity; 0 stands for no line and gives
    // false.
    ASSERT_TRUE(SiparisDurumu(Db(), cc.grFaturaSatirID[0], sk));
    EXPECT_EQ(sk.ToplamMiktar, Currency(10));
    EXPECT_EQ(sk.Gerceklesen, Currency(4));
    EXPECT_EQ(sk.KalanMiktar, Currency(6));
    EXPECT_EQ(sk.SiparisNo, QStringLiteral("BLS-C"));
    EXPECT_FALSE(SiparisDurumu(Db(), 0, sk));

    // Once C's note is invoiced its 4 stop counting; the invoice's lines count instead.
    Donustur(FaturaTurleri::ftSatis, QStringLiteral("BLS-F"), c, {icId}, 22);
    // Back to open lines of C alone, undoing the wider filters used above.
    k.TumunuGoster = false;
    k.SiparisNo = QStringLiteral("BLS-C");
    const std::vector<TSatir> sonra = KalanSiparisler(Db(), true, k);
    ASSERT_EQ(sonra.size(), 1u);
    // Still 4. Counting both the note and the invoice made from it would give 8, and counting
    // neither would give 0.
    EXPECT_EQ(sonra[0].value(QStringLiteral("SEVK_EDILEN_MIKTAR")).toDouble(), 4);
    // The note has left the delivery plan.
    TSevkiyatFiltresi sf;
    sf.CariKodu = c;
    QStringList plan = Sutun(SevkiyatSorgusu(true, sf), "BELGE_NO");
    // Sorted here because the check is about which notes are in the plan, not about their order.
    plan.sort();
    EXPECT_EQ(plan, (QStringList{QStringLiteral("BLS-IA"), QStringLiteral("BLS-IB")}));
    EXPECT_FALSE(Sutun(SevkiyatSorgusu(false, sf), "BELGE_NO").contains(QStringLiteral("BLS-IC")));
}

TEST_F(BelgeListeleriTest, DeliveryPlanTakesTheDeliveryAccountAndAZeroQuantityHasNoUnitPrice) {
    Cari(QStringLiteral("BL-SEV"), QStringLiteral("ALICI"));
    Cari(QStringLiteral("BL-SEV-T"), QStringLiteral("TESLİM ALAN"));
    TFaturaEkrani n =
        Belge(FaturaTurleri::ftSatisIrsaliyesi, QStringLiteral("BLV-I1"), QStringLiteral("BL-SEV"), {5});
    const int id = Kaydet(n);
    // Changed directly in the tables after the save, so the line keeps the amount computed for 5
    // pieces while its quantity is now 0.
    Calistir(Db(),
             {QStringLiteral("UPDATE ISLEMLISTE SET TESLIMCARI_KOD = 'BL-SEV-T' WHERE ISLEM_ID = %1").arg(id),
              QStringLiteral("UPDATE ISLEMLER SET CIKAN_MIKTAR = 0 WHERE ISLEM_ID = %1 AND TABLO_KODU = 31")
                  .arg(id)});
    TSevkiyatFiltresi f;
    // The filter goes by the account the note was made out to, although the row then names the
    // delivery account.
    f.CariKodu = QStringLiteral("BL-SEV");
    const std::vector<TSatir> r = Calistir(Db(), SevkiyatSorgusu(false, f));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(QStringLiteral("TESLIM_EDILECEK_FIRMA")).toString(), QStringLiteral("TESLİM ALAN"));
    // With a quantity of 0 there is nothing to divide the amount by, so the price comes as Null
    // instead of the query failing.
    EXPECT_TRUE(r[0].value(QStringLiteral("BIRIM_FIYATI")).isNull());
    // The stored amount is unaffected by the later change: 5 x 100 = 500, plus 18 % is 590.
    EXPECT_EQ(r[0].value(QStringLiteral("TUTAR")).toCurrency(), Currency(590));
    // Postal labels: each account once; no selection, no statement that could list every account.
    EXPECT_TRUE(Calistir(Db(), PostaEtiketiSorgusu({})).empty());
}

} // namespace
