#pragma once
// A list held in an XML document shown as a read-only data set: each child element of one node is
// a record, and each field reads the text of the record's child element of the same name.
// The document opens and closes the data sets registered on it with its own activity.
#include "platform/data/DataSet.h"
#include "platform/types/Exception.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

class TMurvaXMLDataSet;

class EMurvaXmlDatasetError : public Exception {
public:
    using Exception::Exception;
};

// A document that cannot be read: malformed, too large, or its file missing.
class EXMLBelgeHatasi : public Exception {
public:
    using Exception::Exception;
};

class TMurvaXMLDocument {
public:
    TMurvaXMLDocument();
    ~TMurvaXMLDocument();
    TMurvaXMLDocument(const TMurvaXMLDocument&) = delete;
    TMurvaXMLDocument& operator=(const TMurvaXMLDocument&) = delete;

    // The document's text (used when set), else the file, read by the safe reader (xml::ReadDocument:
    // no network, a document type declaration refused) up to MaksimumBoyut bytes.
    QByteArray XML() const { return fXML; }
    void SetXML(const QByteArray& Value) { fXML = Value; }
    void SetXML(const QString& Value) { fXML = Value.toUtf8(); }
    QString FileName;
    int64_t MaksimumBoyut = int64_t(64) * 1024 * 1024;
    int Tag = 0;

    bool Active() const { return fDoc != nullptr; }
    // Parses (EXMLBelgeHatasi when it cannot; the document stays inactive) and opens every
    // registered data set that is closed; deactivating closes them first.
    void SetActive(bool Value);
    // The encoding the document declares, lower-cased ("" when it declares none).
    QString Encoding() const;

    void RegisterDataset(TMurvaXMLDataSet* Dataset);
    void UnRegisterDataset(TMurvaXMLDataSet* Dataset);
    const std::vector<TMurvaXMLDataSet*>& BagliDatasetler() const { return fBagliDatasetler; }
    void BeginUpdate();
    void EndUpdate();

    _xmlDoc* Belge() const { return fDoc; }

private:
    QByteArray fXML;
    _xmlDoc* fDoc = nullptr;
    std::vector<TMurvaXMLDataSet*> fBagliDatasetler;
    int fUpdateCount = 0;
    bool fYokEdiliyor = false;
};

class TMurvaXMLDataSet : public TDataSet {
public:
    TMurvaXMLDataSet();
    ~TMurvaXMLDataSet() override;

    TMurvaXMLDocument* XMLDocument() const { return fXMLDocument; }
    void SetXMLDocument(TMurvaXMLDocument* Value);
    // Path of the node whose children are the records: "Liste", or "Liste\Kayitlar" ("/" too).
    QString XMLTabloDugumu;

    // From another XML data set: its document and node path.
    void Assign(const TMurvaXMLDataSet& Source);

    // With a document (or to close): finds the node and opens only when it exists. Activating
    // without a document does nothing.
    void SetActive(bool Value) override;
    bool CanModify() const override { return false; }
    // 1 while there is no record to stand on.
    int RecNo() const override;

    // The records' node for the path on the document; none when the document is inactive or a
    // part of the path is missing.
    _xmlNode* DugumBul() const;

protected:
    void InternalOpen() override;
    int InternalFetch(int maxRows) override;
    void InternalClose() override;

private:
    friend class TMurvaXMLDocument;
    void BelgeSilindi(); // the document is going away

    TMurvaXMLDocument* fXMLDocument = nullptr;
    _xmlNode* fTabloDugumu = nullptr;
    std::vector<_xmlNode*> fKayitlar;
    size_t fSiradaki = 0;
};
