// The bank-statement import's lines grid and its end on the real screen: the columns in their
// order with the hidden ones not shown, a line found to be a movement already in the bank account
// carrying that movement's row and document in its hidden cells, the template label hidden as
// "Özel Şablon", the screen's "Yeni" with its question after posting when KAYDET_YENI is "Evet";
// and the matching-rule editor taking only the accounts of its list, typed in any letter case.
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/imports/screens/Form_AktarimEslestirme.h"
#include "tests/modules/imports/screens/BankaAktarOrtami.h"
#include "tests/support/SahteAyarlar.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace BankaAktarTest;

namespace {

using TAyarlar = TestSupport::TSahteAyarlar;

// The main window's part: the active screen's "Yeni".
class TGecisler : public OrtakIslemler::TEkranGecisArayuzu {
public:
    TBanka_ExcelAktar* Ekran = nullptr;
    int Yeni = 0;
    void YeniKayitKomutu() override {
        ++Yeni;
        if (Ekran) Ekran->FrameKontrol1->Yeni();
    }
};

class BankaAktarSutunlari : public ::testing::Test {
protected:
    void SetUp() override {
        FirmayiHazirla();
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
        OrtakIslemler::EkranGecisleriAyarla(&fGecisler);
    }
    void TearDown() override {
        OrtakIslemler::EkranGecisleriAyarla(nullptr);
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    TAyarlar fAyarlar;
    TGecisler fGecisler;
};

TEST_F(BankaAktarSutunlari, TheHiddenColumnsStandInTheirPlacesAndASimilarLineCarriesItsMovement) {
    HavaleKuraliEkle();
    const QString yol = Ekstre("banka-sutunlar.xlsx", 5);
    TBanka_ExcelAktar ekran;
    ekran.show();
    auto* sablon = ekran.findChild<QLabel*>(QStringLiteral("lblSablon"));
    ASSERT_TRUE(sablon);
    EXPECT_EQ(sablon->text(), QStringLiteral("Özel Şablon"));
    EXPECT_FALSE(sablon->isVisible());

    const std::pair<const char*, bool> sutunlar[] = {{"No.", false},          {"TARİH", true},
                                                     {"HESAP KODU", true},    {"HESAP ADI", true},
                                                     {"İşlem Tipi", true},    {"AÇIKLAMA", true},
                                                     {"Giren", true},         {"Çıkan", true},
                                                     {"Dekont No", true},     {"Satır Açıklaması", false},
                                                     {"KUR", false},          {"Vade", false},
                                                     {"Kabiyo No.", false},   {"Döviz Değeri", false},
                                                     {"Benzer Kayıt", false}, {"BENZER KAYIT ID", false},
                                                     {"FİŞ NO", false},       {"Belge Kimlik", false}};
    ASSERT_EQ(ekran.grListe->ColumnCount(), int(std::size(sutunlar)));
    // In a statement in lira without lines already there, only these are shown.
    SatirlaraGec(ekran, yol);
    for (int i = 0; i < int(std::size(sutunlar)); ++i) {
        EXPECT_EQ(ekran.grListe->Columns(i)->Caption(), QString::fromUtf8(sutunlar[i].first)) << i;
        EXPECT_EQ(ekran.grListe->Columns(i)->Visible(), sutunlar[i].second) << sutunlar[i].first;
    }
    ekran.Aktar();
    ASSERT_EQ(Say(QStringLiteral("ISLEMLISTE")), 1);
    ASSERT_EQ(ekran.Sayfalar->currentIndex(), 0);
    EXPECT_FALSE(sablon->isVisible()) << "the screen started again keeps it hidden";

    // Read again: the posted line is marked with its bank row and its document, the other not.
    SatirlaraGec(ekran, yol);
    const auto deger = [&](int r, const char* Ad) {
        return ekran.grListe->Value(r, ekran.grListe->ColumnByName(QString::fromLatin1(Ad))->Index());
    };
    int havale = -1;
    for (int r = 0; r < int(ekran.Satirlar().size()); ++r)
        if (ekran.Satirlar()[size_t(r)].Aciklama == QStringLiteral("EFT HAVALE ÖZTÜRK")) havale = r;
    ASSERT_GE(havale, 0);
    const int diger = 1 - havale;
    const QString banka = QStringLiteral("FROM ISLEMLER WHERE TABLO_KODU = 5 AND BANKA_KOD = 'BNK'");
    ASSERT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("TABLO_KODU = 5 AND BANKA_KOD = 'BNK'")), 1);
    const int id = TohumTest::Deger(Db(), QStringLiteral("SELECT ID ") + banka).toInt();
    const int islemID = TohumTest::Deger(Db(), QStringLiteral("SELECT ISLEM_ID ") + banka).toInt();
    ASSERT_GT(id, 0);
    ASSERT_GT(islemID, 0);
    EXPECT_EQ(deger(havale, "BENZER_KAYIT").toString(), QStringLiteral("VAR"));
    EXPECT_EQ(deger(havale, "BENZER_KAYIT_ID").toInt(), id);
    EXPECT_EQ(deger(havale, "BENZER_KAYIT_FISNO").toInt(), islemID);
    for (const char* a :
         {"BENZER_KAYIT_ID", "BENZER_KAYIT_FISNO", "NO", "VADE", "KAMBIYO_NO", "BELGE_KIMLIK_NO"})
        EXPECT_TRUE(deger(diger, a).isNullOrEmpty()) << a;
    for (const char* a : {"NO", "VADE", "KAMBIYO_NO", "BELGE_KIMLIK_NO"})
        EXPECT_TRUE(deger(havale, a).isNullOrEmpty()) << a << ": never filled";
    EXPECT_TRUE(ekran.grListe->ColumnByName(QStringLiteral("BENZER_KAYIT"))->Visible());
    EXPECT_FALSE(ekran.grListe->ColumnByName(QStringLiteral("BENZER_KAYIT_FISNO"))->Visible());
}

TEST_F(BankaAktarSutunlari, WithKaydetYeniThePostingEndsInTheScreensNewCommandAndItsQuestion) {
    HavaleKuraliEkle();
    const QString yol = Ekstre("banka-sutunlar.xlsx", 5);
    TBanka_ExcelAktar ekran;
    ekran.show();
    fGecisler.Ekran = &ekran;
    const QString soru = QStringLiteral("YENİ|Ekran yeni aktarım için yenilenecektir. Onaylıyor musunuz?");
    // The setting off, then on with either answer: the screen starts again after posting anyway.
    const struct {
        const char* Ayar;
        Kitaplik::TMesajDugmesi Cevap;
        int Yeni;
    } durumlar[] = {
        {"Hayır", Kitaplik::dgEvet, 0}, {"Evet", Kitaplik::dgEvet, 1}, {"Evet", Kitaplik::dgHayir, 1}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.Ayar) + (d.Cevap == Kitaplik::dgEvet ? " / Evet" : " / Hayır"));
        Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
        Calistir(QStringLiteral("DELETE FROM ISLEMLISTE"));
        fAyarlar.Degerler[QStringLiteral("KAYDET_YENI")] = Variant(QString::fromUtf8(d.Ayar));
        fGecisler.Yeni = 0;
        SatirlaraGec(ekran, yol);
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar = {d.Cevap};
        ekran.Aktar();
        EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 1);
        EXPECT_EQ(fGecisler.Yeni, d.Yeni);
        EXPECT_EQ(Mesaj().Mesajlar.contains(soru), d.Yeni == 1) << Mesaj().Mesajlar.join(u'\n').toStdString();
        EXPECT_EQ(ekran.Sayfalar->currentIndex(), 0);
        EXPECT_TRUE(ekran.Satirlar().empty());
        EXPECT_EQ(ekran.dxExcel->rowCount(), 0);
    }
}

// The rule editor shown for real: an account typed that its list does not offer is refused and
// nothing is stored; the code typed in small letters is stored as the list writes it.
TEST_F(BankaAktarSutunlari, TheRuleEditorTakesOnlyTheAccountsOfItsList) {
    const std::vector<BankaEkstresi::THesapKodu> liste = {
        {QStringLiteral("CARİ"), QStringLiteral("OZT"), QStringLiteral("ÖZTÜRK"), QStringLiteral("CAR.OZT")},
        {QStringLiteral("GİDER"), QStringLiteral("KRA"), QStringLiteral("KİRA"), QStringLiteral("GİD.KRA")}};
    TAktarimEslestirme dlg;
    const auto kaydet = [&dlg] {
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Kaydet")) QTest::mouseClick(b, Qt::LeftButton);
    };
    const auto yaz = [](QWidget* W, const QString& Metin) {
        W->setFocus();
        Yaz(Metin);
    };
    bool bitti = false;
    QTimer::singleShot(0, &dlg, [&] {
        ASSERT_TRUE(Gorundu(&dlg));
        EXPECT_EQ(dlg.aHesapKodu->count(), 2);
        // A table of accounts typed: refused with the message, or stored as the list writes it.
        const struct {
            const char* Yazilan;
            const char* Mesaj;
            const char* Saklanan;
        } durumlar[] = {
            {"CAR.YOK", "DİKKAT !|\"CAR.YOK\" hesap kodu listede yok. Hesabı listeden seçiniz.", nullptr},
            {"OZT", "DİKKAT !|\"OZT\" hesap kodu listede yok. Hesabı listeden seçiniz.", nullptr},
            {"gid.kra", nullptr, "GİD.KRA"},
            {"car.ozt", nullptr, "CAR.OZT"},
        };
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.Yazilan);
            Calistir(QStringLiteral("DELETE FROM AKTARIM_TANIMLARI"));
            dlg.EkraniTemizle();
            Mesaj().Mesajlar.clear();
            yaz(dlg.aArananAciklama, QStringLiteral("HAVALE"));
            yaz(dlg.aHesapKodu->lineEdit(), QString::fromUtf8(d.Yazilan));
            kaydet();
            if (d.Mesaj) {
                EXPECT_EQ(Mesaj().Mesajlar.join(u'\n').toStdString(), d.Mesaj);
                EXPECT_EQ(Say(QStringLiteral("AKTARIM_TANIMLARI")), 0);
                EXPECT_EQ(dlg.aArananAciklama->text(), QStringLiteral("HAVALE")) << "the fields stay";
            } else {
                EXPECT_TRUE(Mesaj().Mesajlar.isEmpty()) << Mesaj().Mesajlar.join(u'\n').toStdString();
                EXPECT_EQ(Say(QStringLiteral("AKTARIM_TANIMLARI"),
                              QStringLiteral("ARANAN_ACIKLAMA = 'HAVALE' AND HESAP_KODU = '%1'")
                                  .arg(QString::fromUtf8(d.Saklanan))),
                          1);
                // The list shows the rule with its number in the hidden first column.
                ASSERT_EQ(dlg.grListe->rowCount(), 1);
                EXPECT_TRUE(dlg.grListe->isColumnHidden(0));
                EXPECT_EQ(dlg.grListe->item(0, 0)->text(),
                          TohumTest::Deger(Db(), QStringLiteral("SELECT ID FROM AKTARIM_TANIMLARI")));
                EXPECT_EQ(dlg.grListe->item(0, 4)->text(), QString::fromUtf8(d.Saklanan));
            }
        }
        // Without a searched text the missing field is told first, whatever the account.
        dlg.EkraniTemizle();
        Mesaj().Mesajlar.clear();
        dlg.aHesapKodu->setEditText(QStringLiteral("CAR.YOK"));
        kaydet();
        EXPECT_EQ(Mesaj().Mesajlar.join(u'\n').toStdString(),
                  "EKSİK BİLGİ !|\"Aranan Açıklama\" bilgisi eksik. Lütfen gerekli bilgiyi giriniz.");
        bitti = true;
        dlg.accept();
    });
    dlg.Execute(liste);
    EXPECT_TRUE(bitti);
}

} // namespace
