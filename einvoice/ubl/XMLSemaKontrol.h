#pragma once
// XML schema (XSD) validation of invoice texts on libxml2, with the two-verdict result record that
// the sending and file commands read. Schema imports and includes are read from local files only.
#include <QString>

namespace XMLSemaKontrol {

struct TXMLSemaKontrolSonucu {
    bool Basarili = false; // true only when the document was validated and accepted
    QString Hata6;         // first verdict: empty when valid
    QString Hata4;         // second verdict (one engine here: the same as the first)
    QString Hata6ve4;      // both verdicts in one text
};

// Validates `xmlMetni` against the schema file `xsdDosyasi` for `hedefIsimAlani`. No error escapes.
void XMLSemaDogrula(const QString& xmlMetni, const QString& xsdDosyasi, const QString& hedefIsimAlani,
                    TXMLSemaKontrolSonucu& sonuc);

// One validation: empty text when the document is valid, otherwise the reason and its position.
// A schema that cannot be loaded, or whose target namespace differs, raises XMLBaglama::EXMLHata.
QString XMLSemaDogrulaLibxml2(const QString& xmlMetni, const QString& xsdDosyasi,
                              const QString& hedefIsimAlani);

// Folder of the UBL-TR schema package (default: "eFatura/xsdrt" in the program's data folder).
QString XSDKlasoru();
void XSDKlasoruAyarla(const QString& klasor);
// The invoice schema in that folder: "maindoc/UBL-Invoice-2.1.xsd".
QString FaturaSemaDosyasi();

} // namespace XMLSemaKontrol
