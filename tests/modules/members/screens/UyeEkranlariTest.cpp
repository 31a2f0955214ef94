// The member card, its detail rows and the member picker, shown for real on an embedded firm-year.
#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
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
#include "platform/ui/Editors.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"
#include <QLineEdit>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

using namespace KartTest;
using namespace MurvaExpress;

namespace {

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

// The settings the screens read; every column reads as Null.
class TBosAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString& Alan) override { return Degerler.value(Alan, Variant::null()); }
    QMap<QString, Variant> Degerler;
};

QString Deger(const QString& Sql) {
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db(), &tr);
    q.SetSQL(Sql);
    q.ExecQuery();
    QStringList r;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            r << (q.Fields(i)->IsNull() ? QStringLiteral("<null>") : q.Fields(i)->AsString().trimmed());
    q.Close();
    tr.Commit();
    return r.join(u'|');
}

class UyeEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t :
             {"UYE", "UYEAILE", "UYEKURS", "LOG", "ISLEMLER", "ISLEMLISTE", "GNL_NUMARALAR", "UYEISLETME"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Kart = Uye_Karti_SanalOrnegi();
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
    }
    void TearDown() override {
        Kart->hide();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    TBosAyarlar fAyarlar;
    TcxCustomEdit* Editor(const char* Alan) const {
        return Kart->Alanlar().Editor(QString::fromLatin1(Alan));
    }
    void Uye(int No, const char* Adi, const char* Tc, const char* Cep) {
        Calistir(QStringLiteral("INSERT INTO UYE (UY_UYE_NO, ADI_SOYADI, NC_ADI, NC_TCKIMLIK, AD_TELCEP1, "
                                "UY_UYLIKTEN_CIKTI) VALUES (%1, '%2', '%2', '%3', '%4', 'H')")
                     .arg(No)
                     .arg(QString::fromUtf8(Adi), QString::fromLatin1(Tc), QString::fromLatin1(Cep)));
    }
    TUye_Karti_Sanal* Kart = nullptr;
};

TEST_F(UyeEkranlari, ANewCardProposesNumberOneAndStoresNamesInCapitals) {
    fAyarlar.Degerler.insert(QStringLiteral("UYE_OZEL_TARIH1"), Variant(QStringLiteral("Sözleşme")));
    Kart->KaydiYukle(-1);
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("OZEL_TARIH1"))->Caption(), QStringLiteral("Sözleşme :"));
    EXPECT_EQ(Kart->Alanlar().Oge(QStringLiteral("OZEL_TARIH2"))->Caption(), QStringLiteral("Özel Tarih 2"));
    EXPECT_EQ(Editor("UY_UYE_NO")->EditValue().toInt(), 1);
    EXPECT_EQ(Editor("AD_ULKE")->EditValue().toString(), QStringLiteral("TÜRKİYE"));
    EXPECT_EQ(Editor("UY_UYELIK_GRUBU")->EditValue().toString(), QStringLiteral("Asil Üye"));
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("ali")));
    Editor("NC_SOYADI")->SetEditValue(Variant(QStringLiteral("şahin")));
    Kart->KomutCalistir(kkKayit);
    ASSERT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = Kart->KayitID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Deger("SELECT ADI_SOYADI, UY_UYE_NO, UY_UYLIKTEN_CIKTI FROM UYE").toStdString(),
              "ALİ ŞAHİN|1|H");
    EXPECT_EQ(Deger("SELECT COUNT(*), MIN(ACIKLAMA), MIN(BELGE_TIPI) FROM LOG").toStdString(),
              "1|ali şahin|102");

    // Save as: a second member under a new number, the first as it was.
    Kart->KaydiYukle(id);
    EXPECT_TRUE(Kart->Alanlar().Editor(QStringLiteral("UY_UYE_NO"))->Properties()->ReadOnly);
    Kart->FarkliKaydet();
    Editor("UY_UYE_NO")->SetEditValue(Variant(5));
    Editor("NC_ADI")->SetEditValue(Variant(QStringLiteral("veli")));
    Kart->KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("UYE")), 2);
    EXPECT_EQ(Deger("SELECT NC_ADI FROM UYE WHERE ID = " + QString::number(id)).toStdString(), "ALİ");
    EXPECT_EQ(Deger("SELECT NC_ADI FROM UYE WHERE UY_UYE_NO = 5").toStdString(), "VELİ");
}

TEST_F(UyeEkranlari, AFamilyRowAddedFromTheCardSurvivesCancellingIt) {
    Kart->KaydiYukle(-1);
    const int no = Editor("UY_UYE_NO")->EditValue().toInt();
    TUyeDetayDiyalogu* d = UyeAileDetay_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        d->Alanlar().Editor(QStringLiteral("YAKINLIGI"))->SetEditValue(Variant(QStringLiteral("Eşi")));
        d->Alanlar().Editor(QStringLiteral("NC_ADI"))->SetEditValue(Variant(QStringLiteral("Ayşe")));
        d->TamamDugmesi()->click();
    });
    EXPECT_TRUE(Kart->AltListe(UyeAltKayitlari::atAile)->Ekle());
    EXPECT_EQ(Kart->AltListeGridi(UyeAltKayitlari::atAile)->RecordCount(), 1);
    Kart->reject(); // the card itself is cancelled
    EXPECT_EQ(Deger("SELECT UYE_NO, NC_ADI FROM UYEAILE").toStdString(),
              QString::number(no).toStdString() + "|Ayşe");
    EXPECT_EQ(Say(QStringLiteral("UYE")), 0);
    EXPECT_EQ(Deger("SELECT BELGE_TIPI FROM LOG").toStdString(), "113");
}

TEST_F(UyeEkranlari, ThePickerSearchesNamesNumbersPhonesAndRefusesDeletingMembersWithRows) {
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
    l->ListeDoldur(false, QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(l->KayitSayisi, 0);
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
    l->Grid()->SetFocusedRecordIndex(1);
    EXPECT_TRUE(l->Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 5);
}

TEST_F(UyeEkranlari, ANewWorkplaceMustBringACodeOfItsOwn) {
    Calistir(QStringLiteral("DELETE FROM UYEISYERI"));
    Calistir(QStringLiteral("INSERT INTO UYEISYERI (ISYERI_KODU, UNVANI) VALUES ('0000004', 'ESKİ')"));
    TUyeIsyeriDetay_Sanal* d = UyeIsyeriDetay_SanalOrnegi();
    d->KaydiYukle(-1);
    EXPECT_EQ(d->Alanlar().Editor(QStringLiteral("ISYERI_KODU"))->EditValue().toString(),
              QStringLiteral("0000005"));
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
    l->Ara(QStringLiteral("yeni"));
    EXPECT_EQ(l->Grid()->RecordCount(), 1);
}

TEST_F(UyeEkranlari, AnAccrualAndAReceiptFromTheirScreensLeaveBalancesAndOneBookRow) {
    Uye(7, "AYŞE", "55555555555", "5320000000");
    TUye_Tahakkuk_Girisi t;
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
    r.aKasa()->OnExit(r.aKasa());
    EXPECT_EQ(r.aKasaAdi()->Caption(), QStringLiteral("MERKEZ KASA"));
    r.aTutar()->SetValue(Currency(100));
    ASSERT_TRUE(r.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    const int id = r.IslemID();
    EXPECT_EQ(r.aBakiye()->text(), QStringLiteral("Bakiyesi : 50,00"));
    EXPECT_EQ(Say(QStringLiteral("UYEISLETME")), 1);
    // Saved again: the same id, still one book row.
    r.aTutar()->SetValue(Currency(90));
    ASSERT_TRUE(r.Kaydet(false));
    EXPECT_EQ(r.IslemID(), id);
    EXPECT_EQ(Deger("SELECT COUNT(*), MIN(TOPLAM) FROM UYEISLETME").toStdString(), "1|90");
    // A missing amount is refused before anything is written.
    r.Yeni();
    r.aUye()->TcYaz(QStringLiteral("55555555555"));
    r.aKasa()->SetEditText(QStringLiteral("K1"));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(r.Kaydet(false));
    EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral("DİKKAT !|Boş Kayıt Yapılamaz")});
    // Deleting the receipt takes its book row along.
    r.Ac(id);
    EXPECT_TRUE(r.Sil());
    EXPECT_EQ(Say(QStringLiteral("UYEISLETME")), 0);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 60")), 0);

    TUye_Hareketler h;
    h.aUye()->TcYaz(QStringLiteral("55555555555"));
    h.Hazirla();
    EXPECT_EQ(h.Grid()->RecordCount(), 1);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, DecisionDialogFillsTemplatesSavesAndTheBookListsIt) {
    Calistir(QStringLiteral("DELETE FROM UYEKARAR"));
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2019;
    TUye_Defter_Karar_Giris_Sanal d;
    d.aKararTarihi->SetDate(TDateTime::fromQDate(QDate(2019, 5, 2)));
    d.aSablon->setCurrentIndex(19);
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
    EXPECT_FALSE(d.Tamam());
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].contains(QStringLiteral("\"Makbuz No\"")));
    d.aMakbuzNo->setValue(3);
    d.aBaslamaNo->setText(QStringLiteral("151"));
    d.aBitisNo->setText(QStringLiteral("200"));
    ASSERT_TRUE(d.Tamam()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger(QStringLiteral("SELECT MAKBUZ_NO, BASLAMA_NO, BOS_TES_TARIH FROM UYEALINDIDEFTER")),
              QStringLiteral("3|151|<null>"));
    TUye_Defter_AlindiKayit liste;
    liste.Hazirla();
    EXPECT_EQ(liste.aIlkMakbuz->value(), 1);
    EXPECT_EQ(liste.aSonMakbuz->value(), 10000);
    ASSERT_EQ(liste.Grid()->RecordCount(), 1);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, MemberRegisterPagesThroughMemberNumbers) {
    Uye(2, "VELİ KAYA", "22222222222", "5321112233");
    TUye_Defter_UyeKayit s;
    EXPECT_EQ(s.aBaslik->text(), QStringLiteral("ÜYE NO / SAYFA NO : 0001"));
    EXPECT_TRUE(s.Alanlar.value(QStringLiteral("ADI SOYADI :"))->text().isEmpty());
    s.findChild<QPushButton*>(QStringLiteral("btnOnceki"))->click();
    EXPECT_EQ(s.aUyeNo->value(), 1);
    s.findChild<QPushButton*>(QStringLiteral("btnSonraki"))->click();
    EXPECT_EQ(s.aBaslik->text(), QStringLiteral("ÜYE NO / SAYFA NO : 0002"));
    EXPECT_EQ(s.Alanlar.value(QStringLiteral("ADI SOYADI :"))->text(), QStringLiteral("VELİ KAYA"));
    EXPECT_EQ(s.Alanlar.value(QStringLiteral("T.C. Kimlik No. :"))->text(), QStringLiteral("22222222222"));
    Mesaj().Mesajlar.clear();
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
    TUyeFaaliyetDetayListe d;
    d.aFaaliyetKodu->setText(QStringLiteral("GEZI"));
    d.KodDenetle();
    EXPECT_EQ(d.aFaaliyetAdi->text(), QStringLiteral("Bahar Gezisi"));
    d.Hazirla();
    ASSERT_EQ(d.grGelirGider->RecordCount(), 3);
    EXPECT_EQ(d.grGelirGider->Value(2, 9).toCurrency(), Currency(120));
    EXPECT_EQ(d.grKatilmayanlar->RecordCount(), 0); // only the tab in front is refreshed
    d.Sayfalar->setCurrentIndex(3);
    d.Hazirla();
    ASSERT_EQ(d.grKatilmayanlar->RecordCount(), 1);
    EXPECT_EQ(d.grKatilmayanlar->Value(0, 0).toString(), QStringLiteral("2"));
    // An empty code asks first; "no" changes nothing.
    d.aFaaliyetKodu->clear();
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    d.Hazirla();
    EXPECT_EQ(d.grKatilmayanlar->RecordCount(), 1);
}

} // namespace

namespace {

TEST_F(UyeEkranlari, AccrualScreenMovesToThePreviousAndNextAccrual) {
    Uye(8, "EMRE", "66666666666", "5320000001");
    TUye_Tahakkuk_Girisi t;
    const auto tahakkuk = [&](int Gun) {
        t.Yeni();
        t.aUye()->TcYaz(QStringLiteral("66666666666"));
        t.aTarih()->SetDate(TDateTime::fromQDate(QDate(2026, 3, Gun)));
        t.aTutar()->SetValue(Currency(10));
        EXPECT_TRUE(t.Kaydet(false)) << Mesaj().Mesajlar.join(u'\n').toStdString();
        return t.IslemID();
    };
    const int ilk = tahakkuk(1);
    const int ikinci = tahakkuk(2);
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
    Calistir(QStringLiteral(
        "INSERT INTO DOSYALAR (DOSYA_ADI, ISLEM_TURU, ISLEM_ID, KOD) VALUES ('sozlesme', 102, -1, "
        "'5')"));
    Calistir(QStringLiteral(
        "INSERT INTO DOSYALAR (DOSYA_ADI, ISLEM_TURU, ISLEM_ID, KOD) VALUES ('baska', 102, -1, "
        "'6')"));
    Uye(5, "ECE", "55555555556", "5320000002");
    Kart->KaydiYukle(-1);
    Editor("UY_UYE_NO")->SetEditText(QStringLiteral("5"));
    int satir = -1;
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
    Calistir(
        QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = 'E', NC_CINSIYET = NULL WHERE UY_UYE_NO = 2"));
    Calistir(QStringLiteral("UPDATE UYE SET UY_UYLIKTEN_CIKTI = NULL WHERE UY_UYE_NO = 3"));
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
    l.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    l.Hazirla();
    ASSERT_EQ(g->RecordCount(), 1); // the null mark is on no tab but "Tüm Üyeler"
    EXPECT_EQ(hucre(0, "ADI_SOYADI").toString(), QStringLiteral("CEM"));
    EXPECT_EQ(hucre(0, "BAKIYE").toCurrency(), Currency(100)); // the receipt of March is later
    EXPECT_EQ(hucre(0, "BAKIYE_TIPI").toString(), QStringLiteral("Borç"));
    Mesaj().Cevaplar.clear();
    l.Sayfalar->setCurrentIndex(2); // prepares again
    ASSERT_EQ(g->RecordCount(), 3);
    EXPECT_EQ(hucre(0, "ADI_SOYADI").toString(), QStringLiteral("AYŞE"));
    EXPECT_EQ(hucre(0, "BAKIYE_TIPI").toString(), QStringLiteral("Bakiyesiz"));
    EXPECT_EQ(hucre(0, "NC_CINSIYET").toString(), QStringLiteral("Kadın"));
    EXPECT_EQ(hucre(0, "UY_UYLIKTEN_CIKTI").toString(), QStringLiteral("Pasif"));
    EXPECT_EQ(hucre(1, "UY_UYLIKTEN_CIKTI").toString(), QStringLiteral("Pasif")); // BORA, null mark
    EXPECT_TRUE(hucre(1, "BAKIYE").isNullOrEmpty());                              // no rows
    EXPECT_EQ(hucre(2, "SN").toString(), QStringLiteral("3."));
    if (qEnvironmentVariableIsSet("UYE_LISTESI_RESMI")) {
        l.resize(1100, 500);
        l.grab().save(qEnvironmentVariable("UYE_LISTESI_RESMI"));
    }

    // Only the member who left is tinted.
    const auto zemin = [&](int Satir) {
        TcxGridCellDrawInfo c;
        c.RecordIndex = Satir;
        c.BrushColor = QColor(255, 255, 255);
        bool bitti = false;
        g->OnCustomDrawCell(g, c, bitti);
        return c.BrushColor;
    };
    EXPECT_EQ(zemin(0), QColor(255, 191, 191));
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
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    EXPECT_FALSE(l.Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 2);
    Mesaj().Cevaplar.push_back(Kitaplik::dgEvet);
    EXPECT_TRUE(l.Sil());
    EXPECT_EQ(Say(QStringLiteral("UYE")), 1);
    EXPECT_EQ(g->RecordCount(), 1);

    // Labels: none selected prints nothing; the selection's rows otherwise.
    g->ClearSelection();
    l.PostaEtiketYazdir();
    EXPECT_EQ(l.PostaVeriSeti(), nullptr);
    g->SelectAll();
    EXPECT_EQ(l.SeciliUyeler(), QStringLiteral(",1"));
    l.PostaEtiketYazdir();
    ASSERT_NE(l.PostaVeriSeti(), nullptr);
    EXPECT_EQ(l.PostaVeriSeti()->UserName, QStringLiteral("UyePosta"));
    EXPECT_EQ(l.PostaVeriSeti()->RecordCount(), 1);
}

TEST_F(UyeEkranlari, MemberListLayoutSavedUnderANameReloadsAndTheDefaultComesBack) {
    QStandardPaths::setTestModeEnabled(true);
    TUye_Listesi l;
    TcxGridTableView* g = l.Grid();
    TcxGridColumn* kan = g->ColumnByName(QStringLiteral("grListeNC_KAN_GRUBU"));
    l.aGorunum->LineEdit()->setText(QStringLiteral("Site Yönetimi"));
    l.aGorunum->SetItemIndex(3);
    kan->SetVisible(true);
    l.GorunumuKaydet();
    EXPECT_TRUE(
        l.GorunumDosyasi().endsWith(QStringLiteral("/AYARLAR/Uye_Listesi_grListe_Site Yönetimi.ini")));
    EXPECT_TRUE(QFile::exists(l.GorunumDosyasi()));
    l.aGorunum->SetItemIndex(0);
    EXPECT_FALSE(kan->Visible());
    l.aGorunum->SetItemIndex(3);
    EXPECT_TRUE(kan->Visible());
    // A typed name never leaves the settings folder.
    l.aGorunum->LineEdit()->setText(QStringLiteral("../../x"));
    EXPECT_TRUE(l.GorunumDosyasi().contains(QStringLiteral("/AYARLAR/Uye_Listesi_grListe_.._.._x.ini")));
    QFile::remove(QFileInfo(l.GorunumDosyasi()).absolutePath() +
                  QStringLiteral("/Uye_Listesi_grListe_Site Yönetimi.ini"));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
