/*
 * Translates the unit names of documents into unit codes and supplies the namespace prefixes that
 * UBL documents are built and read with. The unit look-up is a scan of a constant table in which
 * both sides are lowered by Turkish rules first. The prefix table is constant too, but putting it
 * in force changes the process-wide registry and the hook of the XML binding. That has to happen
 * before the binding names or registers UBL elements, and it lasts until the prefixes are removed.
 */
#include "einvoice/ubl/UBLYardimcilari.h"

#include "einvoice/ubl/UBLOnekKancasi.h"

#include <initializer_list>

namespace UBLYardimcilari {

namespace {

struct TBirimGrubu {
    // ASCII code, read as Latin-1; the names beside it are read as UTF-8, so this source has to
    // stay UTF-8 for names such as "Düzine" to match.
    const char* Kod;
    // The list does not own its names. Their arrays live as long as the table does because it is a
    // namespace-scope constant.
    std::initializer_list<const char*> Adlar;
};

// Groups in lookup order; a later matching group replaces the code of an earlier one.
const TBirimGrubu kBirimler[] = {
    {"NIU", {"Adet", "Tane", "Parti"}},
    {"AD", {"Byte"}},
    {"D61", {"Dakika"}},
    {"A49", {"Denye"}},
    {"DD", {"Derece"}},
    {"DLT", {"Desilitre"}},
    {"DMT", {"Desimetre"}},
    {"DMK", {"Desimetrekare"}},
    {"DC", {"Disk"}},
    {"DZN", {"Düzine"}},
    {"GFI", {"Fissile İzotop Gramı", "F.İzotop Gramı", "F. İzotop Gramı", "F.İzotop gr"}},
    {"INH", {"İnh"}},
    {"Z2", {"Kasa/Sandık", "Sandık"}},
    {"D66", {"Kaset"}},
    {"CH", {"Konteyner"}},
    {"ST", {"Sayfa"}},
    {"BG", {"Torba"}},
    {"DAY", {"Gün"}},
    {"MON", {"Ay"}},
    {"ANN", {"Yıl"}},
    {"HUR", {"Saat"}},
    {"D61", {"Dakika"}},
    {"D62", {"Saniye"}},
    {"C62", {"Adet (Unit)"}},
    {"PA", {"Paket"}},
    {"BX", {"Kutu", "Koli", "Teneke"}},
    {"MGM", {"mg", "Miligram"}},
    {"GRM", {"g", "Gr", "Gram"}},
    {"KGM", {"kg", "Kilogram"}},
    {"LTR", {"lt", "Litre"}},
    {"26", {"Ton"}},
    {"NT", {"Net Ton"}},
    {"GT", {"Grosston", "Groston", "Gross Ton"}},
    {"MMT", {"mm", "Milimetre", "Mili Metre"}},
    {"CMT", {"cm", "Santimetre", "Santi Metre"}},
    {"MTR", {"m", "Metre", "mt"}},
    {"KTM", {"km", "Kilometre", "Kilo Metre"}},
    {"KMK", {"km2", "kilometrekare", "kilometre kare", "kilo metre kare"}},
    {"MLT", {"ml", "Mililitre", "Mili Litre"}},
    {"MMQ", {"mm3", "Milimetreküp", "Milimetre Küp", "Mili Metre Küp"}},
    {"CMK", {"cm2", "Santimetrekare", "Santimetre kare", "santi metre kare"}},
    {"CMQ", {"cm3", "Santimetreküp", "Santimetre küp", "santi metre küp"}},
    {"MTK", {"m2", "Metrekare", "Metre Kare"}},
    {"MTQ", {"m3", "Metreküp", "Metre Küp"}},
    {"KJO", {"kJ", "Kilojoule", "Kilojoules", "Kilo Joule", "Kilo Joules"}},
    {"CLT", {"Cl", "Santilitre", "Santi Litre"}},
    {"KWH",
     {"Kilowatt/Saat", "Kilowatsaat", "KWS", "Kilowatt saat", "Kilo watt saat", "Kilowat Saat",
      "Kilowat/Saat"}},
    {"KWT", {"Kilowatt", "KW", "Kilowat", "Kilo Watt", "Kilo Wat"}},
    {"CCT", {"Ton B.T.Kap."}},
    {"D30", {"Brüt Kalori"}},
    {"D40", {"1000 lt", "Bin Litre", "Binlitre"}},
    {"LPA", {"Saf Alkol Lt"}},
    {"B32", {"Kg.M2"}},
    {"NCL", {"Hücre Adet"}},
    {"PR", {"Çift", "ÇFT", "ÇF", "ÇİF"}},
    {"R9", {"1000 m3", "Binm3", "Bin m3", "Bin MetreKüp", "Binmetreküp", "Bin Metre Küp"}},
    {"SET", {"Set"}},
    {"T3", {"1000 Adet", "Bin Adet", "Binadet"}},
};

} // namespace

QString KucukHarfTR(const QString& metin) {
    QString s = metin;
    s.replace(QChar(u'I'), QChar(u'ı'));
    s.replace(QChar(u'İ'), QChar(u'i'));
    return s.toLower();
}

QString BirimKoduBul(const QString& birimAdi) {
    const QString ad = KucukHarfTR(birimAdi); // no trimming: " kg" is not "kg"
    // Also the answer for an empty or unknown name, so a caller cannot tell those from "Adet".
    QString kod = QStringLiteral("NIU");
    for (const TBirimGrubu& g : kBirimler)
        for (const char* a : g.Adlar)
            if (KucukHarfTR(QString::fromUtf8(a)) == ad) {
                kod = QString::fromLatin1(g.Kod);
                // Leaves this group's names only; the scan goes on through the remaining groups.
                break;
            }
    return kod;
}

// Built at the first call and kept for the life of the process, so the reference stays valid.
// Prefixes must differ, or UBLOnekEkle throws EOnekTekrari. They also serve as class name
// suffixes: a class ending in "_cbc" gets the namespace listed under cbc.
const std::vector<std::pair<QString, QString>>& UBLIsimAlanlari() {
    static const std::vector<std::pair<QString, QString>> tablo = {
        {QStringLiteral("cac"),
         QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2")},
        {QStringLiteral("xades"), QStringLiteral("http://uri.etsi.org/01903/v1.3.2#")},
        {QStringLiteral("udt"),
         QStringLiteral("urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2")},
        {QStringLiteral("cbc"),
         QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2")},
        {QStringLiteral("ccts"), QStringLiteral("urn:un:unece:uncefact:documentation:2")},
        {QStringLiteral("ubltr"),
         QStringLiteral(
             "urn:oasis:names:specification:ubl:schema:xsd:TurkishCustomizationExtensionComponents")},
        {QStringLiteral("qdt"),
         QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:QualifiedDataTypes-2")},
        {QStringLiteral("ext"),
         QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2")},
        {QStringLiteral("ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#")},
        {QStringLiteral("xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")},
        {QStringLiteral("ns8"),
         QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:ApplicationResponse-2")},
    };
    return tablo;
}

void UBLIsimAlanlariniEkle() {
    // Must come first: UBLOnekEkle throws while no registry is started. Starting also empties the
    // registry, so a repeated call does not fail on its own earlier prefixes.
    UBLOnekKancasi::UBLOnekKancasiKur();
    for (const auto& [onek, uri] : UBLIsimAlanlari())
        UBLOnekKancasi::UBLOnekEkle(onek, uri);
}

// Empties the registry for the whole process, so no other user of the UBL binding may still depend
// on it. A different hook installed since then stays in place.
void UBLIsimAlanlariniKaldir() {
    UBLOnekKancasi::UBLOnekKancasiKaldir();
}

} // namespace UBLYardimcilari
