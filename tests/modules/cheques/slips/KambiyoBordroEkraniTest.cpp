// The cheque slip screens on a real firm-year database, offscreen: cheques typed into an entry
// slip are stored with their documents; an endorsement takes them, loses a line and is opened
// again; refusals are told in the message box and change nothing.
#include "core/lib/KitaplikOturum.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/screens/Frame_KambiyoBordrosu.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>

using namespace KambiyoKurallari;

namespace {

class KambiyoBordroEkrani : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO"});
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
    }
    void TearDown() override {
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    static void Hucre(TKambiyoBordroEkrani& E, int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
        E.grListe->SetValue(Satir, Sutun->Index(), Deger);
    }
    int Say(const QString& Sql) { return BelgeTest::Deger(Db(), Sql).toInt(); }

    KartTest::TSoruluMesajlar fMesaj;
    fb::Database* fOnceki = nullptr;
};

TEST_F(KambiyoBordroEkrani, ChequesTypedIntoAnEntrySlipAreStoredAndAnEndorsementMovesThem) {
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    EXPECT_EQ(giris.FrameKontrol1->Baslik, "ÇEK GİRİŞ (MÜŞTERİ)");
    // An empty slip is refused with the program's message.
    giris.aCariKodu->SetEditValue(Variant(QStringLiteral("120 01")));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("B1")));
    EXPECT_FALSE(giris.Kaydet());
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_EQ(fMesaj.Mesajlar[0], "DİKKAT !|Boş Kayıt Yapılamaz Çek eklemek için (Alt+Insert) Basınız...");

    giris.Ekle();
    giris.Ekle();
    ASSERT_EQ(giris.grListe->RecordCount(), 2);
    for (int r = 0; r < 2; ++r) {
        Hucre(giris, r, giris.grBelgeNo, Variant(QStringLiteral("00%1").arg(r + 1)));
        Hucre(giris, r, giris.grVadesi, Variant(TDateTime::fromQDate(QDate(2024, 6, 30)).value));
        Hucre(giris, r, giris.grTutar, Variant(Currency(500 * (r + 1))));
    }
    ASSERT_TRUE(giris.Kaydet());
    EXPECT_GT(giris.FrameKontrol1->IslemID, 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE SONDURUM = 0 AND KAMBIYO_TURU = 0"), 2);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1")
                      .arg(giris.FrameKontrol1->IslemID)),
              4);
    const int k1 = giris.grListe->Value(0, giris.grID->Index()).toInt();
    const int k2 = giris.grListe->Value(1, giris.grID->Index()).toInt();
    EXPECT_GT(k1, 0);
    EXPECT_GT(k2, 0);

    TAlinanCek ciro(AlinanCek::BFCekCikisCiro);
    ciro.aCariKodu->SetEditValue(Variant(QStringLiteral("320 01")));
    ciro.aBelgeNo->SetEditValue(Variant(QStringLiteral("C1")));
    ciro.BelgeleriEkle({k1, k2, k1});
    ASSERT_EQ(ciro.grListe->RecordCount(), 2);
    EXPECT_TRUE(ciro.grListe->Columns(ciro.grTutar->Index())->ReadOnly());
    ASSERT_TRUE(ciro.Kaydet());
    const int ciroID = ciro.FrameKontrol1->IslemID;
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO WHERE SONDURUM = 1 AND CIRO_KOD = '320 01'"), 2);

    // Removing the first line (after its question) puts that cheque back in the portfolio.
    fMesaj.Mesajlar.clear();
    ciro.grListe->SetFocusedRecordIndex(0);
    ciro.Cikar();
    ASSERT_FALSE(fMesaj.Mesajlar.isEmpty());
    EXPECT_EQ(fMesaj.Mesajlar[0], "DİKKAT|001 Nolu kambiyo evrağı çıkartılacaktır. Onaylıyormusunuz.");
    EXPECT_EQ(ciro.grListe->RecordCount(), 1);
    EXPECT_EQ(Say(QStringLiteral("SELECT SONDURUM FROM KAMBIYO WHERE ID = %1").arg(k1)), 0);

    // The entry slip cannot go while the endorsement holds a cheque; nothing is deleted.
    fMesaj.Mesajlar.clear();
    giris.Sil();
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesaj.Mesajlar[0].startsWith("DİKKAT|002 Nolu kambiyo evrağı bu işlemden sonra"));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 2);

    // Opened again on another screen of its kind, the endorsement shows its one line.
    TAlinanCek acilan(AlinanCek::BFCekCikisCiro);
    acilan.Ac(ciroID);
    ASSERT_EQ(acilan.grListe->RecordCount(), 1);
    EXPECT_EQ(acilan.grListe->Value(0, acilan.grID->Index()).toInt(), k2);
    EXPECT_EQ(acilan.aCariKodu->EditText().trimmed(), "320 01");
}

TEST(KambiyoBordroEkranlari, EverySlipKindHasItsHostScreen) {
    KambiyoBordroEkranlariniKaydet();
    for (int tur = 0; tur < 4; ++tur)
        for (int i = 0; i < (AlinanMi(tur) ? 12 : 4); ++i) {
            const int kod = BelgeDegiskenleri(tur, i)->IslemTurKodu;
            const QString ad = BordroEkraniSinifi(kod);
            ASSERT_FALSE(ad.isEmpty()) << kod;
            ASSERT_TRUE(ModulKaydi::EkranSinifiBul(ad)) << ad.toStdString();
        }
    EXPECT_EQ(BordroEkraniSinifi(28), "TAlinanCek_Cikis_Tahsilati");
    EXPECT_EQ(BordroEkraniSinifi(93), "TAlinanSenet_IadesiProtesto");
    EXPECT_EQ(BordroEkraniSinifi(72), "TVerilenSenet_AcilisFisi");
    EXPECT_TRUE(BordroEkraniSinifi(1).isEmpty());
    std::unique_ptr<QWidget> ekran(ModulKaydi::EkranSinifiBul("TVerilenCek_Odemesi")->Olustur());
    auto* v = qobject_cast<TKambiyoBordroEkrani*>(ekran.get());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->IslemKodu(), 36);
}

} // namespace
