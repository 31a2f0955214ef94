// The calendar look: one month as a page with the title, day names, week numbers and days.
#include "ui/controls/grid/XGridTakvim.h"

#include "ui/controls/grid/XGrid.h"

namespace {

const char* const kAylar[12] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
const char* const kGunler[7] = {"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"};

QString TarihMetni(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void TXGridTakvim::setTakvimGoster(bool b) {
    fTakvimGoster = b;
    if (b) TakvimHazirla();
}

void TXGridTakvim::TakvimHazirla() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Ciz = fGrid->fCizim;
    auto& Isl = fGrid->fIslemler;
    const QDate tarih = Ayarlar.Tarih.isValid() ? Ayarlar.Tarih : QDate::currentDate();
    const int yil = tarih.year(), ay = tarih.month();
    const QDate ilk(yil, ay, 1);
    Ciz.BeginUpdate();
    Isl.Temizle();
    Iz.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Iz.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Hu.setGelismisSatirDenetimi(true);
    Hu.YenidenBoyutla(10, 8);
    Hu.setFixedRows(2);
    Hu.setFixedCols(2);
    if (!Ayarlar.Dugmeler) {
        if (fTakvimDugmeSol) fTakvimDugmeSol->hide();
        if (fTakvimDugmeSag) fTakvimDugmeSag->hide();
    }
    for (int c = 1; c < 9; ++c)
        Hu.fColWidths[c] = Iz.DefaultColWidth;
    Hu.fColWidths[0] = 3;
    Hu.fColWidths[9] = 3;
    Isl.Grupla(GridRect(0, 0, 9, 0));
    Hu.fRowHeights[0] = Ayarlar.BaslikYuksekligi;
    TAlan* baslik = Hu.Alan(0, 0, true);
    baslik->Cerceve = 0;
    baslik->Renk = Ayarlar.Renk_Baslik;
    baslik->Font = Ayarlar.Font_Baslik;
    baslik->FontRengi = Ayarlar.Font_BaslikRengi;
    baslik->HizaYatay = taCenter;
    baslik->HizaDikey = tlCenter;
    Hu.setCells(0, 0, QString::fromUtf8(kAylar[ay - 1]) + u' ' + QString::number(yil));

    auto hucre = [&](int c, int r) {
        TAlan* a = Hu.Alan(c, r, true);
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
        Hu.setCells(c, 1, c == 1 ? QStringLiteral("Hf.") : QString::fromUtf8(kGunler[c - 2]));
    }
    // Row 2 starts on the Monday on or before the first, a whole week earlier when the first is one.
    const int wd = ilk.dayOfWeek();
    const QDate bas = ilk.addDays(-(wd == 1 ? 7 : wd - 1));
    for (int r = 1; r <= 7; ++r) {
        TAlan* a = hucre(1, r);
        a->Font = Ayarlar.Font_Hafta;
        a->FontRengi = RenkQ(Ayarlar.Font_HaftaRengi);
        a->CerceveKalinligi = 1;
        a->Cerceve = r == 1 ? XC(xcSag) | XC(xcAlt) : XC(xcSag);
        a->CerceveRengiSag = a->CerceveRengiAlt = Ayarlar.Renk_Cizgi;
        // Week numbers by ISO 8601, so one week keeps its number on both months' pages.
        if (r >= 2) Hu.setCells(1, r, QString::number(bas.addDays(7 * (r - 2)).weekNumber()));
        Hu.Alan(9, r, true)->Kullan = false;
    }
    for (int r = 1; r <= 7; ++r) {
        TAlan* ct = hucre(7, r);
        ct->Renk = Ayarlar.Renk_Cumartesi;
        ct->FontRengi = RenkQ(Ayarlar.Renk_CumartesiFont);
        TAlan* pz = hucre(8, r);
        pz->Renk = Ayarlar.Renk_Pazar;
        pz->FontRengi = RenkQ(Ayarlar.Renk_PazarFont);
        Hu.Alan(1, r, true)->Renk = Ayarlar.Renk_Hafta;
        TAlan* kenar = Hu.Alan(0, r, true);
        kenar->Cerceve = 0;
        kenar->Renk = Ayarlar.Renk_Hafta;
    }
    Isl.SutunGizle(9);
    for (int i = 0; i < 42; ++i) {
        const QDate d = bas.addDays(i);
        const int c = 2 + i % 7, r = 2 + i / 7;
        TAlan* a = hucre(c, r);
        a->Cerceve = 0;
        Hu.setCells(c, r, QString::number(d.day()));
        if (d.month() == ay) {
            a->Formul = TarihMetni(d);
        } else {
            a->Formul.clear();
            a->Kullan = false;
            a->FontRengi = RenkQ(Ayarlar.Renk_DigerGunler);
        }
        if (d == tarih) {
            Sec.fSonSelCol = c;
            Sec.fSonSelRow = r;
            Sec.fCol = Sec.fAnchorCol = c;
            Sec.fRow = Sec.fAnchorRow = r;
            Sec.fAktifAlan = QPoint(c, r);
            Sec.fKontrolMetini = Hu.Cells(c, r);
        }
    }
    if (Ayarlar.Hafta)
        Isl.SutunGoster(1);
    else
        Isl.SutunGizle(1);
    int w = 0, h = 0;
    for (int c = 0; c < Hu.fColCount; ++c)
        w += Hu.BuSutunGizli(c) ? 0 : Hu.fColWidths[c];
    for (int r = 0; r < Hu.fRowCount; ++r)
        h += Hu.BuSatirGizli(r) ? 0 : Hu.fRowHeights[r];
    Iz.resize(w + 2 * Iz.frameWidth(), h + 2 * Iz.frameWidth());
    Yer.fTopRow = Hu.fFixedRows;
    Yer.fLeftCol = Hu.fFixedCols;
    Ciz.EndUpdate();
    Ciz.fSecimGizle = false;
    if (Ayarlar.Dugmeler) {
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
            d->Renk = RenkKaydir(Ayarlar.Renk_Baslik, 8);
            d->show();
            d->raise();
            d->update();
        }
        fTakvimDugmeSol->setGeometry(0, 0, 18, Hu.fRowHeights[0]);
        fTakvimDugmeSag->setGeometry(Iz.viewport()->width() - 18, 0, 18, Hu.fRowHeights[0]);
    }
    Iz.viewport()->update();
}

void TXGridTakvim::TakvimSayfaDegistir(int Fark) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Sec = fGrid->fSecim;
    auto& Duz = fGrid->fDuzenleyici;
    const QDate t = Ayarlar.Tarih.isValid() ? Ayarlar.Tarih : QDate::currentDate();
    // addMonths keeps the day where the new month has it, else its last day.
    Ayarlar.Tarih = t.addMonths(Fark);
    TakvimHazirla();
    if (Iz.OnSecildi) Iz.OnSecildi(fGrid, Sec.fCol, Sec.fRow, Duz.fEditor);
}
