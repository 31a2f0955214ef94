// The expense slip and the income and expense lists, shown for real on an embedded firm-year: a
// slip typed line by line and saved with its rows in order, a line or date refused before anything
// is written, a stored slip opened again with its paying accounts, and the rolled-up list with its
// footer, its movements and the refused delete.
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Frame_GelirGiderHareketleri.h"
#include "modules/finance/screens/Frame_GelirGiderListeleri.h"
#include "modules/finance/screens/Frame_GiderFisi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"

#include <QCheckBox>
#include <QTableView>
#include <memory>

using namespace KartTest;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

class GelirGiderEkranlari : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        // The suite shares the program with other screens' tests: what this fixture changes of the
        // session is given back afterwards.
        fOncekiDb = Kitaplik::Oturum().FirmaVeritabani;
        fOncekiEkran = &Kitaplik::EkranArayuzu();
        fOncekiAyarlar = ProgramAyarlari::AyarKaynagi();
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        TBelgeTesti::SetUp();
        BelgelerModulunuKaydet();
        FinansModulunuKaydet();
        BelgeTest::Calistir(
            Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM LOG", "DELETE FROM GELIR",
                   "DELETE FROM GIDER",
                   "UPDATE OR INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K1', 'Merkez', 0) "
                   "MATCHING (KASA_KODU)",
                   "UPDATE OR INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_TIPI) VALUES ('B1', 'Ziraat', 4) "
                   "MATCHING (KODU)",
                   "INSERT INTO GIDER (KOD, ADI, KDV_ORAN) VALUES ('770', 'Genel Giderler', 0)",
                   "INSERT INTO GIDER (KOD, ADI, KDV_ORAN) VALUES ('770 01', 'Kırtasiye', 18)"});
        // The settings' default cash box.
        BelgeTest::Ayarlar().Degerler.insert(QStringLiteral("KASA_KOD"), Variant(QStringLiteral("K1")));
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::Oturum().FirmaYili.CalismaYili = QDate::currentDate().year();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
    }
    void TearDown() override {
        TestSupport::basarisizsaModallariKapat();
        Kitaplik::EkranArayuzunuAyarla(fOncekiEkran);
        Kitaplik::Oturum().FirmaVeritabani = fOncekiDb;
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        TBelgeTesti::TearDown();
        ProgramAyarlari::AyarKaynagiAyarla(fOncekiAyarlar);
    }
    // Types into the cell as a user does: the cell focused, the text typed, Enter.
    static void HucreyeYaz(TGiderFisi& f, int Satir, TcxGridColumn* Sutun, const QString& Metin) {
        f.grFis->SetFocusedRecordIndex(Satir);
        f.grFis->SetFocusedColumn(Sutun);
        f.grFis->Site()->setFocus();
        Tus(Qt::Key_F2);
        Tus(Qt::Key_A, Qt::ControlModifier);
        Tus(Qt::Key_Backspace);
        Yaz(Metin);
        Tus(Qt::Key_Return);
    }
    static QString Bugun() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
    int Say(const char* Tablo, const QString& Kosul = {}) {
        return TestSupport::SatirSayisi(Db(), QLatin1String(Tablo), Kosul);
    }
    KartTest::TSoruluMesajlar fMesaj;
    fb::Database* fOncekiDb = nullptr;
    Kitaplik::TEkranArayuzu* fOncekiEkran = nullptr;
    ProgramAyarlari::TAyarKaynagi* fOncekiAyarlar = nullptr;
    int fYil = 0;
};

} // namespace

TEST_F(GelirGiderEkranlari, GiderFisiSatirSatirYazilipKaydedilir) {
    TGiderFisi f;
    f.resize(1200, 700);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.aFisAciklama->EditText(), QStringLiteral("Gider Fişi"));
    ASSERT_EQ(f.grFis->RecordCount(), 1);
    for (int r = 0; r < 2; ++r) {
        if (r == 1) {
            f.grFis->SetFocusedRecordIndex(0);
            f.grFis->Site()->setFocus();
            Tus(Qt::Key_Down); // a new line below the last one
            ASSERT_EQ(f.grFis->RecordCount(), 2);
        }
        HucreyeYaz(f, r, f.grFisGiderHesapKodu, QStringLiteral("770 01"));
        HucreyeYaz(f, r, f.grFisTarih, Bugun());
        HucreyeYaz(f, r, f.grFisBelgeNo, QStringLiteral("A%1").arg(r + 1));
        HucreyeYaz(f, r, f.grFisTutar, QStringLiteral("100"));
    }
    const QList<GiderFisi::TGiderSatiri> s = f.Satirlar();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].GiderAdi, QStringLiteral("Kırtasiye"));
    EXPECT_EQ(s[1].Kdv, Currency(18));
    EXPECT_EQ(s[1].Toplam, Currency(118));
    EXPECT_EQ(f.aGenelToplam->Value(), Currency(236));
    // Every line took the settings' default cash box with its account.
    EXPECT_EQ(s[0].KasaKodu, QStringLiteral("K1"));
    // A line without its receipt number is refused on its cell, nothing written.
    HucreyeYaz(f, 1, f.grFisBelgeNo, QString());
    f.FrameKontrol1->Kayit();
    EXPECT_EQ(
        fMesaj.Mesajlar.value(0),
        QStringLiteral(
            "TABLODA HATALI SÜTUN !|GİDER FİŞİ isimli tablonun 2. satırında Belge No alanı geçersizdir."));
    EXPECT_EQ(f.grFis->FocusedColumn(), f.grFisBelgeNo);
    EXPECT_EQ(f.grFis->FocusedRecordIndex(), 1);
    EXPECT_EQ(Say("ISLEMLER"), 0);
    HucreyeYaz(f, 1, f.grFisBelgeNo, QStringLiteral("A2"));
    // A bank account typed in lower case is taken in upper case and empties the line's cash box.
    HucreyeYaz(f, 1, f.grFisBankaKodu, QStringLiteral("b1"));
    EXPECT_EQ(f.Satirlar()[1].BankaKodu, QStringLiteral("B1"));
    EXPECT_TRUE(f.Satirlar()[1].KasaKodu.isEmpty());
    fMesaj.Mesajlar.clear();
    f.FrameKontrol1->Kayit();
    const int id = f.IslemID();
    ASSERT_GT(id, 0) << fMesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(BelgeTest::Satirlar(
                  Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BELGE_NO || '|' || BORC || '|' || "
                                       "ALACAK FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                            .arg(id)),
              (QStringList{"2|A1|0.0000|118.0000", "5|A2|0.0000|118.0000", "6|A1|100.0000|0.0000",
                           "6|A2|100.0000|0.0000"}));

    // Printed: the report reads the slip's header and its expense rows.
    {
        QWidget sekme;
        FrxPreview::BaskiOnIzleme = FrxPreview::BaskiOnIzlemeOlustur(&sekme);
        f.Yazdir();
        FrxCxReport::TfrxcxReport* r = FrxPreview::BaskiOnIzleme->AktifRapor();
        ASSERT_TRUE(r);
        report::ReportDataSet* liste = r->dataSets().find(QStringLiteral("IslemListe"));
        report::ReportDataSet* satirlar = r->dataSets().find(QStringLiteral("Islemler"));
        ASSERT_TRUE(liste && satirlar);
        EXPECT_EQ(liste->RecordCount(), 1);
        EXPECT_GE(satirlar->RecordCount(), 2);
        FrxPreview::BaskiOnIzleme = nullptr;
    }

    // Opened again on a new screen: each line's paying account comes back from its expense row.
    TGiderFisi g;
    ASSERT_TRUE(g.Ac(id, false));
    ASSERT_EQ(g.grFis->RecordCount(), 2);
    EXPECT_EQ(g.Satirlar()[0].KasaKodu, QStringLiteral("K1"));
    EXPECT_EQ(g.Satirlar()[1].BankaKodu, QStringLiteral("B1"));
    EXPECT_EQ(g.aGenelToplam->Value(), Currency(236));
    EXPECT_FALSE(g.FrameKontrol1->GetModified());
    // Removing every line leaves one empty line once the grid loses the focus.
    for (int i = 0; i < 2; ++i) {
        g.grFis->SetFocusedRecordIndex(0);
        g.FrameKontrol1->Cikar();
    }
    EXPECT_EQ(g.grFis->RecordCount(), 0);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QApplication::setActiveWindow(&g);
    g.grFis->Site()->setFocus();
    g.aFisNo->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(g.grFis->RecordCount(), 1);
    // Deleted: the rows go and the screen starts a new slip.
    g.FrameKontrol1->Sil();
    EXPECT_EQ(Say("ISLEMLER", QStringLiteral("ISLEM_ID = %1").arg(id)), 0);
    EXPECT_EQ(g.IslemID(), -1);
}

TEST_F(GelirGiderEkranlari, GiderFisiCalismaYiliDisindakiTarihiReddeder) {
    TGiderFisi f;
    GiderFisi::TGiderSatiri s;
    f.aFisTarihi->SetDate(TDateTime::fromQDate(QDate(QDate::currentDate().year() - 1, 12, 20)));
    f.grFis->SetValue(0, f.grFisGiderHesapKodu->Index(), Variant(QStringLiteral("770 01")));
    f.HucreDegisti(0, f.grFisGiderHesapKodu);
    f.grFis->SetValue(0, f.grFisTarih->Index(),
                      Variant(TDateTime::fromQDate(QDate(QDate::currentDate().year() - 1, 12, 19))));
    f.grFis->SetValue(0, f.grFisBelgeNo->Index(), Variant(QStringLiteral("X")));
    f.grFis->SetValue(0, f.grFisTutar->Index(), Variant(Currency(10)));
    f.HucreDegisti(0, f.grFisTutar);
    f.grFis->SetValue(0, f.grFisKasaKodu->Index(), Variant(QStringLiteral("K1")));
    f.HucreDegisti(0, f.grFisKasaKodu);
    EXPECT_FALSE(f.FisiKaydet(false));
    EXPECT_EQ(fMesaj.Mesajlar.value(0),
              QStringLiteral("DİKKAT !|Lütfen çalışma yılı içerisinde bir tarih kullanınız."));
    EXPECT_EQ(Say("ISLEMLISTE"), 0);
    // Printing an unsaved slip is refused.
    fMesaj.Mesajlar.clear();
    f.Yazdir();
    EXPECT_EQ(fMesaj.Mesajlar.value(0),
              QStringLiteral("DİKKAT !|Yazdırma işlemi için öncelikle kayıt etmeniz gerekmektedi."));
}

namespace {

// The messages and the busy sign as the screen shows them.
struct TKumSaatiniIzleyen final : Kitaplik::TEkranArayuzu {
    QStringList Mesajlar;
    bool KumSaatiAcik = false;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        return d.contains(Kitaplik::dgEvet) ? Kitaplik::dgEvet : Kitaplik::dgTamam;
    }
    void KumSaati(bool Ac, const QString&, bool) override { KumSaatiAcik = Ac; }
};

// One line of 770 01 paid from K1, typed as the grid's edit hands it over.
void GiderSatiriGir(TGiderFisi& f, const QString& BelgeNo, Currency Tutar) {
    f.grFis->SetValue(0, f.grFisGiderHesapKodu->Index(), Variant(QStringLiteral("770 01")));
    f.HucreDegisti(0, f.grFisGiderHesapKodu);
    f.grFis->SetValue(0, f.grFisTarih->Index(), Variant(TDateTime::fromQDate(QDate::currentDate())));
    f.grFis->SetValue(0, f.grFisBelgeNo->Index(), Variant(BelgeNo));
    f.grFis->SetValue(0, f.grFisTutar->Index(), Variant(Tutar));
    f.HucreDegisti(0, f.grFisTutar);
}

} // namespace

TEST_F(GelirGiderEkranlari, GiderFisiHerKayitYolundaOdemeGiderVeKdvToplaminaEsittir) {
    // Debit (net + VAT of the expense rows) against credit (the payment rows), per slip.
    const auto fark = [this](int Id) {
        return BelgeTest::Deger(Db(), QStringLiteral("SELECT '' || SUM(IIF(TABLO_KODU = 6, BORC + KDV_TUTAR, "
                                                     "-ALACAK)) FROM ISLEMLER WHERE ISLEM_ID = %1")
                                          .arg(Id));
    };
    TGiderFisi f;
    GiderSatiriGir(f, QStringLiteral("D1"), Currency::fromRaw(Currency::Scale * 3333 / 100)); // 33.33
    f.FrameKontrol1->Kayit();
    const int id = f.IslemID();
    ASSERT_GT(id, 0) << fMesaj.Mesajlar.join(u'\n').toStdString();
    // Saved again with another amount, then as a copy, then the copy opened and saved again.
    GiderSatiriGir(f, QStringLiteral("D1"), Currency::fromRaw(Currency::Scale * 1001 / 100)); // 10.01
    f.FrameKontrol1->Kayit();
    EXPECT_EQ(f.IslemID(), id);
    f.FrameKontrol1->FarkliKayit();
    const int kopya = f.IslemID();
    ASSERT_GT(kopya, id);
    TGiderFisi g;
    ASSERT_TRUE(g.Ac(kopya, false));
    ASSERT_TRUE(g.FisiKaydet(false));
    for (int i : {id, kopya}) {
        EXPECT_EQ(fark(i), QStringLiteral("0.0000")) << i;
        EXPECT_EQ(Say("ISLEMLER", QStringLiteral("ISLEM_ID = %1").arg(i)), 2) << i;
    }
    EXPECT_EQ(BelgeTest::Deger(
                  Db(), QStringLiteral("SELECT '' || TUTAR FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(kopya)),
              QStringLiteral("11.8100"));
}

TEST_F(GelirGiderEkranlari, GiderFisiKaydedilemeyinceKumSaatiKalkarFisEkrandaKalir) {
    TKumSaatiniIzleyen ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    TGiderFisi f;
    GiderSatiriGir(f, QStringLiteral("S1"), Currency(50));
    ASSERT_TRUE(f.FisiKaydet(false)) << ekran.Mesajlar.join(u'\n').toStdString();
    const int id = f.IslemID();
    EXPECT_FALSE(ekran.KumSaatiAcik);
    // Deleted at another desk meanwhile: the save writes nothing, and says so.
    BelgeTest::Calistir(Db(), {QStringLiteral("DELETE FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id),
                               QStringLiteral("DELETE FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)});
    ekran.Mesajlar.clear();
    GiderSatiriGir(f, QStringLiteral("S2"), Currency(60));
    EXPECT_FALSE(f.FisiKaydet(false));
    EXPECT_EQ(ekran.Mesajlar.value(0).section(u'|', 0, 0), QStringLiteral("KAYIT YAPILAMADI"));
    EXPECT_FALSE(ekran.KumSaatiAcik) << "the busy sign outlived the failed save";
    EXPECT_EQ(Say("ISLEMLISTE"), 0);
    EXPECT_EQ(f.IslemID(), id);
    EXPECT_EQ(f.Satirlar().value(0).BelgeNo, QStringLiteral("S2"));
    EXPECT_TRUE(f.FrameKontrol1->GetModified());
}

TEST_F(GelirGiderEkranlari, GelirListesiAgaciHareketleriVeSilmeyiGosterir) {
    for (const char* k : {"600", "600 01", "600 01 001", "6001"})
        BelgeTest::Calistir(
            Db(),
            {QStringLiteral("INSERT INTO GELIR (KOD, ADI) VALUES ('%1', 'Gelir %1')").arg(QLatin1String(k))});
    const QString y = QString::number(QDate::currentDate().year());
    BelgeTest::Calistir(Db(),
                        {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, GELIR_KOD, "
                                        "TARIH, BELGE_NO, BORC, ALACAK) VALUES (91, 0, 7, '600 01 001', "
                                        "'%1-01-10', 'G1', 0, 100)")
                             .arg(y),
                         QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, GELIR_KOD, "
                                        "TARIH, BELGE_NO, BORC, ALACAK) VALUES (92, 0, 7, '600 01', "
                                        "'%1-01-11', 'G2', 0, 50)")
                             .arg(y)});
    const std::unique_ptr<QWidget> l_(GelirGiderListeSatiri(GelirGiderListeleri::htGelir).Olustur());
    auto& l = *qobject_cast<TGelirGiderListesiEkrani*>(l_.get());
    l.resize(1000, 500);
    l.Hazirla();
    TcxGridTableView* g = l.Grid();
    EXPECT_EQ(l.aTarih->EditText(), QStringLiteral("Çalışılan Yıl")); // chosen when none was
    QStringList r;
    for (int i = 0; i < g->RecordCount(); ++i)
        r << g->DisplayText(i, l.grGorunenAd->Index()).trimmed() + u'|' +
                 g->DisplayText(i, l.grBakiye->Index());
    EXPECT_EQ(r, (QStringList{"600 - Gelir 600|150,00", "600 01 - Gelir 600 01|150,00",
                              "600 01 001 - Gelir 600 01 001|100,00", "6001 - Gelir 6001|0,00"}));
    int toplam = -1;
    for (int i = 0; i < int(g->FooterSummaryItems().size()); ++i)
        if (g->FooterSummaryItems()[size_t(i)].Column == l.grBakiye) toplam = i;
    ASSERT_GE(toplam, 0);
    EXPECT_EQ(g->FooterSummaryValue(toplam).toCurrency(), Currency(150));
    // Cleared, the account without movement goes.
    l.aIslemGormemis->setChecked(false);
    l.Hazirla();
    EXPECT_EQ(g->RecordCount(), 3);
    // The details open the movements of the focused account and what lies below it.
    g->SetFocusedRecordIndex(1);
    l.FrameKontrol1->Detaylar();
    TGelirGiderHareketleri* h = Gelir_Hesap_HareketleriOrnegi();
    EXPECT_EQ(h->aHesapKod->EditText(), QStringLiteral("600 01"));
    EXPECT_EQ(h->Grid()->RecordCount(), 2);
    EXPECT_EQ(h->aHesapAdi->Caption(), QStringLiteral("Gelir 600 01"));
    // An account with movements is not deleted.
    l.FrameKontrol1->Sil();
    EXPECT_EQ(fMesaj.Mesajlar.value(0).section(u'|', 0, 0), QStringLiteral("KAYIT SİLİNEMEZ !"));
    EXPECT_EQ(Say("GELIR"), 4);
}

TEST_F(GelirGiderEkranlari, GiderListesiFisinGiderleriniGosterirKullanilaniSilmez) {
    // One line of a slip on 770 01, saved from the screen.
    TGiderFisi f;
    f.grFis->SetValue(0, f.grFisGiderHesapKodu->Index(), Variant(QStringLiteral("770 01")));
    f.HucreDegisti(0, f.grFisGiderHesapKodu);
    f.grFis->SetValue(0, f.grFisTarih->Index(), Variant(TDateTime::fromQDate(QDate::currentDate())));
    f.grFis->SetValue(0, f.grFisBelgeNo->Index(), Variant(QStringLiteral("F1")));
    f.grFis->SetValue(0, f.grFisToplam->Index(), Variant(Currency(118)));
    f.HucreDegisti(0, f.grFisToplam);
    ASSERT_TRUE(f.FisiKaydet(false)) << fMesaj.Mesajlar.join(u'\n').toStdString();

    const std::unique_ptr<QWidget> l_(GelirGiderListeSatiri(GelirGiderListeleri::htGider).Olustur());
    auto& l = *qobject_cast<TGelirGiderListesiEkrani*>(l_.get());
    l.Hazirla();
    TcxGridTableView* g = l.Grid();
    ASSERT_EQ(g->RecordCount(), 2);
    EXPECT_EQ(g->DisplayText(0, l.grBakiye->Index()), QStringLiteral("100,00"));
    EXPECT_EQ(g->DisplayText(0, l.grKdvDahil->Index()), QStringLiteral("118,00"));
    g->SetFocusedRecordIndex(1);
    fMesaj.Mesajlar.clear();
    EXPECT_FALSE(l.Sil());
    EXPECT_EQ(fMesaj.Mesajlar.value(0),
              QStringLiteral("KAYIT SİLİNEMEZ !|\"770 01\" Kodlu Gider Hesabı işlem görmüştür.\nÖncelikle bu "
                             "Gider Hesabına ait işlemleri siliniz."));
    // The upper account's details open the expense movements of its subtree: the slip's line with
    // its gross amount.
    g->SetFocusedRecordIndex(0);
    l.FrameKontrol1->Detaylar();
    TGelirGiderHareketleri* h = Gider_Hesap_HareketleriOrnegi();
    EXPECT_EQ(h->aHesapAdi->Caption(), QStringLiteral("Genel Giderler"));
    ASSERT_EQ(h->Grid()->RecordCount(), 1);
    EXPECT_EQ(h->Grid()->DisplayText(0, h->Grid()->ColumnByName(QStringLiteral("grListeGTOPLAM"))->Index()),
              QStringLiteral("118,00"));
    // Without "İşlem Görmemiş Hesaplar" an account in use stays, the unused one goes.
    BelgeTest::Calistir(Db(), {"INSERT INTO GIDER (KOD, ADI) VALUES ('780', 'Finansman')"});
    l.aIslemGormemis->setChecked(false);
    l.Hazirla();
    EXPECT_EQ(g->RecordCount(), 2);
}
