/*
 * Turns a register's counted sales into a stored document and shows stored documents in a grid.
 * Kayit() checks the input, lets SatislariAl() fetch and post, and then calls Ac(), which reads
 * the document back from the database; the grid is thus filled from stored rows and not from the
 * fetched ones. Yeni() resets the screen for the next fetch. The frame control's IslemID ties
 * these together: it is -1 while no stored document is open, and the journal link depends on it.
 */
#include "modules/registers/screens/Frame_YazarKasaAl.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"
#include "modules/registers/YazarKasaIslemleri.h"
#include "modules/registers/YazarKasaSatislari.h"
#include "modules/registers/screens/YazarKasaEkranOrtak.h"
#include "modules/registers/screens/YazarKasaKodAlani.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace YazarKasaSatislari;
using MurvaExpress::SutunlariKur;
using MurvaExpress::TListeSutunu;

using YazarKasaEkranlari::Vt;

namespace {

// The part before the semicolon formats positive amounts and the part after it negative ones, both
// with digit grouping and two decimals. Cells and footer sums share it so that a total looks like
// the column above it.
constexpr const char* kPara = ",0.00;-,0.00";
// clang-format off
constexpr TListeSutunu kSutunlar[] = {
    {"grSira", u"Sıra", "Integer", true},
    {"grBarkod", u"Barkod", "String", true, false, 130},
    {"grStokKodu", u"Stok Kodu", "String", true},
    {"grStokAdi", u"Stok Adı", "String", true, false, 220},
    {"grAciklama", u"EK Açıklama", "String", false},
    {"grMiktar", u"Miktar", "Float", true, false, 100, "0.0000"},
    {"grBirim", u"Birim", "String", true},
    {"grBirimFiyat", u"Fiyat", "Float", true, false, 100},
    {"grAraToplam", u"Ara Toplam", "Currency", true, false, 100, kPara, skSum, kPara},
    {"grKdvTutar", u"KDV Tutarı", "Currency", true, false, 100, kPara, skSum, kPara},
    {"grGenelToplam", u"Genel Toplam", "Currency", true, false, 100, kPara, skSum, kPara},
    {"grKdvOran", u"Oran KDV", "Float", false},
};
// clang-format on

} // namespace

TYazarKasa_Al::TYazarKasa_Al(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("YazarKasa_Al"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("YAZAR KASADAN SATIŞLARI AL");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkYeni, fkKayit, fkYazdir};
    FrameKontrol1->DegisiklikKontrolu = false;
    auto* d = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // Must exist before the band is built below, because the first row of kAlanlar doesn't create
    // an editor but returns this one.
    YazarKasa = new TYazarKasaKodAlani(this, QString());
    using T = TYazarKasa_Al;
    using MurvaExpress::fdYok;
    // Rows with Uye name the member that receives the editor, so aFaturaNo and aTarih can be used
    // once Kur() has run. The table is static and its lambdas capture nothing; they reach the
    // screen through the parameter E.
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Grup = u"Satış",
         .Baslik = u"Yazar Kasa Kodu :",
         .Degisince = fdYok,
         .Oge = [](T& E) -> QWidget* { return E.YazarKasa; }},
        {.Uye = &T::aFaturaNo,
         .Grup = u"Satış",
         .Baslik = u"İşlem No :",
         .Ad = "aFaturaNo",
         .Uzunluk = 15,
         .Degisince = fdYok},
        {.Uye = &T::aTarih,
         .Grup = u"Satış",
         .Baslik = u"Tarih :",
         .Ad = "aTarih",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aTarih->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy"); }},
    };
    MurvaExpress::TFiltreBandi bant(this, f);
    bant.GrupFormu(QStringLiteral("Satış"), f);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar), this);
    d->addLayout(f);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grYazarKasaSatis"));
    fGrid->SetEditing(false);
    fGrid->SetShowFooter(true);
    d->addWidget(fGrid, 1);
    // The returned list follows the order of kSutunlar, and Ac() fills cells by that position. A
    // column added or moved there needs the same change in the value array in Ac().
    fSutunlar = SutunlariKur(fGrid, kSutunlar, {.Onek = QStringLiteral(""), .BaslikSigsin = false});
    // The stored columns a fetch leaves empty, hidden until the user shows them.
    QList<TListeSutunu> ekler;
    for (const TEkSutun& e : EkSutunlar()) {
        // The type is compared as text, not by pointer. A Currency column gets the money format;
        // another type keeps a null format, though it can still have a footer sum if its Toplam
        // flag is set.
        const bool para = QLatin1String(e.Tur) == QLatin1String("Currency");
        ekler << TListeSutunu{.Alan = e.Sutun,
                              .Baslik = e.Baslik,
                              .Tur = e.Tur,
                              .Gorunur = false,
                              .Bicim = para ? kPara : nullptr,
                              .Toplam = e.Toplam ? skSum : skNone,
                              .ToplamBicimi = e.Toplam ? kPara : nullptr};
    }
    fEkSutunlar = SutunlariKur(fGrid, ekler, {.Onek = QStringLiteral(""), .BaslikSigsin = false});
    // These two columns aren't in kSutunlar but come from EkSutunlar(), so the lookup by name has
    // to wait until the further columns have been added.
    KavData::BelgeParaSutunu(fGrid->ColumnByName(QStringLiteral("grOrjinalDoviz")));
    KavData::DovizCinsiSutunu(fGrid->ColumnByName(QStringLiteral("grDovizCinsi")));
    auto* alt = new QHBoxLayout;
    aYevmiyeKaydi = new QLabel(QStringLiteral("<a href=\"#\">Yevmiye Kaydı Göster</a>"), this);
    aYevmiyeKaydi->setObjectName(QStringLiteral("aYevmiyeKaydi"));
    alt->addWidget(aYevmiyeKaydi);
    alt->addStretch(1);
    d->addLayout(alt);
    connect(aYevmiyeKaydi, &QLabel::linkActivated, this, [this] {
        // After Yeni() the ID is -1, so the link does nothing until a stored document is open.
        if (IslemID() > 0) OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(IslemID());
    });
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kayit(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& ID) { Ac(ID); };
    FrameKontrol1->AktifKontrol = YazarKasa->aYazarKasaKodu;
}

// Prepares an unsaved document: no register, no lines, a proposed number and today's date.
// Clearing the code in program code doesn't count as editing, hence the explicit KodKontrol() to
// bring the field's other state in line. Without a database the number stays empty.
void TYazarKasa_Al::Yeni() {
    YazarKasa->aYazarKasaKodu->clear();
    YazarKasa->KodKontrol();
    fGrid->SetRecordCount(0);
    FrameKontrol1->IslemID = -1;
    aFaturaNo->setText(Vt() ? YeniBelgeNo(*Vt()) : QString());
    aTarih->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    YazarKasa->aYazarKasaKodu->setFocus();
}

// Shows the stored document, or falls back to Yeni() for a negative ID or when there is no
// database. The register field isn't filled from the document and keeps what it held, so after a
// save the chosen register stays in place.
void TYazarKasa_Al::Ac(int Islem_ID) {
    fGrid->SetRecordCount(0);
    if (Islem_ID < 0 || !Vt()) {
        Yeni();
        return;
    }
    const TKayitliSatisBelgesi b = BelgeOku(*Vt(), Islem_ID);
    // An ID without a document is treated like an unsaved one, which also keeps the journal link
    // inactive.
    FrameKontrol1->IslemID = b.Var ? Islem_ID : -1;
    // With no stored date the editor keeps the date it already had.
    if (!b.Tarih.isEmpty()) aTarih->SetDate(b.Tarih);
    aFaturaNo->setText(b.BelgeNo.trimmed());
    fGrid->BeginUpdate();
    int sira = 0;
    for (const TSatisSatiri& s : b.Satirlar) {
        const int r = fGrid->AppendRecord();
        // The values stand in the order of kSutunlar, from grSira to grKdvOran. The line number
        // isn't stored but counted here: ++sira raises it before use, so the first line shows 1.
        const Variant degerler[] = {Variant(++sira),
                                    Variant(s.Barkod.trimmed()),
                                    Variant(s.StokKodu.trimmed()),
                                    Variant(s.StokAdi.trimmed()),
                                    Variant(s.EkAciklama),
                                    Variant(s.Miktar),
                                    Variant(s.Birim.trimmed()),
                                    Variant(s.BirimFiyat),
                                    Variant(s.AraToplam),
                                    Variant(s.KdvTutari),
                                    Variant(s.GenelToplam),
                                    Variant(s.KdvOrani.toDouble())};
        YazarKasaEkranlari::SatirYaz(fGrid, r, fSutunlar, degerler);
        // Ek[i] belongs to the further column i. The shorter of the two lists sets the limit: 3
        // values against 5 columns fill the first 3 and leave the last 2 empty.
        for (size_t i = 0; i < s.Ek.size() && i < size_t(fEkSutunlar.size()); ++i)
            fGrid->SetValue(r, fEkSutunlar[qsizetype(i)]->Index(), s.Ek[i]);
    }
    fGrid->EndUpdate();
    YazarKasa->aYazarKasaKodu->setFocus();
}

// Checks run from cheap to costly, and each failure returns before the register is contacted:
// database, register, filled fields, then the date itself. The database test also guards the *Vt()
// dereferences further down.
bool TYazarKasa_Al::Kayit() {
    if (!Vt()) return false;
    if (!YazarKasa->Secildi(QStringLiteral("Lütfen satışların alınacağı yazar kasayı seçiniz.")))
        return false;
    // The checks report failure by clearing this flag through a reference. The else-if chain
    // raises one warning at a time, with the date ahead of the number.
    bool tamam = true;
    if (aTarih->Date().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("Tarih"), aTarih, tamam);
    else if (aFaturaNo->text().trimmed().isEmpty())
        Kitaplik::EksikBilgiUyarisi(QStringLiteral("İşlem No"), aFaturaNo, tamam);
    if (!tamam) return false;
    // Runs after the empty test, so it always gets a filled date.
    TarihGirisKontrol(aTarih, tamam);
    if (!tamam) return false;

    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Yazar Kasadan Satış Bilgileri Alınıyor.."),
                                      false);
    // The chain is built on the counter service and must not outlive it. Declared in this order,
    // the chain is destroyed first.
    SayacServisi::TSayacServisi sayac(Vt());
    OrtakIslemler::TBelgeZinciri zincir(*Vt(), sayac);
    TSatisSonucu r;
    try {
        // The lambda is the question SatislariAl() puts before clearing the register. Its text
        // says the sales are already saved, so it must not be asked before the document is stored;
        // a refusal leaves the counters as they are.
        r = SatislariAl(zincir, *Vt(), YazarKasaIslemleri::Baglanti(),
                        {YazarKasa->Kod(), aTarih->Date(), aFaturaNo->text().trimmed()}, [] {
                            return Kitaplik::Sor(QStringLiteral("Satışlar kayıt edildi. Yazar kasadaki satış "
                                                                "bilgileri sıfırlansınmı ?"),
                                                 QStringLiteral("YAZAR KASA SIFIRLAMA"), Kitaplik::mrSoru,
                                                 Kitaplik::dgEvet);
                        });
    } catch (...) {
        // The wait display is switched off on this path too, otherwise an exception would leave it
        // on; the exception then goes on to the caller.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    if (!r.Basarili) {
        // Bos separates a register with nothing to post from a real failure, which brings its own
        // text in Hata.
        if (r.Bos)
            Kitaplik::Bildir(
                QStringLiteral("Boş Kayıt Yapılamaz Satışları Çekmek için (Alt+Insert) veye İşlem "
                               "Düğmelerinden Ekle Basınız..."),
                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        else
            Kitaplik::Bildir(r.Hata, QStringLiteral("HATA"), Kitaplik::mrDikkat1);
        YazarKasa->aYazarKasaKodu->setFocus();
        return false;
    }
    OrtakIslemler::YevmiyeKontrol(*Vt(), r.IslemID);
    Ac(r.IslemID);
    // A stored document can still come with an error text. It is shown once the document is open,
    // and the result stays true because the sales were posted.
    if (!r.Hata.isEmpty()) Kitaplik::Bildir(r.Hata, QStringLiteral("HATA"), Kitaplik::mrDikkat1);
    return true;
}

// The cast gives null if the frame returned for this class is of another type.
TYazarKasa_Al* YazarKasa_AlOrnegi() {
    return qobject_cast<TYazarKasa_Al*>(FrameOrnegi(&FrameSinifi<TYazarKasa_Al>()));
}
