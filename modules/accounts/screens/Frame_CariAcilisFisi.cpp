/*
 * Edits the opening balances of the current accounts in a grid that mirrors fSatirlar, where grid
 * row r and fSatirlar[r] are the same account. AcilisDegerleriniYukle fills the vector and
 * SatiriYaz copies a row to the grid. HucreDegisti takes a typed cell back into the row, lets
 * TutarlariHesapla adjust the related amounts and writes the row again. The rate and reset actions
 * change the vector too, and Kaydet checks and stores the vector, not the grid's cells. Code that
 * changes a row must therefore change fSatirlar first and redraw afterwards.
 */
#include "modules/accounts/screens/Frame_CariAcilisFisi.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/accounts/screens/Form_CariHesapDetayHizli.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "platform/ui/InplaceEditor.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QComboBox>

using namespace CariRaporEkranlari;
using namespace AcilisFisiEkranlari;
using namespace CariAcilisFisi;

namespace {

// These texts are both what the user sees and the key by which TipDegeri finds the kind again, so
// display, editor list and parsing have to share them.
const QString kBorclu = QStringLiteral("Borçlu"), kAlacakli = QStringLiteral("Alacaklı");

// Gives an empty text for a kind that is neither debit nor credit.
QString TipMetni(int Tip) {
    return Tip == btBorclu ? kBorclu : Tip == btAlacakli ? kAlacakli : QString();
}
// The reverse of TipMetni. The match is exact, so a blank or unknown text becomes btYok.
int TipDegeri(const QString& Metin) {
    return Metin == kBorclu ? btBorclu : Metin == kAlacakli ? btAlacakli : btYok;
}

// The balance kind's cell editor: a fixed list of the two kinds and the blank one.
class TBakiyeTipiEditoru : public TcxInplaceEditorProvider {
public:
    QWidget* CreateInplaceEditor(QWidget* parent) override {
        auto* c = new QComboBox(parent);
        // The blank entry must stay at index 0, because SetInplaceValue falls back to that index.
        c->addItems({QString(), kBorclu, kAlacakli});
        return c;
    }
    void SetInplaceValue(QWidget* editor, const Variant& value) override {
        auto* c = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text outside the list, and max turns that into 0, the blank
        // entry. "Alacaklı" gives 2.
        c->setCurrentIndex(std::max(0, c->findText(value.isNull() ? QString() : value.toString())));
    }
    Variant InplaceValue(QWidget* editor) const override {
        const QString t = static_cast<QComboBox*>(editor)->currentText();
        // The blank choice is returned as null, the same value SatiriYaz writes for btYok.
        return t.isEmpty() ? Variant::null() : Variant(t);
    }
};

} // namespace

TCari_HesapAcilisFisi::TCari_HesapAcilisFisi(QWidget* Parent)
    : TAcilisFisiCercevesi(EkranBasligi, RaporAdi, Parent) {
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    using T = TCari_HesapAcilisFisi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aAcilisTarihi, .Grup = u"SEÇENEKELR", .Baslik = u"Açılış Tarihi :", .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    // Each entry ties a column member to its definition. The members can be used only after
    // SutunlariKur has run, so the calls that touch single columns follow it.
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grListeSNo", .Baslik = u"Sn."}},
        {&T::grListeISLEMID,
         {.Alan = "grListeISLEMID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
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
    // The column is given this object's address, so it has to outlive the constructor. It holds no
    // state of its own, which lets it be shared.
    static TBakiyeTipiEditoru tipEditoru;
    grListeBAKIYETIPI->SetProperties(&tipEditoru);
    // These are the columns HucreDegisti has a branch for. Another editable column needs a branch
    // there, or its input never reaches fSatirlar.
    for (TcxGridColumn* c :
         {grListeBAKIYETIPI, grListeACILISTUTARI, grListeDOVIZKURU, grListeACILISTUTARIDOVIZ, grListeVADE})
        c->SetReadOnly(false);
    AltToplam(grListeACILISTUTARI);
    AltToplam(grListeACILISTUTARIDOVIZ, skSum, ParaBicimi);
    AcilanSutun = grListeACILISTUTARI;
    GridiBagla(YenidenYuklemeSorusu);

    auto* sifirla = new QAction(QStringLiteral("Bakiyeleri Sıfırla"), this);
    sifirla->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
    connect(sifirla, &QAction::triggered, this, [this] { Islem_BakiyeleriSifirlaGerceklestir(); });
    auto* kur = new QAction(QStringLiteral("Kur Değeri Getir"), this);
    kur->setShortcut(QKeySequence(Qt::Key_F8));
    connect(kur, &QAction::triggered, this, [this] { Islem_CariyeGoreKurBulGerceklestir(); });
    addActions({sifirla, kur});
    YardimVideosuEylemi(this, EkranBasligi);
    // The date is read when the report asks for its variables, not when the screen is built.
    RaporDegiskenleri = [this] { return CariAcilisFisi::RaporDegiskenleri(aAcilisTarihi->Date()); };
}

bool TCari_HesapAcilisFisi::KartiGoster(int ID, const QString& Baslik) {
    TCari_HesapKarti* kart = Cari_HesapKartiOrnegi();
    kart->setWindowTitle(Baslik);
    return kart->Ac(ID);
}

// Writing cells can report them as changed. fHesaplaniyor makes HucreDegisti ignore those reports,
// which would otherwise recalculate from a half-written row. A missing kind or maturity is written
// as null so that the cell stays blank.
void TCari_HesapAcilisFisi::SatiriYaz(int r) {
    const TAcilisSatiri& s = fSatirlar[size_t(r)];
    fHesaplaniyor = true;
    KimlikYaz(r, s.IslemID, s.CariID, s.CariKodu, s.CariAdi, s.Degisti);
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
    // A date handed back by the loader is shown only if the field was empty, so a date the user
    // chose is not replaced.
    if (aAcilisTarihi->Date().isEmpty() && !tarih.isEmpty()) aAcilisTarihi->SetDate(tarih);
    ListeyiYaz(grListeACILISTUTARI);
}

// Stores the edited cell in its row and tells TutarlariHesapla which field was typed, so that it
// knows which value to start from. A cleared cell counts as zero, no kind or no date. The whole
// row is written back because other cells may have changed with it.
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

// Looks up the focused account's rate for the opening date, or for today if that is empty. The
// rate then takes the same path as one typed by hand. A zero or negative result leaves the row as
// it was.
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

// The work is passed as a callback, so the date is read when the reset runs. Rates are looked up
// by account code for the opening date, or for today if it is empty.
void TCari_HesapAcilisFisi::Islem_BakiyeleriSifirlaGerceklestir() {
    SifirlamaYap(SifirlamaSorusu, SifirlamaIptalSorusu, [this] {
        const TDateTime t = aAcilisTarihi->Date().isEmpty() ? DateTimeUtils::Date() : aAcilisTarihi->Date();
        BakiyeleriSifirla(fSatirlar, [&](const QString& Kod) {
            return OrtakIslemler::CariDovizKuruBul(Veritabani(), Kod, t.toQDate()).toDouble();
        });
    });
}

// A negative Satir means that the check found no bad row. Otherwise nothing is stored and the user
// is led to the faulty cell: the kind column if the check names it, the amount column for any
// other fault.
bool TCari_HesapAcilisFisi::Kaydet() {
    const TKontrolSonucu k = AcilisSatirlariKontrolEt(fSatirlar);
    if (k.Satir >= 0)
        return HataliSatir(k.Satir, k.Mesaj,
                           k.Sutun == QStringLiteral("Bakiye Tipi") ? grListeBAKIYETIPI
                                                                    : grListeACILISTUTARI);
    // Each account is stored on its own: after a failure the list shows what was stored.
    return KayitYap(
        [this] {
            SayacServisi::TSayacServisi sayac(&Veritabani());
            return AcilislariKaydet(Veritabani(), sayac, fSatirlar, aAcilisTarihi->Date(),
                                    Kitaplik::Oturum().FirmaYili.CalismaYili);
        },
        {.Bekleme = false, .HatadaYenile = true});
}

TCari_HesapAcilisFisi* Cari_HesapAcilisFisiOrnegi() {
    return qobject_cast<TCari_HesapAcilisFisi*>(FrameOrnegi(&FrameSinifi<TCari_HesapAcilisFisi>()));
}
