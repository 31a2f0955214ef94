#pragma once
// The lookup whose list is the child elements of one node of an XML document. The properties
// own the XML data set behind the list; the key and list field names become its text fields.
#include "core/db/MurvaXmlDataSet.h"
#include "platform/ui/EditLookup.h"

#include <memory>

namespace MurvaExpress {

class TvxXmlLookupProperties : public TcxLookupComboBoxProperties {
public:
    TvxXmlLookupProperties();
    ~TvxXmlLookupProperties() override;
    // A copy has a data set of its own on the same document and node, its fields built.
    TvxXmlLookupProperties(const TvxXmlLookupProperties& o);
    TvxXmlLookupProperties& operator=(const TvxXmlLookupProperties& o);
    std::unique_ptr<TcxCustomEditProperties> Clone() const override {
        return std::make_unique<TvxXmlLookupProperties>(*this);
    }
    QString KindName() const override { return QStringLiteral("XmlLookup"); }
    TcxCustomEdit* CreateEdit(QWidget* parent, bool inPlace) const override;
    QString GetDisplayText(const Variant& value) const override;

    TMurvaXMLDocument* XMLDocument() const { return fDataSet->XMLDocument(); }
    void SetXMLDocument(TMurvaXMLDocument* Value) { fDataSet->SetXMLDocument(Value); }
    QString XMLTabloDugumu() const { return fDataSet->XMLTabloDugumu; }
    void SetXMLTabloDugumu(const QString& Value) { fDataSet->XMLTabloDugumu = Value; }
    TMurvaXMLDataSet* DataSet() const { return fDataSet.get(); }

    // While the data set is closed or has no fields: one text field per key and list field name
    // (each once), then the data set opens on the document.
    void AlanlariOlustur() const;

private:
    std::unique_ptr<TMurvaXMLDataSet> fDataSet;
};

class TvxXmlLookup : public TcxLookupComboBox {
    Q_OBJECT
public:
    explicit TvxXmlLookup(QWidget* AOwner = nullptr, bool inPlace = false);
    TvxXmlLookup(std::unique_ptr<TvxXmlLookupProperties> p, QWidget* parent, bool inPlace);
    TvxXmlLookupProperties* Properties() const {
        return static_cast<TvxXmlLookupProperties*>(TcxCustomEdit::Properties());
    }
    TvxXmlLookupProperties* ActiveProperties() const { return Properties(); }

protected:
    void DoInitPopup() override;
};

} // namespace MurvaExpress
