/*
 * Links a screen to a query: it builds a SELECT from declared fields, joins, criteria, grouping
 * and ordering, or takes free SQL, and runs it through an inner ZIZTablo. Open does this, passing
 * its settings to the table anew and reading switches and values through Parametre. The link keeps
 * the parameter values; a write also goes on to the table when that knows the name. TvxBaglanti
 * moves values between an editor and a field, and it and the link hold pointers to each other that
 * must be undone when either goes away.
 */
#include "ui/framework/VeriBaglantisi.h"

#include "core/db/MurvaField.h"
#include "core/db/ZIZInsert.h"
#include "core/lib/Donusumler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/EditLookup.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace MurvaExpress {

using namespace MurvaDB;

namespace {

// One leading ":" dropped, upper case: the name parameters are kept under.
QString ParametreAdiDuzelt(const QString& Ad) {
    QString a = Ad;
    if (a.startsWith(u':')) a.remove(0, 1);
    return a.toUpper();
}

// Opening half of an SQL function; KapanisMetni gives the other half for the same type and the
// column goes between them. For sitBosIseSayi and the column TUTAR they make "COALESCE(TUTAR,0)";
// sitYok gives nothing on either side.
QString AcilisMetni(TSQLIslemTipi Tip) {
    switch (Tip) {
    case sitToplam:
        return QStringLiteral("SUM(");
    case sitSay:
        return QStringLiteral("COUNT(");
    case sitOrtalama:
        return QStringLiteral("AVG(");
    case sitMaksimum:
        return QStringLiteral("MAX(");
    case sitMinimum:
        return QStringLiteral("MIN(");
    case sitBosIseMetin:
    case sitBosIseSayi:
        return QStringLiteral("COALESCE(");
    case sitYok:
        break;
    }
    return {};
}

QString KapanisMetni(TSQLIslemTipi Tip) {
    if (Tip == sitYok) return {};
    if (Tip == sitBosIseMetin) return QStringLiteral(",'')");
    if (Tip == sitBosIseSayi) return QStringLiteral(",0)");
    return QStringLiteral(")");
}

// Whether the item is already an SQL expression, which SecimOgesi then leaves without table name
// and function. The test is by plain search, so "SELECT" counts inside a longer word too.
bool IfadeMi(const QString& Oge) {
    return Oge.toUpper().contains(QLatin1String("SELECT")) || Oge.contains(u'(') || Oge.contains(u'+') ||
           Oge.contains(u'-') || Oge.contains(u'*') || Oge.contains(u'/');
}

// Compared exactly: "and" in lower case is taken for a field, not for a connective.
bool BaglacMi(const QString& s) {
    return s == QLatin1String("(") || s == QLatin1String(")") || s == QLatin1String("AND") ||
           s == QLatin1String("OR");
}

bool MetinTipi(VeriTasarimi::TFirebirdFieldType t) {
    using namespace VeriTasarimi;
    return t == fbtString || t == fbtVarBytes || t == fbtMemo || t == fbtFmtMemo || t == fbtFixedChar ||
           t == fbtWideString;
}

// Appends ", " to the last line before the next item line, as the lists are written.
void SatirEkle(TStringList& Satirlar, bool& Ilk, const QString& Satir) {
    // The comma goes on the line before, so the last item has none. No other line may be added
    // between two items of one list.
    if (!Ilk) Satirlar[Satirlar.Count() - 1] += QStringLiteral(", ");
    Ilk = false;
    Satirlar.Add(Satir);
}

} // namespace

// ---- declarations ---------------------------------------------------------------------------

int TvxVeriBaglantisiAlanlar::GruplanacakAlanSayisi() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Grupla) ++n;
    return n;
}

void TvxVeriBaglantisiAyarlar::Assign(const TvxVeriBaglantisiAyarlar& Kaynak) {
    if (this == &Kaynak) return;
    // The transaction type belongs to the target, so it is kept aside while the plain assignment
    // overwrites every setting.
    const TTransactionTipi tt = TransactionTipi;
    *this = Kaynak;
    TransactionTipi = tt;
}

// ---- parameters -----------------------------------------------------------------------------

void TvxVeriBaglantisiParametresi::Assign(const TvxVeriBaglantisiParametresi& Kaynak) {
    ParametreAdi = Kaynak.ParametreAdi;
    fTur = Kaynak.fTur;
    fDeger = Kaynak.fDeger;
    fVeriBaglantisi = Kaynak.fVeriBaglantisi;
}

QString TvxVeriBaglantisiParametresi::AsString() const {
    return Donusumler::VarMetin(fDeger);
}
bool TvxVeriBaglantisiParametresi::AsBoolean() const {
    return Donusumler::VarDoluMu(fDeger);
}
int32_t TvxVeriBaglantisiParametresi::AsInteger() const {
    // Null and empty are caught before the conversion and give 0.
    return fDeger.isNullOrEmpty() ? 0 : Donusumler::VarTamsayiMetinden(fDeger);
}
int64_t TvxVeriBaglantisiParametresi::AsLargeInt() const {
    return Donusumler::VarInt64Def(fDeger);
}
Currency TvxVeriBaglantisiParametresi::AsCurrency() const {
    return Donusumler::VarParaDef(fDeger);
}
TDateTime TvxVeriBaglantisiParametresi::AsDatetime() const {
    return Donusumler::VarTarihDef(fDeger);
}
double TvxVeriBaglantisiParametresi::AsFloat() const {
    return Donusumler::VarDoubleDef(fDeger);
}
QUuid TvxVeriBaglantisiParametresi::AsGuid() const {
    // Values that are no GUID give the null QUuid and not an error.
    return fDeger.isGuid() ? fDeger.toGuid() : QUuid();
}

void TvxVeriBaglantisiParametresi::SetAsString(const QString& v) {
    Yaz(Variant(v), vbptString);
}
void TvxVeriBaglantisiParametresi::SetAsBoolean(bool v) {
    // Kept as the number 1 or 0; Yaz passes it on as an integer, in the same case as vbptInteger.
    Yaz(Variant(v ? 1 : 0), vbptBoolean);
}
void TvxVeriBaglantisiParametresi::SetAsInteger(int32_t v) {
    Yaz(Variant(v), vbptInteger);
}
void TvxVeriBaglantisiParametresi::SetAsLargeInt(int64_t v) {
    Yaz(Variant::fromInt64(v), vbptLargeInt);
}
void TvxVeriBaglantisiParametresi::SetAsCurrency(Currency v) {
    Yaz(Variant(v), vbptCurrency);
}
void TvxVeriBaglantisiParametresi::SetAsDatetime(TDateTime v) {
    Yaz(Variant(v), vbptDateTime);
}
void TvxVeriBaglantisiParametresi::SetAsFloat(double v) {
    Yaz(Variant(v), vbptFloat);
}
void TvxVeriBaglantisiParametresi::SetAsGuid(const QUuid& v) {
    Yaz(Variant(v), vbptGuid);
}
void TvxVeriBaglantisiParametresi::SetAsVariant(const Variant& v) {
    Yaz(v, vbptVariant);
}

// Every typed setter ends here. The value is stored in the link first and only then offered to the
// table, so it is kept even when the table does not know the parameter yet; Open reads it from the
// link later.
void TvxVeriBaglantisiParametresi::Yaz(const Variant& v, TvxVeriBaglantisiParametreTuru Tur) {
    fDeger = v;
    fTur = Tur;
    // A parameter without a link or a name only holds its value.
    if (!fVeriBaglantisi || ParametreAdi.isEmpty()) return;
    ZIZTablo* t = fVeriBaglantisi->DBTablo();
    // The name is tested first because a statement need not use every parameter of the link.
    if (!t->ParamExist(ParametreAdi)) return;
    ZIZTabloParametresi* p = t->ParamByName(ParametreAdi);
    switch (Tur) {
    case vbptString:
        p->SetAsString(v.toString());
        break;
    case vbptBoolean:
    case vbptInteger:
        p->SetAsInteger(v.toInt());
        break;
    case vbptLargeInt:
        p->SetAsLargeInt(v.toInt64());
        break;
    case vbptCurrency:
        p->SetAsCurrency(v.toCurrency());
        break;
    case vbptDateTime:
        p->SetAsDateTime(v.toDateTime());
        break;
    case vbptFloat:
        p->SetAsFloat(v.toDouble());
        break;
    case vbptGuid:
    case vbptVariant:
        p->SetAsVariant(v);
        break;
    }
}

// ---- bindings -------------------------------------------------------------------------------

TvxBaglanti::~TvxBaglanti() {
    // Without this the link would keep a pointer to a destroyed binding. When the link goes first,
    // its destructor sets fVeriBaglantisi to null and this step falls away.
    if (fVeriBaglantisi) fVeriBaglantisi->RemoveBinding(this);
}

void TvxBaglanti::Assign(const TvxBaglanti& Kaynak) {
    AlanAdi = Kaynak.AlanAdi;
    SetVeriBaglantisi(Kaynak.fVeriBaglantisi);
}

void TvxBaglanti::SetVeriBaglantisi(TvxBazVeriBaglantisi* Value) {
    // Setting the same link again must not enter the binding in its list twice.
    if (fVeriBaglantisi == Value) return;
    if (fVeriBaglantisi) fVeriBaglantisi->RemoveBinding(this);
    fVeriBaglantisi = Value;
    if (Value) Value->AddBinding(this);
}

// The field's definition in the design, or null without a link or a design. The callers then fall
// back on what the editor itself offers.
VeriTasarimi::TFirebirdFieldDef* TvxBaglanti::VeriAlani() const {
    if (!fVeriBaglantisi || !fVeriBaglantisi->VeriTasarimi()) return nullptr;
    return fVeriBaglantisi->VeriTasarimi()->AlanBul(fVeriBaglantisi->TabloAdi, AlanAdi);
}

// The label from the design. Where the link, the design, the table or the field is not found, the
// field name serves as the label.
QString TvxBaglanti::AlanEtiketi() const {
    if (!fVeriBaglantisi || !fVeriBaglantisi->VeriTasarimi()) return AlanAdi;
    const auto& tablolar = fVeriBaglantisi->VeriTasarimi()->Tablolar();
    for (int i = 0; i < tablolar.Count(); ++i) {
        const VeriTasarimi::TFirebirdTableCreator* t = tablolar.GetTableCreator(i);
        if (t->TableName != fVeriBaglantisi->TabloAdi) continue;
        for (int a = 0; a < t->FieldDefs().Count(); ++a)
            if (t->FieldDefs().GetFieldDef(a)->Name == AlanAdi) return t->FieldDefs().GetFieldDef(a)->Etiket;
        // Only the first table of this name is looked through.
        break;
    }
    return AlanAdi;
}

bool TvxBaglanti::Degisti() const {
    // EskiDeger is the value to compare with; EditDegeriAyarla does not change it, so filling the
    // editor can itself count as a change.
    return EditDegeri() != EskiDeger;
}

namespace {

// The number an item text starts with ("3-Nakit" gives 3); -1 when the text has no part.
int KalemNumarasi(const QString& Metin) {
    const QStringList p = Metin.split(u'-');
    // A text that begins with "-" has an empty first part and gives -1 as well.
    if (p.isEmpty() || p.first().isEmpty()) return -1;
    return Donusumler::MetniTamsayiyaCevir(p.first().trimmed());
}

} // namespace

// The value to store, which for a combo depends on the editor type in the design: the number at
// the start of the item, the item's index, the item's object or the text. EditDegeriAyarla is the
// way back, so a new editor type needs a case in both.
Variant TvxBaglanti::EditDegeri() const {
    auto* e = qobject_cast<TcxCustomEdit*>(fEdit);
    if (!e) return Variant();
    if (auto* c = qobject_cast<TcxComboBox*>(e)) {
        const VeriTasarimi::TFirebirdFieldDef* f = VeriAlani();
        const int i = c->ItemIndex();
        // Without a field definition the type is vetTanimsiz, which takes the default branch and
        // ends at the editor's own value.
        switch (f ? f->EditorTipi : VeriTasarimi::vetTanimsiz) {
        case VeriTasarimi::vetComboBoxStrParam:
            return i < 0 ? Variant(-1) : Variant(KalemNumarasi(c->Properties()->Items.value(i)));
        case VeriTasarimi::vetComboBoxItem:
            return Variant(i);
        case VeriTasarimi::vetComboBoxValue:
            // Only TvxComboBoxProperties has objects for its items; with other properties the
            // editor's own value is given.
            if (auto* p = dynamic_cast<const TvxComboBoxProperties*>(c->Properties()))
                return Variant(i < 0 ? -1 : p->ItemObject(i));
            break;
        case VeriTasarimi::vetComboBoxText:
            return Variant(c->EditText());
        default:
            break;
        }
    }
    return e->EditValue();
}

void TvxBaglanti::EditDegeriAyarla(const Variant& Deger) {
    auto* e = qobject_cast<TcxCustomEdit*>(fEdit);
    if (!e) return;
    if (auto* k = qobject_cast<TcxCheckBox*>(e)) {
        // Only a variant of type varBoolean can set the tick; a value of another type, the integer
        // 1 included, gives ValueUnchecked.
        const bool isaretli = Deger.type() == varBoolean && Deger.toBool();
        k->SetEditValue(isaretli ? k->Properties()->ValueChecked : k->Properties()->ValueUnchecked);
        return;
    }
    auto* c = qobject_cast<TcxComboBox*>(e);
    const VeriTasarimi::TFirebirdFieldDef* f = VeriAlani();
    if (c && f) {
        switch (f->EditorTipi) {
        case VeriTasarimi::vetComboBoxStrParam: {
            // Cleared first, so that a number no item begins with leaves the combo without a
            // choice and not on the old one. For 3 the item "3-Nakit" is chosen; of several the
            // first.
            c->SetItemIndex(-1);
            const int n = Donusumler::VarTamsayiDef(Deger);
            const QStringList& kalemler = c->Properties()->Items;
            for (int i = 0; i < kalemler.size(); ++i)
                if (KalemNumarasi(kalemler[i]) == n) {
                    c->SetItemIndex(i);
                    break;
                }
            return;
        }
        case VeriTasarimi::vetComboBoxItem: {
            const int n = Donusumler::VarTamsayiDef(Deger);
            // -1 clears the choice; smaller numbers are ignored and the combo stays as it was.
            if (n >= -1) c->SetItemIndex(n);
            return;
        }
        case VeriTasarimi::vetComboBoxValue:
            if (auto* p = dynamic_cast<const TvxComboBoxProperties*>(c->Properties())) {
                // As above, the old choice goes before the search, which here compares the items'
                // objects.
                c->SetItemIndex(-1);
                const int n = Donusumler::VarTamsayiDef(Deger);
                for (int i = 0; i < p->Items.size(); ++i)
                    if (p->ItemObject(i) == n) {
                        c->SetItemIndex(i);
                        break;
                    }
                return;
            }
            break;
        case VeriTasarimi::vetComboBoxText:
            c->SetEditText(Donusumler::VarMetin(Deger));
            return;
        default:
            break;
        }
    }
    // A combo without a field definition is set outside the try block, so here an exception does
    // reach the caller.
    if (c && !f) return e->SetEditValue(Deger);
    try {
        e->SetEditValue(Deger);
    } catch (const std::exception&) {
        // a value the editor cannot show leaves it as it was
    }
}

void EnterTusuGonder(QWidget* LookupComboBox) {
    auto* c = qobject_cast<TcxLookupComboBox*>(LookupComboBox);
    if (!c || !c->isVisible()) return;
    // The key goes to the inner line edit where there is one, since that is the widget the typing
    // goes to.
    QWidget* hedef = c->LineEdit() ? static_cast<QWidget*>(c->LineEdit()) : c;
    // Posted and not sent: the key is handled when control is back in the event loop, after the
    // caller's own work. Qt deletes a posted event itself.
    QCoreApplication::postEvent(hedef, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

Variant AnahtarBul(TvxMemData& Tablo, const QStringList& AlanAdlari, const QStringList& AlanDegerleri,
                   const QString& AnahtarAlanAdi) {
    // Gives the key of the first row where each named field contains its search text, both in
    // Turkish upper case, or null when no row does. A search for "ank" finds "Ankara". The table
    // is opened if need be, and the cursor is left where the search ended.
    if (!Tablo.Active()) Tablo.Open();
    const bool kapaliydi = Tablo.ControlsDisabled();
    if (!kapaliydi) Tablo.DisableControls();
    // Restores the controls at each way out, also at the return inside the loop, but only if they
    // were on before.
    TScopeGuard ac([&] {
        if (!kapaliydi) Tablo.EnableControls();
    });
    if (Tablo.RecordCount() == 0) Tablo.Doldur(false);
    QStringList aranan;
    for (const QString& d : AlanDegerleri)
        aranan << Donusumler::BuyukHarfTR(d);
    for (Tablo.First(); !Tablo.Eof(); Tablo.Next()) {
        // A field with no search text of its own is compared with an empty one, which every text
        // contains, so it excludes no row.
        bool hepsi = true;
        for (int i = 0; i < AlanAdlari.size() && hepsi; ++i)
            hepsi = Donusumler::BuyukHarfTR(Tablo.FieldByName(AlanAdlari[i])->AsString())
                        .contains(aranan.value(i));
        if (hepsi) return Tablo.FieldByName(AnahtarAlanAdi)->AsVariant();
    }
    return Variant::null();
}

// ---- the link -------------------------------------------------------------------------------

namespace {

// The table opens on the link's own design, else on the default design of the moment, which the
// table takes itself when it has none. A table already on that design keeps its runner and its
// prepared statement: setting it again would drop both and prepare the statement anew at every open.
void TasarimaBagla(ZIZTablo& Tablo, VeriTasarimi::TVeriTAsarimi* Kendi) {
    VeriTasarimi::TVeriTAsarimi* tasarim = Kendi ? Kendi : VeriTasarimi::VarsayilanVeriTasarimi;
    if (Tablo.Tasarim() != tasarim) Tablo.SetTasarim(tasarim);
}

} // namespace

TvxBazVeriBaglantisi::TvxBazVeriBaglantisi(QObject* AOwner) : QObject(AOwner) {
    fDBTablo = ZIZTablo::CreateVT(nullptr, nullptr);
    // Every open of the inner table, also one that only builds, is told to the screen.
    fDBTablo->OnAcBasladi = [this](TDataSet*) {
        if (!OnAcBasladi) return;
        bool onay = true;
        OnAcBasladi(this, onay);
    };
}

TvxBazVeriBaglantisi::~TvxBazVeriBaglantisi() {
    // The bindings are told first that the link is gone; their own destructors then do not call
    // back into it.
    for (int i = int(fBaglantilar.size()) - 1; i >= 0; --i)
        if (fBaglantilar[i]) fBaglantilar[i]->fVeriBaglantisi = nullptr;
    fBaglantilar.clear();
    // The data source lets go of its data set before the table behind it is destroyed.
    TVxBazDataSource::SetDataSet(nullptr);
    // An exception that leaves a destructor ends the program, so errors at closing are swallowed,
    // for each object apart: a failure in the first does not keep the second.
    try {
        fDBInsert.reset();
    } catch (...) {
    }
    try {
        fDBTablo.reset();
    } catch (...) {
    }
}

fb::Database* TvxBazVeriBaglantisi::DataBase() const {
    // Knows only the link's own design: while the table runs on the default design, this is null.
    return fVeriTasarimi ? fVeriTasarimi->GetDefaultDatabase() : nullptr;
}

TDataSet* TvxBazVeriBaglantisi::GetDataSet() const {
    return fDataSet;
}

void TvxBazVeriBaglantisi::SetDataSet(TDataSet* Value) {
    fDataSet = Value;
    TVxBazDataSource::SetDataSet(Value);
}

bool TvxBazVeriBaglantisi::Active() const {
    // True only for the table as provider; with aiDBInsert the link never counts as active.
    return fSaglayici == aiDBTablo && fDBTablo->Active();
}

void TvxBazVeriBaglantisi::SetActive(bool Value) {
    // The insert provider has nothing to open or close.
    if (fSaglayici == aiDBInsert) return;
    if (Value)
        Open(false, false, fAyarlar.Thread);
    else
        fDBTablo->Close();
}

void TvxBazVeriBaglantisi::SetVeriTasarimi(VeriTasarimi::TVeriTAsarimi* Value) {
    fVeriTasarimi = Value;
    fDBTablo->SetTasarim(Value);
    if (fDBInsert) fDBInsert->SetTasarim(Value);
}

bool TvxBazVeriBaglantisi::Filtre() const {
    return fDBTablo->Filtered();
}

void TvxBazVeriBaglantisi::SetFiltre(bool Value) {
    fDBTablo->SetFiltered(Value);
}

void TvxBazVeriBaglantisi::SetOnFiltrele(const TFilterRecordEvent& Value) {
    fOnFiltrele = Value;
    if (Value) fDBTablo->Events().OnFilterRecord = Value;
}

void TvxBazVeriBaglantisi::SetAutoCommit(bool Value) {
    fAutoCommit = Value;
    fDBTablo->SetAutoCommit(Value);
}

// Free SQL and the declared settings exclude each other. Switching on clears the latter, TabloAdi
// included, and switching off does not bring them back.
void TvxBazVeriBaglantisi::SetSerbestSQL(bool Value) {
    fSerbestSQL = Value;
    SerbestSQLKipiniAktar();
    if (Value) TasarimAyarlariniTemizle();
}

void TvxBazVeriBaglantisi::SerbestSQLKipiniAktar() {
    // A parameter written before the first open makes the table's runner; made in declared mode,
    // it would put its own (empty) statement in place of the link's text.
    if (fDBTablo->SerbestSQL == fSerbestSQL) return;
    fDBTablo->Close();
    fDBTablo->SerbestSQL = fSerbestSQL;
}

void TvxBazVeriBaglantisi::SetSQL(const QStringList& Value) {
    // The table's runner keeps the text it was made with and would put it back at the next open.
    if (Value != fSQL) fDBTablo->Close();
    fSQL = Value;
    fDBTablo->SetSelectSQL(Value.join(u'\n'));
}

// ---- statement ------------------------------------------------------------------------------

QString TvxBazVeriBaglantisi::SecimOgesi(const TvxVeriBaglantisiAlan& Alan) const {
    // One item of the SELECT list. With a join present, the table STOK, the field MIKTAR,
    // sitToplam and the output name TOPLAM give "SUM(STOK.MIKTAR) AS TOPLAM". A name with a dot
    // already has its table. JoinCount is asked here, so the joins have to be in the table before
    // the items are built.
    QString metin;
    if (IfadeMi(Alan.AlanAdi)) {
        metin = Alan.AlanAdi;
    } else {
        const QString sutun = (fDBTablo->JoinCount() == 0 || Alan.AlanAdi.contains(u'.'))
                                  ? Alan.AlanAdi
                                  : TabloAdi + u'.' + Alan.AlanAdi;
        metin = AcilisMetni(Alan.IslemTipi) + sutun + KapanisMetni(Alan.IslemTipi);
    }
    if (!Alan.CikisAdi.trimmed().isEmpty()) metin += QStringLiteral(" AS ") + Alan.CikisAdi.trimmed();
    return metin;
}

TKriterArray TvxBazVeriBaglantisi::KriterAktar() {
    TKriterArray sonuc;
    const TvxVeriBaglantisiKriterler& kr = fAyarlar.Kriterler;
    // No criteria and no grid means a single record, looked up by its key. A grid without criteria
    // gets an empty list and so no condition from here.
    if (kr.IsEmpty() && !GridView) {
        sonuc << TTabloKriteri{AnahtarAlan, kkEsit, {AnahtarDegeri}, sopAND, u':' + AnahtarAlan, true};
        return sonuc;
    }
    for (int i = 0; i < kr.Count(); ++i) {
        const TvxVeriBaglantisiKriter& k = *kr.Items(i);
        TTabloKriteri t;
        t.AlanAdi = k.AlanAdi;
        t.Kosul = k.Kosul;
        // The text names parameters and is not itself a value; the values come from Parametre,
        // which makes a parameter that does not exist yet.
        const QString deger = k.Deger.trimmed();
        if (!deger.contains(u',') && !deger.contains(u';') && !deger.contains(u' ')) {
            t.Deger << Parametre(deger)->AsVariant();
            t.ParametreAdi = deger;
        } else {
            QStringList adlar;
            // Several names: the colons are taken off before the split and put back for the
            // statement, so ilk and son end as ":ilk, :son" with two values in the same order.
            for (const Variant& v : KriterDegerleriniAyir(QString(deger).remove(u':'))) {
                const QString ad = v.toString().trimmed();
                t.Deger << Parametre(ad)->AsVariant();
                if (!ad.isEmpty()) adlar << u':' + ad;
            }
            t.ParametreAdi = adlar.join(QStringLiteral(", "));
        }
        t.Oprtr = k.Operatr == vboVEYA ? sopOR : sopAND;
        // The condition for use is the name of a boolean parameter. A criterion that is switched
        // off stays in the list with Onay false.
        t.Onay = k.OnayKosulu.isEmpty() || Parametre(k.OnayKosulu)->AsBoolean();
        sonuc << t;
    }
    return sonuc;
}

QStringList TvxBazVeriBaglantisi::HavingOlustur() {
    QStringList satirlar;
    const TvxVeriBaglantisiGruplamaKriterleri& g = fAyarlar.GruplamaKriterleri;
    if (g.IsEmpty()) return satirlar;
    satirlar << QStringLiteral("HAVING");
    bool oncekiAcilis = true; // the first condition and one after "(" take no connective
    bool kosulVar = false;    // brackets and connectives alone are no condition
    for (int i = 0; i < g.Count(); ++i) {
        const TvxVeriBaglantisiGruplamaKriteri& k = *g.Items(i);
        // A row without a switch is always used; one whose parameter is false is left out,
        // brackets and connectives included.
        if (!k.OnayKosulu.trimmed().isEmpty() && !Parametre(k.OnayKosulu.trimmed())->AsBoolean()) continue;
        QString metin;
        if (BaglacMi(k.AlanAdi1)) {
            metin = k.AlanAdi1;
            // After "(", "AND" or "OR" the next condition stands alone; after ")" it needs its own
            // connective. Two plain conditions in a row get "AND " or "OR " before the second one.
            oncekiAcilis = k.AlanAdi1 != QLatin1String(")");
        } else {
            metin = AcilisMetni(k.IslemTipi1) + k.AlanAdi1 + KapanisMetni(k.IslemTipi1) +
                    KriterKosuluMetni(k.Kosul).trimmed() + AcilisMetni(k.IslemTipi2) + k.AlanAdi2 +
                    KapanisMetni(k.IslemTipi2);
            if (!oncekiAcilis)
                metin.prepend(k.Operatr == vboVEYA ? QStringLiteral("OR ") : QStringLiteral("AND "));
            oncekiAcilis = false;
            kosulVar = true;
        }
        satirlar << QStringLiteral("    ") + metin;
    }
    // Every condition switched off: no HAVING at all (the word alone is an SQL error).
    if (!kosulVar) satirlar.clear();
    return satirlar;
}

// Builds the statement and, unless SadeceSQLOlustur is set, leaves the table open on its records.
// The settings are passed on at each call, so changes in fAyarlar take effect only at the next
// Open. The result is what the table's own Open returns.
bool TvxBazVeriBaglantisi::Open(bool SadeceSQLOlustur, bool KayitSayisiCekilsin, bool Thread) {
    if (!fDataSet) SetDataSet(fDBTablo.get());
    fSaglayici = aiDBTablo;
    ZIZTablo& t = *fDBTablo;
    // Closed before anything is changed, since the settings below belong to the next statement.
    if (t.Active()) t.Close();

    t.TransactionTipi = fAyarlar.TransactionTipi;
    TasarimaBagla(t, fVeriTasarimi);
    t.KayitSayisiCekilsin = KayitSayisiCekilsin;
    t.SetAutoCommit(fAutoCommit);
    t.YetkiIcerikTipi = fAyarlar.YetkiIcerikTipi;
    t.CiftKayitlariTemizle = fAyarlar.CiftKayitlariTemizle;
    // Joins are added further down at every open; without this they would pile up.
    t.JoinleriTemizle();
    // The mode must be right before the text and the parameters are written, because a change of
    // mode closes the table.
    SerbestSQLKipiniAktar();
    const bool thread = Thread || fAyarlar.Thread;

    QElapsedTimer sure;
    sure.start();
    bool sonuc = false;
    if (fSerbestSQL) {
        // Extra lines and paging left from a declared statement do not belong to free SQL.
        t.IlaveSQL().Clear();
        t.Skip().SetBaslangic(0);
        t.Skip().SetBitis(0);
        t.SetSelectSQL(fSQL.join(u'\n'));
        // The link's values are written again after the text is set. Names the table returns no
        // parameter for are passed over.
        for (const auto& p : fParametreler)
            if (!p->ParametreAdi.trimmed().isEmpty())
                if (ZIZTabloParametresi* tp = t.ParamByName(p->ParametreAdi))
                    tp->SetAsVariant(p->AsVariant());
        sonuc = t.Open(QString(), {}, {}, QString(), -1, false, SadeceSQLOlustur, thread);
    } else {
        // Before the items: SecimOgesi puts the table name in front of a field only when there is
        // a join.
        for (int i = 0; i < fAyarlar.Joinler.Count(); ++i) {
            const TvxVeriBaglantisiJoin& j = *fAyarlar.Joinler.Items(i);
            t.Join(true, j.AnahtarAlan, j.TabloAdi, j.EslesmeAlani, QString(), j.OzelKosul, j.Yontem);
        }
        QStringList ogeler;
        for (int i = 0; i < fAyarlar.Alanlar.Count(); ++i) {
            const TvxVeriBaglantisiAlan& a = *fAyarlar.Alanlar.Items(i);
            // The switch names a boolean parameter; a field whose parameter is false is not
            // selected.
            if (!a.OnayKosulu.trimmed().isEmpty() && !Parametre(a.OnayKosulu.trimmed())->AsBoolean())
                continue;
            ogeler << SecimOgesi(a);
        }
        const TKriterArray kriterler = KriterAktar();
        t.Skip().SetBaslangic(fAyarlar.Skip.Baslangic);
        t.Skip().SetBitis(fAyarlar.Skip.Bitis);

        TStringList& ilave = t.IlaveSQL();
        ilave.Clear();
        if (fAyarlar.Alanlar.GruplanacakAlanSayisi() > 0) {
            ilave.Add(QStringLiteral("GROUP BY "));
            bool ilk = true;
            for (int i = 0; i < fAyarlar.Alanlar.Count(); ++i) {
                const TvxVeriBaglantisiAlan& a = *fAyarlar.Alanlar.Items(i);
                if (!a.Grupla) continue;
                // The output name is used for grouping where there is one, otherwise the name
                // taken out of the finished item.
                const QString ad = a.CikisAdi.trimmed().isEmpty() ? AlanAdiniAyikla(SecimOgesi(a), false)
                                                                  : a.CikisAdi.trimmed();
                SatirEkle(ilave, ilk, QStringLiteral("    ") + ad);
            }
        }
        for (const QString& s : HavingOlustur())
            ilave.Add(s);
        if (!fAyarlar.Siralama.IsEmpty()) {
            ilave.Add(QStringLiteral("ORDER BY "));
            bool ilk = true;
            VeriTasarimi::TVeriTAsarimi* tasarim = t.GecerliTasarim();
            for (int i = 0; i < fAyarlar.Siralama.Count(); ++i) {
                const TvxVeriBaglantisiSiralamaAlani& s = *fAyarlar.Siralama.Items(i);
                if (s.AlanAdi.trimmed().isEmpty()) continue;
                QString satir = QStringLiteral("    ") + AlanAdiniAyikla(s.AlanAdi, false);
                // Only a text field that the design knows gets the collation, because COLLATE on a
                // number or a date is an SQL error. Without a design or a collation in it the
                // field is sorted plainly.
                const VeriTasarimi::TFirebirdFieldDef* f =
                    tasarim ? tasarim->AlanBul(TabloAdi, s.AlanAdi) : nullptr;
                if (f && MetinTipi(f->DataType) && !tasarim->Siralama.trimmed().isEmpty())
                    satir += QStringLiteral(" COLLATE ") + tasarim->Siralama;
                // The direction follows the collation, as SQL wants it: "AD COLLATE X DESC".
                if (s.SiralamaYonu == vsyZA) satir += QStringLiteral(" DESC");
                SatirEkle(ilave, ilk, satir);
            }
        }
        const QString plan = fAyarlar.OzelPlan.join(u'\n');
        if (!plan.trimmed().isEmpty()) {
            ilave.Add(QString());
            ilave.Add(plan);
        }
        sonuc = t.Open(TabloAdi, ogeler, kriterler, QString(), -1, false, SadeceSQLOlustur, thread);
    }
    Sure.Execute = uint32_t(sure.elapsed());
    Sure.Fetch = 0;
    // Only the text was wanted: no records are fetched and AnahtarDegeri keeps its value.
    if (SadeceSQLOlustur) return sonuc;

    // A grid gets all its records at once. The time for this is measured apart from the time of
    // the statement.
    if (GridView && t.Active()) {
        sure.restart();
        t.FetchAll();
        Sure.Fetch = uint32_t(sure.elapsed());
    }
    // With criteria the key of the first record found becomes AnahtarDegeri. Without them
    // AnahtarDegeri is what KriterAktar searched for, and it is not overwritten.
    if (!fAyarlar.Kriterler.IsEmpty() && t.Active() && !t.Eof() && !AnahtarAlan.isEmpty() &&
        t.FieldExist(AnahtarAlan))
        AnahtarDegeri = t.FieldByName(AnahtarAlan)->AsVariant();
    return sonuc;
}

bool TvxBazVeriBaglantisi::Execute() {
    ZIZTablo& t = *fDBTablo;
    // Emptied first, because further down an empty message is the sign of success.
    t.HataMesaji.clear();
    try {
        AciksaKapat();
        TasarimaBagla(t, fVeriTasarimi);
        // The statement changes data: it runs in the write transaction of the link's own
        // connection (a connection's default transaction may only read), which is then committed.
        fb::FbDataSet* arka = t.DataSetTipi() == dstFDQuery      ? t.FDQuery()
                              : t.DataSetTipi() == dstFibDataSet ? t.FibDataSet()
                                                                 : nullptr;
        // Remembered so that the guard can put it back.
        fb::Transaction* okuma = arka ? arka->GetTransaction() : nullptr;
        fb::Transaction* yazma =
            arka && arka->GetDatabase() ? arka->GetDatabase()->DefaultUpdateTransaction() : nullptr;
        if (yazma) arka->SetTransaction(yazma);
        // Runs at every way out of the block, also after an error, so that later reads do not stay
        // in the write transaction. A data set that is still open keeps its transaction.
        const TScopeGuard geriAl([&t, arka, okuma] {
            t.Close(); // also the runner: it holds this statement
            if (arka && !arka->Active()) arka->SetTransaction(okuma);
        });
        // The data layer reports an error of the statement as its message, not as an exception.
        Open(false, false, fAyarlar.Thread);
        // Returns before the commit: a failed statement is not committed here, and the caller
        // finds the reason in HataMesaji.
        if (!t.HataMesaji.isEmpty()) return false;
        // CommitRetaining makes the changes permanent but keeps the transaction going for the data
        // sets that use it.
        if (yazma && yazma->InTransaction()) yazma->CommitRetaining();
        t.CommitRetaining();
        AciksaKapat();
    } catch (const Exception& e) {
        // A message from the data layer is kept; the text of the exception only fills an empty
        // one.
        if (t.HataMesaji.isEmpty()) t.HataMesaji = e.message();
        return false;
    } catch (const std::exception& e) {
        if (t.HataMesaji.isEmpty()) t.HataMesaji = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

void TvxBazVeriBaglantisi::Alanlar(const QStringList& Adlar) {
    // The new names replace the whole list, with their functions, output names and grouping.
    fAyarlar.Alanlar.Clear();
    for (const QString& a : Adlar)
        fAyarlar.Alanlar.Add()->AlanAdi = a;
}

TTabloKriteri TvxBazVeriBaglantisi::KriterEkle(const QString& AlanAdi, const Variant& Deger,
                                               TKriterKosulu Kosul, TSqlOperator Oprtr,
                                               const QString& ParametreAdi, bool Onay,
                                               const QString& ParametreSembolu) {
    // One value is the case of a list with a single entry.
    return TabloKriteriEkleCokDegerli(AlanAdi, {Deger}, Kosul, Oprtr, ParametreAdi, Onay, ParametreSembolu);
}

// Empties what describes the declared statement. Thread and TransactionTipi say how a statement is
// run, so they stay.
void TvxBazVeriBaglantisi::TasarimAyarlariniTemizle() {
    fAyarlar.Alanlar.Clear();
    TabloAdi.clear();
    fAyarlar.Ciktilar.clear();
    fAyarlar.Siralama.Clear();
    fAyarlar.Kriterler.Clear();
    fAyarlar.GruplamaKriterleri.Clear();
    fAyarlar.Joinler.Clear();
    fAyarlar.Skip = {};
    fAyarlar.YetkiIcerikTipi = 0;
    fAyarlar.CiftKayitlariTemizle = false;
}

int32_t TvxBazVeriBaglantisi::CekilenKayitSayisi() const {
    return fSaglayici == aiDBTablo ? fDBTablo->CekilenKayitSayisi() : 0;
}

// Takes over the settings, the SQL and the parameters of another link, but not its records: this
// link is closed, and a declared statement is only built. The bindings of both links stay as they
// are.
void TvxBazVeriBaglantisi::Assign(const TvxBazVeriBaglantisi& Kaynak) {
    if (this == &Kaynak) return;
    SetVeriTasarimi(Kaynak.fVeriTasarimi);
    TabloAdi = Kaynak.TabloAdi;
    AnahtarAlan = Kaynak.AnahtarAlan;
    AnahtarDegeri = Kaynak.AnahtarDegeri;
    GridView = Kaynak.GridView;
    SetAutoCommit(Kaynak.fAutoCommit);
    SetFiltre(Kaynak.Filtre());
    GridOptimize = Kaynak.GridOptimize;
    TabloyuAcikTut = Kaynak.TabloyuAcikTut;
    setProperty("Tag", Kaynak.property("Tag"));
    // Set directly and not through SetSerbestSQL, which would clear the table name copied above.
    fSerbestSQL = Kaynak.fSerbestSQL;
    SerbestSQLKipiniAktar();
    SetSQL(Kaynak.fSQL);
    BenzersizAlanKontrolunde = Kaynak.BenzersizAlanKontrolunde;
    KullaniciBilgisiBaglantilari = Kaynak.KullaniciBilgisiBaglantilari;
    fAyarlar.Assign(Kaynak.fAyarlar);
    GridSatirSilmeYonu = Kaynak.GridSatirSilmeYonu;
    fParametreler.clear();
    for (const auto& p : Kaynak.fParametreler) {
        auto kopya = std::make_unique<TvxVeriBaglantisiParametresi>();
        kopya->Assign(*p);
        fParametreler.push_back(std::move(kopya));
    }
    // An open table would still show the records of the old settings.
    SetActive(false);
    if (!fSerbestSQL) Open(true, false, false);
}

// ---- parameters of the link -------------------------------------------------------------------

TvxVeriBaglantisiParametresi* TvxBazVeriBaglantisi::Parametre(const QString& ParametreAdi) {
    // Finds a parameter whatever its case and with or without the colon, so ":ilk" and "Ilk" are
    // the same. It never gives null: an unknown name makes a new parameter, and so does a misspelt
    // one.
    const QString ad = ParametreAdiDuzelt(ParametreAdi);
    // Yaz asks the table for the name, so in free mode the table needs its text before a value is
    // written.
    if (fSerbestSQL && fDBTablo->SelectSQL().trimmed().isEmpty()) fDBTablo->SetSelectSQL(fSQL.join(u'\n'));
    for (const auto& p : fParametreler)
        if (p->ParametreAdi.toUpper() == ad) return p.get();
    auto p = std::make_unique<TvxVeriBaglantisiParametresi>(this);
    p->ParametreAdi = ad;
    // The list holds pointers to the parameters, so the returned address stays valid while the
    // list grows, until ParametreleriTemizle or Assign empties it.
    return fParametreler.emplace_back(std::move(p)).get();
}

void TvxBazVeriBaglantisi::ParametreleriTemizle() {
    // Pointers got earlier from Parametre are invalid after this.
    while (!fParametreler.empty())
        fParametreler.pop_back();
    if (fSaglayici != aiDBTablo) return;
    // The table keeps its own parameters, so their values are set to null; otherwise the next open
    // could still use the old ones.
    TSorguCalistirParametreleri& ps = fDBTablo->Params();
    for (int i = 0; i < ps.Count(); ++i)
        ps.GetItem(i)->SetAsVariant(Variant::null());
}

void TvxBazVeriBaglantisi::TarihParametresi(const QString& ParametreAdi, TDateTime Tarih) {
    if (ParametreAdi.trimmed().isEmpty()) return;
    // A date whose value is 0 counts as empty and is sent as null.
    if (Tarih.value == 0)
        Parametre(ParametreAdi)->SetAsVariant(Variant::null());
    else
        Parametre(ParametreAdi)->SetAsDatetime(Tarih);
}

void TvxBazVeriBaglantisi::StringParametresi(const QString& ParametreAdi, const QString& Deger,
                                             const QString& Nulldegeri) {
    if (ParametreAdi.trimmed().isEmpty()) return;
    // Trimmed both for the comparison and for sending: " 5 " goes out as "5", and blanks alone
    // become null.
    const QString d = Deger.trimmed();
    if (d.isEmpty() || d == Nulldegeri)
        Parametre(ParametreAdi)->SetAsVariant(Variant::null());
    else
        Parametre(ParametreAdi)->SetAsString(d);
}

void TvxBazVeriBaglantisi::IntegerParametresi(const QString& ParametreAdi, int32_t Deger,
                                              int32_t NullDegeri) {
    if (ParametreAdi.trimmed().isEmpty()) return;
    // The value that means "nothing chosen" goes to the query as null and not as a number.
    if (Deger == NullDegeri)
        Parametre(ParametreAdi)->SetAsVariant(Variant::null());
    else
        Parametre(ParametreAdi)->SetAsInteger(Deger);
}

void TvxBazVeriBaglantisi::CurrencyParametresi(const QString& ParametreAdi, Currency Deger,
                                               int32_t NullDegeri) {
    if (ParametreAdi.trimmed().isEmpty()) return;
    // The limit is a whole amount, turned into Currency so that both sides of the comparison are
    // of one type.
    if (Deger == Currency(NullDegeri))
        Parametre(ParametreAdi)->SetAsVariant(Variant::null());
    else
        Parametre(ParametreAdi)->SetAsCurrency(Deger);
}

// ---- bindings of the link ---------------------------------------------------------------------

void TvxBazVeriBaglantisi::AddBinding(TvxBaglanti* Binding) {
    fBaglantilar.append(Binding);
}

void TvxBazVeriBaglantisi::RemoveBinding(TvxBaglanti* Binding) {
    // Runs backwards, because removeAt moves the later entries down and a forward loop would skip
    // one. Entries are compared by their editor.
    for (int i = int(fBaglantilar.size()) - 1; i >= 0; --i)
        if (!fBaglantilar[i] || fBaglantilar[i]->Edit() == Binding->Edit()) fBaglantilar.removeAt(i);
}

} // namespace MurvaExpress
