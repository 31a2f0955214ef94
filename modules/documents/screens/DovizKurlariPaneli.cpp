/*
 * Shows the exchange rates for a picked date in a foldable side panel, with a small drawn flag
 * beside each currency code and tinted rate columns. Opening the panel or changing the date leads
 * to DovizKurlariniListele, which empties the grid, fetches the bulletin and adds a row for each
 * currency worth showing. The grid's record count is the shared state: it decides whether opening
 * the panel downloads and whether the text for an empty grid is seen. The first column holds
 * either a currency number or a bare code, and the display text and the flag drawing both depend
 * on that difference.
 */
#include "modules/documents/screens/DovizKurlariPaneli.h"

#include "core/lib/DonusumlerSistem.h"
#include "core/lib/MURCONST.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/DovizKurlari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace OrtakIslemler;

namespace {

// The three sections are for positive, negative and zero values. The last one is an empty text, so
// a rate of 0 leaves its cell blank instead of showing 0.0000.
constexpr auto KurBicimi = ",0.0000;-,0.0000;''";

// The currency's number among the program's currencies; -1 for one it does not know.
int DovizCinsiNo(const QString& Kod) {
    // The numbers run from 0 and the first match wins. The comparison is exact, so a code in other
    // letter case or with blanks around it counts as unknown.
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        if (DovizKoduMetni(i) == Kod) return i;
    return -1;
}

// TColor keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// writing: QColor(255, 0, 0) becomes 0x0000FF. Alpha is dropped.
TColor RenkDegeri(const QColor& c) {
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}
// The inverse of RenkDegeri; each channel is masked to eight bits, so anything above the third
// byte is ignored.
QColor QRenk(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Bands across (Yatay) or down the flag, equal in size.
void Seritler(QPainter& t, const QRectF& r, std::initializer_list<QColor> Renkler, bool Yatay) {
    // Each band's start is worked out from the whole size rather than summed up, so the bands meet
    // without a growing error: three bands across a height of 12 start at 0, 4 and 8. An empty
    // list draws nothing, as the loop with its division is never entered.
    const int n = int(Renkler.size());
    int i = 0;
    for (const QColor& c : Renkler) {
        const QRectF b = Yatay ? QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n)
                               : QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height());
        t.fillRect(b, c);
        ++i;
    }
}

// The Nordic cross, its upright nearer the hoist.
void IskandinavHac(QPainter& t, const QRectF& r, const QColor& Renk, qreal Kalinlik) {
    // x and y are the centre lines of the two bars, hence the half thickness taken off below. Two
    // calls with different thicknesses therefore stay concentric, which the bordered cross of NOK
    // needs.
    const qreal x = r.left() + r.width() * 0.36, y = r.center().y();
    t.fillRect(QRectF(x - Kalinlik / 2, r.top(), Kalinlik, r.height()), Renk);
    t.fillRect(QRectF(r.left(), y - Kalinlik / 2, r.width(), Kalinlik), Renk);
}

// Leaves the painter without a pen and with Renk as its brush. DovizBayragiCiz sets both anew
// before the border and restores the caller's state at its end.
void Daire(QPainter& t, const QPointF& Merkez, qreal Yaricap, const QColor& Renk) {
    t.setPen(Qt::NoPen);
    t.setBrush(Renk);
    t.drawEllipse(Merkez, Yaricap, Yaricap);
}

// Matches the signature of Hazirla in the column table below, as SagaYasli does.
void SolaYasli(TcxGridColumn* c) {
    c->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
void SagaYasli(TcxGridColumn* c) {
    c->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The panel's columns, named after their fields; the first is the currency's code.
const MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "sDovizSimge", .Baslik = u"Kod", .Tur = "Integer", .Hazirla = SolaYasli},
    {.Alan = "sDovizAdi", .Baslik = u"Döviz Adı"},
    {.Alan = "sDovizAlis",
     .Baslik = u"Döviz Alış",
     .Tur = "Currency",
     .Bicim = KurBicimi,
     .Hazirla = SagaYasli},
    {.Alan = "sDovizSatis",
     .Baslik = u"Döviz Satış",
     .Tur = "Currency",
     .Bicim = KurBicimi,
     .Hazirla = SagaYasli},
    {.Alan = "sDovizAlisEfektif",
     .Baslik = u"Efektif Alış",
     .Tur = "Currency",
     .Bicim = KurBicimi,
     .Hazirla = SagaYasli},
    {.Alan = "sDovizSatisEfektif",
     .Baslik = u"Efektif Satış",
     .Tur = "Currency",
     .Bicim = KurBicimi,
     .Hazirla = SagaYasli},
};

} // namespace

// Sizes are fractions of the area, so a flag scales with the row height. The painter's state is
// saved first and restored last because the caller goes on to write the currency code with the
// same painter.
void DovizBayragiCiz(QPainter& Tuval, const QRect& Alan, int DovizCinsi) {
    const QRectF r(Alan);
    const qreal w = r.width(), h = r.height();
    const QColor beyaz(255, 255, 255), kirmizi(206, 17, 38), lacivert(0, 40, 104), yesil(0, 122, 61),
        sari(255, 205, 0), siyah(0, 0, 0), mavi(0, 82, 180);
    Tuval.save();
    Tuval.setRenderHint(QPainter::Antialiasing, true);
    // Some flags draw past their area on purpose or by thick line ends, such as the bands of CAD
    // and the diagonals of GBP. The clip cuts that off; without it they would spill into the cell.
    Tuval.setClipRect(r);
    switch (DovizCinsi) {
    case 1: { // USD: stripes, the blue canton
        // Even stripes are red, so the first and the last of the seven are red: four red and three
        // white.
        for (int i = 0; i < 7; ++i)
            Tuval.fillRect(QRectF(r.left(), r.top() + h * i / 7, w, h / 7), i % 2 ? beyaz : kirmizi);
        // The height of 4/7 makes the canton end exactly on the lower edge of the fourth stripe.
        Tuval.fillRect(QRectF(r.left(), r.top(), w * 0.45, h * 4 / 7), lacivert);
        break;
    }
    case 2: // AUD: blue, the union in the canton, white stars
        Tuval.fillRect(r, lacivert);
        Tuval.fillRect(QRectF(r.left(), r.top() + h * 0.2, w * 0.5, h * 0.1), kirmizi);
        Tuval.fillRect(QRectF(r.left() + w * 0.2, r.top(), w * 0.1, h * 0.5), kirmizi);
        Daire(Tuval, QPointF(r.left() + w * 0.25, r.top() + h * 0.75), h * 0.1, beyaz);
        Daire(Tuval, QPointF(r.left() + w * 0.75, r.top() + h * 0.3), h * 0.07, beyaz);
        Daire(Tuval, QPointF(r.left() + w * 0.75, r.top() + h * 0.75), h * 0.07, beyaz);
        break;
    case 3: // DKK
        Tuval.fillRect(r, kirmizi);
        IskandinavHac(Tuval, r, beyaz, h * 0.2);
        break;
    case 4: { // EUR: the circle of stars
        Tuval.fillRect(r, QColor(0, 51, 153));
        // Twelve dots stand 30 degrees apart (M_PI / 6). Both axes of the ring use the height, so
        // it stays round in a wide area; at a height of 12 its radius is 3.84.
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            Daire(Tuval, r.center() + QPointF(std::cos(a) * h * 0.32, std::sin(a) * h * 0.32), h * 0.05,
                  sari);
        }
        break;
    }
    case 5: { // GBP: saltires and the cross
        Tuval.fillRect(r, lacivert);
        // Each layer covers part of the one before: wide white diagonals, thin red ones on them,
        // then the upright cross in the same order. Changing the order would hide the red or run
        // the diagonals over the cross.
        QPen p(beyaz, h * 0.2);
        Tuval.setPen(p);
        Tuval.drawLine(r.topLeft(), r.bottomRight());
        Tuval.drawLine(r.bottomLeft(), r.topRight());
        p.setColor(kirmizi);
        p.setWidthF(h * 0.07);
        Tuval.setPen(p);
        Tuval.drawLine(r.topLeft(), r.bottomRight());
        Tuval.drawLine(r.bottomLeft(), r.topRight());
        // The white bars are 0.34 of the height and the red ones 0.2, which leaves a white edge of
        // 0.07 on either side.
        Tuval.fillRect(QRectF(r.center().x() - h * 0.17, r.top(), h * 0.34, h), beyaz);
        Tuval.fillRect(QRectF(r.left(), r.center().y() - h * 0.17, w, h * 0.34), beyaz);
        Tuval.fillRect(QRectF(r.center().x() - h * 0.1, r.top(), h * 0.2, h), kirmizi);
        Tuval.fillRect(QRectF(r.left(), r.center().y() - h * 0.1, w, h * 0.2), kirmizi);
        break;
    }
    case 6: { // CHF: the white cross
        Tuval.fillRect(r, QColor(218, 41, 28));
        const QPointF m = r.center();
        Tuval.fillRect(QRectF(m.x() - h * 0.1, m.y() - h * 0.32, h * 0.2, h * 0.64), beyaz);
        Tuval.fillRect(QRectF(m.x() - h * 0.32, m.y() - h * 0.1, h * 0.64, h * 0.2), beyaz);
        break;
    }
    case 7: // SEK
        Tuval.fillRect(r, QColor(0, 106, 167));
        IskandinavHac(Tuval, r, QColor(254, 204, 0), h * 0.2);
        break;
    case 8: // CAD: red, white, red and the leaf
        // Four equal bands are laid on an area widened by an eighth on both sides, and the clip
        // removes the excess. With a width of 16 the bands are 5 wide and start at -2, so 3 red,
        // 10 white and 3 red remain visible.
        Seritler(Tuval, QRectF(r.left() - w / 8, r.top(), w * 5 / 4, h), {kirmizi, beyaz, beyaz, kirmizi},
                 false);
        Daire(Tuval, r.center(), h * 0.22, kirmizi);
        break;
    case 9: { // KWD: green, white, red and the black hoist
        Seritler(Tuval, r, {yesil, beyaz, kirmizi}, true);
        // The trapezoid has its long side on the left edge and its short side, a third of the
        // height, at a quarter of the width. It is filled after the bands because it lies over
        // them.
        QPainterPath yamuk;
        yamuk.moveTo(r.topLeft());
        yamuk.lineTo(r.left() + w * 0.25, r.top() + h / 3);
        yamuk.lineTo(r.left() + w * 0.25, r.top() + h * 2 / 3);
        yamuk.lineTo(r.bottomLeft());
        yamuk.closeSubpath();
        Tuval.fillPath(yamuk, siyah);
        break;
    }
    case 10: // NOK
        Tuval.fillRect(r, QColor(186, 12, 47));
        // The wider white cross goes first; the blue one of half its thickness then leaves a white
        // border of 0.075 of the height on each side.
        IskandinavHac(Tuval, r, beyaz, h * 0.3);
        IskandinavHac(Tuval, r, lacivert, h * 0.15);
        break;
    case 11: // SAR: green, the white sword
        Tuval.fillRect(r, QColor(0, 108, 53));
        Tuval.fillRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.62, w * 0.6, h * 0.08), beyaz);
        Tuval.fillRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.3, w * 0.5, h * 0.16), beyaz);
        break;
    case 12: // JPY: the red disc
        Tuval.fillRect(r, beyaz);
        Daire(Tuval, r.center(), h * 0.3, QColor(188, 0, 45));
        break;
    case 13: // BGN
        Seritler(Tuval, r, {beyaz, QColor(0, 150, 110), QColor(214, 38, 18)}, true);
        break;
    case 14: // RON
        Seritler(Tuval, r, {QColor(0, 43, 127), QColor(252, 209, 22), QColor(206, 17, 38)}, false);
        break;
    case 15: // RUB
        Seritler(Tuval, r, {beyaz, QColor(0, 57, 166), QColor(213, 43, 30)}, true);
        break;
    case 16: // IRR
        Seritler(Tuval, r, {QColor(35, 159, 64), beyaz, QColor(218, 0, 0)}, true);
        Daire(Tuval, r.center(), h * 0.12, QColor(218, 0, 0));
        break;
    case 17: { // SDG: red, white, black and the green hoist
        Seritler(Tuval, r, {QColor(210, 16, 52), beyaz, siyah}, true);
        QPainterPath ucgen;
        ucgen.moveTo(r.topLeft());
        ucgen.lineTo(r.left() + w * 0.4, r.center().y());
        ucgen.lineTo(r.bottomLeft());
        ucgen.closeSubpath();
        Tuval.fillPath(ucgen, yesil);
        break;
    }
    case 18: // CNY: red, the yellow stars
        Tuval.fillRect(r, QColor(238, 28, 37));
        Daire(Tuval, QPointF(r.left() + w * 0.2, r.top() + h * 0.3), h * 0.15, QColor(255, 255, 0));
        // The small dots stand in one column at 0.12, 0.26, 0.40 and 0.54 of the height.
        for (int i = 0; i < 4; ++i)
            Daire(Tuval, QPointF(r.left() + w * 0.38, r.top() + h * (0.12 + 0.14 * i)), h * 0.05,
                  QColor(255, 255, 0));
        break;
    case 19: // PKR: the white hoist, the crescent
        Tuval.fillRect(r, QColor(1, 65, 28));
        Tuval.fillRect(QRectF(r.left(), r.top(), w * 0.25, h), beyaz);
        // The crescent is a white disc partly covered by a smaller one in the ground colour,
        // shifted right and slightly up. The second colour must stay equal to the ground's, or the
        // covering disc shows.
        Daire(Tuval, QPointF(r.left() + w * 0.62, r.center().y()), h * 0.3, beyaz);
        Daire(Tuval, QPointF(r.left() + w * 0.68, r.center().y() - h * 0.06), h * 0.26, QColor(1, 65, 28));
        break;
    // Reached with -1 for a currency that has no number, and with 0.
    default:
        Tuval.fillRect(r, QColor(160, 160, 160));
        break;
    }
    // The border is drawn last, over the flag, without smoothing so that it stays a sharp line. A
    // rectangle outlined with a one pixel pen covers one pixel more than its size, hence the -1:
    // an area of 18 by 12 is outlined as 17 by 11 and fills it exactly.
    Tuval.setClipping(false);
    Tuval.setPen(QPen(QColor(96, 96, 96), 1));
    Tuval.setBrush(Qt::NoBrush);
    Tuval.setRenderHint(QPainter::Antialiasing, false);
    Tuval.drawRect(Alan.adjusted(0, 0, -1, -1));
    Tuval.restore();
}

// Sutun is the position in kSutunlar, so reordering that table means changing these cases too. The
// code and name columns get the grid's colour back unchanged.
QColor DovizHucreRengi(int Sutun, const QColor& Secilen) {
    TColor ton;
    switch (Sutun) {
    case 2: // "Döviz Alış"
        // In TColor order 0xFF0000 is blue and 0x0000FF is red: the first pair of rates is tinted
        // from blue, the banknote pair from red. Within a pair, buying passes 96 and selling 192.
        ton = Donusumler::RenkTonuAyarla(0xFF0000, 96, false);
        break;
    case 3: // "Döviz Satış"
        ton = Donusumler::RenkTonuAyarla(0xFF0000, 192, false);
        break;
    case 4: // "Efektif Alış"
        ton = Donusumler::RenkTonuAyarla(0x0000FF, 96, false);
        break;
    case 5: // "Efektif Satış"
        ton = Donusumler::RenkTonuAyarla(0x0000FF, 192, false);
        break;
    default:
        return Secilen;
    }
    // The mixing is done on TColor values, so the grid's colour is converted on the way in and the
    // result on the way out. Starting from the grid's own choice keeps rows that it coloured
    // differently distinguishable.
    const TColor secilen = RenkDegeri(Secilen);
    QList<TColor> renkler(8, secilen);
    renkler << ton;
    return QRenk(MURCONST::OrtalamaRenk(renkler));
}

// Cuts by fixed positions: the day from 3, the month from 0, the year from 6. Nothing is checked;
// a text that is too short gives empty parts, so an empty one becomes "..".
QString KurBultenTarihi(const QString& SorguTarihi) {
    return SorguTarihi.mid(3, 2) + u'.' + SorguTarihi.mid(0, 2) + u'.' + SorguTarihi.mid(6, 4);
}

// Builds the panel folded and loads nothing; the first download waits until the panel is opened or
// the date is changed.
TDovizKurlariPaneli::TDovizKurlariPaneli(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("dockDovizKurlari"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    fSekme = new QToolButton(this);
    fSekme->setObjectName(QStringLiteral("dockDovizKurlariSekme"));
    fSekme->setText(QStringLiteral("Döviz\nKurları"));
    fSekme->setToolTip(QStringLiteral("Döviz Kurları"));
    fSekme->setCheckable(true);
    fSekme->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // A click on the tab comes through here, while a call of Ac from code sets the tab itself.
    connect(fSekme, &QToolButton::toggled, this, [this](bool a) { Ac(a); });
    duzen->addWidget(fSekme);

    fIcerik = new QWidget(this);
    fIcerik->setFixedWidth(PanelGenisligi);
    auto* ic = new QVBoxLayout(fIcerik);
    ic->setContentsMargins(4, 4, 4, 4);
    auto* baslik = new QLabel(QStringLiteral("Döviz Kurları"), fIcerik);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold"));
    ic->addWidget(baslik);
    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->addWidget(new QLabel(QStringLiteral("Tarih :"), fIcerik));
    aTakvim = new TcxDateEdit(fIcerik);
    aTakvim->setObjectName(QStringLiteral("aTakvim"));
    aTakvim->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    aTakvim->Properties()->EditFormat = QStringLiteral("dd/MM/yyyy");
    aTakvim->Properties()->Kind = ckDate;
    aTakvim->Properties()->SaveTime = false;
    // Today, without a download at start.
    aTakvim->LockChangeEvents(true, false);
    aTakvim->SetDate(TDateTime::fromQDate(QDate::currentDate()));
    aTakvim->LockChangeEvents(false, false);
    // Attached only after today's date has been set, so that setting it cannot reach the handler.
    aTakvim->Properties()->OnEditValueChanged = [this](TcxCustomEdit*) {
        aTakvimPropertiesEditValueChanged();
    };
    tarihSatiri->addWidget(aTakvim, 1);
    ic->addLayout(tarihSatiri);
    aKurTarihBilgiNotu = new QLabel(fIcerik);
    aKurTarihBilgiNotu->setObjectName(QStringLiteral("aKurTarihBilgiNotu"));
    aKurTarihBilgiNotu->setWordWrap(true);
    aKurTarihBilgiNotu->setAutoFillBackground(true);
    aKurTarihBilgiNotu->setBackgroundRole(QPalette::ToolTipBase);
    aKurTarihBilgiNotu->setForegroundRole(QPalette::ToolTipText);
    ic->addWidget(aKurTarihBilgiNotu);

    cxDoviz = new TcxGridTableView(fIcerik);
    cxDoviz->setObjectName(QStringLiteral("cxDoviz"));
    cxDoviz->SetEditing(false);
    cxDoviz->SetShowGroupByBox(false);
    cxDoviz->SetColumnAutoWidth(true);
    // front() is the code column, because kSutunlar lists it first.
    TcxGridColumn* kod = MurvaExpress::SutunlariKur(cxDoviz, kSutunlar, {.Onek = QStringLiteral("")}).front();
    // The cell holds a number for a known currency and is shown as that currency's code. A text
    // value is already the code and is left as it is.
    kod->OnGetDisplayText = [this](TcxGridColumn* s, int Kayit, QString& Metin) {
        const Variant v = cxDoviz->Value(Kayit, s->Index());
        if (v.isOrdinal()) Metin = DovizKoduMetni(v.toInt());
    };
    // The panel's columns stay as they are: nobody chooses, moves or hides them.
    cxDoviz->SetColumnsQuickCustomization(false);
    cxDoviz->OnCustomDrawCell = [this](TcxGridTableView* Sender, TcxGridCellDrawInfo& Hucre, bool& Bitti) {
        cxDovizCustomDrawCell(Sender, Hucre, Bitti);
    };
    ic->addWidget(cxDoviz, 1);
    fBosMetin = new QLabel(fIcerik);
    fBosMetin->setObjectName(QStringLiteral("cxDovizBosMetin"));
    fBosMetin->setAlignment(Qt::AlignCenter);
    fBosMetin->setWordWrap(true);
    ic->addWidget(fBosMetin);
    // Must come after cxDoviz is made, since the call reads its record count.
    BosMetniAyarla(QStringLiteral(" "));
    duzen->addWidget(fIcerik);
    // The explicit hide is what Acik() tests, so the panel starts as closed.
    fIcerik->hide();
}

// isHidden() tells only whether the content itself was hidden. isVisible() would also be false
// while a parent window is not shown yet, and Ac would then misjudge the state.
bool TDovizKurlariPaneli::Acik() const {
    return !fIcerik->isHidden();
}

// Opens or folds the content and keeps the tab's pressed state in step; a call that changes
// nothing returns at once and so starts no download.
void TDovizKurlariPaneli::Ac(bool Acik) {
    if (Acik == this->Acik()) return;
    // Without the blocker, setChecked would emit toggled and enter Ac again while the content is
    // still hidden. The nested call would open the panel and load, and the outer one would then
    // repeat the same steps.
    const QSignalBlocker b(fSekme);
    fSekme->setChecked(Acik);
    fIcerik->setVisible(Acik);
    if (Acik) dockDovizKurlariVisibleChanged();
}

QString TDovizKurlariPaneli::BosMetin() const {
    return fBosMetin->text();
}

// The count is taken at the moment of the call, so this has to be called again after rows were
// added or removed.
void TDovizKurlariPaneli::BosMetniAyarla(const QString& Metin) {
    fBosMetin->setText(Metin);
    fBosMetin->setVisible(cxDoviz->RecordCount() == 0);
}

void TDovizKurlariPaneli::aTakvimPropertiesEditValueChanged() {
    DovizKurlariniListele();
}

// Rates already in the grid are kept when the panel is folded and opened again. After a failed
// load the grid is still empty, so reopening tries once more.
void TDovizKurlariPaneli::dockDovizKurlariVisibleChanged() {
    if (Acik() && cxDoviz->RecordCount() == 0) aTakvimPropertiesEditValueChanged();
}

// The old rows and the date note are removed before the query, so a failure never leaves rates of
// another date on view. The row changes lie between GridGuncellemeBaslat and GridGuncellemeBitir,
// and each result below runs on to the closing call.
void TDovizKurlariPaneli::DovizKurlariniListele() {
    BosMetniAyarla(QStringLiteral("T.C.Merkez Bankasına bağlanılıyor.."));
    MurvaExpress::GridGuncellemeBaslat(cxDoviz);
    aKurTarihBilgiNotu->clear();
    cxDoviz->SetRecordCount(0);
    TMerkezBankasiDovizKurlari okuyucu;
    const TMerkezBankasiSorguSonucu sonuc = KurlariArkaPlandaAl(okuyucu, aTakvim->Date().toQDate(), 20);
    // Stays empty for a result that no case names; the text is seen only if no row was added.
    QString bos;
    switch (sonuc) {
    case dssInternetYok:
        bos = QStringLiteral("İnternet bağlantısı bulunamadı !");
        break;
    case dssSayfaBulunamadi:
        bos = QStringLiteral("Seçtiğiniz tarihe ilişkin yayınlanmış döviz kuru bulunamadı !");
        break;
    case dssDigerHata:
        bos = QStringLiteral("Döviz kuru sorgulanırken hata oluştu !");
        break;
    case dssBasarili: {
        // Set on success as well: if the bulletin has no currency, or all of them are skipped
        // below, the grid stays empty and this is the explanation. With at least one row it stays
        // hidden.
        bos = QStringLiteral("Döviz kurları alınamadı !");
        // The note takes its date from the bulletin's first currency and not from aTakvim, because
        // the bulletin that applies may carry another date than the one picked.
        if (okuyucu.DovizSayisi() > 0)
            aKurTarihBilgiNotu->setText(
                KurBultenTarihi(okuyucu.Doviz(0).SorguTarihi) +
                QStringLiteral(" Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki "
                               "TCMB Kurları"));
        for (int i = 0; i < okuyucu.DovizSayisi(); ++i) {
            const TMerkezBankasiDovizBilgisi d = okuyucu.Doviz(i);
            // XDR is the code of special drawing rights, a unit of account and not a currency in
            // circulation.
            if (d.Kod == u"XDR") continue;
            // A currency is left out only if all four rates are zero; with one of them present its
            // row is added and the zero rates stay blank.
            if (d.Alis.raw() == 0 && d.Satis.raw() == 0 && d.EfektifAlis.raw() == 0 &&
                d.EfektifSatis.raw() == 0)
                continue;
            const int k = cxDoviz->AppendRecord();
            // A known currency is stored as its number, from which the code text and the flag are
            // found. For an unknown one the code itself is stored, so the row still appears, with
            // the grey tag.
            const int no = DovizCinsiNo(d.Kod);
            cxDoviz->SetValue(k, 0, no >= 0 ? Variant(no) : Variant(d.Kod));
            cxDoviz->SetValue(k, 1, d.DovizAdi);
            cxDoviz->SetValue(k, 2, d.Alis);
            cxDoviz->SetValue(k, 3, d.Satis);
            cxDoviz->SetValue(k, 4, d.EfektifAlis);
            cxDoviz->SetValue(k, 5, d.EfektifSatis);
        }
        break;
    }
    }
    MurvaExpress::GridGuncellemeBitir(cxDoviz, 3);
    // Called after the rows are in, so the text disappears if there are any.
    BosMetniAyarla(bos);
}

// Rate and name cells only get their background changed and Bitti is left alone, so the grid draws
// them itself. The code cell is drawn completely here.
void TDovizKurlariPaneli::cxDovizCustomDrawCell(TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool& Bitti) {
    if (!Hucre.Column) return;
    const int sutun = Hucre.Column->Index();
    if (sutun != 0) {
        Hucre.BrushColor = DovizHucreRengi(sutun, Hucre.BrushColor);
        return;
    }
    // "Kod": the flag, then the code.
    QPainter& t = *Hucre.Canvas;
    t.fillRect(Hucre.Bounds, Hucre.BrushColor);
    // A negative record index has no value to read; the empty Variant leads to -1 and the grey
    // tag, as a code stored as text does.
    const Variant v = Hucre.RecordIndex >= 0 ? cxDoviz->Value(Hucre.RecordIndex, 0) : Variant();
    const int no = v.isOrdinal() ? v.toInt() : -1;
    // The flag is 3 pixels smaller than the cell above and below, at most 12 and at least 6 high,
    // and half as wide again: a cell height of 20 gives 18 by 12, 14 gives 12 by 8, and 10 gives 9
    // by 6.
    const int bh = std::max(6, std::min(Hucre.Bounds.height() - 6, 12));
    const QRect bayrak(Hucre.Bounds.left() + 3, Hucre.Bounds.center().y() - bh / 2 + 1, bh * 3 / 2, bh);
    DovizBayragiCiz(t, bayrak, no);
    t.setPen(Hucre.TextColor);
    // The 7 is the flag's left margin of 3 and a gap of 4, so beside a flag 18 wide the text
    // starts 25 pixels into the cell.
    const QRect metin = Hucre.Bounds.adjusted(bayrak.width() + 7, 0, -2, 0);
    t.drawText(metin, Qt::AlignLeft | Qt::AlignVCenter,
               t.fontMetrics().elidedText(Hucre.Text, Qt::ElideRight, metin.width()));
    // Tells the grid that the cell is finished, so it does not draw its own content over the flag.
    Bitti = true;
}
