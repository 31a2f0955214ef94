/*
 * Runs an HTTPS server on the loopback address that plays the SOAP services of two e-invoice
 * integrators, with invoices, customers and settings held in memory. A POST is parsed into a Dugum
 * tree; the first child of its Body names the operation, the path decides which integrator
 * answers, and Cevapla puts the result into an envelope. The public methods prepare that state
 * (invoices, customers, ready answers, disturbances) and read back what arrived. Server threads
 * and callers share it under the one mutex Kilit. The constructor writes the certificate the
 * server needs, and Baslat must run before Adres and Port mean anything.
 */
#include "tools/sahte-entegrator/SahteEntegrator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <thread>
#include <zip.h>

namespace SahteEntegrator {

namespace {

// A small element tree of a request.
struct Dugum {
    // Local name without its prefix, so s:Body and soap:Body are both found as Body.
    QString Ad;
    QMap<QString, QString> Nit;
    // Text directly inside this element, joined from all its pieces; the children's text stays
    // with them. It includes the white space between child elements, which is why Deger trims.
    QString Metin;
    // Bul and Hepsi hand out pointers into these vectors, so the tree must be complete and stay in
    // place while they are used.
    std::vector<Dugum> Cocuk;

    // Searches depth first in document order and does not test the element itself. A match nested
    // in an early child therefore wins over a direct child that comes later.
    const Dugum* Bul(const QString& ad) const {
        for (const Dugum& c : Cocuk) {
            if (c.Ad == ad) return &c;
            if (const Dugum* d = c.Bul(ad)) return d;
        }
        return nullptr;
    }
    // A missing element and an empty one both give an empty string; callers that must tell them
    // apart use Bul.
    QString Deger(const QString& ad) const {
        const Dugum* d = Bul(ad);
        return d ? d->Metin.trimmed() : QString();
    }
    // Goes on into an element that matched, so matches nested in one another are all collected,
    // parents first.
    void Hepsi(const QString& ad, std::vector<const Dugum*>& out) const {
        for (const Dugum& c : Cocuk) {
            if (c.Ad == ad) out.push_back(&c);
            c.Hepsi(ad, out);
        }
    }
};

// kok is a nameless holder: the document's root element becomes its child, which lets Bul find the
// root too. On malformed XML the result is false, but what was read up to the error stays in kok.
bool Ayristir(const QByteArray& xml, Dugum& kok) {
    QXmlStreamReader r(xml);
    // The open elements, outermost first. The pointers stay valid because a vector grows only when
    // its owner is the innermost open element, and growing moves just closed siblings, which are
    // no longer on the stack.
    std::vector<Dugum*> yigin{&kok};
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            Dugum d;
            d.Ad = r.name().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                d.Nit.insert(a.name().toString(), a.value().toString());
            yigin.back()->Cocuk.push_back(std::move(d));
            yigin.push_back(&yigin.back()->Cocuk.back());
        } else if (r.isEndElement()) {
            yigin.pop_back();
        } else if (r.isCharacters()) {
            yigin.back()->Metin += r.text();
        }
    }
    return !r.hasError();
}

// The ampersand must be replaced first, otherwise the ampersands of the entities added after it
// would be escaped again. Apostrophes stay as they are, so attribute values have to stand in
// double quotes.
QString X(const QString& s) {
    QString t = s;
    t.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
    return t;
}

// The value is escaped and the name is not. Both are filled in by one arg call, so a percent sign
// followed by a digit in the value is not taken for a placeholder.
QString E(const char* ad, const QString& deger) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(ad), X(deger));
}

// govde goes in unescaped and must already be well-formed UTF-8 XML.
QByteArray Zarf(const QByteArray& govde) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
           govde + "</s:Body></s:Envelope>";
}

// Gives a complete envelope, not just a body; Cevapla relies on its XML declaration to avoid
// wrapping it a second time.
QByteArray Hata(const QString& metin) {
    return Zarf("<s:Fault><faultcode>s:Server</faultcode><faultstring>" + X(metin).toUtf8() +
                "</faultstring></s:Fault>");
}

QString Tarih(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Cuts off a time part: 2024-03-05T09:00:00 is read as 2024-03-05. Empty or unreadable text gives
// an invalid date, which the list operations take as no limit on that side.
QDate TarihOku(const QString& s) {
    return QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Unpacks an archive that holds exactly one entry; with none or several the result is empty and ad
// is left alone. ad may be null.
QByteArray ZipAc(const QByteArray& zipBaytlari, QString* ad) {
    zip_error_t hata;
    zip_error_init(&hata);
    // The source reads straight from zipBaytlari without copying or owning it, so those bytes must
    // live until zip_close.
    zip_source_t* kaynak =
        zip_source_buffer_create(zipBaytlari.constData(), zip_uint64_t(zipBaytlari.size()), 0, &hata);
    if (!kaynak) return {};
    zip_t* z = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
    if (!z) {
        // A failed open leaves the source with the caller. After a successful open it belongs to
        // the archive and zip_close releases it.
        zip_source_free(kaynak);
        return {};
    }
    QByteArray icerik;
    zip_stat_t st;
    if (zip_get_num_entries(z, 0) == 1 && zip_stat_index(z, 0, 0, &st) == 0) {
        icerik.resize(qsizetype(st.size));
        zip_file_t* g = zip_fopen_index(z, 0, 0);
        if (g) {
            zip_fread(g, icerik.data(), st.size);
            zip_fclose(g);
        }
        // The name belongs to the archive, so it is copied before zip_close.
        if (ad) *ad = QString::fromUtf8(st.name);
    }
    zip_close(z);
    return icerik;
}

QString BOMsuz(const QByteArray& b) {
    QString s = QString::fromUtf8(b);
    if (s.startsWith(QChar(0xFEFF))) s.remove(0, 1);
    return s;
}

// The Invoice element of a text, as written.
QString FaturaElemani(const QString& metin) {
    // The name must be followed by white space or the closing bracket, so InvoiceInfo, InvoiceLine
    // and InvoiceTypeCode do not match. The prefix is captured because the end tag has to carry
    // the same one.
    const QRegularExpression bas(QStringLiteral("<([A-Za-z0-9_]+:)?Invoice[\\s>]"));
    const QRegularExpressionMatch m = bas.match(metin);
    if (!m.hasMatch()) return {};
    const QString kapanis = QStringLiteral("</") + m.captured(1) + QStringLiteral("Invoice>");
    // The last end tag counts: with several invoices of the same prefix in one text, the result
    // runs from the start of the first to the end of the last.
    const qsizetype son = metin.lastIndexOf(kapanis);
    if (son < 0) return {};
    return metin.mid(m.capturedStart(), son + kapanis.size() - m.capturedStart());
}

// Works on the text and needs the literal prefix cbc. It returns the first match, so asking for ID
// gives the first cbc:ID of the document. Attributes are allowed, but an element with child
// elements does not match.
QString CbcDegeri(const QString& metin, const char* ad) {
    const QRegularExpression re(QStringLiteral("<cbc:%1(\\s[^>]*)?>([^<]*)</cbc:%1>").arg(QLatin1String(ad)));
    const QRegularExpressionMatch m = re.match(metin);
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

// A self-signed certificate for 127.0.0.1.
void SertifikaYaz(const QString& sertifika, const QString& anahtar) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from one minute ago, so a client whose clock is slightly behind does not reject it.
    // The end is 30 days ahead: 30 x 24 x 3600 = 2592000 seconds.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 30L * 24 * 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the subject itself, which makes the certificate self-signed; the subject's
    // name has to be filled in before it is copied here.
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    // Clients compare an IP address with the subject alternative name, so the common name alone
    // would not do. CA:TRUE lets a client load this same certificate as its trusted root.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, ext, -1);
        // X509_add_ext stores a copy, so the extension is still ours to free.
        X509_EXTENSION_free(ext);
    }
    // The signature covers all the fields above, so it has to come after the last change to the
    // certificate.
    X509_sign(x, key, EVP_sha256());
    FILE* f = fopen(QFile::encodeName(sertifika).constData(), "wb");
    if (f) {
        PEM_write_X509(f, x);
        fclose(f);
    }
    f = fopen(QFile::encodeName(anahtar).constData(), "wb");
    if (f) {
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
    }
    // The key is stored without a passphrase, hence reading and writing for the owner alone.
    QFile::setPermissions(anahtar, QFile::ReadOwner | QFile::WriteOwner);
    X509_free(x);
    EVP_PKEY_free(key);
}

// The SoftwareDefinitionId entry of a request's SOAP header (empty when it has none).
QString YazilimKimligi(const Dugum& kok) {
    // The entry may lie at any depth below the Header. A missing header, a missing entry and a
    // blank one look the same to the caller, which refuses the request in each case.
    const Dugum* baslik = kok.Bul(QStringLiteral("Header"));
    return baslik ? baslik->Deger(QStringLiteral("SoftwareDefinitionId")) : QString();
}

} // namespace

// State shared by the server's threads and the public methods. The functions in here do not lock:
// whoever calls them must already hold Kilit, which is not recursive.
struct TSahteEntegrator::TIc {
    // Way back to the public object for its NumaraSerisi; set once by the constructor.
    TSahteEntegrator* Dis = nullptr;
    // Set only when the caller named no folder. It removes the certificate and key together with
    // this object.
    std::unique_ptr<QTemporaryDir> Gecici;
    QString Sertifika, Anahtar;
    std::unique_ptr<httplib::SSLServer> Sunucu;
    std::thread Is;
    // 0 before the first Baslat and not positive after a failed bind; Durdur leaves the last value
    // standing.
    int Port = 0;
    mutable std::mutex Kilit;
    // Ends the waits of delayed requests early when the server stops.
    std::condition_variable Uyandir;
    // Atomic because Baslat and Durdur set it without holding Kilit.
    std::atomic<bool> Duruyor{false};
    // Sent and received invoices in one list, told apart by Giden.
    std::vector<TFatura> Kutu;
    QMap<QString, TMukellef> Mukellefler;
    // Behaviour and waiting time in milliseconds by operation name. Normal is not stored: a
    // missing entry means it.
    QMap<QString, std::pair<TDavranis, int>> Davranislar;
    // Ready answers by operation name, already complete envelopes.
    QMap<QString, QByteArray> Yanitlar;
    std::vector<TIstek> Istekler;
    // Counters for invoice numbers and login tickets. Nothing resets them, so numbers do not
    // repeat after the box is emptied or the server restarted.
    int Sira = 0, Bilet = 0;

    // Ignores case and surrounding white space in the asked UUID and gives the first match. The
    // pointer holds until Kutu next changes, and only under Kilit.
    TFatura* Bul(const QString& uuid) {
        for (TFatura& f : Kutu)
            if (f.UUID.compare(uuid.trimmed(), Qt::CaseInsensitive) == 0) return &f;
        return nullptr;
    }

    // Series, year and a nine-digit counter. With series ABC, a date in 2025 and Sira at 4 the
    // result is ABC2025000000005, 16 characters. An invalid date falls back to 2024.
    QString YeniNumara(const QDate& tarih) {
        return Dis->NumaraSerisi.left(3) + QString::number(tarih.isValid() ? tarih.year() : 2024) +
               QStringLiteral("%1").arg(++Sira, 9, 10, QLatin1Char('0'));
    }

    // A sent document into the outbox: its number given when it has none of the integrator's form.
    TFatura Al(const QString& belge, const QString& uuidYedek, bool eArsiv) {
        TFatura f;
        f.Giden = true;
        f.EArsiv = eArsiv;
        QString fatura = FaturaElemani(belge);
        f.UUID = CbcDegeri(fatura, "UUID");
        // The fallback is the name of the zipped file for Uyumsoft and empty for DigitalPlanet.
        if (f.UUID.isEmpty()) f.UUID = uuidYedek;
        f.Tarih = TarihOku(CbcDegeri(fatura, "IssueDate"));
        // An unreadable issue date becomes today, so YeniNumara gets a valid year below.
        if (!f.Tarih.isValid()) f.Tarih = QDate::currentDate();
        f.Olusturma = QDate::currentDate();
        f.Profil = CbcDegeri(fatura, "ProfileID");
        f.Tip = CbcDegeri(fatura, "InvoiceTypeCode");
        f.ParaBirimi = CbcDegeri(fatura, "DocumentCurrencyCode");
        QString no = CbcDegeri(fatura, "ID");
        // Three capitals or digits, a year from 2000 to 2099 and nine digits. ABC2024000000017 is
        // kept, while F-17 or an empty number is replaced by a new one.
        static const QRegularExpression bicim(QStringLiteral("^[A-Z0-9]{3}20[0-9]{2}[0-9]{9}$"));
        if (!bicim.match(no).hasMatch()) {
            no = YeniNumara(f.Tarih);
            // One element is replaced, the first cbc:ID without attributes; the identifiers after
            // it keep their values.
            static const QRegularExpression id(QStringLiteral("<cbc:ID>[^<]*</cbc:ID>"));
            const QRegularExpressionMatch m = id.match(fatura);
            if (m.hasMatch())
                fatura.replace(m.capturedStart(), m.capturedLength(),
                               QStringLiteral("<cbc:ID>%1</cbc:ID>").arg(no));
        }
        f.Numara = no;
        // Stored after the number was put in, so a later download shows the same number as the
        // answer to the sending.
        f.Xml = fatura.toUtf8();
        // The Uyumsoft operations report Durum and the DigitalPlanet ones DurumKodu, so both have
        // to be set together.
        f.Durum = QStringLiteral("Queued");
        f.DurumKodu = 19;
        return f;
    }

    // The state of a received invoice after the firm's answer, in both integrators' terms.
    static void Cevaplandi(TFatura& f) {
        // Needs Cevap to be set beforehand. Any value other than Approved, an empty one included,
        // counts as declined.
        const bool kabul = f.Cevap == u"Approved";
        f.Durum = kabul ? QStringLiteral("Approved") : QStringLiteral("Declined");
        f.DurumKodu = kabul ? 9101 : 9988;
        f.DurumAciklamasi = kabul ? QStringLiteral("Onaylandı") : QStringLiteral("Reddedildi");
    }

    QByteArray Cevapla(bool uyumsoft, const QString& islem, const Dugum& op);
    QByteArray Uyumsoft(const QString& islem, const Dugum& op);
    QByteArray DigitalPlanet(const QString& islem, const Dugum& op);
};

namespace {

// mesaj is escaped here, but ic and nitelikler go in as raw XML: the caller escapes their values,
// and nitelikler must begin with a space to stand apart from the attribute before it.
QByteArray UyumsoftYaniti(const QString& islem, bool basarili, const QString& ic,
                          const QString& mesaj = QString(), const QString& nitelikler = QString()) {
    return QStringLiteral(
               "<%1Response xmlns=\"http://tempuri.org/\"><%1Result IsSucceded=\"%2\"%3%4>%5</%1Result>"
               "</%1Response>")
        .arg(islem, basarili ? QStringLiteral("true") : QStringLiteral("false"),
             mesaj.isEmpty() ? QString() : QStringLiteral(" Message=\"%1\"").arg(X(mesaj)), nitelikler, ic)
        .toUtf8();
}

// The outcome is in ServiceResult; ErrorCode is 0 for a failure as well. ic is raw XML, while
// aciklama is escaped.
QByteArray DPYaniti(const QString& islem, bool basarili, const QString& ic, const QString& aciklama = {}) {
    return QStringLiteral(
               "<%1Response xmlns=\"http://tempuri.org/\"><%1Result><ServiceResult>%2</ServiceResult>"
               "%3%4<ErrorCode>0</ErrorCode></%1Result></%1Response>")
        .arg(islem, basarili ? QStringLiteral("Successful") : QStringLiteral("Error"),
             aciklama.isEmpty() ? QString() : E("ServiceResultDescription", aciklama), ic)
        .toUtf8();
}

// A minimal invoice made from the record's fields. The currency is used twice, as the document's
// currency and as currencyID of the total, and the amount is written exactly as the text in Tutar.
QString UblFatura(const TFatura& f) {
    return QStringLiteral(
               "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
               "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\" "
               "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\">"
               "<cbc:ProfileID>%1</cbc:ProfileID><cbc:ID>%2</cbc:ID><cbc:UUID>%3</cbc:UUID>"
               "<cbc:IssueDate>%4</cbc:IssueDate><cbc:IssueTime>%5</cbc:IssueTime>"
               "<cbc:InvoiceTypeCode>%6</cbc:InvoiceTypeCode><cbc:DocumentCurrencyCode>%7</"
               "cbc:DocumentCurrencyCode>"
               "<cac:LegalMonetaryTotal><cbc:TaxInclusiveAmount currencyID=\"%7\">%8</cbc:TaxInclusiveAmount>"
               "</cac:LegalMonetaryTotal></Invoice>")
        .arg(X(f.Profil), X(f.Numara), X(f.UUID), Tarih(f.Tarih), f.Saat.toString(QStringLiteral("HH:mm:ss")),
             X(f.Tip), X(f.ParaBirimi), X(f.Tutar));
}

// An invoice with a text of its own is returned unchanged; one without it is built from its
// fields.
QByteArray Belge(const TFatura& f) {
    return f.Xml.isEmpty() ? UblFatura(f).toUtf8() : f.Xml;
}

} // namespace

// Answers one operation from Kutu and Mukellefler and returns the Body's content. An empty result
// means an unknown operation, so every known one must return something, failures included.
QByteArray TSahteEntegrator::TIc::Uyumsoft(const QString& islem, const Dugum& op) {
    // The UUIDs listed in invoiceIds. Without that element the list is empty, and the operations
    // using it succeed with an empty result.
    const auto kimlikler = [&] {
        std::vector<const Dugum*> d;
        if (const Dugum* k = op.Bul(QStringLiteral("invoiceIds"))) k->Hepsi(QStringLiteral("string"), d);
        QStringList l;
        for (const Dugum* x : d)
            l << x->Metin.trimmed();
        return l;
    };
    // The request carries base64 of a zip with one XML file, which holds the invoice and the
    // details around it.
    if (islem == u"CompressedSendInvoice") {
        QString ad;
        const QByteArray icerik =
            ZipAc(QByteArray::fromBase64(op.Deger(QStringLiteral("Data")).toLatin1()), &ad);
        const QString zarf = BOMsuz(icerik);
        Dugum kok;
        if (icerik.isEmpty() || !Ayristir(zarf.toUtf8(), kok) || !kok.Bul(QStringLiteral("InvoiceInfo")))
            return UyumsoftYaniti(islem, false, {}, QStringLiteral("Zarf okunamadı."));
        const bool eArsiv = kok.Bul(QStringLiteral("EArchiveInvoiceInfo")) != nullptr;
        // The part of the file name before the first dot stands in for a missing UUID: 1234.xml
        // gives 1234.
        TFatura f = Al(zarf, ad.section(u'.', 0, 0), eArsiv);
        // The recipient is taken from the attributes of the surrounding envelope, not from the
        // invoice itself.
        if (const Dugum* h = kok.Bul(QStringLiteral("TargetCustomer"))) {
            f.Vkn = h->Nit.value(QStringLiteral("VknTckn"));
            f.Unvan = h->Nit.value(QStringLiteral("Title"));
        }
        f.Zarf = zarf;
        // Sending the same UUID again replaces the whole record in its old place, so its state
        // starts again at Queued and its count of resends is lost.
        if (TFatura* eski = Bul(f.UUID))
            *eski = f;
        else
            Kutu.push_back(f);
        return UyumsoftYaniti(islem, true,
                              QStringLiteral("<Value Id=\"%1\" Number=\"%2\"/>").arg(X(f.UUID), X(f.Numara)));
    }
    if (islem == u"GetOutboxInvoiceList" || islem == u"GetInboxInvoiceList") {
        const bool giden = islem == u"GetOutboxInvoiceList";
        const Dugum* q = op.Bul(QStringLiteral("query"));
        if (!q) return UyumsoftYaniti(islem, false, {}, QStringLiteral("Sorgu yok."));
        // A missing or unreadable page size becomes 1, which also keeps the page calculation below
        // from dividing by zero.
        const int boy = std::max(1, q->Nit.value(QStringLiteral("PageSize")).toInt());
        const int sayfa = q->Nit.value(QStringLiteral("PageIndex")).toInt();
        const QString durum = q->Deger(QStringLiteral("Status"));
        const bool eArsiv = q->Deger(QStringLiteral("Scenario")) == u"eArchive";
        const QDate bas = TarihOku(q->Deger(QStringLiteral("ExecutionStartDate")));
        const QDate bit = TarihOku(q->Deger(QStringLiteral("ExecutionEndDate")));
        std::vector<const TFatura*> secilen;
        for (const TFatura& f : Kutu) {
            // Scenario separates e-archive from e-invoice among sent invoices only; for received
            // ones it is ignored.
            if (f.Giden != giden || (giden && f.EArsiv != eArsiv)) continue;
            if (!durum.isEmpty() && f.Durum != durum) continue;
            // Filters by creation date, not by the invoice's own date. Both ends are included.
            if ((bas.isValid() && f.Olusturma < bas) || (bit.isValid() && f.Olusturma > bit)) continue;
            secilen.push_back(&f);
        }
        const int toplam = int(secilen.size());
        // Rounds up: 5 invoices at 2 to a page give (5 + 2 - 1) / 2 = 3 pages.
        const int sayfalar = (toplam + boy - 1) / boy;
        QString ic =
            QStringLiteral("<Value PageIndex=\"%1\" PageSize=\"%2\" TotalCount=\"%3\" TotalPages=\"%4\">")
                .arg(sayfa)
                .arg(boy)
                .arg(toplam)
                .arg(sayfalar);
        // Pages count from 0: page 1 of size 2 shows the entries 2 and 3. A page past the end has
        // no items, but the totals are still reported.
        for (int i = sayfa * boy; i < std::min(toplam, (sayfa + 1) * boy); ++i) {
            const TFatura& f = *secilen[size_t(i)];
            ic += QStringLiteral("<Items>") + E("InvoiceId", f.Numara) + E("DocumentId", f.UUID) +
                  E("TargetTcknVkn", f.Vkn) + E("TargetTitle", f.Unvan) + E("Status", f.Durum) +
                  E("CreateDateUtc", Tarih(f.Olusturma) + QStringLiteral("T09:00:00")) +
                  E("PayableAmount", f.Tutar) + E("TaxExclusiveAmount", f.VergisizTutar) +
                  E("DocumentCurrencyCode", f.ParaBirimi) + QStringLiteral("</Items>");
        }
        return UyumsoftYaniti(islem, true, ic + QStringLiteral("</Value>"));
    }
    if (islem == u"GetOutboxInvoice" || islem == u"GetInboxInvoice") {
        // Goes by UUID alone; the direction in the operation's name does not limit the search.
        const TFatura* f = Bul(op.Deger(QStringLiteral("invoiceId")));
        if (!f) return UyumsoftYaniti(islem, false, {}, QStringLiteral("Fatura bulunamadı."));
        // Built from the fields even when the record has a text of its own; that text comes back
        // through the Data operations.
        return UyumsoftYaniti(islem, true,
                              QStringLiteral("<Value>") + UblFatura(*f) + QStringLiteral("</Value>"));
    }
    if (islem == u"GetOutboxInvoiceData" || islem == u"GetInboxInvoiceData" ||
        islem == u"GetOutboxInvoicePdf") {
        const TFatura* f = Bul(op.Deger(QStringLiteral("invoiceId")));
        if (!f) return UyumsoftYaniti(islem, false, {}, QStringLiteral("Fatura bulunamadı."));
        // The PDF is a fixed stub that merely starts like one. The two Data operations return the
        // invoice's XML.
        const QByteArray veri =
            islem == u"GetOutboxInvoicePdf" ? QByteArray("%PDF-1.4\n% sahte\n") : Belge(*f);
        return UyumsoftYaniti(islem, true,
                              QStringLiteral("<Value InvoiceId=\"%1\"><Data>%2</Data></Value>")
                                  .arg(X(f->Numara), QString::fromLatin1(veri.toBase64())));
    }
    if (islem == u"QueryOutboxInvoiceStatus" || islem == u"QueryInboxInvoiceStatus") {
        QString ic;
        for (const QString& u : kimlikler()) {
            const TFatura* f = Bul(u);
            // One unknown UUID fails the whole query, including the states already gathered.
            if (!f) return UyumsoftYaniti(islem, false, {}, QStringLiteral("Fatura okunamadı!"));
            // InvoiceId carries the UUID here, whereas in the list and Data answers it carries the
            // invoice number.
            ic += QStringLiteral("<Value Status=\"%1\" StatusCode=\"0\" InvoiceId=\"%2\"/>")
                      .arg(f->Durum, X(f->UUID));
        }
        return UyumsoftYaniti(islem, true, ic);
    }
    if (islem == u"SendDocumentResponse") {
        std::vector<const Dugum*> cevaplar;
        op.Hepsi(QStringLiteral("DocumentResponseInfo"), cevaplar);
        for (const Dugum* c : cevaplar) {
            TFatura* f = Bul(c->Deger(QStringLiteral("InvoiceId")));
            // Only received invoices can be answered. The answers are applied one by one, so those
            // before the failing one remain in force.
            if (!f || f->Giden)
                return UyumsoftYaniti(islem, false, {}, QStringLiteral("Gelen fatura bulunamadı."));
            f->Cevap = c->Deger(QStringLiteral("ResponseStatus"));
            f->CevapSebebi = c->Deger(QStringLiteral("Reason"));
            Cevaplandi(*f);
        }
        return UyumsoftYaniti(islem, true, {}, {}, QStringLiteral(" Value=\"true\""));
    }
    if (islem == u"RetrySendInvoices") {
        for (const QString& u : kimlikler()) {
            TFatura* f = Bul(u);
            if (!f) return UyumsoftYaniti(islem, false, {}, QStringLiteral("Fatura bulunamadı."));
            // Counted so that the number of resends can be read from the record. An unknown UUID
            // ends the loop, but earlier invoices keep their new count and state.
            ++f->YenidenGonderim;
            f->Durum = QStringLiteral("Queued");
        }
        return UyumsoftYaniti(islem, true, {});
    }
    if (islem == u"IsEInvoiceUser") {
        // Being in Mukellefler is what makes a number a registered user; an unknown one is a
        // successful answer with the value false.
        const bool var = Mukellefler.contains(op.Deger(QStringLiteral("vknTckn")));
        return UyumsoftYaniti(
            islem, true, {}, {},
            QStringLiteral(" Value=\"%1\"").arg(var ? QStringLiteral("true") : QStringLiteral("false")));
    }
    if (islem == u"GetUserAliasses") {
        const QString vkn = op.Deger(QStringLiteral("vknTckn"));
        // Checked before the lookup because operator[] of a QMap adds an empty entry for a missing
        // key, which would turn the asked number into a registered user.
        if (!Mukellefler.contains(vkn))
            return UyumsoftYaniti(islem, false, {}, QStringLiteral("Mükellef bulunamadı."));
        const TMukellef& m = Mukellefler[vkn];
        QString ic =
            QStringLiteral("<Value><Definition Title=\"%1\" Identifier=\"%2\"/>").arg(X(m.Unvan), X(vkn));
        for (const QString& a : m.AliciKutulari)
            ic += QStringLiteral("<ReceiverboxAliases Alias=\"%1\" Type=\"0\" Enabled=\"true\"/>").arg(X(a));
        for (const QString& a : m.GonderenKutulari)
            ic += QStringLiteral("<SenderboxAliases Alias=\"%1\" Type=\"1\" Enabled=\"true\"/>").arg(X(a));
        return UyumsoftYaniti(islem, true, ic + QStringLiteral("</Value>"));
    }
    if (islem == u"QueryInvoiceGtbResponses") {
        QString ic;
        // Unknown invoices and those without a reference number are left out without an error,
        // unlike in the status query.
        for (const QString& u : kimlikler())
            if (const TFatura* f = Bul(u); f && !f->GtbRefNo.isEmpty())
                ic += QStringLiteral("<Value>") + E("DocumentId", f->UUID) + E("RefNo", f->GtbRefNo) +
                      E("GcbRegistrationNo", f->GtbTescilNo) +
                      E("RealExportDate", Tarih(f->GtbIhracatTarihi) + QStringLiteral("T00:00:00")) +
                      QStringLiteral("</Value>");
        return UyumsoftYaniti(islem, true, ic);
    }
    return {};
}

// The other integrator's operations on the same records. As in Uyumsoft, an empty result means an
// unknown operation.
QByteArray TSahteEntegrator::TIc::DigitalPlanet(const QString& islem, const Dugum& op) {
    // The fields of one invoice without an enclosing element, which the callers add. ayrinti adds
    // the details used in lists.
    const auto faturaSonucu = [](const TFatura& f, bool ayrinti) {
        QString s = QStringLiteral("<ServiceResult>Successful</ServiceResult>") + E("UUID", f.UUID) +
                    E("InvoiceId", f.Numara) + E("StatusDescription", f.DurumAciklamasi) +
                    E("StatusCode", QString::number(f.DurumKodu)) +
                    QStringLiteral("<ErrorCode>0</ErrorCode>");
        if (ayrinti)
            s += E("Invoicetypecode", f.Tip) + E("Receivertaxid", f.Vkn) + E("Profileid", f.Profil) +
                 E("Payableamount", f.Tutar) + E("Issuedate", Tarih(f.Tarih) + QStringLiteral("T00:00:00")) +
                 E("Issuetime", QStringLiteral("0001-01-01T") + f.Saat.toString(QStringLiteral("HH:mm:ss"))) +
                 E("Partyname", f.Unvan) + E("DocumentCurrency", f.ParaBirimi);
        return s;
    };
    if (islem == u"GetFormsAuthenticationTicket") {
        // Any non-empty login name gets a ticket, and the password is not looked at. The tickets
        // are numbered BILET-1, BILET-2 and so on, and no operation here asks for them back.
        if (op.Deger(QStringLiteral("LoginName")).isEmpty())
            return Hata(QStringLiteral("Kullanıcı adı veya parola hatalı."));
        return QStringLiteral(
                   "<%1Response xmlns=\"http://tempuri.org/\"><%1Result>BILET-%2</%1Result></%1Response>")
            .arg(islem)
            .arg(++Bilet)
            .toUtf8();
    }
    if (islem == u"SendInvoiceDataWithTemplateCode" || islem == u"SendEArchiveDataWithTemplateCode") {
        // Here the base64 holds the XML itself, without a zip around it.
        const QString metin =
            BOMsuz(QByteArray::fromBase64(op.Deger(QStringLiteral("InvoiceRawData")).toLatin1()));
        if (FaturaElemani(metin).isEmpty())
            return DPYaniti(islem, false, {}, QStringLiteral("Belge okunamadı."));
        TFatura f = Al(metin, QString(), islem == u"SendEArchiveDataWithTemplateCode");
        f.Sablon = op.Deger(QStringLiteral("TemplateCode"));
        // As with Uyumsoft, a UUID sent again replaces the earlier record whole.
        if (TFatura* eski = Bul(f.UUID))
            *eski = f;
        else
            Kutu.push_back(f);
        return DPYaniti(islem, true,
                        QStringLiteral("<Invoices><InvoiceStateResult>") + faturaSonucu(f, false) +
                            QStringLiteral("</InvoiceStateResult></Invoices>"));
    }
    if (islem.startsWith(u"GetAvailable") || islem == u"GetEArchiveInvoicesWithDate") {
        // These two names list received invoices; every other name that gets here lists sent ones.
        const bool gelen = islem == u"GetAvailableInvoices" || islem == u"GetAvailableInvoicesByDate";
        const bool eArsiv = islem == u"GetEArchiveInvoicesWithDate";
        // GetAvailableInvoices ignores dates even if the request has some.
        const bool tarihli = islem != u"GetAvailableInvoices";
        const QDate bas = TarihOku(op.Deger(QStringLiteral("StartDate")));
        const QDate bit = TarihOku(op.Deger(QStringLiteral("EndDate")));
        QString ic = QStringLiteral("<Invoices>");
        for (const TFatura& f : Kutu) {
            // Drops the invoices of the wrong direction: Giden equal to gelen means a sent one in
            // a list of received ones, or the reverse. The e-archive test applies to sent ones
            // alone.
            if (f.Giden == gelen || (!gelen && f.EArsiv != eArsiv)) continue;
            // Compares the invoice's own date, where Uyumsoft's list compares the creation date.
            if (tarihli && ((bas.isValid() && f.Tarih < bas) || (bit.isValid() && f.Tarih > bit))) continue;
            ic += QStringLiteral("<InvoiceInfoResult>") + faturaSonucu(f, true) +
                  QStringLiteral("</InvoiceInfoResult>");
        }
        return DPYaniti(islem, true, ic + QStringLiteral("</Invoices>"));
    }
    // The operations below name their parameter either UUID or Value; UUID wins when both are
    // filled.
    const QString uuid = op.Deger(QStringLiteral("UUID")).isEmpty() ? op.Deger(QStringLiteral("Value"))
                                                                    : op.Deger(QStringLiteral("UUID"));
    if (islem == u"GetInvoice" || islem == u"GetInvoicePDF" || islem == u"GetEArchiveInvoice") {
        const TFatura* f = Bul(uuid);
        if (!f) return DPYaniti(islem, false, {}, QStringLiteral("Fatura bulunamadı."));
        const bool pdf = islem == u"GetInvoicePDF" || op.Deger(QStringLiteral("FileType")) == u"PDF";
        const QByteArray veri = pdf ? QByteArray("%PDF-1.4\n% sahte\n") : Belge(*f);
        return DPYaniti(islem, true,
                        E("UUID", f->UUID) + E("ReturnValue", QString::fromLatin1(veri.toBase64())));
    }
    if (islem == u"CheckInvoiceState" || islem == u"ReSendInvoice") {
        TFatura* f = Bul(uuid);
        if (!f) return DPYaniti(islem, false, {}, QStringLiteral("Fatura okunamadı!"));
        // A resend is counted but leaves the state as it was, whereas Uyumsoft's retry sets it
        // back to Queued.
        if (islem == u"ReSendInvoice") ++f->YenidenGonderim;
        // The invoice's fields stand directly in the Result and bring their own ServiceResult and
        // ErrorCode, so DPYaniti would write those twice.
        return QStringLiteral(
                   "<%1Response xmlns=\"http://tempuri.org/\"><%1Result>%2</%1Result></%1Response>")
            .arg(islem, faturaSonucu(*f, false))
            .toUtf8();
    }
    if (islem == u"AcceptInvoice" || islem == u"RejectInvoice") {
        TFatura* f = Bul(uuid);
        if (!f || f->Giden) return DPYaniti(islem, false, {}, QStringLiteral("Gelen fatura bulunamadı."));
        // Uses the same two words as Uyumsoft's ResponseStatus, since Cevaplandi decides by them.
        f->Cevap = islem == u"AcceptInvoice" ? QStringLiteral("Approved") : QStringLiteral("Declined");
        f->CevapSebebi = op.Deger(QStringLiteral("Description"));
        Cevaplandi(*f);
        return DPYaniti(islem, true, QStringLiteral("<AcceptOrRejectInvoice>true</AcceptOrRejectInvoice>"));
    }
    if (islem == u"CheckCustomerTaxId") {
        const QString vkn = op.Deger(QStringLiteral("TaxIdOrPersonalId"));
        QString ic = QStringLiteral("<CustomerInfoList>");
        // One entry for each receiver alias, so a customer without any gives the same empty,
        // successful list as an unknown number.
        if (Mukellefler.contains(vkn))
            for (const QString& a : Mukellefler[vkn].AliciKutulari)
                ic += QStringLiteral("<EInvoiceCustomerResult>") + E("TaxIdOrPersonalId", vkn) +
                      E("Alias", a) + E("Name", Mukellefler[vkn].Unvan) +
                      QStringLiteral("<IsExist>true</IsExist></EInvoiceCustomerResult>");
        return DPYaniti(islem, true, ic + QStringLiteral("</CustomerInfoList>"));
    }
    if (islem == u"GetGTBRefAndRegisterNumber") {
        const TFatura* f = Bul(op.Deger(QStringLiteral("invoiceuuid")));
        // An unknown invoice and one without a reference number give the same failure.
        if (!f || f->GtbRefNo.isEmpty()) return DPYaniti(islem, false, {}, QStringLiteral("Kayıt yok."));
        return DPYaniti(islem, true,
                        E("ReferenceNumber", f->GtbRefNo) + E("RegistrationNumber", f->GtbTescilNo) +
                            E("ExportDate", Tarih(f->GtbIhracatTarihi) + QStringLiteral("T00:00:00")));
    }
    return {};
}

// Bodies are wrapped here, while a fault from Hata is already an envelope and passes unchanged. An
// empty result stays empty so that the server can report the unknown operation.
QByteArray TSahteEntegrator::TIc::Cevapla(bool uyumsoft, const QString& islem, const Dugum& op) {
    const QByteArray govde = uyumsoft ? Uyumsoft(islem, op) : DigitalPlanet(islem, op);
    if (govde.isEmpty()) return {};
    return govde.startsWith("<?xml") ? govde : Zarf(govde);
}

// Prepares the folder and writes a new certificate and key each time, but does not start the
// server. In a folder named by the caller the two files remain afterwards.
TSahteEntegrator::TSahteEntegrator(const QString& Klasor) : d(std::make_unique<TIc>()) {
    d->Dis = this;
    QString klasor = Klasor;
    if (klasor.isEmpty()) {
        d->Gecici = std::make_unique<QTemporaryDir>();
        klasor = d->Gecici->path();
    }
    QDir().mkpath(klasor);
    d->Sertifika = QDir(klasor).filePath(QStringLiteral("sahte-entegrator.crt"));
    d->Anahtar = QDir(klasor).filePath(QStringLiteral("sahte-entegrator.key"));
    SertifikaYaz(d->Sertifika, d->Anahtar);
}

// The server's thread works on TIc, and destroying a std::thread that is still joinable ends the
// program, so it must be joined first.
TSahteEntegrator::~TSahteEntegrator() {
    Durdur();
}

// Starts or restarts on the given port, or on a free one when Port is 0 or less. Invoices,
// settings and recorded requests survive a restart. Throws when the port cannot be bound.
void TSahteEntegrator::Baslat(int Port) {
    Durdur();
    // Has to follow Durdur, which sets it; left true, every delayed request would be answered at
    // once.
    d->Duruyor = false;
    d->Sunucu = std::make_unique<httplib::SSLServer>(QFile::encodeName(d->Sertifika).constData(),
                                                     QFile::encodeName(d->Anahtar).constData());
    TIc* ic = d.get();
    d->Sunucu->set_tcp_nodelay(true);
    d->Sunucu->Post(".*", [ic](const httplib::Request& q, httplib::Response& r) {
        const QByteArray govde = QByteArray::fromStdString(q.body);
        Dugum kok;
        // The result is not needed: a broken request leaves a partial tree, and one without an
        // operation ends in a fault further down.
        Ayristir(govde, kok);
        const Dugum* body = kok.Bul(QStringLiteral("Body"));
        const Dugum* op = body && !body->Cocuk.empty() ? &body->Cocuk.front() : nullptr;
        const QString islem = op ? op->Ad : QString();
        const bool uyumsoft = QString::fromStdString(q.path).contains(QLatin1String("BasicIntegration"));
        std::pair<TDavranis, int> davranis{TDavranis::Normal, 0};
        QByteArray cevap;
        {
            std::unique_lock<std::mutex> l(ic->Kilit);
            // Recorded before anything is decided, so refused, delayed and broken-off requests
            // appear in Istekler too.
            ic->Istekler.push_back({QString::fromStdString(q.path), islem, govde});
            // Uyumsoft serves only software it issued an identifier to.
            if (uyumsoft && YazilimKimligi(kok).isEmpty()) {
                // This refusal comes before the behaviours and ready answers, so neither can
                // change it.
                r.status = 500;
                r.set_content(Hata(YazilimKimligiYok).toStdString(), "text/xml; charset=utf-8");
                return;
            }
            davranis = ic->Davranislar.value(islem, davranis);
            // The wait releases Kilit, so other requests and the public methods go on meanwhile.
            // The answer is made afterwards, from the state as it is then.
            if (davranis.first == TDavranis::Bekle)
                ic->Uyandir.wait_for(l, std::chrono::milliseconds(davranis.second),
                                     [ic] { return ic->Duruyor.load(); });
            if (davranis.first == TDavranis::Normal || davranis.first == TDavranis::Bekle) {
                // A ready answer takes the place of the operation, which then does not run and
                // changes nothing in the box.
                cevap = ic->Yanitlar.value(islem);
                if (cevap.isEmpty() && op) cevap = ic->Cevapla(uyumsoft, islem, *op);
            }
        }
        if (davranis.first == TDavranis::Kopar) {
            // Announces 1024 bytes and then fails without delivering any, so the client sees the
            // connection break in the middle of an answer.
            r.set_content_provider(1024, "text/xml",
                                   [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        // Empty means that there was no operation in the Body or that neither a ready answer nor
        // the integrator knew it.
        if (davranis.first == TDavranis::Hata || cevap.isEmpty()) {
            r.status = 500;
            cevap =
                Hata(davranis.first == TDavranis::Hata ? QStringLiteral("Sunucu hatası")
                                                       : QStringLiteral("Bilinmeyen işlem: %1").arg(islem));
        }
        r.set_content(cevap.toStdString(), "text/xml; charset=utf-8");
    });
    // Bound here and not in the thread, so that the chosen port is known and a failure can be
    // thrown to the caller.
    d->Port = Port > 0 ? (d->Sunucu->bind_to_port("127.0.0.1", Port) ? Port : -1)
                       : d->Sunucu->bind_to_any_port("127.0.0.1");
    if (d->Port <= 0) throw std::runtime_error("sahte entegratör başlatılamadı");
    d->Is = std::thread([ic] { ic->Sunucu->listen_after_bind(); });
    // Waits until the server accepts connections, at most about 500 x 5 = 2500 ms, so the caller
    // can connect right away; after that it returns without an error.
    for (int i = 0; i < 500 && !d->Sunucu->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Does nothing harmful when no server runs, so Baslat and the destructor call it without asking.
void TSahteEntegrator::Durdur() {
    // Must be set before the wake-up, because the waiting requests test it and would otherwise
    // sleep on and hold up the join.
    d->Duruyor = true;
    d->Uyandir.notify_all();
    if (d->Sunucu) d->Sunucu->stop();
    if (d->Is.joinable()) d->Is.join();
    // Only after the join, since the thread is inside the server object until then.
    d->Sunucu.reset();
}

// Useful only after Baslat. The host must be the one the certificate was issued for.
QString TSahteEntegrator::Adres() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(d->Port);
}

int TSahteEntegrator::Port() const {
    return d->Port;
}

// A client has to be given this file as a trusted root, because the certificate is self-signed.
QString TSahteEntegrator::SertifikaDosyasi() const {
    return d->Sertifika;
}

// Adds without looking for the same UUID: a second invoice with it appears in the lists, but
// searches by UUID find the first.
void TSahteEntegrator::FaturaEkle(const TFatura& Fatura) {
    std::lock_guard<std::mutex> l(d->Kilit);
    d->Kutu.push_back(Fatura);
}

// Also forgets customers, ready answers, behaviours and recorded requests. The server keeps
// running and the number counters go on.
void TSahteEntegrator::KutuyuBosalt() {
    std::lock_guard<std::mutex> l(d->Kilit);
    d->Kutu.clear();
    d->Mukellefler.clear();
    d->Yanitlar.clear();
    d->Davranislar.clear();
    d->Istekler.clear();
}

// A copy, so the caller can go through it while requests change the box.
std::vector<TFatura> TSahteEntegrator::Faturalar() const {
    std::lock_guard<std::mutex> l(d->Kilit);
    return d->Kutu;
}

// Sonuc is left untouched when there is no such invoice.
bool TSahteEntegrator::Fatura(const QString& UUID, TFatura& Sonuc) const {
    std::lock_guard<std::mutex> l(d->Kilit);
    if (TFatura* f = d->Bul(UUID)) {
        Sonuc = *f;
        return true;
    }
    return false;
}

// Replaces an earlier entry for the same number.
void TSahteEntegrator::MukellefEkle(const QString& Vkn, const TMukellef& Mukellef) {
    std::lock_guard<std::mutex> l(d->Kilit);
    d->Mukellefler[Vkn] = Mukellef;
}

// Stays in force for every later request of that operation until it is changed or cleared.
// BeklemeMs matters only for Bekle.
void TSahteEntegrator::Davranis(const QString& Islem, TDavranis D, int BeklemeMs) {
    std::lock_guard<std::mutex> l(d->Kilit);
    if (D == TDavranis::Normal)
        d->Davranislar.remove(Islem);
    else
        d->Davranislar[Islem] = {D, BeklemeMs};
}

// Govde is just the Body's content. Even an empty one gives a non-empty envelope and so counts as
// a ready answer.
void TSahteEntegrator::Yanit(const QString& Islem, const QByteArray& Govde) {
    std::lock_guard<std::mutex> l(d->Kilit);
    d->Yanitlar[Islem] = Zarf(Govde);
}

// Back to built answers and normal behaviour; invoices, customers and recorded requests stay.
void TSahteEntegrator::YanitlariTemizle() {
    std::lock_guard<std::mutex> l(d->Kilit);
    d->Yanitlar.clear();
    d->Davranislar.clear();
}

std::vector<TIstek> TSahteEntegrator::Istekler() const {
    std::lock_guard<std::mutex> l(d->Kilit);
    return d->Istekler;
}

// The name must match exactly, case included. An empty name counts the requests in which no
// operation was found.
int TSahteEntegrator::IstekSayisi(const QString& Islem) const {
    std::lock_guard<std::mutex> l(d->Kilit);
    return int(std::count_if(d->Istekler.begin(), d->Istekler.end(),
                             [&](const TIstek& i) { return i.Islem == Islem; }));
}

// Lets a caller count afresh from here without losing invoices or settings.
void TSahteEntegrator::IstekleriTemizle() {
    std::lock_guard<std::mutex> l(d->Kilit);
    d->Istekler.clear();
}

} // namespace SahteEntegrator
