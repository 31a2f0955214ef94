#include "ui/framework/VxFilterLookup.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/types/Exception.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/VxFilterHesapKodu.h"
#include "ui/framework/VxLookupGrid.h"
#include "ui/framework/VxXmlLookup.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace MurvaExpress {

// ---- the rows the typing filter leaves ----------------------------------------------------------

// The list's rows through the typing filter: an index of source rows, built once per keystroke.
class TvxFilterLookup::TSuzulmusListe : public QAbstractTableModel {
public:
    TSuzulmusListe(TDataSetModel* kaynak, QObject* parent) : QAbstractTableModel(parent), fKaynak(kaynak) {
        connect(kaynak, &QAbstractItemModel::modelReset, this, [this] { Yenile(); });
        connect(kaynak, &QAbstractItemModel::rowsRemoved, this, [this] { Yenile(); });
        connect(kaynak, &QAbstractItemModel::layoutChanged, this, [this] { Yenile(); });
        // Rows fetched or added while every row shows are added as they come.
        connect(kaynak, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int ilk, int son) {
                    if (fKilit > 0 || !fHepsi || ilk != fSayi) return Yenile();
                    beginInsertRows({}, ilk, son);
                    fSayi = fKaynak->rowCount();
                    endInsertRows();
                });
        connect(kaynak, &QAbstractItemModel::dataChanged, this, [this] {
            if (fKilit == 0 && rowCount() > 0)
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        });
    }
    void Yenile() {
        if (fKilit > 0) {
            fBekleyen = true;
            return;
        }
        beginResetModel();
        fHepsi = true;
        fSatirlar.clear();
        fSayi = fKaynak->rowCount();
        endResetModel();
    }
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : fHepsi ? fSayi : int(fSatirlar.size());
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : fKaynak->columnCount();
    }
    bool canFetchMore(const QModelIndex& p) const override { return fHepsi && fKaynak->canFetchMore(p); }
    void fetchMore(const QModelIndex& p) override { fKaynak->fetchMore(p); }
    QVariant data(const QModelIndex& ix, int role) const override {
        return fKaynak->data(fKaynak->index(KaynakSatiri(ix.row()), ix.column()), role);
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        return o == Qt::Horizontal ? fKaynak->headerData(s, o, role) : QVariant();
    }
    void Kilit(bool k) {
        fKilit += k ? 1 : -1;
        if (fKilit > 0 || !fBekleyen) return;
        fBekleyen = false;
        Yenile();
    }
    int KaynakSatiri(int r) const {
        return fHepsi ? r : (r >= 0 && r < int(fSatirlar.size()) ? fSatirlar[r] : -1);
    }
    int Satir(int kaynak) const {
        if (fHepsi) return kaynak;
        const auto it = std::lower_bound(fSatirlar.begin(), fSatirlar.end(), kaynak);
        return it != fSatirlar.end() && *it == kaynak ? int(it - fSatirlar.begin()) : -1;
    }
    // The first shown row (in record order) with a column equal to the text in Turkish upper case:
    // an equal text also holds the typed text, so only the rows the filter left can be it.
    int IlkTamEslesen(const QString& BuyukMetin, const QList<TField*>& alanlar) const {
        TDataSet* ds = fKaynak->dataSet();
        if (!ds || !ds->Active()) return -1;
        const int n = rowCount();
        for (int i = 0; i < n; ++i) {
            TDataSet::TRowScope kapsam(ds, KaynakSatiri(i));
            for (TField* f : alanlar)
                if (Donusumler::BuyukHarfTR(f->DisplayText()) == BuyukMetin) return KaynakSatiri(i);
        }
        return -1;
    }
    void Suz(const TvxListeSuzgeci& suzgec, const QList<TField*>& alanlar) {
        beginResetModel();
        fSatirlar.clear();
        fHepsi = suzgec.Bos();
        fSayi = fKaynak->rowCount();
        if (!fHepsi) {
            TDataSet* ds = fKaynak->dataSet();
            const int n = ds && ds->Active() ? ds->RecordCount() : 0;
            QStringList metinler;
            for (int r = 0; r < n; ++r) {
                TDataSet::TRowScope kapsam(ds, r);
                metinler.clear();
                for (TField* f : alanlar)
                    metinler << f->DisplayText();
                if (suzgec.Uyar(metinler)) fSatirlar.push_back(r);
            }
        }
        endResetModel();
    }

private:
    TDataSetModel* fKaynak;
    std::vector<int> fSatirlar;
    bool fHepsi = true;
    int fSayi = 0; // the rows shown while every row shows
    int fKilit = 0;
    bool fBekleyen = false;
};

// ---- properties ---------------------------------------------------------------------------------

namespace {

QString Metni(const Variant& v) {
    return Donusumler::VarMetin(v);
}

} // namespace

TvxFilterLookupProperties::TvxFilterLookupProperties() {
    LookupVarsayilanlari(*this);
}

TcxCustomEdit* TvxFilterLookupProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TvxFilterLookup(std::make_unique<TvxFilterLookupProperties>(*this), parent, inPlace);
}

void TvxFilterLookupProperties::Assign(const TvxFilterLookupProperties& Kaynak) {
    const TvxFilterLookupSecimDegisti secim = OnSecimDegisti;
    *this = Kaynak;
    OnSecimDegisti = secim;
}

bool TvxFilterLookupProperties::SetAciklamaAlani(QWidget* Alan) {
    if (Alan && !qobject_cast<TcxCustomEdit*>(Alan)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Seçtiğiniz alana açıklama yazılamaz.")), QString(), Kitaplik::mrDikkat1,
            {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    fAciklamaEditoru = Alan;
    fAciklamaSutunu = nullptr;
    return true;
}

void TvxFilterLookupProperties::SetAciklamaAlani(TcxGridColumn* Sutun) {
    fAciklamaSutunu = Sutun;
    fAciklamaEditoru = nullptr;
}

int TvxFilterLookupProperties::AnahtarSutunNo() const {
    const auto alanlar = ListFields();
    for (int i = 0; i < alanlar.size(); ++i)
        if (alanlar[i]->FieldName().toUpper() == KeyFieldNames.toUpper()) return i;
    return -1;
}

TField* TvxFilterLookupProperties::GridSutunBul(const QString& FieldName) const {
    for (TField* f : ListFields())
        if (f->FieldName().toUpper() == FieldName.toUpper()) return f;
    return nullptr;
}

int TvxFilterLookupProperties::KayitBul(const Variant& Deger, bool AnahtarIle) const {
    const QString aranan = Metni(Deger);
    if (aranan.isEmpty() || !ListAlive() || !ListSource->Active()) return -1;
    TField* f = nullptr;
    if (AnahtarIle && !KeyFieldNames.isEmpty())
        f = ListSource->FindField(KeyFieldNames);
    else if (!AnahtarIle && !ListFieldNames.isEmpty())
        f = ListField();
    else if (!ListFields().isEmpty())
        f = ListFields().first();
    if (!f) return -1;
    const int n = ListSource->RecordCount();
    for (int r = 0; r < n; ++r) {
        TDataSet::TRowScope kapsam(ListSource, r);
        if (Metni(f->AsVariant()) == aranan) return r;
    }
    return -1;
}

int TvxFilterLookupProperties::FindByTextTR(const QString& Metin, int GosterilenKayitSayisi) const {
    const auto alanlar = ListFields();
    return TurkceMetinleKayitBul(
        RowCount(), int(alanlar.size()),
        [&](int r, int c) {
            TDataSet::TRowScope kapsam(ListSource, r);
            return alanlar[c]->DisplayText();
        },
        Metin, GosterilenKayitSayisi);
}

Variant TvxFilterLookupProperties::SatirDegeri(int Satir, const QString& SutunAdi) const {
    TField* f = GridSutunBul(SutunAdi);
    if (!f || Satir < 0 || Satir >= RowCount()) return Variant::null();
    TDataSet::TRowScope kapsam(ListSource, Satir);
    return f->AsVariant();
}

Variant TvxFilterLookupProperties::SutunDegeri(const QString& SutunAdi, const TcxCustomEdit* Sahip) const {
    Variant deger = Variant::null();
    if (SahipSutun) {
        TcxGridTableView* v = SahipSutun->GridView();
        const int odak = v ? v->FocusedRecordIndex() : -1;
        if (odak < 0 || odak >= v->RecordCount()) return Variant::null();
        try {
            deger = v->Value(odak, SahipSutun->Index());
        } catch (const std::exception&) {
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Post Edilmemiş grid satırı üzerinden işlem yapılamaz. Satır=") +
                        QString::number(odak)),
                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                nullptr);
            return Variant::null();
        }
    } else if (Sahip) {
        deger = Sahip->EditValue();
    }
    return SatirDegeri(FindByKey(deger), SutunAdi);
}

void TvxFilterLookupProperties::AciklamayiGuncelle(const Variant& EditingValue, int ItemIndex,
                                                   const TcxCustomEdit* Sahip) const {
    if (!AciklamaAlaniVar() || AciklamaAlanAdi.isEmpty()) return;
    QString yeni;
    if (!Metni(EditingValue).isEmpty() && ItemIndex >= 0)
        yeni = Metni(SatirDegeri(ItemIndex, AciklamaAlanAdi));
    (void)Sahip;

    auto* editor = qobject_cast<TcxCustomEdit*>(fAciklamaEditoru.data());
    TcxGridTableView* v = fAciklamaSutunu ? fAciklamaSutunu->GridView() : nullptr;
    const int odak = v ? v->FocusedRecordIndex() : -1;
    QString simdiki;
    if (editor)
        simdiki = editor->EditText();
    else if (v && odak >= 0)
        simdiki = v->DisplayText(odak, fAciklamaSutunu->Index());

    if (simdiki != yeni) {
        bool onay = !AciklamaDegisiklikUyarisi || simdiki.trimmed().isEmpty();
        if (!onay)
            onay = Kitaplik::EkranArayuzu().MesajPenceresi(
                       Variant(u'"' + simdiki + QStringLiteral("\" olan açıklama \"") + yeni +
                               QStringLiteral("\" olarak değiştirilecektir, onaylıyor musunuz ?")),
                       QStringLiteral("DİKKAT !"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                       Kitaplik::dgHayir, nullptr) == Kitaplik::dgEvet;
        if (onay) {
            if (editor) {
                editor->SetEditValue(yeni.isEmpty() ? Variant::null() : Variant(yeni));
            } else if (v && odak >= 0) {
                v->BeginUpdate();
                v->SetValue(odak, fAciklamaSutunu->Index(), Variant(yeni));
                v->EndUpdate();
            }
        }
    }
    // A label or text shown as the description is visible only with a text.
    if (editor && (qobject_cast<TcxLabel*>(editor) || qobject_cast<TcxCustomTextEdit*>(editor)))
        KontrolGorunur(editor, !editor->EditText().isEmpty());
}

void TvxFilterLookupProperties::DoldurmaKilidi(bool Kilitle) {
    if (fSahip.Editor) fSahip.Editor->ListeKilidi(Kilitle);
}

TvxMemData* TvxFilterLookupProperties::GridDoldurmaTablosu() const {
    return ListAlive() ? dynamic_cast<TvxMemData*>(ListSource) : nullptr;
}

Variant TvxFilterLookupProperties::AnahtarTurunde(const Variant& Deger) const {
    if (Metni(Deger).isEmpty() || !ListAlive() || ListSource->FieldCount() == 0 ||
        KeyFieldNames.contains(u';'))
        return Deger;
    TField* f = ListSource->FindField(KeyFieldNames);
    if (!f) return Deger;
    switch (f->DataType()) {
    case ftSmallint:
    case ftWord:
    case ftAutoInc:
    case ftShortint:
    case ftByte:
    case ftInteger:
        return Variant(Donusumler::VarTamsayiMetinden(Deger));
    case ftFloat:
    case ftBCD:
        return Variant(Donusumler::VarTamsayi(Deger));
    case ftCurrency:
        return Variant(Donusumler::VarPara(Deger));
    case ftLargeint:
        return Variant(int64_t(Donusumler::VarInt64(Deger)));
    default:
        return Deger;
    }
}

bool TvxFilterLookupProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.isEmpty()) {
        value = Variant::null();
        return true;
    }
    const int r = KayitBul(Variant(text), false);
    // Text the checks accepted without a row (a new item, an account found outside the list)
    // stays the value, in the key's type.
    value = r >= 0 ? KeyOf(r) : AnahtarTurunde(Variant(text));
    (void)error;
    return true;
}

void TvxFilterLookupProperties::ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                                                     TcxCustomEdit* edit) const {
    if (OnValidate) OnValidate(edit, DisplayValue, ErrorText, Error);
    if (Error) return;
    const QString metin = Metni(DisplayValue);
    if (metin.isEmpty() || !ListeKontroluYapilir()) return;
    if (KayitBul(DisplayValue, false) >= 0) return;
    if (edit && KayitBul(Variant(edit->EditText()), false) >= 0) return;
    Error = true;
    ErrorText = metin + QStringLiteral(" değeri geçersizdir.");
    if (OnYeniOgeEkle) {
        bool eklendi = false;
        OnYeniOgeEkle(edit, DisplayValue, eklendi);
        if (eklendi) Error = false;
        ErrorText.clear();
    } else if (!ValidationOptions.RaiseException) {
        ErrorText.clear();
    }
}

// ---- the editor ---------------------------------------------------------------------------------

TvxFilterLookup::TvxFilterLookup(QWidget* AOwner, bool inPlace)
    : TvxFilterLookup(std::make_unique<TvxFilterLookupProperties>(), AOwner, inPlace) {}

TvxFilterLookup::TvxFilterLookup(std::unique_ptr<TvxFilterLookupProperties> p, QWidget* parent, bool inPlace)
    : TvxLookupComboBox(std::move(p), parent, inPlace) {
    Properties()->fSahip.Editor = this;
    connect(LineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { DoChange(t); });
    connect(this, &TcxCustomEdit::editValueChanged, this, [this] { DoEditValueChanged(); });
}

TvxFilterLookup::~TvxFilterLookup() = default;

QString TvxFilterLookup::Text() const {
    return Donusumler::VarMetin(EditValue());
}

void TvxFilterLookup::SetText(const QString& Value) {
    SetEditValue(Variant(Value));
}

void TvxFilterLookup::ListeyiDoldur(bool SadeceBossa) {
    auto* p = Properties();
    if (!p->ListAlive()) return;
    const bool kilit = LineEdit()->signalsBlocked();
    LineEdit()->blockSignals(true);
    ListeyiGerekirseDoldur(p->ListSource, SadeceBossa, p);
    LineEdit()->blockSignals(kilit);
}

void TvxFilterLookup::SetEditValue(const Variant& Value) {
    const QString eski = Donusumler::VarMetin(EditValue());
    if (fSuzulmus) FilterPopup(QString());
    if (Value.isNullOrEmpty())
        ListeyiDoldur(true);
    else if (fListe)
        fListe->clearSelection();
    // The description is written once below, not again by the value-changed handling.
    fDegerYaziliyor = true;
    TvxLookupComboBox::SetEditValue(Value);
    fDegerYaziliyor = false;
    if (Donusumler::VarMetin(Value) != eski) Properties()->AciklamayiGuncelle(EditValue(), ItemIndex(), this);
}

void TvxFilterLookup::SetItemIndex(int Index) {
    if (Index >= 0) ListeyiDoldur(true);
    TvxLookupComboBox::SetItemIndex(Index);
}

void TvxFilterLookup::Temizle() {
    SelectAll();
    LockChangeEvents(true);
    SetEditText(QString());
    Properties()->AciklamayiGuncelle(Variant::null(), -1, this);
    LockChangeEvents(false);
    SetModified(true);
    PostEditValue();
}

void TvxFilterLookup::AciklamayiGuncelle(const QString&) {
    Properties()->AciklamayiGuncelle(EditValue(), ItemIndex(), this);
}

void TvxFilterLookup::DoEditValueChanged() {
    const bool listeden = fListedenSecildi;
    fListedenSecildi = false;
    auto* p = Properties();
    if (p->AciklamaAlaniVar() && !fDegerYaziliyor) p->AciklamayiGuncelle(EditValue(), ItemIndex(), this);
    if (p->OnSecimDegisti) p->OnSecimDegisti(this, p->SutunDegeri(p->AciklamaAlanAdi, this));
    // Enter once the choice is posted and the list closed, with the focus back in the editor, so
    // the screen's Enter handling moves on from here.
    if (p->EnterIleHizliGec && listeden) QTimer::singleShot(0, this, [this] { HizliGec(); });
}

void TvxFilterLookup::HizliGec() {
    if (!isVisible()) return;
    if (DroppedDown() || QApplication::activeWindow() != window()) {
        fEnterBekliyor = true; // the window gets the focus back first
        return;
    }
    fEnterBekliyor = false;
    // The user has gone on to another field since the choice: the focus stays where it went.
    QWidget* odak = QApplication::focusWidget();
    if (odak && odak != this && !isAncestorOf(odak)) return;
    LineEdit()->setFocus(Qt::OtherFocusReason);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(LineEdit(), &enter);
}

bool TvxFilterLookup::eventFilter(QObject* o, QEvent* e) {
    if (fEnterBekliyor && o == LineEdit() && e->type() == QEvent::FocusIn) {
        // Only the focus given back with the window moves on; a later click or Tab into the
        // field is the user's own coming back, not the choice's.
        fEnterBekliyor = false;
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(e)->reason();
        if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason ||
            neden == Qt::OtherFocusReason)
            QTimer::singleShot(0, this, [this] { HizliGec(); });
    }
    return TvxLookupComboBox::eventFilter(o, e);
}

void TvxFilterLookup::DoChange(const QString& Metin) {
    if (ReadOnly()) return;
    // Clearing the text of a closed editor does not open the list (Enter would choose from it).
    if (!DroppedDown() && Metin.isEmpty()) return;
    if (!DroppedDown()) DropDown();
    FilterPopup(Metin);
    if (!fSuzulmus || GosterilenSatirSayisi() == 0) return;
    // The row whose text the typed text is, else the first row shown.
    const int r = fSuzulmus->IlkTamEslesen(Donusumler::BuyukHarfTR(Metin), Properties()->ListFields());
    SetPopupRow(r >= 0 ? r : fSuzulmus->KaynakSatiri(0));
}

void TvxFilterLookup::FilterPopup(const QString& text) {
    if (!fSuzulmus) return;
    TvxListeSuzgeci s;
    s.Ayarla(text, false);
    fSuzulmus->Suz(s, Properties()->ListFields());
}

void TvxFilterLookup::PropertiesChanged() {
    TvxLookupComboBox::PropertiesChanged();
    Properties()->fSahip.Editor = this; // properties copied in are this editor's now
}

void TvxFilterLookup::ListeKilidi(bool Kilitle) {
    if (fSuzulmus) fSuzulmus->Kilit(Kilitle);
}

int TvxFilterLookup::GosterilenSatirSayisi() const {
    return fSuzulmus ? fSuzulmus->rowCount() : Properties()->RowCount();
}

QWidget* TvxFilterLookup::CreatePopupContent() {
    fListe = new QTableView;
    fListe->setFrameShape(QFrame::NoFrame);
    fListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    fListe->setSelectionMode(QAbstractItemView::SingleSelection);
    fListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fListe->setAlternatingRowColors(true);
    fListe->setShowGrid(false);
    fListe->setWordWrap(false);
    fListe->verticalHeader()->hide();
    fListe->verticalHeader()->setDefaultSectionSize(fListe->fontMetrics().height() + 6);
    fListe->horizontalHeader()->setHighlightSections(false);
    fListe->horizontalHeader()->setStretchLastSection(true);
    fKaynak = new TDataSetModel(nullptr, fListe);
    fSuzulmus = new TSuzulmusListe(fKaynak, fListe);
    fListe->setModel(fSuzulmus);
    auto sec = [this] { CloseUp(true); };
    connect(fListe, &QTableView::clicked, this, sec);
    connect(fListe, &QTableView::activated, this, sec);
    TuslariMetneYonlendir(fListe, LineEdit());
    return fListe;
}

QSize TvxFilterLookup::PopupSize() const {
    const int satir = qMax(1, qMin(Properties()->DropDownRows, GosterilenSatirSayisi()));
    int h = satir * fListe->verticalHeader()->defaultSectionSize() + 2;
    if (fListe->horizontalHeader()->isVisible()) h += fListe->horizontalHeader()->sizeHint().height();
    int w = 0;
    for (int c = 0; c < fSuzulmus->columnCount(); ++c)
        if (!fListe->isColumnHidden(c)) w += fListe->columnWidth(c);
    if (GosterilenSatirSayisi() > satir) w += fListe->verticalScrollBar()->sizeHint().width();
    const int enAz = Properties()->DropDownWidth > 0 ? Properties()->DropDownWidth : width();
    return {qMax(w + 4, enAz) + 2, h + 2};
}

void TvxFilterLookup::DoInitPopup() {
    ListeyiDoldur(false);
    auto* p = Properties();
    TDataSet* liste = p->ListAlive() ? p->ListSource : nullptr;
    if (fKaynak->dataSet() != liste) fKaynak->setDataSet(liste);
    FilterPopup(QString());
    const auto alanlar = p->ListFields();
    for (int c = 0; c < fKaynak->columnCount(); ++c)
        fListe->setColumnHidden(c, !alanlar.contains(fKaynak->fieldAt(c)));
    auto* baslik = fListe->horizontalHeader();
    for (int i = 0; i < alanlar.size(); ++i) {
        const int c = fKaynak->columnOf(alanlar[i]);
        if (c >= 0) baslik->moveSection(baslik->visualIndex(c), i);
    }
    baslik->setVisible(p->ShowHeader && alanlar.size() > 1);
    if (GosterilenSatirSayisi() <= 2000) fListe->resizeColumnsToContents();
    const int r = p->FindByKey(EditValue());
    SetPopupRow(r >= 0 ? r : (p->RowCount() > 0 ? 0 : -1));
}

void TvxFilterLookup::DoCloseUp(bool accept) {
    fListedenSecildi = accept;
    TvxLookupComboBox::DoCloseUp(accept);
    if (!accept) fListedenSecildi = false;
}

int TvxFilterLookup::PopupRow() const {
    if (!fListe || !fListe->currentIndex().isValid()) return -1;
    return fSuzulmus->KaynakSatiri(fListe->currentIndex().row());
}

void TvxFilterLookup::SetPopupRow(int row) {
    if (!fListe || row < 0) return;
    const int satir = fSuzulmus->Satir(row);
    if (satir < 0) return;
    int c = 0;
    while (c < fSuzulmus->columnCount() && fListe->isColumnHidden(c))
        ++c;
    const QModelIndex ix = fSuzulmus->index(satir, c);
    fListe->setCurrentIndex(ix);
    fListe->scrollTo(ix);
}

bool TvxFilterLookup::DoEditKeyDown(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && DroppedDown()) {
        CloseUp(false);
        return true;
    }
    // The platform's key handling may raise on a list in the middle of a change: never past here.
    try {
        return TvxLookupComboBox::DoEditKeyDown(e);
    } catch (const std::exception&) {
        return true;
    }
}

void LookupOzellikSiniflariniKaydet() {
    // The text before the bar is the registered name, the rest its description.
    const auto kaydet = [](const QString& Metin, EditRepository::Factory Uretici) {
        EditRepository::Register(Metin.section(u'|', 0, 0), Metin.section(u'|', 1), std::move(Uretici));
    };
    kaydet(QStringLiteral("FilterLookup|Filtre özellikli LookupComboBox girişi."),
           [] { return std::make_unique<TvxFilterLookupProperties>(); });
    kaydet(QStringLiteral("FilterHesapKodu|Filtre özellikli HesapKodu girişi."),
           [] { return std::make_unique<TvxFilterHesapKoduProperties>(); });
    kaydet(QStringLiteral("FilterKimlikNo|Filtre özellikli T.C./Vergi Kimlik No girişi."),
           [] { return std::make_unique<TvxFilterKimlikNoProperties>(); });
    kaydet(QStringLiteral("LookupGrid|Filtre özellikli Lookup Grid"),
           [] { return std::make_unique<TvxLookupGridProperties>(); });
    kaydet(QStringLiteral("XmlLookup|XML Document Bağlantılı Lookup"),
           [] { return std::make_unique<TvxXmlLookupProperties>(); });
}

namespace {
// Registered with the lookups themselves: whatever places one can also choose the kinds by name.
const bool kLookupOzellikleriKayitli = (LookupOzellikSiniflariniKaydet(), true);
} // namespace

} // namespace MurvaExpress
