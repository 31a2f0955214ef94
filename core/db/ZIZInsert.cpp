/*
 * Runs an INSERT through a query runner and shows the new row in a grid; the helpers at the top
 * check the table and convert values for parameters. Insert must come first: it builds the
 * statement on first use, clears old values and sets company and year. Values are then filled in,
 * Execute runs the statement, and a commit or rollback follows. GrideEkle can use the returned key
 * and the parameters to add the row to a grid. The runner stays alive between rows until Close or
 * the destructor releases it.
 */
#include "core/db/ZIZInsert.h"
#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/MurvaDB.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/Donusumler.h"
#include "platform/types/DateTime.h"

namespace MurvaDB {

using namespace VeriTasarimi;

// ---- shared -----------------------------------------------------------------------------------

TDataSetTipi DeyimDataSetTipi(const TVeriTAsarimi* Tasarim) {
    // The order decides when a design has both connections: the FD one wins over the REST one. No
    // design, or one with neither, means the Fib data set.
    if (!Tasarim) return dstFibDataSet;
    if (Tasarim->GetDefaultFDConnection()) return dstFDQuery;
    if (Tasarim->GetDefaultRestConnection()) return dstRest;
    return dstFibDataSet;
}

// Returns the table's column names, or throws when the table cannot be used. The design check is
// skipped if there is no design or it lists no tables; the lookup in the database metadata then
// decides alone. A runner without a database ends in the same exception as a missing table.
QStringList DeyimTablosunuDenetle(TSorguCalistir& Sorgu, const QString& TabloAdi,
                                  const TVeriTAsarimi* Tasarim) {
    const QString ad = TabloAdi.trimmed();
    if (ad.isEmpty()) throw EVeriKatmaniHatasi(QStringLiteral("Tablo adı belirtilmedi."));
    // Only names the design knows reach the SQL text.
    if (Tasarim && Tasarim->Tablolar().Count() > 0 && !Tasarim->TabloBul(ad))
        throw EVeriKatmaniHatasi(QStringLiteral("Veri tasarımında \"%1\" adında bir tablo yok.").arg(ad));
    const QStringList alanlar =
        Sorgu.Veritabani() ? MetaVeriOnbellegi::Alanlar(Sorgu.Veritabani(), ad) : QStringList();
    if (alanlar.isEmpty())
        throw EVeriKatmaniHatasi(QStringLiteral("Veritabanında \"%1\" adında bir tablo yok.").arg(ad));
    return alanlar;
}

namespace {

// dd.mm.yyyy; a day past the month's end is lowered to its last day.
Variant GunAyYilTarihi(const QString& Metin) {
    // Text that is no date gives an empty text value instead of an exception.
    int g = 0, a = 0, y = 0;
    if (!TarihMetniniParcala(Metin, g, a, y)) return Variant(QString());
    // 31.04.2023 becomes day 30 here. 29.02.1900 passes as 29, fails to encode, and the second
    // attempt lowers it to 28.
    g = qMin(g, AyinGunSayisi(a, y));
    TDateTime t;
    // 29 February of a year that divides by 4 but is no leap year: the month's real last day.
    if (!DateTimeUtils::TryEncodeDate(y, a, g, t) &&
        !DateTimeUtils::TryEncodeDate(y, a, qMin(g, DateTimeUtils::DaysInMonth(y, a)), t))
        return Variant(QString());
    return Variant(t);
}

} // namespace

// Works in two ways. With AlanNo above 0, the column is found by number and the value is converted
// to its type. Otherwise it is found by name, and only date columns get special treatment while
// other values go to the parameter unchanged. Parametre supplies the target, and a null result
// from it means there is nothing to set.
void DeyimVeriKoy(const std::function<ZIZTabloParametresi*(const QString&)>& Parametre,
                  const TVeriTAsarimi* Tasarim, TBooleanTipi BooleanTipi, const QString& TabloAdi,
                  const QString& AlanAdi, int32_t AlanNo, const Variant& Deger) {
    QString ad = AlanAdi;
    TFirebirdFieldType tip = fbtUnknown;
    int boyut = 0;
    const bool numarayla = AlanNo > 0;
    if (numarayla) {
        const TFirebirdFieldInfo f = AlanNumarasiylaBul(Tasarim, TabloAdi, AlanNo);
        // A number the design does not know is ignored silently, unlike a missing name, for which
        // ZIZInsert's own callback throws.
        if (f.Name.isEmpty()) return;
        ad = f.Name;
        tip = f.DataType;
        boyut = f.Size;
    } else {
        const TFirebirdFieldDef* f = AlanTanimiBul(Tasarim, TabloAdi, AlanAdi);
        // Only the two date types are taken over, so tip stays fbtUnknown for other named columns
        // and they reach the unconverted assignment below.
        if (f && (f->DataType == fbtDate || f->DataType == fbtDateTime)) tip = f->DataType;
    }
    ZIZTabloParametresi* p = Parametre(ad);
    if (!p) return;
    switch (tip) {
    case fbtDate:
    case fbtDateTime:
        // Text is judged by its length: empty sets a default TDateTime, ten characters are parsed
        // as dd.mm.yyyy, and any other length sets an empty text. Values that are not text pass
        // through.
        if (Deger.isText()) {
            const QString m = Deger.toString();
            if (m.isEmpty())
                p->SetAsDate(TDateTime());
            else if (m.size() == 10)
                p->SetAsVariant(GunAyYilTarihi(m));
            else
                p->SetAsString(QString());
        } else {
            p->SetAsVariant(Deger);
        }
        return;
    default:
        break;
    }
    if (!numarayla) {
        p->SetAsVariant(Deger);
        return;
    }
    switch (tip) {
    case fbtBoolean: {
        const bool dolu = Donusumler::VarDoluMu(Deger);
        if (BooleanTipi == btString)
            p->SetAsString(dolu ? QStringLiteral("T") : QStringLiteral("F"));
        else
            p->SetAsInteger(dolu ? 1 : 0);
        break;
    }
    case fbtString:
    case fbtWideString:
        // Cuts the text to the column's size, so "ABCDE" in a column of size 3 becomes "ABC". A
        // size of 0 means that no limit is known.
        p->SetAsString(boyut > 0 ? Donusumler::VarMetin(Deger).left(boyut) : Donusumler::VarMetin(Deger));
        break;
    case fbtCurrency:
    case fbtSmallCurrency:
        p->SetAsCurrency(VarPara(Deger));
        break;
    case fbtSmallint:
    case fbtInteger:
    case fbtWord:
        // Null becomes 0 here and in the float, double and large integer cases, so a numeric
        // column addressed by number does not receive Null.
        p->SetAsInteger(Deger.isNullOrEmpty() ? 0 : Donusumler::VarTamsayiMetinden(Deger));
        break;
    case fbtFloat:
        p->SetAsFloat(Deger.isNullOrEmpty() ? 0.0 : Donusumler::VarDouble(Deger));
        break;
    case fbtDouble:
        // Kept as it is, like ptDouble of the runner: rounding to a whole number would lose data.
        p->SetAsDouble(Deger.isNullOrEmpty() ? 0.0 : Donusumler::VarDouble(Deger));
        break;
    case fbtLargeint:
        p->SetAsLargeInt(Deger.isNullOrEmpty() ? 0 : VarInt64(Deger));
        break;
    default:
        p->SetAsVariant(Deger);
        break;
    }
}

// ---- ZIZInsert --------------------------------------------------------------------------------

ZIZInsert::ZIZInsert(const QString& TabloAdi, const QString& FirmaKodu, int32_t Yil, TVeriTAsarimi* Tasarim)
    : fTabloAdi(TabloAdi), fFirmaKodu(FirmaKodu), fYil(Yil), fTasarim(Tasarim), fCreateTuru(1) {}

// The value 2 in fCreateTuru makes Olustur return the listed columns besides the key; the other
// constructor sets 1, which returns the key alone.
ZIZInsert::ZIZInsert(const QString& TabloAdi, const ZIZReturningAlanlari& ReturningAlanlari,
                     const QString& FirmaKodu, int32_t Yil, TVeriTAsarimi* Tasarim)
    : fTabloAdi(TabloAdi), fFirmaKodu(FirmaKodu), fYil(Yil), fTasarim(Tasarim),
      fReturningAlanlari(ReturningAlanlari), fCreateTuru(2) {}

// The fields were created with a pointer to this object, so they are detached while it and its
// runner still exist.
ZIZInsert::~ZIZInsert() {
    for (const auto& f : fMurvaFieldList)
        f->Coz();
    fMurvaFieldList.clear();
    fSorguCalistir.reset();
}

// The default design is looked up on each call, not stored, and may be null too. The callers allow
// for that: the data set type falls back to Fib and Booleans to integers.
TVeriTAsarimi* ZIZInsert::GecerliTasarim() const {
    return fTasarim ? fTasarim : VarsayilanVeriTasarimi;
}

TDataSetTipi ZIZInsert::DataSetTipi() const {
    return DeyimDataSetTipi(GecerliTasarim());
}

TBooleanTipi ZIZInsert::BooleanTipi() const {
    const TVeriTAsarimi* t = GecerliTasarim();
    return t ? t->BooleanTipi : btInteger;
}

// The runner stays in a local pointer until it is complete. If the table check or a later step
// throws, fSorguCalistir is not replaced and the next Insert starts again.
void ZIZInsert::Olustur() {
    TVeriTAsarimi* t = GecerliTasarim();
    // Has to agree with Execute, which runs Fib statements as queries and opens the others as data
    // sets.
    const TSorguCikisTipi cikis = DeyimDataSetTipi(t) == dstFibDataSet ? dtQuery : dtDataSet;
    auto q = std::make_unique<TSorguCalistir>(fTabloAdi, cikis, nullptr, t, false);
    DeyimTablosunuDenetle(*q, fTabloAdi, t);
    q->Insert(fTabloAdi);
    if (q->BirincilAnahtar().isEmpty()) q->SetBirincilAnahtar(q->DB_BirincilAnahtar(fTabloAdi.trimmed()));
    const QString anahtar = q->BirincilAnahtar();
    // A key of several columns is kept as "A;B"; RETURNING lists them with commas.
    const QString anahtarListesi = QString(anahtar).replace(u';', QStringLiteral(", "));
    if (!fReturningKullanma) {
        if (fCreateTuru == 1) {
            if (!anahtar.isEmpty()) q->Ekle(QStringLiteral("RETURNING ") + anahtarListesi);
        } else if (!anahtar.isEmpty() || !fReturningAlanlari.isEmpty()) {
            q->Ekle(QStringLiteral("RETURNING "));
            if (!anahtar.isEmpty()) q->Ekle(anahtarListesi);
            // Tracks whether a comma is needed. With key "ID" and the list ID, KOD, the clause
            // becomes "RETURNING ID, KOD": the key is written first and its repetition skipped.
            // Without a key, the first listed column goes without a comma.
            bool ilk = anahtar.isEmpty();
            for (const QString& a : fReturningAlanlari) {
                if (a == anahtar) continue;
                q->Ekle(ilk ? a : QStringLiteral(", ") + a);
                ilk = false;
            }
        }
    }
    fSorguCalistir = std::move(q);
}

// Starts a new row on the same statement. Old parameter values are cleared so that a column left
// unset does not inherit the previous row's value.
void ZIZInsert::Insert() {
    fExecuteYapildi = false;
    if (!fSorguCalistir) Olustur();
    TSorguCalistir& q = *fSorguCalistir;
    q.Close();
    const int n = q.ParamCount();
    for (int i = 0; i < n; ++i)
        q.Params().GetItem(i)->Clear();
    // An empty company code or a negative year means that the table has no such value to set. When
    // one is given, the statement must have that parameter, or FieldByName throws.
    if (!fFirmaKodu.isEmpty()) FieldByName(QStringLiteral("FIRMA_KODU"))->SetAsString(fFirmaKodu);
    if (fYil >= 0) FieldByName(QStringLiteral("YIL"))->SetAsInteger(fYil);
}

void ZIZInsert::AlanYok(const QString& AlanAdi) const {
    throw EVeriKatmaniHatasi(
        QStringLiteral("\"%1\" tablosunda \"%2\" adında bir alan yok.").arg(fTabloAdi.trimmed(), AlanAdi));
}

ZIZTabloParametresi* ZIZInsert::FieldByName(const QString& AlanAdi, bool GridSatirGuncellemesiIcin) {
    if (!fSorguCalistir)
        throw EVeriKatmaniHatasi(QStringLiteral("ZIZInsert: FieldByName öncesinde Insert çağrılmalıdır."));
    TSorguCalistir& q = *fSorguCalistir;
    // For grid updates a returned field takes precedence over the parameter of the same name. If
    // there is no such field, the search goes on with the parameters.
    if (GridSatirGuncellemesiIcin && q.FieldExist(AlanAdi))
        if (ZIZTabloParametresi* f = q.FieldByName(AlanAdi)) return f;
    if (ZIZTabloParametresi* p = q.ParamByName(AlanAdi)) return p;
    AlanYok(AlanAdi);
}

// Creates the field object on first request and returns the same one later, with spellings
// compared after MurvaAlanAdiBuyut. The list owns it, so the pointer stays valid until this object
// is destroyed, even across Close.
ZIZMurvaField* ZIZInsert::FieldByName2(const QString& FieldName) {
    const QString ad = MurvaAlanAdiBuyut(FieldName);
    for (const auto& f : fMurvaFieldList)
        if (f->AlanAdi() == ad) return f.get();
    fMurvaFieldList.push_back(std::make_unique<ZIZMurvaField>(this, this, ad));
    return fMurvaFieldList.back().get();
}

void ZIZInsert::VeriAlanlariniHafizayaAl() {
    if (!fSorguCalistir) return;
    TSorguCalistir& q = *fSorguCalistir;
    QStringList adlar;
    for (int i = 0; i < q.ParamCount(); ++i) {
        try {
            adlar << q.Params().GetItem(i)->Name();
        } catch (const std::exception&) {
        }
    }
    for (const QString& ad : adlar) {
        try {
            FieldByName2(ad)->HafizayaAl();
        } catch (const std::exception&) {
            // One parameter that cannot be read does not stop the others.
        }
    }
}

bool ZIZInsert::MurvaFieldParametreVar(const QString& Ad) const {
    return fSorguCalistir && fSorguCalistir->Params().Exist(IkiNoktaSil(Ad));
}

void ZIZInsert::Execute(bool Thread, const TAlanlariKaydetInsertProc& OzelFonksiyon) {
    if (!fSorguCalistir)
        throw EVeriKatmaniHatasi(QStringLiteral("ZIZInsert: Execute öncesinde Insert çağrılmalıdır."));
    // Cleared before the caller's function runs, so an exception from it or from the statement
    // leaves the run marked as not done.
    fExecuteYapildi = false;
    if (OzelFonksiyon) OzelFonksiyon(this);
    TSorguCalistir& q = *fSorguCalistir;
    q.SetTransactionTipi(fTransactionTipi);
    if (DataSetTipi() == dstFibDataSet) {
        q.SetOpenMode(omExecute);
        q.Execute(Thread);
    } else {
        q.SetOpenMode(omOpen);
        q.Open(false, Thread);
    }
    // Only a run that went through counts: a later commit must not take a failure for done.
    fExecuteYapildi = true;
}

void ZIZInsert::VeriKoy(const QString& AlanAdi, int32_t AlanNo, const Variant& Deger) {
    DeyimVeriKoy([this](const QString& Ad) { return FieldByName(Ad); }, GecerliTasarim(), BooleanTipi(),
                 fTabloAdi.trimmed(), AlanAdi, AlanNo, Deger);
}

// The key is read from the returned fields, since the database may have assigned it; other columns
// come from the parameters as they were sent. The runner must exist, which GrideEkle checks
// beforehand.
Variant ZIZInsert::GridDegeri(const QString& AlanAdi) {
    TSorguCalistir& q = *fSorguCalistir;
    const QString ad = AlanAdi.toUpper();
    if (ad == q.BirincilAnahtar().toUpper()) {
        if (!q.FieldExist(ad)) AlanYok(AlanAdi);
        return q.FieldByName(ad)->AsVariant();
    }
    return FieldByName(ad)->AsVariant();
}

void ZIZInsert::GrideEkle(TGridGorunumu* GridView, const TGridSatiriDoldurProc& GridSatirProc,
                          TGridSutunu* SiralamaSutunu) {
    if (!GridView) return;
    if (!fSorguCalistir)
        throw EVeriKatmaniHatasi(QStringLiteral("ZIZInsert: GrideEkle öncesinde Insert çağrılmalıdır."));
    GridView->GuncellemeBaslat();
    try {
        // -1 means that the row stays at the end. Otherwise it is the first record with a greater
        // value, which assumes ascending order: adding 20 to 10, 20, 20, 30 gives place 3, behind
        // its equals.
        int yer = -1;
        if (SiralamaSutunu && GrideAitSutun(*GridView, *SiralamaSutunu)) {
            const Variant yeni = GridDegeri(SutunAlanAdi(*GridView, *SiralamaSutunu));
            for (int k = 0; k < GridView->KayitSayisi(); ++k)
                if (GridView->Deger(k, SiralamaSutunu->Index()).compare(yeni) > 0) {
                    yer = k;
                    break;
                }
        }
        // With four records and place 3, the new record gets index 4. Record 3 is copied there,
        // then row 3 is blanked and filled as the new one. Without the blanking, columns skipped
        // below would keep values of the moved record.
        int kayit = GridView->KayitEkle();
        if (yer >= 0) {
            // The facade only appends: move the records after the place down by one.
            for (int k = kayit; k > yer; --k)
                for (int s = 0; s < GridView->SutunSayisi(); ++s)
                    GridView->SetDeger(k, s, GridView->Deger(k - 1, s));
            for (int s = 0; s < GridView->SutunSayisi(); ++s)
                GridView->SetDeger(yer, s, Variant::null());
            kayit = yer;
        }
        for (int s = 0; s < GridView->SutunSayisi(); ++s) {
            TGridSutunu* sutun = GridView->Sutun(s);
            // A hidden column is filled only when its Tag is 1, which lets a screen keep values it
            // needs without showing them.
            if (!GrideAitSutun(*GridView, *sutun) || !(sutun->Visible() || sutun->Tag() == 1)) continue;
            Variant v = GridDegeri(SutunAlanAdi(*GridView, *sutun));
            // A date column shows an empty or zero date as Null, so the grid does not display the
            // zero date as a real day.
            if (sutun->DegerTipi() == QLatin1String("DateTime") &&
                (v.isNullOrEmpty() || (v.isText() && v.toString().isEmpty()) ||
                 (v.isDate() && v.toDateTime().value == 0.0)))
                v = Variant::null();
            GridView->SetDeger(kayit, sutun->Index(), v);
        }
        if (GridSatirProc) {
            try {
                GridSatirProc(GridView, fSorguCalistir.get(), kayit);
            } catch (...) {
                // The row stays in the grid whatever the screen's own filling does.
            }
        }
        GridView->KaydaOdaklan(kayit);
    } catch (...) {
        // The grid's update block must be closed on this path too, or it would stay locked after
        // the error.
        GridView->GuncellemeBitir();
        throw;
    }
    GridView->GuncellemeBitir();
}

void ZIZInsert::Commit() {
    // Does nothing unless the last Execute succeeded, and nothing for REST. The three methods
    // below keep the same conditions.
    if (fExecuteYapildi && fSorguCalistir && DataSetTipi() != dstRest) fSorguCalistir->Commit(false);
}
void ZIZInsert::CommitRetaining() {
    if (fExecuteYapildi && fSorguCalistir && DataSetTipi() != dstRest) fSorguCalistir->CommitRetaining();
}
void ZIZInsert::RollBack() {
    if (fExecuteYapildi && fSorguCalistir && DataSetTipi() != dstRest) fSorguCalistir->RollBack();
}
void ZIZInsert::RollBackRetaining() {
    if (fExecuteYapildi && fSorguCalistir && DataSetTipi() != dstRest) fSorguCalistir->RollBackRetaining();
}

void ZIZInsert::Close() {
    // The next Insert builds a new statement. Until then FieldByName and Execute throw, while the
    // commit and rollback methods do nothing.
    fSorguCalistir.reset();
}

} // namespace MurvaDB
