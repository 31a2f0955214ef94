// Grid routines of the screens on a real unbound table view: typed cells, search, running
// balance, moving rows and the export to files read back afterwards.
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/os/TempFolder.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/cxGridUtils.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Registers itself as the library's screen interface while it lives, so a routine that would open
// a message window gets the answer dgTamam at once and its text is kept for the test to read. The
// destructor puts back null, not an earlier interface, so one instance at a time is the rule.
struct TNotlar final : Kitaplik::TEkranArayuzu {
    TNotlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TNotlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        Mesajlar << QStringLiteral("%1|%2|%3").arg(b, m.toString()).arg(int(r));
        return Kitaplik::dgTamam;
    }
};

// Three records over four columns, rebuilt for each test. Bakiye gets no value and record 1 has no
// date, which gives the tests their null cells; the amounts 10, -2.5 and 0.3333 add up to 7.8333.
class GridYardimcilari : public ::testing::Test {
protected:
    void SetUp() override {
        View.setObjectName(QStringLiteral("Faturalar"));
        Unvan = Sutun("Unvan", "String", "Ünvan");
        Tutar = Sutun("Tutar", "Currency", "Tutar");
        Tarih = Sutun("Tarih", "DateTime", "Tarih");
        Bakiye = Sutun("Bakiye", "Currency", "Bakiye");
        Tutar->SetProperties(&Para);
        Satir({"Çağlar Ticaret Ltd. Şti.", 10.0, 45000.0});
        Satir({"IRMAK GIDA", -2.5, Variant::null()});
        Satir({"İlker Yapı", 0.3333, 45001.0});
    }
    TcxGridColumn* Sutun(const char* ad, const char* tip, const char* baslik) {
        TcxGridColumn* c = View.CreateColumn(QString::fromUtf8(ad));
        c->SetValueType(QString::fromUtf8(tip));
        c->SetCaption(QString::fromUtf8(baslik));
        return c;
    }
    // Values go to the columns in creation order, starting at column 0. A shorter list leaves the
    // later columns unwritten, and a list longer than four would run past the last column.
    void Satir(std::initializer_list<Variant> degerler) {
        const int k = View.AppendRecord();
        int c = 0;
        for (const Variant& v : degerler)
            GridHucreYaz(View.Columns(c++), k, v);
    }
    // Declared before View because members are destroyed in reverse order: Tutar was given this
    // object's address, so the view must go first.
    TcxCurrencyEditProperties Para;
    TcxGridTableView View;
    TcxGridColumn *Unvan, *Tutar, *Tarih, *Bakiye;
};

} // namespace

TEST_F(GridYardimcilari, TypedReadersAndWriters) {
    GridHucreYaz(Tutar, 1, Variant::null()); // null into money without the null flag: 0
    EXPECT_EQ(View.Value(1, Tutar->Index()).type(), varCurrency);
    EXPECT_EQ(GridHucreMetni(Tutar, 1), QString()) << "0 in a currency-editor column reads empty";
    GridHucreYaz(Unvan, 1, QStringLiteral("0"));
    EXPECT_EQ(GridHucreMetni(Unvan, 1), QStringLiteral("0"));
    // Bakiye was never written, yet the reader hands back an empty string, while a null column
    // gives a null value. Callers can tell the two apart.
    EXPECT_EQ(GridHucreDegeri(Bakiye, 0).type(), varUString) << "a null cell gives the empty text";
    EXPECT_TRUE(GridHucreDegeri(nullptr, 0).isNull());
    // Currency counts in ten-thousandths: 0.3333 is raw 3333, and the 12.5 written below is raw
    // 125000.
    EXPECT_EQ(GridHucrePara(Tutar, 2), Currency::fromRaw(3333));
    EXPECT_EQ(GridHucreTarih(Tarih, 0).value, 45000.0);
    EXPECT_EQ(GridHucreTamsayi(Unvan, 0), 0);

    GridHucreYaz(Tarih, 0, Variant(Donusumler::BosTarihIsareti));
    EXPECT_TRUE(View.Value(0, Tarih->Index()).isNull()) << "the empty date is stored as null";
    GridHucreYaz(Tutar, 0, 12.5);
    EXPECT_EQ(View.Value(0, Tutar->Index()).type(), varCurrency) << "converted to the column's type";
    EXPECT_EQ(GridHucrePara(Tutar, 0), Currency::fromRaw(125000));
    // With the last argument true a null stays null; the same write without it put a 0 into Tutar
    // above.
    GridHucreYaz(Bakiye, 0, Variant::null(), true);
    EXPECT_TRUE(View.Value(0, Bakiye->Index()).isNull());

    Bakiye->SetVisible(false);
    GridHucreParaYaz(Bakiye, 0, false, true, Currency());
    EXPECT_FALSE(Bakiye->Visible()) << "a zero does not show a hidden column";
    GridHucreParaYaz(Bakiye, 0, true, true, Currency(5));
    EXPECT_TRUE(Bakiye->Visible());
    // Record -1 stands for the focused record, so the focus is set first. The skipped zero has to
    // come before the 7, as both aim at the same cell and the first check needs it still empty.
    View.SetFocusedRecordIndex(2);
    GridHucreParaYaz(Bakiye, -1, true, false, Currency()); // skip-zero: nothing written
    EXPECT_TRUE(View.Value(2, Bakiye->Index()).isNullOrEmpty());
    GridHucreYaz(Bakiye, -1, 7);
    EXPECT_EQ(GridHucrePara(Bakiye, 2), Currency(7));
}

TEST_F(GridYardimcilari, SearchFollowsTurkishCaseModesAndWrap) {
    struct {
        // A plain number, so that the last case can pass 9, a mode that finds nothing although the
        // text stands in row 0.
        int32_t tip;
        const char* metin;
        int satir;
        bool basa;
        int kayit; // -1: not found
    } durumlar[] = {
        {gaIleBaslar, "çağ", 0, false, 0},
        {gaIcerir, "ırmak", 0, false, 1}, // IRMAK lower-cases to ırmak, not irmak
        {gaIcerir, "irmak", 0, false, -1},
        {gaIleBaslar, "ilker", 0, false, 2}, // İ lower-cases to i
        {gaTumKelimeler, "ticaret şti.", 0, false, 0},
        {gaTumKelimeler, "ticaret gıda", 0, false, -1}, // both words must be in one cell
        {gaKelimelerdenBiri, "yok gıda", 0, false, 1},
        {gaIleBiter, "yapı", 0, false, 2},
        {gaEsittir, "irmak gıda", 0, false, -1},
        {gaIleBaslar, "çağ", 2, false, -1},
        {gaIleBaslar, "çağ", 2, true, 0}, // from the last row round to row 0
        {9, "çağ", 0, false, -1},
    };
    for (const auto& d : durumlar) {
        TGridAramaSonucu s;
        // The search starts from row satir. From row 2, the name in row 0 is reached only when
        // basa lets the search go round. A miss is judged by Bulundu alone, as Kayit is then left
        // unchecked.
        GriddeAra(&View, {Unvan}, s, false, d.tip, d.basa, d.satir, QString::fromUtf8(d.metin));
        EXPECT_EQ(s.Bulundu, d.kayit >= 0) << d.metin << " mode " << d.tip;
        if (d.kayit >= 0) {
            EXPECT_EQ(s.Kayit, d.kayit) << d.metin;
        }
    }
    TGridAramaSonucu s;
    // An empty column list does not mean nothing to search: the match turns up in Unvan. This call
    // also moves the focus to the cell, which the next checks read.
    ASSERT_TRUE(GriddeAraBastan(&View, {}, s, QStringLiteral("İLKER YAPI")));
    EXPECT_EQ(s.Sutun, Unvan->Index());
    EXPECT_EQ(View.FocusedRecordIndex(), 2) << "the record found is focused";
    EXPECT_EQ(View.FocusedColumn(), Unvan);
    EXPECT_TRUE(SayisalMetinMi(QStringLiteral("1.234,5")));
    EXPECT_TRUE(SayisalMetinMi(QString()));
    EXPECT_FALSE(SayisalMetinMi(QStringLiteral("12 TL")));
}

TEST_F(GridYardimcilari, RunningBalanceFollowsDisplayOrder) {
    // Each balance adds the row's amount to the one before: 10, then 10 - 2.5 = 7.5 (raw 75000),
    // then 7.5 + 0.3333 = 7.8333 (raw 78333).
    GridYuruyenBakiye(Tutar, Bakiye);
    EXPECT_EQ(GridHucrePara(Bakiye, 0), Currency(10));
    EXPECT_EQ(GridHucrePara(Bakiye, 1), Currency::fromRaw(75000));
    EXPECT_EQ(GridHucrePara(Bakiye, 2), Currency::fromRaw(78333));

    Tutar->SetSortOrder(soAscending); // -2.5, 0.3333, 10
    // Sorting changes the display order but not the record numbers, so the balances are worked out
    // again: record 1 comes first with -2.5, record 2 follows with -2.1667 and record 0 ends at
    // 7.8333.
    GridYuruyenBakiye(Tutar, Bakiye);
    EXPECT_EQ(GridHucrePara(Bakiye, 1), Currency::fromRaw(-25000));
    EXPECT_EQ(GridHucrePara(Bakiye, 2), Currency::fromRaw(-21667));
    EXPECT_EQ(GridHucrePara(Bakiye, 0), Currency::fromRaw(78333));

    Variant toplam;
    View.AddFooterSummary(Tutar, skSum);
    GridAltToplamYuvarla(Tutar, toplam);
    EXPECT_EQ(toplam.toCurrency(), Currency::fromRaw(78300)) << "rounded to kuruş";
    GridToplamBul(Unvan, QStringLiteral("IRMAK GIDA"), Tutar, toplam);
    EXPECT_EQ(toplam.toCurrency(), Currency::fromRaw(-25000));

    // A total set by hand stands until the rows change; then the view sums again.
    GridAltToplamAta(Tutar, Variant(Currency::fromRaw(1234500)));
    GridAltToplamYuvarla(Tutar, toplam);
    EXPECT_EQ(toplam.toCurrency(), Currency::fromRaw(1234500));
    // Record 0 falls from 10 to 2, so the sum is 2 - 2.5 + 0.3333 = -0.1667, rounded to -0.17 (raw
    // -1700); the value set by hand is gone.
    GridHucreYaz(Tutar, 0, Variant(Currency::fromRaw(20000)));
    GridAltToplamYuvarla(Tutar, toplam);
    EXPECT_EQ(toplam.toCurrency(), Currency::fromRaw(-1700));
}

TEST_F(GridYardimcilari, CopyFromTheRowAboveFiresTheEditEvents) {
    QStringList olaylar;
    // Both handlers write to a list local to this test while the view belongs to the fixture, so
    // they hold good only until the test body ends.
    Tarih->OnEditValueChanged = [&](TcxGridColumn* c) { olaylar << QStringLiteral("sütun ") + c->Caption(); };
    View.OnEditValueChanged = [&](TcxGridTableView*, TcxGridColumn* c) {
        olaylar << QStringLiteral("görünüm ") + c->Caption();
    };
    // Row 2 goes first, while the date in row 1 is still null. In the other order row 1 would
    // already hold 45000 and the empty copy could not be tested.
    View.SetFocusedRowIndex(2);
    GridUstSatirdanKopyala(Tarih);
    EXPECT_TRUE(GridHucreMetni(Tarih, 2).isEmpty()) << "an empty date above copies as empty";
    EXPECT_EQ(olaylar, QStringList({QStringLiteral("sütun Tarih"), QStringLiteral("görünüm Tarih")}));
    View.SetFocusedRowIndex(1);
    GridUstSatirdanKopyala(Tarih);
    EXPECT_EQ(GridHucreTarih(Tarih, 1), TDateTime(45000.0));
}

TEST_F(GridYardimcilari, MovesSelectedRowsAndKeepsThemSelected) {
    View.SetMultiSelect(true);
    auto sec = [&](std::initializer_list<int> satirlar) {
        View.ClearSelection();
        for (int r : satirlar)
            View.Site()->selectionModel()->select(View.Site()->model()->index(r, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    auto unvanlar = [&] {
        QStringList l;
        for (int k = 0; k < View.RecordCount(); ++k)
            l << GridHucreMetni(Unvan, k).left(3);
        return l.join(u',');
    };
    sec({0, 1});
    GridSeciliSatirlariTasi(&View, -1);
    EXPECT_EQ(unvanlar(), QStringLiteral("Çağ,IRM,İlk")) << "the first row cannot move up";
    EXPECT_EQ(View.SelectedRecordCount(), 2);

    // The pair moves down as a block: the row below it comes up to record 0, and the selection
    // goes along to records 1 and 2.
    GridSeciliSatirlariTasi(&View, 1);
    EXPECT_EQ(unvanlar(), QStringLiteral("İlk,Çağ,IRM"));
    ASSERT_EQ(View.SelectedRecordCount(), 2);
    EXPECT_EQ(View.SelectedRecordIndex(0), 1);
    EXPECT_EQ(View.SelectedRecordIndex(1), 2);
    EXPECT_EQ(GridHucrePara(Tutar, 0), Currency::fromRaw(3333)) << "every column moves with the row";
    EXPECT_FALSE(GridSatirlariDegistir(&View, 0, 3));

    QString no = QStringLiteral("x");
    // The number is the zero-based record plus one; the last argument adds the point.
    GridSiraNoMetni2(Unvan, 2, no, true);
    EXPECT_EQ(no, QStringLiteral("3."));

    // By row of a grouped view: group rows are not counted and keep the text.
    Unvan->SetGroupIndex(0);
    // Three different names give three groups of one record, so the expanded rows 0, 2 and 4 are
    // headings and 1, 3 and 5 are records. Row 3 is therefore the second record and gets 2.
    View.FullExpand();
    ASSERT_LT(View.RowRecordIndex(0), 0);
    no = QStringLiteral("x");
    GridSiraNoMetni(Unvan, 0, no, false);
    EXPECT_EQ(no, QStringLiteral("x"));
    GridSiraNoMetni(Unvan, 3, no, false);
    EXPECT_EQ(no, QStringLiteral("2"));
    GridSiraNoMetni(Unvan, 99, no, true);
    EXPECT_EQ(no, QStringLiteral("2"));
}

TEST_F(GridYardimcilari, EmptyLinesAndInvalidCellNotice) {
    TNotlar notlar;
    const int bos = View.AppendRecord();
    GridHucreYaz(Tutar, bos, 0); // a 0 under the currency editor still counts as empty
    EXPECT_TRUE(GridKayitAlanlariBosMu(&View, bos));
    EXPECT_FALSE(GridKayitHaricBosMu(&View, bos)) << "a 0 is a value for this test";
    EXPECT_TRUE(GridKayitHaricBosMu(&View, bos, {Tutar}));
    EXPECT_FALSE(GridBosMu(&View));
    // Removes just the appended record, whose only content is that 0; bos is no longer a valid
    // record number after this.
    GridBosSatirlariSil(&View);
    EXPECT_EQ(View.RecordCount(), 3);

    bool tamam = true;
    // The first argument says whether the cell is at fault. The same tamam goes through all three
    // calls, and of the two faults only the first leaves a message and moves the focus.
    EXPECT_FALSE(GridEksikBilgiKontrol(false, Tutar, 1, {}, {}, false, tamam));
    EXPECT_TRUE(GridEksikBilgiKontrol(true, Tutar, 1, {}, {}, true, tamam));
    EXPECT_TRUE(GridEksikBilgiKontrol(true, Unvan, 2, {}, {}, false, tamam)); // only the first is told
    ASSERT_EQ(notlar.Mesajlar.size(), 1);
    EXPECT_EQ(notlar.Mesajlar[0],
              QStringLiteral("TABLODA HATALI SÜTUN !|Faturalar isimli tablonun 2. satırında "
                             "Tutar alanı geçersizdir.|%1")
                  .arg(int(Kitaplik::mrProblem)));
    EXPECT_EQ(View.FocusedRecordIndex(), 1);
    EXPECT_EQ(View.FocusedColumn(), Tutar);
}

namespace {

// Unpacks one entry of a zip archive. An archive that cannot be opened and an entry that is not
// there both give empty bytes, so it is the caller's text search that fails.
QByteArray ZipGirdisi(const QString& dosya, const char* ad) {
    int hata = 0;
    zip_t* z = zip_open(QFile::encodeName(dosya).constData(), ZIP_RDONLY, &hata);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, ad, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, ad, 0)) {
            out.resize(qsizetype(st.size));
            out.resize(qsizetype(zip_fread(f, out.data(), st.size)));
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

QByteArray Oku(const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(GridYardimcilari, ExportsWriteFilesThatReadBack) {
    TNotlar notlar;
    QTemporaryDir klasor;
    const QString d = klasor.path() + QStringLiteral("/liste");
    Bakiye->SetVisible(false);

    ASSERT_TRUE(GridDosyayaAktar(&View, d + QStringLiteral(".txt")));
    const QStringList satirlar =
        QString::fromUtf8(Oku(d + QStringLiteral(".txt"))).split(QStringLiteral("\r\n"));
    ASSERT_GE(satirlar.size(), 4);
    EXPECT_EQ(satirlar[0], QStringLiteral("Ünvan\tTutar\tTarih")) << "visible columns only";
    EXPECT_TRUE(satirlar[1].startsWith(QStringLiteral("Çağlar Ticaret Ltd. Şti.\t10,00\t")))
        << satirlar[1].toStdString();

    ASSERT_TRUE(GridDosyayaAktar(&View, d + QStringLiteral(".html")));
    const QString html = QString::fromUtf8(Oku(d + QStringLiteral(".html")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>IRMAK GIDA</td><td align=\"right\">-2,50</td>")))
        << html.toStdString();

    ASSERT_TRUE(GridDosyayaAktar(&View, d + QStringLiteral(".xml")));
    QXmlStreamReader xml(Oku(d + QStringLiteral(".xml")));
    QStringList hucreler;
    // atEnd is also true after a parse error, so hasError is checked once the loop is over.
    // readElementText reads on to the closing tag, which lets the loop carry on with the next
    // element.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Hucre" &&
            xml.attributes().value(QStringLiteral("Sutun")) == u"Unvan")
            hucreler << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(hucreler, QStringList({QStringLiteral("Çağlar Ticaret Ltd. Şti."), QStringLiteral("IRMAK GIDA"),
                                     QStringLiteral("İlker Yapı")}));

    ASSERT_TRUE(GridDosyayaAktar(&View, d + QStringLiteral(".xlsx")));
    // An xlsx file is a zip in which texts can sit in a shared table and numbers in the sheet
    // itself, so names and values are looked up in different entries.
    const QString paylasilan =
        QString::fromUtf8(ZipGirdisi(d + QStringLiteral(".xlsx"), "xl/sharedStrings.xml"));
    EXPECT_TRUE(paylasilan.contains(QStringLiteral("Çağlar Ticaret Ltd. Şti."))) << paylasilan.toStdString();
    const QString sayfa =
        QString::fromUtf8(ZipGirdisi(d + QStringLiteral(".xlsx"), "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sayfa.contains(QStringLiteral("<v>-2.5</v>"))) << "money goes in as a number";
    EXPECT_TRUE(sayfa.contains(QStringLiteral("<v>45001</v>"))) << "dates go in as day numbers";

    EXPECT_FALSE(GridDosyayaAktar(&View, d + QStringLiteral(".csv")));
    EXPECT_FALSE(QFile::exists(d + QStringLiteral(".csv")));
    // One message in total also shows that the four successful exports told the user nothing.
    ASSERT_EQ(notlar.Mesajlar.size(), 1);
    EXPECT_TRUE(notlar.Mesajlar[0].startsWith(
        QStringLiteral("DİKKAT|Belirtiğiniz formatta aktarma yapılamamaktadır.")));
    EXPECT_TRUE(QDir(os::privateTempFolder()).entryList({QStringLiteral("aktarim-*")}, QDir::Files).isEmpty())
        << "no temporary file is left behind";
}
