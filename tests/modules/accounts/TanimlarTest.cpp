// The definitions of the accounts wing on an embedded firm-year: group saves and the rename of a
// code wherever it is used, income and expense accounts with their balances and deletes, the
// districts and tax offices, and files kept in the database.
#include "core/lib/KitaplikOturum.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/accounts/DosyaYonetimi.h"
#include "modules/accounts/GelirGiderHesaplari.h"
#include "modules/accounts/GrupTanimlari.h"
#include "modules/accounts/IlceVergiDaireleri.h"
#include "platform/types/Exception.h"
#include "tests/core/schema/TohumSuiti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using TohumTest::Deger;
using TohumTest::SatirSayisi;

namespace {

// Several cases read these tables without a WHERE clause and expect one particular row or an exact
// count, so they depend on starting without another case's rows. A table that a new case writes to
// belongs here too.
const QStringList kTablolar = {"GRUPLAR", "CARI",  "STOK_FIYATLAR", "LOG",    "ISLEMLER",       "ISLEMLISTE",
                               "GELIR",   "GIDER", "DOSYALAR",      "ILILCE", "VERGI_DAIRELERI"};

// The suite template takes the class itself as its argument and gets the database name and the
// table list from its static functions. The helpers below all work on the suite's one static
// connection, fDb.
class Tanimlar : public TohumTest::TTohumSuiti<Tanimlar> {
public:
    static QString VeritabaniAdi() { return QStringLiteral("tanimlar"); }
    static const QStringList& Tablolar() { return kTablolar; }

protected:
    static void Calistir(const QString& Sql) { TohumTest::Calistir(*fDb, Sql); }
    // With no condition the whole table is counted.
    static int Say(const QString& Tablo, const QString& Kosul = {}) {
        return SatirSayisi(*fDb, Tablo, Kosul);
    }
    // Gives one value as text. A query without a WHERE clause is only meaningful while the table
    // holds a single row.
    static QString Oku(const QString& Sql) { return Deger(*fDb, Sql); }
};

// Only kind, code and name are filled in; the other fields keep the defaults of TGrupKaydi, as for
// a group that has not been saved yet.
GrupTanimlari::TGrupKaydi Grup(int Tur, const QString& Kod, const QString& Ad) {
    GrupTanimlari::TGrupKaydi g;
    g.GrupTuru = Tur;
    g.GrupKodu = Kod;
    g.GrupAdi = Ad;
    return g;
}

} // namespace

// The last argument of GrupKaydet is the code the group had before the edit: empty for a new
// group, "A" when A becomes B.
TEST_F(Tanimlar, RenamingAGroupMovesEveryAccountInOneTransaction) {
    using namespace GrupTanimlari;
    TGrupKaydi g = Grup(gtCari, "A", "MERKEZ");
    ASSERT_EQ(GrupKaydet(Db(), g, {}), kdKaydedildi);
    EXPECT_EQ(Oku("SELECT ACIKLAMA FROM LOG"), "Grup Adı:MERKEZ Grup Türü 1");
    for (int i = 1; i <= 5; ++i)
        Calistir(QStringLiteral("INSERT INTO CARI (KODU, GRUP_KODU) VALUES ('C%1', 'A')").arg(i));
    // AB begins with A but is another group, so a rename that matched on the start of the code
    // would wrongly move C9.
    Calistir("INSERT INTO CARI (KODU, GRUP_KODU) VALUES ('C9', 'AB')");

    // A failure on the fourth account: nothing renamed, not the group either, and it is reported.
    Calistir("CREATE EXCEPTION E_DENEME 'deneme'");
    // Only C4 is refused, so any account already changed when the trigger fires has to be rolled
    // back for the count of 5 below to hold.
    Calistir("CREATE TRIGGER T_DENEME FOR CARI BEFORE UPDATE AS BEGIN IF (NEW.KODU = 'C4') THEN EXCEPTION "
             "E_DENEME; END");
    g.GrupKodu = "B";
    EXPECT_THROW(GrupKaydet(Db(), g, "A"), std::exception);
    EXPECT_EQ(Say("CARI", "GRUP_KODU = 'A'"), 5);
    EXPECT_EQ(Say("GRUPLAR", "GRUP_KODU = 'A'"), 1);
    // The trigger goes first because Firebird refuses to drop an exception that a trigger still
    // uses. The checks above are EXPECTs, so a failed one still reaches these two drops.
    Calistir("DROP TRIGGER T_DENEME");
    Calistir("DROP EXCEPTION E_DENEME");

    // The same record is saved again with the same old code; this works only because the failed
    // attempt left the stored group and its accounts under A.
    ASSERT_EQ(GrupKaydet(Db(), g, "A"), kdKaydedildi);
    EXPECT_EQ(Say("CARI", "GRUP_KODU = 'B'"), 5);
    EXPECT_EQ(Oku("SELECT GRUP_KODU FROM CARI WHERE KODU = 'C9'"), "AB");
    EXPECT_EQ(Say("GRUPLAR", "GRUP_KODU = 'B' AND GRUP_TURU = 1"), 1);
}

// A code is unique together with its kind, and a rename follows only the columns that belong to
// that kind.
TEST_F(Tanimlar, GroupCodesAreUniquePerKindAndFollowedInEveryColumnOfTheKind) {
    using namespace GrupTanimlari;
    TGrupKaydi fiyat = Grup(69, "P1", "PERAKENDE");
    ASSERT_EQ(GrupKaydet(Db(), fiyat, {}), kdKaydedildi);
    TGrupKaydi baska = Grup(gtCari, "P1", "CARİ P1"); // another kind may hold the code
    EXPECT_EQ(GrupKaydet(Db(), baska, {}), kdKaydedildi);
    TGrupKaydi ikinci = Grup(69, "P1", "İKİNCİ");
    EXPECT_EQ(GrupKaydet(Db(), ikinci, {}), kdKodVar);
    TGrupKaydi bos = Grup(69, "", "X");
    EXPECT_EQ(GrupKaydet(Db(), bos, {}), kdKodBos);
    bos.GrupKodu = "P2";
    // A name of blanks counts as empty.
    bos.GrupAdi = " ";
    EXPECT_EQ(GrupKaydet(Db(), bos, {}), kdAdBos);
    EXPECT_EQ(KodVarMetni("P1"),
              "\"P1\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız.");

    // Both columns of the account hold P1, one as price group and one as account group, so the
    // rename of kind 69 has to tell them apart by column and not by value.
    Calistir("INSERT INTO CARI (KODU, FIYAT_GRUBU, GRUP_KODU) VALUES ('C1', 'P1', 'P1')");
    Calistir("INSERT INTO STOK_FIYATLAR (FIYAT_GRUBU) VALUES ('P1')");
    fiyat.GrupKodu = "P9";
    ASSERT_EQ(GrupKaydet(Db(), fiyat, "P1"), kdKaydedildi);
    EXPECT_EQ(Oku("SELECT FIYAT_GRUBU FROM CARI"), "P9");
    EXPECT_EQ(Oku("SELECT FIYAT_GRUBU FROM STOK_FIYATLAR"), "P9");
    EXPECT_EQ(Oku("SELECT GRUP_KODU FROM CARI"), "P1"); // the account group of the same code stays

    // Saving without a code change runs neither the duplicate check nor the cascade.
    fiyat.GrupAdi = "TOPTAN";
    EXPECT_EQ(GrupKaydet(Db(), fiyat, "P9"), kdKaydedildi);
    // Of the four successful saves two were new groups; the two counted here are the change from
    // P1 to P9 and the change of name.
    EXPECT_EQ(Say("LOG", "ISLEM_TIPI = 1"), 2);

    EXPECT_TRUE(KodKilitli(gtGelir));
    EXPECT_FALSE(KodKilitli(gtCari));
    EXPECT_EQ(YetkiAdi(50), "TOdemeSekli");
    EXPECT_EQ(YetkiAdi(61), "TOzelKod10Yetki");
    EXPECT_TRUE(YetkiAdi(gtCari).isEmpty());
    // The extra parentheses keep the commas of the list from splitting the macro's arguments. The
    // comparison covers the order of the pairs as well.
    EXPECT_EQ((KodKolonlari(10)),
              (QList<QPair<QString, QString>>{{"ISLEMLISTE", "OZEL_KOD"}, {"ISLEMLER", "OZEL_KOD"}}));
}

TEST_F(Tanimlar, BankGroupsTwiceLeaveEachOnceWithItsName) {
    Calistir("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (0, 'AK01', 'ESKİ AD')");
    // The return value counts added groups only: AK01 was already there and merely gets its new
    // name, so 51 added and 1 existing make the 52 below, and a second run adds 0.
    EXPECT_EQ(GrupTanimlari::BankaGruplariniOlustur(Db()), 51);
    EXPECT_EQ(GrupTanimlari::BankaGruplariniOlustur(Db()), 0);
    EXPECT_EQ(Say("GRUPLAR", "GRUP_TURU = 0"), 52);
    EXPECT_EQ(Oku("SELECT GRUP_ADI FROM GRUPLAR WHERE GRUP_KODU = 'AK01'"), "AKBANK");
}

TEST_F(Tanimlar, ExpenseBalanceTakesSubAccountsOnlyBelowABlank) {
    using namespace GelirGiderHesaplari;
    for (const char* k : {"760", "760 1", "760 1 01", "760 10"})
        Calistir(
            QStringLiteral("INSERT INTO GIDER (KOD, ADI) VALUES ('%1', 'G')").arg(QString::fromLatin1(k)));
    // Amounts are passed as text so that 100.25 reaches the SQL exactly as written. Table code 6
    // is fixed, which makes each row an expense movement.
    auto hareket = [](const char* Kod, const char* Tarih, int Islem, const char* Borc, const char* Alacak) {
        Calistir(QStringLiteral(
                     "INSERT INTO ISLEMLER (GELIR_GIDER_KOD, TARIH, TABLO_KODU, ISLEM_KODU, BORC, ALACAK, "
                     "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES ('%1', '%2', 6, %3, %4, %5, 0, 0)")
                     .arg(QString::fromLatin1(Kod), QString::fromLatin1(Tarih))
                     .arg(Islem)
                     .arg(QString::fromLatin1(Borc), QString::fromLatin1(Alacak)));
    };
    hareket("760 1 01", "2026-03-01", 1, "100.25", "0");
    hareket("760 1 01", "2026-04-01", 1, "0", "0.05");
    hareket("760 10", "2026-03-01", 1, "1000", "0");   // not a sub-account of "760 1"
    hareket("760 1 01", "2026-03-02", 66, "500", "0"); // a deleted document
    hareket("760 1 01", "2025-12-31", 1, "700", "0");  // another year
    hareket("760 1 01", "2026-12-31", 1, "1", "0");    // the last day counts

    // 100.25 - 0.05 + 1 = 101.20, which is 1012000 in Currency's raw form with four decimals. The
    // movements of 760 10, of the deleted document and of 2025 stay out.
    EXPECT_EQ(HesapBakiyesi(Db(), htGider, "760 1", 2026).Bakiye(), Currency::fromRaw(1012000));
    // One level up, 760 10 is a sub-account too: 101.20 + 1000 = 1101.20.
    EXPECT_EQ(HesapBakiyesi(Db(), htGider, "760", 2026).Bakiye(), Currency::fromRaw(11012000));
    EXPECT_EQ(HesapBakiyesi(Db(), htGider, "760 1 01", 2026).Bakiye(), Currency::fromRaw(1012000));
    // The same code asked for as an income account finds nothing, since the movements above are
    // expense rows.
    EXPECT_EQ(HesapBakiyesi(Db(), htGelir, "760", 2026).Bakiye(), Currency());

    EXPECT_TRUE(UstHesapMi("760", "760 1"));
    EXPECT_TRUE(UstHesapMi("760 1", "760 1 01"));
    // 760 10 starts with the text 760 1, but the next character is a digit and not a blank.
    EXPECT_FALSE(UstHesapMi("760 1", "760 10"));
    EXPECT_FALSE(UstHesapMi("760 1 01", ""));
    EXPECT_EQ(GorunenAd(" 760 1 01 ", " Kira "), QString(20, u' ') + "760 1 01  -  Kira");

    // Deleting: movements or sub-accounts refuse it.
    EXPECT_EQ(HesapSil(Db(), htGider, "760 1 01"), ssHareketVar);
    EXPECT_EQ(HesapSil(Db(), htGider, "760 1"), ssAltHesapVar);
    Calistir("INSERT INTO GIDER (KOD, ADI) VALUES ('770', 'G')");
    EXPECT_EQ(HesapSil(Db(), htGider, "770"), ssSilindi);
    EXPECT_EQ(Say("GIDER", "KOD = '770'"), 0);
    EXPECT_EQ(HareketVarMetni(htGider, "760 1 01"),
              "\"760 1 01\" Kodlu Gider Hesabı işlem görmüştür.\nÖncelikle bu Gider Hesabına ait işlemleri "
              "siliniz.");
}

TEST_F(Tanimlar, IncomeAndExpenseSaveChecksAndCodeChange) {
    using namespace GelirGiderHesaplari;
    Calistir("INSERT INTO GIDER (KOD, ADI) VALUES ('760', 'G')");
    // With only 760 stored, 760 9 01 fails for want of 760 9, while 760 9 finds its parent and
    // 770, having no blank, needs none. The last row edits an existing account, so its own code is
    // no duplicate.
    struct {
        bool Yeni;
        const char* Kod;
        const char* Adi;
        TKayitHatasi Beklenen;
    } durumlar[] = {
        {true, "", "A", khKodBos},    {true, "770", "", khAdBos},
        {true, "760", "A", khKodVar}, {true, "760 9 01", "A", khUstHesapYok},
        {true, "770", "A", khYok},    {true, "760 9", "A", khYok},
        {false, "760", "A", khYok},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(KayitDenetle(Db(), htGider, d.Yeni, d.Kod, d.Adi), d.Beklenen) << d.Kod;

    Calistir("INSERT INTO GELIR (KOD, ADI) VALUES ('600', 'G')");
    Calistir("INSERT INTO GELIR (KOD, ADI) VALUES ('600 1', 'G')");
    Calistir("INSERT INTO GELIR (KOD, ADI) VALUES ('600 1 01', 'G')");
    // Income movements carry their account in GELIR_KOD under table code 7, unlike the
    // GELIR_GIDER_KOD and 6 of the expense rows.
    Calistir("INSERT INTO ISLEMLER (GELIR_KOD, TABLO_KODU, ISLEM_KODU) VALUES ('600 1', 7, 1)");
    Calistir("INSERT INTO ISLEMLISTE (GELIR_KOD) VALUES ('600 1')");
    // A code in use is answered with false and not an exception; the rename after it still starts
    // from 600 1.
    EXPECT_FALSE(HesapKoduDegistir(Db(), htGelir, "600 1", "600")); // taken
    ASSERT_TRUE(HesapKoduDegistir(Db(), htGelir, "600 1", "600 2"));
    EXPECT_EQ(Oku("SELECT GELIR_KOD FROM ISLEMLER"), "600 2");
    EXPECT_EQ(Oku("SELECT GELIR_KOD FROM ISLEMLISTE"), "600 2");
    EXPECT_EQ(Say("GELIR", "KOD = '600 2'"), 1);
    EXPECT_EQ(Say("GELIR", "KOD = '600 1 01'"), 1); // sub-accounts keep their codes
}

TEST_F(Tanimlar, DistrictsAndTaxOffices) {
    using namespace IlceVergiDaireleri;
    FirmaTohumlari::IlceTanimlariOlustur(Db());
    // The seed's own count is the baseline, so the case does not depend on how many districts the
    // seed holds.
    const int ilceler = Say("ILILCE");
    FirmaTohumlari::IlceTanimlariOlustur(Db());
    EXPECT_EQ(Say("ILILCE"), ilceler);
    EXPECT_EQ(Say("ILILCE", "ILILCE = 'MERKEZ / ADANA'"), 1);

    // -1 marks a new row. A successful save writes the new key back into id, which the query below
    // and the final delete use.
    int id = -1;
    // The typed text is compared in upper case, so it meets the seeded MERKEZ / ADANA.
    EXPECT_EQ(IlceKaydet(Db(), id, "merkez / adana"), khVar);
    EXPECT_EQ(IlceKaydet(Db(), id, "  "), khBos);
    ASSERT_EQ(IlceKaydet(Db(), id, "Yenimahalle / Çankırı"), khYok);
    // Upper-casing follows Turkish rules: i becomes İ and ı becomes I. The history row keeps the
    // text as typed.
    EXPECT_EQ(Oku(QStringLiteral("SELECT ILILCE FROM ILILCE WHERE ID = %1").arg(id)),
              "YENİMAHALLE / ÇANKIRI");
    EXPECT_EQ(Oku("SELECT ACIKLAMA FROM LOG WHERE BELGE_TIPI = 100"), "Yenimahalle / Çankırı");

    TVergiDairesi vd;
    vd.Kodu = "abc12";
    vd.VdAdi = "kızılbey";
    vd.Il = "ankara";
    ASSERT_EQ(VergiDairesiKaydet(Db(), vd), khYok);
    // City and name are upper-cased, the office code is stored unchanged.
    EXPECT_EQ(Oku("SELECT KODU || '|' || IL || '|' || VD_ADI FROM VERGI_DAIRELERI"), "abc12|ANKARA|KIZILBEY");
    TVergiDairesi ikinci = vd;
    // The copy carries the key that the save wrote into vd; without the reset it would stand for
    // the same row and not for a second office with the same code.
    ikinci.ID = -1;
    EXPECT_EQ(VergiDairesiKaydet(Db(), ikinci), khVar);
    ikinci.Kodu.clear();
    EXPECT_EQ(VergiDairesiKaydet(Db(), ikinci), khBos);

    // The address dialog's look-ups take the text as it stands.
    EXPECT_TRUE(IlceVar(Db(), "YENİMAHALLE / ÇANKIRI"));
    EXPECT_FALSE(IlceVar(Db(), "Yenimahalle / Çankırı"));
    EXPECT_TRUE(VergiDairesiAdiVar(Db(), "KIZILBEY"));
    // Only the whole name matches, not its beginning.
    EXPECT_FALSE(VergiDairesiAdiVar(Db(), "KIZIL"));

    // A delete takes that row only.
    VergiDairesiSil(Db(), vd.ID);
    EXPECT_EQ(Say("VERGI_DAIRELERI"), 0);
    IlceSil(Db(), id);
    EXPECT_EQ(Say("ILILCE"), ilceler);
    EXPECT_EQ(Say("ILILCE", "ILILCE = 'MERKEZ / ADANA'"), 1);
}

TEST_F(Tanimlar, StoredFileRoundTripsAndOpensOnlyInsideThePrivateFolder) {
    using namespace DosyaYonetimi;
    QTemporaryDir kaynak, hedef;
    // The length is given because the content has a zero byte after its first 9 bytes, where a
    // constructor without a length would stop reading.
    const QByteArray icerik("%PDF-1.4\n\x00\x01\xff sözleşme", 22);
    const QString yol = kaynak.filePath("Sözleşme.pdf");
    {
        // The inner block closes the file, so its bytes are on disk before the path is read.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    TDosyaKaydi k;
    DosyaBilgileriniAl(yol, k);
    EXPECT_EQ(k.DosyaAdi, "Sözleşme.pdf");
    EXPECT_EQ(k.DosyaUzantisi, ".pdf");
    k.Kod = "C1";
    k.IslemTuru = 97;
    k.BelgeNo = "CARİ";
    DosyaKaydet(Db(), k, yol);
    ASSERT_GT(k.ID, 0);
    EXPECT_EQ(DosyaIcerigi(Db(), k.ID), icerik);

    // Editing the description without a new file keeps the bytes.
    k.Aciklama = "imzalı";
    // An empty path means that no new file was chosen, so only the descriptive fields change.
    DosyaKaydet(Db(), k, {});
    EXPECT_EQ(DosyaIcerigi(Db(), k.ID), icerik);
    EXPECT_EQ(Say("LOG", "BELGE_TIPI = 124"), 2);

    // The owner's files: code and kind; the id criterion is off for a card.
    TDosyaKaydi belge;
    belge.DosyaAdi = "x.txt";
    belge.IslemID = 55;
    belge.IslemTuru = 1;
    DosyaKaydet(Db(), belge, yol);
    // The criteria are id, kind and code in that order. An id of -1 is not applied, and an empty
    // set of criteria lists both files.
    EXPECT_EQ(DosyalariListele(Db(), {-1, 97, "C1"}).size(), 1);
    EXPECT_EQ(DosyalariListele(Db(), {55, 1, {}}).size(), 1);
    EXPECT_EQ(DosyalariListele(Db(), {}).size(), 2);

    QStringList acilan;
    // The opener only records the path, so no program is started. No confirmation callback is set
    // at this stage.
    TAcmaAyarlari ayar{hedef.path(), {}, [&](const QString& p) {
                           acilan << p;
                           return true;
                       }};
    QString yazilan;
    EXPECT_EQ(DosyayiAc(Db(), k.ID, ayar, &yazilan), asAcildi);
    EXPECT_EQ(yazilan, hedef.filePath("Sözleşme.pdf"));
    EXPECT_EQ(acilan, QStringList{yazilan});
    {
        QFile f(yazilan);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), icerik);
    }
    // Nobody may execute the written copy, and users outside the owner and group may neither read
    // nor write it.
    EXPECT_EQ(QFileInfo(yazilan).permissions() &
                  (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther |
                   QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // A stored "../x.sh": written inside the folder, never run without a confirmation.
    Calistir(QStringLiteral("UPDATE DOSYALAR SET DOSYA_ADI = '../x.sh' WHERE ID = %1").arg(k.ID));
    acilan.clear();
    // With no callback to ask, an executable type counts as declined: the file is written and its
    // path returned, but the opener is not called.
    EXPECT_EQ(DosyayiAc(Db(), k.ID, ayar, &yazilan), asVazgecildi);
    EXPECT_EQ(yazilan, hedef.filePath("x.sh"));
    // This is where the stored name would have landed had its "../" been followed.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(hedef.path()).dir().filePath("x.sh")));
    EXPECT_FALSE(QFileInfo(yazilan).isExecutable());
    EXPECT_TRUE(acilan.isEmpty());
    bool soruldu = false;
    // The comma expression records that the question was asked and then answers no.
    ayar.Onayla = [&](const QString&) { return soruldu = true, false; };
    EXPECT_EQ(DosyayiAc(Db(), k.ID, ayar), asVazgecildi);
    EXPECT_TRUE(soruldu);
    EXPECT_TRUE(acilan.isEmpty());

    // Names and types.
    EXPECT_EQ(GuvenliDosyaAdi("..\\..\\a\\b.txt"), "b.txt");
    // The last part is "..", which leaves no usable name, so the fixed name "dosya" is used.
    // Backslashes separate folders just as slashes do, and a leading dot is dropped.
    EXPECT_EQ(GuvenliDosyaAdi("/etc/.."), "dosya");
    EXPECT_EQ(GuvenliDosyaAdi(".bashrc"), "bashrc");
    EXPECT_TRUE(CalistirilabilirMi("kur.desktop", {}));
    // The content counts as well as the name: a script's first line makes even a .pdf executable.
    EXPECT_TRUE(CalistirilabilirMi("fatura.pdf", "#!/bin/sh\n"));
    EXPECT_FALSE(CalistirilabilirMi("fatura.pdf", "%PDF"));

    // A type longer than the column is refused with a message, nothing stored.
    TDosyaKaydi uzun;
    uzun.DosyaAdi = "tablo.xlsxm";
    uzun.DosyaUzantisi = ".xlsxm";
    EXPECT_THROW(DosyaKaydet(Db(), uzun, yol), Exception);
    EXPECT_FALSE(UzantiHatasi(".xlsxm").isEmpty());
    EXPECT_TRUE(UzantiHatasi(".docx").isEmpty());
    EXPECT_EQ(Say("DOSYALAR"), 2);

    DosyaSil(Db(), belge.ID);
    EXPECT_EQ(Say("DOSYALAR"), 1);
    // The history row of a delete still names the document the file belonged to, here 55.
    EXPECT_EQ(Say("LOG", "ISLEM_TIPI = 2 AND ISLEM_ID = 55"), 1);
}
