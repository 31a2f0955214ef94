#include "ui/framework/Form_IslemMesaji.h"

#include "core/lib/MURCONST.h"
#include "platform/types/Currency.h"
#include "ui/framework/MurvaExpress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

constexpr TColor clNavy = 0x800000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
// The window background of the current palette (system colour 5), the neutral content colour the
// pop-up's colours are mixed with.
constexpr TColor clWindow = clSistemRengi | 0x05;

QColor qRenk(TColor renk) {
    return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}

// The colour a kind lightens into its background; imtYok keeps the background it has.
std::optional<TColor> fircaRengi(TIslemMesajituru tur) {
    using namespace MurvaExpress;
    switch (tur) {
    case imtKayitTamam:
    case imtEntegreEdildi:
    case imtIslemTamam:
        return RenkTonuDegistir(clGreen, 192);
    case imtSilindi:
        return RenkTonuDegistir(clRed, 192);
    case imtOzel:
        return RenkTonuDegistir(clYellow, 192);
    case imtHata:
    case imtKayitYapilamadi:
        return RenkTonuDegistir(clRed, 3);
    case imtYok:
        break;
    }
    return std::nullopt;
}

std::optional<QString> mesajMetni(TIslemMesajituru tur, const QString& metin) {
    switch (tur) {
    case imtKayitTamam:
        return QStringLiteral("Kayıt İşlemi Tamamlandı.");
    case imtSilindi:
        return QStringLiteral("Silme İşlemi Tamamlandı.");
    case imtEntegreEdildi:
        return QStringLiteral("Entegre İşlemi Tamamlandı.");
    case imtIslemTamam:
        return QStringLiteral("İşlem Tamamlandı.");
    case imtOzel:
        return metin;
    case imtHata:
        return QStringLiteral("Hata Oluştu");
    case imtKayitYapilamadi:
        return QStringLiteral("Kayıt Yapılamadı");
    case imtYok:
        break;
    }
    return std::nullopt;
}

// The glossy blue round badge with a white check mark, drawn into a square.
void rozetCiz(QPainter& p, const QRectF& kare) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = kare.width();
    const QRectF daire = kare.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04);

    QRadialGradient govde(daire.center() - QPointF(s * 0.12, s * 0.16), s * 0.55);
    govde.setColorAt(0.0, QColor(110, 185, 255));
    govde.setColorAt(0.55, QColor(30, 110, 215));
    govde.setColorAt(1.0, QColor(10, 55, 140));
    p.setPen(QPen(QColor(8, 40, 110), s * 0.025));
    p.setBrush(govde);
    p.drawEllipse(daire);

    // The shine over the upper half.
    const QRectF parlak(daire.left() + s * 0.16, daire.top() + s * 0.05, daire.width() - s * 0.32,
                        daire.height() * 0.45);
    QLinearGradient isik(parlak.topLeft(), parlak.bottomLeft());
    isik.setColorAt(0.0, QColor(255, 255, 255, 170));
    isik.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(isik);
    p.drawEllipse(parlak);

    QPainterPath tik;
    tik.moveTo(kare.left() + s * 0.28, kare.top() + s * 0.52);
    tik.lineTo(kare.left() + s * 0.44, kare.top() + s * 0.68);
    tik.lineTo(kare.left() + s * 0.73, kare.top() + s * 0.35);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tik);
    p.restore();
}

} // namespace

// A filled rectangle over the whole window, with a 3-pixel border.
class TIslemMesaji::Sekil : public QWidget {
public:
    explicit Sekil(QWidget* parent) : QWidget(parent) {}

    TColor Firca = clYellow;
    TColor Kalem = clBlack;
    static constexpr int KalemKalinligi = 3;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal yarim = KalemKalinligi / 2.0;
        p.setPen(QPen(qRenk(Kalem), KalemKalinligi, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(qRenk(Firca));
        p.drawRect(QRectF(rect()).adjusted(yarim, yarim, -yarim, -yarim));
    }
};

// The picture, stretched to the largest square that fits, at the top left.
class TIslemMesaji::Resim : public QWidget {
public:
    explicit Resim(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int kenar = std::min(width(), height());
        rozetCiz(p, QRectF(0, 0, kenar, kenar));
    }
};

TIslemMesaji::TIslemMesaji(QWidget* parent)
    : TOlcekliForm(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      Image1(nullptr), Shape1(nullptr), Label1(nullptr), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("IslemMesaji"));
    setWindowTitle(QStringLiteral("İşlem Mesajı"));
    // A message must not take the focus from the screen the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The shape covers the whole window, so nothing else needs erasing underneath.
    setAttribute(Qt::WA_NoSystemBackground);
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, qRenk(clAqua));
    setPalette(renkler);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(311, 107);

    Shape1 = new Sekil(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 311, 107);

    Image1 = new Resim(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 106, 104);

    Label1 = new QLabel(QStringLiteral("Kayıt Tamamlandı."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(119, 3, 184, 96);
    QFont yazi(QStringLiteral("Tahoma"), 10);
    yazi.setBold(true);
    Label1->setFont(yazi);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(900);
    connect(Timer1, &QTimer::timeout, this, &TIslemMesaji::Timer1Timer);
}

void TIslemMesaji::Goster(TIslemMesajituru MesajTuru, const QString& Metin, int32_t Milisaniye) {
    using namespace MurvaExpress;
    const TColor zemin = MURCONST::RenkRGB(clWindow);
    Shape1->Kalem = RenkKaristir(zemin, clNavy);
    if (const std::optional<TColor> renk = fircaRengi(MesajTuru)) Shape1->Firca = RenkKaristir(zemin, *renk);
    Shape1->update();

    Timer1->stop();
    // A negative time would never start the timer and leave the pop-up up for good.
    Timer1->setInterval(std::max<int32_t>(0, Milisaniye));
    if (const std::optional<QString> metin = mesajMetni(MesajTuru, Metin)) Label1->setText(*metin);
    Timer1->start();
    show();
}

void TIslemMesaji::SetAnaPencere(QWidget* AnaPencere) {
    fAnaPencere = AnaPencere;
}

void TIslemMesaji::FormShow() {
    const QScreen* ekran = fAnaPencere ? fAnaPencere->screen() : QGuiApplication::primaryScreen();
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    const QRect ekranAlani = ekran ? ekran->geometry() : QRect();
    const QRect ana =
        fAnaPencere ? fAnaPencere->frameGeometry() : (ekran ? ekran->availableGeometry() : QRect());

    int sol = int(roundDivHalfEven(ana.width() - width(), 2)) + ana.left();
    int ust = int(roundDivHalfEven(ana.height() - height(), 2)) + ana.top();
    // Only the far edges are kept: a main window hanging off the right or bottom of its screen
    // would otherwise push the message out of sight.
    const int ekranAlt = ekranAlani.top() + ekranAlani.height();
    const int ekranSag = ekranAlani.left() + ekranAlani.width();
    if (ust + height() > ekranAlt) ust = ekranAlt - height();
    if (sol + width() > ekranSag) sol = ekranSag - width();
    setGeometry(sol, ust, width(), height());
}

void TIslemMesaji::Timer1Timer() {
    Timer1->stop();
    hide();
}

TColor TIslemMesaji::FircaRengi() const {
    return Shape1->Firca;
}

TColor TIslemMesaji::KalemRengi() const {
    return Shape1->Kalem;
}

QString TIslemMesaji::MesajMetni() const {
    return Label1->text();
}

int TIslemMesaji::ZamanlayiciAraligi() const {
    return Timer1->interval();
}

bool TIslemMesaji::ZamanlayiciCalisiyor() const {
    return Timer1->isActive();
}

void TIslemMesaji::showEvent(QShowEvent* event) {
    // Scaled first, so the placement uses the final size.
    TOlcekliForm::showEvent(event);
    FormShow();
}
