/*
 * Runs the opening-balance screen for either bank or cash accounts; the account kind given at
 * construction picks the titles, column order, rate date fallback and card. The rows live in
 * fSatirlar and the grid shows them by the same index, so both must keep one order. An edited cell
 * goes into its row, SatirHesapla works out the dependent fields, and the whole row is written
 * back to the grid. Loading fills the rows and the date, and saving checks the rows before handing
 * them to the base's save routine.
 */
#include "modules/finance/screens/Frame_HesapAcilisFisi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/common/DovizKurlari.h"
#include "modules/finance/screens/Form_BankaListeHizliDetay.h"
#include "modules/finance/screens/Form_KasaDetay.h"
#include "platform/ui/Editors.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxDateEdit.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace RaporCercevesi;
using namespace AcilisFisiEkranlari;
using namespace AcilisFisleri;

namespace {

// Built on first use and shared by the screens. The numbers are the ones a row keeps in
// BakiyeTipi; -1, no side chosen, has no entry here and is written to the cell as null.
TcxImageComboBoxProperties& BakiyeTipleri() {
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties l;
        l.Add(QStringLiteral("Borçlu"), Variant(0));
        l.Add(QStringLiteral("Alacaklı"), Variant(1));
        return l;
    }();
    return p;
}

// The opening list's columns: the amounts, the rate and the balance's side are typed into.
using MurvaExpress::TListeSutunu;
// A column carrying one of these masks belongs to that account kind only. This lets the column
// table name the same member twice, once in each kind's place and with its own caption.
constexpr unsigned kBanka = MurvaExpress::SutunTurleri(afBanka), kKasa = MurvaExpress::SutunTurleri(afKasa);
constexpr const char* kPara = ",0.00;-,0.00";

void BakiyeTipiSutunu(TcxGridColumn* Sutun) {
    KavData::ListeSutunu(Sutun, BakiyeTipleri());
}

constexpr TListeSutunu BakiyeTipi(unsigned Turler) {
    return {.Alan = "BAKIYETIPI",
            .Baslik = u"Bakiye Tipi",
            .Tur = "Integer",
            .Hazirla = BakiyeTipiSutunu,
            .Duzenlenir = true,
            .Turler = Turler};
}

// Rates show six decimals where amounts show two, so 32.123456 is not displayed as 32.12.
constexpr TListeSutunu Kur(unsigned Turler) {
    return {.Alan = "DOVIZKURU",
            .Baslik = u"Döviz Kuru",
            .Tur = "Float",
            .Bicim = ",0.000000 ;-,0.000000",
            .Duzenlenir = true,
            .Turler = Turler};
}

// Not editable, unlike its neighbours: HucreDegisti has no branch for the currency, so a typed
// value would never reach the row.
constexpr TListeSutunu DovizCinsi(unsigned Turler) {
    return {.Alan = "DOVIZ_CINSI",
            .Baslik = u"Döviz Cinsi",
            .Tur = "Integer",
            .Hazirla = KavData::DovizCinsiSutunu,
            .Turler = Turler};
}

// Toplam adds a footer sum. It is passed as false for the foreign amount, since rows can hold
// different currencies and 100 dollars plus 100 euros is no meaningful total.
constexpr TListeSutunu Tutar(const char* Alan, const char16_t* Baslik, bool Toplam, unsigned Turler) {
    return {.Alan = Alan,
            .Baslik = Baslik,
            .Tur = "Currency",
            .Bicim = kPara,
            .Toplam = Toplam ? skSum : skNone,
            .ToplamBicimi = Toplam ? kPara : nullptr,
            .Duzenlenir = true,
            .Turler = Turler};
}

// The band's only row, in the slip's own group.
constexpr TFiltreSatiri<THesapAcilisFisi> AcilisTarihiSatiri(const char16_t* Grup) {
    return {.Uye = &THesapAcilisFisi::aAcilisTarihi,
            .Grup = Grup,
            .Baslik = u"Açılış Tarihi :",
            .Ad = "aAcilisTarihi",
            .Degisince = fdYok};
}

} // namespace

// The base is constructed before fTur, so the titles are chosen from the Tur argument and not from
// the member.
THesapAcilisFisi::THesapAcilisFisi(THesapTuru Tur, QWidget* Parent)
    : TAcilisFisiCercevesi(
          Tur == afBanka ? QStringLiteral("BANKA AÇILIŞ FİŞİ") : QStringLiteral("KASA AÇILIŞ FİŞİ"),
          Tur == afBanka ? QStringLiteral("Banka Açılış Fişi") : QStringLiteral("Kasa Açılış Fişi"), Parent),
      fTur(Tur) {
    const bool banka = Tur == afBanka;
    setObjectName(banka ? QStringLiteral("Banka_AcilisFisi") : QStringLiteral("Kasa_AcilisFisi"));
    using C = THesapAcilisFisi;
    static constexpr TFiltreSatiri<C> kBankaKriterleri[] = {AcilisTarihiSatiri(u"BANKA AÇILIŞ FİŞİ")};
    static constexpr TFiltreSatiri<C> kKasaKriterleri[] = {AcilisTarihiSatiri(u"KASA AÇILIŞ FİŞİ")};
    if (banka)
        FiltreBandiKur(*this, kBankaKriterleri);
    else
        FiltreBandiKur(*this, kKasaKriterleri);

    // The bank's list has its amounts, rate, currency and balance side in the other order.
    static const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
        {&C::fSNo, {.Alan = "SNo", .Baslik = u"Sn."}},
        {&C::grListeISLEMID, {.Alan = "ISLEMID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false}},
        {&C::fID, {.Alan = "ID", .Baslik = u"Cari ID", .Tur = "Integer", .Gorunur = false}},
        {&C::fDegisti, {.Alan = "Degisti", .Baslik = u"Değişti", .Tur = "Boolean"}},
        {&C::fKod, {.Alan = "BANKAKODU", .Baslik = u"Banka Kodu", .Turler = kBanka}},
        {&C::fKod, {.Alan = "KASAKODU", .Baslik = u"Kasa Kodu", .Turler = kKasa}},
        {&C::fAd, {.Alan = "RUMUZ", .Baslik = u"Banka Açıklaması", .Genislik = 240, .Turler = kBanka}},
        {&C::fAd, {.Alan = "KASAADI", .Baslik = u"Kasa Açıklaması", .Genislik = 240, .Turler = kKasa}},
        {&C::grListeBAKIYETIPI, BakiyeTipi(kBanka)},
        {&C::grListeACILISTUTARI, Tutar("ACILISTUTARI", u"Açılış Tutarı", true, kBanka)},
        {&C::grListeDOVIZKURU, Kur(kBanka)},
        {&C::fDoviz, DovizCinsi(kBanka)},
        {&C::grListeACILISTUTARIDOVIZ, Tutar("ACILISTUTARIDOVIZ", u"Açılış Tutarı (Döviz)", false, kBanka)},
        {&C::grListeACILISTUTARIDOVIZ, Tutar("ACILISTUTARIDOVIZ", u"AÇILIŞ TUTARI", false, kKasa)},
        {&C::fDoviz, DovizCinsi(kKasa)},
        {&C::grListeDOVIZKURU, Kur(kKasa)},
        {&C::grListeACILISTUTARI, Tutar("ACILISTUTARI", u"Yerel Para Karşılığı", true, kKasa)},
        {&C::grListeBAKIYETIPI, BakiyeTipi(kKasa)},
    };
    // Sets the member column pointers, so it has to come before the lines below and any code that
    // compares or writes columns.
    MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar, {.Tur = Tur});
    AcilanSutun = grListeACILISTUTARI;
    GridiBagla(QStringLiteral(
        "DİKKAT Kayıt yapmadınız. Son kayıt edilen değerlere dönülecektir. Onaylıyormusunuz."));
    // Both kinds reach the same BakiyeleriSifirla: banks through a button on the screen, cash
    // through an action on Alt+0. The button is a child of the screen and is deleted with it.
    if (banka) {
        auto* sifirla = new QPushButton(QStringLiteral("Bakiyeleri Sıfırla"), this);
        sifirla->setObjectName(QStringLiteral("aSifirla"));
        connect(sifirla, &QPushButton::clicked, this, [this] { BakiyeleriSifirla(); });
        if (auto* yerlesim = qobject_cast<QVBoxLayout*>(layout()))
            yerlesim->addWidget(sifirla, 0, Qt::AlignLeft);
    } else {
        EkranEylemi(this, "Act_BakiyeleriSifirla", QStringLiteral("Bakiyeleri Sıfırla"),
                    QKeySequence(Qt::ALT | Qt::Key_0), [this] { BakiyeleriSifirla(); });
    }
    // The date is read when the function is called, not now, so a report gets the date then on the
    // screen: 1 January 2024 gives "01.01.2024", an empty editor an empty text.
    if (!banka)
        RaporDegiskenleri = [this] {
            QMap<QString, Variant> v;
            v.insert(QStringLiteral("RaporAdi1"), Variant(QStringLiteral("KASA AÇILIŞ FİŞİ")));
            v.insert(QStringLiteral("AcilisTarihi"),
                     Variant(aAcilisTarihi->Date().isEmpty()
                                 ? QString()
                                 : aAcilisTarihi->Date().toQDate().toString(QStringLiteral("dd.MM.yyyy"))));
            return v;
        };
}

// An empty editor gives an invalid QDate, which is also what the first load passes on.
QDate THesapAcilisFisi::Tarih() const {
    const TDateTime t = aAcilisTarihi->Date();
    return t.isEmpty() ? QDate() : t.toQDate();
}

// The returned function holds this, so it must not outlive the screen. It turns the row's currency
// number into the code that the rate lookup takes.
TKurBul THesapAcilisFisi::KurBul() const {
    return [this](int Doviz, const QDate& Gun) {
        return OrtakIslemler::OnerilenKur(Veritabani(), KavData::DovizKodu(Doviz), Gun);
    };
}

void THesapAcilisFisi::SatiriYaz(int r) {
    const TAcilisSatiri& s = fSatirlar[r];
    // HucreDegisti returns at once while this is set. Otherwise a cell written here could be taken
    // for a user's edit and start the calculation again.
    fHesaplaniyor = true;
    KimlikYaz(r, s.IslemID, s.HesapID, s.Kod, s.Aciklama, s.Degisti);
    Yaz(r, grListeBAKIYETIPI, s.BakiyeTipi < 0 ? Variant::null() : Variant(s.BakiyeTipi));
    Yaz(r, grListeACILISTUTARI, Variant(s.Tutar));
    Yaz(r, grListeDOVIZKURU, Variant(s.Kur));
    Yaz(r, fDoviz, Variant(s.DovizCinsi));
    Yaz(r, grListeACILISTUTARIDOVIZ, Variant(s.TutarDoviz));
    fHesaplaniyor = false;
}

void THesapAcilisFisi::Yukle() {
    const TYukleme y = AcilisFisleri::Yukle(Veritabani(), fTur, Tarih(), KurBul());
    fSatirlar = y.Satirlar;
    QDate tarih = y.AcilisTarihi;
    // Only cash falls back to a date derived from the working year; a bank slip with no stored
    // date leaves the editor empty.
    if (!tarih.isValid() && fTur == afKasa) tarih = BelgeTarihi({}, Kitaplik::Oturum().FirmaYili.CalismaYili);
    // A date already on the screen is kept, so reloading does not replace what the user entered.
    if (aAcilisTarihi->Date().isEmpty() && tarih.isValid())
        aAcilisTarihi->SetDate(TDateTime::fromQDate(tarih));
    // The column passed is the first amount in that kind's column order.
    ListeyiYaz(fTur == afBanka ? grListeACILISTUTARI : grListeACILISTUTARIDOVIZ);
}

void THesapAcilisFisi::HucreDegisti(int r, TcxGridColumn* c) {
    if (fHesaplaniyor || r < 0 || r >= fSatirlar.size() || !c) return;
    TAcilisSatiri& s = fSatirlar[r];
    const Variant v = Grid()->Value(r, c->Index());
    // Tells SatirHesapla which field was typed, and so which one the others are to follow.
    TDegisenAlan alan;
    if (c == grListeBAKIYETIPI) {
        // A cleared side becomes -1 and not 0, because 0 means "Borçlu". Cleared amounts and rates
        // become zero.
        s.BakiyeTipi = v.isNullOrEmpty() ? -1 : v.toInt();
        alan = daBakiyeTipi;
    } else if (c == grListeACILISTUTARI) {
        s.Tutar = v.isNullOrEmpty() ? Currency() : v.toCurrency();
        alan = daTutar;
    } else if (c == grListeDOVIZKURU) {
        s.Kur = v.isNullOrEmpty() ? 0.0 : v.toDouble();
        alan = daKur;
    } else if (c == grListeACILISTUTARIDOVIZ) {
        s.TutarDoviz = v.isNullOrEmpty() ? Currency() : v.toCurrency();
        alan = daTutarDoviz;
    } else {
        // Other columns leave the row as it is and do not mark the screen as changed.
        return;
    }
    SatirHesapla(s, alan, fTur, Tarih(), KurBul());
    DegerGirildi = true;
    // The whole row is rewritten, since the calculation may have changed cells other than the
    // edited one.
    SatiriYaz(r);
}

// The second question asks whether to cancel, so its yes means the opposite of the first one's.
// Sifirla is given the rows, the date and the rate lookup but no database.
void THesapAcilisFisi::BakiyeleriSifirla() {
    SifirlamaYap(QStringLiteral("Tüm Hesap Bakiyeleri Sıfırlanacaktır. Eminmisiniz?"),
                 QStringLiteral("İşlemin Geri Dönüşü yoktur. İptal Edilsinmi?"),
                 [this] { Sifirla(fSatirlar, Tarih(), KurBul()); });
}

// ID is the account's, not the slip's. The title is set before Ac so that the card opens with it,
// and Ac's result is passed back.
bool THesapAcilisFisi::KartiGoster(int ID, const QString& Baslik) {
    if (fTur == afBanka) {
        TBanka_KartiDetay* kart = Banka_KartiDetayOrnegi();
        kart->setWindowTitle(Baslik);
        return kart->Ac(ID);
    }
    TKasa_Detay_Sanal* kart = Kasa_Detay_SanalOrnegi();
    kart->setWindowTitle(Baslik);
    return kart->Ac(ID);
}

bool THesapAcilisFisi::Kaydet() {
    const TDenetim d = Denetle(fSatirlar);
    // A negative Satir means no row failed. The message also picks the cell to point at: a missing
    // side leads to the side column, any other fault to the local amount, so the comparison relies
    // on Denetle returning BakiyeTipiEksik itself.
    if (d.Satir >= 0)
        return HataliSatir(d.Satir, d.Mesaj,
                           d.Mesaj == BakiyeTipiEksik ? grListeBAKIYETIPI : grListeACILISTUTARI);
    // Nothing of a failed save is kept: the entered values stay on the screen.
    return KayitYap(
        [this] {
            // The counter service uses the same database as the save and lives only for this one
            // call.
            SayacServisi::TSayacServisi sayac(&Veritabani());
            return AcilisFisleri::Kaydet(Veritabani(), sayac, fTur, fSatirlar, Tarih(),
                                         Kitaplik::Oturum().FirmaYili.CalismaYili);
        },
        {.DegisenYoksaBitir = true});
}

// Both entries are built on the first call and last until the program ends, so the returned
// reference stays valid. Any kind other than afBanka gets the cash entry.
const TFrameSinifi& AcilisFisiSatiri(AcilisFisleri::THesapTuru Tur) {
    static const TFrameSinifi banka =
                                  EkranSatiri<THesapAcilisFisi>("TBanka_AcilisFisi", AcilisFisleri::afBanka),
                              kasa = EkranSatiri<THesapAcilisFisi>("TKasa_AcilisFisi", AcilisFisleri::afKasa);
    return Tur == AcilisFisleri::afBanka ? banka : kasa;
}
