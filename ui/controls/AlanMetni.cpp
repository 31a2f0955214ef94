#include "ui/controls/AlanMetni.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace {

int yuvarla(double v) {
    return int(std::nearbyint(v));
}
bool bolmeKarakteri(QChar c) {
    return c == u' ' || QStringView(u",-./;").contains(c);
}

} // namespace

QStringList AlanMetniSatirlari(const QFontMetrics& fm, const QString& Metin, int Genislik, bool KelimeBol) {
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    QStringList satirlar = Metin.split(satirSonu);
    if (!KelimeBol) return satirlar;
    for (int i = 0; i < satirlar.size(); ++i) {
        const QString satir = satirlar[i];
        int toplam = 0, sonBolme = -1;
        for (int j = 0; j < satir.size(); ++j) {
            toplam += fm.horizontalAdvance(satir[j]);
            if (bolmeKarakteri(satir[j])) sonBolme = j;
            if (toplam > Genislik && sonBolme >= 0) {
                const QString kalan = satir.mid(sonBolme + 1);
                satirlar[i] = satir.left(sonBolme);
                if (i == satirlar.size() - 1) {
                    satirlar.append(kalan);
                } else {
                    if (satirlar[i + 1].isEmpty()) satirlar.insert(i + 1, QString());
                    satirlar[i + 1] = kalan + u' ' + satirlar[i + 1];
                }
                break;
            }
        }
    }
    return satirlar;
}

void AlanMetniCiz(QPainter& Canvas, const QString& Metin, const QRect& Alan, QSize& Boyut,
                  const TMetinCizimAyarlari& A) {
    const int aci = A.Aci;
    if (aci != 0) {
        static const QStringList raster = {"MS Sans Serif", "Small Fonts", "MS Serif", "Fixedsys",
                                           "Terminal",      "Script",      "Roman"};
        if (raster.contains(Canvas.font().family(), Qt::CaseInsensitive)) {
            QFont f = Canvas.font();
            f.setFamily(QStringLiteral("Arial"));
            Canvas.setFont(f);
        }
    }
    const QFontMetrics fm(Canvas.font());
    const int W2 = (aci == 90 || aci == 270) ? Alan.height() : Alan.width();
    const QStringList satirlar = AlanMetniSatirlari(fm, Metin, W2, A.KelimeBol == 1);

    const int satirBoyu = fm.height();
    const int n = int(satirlar.size());
    const int blokY = yuvarla(n * satirBoyu + (n - 1) * double(A.SatirAraligi));
    QList<int> genislikler;
    int blokX = 0;
    for (const QString& s : satirlar) {
        const int k = int(s.size());
        double g;
        if (A.SabitAralik == 1 && A.KarakterAraligi != 0)
            g = ((k - 1) / 3) * double(A.GrupAraligi) + k * double(A.KarakterAraligi);
        else
            g = fm.horizontalAdvance(s) + (k - 1) * double(A.KarakterAraligi) +
                ((k - 1) / 3) * double(A.GrupAraligi);
        genislikler.append(yuvarla(g) + 1);
        blokX = std::max(blokX, genislikler.back());
    }
    Boyut = QSize(blokX, blokY);

    const int W = Alan.width(), H = Alan.height();
    const int s = A.YatayHiza == 1   ? yuvarla((W - blokX) / 2.0)
                  : A.YatayHiza == 2 ? yuvarla(W - blokX - double(A.SagBosluk))
                                     : 0;
    const int t = A.DikeyHiza == 1 ? yuvarla((H - blokY) / 2.0) : A.DikeyHiza == 2 ? H - blokY : 0;

    const double rad = aci * std::numbers::pi / 180.0;
    const double c = std::cos(rad), sn = std::sin(rad);
    const int w = blokX, h = blokY;
    const auto T = [](double v) { return int(std::trunc(v)); };
    int cx = 0, cy = 0;
    if (aci != 0) {
        switch (A.YatayHiza) {
        case 0:
            cx = (aci >= 91 && aci <= 180)    ? -T(w * c)
                 : (aci >= 181 && aci <= 270) ? -T(w * c) - T(h * sn)
                 : (aci >= 271 && aci <= 359) ? -T(h * sn)
                                              : 0;
            break;
        case 2:
            cx = aci <= 90                    ? w - T(w * c) - T(h * sn)
                 : (aci >= 91 && aci <= 180)  ? w - T(h * sn)
                 : (aci >= 271 && aci <= 359) ? w - T(w * c)
                                              : w;
            break;
        default:
            cx = w / 2 - T(c * w / 2) - T(sn * h / 2);
        }
        switch (A.DikeyHiza) {
        case 0:
            cy = aci <= 90                    ? T(w * sn)
                 : (aci >= 91 && aci <= 180)  ? T(w * sn) - T(c * h)
                 : (aci >= 181 && aci <= 270) ? -T(c * h)
                                              : 0;
            break;
        case 2:
            cy = aci <= 90                    ? h - T(c * h)
                 : (aci >= 181 && aci <= 270) ? T(w * sn) + h
                 : (aci >= 271 && aci <= 359) ? T(w * sn) + h - T(c * h)
                                              : h;
            break;
        default:
            cy = T(sn * w / 2) + h / 2 - T(c * h / 2);
        }
    }

    Canvas.save();
    if (A.ZeminDoldur == 1) {
        QBrush b = Canvas.brush();
        if (b.style() == Qt::NoBrush) b.setStyle(Qt::SolidPattern);
        Canvas.fillRect(Alan, b);
    }
    Canvas.setBackgroundMode(Qt::TransparentMode);
    Canvas.setClipRect(Alan, Qt::IntersectClip);
    const int ustu = fm.ascent();
    const QPoint kose = Alan.topLeft() + QPoint(s + cx, t + cy);
    const auto yaz = [&](double x, double y, const QString& metin) {
        const QPoint p = kose + QPoint(yuvarla(c * x + sn * y), yuvarla(-sn * x + c * y));
        if (aci == 0) {
            Canvas.drawText(p.x(), p.y() + ustu, metin);
            return;
        }
        Canvas.save();
        Canvas.translate(p);
        Canvas.rotate(-aci);
        Canvas.drawText(0, ustu, metin);
        Canvas.restore();
    };
    const bool araliksiz = A.SatirAraligi == 0 && A.KarakterAraligi == 0 && A.GrupAraligi == 0;
    double y = 0;
    for (int i = 0; i < n; ++i) {
        const QString& satir = satirlar[i];
        const int x = A.YatayHiza == 1   ? yuvarla((blokX - genislikler[i]) / 2.0)
                      : A.YatayHiza == 2 ? blokX - genislikler[i]
                                         : 0;
        if (araliksiz) {
            yaz(x, y, satir);
        } else {
            double p = 0;
            const int k = int(satir.size());
            for (int j = 0; j < k; ++j) {
                const QString ch(satir[j]);
                const int cw = fm.horizontalAdvance(satir[j]);
                if (A.SabitAralik == 1 && A.KarakterAraligi != 0) {
                    yaz(x + p + (double(A.KarakterAraligi) - cw) / 2, y, ch);
                    p += A.KarakterAraligi;
                } else {
                    yaz(x + p, y, ch);
                    p += cw + double(A.KarakterAraligi);
                }
                if ((k - 1 - j) % 3 == 0) p += A.GrupAraligi;
            }
        }
        y += satirBoyu + double(A.SatirAraligi);
    }
    Canvas.restore();
}
