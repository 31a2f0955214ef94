// The cheque and note slip lists on a real firm-year database, offscreen: which slip kinds each
// choice of boxes lists, the order, and the date and account filters.
#include "modules/cheques/KambiyoBordroListesi.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/cheques/screens/Frame_KambiyoBordroListesi.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QDate>

namespace {

// Fills an emptied slip table with cheque and note slips, loads the list screens and compares the
// slip ids left in their grids. SetUp points the shared session at the test database and sends
// screen messages to fMesaj before a test builds its screens; TearDown undoes both. A test sets
// the filter controls, calls Hazirla to read, then takes the ids through Bordrolar. The last test
// uses no database and looks both screens up by class name.
class KambiyoBordroListeEkrani : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE"});
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        // slip id, kind, date, average due date (empty: none), account
        struct {
            int ID, Kod;
            const char *Tarih, *Vade, *Cari;
        } const bordrolar[] = {
            {101, 25, "2024-03-01", "2024-06-01", "120 01"}, {102, 26, "2024-03-01", "2024-07-01", "320 01"},
            {103, 34, "2024-02-01", "2024-05-01", "320 01"}, {104, 69, "2024-04-01", "", "120 02"},
            {105, 37, "2024-03-05", "2024-06-05", "120 01"}, {106, 46, "2024-03-06", "2024-06-06", "320 01"},
            {107, 3, "2024-03-07", "2024-06-07", "120 01"},  {108, 66, "2024-03-08", "2024-06-08", "120 01"},
        };
        QStringList komutlar;
        // An empty Vade becomes an unquoted NULL, so slip 104 has no due date at all. Every %1
        // takes the slip id: slip 101 gets ISLEM_ID 101 and document number B101.
        for (const auto& b : bordrolar)
            komutlar << QStringLiteral(
                            "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, ISLEM_KODU2, TARIH, VADE, "
                            "CARI_KOD, BELGE_NO, TUTAR) VALUES (%1, %1, %2, 26, '%3', %4, '%5', 'B%1', "
                            "100)")
                            .arg(b.ID)
                            .arg(b.Kod)
                            .arg(QLatin1String(b.Tarih))
                            .arg(*b.Vade ? QStringLiteral("'%1'").arg(QLatin1String(b.Vade))
                                         : QStringLiteral("NULL"))
                            .arg(QLatin1String(b.Cari));
        BelgeTest::Calistir(Db(), komutlar);
    }
    void TearDown() override {
        // fMesaj lives in the fixture, so its address must be withdrawn before the fixture is
        // destroyed.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    // Ids come back in grid order, so comparing the lists checks the sort as well as the filter.
    static QList<int> Bordrolar(const TKambiyoBordroListeEkrani& E) {
        QList<int> r;
        for (int i = 0; i < E.grListe->RecordCount(); ++i)
            r << E.grListe->Value(i, E.grIslemID->Index()).toInt();
        return r;
    }

    KartTest::TSoruluMesajlar fMesaj;
    fb::Database* fOnceki = nullptr;
};

TEST_F(KambiyoBordroListeEkrani, TheBoxesChooseReceivedOrIssuedSlipsNewestFirst) {
    TCek_BordroListesi liste;
    liste.aTarih1->SetDate(TDateTime());
    liste.aTarih2->SetDate(TDateTime());
    struct {
        bool Alinan, Verilen;
        QList<int> Beklenen;
    } const durumlar[] = {
        {true, true, {104, 102, 101, 103}},
        {false, false, {104, 102, 101, 103}},
        {true, false, {104, 102, 101}},
        {false, true, {103}},
    };
    // Kinds 25, 26 and 69 count as received and 34 as issued; ticking neither box lists the same
    // slips as ticking both. Slips 102 and 101 share 1 March, and the higher id comes first.
    for (const auto& d : durumlar) {
        liste.aAlinanlar->setChecked(d.Alinan);
        liste.aVerilenler->setChecked(d.Verilen);
        ASSERT_TRUE(liste.Hazirla());
        EXPECT_EQ(Bordrolar(liste), d.Beklenen) << d.Alinan << d.Verilen;
    }
    EXPECT_EQ(liste.grListe->Value(0, liste.grIslemKodu->Index()).toString(), "Çek Verilen");

    // A due-date limit leaves out the slip without one; the account filter is bound.
    liste.aAlinanlar->setChecked(true);
    liste.aVade1->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    ASSERT_TRUE(liste.Hazirla());
    EXPECT_EQ(Bordrolar(liste), QList<int>({102, 101, 103}));
    // The whole text is compared as one account code and matches nothing; read as SQL, its OR
    // would let other slips through.
    liste.aCariKodu->SetEditValue(Variant(QStringLiteral("320 01' OR '1'='1")));
    ASSERT_TRUE(liste.Hazirla());
    EXPECT_TRUE(Bordrolar(liste).isEmpty());
    liste.aCariKodu->SetEditValue(Variant(QStringLiteral("320 01")));
    ASSERT_TRUE(liste.Hazirla());
    // Slip 106 has this account too, but its kind 46 belongs to the note list.
    EXPECT_EQ(Bordrolar(liste), QList<int>({102, 103}));

    // A reversed slip-date range reads nothing and is told once.
    liste.aTarih1->SetDate(TDateTime::fromQDate(QDate(2024, 12, 1)));
    liste.aTarih2->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    fMesaj.Mesajlar.clear();
    EXPECT_FALSE(liste.Hazirla());
    EXPECT_EQ(fMesaj.Mesajlar.size(), 1);
    // The refused range leaves the grid as the last successful load filled it.
    EXPECT_EQ(Bordrolar(liste), QList<int>({102, 103}));

    TSenetBordroListesi senetler;
    senetler.aTarih1->SetDate(TDateTime());
    senetler.aTarih2->SetDate(TDateTime());
    ASSERT_TRUE(senetler.Hazirla());
    // Kinds 46 and 37 are listed as note slips; kinds 3 and 66 (slips 107 and 108) appear in
    // neither list.
    EXPECT_EQ(Bordrolar(senetler), QList<int>({106, 105}));
    EXPECT_EQ(senetler.grListe->Value(1, senetler.grIslemKodu->Index()).toString(), "Senet Giriş Cari");
}

TEST(KambiyoBordroListeleri, BothListsAreRegistered) {
    KambiyoBordroListeleriniKaydet();
    EXPECT_TRUE(ModulKaydi::EkranSinifiBul(QStringLiteral("TCek_BordroListesi")));
    EXPECT_TRUE(ModulKaydi::EkranSinifiBul(QStringLiteral("TSenetBordroListesi")));
}

} // namespace
