/*
 * Lets core code work on a table view through the grid interface of the data layer. Calls are
 * forwarded to the view or its column, so no cell, width or focus is kept here. The only state is
 * the list of column facades, which Sutun fills on demand and SutunBaglayici reaches through it.
 */
#include "ui/framework/GridGorunumuBaglayici.h"
#include "platform/ui/GridTableView.h"

QString TGridSutunuBaglayici::Name() const {
    return fColumn->Name();
}
int TGridSutunuBaglayici::Index() const {
    return fColumn->Index();
}
QString TGridSutunuBaglayici::Caption() const {
    return fColumn->Caption();
}
void TGridSutunuBaglayici::SetCaption(const QString& Value) {
    fColumn->SetCaption(Value);
}
int TGridSutunuBaglayici::Width() const {
    return fColumn->Width();
}
void TGridSutunuBaglayici::SetWidth(int Value) {
    fColumn->SetWidth(Value);
}
bool TGridSutunuBaglayici::Visible() const {
    return fColumn->Visible();
}
void TGridSutunuBaglayici::SetVisible(bool Value) {
    fColumn->SetVisible(Value);
}
QString TGridSutunuBaglayici::DegerTipi() const {
    return fColumn->ValueType();
}
void TGridSutunuBaglayici::SetDegerTipi(const QString& Value) {
    fColumn->SetValueType(Value);
}
int TGridSutunuBaglayici::Tag() const {
    return fColumn->Tag;
}
void TGridSutunuBaglayici::SetTag(int Value) {
    fColumn->Tag = Value;
}

TGridGorunumuBaglayici::TGridGorunumuBaglayici(TcxGridTableView* View) : fView(View) {}

TGridGorunumuBaglayici::~TGridGorunumuBaglayici() = default;

TGridSutunuBaglayici* TGridGorunumuBaglayici::SutunBaglayici(TcxGridColumn* Column) const {
    // Only the index is passed on below, so a column of another view would otherwise yield the
    // facade of whichever column stands at the same index here.
    if (!Column || Column->GridView() != fView) return nullptr;
    return static_cast<TGridSutunuBaglayici*>(Sutun(Column->Index()));
}

QString TGridGorunumuBaglayici::Name() const {
    return fView->Name();
}

int TGridGorunumuBaglayici::SutunSayisi() const {
    return fView->ColumnCount();
}

MurvaDB::TGridSutunu* TGridGorunumuBaglayici::Sutun(int Index) const {
    TcxGridColumn* c = fView->Columns(Index); // out of range raises, as the facade's own grid does
    // The match is by column and not by position, because fSutunlar is in the order of first
    // request: asking for column 3 and then column 0 stores them as entries 0 and 1.
    for (const auto& s : fSutunlar)
        if (s->Column() == c) return s.get();
    // Each facade is a separate heap object, so pointers handed out earlier stay valid when the
    // vector grows.
    fSutunlar.push_back(std::make_unique<TGridSutunuBaglayici>(c));
    return fSutunlar.back().get();
}

int TGridGorunumuBaglayici::KayitSayisi() const {
    return fView->RecordCount();
}

void TGridGorunumuBaglayici::SetKayitSayisi(int Value) {
    fView->SetRecordCount(Value);
}

int TGridGorunumuBaglayici::KayitEkle() {
    return fView->AppendRecord();
}

Variant TGridGorunumuBaglayici::Deger(int Kayit, int Sutun) const {
    return fView->Value(Kayit, Sutun);
}

void TGridGorunumuBaglayici::SetDeger(int Kayit, int Sutun, const Variant& Value) {
    fView->SetValue(Kayit, Sutun, Value);
}

int TGridGorunumuBaglayici::OdakliKayit() const {
    return fView->FocusedRecordIndex();
}

void TGridGorunumuBaglayici::KaydaOdaklan(int Kayit) {
    fView->SetFocusedRecordIndex(Kayit);
}

void TGridGorunumuBaglayici::GuncellemeBaslat() {
    fView->BeginUpdate();
}

void TGridGorunumuBaglayici::GuncellemeBitir() {
    fView->EndUpdate();
}
