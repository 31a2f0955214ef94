#include "modules/stock/screens/Frame_StokAcilisFisi.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/stock/screens/Form_DepoListesi.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CariRaporEkranlari;
using namespace StokAcilisFisi;

namespace {

const QString kMiktarBicimi = QStringLiteral(",0.00######;-,0.00######");

// The code of an existing warehouse as stored; empty when there is none.
QString DepoKodu(const QString& Kod) {
    Kitaplik::TDepoKaydi d;
    if (Kod.trimmed().isEmpty() || !Kitaplik::DepoKaydiOku(Variant(Kod.trimmed()), 0, d)) return {};
    return d.DepoKodu;
}

// The warehouse picker; the chosen code, or nothing when cancelled.
std::optional<QString> DepoSec() {
    TDepo_Listesi_Sanal* l = Depo_Listesi_SanalOrnegi();
    if (!l->Execute()) return std::nullopt;
    return l->DepoKodu;
}

} // namespace

TStok_AcilisFisi::TStok_AcilisFisi(QWidget* Parent)
    : TCariRaporCercevesi(EkranBasligi, RaporAdi, TFrameKomutlari{fkHazirla, fkKayit, fkYazdir, fkBul},
                          Parent) {
    setObjectName(QStringLiteral("Stok_AcilisFisi"));
    using T = TStok_AcilisFisi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aAcilisTarihi,
         .Grup = u"STOK AÇILIŞ FİŞİ - SEÇENEKLER",
         .Baslik = u"Açılış Tarihi :",
         .Ad = "aAcilisTarihi",
         .Degisince = fdYok},
        {.Uye = &T::aDepo,
         .Grup = u"STOK AÇILIŞ FİŞİ - SEÇENEKLER",
         .Baslik = u"Varsayılan Depo Kodu :",
         .Ad = "aDepo",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aDepo->Properties()->CharCase = ecUpperCase;
                 e.aDepo->Properties()->OnButtonClick = [&e](TcxCustomEdit*, int) {
                     if (const std::optional<QString> kod = DepoSec()) {
                         e.aDepo->SetEditValue(Variant(DepoKodu(*kod)));
                     }
                 };
                 connect(e.aDepo->LineEdit(), &QLineEdit::editingFinished, &e, [&e] { e.aDepoExit(); });
             }},
    };
    FiltreBandiKur(*this, kKriterler);

    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grListeSNo", .Baslik = u"Sn."}},
        {&T::grListeISLEMID,
         {.Alan = "grListeISLEMID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fID, {.Alan = "grListeID", .Baslik = u"STOK ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fKod, {.Alan = "grListeSTOKKODU", .Baslik = u"Stok Kodu"}},
        {&T::fAd, {.Alan = "grListeSTOKADI", .Baslik = u"Stok Adı"}},
        {&T::fBirim, {.Alan = "grListeBIRIM", .Baslik = u"Birim"}},
        {&T::grListeMIKTAR,
         {.Alan = "grListeMIKTAR", .Baslik = u"Miktar", .Tur = "Float", .Bicim = ",0.00######;-,0.00######"}},
        {&T::grListeBIRIMFIYAT,
         {.Alan = "grListeBIRIMFIYAT",
          .Baslik = u"Birim Fiyatı",
          .Tur = "Float",
          .Bicim = ",0.00######;-,0.00######"}},
        {&T::grListeACILISTUTARI,
         {.Alan = "grListeACILISTUTARI",
          .Baslik = u"Açılış Tutarı",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::fDoviz, {.Alan = "grListeDOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Gorunur = false}},
        {&T::grListeBIRIMFIYATDOVIZ,
         {.Alan = "grListeBIRIMFIYATDOVIZ",
          .Baslik = u"Birim Fiyat (Döviz)",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ",0.00######;-,0.00######"}},
        {&T::grListeACILISTUTARIDOVIZ,
         {.Alan = "grListeACILISTUTARIDOVIZ",
          .Baslik = u"Açılış Tutarı (Döviz)",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = ",0.00;-,0.00"}},
        {&T::grListeDEPOKODU, {.Alan = "grListeDEPOKODU", .Baslik = u"Depo Kodu", .Gorunur = false}},
        {&T::fDegisti, {.Alan = "grListeDegisti", .Baslik = u"Değişti", .Tur = "Boolean"}},
    };
    // Each column as wide as its caption, the name wider.
    for (TcxGridColumn* c : SutunlariKur(*this, kSutunlar))
        c->SetWidth(std::max(90, fontMetrics().horizontalAdvance(c->Caption()) + 24));
    fAd->SetWidth(240);
    for (TcxGridColumn* c : {grListeMIKTAR, grListeBIRIMFIYAT, grListeBIRIMFIYATDOVIZ, grListeDEPOKODU})
        c->SetReadOnly(false);
    AltToplam(grListeACILISTUTARI);
    AltToplam(grListeACILISTUTARIDOVIZ);
    Grid()->SetEditing(true);
    // Changed rows are drawn half in their own colour, half in a lightened green.
    Grid()->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.Selected || Hucre.RecordIndex < 0 || size_t(Hucre.RecordIndex) >= fSatirlar.size() ||
            !fSatirlar[size_t(Hucre.RecordIndex)].Degisti)
            return;
        const TColor yesil = MurvaExpress::RenkTonuDegistir(0x008000, 128);
        const QColor z = Hucre.BrushColor;
        const TColor zemin = TColor(z.red()) | TColor(z.green()) << 8 | TColor(z.blue()) << 16;
        const TColor k = MurvaExpress::RenkKaristir(zemin, yesil);
        Hucre.BrushColor = QColor(int(k & 0xFF), int(k >> 8 & 0xFF), int(k >> 16 & 0xFF));
    };
    Grid()->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(Grid()->FocusedRecordIndex(), c);
    };
    aSifirlama = new QPushButton(QStringLiteral("Stokları Sıfırla"), this);
    aSifirlama->setObjectName(QStringLiteral("aSifirlama"));
    connect(aSifirlama, &QPushButton::clicked, this, [this] { aSifirlamaClick(); });
    if (auto* yerlesim = qobject_cast<QVBoxLayout*>(layout()))
        yerlesim->addWidget(aSifirlama, 0, Qt::AlignLeft);
    YardimVideosuEylemi(this, EkranBasligi);

    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        Dur = DegerGirildi && !Soru(YenidenHazirlamaSorusu, QStringLiteral("ONAY"));
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { AcilisListesiHazirla(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    RaporDegiskenleri = [this] {
        return StokAcilisFisi::RaporDegiskenleri(aAcilisTarihi->Date(), aDepo->Text());
    };
    Grid()->OnDblClick = [this](TcxGridTableView*) { StokKartiniAc(); };
}

void TStok_AcilisFisi::SatiriYaz(int r) {
    const TAcilisSatiri& s = fSatirlar[size_t(r)];
    fHesaplaniyor = true;
    Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
    Yaz(r, grListeISLEMID, s.IslemID > 0 ? Variant(s.IslemID) : Variant::null());
    Yaz(r, fID, Variant(s.StokID));
    Yaz(r, fKod, Variant(s.StokKodu));
    Yaz(r, fAd, Variant(s.StokAdi));
    Yaz(r, fBirim, Variant(s.Birim));
    const bool bos = s.IslemID < 1 && !s.Degisti;
    Yaz(r, grListeMIKTAR, bos ? Variant::null() : Variant(s.Miktar));
    Yaz(r, grListeBIRIMFIYAT, bos ? Variant::null() : Variant(s.BirimFiyat));
    Yaz(r, grListeACILISTUTARI, bos ? Variant::null() : Variant(s.AcilisTutari));
    Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DovizCinsi)));
    Yaz(r, grListeBIRIMFIYATDOVIZ, bos ? Variant::null() : Variant(s.BirimFiyatDoviz));
    Yaz(r, grListeACILISTUTARIDOVIZ, bos ? Variant::null() : Variant(s.AcilisTutariDoviz));
    Yaz(r, grListeDEPOKODU, Variant(s.DepoKodu));
    Yaz(r, fDegisti, Variant(s.Degisti));
    fHesaplaniyor = false;
}

void TStok_AcilisFisi::AcilisListesiHazirla() {
    TDateTime tarih = aAcilisTarihi->Date();
    fSatirlar = StokAcilisFisi::AcilisListesiHazirla(Veritabani(), tarih);
    if (aAcilisTarihi->Date().isEmpty() && !tarih.isEmpty()) aAcilisTarihi->SetDate(tarih);
    Grid()->BeginUpdate();
    Temizle();
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(SatirEkle());
    Grid()->EndUpdate();
    if (!fSatirlar.empty()) {
        Grid()->SetFocusedRecordIndex(0);
        Grid()->SetFocusedColumn(grListeMIKTAR);
    }
    DegerGirildi = false;
}

void TStok_AcilisFisi::Ac(int IslemID) {
    AcilisListesiHazirla();
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        if (IslemID > 0 && fSatirlar[i].IslemID == IslemID) {
            Grid()->SetFocusedRecordIndex(int(i));
            Grid()->SetFocusedColumn(grListeMIKTAR);
            break;
        }
}

void TStok_AcilisFisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fHesaplaniyor || r < 0 || size_t(r) >= fSatirlar.size() || !c) return;
    TAcilisSatiri& s = fSatirlar[size_t(r)];
    const Variant v = Grid()->Value(r, c->Index());
    const double sayi = v.isNull() ? 0.0 : v.toDouble();
    if (c == grListeMIKTAR) {
        s.Miktar = sayi;
    } else if (c == grListeBIRIMFIYAT) {
        s.BirimFiyat = sayi;
    } else if (c == grListeBIRIMFIYATDOVIZ) {
        s.BirimFiyatDoviz = sayi;
    } else if (c == grListeDEPOKODU) {
        const QString yazilan = v.isNull() ? QString() : v.toString().trimmed();
        QString kod = yazilan.isEmpty() ? QString() : DepoKodu(yazilan);
        if (!yazilan.isEmpty() && kod.isEmpty()) {
            // Not a warehouse: the picker; cancelled, the entry is taken back.
            const std::optional<QString> secilen = DepoSec();
            if (!secilen) {
                SatiriYaz(r);
                return;
            }
            kod = Donusumler::BuyukHarfTR(*secilen);
        }
        s.DepoKodu = kod;
        s.Degisti = true;
        DegerGirildi = true;
        SatiriYaz(r);
        return;
    } else {
        return;
    }
    AcilisSatiriHesapla(s);
    DegerGirildi = true;
    SatiriYaz(r);
}

void TStok_AcilisFisi::aDepoExit() {
    const QString yazilan = aDepo->Text().trimmed();
    if (yazilan.isEmpty()) return;
    const QString kod = DepoKodu(yazilan);
    if (!kod.isEmpty()) {
        if (kod != aDepo->Text()) aDepo->SetEditValue(Variant(kod));
        return;
    }
    if (const std::optional<QString> secilen = DepoSec())
        aDepo->SetEditValue(Variant(DepoKodu(*secilen)));
    else
        aDepo->setFocus();
}

void TStok_AcilisFisi::aSifirlamaClick() {
    if (!Soru(SifirlamaSorusu, QStringLiteral("SİL"))) return;
    if (Soru(SifirlamaIptalSorusu, QStringLiteral("SİL"), true)) return;
    StoklariSifirla(fSatirlar);
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(int(i));
    DegerGirildi = true;
}

void TStok_AcilisFisi::StokKartiniAc() {
    if (Grid()->RecordCount() == 0 || OdaktakiSatir() < 0) return;
    const int id = Odaktaki(fID).toInt();
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(Odaktaki(fAd).toString().trimmed());
    if (!kart->Ac(id)) return;
    FrameKontrol1->Hazirla();
    for (int k = 0; k < Grid()->RecordCount(); ++k)
        if (Grid()->Value(k, fID->Index()).toInt() == id) {
            Grid()->SetFocusedRecordIndex(k);
            break;
        }
}

bool TStok_AcilisFisi::Kaydet() {
    const TKontrolSonucu k = AcilisDegerleriKontrol(fSatirlar);
    if (k.Satir >= 0) {
        Uyari(k.Mesaj, QStringLiteral("TABLODA HATALI SÜTUN !"), Kitaplik::mrProblem);
        Grid()->SetFocusedRecordIndex(k.Satir);
        Grid()->SetFocusedColumn(k.Sutun == QStringLiteral("Miktar") ? grListeMIKTAR : grListeBIRIMFIYAT);
        return false;
    }
    OrtakIslemler::KayitEdiliyorGoster();
    SayacServisi::TSayacServisi sayac(&Veritabani());
    int degisen = 0;
    try {
        degisen = AcilislariKaydet(Veritabani(), sayac, fSatirlar, aAcilisTarihi->Date(),
                                   aDepo->Text().trimmed(), Kitaplik::Oturum().FirmaYili.CalismaYili);
    } catch (const std::exception& e) {
        // Nothing of the save was kept: the entered values stay on the screen.
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        return false;
    }
    if (degisen > 0) OrtakIslemler::KayitTamamlandi(true);
    AcilisListesiHazirla();
    return true;
}

TStok_AcilisFisi* Stok_AcilisFisiOrnegi() {
    return qobject_cast<TStok_AcilisFisi*>(FrameOrnegi(&FrameSinifi<TStok_AcilisFisi>()));
}
