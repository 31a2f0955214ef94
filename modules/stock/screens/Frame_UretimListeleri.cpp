/*
 * Fills one grid screen that serves both production slips and production recipes, with fRecete,
 * fixed at construction, choosing the titles, the starting period, the query and the visible
 * columns. The constructor builds the date editor and the columns and hooks up the commands;
 * Hazirla then reads the period into fBelgeler and writes one grid row per document. Row and
 * vector index stay equal, which is what lets BelgeyiAc find the document behind the focused row.
 * The special-code captions come from the settings and are set again whenever the screen settings
 * change.
 */
#include "modules/stock/screens/Frame_UretimListeleri.h"

#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeTabani.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/FormatSettings.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VxTarihAraligi.h"

using namespace RaporCercevesi;

namespace {

const QString kFisBasligi = QStringLiteral("ÜRETİM FİŞ LİSTESİ"),
              kReceteBasligi = QStringLiteral("ÜRETİM REÇETE LİSTESİ");

} // namespace

// The base class is constructed before fRecete, so the titles are chosen from the parameter and
// not from the member.
TUretimBelgeListesi::TUretimBelgeListesi(bool Recete, QWidget* Parent)
    : TRaporCercevesi(Recete ? kReceteBasligi : kFisBasligi,
                      Recete ? QStringLiteral("Üretim Reçete Listesi") : QStringLiteral("Üretim Fiş Listesi"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent),
      fRecete(Recete) {
    setObjectName(Recete ? QStringLiteral("Uretim_Recete_Liste") : QStringLiteral("Uretim_Fisi_Liste"));
    using T = TUretimBelgeListesi;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aTarih,
         .Grup = u"Tarih Aralığı",
         .Ad = "aTarih",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // Recipes start on all records and slips on the working year. Hazirla passes the
                 // two ends of this editor to whichever query it runs.
                 e.aTarih->SetDonem(e.fRecete ? MurvaExpress::tadTumKayitlar : MurvaExpress::tadCalisilanYil);
             }},
    };
    FiltreBandiKur(*this, kKriterler);
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::fSNo, {.Alan = "grListeSiraNo", .Baslik = u"S.n."}},
        {&T::fID, {.Alan = "grListeID", .Baslik = u"Kayıt No", .Tur = "Integer", .Gorunur = false}},
        {&T::fIslemID,
         {.Alan = "grListeISLEM_ID", .Baslik = u"İşlem No", .Tur = "Integer", .Gorunur = false}},
        {&T::fTarih, {.Alan = "grListeTARIH", .Baslik = u"Tarih", .Tur = "Date", .Bicim = "dd/MM/yyyy"}},
        {&T::fTur, {.Alan = "grListeISLEM_KODU", .Baslik = u"İşlem Türü"}},
        {&T::fBelgeNo, {.Alan = "grListeBELGE_NO", .Baslik = u"Belge No"}},
        {&T::fKod, {.Alan = "grListeKOD", .Baslik = u"Ürün Kodu"}},
        {&T::fUrun, {.Alan = "grListeSTOK_ADI", .Baslik = u"Üretilecek Ürün Adı"}},
        {&T::fAciklama, {.Alan = "grListeACIKLAMA", .Baslik = u"Açıklama"}},
        {&T::fTakip, {.Alan = "grListeTAKIP_KODU", .Baslik = u"Takip No", .Gorunur = false}},
        {&T::fBrut,
         {.Alan = "grListeBRUT_TUTAR", .Baslik = u"Brüt Tutar", .Tur = "Currency", .Bicim = "#,##0.00"}},
        {&T::fKdv,
         {.Alan = "grListeKDV_TUTAR", .Baslik = u"Kdv Tutar", .Tur = "Currency", .Bicim = "#,##0.00"}},
        {&T::fTutar,
         {.Alan = "grListeTUTAR", .Baslik = u"Toplam Tutar", .Tur = "Currency", .Bicim = "#,##0.00"}},
        {&T::fDovizTutar,
         {.Alan = "grListeDOVIZ_TUTAR", .Baslik = u"Döviz Tutar", .Tur = "Currency", .Gorunur = false}},
        {&T::fDovizIskonto,
         {.Alan = "grListeDOVIZ_ISKONTO_TUTAR",
          .Baslik = u"Döviz İskonto Tutar",
          .Tur = "Currency",
          .Gorunur = false}},
        {&T::fOrjinalDoviz,
         {.Alan = "grListeORJINAL_DOVIZ",
          .Baslik = u"Orjinal Belge",
          .Tur = "Integer",
          .Gorunur = false,
          .Hazirla = BelgeParaSutunu}},
        {&T::fDovizCinsi,
         {.Alan = "grListeDOVIZ_CINSI",
          .Baslik = u"Döviz Cinsi",
          .Tur = "Integer",
          .Gorunur = false,
          .Hazirla = DovizCinsiSutunu}},
        {&T::fKdvDoviz,
         {.Alan = "grListeKDV_DOVIZ_TUTAR",
          .Baslik = u"Döviz KDV Tutar",
          .Tur = "Currency",
          .Gorunur = false}},
        {&T::fNot1, {.Alan = "grListeNOT1", .Baslik = u"Notlar 1", .Gorunur = false}},
    };
    // The header's special codes, each shown by its name among the document special codes.
    static constexpr MurvaExpress::TNumaraliSutunlar kOzelKodlar[] = {
        {{.Alan = "grListeOZEL_KOD%1", .Baslik = u"Özel Kod %1", .Gorunur = false}, 4, "grListeOZEL_KOD"}};
    // The column members are null until this call stores the built columns in them, so every line
    // that uses one has to come after it.
    const QList<TcxGridColumn*> sutunlar = SutunlariKur(*this, kSutunlar);
    const QList<TcxGridColumn*> ozel = NumaraliSutunlariKur(kOzelKodlar);
    // The table above asks for four columns, the same number of slots that Hazirla and
    // OzelKodBasliklari go through.
    for (int i = 0; i < 4 && i < ozel.size(); ++i)
        fOzelKod[i] = ozel[i];
    // The general widening from the captions comes first, so that the two fixed widths below are
    // not overwritten by it.
    StokEkranlari::BasligaGoreGenislet(this, sutunlar + ozel);
    fAciklama->SetWidth(260);
    fUrun->SetWidth(200);
    // The slip list names the product in its description; the recipe list shows the product.
    fKod->SetVisible(Recete);
    fUrun->SetVisible(Recete);
    fTur->SetVisible(!Recete);
    // The footer counts the documents under the row number and adds up the three local money
    // columns. The foreign currency columns get no total, as their rows can be in different
    // currencies.
    AltToplam(fSNo, skCount, QStringLiteral("0"));
    AltToplam(fBrut, skSum, QStringLiteral("#,##0.00"));
    AltToplam(fKdv, skSum, QStringLiteral("#,##0.00"));
    AltToplam(fTutar, skSum, QStringLiteral("#,##0.00"));
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelKodBasliklari(); };
    OzelKodBasliklari();
    // Runs when a report asks for its variables, so it takes the dates that stand in the editor at
    // that moment, which may differ from those the grid was last filled with.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        // An open end of the period prints as empty text; with both ends open only the two
        // separating spaces remain.
        const auto metin = [](TDateTime t) { return t.isEmpty() ? QString() : SysUtils::DateToStr(t); };
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(metin(aTarih->GetBaslangic()) + QStringLiteral("  ") + metin(aTarih->GetBitis())));
        v.insert(QStringLiteral("RaporAdi"), Variant(fRecete ? QStringLiteral("ÜRETİM REÇETE LİSTESİ")
                                                             : QStringLiteral("ÜRETİM FİŞLERİ LİSTESİ")));
        return v;
    };
    SatirAc = [this] { BelgeyiAc(); };
}

// The query runs before the grid is touched: if it throws, fBelgeler and the rows both keep their
// former content and still match each other. The focused row is read first because Temizle removes
// the rows it refers to.
void TUretimBelgeListesi::Hazirla() {
    const int odak = OdaktakiSatir();
    fBelgeler =
        fRecete ? StokFisListesi::UretimReceteleri(Veritabani(), aTarih->GetBaslangic(), aTarih->GetBitis())
                : StokFisListesi::UretimFisleri(Veritabani(), aTarih->GetBaslangic(), aTarih->GetBitis());
    Grid()->BeginUpdate();
    Temizle();
    for (const StokFisListesi::TStokFisi& f : fBelgeler) {
        const int r = SatirEkle();
        // Numbering starts at 1 and is stored as text, so record 0 shows "1.".
        Yaz(r, fSNo, Variant(QString::number(r + 1) + QLatin1Char('.')));
        Yaz(r, fID, Variant(f.ID));
        Yaz(r, fIslemID, Variant(f.IslemID));
        Yaz(r, fTarih, HucreDegeri::Tarih(f.Tarih));
        Yaz(r, fTur, Variant(IslemKoduMetni(TIslemKodlari(f.IslemKodu))));
        Yaz(r, fBelgeNo, Variant(f.BelgeNo));
        Yaz(r, fKod, Variant(f.Kod));
        Yaz(r, fUrun, Variant(f.UrunAdi));
        Yaz(r, fAciklama, Variant(f.Aciklama));
        Yaz(r, fTakip, Variant(f.TakipKodu));
        Yaz(r, fBrut, Variant(f.BrutTutar));
        Yaz(r, fKdv, Variant(f.KdvTutar));
        Yaz(r, fTutar, Variant(f.Tutar));
        Yaz(r, fDovizTutar, Variant(f.DovizTutar));
        Yaz(r, fDovizIskonto, Variant(f.DovizIskontoTutar));
        Yaz(r, fOrjinalDoviz, Variant(f.OrjinalDoviz));
        Yaz(r, fDovizCinsi, Variant(f.DovizCinsi));
        Yaz(r, fKdvDoviz, Variant(f.KdvDovizTutar));
        Yaz(r, fNot1, Variant(f.Not1));
        // A special code without a name falls back to the code itself, so the cell is blank only
        // when both are empty.
        for (int i = 0; i < 4; ++i)
            Yaz(r, fOzelKod[i], Variant(f.OzelKodAdi[i].isEmpty() ? f.OzelKod[i] : f.OzelKodAdi[i]));
    }
    Grid()->EndUpdate();
    // Keeps the user near the row they were on: focus on index 7 with 5 rows left goes to index 4,
    // and no focus (-1) goes to index 0. The empty check is required, because std::clamp is
    // undefined when the upper bound, here -1, is below the lower one.
    if (!fBelgeler.empty()) Grid()->SetFocusedRecordIndex(std::clamp(odak, 0, int(fBelgeler.size()) - 1));
}

void TUretimBelgeListesi::OzelKodBasliklari() {
    // The recipe list names every special column after the firm's settings; the slip list its
    // four special codes (settings 1-4).
    if (fRecete) {
        OzelKodSutunBasliklari(Grid());
        return;
    }
    // Without a settings source the columns keep the captions they were built with, "Özel Kod 1"
    // to "Özel Kod 4".
    if (!ProgramAyarlari::AyarKaynagi()) return;
    for (int i = 0; i < 4; ++i) {
        Variant v;
        try {
            // Settings count from 1 and the array from 0, so fOzelKod[0] takes its caption from
            // setting 1.
            ProgramAyarlari::AyarDegeriOku(uint8_t(i + 1), v);
        } catch (const std::exception&) {
            // One unreadable setting costs only its own caption; the loop goes on with the next.
            continue; // the settings cannot be read yet
        }
        const QString t = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        // A blank setting leaves the present caption alone, so a column never ends up without a
        // heading.
        if (!t.isEmpty()) fOzelKod[i]->SetCaption(t);
    }
}

void TUretimBelgeListesi::BelgeyiAc() {
    const int r = OdaktakiSatir();
    // Nothing opens when no row is focused or the list has not been filled yet.
    if (r < 0 || size_t(r) >= fBelgeler.size()) return;
    // The transaction code goes along with the id, so the same call serves slips and recipes.
    BelgeAcici::SatirBelgesiniAc(fBelgeler[size_t(r)].IslemID, fBelgeler[size_t(r)].IslemKodu, Grid(), 0);
}
