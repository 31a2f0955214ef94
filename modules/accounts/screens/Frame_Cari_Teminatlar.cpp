/*
 * Lists the guarantees of the current accounts, filtered by account, due date, last state and
 * direction. The constructor builds the filter band and the columns; each run copies the filter
 * into one structure, queries CariRaporlari and writes the rows. Column definitions and row values
 * are paired only by position, so the two lists must be changed together. The print variables are
 * read from the same filter controls.
 */
#include "modules/accounts/screens/Frame_Cari_Teminatlar.h"

#include "modules/accounts/CariRaporlari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QComboBox>

using namespace RaporCercevesi;
using namespace MurvaExpress;

TCari_Teminatlar::TCari_Teminatlar(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("CARİ HESAP TEMİNATLAR RAPORU"), QStringLiteral("Cari Hesap Teminatlar"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul, fkDigerIslemler}, Parent) {
    using T = TCari_Teminatlar;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu,
         .Grup = u"Cari Hesap",
         .Baslik = u"Cari Hesap",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.CariSecimiBagla(e.aCariKodu, e.aUnvan); }},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Vade Tarih Aralığı",
         .Varsayilan = tadTumKayitlar,
         .Degisince = fdYok},
        {.Uye = &T::aSonDurum,
         .Grup = u"Durum",
         .Baslik = u"Son Durunmu",
         .Secenekler = u"Tümü;Teminatta;Nakde Çevrildi;İade Edildi",
         .Degisince = fdYok},
        {.Uye = &T::aIslemTipi,
         .Grup = u"Durum",
         .Baslik = u"İşlem Tipi",
         .Secenekler = u"-1=Tümü;0=Alınan;1=Verilen",
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    // The order here is the order in which the fill lists its values, 12 in both. The ID, the
    // explanations and the last transaction date are loaded but hidden at first.
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {"ID", u"ID", "Integer", false},
        {"CARI_KODU", u"CARİ KODU"},
        {"UNVANI", u"UNVANI"},
        {"ISLEM_TIPI", u"İŞLEM TİPİ"},
        {"TEMINAT_TURU", u"TEMINAT TURU"},
        {"BELGE_NO", u"BELGE NO"},
        {"ALIS_TARIHI", u"ALIS TARİHİ", "Date"},
        {"VADE_TARIHI", u"VADE TARİHİ", "Date"},
        {"ACIKLAMALAR", u"ACIKLAMALAR", "String", false},
        {"SONISLEMTARIHI", u"SON İŞLEM TARİHİ", "Date", false},
        {"DURUM", u"DURUM"},
        {.Alan = "TEMINAT_TUTARI",
         .Baslik = u"TEMINAT TUTARI",
         .Tur = "Currency",
         .Bicim = ",0.00;-,0.00",
         .Toplam = skSum,
         .ToplamBicimi = ",0.00;-,0.00;''"},
    };
    const QList<TcxGridColumn*> sutunlar = SutunlariKur(kSutunlar);
    fSutunlar.assign(sutunlar.begin(), sutunlar.end());
    Grid()->SetMultiSelect(true);
    // No check precedes the run: a blank account code is passed to the query as it is.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    RaporDegiskenleri = [this] {
        auto metin = [](TDateTime t) {
            return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ HESAP TEMİNATLAR LİSTESİ")));
        // Trimming removes the outer blanks of the separator, so with no account chosen just "-"
        // is left.
        v.insert(QStringLiteral("Cari"),
                 Variant((aCariKodu->EditText() + QStringLiteral(" - ") + aUnvan->Caption()).trimmed()));
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant((metin(aTarihAraligi->GetBaslangic()) + QStringLiteral("-") +
                          metin(aTarihAraligi->GetBitis()))
                             .trimmed()));
        v.insert(QStringLiteral("SonDurum"), Variant(aSonDurum->currentText()));
        v.insert(QStringLiteral("IslemTipi"), Variant(aIslemTipi->currentText()));
        return v;
    };
}

void TCari_Teminatlar::FrameKontrol1KomutHazirla() {
    CariRaporlari::TTeminatFiltresi f;
    f.CariKodu = aCariKodu->EditText().trimmed();
    f.Tarih1 = aTarihAraligi->GetBaslangic();
    f.Tarih2 = aTarihAraligi->GetBitis();
    // The first choice, "Tümü", is sent as an empty text. The others are sent by their caption, so
    // the captions in the filter band are query values too, and rewording one changes what is
    // searched for.
    f.Durum = aSonDurum->currentIndex() == 0 ? QString() : aSonDurum->currentText();
    // Here the value in front of the caption is sent and not the position: "Verilen" is the third
    // entry but gives 1, and "Tümü" gives -1, since 0 already stands for "Alınan".
    f.IslemTipi = aIslemTipi->currentData().toInt();
    // Queried before the grid is touched, so a failing query leaves the rows of the last run in
    // place.
    const auto satirlar = CariRaporlari::Teminatlar(Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        // Empty dates are written as null to keep their cells blank. For the direction only 0
        // reads as "Alınan"; every other number reads as "Verilen".
        const Variant d[] = {Variant(s.ID),
                             Variant(s.CariKodu),
                             Variant(s.Unvani),
                             Variant(s.IslemTipi == 0 ? QStringLiteral("Alınan") : QStringLiteral("Verilen")),
                             Variant(s.TeminatTuru),
                             Variant(s.BelgeNo),
                             s.AlisTarihi.isEmpty() ? Variant::null() : Variant(s.AlisTarihi),
                             s.VadeTarihi.isEmpty() ? Variant::null() : Variant(s.VadeTarihi),
                             Variant(s.Aciklamalar),
                             s.SonIslemTarihi.isEmpty() ? Variant::null() : Variant(s.SonIslemTarihi),
                             Variant(s.Durum),
                             Variant(s.TeminatTutari)};
        // The number of columns sets the limit, not the number of values, so a column added
        // without a value here would read past the end of d.
        for (size_t i = 0; i < fSutunlar.size(); ++i)
            Yaz(r, fSutunlar[i], d[i]);
    }
    Grid()->EndUpdate();
}
