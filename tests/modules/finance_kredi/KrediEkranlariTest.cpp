// The loan, valuation and reconciliation screens shown for real on an embedded firm-year: a plan
// worked out from typed inputs, emptied by a changed input and refused by the save until worked
// out again; the credit-use voucher opened on its voucher screen; the loan list's marks; the bank
// valuation's gain row and the refused second calculation; the month cells of the reconciliations.
#include "modules/common/KayitliBelge.h"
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
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <span>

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
    // The report printed to a PDF and read back as text, its lines as laid out.
    static QStringList PdfSatirlari(FrxCxReport::TfrxcxReport& Rapor, const QString& Ad) {
        Rapor.PrintOptions.outputFileName =
            QDir(TestSupport::suiteTempDir()).filePath(Ad + QStringLiteral(".pdf"));
        if (!Rapor.Print()) {
            ADD_FAILURE() << Rapor.LastError.toStdString();
            return {};
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), Rapor.PrintOptions.outputFileName, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(20000));
        QFile::remove(Rapor.PrintOptions.outputFileName);
        QStringList r;
        for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
            r << s.simplified();
        return r;
    }
    // The first line holding every part, in that order; empty when none does.
    static QString Satir(const QStringList& Satirlar, const QStringList& Parcalar) {
        for (const QString& s : Satirlar) {
            qsizetype at = 0;
            bool tamam = true;
            for (const QString& p : Parcalar) {
                at = s.indexOf(p, at);
                if (at < 0) {
                    tamam = false;
                    break;
                }
                at += p.size();
            }
            if (tamam) return s;
        }
        return {};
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
    // The rate takes four places and shows as a percent; the plan works on it as typed.
    EXPECT_EQ(
        e->aFaizOrani->Properties()->GetDisplayText(Variant(*Currency::tryParse(QStringLiteral("1.15")))),
        QStringLiteral("%1,15"));
    Gir(e->aFaizOrani, QStringLiteral("1,8753"));
    EXPECT_EQ(e->Girdi().FaizOrani, *Currency::tryParse(QStringLiteral("1.8753")));
    EXPECT_EQ(e->aFaizOrani->Properties()->GetDisplayText(Variant(e->Girdi().FaizOrani)),
              QStringLiteral("%1,8753"));
    e->TaksitHesapla();
    ASSERT_EQ(g->RecordCount(), 12);
    EXPECT_EQ(Hucre(g, 0, "grListeFAIZ"), QStringLiteral("1.875,30"));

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
    const std::span<const TFrameSinifi> satirlar = BankaDekontlari();
    const auto satir =
        std::ranges::find(satirlar, QStringLiteral("TBazIslemGenel_BankaKredi"), &TFrameSinifi::SinifAdi);
    ASSERT_NE(satir, satirlar.end());
    auto* f = qobject_cast<TBankaDekontu*>(FrameOrnegi(&*satir));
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
    TDovizDegerlemeFisi* e = Banka_DegerlemeOrnegi();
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
    // The program's one list: the state it opens with, whatever a case before left chosen.
    TBanka_MutabakatlarListesi* e = Banka_MutabakatlarListesiOrnegi();
    e->aDurum->SetEditValue(Variant(QStringLiteral("F")));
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
    TDovizDegerlemeFisi* e = Kasa_DegerlemeOrnegi();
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
              QStringLiteral("EKSİK BİLGİ !|Lütfen \"Değerlemeye Tabi Döviz Cinsi\" bölümünü doldurunuz."));
}

// The payment plan prints the loan's fields, every instalment as the grid shows it (the due date
// moved off the weekend with its day name, the status text) and the totals of the amounts.
TEST_F(KrediEkranlari, OdemePlaniBaskisiAlanlariTaksitleriVeToplamlari) {
    TBanka_Kredi_Hesaplama* e = Banka_Kredi_HesaplamaOrnegi();
    e->Yeni();
    e->aKrediTutari->SetValue(Currency(100000));
    e->aKullanildigiTarih->SetDate(DateTimeUtils::EncodeDate(2026, 1, 31));
    e->aKrediNo->SetEditValue(Variant(QStringLiteral("KR-9")));
    e->aAciklama->SetEditValue(Variant(QStringLiteral("Taşıt alımı")));
    e->aMevduatBankaKodu->SetEditValue(Variant(QStringLiteral("MEV1")));
    e->aMevduatBankaKodu->OnExit(e->aMevduatBankaKodu);
    e->aKrediBankaKodu->SetEditValue(Variant(QStringLiteral("KRD1")));
    e->aKrediBankaKodu->OnExit(e->aKrediBankaKodu);
    ASSERT_TRUE(e->TaksitHesapla());
    FrxCxReport::TfrxcxReport rapor;
    e->RaporuHazirla(rapor);
    const QStringList m = PdfSatirlari(rapor, QStringLiteral("kredi-plani"));
    const QString hepsi = m.join(u'\n');
    EXPECT_FALSE(Satir(m, {QStringLiteral("KREDİ ÖDEME PLANI")}).isEmpty()) << hepsi.toStdString();
    EXPECT_FALSE(Satir(m, {QStringLiteral("Kredi Tutarı : 100.000,00")}).isEmpty()) << hepsi.toStdString();
    EXPECT_FALSE(Satir(m, {QStringLiteral("Kullanıldığı Tarih : 31.01.2026")}).isEmpty())
        << hepsi.toStdString();
    EXPECT_FALSE(Satir(m, {QStringLiteral("Mevduat Hesabı : MEV1"), QStringLiteral("AKBANK")}).isEmpty())
        << hepsi.toStdString();
    EXPECT_FALSE(Satir(m, {QStringLiteral("Kredi Hesabı : KRD1"), QStringLiteral("AKBANK")}).isEmpty());
    EXPECT_FALSE(Satir(m, {QStringLiteral("Taşıt alımı")}).isEmpty());
    // 28 February 2026 is a Saturday: the first instalment falls on Monday 2 March.
    EXPECT_EQ(
        Satir(m, {QStringLiteral("1 02.03.2026 Pazartesi")}),
        QStringLiteral("1 02.03.2026 Pazartesi 9.099,61 7.719,61 1.150,00 172,50 57,50 92.280,39 Ödenecek"))
        << hepsi.toStdString();
    EXPECT_FALSE(
        Satir(m, {QStringLiteral("12 "), QStringLiteral("9.099,56"), QStringLiteral(" 0,00 Ödenecek")})
            .isEmpty())
        << hepsi.toStdString();
    int taksit = 0;
    for (const QString& s : m)
        taksit += s.endsWith(QStringLiteral("Ödenecek")) ? 1 : 0;
    EXPECT_EQ(taksit, 12);
    // The totals: twelve instalments, the whole principal, and the instalments being what their
    // parts add up to.
    EXPECT_EQ(Satir(m, {QStringLiteral("TOPLAM")}),
              QStringLiteral("TOPLAM 109.195,27 100.000,00 7.662,73 1.149,41 383,13"))
        << hepsi.toStdString();
}

// The cash valuation slip prints its fields, one line per box with the currency shown and the
// totals of the gains and losses.
TEST_F(KrediEkranlari, KasaDegerlemeFisiBaskisiKasaSatirlariVeToplamlar) {
    Calistir(QStringLiteral(
        "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES (1, 'KD1', 'Döviz Kasa', 1)"));
    Calistir(QStringLiteral(
        "INSERT INTO KASA (ID, KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES (2, 'KD2', 'Şube Kasa', 1)"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, ALACAK, "
        "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (92, 3, 2, 'KD1', '2026-01-05', 30000, 0, 1000, 0)"));
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, ALACAK, "
        "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (93, 3, 2, 'KD2', '2026-01-06', 10000, 0, 300, 0)"));
    TDovizDegerlemeFisi* e = Kasa_DegerlemeOrnegi();
    e->Yeni();
    e->aBelgeNo->SetEditValue(Variant(QStringLiteral("KDF-4")));
    e->aTarih->SetDate(DateTimeUtils::EncodeDate(2026, 6, 30));
    e->aDovizKuru->SetValue(Variant(32.0));
    e->aGiderKodu->SetEditValue(Variant(QStringLiteral("656")));
    e->aGelirKodu->SetEditValue(Variant(QStringLiteral("646")));
    ASSERT_EQ(e->Grid()->RecordCount(), 2) << Mesaj().Mesajlar.join(u'\n').toStdString();
    FrxCxReport::TfrxcxReport rapor;
    e->RaporuHazirla(rapor);
    const QStringList m = PdfSatirlari(rapor, QStringLiteral("kasa-degerleme"));
    const QString hepsi = m.join(u'\n');
    EXPECT_FALSE(Satir(m, {QStringLiteral("DÖVİZLİ KASA DEĞERLEME FİŞİ")}).isEmpty()) << hepsi.toStdString();
    EXPECT_FALSE(
        Satir(m, {QStringLiteral("Tarih : 30.06.2026"), QStringLiteral("Belge No : KDF-4")}).isEmpty())
        << hepsi.toStdString();
    EXPECT_FALSE(
        Satir(m, {QStringLiteral("Döviz Cinsi : USD"), QStringLiteral("Değerleme Kuru : 32")}).isEmpty())
        << hepsi.toStdString();
    EXPECT_FALSE(Satir(m, {QStringLiteral("Gider Hesabı : 656")}).isEmpty());
    EXPECT_FALSE(Satir(m, {QStringLiteral("Gelir Hesabı : 646")}).isEmpty());
    EXPECT_EQ(Satir(m, {QStringLiteral("KD1 Döviz Kasa")}),
              QStringLiteral("KD1 Döviz Kasa USD 30.000,00 1.000,00 2.000,00"))
        << hepsi.toStdString();
    EXPECT_EQ(Satir(m, {QStringLiteral("KD2 Şube Kasa")}),
              QStringLiteral("KD2 Şube Kasa USD 10.000,00 300,00 400,00"))
        << hepsi.toStdString();
    EXPECT_EQ(Satir(m, {QStringLiteral("TOPLAM")}), QStringLiteral("TOPLAM 2.000,00 400,00"))
        << hepsi.toStdString();
}

// A new loan and a new cash valuation open neither their files nor their history: each button says
// that the document must be stored first (the loan's new id is 0, the valuation's below 0).
TEST_F(KrediEkranlari, YeniBelgeninDosyaVeGecmisDugmeleriKayitBekler) {
    const auto tikla = [](QWidget* Ekran, const char* Ad) {
        if (auto* b = Ekran->findChild<QPushButton*>(QString::fromLatin1(Ad))) return b->click();
        QAction* a = Ekran->findChild<QAction*>(QString::fromLatin1(Ad));
        ASSERT_NE(a, nullptr) << Ad;
        a->trigger();
    };
    const auto bekler = [](KayitliBelge::TBekleyenIs Is) {
        return QStringLiteral("BELGE KAYITLI DEĞİL|") + KayitliBelge::Mesaj(Is);
    };
    TBanka_Kredi_Hesaplama* k = Banka_Kredi_HesaplamaOrnegi();
    k->Yeni();
    ASSERT_EQ(k->IslemID, 0);
    TDovizDegerlemeFisi* d = Kasa_DegerlemeOrnegi();
    d->Yeni();
    ASSERT_LT(d->FrameKontrol1->IslemID, 0);
    const struct {
        QWidget* Ekran;
        const char* Dugme;
        KayitliBelge::TBekleyenIs Is;
    } durumlar[] = {{k, "btnEkler", KayitliBelge::biDosyalar},
                    {k, "btnKayitGecmisi", KayitliBelge::biKayitGecmisi},
                    {d, "btnDosyalar", KayitliBelge::biDosyalar}};
    for (const auto& c : durumlar) {
        Mesaj().Mesajlar.clear();
        tikla(c.Ekran, c.Dugme);
        EXPECT_EQ(Mesaj().Mesajlar, QStringList{bekler(c.Is)}) << c.Dugme;
    }
}
