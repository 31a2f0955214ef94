// The price lists shown for real on an embedded firm-year: the screen of every stock's definitions
// with its filters and the cards without one, the delete of the checked rows, a definition changed
// from a row; the dialog of one stock's definitions from which a price is chosen, and the stock
// list's command that opens it.
#include "modules/stock/screens/Form_StokFiyatListesi.h"
#include "modules/stock/screens/Form_StokFiyatTanimi.h"
#include "modules/stock/screens/Frame_StokFiyatListesi.h"
#include "modules/stock/screens/Frame_StokListe.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace KartTest;

namespace {

class StokFiyatListesiEkrani : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TohumTest::EksikTablolariOlustur(
            Db(), QStringList{QStringLiteral("STOK"), QStringLiteral("STOK_FIYATLAR"),
                              QStringLiteral("GRUPLAR"), QStringLiteral("ISLEMLER"), QStringLiteral("LOG")});
    }
    void SetUp() override {
        for (const char* t : {"STOK", "STOK_FIYATLAR", "GRUPLAR", "ISLEMLER"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Calistir(
            QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BIRIM, KDV_DAHIL, PASIF, DOVIZ_CINSI) "
                           "VALUES (1, 'ÇAY', 'Çay', 'Kg', 'T', 'F', 1)"));
        Calistir(QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BIRIM, KDV_DAHIL, PASIF) "
                                "VALUES (2, 'KAŞIK', 'Kaşık', 'Adet', 'F', 'F')"));
        Calistir(QStringLiteral(
            "INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, PASIF) VALUES (3, 'ESKİ', 'Eski', 'T')"));
        Fiyat(11, "ÇAY", 1, 40.5, 1, "T", "Perakende");
        Fiyat(12, "ÇAY", 0, 30, 0, "F", "Eski alış");
        Fiyat(13, "ÇAY", 1, 38, 0, "T", "Toptan");
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
    static void Fiyat(int ID, const char* Kod, int Tip, double Fiyati, int Doviz, const char* Aktif,
                      const char* Aciklama) {
        Calistir(
            QStringLiteral("INSERT INTO STOK_FIYATLAR (ID, STOK_KODU, FIYAT_TIPI, FIYATI, DOVIZ_CINSI, "
                           "HESAPLAMA_YONTEMI, AKTIF, ACIKLAMA) VALUES (%1, '%2', %3, %4, %5, 0, '%6', '%7')")
                .arg(ID)
                .arg(QString::fromUtf8(Kod))
                .arg(Tip)
                .arg(Fiyati)
                .arg(Doviz)
                .arg(QString::fromUtf8(Aktif), QString::fromUtf8(Aciklama)));
    }
    // The rows of the list as "code:definition id" in their order.
    static QStringList Satirlar(const TStok_Fiyat_Listesi& f) {
        QStringList r;
        for (const StokFiyatlari::TFiyatListesiSatiri& s : f.Satirlar())
            r << s.STOK_KODU + u':' + QString::number(s.Tanim.ID);
        return r;
    }
    static int Satir(const TStok_Fiyat_Listesi& f, int TanimID) {
        for (size_t i = 0; i < f.Satirlar().size(); ++i)
            if (f.Satirlar()[i].Tanim.ID == TanimID) return int(i);
        return -1;
    }
};

// The default view: active definitions and the active cards without one, by name; the passive
// card never; the states and the box change what is listed.
TEST_F(StokFiyatListesiEkrani, FiltrelerVeTanimsizKartlar) {
    TStok_Fiyat_Listesi f;
    f.Hazirla();
    EXPECT_EQ(Satirlar(f), (QStringList{"ÇAY:11", "ÇAY:13", "KAŞIK:-1"}));
    const int bos = 2;
    EXPECT_EQ(
        f.grListe->DisplayText(bos, f.grListe->ColumnByName(QStringLiteral("grListeFIYAT_TIPI"))->Index()),
        QStringLiteral("Fiyat Tanımı Yok"));
    const int cay = Satir(f, 11);
    const auto metin = [&](const char* Alan, int Kayit) {
        return f.grListe->DisplayText(
            Kayit, f.grListe->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan))->Index());
    };
    EXPECT_EQ(metin("FIYATI", cay), QStringLiteral("40,500000"));
    EXPECT_EQ(metin("DOVIZ_CINSI", cay), QStringLiteral("USD"));
    EXPECT_EQ(metin("KDV_DAHIL", cay), QStringLiteral("Evet"));
    EXPECT_EQ(metin("KDV_DAHIL", bos), QStringLiteral("Hayır"));
    EXPECT_EQ(metin("FIYAT_TIPI", cay), QStringLiteral("Satış"));

    f.aTanimsizKartlar->setChecked(false);
    f.Hazirla();
    EXPECT_EQ(Satirlar(f), (QStringList{"ÇAY:11", "ÇAY:13"}));

    f.aDurum->SetItemIndex(2); // "Pasif Fiyatlar"
    f.Hazirla();
    EXPECT_EQ(Satirlar(f), QStringList{"ÇAY:12"});
    EXPECT_EQ(metin("FIYAT_TIPI", 0), QStringLiteral("Alış"));

    // A code filter keeps the other cards, without definitions, while the box is checked.
    f.aDurum->SetItemIndex(0);
    f.aTanimsizKartlar->setChecked(true);
    f.aStokKodu->SetEditValue(Variant(QStringLiteral("KAŞIK")));
    f.Hazirla();
    EXPECT_EQ(Satirlar(f), (QStringList{"ÇAY:-1", "KAŞIK:-1"}));
}

// Only the checked definitions of the filtered view go, after "Evet"; "Hayır" keeps them.
TEST_F(StokFiyatListesiEkrani, IsaretlenenlerSilinir) {
    TStok_Fiyat_Listesi f;
    f.Hazirla();
    f.actTumunuIsaretle->trigger();
    // A filter on the description hides definition 13: it stays though it is checked.
    f.grListe->Filtering().SetFilterRowText(f.grListe->ColumnByName(QStringLiteral("grListeSTOK_ADI")),
                                            QStringLiteral("Çay"));
    f.grListe->Filtering().SetFilterRowText(f.grListe->ColumnByName(QStringLiteral("grListeFIYATI")),
                                            QStringLiteral("40,5"));
    ASSERT_EQ(f.grListe->FilteredRecordCount(), 1);
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    f.Sil();
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 3);
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_EQ(
        Mesaj().Mesajlar[0],
        QStringLiteral("FİYAT TANIMI SİL|İşaretlediğiniz fiyat tanımları silinecektir. Onaylıyor musunuz?"));
    f.Sil();
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("ID = 11")), 0);
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 2);
    // Nothing checked: no question.
    Mesaj().Mesajlar.clear();
    f.actIsaretleriKaldir->trigger();
    f.Sil();
    EXPECT_TRUE(Mesaj().Mesajlar.isEmpty());
}

// A row with a definition opens it; the stored change shows on the list at once, on the same row.
TEST_F(StokFiyatListesiEkrani, TanimDuzenlenir) {
    TStok_Fiyat_Listesi f;
    f.Hazirla();
    f.grListe->SetFocusedRecordIndex(Satir(f, 13));
    TStok_Fiyat_Tanimi_Sanal* d = Stok_Fiyat_Tanimi_SanalOrnegi();
    QString baslik;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        baslik = d->aStokKodu()->text() + u'|' + d->aStokAdi()->text();
        d->Editor("FIYATI")->SetEditValue(Variant(39.25));
        d->TamamDugmesi()->click();
    });
    f.Duzenle();
    EXPECT_EQ(baslik, QStringLiteral("ÇAY|Çay"));
    EXPECT_EQ(
        Say(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("ID = 13 AND ABS(FIYATI - 39.25) < 0.0001")), 1);
    EXPECT_EQ(f.Satirlar()[size_t(f.grListe->FocusedRecordIndex())].Tanim.ID, 13);
    EXPECT_DOUBLE_EQ(f.Satirlar()[size_t(f.grListe->FocusedRecordIndex())].Tanim.FIYATI, 39.25);
}

// The dialog lists one stock's definitions (passive ones too); "&Tamam" takes the price and its
// currency; an empty list gives 0 in the local currency; a definition is deleted after the
// question.
TEST_F(StokFiyatListesiEkrani, DiyalogdanFiyatSecilir) {
    TStok_Fiyat_Listesi_Sanal* d = Stok_Fiyat_Listesi_SanalOrnegi();
    int satir = 0;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        satir = d->grFiyatlar()->RecordCount();
        d->grFiyatlar()->SetFocusedRecordIndex(0);
        d->findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
    });
    ASSERT_TRUE(d->Execute(QStringLiteral("ÇAY")));
    EXPECT_EQ(satir, 3);
    EXPECT_EQ(d->aStokAdi()->text(), QStringLiteral("Çay   (ÇAY)"));
    EXPECT_EQ(d->SecilenFiyat, Currency::fromDouble(40.5));
    EXPECT_EQ(d->SecilenDovizCinsi, 1);

    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        d->findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
    });
    ASSERT_TRUE(d->Execute(QStringLiteral("KAŞIK")));
    EXPECT_EQ(d->SecilenFiyat, Currency());
    EXPECT_EQ(d->SecilenDovizCinsi, 0);

    bool silindi = false;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        d->grFiyatlar()->SetFocusedRecordIndex(1);
        Mesaj().Cevaplar = {Kitaplik::dgEvet};
        silindi = d->Sil();
        satir = d->grFiyatlar()->RecordCount();
        d->reject();
    });
    EXPECT_FALSE(d->Execute(QStringLiteral("ÇAY")));
    EXPECT_TRUE(silindi);
    EXPECT_EQ(satir, 2);
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("SİLME ONAYI|Eski alış \rFiyat Kaydı silinecektir. Onaylıyormusunuz ?"));
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("ID = 12")), 0);
}

// "Satış Fiyatları Listesi" of the stock list opens the dialog on the focused stock.
TEST_F(StokFiyatListesiEkrani, StokListesindenAcilir) {
    TStok_Liste l;
    l.Hazirla();
    int kasik = -1;
    for (size_t i = 0; i < l.Satirlar().size(); ++i)
        if (l.Satirlar()[i].STOK_KODU == u"KAŞIK") kasik = int(i);
    ASSERT_GE(kasik, 0);
    l.grListe->SetFocusedRecordIndex(kasik);
    TStok_Fiyat_Listesi_Sanal* d = Stok_Fiyat_Listesi_SanalOrnegi();
    QString baslik;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        baslik = d->aStokAdi()->text();
        d->reject();
    });
    l.actSatisFiyatlari->trigger();
    EXPECT_EQ(baslik, QStringLiteral("Kaşık   (KAŞIK)"));
}

} // namespace
