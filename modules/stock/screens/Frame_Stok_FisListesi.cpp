/*
 * Shows a period's stock slips as a grid, one row per slip, with totals of the money columns in
 * the footer. The constructor builds the date filter and the columns from tables of member
 * pointers, then hooks the frame's prepare, print and row opening to this class. Hazirla queries
 * the slips of the chosen range into fFisler and writes them to the grid in that order.
 * StokFisiniAc relies on this order: it takes the focused row's number as the index into fFisler,
 * so grid and vector must be refilled together.
 */
#include "modules/stock/screens/Frame_Stok_FisListesi.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/FormatSettings.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QMetaObject>

using namespace CariRaporEkranlari;
using namespace StokFisListesi;

TStok_FisListesi::TStok_FisListesi(QWidget* Parent)
    : TCariRaporCercevesi(EkranBasligi, RaporAdi, TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("Stok_FisListesi"));
    using T = TStok_FisListesi;
    // The table holds member pointers, so FiltreBandiKur can create the editor and store it in
    // aTarih; the filter starts on the working year.
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih,
         .Grup = u"Tarih Aralığı",
         .Ad = "aTarih",
         .Varsayilan = MurvaExpress::tadCalisilanYil,
         .Degisince = fdYok},
    };
    // aTarih is null until this call, and the handlers below use it.
    FiltreBandiKur(*this, kKriterler);
    // The order here is the order of the columns on screen. Columns with Gorunur = false start
    // hidden but are filled in Hazirla like the others.
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grListeSiraNo", .Baslik = u"Sn."}},
        {&T::fTarih, {.Alan = "grListeTARIH", .Baslik = u"Tarih", .Tur = "Date", .Bicim = "dd/MM/yyyy"}},
        {&T::fTur, {.Alan = "grListeISLEM_KODU", .Baslik = u"İşlem Türü"}},
        {&T::fBelgeNo, {.Alan = "grListeBELGE_NO", .Baslik = u"Belge No"}},
        {&T::fAciklama, {.Alan = "grListeACIKLAMA", .Baslik = u"Açıklama"}},
        {&T::fBrut,
         {.Alan = "grListeBRUT_TUTAR", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = "#,##0.00"}},
        {&T::fKdv,
         {.Alan = "grListeKDV_TUTAR", .Baslik = u"Kdv Tutar", .Tur = "Currency", .Bicim = "#,##0.00"}},
        {&T::fTutar,
         {.Alan = "grListeTUTAR", .Baslik = u"Toplam Tutar", .Tur = "Currency", .Bicim = "#,##0.00"}},
        {&T::fID, {.Alan = "grListeID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID,
         {.Alan = "grListeISLEM_ID", .Baslik = u"İşlem No", .Tur = "Integer", .Gorunur = false}},
        {&T::fVade,
         {.Alan = "grListeVADE",
          .Baslik = u"Vadesi",
          .Tur = "Date",
          .Gorunur = false,
          .Bicim = "dd/MM/yyyy"}},
        {&T::fCari, {.Alan = "grListeCARI_KOD", .Baslik = u"Cari Hesap", .Gorunur = false}},
        {&T::fIskonto,
         {.Alan = "grListeISKONTO_TUTAR",
          .Baslik = u"İskonto Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = "#,##0.00"}},
        {&T::fOrjinal, {.Alan = "grListeORJINAL_DOVIZ", .Baslik = u"Orjinal Belge", .Gorunur = false}},
        {&T::fDoviz, {.Alan = "grListeDOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Gorunur = false}},
        {&T::fDovizTutar,
         {.Alan = "grListeDOVIZ_TUTAR",
          .Baslik = u"Döviz Tutar",
          .Tur = "Currency",
          .Gorunur = false,
          .Bicim = "#,##0.00"}},
        {&T::fTakip, {.Alan = "grListeTAKIP_KODU", .Baslik = u"Takip No", .Gorunur = false}},
        {&T::fDepo, {.Alan = "grListeDEPO_KOD", .Baslik = u"Depo Kodu", .Gorunur = false}},
        {&T::fNot, {.Alan = "grListeNOTLAR", .Baslik = u"Not", .Gorunur = false}},
        {&T::fOlusturma,
         {.Alan = "grListeILK_OLUSTURMA",
          .Baslik = u"Oluşturma Tarihi",
          .Tur = "DateTime",
          .Gorunur = false}},
        {&T::fOlusturan, {.Alan = "grListeILK_OLUSTURMA_KULNO", .Baslik = u"Oluşturan", .Gorunur = false}},
        {&T::fDegistirme,
         {.Alan = "grListeSON_OLUSTURMA", .Baslik = u"Değişlik Tarihi", .Tur = "DateTime", .Gorunur = false}},
        {&T::fDegistiren, {.Alan = "grListeSON_OLUSTURMA_KULNO", .Baslik = u"Değiştiren", .Gorunur = false}},
    };
    // Each column as wide as its caption, the name wider.
    StokEkranlari::BasligaGoreGenislet(this, SutunlariKur(*this, kSutunlar));
    // These widths come after BasligaGoreGenislet, which would otherwise set them back to the
    // width of the captions.
    fAciklama->SetWidth(300);
    fBelgeNo->SetWidth(130);
    // The footer counts the rows under the serial number, since that column holds text such as
    // "1." and has nothing to add up.
    AltToplam(fSNo, skCount, QStringLiteral("0"));
    AltToplam(fBrut, skSum, QStringLiteral("#,##0.00"));
    AltToplam(fKdv, skSum, QStringLiteral("#,##0.00"));
    AltToplam(fTutar, skSum, QStringLiteral("#,##0.00"));
    YardimVideosuEylemi(this, EkranBasligi);
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    // When the working period changes, the filter goes back to the working year. The list itself
    // is not queried again here.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarih->SetDonem(MurvaExpress::tadCalisilanYil);
    };
    // Runs when the report asks for its variables, so it reads the dates the filter has at that
    // moment.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        // An empty date becomes empty text, so an open-ended range prints just the end that is
        // set.
        const auto metin = [](TDateTime t) { return t.isEmpty() ? QString() : SysUtils::DateToStr(t); };
        v.insert(QStringLiteral("Tarih"),
                 Variant(metin(aTarih->GetBaslangic()) + QLatin1Char(' ') + metin(aTarih->GetBitis())));
        v.insert(QStringLiteral("RaporAdi"), Variant(EkranBasligi));
        return v;
    };
    SatirAc = [this] { StokFisiniAc(); };
}

// Prepares the list at most once by itself: later shows of the same screen leave the rows as they
// are. The flag is set before the setting is read, so turning the setting on later has no effect
// on a screen already shown. The call is queued so that the query runs after this event has
// returned, and with this as its context it is dropped if the screen is destroyed first.
void TStok_FisListesi::showEvent(QShowEvent* e) {
    TCariRaporCercevesi::showEvent(e);
    if (fGosterildi) return;
    fGosterildi = true;
    // Setting 117: prepared as soon as the screen is first shown.
    if (StokEkranlari::GosterilinceHazirla())
        QMetaObject::invokeMethod(
            this, [this] { FrameKontrol1->Hazirla(); }, Qt::QueuedConnection);
}

void TStok_FisListesi::Hazirla() {
    // Read before Temizle, which takes the rows and their focus away.
    const int odak = OdaktakiSatir();
    fFisler = StokFisleri(Veritabani(), aTarih->GetBaslangic(), aTarih->GetBitis());
    Grid()->BeginUpdate();
    Temizle();
    for (const TStokFisi& f : fFisler) {
        const int r = SatirEkle();
        using HucreDegeri::Tarih;
        // Row numbers start at 0, the serial at 1: the first row reads "1.".
        Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
        Yaz(r, fTarih, Tarih(f.Tarih));
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(f.IslemKodu))));
        Yaz(r, fBelgeNo, Variant(f.BelgeNo));
        Yaz(r, fAciklama, Variant(f.Aciklama));
        Yaz(r, fBrut, Variant(f.BrutTutar));
        Yaz(r, fKdv, Variant(f.KdvTutar));
        Yaz(r, fTutar, Variant(f.Tutar));
        Yaz(r, fID, Variant(f.ID));
        Yaz(r, fIslemID, Variant(f.IslemID));
        Yaz(r, fVade, Tarih(f.Vade));
        Yaz(r, fCari, Variant(f.CariKodu));
        Yaz(r, fIskonto, Variant(f.IskontoTutar));
        // Just the value 1 means a document in foreign currency; any other value is shown as local
        // money.
        Yaz(r, fOrjinal,
            Variant(f.OrjinalDoviz == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para")));
        Yaz(r, fDoviz, Variant(DovizKoduMetni(f.DovizCinsi)));
        Yaz(r, fDovizTutar, Variant(f.DovizTutar));
        Yaz(r, fTakip, Variant(f.TakipKodu));
        Yaz(r, fDepo, Variant(f.DepoKodu));
        Yaz(r, fNot, Variant(f.Notlar));
        Yaz(r, fOlusturma, Tarih(f.Olusturma));
        Yaz(r, fOlusturan, Variant(f.Olusturan));
        Yaz(r, fDegistirme, Tarih(f.Degistirme));
        Yaz(r, fDegistiren, Variant(f.Degistiren));
    }
    Grid()->EndUpdate();
    // Puts the focus back on the same row number, not on the same slip. With 5 slips now, an
    // earlier focus of 7 becomes 4, and -1 (no focus) becomes 0. The empty check is needed because
    // std::clamp is undefined when its upper bound, here -1, is below the lower one.
    if (!fFisler.empty()) Grid()->SetFocusedRecordIndex(std::clamp(odak, 0, int(fFisler.size()) - 1));
}

// The slip's kind goes along with its number, as the kind decides which screen opens.
void TStok_FisListesi::StokFisiniAc() {
    const int r = OdaktakiSatir();
    if (r < 0 || size_t(r) >= fFisler.size()) return;
    BelgeAcici::SatirBelgesiniAc(fFisler[size_t(r)].IslemID, fFisler[size_t(r)].IslemKodu, Grid(), 0);
}
