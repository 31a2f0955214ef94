// The cheque slip screens on a real firm-year database, offscreen: cheques typed into an entry
// slip are stored with their documents; an endorsement takes them, loses a line and is opened
// again; refusals are told in the message box and change nothing.
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/KambiyoRaporlari.h"
#include "modules/cheques/screens/Form_CekListe.h"
#include "modules/cheques/screens/Form_KambiyoEkle.h"
#include "modules/cheques/screens/Form_KambiyoSeriEkle.h"
#include "modules/cheques/screens/Frame_KambiyoBordrosu.h"
#include "modules/cheques/screens/KambiyoModulu.h"
#include "modules/common/Ortak.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace KambiyoKurallari;

namespace {

// A whole-day date. The tests compare it with dates read back from grids and report fields, so it
// carries no time part.
TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

// Answers the next modal dialog of type D: Doldur fills it, then the button named Dugme is
// clicked (a second button, when given, closes a dialog that stayed open).
template <class D>
void DiyaloguYanitla(std::function<void(D*)> Doldur, const char* Dugme, const char* Sonra = nullptr) {
    // The zero timer only queues the answer, so this helper has to be called before the call that
    // opens the dialog. That call then blocks in the dialog's own event loop, where the timer
    // fires. The lambda copies its captures because the helper has long returned by then.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        // ASSERT leaves this lambda and not the test that queued it, so the test goes on after its
        // Ekle() or SeriEkle() call and makes its own checks there.
        ASSERT_NE(d, nullptr);
        if (Doldur) Doldur(d);
        // The button is found by its object name. click() runs the connected slots before it
        // returns, so the visibility test on the next line already sees whether the dialog
        // accepted the answer.
        d->template findChild<QPushButton*>(QLatin1String(Dugme))->click();
        if (Sonra && d->isVisible()) d->template findChild<QPushButton*>(QLatin1String(Sonra))->click();
    });
}

// Each test starts with empty slip and cheque tables, with the session pointing at the test
// database and with the message box replaced by a recorder. The tests can therefore count rows
// over whole tables and read a refusal as text.
class KambiyoBordroEkrani : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO"});
        // The session is global to the program, so the previous database pointer is kept here and
        // put back in TearDown.
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the recorder is detached while fMesaj still exists, and the
        // session lets go of the test database before the base class tears down.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    // Writes a cell straight into the grid's data. The column's own Index() is used, so the tests
    // do not depend on the order in which a slip kind creates its columns.
    static void Hucre(TKambiyoBordroEkrani& E, int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
        E.grListe->SetValue(Satir, Sutun->Index(), Deger);
    }
    // Gives the first value of a query as an integer. It serves for counts and also for reading
    // one column of one row, such as SONDURUM.
    int Say(const QString& Sql) { return BelgeTest::Deger(Db(), Sql).toInt(); }

    KartTest::TSoruluMesajlar fMesaj;
    fb::Database* fOnceki = nullptr;
};

// One pair of cheques is followed through its life: refused while the slip is empty, stored,
// endorsed, one of them taken back, and the rest protected from deletion. The steps build on each
// other's rows, so their order matters.
TEST_F(KambiyoBordroEkrani, ChequesTypedIntoAnEntrySlipAreStoredAndAnEndorsementMovesThem) {
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    EXPECT_EQ(giris.FrameKontrol1->Baslik, "ÇEK GİRİŞ (MÜŞTERİ)");
    // An empty slip is refused with the program's message.
    giris.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("B1")));
    // The account and the document number are already filled in, which leaves the missing lines as
    // the reason for the refusal. Exactly one message is expected.
    EXPECT_FALSE(giris.Kaydet());
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_EQ(fMesaj.Mesajlar[0], "DİKKAT !|Boş Kayıt Yapılamaz Çek eklemek için (Alt+Insert) Basınız...");

    for (int i = 0; i < 2; ++i) {
        // The answer is queued again on each turn because the timer fires once. The number "x" is
        // a filler, replaced below when the cells are written.
        DiyaloguYanitla<TKambiyoEkleFormu>([](TKambiyoEkleFormu* d) { d->aCekNo->setText("x"); }, "btnTamam");
        giris.Ekle();
    }
    ASSERT_EQ(giris.grListe->RecordCount(), 2);
    for (int r = 0; r < 2; ++r) {
        // Row 0 becomes 001 with an amount of 500, row 1 becomes 002 with 1000. The later messages
        // name the cheques by these numbers.
        Hucre(giris, r, giris.grBelgeNo, Variant(QStringLiteral("00%1").arg(r + 1)));
        // The grid holds a date as the plain number inside TDateTime, hence .value here and the
        // conversion back wherever a date cell is read.
        Hucre(giris, r, giris.grVadesi, Variant(TDateTime::fromQDate(QDate(2024, 6, 30)).value));
        Hucre(giris, r, giris.grTutar, Variant(Currency(500 * (r + 1))));
    }
    ASSERT_TRUE(giris.Kaydet());
    EXPECT_GT(giris.FrameKontrol1->IslemID, 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE SONDURUM = 0 AND KAMBIYO_TURU = 0"), 2);
    // Two cheques leave four rows in ISLEMLER under the slip's id, so the count follows the lines
    // at two rows for each.
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1")
                      .arg(giris.FrameKontrol1->IslemID)),
              4);
    // Saving writes the database ids back into the grid's id column. The endorsement below picks
    // the cheques by these ids, so they can be read only after Kaydet().
    const int k1 = giris.grListe->Value(0, giris.grID->Index()).toInt();
    const int k2 = giris.grListe->Value(1, giris.grID->Index()).toInt();
    EXPECT_GT(k1, 0);
    EXPECT_GT(k2, 0);

    TAlinanCek ciro(AlinanCek::BFCekCikisCiro);
    ciro.aCariKodu->SetEditValue(Variant(QStringLiteral("320 01")));
    ciro.aBelgeNo->SetEditValue(Variant(QStringLiteral("C1")));
    // k1 is passed twice on purpose: a cheque already on the slip is not added again, so three ids
    // give two lines.
    ciro.BelgeleriEkle({k1, k2, k1});
    ASSERT_EQ(ciro.grListe->RecordCount(), 2);
    // An endorsement moves cheques that already exist, so their amounts cannot be edited on its
    // lines.
    EXPECT_TRUE(ciro.grListe->Columns(ciro.grTutar->Index())->ReadOnly());
    ASSERT_TRUE(ciro.Kaydet());
    const int ciroID = ciro.FrameKontrol1->IslemID;
    // Endorsing changes the cheque's own record: SONDURUM goes from 0 to 1 and CIRO_KOD takes the
    // account of the endorsement slip.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE SONDURUM = 1 AND CIRO_KOD = '320 01'"), 2);

    // Removing the first line (after its question) puts that cheque back in the portfolio.
    fMesaj.Mesajlar.clear();
    // Cikar() works on the focused row, so row 0, the cheque 001 with id k1, is chosen first.
    ciro.grListe->SetFocusedRecordIndex(0);
    ciro.Cikar();
    // Only the first message is pinned. It is a question, and the line count below shows that the
    // recorder's answer let the removal go ahead.
    ASSERT_FALSE(fMesaj.Mesajlar.isEmpty());
    EXPECT_EQ(fMesaj.Mesajlar[0], "DİKKAT|001 Nolu kambiyo evrağı çıkartılacaktır. Onaylıyormusunuz.");
    EXPECT_EQ(ciro.grListe->RecordCount(), 1);
    // The cheque's state is back to 0 in the database although the slip was not saved again:
    // removing a stored line takes effect at once.
    EXPECT_EQ(Say(QStringLiteral("SELECT SONDURUM FROM KAMBIYO WHERE ID = %1").arg(k1)), 0);

    // The entry slip cannot go while the endorsement holds a cheque; nothing is deleted.
    fMesaj.Mesajlar.clear();
    // k1 is free again but k2 is still endorsed, so the refusal names 002. Both KAMBIYO rows must
    // survive, including the one that nothing holds any more.
    giris.Sil();
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesaj.Mesajlar[0].startsWith("DİKKAT|002 Nolu kambiyo evrağı bu işlemden sonra"));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 2);

    // Opened again on another screen of its kind, the endorsement shows its one line.
    TAlinanCek acilan(AlinanCek::BFCekCikisCiro);
    // A new screen object is used so that what it shows has to come from the database and not from
    // the fields of the slip saved above.
    acilan.Ac(ciroID);
    ASSERT_EQ(acilan.grListe->RecordCount(), 1);
    EXPECT_EQ(acilan.grListe->Value(0, acilan.grID->Index()).toInt(), k2);
    EXPECT_EQ(acilan.aCariKodu->EditText().trimmed(), "320 01");
}

// Follows the two ways of adding lines, one cheque at a time and a numbered run, and then edits a
// line whose cheque a later slip has used.
TEST_F(KambiyoBordroEkrani, TheEntryDialogPutsOneChequeOnTheSlipAndTheSerialDialogARun) {
    BelgeTest::Calistir(Db(),
                        {"DELETE FROM CARI", "INSERT INTO CARI (KODU, UNVANI) VALUES ('120 01', 'ABC LTD')"});
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    giris.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("B2")));
    // The slip's date is what the due dates below are chosen around: 20 and 31 January lie after
    // it, 10 January before it.
    giris.aTarih->SetDate(Gun(2024, 1, 15));
    // A new cheque starts with the account's title as drawer and endorser; cancelling adds nothing.
    QString kesideci, ciroEden;
    DiyaloguYanitla<TKambiyoEkleFormu>(
        [&](TKambiyoEkleFormu* d) {
            // The proposed texts are copied out and checked after Ekle() returns. Capturing by
            // reference works because Ekle() blocks until the dialog closes, while the locals are
            // still alive.
            kesideci = d->aKesideci->text();
            ciroEden = d->aCiroEden->text();
        },
        "btnIptal");
    giris.Ekle();
    EXPECT_EQ(kesideci, "ABC LTD");
    EXPECT_EQ(ciroEden, "ABC LTD");
    EXPECT_EQ(giris.grListe->RecordCount(), 0);

    DiyaloguYanitla<TKambiyoEkleFormu>(
        [](TKambiyoEkleFormu* d) {
            d->aCekNo->setText("0097");
            d->aVadesi->SetDate(Gun(2024, 1, 20));
            d->aBanka->setText("ZİRAAT");
            d->aTutar->setValue(750);
        },
        "btnTamam");
    giris.Ekle();
    ASSERT_EQ(giris.grListe->RecordCount(), 1);
    EXPECT_EQ(giris.grListe->Value(0, giris.grBelgeNo->Index()).toString(), "0097");
    EXPECT_EQ(giris.grListe->Value(0, giris.grBanka->Index()).toString(), "ZİRAAT");
    // The drawer was not typed in this dialog, so the line carries the proposal taken from the
    // account's title.
    EXPECT_EQ(giris.grListe->Value(0, giris.grKesideci->Index()).toString(), "ABC LTD");

    // A backdated series is refused and the dialog stays open; with no period the table stays
    // empty; then 0098..0100 monthly from 31 January.
    DiyaloguYanitla<TAlinanCek_SeriCekEkle>(
        [&](TAlinanCek_SeriCekEkle* d) {
            // No period is chosen when the dialog opens. Creating the run in that state has to
            // leave the table empty, which the row count after the first click shows.
            EXPECT_EQ(d->aPeriyod->currentIndex(), -1);
            d->aCekNo->setText("0098");
            d->aVadesi->SetDate(Gun(2024, 1, 31));
            d->aSayi->setValue(3);
            d->aTutar->setValue(1000);
            d->findChild<QPushButton*>("btnOlustur")->click();
            EXPECT_EQ(d->grListe->RecordCount(), 0);
            // Index 0 is the monthly period. The table is built with the valid date of 31 January,
            // and only then is the date field set back to 10 January to provoke the refusal on
            // saving.
            d->aPeriyod->setCurrentIndex(0);
            d->findChild<QPushButton*>("btnOlustur")->click();
            d->aVadesi->SetDate(Gun(2024, 1, 10));
            // Cleared so that the count below sees the message of this one click and nothing that
            // creating the table may have recorded.
            fMesaj.Mesajlar.clear();
            d->findChild<QPushButton*>("btnKaydet")->click();
            EXPECT_TRUE(d->isVisible());
            ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
            EXPECT_TRUE(fMesaj.Mesajlar[0].startsWith("DİKKAT !|Geriye dönük vade tarihi girdiniz."));
            // The valid date is restored last, because the helper clicks btnKaydet once more after
            // this lambda and that click has to succeed.
            d->aVadesi->SetDate(Gun(2024, 1, 31));
        },
        "btnKaydet");
    giris.SeriEkle();
    ASSERT_EQ(giris.grListe->RecordCount(), 4);
    // Each due date is counted from the one before it, not from the first. 31 January plus a month
    // is cut to 29 February in the leap year 2024, and a month later gives 29 March, not 31 March.
    const TDateTime vadeler[] = {Gun(2024, 1, 31), Gun(2024, 2, 29), Gun(2024, 3, 29)};
    for (int r = 1; r < 4; ++r) {
        // Row 0 is the single cheque 0097. Rows 1 to 3 are the run: 97 + 1 padded to four digits
        // is 0098, and 97 + 3 is 0100, so the leading zeros survive the step to three digits.
        EXPECT_EQ(giris.grListe->Value(r, giris.grBelgeNo->Index()).toString(),
                  QStringLiteral("%1").arg(97 + r, 4, 10, QChar('0')));
        EXPECT_EQ(TDateTime(giris.grListe->Value(r, giris.grVadesi->Index()).toDouble()), vadeler[r - 1]);
        EXPECT_EQ(giris.grListe->Value(r, giris.grTutar->Index()).toCurrency(), Currency(1000));
        EXPECT_EQ(giris.grListe->Value(r, giris.grKesideci->Index()).toString(), "ABC LTD");
    }
    ASSERT_TRUE(giris.Kaydet());
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE SONDURUM = 0 AND KAMBIYO_TURU = 0"), 4);
    // The last cheque of the run carries the full 1000: the amount typed in the serial dialog is
    // for each cheque, not a total to be divided.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE BELGE_NO = '0100' AND TUTAR = 1000"), 1);

    // Once a later slip endorsed a cheque, its line opens with the amounts locked; the rest edits.
    const int k = giris.grListe->Value(1, giris.grID->Index()).toInt();
    TAlinanCek ciro(AlinanCek::BFCekCikisCiro);
    ciro.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    ciro.aBelgeNo->SetEditValue(Variant(QStringLiteral("C2")));
    ciro.aTarih->SetDate(Gun(2024, 1, 16));
    ciro.BelgeleriEkle({k});
    ASSERT_TRUE(ciro.Kaydet());
    bool kilitli = false;
    QString bilgi;
    DiyaloguYanitla<TKambiyoEkleFormu>(
        [&](TKambiyoEkleFormu* d) {
            kilitli = !d->aTutar->isEnabled() && !d->aTutarDoviz->isEnabled();
            bilgi = d->aBilgiMesaji->text();
            d->aNotlar->setText("düzeltildi");
            // A disabled spin box still accepts a value set from code. The 5 therefore does reach
            // the field, and the check for 1000 after Duzenle() proves that the line keeps its
            // stored amount and does not rely on the field being disabled.
            d->aTutar->setValue(5);
        },
        "btnTamam");
    // Duzenle() opens the focused row, so the focus must be on the endorsed cheque. Row 0 would
    // open 0097, which no later slip has used.
    giris.grListe->SetFocusedRecordIndex(1);
    giris.Duzenle();
    EXPECT_TRUE(kilitli);
    EXPECT_EQ(bilgi, "Bu kambiyo evrağı başka kayıtlarda kullanıldığı için Tutarlar düzeltilemez");
    EXPECT_EQ(giris.grListe->Value(1, giris.grNotlar->Index()).toString(), "düzeltildi");
    EXPECT_EQ(giris.grListe->Value(1, giris.grTutar->Index()).toCurrency(), Currency(1000));
    // Editing keeps the line tied to the same stored cheque; a new id here would cut it off from
    // the endorsement.
    EXPECT_EQ(giris.grListe->Value(1, giris.grID->Index()).toInt(), k);
}

// Covers what sets notes apart from cheques: the proposed number, the extra columns, their own
// pick list, the payer group and the rounding of foreign amounts. The inserted note S0041 is the
// number that the first proposal continues from.
TEST_F(KambiyoBordroEkrani, NoteDialogsProposeTheNextNumberAndKeepTheirOwnRounding) {
    BelgeTest::Calistir(
        Db(), {"INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO, SONDURUM) VALUES (900, 2, 'S0041', 0)"});
    TAlinanSenet giris(AlinanSenet::BFSenetGirisCari);
    giris.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    QStringList numaralar;
    for (int i = 0; i < 2; ++i) {
        DiyaloguYanitla<TKambiyoEkleFormu>(
            [&](TKambiyoEkleFormu* d) {
                // The proposal is read and accepted unchanged. The slip is not saved between the
                // two turns, so S0043 cannot come from the stored notes alone; the unsaved S0042
                // has to count as well.
                numaralar << d->aCekNo->text();
                d->aTutar->setValue(10);
            },
            "btnTamam");
        giris.Ekle();
    }
    EXPECT_EQ(numaralar, QStringList({"S0042", "S0043"}));

    // The note slip shows each line's payer and guarantor; the court is kept, not shown.
    ASSERT_NE(giris.grOdeyecekUnvan, nullptr);
    EXPECT_EQ(giris.grOdeyecekUnvan->Caption(), QStringLiteral("Ödeyecek"));
    EXPECT_TRUE(giris.grOdeyecekUnvan->Visible());
    EXPECT_TRUE(giris.grKefilUnvan->Visible());
    EXPECT_FALSE(giris.grMahkeme->Visible());
    // On an issued cheque slip this column does not exist and its pointer is null, so code shared
    // by the slip kinds has to test it before use.
    EXPECT_EQ(TVerilenCek(VerilenCek::FTCekKesidesi).grOdeyecekUnvan, nullptr);

    // The notes have their own list to pick from, with who is to pay each.
    TCekListe_Sanal* senetler = SenetListe_SanalOrnegi();
    EXPECT_NE(senetler, CekListe_SanalOrnegi());
    EXPECT_EQ(senetler->windowTitle(), QStringLiteral("SENET LİSTE"));
    EXPECT_EQ(senetler->Grid()->ColumnByName(QStringLiteral("grSenetListesiODEYECEK_UNVAN"))->Caption(),
              QStringLiteral("Ödeyecek"));

    // A received note's dialog takes its payer; an issued note's payer is the firm, so it has none.
    TKambiyoEkleFormu* alinan = KambiyoEkleFormu(2);
    auto* muhatap = alinan->findChild<QGroupBox*>(QStringLiteral("grOdeyecek"));
    ASSERT_NE(muhatap, nullptr);
    EXPECT_EQ(muhatap->title(), QStringLiteral("MUHATAP (ÖDEYECEK) BİLGİLERİ"));
    // isVisibleTo() is asked because this dialog is not on screen, where isVisible() would be
    // false for every child. It tells whether the group would show once the dialog does.
    EXPECT_TRUE(muhatap->isVisibleTo(alinan));
    // Hazirla() sets the dialog up for a new line and has to run before the fields are filled.
    // Satir() then reads the line from the fields without the dialog being opened.
    alinan->Hazirla(true, QString(), 0, 0, Currency(1), false, false, Gun(2024, 1, 1));
    alinan->aOdeyecekUnvan->setText(QStringLiteral("Deniz Ticaret"));
    alinan->aOdeyecekVergiTcNo->setText(QStringLiteral("9876543210"));
    EXPECT_EQ(alinan->Satir().OdeyecekUnvan, QStringLiteral("Deniz Ticaret"));
    EXPECT_EQ(alinan->Satir().OdeyecekVergiTC, QStringLiteral("9876543210"));
    EXPECT_FALSE(KambiyoEkleFormu(3)
                     ->findChild<QGroupBox*>(QStringLiteral("grOdeyecek"))
                     ->isVisibleTo(KambiyoEkleFormu(3)));

    // An issued note on a foreign slip keeps the plain product of the rate, a cheque rounds it.
    for (int tur : {1, 3}) {
        // Kinds 1 and 3 get the same input: 10.05 x 30.1234 = 302.74017. The issued note keeps
        // four decimals, 302.7402, and the cheque is rounded to two, 302.74.
        TKambiyoEkleFormu* f = KambiyoEkleFormu(tur);
        f->Hazirla(true, QString(), 1, 1, *Currency::tryParse("30.1234"), false, false, Gun(2024, 1, 1));
        // On a slip in foreign currency the local amount is worked out from the foreign one and
        // the rate, so it cannot be typed.
        EXPECT_FALSE(f->aTutar->isEnabled());
        f->aTutarDoviz->setValue(10.05);
        EXPECT_EQ(f->Satir().Tutar, *Currency::tryParse(tur == 3 ? "302.7402" : "302.74")) << tur;
    }
}

// The caption of the row that holds Alan in its group's form.
QString Baslik(QWidget* Alan) {
    auto* form = qobject_cast<QFormLayout*>(Alan->parentWidget()->layout());
    // A question mark tells "not in a form layout" apart from the empty text returned for a field
    // without a label, so a failing comparison shows which of the two happened.
    if (!form) return QStringLiteral("?");
    auto* etiket = qobject_cast<QLabel*>(form->labelForField(Alan));
    return etiket ? etiket->text() : QString();
}

// A received note's dialog: the payer comes from the account's card; what is typed into its print
// group goes with the note onto its form ("&Yazdır", the dialog stays open), and the note, stored
// with the slip, keeps its payer, court and notes.
TEST_F(KambiyoBordroEkrani, AReceivedNoteIsPrintedOnItsFormFromTheEntryDialogAndStoredWithItsPayer) {
    // The card is given in pieces so that the joining can be checked: three address parts become
    // one text separated by spaces, and the two telephones become 3642-5321.
    BelgeTest::Calistir(Db(),
                        {"DELETE FROM CARI",
                         "INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES2, ADRES_ILILCE, IS_TELEFONU1, "
                         "CEP_TELEFONU1, VERGI_NO_TCNO) VALUES ('120 01', 'Deniz Ticaret', 'Çarşı Cd.', "
                         "'No 3', 'Merkez/Çorum', '3642', '5321', '1112223334')"});
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    auto ortak = std::make_unique<OrtakIslemler::TOrtak>(&tasarim, nullptr);
    // Printing reaches the shared data through this global pointer, which here points to an object
    // owned by the test. It has to be cleared before that object goes away.
    OrtakIslemler::Ortak = ortak.get();
    QStringList gosterilen;
    // The hook stands in for showing the report. It counts the calls, and the tests read the
    // prepared data from the report's memory table.
    OrtakIslemler::RaporGosterKancasi = [&](report::Report&) { gosterilen << QStringLiteral("gösterildi"); };
    // The guard also runs when an ASSERT ends the test early. It is declared before the slip
    // screen, so the screen is destroyed first. Then the hook and the global pointer are cleared,
    // and the shared object goes before its data module loses the database.
    TScopeGuard birak([&] {
        OrtakIslemler::RaporGosterKancasi = nullptr;
        OrtakIslemler::Ortak = nullptr;
        ortak.reset();
        tasarim.SetDefaultDatabase(nullptr);
    });
    // A reference into the shared object, valid only until the guard resets it. Each print below
    // fills this same table.
    TMemData& m = ortak->Raporlar.RaporMemBelge;
    const auto alan = [&m](const char* Ad) { return m.FieldByName(QLatin1String(Ad)); };

    TAlinanSenet giris(AlinanSenet::BFSenetGirisCari);
    giris.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("SB1")));
    giris.aTarih->SetDate(Gun(2024, 2, 1));
    QString numara, odeyecek, adres, telefon, vergi, grupBasligi;
    QStringList basliklar, odemeSekilleri;
    bool acikKaldi = false;
    DiyaloguYanitla<TKambiyoEkleFormu>(
        [&](TKambiyoEkleFormu* d) {
            numara = d->aCekNo->text();
            odeyecek = d->aOdeyecekUnvan->text();
            adres = d->aOdeyecekAdres->text();
            telefon = d->aOdeyecekTelefon->text();
            vergi = d->aOdeyecekVergiTcNo->text();
            grupBasligi = d->grYazdir->title();
            for (QWidget* w : std::initializer_list<QWidget*>{d->aAlacakli, d->aNotlar, d->aDuzenlemeTarihi,
                                                              d->aOdemeSekli, d->aMahkeme}) {
                // The five fields must sit directly in the print group. The dialog is open at this
                // point, so isVisible() can be used here.
                EXPECT_EQ(w->parentWidget(), d->grYazdir) << w->objectName().toStdString();
                EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
                basliklar << Baslik(w);
            }
            for (int i = 0; i < d->aOdemeSekli->count(); ++i)
                odemeSekilleri << d->aOdemeSekli->itemText(i);
            d->aVadesi->SetDate(Gun(2024, 8, 15));
            d->aTutar->setFocus();
            d->aTutar->selectAll();
            // The decimal sign is taken from the spin box's own locale, so the typed text is read
            // as 12500.4 under a comma as well as under a point. selectAll() before it makes the
            // typing replace the old value.
            QTest::keyClicks(d->aTutar, QStringLiteral("12500") + d->aTutar->locale().decimalPoint() + u'4');
            QTest::keyClicks(d->aAlacakli, "Kavlor Ltd");
            QTest::keyClicks(d->aNotlar, "ilk taksit");
            QTest::keyClicks(d->aMahkeme, "Çorum");
            d->aOdemeSekli->setFocus();
            // Two presses of Down end on the second of the two entries, "Nakden", which is the
            // value expected on the form.
            QTest::keyClick(d->aOdemeSekli, Qt::Key_Down);
            QTest::keyClick(d->aOdemeSekli, Qt::Key_Down);
            QTest::keyClicks(d->aKefilUnvan, "Ali Kefil");
            // The print slot has finished when click() returns, so the visibility read next shows
            // that printing left the dialog open. The helper's btnTamam then closes it and adds
            // the line.
            d->findChild<QPushButton*>(QStringLiteral("btnYazdir"))->click();
            acikKaldi = d->isVisible();
        },
        "btnTamam");
    giris.Ekle();
    EXPECT_EQ(odeyecek, "Deniz Ticaret");
    EXPECT_EQ(adres, "Çarşı Cd. No 3 Merkez/Çorum");
    EXPECT_EQ(telefon, "3642-5321");
    EXPECT_EQ(vergi, "1112223334");
    EXPECT_EQ(grupBasligi, "Senet Yazdırılacaksa Aşağıdaki Bilgiler Doldurunuz...");
    EXPECT_EQ(
        basliklar,
        QStringList({"Lehdar (Alacaklı) :", "Açıklama :", "Düzenleme Tarihi :", "Ödeme Şekli :", "Mahkeme"}));
    EXPECT_EQ(odemeSekilleri, QStringList({"Malen", "Nakden"}));
    EXPECT_TRUE(acikKaldi);
    // One report for one click on btnYazdir; accepting the dialog afterwards does not show
    // another.
    EXPECT_EQ(gosterilen.size(), 1);

    // One row, the amount also in words; no date of issue typed: none on the form.
    ASSERT_EQ(m.RecordCount(), 1);
    m.First();
    EXPECT_FALSE(numara.isEmpty());
    // The form carries the proposed number although the note is not yet on the slip: the data
    // comes from the dialog's fields, not from a stored record.
    EXPECT_EQ(alan("SenetNo")->AsString(), numara);
    EXPECT_EQ(alan("Tutar")->AsCurrency(), *Currency::tryParse("12500.40"));
    EXPECT_EQ(alan("Yaziyla")->AsString(), "OnİkiBinBeşYüz TL, Kırk KR");
    EXPECT_EQ(TDateTime(alan("OdemeGunu")->AsFloat()), Gun(2024, 8, 15));
    EXPECT_TRUE(alan("DuzenlemeTarihi")->IsNull());
    EXPECT_EQ(alan("Alacakli")->AsString(), "Kavlor Ltd");
    EXPECT_EQ(alan("OdemeSekli")->AsString(), "Nakden");
    EXPECT_EQ(alan("Mahkeme")->AsString(), "Çorum");
    EXPECT_EQ(alan("OdeyecekUnvan")->AsString(), "Deniz Ticaret");
    EXPECT_EQ(alan("OdeyecekAdres")->AsString(), "Çarşı Cd. No 3 Merkez/Çorum");
    EXPECT_EQ(alan("OdeyecekTelefon")->AsString(), "3642-5321");
    EXPECT_EQ(alan("OdeyecekVergiTc")->AsString(), "1112223334");
    EXPECT_EQ(alan("KefilUnvan")->AsString(), "Ali Kefil");

    // The line keeps the payer, the court and the notes, and so does the stored note.
    ASSERT_EQ(giris.grListe->RecordCount(), 1);
    EXPECT_EQ(giris.grListe->Value(0, giris.grOdeyecekUnvan->Index()).toString(), "Deniz Ticaret");
    ASSERT_TRUE(giris.Kaydet());
    // The columns are joined in SQL, where a single NULL makes the whole result NULL. One
    // comparison therefore fails if any of the five values was not stored.
    EXPECT_EQ(BelgeTest::Deger(Db(),
                               "SELECT ODEYECEK_UNVAN || '/' || ODEYECEK_TELEFON || '/' || ODEYECEK_VERGITC "
                               "|| '/' || MAHKEME || '/' || NOTLAR FROM KAMBIYO WHERE KAMBIYO_TURU = 2"),
              "Deniz Ticaret/3642-5321/1112223334/Çorum/ilk taksit");

    // The amount in words: kuruş alone, thousands and millions, nothing for zero; a date of issue
    // typed reaches the form.
    const struct {
        // Amounts are kept as text so that each is parsed as an exact decimal. The cases cover the
        // irregular spots: 1001.01 must read "BinBir" with no "Bir" before "Bin", 0.05 has no TL
        // part, and 0 gives an empty text.
        const char* Tutar;
        const char* Yaziyla;
    } tutarlar[] = {{"0.05", "Beş KR"},
                    {"0.90", "Doksan KR"},
                    {"1", "Bir TL"},
                    {"1001.01", "BinBir TL, Bir KR"},
                    {"250000", "İkiYüzElliBin TL"},
                    {"2000000.75", "İkiMilyon TL, YetmişBeş KR"},
                    {"0", ""}};
    TKambiyoEkleFormu* d = KambiyoEkleFormu(2);
    d->Hazirla(true, QStringLiteral("120 01"), 0, 0, Currency(1), false, false, Gun(2024, 2, 1));
    d->aDuzenlemeTarihi->SetDate(Gun(2024, 2, 1));
    for (const auto& t : tutarlar) {
        d->aTutar->setValue(Currency::tryParse(QLatin1String(t.Tutar))->toDouble());
        d->Yazdir();
        // Still one row after every turn, so each print replaces the previous row in the table and
        // does not add to it.
        ASSERT_EQ(m.RecordCount(), 1) << t.Tutar;
        m.First();
        EXPECT_EQ(alan("Yaziyla")->AsString(), QString::fromUtf8(t.Yaziyla)) << t.Tutar;
        EXPECT_EQ(alan("Tutar")->AsCurrency(), *Currency::tryParse(QLatin1String(t.Tutar))) << t.Tutar;
        EXPECT_EQ(TDateTime(alan("DuzenlemeTarihi")->AsFloat()), Gun(2024, 2, 1));
    }
    // On an opening slip the account typed gives the payer while none is typed.
    d->Hazirla(true, QString(), 0, 0, Currency(1), true, false, Gun(2024, 2, 1));
    // This is the same dialog that was prepared for account 120 01 above, so the empty payer also
    // shows that Hazirla() clears what an earlier use left behind.
    EXPECT_TRUE(d->aOdeyecekUnvan->text().isEmpty());
    d->aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    // Setting the value from code is not the same as leaving the field, so the exit handler that
    // looks up the account is called directly.
    d->aCariKodu->OnExit(d->aCariKodu);
    EXPECT_EQ(d->aOdeyecekUnvan->text(), "Deniz Ticaret");
    EXPECT_EQ(d->aOdeyecekAdres->text(), "Çarşı Cd. No 3 Merkez/Çorum");
    // With a payer already typed, leaving the account again must not bring back the card's title:
    // the proposal fills an empty field and nothing else.
    d->aOdeyecekUnvan->setText(QStringLiteral("Başka Ödeyen"));
    d->aCariKodu->OnExit(d->aCariKodu);
    EXPECT_EQ(d->aOdeyecekUnvan->text(), "Başka Ödeyen");
    // An issued note's and a cheque's dialogs print nothing of their own.
    for (int tur : {0, 1, 3}) {
        // For these kinds the button is not created at all, whereas the print group does exist and
        // is merely hidden. Code may therefore reach the group but must not expect the button.
        EXPECT_EQ(KambiyoEkleFormu(tur)->findChild<QPushButton*>(QStringLiteral("btnYazdir")), nullptr)
            << tur;
        EXPECT_FALSE(KambiyoEkleFormu(tur)->grYazdir->isVisibleTo(KambiyoEkleFormu(tur))) << tur;
    }
}

// The serial note dialog takes the payer as the single one does, and every note of the run is
// stored with it.
TEST_F(KambiyoBordroEkrani, ASerialRunOfReceivedNotesIsStoredWithItsPayer) {
    // The same card as in the single note's test, so both dialogs are held to the same joined
    // address and telephone.
    BelgeTest::Calistir(Db(),
                        {"DELETE FROM CARI",
                         "INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES2, ADRES_ILILCE, IS_TELEFONU1, "
                         "CEP_TELEFONU1, VERGI_NO_TCNO) VALUES ('120 01', 'Deniz Ticaret', 'Çarşı Cd.', "
                         "'No 3', 'Merkez/Çorum', '3642', '5321', '1112223334')"});
    TAlinanSenet giris(AlinanSenet::BFSenetGirisCari);
    giris.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("SB2")));
    giris.aTarih->SetDate(Gun(2024, 2, 1));
    QString grupBasligi, odeyecek, adres, telefon, vergi;
    QStringList basliklar;
    DiyaloguYanitla<TAlinanSenetSeriEkle>(
        [&](TAlinanSenetSeriEkle* d) {
            auto* muhatap = d->findChild<QGroupBox*>(QStringLiteral("grOdeyecek"));
            ASSERT_NE(muhatap, nullptr);
            EXPECT_TRUE(muhatap->isVisible());
            grupBasligi = muhatap->title();
            // The card's values are read before anything is typed, so the checks after SeriEkle()
            // are about the proposal and not about the telephone entered below.
            odeyecek = d->aOdeyecekUnvan->text();
            adres = d->aOdeyecekAdres->text();
            telefon = d->aOdeyecekTelefon->text();
            vergi = d->aOdeyecekVergiTcNo->text();
            for (QWidget* w : std::initializer_list<QWidget*>{d->aOdeyecekUnvan, d->aOdeyecekAdres,
                                                              d->aOdeyecekTelefon, d->aOdeyecekVergiTcNo}) {
                EXPECT_EQ(w->parentWidget(), muhatap);
                EXPECT_TRUE(w->isVisible());
                basliklar << Baslik(w);
            }
            // The payer's telephone typed over the card's.
            d->aOdeyecekTelefon->setFocus();
            d->aOdeyecekTelefon->selectAll();
            QTest::keyClicks(d->aOdeyecekTelefon, "5559998877");
            d->aCekNo->setText("T001");
            d->aVadesi->SetDate(Gun(2024, 3, 1));
            d->aPeriyod->setCurrentIndex(0);
            d->aSayi->setValue(2);
            d->aTutar->setValue(400);
            // The run is created last because it is built from the fields above: two notes
            // starting at T001, 400 each. The helper's btnKaydet then passes them to the slip.
            d->findChild<QPushButton*>("btnOlustur")->click();
        },
        "btnKaydet");
    giris.SeriEkle();
    EXPECT_EQ(grupBasligi, "Muhatap (Ödeyecek)");
    EXPECT_EQ(basliklar, QStringList({"Unvanı :", "Adres :", "Telefon :", "Vergi Tc No :"}));
    EXPECT_EQ(odeyecek, "Deniz Ticaret");
    EXPECT_EQ(adres, "Çarşı Cd. No 3 Merkez/Çorum");
    EXPECT_EQ(telefon, "3642-5321");
    EXPECT_EQ(vergi, "1112223334");
    ASSERT_EQ(giris.grListe->RecordCount(), 2);
    // Row 1 is the second note, which shows that the payer is not given to the first line only.
    EXPECT_EQ(giris.grListe->Value(1, giris.grOdeyecekUnvan->Index()).toString(), "Deniz Ticaret");
    ASSERT_TRUE(giris.Kaydet());
    // Both rows have to match on all four payer columns. The telephone is the typed 5559998877 and
    // not the card's 3642-5321, so the dialog's fields decide what is stored.
    EXPECT_EQ(
        Say("SELECT COUNT(*) FROM KAMBIYO WHERE KAMBIYO_TURU = 2 AND ODEYECEK_UNVAN = 'Deniz Ticaret' AND "
            "ODEYECEK_ADRES = 'Çarşı Cd. No 3 Merkez/Çorum' AND ODEYECEK_TELEFON = '5559998877' AND "
            "ODEYECEK_VERGITC = '1112223334'"),
        2);
    // Issued notes and cheques have no payer of their own on the serial dialog.
    for (int tur : {0, 1, 3})
        EXPECT_FALSE(KambiyoSeriFormu(tur)
                         ->findChild<QGroupBox*>(QStringLiteral("grOdeyecek"))
                         ->isVisibleTo(KambiyoSeriFormu(tur)))
            << tur;
}

TEST_F(KambiyoBordroEkrani, AnEndorsementProposesItsDescriptionAndKeepsItsSpecialCodes) {
    // The cheque is inserted directly with SONDURUM 0, the state in which an endorsement can take
    // it, so no entry slip is needed here.
    BelgeTest::Calistir(
        Db(), {"DELETE FROM CARI", "INSERT INTO CARI (KODU, UNVANI) VALUES ('320 01', 'XYZ AŞ')",
               "INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, BELGE_NO, SONDURUM, VADESI, TUTAR, DOVIZ_TUTAR, "
               "DOVIZ_CINSI, ORJINAL_BELGE) VALUES (700, 0, '0700', 0, '2024-05-01', 50, 0, 0, 0)"});
    TAlinanCek ciro(AlinanCek::BFCekCikisCiro);
    ciro.aCariKodu->SetEditValue(Variant(QStringLiteral("320 01")));
    ciro.aCariKodu->OnExit(ciro.aCariKodu);
    // The proposal joins a fixed text for this slip kind with the title of the account just left.
    EXPECT_EQ(ciro.aAciklama->EditText(), "A.Çek Ciro - XYZ AŞ");
    // Leaving the account again unchanged keeps what the user typed.
    ciro.aAciklama->SetEditValue(Variant(QStringLiteral("elle")));
    ciro.aCariKodu->OnExit(ciro.aCariKodu);
    EXPECT_EQ(ciro.aAciklama->EditText(), "elle");
    ciro.aBelgeNo->SetEditValue(Variant(QStringLiteral("C9")));
    ciro.aOzelKod->SetEditValue(Variant(QStringLiteral("OK1")));
    ciro.aOzelKod4->SetEditValue(Variant(QStringLiteral("OK4")));
    ciro.BelgeleriEkle({700});
    ASSERT_TRUE(ciro.Kaydet());
    EXPECT_EQ(BelgeTest::Deger(Db(), QStringLiteral("SELECT OZEL_KOD4 FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                                         .arg(ciro.FrameKontrol1->IslemID)),
              "OK4");
    TAlinanCek acilan(AlinanCek::BFCekCikisCiro);
    acilan.Ac(ciro.FrameKontrol1->IslemID);
    EXPECT_EQ(acilan.aOzelKod->EditText(), "OK1");
    EXPECT_EQ(acilan.aOzelKod4->EditText(), "OK4");
    // Opening a stored slip shows its saved description. The proposal must not overwrite it while
    // the account is being loaded.
    EXPECT_EQ(acilan.aAciklama->EditText(), "elle");
}

TEST_F(KambiyoBordroEkrani, AnAccountsNewSlipOpensInTheWorkAreaOnTheAccount) {
    // Registers the slip screens under their class names. Both YeniBordroAc() and the lookup below
    // find the screen by such a name.
    KambiyoBordroEkranlariniKaydet();
    BelgeTest::Calistir(Db(), {"UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES "
                               "('120 01', 'Deniz Ticaret', 0) MATCHING (KODU)"});
    QWidget calismaAlani;
    // The work area is a global setting that here points to a local widget, so it is reset to null
    // at the end of the test, before the widget is destroyed.
    FrameEkraniAyarla(&calismaAlani);
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TAlinanCek_Giris_Cari"), QStringLiteral("120 01"));
    auto* e = qobject_cast<TKambiyoBordroEkrani*>(
        FrameBul(ModulKaydi::EkranSinifiBul(QStringLiteral("TAlinanCek_Giris_Cari"))));
    ASSERT_TRUE(e);
    // The work area itself is not shown in this test, so isVisible() would be false for the screen
    // too. isHidden() asks about the screen alone.
    EXPECT_FALSE(e->isHidden());
    EXPECT_EQ(e->parentWidget(), &calismaAlani) << "shown in the work area, not as a window of its own";
    EXPECT_EQ(e->aCariKodu->EditText(), QStringLiteral("120 01"));
    EXPECT_EQ(e->aCariUnvani->Caption(), QStringLiteral("Deniz Ticaret"))
        << "the account's name as when it was typed and left";
    // -1 marks a slip that is not stored yet; other tests pass the same value to Ac() to start a
    // new one.
    EXPECT_EQ(e->FrameKontrol1->IslemID, -1);
    EXPECT_EQ(e->grListe->RecordCount(), 0);
    EXPECT_TRUE(fMesaj.Mesajlar.isEmpty()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    // An unknown class opens nothing.
    KambiyoEkranlari::YeniBordroAc(QStringLiteral("TYok"), QStringLiteral("120 01"));
    FrameEkraniAyarla(nullptr);
}

// Walks every slip kind through the chain from transaction code to class name to registered
// screen. Received kinds have 12 slips each and issued kinds 4, so 12 + 4 + 12 + 4 = 32 codes are
// checked, without a database.
TEST(KambiyoBordroEkranlari, EverySlipKindHasItsHostScreen) {
    KambiyoBordroEkranlariniKaydet();
    for (int tur = 0; tur < 4; ++tur)
        for (int i = 0; i < (AlinanMi(tur) ? 12 : 4); ++i) {
            // The code comes from the rules table and is not listed again here, so a slip kind
            // added there within these counts fails the test until it has a screen.
            const int kod = BelgeDegiskenleri(tur, i)->IslemTurKodu;
            const QString ad = BordroEkraniSinifi(kod);
            ASSERT_FALSE(ad.isEmpty()) << kod;
            ASSERT_TRUE(ModulKaydi::EkranSinifiBul(ad)) << ad.toStdString();
        }
    EXPECT_EQ(BordroEkraniSinifi(28), "TAlinanCek_Cikis_Tahsilati");
    EXPECT_EQ(BordroEkraniSinifi(93), "TAlinanSenet_IadesiProtesto");
    EXPECT_EQ(BordroEkraniSinifi(72), "TVerilenSenet_AcilisFisi");
    // A code that belongs to no slip gives an empty name, which callers can test before they ask
    // the registry.
    EXPECT_TRUE(BordroEkraniSinifi(1).isEmpty());
    // Olustur() returns a plain pointer to a screen without a parent, so the test takes ownership
    // of it.
    std::unique_ptr<QWidget> ekran(ModulKaydi::EkranSinifiBul("TVerilenCek_Odemesi")->Olustur());
    auto* v = qobject_cast<TKambiyoBordroEkrani*>(ekran.get());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->IslemKodu(), 36);
}

} // namespace

namespace {

// Preparing a print has three outcomes here: a new slip is refused, a changed issued note slip is
// prepared while its change stays unsaved, and a changed cheque slip is saved first.
TEST_F(KambiyoBordroEkrani, APrintIsPreparedOnlyForAStoredSlipAndAnIssuedNoteIsNeverSavedByIt) {
    // A slip never saved prepares nothing.
    TAlinanCek yeni(AlinanCek::BFCekGirisCari);
    EXPECT_TRUE(yeni.FrameKontrol1->Komutlar.contains(fkYazdir));
    EXPECT_EQ(yeni.FrameKontrol1->RaporAdi, "Çek Giriş (Müşteri)");
    fMesaj.Mesajlar.clear();
    EXPECT_FALSE(yeni.YazdirmaHazirla());
    EXPECT_EQ(fMesaj.Mesajlar, QStringList{"DİKKAT !!|Önce kayıt işlemini yapınız"});

    // Two stored slips: a received cheque's entry and an issued note's, on an account of the firm.
    BelgeTest::Calistir(Db(), {"UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES "
                               "('120 01', 'Deniz Ticaret', 0) MATCHING (KODU)"});
    // Stores a slip through the storage class directly, with a fake journal and no screen, and
    // returns the id that Kaydet() leaves in the slip. The description "ilk" is the baseline for
    // both print checks.
    const auto kaydet = [&](int IslemKodu, const char* BelgeNo) {
        KambiyoBordrosu::TBordro b;
        b.IslemKodu = IslemKodu;
        b.CariKod = QStringLiteral("120 01");
        b.Tarih = Gun(2024, 3, 1);
        b.BelgeNo = QLatin1String(BelgeNo);
        b.Aciklama = QStringLiteral("ilk");
        b.KullaniciNo = QStringLiteral("1");
        b.CalismaYili = 2024;
        for (int i = 0; i < 2; ++i) {
            KambiyoBordrosu::TBordroSatiri s;
            s.BelgeNo = QStringLiteral("%1").arg(i + 1);
            s.Vadesi = Gun(2024, 4 + 2 * i, 1);
            s.Tutar = Currency(1000);
            b.Satirlar.push_back(s);
        }
        SayacServisi::TSayacServisi sayac(&Db());
        BelgeTest::TSahteYevmiye yevmiye;
        KambiyoBordrosu::TBordroKaydi(Db(), sayac, &yevmiye).Kaydet(b);
        return b.IslemID;
    };
    const int cekID = kaydet(25, "G1"), senetID = kaydet(46, "S1");
    const auto aciklama = [&](int ID) {
        return BelgeTest::Deger(
            Db(), QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(ID));
    };

    TVerilenSenet senet(VerilenSenet::FTSenetKesidesi);
    senet.Ac(senetID);
    senet.show();
    // Typed keys need a focused field, and focus needs an active window. The offscreen test
    // therefore shows the screen and activates it before typing.
    QApplication::setActiveWindow(&senet);
    senet.aAciklama->LineEdit()->setFocus();
    // Moves the cursor to the end without selecting, so the typed text is appended and "ilk"
    // becomes "ilk yeni".
    senet.aAciklama->LineEdit()->end(false);
    QTest::keyClicks(senet.aAciklama->LineEdit(), QStringLiteral(" yeni"));
    // The slip has to count as changed before the print, otherwise the unchanged description in
    // the database would prove nothing.
    ASSERT_TRUE(senet.FrameKontrol1->GetModified());
    ASSERT_TRUE(senet.YazdirmaHazirla());
    EXPECT_EQ(aciklama(senetID), "ilk");
    // The lines' average due date falls between the two due dates, the present value below the sum.
    EXPECT_GT(senet.OrtalamaVade().value, Gun(2024, 4, 1).value);
    EXPECT_LT(senet.OrtalamaVade().value, Gun(2024, 6, 1).value);
    // The two lines of 1000 add up to 2000, which is the upper limit; an equal value passes as
    // well.
    EXPECT_LE(senet.BugunkuDeger(), Currency(2000));

    TAlinanCek cek(AlinanCek::BFCekGirisCari);
    cek.Ac(cekID);
    cek.show();
    QApplication::setActiveWindow(&cek);
    cek.aAciklama->LineEdit()->setFocus();
    cek.aAciklama->LineEdit()->end(false);
    QTest::keyClicks(cek.aAciklama->LineEdit(), QStringLiteral(" yeni"));
    ASSERT_TRUE(cek.YazdirmaHazirla());
    // Same typing, opposite result: preparing the cheque slip's print wrote the pending
    // description to the database without a call to Kaydet() here.
    EXPECT_EQ(aciklama(cekID), "ilk yeni");
}

TEST(KambiyoBordroYazdirma, ASlipsPrintOpensTheAccountOfItsKind) {
    using namespace KambiyoRaporlari;
    // The code alone does not decide the account. Code 28 gives bkKasa for sub-kinds 0 and 3,
    // bkBanka for 1 and bkAvukat for 4, while code 48 gives bkKasaVeBanka for both of its
    // sub-kinds. Some codes have no account to open and give bkYok.
    struct {
        int Kod, AltTur;
        TBordroKarsiHesabi Hesap;
    } const tablo[] = {
        {25, 0, bkCari},        {92, 0, bkCari},  {31, 0, bkAvukat}, {30, 1, bkBanka}, {28, 0, bkKasa},
        {28, 1, bkBanka},       {28, 3, bkKasa},  {28, 4, bkAvukat}, {29, 0, bkYok},   {69, 0, bkYok},
        {40, 3, bkYok},         {40, 2, bkBanka}, {41, 0, bkYok},    {45, 0, bkBanka}, {93, 0, bkCari},
        {34, 0, bkCari},        {36, 0, bkKasa},  {36, 1, bkBanka},  {70, 0, bkYok},   {48, 0, bkKasaVeBanka},
        {48, 1, bkKasaVeBanka}, {47, 0, bkCari},  {72, 0, bkYok},
    };
    for (const auto& t : tablo)
        EXPECT_EQ(BordroKarsiHesabi(t.Kod, t.AltTur), t.Hesap) << t.Kod << ' ' << t.AltTur;
}

} // namespace

namespace {

// Each case types a text, leaves the field with Tab and looks at two things: whether a list opened
// and with how many rows, and what the field holds afterwards.
TEST_F(KambiyoBordroEkrani, LeavingAnUnknownBankOrPlaceOpensItsListWithTheText) {
    BelgeTest::Calistir(
        Db(),
        {"DELETE FROM BANKA_LISTE", "DELETE FROM ILILCE",
         "INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('ZİRAAT', 'T.C. ZİRAAT BANKASI')",
         "INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('AKBANK', 'AKBANK T.A.Ş.')",
         "INSERT INTO ILILCE (ILILCE) VALUES ('ÇANKAYA / ANKARA')"});
    TAlinanCek_Ekle_Sanal f;
    f.show();
    QApplication::setActiveWindow(&f);
    // Answers the list the next leave opens: its rows as the text narrowed them, then Key.
    int gorunen = -1;
    const auto yanitla = [&](Qt::Key Tus) {
        // -1 stands for "no list opened" and is set anew before each case, so that it differs from
        // 0, a list that opened without a matching row.
        gorunen = -1;
        // The counter is captured by reference because it outlives the timer, the key by value
        // because the parameter is gone when the timer fires.
        QTimer::singleShot(0, [&gorunen, Tus] {
            auto* l = qobject_cast<KodGirisi::TKodSecimListesi*>(QApplication::activeModalWidget());
            // No list is a valid outcome here, so the answer simply returns and leaves -1 in
            // place.
            if (!l) return;
            gorunen = l->GorunenSatirSayisi();
            QTest::keyClick(l->Arama(), Tus);
        });
    };
    const auto yazVeAyril = [&](QLineEdit* E, const QString& Metin) {
        QApplication::setActiveWindow(&f);
        E->setFocus();
        E->selectAll();
        QTest::keyClicks(E, Metin);
        QTest::keyClick(E, Qt::Key_Tab);
        // If no list opened, the queued answer is still waiting. Running it now keeps it from
        // firing inside the list of the next case.
        QCoreApplication::processEvents();
    };

    yanitla(Qt::Key_Return);
    yazVeAyril(f.aBanka, QStringLiteral("zira"));
    // "zira" narrows the two banks to one, and Return takes that bank's short name into the field.
    // The focus stays on the field afterwards and does not move on with the Tab.
    EXPECT_EQ(gorunen, 1);
    EXPECT_EQ(f.aBanka->text(), "ZİRAAT");
    EXPECT_EQ(f.focusWidget(), f.aBanka);

    yanitla(Qt::Key_Return); // a known name opens nothing
    yazVeAyril(f.aBanka, QStringLiteral("AKBANK"));
    EXPECT_EQ(gorunen, -1);
    EXPECT_EQ(f.aBanka->text(), "AKBANK");

    yanitla(Qt::Key_Escape); // the place list cancelled: the text stays, the field keeps the focus
    yazVeAyril(f.aKesideYeri, QStringLiteral("ankara"));
    // The text matches in the middle of "ÇANKAYA / ANKARA" and regardless of case, so the one
    // place is listed even though the list is then cancelled.
    EXPECT_EQ(gorunen, 1);
    EXPECT_EQ(f.aKesideYeri->text(), "ankara");
    EXPECT_EQ(f.focusWidget(), f.aKesideYeri);
    // A typed text with a quote reaches the database as a value.
    yanitla(Qt::Key_Escape);
    yazVeAyril(f.aKesideYeri, QStringLiteral("X' OR '1'='1"));
    // 0 and not -1: the list did open, and the only place in the table does not contain the typed
    // text.
    EXPECT_EQ(gorunen, 0);
}

} // namespace

namespace {

TEST_F(KambiyoBordroEkrani, ABouncedChequeSlipProposesItsDescriptionFromTheDateOn) {
    TAlinanCek karsiliksiz(AlinanCek::BFKarsiliksiz);
    // Ac(-1) starts a new slip, and the description is proposed without any account being entered,
    // unlike on an endorsement.
    karsiliksiz.Ac(-1);
    EXPECT_EQ(karsiliksiz.aAciklama->EditText(), "Karşılıksız Çek Kaydı");
    // What the user typed stays when the date changes.
    karsiliksiz.aAciklama->SetEditValue(Variant(QStringLiteral("banka iade etti")));
    karsiliksiz.aTarih->SetDate(Gun(2024, 5, 2));
    EXPECT_EQ(karsiliksiz.aAciklama->EditText(), "banka iade etti");
    // Emptying the description makes room for the proposal again. Changing the date fills it in
    // only when it is empty, as the typed text above survived the same step.
    karsiliksiz.aAciklama->SetEditValue(Variant::null());
    karsiliksiz.aTarih->SetDate(Gun(2024, 5, 3));
    EXPECT_EQ(karsiliksiz.aAciklama->EditText(), "Karşılıksız Çek Kaydı");
}

} // namespace

namespace {

TEST_F(KambiyoBordroEkrani, IssuedSlipsShowTheAccountsOfTheirKindAndThePaymentPlacesAccount) {
    // The screens in this test are never shown, so visibility is asked relative to the screen
    // itself.
    const auto gorunur = [](TKambiyoBordroEkrani& E, QWidget* W) { return W->isVisibleTo(&E); };
    TVerilenCek odeme(VerilenCek::FTCekOdenmesi);
    odeme.Ac(-1);
    // A new cheque payment starts on the bank, while the note payment below starts on the cash
    // box, so the default differs by kind.
    EXPECT_EQ(odeme.aAltTur->currentText(), "Bankadan");
    EXPECT_FALSE(gorunur(odeme, odeme.aCariKodu));
    EXPECT_FALSE(gorunur(odeme, odeme.aKasaKodu));
    odeme.aAltTur->setCurrentIndex(0); // "Kasadan": the cash box too; the cheques' bank stays
    EXPECT_TRUE(gorunur(odeme, odeme.aKasaKodu));
    EXPECT_TRUE(gorunur(odeme, odeme.aBankaKodu));
    EXPECT_EQ(odeme.IlkAlan(), odeme.aAltTur);

    TVerilenSenet senetOdeme(VerilenSenet::FTSenetOdenmesi);
    senetOdeme.Ac(-1);
    EXPECT_EQ(senetOdeme.aAltTur->currentText(), "Kasadan");
    EXPECT_TRUE(gorunur(senetOdeme, senetOdeme.aKasaKodu));
    // For notes the two places exclude each other: the cash box hides the bank and the bank hides
    // the cash box. A cheque payment differs, as it keeps the bank visible in both cases.
    EXPECT_FALSE(gorunur(senetOdeme, senetOdeme.aBankaKodu));
    senetOdeme.aAltTur->setCurrentIndex(1);
    EXPECT_FALSE(gorunur(senetOdeme, senetOdeme.aKasaKodu));
    EXPECT_TRUE(gorunur(senetOdeme, senetOdeme.aBankaKodu));

    TVerilenCek iade(VerilenCek::FTCekIadesi);
    // Ac() is not called on this slip, so the constructor alone has to set which accounts are
    // visible.
    EXPECT_TRUE(gorunur(iade, iade.aCariKodu));
    EXPECT_FALSE(gorunur(iade, iade.aBankaKodu));
    EXPECT_FALSE(gorunur(iade, iade.aDovizKuru));
    TVerilenSenet acilis(VerilenSenet::FTSenetAcilisFisi);
    for (QWidget* w : std::initializer_list<QWidget*>{acilis.aCariKodu, acilis.aBankaKodu, acilis.aKasaKodu})
        EXPECT_FALSE(gorunur(acilis, w));
    // With all three account fields hidden, the date is the first field the user can enter; on a
    // cheque payment it is the payment place.
    EXPECT_EQ(acilis.IlkAlan(), acilis.aTarih);
}

} // namespace
