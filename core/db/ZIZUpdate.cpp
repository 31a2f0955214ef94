/*
 * Builds one UPDATE statement in the constructor and keeps it ready to run until Close. Olustur
 * checks the table and column names, writes the SET list and the conditions, binds the criteria
 * values, and only then hands the query to fSorguCalistir. The caller fills the SET parameters
 * through FieldByName or VeriKoy, then calls Execute and a commit or rollback method.
 * fExecuteYapildi links these steps: until an Execute has returned normally, commit and rollback
 * do nothing.
 */
#include "core/db/ZIZUpdate.h"
#include "core/db/MurvaDB.h"
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZInsert.h"

namespace MurvaDB {

using namespace VeriTasarimi;

namespace {

// The column as the database spells it; an unknown name raises an error naming it.
QString SutunDenetle(const QStringList& Sutunlar, const QString& Tablo, const QString& Ad) {
    // An exact match wins. After that, case is ignored only for columns that are themselves all
    // upper case, so "adi" finds ADI, while a column stored as Adi is found only by that spelling.
    const QString a = Ad.trimmed();
    if (Sutunlar.contains(a)) return a;
    for (const QString& s : Sutunlar)
        if (s == s.toUpper() && s == a.toUpper()) return s;
    throw EVeriKatmaniHatasi(QStringLiteral("\"%1\" tablosunda \"%2\" adında bir alan yok.").arg(Tablo, a));
}

} // namespace

ZIZUpdate::ZIZUpdate(const QString& TabloAdi, const TAlanAdlariArray& Alanlar, const TKriterArray& Kriterler,
                     const QString& FirmaKodu, int32_t Yil, TVeriTAsarimi* Tasarim)
    : fTabloAdi(TabloAdi), fFirmaKodu(FirmaKodu), fYil(Yil), fTasarim(Tasarim), fAlanlar(Alanlar),
      fKriterler(Kriterler) {
    Olustur();
}

ZIZUpdate::~ZIZUpdate() = default;

TVeriTAsarimi* ZIZUpdate::GecerliTasarim() const {
    // The result can still be null when there is no default design either, which is why
    // BooleanTipi tests it before use.
    return fTasarim ? fTasarim : VarsayilanVeriTasarimi;
}

TDataSetTipi ZIZUpdate::DataSetTipi() const {
    return DeyimDataSetTipi(GecerliTasarim());
}

TBooleanTipi ZIZUpdate::BooleanTipi() const {
    const TVeriTAsarimi* t = GecerliTasarim();
    return t ? t->BooleanTipi : btInteger;
}

void ZIZUpdate::Olustur() {
    // The query stays in a local until the last line, so an error on the way frees it and a
    // half-built statement never reaches the member.
    auto q = std::make_unique<TSorguCalistir>(fTabloAdi, dtQuery, nullptr, fTasarim, false);
    const QString tablo = fTabloAdi.trimmed();
    const QStringList sutunlar = DeyimTablosunuDenetle(*q, tablo, q->GecerliTasarim());
    if (fAlanlar.isEmpty())
        throw EVeriKatmaniHatasi(
            QStringLiteral("\"%1\" tablosu için güncellenecek alan verilmedi.").arg(tablo));
    QStringList set;
    for (const QString& a : fAlanlar) {
        const QString s = SutunDenetle(sutunlar, tablo, a);
        // Each parameter takes its column's name, ADI giving "ADI=:ADI,", which is why FieldByName
        // can find it by column name. The final comma is cut off below; the empty-list check above
        // makes last() valid.
        set << s + QStringLiteral("=:") + s + u',';
    }
    set.last().chop(1);
    q->Ekle(QStringLiteral("UPDATE ") + tablo);
    q->Ekle(QStringLiteral("SET"));
    for (const QString& s : set)
        q->Ekle(s);

    for (const TTabloKriteri& k : fKriterler) {
        if (!k.Onay) continue;
        if (k.Deger.isEmpty()) {
            // Program text: a bracket, a connective or a ready condition.
            q->KriterEkle(k.AlanAdi, k.Oprtr);
            continue;
        }
        const QString alan = k.AlanAdi.trimmed();
        // Called only for its error. Dotted names and those SozdeAlanMi accepts are not looked up
        // in the table's columns.
        if (!alan.contains(u'.') && !SozdeAlanMi(alan)) SutunDenetle(sutunlar, tablo, alan);
        q->KriterEkle(KriterSQL(tablo + u'.' + alan, k.Kosul, k.ParametreAdi), k.Oprtr);
    }
    // The P prefix keeps this parameter apart from :FIRMA_KODU, which SET creates when that column
    // is itself being updated. The year below works the same way.
    if (!fFirmaKodu.isEmpty())
        q->KriterEkle(KriterSQL(QStringLiteral("FIRMA_KODU"), kkEsit, QStringLiteral("PFIRMA_KODU"), true,
                                QStringLiteral(":")),
                      sopAND);
    if (fYil >= 0)
        q->KriterEkle(
            KriterSQL(QStringLiteral("YIL"), kkEsit, QStringLiteral("PYIL"), true, QStringLiteral(":")),
            sopAND);

    // Values are bound in a second pass, after the whole statement text has been added. A
    // criterion whose parameter text does not start with ':' has nothing to bind.
    for (const TTabloKriteri& k : fKriterler) {
        const QString alan = k.AlanAdi.trimmed();
        const QString prm = k.ParametreAdi.trimmed();
        if (alan.isEmpty() || !prm.startsWith(u':') || SozdeAlanMi(alan) || !k.Onay || k.Deger.isEmpty())
            continue;
        // One criterion can carry several parameter names; the name at index j gets value j of the
        // criterion.
        const QStringList adlar = ParametreAdlariniAyir(prm);
        for (int j = 0; j < adlar.size(); ++j) {
            try {
                if (ZIZTabloParametresi* p = q->ParamByName(IkiNoktaSil(adlar[j])))
                    p->SetAsVariant(KriterDegeri(k, j));
            } catch (const std::exception&) {
                DuzMesaj(QStringLiteral("Update, Hatalı Parametre=") + k.AlanAdi + QStringLiteral(", ") +
                         k.ParametreAdi);
            }
        }
    }
    if (!fFirmaKodu.isEmpty()) q->ParamByName(QStringLiteral("PFIRMA_KODU"))->SetAsString(fFirmaKodu);
    if (fYil >= 0) q->ParamByName(QStringLiteral("PYIL"))->SetAsInteger(fYil);
    fSorguCalistir = std::move(q);
}

TSorguCalistir& ZIZUpdate::Sorgu() {
    if (!fSorguCalistir) throw EVeriKatmaniHatasi(QStringLiteral("ZIZUpdate: deyim kapatılmış."));
    return *fSorguCalistir;
}

ZIZTabloParametresi* ZIZUpdate::FieldByName(const QString& AlanAdi, bool GridSatirGuncellemesiIcin) {
    TSorguCalistir& q = Sorgu();
    if (GridSatirGuncellemesiIcin && q.FieldExist(AlanAdi))
        if (ZIZTabloParametresi* f = q.FieldByName(AlanAdi)) return f;
    if (ZIZTabloParametresi* p = q.ParamByName(AlanAdi)) return p;
    throw EVeriKatmaniHatasi(
        QStringLiteral("\"%1\" tablosunda \"%2\" adında bir alan yok.").arg(fTabloAdi.trimmed(), AlanAdi));
}

void ZIZUpdate::Execute(bool Thread) {
    TSorguCalistir& q = Sorgu();
    // Cleared first, so a run that throws also blocks Commit and RollBack, even when an earlier
    // run succeeded.
    fExecuteYapildi = false;
    q.SetTransactionTipi(fTransactionTipi);
    q.Execute(Thread);
    fExecuteYapildi = true;
}

void ZIZUpdate::VeriKoy(const QString& AlanAdi, int32_t AlanNo, const Variant& Deger) {
    DeyimVeriKoy([this](const QString& Ad) { return FieldByName(Ad); }, GecerliTasarim(), BooleanTipi(),
                 fTabloAdi.trimmed(), AlanAdi, AlanNo, Deger);
}

void ZIZUpdate::Commit() {
    if (fExecuteYapildi && fSorguCalistir) fSorguCalistir->Commit(false);
}
void ZIZUpdate::CommitRetaining() {
    if (fExecuteYapildi && fSorguCalistir) fSorguCalistir->CommitRetaining();
}
void ZIZUpdate::RollBack() {
    if (fExecuteYapildi && fSorguCalistir) fSorguCalistir->RollBack();
}
void ZIZUpdate::RollBackRetaining() {
    if (fExecuteYapildi && fSorguCalistir) fSorguCalistir->RollBackRetaining();
}

void ZIZUpdate::Close() {
    fExecuteYapildi = false;
    fSorguCalistir.reset();
}

} // namespace MurvaDB
