/*
 * Totals sales over a date range in a grid, one row for each record that CariBazliSatislar
 * returns. The constructor sets up the filter band, the columns and the callbacks. The prepare
 * command then runs FrameKontrol1KomutHazirla, which queries with the filter's dates and refills
 * the grid, and FaturaListesi goes on from the focused row to the invoices of that account.
 * fSutunlar ties these steps together: it keeps the order of kSutunlar, and both the filling and
 * the invoice list address columns by their position in it.
 */
#include "modules/accounts/screens/Form_Cari_Bazli_Satislar.h"

#include "modules/accounts/CariRaporlari.h"
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>

using namespace RaporCercevesi;
using namespace MurvaExpress;

TFatura_Cari_Bazli_Satislar::TFatura_Cari_Bazli_Satislar(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("CARİ HESABA GÖRE SATIŞ LİSTESİ"),
                      QStringLiteral("Fatura Cari Bazlı Satış Listesi"), TFrameKomutlari{fkHazirla, fkYazdir},
                      Parent) {
    using T = TFatura_Cari_Bazli_Satislar;
    // The filter row is bound to the member aTarihAraligi, which starts as nullptr and is assigned
    // nowhere else in this class. The handlers below use it without a check, so they rely on
    // FiltreBandiKur having set it.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Tarih Aralığı",
         .Varsayilan = tadCalisilanYil,
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    // Three sections, for positive, negative and zero amounts. The last one holds only an empty
    // quoted text, so a zero amount shows as a blank cell instead of 0.00.
    static constexpr const char* kTutarBicimi = ",0.00;-,0.00;''";
    // The order is binding: FrameKontrol1KomutHazirla writes its values by position, and positions
    // 0 and 2 are used directly as the account code and the currency. A column that is added or
    // moved here needs the same change in the array d there.
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "CARI_KOD", .Baslik = u"Cari Hesap Kodu"},
        {.Alan = "CARI_KOD_UNVANI", .Baslik = u"Ünvanı"},
        {.Alan = "ORJINAL_DOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer"},
        {.Alan = "ADET", .Baslik = u"Fatura Adet", .Tur = "Integer"},
        {.Alan = "BRUT_TUTAR",
         .Baslik = u"Brüt Tutar",
         .Tur = "Currency",
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "ISKONTO_TUTAR",
         .Baslik = u"İskonto Tutar",
         .Tur = "Currency",
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "ARA_TOPLAM",
         .Baslik = u"Ara Toplam",
         .Tur = "Currency",
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "KDV_TUTAR",
         .Baslik = u"K.D.V.",
         .Tur = "Currency",
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "OTV",
         .Baslik = u"Ö.T.V.",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "STOPAJ",
         .Baslik = u"STOPAJ",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "OZEL_ILETISIM",
         .Baslik = u"ÖZEL İLETİŞİM VERGİSİ",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "GENEL_TOPLAM",
         .Baslik = u"GENEL TOPLAM",
         .Tur = "Currency",
         .Bicim = kTutarBicimi,
         .Toplam = skSum,
         .ToplamBicimi = kTutarBicimi},
        {.Alan = "TOPLAM_MIKTAR",
         .Baslik = u"TOPLAM MİKTAR",
         .Tur = "Float",
         .Gorunur = false,
         .Bicim = ",0.########"},
    };
    const QList<TcxGridColumn*> sutunlar = SutunlariKur(kSutunlar);
    fSutunlar.assign(sutunlar.begin(), sutunlar.end());
    // Index 2 is ORJINAL_DOVIZ_CINSI, whose rows carry a currency number.
    DovizCinsiSutunu(fSutunlar[2]);
    // "Fatura Listesi" (Diğer İşlemler, also a double click): the account's sales invoices of the
    // same period.
    auto* liste = new QAction(QStringLiteral("Fatura Listesi"), this);
    liste->setObjectName(QStringLiteral("Islem_FaturaListesi"));
    connect(liste, &QAction::triggered, this, [this] { FaturaListesi(); });
    addAction(liste);
    // Opening a row takes the same path as the menu action, so both share the focus check in
    // FaturaListesi.
    SatirAc = [this] { FaturaListesi(); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    // Only the date range follows a change of period; this handler does not fill the grid again
    // itself.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->CalismaDoneminiGuncelle();
    };
    // Evaluated when it is called, so the printed range is the one in the filter at that moment.
    // An empty date becomes an empty text: with no start and no end the range reads "-".
    RaporDegiskenleri = [this] {
        auto metin = [](TDateTime t) {
            return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ HESABA GÖRE SATIŞ LİSTESİ")));
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant((metin(aTarihAraligi->GetBaslangic()) + QStringLiteral("-") +
                          metin(aTarihAraligi->GetBitis()))
                             .trimmed()));
        return v;
    };
}

void TFatura_Cari_Bazli_Satislar::FrameKontrol1KomutHazirla() {
    const auto satirlar = CariRaporlari::CariBazliSatislar(Veritabani(), aTarihAraligi->GetBaslangic(),
                                                           aTarihAraligi->GetBitis());
    // The query has finished before the grid is touched, so an exception from it leaves the old
    // rows in place and no update open.
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        // Thirteen values in the order of kSutunlar. The loop below runs to the size of fSutunlar,
        // so d must hold a value for each column, hidden ones included.
        const Variant d[] = {Variant(s.CariKod),     Variant(s.Unvani),       Variant(s.DovizCinsi),
                             Variant(s.Adet),        Variant(s.BrutTutar),    Variant(s.IskontoTutar),
                             Variant(s.AraToplam),   Variant(s.KdvTutar),     Variant(s.Otv),
                             Variant(s.Stopaj),      Variant(s.OzelIletisim), Variant(s.GenelToplam),
                             Variant(s.ToplamMiktar)};
        for (size_t i = 0; i < fSutunlar.size(); ++i)
            Yaz(r, fSutunlar[i], d[i]);
    }
    Grid()->EndUpdate();
}

void TFatura_Cari_Bazli_Satislar::FaturaListesi() {
    // The menu action can be triggered without a focused row, for instance on an empty grid.
    if (OdaktakiSatir() < 0) return;
    IslemListesiOrnegi(QStringLiteral("TBazIslemListe_SatisFaturalari"))
        ->Ac(Odaktaki(fSutunlar[0]).toString().trimmed(), aTarihAraligi->GetTarihAraligi());
}
