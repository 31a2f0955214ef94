// The document screen's offer templates, import and export files and the production recipe's
// product, on a firm-year database and typed at from the keyboard: a template code puts its text
// into its tab, an unknown one opens the list of its own group kind, an empty one clears only the
// name; a file number reads as a file of its field's kind or comes from the file list, and one
// file clears the other; the recipe's product reads by its code or comes from the stock list; all
// are saved and read back.
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"

#include "modules/common/Numaralama.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "tests/modules/documents/screens/FaturaEkraniKlavye.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"
#include "tests/support/Odak.h"
#include "ui/framework/ModulKaydi.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace BelgeTest;
using namespace FaturaTurleri;
using DateTimeUtils::EncodeDate;

namespace {

class FaturaBaslikAlanlariTest : public TFaturaEkraniTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    FaturaBaslikAlanlariTest() { fKendiKopyasi = true; }
    void SetUp() override {
        TFaturaEkraniTesti::SetUp();
        // Every group list answers here: what it was asked, and the code a test gives.
        KodGirisi::SecimListesiAyarla(KodGirisi::slGrup,
                                      [this](const KodGirisi::TSecimIstegi& i, QString& Kod) {
                                          fIstenen << QStringLiteral("%1:%2").arg(i.AltTur).arg(i.AramaMetni);
                                          Kod = fCevap;
                                          return !fCevap.isEmpty();
                                      });
        Calistir(
            Db(),
            {QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('BA1', 'TEKLİF MÜŞTERİSİ')"),
             QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES "
                            "('URUN1', 'MASA', 'ADET', '18')"),
             QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES "
                            "('HAM1', 'KERESTE', 'ADET', '18')"),
             QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D1', 'Merkez Depo')"),
             QStringLiteral("INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D2', 'Şube Depo')"),
             QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, GENIS_ACIKLAMA) "
                            "VALUES (93101, 51, 'GS1', 'Standart şartlar', 'Teslim fabrika "
                            "çıkışlıdır.')"),
             QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, GENIS_ACIKLAMA) "
                            "VALUES (93102, 52, 'OS1', 'Peşin', 'Sipariş ile birlikte peşin "
                            "ödenir.')"),
             QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI, GENIS_ACIKLAMA) "
                            "VALUES (93103, 53, 'OA1', 'Garanti', 'İki yıl garantilidir.')"),
             QStringLiteral("INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, TARIH_ACILIS, CARI_KOD, DURUM, "
                            "ACIKLAMA) "
                            "VALUES (93201, 0, 'ITH-1', '2024-03-01', 'BA1', 'T', 'Çin kumaşı')"),
             QStringLiteral("INSERT INTO ITHALAT_IHRACAT (ID, TIP, DOSYA_NO, TARIH_ACILIS, CARI_KOD, DURUM, "
                            "ACIKLAMA) "
                            "VALUES (93202, 1, 'IHR-1', '2024-03-01', 'BA1', 'T', 'İhracat')")});
    }
    void TearDown() override {
        fFatura.reset();
        KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, nullptr);
        TFaturaEkraniTesti::TearDown();
    }

    // Types Metin into the editor and leaves it with Tab, as the user does.
    static void Yaz(QWidget* Editor, const QString& Metin) { EditoreYaz(Editor, Metin); }
    static bool Odakta(QWidget* Editor) {
        QWidget* o = QApplication::focusWidget();
        return o && (o == Editor || Editor->isAncestorOf(o));
    }

    QStringList fIstenen; // the group lists opened: "kind:search text"
    QString fCevap;       // the code the group list chooses; empty: cancelled
};

// Each offer tab's template: by its code, by its list, unknown, or emptied; the texts go with the
// saved offer and come back when it is opened.
TEST_F(FaturaBaslikAlanlariTest, TeklifSablonlari) {
    TFatura& f = Ekran(ftTeklifVerilen);
    ASSERT_TRUE(f.TabKontrol->isTabVisible(f.TabKontrol->indexOf(f.TabGenelSartlar)));
    f.TabKontrol->setCurrentWidget(f.TabGenelSartlar);
    Yaz(f.Ek.aGenelSartlarSablonu, QStringLiteral("GS1"));
    EXPECT_EQ(f.Ek.aGenelSartlarSablonuAdi->Caption(), QStringLiteral("Standart şartlar"));
    EXPECT_EQ(f.Ek.aGenelSartlar->EditText(), QStringLiteral("Teslim fabrika çıkışlıdır."));
    EXPECT_TRUE(fIstenen.isEmpty());

    // A code of another template kind is unknown here: the list of this kind opens, focused on
    // the field; cancelled, the name goes and the text stays.
    f.TabKontrol->setCurrentWidget(f.TabOdemeSartlari);
    Yaz(f.Ek.aOdemeSartlariSablonu, QStringLiteral("GS1"));
    EXPECT_EQ(fIstenen, QStringList{QStringLiteral("52:GS1")});
    EXPECT_TRUE(Odakta(f.Ek.aOdemeSartlariSablonu));
    EXPECT_TRUE(f.Ek.aOdemeSartlari->EditText().isEmpty());
    // Chosen in the list: the chosen template is put in.
    fCevap = QStringLiteral("OS1");
    Yaz(f.Ek.aOdemeSartlariSablonu, QStringLiteral("PES"));
    EXPECT_EQ(f.Ek.aOdemeSartlariSablonu->EditText(), QStringLiteral("OS1"));
    EXPECT_EQ(f.Ek.aOdemeSartlariSablonuAdi->Caption(), QStringLiteral("Peşin"));
    EXPECT_EQ(f.Ek.aOdemeSartlari->EditText(), QStringLiteral("Sipariş ile birlikte peşin ödenir."));

    // The list button (Ctrl+Space) of the special notes, then the code emptied: only the name goes.
    f.TabKontrol->setCurrentWidget(f.TabOzelAciklamalar);
    fCevap = QStringLiteral("OA1");
    f.Ek.aOzelAciklamaSablon->setFocus();
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(fIstenen.last(), QStringLiteral("53:"));
    EXPECT_EQ(f.Ek.aOzelAciklamalar->EditText(), QStringLiteral("İki yıl garantilidir."));
    Yaz(f.Ek.aOzelAciklamaSablon, QString());
    EXPECT_TRUE(f.Ek.aOzelAciklamaSablonAdi->Caption().isEmpty());
    EXPECT_EQ(f.Ek.aOzelAciklamalar->EditText(), QStringLiteral("İki yıl garantilidir."));
    fCevap.clear();

    // Saved with the offer and read back when it is opened.
    Yaz(f.Bas.aCariKodu_BH, QStringLiteral("BA1"));
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("URUN1"), 1, 100, 18);
    f.Hesap.SatirHesapla(0, FaturaSatiri::grMiktar);
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT NOT1, NOT2, NOT3 FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringList{QStringLiteral(
            "Teslim fabrika çıkışlıdır.|Sipariş ile birlikte peşin ödenir.|İki yıl garantilidir.")});
    f.FrameKontrol1KomutYeni();
    EXPECT_TRUE(f.Ek.aGenelSartlar->EditText().isEmpty());
    EXPECT_TRUE(f.Ek.aGenelSartlarSablonuAdi->Caption().isEmpty());
    f.Ac(id, false, QString());
    EXPECT_EQ(f.Ek.aGenelSartlar->EditText(), QStringLiteral("Teslim fabrika çıkışlıdır."));
    EXPECT_EQ(f.Ek.aOdemeSartlari->EditText(), QStringLiteral("Sipariş ile birlikte peşin ödenir."));
    EXPECT_EQ(f.Ek.aOzelAciklamalar->EditText(), QStringLiteral("İki yıl garantilidir."));
}

// The file fields: a number of the field's kind is taken and clears the other field; another
// text opens the file list of that kind with it (a choice is taken, a cancel keeps the text and
// the focus); the header and every line carry the file when the invoice is saved.
TEST_F(FaturaBaslikAlanlariTest, IthalatVeIhracatDosyalari) {
    QStringList istenen;
    QString cevap;
    KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat,
                                  [&](const KodGirisi::TSecimIstegi& i, QString& Kod) {
                                      istenen << QStringLiteral("%1:%2").arg(i.AltTur).arg(i.AramaMetni);
                                      Kod = cevap;
                                      return !cevap.isEmpty();
                                  });
    TScopeGuard geri([] { KodGirisi::SecimListesiAyarla(KodGirisi::slIthalatIhracat, nullptr); });
    TFatura& f = Ekran(ftSatis);
    f.AltGirisSekmeleri->setCurrentWidget(f.TabIthalatIhracat);
    Yaz(f.Ek.aIthalatDosya, QStringLiteral("ITH-1"));
    EXPECT_EQ(f.Ek.IthalatKaydi.ID, 93201);
    EXPECT_EQ(f.Ek.IthalatKaydi.ACIKLAMA, QStringLiteral("Çin kumaşı"));
    Yaz(f.Ek.aIhracatDosya, QStringLiteral("IHR-1"));
    EXPECT_EQ(f.Ek.IhracatKaydi.ID, 93202);
    EXPECT_TRUE(f.Ek.aIthalatDosya->EditText().isEmpty());
    EXPECT_EQ(f.Ek.IthalatKaydi.ID, 0);
    EXPECT_TRUE(istenen.isEmpty());

    // An export file's number is no import file: the import list opens with it; cancelled, the
    // text stays and the field keeps the focus; the export file stays too.
    Yaz(f.Ek.aIthalatDosya, QStringLiteral("IHR-1"));
    EXPECT_EQ(istenen, QStringList{QStringLiteral("0:IHR-1")});
    EXPECT_EQ(f.Ek.aIthalatDosya->EditText(), QStringLiteral("IHR-1"));
    EXPECT_TRUE(Odakta(f.Ek.aIthalatDosya));
    EXPECT_EQ(f.Ek.aIhracatDosya->EditText(), QStringLiteral("IHR-1"));
    cevap = QStringLiteral("ITH-1");
    Yaz(f.Ek.aIthalatDosya, QStringLiteral("ITH"));
    EXPECT_EQ(istenen.last(), QStringLiteral("0:ITH"));
    EXPECT_EQ(f.Ek.aIthalatDosya->EditText(), QStringLiteral("ITH-1"));
    EXPECT_TRUE(f.Ek.aIhracatDosya->EditText().isEmpty());
    EXPECT_TRUE(Odakta(f.Ek.aIthalatDosya));
    // The export field's list button (Ctrl+Space) asks for export files.
    cevap.clear();
    f.Ek.aIhracatDosya->setFocus();
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(istenen.last(), QStringLiteral("1:"));
    EXPECT_EQ(f.Ek.aIthalatDosya->EditText(), QStringLiteral("ITH-1"));

    Yaz(f.Ek.aGumrukBeyanNo, QStringLiteral("GB-93"));
    Yaz(f.Bas.aCariKodu_BH, QStringLiteral("BA1"));
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("ID-93"));
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("URUN1"), 1, 100, 18);
    f.SatirEkle();
    f.Hesap.Satirlar[1] = OrnekSatir(QStringLiteral("HAM1"), 2, 10, 18);
    f.Hesap.Satirlar[1].grIthalatDosyaNo = QStringLiteral("ESKİ");
    for (int i = 0; i < 2; ++i)
        f.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ITHALATDOSYA, IHRACATDOSYA, GUMRUKBEYANNO FROM ISLEMLISTE "
                                      "WHERE ISLEM_ID = %1")
                           .arg(id)),
        QStringList{QStringLiteral("ITH-1||GB-93")});
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, ITHALATDOSYA, IHRACATDOSYA FROM ISLEMLER WHERE "
                                            "ISLEM_ID = %1 AND TABLO_KODU = 3 ORDER BY ID")
                                 .arg(id)),
              (QStringList{QStringLiteral("URUN1|ITH-1|"), QStringLiteral("HAM1|ITH-1|")}));
    f.FrameKontrol1KomutYeni();
    EXPECT_TRUE(f.Ek.aIthalatDosya->EditText().isEmpty());
    EXPECT_EQ(f.Ek.IthalatKaydi.ID, 0);
    f.Ac(id, false, QString());
    EXPECT_EQ(f.Ek.aIthalatDosya->EditText(), QStringLiteral("ITH-1"));
    EXPECT_EQ(f.Ek.aGumrukBeyanNo->EditText(), QStringLiteral("GB-93"));
}

// The recipe's product: a code reads with its name and the description; an unknown one opens the
// stock list (a choice is taken, a cancel returns to the field); saved as the header's KOD with the
// quantity in KOD2, and opened again in the recipe's own host.
TEST_F(FaturaBaslikAlanlariTest, UretimRecetesiUrunu) {
    struct TStokListesi final : OrtakIslemler::TBelgeEkranlariArayuzu {
        QStringList Aranan;
        QString Cevap;
        bool StokListesindenSec(const QString& Arama, QString& Kod) override {
            Aranan << Arama;
            Kod = Cevap;
            return !Cevap.isEmpty();
        }
    } liste;
    OrtakIslemler::BelgeEkranlariAyarla(&liste);
    TScopeGuard birak([] { OrtakIslemler::BelgeEkranlariAyarla(nullptr); });

    TFatura& f = Ekran(ftUretimRecetesi);
    EXPECT_TRUE(Odakta(f.Bas.aStokKod) || f.FrameKontrol1->AktifKontrol == f.Bas.aStokKod);
    f.Bas.aAciklama->SetEditValue(Variant::null());
    Yaz(f.Bas.aStokKod, QStringLiteral("URUN1"));
    EXPECT_EQ(f.Bas.aStokAdi->Caption(), QStringLiteral("MASA"));
    EXPECT_EQ(f.StokKaydi.Stok_Kodu, QStringLiteral("URUN1"));
    EXPECT_FALSE(f.Bas.aAciklama->EditText().isEmpty());
    EXPECT_TRUE(liste.Aranan.isEmpty());

    Yaz(f.Bas.aStokKod, QStringLiteral("KERES"));
    EXPECT_EQ(liste.Aranan, QStringList{QStringLiteral("KERES")});
    EXPECT_TRUE(Odakta(f.Bas.aStokKod));
    liste.Cevap = QStringLiteral("URUN1");
    Yaz(f.Bas.aStokKod, QStringLiteral("MAS"));
    EXPECT_EQ(f.Bas.aStokKod->EditText(), QStringLiteral("URUN1"));
    EXPECT_EQ(f.Bas.aStokAdi->Caption(), QStringLiteral("MASA"));
    Yaz(f.Bas.aStokKod, QString());
    EXPECT_TRUE(f.Bas.aStokAdi->Caption().isEmpty());
    liste.Cevap.clear();

    Yaz(f.Bas.aStokKod, QStringLiteral("URUN1"));
    Yaz(f.Bas.aUretimMiktari, QStringLiteral("12"));
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("RC-93"));
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("HAM1"), 3, 20, 18);
    f.Hesap.SatirHesapla(0, FaturaSatiri::grMiktar);
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(
        Satirlar(Db(),
                 QStringLiteral("SELECT ISLEM_KODU, KOD, KOD2 FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringList{QStringLiteral("63|URUN1|12")});

    // The recipe's host opens it with its product, name and quantity.
    FaturaHostlariniKaydet();
    TFaturaHostu* h = FaturaHostuOrnegi(FaturaTurleri::ftUretimRecetesi);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(FaturaHostuOrnegi(FaturaTurleri::ftUretimRecetesi), h);
    ASSERT_NE(h->Fatura, nullptr);
    EXPECT_EQ(h->Fatura->FrameTipi(), ftUretimRecetesi);
    h->Fatura->Ac(id, false, QString());
    EXPECT_EQ(h->Fatura->Bas.aStokKod->EditText(), QStringLiteral("URUN1"));
    EXPECT_EQ(h->Fatura->Bas.aStokAdi->Caption(), QStringLiteral("MASA"));
    EXPECT_EQ(h->Fatura->Bas.aUretimMiktari->EditText(), QStringLiteral("12"));
    EXPECT_EQ(h->Fatura->SatirSayisi(), 1);
    FrameleriSerbestBirak();
}

// A click on the caption of the account code, or of the recipe's product, shows that field's help
// balloon beside it.
TEST_F(FaturaBaslikAlanlariTest, BaslikBalonlari) {
    QWidget* kontrol = nullptr;
    QString metin, baslik;
    int genislik = 0;
    KodGirisi::IpucuBalonuKancasi = [&](QWidget* k, const QString& m, const QString& b, int g) {
        kontrol = k;
        metin = m;
        baslik = b;
        genislik = g;
    };
    TScopeGuard geri([] { KodGirisi::IpucuBalonuKancasi = nullptr; });

    TFatura& f = Ekran(ftSatis);
    ASSERT_NE(f.Bas.dxAnaItem26, nullptr);
    EXPECT_EQ(f.Bas.dxAnaItem26->CaptionLabel()->text(), QStringLiteral("Cari Hesap "));
    QTest::mouseClick(f.Bas.dxAnaItem26->CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(kontrol, f.Bas.aCariKodu_BH);
    EXPECT_EQ(baslik, QStringLiteral("CARİ HESAP KODU"));
    EXPECT_EQ(metin, KodGirisi::CariKoduIpucuMetni());
    EXPECT_EQ(genislik, 500);

    TFatura& r = Ekran(ftUretimRecetesi);
    ASSERT_TRUE(r.Bas.dxAnaItem2->CaptionLabel()->isVisible());
    QTest::mouseClick(r.Bas.dxAnaItem2->CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(kontrol, r.Bas.aStokKod);
    EXPECT_EQ(baslik, QStringLiteral("STOK KODU"));
    EXPECT_EQ(metin,
              QStringLiteral("Üretimi yapılacak stok hesabını bu kutucuğa yazarak arayabilirsiniz. Stok "
                             "hesabının adı içinde geçen bir kaç kelime yazmanız seçim yapmanızı "
                             "kolaylaştıracaktır. Seçilecek stok hesabında giriş yapılırken Tablo içine "
                             "yazılacak olan hesaplardan çıkış yapılacaktır. "));
    EXPECT_EQ(genislik, 250);
}

// The warehouses: a code reads with its name; an unknown one opens the warehouse list, whose
// choice is read and shown and whose cancel returns to the field with the text left as typed; the
// list button does the same; the transfer's target and source follow into the record.
TEST_F(FaturaBaslikAlanlariTest, DepoAlanlari) {
    int acilan = 0;
    QString cevap;
    KodGirisi::SecimListesiAyarla(KodGirisi::slDepo, [&](const KodGirisi::TSecimIstegi&, QString& Kod) {
        ++acilan;
        Kod = cevap;
        return !cevap.isEmpty();
    });
    TScopeGuard geri([] { KodGirisi::SecimListesiAyarla(KodGirisi::slDepo, nullptr); });

    TFatura& f = Ekran(ftDepoVirman);
    Yaz(f.Bas.aDepoCikis, QStringLiteral("D1"));
    EXPECT_EQ(f.Bas.aDepoCikis->EditText(), QStringLiteral("D1"));
    EXPECT_EQ(f.Bas.aDepoCikisAdi->Caption(), QStringLiteral("Merkez Depo"));
    EXPECT_EQ(f.DepoCikis.DepoKodu, QStringLiteral("D1"));
    EXPECT_EQ(acilan, 0);

    Yaz(f.Bas.aDepoGiris, QStringLiteral("D9"));
    EXPECT_EQ(acilan, 1);
    EXPECT_TRUE(Odakta(f.Bas.aDepoGiris));
    EXPECT_EQ(f.Bas.aDepoGiris->EditText(), QStringLiteral("D9"));
    EXPECT_TRUE(f.Bas.aDepoGirisAdi->Caption().isEmpty());
    cevap = QStringLiteral("D2");
    Yaz(f.Bas.aDepoGiris, QStringLiteral("SUBE"));
    EXPECT_EQ(acilan, 2);
    EXPECT_EQ(f.Bas.aDepoGiris->EditText(), QStringLiteral("D2"));
    EXPECT_EQ(f.Bas.aDepoGirisAdi->Caption(), QStringLiteral("Şube Depo"));
    EXPECT_EQ(f.DepoGiris.DepoKodu, QStringLiteral("D2"));

    // The source's list button (Ctrl+Space): the chosen warehouse replaces the one there.
    f.Bas.aDepoCikis->setFocus();
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(acilan, 3);
    EXPECT_EQ(f.Bas.aDepoCikis->EditText(), QStringLiteral("D2"));
    EXPECT_EQ(f.Bas.aDepoCikisAdi->Caption(), QStringLiteral("Şube Depo"));
    EXPECT_EQ(f.DepoCikis.DepoKodu, QStringLiteral("D2"));
    EXPECT_TRUE(Odakta(f.Bas.aDepoCikis));
    // Cancelled from the button: the field keeps its warehouse and the focus.
    cevap.clear();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(acilan, 4);
    EXPECT_EQ(f.Bas.aDepoCikis->EditText(), QStringLiteral("D2"));
    EXPECT_TRUE(Odakta(f.Bas.aDepoCikis));

    // The document's own warehouse on an invoice.
    TFatura& s = Ekran(ftSatis);
    ASSERT_TRUE(s.Bas.LDEPO->ActuallyVisible());
    cevap = QStringLiteral("D1");
    Yaz(s.Bas.aDepo, QStringLiteral("YOK"));
    EXPECT_EQ(acilan, 5);
    EXPECT_EQ(s.Bas.aDepo->EditText(), QStringLiteral("D1"));
    EXPECT_EQ(s.Depo.DepoKodu, QStringLiteral("D1"));
}

// The number fields: up to three letters in the number hand the series to its numbering (not on a
// purchase invoice, and a text with a digit or of four letters stays as typed); the dispatch-note
// number's button gives the sales dispatch notes' next number on a sales invoice, and up to two
// letters there are replaced by the kind's next number.
TEST_F(FaturaBaslikAlanlariTest, NumaraAlanlari) {
    TFatura& f = Ekran(ftSatis);
    Yaz(f.Bas.aFaturaNo, QStringLiteral("ABCD"));
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("ABCD"));
    Yaz(f.Bas.aFaturaNo, QStringLiteral("A1"));
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(), QStringLiteral("A1"));
    Yaz(f.Bas.aFaturaNo, QStringLiteral("k"));
    EXPECT_EQ(f.Bas.aFaturaNo->EditText(),
              OrtakIslemler::OnEkliBelgeNoUret(Db(), QStringLiteral("k"), ikSatisFaturasi));
    EXPECT_TRUE(f.Bas.aFaturaNo->EditText().startsWith(u'K'));

    f.Bas.aIrsaliyeNo->ClickButton(0);
    EXPECT_EQ(f.Bas.aIrsaliyeNo->EditText(),
              OrtakIslemler::BelgeNoUret(Db(), QString(), ikSatisIrsaliyesi, 1));
    EXPECT_FALSE(f.Bas.aIrsaliyeNo->EditText().isEmpty());

    TFatura& a = Ekran(ftAlis);
    Yaz(a.Bas.aFaturaNo, QStringLiteral("K"));
    EXPECT_EQ(a.Bas.aFaturaNo->EditText(), QStringLiteral("K"));

    TFatura& i = Ekran(ftSatisIrsaliyesi);
    Yaz(i.Bas.aIrsaliyeNo, QStringLiteral("IR"));
    EXPECT_EQ(i.Bas.aIrsaliyeNo->EditText(),
              OrtakIslemler::BelgeNoUret(Db(), QString(), ikSatisIrsaliyesi, 1));
    Yaz(i.Bas.aIrsaliyeNo, QStringLiteral("IRS"));
    EXPECT_EQ(i.Bas.aIrsaliyeNo->EditText(), QStringLiteral("IRS"));
}

// The account's list button, the delivery account, the due days and the rate buttons.
TEST_F(FaturaBaslikAlanlariTest, CariVadeVeKurAlanlari) {
    int acilan = 0;
    QString cevap;
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [&](const KodGirisi::TSecimIstegi&, QString& Kod) {
        ++acilan;
        Kod = cevap;
        return !cevap.isEmpty();
    });
    TScopeGuard geri([] { KodGirisi::SecimListesiAyarla(KodGirisi::slCari, nullptr); });
    TFatura& f = Ekran(ftSatis);

    // The account's button (Ctrl+Space): the chosen account is read as leaving the field reads it.
    cevap = QStringLiteral("BA1");
    f.Bas.aCariKodu_BH->setFocus();
    QApplication::processEvents();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(f.Bas.aCariKodu_BH->EditText(), QStringLiteral("BA1"));
    EXPECT_EQ(f.CariKaydi.Kodu, QStringLiteral("BA1"));
    EXPECT_EQ(f.Bas.aCariUnvani->Caption(), QStringLiteral("TEKLİF MÜŞTERİSİ"));
    EXPECT_EQ(f.OncekiCariHesap, QStringLiteral("BA1"));
    EXPECT_TRUE(f.Bas.aAciklama->EditText().endsWith(QStringLiteral("TEKLİF MÜŞTERİSİ")));

    // The delivery account: by its code, else its list; a cancel leaves no delivery account.
    f.Bas.aTeslimCariKodu->SetEditValue(QStringLiteral("BA1"));
    f.aTeslimCariKoduExit();
    EXPECT_EQ(f.TeslimCariKaydi.Kodu, QStringLiteral("BA1"));
    EXPECT_EQ(f.Bas.aTeslimCariAdi->Caption(), QStringLiteral("TEKLİF MÜŞTERİSİ"));
    cevap.clear();
    f.Bas.aTeslimCariKodu->SetEditValue(QStringLiteral("YOK"));
    f.aTeslimCariKoduExit();
    EXPECT_EQ(acilan, 2);
    EXPECT_TRUE(f.TeslimCariKaydi.Kodu.isEmpty());
    EXPECT_TRUE(f.Bas.aTeslimCariAdi->Caption().isEmpty());
    cevap = QStringLiteral("BA1");
    f.aTeslimCariKoduPropertiesButtonClick();
    EXPECT_EQ(f.Bas.aTeslimCariKodu->EditText(), QStringLiteral("BA1"));
    EXPECT_EQ(f.TeslimCariKaydi.Kodu, QStringLiteral("BA1"));

    // Due days typed: the due date follows from the document date.
    f.Bas.aTarih->SetDate(EncodeDate(2024, 3, 1));
    Yaz(f.Bas.aVadeGunSayisi, QStringLiteral("30"));
    EXPECT_EQ(double(f.Bas.aVadesi->Date()), double(EncodeDate(2024, 3, 31)));

    // The rate buttons look the rate up again (a rate typed over it is replaced).
    IslemBaslik::DovizKuruBul = [](const QString& Doviz, const Kitaplik::TCariKaydi&, TDateTime) {
        return Doviz == u"TL" ? Currency(1) : Currency::fromDouble(32.5);
    };
    f.Bas.aDovizCinsi->SetItemIndex(1);
    f.Bas.aDovizKuru->SetEditValue(30.0);
    f.Bas.aDovizKuru->ClickButton(0);
    EXPECT_DOUBLE_EQ(f.Bas.aDovizKuru->EditValue().toDouble(), 32.5);
    f.Bas.aDovizCinsiRapor->SetItemIndex(1);
    f.Bas.aDovizKuruRapor->SetEditValue(1.0);
    f.Bas.aDovizKuruRapor->ClickButton(0);
    EXPECT_DOUBLE_EQ(f.Bas.aDovizKuruRapor->EditValue().toDouble(), 32.5);
}

// The bottom bar: the files of an unsaved document are refused with the notice; a stored one opens
// its files with its id, kind, number and date, and the journal link its journal voucher. A new
// document keeps the screen's fixed texts (the journal link, the taxpayer band, the discount note).
TEST_F(FaturaBaslikAlanlariTest, AltCubuk) {
    struct TBelgeEkranlari final : OrtakIslemler::TBelgeEkranlariArayuzu {
        QStringList Acilan;
        void YevmiyeKaydiGoster(int IslemID) override { Acilan << QStringLiteral("yevmiye %1").arg(IslemID); }
        void DosyalariAc(int IslemID, int IslemKodu, const QString& BelgeNo, TDateTime Tarih) override {
            Acilan << QStringLiteral("dosyalar %1 %2 %3 %4")
                          .arg(IslemID)
                          .arg(IslemKodu)
                          .arg(BelgeNo, Tarih.toQDate().toString(Qt::ISODate));
        }
    } ekranlar;
    OrtakIslemler::BelgeEkranlariAyarla(&ekranlar);
    TScopeGuard birak([] { OrtakIslemler::BelgeEkranlariAyarla(nullptr); });

    TFatura& f = Ekran(ftSatis);
    // A new document clears the document's fields, not the fixed texts of the screen.
    f.FrameKontrol1KomutYeni();
    EXPECT_EQ(f.Alt.aYevmiyeKaydi->Caption(), QStringLiteral("Yevmiye"));
    EXPECT_EQ(f.Bas.CerceveBaslik1->Caption(), QStringLiteral("E-FATURA MÜKELLEFİ"));
    auto* not_ = f.findChild<MurvaExpress::TvxLabel*>(QStringLiteral("GenelIndirimNotu"));
    ASSERT_NE(not_, nullptr);
    EXPECT_EQ(not_->Caption(),
              QStringLiteral("Bu bölüme gireceğiniz bilgiler tüm stok kalemlerine uygulanacaktır"));
    fMesajlar.Al();
    static_cast<QPushButton*>(f.Alt.aDosyalar)->click();
    EXPECT_EQ(fMesajlar.Al(),
              QStringList{
                  QStringLiteral("BELGE KAYITLI DEĞİL | Belgeye ait dosyaları görüntülemek veya eklemek için "
                                 "öncelikle belgenin kayıtlı olması gerekmektedir. Kayıt işleminden sonra "
                                 "dosya yönetimini açınız")});
    EXPECT_TRUE(ekranlar.Acilan.isEmpty());

    f.FrameKontrol1->IslemID = 77;
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("SF-77"));
    f.Bas.aTarih->SetDate(EncodeDate(2024, 3, 8));
    static_cast<QPushButton*>(f.Alt.aDosyalar)->click();
    QTest::mouseClick(f.Alt.aYevmiyeKaydi->Label(), Qt::LeftButton);
    EXPECT_EQ(ekranlar.Acilan,
              (QStringList{QStringLiteral("dosyalar 77 13 SF-77 2024-03-08"), QStringLiteral("yevmiye 77")}));
    EXPECT_TRUE(fMesajlar.Al().isEmpty());
}

// "Bu Belgeyi Çağır" on the number field: the stored document of the typed number and kind is
// opened in place of the one on the screen; a number not stored changes nothing.
TEST_F(FaturaBaslikAlanlariTest, BelgeyiNumarasindanCagir) {
    TFatura& f = Ekran(ftSatis);
    Yaz(f.Bas.aCariKodu_BH, QStringLiteral("BA1"));
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("CAGIR-1"));
    f.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("URUN1"), 2, 50, 18);
    f.Hesap.SatirHesapla(0, FaturaSatiri::grMiktar);
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    f.FrameKontrol1KomutYeni();
    ASSERT_LT(f.FrameKontrol1->IslemID, 0);
    ASSERT_EQ(f.Komut.popBelgeCagir->actions().size(), 1);
    QAction* cagir = f.Komut.popBelgeCagir->actions()[0];
    EXPECT_EQ(cagir->text(), QStringLiteral("Bu Belgeyi Çağır (Ekrandaki fatura kapatılılır)"));

    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("YOK-1"));
    cagir->trigger();
    EXPECT_LT(f.FrameKontrol1->IslemID, 0);
    f.Bas.aFaturaNo->SetEditValue(QStringLiteral("CAGIR-1"));
    // Opening shows the busy cursor with its text, and takes it down at the end.
    struct TKumSaatleri final : TKayitliEkran {
        QStringList Kayit;
        void KumSaati(bool Ac, const QString& Metin, bool) override {
            Kayit << (Ac ? Metin : QStringLiteral("kapandı"));
        }
    } kum;
    Kitaplik::EkranArayuzunuAyarla(&kum);
    cagir->trigger();
    Kitaplik::EkranArayuzunuAyarla(&fMesajlar);
    EXPECT_EQ(kum.Kayit, (QStringList{QStringLiteral("Belge Açılıyor..."), QStringLiteral("kapandı")}));
    EXPECT_EQ(f.FrameKontrol1->IslemID, id);
    EXPECT_EQ(f.Alt.aKayitBilgi->Caption(), QStringLiteral("ID: %1").arg(id));
    EXPECT_EQ(f.Bas.aCariKodu_BH->EditText(), QStringLiteral("BA1"));
    ASSERT_EQ(f.SatirSayisi(), 1);
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("URUN1"));
}

// The line's hidden columns show what the line carries from its card: units and factors, the
// firm's stock code, the tax codes, the files, the unit's index, the delivery date.
TEST_F(FaturaBaslikAlanlariTest, SatirinGizliSutunlari) {
    TFatura& f = Ekran(ftSatis);
    FaturaSatiri::TSatirHucreleri& s = f.Hesap.Satirlar[0];
    s.grBirimAdi = {QStringLiteral("ADET"), QStringLiteral("KOLİ"), QString(), QString(), QString()};
    s.grBirimCarpan = {12, 0, 0, 0};
    s.grBirimNo = 1;
    s.grStokKoduFirma1 = QStringLiteral("TDR-9");
    s.grTEVKIFATVergiKodu = QStringLiteral("601");
    s.grIthalatDosyaNo = QStringLiteral("ITH-1");
    s.grFaturaTESLIMTARIHI = EncodeDate(2024, 3, 15);
    f.Kalemler.grFaturaModel->Yenile();
    const auto hucre = [&](const char* Ad) {
        const int c = FaturaEkrani::SutunIndeksi(QLatin1String(Ad));
        EXPECT_GE(c, 0) << Ad;
        EXPECT_TRUE(f.Kalemler.grFatura->isColumnHidden(c)) << Ad;
        return f.Kalemler.grFaturaModel->data(f.Kalemler.grFaturaModel->index(0, c), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(hucre("gr1Birim"), QStringLiteral("ADET"));
    EXPECT_EQ(hucre("gr2Birim"), QStringLiteral("KOLİ"));
    EXPECT_EQ(hucre("gr2BirimCarpan"), QStringLiteral("12,00"));
    EXPECT_EQ(hucre("gr3BirimCarpan"), QString());
    EXPECT_EQ(hucre("grBirimNo"), QStringLiteral("1"));
    EXPECT_EQ(hucre("grStokKoduFirma1"), QStringLiteral("TDR-9"));
    EXPECT_EQ(hucre("grTEVKIFATVergiKodu"), QStringLiteral("601"));
    EXPECT_EQ(hucre("grIthalatDosyaNo"), QStringLiteral("ITH-1"));
    EXPECT_EQ(hucre("grFaturaTESLIMTARIHI"), QStringLiteral("15.03.2024"));
    EXPECT_EQ(f.Kalemler.grFaturaModel
                  ->headerData(FaturaEkrani::SutunIndeksi(QStringLiteral("grOZELILETISIMVergiKodu")),
                               Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              QStringLiteral("Özel İletişim Vergi Kodu"));
}

// The lines grid's list columns: the kit's image combos with their items, the cells showing the
// item's text and a choice in the cell's editor stored in the line; the text and number cells
// beside them keep what was typed.
TEST_F(FaturaBaslikAlanlariTest, SatirinListeSutunlari) {
    TFatura& f = Ekran(ftSatis);
    const auto sutun = [](const char* Ad) { return FaturaEkrani::SutunIndeksi(QLatin1String(Ad)); };
    const auto liste = [&](const char* Ad) {
        auto* p = dynamic_cast<const TcxImageComboBoxProperties*>(FaturaEkrani::SutunEditoru(sutun(Ad)));
        EXPECT_NE(p, nullptr) << Ad;
        QStringList r;
        if (p)
            for (const auto& o : p->Items)
                r << o.Value.toString() + QStringLiteral("=") + o.Description;
        return r;
    };
    EXPECT_EQ(liste("grFaturaSatirIslemTipi"),
              QStringList({"0=Normal", "1=Promosyon", "5=Mal Fazlası", "2=Eşantiyon", "3=Numune",
                           "4=Çekiliş Hediyesi"}));
    EXPECT_EQ(liste("grFiyatTipi"), QStringList({"0=Satır Değeri", "1=Stok Kartı", "2=Son Alış"}));
    EXPECT_EQ(liste("grFaturaKABIN_CINSI"),
              QStringList({"=", "4B=4B - Alüminyum Kutu", "PK=PK - Paket", "PX=PX - Palet", "RO=RO - Rulo"}));
    const QStringList teslim = liste("grFaturaTESLIM_SEKLI");
    ASSERT_EQ(teslim.size(), 14);
    EXPECT_EQ(teslim.first(), QStringLiteral("="));
    EXPECT_EQ(teslim[1], QStringLiteral("CFR=CFR - COST AND FREIGHT (Maliyet ve Navlun)"));
    EXPECT_EQ(teslim.last(), QStringLiteral("FOB=FOB - FREE ON BOARD (Güvertede Teslim)"));
    const QStringList gonderim = liste("grFaturaGONDERIM_SEKLI");
    ASSERT_EQ(gonderim.size(), 10);
    EXPECT_EQ(gonderim.first(), QStringLiteral("0="));
    EXPECT_EQ(gonderim[8], QStringLiteral("8=8 - Ülke İçi Su Taşımacılığı"));
    EXPECT_EQ(liste("grSatirDovizCinsi").value(1), QStringLiteral("1=USD"));
    EXPECT_EQ(FaturaEkrani::SutunEditoru(sutun("grAciklama")), nullptr);

    FaturaSatiri::TSatirHucreleri& s = f.Hesap.Satirlar[0];
    s.grFaturaTESLIM_SEKLI = QStringLiteral("FOB");
    s.grFaturaGONDERIM_SEKLI = QStringLiteral("3");
    s.grFaturaSatirIslemTipi = 5;
    f.Kalemler.grFaturaModel->Yenile();
    const auto goster = [&](const char* Ad) {
        return f.Kalemler.grFaturaModel->data(f.Kalemler.grFaturaModel->index(0, sutun(Ad)), Qt::DisplayRole)
            .toString();
    };
    EXPECT_EQ(goster("grFaturaTESLIM_SEKLI"), QStringLiteral("FOB - FREE ON BOARD (Güvertede Teslim)"));
    EXPECT_EQ(goster("grFaturaGONDERIM_SEKLI"), QStringLiteral("3 - Kara Yolu"));
    EXPECT_EQ(goster("grFaturaSatirIslemTipi"), QStringLiteral("Mal Fazlası"));
    EXPECT_EQ(goster("grFaturaKABIN_CINSI"), QString());

    // Chosen in the cell's editor and left with Enter: the value goes into the line. (The export
    // columns show only on an export invoice.)
    const struct {
        const char* Ad;
        int Oge;
    } secimler[] = {{"grFaturaSatirIslemTipi", 3}, {"grFiyatTipi", 1}, {"grSatirDovizCinsi", 2}};
    for (const auto& c : secimler) {
        SCOPED_TRACE(c.Ad);
        f.Kalemler.grFatura->setColumnHidden(sutun(c.Ad), false);
        QApplication::processEvents(); // the column laid out before its cell opens
        f.Kalemler.grFatura->HucreyiAc(0, sutun(c.Ad));
        QApplication::processEvents();
        QWidget* o = TestSupport::odaktaki();
        auto* e = o ? qobject_cast<TcxImageComboBox*>(o->parentWidget()) : nullptr;
        ASSERT_NE(e, nullptr) << c.Ad;
        e->SetItemIndex(c.Oge);
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(e->isVisible()) << "the editor is closed";
    }
    // (Enter on the last cell of the line moves on to a new line.)
    const FaturaSatiri::TSatirHucreleri& ilk = f.Hesap.Satirlar[0];
    EXPECT_EQ(ilk.grFaturaSatirIslemTipi, 2);
    EXPECT_EQ(ilk.grFiyatTipi, 1);
    EXPECT_EQ(ilk.grSatirDovizCinsi, 2);
    // A list of texts takes its item's value through the model as the editor hands it over.
    EXPECT_TRUE(
        f.Kalemler.grFaturaModel->setData(f.Kalemler.grFaturaModel->index(0, sutun("grFaturaKABIN_CINSI")),
                                          QStringLiteral("PK"), Qt::EditRole));
    EXPECT_EQ(f.Hesap.Satirlar[0].grFaturaKABIN_CINSI, QStringLiteral("PK"));

    // The text and number cells of the export columns keep what was typed.
    EXPECT_TRUE(
        f.Kalemler.grFaturaModel->setData(f.Kalemler.grFaturaModel->index(0, sutun("grFaturaKABIN_MARKASI")),
                                          QStringLiteral("ACME-1"), Qt::EditRole));
    EXPECT_TRUE(f.Kalemler.grFaturaModel->setData(
        f.Kalemler.grFaturaModel->index(0, sutun("grFaturaKABIN_ADEDI")), QStringLiteral("3"), Qt::EditRole));
    EXPECT_FALSE(
        f.Kalemler.grFaturaModel->setData(f.Kalemler.grFaturaModel->index(0, sutun("grFaturaKABIN_ADEDI")),
                                          QStringLiteral("üç"), Qt::EditRole));
    EXPECT_EQ(f.Hesap.Satirlar[0].grFaturaKABIN_MARKASI, QStringLiteral("ACME-1"));
    EXPECT_EQ(f.Hesap.Satirlar[0].grFaturaKABIN_ADEDI, 3);
}

// The delivery date is typed in its cell's date editor; emptied, the line has no date.
TEST_F(FaturaBaslikAlanlariTest, SatirinTeslimTarihi) {
    TFatura& f = Ekran(ftSatis);
    const int c = FaturaEkrani::SutunIndeksi(QStringLiteral("grFaturaTESLIMTARIHI"));
    EXPECT_TRUE(f.Kalemler.grFaturaModel->flags(f.Kalemler.grFaturaModel->index(0, c)) & Qt::ItemIsEditable);
    f.Kalemler.grFatura->setColumnHidden(c, false);
    QApplication::processEvents();
    const auto yaz = [&](const QString& Metin) {
        f.Kalemler.grFatura->HucreyiAc(0, c);
        QApplication::processEvents();
        ASSERT_NE(f.Kalemler.grFatura->viewport()->findChild<TcxDateEdit*>(), nullptr);
        QWidget* e = TestSupport::odaktaki();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        if (Metin.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, Metin);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    };
    yaz(QStringLiteral("20.03.2024"));
    EXPECT_EQ(double(f.Hesap.Satirlar[0].grFaturaTESLIMTARIHI), double(EncodeDate(2024, 3, 20)));
    EXPECT_EQ(
        f.Kalemler.grFaturaModel->data(f.Kalemler.grFaturaModel->index(0, c), Qt::DisplayRole).toString(),
        QStringLiteral("20.03.2024"));
    yaz(QString());
    EXPECT_TRUE(f.Hesap.Satirlar[0].grFaturaTESLIMTARIHI.isEmpty());
}

// The new-item row under the headers appends a line and opens its first cell; a double click on
// a cell runs the screen's edit command.
TEST_F(FaturaBaslikAlanlariTest, YeniSatirVeCiftTiklama) {
    TFatura& f = Ekran(ftSatis);
    QPushButton* yeni = f.Kalemler.grFatura->YeniSatirSatiri();
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(yeni->text(), QStringLiteral("Yeni Satır Eklemek İçin Buraya Tıklayınız"));
    EXPECT_TRUE(yeni->isVisible());
    const QHeaderView* baslik = f.Kalemler.grFatura->horizontalHeader();
    EXPECT_EQ(yeni->geometry().top(), baslik->geometry().bottom() + 1);
    EXPECT_EQ(f.Kalemler.grFatura->viewport()->geometry().top(), yeni->geometry().bottom() + 1);
    if (const QByteArray klasor = qgetenv("KAVLOR_EKRAN_KLASORU"); !klasor.isEmpty())
        f.Kalemler.grFatura->grab().save(QString::fromLocal8Bit(klasor) + QStringLiteral("/SatirGridi.png"));

    const int once = f.SatirSayisi();
    QTest::mouseClick(yeni, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.SatirSayisi(), once + 1);
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().row(), once);
    EXPECT_EQ(f.Kalemler.grFatura->currentIndex().column(),
              FaturaEkrani::SutunIndeksi(QStringLiteral("grStokKodu")));
    EXPECT_NE(f.Kalemler.grFatura->viewport()->findChild<QLineEdit*>(), nullptr) << "the code cell is open";
    f.Kalemler.grFatura->DuzenlemeyiBitir();

    int duzenle = 0;
    f.FrameKontrol1->OnKomutDuzenle = [&](QObject*) { ++duzenle; };
    const QModelIndex i =
        f.Kalemler.grFaturaModel->index(0, FaturaEkrani::SutunIndeksi(QStringLiteral("grStokAdi")));
    // As the user's double click arrives: a click, then the double click.
    const QPoint yer = f.Kalemler.grFatura->visualRect(i).center();
    QTest::mouseClick(f.Kalemler.grFatura->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(f.Kalemler.grFatura->viewport(), Qt::LeftButton, {}, yer);
    QApplication::processEvents();
    EXPECT_EQ(duzenle, 1);
}

} // namespace
