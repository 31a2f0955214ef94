// The calendar look: one month as a page with the title, day names, week numbers and days.
#include "ui/controls/grid/XGrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const char* const kAylar[12] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
const char* const kGunler[7] = {"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"};

QString TarihMetni(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void TMurvaXGrid::setTakvimGoster(bool b) {
    fTakvimGoster = b;
    if (b) TakvimHazirla();
}

void TMurvaXGrid::TakvimHazirla() {
    const QDate tarih = Takvim.Tarih.isValid() ? Takvim.Tarih : QDate::currentDate();
    const int yil = tarih.year(), ay = tarih.month();
    const QDate ilk(yil, ay, 1);
    BeginUpdate();
    Temizle();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGelismisSatirDenetimi(true);
    YenidenBoyutla(10, 8);
    setFixedRows(2);
    setFixedCols(2);
    if (!Takvim.Dugmeler) {
        if (fTakvimDugmeSol) fTakvimDugmeSol->hide();
        if (fTakvimDugmeSag) fTakvimDugmeSag->hide();
    }
    for (int c = 1; c < 9; ++c)
        fColWidths[c] = DefaultColWidth;
    fColWidths[0] = 3;
    fColWidths[9] = 3;
    Grupla(GridRect(0, 0, 9, 0));
    fRowHeights[0] = Takvim.BaslikYuksekligi;
    TAlan* baslik = Alan(0, 0, true);
    baslik->Cerceve = 0;
    baslik->Renk = Takvim.Renk_Baslik;
    baslik->Font = Takvim.Font_Baslik;
    baslik->FontRengi = Takvim.Font_BaslikRengi;
    baslik->HizaYatay = taCenter;
    baslik->HizaDikey = tlCenter;
    setCells(0, 0, QString::fromUtf8(kAylar[ay - 1]) + u' ' + QString::number(yil));

    auto hucre = [&](int c, int r) {
        TAlan* a = Alan(c, r, true);
        a->HizaYatay = taCenter;
        a->HizaDikey = tlCenter;
        return a;
    };
    for (int c = 1; c <= 8; ++c) {
        TAlan* a = hucre(c, 1);
        a->Font = Takvim.Font_GunIsimleri;
        a->FontRengi = Takvim.Font_GunIsimleriRengi;
        a->Cerceve = XC(xcAlt);
        a->CerceveKalinligi = 1;
        a->CerceveRengiAlt = Takvim.Renk_Cizgi;
        if (c >= 2) a->Renk = Takvim.Renk_GunIsimleri;
        setCells(c, 1, c == 1 ? QStringLiteral("Hf.") : QString::fromUtf8(kGunler[c - 2]));
    }
    // Row 2 starts on the Monday on or before the first, a whole week earlier when the first is one.
    const int wd = ilk.dayOfWeek();
    const QDate bas = ilk.addDays(-(wd == 1 ? 7 : wd - 1));
    for (int r = 1; r <= 7; ++r) {
        TAlan* a = hucre(1, r);
        a->Font = Takvim.Font_Hafta;
        a->FontRengi = RenkQ(Takvim.Font_HaftaRengi);
        a->CerceveKalinligi = 1;
        a->Cerceve = r == 1 ? XC(xcSag) | XC(xcAlt) : XC(xcSag);
        a->CerceveRengiSag = a->CerceveRengiAlt = Takvim.Renk_Cizgi;
        // Week numbers by ISO 8601, so one week keeps its number on both months' pages.
        if (r >= 2) setCells(1, r, QString::number(bas.addDays(7 * (r - 2)).weekNumber()));
        Alan(9, r, true)->Kullan = false;
    }
    for (int r = 1; r <= 7; ++r) {
        TAlan* ct = hucre(7, r);
        ct->Renk = Takvim.Renk_Cumartesi;
        ct->FontRengi = RenkQ(Takvim.Renk_CumartesiFont);
        TAlan* pz = hucre(8, r);
        pz->Renk = Takvim.Renk_Pazar;
        pz->FontRengi = RenkQ(Takvim.Renk_PazarFont);
        Alan(1, r, true)->Renk = Takvim.Renk_Hafta;
        TAlan* kenar = Alan(0, r, true);
        kenar->Cerceve = 0;
        kenar->Renk = Takvim.Renk_Hafta;
    }
    SutunGizle(9);
    for (int i = 0; i < 42; ++i) {
        const QDate d = bas.addDays(i);
        const int c = 2 + i % 7, r = 2 + i / 7;
        TAlan* a = hucre(c, r);
        a->Cerceve = 0;
        setCells(c, r, QString::number(d.day()));
        if (d.month() == ay) {
            a->Formul = TarihMetni(d);
        } else {
            a->Formul.clear();
            a->Kullan = false;
            a->FontRengi = RenkQ(Takvim.Renk_DigerGunler);
        }
        if (d == tarih) {
            fSonSelCol = c;
            fSonSelRow = r;
            fCol = fAnchorCol = c;
            fRow = fAnchorRow = r;
            fAktifAlan = QPoint(c, r);
            fKontrolMetini = Cells(c, r);
        }
    }
    if (Takvim.Hafta)
        SutunGoster(1);
    else
        SutunGizle(1);
    int w = 0, h = 0;
    for (int c = 0; c < fColCount; ++c)
        w += BuSutunGizli(c) ? 0 : fColWidths[c];
    for (int r = 0; r < fRowCount; ++r)
        h += BuSatirGizli(r) ? 0 : fRowHeights[r];
    resize(w + 2 * frameWidth(), h + 2 * frameWidth());
    fTopRow = fFixedRows;
    fLeftCol = fFixedCols;
    EndUpdate();
    fSecimGizle = false;
    if (Takvim.Dugmeler) {
        if (!fTakvimDugmeSol) {
            // The kit's menu buttons, frameless, with the calendar arrows.
            const auto dugme = [this](TDugmeResmi resim, void (TMurvaXGrid::*ay)()) {
                auto* d = new TMenuDugme(viewport());
                d->Cerceve = 0;
                d->SetOtomatikDugmeResmi(resim);
                d->OnBasildi = [this, ay](TMenuDugme*) { (this->*ay)(); };
                return d;
            };
            fTakvimDugmeSol = dugme(dr_TakvimSol, &TMurvaXGrid::OncekiAy);
            fTakvimDugmeSag = dugme(dr_TakvimSag, &TMurvaXGrid::SonrakiAy);
        }
        for (TMenuDugme* d : {fTakvimDugmeSol, fTakvimDugmeSag}) {
            d->Renk = RenkKaydir(Takvim.Renk_Baslik, 8);
            d->show();
            d->raise();
            d->update();
        }
        fTakvimDugmeSol->setGeometry(0, 0, 18, fRowHeights[0]);
        fTakvimDugmeSag->setGeometry(viewport()->width() - 18, 0, 18, fRowHeights[0]);
    }
    viewport()->update();
}

void TMurvaXGrid::TakvimSayfaDegistir(int Fark) {
    const QDate t = Takvim.Tarih.isValid() ? Takvim.Tarih : QDate::currentDate();
    // addMonths keeps the day where the new month has it, else its last day.
    Takvim.Tarih = t.addMonths(Fark);
    TakvimHazirla();
    if (OnSecildi) OnSecildi(this, fCol, fRow, fEditor);
}
