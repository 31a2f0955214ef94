// Sample windows of the spreadsheet grid: a voucher sheet in the spreadsheet look with merged
// headings, borders and amounts, and a plain list with grid lines and a range selection.
#include "tools/screenshots/Samples.h"
#include "ui/controls/grid/XGrid.h"

#include <QPainter>

namespace {

// Amounts are held as ready-formatted text, so nothing here adds them up and the totals row of the
// voucher is typed in separately. The literals are UTF-8 and have to go through QString::fromUtf8
// before they reach a cell.
struct TSatir {
    const char* hesap;
    const char* aciklama;
    const char* borc;
    const char* alacak;
};

// The voucher loop runs to a literal 8, the number of rows here. A row added or removed also means
// changing that loop, the position of the totals row and the two total texts.
const TSatir kFis[] = {
    {"120.01.001", "Çağlar Ticaret Ltd. Şti. fatura 2026/118", "1.234.567,89", ""},
    {"600.01", "Yurt içi satışlar", "", "1.046.244,02"},
    {"391.01", "Hesaplanan KDV %18", "", "188.323,87"},
    {"100.01", "Merkez kasa - İstanbul", "25.000,00", ""},
    {"120.01.005", "Şahin Otomotiv tahsilat", "", "25.000,00"},
    {"770.03", "Kırtasiye giderleri", "1.250,00", ""},
    {"191.01", "İndirilecek KDV", "225,00", ""},
    {"320.01.014", "Güneş Kırtasiye", "", "1.475,00"},
};

} // namespace

// Twelve rows: 0 and 1 are the fixed headings, 2 to 9 the eight entries, 10 the totals, and 11
// stays blank. The caller takes over the grid and deletes it.
KAVLOR_SAMPLE("sheet-voucher") {
    auto* g = new TMurvaXGrid;
    g->resize(640, 300);
    g->setIzgaraTipi(itXCell);
    g->setColCount(5);
    g->setRowCount(12);
    g->setFixedRows(2);
    g->BasliklariOrtala = true;
    g->FixedFont.setBold(true);
    g->setSecimRengi(0xF0D8B0);
    g->setSecimMetinRengi(0x000000);
    g->setDikeyHiza(tlCenter);
    // One width for each of the five columns; together they take 620 of the 640 pixels.
    const int genislik[] = {34, 96, 290, 100, 100};
    for (int c = 0; c < 5; ++c) {
        g->setColWidths(c, genislik[c]);
        g->Sutun(c).Renk = 0xFFFFFF;
        // A cell draws just its right and bottom edges, so two neighbours share one line instead
        // of drawing two side by side.
        g->Sutun(c).Cerceve = XC(xcSag) | XC(xcAlt);
        g->Sutun(c).CizgiRengiSag = 0xD0D0D0;
        g->Sutun(c).CizgiRengiAlt = 0xD0D0D0;
    }
    g->Sutun(3).Hiza = taRightJustify;
    g->Sutun(4).Hiza = taRightJustify;
    g->setCells(1, 0, QStringLiteral("Hesap"));
    g->setCells(2, 0, QStringLiteral("Açıklama"));
    g->setCells(3, 0, QStringLiteral("Tutar (TL)"));
    g->setCells(3, 1, QStringLiteral("Borç"));
    g->setCells(4, 1, QStringLiteral("Alacak"));
    g->setCells(1, 1, QStringLiteral("kodu"));
    g->setCells(2, 1, QStringLiteral("satır açıklaması"));
    for (int i = 0; i < 8; ++i) {
        // Skips the two heading rows: entry 0 goes to row 2 and entry 7 to row 9, while column 0
        // shows the numbers 1 to 8.
        const int r = i + 2;
        g->setCells(0, r, QString::number(i + 1));
        g->setCells(1, r, QString::fromUtf8(kFis[i].hesap));
        g->setCells(2, r, QString::fromUtf8(kFis[i].aciklama));
        g->setCells(3, r, QString::fromUtf8(kFis[i].borc));
        g->setCells(4, r, QString::fromUtf8(kFis[i].alacak));
    }
    // Totals: a merged label cell and bold amounts on a light band.
    const int t = 10;
    g->setCells(1, t, QStringLiteral("Toplam"));
    // Settings on a TAlan belong to this one cell, whereas the Sutun settings above apply to a
    // whole column. The label therefore gets its own band colour, bold font and alignment.
    TAlan* a = g->Alan(1, t, true);
    a->Renk = 0xFFF4E8;
    a->Font.setBold(true);
    a->HizaYatay = taRightJustify;
    a->HizaDikey = tlCenter;
    a->Cerceve = XC(xcUst) | XC(xcAlt);
    a->CerceveKalinligi = 1;
    a->CerceveRengiust = a->CerceveRengiAlt = 0x404040;
    // The rectangle reads left, top, right, bottom, so this joins columns 1 and 2 of the totals
    // row. The label text was put in column 1, the left cell of the pair.
    g->Grupla(GridRect(1, t, 2, t));
    // The amount cells repeat the band of the label and add the light right edge, so the column
    // lines carry on through the totals row.
    for (int c = 3; c <= 4; ++c) {
        TAlan* s = g->Alan(c, t, true);
        s->Renk = 0xFFF4E8;
        s->Font.setBold(true);
        s->HizaDikey = tlCenter;
        s->Cerceve = XC(xcUst) | XC(xcAlt) | XC(xcSag);
        s->CerceveKalinligi = 1;
        s->CerceveRengiust = s->CerceveRengiAlt = 0x404040;
        s->CerceveRengiSag = 0xD0D0D0;
    }
    // Typed by hand to match kFis. Debit: 1.234.567,89 + 25.000,00 + 1.250,00 + 225,00 =
    // 1.261.042,89; credit: 1.046.244,02 + 188.323,87 + 25.000,00 + 1.475,00 gives the same.
    // Changing an amount above means changing these too.
    g->setCells(3, t, QStringLiteral("1.261.042,89"));
    g->setCells(4, t, QStringLiteral("1.261.042,89"));
    // A selection of one cell: column 2, row 4, which holds the text of entry 2 (391.01).
    g->setSelection(GridRect(2, 4, 2, 4));
    return g;
}

KAVLOR_SAMPLE("sheet-list") {
    auto* g = new TMurvaXGrid;
    g->resize(560, 260);
    g->setColCount(6);
    g->setRowCount(9);
    // Adds the two options to those the grid already has; assigning them alone would drop its
    // defaults.
    g->setXGridOzellikleri(g->XGridOzellikleri() | XO(xoIzgaraCizgisi) | XO(xoSecimCercevesi));
    g->setIzgaraCizgiRengi(0xD8D8D8);
    g->setSecimRengi(0xF7E3C6);
    g->setSecimMetinRengi(0x000000);
    g->setSecimCerceveRengi(0xA0622B);
    g->setDikeyHiza(tlCenter);
    g->BaslikHarfleriYaz();
    g->SatirNumaralariniYaz();
    g->BasliklariOrtala = true;
    const int genislik[] = {30, 84, 200, 96, 84, 44};
    for (int c = 0; c < 6; ++c)
        g->setColWidths(c, genislik[c]);
    g->Sutun(3).Hiza = taRightJustify;
    g->Sutun(4).Hiza = taCenter;
    const char* veri[][4] = {{"120.01.001", "Çağlar Ticaret Ltd. Şti.", "1.234.567,89", "İstanbul"},
                             {"120.01.002", "Irmak Gıda San. ve Tic. A.Ş.", "45.210,50", "Ankara"},
                             {"120.01.003", "İlker Yapı Malzemeleri", "9.876,54", "İstanbul"},
                             {"120.01.004", "Ali Veli Ortaklığı", "150.000,00", "İzmir"},
                             {"120.01.005", "Şahin Otomotiv", "312.499,90", "Bursa"},
                             {"120.01.006", "Güneş Kırtasiye", "12.345,00", "Ankara"},
                             {"120.01.007", "Öztürk Elektrik Taahhüt", "88.000,00", "Antalya"},
                             {"120.01.008", "Ege Tarım Ürünleri Koop.", "567.890,12", "İzmir"}};
    // Row 0 and column 0 hold the headings, so the data is shifted by one both ways: veri[0][2],
    // an amount, lands in column 3, which is right-aligned above.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            g->setCells(c + 1, r + 1, QString::fromUtf8(veri[r][c]));
    g->Sutun(1).Renk = 0xF4F4F4;
    // Column F: the account's state as a cell picture (paid / open / overdue).
    static TResimListesi durumlar;
    // The list is static because the grid is given its address and outlives this function. The
    // count test keeps a second call from adding the same pictures again. They go in as green 0,
    // amber 1 and red 2, the numbers used in durum.
    if (durumlar.Count() == 0)
        for (QColor renk : {QColor(0x2E, 0xA0, 0x43), QColor(0xE8, 0xA3, 0x17), QColor(0xD0, 0x31, 0x2D)}) {
            // A new QImage has undefined pixels; the transparent fill lets the cell background
            // show around the circle.
            QImage img(12, 12, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(renk.darker(130));
            p.setBrush(renk);
            // The one-pixel inset leaves room for the outline inside the 12 by 12 image.
            p.drawEllipse(QRectF(1, 1, 10, 10));
            // Painting is finished before the image is handed to the list.
            p.end();
            durumlar.Add().SetResim(img);
        }
    g->setResimListesi(&durumlar);
    // Indexes into durumlar, one for each data row: durum[3] is 2, so grid row 4 shows the red
    // circle.
    const int durum[] = {0, 1, 0, 2, 0, 1, 0, 2};
    for (int r = 0; r < 8; ++r) {
        TAlan* a = g->Alan(5, r + 1, true);
        a->CerceveKalinligi = 0;
        a->ResimIndex = durum[r];
    }
    g->setSelection(GridRect(2, 2, 3, 4));
    return g;
}

KAVLOR_SAMPLE("sheet-calendar") {
    auto* g = new TMurvaXGrid;
    g->DefaultColWidth = 26;
    g->DefaultRowHeight = 18;
    g->setSecimRengi(0xC08000);
    g->setSecimMetinRengi(0xFFFFFF);
    // A fixed date keeps the picture from changing with the day of the run.
    g->Takvim.Tarih = QDate(2026, 3, 12);
    g->setIzgaraTipi(itTakvim);
    return g;
}
