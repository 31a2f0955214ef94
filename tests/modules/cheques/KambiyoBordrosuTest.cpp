// Cheque and note slips on a real firm-year database: entry, endorsement, collection and payment
// slips with their rows, documents, exchange differences and vouchers; removing lines, deleting
// slips, a save that fails half way; and random walks of slips over a few documents.
#include "modules/cheques/KambiyoBordrosu.h"
#include "core/db/KitaplikFinans.h"
#include "core/schema/SayacServisi.h"
#include "modules/cheques/KambiyoGirisi.h"
#include "modules/cheques/KambiyoHareketleri.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/KambiyoListesi.h"
#include "modules/documents/BelgeYazici.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QDate>
#include <random>

using namespace KambiyoBordrosu;
using namespace BelgeTest;
using OrtakIslemler::TKambiyoKayitlari;

namespace {

// Takes year, month and day in that order and carries no time of day, so dates built here compare
// equal to dates read back from the database.
TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}
// Parses the amount from text, so a value such as 6.25 does not pass through a double. The result
// is dereferenced without a test, so the text must be one that tryParse accepts.
Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

TEST(KambiyoBordrosu, SerialNumbersAdvanceAndDueDatesFollowTheOneBefore) {
    // Each due date is worked out from the one before it, not from the first. 31 January plus a
    // month is cut to 29 February, and the third date then stays on the 29th instead of going back
    // to 31 March. The number keeps its leading zeros while it has room: 0098, 0099, 0100.
    const auto seri = SeriOlustur("0098", Gun(2024, 1, 31), TPeriyod::Aylik, 0, 3);
    ASSERT_EQ(seri.size(), 3u);
    EXPECT_EQ(seri[0].BelgeNo, "0098");
    EXPECT_EQ(seri[1].BelgeNo, "0099");
    EXPECT_EQ(seri[2].BelgeNo, "0100");
    EXPECT_EQ(seri[0].Vade, Gun(2024, 1, 31));
    EXPECT_EQ(seri[1].Vade, Gun(2024, 2, 29));
    EXPECT_EQ(seri[2].Vade, Gun(2024, 3, 29));
    EXPECT_EQ(seri[2].No, 3);

    // The step here is 15 days, so 20 December 2024 leads to 4 January 2025. Just the digits at
    // the end of the number advance, and they may grow by a place: A-9 becomes A-10.
    const auto gunluk = SeriOlustur("A-9", Gun(2024, 12, 20), TPeriyod::Gunluk, 15, 2);
    EXPECT_EQ(gunluk[1].BelgeNo, "A-10");
    EXPECT_EQ(gunluk[1].Vade, Gun(2025, 1, 4));
    // A yearly step from 29 February ends on the 28th when the next year has no such day.
    EXPECT_EQ(SeriOlustur("1", Gun(2024, 2, 29), TPeriyod::Yillik, 0, 2)[1].Vade, Gun(2025, 2, 28));
    // Without a period there is no series at all, even though five papers are asked for.
    EXPECT_TRUE(SeriOlustur("1", Gun(2024, 1, 1), TPeriyod::Yok, 0, 5).empty());
}

// Builds a slip that has customer, date and number but no lines and no bank, cash or lawyer
// account. The validation table relies on those gaps, and other tests fill in what their slip code
// needs. The user number and the year come back in the documents' references, as in
// ALCEK-7-2024-id.
TBordro Bordro(int IslemKodu) {
    TBordro b;
    b.IslemKodu = IslemKodu;
    b.CariKod = "120 01";
    b.CariUnvani = "ABC LTD";
    b.Tarih = Gun(2024, 3, 1);
    b.BelgeNo = "B1";
    b.Aciklama = "Bordro";
    b.KullaniciNo = "7";
    b.CalismaYili = 2024;
    return b;
}
// Builds a line for a new paper: KayitNo stays 0 until a save gives the document an id. The due
// date and bank are the same for all callers that do not overwrite them, and 30.06.2024 is part of
// the refusal texts compared further down.
TBordroSatiri Cek(const char* No, const char* Tutar) {
    TBordroSatiri s;
    s.BelgeNo = QString::fromLatin1(No);
    s.Vadesi = Gun(2024, 6, 30);
    s.Banka = "ZRT";
    s.Subesi = "Merkez";
    s.Tutar = P(Tutar);
    return s;
}

TEST(KambiyoBordrosu, ALocalSlipsLinesCarryTheirLocalAmountAsTheCurrencyAmount) {
    TBordro b = Bordro(26);
    b.DovizKuru = 1;
    TBordroSatiri s = Cek("1", "1500.25");
    // Zero is set on purpose, so that the 1500.25 expected below can have come just from the local
    // amount.
    s.TutarDoviz = P("0");
    b.Satirlar = {s};
    YerelSatirTutarlari(b);
    EXPECT_EQ(b.Satirlar[0].TutarDoviz, P("1500.25"));
    b.DovizKuru = 0; // counts as 1
    YerelSatirTutarlari(b);
    EXPECT_EQ(b.Satirlar[0].TutarDoviz, P("1500.25"));
    // A foreign slip keeps its lines' currency amounts.
    b.OrjinalDoviz = 1;
    // The 50 matches neither the local amount of 1500.25 nor that amount divided by 30, so
    // overwriting or recalculating the field would show.
    b.DovizKuru = 30;
    b.Satirlar[0].TutarDoviz = P("50");
    YerelSatirTutarlari(b);
    EXPECT_EQ(b.Satirlar[0].TutarDoviz, P("50"));
}

TEST(KambiyoBordrosu, ValidationStopsAtTheFirstMissingField) {
    // Each row names a slip code, one change to an otherwise filled slip, and the field that must
    // be reported. The account asked for depends on the sub-type as well as the code: 28 wants a
    // cash box by default but a bank with sub-type 2, and 40 wants the lawyer with sub-type 4 but
    // a cash box with 3. Rows with an empty change rely on Bordro leaving these accounts blank.
    struct {
        int Kod;
        std::function<void(TBordro&)> Degistir;
        const char* Alan;
    } const durumlar[] = {
        {25, [](TBordro& b) { b.CariKod.clear(); }, "Cari Hesap"},
        {49, [](TBordro& b) { b.CariKod = " "; }, "Cari Hesap"},
        {30, [](TBordro&) {}, "Banka Hesabı"},
        {31, [](TBordro&) {}, "Avukat Hesabı"},
        {28, [](TBordro&) {}, "Kasa Hesabı"},
        {28, [](TBordro& b) { b.AltTur = 2; }, "Banka Hesabı"},
        {40, [](TBordro& b) { b.AltTur = 4; }, "Avukat Hesabı"},
        {36, [](TBordro& b) { b.AltTur = 1; }, "Banka Hesabı"},
        {70, [](TBordro&) {}, "Banka Hesabı"},
        {40, [](TBordro& b) { b.AltTur = 3; }, "Kasa Hesabı"},
        {48, [](TBordro&) {}, "Kasa Hesabı"},
        {48, [](TBordro& b) { b.AltTur = 1; }, "Banka Hesabı"},
        {26, [](TBordro& b) { b.Tarih = {}; }, "Tarih"},
        {26, [](TBordro& b) { b.BelgeNo.clear(); }, "Belge No"},
    };
    for (const auto& d : durumlar) {
        TBordro b = Bordro(d.Kod);
        // A line with an amount is added first, so that the missing field is the reason for the
        // refusal and not an empty slip.
        b.Satirlar = {Cek("1", "10")};
        d.Degistir(b);
        const auto h = Dogrula(b);
        ASSERT_TRUE(h) << d.Kod;
        EXPECT_EQ(h->Alan, QString::fromUtf8(d.Alan)) << d.Kod;
    }
    // Two lines of one stored document; lines entered here are never compared.
    TBordro b = Bordro(26);
    // The three numbers differ, yet the first and third lines are duplicates because they share
    // KayitNo 5. The message quotes that stored id, not the paper's number, and Satir is the
    // zero-based index of the second occurrence, here 2.
    b.Satirlar = {Cek("1", "10"), Cek("2", "10"), Cek("3", "10")};
    b.Satirlar[0].KayitNo = 5;
    b.Satirlar[2].KayitNo = 5;
    auto h = Dogrula(b);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Mesaj, "5 no'lu çek mükerrer eklenmiştir. Lütfen gerekli düzeltmeyi yapınız.");
    EXPECT_EQ(h->Baslik, "HATALI BİLGİ");
    EXPECT_EQ(h->Satir, 2);
    // Both lines have number 1 and KayitNo 0, so they are not duplicates. The slip is refused
    // because its amounts are zero.
    b.Satirlar = {Cek("1", "0"), Cek("1", "0")};
    h = Dogrula(b);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Mesaj, "Boş Kayıt Yapılamaz Çek eklemek için (Alt+Insert) Basınız...");
    EXPECT_EQ(h->Baslik, "DİKKAT !");
    // One line with an amount is enough: the second still holds 0 and the slip passes.
    b.Satirlar[0].Tutar = P("1");
    EXPECT_FALSE(Dogrula(b));
}

// Gives each test a slip writer over emptied slip, document and voucher tables. The id counter is
// the real service on the test database, while the journal is a fake that the fixture owns and a
// test can replace with a failing one.
class BordroKaydi : public TBelgeTesti {
protected:
    void SetUp() override {
        // The base set-up comes first because the statements after it already use the database and
        // the settings.
        TBelgeTesti::SetUp();
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO",
                        "DELETE FROM MUHFISI", "DELETE FROM MUHFISLISTE"});
        // The two accounts for exchange differences: a gain is booked on 646 01 and a loss on 656
        // 01. The expected row texts below end with these codes, so both must be set before a
        // foreign slip is saved.
        Ayarlar().Degerler[QStringLiteral("KUR_FARKI_GELIR_CEKSENET")] = QStringLiteral("646 01");
        Ayarlar().Degerler[QStringLiteral("KUR_FARKI_GIDER_CEKSENET")] = QStringLiteral("656 01");
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        Kayit = std::make_unique<TBordroKaydi>(Db(), *Sayac, &Yevmiye);
    }
    void TearDown() override {
        // Released in the reverse order of creation: the writer was built on the counter, and both
        // were given the database that the base class tears down last.
        Kayit.reset();
        Sayac.reset();
        TBelgeTesti::TearDown();
    }
    // Returns the slip's rows in id order as row code, debit, credit, document id and difference
    // account, so a test can compare whole bookings as text. Rows marked EKLENMESİN are left out.
    // IS DISTINCT FROM is needed because a plain inequality would also drop the rows whose KOD2 is
    // null.
    QStringList Satirlari(int IslemID) {
        return Satirlar(
            Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BORC || '|' || ALACAK || '|' || KAMBIYO_ID || "
                                 "'|' || COALESCE(GELIR_KOD, '') || COALESCE(GELIR_GIDER_KOD, '') FROM "
                                 "ISLEMLER WHERE ISLEM_ID = %1 AND KOD2 IS DISTINCT FROM 'EKLENMESİN' "
                                 "ORDER BY ID")
                      .arg(IslemID));
    }
    TKambiyoKayitlari Belge(int ID) {
        TKambiyoKayitlari k;
        // EXPECT is used because the ASSERT macros need a function that returns void. When the
        // read fails the test is marked as failed but goes on with whatever k holds, so the later
        // checks on it may fail too.
        EXPECT_TRUE(OrtakIslemler::KambiyoKaydiniOku(Db(), nullptr, ID, k)) << ID;
        return k;
    }
    // The voucher was built with the slip, and the rows it is built from (all but those it leaves
    // out) balance.
    void FisDengeli(int IslemID) {
        // Without this count a slip that built no voucher would pass on the balance of its own
        // rows alone.
        EXPECT_NE(Say(QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1").arg(IslemID)), 0)
            << IslemID;
        EXPECT_EQ(Deger(Db(), QStringLiteral(
                                  "SELECT (SUM(BORC) - SUM(ALACAK)) || '' FROM ISLEMLER WHERE ISLEM_ID = %1 "
                                  "AND KOD2 IS DISTINCT FROM 'EKLENMESİN'")
                                  .arg(IslemID)),
                  "0.0000")
            << IslemID;
    }
    // Turns the first value of a query into a number. Text that is not a number becomes 0, as
    // QString::toInt does, so a check for 0 is weaker than a check for a positive count.
    int Say(const QString& Sql) { return Deger(Db(), Sql).toInt(); }

    // Declared before the writer, which keeps company with its address: members are destroyed in
    // reverse order, so the journal outlives the writer.
    BelgeTest::TSahteYevmiye Yevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TBordroKaydi> Kayit;
};

TEST_F(BordroKaydi, AnEntrySlipCreatesItsDocumentsRowsAndABalancedVoucher) {
    TBordro b = Bordro(25);
    b.Satirlar = {Cek("5001", "1000"), Cek("5002", "250.50")};
    for (const TSeriSatiri& s : SeriOlustur("0098", Gun(2024, 1, 31), TPeriyod::Aylik, 0, 3)) {
        TBordroSatiri c = Cek("", "100");
        c.BelgeNo = s.BelgeNo;
        c.Vadesi = s.Vade;
        b.Satirlar.push_back(c);
    }
    // The slip now holds 1000, 250.50 and 100, which makes the total of 1350.50 checked in the
    // slip's header row below.
    b.Satirlar.resize(3); // the first two and 0098 of the series
    b.Hatirlatma = true;
    b.HatirlatmaZamani = "Zamanında";
    ASSERT_FALSE(Dogrula(b));
    // The save writes the new ids back into the slip: IslemID for the slip and KayitNo for each
    // line. Later steps depend on this, since the same object is saved again and its lines are
    // compared with the stored documents.
    const int id = Kayit->Kaydet(b);
    ASSERT_GT(id, 0);
    EXPECT_EQ(b.IslemID, id);
    ASSERT_EQ(b.Satirlar.size(), 3u);
    for (const TBordroSatiri& s : b.Satirlar) {
        ASSERT_GT(s.KayitNo, 0);
        const TKambiyoKayitlari k = Belge(s.KayitNo);
        EXPECT_EQ(k.SONDURUM, 0);
        EXPECT_EQ(k.KAMBIYO_TURU, 0);
        EXPECT_EQ(k.CARI_KOD, "120 01");
        EXPECT_EQ(k.CIRO_EDEN, "ABC LTD");
        EXPECT_EQ(k.TARIH_SON_ISLEM, b.Tarih);
        // The reference ends in the document's own id, so it differs for each paper even within
        // one slip.
        EXPECT_EQ(k.REFERANS, QStringLiteral("ALCEK-7-2024-%1").arg(s.KayitNo));
    }
    EXPECT_EQ(Belge(b.Satirlar[2].KayitNo).VADESI, Gun(2024, 1, 31));
    // One debit on the document row code and one credit on the account per document.
    const QStringList r = Satirlari(id);
    // Three documents give six rows. The document debits are written first and the account credits
    // after them, so the credit that belongs to row 0 is row 3.
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0], QStringLiteral("13|1000.0000|0.0000|%1|").arg(b.Satirlar[0].KayitNo));
    EXPECT_EQ(r[3], QStringLiteral("1|0.0000|1000.0000|%1|").arg(b.Satirlar[0].KayitNo));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT TUTAR || '' FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              "1350.5000");
    FisDengeli(id);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1").arg(id)), 1);

    // Saved again: the documents keep their ids and take the new values.
    const int ilk = b.Satirlar[0].KayitNo;
    // Amount and user are both changed to show that a second save updates the stored document in
    // place and writes its reference anew, with 9 in the place of 7.
    b.Satirlar[0].Tutar = P("1100");
    b.KullaniciNo = "9";
    EXPECT_EQ(Kayit->Kaydet(b), id);
    EXPECT_EQ(b.Satirlar[0].KayitNo, ilk);
    EXPECT_EQ(Belge(ilk).TUTAR, P("1100"));
    EXPECT_EQ(Belge(ilk).REFERANS, QStringLiteral("ALCEK-9-2024-%1").arg(ilk));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 3);

    // Read back: one line per document.
    TBordro okunan;
    // The six booked rows must fold back into three lines, one for each document id, in their
    // original order.
    ASSERT_TRUE(BordroyuYukle(Db(), id, okunan));
    ASSERT_EQ(okunan.Satirlar.size(), 3u);
    EXPECT_EQ(okunan.Satirlar[0].KayitNo, ilk);
    EXPECT_EQ(okunan.CariKod, "120 01");
    EXPECT_EQ(okunan.IslemKodu, 25);
    // Read back and saved again as it stands; a copy read before that save is refused.
    TBordro eski = okunan;
    // User and year go into the documents' references, so they are set before the loaded slip is
    // saved. That save also makes the copy taken above out of date, and the copy is then refused
    // by EBelgeDegistirilmis instead of overwriting the newer state.
    okunan.KullaniciNo = "7";
    okunan.CalismaYili = 2024;
    EXPECT_EQ(Kayit->Kaydet(okunan), id);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 3);
    EXPECT_THROW(Kayit->Kaydet(eski), OrtakIslemler::EBelgeDegistirilmis);
}

TEST_F(BordroKaydi, ASaveThatFailsHalfWayLeavesNothing) {
    BelgeTest::TSahteYevmiye bozuk;
    // The fake journal now raises an error when the voucher is built. The slip has to be undone as
    // a whole, with the documents and rows that belong to it.
    bozuk.Hata = true;
    TBordroKaydi kayit(Db(), *Sayac, &bozuk);
    TBordro b = Bordro(25);
    b.Satirlar = {Cek("1", "10"), Cek("2", "20")};
    EXPECT_THROW(kayit.Kaydet(b), Exception);
    // The object in memory is put back too: the slip has no id and its lines have no document ids.
    // If they kept ids from the failed attempt, the next save would treat rows that do not exist
    // as stored ones.
    EXPECT_EQ(b.IslemID, -1);
    EXPECT_EQ(b.Satirlar[0].KayitNo, 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLER"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE"), 0);
}

TEST_F(BordroKaydi, AForeignEndorsementBooksItsGainAndGuardsTheEntry) {
    TBordro giris = Bordro(25);
    giris.OrjinalDoviz = 1;
    giris.DovizCinsi = 1;
    giris.DovizKuru = 30;
    // Each cheque is worth 1000 in foreign currency at a rate of 30, which gives the local amount
    // of 30000.
    giris.Satirlar = {Cek("A1", "30000"), Cek("A2", "30000")};
    for (TBordroSatiri& s : giris.Satirlar) {
        s.OrjinalBelge = 1;
        s.DovizCinsi = 1;
        s.TutarDoviz = P("1000");
    }
    const int girisID = Kayit->Kaydet(giris);

    TBordro ciro = Bordro(26);
    ciro.CariKod = "320 01";
    ciro.Tarih = Gun(2024, 3, 5);
    ciro.OrjinalDoviz = 1;
    ciro.DovizCinsi = 1;
    ciro.DovizKuru = 30.00625;
    // The lines are copied after the entry was saved, so they carry the stored document ids. That
    // makes this slip move the two cheques instead of creating new ones.
    ciro.Satirlar = giris.Satirlar;
    // Must run before the save, which books the difference found here. At 30.00625 a cheque of
    // 1000 is worth 30006.25 against the 30000 it was entered at, a gain of 6.25 on each line and
    // 12.50 on the slip.
    KurFarklariniHesapla(Db(), ciro);
    EXPECT_EQ(ciro.Satirlar[0].KurFarki, P("6.25"));
    EXPECT_EQ(ToplamKurFarki(ciro), P("12.50"));
    const int ciroID = Kayit->Kaydet(ciro);
    const int k1 = ciro.Satirlar[0].KayitNo, k2 = ciro.Satirlar[1].KayitNo;
    // The gain is one row for the whole slip, without a document. The endorsee is debited at the
    // new rate while the cheques leave at their entry value, so 2 x 30006.25 on the debit side
    // equals 12.50 + 2 x 30000 on the credit side.
    EXPECT_EQ(Satirlari(ciroID),
              (QStringList{"7|0.0000|12.5000|0|646 01", QStringLiteral("1|30006.2500|0.0000|%1|").arg(k1),
                           QStringLiteral("1|30006.2500|0.0000|%1|").arg(k2),
                           QStringLiteral("13|0.0000|30000.0000|%1|").arg(k1),
                           QStringLiteral("13|0.0000|30000.0000|%1|").arg(k2)}));
    FisDengeli(ciroID);
    EXPECT_EQ(Belge(k1).SONDURUM, 1);
    EXPECT_EQ(Belge(k1).CIRO_KOD, "320 01");
    EXPECT_EQ(Belge(k1).KUR_FARKI, P("6.25"));

    // The entry slip can neither lose a line nor go while the endorsement is the later movement.
    EXPECT_EQ(Kayit->SilmeEngelleri(giris).size(), 2);
    EXPECT_THROW(Kayit->Sil(giris), Exception);
    EXPECT_EQ(Kayit->CikarmaDegerlendir(giris, 0).Durum, TCikarmaDurumu::Reddedildi);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 2);

    // The history shows both slips, newest first.
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db(), &tr);
    q.SetSQL(KambiyoHareketleri::HareketSorgusu());
    q.ParamByName(QStringLiteral("KAMBIYO_ID"))->SetAsInteger(k1);
    // 13 is the row code that received cheques are booked on, as the entry and endorsement rows
    // above show.
    q.ParamByName(QStringLiteral("TABLO_KODU"))->SetAsInteger(13);
    q.ExecQuery();
    QList<int> slipler;
    while (!q.Eof()) {
        slipler << q.FieldByName(QStringLiteral("ISLEM_ID"))->AsInteger();
        q.Next();
    }
    // The statement is closed before its transaction is committed, as the other reading helper
    // does too.
    q.Close();
    tr.Commit();
    EXPECT_EQ(slipler, (QList<int>{ciroID, girisID}));

    // Removing the endorsed line puts the cheque back in the portfolio; the endorsee stays until
    // the slip itself goes.
    EXPECT_EQ(Kayit->CikarmaDegerlendir(ciro, 0).Durum, TCikarmaDurumu::Serbest);
    // The call changes the stored rows and the slip object together: the line leaves
    // ciro.Satirlar. Three rows remain, one each for the gain, the endorsee and the other cheque,
    // and the gain is down to that cheque's 6.25, since the rows still balance.
    ASSERT_TRUE(Kayit->SatiriCikar(ciro, 0));
    EXPECT_EQ(Belge(k1).SONDURUM, 0);
    EXPECT_EQ(Belge(k1).CIRO_KOD, "320 01");
    EXPECT_EQ(ciro.Satirlar.size(), 1u);
    EXPECT_EQ(Satirlari(ciroID).size(), 3);
    FisDengeli(ciroID);
    // The last line does not go by removal: the slip is deleted instead.
    EXPECT_FALSE(Kayit->SatiriCikar(ciro, 0));
    EXPECT_TRUE(Kayit->SilmeEngelleri(ciro).isEmpty());
    // Deleting the slip returns its remaining cheque to state 0 and clears the endorsee as well,
    // which taking out a single line did not do.
    Kayit->Sil(ciro);
    EXPECT_EQ(Belge(k2).SONDURUM, 0);
    EXPECT_EQ(Belge(k2).CIRO_KOD, "");
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(ciroID)), 0);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1").arg(ciroID)), 0);
    // The log entry for the deletion, type 2, outlives the slip's own rows and voucher.
    EXPECT_EQ(
        Say(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 2").arg(ciroID)),
        1);
    // Now the entry slip goes, and its cheques with it.
    Kayit->Sil(giris);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 0);
}

TEST_F(BordroKaydi, AReturnFromTheEndorseeTakesOverTheEndorsementsDifference) {
    TBordro giris = Bordro(25);
    giris.Satirlar = {Cek("C1", "1000")};
    Kayit->Kaydet(giris);
    TBordro ciro = Bordro(26);
    ciro.CariKod = "320 01";
    ciro.OrjinalDoviz = 1;
    ciro.DovizCinsi = 1;
    // 100 at 10.125 makes 1012.50 against the cheque's 1000, so the endorsement carries a
    // difference of 12.50.
    ciro.DovizKuru = 10.125;
    ciro.Satirlar = giris.Satirlar;
    ciro.Satirlar[0].TutarDoviz = P("100");
    KurFarklariniHesapla(Db(), ciro);
    Kayit->Kaydet(ciro);

    TBordro iade = Bordro(49);
    iade.CariKod = "320 01";
    iade.Tarih = Gun(2024, 3, 2);
    iade.Satirlar = ciro.Satirlar;
    // The return has no foreign rate of its own. Its 12.50 comes from the endorsement that is
    // stored in the database, so the endorsement must have been saved before this call.
    KurFarklariniHesapla(Db(), iade);
    EXPECT_EQ(iade.Satirlar[0].KurFarki, P("12.50"));
    const int id = Kayit->Kaydet(iade);
    const int k = iade.Satirlar[0].KayitNo;
    // A positive difference on a return is a loss: the account is credited with it.
    EXPECT_EQ(Satirlari(id),
              (QStringList{"6|12.5000|0.0000|0|656 01", QStringLiteral("13|1000.0000|0.0000|%1|").arg(k),
                           QStringLiteral("1|0.0000|1012.5000|%1|").arg(k)}));
    FisDengeli(id);
    EXPECT_EQ(Belge(k).SONDURUM, 0);
    EXPECT_EQ(Belge(k).CIRO_KOD, "");
    // Deleting the return gives the cheque back to the endorsee.
    Kayit->Sil(iade);
    EXPECT_EQ(Belge(k).SONDURUM, 1);
    EXPECT_EQ(Belge(k).CIRO_KOD, "320 01");
}

TEST_F(BordroKaydi, PayingAnIssuedForeignChequeBooksTheRateDifference) {
    TBordro keside = Bordro(34);
    keside.CariKod = "320 05";
    keside.BankaKod = "B01";
    keside.OrjinalDoviz = 1;
    keside.DovizCinsi = 1;
    keside.DovizKuru = 30;
    // An issued cheque of 1000 in foreign currency at 30 is booked at 30000, and that is the value
    // the payments below are measured against.
    keside.Satirlar = {Cek("F1", "30000")};
    keside.Satirlar[0].OrjinalBelge = 1;
    keside.Satirlar[0].DovizCinsi = 1;
    keside.Satirlar[0].TutarDoviz = P("1000");
    Kayit->Kaydet(keside);
    const int k = keside.Satirlar[0].KayitNo;
    EXPECT_EQ(Belge(k).SONDURUM, 10);
    EXPECT_EQ(Belge(k).KAMBIYO_TURU, 1);
    EXPECT_EQ(Belge(k).REFERANS, QStringLiteral("VERCEK-7-2024-%1").arg(k));
    EXPECT_EQ(Belge(k).BANKA_KOD, "B01");

    // The same cheque is paid twice at different rates. At 29.5 the bank pays 29500 for a debt of
    // 30000, a gain of 500; at 30.5 it pays 30500, a loss of 500. K stands for the document id,
    // which is known only at run time and is filled in before the comparison.
    for (const auto& [kur, beklenen] :
         {std::pair{29.5, QStringList{"7|0.0000|500.0000|0|646 01", "14|30000.0000|0.0000|K|",
                                      "5|0.0000|29500.0000|K|"}},
          std::pair{30.5, QStringList{"6|500.0000|0.0000|0|656 01", "14|30000.0000|0.0000|K|",
                                      "5|0.0000|30500.0000|K|"}}}) {
        TBordro odeme = Bordro(36);
        odeme.AltTur = 1;
        odeme.BankaKod = "B01";
        odeme.OrjinalDoviz = 1;
        odeme.DovizCinsi = 1;
        odeme.DovizKuru = kur;
        odeme.Satirlar = keside.Satirlar;
        KurFarklariniHesapla(Db(), odeme);
        const int id = Kayit->Kaydet(odeme);
        QStringList b = beklenen;
        b.replaceInStrings(QStringLiteral("|K|"), QStringLiteral("|%1|").arg(k));
        EXPECT_EQ(Satirlari(id), b) << kur;
        FisDengeli(id);
        EXPECT_EQ(Belge(k).SONDURUM, 11);
        // In the slip's header a gain is stored as a positive number and a loss as a negative one,
        // so their sum shows the sign whichever of the two columns holds it.
        EXPECT_EQ(Deger(Db(), QStringLiteral(
                                  "SELECT (KUR_FARKI_GELIR + KUR_FARKI_GIDER) || '' FROM ISLEMLISTE WHERE "
                                  "ISLEM_ID = %1")
                                  .arg(id)),
                  kur < 30 ? "500.0000" : "-500.0000");
        // Takes the cheque back to state 10. Without this the second round would find it already
        // paid and the save would be refused.
        Kayit->Sil(odeme);
        EXPECT_EQ(Belge(k).SONDURUM, 10);
    }
    // The issue slip loses its only cheque's line only while nothing else moved it; here it is its
    // last line, so the slip is deleted, and the cheque with it.
    Kayit->Sil(keside);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 0);
}

TEST_F(BordroKaydi, SerialNotesGoFromProtestToTheLawyerAndAreCollectedThere) {
    TBordro giris = Bordro(37);
    // Twelve monthly notes starting on 15 April. The one at index 3 is number 0004 and due on 15
    // July, which is what the descriptions checked at the end are built from.
    for (const TSeriSatiri& s : SeriOlustur("0001", Gun(2024, 4, 15), TPeriyod::Aylik, 0, 12)) {
        TBordroSatiri n = Cek("", "500");
        n.BelgeNo = s.BelgeNo;
        n.Vadesi = s.Vade;
        n.KefilUnvan = "Kefil A.Ş.";
        giris.Satirlar.push_back(n);
    }
    Kayit->Kaydet(giris);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE KAMBIYO_TURU = 2 AND SONDURUM = 0"), 12);
    EXPECT_EQ(giris.Satirlar[11].BelgeNo, "0012");
    const int k = giris.Satirlar[3].KayitNo;
    EXPECT_EQ(Belge(k).VADESI, Gun(2024, 7, 15));
    EXPECT_EQ(Belge(k).KEFIL_UNVAN, "Kefil A.Ş.");
    EXPECT_TRUE(Belge(k).REFERANS.startsWith("ALSEN-"));

    // Saves one slip over the fourth note. The lawyer and cash accounts are filled for all codes,
    // so the same helper serves the protest, the hand-over and the collection. The calls must come
    // in date order, since each slip takes the note in the state that the one before left it in:
    // 0, 13, 5, then 8.
    const auto kaydet = [&](int Kod, int AltTur, TDateTime Tarih) {
        TBordro b = Bordro(Kod);
        b.AltTur = AltTur;
        b.AvukatKod = "320 99";
        b.KasaKod = "K01";
        b.Tarih = Tarih;
        b.Satirlar = {giris.Satirlar[3]};
        EXPECT_FALSE(Dogrula(b)) << Kod;
        const int id = Kayit->Kaydet(b);
        FisDengeli(id);
        return id;
    };
    kaydet(41, 0, Gun(2024, 7, 16));
    EXPECT_EQ(Belge(k).SONDURUM, 13);
    kaydet(43, 0, Gun(2024, 7, 20));
    EXPECT_EQ(Belge(k).SONDURUM, 5);
    EXPECT_EQ(Belge(k).CIRO_KOD, "320 99");
    const int tahsil = kaydet(40, 4, Gun(2024, 8, 1));
    EXPECT_EQ(Belge(k).SONDURUM, 8);
    // The lawyer's account is closed by a row the voucher leaves out.
    EXPECT_EQ(Deger(Db(), QStringLiteral(
                              "SELECT TABLO_KODU || '|' || ALACAK || '|' || CARI_KOD || '|' || ACIKLAMA FROM "
                              "ISLEMLER WHERE ISLEM_ID = %1 AND KOD2 = 'EKLENMESİN'")
                              .arg(tahsil)),
              "1|500.0000|320 99|15.07.2024/0004/Tahsilden İade");
    // The note's own row, code 15, has the same date and number but separates them with spaces and
    // ends with the slip's description.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT ACIKLAMA FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 15")
                        .arg(tahsil)),
        "15.07.2024 0004 Bordro");
}

TEST_F(BordroKaydi, AReceivedNoteKeepsItsOwnRateThroughLoadAndSaveAgain) {
    TBordro giris = Bordro(37);
    giris.OrjinalDoviz = 1;
    giris.DovizCinsi = 1;
    giris.DovizKuru = 30;
    // Two notes over 100: the first has a rate of its own, 32, and a local amount of 3200, while
    // the second leaves its rate empty and is worth 3000 at the slip's 30.
    TBordroSatiri kendi = Cek("1", "3200"), yok = Cek("2", "3000");
    kendi.OrjinalBelge = yok.OrjinalBelge = 1;
    kendi.DovizCinsi = yok.DovizCinsi = 1;
    kendi.TutarDoviz = yok.TutarDoviz = P("100");
    kendi.DovizKuru = P("32");
    giris.Satirlar = {kendi, yok};
    const int id = Kayit->Kaydet(giris);
    const int k1 = giris.Satirlar[0].KayitNo, k2 = giris.Satirlar[1].KayitNo;
    EXPECT_EQ(Belge(k1).DOVIZ_KURU, P("32"));
    EXPECT_EQ(Belge(k2).DOVIZ_KURU, P("30")); // a line without its own rate takes the slip's

    // Loaded again, each line holds its note's rate; a save at another slip rate keeps them.
    TBordro b;
    ASSERT_TRUE(BordroyuYukle(Db(), id, b));
    ASSERT_EQ(b.Satirlar.size(), 2u);
    EXPECT_EQ(b.Satirlar[0].DovizKuru, P("32"));
    // A rate of 35 would reach the second note if its line were still without a rate. Loading has
    // put the stored 30 into the line, so neither note changes.
    b.DovizKuru = 35;
    Kayit->Kaydet(b);
    EXPECT_EQ(Belge(k1).DOVIZ_KURU, P("32"));
    EXPECT_EQ(Belge(k2).DOVIZ_KURU, P("30"));
}

TEST_F(BordroKaydi, IssuedPapersNameTheFirmAsTheirPayerAndItsChequesAsTheirDrawer) {
    // 34 issues a cheque and 46 a note. Both take the four payer fields from the firm given on the
    // slip, but just the cheque takes its drawer from there as well.
    for (const int kod : {34, 46}) {
        TBordro b = Bordro(kod);
        b.BankaKod = "102 01";
        b.Firma = {"KAVLOR TİCARET", "Atatürk Cad. 1 ÇANKAYA / ANKARA", "0312 000 00 00", "1234567890"};
        TBordroSatiri s = Cek("7", "250");
        // The drawer is emptied, so that a name found later must have been filled in by the save.
        s.Kesideci.clear();
        b.Satirlar = {s};
        Kayit->Kaydet(b);
        const TKambiyoKayitlari k = Belge(b.Satirlar[0].KayitNo);
        EXPECT_EQ(k.ODEYECEK_UNVAN, "KAVLOR TİCARET") << kod;
        EXPECT_EQ(k.ODEYECEK_ADRES, "Atatürk Cad. 1 ÇANKAYA / ANKARA") << kod;
        EXPECT_EQ(k.ODEYECEK_TELEFON, "0312 000 00 00") << kod;
        EXPECT_EQ(k.ODEYECEK_VERGITC, "1234567890") << kod;
        EXPECT_EQ(k.KESIDECI, kod == 34 ? "KAVLOR TİCARET" : "") << kod;
    }
}

TEST_F(BordroKaydi, IssuedPapersCarryTheSlipsBankAccountAndTheirIssueDate) {
    for (const int kod : {34, 46}) {
        TBordro b = Bordro(kod);
        b.BankaKod = "102 01";
        b.BankaHesabi = {"ZİRAAT BANKASI", "Kızılay", "TR12 0001 0002"};
        TBordroSatiri s = Cek("8", "250");
        // The helper fills in a bank and branch. They are cleared here so that the stored values
        // must come from the slip's own bank account.
        s.Banka.clear();
        s.Subesi.clear();
        b.Satirlar = {s};
        Kayit->Kaydet(b);
        const TKambiyoKayitlari k = Belge(b.Satirlar[0].KayitNo);
        EXPECT_EQ(k.BANKA, "ZİRAAT BANKASI") << kod;
        EXPECT_EQ(k.SUBE, "Kızılay") << kod;
        EXPECT_EQ(k.HESAP_NO, "TR12 0001 0002") << kod;
        EXPECT_EQ(k.TARIH_SON_ISLEM, b.Tarih) << kod;

        // Paid from the cash box: the paper's own row names the cash box, not the slip's bank.
        TBordro odeme = Bordro(kod == 34 ? 36 : 48);
        odeme.Tarih = Gun(2024, 3, 5);
        odeme.AltTur = 0;
        odeme.KasaKod = "K1";
        // A bank code is given although sub-type 0 pays from the cash box. It must not appear in
        // the paper's row, or the payment would name two sources.
        odeme.BankaKod = "102 01";
        odeme.Satirlar = b.Satirlar;
        const int id = Kayit->Kaydet(odeme);
        EXPECT_EQ(
            Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU || '|' || COALESCE(KASA_KOD, '') || '|' || "
                                          "COALESCE(BANKA_KOD, '') FROM ISLEMLER WHERE ISLEM_ID = %1 AND "
                                          "BORC > 0 ORDER BY ID")
                               .arg(id)),
            QStringList{QStringLiteral("%1|K1|").arg(kod == 34 ? 14 : 16)})
            << kod;
    }
}

// A line of an issue slip whose paper a later slip paid is refused with the issue slip's text.
TEST_F(BordroKaydi, AnIssueSlipRefusesToRemoveAPaidPaperWithItsOwnText) {
    // The text names the paper by number and due date, and its wording follows the kind of paper,
    // cheque or note, so both issue codes are checked with the payment code that goes with them.
    for (const auto& [kod, odemeKodu, metin] :
         {std::tuple{34, 36,
                     "9 Nolu 30.06.2024 Vadeli çek bu işlemden sonra başka kayıtlarda kullanıldığı için "
                     "silme işlemi yapılamaz. Öncelikle bu çeke ait diğer kayıtların en sonuncusundan "
                     "başlayarak siliniz."},
          std::tuple{46, 48,
                     "9 Nolu 30.06.2024 Vadeli senet bu işlemden sonra başka kayıtlarda kullanıldığı "
                     "için silme işlemi yapılamaz. Öncelikle bu senede ait diğer kayıtların en "
                     "sonuncusundan başlayarak siliniz."}}) {
        TBordro b = Bordro(kod);
        b.BankaKod = "102 01";
        // A second line is needed: with one line the slip could not lose it anyway, and the
        // refusal would not prove that the payment is the reason.
        b.Satirlar = {Cek("9", "100"), Cek("10", "50")};
        Kayit->Kaydet(b);
        TBordro odeme = Bordro(odemeKodu);
        odeme.Tarih = Gun(2024, 3, 5);
        odeme.KasaKod = "K1";
        // Just the first paper is paid, and index 0 is the line judged below.
        odeme.Satirlar = {b.Satirlar[0]};
        Kayit->Kaydet(odeme);
        const TCikarmaDegerlendirmesi d = Kayit->CikarmaDegerlendir(b, 0);
        EXPECT_EQ(d.Durum, TCikarmaDurumu::Reddedildi) << kod;
        EXPECT_EQ(d.Mesaj, QString::fromUtf8(metin)) << kod;
    }
}

TEST_F(BordroKaydi, AReceivedNoteStoresItsPayerAndGivesItBack) {
    TBordro b = Bordro(37);
    // For a received note the payer comes from the line and not from the firm on the slip, so all
    // four fields have to survive both the save and the load.
    TBordroSatiri s = Cek("S-1", "750");
    s.OdeyecekUnvan = "Deniz Ticaret";
    s.OdeyecekAdres = "Liman Cad. 3 İZMİR";
    s.OdeyecekTelefon = "0232 111 22 33";
    s.OdeyecekVergiTC = "9876543210";
    b.Satirlar = {s};
    const int id = Kayit->Kaydet(b);
    const TKambiyoKayitlari k = Belge(b.Satirlar[0].KayitNo);
    EXPECT_EQ(k.ODEYECEK_UNVAN, "Deniz Ticaret");
    EXPECT_EQ(k.ODEYECEK_ADRES, "Liman Cad. 3 İZMİR");
    EXPECT_EQ(k.ODEYECEK_TELEFON, "0232 111 22 33");
    EXPECT_EQ(k.ODEYECEK_VERGITC, "9876543210");
    TBordro okunan;
    ASSERT_TRUE(BordroyuYukle(Db(), id, okunan));
    ASSERT_EQ(okunan.Satirlar.size(), 1u);
    EXPECT_EQ(okunan.Satirlar[0].OdeyecekUnvan, "Deniz Ticaret");
    EXPECT_EQ(okunan.Satirlar[0].OdeyecekVergiTC, "9876543210");
}

TEST_F(BordroKaydi, AForeignPapersLocalAmountKeepsFourPlaces) {
    TBordro b = Bordro(25);
    b.OrjinalDoviz = 1;
    b.DovizCinsi = 1;
    b.DovizKuru = 30.1234;
    TBordroSatiri s = Cek("D1", "0");
    s.OrjinalBelge = 1;
    s.DovizCinsi = 1;
    s.TutarDoviz = P("10.05");
    // 10.05 x 30.1234 is 302.74017, which becomes 302.7402 at four places. Rounding to two would
    // give 302.74 and lose part of the amount.
    s.Tutar = KambiyoGirisi::DovizdenTutar(s.TutarDoviz, b.DovizKuru, false);
    EXPECT_EQ(s.Tutar, P("302.7402"));
    b.Satirlar = {s};
    Kayit->Kaydet(b);
    EXPECT_EQ(Belge(b.Satirlar[0].KayitNo).TUTAR, P("302.7402"));
}

TEST_F(BordroKaydi, AnEntrySavedAgainKeepsTheDifferenceALaterReturnWrote) {
    TBordro giris = Bordro(25);
    giris.Satirlar = {Cek("C1", "1000")};
    Kayit->Kaydet(giris);
    TBordro ciro = Bordro(26);
    ciro.CariKod = "320 01";
    ciro.OrjinalDoviz = 1;
    ciro.DovizCinsi = 1;
    ciro.DovizKuru = 10.125;
    ciro.Satirlar = giris.Satirlar;
    ciro.Satirlar[0].TutarDoviz = P("100");
    KurFarklariniHesapla(Db(), ciro);
    Kayit->Kaydet(ciro);
    TBordro iade = Bordro(49);
    iade.CariKod = "320 01";
    iade.Tarih = Gun(2024, 3, 2);
    iade.Satirlar = ciro.Satirlar;
    KurFarklariniHesapla(Db(), iade);
    Kayit->Kaydet(iade);
    const int k = iade.Satirlar[0].KayitNo;
    const TKambiyoKayitlari sonra = Belge(k);
    // The difference that the return took over from the endorsement, 100 x 10.125 - 1000, is now
    // on the cheque itself.
    EXPECT_EQ(sonra.KUR_FARKI, P("12.50"));
    // The entry saved again rewrites the cheque's own fields but leaves what the return wrote.
    giris.Satirlar[0].Notlar = "düzeltildi";
    // The entry is no longer the cheque's latest movement. Saving it may change what describes the
    // paper, such as the note text, but state, difference and last movement date belong to the
    // return and must stay.
    Kayit->Kaydet(giris);
    const TKambiyoKayitlari yine = Belge(k);
    EXPECT_EQ(yine.NOTLAR, "düzeltildi");
    EXPECT_EQ(yine.KUR_FARKI, sonra.KUR_FARKI);
    EXPECT_EQ(yine.SONDURUM, sonra.SONDURUM);
    EXPECT_EQ(yine.TARIH_SON_ISLEM, sonra.TARIH_SON_ISLEM);
}

// ---- random walks ---------------------------------------------------------------------------------

// The moving slips a walk may use, with the sub-types they know.
struct THareket {
    int Kod, AltTur;
};
// Each pair must be one that AlinanDurum knows, because the walk uses its answer without testing
// for an empty one.
constexpr THareket kHareketler[] = {{26, 0}, {30, 0}, {30, 1}, {28, 0}, {28, 1}, {28, 2}, {28, 3},
                                    {28, 4}, {29, 0}, {31, 0}, {27, 0}, {33, 0}, {33, 1}};

TEST_F(BordroKaydi, RandomSlipsKeepEveryDocumentInTheStateOfItsLatestMovement) {
    // KAMBIYO_TOHUM repeats a walk.
    const unsigned tohum = qEnvironmentVariableIsSet("KAMBIYO_TOHUM")
                               ? qEnvironmentVariable("KAMBIYO_TOHUM").toUInt()
                               : std::random_device{}();
    std::mt19937 rnd(tohum);
    SCOPED_TRACE("seed " + std::to_string(tohum));
    std::cout << "[ seed     ] " << tohum << std::endl;
    // Gives 0 to n - 1, so n must be above zero. The plain remainder keeps a walk the same on all
    // platforms, since the standard fixes the output of mt19937 but not that of its distributions.
    const auto zar = [&](int n) { return int(rnd() % unsigned(n)); };

    std::vector<TBordro> bordrolar;
    // The date only moves forward, so a new slip is not dated before one already saved. Several
    // slips may share a day, and then the higher slip id counts as the later one.
    TDateTime tarih = Gun(2024, 3, 1);
    TDateTime damga = DateTimeUtils::EncodeDateTime(2024, 3, 1, 9, 0, 0, 0);
    const auto yeniSatir = [&](TBordroSatiri s) {
        // TDateTime counts in days, so this adds one second, and each new line gets a later entry
        // time than the one before.
        damga.value += 1.0 / 86400;
        s.EklemeZamani = damga;
        return s;
    };
    // The oracle: the latest movement as the rule orders them and the state the repair routine
    // gives for it.
    const auto kontrol = [&](int Adim) {
        for (const QString& satir : Satirlar(Db(), "SELECT ID, SONDURUM FROM KAMBIYO")) {
            const int id = satir.section(u'|', 0, 0).toInt();
            const QString son = Deger(
                Db(), QStringLiteral(
                          "SELECT FIRST 1 I.ISLEM_KODU || '|' || COALESCE(L.KOD, '') FROM ISLEMLER I JOIN "
                          "ISLEMLISTE L ON L.ISLEM_ID = I.ISLEM_ID WHERE I.KAMBIYO_ID = %1 GROUP BY "
                          "I.TARIH, I.ISLEM_ID, I.ISLEM_KODU, L.KOD ORDER BY I.TARIH DESC, "
                          "I.ISLEM_ID DESC")
                          .arg(id));
            // A document without any movement should not exist, since deleting its entry slip
            // removes it too. A failing ASSERT leaves just this lambda; the walk itself stops at
            // its HasFailure test.
            ASSERT_FALSE(son.isEmpty()) << "step " << Adim << " document " << id;
            const int kod = son.section(u'|', 0, 0).toInt();
            const int alt = son.section(u'|', 1, 1).toInt();
            EXPECT_EQ(satir.section(u'|', 1, 1).toInt(), Kitaplik::KambiyoDurumu(kod, alt))
                << "step " << Adim << " document " << id << " latest slip " << kod;
        }
        // The rows each voucher is built from balance (the voucher leaves the marked rows out).
        for (const QString& f :
             Satirlar(Db(),
                      "SELECT ISLEM_ID, (SUM(BORC) - SUM(ALACAK)) || '' FROM ISLEMLER WHERE KOD2 IS DISTINCT "
                      "FROM 'EKLENMESİN' GROUP BY ISLEM_ID"))
            EXPECT_EQ(f.section(u'|', 1, 1), "0.0000") << "step " << Adim << " voucher " << f.toStdString();
    };

    int hareket = 0, cikarilan = 0, silinen = 0;
    // Stops after the first failure, so the step named in the message is the one that broke the
    // state. Steps that change nothing use continue and skip the check.
    for (int adim = 0; adim < 60 && !HasFailure(); ++adim) {
        // In about one step out of three the date advances by 0 to 2 days, which leaves many slips
        // on the same day.
        if (zar(3) == 0) tarih.value += zar(3);
        // Out of ten values, 0 and 1 enter cheques, 2 to 6 move them, 7 and 8 take out a line and
        // 9 deletes a slip. While there are no slips, any value leads to an entry.
        const int secim = zar(10);
        if (secim < 2 || bordrolar.empty()) { // an entry slip of one or two cheques
            TBordro b = Bordro(25);
            b.Tarih = tarih;
            b.BelgeNo = QString::number(adim);
            for (int i = 0, n = 1 + zar(2); i < n; ++i)
                b.Satirlar.push_back(yeniSatir(Cek("", "100")));
            Kayit->Kaydet(b);
            bordrolar.push_back(b);
        } else if (secim < 7) { // a moving slip over the documents it may take
            const THareket h = kHareketler[zar(int(std::size(kHareketler)))];
            // The state a document must be in for this slip to take it. The query below offers
            // just such documents, so the save is expected to succeed.
            const auto alinan = KambiyoKurallari::AlinanDurum(h.Kod, h.AltTur);
            TBordro b = Bordro(h.Kod);
            b.AltTur = h.AltTur;
            b.Tarih = tarih;
            b.BelgeNo = QString::number(adim);
            b.BankaKod = "B01";
            b.KasaKod = "K01";
            b.AvukatKod = "320 99";
            for (const QString& satir :
                 Satirlar(Db(), QStringLiteral(
                                    "SELECT ID, COALESCE(BANKA_KOD, ''), COALESCE(CIRO_KOD, '') FROM KAMBIYO "
                                    "WHERE SONDURUM = %1")
                                    .arg(alinan->Durum))) {
                // Takes about half of the candidates and at most two. The random draw stands
                // first, so it is made for each candidate even when the slip is full.
                if (zar(2) || b.Satirlar.size() >= 2) continue;
                TBordroSatiri s = yeniSatir(Cek("", "100"));
                // Setting the stored id turns the new line into a movement of that document.
                s.KayitNo = satir.section(u'|', 0, 0).toInt();
                b.Satirlar.push_back(s);
            }
            // No document was in the right state or none was picked, so the step ends without a
            // slip.
            if (b.Satirlar.empty()) continue;
            ASSERT_FALSE(Dogrula(b)) << h.Kod;
            Kayit->Kaydet(b);
            bordrolar.push_back(b);
            ++hareket;
        } else if (secim < 9) { // removing a line where that is allowed
            // A reference, because removing a line also shortens the slip kept in the list, and
            // later steps must see it that way.
            TBordro& b = bordrolar[size_t(zar(int(bordrolar.size())))];
            // The last line of a slip cannot be removed by itself, so such slips are left for the
            // deletion step.
            if (b.Satirlar.size() < 2) continue;
            const int satir = zar(int(b.Satirlar.size()));
            if (Kayit->CikarmaDegerlendir(b, satir).Durum != TCikarmaDurumu::Serbest) continue;
            ASSERT_TRUE(Kayit->SatiriCikar(b, satir));
            ++cikarilan;
        } else { // deleting a slip where that is allowed
            const size_t i = size_t(zar(int(bordrolar.size())));
            // The list of obstacles and the deletion must agree: where obstacles are reported, the
            // call has to throw and leave the slip in the list.
            if (!Kayit->SilmeEngelleri(bordrolar[i]).isEmpty()) {
                EXPECT_THROW(Kayit->Sil(bordrolar[i]), Exception);
                continue;
            }
            Kayit->Sil(bordrolar[i]);
            // Dropped from the list as well, so that no later step works on a slip that is gone.
            bordrolar.erase(bordrolar.begin() + long(i));
            ++silinen;
        }
        kontrol(adim);
    }
    std::cout << "[ walk     ] " << hareket << " moving slips, " << cikarilan << " lines removed, " << silinen
              << " slips deleted" << std::endl;
    // A walk that moved nothing would pass all the checks without testing much.
    EXPECT_GT(hareket, 0);
}

} // namespace

namespace {

// The picker's rows for a query, their ids in order.
QList<int> Secilenler(fb::Database& Db, const TSecimSorgusu& S) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(S.Sql);
    for (const auto& [ad, deger] : S.Parametreler) {
        // Parameters are bound as the type they hold: integers as integers and all else as text.
        if (deger.typeId() == QMetaType::Int)
            q.ParamByName(ad)->SetAsInteger(deger.toInt());
        else
            q.ParamByName(ad)->SetAsString(deger.toString());
    }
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

TEST_F(BordroKaydi, PickersListTheStateTheSlipTakesInItsCurrencyByDueDate) {
    Calistir(
        Db(),
        {"INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, CIRO_KOD, ORJINAL_BELGE, DOVIZ_CINSI, "
         "VADESI) VALUES (1, 0, 0, '120 01', '', 0, 0, '2024-05-01')",
         "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, CIRO_KOD, ORJINAL_BELGE, DOVIZ_CINSI, "
         "VADESI) VALUES (2, 0, 0, '120 02', '', 0, 0, '2024-04-01')",
         "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, CIRO_KOD, ORJINAL_BELGE, DOVIZ_CINSI, "
         "VADESI) VALUES (3, 0, 0, '120 01', '', 1, 1, '2024-04-01')",
         "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, CIRO_KOD, ORJINAL_BELGE, DOVIZ_CINSI, "
         "VADESI) VALUES (4, 0, 1, '120 01', 'X'';DROP T--', 0, 0, '2024-04-02')",
         "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, CARI_KOD, CIRO_KOD, ORJINAL_BELGE, DOVIZ_CINSI, "
         "VADESI) VALUES (5, 2, 0, '120 01', '', 0, 0, '2024-04-01')"});
    TBordro b = Bordro(26);
    // Of the five papers, 3 is in foreign currency, 4 is already endorsed and 5 is a note. That
    // leaves 2, due on 1 April, before 1, due on 1 May.
    EXPECT_EQ(Secilenler(Db(), *BordroSecimSorgusu(b)), (QList<int>{2, 1})); // local, by due date
    b.IslemKodu = 27; // back to the customer: only the customer's own
    EXPECT_EQ(Secilenler(Db(), *BordroSecimSorgusu(b)), (QList<int>{1}));
    b.IslemKodu = 26;
    b.OrjinalDoviz = 1;
    b.DovizCinsi = 1;
    EXPECT_EQ(Secilenler(Db(), *BordroSecimSorgusu(b)), (QList<int>{3}));
    // A typed code reaches the database as a value.
    b = Bordro(49);
    // The insert above doubles the quote, so the stored code has a single one, the same as here.
    // Paper 4 is found just when the code is passed as a parameter, since inside the query text
    // the quote would end the string.
    b.CariKod = "X';DROP T--";
    EXPECT_EQ(Secilenler(Db(), *BordroSecimSorgusu(b)), (QList<int>{4}));
    // Without a state the query lists the local cheques whatever happened to them: 1 April, 2
    // April, 1 May. The foreign cheque and the note stay out.
    EXPECT_EQ(Secilenler(Db(), SecimSorgusu(0, 0, 0, 0, {}, {}, {}, {}, 1)), (QList<int>{2, 4, 1}));
    // An entry slip creates its papers, so there is nothing to pick and the result is empty.
    EXPECT_FALSE(BordroSecimSorgusu(Bordro(25)));
}

} // namespace

namespace {

TEST_F(BordroKaydi, TheListsFilterByStateBoxesAndTheSummaryKeepsEachStateInItsColumn) {
    using namespace KambiyoListesi;
    QStringList komutlar;
    // id, state, due date, amount, currency amount
    const struct {
        int ID, Durum;
        const char* Vade;
        int Tutar, Doviz;
    } belgeler[] = {{1, 0, "2024-01-10", 100, 0},   {2, 6, "2024-01-20", 200, 0},
                    {3, 16, "2024-01-25", 300, 10}, {4, 8, "2024-02-05", 400, 0},
                    {5, 1, "2024-02-06", 500, 0},   {6, 12, "2024-03-01", 600, 0},
                    {7, 0, "2024-02-07", 700, 0}};
    for (const auto& b : belgeler)
        komutlar << QStringLiteral(
                        "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR, DOVIZ_TUTAR, "
                        "CARI_KOD, ORJINAL_BELGE, DOVIZ_CINSI) VALUES (%1, 0, %2, '%3', %4, %5, '120 01', "
                        "0, 0)")
                        .arg(b.ID)
                        .arg(b.Durum)
                        .arg(QLatin1String(b.Vade))
                        .arg(b.Tutar)
                        .arg(b.Doviz);
    // Paper 8 is a note and must stay out of all the cheque lists. Paper 9 is a cheque without a
    // due date: the list puts it first, and the summary has no month for it.
    komutlar << "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) VALUES (8, 2, 0, "
                "'2024-01-01', 1)";
    komutlar << "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, TUTAR) VALUES (9, 0, 0, 1)";
    Calistir(Db(), komutlar);

    TListeSuzgeci s; // as the screen starts: the open states, by due date (none first)
    EXPECT_EQ(Secilenler(Db(), ListeSorgusu(s)), (QList<int>{9, 1, 7}));
    // One box may stand for several states: with just this one ticked, the cheques in state 6 and
    // in state 16 both appear.
    s.Kutular.fill(false);
    s.Kutular[dkIadeEdildi] = true; // returned, bounced or not
    EXPECT_EQ(Secilenler(Db(), ListeSorgusu(s)), (QList<int>{2, 3}));
    // Overrides the boxes, so all eight cheques are listed; the ninth paper is the note. The
    // customer filter set next still applies on top of it.
    s.TumDurumlar = true;
    EXPECT_EQ(Secilenler(Db(), ListeSorgusu(s)).size(), 8);
    s.CariKod = "120 02";
    EXPECT_TRUE(Secilenler(Db(), ListeSorgusu(s)).isEmpty());

    // The filter is at its default, where the list showed just state 0, yet the summary also
    // counts states 6, 16 and 8. The state boxes do not limit it.
    const std::vector<TAylikOzetSatiri> ozet = AylikOzet(Db(), TListeSuzgeci());
    ASSERT_EQ(ozet.size(), 3u);
    EXPECT_EQ(ozet[0].Donem, "2024-Ocak");
    // Dereferences the column without a test, so it may be called just with states that have one.
    // State 12 has none, as the last check shows.
    const auto sutun = [](int Durum) { return size_t(*OzetSutunu(Durum)); };
    EXPECT_EQ(ozet[0].Sutunlar[sutun(0)].Tutar, Currency(100));
    EXPECT_EQ(ozet[0].Sutunlar[sutun(6)].Tutar, Currency(200));
    EXPECT_EQ(ozet[0].Sutunlar[sutun(16)].Tutar, Currency(300));
    EXPECT_EQ(ozet[0].Sutunlar[sutun(16)].Doviz, Currency(10));
    EXPECT_EQ(ozet[0].Sutunlar[sutun(16)].Adet, 1);
    EXPECT_EQ(ozet[1].Donem, "2024-Şubat");
    EXPECT_EQ(ozet[1].Sutunlar[sutun(0)].Tutar, Currency(700));
    EXPECT_EQ(ozet[1].Sutunlar[sutun(8)].Adet, 1);
    // A month of states without a column keeps its row, empty.
    EXPECT_EQ(ozet[2].Donem, "2024-Mart");
    // March holds only cheque 6, which is in state 12. The month is still listed, but its 600 is
    // not counted in any column.
    for (const TOzetDegeri& d : ozet[2].Sutunlar)
        EXPECT_EQ(d.Adet, 0);
    EXPECT_FALSE(OzetSutunu(12));
}

TEST_F(BordroKaydi, ARenumberedSlipTakesEveryDependantAlongAndIsNeverWrittenTwice) {
    TBordro giris = Bordro(25);
    giris.Satirlar = {Cek("R1", "100"), Cek("R2", "200")};
    Kayit->Kaydet(giris);
    TBordro ciro = Bordro(26);
    ciro.CariKod = "320 01";
    ciro.Tarih = Gun(2024, 3, 5);
    ciro.Satirlar = giris.Satirlar;
    const int eski = Kayit->Kaydet(ciro);
    // Both the file rows and the slip's rows are keyed by numbers from different sources, so the
    // same number can mean a slip in one place and a cheque in another. The dependants added below
    // cover that case.
    const int k1 = ciro.Satirlar[0].KayitNo;
    // A file of the slip, a file of a cheque whose number is the slip's id, a closing link on the
    // slip's account row.
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO DOSYALAR (ISLEM_ID, ISLEM_TURU, DOSYA_ADI) VALUES (%1, 26, 'bordro')")
             .arg(eski),
         QStringLiteral("INSERT INTO DOSYALAR (ISLEM_ID, ISLEM_TURU, DOSYA_ADI) VALUES (%1, 25, 'cek')")
             .arg(eski),
         QStringLiteral("INSERT INTO CARI_KAPATMA (ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR) SELECT ID, 0, 10 FROM "
                        "ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 1 ROWS 1")
             .arg(eski)});
    // Counted before the change, so that the checks afterwards show that no row was lost or
    // doubled on the way to the new id.
    const int satirlar = Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(eski));
    const int fis = Say(QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1").arg(eski));
    ASSERT_GT(fis, 0);

    TBordro okunan, bayat;
    ASSERT_TRUE(BordroyuYukle(Db(), eski, okunan));
    // Keeps the state read before the renumbering, including the old id, for the refusals at the
    // end.
    bayat = okunan;
    const int yeni = Kayit->NumaraDegistir(okunan);
    EXPECT_GT(yeni, eski);
    EXPECT_EQ(okunan.IslemID, yeni);
    const auto say = [&](const char* Tablo, int ID) {
        return Say(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISLEM_ID = %2").arg(QLatin1String(Tablo)).arg(ID));
    };
    // Nothing may stay behind under the old id, neither the slip's header and rows nor those of
    // its voucher.
    for (const char* t : {"ISLEMLISTE", "ISLEMLER", "MUHFISLISTE", "MUHFISI"})
        EXPECT_EQ(say(t, eski), 0) << t;
    EXPECT_EQ(say("ISLEMLISTE", yeni), 1);
    EXPECT_EQ(say("ISLEMLER", yeni), satirlar);
    EXPECT_EQ(say("MUHFISI", yeni), fis);
    // The history moves with the slip and tells the change.
    EXPECT_EQ(
        Say(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND BELGE_TIPI = 26").arg(eski)), 0);
    // The second argument fills %2, so the text reads old number, arrow, new number, while the
    // entry itself is filed under the new id.
    EXPECT_EQ(
        Say(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 1 AND ACIKLAMA = "
                           "'Kayıt No %2 -> %1'")
                .arg(yeni)
                .arg(eski)),
        1);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM DOSYALAR WHERE ISLEM_ID = %1 AND DOSYA_ADI = 'bordro'")
                      .arg(yeni)),
              1);
    // This file has the same number but type 25, so it belongs to a cheque. Moving files by number
    // alone would take it away from its owner.
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM DOSYALAR WHERE ISLEM_ID = %1 AND DOSYA_ADI = 'cek'")
                      .arg(eski)),
              1);
    // The closing link holds the id of a single row, not of the slip, so it is followed through
    // that row to the new slip id.
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM CARI_KAPATMA K JOIN ISLEMLER I ON I.ID = K.ISLEM_ID "
                                 "WHERE I.ISLEM_ID = %1")
                      .arg(yeni)),
              1);
    // The documents still take their state from the slip, now under its new id.
    EXPECT_TRUE(SonHareketMi(Db(), nullptr, okunan, okunan.Satirlar[0]));
    EXPECT_EQ(Belge(k1).SONDURUM, 1);

    // The copy read before the change is refused: neither saved nor renumbered under the old id.
    EXPECT_THROW(Kayit->Kaydet(bayat), OrtakIslemler::EBelgeDegistirilmis);
    EXPECT_THROW(Kayit->NumaraDegistir(bayat), OrtakIslemler::EBelgeDegistirilmis);
    EXPECT_EQ(say("ISLEMLER", eski), 0);
    // Saved again under the new id it rewrites its own rows only.
    EXPECT_EQ(Kayit->Kaydet(okunan), yeni);
    EXPECT_EQ(say("ISLEMLER", yeni), satirlar);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE"), 2);
}

TEST_F(BordroKaydi, TheUncheckedDeletionGoesEvenWhenALaterSlipMovedTheCheque) {
    TBordro giris = Bordro(25);
    giris.Satirlar = {Cek("U1", "100")};
    Kayit->Kaydet(giris);
    TBordro ciro = Bordro(26);
    ciro.CariKod = "320 01";
    ciro.Tarih = Gun(2024, 3, 5);
    ciro.Satirlar = giris.Satirlar;
    Kayit->Kaydet(ciro);
    EXPECT_THROW(Kayit->Sil(giris), Exception);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 1);
    // The second argument turns off the check for later movements that made the same call throw
    // just above. The cheque goes even though the endorsement still exists, and the deletion is
    // logged as usual.
    Kayit->Sil(giris, true);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 0);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(giris.IslemID)), 0);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 2")
                      .arg(giris.IslemID)),
              1);
}

// Two slips made from the same picker list: the second to save finds the paper moved by the first
// and is refused whole; the paper, and the accounts, keep what the first did.
TEST_F(BordroKaydi, ASecondSlipCannotMoveAPaperTheFirstAlreadyMoved) {
    // One case: the first slip's code, then the second's code, sub-type and customer. The first
    // slip goes to 320 01 in all cases.
    struct TDurum {
        int Ilk, Ikinci, Ikinci_AltTur;
        const char* IkinciCari;
    };
    const TDurum durumlar[] = {
        {26, 26, 0, "320 02"}, // endorsed twice
        {26, 30, 0, "320 02"}, // endorsed, then sent to the bank
        {26, 27, 0, "120 01"}, // endorsed, then given back to the customer
        {30, 28, 0, "320 02"}, // at the bank, then collected from the portfolio
        {36, 36, 0, "320 02"}, // an own cheque paid twice
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.Ilk) + " then " + std::to_string(d.Ikinci));
        // Emptied for each case, because the count of slips numbered IKINCI and the check on the
        // paper must not see what an earlier case left.
        Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO"});
        // Code 36 pays a cheque that the firm issued itself, so that case starts from an issue
        // slip, 34; the others start from the entry of a received cheque.
        const bool verilen = d.Ilk == 36;
        TBordro giris = Bordro(verilen ? 34 : 25);
        giris.BankaKod = "B01";
        giris.Satirlar = {Cek("C77", "500")};
        Kayit->Kaydet(giris);
        const auto bordro = [&](int Kod, const char* Cari) {
            TBordro b = Bordro(Kod);
            b.CariKod = QString::fromLatin1(Cari);
            b.BankaKod = "B01";
            b.KasaKod = "K01";
            b.Tarih = Gun(2024, 3, 5);
            b.BelgeNo = QString::number(Kod);
            // The lines come from the saved entry, so both slips point to the same stored document
            // and were made before either was saved.
            b.Satirlar = giris.Satirlar;
            return b;
        };
        // Both read the paper in the state the first takes.
        TBordro ilk = bordro(d.Ilk, "320 01");
        TBordro ikinci = bordro(d.Ikinci, d.IkinciCari);
        ikinci.AltTur = d.Ikinci_AltTur;
        ikinci.BelgeNo = "IKINCI";
        Kayit->Kaydet(ilk);
        // The paper as the first slip left it, which the refused second slip must not change.
        const TKambiyoKayitlari once = Belge(giris.Satirlar[0].KayitNo);
        // Written as try and catch instead of EXPECT_THROW because the message has to be read too:
        // it must name the paper by its number, C77.
        try {
            Kayit->Kaydet(ikinci);
            ADD_FAILURE() << "the second slip was saved";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("C77 Nolu kambiyo evrağı")))
                << e.message().toStdString();
        }
        // The refused slip gets no id, so the user can correct it and save it as a new one.
        EXPECT_EQ(ikinci.IslemID, -1);
        const TKambiyoKayitlari sonra = Belge(giris.Satirlar[0].KayitNo);
        EXPECT_EQ(sonra.SONDURUM, once.SONDURUM);
        EXPECT_EQ(sonra.CIRO_KOD, once.CIRO_KOD);
        EXPECT_EQ(sonra.BANKA_KOD, once.BANKA_KOD);
        EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE WHERE BELGE_NO = 'IKINCI'"), 0);
        // The first slip is still saved again as it stands.
        EXPECT_EQ(Kayit->Kaydet(ilk), ilk.IslemID);
        EXPECT_EQ(Belge(giris.Satirlar[0].KayitNo).SONDURUM, once.SONDURUM);
    }
}

} // namespace
