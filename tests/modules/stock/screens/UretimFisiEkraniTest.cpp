// The production slip as the user works it: the product typed, the recipe chosen, the quantity
// changed, the checks told, the slip saved, reopened, printed only when stored, and deleted; its
// money, special codes, notes and integration; the code cells with their pickers; lines through
// the line-entry dialog; the firm-year read only once the screen is shown.
#include "core/lib/KitaplikOturum.h"
#include "modules/common/Ortak.h"
#include "modules/stock/screens/Form_StokSatirEkle.h"
#include "modules/stock/screens/Frame_UretimFisi.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "tests/ui/framework/OnizlemeBaskisi.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace StokTest;

namespace {

class UretimFisiEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"DELETE FROM LOG",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('EKMEK', 'Ekmek', 'Ad')",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('UN', 'Un', 'Kg')"});
        fYil = Kitaplik::Oturum().FirmaYili.CalismaYili;
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
        KartTest::Mesaj().Mesajlar.clear();
        KartTest::Mesaj().Cevaplar.clear();
        // 10 loaves from 4 kg of flour at 3.
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = 63;
        b.Baslik.KOD = QStringLiteral("EKMEK");
        b.Baslik.KOD2 = QStringLiteral("10");
        b.Baslik.TARIH = Gun("2024-01-02");
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = 63;
        l.TABLO_KODU = 35;
        l.TARIH = b.Baslik.TARIH;
        l.STOK_KOD = QStringLiteral("UN");
        l.GIREN_MIKTAR = 4;
        l.BIRIM_FIYAT = 3;
        b.Satirlar.push_back(l);
        fRecete = fZincir->BelgeKaydet(b);
        // The day's rates are there: nothing is fetched.
        Calistir(Db(), {QStringLiteral("INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, "
                                       "TCMB_DOVIZ_SATIS, TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS) VALUES "
                                       "('%1', %2, 'USD', 40, 40, 40, 40)")
                            .arg(QDate::currentDate().toString(Qt::ISODate))
                            .arg(QDate::currentDate().year())});
    }
    void TearDown() override {
        for (auto tur : {KodGirisi::slStok, KodGirisi::slDepo, KodGirisi::slGrup})
            KodGirisi::SecimListesiAyarla(tur, nullptr);
        Calistir(Db(), {"DELETE FROM KURLAR WHERE DOVIZ_CINSI = 'USD' AND TCMB_DOVIZ_ALIS IN (30, 40)",
                        "DELETE FROM GRUPLAR WHERE GRUP_KODU IN ('K1', 'K10', 'T12')"});
        Kitaplik::Oturum().FirmaYili.CalismaYili = fYil;
        TStokTesti::TearDown();
    }
    static void Yaz(QLineEdit* e, const QString& Metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // A material line written into the grid's cells as the user leaves them.
    static void Hucre(TUretim_Fisi& f, int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
        f.Grid()->SetValue(Satir, Sutun->Index(), Deger);
        f.HucreDegisti(Satir, Sutun);
    }
    // Types into the cell as a user does: the cell focused, F2, the text typed, Enter.
    static void HucreyeYaz(TUretim_Fisi& f, int Satir, TcxGridColumn* Sutun, const QString& Metin) {
        f.Grid()->SetFocusedRecordIndex(Satir);
        f.Grid()->SetFocusedColumn(Sutun);
        f.Grid()->Site()->setFocus();
        KartTest::Tus(Qt::Key_F2);
        KartTest::Tus(Qt::Key_A, Qt::ControlModifier);
        KartTest::Tus(Qt::Key_Backspace);
        KartTest::Yaz(Metin);
        KartTest::Tus(Qt::Key_Return);
        QCoreApplication::processEvents(); // a plain cell's editor posts its text once Enter is through
    }
    static QString Metin(TUretim_Fisi& f, int Satir, TcxGridColumn* Sutun) {
        return f.Grid()->DisplayText(Satir, Sutun->Index());
    }
    int fYil = 0, fRecete = 0;
};

TEST_F(UretimFisiEkrani, GirilirDenetlenirKaydedilirAcilirSilinir) {
    TUretim_Fisi f;
    EXPECT_EQ(f.FrameKontrol1->Baslik, QStringLiteral("ÜRETİM FİŞİ"));
    EXPECT_EQ(f.FrameKontrol1->IslemID, -1);
    EXPECT_EQ(f.Grid()->RecordCount(), 1); // one empty line to start with
    f.aTarih->SetDate(Gun("2024-02-01"));

    // The checks in their order, each stopping the save with nothing written.
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.last().contains(QStringLiteral("Üretim Yapılacak Stok Kodu")));
    Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
    f.UrunDegisti(); // leaving the editor
    EXPECT_EQ(f.aStokAdi->text(), QStringLiteral("Ekmek"));
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(KartTest::Mesaj().Mesajlar.last().contains(QStringLiteral("Üretilen Miktar")));

    // The recipe with no quantity yet takes its own; then 25 are made: 10 kg of flour.
    Yaz(f.aUretimRecetisi->LineEdit(), QString::number(fRecete));
    f.ReceteDegisti();
    EXPECT_DOUBLE_EQ(f.aUretimMiktari->value(), 10);
    ASSERT_EQ(f.Fis().Satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[0].Miktar, 4);
    f.aUretimMiktari->setValue(25);
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[0].Miktar, 10);
    EXPECT_EQ(f.Grid()->DisplayText(0, f.grAraToplam->Index()), QStringLiteral("30,00"));

    // The print of an unsaved slip is refused and saves nothing.
    f.FrameKontrol1->Yazdir();
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT !!|Yazdırma işlemi için önce kayıt yapınız..."));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 64")), "0");

    // A material line without a stock code is refused.
    f.Grid()->Site()->setFocus();
    QTest::keyClick(f.Grid()->Site(), Qt::Key_Insert); // a new line
    ASSERT_EQ(f.Grid()->RecordCount(), 2);
    f.Grid()->SetValue(1, f.grMiktar->Index(), Variant(2.0));
    f.HucreDegisti(1, f.grMiktar);
    f.Grid()->SetValue(1, f.grBirimFiyat->Index(), Variant(1.0));
    f.HucreDegisti(1, f.grBirimFiyat);
    EXPECT_FALSE(f.Kaydet());
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(), QStringLiteral("STOK KODU YOK|") + UretimFisi::StokKoduYok);
    EXPECT_EQ(f.Grid()->FocusedRecordIndex(), 1);
    // Removing asks first; "Hayır" keeps the line.
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgHayir};
    f.FrameKontrol1->Cikar();
    ASSERT_EQ(f.Fis().Satirlar.size(), 2u);
    EXPECT_EQ(KartTest::Mesaj().Mesajlar.last(),
              QStringLiteral("ONAY|Seçili Satırlar Silenecektir. Onaylıyormusunuz."));
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    f.FrameKontrol1->Cikar();
    ASSERT_EQ(f.Fis().Satirlar.size(), 1u);

    ASSERT_TRUE(f.Kaydet());
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0);
    EXPECT_EQ(f.aKayitBilgi->text(), QStringLiteral("Kayıt No: ") + QString::number(id));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BORC, ALACAK, "
                                            "BIRIM_FIYAT FROM ISLEMLER WHERE ISLEM_ID = %1 "
                                            "ORDER BY GIREN_MIKTAR DESC")
                                 .arg(id)),
              (QStringList{"EKMEK|25|0|30|0|1,2", "UN|0|10|0|30|3"}));

    // Reopened on another instance: the product row is not a material, a new quantity rescales.
    TUretim_Fisi g;
    g.Ac(id);
    EXPECT_EQ(g.aStokKod->Text(), QStringLiteral("EKMEK"));
    EXPECT_DOUBLE_EQ(g.aUretimMiktari->value(), 25);
    ASSERT_EQ(g.Fis().Satirlar.size(), 1u);
    EXPECT_EQ(g.Fis().Satirlar[0].StokKodu, QStringLiteral("UN"));
    g.aUretimMiktari->setValue(50);
    EXPECT_DOUBLE_EQ(g.Fis().Satirlar[0].Miktar, 20);
    ASSERT_TRUE(g.Kaydet(false));
    EXPECT_EQ(g.FrameKontrol1->IslemID, id); // the same slip, its rows replaced
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR FROM ISLEMLER WHERE ISLEM_ID = %1 "
                                            "AND CIKAN_MIKTAR > 0")
                                 .arg(id)),
              QStringList{"UN|20"});

    // Delete (confirmed): the rows go, a history row of kind 2 stays, a new slip follows.
    KartTest::Mesaj().Cevaplar = {Kitaplik::dgEvet};
    ASSERT_TRUE(g.Sil());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)), "0");
    EXPECT_EQ(
        Deger(Db(),
              QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 2").arg(id)),
        "1");
    EXPECT_EQ(g.FrameKontrol1->IslemID, -1);
}

// A user with the view-mode right gets a stored slip read-only: saving and deleting are refused
// and nothing changes; "Düzenleme Moduna Geç" (the flag cleared) makes it writable. Without the
// right the same slip opens writable.
TEST_F(UretimFisiEkrani, GoruntulemeModuYetkisiKartiSaltOkunurAcar) {
    int id = 0;
    {
        TUretim_Fisi f;
        f.aTarih->SetDate(Gun("2024-02-01"));
        Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
        f.UrunDegisti();
        Yaz(f.aUretimRecetisi->LineEdit(), QString::number(fRecete));
        f.ReceteDegisti();
        ASSERT_TRUE(f.Kaydet(false));
        id = f.FrameKontrol1->IslemID;
    }
    ASSERT_GT(id, 0);
    const QString un =
        QStringLiteral("SELECT CIKAN_MIKTAR FROM ISLEMLER WHERE ISLEM_ID = %1 AND STOK_KOD = 'UN'").arg(id);
    ASSERT_EQ(Deger(Db(), un), "4");
    bool& hak = Kitaplik::Oturum().Yetkiler.GoruntulemeModu;
    TScopeGuard geriAl([&hak, onceki = hak] { hak = onceki; });

    hak = true;
    {
        TUretim_Fisi g;
        g.Ac(id);
        EXPECT_TRUE(g.FrameKontrol1->GoruntulemeModundaAcildi);
        g.aUretimMiktari->setValue(25);
        KartTest::Mesaj().Mesajlar.clear();
        g.FrameKontrol1->Kayit();
        EXPECT_TRUE(g.FrameKontrol1->Hata);
        EXPECT_EQ(KartTest::Mesaj().Mesajlar,
                  QStringList{QStringLiteral(
                      "GÖRÜNTÜLEME MODU|Kayıt görüntüleme modunda açıldı; kaydedilemez ve silinemez.")});
        g.FrameKontrol1->Sil();
        EXPECT_TRUE(g.FrameKontrol1->Hata);
        EXPECT_EQ(Deger(Db(), un), "4") << "nothing saved or deleted in view mode";

        g.FrameKontrol1->GoruntulemeModundaAcildi = false; // "Düzenleme Moduna Geç"
        g.FrameKontrol1->Kayit();
        EXPECT_FALSE(g.FrameKontrol1->Hata);
        EXPECT_EQ(Deger(Db(), un), "10");
    }

    hak = false;
    TUretim_Fisi g;
    g.Ac(id);
    EXPECT_FALSE(g.FrameKontrol1->GoruntulemeModundaAcildi);
    g.aUretimMiktari->setValue(50);
    g.FrameKontrol1->Kayit();
    EXPECT_FALSE(g.FrameKontrol1->Hata);
    EXPECT_EQ(Deger(Db(), un), "20");
}

// The screen reads nothing of the firm-year while it is made: shown on one, it numbers itself.
TEST_F(UretimFisiEkrani, FirmaYiliGosterilinceOkunur) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    auto f = std::make_unique<TUretim_Fisi>();
    EXPECT_TRUE(f->aBelgeNo->text().isEmpty());
    f->resize(1200, 700);
    f->show(); // still no firm-year: nothing read
    EXPECT_TRUE(f->aBelgeNo->text().isEmpty());
    f->hide();
    Kitaplik::Oturum().FirmaVeritabani = db;
    f->show();
    EXPECT_FALSE(f->aBelgeNo->text().isEmpty());
    EXPECT_FALSE(f->FrameKontrol1->GetModified());
    if (qEnvironmentVariableIsSet("KAVLOR_EKRAN_PNG"))
        f->grab().save(qEnvironmentVariable("KAVLOR_EKRAN_PNG"));
}

// A currency slip with special codes, notes and no integration: the rate fetched for the currency,
// the totals in three moneys, everything back on reopening.
TEST_F(UretimFisiEkrani, DovizOzelKodNotVeEntegreSaklanir) {
    Calistir(Db(),
             {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'K1', 'Birinci')",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (61, 'K10', 'Onuncu')",
              "INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, "
              "TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS) VALUES ('2024-02-01', 2024, 'USD', 30, 30, 30, 30)"});
    TUretim_Fisi f;
    f.resize(1200, 700);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The report currency of the firm (US dollars) at the day's rate.
    EXPECT_EQ(f.aDovizCinsiRapor->currentText(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(f.aDovizKuruRapor->value(), 40);
    f.aTarih->SetDate(Gun("2024-02-01"));
    Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
    f.UrunDegisti();
    f.aUretimMiktari->setValue(2);
    f.aOrjinalDoviz->setCurrentIndex(1);
    f.aDovizCinsi->setFocus();
    QTest::keyClick(f.aDovizCinsi, Qt::Key_Down); // TL to USD
    EXPECT_EQ(f.aDovizCinsi->currentText(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(f.aDovizKuru->value(), 30);
    EXPECT_EQ(f.grBirimFiyat->Caption(), QStringLiteral("Fiyat USD"));
    auto* sayfalar = f.findChild<QTabWidget*>(QStringLiteral("Sayfalar"));
    ASSERT_TRUE(sayfalar);
    sayfalar->setCurrentIndex(1);
    for (auto [i, kod] : {std::pair{0, "K1"}, std::pair{9, "K10"}}) {
        QLineEdit* e = f.aOzelKod[size_t(i)]->LineEdit();
        e->setFocus();
        QTest::keyClicks(e, QString::fromLatin1(kod));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    EXPECT_EQ(f.aOzelKodAdi[0]->Caption(), QStringLiteral("Birinci"));
    EXPECT_EQ(f.aOzelKodAdi[9]->Caption(), QStringLiteral("Onuncu"));
    sayfalar->setCurrentIndex(2);
    f.aNot[1]->setFocus();
    QTest::keyClicks(f.aNot[1], QStringLiteral("Hamur 2"));
    f.aEntegre->setCurrentIndex(1);
    // 3 kg of flour at 2 dollars: 6 dollars, 180 in local money.
    Hucre(f, 0, f.grStokKodu, Variant(QStringLiteral("UN")));
    Hucre(f, 0, f.grMiktar, Variant(3.0));
    Hucre(f, 0, f.grBirimFiyat, Variant(2.0));
    EXPECT_EQ(f.aToplamlar[0][5]->text(), QStringLiteral("180,00 TL"));
    EXPECT_EQ(f.aToplamlar[1][5]->text(), QStringLiteral("6,00 USD"));
    EXPECT_EQ(f.aToplamlar[2][5]->text(), QStringLiteral("4,50 USD"));
    ASSERT_TRUE(f.Kaydet(false));
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ORJINAL_DOVIZ, DOVIZ_CINSI, DOVIZ_KURU, BRUT_TUTAR, TUTAR2, "
                                      "OZEL_KOD, OZEL_KOD10, NOT2, ENTEGRE_EDILSIN FROM ISLEMLISTE "
                                      "WHERE ISLEM_ID = %1")
                           .arg(id)),
        QStringList{"1|1|30|180|6|K1|K10|Hamur 2|H"});
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, BORC, DOVIZLI_BORC, BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ "
                                      "FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY GIREN_MIKTAR DESC")
                           .arg(id)),
        (QStringList{"EKMEK|180|6|90|3", "UN|0|0|60|2"}));

    TUretim_Fisi g;
    g.Ac(id);
    EXPECT_EQ(g.aOrjinalDoviz->currentIndex(), 1);
    EXPECT_EQ(g.aDovizCinsi->currentText(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(g.aDovizKuru->value(), 30);
    EXPECT_EQ(g.aOzelKod[0]->EditText(), QStringLiteral("K1"));
    EXPECT_EQ(g.aOzelKodAdi[9]->Caption(), QStringLiteral("Onuncu"));
    EXPECT_EQ(g.aNot[1]->toPlainText(), QStringLiteral("Hamur 2"));
    EXPECT_EQ(g.aEntegre->currentText(), QStringLiteral("Hayır"));
    EXPECT_EQ(Metin(g, 0, g.grBirimFiyat), QStringLiteral("2,00"));
    EXPECT_EQ(g.aToplamlar[0][5]->text(), QStringLiteral("180,00 TL"));
    EXPECT_FALSE(g.FrameKontrol1->GetModified());
}

// The code cells: a stock, warehouse or withholding code found is taken as stored; an unknown one
// opens its picker with the typed text, and a cancelled picker leaves the line as it was.
TEST_F(UretimFisiEkrani, KodHucreleriSeciciyleCozulur) {
    Calistir(Db(), {"INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('ANA', 'Ana Depo')",
                    "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                    "(12, 'T12', 'Yarım', 1, 2)",
                    "UPDATE STOK SET SATISKDVORAN = 20 WHERE STOK_KODU = 'UN'"});
    QStringList istenen;
    QString cevap;
    for (auto tur : {KodGirisi::slStok, KodGirisi::slDepo, KodGirisi::slGrup})
        KodGirisi::SecimListesiAyarla(tur, [&](const KodGirisi::TSecimIstegi& Istek, QString& Secilen) {
            istenen << QStringLiteral("%1:%2:%3").arg(int(Istek.Tur)).arg(Istek.AltTur).arg(Istek.AramaMetni);
            Secilen = cevap;
            return !cevap.isEmpty();
        });
    TUretim_Fisi f;
    const struct {
        TcxGridColumn* Sutun;
        const char* Yazilan;
        const char* Cevap;
        const char* Istenen; // the picker asked, or none
        const char* Sonuc;
    } durumlar[] = {
        {f.grStokKodu, "un", "", nullptr, "UN"},
        {f.grStokKodu, "UNLU", "", "10:0:UNLU", "UN"}, // cancelled: the line keeps its stock
        {f.grStokKodu, "ÜN", "un", "10:0:ÜN", "UN"},   // the picked one
        {f.grDepo, "ana", "", nullptr, "ANA"},
        {f.grDepo, "YAN", "", "9:0:YAN", "ANA"},
        {f.grKDVTevOran, "t12", "", nullptr, "T12"},
        {f.grKDVTevOran, "T99", "", "0:12:T99", "T12"},
    };
    for (const auto& d : durumlar) {
        istenen.clear();
        cevap = QString::fromUtf8(d.Cevap);
        Hucre(f, 0, d.Sutun, Variant(QString::fromUtf8(d.Yazilan)));
        EXPECT_EQ(istenen, d.Istenen ? QStringList{QString::fromUtf8(d.Istenen)} : QStringList())
            << d.Yazilan;
        EXPECT_EQ(Metin(f, 0, d.Sutun), QString::fromUtf8(d.Sonuc)) << d.Yazilan;
    }
    // The stock's card on the line; the line's own withholding: half of 20 % VAT on 10.
    EXPECT_EQ(Metin(f, 0, f.grStokAdi), QStringLiteral("Un"));
    EXPECT_EQ(Metin(f, 0, f.grBirim), QStringLiteral("Kg"));
    Hucre(f, 0, f.grBirimFiyat, Variant(10.0));
    EXPECT_EQ(Metin(f, 0, f.grKdvTutar), QStringLiteral("2,00"));
    EXPECT_EQ(Metin(f, 0, f.grKDVTevTutar), QStringLiteral("1,00"));
    EXPECT_EQ(Metin(f, 0, f.grGenelToplam), QStringLiteral("11,00"));
    // An emptied code empties the line.
    Hucre(f, 0, f.grStokKodu, Variant::null());
    EXPECT_TRUE(f.Fis().Satirlar[0].Bos());
}

// Lines through the line-entry dialog: a new one appended with what the dialog took, with no recipe
// quantity (a new produced quantity leaves it alone); the focused one changed in the dialog, its
// typed VAT amount with it.
TEST_F(UretimFisiEkrani, SatirDiyalogundanEklenirVeDuzenlenir) {
    TUretim_Fisi f;
    f.aTarih->SetDate(Gun("2024-02-01"));
    Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
    f.UrunDegisti();
    Yaz(f.aUretimRecetisi->LineEdit(), QString::number(fRecete));
    f.ReceteDegisti();
    ASSERT_EQ(f.Fis().Satirlar.size(), 1u);
    TStok_SatirEkle_Sanal* d = Stok_SatirEkle_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(d));
        KartTest::Yaz(QStringLiteral("UN"));
        KartTest::Tus(Qt::Key_Tab);
        d->aMiktar->setFocus();
        d->aMiktar->selectAll();
        KartTest::Yaz(QStringLiteral("3"));
        d->aFiyat->setFocus();
        d->aFiyat->selectAll();
        KartTest::Yaz(QStringLiteral("2"));
        KartTest::Tus(Qt::Key_F2);
        if (d->isVisible()) d->reject();
    });
    f.FrameKontrol1->Ekle();
    ASSERT_EQ(f.Fis().Satirlar.size(), 2u);
    EXPECT_EQ(Metin(f, 1, f.grStokKodu), QStringLiteral("UN"));
    EXPECT_EQ(Metin(f, 1, f.grToplam), QStringLiteral("6,00"));
    EXPECT_TRUE(Metin(f, 1, f.grGirdiMiktari).isEmpty());
    f.aUretimMiktari->setValue(20);
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[0].Miktar, 8); // the recipe's line scales
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[1].Miktar, 3); // the dialog's keeps its quantity

    // The recipe's line changed in the dialog stays a recipe line.
    f.Grid()->SetFocusedRecordIndex(0);
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(d));
        EXPECT_EQ(d->aStokKodu->text(), QStringLiteral("UN"));
        EXPECT_EQ(d->aMiktar->text(), QStringLiteral("8"));
        d->aFiyat->setFocus();
        d->aFiyat->selectAll();
        KartTest::Yaz(QStringLiteral("4"));
        // A VAT amount typed in the dialog over the rate's (none) comes to the line as typed.
        d->aKDVTutar->setFocus();
        d->aKDVTutar->selectAll();
        KartTest::Yaz(QStringLiteral("5"));
        KartTest::Tus(Qt::Key_F2);
        if (d->isVisible()) d->reject();
    });
    f.FrameKontrol1->Duzenle();
    EXPECT_EQ(Metin(f, 0, f.grToplam), QStringLiteral("32,00"));
    EXPECT_EQ(Metin(f, 0, f.grKdvTutar), QStringLiteral("5,00"));
    EXPECT_EQ(Metin(f, 0, f.grGenelToplam), QStringLiteral("37,00"));
    f.aUretimMiktari->setValue(10);
    EXPECT_DOUBLE_EQ(f.Fis().Satirlar[0].Miktar, 4);
    EXPECT_EQ(Metin(f, 0, f.grKdvTutar), QStringLiteral("0,00")); // scaled: the rate's VAT again
}

// A VAT amount typed over a line's "KDV Tutarı": to two places, the rate left alone; the grand
// total and the totals follow; it stands while the stoppage rate is typed and gives way to the
// rate's VAT on a new quantity; the stored header carries it.
TEST_F(UretimFisiEkrani, KdvTutariYazilir) {
    Calistir(Db(), {"UPDATE STOK SET SATISKDVORAN = 20 WHERE STOK_KODU = 'UN'"});
    TUretim_Fisi f;
    f.resize(1400, 700);
    f.show();
    ASSERT_TRUE(KartTest::Gorundu(&f));
    f.aTarih->SetDate(Gun("2024-02-01"));
    Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
    f.UrunDegisti();
    f.aUretimMiktari->setValue(5);
    f.grStopajOran->SetVisible(true);
    f.grStopaj->SetVisible(true);
    // 3 kg of flour at 10 with 20 % VAT: 6 of VAT.
    HucreyeYaz(f, 0, f.grStokKodu, QStringLiteral("UN"));
    HucreyeYaz(f, 0, f.grMiktar, QStringLiteral("3"));
    HucreyeYaz(f, 0, f.grBirimFiyat, QStringLiteral("10"));
    ASSERT_EQ(Metin(f, 0, f.grKdvTutar), QStringLiteral("6,00"));
    const struct {
        TcxGridColumn* Sutun;
        const char *Yazilan, *Kdv, *Stopaj, *Genel;
    } durumlar[] = {
        {f.grKdvTutar, "7,50", "7,50", "0,00", "37,50"},
        {f.grKdvTutar, "3,333", "3,33", "0,00", "33,33"}, // to two places
        {f.grStopajOran, "10", "3,33", "3,00", "30,33"},  // the typed VAT stands
        {f.grMiktar, "4", "8,00", "4,00", "44,00"},       // the rate's VAT again
        {f.grKdvTutar, "5", "5,00", "4,00", "41,00"},
    };
    for (const auto& d : durumlar) {
        HucreyeYaz(f, 0, d.Sutun, QString::fromUtf8(d.Yazilan));
        const QString ad = d.Sutun->Caption() + QLatin1Char(' ') + QString::fromUtf8(d.Yazilan);
        EXPECT_EQ(Metin(f, 0, f.grKdvTutar), QString::fromUtf8(d.Kdv)) << qPrintable(ad);
        EXPECT_EQ(Metin(f, 0, f.grKdvOran), QStringLiteral("20")) << qPrintable(ad);
        EXPECT_EQ(Metin(f, 0, f.grStopaj), QString::fromUtf8(d.Stopaj)) << qPrintable(ad);
        EXPECT_EQ(Metin(f, 0, f.grGenelToplam), QString::fromUtf8(d.Genel)) << qPrintable(ad);
        EXPECT_EQ(f.aToplamlar[0][4]->text(), QString::fromUtf8(d.Kdv) + QStringLiteral(" TL"))
            << qPrintable(ad);
        EXPECT_EQ(f.aToplamlar[0][5]->text(), QString::fromUtf8(d.Genel) + QStringLiteral(" TL"))
            << qPrintable(ad);
    }
    // A second line by the rate: 1 kg at 10, 2 of VAT; the totals add both.
    f.Grid()->SetFocusedRecordIndex(0);
    f.Grid()->Site()->setFocus();
    KartTest::Tus(Qt::Key_Insert);
    ASSERT_EQ(f.Grid()->RecordCount(), 2);
    HucreyeYaz(f, 1, f.grStokKodu, QStringLiteral("UN"));
    HucreyeYaz(f, 1, f.grBirimFiyat, QStringLiteral("10"));
    EXPECT_EQ(Metin(f, 1, f.grKdvTutar), QStringLiteral("2,00"));
    EXPECT_EQ(f.aToplamlar[0][4]->text(), QStringLiteral("7,00 TL"));
    EXPECT_EQ(f.aToplamlar[0][5]->text(), QStringLiteral("53,00 TL"));

    ASSERT_TRUE(f.Kaydet(false));
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT BRUT_TUTAR, KDV_TUTAR, STOPAJ, TUTAR FROM ISLEMLISTE "
                                            "WHERE ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{"50|7|4|53"});
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, CIKAN_MIKTAR, BORC, ALACAK, KDV_ORAN FROM "
                                            "ISLEMLER WHERE ISLEM_ID = %1 ORDER BY GIREN_MIKTAR DESC, "
                                            "CIKAN_MIKTAR DESC")
                                 .arg(id)),
              (QStringList{"EKMEK|0|50|0|0", "UN|4|0|40|20", "UN|1|0|10|20"}));
}

// The print of a stored slip: its lines, tax table, header and firm prepared for the report.
TEST_F(UretimFisiEkrani, KayitliFisYazdirilir) {
    TOnizlemeBaskisi baski;
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    auto ortak = std::make_unique<OrtakIslemler::TOrtak>(&tasarim, nullptr);
    OrtakIslemler::Ortak = ortak.get();
    QWidget sekme;
    FrxPreview::BaskiOnIzleme = FrxPreview::BaskiOnIzlemeOlustur(&sekme);
    {
        TUretim_Fisi f;
        f.aTarih->SetDate(Gun("2024-02-01"));
        Yaz(f.aStokKod->LineEdit(), QStringLiteral("EKMEK"));
        f.UrunDegisti();
        Yaz(f.aUretimRecetisi->LineEdit(), QString::number(fRecete));
        f.ReceteDegisti();
        Hucre(f, 0, f.grKdvOran, Variant(18.0));
        ASSERT_TRUE(f.Kaydet(false));
        f.FrameKontrol1->Yazdir();
        EXPECT_EQ(ortak->Raporlar.memKDVToplam.RecordCount(), 1);
        EXPECT_TRUE(ortak->Raporlar.RaporIslemListe.Active());
        ASSERT_TRUE(FrxPreview::BaskiOnIzleme->AktifRapor());
        const report::Variable* v =
            FrxPreview::BaskiOnIzleme->AktifRapor()->variables().find(QStringLiteral("Birim_Maliyet"));
        ASSERT_TRUE(v);
    }
    FrxPreview::BaskiOnIzleme = nullptr;
    OrtakIslemler::Ortak = nullptr;
}

} // namespace
