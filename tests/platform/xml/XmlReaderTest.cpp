// The safe reader of outside XML: what it refuses, and the Turkish texts that say where.
#include "platform/xml/XmlReader.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace xml;

namespace {

// Gives the message of the XmlError, or a marker text if the read succeeds. Other exceptions pass
// through and fail the test.
QString errorOf(const QByteArray& text, const ReadOptions& options = {}) {
    try {
        ReadDocument(text, options);
    } catch (const XmlError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// nested(2) gives <a><a></a></a>: well formed, so depth alone can be the reason for a refusal.
QByteArray nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

} // namespace

TEST(XmlReader, MalformedTextGivesTurkishReasonLineAndColumn) {
    const struct {
        QByteArray text;
        QString message;
    } cases[] = {
        {"<x>\n  <y></x>",
         QStringLiteral("XML belgesi okunamadı: açılan ve kapanan etiket uyuşmuyor (satır 2, sütun 10)")},
        {"<x><y>", QStringLiteral("XML belgesi okunamadı: kapanmamış etiket (satır 1, sütun 7)")},
        {"<a/><b/>",
         QStringLiteral("XML belgesi okunamadı: kök öğeden sonra fazladan içerik var (satır 1, sütun 5)")},
        {"<a>&x;</a>", QStringLiteral("XML belgesi okunamadı: tanımsız karakter varlığı (satır 1, sütun 7)")},
        {"<a b=\"1\" b=\"2\"/>",
         QStringLiteral("XML belgesi okunamadı: aynı nitelik iki kez yazılmış (satır 1, sütun 15)")},
        {"metin", QStringLiteral("XML belgesi okunamadı: belge boş ya da XML değil (satır 1, sütun 1)")},
        {"", QStringLiteral("XML belgesi boş.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.text).toStdString(), c.message.toStdString());

    try {
        ReadDocument("<x>\n  <y></x>");
        // Reached only if nothing was thrown; without it a reader that accepts the text would
        // pass.
        FAIL();
    } catch (const XmlError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.column(), 10);
    }
}

// No document type declaration at all: no entity is expanded or loaded, no DTD fetched.
TEST(XmlReader, DocumentTypeDeclarationsAreRefused) {
    // The file really exists, so a refusal cannot be mistaken for a failed load.
    const QString secret = TestSupport::suiteTempDir() + QStringLiteral("/secret.txt");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SECRET");
    }
    const QString refused = QStringLiteral("XML belgesinde DTD bildirimine izin verilmez.");
    // The declaration itself is the reason, so all four get the same message, whether the entity
    // is inline, in a file or nested. In the last, c would grow to 10 * 10 * 10 = 1000 characters
    // and the body to 4000.
    for (const QByteArray& text :
         {QByteArray("<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>"),
          "<!DOCTYPE x [<!ENTITY e SYSTEM \"file://" + secret.toUtf8() + "\">]><x>&e;</x>",
          QByteArray("<!DOCTYPE x SYSTEM \"http://127.0.0.1:9/x.dtd\"><x/>"),
          QByteArray("<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                     "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><x>&c;&c;&c;&c;</x>")})
        EXPECT_EQ(errorOf(text).toStdString(), refused.toStdString());
}

TEST(XmlReader, SizeAndDepthLimits) {
    ReadOptions small;
    // The limit is inclusive and counts bytes, tags too: the first text has 3 + 10 + 4 = 17 and is
    // refused, the second has 16 and passes.
    small.MaxBytes = 16;
    EXPECT_EQ(errorOf("<x>0123456789</x>", small),
              QStringLiteral("XML belgesi izin verilen boyutu (16 bayt) aşıyor."));
    EXPECT_NO_THROW(ReadDocument("<x>012345678</x>", small));

    const QString file = TestSupport::suiteTempDir() + QStringLiteral("/big.xml");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<x>0123456789</x>");
    }
    EXPECT_THROW(ReadFile(file, 16), XmlError);
    EXPECT_EQ(ReadFile(file, 17), QByteArray("<x>0123456789</x>"));
    // A file that cannot be opened is reported as XmlError too, so callers have one type to catch.
    EXPECT_THROW(ReadFile(file + QStringLiteral(".none")), XmlError);

    EXPECT_NO_THROW(ReadDocument(nested(200)));
    // Only the start of the message is compared, as the column depends on the exact depth limit,
    // which lies somewhere from 200 up to below 300.
    EXPECT_TRUE(errorOf(nested(300))
                    .startsWith(QStringLiteral(
                        "XML belgesi okunamadı: öğeler izin verilenden derin iç içe (satır 1")))
        << errorOf(nested(300)).toStdString();
}

TEST(XmlReader, EncodingAndCData) {
    // Bytes of a Turkish code page, as the caller says, without a declaration.
    ReadOptions turkish;
    turkish.Encoding = "ISO-8859-9";
    // In ISO-8859-9 the bytes FE, F0 and DD are ş, ğ and İ; libxml2 hands the content back as
    // UTF-8.
    DocPtr d = ReadDocument("<x>\xfe\xf0\xdd</x>", turkish);
    xmlChar* content = xmlNodeGetContent(xmlDocGetRootElement(d.get()));
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(content)), QStringLiteral("şğİ"));
    // xmlNodeGetContent() returns a copy that the caller must free with xmlFree().
    xmlFree(content);

    ReadOptions merge;
    merge.MergeCData = true;
    d = ReadDocument("<x><![CDATA[a<b]]></x>", merge);
    EXPECT_EQ(xmlDocGetRootElement(d.get())->children->type, XML_TEXT_NODE);
    d = ReadDocument("<x><![CDATA[a<b]]></x>");
    EXPECT_EQ(xmlDocGetRootElement(d.get())->children->type, XML_CDATA_SECTION_NODE);
}

namespace {

// The events of a read written out as a line: elements with their attributes, texts in quotes.
struct Trace : EventHandler {
    QByteArray out;
    void StartElement(const char* name, const Attribute* attributes, int count) override {
        out += '<' + QByteArray(name);
        // Namespace declarations are not among the count attributes, and names come without their
        // prefix.
        for (int i = 0; i < count; ++i)
            out += ' ' + QByteArray(attributes[i].Name) + "=[" + attributes[i].Value() + ']';
        out += '>';
    }
    void EndElement() override { out += "</>"; }
    // The text is taken by its length, not up to a closing zero. Each call gets its own quotes, so
    // the trace shows where the reader split a text.
    void Characters(const char* text, int length) override { out += '"' + QByteArray(text, length) + '"'; }
};

QString eventErrorOf(const QByteArray& text, const ReadOptions& options = {}) {
    Trace t;
    try {
        ReadEvents(text, t, options);
    } catch (const XmlError& e) {
        return e.message();
    }
    // Must be the same marker as in errorOf(), since the two results are compared.
    return QStringLiteral("(no error)");
}

} // namespace

TEST(XmlReader, EventsCarryResolvedTextsAndAttributes) {
    Trace t;
    ReadEvents(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><!-- c --><p:r xmlns:p=\"u\" a=\"x &amp; &#38;#38; "
        "&lt;&#65;\" p:b='\xfe'><e>1 &amp;&#x32;<?pi x?><![CDATA[<3]]></e><f/></p:r>",
        t);
    // References are resolved once: &#38;#38; becomes &#38; and is not read again. The byte FE
    // arrives as the UTF-8 pair C5 9F, CDATA comes as ordinary text, and the comment and the
    // processing instruction leave nothing.
    EXPECT_EQ(t.out.toStdString(), "<r a=[x & &#38; <A] b=[\xc5\x9f]><e>\"1 \"\"&\"\"2\"\"<3\"</><f></></>");
}

TEST(XmlReader, EventsMeetTheSameGuardsAsTheTree) {
    const QString secret = TestSupport::suiteTempDir() + QStringLiteral("/secret-events.txt");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SECRET");
    }
    ReadOptions small;
    small.MaxBytes = 16;
    const struct {
        QByteArray text;
        ReadOptions options;
    } cases[] = {
        {"<x><y></x>", {}},
        {"", {}},
        {"   ", {}},
        {"<x/><y/>", {}},
        {"<!DOCTYPE x [<!ENTITY e SYSTEM \"file://" + secret.toUtf8() + "\">]><x>&e;</x>", {}},
        {"<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>", {}},
        {"<x>&undeclared;</x>", {}},
        {"<x>0123456789</x>", small},
        {nested(300), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        const QString tree = errorOf(c.text, c.options);
        // Without this check, a text that both readers accept would count as agreement.
        EXPECT_NE(tree, QStringLiteral("(no error)"));
        EXPECT_EQ(eventErrorOf(c.text, c.options).toStdString(), tree.toStdString());
    }
    EXPECT_EQ(eventErrorOf(nested(200)), QStringLiteral("(no error)"));
}
