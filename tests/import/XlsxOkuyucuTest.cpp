// The workbook reader on files written by other programs (openpyxl, the program's own grid
// export) and on hostile ones: Turkish text, dates and decimals come back as written; a bomb, a
// huge sheet or a missing part is refused with a Turkish message.
#include "import/XlsxOkuyucu.h"
#include "platform/types/DateTime.h"
#include "platform/ui/GridTableView.h"
#include "tests/support/TestSupport.h"
#include "ui/framework/cxGridUtils.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <zip.h>

using namespace XlsxOkuyucu;

namespace {

// All the packages and files of these tests land in this one directory, so each test picks a file
// name of its own; two tests sharing a name would overwrite each other's input.
QString Yol(const QString& Ad) {
    return QDir(TestSupport::suiteTempDir()).filePath(Ad);
}

// A package of the given parts, written with libzip.
void PaketYaz(const QString& Dosya, const QList<QPair<QString, QByteArray>>& Parcalar) {
    int kod = 0;
    // ZIP_TRUNCATE drops whatever an archive of the same name held, so a package has only the
    // parts passed in and a part left out by a test is really absent.
    zip_t* z = zip_open(QFile::encodeName(Dosya).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    // The fatal assertions need a function that returns void, and they leave only this helper: the
    // calling test records the failure and goes on to its own checks.
    ASSERT_NE(z, nullptr);
    for (const auto& [ad, icerik] : Parcalar) {
        // libzip reads the buffer only in zip_close and, with the last argument 1, releases it
        // itself with free(). Each part therefore gets a malloc block of its own instead of the
        // memory of the QByteArray. At least one byte is asked for, because malloc(0) may return
        // null for an empty part.
        void* kopya = malloc(size_t(std::max<qsizetype>(icerik.size(), 1)));
        memcpy(kopya, icerik.constData(), size_t(icerik.size()));
        zip_source_t* s = zip_source_buffer(z, kopya, zip_uint64_t(icerik.size()), 1);
        // The new entry's index comes back, or -1 on failure. After a success the source belongs
        // to the archive and must not be freed here.
        ASSERT_GE(zip_file_add(z, ad.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    // The parts are compressed and written only here, so the file can be read by a test only after
    // this call has succeeded.
    ASSERT_EQ(zip_close(z), 0);
}

// The smallest workbook part with one sheet. Its r:id "rId1" has to match the Id in the
// relationships part, which is how the sheet's own part is found. One test also replaces the text
// "<sheets>" in it, so that tag must stay free of attributes.
const QByteArray Kitap =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
// Hedef is relative to the folder of the workbook part: "worksheets/s.xml" leads to
// xl/worksheets/s.xml in the package. It is inserted without XML escaping.
QByteArray KitapIliskisi(const QByteArray& Hedef) {
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
           "worksheet\" Target=\"" +
           Hedef + "\"/></Relationships>";
}
// Ic is placed as it is, so a caller can also put elements beside sheetData, as the case with a
// dimension does.
QByteArray Sayfa(const QByteArray& Ic) {
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + Ic +
           "</worksheet>";
}

// Turns a refusal into its message, so that a test can look for a phrase in it. A file that is
// read without complaint gives an empty string, which contains none of the phrases and fails the
// check. An exception of another type is not caught and fails the test as well. Where a check
// streams a second call for its failure text, that call runs only if the check has failed.
QString Hata(const QString& Dosya) {
    try {
        IlkSayfayiOku(Dosya);
    } catch (const EXlsxHatali& e) {
        return e.message();
    }
    return {};
}

QString Python() {
    // The exit code is 0 only when the interpreter started and could import openpyxl; a program
    // that cannot be started gives a negative code. The second path is tried when the python3
    // found first lacks the module.
    for (const char* p : {"python3", "/usr/bin/python3"})
        if (QProcess::execute(QLatin1String(p), {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) ==
            0)
            return QLatin1String(p);
    return {};
}

} // namespace

TEST(XlsxOkuyucu, AWorkbookOfOpenpyxlKeepsTurkishTextDatesDecimalsAndBooleans) {
    const QString python = Python();
    // A machine without the module fails here instead of skipping the test.
    ASSERT_FALSE(python.isEmpty()) << "python3-openpyxl is needed (tools/setup installs it)";
    const QString dosya = Yol(QStringLiteral("openpyxl.xlsx"));
    // Rows 1 to 3 are appended, row 5 is filled by cell address and row 4 is never written. The
    // second sheet is there to be ignored: nothing of it may show up in the cells read below.
    const QString betik = QStringLiteral(
        "import sys, datetime, openpyxl\n"
        "wb = openpyxl.Workbook()\n"
        "ws = wb.active\n"
        "ws.title = 'Fiyatlar'\n"
        "ws.append(['Stok Kodu', 'Adı', 'Fiyat', 'Tarih', 'Aktif'])\n"
        "ws.append(['ŞĞÜ-01', 'Çılgın İğne ışığı', 1234.5678, datetime.date(2024, 2, 29), True])\n"
        "ws.append(['A2', 'öçşğüı ÖÇŞĞÜİ', -0.01, datetime.datetime(2023, 12, 31, 15, 30), False])\n"
        "ws['B5'] = 12\n"
        "ws['D5'] = 45000.25\n"
        "ws['D5'].number_format = 'dd.mm.yyyy hh:mm'\n"
        "ws['C5'] = 7.5\n"
        "ws['C5'].number_format = '#,##0.00 \"TL\";[Red]-#,##0.00'\n"
        "wb.create_sheet('İkinci')['A1'] = 'başka'\n"
        "wb.save(sys.argv[1])\n");
    ASSERT_EQ(QProcess::execute(python, {QStringLiteral("-c"), betik, dosya}), 0);

    const TCalismaSayfasi s = IlkSayfayiOku(dosya);
    // The empty row 4 counts because row 5 is used after it. The five columns come from the first
    // three rows, as row 5 reaches only to D.
    EXPECT_EQ(s.SatirSayisi(), 5);
    EXPECT_EQ(s.SutunSayisi(), 5);
    EXPECT_EQ(s.Hucre(1, 2).toString(), QStringLiteral("Adı"));
    EXPECT_EQ(s.Hucre(2, 1).toString(), QStringLiteral("ŞĞÜ-01"));
    EXPECT_EQ(s.Hucre(2, 2).toString(), QStringLiteral("Çılgın İğne ışığı"));
    EXPECT_EQ(s.Hucre(3, 2).toString(), QStringLiteral("öçşğüı ÖÇŞĞÜİ"));
    ASSERT_EQ(s.Hucre(2, 3).type(), varDouble);
    EXPECT_DOUBLE_EQ(s.Hucre(2, 3).toDouble(), 1234.5678);
    // A raw Currency counts ten-thousandths, so 1234.5678 is 12345678 and no decimal of the price
    // may be lost on the way.
    EXPECT_EQ(s.Hucre(2, 3).toCurrency(), Currency::fromRaw(12345678));
    EXPECT_DOUBLE_EQ(s.Hucre(3, 3).toDouble(), -0.01);
    // A workbook stores a date as a plain number of days, and only the number format of the cell's
    // style tells it from a quantity. The type is checked before the value for that reason.
    ASSERT_TRUE(s.Hucre(2, 4).isDate());
    EXPECT_EQ(s.Hucre(2, 4).toDateTime().toQDate(), QDate(2024, 2, 29));
    EXPECT_EQ(s.Hucre(3, 4).toDateTime().toQDateTime(), QDateTime(QDate(2023, 12, 31), QTime(15, 30)));
    EXPECT_EQ(s.Hucre(2, 5).type(), varBoolean);
    EXPECT_TRUE(s.Hucre(2, 5).toBool());
    EXPECT_FALSE(s.Hucre(3, 5).toBool());
    // The cell holds the number 45000.25, which is 15 March 2023 at 06:00; without its format it
    // would be read as a number.
    EXPECT_TRUE(s.Hucre(5, 4).isDate()) << "a custom date format";
    EXPECT_EQ(s.Hucre(5, 3).type(), varDouble) << "a quoted TL and a colour are no date";
    EXPECT_EQ(s.Hucre(5, 2).toInt(), 12);
    // Asking for a cell that the file never mentions gives an Empty value, whether its whole row
    // is missing (row 4) or just that cell (A5).
    EXPECT_TRUE(s.Hucre(4, 1).isEmpty());
    EXPECT_TRUE(s.Hucre(5, 1).isEmpty());
}

TEST(XlsxOkuyucu, TheGridExportOfTheProgramReadsBack) {
    TcxGridTableView v;
    v.setObjectName(QStringLiteral("tvFiyat"));
    TcxGridColumn* ad = v.CreateColumn(QStringLiteral("tvFiyatADI"));
    ad->SetCaption(QStringLiteral("Ürün Adı"));
    TcxGridColumn* fiyat = v.CreateColumn(QStringLiteral("tvFiyatFIYAT"));
    fiyat->SetCaption(QStringLiteral("Fiyat"));
    fiyat->SetValueType(QStringLiteral("Currency"));
    TcxGridColumn* tarih = v.CreateColumn(QStringLiteral("tvFiyatTARIH"));
    tarih->SetCaption(QStringLiteral("Tarih"));
    tarih->SetValueType(QStringLiteral("DateTime"));
    TcxGridColumn* miktar = v.CreateColumn(QStringLiteral("tvFiyatMIKTAR"));
    miktar->SetCaption(QStringLiteral("Miktar"));
    miktar->SetValueType(QStringLiteral("Float"));
    const int k = v.AppendRecord();
    // The grid counts columns from 0 and the reader from 1, and the captions take the first row of
    // the export. Column 0 of this record is therefore Hucre(2, 1) below.
    v.SetValue(k, 0, QStringLiteral("Şeker (İnce) ğüşıöç"));
    v.SetValue(k, 1, Currency::fromRaw(98765432));
    v.SetValue(k, 2, TDateTime::fromQDate(QDate(2025, 1, 31)));
    v.SetValue(k, 3, 2.125);
    const QString dosya = Yol(QStringLiteral("aktarilan.xlsx"));
    ASSERT_TRUE(GridDosyayaAktar(&v, dosya));

    const TCalismaSayfasi s = IlkSayfayiOku(dosya);
    EXPECT_EQ(s.SatirSayisi(), 2);
    EXPECT_EQ(s.Hucre(1, 1).toString(), QStringLiteral("Ürün Adı"));
    EXPECT_EQ(s.Hucre(2, 1).toString(), QStringLiteral("Şeker (İnce) ğüşıöç"));
    // The raw value is 9876.5432, so all four decimals must survive the export and the reading.
    EXPECT_EQ(s.Hucre(2, 2).toCurrency(), Currency::fromRaw(98765432));
    ASSERT_TRUE(s.Hucre(2, 3).isDate());
    EXPECT_EQ(s.Hucre(2, 3).toDateTime().toQDate(), QDate(2025, 1, 31));
    EXPECT_DOUBLE_EQ(s.Hucre(2, 4).toDouble(), 2.125);
}

TEST(XlsxOkuyucu, InlineStringsRichRunsAndA1904WorkbookAreRead) {
    const QString dosya = Yol(QStringLiteral("satirici.xlsx"));
    // The shared texts and the styles have unusual part names, so they can be found only through
    // the relationships. The types are shortened to "x/..." with just their last segment kept. A
    // Target that starts with a slash counts from the root of the package, while "ortak.xml" and
    // "stil.xml" count from xl/.
    PaketYaz(
        dosya,
        {{QStringLiteral("xl/workbook.xml"),
          QByteArray(Kitap).replace("<sheets>", "<workbookPr date1904=\"1\"/><sheets>")},
         {QStringLiteral("xl/_rels/workbook.xml.rels"),
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"/xl/worksheets/s.xml\"/>"
          "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"ortak.xml\"/>"
          "<Relationship Id=\"rId3\" Type=\"x/styles\" Target=\"stil.xml\"/></Relationships>"},
         {QStringLiteral("xl/ortak.xml"),
          "<sst><si><r><t>Kır</t></r><r><t xml:space=\"preserve\">mızı </t></r>"
          "<rPh><t>x</t></rPh></si></sst>"},
         {QStringLiteral("xl/stil.xml"), "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                                         "</cellXfs></styleSheet>"},
         {QStringLiteral("xl/worksheets/s.xml"),
          Sayfa("<sheetData><row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>Ağaç</t></is></c>"
                "<c r=\"C2\" t=\"s\"><v>0</v></c><c r=\"D2\" s=\"1\"><v>0</v></c>"
                "<c r=\"E2\" t=\"str\"><f>A1</f><v>hesap</v></c><c r=\"F2\" s=\"1\"/></row></sheetData>")}});
    const TCalismaSayfasi s = IlkSayfayiOku(dosya);
    EXPECT_EQ(s.SatirSayisi(), 2) << "rows count from the first row of the sheet";
    EXPECT_EQ(s.Hucre(2, 2).toString(), QStringLiteral("Ağaç"));
    // The text is "Kır" followed by "mızı ", whose last space is kept.
    EXPECT_EQ(s.Hucre(2, 3).toString(), QStringLiteral("Kırmızı ")) << "runs joined, phonetic runs left out";
    // s="1" picks the second xf, with date format 14, and the value is 0. With date1904 set, day 0
    // is 1 January 1904; in the usual 1900 system it would fall at the end of 1899.
    EXPECT_EQ(s.Hucre(2, 4).toDateTime().toQDate(), QDate(1904, 1, 1));
    // The cached result in v is what counts; the formula text "A1" is not delivered.
    EXPECT_EQ(s.Hucre(2, 5).toString(), QStringLiteral("hesap"));
    EXPECT_TRUE(s.Hucre(2, 6).isEmpty()) << "a styled cell without a value";
}

// LibreOffice and openpyxl write a formula they did not calculate with an empty cached value.
TEST(XlsxOkuyucu, AFormulaWithAnEmptyCachedValueIsAnEmptyCell) {
    const QString dosya = Yol(QStringLiteral("formul.xlsx"));
    // A1 is an ordinary number for comparison. The others are an empty v, a self-closed v, an
    // empty result of type text and a boolean result that is only a space.
    PaketYaz(dosya, {{QStringLiteral("xl/workbook.xml"), Kitap},
                     {QStringLiteral("xl/_rels/workbook.xml.rels"), KitapIliskisi("worksheets/s.xml")},
                     {QStringLiteral("xl/worksheets/s.xml"),
                      Sayfa("<sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c>"
                            "<c r=\"B1\"><f>A1*2</f><v></v></c><c r=\"C1\"><f>A1</f><v/></c>"
                            "<c r=\"D1\" t=\"str\"><f>A1&amp;\"x\"</f><v></v></c>"
                            "<c r=\"E1\" t=\"b\"><f>A1&gt;1</f><v> </v></c></row></sheetData>")}});
    const TCalismaSayfasi s = IlkSayfayiOku(dosya);
    EXPECT_EQ(s.Hucre(1, 1).toDouble(), 5.0);
    // All four must be Empty, so D1 may not come back as an empty text, nor E1 as False.
    for (int k = 2; k <= 5; ++k)
        EXPECT_TRUE(s.Hucre(1, k).isEmpty()) << "column " << k;
}

TEST(XlsxOkuyucu, HostileFilesAreRefusedWithATurkishMessage) {
    // The packages below share this target. Most supply that sheet part with one thing wrong in
    // it, and one leaves the part out.
    const QByteArray iliski = KitapIliskisi("worksheets/sheet1.xml");
    // A part that unpacks to far more than its limit from a small file.
    const QString bomba = Yol(QStringLiteral("bomba.xlsx"));
    PaketYaz(bomba, {{QStringLiteral("xl/workbook.xml"), Kitap},
                     {QStringLiteral("xl/_rels/workbook.xml.rels"), iliski},
                     {QStringLiteral("xl/worksheets/sheet1.xml"),
                      Sayfa("<sheetData>" + QByteArray(EnFazlaParcaBoyutu + 1024, ' ') + "</sheetData>")}});
    // Blanks compress by about a thousand to one, so the package itself stays small and only the
    // unpacked size can give it away.
    EXPECT_LT(QFileInfo(bomba).size(), 1024 * 1024);
    EXPECT_TRUE(Hata(bomba).contains(QStringLiteral("çok büyük"))) << Hata(bomba).toStdString();

    const QString boyut = Yol(QStringLiteral("boyut.xlsx"));
    PaketYaz(boyut, {{QStringLiteral("xl/workbook.xml"), Kitap},
                     {QStringLiteral("xl/_rels/workbook.xml.rels"), iliski},
                     {QStringLiteral("xl/worksheets/sheet1.xml"),
                      Sayfa("<dimension ref=\"A1:XFD1048576\"/><sheetData/>")}});
    // The sheet has no cells at all: the range it declares is enough for the refusal. XFD is
    // column 16384.
    EXPECT_TRUE(Hata(boyut).contains(QStringLiteral("çok büyük: 16384 sütun, 1048576 satır")))
        << Hata(boyut).toStdString();

    const QString hucre = Yol(QStringLiteral("hucre.xlsx"));
    PaketYaz(hucre, {{QStringLiteral("xl/workbook.xml"), Kitap},
                     {QStringLiteral("xl/_rels/workbook.xml.rels"), iliski},
                     {QStringLiteral("xl/worksheets/sheet1.xml"),
                      Sayfa("<sheetData><row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row></sheetData>")}});
    // XFE is column 16385, one past the last that a sheet can have, so a single cell is refused
    // for its position.
    EXPECT_TRUE(Hata(hucre).contains(QStringLiteral("çok büyük"))) << Hata(hucre).toStdString();

    const QString eksik = Yol(QStringLiteral("eksik.xlsx"));
    PaketYaz(eksik, {{QStringLiteral("xl/workbook.xml"), Kitap},
                     {QStringLiteral("xl/_rels/workbook.xml.rels"), iliski}});
    // The message names the path after it was resolved against xl/, not the Target as written.
    EXPECT_TRUE(Hata(eksik).contains(QStringLiteral("\"xl/worksheets/sheet1.xml\" bölümü yok")))
        << Hata(eksik).toStdString();

    const QString kacan = Yol(QStringLiteral("kacan.xlsx"));
    PaketYaz(kacan, {{QStringLiteral("xl/workbook.xml"), Kitap},
                     {QStringLiteral("xl/_rels/workbook.xml.rels"), KitapIliskisi("../../../etc/passwd")}});
    // The target starts from xl/, so the first ".." reaches the root of the package and the second
    // would already leave it.
    EXPECT_TRUE(Hata(kacan).contains(QStringLiteral("paketin dışını"))) << Hata(kacan).toStdString();

    const QString dizi = Yol(QStringLiteral("dizi.xlsx"));
    PaketYaz(dizi, {{QStringLiteral("xl/workbook.xml"), Kitap},
                    {QStringLiteral("xl/_rels/workbook.xml.rels"), iliski},
                    {QStringLiteral("xl/worksheets/sheet1.xml"),
                     Sayfa("<sheetData><row><c r=\"A1\" t=\"s\"><v>3</v></c></row></sheetData>")}});
    // The cell asks for shared text number 3, but the package has no shared texts.
    EXPECT_TRUE(Hata(dizi).contains(QStringLiteral("olmayan bir metni"))) << Hata(dizi).toStdString();

    const QString metin = Yol(QStringLiteral("metin.xlsx"));
    {
        // The file object lives only in this block, so its content is flushed and closed before
        // the reader opens it.
        QFile f(metin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Stok;Fiyat\n");
    }
    EXPECT_TRUE(Hata(metin).contains(QStringLiteral("bir Excel çalışma kitabı değil")))
        << Hata(metin).toStdString();
}

// Small files that would unfold into far more cells or tree than a real import: refused, naming
// the limit, before the cells are kept.
TEST(XlsxOkuyucu, FilesBeyondTheCellOrTreeLimitAreRefusedNamingTheLimit) {
    const QByteArray iliski = KitapIliskisi("worksheets/sheet1.xml");
    const QString hucreSiniri = QStringLiteral("%1 hücre").arg(EnFazlaHucre);
    // One cell more than the limit, without references (each follows the one before).
    QByteArray satirlar;
    const int sutun = 1000;
    // With <= the loop makes one row more than the limit divided by 1000. For a limit of 5000, r
    // runs from 0 to 5, which gives 6000 cells, so the total is above any limit by at most one
    // row.
    for (qint64 r = 0; r * sutun <= EnFazlaHucre; ++r) {
        satirlar += "<row>";
        for (int k = 0; k < sutun; ++k)
            satirlar += "<c><v>1</v></c>";
        satirlar += "</row>";
    }
    const QString cok = Yol(QStringLiteral("cok-hucre.xlsx"));
    PaketYaz(cok, {{QStringLiteral("xl/workbook.xml"), Kitap},
                   {QStringLiteral("xl/_rels/workbook.xml.rels"), iliski},
                   {QStringLiteral("xl/worksheets/sheet1.xml"),
                    Sayfa("<sheetData>" + satirlar + "</sheetData>")}});
    EXPECT_LT(QFileInfo(cok).size(), 1024 * 1024);
    EXPECT_TRUE(Hata(cok).contains(hucreSiniri)) << Hata(cok).toStdString();

    // Styles (read as a tree) that unpack beyond their limit.
    const QString stil = Yol(QStringLiteral("stil.xlsx"));
    // The filler alone is as long as the limit and the tags around it push the part over. The
    // sheet is empty, so the styles are the only reason for a refusal.
    PaketYaz(stil,
             {{QStringLiteral("xl/workbook.xml"), Kitap},
              {QStringLiteral("xl/_rels/workbook.xml.rels"),
               "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
               "Target=\"styles.xml\"/></Relationships>"},
              {QStringLiteral("xl/styles.xml"),
               "<styleSheet><cellXfs>" + QByteArray(EnFazlaAgacBoyutu, ' ') + "</cellXfs></styleSheet>"},
              {QStringLiteral("xl/worksheets/sheet1.xml"), Sayfa("<sheetData/>")}});
    EXPECT_TRUE(Hata(stil).contains(QStringLiteral("en çok %1 MB").arg(EnFazlaAgacBoyutu / (1024 * 1024))))
        << Hata(stil).toStdString();

    // A few hundred bytes of OpenDocument whose repeat counts ask for 1 638 400 cells.
    const QString ods = Yol(QStringLiteral("tekrar.ods"));
    // One cell element stands for 100 × 16384 cells, so the limit has to be applied to the product
    // of the two repeat counts. The cell has a value, so it cannot be passed over as empty.
    const QByteArray icerik =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body><office:spreadsheet>"
        "<table:table><table:table-row table:number-rows-repeated=\"100\"><table:table-cell "
        "table:number-columns-repeated=\"16384\" office:value-type=\"float\" office:value=\"1\"/>"
        "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>";
    PaketYaz(ods, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                   {QStringLiteral("content.xml"), icerik}});
    EXPECT_LT(QFileInfo(ods).size(), 1024);
    EXPECT_TRUE(Hata(ods).contains(hucreSiniri)) << Hata(ods).toStdString();
}

TEST(XlsxOkuyucu, ColumnsAreNamedByLettersOrNumbers) {
    // Letters count in base 26 with A as 1: AA is 26 + 1 = 27 and XFD is 24 × 676 + 6 × 26 + 4 =
    // 16384. Small letters, surrounding blanks and plain numbers are accepted. The result 0 means
    // that the text names no column, as for XFE, which is past the last one, or for a cell address
    // such as A1.
    const struct {
        const char* Metin;
        int No;
    } durumlar[] = {{"A", 1}, {"z", 26}, {"AA", 27}, {" XFD ", 16384}, {"XFE", 0}, {"3", 3},
                    {"0", 0}, {"", 0},   {"Ç", 0},   {"A1", 0},        {"-2", 0}};
    for (const auto& d : durumlar)
        EXPECT_EQ(SutunNumarasi(QString::fromUtf8(d.Metin)), d.No) << d.Metin;
    // Format 14 is a built-in date, known by its number alone without a format text.
    EXPECT_TRUE(TarihBicimiMi(14, {}));
    EXPECT_TRUE(TarihBicimiMi(200, QStringLiteral("[$-41F]d mmmm yyyy")));
    // Brackets usually hold a colour or a locale and say nothing about dates, but [h] is elapsed
    // hours and does count.
    EXPECT_TRUE(TarihBicimiMi(201, QStringLiteral("[h]:mm")));
    EXPECT_FALSE(TarihBicimiMi(4, QStringLiteral("#,##0.00")));
    // The d in the quoted "adet" is literal text, and the one in [Red] below belongs to a colour;
    // neither is a day.
    EXPECT_FALSE(TarihBicimiMi(202, QStringLiteral("0.00\" adet\"")));
    EXPECT_FALSE(TarihBicimiMi(203, QStringLiteral("[Red]0.00")));
}

TEST(XlsxOkuyucu, AnOpenDocumentSpreadsheetReadsItsFirstTable) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("tablo.ods"));
    // In the first row the text is in column 1, the repeated empty cell fills 2 and 3, and the
    // number lands in 4. The date row is repeated twice and becomes rows 2 and 3. The last row
    // stands for 1048570 empty ones.
    const QString icerik = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"S1\"><table:table-row><table:table-cell office:value-type=\"string\">"
        "<text:p>Şeker İçeceği</text:p></table:table-cell><table:table-cell "
        "table:number-columns-repeated=\"2\"/>"
        "<table:table-cell office:value-type=\"float\" "
        "office:value=\"12.5\"><text:p>12,5</text:p></table:table-cell>"
        "</table:table-row><table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
        "office:value-type=\"date\" office:date-value=\"2024-03-01\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell/></table:table-row>"
        "</table:table></office:spreadsheet></office:body></office:document-content>");
    {
        int hata = 0;
        zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
        ASSERT_TRUE(z);
        static const QByteArray tur = "application/vnd.oasis.opendocument.spreadsheet";
        const QByteArray xml = icerik.toUtf8();
        // With the last argument 0 libzip neither copies nor frees the buffers, so both byte
        // arrays must stay alive and unchanged until zip_close has read them.
        zip_file_add(z, "mimetype", zip_source_buffer(z, tur.constData(), zip_uint64_t(tur.size()), 0), 0);
        zip_file_add(z, "content.xml", zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    const XlsxOkuyucu::TCalismaSayfasi s = XlsxOkuyucu::IlkSayfayiOku(yol);
    EXPECT_EQ(s.SatirSayisi(), 3) << "trailing empty rows do not count";
    EXPECT_EQ(s.Hucre(1, 1).toString(), QStringLiteral("Şeker İçeceği"));
    EXPECT_TRUE(s.Hucre(1, 2).isEmpty());
    EXPECT_DOUBLE_EQ(s.Hucre(1, 4).toDouble(), 12.5) << "the repeated empty cells move the position";
    // Row 3 exists only through the repeat count of the row before it, so this also shows that the
    // values are repeated and not just the position.
    EXPECT_TRUE(s.Hucre(3, 1).isDate());
    EXPECT_EQ(s.Hucre(3, 1).toDateTime().toQDate(), QDate(2024, 3, 1));
}
