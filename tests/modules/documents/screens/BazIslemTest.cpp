// The base form of simple vouchers with a minimal voucher derived from it, on the shared firm-year:
// every command through the save chain.
#include "modules/common/screens/BazIslem.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "platform/data/DataSet.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/VerticalGrid.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QLabel>
#include <QStandardPaths>

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace MurvaExpress;

namespace {

// Drives a small voucher form through the base form's commands and checks the outcome in the
// header, line, history and agenda tables and in the form's labels and messages. On a save, the
// form's IslemYap copies the edits into the document record and adds one line; on opening, it
// copies the header back into the edits. The fixture clears this kind's rows and connects the
// session and the message recorder before it builds the form. Within a test every command goes to
// that one form, so the IslemID left by one command decides whether the next save inserts a
// voucher or rewrites it.
constexpr TIslemKodlari kKod = TIslemKodlari(125);

// One header with its date, amount, number and description, and one line of the amount.
class TDenemeFisi : public TBazIslem {
public:
    // The edits have the form as their parent, so Qt deletes them with it. Ayarla comes last
    // because it is handed all four, which must exist by then.
    TDenemeFisi() {
        Tarih = new TvxDateEdit(this);
        Tutar = new TvxCurrencyEdit(this);
        BelgeNo = new TvxTextEdit(this);
        Aciklama = new TvxTextEdit(this);
        // The casts give the braced list a single element type; with three different edit classes
        // the loop could not deduce one.
        for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(Tarih), static_cast<TcxCustomEdit*>(Tutar),
                                 static_cast<TcxCustomEdit*>(BelgeNo), static_cast<TcxCustomEdit*>(Aciklama)})
            Layout()->Items()->CreateItem(QStringLiteral("Alan"), e);
        Ayarla(kKod, QStringLiteral("DENEME FİŞİ"), QStringLiteral("Deneme"), QStringLiteral("Deneme Fişi"),
               Tarih, Tutar, BelgeNo, Aciklama);
    }
    // Works for both directions: the tests call it in place of typing, and IslemYap calls it to
    // show an opened header. It touches only the four edits, not the side panel or IslemID.
    void Doldur(TDateTime t, Currency tutar, const QString& no, const QString& aciklama) {
        Tarih->SetEditValue(Variant(t));
        Tutar->SetEditValue(Variant(tutar));
        BelgeNo->SetEditValue(Variant(no));
        Aciklama->SetEditValue(Variant(aciklama));
    }
    // Set by a test to make the form refuse a save from within IslemYap.
    bool Reddet = false;
    TvxDateEdit* Tarih;
    TvxCurrencyEdit* Tutar;
    TvxTextEdit *BelgeNo, *Aciklama;

protected:
    // The base runs first and may already have withdrawn Onay; then, or when there is no document,
    // nothing is copied. Onay is also the way back to the caller: left false here, it stops the
    // save before a header, line or history row is written.
    void IslemYap(TBazIslemTipi Tip, bool& Onay, TBelgeKaydi* Belge) override {
        TBazIslem::IslemYap(Tip, Onay, Belge);
        if (!Onay || !Belge) return;
        if (Tip == bitKayit || Tip == bitFarkliKayit) {
            if (Reddet) {
                Onay = false;
                return;
            }
            Belge->Baslik.TARIH = Donusumler::VarTarihGuvenli(Tarih->EditValue());
            Belge->Baslik.TUTAR = Tutar->EditValue().toCurrency();
            Belge->Baslik.BELGE_NO = BelgeNo->EditValue().toString();
            Belge->Baslik.ACIKLAMA = Aciklama->EditValue().toString();
            // The line takes its date and amount from the header, so the header fields have to be
            // filled first. With 250 in Tutar, both TUTAR and BORC become 250.
            TIslemKaydi satir;
            satir.ISLEM_KODU = kKod;
            satir.TARIH = Belge->Baslik.TARIH;
            satir.BORC = Belge->Baslik.TUTAR;
            IslemlerSabitleriEkle(satir);
            Belge->Satirlar.push_back(satir);
        } else if (Tip == bitAc) {
            // The mirror of the save branch: the same four header fields go back into the edits.
            // The line is not needed for this, since its amount repeats the header's.
            Doldur(Belge->Baslik.TARIH, Belge->Baslik.TUTAR, Belge->Baslik.BELGE_NO, Belge->Baslik.ACIKLAMA);
        }
    }
};

class BazIslem : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The database is shared, so vouchers of this kind left by other tests would spoil the
        // counts. The 125 is written out in the SQL and has to stay equal to kKod; LOG names the
        // column BELGE_TIPI where the others have ISLEM_KODU.
        Calistir(Db(),
                 {"DELETE FROM ISLEMLISTE WHERE ISLEM_KODU = 125",
                  "DELETE FROM ISLEMLER WHERE ISLEM_KODU = 125", "DELETE FROM LOG WHERE BELGE_TIPI = 125",
                  "DELETE FROM AJANDA WHERE ISLEM_KODU = 125"});
        // Database and message recorder are in place before the form is constructed, so whatever
        // it asks for on the way up is already there.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        Fis = std::make_unique<TDenemeFisi>();
    }
    void TearDown() override {
        // The form goes first, while the database and the recorder it may use are still connected.
        // Only then are the session's pointers cleared, so that nothing keeps an address inside
        // this fixture.
        Fis.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    int Say(const QString& Tablo, const QString& Kosul) {
        return TestSupport::SatirSayisi(Db(), Tablo, Kosul);
    }
    // Gives one text per history row, oldest first, such as "0|D-1". In the tests below 0 is a
    // first save, 1 a repeated save, 2 a deletion, 3 a print and 4 a copy.
    QStringList Gecmis(int ID) {
        return Satirlar(
            Db(),
            QStringLiteral("SELECT ISLEM_TIPI, BELGENO FROM LOG WHERE ISLEM_ID = %1 ORDER BY ID").arg(ID));
    }
    // Starts with kkYeni, so each call makes a new voucher even when a saved one is on the screen.
    // The result is the form's IslemID after the save, which is -1 if the save was refused.
    int Kaydet(TDateTime t, const char* no) {
        Fis->KomutCalistir(kkYeni);
        Fis->Doldur(t, Currency(100), QString::fromLatin1(no), QStringLiteral("Kırtasiye"));
        Fis->KomutCalistir(kkKayit);
        return Fis->IslemID;
    }

    // Keeps each message as its title, a bar and its text, and answers questions from Cevaplar.
    KartTest::TSoruluMesajlar Mesaj;
    std::unique_ptr<TDenemeFisi> Fis;
};

} // namespace

TEST_F(BazIslem, KaydederDegistirirVeCogaltirZincirUzerinden) {
    EXPECT_EQ(Fis->windowTitle(), QStringLiteral("DENEME FİŞİ"));
    EXPECT_EQ(Fis->KaydedenEtiketi()->text(), QStringLiteral("Kaydedilmedi"));
    Fis->Doldur(DateTimeUtils::EncodeDate(2026, 1, 10), Currency(100), QStringLiteral("D-1"),
                QStringLiteral("Kırtasiye"));
    // Cut to what their columns hold.
    Fis->PanelSatiri(QStringLiteral("TakipKodu"))->SetValue(Variant(QString(35, u'T')));
    Fis->PanelSatiri(QStringLiteral("GumrukBNo"))->SetValue(Variant(QString(45, u'G')));
    Fis->KomutCalistir(kkKayit);
    const int id = Fis->IslemID;
    // Everything below needs the id, so the test stops here on a failed save and prints the
    // messages that tell why.
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Fis->KaydedenEtiketi()->text(), QStringLiteral("Kaydeden : Ahmet Yılmaz"));
    EXPECT_EQ(Fis->KayitNoEtiketi()->text(), QStringLiteral("Kayıt No: %1").arg(id));
    // Five columns are joined into one text; in SQL a null in such a chain makes the whole result
    // null, so one unwritten column fails the comparison. The 35 and 45 characters typed above
    // come back as lengths 30 and 40.
    EXPECT_EQ(Deger(Db(), QStringLiteral(
                              "SELECT BELGE_NO || '|' || TUTAR || '|' || CHAR_LENGTH(TAKIP_KODU) || '|' || "
                              "CHAR_LENGTH(GUMRUKBEYANNO) || '|' || ENTEGRE_EDILSIN FROM ISLEMLISTE "
                              "WHERE ISLEM_ID = %1")
                              .arg(id)),
              QStringLiteral("D-1|100.0000|30|40|E"));
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM_ID = %1").arg(id)), 1);

    Fis->Tutar->SetEditValue(Variant(Currency(250)));
    Fis->KomutCalistir(kkKayit);
    EXPECT_EQ(Fis->IslemID, id);
    // Two counts are needed: this one shows that a line with the new amount exists, the next that
    // the line of 100 is gone, since a leftover would make it 2.
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM_ID = %1 AND BORC = 250").arg(id)), 1)
        << "the lines are rewritten, not added";
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM_ID = %1").arg(id)), 1);

    // Saving as a copy asks first, and this queued yes lets it continue. Afterwards the form holds
    // the copy, so IslemID is the new number.
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    Fis->KomutCalistir(kkFarkliKayit);
    const int kopya = Fis->IslemID;
    EXPECT_NE(kopya, id);
    EXPECT_TRUE(
        Mesaj.Mesajlar.contains(QStringLiteral("KAYIT ÇOĞALTMA|Ekranda yer alan kaydın aynısından yeni bir "
                                               "kayıt daha oluşturulacaktır. Onaylıyor musunuz?")));
    // The copy leaves no trace in the original's history, which keeps its insert and its rewrite.
    // The copy itself starts with type 4, not with the 0 of an ordinary first save.
    EXPECT_EQ(Gecmis(id), (QStringList{"0|D-1", "1|D-1"}));
    EXPECT_EQ(Gecmis(kopya), QStringList{"4|D-1"});
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM_ID = %1").arg(id)), 1)
        << "the original stays";
}

TEST_F(BazIslem, YanPanelBaslikSutunlarinaVeSatirlaraYazilirAyniAcilir) {
    Fis->Doldur(DateTimeUtils::EncodeDate(2026, 1, 10), Currency(100), QStringLiteral("P-1"),
                QStringLiteral("Kırtasiye"));
    // The rows cover different kinds of value: text, money, a date and a whole number, each with
    // its own conversion on the way to its column and back.
    Fis->PanelSatiri(QStringLiteral("OzelKod2"))->SetValue(Variant(QStringLiteral("Bölge")));
    Fis->PanelSatiri(QStringLiteral("OzelTutar1"))->SetValue(Variant(Currency(7)));
    Fis->PanelSatiri(QStringLiteral("OzelTarih3"))->SetValue(Variant(DateTimeUtils::EncodeDate(2026, 2, 1)));
    Fis->PanelSatiri(QStringLiteral("DepoKodu"))->SetValue(Variant(QStringLiteral("D1")));
    Fis->PanelSatiri(QStringLiteral("Kontrol"))->SetValue(Variant(2));
    Fis->KomutCalistir(kkKayit);
    const int id = Fis->IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // Shared by both queries, so header and line are compared through the same expression. The
    // warehouse and control columns are asked of the header alone.
    const QString sutunlar = QStringLiteral("OZEL_KOD2 || '|' || OZELTUTAR1 || '|' || OZELTARIH3");
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT %1 || '|' || DEPO_KOD || '|' || ONAY_KONTROL FROM ISLEMLISTE "
                                   "WHERE ISLEM_ID = %2")
                        .arg(sutunlar)
                        .arg(id)),
        QStringLiteral("Bölge|7.0000|2026-02-01|D1|2"));
    // The lines repeat the header's special codes, amounts and dates.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT %1 FROM ISLEMLER WHERE ISLEM_ID = %2").arg(sutunlar).arg(id)),
        QStringLiteral("Bölge|7.0000|2026-02-01"));

    // The panel has to be emptied first; otherwise the values checked after Ac could simply be the
    // ones typed above.
    Fis->KomutCalistir(kkYeni);
    EXPECT_TRUE(Fis->PanelSatiri(QStringLiteral("OzelKod2"))->Value().toString().isEmpty());
    ASSERT_TRUE(Fis->Ac(id, false));
    EXPECT_EQ(Fis->PanelSatiri(QStringLiteral("OzelKod2"))->Value().toString(), QStringLiteral("Bölge"));
    EXPECT_EQ(Donusumler::VarParaDef(Fis->PanelSatiri(QStringLiteral("OzelTutar1"))->Value()), Currency(7));
    EXPECT_EQ(Donusumler::VarTamsayiDef(Fis->PanelSatiri(QStringLiteral("Kontrol"))->Value()), 2);
}

TEST_F(BazIslem, BitKayittaReddedenTuremisHicbirSeyYazdirmaz) {
    Fis->Reddet = true;
    Kaydet(DateTimeUtils::EncodeDate(2026, 1, 10), "R-1");
    // The form still counts as unsaved. The three counts can expect zero because SetUp removed
    // every row of this kind.
    EXPECT_EQ(Fis->IslemID, -1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 125")), 0);
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("BELGE_TIPI = 125")), 0);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM_KODU = 125")), 0);
}

TEST_F(BazIslem, YazdirmaSayaciVeGecmisSatiri) {
    Fis->KomutCalistir(kkYazdir);
    EXPECT_EQ(Mesaj.Mesajlar.last(),
              QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız."));
    const int id = Kaydet(DateTimeUtils::EncodeDate(2026, 1, 10), "Y-1");
    Fis->KomutCalistir(kkYazdir);
    EXPECT_EQ(Fis->YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 1"));
    Fis->KomutCalistir(kkYazdir);
    EXPECT_EQ(Fis->YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 2"));
    EXPECT_EQ(Gecmis(id), (QStringList{"0|Y-1", "3|Y-1", "3|Y-1"}));
    // Opening the voucher again reads the counter from the database, so the 2 shows that it was
    // stored and not just raised on the label.
    Fis->Ac(id, false);
    EXPECT_EQ(Fis->YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 2"));
    EXPECT_EQ(Fis->BelgeNo->EditValue().toString(), QStringLiteral("Y-1"));
}

TEST_F(BazIslem, OncekiVeSonrakiFisTarihVeNumarayla) {
    const int a = Kaydet(DateTimeUtils::EncodeDate(2026, 1, 10), "N-1");
    const int b = Kaydet(DateTimeUtils::EncodeDate(2026, 1, 20), "N-2");
    QPushButton* onceki = Fis->findChild<QPushButton*>(QStringLiteral("btnOncekiKayit"));
    QPushButton* sonraki = Fis->findChild<QPushButton*>(QStringLiteral("btnSonrakiKayit"));
    // After the two saves the later voucher is on the screen, so one step back leads to the
    // earlier one.
    onceki->click();
    EXPECT_EQ(Fis->IslemID, a);
    EXPECT_EQ(Fis->BelgeNo->EditValue().toString(), QStringLiteral("N-1"));
    // Drops the messages so far, so that the whole list can be compared with the single warning
    // expected from the next click.
    Mesaj.Mesajlar.clear();
    onceki->click();
    EXPECT_EQ(Fis->IslemID, a);
    EXPECT_EQ(Mesaj.Mesajlar, QStringList{QStringLiteral("UYARI|Bu işlem ilk kayıtdır.")});
    sonraki->click();
    EXPECT_EQ(Fis->IslemID, b);
    EXPECT_EQ(Fis->KayitNoEtiketi()->text(), QStringLiteral("Kayıt No: %1").arg(b));
    // A new voucher with an empty date steps from today.
    Fis->KomutCalistir(kkYeni);
    // With no date to start from, the step back counts from today and lands on the later voucher,
    // provided that today is not before its date.
    Fis->Tarih->SetEditValue(Variant::null());
    onceki->click();
    EXPECT_EQ(Fis->IslemID, b);
}

TEST_F(BazIslem, SilmeZincirUzerindenVeKayitsizFisSilinmez) {
    Fis->KomutCalistir(kkSil);
    EXPECT_EQ(Mesaj.Mesajlar.last(),
              QStringLiteral("DİKKAT|Hay aksi silemiyorum. Ekrandaki bilgi kayıtlı değil."));
    const int id = Kaydet(DateTimeUtils::EncodeDate(2026, 1, 10), "S-1");
    // One queued no: the first attempt is asked about and leaves the header in place.
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    Fis->KomutCalistir(kkSil);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID = %1").arg(id)), 1);
    // The no was used up by the first attempt. This time the question finds no queued answer, and
    // the deletion goes through, so the test relies on the recorder agreeing by default.
    Fis->KomutCalistir(kkSil);
    EXPECT_EQ(Mesaj.Mesajlar.last(),
              QStringLiteral("SİLME ONAYI|Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz ?"));
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID = %1").arg(id)), 0);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM_ID = %1").arg(id)), 0);
    // The history outlives the voucher: its header and lines are gone, yet the insert row stays
    // and a deletion row joins it.
    EXPECT_EQ(Gecmis(id), (QStringList{"0|S-1", "2|S-1"}));
    EXPECT_EQ(Fis->IslemID, -1);
    EXPECT_EQ(Fis->YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılmadı"));
}

TEST_F(BazIslem, YanPaneliEkranAyarlarinaGore) {
    // DEPO holds a plain yes, while the text under OZEL_KOD2 both shows its row and becomes the
    // caption. Once there are settings, rows without a key of their own, such as Plasiyer and
    // OzelKod1, are hidden.
    Ayarlar().Degerler[QStringLiteral("DEPO")] = Variant(QStringLiteral("Evet"));
    Ayarlar().Degerler[QStringLiteral("OZEL_KOD2")] = Variant(QStringLiteral("Bölge"));
    Fis->EkranAyarlariDegisti();
    EXPECT_TRUE(Fis->PanelSatiri(QStringLiteral("DepoKodu"))->Visible());
    EXPECT_FALSE(Fis->PanelSatiri(QStringLiteral("Plasiyer"))->Visible());
    EXPECT_TRUE(Fis->PanelSatiri(QStringLiteral("OzelKod2"))->Visible());
    EXPECT_EQ(Fis->PanelSatiri(QStringLiteral("OzelKod2"))->Caption(), QStringLiteral("Bölge"));
    EXPECT_FALSE(Fis->PanelSatiri(QStringLiteral("OzelKod1"))->Visible());
    EXPECT_FALSE(Fis->PanelSatiri(QStringLiteral("k1"))->Visible()) << "no import or export row";
    EXPECT_TRUE(Fis->PanelSatiri(QStringLiteral("k3"))->Visible()) << "Kontrol is always there";
    // No settings at all is a different case from a missing key: OzelKod1, hidden a moment ago, is
    // shown again, and OzelTarih1 has its built-in caption.
    Ayarlar().Degerler.clear();
    Fis->EkranAyarlariDegisti();
    EXPECT_TRUE(Fis->PanelSatiri(QStringLiteral("OzelKod1"))->Visible());
    EXPECT_EQ(Fis->PanelSatiri(QStringLiteral("OzelTarih1"))->Caption(), QStringLiteral("Özel Tarih (1)"));
    // The transaction date row is a yes/no setting: its caption stays, "Hayır" hides it.
    for (const char* deger : {"Hayır", "Evet", ""}) {
        Ayarlar().Degerler[QStringLiteral("ISLEMTARIHI")] = Variant(QString::fromUtf8(deger));
        Fis->EkranAyarlariDegisti();
        TcxVerticalGridRow* r = Fis->PanelSatiri(QStringLiteral("IslemTarihi"));
        // Only the exact word for no hides the row; an empty value counts as shown, just like yes.
        EXPECT_EQ(r->Visible(), QByteArray(deger) != "Hayır") << deger;
        EXPECT_EQ(r->Caption(), QStringLiteral("İşlem Tarihi")) << deger;
    }
}

TEST_F(BazIslem, BasligiSilinmisFisKendiNumarasiylaYenidenYazilir) {
    // Cleared by id, because SetUp removes rows by kind and would leave a voucher 57 of another
    // kind standing.
    Calistir(Db(), {"DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 57", "DELETE FROM ISLEMLER WHERE ISLEM_ID = 57",
                    "DELETE FROM LOG WHERE ISLEM_ID = 57"});
    Fis->Ac(57, false);
    EXPECT_EQ(Fis->IslemID, 57) << "an id without a header clears the screen and keeps the id";
    Fis->Doldur(DateTimeUtils::EncodeDate(2026, 2, 1), Currency(5), QStringLiteral("K-57"),
                QStringLiteral("Yeniden"));
    // IslemID is set but no header exists, so the save has to insert under 57 instead of updating
    // nothing or drawing a new number.
    Fis->KomutCalistir(kkKayit);
    EXPECT_EQ(Fis->IslemID, 57);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID = 57 AND BELGE_NO = 'K-57'")), 1);
    // Leaves the fixed number free again for whatever uses the shared database next.
    Calistir(Db(), {"DELETE FROM ISLEMLISTE WHERE ISLEM_ID = 57", "DELETE FROM ISLEMLER WHERE ISLEM_ID = 57",
                    "DELETE FROM LOG WHERE ISLEM_ID = 57"});
}

TEST_F(BazIslem, HatirlatmaAjandaSatiriFisinKaynagiyla) {
    Fis->Doldur(DateTimeUtils::EncodeDate(2026, 3, 5), Currency(100), QStringLiteral("H-1"),
                QStringLiteral("Kira"));
    Fis->PanelSatiri(QStringLiteral("Hatirlat"))->SetValue(Variant(QStringLiteral("1 Saat Önce")));
    Fis->KomutCalistir(kkKayit);
    const int id = Fis->IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // Id and source together pick out this voucher's agenda entry. The same condition is used to
    // the end, so a second entry made by a repeated save would show as a count of 2.
    const QString kosul = QStringLiteral("ISLEM_ID = %1 AND KAYNAK = 1").arg(id);
    const QString satir = QStringLiteral(
        "SELECT REMINDERMINUTES || '|' || CAST(START1 AS DATE) || '|' || CAPTION FROM AJANDA WHERE %1");
    // No due date: reminded at the voucher's date.
    EXPECT_EQ(Deger(Db(), satir.arg(kosul)),
              (QStringLiteral("60|2026-03-05|H-1 ") + IslemKoduUzunMetni(kKod)).trimmed());
    Fis->PanelSatiri(QStringLiteral("Hatirlat"))->SetValue(Variant(QStringLiteral("2 Gün Önce")));
    Fis->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("AJANDA"), kosul), 1) << "saved again: the same entry";
    // Two days before: 2 x 24 x 60 = 2880 minutes, written over the earlier 60.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT REMINDERMINUTES FROM AJANDA WHERE %1").arg(kosul)),
              QStringLiteral("2880"));
    Fis->PanelSatiri(QStringLiteral("Hatirlat"))->SetValue(Variant::null());
    Fis->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("AJANDA"), kosul), 0) << "Hatırlat off removes it";

    Fis->PanelSatiri(QStringLiteral("Hatirlat"))->SetValue(Variant(QStringLiteral("Zamanında")));
    Fis->KomutCalistir(kkKayit);
    // The step before removed the entry, so a new one must be there now; without this check the
    // zero after the deletion would prove nothing.
    ASSERT_EQ(Say(QStringLiteral("AJANDA"), kosul), 1);
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    Fis->KomutCalistir(kkSil);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID = %1").arg(id)), 0);
    EXPECT_EQ(Say(QStringLiteral("AJANDA"), kosul), 0) << "a deleted voucher reminds of nothing";
}

TEST_F(BazIslem, RaporVerileriFisinBaslikVeSatirlari) {
    const int id = Kaydet(DateTimeUtils::EncodeDate(2026, 1, 12), "P-1");
    Kaydet(DateTimeUtils::EncodeDate(2026, 1, 13), "P-2");
    // The second save left P-2 on the screen. Going back to P-1 with both stored shows that the
    // report takes the voucher on the screen, not all of its kind or the last one saved.
    ASSERT_TRUE(Fis->Ac(id, false));
    Fis->RaporVerileriniAc();
    TDataSet& liste = Fis->RaporListesi();
    ASSERT_EQ(liste.RecordCount(), 1);
    EXPECT_EQ(liste.FieldByName(QStringLiteral("BELGE_NO"))->AsString(), QStringLiteral("P-1"));
    ASSERT_EQ(Fis->RaporDetayi().RecordCount(), 1);
    EXPECT_EQ(Fis->RaporDetayi().FieldByName(QStringLiteral("ISLEM_ID"))->AsInteger(), id);
    // Opened again for the next print: the rows of the voucher shown then.
    Fis->KomutCalistir(kkYeni);
    // The form now holds an unsaved voucher, so the report list must come back empty and not keep
    // the row of P-1.
    Fis->RaporVerileriniAc();
    EXPECT_EQ(Fis->RaporListesi().RecordCount(), 0);
}

TEST_F(BazIslem, YardimVideosuAyarlananWebAdresiniAcar) {
    // Makes Qt's standard paths point to separate test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QList<QUrl> acilanlar;
    // Addresses are collected instead of opened. AdresAc is static and the lambda refers to a
    // local list, so it has to be cleared before the test returns.
    TBazIslem::AdresAc = [&](const QUrl& u) { acilanlar << u; };
    QAction* video = Fis->findChild<QAction*>(QStringLiteral("actVideo"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->text(), QStringLiteral("Yardım Videosu"));
    const auto ayarla = [&](const QString& Adres) {
        os::SettingsStore depo;
        // The address is stored under the window title, so the title is part of the key by which
        // the form finds its video.
        depo.writeString(YardimVideolariAnahtari(), Fis->windowTitle(), Adres);
    };
    ayarla(QString());
    video->trigger();
    EXPECT_TRUE(acilanlar.isEmpty()) << "no address, nothing opened";
    ayarla(QStringLiteral("file:///bin/sh"));
    video->trigger();
    EXPECT_TRUE(acilanlar.isEmpty()) << "only web pages are opened";
    ayarla(QStringLiteral("https://video.example.com/deneme-fisi"));
    video->trigger();
    EXPECT_EQ(acilanlar, QList<QUrl>{QUrl(QStringLiteral("https://video.example.com/deneme-fisi"))});
    // The address is blanked while test mode is still on, so that it is cleared in the same place
    // where it was written.
    ayarla(QString());
    TBazIslem::AdresAc = nullptr;
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(BazIslem, BaskaKullanicininKaydettigiFisteAdiSoyadi) {
    // User names come from a database of their own; this one has just the table and columns needed
    // for the lookup.
    auto yonetim = TestSupport::createEmbeddedDatabase(QStringLiteral("bazislem_yonetim"));
    Calistir(*yonetim, {"CREATE TABLE KULLANICILAR (ID INTEGER, KOD VARCHAR(20), ADI_SOYADI VARCHAR(60))"});
    Calistir(*yonetim, {"INSERT INTO KULLANICILAR VALUES (1, '7', 'Ayşe Demir')"});
    Kitaplik::Oturum().YonetimVeritabani = yonetim.get();
    const int id = Kaydet(DateTimeUtils::EncodeDate(2026, 1, 10), "K-1");
    // Writes the user code straight into the header, since a save through the form would put the
    // session's user there, and opens the voucher again so that the label is built from the
    // changed row.
    const auto kaydeden = [&](const char* Kod) {
        Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET SON_OLUSTURMA_KULNO = '%1' WHERE ISLEM_ID = %2")
                            .arg(QLatin1String(Kod))
                            .arg(id)});
        Fis->Ac(id, false);
        return Fis->KaydedenEtiketi()->text();
    };
    // The row has ID 1 and KOD '7', so finding the name shows that the lookup goes by KOD.
    EXPECT_EQ(kaydeden("7"), QStringLiteral("Kaydeden : Ayşe Demir"));
    EXPECT_EQ(kaydeden("9"), QStringLiteral("Kaydeden : 9")) << "a user no longer there: the code";
    // The bottom bar of the slips names another user the same way.
    EXPECT_EQ(IslemBaslik::SonKayitEdenMetni(QStringLiteral("7")),
              QStringLiteral("Son Kayıt Eden: Ayşe Demir"));
    EXPECT_EQ(IslemBaslik::SonKayitEdenMetni(QStringLiteral("9")), QStringLiteral("Son Kayıt Eden: 9"));
    // Disconnected before the database is dropped, which also gives the last case: with nowhere to
    // look, even a known code is shown as it is.
    Kitaplik::Oturum().YonetimVeritabani = nullptr;
    EXPECT_EQ(kaydeden("7"), QStringLiteral("Kaydeden : 7")) << "no management database: the code";
    yonetim->DropDatabase();
}
