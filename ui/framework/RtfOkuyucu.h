#pragma once
// A small RTF reader of our own for the program's rich texts (quick help, balloon tips, message
// details): bold, italic, underline, paragraphs and line breaks, the font and colour tables, colour
// and size of the text, Unicode and code page 1254 characters. Unknown control words and the
// groups marked "\*" are skipped, never shown; input that is cut or has unbalanced groups gives
// what could be read.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace Rtf {

// Whether the text is RTF (begins, after blanks, with "{\rtf").
bool RtfMi(const QString& Metin);
bool RtfMi(const QByteArray& Metin);

// Replaces the document's contents with the RTF text. Bytes of 0x80 and above (plain or as \'hh)
// are code page 1254 characters. A text that is not RTF goes in as plain text.
void BelgeyeYukle(QTextDocument* Belge, const QByteArray& Kaynak);
// The same for a text already read as characters (a form's text lines): characters of 0x80 and
// above stand for themselves; \'hh escapes are code page 1254.
void BelgeyeYukle(QTextDocument* Belge, const QString& Kaynak);

// The visible text of the RTF source (paragraphs as line breaks).
QString DuzMetin(const QString& Kaynak);

} // namespace Rtf
