/*
 * Turns small stored numbers into the names, pictures and combo box items shown for them, and
 * draws the flags and coins with QPainter at run time. The currency and bank fillers first have
 * their pictures made, then go through the Doldur template, which empties the combo properties,
 * hands over the picture list and adds the items. The pictures sit in one shared TResimler object
 * and an item refers to its picture by position, so the order of names and pictures must agree.
 * The remaining functions tie such a list to a grid column, read and write footer totals and put
 * an image into a blob field.
 */
#include "ui/framework/KavDataListeleri.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/FirmaTohumlari.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <array>
#include <cmath>
#include <numbers>

namespace KavData {

TResimler& Resimler() {
    // Created at the first call and shared by all callers; a change through the reference is seen
    // by every later one.
    static TResimler r;
    return r;
}

namespace {
void (*gBankaResimleriDoldurucusu)() = nullptr;
}

void BankaResimleriDoldurucusuAyarla(void (*Doldur)()) {
    gBankaResimleriDoldurucusu = Doldur;
}

void BankaResimleriniDoldur() {
    // Pixmaps need a QGuiApplication, so under a plain QCoreApplication the filler is not run. It
    // is called each time a bank or account kind list is built, not just once.
    if (gBankaResimleriDoldurucusu && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        gBankaResimleriDoldurucusu();
}

namespace {

// The position is the kind's number and also its picture's number, so a new kind goes at the end;
// one put in the middle would rename the kinds after it.
const std::array<const char*, 14> BelgeTurleri = {"Teklif",
                                                  "Sipariş",
                                                  "İrsaliye",
                                                  "Fatura",
                                                  "Sair Giriş",
                                                  "Sair Çıkış",
                                                  "Depo Virman",
                                                  "Üretim Reçetesi",
                                                  "Üretim Fişi",
                                                  "Konsiye",
                                                  "Mustahsil",
                                                  "Gider Pusulası",
                                                  "Serbest Meslek Mkz.",
                                                  "Hal Makbuzu"};
const std::array<const char*, 6> StokTurleri = {"Ticari Mal", "Sabit Kıymet", "Gider",
                                                "Hizmet",     "Hammade",      "Yardımcı Madde"};

template <size_t N> QString Ad(const std::array<const char*, N>& t, int i) {
    // The literals hold Turkish letters as UTF-8, hence fromUtf8. A number outside the table gives
    // an empty string instead of reading past its end.
    return i >= 0 && i < int(N) ? QString::fromUtf8(t[size_t(i)]) : QString();
}

// Clears the items, sets the pictures and adds the items.
template <class F> void Doldur(TcxImageComboBoxProperties* P, const QList<QIcon>& Resimler, F Ekle) {
    if (!P) return;
    // Emptied first so that filling the same properties a second time does not double the items.
    P->Items.clear();
    P->Images = Resimler;
    Ekle();
}

} // namespace

QString BelgeTuruMetni(int Tur) {
    return Ad(BelgeTurleri, Tur);
}
QString StokTuruMetni(int Tur) {
    return Ad(StokTurleri, Tur);
}
QString DovizKodu(int Sira) {
    return ::DovizKoduMetni(Sira);
}
int DovizCinsiNo(const QString& Kod) {
    const QString k = Kod.trimmed().toUpper();
    // Starts at 1 because 0 is also the answer for no match, so the code of number 0 needs no test
    // of its own.
    for (int i = 1; i < DovizCinsiAdedi; ++i)
        if (k == ::DovizKoduMetni(i)) return i;
    return 0;
}
QString BelgeParaTuruMetni(int Tur) {
    return Tur == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para");
}

QPixmap DilBayragi(int Resim) {
    constexpr int G = 16, Y = 11;
    if (Resim < 0 || Resim > 2) return {};
    QPixmap p(G, Y);
    p.fill(Qt::white);
    QPainter c(&p);
    switch (Resim) {
    case 0: { // black, red and gold bands
        const QColor bantlar[] = {QColor(0, 0, 0), QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)};
        // The height is the difference of two rounded edges, which leaves no gap or overlap: for
        // 11 rows the edges are 0, 3, 7 and 11, so the bands are 3, 4 and 4 high.
        for (int i = 0; i < 3; ++i)
            c.fillRect(QRect(0, i * Y / 3, G, (i + 1) * Y / 3 - i * Y / 3), bantlar[i]);
        break;
    }
    case 1: // blue, white and red upright bands
        // Only the outer bands are painted; columns 5 to 10 keep the white of the first fill.
        c.fillRect(QRect(0, 0, 5, Y), QColor(0, 0x55, 0xA4));
        c.fillRect(QRect(11, 0, 5, Y), QColor(0xEF, 0x41, 0x35));
        break;
    case 2: { // the blue field with its white and red saltires and crosses
        const QColor mavi(0x01, 0x21, 0x69), kirmizi(0xC8, 0x10, 0x2E);
        c.fillRect(p.rect(), mavi);
        // The order of drawing makes the layers: wide white diagonals, thin red ones over them,
        // then the upright white cross over the middle and the red one inside it. The red upright
        // covers columns 7 and 8 of the white 6 to 9, which leaves a white edge one pixel wide on
        // both sides.
        c.setPen(QPen(Qt::white, 2));
        c.drawLine(QPoint(0, 0), QPoint(G - 1, Y - 1));
        c.drawLine(QPoint(0, Y - 1), QPoint(G - 1, 0));
        c.setPen(QPen(kirmizi, 1));
        c.drawLine(QPoint(0, 0), QPoint(G - 1, Y - 1));
        c.drawLine(QPoint(0, Y - 1), QPoint(G - 1, 0));
        c.fillRect(QRect(6, 0, 4, Y), Qt::white);
        c.fillRect(QRect(0, 4, G, 3), Qt::white);
        c.fillRect(QRect(7, 0, 2, Y), kirmizi);
        c.fillRect(QRect(0, 5, G, 1), kirmizi);
        break;
    }
    }
    // The border comes last so that no field covers it. A one pixel pen draws the right and bottom
    // lines at x + width and y + height, so 15 by 10 puts the frame on the outermost pixels of the
    // 16 by 11 picture.
    c.setPen(QColor(0x80, 0x80, 0x80));
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(0, 0, G - 1, Y - 1));
    return p;
}

namespace {

// Bands of equal share across (Yatay) or down the flag, the last taking what is left.
void Bantlar(QPainter& c, const QSize& B, std::initializer_list<QColor> Renkler, bool Yatay) {
    const int n = int(Renkler.size()), boy = Yatay ? B.height() : B.width();
    int i = 0;
    for (const QColor& r : Renkler) {
        // Both edges are computed from the whole length, so the rounding never adds up: three
        // bands over 16 columns start at 0, 5 and 10 and end at 16, giving widths of 5, 5 and 6.
        const int a = i * boy / n, b = (i + 1) * boy / n;
        c.fillRect(Yatay ? QRect(0, a, B.width(), b - a) : QRect(a, 0, b - a, B.height()), r);
        ++i;
    }
}

// A Nordic cross on its field; Ic, when valid, is the narrower cross inside it.
void IskandinavHaci(QPainter& c, const QSize& B, const QColor& Zemin, const QColor& Hac,
                    const QColor& Ic = QColor()) {
    c.fillRect(QRect(QPoint(0, 0), B), Zemin);
    const bool ic = Ic.isValid();
    // Both forms share one centre. On 11 rows the plain cross takes columns 5 and 6 and rows 4 and
    // 5; with Ic the outer cross takes columns 4 to 7 and rows 3 to 6, and the inner one falls on
    // columns 5 and 6 and rows 4 and 5 again.
    const int k = ic ? 4 : 2, x = ic ? 4 : 5, y = (B.height() - k) / 2;
    c.fillRect(QRect(x, 0, k, B.height()), Hac);
    c.fillRect(QRect(0, y, B.width(), k), Hac);
    if (ic) {
        c.fillRect(QRect(x + 1, 0, 2, B.height()), Ic);
        c.fillRect(QRect(0, y + 1, B.width(), 2), Ic);
    }
}

// A five-pointed star of that outer radius.
void Yildiz(QPainter& c, const QPointF& Merkez, double Yaricap, const QColor& Renk) {
    QPolygonF p;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between the outer radius and 0.45 of it. The
        // first angle is -90 degrees, which points up because y grows downwards on a painter.
        const double r = i % 2 ? Yaricap * 0.45 : Yaricap,
                     a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        p << Merkez + QPointF(r * std::cos(a), r * std::sin(a));
    }
    // The pen and brush stay changed on the painter after the call, so a caller that draws an
    // outline next has to set its own.
    c.setPen(Qt::NoPen);
    c.setBrush(Renk);
    c.drawPolygon(p);
}

// A crescent opening to the right, on a field of the colour Zemin.
void Hilal(QPainter& c, const QPointF& Merkez, double Yaricap, const QColor& Renk, const QColor& Zemin) {
    c.setPen(Qt::NoPen);
    c.setBrush(Renk);
    c.drawEllipse(Merkez, Yaricap, Yaricap);
    // The crescent is what a second disc in the field's colour leaves of the first, so Zemin must
    // equal the colour already under it. With a radius of 3.5 the second disc has radius 2.8 and
    // is moved 1.225 to the right; it passes the first one's right edge and leaves about 1.9 at
    // the left.
    c.setBrush(Zemin);
    c.drawEllipse(Merkez + QPointF(Yaricap * 0.35, 0), Yaricap * 0.8, Yaricap * 0.8);
}

} // namespace

QPixmap DovizBayragi(int Sira) {
    // A number below DovizCinsiAdedi that has no case in the switch comes out as a white field
    // with the grey border.
    if (Sira < 0 || Sira >= DovizCinsiAdedi) return {};
    // Returned before a painter is opened here; that flag has the same size and already carries
    // its border.
    if (Sira == 5) return DilBayragi(2); // GBP: the Union flag of the languages
    const QSize B(16, 11);
    QPixmap p(B);
    p.fill(Qt::white);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const QColor kirmizi(0xE3, 0x0A, 0x17), beyaz(Qt::white), lacivert(0x01, 0x21, 0x69),
        yesil(0x00, 0x7A, 0x3D), sari(0xFF, 0xCC, 0x00), siyah(Qt::black);
    switch (Sira) {
    case 0: // TL: the crescent and star on red
        c.fillRect(p.rect(), kirmizi);
        Hilal(c, QPointF(6, 5.5), 3.5, beyaz, kirmizi);
        Yildiz(c, QPointF(10.2, 5.5), 1.9, beyaz);
        break;
    case 1: { // USD: thirteen stripes shown as eleven, the blue canton
        // Even rows are red and odd ones white, so both the first row and row 10 are red.
        for (int y = 0; y < B.height(); ++y)
            c.fillRect(QRect(0, y, B.width(), 1), y % 2 ? beyaz : QColor(0xB2, 0x22, 0x34));
        c.fillRect(QRect(0, 0, 7, 6), QColor(0x3C, 0x3B, 0x6E));
        // Steps of two put nine single white pixels at 1, 3 and 5 in both directions, inside the 7
        // by 6 canton.
        for (int y = 1; y < 6; y += 2)
            for (int x = 1; x < 7; x += 2)
                c.fillRect(QRect(x, y, 1, 1), beyaz);
        break;
    }
    case 2: // AUD: the small Union flag in the canton, white stars on blue
        c.fillRect(p.rect(), lacivert);
        // The 16 by 11 flag is scaled down to 8 by 6, its grey border included.
        c.drawPixmap(QRect(0, 0, 8, 6), DilBayragi(2));
        Yildiz(c, QPointF(4, 8.5), 1.6, beyaz);
        for (const QPointF& y : {QPointF(12, 2.5), QPointF(10, 5.5), QPointF(13.5, 5), QPointF(12, 9)})
            Yildiz(c, y, 1.1, beyaz);
        break;
    case 3: // DKK
        IskandinavHaci(c, B, QColor(0xC8, 0x10, 0x2E), beyaz);
        break;
    case 4: { // EUR: the ring of twelve gold stars on blue
        c.fillRect(p.rect(), QColor(0x00, 0x33, 0x99));
        c.setPen(Qt::NoPen);
        c.setBrush(sari);
        for (int i = 0; i < 12; ++i) {
            // Steps of 30 degrees on a radius of 3.6 put neighbouring centres about 1.86 apart,
            // more than the dots' diameter of 1.4, so they do not touch.
            const double a = i * std::numbers::pi / 6;
            c.drawEllipse(QPointF(8 + 3.6 * std::cos(a), 5.5 + 3.6 * std::sin(a)), 0.7, 0.7);
        }
        break;
    }
    case 6: // CHF: the white cross on red
        c.fillRect(p.rect(), QColor(0xDA, 0x29, 0x1C));
        c.fillRect(QRect(7, 2, 2, 7), beyaz);
        c.fillRect(QRect(5, 4, 6, 3), beyaz);
        break;
    case 7: // SEK
        IskandinavHaci(c, B, QColor(0x00, 0x6A, 0xA7), QColor(0xFE, 0xCC, 0x00));
        break;
    case 8: { // CAD: red, white and red with the maple leaf
        // The middle, columns 4 to 11, keeps the white of the first fill, and the leaf is drawn on
        // it.
        c.fillRect(QRect(0, 0, 4, B.height()), QColor(0xD5, 0x2B, 0x1E));
        c.fillRect(QRect(12, 0, 4, B.height()), QColor(0xD5, 0x2B, 0x1E));
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(0xD5, 0x2B, 0x1E));
        c.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(9.5, 4.5), QPointF(11, 4), QPointF(10, 7),
                                 QPointF(8.3, 7), QPointF(8.3, 9), QPointF(7.7, 9), QPointF(7.7, 7),
                                 QPointF(6, 7), QPointF(5, 4), QPointF(6.5, 4.5)}));
        break;
    }
    case 9: // KWD: green, white and red with the black trapezium at the hoist
        Bantlar(c, B, {yesil, beyaz, QColor(0xCE, 0x11, 0x26)}, true);
        c.setPen(Qt::NoPen);
        c.setBrush(siyah);
        c.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(5, 3.7), QPointF(5, 7.3), QPointF(0, 11)}));
        break;
    case 10: // NOK
        IskandinavHaci(c, B, QColor(0xBA, 0x0C, 0x2F), beyaz, QColor(0x00, 0x20, 0x5B));
        break;
    case 11: // SAR: the white script and sword on green
        c.fillRect(p.rect(), QColor(0x00, 0x6C, 0x35));
        c.fillRect(QRect(4, 3, 8, 2), beyaz);
        c.fillRect(QRect(4, 7, 8, 1), beyaz);
        break;
    case 12: // JPY: the red disc on white
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(0xBC, 0x00, 0x2D));
        c.drawEllipse(QPointF(8, 5.5), 3.2, 3.2);
        break;
    case 13: // BGN
        Bantlar(c, B, {beyaz, QColor(0x00, 0x96, 0x6E), QColor(0xD6, 0x26, 0x12)}, true);
        break;
    case 14: // RON
        Bantlar(c, B, {QColor(0x00, 0x2B, 0x7F), QColor(0xFC, 0xD1, 0x16), QColor(0xCE, 0x11, 0x26)}, false);
        break;
    case 15: // RUB
        Bantlar(c, B, {beyaz, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, true);
        break;
    case 16: // IRR: green, white and red with the red emblem
        Bantlar(c, B, {QColor(0x23, 0x9F, 0x40), beyaz, QColor(0xDA, 0x00, 0x00)}, true);
        // Rows 4 to 6 lie inside the white band, which Bantlar puts on rows 3 to 6.
        c.fillRect(QRect(7, 4, 2, 3), QColor(0xDA, 0x00, 0x00));
        break;
    case 17: // SDG: red, white and black with the green triangle at the hoist
        Bantlar(c, B, {QColor(0xD2, 0x10, 0x34), beyaz, siyah}, true);
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(0x00, 0x72, 0x29));
        c.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(6, 5.5), QPointF(0, 11)}));
        break;
    case 18: // CNY: the gold stars on red
        c.fillRect(p.rect(), QColor(0xEE, 0x1C, 0x25));
        Yildiz(c, QPointF(3.5, 3.5), 2.4, sari);
        for (const QPointF& y : {QPointF(7, 1.5), QPointF(8, 3.2), QPointF(8, 5.2), QPointF(7, 6.8)})
            Yildiz(c, y, 0.8, sari);
        break;
    case 19: // PKR: the white band at the hoist, the crescent and star on green
        // Starts at column 4, so the band at the hoist is the white of the first fill.
        c.fillRect(QRect(4, 0, 12, B.height()), QColor(0x01, 0x41, 0x1C));
        Hilal(c, QPointF(10, 5.5), 3.3, beyaz, QColor(0x01, 0x41, 0x1C));
        Yildiz(c, QPointF(12.3, 4.2), 1.5, beyaz);
        break;
    }
    // Switched off for the border: a smoothed one pixel line on whole coordinates would be spread
    // over two rows or columns and look blurred.
    c.setRenderHint(QPainter::Antialiasing, false);
    c.setPen(QColor(0x80, 0x80, 0x80));
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(0, 0, B.width() - 1, B.height() - 1));
    return p;
}

QPixmap BelgeParaResmi(int Tur) {
    if (Tur != 0 && Tur != 1) return {};
    QPixmap p(16, 16);
    // The corners around the round coin stay see-through. The fill comes before the painter is
    // opened, since a pixmap must not be filled while it is being painted on.
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    const QColor zemin = Tur == 0 ? QColor(0xE3, 0x0A, 0x17) : QColor(0x2E, 0x7D, 0x32);
    c.setPen(QPen(zemin.darker(150), 1));
    c.setBrush(zemin);
    c.drawEllipse(QRectF(1, 1, 14, 14));
    if (Tur == 0) {
        // The crescent is cut out with zemin, the coin's own colour, because that is what lies
        // beneath it.
        Hilal(c, QPointF(6.5, 8), 3.6, Qt::white, zemin);
        Yildiz(c, QPointF(10.6, 8), 1.9, Qt::white);
    } else { // the globe's meridian and parallels
        c.setPen(QPen(Qt::white, 1));
        c.setBrush(Qt::NoBrush);
        c.drawEllipse(QRectF(5, 3, 6, 10));
        c.drawLine(QPointF(3, 8), QPointF(13, 8));
        c.drawLine(QPointF(4, 5), QPointF(12, 5));
        c.drawLine(QPointF(4, 11), QPointF(12, 11));
    }
    return p;
}

void ParaResimleriniDoldur() {
    // Without a QGuiApplication no pixmap can be made; the picture lists stay empty and the
    // pickers still get their items.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    TResimler& r = Resimler();
    // The two lists are tested apart, so one already filled is neither drawn again nor lengthened
    // when the other is still empty.
    if (r.ImageParalar16.isEmpty())
        for (int i = 0; i < DovizCinsiAdedi; ++i)
            r.ImageParalar16 << QIcon(DovizBayragi(i));
    if (r.imgBelgePara.isEmpty())
        for (int i = 0; i < 2; ++i)
            r.imgBelgePara << QIcon(BelgeParaResmi(i));
}

void BelgeTuruListesiDoldur(TcxImageComboBoxProperties* P, const QString& IlkOge) {
    // No pictures are made here, unlike in the currency and bank fillers; Image16Donusum has to be
    // filled beforehand.
    Doldur(P, Resimler().Image16Donusum, [&] {
        // The caller's item has the value -1, outside the kinds 0 to 13, so a choice of it cannot
        // be mistaken for a kind.
        P->Add(IlkOge, -1, 15);
        for (int i = 0; i < int(BelgeTurleri.size()); ++i)
            P->Add(BelgeTuruMetni(i), i, i);
    });
}

void DovizCinsiListesiDoldur(TcxImageComboBoxProperties* P, bool TanimsizEkle) {
    // Must come before Doldur, which hands the picture list to the properties before it adds the
    // items.
    ParaResimleriniDoldur();
    Doldur(P, Resimler().ImageParalar16, [&] {
        // The first -1 is the item's value, the second its picture number, which matches no place
        // in the list.
        if (TanimsizEkle) P->Add(QStringLiteral("Tanımsız"), -1, -1);
        for (int i = 0; i < DovizCinsiAdedi; ++i)
            P->Add(DovizKodu(i), i, i);
    });
}
void DovizCinsiKutusuDoldur(TcxImageComboBox* Kutu, bool TanimsizEkle) {
    if (Kutu) DovizCinsiListesiDoldur(Kutu->Properties(), TanimsizEkle);
}

void BankaHesapTuruListesiDoldur(TcxImageComboBoxProperties* P, bool TumuEkle) {
    BankaResimleriniDoldur();
    Doldur(P, Resimler().img_BankaHesapTurleri16, [&] {
        if (TumuEkle) P->Add(QStringLiteral("Tümü"), -1, 7);
        // The kinds have no count here: the loop ends at the first number with an empty name, so a
        // gap in the numbering would cut off the kinds after it.
        for (int i = 0; !BankaHesapTuruMetni(i).isEmpty(); ++i)
            P->Add(BankaHesapTuruMetni(i), i, i);
    });
}
void BankaHesapTuruKutusuDoldur(TcxImageComboBox* Kutu, bool TumuEkle) {
    if (Kutu) BankaHesapTuruListesiDoldur(Kutu->Properties(), TumuEkle);
}

void BelgeParaTuruListesiDoldur(TcxImageComboBoxProperties* P) {
    ParaResimleriniDoldur();
    Doldur(P, Resimler().imgBelgePara, [&] {
        P->Add(BelgeParaTuruMetni(0), 0, 0);
        P->Add(BelgeParaTuruMetni(1), 1, 1);
    });
}
void BelgeParaTuruKutusuDoldur(TcxImageComboBox* Kutu) {
    if (Kutu) BelgeParaTuruListesiDoldur(Kutu->Properties());
}

void BankaListesiDoldur(TcxImageComboBoxProperties* P) {
    BankaResimleriniDoldur();
    Doldur(P, Resimler().imgBanka16, [&] {
        // The value is the bank's name, not its number; only the picture depends on the position,
        // so names and logos must keep the same order.
        for (int i = 0; i < FirmaTohumlari::BankaImageAdedi(); ++i)
            P->Add(FirmaTohumlari::BankaAdi(i), FirmaTohumlari::BankaAdi(i), i);
    });
}

double GridAltToplamOku(TcxGridColumn* Sutun) {
    if (!Sutun || !Sutun->GridView()) return 0;
    const auto& items = Sutun->GridView()->FooterSummaryItems();
    // The first footer item of the column decides; a column without one gives 0, the same as a
    // missing column or view.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Column == Sutun) {
            const double d =
                double(Donusumler::VarSayiMetinden(Sutun->GridView()->FooterSummaryValue(int(i))));
            // A negative total comes back unrounded: -12.345 stays as it is, while 12.345 goes
            // through TutarYuvarla.
            return d > 0 ? Donusumler::TutarYuvarla(d) : d;
        }
    return 0;
}

void ListeSutunu(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste) {
    Sutun->SetProperties(&Liste);
    Sutun->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Sutun->OnGetDisplayText = [&Liste](TcxGridColumn*, int, QString& Metin) {
        bool sayi = false;
        const int n = Metin.toInt(&sayi);
        // Only a text that is wholly an integer is looked up, so an empty cell or one that already
        // shows a name stays as it is. In the document currency list "1" becomes "Döviz".
        if (sayi) Metin = Liste.GetDisplayText(Variant(n));
    };
}

void DovizCinsiSutunu(TcxGridColumn* Sutun) {
    // Built at the first call and kept until the program ends, which meets the lifetime
    // ListeSutunu asks for, as the column keeps a pointer to the list. All currency columns share
    // this one.
    static TcxImageComboBoxProperties liste = [] {
        TcxImageComboBoxProperties p;
        DovizCinsiListesiDoldur(&p, false);
        return p;
    }();
    ListeSutunu(Sutun, liste);
}

void BelgeParaSutunu(TcxGridColumn* Sutun) {
    // Static for the same reason: a local list would be gone while the column's display handler
    // still refers to it.
    static TcxImageComboBoxProperties liste = [] {
        TcxImageComboBoxProperties p;
        BelgeParaTuruListesiDoldur(&p);
        return p;
    }();
    ListeSutunu(Sutun, liste);
}

void GridAltToplamYaz(TcxGridColumn* Sutun, const Variant& Deger) {
    if (!Sutun || !Sutun->GridView()) return;
    const auto& items = Sutun->GridView()->FooterSummaryItems();
    // The index found here is the one the view uses for the footer value. The first match is
    // written and the search ends; a column without a footer item is left alone.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Column == Sutun) {
            Sutun->GridView()->SetFooterSummaryValue(int(i),
                                                     Variant(double(Donusumler::VarSayiMetinden(Deger))));
            return;
        }
}

bool ResmiAlanaYaz(TField* Alan, const QImage& Resim) {
    // An empty picture does not clear the field: what is stored there stays, and the call still
    // gives true.
    if (!Alan || Resim.isNull() || Resim.width() <= 0) return true;
    QByteArray veri;
    // The buffer writes straight into veri, so the PNG bytes are complete there once save returns.
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    Resim.save(&b, "PNG");
    Alan->SetAsBytes(veri);
    return true;
}

QString StokAdiGetir(fb::Database& Db, const QString& StokKodu) {
    return Kitaplik::StokAdiGetir(Db, StokKodu);
}

} // namespace KavData
