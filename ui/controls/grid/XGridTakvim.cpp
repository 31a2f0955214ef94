// The calendar look: one month as a page with the title, day names, week numbers and days.
#include "ui/controls/grid/XGridTakvim.h"

#include "ui/controls/grid/XGrid.h"

namespace {

// Indexed by month number less one and read as UTF-8, since the names hold letters outside ASCII.
const char* const kAylar[12] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
// Monday comes first, matching QDate::dayOfWeek(); the page's column c takes entry c - 2, so
// column 2 is "Pt" and column 8 is "Pa".
const char* const kGunler[7] = {"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"};

// The text kept in Formul for each day of the shown month, for example 05.03.2024.
QString TarihMetni(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Turning the look on rebuilds the grid at once; turning it off only clears the flag and leaves
// the cells as they are.
void TXGridTakvim::setTakvimGoster(bool b) {
    fTakvimGoster = b;
    if (b) TakvimHazirla();
}

// Rebuilds the whole page from Ayarlar, so it has to run again after a setting changes. An invalid
// Tarih is replaced by today for this page only and is not written back. The steps depend on their
// order: later loops overwrite colours set by earlier ones, and the page is measured only after
// the columns have been hidden or shown.
void TXGridTakvim::TakvimHazirla() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Cizim = fGrid->Cizim();
    auto& Islemler = fGrid->Islemler();
    const QDate tarih = Ayarlar.Tarih.isValid() ? Ayarlar.Tarih : QDate::currentDate();
    const int yil = tarih.year(), ay = tarih.month();
    const QDate ilk(yil, ay, 1);
    Cizim.BeginUpdate();
    Islemler.Temizle();
    Izgara.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Izgara.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Hucreler.setGelismisSatirDenetimi(true);
    // Ten columns by eight rows: columns 0 and 9 are narrow edges, 1 holds the week numbers and 2
    // to 8 the days; row 0 is the title, 1 the day names and 2 to 7 six weeks.
    Hucreler.YenidenBoyutla(10, 8);
    Hucreler.setFixedRows(2);
    Hucreler.setFixedCols(2);
    if (!Ayarlar.Dugmeler) {
        if (fTakvimDugmeSol) fTakvimDugmeSol->hide();
        if (fTakvimDugmeSag) fTakvimDugmeSag->hide();
    }
    for (int c = 1; c < 9; ++c)
        Hucreler.GenislikYaz(c, Izgara.DefaultColWidth);
    Hucreler.GenislikYaz(0, 3);
    Hucreler.GenislikYaz(9, 3);
    // The title spans all ten columns, so its look and text are given to cell (0, 0) alone.
    Islemler.Grupla(GridRect(0, 0, 9, 0));
    Hucreler.YukseklikYaz(0, Ayarlar.BaslikYuksekligi);
    TAlan* baslik = Hucreler.Alan(0, 0, true);
    baslik->Cerceve = 0;
    baslik->Renk = Ayarlar.Renk_Baslik;
    baslik->Font = Ayarlar.Font_Baslik;
    baslik->FontRengi = Ayarlar.Font_BaslikRengi;
    baslik->HizaYatay = taCenter;
    baslik->HizaDikey = tlCenter;
    Hucreler.setCells(0, 0, QString::fromUtf8(kAylar[ay - 1]) + u' ' + QString::number(yil));

    auto hucre = [&](int c, int r) {
        TAlan* a = Hucreler.Alan(c, r, true);
        a->HizaYatay = taCenter;
        a->HizaDikey = tlCenter;
        return a;
    };
    for (int c = 1; c <= 8; ++c) {
        TAlan* a = hucre(c, 1);
        a->Font = Ayarlar.Font_GunIsimleri;
        a->FontRengi = Ayarlar.Font_GunIsimleriRengi;
        a->Cerceve = XC(xcAlt);
        a->CerceveKalinligi = 1;
        a->CerceveRengiAlt = Ayarlar.Renk_Cizgi;
        if (c >= 2) a->Renk = Ayarlar.Renk_GunIsimleri;
        Hucreler.setCells(c, 1, c == 1 ? QStringLiteral("Hf.") : QString::fromUtf8(kGunler[c - 2]));
    }
    // Row 2 starts on the Monday on or before the first, a whole week earlier when the first is one.
    const int wd = ilk.dayOfWeek();
    // A first on Friday, 1 March 2024, gives Monday 26 February; one on Monday, 1 April 2024,
    // gives 25 March. At most 7 leading days plus 31 make 38, so any month fits the 42 cells.
    const QDate bas = ilk.addDays(-(wd == 1 ? 7 : wd - 1));
    for (int r = 1; r <= 7; ++r) {
        TAlan* a = hucre(1, r);
        a->Font = Ayarlar.Font_Hafta;
        a->FontRengi = RenkQ(Ayarlar.Font_HaftaRengi);
        a->CerceveKalinligi = 1;
        a->Cerceve = r == 1 ? XC(xcSag) | XC(xcAlt) : XC(xcSag);
        a->CerceveRengiSag = a->CerceveRengiAlt = Ayarlar.Renk_Cizgi;
        // Week numbers by ISO 8601, so one week keeps its number on both months' pages.
        if (r >= 2) Hucreler.setCells(1, r, QString::number(bas.addDays(7 * (r - 2)).weekNumber()));
        Hucreler.Alan(9, r, true)->Kullan = false;
    }
    // Runs after the day names are styled and includes row 1, so the weekend headings take the
    // weekend colours instead of the day name ones.
    for (int r = 1; r <= 7; ++r) {
        TAlan* ct = hucre(7, r);
        ct->Renk = Ayarlar.Renk_Cumartesi;
        ct->FontRengi = RenkQ(Ayarlar.Renk_CumartesiFont);
        TAlan* pz = hucre(8, r);
        pz->Renk = Ayarlar.Renk_Pazar;
        pz->FontRengi = RenkQ(Ayarlar.Renk_PazarFont);
        Hucreler.Alan(1, r, true)->Renk = Ayarlar.Renk_Hafta;
        TAlan* kenar = Hucreler.Alan(0, r, true);
        kenar->Cerceve = 0;
        kenar->Renk = Ayarlar.Renk_Hafta;
    }
    Islemler.SutunGizle(9);
    // Day i fills the page row by row: i = 9 lands in column 2 + 2 = 4 and row 2 + 1 = 3, the
    // Wednesday of the second week.
    for (int i = 0; i < 42; ++i) {
        const QDate d = bas.addDays(i);
        const int c = 2 + i % 7, r = 2 + i / 7;
        TAlan* a = hucre(c, r);
        a->Cerceve = 0;
        Hucreler.setCells(c, r, QString::number(d.day()));
        // Comparing the month alone is enough, as 42 days cannot reach the same month of another
        // year. Days of the neighbouring months get no date text, cannot be used, and have their
        // weekend font colour replaced here.
        if (d.month() == ay) {
            a->Formul = TarihMetni(d);
        } else {
            a->Formul.clear();
            a->Kullan = false;
            a->FontRengi = RenkQ(Ayarlar.Renk_DigerGunler);
        }
        // tarih lies in the shown month, so exactly one of the 42 cells matches and receives the
        // cursor.
        if (d == tarih) {
            Secim.SeciliSay(c, r);
        }
    }
    if (Ayarlar.Hafta)
        Islemler.SutunGoster(1);
    else
        Islemler.SutunGizle(1);
    // Only visible columns and rows count, so hiding the week numbers also makes the grid
    // narrower. The frame is added once for each side.
    int w = 0, h = 0;
    for (int c = 0; c < Hucreler.ColCount(); ++c)
        w += Hucreler.BuSutunGizli(c) ? 0 : Hucreler.ColWidths(c);
    for (int r = 0; r < Hucreler.RowCount(); ++r)
        h += Hucreler.BuSatirGizli(r) ? 0 : Hucreler.RowHeights(r);
    Izgara.resize(w + 2 * Izgara.frameWidth(), h + 2 * Izgara.frameWidth());
    Yerlesim.setPencere(Hucreler.FixedCols(), Hucreler.FixedRows());
    Cizim.EndUpdate();
    Cizim.SecimiSakla(false);
    if (Ayarlar.Dugmeler) {
        // The buttons are made on the first build that wants them and then kept; switching
        // Dugmeler off merely hides them.
        if (!fTakvimDugmeSol) {
            // The kit's menu buttons, frameless, with the calendar arrows.
            const auto dugme = [this](TDugmeResmi resim, void (TXGridTakvim::*ay)()) {
                auto* d = new TMenuDugme(fGrid->viewport());
                d->Cerceve = 0;
                d->SetOtomatikDugmeResmi(resim);
                d->OnBasildi = [this, ay](TMenuDugme*) { (this->*ay)(); };
                return d;
            };
            fTakvimDugmeSol = dugme(dr_TakvimSol, &TXGridTakvim::OncekiAy);
            fTakvimDugmeSag = dugme(dr_TakvimSag, &TXGridTakvim::SonrakiAy);
        }
        for (TMenuDugme* d : {fTakvimDugmeSol, fTakvimDugmeSag}) {
            // Done on every build so that the buttons follow a changed title colour. The default
            // 0xC08000 becomes 0xC88808, 8 more in each channel.
            d->Renk = RenkKaydir(Ayarlar.Renk_Baslik, 8);
            d->show();
            d->raise();
            d->update();
        }
        fTakvimDugmeSol->setGeometry(0, 0, 18, Hucreler.RowHeights(0));
        // Placed from the right edge of the viewport, so this has to come after the resize above.
        fTakvimDugmeSag->setGeometry(Izgara.viewport()->width() - 18, 0, 18, Hucreler.RowHeights(0));
    }
    Izgara.viewport()->update();
}

// Moves the date by Fark months, negative for back, and shows its page. The shortened day is
// stored: from 31 March one step forward gives 30 April, and one step back then gives 30 March.
void TXGridTakvim::TakvimSayfaDegistir(int Fark) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Secim = fGrid->Secim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    const QDate t = Ayarlar.Tarih.isValid() ? Ayarlar.Tarih : QDate::currentDate();
    // addMonths keeps the day where the new month has it, else its last day.
    Ayarlar.Tarih = t.addMonths(Fark);
    TakvimHazirla();
    // Told after the rebuild, when the cursor already stands on the new date's cell, so the
    // handler reads the new column and row.
    if (Izgara.OnSecildi) Izgara.OnSecildi(fGrid, Secim.Col(), Secim.Row(), Duzenleyici.Editor());
}
