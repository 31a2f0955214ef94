#include "ui/controls/CerceveBaslik.h"

#include "core/lib/Cevirmeler.h"
#include "platform/types/FormatSettings.h"
#include "ui/controls/AlanMetni.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {

// Whole digits in groups of three separated by blanks; no blanks before the first digit.
QString ucluGrupla(unsigned long long n) {
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, u' ');
    return s;
}

QString sayiBicimi(const QString& Caption, bool sifirGoster) {
    const long double v = std::nearbyint(static_cast<long double>(Cevirmeler::MetniSayiyaCevir(Caption)));
    if (v == 0) return sifirGoster ? QStringLiteral("0") : QString();
    const QString s = ucluGrupla(static_cast<unsigned long long>(std::fabs(v)));
    return v < 0 ? u'-' + s : s;
}

QString paraBicimi(const QString& Caption, bool sifirGoster) {
    const long double v = static_cast<long double>(Cevirmeler::MetniSayiyaCevir(Caption));
    if (v == 0 && !sifirGoster) return QString();
    // Two decimals, halves away from zero as the number pattern rounds them.
    const unsigned long long kurus = static_cast<unsigned long long>(std::round(std::fabs(v) * 100));
    if (kurus == 0) return QStringLiteral("0") + FormatSettings().DecimalSeparator + QStringLiteral("00");
    const QString s = ucluGrupla(kurus / 100) + FormatSettings().DecimalSeparator +
                      QStringLiteral("%1").arg(kurus % 100, 2, 10, QChar(u'0'));
    return v < 0 ? u'-' + s : s;
}

QString telefonBicimi(const QString& Caption) {
    QString d;
    for (QChar c : Caption)
        if (c >= u'0' && c <= u'9') d += c;
    const auto son7 = [&](qsizetype i) {
        return d.mid(i, 3) + u' ' + d.mid(i + 3, 2) + u' ' + d.mid(i + 5, 2);
    };
    switch (d.size()) {
    case 7:
        return son7(0);
    case 10:
        return u'(' + d.left(3) + QStringLiteral(") ") + son7(3);
    case 11:
        return d.left(1) + QStringLiteral(" (") + d.mid(1, 3) + QStringLiteral(") ") + son7(4);
    case 12:
        return d.left(2) + QStringLiteral(" (") + d.mid(2, 3) + QStringLiteral(") ") + son7(5);
    default:
        return d;
    }
}

} // namespace

QString CerceveBaslikMetni(const QString& Caption, TCerceveBaslikBicimi Bicim) {
    switch (Bicim) {
    case cbTelefon:
        return telefonBicimi(Caption);
    case cbVergiNo: {
        const QString t = Caption.trimmed();
        return t.mid(0, 3) + u' ' + t.mid(3, 3) + u' ' + t.mid(6, 4);
    }
    case cbSayi:
    case cbSayi_SifirGoster:
        return sayiBicimi(Caption, Bicim == cbSayi_SifirGoster);
    case cbParasal:
    case cbParasal_SifirGoster:
        return paraBicimi(Caption, Bicim == cbParasal_SifirGoster);
    case cbMetin:
        break;
    }
    return Caption;
}

TCerceveBaslik::TCerceveBaslik(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MetniYenile();
}

void TCerceveBaslik::MetniYenile() {
    // The label's own text only sizes the band: the caption with room for the frame.
    QString t = fCaption;
    if (fKenarliklar != 0) t += QStringLiteral("  ");
    if (fCizgi.Width > 2) t += u' ';
    if (fKenarBoslugu > 2) t += u' ';
    setText(t);
    if (fAutoSize) adjustSize();
}

template <typename T> static bool degistir(T& alan, const T& deger) {
    if (alan == deger) return false;
    alan = deger;
    return true;
}

void TCerceveBaslik::SetCizgi(const TCizgi& Value) {
    fCizgi = Value;
    update();
}
void TCerceveBaslik::SetKenarBoslugu(int Value) {
    if (!degistir(fKenarBoslugu, Value)) return;
    MetniYenile();
    update();
}
void TCerceveBaslik::SetCaption(const QString& Value) {
    if (!degistir(fCaption, Value)) return;
    MetniYenile();
    update();
}
void TCerceveBaslik::SetKenarliklar(TCerceveKenarliklari Value) {
    if (!degistir(fKenarliklar, Value)) return;
    MetniYenile();
    update();
}
void TCerceveBaslik::SetAci(int Value) {
    if (degistir(fAci, Value)) update();
}
void TCerceveBaslik::SetSabitKarakterAraligi(bool Value) {
    if (degistir(fSabitKarakterAraligi, Value)) update();
}
void TCerceveBaslik::SetKarakterAraligi(float Value) {
    if (degistir(fKarakterAraligi, Value)) update();
}
void TCerceveBaslik::SetSatirAraligi(float Value) {
    if (degistir(fSatirAraligi, Value)) update();
}
void TCerceveBaslik::SetBicim(TCerceveBaslikBicimi Value) {
    if (degistir(fBicim, Value)) update();
}
void TCerceveBaslik::SetIkazRengi(TColor Value) {
    fIkazRengi = Value;
    update();
}
void TCerceveBaslik::SetTransparent(bool Value) {
    fTransparent = Value;
    update();
}
void TCerceveBaslik::SetAutoSize(bool Value) {
    fAutoSize = Value;
    if (Value) adjustSize();
}
void TCerceveBaslik::SetAlignment(Qt::Alignment Value) {
    setAlignment((Value & Qt::AlignHorizontal_Mask) | Layout());
}
void TCerceveBaslik::SetLayout(Qt::Alignment Value) {
    setAlignment(Alignment() | (Value & Qt::AlignVertical_Mask));
}
void TCerceveBaslik::SetWordwrap(bool Value) {
    setWordWrap(Value);
    update();
}
void TCerceveBaslik::SetColor(TColor Value) {
    fColor = Value;
    update();
}
void TCerceveBaslik::SetFontRengi(TColor Value) {
    fFontRengi = Value;
    update();
}

void TCerceveBaslik::SetIkaz(bool Value) {
    if (Value == fIkaz) return;
    fIkaz = Value;
    delete fTimer;
    fTimer = nullptr;
    if (Value) {
        fTimer = new QTimer(this);
        fTimer->setInterval(IkazAraligi);
        connect(fTimer, &QTimer::timeout, this, &TCerceveBaslik::IkazAdimi);
        fTimer->start();
        fIkazDurumu = 1;
    }
    repaint();
}

void TCerceveBaslik::IkazAdimi() {
    fIkazDurumu = fIkazDurumu == 0 ? 1 : 0;
    update();
}

QRect TCerceveBaslik::MetinAlani() const {
    QRect r = rect().adjusted(fKenarBoslugu, fKenarBoslugu, -fKenarBoslugu, -fKenarBoslugu);
    const int k = fCizgi.Width;
    return r.adjusted(fKenarliklar & CK(ckSol) ? k : 0, fKenarliklar & CK(ckUst) ? k : 0,
                      fKenarliklar & CK(ckSag) ? -k : 0, fKenarliklar & CK(ckAlt) ? -k : 0);
}

void TCerceveBaslik::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect alan = MetinAlani();
    const int w = width(), h = height();

    // Frame lines: as many one-pixel lines as the pen is wide, from the outer edge inwards.
    QPen kalem(RenkQ(fCizgi.Color), 1, fCizgi.Style);
    kalem.setCapStyle(Qt::FlatCap);
    p.setPen(kalem);
    for (int i = 0; i < fCizgi.Width; ++i) {
        if (fKenarliklar & CK(ckSol)) p.drawLine(i, 0, i, h - 1);
        if (fKenarliklar & CK(ckUst)) p.drawLine(0, i, w - 1, i);
        if (fKenarliklar & CK(ckSag)) p.drawLine(w - 1 - i, 0, w - 1 - i, h - 1);
        if (fKenarliklar & CK(ckAlt)) p.drawLine(0, h - 1 - i, w - 1, h - 1 - i);
    }
    const QColor zemin = RenkQ(fColor);
    p.setPen(zemin);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= fKenarBoslugu; ++i)
        p.drawRect(alan.adjusted(-i, -i, i - 1, i - 1));

    TMetinCizimAyarlari A{};
    const Qt::Alignment yatay = Alignment(), dikey = Layout();
    A.YatayHiza = (yatay & Qt::AlignHCenter) ? 1 : (yatay & Qt::AlignRight) ? 2 : 0;
    A.DikeyHiza = (dikey & Qt::AlignVCenter) ? 1 : (dikey & Qt::AlignBottom) ? 2 : 0;
    A.Aci = uint16_t(((fAci % 360) + 360) % 360);
    A.KelimeBol = wordWrap() ? 1 : 0;
    A.SabitAralik = fSabitKarakterAraligi ? 1 : 0;
    A.KarakterAraligi = fKarakterAraligi;
    A.SatirAraligi = fSatirAraligi;
    A.ZeminDoldur = fTransparent ? 0 : 1;

    p.setFont(font());
    p.setPen(fIkaz && fIkazDurumu == 1 ? RenkQ(fIkazRengi) : RenkQ(fFontRengi));
    p.setBrush(zemin);
    QSize boyut;
    AlanMetniCiz(p, BicimliMetin(), alan, boyut, A);
}
