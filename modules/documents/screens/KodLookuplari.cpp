/*
 * Sets up lookup properties so that stored codes show as names, and fills a rate editor. Plain
 * lookups go through GrupLookupAyarla, which asks Liste for the data set and field names of an
 * index. The filtering lookups all go through Kur, which each public function gives a pick list
 * kind, a subtype and a small reader. Kur installs two handlers that open the pick list, pass the
 * chosen code to the reader and put the key it returns into the editor. The lists themselves
 * belong to the shared Ortak module, which has to exist before a plain lookup is configured.
 */
#include "modules/documents/screens/KodLookuplari.h"

#include "core/db/KitaplikDepo.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/Ortak.h"
#include "modules/documents/HesapPlaniEkleri.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxFilterLookup.h"

namespace KodLookuplari {

using MurvaExpress::TvxFilterLookupProperties;

namespace {

// What a plain lookup needs: the data set, its key field and the field shown. The defaults, no
// data set and empty names, mean no list. The names point at string literals, so copies of the
// struct stay valid.
struct TListe {
    TDataSet* Veri = nullptr;
    const char* Anahtar = "";
    const char* Ad = "";
};

TListe Liste(int Index) {
    using OrtakIslemler::Ortak;
    // Has to come before the arrays below, which take addresses inside Ortak.
    if (!Ortak) return {};
    const char* g = "GRUP_KODU";
    const char* a = "GRUP_ADI";
    TDataSet* const ozelCari[] = {&Ortak->Lookuplar.dsCariOzelKod1, &Ortak->Lookuplar.dsCariOzelKod2,
                                  &Ortak->Lookuplar.dsCariOzelKod3, &Ortak->Lookuplar.dsCariOzelKod4};
    TDataSet* const ozel[] = {&Ortak->Lookuplar.dsOzelKodlar1, &Ortak->Lookuplar.dsOzelKodlar2,
                              &Ortak->Lookuplar.dsOzelKodlar3, &Ortak->Lookuplar.dsOzelKodlar4,
                              &Ortak->Lookuplar.dsOzelKodlar5, &Ortak->Lookuplar.dsOzelKodlar6,
                              &Ortak->Lookuplar.dsOzelKodlar7, &Ortak->Lookuplar.dsOzelKodlar8,
                              &Ortak->Lookuplar.dsOzelKodlar9, &Ortak->Lookuplar.dsOzelKodlar10};
    TDataSet* const uye[] = {&Ortak->Lookuplar.dsUyeOzelOzelKod1, &Ortak->Lookuplar.dsUyeOzelOzelKod2,
                             &Ortak->Lookuplar.dsUyeOzelOzelKod3, &Ortak->Lookuplar.dsUyeOzelOzelKod4,
                             &Ortak->Lookuplar.dsUyeOzelOzelKod5, &Ortak->Lookuplar.dsUyeOzelOzelKod6};
    if (Index == 0) return {&Ortak->Lookuplar.dsCariGruplar, g, a};
    if (Index >= 1 && Index <= 4) return {ozelCari[Index - 1], g, a};
    if (Index == 5) return {&Ortak->Lookuplar.dsCariBolgeler, g, a};
    // The ten ozel lists are reached through two separate index ranges: 6 to 9 give dsOzelKodlar1
    // to 4, and 55 to 60 continue with dsOzelKodlar5 to 10. Index 55 becomes 55 - 55 + 4 = 4, the
    // fifth entry, and 60 becomes 9, the last.
    if (Index >= 6 && Index <= 9) return {ozel[Index - 6], g, a};
    if (Index >= 15 && Index <= 20) return {uye[Index - 15], g, a};
    if (Index >= 55 && Index <= 60) return {ozel[Index - 55 + 4], g, a};
    switch (Index) {
    case 26:
        return {&Ortak->Lookuplar.dsStokGrupIsimleri, g, a};
    case 47:
        return {&Ortak->Lookuplar.tbKullanicilar, "KOD", "ADI_SOYADI"};
    case 48:
        return {&Ortak->Lookuplar.dsSevkiyatTuru, g, a};
    case 49:
        return {&Ortak->Lookuplar.dsOdemeSekli, g, a};
    case 52:
        return {&Ortak->Lookuplar.dsDepolar, "DEPO_KODU", "DEPO_ADI"};
    case 53:
        return {&Ortak->Lookuplar.dsStokIsimleri, "STOK_KODU", "STOK_ADI"};
    case 54:
        return {&Ortak->Lookuplar.dsCariIsimListesi, "KODU", "UNVANI"};
    default:
        // Indexes in the gaps, such as 10 to 14 or 21 to 25, end here, as do negative ones.
        return {};
    }
}

// The record a pick list's code stands for, as the value the lookup takes; empty when none.
using TDegerOku = std::function<QString(const QString& Kod, int Tur)>;

// Shared set-up of the filtering lookups. Oku turns the code picked in the list into the key to
// store, and Tur is handed to it as the subtype. Inside this function the parameter Liste hides
// the function of the same name.
void Kur(TvxFilterLookupProperties* p, TDataSource* Kaynak, int Tur, KodGirisi::TSecimListesiTuru Liste,
         TDegerOku Oku) {
    if (!p || !Kaynak) return;
    p->ImmediatePost = true;
    p->DropDownAutoSize = true;
    // The data set is taken from the source at this moment, so the source must already have its
    // data set when the lookup is configured.
    p->ListSource = Kaynak->DataSet();
    p->KeyFieldNames = QStringLiteral("Kod");
    p->ListColumns = {{QStringLiteral("Aciklama"), QStringLiteral("AÇIKLAMA"), 350, 0},
                      {QStringLiteral("Kod"), QStringLiteral("KOD"), 150, 0}};
    p->ListFieldNames = QStringLiteral("Aciklama;Kod");
    p->ListFieldIndex = 0;
    // Emptied first so that configuring the same properties again does not pile up duplicate
    // filter fields.
    p->FiltreAlanlari.Clear();
    auto* kod = p->FiltreAlanlari.Add();
    kod->AlanAdi = QStringLiteral("Kod");
    kod->FiltreTipi = MurvaExpress::lftBastan;
    auto* aciklama = p->FiltreAlanlari.Add();
    aciklama->AlanAdi = QStringLiteral("Aciklama");
    aciklama->FiltreTipi = MurvaExpress::lftKelimelerinTamami;
    // The click handler answers to index 1, so a lookup with a single button gets a second one
    // here. On a repeated call two are present and none is added.
    if (p->Buttons.size() <= 1) p->Buttons.append(TcxEditButton{});
    // The subtype travels in Tag: the handlers read it back from the sender's properties when they
    // run, so a later change of Tag changes which subtype is listed and read.
    p->Tag = Tur;
    // Captures by value, because the handlers holding this lambda run long after Kur has returned.
    // It yields true only with a non-empty key; when the list is closed without a choice, Deger is
    // left untouched.
    const auto sec = [Liste, Oku](const QString& Metin, int AltTur, QString& Deger) {
        KodGirisi::TSecimIstegi istek;
        istek.Tur = Liste;
        istek.AramaMetni = Metin;
        istek.AltTur = AltTur;
        QString kod;
        if (!KodGirisi::SecimListesiAc(istek, kod)) return false;
        // The picked code is looked up again, so the value is the key as the record holds it. A
        // code whose record cannot be read gives an empty string and counts as no choice.
        Deger = Oku(kod, AltTur);
        return !Deger.isEmpty();
    };
    p->OnButtonClick = [sec](TcxCustomEdit* Sender, int Index) {
        // Clicks on other buttons, such as the first one at index 0, are left alone.
        if (Index != 1) return;
        QString deger;
        if (!sec(Sender->EditText(), Sender->Properties()->Tag, deger)) return;
        // The key itself is the value: set as chosen, it reaches the binding at once.
        Sender->SetEditValue(deger);
    };
    // Text that is not in the list becomes the search text of the pick list. Without a choice
    // DisplayValue keeps what was typed, and the bool argument is not touched in either case.
    p->OnYeniOgeEkle = [sec](TcxCustomEdit* Sender, Variant& DisplayValue, bool&) {
        QString deger;
        if (sec(DisplayValue.toString(), Sender->Properties()->Tag, deger)) DisplayValue = deger;
    };
}

} // namespace

void GrupLookupAyarla(TcxLookupComboBoxProperties* Ozellikler, int LookupIndex) {
    if (!Ozellikler) return;
    const TListe l = Liste(LookupIndex);
    // Assigned even when the index has no list, so properties used before lose their earlier data
    // set and field names instead of keeping them.
    Ozellikler->ListSource = l.Veri;
    Ozellikler->KeyFieldNames = QString::fromLatin1(l.Anahtar);
    Ozellikler->ListFieldNames = QString::fromLatin1(l.Ad);
}

void GrupSutunuAyarla(TcxGridColumn* Sutun, int LookupIndex, TcxLookupComboBoxProperties* PivotAlani) {
    // Column properties of another kind make the cast give nullptr, which GrupLookupAyarla
    // ignores. The pivot field is configured on its own, even without a column.
    if (Sutun) GrupLookupAyarla(dynamic_cast<TcxLookupComboBoxProperties*>(Sutun->Properties()), LookupIndex);
    GrupLookupAyarla(PivotAlani, LookupIndex);
}

void FiltreliLookupAyarla(TvxFilterLookupProperties* Ozellikler, int GrupTuru, TDataSource* Kaynak) {
    // GrupTuru is stored in Tag by Kur and comes back to the reader as Tur, where it is cast to
    // TGrupTuru. An unreadable record gives an empty string, which Kur takes as no choice.
    Kur(Ozellikler, Kaynak, GrupTuru, KodGirisi::slGrup, [](const QString& Kod, int Tur) {
        Kitaplik::TGrupKaydi k;
        return Kitaplik::GrupKaydiOku(Kod, 1, TGrupTuru(Tur), k) ? k.GrupKodu : QString();
    });
}

void IthalatIhracatLookupAyarla(TvxFilterLookupProperties* Ozellikler, TDataSource* Kaynak, int DosyaTuru) {
    // The key stored is the file number, DOSYA_NO, and the file type limits both the pick list and
    // the reading of the record.
    Kur(Ozellikler, Kaynak, DosyaTuru, KodGirisi::slIthalatIhracat, [](const QString& Kod, int Tur) {
        Kitaplik::TIthalatIhracatKaydi k;
        return Kitaplik::IthalatIhracatKaydiOku(Kod, Tur, k) ? k.DOSYA_NO : QString();
    });
}

void PlasiyerLookupAyarla(TvxFilterLookupProperties* Ozellikler, TDataSource* Kaynak) {
    // There is no subtype here: 0 goes into Tag and the reader ignores it.
    Kur(Ozellikler, Kaynak, 0, KodGirisi::slPlasiyer, [](const QString& Kod, int) {
        Kitaplik::TPlasiyerKaydi k;
        return Kitaplik::PlasiyerKaydiOku(Kod, k) ? k.Kodu : QString();
    });
}

void DepoLookupAyarla(TvxFilterLookupProperties* Ozellikler, TDataSource* Kaynak) {
    Kur(Ozellikler, Kaynak, 0, KodGirisi::slDepo, [](const QString& Kod, int) {
        Kitaplik::TDepoKaydi k;
        return Kitaplik::DepoKaydiOku(Kod, 0, k) ? k.DepoKodu : QString();
    });
}

void DovizKuruEditorDoldur(TcxCustomEdit* Editor, const QString& DovizKodu, const Kitaplik::TCariKaydi& Cari,
                           bool DegeriKoru, TDateTime Tarih) {
    // The firm database is tested here because it is dereferenced just below; with none open the
    // editor keeps its value.
    if (!Editor || DegeriKoru || Tarih.isEmpty() || !Kitaplik::Oturum().FirmaVeritabani) return;
    // When no rate comes back, the editor is not written, so the earlier value stays rather than
    // turning into 0 or empty.
    if (const auto kur = OrtakIslemler::DovizKuruEditorDegeri(*Kitaplik::Oturum().FirmaVeritabani, DovizKodu,
                                                              Cari, false, Tarih))
        Editor->SetEditValue(*kur);
}

} // namespace KodLookuplari
