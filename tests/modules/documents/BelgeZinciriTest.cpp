// The save and delete chain on a firm-year database: new and changed documents, history kinds,
// creation data, a failure at each step leaving the old document whole, closing links, the journal
// check and the screen-side steps.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeYazici.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteBelgeEkranlari.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QElapsedTimer>
#include <stdexcept>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// fZincir runs on the shared database with fYevmiye as its journal, so a case can make the voucher
// step fail and count deleted vouchers. Documents of earlier cases stay in the tables; the cases
// therefore look rows up by the id BelgeKaydet returned, or first clear the rows that would
// disturb them.
class BelgeZinciri : public TBelgeTesti {
protected:
    // The base class opens the connection that Db() hands out, and the chain takes the counter by
    // reference, so this order is fixed.
    void SetUp() override {
        TBelgeTesti::SetUp();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<TBelgeZinciri>(Db(), *fSayac, &fYevmiye);
    }
    // The chain goes first because it refers to the counter and to the connection, which the base
    // class drops last.
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        TBelgeTesti::TearDown();
    }
    // Everything stored of a document: header, lines, voucher and history, one line per row.
    QString Durum(int IslemID) {
        // Taken before and after a failed call and compared as one text. Row IDs are part of it,
        // so a document deleted and written again with equal content would be noticed by its new
        // IDs. LOG is part of it too: a failed save may not leave a history row. Lines, voucher
        // rows and history are sorted, as SQL promises no order without ORDER BY.
        const QString id = QString::number(IslemID);
        QStringList r;
        r << Satirlar(Db(),
                      "SELECT ID, BELGE_NO, TUTAR, ILK_OLUSTURMA_KULNO, SON_OLUSTURMA FROM ISLEMLISTE WHERE "
                      "ISLEM_ID = " +
                          id);
        r << Satirlar(Db(),
                      "SELECT ID, ISLEMLISTE_ID, TABLO_KODU, BORC, ALACAK, ACIKLAMA FROM ISLEMLER WHERE "
                      "ISLEM_ID = " +
                          id + " ORDER BY ID");
        r << Satirlar(Db(), "SELECT ID, FIS_TOPLAMI FROM MUHFISLISTE WHERE ISLEM_ID = " + id);
        r << Satirlar(Db(), "SELECT ID, HESAP_KODU, BORC, ALACAK FROM MUHFISI WHERE ISLEM_ID = " + id +
                                " ORDER BY ID");
        r << Satirlar(Db(), "SELECT ID, ISLEM_TIPI FROM LOG WHERE ISLEM_ID = " + id + " ORDER BY ID");
        return r.join(u'\n');
    }

    // Declared ahead of fZincir, which is given its address, so it is destroyed later. gtest makes
    // a new fixture object for each case, so Hata and Silinen start afresh.
    TSahteYevmiye fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TBelgeZinciri> fZincir;
};

TEST_F(BelgeZinciri, NewDocumentThenChangedDocument) {
    TBelgeKaydi b = OrnekBelge(13, QStringLiteral("A 0001"), Currency(100));
    const int id = fZincir->BelgeKaydet(b);
    EXPECT_GT(id, 0);
    // The save writes the new id back into the record; that id is what makes the next save of b a
    // change of this document.
    EXPECT_EQ(b.Baslik.ISLEM_ID, id);
    const QString sid = QString::number(id);
    EXPECT_EQ(
        Satirlar(Db(),
                 "SELECT ISLEM_TIPI, KULLANICI_NO, BELGE_TIPI, BELGENO, TUTAR FROM LOG WHERE ISLEM_ID = " +
                     sid)
            .join(u'\n')
            .toStdString(),
        "0|AHMET|13|A 0001|100");
    // The second figure is the header's ID less the one its lines point to, 0 when they belong
    // together.
    EXPECT_EQ(
        Deger(Db(), "SELECT COUNT(*), MIN(h.ID) - MIN(l.ISLEMLISTE_ID) FROM ISLEMLER l JOIN ISLEMLISTE h ON "
                    "h.ISLEM_ID = l.ISLEM_ID WHERE l.ISLEM_ID = " +
                        sid)
            .toStdString(),
        "2|0");
    // One voucher row per document line, with equal debit and credit sums.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*), SUM(BORC) - SUM(ALACAK) FROM MUHFISI WHERE ISLEM_ID = " + sid)
                  .toStdString(),
              "2|0");

    // Another user changes it: lines replaced, creator kept, history kind 1.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AYSE");
    // Emptied so that the creator AHMET expected below has to come from the stored document and
    // not from this field.
    b.Olusturma = {};
    b.Satirlar.pop_back();
    // The credit was on the line just dropped. The line that is left takes it over, so debit and
    // credit remain equal.
    b.Satirlar[0].ALACAK = Currency(100);
    b.Satirlar[0].ACIKLAMA = QStringLiteral("yeni");
    EXPECT_EQ(fZincir->BelgeKaydet(b), id);
    EXPECT_EQ(Satirlar(Db(), "SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = " + sid + " ORDER BY ID")
                  .join(u',')
                  .toStdString(),
              "0,1");
    // A single row in the result: both old lines are gone and none is left beside the new one.
    EXPECT_EQ(
        Satirlar(Db(), "SELECT ACIKLAMA FROM ISLEMLER WHERE ISLEM_ID = " + sid).join(u',').toStdString(),
        "yeni");
    EXPECT_EQ(
        Deger(Db(), "SELECT COUNT(*), MIN(ILK_OLUSTURMA_KULNO), MIN(SON_OLUSTURMA_KULNO) FROM ISLEMLISTE "
                    "WHERE ISLEM_ID = " +
                        sid)
            .toStdString(),
        "1|AHMET|AYSE");
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = " + sid).toStdString(), "1");

    // Saved as a copy: a new id and only history kind 4.
    b.Kopya = true;
    // The record is the one just saved under the old id; the flag makes the chain store it as a
    // new document, whose history begins at 4 instead of 0.
    const int kopya = fZincir->BelgeKaydet(b);
    EXPECT_NE(kopya, id);
    EXPECT_EQ(Satirlar(Db(), "SELECT ISLEM_TIPI FROM LOG WHERE ISLEM_ID = " + QString::number(kopya))
                  .join(u',')
                  .toStdString(),
              "4");
}

// Each case makes the re-save fail at one step; the stored document must stay exactly as it was.
TEST_F(BelgeZinciri, AFailureAtAnyStepLeavesTheOldDocumentWhole) {
    // The triggers turn the text HATA into a failure inside the engine, by document number in the
    // header insert and by description in the line insert. That stops a save between two of its
    // statements, when earlier ones have already run. The exception is created first because the
    // triggers name it.
    Calistir(Db(),
             {"CREATE EXCEPTION TEST_KAYIT_HATASI 'deneme hatası'",
              "CREATE TRIGGER TEST_BASLIK_HATASI FOR ISLEMLISTE BEFORE INSERT AS BEGIN IF (NEW.BELGE_NO = "
              "'HATA') THEN EXCEPTION TEST_KAYIT_HATASI; END",
              "CREATE TRIGGER TEST_SATIR_HATASI FOR ISLEMLER BEFORE INSERT AS BEGIN IF (NEW.ACIKLAMA = "
              "'HATA') THEN EXCEPTION TEST_KAYIT_HATASI; END"});
    // Boz spoils one thing, in the record or in the journal, so that the save stops at the step
    // named in Ad.
    struct TDurum {
        const char* Ad;
        std::function<void(TBelgeKaydi&, TSahteYevmiye&)> Boz;
    };
    const std::vector<TDurum> durumlar = {
        {"after the delete (the header fails)",
         [](TBelgeKaydi& b, TSahteYevmiye&) { b.Baslik.BELGE_NO = "HATA"; }},
        {"after the header (the first line fails)",
         [](TBelgeKaydi& b, TSahteYevmiye&) { b.Satirlar[0].ACIKLAMA = "HATA"; }},
        {"after a line (the second line fails)",
         [](TBelgeKaydi& b, TSahteYevmiye&) { b.Satirlar[1].ACIKLAMA = "HATA"; }},
        {"in the journal voucher", [](TBelgeKaydi&, TSahteYevmiye& y) { y.Hata = true; }},
        {"a paper that does not exist",
         [](TBelgeKaydi& b, TSahteYevmiye&) {
             // The record points at a paper with no stored row, and the save has to fail on it
             // rather than pass over it.
             TKambiyoKayitlari k;
             KambiyoKaydiTemizle(k);
             k.ID = 987654;
             b.DegisenKambiyolar.push_back(k);
         }},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        // The voucher case switches Hata on; left on, it would stop the good save of the next
        // round.
        fYevmiye.Hata = false;
        TBelgeKaydi b = OrnekBelge(13, QStringLiteral("B 0001"), Currency(250));
        const int id = fZincir->BelgeKaydet(b);
        const QString once = Durum(id);
        TBelgeKaydi bozuk = b;
        // Debit and credit still match, but at 999 in place of 250, so a line written by the
        // failed save could not pass for an old one.
        bozuk.Satirlar[0].BORC = bozuk.Satirlar[1].ALACAK = Currency(999);
        d.Boz(bozuk, fYevmiye);
        // Copied before the call, since BelgeKaydet takes the record by reference and could have
        // stamped it before failing.
        const TIslemListesiKaydi ekrandaki = bozuk.Baslik;
        EXPECT_ANY_THROW(fZincir->BelgeKaydet(bozuk));
        EXPECT_EQ(Durum(id).toStdString(), once.toStdString());
        EXPECT_EQ(bozuk.Baslik.SON_OLUSTURMA, ekrandaki.SON_OLUSTURMA); // the screen's record untouched
        // A new document failing the same way leaves nothing and keeps its id unset.
        bozuk.Baslik.ISLEM_ID = 0;
        // Spoiled the same way, but with id 0 there is no old document to replace. An id drawn
        // during the save must not reach the record, or a later retry would be taken for a change
        // of a document that does not exist.
        EXPECT_ANY_THROW(fZincir->BelgeKaydet(bozuk));
        EXPECT_EQ(bozuk.Baslik.ISLEM_ID, 0);
    }
    fYevmiye.Hata = false;
    // Covers the second attempts too, which have no id to look them up by.
    EXPECT_EQ(
        Deger(Db(), "SELECT COUNT(*) FROM ISLEMLISTE WHERE BELGE_NO = 'HATA' OR TUTAR = 999").toStdString(),
        "0");
    // Triggers first: they depend on the exception, and Firebird does not drop an object that
    // others still use.
    Calistir(Db(), {"DROP TRIGGER TEST_BASLIK_HATASI", "DROP TRIGGER TEST_SATIR_HATASI",
                    "DROP EXCEPTION TEST_KAYIT_HATASI"});
}

// Another workstation holds the document, or the series it draws from, past the wait time: the save
// or delete ends with the busy message, the stored rows and the screen's record stay as they were,
// and once the other workstation is done the same call goes through.
TEST_F(BelgeZinciri, AHeldDocumentOrSeriesEndsTheWaitWithTheBusyMessage) {
    TBelgeKaydi b = OrnekBelge(13, QStringLiteral("M 0001"), Currency(40));
    const int id = fZincir->BelgeKaydet(b);
    // A second connection to the same file plays the other workstation.
    auto diger = TestSupport::databaseFor(OrtakVeritabaniYolu());
    diger->Open();
    // Shortens the wait for the test. The check for 900 ms below leaves some room for the timer,
    // yet shows that the call waited instead of giving up at once.
    fZincir->BeklemeSuresiMs = 1000;
    // Tut takes the lock on the other connection, Belge is what the screen wants to save, and Sil
    // selects a delete of the stored document instead of a save.
    struct TDurum {
        const char* Ad;
        std::function<void(TKayitSirasi&)> Tut;
        TBelgeKaydi Belge;
        bool Sil;
    };
    // 41 against the stored 40, in the header and in both lines, so a change that slips through
    // shows in Durum.
    TBelgeKaydi degisen = b;
    degisen.Baslik.TUTAR = degisen.Satirlar[0].BORC = degisen.Satirlar[1].ALACAK = Currency(41);
    // The number is still empty and is drawn inside the save, which is where the lock on the
    // series is met. The e-invoice below meets a different lock, the one on EFaturaKilitAlani.
    TBelgeKaydi numarali = OrnekBelge(13, QString(), Currency(42));
    numarali.BelgeNoCekilsin = true;
    TBelgeKaydi efatura = OrnekBelge(13, QString(), Currency(43));
    efatura.EFaturaSerisi = QStringLiteral("MSG");
    const std::vector<TDurum> durumlar = {
        {"a save of the document", [&](TKayitSirasi& s) { s.BelgeSirasiAl(id); }, degisen, false},
        {"a number of the series", [](TKayitSirasi& s) { s.SeriSirasiAl(BelgeNoSeriAlani(13)); }, numarali,
         false},
        {"an e-invoice number", [](TKayitSirasi& s) { s.SeriSirasiAl(EFaturaKilitAlani); }, efatura, false},
        // Last: the document is gone afterwards.
        {"a delete of the document", [&](TKayitSirasi& s) { s.BelgeSirasiAl(id); }, b, true},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        const QString once = Durum(id);
        // Durum(id) sees just the first document; the count of headers shows whether a refused new
        // document was stored after all.
        const QString basliklar = Deger(Db(), "SELECT COUNT(*) FROM ISLEMLISTE");
        TBelgeKaydi ekrandaki = d.Belge;
        {
            // Holds the lock until the end of this block. The repeated call after the block gets
            // through because this object is gone by then, so its scope must not be widened.
            TKayitSirasi tutan(*diger, 1000);
            d.Tut(tutan);
            QElapsedTimer sure;
            sure.start();
            // Another kind of exception is not caught here and fails the case; a return without
            // one is reported as no wait.
            try {
                if (d.Sil)
                    fZincir->BelgeyiSil(id);
                else
                    fZincir->BelgeKaydet(ekrandaki);
                ADD_FAILURE() << "no wait";
            } catch (const EBelgeMesgul& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Bu belge başka bir iş istasyonunda")) ||
                            e.message().startsWith(QStringLiteral("Bu belge serisinden başka bir iş")))
                    << e.message().toStdString();
            }
            EXPECT_GE(sure.elapsed(), 900);
            EXPECT_EQ(Durum(id).toStdString(), once.toStdString());
            EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLISTE"), basliklar);
            // For the two new documents the number must still be empty: one drawn in the refused
            // save and left in the record would be kept by the retry although it was never stored.
            EXPECT_EQ(ekrandaki.Baslik.ISLEM_ID, d.Belge.Baslik.ISLEM_ID);
            EXPECT_EQ(ekrandaki.Baslik.BELGE_NO, d.Belge.Baslik.BELGE_NO);
        }
        if (d.Sil) {
            EXPECT_TRUE(fZincir->BelgeyiSil(id));
            EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = " + QString::number(id))
                          .toStdString(),
                      "0");
        } else {
            // The retry uses the very record that was refused, so it also proves that the record
            // is still fit to be saved.
            EXPECT_GT(fZincir->BelgeKaydet(ekrandaki), 0);
            EXPECT_FALSE(ekrandaki.Baslik.BELGE_NO.isEmpty());
        }
    }
}

// CARI_KAPATMA joins two lines by their ID in ISLEMLER, not two documents. Three links are made:
// the payment closes the invoice (80), the invoice closes a made-up line -5 (1), and -6 with -7
// belongs to neither (2). Deleting the invoice must take the first two and leave the third.
TEST_F(BelgeZinciri, DeleteRemovesClosingLinksBothWaysAndTheVoucher) {
    TBelgeKaydi fatura = OrnekBelge(13, QStringLiteral("C 0001"), Currency(80));
    const int id = fZincir->BelgeKaydet(fatura);
    TBelgeKaydi odeme = OrnekBelge(20, QStringLiteral("T 0001"), Currency(80));
    const int odemeId = fZincir->BelgeKaydet(odeme);
    const QString satir =
        Deger(Db(), QStringLiteral("SELECT ID FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 1").arg(id));
    const QString odemeSatiri = Deger(
        Db(), QStringLiteral("SELECT ID FROM ISLEMLER WHERE ISLEM_ID = %1 AND TABLO_KODU = 1").arg(odemeId));
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO CARI_KAPATMA (ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR) VALUES (%1, %2, 80)")
             .arg(satir, odemeSatiri),
         QStringLiteral("INSERT INTO CARI_KAPATMA (ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR) VALUES (-5, %1, 1)")
             .arg(satir),
         "INSERT INTO CARI_KAPATMA (ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR) VALUES (-6, -7, 2)"});
    // The count before the call is the base, so whatever the two saves did to it does not matter.
    const int silinen = fYevmiye.Silinen;
    EXPECT_TRUE(fZincir->BelgeyiSil(id, QStringLiteral("iptal")));
    EXPECT_EQ(fYevmiye.Silinen, silinen + 1);
    // Four counts added up, so 0 means that header, lines, voucher header and voucher rows are all
    // gone. arg puts the id in place of every %1, and RDB$DATABASE is Firebird's one-row table.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT (SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1) + (SELECT "
                                   "COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1) + (SELECT COUNT(*) FROM "
                                   "MUHFISLISTE WHERE ISLEM_ID = %1) + (SELECT COUNT(*) FROM MUHFISI WHERE "
                                   "ISLEM_ID = %1) FROM RDB$DATABASE")
                        .arg(id))
            .toStdString(),
        "0"); // only the history remains
    // Two entries: 0 from the save without a note, 2 from the delete with the note passed to it.
    // The second still names C 0001, although the header with that number is deleted.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT ISLEM_TIPI, ACIKLAMA, BELGENO FROM LOG WHERE ISLEM_ID = %1 ORDER "
                                 "BY ID")
                                 .arg(id))
                  .join(u',')
                  .toStdString(),
              "0||C 0001,2|iptal|C 0001");
    // The amounts serve as labels: 80 and 1 were tied to the invoice, 2 was not.
    EXPECT_EQ(
        Satirlar(Db(), "SELECT TUTAR FROM CARI_KAPATMA WHERE TUTAR IN (80, 1, 2)").join(u',').toStdString(),
        "2");
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(odemeId))
                  .toStdString(),
              "2"); // the payment stays
    // A document that is already gone is answered with false and not with an exception.
    EXPECT_FALSE(fZincir->BelgeyiSil(id));
    // This link belongs to no document, so no delete of a document would take it out of the shared
    // database.
    Calistir(Db(), {"DELETE FROM CARI_KAPATMA WHERE ISLEM_ID = -6 AND KAPATAN_ISLEM_ID = -7"});
}

// BelgeyiSil hands its own transaction and the document id to the caller's step, so what the step
// writes is kept or undone together with the delete.
TEST_F(BelgeZinciri, DeleteRunsTheCallersStepsInItsTransaction) {
    TBelgeKaydi belge = OrnekBelge(13, QStringLiteral("C 0009"), Currency(50));
    const int id = fZincir->BelgeKaydet(belge);
    const auto satirSayisi = [&] {
        return Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id))
            .toStdString();
    };
    // A failing step undoes the whole delete: the document stays, nothing of the step is left.
    EXPECT_THROW(fZincir->BelgeyiSil(id, QString(),
                                     [&](fb::Transaction& Tr, int Id) {
                                         EXPECT_EQ(Id, id);
                                         // Runs on the passed transaction, which makes the update
                                         // part of what the failure undoes. The check on NOT1
                                         // after the call relies on that.
                                         fb::Statement q(&Db(), &Tr);
                                         q.SetSQL(QStringLiteral("UPDATE ISLEMLISTE SET NOT1 = 'adim' WHERE "
                                                                 "ISLEM_ID = :ID"));
                                         q.ParamByName(QStringLiteral("ID"))->SetAsInteger(Id);
                                         q.ExecQuery();
                                         // Thrown after the update has run, so there is something
                                         // to undo. It has to reach the caller as a runtime_error
                                         // and not be swallowed into a false result.
                                         throw std::runtime_error("adım");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(satirSayisi(), "1");
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT COALESCE(NOT1, '') FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id))
            .toStdString(),
        "");
    // The same document is deleted again, which also shows that the failed attempt left nothing in
    // the way.
    int calisti = 0;
    EXPECT_TRUE(fZincir->BelgeyiSil(id, QString(), [&](fb::Transaction&, int) { ++calisti; }));
    EXPECT_EQ(calisti, 1);
    EXPECT_EQ(satirSayisi(), "0");
}

// How the creator is found: 9101 has no first-creation data, so the last change (ESKI and its
// time) is used; 9102 has both users and the first one wins. An id without a row gives an empty
// record, and id 0, a document not saved yet, gives the current user and a time.
TEST_F(BelgeZinciri, CreationData) {
    Calistir(Db(),
             {"INSERT INTO ISLEMLISTE (ISLEM_ID, SON_OLUSTURMA_KULNO, SON_OLUSTURMA) VALUES (9101, 'ESKI', "
              "'2020-01-02 03:04:05')",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, SON_OLUSTURMA_KULNO, ILK_OLUSTURMA_KULNO, ILK_OLUSTURMA) "
              "VALUES (9102, 'SON', 'ILK', '2021-01-01')"});
    TKayitOlusturmaBilgisi o = KayitOlusturmaBilgisiAl(Db(), 9101);
    EXPECT_EQ(o.KullaniciKodu.toStdString(), "ESKI");
    EXPECT_EQ(o.Zaman.toQDateTime().toString(Qt::ISODate).toStdString(), "2020-01-02T03:04:05");
    EXPECT_EQ(KayitOlusturmaBilgisiAl(Db(), 9102).KullaniciKodu.toStdString(), "ILK");
    o = KayitOlusturmaBilgisiAl(Db(), 9199);
    EXPECT_TRUE(o.KullaniciKodu.isEmpty());
    EXPECT_TRUE(o.Zaman.isEmpty());
    o = KayitOlusturmaBilgisiAl(Db(), 0);
    EXPECT_EQ(o.KullaniciKodu.toStdString(), "AHMET");
    EXPECT_FALSE(o.Zaman.isEmpty());
}

TEST_F(BelgeZinciri, NumbersDrawnInTheSaveFollowEachOther) {
    // With no headers of code 40 left, the sequence starts at 1 whatever ran before on the shared
    // database.
    Calistir(Db(), {"DELETE FROM ISLEMLISTE WHERE ISLEM_KODU = 40"});
    QStringList nolar;
    std::vector<TBelgeKaydi> belgeler;
    for (int i = 0; i < 3; ++i) {
        TBelgeKaydi b = OrnekBelge(40, QString(), Currency(5));
        b.BelgeNoCekilsin = true;
        fZincir->BelgeKaydet(b);
        nolar << b.Baslik.BELGE_NO;
        belgeler.push_back(b);
    }
    EXPECT_EQ(nolar.join(u',').toStdString(), "0000001,0000002,0000003");
    // Saved again, a document keeps its number.
    fZincir->BelgeKaydet(belgeler[0]);
    // The record already has a number, so none is drawn; 0000004 here would mean that a change
    // uses up numbers.
    EXPECT_EQ(belgeler[0].Baslik.BELGE_NO.toStdString(), "0000001");

    // E-invoices: series, year of the document date and the running sequence.
    Calistir(Db(), {"DELETE FROM ISLEMLISTE WHERE EFATURADIR = 'T'"});
    nolar.clear();
    int son = 0;
    for (int i = 0; i < 2; ++i) {
        TBelgeKaydi b = OrnekBelge(13, QString(), Currency(5));
        // Naming a series is enough to have a number drawn; BelgeNoCekilsin is not set here.
        b.EFaturaSerisi = QStringLiteral("ABC");
        son = fZincir->BelgeKaydet(b);
        nolar << b.Baslik.BELGE_NO;
    }
    // Three letters of the series, four digits of the year and nine of the counter make 16
    // characters.
    EXPECT_EQ(nolar.join(u',').toStdString(), "ABC2024000000001,ABC2024000000002");
    TIslemListesiKaydi baslik;
    std::vector<TIslemKaydi> satirlar;
    ASSERT_TRUE(BelgeyiYukle(Db(), son, baslik, satirlar));
    EXPECT_TRUE(baslik.EFATURADIR);
    EXPECT_EQ(satirlar.size(), 2u);
    // The vector still holds the two lines of the load before, so a load that finds nothing has to
    // empty it.
    EXPECT_FALSE(BelgeyiYukle(Db(), 987654, baslik, satirlar));
    EXPECT_TRUE(satirlar.empty());
}

// Records the boxes and pop-ups the steps ask for.
class TSahteArayuz : public Kitaplik::TEkranArayuzu {
public:
    // Logs the title and the first 12 characters of the message, enough to tell the boxes apart
    // without tying a test to whole texts, and returns Cevap at once.
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Kayit << Baslik + u':' + Mesaj.toString().left(12);
        return Cevap;
    }
    // An opening is logged as + with its text and a closing as -, so an hourglass left open shows
    // as a missing minus.
    void KumSaati(bool Ac, const QString& Aciklama, bool) override {
        Kayit << (Ac ? QStringLiteral("+") + Aciklama : QStringLiteral("-"));
    }
    void IslemMesajiGoster(TIslemMesajituru Tur, const QString&, int32_t) override {
        Kayit << QStringLiteral("popup%1").arg(int(Tur));
    }
    QStringList Kayit;
    // Yes unless a case sets another answer.
    Kitaplik::TMesajDugmesi Cevap = Kitaplik::dgEvet;
};

TEST_F(BelgeZinciri, JournalCheckReportsTheFirstProblemWhenSwitchedOn) {
    // Accounts 100 and 120 are put in the plan; 998 and 999 are not. Voucher 9203 has two
    // problems, an empty code and the unknown 999, to show which one is reported. 9204 has just
    // the unknown 998. Both balance at 5, so no difference hides the account problem.
    Calistir(Db(),
             {"DELETE FROM MUHFISI WHERE ISLEM_ID BETWEEN 9201 AND 9205",
              "DELETE FROM HESAPPLANI WHERE KOD IN ('100', '120')",
              "INSERT INTO HESAPPLANI (KOD) VALUES ('100')", "INSERT INTO HESAPPLANI (KOD) VALUES ('120')",
              // rounding of each line: 100.004 and 100.001 balance
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9201, '100', 100.004, 0)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9201, '120', 0, 100.001)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9202, '100', 10.5, 0)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9202, '120', 0, 10)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9203, '', 5, 0)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9203, '999', 0, 5)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9204, '998', 5, 0)",
              "INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (9204, '100', 0, 5)"});
    // Both amounts round to 100.00; compared unrounded they would differ by 0.003 and be reported.
    EXPECT_TRUE(YevmiyeKontrolEt(Db(), 9201).Mesaj.isEmpty());
    // 10.50 - 10.00 is 0.50, written with a decimal comma in the message.
    const TYevmiyeKontrolSonucu fark = YevmiyeKontrolEt(Db(), 9202);
    EXPECT_EQ(fark.Baslik.toStdString(), "BORÇ ALACAK EŞİT DEĞİL!");
    EXPECT_TRUE(fark.Mesaj.endsWith(QStringLiteral("\r\nTespit edilen fark : 0,50")))
        << fark.Mesaj.toStdString();
    // The empty code is reported ahead of the one that the plan does not know.
    EXPECT_EQ(YevmiyeKontrolEt(Db(), 9203).Baslik.toStdString(), "TANIMSIZ MUHASEBE BAĞLANTI KODU!");
    const TYevmiyeKontrolSonucu plan = YevmiyeKontrolEt(Db(), 9204);
    EXPECT_EQ(plan.Baslik.toStdString(), "HESAP PLANINDA BULUNAMAYAN HESAP KODU");
    EXPECT_TRUE(plan.Mesaj.startsWith(QStringLiteral("998      Hesap kodu"))) << plan.Mesaj.toStdString();

    TSahteArayuz arayuz;
    Kitaplik::EkranArayuzunuAyarla(&arayuz);
    TSahteBelgeEkranlari ekranlar;
    YevmiyeKontrol(Db(), 9202); // setting 108 off: nothing
    // From here the check reports: 9201 is in balance and adds nothing, 9202 and 9204 bring up one
    // box each.
    Ayarlar().Degerler[QStringLiteral("KAYITDAYEVMIYEKONTROL")] = u"Evet";
    YevmiyeKontrol(Db(), 9201);
    YevmiyeKontrol(Db(), 9202);
    YevmiyeKontrol(Db(), 9204);
    // arayuz is a local whose address was registered, so it is taken back before the case ends.
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    EXPECT_EQ(arayuz.Kayit.join(u'\n').toStdString(),
              "BORÇ ALACAK EŞİT DEĞİL!:Yevmiye kayd\nHESAP PLANINDA BULUNAMAYAN HESAP KODU:998      Hes");
    // Two boxes but one entry: the unbalanced 9202 is passed on to the document screens, 9204 with
    // its unknown account is not.
    EXPECT_EQ(ekranlar.Yevmiyeler, QList<int>{9202});
}

// The log fixes the order of the steps: the hourglass closes before a pop-up comes. The first
// save, with KAYDET_YENI unset, ends in a pop-up and no new record; the second, called with false
// and the setting on, ends in a new record and no pop-up, so YeniKayit is 1.
TEST_F(BelgeZinciri, ScreenStepsAroundSaveAndDelete) {
    TSahteArayuz arayuz;
    Kitaplik::EkranArayuzunuAyarla(&arayuz);
    Ayarlar().Degerler[QStringLiteral("ISLEM_MESAJI")] = u"Evet"; // result pop-ups on
    TSahteBelgeEkranlari ekranlar;
    KayitEdiliyorGoster();
    KayitTamamlandi(true);
    Ayarlar().Degerler[QStringLiteral("KAYDET_YENI")] = u"Evet";
    KayitEdiliyorGoster();
    KayitTamamlandi(false);
    SiliniyorGoster();
    SilmeTamamlandi();
    EXPECT_TRUE(SilmeOnayi());
    // Same box, other answer: the two equal entries at the end of the log come from the two
    // questions.
    arayuz.Cevap = Kitaplik::dgHayir;
    EXPECT_FALSE(SilmeOnayi());
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    EXPECT_EQ(ekranlar.YeniKayit, 1);
    EXPECT_EQ(arayuz.Kayit.join(u'|').toStdString(),
              "+Kayıt Ediliyor..|-|popup0|+Kayıt Ediliyor..|-|+Siliniyor...|-|popup1|DİKKAT !!:Ekrandaki Ka|"
              "DİKKAT !!:Ekrandaki Ka");
}

// Inside YeniKaydiBekleterek a finished save does no more than note that a new record is due; the
// record is opened when the outermost call ends. Opened at once, it would take the saved document
// off the screen before the print has read it.
TEST_F(BelgeZinciri, ANewRecordAfterSavingWaitsForThePrintThatFollows) {
    TSahteArayuz arayuz;
    Kitaplik::EkranArayuzunuAyarla(&arayuz);
    TSahteBelgeEkranlari ekranlar;
    Ayarlar().Degerler[QStringLiteral("KAYDET_YENI")] = u"Evet";
    // -1 tells a print that was never reached from one that saw 0 new records.
    int yazdirirkenYeni = -1;
    YeniKaydiBekleterek([&] {
        KayitTamamlandi(false);
        yazdirirkenYeni = ekranlar.YeniKayit; // the print still sees the saved document
        // A nested wait that ends while the outer one is still running: the count must stay 0
        // after it, and the two finished saves must give one new record, not two.
        YeniKaydiBekleterek([&] { KayitTamamlandi(false); });
        EXPECT_EQ(ekranlar.YeniKayit, 0);
    });
    EXPECT_EQ(yazdirirkenYeni, 0);
    EXPECT_EQ(ekranlar.YeniKayit, 1); // once, when the outermost ends
    // A print that throws after the save still leaves the new record coming; no save, no new record.
    EXPECT_THROW(YeniKaydiBekleterek([] {
                     // The save is finished before the throw, so the count still goes from 1 to 2
                     // while the exception goes on to the caller.
                     KayitTamamlandi(false);
                     throw std::runtime_error("baskı");
                 }),
                 std::runtime_error);
    EXPECT_EQ(ekranlar.YeniKayit, 2);
    // The request of the call before must not linger: with no save inside, the count stays at 2.
    YeniKaydiBekleterek([] {});
    EXPECT_EQ(ekranlar.YeniKayit, 2);
    KayitTamamlandi(false); // outside: at once, as before
    EXPECT_EQ(ekranlar.YeniKayit, 3);
    Kitaplik::EkranArayuzunuAyarla(nullptr);
}

} // namespace
