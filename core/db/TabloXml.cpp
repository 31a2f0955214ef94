#include "core/db/TabloXml.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"
#include "platform/xml/XmlReader.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <libxml/tree.h>

namespace TabloXml {

namespace {

// A fixed-point text without its trailing zeros: "150.5000" gives "150.5", "0.0000" gives "0".
QString SayiSadelestir(QString s) {
    s = s.trimmed().replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s.isEmpty() || s == QLatin1String("-0") || s == QLatin1String("-")) return QStringLiteral("0");
    if (s.startsWith(QLatin1Char('.'))) s.prepend(QLatin1Char('0'));
    if (s.startsWith(QLatin1String("-."))) s.insert(1, QLatin1Char('0'));
    return s;
}

xmlChar* X(const QByteArray& b) {
    return reinterpret_cast<xmlChar*>(const_cast<char*>(b.constData()));
}

QString Metin(const xmlChar* s) {
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

} // namespace

QString DegerMetni(fb::Statement& Sorgu, int Sutun) {
    fb::Field* f = Sorgu.Fields(Sutun);
    if (!f || f->IsNull()) return {};
    switch (f->Info().Kind) {
    case fb::FieldKind::Char:
    case fb::FieldKind::VarChar:
        if (f->Info().IsOctets()) return {};
        return f->AsString();
    case fb::FieldKind::TextBlob:
        return f->AsString();
    case fb::FieldKind::SmallInt:
    case fb::FieldKind::Integer:
    case fb::FieldKind::BigInt:
        if (f->Info().Scale < 0) return SayiSadelestir(f->AsString());
        return QString::number(f->AsInt64());
    case fb::FieldKind::Numeric:
        return SayiSadelestir(f->AsString());
    case fb::FieldKind::Float:
    case fb::FieldKind::Double: {
        const double d = f->AsFloat();
        if (d == 0) return QStringLiteral("0");
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case fb::FieldKind::Boolean:
        return f->AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case fb::FieldKind::Date:
        return f->AsDateTime().toQDate().toString(QStringLiteral("yyyy-MM-dd"));
    case fb::FieldKind::Time:
        return f->AsDateTime().toQTime().toString(QStringLiteral("HH:mm:ss"));
    case fb::FieldKind::TimeStamp:
        return f->AsDateTime().toQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case fb::FieldKind::Blob:
    case fb::FieldKind::Array:
        return {};
    default:
        return f->AsString();
    }
}

namespace {

// Characters an XML 1.0 document cannot carry, not even as a reference.
bool XmlDisi(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
}
bool XmlUygun(const QString& s) {
    return std::none_of(s.begin(), s.end(), XmlDisi);
}

} // namespace

QString YazilanMetin(const QString& Metin, bool Sayisal) {
    if (!Sayisal || Metin.trimmed().isEmpty()) return Metin;
    return SayiSadelestir(Metin);
}

void TabloyuXmlYaz(const TSonucTablosu& Sonuc, const QString& TabloAdi, const QString& DosyaAdi, int Duzen) {
    xml::InitLibrary();
    xml::DocPtr doc(xmlNewDoc(BAD_CAST "1.0"));
    const QByteArray kok = TabloAdi.toUtf8();
    xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, X(kok), nullptr);
    xmlDocSetRootElement(doc.get(), root);
    const bool indeksli = Duzen == IndeksliEleman || Duzen == IndeksliNitelik;
    const bool nitelik = Duzen == Nitelik || Duzen == IndeksliNitelik;
    const qsizetype n = Sonuc.Sutunlar.size();
    QList<QByteArray> adlar;
    for (qsizetype i = 0; i < n; ++i)
        adlar << (indeksli ? QByteArray("a") + QByteArray::number(i + 1) : Sonuc.Sutunlar[i].toUtf8());
    if (indeksli) {
        xmlNodePtr alanlar = xmlNewChild(root, nullptr, BAD_CAST "alanlar", nullptr);
        for (qsizetype i = 0; i < n; ++i)
            xmlNewTextChild(alanlar, nullptr, X(adlar[i]), X(Sonuc.Sutunlar[i].toUtf8()));
    }
    xmlNodePtr kayitlar = xmlNewChild(root, nullptr, BAD_CAST "kayitlar", nullptr);
    for (const QStringList& satir : Sonuc.Satirlar) {
        xmlNodePtr kayit = xmlNewChild(kayitlar, nullptr, BAD_CAST "kayit", nullptr);
        for (qsizetype i = 0; i < n && i < satir.size(); ++i) {
            QString v = satir[i];
            if (v.isEmpty()) continue;
            const bool uygun = XmlUygun(v);
            if (nitelik) {
                if (!uygun) std::replace_if(v.begin(), v.end(), XmlDisi, QChar(0xFFFD));
                xmlNewProp(kayit, X(adlar[i]), X(v.toUtf8()));
            } else if (uygun) {
                xmlNewTextChild(kayit, nullptr, X(adlar[i]), X(v.toUtf8()));
            } else {
                xmlNodePtr e = xmlNewTextChild(kayit, nullptr, X(adlar[i]), X(v.toUtf8().toBase64()));
                xmlNewProp(e, BAD_CAST "kodlama", BAD_CAST "base64");
            }
        }
    }
    if (xmlSaveFormatFileEnc(QFile::encodeName(DosyaAdi).constData(), doc.get(), "ISO-8859-9", 1) < 0)
        throw Exception(QStringLiteral("XML dosyası yazılamadı: %1").arg(DosyaAdi));
}

void TabloyuXmlYaz(fb::Statement* Sorgu, const QString& TabloAdi, const QString& DosyaAdi, int Duzen) {
    if (!Sorgu) return;
    TSonucTablosu sonuc;
    const int n = Sorgu->FieldCount();
    for (int i = 0; i < n; ++i) {
        const fb::ColumnInfo& c = Sorgu->Fields(i)->Info();
        sonuc.Sutunlar << (c.Alias.isEmpty() ? c.Name : c.Alias);
    }
    if (Sorgu->Open())
        for (; !Sorgu->Eof(); Sorgu->Next()) {
            QStringList satir;
            for (int i = 0; i < n; ++i)
                satir << DegerMetni(*Sorgu, i);
            sonuc.Satirlar << std::move(satir);
        }
    TabloyuXmlYaz(sonuc, TabloAdi, DosyaAdi, Duzen);
}

namespace {

const QString BicimHatasi = QStringLiteral(
    "Bu dosya geri yüklenemez: tabloya yalnız \"XML Dosya\" biçiminde aktarılmış kayıtlar geri "
    "yüklenir.");

struct Sutun {
    QString Ad;
    int Tip = 0; // RDB$FIELD_TYPE
};

// The table's name as the catalogue holds it, or empty when there is no such table.
QString KatalogTabloAdi(fb::Transaction& Tr, fb::Database* Db, const QString& Ad) {
    fb::Statement s(Db, &Tr);
    s.SetSQL(
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :AD"
                       " AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    for (const QString& aday : {Ad, Ad.toUpper()}) {
        s.ParamByName(QStringLiteral("AD"))->SetAsString(aday);
        s.ExecQuery();
        if (!s.Eof()) return s.Fields(0)->AsString();
        s.Close();
    }
    return {};
}

QHash<QString, Sutun> KatalogSutunlari(fb::Transaction& Tr, fb::Database* Db, const QString& Tablo) {
    fb::Statement s(Db, &Tr);
    s.SetSQL(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF"
                            " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                            " WHERE RF.RDB$RELATION_NAME = :TABLO AND F.RDB$COMPUTED_BLR IS NULL"));
    s.ParamByName(QStringLiteral("TABLO"))->SetAsString(Tablo);
    QHash<QString, Sutun> sonuc;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        Sutun c{s.Fields(0)->AsString(), s.Fields(1)->AsInteger()};
        sonuc.insert(c.Ad, c);
    }
    return sonuc;
}

// Numbers, dates and times go to the server as text and are converted there by its own rules
// ("." as separator, ISO dates), whatever this program's regional settings are.
bool SunucudaCevrilir(int Tip) {
    switch (Tip) {
    case 7:  // SMALLINT
    case 8:  // INTEGER
    case 16: // BIGINT, NUMERIC, DECIMAL
    case 10: // FLOAT
    case 27: // DOUBLE PRECISION
    case 12: // DATE
    case 13: // TIME
    case 35: // TIMESTAMP
        return true;
    default:
        return false;
    }
}

void DegerAta(fb::Param* p, const Sutun& c, const QString& v, bool bos) {
    if (bos) {
        p->Clear();
        return;
    }
    switch (c.Tip) {
    case 23: // BOOLEAN
        p->SetAsBoolean(v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        break;
    case 35: // TIMESTAMP: the export writes "T" between date and time
        p->SetAsString(QString(v).replace(QLatin1Char('T'), QLatin1Char(' ')));
        break;
    default:
        p->SetAsString(v);
    }
}

} // namespace

bool XmldenTabloyaYukle(fb::Database* Db, const QString& DosyaAdi, const SatirGeriCagirimi& GeriCagirim) {
    if (!QFile::exists(DosyaAdi)) return false;
    xml::DocPtr doc = xml::ReadDocument(xml::ReadFile(DosyaAdi));
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    bool bulundu = false;
    fb::Transaction tr(Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    for (xmlNodePtr ust = root; ust; ust = ust->next) {
        if (ust->type != XML_ELEMENT_NODE) continue;
        xmlNodePtr kayitlar = nullptr;
        for (xmlNodePtr c = ust->children; c && !kayitlar; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST "kayitlar")) kayitlar = c;
        if (!kayitlar) continue;
        bulundu = true;
        const QString tablo = KatalogTabloAdi(tr, Db, Metin(ust->name));
        if (tablo.isEmpty())
            throw Exception(
                QStringLiteral("Veritabanında %1 isimli tablo bulunamadı.").arg(Metin(ust->name)));
        // The indexed and attribute layouts carry nothing restore can map: refused whole, rather
        // than filling the table with empty rows.
        for (xmlNodePtr c = ust->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST "alanlar"))
                throw Exception(BicimHatasi);
        for (xmlNodePtr kayit = kayitlar->children; kayit; kayit = kayit->next)
            if (kayit->type == XML_ELEMENT_NODE && kayit->properties) throw Exception(BicimHatasi);
        const QHash<QString, Sutun> sutunlar = KatalogSutunlari(tr, Db, tablo);
        for (xmlNodePtr kayit = kayitlar->children; kayit; kayit = kayit->next) {
            if (kayit->type != XML_ELEMENT_NODE) continue;
            QStringList adlar;
            QList<QPair<Sutun, QString>> degerler;
            QList<bool> boslar;
            for (xmlNodePtr e = kayit->children; e; e = e->next) {
                if (e->type != XML_ELEMENT_NODE) continue;
                const QString ad = Metin(e->name);
                if (ad == QLatin1String("ID") || !sutunlar.contains(ad) || adlar.contains(ad)) continue;
                xmlChar* icerik = xmlNodeGetContent(e);
                QString v = Metin(icerik);
                xmlFree(icerik);
                xmlChar* kodlama = xmlGetProp(e, BAD_CAST "kodlama");
                if (kodlama && xmlStrEqual(kodlama, BAD_CAST "base64"))
                    v = QString::fromUtf8(QByteArray::fromBase64(v.trimmed().toLatin1()));
                xmlFree(kodlama);
                adlar << ad;
                degerler << qMakePair(sutunlar.value(ad), v);
                boslar << (e->children == nullptr);
            }
            if (adlar.isEmpty()) continue; // a row that sets nothing is not a row of the table
            QStringList kolonlar, yerler;
            for (int i = 0; i < adlar.size(); ++i) {
                kolonlar << fb::QuotedName(adlar[i]);
                yerler << (SunucudaCevrilir(degerler[i].first.Tip)
                               ? QStringLiteral("CAST(:P%1 AS VARCHAR(64))")
                               : QStringLiteral(":P%1"))
                              .arg(i);
            }
            fb::Statement ins(Db, &tr);
            ins.SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(fb::QuotedName(tablo), kolonlar.join(QLatin1Char(',')),
                                yerler.join(QLatin1Char(','))));
            for (int i = 0; i < adlar.size(); ++i)
                DegerAta(ins.ParamByName(QStringLiteral("P%1").arg(i)), degerler[i].first, degerler[i].second,
                         boslar[i]);
            if (GeriCagirim) GeriCagirim(ins);
            ins.ExecQuery();
        }
    }
    tr.Commit(); // an exception above leaves the transaction to its destructor, which rolls back
    return bulundu;
}

} // namespace TabloXml
