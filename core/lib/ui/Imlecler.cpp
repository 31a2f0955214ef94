#include "core/lib/ui/Imlecler.h"

#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <optional>

namespace Kitaplik {

namespace {

struct TImlec {
    std::function<QCursor()> Ciz;
    std::optional<QCursor> Hazir;
};

QMutex& Kilit() {
    static QMutex m;
    return m;
}
std::map<int, TImlec>& Tablo() {
    static std::map<int, TImlec> t;
    return t;
}

// An arrow with a small framed plus below right: the usual sign of a copy being dragged.
QCursor KopyalaSurukleImleci() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF ok[] = {{1, 1}, {1, 17}, {5, 13}, {8, 20}, {11, 19}, {8, 12}, {13, 12}};
    g.setPen(QPen(Qt::white, 1));
    g.setBrush(Qt::black);
    g.drawPolygon(ok, 7);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(15.5, 17.5, 11, 11));
    g.drawLine(QPointF(21, 20), QPointF(21, 26));
    g.drawLine(QPointF(18, 23), QPointF(24, 23));
    g.end();
    return QCursor(p, 1, 1);
}

// Present from the start, as the file search's unit puts it there when the program starts.
const bool kopyalaEklendi = [] {
    ImlecEkle(crDosyaKopyalaSurukle, KopyalaSurukleImleci);
    return true;
}();

} // namespace

void ImlecEkle(int No, std::function<QCursor()> Ciz) {
    QMutexLocker l(&Kilit());
    Tablo()[No] = TImlec{std::move(Ciz), std::nullopt};
}

void ImlecSil(int No) {
    QMutexLocker l(&Kilit());
    Tablo().erase(No);
}

bool ImlecVar(int No) {
    QMutexLocker l(&Kilit());
    return Tablo().count(No) != 0;
}

QCursor Imlec(int No) {
    QMutexLocker l(&Kilit());
    auto it = Tablo().find(No);
    if (it == Tablo().end() || !it->second.Ciz) return QCursor(Qt::ArrowCursor);
    if (!it->second.Hazir) it->second.Hazir = it->second.Ciz();
    return *it->second.Hazir;
}

} // namespace Kitaplik
