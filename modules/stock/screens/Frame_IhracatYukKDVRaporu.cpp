/*
 * Lists the purchase documents behind one export file with their VAT and sends them to a workbook.
 * Hazirla reads the rows for the entered file number into fSatirlar and copies them to the grid;
 * opening a row and writing the workbook then work from fSatirlar, not from the grid's cells. Grid
 * row r and fSatirlar[r] therefore have to stay the same record, and the workbook holds the rows
 * of the last Hazirla, whatever number has been typed since.
 */
#include "modules/stock/screens/Frame_IhracatYukKDVRaporu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

using namespace RaporCercevesi;
using namespace IhracatYukKdv;

TIhracatYukKDVRaporu::TIhracatYukKDVRaporu(QWidget* Parent)
    : TRaporCercevesi(EkranBasligi, RaporAdi, TFrameKomutlari{fkHazirla, fkYazdir, fkBul, fkGonder}, Parent) {
    setObjectName(QStringLiteral("IhracatYukKDVRaporu"));
    using T = TIhracatYukKDVRaporu;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aIhracatDosya,
         .Grup = u"İhracat Dosya No :",
         .Ad = "aIhracatDosya",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { StokEkranlari::DosyaNoEditoruKur(e.aIhracatDosya, 1); }},
    };
    FiltreBandiKur(*this, kKriterler);
    const MurvaExpress::TListeSutunu sutunlar[] = {
        {.Alan = "grKDVColumn1", .Baslik = u"Sıra No"},
        {.Alan = "grKDVTARIH", .Baslik = u"Alış Faturasının Tarihi", .Tur = "Date", .Bicim = "dd/MM/yyyy"},
        {.Alan = "grKDVFTSERI", .Baslik = u"Alış Faturasının Serisi"},
        {.Alan = "grKDVFTSIRANO", .Baslik = u"Alış Faturasının Sıra No'su"},
        {.Alan = "grKDVSATICIUNVANI", .Baslik = u"Satıcının Adı-Soyadı / Ünvanı"},
        {.Alan = "grKDVSATICIVERGITC", .Baslik = u"Satıcının Vergi Kimlik Numarası/TC Kimlik Numarası"},
        {.Alan = "grKDVALINANMALCINSI", .Baslik = u"Alınan Mal ve/veya Hizmetin Cinsi"},
        {.Alan = "grKDVMIKTAR", .Baslik = u"Alınan Mal ve/veya Hizmetin Miktarı"},
        {.Alan = "grKDVFTMATRAH",
         .Baslik = u"Alış Faturasının KDV Hariç Tutarı",
         .Tur = "Currency",
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grKDVFTKDV",
         .Baslik = u"Alış Faturasının KDV'si",
         .Tur = "Currency",
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grKDVYUKKDV",
         .Baslik = u"Bünyeye Giren Mal ve/veya Hizmetin KDV'si",
         .Tur = "Currency",
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grKDVGGBNO", .Baslik = u"GGB Tescil No'su (Alış İthalat İse)"},
        {.Alan = "grKDVISLEMTURU", .Baslik = u"Belgeye İlişkin İade Hakkı Doğuran İşlem Türü"},
    };
    // The columns are kept in the order of the table above. Hazirla pairs them with its values by
    // position, so a column added, removed or moved here needs the same change there.
    fSutunlar = SutunlariKur(sutunlar);
    for (TcxGridColumn* s : fSutunlar)
        s->SetWidth(std::max(90, s->CaptionWidth()));
    AltToplam(fSutunlar[0], skCount, QStringLiteral("0"));
    // Index 10, counted from 0, is grKDVYUKKDV. The total follows the position, so a column
    // inserted before it would shift the total to a neighbour.
    AltToplam(fSutunlar[10]);
    FrameKontrol1->AktifKontrol = aIhracatDosya;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutGonder = [this](QObject*) { ExcelGonder(); };
    // The save dialog and the opening of the file are held in members, so a caller can replace
    // either one and ExcelGonder runs unchanged.
    ExcelDosyasiSor = [this] {
        return QFileDialog::getSaveFileName(this, EkranBasligi, QStringLiteral("YuklenilenKDV.xlsx"),
                                            QStringLiteral("Excel Dosyası (*.xlsx)"));
    };
    DosyaAc = [](const QString& Dosya) { QDesktopServices::openUrl(QUrl::fromLocalFile(Dosya)); };
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("DosyaNo"), Variant(aIhracatDosya->Text()));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("İHRACAT YÜKLENİLEN KDV RAPORU")));
        return v;
    };
    SatirAc = [this] {
        const int r = OdaktakiSatir();
        // No focused row gives a negative index; the upper bound guards fSatirlar, which Hazirla
        // empties and fills anew.
        if (r < 0 || size_t(r) >= fSatirlar.size()) return;
        const TYukKdvSatiri& s = fSatirlar[size_t(r)];
        // Code 66 is replaced by the row's second code: a row with IslemKodu 66 and IslemKodu2 5
        // opens as 5, a row with IslemKodu 7 opens as 7.
        BelgeAcici::SatirBelgesiniAc(s.IslemID, s.IslemKodu == 66 ? s.IslemKodu2 : s.IslemKodu, Grid(), 0);
    };
}

// Rows and grid are emptied before the number is checked, so a refused call leaves an empty list
// instead of the rows of an earlier file.
bool TIhracatYukKDVRaporu::Hazirla() {
    fSatirlar.clear();
    Temizle();
    const QString no = aIhracatDosya->Text().trimmed();
    if (no.isEmpty()) {
        Uyari(DosyaSecilmedi, QStringLiteral("DİKKAT"));
        aIhracatDosya->setFocus();
        return false;
    }
    fSatirlar = YukKdvListesi(Veritabani(), no);
    Grid()->BeginUpdate();
    for (const TYukKdvSatiri& s : fSatirlar) {
        const int r = SatirEkle();
        // One value per column, in the column table's order. The loop below runs to
        // fSutunlar.size(), so this array must never be shorter than that table.
        const Variant degerler[] = {Variant(r + 1),
                                    HucreDegeri::Tarih(s.Tarih),
                                    Variant(s.FtSeri),
                                    Variant(s.FtSiraNo),
                                    Variant(s.SaticiUnvani),
                                    Variant(s.SaticiVergiTC),
                                    Variant(s.AlinanMalCinsi),
                                    Variant(s.Miktar),
                                    Variant(s.FtMatrah),
                                    Variant(s.FtKdv),
                                    Variant(s.YukKdv),
                                    Variant(s.GgbNo),
                                    Variant(s.IslemTuru)};
        for (int i = 0; i < fSutunlar.size(); ++i)
            Yaz(r, fSutunlar[i], degerler[i]);
    }
    Grid()->EndUpdate();
    return true;
}

// Takes fSatirlar as it stands and does not prepare the list itself. A failed write is told to the
// user and the file is not opened.
bool TIhracatYukKDVRaporu::ExcelGonder() {
    const QString dosya = ExcelDosyasiSor ? ExcelDosyasiSor() : QString();
    if (dosya.isEmpty()) return false;
    try {
        ExcelYaz(fSatirlar, dosya);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return false;
    }
    if (DosyaAc) DosyaAc(dosya);
    return true;
}

TIhracatYukKDVRaporu* IhracatYukKDVRaporuOrnegi() {
    return qobject_cast<TIhracatYukKDVRaporu*>(FrameOrnegi(&FrameSinifi<TIhracatYukKDVRaporu>()));
}
