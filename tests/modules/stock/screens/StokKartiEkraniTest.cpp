// The stock card, its price rows and the stock quick list, shown for real on an embedded
// firm-year and used from the keyboard: a new card with the firm's defaults and a price, a copy
// with price rows of its own, a code change that takes the movements along, the refused duplicate
// code, the barcode preview and the tax rules; the picker's search, passive cards, multiple choice
// and its delete, and the program-wide pick list it answers once the wing is registered.
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Ortak.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/Form_StokFiyatTanimi.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "modules/stock/screens/Form_StokSonFiyatlar.h"
#include "modules/stock/screens/StokModulu.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/support/Odak.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

using namespace KartTest;

namespace {

class StokEkranlari : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TohumTest::EksikTablolariOlustur(Db(),
                                         QStringList{QStringLiteral("STOK"), QStringLiteral("STOK_FIYATLAR"),
                                                     QStringLiteral("GRUPLAR"), QStringLiteral("DOSYALAR"),
                                                     QStringLiteral("ISLEMLER"), QStringLiteral("LOG"),
                                                     QStringLiteral("CARI")}); // the last prices' accounts
    }
    void SetUp() override {
        BelgelerModulunuKaydet(); // history rows
        for (const char* t : {"STOK", "STOK_FIYATLAR", "GRUPLAR", "ISLEMLER", "LOG", "DOSYALAR"})
            Calistir(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The cases give their cards ids of their own; the cards the screens add are numbered past
        // them, however many cards earlier cases had numbered.
        Calistir(QStringLiteral("SET GENERATOR STOK_ID_AI TO 1000"));
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Kart = Stok_Detay_SanalOrnegi();
    }
    void StokEkle(int ID, const char* Kod, const char* Ad, const char* Barkod = "", const char* Pasif = "F") {
        Calistir(
            QStringLiteral("INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, BARKOD, PASIF, STOK_TURU, STOK_TIPI, "
                           "BIRIM) VALUES (%1, '%2', '%3', '%4', '%5', 0, 0, 'Adet')")
                .arg(ID)
                .arg(QString::fromUtf8(Kod), QString::fromUtf8(Ad), QString::fromUtf8(Barkod),
                     QString::fromUtf8(Pasif)));
    }
    void FiyatEkle(const char* Kod, double Fiyat) {
        Calistir(QStringLiteral("INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, DOVIZ_CINSI, "
                                "HESAPLAMA_YONTEMI, AKTIF) VALUES ('%1', 1, %2, 0, 0, 'T')")
                     .arg(QString::fromUtf8(Kod))
                     .arg(Fiyat));
    }
    static QList<int> FiyatIDleri(const char* Kod) {
        QList<int> r;
        fb::Transaction tr(&Db());
        tr.StartTransaction();
        fb::Statement s(&Db(), &tr);
        s.SetSQL(QStringLiteral("SELECT ID FROM STOK_FIYATLAR WHERE STOK_KODU = '%1' ORDER BY ID")
                     .arg(QString::fromUtf8(Kod)));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            r << s.FieldByName(QStringLiteral("ID"))->AsInteger();
        s.Close();
        tr.Commit();
        return r;
    }
    void Odakla(QWidget* w) {
        w->setFocus();
        ASSERT_TRUE(
            QTest::qWaitFor([w] { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); }));
    }

    TStok_Detay_Sanal* Kart = nullptr;
};

} // namespace

// A new card typed from the keyboard starts with the next code, the firm's VAT rate, "Adet", the
// first kind and active; a price row added through the price dialog is stored with it.
TEST_F(StokEkranlari, YeniKartVarsayilanlarlaVeFiyatiylaKaydedilir) {
    StokEkle(5, "ST-0009", "Eski");
    TStok_Fiyat_Tanimi_Sanal* fiyat = Stok_Fiyat_Tanimi_SanalOrnegi();
    QString kod, birim;
    bool kodAcik = false;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Kart));
        kod = Kart->Editor("STOK_KODU")->EditText();
        kodAcik = Kart->Editor("STOK_KODU")->isEnabled();
        birim = Kart->Editor("BIRIM")->EditText();
        Odakla(Kart->Editor("STOK_ADI"));
        Yaz(QStringLiteral("Işık Lambası"));
        Kart->Sayfalar()->setCurrentIndex(1);
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(Gorundu(fiyat));
            EXPECT_EQ(fiyat->aStokKodu()->text(), QStringLiteral("ST-0010"));
            EXPECT_TRUE(fiyat->Editor("FIYATI")->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
            Yaz(QStringLiteral("12,3456"));
            fiyat->TamamDugmesi()->click();
        });
        Kart->findChild<QToolButton*>(QStringLiteral("btnFiyatEkle"))->click();
        EXPECT_EQ(Kart->grFiyatlar()->RecordCount(), 1);
        Kart->TamamDugmesi()->click();
    });
    Kart->setWindowTitle(QStringLiteral("YENİ STOK KARTI"));
    ASSERT_TRUE(Kart->Ac(-1)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(kod, QStringLiteral("ST-0010"));
    EXPECT_TRUE(kodAcik);
    EXPECT_EQ(birim, QStringLiteral("Adet"));
    EXPECT_EQ(
        Say(QStringLiteral("STOK"), QStringLiteral("STOK_KODU = 'ST-0010' AND STOK_ADI = 'Işık Lambası' AND "
                                                   "PASIF = 'F' AND STOK_TURU = 0 AND STOK_TIPI = 0 AND "
                                                   "BIRIM = 'Adet' AND KDV_DAHIL = 'F'")),
        1);
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR"),
                  QStringLiteral("STOK_KODU = 'ST-0010' AND ABS(FIYATI - 12.3456) < 0.00001 AND "
                                 "FIYAT_TIPI = 1 AND AKTIF = 'T'")),
              1);
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("BELGE_TIPI = 105 AND BELGENO = 'ST-0010'")), 1);
}

// "Çoğalt" on a card with two prices: the copy gets the next code and two rows of its own; the
// source keeps its rows.
TEST_F(StokEkranlari, CogaltilanKartinFiyatlariKendisinindir) {
    StokEkle(7, "K-1", "Kablo");
    FiyatEkle("K-1", 10);
    FiyatEkle("K-1", 20);
    const QList<int> kaynak = FiyatIDleri("K-1");
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Kart));
        EXPECT_EQ(Kart->grFiyatlar()->RecordCount(), 2);
        EXPECT_FALSE(Kart->Editor("STOK_KODU")->isEnabled());
        Kart->Dugme(QStringLiteral("btnCogalt"))->click();
        EXPECT_EQ(Kart->Editor("STOK_KODU")->EditText(), QStringLiteral("K-2"));
        Kart->TamamDugmesi()->click();
    });
    ASSERT_TRUE(Kart->Ac(7)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral(
                  "FARKLI KAYIT|Yeni hesap kodunu ve değişecek bilgileri yazıp, Tamam tuşuna basınız.")});
    EXPECT_EQ(FiyatIDleri("K-1"), kaynak);
    const QList<int> kopya = FiyatIDleri("K-2");
    ASSERT_EQ(kopya.size(), 2);
    for (int id : kopya)
        EXPECT_FALSE(kaynak.contains(id));
    EXPECT_EQ(Say(QStringLiteral("STOK"), QStringLiteral("STOK_KODU = 'K-2' AND STOK_ADI = 'Kablo'")), 1);
    // Both cards open with their own rows.
    Kart->Yukle(7);
    EXPECT_EQ(Kart->Kart().Fiyatlar.size(), 2u);
    EXPECT_EQ(Kart->Kart().Fiyatlar[0].ID, kaynak[0]);
}

// A stored code changes only after "Hesap Kodu Değiştir"; the movements and prices follow it. A
// code another card holds is refused.
TEST_F(StokEkranlari, KodDegisikligiHareketleriTasirMukerrerKodReddedilir) {
    StokEkle(7, "K-1", "Kablo");
    StokEkle(8, "K-9", "Kasa");
    FiyatEkle("K-1", 10);
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD) VALUES (3, 12, 3, 'K-1')"));
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Kart));
        Kart->Dugme(QStringLiteral("btnHesapKoduDegistir"))->click();
        EXPECT_TRUE(Kart->Editor("STOK_KODU")->isEnabled());
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
        Yaz(QStringLiteral("k-9"));
        Kart->TamamDugmesi()->click();
        EXPECT_TRUE(Kart->isVisible()) << "a code another card holds";
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_A, Qt::ControlModifier);
        Yaz(QStringLiteral("k-5"));
        Kart->TamamDugmesi()->click();
    });
    ASSERT_TRUE(Kart->Ac(7));
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_EQ(
        Mesaj().Mesajlar[0],
        QStringLiteral(
            "KAYIT YAPILAMADI !|\"K-9\" kodlu bir stok kartı zaten var. Lütfen başka bir kod giriniz."));
    EXPECT_EQ(Say(QStringLiteral("STOK"), QStringLiteral("ID = 7 AND STOK_KODU = 'K-5'")), 1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"), QStringLiteral("STOK_KOD = 'K-5'")), 1);
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("STOK_KODU = 'K-5'")), 1);
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR"), QStringLiteral("STOK_KODU = 'K-1'")), 0);
}

// The barcode preview, the special consumption tax's rate or amount, the template that leaves the
// free-of-charge rows alone, and a price delete that keeps the price on Enter.
TEST_F(StokEkranlari, BarkodOtvSablonVeFiyatSilmeKurallari) {
    Calistir(
        QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, ALIS_HESABI, SATIS_HESABI) "
                       "VALUES (1, 32, 'HG', 'Hesap Grubu', '153 @K', '600 @G')"));
    StokEkle(7, "K-1", "Kablo");
    FiyatEkle("K-1", 10);
    Kart->Yukle(7);
    struct {
        const char* Barkod;
        bool Gecerli;
    } const barkodlar[] = {{"", true}, {"869123456789", true}, {"86912A", false}, {"12345678901234", false}};
    for (const auto& b : barkodlar) {
        Kart->Editor("BARKOD")->SetEditValue(Variant(QString::fromLatin1(b.Barkod)));
        EXPECT_EQ(Kart->aBarkodResmi()->property("gecerli").toBool(), b.Gecerli) << b.Barkod;
    }
    Kart->Editor("OTVBIRIMFIYAT")->SetEditValue(Variant(2.5));
    Kart->Editor("OTVORAN")->SetEditValue(Variant(5.0));
    EXPECT_EQ(Kart->Editor("OTVBIRIMFIYAT")->EditValue().toDouble(), 0);
    Kart->Editor("OTVBIRIMFIYAT")->SetEditValue(Variant(2.5));
    EXPECT_EQ(Kart->Editor("OTVORAN")->EditValue().toDouble(), 0);

    Kart->Editor("MUHASEBE_602")->SetEditValue(Variant(QStringLiteral("602 01")));
    EXPECT_TRUE(Kart->SablonUygula(QStringLiteral("HG")));
    EXPECT_EQ(Kart->Editor("MUHASEBE_KODU")->EditValue().toString(), QStringLiteral("153 @K"));
    EXPECT_EQ(Kart->Editor("MUHASEBE_KODU_SATIS")->EditValue().toString(), QStringLiteral("600 @G"));
    EXPECT_EQ(Kart->Editor("MUHASEBE_602")->EditText(), QStringLiteral("602 01"));
    EXPECT_FALSE(Kart->SablonUygula(QStringLiteral("YOK")));

    Kart->grFiyatlar()->SetFocusedRecordIndex(0);
    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    EXPECT_FALSE(Kart->FiyatSil());
    EXPECT_EQ(Kart->grFiyatlar()->RecordCount(), 1);
    EXPECT_EQ(
        Mesaj().Mesajlar.value(0),
        QStringLiteral("FİYAT SİLME|10.00 TL Satış Fiyat Bilgisi Silinecektir. Vazgeçmek istermisiniz?"));
    EXPECT_TRUE(Kart->FiyatSil());
    EXPECT_EQ(Kart->grFiyatlar()->RecordCount(), 0);
}

// The picker: active cards by part of the code, name (Turkish case), barcode or the first other
// party's code; passive ones never; multiple choice; the book quantity of counted rows only.
TEST_F(StokEkranlari, HizliListeAramasiPasifKartlarVeCokluSecim) {
    StokEkle(1, "L-1", "IŞIK BANTI", "8690001112223");
    StokEkle(2, "L-2", "Kablo", "8690009998887");
    StokEkle(3, "L-3", "Işıldak", "", "T");
    Calistir(QStringLiteral("UPDATE STOK SET STOK_KOD_FIRMA = 'TED-77' WHERE ID = 2"));
    for (const char* s :
         {"(1, 12, 3, 'L-1', 10, 0, 0)", "(2, 16, 3, 'L-1', 5, 0, 0)", "(3, 66, 3, 'L-1', 7, 0, 0)",
          "(4, 22, 31, 'L-1', 0, 2, 9)", "(5, 22, 31, 'L-1', 0, 1, 0)"})
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, GIREN_MIKTAR, "
                           "CIKAN_MIKTAR, ENTEGRE_ID) VALUES ") +
            QLatin1String(s));
    TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
    const auto kodlar = [l] {
        QStringList r;
        TcxGridTableView* g = l->Grid();
        const int s = l->SutunBul(QStringLiteral("STOK_KODU"))->Index();
        for (int i = 0; i < g->RowCount(); ++i)
            r << g->Value(g->RowRecordIndex(i), s).toString();
        return r;
    };
    struct {
        const char* Aranan;
        QStringList Beklenen;
    } const aramalar[] = {{"ış", {"L-1"}}, {"0999", {"L-2"}}, {"ted-7", {"L-2"}}, {"", {"L-1", "L-2"}}};
    for (const auto& a : aramalar) {
        l->Listele(QString::fromUtf8(a.Aranan));
        EXPECT_EQ(kodlar(), a.Beklenen) << a.Aranan;
    }
    EXPECT_EQ(l->aBaslik()->text(), QStringLiteral("STOK HESAPLARI LİSTESİ (KULLANILANLAR)"));
    // 10 in, 1 out on a dispatch note no invoice took; the order, the deleted document and the
    // invoiced note do not count.
    l->KaydaGit(1);
    EXPECT_DOUBLE_EQ(l->OdakDegeri(QStringLiteral("BAKIYE_MIKTAR")).toDouble(), 9);

    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        EXPECT_EQ(l->aBaslik()->text(), QStringLiteral("STOK HESAPLARI LİSTESİ (FİLTRELİ ARAMA)"));
        EXPECT_EQ(l->aAranan()->text(), QStringLiteral("L-"));
        l->Isaretle(0, true);
        l->Isaretle(1, true);
        l->KaydaGit(2);
        l->Grid()->setFocus();
        Tus(Qt::Key_Return);
    });
    ASSERT_TRUE(l->Execute(QStringLiteral("L-"), true));
    EXPECT_EQ(l->SecilenStokKodlari, (QStringList{"L-1", "L-2"}));
    EXPECT_TRUE(l->BirdenFazlaSecim);
    EXPECT_EQ(l->StokKodu, QStringLiteral("L-2"));
    EXPECT_EQ(l->Barkod, QStringLiteral("8690009998887"));

    // Single choice: no check column, no list of codes.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        EXPECT_FALSE(l->SutunBul(QStringLiteral("SEC"))->Visible());
        l->DugmeBul(QStringLiteral("btnTamam"))->click();
    });
    ASSERT_TRUE(l->Execute(QStringLiteral("kablo")));
    EXPECT_TRUE(l->SecilenStokKodlari.isEmpty());
    EXPECT_FALSE(l->BirdenFazlaSecim);
    EXPECT_EQ(l->StokKodu, QStringLiteral("L-2"));
}

// Deleting from the picker asks first; a card with movements stays, one without goes with its
// prices.
TEST_F(StokEkranlari, HizliListedenSilmeSorarVeHareketliKartiKorur) {
    StokEkle(1, "L-1", "Lamba");
    StokEkle(2, "L-2", "Kablo");
    FiyatEkle("L-2", 3);
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD) VALUES (1, 66, 3, 'L-1')"));
    TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
    l->Listele(QString());
    l->KaydaGit(1);
    EXPECT_FALSE(l->Sil());
    l->KaydaGit(2);
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(l->Sil());
    EXPECT_TRUE(l->Sil());
    EXPECT_EQ(Mesaj().Mesajlar,
              (QStringList{
                  QStringLiteral("KAYIT SİLİNEMEZ !|\"L-1\" Kodlu kayıt işlem görmüştür.\rÖncelikle bu koda "
                                 "ait işlemleri siliniz."),
                  QStringLiteral("SİLME ONAYI|L-2 - Kablo \nadlı stok kartı ve fiyat tanımları "
                                 "silinecektir. Onaylıyormusunuz ?"),
                  QStringLiteral("SİLME ONAYI|L-2 - Kablo \nadlı stok kartı ve fiyat tanımları "
                                 "silinecektir. Onaylıyormusunuz ?")}));
    EXPECT_EQ(Say(QStringLiteral("STOK")), 1);
    EXPECT_EQ(Say(QStringLiteral("STOK_FIYATLAR")), 0);
}

// Once the wing is registered every stock pick list of the program is the quick list.
TEST_F(StokEkranlari, ProgramStokSecimiHizliListedir) {
    StokEkle(1, "L-1", "Lamba");
    StokModulunuKaydet();
    TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        l->Grid()->setFocus();
        Tus(Qt::Key_Return);
    });
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slStok;
    istek.AramaMetni = QStringLiteral("lam");
    QString kod;
    EXPECT_TRUE(KodGirisi::SecimListesiAc(istek, kod));
    EXPECT_EQ(kod, QStringLiteral("L-1"));
    KodGirisi::SecimListesiAyarla(KodGirisi::slStok, nullptr);
}

// The last prices: the stock's latest lines newest first (a deleted document's left out), those with
// the account on their own tab; Enter takes the focused row's prices.
TEST_F(StokEkranlari, SonFiyatlarSatirinFiyatiniVerir) {
    StokEkle(1, "L-1", "Lamba");
    for (const char* s : {"(1, 11, 3, 'L-1', '120 B', '2024-01-05', 10, 0, 10, 0)",
                          "(2, 12, 3, 'L-1', '120 A', '2024-02-01', 0, 2, 12, 0.4)",
                          "(3, 66, 3, 'L-1', '120 A', '2024-03-01', 0, 1, 99, 0)"})
        Calistir(QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CARI_KOD, TARIH, "
                     "GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ) VALUES ") +
                 QLatin1String(s));
    TStok_Son_Fiyatlar_Sanal* d = Stok_Son_Fiyatlar_SanalOrnegi();
    int son = -1, cari = -1;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(d));
        EXPECT_EQ(d->aBaslik()->text(), QStringLiteral("L-1 - Lamba"));
        son = d->grSonIslemler()->RecordCount();
        cari = d->grCariIslemler()->RecordCount();
        d->grSonIslemler()->setFocus();
        Tus(Qt::Key_Return);
    });
    ASSERT_TRUE(d->Execute(QStringLiteral("L-1"), QStringLiteral("120 B")));
    EXPECT_EQ(son, 2);
    EXPECT_EQ(cari, 1);
    EXPECT_EQ(d->SecilenFiyat, Currency(12));
    EXPECT_EQ(d->SecilenFiyatDoviz, Currency::fromDouble(0.4));
}

namespace {

// The accounting rows show their placeholders readably and keep them stored as they were; the
// tariff number is typed between dots and stored as twelve digits; the other-language fields are
// captioned with the firm's languages (none set here).
// With the firm's languages set to English, German and none, the three other-language name fields
// are captioned "İngilizce", "Almanca" and "Diğer Dil ".
TEST_F(StokEkranlari, DigerDilAlanlariFirmaDilleriyle) {
    TestSupport::TSahteAyarlar ayarlar;
    ayarlar.Degerler = {{QStringLiteral("YABANCI_DIL_1"), Variant(69)},
                        {QStringLiteral("YABANCI_DIL_2"), Variant(49)},
                        {QStringLiteral("YABANCI_DIL_3"), Variant(0)}};
    ProgramAyarlari::TAyarKaynagi* onceki = ProgramAyarlari::AyarKaynagi();
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    auto ortak = std::make_unique<OrtakIslemler::TOrtak>(&tasarim, nullptr);
    OrtakIslemler::Ortak = ortak.get();
    StokEkle(8, "L-1", "Lamba");
    QStringList basliklar;
    QList<QImage> bayraklar; // null where no flag is shown
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Kart));
        for (const char* a : {"STOK_ADI_2_DIL", "STOK_ADI_3_DIL", "STOK_ADI_4_DIL"}) {
            TdxLayoutItem* o = Kart->Alanlar().Oge(QString::fromLatin1(a));
            basliklar << o->Caption();
            QLabel* g = o->CaptionGlyph();
            bayraklar << (g && g->isVisible() ? g->pixmap().toImage() : QImage());
        }
        if (qEnvironmentVariableIsSet("KAVLOR_STOK_KARTI_PNG"))
            Kart->grab().save(qEnvironmentVariable("KAVLOR_STOK_KARTI_PNG"));
        Kart->reject();
    });
    EXPECT_FALSE(Kart->Ac(8));
    OrtakIslemler::Ortak = nullptr;
    ortak.reset();
    ProgramAyarlari::AyarKaynagiAyarla(onceki);
    EXPECT_EQ(basliklar, (QStringList{QStringLiteral("İngilizce"), QStringLiteral("Almanca"),
                                      QStringLiteral("Diğer Dil ")}));
    // Each set language shows its flag before its name; the unset one none.
    ASSERT_EQ(bayraklar.size(), 3);
    const auto ayni = [](const QImage& a, const QImage& b) {
        return a.size() == b.size() &&
               a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(ayni(bayraklar[0], KavData::DilBayragi(2).toImage())) << bayraklar[0].width();
    EXPECT_TRUE(ayni(bayraklar[1], KavData::DilBayragi(0).toImage())) << bayraklar[1].width();
    EXPECT_TRUE(bayraklar[2].isNull());
}

TEST_F(StokEkranlari, MuhasebeSablonuOkunurGtipMaskeli) {
    StokEkle(7, "K-1", "Kablo");
    Calistir(QStringLiteral(
        "UPDATE STOK SET MUHASEBE_KODU = '153.@K', MUHASEBE_KODU_SATIS = '600.01' WHERE ID = 7"));
    QString alis, alisDuzenlenirken, satis, dil;
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Kart));
        alis = Kart->Editor("MUHASEBE_KODU")->EditText();
        satis = Kart->Editor("MUHASEBE_KODU_SATIS")->EditText();
        dil = Kart->Alanlar().Oge(QStringLiteral("STOK_ADI_2_DIL"))->Caption();
        Kart->Sayfalar()->setCurrentIndex(2);
        Odakla(Kart->Editor("MUHASEBE_KODU"));
        alisDuzenlenirken = Kart->Editor("MUHASEBE_KODU")->EditText();
        Odakla(Kart->Editor("GTIP_KODU"));
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Home);
        Yaz(QStringLiteral("850440101011"));
        Odakla(Kart->Editor("STOK_ADI"));
        Kart->TamamDugmesi()->click();
    });
    ASSERT_TRUE(Kart->Ac(7)) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(alis, QStringLiteral("153.[Kod]"));
    EXPECT_EQ(alisDuzenlenirken, QStringLiteral("153.@K"));
    EXPECT_EQ(satis, QStringLiteral("600.01"));
    EXPECT_EQ(dil, QStringLiteral("Diğer Dil "));
    EXPECT_EQ(
        Say(QStringLiteral("STOK"), QStringLiteral("ID = 7 AND MUHASEBE_KODU = '153.@K' AND GTIP_KODU = "
                                                   "'850440101011'")),
        1);
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(Kart));
        alis = Kart->Editor("GTIP_KODU")->EditText();
        Kart->IptalDugmesi()->click();
    });
    Kart->Ac(7);
    EXPECT_EQ(alis, QStringLiteral("85.04.40.10.10.11"));
}

} // namespace
