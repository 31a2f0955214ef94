/*
 * Turns XML bytes into a tree or into a run of events through one guarded libxml2 parse.
 * ReadDocument and ReadEvents both go through parse, which refuses by size first and then hangs a
 * ParseState on the parser context, where the C callbacks note a document type declaration and the
 * first error. The callbacks of this code only take notes; parse raises XmlError after libxml2 has
 * returned. With a handler, the callbacks that would build elements and texts are replaced by ones
 * that forward them. ReadFile fetches bytes under a limit and parses nothing.
 */
#include "platform/xml/XmlReader.h"

#include <QFile>
#include <climits>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <vector>

namespace xml {

namespace {

struct CtxtFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("XML belgesi izin verilen boyutu (%1 bayt) aşıyor.").arg(maxBytes);
}

// The reasons a bookkeeper may meet, in Turkish; the others as libxml2 words them.
QString reason(const xmlError* e) {
    if (!e) return QStringLiteral("bilinmeyen hata");
    switch (e->code) {
    case XML_ERR_DOCUMENT_EMPTY:
        return QStringLiteral("belge boş ya da XML değil");
    case XML_ERR_DOCUMENT_END:
        return QStringLiteral("kök öğeden sonra fazladan içerik var");
    case XML_ERR_TAG_NAME_MISMATCH:
        return QStringLiteral("açılan ve kapanan etiket uyuşmuyor");
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_LTSLASH_REQUIRED:
        return QStringLiteral("kapanmamış etiket");
    case XML_ERR_GT_REQUIRED:
        return QStringLiteral("\">\" bekleniyordu");
    case XML_ERR_NAME_REQUIRED:
        return QStringLiteral("öğe adı bekleniyordu");
    case XML_ERR_UNDECLARED_ENTITY:
        return QStringLiteral("tanımsız karakter varlığı");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
        return QStringLiteral("geçersiz karakter");
    case XML_ERR_UNSUPPORTED_ENCODING:
        return QStringLiteral("desteklenmeyen karakter kodlaması");
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return QStringLiteral("aynı nitelik iki kez yazılmış");
    case XML_ERR_LT_IN_ATTRIBUTE:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
        return QStringLiteral("nitelik değeri hatalı");
    case XML_ERR_ENTITY_LOOP:
        return QStringLiteral("karakter varlıkları kendini çağırıyor");
    // This code covers more than one failure, so the message text decides; one without "depth"
    // falls through to libxml2's own wording.
    case XML_ERR_INTERNAL_ERROR:
        if (e->message && std::strstr(e->message, "depth"))
            return QStringLiteral("öğeler izin verilenden derin iç içe");
        break;
    default:
        break;
    }
    const QString text = e->message ? QString::fromUtf8(e->message).trimmed() : QString();
    return text.isEmpty() ? QStringLiteral("bilinmeyen hata") : text;
}

// What one parse met: the first error is the cause (later ones follow from it).
struct ParseState {
    bool doctype = false;
    bool haveError = false;
    int code = 0;
    int line = 0;
    int column = 0;
    QString message;
    EventHandler* handler = nullptr;
};

// libxml2 passes the parser context itself as ctx; parse sets _private before reading, so it is
// filled by the time a callback runs.
ParseState* stateOf(void* ctx) {
    return static_cast<ParseState*>(static_cast<xmlParserCtxt*>(ctx)->_private);
}

// A document type declaration stops the parser at once, before any declaration in it is read.
void refuseDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    // Stopping alone would look like any broken document, so the flag carries the reason to parse.
    stateOf(ctx)->doctype = true;
    xmlStopParser(static_cast<xmlParserCtxt*>(ctx));
}

void keepFirstError(void* ctx, xmlError* e) {
    ParseState* st = ctx ? stateOf(ctx) : nullptr;
    // Warnings lie below XML_ERR_ERROR and are passed over; once an error is held, later ones
    // change nothing.
    if (!st || !e || st->haveError || e->level < XML_ERR_ERROR) return;
    st->haveError = true;
    st->code = e->code;
    st->line = e->line;
    // libxml2 puts the column of a parser error in int2.
    st->column = e->int2;
    st->message = reason(e);
}

} // namespace

void InitLibrary() {
    // A function's static is initialized once even when several threads arrive together, so
    // repeated calls cost nothing.
    static const bool ready = (xmlInitParser(), true);
    (void)ready;
}

namespace {

// The event side of a read: libxml2's SAX2 callbacks handed to the handler.
void startElementEvent(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar*, int,
                       const xmlChar**, int nbAttributes, int, const xmlChar** attributes) {
    auto* handler = static_cast<EventHandler*>(stateOf(ctx)->handler);
    // Up to 16 attributes stay on the stack; the vector is filled only from the 17th on.
    EventHandler::Attribute list[16];
    std::vector<EventHandler::Attribute> more;
    EventHandler::Attribute* a = list;
    if (nbAttributes > 16) {
        more.resize(size_t(nbAttributes));
        a = more.data();
    }
    for (int i = 0; i < nbAttributes; ++i) {
        // libxml2 gives five pointers for each attribute: local name, prefix, namespace, value
        // start and value end. Attribute 2 starts at pointer 10, and its value runs from 13 to 14.
        const xmlChar* const* at = attributes + 5 * i;
        a[i] = {reinterpret_cast<const char*>(at[0]), reinterpret_cast<const char*>(at[3]),
                reinterpret_cast<const char*>(at[4])};
    }
    handler->StartElement(reinterpret_cast<const char*>(localname), a, nbAttributes);
}

} // namespace

QByteArray EventHandler::Attribute::Value() const {
    // The value has no ending zero, so its length is the distance of the two pointers. "A&#38;B"
    // comes out as "A&B".
    QByteArray value(Begin, int(End - Begin));
    // Without entity replacement the parser keeps an ampersand as "&#38;" (every other reference
    // comes resolved): that one is resolved here.
    if (value.contains('&')) value.replace("&#38;", "&");
    return value;
}

namespace {

void endElementEvent(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    static_cast<EventHandler*>(stateOf(ctx)->handler)->EndElement();
}

void charactersEvent(void* ctx, const xmlChar* text, int length) {
    static_cast<EventHandler*>(stateOf(ctx)->handler)
        ->Characters(reinterpret_cast<const char*>(text), length);
}

// One parse under the guards; a well-formed document without a DTD, or XmlError. The handler, when
// given, takes the elements and texts instead of the tree.
DocPtr parse(const QByteArray& text, const ReadOptions& options, EventHandler* handler) {
    if (options.MaxBytes > 0 && text.size() > options.MaxBytes) throw XmlError(tooLarge(options.MaxBytes));
    if (text.isEmpty()) throw XmlError(QStringLiteral("XML belgesi boş."));
    // xmlCtxtReadMemory takes the length as an int, so a longer text is refused even when MaxBytes
    // is 0.
    if (text.size() > INT_MAX) throw XmlError(tooLarge(INT_MAX));
    InitLibrary();
    std::unique_ptr<xmlParserCtxt, CtxtFree> ctx(xmlNewParserCtxt());
    if (!ctx || !ctx->sax) throw XmlError(QStringLiteral("XML ayrıştırıcısı oluşturulamadı."));
    ParseState state;
    state.handler = handler;
    // The state lives in this call's frame and has to be in place before the read starts the
    // callbacks.
    ctx->_private = &state;
    ctx->sax->internalSubset = refuseDoctype;
    ctx->sax->serror = keepFirstError;
    // These replace the callbacks that would add nodes. startDocument keeps its default, so an
    // empty document object still comes back and the checks after the read serve both ways of
    // reading.
    if (handler) {
        ctx->sax->startElementNs = startElementEvent;
        ctx->sax->endElementNs = endElementEvent;
        ctx->sax->characters = charactersEvent;
        ctx->sax->cdataBlock = charactersEvent;
        ctx->sax->ignorableWhitespace = charactersEvent;
        ctx->sax->comment = nullptr;
        ctx->sax->processingInstruction = nullptr;
        ctx->sax->reference = nullptr;
    }
    // Never XML_PARSE_NOENT, DTDLOAD, DTDATTR, XINCLUDE or HUGE; errors come back to us, not stderr.
    int flags = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (options.MergeCData) flags |= XML_PARSE_NOCDATA;
    DocPtr doc(
        xmlCtxtReadMemory(ctx.get(), text.constData(), int(text.size()), nullptr, options.Encoding, flags));
    // Tested before well-formedness, because a stopped parser also leaves a document that is not
    // well-formed and the message would then name the wrong cause.
    if (state.doctype) throw XmlError(QStringLiteral("XML belgesinde DTD bildirimine izin verilmez."));
    if (!doc || !ctx->wellFormed) {
        if (!state.haveError)
            keepFirstError(ctx.get(), const_cast<xmlError*>(xmlCtxtGetLastError(ctx.get())));
        throw XmlError(QStringLiteral("XML belgesi okunamadı: %1 (satır %2, sütun %3)")
                           .arg(state.haveError ? state.message : reason(nullptr))
                           .arg(state.line)
                           .arg(state.column),
                       state.line, state.column);
    }
    if (doc->intSubset || doc->extSubset)
        throw XmlError(QStringLiteral("XML belgesinde DTD bildirimine izin verilmez."));
    return doc;
}

} // namespace

DocPtr ReadDocument(const QByteArray& text, const ReadOptions& options) {
    DocPtr doc = parse(text, options, nullptr);
    if (!xmlDocGetRootElement(doc.get())) throw XmlError(QStringLiteral("XML belgesinde kök öğe yok."));
    return doc;
}

void ReadEvents(const QByteArray& text, EventHandler& handler, const ReadOptions& options) {
    // The returned document holds no elements and is freed at once; only the errors matter here.
    parse(text, options, &handler);
}

QByteArray ReadFile(const QString& path, qint64 maxBytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw XmlError(QStringLiteral("XML dosyası açılamadı: %1").arg(path));
    if (maxBytes > 0 && f.size() > maxBytes) throw XmlError(tooLarge(maxBytes));
    // The size may grow while we read: never take more than one byte over the limit.
    QByteArray bytes = maxBytes > 0 ? f.read(maxBytes + 1) : f.readAll();
    // With a limit of 10, up to 11 bytes are read: 11 is refused, while 10 passes. The size test
    // above spares reading a file already known to be too long.
    if (maxBytes > 0 && bytes.size() > maxBytes) throw XmlError(tooLarge(maxBytes));
    return bytes;
}

} // namespace xml
