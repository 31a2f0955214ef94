/*
 * Checks the XML form of a database design: that it is read and written without loss, which
 * spellings the reader accepts, and which documents and names are refused. The helpers carry a
 * design through memory buffers, and a flat text summary lets two designs be compared with one
 * string comparison. A sample design exists both as a fixture file and as code that builds it, and
 * the tests play one against the other. Refused documents go through one helper that also checks
 * that the target design did not change. The last tests work on real files, including the variant
 * that reads a file only once.
 */
#include "core/schema/VeriTasarimi.h"
#include "tests/core/schema/OrnekTasarim.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace VeriTasarimi;

namespace {

// Errors raised by SaveToStream pass through to the caller; YazilamayanAdlarVeKarakterler relies
// on this to see why a design cannot be written.
QByteArray Yaz(const TFirebirdDatabaseDesigner& d) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    d.SaveToStream(b);
    return b.data();
}

// The designer may already hold a design. Errors are not caught here, so HataliBelge can check
// both the error and what is left in the designer.
void Oku(TFirebirdDatabaseDesigner& d, const QByteArray& belge) {
    QBuffer b;
    // setData has to come before open, because QBuffer ignores it on an open buffer.
    b.setData(belge);
    b.open(QIODevice::ReadOnly);
    b.seek(b.size()); // read from the beginning whatever the position
    d.LoadFromStream(b);
}

// Flattens a design into one line per object, in design order, so a changed order shows up as a
// difference just like a changed value.
QString Ozet(const TFirebirdDatabaseDesigner& d) {
    QStringList r;
    for (const auto& t : d) {
        r << QStringLiteral("T %1 pk=%2 guid=%3").arg(t->TableName, t->PrimaryKey(), t->GUID.toString());
        // Each arg call fills the lowest numbered places still free, so the calls must keep the
        // order of the list: Name goes to %1, DataType to %2, and the call with three texts fills
        // %8 to %10. A new property needs both a place and a call at the same position.
        for (const auto& f : t->FieldDefs())
            r << QStringLiteral("  F %1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
                     .arg(f->Name)
                     .arg(int(f->DataType))
                     .arg(f->Size)
                     .arg(f->KarakterSayisi)
                     .arg(f->Precision)
                     .arg(f->Required)
                     .arg(f->PrimaryKey)
                     .arg(f->DefaultData, f->Aciklama, f->Etiket)
                     .arg(int(f->EditorTipi))
                     .arg(f->GrupAdi, f->UstGrup, f->KarakterSeti, f->Dizilim);
        // The two option flags stand side by side without a separator: a unique ascending index
        // shows 10, a plain descending one 01.
        for (const auto& i : t->IndexDefs())
            r << QStringLiteral("  I %1|%2|%3%4|%5")
                     .arg(i->Name, i->Fields)
                     .arg(i->Options.contains(fixUnique))
                     .arg(i->Options.contains(fixDescending))
                     .arg(i->Ifade);
        for (const auto& k : t->ForeignKeys())
            r << QStringLiteral("  K %1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(k->Name, k->Fields, k->MasterTable, k->MasterFields)
                     .arg(int(k->Update))
                     .arg(int(k->Delete))
                     .arg(k->IndexName)
                     .arg(int(k->IndexSorting));
        // Code lines are joined with a pilcrow, not a line break, so that a trigger stays on one
        // summary line: the lines "AS" and "begin end" become "AS¶begin end".
        for (const auto& tr : t->Triggers())
            r << QStringLiteral("  R %1|%2").arg(tr->Name, tr->Code.items().join(u'¶'));
    }
    // Views and procedures belong to the designer and not to a table, so they follow after all the
    // tables.
    for (const auto& v : d.Viewler())
        r << QStringLiteral("V %1|%2").arg(v->ViewName, v->ViewSQL.items().join(u'¶'));
    for (const auto& p : d.Prosedurler())
        r << QStringLiteral("P %1|%2").arg(p->Name, p->Code.items().join(u'¶'));
    return r.join(u'\n');
}

// Reading a faulty document raises a Turkish error and leaves the designer as it was.
void HataliBelge(const QByteArray& belge, const QString& beklenen) {
    TFirebirdDatabaseDesigner d;
    // The designer starts out filled: with an empty one, a reader that cleared it before failing
    // would go unnoticed in the comparison at the end.
    OrnekTasarim::Doldur(d);
    const QString once = Ozet(d);
    try {
        Oku(d, belge);
        // Reached only when the document was accepted. The failure is not fatal, so the comparison
        // of the summaries still runs.
        ADD_FAILURE() << "no error for: " << belge.constData();
    } catch (const EVeriTasarimiHatasi& e) {
        // The prefix is the same for every refused document; callers pass only a fragment of the
        // reason that follows it.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veri tasarımı okunamadı: ")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(beklenen)) << e.message().toStdString();
    }
    EXPECT_EQ(Ozet(d), once);
}

const char* Bas = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

} // namespace

TEST(VeriTasarimiXML, OrnekBelgeOkunupYazilincaAyniBaytlar) {
    const QByteArray belge = OrnekTasarim::DosyaOku(QStringLiteral("OrnekTasarim.xml"));
    // Stops when the fixture yields no bytes, since the checks below would then say nothing about
    // the reader.
    ASSERT_FALSE(belge.isEmpty());
    TFirebirdDatabaseDesigner d;
    Oku(d, belge);
    EXPECT_EQ(d.Count(), 3);
    const QByteArray yazilan = Yaz(d);
    if (yazilan != belge) {
        // The written bytes are kept in a file so the two documents can be compared with a diff
        // tool; the message only gives the path.
        QFile f(TestSupport::suiteTempDir() + QStringLiteral("/OrnekTasarim.yazilan.xml"));
        f.open(QIODevice::WriteOnly);
        f.write(yazilan);
        ADD_FAILURE() << "written document differs, see " << f.fileName().toStdString();
    }
}

TEST(VeriTasarimiXML, KoddaKurulanTasarimBelgeyleAyni) {
    // The fixture is exactly what the writer makes of the design built in code, and reads back to it.
    TFirebirdDatabaseDesigner kod;
    OrnekTasarim::Doldur(kod);
    kod.Add()->TableName = QStringLiteral("DBVERSION"); // never written
    // The design still holds DBVERSION here, so equality with the fixture proves that the writer
    // leaves it out. That the reader skips such a table is shown separately in EskiKokTablo.
    EXPECT_EQ(Yaz(kod), OrnekTasarim::DosyaOku(QStringLiteral("OrnekTasarim.xml")));

    TFirebirdDatabaseDesigner okunan;
    Oku(okunan, Yaz(kod));
    // DBVERSION was added last, so it is the last table. It has to go before the summaries are
    // compared, because the design that was read back never had it.
    kod.Delete(kod.Count() - 1);
    // KarakterSayisi comes from Size and blank trigger code reads back empty; the rest is as built.
    for (const auto& t : kod)
        for (const auto& f : t->FieldDefs())
            f->KarakterSayisi = f->Size;
    kod.Items(0)->Triggers().Items(1)->Code.Clear();
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(Ozet(okunan).toStdString(), Ozet(kod).toStdString());
    EXPECT_EQ(okunan.IndexOf(QStringLiteral("DBVERSION")), -1);
    EXPECT_EQ(okunan.Items(0)->PrimaryKey(), QStringLiteral("ID"));
    EXPECT_EQ(okunan.Items(0)->FieldDefs().Bul(QStringLiteral("NOTLAR"))->DataType, fbtFmtMemo);
}

// These checks look at the fixture text, not at fresh output; they speak for the writer because
// the two tests above hold its output equal to the fixture byte for byte. The carriage return
// needs a reference because an XML parser turns a literal CR LF into a single LF.
TEST(VeriTasarimiXML, YazimKurallari) {
    const QString belge = QString::fromUtf8(OrnekTasarim::DosyaOku(QStringLiteral("OrnekTasarim.xml")));
    // Blank trigger code is not written; rules and sorting always are.
    EXPECT_TRUE(belge.contains(QStringLiteral("<Name>BOS_TRIGGER</Name>\n        </Index>")));
    EXPECT_TRUE(
        belge.contains(QStringLiteral("<Name>FK_YALIN</Name>\n          <Update>İşlem Yapma</Update>\n"
                                      "          <Delete>İşlem Yapma</Delete>\n"
                                      "          <IndexSorting>Artan</IndexSorting>")));
    // Code lines end in CR LF; the CR survives as a character reference.
    EXPECT_TRUE(belge.contains(
        QStringLiteral("<Code>ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0&#13;\nAS&#13;\n")));
    // The character count has no element of its own; the reader takes it from Size, as
    // DegerCevirmeleri shows with 12 for both.
    EXPECT_FALSE(belge.contains(QStringLiteral("KarakterSayisi")));
}

// An index has either a field list or an expression; here Fields is an empty element and the
// expression carries the definition.
TEST(VeriTasarimiXML, IfadeIndeksiOkunupYazilir) {
    // The expression of an index on an expression, with the characters XML escapes, both ways.
    const QByteArray belge = QByteArray(Bas) +
                             "<Database><Tables><T><Fields><Field><Name>A</Name><Type>String</Type>"
                             "<Size>10</Size></Field></Fields><Indexes><Index><Name>I</Name><Fields/>"
                             "<Expression>IIF(B &gt; 0 AND C &lt;&gt; 66, A, NULL)</Expression></Index>"
                             "</Indexes></T></Tables></Database>";
    TFirebirdDatabaseDesigner d;
    Oku(d, belge);
    ASSERT_EQ(d.Count(), 1);
    const TFirebirdIndexDef* i = d.Items(0)->IndexDefs().Items(0);
    EXPECT_EQ(i->Ifade, QStringLiteral("IIF(B > 0 AND C <> 66, A, NULL)"));
    // An empty Fields element gives an empty text and is not an error. QString treats null and
    // empty as equal, so either would pass.
    EXPECT_EQ(i->Fields, QString());
    const QByteArray yazilan = Yaz(d);
    // The bytes are checked before reading back: a round trip alone would not show how the
    // characters are escaped.
    EXPECT_TRUE(yazilan.contains("<Expression>IIF(B &gt; 0 AND C &lt;&gt; 66, A, NULL)</Expression>"))
        << yazilan.constData();
    TFirebirdDatabaseDesigner tekrar;
    Oku(tekrar, yazilan);
    EXPECT_EQ(Ozet(tekrar), Ozet(d));
}

// Shows how tolerant the reader is. Type and editor names and booleans match in any letter case, 1
// and 0 count as booleans, and blanks around a number are dropped. An unknown type or editor
// becomes the undefined value, while a bad number or boolean is refused, as HataliBelgeler shows.
TEST(VeriTasarimiXML, DegerCevirmeleri) {
    TFirebirdDatabaseDesigner d;
    Oku(d, QByteArray(Bas) + R"(<Database><Tables><T>
          <Fields>
            <Field><Name>A</Name><Type>string</Type><Size> 12 </Size><Primary>TRUE</Primary><Required>1</Required>
                   <Editor>combobox (itemvalue)</Editor></Field>
            <Field><Name>B</Name><Type>Yok</Type><Required>0</Required><Editor>Bilinmez</Editor><Primary>False</Primary></Field>
          </Fields>
          <Indexes><Index><Name>I</Name><Unique>true</Unique><Descending>false</Descending></Index></Indexes>
          <ForeignKeys><Index><Name>K</Name><Update> Boş Değer Ata </Update><Delete>boş değer ata</Delete>
                              <IndexSorting> AZALAN </IndexSorting></Index></ForeignKeys>
        </T></Tables></Database>)");
    const TFirebirdTableCreator* t = d.Items(0);
    const TFirebirdFieldDef* a = t->FieldDefs().Items(0);
    EXPECT_EQ(a->DataType, fbtString);
    EXPECT_EQ(a->Size, 12);
    EXPECT_EQ(a->KarakterSayisi, 12);
    EXPECT_TRUE(a->PrimaryKey);
    EXPECT_TRUE(a->Required);
    EXPECT_EQ(a->EditorTipi, vetComboBoxValue);
    const TFirebirdFieldDef* b = t->FieldDefs().Items(1);
    EXPECT_EQ(b->DataType, fbtUnknown);
    EXPECT_EQ(b->EditorTipi, vetTanimsiz);
    EXPECT_FALSE(b->Required);
    EXPECT_FALSE(b->PrimaryKey);
    // The whole set is compared, so this also proves that a Descending element saying false adds
    // no option.
    EXPECT_TRUE(t->IndexDefs().Items(0)->Options == TFirebirdIndexOptions{fixUnique});
    EXPECT_EQ(t->IndexDefs().Items(0)->Fields, QString());
    // A label that matches nothing falls back to fktNoAction without an error. The sorting label
    // is looser: " AZALAN " is recognised despite its capitals, unlike the lower case Delete
    // label.
    const TFirebirdForeignKey* k = t->ForeignKeys().Items(0);
    EXPECT_EQ(k->Update, fktSetNull);  // trimmed, exact
    EXPECT_EQ(k->Delete, fktNoAction); // letter case counts for labels
    EXPECT_EQ(k->IndexSorting, isDesc);
}

// In this layout the root is Tablo and the tables stand directly under it, next to Views and
// Procedures, which must not be taken for tables.
TEST(VeriTasarimiXML, EskiKokTablo) {
    TFirebirdDatabaseDesigner d;
    // A view left from before must vanish, since loading replaces the whole design and does not
    // add to it; the view count of 0 below checks this.
    d.Viewler().Add();
    Oku(d, QByteArray(Bas) + R"(<Tablo>
  <CARI><Fields><Field><Name>ID</Name><Type>AutoInc</Type><Primary>true</Primary></Field></Fields>
        <Indexes/><ForeignKeys/><Triggers/><Procedures/></CARI>
  <DBVERSION><Fields><Field><Name>VERSION</Name><Type>Integer</Type></Field></Fields></DBVERSION>
  <STOK><Fields><Field><Name>STOK_KODU</Name><Type>String</Type><Size>30</Size></Field></Fields><Procedures/></STOK>
  <Views/>
</Tablo>)");
    // Three table elements give two tables, because DBVERSION is skipped. STOK therefore moves up
    // to position 1.
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Items(0)->TableName, QStringLiteral("CARI"));
    EXPECT_EQ(d.Items(0)->PrimaryKey(), QStringLiteral("ID"));
    EXPECT_EQ(d.Items(1)->FieldDefs().Items(0)->Size, 30);
    EXPECT_EQ(d.Viewler().Count(), 0);
    EXPECT_EQ(d.Prosedurler().Count(), 0);

    // Procedures under a table and among the tables, views among the tables.
    Oku(d, QByteArray(Bas) + R"(<Tablo>
  <Procedures><SP_A><Code>AS&#13;
begin&#13;
end&#13;
</Code></SP_A></Procedures>
  <CARI><Fields/><Procedures><Index><Name>SP_T</Name><Code>AS
begin end</Code></Index></Procedures></CARI>
  <Views><V_A><SQL>AS
SELECT 1 FROM RDB$DATABASE</SQL></V_A></Views>
</Tablo>)");
    ASSERT_EQ(d.Count(), 1);
    // Both ways of naming are accepted: SP_A is named by its element, SP_T by the Name inside an
    // Index element. SP_T comes first although it stands later in the document, because procedures
    // under a table are taken before those among the tables.
    ASSERT_EQ(d.Prosedurler().Count(), 2);
    EXPECT_EQ(d.Prosedurler().Items(0)->Name, QStringLiteral("SP_T"));
    EXPECT_EQ(d.Prosedurler().Items(0)->Code.items(), QStringList({"AS", "begin end"}));
    EXPECT_EQ(d.Prosedurler().Items(1)->Name, QStringLiteral("SP_A"));
    // The line break at the end does not produce an empty fourth line, and the carriage returns
    // are not left in the lines.
    EXPECT_EQ(d.Prosedurler().Items(1)->Code.items(), QStringList({"AS", "begin", "end"}));
    ASSERT_EQ(d.Viewler().Count(), 1);
    EXPECT_EQ(d.Viewler().Items(0)->ViewSQL.items(), QStringList({"AS", "SELECT 1 FROM RDB$DATABASE"}));
}

TEST(VeriTasarimiXML, BildirimsizBelgeDeOkunur) {
    // The XML declaration is optional; a document without one is read like any other.
    TFirebirdDatabaseDesigner d;
    Oku(d,
        "<Database><Tables><CARI><Fields><Field><Name>ID</Name></Field></Fields></CARI></Tables></Database>");
    ASSERT_EQ(d.Count(), 1);
    // A field with nothing but a name is enough; Type and Size may be missing.
    EXPECT_EQ(d.Items(0)->FieldDefs().Count(), 1);
}

// Each case differs from a readable document in one point. HataliBelge also checks that the sample
// design survives the attempt.
TEST(VeriTasarimiXML, HataliBelgeler) {
    const QByteArray b(Bas);
    // The expected text stops before the line number, so the case does not depend on where the
    // parser reports the end of the document.
    HataliBelge(b + "<Database><Tables>", QStringLiteral("XML belgesi okunamadı: kapanmamış etiket (satır"));
    HataliBelge("", QStringLiteral("XML belgesi boş."));
    HataliBelge(b + "<Tasarim/>", QStringLiteral("kök öğe \"Tasarim\" tanınmıyor"));
    HataliBelge(b + "<Database><Tablolar/></Database>", QStringLiteral("tanınmayan öğe \"Tablolar\""));
    HataliBelge(b + "<Database><Tables><CARI><Alanlar/></CARI></Tables></Database>",
                QStringLiteral("Database/Tables/CARI/Alanlar (satır 2): tanınmayan öğe \"Alanlar\""));
    HataliBelge(b + "<Database><Tables><CARI><Fields><Field><Name>ID</Name><Sizee>4</Sizee></Field>"
                    "</Fields></CARI></Tables></Database>",
                QStringLiteral("tanınmayan öğe \"Sizee\""));
    HataliBelge(b + "<Database><Tables><CARI><Fields><Field><Type>String</Type></Field></Fields></CARI>"
                    "</Tables></Database>",
                QStringLiteral("Alan adı (Name) yok"));
    HataliBelge(b + "<Database><Tables><CARI><Indexes><Index><Fields>A</Fields></Index></Indexes></CARI>"
                    "</Tables></Database>",
                QStringLiteral("İndeks adı (Name) yok"));
    // An empty Name counts as a missing one.
    HataliBelge(b + "<Database><Tables><CARI><ForeignKeys><Index><Name></Name></Index></ForeignKeys></CARI>"
                    "</Tables></Database>",
                QStringLiteral("İlişki adı (Name) yok"));
    HataliBelge(b + "<Database><Tables><CARI><Fields><Field><Name>A</Name><Size>on</Size></Field></Fields>"
                    "</CARI></Tables></Database>",
                QStringLiteral("\"on\" bir tam sayı değil"));
    HataliBelge(b + "<Database><Tables><CARI><Fields><Field><Name>A</Name><Required>evet</Required></Field>"
                    "</Fields></CARI></Tables></Database>",
                QStringLiteral("\"evet\" bir mantıksal değer (true/false) değil"));
    HataliBelge(b + "<Database><Tables><CARI><Fields><Field><Name><Ad>A</Ad></Name></Field></Fields></CARI>"
                    "</Tables></Database>",
                QStringLiteral("yalnızca metin içermeli"));
    // A repeated element is refused; neither the first nor the last value silently wins.
    HataliBelge(
        b + "<Database><Tables><CARI><Fields><Field><Name>A</Name><Name>B</Name></Field></Fields></CARI>"
            "</Tables></Database>",
        QStringLiteral("\"Name\" öğesi birden çok kez yazılmış"));
    // Only text with visible characters is refused here; the blanks and line breaks that indent
    // the fixture are accepted.
    HataliBelge(b + "<Database><Tables>CARI</Tables></Database>",
                QStringLiteral("beklenmeyen metin \"CARI\""));
}

TEST(VeriTasarimiXML, DisVarliklarYuklenmez) {
    const QString gizli = TestSupport::suiteTempDir() + QStringLiteral("/gizli.txt");
    QFile f(gizli);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The entity points to a file that exists and has content, so the refusal cannot come from a
    // missing file.
    f.write("GIZLI");
    f.close();
    const QByteArray belge = QByteArray(Bas) + "<!DOCTYPE Database [<!ENTITY dis SYSTEM \"file://" +
                             gizli.toUtf8() +
                             "\">]><Database><Tables><CARI><Fields><Field><Name>A</Name><Description>&dis;"
                             "</Description></Field></Fields></CARI></Tables></Database>";
    // The document is refused for its DTD as such, whatever the entity inside it names.
    HataliBelge(belge, QStringLiteral("XML belgesinde DTD bildirimine izin verilmez."));
}

TEST(VeriTasarimiXML, YazilamayanAdlarVeKarakterler) {
    TFirebirdDatabaseDesigner d;
    // A table name becomes an XML element name, and such a name cannot begin with a digit.
    d.Add()->TableName = QStringLiteral("1CARI");
    try {
        Yaz(d);
        ADD_FAILURE();
    } catch (const EVeriTasarimiHatasi& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Veri tasarımı yazılamadı: Tablo adı \"1CARI\" bir XML öğe adı olamaz."));
    }
    // The name is made valid first, so that the control character in the description is the only
    // thing left to refuse. XML 1.0 has no way to write U+0001, not even as a reference.
    d.Items(0)->TableName = QStringLiteral("CARI");
    d.Items(0)->FieldDefs().Add(QStringLiteral("A"), fbtString, 1, false, 0, false, QString(),
                                QStringLiteral("a\x01"));
    EXPECT_THROW(Yaz(d), EVeriTasarimiHatasi);
}

TEST(VeriTasarimiXML, DosyaYoluVeXMLKopyasi) {
    TVeriTAsarimi tasarim;
    OrnekTasarim::Doldur(tasarim.Tablolar());
    const QString yol = TestSupport::suiteTempDir() + QStringLiteral("/tasarim.xml");
    tasarim.Tablolar().SaveToFile(yol);

    TFirebirdDatabaseDesigner d;
    d.LoadFromFile(yol);
    EXPECT_EQ(Yaz(d), Yaz(tasarim.Tablolar()));
    EXPECT_THROW(d.LoadFromFile(yol + QStringLiteral(".yok")), EVeriTasarimiHatasi);
    // The failed load of a missing file left the three tables from the load before it.
    EXPECT_EQ(d.Count(), 3);

    // The XML copy is parsed by SetXML / TasarimiAc; a faulty copy leaves the tables as they were.
    TVeriTAsarimi kopya;
    TStringList satirlar;
    satirlar.SetText(QString::fromUtf8(OrnekTasarim::DosyaOku(QStringLiteral("OrnekTasarim.xml"))));
    kopya.SetXML(satirlar);
    EXPECT_EQ(kopya.Tablolar().Count(), 3);
    // The text handed in is kept next to the parsed tables, line for line in number.
    EXPECT_EQ(kopya.XML().Count(), satirlar.Count());
    EXPECT_EQ(Yaz(kopya.Tablolar()), OrnekTasarim::DosyaOku(QStringLiteral("OrnekTasarim.xml")));
    TStringList bozuk;
    bozuk.Add(QStringLiteral("<Database>"));
    EXPECT_THROW(kopya.SetXML(bozuk), EVeriTasarimiHatasi);
    EXPECT_EQ(kopya.Tablolar().Count(), 3);
}

// The shipped design read once per run: every caller gets the same design as a fresh read, a
// copy of its own, and a file changed on disk is read again.
TEST(VeriTasarimiXML, DosyaBirKezOkunurKopyasiVerilir) {
    const QString firmaYili = TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml");
    TFirebirdDatabaseDesigner dogrudan, ilk, ikinci;
    // LoadFromFile serves as the reference for what a fresh read gives.
    dogrudan.LoadFromFile(firmaYili);
    ASSERT_TRUE(ilk.LoadFromFileOnce(firmaYili));
    ASSERT_GT(ilk.Count(), 0);
    EXPECT_EQ(Yaz(ilk), Yaz(dogrudan));
    // If callers shared one design, this new name would show up in the next load.
    ilk.Items(0)->TableName = QStringLiteral("DEGISTI");
    ikinci.LoadFromFileOnce(firmaYili);
    EXPECT_EQ(Yaz(ikinci), Yaz(dogrudan)) << "a copy changed by its caller leaves the others alone";

    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("tasarim.xml"));
    // The QFile closes when the lambda returns, so the bytes are on disk before the next load
    // looks at the file.
    auto yaz = [&](const QByteArray& belge) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(belge);
    };
    TFirebirdDatabaseDesigner kucuk;
    kucuk.Add()->TableName = QStringLiteral("BIR");
    yaz(Yaz(kucuk));
    TFirebirdDatabaseDesigner okunan;
    okunan.LoadFromFileOnce(yol);
    EXPECT_EQ(Ozet(okunan), Ozet(kucuk));
    // One more table makes the second document longer, so the file changes in size as well as in
    // write time.
    kucuk.Add()->TableName = QStringLiteral("IKI");
    yaz(Yaz(kucuk));
    okunan.LoadFromFileOnce(yol);
    // The same designer is loaded again: 2 tables and not 3, since the second load replaces the
    // first.
    EXPECT_EQ(okunan.Count(), 2);
    EXPECT_EQ(Ozet(okunan), Ozet(kucuk));
}
