// The list grid through the data link: filling it, writing it back into a table, and single rows
// following what a record link saved or deleted.
#include "core/db/MurvaField.h"
#include "core/db/SorguCalistir.h"
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZInsert.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TurkishCollation.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VeriBaglantisi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>

namespace MurvaExpress {

using namespace MurvaDB;

namespace {

// Moves rows between a database table and a grid view, matching columns to fields by name. Hazirla
// opens the link and fills the grid; TabloKaydet goes the other way and inserts the grid's
// records, after an optional delete, in one transaction. A record link without a grid of its own
// updates its row in the grid of KaynakVeriBaglantisi: a temporary link, assigned from that
// source, re-reads the record by key. GridDegeri prepares the cell values for both the full fill
// and the single-row refresh, so the two agree.
void TabloAcilamadiBildir() {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Tablo açılamadı.")),
                                            QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1,
                                            {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
}

enum class TDegerTuru { Diger, Tarih, Para };

TDegerTuru DegerTuru(const QString& DegerTipi) {
    if (DegerTipi == QLatin1String("DateTime")) return TDegerTuru::Tarih;
    if (DegerTipi == QLatin1String("Currency")) return TDegerTuru::Para;
    return TDegerTuru::Diger;
}

// A result field's value as its grid column keeps it: the empty date as Null, money as money.
Variant GridDegeri(const TField* Alan, TDegerTuru Tur) {
    switch (Tur) {
    case TDegerTuru::Tarih: {
        const TDateTime t = Alan->AsDateTime();
        // A date whose value is 0 becomes Null, so the cell is empty and
        // GridDegerleriniKarsilastir puts it before real dates.
        return t.value == 0 ? Variant::null() : Variant(t);
    }
    case TDegerTuru::Para:
        return Variant(Alan->AsCurrency());
    case TDegerTuru::Diger:
        break;
    }
    return Alan->AsVariant();
}

// The columns of the view's naming with the result field each shows (none when the result has
// no such field).
struct TGridAlani {
    int Sutun;
    TField* Alan;
    TDegerTuru Tur;
};

// Posts a cell being edited into the grid (a refused value stays in its editor).
void GridDuzenlemesiniKaydet(TcxGridTableView* v) {
    QWidget* odak = QApplication::focusWidget();
    if (!odak || odak == v->Site() || !v->Site()->isAncestorOf(odak)) return;
    // The focused widget may be a child inside a composite editor, so the parents are climbed
    // until an in-place editor or the site is met.
    for (QWidget* w = odak; w && w != v->Site(); w = w->parentWidget())
        if (auto* e = qobject_cast<TcxCustomEdit*>(w); e && e->InPlace()) {
            if (e->PostEditValue()) emit e->inPlaceFinished(TcxInPlaceEnd::FocusOut);
            return;
        }
    v->Site()->setFocus(); // a plain cell editor commits when it loses the focus
}

} // namespace

// Three-way comparison used to place rows: negative when A sorts first, positive when B does.
// Empty values equal each other and come before filled ones, so Null against 5 gives -1. A type
// name not listed here gives 0, which leaves the decision to the next sort column.
int GridDegerleriniKarsilastir(const Variant& A, const Variant& B, const QString& DegerTipi) {
    const bool aBos = A.isNullOrEmpty(), bBos = B.isNullOrEmpty();
    if (aBos || bBos) return aBos == bBos ? 0 : (aBos ? -1 : 1);
    const auto sira = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (DegerTipi == QLatin1String("String") || DegerTipi == QLatin1String("WideString"))
        return TurkishCollation::Compare(A.toString(), B.toString());
    if (DegerTipi == QLatin1String("Boolean"))
        return sira(int(Donusumler::VarDoluMu(A)), int(Donusumler::VarDoluMu(B)));
    if (DegerTipi == QLatin1String("DateTime"))
        return sira(Donusumler::VarTarihGuvenli(A).value, Donusumler::VarTarihGuvenli(B).value);
    if (DegerTipi == QLatin1String("Currency")) return sira(A.toCurrency(), B.toCurrency());
    if (DegerTipi == QLatin1String("Float")) return sira(A.toDouble(), B.toDouble());
    if (DegerTipi == QLatin1String("Integer") || DegerTipi == QLatin1String("LargeInt") ||
        DegerTipi == QLatin1String("Word") || DegerTipi == QLatin1String("Smallint"))
        return sira(A.toInt64(), B.toInt64());
    return 0;
}

// A column shows the field whose name is left after the view's name is cut from the front of its
// own: view tvList with column tvListADI gives ADI. A column not named after the view gives an
// empty string, which callers treat as not bound.
QString TvxBazVeriBaglantisi::GridAlanAdi(const TcxGridTableView* View, const TcxGridColumn* Column) {
    const QString gorunum = View->Name();
    const QString ad = Column->Name();
    if (!ad.startsWith(gorunum, Qt::CaseInsensitive)) return QString();
    return ad.mid(gorunum.size());
}

TcxGridColumn* TvxBazVeriBaglantisi::GridAnahtarSutunu() const {
    TcxGridTableView* v = GridView;
    if (!v || AnahtarAlan.isEmpty()) return nullptr;
    for (int i = 0; i < v->ColumnCount(); ++i)
        if (GridAlanAdi(v, v->Columns(i)).compare(AnahtarAlan, Qt::CaseInsensitive) == 0)
            return v->Columns(i);
    return nullptr;
}

// ---- filling ------------------------------------------------------------------------------------

bool TvxBazVeriBaglantisi::Hazirla(bool GridiTemizleme, TIslem* Islem) {
    // With GridiTemizleme true the records already in the grid stay and new ones follow them;
    // false empties the grid first. The result is false when there is no grid, the open fails or
    // Islem stops the loop.
    TcxGridTableView* v = GridView;
    if (!v) return false;
    QElapsedTimer sure;
    sure.start();
    const bool thread = fAyarlar.Thread || ThreadKullanimSayaci > 0;
    if (!Open(false, false, thread)) {
        if (OnAcYapilamadi) OnAcYapilamadi(this);
        TabloAcilamadiBildir();
        return false;
    }
    TDataSet& ds = *fDBTablo;
    // Which field each column shows is decided once, before the rows.
    std::vector<TGridAlani> alanlar;
    for (int i = 0; i < v->ColumnCount(); ++i) {
        TcxGridColumn* c = v->Columns(i);
        const QString ad = GridAlanAdi(v, c);
        if (ad.isEmpty()) continue;
        if (auto* liste = dynamic_cast<TMemDataListeBaglantisi*>(c->Properties()))
            if (TvxMemData* t = liste->GridDoldurmaTablosu(); t && !t->Active()) t->Doldur(false);
        TField* f = ds.FindField(ad);
        if (!f) continue;
        // With GridOptimize on, hidden columns are left unfilled, except those marked with Tag 1.
        if (GridOptimize && !c->Visible() && c->Tag != 1) continue;
        alanlar.push_back({c->Index(), f, DegerTuru(c->ValueType())});
    }

    bool iptal = false;
    {
        if (!GridiTemizleme) v->SetRecordCount(0);
        v->BeginUpdate();
        // Guards run in reverse order of declaration: kes trims the spare records first, then
        // bitir ends the update. Both also run when a handler throws.
        TScopeGuard bitir([v] { v->EndUpdate(); });
        // The rows are fetched already: the records are made at once, and what a skipped row
        // or a cancel leaves unused is cut off at the end.
        const int ilk = v->RecordCount();
        int kayit = ilk;
        v->SetRecordCount(ilk + ds.RecordCount());
        // Captures kayit by reference, so its value at scope exit counts: 3 records kept, 100
        // fetched and 10 refused give 3 + 90 = 93.
        TScopeGuard kes([&] { v->SetRecordCount(kayit); });
        QElapsedTimer pompa;
        pompa.start();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            if (Islem) {
                if (!Islem->DevamEdiyor()) {
                    iptal = true;
                    break;
                }
                Islem->Ilerle();
            } else if (ThreadBeklemeAraligi < 0 || pompa.elapsed() >= ThreadBeklemeAraligi) {
                // Without an Islem the loop itself keeps the window responsive: events are handled
                // once the interval in milliseconds has passed, or on each row when it is
                // negative.
                QCoreApplication::processEvents();
                pompa.restart();
            }
            bool onay = true;
            if (OnGridSatirOnay) OnGridSatirOnay(this, onay);
            // A refused row does not advance kayit, so the next accepted row takes its place and
            // no gap appears.
            if (!onay) continue;
            if (kayit >= v->RecordCount()) v->AppendRecord();
            for (const TGridAlani& a : alanlar)
                v->SetValue(kayit, a.Sutun, GridDegeri(a.Alan, a.Tur));
            if (OnGridSatirDoldur) OnGridSatirDoldur(this, kayit);
            ++kayit;
        }
        Close();
        // A cancelled fill leaves no partial list: kes cuts the grid to 0 records, including those
        // that were there before the call.
        if (iptal) kayit = 0;
    }
    if (OnAcBitti) OnAcBitti(this, -1);
    return !iptal;
}

// ---- writing the grid into the table ---------------------------------------------------------------

bool TvxBazVeriBaglantisi::TabloSil() {
    return TabloSilmeIslemi(nullptr);
}

// Deletes the rows that match the link's criteria. An exception counts as a failed delete and is
// not passed on, and a refusal by OnSilBasladi is reported like a failure. TabloKaydet hands in
// its own Sorgu, so that commit and rollback stay with it.
bool TvxBazVeriBaglantisi::TabloSilmeIslemi(TSorguCalistir* Sorgu) {
    bool onay = true;
    if (OnSilBasladi) OnSilBasladi(this, Variant::null(), -1, onay);
    bool sonuc = false;
    if (onay) {
        try {
            sonuc = DB_KayitSil(TabloAdi, KriterAktar(), QString(), -1, Sorgu);
        } catch (const std::exception&) {
            sonuc = false;
        }
    }
    if (sonuc) {
        if (OnSilBitti) OnSilBitti(this, Variant::null(), -1);
    } else if (OnSilYapilamadi) {
        OnSilYapilamadi(this, Variant::null(), -1);
    }
    return sonuc;
}

bool TvxBazVeriBaglantisi::TabloKaydet(bool TabloyuSilerekKaydet) {
    TcxGridTableView* v = GridView;
    if (!v || !fVeriTasarimi) return false;
    // Done before any cell is read, or a value still in an open editor would be missing from the
    // save.
    GridDuzenlemesiniKaydet(v);
    bool onay = true;
    if (OnKayitBasladi) OnKayitBasladi(this, onay);
    if (!onay) return false;

    // The deletion and every insert share the default update transaction and are committed
    // together; a failing insert rolls all of it back, so the table is never left emptied.
    TSorguCalistir sorgu(TabloAdi, dtQuery);
    bool bitti = false;
    // Covers each exit before bitti is set: the early return after a failed delete and an
    // exception from an insert or a handler.
    TScopeGuard geriAl([&] {
        if (bitti) return;
        try {
            sorgu.RollBack();
        } catch (const std::exception&) {
            // the failure being reported is the one that matters
        }
        Close();
    });
    if (TabloyuSilerekKaydet && !TabloSilmeIslemi(&sorgu)) return false;

    std::vector<std::pair<int, QString>> sutunlar;
    for (int i = 0; i < v->ColumnCount(); ++i) {
        const QString ad = GridAlanAdi(v, v->Columns(i));
        // Columns that the design does not know for this table, such as joined ones in the list,
        // are left out of the insert.
        if (!ad.isEmpty() && fVeriTasarimi->AlanBul(TabloAdi, ad)) sutunlar.emplace_back(i, ad);
    }
    int yazilan = 0;
    for (int kayit = 0; kayit < v->RecordCount(); ++kayit) {
        bool kayitOnay = true;
        if (OnGridKayitOnay) OnGridKayitOnay(this, kayit, kayitOnay);
        if (!kayitOnay) continue;
        Insert();
        ZIZInsert* ins = fDBInsert.get();
        ins->SetTransactionTipi(ttVarsayilan); // the deletion's transaction
        for (const auto& [sutun, ad] : sutunlar)
            ins->FieldByName(ad)->SetAsVariant(v->Value(kayit, sutun));
        if (OnGridKayitDoldur) OnGridKayitDoldur(this, kayit);
        ins->Execute(false);
        ++yazilan;
    }
    // A delete followed by no insert is still a change and has to be committed.
    if (yazilan > 0 || TabloyuSilerekKaydet) sorgu.CommitRetaining();
    bitti = true;
    Close();
    if (OnKayitBitti) OnKayitBitti(this, -1);
    return true;
}

// ---- single rows ----------------------------------------------------------------------------------

namespace {

// Copies the first row of the re-read link into the grid record, column by column.
void SatiriAktar(TvxBazVeriBaglantisi& Gecici, TcxGridTableView* v, int Kayit,
                 QString (*AlanAdi)(const TcxGridTableView*, const TcxGridColumn*)) {
    TDataSet& ds = *Gecici.DBTablo();
    ds.First();
    // No row means the record is gone or falls outside the query; the grid record then keeps its
    // old values.
    if (ds.Eof()) return;
    for (int i = 0; i < v->ColumnCount(); ++i) {
        TcxGridColumn* c = v->Columns(i);
        const QString ad = AlanAdi(v, c).toUpper();
        if (ad.isEmpty()) continue;
        try {
            if (TField* f = ds.FindField(ad)) v->SetValue(Kayit, i, GridDegeri(f, DegerTuru(c->ValueType())));
        } catch (const std::exception&) {
            // one column that cannot be copied leaves the others to follow
        }
    }
}

} // namespace

// Re-reads one record by key into the record GridRecord, or into the focused one when that is -1.
// The work is done on a temporary link, because the SQL or the criteria have to be changed for it.
void TvxBazVeriBaglantisi::GridSatiriniYenile(bool SadeceGridSutunlari, int AnahtarDeger, int GridRecord,
                                              const QString& AnahtarAlanAdi) {
    TcxGridTableView* v = GridView;
    if (!v) return;
    const int kayit = GridRecord == -1 ? v->FocusedRecordIndex() : GridRecord;
    if (kayit < 0 || kayit >= v->RecordCount()) return;
    TvxBazVeriBaglantisi gecici;
    gecici.Assign(*this);
    gecici.KaynakVeriBaglantisi = nullptr;
    gecici.AciksaKapat();
    if (gecici.SerbestSQL()) {
        QStringList sql = fSQL;
        if (SadeceGridSutunlari) {
            QStringList adlar;
            for (int i = 0; i < v->ColumnCount(); ++i) {
                TcxGridColumn* c = v->Columns(i);
                const QString ad = GridAlanAdi(v, c);
                if (ad.isEmpty() || c->Tag == 3) continue;
                if (c->Tag == 1 || c->Visible() || c->GroupIndex() >= 0) adlar << ad;
            }
            sql.prepend(QStringLiteral("Select ") + adlar.join(u',') + QStringLiteral(" FROM ("));
            sql << QStringLiteral(")");
        }
        // The link's query becomes an inner table, so its own WHERE needs no parsing. For the key
        // ID and grid columns ID and ADI the text becomes: SELECT * FROM ( Select ID,ADI FROM (
        // query ) ) WHERE ID=:GUN_ANAHTAR_DEGER.
        sql.prepend(QStringLiteral("SELECT * FROM ("));
        sql << QStringLiteral(") WHERE ") + AnahtarAlanAdi + QStringLiteral("=:GUN_ANAHTAR_DEGER");
        gecici.SetSQL(sql);
    } else {
        TvxVeriBaglantisiKriterler& k = gecici.Ayarlar().Kriterler;
        if (!k.IsEmpty()) {
            // Brackets around the existing criteria make the key condition narrow the whole set:
            // (A or B) and key, not A or (B and key).
            k.Insert(0)->AlanAdi = QStringLiteral("(");
            k.Add()->AlanAdi = QStringLiteral(")");
        }
        TvxVeriBaglantisiKriter* a = k.Add();
        a->AlanAdi = AnahtarAlanAdi;
        a->Kosul = kkEsit;
        a->Deger = QStringLiteral(":GUN_ANAHTAR_DEGER");
        a->Operatr = vboVE;
    }
    gecici.Open(true, false, false);
    gecici.Parametre(QStringLiteral("GUN_ANAHTAR_DEGER"))->SetAsInteger(AnahtarDeger);
    gecici.Open(false, false, false);
    SatiriAktar(gecici, v, kayit, &GridAlanAdi);
    gecici.AciksaKapat();
}

// Finds this link's record in the source link's grid by its key value. The result is -1 when this
// link has a grid itself, or when the source grid, the key column or the value is not found.
int TvxBazVeriBaglantisi::KaynakKaydaAitGridSatirNumarasi() const {
    if (GridView || !KaynakVeriBaglantisi || !KaynakVeriBaglantisi->GridView) return -1;
    TcxGridTableView* v = KaynakVeriBaglantisi->GridView;
    TcxGridColumn* kolon = KaynakVeriBaglantisi->GridAnahtarSutunu();
    if (!kolon) return -1;
    for (int i = 0; i < v->RecordCount(); ++i)
        if (DegerlerAyni(v->Value(i, kolon->Index()), AnahtarDegeri)) return i;
    return -1;
}

// RecNo -2 means that the row is looked up by key. A lookup that gives -1 ends at the range check
// below, so a record that is not in the list changes nothing.
void TvxBazVeriBaglantisi::GridUzerindeKayitGuncelle(int RecNo) {
    if (GridView || !KaynakVeriBaglantisi || !KaynakVeriBaglantisi->GridView) return;
    TcxGridTableView* v = KaynakVeriBaglantisi->GridView;
    const int kayit = RecNo == -2 ? KaynakKaydaAitGridSatirNumarasi() : RecNo;
    if (kayit < 0 || kayit >= v->RecordCount()) return;
    TvxBazVeriBaglantisi gecici;
    gecici.Assign(*KaynakVeriBaglantisi);
    gecici.KaynakVeriBaglantisi = nullptr;
    gecici.AciksaKapat();
    if (gecici.SerbestSQL()) {
        QStringList sql = gecici.SQL();
        sql.prepend(QStringLiteral("SELECT * FROM ("));
        sql << QStringLiteral(") WHERE ") + gecici.AnahtarAlan + QStringLiteral("=:GUN_ANAHTAR_DEGER");
        gecici.SetSQL(sql);
    } else {
        TvxVeriBaglantisiKriterler& k = gecici.Ayarlar().Kriterler;
        // The list's own filter is dropped and the key alone selects, so a record whose new values
        // no longer fit the filter is still re-read into its row.
        k.Clear();
        TvxVeriBaglantisiKriter* a = k.Add();
        a->AlanAdi = AnahtarAlan;
        a->Kosul = kkEsit;
        a->Deger = QStringLiteral(":GUN_ANAHTAR_DEGER");
        a->Operatr = vboVE;
    }
    gecici.Open(true, false, false);
    gecici.Parametre(QStringLiteral("GUN_ANAHTAR_DEGER"))->SetAsVariant(AnahtarDegeri);
    gecici.Open(false, false, false);
    SatiriAktar(gecici, v, kayit, &GridAlanAdi);
    gecici.AciksaKapat();
}

// Adds the saved record to the source grid at its sorted place, fills it from the table and
// focuses it. The sort order comes from this link's Siralama, the columns from the source grid;
// when none of them match, the record goes to the end.
void TvxBazVeriBaglantisi::GridUzerineYeniKayitEkle() {
    if (GridView || !KaynakVeriBaglantisi || !KaynakVeriBaglantisi->GridView) return;
    TcxGridTableView* v = KaynakVeriBaglantisi->GridView;
    struct TSiraOgesi {
        int Sutun;
        QString DegerTipi;
        bool Azalan;
        Variant Yeni;
    };
    std::vector<TSiraOgesi> ogeler;
    for (int i = 0; i < fAyarlar.Siralama.Count(); ++i) {
        TvxVeriBaglantisiSiralamaAlani* s = fAyarlar.Siralama.Items(i);
        TcxGridColumn* c = v->ColumnByName(v->Name() + s->AlanAdi);
        s->GridIndex = c ? c->Index() : -1;
        if (!c) continue;
        Variant yeni;
        try {
            yeni = FieldByName(s->AlanAdi)->AsVariant();
        } catch (const std::exception&) {
            // A sort field that cannot be read counts as empty and so sorts before filled values.
            yeni = Variant::null();
        }
        ogeler.push_back({c->Index(), c->ValueType(), s->SiralamaYonu == vsyZA, yeni});
    }
    // The new record goes before the first row that sorts after it, comparing typed values in
    // the grid's own order (texts in Turkish order).
    int once = -1;
    if (!ogeler.empty()) {
        for (int r = 0; r < v->RowCount() && once < 0; ++r) {
            const int kayit = v->RowRecordIndex(r);
            if (kayit < 0) continue;
            for (const TSiraOgesi& o : ogeler) {
                int k = 0;
                try {
                    k = GridDegerleriniKarsilastir(v->Value(kayit, o.Sutun), o.Yeni, o.DegerTipi);
                } catch (const std::exception&) {
                    k = 0;
                }
                // Descending rows 30, 20, 10 and the new value 25: 30 compares as 1, turned to -1,
                // so the search goes on; 20 compares as -1, turned to 1, so the record goes before
                // 20.
                if (o.Azalan) k = -k;
                if (k == 0) continue;
                if (k > 0) once = kayit;
                // The first column that differs decides for this row; later columns matter only on
                // a tie.
                break;
            }
        }
    }
    const int yeni = once >= 0 ? v->InsertRecord(once) : v->AppendRecord();
    GridUzerindeKayitGuncelle(yeni);
    v->ClearSelection();
    v->SetFocusedRecordIndex(yeni);
    if (OnYeniBitti) OnYeniBitti(this, yeni);
}

// Removes the record from the view only, not from the table. With gsyYukari the focus moves to the
// record before it; after deleting record 0 there is none, so only the selection is cleared.
void TvxBazVeriBaglantisi::GridKaydiSil(TcxGridTableView* View, int GridRecord) {
    if (!View || GridRecord < 0 || GridRecord >= View->RecordCount()) return;
    View->DeleteRecord(GridRecord);
    if (GridSatirSilmeYonu != gsyYukari) return;
    View->ClearSelection();
    if (GridRecord - 1 >= 0) View->SetFocusedRecordIndex(GridRecord - 1);
}

} // namespace MurvaExpress
