// The data link on a real embedded firm-year database with real editors offscreen.
#include "ui/framework/VeriBaglantisi.h"
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZTablo.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/ui/EditLookup.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/MesajKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace MurvaExpress;
using namespace MurvaDB;

namespace {

// The lines of the statement as the link has built it, so that a test can check the text without
// running it.
QStringList Satirlar(ZIZTablo& t) {
    QStringList l;
    for (int i = 0; i < t.SorguCalistir()->SQL().Count(); ++i)
        l << t.SorguCalistir()->SQL()[i];
    return l;
}

// The lines that follow the conditions, GROUP BY, HAVING and ORDER BY, as the link hands them to
// its table.
QStringList IlaveSatirlar(ZIZTablo& t) {
    QStringList l;
    for (int i = 0; i < t.IlaveSQL().Count(); ++i)
        l << t.IlaveSQL()[i];
    return l;
}

// The database is shared by the suite; the design, the message log and the one group, GD of kind 2
// with ID 100, belong to a single test. SetUp inserts the group and TearDown empties both tables,
// so a test may write what it likes as long as it goes through these two.
class VeriBaglantisiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Started once per process, as another suite may have installed the layer already.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("veribaglantisi"));
        TohumTest::TablolariOlustur(*Db, {QStringLiteral("GRUPLAR"), QStringLiteral("YON_KAYIT_GUNLUGU")});
        // The key between users: two groups of one kind never share a code.
        TohumTest::Calistir(*Db,
                            QStringLiteral("CREATE UNIQUE INDEX UQ_GRUP ON GRUPLAR (GRUP_TURU, GRUP_KODU)"));
        TohumTest::Calistir(*Db, QStringLiteral("CREATE EXCEPTION SILINEMEZ 'Bu grup silinemez.'"));
        // Deleting a group with the code KILIT fails in the database, after the application's own
        // checks have passed. The exception is created before it, since the trigger refers to it
        // by name.
        TohumTest::Calistir(*Db,
                            QStringLiteral("CREATE TRIGGER GRUPLAR_KILIT FOR GRUPLAR BEFORE DELETE AS BEGIN "
                                           "IF (OLD.GRUP_KODU = 'KILIT') THEN EXCEPTION SILINEMEZ; END"));
    }
    static void TearDownTestSuite() { Db.reset(); }
    void SetUp() override {
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        // The default gives a new record kind 2, the kind of GD, so the tests can make two groups
        // clash by typing the code alone.
        Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_TURU"))->DefaultData =
            QStringLiteral("2");
        // Messages name a field by its label, so the expected texts below contain "Grup Kodu" and
        // not the column's name.
        Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_KODU"))->Etiket =
            QStringLiteral("Grup Kodu");
        Tasarim->SetDefaultDatabase(Db.get());
        // Links that are given no design use this global one; the old one is kept for TearDown.
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        // Each test starts from the one group of the suite.
        TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) "
                                                "VALUES (100, 2, 'GD', 'Gıda')"));
    }
    void TearDown() override {
        // What the test wrote goes, also a group the trigger keeps.
        TohumTest::Calistir(
            *Db, QStringLiteral("UPDATE GRUPLAR SET GRUP_KODU = 'S' || ID WHERE GRUP_KODU = 'KILIT'"));
        TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM GRUPLAR"));
        TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM YON_KAYIT_GUNLUGU"));
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
        Tasarim.reset();
    }

    // A record form of groups: kind, code (required, unique when asked) and name.
    struct TGrupFormu {
        // The form comes first and so is destroyed last, after the bindings and the link that
        // refer to its widgets. The editors are its children and are deleted with it, so they are
        // held as plain pointers.
        QWidget Form;
        TvxVeriBaglantisi Link{&Form};
        TcxTextEdit* Turu = new TcxTextEdit(&Form);
        TcxTextEdit* Kodu = new TcxTextEdit(&Form);
        TcxTextEdit* Adi = new TcxTextEdit(&Form);
        TvxBaglanti bTuru{Turu}, bKodu{Kodu}, bAdi{Adi};
        // With a null design the link follows the default one. The flag decides whether an equal
        // code is caught by the link's own check or is left to the database's key.
        TGrupFormu(VeriTasarimi::TVeriTAsarimi* t, bool benzersiz) {
            Link.SetVeriTasarimi(t);
            Link.TabloAdi = QStringLiteral("GRUPLAR");
            Link.AnahtarAlan = QStringLiteral("ID");
            Kodu->setObjectName(QStringLiteral("Kodu"));
            const std::pair<TvxBaglanti*, const char*> b[] = {
                {&bTuru, "GRUP_TURU"}, {&bKodu, "GRUP_KODU"}, {&bAdi, "GRUP_ADI"}};
            for (auto [bag, ad] : b) {
                // The field name is set before the binding joins the link, so the link meets a
                // complete binding.
                bag->AlanAdi = QString::fromLatin1(ad);
                bag->SetVeriBaglantisi(&Link);
            }
            bKodu.Ozellikler.include(vboZorunlu);
            if (benzersiz) bKodu.Ozellikler.include(vboBenzersiz);
            auto* l = new QVBoxLayout(&Form);
            for (QWidget* w :
                 {static_cast<QWidget*>(Turu), static_cast<QWidget*>(Kodu), static_cast<QWidget*>(Adi)})
                l->addWidget(w);
            // The window has to be active, because Yaz works through the keyboard focus and the
            // required-field check moves it.
            Form.show();
            Form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        }
        // Types as a user would: focus, select all, then one key event for each character.
        // PostEditValue then takes over the typed text, which otherwise would stay in the line
        // edit and not count as a change.
        void Yaz(TcxTextEdit* e, const QString& metin) {
            e->setFocus();
            QTest::keyClick(e->LineEdit(), Qt::Key_A, Qt::ControlModifier);
            for (QChar c : metin) // keyClicks takes ASCII only
                QTest::sendKeyEvent(QTest::Click, e->LineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            ASSERT_TRUE(e->PostEditValue());
        }
    };

    int Say(const QString& kosul) { return TohumTest::SatirSayisi(*Db, QStringLiteral("GRUPLAR"), kosul); }

    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eskiTasarim = nullptr;
    TMesajKaydi Mesaj;
};

} // namespace

// Checks the text of a date filter that switches itself off: with brackets, (date >= :TARIH1 OR
// :TARIH1 IS NULL) is true for each row when no date is given.
TEST_F(VeriBaglantisiTest, OrnekBaglantininWhereVeOrderBySatirlari) {
    VeriTasarimi::TVeriTAsarimi yalin; // a bare connection: nothing to check names against
    yalin.SetDefaultDatabase(Db.get());
    TvxVeriBaglantisi l;
    l.SetVeriTasarimi(&yalin);
    l.TabloAdi = QStringLiteral("ISLEMLISTE");
    l.Alanlar({QStringLiteral("ID"), QStringLiteral("BELGE_NO")});
    auto& k = l.Ayarlar().Kriterler;
    // A bracket is an item of its own in the list of criteria. No AND is written after an opening
    // one or before a closing one, as the expected lines show.
    k.Add()->AlanAdi = QStringLiteral("(");
    TvxVeriBaglantisiKriter* tarih = k.Add();
    tarih->AlanAdi = QStringLiteral("DUZENLEME_TARIHI");
    tarih->Kosul = kkBuyukEsit;
    tarih->Deger = QStringLiteral(":TARIH1");
    TvxVeriBaglantisiKriter* bos = k.Add();
    // The field side holds the parameter itself, so the condition asks about the value given and
    // not about a column.
    bos->AlanAdi = QStringLiteral(":TARIH1");
    bos->Kosul = kkIsNull;
    bos->Operatr = vboVEYA;
    k.Add()->AlanAdi = QStringLiteral(")");
    TvxVeriBaglantisiSiralamaAlani* s = l.Ayarlar().Siralama.Add();
    s->AlanAdi = QStringLiteral("DUZENLEME_TARIHI");
    s->SiralamaYonu = vsyZA;

    l.DBTablo()->HataMesajiVerme = true; // the table is not in this database: only the text matters
    // Open(true) only builds the statement; it returns false because no data set was opened, not
    // because something went wrong.
    EXPECT_FALSE(l.Open(true));
    EXPECT_FALSE(l.DBTablo()->Active()) << "building runs nothing";
    EXPECT_EQ(IlaveSatirlar(*l.DBTablo()), (QStringList{"ORDER BY ", "    DUZENLEME_TARIHI DESC"}));
    const QStringList sql = Satirlar(*l.DBTablo());
    const qsizetype w = sql.indexOf(QStringLiteral("WHERE"));
    ASSERT_GE(w, 0) << sql.join(u'\n').toStdString();
    // The four lines after WHERE are the whole condition. The one after them is the sort order,
    // which arrives as a single entry with a line break in it, although the link handed it over as
    // two.
    EXPECT_EQ(sql.mid(w + 1, 4), (QStringList{"(", "DUZENLEME_TARIHI>=:TARIH1", "OR :TARIH1 IS NULL ", ")"}));
    EXPECT_EQ(sql.value(w + 5), QStringLiteral("ORDER BY \n    DUZENLEME_TARIHI DESC"));
}

// Goes through the parts of a statement one after another: selected fields with switches and
// expressions, grouping, sorting, criteria with parameters, and at last a join. The same link is
// used throughout, so each part starts by clearing what it must not inherit.
TEST_F(VeriBaglantisiTest, SecimGruplamaSiralamaVeKriterDegerleri) {
    TvxVeriBaglantisi l;
    l.TabloAdi = QStringLiteral("GRUPLAR");
    auto& a = l.Ayarlar().Alanlar;
    a.Add()->AlanAdi = QStringLiteral("GRUP_TURU");
    a.Items(0)->Grupla = true;
    // An expression may stand in place of a column; its output name is what follows AS.
    TvxVeriBaglantisiAlan* ifade = a.Add();
    ifade->AlanAdi = QStringLiteral("CASE WHEN GRUP_ADI IS NOT NULL THEN 1 ELSE 0 END");
    ifade->CikisAdi = QStringLiteral("AD_DOLU");
    // The field is selected only while the link parameter MUH is true. It has not been set yet, so
    // the column is left out here and comes back in the join part.
    TvxVeriBaglantisiAlan* kapali = a.Add();
    kapali->AlanAdi = QStringLiteral("MUHASEBE_KODU");
    kapali->OnayKosulu = QStringLiteral("MUH");
    // Turns a null into 0 with COALESCE. As the field is also grouped, GROUP BY takes its output
    // name ENT.
    TvxVeriBaglantisiAlan* toplam = a.Add();
    toplam->AlanAdi = QStringLiteral("ENTEGRE");
    toplam->IslemTipi = sitBosIseSayi;
    toplam->CikisAdi = QStringLiteral("ENT");
    toplam->Grupla = true;
    // The first sort item has no field name and is passed over, so it leaves neither a blank line
    // nor a stray comma.
    for (const char* ad : {"", "GRUP_ADI", "GRUP_KODU"})
        l.Ayarlar().Siralama.Add()->AlanAdi = QString::fromLatin1(ad);
    TvxVeriBaglantisiKriter* in = l.Ayarlar().Kriterler.Add();
    in->AlanAdi = QStringLiteral("GRUP_TURU");
    in->Kosul = kkIn;
    // One criterion may name several parameters; each is looked up by itself and its value added
    // in the order of the text.
    in->Deger = QStringLiteral(":T1, :T2");
    TvxVeriBaglantisiKriter* sifir = l.Ayarlar().Kriterler.Add();
    sifir->AlanAdi = QStringLiteral("ID");
    sifir->Kosul = kkBuyuk;
    sifir->Deger = QStringLiteral("0");
    l.Parametre(QStringLiteral("T1"))->SetAsInteger(2);
    // A leading colon and the case of the letters make no difference, so this sets the :T2 of the
    // criterion above.
    l.Parametre(QStringLiteral(":t2"))->SetAsInteger(5);

    const TKriterArray kr = l.KriterAktar();
    ASSERT_EQ(kr.size(), 2);
    EXPECT_EQ(kr[0].ParametreAdi, QStringLiteral(":T1, :T2"));
    // T1 is 2 and T2 is 5, in the order in which the criterion names them.
    EXPECT_EQ(kr[0].Deger, (QList<Variant>{2, 5}));
    EXPECT_EQ(kr[1].ParametreAdi, QStringLiteral("0"));
    EXPECT_EQ(l.ParametreSayisi(), 3) << "\"0\" names an (empty) link parameter";

    l.DBTablo()->HataMesajiVerme = true; // grouping by an output name is only built here, not run
    EXPECT_FALSE(l.Open(true));
    EXPECT_EQ(IlaveSatirlar(*l.DBTablo()),
              (QStringList{"GROUP BY ", "    GRUP_TURU, ", "    ENT", "ORDER BY ",
                           "    GRUP_ADI COLLATE PXW_TURK, ", "    GRUP_KODU COLLATE PXW_TURK"}));
    const QStringList sql = Satirlar(*l.DBTablo());
    EXPECT_TRUE(
        sql.contains(QStringLiteral("    CASE WHEN GRUP_ADI IS NOT NULL THEN 1 ELSE 0 END AS AD_DOLU,")))
        << sql.join(u'\n').toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("    COALESCE(ENTEGRE,0) AS ENT")))
        << "the switched-off item closes up";
    EXPECT_TRUE(sql.contains(QStringLiteral("GRUP_TURU IN (:T1, :T2)")) &&
                sql.contains(QStringLiteral("AND ID>0")))
        << sql.join(u'\n').toStdString();

    // the same criteria run: the values come from the link's parameters
    l.Ayarlar().Alanlar.Clear();
    l.DBTablo()->HataMesajiVerme = false;
    ASSERT_TRUE(l.Open());
    EXPECT_EQ(l.RecordCount(), 1);
    // Kinds 7 and 5 have no groups, so the same statement gives an empty list, and Open still
    // returns true for it.
    l.Parametre(QStringLiteral("T1"))->SetAsInteger(7);
    ASSERT_TRUE(l.Open());
    EXPECT_EQ(l.RecordCount(), 0);

    // with a join, columns take the main table's name
    l.Ayarlar().Kriterler.Clear();
    l.Ayarlar().Siralama.Clear();
    // The table is joined to itself under another name, so each column exists twice and would be
    // ambiguous without a table name before it.
    TvxVeriBaglantisiJoin* j = l.Ayarlar().Joinler.Add();
    j->TabloAdi = QStringLiteral("GRUPLAR AS G2");
    j->EslesmeAlani = QStringLiteral("ID");
    j->AnahtarAlan = QStringLiteral("ID");
    l.Alanlar({QStringLiteral("MUHASEBE_KODU")});
    l.Ayarlar().Alanlar.Items(0)->OnayKosulu = QStringLiteral("MUH");
    l.Ayarlar().Alanlar.Add()->AlanAdi = QStringLiteral("ENTEGRE");
    l.Ayarlar().Alanlar.Items(1)->IslemTipi = sitBosIseSayi;
    l.Ayarlar().Alanlar.Items(1)->CikisAdi = QStringLiteral("ENT");
    // Switches on the field that was left out earlier; it is the parameter that decides, at the
    // time the statement is built.
    l.Parametre(QStringLiteral("MUH"))->SetAsBoolean(true);
    l.Open(true);
    const QString metin = Satirlar(*l.DBTablo()).join(u'\n');
    EXPECT_TRUE(metin.contains(QStringLiteral("COALESCE(GRUPLAR.ENTEGRE,0) AS ENT"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("GRUPLAR.MUHASEBE_KODU"))) << "its switch is on now";
}

// Covers the life of a link parameter, from the first mention of its name to Close, and an editor
// that moves from one link to another.
TEST_F(VeriBaglantisiTest, ParametrelerVeBaglantilar) {
    TvxVeriBaglantisi l;
    l.SetSerbestSQL(true);
    l.SetSQL({QStringLiteral("SELECT ID FROM GRUPLAR WHERE GRUP_TURU = :TUR")});
    // Asking for a parameter creates it if it isn't there. The name is kept without its colon, so
    // ":tur" and "TUR" lead to the same object.
    TvxVeriBaglantisiParametresi* p = l.Parametre(QStringLiteral(":tur"));
    EXPECT_EQ(p, l.Parametre(QStringLiteral("TUR")));
    EXPECT_EQ(p->ParametreAdi, QStringLiteral("TUR"));
    // Blank text is stored as null, which lets a criterion with IS NULL drop the filter.
    l.StringParametresi(QStringLiteral("AD"), QStringLiteral("   "));
    EXPECT_TRUE(l.Parametre(QStringLiteral("AD"))->AsVariant().isNull());
    // The third argument is the word that stands for no choice. It is compared without the
    // surrounding blanks, so " Hepsi " gives null as well.
    l.StringParametresi(QStringLiteral("AD"), QStringLiteral(" Hepsi "), QStringLiteral("Hepsi"));
    EXPECT_TRUE(l.Parametre(QStringLiteral("AD"))->AsVariant().isNull());
    const int n = l.ParametreSayisi();
    // A blank name is ignored; otherwise each empty setting would leave a nameless parameter
    // behind.
    l.StringParametresi(QStringLiteral(" "), QStringLiteral("x"));
    EXPECT_EQ(l.ParametreSayisi(), n);

    p->SetAsInteger(2);
    ASSERT_TRUE(l.Open());
    EXPECT_EQ(l.RecordCount(), 1);
    // The link's parameter remembers that it is a boolean, while the statement gets the number 1.
    p->SetAsBoolean(true);
    EXPECT_EQ(p->ParametreTuru(), vbptBoolean);
    EXPECT_EQ(l.DBTablo()->ParamByName(QStringLiteral("TUR"))->AsVariant(), Variant(1));
    // Close drops the parameters, so p is of no use after this, and a later Open needs its values
    // set again.
    l.Close();
    EXPECT_EQ(l.ParametreSayisi(), 0);

    QWidget w;
    auto* e = new TcxTextEdit(&w);
    TvxVeriBaglantisi diger;
    TvxBaglanti b(e);
    b.SetVeriBaglantisi(&l);
    // Joining a second link takes the binding off the first. If it stayed in both, each of them
    // would read and write the same editor.
    b.SetVeriBaglantisi(&diger);
    EXPECT_EQ(l.BindingCount(), 0);
    EXPECT_EQ(diger.BindingCount(), 1);
}

// The whole life of a record through its form: new, required field, save, equal code, change,
// refused delete, delete, and a look at the record after it is gone.
TEST_F(VeriBaglantisiTest, YeniKaydetAcGuncelleSil) {
    TGrupFormu f(Tasarim.get(), true);
    // With AnahtarDegeri null, Ac has no record to read and starts a new one in place of failing.
    ASSERT_TRUE(f.Link.Ac()) << "no key: a new record";
    EXPECT_EQ(f.Link.AktifSaglayici(), aiDBInsert);
    EXPECT_EQ(f.Turu->EditValue(), Variant(QStringLiteral("2"))) << "the column's default";

    // required field empty: told, focused, nothing saved
    EXPECT_FALSE(f.Link.Kaydet());
    EXPECT_EQ(Mesaj.Mesajlar.value(0),
              QStringLiteral("EKSİK BİLGİ|Lütfen \"Grup Kodu\" alanını doldurunuz."));
    // The focus may sit on the line edit inside the editor, so both the editor and its inner
    // widget count.
    EXPECT_TRUE(f.Kodu->hasFocus() || f.Kodu->isAncestorOf(QApplication::focusWidget()));

    f.Yaz(f.Kodu, QStringLiteral("İÇ"));
    f.Yaz(f.Adi, QStringLiteral("İçecekler"));
    ASSERT_TRUE(f.Link.Kaydet());
    // The key is read after the save, since the database gives it. The second form below uses it
    // to open the same row.
    const Variant id = f.Link.AnahtarDegeri;
    ASSERT_FALSE(id.isNull()) << "the key comes back through RETURNING";
    EXPECT_EQ(Say(QStringLiteral("ID = %1 AND GRUP_ADI = 'İçecekler' AND GRUP_TURU = 2").arg(id.toInt())), 1);
    // A save makes the stored values the new starting point, so the editors no longer count as
    // changed.
    EXPECT_FALSE(f.bAdi.Degisti());

    // a second group with the same code: the check tells, nothing is saved
    ASSERT_TRUE(f.Link.Yeni());
    // The kind is again the default 2, so this is the same pair of kind and code as the record
    // just saved.
    f.Yaz(f.Kodu, QStringLiteral("İÇ"));
    Mesaj.Mesajlar.clear();
    EXPECT_FALSE(f.Link.Kaydet());
    EXPECT_TRUE(Mesaj.Mesajlar.value(0).startsWith(QStringLiteral("DİKKAT|\"Grup Kodu\" alanı için girmiş")));
    EXPECT_TRUE(Mesaj.Mesajlar.value(0).contains(QStringLiteral("\"İÇ\" değeri daha önce kullanılmıştır.")));
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'İÇ'")), 1);

    // open, change, save: an update of the same row
    TGrupFormu g(Tasarim.get(), true);
    // The key has to be set before Ac: it is what turns the call from starting a new record into
    // opening this one.
    g.Link.AnahtarDegeri = id;
    ASSERT_TRUE(g.Link.Ac());
    EXPECT_EQ(g.Adi->EditValue(), Variant(QStringLiteral("İçecekler")));
    g.Yaz(g.Adi, QStringLiteral("Soğuk İçecekler"));
    EXPECT_TRUE(g.bAdi.Degisti());
    ASSERT_TRUE(g.Link.Kaydet()) << "an existing record skips the uniqueness check";
    EXPECT_EQ(Say(QStringLiteral("GRUP_ADI = 'Soğuk İçecekler'")), 1);

    // a refused delete deletes nothing and says so
    int yapilamadi = 0, bitti = 0;
    // Two counters tell the outcomes apart: a delete ends either in OnSilYapilamadi or in
    // OnSilBitti, and the one must not be followed by the other.
    g.Link.OnSilYapilamadi = [&](TvxBazVeriBaglantisi*, const Variant&, int) { ++yapilamadi; };
    g.Link.OnSilBitti = [&](TvxBazVeriBaglantisi*, const Variant&, int) { ++bitti; };
    // Setting onay to false stops the delete before the database is asked, so the row is still
    // there.
    g.Link.OnSilBasladi = [](TvxBazVeriBaglantisi*, const Variant&, int, bool& onay) { onay = false; };
    EXPECT_FALSE(g.Link.Sil());
    EXPECT_EQ(yapilamadi, 1);
    EXPECT_EQ(bitti, 0);
    EXPECT_EQ(Say(QStringLiteral("ID = %1").arg(id.toInt())), 1);
    g.Link.OnSilBasladi = nullptr;
    EXPECT_TRUE(g.Link.Sil());
    EXPECT_EQ(bitti, 1);
    EXPECT_EQ(Say(QStringLiteral("ID = %1").arg(id.toInt())), 0);
    // A null key means that the form now stands on a new record, so a save after a delete inserts
    // and does not look for the old row.
    EXPECT_TRUE(g.Link.AnahtarDegeri.isNull()) << "a new record follows";

    // the deleted record opened elsewhere: told, editors at new-record defaults
    Mesaj.Mesajlar.clear();
    // The first form knows nothing of the delete and asks for the id that is gone. Ac tells the
    // user, returns false and leaves no values of an earlier record in the editors.
    f.Link.AnahtarDegeri = id;
    EXPECT_FALSE(f.Link.Ac());
    EXPECT_TRUE(
        Mesaj.Mesajlar.value(0).startsWith(QStringLiteral("KAYIT BULUNAMADI|Erişmek istediğiniz kayıt")));
    EXPECT_TRUE(f.Kodu->EditValue().isNull());
    EXPECT_EQ(f.Turu->EditValue(), Variant(QStringLiteral("2")));
}

// A value unique within the firm-year is checked against the rows of the session's firm and year:
// the same value of another year is no clash.
TEST_F(VeriBaglantisiTest, BenzersizAlanOturumunFirmaYilindaAranir) {
    TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO YON_KAYIT_GUNLUGU (ID, YIL, FIRMA_KODU, ACIKLAMA) "
                                            "VALUES (1, 2025, 'ABC', 'Devir')"));
    // The session is shared by the whole process. The copy is taken before the loop changes firm
    // and year, and is written back at the end.
    Kitaplik::TOturumFirmaYili& oturum = Kitaplik::Oturum().FirmaYili;
    const Kitaplik::TOturumFirmaYili eski = oturum;
    QWidget form;
    TvxVeriBaglantisi link{&form};
    link.SetVeriTasarimi(Tasarim.get());
    link.TabloAdi = QStringLiteral("YON_KAYIT_GUNLUGU");
    link.AnahtarAlan = QStringLiteral("ID");
    // These flags add the session's firm and year to the search for an equal value. Without them
    // the row of 2025 would clash in 2026 too.
    link.BenzersizAlanKontrolunde.FirmaID = true;
    link.BenzersizAlanKontrolunde.Yil = true;
    auto* aciklama = new TcxTextEdit(&form);
    TvxBaglanti b{aciklama};
    b.AlanAdi = QStringLiteral("ACIKLAMA");
    b.SetVeriBaglantisi(&link);
    b.Ozellikler.include(vboBenzersiz);
    // The row on file belongs to firm ABC and the year 2025; the firm stays the same in both
    // cases, so the year alone decides.
    const struct {
        int Yil;
        bool Cakisir;
    } durumlar[] = {{2025, true}, {2026, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Yil);
        oturum.FirmaKodu = QStringLiteral("ABC");
        oturum.CalismaYili = d.Yil;
        // The key is null, so each round starts a new record. Nothing is saved, which keeps the
        // second round free of the first.
        ASSERT_TRUE(link.Ac());
        aciklama->SetEditValue(Variant(QStringLiteral("Devir")));
        Mesaj.Mesajlar.clear();
        // The check is called by itself, without a save: true means that an equal value was found
        // and told.
        EXPECT_EQ(link.BenzersizAlanHatasi(), d.Cakisir) << Mesaj.Mesajlar.join(u'\n').toStdString();
    }
    oturum = eski;
    TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM YON_KAYIT_GUNLUGU"));
}

TEST_F(VeriBaglantisiTest, VeritabaniAnahtariIkinciKaydiReddeder) {
    // Without the check (as between two users who both passed it) the unique key refuses.
    TGrupFormu f(Tasarim.get(), false);
    int yapilamadi = 0;
    f.Link.OnKayitYapilamadi = [&](TvxBazVeriBaglantisi*) { ++yapilamadi; };
    ASSERT_TRUE(f.Link.Yeni());
    // GD with the default kind 2 is the group SetUp has inserted, so the insert breaks the unique
    // key.
    f.Yaz(f.Kodu, QStringLiteral("GD"));
    f.Yaz(f.Adi, QStringLiteral("İkinci Gıda"));
    EXPECT_FALSE(f.Link.Kaydet());
    // The database's key error reaches the user as a sentence of its own, not as the engine's
    // text.
    EXPECT_EQ(Mesaj.Mesajlar.value(0),
              QStringLiteral("MÜKERRER KAYIT HATASI|Veri tabanına eklemek istediğiniz kayıt zaten mevcuttur. "
                             "İşleme devam edilemiyor."));
    EXPECT_EQ(yapilamadi, 1);
    // The key stays null after the failed insert, so the next save is tried as an insert again and
    // not as an update of a row that doesn't exist.
    EXPECT_TRUE(f.Link.AnahtarDegeri.isNull());
    EXPECT_EQ(f.Adi->EditValue(), Variant(QStringLiteral("İkinci Gıda")))
        << "the record stays for correcting";
    EXPECT_TRUE(f.bAdi.Degisti());
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'GD'")), 1);

    // corrected, the same form saves
    f.Yaz(f.Kodu, QStringLiteral("GD2"));
    EXPECT_TRUE(f.Link.Kaydet());
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'GD2'")), 1);
}

// A binding to a column that isn't in the table is a mistake in the form, so it comes out as an
// exception and not as a message with false. It shows both when saving and when opening.
TEST_F(VeriBaglantisiTest, AlanaYazilamayanDegerKaydiDurdurur) {
    TGrupFormu f(Tasarim.get(), false);
    auto* yok = new TcxTextEdit(&f.Form);
    TvxBaglanti b(yok);
    b.AlanAdi = QStringLiteral("OLMAYAN_ALAN");
    b.SetVeriBaglantisi(&f.Link);
    bool basladi = false;
    // Records whether the save got as far as asking its start handler.
    f.Link.OnKayitBasladi = [&](TvxBazVeriBaglantisi*, bool&) { basladi = true; };
    ASSERT_TRUE(f.Link.Yeni());
    f.Yaz(f.Kodu, QStringLiteral("YK"));
    // The throw comes before OnKayitBasladi, so a handler there cannot count on being called for a
    // form with a wrong field, and no row is written.
    EXPECT_THROW(f.Link.Kaydet(), Exception);
    EXPECT_FALSE(basladi);
    EXPECT_EQ(Say(QStringLiteral("GRUP_KODU = 'YK'")), 0);

    // opening a record with it names the editor and the column; the start is asked twice
    int acilis = 0;
    f.Link.OnAcBasladi = [&](TvxBazVeriBaglantisi*, bool&) { ++acilis; };
    // The editor needs an object name because the message below is made of that name and the
    // column: edYok.OLMAYAN_ALAN.
    yok->setObjectName(QStringLiteral("edYok"));
    // Record 100 exists, so the exception is due to the column and not to a missing row.
    f.Link.AnahtarDegeri = Variant(100);
    try {
        f.Link.Ac();
        ADD_FAILURE() << "an unknown column opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Bileşen veri bağlantısında problem. Hatalı Alan = edYok.OLMAYAN_ALAN"));
    }
    EXPECT_EQ(acilis, 2) << "once before opening, once by the table's own open";
}

// Deletes several selected rows at once: either all of them go or none does. After that, one
// record is deleted through its own link, with the list as its source.
TEST_F(VeriBaglantisiTest, SeciliGridSatirlariBirIslemdeSilinir) {
    // The rows get the ids 201 to 204, the second of them the locked code: 202 cannot be deleted,
    // the others can. Kind 9 keeps them apart from GD.
    for (int i = 1; i <= 4; ++i)
        TohumTest::Calistir(
            *Db, QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU) VALUES (%1, 9, '%2')")
                     .arg(200 + i)
                     .arg(i == 2 ? QStringLiteral("KILIT") : QStringLiteral("S%1").arg(i)));
    QWidget w;
    auto* v = new TcxGridTableView(&w);
    // The columns are named after the view, gvGrup followed by the field, so that the link can
    // find the key column.
    v->setObjectName(QStringLiteral("gvGrup"));
    v->CreateColumn(QStringLiteral("gvGrupID"));
    v->CreateColumn(QStringLiteral("gvGrupGRUP_KODU"));
    v->SetRecordCount(4);
    // Only the key is filled in; deleting needs nothing else from the grid. Grid row i holds the
    // id 201 + i.
    for (int i = 0; i < 4; ++i)
        v->SetValue(i, 0, Variant(201 + i));
    v->SetMultiSelect(true);
    auto* l = new QVBoxLayout(&w);
    l->addWidget(v);
    w.resize(400, 300);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTableView* t = v->Site();
    // Selects like a user, with a mouse click in the middle of the cell; Ctrl adds to the
    // selection. The window must be on screen for the cell to have a position.
    const auto tikla = [&](int satir, Qt::KeyboardModifiers m) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, m,
                          t->visualRect(t->model()->index(satir, 0)).center());
    };

    TvxVeriBaglantisi liste;
    liste.TabloAdi = QStringLiteral("GRUPLAR");
    liste.AnahtarAlan = QStringLiteral("ID");
    liste.GridView = v;
    QList<int> bitenler;
    liste.OnSilBitti = [&](TvxBazVeriBaglantisi*, const Variant& k, int) { bitenler << k.toInt(); };

    // the earlier of the two rows cannot go: the later one, already deleted, comes back
    tikla(1, Qt::NoModifier);
    tikla(2, Qt::ControlModifier);
    ASSERT_EQ(v->SelectedRecordCount(), 2);
    EXPECT_FALSE(liste.Sil());
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 9")), 4);
    EXPECT_EQ(v->RecordCount(), 4);
    // OnSilBitti is not called for 203 either, so a handler learns of a row only when its deletion
    // stands.
    EXPECT_TRUE(bitenler.isEmpty());

    // rows 1 and 4 go, exactly those
    tikla(0, Qt::NoModifier);
    tikla(3, Qt::ControlModifier);
    ASSERT_EQ(v->SelectedRecordCount(), 2);
    EXPECT_TRUE(liste.Sil());
    EXPECT_EQ(Say(QStringLiteral("GRUP_TURU = 9")), 2);
    EXPECT_EQ(Say(QStringLiteral("ID IN (202, 203)")), 2);
    // The lower row is reported first. Going upwards keeps the numbers right: taking out row 3
    // does not move row 0, while the other order would shift the rows still to be deleted.
    EXPECT_EQ(bitenler, (QList<int>{204, 201}));
    ASSERT_EQ(v->RecordCount(), 2);
    EXPECT_EQ(v->Value(0, 0), Variant(202));
    EXPECT_EQ(v->Value(1, 0), Variant(203));

    // the record of a grid row that the database will not delete: told, row and grid row stay
    TvxVeriBaglantisi kayit;
    kayit.TabloAdi = QStringLiteral("GRUPLAR");
    kayit.AnahtarAlan = QStringLiteral("ID");
    // The source link ties the record to its grid row, found by the key. It is what lets the
    // delete below report a row number and remove that row.
    kayit.KaynakVeriBaglantisi = &liste;
    kayit.AnahtarDegeri = Variant(202);
    QList<int> yapilamayan;
    kayit.OnSilYapilamadi = [&](TvxBazVeriBaglantisi*, const Variant&, int r) { yapilamayan << r; };
    kayit.OnSilBitti = liste.OnSilBitti;
    bitenler.clear();
    EXPECT_FALSE(kayit.Sil());
    // 202 is now in grid row 0, as 201 above it has gone, and that number is passed to the
    // handler.
    EXPECT_EQ(yapilamayan, QList<int>{0});
    EXPECT_TRUE(bitenler.isEmpty());
    EXPECT_EQ(Say(QStringLiteral("ID = 202")), 1);
    EXPECT_EQ(v->RecordCount(), 2);
    kayit.AnahtarDegeri = Variant(203);
    EXPECT_TRUE(kayit.Sil());
    EXPECT_EQ(bitenler, QList<int>{203});
    EXPECT_EQ(v->RecordCount(), 1) << "its grid row goes with it";
}

// The same combo, with the same items, gives three different values by the editor kind set in the
// design: the number in the item's text, its index, or the text itself.
TEST_F(VeriBaglantisiTest, EditorTurlerineGoreDegerler) {
    using namespace VeriTasarimi;
    // The editor kinds are set before the bindings are made, so that each combo is handled by its
    // kind from the start.
    Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_TURU"))->EditorTipi =
        vetComboBoxStrParam;
    Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("ENTEGRE"))->EditorTipi = vetComboBoxItem;
    Tasarim->AlanBul(QStringLiteral("GRUPLAR"), QStringLiteral("GRUP_ADI"))->EditorTipi = vetComboBoxText;
    TvxVeriBaglantisi l;
    l.SetVeriTasarimi(Tasarim.get());
    l.TabloAdi = QStringLiteral("GRUPLAR");
    QWidget w;
    const QStringList kalemler{QStringLiteral("1-Cari"), QStringLiteral("2-Stok"),
                               QStringLiteral("10-Banka")};
    struct TKombo {
        TcxComboBox* Edit;
        std::unique_ptr<TvxBaglanti> Bag;
    };
    // The combo belongs to the widget w and the binding to the returned struct, so the struct can
    // be moved out of here without either being lost.
    const auto kombo = [&](const char* alan) {
        TKombo k{new TcxComboBox(&w), nullptr};
        k.Edit->Properties()->Items = kalemler;
        k.Bag = std::make_unique<TvxBaglanti>(k.Edit);
        k.Bag->AlanAdi = QString::fromLatin1(alan);
        k.Bag->SetVeriBaglantisi(&l);
        return k;
    };
    TKombo tur = kombo("GRUP_TURU"), sira = kombo("ENTEGRE"), metin = kombo("GRUP_ADI");

    // The whole number before the dash is compared, so 10 finds "10-Banka" and is not taken for
    // "1-Cari".
    tur.Bag->EditDegeriAyarla(Variant(10));
    EXPECT_EQ(tur.Edit->ItemIndex(), 2) << "chosen by the number its text starts with";
    EXPECT_EQ(tur.Bag->EditDegeri(), Variant(10));
    // No item starts with 5: the choice is cleared and reads as -1, not as the 10 from before.
    tur.Bag->EditDegeriAyarla(Variant(5));
    EXPECT_EQ(tur.Edit->ItemIndex(), -1);
    EXPECT_EQ(tur.Bag->EditDegeri(), Variant(-1));
    sira.Bag->EditDegeriAyarla(Variant(1));
    EXPECT_EQ(sira.Bag->EditDegeri(), Variant(1));
    // A text outside the list is kept as it is, where the other two kinds could only say -1.
    metin.Bag->EditDegeriAyarla(Variant(QStringLiteral("Serbest yazı")));
    EXPECT_EQ(metin.Bag->EditDegeri(), Variant(QStringLiteral("Serbest yazı")));

    // a check box shows its own ticked and unticked values; unticked is still a value
    auto* k = new TcxCheckBox(&w);
    // The box stores its own letters, E and H, so the binding has to translate in both directions
    // and cannot pass a boolean through.
    k->Properties()->ValueChecked = Variant(QStringLiteral("E"));
    k->Properties()->ValueUnchecked = Variant(QStringLiteral("H"));
    TvxBaglanti kb(k);
    kb.AlanAdi = QStringLiteral("MUHASEBE_KODU");
    kb.SetVeriBaglantisi(&l);
    kb.Ozellikler.include(vboZorunlu);
    kb.EditDegeriAyarla(Variant(true));
    EXPECT_EQ(k->EditValue(), Variant(QStringLiteral("E")));
    kb.EditDegeriAyarla(Variant(QStringLiteral("T")));
    EXPECT_EQ(k->EditValue(), Variant(QStringLiteral("H"))) << "only True ticks it here";
    EXPECT_FALSE(l.ZorunluAlanHatasi());
}

// Two helpers of their own: sending Enter from a lookup, and finding a key in a memory table by
// the text of another column.
TEST_F(VeriBaglantisiTest, EnterTusuVeAnahtarBul) {
    QWidget w;
    auto* lookup = new TcxLookupComboBox(&w);
    auto* sonraki = new TcxTextEdit(&w);
    auto* l = new QVBoxLayout(&w);
    l->addWidget(lookup);
    l->addWidget(sonraki);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    lookup->setFocus();
    // The focus goes to a child of the lookup and arrives with the event loop, so it is waited for
    // before the key is sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookup->isAncestorOf(QApplication::focusWidget()); }));
    EnterTusuGonder(lookup);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sonraki->isAncestorOf(QApplication::focusWidget()); }));
    EnterTusuGonder(sonraki); // no lookup: nothing

    TvxMemData m;
    m.FieldDefs().Add("KOD", ftString, 10);
    m.FieldDefs().Add("AD", ftString, 40);
    int dolum = 0;
    // Called when the table is to be filled. It opens the table only if needed, since records
    // can't be added to a closed one, and counts its calls.
    m.OnDoldur = [&](TvxMemData* s) {
        ++dolum;
        if (!s->Active()) s->Open();
        s->AppendRecord({QStringLiteral("34"), QStringLiteral("Şişli Şube")});
        s->AppendRecord({QStringLiteral("35"), QStringLiteral("İstanbul Merkez")});
    };
    // The table is still empty, so the search fills it first. The text matches without regard to
    // case, also for i and İ, and a part of the value is enough: "istanbul" finds "İstanbul
    // Merkez" and returns its KOD.
    EXPECT_EQ(AnahtarBul(m, {QStringLiteral("AD")}, {QStringLiteral("istanbul")}, QStringLiteral("KOD")),
              Variant(QStringLiteral("35")));
    EXPECT_EQ(dolum, 1);
    // A match in the middle of the value counts too: "şUBE" is the second word of "Şişli Şube".
    EXPECT_EQ(AnahtarBul(m, {QStringLiteral("AD")}, {QStringLiteral("şUBE")}, QStringLiteral("KOD")),
              Variant(QStringLiteral("34")));
    // Nothing found gives null, which a caller has to expect.
    EXPECT_TRUE(
        AnahtarBul(m, {QStringLiteral("AD")}, {QStringLiteral("izmir")}, QStringLiteral("KOD")).isNull());
    EXPECT_EQ(dolum, 1) << "filled once";
    // The search must leave the table's controls switched on, also after finding nothing;
    // otherwise everything shown from it would stand still.
    EXPECT_FALSE(m.ControlsDisabled());
}

// The link opens its own form as a dialog and returns whether the user approved. The return value
// alone tells the caller to save or not.
TEST_F(VeriBaglantisiTest, KayitFormuOnaylaninca) {
    QDialog form;
    // The form given here is the one the link will show; the link without one at the end has
    // nothing to open.
    TvxVeriBaglantisi l(&form);
    l.SetVeriTasarimi(Tasarim.get());
    l.TabloAdi = QStringLiteral("GRUPLAR");
    l.AnahtarAlan = QStringLiteral("ID");
    auto* adi = new TcxTextEdit(&form);
    TvxBaglanti b(adi);
    b.AlanAdi = QStringLiteral("GRUP_ADI");
    b.SetVeriBaglantisi(&l);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), &form);
    QObject::connect(tamam, &QPushButton::clicked, &form, [&] {
        // Tag 1 marks the approval and is set before accept closes the form.
        form.setProperty("Tag", 1);
        form.accept();
    });
    auto* kapat = new QPushButton(QStringLiteral("Vazgeç"), &form);
    QObject::connect(kapat, &QPushButton::clicked, &form, &QDialog::reject);
    auto* lay = new QVBoxLayout(&form);
    for (QWidget* x :
         {static_cast<QWidget*>(adi), static_cast<QWidget*>(tamam), static_cast<QWidget*>(kapat)})
        lay->addWidget(x);

    // The call below doesn't return until the dialog is closed, so the click is queued first and
    // carried out by the dialog's own event loop.
    QTimer::singleShot(0, &form, [&] { QTest::mouseClick(tamam, Qt::LeftButton); });
    EXPECT_TRUE(l.DuzenlemeFormuAc(Variant(100)));
    EXPECT_EQ(adi->EditValue(), Variant(QStringLiteral("Gıda")));
    QTimer::singleShot(0, &form, [&] { QTest::mouseClick(kapat, Qt::LeftButton); });
    // Cancelling returns false although Tag was set to 1 by the first run, so an earlier approval
    // does not carry over.
    EXPECT_FALSE(l.YeniKayitEklemeFormuAc());
    // The name of record 100 must not be left in the editor when a new record is begun.
    EXPECT_TRUE(adi->EditValue().isNull());
    EXPECT_TRUE(l.AnahtarDegeri.isNull());
    TvxVeriBaglantisi sahipsiz;
    EXPECT_FALSE(sahipsiz.DuzenlemeFormuAc(Variant(100)));
}

TEST_F(VeriBaglantisiTest, KapaliBaglantidaKomutAnlasilirHataVerir) {
    // A save command whose handler works through a link that was never opened: the user reads
    // why in Turkish, the command ends as failed and nothing reaches the table.
    TGrupFormu f(Tasarim.get(), false);
    TFrameKontrol kontrol(&f.Form);
    // The link was not opened, so Edit is the line that throws; the two after it are there to show
    // that no value gets through.
    kontrol.OnKomutKayit = [&](QObject*) {
        f.Link.Edit();
        f.Link.FieldByName(QStringLiteral("GRUP_ADI"))->SetAsString(QStringLiteral("Değişti"));
        f.Link.Post();
    };
    bool bitti = false;
    kontrol.OnKomutKayitBitti = [&](QObject*) { bitti = true; };
    QString kutuBasligi, kutuMetni;
    // The message box stops the command until it is closed. What reads and closes it is therefore
    // set up before the command is run, and works while the box is open.
    TestSupport::modalIcinde([&] {
        // Waits for the box for at most two seconds, so that a missing message ends in a failed
        // check and not in a test that hangs.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        kutuBasligi = kutu->windowTitle();
        kutuMetni = kutu->text();
        kutu->accept();
    });
    kontrol.KomutCalistir(fkKayit);
    EXPECT_EQ(kutuBasligi, QStringLiteral("HATA"));
    EXPECT_EQ(kutuMetni, QStringLiteral("Kapalı bir veri kümesinde bu işlem yapılamaz."));
    EXPECT_TRUE(bitti) << "the command ends on every way out";
    EXPECT_EQ(Say(QStringLiteral("GRUP_ADI = 'Değişti'")), 0);
    // Record 100 still has its old name, so nothing was written to the existing row either.
    EXPECT_EQ(Say(QStringLiteral("ID = 100 AND GRUP_ADI = 'Gıda'")), 1);
}

namespace {
// A design of the link's own on the test database (its default transaction only reads).
std::unique_ptr<VeriTasarimi::TVeriTAsarimi> KendiTasarimi(fb::Database* Db) {
    auto t = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
    t->SetTablolar(TohumTest::FirmaYiliTasarimi());
    // The database is only borrowed. The caller owns the design and has to keep it for as long as
    // a link uses it.
    t->SetDefaultDatabase(Db);
    return t;
}
} // namespace

// Runs statements that change data through Execute, first the ones that succeed, then ones that
// fail, and reads with the same link at the end to see that no failure has left it unusable.
TEST_F(VeriBaglantisiTest, ExecuteDegistirenCumleyiYazarHatayiYanlisBildirir) {
    // Declared before the link, so that it is destroyed after it.
    const auto kendi = KendiTasarimi(Db.get());
    TvxVeriBaglantisi l;
    l.SetVeriTasarimi(kendi.get());
    l.SetSerbestSQL(true);
    const auto calistir = [&](const QString& sql) {
        l.SetSQL({sql});
        // The parameter is set only for a text that uses it, since asking for it would create it.
        // It is set again for each statement.
        if (sql.contains(QLatin1String(":ID"))) l.Parametre(QStringLiteral("ID"))->SetAsInteger(900);
        // An old reason is cleared, so that what the checks find was written by this statement.
        l.DBTablo()->HataMesaji.clear();
        return l.Execute();
    };
    // Written and committed: another transaction sees each change.
    EXPECT_TRUE(calistir(QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) "
                                        "VALUES (:ID, 9, 'EX', 'Çalıştırılan')")))
        << l.DBTablo()->HataMesaji.toStdString();
    // Counted outside the link, so a change that was not committed would be missed here.
    EXPECT_EQ(Say(QStringLiteral("ID = 900 AND GRUP_ADI = 'Çalıştırılan'")), 1);
    EXPECT_TRUE(calistir(QStringLiteral("UPDATE GRUPLAR SET GRUP_ADI = 'Güncel' WHERE ID = :ID")))
        << l.DBTablo()->HataMesaji.toStdString();
    EXPECT_EQ(Say(QStringLiteral("ID = 900 AND GRUP_ADI = 'Güncel'")), 1);

    // Every failure comes back as false with the engine's reason.
    const struct {
        const char* sql;
        const char* neden;
    } hatalar[] = {
        {"UPDATE GRUPLAR SET YOK_BOYLE = 1 WHERE ID = 900", "YOK_BOYLE"},
        {"INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU) VALUES (:ID, 9, 'EX2')", "PRIMARY or UNIQUE KEY"},
        {"DELETE FROM GRUPLAR WHERE ID = :ID AND GRUP_KODU = 'KILIT'", nullptr}, // no row: no failure
    };
    for (const auto& h : hatalar) {
        Mesaj.Mesajlar.clear();
        const bool sonuc = calistir(QString::fromUtf8(h.sql));
        if (!h.neden) {
            EXPECT_TRUE(sonuc) << h.sql;
            continue;
        }
        EXPECT_FALSE(sonuc) << h.sql;
        EXPECT_TRUE(l.DBTablo()->HataMesaji.contains(QString::fromUtf8(h.neden)))
            << h.sql << ": " << l.DBTablo()->HataMesaji.toStdString();
    }
    EXPECT_EQ(Say(QStringLiteral("ID = 900 AND GRUP_ADI = 'Güncel'")), 1)
        << "a failed statement changes nothing";

    EXPECT_TRUE(calistir(QStringLiteral("DELETE FROM GRUPLAR WHERE ID = :ID")));
    EXPECT_EQ(Say(QStringLiteral("ID = 900")), 0);
    // The link reads again afterwards.
    l.SetSQL({QStringLiteral("SELECT GRUP_KODU FROM GRUPLAR WHERE ID = 100")});
    ASSERT_TRUE(l.Open()) << l.DBTablo()->HataMesaji.toStdString();
    EXPECT_EQ(l.DBTablo()->FieldByName(QStringLiteral("GRUP_KODU"))->AsString(), QStringLiteral("GD"));
}

// A parameter may be given its value before the statement was ever opened. It must arrive whether
// the link learned of its design before the text or after it.
TEST_F(VeriBaglantisiTest, SerbestSQLdeAcilistanOnceYazilanParametre) {
    const auto kendi = KendiTasarimi(Db.get());
    const QString sql = QStringLiteral("SELECT GRUP_KODU FROM GRUPLAR WHERE ID = :ID");
    // The design given before the text and after it, as a form or code may set them.
    for (const bool tasarimOnce : {true, false}) {
        SCOPED_TRACE(tasarimOnce);
        TvxVeriBaglantisi l;
        if (tasarimOnce) l.SetVeriTasarimi(kendi.get());
        l.SetSerbestSQL(true);
        l.SetSQL({sql});
        if (!tasarimOnce) l.SetVeriTasarimi(kendi.get());
        // Set before Open on purpose: at this point the link has only its text to know the
        // parameter from.
        l.Parametre(QStringLiteral("ID"))->SetAsInteger(100);
        ASSERT_TRUE(l.Open()) << l.DBTablo()->HataMesaji.toStdString();
        EXPECT_EQ(l.DBTablo()->FieldByName(QStringLiteral("GRUP_KODU"))->AsString(), QStringLiteral("GD"));
        EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    }
}

// Criteria on groups can each be switched off by a parameter. With all of them off, what is left
// is a pair of brackets, and HAVING ( ) would not be valid SQL.
TEST_F(VeriBaglantisiTest, KapaliGruplamaKriterleriHavingYazmaz) {
    TvxVeriBaglantisi l;
    l.TabloAdi = QStringLiteral("GRUPLAR");
    l.Alanlar({QStringLiteral("GRUP_TURU")});
    l.Ayarlar().Alanlar.Items(0)->Grupla = true;
    auto& g = l.Ayarlar().GruplamaKriterleri;
    g.Add()->AlanAdi1 = QStringLiteral("(");
    // Two conditions joined by OR, each with its own switch: COK is COUNT(ID)>1000 and AZ is
    // COUNT(ID)<1000. Neither parameter is set at first, so both are off.
    for (const char* onay : {"COK", "AZ"}) {
        TvxVeriBaglantisiGruplamaKriteri* k = g.Add();
        k->IslemTipi1 = sitSay;
        k->AlanAdi1 = QStringLiteral("ID");
        k->Kosul = qstrcmp(onay, "COK") == 0 ? kkBuyuk : kkKucuk;
        k->AlanAdi2 = QStringLiteral("1000");
        k->OnayKosulu = QString::fromLatin1(onay);
        k->Operatr = vboVEYA;
    }
    g.Add()->AlanAdi1 = QStringLiteral(")");

    // All off: the brackets alone make no condition, so no HAVING at all, and the list opens.
    ASSERT_TRUE(l.Open()) << l.DBTablo()->HataMesaji.toStdString();
    EXPECT_FALSE(IlaveSatirlar(*l.DBTablo()).join(u'\n').contains(QStringLiteral("HAVING")))
        << IlaveSatirlar(*l.DBTablo()).join(u'\n').toStdString();
    EXPECT_GE(l.RecordCount(), 1);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();

    // One on: it is the condition.
    l.Parametre(QStringLiteral("COK"))->SetAsBoolean(true);
    ASSERT_TRUE(l.Open()) << l.DBTablo()->HataMesaji.toStdString();
    // The first two lines are GROUP BY and its column; from the third on it is the HAVING part.
    EXPECT_EQ(IlaveSatirlar(*l.DBTablo()).mid(2),
              (QStringList{"HAVING", "    (", "    COUNT(ID)>1000", "    )"}));
    // The only group counts one row, and 1 > 1000 is false.
    EXPECT_EQ(l.RecordCount(), 0);
}

// A record form on the default design keeps its prepared statement from one record to the next, and
// follows the default design when another takes its place.
TEST_F(VeriBaglantisiTest, VarsayilanTasarimdakiFormHazirSorgusunuKorur) {
    // A second group of the same kind, so that the form can move between two records.
    TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) "
                                            "VALUES (101, 2, 'SB', 'Sebze')"));
    // No design of its own is given, so the link has to take the default one, and to notice when
    // that changes.
    TGrupFormu f(nullptr, false);
    ZIZTablo& t = *f.Link.DBTablo();
    std::vector<bool> hazir; // whether the statement was still prepared as each open began
    // Called as each open begins, before the statement could be prepared for it, so the value
    // tells whether the one from the last record was kept.
    t.OnAcBasladi = [&](TDataSet*) { hazir.push_back(t.Prepared()); };
    // Goes to 101 and back to 100, so that the kept statement is seen to take a new key each time
    // and not to repeat the last result.
    for (const auto& [id, kod] : {std::pair{100, "GD"}, {101, "SB"}, {100, "GD"}}) {
        f.Link.AnahtarDegeri = Variant(id);
        ASSERT_TRUE(f.Link.Ac()) << id;
        EXPECT_EQ(f.Kodu->EditValue(), Variant(QString::fromLatin1(kod)));
    }
    // The first open has nothing prepared yet; the two after it find the statement ready. A link
    // that set its design or text anew for each record would give false here.
    EXPECT_EQ(hazir, (std::vector<bool>{false, true, true}));

    const auto yeni = KendiTasarimi(Db.get());
    // The default is exchanged while the form is in use; the next Ac must work on the new design
    // and not go on with the statement of the old one.
    VeriTasarimi::VarsayilanVeriTasarimi = yeni.get();
    f.Link.AnahtarDegeri = Variant(101);
    ASSERT_TRUE(f.Link.Ac());
    EXPECT_EQ(t.Tasarim(), yeni.get());
    EXPECT_EQ(f.Kodu->EditValue(), Variant(QStringLiteral("SB")));
    // The local design ends with this test, so the global must not go on pointing to it.
    VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
}
