/*
 * Shows the document lines of one import or export file in a date range, with one class serving
 * both directions. fTip, 1 for export and otherwise import, is fixed at construction and selects
 * titles, object names, visible columns, price format and how a missing file number is treated.
 * Hazirla reads the lines into fHareketler and writes them to the grid in the same order, which
 * lets a double role of the row index work: it addresses the grid row and the record whose
 * document is opened. Ac is the way in from the file lists, entering a number and preparing at
 * once.
 */
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxTarihAraligi.h"

using namespace RaporCercevesi;
using namespace IthalatIhracatListeleri;

TDosyaHareketleriCercevesi::TDosyaHareketleriCercevesi(int Tip, QWidget* Parent)
    : TRaporCercevesi(Tip == 1 ? QStringLiteral("İHRACAT HAREKETLERİ")
                               : QStringLiteral("İTHALAT HAREKETLERİ"),
                      Tip == 1 ? QStringLiteral("İhracat Hareketler") : QStringLiteral("İthalat Hareketleri"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent),
      fTip(Tip) {
    // The two directions get different object names although they share this constructor, so
    // whatever is looked up by name stays apart.
    setObjectName(Tip == 1 ? QStringLiteral("IhracatHareketler") : QStringLiteral("IthalatHareketler"));
    using T = TDosyaHareketleriCercevesi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aDosya,
         .Grup = u"Dosya No :",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // The name is set here because the table is constexpr and shared by both
                 // directions, while the name depends on fTip. The lambda captures nothing and
                 // reads fTip through the screen it is given, so fTip has to be set before
                 // FiltreBandiKur runs.
                 e.aDosya->setObjectName(e.fTip == 1 ? QStringLiteral("aIhracatDosya")
                                                     : QStringLiteral("aIthalatDosya"));
                 StokEkranlari::DosyaNoEditoruKur(e.aDosya, e.fTip);
             }},
        {.Uye = &T::aDonem,
         .Grup = u"Tarih Aralığı",
         .Ad = "aDonem",
         .Varsayilan = MurvaExpress::tadCalisilanYil,
         .Degisince = fdYok},
    };
    FiltreBandiKur(*this, kKriterler);

    // Export prices show two to eight decimals, import prices exactly two: 1.2345 appears with all
    // four decimals on export and rounded to two on import.
    const char* fiyat = Tip == 1 ? ",0.00######;-,0.00######" : ",0.00;-,0.00";
    const MurvaExpress::TListeSutunu sutunlar[] = {
        {.Alan = "grSiraNo", .Baslik = u"S.n."},
        {.Alan = "grIslemID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "grTarih", .Baslik = u"Tarih", .Tur = "Date", .Bicim = "dd/MM/yyyy"},
        {.Alan = "grBelgeNo", .Baslik = u"Belge No"},
        {.Alan = "grIhracatDosyaNo", .Baslik = u"İhracat Dosya No", .Gorunur = Tip == 1},
        {.Alan = "grIslemKodu", .Baslik = u"İşlem Türü"},
        {.Alan = "grStokKodu", .Baslik = u"Stok Kodu", .Gorunur = false},
        {.Alan = "grStokAdi", .Baslik = u"Stok Hesabı"},
        {.Alan = "grAciklama", .Baslik = u"Açıklama", .Gorunur = false},
        {.Alan = "grEkAciklama", .Baslik = u"Ek Açıklama", .Gorunur = false},
        {.Alan = "grGiderHesabi", .Baslik = u"Gider Hesabı"},
        {.Alan = "grMiktar", .Baslik = u"Miktar", .Tur = "Float", .Bicim = ",0.00######;-,0.00######"},
        {.Alan = "grBirimFiyat", .Baslik = u"Birim Fiyat", .Tur = "Float", .Gorunur = false, .Bicim = fiyat},
        {.Alan = "grTutar", .Baslik = u"Tutar", .Tur = "Currency", .Gorunur = false, .Bicim = ",0.00;-,0.00"},
        {.Alan = "grKDVTutar",
         .Baslik = u"Kdv Tutar",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grGenelToplam",
         .Baslik = u"Genel Toplam",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grListeDovizCinsi", .Baslik = u"Döviz Cinsi"},
        {.Alan = "grDovizBirimFiyat", .Baslik = u"Döviz Birim Fiyat", .Tur = "Float", .Bicim = fiyat},
        {.Alan = "grDovizTutar",
         .Baslik = u"Döviz Tutar",
         .Tur = "Currency",
         .Gorunur = Tip != 1,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grDovizKdvTutar",
         .Baslik = u"Döviz KDV Tutar",
         .Tur = "Currency",
         .Gorunur = Tip != 1,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grDovizGenelToplam",
         .Baslik = u"Döviz Genel Toplam",
         .Tur = "Currency",
         .Bicim = ",0.00;-,0.00"},
    };
    const QList<TcxGridColumn*> c = SutunlariKur(sutunlar);
    for (TcxGridColumn* s : c)
        s->SetWidth(std::max(90, fontMetrics().horizontalAdvance(s->Caption()) + 24));
    // The members stand in the same order as the 21 entries of the column table and are filled by
    // position. Swapping two entries on one side only would send values to the wrong column
    // without any compile error.
    TcxGridColumn** uyeler[] = {&fSNo,        &fIslemID,  &fTarih,     &fBelgeNo,    &fDosyaNo, &fTur,
                                &fStokKodu,   &fStokAdi,  &fAciklama,  &fEkAciklama, &fGider,   &fMiktar,
                                &fBirimFiyat, &fTutar,    &fKdv,       &fGenel,      &fDoviz,   &fDovizFiyat,
                                &fDovizTutar, &fDovizKdv, &fDovizGenel};
    for (int i = 0; i < c.size(); ++i)
        *uyeler[i] = c[i];
    fStokAdi->SetWidth(200);
    // Totals are also set on columns that start hidden, so a total is there as soon as such a
    // column is made visible.
    for (TcxGridColumn* s : {fTutar, fKdv, fGenel, fDovizFiyat, fDovizTutar, fDovizKdv, fDovizGenel})
        AltToplam(s);
    FrameKontrol1->AktifKontrol = aDosya;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        // An open end of the range prints as empty text, so a range without dates leaves just the
        // two separating spaces.
        const auto metin = [](TDateTime t) { return t.isEmpty() ? QString() : SysUtils::DateToStr(t); };
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(metin(aDonem->GetBaslangic()) + QStringLiteral("  ") + metin(aDonem->GetBitis())));
        v.insert(QStringLiteral("DosyaNo"), Variant(aDosya->Text()));
        v.insert(QStringLiteral("RaporAdi"),
                 Variant(fTip == 1 ? QStringLiteral("İHRACAT DOSYA HAREKETLERİ")
                                   : QStringLiteral("İTHALAT DOSYA HAREKETLERİ")));
        return v;
    };
    SatirAc = [this] {
        const int r = OdaktakiSatir();
        // The index is checked against fHareketler because there may be no focused row, and the
        // vector is emptied at the start of Hazirla.
        if (r < 0 || size_t(r) >= fHareketler.size()) return;
        BelgeAcici::SatirBelgesiniAc(fHareketler[size_t(r)].IslemID, fHareketler[size_t(r)].IslemKodu, Grid(),
                                     0);
    };
}

// The old lines are dropped before the number is checked, so a refusal leaves the list empty. With
// a number the lines of that file are read; without one, export asks first and import refuses.
bool TDosyaHareketleriCercevesi::Hazirla() {
    fHareketler.clear();
    Temizle();
    const QString no = aDosya->Text().trimmed();
    if (no.isEmpty()) {
        // The test of fTip comes first, so the question is asked for export alone; an import list
        // without a number goes straight to the warning below.
        const bool tumu =
            fTip == 1 &&
            Kitaplik::Sor(
                QStringLiteral("Dosya No girmediniz. Tüm Hareketleri çekmek istediğinizden emin misiniz?"),
                QStringLiteral("DİKKAT"), Kitaplik::mrSoru, Kitaplik::dgHayir);
        if (!tumu) {
            if (fTip != 1)
                Uyari(QStringLiteral("Önce İthalat Dosya numarasını seçiniz"), QStringLiteral("DİKKAT"));
            aDosya->setFocus();
            return false;
        }
    }
    // After a confirmed export question the number passed here is empty, which stands for all
    // files; the date range still applies.
    fHareketler = DosyaHareketleri(Veritabani(), fTip, no, aDonem->GetBaslangic(), aDonem->GetBitis());
    Grid()->BeginUpdate();
    for (const THareketSatiri& h : fHareketler) {
        const int r = SatirEkle();
        Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
        Yaz(r, fIslemID, Variant(h.IslemID));
        Yaz(r, fTarih, HucreDegeri::Tarih(h.Tarih));
        Yaz(r, fBelgeNo, Variant(h.BelgeNo));
        Yaz(r, fDosyaNo, Variant(h.DosyaNo));
        // The row keeps the numeric code in fHareketler for opening the document; the grid
        // receives its text.
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(h.IslemKodu))));
        Yaz(r, fStokKodu, Variant(h.StokKodu));
        Yaz(r, fStokAdi, Variant(h.StokAdi));
        Yaz(r, fAciklama, Variant(h.Aciklama));
        Yaz(r, fEkAciklama, Variant(h.EkAciklama));
        Yaz(r, fGider, Variant(h.GiderAdi));
        Yaz(r, fMiktar, Variant(h.Miktar));
        Yaz(r, fBirimFiyat, Variant(h.BirimFiyat));
        Yaz(r, fTutar, Variant(h.Tutar));
        Yaz(r, fKdv, Variant(h.KdvTutar));
        Yaz(r, fGenel, Variant(h.GenelToplam()));
        Yaz(r, fDoviz, Variant(DovizKoduMetni(h.DovizCinsi)));
        Yaz(r, fDovizFiyat, Variant(h.BirimFiyatDoviz));
        Yaz(r, fDovizTutar, Variant(h.DovizTutar));
        Yaz(r, fDovizKdv, Variant(h.DovizKdvTutar));
        Yaz(r, fDovizGenel, Variant(h.DovizGenelToplam()));
    }
    Grid()->EndUpdate();
    return true;
}

void TDosyaHareketleriCercevesi::Ac(const QString& DosyaNo) {
    // Without a work area the showing is skipped and the list is still prepared. If the work area
    // refuses to show the screen, the number and the lines already there are left alone. The cast
    // gives both branches of the conditional the common base type they need.
    if (FrameEkrani() &&
        !FrameEkranindaGoster(fTip == 1 ? static_cast<const TFrameSinifi*>(&FrameSinifi<TIhracatHareketler>())
                                        : &FrameSinifi<TIthalatHareketler>(),
                              true, true, false))
        return;
    // Entering a number does not prepare the list, as the filter is set to fdYok, hence the
    // explicit call. The date range is not touched, so lines outside the current range stay out.
    aDosya->SetEditValue(Variant(DosyaNo));
    Hazirla();
}

// The cast yields null if the instance handed back is of another class.
TIthalatHareketler* IthalatHareketlerOrnegi() {
    return qobject_cast<TIthalatHareketler*>(FrameOrnegi(&FrameSinifi<TIthalatHareketler>()));
}
TIhracatHareketler* IhracatHareketlerOrnegi() {
    return qobject_cast<TIhracatHareketler*>(FrameOrnegi(&FrameSinifi<TIhracatHareketler>()));
}
