#include "modules/finance/screens/Frame_KasaListesi.h"

#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/OrtakIslemler.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/finance/screens/Form_KasaDetay.h"
#include "modules/finance/screens/Frame_KasaHareket.h"
#include "modules/finance/screens/HesapHareketGridi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QComboBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// The cash boxes' rights, as their picker and card follow them (every right before any is loaded).
bool Yetkili(YetkiKontrol::TYetkiTuru Tur) {
    return YetkiKontrol::YetkisiVar(Tur, QStringLiteral("TKasa_Liste"), true);
}

} // namespace

TKasa_Liste::TKasa_Liste(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Kasa_Liste"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("KASA LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Kasa Listesi");
    FrameKontrol1->Komutlar =
        TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle};
    auto* dikey = new QVBoxLayout(this);
    HesapHareketGridi::SecenekGrubu(this, dikey, QStringLiteral("Aktif"), QStringLiteral("Kullanılmayan"),
                                    aTarih2, aDurum);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetEditing(false);
    fGrid->SetShowFooter(true);
    dikey->addWidget(fGrid, 1);
    using T = TKasa_Liste;
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fKod, {.Alan = "KASA_KODU", .Baslik = u"KASA KODU", .Genislik = 120}},
        {&T::fAd, {.Alan = "KASA_ADI", .Baslik = u"KASA ADI", .Genislik = 280}},
        {&T::fTutar, {.Alan = "TUTAR", .Baslik = u"BAKİYE", .Tur = "Currency", .Genislik = 140, .Bicim = ",0.00;-,0.00"}},
        {&T::fDoviz, {.Alan = "PARA_BIRIMI", .Baslik = u"DÖVİZ CİNSİ", .Tur = "Integer", .Genislik = 90, .Hazirla = KavData::DovizCinsiSutunu}},
        {&T::fGrup, {.Alan = "GRUP_KODU", .Baslik = u"GRUP KODU", .Gorunur = false}},
        {&T::fGrupAdi, {.Alan = "GRUP_ADI", .Baslik = u"GRUP ADI", .Gorunur = false}},
        {&T::fMuhasebe, {.Alan = "MUHASEBE_KODU", .Baslik = u"MUHASEBE KODU", .Gorunur = false}},
        {&T::fPasif, {.Alan = "PASIF", .Baslik = u"PASIF", .Gorunur = false}},
        {&T::fID, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
    };
    // clang-format on
    MurvaExpress::SutunlariKur(*this, fGrid, kSutunlar);
    // The currency keeps its narrow column, narrower than its caption.
    fDoviz->SetWidth(90);
    fDoviz->SetGroupIndex(0);

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) {
        if (OdakID() > 0) Kasa_HareketleriOrnegi()->Ac(Odak(fKod));
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { fGrid->ShowFindPanel(); };
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r) return;
        const TDateTime t = aTarih2->Date();
        r->Degisken(QStringLiteral("HesapDurumu"), Variant(aDurum->currentText()));
        r->Degisken(QStringLiteral("BakiyeTarihi"),
                    Variant(t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"))));
        r->Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("KASA LİSTESİ")));
    };
    fGrid->OnDblClick = [this](TcxGridTableView*) { Duzenle(); };
    EkranEylemi(this, "Act_HesapOzeti", QStringLiteral("Hesap Özeti"), QKeySequence(Qt::ALT | Qt::Key_H),
                [this] { HesapOzeti(); });
    connect(aTarih2, &TcxCustomEdit::editValueChanged, this, [this] { Hazirla(); });
    connect(aDurum, &QComboBox::currentIndexChanged, this, [this] { Hazirla(); });
}

void TKasa_Liste::HesapOzeti() {
    const int k = fGrid->FocusedRecordIndex();
    if (k < 0) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Listeden bir kayıt seçiniz.")),
                                                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    HesapAylikOzetOrnegi()->Ac(Odak(fKod), Odak(fAd), HesapAylikOzet::htKasa,
                               Donusumler::VarTamsayiDef(fGrid->Value(k, fDoviz->Index())));
}

int TKasa_Liste::OdakID() const {
    const int k = fGrid->FocusedRecordIndex();
    return k >= 0 ? fGrid->Value(k, fID->Index()).toInt() : 0;
}

QString TKasa_Liste::Odak(TcxGridColumn* Sutun) const {
    const int k = fGrid->FocusedRecordIndex();
    return k >= 0 ? Donusumler::VarMetin(fGrid->Value(k, Sutun->Index())).trimmed() : QString();
}

void TKasa_Liste::Hazirla() {
    if (!Db()) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const int odak = OdakID();
    const TDateTime t = aTarih2->Date();
    const QList<Kasalar::TKasaSatiri> satirlar =
        Kasalar::KasaListesi(*Db(), t.isEmpty() ? QDate() : t.toQDate(), aDurum->currentData().toString());
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    int yeniOdak = -1;
    for (const Kasalar::TKasaSatiri& s : satirlar) {
        const int r = fGrid->AppendRecord();
        fGrid->SetValue(r, fID->Index(), Variant(s.ID));
        fGrid->SetValue(r, fKod->Index(), Variant(s.Kodu));
        fGrid->SetValue(r, fAd->Index(), Variant(s.Adi));
        fGrid->SetValue(r, fGrup->Index(), Variant(s.GrupKodu));
        fGrid->SetValue(r, fGrupAdi->Index(), Variant(s.GrupAdi));
        fGrid->SetValue(r, fDoviz->Index(), Variant(s.ParaBirimi));
        fGrid->SetValue(r, fMuhasebe->Index(), Variant(s.MuhasebeKodu));
        fGrid->SetValue(r, fPasif->Index(), Variant(s.Pasif));
        fGrid->SetValue(r, fTutar->Index(), s.HareketVar ? Variant(s.Tutar) : Variant::null());
        if (s.ID == odak) yeniOdak = r;
    }
    fGrid->EndUpdate();
    fGrid->FullExpand();
    if (yeniOdak >= 0) fGrid->SetFocusedRecordIndex(yeniOdak);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

void TKasa_Liste::Ekle() {
    if (!Yetkili(YetkiKontrol::ytKayit)) return;
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ KASA HESABI"));
    if (kart->Ac(-1)) Hazirla();
    fGrid->setFocus();
}

void TKasa_Liste::Duzenle() {
    const int id = OdakID();
    if (id <= 0) return;
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    kart->setWindowTitle(Odak(fAd) + QStringLiteral(" HESAP DETAYLARI"));
    if (kart->Ac(id)) Hazirla();
    fGrid->setFocus();
}

void TKasa_Liste::Sil() {
    if (!Db() || OdakID() <= 0 || !Yetkili(YetkiKontrol::ytSil)) return;
    const QString kod = Odak(fKod), ad = Odak(fAd);
    auto mesaj = [](const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                    const Kitaplik::TMesajDugmeleri& Dugmeler, Kitaplik::TMesajDugmesi Varsayilan) {
        return Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan,
                                                       nullptr);
    };
    const QString kullanim =
        u'"' + kod +
        QStringLiteral("\" Kodlu Kasa hesabı işlem görmüştür.\rÖncelikle bu hesaba ait işlemleri "
                       "siliniz.");
    if (HesapKartlari::Kullaniliyor(*Db(), Kasalar::KasaTanimi(), kod)) {
        mesaj(kullanim, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem, {Kitaplik::dgTamam},
              Kitaplik::dgTamam);
        fGrid->setFocus();
        return;
    }
    if (mesaj(kod + QStringLiteral(" - ") + ad +
                  QStringLiteral(" \rKasa hesabı silinecektir. Onaylıyormusunuz. ?"),
              QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
              Kitaplik::dgHayir) != Kitaplik::dgEvet)
        return;
    // A movement written meanwhile still keeps the box.
    if (HesapKartlari::Sil(*Db(), Kasalar::KasaTanimi(), kod) == HesapKartlari::ksKullaniliyor) {
        mesaj(kullanim, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem, {Kitaplik::dgTamam},
              Kitaplik::dgTamam);
        return;
    }
    OrtakIslemler::GenelNumaraArttir(*Db(), 1);
    if (MurvaExpress::IKartServisleri* s = MurvaExpress::KartServisleri())
        s->LogYaz(2, ikKasaKarti, ad, 0, TDateTime(), kod, Currency());
    Hazirla();
}
