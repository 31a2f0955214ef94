// The XML design document: writing and reading of a designer's tables, views and procedures.
#include "core/schema/VeriTasarimi.h"
#include "platform/xml/XmlReader.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>
#include <map>
#include <memory>
#include <vector>

namespace VeriTasarimi {

namespace {

// Borrows the bytes of b without copying: the result is valid only while b lives. A temporary as
// argument lasts to the end of the full expression, which is enough for a single libxml call.
const xmlChar* X(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

void KutuphaneyiHazirla() {
    xml::InitLibrary();
}

// Code and SQL texts: every line followed by CR LF.
QString SatirlariBirlestir(const TStringList& Satirlar) {
    // The lines "a" and "b" give "a\r\nb\r\n"; an empty list gives empty text. A list holding one
    // empty line gives "\r\n", which is why TabloYaz tests trigger code with BosMetin and not with
    // isEmpty.
    QString r;
    for (const QString& s : Satirlar.items())
        r += s + QStringLiteral("\r\n");
    return r;
}

// Everything up to U+0020 counts as blank, control characters included. A no-break space (U+00A0)
// counts as text.
bool BosMetin(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0x20) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing

[[noreturn]] void YazmaHatasi(const QString& Ayrinti) {
    throw EVeriTasarimiHatasi(QStringLiteral("Veri tasarımı yazılamadı: %1").arg(Ayrinti));
}

// A character XML 1.0 cannot carry would make the written document unreadable.
void MetniDenetle(const QString& Metin, const QString& Yer) {
    // Checked by code point, not by QChar, so a character above U+FFFF is judged whole and not as
    // two surrogates. Tab, LF and CR are the only characters below U+0020 let through; U+0001, for
    // example, is reported as "U+0001" with Yer telling where it stands.
    for (char32_t c : Metin.toUcs4()) {
        const bool gecerli = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (!gecerli)
            YazmaHatasi(QStringLiteral("%1 metninde XML belgesine yazılamayan bir karakter (U+%2) var.")
                            .arg(Yer)
                            .arg(uint(c), 4, 16, QLatin1Char('0')));
    }
}

// Wraps a libxml2 text writer that writes into a memory buffer. Callers pair each OgeAc or
// AdliOgeAc with an OgeKapat, write values with Metin in between, and call Bitir once at the end
// to get the bytes. A libxml failure surfaces as an exception through Denetle, so callers check no
// results.
class Yazici {
public:
    Yazici() {
        KutuphaneyiHazirla();
        fBuffer = xmlBufferCreate();
        fWriter = fBuffer ? xmlNewTextWriterMemory(fBuffer, 0) : nullptr;
        if (!fWriter) YazmaHatasi(QStringLiteral("XML yazıcısı oluşturulamadı."));
        // Indentation puts whitespace between the elements; Ogeler skips it again on reading
        // because it is blank.
        Denetle(xmlTextWriterSetIndent(fWriter, 1));
        Denetle(xmlTextWriterSetIndentString(fWriter, reinterpret_cast<const xmlChar*>("  ")));
        Denetle(xmlTextWriterStartDocument(fWriter, "1.0", "UTF-8", nullptr));
    }
    ~Yazici() {
        // The writer goes first because freeing it still flushes into the buffer. After Bitir it
        // is null and only the buffer is left to free.
        if (fWriter) xmlFreeTextWriter(fWriter);
        if (fBuffer) xmlBufferFree(fBuffer);
    }
    // Both pointers are owned, so a copy would free them twice.
    Yazici(const Yazici&) = delete;
    Yazici& operator=(const Yazici&) = delete;

    // An element named by a design name (table, view, procedure).
    void AdliOgeAc(const QString& Ad, const QString& Ne) {
        // Table, view and procedure names become element names, so they must follow XML name
        // rules: "2024_SATIS" (leading digit) or "SATIS 2024" (space) is refused. xmlValidateName
        // returns 0 for a valid name, and its second argument 0 disallows surrounding blanks.
        const QByteArray a = Ad.toUtf8();
        if (Ad.isEmpty() || xmlValidateName(X(a), 0) != 0)
            YazmaHatasi(QStringLiteral("%1 adı \"%2\" bir XML öğe adı olamaz.").arg(Ne, Ad));
        Denetle(xmlTextWriterStartElement(fWriter, X(a)));
    }
    // For the fixed element names of the format, which need no name check.
    void OgeAc(const char* Ad) {
        Denetle(xmlTextWriterStartElement(fWriter, reinterpret_cast<const xmlChar*>(Ad)));
    }
    void OgeKapat() { Denetle(xmlTextWriterEndElement(fWriter)); }
    void Metin(const char* Ad, const QString& Deger, const QString& Yer) {
        // Checked before anything of this element is written. Yer serves only the error message
        // and does not reach the document.
        MetniDenetle(Deger, Yer);
        Denetle(xmlTextWriterWriteElement(fWriter, reinterpret_cast<const xmlChar*>(Ad), X(Deger.toUtf8())));
    }

    QByteArray Bitir() {
        // The order matters: end the document, free the writer so that pending output lands in the
        // buffer, then read the buffer. The bytes are copied into the result because the
        // destructor frees the buffer. Nothing more can be written afterwards, as fWriter is null.
        Denetle(xmlTextWriterEndDocument(fWriter));
        xmlFreeTextWriter(fWriter); // flushes into the buffer
        fWriter = nullptr;
        return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(fBuffer)), xmlBufferLength(fBuffer));
    }

private:
    static void Denetle(int Sonuc) {
        // The libxml writer functions return a negative value on failure and otherwise a byte
        // count, so 0 is a success.
        if (Sonuc < 0) YazmaHatasi(QStringLiteral("XML yazıcısı hata verdi."));
    }
    xmlBufferPtr fBuffer = nullptr;
    xmlTextWriterPtr fWriter = nullptr;
};

// Values equal to their default (0, false, empty, vetTanimsiz) are left out, since reading a
// missing element gives the same default back. Each element name written here must also stand in
// the allowed list in TabloOku, or the saved document is refused on reading.
void AlanYaz(Yazici& y, const TFirebirdFieldDef& f, const QString& Yer) {
    // Gives messages a place such as "TABLO.ALAN".
    const QString yer = Yer + QLatin1Char('.') + f.Name;
    y.OgeAc("Field");
    y.Metin("Name", f.Name, yer);
    y.Metin("Type", AlanTipiXMLAdi(f.DataType), yer);
    if (f.Size != 0) y.Metin("Size", QString::number(f.Size), yer);
    if (f.PrimaryKey) y.Metin("Primary", QStringLiteral("true"), yer);
    if (f.Required) y.Metin("Required", QStringLiteral("true"), yer);
    if (f.Precision != 0) y.Metin("Precision", QString::number(f.Precision), yer);
    if (!f.Aciklama.isEmpty()) y.Metin("Description", f.Aciklama, yer);
    if (!f.DefaultData.isEmpty()) y.Metin("DefaultData", f.DefaultData, yer);
    if (!f.Etiket.isEmpty()) y.Metin("Label", f.Etiket, yer);
    if (f.EditorTipi != vetTanimsiz) y.Metin("Editor", EditorTipiXMLAdi(f.EditorTipi), yer);
    if (!f.GrupAdi.isEmpty()) y.Metin("Grup", f.GrupAdi, yer);
    if (!f.UstGrup.isEmpty()) y.Metin("UstGrup", f.UstGrup, yer);
    if (!f.KarakterSeti.isEmpty()) y.Metin("KarakterSeti", f.KarakterSeti, yer);
    if (!f.Dizilim.isEmpty()) y.Metin("Dizilim", f.Dizilim, yer);
    y.OgeKapat();
}

// The four sections are written even when they are empty. Their order is free for the reader,
// which finds them by name; the order of the entries inside a section is kept.
void TabloYaz(Yazici& y, const TFirebirdTableCreator& t) {
    const QString& yer = t.TableName;
    y.AdliOgeAc(t.TableName, QStringLiteral("Tablo"));

    y.OgeAc("Fields");
    for (const auto& f : t.FieldDefs())
        AlanYaz(y, *f, yer);
    y.OgeKapat();

    y.OgeAc("Indexes");
    for (const auto& i : t.IndexDefs()) {
        const QString iyer = yer + QLatin1Char('.') + i->Name;
        y.OgeAc("Index");
        y.Metin("Name", i->Name, iyer);
        y.Metin("Fields", i->Fields, iyer);
        if (!i->Ifade.isEmpty()) y.Metin("Expression", i->Ifade, iyer);
        if (i->Options.contains(fixUnique)) y.Metin("Unique", QStringLiteral("true"), iyer);
        if (i->Options.contains(fixDescending)) y.Metin("Descending", QStringLiteral("true"), iyer);
        y.OgeKapat();
    }
    y.OgeKapat();

    y.OgeAc("ForeignKeys");
    for (const auto& k : t.ForeignKeys()) {
        const QString kyer = yer + QLatin1Char('.') + k->Name;
        // Foreign keys and triggers also use "Index" as their entry element. The reader tells the
        // kinds apart by the enclosing section and does not look at the entry's name.
        y.OgeAc("Index");
        y.Metin("Name", k->Name, kyer);
        if (!k->Fields.isEmpty()) y.Metin("Fields", k->Fields, kyer);
        if (!k->MasterTable.isEmpty()) y.Metin("MasterTable", k->MasterTable, kyer);
        if (!k->MasterFields.isEmpty()) y.Metin("MasterFields", k->MasterFields, kyer);
        // Both rules are written in every case, as labels and not as ordinals: fktCascade is
        // stored as "Değişikliği Uygula". EtiketindenForeignKeyKurali needs that exact spelling to
        // find it again.
        y.Metin("Update", ForeignKeyKuraliEtiketi(k->Update), kyer);
        y.Metin("Delete", ForeignKeyKuraliEtiketi(k->Delete), kyer);
        if (!k->IndexName.isEmpty()) y.Metin("IndexName", k->IndexName, kyer);
        y.Metin("IndexSorting", IndexSiralamaEtiketi(k->IndexSorting), kyer);
        y.OgeKapat();
    }
    y.OgeKapat();

    y.OgeAc("Triggers");
    for (const auto& tr : t.Triggers()) {
        const QString tyer = yer + QLatin1Char('.') + tr->Name;
        y.OgeAc("Index");
        y.Metin("Name", tr->Name, tyer);
        const QString kod = SatirlariBirlestir(tr->Code);
        // Code made only of blank lines is dropped, so such a trigger reads back with empty code.
        if (!BosMetin(kod)) y.Metin("Code", kod, tyer);
        y.OgeKapat();
    }
    y.OgeKapat();

    y.OgeKapat();
}

// ---------------------------------------------------------------------------------------------
// Reading

using Dugum = xmlNode*;

QString Ad(Dugum d) {
    return QString::fromUtf8(reinterpret_cast<const char*>(d->name));
}

// Climbs from the node to the root and stops at the document node, which is not an element. A
// column gives for example "Database/Tables/MUSTERI/Fields/Field".
QString Yol(Dugum d) {
    QStringList parcalar;
    for (Dugum p = d; p && p->type == XML_ELEMENT_NODE; p = p->parent)
        parcalar.prepend(Ad(p));
    return parcalar.join(QLatin1Char('/'));
}

[[noreturn]] void OkumaHatasi(const QString& Ayrinti) {
    throw EVeriTasarimiHatasi(QStringLiteral("Veri tasarımı okunamadı: %1").arg(Ayrinti));
}

// Adds the element path and its line number to the message, so d must be a real node and not null.
[[noreturn]] void DugumHatasi(Dugum d, const QString& Ayrinti) {
    OkumaHatasi(QStringLiteral("%1 (satır %2): %3").arg(Yol(d)).arg(xmlGetLineNo(d)).arg(Ayrinti));
}

// Blank as BosMetin counts it: every byte a control character or space (UTF-8 sequences never are).
bool BosBaytlar(const xmlChar* Metin) {
    // A null pointer counts as blank. Working on bytes agrees with BosMetin because all bytes of a
    // multi-byte UTF-8 character are 0x80 or higher.
    for (const xmlChar* p = Metin; p && *p; ++p)
        if (*p > 0x20) return false;
    return true;
}

// The element children of a node; blank text, comments and processing instructions are skipped.
std::vector<Dugum> Ogeler(Dugum d) {
    // The nodes come in document order and still belong to the document, so they may be used only
    // while it is alive.
    std::vector<Dugum> r;
    for (Dugum c = d->children; c; c = c->next) {
        switch (c->type) {
        case XML_ELEMENT_NODE:
            r.push_back(c);
            break;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            // The layout between elements is checked on its bytes: a text is made only for a fault.
            if (!BosBaytlar(c->content)) {
                const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(c->content));
                DugumHatasi(d, QStringLiteral("beklenmeyen metin \"%1\".").arg(metin.trimmed()));
            }
            break;
        case XML_ENTITY_REF_NODE:
            // This throws, so control does not run on into default. Entity references are refused
            // here and in Metin instead of being dropped silently from the design.
            DugumHatasi(d, QStringLiteral("varlık başvurusu (entity) kullanılamaz."));
        default:
            break;
        }
    }
    return r;
}

// The named children of a node of fixed structure: every child must be one of Izinli, each at most once.
// Looked up by the allowed name (few children each, so a list is quicker than a map).
using TCocuklar = std::vector<std::pair<const char*, Dugum>>;

TCocuklar Cocuklar(Dugum d, std::initializer_list<const char*> Izinli) {
    TCocuklar r;
    for (Dugum c : Ogeler(d)) {
        const char* ad = reinterpret_cast<const char*>(c->name);
        // The match is case-sensitive: "name" is refused where "Name" is allowed. Unknown elements
        // are errors, so a misspelt one cannot pass for a missing value.
        const auto izin = std::find_if(Izinli.begin(), Izinli.end(),
                                       [ad](const char* a) { return std::strcmp(a, ad) == 0; });
        if (izin == Izinli.end()) DugumHatasi(c, QStringLiteral("tanınmayan öğe \"%1\".").arg(Ad(c)));
        for (const auto& o : r)
            if (o.first == *izin)
                DugumHatasi(c, QStringLiteral("\"%1\" öğesi birden çok kez yazılmış.").arg(Ad(c)));
        // The key kept is the pointer from Izinli, so callers must pass string literals, which
        // outlive the list itself.
        r.emplace_back(*izin, c);
    }
    return r;
}

Dugum Cocuk(const TCocuklar& Cocuklar, const char* Ad) {
    // Returns null for an absent child. Sections are tested for that by the caller, while the
    // value readers turn it into a default.
    for (const auto& o : Cocuklar)
        if (std::strcmp(o.first, Ad) == 0) return o.second;
    return nullptr;
}

// The text of a value element; a missing element reads as empty text.
QString Metin(Dugum d) {
    if (!d) return {};
    // Pieces are joined as bytes and decoded once at the end: text "a", a comment and a CDATA
    // section "b" give "ab". Nothing is trimmed, so blanks around a value stay part of it; Tamsayi
    // and Mantiksal trim for themselves.
    QByteArray r;
    for (Dugum c = d->children; c; c = c->next) {
        switch (c->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            if (c->content) r += reinterpret_cast<const char*>(c->content);
            break;
        case XML_ELEMENT_NODE:
            DugumHatasi(d, QStringLiteral("yalnızca metin içermeli, \"%1\" öğesi var.").arg(Ad(c)));
        case XML_ENTITY_REF_NODE:
            DugumHatasi(d, QStringLiteral("varlık başvurusu (entity) kullanılamaz."));
        default:
            break;
        }
    }
    return QString::fromUtf8(r);
}

QString Metin(const TCocuklar& c, const char* Ad) {
    return Metin(Cocuk(c, Ad));
}

int Tamsayi(const TCocuklar& c, const char* Ad) {
    const Dugum d = Cocuk(c, Ad);
    // A missing or blank element gives 0, matching what AlanYaz leaves out. " 12 " gives 12, while
    // "12.5" or a number beyond the int range is an error. Text that is not empty proves that d is
    // not null, so it can be passed to DugumHatasi.
    const QString metin = Metin(d).trimmed();
    if (metin.isEmpty()) return 0;
    bool tamam = false;
    const int deger = metin.toInt(&tamam, 10);
    if (!tamam) DugumHatasi(d, QStringLiteral("\"%1\" bir tam sayı değil.").arg(metin));
    return deger;
}

bool Mantiksal(const TCocuklar& c, const char* Ad) {
    const Dugum d = Cocuk(c, Ad);
    const QString metin = Metin(d).trimmed();
    if (metin.isEmpty()) return false;
    // "true" and "false" are accepted in any letter case, then any number, where nonzero means
    // true: "-1" gives true and "0" gives false. Missing or blank gives false; other words such as
    // "yes" are an error.
    const QString kucuk = metin.toLower();
    if (kucuk == QLatin1String("true")) return true;
    if (kucuk == QLatin1String("false")) return false;
    bool tamam = false;
    const double sayi = metin.toDouble(&tamam);
    if (!tamam) DugumHatasi(d, QStringLiteral("\"%1\" bir mantıksal değer (true/false) değil.").arg(metin));
    return sayi != 0;
}

QString Isim(Dugum Oge, const TCocuklar& c, const QString& Ne) {
    const QString ad = Metin(c, "Name");
    // Reported on the enclosing entry because the Name element itself may be missing.
    if (ad.isEmpty()) DugumHatasi(Oge, QStringLiteral("%1 adı (Name) yok.").arg(Ne));
    return ad;
}

// Adds the table to Hedef before its content is checked, so an error leaves a partly filled table
// behind. XMLBelgesiniOku therefore passes a temporary designer.
void TabloOku(TFirebirdDatabaseDesigner& Hedef, Dugum TabloDugumu) {
    TFirebirdTableCreator* t = Hedef.Add();
    t->TableName = Ad(TabloDugumu);
    // The section names are fixed, and any section may be missing.
    const auto bolumler =
        Cocuklar(TabloDugumu, {"Fields", "Indexes", "ForeignKeys", "Triggers", "Procedures"});

    if (Dugum alanlar = Cocuk(bolumler, "Fields")) {
        for (Dugum a : Ogeler(alanlar)) {
            const auto c =
                Cocuklar(a, {"Name", "Type", "Size", "Primary", "Required", "Precision", "Description",
                             "DefaultData", "Label", "Editor", "Grup", "UstGrup", "KarakterSeti", "Dizilim"});
            const QString ad = Isim(a, c, QStringLiteral("Alan"));
            const int size = Tamsayi(c, "Size");
            // An unknown type or editor name is not an error: it becomes fbtUnknown or
            // vetTanimsiz. Numbers and true/false values are strict and throw.
            t->FieldDefs().Add(ad, XMLAdindanAlanTipi(Metin(c, "Type")), size, Mantiksal(c, "Required"),
                               Tamsayi(c, "Precision"), Mantiksal(c, "Primary"), Metin(c, "DefaultData"),
                               Metin(c, "Description"), Metin(c, "Label"),
                               XMLAdindanEditorTipi(Metin(c, "Editor")), Metin(c, "Grup"),
                               Metin(c, "UstGrup"), Metin(c, "KarakterSeti"), Metin(c, "Dizilim"), size);
        }
    }
    if (Dugum indeksler = Cocuk(bolumler, "Indexes")) {
        for (Dugum i : Ogeler(indeksler)) {
            const auto c = Cocuklar(i, {"Name", "Fields", "Unique", "Descending", "Expression"});
            // Both options start unset, so an index without Unique and Descending elements reads
            // as a plain one.
            TFirebirdIndexOptions secenekler;
            if (Mantiksal(c, "Unique")) secenekler.include(fixUnique);
            if (Mantiksal(c, "Descending")) secenekler.include(fixDescending);
            t->IndexDefs().Add(Isim(i, c, QStringLiteral("İndeks")), Metin(c, "Fields"), secenekler)->Ifade =
                Metin(c, "Expression");
        }
    }
    if (Dugum anahtarlar = Cocuk(bolumler, "ForeignKeys")) {
        for (Dugum k : Ogeler(anahtarlar)) {
            const auto c = Cocuklar(k, {"Name", "Fields", "MasterTable", "MasterFields", "Update", "Delete",
                                        "IndexName", "IndexSorting"});
            const QString ad = Isim(k, c, QStringLiteral("İlişki"));
            // Missing rules read as fktNoAction and a missing sorting as isAsc.
            t->ForeignKeys().Add(ad, Metin(c, "Fields"), Metin(c, "MasterTable"), Metin(c, "MasterFields"),
                                 EtiketindenForeignKeyKurali(Metin(c, "Update")),
                                 EtiketindenForeignKeyKurali(Metin(c, "Delete")), Metin(c, "IndexName"),
                                 EtiketindenIndexSiralama(Metin(c, "IndexSorting")));
        }
    }
    if (Dugum tetikleyiciler = Cocuk(bolumler, "Triggers")) {
        for (Dugum tr : Ogeler(tetikleyiciler)) {
            const auto c = Cocuklar(tr, {"Name", "Code"});
            TFirebirdTrigger* yeni = t->Triggers().Add();
            yeni->Name = Metin(c, "Name");
            yeni->Code.SetText(Metin(c, "Code"));
        }
    }
    // Older documents keep procedures under their tables.
    if (Dugum prosedurler = Cocuk(bolumler, "Procedures")) {
        for (Dugum p : Ogeler(prosedurler)) {
            const auto c = Cocuklar(p, {"Name", "Code"});
            // These go into the designer's common procedure list, ahead of those in the root
            // section, which is read after the tables. The next save writes them all under the
            // root, since TabloYaz has no Procedures section.
            TFirebirdStoredProcedure* yeni = Hedef.Prosedurler().Add();
            yeni->Name = Metin(c, "Name");
            yeni->Code.SetText(Metin(c, "Code"));
        }
    }
}

// Accepts two layouts, told apart by the root name, and brings both to the same three nodes:
// tables, views and procedures. Each may be null, in which case its part is skipped.
void BelgeyiOku(TFirebirdDatabaseDesigner& Hedef, Dugum Kok) {
    const QString kokAdi = Ad(Kok);
    Dugum tablolar = nullptr;
    Dugum viewler = nullptr;
    Dugum prosedurler = nullptr;
    if (kokAdi == QLatin1String("Tablo")) {
        // Older form: the tables directly under the root, views and procedures among them.
        tablolar = Kok;
        for (Dugum c : Ogeler(Kok)) {
            // The first Views and the first Procedures element win; the newer form goes through
            // Cocuklar, where a repeated section is an error.
            if (!viewler && Ad(c) == QLatin1String("Views")) viewler = c;
            if (!prosedurler && Ad(c) == QLatin1String("Procedures")) prosedurler = c;
        }
    } else if (kokAdi == QLatin1String("Database")) {
        const auto c = Cocuklar(Kok, {"Tables", "Views", "Procedures"});
        tablolar = Cocuk(c, "Tables");
        viewler = Cocuk(c, "Views");
        prosedurler = Cocuk(c, "Procedures");
    } else {
        DugumHatasi(
            Kok,
            QStringLiteral("kök öğe \"%1\" tanınmıyor; \"Database\" ya da \"Tablo\" olmalı.").arg(kokAdi));
    }

    if (tablolar) {
        for (Dugum t : Ogeler(tablolar)) {
            // In the older form Views and Procedures stand beside the tables, and TabloOku would
            // refuse their children as unknown sections. DBVERSION is skipped here just as
            // XMLBelgesi leaves it out.
            const QString ad = Ad(t);
            if (ad == QLatin1String("DBVERSION") || ad == QLatin1String("Views") ||
                ad == QLatin1String("Procedures"))
                continue;
            TabloOku(Hedef, t);
        }
    }
    if (viewler) {
        for (Dugum v : Ogeler(viewler)) {
            const auto c = Cocuklar(v, {"SQL"});
            TVeriTasarimiView* yeni = Hedef.Viewler().Add();
            // The element name is the view's name, as AdliOgeAc wrote it; the same holds for the
            // procedures below.
            yeni->ViewName = Ad(v);
            yeni->ViewSQL.SetText(Metin(c, "SQL"));
        }
    }
    if (prosedurler) {
        for (Dugum p : Ogeler(prosedurler)) {
            const auto c = Cocuklar(p, {"Code"});
            TFirebirdStoredProcedure* yeni = Hedef.Prosedurler().Add();
            yeni->Name = Ad(p);
            yeni->Code.SetText(Metin(c, "Code"));
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
QByteArray TFirebirdDatabaseDesigner::XMLBelgesi() const {
    // Builds the whole document in memory. A name or character that XML cannot hold throws from
    // here, before a caller has touched its stream or file.
    Yazici y;
    y.OgeAc("Database");
    y.OgeAc("Tables");
    for (const auto& t : *this)
        if (t->TableName != QLatin1String("DBVERSION")) TabloYaz(y, *t);
    y.OgeKapat();

    y.OgeAc("Views");
    for (const auto& v : fViewler) {
        y.AdliOgeAc(v->ViewName, QStringLiteral("View"));
        y.Metin("SQL", SatirlariBirlestir(v->ViewSQL), v->ViewName);
        y.OgeKapat();
    }
    y.OgeKapat();

    y.OgeAc("Procedures");
    for (const auto& p : fProsedurler) {
        y.AdliOgeAc(p->Name, QStringLiteral("Prosedür"));
        y.Metin("Code", SatirlariBirlestir(p->Code), p->Name);
        y.OgeKapat();
    }
    y.OgeKapat();

    y.OgeKapat();
    return y.Bitir();
}

void TFirebirdDatabaseDesigner::XMLBelgesiniOku(const QByteArray& Belge) {
    // Declared outside the try block because the nodes read below belong to this document.
    xml::DocPtr belge;
    try {
        xml::ReadOptions secenekler;
        secenekler.MergeCData = true;
        belge = xml::ReadDocument(Belge, secenekler);
    } catch (const xml::XmlError& e) {
        // Parser errors are turned into EVeriTasarimiHatasi, the same type the checks in this
        // reader throw.
        OkumaHatasi(e.message());
    }
    Dugum kok = xmlDocGetRootElement(belge.get());
    if (!kok) OkumaHatasi(QStringLiteral("XML belgesinde kök öğe yok."));

    // Read into a designer of its own; this one changes only when the whole document was read.
    TFirebirdDatabaseDesigner okunan;
    BelgeyiOku(okunan, kok);
    Clear();
    // The tables, views and procedures are taken over one list at a time. A further list in the
    // designer would need its own line here, besides a section in XMLBelgesi and a branch in
    // BelgeyiOku.
    OgeleriDevral(okunan);
    fViewler.OgeleriDevral(okunan.fViewler);
    fProsedurler.OgeleriDevral(okunan.fProsedurler);
}

bool TFirebirdDatabaseDesigner::SaveToStream(QIODevice& Stream) const {
    const QByteArray belge = XMLBelgesi();
    // A short write counts as a failure too. Writing starts at the stream's current position, and
    // the stream is neither rewound nor closed.
    if (Stream.write(belge) != belge.size())
        YazmaHatasi(QStringLiteral("akışa yazılamadı (%1).").arg(Stream.errorString()));
    return true;
}

bool TFirebirdDatabaseDesigner::LoadFromStream(QIODevice& Stream) {
    if (!Stream.isReadable()) OkumaHatasi(QStringLiteral("akış okunmak üzere açık değil."));
    // A random-access stream is read from its start wherever it stood; a sequential one cannot
    // seek and is read from its present position. As in the other load and save methods here,
    // failure comes as an exception and the result is true otherwise.
    if (!Stream.isSequential()) Stream.seek(0);
    XMLBelgesiniOku(Stream.readAll());
    return true;
}

bool TFirebirdDatabaseDesigner::SaveToFile(const QString& DosyaAdi) const {
    const QByteArray belge = XMLBelgesi();
    // Written beside the old file and put in its place only when complete.
    QSaveFile dosya(DosyaAdi);
    // The tests run in order and stop at the first failure. If open or write fails, commit is not
    // reached and the old file stays as it was.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(belge) != belge.size() || !dosya.commit())
        YazmaHatasi(QStringLiteral("\"%1\" dosyası yazılamadı (%2).").arg(DosyaAdi, dosya.errorString()));
    return true;
}

bool TFirebirdDatabaseDesigner::LoadFromFile(const QString& DosyaAdi) {
    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        OkumaHatasi(QStringLiteral("\"%1\" dosyası açılamadı (%2).").arg(DosyaAdi, dosya.errorString()));
    return LoadFromStream(dosya);
}

// Keeps one parsed design per file for the life of the process and fills this designer from it, so
// repeated loads of an unchanged file skip the parsing. A change in modification time or size
// causes a new read.
bool TFirebirdDatabaseDesigner::LoadFromFileOnce(const QString& DosyaAdi) {
    struct TOkunan {
        QDateTime Zaman;
        qint64 Boyut = -1;
        std::unique_ptr<TFirebirdDatabaseDesigner> Tasarim;
    };
    static QMutex kilit;
    static std::map<QString, TOkunan> okunanlar;
    const QFileInfo bilgi(DosyaAdi);
    // The absolute path is the key, so a relative and an absolute spelling of one file share an
    // entry.
    const QString yol = bilgi.absoluteFilePath();
    // Held through both the reading and Assign, because another thread could otherwise replace
    // o.Tasarim while it is in use. Loads of other files wait as well.
    QMutexLocker k(&kilit);
    // Creates an empty entry for a new path. Should the load then throw, the entry stays without a
    // design and the next call tries again.
    TOkunan& o = okunanlar[yol];
    if (!o.Tasarim || o.Zaman != bilgi.lastModified() || o.Boyut != bilgi.size()) {
        // Read into a separate object first: if the load throws, the entry keeps its earlier
        // design with the old time and size, so the next call still sees the change and reads
        // again.
        auto t = std::make_unique<TFirebirdDatabaseDesigner>();
        t->LoadFromFile(DosyaAdi);
        o.Tasarim = std::move(t);
        o.Zaman = bilgi.lastModified();
        o.Boyut = bilgi.size();
    }
    Assign(*o.Tasarim);
    return true;
}

} // namespace VeriTasarimi
