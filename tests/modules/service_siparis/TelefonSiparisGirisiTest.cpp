// The telephone order entry screen shown for real on an embedded firm-year: the customer band, the
// lines typed into the grid, the save and its refusals, printing, and the customer's earlier orders.
#include "core/lib/ProgramAyarlari.h"
#include "modules/service/screens/Frame_TelefonSiparisGirisi.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/Editors.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/VeriOkuma.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace KartTest;
using namespace TelefonSiparisi;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

auto* const gOrtam = ::testing::AddGlobalTestEnvironment(new TKartOrtami(
    {QStringLiteral("CARI"), QStringLiteral("STOK"), QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE"),
     QStringLiteral("LOG"), QStringLiteral("GNL_NUMARALAR"), QStringLiteral("SAYAC"),
     QStringLiteral("KAMBIYO"), QStringLiteral("CARI_KAPATMA"), QStringLiteral("AJANDA"),
     QStringLiteral("MUHFISI"), QStringLiteral("MUHFISLISTE"), QStringLiteral("HESAPPLANI"),
     QStringLiteral("GRUPLAR"), QStringLiteral("VERGI_DAIRELERI"), QStringLiteral("ILILCE")}));

using TBosAyarlar = TestSupport::TSahteAyarlar;

QString Deger(const QString& Sql) {
    return TestSupport::Deger(Db(), Sql);
}

class TelefonSiparisGirisi : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t : {"CARI", "STOK", "ISLEMLER", "ISLEMLISTE", "LOG", "GNL_NUMARALAR", "ILILCE"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The districts the band is given are defined: leaving their field opens no picker.
        Calistir(QStringLiteral("INSERT INTO ILILCE (ILILCE) VALUES ('KADIKÖY / İSTANBUL')"));
        Calistir(QStringLiteral("INSERT INTO ILILCE (ILILCE) VALUES ('İlçe')"));
        Calistir(QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN, KDV_DAHIL, "
                                "TL_PAR_SATIS_FIYATI) VALUES ('İP1', 'İPEK ÇAY', 'KG', 18, 'T', 118)"));
        Calistir(QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN, KDV_DAHIL, "
                                "TL_PAR_SATIS_FIYATI) VALUES ('S2', 'ŞEKER', 'KG', 10, 'F', 50)"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
        fEkran = std::make_unique<TTeleMarketSiparis>();
        fEkran->resize(1200, 800);
        fEkran->show();
        ASSERT_TRUE(Gorundu(fEkran.get()));
    }
    void TearDown() override {
        fEkran.reset();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    // Types the code into the customer field and leaves it with Tab.
    void Musteri(const QString& Kod) {
        fEkran->aCariKodu->LineEdit()->setFocus();
        fEkran->aCariKodu->LineEdit()->selectAll();
        Yaz(Kod);
        Tus(Qt::Key_Tab);
    }
    // A stock code typed into the line's cell, as the grid's editor hands it over.
    void StokYaz(int Satir, const QString& Kod) {
        TcxGridColumn* c = fEkran->Sutun("grStokKodu");
        while (fEkran->grSiparis->RecordCount() <= Satir)
            fEkran->grSiparis->AppendRecord();
        fEkran->grSiparis->SetValue(Satir, c->Index(), Variant(Kod));
        fEkran->HucreDegisti(Satir, c);
    }
    void HucreYaz(int Satir, const char* Sutun, const Variant& Deger) {
        TcxGridColumn* c = fEkran->Sutun(Sutun);
        fEkran->grSiparis->SetValue(Satir, c->Index(), Deger);
        fEkran->HucreDegisti(Satir, c);
    }
    void Bant() {
        fEkran->aUnvani->setText(QStringLiteral("Ayşe Işık"));
        fEkran->aAdres1->setText(QStringLiteral("Gül Sok. 5"));
        fEkran->aAdresIlilce->setText(QStringLiteral("KADIKÖY / İSTANBUL"));
    }

    TBosAyarlar fAyarlar;
    std::unique_ptr<TTeleMarketSiparis> fEkran;
};

TEST_F(TelefonSiparisGirisi, YeniNumarayaSatirlarGirilipKaydedilir) {
    TTeleMarketSiparis& e = *fEkran;
    EXPECT_EQ(e.grSiparis->RecordCount(), 1);
    EXPECT_EQ(e.aSonDurum->currentText(), QStringLiteral("Onay Bekliyor"));
    EXPECT_TRUE(e.aKullaniciAdi->text().startsWith(QStringLiteral("Sipariş Oluşturan : ")));
    Musteri(QStringLiteral("5321234567"));
    // An unknown telephone number opens no picker and leaves the band to be typed.
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty());
    Bant();
    // Typed in lower case, the code is looked up in Turkish upper case.
    StokYaz(0, QStringLiteral("ip1"));
    const auto hucre = [&](int r, const char* s) { return e.grSiparis->Value(r, e.Sutun(s)->Index()); };
    EXPECT_EQ(hucre(0, "grStokKodu").toString(), QStringLiteral("İP1"));
    EXPECT_EQ(hucre(0, "grStokAdi").toString(), QStringLiteral("İPEK ÇAY"));
    EXPECT_NEAR(hucre(0, "grBirimFiyat").toDouble(), 100, 1e-9);
    EXPECT_EQ(hucre(0, "grGenelToplam").toCurrency(), Currency(118));
    StokYaz(1, QStringLiteral("S2"));
    HucreYaz(1, "grMiktar", Variant(3.0));
    HucreYaz(1, "grIskOran", Variant(10.0));
    EXPECT_EQ(hucre(1, "grAraToplam").toCurrency(), Currency(135));
    EXPECT_EQ(hucre(1, "grGenelToplam").toCurrency(), Currency::fromDouble(148.5));
    StokYaz(2, QStringLiteral("S2"));
    HucreYaz(2, "grGenelToplam", Variant(Currency(110)));
    EXPECT_NEAR(hucre(2, "grBirimFiyat").toDouble(), 100, 1e-9);

    // A shipment kind shows its group's name when the field is left.
    Calistir(QStringLiteral("DELETE FROM GRUPLAR"));
    Calistir(QStringLiteral(
        "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (49, 'KRG', 'Kargo ile')"));
    e.aSevkiyatSekli->SetEditText(QStringLiteral("KRG"));
    e.aSevkiyatSekli->OnExit(e.aSevkiyatSekli);
    EXPECT_EQ(e.aSevkiyatSekliAdi->Caption(), QStringLiteral("Kargo ile"));
    ASSERT_TRUE(e.SiparisKaydet(false, true)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = e.IslemID();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(e.aFaturaNo->text().isEmpty());
    const QString sayilar = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ISLEMLISTE), (SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 19), "
        "(SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 22), (SELECT COUNT(*) FROM CARI) FROM "
        "RDB$DATABASE");
    EXPECT_EQ(Deger(sayilar), QStringLiteral("1|1|3|1"));
    EXPECT_EQ(Deger(QStringLiteral("SELECT TUTAR, ACIKLAMA, SEVKIYAT_TURU FROM ISLEMLISTE")),
              QStringLiteral("376,5||KRG"));
    EXPECT_EQ(Deger(QStringLiteral("SELECT KODU, CEP_TELEFONU1, UNVANI FROM CARI")),
              QStringLiteral("5321234567|5321234567|Ayşe Işık"));
    // Saved again from the screen: the same id and the same rows.
    ASSERT_TRUE(e.SiparisKaydet(false, true));
    EXPECT_EQ(e.IslemID(), id);
    EXPECT_EQ(Deger(sayilar), QStringLiteral("1|1|3|1"));

    // Opened again, the order shows its lines and customer.
    e.Yeni();
    EXPECT_EQ(e.IslemID(), -1);
    e.Ac(id);
    EXPECT_EQ(e.grSiparis->RecordCount(), 3);
    EXPECT_EQ(e.aUnvani->text(), QStringLiteral("Ayşe Işık"));
    EXPECT_EQ(e.grSiparis->Value(0, e.Sutun("grStokAdi")->Index()).toString(), QStringLiteral("İPEK ÇAY"));
}

// A number typed with its trunk 0 keeps all of its ten digits: the new customer is that number.
TEST_F(TelefonSiparisGirisi, SifirlaYazilanNumaraOnRakaminiKorur) {
    TTeleMarketSiparis& e = *fEkran;
    Musteri(QStringLiteral("05321234567"));
    EXPECT_EQ(e.aCariKodu->EditText(), QStringLiteral("5321234567"));
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << "a telephone number opens no picker";
    Bant();
    StokYaz(0, QStringLiteral("S2"));
    ASSERT_TRUE(e.SiparisKaydet(false, true)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger(QStringLiteral("SELECT KODU, CEP_TELEFONU1 FROM CARI")),
              QStringLiteral("5321234567|5321234567"));
}

// The address caption names the first address line, and that line is the one the save asks for.
TEST_F(TelefonSiparisGirisi, AdresBasligiKaydinIstedigiAlaninAdidir) {
    TTeleMarketSiparis& e = *fEkran;
    QLabel* adres = nullptr;
    for (QLabel* l : e.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Adresi :")) adres = l;
    ASSERT_TRUE(adres);
    EXPECT_EQ(adres->buddy(), e.aAdres1);
    EXPECT_EQ(e.aAdres1->accessibleName(), QStringLiteral("Adresi"));
    Musteri(QStringLiteral("5321234567"));
    e.aUnvani->setText(QStringLiteral("Ayşe Işık"));
    e.aAdres2->setText(QStringLiteral("Kat 2"));
    e.aAdresIlilce->setText(QStringLiteral("KADIKÖY / İSTANBUL"));
    EXPECT_FALSE(e.SiparisKaydet(false, true));
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral("\"Adres\"")))
        << Mesaj().Mesajlar.last().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), e.aAdres1);
}

// The firm's stock grouping setting decides whether two lines of the same stock are saved as one.
TEST_F(TelefonSiparisGirisi, StokGruplamaAyariEsSatirlariBirlestirir) {
    TTeleMarketSiparis& e = *fEkran;
    for (const char* deger : {"Evet", "Hayır"}) {
        SCOPED_TRACE(deger);
        Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
        Calistir(QStringLiteral("DELETE FROM ISLEMLISTE"));
        fAyarlar.Degerler[QStringLiteral("STOK_GRUPLAMA")] = Variant(QString::fromUtf8(deger));
        e.Yeni();
        Musteri(QStringLiteral("5321234567"));
        Bant();
        StokYaz(0, QStringLiteral("S2"));
        StokYaz(1, QStringLiteral("S2"));
        ASSERT_TRUE(e.SiparisKaydet(false, true)) << Mesaj().Mesajlar.join(u'\n').toStdString();
        const QString satirlar =
            Deger(QStringLiteral("SELECT COUNT(*), SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE TABLO_KODU = 22"));
        EXPECT_EQ(satirlar, QString::fromUtf8(deger) == QStringLiteral("Evet") ? QStringLiteral("1|2")
                                                                               : QStringLiteral("2|2"));
    }
}

TEST_F(TelefonSiparisGirisi, KayitRetleriHicbirSeyYazmaz) {
    TTeleMarketSiparis& e = *fEkran;
    // The title is missing.
    Musteri(QStringLiteral("5321234567"));
    e.aAdres1->setText(QStringLiteral("Adres"));
    e.aAdresIlilce->setText(QStringLiteral("İlçe"));
    EXPECT_FALSE(e.SiparisKaydet(false, true));
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral("Unvanı")));
    // The single empty line: the stock-code message (after the free-of-charge question) and that line.
    Bant();
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(e.SiparisKaydet(false, true));
    ASSERT_EQ(Mesaj().Mesajlar.size(), 2);
    EXPECT_EQ(Mesaj().Mesajlar[0], QStringLiteral("DİKKAT !|Bedelsiz Kayıt Yapıyorsunuz."));
    EXPECT_TRUE(Mesaj().Mesajlar[1].startsWith(QStringLiteral("KAYIT YAPILAMADI !|\"Stok Kodu\" bilgisi")));
    EXPECT_EQ(e.grSiparis->FocusedRecordIndex(), 0);
    EXPECT_EQ(e.grSiparis->FocusedColumn(), e.Sutun("grStokKodu"));
    // A free-of-charge order refused with Hayır.
    StokYaz(0, QStringLiteral("S2"));
    HucreYaz(0, "grBirimFiyat", Variant(0.0));
    Mesaj().Mesajlar.clear();
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(e.SiparisKaydet(false, true));
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral("DİKKAT !|Bedelsiz Kayıt Yapıyorsunuz.")});
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")) + Say(QStringLiteral("CARI")) + Say(QStringLiteral("LOG")),
              0);
    // Printing an unsaved order tells so and saves nothing.
    Mesaj().Mesajlar.clear();
    e.FrameKontrol1->Yazdir();
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT !!|Yazdırma işlemi için önce kayıt yapınız...")});
    EXPECT_EQ(Say(QStringLiteral("LOG")), 0);
}

TEST_F(TelefonSiparisGirisi, KayitliMusteriBandiDoldururEnterTarihe) {
    TTeleMarketSiparis& e = *fEkran;
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES_ILILCE, VADE_GUN_SAYISI) VALUES "
                            "('C-1', 'Kaya Ltd', 'Çarşı 1', 'ÇANKAYA / ANKARA', 30)"));
    e.aTarih->SetDate(TDateTime::fromQDate(QDate(2024, 5, 1)));
    e.aCariKodu->LineEdit()->setFocus();
    Yaz(QStringLiteral("C-1"));
    Tus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget() == e.aTarih || e.aTarih->isAncestorOf(QApplication::focusWidget()),
              true);
    EXPECT_EQ(e.aUnvani->text(), QStringLiteral("Kaya Ltd"));
    EXPECT_EQ(e.aAciklama->text(), QStringLiteral("Alınan Sipariş - Kaya Ltd"));
    EXPECT_EQ(e.aVadeGunSayisi->text(), QStringLiteral("30"));
    EXPECT_EQ(e.aVadesi->Date(), TDateTime::fromQDate(QDate(2024, 5, 31)));
    // The order date moves the delivery date with it.
    e.aTarih->SetDate(TDateTime::fromQDate(QDate(2024, 6, 1)));
    EXPECT_EQ(e.aVadesi->Date(), TDateTime::fromQDate(QDate(2024, 7, 1)));
    // A description typed by hand stays when the field is left again on the same account.
    e.aAciklama->setText(QStringLiteral("kapıda ödeme"));
    e.aCariKodu->LineEdit()->setFocus();
    Tus(Qt::Key_Tab);
    EXPECT_EQ(e.aAciklama->text(), QStringLiteral("kapıda ödeme"));

    // A defined province-district is kept as typed when its field is left.
    Calistir(QStringLiteral("INSERT INTO ILILCE (ILILCE) VALUES ('ÇANKAYA / ANKARA')"));
    e.aAdresIlilce->setFocus();
    Tus(Qt::Key_Tab);
    EXPECT_EQ(e.aAdresIlilce->text(), QStringLiteral("ÇANKAYA / ANKARA"));

    // After an unknown telephone number Enter leaves the focus in the field.
    e.Yeni();
    e.aCariKodu->LineEdit()->setFocus();
    Yaz(QStringLiteral("5329998877"));
    Tus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), e.aCariKodu->LineEdit());
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty());
}

TEST_F(TelefonSiparisGirisi, OncekiSiparislerSekmesi) {
    TTeleMarketSiparis& e = *fEkran;
    Musteri(QStringLiteral("5321234567"));
    e.Sekmeler->setCurrentWidget(e.TabSiparisGecmis);
    EXPECT_EQ(e.grSiparisListesi->RecordCount(), 0);
    e.Sekmeler->setCurrentWidget(e.TabSiparis);
    Bant();
    StokYaz(0, QStringLiteral("S2"));
    ASSERT_TRUE(e.SiparisKaydet(false, true)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int ilk = e.IslemID();
    // A second order of the same customer; the history opens the first one again.
    e.Yeni();
    Musteri(QStringLiteral("5321234567"));
    e.Sekmeler->setCurrentWidget(e.TabSiparisGecmis);
    ASSERT_EQ(e.grSiparisListesi->RecordCount(), 1);
    e.grSiparisListesi->SetFocusedRecordIndex(0);
    Mesaj().Mesajlar.clear();
    e.GecmisSiparisiAc();
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("UYARI|Çalıştığınız cari hesabın")));
    EXPECT_EQ(e.IslemID(), ilk);
    EXPECT_EQ(e.Sekmeler->currentWidget(), e.TabSiparis);
}

// An order made from a stored offer: the offer's lines and tracking code on a new order with the
// next number and today's date; saved, the offer points at the order; a new order forgets the offer.
TEST_F(TelefonSiparisGirisi, TekliftenDonusturulenSiparisTeklifiIsaretler) {
    TTeleMarketSiparis& e = *fEkran;
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES_ILILCE) VALUES ('5321234567', "
                            "'Ayşe Işık', 'Gül Sok. 5', 'KADIKÖY / İSTANBUL')"));
    Calistir(QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, "
                            "TAKIP_KODU, DURUM, ENTEGRE_ID) VALUES (9201, 16, '2024-03-01', 'TK-1', "
                            "'5321234567', 'TKP-9', 0, 0)"));
    Calistir(
        QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, "
                       "BIRIM_FIYAT, TOPLAM, ALACAK, KDV_ORAN, KDV_TUTAR, GENEL_TOPLAM, ENTEGRE_ID, "
                       "ISLEMLISTE_ID) SELECT ISLEM_ID, 16, 23, 'S2', 4, 50, 200, 200, 10, 20, 220, 0, ID "
                       "FROM ISLEMLISTE WHERE ISLEM_ID = 9201"));
    e.DonusturulecekIslemIDler = {9201};
    e.DonusturAc(16, 0, QStringLiteral("5321234567"));
    EXPECT_EQ(e.IslemID(), -1);
    EXPECT_EQ(e.aCariKodu->EditText(), QStringLiteral("5321234567"));
    EXPECT_EQ(e.aUnvani->text(), QStringLiteral("Ayşe Işık"));
    EXPECT_EQ(e.aTakipNo->text(), QStringLiteral("TKP-9"));
    EXPECT_FALSE(e.aFaturaNo->text().isEmpty());
    EXPECT_EQ(e.aTarih->Date(), DateTimeUtils::Date());
    ASSERT_EQ(e.grSiparis->RecordCount(), 1);
    EXPECT_EQ(e.grSiparis->Value(0, e.Sutun("grStokAdi")->Index()).toString(), QStringLiteral("ŞEKER"));
    EXPECT_EQ(e.grSiparis->Value(0, e.Sutun("grGenelToplam")->Index()).toCurrency(), Currency(220));

    ASSERT_TRUE(e.SiparisKaydet(false, true)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = e.IslemID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Deger(QStringLiteral("SELECT ENTEGRE_ID, DURUM FROM ISLEMLISTE WHERE ISLEM_ID = 9201")),
              QStringLiteral("%1|1").arg(id));
    EXPECT_EQ(Deger(QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR, GENEL_TOPLAM FROM ISLEMLER WHERE ISLEM_ID "
                                   "= %1 AND TABLO_KODU = 22")
                        .arg(id)),
              QStringLiteral("S2|4|220"));

    e.Yeni();
    EXPECT_TRUE(e.DonusturulecekIslemIDler.empty());
    Musteri(QStringLiteral("5321234567"));
    StokYaz(0, QStringLiteral("S2"));
    ASSERT_TRUE(e.SiparisKaydet(false, true)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger(QStringLiteral("SELECT ENTEGRE_ID FROM ISLEMLISTE WHERE ISLEM_ID = 9201")),
              QString::number(id));
}

} // namespace
