/*
 * Holds the behaviour that the import and export file lists have in common, as free functions
 * working on the caller's editors, grid and row vector. DosyalariOku reads the rows and
 * DosyalariYaz copies them into the grid in the same order, and OdaktakiDosya and DosyaOdakla rely
 * on that order to go from grid row to file and back. The remaining functions serve the account
 * filter, the report, the file card and deletion. Tip tells the two kinds apart: 0 is import,
 * anything else is treated as export.
 */
#include "modules/stock/screens/IthalatIhracatListeOrtak.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/IthalatIhracatDosyalari.h"
#include "modules/stock/screens/Form_IthalatIhracatDetay.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"

namespace IthalatIhracatListeEkrani {

// Both handlers keep the bare pointers, so the title label has to live as long as the code editor.
// The account record they receive is dropped; whoever needs it later reads it again through
// FiltreCarisi.
void CariFiltresiKur(KodGirisi::TvxKodEdit* Kod, TcxLabel* Unvan) {
    Unvan->setMinimumWidth(220);
    Kod->OnExit = [Kod, Unvan](KodGirisi::TvxKodEdit*) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduKontrolEt(Kod, Unvan, k);
    };
    Kod->Properties()->OnButtonClick = [Kod, Unvan](TcxCustomEdit*, int) {
        Kitaplik::TCariKaydi k;
        KodGirisi::CariKoduListedenSec(Kod, Unvan, k);
    };
}

// False for an empty code as well as for one that is not found, so Cari may be used only after a
// true result.
bool FiltreCarisi(const KodGirisi::TvxKodEdit* Kod, Kitaplik::TCariKaydi& Cari) {
    const QString kod = Kod->EditText().trimmed();
    return !kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, Cari);
}

std::vector<TDosyaSatiri> DosyalariOku(fb::Database& Db, int Tip,
                                       IthalatIhracatListeleri::TDurumFiltresi Durum, const QString& CariKodu,
                                       TDateTime Tarih1, TDateTime Tarih2) {
    // The hourglass has to be taken down on both ways out. The catch does so when the query fails
    // and passes the same exception on to the caller.
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    std::vector<TDosyaSatiri> r;
    try {
        r = IthalatIhracatListeleri::DosyaListesi(Db, Tip, Durum, CariKodu, Tarih1, Tarih2);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        throw;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    return r;
}

// Columns are looked up by prefix plus field name: with the prefix "grListe", DOSYA_NO goes to the
// column grListeDOSYA_NO. A column the grid lacks is skipped, so lists with different sets of
// columns can share this function.
void DosyalariYaz(TcxGridTableView* Grid, const QString& Onek, const std::vector<TDosyaSatiri>& Dosyalar) {
    Grid->BeginUpdate();
    // Emptying the grid first makes record r the same file as Dosyalar[r], which OdaktakiDosya
    // depends on.
    Grid->SetRecordCount(0);
    for (const TDosyaSatiri& d : Dosyalar) {
        const int r = Grid->AppendRecord();
        const auto yaz = [&](const char* Alan, const Variant& Deger) {
            if (TcxGridColumn* c = Grid->ColumnByName(Onek + QLatin1String(Alan)))
                Grid->SetValue(r, c->Index(), Deger);
        };
        yaz("SNo", Variant(QString::number(r + 1) + QLatin1Char('.')));
        yaz("ID", Variant(d.ID));
        yaz("TIP", Variant(d.Tip));
        yaz("DOSYA_NO", Variant(d.DosyaNo));
        yaz("TARIH_ACILIS", HucreDegeri::Tarih(d.TarihAcilis));
        yaz("TARIH_KAPANIS", HucreDegeri::Tarih(d.TarihKapanis));
        yaz("CARI_KOD", Variant(d.CariKodu));
        yaz("UNVANI", Variant(d.Unvan));
        yaz("ACIKLAMA", Variant(d.Aciklama));
        yaz("KAPAMA_ID", Variant(d.KapamaID));
        yaz("IADE_ISLEM_TURU", Variant(d.IadeIslemTuru));
        yaz("FATURA_TARIHI", HucreDegeri::Tarih(d.FaturaTarihi));
        yaz("BEYAN_TESCIL_NO", Variant(d.BeyanTescilNo));
        yaz("NET_AGIRLIK", Variant(d.NetAgirlik));
        yaz("BRUT_AGIRLIK", Variant(d.BrutAgirlik));
        yaz("FATURA_NO", Variant(d.FaturaNo));
        yaz("DOVIZ_CINSI", Variant(d.DovizCinsi));
        yaz("DOVIZ_KURU", Variant(d.DovizKuru));
        yaz("DOVIZ_TUTAR", Variant(d.DovizTutar));
        yaz("TL_TUTAR", Variant(d.TlTutar));
        yaz("DURUM", Variant(d.Durum));
        yaz("TESLIM_SEKLI", Variant(d.TeslimSekli));
        yaz("GUMRUK_MUDURLUGU", Variant(d.GumrukMudurlugu));
        yaz("MASRAF_TUTARI", Variant(d.MasrafTutari));
        yaz("DOVIZ_MASRAF_TUTARI", Variant(d.DovizMasrafTutari));
    }
    Grid->EndUpdate();
}

// The pointer leads into the caller's vector and is invalid once that vector is refilled. Null
// means that no file is focused; DosyaKartiAc takes null as a request for a new file, so a caller
// that wants to edit has to check first.
const TDosyaSatiri* OdaktakiDosya(const std::vector<TDosyaSatiri>& Dosyalar, const TcxGridTableView* Grid) {
    const int r = Grid->FocusedRecordIndex();
    return r >= 0 && size_t(r) < Dosyalar.size() ? &Dosyalar[size_t(r)] : nullptr;
}

// Finds a file again by its id, for instance after the list was reloaded. If it is no longer in
// the list, the focus stays where it is.
void DosyaOdakla(const std::vector<TDosyaSatiri>& Dosyalar, TcxGridTableView* Grid, int ID) {
    for (size_t i = 0; i < Dosyalar.size(); ++i)
        if (Dosyalar[i].ID == ID) {
            Grid->SetFocusedRecordIndex(int(i));
            return;
        }
}

// Changes the displayed text only; the cell keeps the stored code. "F" reads as closed, and every
// other value, an empty one included, reads as open.
void DurumSutunu(TcxGridColumn* Sutun) {
    Sutun->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = Metin.trimmed() == QLatin1String("F") ? QStringLiteral("Kapalı") : QStringLiteral("Açık");
    };
}

QMap<QString, Variant> RaporDegiskenleri(TDateTime Tarih1, TDateTime Tarih2, const QString& Durum,
                                         const KodGirisi::TvxKodEdit* Kod, const QString& RaporAdi) {
    const auto metin = [](TDateTime t) { return t.isEmpty() ? QString() : SysUtils::DateToStr(t); };
    Kitaplik::TCariKaydi k;
    // The account title is read afresh from the code in the filter, so an empty or unknown code
    // prints no title.
    const bool cari = FiltreCarisi(Kod, k);
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("TarihAraligi"), Variant(metin(Tarih1) + QStringLiteral("  ") + metin(Tarih2)));
    v.insert(QStringLiteral("Durum"), Variant(Durum));
    v.insert(QStringLiteral("CariUnvani"), Variant(cari ? k.Unvani : QString()));
    v.insert(QStringLiteral("RaporAdi"), Variant(RaporAdi));
    return v;
}

void PostaAlicisiAyarla(const KodGirisi::TvxKodEdit* Kod) {
    // Cleared before the lookup, so that with no valid account in the filter the recipients of an
    // earlier one do not remain.
    FrxPreview::PostaAlicilariTemizle();
    Kitaplik::TCariKaydi k;
    if (FiltreCarisi(Kod, k)) Kitaplik::CariPostaAlicilariniAyarla(k);
}

// Only the exact word "Evet", spaces around it aside, counts as yes. A setting that is missing or
// cannot be read leaves the variant empty and therefore means no.
bool OtomatikHazirla() {
    Variant oto;
    try {
        ProgramAyarlari::AyarDegeriOku(117, oto);
    } catch (...) {
    }
    return !oto.isNullOrEmpty() && oto.toString().trimmed() == QStringLiteral("Evet");
}

namespace {

// The kind's name as the titles and the messages of its list spell it.
QString TurBasligi(int Tip) {
    // The dotted capital is spelled out because QString::toUpper ignores the locale and would turn
    // "ithalat" into "ITHALAT".
    return Tip == 0 ? QStringLiteral("İTHALAT") : QStringLiteral("İHRACAT");
}
QString TurAdi(int Tip) {
    return Tip == 0 ? QStringLiteral("ithalat") : QStringLiteral("İhracat");
}

} // namespace

// A null Dosya opens an empty card, passed on as id -1. The function returns whether the card was
// saved, but KayitID is set either way, so a new file's id counts only after true. Dosya is read
// again once the card closes, so the row vector must not be refilled while it is open.
bool DosyaKartiAc(int Tip, const TDosyaSatiri* Dosya, int& KayitID) {
    TIthalatIhracatDetay_Sanal* kart = IthalatIhracatDetay_SanalOrnegi();
    kart->setWindowTitle(Dosya ? Dosya->DosyaNo + QStringLiteral(" NOLU ") + TurBasligi(Tip) +
                                     QStringLiteral(" DOSYASI DETAYLARI")
                               : QStringLiteral("YENİ ") + TurBasligi(Tip) + QStringLiteral(" DOSYASI"));
    const bool kaydedildi = kart->Ac(Tip, Dosya ? Dosya->ID : -1);
    KayitID = Dosya ? Dosya->ID : kart->KayitID();
    return kaydedildi;
}

// Usage is checked before the question, so nobody is asked to confirm a deletion that would be
// refused. The file is identified by its number and kind, not by its ID. True is returned only
// after the deletion went through; a refusal at any step leaves the file in place.
bool DosyaSil(fb::Database& Db, int Tip, const TDosyaSatiri& Dosya, QWidget* Odak) {
    const QString no = Dosya.DosyaNo;
    const QString kullanim = u'"' + no + QStringLiteral("\" nolu ") + TurAdi(Tip) +
                             QStringLiteral(" dosyası işlem görmüştür.\nÖncelikle bu dosyaya ait "
                                            "işlemleri siliniz.");
    if (Kitaplik::KayitSilinemezUyarisi(IthalatIhracatDosyalari::DosyaKullaniliyor(Db, no, Tip), kullanim,
                                        Odak))
        return false;
    if (!Kitaplik::Sor(no + QStringLiteral(" Nolu ") + TurAdi(Tip) +
                           QStringLiteral(" dosyası silinecektir. Onaylıyormusunuz. ?"),
                       QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return false;
    // A line written meanwhile still keeps the file.
    if (IthalatIhracatDosyalari::DosyaSil(Db, no, Tip) == IthalatIhracatDosyalari::dsKullaniliyor) {
        Kitaplik::KayitSilinemezUyarisi(true, kullanim, Odak);
        return false;
    }
    return true;
}

} // namespace IthalatIhracatListeEkrani
