// The project component: forms opened into a work area and the form to return to, broadcasts to
// the open forms, language files, the navigation bar, ribbon tabs of modules and stored entries.
#include "ui/framework/MurvaProje.h"

#include "platform/ui/LayoutControl.h"
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace MurvaExpress;

class TFormA : public QWidget {
    Q_OBJECT
public:
    // The component is a child of the form and is freed with it. The classes below inherit it, so
    // each of the test forms has exactly one from its constructor.
    TFormA() { Kontrol = new TMurvaForm(this); }
    TMurvaForm* Kontrol;
};
class TFormB : public TFormA {
    Q_OBJECT
};
class TFormC : public TFormA {
    Q_OBJECT
};
class TMenuAna : public TFormA {
    Q_OBJECT
public:
    // The object name starts with "Menu_" in mixed case, while the form is opened by its class
    // name as "MenuAna". The exclusion from going back therefore looks at the object name and
    // ignores case.
    TMenuAna() { setObjectName(QStringLiteral("Menu_Ana")); }
};
class TKasaFormu : public TFormA {
    Q_OBJECT
};

namespace {

class MurvaProjeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forms are opened by name, which works only for registered classes. This runs before each
        // test, so registering a class again has to be harmless.
        for (const TFrameSinifi* s : {&FrameSinifi<TFormA>(), &FrameSinifi<TFormB>(), &FrameSinifi<TFormC>(),
                                      &FrameSinifi<TMenuAna>(), &FrameSinifi<TKasaFormu>()})
            FrameSinifiKaydet(*s);
        Alan.resize(640, 480);
        // The work area has to be visible itself, otherwise a form opened in it would never report
        // as visible.
        Alan.show();
        Proje = std::make_unique<TMurvaProje>(&Alan);
        Proje->CalismaAlani = &Alan;
    }
    void TearDown() override {
        // Open forms go first, while the project they were opened in still exists. The project
        // follows, and the work area goes last as the earlier member.
        for (QWidget* f : Proje->AcikFormlar())
            delete f;
        Proje.reset();
    }
    QWidget Alan;
    std::unique_ptr<TMurvaProje> Proje;
};

TEST_F(MurvaProjeTest, FormAcVeDonulecekForm) {
    EXPECT_EQ(AktifProje(), Proje.get());
    QStringList acilan;
    // Called with the name as each form is opened. The last parameter is the consent, which a
    // handler can set to false to refuse.
    Proje->OnFormAc = [&](const QString& ad, TMurvaFormBaglantisi*, bool&) { acilan << ad; };
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    QWidget* a = Proje->AktifForm;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QStringLiteral("FormA"));
    EXPECT_EQ(a->parentWidget(), &Alan);
    // The form is placed inside the work area and stretched to its full size.
    EXPECT_EQ(a->size(), Alan.size());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Proje->AktifMurvaForm, static_cast<TFormA*>(a)->Kontrol);
    // The flag is up only while a form is being opened and must be down again afterwards.
    EXPECT_FALSE(Proje->FormAciliyor());

    // Opening another form makes A the one to return to, also when A itself is opened again.
    ASSERT_TRUE(Proje->FormAc(&FrameSinifi<TFormB>(), false));
    // One form shows at a time: opening B hides A without freeing it, and A is remembered as the
    // one to go back to.
    EXPECT_EQ(Proje->OncekiAktifForm(), a);
    EXPECT_FALSE(a->isVisible());
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    EXPECT_EQ(Proje->AktifForm, a); // the same instance again
    EXPECT_EQ(Proje->OncekiAktifForm()->objectName(), QStringLiteral("FormB"));
    // A was already active, so A itself becomes the form to return to and B is forgotten.
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    EXPECT_EQ(Proje->OncekiAktifForm(), a);

    // A "menu_" form never becomes the form to return to.
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("MenuAna"), nullptr, false));
    EXPECT_EQ(Proje->OncekiAktifForm(), a);
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormB"), nullptr, false));
    // The form left here is the menu, which is not recorded, so the entry from before it stands.
    EXPECT_EQ(Proje->OncekiAktifForm(), a);
    // Going back skips the menu and leads from B to A, which is shown again.
    Proje->OncekiEkranaDon();
    EXPECT_EQ(Proje->AktifForm, a);
    EXPECT_TRUE(a->isVisible());

    // Hidden: no event, the active form stays, the new form is made but not shown.
    acilan.clear();
    // The last argument asks for a hidden opening.
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormC"), nullptr, false, nullptr, true));
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_EQ(Proje->AktifForm, a);
    // The form is found among the open ones by its class, although it was never shown or active.
    QWidget* c = Proje->AcikFormBul(&FrameSinifi<TFormC>());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isVisible());

    // Unknown names and refusals open nothing.
    EXPECT_FALSE(Proje->FormAc(QStringLiteral("Yok"), nullptr, false));
    Proje->OnFormAc = [](const QString&, TMurvaFormBaglantisi*, bool& onay) { onay = false; };
    // Refused by the handler, even though FormB already exists and could simply be shown again.
    EXPECT_FALSE(Proje->FormAc(QStringLiteral("FormB"), nullptr, false));
    EXPECT_EQ(Proje->AktifForm, a);
}

TEST_F(MurvaProjeTest, YayinlarVeGizliFormlar) {
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    // Opened hidden, so it receives broadcasts but has to keep the deferred kinds.
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("KasaFormu"), nullptr, false, nullptr, true));
    auto* a = static_cast<TFormA*>(Proje->AcikFormBul(&FrameSinifi<TFormA>()));
    auto* kasa = static_cast<TFormA*>(Proje->AcikFormBul(&FrameSinifi<TKasaFormu>()));
    auto* ikinci = new TMurvaForm(a); // only the first component of a form is told
    QStringList gunluk;
    for (auto [ad, m] :
         {std::pair{"A", a->Kontrol}, std::pair{"Kasa", kasa->Kontrol}, std::pair{"ikinci", ikinci}}) {
        const QString s = QString::fromLatin1(ad);
        // The name is captured by value because it is a local of the loop body and is gone by the
        // time the handlers run.
        m->Olaylar.OnFirmaDegisti = [&gunluk, s] { gunluk << s + QStringLiteral(":Firma"); };
        m->Olaylar.OnYazarKasaDegisti = [&gunluk, s] { gunluk << s + QStringLiteral(":YazarKasa"); };
        m->Olaylar.OnYilDegisti = [&gunluk, s] { gunluk << s + QStringLiteral(":Yil"); };
    }
    Proje->YilDegisti();
    // A year change is not deferred, so the hidden form answers too. The second component on form
    // A stays silent.
    EXPECT_EQ(gunluk, (QStringList{QStringLiteral("A:Yil"), QStringLiteral("Kasa:Yil")}));
    gunluk.clear();
    Proje->FirmaDegisti(); // the hidden form keeps it for its next show
    // A company change brings the cash register notice with it on the visible form, with no
    // separate broadcast.
    EXPECT_EQ(gunluk, (QStringList{QStringLiteral("A:Firma"), QStringLiteral("A:YazarKasa")}));
    EXPECT_TRUE(kasa->Kontrol->FirmaDegisikligiBekliyor());
    gunluk.clear();
    // The argument names a class to pass over. The first call skips the cash form and reaches A;
    // the second skips TFormA and with it TKasaFormu, which derives from it. That leaves one
    // entry.
    Proje->YazarKasaDegisti(&TKasaFormu::staticMetaObject);
    Proje->YazarKasaDegisti(&TFormA::staticMetaObject); // skips its descendants too
    EXPECT_EQ(gunluk, QStringList{QStringLiteral("A:YazarKasa")});
    gunluk.clear();
    // The notices kept since the company change now run, in the same order as on the visible form.
    kasa->show();
    EXPECT_EQ(gunluk, (QStringList{QStringLiteral("Kasa:Firma"), QStringLiteral("Kasa:YazarKasa")}));
}

TEST_F(MurvaProjeTest, DilDosyasi) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    Proje->ProgramKlasoru = klasor.path() + u'/';
    ASSERT_TRUE(QDir(klasor.path()).mkdir(QStringLiteral("Languages")));
    QFile f(klasor.path() + QStringLiteral("/Languages/Turkce.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Five lines, the text in UTF-8. "a|b|c" gives the value "b", the third line has no separator,
    // the fourth is empty, and "bos|" has an empty value. That makes 3 entries and 1 reported
    // line.
    f.write("a|b|c\r\nKayit_Basligi|Kay\xC4\xB1t Ba\xC5\x9Fl\xC4\xB1\xC4\x9F\xC4\xB1\r\nbozuk "
            "satir\r\n\r\nbos|\r\n");
    f.close();
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    int bildirim = 0;
    static_cast<TFormA*>(Proje->AktifForm.data())->Kontrol->Olaylar.OnDilDegisti = [&] { ++bildirim; };

    EXPECT_TRUE(Proje->DilYukle(QStringLiteral("Turkce.lng"))); // the extension becomes .txt
    EXPECT_EQ(Proje->DilDegeri(QStringLiteral("a")), QStringLiteral("b"));
    // Names are looked up without regard to case.
    EXPECT_EQ(Proje->DilDegeri(QStringLiteral("KAYIT_BASLIGI")), QStringLiteral("Kayıt Başlığı"));
    EXPECT_EQ(Proje->DilDegeri(QStringLiteral("bos")), QString());
    // The entry with an empty value is counted, although DilDegeri returns the same empty text for
    // it as for an unknown name.
    EXPECT_EQ(Proje->DilDegerleri().size(), 3u);
    // The line number counts from 1. The empty fourth line is skipped without being reported.
    EXPECT_EQ(Proje->DilHatalari(),
              QStringList{QStringLiteral(
                  "Turkce.txt dosyasının 3. satırı atlandı: \"|\" ile ayrılmış ad ve değer yok.")});
    EXPECT_EQ(bildirim, 1);

    // The same file in code page 1254.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The byte FD cannot occur in UTF-8, so this content can only be read correctly as code page
    // 1254. Opening the file for writing has emptied it first.
    f.write("Kayit_Basligi|Kay\xFDt Ba\xFEl\xFD\xF0\xFD\r\n");
    f.close();
    Proje->DilYukle(QStringLiteral("Turkce"));
    EXPECT_EQ(Proje->DilDegeri(QStringLiteral("kayit_basligi")), QStringLiteral("Kayıt Başlığı"));

    // A missing file leaves the table empty (the built-in texts stay) and still tells the forms.
    EXPECT_TRUE(Proje->DilYukle(QStringLiteral("Yok")));
    EXPECT_TRUE(Proje->DilDegerleri().empty());
    EXPECT_EQ(Proje->DilDegeri(QStringLiteral("a")), QString());
    // Three loads, three notices: the failed one counts like the others, so forms can go back to
    // their built-in texts.
    EXPECT_EQ(bildirim, 3);
}

TEST_F(MurvaProjeTest, GezintiCubugu) {
    TdxNavBar bar;
    Proje->NavBar = &bar;
    QObject aksiyonlar;
    // A plain object serves as the action list; the order of its children is the order the bar
    // follows.
    Proje->ActionList = &aksiyonlar;
    auto* kayit = new QAction(QStringLiteral("Kaydet"), &aksiyonlar);
    auto* yeni = new QAction(QStringLiteral("Yeni"), &aksiyonlar); // later in the list: sorted after Kaydet
    // Entered in the reverse of the list order, so a bar that followed this map or the order of
    // the handlers would fail the check below.
    Proje->IslemAksiyonlari[kkYeni] = yeni;
    Proje->IslemAksiyonlari[kkKayit] = kayit;
    // Made before it is opened, because its commands must be in place when the bar is built. The
    // object name lets FormAc find this instance instead of making another.
    auto* a = static_cast<TFormA*>(FrameSinifi<TFormA>().Olustur());
    a->setObjectName(QStringLiteral("FormA"));
    // An empty handler is enough, since having one is what marks the command as used.
    a->Kontrol->Islemler()->Yeni()->OnGerceklestir = [] {};
    a->Kontrol->Islemler()->Kayit()->OnGerceklestir = [] {};
    a->Kontrol->Islemler()->Sil()->OnGerceklestir = [] {}; // no action: a separator
    auto* ozel = new TOzelIslem(a);
    auto* rapor = new QAction(QStringLiteral("Ekstre"), a);
    // This property picks the group of the bar. It is also the name under which the group is
    // looked up below.
    rapor->setProperty("Kategori", QStringLiteral("Raporlar"));
    ozel->SetAksiyon(rapor);
    ozel->OnGerceklestir = [] {};
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    ASSERT_EQ(bar.Groups().size(), 2);
    const TdxNavBarGroup* islemler = bar.FindGroup(QStringLiteral("Islemler"));
    ASSERT_NE(islemler, nullptr);
    EXPECT_EQ(islemler->Caption(), QStringLiteral("İşlemler"));
    // Two actions and the separator for the delete command make 3 links.
    ASSERT_EQ(islemler->LinkCount(), 3);
    EXPECT_EQ(islemler->Link(0)->Tag, 1); // the separator, which has no place in the action list
    EXPECT_EQ(islemler->Link(1)->Action(), kayit);
    EXPECT_EQ(islemler->Link(2)->Action(), yeni);
    const TdxNavBarGroup* raporlar = bar.FindGroup(QStringLiteral("Raporlar"));
    ASSERT_NE(raporlar, nullptr);
    EXPECT_EQ(raporlar->Link(0)->Action(), rapor);
}

TEST_F(MurvaProjeTest, ModulSekmeleriVeRibbonModalForm) {
    TdxRibbon ribbon;
    ribbon.AddTab(QStringLiteral("tabGenel"), QStringLiteral("GENEL"));
    TdxRibbonTab* stok = ribbon.AddTab(QStringLiteral("tabStok"), QStringLiteral("STOK"));
    TdxRibbonTab* kasa = ribbon.AddTab(QStringLiteral("tabKasa"), QStringLiteral("KASA"));
    bool orjinal = false;
    // Set before the project takes over the ribbon, to show that the project still calls a handler
    // it finds there.
    ribbon.OnTabChanging = [&](TdxRibbonTab*, bool&) { orjinal = true; };
    Proje->SetRibbon(&ribbon);
    Proje->AnaForm = &Alan;
    TMurvaModul* m = Proje->Moduller().Add();
    m->ModulID = Proje->SiradakiModulID();
    // Written in capitals on purpose: the tab is named "tabStok", and the two must match
    // regardless of case.
    m->SekmeAdi = QStringLiteral("TABSTOK");
    m->DefaultFormAdi = QStringLiteral("FormA");
    TMurvaModul* k = Proje->Moduller().Add();
    k->ModulID = Proje->SiradakiModulID();
    k->SekmeAdi = QStringLiteral("tabKasa");
    k->DefaultFormAdi = QStringLiteral("FormA");
    k->SonFormAdi = QStringLiteral("KasaFormu"); // preferred to the default
    TMurvaFormBaglantisi* b = Proje->Formlar().Add();
    b->FormAdi = QStringLiteral("FormB");
    // The module number ties the form to the module, which in turn names the tab.
    b->ModulID = m->ModulID;

    // Changing the tab opens a form: the module has no last form yet, so its default is used.
    ASSERT_TRUE(ribbon.SetActiveTab(stok));
    EXPECT_TRUE(orjinal);
    EXPECT_EQ(Proje->AktifForm->objectName(), QStringLiteral("FormA"));
    ASSERT_TRUE(ribbon.SetActiveTab(kasa));
    EXPECT_EQ(Proje->AktifForm->objectName(), QStringLiteral("KasaFormu"));
    // Opening a linked form selects its module's tab and becomes the module's last form.
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormB"), nullptr, false));
    // The cash tab was active before, so opening the form moved the ribbon as well. That tab
    // change must not open the module's default form over the one asked for.
    EXPECT_EQ(ribbon.ActiveTab(), stok);
    EXPECT_EQ(m->SonFormAdi, QStringLiteral("FormB"));

    // While a ribbon-modal form is open no tab change is allowed, even when the ribbon's own handler allows
    // it.
    ASSERT_TRUE(Proje->Ribbon_ModalFormAc(QStringLiteral("FormC")));
    EXPECT_TRUE(Proje->Ribbon_ModalFormAcik);
    EXPECT_EQ(Proje->AktifForm->objectName(), QStringLiteral("FormB")); // a modal form is not the active one
    // The change is refused and the earlier tab stays. Once the modal form is closed, the same
    // call succeeds.
    EXPECT_FALSE(ribbon.SetActiveTab(kasa));
    EXPECT_EQ(ribbon.ActiveTab(), stok);
    Proje->Ribbon_ModalFormKapat();
    EXPECT_FALSE(Proje->Ribbon_ModalFormAcik);
    EXPECT_TRUE(ribbon.SetActiveTab(kasa));

    // The second argument lists the tabs left out of the change, so only the stock tab is hidden.
    Proje->ModulSekmeleriVisible(false, {kasa});
    EXPECT_FALSE(stok->TabVisible());
    EXPECT_TRUE(kasa->TabVisible());
    // Both ways of showing forms are reported because the project has a work area and a ribbon.
    EXPECT_EQ(Proje->PencereSistemi(), (TMurvaProjePencereSistemi{ppsCalismaAlani, ppsRibbon}));
}

TEST_F(MurvaProjeTest, SaklananGirdilerKarisikMetinBiciminde) {
    // Eight digits per byte, different every time, read back whole.
    const QByteArray metin("Kavlor \xDE"
                           "ube 2026");
    const QByteArray bir = KarisikMetinUret(metin), iki = KarisikMetinUret(metin);
    // 16 bytes become 128 digits.
    EXPECT_EQ(bir.size(), metin.size() * 8);
    EXPECT_NE(bir, iki);
    for (char c : bir)
        EXPECT_TRUE(c >= '0' && c <= '9');
    EXPECT_EQ(KarisikMetinCoz(bir), metin);
    EXPECT_EQ(KarisikMetinCoz(iki), metin);
    // One digit short, a letter among the digits, and a text of the right length and only digits
    // that is refused all the same. Bad input ends in an exception and not in partial text.
    for (const QByteArray& bozuk :
         {QByteArray("1234567"), QByteArray("1234567a"), QByteArray("9999000000000000")})
        EXPECT_THROW(KarisikMetinCoz(bozuk), std::invalid_argument) << bozuk.constData();

    TMurvaModul* m = Proje->Moduller().Add();
    m->ModulID = 7;
    m->ModulAdi = QStringLiteral("Stok Yönetimi");
    m->SekmeAdi = QStringLiteral("tabStok");
    TMurvaFormBaglantisi* b = Proje->Formlar().Add();
    b->FormAdi = QStringLiteral("StokKarti");
    b->ModulID = 7;
    b->FormID = 1201;
    b->FormBasligi = QStringLiteral("Stok Kartı");
    b->OzelKod3 = QStringLiteral("Ç");
    Proje->ProgramID = 42;
    Proje->Version = {3, 1, 207, 5, TDateTime(46000.0)};
    // Moves the counter to 1. The module number 7 was set by hand and does not affect it, which
    // the check of SonModulID relies on.
    Proje->SiradakiModulID();
    const QJsonObject kayit = Proje->Kaydet();
    EXPECT_EQ(kayit[QStringLiteral("Data2")].toArray().size(), 1);
    EXPECT_EQ(kayit[QStringLiteral("Data9")].toDouble(), 46000.0);
    // Only the number, name and tab were set on the module; the record has no key for this value.
    EXPECT_FALSE(kayit[QStringLiteral("Data1")].toArray()[0].toObject().contains(QStringLiteral("Data4")));

    TMurvaProje okunan;
    // A starting value that can be told from the 42 in the record, so the check can see whether
    // the bad entry was passed over.
    okunan.ProgramID = -1;
    QJsonObject bozukKayit = kayit;
    bozukKayit[QStringLiteral("Data3")] = QStringLiteral("12x"); // a bad entry keeps the previous value
    okunan.Oku(bozukKayit);
    // The damaged entry is skipped by itself; the remaining ones are still read, as the checks
    // below show.
    EXPECT_EQ(okunan.ProgramID, -1);
    EXPECT_EQ(okunan.SonModulID(), 1);
    EXPECT_EQ(okunan.Version.Build, 207);
    EXPECT_EQ(okunan.Version.Tarih.value, 46000.0);
    ASSERT_EQ(okunan.Moduller().Count(), 1);
    EXPECT_EQ(okunan.Moduller().Items(0)->ModulAdi, QStringLiteral("Stok Yönetimi"));
    EXPECT_EQ(okunan.Moduller().Items(0)->ModulID, 7);
    ASSERT_EQ(okunan.Formlar().Count(), 1);
    const TMurvaFormBaglantisi* ob = okunan.Formlar().Items(0);
    EXPECT_EQ(ob->FormBasligi, QStringLiteral("Stok Kartı"));
    EXPECT_EQ(ob->FormID, 1201);
    EXPECT_EQ(ob->OzelKod3, QStringLiteral("Ç"));
    // The link to the owning project is not part of the stored values; it is set to the project
    // that reads them.
    EXPECT_EQ(ob->Proje, &okunan);
    EXPECT_EQ(okunan.Formlar().Bul(QStringLiteral("STOKKARTİ")), ob); // Turkish case: I is the capital of ı
    EXPECT_EQ(okunan.Moduller().Bul(QStringLiteral("STOK YÖNETİMİ")), okunan.Moduller().Items(0));
    EXPECT_NE(AktifProje(), &okunan); // the first project stays the current one
}

TEST_F(MurvaProjeTest, HizliYardimProjeninYardimBileseninde) {
    TcxRichEdit yardim;
    QStringList satirlar;
    QWidget ana;
    QFont anaFont(QStringLiteral("DejaVu Sans"));
    anaFont.setPointSize(10);
    ana.setFont(anaFont);
    Proje->AnaForm = &ana;
    Proje->SetIpucuBileseni(&yardim);
    Proje->IpucuSatirlari = &satirlar;
    // Red becomes blue, with all six numbers in a single comma list.
    Proje->DegisecekHizliYardimRenkleri = {QStringLiteral("255,0,0,0,0,255")};
    auto* a = static_cast<TFormA*>(FrameSinifi<TFormA>().Olustur());
    // The RTF is split over two lines and neither is complete alone, so they have to be joined
    // before being read.
    a->Kontrol->HizliYardim = {QStringLiteral("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"),
                               QStringLiteral("\\cf1 Uyar\\'fd {\\b kal\\'fdn}}")};
    // The form was never opened through the project; being shown is enough to load the help.
    a->show(); // the quick help is loaded when the form shows
    EXPECT_EQ(yardim.Document()->toPlainText(), QStringLiteral("Uyarı kalın"));
    QTextCursor c = yardim.Document()->find(QStringLiteral("Uyar"));
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255)); // the colour substituted
    EXPECT_EQ(c.charFormat().fontPointSize(), 8.0);                    // 85 per cent of 10, fraction dropped
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Sans")});
    ASSERT_EQ(satirlar.size(), 2);
    // The list receives the lines after the colours are changed, still as two entries.
    EXPECT_TRUE(satirlar[0].contains(QStringLiteral("\\red0\\green0\\blue255;")));

    // Pop-up kinds do not load it; nor does a form that turned the automatic load off.
    yardim.Clear();
    // A visible form gets no new show event, so it is hidden before each attempt. The help was
    // cleared above, so an empty document means nothing was loaded.
    a->hide();
    a->Kontrol->SetFormTipi(tftUsteAcilanEkran);
    a->show();
    EXPECT_TRUE(yardim.Document()->isEmpty());
    a->hide();
    // Back to the normal kind, so that only the switch in the next line can stop the load.
    a->Kontrol->SetFormTipi(tftNormal);
    a->Kontrol->IpucuOtomatikYukle = false;
    a->show();
    EXPECT_TRUE(yardim.Document()->isEmpty());
}

TEST_F(MurvaProjeTest, AksiyonlaVeBaglantiylaAcma) {
    QObject aksiyonlar;
    Proje->ActionList = &aksiyonlar;
    auto* stokAksiyonu = new QAction(QStringLiteral("Stok"), &aksiyonlar);
    // Modules and links store only the object name of an action; the action is found by that name
    // in the action list.
    stokAksiyonu->setObjectName(QStringLiteral("actStok"));
    auto* kartAksiyonu = new QAction(QStringLiteral("Kart"), &aksiyonlar);
    kartAksiyonu->setObjectName(QStringLiteral("actKart"));
    kartAksiyonu->setCheckable(true);
    TMurvaModul* m = Proje->Moduller().Add();
    m->ModulID = 3;
    m->ModulAdi = QStringLiteral("Stok");
    m->AksiyonAdi = QStringLiteral("actStok");
    TMurvaFormBaglantisi* b = Proje->Formlar().Add();
    b->FormAdi = QStringLiteral("FormB");
    b->ModulID = 3;
    b->AksiyonAdi = QStringLiteral("actKart");
    EXPECT_EQ(b->Aksiyon(), kartAksiyonu);
    EXPECT_EQ(b->ModulAksiyonu(), stokAksiyonu);
    EXPECT_EQ(Proje->Moduller().Bul(stokAksiyonu), m);
    EXPECT_EQ(Proje->Formlar().Bul(kartAksiyonu), b);

    EXPECT_EQ(b->Form(), nullptr);
    // The action belongs to a module. Forms are looked up through the links, so nothing opens.
    EXPECT_FALSE(Proje->AksiyonCalistir(stokAksiyonu)); // no link has that action
    ASSERT_TRUE(Proje->AksiyonCalistir(kartAksiyonu));
    // Running the link's action also makes its module the current one and records the form as that
    // module's last.
    EXPECT_EQ(Proje->AktifModul, m);
    EXPECT_EQ(b->Form(), Proje->AktifForm);
    EXPECT_EQ(m->SonFormAdi, QStringLiteral("FormB"));

    // The open form of a class, opened hidden when asked and none is open.
    EXPECT_EQ(Proje->Formlar().FormBul(&FrameSinifi<TFormB>(), false), b->Form());
    EXPECT_EQ(Proje->Formlar().FormBul(&FrameSinifi<TFormC>(), false), nullptr);
    // With true a missing form is made but stays hidden, so the lookup does not disturb what the
    // user sees.
    QWidget* c = Proje->Formlar().FormBul(&FrameSinifi<TFormC>(), true);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(Proje->AktifForm, b->Form());

    int islemDugmeleri = 0;
    Proje->OnIslemDugmeleri = [&](const TKullanilanKomutlar&) { ++islemDugmeleri; };
    EXPECT_FALSE(Proje->FormAc(stokAksiyonu, false)); // the module's action opens no form
    ASSERT_TRUE(Proje->FormAc(kartAksiyonu, false));
    // The refused opening does not announce the buttons. The successful one does so once, even
    // though the form was already active.
    EXPECT_EQ(islemDugmeleri, 1);
}

TEST_F(MurvaProjeTest, OzelPanelAnaPenceredeGosterilir) {
    TdxLayoutControl yerlesim;
    TdxLayoutItem* oge = yerlesim.Items()->CreateItem(QStringLiteral("Özel"));
    Proje->OzelPanel = oge;
    auto* a = static_cast<TFormA*>(FrameSinifi<TFormA>().Olustur());
    a->setObjectName(QStringLiteral("FormA"));
    auto* panel = new QWidget(a);
    // Set before the form is opened, since opening is the moment the project moves the panel into
    // the main window.
    a->Kontrol->SetOzelPanel(panel);
    EXPECT_FALSE(panel->isVisibleTo(a)); // setting it hides the control
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormA"), nullptr, false));
    // The panel itself is moved into the layout item, not a copy of it, so it leaves its form
    // while that form is active.
    EXPECT_EQ(oge->Control(), panel);
    EXPECT_TRUE(oge->Visible());
    // The next form without a panel takes it away again.
    ASSERT_TRUE(Proje->FormAc(QStringLiteral("FormB"), nullptr, false));
    EXPECT_EQ(oge->Control(), nullptr);
    EXPECT_FALSE(oge->Visible());
    EXPECT_EQ(panel->parentWidget(), a); // back with its form, which frees it
}

// Uses a project of its own, apart from the fixture's, because the fixture deletes the open forms
// before its project and would hide a leak here.
TEST_F(MurvaProjeTest, YaptigiFormlarKendisiyleGider) {
    // Guarded pointers turn null when their widget is deleted, so the forms can still be checked
    // after the project is gone.
    QPointer<QWidget> a, b;
    {
        TMurvaProje gecici;
        ASSERT_TRUE(gecici.FormAc(QStringLiteral("FormA"), nullptr, false));
        a = gecici.AktifForm.data();
        ASSERT_TRUE(gecici.FormAc(QStringLiteral("FormB"), nullptr, false));
        b = gecici.AktifForm.data();
        EXPECT_EQ(a->parentWidget(), nullptr); // the hidden one is off the work area
    }
    // The hidden form had no parent to free it, so only the project could have done so.
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

} // namespace

#include "MurvaProjeTest.moc"
