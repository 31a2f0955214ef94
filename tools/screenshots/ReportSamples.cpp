// The report designer on a current-account statement design.
#include "Samples.h"

#include "platform/report/ui/Designer.h"

using namespace report;

// Opens the report designer on a statement design built in code, with a title, column headings, a
// data row and a summary. The report is static, so the page is built on the first call and reused
// later. Texts refer to data by name: the names in square brackets must match the variable and the
// data set's UserName and fields registered first.
KAVLOR_SAMPLE("report-designer") {
    // the report and its data set live as long as the program
    static Report r;
    static UserDataSet cari;
    cari.UserName = QStringLiteral("Cari Hesap");
    cari.Fields = {QStringLiteral("KODU"), QStringLiteral("UNVANI"), QStringLiteral("ADRES1"),
                   QStringLiteral("VERGI_DAIRESI"), QStringLiteral("BAKIYE")};
    r.dataSets().add(&cari);
    r.variables().setValue(QStringLiteral("FirmaAdi"), QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    r.addFunction(QStringLiteral("function Yaziyla(Tutar: Extended): String"), QStringLiteral("Kavlor"));
    // The report outlives the window, so without this test a second call would add the same page
    // again.
    if (r.pageCount() == 0) {
        ReportPage* p = r.addPage(QStringLiteral("Sayfa1"));
        Band* t = p->addBand(BandKind::ReportTitle, QStringLiteral("Baslik"));
        t->Height = 18;
        auto* b = t->add<TextView>(QStringLiteral("BaslikMetni"));
        b->Text = QStringLiteral("CARİ HESAP EKSTRESİ");
        b->Font.setPointSize(14);
        b->Font.setBold(true);
        b->setRect({0, 3, 190, 8});
        b->Alignment = Qt::AlignHCenter | Qt::AlignTop;
        auto* f = t->add<TextView>(QStringLiteral("Firma"));
        f->Text = QStringLiteral("[FirmaAdi]");
        f->setRect({0, 12, 100, 5});
        Band* h = p->addBand(BandKind::ColumnHeader, QStringLiteral("SutunBasligi"));
        h->Height = 7;
        const std::pair<const char*, double> cols[] = {{"Kodu", 30}, {"Ünvanı", 90}, {"Bakiye", 40}};
        double x = 0;
        for (const auto& [cap, w] : cols) {
            // x is the running left edge. Widths 30, 90 and 40 put the headings at 0, 30 and 120,
            // named B_0, B_30 and B_120, and end at 160.
            auto* c = h->add<TextView>(QStringLiteral("B_") + QString::number(int(x)));
            c->Text = QString::fromUtf8(cap);
            c->Font.setBold(true);
            c->setRect({x, 1, w, 5});
            c->Frame.Bottom = true;
            x += w;
        }
        Band* v = p->addBand(BandKind::MasterData, QStringLiteral("Veri"));
        v->Height = 6;
        v->DataSetName = QStringLiteral("Cari Hesap");
        const std::pair<const char*, double> fields[] = {{"KODU", 30}, {"UNVANI", 90}, {"BAKIYE", 40}};
        // Starting again from 0 with the same widths puts the values right under their headings; a
        // width changed in one array must be changed in the other.
        x = 0;
        for (const auto& [fld, w] : fields) {
            auto* c = v->add<TextView>(QString::fromLatin1(fld));
            // For KODU this gives [Cari Hesap."KODU"].
            c->Text = QStringLiteral("[Cari Hesap.\"%1\"]").arg(QString::fromLatin1(fld));
            c->setRect({x, 0.5, w, 5});
            x += w;
        }
        Band* s = p->addBand(BandKind::ReportSummary, QStringLiteral("Ozet"));
        s->Height = 10;
        auto* q = s->add<QRCodeView>(QStringLiteral("Karekod"));
        q->Text = QStringLiteral("[Cari Hesap.\"KODU\"]");
        // The code starts at 170, clear of the line that ends at 160, and its bottom edge at 9.5
        // fits the band height of 10.
        q->setRect({170, 0.5, 9, 9});
        auto* l = s->add<LineView>(QStringLiteral("Cizgi"));
        l->setRect({0, 0.5, 160, 0});
    }
    auto* d = new ReportDesigner(&r);
    // Finds the view in the data band, which was named after its field above.
    d->select(r.findObject(QStringLiteral("UNVANI")));
    d->resize(1280, 760);
    return d;
}
