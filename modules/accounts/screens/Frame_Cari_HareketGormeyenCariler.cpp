/*
 * Fills one grid for two screens, the dormant accounts or the last sale dates, as the flag given
 * to the constructor says. The constructor builds the filter, the columns and the command
 * handlers; a run then reads the state code, queries CariRaporlari with today's date and writes
 * one row per account. The same flag picks the query, the column layout and the printed title, so
 * the three have to agree. Changing the state empties the grid until the next run.
 */
#include "modules/accounts/screens/Frame_Cari_HareketGormeyenCariler.h"

#include "core/lib/SabitKodListeleri.h"
#include "modules/accounts/screens/Frame_Hareketler.h"

#include <QComboBox>
#include <QLocale>

using namespace RaporCercevesi;

TCari_SonTarihListesi::TCari_SonTarihListesi(bool Satis, QWidget* Parent)
    : TRaporCercevesi(Satis ? CariRaporlari::SonSatisBasligi : CariRaporlari::HareketGormeyenBasligi,
                      Satis ? QStringLiteral("Cari Son Satış Tarihleri")
                            : QStringLiteral("Cari Hareket Görmeyen"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul}, Parent),
      fSatis(Satis) {
    using T = TCari_SonTarihListesi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aDurum,
         .Grup = u"HESAP DURUMU",
         .Baslik = u"Durum",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aDurum->addItem(QStringLiteral("Tümü"), QStringLiteral("H"));
                 e.aDurum->addItem(QStringLiteral("Aktif Hesaplar"), QStringLiteral("F"));
                 e.aDurum->addItem(QStringLiteral("Kullanılmayan Hesaplar"), QStringLiteral("T"));
                 // Index 1 holds "F", so the screen opens on the active accounts.
                 e.aDurum->setCurrentIndex(1);
             }},
    };
    FiltreBandiKur(*this, kKriterler);
    // Rows fetched under one state would not match another, so a change clears them. The
    // connection can only be made once the band has created aDurum.
    connect(aDurum, &QComboBox::currentIndexChanged, this, [this] { Temizle(); });
    // The sales list leads with the date, the other with the account.
    using S = MurvaExpress::TUyeSutunu<T>;
    static constexpr S kSira = {&T::fSira, {.Alan = "SIRA_NO", .Baslik = u"Sıra No"}};
    static constexpr S kKodu = {&T::fKodu, {.Alan = "KODU", .Baslik = u"KODU"}};
    // Both layouts bind the same four members, so the fill writes through fSonTarih and fFark
    // without asking which one is on screen. The members have no initial value: a column dropped
    // from one array would leave its pointer unset.
    static constexpr S kSonSatis[] = {
        kSira,
        {&T::fSonTarih, {.Alan = "SON_TARIH", .Baslik = u"Son Satış Tarihi", .Tur = "Date"}},
        {&T::fFark, {.Alan = "FARK", .Baslik = u"Son Satış Gün Sayısı", .Tur = "Integer"}},
        kKodu,
    };
    static constexpr S kHareketsiz[] = {
        kSira,
        kKodu,
        {&T::fFark, {.Alan = "FARK", .Baslik = u"İşlem Görmediği Gün Sayısı", .Tur = "Integer"}},
        {&T::fSonTarih, {.Alan = "SON_TARIH", .Baslik = u"Son İşlem Gördüğü Tarihi", .Tur = "Date"}},
    };
    static constexpr S kHesap[] = {
        {&T::fUnvani, {.Alan = "UNVANI", .Baslik = u"Unvanı (Adı Soyadı)"}},
        {&T::fHesapTipi, {.Alan = "HESAP_TIPI", .Baslik = u"Hesap Tipi"}},
        {&T::fIsTel, {.Alan = "IS_TELEFONU1", .Baslik = u"İş Telefonu"}},
        {&T::fCepTel, {.Alan = "CEP_TELEFONU1", .Baslik = u"Cep Telefonu"}},
        {&T::fYil, {.Alan = "YIL", .Baslik = u"Yıl", .Tur = "Integer", .Gorunur = false}},
        {&T::fAy, {.Alan = "AY", .Baslik = u"Ay", .Gorunur = false}},
    };
    if (Satis)
        SutunlariKur(*this, kSonSatis);
    else
        SutunlariKur(*this, kHareketsiz);
    SutunlariKur(*this, kHesap);
    AltToplam(fSira, skCount, QStringLiteral("0"));
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool&) { Temizle(); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    // The details command: the focused account's statement.
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) {
        if (OdaktakiSatir() >= 0) Cari_HareketlerOrnegi()->Ac(Odaktaki(fKodu).toString().trimmed());
    };
    RaporDegiskenleri = [this] {
        // Read at the time of the call, so a print names the state chosen at that moment.
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("Durum"), Variant(aDurum->currentText()));
        v.insert(QStringLiteral("RaporAdi"),
                 Variant(fSatis ? QStringLiteral("SON SATIŞ TARİHLERİ CARİ LİSTESİ")
                                : QStringLiteral("HAREKET GÖRMEYENLER CARİ LİSTESİ")));
        return v;
    };
}

QString TCari_SonTarihListesi::Durum() const {
    return aDurum->currentData().toString();
}

void TCari_SonTarihListesi::FrameKontrol1KomutHazirla() {
    const TDateTime bugun = DateTimeUtils::Date();
    // The query ends before BeginUpdate, so an exception from it cannot leave the grid in an open
    // update.
    const auto satirlar = fSatis ? CariRaporlari::SonSatisTarihleri(Veritabani(), Durum(), bugun)
                                 : CariRaporlari::HareketGormeyenCariler(Veritabani(), Durum(), bugun);
    Grid()->BeginUpdate();
    Temizle();
    int n = 0;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fSira, Variant(QString::number(++n) + QLatin1Char('.')));
        Yaz(r, fKodu, Variant(s.Kodu));
        // An account without a date keeps date, days, year and month blank; a day count of 0 would
        // read as a movement today.
        if (!s.SonTarih.isEmpty()) {
            Yaz(r, fSonTarih, Variant(s.SonTarih));
            Yaz(r, fFark, Variant(s.Fark));
            Yaz(r, fYil, Variant(s.Yil));
            // The two-digit number comes first so that text order follows the calendar: month 3
            // gives "03 Mart", ahead of "10 Ekim".
            Yaz(r, fAy,
                Variant(QStringLiteral("%1 %2").arg(s.Ay, 2, 10, QLatin1Char('0')).arg(tr.monthName(s.Ay))));
        }
        Yaz(r, fUnvani, Variant(s.Unvani));
        // Declared inside the loop, so a type the lookup does not fill in cannot show the text of
        // the previous row.
        QString tip;
        SabitKodListeleri::HesapTipiMetni(s.HesapTipi, tip);
        Yaz(r, fHesapTipi, Variant(tip));
        Yaz(r, fIsTel, Variant(s.IsTelefonu1));
        Yaz(r, fCepTel, Variant(s.CepTelefonu1));
    }
    Grid()->EndUpdate();
}

const TFrameSinifi& SonTarihListesiSatiri(bool Satis) {
    // Both rows are built on the first call, whichever is asked for, and live until the program
    // ends, so the returned reference stays valid.
    static const TFrameSinifi hareket =
                                  EkranSatiri<TCari_SonTarihListesi>("TCari_HareketGormeyenCariler", false),
                              satis = EkranSatiri<TCari_SonTarihListesi>("TCari_SonSatisTarihleri", true);
    return Satis ? satis : hareket;
}
