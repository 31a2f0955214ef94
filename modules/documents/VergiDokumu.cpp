/*
 * Adds up a grid's lines into one table row per tax rate, holding base and tax in local money and
 * in the document's currency. The Kdv and Otv entry points pick one of two tables under
 * Ortak->Raporlar and pass their rule for lines without a rate to VergiDokumuHesapla. That routine
 * empties the table, then looks up each line's rate, edits the row found or appends one, and adds
 * the four amounts. The table's current record is the shared state: a successful search leaves it
 * where the additions must land.
 */
#include "modules/documents/VergiDokumu.h"

#include "core/lib/Donusumler.h"
#include "modules/common/Ortak.h"
#include "platform/data/MemData.h"
#include "platform/types/FormatSettings.h"

namespace OrtakIslemler {

namespace {

// Text that is no whole number, an empty cell included, counts as rate 0.
int OranOku(const Variant& v) {
    int n = 0;
    return SysUtils::TryStrToInt(Donusumler::VarMetin(v).trimmed(), n) ? n : 0;
}

// A cell as money: its text read exactly when it has at most four places, else as a number
// rounded to four places; 0 when it holds no number.
Currency TutarOku(const Variant& v) {
    const QString s = Donusumler::VarMetin(v).trimmed();
    Currency c;
    if (SysUtils::TryStrToCurr(s, c)) return c;
    double d = 0;
    // An exception from the conversion turns into 0, so one cell can't end the whole run.
    if (SysUtils::TryStrToFloat(s, d)) try {
            return Currency::fromDouble(d);
        } catch (const std::exception&) {
            return Currency();
        }
    return Currency();
}

TField* Alan(TMemData& T, const char* Ad) {
    return T.FieldByName(QString::fromLatin1(Ad));
}

void Ekle(TMemData& T, const char* Ad, Currency Deger) {
    TField* f = Alan(T, Ad);
    f->SetAsCurrency(f->AsCurrency() + Deger);
}

} // namespace

bool OranSatiriBul(TMemData& Tablo, int Oran) {
    const int n = Tablo.RecordCount();
    for (int i = 1; i <= n; ++i) {
        // Record numbers run from 1. After a failed search the last record is current, so a caller
        // must look at the answer before touching the row.
        Tablo.SetRecNo(i);
        if (Alan(Tablo, "Oran")->AsCurrency() == Currency(Oran)) return true;
    }
    return false;
}

void VergiDokumuHesapla(TMemData& Tablo, const IIzgaraVerisi& Izgara, int OranSutunu, int MatrahSutunu,
                        int DovizVergiSutunu, int DovizMatrahSutunu, int VergiSutunu, bool BosOranlariAtla) {
    if (Tablo.Active()) Tablo.Close();
    Tablo.Open();
    Tablo.EmptyTable();
    const int n = Izgara.KayitSayisi();
    for (int k = 0; k < n; ++k) {
        const int oran = OranOku(Izgara.HucreDegeri(k, OranSutunu));
        if (BosOranlariAtla && oran <= 0) continue;
        if (OranSatiriBul(Tablo, oran)) {
            Tablo.Edit();
        } else {
            Tablo.Append();
            Alan(Tablo, "Oran")->SetAsCurrency(Currency(oran));
            // Ekle adds to what the field holds, so a new row starts from explicit zeros.
            for (const char* ad : {"Matrah", "Tutar", "MatrahDoviz", "TutarDoviz"})
                Alan(Tablo, ad)->SetAsCurrency(Currency());
        }
        Ekle(Tablo, "Matrah", TutarOku(Izgara.HucreDegeri(k, MatrahSutunu)));
        Ekle(Tablo, "Tutar", TutarOku(Izgara.HucreDegeri(k, VergiSutunu)));
        Ekle(Tablo, "TutarDoviz", TutarOku(Izgara.HucreDegeri(k, DovizVergiSutunu)));
        Ekle(Tablo, "MatrahDoviz", TutarOku(Izgara.HucreDegeri(k, DovizMatrahSutunu)));
        Tablo.Post();
    }
}

void KdvDokumuHesapla(const IIzgaraVerisi& Izgara, int OranSutunu, int MatrahSutunu, int DovizVergiSutunu,
                      int DovizMatrahSutunu, int VergiSutunu) {
    // The false keeps lines with rate 0, which then get a row of their own.
    VergiDokumuHesapla(Ortak->Raporlar.memKDVToplam, Izgara, OranSutunu, MatrahSutunu, DovizVergiSutunu,
                       DovizMatrahSutunu, VergiSutunu, false);
}

void OtvDokumuHesapla(const IIzgaraVerisi& Izgara, int OranSutunu, int MatrahSutunu, int DovizVergiSutunu,
                      int DovizMatrahSutunu, int VergiSutunu) {
    VergiDokumuHesapla(Ortak->Raporlar.memOTVToplam, Izgara, OranSutunu, MatrahSutunu, DovizVergiSutunu,
                       DovizMatrahSutunu, VergiSutunu, true);
}

bool KdvOranSatiriBul(int Oran) {
    return OranSatiriBul(Ortak->Raporlar.memKDVToplam, Oran);
}

bool OtvOranSatiriBul(int Oran) {
    return OranSatiriBul(Ortak->Raporlar.memOTVToplam, Oran);
}

} // namespace OrtakIslemler
