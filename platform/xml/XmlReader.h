#pragma once
// The one reader of XML text from outside (received invoices, design files, data files): no
// network, no DTD (a document type declaration is refused, so no entity is ever expanded or
// loaded), a size limit, and libxml2's own depth and node-size limits (never its "huge" mode).
// Failures raise XmlError with a Turkish text that names the line and column.
#include "platform/types/Exception.h"

#include <QByteArray>
#include <QString>
#include <libxml/tree.h>
#include <memory>

namespace xml {

class XmlError : public Exception {
public:
    XmlError(const QString& message, int line = 0, int column = 0)
        : Exception(message), fLine(line), fColumn(column) {}
    int line() const { return fLine; }
    int column() const { return fColumn; }

private:
    int fLine;
    int fColumn;
};

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

constexpr qint64 DefaultMaxBytes = 64 * 1024 * 1024;

struct ReadOptions {
    qint64 MaxBytes = DefaultMaxBytes; // 0: no limit of ours
    const char* Encoding = nullptr;    // the text's encoding when its declaration must not count
    bool MergeCData = false;           // CDATA sections become plain text nodes
};

// Makes libxml2 ready; callers that build documents without reading one call it first.
void InitLibrary();

// The parsed document; never null.
DocPtr ReadDocument(const QByteArray& text, const ReadOptions& options = {});

// What a read without a tree hands over, element by element. Names are local names; texts and
// attribute values come with their character and entity references resolved. A handler never
// throws: it keeps what it needs and judges it after the read.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    // The attributes: count names with their values, valid during the call.
    struct Attribute {
        const char* Name;
        const char* Begin; // the value as the parser holds it, up to End
        const char* End;
        QByteArray Value() const;
    };
    virtual void StartElement(const char* name, const Attribute* attributes, int count) = 0;
    virtual void EndElement() = 0;
    // A piece of an element's text (CDATA included); one text may come in several pieces.
    virtual void Characters(const char* text, int length) = 0;
};
// Reads the text under the same guards and with the same errors as ReadDocument, but builds no
// tree: for large or many documents read once from start to end.
void ReadEvents(const QByteArray& text, EventHandler& handler, const ReadOptions& options = {});
// The bytes of a file, refused above maxBytes (0: no limit).
QByteArray ReadFile(const QString& path, qint64 maxBytes = DefaultMaxBytes);

} // namespace xml
