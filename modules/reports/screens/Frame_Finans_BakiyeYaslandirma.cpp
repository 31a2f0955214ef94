/*
 * Ages account balances into overdue and not yet due parts, with interest and average due dates,
 * and leads from a row to the unpaid documents of that account. Hazirla computes and writes the
 * rows for the chosen date, account state and rate. Suz then marks each row as visible or not by
 * the three balance ticks and filters the grid on that mark, so changing a tick needs no new
 * calculation. The visibility column is the link between the two, and GorunenKodlar reads what the
 * filter leaves.
 */
#include "modules/reports/screens/Frame_Finans_BakiyeYaslandirma.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/reports/OrtalamaVade.h"
#include "modules/reports/screens/AcilisHazirligi.h"
#include "modules/reports/screens/Frame_Finans_AcikEvraklar.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QSpinBox>

using namespace RaporCercevesi;

TFinans_BakiyeYaslandirma::TFinans_BakiyeYaslandirma(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("HESAP BAKİYELERİ YAŞLANDIRMA RAPORU"),
                      QStringLiteral("Cari Bakiye Yaşlandırma Raporu"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkDetaylar, fkBul}, Parent) {
    setObjectName(QStringLiteral("TFinans_BakiyeYaslandirma"));
    using T = TFinans_BakiyeYaslandirma;
    // aTarih2 and aDurum name no reaction to a change and so take the table's default, while the
    // other rows ask for fdYok.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih2,
         .Grup = u"Hesaplama",
         .Baslik = u"Hesap Tarihi :",
         .Hazirla = [](T& e) { e.aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::aYillikFaizOrani,
         .Grup = u"Hesaplama",
         .Baslik = u"Yıllık Faiz Oranı",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 AcikKalemEkrani::FaizKutusu(e.aYillikFaizOrani);
                 e.aYillikFaizOrani->setPrefix(QStringLiteral("%"));
             }},
        {.Uye = &T::aYillikGunSayisi,
         .Grup = u"Hesaplama",
         .Baslik = u"Yıllık Gün Sayısı :",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // Set before the value, because the default upper limit of 99 would turn 365 into
                 // 99. Zero days cannot be entered.
                 e.aYillikGunSayisi->setRange(1, 999);
                 e.aYillikGunSayisi->setValue(365);
             }},
        {.Uye = &T::aDurum,
         .Grup = u"HESAP DURUMU",
         .Hazirla =
             [](T& e) {
                 // The enumerator is stored as the item's data and Hazirla reads it back from
                 // there, so the captions and their order can change without affecting the query.
                 e.aDurum->addItem(QStringLiteral("Aktif Hesaplar"), int(BakiyeYaslandirma::hdAktif));
                 e.aDurum->addItem(QStringLiteral("Kullanılmayan Hesaplar"),
                                   int(BakiyeYaslandirma::hdKullanilmayan));
                 e.aDurum->addItem(QStringLiteral("Tümü"), int(BakiyeYaslandirma::hdTumu));
             }},
        {.Uye = &T::aBorcBakiyesi,
         .Grup = u"DURUM SEÇENEKLERİ",
         .Baslik = u"Borç Bakiyeliler",
         .Varsayilan = 1,
         .Degisince = fdYok},
        {.Uye = &T::aAlacakBakiyesi,
         .Grup = u"DURUM SEÇENEKLERİ",
         .Baslik = u"Alacak Bakiyeliler",
         .Varsayilan = 1,
         .Degisince = fdYok},
        {.Uye = &T::aBakiyesizler,
         .Grup = u"DURUM SEÇENEKLERİ",
         .Baslik = u"Bakiyesizler",
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);
    // A balance choice filters the rows prepared; it does not empty them.
    for (QCheckBox* c : {aBorcBakiyesi, aAlacakBakiyesi, aBakiyesizler})
        connect(c, &QCheckBox::toggled, this, [this] { Suz(); });

    using S = MurvaExpress::TUyeSutunu<T>;
    // With two sections, zero uses the first and is printed, both in the cells and in the totals.
    static constexpr const char* kPara = ",0.00;-,0.00";
    // fGorunur is a working column: it stays hidden, holds 1 or 0 and exists only for the filter
    // in Suz. The footer under the account name counts rows instead of adding them up.
    static constexpr S kSutunlar[] = {
        {&T::fKod, {.Alan = "CARI_KODU", .Baslik = u"Cari Kodu"}},
        {&T::fUnvan,
         {.Alan = "CARI_UNVANI", .Baslik = u"Cari Unvanı", .Toplam = skCount, .ToplamBicimi = "0"}},
        {&T::fAcik,
         {.Alan = "ACIK_HESAP",
          .Baslik = u"Bakiye",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fTip, {.Alan = "BAKIYE_TIPI", .Baslik = u"Bakiye Tipi"}},
        {&T::fGecmis,
         {.Alan = "VADESI_GECMIS",
          .Baslik = u"Vadesi Geçmiş",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fFaiz,
         {.Alan = "VADESI_GECMIS_FAIZ",
          .Baslik = u"Faiz",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fToplam,
         {.Alan = "VADESI_GECMIS_TOPLAM",
          .Baslik = u"Vadesi Geçmiş Toplam",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fGecmisOrt, {.Alan = "VADESI_GECMIS_ORT", .Baslik = u"Vadesi Geçmiş Ort. Vade", .Tur = "Date"}},
        {&T::fVadeli,
         {.Alan = "VADELI_BAKIYE",
          .Baslik = u"Vadeli Bakiye",
          .Tur = "Currency",
          .Bicim = kPara,
          .Toplam = skSum,
          .ToplamBicimi = kPara}},
        {&T::fVadeliOrt, {.Alan = "VADELI_BAKIYE_ORT", .Baslik = u"Vadeli Ort. Vade", .Tur = "Date"}},
        {&T::fGenel, {.Alan = "GENEL_ORT", .Baslik = u"Genel Ort. Vade", .Tur = "Date"}},
        {&T::fTelefon, {.Alan = "TELEFON", .Baslik = u"Telefon"}},
        {&T::fCep, {.Alan = "CEPTELEFONU", .Baslik = u"Cep Telefonu"}},
        {&T::fGorunur, {.Alan = "GORUNUR", .Baslik = u"GORUNUR", .Tur = "Integer", .Gorunur = false}},
    };
    SutunlariKur(*this, kSutunlar);
    FrameKontrol1->AktifKontrol = aTarih2;
    FrameKontrol1->AktifKontroluHatirla = true;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // The details command and a row: the account's unpaid open documents.
    const auto ac = [this] {
        // Without a usable code in the focused row nothing is opened.
        const QString kod = Odaktaki(fKod).toString().trimmed();
        if (kod.isEmpty()) return;
        // Null when the screen could not be shown; the account is then left alone.
        TFinans_AcikEvraklar* e = Finans_AcikEvraklarOrnegi();
        if (!e) return;
        // The account has to be set before the run: CariHesapAl empties the list and settles the
        // account type that the conditions are read from.
        e->CariHesapAl(kod);
        e->FrameKontrol1->Hazirla();
    };
    // The details command and opening a row share one function, so both end up on the same screen
    // with the same account.
    FrameKontrol1->OnKomutDetaylar = [ac](QObject*) { ac(); };
    SatirAc = ac;
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("HesapTarihi"), Variant(aTarih2->Text()));
        v.insert(QStringLiteral("YillikFaizOrani"), Variant(aYillikFaizOrani->text()));
        v.insert(QStringLiteral("YillikGunSayisi"), Variant(aYillikGunSayisi->text()));
        v.insert(QStringLiteral("Durum"), Variant(aDurum->currentText()));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("BAKİYE YAŞLANDIRMA RAPORU")));
        return v;
    };
    // Each second string has to match a key of the map above.
    ListeBaskisi::Bagla(*this, {{QStringLiteral("Hesap Tarihi"), QStringLiteral("HesapTarihi")},
                                {QStringLiteral("Yıllık Faiz Oranı"), QStringLiteral("YillikFaizOrani")},
                                {QStringLiteral("Yıllık Gün Sayısı"), QStringLiteral("YillikGunSayisi")},
                                {QStringLiteral("Hesap Durumu"), QStringLiteral("Durum")}});
    // Placed after the handlers and columns, which a run at opening depends on.
    RaporAcilisi::AcilistaHazirla(FrameKontrol1);
}

// Each time the screen is shown the rate returns to the configured one and the days to 365, so
// values typed earlier do not survive hiding and showing it. This happens before the base class
// handles the event, so whatever it does already finds these values.
void TFinans_BakiyeYaslandirma::showEvent(QShowEvent* Olay) {
    aYillikFaizOrani->setValue(OrtalamaVade::YillikFaizAyari().toDouble());
    aYillikGunSayisi->setValue(365);
    TRaporCercevesi::showEvent(Olay);
}

// Calculates the rows, refills the grid, applies the balance ticks and finally restores the focus,
// in that order. The ticks are not part of the conditions: rows of all balance types are asked
// for, and Suz hides the unwanted ones.
void TFinans_BakiyeYaslandirma::Hazirla() {
    auto& ekran = Kitaplik::EkranArayuzu();
    const int odak = OdaktakiSatir();
    // The hourglass is switched by hand here and not by a scope object, so a return added before
    // the matching call near the end would have to switch it off as well.
    ekran.KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    BakiyeYaslandirma::TKosullar k;
    k.Tarih = aTarih2->Date();
    k.Durum = aDurum->currentData().toInt();
    k.YillikFaizOrani = Currency::fromDouble(aYillikFaizOrani->value());
    k.YillikGunSayisi = aYillikGunSayisi->value();
    bool basladi = false;
    // The total is known only inside the callback, so the progress display starts at its first
    // call. With a total of 250, that call opens the display for 250 steps and moves it to the
    // first Yapilan; later calls only move it.
    const auto satirlar = BakiyeYaslandirma::Hazirla(Veritabani(), k, [&](int Yapilan, int Toplam) {
        if (!basladi) {
            ekran.IslemDurumuBaslat(0, true, false, Toplam);
            basladi = true;
        }
        ekran.IslemDurumuIlerlet(true, QString::number(Yapilan), Yapilan);
    });
    // If the callback was never called, no display was opened and there is none to end.
    if (basladi) ekran.IslemDurumuBitir();
    // Groups the clearing and the row writes into one grid update; EndUpdate has to be reached for
    // each BeginUpdate.
    Grid()->BeginUpdate();
    Temizle();
    // An average due date may be empty, for example when there is nothing to average; such a cell
    // becomes null.
    const auto tarih = [](TDateTime t) { return t.isEmpty() ? Variant::null() : Variant(t); };
    for (const BakiyeYaslandirma::TSatir& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fKod, Variant(s.CARI_KODU));
        Yaz(r, fUnvan, Variant(s.CARI_UNVANI));
        Yaz(r, fAcik, Variant(s.ACIK_HESAP));
        Yaz(r, fTip, Variant(s.BAKIYE_TIPI));
        Yaz(r, fGecmis, Variant(s.VADESI_GECMIS));
        Yaz(r, fFaiz, Variant(s.VADESI_GECMIS_FAIZ));
        Yaz(r, fToplam, Variant(s.VADESI_GECMIS_TOPLAM));
        Yaz(r, fGecmisOrt, tarih(s.VADESI_GECMIS_ORT));
        Yaz(r, fVadeli, Variant(s.VADELI_BAKIYE));
        Yaz(r, fVadeliOrt, tarih(s.VADELI_BAKIYE_ORT));
        Yaz(r, fGenel, tarih(s.GENEL_ORT));
        Yaz(r, fTelefon, Variant(s.TELEFON));
        Yaz(r, fCep, Variant(s.CEPTELEFONU));
    }
    Grid()->EndUpdate();
    ekran.KumSaati(false, QString(), false);
    // The rows just added have no visibility mark yet, so the filter must be applied again after
    // every refill.
    Suz();
    // Restores the record position, not the account; a position beyond the new number of records
    // is dropped.
    if (odak >= 0 && odak < Grid()->RecordCount()) Grid()->SetFocusedRecordIndex(odak);
}

// Goes through all records, including those hidden by an earlier filter, so ticking a box again
// brings its rows back. The decision rests on the balance type text and the three ticks. The
// filter is set after the loop, when every mark is up to date.
void TFinans_BakiyeYaslandirma::Suz() {
    TcxGridTableView* g = Grid();
    for (int r = 0; r < g->RecordCount(); ++r)
        g->SetValue(r, fGorunur->Index(),
                    Variant(BakiyeYaslandirma::Gorunur(
                                g->Value(r, fTip->Index()).toString(), aBorcBakiyesi->isChecked(),
                                aAlacakBakiyesi->isChecked(), aBakiyesizler->isChecked())
                                ? 1
                                : 0));
    g->Filtering().SetMasterFilter(fGorunur, Variant(1));
}

// Returns the account codes in the order of the filtered view. The view index is translated to a
// record index first: if records 0, 2 and 5 pass the filter, i = 1 reads record 2. With no visible
// row the list is empty.
QStringList TFinans_BakiyeYaslandirma::GorunenKodlar() const {
    QStringList r;
    TcxGridTableView* g = Grid();
    for (int i = 0; i < g->FilteredRecordCount(); ++i)
        r << g->Value(g->FilteredRecordIndex(i), fKod->Index()).toString();
    return r;
}
