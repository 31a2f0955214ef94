#include "ui/framework/VxXmlLookup.h"

namespace MurvaExpress {

TvxXmlLookupProperties::TvxXmlLookupProperties() : fDataSet(std::make_unique<TMurvaXMLDataSet>()) {
    ImmediatePost = true;
    IncrementalFiltering = true;
    ListSource = fDataSet.get();
}

TvxXmlLookupProperties::~TvxXmlLookupProperties() {
    // The lookup's cache watches the data set: detach it before the data set goes.
    ListSource = nullptr;
    fDataSet->SetXMLDocument(nullptr);
}

TvxXmlLookupProperties::TvxXmlLookupProperties(const TvxXmlLookupProperties& o)
    : TcxLookupComboBoxProperties(o), fDataSet(std::make_unique<TMurvaXMLDataSet>()) {
    ListSource = fDataSet.get();
    fDataSet->Assign(*o.fDataSet);
    AlanlariOlustur();
}

TvxXmlLookupProperties& TvxXmlLookupProperties::operator=(const TvxXmlLookupProperties& o) {
    if (this == &o) return *this;
    TMurvaXMLDataSet* kendi = fDataSet.get();
    TcxLookupComboBoxProperties::operator=(o);
    ListSource = kendi;
    fDataSet->Close();
    fDataSet->Assign(*o.fDataSet);
    AlanlariOlustur();
    return *this;
}

TcxCustomEdit* TvxXmlLookupProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TvxXmlLookup(std::make_unique<TvxXmlLookupProperties>(*this), parent, inPlace);
}

QString TvxXmlLookupProperties::GetDisplayText(const Variant& value) const {
    // A grid cell asks before any drop-down: the list is built for it.
    if (fDataSet->Active() && fDataSet->FieldCount() == 0) AlanlariOlustur();
    return TcxLookupComboBoxProperties::GetDisplayText(value);
}

void TvxXmlLookupProperties::AlanlariOlustur() const {
    TMurvaXMLDataSet* ds = fDataSet.get();
    if (ds->Active() && ds->FieldCount() > 0) return;
    if (ds->Active()) ds->Close();
    while (ds->Fields().Count() > 0)
        ds->RemoveField(ds->Fields()[0]);
    ds->FieldDefs().Clear();
    const QStringList adlar =
        KeyFieldNames.split(u';', Qt::SkipEmptyParts) + ListFieldNames.split(u';', Qt::SkipEmptyParts);
    for (const QString& a : adlar) {
        const QString ad = a.trimmed();
        if (ad.isEmpty() || ds->FindField(ad)) continue;
        ds->AddField(ad, ftString, 0);
    }
    if (ds->XMLDocument() && ds->XMLDocument()->Active()) ds->Open();
}

TvxXmlLookup::TvxXmlLookup(QWidget* AOwner, bool inPlace)
    : TvxXmlLookup(std::make_unique<TvxXmlLookupProperties>(), AOwner, inPlace) {}

TvxXmlLookup::TvxXmlLookup(std::unique_ptr<TvxXmlLookupProperties> p, QWidget* parent, bool inPlace)
    : TcxLookupComboBox(std::move(p), parent, inPlace) {}

void TvxXmlLookup::DoInitPopup() {
    Properties()->AlanlariOlustur();
    TcxLookupComboBox::DoInitPopup();
}

} // namespace MurvaExpress
