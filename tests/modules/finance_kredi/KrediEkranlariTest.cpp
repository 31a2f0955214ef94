// The loan, valuation and reconciliation screens shown for real on an embedded firm-year: a plan
// worked out from typed inputs, emptied by a changed input and refused by the save until worked
// out again; the credit-use voucher opened on its voucher screen; the loan list's marks; the bank
// valuation's gain row and the refused second calculation; the month cells of the reconciliations.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Form_BankaMutabakatlarListesi.h"
#include "modules/finance/screens/Frame_BankaDekontlari.h"
#include "modules/finance/screens/Frame_Banka_KrediHesaplariListesi.h"
#include "modules/finance/screens/Frame_Banka_Kredi_Hesaplama.h"
#include "modules/finance/screens/Frame_DovizDegerleme.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace KartTest;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

auto* const gOrtam = ::testing::AddGlobalTestEnvironment(new KartTest::TKartOrtami(
    {QStringLiteral("BANKALAR"),   QStringLiteral("BANKA_LISTE"),   QStringLiteral("KASA"),
     QStringLiteral("KURLAR"),     QStringLiteral("ISLEMLER"),      QStringLiteral("ISLEMLISTE"),
     QStringLiteral("KAMBIYO"),    QStringLiteral("AYARLAR"),       QStringLiteral("GRUPLAR"),
     QStringLiteral("LOG"),        QStringLiteral("GNL_NUMARALAR"), QStringLiteral("DOSYALAR"),
     QStringLiteral("HESAPPLANI"), QStringLiteral("CARI"),          QStringLiteral("BANKA_KREDI"),
     QStringLiteral("MUTABAKAT"),  QStringLiteral("GELIR"),         QStringLiteral("GIDER"),
     QStringLiteral("SAYAC"),      QStringLiteral("AJANDA"),        QStringLiteral("CARI_KAPATMA")}));

QString Ilk(const QStringList& Mesajlar) {
    return Mesajlar.isEmpty() ? QString() : Mesajlar.first();
}

class KrediEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        // A settings source the tests fill (every setting off).
        fOncekiAyarlar = ProgramAyarlari::AyarKaynagi();
        ProgramAyarlari::AyarKaynagiAyarla(&BelgeTest::Ayarlar());
        BelgeTest::Ayarlar().Degerler.clear();
        BelgelerModulunuKaydet();
        FinansModulunuKaydet();
        for (const char* t :
             {"BANKALAR", "ISLEMLER", "ISLEMLISTE", "BANKA_KREDI", "MUTABAKAT", "LOG", "KASA"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(QStringLiteral(
            "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI) VALUES "
            "(1, 'MEV1', 'AKBANK', 'Vadesiz', 0, 0)"));
        Calistir(QStringLiteral(
            "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI) VALUES "
            "(2, 'KRD1', 'AKBANK', 'Ticari Kredi', 3, 0)"));
        Calistir(QStringLiteral(
            "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, RUMUZ, HESAP_TIPI, PARA_BIRIMI) VALUES "
            "(3, 'USD1', 'GARANTİ', 'Dolar', 0, 1)"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    void TearDown() override {
        TestSupport::basarisizsaModallariKapat();
        ProgramAyarlari::AyarKaynagiAyarla(fOncekiAyarlar);
    }
    ProgramAyarlari::TAyarKaynagi* fOncekiAyarlar = nullptr;

    // Types into the editor as a user would: focus, the text, Tab out.
    static void Gir(QWidget* Editor, const QString& Metin) {
        Editor->setFocus();
        QApplication::processEvents();
        if (auto* e = qobject_cast<TcxCustomEdit*>(Editor)) e->SetEditValue(Variant::null());
        Yaz(Metin);
        Tus(Qt::Key_Tab);
    }
    static QString Hucre(TcxGridTableView* g, int Kayit, const char* Sutun) {
        return g->DisplayText(Kayit, g->ColumnByName(QString::fromLatin1(Sutun))->Index());
    }
};

} // namespace

TEST_F(KrediEkranlari, PlanYazilanGirdilerdenHesaplanirDegisenGirdiPlaniBosaltir) {
    TBanka_Kredi_Hesaplama* e = Banka_Kredi_HesaplamaOrnegi();
    e->Yeni();
    e->show();
    ASSERT_TRUE(Gorundu(e->window()));
    // The new loan's defaults.
    EXPECT_EQ(e->Girdi().FaizOrani, *Currency::tryParse(QStringLiteral("1.15")));
    EXPECT_EQ(e->Girdi().TaksitSayisi, 12);
    EXPECT_EQ(e->aKayitBilgi->text(), QStringLiteral("ID: Yeni"));

    // Without an amount the plan is refused.
    e->TaksitHesapla();
    EXPECT_EQ(Ilk(Mesaj().Mesajlar), QStringLiteral("DİKKAT !|Kredi Tutarı alanını doldurunuz."));
    Mesaj().Mesajlar.clear();

    Gir(e->aKrediTutari, QStringLiteral("100000"));
    e->findChild<QPushButton*>(QStringLiteral("btnKrediTaksitHesaplama"))->click();
    TcxGridTableView* g = e->Grid();
    ASSERT_EQ(g->RecordCount(), 12);
    EXPECT_EQ(Hucre(g, 0, "grListeTAKSIT"), QStringLiteral("9.099,61"));
    EXPECT_EQ(Hucre(g, 0, "grListeFAIZ"), QStringLiteral("1.150,00"));
    EXPECT_EQ(Hucre(g, 11, "grListeKALANBORC"), QStringLiteral("0,00"));
    EXPECT_EQ(Hucre(g, 0, "grListeDURUM"), QStringLiteral("Ödenecek"));

    // A kind without taxes sets both rates to 0, and the changed rates empty the plan.
    e->aKrediTuru->SetEditValue(Variant(int(KrediHesaplama::ktKonut)));
    EXPECT_EQ(e->Girdi().KKDFOrani, Currency());
    EXPECT_EQ(e->Girdi().BSMVOrani, Currency());
    EXPECT_EQ(g->RecordCount(), 0);

    // The save is refused in its order, the last refusal being the missing plan.
    e->aKrediNo->SetEditValue(Variant(QStringLiteral("KR-7")));
    e->aMevduatBankaKodu->SetEditValue(Variant(QStringLiteral("MEV1")));
    e->aKrediBankaKodu->SetEditValue(Variant(QStringLiteral("KRD1")));
    EXPECT_FALSE(e->Kaydet());
    EXPECT_EQ(Ilk(Mesaj().Mesajlar),
              QStringLiteral("DİKKAT !|Kayıt işlemi için öncelikle kredi hesaplaması yapınız."));
    Mesaj().Mesajlar.clear();

    // Before a save there is no voucher to write.
    EXPECT_FALSE(e->KrediKullanimKaydiOlustur());
    EXPECT_EQ(Ilk(Mesaj().Mesajlar),
              QStringLiteral("DİKKAT !|İşlem Kaydının Oluşturmak İçin Öncelikle Kayıt İşlemini Yapınız."));
    e->hide();
}

TEST_F(KrediEkranlari, KrediKullanimDekontuDekontEkranindaAcilirListeTaksitleriIsaretler) {
    TBanka_Kredi_Hesaplama* e = Banka_Kredi_HesaplamaOrnegi();
    e->Yeni();
    e->aKrediTutari->SetValue(Currency(100000));
    e->aKullanildigiTarih->SetDate(DateTimeUtils::EncodeDate(2026, 3, 2));
    e->aKrediNo->SetEditValue(Variant(QStringLiteral("KR-1")));
    e->aMevduatBankaKodu->SetEditValue(Variant(QStringLiteral("MEV1")));
    e->aKrediBankaKodu->SetEditValue(Variant(QStringLiteral("KRD1")));
    ASSERT_TRUE(e->TaksitHesapla());
    ASSERT_TRUE(e->Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int kredi = e->IslemID;
    ASSERT_GT(kredi, 0);
    EXPECT_EQ(e->aKayitBilgi->text(), QStringLiteral("ID: %1").arg(kredi));
    ASSERT_TRUE(e->KrediKullanimKaydiOlustur()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int dekont = e->Grid()->Value(0, e->grListeKREDI_ISLEM_ID->Index()).toInt();
    ASSERT_GT(dekont, 0);
    EXPECT_NE(dekont, kredi);

    // The voucher opens on the credit-use voucher screen with its accounts and amount.
    auto* f =
        qobject_cast<TBazIslemGenel_BankaKredi*>(FrameOrnegi(&FrameSinifi<TBazIslemGenel_BankaKredi>()));
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Ac(dekont, false));
    EXPECT_EQ(f->aBankaKodu->EditText(), QStringLiteral("MEV1"));
    EXPECT_EQ(f->aBankaCikis->EditText(), QStringLiteral("KRD1"));
    EXPECT_EQ(f->aTutar->EditValue().toCurrency(), Currency(100000));

    // The loan list: the credit account, its instalments, a mark and the plan opened again.
    TBanka_Kredi_Hesaplari_Listesi* l = Banka_Kredi_Hesaplari_ListesiOrnegi();
    l->aBakiyeTarihi->SetDate(TDateTime());
    l->Hazirla();
    ASSERT_EQ(l->Grid()->RecordCount(), 1);
    EXPECT_EQ(Hucre(l->Grid(), 0, "grListeBAKIYE"), QStringLiteral("-100.000,00"));
    l->Grid()->SetFocusedRecordIndex(0);
    l->Isaretle(KrediHesaplama::tdOdendi); // no instalment focused yet
    EXPECT_EQ(Ilk(Mesaj().Mesajlar), QStringLiteral("DİKKAT !|Taksit Listesinden bir kayıt seçiniz."));
    l->show();
    ASSERT_TRUE(Gorundu(l->window()));
    l->Grid()->Site()->setFocus();
    Tus(Qt::Key_Return); // Enter on the account lists its instalments
    TcxGridTableView* t = l->grTaksitler;
    ASSERT_EQ(t->RecordCount(), 12);
    t->SetFocusedRecordIndex(0);
    for (QAction* a : t->Site()->actions())
        if (a->objectName() == QStringLiteral("actOdendi")) a->trigger();
    EXPECT_EQ(Hucre(t, 0, "grTaksitlerDURUM"), QStringLiteral("Ödendi"));
    EXPECT_EQ(Say(QStringLiteral("BANKA_KREDI"), QStringLiteral("DURUM = 2")), 1);
    e->Yeni();
    l->HesaplamaTablosunuAc();
    EXPECT_EQ(e->IslemID, kredi);
    EXPECT_EQ(e->Grid()->RecordCount(), 12);
    EXPECT_EQ(Hucre(e->Grid(), 0, "grListeDURUM"), QStringLiteral("Ödendi"));

    // Deleting the voucher empties the loan's instalments from the list.
    Mesaj().Mesajlar.clear();
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    f->KomutCalistir(MurvaExpress::kkSil);
    EXPECT_EQ(Say(QStringLiteral("BANKA_KREDI")), 0)
        << Mesaj().Mesajlar.join(u'\n').toStdString() << f->IslemID;
    l->TaksitleriDoldur();
    EXPECT_EQ(t->RecordCount(), 0);
    l->hide();
}

TEST_F(KrediEkranlari, BankaDegerlemesiKazancSatiriYazarIkinciEklemeyiReddeder) {
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, "
        "ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (90, 17, 5, 'USD1', '2026-01-05', 30000, "
        "0, 1000, 0)"));
    TBanka_Degerleme* e = Banka_DegerlemeOrnegi();
    e->Yeni();
    EXPECT_EQ(e->aAciklama->EditText(), QStringLiteral("Banka Hesapları Döviz Değerlemesi"));
    e->aTarih->SetDate(DateTimeUtils::EncodeDate(2026, 6, 30));
    e->aDovizCinsi->SetEditValue(Variant(1));
    e->aDovizKuru->SetValue(Variant(32.0));
    e->Hesapla();
    TcxGridTableView* g = e->Grid();
    ASSERT_EQ(g->RecordCount(), 1) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Hucre(g, 0, "grKurFarkiGeliri"), QStringLiteral("2.000,00"));
    // A second calculation on the same document is refused.
    Mesaj().Mesajlar.clear();
    e->Hesapla();
    EXPECT_EQ(Ilk(Mesaj().Mesajlar),
              QStringLiteral(
                  "EKLEME İŞLEMİ YAPILMADI|Önceden ekleme yapılmıştır. Ekleme işlemi bir defa yapılabilir. "
                  "Yeni düğmesine basınız."));
    Mesaj().Mesajlar.clear();
    // The income and expense accounts are needed for the save.
    EXPECT_FALSE(e->Kaydet());
    EXPECT_TRUE(Ilk(Mesaj().Mesajlar).contains(QStringLiteral("Kur Farkı Gider Hesabı")));
    e->aGiderKodu->SetEditValue(Variant(QStringLiteral("656")));
    e->aGelirKodu->SetEditValue(Variant(QStringLiteral("646")));
    ASSERT_TRUE(e->Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = e->FrameKontrol1->IslemID;
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"),
                  QStringLiteral("ISLEM_ID = %1 AND TABLO_KODU = 7 AND ALACAK = 2000").arg(id)),
              1);
    // Opened again: the stored gain, no balances.
    e->Yeni();
    e->Ac(id);
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(Hucre(g, 0, "grKurFarkiGeliri"), QStringLiteral("2.000,00"));
    EXPECT_EQ(Hucre(g, 0, "grBakiye"), QStringLiteral("0,00"));
    // A new valuation at the same date and rate finds nothing to value and cannot be saved.
    e->Yeni();
    e->aTarih->SetDate(DateTimeUtils::EncodeDate(2026, 6, 30));
    e->aDovizKuru->SetValue(Variant(32.0));
    e->aGiderKodu->SetEditValue(Variant(QStringLiteral("656")));
    e->aGelirKodu->SetEditValue(Variant(QStringLiteral("646")));
    e->Hesapla();
    EXPECT_EQ(Hucre(g, 0, "grKurFarkiGeliri"), QStringLiteral("0,00"));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(e->Kaydet());
    EXPECT_EQ(Ilk(Mesaj().Mesajlar),
              QStringLiteral("DİKKAT !|Boş Kayıt Yapılamaz Hesap Eklemek İçin (Alt+Insert) Basınız..."));
}

TEST_F(KrediEkranlari, MutabakatListesiAyHucreleriVeSuzgec) {
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, "
                            "ALACAK) VALUES (91, 17, 5, 'MEV1', '2026-01-05', 1000, 0)"));
    Calistir(QStringLiteral(
        "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (1, 'MEV1', 1, "
        "'2026-01-31', 1000, 1)"));
    Calistir(QStringLiteral(
        "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (2, 'MEV1', 1, "
        "'2026-02-28', 990, 1)"));
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2026;
    TBanka_MutabakatlarListesi* e = Banka_MutabakatlarListesiOrnegi();
    e->aHesapTipi->SetEditValue(Variant(0));
    e->FrameKontrol1->Hazirla();
    TcxGridTableView* g = e->Grid();
    ASSERT_EQ(g->RecordCount(), 2); // the two deposit accounts; the credit account is of another kind
    int mev = -1;
    for (int k = 0; k < g->RecordCount(); ++k)
        if (g->Value(k, g->ColumnByName(QStringLiteral("grListeKODU"))->Index()).toString() ==
            QStringLiteral("MEV1"))
            mev = k;
    ASSERT_GE(mev, 0);
    const auto ay = [&](int k, int m) { return g->Value(k, e->grListeAylar[size_t(m - 1)]->Index()); };
    EXPECT_EQ(ay(mev, 1).toInt(), BankaMutabakatlari::adUyumlu);
    EXPECT_EQ(ay(mev, 2).toInt(), BankaMutabakatlari::adFarkli);
    EXPECT_EQ(ay(mev, 3).toInt(), BankaMutabakatlari::adGirilmedi);
    EXPECT_TRUE(ay(1 - mev, 1).isNullOrEmpty());
    // A changed filter empties the list.
    e->aDurum->SetEditValue(Variant(QStringLiteral("T")));
    EXPECT_EQ(g->RecordCount(), 0);
}

TEST_F(KrediEkranlari, KasaDegerlemesiHerKurDegisimindeYenidenHesaplar) {
    Calistir(QStringLiteral(
        "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES (1, 'KD1', 'Döviz Kasa', 1)"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, ALACAK, "
        "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (92, 3, 2, 'KD1', '2026-01-05', 30000, 0, 1000, 0)"));
    TKasa_Degerleme* e = Kasa_DegerlemeOrnegi();
    e->Yeni();
    e->aTarih->SetDate(DateTimeUtils::EncodeDate(2026, 6, 30));
    TcxGridTableView* g = e->Grid();
    // Typed rates: each one calculates again, without a command.
    e->aDovizKuru->SetValue(Variant(32.0));
    ASSERT_EQ(g->RecordCount(), 1) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Hucre(g, 0, "grKurFarkiGeliri"), QStringLiteral("2.000,00"));
    e->aDovizKuru->SetValue(Variant(29.5));
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(Hucre(g, 0, "grKurFarkiGeliri"), QStringLiteral("0,00"));
    EXPECT_EQ(Hucre(g, 0, "grKurFarkiGideri"), QStringLiteral("500,00"));
    // The local currency cannot be valued: the field is named and nothing is calculated.
    Mesaj().Mesajlar.clear();
    e->aDovizCinsi->SetEditValue(Variant(0));
    e->aDovizKuru->SetValue(Variant(1.0));
    EXPECT_EQ(Ilk(Mesaj().Mesajlar),
              QStringLiteral("EKSİK BİLGİ !|Lütfen \"Degerlemeye Tabi Döviz Cinsi\" bölümünü doldurunuz."));
}
