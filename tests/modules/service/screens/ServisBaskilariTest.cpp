// The prints of the wing's screens through the print preview, read back from the PDF. The telephone
// order: while the firm has no design "Sipariş Alınan", the order layout with the stored order's
// lines, VAT breakdown, totals and words; a design stored under that name is printed as it is;
// printing writes nothing, and what the screen holds unsaved is not printed. The technical-service
// forms: the service report, the call and the remote-help form on their built-in layouts. The
// technical-service lists: each under its report name, the list's title, its filters and its rows
// while the firm has no design of its own; a stored design is printed with the list's variables.
#include "modules/service/screens/Frame_TeknikServisCagri.h"
#include "modules/service/screens/Frame_TeknikServisKabul.h"
#include "modules/service/screens/Frame_TeknikServisListeleri.h"
#include "modules/service/screens/Frame_TelefonSiparisGirisi.h"
#include "modules/service/screens/TeknikServisBaskiTasarimi.h"

#include "core/db/KayitIslemleriArayuzu.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/report/ReportObjects.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/ui/framework/MetinGorunumu.h"
#include "tests/ui/framework/OnizlemeBaskisi.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace BelgeTest;
using namespace TelefonSiparisi;
using namespace TelefonSiparisiSatirlari;

namespace {

// Builds one order line with its amounts worked out, so that the tests enter just quantity, price
// and rates. The discount goes into the first slot of IskOran and defaults to none.
// SiparisSatirHesapla has to run last, after the inputs are in place. Example: Satir("TSB1", 2,
// 50, 18, 10) is 100 gross, 90 after the discount and 16.20 VAT.
TSiparisSatiri Satir(const char* Kod, double Miktar, double Fiyat, double Kdv, double Iskonto = 0) {
    TSiparisSatiri s;
    s.StokKodu = QString::fromUtf8(Kod);
    s.Miktar = Miktar;
    s.Fiyat = Fiyat;
    s.KdvOran = Kdv;
    s.IskOran[0] = Iskonto;
    SiparisSatirHesapla(s, sMiktar, false);
    return s;
}

// Fixture that puts the program's global services in place for a print and takes them away again.
// A test stores its records, opens a screen and calls Yazdir, which sends the report to fOnizleme
// and reads the text back from the exported PDF. The globals point at members of this object, so
// each pointer set in SetUp has to be cleared in TearDown.
class ServisBaskilari : public TBelgeTesti {
protected:
    void SetUp() override {
        // The base fixture comes first because Db() is used by nearly everything below.
        TBelgeTesti::SetUp();
        ASSERT_TRUE(fKlasor.isValid());
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        // Messages shown by the screens land in fEkran instead of a dialog, so a test can run
        // unattended and compare their texts.
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        FrameEkraniAyarla(&fCalismaAlani);
        // The temporary folder plays the program folder. Stored designs are looked up in its
        // Raporlar subfolder, which does not exist until a test creates it, so by default the
        // built-in layouts are printed.
        Kitaplik::CalismaDegerleri().ProgramKlasoru = fKlasor.path() + QLatin1Char('/');
        // Points the per-user data directory into the temporary folder too, which keeps designs or
        // settings of the user running the tests from influencing a print.
        qputenv("XDG_DATA_HOME", QFile::encodeName(fKlasor.path() + QStringLiteral("/kullanici")));
        // Orders and history are emptied so that counts and lookups see just this test's rows. The
        // firm and stock rows use UPDATE OR INSERT with MATCHING, which also works when the row
        // already exists and brings it back to the values the prints are compared with.
        Calistir(Db(),
                 {QStringLiteral("DELETE FROM ISLEMLER"), QStringLiteral("DELETE FROM ISLEMLISTE"),
                  QStringLiteral("DELETE FROM LOG"),
                  QStringLiteral("UPDATE OR INSERT INTO FIRMA (KODU, UNVANI, ADRES1, ADRES_ILILCE, "
                                 "VERGI_DAIRESI, VERGI_NO) VALUES ('01', 'ÇINAR GIDA LTD. ŞTİ.', 'İnönü "
                                 "Bulvarı No: 12', 'ÇANKAYA / ANKARA', 'KAVAKLIDERE', '2223334445') "
                                 "MATCHING (KODU)"),
                  QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES "
                                 "('TSB1', 'İpek Çay', 'Kg') MATCHING (STOK_KODU)"),
                  QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES "
                                 "('TSB2', 'Şeker', 'Paket') MATCHING (STOK_KODU)")});
        // The design component gets its database before TOrtak is built on it and before a report
        // can read through it.
        fTasarim.SetDefaultDatabase(&Db());
        fOrtak = std::make_unique<OrtakIslemler::TOrtak>(&fTasarim, nullptr);
        OrtakIslemler::Ortak = fOrtak.get();
        fSekme = std::make_unique<QWidget>();
        fOnizleme = FrxPreview::BaskiOnIzlemeOlustur(fSekme.get());
        // The screens print through this global pointer, while the tests use fOnizleme; both refer
        // to the same preview, so what a screen prints can be exported here.
        FrxPreview::BaskiOnIzleme = fOnizleme;
    }
    void TearDown() override {
        // Takes things down from the users to the used: the order screen and the shared frames go
        // first, while database, preview and TOrtak still exist. After that each global is cleared
        // before the object behind it is destroyed, so that no pointer to a dead object is left
        // for the next test.
        fEkranSiparis.reset();
        FrameleriSerbestBirak();
        FrameEkraniAyarla(nullptr);
        FrxPreview::BaskiOnIzleme = nullptr;
        fSekme.reset();
        OrtakIslemler::Ortak = nullptr;
        fOrtak.reset();
        fTasarim.SetDefaultDatabase(nullptr);
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
        // SetUp does not set RaporKlasoru, but it is emptied as well, so that a path worked out
        // during this test cannot lead the next one into a folder that is gone.
        Kitaplik::CalismaDegerleri().RaporKlasoru.clear();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // An order of two lines stored through the engine: 2 × 50 at 18 % with 10 % off, 1 × 40 at 8 %.
    int Kaydet(const QString& No) {
        TSiparis s;
        s.SiparisNo = No;
        s.Tarih = TDateTime::fromQDate(QDate(2024, 3, 1));
        s.Vade = TDateTime::fromQDate(QDate(2024, 3, 4));
        s.Aciklama = QStringLiteral("Alınan Sipariş - Ayşe Işık");
        s.Not1 = QStringLiteral("Kapıya bırakılacak.");
        s.Musteri.Kodu = QStringLiteral("5321234567");
        s.Musteri.Unvani = QStringLiteral("Ayşe Işık");
        s.Musteri.Adres1 = QStringLiteral("Gül Sok. 5");
        s.Musteri.AdresIlilce = QStringLiteral("KADIKÖY / İSTANBUL");
        // The two lines give the figures looked for in the PDF. Line one: 2 × 50 = 100, less 10 %
        // = 90, VAT at 18 % = 16.20. Line two: 1 × 40 = 40, VAT at 8 % = 3.20. Together: total
        // 140, discount 10, subtotal 130, VAT 19.40, grand total 149.40.
        s.Satirlar = {Satir("TSB1", 2, 50, 18, 10), Satir("TSB2", 1, 40, 8)};
        SayacServisi::TSayacServisi sayac(&Db());
        OrtakIslemler::TBelgeZinciri zincir(Db(), sayac);
        // The namespace has to be written out, because inside the class the plain name Kaydet
        // finds this member function. The result is the stored order's id, which the screen's Ac
        // takes.
        return TelefonSiparisi::Kaydet(zincir, Db(), s);
    }
    // Creates the order screen at the first call and returns the same one afterwards, so changes a
    // test makes on it are still there when Yazdir(Pdf) prints. It is shown and its events are
    // processed before use, so the test works on a laid-out window.
    TTeleMarketSiparis& Ekran() {
        if (!fEkranSiparis) {
            fEkranSiparis = std::make_unique<TTeleMarketSiparis>();
            fEkranSiparis->resize(1400, 900);
            fEkranSiparis->show();
            QApplication::processEvents();
        }
        return *fEkranSiparis;
    }
    // The order printed from its screen through the preview; the PDF's text.
    QString Yazdir(const QString& Pdf) { return Yazdir(Ekran().FrameKontrol1, Pdf); }
    // Prints what the screen behind Kontrol has open and returns the PDF's text. The caller has to
    // open the record first and empty fEkran, because a message left over from opening would fail
    // the check below just like one from printing.
    QString Yazdir(TFrameKontrol* Kontrol, const QString& Pdf) {
        Kontrol->Yazdir();
        // A successful print shows no message. Joining the texts puts the unexpected ones into the
        // failure output.
        EXPECT_EQ(fEkran.Al().join(u'\n'), QString());
        const QString pdf = fKlasor.filePath(Pdf);
        EXPECT_TRUE(fOnizleme->DisaAktar(pdf, false));
        return PdfMetni(pdf);
    }
    // Fingerprint of what a save would leave behind: the number of history rows, a bar and the
    // order's save stamp, for example "0|-" with no history and no stamp. COALESCE is needed
    // because joining a NULL stamp would make the whole result NULL and hide the count. Compare
    // two calls for the same Id to see whether something was written in between.
    QString Son(int Id) {
        return Deger(Db(), QStringLiteral("SELECT (SELECT COUNT(*) FROM LOG) || '|' || "
                                          "COALESCE(CAST(SON_OLUSTURMA AS VARCHAR(30)), '-') FROM ISLEMLISTE "
                                          "WHERE ISLEM_ID = %1")
                               .arg(Id));
    }

    // Each test gets its own folder, removed with the fixture, so a design stored by one test is
    // not found by another.
    QTemporaryDir fKlasor;
    TKayitliEkran fEkran;
    QWidget fCalismaAlani;
    VeriTasarimi::TVeriTAsarimi fTasarim;
    std::unique_ptr<OrtakIslemler::TOrtak> fOrtak;
    std::unique_ptr<QWidget> fSekme; // the print tab of the application menu
    // Plain pointer to the preview made for fSekme. Do not use it once TearDown has reset that
    // tab.
    FrxPreview::TBaskiOnIzleme* fOnizleme = nullptr;
    TOnizlemeBaskisi fBaski;
    // Stays empty until Ekran() is called, so the tests for the other forms and lists do not
    // create an order screen.
    std::unique_ptr<TTeleMarketSiparis> fEkranSiparis;
};

TEST_F(ServisBaskilari, KayitliSiparisSiparisDuzeniyleBasilirVeHicbirSeyYazmaz) {
    const int id = Kaydet(QStringLiteral("TSB-1"));
    ASSERT_GT(id, 0);
    TTeleMarketSiparis& e = Ekran();
    e.Ac(id);
    ASSERT_EQ(e.IslemID(), id);
    // Drops messages from opening the order, so that the check in Yazdir sees just those of the
    // print.
    fEkran.Al();
    // Taken after the opening and right before the edit, so a difference at the end can come only
    // from the steps between.
    const QString once = Son(id);
    // A quantity changed on the screen and not saved is not printed.
    e.Satirlar()[1].Miktar = 7;
    // The changed line is recalculated and shown, as it would be after typing, so the screen
    // really holds 7 × 40 = 280 while the database still has 1 × 40. A print made from the screen
    // would therefore contain 280,00.
    SiparisSatirHesapla(e.Satirlar()[1], sMiktar, false);
    e.SatirlariGoster();
    const QString metin = Yazdir(QStringLiteral("siparis.pdf"));
    // Texts of the stored order. 04.03.2024 is its Vade, 16,20 and 3,20 are the VAT of the two
    // rates, 19,40 their sum, and 149,40 = 130 + 19,40 is also expected in words. The values are
    // searched one by one, so their places on the page are not checked.
    for (const QString& parca : {QStringLiteral("ÇINAR GIDA LTD. ŞTİ."),
                                 QStringLiteral("Vergi Dairesi: KAVAKLIDERE"),
                                 QStringLiteral("Sipariş Alınan"),
                                 QStringLiteral("Sipariş No:"),
                                 QStringLiteral("TSB-1"),
                                 QStringLiteral("Sipariş Tarihi:"),
                                 QStringLiteral("01.03.2024"),
                                 QStringLiteral("04.03.2024"),
                                 QStringLiteral("Ayşe Işık"),
                                 QStringLiteral("Gül Sok. 5"),
                                 QStringLiteral("KADIKÖY / İSTANBUL"),
                                 QStringLiteral("TSB1"),
                                 QStringLiteral("İpek Çay"),
                                 QStringLiteral("Kg"),
                                 QStringLiteral("TSB2"),
                                 QStringLiteral("Şeker"),
                                 QStringLiteral("KDV Dağılımı"),
                                 QStringLiteral("16,20"),
                                 QStringLiteral("3,20"),
                                 QStringLiteral("Toplam Tutar"),
                                 QStringLiteral("140,00"),
                                 QStringLiteral("İndirim"),
                                 QStringLiteral("10,00"),
                                 QStringLiteral("Ara Toplam"),
                                 QStringLiteral("130,00"),
                                 QStringLiteral("19,40"),
                                 QStringLiteral("Genel Toplam"),
                                 QStringLiteral("149,40"),
                                 QStringLiteral("YüzKırkDokuz TL, Kırk Kuruş"),
                                 QStringLiteral("Alınan Sipariş - Ayşe Işık"),
                                 QStringLiteral("Kapıya bırakılacak."),
                                 QStringLiteral("Sayfa 1 / 1")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
    // 280,00 would show that the unsaved quantity got into the print. The other three are captions
    // that have no place on an order.
    for (const char* yok : {"Fatura No", "280,00", "ÖTV", "Stopaj"})
        EXPECT_FALSE(metin.contains(QString::fromUtf8(yok))) << yok << "\n" << metin.toStdString();
    // No history row and no new save stamp.
    EXPECT_EQ(Son(id), once);
}

// A design the firm stored as "Sipariş Alınan" is printed as it is; an unsaved order prints nothing.
TEST_F(ServisBaskilari, KayitliTasarimOlduguGibiKaydedilmeyenBasilmaz) {
    {
        // The block ends before the first print, which closes the file and so writes out its
        // buffer; the design is complete on disk when the print looks for it.
        report::Report r;
        report::Band* band =
            r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
        auto* t = band->add<report::TextView>(QStringLiteral("Memo1"));
        // One memo with three sources: the report name as a variable, the document number from the
        // operation table and the grand total from the totals. It proves that a stored design gets
        // the same data as the built-in layout.
        t->Text = QStringLiteral("Kendi tasarımımız: [RaporAdi] [<İşlem Listesi Tablosu.\"BELGE_NO\">] "
                                 "[<Fatura_Toplamları_\"Genel_Toplam_TL\">]");
        t->setRect(QRectF(0, 0, 190, 6));
        QDir().mkpath(fKlasor.path() + QStringLiteral("/Raporlar"));
        // The file name is the report name plus .fr3; the lookup depends on this exact spelling,
        // Turkish letters included.
        QFile dosya(fKlasor.path() + QStringLiteral("/Raporlar/Sipariş Alınan.fr3"));
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(r.saveToXml());
    }
    TTeleMarketSiparis& e = Ekran();
    // No order has been opened yet, so there is no stored record to print. The control has to
    // refuse with this one message, although a design is already in the folder.
    e.FrameKontrol1->Yazdir();
    EXPECT_EQ(fEkran.Al(),
              QStringList{QStringLiteral("DİKKAT !! | Yazdırma işlemi için önce kayıt yapınız...")});
    const int id = Kaydet(QStringLiteral("TSB-2"));
    e.Ac(id);
    fEkran.Al();
    const QString metin = Yazdir(QStringLiteral("tasarim.pdf"));
    // The memo sets no number format, so the total 149.40 is expected without its last zero, as
    // 149,4.
    EXPECT_TRUE(metin.contains(QStringLiteral("Kendi tasarımımız: Sipariş Alınan TSB-2 149,4")))
        << metin.toStdString();
    // Texts of the built-in layout. Finding one would mean it was printed in place of the stored
    // design or together with it.
    for (const char* yok : {"Sipariş No:", "KDV Dağılımı", "ÇINAR GIDA"})
        EXPECT_FALSE(metin.contains(QString::fromUtf8(yok))) << yok << "\n" << metin.toStdString();
}

// A job taken in prints its service report with the device, the complaint, the work and the
// delivery; an empty delivery date prints empty. A call and remote help print their short forms.
TEST_F(ServisBaskilari, TeknikServisFormlariYerlesikTasarimlaBasilir) {
    // Three records, told apart by ISLEM_TURU: 0 is the job taken in, 1 the call, 2 the remote
    // help. The part used belongs to the first through KOD, which holds the job's id as text,
    // '97001'. Its amounts are 600 + 20 % VAT 120 = 720, separate from the job's fee of 850.
    // TESLIM_TARIHI is left out on purpose, so it is NULL.
    Calistir(
        Db(),
        {QStringLiteral("DELETE FROM TS_SERVIS"), QStringLiteral("DELETE FROM TS_URUN"),
         QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, ADRES1, ADRES_ILILCE, IS_TELEFONU1) "
                        "VALUES ('TSB-C', 'Deniz Bilgisayar Ltd.', 'Liman Cad. 4', 'KONAK / İZMİR', "
                        "'02324445566') MATCHING (KODU)"),
         QStringLiteral("INSERT INTO TS_URUN (CARI_KOD, URUN_KODU, URUN_ADI, MARKA, MODEL, SERI_NO, "
                        "AKSESUAR) VALUES ('TSB-C', 'U-77', 'Dizüstü Bilgisayar', 'Kartal', 'K15', "
                        "'SN-4455', 'Şarj aleti')"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, URUN_KODU, BELGE_NO, TARIH, SAAT, "
                        "TEKNISYEN, SIKAYETLER, ARIZA_TESPITI, YAPILAN_ISLEM, NET_UCRET, TESLIME_HAZIR, "
                        "TESLIM_SEKLI) VALUES (97001, 'TSB-C', 0, 'U-77', 'TS-97001', '2024-03-05', '10:30', "
                        "'Mehmet Usta', 'Ekran açılmıyor.', 'Güç kartı arızalı.', 'Güç kartı "
                        "değiştirildi.', 850, 'T', 0)"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, BELGE_NO, TARIH, SAAT, TEKNISYEN, "
                        "GORUSULEN_KISI, SIKAYETLER, TESLIME_HAZIR, TESLIM_SEKLI) VALUES (97002, 'TSB-C', "
                        "1, 'TS-97002', '2024-03-06', '09:00', 'Ali Usta', 'Zeynep Hanım', 'Yazıcı "
                        "kurulumu isteniyor.', 'F', 0)"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, BELGE_NO, TARIH, SAAT, TEKNISYEN, "
                        "SIKAYETLER, YAPILAN_ISLEM, TESLIME_HAZIR, TESLIM_SEKLI) VALUES (97003, 'TSB-C', 2, "
                        "'TS-97003', '2024-03-07', '14:15', 'Ali Usta', 'E-posta ayarı.', 'Hesap yeniden "
                        "kuruldu.', 'F', 0)"),
         QStringLiteral(
             "UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('GK-1', 'Güç Kartı', "
             "'Adet') MATCHING (STOK_KODU)"),
         QStringLiteral("DELETE FROM ISLEMLER WHERE ISLEM_KODU = 114"),
         QStringLiteral(
             "INSERT INTO ISLEMLER (ISLEM_KODU, KOD, STOK_KOD, MIKTAR2, BIRIM_FIYAT, ALACAK, KDV_ORAN, "
             "KDV_TUTAR, GENEL_TOPLAM) VALUES (114, '97001', 'GK-1', 1, 600, 600, 20, 120, 720)")});
    auto* kabul =
        qobject_cast<TTeknikServis_KabulFormu*>(FrameOrnegi(&FrameSinifi<TTeknikServis_KabulFormu>()));
    // The cast gives null when the frame is of another class; stopping here avoids a crash in the
    // calls that follow.
    ASSERT_TRUE(kabul);
    kabul->resize(1200, 800);
    kabul->show();
    kabul->Ac(97001);
    // Opening fills the editors, which may mark the form as changed. With the flag cleared, the
    // print starts from a form without pending changes.
    kabul->FrameKontrol1->SetModified(false);
    fEkran.Al();
    const QString rapor = Yazdir(kabul->FrameKontrol1, QStringLiteral("servis.pdf"));
    for (const char* parca : {"ÇINAR GIDA LTD. ŞTİ.",
                              "TEKNİK SERVİS RAPORU",
                              "Belge No:",
                              "TS-97001",
                              "05.03.2024",
                              "10:30",
                              "Deniz Bilgisayar Ltd.",
                              "Liman Cad. 4",
                              "KONAK / İZMİR",
                              "Dizüstü Bilgisayar",
                              "Kartal / K15",
                              "SN-4455",
                              "Şarj aleti",
                              "Ekran açılmıyor.",
                              "Güç kartı arızalı.",
                              "Güç kartı değiştirildi.",
                              "Mehmet Usta",
                              "850,00",
                              "GK-1",
                              "Güç Kartı",
                              "600,00",
                              "120,00",
                              "720,00",
                              "Teslim Tarihi:",
                              "Teslim Eden",
                              "Teslim Alan",
                              "Sayfa 1 / 1"})
        EXPECT_TRUE(rapor.contains(QString::fromUtf8(parca))) << parca << "\n" << rapor.toStdString();
    // The delivery date was never entered: its line holds nothing after the caption.
    for (const QString& satir : rapor.split(u'\n'))
        if (satir.contains(QStringLiteral("Teslim Tarihi:"))) {
            // The text is compared as a whole line, so a date printed behind the caption fails the
            // test, be it a real one or the zero date. The list above already requires the
            // caption, so the loop cannot pass by finding no line.
            EXPECT_EQ(satir.trimmed(), QStringLiteral("Teslim Tarihi:")) << satir.toStdString();
        }

    // Both forms are handled through their common base class, so one loop covers them. Baslik is
    // the title of the form's built-in layout, Parcalar are values of the record named by ID.
    const struct {
        TTeknikServisCagriTabani* Form;
        int ID;
        const char* Baslik;
        std::vector<const char*> Parcalar;
    } formlar[] = {
        {qobject_cast<TTeknikServisCagriTabani*>(FrameOrnegi(&FrameSinifi<TTeknikServisCagriFormu>())),
         97002,
         "SERVİS TALEP ÇAĞRISI",
         {"TS-97002", "06.03.2024", "Ali Usta", "Zeynep Hanım", "Yazıcı kurulumu isteniyor."}},
        {qobject_cast<TTeknikServisCagriTabani*>(FrameOrnegi(&FrameSinifi<TTeknikServisUzakYardimFormu>())),
         97003,
         "UZAKTAN YARDIM FORMU",
         {"TS-97003", "07.03.2024", "E-posta ayarı.", "Hesap yeniden kuruldu."}},
    };
    for (const auto& f : formlar) {
        SCOPED_TRACE(f.Baslik);
        // Checked inside the loop, because a failed cast in the table above shows up only as a
        // null pointer.
        ASSERT_TRUE(f.Form);
        f.Form->resize(1200, 800);
        f.Form->show();
        f.Form->Ac(f.ID);
        f.Form->FrameKontrol1->SetModified(false);
        fEkran.Al();
        // The id in the file name gives each form its own PDF, so a failed export cannot be hidden
        // by the file of the form before.
        const QString metin = Yazdir(f.Form->FrameKontrol1, QStringLiteral("form-%1.pdf").arg(f.ID));
        EXPECT_TRUE(metin.contains(QString::fromUtf8(f.Baslik))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("Deniz Bilgisayar Ltd."))) << metin.toStdString();
        for (const char* parca : f.Parcalar)
            EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();
        // Device and part belong to record 97001 alone. They must not appear here, although the
        // same account owns all three records.
        EXPECT_FALSE(metin.contains(QStringLiteral("Dizüstü Bilgisayar")));
        EXPECT_FALSE(metin.contains(QStringLiteral("GK-1")));
    }
}

// The service records the list prints are made from: one of each place a job can be in.
void ListeKayitlari(fb::Database& Db) {
    // Six records that the lists divide among themselves. 98001 is in service, 98002 is ready but
    // has no TESLIM_TARIHI, 98003 is delivered. 98004 is an open call, 98005 a call closed by its
    // TESLIM_TARIHI, 98006 remote help. Document numbers and contact names are unique, so one text
    // found in a print identifies its record. Only TSL-C has an e-mail address. A new record
    // changes the expected record counts in the tests below.
    Calistir(
        Db,
        {QStringLiteral("DELETE FROM TS_SERVIS"), QStringLiteral("DELETE FROM TS_URUN"),
         QStringLiteral(
             "UPDATE OR INSERT INTO CARI (KODU, UNVANI, EPOSTA) VALUES ('TSL-C', 'Deniz Bilgisayar "
             "Ltd.', 'servis@deniz.com.tr') MATCHING (KODU)"),
         QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('TSL-D', 'Kaya Büro') MATCHING "
                        "(KODU)"),
         QStringLiteral("INSERT INTO TS_URUN (CARI_KOD, URUN_KODU, URUN_ADI) VALUES ('TSL-C', 'U-1', 'Lazer "
                        "Yazıcı')"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, URUN_KODU, BELGE_NO, TARIH, "
                        "TEKNISYEN, TESLIME_HAZIR, NET_UCRET) VALUES (98001, 'TSL-C', 0, 'U-1', 'SRV-01', "
                        "'2024-03-04', 'Mehmet Usta', 'F', 450)"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, URUN_KODU, BELGE_NO, TARIH, "
                        "TESLIME_HAZIR) VALUES (98002, 'TSL-D', 0, 'U-1', 'HZR-02', '2024-03-05', 'T')"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, URUN_KODU, BELGE_NO, TARIH, "
                        "TESLIME_HAZIR, TESLIM_TARIHI) VALUES (98003, 'TSL-C', 0, 'U-1', 'TSL-03', "
                        "'2024-02-20', 'T', '2024-03-06 15:00')"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, BELGE_NO, TARIH, GORUSULEN_KISI, "
                        "SIKAYETLER) VALUES (98004, 'TSL-C', 1, 'CGR-04', '2024-03-07', 'Zeynep Hanım', "
                        "'Ağ kurulumu')"),
         QStringLiteral("INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, BELGE_NO, TARIH, GORUSULEN_KISI, "
                        "ACIKLAMA, TESLIM_TARIHI) VALUES (98005, 'TSL-D', 1, 'CGR-05', '2024-03-08', 'Ali "
                        "Bey', 'Kapandı', '2024-03-09')"),
         QStringLiteral(
             "INSERT INTO TS_SERVIS (ID, CARI_KOD, ISLEM_TURU, BELGE_NO, TARIH, GORUSULEN_KISI, "
             "ACIKLAMA) VALUES (98006, 'TSL-C', 2, 'UZK-06', '2024-03-10', 'Selin Hanım', 'E-posta "
             "ayarı')")});
}

// Adds to the print fixture what the lists need: the data layer, a default design component and
// the sample records. It also owns the list screens that the tests open.
class ServisListeBaskilari : public ServisBaskilari {
protected:
    void SetUp() override {
        ServisBaskilari::SetUp();
        // The data layer is started once per process; a later test finds it present and leaves it
        // alone.
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        // The previous default is kept and put back in TearDown, because fTasarim dies with this
        // fixture while the global lives on.
        fEskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = &fTasarim;
        ListeKayitlari(Db());
    }
    void TearDown() override {
        // The lists go before the base class clears the database and the preview, and before the
        // default design component is switched back, since they may still refer to these.
        for (QWidget* w : fListeler)
            delete w;
        VeriTasarimi::VarsayilanVeriTasarimi = fEskiTasarim;
        ServisBaskilari::TearDown();
    }
    // Makes a new list screen at each call, unlike Ekran(), and notes it in fListeler for
    // TearDown. The list is shown but not yet filled; the caller sets its filters and then calls
    // ListeyiHazirla.
    TTeknikServisListeTabani* Liste(TeknikServis::TListeTuru Tur) {
        auto* l = qobject_cast<TTeknikServisListeTabani*>(TeknikServisListesi(Tur).Olustur());
        fListeler << l;
        l->resize(1300, 800);
        l->show();
        QApplication::processEvents();
        return l;
    }
    // The list printed with its print command (or its "Yazdır" button); the PDF's text.
    QString ListeYazdir(TTeknikServisListeTabani* L, const QString& Pdf, bool Dugmeyle = false) {
        // Both ways have to end in the same print, so the checks below apply to either.
        if (Dugmeyle)
            L->DugmeBul(QStringLiteral("btnYazdir"))->click();
        else
            L->FrameKontrol1->Yazdir();
        EXPECT_EQ(fEkran.Al().join(u'\n'), QString());
        // Shows that the preview was given the list's own report name. For the list of all calls
        // that is "Teknik Servis Tüm Çağrılar.fr3", the file name a firm's design has to bear.
        EXPECT_EQ(fOnizleme->RaporDosyaAdi, L->FrameKontrol1->RaporAdi + QStringLiteral(".fr3"));
        const QString pdf = fKlasor.filePath(Pdf);
        EXPECT_TRUE(fOnizleme->DisaAktar(pdf, false));
        return PdfMetni(pdf);
    }
    VeriTasarimi::TVeriTAsarimi* fEskiTasarim = nullptr;
    QList<QWidget*> fListeler;
};

// Each list prints its own title and only its own rows, without a filter line while no filter is
// set; an empty range never prints as a date.
TEST_F(ServisListeBaskilari, HerListeKendiBasligiVeSatirlariylaBasilir) {
    // One row per list. Yap is a function, so a list is created when its turn comes and not while
    // the table is built. Var has to be in the print and Yok must not be. Example: 98005 has a
    // delivery date, so CGR-05 is expected among the delivered records although it is a call,
    // while CGR-04 is not.
    const struct {
        std::function<TTeknikServisListeTabani*()> Yap;
        const char* Baslik;
        QStringList Var, Yok;
    } durumlar[] = {
        {[this] { return Liste(TeknikServis::ltTumIsler); },
         "TEKNİK SERVİS ÜRÜNLER LİSTESİ",
         {"SRV-01", "HZR-02", "TSL-03", "CGR-04", "UZK-06", "Lazer Yazıcı", "06.03.2024"},
         {}},
        {[this] { return Liste(TeknikServis::ltServistekiler); },
         "SERVİSTEKİ ÜRÜNLER LİSTESİ",
         {"SRV-01", "Deniz Bilgisayar Ltd.", "450,00"},
         {"HZR-02", "TSL-03", "CGR-04", "UZK-06"}},
        {[this] { return Liste(TeknikServis::ltHazirBekleyenler); },
         "TESLİME HAZIR ÜRÜNLER LİSTESİ",
         {"HZR-02", "Kaya Büro"},
         {"SRV-01", "TSL-03", "CGR-04"}},
        {[this] { return Liste(TeknikServis::ltTeslimEdilenler); },
         "TESLİM EDİLEN ÜRÜNLER LİSTESİ",
         {"TSL-03", "06.03.2024", "CGR-05"},
         {"SRV-01", "HZR-02", "CGR-04"}},
        {[this] { return Liste(TeknikServis::ltBekleyenCagrilar); },
         "BEKLEYEN ÇAĞRILAR LİSTESİ",
         {"Zeynep Hanım", "Ağ kurulumu"},
         {"Ali Bey", "Selin Hanım", "Lazer Yazıcı"}},
        {[this] { return Liste(TeknikServis::ltTumCagrilar); },
         "TÜM ÇAĞRILAR LİSTESİ",
         {"Zeynep Hanım", "Ali Bey", "09.03.2024"},
         {"Selin Hanım"}},
        {[this] { return Liste(TeknikServis::ltUzakYardimlar); },
         "UZAKTAN YARDIMLAR LİSTESİ",
         {"Selin Hanım", "E-posta ayarı"},
         {"Zeynep Hanım", "Ali Bey"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Baslik);
        TTeknikServisListeTabani* l = d.Yap();
        // The list has to be prepared before it is printed; this also confirms that its query ran
        // without a filter set.
        ASSERT_TRUE(l->ListeyiHazirla());
        const QString metin = ListeYazdir(l, QStringLiteral("liste.pdf"));
        EXPECT_TRUE(metin.contains(QString::fromUtf8(d.Baslik))) << metin.toStdString();
        for (const QString& var : d.Var)
            EXPECT_TRUE(metin.contains(var)) << var.toStdString() << "\n" << metin.toStdString();
        for (const QString& yok : d.Yok)
            EXPECT_FALSE(metin.contains(yok)) << yok.toStdString() << "\n" << metin.toStdString();
        // 30.12.1899 is how a zero TDateTime prints, so finding it would mean an empty range was
        // formatted as a date. The others are captions of filter lines, and no filter is set here.
        for (const char* yok : {"30.12.1899", "Alınan Tarih:", "Tarih Aralığı:", "Cari Hesap:"})
            EXPECT_FALSE(metin.contains(QString::fromUtf8(yok))) << yok << "\n" << metin.toStdString();
    }
}

// The preview's e-mail recipients as the program hands them over.
struct TAlicilar final : MurvaDB::TKayitIslemleriArayuzu {
    // Registers itself while it lives, so a test declares one before printing and keeps it until
    // the recipients have been checked.
    TAlicilar() { MurvaDB::KayitIslemleriArayuzunuAyarla(this); }
    ~TAlicilar() override { MurvaDB::KayitIslemleriArayuzunuAyarla(nullptr); }
    void FormuTemizle(QObject*) override {}
    void FormuModalGoster(QObject*) override {}
    void AktifEditoruKaydet() override {}
    // Replaces the earlier addresses instead of adding to them, so Liste holds those of the latest
    // call.
    void OnizlemePostaAlicilariniAyarla(const QList<Kitaplik::TPostaAlicisi>& A) override {
        Liste.clear();
        for (const Kitaplik::TPostaAlicisi& p : A)
            Liste << p.EPosta;
    }
    QStringList Liste;
};

// The filters that are set print under the title, a half-open range with its one date; the typed
// account's e-mail address goes to the preview's recipients.
TEST_F(ServisListeBaskilari, DoluFiltrelerBaslikAltindaBasilir) {
    TAlicilar alicilar;
    auto* l = Liste(TeknikServis::ltTumIsler);
    // The filters narrow six records to one. All six were taken in between 1 February and 31
    // March. Delivered from 6 March on leaves 98003 and 98005, and the account TSL-C leaves 98003,
    // whose number is TSL-03.
    l->aAlinan->SetDonem(MurvaExpress::tadOzelTarih);
    l->aAlinan->SetBaslangic(TDateTime::fromQDate(QDate(2024, 2, 1)));
    l->aAlinan->SetBitis(TDateTime::fromQDate(QDate(2024, 3, 31)));
    l->aTeslimEdilen->SetDonem(MurvaExpress::tadOzelTarih);
    l->aTeslimEdilen->SetBaslangic(TDateTime::fromQDate(QDate(2024, 3, 6)));
    // An empty end date leaves the range open. The print is then expected to show the start alone,
    // with no second date.
    l->aTeslimEdilen->SetBitis(TDateTime());
    l->aCariKodu->setFocus();
    l->aCariKodu->SetEditText(QStringLiteral("TSL-C"));
    // Setting the text does not leave the field, so the exit handler is called by hand. It looks
    // the account up; the title checked next shows that the code was found.
    l->aCariKodu->OnExit(l->aCariKodu);
    ASSERT_EQ(l->aCariUnvani->Caption(), u"Deniz Bilgisayar Ltd.");
    ASSERT_TRUE(l->ListeyiHazirla());
    ASSERT_EQ(l->Grid()->RecordCount(), 1); // delivered within the range and of the account
    const QString metin = ListeYazdir(l, QStringLiteral("filtreli.pdf"));
    // simplified() turns each run of blanks and line breaks into one space. Caption and dates can
    // be separate pieces of text in the PDF, so their spacing is not fixed.
    for (const char* var :
         {"TEKNİK SERVİS ÜRÜNLER LİSTESİ", "Alınan Tarih: 01.02.2024 31.03.2024",
          "Teslim Edildiği Tarih: 06.03.2024", "Cari Hesap: Deniz Bilgisayar Ltd.", "TSL-03"})
        EXPECT_TRUE(metin.simplified().contains(QString::fromUtf8(var))) << var << "\n"
                                                                         << metin.toStdString();
    // This third date filter was left untouched, so its line must be missing even though the two
    // others are printed.
    EXPECT_FALSE(metin.contains(QStringLiteral("Teslim Edilecek Tarih:"))) << metin.toStdString();
    // The address comes from the account's EPOSTA field, found through the code typed into the
    // filter.
    EXPECT_EQ(alicilar.Liste, QStringList{QStringLiteral("servis@deniz.com.tr")});
}

// A design the firm stored under the list's report name is printed as it is, with the variables;
// the list's own print button goes the same way.
TEST_F(ServisListeBaskilari, KayitliListeTasarimiDegiskenlerleBasilir) {
    {
        report::Report r;
        report::Band* band =
            r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
        auto* t = band->add<report::TextView>(QStringLiteral("Memo1"));
        // Prints nothing but variables, no rows, so the test can tell this design from the
        // built-in list. As in the order test, the block closes the file before the print.
        t->Text = QStringLiteral("Firmamızın listesi: [RaporAdi] / [TarihAraligi] / [CariKodu]");
        t->setRect(QRectF(0, 0, 190, 6));
        QDir().mkpath(fKlasor.path() + QStringLiteral("/Raporlar"));
        QFile dosya(fKlasor.path() + QStringLiteral("/Raporlar/Teknik Servis Tüm Çağrılar.fr3"));
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(r.saveToXml());
    }
    auto* l = Liste(TeknikServis::ltTumCagrilar);
    l->aAlinan->SetDonem(MurvaExpress::tadOzelTarih);
    l->aAlinan->SetBaslangic(TDateTime::fromQDate(QDate(2024, 3, 1)));
    l->aAlinan->SetBitis(TDateTime::fromQDate(QDate(2024, 3, 31)));
    ASSERT_TRUE(l->ListeyiHazirla());
    // The last argument prints with the list's button instead of the frame's command.
    const QString metin = ListeYazdir(l, QStringLiteral("tasarim-liste.pdf"), true);
    // RaporAdi gives the list's title here, not the file name. The range is joined with a dash,
    // and since no account is typed, CariKodu is empty and the text ends at the slash.
    EXPECT_TRUE(metin.simplified().contains(
        QStringLiteral("Firmamızın listesi: TÜM ÇAĞRILAR LİSTESİ / 01.03.2024 - 31.03.2024 /")))
        << metin.toStdString();
    // The name is in a record of this list, so finding it would mean the built-in layout's rows
    // were printed.
    EXPECT_FALSE(metin.contains(QStringLiteral("Zeynep Hanım"))) << metin.toStdString();
}

// Preparing again finds the focused record by its id.
TEST_F(ServisListeBaskilari, YenidenHazirlamaOdaklanilanKaydiKorur) {
    auto* l = Liste(TeknikServis::ltTumIsler);
    ASSERT_TRUE(l->ListeyiHazirla());
    ASSERT_EQ(l->Grid()->RecordCount(), 6);
    // A record away from the top, so that a list which falls back to its first row after preparing
    // would be noticed.
    l->Grid()->SetFocusedRecordIndex(2);
    const int id = l->OdakDegeri(QStringLiteral("ID")).toInt();
    // Changes the date of another record from 4 March to 1 April, which can move the rows. Keeping
    // just the row number could then end on a different record.
    Calistir(Db(), {QStringLiteral("UPDATE TS_SERVIS SET TARIH = '2024-04-01' WHERE ID = 98001")});
    ASSERT_TRUE(l->ListeyiHazirla());
    EXPECT_EQ(l->OdakDegeri(QStringLiteral("ID")).toInt(), id);
    // Makes sure the focused record is not the one whose date was changed, since the test is about
    // a record that others move around.
    EXPECT_NE(id, 98001);
}

// The service report's texts keep their size, weight, wrap, alignment and format: the firm's
// title large, long texts wrapping and growing, dates and amounts in their formats, the parts'
// amounts on the right.
TEST(ServisFormTasarimi, MetinlerGorunumleriniKorur) {
    // Needs neither fixture nor database: the built-in layout is created in memory and its text
    // objects are examined, without printing.
    FrxCxReport::TfrxcxReport r;
    ASSERT_TRUE(TeknikServisBaskiTasarimi::VarsayilanTasarim(r, TeknikServisBaskiTasarimi::sfServisRaporu));
    // Each entry pairs an object name with its look in the notation of MetinGorunumu. The strings
    // are compared whole, so a word left out is a check too: "8pt" fails if the text becomes bold
    // or starts to wrap. lParca4 and dParca4 are caption and value of one column, so both have to
    // be aligned right.
    const std::pair<const char*, const char*> metinler[] = {
        {"mFirmaUnvani", "bold 11pt wrap"},
        {"mFirmaAdresi", "8pt wrap"},
        {"mFirmaTelefon", "8pt"},
        {"mFormBasligi", "bold 13pt wrap right"},
        {"lKayit1", "bold 8.5pt"},
        {"dKayit0", "8.5pt"},
        {"dKayit1", "8.5pt date:dd.mm.yyyy"},
        {"lCari", "bold 8pt"},
        {"mCariUnvani", "bold 9pt"},
        {"lURUN_KODU0", "bold 8.5pt"},
        {"d4", "8.5pt wrap stretch"},
        {"d5", "8.5pt wrap stretch"},
        {"d10", "8.5pt date:dd.mm.yyyy"},
        {"d11", "8.5pt number:#,##0.00"},
        {"lParca0", "bold 8pt"},
        {"dParca0", "8pt"},
        {"lParca4", "bold 8pt right"},
        {"dParca4", "8pt right number:#,##0.00"},
        {"lTeslimEdenImza", "bold 8.5pt"},
        {"mSayfa", "7.5pt right"},
    };
    for (const auto& [ad, gorunum] : metinler)
        EXPECT_EQ(MetinGorunumu(r.find<report::TextView>(QString::fromLatin1(ad))),
                  QString::fromUtf8(gorunum))
            << ad;
    // The call's form: its request wraps and grows, its fee is a plain amount.
    FrxCxReport::TfrxcxReport c;
    // A second report object keeps the two forms apart, because they share object names. The
    // numbers behind d differ in meaning: the amount is d11 in the service report and d9 in the
    // call.
    ASSERT_TRUE(TeknikServisBaskiTasarimi::VarsayilanTasarim(c, TeknikServisBaskiTasarimi::sfCagri));
    EXPECT_EQ(MetinGorunumu(c.find<report::TextView>(QStringLiteral("d4"))),
              QStringLiteral("8.5pt wrap stretch"));
    EXPECT_EQ(MetinGorunumu(c.find<report::TextView>(QStringLiteral("d9"))),
              QStringLiteral("8.5pt number:#,##0.00"));
}

} // namespace
