// The report data set openers and the member dues summaries on a firm-year database.
#include "modules/documents/RaporAcicilari.h"
#include "core/db/KayitIslemleriArayuzu.h"
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Ortak.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

class RaporAcicilari : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The openers find their database and module through these globals, so they must be set
        // before a test body calls one.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<TOrtak>(&fTasarim, nullptr);
        Ortak = fOrtak.get();
        MurvaDB::KayitIslemleriArayuzunuAyarla(&fOnizleme);
        // The member rows from Uyeler() are not deleted by the tests that insert them. Without
        // this clearing, the next test would insert the same ids a second time.
        Calistir(Db(), {QStringLiteral("DELETE FROM UYE WHERE ID BETWEEN 99001 AND 99010"),
                        QStringLiteral("DELETE FROM ISLEMLER WHERE ID BETWEEN 99001 AND 99010"),
                        QStringLiteral("DELETE FROM GRUPLAR WHERE ID BETWEEN 99001 AND 99010")});
    }
    void TearDown() override {
        // The interface is withdrawn first because fOnizleme lives inside this fixture, and Ortak
        // is set to null before the module it points to is destroyed, so neither global is left
        // dangling.
        MurvaDB::KayitIslemleriArayuzunuAyarla(nullptr);
        Ortak = nullptr;
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Values are trimmed here, so blanks at either end of a field cannot be checked with this
    // helper. An empty data set gives an empty list, and the cursor is left at the end.
    QStringList Tablo(TDataSet& T, const QStringList& Alanlar) {
        QStringList r;
        for (T.First(); !T.Eof(); T.Next()) {
            QStringList s;
            for (const QString& a : Alanlar)
                s << T.FieldByName(a)->AsString().trimmed();
            r << s.join(u'|');
        }
        return r;
    }
    // Members 2, 10 and 100 (special codes B, A, A) with dues rows of member 10.
    void Uyeler() {
        // The numbers 2, 10 and 100 sort differently as numbers and as text, which makes the list
        // order visible. Member 100 has left (UY_UYLIKTEN_CIKTI 'E'). Code A has a name in group
        // kind 18 while B has none. Of member 10's three rows, the one of kind 66 is a deleted
        // document, and its 999 must not show up in a sum or text.
        Calistir(
            Db(),
            {QStringLiteral(
                 "INSERT INTO UYE (ID, UY_UYE_NO, NC_ADI, NC_SOYADI, UY_OZELKOD1, UY_UYLIKTEN_CIKTI, "
                 "AD_MAHALLE, AD_CADDE, AD_IL, AD_TELCEP1) VALUES (99001, 2, 'Zeki', 'Öz', 'B', 'H', "
                 "'Çamlık', 'Gül Cd.', 'Çorum', '5321234567')"),
             QStringLiteral(
                 "INSERT INTO UYE (ID, UY_UYE_NO, NC_ADI, NC_SOYADI, UY_OZELKOD1, UY_UYLIKTEN_CIKTI) VALUES "
                 "(99002, 10, 'Şule', 'Işık', 'A', 'H')"),
             QStringLiteral(
                 "INSERT INTO UYE (ID, UY_UYE_NO, NC_ADI, NC_SOYADI, UY_OZELKOD1, UY_UYLIKTEN_CIKTI) VALUES "
                 "(99003, 100, 'Cem', 'Ak', 'A', 'E')"),
             QStringLiteral(
                 "INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (99001, 18, 'A', "
                 "'Asil üye')"),
             QStringLiteral(
                 "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, KOD, TARIH, BORC, "
                 "ALACAK, BELGE_NO) VALUES (99001, 99001, 80, 34, '10', 'AİDAT', '2024-01-31', 150, 0, "
                 "'T-1')"),
             QStringLiteral(
                 "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, KOD, TARIH, BORC, "
                 "ALACAK, BELGE_NO) VALUES (99002, 99002, 81, 34, '10', 'BAĞIŞ', '2024-02-15', 20.5, "
                 "100, 'M-7')"),
             QStringLiteral(
                 "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, KOD, TARIH, BORC, "
                 "ALACAK, BELGE_NO) VALUES (99003, 99003, 66, 34, '10', 'SİLİNDİ', '2024-02-20', 999, "
                 "0, 'S-1')")});
    }

    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<TOrtak> fOrtak;
    // Starts with an earlier recipient so that a list left alone can be told from a list that was
    // cleared. It has to be declared before fOnizleme, which binds a reference to it when it is
    // constructed.
    QStringList fAlicilar{QStringLiteral("önceki@ornek.com.tr")};
    // The print preview's mail list.
    struct TOnizleme final : MurvaDB::TKayitIslemleriArayuzu {
        explicit TOnizleme(QStringList& A) : Alicilar(A) {}
        void FormuTemizle(QObject*) override {}
        void FormuModalGoster(QObject*) override {}
        void AktifEditoruKaydet() override {}
        // Replaces the list and does not add to it, so an empty argument leaves no recipients.
        // Just the address of each recipient is kept for the comparison.
        void OnizlemePostaAlicilariniAyarla(const QList<Kitaplik::TPostaAlicisi>& a) override {
            Alicilar.clear();
            for (const Kitaplik::TPostaAlicisi& p : a)
                Alicilar << p.EPosta;
        }
        QStringList& Alicilar;
    } fOnizleme{fAlicilar};
};

TEST_F(RaporAcicilari, AccountOpenerSetsTheMailRecipients) {
    Calistir(Db(), {QStringLiteral("DELETE FROM CARI WHERE KODU = 'RA-1'"),
                    QStringLiteral(
                        "INSERT INTO CARI (ID, KODU, UNVANI, EPOSTA) VALUES (99001, 'RA-1', 'Çınar Ltd', "
                        "'muhasebe@cinar.com.tr')")});
    // With an empty code the opener returns early: the data set stays closed and the preview keeps
    // the recipients it had.
    RaporCariAc(QString());
    EXPECT_FALSE(fOrtak->Raporlar.RaporCari.Active());
    EXPECT_EQ(fAlicilar, QStringList({QStringLiteral("önceki@ornek.com.tr")}))
        << "an empty code changes nothing";

    // The same call that opens the account passes its EPOSTA to the preview. TAM_UNVANI equals
    // UNVANI here because the account has no ADI_SOYADI.
    RaporCariAc(QStringLiteral("RA-1"));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporCari, {"UNVANI", "TAM_UNVANI"}),
              QStringList({QStringLiteral("Çınar Ltd|Çınar Ltd")}));
    EXPECT_EQ(fAlicilar, QStringList({QStringLiteral("muhasebe@cinar.com.tr")}));

    // Unlike the empty code, a code that matches no account does take effect: the data set has no
    // records and the earlier recipients are cleared, so a print is not mailed to the previous
    // account.
    RaporCariAc(QStringLiteral("' OR 1=1 --"));
    EXPECT_TRUE(fOrtak->Raporlar.RaporCari.IsEmpty());
    EXPECT_TRUE(fAlicilar.isEmpty()) << "no account: the preview mails no one";
    Calistir(Db(), {QStringLiteral("DELETE FROM CARI WHERE KODU = 'RA-1'")});
}

TEST_F(RaporAcicilari, SingleRecordOpenersFindTheirRecord) {
    Calistir(
        Db(),
        {QStringLiteral("DELETE FROM BANKALAR WHERE ID = 99001"),
         QStringLiteral("DELETE FROM KASA WHERE ID = 99001"),
         QStringLiteral("DELETE FROM GIDER WHERE ID = 99001"),
         QStringLiteral("DELETE FROM GELIR WHERE ID = 99001"),
         QStringLiteral("DELETE FROM TS_SERVIS WHERE ID = 99001"),
         QStringLiteral("DELETE FROM TS_URUN WHERE ID = 99001"),
         QStringLiteral("INSERT INTO BANKALAR (ID, KODU, BANKA_ADI) VALUES (99001, 'RB-1', 'Anadolu')"),
         QStringLiteral("INSERT INTO KASA (ID, KASA_KODU, KASA_ADI) VALUES (99001, 'RK-1', 'Merkez kasa')"),
         QStringLiteral("INSERT INTO GIDER (ID, KOD, ADI) VALUES (99001, 'RG-1', 'Kira')"),
         QStringLiteral("INSERT INTO GELIR (ID, KOD, ADI) VALUES (99001, 'RL-1', 'Faiz')"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID) VALUES (99001)"),
         QStringLiteral("INSERT INTO TS_URUN (ID, URUN_KODU) VALUES (99001, 'RU-1')")});
    // One case of the table: the opener call, the data set it should fill, and the field and value
    // that identify the record.
    struct Durum {
        std::function<void()> Ac;
        TDataSet* Kume;
        const char* Alan;
        const char* Beklenen;
    };
    // The lambdas capture nothing, since the openers reach the module through Ortak. The order of
    // the last two matters: YOK runs on the data set that has just held RU-1 and expects it empty,
    // so an old record must not remain.
    const Durum durumlar[] = {
        {[] { RaporBankaAc(QStringLiteral("RB-1")); }, &fOrtak->Raporlar.RaporBanka, "BANKA_ADI", "Anadolu"},
        {[] { RaporKasaAc(QStringLiteral("RK-1")); }, &fOrtak->Raporlar.RaporKasa, "KASA_ADI", "Merkez kasa"},
        {[] { RaporGiderAc(QStringLiteral("RG-1")); }, &fOrtak->Raporlar.RaporGider, "ADI", "Kira"},
        {[] { RaporGelirAc(QStringLiteral("RL-1")); }, &fOrtak->Raporlar.RaporGelir, "ADI", "Faiz"},
        {[] { RaporServisAc(99001); }, &fOrtak->Raporlar.dsServis, "ID", "99001"},
        {[] { RaporUrunAc(QStringLiteral("RU-1")); }, &fOrtak->Raporlar.dsUrunDetaylari, "URUN_KODU", "RU-1"},
        {[] { RaporUrunAc(QStringLiteral("YOK")); }, &fOrtak->Raporlar.dsUrunDetaylari, "URUN_KODU", ""},
    };
    for (const Durum& d : durumlar) {
        d.Ac();
        // Joining with commas also checks the number of records: one gives the bare value, a
        // second would add a comma, and none gives an empty text.
        EXPECT_EQ(Tablo(*d.Kume, {QString::fromLatin1(d.Alan)}).join(u','), QString::fromUtf8(d.Beklenen))
            << d.Alan;
    }
    Calistir(Db(), {QStringLiteral("DELETE FROM BANKALAR WHERE ID = 99001"),
                    QStringLiteral("DELETE FROM KASA WHERE ID = 99001"),
                    QStringLiteral("DELETE FROM GIDER WHERE ID = 99001"),
                    QStringLiteral("DELETE FROM GELIR WHERE ID = 99001"),
                    QStringLiteral("DELETE FROM TS_SERVIS WHERE ID = 99001"),
                    QStringLiteral("DELETE FROM TS_URUN WHERE ID = 99001")});
}

TEST_F(RaporAcicilari, MemberDuesSummary) {
    Uyeler();
    TUyeBakiyeBilgileri b;
    // Member 2 has no dues rows: the amounts are zero and both texts are empty.
    UyeHesapOzetiMetni(2, b);
    EXPECT_EQ(b.Odenecek, Currency());
    EXPECT_EQ(b.Borcu, Currency());
    EXPECT_TRUE(b.Tahakkuklar.isEmpty() && b.Tahsilatlar.isEmpty());

    // The same structure is passed again and now holds member 10's figures. Accrued is 150 + 20.5
    // = 170.5, paid is 100, and the debt is the difference, 70.5. Row 99001 has no credit and is
    // therefore missing from the payments text, while 99002 has both sides.
    UyeHesapOzetiMetni(10, b);
    EXPECT_EQ(b.Tahakkuklar, QStringLiteral("AİDAT 150\r\nBAĞIŞ 20,5\r\n"));
    EXPECT_EQ(b.Tahsilatlar, QStringLiteral("15.02.2024-M-7   100\r\n"))
        << "a row with both sides is in both texts";
    EXPECT_EQ(b.Odenecek, Currency::fromRaw(1705000)) << "the deleted document accrues nothing";
    EXPECT_EQ(b.Odenen, Currency(100));
    EXPECT_EQ(b.Borcu, Currency::fromRaw(705000));

    // A member letter: his details and his dues rows.
    RaporUyeBilgileriAc(10);
    // The dues data set follows the same rule as the summary: the deleted document's row is not
    // among the records.
    RaporUyeHareketleriAc(10);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporUyeBilgileri, {"NC_ADI"}), QStringList({QStringLiteral("Şule")}));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporUyeHareketleri, {"KOD"}),
              QStringList({QStringLiteral("AİDAT"), QStringLiteral("BAĞIŞ")}));
    // Looks for the field itself and not its value, so the column must be absent from the query.
    // The check is repeated for the other two ways this data set is filled.
    EXPECT_FALSE(fOrtak->Raporlar.RaporUyeBilgileri.FindField(QStringLiteral("INT_SIFRESI")))
        << "the internet password never reaches a report";
    EXPECT_TRUE(fOrtak->Raporlar.RaporUyeBilgileri.FindField(QStringLiteral("UY_OZELKOD1")));
    // Member 100 has left and is not listed. 10 comes before 2, so the order is not numeric. The
    // comparison covers the whole result, so UYE must hold no other active members.
    RaporAktifUyelerAc();
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporUyeBilgileri, {"UY_UYE_NO"}),
              QStringList({QStringLiteral("10"), QStringLiteral("2")}));
    EXPECT_FALSE(fOrtak->Raporlar.RaporUyeBilgileri.FindField(QStringLiteral("INT_SIFRESI")));
}

TEST_F(RaporAcicilari, MemberListInNumberOrSpecialCodeOrder) {
    Uyeler();
    // The numbers arrive as one text with a leading comma, in any order. True sorts by number: 2,
    // 10, 100. The call fills both the member details and the balance list, and member 100 is
    // included although he has left.
    RaporUyeListesiDoldur(QStringLiteral(",100,2,10"), true);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporUyeBilgileri, {"UY_UYE_NO"}).join(u','),
              QStringLiteral("2,10,100"));
    EXPECT_FALSE(fOrtak->Raporlar.RaporUyeBilgileri.FindField(QStringLiteral("INT_SIFRESI")));
    EXPECT_EQ(Tablo(fOrtak->Raporlar.memUyeBakiyeListesi, {"UYENO"}).join(u','), QStringLiteral("2,10,100"));

    // False sorts by special code: the two members with A come before the one with B. Within A,
    // 100 precedes 10, so the member number does not decide ties. The last entry is not a number
    // and adds nothing. The code is shown by its group name, so member 2, whose B has no group
    // row, gets a blank.
    RaporUyeListesiDoldur(QStringLiteral(",100,2,10,x) OR (1=1"), false);
    EXPECT_EQ(
        Tablo(fOrtak->Raporlar.memUyeBakiyeListesi,
              {"UYENO", "ADISOYADI", "OZELKOD1", "BORCU", "TOPLAMODENEN"}),
        QStringList({QStringLiteral("100|Cem Ak|Asil üye|0|0"),
                     QStringLiteral("10|Şule Işık|Asil üye|70,5|100"), QStringLiteral("2|Zeki Öz||0|0")}));
    // Tablo left the cursor at the end, so the test moves to the last record, member 2, the one
    // with an address. Parts that are missing between street and city still leave their blanks.
    fOrtak->Raporlar.memUyeBakiyeListesi.Last();
    EXPECT_EQ(fOrtak->Raporlar.memUyeBakiyeListesi.FieldByName(QStringLiteral("ADRESI"))->AsString(),
              QStringLiteral("Çamlık  Gül Cd.     Çorum"));
    // A list without a number gives an empty table, and the three rows of the previous call are
    // gone.
    RaporUyeListesiDoldur(QStringLiteral(","), true);
    EXPECT_EQ(fOrtak->Raporlar.memUyeBakiyeListesi.RecordCount(), 0);
}

TEST_F(RaporAcicilari, JournalPrintNamesItsAccounts) {
    Calistir(Db(),
             {QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID = 99001"),
              QStringLiteral("DELETE FROM HESAPPLANI WHERE KOD = '120 99'"),
              QStringLiteral("INSERT INTO HESAPPLANI (ID, KOD, ADI) VALUES (99001, '120 99', 'Alıcılar')"),
              QStringLiteral("INSERT INTO MUHFISI (ID, ISLEM_ID, BELGE_NO, HESAP_KODU, BORC, ALACAK) VALUES "
                             "(99001, 99001, 'F-1', '120 99', 118, 0)"),
              QStringLiteral("INSERT INTO MUHFISI (ID, ISLEM_ID, BELGE_NO, HESAP_KODU, BORC, ALACAK) VALUES "
                             "(99002, 99001, 'F-1', '999 99', 0, 118)")});
    // Account 999 99 is not in the chart. Its row is still printed, with a warning text as the
    // name, because dropping it would make the printed voucher look unbalanced: 118 against 0.
    RaporYevmiyeAc(99001);
    EXPECT_EQ(
        Tablo(fOrtak->Raporlar.memYevmiyeKaydi, {"BELGE_NO", "HESAP_KODU", "HESAP_ADI", "BORC", "ALACAK"}),
        QStringList({QStringLiteral("F-1|120 99|Alıcılar|118|0"),
                     QStringLiteral("F-1|999 99|Hesap Planında Tanımsız Hesap Kodu !!!!|0|118")}));
    // 99002 is the ID of a voucher row but not an ISLEM_ID, so the opener must search by ISLEM_ID.
    // The in-memory table must also have lost the two rows of the first call.
    RaporYevmiyeAc(99002);
    EXPECT_EQ(fOrtak->Raporlar.memYevmiyeKaydi.RecordCount(), 0);
    Calistir(Db(), {QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID = 99001"),
                    QStringLiteral("DELETE FROM HESAPPLANI WHERE KOD = '120 99'")});
}

TEST_F(RaporAcicilari, DocumentHeaderWithFreshSpecialCodes) {
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 99001"),
                    QStringLiteral(
                        "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, BELGE_NO) VALUES (99005, 99001, "
                        "13, 'RF-9')")});
    // The list is opened before the new code is inserted, so the added record can appear only if
    // the report opener reads the list again.
    fOrtak->Lookuplar.dsOzelKodlar1.Open();
    const int once = fOrtak->Lookuplar.dsOzelKodlar1.RecordCount();
    Calistir(Db(),
             {QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (99002, 10, "
                             "'YENİ', 'Yeni kod')")});
    RaporIslemListesiAc(99001);
    EXPECT_EQ(Tablo(fOrtak->Raporlar.RaporIslemListe, {"BELGE_NO"}), QStringList({QStringLiteral("RF-9")}));
    // Fetches the remaining rows so that the count covers the whole list and not just what has
    // been read so far.
    fOrtak->Lookuplar.dsOzelKodlar1.FetchAll();
    EXPECT_EQ(fOrtak->Lookuplar.dsOzelKodlar1.RecordCount(), once + 1);
    fOrtak->Raporlar.RaporIslemListe.Close();
    Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 99001")});
}

TEST_F(RaporAcicilari, ClosingTheReportDataSets) {
    // Opens a mix of sets: report queries, an in-memory report table, and two sets that belong to
    // the module itself.
    fOrtak->Raporlar.RaporFirmaAc();
    fOrtak->Raporlar.RaporCari2.Open();
    fOrtak->dsIslem.Open();
    fOrtak->dsIslemListesi.Open();
    fOrtak->Raporlar.RaporMemBelge.Open();
    RaporVerileriniKapat();
    EXPECT_FALSE(fOrtak->Raporlar.RaporFirma.Active() || fOrtak->Raporlar.RaporCari2.Active() ||
                 fOrtak->Raporlar.RaporMemBelge.Active());
    // The report closer leaves the module's own document sets open, so a document being worked on
    // keeps its data when a print ends. Closing those takes the separate call below.
    EXPECT_TRUE(fOrtak->dsIslem.Active());
    IslemVeriKumeleriniKapat();
    EXPECT_FALSE(fOrtak->dsIslem.Active() || fOrtak->dsIslemListesi.Active());
    RaporVerileriniKapat(); // closed ones stay closed
}

} // namespace
