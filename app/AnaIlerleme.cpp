// The main window's progress bar, the hooks it fills for the screen framework and the lower
// layers, its services for screens and reports, and the user's colour theme.
#include "app/Ana.h"
#include "app/AnaBelgeEkranlari.h"
#include "app/AnaCariEkranlari.h"
#include "app/AnaHesapSecici.h"
#include "app/AnaIslemGunlugu.h"
#include "app/AnaPencereAdaptoru.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MURCONST.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/OrtakIslemler.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/HesapKodlari.h"
#include "platform/firebird/Statement.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"
#include "ui/framework/EkranKurulumu.h"
#include "ui/framework/Form_IslemMesaji.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/MurvaExpressKit.h"
#include "ui/framework/VeriBaglantisi.h"
#include "ui/framework/VxFilterHesapKodu.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

using namespace Kitaplik;
using namespace MurvaExpress;

// ---- hooks -------------------------------------------------------------------------------------

void TAna::KancalariKur() {
    if (!fPencereAdaptoru) {
        fPencereAdaptoru = std::make_unique<TAnaPencereAdaptoru>(*this);
        fHesapSecici = std::make_unique<TAnaHesapSecici>(*this);
        fIslemGunlugu = std::make_unique<TAnaIslemGunlugu>(*this);
        fBelgeEkranlari = std::make_unique<TAnaBelgeEkranlari>(*this);
    }
    AnaPencereAyarla(fPencereAdaptoru.get());
    OrtakIslemler::SQLIzleyicisiAyarla(&MurvaDB::SonSQLKaydi());
    OrtakIslemler::BelgeEkranlariAyarla(fBelgeEkranlari.get());
    CariIslemleri::CariEkranlariAyarla(&AnaCariEkranlari());
    HesapSeciciAyarla(fHesapSecici.get());
    IslemGunluguAyarla(fIslemGunlugu.get());
    KodGirisi::IpucuBalonuKancasi = [this](QWidget* Kontrol, const QString& Ipucu, const QString& Baslik,
                                           int Genislik) {
        IpucuBalonuGoster(Kontrol, Ipucu, Baslik, Genislik);
    };
}

void TAna::KancalariKaldir() {
    if (fPencereAdaptoru && AnaPencere() == fPencereAdaptoru.get()) AnaPencereAyarla(nullptr);
    if (&OrtakIslemler::SQLIzleyicisi() == &MurvaDB::SonSQLKaydi())
        OrtakIslemler::SQLIzleyicisiAyarla(nullptr);
    if (fBelgeEkranlari && &OrtakIslemler::BelgeEkranlari() == fBelgeEkranlari.get())
        OrtakIslemler::BelgeEkranlariAyarla(nullptr);
    if (&CariIslemleri::CariEkranlari() == &AnaCariEkranlari()) CariIslemleri::CariEkranlariAyarla(nullptr);
    if (fIslemGunlugu && &IslemGunlugu() == fIslemGunlugu.get()) IslemGunluguAyarla(nullptr);
    if (fHesapSecici && &HesapSecici() == fHesapSecici.get()) HesapSeciciAyarla(nullptr);
    KodGirisi::IpucuBalonuKancasi = nullptr;
    if (Kitaplik::IslemMesaji == fIslemMesaji && fIslemMesaji) {
        Kitaplik::IslemMesaji = nullptr;
        if (fOrtam.EkranArayuzleriniKur) EkranArayuzleriniKur(nullptr);
    }
    if (GridStilTable == fGridStili.get()) GridStilTable = nullptr;
    if (GridStilTableBanded == fGridStiliBanded.get()) GridStilTableBanded = nullptr;
    if (FrameEkrani() == fFrameAcilmaAlani) FrameEkraniAyarla(nullptr);
    qApp->removeEventFilter(this);
}

// ---- the account-code editors ---------------------------------------------------------------------

void TAna::HesapBulFunction(const QString& HesapKodu, VxHesapPlaniHesapBilgisi& Bilgi) {
    Bilgi.HesapKodu = HesapKodu;
    Bilgi.Bulundu = false;
    if (!fOrtak || !fOrtak->memHesapBul.Active()) return;
    TvxMemData& t = fOrtak->memHesapBul;
    if (t.IsEmpty()) t.Doldur();
    t.DisableControls();
    const TScopeGuard ac([&t] { t.EnableControls(); });
    if (t.Locate(QStringLiteral("HesapKodu"), Variant(HesapKodu))) {
        Bilgi.Bulundu = true;
        Bilgi.HesapTuru = VxHesapPlaniHesapTuru(t.FieldByName(QStringLiteral("HesapTuru"))->AsInteger());
    }
}

bool TAna::HesapAcmaOnerisi(QWidget* Sahip, QString& Kod) {
    if (Kod.contains(u'@')) return false;
    auto* e = qobject_cast<TvxFilterHesapKodu*>(Sahip);
    if (e && !e->Properties()->YeniHesapAdi.isEmpty())
        return HesapKodlari::HesapKodlariniKontrolEt(Kod, e->Properties()->YeniHesapAdi, true,
                                                     QStringLiteral("TANIMSIZ HESAP !"));
    return YeniHesapSor && YeniHesapSor(Kod);
}

void TAna::YeniKayitKomutu() {
    if (TFrameKontrol* k = AktifFrameKontrol()) k->Yeni();
}

bool TAna::StokListesindenSec(const QString& Arama, QString& StokKodu) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slStok;
    istek.AramaMetni = Arama;
    return KodGirisi::SecimListesiAc(istek, StokKodu);
}

void TAna::IslemHatasi(const std::exception& e) {
    if (DuzenleyiciHatasiIsle(e)) return;
    EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())), QStringLiteral("HATA !"), mrTehlike,
                                  {dgTamam}, dgTamam, nullptr);
}

void TAna::HesapBul(uint8_t Defter, const QString& Kod, const QString&, VxHesapPlaniHesapBilgisi& Bilgi,
                    int) {
    if (Defter == 1) HesapBulFunction(Kod, Bilgi);
}

void TAna::HesapListesi(uint8_t Defter, TvxFilterHesapKoduProperties* P) {
    if (Defter == 1) HesapListesiBagla(P);
}

void TAna::HesapListesiBagla(TvxFilterHesapKoduProperties* P) {
    if (!P || !fOrtak) return;
    P->ListSource = &fOrtak->memHesapPlani;
    P->KeyFieldNames = QStringLiteral("HesapKodu");
    P->ListFieldNames = QStringLiteral("HesapKodu;HesapAdi");
    P->ListFieldIndex = 0;
    P->ShowHeader = true;
    P->DropDownWidth = 700;
    P->ListColumns = {{QStringLiteral("HesapKodu"), QStringLiteral("Hesap Kodu"), 140, 100},
                      {QStringLiteral("HesapAdi"), QStringLiteral("Hesap Adı"), 600, 200}};
    if (P->FiltreAlanlari.Count() == 0) {
        TvxFilterLookupFiltreAlani* kod = P->FiltreAlanlari.Add();
        kod->AlanAdi = QStringLiteral("HesapKodu");
        kod->FiltreTipi = lftBastan;
        TvxFilterLookupFiltreAlani* ad = P->FiltreAlanlari.Add();
        ad->AlanAdi = QStringLiteral("HesapAdi");
        ad->FiltreTipi = lftKelimelerinTamami;
    }
    fOrtak->memHesapPlani.FilterBagla(P);
}

void TAna::HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi, int DegisiklikOlayi) {
    auto* e = qobject_cast<TvxFilterHesapKodu*>(Editor);
    if (!e) return;
    QString kod = e->Text();
    const auto& dugmeler = e->Properties()->Buttons;
    if (kod.contains(u'@') || DugmeIndeksi < 0 || DugmeIndeksi >= dugmeler.size() ||
        dugmeler[DugmeIndeksi].Tag != HesapAcmaDugmesiEtiketi)
        return;
    VxHesapPlaniHesapBilgisi b;
    if (!kod.isEmpty()) HesapBulFunction(kod, b);
    if (kod.isEmpty() || !b.Bulundu) {
        if (!YeniHesapSor || !YeniHesapSor(kod)) return;
        e->SetEditValue(Variant(kod));
        e->PostEditValue();
    } else {
        if (!HesapDuzeltSor || !HesapDuzeltSor(kod)) return;
        HesapBulFunction(e->Text(), b);
        // The account was deleted or its code changed meanwhile: the editor lets go of it.
        if (!b.Bulundu) e->Temizle();
    }
    if (DegisiklikOlayi && e->Properties()->OnEditValueChanged) e->Properties()->OnEditValueChanged(e);
}

// ---- progress -----------------------------------------------------------------------------------

namespace {

// Steps between two moves of the bar, by its maximum.
int Bolen(double Maksimum) {
    const long m = std::lround(Maksimum);
    if (m <= 100) return 1;
    if (m <= 200) return 2;
    if (m <= 400) return 4;
    if (m <= 600) return 6;
    if (m <= 1000) return 10;
    if (m <= 2000) return 15;
    if (m <= 4000) return 25;
    if (m <= 6000) return 30;
    return 50;
}

} // namespace

QLabel* TAna::DurumPaneli(int No) const {
    return No >= 0 && No < 6 ? fPaneller[No] : nullptr;
}

void TAna::IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) {
    Topluilerle = 0;
    if (Kilitle) {
        fIptal->show();
        Ribbon()->setEnabled(false);
        IstemciAlani()->setEnabled(false);
    } else {
        fIptal->hide();
    }
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = true;
    fIlerleme->setProperty("Marquee", Marquee != 0);
    fIlerleme->setProperty("Maksimum", Maksimum > 0 ? Maksimum : 100.0);
    if (Marquee)
        fIlerleme->setRange(0, 0);
    else
        fIlerleme->setRange(0, int(Maksimum > 0 ? Maksimum : 100));
    fIlerleme->setValue(0);
    fIlerleme->setFormat(QString());
    fIlerleme->show();
    if (MesajIsle) QCoreApplication::processEvents();
}

void TAna::IslemDurumuMaksimum(double Maksimum) {
    if (fIlerleme->property("Maksimum").toDouble() == Maksimum) return;
    fIlerleme->setProperty("Maksimum", Maksimum);
    if (!fIlerleme->property("Marquee").toBool()) fIlerleme->setMaximum(int(Maksimum));
}

void TAna::IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) {
    if (Konum == -2) Konum = ++Topluilerle;
    const double M = fIlerleme->property("Maksimum").toDouble();
    const int d = Bolen(M);
    bool guncellendi = std::fmod(Konum, d) == 0;
    if (!fIlerleme->property("Marquee").toBool()) {
        if (guncellendi && Konum <= M && int(Konum) != fIlerleme->value())
            fIlerleme->setValue(int(Konum));
        else
            guncellendi = false;
    }
    if (!Metin.isEmpty() && Metin != fIlerleme->format()) fIlerleme->setFormat(Metin);
    fSonAdimGuncelledi = guncellendi;
    // Input is handled only at the steps that moved the bar; otherwise only painting and timers.
    if (MesajIsle && guncellendi)
        QCoreApplication::processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAna::IslemDurumuMetni(const QString& Metin) {
    fIlerleme->setFormat(Metin);
}

void TAna::IslemDurumuBitir() {
    fIlerleme->hide();
    fIlerleme->setValue(0);
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = false;
    if (fIptal->isVisible()) {
        IstemciAlani()->setEnabled(true);
        Ribbon()->setEnabled(!Kitaplik::Oturum().Komutlar.KomutCalisiyor);
        fIptal->hide();
    }
}

void TAna::KumSaatiAciklamasiDegisti(const QString& Aciklama) {
    DurumCubugu()->showMessage(Aciklama);
}

// ---- unsaved changes and the duration of the last command -----------------------------------------

void TAna::DegisiklikGostergesi() {
    if (fPaneller[2]->isVisible() != DegisiklikDurumu) fPaneller[2]->setVisible(DegisiklikDurumu);
}

void TAna::DegisiklikAlgilanmadi() {
    if (fIslemMesaji)
        fIslemMesaji->Goster(imtOzel, QStringLiteral("Değişiklik Algılanmadığından Kayıt Yapılmadı !"), 900);
}

void TAna::KomutSuresiniGoster(TFrameKomutu Komut, int64_t Milisaniye) {
    static const char16_t* const etiketler[] = {
        u"(Yeni)",       u"(Hazırla)",  u"(Kayıt)",       u"(Farklı Kayıt)",  u"(Sil)",
        u"(Tümünü Sil)", u"(Yazdır)",   u"(Gönder)",      u"(Detaylar)",      u"(Entegre Ayarları)",
        u"(Entegre)",    u"(Oranlar)",  u"(Bul)",         u"(Sonrakini Bul)", u"(Ekle)",
        u"(Çıkar)",      u"(Düzenle)",  u"(Ön İzleme)",   u"(Taksit)",        u"(Belge Dönüşümü)",
        u"(Kapat)",      u"(Döviz Al)", u"(Öncekini Bul)"};
    const int k = int(Komut);
    const QString etiket =
        k >= 0 && k < int(std::size(etiketler)) ? QString::fromUtf16(etiketler[k]) : QString();
    // Minutes, seconds and milliseconds within the hour.
    const int64_t ms = Milisaniye < 0 ? 0 : Milisaniye;
    const QString sure = QStringLiteral("%1:%2 %3")
                             .arg((ms / 60000) % 60, 2, 10, QChar(u'0'))
                             .arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
                             .arg(ms % 1000, 3, 10, QChar(u'0'));
    fPaneller[5]->setText(QStringLiteral("Son İşlem ") + etiket + QStringLiteral(" : ") + sure +
                          QStringLiteral(" ms"));
}

// ---- services for screens and reports ------------------------------------------------------------

void TAna::BaskiOnIzlemeSabitDegiskenler(FrxCxReport::TfrxcxReport* Rapor) {
    if (!Rapor) return;
    auto bul = [Rapor](const char* a, const char* b) {
        report::PictureView* v = Rapor->find<report::PictureView>(QString::fromLatin1(a));
        return v ? v : Rapor->find<report::PictureView>(QString::fromLatin1(b));
    };
    report::PictureView* logo = bul("Logo", "logo");
    report::PictureView* logo2 = bul("Logo2", "logo2");
    if (QFile::exists(FirmaLogosu)) {
        QImage resim(FirmaLogosu);
        if (logo) {
            logo->Picture = resim;
            logo->Visible = true;
        }
        if (logo2) logo2->Picture = resim;
    } else if (logo) {
        logo->Visible = false;
    }
    const Kitaplik::TFirmaBilgileri& f = fFirmaBilgileri;
    const std::pair<const char*, QString> degerler[] = {
        {"FirmaKodu", f.KODU},
        {"FirmaUnvani", f.UNVANI},
        {"FirmaAdres1", f.ADRES1},
        {"FirmaAdres2", f.ADRES2},
        {"FirmaAdresIlIlce", f.ADRES_ILILCE},
        {"FirmaAdresTam", f.ADRES_TAM},
        {"FirmaVergiDairesi", f.VERGI_DAIRESI},
        {"FirmaVergiNo", f.VERGI_NO},
        {"FirmaTelefon", f.TELEFON},
        {"FirmaFaks", f.FAKS},
        {"FirmaEMail", f.EMAIL},
        {"FirmaWeb", f.WEB},
        {"FirmaIletisimTam", f.ILETISIM_TAM},
    };
    for (const auto& [ad, deger] : degerler)
        Rapor->Degisken(QString::fromLatin1(ad), Variant(deger));
    Rapor->Degisken(QStringLiteral("FirmaSermaye"), Variant(f.SERMAYE));
    const Kitaplik::TOturumKullanicisi& k = Kitaplik::Oturum().Kullanici;
    Rapor->Degisken(QStringLiteral("KullaniciKodu"), Variant(k.Kod));
    Rapor->Degisken(QStringLiteral("KullaniciAdi"), Variant(k.AdiSoyadi));
}

void TAna::IpucuBalonuGoster(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik,
                             int MaksimumGenislik) {
    if (!Kontrol) return;
    IpucuBalonunuGizle();
    fBalon = new QFrame(this, Qt::ToolTip);
    fBalon->setObjectName(QStringLiteral("HintKontrol"));
    fBalon->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(fBalon);
    auto* b = new QLabel(Baslik);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    f.setBold(true);
    b->setFont(f);
    auto* m = new QLabel(Ipucu);
    f.setBold(false);
    m->setFont(f);
    m->setWordWrap(true);
    m->setMaximumWidth(MaksimumGenislik);
    v->addWidget(b);
    v->addWidget(m);
    fBalon->move(Kontrol->mapToGlobal(QPoint(Kontrol->width(), 3)));
    fBalon->show();
}

void TAna::IpucuBalonunuGizle() {
    if (fBalon) {
        fBalon->deleteLater();
        fBalon = nullptr;
    }
}

void TAna::resizeEvent(QResizeEvent* e) {
    IpucuBalonunuGizle();
    TOlcekliRibbonForm::resizeEvent(e);
}

QString TAna::ResimFiltresi() {
    return QStringLiteral(
        "Tüm Resim Türleri|*.jpg;*.jpeg;*.gif;*.bmp;*.png|Jpg Resimleri (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
        "Taşınabilir Resim Farmatı (*.png)|*.png|Gif Resimleri (*.gif)|*.gif|Bitmap Resimleri "
        "(*.bmp)|*.bmp");
}

bool TAna::DuzenleyiciHatasiIsle(const std::exception& Hata) {
    if (!dynamic_cast<const EcxEditValidationError*>(&Hata)) return false;
    EkranArayuzu().MesajPenceresi(
        Variant(QStringLiteral("Geçersiz değer girdiniz. Gerekli düzeltmeyi yapınız.")),
        QStringLiteral("DİKKAT !"), mrDikkat1, {dgTamam}, dgTanimsiz, nullptr);
    return true;
}

void TAna::AyarlardanTemaSecildi() {
    auto evet = [](uint8_t No) {
        try {
            Variant v;
            AyarDegeriOku(No, v);
            return v.toString().trimmed() == QStringLiteral("Evet");
        } catch (const std::exception&) {
            return false;
        }
    };
    DegisiklikTakibi = evet(43);
    TLYuvarlama = evet(95);
}

void TAna::UygulamaMenusuTabChanged(TdxRibbonBackstageViewTabSheet* Sekme) {
    if (Sekme == fBsGuncelle && GuncellemeCalistir)
        GuncellemeCalistir(1);
    else if (Sekme == fBsAyarlar && AyarlarCalistir)
        AyarlarCalistir(1);
}

// ---- theme ---------------------------------------------------------------------------------------

namespace {

TColor T(const QColor& c) {
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}
QColor Q(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
QColor Ortalama(const QList<QColor>& Renkler) {
    QList<TColor> l;
    for (const QColor& c : Renkler)
        l << T(c);
    return Q(MURCONST::OrtalamaRenk(l));
}
QColor Ton(const QColor& c, int Miktar) {
    return Q(Donusumler::RenkTonuAyarla(T(c), int16_t(Miktar), false));
}

} // namespace

TTemaSecimi TemaSecimi(const QString& Tema, int TemaStil) {
    TTemaSecimi s;
    const int no = Tema.size() > 3 ? 0 : MurvaExpress::MetinTamsayi(Tema);
    s.TemaNo = no;
    static const TSkinAccent vurgular[] = {TSkinAccent::Blue, TSkinAccent::Orange, TSkinAccent::Green,
                                           TSkinAccent::Yellow, TSkinAccent::Purple};
    if (no >= 0 && no <= 14) {
        static const char* const deriler[] = {"Office2013White", "Office2013LightGray", "Office2013DarkGray"};
        s.Deri = QString::fromLatin1(deriler[no / 5]);
        s.Vurgu = vurgular[no % 5];
        s.Sema = QStringLiteral("Colorful");
    } else {
        s.Deri = QStringLiteral("Office2013White");
        s.Vurgu = TSkinAccent::Orange;
        s.Sema = QStringLiteral("White");
    }
    s.Stil = TemaStil == 1   ? TdxRibbonStyle::rs2016Tablet
             : TemaStil == 2 ? TdxRibbonStyle::rs2013
                             : TdxRibbonStyle::rs2016;
    switch (s.Vurgu) {
    case TSkinAccent::Yellow:
        s.A = QColor(234, 165, 62);
        break;
    case TSkinAccent::Blue:
        s.A = QColor(43, 87, 154);
        break;
    case TSkinAccent::Green:
        s.A = QColor(32, 114, 69);
        break;
    case TSkinAccent::Orange:
        s.A = QColor(210, 71, 38);
        break;
    case TSkinAccent::Purple:
        s.A = QColor(128, 56, 123);
        break;
    }
    static const QColor gridRenkleri[] = {{43, 87, 154},  {210, 71, 38}, {32, 114, 69}, {234, 165, 62},
                                          {128, 56, 123}, {37, 76, 134}, {188, 64, 34}, {26, 94, 57},
                                          {231, 154, 39}, {110, 48, 106}};
    s.G = no >= 0 && no <= 9     ? gridRenkleri[no]
          : no >= 10 && no <= 14 ? QColor(51, 51, 51)
                                 : QColor(0, 0, 255);
    return s;
}

void TAna::TemayiUygula() {
    QString tema = Oturum().Kullanici.Tema;
    int stil = 0;
    if (fYonetim && fYonetim->Connected()) {
        const QList<Variant> k = KullaniciAlanlari({QStringLiteral("TEMA"), QStringLiteral("TEMA_STIL")});
        tema = k[0].isNullOrEmpty() ? QString() : k[0].toString().trimmed();
        stil = k[1].isNullOrEmpty() ? 0 : k[1].toInt();
    }
    const TTemaSecimi s = TemaSecimi(tema, stil);
    TemaNo = s.TemaNo;
    Ribbon()->SetStyle(s.Stil);
    TemaZeminRengi = s.A;
    TemaYazirengi = Qt::white;
    TdxSkinController::Instance().SetSkin(s.Deri, s.Vurgu, s.Sema);
    Ribbon()->SetColorSchemeName(s.Sema);
    Ribbon()->SetColorSchemeAccent(s.Vurgu);
    const QColor C = TdxSkinController::Renk(TSkinRengi::Icerik);
    const QColor E = TdxSkinController::Renk(TSkinRengi::IcerikCiftSatir);
    auto boya = [](QWidget* w, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    boya(this, C);
    boya(fBaslikCubugu, Ortalama({Ton(s.A, 128), C, C, C}));
    PencereBasligiRengi = Ton(C, -160);
    QPalette bp = fBaslik->palette();
    bp.setColor(QPalette::WindowText, PencereBasligiRengi);
    fBaslik->setPalette(bp);
    const uint32_t ters = uint32_t(int64_t(255) - int64_t(T(C)));
    BelirginAlanRengi = Ortalama({Qt::red, Qt::red, Qt::red, Q(ters & 0xFFFFFF)});
    ZorunluAlanRengi = BelirginAlanRengi;
    QPalette yp = fHizliYardim->palette();
    yp.setColor(QPalette::Base, Ortalama({Qt::white, C, C}));
    fHizliYardim->setPalette(yp);
    boya(fDegisiklikUyarisi, s.A);
    fDegisiklikUyarisi->setProperty("IkazRengi", Ton(TemaZeminRengi, -128));
    auto& st = fGridStili->Styles;
    st.ContentOdd.Color = E;
    st.ContentEven.Color = Ortalama({s.G, E, E, E, E, E, E, E, E, E, E});
    st.Selection.Color = Ortalama({s.A, E});
    st.Selection.TextColor = s.Vurgu == TSkinAccent::Yellow ? QColor(Qt::black) : QColor(Qt::white);
    st.Inactive.Color = Ortalama({E, E, E, E, s.A});
    st.Inactive.TextColor = TdxSkinController::Renk(TSkinRengi::PasifYazi);
    fGridStiliBanded->Styles = st;
    boya(fCalismaAlani, C);
    boya(fFrameAcilmaAlani, C);
    DurumCubugu()->setSizeGripEnabled(s.Stil == TdxRibbonStyle::rs2013);
    // The status bar takes the accent colour in the 2016 styles; the 2013 style keeps the skin's.
    if (s.Stil != TdxRibbonStyle::rs2013) {
        QPalette p = DurumCubugu()->palette();
        p.setColor(QPalette::Window, TemaZeminRengi);
        p.setColor(QPalette::WindowText, TemaYazirengi);
        DurumCubugu()->setPalette(p);
        DurumCubugu()->setAutoFillBackground(true);
    } else {
        DurumCubugu()->setPalette(QPalette());
        DurumCubugu()->setAutoFillBackground(false);
    }
}
