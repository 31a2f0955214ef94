// Sample windows of the grid views: a current-account list with the find panel, filter row and
// footer sums; the same list grouped by city with group sums; a banded document list; a tree
// list of users and rights; a vertical grid of settings.
#include "platform/data/MemData.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/VerticalGrid.h"
#include "tools/screenshots/Samples.h"

#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One customer row for the list, grouped and banded samples. Amounts are whole kuruş and become
// Currency by multiplying by 100, since a raw Currency counts ten-thousandths: 123456789 kuruş is
// raw 12345678900, or 1,234,567.89.
struct TCari {
    const char* kod;
    const char* unvan;
    const char* sehir;
    const char* grup;
    qint64 borc; // kuruş
    qint64 alacak;
};

// The rows cover the cases worth seeing: a zero balance (002 and 010), a credit balance (007 and
// 009) and a missing side (003, 009 and 011). The banded sample dates row n on day 2n of March, so
// more than 15 rows would run past the end of the month.
const TCari kCariler[] = {
    {"120.01.001", "Çağlar Ticaret Ltd. Şti.", "İstanbul", "Toptan", 123456789, 2500000},
    {"120.01.002", "Irmak Gıda San. ve Tic. A.Ş.", "Ankara", "Perakende", 4521050, 4521050},
    {"120.01.003", "İlker Yapı Malzemeleri", "İstanbul", "Toptan", 987654, 0},
    {"120.01.004", "Ali Veli Ortaklığı", "İzmir", "Perakende", 15000000, 7250075},
    {"120.01.005", "Şahin Otomotiv", "Bursa", "Bayi", 31249990, 31000000},
    {"120.01.006", "Güneş Kırtasiye", "Ankara", "Perakende", 1234500, 500000},
    {"120.01.007", "Öztürk Elektrik Taahhüt", "Antalya", "Bayi", 8800000, 12000000},
    {"120.01.008", "Ege Tarım Ürünleri Koop.", "İzmir", "Toptan", 56789012, 50000000},
    {"120.01.009", "Doğan Mobilya", "Kayseri", "Bayi", 0, 2345600},
    {"120.01.010", "Yıldız Tekstil Ltd. Şti.", "Bursa", "Toptan", 77000000, 77000000},
    {"120.01.011", "Ünal Kuyumculuk", "İstanbul", "Perakende", 4500000, 0},
    {"120.01.012", "Akdeniz Soğuk Hava Depoculuk", "Mersin", "Toptan", 19999999, 10000000},
};

QFont sampleFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text equally large whatever the screen resolution.
    f.setPixelSize(12);
    return f;
}

// Creates the list that two samples share, with columns, rows and footer sums; each sample then
// adds its own filter or grouping. Rows and callers address the columns by position, 0 for the
// code up to 6 for the balance, so a column inserted in between shifts them all.
TcxGridTableView* cariListesi(QWidget* parent) {
    auto* v = new TcxGridTableView(parent);
    v->setObjectName(QStringLiteral("tvListe"));
    v->setFont(sampleFont());
    // Creates a column at the end and returns it, so the order of the calls below sets the column
    // positions.
    auto col = [&](const char* name, const char* caption, const char* type, int width) {
        TcxGridColumn* c = v->CreateColumn(QString::fromUtf8(name));
        c->SetCaption(QString::fromUtf8(caption));
        c->SetValueType(QString::fromUtf8(type));
        c->SetWidth(width);
        return c;
    };
    col("tvListeKODU", "Cari Kodu", "String", 90);
    col("tvListeUNVANI", "Cari Hesap Ünvanı", "String", 220);
    col("tvListeSEHIR", "Şehir", "String", 80);
    col("tvListeGRUP", "Grubu", "String", 80);
    TcxGridColumn* borc = col("tvListeBORC", "Borç", "Currency", 100);
    TcxGridColumn* alacak = col("tvListeALACAK", "Alacak", "Currency", 100);
    TcxGridColumn* bakiye = col("tvListeBAKIYE", "Bakiye", "Currency", 100);
    // Rows and footer sums are added as one update, which the EndUpdate below closes.
    v->BeginUpdate();
    for (const TCari& c : kCariler) {
        const int r = v->AppendRecord();
        v->SetValue(r, 0, Variant(QString::fromUtf8(c.kod)));
        v->SetValue(r, 1, Variant(QString::fromUtf8(c.unvan)));
        v->SetValue(r, 2, Variant(QString::fromUtf8(c.sehir)));
        v->SetValue(r, 3, Variant(QString::fromUtf8(c.grup)));
        v->SetValue(r, 4, Variant(Currency::fromRaw(c.borc * 100)));
        v->SetValue(r, 5, Variant(Currency::fromRaw(c.alacak * 100)));
        // The balance is debit less credit and may be negative: row 007 has 88,000.00 against
        // 120,000.00 and shows -32,000.00.
        v->SetValue(r, 6, Variant(Currency::fromRaw((c.borc - c.alacak) * 100)));
    }
    // Counts the rows under the code column, while the three amount columns get sums.
    v->AddFooterSummary(v->Columns(0), skCount, QStringLiteral("#"));
    v->AddFooterSummary(borc, skSum);
    v->AddFooterSummary(alacak, skSum);
    v->AddFooterSummary(bakiye, skSum);
    v->SetShowFooter(true);
    v->EndUpdate();
    return v;
}

} // namespace

KAVLOR_SAMPLE("grid-cari-listesi") {
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("CARİ HESAP LİSTESİ"));
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(4, 4, 4, 4);
    TcxGridTableView* v = cariListesi(w);
    lay->addWidget(v);
    v->Filtering().SetShowFilterRow(true);
    v->Filtering().SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    v->FindPanel()->setVisible(true);
    // The search text is set, cleared and set again, with the panel's edit box changed in between.
    // The last call leaves "ti" as the search that the picture shows.
    v->SetFindText(QStringLiteral("ltd +şti"));
    v->SetFindText(QString());
    v->FindPanel()->Edit()->setText(QStringLiteral("t"));
    v->SetFindText(QStringLiteral("ti"));
    v->Columns(1)->SetSortOrder(soAscending);
    // Set after the search and the sort, both of which can change which customer a row index
    // means.
    v->SetFocusedRowIndex(1);
    // the program's row looks: light stripes on odd rows
    static TcxGridTableViewStyleSheet cizgili{QStringLiteral("Çizgili"), {}};
    cizgili.Styles.ContentOdd.Color = QColor(0xEE, 0xF3, 0xFA);
    v->Looks().SetStyleSheet(&cizgili);
    w->resize(820, 340);
    return w;
}

KAVLOR_SAMPLE("grid-gruplu") {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(4, 4, 4, 4);
    TcxGridTableView* v = cariListesi(w);
    lay->addWidget(v);
    v->SetShowGroupByBox(true);
    // The summaries use the balance and code columns, so each group shows its own total and number
    // of customers.
    v->AddGroupSummary(v->Columns(6), skSum);
    v->AddGroupSummary(v->Columns(0), skCount);
    // Column 3 holds GRUP, so the customers are gathered under Bayi, Perakende and Toptan.
    v->Columns(3)->SetGroupIndex(0);
    v->FullExpand();
    // Closes the first group again so that the picture shows both states. It has to follow
    // FullExpand, which would open the group.
    v->SetRowExpanded(0, false);
    v->SetFocusedRowIndex(2);
    w->resize(820, 380);
    return w;
}

KAVLOR_SAMPLE("grid-bantli-veri") {
    // A bound view over a memory data set with bands over the columns and a fixed code column.
    static TMemData ds;
    if (!ds.Active()) {
        ds.FieldDefs().Add(QStringLiteral("BELGE_NO"), ftString, 16);
        ds.FieldDefs().Add(QStringLiteral("TARIH"), ftDate);
        ds.FieldDefs().Add(QStringLiteral("UNVANI"), ftString, 60);
        ds.FieldDefs().Add(QStringLiteral("MATRAH"), ftCurrency);
        ds.FieldDefs().Add(QStringLiteral("KDV"), ftCurrency);
        ds.FieldDefs().Add(QStringLiteral("TOPLAM"), ftCurrency);
        ds.CreateDataSet();
        int i = 0;
        for (const TCari& c : kCariler) {
            const Currency m = Currency::fromRaw(c.borc * 100);
            // Raw 2000 is 0.2000, so a base of 1,234,567.89 gives a tax of 246,913.578. The total
            // in the last field is base plus tax.
            const Currency k = m * Currency::fromRaw(2000); // %20
            // A braced list is evaluated from left to right, so i is already raised when the date
            // uses it. The first row gets FTR2024000001 and 2 March, the twelfth FTR2024000012 and
            // 24 March. Moving the number behind the date would give the first row day 0.
            ds.AppendRecord({Variant(QStringLiteral("FTR2024%1").arg(++i, 6, 10, QLatin1Char('0'))),
                             Variant(TDateTime::fromQDate(QDate(2024, 3, i * 2))),
                             Variant(QString::fromUtf8(c.unvan)), Variant(m), Variant(k), Variant(m + k)});
        }
        ds.First();
    }
    auto* v = new TcxGridDBTableView;
    v->setObjectName(QStringLiteral("tvFatura"));
    v->setFont(sampleFont());
    v->SetDataSet(&ds);
    // The columns are made from the fields of the data set, which therefore has to be assigned
    // first.
    v->CreateAllColumns();
    const int belge = v->AddBand(QStringLiteral("Belge"));
    const int tutar = v->AddBand(QStringLiteral("Tutarlar"));
    // One caption per field, in the order of the field definitions. The loop runs to ColumnCount,
    // so a new field needs a caption here too.
    const char* captions[] = {"Belge No", "Tarih", "Cari Ünvanı", "Matrah", "KDV", "Genel Toplam"};
    for (int c = 0; c < v->ColumnCount(); ++c) {
        v->Columns(c)->SetCaption(QString::fromUtf8(captions[c]));
        // The first three columns go under the document band and the amounts under the other. The
        // band index is the one AddBand returned.
        v->Columns(c)->SetBandIndex(c < 3 ? belge : tutar);
    }
    v->Columns(1)->SetDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    // Keeps the document number in view while the other columns scroll sideways.
    v->Columns(0)->SetFixed(true);
    v->AddFooterSummary(v->Columns(5), skSum);
    v->AddFooterSummary(v->Columns(3), skSum);
    v->SetShowFooter(true);
    // Comes after the captions and formats, as both affect the width a column needs.
    v->ApplyBestFit();
    v->resize(760, 330);
    return v;
}

KAVLOR_SAMPLE("treelist-kullanicilar") {
    auto* t = new TcxTreeList;
    t->setFont(sampleFont());
    TcxTreeListColumn* ad = t->CreateColumn(QStringLiteral("tlAD"));
    ad->SetCaption(QStringLiteral("Kullanıcı / Yetki"));
    ad->SetWidth(230);
    TcxTreeListColumn* kod = t->CreateColumn(QStringLiteral("tlKOD"));
    kod->SetCaption(QStringLiteral("Kodu"));
    TcxTreeListColumn* limit = t->CreateColumn(QStringLiteral("tlLIMIT"));
    limit->SetCaption(QStringLiteral("İskonto Limiti"));
    limit->SetValueType(QStringLiteral("Currency"));
    limit->SetWidth(110);
    TcxTreeListColumn* aktif = t->CreateColumn(QStringLiteral("tlAKTIF"));
    aktif->SetCaption(QStringLiteral("Aktif"));
    aktif->SetValueType(QStringLiteral("Boolean"));
    aktif->SetWidth(60);
    t->BeginUpdate();
    // Groups with their members. The discount limits are in kuruş, as in the customer table, and
    // are multiplied by 100 in the same way.
    const struct {
        const char* grup;
        std::vector<std::pair<const char*, qint64>> kisiler;
    } gruplar[] = {
        {"Yönetim", {{"Çağlar Öztürk", 5000000}, {"Irmak Şahin", 2500000}}},
        {"Muhasebe", {{"İlker Doğan", 1000000}, {"Gülşen Ünal", 750000}, {"Ayşe Yıldız", 500000}}},
        {"Satış", {{"Mehmet Güneş", 250000}, {"Zeynep Kaya", 0}}},
    };
    // Runs on across the groups, so the codes go from K001 to K007 without starting again.
    int no = 0;
    for (const auto& g : gruplar) {
        // Add without an argument makes a top-level node, and Add with a node makes a child of it.
        // Group nodes fill only the first column.
        TcxTreeListNode* n = t->Add();
        n->SetValues(0, Variant(QString::fromUtf8(g.grup)));
        for (const auto& [kisi, lim] : g.kisiler) {
            TcxTreeListNode* k = t->Add(n);
            k->SetValues(0, Variant(QString::fromUtf8(kisi)));
            k->SetValues(1, Variant(QStringLiteral("K%1").arg(++no, 3, 10, QLatin1Char('0'))));
            k->SetValues(2, Variant(Currency::fromRaw(lim * 100)));
            // A user with no limit counts as inactive here, which leaves the last one, with a
            // limit of 0, unticked.
            k->SetValues(3, Variant(lim > 0));
        }
    }
    t->EndUpdate();
    t->FullExpand();
    // Picks the first member of the second group, İlker Doğan, so the nodes have to exist by now.
    t->SetFocusedNode(t->Items(1)->Items(0));
    t->resize(520, 300);
    return t;
}

// Each row is created under its category with a name, a caption and a value type. AddEditorRow
// returns the row, so the value can be set in the same statement.
KAVLOR_SAMPLE("verticalgrid-ayarlar") {
    auto* g = new TcxVerticalGrid;
    g->setFont(sampleFont());
    g->SetHeaderWidth(210);
    auto* genel = g->AddCategory(QStringLiteral("catGenel"), QStringLiteral("Genel Ayarlar"));
    g->AddEditorRow(QStringLiteral("rFirma"), QStringLiteral("Firma Ünvanı"), QStringLiteral("String"), genel)
        ->SetValue(Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti.")));
    g->AddEditorRow(QStringLiteral("rSehir"), QStringLiteral("Şehir"), QStringLiteral("String"), genel)
        ->SetValue(Variant(QStringLiteral("İstanbul")));
    // Kept in a variable because this row needs a display format as well as a value.
    auto* bas = g->AddEditorRow(QStringLiteral("rBaslangic"), QStringLiteral("Dönem Başlangıcı"),
                                QStringLiteral("DateTime"), genel);
    bas->SetDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    bas->SetValue(Variant(TDateTime::fromQDate(QDate(2024, 1, 1))));
    auto* fis = g->AddCategory(QStringLiteral("catFis"), QStringLiteral("Fatura Ayarları"));
    // Raw 1234567890000 is 123,456,789.00, an amount long enough to show the digit grouping.
    g->AddEditorRow(QStringLiteral("rLimit"), QStringLiteral("Risk Limiti"), QStringLiteral("Currency"), fis)
        ->SetValue(Variant(Currency::fromRaw(1234567890000)));
    g->AddEditorRow(QStringLiteral("rKdv"), QStringLiteral("Varsayılan KDV Oranı (%)"),
                    QStringLiteral("Integer"), fis)
        ->SetValue(Variant(20));
    g->AddEditorRow(QStringLiteral("rOnay"), QStringLiteral("Kayıtta Onay İste"), QStringLiteral("Boolean"),
                    fis)
        ->SetValue(Variant(true));
    g->AddEditorRow(QStringLiteral("rYuvarla"), QStringLiteral("Kuruş Yuvarlama"), QStringLiteral("Boolean"),
                    fis)
        ->SetValue(Variant(false));
    // Finds the row by the name it was given above, so renaming "rLimit" means changing both
    // places.
    g->SetFocusedRow(g->RowByName(QStringLiteral("rLimit")));
    g->resize(460, 280);
    return g;
}
