// The shared module's editors' part: the fillers of the currency, chart-of-accounts and
// import/export file lists, and the refresh of the group-code tables.
#include "core/db/ZIZTablo.h"
#include "modules/common/ListeDolduruculari.h"
#include "modules/common/OrtakSecimTablolari.h"

namespace OrtakIslemler {

using MurvaDB::TabloKriteriEkle;
using MurvaDB::ZIZTablo;

namespace {

// Controls kept still while a filler appends; given back on every way out.
class TKontrollerDurgun {
public:
    // Each set gets one DisableControls here and one EnableControls in the destructor, so the
    // calls stay paired even when a query or an append throws halfway through a filler.
    explicit TKontrollerDurgun(std::initializer_list<TDataSet*> Kumeler) : fKumeler(Kumeler) {
        for (TDataSet* d : fKumeler)
            d->DisableControls();
    }
    ~TKontrollerDurgun() {
        for (TDataSet* d : fKumeler)
            d->EnableControls();
    }
    // A copy would run the destructor twice for one constructor and give the controls back once
    // too often, so copying is ruled out.
    TKontrollerDurgun(const TKontrollerDurgun&) = delete;
    TKontrollerDurgun& operator=(const TKontrollerDurgun&) = delete;

private:
    // Plain pointers that are not owned: the tables have to outlive the guard, which holds for the
    // fillers because they pass members of their own object.
    std::vector<TDataSet*> fKumeler;
};

// Leaves the table open and without rows whether it was closed, empty or filled before, so a
// caller can append straight afterwards.
void Bosalt(TMemData& T) {
    if (!T.Active()) T.Open();
    T.EmptyTable();
}

} // namespace

// The lambdas keep this object's address, so it must stay in place as long as the tables can call
// OnDoldur. The table that asks is handed on, but the fillers ignore it and write to their own
// member.
void TOrtakSecimTablolari::ListeDoldurucularininBagla() {
    memHesapPlani.OnDoldur = [this](TvxMemData* s) { memHesapPlaniDoldur(s); };
    memIthalat.OnDoldur = [this](TvxMemData* s) { memIthalatDoldur(s); };
    memIhracat.OnDoldur = [this](TvxMemData* s) { memIhracatDoldur(s); };
}

// The stored key is the loop index itself, from 0 to DovizCinsiAdedi - 1, and the text is what
// DovizKoduMetni gives for that same number; reordering the codes would change what saved numbers
// mean.
void TOrtakSecimTablolari::DovizCinsleriDoldur() {
    Bosalt(memDovizCinsi);
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        memDovizCinsi.AppendRecord({Variant(i), Variant(DovizKoduMetni(i))});
    memDovizCinsi.First();
}

// Banks have a filler of their own and leave early. Any other kind is looked up in the pairs
// below, and a kind that is in none of them changes nothing.
void TOrtakSecimTablolari::memGrupTurleriniGuncelle(TGrupTuru GrupTuru) {
    if (GrupTuru == gtBanka) {
        memBankaSecimDoldur(&memBankaSecim);
        return;
    }
    const std::pair<TGrupTuru, TvxMemData*> tablolar[] = {
        {gtOzelKod, &memOzelKod1},    {gtOzelKod2, &memOzelKod2}, {gtOzelKod3, &memOzelKod3},
        {gtOzelKod4, &memOzelKod4},   {gtOzelKod5, &memOzelKod5}, {gtOzelKod6, &memOzelKod6},
        {gtOzelKod7, &memOzelKod7},   {gtOzelKod8, &memOzelKod8}, {gtOzelKod9, &memOzelKod9},
        {gtOzelKod10, &memOzelKod10},
    };
    for (const auto& [tur, tablo] : tablolar)
        if (tur == GrupTuru) memOzelKodDoldur(tablo, tur);
}

// An open table that has rows is left alone, so repeated calls cost no query. A closed or empty
// one is read from HESAPPLANI, and memHesapBul is rebuilt with the same rows in the same pass.
void TOrtakSecimTablolari::memHesapPlaniDoldur(TvxMemData*) {
    if (memHesapPlani.Active() && !memHesapPlani.IsEmpty()) return;
    Bosalt(memHesapPlani);
    TKontrollerDurgun durgun({&memHesapPlani, &memHesapBul});
    ZIZTablo t(nullptr, fTasarim);
    t.IlaveSQL().SetText(QStringLiteral("ORDER BY KOD"));
    t.Open(QStringLiteral("HESAPPLANI"), {QStringLiteral("KOD"), QStringLiteral("ADI")});
    t.FetchAll();
    // The rows are collected first because the type of an account is worked out from its own code
    // and the one after it, which a single forward pass does not know yet.
    QStringList kodlar, adlar;
    for (t.First(); !t.Eof(); t.Next()) {
        kodlar << t.FieldByName(QStringLiteral("KOD"))->AsString();
        adlar << t.FieldByName(QStringLiteral("ADI"))->AsString();
    }
    Bosalt(memHesapBul);
    for (int i = 0; i < kodlar.size(); ++i) {
        // ORDER BY KOD makes the neighbour in the list the next code in sort order. With 100,
        // 100.01 and 120, the row 100 is judged against 100.01, and the last row, 120, against an
        // empty text.
        const QString sonraki = i + 1 < kodlar.size() ? kodlar[i + 1] : QString();
        const QList<Variant> satir = {Variant(kodlar[i]), Variant(adlar[i].left(73)),
                                      Variant(HesapPlaniTuru(kodlar[i], sonraki))};
        memHesapPlani.AppendRecord(satir);
        memHesapBul.AppendRecord(satir);
    }
    memHesapPlani.First();
    memHesapBul.First();
}

void TOrtakSecimTablolari::memHesapPlaniniTekrarDoldur() {
    memHesapPlani.Doldur(true);
}

// Unlike the chart of accounts, this list is emptied and read again on each call, newest opening
// date first. Tip goes into the criterion on TIP: memIthalatDoldur passes 0 and memIhracatDoldur
// passes 1.
void TOrtakSecimTablolari::DisTicaretDosyalariDoldur(TvxMemData& Tablo, int Tip) {
    if (Tablo.Active()) Tablo.Close();
    Bosalt(Tablo);
    TKontrollerDurgun durgun({&Tablo});
    ZIZTablo t(nullptr, fTasarim);
    t.IlaveSQL().SetText(QStringLiteral("ORDER BY TARIH_ACILIS DESC"));
    t.Open(QStringLiteral("ITHALAT_IHRACAT"),
           {QStringLiteral("DOSYA_NO"), QStringLiteral("ACIKLAMA"), QStringLiteral("DURUM")},
           {TabloKriteriEkle(QStringLiteral("TIP"), Tip)});
    t.FetchAll();
    for (t.First(); !t.Eof(); t.Next()) {
        // Trimming comes before the test, so padding does not matter: an empty status and "T "
        // both pass, any other text is skipped.
        const QString durum = t.FieldByName(QStringLiteral("DURUM"))->AsString().trimmed();
        if (!durum.isEmpty() && durum != u"T") continue; // closed files are not offered
        const QString no = t.FieldByName(QStringLiteral("DOSYA_NO"))->AsString();
        const QString aciklama = t.FieldByName(QStringLiteral("ACIKLAMA"))->AsString();
        // A file whose description is empty or only blanks shows its number instead, so the list
        // has no nameless row for it.
        Tablo.AppendRecord({Variant(no), Variant(aciklama.trimmed().isEmpty() ? no : aciklama)});
    }
    Tablo.First();
}

void TOrtakSecimTablolari::memIthalatDoldur(TvxMemData*) {
    DisTicaretDosyalariDoldur(memIthalat, 0);
}

void TOrtakSecimTablolari::memIhracatDoldur(TvxMemData*) {
    DisTicaretDosyalariDoldur(memIhracat, 1);
}

} // namespace OrtakIslemler
