#include "modules/stock/screens/Frame_IhracatListesi.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/stock/IthalatIhracatDosyalari.h"
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>

using namespace CariRaporEkranlari;
using namespace IthalatIhracatListeleri;

namespace {

constexpr const char* para = ",0.00;-,0.00";

Variant Tarih(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

void DurumSutunu(TcxGridColumn* Sutun) {
    Sutun->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = Metin.trimmed() == QLatin1String("F") ? QStringLiteral("Kapalı") : QStringLiteral("Açık");
    };
}

} // namespace

TIhracatListesi::TIhracatListesi(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("İHRACAT LİSTESİ"), QStringLiteral("İhracat Listesi"),
                          TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle},
                          Parent) {
    setObjectName(QStringLiteral("IhracatListesi"));
    Grid()->setObjectName(QStringLiteral("grIhracatListesi"));
    aTarihAraligi = new MurvaExpress::TvxTarihAraligi(this);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->SetDonem(MurvaExpress::tadCalisilanYil);
    FiltreGrubu(QStringLiteral("Açılış Tarihi"))->addRow(aTarihAraligi);
    aDurumu = new QComboBox(this);
    aDurumu->setObjectName(QStringLiteral("aDurumu"));
    aDurumu->addItem(QStringLiteral("Tümü"), QString());
    aDurumu->addItem(QStringLiteral("Açık"), QStringLiteral("T"));
    aDurumu->addItem(QStringLiteral("Kapalı"), QStringLiteral("F"));
    FiltreGrubu(QStringLiteral("Durumu :"))->addRow(aDurumu);
    QFormLayout* cari = FiltreGrubu(QStringLiteral("Cari Hesap"));
    aCariKodu = new KodGirisi::TvxKodEdit(this);
    aCariKodu->setObjectName(QStringLiteral("aCariKodu"));
    aUnvan = new TcxLabel(this);
    aUnvan->setObjectName(QStringLiteral("aUnvan"));
    aUnvan->setMinimumWidth(220);
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduKontrolEt(aCariKodu, aUnvan, k);
    };
    aCariKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k);
    };
    auto* satir = new QHBoxLayout;
    satir->addWidget(aCariKodu);
    satir->addWidget(aUnvan);
    cari->addRow(satir);

    using T = TIhracatListesi;
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grIhracatListesiSNo", .Baslik = u"Sn.", .Toplam = skCount, .ToplamBicimi = "0"}},
        {&T::fID, {.Alan = "grIhracatListesiID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fTip, {.Alan = "grIhracatListesiTIP", .Baslik = u"Tip", .Tur = "Integer", .Gorunur = false}},
        {&T::fDosyaNo, {.Alan = "grIhracatListesiDOSYA_NO", .Baslik = u"Dosya No"}},
        {&T::fAcilis,
         {.Alan = "grIhracatListesiTARIH_ACILIS",
          .Baslik = u"Açılış Tarihi",
          .Tur = "Date",
          .Bicim = "dd/MM/yyyy"}},
        {&T::fKapanis,
         {.Alan = "grIhracatListesiTARIH_KAPANIS",
          .Baslik = u"Kapanış/Çıkış Tarihi",
          .Tur = "Date",
          .Bicim = "dd/MM/yyyy"}},
        {&T::fCariKod, {.Alan = "grIhracatListesiCARI_KOD", .Baslik = u"Cari Kodu", .Gorunur = false}},
        {&T::fUnvan, {.Alan = "grIhracatListesiUNVANI", .Baslik = u"Cari Hesap", .Genislik = 220}},
        {&T::fAciklama, {.Alan = "grIhracatListesiACIKLAMA", .Baslik = u"Acıklama", .Gorunur = false}},
        {&T::fKapamaID,
         {.Alan = "grIhracatListesiKAPAMA_ID", .Baslik = u"Kapatma ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fIade,
         {.Alan = "grIhracatListesiIADE_ISLEM_TURU", .Baslik = u"İade İşlem Türü", .Gorunur = false}},
        {&T::fFaturaTarihi,
         {.Alan = "grIhracatListesiFATURA_TARIHI",
          .Baslik = u"Fatura Tarihi",
          .Tur = "Date",
          .Gorunur = false,
          .Bicim = "dd/MM/yyyy"}},
        {&T::fBeyan, {.Alan = "grIhracatListesiBEYAN_TESCIL_NO", .Baslik = u"Beyan Tescil No"}},
        {&T::fNet,
         {.Alan = "grIhracatListesiNET_AGIRLIK",
          .Baslik = u"Net Ağırlık",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = para}},
        {&T::fBrut,
         {.Alan = "grIhracatListesiBRUT_AGIRLIK",
          .Baslik = u"Brüt Ağırlık",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = para}},
        {&T::fFaturaNo, {.Alan = "grIhracatListesiFATURA_NO", .Baslik = u"Fatura No", .Gorunur = false}},
        {&T::fDoviz,
         {.Alan = "grIhracatListesiDOVIZ_CINSI",
          .Baslik = u"Doviz Cinsi",
          .Tur = "Integer",
          .Hazirla = &DovizCinsiSutunu}},
        {&T::fKur,
         {.Alan = "grIhracatListesiDOVIZ_KURU",
          .Baslik = u"Doviz Kuru",
          .Tur = "Float",
          .Bicim = ",0.0000;-,0.0000"}},
        {&T::fDovizTutar,
         {.Alan = "grIhracatListesiDOVIZ_TUTAR",
          .Baslik = u"Döviz Tutar",
          .Tur = "Currency",
          .Bicim = para,
          .Toplam = skSum,
          .ToplamBicimi = para}},
        {&T::fTl,
         {.Alan = "grIhracatListesiTL_TUTAR",
          .Baslik = u"TL Karşılığı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = para,
          .Toplam = skSum,
          .ToplamBicimi = para}},
        {&T::fDurum, {.Alan = "grIhracatListesiDURUM", .Baslik = u"Durum", .Hazirla = &DurumSutunu}},
        {&T::fTeslim, {.Alan = "grIhracatListesiTESLIM_SEKLI", .Baslik = u"Teslim Şekli", .Gorunur = false}},
        {&T::fGumruk,
         {.Alan = "grIhracatListesiGUMRUK_MUDURLUGU", .Baslik = u"Gümrük Müdürlüğü", .Gorunur = false}},
        {&T::fMasraf,
         {.Alan = "grIhracatListesiMASRAF_TUTARI",
          .Baslik = u"Masraf Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = para,
          .Toplam = skSum,
          .ToplamBicimi = para}},
        {&T::fDovizMasraf,
         {.Alan = "grIhracatListesiDOVIZ_MASRAF_TUTARI",
          .Baslik = u"Döviz Masraf Tutarı",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = para,
          .Toplam = skSum,
          .ToplamBicimi = para}},
    };
    for (TcxGridColumn* c : SutunlariKur(*this, kSutunlar))
        if (c != fUnvan) c->SetWidth(std::max(80, fontMetrics().horizontalAdvance(c->Caption()) + 24));

    FrameKontrol1->AktifKontrol = aTarihAraligi;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    FrameKontrol1->OnDonemDegisti = [this](QObject*) { aTarihAraligi->SetDonem(aTarihAraligi->GetDonem()); };
    FrameKontrol1->OnRaporYazdir = [this](QObject*, TFrameRaporYazdirmaTuru) {
        // The mail goes to the account filtered on, to no one without it.
        FrxPreview::PostaAlicilariTemizle();
        Kitaplik::TCariKaydi k;
        const QString kod = aCariKodu->EditText().trimmed();
        if (!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k)) Kitaplik::CariPostaAlicilariniAyarla(k);
    };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        const auto metin = [](TDateTime t) { return t.isEmpty() ? QString() : SysUtils::DateToStr(t); };
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(metin(aTarihAraligi->GetBaslangic()) + QStringLiteral("  ") +
                         metin(aTarihAraligi->GetBitis())));
        v.insert(QStringLiteral("Durum"), Variant(aDurumu->currentText()));
        Kitaplik::TCariKaydi k;
        const QString kod = aCariKodu->EditText().trimmed();
        v.insert(QStringLiteral("CariUnvani"),
                 Variant(!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k) ? k.Unvani : QString()));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("İHRACAT LİSTESİ")));
        return v;
    };
    SatirAc = [this] { Duzenle(); };
    Variant oto;
    try {
        ProgramAyarlari::AyarDegeriOku(117, oto);
    } catch (...) {
    }
    if (!oto.isNullOrEmpty() && oto.toString().trimmed() == QStringLiteral("Evet")) Hazirla();
}

void TIhracatListesi::showEvent(QShowEvent* e) {
    MurvaExpress::GridTasariminiIlkGosterimdeYukle(Grid(), fTasarimYuklendi, true);
    TCariRaporCercevesi::showEvent(e);
}

const TDosyaSatiri* TIhracatListesi::Odaktaki() const {
    const int r = OdaktakiSatir();
    return r >= 0 && size_t(r) < fDosyalar.size() ? &fDosyalar[size_t(r)] : nullptr;
}

void TIhracatListesi::Odakla(int ID) {
    for (size_t i = 0; i < fDosyalar.size(); ++i)
        if (fDosyalar[i].ID == ID) {
            Grid()->SetFocusedRecordIndex(int(i));
            return;
        }
}

void TIhracatListesi::Hazirla() {
    if (!Kitaplik::Oturum().FirmaVeritabani) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const TDosyaSatiri* o = Odaktaki();
    const int odak = o ? o->ID : 0;
    const QString durum = aDurumu->currentData().toString();
    try {
        fDosyalar = DosyaListesi(Veritabani(), 1,
                                 durum == QLatin1String("T")   ? dfAcik
                                 : durum == QLatin1String("F") ? dfKapali
                                                               : dfTumu,
                                 aCariKodu->EditText().trimmed(), aTarihAraligi->GetBaslangic(),
                                 aTarihAraligi->GetBitis());
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    Grid()->BeginUpdate();
    Temizle();
    for (const TDosyaSatiri& d : fDosyalar) {
        const int r = SatirEkle();
        Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
        Yaz(r, fID, Variant(d.ID));
        Yaz(r, fTip, Variant(d.Tip));
        Yaz(r, fDosyaNo, Variant(d.DosyaNo));
        Yaz(r, fAcilis, Tarih(d.TarihAcilis));
        Yaz(r, fKapanis, Tarih(d.TarihKapanis));
        Yaz(r, fCariKod, Variant(d.CariKodu));
        Yaz(r, fUnvan, Variant(d.Unvan));
        Yaz(r, fAciklama, Variant(d.Aciklama));
        Yaz(r, fKapamaID, Variant(d.KapamaID));
        Yaz(r, fIade, Variant(d.IadeIslemTuru));
        Yaz(r, fFaturaTarihi, Tarih(d.FaturaTarihi));
        Yaz(r, fBeyan, Variant(d.BeyanTescilNo));
        Yaz(r, fNet, Variant(d.NetAgirlik));
        Yaz(r, fBrut, Variant(d.BrutAgirlik));
        Yaz(r, fFaturaNo, Variant(d.FaturaNo));
        Yaz(r, fDoviz, Variant(d.DovizCinsi));
        Yaz(r, fKur, Variant(d.DovizKuru));
        Yaz(r, fDovizTutar, Variant(d.DovizTutar));
        Yaz(r, fTl, Variant(d.TlTutar));
        Yaz(r, fDurum, Variant(d.Durum));
        Yaz(r, fTeslim, Variant(d.TeslimSekli));
        Yaz(r, fGumruk, Variant(d.GumrukMudurlugu));
        Yaz(r, fMasraf, Variant(d.MasrafTutari));
        Yaz(r, fDovizMasraf, Variant(d.DovizMasrafTutari));
    }
    Grid()->EndUpdate();
    Odakla(odak);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

bool TIhracatListesi::Ekle() {
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ İHRACAT DOSYASI"));
    const bool kaydedildi = kart->Ac(1, -1);
    if (kaydedildi) {
        Hazirla();
        Odakla(kart->KayitID());
    }
    Grid()->setFocus();
    return kaydedildi;
}

bool TIhracatListesi::Duzenle() {
    const TDosyaSatiri* d = Odaktaki();
    if (!d) return false;
    const int id = d->ID;
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    kart->setWindowTitle(d->DosyaNo + QStringLiteral(" NOLU İHRACAT DOSYASI DETAYLARI"));
    const bool kaydedildi = kart->Ac(1, id);
    // The whole list again: a file that no longer matches the filters leaves it.
    if (kaydedildi) Hazirla();
    Odakla(id);
    Grid()->setFocus();
    return kaydedildi;
}

bool TIhracatListesi::Sil() {
    const TDosyaSatiri* d = Odaktaki();
    if (!d || !Kitaplik::Oturum().FirmaVeritabani) return false;
    const QString no = d->DosyaNo;
    const QString kullanim =
        u'"' + no +
        QStringLiteral("\" nolu İhracat dosyası işlem görmüştür.\nÖncelikle bu dosyaya ait "
                       "işlemleri siliniz.");
    if (Kitaplik::KayitSilinemezUyarisi(IthalatIhracatDosyalari::DosyaKullaniliyor(Veritabani(), no, 1),
                                        kullanim, Grid()))
        return false;
    if (!Kitaplik::Sor(no + QStringLiteral(" Nolu İhracat dosyası silinecektir. Onaylıyormusunuz. ?"),
                       QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return false;
    // A line written meanwhile still keeps the file.
    if (IthalatIhracatDosyalari::DosyaSil(Veritabani(), no, 1) == IthalatIhracatDosyalari::dsKullaniliyor) {
        Kitaplik::KayitSilinemezUyarisi(true, kullanim, Grid());
        return false;
    }
    Hazirla();
    return true;
}

void TIhracatListesi::Detaylar() {
    if (const TDosyaSatiri* d = Odaktaki()) IhracatHareketlerOrnegi()->Ac(d->DosyaNo);
}

TIhracatListesi* IhracatListesiOrnegi() {
    return qobject_cast<TIhracatListesi*>(FrameOrnegi(&FrameSinifi<TIhracatListesi>()));
}
