#include "modules/accounts/screens/Frame_CariAcilisFisi.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/ui/InplaceEditor.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QComboBox>

using namespace CariRaporEkranlari;
using namespace CariAcilisFisi;

namespace {

const QString kBorclu = QStringLiteral("Borçlu"), kAlacakli = QStringLiteral("Alacaklı");

QString TipMetni(int Tip) {
    return Tip == btBorclu ? kBorclu : Tip == btAlacakli ? kAlacakli : QString();
}
int TipDegeri(const QString& Metin) {
    return Metin == kBorclu ? btBorclu : Metin == kAlacakli ? btAlacakli : btYok;
}

// The balance kind's cell editor: a fixed list of the two kinds and the blank one.
class TBakiyeTipiEditoru : public TcxInplaceEditorProvider {
public:
    QWidget* CreateInplaceEditor(QWidget* parent) override {
        auto* c = new QComboBox(parent);
        c->addItems({QString(), kBorclu, kAlacakli});
        return c;
    }
    void SetInplaceValue(QWidget* editor, const Variant& value) override {
        auto* c = static_cast<QComboBox*>(editor);
        c->setCurrentIndex(std::max(0, c->findText(value.isNull() ? QString() : value.toString())));
    }
    Variant InplaceValue(QWidget* editor) const override {
        const QString t = static_cast<QComboBox*>(editor)->currentText();
        return t.isEmpty() ? Variant::null() : Variant(t);
    }
};

} // namespace

TCari_HesapAcilisFisi::TCari_HesapAcilisFisi(QWidget* Parent)
    : TCariRaporCercevesi(EkranBasligi, RaporAdi, TFrameKomutlari{fkHazirla, fkKayit, fkYazdir, fkBul},
                          Parent) {
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    using T = TCari_HesapAcilisFisi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aAcilisTarihi, .Grup = u"SEÇENEKELR", .Baslik = u"Açılış Tarihi :", .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grListeSNo", .Baslik = u"Sn."}},
        {&T::fIslemID, {.Alan = "grListeISLEMID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fID, {.Alan = "grListeID", .Baslik = u"Cari ID", .Tur = "Integer", .Gorunur = false}},
        {&T::fDegisti, {.Alan = "grListeDegisti", .Baslik = u"Değişti", .Tur = "Boolean"}},
        {&T::fKod, {.Alan = "grListeCARIKODU", .Baslik = u"Cari Kodu"}},
        {&T::fAd, {.Alan = "grListeCARIADI", .Baslik = u"Cari Hesap Adı"}},
        {&T::grListeBAKIYETIPI, {.Alan = "grListeBAKIYETIPI", .Baslik = u"Bakiye Tipi"}},
        {&T::grListeACILISTUTARI,
         {.Alan = "grListeACILISTUTARI",
          .Baslik = u"Açılış Tutarı",
          .Tur = "Currency",
          .Bicim = ",0.00;-,0.00"}},
        {&T::grListeDOVIZKURU,
         {.Alan = "grListeDOVIZKURU",
          .Baslik = u"Döviz Kuru",
          .Tur = "Float",
          .Bicim = ",0.000000 ;-,0.000000"}},
        {&T::fDoviz, {.Alan = "grListeDOVIZ_CINSI", .Baslik = u"Döviz Cinsi"}},
        {&T::grListeACILISTUTARIDOVIZ,
         {.Alan = "grListeACILISTUTARIDOVIZ",
          .Baslik = u"Açılış Tutarı (Döviz)",
          .Tur = "Float",
          .Bicim = ",0.00;-,0.00"}},
        {&T::grListeVADE, {.Alan = "grListeVADE", .Baslik = u"Vadesi", .Tur = "Date", .Bicim = "dd/MM/yyyy"}},
    };
    SutunlariKur(*this, kSutunlar);
    static TBakiyeTipiEditoru tipEditoru;
    grListeBAKIYETIPI->SetProperties(&tipEditoru);
    for (TcxGridColumn* c :
         {grListeBAKIYETIPI, grListeACILISTUTARI, grListeDOVIZKURU, grListeACILISTUTARIDOVIZ, grListeVADE})
        c->SetReadOnly(false);
    AltToplam(grListeACILISTUTARI);
    AltToplam(grListeACILISTUTARIDOVIZ, skSum, ParaBicimi);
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

    auto* sifirla = new QAction(QStringLiteral("Bakiyeleri Sıfırla"), this);
    sifirla->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
    connect(sifirla, &QAction::triggered, this, [this] { Islem_BakiyeleriSifirlaGerceklestir(); });
    auto* kur = new QAction(QStringLiteral("Kur Değeri Getir"), this);
    kur->setShortcut(QKeySequence(Qt::Key_F8));
    connect(kur, &QAction::triggered, this, [this] { Islem_CariyeGoreKurBulGerceklestir(); });
    addActions({sifirla, kur});
    YardimVideosuEylemi(this, EkranBasligi);

    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        Dur = DegerGirildi && !Soru(YenidenYuklemeSorusu, QStringLiteral("ONAY"));
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { AcilisDegerleriniYukle(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& IslemID) { Ac(IslemID); };
    RaporDegiskenleri = [this] { return CariAcilisFisi::RaporDegiskenleri(aAcilisTarihi->Date()); };
    // Only a double click opens the card: Enter belongs to the editing of the amounts.
    Grid()->OnDblClick = [this](TcxGridTableView*) { HesapKartiniAc(); };
}

void TCari_HesapAcilisFisi::HesapKartiniAc() {
    if (Grid()->RecordCount() == 0 || OdaktakiSatir() < 0) return;
    const int id = Odaktaki(fID).toInt();
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->setWindowTitle(Odaktaki(fAd).toString().trimmed());
    if (!kart->Ac(id)) return;
    FrameKontrol1->Hazirla();
    for (int k = 0; k < Grid()->RecordCount(); ++k)
        if (Grid()->Value(k, fID->Index()).toInt() == id) {
            Grid()->SetFocusedRecordIndex(k);
            break;
        }
}

void TCari_HesapAcilisFisi::SatiriYaz(int r) {
    const TAcilisSatiri& s = fSatirlar[size_t(r)];
    fHesaplaniyor = true;
    Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
    Yaz(r, fIslemID, s.IslemID > 0 ? Variant(s.IslemID) : Variant::null());
    Yaz(r, fID, Variant(s.CariID));
    Yaz(r, fDegisti, Variant(s.Degisti));
    Yaz(r, fKod, Variant(s.CariKodu));
    Yaz(r, fAd, Variant(s.CariAdi));
    Yaz(r, grListeBAKIYETIPI, s.BakiyeTipi == btYok ? Variant::null() : Variant(TipMetni(s.BakiyeTipi)));
    Yaz(r, grListeACILISTUTARI, Variant(s.AcilisTutari));
    Yaz(r, grListeDOVIZKURU, Variant(s.DovizKuru));
    Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DovizCinsi)));
    Yaz(r, grListeACILISTUTARIDOVIZ, Variant(s.AcilisTutariDoviz));
    Yaz(r, grListeVADE, s.Vade.isEmpty() ? Variant::null() : Variant(s.Vade));
    fHesaplaniyor = false;
}

void TCari_HesapAcilisFisi::AcilisDegerleriniYukle() {
    TDateTime tarih = aAcilisTarihi->Date();
    fSatirlar = CariAcilisFisi::AcilisDegerleriniYukle(Veritabani(), tarih);
    if (aAcilisTarihi->Date().isEmpty() && !tarih.isEmpty()) aAcilisTarihi->SetDate(tarih);
    Grid()->BeginUpdate();
    Temizle();
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(SatirEkle());
    Grid()->EndUpdate();
    if (!fSatirlar.empty()) {
        Grid()->SetFocusedRecordIndex(0);
        Grid()->SetFocusedColumn(grListeACILISTUTARI);
    }
    DegerGirildi = false;
}

void TCari_HesapAcilisFisi::Ac(int IslemID) {
    AcilisDegerleriniYukle();
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        if (fSatirlar[i].IslemID == IslemID && IslemID > 0) {
            Grid()->SetFocusedRecordIndex(int(i));
            Grid()->SetFocusedColumn(grListeACILISTUTARI);
            break;
        }
}

void TCari_HesapAcilisFisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fHesaplaniyor || r < 0 || size_t(r) >= fSatirlar.size() || !c) return;
    TAcilisSatiri& s = fSatirlar[size_t(r)];
    const Variant v = Grid()->Value(r, c->Index());
    TDegisenAlan alan;
    if (c == grListeBAKIYETIPI) {
        s.BakiyeTipi = TipDegeri(v.isNull() ? QString() : v.toString());
        alan = daBakiyeTipi;
    } else if (c == grListeACILISTUTARI) {
        s.AcilisTutari = v.isNull() ? Currency() : v.toCurrency();
        alan = daAcilisTutari;
    } else if (c == grListeDOVIZKURU) {
        s.DovizKuru = v.isNull() ? 0 : v.toDouble();
        alan = daDovizKuru;
    } else if (c == grListeACILISTUTARIDOVIZ) {
        s.AcilisTutariDoviz = v.isNull() ? 0 : v.toDouble();
        alan = daAcilisTutariDoviz;
    } else if (c == grListeVADE) {
        s.Vade = v.isNull() ? TDateTime() : v.toDateTime();
        alan = daVade;
    } else {
        return;
    }
    TutarlariHesapla(s, alan);
    DegerGirildi = true;
    SatiriYaz(r);
}

void TCari_HesapAcilisFisi::Islem_CariyeGoreKurBulGerceklestir() {
    const int r = OdaktakiSatir();
    if (r < 0 || size_t(r) >= fSatirlar.size()) return;
    const TDateTime t = aAcilisTarihi->Date().isEmpty() ? DateTimeUtils::Date() : aAcilisTarihi->Date();
    const Currency kur =
        OrtakIslemler::CariDovizKuruBul(Veritabani(), fSatirlar[size_t(r)].CariKodu, t.toQDate());
    if (kur <= Currency()) return;
    fSatirlar[size_t(r)].DovizKuru = kur.toDouble();
    TutarlariHesapla(fSatirlar[size_t(r)], daDovizKuru);
    DegerGirildi = true;
    SatiriYaz(r);
}

void TCari_HesapAcilisFisi::Islem_BakiyeleriSifirlaGerceklestir() {
    if (!Soru(SifirlamaSorusu, QStringLiteral("SİL"))) return;
    if (Soru(SifirlamaIptalSorusu, QStringLiteral("SİL"), true)) return;
    const TDateTime t = aAcilisTarihi->Date().isEmpty() ? DateTimeUtils::Date() : aAcilisTarihi->Date();
    BakiyeleriSifirla(fSatirlar, [&](const QString& Kod) {
        return OrtakIslemler::CariDovizKuruBul(Veritabani(), Kod, t.toQDate()).toDouble();
    });
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(int(i));
    DegerGirildi = true;
}

bool TCari_HesapAcilisFisi::Kaydet() {
    const TKontrolSonucu k = AcilisSatirlariKontrolEt(fSatirlar);
    if (k.Satir >= 0) {
        Uyari(k.Mesaj, QStringLiteral("TABLODA HATALI SÜTUN !"));
        Grid()->SetFocusedRecordIndex(k.Satir);
        Grid()->SetFocusedColumn(k.Sutun == QStringLiteral("Bakiye Tipi") ? grListeBAKIYETIPI
                                                                          : grListeACILISTUTARI);
        return false;
    }
    SayacServisi::TSayacServisi sayac(&Veritabani());
    int degisen = 0;
    try {
        degisen = AcilislariKaydet(Veritabani(), sayac, fSatirlar, aAcilisTarihi->Date(),
                                   Kitaplik::Oturum().FirmaYili.CalismaYili);
    } catch (const std::exception& e) {
        Uyari(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"));
        AcilisDegerleriniYukle();
        return false;
    }
    if (degisen > 0) OrtakIslemler::KayitTamamlandi(true);
    AcilisDegerleriniYukle();
    return true;
}

TCari_HesapAcilisFisi* Cari_HesapAcilisFisiOrnegi() {
    return qobject_cast<TCari_HesapAcilisFisi*>(FrameOrnegi(&FrameSinifi<TCari_HesapAcilisFisi>()));
}
