/*
 * Builds a report screen from tables of filter editors and columns, and fills its grid with the
 * account rows when the prepare command runs. The constructor wires everything;
 * FrameKontrol1KomutHazirla turns the editors into a filter, runs the query and writes the rows.
 * The amount columns come from CariRaporlari, so headings and row values meet only by position.
 * The Islem_ methods take the account code from the focused row and hand it to another screen.
 */
#include "modules/accounts/screens/Frame_Cari_AlisOdemeRaporu.h"

#include "modules/accounts/CariRaporlari.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>
#include <QCheckBox>

using namespace CariRaporEkranlari;
using namespace MurvaExpress;

TCari_AlisOdemeRaporu::TCari_AlisOdemeRaporu(QWidget* Parent)
    : TCariRaporCercevesi(CariRaporlari::AlisOdemeBasligi, QStringLiteral("Alış ve Ödeme Raporu"),
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    // A changed range or balance choice empties the list.
    using T = TCari_AlisOdemeRaporu;
    // Each row names the member that receives its editor, so the range and the check boxes are
    // null until FiltreBandiKur has run; code that uses them directly must stay below that call.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Tarih Aralığı",
         .Varsayilan = tadCalisilanYil,
         .Hazirla =
             [](T& e) {
                 e.aTarihAraligi->SetDonemler({tadTumKayitlar, tadCalisilanAyaKadar, tadBuguneKadar,
                                               tadCalisilanYil, tadOzelTarih, tadAylar, tadCalismaDonemi});
             }},
        {.Uye = &T::aBorcBakiyesi,
         .Grup = u"Bakiye Seçenekleri",
         .Baslik = u"Borç Bakiyesi",
         .Varsayilan = 1},
        {.Uye = &T::aAlacakBakiyesi,
         .Grup = u"Bakiye Seçenekleri",
         .Baslik = u"Alacak Bakiyesi",
         .Varsayilan = 1,
         .Degisince = fdYok},
        {.Uye = &T::aBakiyesizler, .Grup = u"Bakiye Seçenekleri", .Baslik = u"Bakiyesizler", .Varsayilan = 1},
    };
    FiltreBandiKur(*this, kKriterler);

    // The account's columns in the first band, the amounts in bands of their own after it.
    static constexpr MurvaExpress::TListeSutunu kCariSutunlari[] = {
        {.Alan = "KODU", .Baslik = u"Cari Hesap Kodu", .Toplam = skCount, .ToplamBicimi = "0", .Bant = 0},
        {.Alan = "UNVANI", .Baslik = u"Firmanın Unvanı", .Bant = 0},
        {.Alan = "GRUP_KODU", .Baslik = u"GRUP_KODU", .Gorunur = false, .Bant = 0},
        {.Alan = "GRUP_ADI", .Baslik = u"GRUP_ADI", .Gorunur = false, .Bant = 0},
        {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Gorunur = false, .Bant = 0},
    };
    // This band has to be added first: the account columns ask for band 0, and the amount bands
    // use the indexes AddBand returns afterwards.
    Grid()->AddBand(QStringLiteral("CARİ HESAP"));
    const QList<TcxGridColumn*> cari = SutunlariKur(kCariSutunlari);
    // The indexes follow the order of kCariSutunlari; a column inserted before the currency, for
    // example, would move it away from cari[4].
    fKodu = cari[0];
    fUnvani = cari[1];
    fHesapSutunlari = {cari[2], cari[3]};
    fDovizCinsi = cari[4];
    QMap<QString, int> bantlar;
    for (const auto& s : CariRaporlari::AlisOdemeTutarSutunlari()) {
        const QString bant = QString::fromUtf16(s.Bant);
        // A band is added at the first column that names it and reused by later columns with the
        // same heading.
        if (!bantlar.contains(bant)) bantlar.insert(bant, Grid()->AddBand(bant));
        // The four detail bands are hidden at start, and so are their columns until the user
        // shows them.
        TcxGridColumn* c = Sutun(QString::fromLatin1(s.Alan), QString::fromUtf16(s.Baslik),
                                 QStringLiteral("Currency"), s.Gorunur && bant == QStringLiteral("Sonuç"),
                                 QStringLiteral(",0.00;-,0.00;''"), bantlar.value(bant));
        AltToplam(c, skSum, QStringLiteral(",0.00;-,0.00;''"));
        fTutarlar.push_back(c);
    }
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    const auto islem = [this](const char* Ad, const QString& Baslik, const QKeySequence& Tus,
                              void (TCari_AlisOdemeRaporu::*Isi)()) {
        auto* a = new QAction(Baslik, this);
        a->setObjectName(QString::fromLatin1(Ad));
        a->setShortcut(Tus);
        // The key works only while the focus is in this frame or a child of it, so another screen
        // in the same window can use F6 for itself. The action must also be added to the frame, or
        // the shortcut has no widget to act through.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, Isi);
        addAction(a);
    };
    islem("act_HesapOzeti", QStringLiteral("Hesap Özeti"), QKeySequence(Qt::ALT | Qt::Key_H),
          &TCari_AlisOdemeRaporu::Islem_HesapOzetiGerceklestir);
    islem("act_DetayliHareketler", QStringLiteral("Detaylı Hareketler"), QKeySequence(Qt::ALT | Qt::Key_D),
          &TCari_AlisOdemeRaporu::Islem_DetayliHareketlerGerceklestir);
    islem("act_Hareketler", QStringLiteral("Hareketler"), QKeySequence(Qt::Key_F6),
          &TCari_AlisOdemeRaporu::Islem_HareketlerGerceklestir);
    SatirAc = [this] { Islem_HareketlerGerceklestir(); };
    YardimVideosuEylemi(this, CariRaporlari::AlisOdemeBasligi);
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->CalismaDoneminiGuncelle();
    };
    // Reads the editors at the moment of the call. The filter is filled by position, as in
    // FrameKontrol1KomutHazirla, so a new field has to be added in both places.
    RaporDegiskenleri = [this] {
        CariRaporlari::TAlisOdemeFiltresi f{aTarihAraligi->GetBaslangic(), aTarihAraligi->GetBitis(),
                                            aBorcBakiyesi->isChecked(), aAlacakBakiyesi->isChecked(),
                                            aBakiyesizler->isChecked()};
        return CariRaporlari::AlisOdemeDegiskenleri(f);
    };
}

void TCari_AlisOdemeRaporu::FrameKontrol1KomutHazirla() {
    const CariRaporlari::TAlisOdemeFiltresi f{aTarihAraligi->GetBaslangic(), aTarihAraligi->GetBitis(),
                                              aBorcBakiyesi->isChecked(), aAlacakBakiyesi->isChecked(),
                                              aBakiyesizler->isChecked()};
    // The query runs before the grid is touched, so an exception from it leaves the previous list
    // in place.
    const std::vector<CariRaporlari::TAlisOdemeSatiri> satirlar =
        CariRaporlari::AlisOdemeRaporu(Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fKodu, Variant(s.Kodu));
        Yaz(r, fUnvani, Variant(s.Unvani));
        Yaz(r, fHesapSutunlari[0], Variant(s.GrupKodu));
        Yaz(r, fHesapSutunlari[1], Variant(s.GrupAdi));
        Yaz(r, fDovizCinsi, Variant(s.DovizCinsi));
        // Tutarlar[i] belongs to fTutarlar[i], and the loop stops at the shorter list. A zero is
        // written as null: amounts 150, 0, 20 put values in the first and third columns only.
        for (size_t i = 0; i < fTutarlar.size() && i < s.Tutarlar.size(); ++i)
            Yaz(r, fTutarlar[i], s.Tutarlar[i] == Currency() ? Variant::null() : Variant(s.Tutarlar[i]));
    }
    Grid()->EndUpdate();
    Grid()->ApplyBestFit();
}

int TCari_AlisOdemeRaporu::SatirSayisi() const {
    return Grid()->RecordCount();
}

void TCari_AlisOdemeRaporu::Islem_HareketlerGerceklestir() {
    // With no focused row the command does nothing, unlike the summary, which shows a message.
    if (OdaktakiSatir() >= 0) Cari_HareketlerOrnegi()->Ac(Odaktaki(fKodu).toString().trimmed());
}

void TCari_AlisOdemeRaporu::Islem_DetayliHareketlerGerceklestir() {
    if (OdaktakiSatir() >= 0) Cari_DetayliHareketlerOrnegi()->Ac(Odaktaki(fKodu).toString().trimmed());
}

void TCari_AlisOdemeRaporu::Islem_HesapOzetiGerceklestir() {
    if (OdaktakiSatir() < 0) {
        Uyari(QStringLiteral("Listeden bir kayıt seçiniz."));
        return;
    }
    // The currency column is hidden but filled for each row, so its value can still be read here.
    HesapAylikOzetOrnegi()->Ac(Odaktaki(fKodu).toString().trimmed(), Odaktaki(fUnvani).toString(),
                               HesapAylikOzet::htCari, Odaktaki(fDovizCinsi).toInt());
}
