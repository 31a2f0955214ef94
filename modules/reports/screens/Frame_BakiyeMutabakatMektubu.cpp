/*
 * Lists current accounts with their balance at a date and turns the ticked ones into
 * reconciliation or reminder letters. Hazirla reads the filter band, asks
 * MutabakatMektubu::Hazirla for the balances and fills the grid, which from then on holds the
 * data. SeciliHesaplar reads the ticked rows back out of the grid, and both MektupYazdir and
 * MektuplariGonder start from its result. Kayit and MektupTuru turn those accounts into the
 * records and the letter description that MektupGonderimi prints or mails.
 */
#include "modules/reports/screens/Frame_BakiyeMutabakatMektubu.h"

#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "modules/reports/screens/MektupGonderimi.h"
#include "ui/framework/KumSaatiKapsami.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>

using namespace CariRaporEkranlari;
using MutabakatMektubu::TMektup;

namespace {

// The same name goes into the letter's data set and into the placeholders built by
// VarsayilanTasarim. If the two differed, the texts of the built-in design would point at a data
// set the report does not have.
const QString kVeriSeti = QStringLiteral("Mutabakat");

QString Baslik(bool Ihtar) {
    return Ihtar ? QStringLiteral("Cari Hesap İhtar Mektubu") : QStringLiteral("Cari Mutabakat Mektubu");
}

// The letters of the kind dated Tarih: their data set "Mutabakat" one record an account.
MektupGonderimi::TMektupTuru MektupTuru(bool Ihtar, const QString& Tarih) {
    // The entries of Alanlar are matched by position with the values of Kayit, so a field added
    // here needs its value at the same place there. The texts of the built-in design use these
    // names too, and [MutabakatTarihi] in them is filled from the variable of that name set below.
    return {.Baslik = Baslik(Ihtar),
            .VeriAdi = QStringLiteral("memRapor"),
            .VeriSeti = kVeriSeti,
            .Alanlar = {"Kodu", "Unvani", "DovizCinsi", "Bakiye", "BakiyeTipi", "FirmaYetkilisi", "GrupAdi",
                        "FirmaAdresi"},
            .Tasarla =
                [Ihtar](FrxCxReport::TfrxcxReport& Rapor) {
                    // Ihtar is captured by value, because this function has returned by the time
                    // the design is built.
                    MutabakatMektubuRaporu::VarsayilanTasarim(Rapor, Ihtar);
                },
            .Degiskenler = {{QStringLiteral("RaporAdi"), Variant(QStringLiteral("MUTABAKAT MEKTUBU"))},
                            {QStringLiteral("MutabakatTarihi"), Variant(Tarih)}}};
}

// The order is that of Alanlar in MektupTuru: code, title, currency, balance, balance kind,
// authorised person, group, address. Swapping two values here would put them under each other's
// names without any error.
QVariantList Kayit(const TMektup& m) {
    return {m.Kodu,       m.Unvani,         m.DovizCinsi, m.Bakiye.toDouble(),
            m.BakiyeTipi, m.FirmaYetkilisi, m.GrupAdi,    m.FirmaAdresi};
}

} // namespace

namespace MutabakatMektubuRaporu {

void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, bool Ihtar) {
    // Builds the placeholder of one field: alan("Bakiye") gives [Mutabakat."Bakiye"].
    const auto alan = [](const char* Ad) {
        return QStringLiteral("[%1.\"%2\"]").arg(kVeriSeti, QLatin1String(Ad));
    };
    // The two letters share their layout and differ only in the heading and in the words around
    // the balance. The sentence is put together from a lead-in, the balance, its currency and its
    // kind, then a closing, so both variants must still read as one sentence when either end is
    // changed.
    MektupGonderimi::VarsayilanTasarim(
        Rapor, kVeriSeti,
        {{"mTarih", QStringLiteral("[MutabakatTarihi]"), 0, 6},
         {"mUnvan", alan("Unvani") + QStringLiteral(" (") + alan("Kodu") + u')', 10, 6},
         {"mAdres", alan("FirmaAdresi"), 16, 10},
         {"mBaslik", Ihtar ? QStringLiteral("İHTAR MEKTUBU") : QStringLiteral("MUTABAKAT MEKTUBU"), 30, 6},
         {"mHitap", alan("FirmaYetkilisi") + u',', 40, 6},
         {"mMetin",
          (Ihtar ? QStringLiteral("Firmamızdaki cari hesabınızın [MutabakatTarihi] tarihindeki ")
                 : QStringLiteral("Firmamızdaki cari hesabınız [MutabakatTarihi] tarihi itibarıyla ")) +
              alan("Bakiye") + u' ' + alan("DovizCinsi") + u' ' + alan("BakiyeTipi") +
              (Ihtar ? QStringLiteral(" bakiyesinin en kısa sürede ödenmesini rica ederiz.")
                     : QStringLiteral(
                           " bakiye vermektedir. Mutabık olup olmadığınızı bildirmenizi rica ederiz.")),
          48, 20}},
        70);
}

} // namespace MutabakatMektubuRaporu

TFinnas_BakiyeMutabakatMektubu::TFinnas_BakiyeMutabakatMektubu(QWidget* Parent)
    : TCariRaporCercevesi(QStringLiteral("MUTABAKAT VE İHTAR MEKTUBU"), QStringLiteral("Mutababakat Listesi"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("TFinnas_BakiyeMutabakatMektubu"));
    using T = TFinnas_BakiyeMutabakatMektubu;
    // The table is constexpr, so its lambdas capture nothing and get the screen as the argument e.
    // The date starts as today, and accounts with a debit or a credit balance are listed by
    // default while those without a balance are not.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih,
         .Grup = u"MUTABAKAT TARİHİ",
         .Hazirla = [](T& e) { e.aTarih->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aCariKodu1,
         .Grup = u"CARİ HESAP ARALIĞI",
         .Baslik = u"Başlangıç",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.CariSecimiBagla(e.aCariKodu1, e.aUnvan1); }},
        {.Uye = &T::aUnvan1, .Grup = u"CARİ HESAP ARALIĞI", .Degisince = fdYok},
        {.Uye = &T::aCariKodu2,
         .Grup = u"CARİ HESAP ARALIĞI",
         .Baslik = u"Bitiş",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.CariSecimiBagla(e.aCariKodu2, e.aUnvan2); }},
        {.Uye = &T::aUnvan2, .Grup = u"CARİ HESAP ARALIĞI", .Degisince = fdYok},
        {.Uye = &T::aBorcBakiyesi,
         .Grup = u"LİSTELEME SEÇENEKLERİ",
         .Baslik = u"Borç Bakiyeliler",
         .Varsayilan = 1},
        {.Uye = &T::aAlacakBakiyesi,
         .Grup = u"LİSTELEME SEÇENEKLERİ",
         .Baslik = u"Alacak Bakiyeliler",
         .Varsayilan = 1},
        {.Uye = &T::aBakiyesizler, .Grup = u"LİSTELEME SEÇENEKLERİ", .Baslik = u"Bakiyesiz Hesaplar"},
        {.Uye = &T::aTumunuSec,
         .Grup = u"LİSTELEME SEÇENEKLERİ",
         .Baslik = u"Tümünü Yazdır",
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    // Leaving the start code fills an empty end code with it.
    aCariKodu1->OnExit = [this](KodGirisi::TvxKodEdit*) {
        // This handler is assigned after the filter band is built, so it replaces any OnExit set
        // by then and has to check the code itself. With 120 as the start and a blank end, the end
        // becomes 120 and the range is that single account; an end code already typed is kept.
        KodGirisi::CariKoduKontrolEt(aCariKodu1, aUnvan1, {});
        if (aCariKodu2->EditText().trimmed().isEmpty() && !aCariKodu1->EditText().trimmed().isEmpty())
            aCariKodu2->SetEditValue(Variant(aCariKodu1->EditText().trimmed()));
    };

    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr S kSutunlar[] = {
        {&T::fSec,
         {.Alan = "Sec", .Baslik = u"Yazdır", .Tur = "Boolean", .Toplam = skCount, .ToplamBicimi = "0"}},
        {&T::fKodu, {.Alan = "Kodu", .Baslik = u"Kodu"}},
        {&T::fUnvani, {.Alan = "Unvani", .Baslik = u"Ünvanı"}},
        {&T::fBakiye, {.Alan = "Bakiye", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"}},
        {&T::fTipi, {.Alan = "BakiyeTipi", .Baslik = u"Bakiye Tipi"}},
        {&T::fDoviz, {.Alan = "DovizCinsi", .Baslik = u"Döviz Cinsi"}},
        {&T::fGrup, {.Alan = "GrupKodu", .Baslik = u"Grup Kodu"}},
        {&T::fYetkili, {.Alan = "FirmaYetkilisi", .Baslik = u"Firma Yetkilisi"}},
    };
    SutunlariKur(*this, kSutunlar);
    // The grid takes editing because the tick column is filled in by the user, and fSec is opened
    // for writing explicitly.
    Grid()->SetEditing(true);
    fSec->SetReadOnly(false);
    // Opening a row sets its tick and never clears it, so doing it twice leaves the row ticked.
    SatirAc = [this] { Yaz(OdaktakiSatir(), fSec, Variant(true)); };
    // The loop runs over all records, also those a grid filter hides. Hidden rows therefore carry
    // the tick too, but SeciliHesaplar leaves them out for as long as the filter hides them.
    connect(aTumunuSec, &QCheckBox::toggled, this, [this](bool Secili) {
        Grid()->BeginUpdate();
        for (int r = 0; r < Grid()->RecordCount(); ++r)
            Yaz(r, fSec, Variant(Secili));
        Grid()->EndUpdate();
    });
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    const QString diger = QStringLiteral("Diğer İşlemler");
    actMutabakatMektubu =
        MurvaExpress::OzelKomut(this, "actMutabakatMektubu", QStringLiteral("Mutabakat Mektubu"),
                                QStringLiteral("F6"), diger, [this] { MektupYazdir(false); });
    actIhtarMektubu = MurvaExpress::OzelKomut(this, "actIhtarMektubu", QStringLiteral("İhtar Mektubu"),
                                              QStringLiteral("F7"), diger, [this] { MektupYazdir(true); });
    // Mails the reconciliation letter only, as false is passed for Ihtar; the reminder letter has
    // no mail command here.
    actEPostaGonder = MurvaExpress::OzelKomut(this, "actEPostaGonder",
                                              QStringLiteral("Mutabakat Mektuplarını E-Posta ile Gönder"),
                                              QString(), diger, [this] { MektuplariGonder(false); });
    YardimVideosuEylemi(this, FrameKontrol1->Baslik)
        ->setProperty("Category", QStringLiteral("Diğer İşlemler"));
    ListeBaskisi::Bagla(*this, {});
    // Stands last because the preparation on opening needs OnKomutHazirla, the columns and the
    // filter values set above.
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

void TFinnas_BakiyeMutabakatMektubu::Hazirla() {
    QString kod1 = aCariKodu1->EditText().trimmed(), kod2 = aCariKodu2->EditText().trimmed();
    // A true result is taken to mean that the two codes changed places, for example 200 to 100
    // turned into 100 to 200. Both name labels are read before the editors are written and are
    // then crossed over, so each name stays beside its own code.
    if (MutabakatMektubu::AraligiDuzelt(kod1, kod2)) {
        const QString u1 = aUnvan1->Caption(), u2 = aUnvan2->Caption();
        aCariKodu1->SetEditValue(kod1.isEmpty() ? Variant::null() : Variant(kod1));
        aCariKodu2->SetEditValue(kod2.isEmpty() ? Variant::null() : Variant(kod2));
        aUnvan1->SetCaption(u2);
        aUnvan2->SetCaption(u1);
    }
    // A blank date becomes 31 December of the current calendar year. It is written into the
    // editor, so the letters later print the same date the balances were taken at.
    if (aTarih->Date().isEmpty())
        aTarih->SetDate(DateTimeUtils::EncodeDate(QDate::currentDate().year(), 12, 31));
    // The wait cursor lasts as long as this object, so it also covers the filling of the grid and
    // ends on every way out.
    const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Bakiyeler Hazırlanıyor..."));
    MutabakatMektubu::TKosullar k;
    k.Tarih = aTarih->Date();
    k.Kod1 = kod1;
    k.Kod2 = kod2;
    k.Borc = aBorcBakiyesi->isChecked();
    k.Alacak = aAlacakBakiyesi->isChecked();
    k.Bakiyesiz = aBakiyesizler->isChecked();
    const auto satirlar = MutabakatMektubu::Hazirla(Veritabani(), k);
    // The old rows are removed and the new ones added inside one update block, so the grid does
    // not refresh for each cell.
    Grid()->BeginUpdate();
    Temizle();
    for (const MutabakatMektubu::TSatir& s : satirlar) {
        const int r = SatirEkle();
        // Each new row takes its tick from the "Tümünü Yazdır" box, so ticks set one by one are
        // lost when the list is prepared again.
        Yaz(r, fSec, Variant(aTumunuSec->isChecked()));
        Yaz(r, fKodu, Variant(s.Kodu));
        Yaz(r, fGrup, Variant(s.GrupKodu));
        Yaz(r, fYetkili, Variant(s.FirmaYetkilisi));
        Yaz(r, fUnvani, Variant(s.Unvani));
        // The grid keeps the currency as text and not as its code, which is why SeciliHesaplar
        // hands the text over separately.
        Yaz(r, fDoviz, Variant(DovizKoduMetni(s.DovizCinsi)));
        Yaz(r, fBakiye, Variant(s.Bakiye));
        Yaz(r, fTipi, Variant(s.BakiyeTipi));
    }
    Grid()->EndUpdate();
}

std::vector<TMektup> TFinnas_BakiyeMutabakatMektubu::SeciliHesaplar() const {
    std::vector<TMektup> r;
    TcxGridTableView* g = Grid();
    for (int i = 0; i < g->FilteredRecordCount(); ++i) {
        // Turns a position in the filtered view into the record's own number, which Value needs.
        // If a filter leaves only records 4 and 9, positions 0 and 1 give 4 and 9.
        const int k = g->FilteredRecordIndex(i);
        if (!g->Value(k, fSec->Index()).toBool()) continue;
        MutabakatMektubu::TSatir s;
        s.Kodu = g->Value(k, fKodu->Index()).toString();
        s.Unvani = g->Value(k, fUnvani->Index()).toString();
        s.GrupKodu = g->Value(k, fGrup->Index()).toString();
        s.FirmaYetkilisi = g->Value(k, fYetkili->Index()).toString();
        s.Bakiye = g->Value(k, fBakiye->Index()).toCurrency();
        s.BakiyeTipi = g->Value(k, fTipi->Index()).toString();
        Kitaplik::TCariKaydi c;
        QString adres;
        // The address is not in the grid, so the account is read once for each ticked row. If the
        // read fails the address stays empty and the account still gets its letter.
        if (Kitaplik::CariKaydiOku(s.Kodu, 0, c)) adres = c.Adres1 + u' ' + c.Adres2 + u' ' + c.Adres_Ililce;
        TMektup m = MutabakatMektubu::MektupKaydi(s, adres);
        // The row s has no currency set, since the grid holds only its text. The text is therefore
        // put on the finished letter record, after MektupKaydi has built it.
        m.DovizCinsi = g->Value(k, fDoviz->Index()).toString();
        r.push_back(m);
    }
    return r;
}

void TFinnas_BakiyeMutabakatMektubu::MektupYazdir(bool Ihtar) {
    const auto satirlar = SeciliHesaplar();
    // Without a ticked and visible row the user is told to select one and no report is started.
    if (satirlar.empty()) {
        Uyari(QStringLiteral("Listeden kayıt seçiniz."));
        return;
    }
    std::vector<QVariantList> kayitlar;
    for (const TMektup& m : satirlar)
        kayitlar.push_back(Kayit(m));
    MektupGonderimi::Yazdir(MektupTuru(Ihtar, MutabakatMektubu::TarihMetni(aTarih->Date())),
                            std::move(kayitlar));
}

int TFinnas_BakiyeMutabakatMektubu::MektuplariGonder(bool Ihtar) {
    std::vector<MektupGonderimi::THesap> hesaplar;
    std::vector<QVariantList> kayitlar;
    for (const TMektup& m : SeciliHesaplar()) {
        // Both lists grow in the same step, so entry i of hesaplar and entry i of kayitlar belong
        // to the same account. Skipping an account in only one of them would pair letters with the
        // wrong accounts.
        hesaplar.push_back({m.Kodu, m.Unvani});
        kayitlar.push_back(Kayit(m));
    }
    return MektupGonderimi::Gonder(MektupTuru(Ihtar, MutabakatMektubu::TarihMetni(aTarih->Date())), hesaplar,
                                   kayitlar);
}
