// Sample windows of the program's own controls: smart edits, menu buttons, drop-downs, colour
// tables and text drawing.
#include "platform/ui/SkinController.h"
#include "tools/screenshots/Samples.h"
#include "ui/controls/AkilliAlan.h"
#include "ui/controls/AlanMetni.h"
#include "ui/controls/Ayar.h"
#include "ui/controls/CerceveBaslik.h"
#include "ui/controls/MenuDugme.h"
#include "ui/controls/MurvaBevel.h"
#include "ui/controls/MurvaPanel.h"
#include "ui/controls/PopupForm.h"
#include "ui/controls/RenkTablosu.h"
#include "ui/controls/XPTheme.h"
#include "ui/controls/vxDugme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QFont yazi(double pt = 8, bool kalin = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(kalin);
    return f;
}

TAyar& ornekAyar() {
    static TAyar a;
    a.Nesne_ZeminRengi = clWhite;
    a.Nesne_AktifZeminRengi = 0x00C0FFFF; // pale yellow
    a.Nesne_Font.Name = QStringLiteral("Tahoma");
    a.Nesne_Font.Color = clBlack;
    a.Nesne_AktifFont.Color = clBlack;
    return a;
}

TAkilliAlan* alan(QWidget* sahip, TAlanTipi tip, int dugme = 0) {
    auto* a = new TAkilliAlan(sahip);
    a->SetAyar(&ornekAyar());
    a->SetAlanTipi(tip);
    a->setFixedHeight(21);
    if (dugme) a->SetDugmeGenisligi(dugme);
    return a;
}

QPixmap simge(const QColor& renk, const QString& isaret) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    p.setPen(Qt::white);
    p.setFont(yazi(13, true));
    p.drawText(pm.rect(), Qt::AlignCenter, isaret);
    return pm;
}

} // namespace

// The skin is process-wide: a sample window puts back the colours it found when it closes.
class SkinliPencere : public QWidget {
public:
    SkinliPencere() {
        TdxSkinController::Instance().SetSkin(QStringLiteral("Office2013White"), TSkinAccent::Blue);
    }
    ~SkinliPencere() override { TdxSkinController::Instance().Reset(); }
};

KAVLOR_SAMPLE("controls-smart-edit") {
    auto* w = new QWidget;
    w->setFont(yazi());
    w->setWindowTitle(QStringLiteral("Tahsilat Fişi"));
    auto* g = new QGridLayout(w);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    int satir = 0;
    const auto ekle = [&](const QString& baslik, TAkilliAlan* a) {
        auto* l = new QLabel(baslik);
        g->addWidget(l, satir, 0);
        g->addWidget(a, satir++, 1);
    };
    auto* unvan = alan(w, atMetin);
    unvan->SetText(QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    ekle(QStringLiteral("Cari Ünvanı"), unvan);
    auto* hesap = alan(w, atHesapKodu);
    hesap->SetText(QStringLiteral("120 01 001"));
    ekle(QStringLiteral("Hesap Kodu"), hesap);
    auto* tutar = alan(w, atPara);
    tutar->SetOndalik(2);
    tutar->SetExtended(1234567.89);
    ekle(QStringLiteral("Tutar"), tutar);
    auto* tarih = alan(w, atTarih, 17);
    tarih->SetText(QStringLiteral("27.12.2026"));
    ekle(QStringLiteral("Fiş Tarihi"), tarih);
    auto* sehir = alan(w, atListe, 17);
    sehir->SetListe({QStringLiteral("Ankara"), QStringLiteral("İstanbul"), QStringLiteral("İzmir")});
    sehir->SetItemIndex(1);
    ekle(QStringLiteral("Şehir"), sehir);
    auto* miktar = alan(w, atSpin, 15);
    miktar->Spin = TSpin{100, 1, 1.0f};
    miktar->SetText(QStringLiteral("12"));
    ekle(QStringLiteral("Taksit Sayısı"), miktar);
    auto* renk = alan(w, atRenk, 17);
    renk->SetRenk(0x0066CC33);
    ekle(QStringLiteral("Renk"), renk);
    auto* onay = alan(w, atIsaret);
    onay->setFixedWidth(21);
    onay->SetText(QStringLiteral("b"));
    ekle(QStringLiteral("Onaylandı"), onay);
    auto* odak = alan(w, atPara);
    odak->SetOndalik(2);
    odak->SetText(QStringLiteral("9 995"));
    ekle(QStringLiteral("İskonto (odakta)"), odak);
    auto* aciklama = alan(w, atMetin);
    aciklama->setFixedHeight(44);
    aciklama->SetCokSatir(true);
    aciklama->SetText(QStringLiteral("Aralık ayı tahsilatı,\nkalan bakiye ocakta ödenecek."));
    ekle(QStringLiteral("Açıklama"), aciklama);
    g->setColumnMinimumWidth(1, 200);
    w->resize(350, 300);
    QMetaObject::invokeMethod(
        odak, [odak] { odak->setFocus(); }, Qt::QueuedConnection);
    return w;
}

KAVLOR_SAMPLE("controls-menu-buttons") {
    auto* w = new SkinliPencere;
    w->setFont(yazi());
    w->setAutoFillBackground(true);
    static TResimDizisi resimler;
    resimler.Boyut = QSize(32, 32);
    resimler.Resimler = {
        simge(QColor(32, 114, 69), QStringLiteral("✓")), simge(QColor(43, 87, 154), QStringLiteral("+")),
        simge(QColor(210, 71, 38), QStringLiteral("×")), simge(QColor(90, 98, 110), QStringLiteral("P")),
        simge(QColor(128, 56, 123), QStringLiteral("←"))};
    auto* ust = new QHBoxLayout;
    const char* basliklar[] = {"&Kaydet", "&Yeni Kayıt", "&Sil", "Ya&zdır", "Ka&pat"};
    for (int i = 0; i < 5; ++i) {
        auto* d = new TMenuDugme;
        d->SetResimListesi(&resimler);
        d->Resim1Normal = d->Resim2Aktif = d->Resim3Basili = i;
        d->SetMetin(QString::fromUtf8(basliklar[i]));
        d->YaziTipi.Name = QStringLiteral("Tahoma");
        d->setFixedSize(72, 60);
        if (i == 2) d->setEnabled(false);
        ust->addWidget(d);
    }
    auto* alt = new QHBoxLayout;
    const char* kucukler[] = {"&Bul", "Detay", "Aktar"};
    for (int i = 0; i < 3; ++i) {
        auto* d = new TMenuDugme;
        d->SetStil(i == 2 ? md_KucukDugme : md_KucukResimDugme);
        d->SetResimListesi(&resimler);
        d->Resim1Normal = i == 2 ? -1 : i + 1;
        d->SetMetin(QString::fromUtf8(kucukler[i]));
        d->setFixedSize(100, 40);
        alt->addWidget(d);
    }
    auto* ok = new QHBoxLayout;
    for (TDugmeResmi r : {dr_TakvimSol, dr_TakvimSag}) {
        auto* d = new TMenuDugme;
        d->SetStil(md_BuyukDugme);
        d->SetOtomatikDugmeResmi(r);
        d->SetMetin(QString());
        d->setFixedSize(18, 18);
        ok->addWidget(d);
    }
    ok->addStretch();
    auto* v = new QVBoxLayout(w);
    v->addLayout(ust);
    v->addLayout(alt);
    v->addLayout(ok);
    w->resize(420, 170);
    return w;
}

KAVLOR_SAMPLE("controls-dropdowns") {
    auto* w = new QWidget;
    w->setFont(yazi());
    auto* h = new QHBoxLayout(w);
    auto* takvim = new TPopupTakvim;
    takvim->setWindowFlags(Qt::Widget);
    takvim->SetTakvimTarihi(DateTimeUtils::EncodeDate(2026, 3, 12));
    h->addWidget(takvim, 0, Qt::AlignTop);
    takvim->show();
    takvim->setFixedSize(takvim->size());
    auto* liste = new TPopupListe;
    liste->setWindowFlags(Qt::Widget);
    liste->Items = {QStringLiteral("Ankara"), QStringLiteral("Antalya"),  QStringLiteral("--"),
                    QStringLiteral("Bursa"),  QStringLiteral("İstanbul"), QStringLiteral("İzmir")};
    liste->Text = QStringLiteral("ist");
    liste->resize(120, 10);
    h->addWidget(liste, 0, Qt::AlignTop);
    liste->Popup(nullptr, 0, Qt::AlignLeft, 0);
    liste->setFixedSize(liste->size());
    auto* renk = new TPopupRenk;
    renk->setWindowFlags(Qt::Widget);
    renk->RenkTablosuTipi = rttOffice;
    renk->RenkTablosu1()->SetOtomatikRenkSecenegi(true);
    renk->Renk = 0x0000FF;
    h->addWidget(renk, 0, Qt::AlignTop);
    renk->Popup(nullptr, 0, Qt::AlignLeft, 0);
    renk->setFixedSize(renk->size());
    auto* ekstra = new TRenkTablosu;
    ekstra->SetRenkTablosuTipi(rttExtra);
    h->addWidget(ekstra, 0, Qt::AlignTop);
    h->addStretch();
    w->resize(660, 180);
    return w;
}

KAVLOR_SAMPLE("controls-text-drawing") {
    class Tuval : public QWidget {
    public:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            p.fillRect(rect(), Qt::white);
            p.setFont(yazi(9));
            p.setPen(Qt::black);
            QSize boyut;
            const auto kutu = [&](const QRect& r) {
                p.save();
                p.setPen(QColor(0xC0, 0xC0, 0xC0));
                p.drawRect(r.adjusted(0, 0, -1, -1));
                p.restore();
            };
            TMetinCizimAyarlari a;
            QRect r(10, 10, 180, 60);
            kutu(r);
            a.KelimeBol = 1;
            a.YatayHiza = 1;
            a.DikeyHiza = 1;
            AlanMetniCiz(p, QStringLiteral("Çağlar Ticaret Ltd. Şti. İstanbul Şubesi"), r, boyut, a);
            r = QRect(200, 10, 180, 60);
            kutu(r);
            a = TMetinCizimAyarlari();
            a.GrupAraligi = 4;
            a.YatayHiza = 2;
            a.DikeyHiza = 1;
            a.SagBosluk = 3;
            AlanMetniCiz(p, QStringLiteral("1234567"), r, boyut, a);
            r = QRect(10, 80, 60, 120);
            kutu(r);
            a = TMetinCizimAyarlari();
            a.Aci = 90;
            a.YatayHiza = 1;
            a.DikeyHiza = 1;
            AlanMetniCiz(p, QStringLiteral("Toplam Borç"), r, boyut, a);
            r = QRect(80, 80, 120, 120);
            kutu(r);
            a.Aci = 45;
            AlanMetniCiz(p, QStringLiteral("Kasa"), r, boyut, a);
            r = QRect(210, 80, 170, 50);
            kutu(r);
            a = TMetinCizimAyarlari();
            a.SabitAralik = 1;
            a.KarakterAraligi = 14;
            a.DikeyHiza = 1;
            a.YatayHiza = 1;
            a.ZeminDoldur = 1;
            p.setBrush(QColor(0xFF, 0xF4, 0xD0));
            AlanMetniCiz(p, QStringLiteral("0212555"), r, boyut, a);
        }
    };
    auto* w = new Tuval;
    w->resize(390, 210);
    return w;
}

KAVLOR_SAMPLE("controls-panel") {
    auto* w = new QWidget;
    w->setFont(yazi());
    auto* h = new QHBoxLayout(w);
    auto* p1 = new TMurvaPanel;
    p1->SetBorderWidth(3);
    p1->SetCerceve(1);
    auto* l1 = new QLabel(QStringLiteral("Bakiye: 1.234.567,89 TL"), p1);
    l1->move(10, 10);
    auto* p2 = new TMurvaPanel;
    p2->setObjectName(QStringLiteral("Ozet_BG"));
    p2->SetColor(0x00F0E0D0);
    p2->SetBicim(tpbYuvarlakKose);
    p2->SetKoseYuvalagi(12);
    for (auto* p : {p1, p2}) {
        p->setFixedSize(170, 60);
        h->addWidget(p);
    }
    w->resize(380, 80);
    return w;
}

KAVLOR_SAMPLE("controls-caption-band") {
    auto* w = new SkinliPencere;
    w->setFont(yazi());
    auto* bevel = new TMurvaBevel(w);
    bevel->setGeometry(8, 8, 404, 176);
    const auto bant = [&](const QString& metin, TCerceveBaslikBicimi bicim, int y, int h = 22) {
        auto* b = new TCerceveBaslik(w);
        b->SetAutoSize(false);
        b->setFont(yazi(9, true));
        b->SetColor(0xFFFFFF);
        b->SetCizgi({0x9C9B91, Qt::SolidLine, 1});
        b->SetKenarBoslugu(2);
        b->SetLayout(Qt::AlignVCenter);
        b->SetBicim(bicim);
        b->SetCaption(metin);
        b->setGeometry(18, y, 384, h);
        return b;
    };
    auto* uyari = bant(QStringLiteral("DİKKAT !    KAYDI DEĞİŞTİRDİNİZ !!!"), cbMetin, 18);
    uyari->SetAlignment(Qt::AlignHCenter);
    uyari->SetIkaz(true);
    auto* tel = bant(QStringLiteral("02125551234"), cbTelefon, 46);
    tel->SetKenarliklar(CK(ckAlt));
    bant(QStringLiteral("1234567890"), cbVergiNo, 74)->SetKenarliklar(CK(ckSol) | CK(ckAlt));
    auto* tutar = bant(QStringLiteral("1234567,89"), cbParasal, 102);
    tutar->SetAlignment(Qt::AlignRight);
    tutar->SetCizgi({0x743C00, Qt::SolidLine, 2});
    auto* efatura = bant(QStringLiteral("E-FATURA MÜKELLEFİ"), cbMetin, 130, 24);
    efatura->SetAlignment(Qt::AlignHCenter);
    efatura->SetKarakterAraligi(2);
    efatura->SetIkazRengi(0x0080FF);
    efatura->SetIkaz(true);
    auto* kaydet = new TvxDugme(w);
    kaydet->setText(QStringLiteral("&Kaydet"));
    kaydet->Islem = diKaydet;
    kaydet->setGeometry(246, 190, 80, 25);
    auto* kapat = new TvxDugme(w);
    kapat->setText(QStringLiteral("Kapat"));
    kapat->Islem = diKapat;
    kapat->setGeometry(332, 190, 80, 25);
    w->resize(420, 224);
    return w;
}

KAVLOR_SAMPLE("controls-xp-glyphs") {
    auto* w = new QWidget;
    w->setFont(yazi());
    auto* h = new QHBoxLayout(w);
    auto* bar = new QLabel;
    bar->setFixedSize(180, 120);
    QPixmap zemin(180, 120);
    {
        TXPCustomThemeManager& m = XPVarsayilanThemeManager();
        QPainter p(&zemin);
        XPGradyanDoldur(p, QRect(0, 0, 180, 60), m.GroupPanels().TitleFirst, m.GroupPanels().TitleLast);
        XPGradyanDoldur(p, QRect(0, 60, 180, 60), m.Panels().BkgndFirst, m.Panels().BkgndLast);
        p.setPen(RenkQ(m.GroupPanels().TitleCaption));
        p.setFont(yazi(9, true));
        p.drawText(QRect(8, 0, 170, 30), Qt::AlignVCenter, QStringLiteral("Cari Hesaplar"));
        p.setPen(RenkQ(m.Panels().BorderColor));
        p.drawRect(0, 0, 179, 119);
    }
    bar->setPixmap(zemin);
    h->addWidget(bar);
    for (const char* ad : {"XPB_COMBOGLYPH", "XPB_CHECKBOX", "XPB_RADIOBUTTON", "XPB_GROUPBUTTONALPHA"}) {
        const QImage img = XPResmi(QString::fromLatin1(ad));
        auto* l = new QLabel;
        l->setPixmap(QPixmap::fromImage(img.scaled(img.size() * (img.height() > 100 ? 1 : 2))));
        h->addWidget(l, 0, Qt::AlignTop);
    }
    w->resize(360, 180);
    return w;
}
