// The framework's bound editors offscreen: typed keys through QTest, the clipboard, the binding.
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "tests/ui/framework/MesajKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace MurvaExpress;

namespace {

// Sends each character as a typed key (QTest::keyClicks takes ASCII only).
void Yaz(QWidget* Hedef, const QString& Metin) {
    // The character travels as the event's text while the key code stays Key_unknown, so letters
    // such as "ş" or "İ" arrive whole. Code that looks at the key code is reached with
    // QTest::keyClick instead.
    for (QChar c : Metin)
        QTest::sendKeyEvent(QTest::Click, Hedef, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Gives a test its own form and a recorder for notices. Yerlestir puts an editor on the form,
// YazVeAl drives it by typing and posting, and Mesaj shows afterwards whether the user would have
// been told anything.
class VxEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the form and its editors exist, so a notice raised at any point of the test
        // lands in Mesaj, where it can be counted.
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        Form = std::make_unique<QWidget>();
        Duzen = new QVBoxLayout(Form.get());
    }
    void TearDown() override {
        // The form goes first: editors being destroyed still find the recorder registered.
        // Clearing the interface afterwards leaves no pointer to this fixture's Mesaj behind.
        Form.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
    }
    // The form owns the editor, so a test must not delete it. A second call in the same test adds
    // another editor below the first.
    template <class E> E* Yerlestir() {
        auto* e = new E(Form.get());
        Duzen->addWidget(e);
        Duzen->addWidget(new QLineEdit(Form.get())); // somewhere for the focus to go
        Form->show();
        Form->activateWindow();
        // Focus and typed keys depend on an active window. The check is EXPECT because ASSERT
        // returns without a value and cannot be used in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        return e;
    }
    // Types into a line-edit editor and posts; the posted text.
    QString YazVeAl(TcxCustomTextEdit* e, const QString& Metin) {
        // Nothing is cleared here: the keys go into whatever text is already there, so callers
        // that reuse an editor first set its value to null.
        e->LineEdit()->setFocus();
        Yaz(e->LineEdit(), Metin);
        EXPECT_TRUE(e->PostEditValue());
        return e->EditText();
    }

    TMesajKaydi Mesaj;
    std::unique_ptr<QWidget> Form;
    // Owned by Form, so it dangles once TearDown has reset the form.
    QVBoxLayout* Duzen = nullptr;
};

} // namespace

TEST_F(VxEditorTest, KarakterTipiYazarkenTurkceUygulanir) {
    const struct {
        TvxKarakterTipi Tip;
        const char16_t* Yazilan;
        const char16_t* Beklenen;
    } durumlar[] = {
        {ktNormal, u"ali Veli", u"ali Veli"},
        {ktBuyuk, u"istanbul ılgaz", u"İSTANBUL ILGAZ"},
        {ktKucuk, u"İSTANBUL IRMAK", u"istanbul ırmak"},
        {ktIlkHarfBuyuk, u"ali veli", u"Ali Veli"},
        {ktIlkHarfBuyuk, u"iç-ıslak/şu", u"İç-Islak/Şu"},
        {ktIlkHarfBuyuk, u"ALİ veLİ", u"ALİ VeLİ"}, // never lowers
        {ktSadeceIlkHarfBuyuk, u"  ali veli", u"  Ali veli"},
    };
    // One editor serves all the rows, so both the value and the rule are set anew before typing.
    // "istanbul ılgaz" shows the Turkish pairs: "i" becomes "İ" and "ı" becomes "I".
    auto* e = Yerlestir<TvxTextEdit>();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.Yazilan).toStdString());
        e->SetEditValue(Variant::null());
        e->KarakterTipi = d.Tip;
        EXPECT_EQ(YazVeAl(e, QString::fromUtf16(d.Yazilan)), QString::fromUtf16(d.Beklenen));
    }
    // Assigned text is left as it is.
    e->KarakterTipi = ktBuyuk;
    // ktBuyuk is still in force here, so the unchanged lower case shows that the rule acts on
    // typing and not on assignment.
    e->SetEditValue(Variant(QStringLiteral("küçük")));
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("küçük"));
}

TEST_F(VxEditorTest, DigerYaziEditorleriDeHarfKuraliniUygular) {
    auto* memo = Yerlestir<TvxMemo>();
    memo->KarakterTipi = ktBuyuk;
    // YazVeAl needs a line edit, so the memo is typed into through its own text widget and its
    // text is read without posting.
    memo->TextWidget()->setFocus();
    Yaz(memo->TextWidget(), QStringLiteral("şişli"));
    EXPECT_EQ(memo->EditText(), QStringLiteral("ŞİŞLİ"));

    // The list's own rule wins over the editor's.
    auto* combo = new TvxComboBox(Form.get());
    Duzen->addWidget(combo);
    combo->KarakterTipi = ktBuyuk;
    // The two rules contradict each other on purpose: "IĞDIR" comes out as "ığdır", which only the
    // list's ktKucuk can give.
    combo->Properties()->KarakterTipi = ktKucuk;
    EXPECT_EQ(YazVeAl(combo, QStringLiteral("IĞDIR")), QStringLiteral("ığdır"));
    combo->SetEditValue(Variant::null());
    // ktNormal on the list counts as having no rule there, so the editor's ktBuyuk takes effect
    // again and "ığdır" becomes "IĞDIR".
    combo->Properties()->KarakterTipi = ktNormal;
    EXPECT_EQ(YazVeAl(combo, QStringLiteral("ığdır")), QStringLiteral("IĞDIR"));
}

TEST_F(VxEditorTest, HesapKoduTuslari) {
    const struct {
        TvxKarakterTipi Tip;
        const char16_t* Yazilan;
        const char16_t* Beklenen;
    } durumlar[] = {
        {ktBuyuk, u"120.01", u"120 01"},      {ktBuyuk, u"120,01", u"120 01"},
        {ktBuyuk, u" 120", u"120"},           // no leading blank
        {ktBuyuk, u"120  01", u"120 01"},     // no second blank
        {ktBuyuk, u"120 @@V", u"120 @V"},     // no second "@"
        {ktBuyuk, u"120 @ V", u"120 @V"},     // no blank after "@"
        {ktBuyuk, u"şç-ğ_x;1", u"ŞÇĞX1"},     // Turkish capitals; other signs dropped
        {ktNormal, u"120 abc 01", u"120 01"}, // lower case refused
    };
    auto* e = Yerlestir<TvxHesapKodu>();
    // Upper case is the editor's default; it is checked before the rows overwrite it. In the
    // ktNormal row "120 abc 01" the blank after 120 is taken, a, b and c are refused, and the next
    // blank is then a second one in a row, leaving "120 01".
    ASSERT_EQ(e->KarakterTipi, ktBuyuk);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.Yazilan).toStdString());
        e->SetEditValue(Variant::null());
        e->KarakterTipi = d.Tip;
        EXPECT_EQ(YazVeAl(e, QString::fromUtf16(d.Yazilan)), QString::fromUtf16(d.Beklenen));
    }
    // A blank or "@" right before a blank is refused too.
    e->KarakterTipi = ktBuyuk;
    e->SetEditValue(Variant(QStringLiteral("120 01")));
    e->LineEdit()->setFocus();
    // Position 3 lies between the "0" and the blank of "120 01", so both typed characters would
    // land directly before that blank.
    e->LineEdit()->setCursorPosition(3);
    Yaz(e->LineEdit(), QStringLiteral(" @"));
    EXPECT_EQ(e->EditText(), QStringLiteral("120 01"));

    // Real keys as a keyboard gives them.
    e->SetEditValue(Variant::null());
    e->LineEdit()->setFocus();
    // Unlike Yaz, keyClick sends true key codes along with the text, so the period key is tested
    // as pressed: 1 2 0 . 0 1 gives "120 01".
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_Period, Qt::Key_0, Qt::Key_1})
        QTest::keyClick(e->LineEdit(), k);
    ASSERT_TRUE(e->PostEditValue());
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("120 01"));
}

TEST_F(VxEditorTest, HesapKoduYapistirmaPanoyaDokunmaz) {
    // The second argument limits the length of the result, and 0 means no limit. The comma turns
    // into a blank, the doubled blank shrinks to one, ";" is dropped and the letters are raised,
    // giving ten characters; a limit of 6 leaves "120 01".
    EXPECT_EQ(HesapKoduMetniTemizle(QStringLiteral("120,01  aa;b"), 0), QStringLiteral("120 01 AAB"));
    EXPECT_EQ(HesapKoduMetniTemizle(QStringLiteral("120,01  aa;b"), 6), QStringLiteral("120 01"));
    EXPECT_EQ(HesapKoduMetniTemizle(QStringLiteral("iğne.ısı"), 0), QStringLiteral("İĞNE ISI"));

    auto* e = Yerlestir<TvxHesapKodu>();
    QClipboard* pano = QGuiApplication::clipboard();
    pano->setText(QStringLiteral("120,01  aa;b"));
    e->LineEdit()->setFocus();
    // Goes through the real shortcut on the inner line edit, while the later cases call
    // PasteFromClipboard directly; both ways must clean the text.
    QTest::keyClick(e->LineEdit(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(e->PostEditValue());
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("120 01 AAB"));
    // The cleaning has to work on a copy: the clipboard still holds the raw text, ready to be
    // pasted elsewhere.
    EXPECT_EQ(pano->text(), QStringLiteral("120,01  aa;b"));

    e->SetEditValue(Variant::null());
    e->Properties()->MaxLength = 6;
    e->PasteFromClipboard();
    EXPECT_EQ(e->EditText(), QStringLiteral("120 01"));

    // No text on the clipboard: nothing at all.
    pano->clear();
    e->SetEditValue(Variant(QStringLiteral("100")));
    e->PasteFromClipboard();
    EXPECT_EQ(e->EditText(), QStringLiteral("100"));
}

TEST_F(VxEditorTest, TelefonOnRakamiMaskeAltindaTutar) {
    const struct {
        Variant Verilen;
        Variant Beklenen;
    } durumlar[] = {
        {Variant(QStringLiteral("0 (212) 555-12-34")), Variant(QStringLiteral("2125551234"))},
        {Variant(QStringLiteral("+90 212 555 12 34")), Variant(QStringLiteral("2125551234"))},
        {Variant(QStringLiteral("2125551234")), Variant(QStringLiteral("2125551234"))},
        {Variant(int64_t(2125551234)), Variant(int64_t(2125551234))}, // the very value given
        {Variant::null(), Variant::null()},
    };
    for (const auto& d : durumlar) {
        const Variant n = TelefonNormallestir(d.Verilen);
        // The type is compared as well as the text, because VarMetin would give the same digits
        // for a string and for an integer.
        EXPECT_EQ(n.type(), d.Beklenen.type());
        EXPECT_EQ(Donusumler::VarMetin(n), Donusumler::VarMetin(d.Beklenen));
    }

    auto* e = Yerlestir<TvxTelefon>();
    EXPECT_EQ(e->EditText(), QString()); // an empty number shows no mask blanks
    e->SetEditValue(Variant(QStringLiteral("0 (212) 555-12-34")));
    // Value and display differ: the value holds the bare ten digits, and the blanks and brackets
    // exist only in the edit text.
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("2125551234"));
    EXPECT_EQ(e->EditText(), QStringLiteral("(212) 555 12 34"));

    // Typed under the mask: ten digits.
    e->SetEditValue(Variant::null());
    e->LineEdit()->setFocus();
    // Puts the cursor at the start of the mask without selecting, so the digits fill it from the
    // first place.
    e->LineEdit()->home(false);
    QTest::keyClicks(e->LineEdit(), QStringLiteral("3125551234"));
    ASSERT_TRUE(e->PostEditValue());
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("3125551234"));
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty());

    // Typed with the trunk 0 in front, as a number is dialled: every one of the ten digits stays.
    e->SetEditValue(Variant::null());
    e->LineEdit()->setFocus();
    e->LineEdit()->home(false);
    // Eleven keys for ten places: the leading 0 must be dropped as it is typed, or it would take a
    // place and push out the final 7.
    QTest::keyClicks(e->LineEdit(), QStringLiteral("05321234567"));
    ASSERT_TRUE(e->PostEditValue()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("5321234567"));
    // A 0 inside the number is a digit like any other.
    e->SetEditValue(Variant::null());
    e->LineEdit()->home(false);
    QTest::keyClicks(e->LineEdit(), QStringLiteral("2120005500"));
    ASSERT_TRUE(e->PostEditValue());
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("2120005500"));

    // Clicked anywhere in the empty field, the digits go in from its first blank.
    e->SetEditValue(Variant::null());
    // The second editor exists to take the focus away, so that each click in the loop enters the
    // first one afresh.
    auto* baska = Yerlestir<TvxTelefon>();
    baska->LineEdit()->setFocus();
    QApplication::processEvents();
    for (const int x : {e->LineEdit()->width() / 2, e->LineEdit()->width() - 4}) {
        SCOPED_TRACE(x);
        e->SetEditValue(Variant::null());
        QTest::mouseClick(e->LineEdit(), Qt::LeftButton, {}, QPoint(x, e->LineEdit()->height() / 2));
        // Lets events queued by the click run before typing, so that a late cursor move cannot
        // land between the digits.
        QApplication::processEvents();
        QTest::keyClicks(e->LineEdit(), QStringLiteral("3125551234"));
        ASSERT_TRUE(e->PostEditValue()) << Mesaj.Mesajlar.join(u'\n').toStdString();
        EXPECT_EQ(e->EditValue().toString(), QStringLiteral("3125551234"));
        baska->LineEdit()->setFocus();
        QApplication::processEvents();
    }
    // A click inside a typed number keeps its place there.
    e->LineEdit()->setFocus();
    QApplication::processEvents();
    // The field has the focus already and holds a full number, so this click near the left edge
    // must leave the cursor there and not send it on as in an empty field.
    QTest::mouseClick(e->LineEdit(), Qt::LeftButton, {}, QPoint(4, e->LineEdit()->height() / 2));
    EXPECT_LE(e->LineEdit()->cursorPosition(), 2);
    // The recorder is never emptied in this test, so the count of one notice below relies on there
    // being none up to here.
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty());

    // A begun number is refused with the notice; a cleared one is accepted.
    e->LineEdit()->selectAll();
    // The selection is replaced, leaving five of the ten digits. Posting must then return false
    // and raise exactly one notice.
    QTest::keyClicks(e->LineEdit(), QStringLiteral("31255"));
    EXPECT_FALSE(e->PostEditValue());
    ASSERT_EQ(Mesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(
        Mesaj.Mesajlar[0].startsWith(QStringLiteral("DİKKAT !|Girilen telefon numarası geçersizdir.")));
    e->LineEdit()->selectAll();
    QTest::keyClick(e->LineEdit(), Qt::Key_Delete);
    EXPECT_TRUE(e->PostEditValue());
    EXPECT_TRUE(e->EditValue().isNullOrEmpty());

    // The edit text set in code is normalised and taken as the value.
    e->SetEditText(QStringLiteral("(0212) 444-55-66"));
    // No PostEditValue is needed: the trunk 0 inside the brackets and the signs are removed as the
    // text is set.
    EXPECT_EQ(e->EditValue().toString(), QStringLiteral("2124445566"));
}

TEST_F(VxEditorTest, BaglantiEditorleOmurBoyuKalir) {
    TvxVeriBaglantisi link;
    // A binding without an editor. It registers with the link too, which is why the count is 2
    // while the editor lives and 1 afterwards.
    TvxBaglanti sablon(nullptr);
    sablon.AlanAdi = QStringLiteral("GRUP_ADI");
    sablon.SetVeriBaglantisi(&link);
    sablon.Ozellikler.include(vboZorunlu);
    {
        TvxTextEdit e;
        TvxBaglanti* b = e.Baglanti();
        e.SetBaglanti(sablon);
        EXPECT_EQ(e.Baglanti(), b); // copied into, never replaced
        EXPECT_EQ(b->AlanAdi, QStringLiteral("GRUP_ADI"));
        // The field name and the link are copied, but vboZorunlu, set on the template, does not
        // come across.
        EXPECT_FALSE(b->Ozellikler.contains(vboZorunlu));
        EXPECT_EQ(b->Edit(), &e);
        EXPECT_EQ(EditorBaglantisi(&e), b);
        EXPECT_EQ(link.BindingCount(), 2);
    }
    EXPECT_EQ(link.BindingCount(), 1); // the editor took its binding with it
    QWidget duz;
    EXPECT_EQ(EditorBaglantisi(&duz), nullptr);
}

TEST_F(VxEditorTest, OzellikSiniflariAdlariylaKayitli) {
    const struct {
        const char* Ad;
        const char16_t* Aciklama;
    } kayitlar[] = {
        {"TarihGirisi", u"Sadece gün girişi ile ay ve yıl bölümünü otomatik tamamlar."},
        {"HesapKodu", u"Hesap kodu girişi."},
        {"Telefon", u"Telefon numarası girişi"},
    };
    for (const auto& k : kayitlar) {
        const QString ad = QString::fromLatin1(k.Ad);
        auto p = EditRepository::Create(ad);
        ASSERT_TRUE(p) << k.Ad;
        EXPECT_EQ(p->KindName(), ad);
        EXPECT_EQ(EditRepository::Description(ad), QString::fromUtf16(k.Aciklama));
    }
    // A grid column's editor of a registered kind is the framework's editor, with a copy of the kind.
    QWidget w;
    // Declared after w, so the editor is destroyed before its parent and is not deleted twice.
    std::unique_ptr<TcxCustomEdit> e(
        EditRepository::Create(QStringLiteral("HesapKodu"))->CreateEdit(&w, true));
    EXPECT_NE(qobject_cast<TvxHesapKodu*>(e.get()), nullptr);
    EXPECT_NE(dynamic_cast<TvxHesapKoduProperties*>(e->Properties()), nullptr);
    std::unique_ptr<TcxCustomEdit> t(
        EditRepository::Create(QStringLiteral("Telefon"))->CreateEdit(&w, false));
    EXPECT_NE(qobject_cast<TvxTelefon*>(t.get()), nullptr);
    std::unique_ptr<TcxCustomEdit> d(
        EditRepository::Create(QStringLiteral("TarihGirisi"))->CreateEdit(&w, false));
    EXPECT_NE(qobject_cast<TvxDateEdit*>(d.get()), nullptr);
    // Properties of another class are refused.
    TcxTextEdit duz;
    // A mismatch throws instead of returning null, so callers need no null check for the wrong
    // class.
    EXPECT_THROW(AktifOzellikler<TvxTextEditProperties>(&duz), Exception);
}

TEST_F(VxEditorTest, TarihMetinVeGuvenliSerbestBirak) {
    EXPECT_EQ(TarihMetin(TDateTime()), QString());
    EXPECT_EQ(TarihMetin(TDateTime::fromQDate(QDate(2024, 2, 29))), QStringLiteral("29.02.2024"));

    // Destructors are noexcept unless declared otherwise; without noexcept(false) the throw would
    // end the program. The counter goes up before the throw, which proves the destructor ran.
    struct THatali {
        int* Sayac;
        ~THatali() noexcept(false) {
            ++*Sayac;
            throw Exception(QStringLiteral("serbest bırakılamadı"));
        }
    };
    int sayac = 0;
    auto* n = new THatali{&sayac};
    // The exception is swallowed and the caller's pointer is set to null, which makes the second
    // call below harmless: the counter stays at 1.
    EXPECT_NO_THROW(GuvenliSerbestBirak(n));
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(sayac, 1);
    GuvenliSerbestBirak(n); // nothing held: nothing done
    EXPECT_EQ(sayac, 1);
}
