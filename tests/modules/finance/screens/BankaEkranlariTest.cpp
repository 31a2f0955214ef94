// The bank-account picker, the bank-account card and the bank names, shown for real on an
// embedded firm-year: an account made on the card is offered with its live balance, a passive one
// never, a code change moves its rows, and an account in use cannot be deleted.
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Form_BankaListeHizli.h"
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"
#include "modules/finance/screens/Form_Bankalar.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace KartTest;

namespace {

class BankaEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet(); // history rows
        FinansModulunuKaydet();
        for (const char* t :
             {"BANKALAR", "BANKA_LISTE", "ISLEMLER", "ISLEMLISTE", "KAMBIYO", "LOG", "GRUPLAR"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(QStringLiteral(
            "INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('ZİRAAT', 'T.C. Ziraat "
            "Bankası')"));
        Calistir(QStringLiteral(
            "INSERT INTO BANKA_LISTE (BANKA_KISAADI, BANKA_UNVANI) VALUES ('GARANTİ', 'Garanti "
            "Bankası')"));
        Calistir(QStringLiteral(
            "INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_NO_IBAN, RUMUZ, HESAP_TIPI, PASIF, "
            "SUBE_KODU_ADI, TELEFON1, TELEFON2) VALUES ('01', 'ZİRAAT', 'TR11', 'Maaş Hesabı', 0, "
            "NULL, 'Kızılay', '312', '313')"));
        Calistir(
            QStringLiteral("INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_NO_IBAN, RUMUZ, HESAP_TIPI, PASIF) "
                           "VALUES ('02', 'GARANTİ', 'TR22', 'Kart', 4, 'F')"));
        Calistir(
            QStringLiteral("INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_NO_IBAN, RUMUZ, HESAP_TIPI, PASIF) "
                           "VALUES ('03', 'AKBANK', 'TR33', 'Eski', 0, 'T')"));
        // 300,00 in and 500,00 out of the first account; a deleted voucher never counts.
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, BORC, ALACAK, "
                           "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (1, 22, 5, '01', 300, 0, 0, 0)"));
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, BORC, ALACAK, "
                           "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (2, 21, 5, '01', 0, 500, 0, 0)"));
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, BORC, ALACAK) "
                           "VALUES (3, 66, 5, '01', 9000, 0)"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Liste = Banka_SecimListesiOrnegi();
    }
    void TearDown() override { TestSupport::basarisizsaModallariKapat(); }

    QStringList Kodlar() const {
        QStringList r;
        TcxGridTableView* g = Liste->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grListeKODU"))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), sutun).toString().trimmed();
        return r;
    }
    QString Etiket(const char* Ad) const { return Liste->DetayEtiketi(QLatin1String(Ad))->text(); }

    TBanka_SecimListesi* Liste = nullptr;
};

} // namespace

// The accounts in use by bank name, the focused one's details and live balance following the arrow
// keys, Enter choosing it; the program's pick routine goes through the same list.
TEST_F(BankaEkranlari, SeciciKullanilanHesaplariBakiyeleriyleGosterir) {
    QStringList kodlar, bakiyeler, subeler;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        kodlar = Kodlar();
        Liste->Grid()->setFocus();
        bakiyeler << Etiket("lBakiye");
        subeler << Etiket("lBankaSube") << Etiket("lTelefon");
        Tus(Qt::Key_Down);
        bakiyeler << Etiket("lBakiye");
        subeler << Etiket("lBankaSube");
        Tus(Qt::Key_Return);
    });
    ASSERT_TRUE(Liste->Execute(QString(), bhtTumu));
    EXPECT_EQ(kodlar, QStringList({"02", "01"})) << "GARANTİ before ZİRAAT; the passive account never";
    EXPECT_EQ(bakiyeler, QStringList({QStringLiteral("0,00"), QStringLiteral("200,00 (A) ")}));
    EXPECT_EQ(subeler, QStringList({QStringLiteral("GARANTİ/"), QStringLiteral("-"),
                                    QStringLiteral("ZİRAAT/Kızılay")}));
    EXPECT_EQ(Liste->Kodu, QStringLiteral("01"));

    // One kind only; the first 10 letters of a long text against the code and the bank.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        kodlar = Kodlar();
        Tus(Qt::Key_Escape);
    });
    EXPECT_FALSE(Liste->Execute(QString(), bhtKrediKarti));
    EXPECT_EQ(kodlar, QStringList{"02"});
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        kodlar = Kodlar();
        EXPECT_EQ(Liste->AramaEtiketi()->text(),
                  QStringLiteral("İÇİNDE Maaş KELİMESİ GEÇEN BANKA HESAPLARI"));
        Liste->DugmeBul(QStringLiteral("btnTamam"))->click();
    });
    EXPECT_TRUE(Liste->Execute(QStringLiteral("Maaş"), bhtTumu));
    EXPECT_EQ(kodlar, QStringList{"01"});
    // A text nothing holds asks for a new account; Hayır shows no list. A quote stays a value.
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(Liste->Execute(QStringLiteral("x' OR 1=1 --"), bhtTumu));
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("KAYIT BULUNAMADI|İçinde 'x' OR 1=1 --' kelimesi geçen kayıt "
                             "bulunamadı. Yeni kayıt oluşturmak istermesiniz."));

    // Through the program's pick routine, as every bank field calls it.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        Tus(Qt::Key_Return);
    });
    QString secilen;
    EXPECT_TRUE(
        KodGirisi::SecimListesiAc({KodGirisi::slBanka, QStringLiteral("GARANT"), int(bhtTumu), {}}, secilen));
    EXPECT_EQ(secilen, QStringLiteral("02"));
}

// A new account typed on the card from the picker: the code offered, the name filled from bank,
// branch and number, the credit tab for a credit card only; it is then listed and chosen.
TEST_F(BankaEkranlari, KarttaAcilanHesapSecicideBakiyesiyleGorunur) {
    TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
    QString baslik, onerilen, rumuz;
    bool krediMevduat = true, krediKarti = false;
    std::function<void()> listede;
    QStringList listedekiler;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        baslik = kart->windowTitle();
        onerilen = kart->Editor("KODU")->EditValue().toString();
        krediMevduat = kart->KrediSayfasiGorunur();
        kart->Editor("KODU")->SetEditValue(QStringLiteral("10"));
        kart->Editor("BANKA_ADI")->SetEditValue(QStringLiteral("GARANTİ"));
        kart->Editor("SUBE_KODU_ADI")->SetEditValue(QStringLiteral("Ulus"));
        kart->Editor("HESAP_NO_IBAN")->SetEditValue(QStringLiteral("TR99"));
        kart->HesapNoCikis();
        rumuz = kart->Editor("RUMUZ")->EditValue().toString();
        kart->Editor("HESAP_TIPI")->SetEditValue(int(bhtKrediKarti));
        krediKarti = kart->KrediSayfasiGorunur();
        kart->Editor("KREDI_LIMITI_NAKIT")->SetEditValue(Currency(10000));
        listede = [&] {
            if (!Liste->isVisible()) {
                QTimer::singleShot(10, listede);
                return;
            }
            listedekiler = Kodlar();
            if (Gorundu(Liste)) {
                Liste->Grid()->setFocus();
                Tus(Qt::Key_Return);
            }
            if (Liste->isVisible()) Liste->reject();
        };
        QTimer::singleShot(10, listede);
        kart->TamamDugmesi()->click();
        if (kart->isVisible()) {
            ADD_FAILURE() << "the card stayed open: " << Mesaj().Mesajlar.join(u'\n').toStdString();
            kart->reject();
        }
    });
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    ASSERT_TRUE(Liste->Execute(QStringLiteral("Ulus"), bhtTumu));
    EXPECT_EQ(baslik, QStringLiteral("YENİ BANKA HESABI"));
    EXPECT_EQ(onerilen, QStringLiteral("04")) << "after the code of the last account";
    EXPECT_EQ(rumuz, QStringLiteral("GARANTİ Ulus TR99"));
    EXPECT_FALSE(krediMevduat);
    EXPECT_TRUE(krediKarti);
    EXPECT_EQ(listedekiler, QStringList{"10"});
    EXPECT_EQ(Liste->Kodu, QStringLiteral("10"));
    EXPECT_EQ(
        Say(QStringLiteral("BANKALAR"),
            QStringLiteral("KODU = '10' AND BANKA_ADI = 'GARANTİ' AND HESAP_TIPI = 4 AND PASIF = 'F' AND "
                           "KREDI_LIMITI_NAKIT = 10000 AND HESAP_KESIM_GUNU = 1")),
        1);
    EXPECT_EQ(
        Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 0 AND BELGE_TIPI = 99 AND BELGENO = '10'")),
        1);
}

// A code change on the card moves the account's rows; a taken code is refused with the card left
// open; deleting an account in use is refused, one without rows goes after the question.
TEST_F(BankaEkranlari, KodDegisimiVeSilme) {
    TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
    const int id =
        TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM BANKALAR WHERE KODU = '01'")).toInt();
    QStringList mesajlar;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(kart));
        EXPECT_FALSE(kart->Editor("KODU")->isEnabled());
        kart->KodDegistir();
        kart->aYeniHesapKodu()->SetEditValue(QStringLiteral("02"));
        kart->TamamDugmesi()->click();
        EXPECT_TRUE(kart->isVisible());
        kart->aYeniHesapKodu()->SetEditValue(QStringLiteral("01A"));
        kart->TamamDugmesi()->click();
        if (kart->isVisible()) kart->reject();
    });
    EXPECT_TRUE(kart->Ac(id));
    EXPECT_EQ(kart->BankaKodu, QStringLiteral("01A"));
    EXPECT_EQ(
        Mesaj().Mesajlar.mid(0, 2),
        QStringList({QStringLiteral("HESAP KODU DEĞİŞİKLİĞİ|Yeni hesap kodunu giriniz ve Kayıt ediniz."),
                     QStringLiteral("KAYIT YAPILAMADI !|\"02\" Kodlu banka hesabı daha önceden "
                                    "tanımlanmıştır.\nLütfen gerekli değişikliği yapınız.")}));
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("BANKA_KOD = '01A'")), 3);
    EXPECT_EQ(Say(QStringLiteral("BANKALAR"), QStringLiteral("KODU = '01'")), 0);

    Mesaj().Mesajlar.clear();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Liste));
        // 01A (ZİRAAT) is the second row.
        Liste->Grid()->SetFocusedRecordIndex(Liste->Grid()->RowRecordIndex(1));
        Liste->Sil();
        Liste->Grid()->SetFocusedRecordIndex(Liste->Grid()->RowRecordIndex(0));
        Liste->Sil();
        mesajlar = Mesaj().Mesajlar;
        Tus(Qt::Key_Escape);
    });
    Liste->Execute(QString(), bhtTumu);
    EXPECT_EQ(mesajlar,
              QStringList({QStringLiteral("KAYIT SİLİNEMEZ !|\"01A\" Kodlu Hesap işlem görmüştür.\nÖncelikle "
                                          "bu hesaba ait Açılış Kaydını ve işlemleri siliniz."),
                           QStringLiteral("SİLME ONAYI|02 - GARANTİ TR22 \nHesap silinecektir. "
                                          "Onaylıyormusunuz. ?")}));
    EXPECT_EQ(Say(QStringLiteral("BANKALAR")), 2);
    EXPECT_EQ(Say(QStringLiteral("BANKALAR"), QStringLiteral("KODU = '02'")), 0);
}

// The register of bank names: a new name whose short name exists is refused; a chosen name comes
// back in capitals.
TEST_F(BankaEkranlari, BankaAdlariListesi) {
    TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
    TBankalar_DetayFormu* kart = Bankalar_DetayFormuOrnegi();
    QStringList adlar;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(Gorundu(kart));
            kart->aKisaAdi()->SetEditValue(QStringLiteral("ziraat"));
            kart->aUnvani()->SetEditValue(QStringLiteral("İkinci"));
            kart->TamamDugmesi()->click();
            EXPECT_TRUE(kart->isVisible());
            kart->aKisaAdi()->SetEditValue(QStringLiteral("İş"));
            kart->TamamDugmesi()->click();
            if (kart->isVisible()) kart->reject();
        });
        l->KartlaEkle(*kart);
        ASSERT_TRUE(Gorundu(l));
        l->Grid()->setFocus();
        TcxGridTableView* g = l->Grid();
        const int sutun = g->ColumnByName(QStringLiteral("grListeBANKA_KISAADI"))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            adlar << g->Value(g->RowRecordIndex(i), sutun).toString().trimmed();
        Tus(Qt::Key_Return);
    });
    ASSERT_TRUE(l->Execute(QString()));
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("KAYIT YAPILAMADI !|\"ZİRAAT\" İsmili Banka önceden "
                             "tanımlanmıştır.\nLütfen gerekli değişikliği yapınız."));
    EXPECT_EQ(adlar, QStringList({"GARANTİ", "İŞ", "ZİRAAT"}));
    EXPECT_EQ(l->BankaKisaAdi, QStringLiteral("İŞ")) << "the new name is focused";
}
