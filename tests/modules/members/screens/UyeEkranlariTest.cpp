// The member card, its detail rows and the member picker, shown for real on an embedded firm-year.
#include "core/db/KavDataSorgulari.h"
#include "core/lib/ProgramAyarlari.h"
#include "einvoice/integration/ENoterServisleri.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/members/AidatBelgeleri.h"
#include "modules/members/screens/Form_UyeFaaliyetListeHizli.h"
#include "modules/members/screens/Form_UyeIsyeri.h"
#include "modules/members/screens/Form_UyeKarti.h"
#include "modules/members/screens/Form_UyeListesiHizli.h"
#include "modules/members/screens/Frame_UyeAidatBelgesi.h"
#include "modules/members/screens/Frame_UyeFaaliyetleri.h"
#include "modules/members/screens/Frame_UyeListesi.h"
#include "modules/members/screens/Frame_UyeRaporlari.h"
#include "modules/members/screens/Frame_UyeResmiDefterler.h"
#include "modules/members/screens/UyeDetayDiyaloglari.h"
#include "platform/firebird/SqlValue.h"
#include "platform/report/DataSets.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/PivotGrid.h"
#include "tests/support/Odak.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/VeriOkuma.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"
#include <QLineEdit>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

using namespace KartTest;
using namespace MurvaExpress;

namespace {

// Drives the member screens against an embedded database and checks both what they show and the
// rows they leave behind. The list names the tables that the SQL below touches and is handed to
// the shared environment during static initialisation, before the tests run. The fixture then
// empties the main member tables, clears the recorded messages and installs fake settings, and the
// tests type into editors, call the screens' commands and read the result back through Deger and
// Say. The session, the work area and the card are shared state, so the order of setting up and
// releasing them matters. Later tests compare the text of printed PDF pages or of the print
// preview.
auto* const gOrtam = ::testing::AddGlobalTestEnvironment(new TKartOrtami(
    {QStringLiteral("UYE"),         QStringLiteral("UYEAILE"),          QStringLiteral("UYEGOREV"),
     QStringLiteral("UYEISTEK"),    QStringLiteral("UYEKURS"),          QStringLiteral("LOG"),
     QStringLiteral("ISLEMLER"),    QStringLiteral("ISLEMLISTE"),       QStringLiteral("GNL_NUMARALAR"),
     QStringLiteral("SAYAC"),       QStringLiteral("KAMBIYO"),          QStringLiteral("CARI_KAPATMA"),
     QStringLiteral("AJANDA"),      QStringLiteral("MUHFISI"),          QStringLiteral("MUHFISLISTE"),
     QStringLiteral("HESAPPLANI"),  QStringLiteral("UYEISLETME"),       QStringLiteral("KASA"),
     QStringLiteral("UYEFAALIYET"), QStringLiteral("UYEFAALIYETDETAY"), QStringLiteral("UYEHESAPPLANI"),
     QStringLiteral("UYEISYERI"),   QStringLiteral("UYEKARAR"),         QStringLiteral("UYEALINDIDEFTER"),
     QStringLiteral("GRUPLAR"),     QStringLiteral("DOSYALAR"),         QStringLiteral("SMS")}));

// Gives a result row back as one text, so several columns can be compared at once: they are joined
// by a bar and a null reads as <null>, as in 3|151|<null>.
QString Deger(const QString& Sql) {
    return TestSupport::Deger(Db(), Sql);
}

// The texts of the pages the print preview holds, in their order, joined by blanks.
QString OnizlemeMetni(FrxPreview::TBaskiOnIzleme& Onizleme) {
    // Reads the prepared pages and not the preview's widgets, so the text is there whether or not
    // the preview is painted. Blanks and line breaks inside an item are squeezed to one blank,
    // which keeps a contains check independent of padding. A report without pages gives an empty
    // string, which the callers take as "not printed".
    QStringList t;
    for (const report::PreparedPage& s : Onizleme.AktifRapor()->prepared().pages)
        for (const report::PreparedItem& i : s.items)
            if (i.kind == report::ItemKind::Text) t << i.text.simplified();
    return t.join(u' ');
}

// Gives each test empty main member tables and an empty message list. Tables outside the SetUp
// list, such as KASA, GRUPLAR or UYEKARAR, keep the rows of earlier tests, so a test that counts
// their rows or relies on their codes has to delete them itself.
class UyeEkranlari : public ::testing::Test {
protected:
    // With the members and GNL_NUMARALAR emptied, a new card proposes number 1 again, which
    // several tests rely on whatever order they run in.
    void SetUp() override {
        for (const char* t :
             {"UYE", "UYEAILE", "UYEKURS", "LOG", "ISLEMLER", "ISLEMLISTE", "GNL_NUMARALAR", "UYEISLETME"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Mesaj().Mesajlar.clear();
        // Answers queued here are used up by the questions the screens ask. One left over from an
        // earlier test would answer the wrong question in the next.
        Mesaj().Cevaplar.clear();
        // The fixture does not own the card and does not delete it; TearDown just hides it. What a
        // test typed may still be in its fields, so a test loads or opens a record before it uses
        // the card.
        Kart = Uye_Karti_SanalOrnegi();
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
    }
    void TearDown() override {
        Kart->hide();
        // The settings source is a pointer to a member of this fixture. It has to be taken back
        // before the fixture is destroyed, or a later read of a setting would follow a dangling
        // pointer.
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    // A test inserts the settings it needs into Degerler before the step that reads them; the map
    // starts out empty for each test because the fixture is built anew.
    TestSupport::TSahteAyarlar fAyarlar;
    // Looks an editor of the card up by the name of its database column, such as NC_ADI, not by a
    // widget name.
    TcxCustomEdit* Editor(const char* Alan) const {
        return Kart->Alanlar().Editor(QString::fromLatin1(Alan));
    }
    // Inserts a member directly, without the card, so the card's numbering, capitals and log play
    // no part. The name goes into both ADI_SOYADI and NC_ADI, and the surname stays null. The mark
    // 'H' means the member has not left. Texts are pasted between quotes, so a name with an
    // apostrophe would break the statement. The three texts are filled in one call, so a percent
    // sign with a digit in one of them is not replaced again.
    void Uye(int No, const char* Adi, const char* Tc, const char* Cep) {
        Calistir(QStringLiteral("INSERT INTO UYE (UY_UYE_NO, ADI_SOYADI, NC_ADI, NC_TCKIMLIK, AD_TELCEP1, "
                                "UY_UYLIKTEN_CIKTI) VALUES (%1, '%2', '%2', '%3', '%4', 'H')")
                     .arg(No)
                     .arg(QString::fromUtf8(Adi), QString::fromLatin1(Tc), QString::fromLatin1(Cep)));
    }
    TUye_Karti_Sanal* Kart = nullptr;
};

TEST_F(UyeEkranlari, ANewCardProposesNumberOneAndStoresNamesInCapitals) {
    // One of the two custom date fields gets a caption from the settings and is shown with " :"
    // added; the other has no setting and falls back to "Özel Tarih 2". The setting is inserted
    // before the card is loaded.
    fAyarlar.Degerler.insert(QStringLiteral("UYE_OZEL_TARIH1"), Variant(QStringLiteral("Sözleşme")));
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("OZEL_TARIH1"))->Caption(), QStringLiteral("Sözleşme :"));
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("OZEL_TARIH2"))->Caption(), QStringLiteral("Özel Tarih 2"));
    EXPECT_EQ(Editor("UY_UYE_NO")->EditValue().toInt(), 1);
    EXPECT_EQ(Editor("AD_ULKE")->EditValue().toString(), QStringLiteral("TÜRKİYE"));
    EXPECT_EQ(Editor("UY_UYELIK_GRUBU")->EditValue().toString(), QStringLiteral("Asil Üye"));
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("ali")));
    Editor("NC_SOYADI")->SetEditValue(Variant(QStringLiteral("şahin")));
    // The save raises the names by Turkish rules, so "ali" becomes "ALİ" with a dotted capital,
    // and joins both parts into ADI_SOYADI. The message list is checked next because a refused
    // save shows up there.
    Kart->KomutCalistir(kkKayit);
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = Kart->KayitID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Deger("SELECT ADI_SOYADI, UY_UYE_NO, UY_UYLIKTEN_CIKTI FROM UYE").toStdString(),
              "ALİ ŞAHİN|1|H");
    // The log keeps the name as it was typed, in small letters, while the member row has capitals.
    // The aggregates put the count and the values into one row, so a second log entry would change
    // the 1.
    EXPECT_EQ(Deger("SELECT COUNT(*), MIN(ACIKLAMA), MIN(BELGE_TIPI) FROM LOG").toStdString(),
              "1|ali şahin|102");

    // Save as: a second member under a new number, the first as it was.
    Kart->KaydiYukle(id);
    // The number of a stored member is locked. FarkliKaydet turns the loaded card into a new
    // record, so it has to come before the number 5 and the new name are set; otherwise the save
    // would change the first member.
    EXPECT_TRUE(Kart->Alanlar().Editor(QStringLiteral("UY_UYE_NO"))->Properties()->ReadOnly);
    Kart->FarkliKaydet();
    Editor("UY_UYE_NO")->SetEditValue(Variant(5));
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("veli")));
    Kart->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("UYE")), 2);
    EXPECT_EQ(Deger("SELECT NC_ADI FROM UYE WHERE ID = " + QString::number(id)).toStdString(), "ALİ");
    EXPECT_EQ(Deger("SELECT NC_ADI FROM UYE WHERE UY_UYE_NO = 5").toStdString(), "VELİ");
}

// A new card closed unsaved uses up no number: the first member saved is number 1 however often a
// card was opened before; a number another workstation drew meanwhile is not stored twice.
TEST_F(UyeEkranlari, TheFirstMemberIsNumberOneAfterCardsClosedUnsaved) {
    // Two rounds are needed: the first opening would show number 1 even if closing the card used
    // it up. The second one shows that the proposal is still free.
    for (int i = 0; i < 2; ++i) {
        // Ac runs the card as a modal dialog and does not return until it closes. The steps are
        // therefore handed over beforehand and run while the card is open; reject then ends the
        // dialog and makes Ac return false.
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(Gorundu(Kart));
            EXPECT_EQ(Editor("UY_UYE_NO")->EditValue().toInt(), 1);
            Kart->reject();
        });
        EXPECT_FALSE(Kart->Ac(-1));
    }
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Editor("UY_UYE_NO")->EditValue().toInt(), 1);
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("ali")));
    Editor("NC_SOYADI")->SetEditValue(Variant(QStringLiteral("kaya")));
    Kart->KomutCalistir(kkKayit);
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger("SELECT UY_UYE_NO FROM UYE").toStdString(), "1");

    // The stored member 1 moves the proposal on to 2. It is still a proposal at this point and has
    // not been drawn.
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Editor("UY_UYE_NO")->EditValue().toInt(), 2);
    // This call draws 2 for good while the card goes on showing it. The save then has to take 3,
    // store it and write it back into the editor, which the last two checks confirm.
    EXPECT_EQ(KavData::SonrakiUyeNo(Db()), 2); // another workstation draws the number shown
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("veli")));
    Editor("NC_SOYADI")->SetEditValue(Variant(QStringLiteral("kaya")));
    Kart->KomutCalistir(kkKayit);
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger("SELECT UY_UYE_NO FROM UYE WHERE NC_ADI = 'VELİ'").toStdString(), "3");
    EXPECT_EQ(Editor("UY_UYE_NO")->EditValue().toInt(), 3);
}

TEST_F(UyeEkranlari, AFamilyRowAddedFromTheCardSurvivesCancellingIt) {
    Kart->KaydiYukle(-1);
    // The proposed number is noted before the card is cancelled, because the family row is stored
    // under it although the member itself is not.
    const int no = Editor("UY_UYE_NO")->EditValue().toInt();
    TUyeDetayDiyalogu* d = UyeAileDetay_SanalOrnegi();
    // The steps are set up before Ekle opens the dialog. They fill in the instance fetched above,
    // so Ekle has to show that same object, and the click on the OK button ends its modal loop.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        d->Alanlar().Editor(QStringLiteral("YAKINLIGI"))->SetEditValue(Variant(QStringLiteral("Eşi")));
        d->Alanlar().Editor(QStringLiteral("NC_ADI"))->SetEditValue(Variant(QStringLiteral("Ayşe")));
        d->Alanlar().Editor(QStringLiteral("NC_SOYADI"))->SetEditValue(Variant(QStringLiteral("Kaya")));
        d->TamamDugmesi()->click();
    });
    EXPECT_TRUE(Kart->AltListe(UyeAltKayitlari::atAile)->Ekle());
    EXPECT_EQ(Kart->AltListeGridi(UyeAltKayitlari::atAile)->RecordCount(), 1);
    Kart->reject(); // the card itself is cancelled
    EXPECT_EQ(Deger("SELECT UYE_NO, NC_ADI FROM UYEAILE").toStdString(),
              QString::number(no).toStdString() + "|Ayşe");
    EXPECT_EQ(Say(QStringLiteral("UYE")), 0);
    // The family row logs under a type of its own, 113, where the save of a member logs 102. The
    // cancelled card leaves no member row, yet the log entry of its family row stays.
    EXPECT_EQ(Deger("SELECT BELGE_TIPI FROM LOG").toStdString(), "113");
}

TEST_F(UyeEkranlari, ThePickerSearchesNamesNumbersPhonesAndRefusesDeletingMembersWithRows) {
    // The term 12 matches a different field in four of these members: the number of AYŞE, the name
    // of AHMET 12, the identity number 11211111111 and the phone 5351200000. FATMA has no 12
    // anywhere, and AYRILAN 12 has it in the name but has left, so the search below finds 4.
    Uye(12, "AYŞE", "55555555555", "5320000000");
    Uye(3, "AHMET 12", "66666666666", "5330000000");
    Uye(4, "MEHMET", "11211111111", "5340000000");
    Uye(5, "ZEYNEP", "77777777777", "5351200000");
    Uye(6, "FATMA", "88888888888", "5360000000");
    Uye(9, "AYRILAN 12", "99999999999", "5370000000");
    Calistir(QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = 'E' WHERE UY_UYE_NO = 9")); // has left
    TUye_Listesi_Hizli_Sanal* l = Uye_Listesi_Hizli_SanalOrnegi();
    l->ListeDoldur(false, QStringLiteral("12"));
    EXPECT_EQ(l->KayitSayisi, 4);
    EXPECT_EQ(l->aBaslik()->text(), QStringLiteral("İÇİNDE 12 KELİMESİ GEÇEN KAYITLAR"));
    // A quote in the search text has to stay part of the text. If it ended the SQL literal, the
    // condition would hold for every row and the count would not be 0.
    l->ListeDoldur(false, QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(l->KayitSayisi, 0);
    // With true the list ignores the search text and shows the members who have not left, 5 of the
    // 6 rows.
    l->ListeDoldur(true, QString());
    EXPECT_EQ(l->KayitSayisi, 5);

    // The member with account rows stays; the list said why.
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, BORC) VALUES (1, 61, 34, "
        "'3', 10)"));
    l->Grid()->SetFocusedRecordIndex(0); // member 3, first in number order
    EXPECT_FALSE(l->Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 6);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral("\"3\" Nolu Üye Hesabı işlem görmüştür.")));
    // Row 1 is member 4, next in number order and without account rows, so this deletion goes
    // through and the six members become five.
    l->Grid()->SetFocusedRecordIndex(1);
    EXPECT_TRUE(l->Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 5);
}

TEST_F(UyeEkranlari, ANewWorkplaceMustBringACodeOfItsOwn) {
    Calistir(QStringLiteral("DELETE FROM UYEISYERI"));
    // The highest stored code sets the proposal: 0000004 leads to 0000005, with the leading zeros
    // kept so that codes stay seven characters wide.
    Calistir(QStringLiteral("INSERT INTO UYEISYERI (ISYERI_KODU, UNVANI) VALUES ('0000004', 'ESKİ')"));
    TUyeIsyeriDetay_Sanal* d = UyeIsyeriDetay_SanalOrnegi();
    d->KaydiYukle(-1);
    EXPECT_EQ(d->Alanlar().Editor(QStringLiteral("ISYERI_KODU"))->EditValue().toString(),
              QStringLiteral("0000005"));
    // Overwrites the proposal with a code that is taken. The save is refused with a message and
    // the table keeps its one row. The card stays a new record, so the same object can be saved
    // after the code is corrected.
    d->Alanlar().Editor(QStringLiteral("ISYERI_KODU"))->SetEditValue(Variant(QStringLiteral("0000004")));
    d->Alanlar().Editor(QStringLiteral("UNVANI"))->SetEditValue(Variant(QStringLiteral("YENİ")));
    d->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("UYEISYERI")), 1);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(QStringLiteral("KAYIT YAPILAMADI !|\"0000004\" Kodu")));
    d->Alanlar().Editor(QStringLiteral("ISYERI_KODU"))->SetEditValue(Variant(QStringLiteral("0000005")));
    d->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("UYEISYERI")), 2);
    d->hide();
    TUyeIsyeriListesi_Sanal* l = UyeIsyeriListesi_SanalOrnegi();
    // The stored title is "YENİ" and the search text is in small letters, so the search has to
    // match i with the dotted capital İ, as Turkish does.
    l->Ara(QStringLiteral("yeni"));
    EXPECT_EQ(l->Grid()->RecordCount(), 1);
}

TEST_F(UyeEkranlari, AnAccrualAndAReceiptFromTheirScreensLeaveBalancesAndOneBookRow) {
    Uye(7, "AYŞE", "55555555555", "5320000000");
    TUye_Tahakkuk_Girisi t;
    // TcYaz enters the identity number and selects the member it belongs to. The description is
    // composed right then, before an amount is given. The expected text ends with a blank, which
    // is part of the comparison.
    t.aUye()->TcYaz(QStringLiteral("55555555555"));
    EXPECT_EQ(t.aAciklama()->text(), QStringLiteral("Aidat Tahakkuku 55555555555 AYŞE "));
    t.aTutar()->SetValue(Currency(150));
    ASSERT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(t.aBakiye()->text(), QStringLiteral("Bakiyesi : 150,00"));
    EXPECT_EQ(t.Grid()->RecordCount(), 1);

    TUye_Tahsilat_Aidat r;
    r.aUye()->TcYaz(QStringLiteral("55555555555"));
    // Leaving the cash-box field names the cash box beside it.
    Calistir(QStringLiteral("DELETE FROM KASA"));
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'MERKEZ KASA')"));
    r.aKasa()->SetEditText(QStringLiteral("K1"));
    // Setting the text in code does not move the focus, so the exit handler is called by hand. It
    // is the step that looks the code K1 up in KASA and puts the name beside the field.
    r.aKasa()->OnExit(r.aKasa());
    EXPECT_EQ(r.aKasaAdi()->Caption(), QStringLiteral("MERKEZ KASA"));
    r.aTutar()->SetValue(Currency(100));
    ASSERT_TRUE(r.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = r.IslemID();
    // The balance covers both documents of the member: 150 accrued less 100 received leaves 50.
    EXPECT_EQ(r.aBakiye()->text(), QStringLiteral("Bakiyesi : 50,00"));
    EXPECT_EQ(Say(QStringLiteral("UYEISLETME")), 1);
    // Saved again: the same id, still one book row.
    r.aTutar()->SetValue(Currency(90));
    // The second save must update the stored receipt. If it inserted a new one, the id would
    // change and the book would hold two rows, where "1|90" asks for one row with the new amount.
    ASSERT_TRUE(r.Kaydet(false));
    EXPECT_EQ(r.IslemID(), id);
    EXPECT_EQ(Deger("SELECT COUNT(*), MIN(TOPLAM) FROM UYEISLETME").toStdString(), "1|90");
    // A missing amount is refused before anything is written.
    r.Yeni();
    // Yeni lets go of the stored receipt, so the following save cannot change it. Member and cash
    // box are filled in again, which leaves the amount as the one thing the refusal can be about.
    r.aUye()->TcYaz(QStringLiteral("55555555555"));
    r.aKasa()->SetEditText(QStringLiteral("K1"));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(r.Kaydet(false));
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral("DİKKAT !|Boş Kayıt Yapılamaz")});
    // Deleting the receipt takes its book row along.
    r.Ac(id);
    // Sil works on the document on the screen, so the receipt is opened by its id first. Both its
    // book row and its ISLEMLISTE row with code 60 must go.
    EXPECT_TRUE(r.Sil());
    EXPECT_EQ(Say(QStringLiteral("UYEISLETME")), 0);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 60")), 0);

    TUye_Hareketler h;
    h.aUye()->TcYaz(QStringLiteral("55555555555"));
    h.Hazirla();
    // The accrual is all that is left of the member's movements, since the receipt was deleted
    // above.
    EXPECT_EQ(h.Grid()->RecordCount(), 1);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, DecisionDialogFillsTemplatesSavesAndTheBookListsIt) {
    Calistir(QStringLiteral("DELETE FROM UYEKARAR"));
    // The templates name the year before the session's working year, so 2019 is set to get 2018 in
    // the texts whatever year the test runs in. The session is shared, so the old value is kept
    // here and put back after the save.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2019;
    TUye_Defter_Karar_Giris_Sanal d;
    d.aKararTarihi->SetDate(TDateTime::fromQDate(QDate(2019, 5, 2)));
    d.aSablon->setCurrentIndex(19);
    // Choosing the entry in code does not fill the fields; this call does. The single message
    // counted after the second template confirms it, since a change of index that triggered the
    // handler too would have warned twice.
    d.SablonSecildi();
    EXPECT_EQ(d.aKonu->toPlainText(), QStringLiteral("2018 YILI DERNEK BEYANNAMESİ"));
    EXPECT_TRUE(
        d.aMetin->toPlainText().startsWith(QStringLiteral("      Yönetim kurulu toplanarak 2018 dönemine")));
    // Over a written text a template only warns.
    d.aSablon->setCurrentIndex(2);
    d.SablonSecildi();
    EXPECT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(d.aMetin->toPlainText().contains(QStringLiteral("2018")));
    // Saving checks the fields in order, then writes the row.
    Mesaj().Mesajlar.clear();
    // Date, subject and text are filled by now, so the decision number is the first gap. One
    // message is expected because the check stops at the first field that fails.
    EXPECT_FALSE(d.Kaydet());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("\"Karar No\"")));
    d.aKararNo->setText(QStringLiteral("12"));
    d.aBaskan->setText(QStringLiteral("Ayşe Işık"));
    d.aKatilanlar->setPlainText(QStringLiteral("Ali, Veli"));
    ASSERT_TRUE(d.Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    Kitaplik::Oturum().FirmaYili.CalismaYili = yil;
    EXPECT_EQ(Deger(QStringLiteral("SELECT KARAR_NO, KARAR_KONUSU FROM UYEKARAR")),
              QStringLiteral("12|2018 YILI DERNEK BEYANNAMESİ"));

    TUye_Defter_Karar liste;
    // No period entry and two empty dates leave the list unfiltered by date. The decision is dated
    // 2019, so a period around today would hide it.
    liste.aTarih->SetItemIndex(-1);
    liste.aTarih1->SetDate(TDateTime());
    liste.aTarih2->SetDate(TDateTime());
    liste.Hazirla();
    ASSERT_EQ(liste.Grid()->RecordCount(), 1);
    EXPECT_EQ(liste.Grid()->Value(0, 2).toString(), QStringLiteral("12"));
}

TEST_F(UyeEkranlari, ReceiptBookDialogRefusesMissingNumbersAndTheRegisterListsTheRange) {
    Calistir(QStringLiteral("DELETE FROM UYEALINDIDEFTER"));
    TUye_Defter_AlindiGiris_Sanal d;
    // The empty dialog complains about the receipt book number with one message and goes no
    // further, so the missing start and end numbers are not reported as well.
    EXPECT_FALSE(d.Tamam());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("\"Makbuz No\"")));
    d.aMakbuzNo->setValue(3);
    d.aBaslamaNo->setText(QStringLiteral("151"));
    d.aBitisNo->setText(QStringLiteral("200"));
    ASSERT_TRUE(d.Tamam()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    // The hand-over date was left empty and is stored as null, not as a zero date.
    EXPECT_EQ(Deger(QStringLiteral("SELECT MAKBUZ_NO, BASLAMA_NO, BOS_TES_TARIH FROM UYEALINDIDEFTER")),
              QStringLiteral("3|151|<null>"));
    TUye_Defter_AlindiKayit liste;
    liste.Hazirla();
    // The register starts with the wide range 1 to 10000, so book 3 is listed without setting the
    // limits first.
    EXPECT_EQ(liste.aIlkMakbuz->value(), 1);
    EXPECT_EQ(liste.aSonMakbuz->value(), 10000);
    ASSERT_EQ(liste.Grid()->RecordCount(), 1);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, MemberRegisterPagesThroughMemberNumbers) {
    Uye(2, "VELİ KAYA", "22222222222", "5321112233");
    TUye_Defter_UyeKayit s;
    // Page and member number are the same thing here. Number 1 has no member, and its page is
    // shown with empty fields; the screen does not jump ahead to member 2.
    EXPECT_EQ(s.aBaslik->text(), QStringLiteral("ÜYE NO / SAYFA NO : 0001"));
    EXPECT_TRUE(s.Alanlar.value(QStringLiteral("ADI SOYADI :"))->text().isEmpty());
    // Going back from page 1 stays at 1, so the lower end neither wraps round nor reaches 0 by the
    // button.
    s.findChild<QPushButton*>(QStringLiteral("btnOnceki"))->click();
    EXPECT_EQ(s.aUyeNo->value(), 1);
    s.findChild<QPushButton*>(QStringLiteral("btnSonraki"))->click();
    EXPECT_EQ(s.aBaslik->text(), QStringLiteral("ÜYE NO / SAYFA NO : 0002"));
    EXPECT_EQ(s.Alanlar.value(QStringLiteral("ADI SOYADI :"))->text(), QStringLiteral("VELİ KAYA"));
    EXPECT_EQ(s.Alanlar.value(QStringLiteral("T.C. Kimlik No. :"))->text(), QStringLiteral("22222222222"));
    Mesaj().Mesajlar.clear();
    // Changing the value loads the page at once, so no further call is needed. For a number
    // without a page the screen gives one message and keeps page 0002 and its heading on show. The
    // spin box has to accept 0 for this to be reached.
    s.aUyeNo->setValue(0);
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("İstenilen kayıt bulunamadı!  Üye No:0")));
    EXPECT_EQ(s.aBaslik->text(), QStringLiteral("ÜYE NO / SAYFA NO : 0002"));
}

} // namespace

namespace {

TEST_F(UyeEkranlari, ActivityCardListAndDetailTabs) {
    Calistir(QStringLiteral("DELETE FROM UYEFAALIYET"));
    Calistir(QStringLiteral("DELETE FROM UYEFAALIYETDETAY"));
    Uye(1, "ALİ ŞAHİN", "11111111111", "5321112233");
    Uye(2, "CAN KAYA", "22222222222", "5321112234");
    TUyeFaaliyetDetay_Sanal kart;
    // With the code filled in, the subject is the first gap and the only one reported. The end
    // date is left empty later on and is stored as null.
    kart.aKodu->setText(QStringLiteral("GEZI"));
    EXPECT_FALSE(kart.Kaydet());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("\"KONU\"")));
    kart.aKonu->setText(QStringLiteral("Bahar Gezisi"));
    kart.aBaslama->SetDate(TDateTime::fromQDate(QDate(2026, 4, 20)));
    kart.aUyelikGrubu->setCurrentText(QStringLiteral("Tüm Üyeler"));
    ASSERT_TRUE(kart.Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger(QStringLiteral("SELECT KONUSU, KATILACAK_GRUP, BITIS FROM UYEFAALIYET")),
              QStringLiteral("Bahar Gezisi|Tüm Üyeler|<null>"));

    TUyeFaaliyetListesi liste;
    liste.Hazirla(); // no period: every activity
    ASSERT_EQ(liste.Grid()->RecordCount(), 1);
    // The picker finds it by a lower-case word of its subject.
    TUyeFaaliyetListeHizli_Sanal secici;
    secici.ListeDoldur(QStringLiteral("gezisi"));
    EXPECT_EQ(secici.Grid()->RecordCount(), 1);
    secici.ListeDoldur(QStringLiteral("konser"));
    EXPECT_EQ(secici.Grid()->RecordCount(), 0);

    // Lines entered through the dialog: 100 and 50 in, 30 out, one participant.
    const auto satir = [&](int Tip, int Gun, const char* Tutar, const char* UyeNo) {
        TUyeFaaliyetDetayGiris_Sanal giris;
        giris.aFaaliyetKodu->setText(QStringLiteral("GEZI"));
        // The index chooses the kind of line: 0 is income, 1 is expense and 2 is a participant.
        // The four calls below therefore give 100 and 50 in, 30 out, and member 1 as a participant
        // without an amount.
        giris.aIslemTipi->setCurrentIndex(Tip);
        giris.aUyeNo->setText(QString::fromLatin1(UyeNo));
        giris.aTutar->SetValue(Currency::fromDouble(QString::fromLatin1(Tutar).toDouble()));
        giris.aTarih->SetDate(TDateTime::fromQDate(QDate(2026, 4, Gun)));
        EXPECT_TRUE(giris.Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    };
    satir(0, 1, "100", "");
    satir(0, 2, "50", "");
    satir(1, 3, "30", "");
    satir(2, 4, "0", "1");
    // "Detaylar" on the list shows the details screen of the focused activity in the work area,
    // prepared; without a work area it shows nothing and waits for nothing.
    liste.Grid()->SetFocusedRecordIndex(0);
    EXPECT_EQ(liste.DetaylariAc(), nullptr);
    QWidget alan;
    alan.resize(900, 600);
    FrameEkraniAyarla(&alan);
    // Calls the handler of the "Detaylar" command as the frame's toolbar would. The screen it
    // opens is then looked up by its class and has to be a child of the work area, with the code
    // of the focused activity filled in and its lines loaded.
    liste.FrameKontrol1->OnKomutDetaylar(liste.FrameKontrol1);
    auto* acilan = qobject_cast<TUyeFaaliyetDetayListe*>(FrameBul(&FrameSinifi<TUyeFaaliyetDetayListe>()));
    ASSERT_TRUE(acilan);
    EXPECT_EQ(acilan->parentWidget(), &alan);
    EXPECT_EQ(acilan->aFaaliyetKodu->text(), QStringLiteral("GEZI"));
    EXPECT_EQ(acilan->grGelirGider->RecordCount(), 3);
    // The opened screen is a child of alan, so it is released while alan still exists. After that
    // the work area is taken back, because alan is a local widget.
    FrameleriSerbestBirak();
    FrameEkraniAyarla(nullptr);
    TUyeFaaliyetDetayListe d;
    d.aFaaliyetKodu->setText(QStringLiteral("GEZI"));
    // Looks the typed code up and shows the name of the activity beside it, as leaving the field
    // would.
    d.KodDenetle();
    EXPECT_EQ(d.aFaaliyetAdi->text(), QStringLiteral("Bahar Gezisi"));
    d.Hazirla();
    ASSERT_EQ(d.grGelirGider->RecordCount(), 3);
    // The last of the three money lines shows the running balance: 100 + 50 - 30 = 120. The
    // participant line is not among them, which is why the grid has three rows and not four.
    EXPECT_EQ(d.grGelirGider->Value(2, 9).toCurrency(), Currency(120));
    EXPECT_EQ(d.grKatilmayanlar->RecordCount(), 0); // only the tab in front is refreshed
    // The tab at index 3 lists the members who do not take part. Both members belong to the group
    // "Tüm Üyeler" and member 1 was entered as a participant, so member 2 is left.
    d.Sayfalar->setCurrentIndex(3);
    d.Hazirla();
    ASSERT_EQ(d.grKatilmayanlar->RecordCount(), 1);
    EXPECT_EQ(d.grKatilmayanlar->Value(0, 0).toString(), QStringLiteral("2"));
    // An empty code asks first; "no" changes nothing.
    d.aFaaliyetKodu->clear();
    // The answer has to be queued before Hazirla asks its question. After a no the grid keeps the
    // row it had, so an empty code does not clear the list.
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    d.Hazirla();
    EXPECT_EQ(d.grKatilmayanlar->RecordCount(), 1);
}

} // namespace

namespace {

// A dues document opened from a shared list (all transactions, an account's statement) opens on
// that document in the screen of its kind.
TEST_F(UyeEkranlari, DuesDocumentsOpenFromSharedListsOnTheDocument) {
    // Registering the classes lets a screen be found by its name. The loop below resolves names
    // such as TUye_Tahsilat_Aidat through the same register.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TUye_Tahakkuk_Girisi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TUye_Tahsilat_Aidat>());
    QWidget alan; // the work area the documents open in
    alan.resize(900, 600);
    FrameEkraniAyarla(&alan);
    // The guard also runs when an ASSERT leaves the test early. It is declared after alan and so
    // is destroyed first, which releases the screens while their parent widget still exists.
    TScopeGuard temizle([] {
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
    });
    Calistir(QStringLiteral("DELETE FROM KASA"));
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'MERKEZ KASA')"));
    Uye(9, "CAN", "77777777777", "5320000002");
    int tahakkuk = 0, tahsilat = 0;
    {
        // The two entry screens live in a block of their own and just their ids are carried out of
        // it. The screens found later are therefore those that BelgeyiAc opened, and not these
        // two.
        TUye_Tahakkuk_Girisi t;
        t.aUye()->TcYaz(QStringLiteral("77777777777"));
        t.aBelgeNo()->setText(QStringLiteral("T-9"));
        t.aTutar()->SetValue(Currency(150));
        ASSERT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
        tahakkuk = t.IslemID();
        TUye_Tahsilat_Aidat r;
        r.aUye()->TcYaz(QStringLiteral("77777777777"));
        r.aBelgeNo()->setText(QStringLiteral("R-9"));
        r.aKasa()->SetEditText(QStringLiteral("K1"));
        r.aTutar()->SetValue(Currency(100));
        ASSERT_TRUE(r.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
        tahsilat = r.IslemID();
    }
    // The operation code decides which screen opens: 61 is an accrual and 60 a receipt. Different
    // document numbers, T-9 and R-9, show that the right document was loaded and not just the
    // right screen.
    struct {
        int IslemID, IslemKodu;
        const char *Sinif, *BelgeNo;
    } durumlar[] = {{tahakkuk, 61, "TUye_Tahakkuk_Girisi", "T-9"},
                    {tahsilat, 60, "TUye_Tahsilat_Aidat", "R-9"}};
    for (const auto& d : durumlar) {
        BelgeAcici::BelgeyiAc(d.IslemID, d.IslemKodu);
        // Both screens derive from TUyeAidatBelgesi, so one cast and one set of checks serve the
        // accrual and the receipt.
        auto* ekran = qobject_cast<TUyeAidatBelgesi*>(
            FrameBul(ModulKaydi::EkranSinifiBul(QString::fromLatin1(d.Sinif))));
        ASSERT_TRUE(ekran) << d.Sinif;
        EXPECT_EQ(ekran->IslemID(), d.IslemID) << d.Sinif;
        EXPECT_EQ(ekran->aBelgeNo()->text(), QString::fromLatin1(d.BelgeNo));
        EXPECT_EQ(ekran->aUye()->aTcKimlik()->text(), QStringLiteral("77777777777"));
    }
}

// The dues slips show the member's panel, the last saver, the balance under the grid and the
// receipt's row numbers; an emptied field keeps the last member on show, as does a new receipt,
// while a new accrual starts with an empty panel.
TEST_F(UyeEkranlari, DuesSlipsShowTheMemberPanelTheBalanceFooterAndTheLastMemberAgain) {
    Calistir(QStringLiteral("DELETE FROM KASA"));
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'MERKEZ KASA')"));
    Uye(11, "ZEYNEP", "88888888888", "5320000003");
    Calistir(
        QStringLiteral("UPDATE UYE SET NC_BABA_ADI = 'ALİ', UY_UYELIK_GRUBU = 'ASIL' WHERE UY_UYE_NO = 11"));
    TUye_Tahakkuk_Girisi t;
    t.aUye()->TcYaz(QStringLiteral("88888888888"));
    // The panel is filled as soon as the identity number is entered; the accrual has no amount yet
    // and is not stored.
    EXPECT_EQ(t.aPanelUyeNo()->text(), QStringLiteral("11"));
    EXPECT_EQ(t.aPanelGrubu()->text(), QStringLiteral("ASIL"));
    EXPECT_EQ(t.aPanelBabaAdi()->text(), QStringLiteral("ALİ"));
    t.aTutar()->SetValue(Currency(150));
    ASSERT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(t.aSonKayitEden()->text().startsWith(QStringLiteral("Son Kayıt Eden")))
        << t.aSonKayitEden()->text().toStdString();

    TUye_Tahsilat_Aidat r;
    r.aUye()->TcYaz(QStringLiteral("88888888888"));
    r.aKasa()->SetEditText(QStringLiteral("K1"));
    r.aTutar()->SetValue(Currency(100));
    ASSERT_TRUE(r.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    TcxGridTableView* g = r.Grid();
    // The receipt's grid lists the member's account and not just receipts, so the accrual of 150
    // and the receipt of 100 make two rows.
    ASSERT_EQ(g->RecordCount(), 2);
    // The column is looked up by name, so the test does not depend on where the grid places it.
    const int sno = g->ColumnByName(QStringLiteral("SNO"))->Index();
    EXPECT_EQ(g->DisplayText(0, sno), QStringLiteral("1."));
    EXPECT_EQ(g->DisplayText(1, sno), QStringLiteral("2."));
    // The footer shows what is still owed and not the sum of the amounts: 150 - 100 = 50.
    EXPECT_EQ(g->FooterSummaryValue(2).toCurrency(), Currency(50));
    // The accrual screen has the same column but leaves it empty; row numbers are shown on the
    // receipt.
    EXPECT_EQ(t.Grid()->DisplayText(0, t.Grid()->ColumnByName(QStringLiteral("SNO"))->Index()), QString());

    r.aUye()->aTcKimlik()->clear();
    // Clearing the field and running its check stands for leaving it empty. Panel and grid have to
    // keep member 11 and not go blank.
    r.aUye()->Denetle();
    EXPECT_EQ(r.aPanelUyeNo()->text(), QStringLiteral("11"));
    EXPECT_EQ(r.Grid()->RecordCount(), 2);
    r.Yeni();
    EXPECT_EQ(r.aPanelAdiSoyadi()->text().trimmed(), QStringLiteral("ZEYNEP"));
    EXPECT_EQ(r.Grid()->RecordCount(), 2);
    t.Yeni();
    EXPECT_EQ(t.aPanelUyeNo()->text(), QString());
    EXPECT_EQ(t.Grid()->RecordCount(), 0);
}

// The card's account tab: the opening balance keeps its currency, a row opens its document, and
// the two entry buttons start a receipt or an accrual for the card's member.
TEST_F(UyeEkranlari, MemberCardAccountTabEntersDuesAndOpensItsRows) {
    // The class is registered so that the accrual behind an account row can be opened by its
    // operation code.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TUye_Tahakkuk_Girisi>());
    QWidget alan; // the work area the documents open in
    alan.resize(900, 600);
    FrameEkraniAyarla(&alan);
    TScopeGuard temizle([] {
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
    });
    Uye(12, "KEMAL", "99999999999", "5320000004");
    // KaydiYukle takes the database key and not the member number, so the ID is read back for
    // member 12.
    const int id = Deger("SELECT ID FROM UYE WHERE UY_UYE_NO = 12").toInt();
    int tahakkuk = 0;
    {
        TUye_Tahakkuk_Girisi t;
        t.aUye()->TcYaz(QStringLiteral("99999999999"));
        t.aTutar()->SetValue(Currency(40));
        ASSERT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
        tahakkuk = t.IslemID();
    }
    Kart->KaydiYukle(id);
    Kart->aAcilisTarihi()->SetDate(TDateTime::fromQDate(QDate(2020, 1, 1)));
    Kart->aBakiyeTipi()->setCurrentIndex(0);
    Kart->aAcilisTutar()->SetValue(Currency(10));
    Kart->aAcilisDovizCinsi()->SetEditValue(Variant(1));
    Kart->aAcilisDovizTutar()->SetValue(Currency(2));
    Editor("NC_SOYADI")->SetEditValue(Variant(QStringLiteral("taş")));
    Kart->KomutCalistir(kkKayit);
    // Saving the card writes the opening balance as a document of its own, with operation code 55.
    // Its foreign currency, kind 1 and amount 2, has to be stored beside the amount of 10, or
    // reloading the card would lose it.
    ASSERT_EQ(Deger("SELECT DOVIZ_CINSI, DOVIZ_TUTAR FROM ISLEMLISTE WHERE ISLEM_KODU = 55").toStdString(),
              "1|2")
        << Mesaj().Mesajlar.join(u'\n').toStdString();
    Kart->KaydiYukle(id);
    EXPECT_EQ(Kart->aAcilisDovizCinsi()->EditValue().toInt(), 1);
    EXPECT_EQ(Kart->aAcilisDovizTutar()->Value(), Currency(2));
    TcxGridTableView* g = Kart->grUyeHesapHareketleri();
    ASSERT_EQ(g->RecordCount(), 2); // the opening, then the accrual
    // Row 0 is the opening balance dated 2020 and row 1 the accrual. HareketBelgesiniAc works on
    // the focused row, so the focus decides which document opens.
    g->SetFocusedRecordIndex(1);
    Kart->HareketBelgesiniAc();
    auto* ekran = qobject_cast<TUyeAidatBelgesi*>(FrameBul(&FrameSinifi<TUye_Tahakkuk_Girisi>()));
    ASSERT_TRUE(ekran);
    EXPECT_EQ(ekran->IslemID(), tahakkuk);

    Kart->KaydiYukle(id);
    Kart->AidatBelgesiGir(ikAlindiBelgesi);
    auto* r = qobject_cast<TUyeAidatBelgesi*>(FrameBul(&FrameSinifi<TUye_Tahsilat_Aidat>()));
    ASSERT_TRUE(r);
    // An id below 1 marks a document that is not stored yet. The button starts a new receipt with
    // the member of the card already chosen.
    EXPECT_LT(r->IslemID(), 1);
    EXPECT_EQ(r->aUye()->Uye().UyeNo, 12);
    Kart->KaydiYukle(id);
    Kart->AidatBelgesiGir(ikAidatTahakkuku);
    // ekran still points to the accrual screen opened from the row above. The button uses that
    // screen again and turns it into a new document, so its id falls from the stored one to below
    // 1 while the member stays filled in.
    EXPECT_LT(ekran->IslemID(), 1);
    EXPECT_EQ(ekran->aUye()->aTcKimlik()->text(), QStringLiteral("99999999999"));
}

// Fixed lists: a family member's kinship, a request's kinds and answers and an enrolment's weekday,
// each stored as its text; an enrolment's class, lesson, teacher and final state are group codes
// (kinds 65 to 68) with the group's name beside them and the picker for a code that names none.
TEST_F(UyeEkranlari, DetailDialogsTakeTheirFixedListsAndGroupCodes) {
    // Joins the stored values of a combo box and not its captions, because the database gets the
    // values. An editor of another type gives an empty string, so the comparison fails with a
    // readable message and the test does not crash.
    const auto secenekler = [](TUyeDetayDiyalogu* d, const char* Alan) {
        QStringList r;
        auto* c = qobject_cast<TcxImageComboBox*>(d->Alanlar().Editor(QLatin1String(Alan)));
        if (c)
            for (const TcxImageComboBoxItem& i : c->Properties()->Items)
                r << i.Value.toString();
        return r.join(u',');
    };
    EXPECT_EQ(secenekler(UyeAileDetay_SanalOrnegi(), "YAKINLIGI"),
              QStringLiteral("Eşi,Oğlu,Kızı,Annesi,Babası,Akrabası,Yakını Değil"));
    EXPECT_EQ(secenekler(UyeIstek_SanalOrnegi(), "ISTEK_TURU"),
              QStringLiteral("Şahsına Özel İstek,Başkası Adına Özel İstek,Öneri,Eleştiri,Görüş"));
    EXPECT_EQ(
        secenekler(UyeIstek_SanalOrnegi(), "SONUC"),
        QStringLiteral("Cevap Verilmedi,Olumlu Cevap Verildi,Olumsuz Cevap Verildi,Şartlı Cevap Verildi"));
    EXPECT_EQ(secenekler(UyeKursiyerDetay_SanalOrnegi(), "GUN"),
              QStringLiteral("Belirsiz,Pazartesi,Salı,Çarşamba,Perşembe,Cuma,Cumartesi,Pazar"));
    // The family member's surname is required as its name is.
    EXPECT_TRUE(UyeAileDetay_SanalOrnegi()->Alanlar().Bul(QStringLiteral("NC_SOYADI"))->Zorunlu);

    // Clears the four kinds first, so that codes left by other tests cannot match. Of the codes
    // used below, MAT exists as a lesson and AY as a teacher, while the class kind stays empty.
    Calistir(QStringLiteral("DELETE FROM GRUPLAR WHERE GRUP_TURU IN (65, 66, 67, 68)"));
    Calistir(QStringLiteral(
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (66, 'MAT', 'Matematik')"));
    Calistir(QStringLiteral(
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (67, 'AY', 'Ayşe Hoca')"));
    QStringList acilan;
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup,
                                  [&acilan](const KodGirisi::TSecimIstegi& Istek, QString& Secilen) {
                                      // Stands in for the picker window: it notes kind and search
                                      // text of a request and offers AY. It confirms for teachers,
                                      // kind 67, and gives up for the others. AY is set in both
                                      // cases, so a caller that looked at the text and ignored the
                                      // false would overwrite the class code.
                                      acilan << QString::number(Istek.AltTur) + u':' + Istek.AramaMetni;
                                      Secilen = QStringLiteral("AY");
                                      return Istek.AltTur == 67;
                                  });
    TUyeDetayDiyalogu* k = UyeKursiyerDetay_SanalOrnegi();
    k->KaydiYukle(-1);
    k->Alanlar().Editor(QStringLiteral("DERS_ADI"))->SetEditValue(Variant(QStringLiteral("MAT")));
    // MAT names a group of the lesson kind, so the name is shown at once and the picker is not
    // asked.
    k->GrupAlani(QStringLiteral("DERS_ADI"), false);
    EXPECT_EQ(k->GrupAdi(QStringLiteral("DERS_ADI"))->Caption(), QStringLiteral("Matematik"));
    EXPECT_TRUE(acilan.isEmpty());
    k->Alanlar().Editor(QStringLiteral("OGETMEN"))->SetEditValue(Variant(QStringLiteral("A")));
    // "A" is not the code of a teacher, so the picker opens with it as search text. The confirmed
    // AY replaces what was typed, and its name appears beside the field.
    k->GrupAlani(QStringLiteral("OGETMEN"), false);
    EXPECT_EQ(k->Alanlar().Editor(QStringLiteral("OGETMEN"))->EditValue().toString(), QStringLiteral("AY"));
    EXPECT_EQ(k->GrupAdi(QStringLiteral("OGETMEN"))->Caption(), QStringLiteral("Ayşe Hoca"));
    // A class picker given up leaves the typed code.
    k->Alanlar().Editor(QStringLiteral("SINIF_ADI"))->SetEditValue(Variant(QStringLiteral("YOK")));
    k->GrupAlani(QStringLiteral("SINIF_ADI"), false);
    EXPECT_EQ(k->Alanlar().Editor(QStringLiteral("SINIF_ADI"))->EditValue().toString(),
              QStringLiteral("YOK"));
    // Two requests in this order: the teacher with "A" and the class with "YOK". The lesson does
    // not appear, because its code was found.
    EXPECT_EQ(acilan, (QStringList{QStringLiteral("67:A"), QStringLiteral("65:YOK")}));
    // The picker captures the local list by reference, so it has to be removed before the test
    // ends. A later request would otherwise write into a list that no longer exists.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, {});
}

// The course list: every enrolment with its member's name (empty for a number no member has), the
// application's fields hidden, and an edit without a focused row told.
TEST_F(UyeEkranlari, CourseListShowsEveryEnrolment) {
    Uye(13, "SELİN", "12121212121", "5320000005");
    Calistir(QStringLiteral("INSERT INTO UYEKURS (UYENO, SINIF_ADI, DERS_ADI, GUN, BASLAMA_SAATI) VALUES "
                            "('13', 'A', 'MAT', 'Salı', '09:30')"));
    // No member has the number 99. The enrolment must still be listed, with an empty name, so the
    // list cannot drop rows for which it finds no member.
    Calistir(QStringLiteral("INSERT INTO UYEKURS (UYENO, SINIF_ADI, DERS_ADI) VALUES ('99', 'B', 'FİZ')"));
    TUye_KursListesi l;
    l.Hazirla();
    TcxGridTableView* g = l.Grid();
    ASSERT_EQ(g->RecordCount(), 2);
    const auto hucre = [g](int r, const char* Sutun) {
        return g->DisplayText(r, g->ColumnByName(QLatin1String(Sutun))->Index());
    };
    EXPECT_EQ(hucre(0, "ADI_SOYADI"), QStringLiteral("SELİN"));
    EXPECT_EQ(hucre(0, "GUN"), QStringLiteral("Salı"));
    EXPECT_EQ(hucre(0, "BASLAMA_SAATI"), QStringLiteral("09:30"));
    EXPECT_EQ(hucre(1, "ADI_SOYADI"), QString());
    EXPECT_EQ(hucre(1, "BASVURU_TARIHI"), QString());
    for (const char* a : {"BASLAMA_SAATI", "BITIS_SAATI", "SON_DURUM"})
        EXPECT_TRUE(g->ColumnByName(QLatin1String(a))->Visible()) << a;
    for (const char* a : {"ID", "BASVURU_TARIHI", "BASVURU_KARAR_TARIHI", "BASVURU_KARAR_NO", "NOTLAR"})
        EXPECT_FALSE(g->ColumnByName(QLatin1String(a))->Visible()) << a;
    TUye_KursListesi bos; // nothing prepared: no row to edit
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(bos.Duzenle());
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("SEÇİM YAPILMADI|Düzeltme yapılacak kursu listeden seçiniz")});
}

TEST_F(UyeEkranlari, AccrualScreenMovesToThePreviousAndNextAccrual) {
    Uye(8, "EMRE", "66666666666", "5320000001");
    TUye_Tahakkuk_Girisi t;
    const auto tahakkuk = [&](int Gun) {
        // Yeni comes first because t is used for both accruals. Without it the second call would
        // save over the first one and both ids would be the same.
        t.Yeni();
        t.aUye()->TcYaz(QStringLiteral("66666666666"));
        t.aTarih()->SetDate(TDateTime::fromQDate(QDate(2026, 3, Gun)));
        t.aTutar()->SetValue(Currency(10));
        EXPECT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
        return t.IslemID();
    };
    const int ilk = tahakkuk(1);
    const int ikinci = tahakkuk(2);
    // Goes from the second accrual back to the first and then forward again. The label with the
    // record number has to follow the document on the screen.
    t.findChild<QPushButton*>(QStringLiteral("btnOncekiKayit"))->click();
    EXPECT_EQ(t.IslemID(), ilk);
    EXPECT_EQ(t.findChild<QLabel*>(QStringLiteral("aKayitNo"))->text(),
              QStringLiteral("Kayıt No: ") + QString::number(ilk));
    t.findChild<QPushButton*>(QStringLiteral("btnSonrakiKayit"))->click();
    EXPECT_EQ(t.IslemID(), ikinci);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, MemberCardOpensTheMembersStoredFiles) {
    Calistir(QStringLiteral("DELETE FROM DOSYALAR"));
    // Both files have -1 as their document id and so hang on the member number in KOD, one on 5
    // and the other on 6. Just the first may be listed for member 5.
    Calistir(QStringLiteral(
        "INSERT INTO DOSYALAR (DOSYA_ADI, ISLEM_TURU, ISLEM_ID, KOD) VALUES ('sozlesme', 102, -1, "
        "'5')"));
    Calistir(QStringLiteral(
        "INSERT INTO DOSYALAR (DOSYA_ADI, ISLEM_TURU, ISLEM_ID, KOD) VALUES ('baska', 102, -1, "
        "'6')"));
    Uye(5, "ECE", "55555555556", "5320000002");
    Kart->KaydiYukle(-1);
    // The number is typed into a new card and no member is loaded. The files are therefore looked
    // up by the number in the field and not by a stored record.
    Editor("UY_UYE_NO")->SetEditText(QStringLiteral("5"));
    int satir = -1;
    // The click below opens a modal list and does not return until that closes. The timer fires
    // inside the list's event loop, counts the rows and closes it. If another window or none is in
    // front, satir stays -1 and the check fails.
    QTimer::singleShot(0, [&] {
        if (auto* l = qobject_cast<TDosya_Yonetimi_ListeHizli_Sanal*>(QApplication::activeModalWidget())) {
            satir = l->Grid()->RecordCount();
            l->close();
        }
    });
    Kart->findChild<QPushButton*>(QStringLiteral("btnBelgeler"))->click();
    EXPECT_EQ(satir, 1);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, MemberListShowsTabsBalancesAtTheDateAndTintsMembersWhoLeft) {
    Uye(1, "CEM", "11111111111", "5320000000");
    Uye(2, "AYŞE", "22222222222", "5330000000");
    Uye(3, "BORA", "33333333333", "5340000000");
    // The three members cover the three states of the mark: CEM has 'H', AYŞE has 'E' and BORA has
    // null. The gender of AYŞE is emptied as well.
    Calistir(
        QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = 'E', NC_CINSIYET = NULL WHERE UY_UYE_NO = 2"));
    Calistir(QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = NULL WHERE UY_UYE_NO = 3"));
    // CEM owes 100 from January and paid 30 in March, AYŞE has 40 on both sides, and BORA has no
    // rows. That gives a balance, a settled account and an account without movements.
    for (const char* s : {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, "
                          "ALACAK) VALUES (1, 61, 34, "
                          "'1', '2026-01-01', 100, 0)",
                          "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, "
                          "ALACAK) VALUES (2, 60, 34, "
                          "'1', '2026-03-01', 0, 30)",
                          "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC, "
                          "ALACAK) VALUES (3, 61, 34, "
                          "'2', '2026-01-01', 40, 40)"})
        Calistir(QString::fromUtf8(s));
    TUye_Listesi l;
    TcxGridTableView* g = l.Grid();
    const auto hucre = [&](int Satir, const char* Alan) {
        return g->Value(Satir, g->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan))->Index());
    };
    // The first of February lies between the two rows of CEM, so the balance is 100; counting the
    // payment of March would make it 70.
    l.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    l.Hazirla();
    ASSERT_EQ(g->RecordCount(), 1); // the null mark is on no tab but "Tüm Üyeler"
    EXPECT_EQ(hucre(0, "ADI_SOYADI").toString(), QStringLiteral("CEM"));
    EXPECT_EQ(hucre(0, "BAKIYE").toCurrency(), Currency(100)); // the receipt of March is later
    EXPECT_EQ(hucre(0, "BAKIYE_TIPI").toString(), QStringLiteral("Borç"));
    Mesaj().Cevaplar.clear();
    // The tab at index 2 shows all three members, sorted by name: AYŞE, BORA, CEM. The row numbers
    // used below follow that order.
    l.Sayfalar->setCurrentIndex(2); // prepares again
    ASSERT_EQ(g->RecordCount(), 3);
    EXPECT_EQ(hucre(0, "ADI_SOYADI").toString(), QStringLiteral("AYŞE"));
    EXPECT_EQ(hucre(0, "BAKIYE_TIPI").toString(), QStringLiteral("Bakiyesiz"));
    // The gender was set to null above, and the list shows a null as "Kadın".
    EXPECT_EQ(hucre(0, "NC_CINSIYET").toString(), QStringLiteral("Kadın"));
    EXPECT_EQ(hucre(0, "UY_UYLIKTEN_CIKTI").toString(), QStringLiteral("Pasif"));
    EXPECT_EQ(hucre(1, "UY_UYLIKTEN_CIKTI").toString(), QStringLiteral("Pasif")); // BORA, null mark
    EXPECT_TRUE(hucre(1, "BAKIYE").isNullOrEmpty());                              // no rows
    EXPECT_EQ(hucre(2, "SN").toString(), QStringLiteral("3."));
    // Saves a picture of the list when the environment variable names a file. It has no influence
    // on the checks.
    if (qEnvironmentVariableIsSet("UYE_LISTESI_RESMI")) {
        l.resize(1100, 500);
        l.grab().save(qEnvironmentVariable("UYE_LISTESI_RESMI"));
    }

    // Only the member who left is tinted.
    const auto zemin = [&](int Satir) {
        // Calls the grid's drawing handler directly with a white cell and returns the colour it
        // leaves, so the tint can be checked without painting the grid.
        TcxGridCellDrawInfo c;
        c.RecordIndex = Satir;
        c.BrushColor = QColor(255, 255, 255);
        bool bitti = false;
        g->OnCustomDrawCell(g, c, bitti);
        return c.BrushColor;
    };
    EXPECT_EQ(zemin(0), QColor(255, 191, 191));
    // BORA is shown as "Pasif" like AYŞE but keeps the white background. The tint follows the
    // stored 'E' and not the text in the column.
    EXPECT_EQ(zemin(1), QColor(255, 255, 255));

    // With "Bakiye" hidden, no balance column is filled.
    g->ColumnByName(QStringLiteral("grListeBAKIYE"))->SetVisible(false);
    g->ColumnByName(QStringLiteral("grListeBAKIYE_TIPI"))->SetVisible(true);
    l.Hazirla();
    EXPECT_TRUE(hucre(2, "BAKIYE_TIPI").isNullOrEmpty());
    EXPECT_TRUE(hucre(2, "BORC_TOPLAMI").isNullOrEmpty());
}

TEST_F(UyeEkranlari, MemberListDeletesOnlyMembersWithoutRowsAndPrintsLabelsOfTheSelection) {
    Uye(1, "CEM", "11111111111", "5320000000");
    Uye(2, "AYŞE", "22222222222", "5330000000");
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BORC) "
                            "VALUES (1, 66, 34, '1', '2026-01-01', 10)"));
    TUye_Listesi l;
    TcxGridTableView* g = l.Grid();
    l.Hazirla();
    ASSERT_EQ(g->RecordCount(), 2);
    // CEM has only a deleted document's row and still stays.
    g->SetFocusedRecordIndex(1);
    EXPECT_FALSE(l.Sil());
    EXPECT_TRUE(
        Mesaj().Mesajlar.last().startsWith(QStringLiteral("KAYIT SİLİNEMEZ !|\"1\" Nolu Üye Hesabı")));
    g->SetFocusedRecordIndex(0);
    // AYŞE goes after a yes; a no before it keeps her.
    g->SetFocusedRecordIndex(0);
    // The answers are used one per question. After the no the member has to be still there, and
    // the yes queued next serves the second attempt.
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    EXPECT_FALSE(l.Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 2);
    Mesaj().Cevaplar.push_back(Kitaplik::dgEvet);
    EXPECT_TRUE(l.Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 1);
    EXPECT_EQ(g->RecordCount(), 1);

    // Labels: none selected prints nothing; the selection's rows otherwise.
    g->ClearSelection();
    // Without a selection no data set is built, so the pointer stays null. That also makes sure
    // that the data set checked further down comes from the second call.
    l.PostaEtiketYazdir();
    EXPECT_EQ(l.PostaVeriSeti(), nullptr);
    g->SelectAll();
    // The selected numbers are joined with a comma in front of each one, so a single member 1
    // gives ",1".
    EXPECT_EQ(l.SeciliUyeler(), QStringLiteral(",1"));
    l.PostaEtiketYazdir();
    ASSERT_NE(l.PostaVeriSeti(), nullptr);
    EXPECT_EQ(l.PostaVeriSeti()->UserName, QStringLiteral("UyePosta"));
    EXPECT_EQ(l.PostaVeriSeti()->RecordCount(), 1);
}

TEST_F(UyeEkranlari, MemberListLayoutSavedUnderANameReloadsAndTheDefaultComesBack) {
    // Test mode sends the standard paths to a separate place, so the layout files do not end up
    // among the user's real settings. It is switched off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    TUye_Listesi l;
    TcxGridTableView* g = l.Grid();
    TcxGridColumn* kan = g->ColumnByName(QStringLiteral("grListeNC_KAN_GRUBU"));
    // The typed name becomes part of the file name, so it is set before the layout is saved.
    l.aGorunum->LineEdit()->setText(QStringLiteral("Site Yönetimi"));
    l.aGorunum->SetItemIndex(3);
    kan->SetVisible(true);
    l.GorunumuKaydet();
    EXPECT_TRUE(
        l.GorunumDosyasi().endsWith(QStringLiteral("/AYARLAR/Uye_Listesi_grListe_Site Yönetimi.ini")));
    EXPECT_TRUE(QFile::exists(l.GorunumDosyasi()));
    // Entry 0 is the default layout, in which the blood group column is hidden. Going back to
    // entry 3 reads the saved file and shows the column again, so both directions are covered.
    l.aGorunum->SetItemIndex(0);
    EXPECT_FALSE(kan->Visible());
    l.aGorunum->SetItemIndex(3);
    EXPECT_TRUE(kan->Visible());
    // A typed name never leaves the settings folder.
    l.aGorunum->LineEdit()->setText(QStringLiteral("../../x"));
    // Slashes in the typed name turn into underscores, so "../../x" becomes ".._.._x" and stays a
    // plain file name inside the folder.
    EXPECT_TRUE(l.GorunumDosyasi().contains(QStringLiteral("/AYARLAR/Uye_Listesi_grListe_.._.._x.ini")));
    // The box now holds the other name, so GorunumDosyasi would no longer give the saved file. Its
    // path is put together from the folder and the first name.
    QFile::remove(QFileInfo(l.GorunumDosyasi()).absolutePath() +
                  QStringLiteral("/Uye_Listesi_grListe_Site Yönetimi.ini"));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace

namespace {

// The report printed to a PDF and read back as text, its lines as laid out (blanks squeezed).
QStringList PdfSatirlari(FrxCxReport::TfrxcxReport& Rapor, const QString& Ad) {
    // The file goes into the suite's temporary folder under the name the caller gives.
    Rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(Ad + QStringLiteral(".pdf"));
    if (!Rapor.Print()) {
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // here, and the empty list lets the caller's checks fail as well.
        ADD_FAILURE() << Rapor.LastError.toStdString();
        return {};
    }
    QProcess p;
    // Needs the pdftotext program on the search path. The option -layout keeps texts that stand
    // side by side on one line, which the tests rely on when they look for several fields in a
    // single line, and the last argument sends the text to standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), Rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    QFile::remove(Rapor.PrintOptions.outputFileName);
    QStringList r;
    for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        r << s.simplified();
    return r;
}

// The decision prints as the dialog shows it, unsaved: its heading, grounds, subject, meeting,
// text and the signature block of the members present and the chairman, four names to a line.
TEST_F(UyeEkranlari, DecisionPrintShowsTheDialogsFieldsAndTheSignatureBlock) {
    TUye_Defter_Karar_Giris_Sanal d;
    ASSERT_TRUE(d.findChild<QPushButton*>(QStringLiteral("btnYazdir")));
    d.aKararTarihi->SetDate(TDateTime::fromQDate(QDate(2019, 5, 2)));
    d.aKararNo->setText(QStringLiteral("2019/7"));
    d.aIlgiTarih->SetDate(TDateTime::fromQDate(QDate(2019, 4, 30)));
    d.aIlgiNo->setText(QStringLiteral("E-55"));
    d.aIlgiYer->setText(QStringLiteral("Valilik"));
    d.aKonu->setPlainText(QStringLiteral("ÖDEME KARARI"));
    d.aBaskan->setText(QStringLiteral("Ayşe Işık"));
    // The empty piece between the commas and the uneven blanks are deliberate. The line of those
    // present prints the text as typed, while the signature block splits it at the commas, trims
    // the names and skips the empty one.
    d.aKatilanlar->setPlainText(QStringLiteral("Ali Can, , Veli Er,Cem Su"));
    d.aMetin->setPlainText(QStringLiteral("Faturanın ödenmesine\nkarar verilmiştir."));
    FrxCxReport::TfrxcxReport rapor;
    d.RaporuHazirla(rapor);
    const QStringList m = PdfSatirlari(rapor, QStringLiteral("karar"));
    const std::string hepsi = m.join(u'\n').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Tarih : 02.05.2019 Karar No : 2019/7"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("2019/7 30.04.2019 E-55 Valilik ÖDEME KARARI"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Toplantı Tarihi : 02.05.2019 Günü Başkan : Ayşe Işık"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Azaların Ali Can, , Veli Er,Cem Su"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Faturanın ödenmesine"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("karar verilmiştir."))) << hepsi;
    // The empty piece is dropped; the chairman signs last, on the same line.
    EXPECT_TRUE(m.contains(QStringLiteral("Ali Can Veli Er Cem Su Ayşe Işık"))) << hepsi;
    // The page number may come back from the PDF with or without blanks round the slash, so both
    // forms count.
    EXPECT_TRUE(m.contains(QStringLiteral("1 / 1")) || m.contains(QStringLiteral("1/1"))) << hepsi;
}

// Forty names fill the ten signature lines; a forty-first (the chairman, last) is left out, and
// the lines stand apart from one another.
TEST_F(UyeEkranlari, DecisionPrintSignsFortyNamesOnTenLines) {
    TUye_Defter_Karar_Giris_Sanal d;
    QStringList azalar;
    // Forty names at four to a line fill ten lines exactly, so the chairman, who signs last, would
    // need an eleventh.
    for (int i = 1; i <= 40; ++i)
        azalar << QStringLiteral("Aza%1").arg(i);
    d.aKatilanlar->setPlainText(azalar.join(u','));
    d.aBaskan->setText(QStringLiteral("Başkan Kırk Bir"));
    FrxCxReport::TfrxcxReport rapor;
    d.RaporuHazirla(rapor);
    const QStringList m = PdfSatirlari(rapor, QStringLiteral("karar-40"));
    const std::string hepsi = m.join(u'\n').toStdString();
    // Positions of the first and the tenth signature line. Nine steps lie between them, and the
    // last check asks for at least two text lines per step, 18 in all.
    int ilk = -1, son = -1;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] == QStringLiteral("Aza1 Aza2 Aza3 Aza4")) ilk = i;
        if (m[i] == QStringLiteral("Aza37 Aza38 Aza39 Aza40")) son = i;
    }
    ASSERT_GE(ilk, 0) << hepsi;
    ASSERT_GT(son, ilk) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Aza5 Aza6 Aza7 Aza8"))) << hepsi;
    EXPECT_FALSE(m.join(u' ').contains(QStringLiteral("Başkan Kırk Bir Aza")));
    // The chairman's name may still appear in the line about the meeting. A line that consists of
    // the name alone would be a signature, so just those are counted.
    int imzaBaskan = 0;
    for (const QString& s : m)
        imzaBaskan += s == QStringLiteral("Başkan Kırk Bir") ? 1 : 0;
    EXPECT_EQ(imzaBaskan, 0) << hepsi;
    // Four line breaks between two lines of names leave blank lines for the signatures.
    EXPECT_GE(son - ilk, 9 * 2) << hepsi;
}

// "&Sorgula" fills the names and the home address of a found person and changes nothing otherwise;
// the card prints its stored row (not unsaved changes, never the password) and tells the prints
// its identity number only when it is all digits.
TEST_F(UyeEkranlari, MemberCardLooksTheIdentityUpAndPrintsTheStoredMember) {
    Kart->KaydiYukle(-1);
    ASSERT_TRUE(Kart->findChild<QPushButton*>(QStringLiteral("btnTcSorgula")));
    ASSERT_TRUE(Kart->findChild<QPushButton*>(QStringLiteral("btnYazdir")));
    QString sorulan;
    bool bulunsun = false;
    // Stands in for the identity lookup. It fills in a whole person and returns true in both
    // rounds, and Basarili alone says whether the person was found. The first round thus shows
    // that the card ignores the names when that flag is false.
    Kart->MukellefSorgusu = [&](const QString& No, ENoterServisleri::TTCKimlikBilgisi& b) {
        sorulan = No;
        b.Basarili = bulunsun;
        b.Adi = QStringLiteral("MEHMET");
        b.Soyadi = QStringLiteral("ÇELİK");
        b.BabaAdi = QStringLiteral("OSMAN");
        b.IkametgahAdresi.MahalleSemt = QStringLiteral("CUMHURİYET MAH.");
        b.IkametgahAdresi.Il = QStringLiteral("ANKARA");
        b.IkametgahAdresi.Ilce = QStringLiteral("ÇANKAYA");
        return true;
    };
    Editor("NC_TCKIMLIK")->SetEditValue(Variant(QStringLiteral("12345678901")));
    // A foreign country is set beforehand so that the change can be seen: a person who is found
    // brings a home address, and the country goes back to "TÜRKİYE".
    Editor("AD_ULKE")->SetEditValue(Variant(QStringLiteral("ALMANYA")));
    EXPECT_FALSE(Kart->TcSorgula());
    EXPECT_EQ(sorulan, QStringLiteral("12345678901"));
    EXPECT_TRUE(Editor("NC_ADI")->EditValue().toString().isEmpty());
    bulunsun = true;
    EXPECT_TRUE(Kart->TcSorgula());
    EXPECT_EQ(Editor("NC_ADI")->EditValue().toString(), QStringLiteral("MEHMET"));
    EXPECT_EQ(Editor("NC_BABA_ADI")->EditValue().toString(), QStringLiteral("OSMAN"));
    EXPECT_EQ(Editor("AD_MAHALLE")->EditValue().toString(), QStringLiteral("CUMHURİYET MAH."));
    EXPECT_EQ(Editor("AD_ILCE")->EditValue().toString(), QStringLiteral("ÇANKAYA"));
    EXPECT_EQ(Editor("AD_ULKE")->EditValue().toString(), QStringLiteral("TÜRKİYE"));
    Kart->MukellefSorgusu = nullptr;
    EXPECT_EQ(UyeKartiTcKimlikNo(), QStringLiteral("12345678901"));
    Kart->KomutCalistir(kkKayit);
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    // The value is written directly into the stored row, which is the row the report reads. The
    // last check of the printed text then shows that the column is left out.
    Calistir(QStringLiteral("UPDATE UYE SET INT_SIFRESI = 'gizli-ozet'"));

    // Changes the editor after the save and does not store it. The print has to show MEHMET from
    // the database and not this text.
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("KAYDEDİLMEDİ")));
    FrxCxReport::TfrxcxReport rapor;
    Kart->RaporuHazirla(rapor);
    const QStringList m = PdfSatirlari(rapor, QStringLiteral("uye-karti"));
    const std::string hepsi = m.join(u'\n').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("ÜYE KARTI"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("T.C. Kimlik No 12345678901"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Adı (Unvanı) MEHMET"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("İlçe ÇANKAYA"))) << hepsi;
    EXPECT_FALSE(m.join(u' ').contains(QStringLiteral("KAYDEDİLMEDİ"))) << hepsi;
    EXPECT_FALSE(m.join(u' ').contains(QStringLiteral("gizli-ozet"))) << hepsi;

    // A text that is not all digits names no photo file.
    Editor("NC_TCKIMLIK")->SetEditValue(Variant(QStringLiteral("../x")));
    EXPECT_TRUE(UyeKartiTcKimlikNo().isEmpty());
}

// An accrual and a receipt print only once stored and unchanged; the slip shows the document, the
// member and the balance after and before it (the receipt's previous balance adds its amount back).
TEST_F(UyeEkranlari, DuesSlipsPrintTheStoredDocumentWithTheBalanceBeforeAndAfter) {
    Uye(8, "ZEYNEP ÖZ", "88888888888", "5320000008");
    Calistir(QStringLiteral("DELETE FROM KASA"));
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'MERKEZ KASA')"));
    TUye_Tahakkuk_Girisi t;
    t.aUye()->TcYaz(QStringLiteral("88888888888"));
    t.aTutar()->SetValue(Currency(150));
    t.aTarih()->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    Mesaj().Mesajlar.clear();
    // The slip is complete but not stored, so printing is refused with a message. The same call
    // succeeds right after the save.
    EXPECT_FALSE(t.Yazdirilabilir());
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız.")});
    ASSERT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(t.Yazdirilabilir());
    // The amount on the screen now differs from the stored 150, so the slip counts as changed and
    // may not be printed. The stored amount is put back before the report is built.
    t.aTutar()->SetValue(Currency(160));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(t.Yazdirilabilir());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("DEĞİŞTİRİLMİŞ KAYIT!")));
    t.aTutar()->SetValue(Currency(150));
    // An accrual raises the balance, so the one before it is the balance less its amount: 150 -
    // 150 = 0.
    FrxCxReport::TfrxcxReport tr;
    t.RaporuHazirla(tr);
    QStringList m = PdfSatirlari(tr, QStringLiteral("tahakkuk"));
    std::string hepsi = m.join(u'\n').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("ÜYE AİDAT TAHAKKUKU"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Adı Soyadı : ZEYNEP ÖZ T.C. Kimlik No : 88888888888"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Tutar : 150,00"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Önceki Bakiye : 0,00 Son Bakiye : 150,00"))) << hepsi;

    TUye_Tahsilat_Aidat r;
    r.aUye()->TcYaz(QStringLiteral("88888888888"));
    r.aKasa()->SetEditText(QStringLiteral("K1"));
    r.aTutar()->SetValue(Currency(100));
    ASSERT_TRUE(r.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    ASSERT_TRUE(r.Yazdirilabilir());
    // A receipt lowers the balance, so the sum goes the other way than for an accrual: 50 is left
    // after it, and 50 + 100 = 150 is the balance before.
    FrxCxReport::TfrxcxReport rr;
    r.RaporuHazirla(rr);
    m = PdfSatirlari(rr, QStringLiteral("tahsilat"));
    hepsi = m.join(u'\n').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("ALINDI BELGESİ"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Tutar : 100,00"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Önceki Bakiye : 150,00 Son Bakiye : 50,00"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("Borç Bakiyesi"))) << hepsi;
}

// The register page prints whole: its heading, the member's fields and the lines with the running
// balance on its side.
TEST_F(UyeEkranlari, MemberRegisterPrintsTheWholePage) {
    Uye(3, "VELİ KAYA", "33333333333", "5321112233");
    // The payment is 50 with payment type 0, and the page shows the yearly pledge as 600,00, which
    // is twelve times that amount.
    Calistir(QStringLiteral("UPDATE UYE SET NC_BABA_ADI = 'HASAN', ODEME_TIPI = 0, ODEME_TUTARI = 50"));
    Calistir(
        QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BELGE_NO, "
                       "BORC, ALACAK) VALUES (1, 61, 34, '3', '2026-01-10', 'T-1', 150, 0)"));
    // The payment is larger than the debt so that the running balance changes sign: 150 after the
    // first line, then 150 - 200 = -50 after the second.
    Calistir(
        QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, BELGE_NO, "
                       "BORC, ALACAK) VALUES (2, 60, 34, '3', '2026-02-10', 'M-1', 0, 200)"));
    TUye_Defter_UyeKayit s;
    // Setting the number loads the page, so the report has the member's data when it is built.
    s.aUyeNo->setValue(3);
    FrxCxReport::TfrxcxReport rapor;
    s.RaporuHazirla(rapor);
    const QStringList m = PdfSatirlari(rapor, QStringLiteral("kayit-defteri"));
    const std::string hepsi = m.join(u'\n').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("ÜYE KAYIT DEFTERİ"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("ÜYE NO / SAYFA NO : 0003"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("ADI SOYADI : VELİ KAYA"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("BABA ADI : HASAN"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("YILLIK AİDAT TAAHÜDÜ : 600,00"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("T.C. Kimlik No. : 33333333333"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("ÜYE AİDATI TAHSİLATI"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("1. 10.01.2026 Aidat Tahakkuku T-1 150,00 150,00"))) << hepsi;
    EXPECT_TRUE(m.contains(QStringLiteral("2. 10.02.2026 Aidat Tahsilatı M-1 200,00 -50,00"))) << hepsi;
}

} // namespace

namespace {

// Accruals of 100 due in January, February and March with 150 paid leave March 100 and February 50
// open; the dues table sums them per member (by flat) and period, and the view in front is printed.
TEST_F(UyeEkranlari, UnpaidDuesListTheOpenLinesAndTableThemByMemberAndPeriod) {
    Uye(4, "DENİZ", "44444444444", "5320000004");
    Uye(5, "EMRE", "55555555551", "5320000005");
    Calistir(QStringLiteral("UPDATE UYE SET APT_DAIRE = '12', NC_SOYADI = 'AK' WHERE UY_UYE_NO = 4"));
    Calistir(QStringLiteral("UPDATE UYE SET APT_DAIRE = '3', NC_SOYADI = 'SU' WHERE UY_UYE_NO = 5"));
    int id = 0;
    const auto satir = [&](const char* Uye, int Kod, int Ay, const char* Donem, int Borc, int Alacak) {
        // The month is used for both the date and the due date and is padded to two digits, so
        // month 1 gives 2026-01-01. The ids are counted up by the lambda itself.
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, UYE_NO, TARIH, VADE, "
                           "KOD, BORC, ALACAK) VALUES (%1, %2, 34, '%3', '2026-%4-01', '2026-%4-01', "
                           "'%5', %6, %7)")
                .arg(++id)
                .arg(Kod)
                .arg(QLatin1String(Uye))
                .arg(Ay, 2, 10, QLatin1Char('0'))
                .arg(QLatin1String(Donem))
                .arg(Borc)
                .arg(Alacak));
    };
    satir("4", 61, 1, "2026-01", 100, 0);
    satir("4", 61, 2, "2026-02", 100, 0);
    satir("4", 61, 3, "2026-03", 100, 0);
    // The payment names no period, so it is set against the oldest accruals first: 100 closes
    // January and the other 50 pays half of February.
    satir("4", 60, 3, "", 0, 150);
    satir("5", 61, 2, "2026-02", 80, 0);
    TUye_OdenmemisAidatlar e;
    e.aHesapTarihi->SetDate(TDateTime::fromQDate(QDate(2026, 4, 1)));
    e.Hazirla();
    TcxGridTableView* g = e.Grid();
    ASSERT_EQ(g->RecordCount(), 3);
    QStringList acik;
    for (int r = 0; r < g->RecordCount(); ++r)
        acik << g->DisplayText(r, g->ColumnByName(QStringLiteral("UYE_NO"))->Index()) + u' ' +
                    g->DisplayText(r, g->ColumnByName(QStringLiteral("DONEM"))->Index()) + u' ' +
                    g->Value(r, g->ColumnByName(QStringLiteral("BORC"))->Index()).toString();
    // The order of the rows is not what is tested here, so they are sorted before the comparison.
    acik.sort();
    EXPECT_EQ(acik, (QStringList{QStringLiteral("4 2026-02 50"), QStringLiteral("4 2026-03 100"),
                                 QStringLiteral("5 2026-02 80")}));

    // An empty key list stands for the total along that axis: DENİZ owes 50 + 100 = 150 over all
    // periods, February comes to 50 + 80 = 130 over both members, and the whole table to 230.
    TcxPivotGridModel* p = e.aAidatTablosu->Model();
    EXPECT_DOUBLE_EQ(
        p->Deger({QStringLiteral("12"), QStringLiteral("DENİZ AK")}, {QStringLiteral("2026-02")}, 0), 50);
    EXPECT_DOUBLE_EQ(p->Deger({QStringLiteral("12"), QStringLiteral("DENİZ AK")}, {}, 0), 150);
    EXPECT_DOUBLE_EQ(p->Deger({}, {QStringLiteral("2026-02")}, 0), 130);
    EXPECT_DOUBLE_EQ(p->Deger({}, {}, 0), 230);
    // January is paid in full and has no open line, so it gets no column; February and March
    // remain.
    ASSERT_EQ(p->SutunAnahtarlari().size(), 2u);
    // The flat and the name in columns of their own, then the periods; the periods' grand total
    // and the members' grand total each under its own caption.
    const auto metin = [p](int r, int c) { return p->data(p->index(r, c)).toString(); };
    // Five columns are the flat, the name, two periods and the total; three rows are two members
    // and the total line.
    ASSERT_EQ(p->columnCount(), 5);
    ASSERT_EQ(p->rowCount(), 3);
    EXPECT_EQ((QStringList{
                  p->headerData(0, Qt::Horizontal).toString(), p->headerData(1, Qt::Horizontal).toString(),
                  p->headerData(2, Qt::Horizontal).toString(), p->headerData(4, Qt::Horizontal).toString()}),
              (QStringList{"Daire No", "Adı Soyadı", "2026-02\nTutar", "Toplam\nTutar"}));
    // Flat 3 comes before flat 12, so flats are ordered as numbers. As texts "12" would come
    // first.
    EXPECT_EQ((QStringList{metin(0, 0), metin(0, 1), metin(0, 2), metin(0, 4)}),
              (QStringList{"3", "EMRE SU", "80,00", "80,00"}));
    EXPECT_EQ((QStringList{metin(1, 0), metin(1, 1), metin(1, 3)}),
              (QStringList{"12", "DENİZ AK", "100,00"}));
    EXPECT_EQ((QStringList{metin(2, 0), metin(2, 1), metin(2, 4)}),
              (QStringList{"Alt Toplamlar", "", "230,00"}));

    // The view in front is printed, with its title.
    EXPECT_EQ(e.FrameKontrol1->YazdirmaAyarlari.cxControl.data(), g->Site());
    // Turning to the other view must also exchange the control that the print command uses and the
    // title, or the list would be printed under the table's name.
    e.Gorunumler->setCurrentIndex(1);
    EXPECT_EQ(e.FrameKontrol1->YazdirmaAyarlari.cxControl.data(), e.aAidatTablosu);
    EXPECT_EQ(e.RaporDegiskenleri().value(QStringLiteral("RaporAdi")).toString(),
              QStringLiteral("ÖDENMEMİŞ AİDATLAR RAPORU (ÖZET)"));
}

} // namespace

namespace {

// The period of an accrual is a member-period group: leaving the field names it, a stored accrual
// shows it again, and the bulk accrual's empty description takes the name.
TEST_F(UyeEkranlari, AccrualPeriodsAreMemberPeriodGroupsShownByName) {
    Calistir(QStringLiteral("DELETE FROM GRUPLAR"));
    Calistir(QStringLiteral(
        "INSERT INTO GRUPLAR (GRUP_KODU, GRUP_ADI, GRUP_TURU) VALUES ('2026-04', 'Nisan 2026 Aidatı', 42)"));
    Uye(9, "FATMA", "99999999999", "5320000009");
    TUye_Tahakkuk_Girisi t;
    t.aUye()->TcYaz(QStringLiteral("99999999999"));
    t.aDonem()->SetEditText(QStringLiteral("2026-04"));
    t.aDonem()->OnExit(t.aDonem());
    EXPECT_EQ(t.aDonemAdi()->Caption(), QStringLiteral("Nisan 2026 Aidatı"));
    t.aTutar()->SetValue(Currency(100));
    ASSERT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = t.IslemID();
    t.Yeni();
    // Yeni has to empty the name too, or the check after Ac could pass with a name left over from
    // before.
    EXPECT_TRUE(t.aDonemAdi()->Caption().isEmpty());
    t.Ac(id);
    EXPECT_EQ(t.aDonem()->EditText(), QStringLiteral("2026-04"));
    EXPECT_EQ(t.aDonemAdi()->Caption(), QStringLiteral("Nisan 2026 Aidatı"));

    TUye_Tahakkuk_Toplu b;
    b.aDonem->SetEditText(QStringLiteral("2026-04"));
    b.aDonem->OnExit(b.aDonem);
    EXPECT_EQ(b.aAciklama->text(), QStringLiteral("Nisan 2026 Aidatı"));
    // A description of the user's own must survive a second exit from the period field; the name
    // goes in just while the description is empty.
    b.aAciklama->setText(QStringLiteral("Kendi açıklamam"));
    b.aDonem->OnExit(b.aDonem);
    EXPECT_EQ(b.aAciklama->text(), QStringLiteral("Kendi açıklamam"));
}

} // namespace

namespace {

// The save command prints the stored slip when the firm asks for a print after saving, and a
// print that reached the preview starts a new slip when the firm asks for that; a save that fails
// prints nothing and leaves what was typed.
TEST_F(UyeEkranlari, DuesSlipsPrintOnSavingAndStartANewOneAfterPrinting) {
    Uye(6, "SEVGİ ER", "66666666661", "5320000006");
    Calistir(QStringLiteral("DELETE FROM KASA"));
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'MERKEZ KASA')"));
    auto sekme = std::make_unique<QWidget>(); // the print tab of the application menu
    FrxPreview::TBaskiOnIzleme* onizleme = FrxPreview::BaskiOnIzlemeOlustur(sekme.get());
    // The preview is reached through a global pointer. The guard sets it to null before it
    // destroys the tab that holds the preview, so no print can reach a deleted widget.
    FrxPreview::BaskiOnIzleme = onizleme;
    TScopeGuard birak([&] {
        FrxPreview::BaskiOnIzleme = nullptr;
        sekme.reset();
    });
    TUye_Tahakkuk_Girisi t;
    TUye_Tahsilat_Aidat r;
    // The screens are really shown because the amounts are typed with the keyboard further down,
    // and that needs a window that can become active.
    t.show();
    r.show();
    // The active screen's new-record command, as the main window gives it, recording what the
    // screen held when it came.
    struct TYeniKayit final : OrtakIslemler::TEkranGecisArayuzu {
        TUyeAidatBelgesi* Ekran = nullptr;
        // Starts the new slip when the command arrives and not before. A slip that is renewed
        // below therefore shows that the screen sent the command, and the loop sets Ekran so that
        // it reaches the right one.
        void YeniKayitKomutu() override {
            if (Ekran) Ekran->Yeni();
        }
    } yeniKayit;
    OrtakIslemler::EkranGecisleriAyarla(&yeniKayit);
    // Declared after yeniKayit and so destroyed before it, which takes the pointer back while the
    // object still exists.
    TScopeGuard gecisler([] { OrtakIslemler::EkranGecisleriAyarla(nullptr); });
    // One row holds the settings, the amount and what must follow. The second row asks for a new
    // slip after printing but does not print, so the accrual of 120 stays on the screen. An amount
    // of 0 stands for a save that is refused.
    const struct {
        TUyeAidatBelgesi* Ekran;
        const char *KaydetYazdir, *YazdirYeni;
        int Tutar;
        bool Basildi, Yenilendi;
        const char* Baslik;
        const char* KaydetYeni = "Hayır";
    } durumlar[] = {
        {&t, "Evet", "Evet", 150, true, true, "ÜYE AİDAT TAHAKKUKU"},
        {&t, "Hayır", "Evet", 120, false, false, ""},
        {&r, "Evet", "Hayır", 100, true, false, "ALINDI BELGESİ"},
        // A new slip after saving waits for the print of the saved one.
        {&r, "Evet", "Hayır", 90, true, true, "ALINDI BELGESİ", "Evet"},
        {&r, "Evet", "Evet", 0, false, false, ""}, // refused: nothing to save, nothing to print
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.KaydetYazdir) + " " + d.YazdirYeni + " " + std::to_string(d.Tutar));
        fAyarlar.Degerler.insert(QStringLiteral("KAYDET_YAZDIR"), Variant(QString::fromUtf8(d.KaydetYazdir)));
        fAyarlar.Degerler.insert(QStringLiteral("YAZDIRYENI"), Variant(QString::fromUtf8(d.YazdirYeni)));
        fAyarlar.Degerler.insert(QStringLiteral("KAYDET_YENI"), Variant(QString::fromUtf8(d.KaydetYeni)));
        // Empties the preview, so that pages found after the save come from this round and not
        // from the one before.
        onizleme->AktifRapor()->prepared().pages.clear();
        TUyeAidatBelgesi& e = *d.Ekran;
        yeniKayit.Ekran = &e;
        e.Yeni();
        e.aUye()->TcYaz(QStringLiteral("66666666661"));
        // The accrual has no cash-box field and returns null here.
        if (e.aKasa()) e.aKasa()->SetEditText(QStringLiteral("K1"));
        e.activateWindow();
        // Key presses go to the widget with the focus, and that is sure only once the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        e.aTutar()->setFocus();
        // Selects the old amount so that the typed digits replace it. The Tab key then leaves the
        // field, and the value is checked before the save so that a typing problem is not taken
        // for a saving problem.
        e.aTutar()->SelectAll();
        QTest::keyClicks(TestSupport::odaktaki(), QString::number(d.Tutar));
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
        ASSERT_EQ(e.aTutar()->Value(), Currency(d.Tutar));
        const int belgeler = Say(QStringLiteral("ISLEMLISTE"));
        Mesaj().Mesajlar.clear();
        e.FrameKontrol1->Kayit();
        const QString basilan = OnizlemeMetni(*onizleme);
        // A save adds one document, and a refused one leaves the count as it was.
        EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), belgeler + (d.Tutar > 0 ? 1 : 0));
        if (d.Basildi) {
            EXPECT_TRUE(basilan.contains(QString::fromUtf8(d.Baslik))) << basilan.toStdString();
            EXPECT_TRUE(basilan.contains(QStringLiteral("Tutar : %1,00").arg(d.Tutar)))
                << basilan.toStdString();
        } else {
            EXPECT_TRUE(basilan.isEmpty()) << basilan.toStdString();
        }
        if (d.Yenilendi) {
            EXPECT_LT(e.IslemID(), 1);
            EXPECT_EQ(e.aTutar()->Value(), Currency());
            EXPECT_TRUE(e.aAciklama()->text().isEmpty());
        } else {
            EXPECT_EQ(e.aTutar()->Value(), Currency(d.Tutar));
            // A stored slip that stays on the screen keeps its id, while a refused one has no id
            // above 0 but still shows the typed amount.
            EXPECT_EQ(e.IslemID() > 0, d.Tutar > 0);
        }
        if (d.Tutar == 0) {
            // Both messages are expected, in this order: the save is refused for the missing
            // amount, and the print that follows is refused because the slip is not stored.
            EXPECT_EQ(
                Mesaj().Mesajlar,
                (QStringList{QStringLiteral("DİKKAT !|Boş Kayıt Yapılamaz"),
                             QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız.")}));
        }
    }
    // Printed by hand, the stored accrual that stayed on the screen goes and a new one comes.
    const int id = t.IslemID();
    // The second row left the accrual of 120 on this screen, and the later rows used the receipt.
    // The last row set YAZDIRYENI to "Evet", so printing by hand now starts a new slip, while the
    // printed one stays in the database.
    ASSERT_GT(id, 0);
    t.FrameKontrol1->Yazdir();
    EXPECT_TRUE(OnizlemeMetni(*onizleme).contains(QStringLiteral("Tutar : 120,00")));
    EXPECT_LT(t.IslemID(), 1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID = %1").arg(id)), 1);
}

} // namespace
