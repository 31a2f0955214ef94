/*
 * Draws the bank badges and account-kind pictures with QPainter and keeps them in the picture
 * lists that KavData shares with the pickers. ResimleriDoldur is the way in for the lists: it asks
 * BankaLogosu for one badge per bank and HesapTuruResmi for one picture per kind. Both describe a
 * picture as a drawing function and hand it to Ciz, which runs it for two sizes. Pixmaps need a
 * running GUI application, so no picture can be drawn before that exists.
 */
#include "modules/finance/screens/BankaResimleri.h"

#include "core/schema/FirmaTohumlari.h"
#include "ui/framework/KavDataListeleri.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <functional>

namespace BankaResimleri {

namespace {

// Twelve colours far enough apart that neighbours in the list never look alike.
constexpr QRgb kRenkler[12] = {0x1565C0, 0xC62828, 0x2E7D32, 0xEF6C00, 0x6A1B9A, 0x00838F,
                               0xAD1457, 0x4E342E, 0x283593, 0x9E9D24, 0x00695C, 0x37474F};

// A picture drawn on a 32-unit square, at both sizes the screens use.
QIcon Ciz(const std::function<void(QPainter&)>& Cizim) {
    // Cizim runs twice, once per size, on a fresh painter each time, so a drawing must set its own
    // pens and brushes and keep no state between runs.
    QIcon r;
    for (const int boyut : {16, 32}) {
        QPixmap p(boyut, boyut);
        // A new pixmap has undefined content; without this fill the corners around the shapes
        // could show rubbish.
        p.fill(Qt::transparent);
        QPainter c(&p);
        c.setRenderHint(QPainter::Antialiasing);
        // The drawing works in 32 units whatever the size: at 16 pixels the factor is 0.5, so a
        // bar 6 units wide becomes 3 pixels. The divisor 32.0 matters, since 16 / 32 in integers
        // would give 0.
        c.scale(boyut / 32.0, boyut / 32.0);
        Cizim(c);
        // The painter must let go of the pixmap before the icon takes its copy.
        c.end();
        r.addPixmap(p);
    }
    return r;
}

// The circle has a quarter of the note's height as its radius, so a 28 by 16 note gets a radius of
// 4. Pen and brush stay changed afterwards; callers that draw on set their own.
void Banknot(QPainter& c, const QRectF& r, const QColor& Renk) {
    c.setPen(QPen(Renk.darker(140), 1.5));
    c.setBrush(Renk);
    c.drawRoundedRect(r, 2, 2);
    c.setBrush(Renk.lighter(150));
    c.drawEllipse(r.center(), r.height() / 4, r.height() / 4);
}

} // namespace

QString LogoHarfleri(const QString& KisaAdi) {
    // Outer and repeated blanks go first, so "  mavi   deniz " gives "MD" and "mavi" gives "MA". A
    // name of blanks alone gives an empty text.
    const QStringList k = KisaAdi.simplified().split(u' ', Qt::SkipEmptyParts);
    if (k.isEmpty()) return {};
    if (k.size() == 1) return k[0].left(2).toUpper();
    return (k[0].left(1) + k[1].left(1)).toUpper();
}

QIcon BankaLogosu(const QString& KisaAdi, int Sira) {
    // Places beyond the table start again: place 13 gets colour 1. A negative place uses its
    // absolute value, because a negative remainder would index before the array.
    const QColor renk(kRenkler[(Sira < 0 ? -Sira : Sira) % 12]);
    const QString harfler = LogoHarfleri(KisaAdi);
    return Ciz([&](QPainter& c) {
        c.setPen(Qt::NoPen);
        c.setBrush(renk);
        c.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
        c.setBrush(renk.lighter(135));
        c.drawRect(QRectF(5, 24, 22, 2));
        QFont f = c.font();
        f.setBold(true);
        f.setPixelSize(harfler.size() > 1 ? 15 : 19);
        c.setFont(f);
        c.setPen(Qt::white);
        // The text box ends at 24, where the stripe begins, so the letters stay above it.
        c.drawText(QRectF(1, 1, 30, 23), Qt::AlignCenter, harfler);
    });
}

QIcon HesapTuruResmi(int Tur) {
    switch (Tur) {
    case 0: // "Mevduat": a banknote
        return Ciz([](QPainter& c) { Banknot(c, QRectF(2, 8, 28, 16), QColor(0x43A047)); });
    case 1: // "Pos": a card terminal with its screen and keys
        return Ciz([](QPainter& c) {
            c.setPen(QPen(QColor(0x263238), 1.5));
            c.setBrush(QColor(0x546E7A));
            c.drawRoundedRect(QRectF(7, 2, 18, 28), 3, 3);
            c.setBrush(QColor(0x80DEEA));
            c.drawRect(QRectF(10, 5, 12, 8));
            c.setPen(Qt::NoPen);
            c.setBrush(Qt::white);
            // Nine keys, 4 units apart: the last column starts at 18.5 and ends at 21.5, inside
            // the body that ends at 25.
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x)
                    c.drawRect(QRectF(10.5 + x * 4, 16 + y * 4, 3, 2.5));
        });
    case 2: // "Yatırım": rising bars
        return Ciz([](QPainter& c) {
            c.setPen(Qt::NoPen);
            c.setBrush(QColor(0x1E88E5));
            c.drawRect(QRectF(4, 20, 6, 9));
            c.drawRect(QRectF(13, 14, 6, 15));
            c.drawRect(QRectF(22, 7, 6, 22));
            c.setPen(QPen(QColor(0xE53935), 2.5, Qt::SolidLine, Qt::RoundCap));
            c.drawLine(QPointF(3, 15), QPointF(25, 3));
        });
    case 3: // "Kredi": a per-cent sign on a coin
        return Ciz([](QPainter& c) {
            c.setPen(QPen(QColor(0xBF360C), 1.5));
            c.setBrush(QColor(0xFB8C00));
            c.drawEllipse(QRectF(2, 2, 28, 28));
            c.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
            c.drawLine(QPointF(10, 22), QPointF(22, 10));
            c.setBrush(Qt::NoBrush);
            c.setPen(QPen(Qt::white, 2));
            c.drawEllipse(QPointF(11, 11), 2.5, 2.5);
            c.drawEllipse(QPointF(21, 21), 2.5, 2.5);
        });
    case 4: // "Kredi Kartı": a card with its stripe and chip
        return Ciz([](QPainter& c) {
            c.setPen(QPen(QColor(0x0D47A1), 1.5));
            c.setBrush(QColor(0x3949AB));
            c.drawRoundedRect(QRectF(2, 7, 28, 19), 3, 3);
            c.setPen(Qt::NoPen);
            c.setBrush(QColor(0x1A237E));
            c.drawRect(QRectF(2.5, 11, 27, 4));
            c.setBrush(QColor(0xFFD54F));
            c.drawRoundedRect(QRectF(6, 18, 7, 5), 1, 1);
        });
    case 5: // "Vadeli Mevduat": a banknote and a clock
        return Ciz([](QPainter& c) {
            Banknot(c, QRectF(1, 4, 24, 14), QColor(0x43A047));
            c.setPen(QPen(QColor(0x5D4037), 1.5));
            c.setBrush(Qt::white);
            c.drawEllipse(QRectF(15, 15, 16, 16));
            c.setPen(QPen(QColor(0x5D4037), 2, Qt::SolidLine, Qt::RoundCap));
            c.drawLine(QPointF(23, 23), QPointF(23, 18));
            c.drawLine(QPointF(23, 23), QPointF(27, 23));
        });
    case 6: // "Kredili Mevduat": a banknote and a plus
        return Ciz([](QPainter& c) {
            Banknot(c, QRectF(1, 4, 24, 14), QColor(0x43A047));
            c.setPen(QPen(QColor(0xB71C1C), 1));
            c.setBrush(QColor(0xE53935));
            c.drawEllipse(QRectF(15, 15, 16, 16));
            c.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
            c.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
            c.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
        });
    case 7: // "Tümü": four small accounts
        return Ciz([](QPainter& c) {
            c.setPen(Qt::NoPen);
            const QColor r[4] = {QColor(0x43A047), QColor(0x546E7A), QColor(0xFB8C00), QColor(0x3949AB)};
            // i % 2 is the column and i / 2 the row, so i = 2 lands at 3, 17.
            for (int i = 0; i < 4; ++i) {
                c.setBrush(r[i]);
                c.drawRoundedRect(QRectF(3 + (i % 2) * 14, 3 + (i / 2) * 14, 12, 12), 2, 2);
            }
        });
    }
    return {};
}

void ResimleriDoldur() {
    KavData::TResimler& r = KavData::Resimler();
    // A badge's position in the list equals the bank's index, so the banks must be added in order
    // and without gaps. The two lists are tested separately, so one that is already filled does
    // not stop the other.
    if (r.imgBanka16.isEmpty())
        for (int i = 0; i < FirmaTohumlari::BankaImageAdedi(); ++i)
            r.imgBanka16 << BankaLogosu(FirmaTohumlari::BankaAdi(i), i);
    if (r.img_BankaHesapTurleri16.isEmpty())
        for (int i = 0; i <= 7; ++i)
            r.img_BankaHesapTurleri16 << HesapTuruResmi(i);
}

} // namespace BankaResimleri
