#include "modules/finance/screens/Frame_DovizDegerleme.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/KayitliBelge.h"
#include "modules/common/Numaralama.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"
#include "modules/finance/screens/FinansBaskilari.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/VxDateEdit.h"

#include <QLabel>
#include <array>

using namespace CariRaporEkranlari;
using namespace DovizDegerleme;
using namespace OrtakIslemler;

TDovizDegerlemeFisi::TDovizDegerlemeFisi(THesapTuru Tur, QWidget* Parent)
    : TCariRaporCercevesi(Tur == dtBanka ? QStringLiteral("BANKA DÖVİZ DEĞERLEME FİŞİ")
                                         : QStringLiteral("KASA DÖVİZ DEĞERLEME FİŞİ"),
                          Tur == dtBanka ? QStringLiteral("Banka Döviz Değerleme Fişi")
                                         : QStringLiteral("Kasa Değerleme Fişi"),
                          Tur == dtBanka
                              ? TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir, fkBul, fkEkle, fkDovizAl}
                              : TFrameKomutlari{fkYeni, fkKayit, fkSil, fkYazdir, fkBul},
                          Parent),
      fTur(Tur) {
    const bool banka = Tur == dtBanka;
    setObjectName(banka ? QStringLiteral("Banka_Degerleme") : QStringLiteral("Kasa_Degerleme"));
    FrameKontrol1->IslemKodu = IslemKodu(Tur);
    FrameKontrol1->AciklamaOnEki = VarsayilanAciklama(Tur);

    using T = TDovizDegerlemeFisi;
    using MurvaExpress::fbGenis;
    using MurvaExpress::TFiltreSatiri;
    // The document, then the valuation: the currency and its rate, the expense and the income
    // account for the losses and the gains, each code with its name beside it; the record's id
    // and its voucher last. The bank's rate is "Kur", its voucher button "Yevmiye Kaydı Göster".
    static constexpr auto satirlar = [](const char16_t* KurBasligi, const char16_t* YevmiyeBasligi) {
        return std::array<TFiltreSatiri<T>, 12>{{
            {.Uye = &T::aTarih, .Grup = u"Belge", .Baslik = u"Tarih", .Ad = "aTarih", .Degisince = fdYok},
            {.Uye = &T::aBelgeNo,
             .Grup = u"Belge",
             .Baslik = u"Belge No",
             .Ad = "aBelgeNo",
             .Degisince = fdYok},
            {.Uye = &T::aAciklama,
             .Grup = u"Belge",
             .Baslik = u"Açıklama",
             .Ad = "aAciklama",
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aAciklama->setMinimumWidth(240); }},
            {.Uye = &T::aEntegre,
             .Grup = u"Belge",
             .Baslik = u"Entegre :",
             .Ad = "aEntegre",
             .Degisince = fdYok,
             .Hazirla =
                 [](T& e) {
                     e.aEntegre->Properties()->Add(QStringLiteral("Evet"), Variant(0));
                     e.aEntegre->Properties()->Add(QStringLiteral("Hayır"), Variant(1));
                 }},
            {.Uye = &T::aDovizCinsi,
             .Grup = u"Değerleme",
             .Baslik = u"Döviz Cinsi",
             .Ad = "aDovizCinsi",
             .Degisince = fdYok,
             .Hazirla = [](T& e) { KavData::DovizCinsiKutusuDoldur(e.aDovizCinsi, false); }},
            {.Uye = &T::aDovizKuru,
             .Grup = u"Değerleme",
             .Baslik = KurBasligi,
             .Ad = "aDovizKuru",
             .Degisince = fdYok,
             .Hazirla =
                 [](T& e) {
                     e.aDovizKuru->Properties()->ValueType = vtFloat;
                     e.aDovizKuru->Properties()->Increment = 0.0001;
                     e.aDovizKuru->Properties()->DisplayFormat = QStringLiteral(",0.########;-,0.########");
                 }},
            {.Uye = &T::aGiderKodu,
             .Grup = u"Değerleme",
             .Baslik = u"Gider Hesabı",
             .Ad = "aGiderKodu",
             .Degisince = fdYok},
            {.Uye = &T::aGiderAdi,
             .Grup = u"Değerleme",
             .Ad = "aGiderAdi",
             .Bayraklar = fbYanina | fbGenis,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aGiderAdi->setMinimumWidth(160); }},
            {.Uye = &T::aGelirKodu,
             .Grup = u"Değerleme",
             .Baslik = u"Gelir Hesabı",
             .Ad = "aGelirKodu",
             .Degisince = fdYok},
            {.Uye = &T::aGelirAdi,
             .Grup = u"Değerleme",
             .Ad = "aGelirAdi",
             .Bayraklar = fbYanina | fbGenis,
             .Degisince = fdYok,
             .Hazirla = [](T& e) { e.aGelirAdi->setMinimumWidth(160); }},
            {.Uye = &T::aKayitBilgi, .Grup = u"", .Ad = "aKayitBilgi", .Degisince = fdYok},
            {.Grup = u"",
             .Baslik = YevmiyeBasligi,
             .Ad = "aYevmiyeKaydi",
             .Bayraklar = MurvaExpress::fbDuz,
             .Tiklaninca =
                 [](T& e) {
                     if (e.FrameKontrol1->IslemID > 0)
                         YevmiyeGosterimi().YevmiyeKaydiGoster(e.FrameKontrol1->IslemID);
                 }},
        }};
    };
    static constexpr auto kBanka = satirlar(u"Kur", u"Yevmiye Kaydı Göster");
    static constexpr auto kKasa = satirlar(u"Değerleme Kuru", u"Yevmiye Kaydı");
    // The cash slip's last group goes on with who saved it last and its own buttons.
    static constexpr TFiltreSatiri<T> kKasaSonu[] = {
        {.Uye = &T::aSonKayitEden,
         .Grup = u"",
         .Ad = "aSonKayitEden",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aSonKayitEden->setText(QStringLiteral("Son Kayıt Eden : ")); }},
        {.Grup = u"",
         .Baslik = u"Önceki Kayıt",
         .Ad = "btnOncekiKayit",
         .Tiklaninca =
             [](T& e) {
                 const int id = OncekiBelgeAc(Veritabani(), IslemKodu(e.fTur), e.FrameKontrol1->IslemID,
                                              e.aTarih->Date());
                 if (id > 0) e.Ac(id);
             }},
        {.Grup = u"",
         .Baslik = u"Sonraki Kayıt",
         .Ad = "btnSonrakiKayit",
         .Tiklaninca =
             [](T& e) {
                 const int id = SonrakiBelgeAc(Veritabani(), IslemKodu(e.fTur), e.FrameKontrol1->IslemID,
                                               e.aTarih->Date());
                 if (id > 0) e.Ac(id);
             }},
        {.Grup = u"",
         .Baslik = u"Dosyalar",
         .Ad = "btnDosyalar",
         .Tiklaninca =
             [](T& e) {
                 if (!KayitliBelge::Kayitli(e.FrameKontrol1->IslemID, KayitliBelge::biDosyalar)) return;
                 Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(e.FrameKontrol1->IslemID, IslemKodu(e.fTur),
                                                                  QString(), e.aTarih->Date(),
                                                                  e.aBelgeNo->Text());
             }},
    };
    Bant().Kur<T>(banka ? kBanka : kKasa, this);
    if (!banka) FiltreBandiKur(*this, kKasaSonu);
    // The bank's list has its branch and account number.
    using C = TDovizDegerlemeFisi;
    using MurvaExpress::SutunTurleri;
    constexpr unsigned kBankaT = SutunTurleri(dtBanka), kKasaT = SutunTurleri(dtKasa);
    constexpr int kG = 115;
    constexpr const char* kPara = ",0.00;-,0.00";
    static const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
        {&C::fSira, {.Alan = "Sira", .Baslik = u"Sıra", .Tur = "Integer", .Genislik = 50}},
        {&C::grKod, {.Alan = "BankaKodu", .Baslik = u"Banka Kodu", .Genislik = kG, .Turler = kBankaT}},
        {&C::grKod, {.Alan = "KasaKodu", .Baslik = u"Kasa Kodu", .Genislik = kG, .Turler = kKasaT}},
        {&C::fAdi, {.Alan = "BankaAdi", .Baslik = u"Banka Adı", .Genislik = 200, .Turler = kBankaT}},
        {&C::fAdi, {.Alan = "KasaAdi", .Baslik = u"Kasa Adı", .Genislik = 200, .Turler = kKasaT}},
        {&C::fSube, {.Alan = "Sube", .Baslik = u"Şubesi", .Genislik = kG, .Turler = kBankaT}},
        {&C::fHesapNo, {.Alan = "HesapNo", .Baslik = u"Hesap No", .Genislik = kG, .Turler = kBankaT}},
        {&C::fPara,
         {.Alan = "ParaBirimi",
          .Baslik = u"Para Birimi",
          .Tur = "Integer",
          .Genislik = kG,
          .Hazirla = DovizCinsiSutunu}},
        {&C::grBakiye,
         {.Alan = "Bakiye", .Baslik = u"Bakiye", .Tur = "Currency", .Genislik = kG, .Bicim = kPara}},
        {&C::grBakiyeDoviz,
         {.Alan = "BakiyeDoviz",
          .Baslik = u"Bakiye Döviz",
          .Tur = "Currency",
          .Genislik = kG,
          .Bicim = kPara}},
        {&C::grKurFarkiGeliri,
         {.Alan = "KurFarkiGeliri",
          .Baslik = u"Kur Farkı Geliri",
          .Tur = "Currency",
          .Genislik = kG,
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&C::grKurFarkiGideri,
         {.Alan = "KurFarkiGideri",
          .Baslik = u"Kur Farkı Gideri",
          .Tur = "Currency",
          .Genislik = kG,
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
    };
    MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar,
                               {.Onek = QStringLiteral("gr"), .Tur = Tur, .BaslikSigsin = false});

    aGiderKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GiderKoduKontrolEt(aGiderKodu, aGiderAdi, {});
        if (aAciklama->Text().trimmed().isEmpty()) aAciklama->SetEditValue(Variant(VarsayilanAciklama(fTur)));
    };
    aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, {});
    };
    aGelirKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GelirKoduKontrolEt(aGelirKodu, aGelirAdi, {}, 0);
    };
    aGelirKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GelirKoduListedenSec(aGelirKodu, aGelirAdi, {});
    };
    if (!banka) {
        EkranEylemi(this, "actHesapla", QStringLiteral("Kur Farklarını Hesapla"),
                    QKeySequence(Qt::ALT | Qt::Key_H), [this] { Hesapla(); });
        connect(aDovizCinsi, &TcxCustomEdit::editValueChanged, this, [this] {
            if (!fEskiKayitAciliyor) KurAl();
        });
        connect(aTarih, &TcxCustomEdit::editValueChanged, this, [this] {
            if (!fEskiKayitAciliyor) KurAl();
        });
        // Every rate change calculates again (not while a document is loading or being made).
        connect(aDovizKuru, &TcxCustomEdit::editValueChanged, this, [this] {
            if (!fEskiKayitAciliyor && !fHesaplaniyor) Hesapla();
        });
    }
    YardimVideosuEylemi(this, FrameKontrol1->Baslik);

    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Hesapla(); };
    FrameKontrol1->OnKomutDovizAl = [this](QObject*) { KurAl(); };
    FrameKontrol1->Bildirimler().OnAciklamaDegisti = [this](QObject*) {
        aAciklama->SetEditValue(Variant(VarsayilanAciklama(fTur)));
    };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    FrameKontrol1->AktifKontrol = aTarih;
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        const bool banka = fTur == dtBanka;
        v.insert(QStringLiteral("RaporAdi"),
                 Variant(banka ? FrameKontrol1->Baslik : QStringLiteral("DÖVİZLİ KASA DEĞERLEME FİŞİ")));
        v.insert(QStringLiteral("IslemTarihi"), Variant(aTarih->Text()));
        v.insert(QStringLiteral("BelgeNo"), Variant(aBelgeNo->Text()));
        v.insert(QStringLiteral("DovizCinsi"), Variant(aDovizCinsi->Text()));
        v.insert(QStringLiteral("DovizKuru"), Variant(aDovizKuru->Text()));
        v.insert(QStringLiteral("GiderKodu"), Variant(aGiderKodu->Text()));
        v.insert(QStringLiteral("GiderAdi"), Variant(aGiderAdi->Text()));
        v.insert(QStringLiteral("GelirKodu"), Variant(aGelirKodu->Text()));
        v.insert(QStringLiteral("GelirAdi"), Variant(aGelirAdi->Text()));
        return v;
    };
    if (!banka) {
        fBaski = new FinansBaskilari::TTabloVeriSeti(FinansBaskilari::KasaDegerlemeTablosu,
                                                     FinansBaskilari::KasaDegerlemeAlanlari(), this);
        FinansBaskilari::BaskiyiBagla(
            *FrameKontrol1, [this](FrxCxReport::TfrxcxReport& r) { RaporuHazirla(r); },
            QStringLiteral("Kasa Degerleme Fişi.fr3"), QStringLiteral("Kasa Değerleme Fişi"));
    }
    Yeni();
}

void TDovizDegerlemeFisi::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    if (!fBaski) return;
    TcxGridTableView* g = Grid();
    Currency gelir, gider;
    fBaski->Satirlar.clear();
    for (int i = 0; i < g->RowCount(); ++i) {
        const int k = g->RowRecordIndex(i);
        if (k < 0) continue;
        const auto para = [&](TcxGridColumn* c) { return HucreTutari(k, c); };
        gelir += para(grKurFarkiGeliri);
        gider += para(grKurFarkiGideri);
        fBaski->Satirlar.push_back({g->DisplayText(k, grKod->Index()), g->DisplayText(k, fAdi->Index()),
                                    aDovizCinsi->Text(), para(grBakiye).toDouble(),
                                    para(grBakiyeDoviz).toDouble(), para(grKurFarkiGeliri).toDouble(),
                                    para(grKurFarkiGideri).toDouble()});
    }
    FinansBaskilari::RaporuHazirla(Rapor, *fBaski, FinansBaskilari::KasaDegerlemeTasarimi,
                                   RaporDegiskenleri());
    Rapor.Degisken(QStringLiteral("ToplamKurFarkiGeliri"), Variant(gelir.toDouble()));
    Rapor.Degisken(QStringLiteral("ToplamKurFarkiGideri"), Variant(gider.toDouble()));
}

QWidget* TDovizDegerlemeFisi::Alan(const QString& Ad) const {
    QWidget* w = findChild<QWidget*>(Ad);
    return w ? w : aTarih;
}

void TDovizDegerlemeFisi::Eksik(const QString& Baslik, QWidget* Kontrol) {
    bool tamam = true;
    Kitaplik::EksikBilgiUyarisi(Baslik, Kontrol, tamam);
}

TDegerlemeGirdisi TDovizDegerlemeFisi::Girdi() const {
    TDegerlemeGirdisi g;
    g.Tarih = aTarih->Date();
    g.BelgeNo = aBelgeNo->Text().trimmed();
    g.Aciklama = aAciklama->Text().trimmed();
    g.Entegre = aEntegre->EditValue().toInt() == 0;
    g.DovizCinsi = aDovizCinsi->EditValue().isNullOrEmpty() ? 0 : aDovizCinsi->EditValue().toInt();
    g.Kur = aDovizKuru->Value().isNullOrEmpty() ? 0.0 : aDovizKuru->Value().toDouble();
    g.GiderKodu = aGiderKodu->Text().trimmed();
    g.GelirKodu = aGelirKodu->Text().trimmed();
    return g;
}

void TDovizDegerlemeFisi::SatirlariYaz() {
    Grid()->BeginUpdate();
    Temizle();
    int sira = 0;
    for (const TDegerlemeSatiri& s : fSatirlar) {
        const int r = SatirEkle();
        Yaz(r, fSira, Variant(++sira));
        Yaz(r, grKod, Variant(s.Kod));
        Yaz(r, fAdi, Variant(s.Adi));
        if (fSube) Yaz(r, fSube, Variant(s.Sube));
        if (fHesapNo) Yaz(r, fHesapNo, Variant(s.HesapNo));
        Yaz(r, fPara, Variant(s.ParaBirimi));
        Yaz(r, grBakiye, Variant(s.Bakiye));
        Yaz(r, grBakiyeDoviz, Variant(s.BakiyeDoviz));
        Yaz(r, grKurFarkiGeliri, Variant(s.KurFarkiGeliri));
        Yaz(r, grKurFarkiGideri, Variant(s.KurFarkiGideri));
    }
    Grid()->EndUpdate();
}

void TDovizDegerlemeFisi::Hesapla() {
    if (fTur == dtBanka && EklemeYapildi) {
        Kitaplik::Bildir(
            QStringLiteral(
                "Önceden ekleme yapılmıştır. Ekleme işlemi bir defa yapılabilir. Yeni düğmesine basınız."),
            QStringLiteral("EKLEME İŞLEMİ YAPILMADI"), Kitaplik::mrTamam1);
        return;
    }
    if (fTur == dtKasa && (fHesaplaniyor || fEskiKayitAciliyor)) return;
    const TDegerlemeGirdisi g = Girdi();
    if (const TEksik e = OnDenetim(g)) {
        Eksik(e.Baslik, Alan(e.Alan));
        return;
    }
    if (!TarihGirisKontrol(g.Tarih)) return;
    fHesaplaniyor = true;
    fSatirlar = DovizDegerleme::Hesapla(Veritabani(), fTur, g);
    SatirlariYaz();
    fHesaplaniyor = false;
    if (fTur == dtBanka) EklemeYapildi = true;
    FrameKontrol1->SetModified(true);
}

bool TDovizDegerlemeFisi::Kaydet() {
    const TDegerlemeGirdisi g = Girdi();
    if (const TKayitHatasi h = KayitDenetle(g, fSatirlar)) {
        if (h.Bos) {
            Kitaplik::Bildir(BosKayitMesaji, QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
            aGiderKodu->setFocus();
        } else {
            Eksik(h.Baslik, Alan(h.Alan));
        }
        return false;
    }
    if (!TarihGirisKontrol(g.Tarih)) return false;
    KayitEdiliyorGoster();
    TBelgeKaydi belge;
    belge.Baslik.ISLEM_ID = FrameKontrol1->IslemID > 0 ? FrameKontrol1->IslemID : 0;
    BelgeyiKur(fTur, g, fSatirlar, belge);
    SayacServisi::TSayacServisi sayac(&Veritabani());
    try {
        FrameKontrol1->IslemID = TBelgeZinciri(Veritabani(), sayac).BelgeKaydet(belge);
    } catch (const std::exception& e) {
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    YevmiyeKontrol(Veritabani(), FrameKontrol1->IslemID);
    FrameKontrol1->KayitBilgisiGoster();
    FrameKontrol1->SetModified(false);
    KayitTamamlandi(true);
    return true;
}

void TDovizDegerlemeFisi::Sil() {
    if (FrameKontrol1->IslemID < 1) {
        Kitaplik::Bildir(QStringLiteral("Ekrandaki bilgi kayıtlı değil silme işlemi yapamazsınız"),
                         QStringLiteral("DİKKAT!!"), Kitaplik::mrDikkat1);
        return;
    }
    if (!SilmeOnayi()) return;
    SiliniyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    TBelgeZinciri(Veritabani(), sayac).BelgeyiSil(FrameKontrol1->IslemID);
    SilmeTamamlandi();
    Yeni();
}

void TDovizDegerlemeFisi::KurAl() {
    // Also reached through the currency's and the date's change before a firm is open.
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    const TDegerlemeGirdisi g = Girdi();
    const double kur = g.DovizCinsi > 0 ? OnerilenKur(Veritabani(), KavData::DovizKodu(g.DovizCinsi),
                                                      g.Tarih.isEmpty() ? QDate() : g.Tarih.toQDate())
                                        : 0;
    aDovizKuru->SetValue(kur > 0 ? Variant(kur) : Variant::null());
}

void TDovizDegerlemeFisi::Yeni() {
    fHesaplaniyor = true;
    FrameKontrol1->IslemID = -1;
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{aBelgeNo, aAciklama, aGiderKodu, aGelirKodu,
                                                                  aGiderAdi, aGelirAdi})
        e->SetEditValue(Variant::null());
    aEntegre->SetEditValue(Variant(0));
    fSatirlar.clear();
    SatirlariYaz();
    EklemeYapildi = false;
    if (Kitaplik::Oturum().FirmaVeritabani) {
        try {
            aBelgeNo->SetEditValue(Variant(BelgeNoUretMetin(Veritabani(), IslemKodu(fTur), 1)));
        } catch (...) {
        }
    }
    aTarih->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    aDovizCinsi->SetEditValue(Variant(1));
    KurAl();
    aAciklama->SetEditValue(Variant(VarsayilanAciklama(fTur)));
    FrameKontrol1->KayitBilgisiGoster();
    if (aSonKayitEden) aSonKayitEden->setText(QStringLiteral("Son Kayıt Eden : "));
    fHesaplaniyor = false;
    FrameKontrol1->SetModified(false);
    aTarih->setFocus();
}

void TDovizDegerlemeFisi::Ac(int IslemID) {
    if (FrameEkrani() && !FrameEkranindaGoster(&DovizDegerlemeSatiri(fTur), true, true, false)) return;
    if (IslemID < 1) {
        Yeni();
        return;
    }
    fEskiKayitAciliyor = true;
    TDegerlemeGirdisi g;
    QString kaydeden;
    if (!Yukle(Veritabani(), fTur, IslemID, g, fSatirlar, &kaydeden)) {
        fEskiKayitAciliyor = false;
        Yeni();
        return;
    }
    FrameKontrol1->IslemID = IslemID;
    aGiderKodu->SetEditValue(Variant(g.GiderKodu));
    aGelirKodu->SetEditValue(Variant(g.GelirKodu));
    // The stored codes' names, looked up quietly: a code removed since never opens a picker here.
    Kitaplik::TGiderHesaplari gider;
    aGiderAdi->SetCaption(Kitaplik::GiderKaydiOku(Variant(g.GiderKodu), 0, gider) ? gider.ADI : QString());
    Kitaplik::TGelirHesaplari gelir;
    aGelirAdi->SetCaption(Kitaplik::GelirKaydiOku(Variant(g.GelirKodu), 0, gelir) ? gelir.ADI : QString());
    aBelgeNo->SetEditValue(Variant(g.BelgeNo));
    aAciklama->SetEditValue(Variant(g.Aciklama));
    aEntegre->SetEditValue(Variant(g.Entegre ? 0 : 1));
    aDovizCinsi->SetEditValue(Variant(g.DovizCinsi));
    aTarih->SetDate(g.Tarih);
    aDovizKuru->SetValue(Variant(g.Kur));
    if (aSonKayitEden)
        aSonKayitEden->setText(QStringLiteral("Son Kayıt Eden : ") + KullaniciAdiSoyadi(kaydeden));
    FrameKontrol1->KayitBilgisiGoster();
    SatirlariYaz();
    // The stored document's balances are not computed again; the bank screen adds no more rows.
    EklemeYapildi = true;
    aGiderKodu->setFocus();
    fEskiKayitAciliyor = false;
    FrameKontrol1->SetModified(false);
}

const TFrameSinifi& DovizDegerlemeSatiri(THesapTuru Tur) {
    static const TFrameSinifi banka = EkranSatiri<TDovizDegerlemeFisi>("TBanka_Degerleme", dtBanka),
                              kasa = EkranSatiri<TDovizDegerlemeFisi>("TKasa_Degerleme", dtKasa);
    return Tur == dtBanka ? banka : kasa;
}

TDovizDegerlemeFisi* Banka_DegerlemeOrnegi() {
    return qobject_cast<TDovizDegerlemeFisi*>(FrameOrnegi(&DovizDegerlemeSatiri(dtBanka)));
}

TDovizDegerlemeFisi* Kasa_DegerlemeOrnegi() {
    return qobject_cast<TDovizDegerlemeFisi*>(FrameOrnegi(&DovizDegerlemeSatiri(dtKasa)));
}
