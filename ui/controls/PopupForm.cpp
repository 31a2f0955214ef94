/*
 * Shows borderless popup windows next to a control and hands back what the user picked. A base
 * window does placement, fading, the cancel keys and the closing callback; a month calendar, a
 * text list and a colour table build on it. Popup() clears Selected, lets PopupHazirla() load the
 * current value and size the window, then places and shows it. A pick stores the result in the
 * popup's own members, sets Selected and closes; hiding then runs OnKapandi, where the caller can
 * read both. The functions at the end give out one shared window of each kind.
 */
#include "ui/controls/PopupForm.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/MURCONST.h"
#include "platform/types/FormatDateTime.h"
#include "ui/controls/XPControlButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

using namespace DateTimeUtils;

// Qt::Popup makes Qt close the window on a click outside it; that path leaves Selected false, as
// Popup() set it. The size set here is a default that the derived popups replace.
TPopupForm::TPopupForm(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    QFont f(KurulFontAilesi(QStringLiteral("MS Sans Serif")));
    f.setPixelSize(11);
    setFont(f);
    IcBoyut(188, 185);
    Animasyon = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
}

// Works out the top left corner from plain rectangles. With a control 80 wide and 20 high at (100,
// 200) and a popup 170 wide, AlignRight turns X = 0 into -90, so x is 10 and both right edges meet
// at 180; y is 220, just below the control.
QPoint TPopupForm::Konum(const QRect& ekran, const QRect& kontrol, QSize boyut, int X,
                         Qt::Alignment Alignment, int Y) {
    int x, y;
    // An invalid rectangle means there is no control to hang on to; X and Y are then screen
    // coordinates and the alignment is ignored.
    if (kontrol.isValid()) {
        if (Alignment & Qt::AlignRight) X += kontrol.width() - boyut.width();
        if (Alignment & Qt::AlignHCenter) X -= int(std::nearbyint((boyut.width() - kontrol.width()) / 2.0));
        x = kontrol.left() + X;
        y = kontrol.top() + Y + kontrol.height();
        // Not enough room below: the popup flips above the control. On a screen 1080 high, a
        // control at top 1000 with height 20 and a popup 128 high would end at 1148, so y becomes
        // 1000 - 128 = 872. The +1 is there because QRect::bottom() is the last row inside the
        // rectangle.
        if (y + boyut.height() > ekran.bottom() + 1) y = kontrol.top() + Y - boyut.height();
        if (x + boyut.width() > ekran.right() + 1) x = ekran.right() + 1 - boyut.width();
        x = std::max(x, 0);
        y = std::max(y, 0);
    } else {
        x = std::min(X, ekran.right() + 1 - boyut.width());
        y = std::min(Y, ekran.bottom() + 1 - boyut.height());
    }
    return QPoint(x, y);
}

void TPopupForm::Popup(QWidget* Control, int X, Qt::Alignment Alignment, int Y) {
    Selected = false;
    // Must come before Konum(), since the list and the colour table change their size here and the
    // placement depends on size().
    PopupHazirla();
    QScreen* s = Control ? Control->screen() : QGuiApplication::primaryScreen();
    const QRect ekran = s ? s->geometry() : QRect(0, 0, 1920, 1080);
    const QRect kontrol = Control ? QRect(Control->mapToGlobal(QPoint(0, 0)), Control->size()) : QRect();
    move(Konum(ekran, kontrol, size(), X, Alignment, Y));
    setEnabled(true);
    if (Animasyon) {
        // Six steps of alpha 7i² + 3: 10, 31, 66, 115, 178, 255.
        setWindowOpacity(0);
        show();
        for (int i = 1; i <= 6; ++i) {
            setWindowOpacity((7.0 * i * i + 3) / 255.0);
            // Lets the window repaint between the steps while key presses and clicks stay queued,
            // so the user cannot pick or cancel in the middle of the fade.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } else {
        show();
    }
    raise();
    activateWindow();
    PopupGosterildi();
}

void TPopupForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape || (e->key() == Qt::Key_Up && (e->modifiers() & Qt::AltModifier))) {
        Selected = false;
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TPopupForm::closeEvent(QCloseEvent* e) {
    if (Animasyon && isVisible())
        for (int i = 1; i <= 3; ++i) // 224, 140, 0
            setWindowOpacity((255.0 - (28.0 * i * i + 3)) / 255.0);
    QWidget::closeEvent(e);
    // The fade ends at opacity 0; without this the reused window would stay invisible when it is
    // next shown with Animasyon off.
    setWindowOpacity(1);
}

void TPopupForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // The callback serves one showing only. It is taken out and cleared before the call, so it may
    // itself open the popup again and set a new OnKapandi without losing it. Any way of hiding the
    // window ends up here, picked or cancelled.
    auto bildir = std::move(OnKapandi);
    OnKapandi = nullptr;
    if (bildir) bildir(this);
}

void TPopupForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(QColor(0xAC, 0xA8, 0x99)); // $99A8AC
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Base));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

// ---- calendar ----------------------------------------------------------------------------------

namespace {

const char* const kAylar[] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                              "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
const char* const kGunler[] = {"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"};
constexpr int kSerit = 23; // the picture strip on the left
// These add up to the page size in sayfaAlani(): 3 + 18 + 7 * 18 = 147 wide and 22 + 15 + 6 * 15 =
// 127 high. Change them together.
constexpr int kBaslik = 22, kSatir = 15, kKenar = 3, kHafta = 18, kGun = 18;

// 1 for Monday .. 7 for Sunday.
int haftaGunu(TDateTime d) {
    return DayOfTheWeek(d);
}

} // namespace

// ISO 8601 week number. For Friday 1 January 2021 the Thursday is 31 December 2020, which is 365
// days after 1 January 2020; 365 / 7 gives 52, so the result is week 53.
int TPopupTakvim::IsoHafta(TDateTime Gun) {
    // The week's Thursday decides its year; week 1 holds the year's first Thursday.
    const TDateTime persembe = DateOf(Gun) - haftaGunu(Gun) + 4;
    int y, m, d;
    DecodeDate(persembe, y, m, d);
    return int((persembe - EncodeDate(y, 1, 1)) / 7) + 1;
}

// First day of the page of 42 cells, always a Monday before the 1st. A month that starts on a
// Monday gets a whole week of the previous month above it: 1 March 2021 gives 22 February. At most
// 7 + 31 = 38 cells are needed, so each month fits.
TDateTime TPopupTakvim::SayfaBasi(int Yil, int Ay) {
    const TDateTime ilk = EncodeDate(Yil, Ay, 1);
    const int wd = haftaGunu(ilk);
    return ilk - (wd == 1 ? 7 : wd - 1);
}

TPopupTakvim::TPopupTakvim(QWidget* parent) : TPopupForm(parent) {
    IcBoyut(170, 128);
    Tarih = Now();
    // fGun is the highlighted day and decides which month is shown; Tarih is the result and takes
    // over fGun in sec().
    fGun = DateOf(Tarih);
    fSol = new TXPControlButton(this);
    fSag = new TXPControlButton(this);
    for (auto* b : {fSol, fSag}) {
        b->SetCaption(QString());
        b->resize(16, 16);
    }
    fSol->SetOtomatikDugmeResmi(dr_TakvimSol);
    fSag->SetOtomatikDugmeResmi(dr_TakvimSag);
    const QRect a = sayfaAlani();
    fSol->move(a.left() + 3, a.top() + 3);
    fSag->move(a.right() - 3 - 15, a.top() + 3);
    fSol->OnClick = [this](TXPControlButton*) { ayDegistir(-1); };
    fSag->OnClick = [this](TXPControlButton*) { ayDegistir(1); };
}

QRect TPopupTakvim::sayfaAlani() const {
    return QRect(IcAlan().left() + kSerit, IcAlan().top(), 147, 127);
}

void TPopupTakvim::SetTakvimTarihi(TDateTime Value) {
    fGun = DateOf(Value);
    update();
}

void TPopupTakvim::PopupHazirla() {
    // Zero stands for no date, which is also what Escape leaves behind, so the next showing starts
    // from today.
    if (Tarih == 0) Tarih = Now();
    SetTakvimTarihi(Tarih);
}

void TPopupTakvim::ayDegistir(int fark) {
    int y, m, d;
    DecodeDate(fGun, y, m, d);
    m += fark;
    if (m < 1) {
        m = 12;
        --y;
    } else if (m > 12) {
        m = 1;
        ++y;
    }
    // The day is cut to the length of the new month: one month back from 31 March 2021 is 28
    // February. Paging forward again gives 28 March, not the 31st.
    SetTakvimTarihi(EncodeDate(y, m, std::min(d, DaysInMonth(y, m))));
}

// Cell of a day on the page of fGun's month, or an empty rectangle when the day is not on it. On
// the January 2021 page, which starts on 28 December, the 15th is 18 days in: column 18 % 7 = 4,
// row 18 / 7 = 2. Painting and mouse hits share this method, so they cannot drift apart.
QRect TPopupTakvim::GunHucresi(TDateTime Gun) const {
    int y, m, d;
    DecodeDate(fGun, y, m, d);
    const int fark = int(std::floor(DateOf(Gun) - SayfaBasi(y, m) + 0.5));
    if (fark < 0 || fark >= 42) return QRect();
    const QRect a = sayfaAlani();
    return QRect(a.left() + kKenar + kHafta + (fark % 7) * kGun,
                 a.top() + kBaslik + kSatir + (fark / 7) * kSatir, kGun, kSatir);
}

void TPopupTakvim::sec() {
    Tarih = fGun;
    Selected = true;
    close();
}

void TPopupTakvim::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sec();
        return;
    case Qt::Key_Escape:
        // Clears the result, then falls through to the base class, which closes the window with
        // Selected false. Alt+Up also cancels there but leaves Tarih as it was.
        Tarih = 0;
        break;
    case Qt::Key_Left:
        SetTakvimTarihi(fGun - 1);
        return;
    case Qt::Key_Right:
        SetTakvimTarihi(fGun + 1);
        return;
    case Qt::Key_Up:
        if (e->modifiers() & Qt::AltModifier) break;
        SetTakvimTarihi(fGun - 7);
        return;
    case Qt::Key_Down:
        SetTakvimTarihi(fGun + 7);
        return;
    case Qt::Key_PageUp:
        ayDegistir(-1);
        return;
    case Qt::Key_PageDown:
        ayDegistir(1);
        return;
    default:
        break;
    }
    TPopupForm::keyPressEvent(e);
}

void TPopupTakvim::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    int y, m, d;
    DecodeDate(fGun, y, m, d);
    const TDateTime bas = SayfaBasi(y, m);
    // All 42 cells take clicks, so a grey day of the neighbouring month can be picked as well.
    for (int i = 0; i < 42; ++i)
        if (GunHucresi(bas + i).contains(e->position().toPoint())) {
            fGun = bas + i;
            sec();
            return;
        }
}

void TPopupTakvim::paintEvent(QPaintEvent* e) {
    TPopupForm::paintEvent(e);
    QPainter p(this);
    const QRect ic = IcAlan();
    // The decorative strip: a vertical gradient in the accent colour.
    QLinearGradient g(ic.topLeft(), ic.bottomLeft());
    g.setColorAt(0, QColor(0xA0, 0xBC, 0xFC));
    g.setColorAt(1, QColor(0x50, 0x78, 0xC8));
    p.fillRect(QRect(ic.left(), ic.top(), kSerit, ic.height()), g);
    const QRect a = sayfaAlani();
    int yil, ay, gun;
    DecodeDate(fGun, yil, ay, gun);
    const QRect bant(a.left(), a.top(), a.width(), kBaslik);
    p.fillRect(bant, QColor(0xA0, 0xBC, 0xFC)); // $FCBCA0
    QFont kalin = font();
    kalin.setBold(true);
    p.setFont(kalin);
    p.setPen(Qt::white);
    p.drawText(bant, Qt::AlignCenter,
               QStringLiteral("%1 %2").arg(QString::fromUtf8(kAylar[ay - 1])).arg(yil));
    p.setFont(font());
    const QColor cizgi(0xC0, 0xC0, 0xC0);
    const int ustY = a.top() + kBaslik;
    p.fillRect(QRect(a.left(), ustY, kKenar + kHafta, kSatir * 7), QColor(0xF8, 0xF8, 0xF8));
    p.setPen(Qt::black);
    p.drawText(QRect(a.left() + kKenar, ustY, kHafta, kSatir), Qt::AlignCenter, QStringLiteral("Hf."));
    for (int i = 0; i < 7; ++i)
        p.drawText(QRect(a.left() + kKenar + kHafta + i * kGun, ustY, kGun, kSatir), Qt::AlignCenter,
                   QString::fromUtf8(kGunler[i]));
    p.setPen(cizgi);
    p.drawLine(a.left(), ustY + kSatir - 1, a.right(), ustY + kSatir - 1);
    p.drawLine(a.left() + kKenar + kHafta - 1, ustY, a.left() + kKenar + kHafta - 1, ustY + kSatir * 7);
    const TDateTime bas = SayfaBasi(yil, ay);
    QFont kucuk = font();
    kucuk.setPixelSize(9);
    for (int satir = 0; satir < 6; ++satir) {
        p.setFont(kucuk);
        p.setPen(QColor(0x00, 0x40, 0x80)); // $804000
        // The row's Monday is enough for the number, as all seven days of a row share one ISO
        // week.
        p.drawText(QRect(a.left() + kKenar, ustY + kSatir * (satir + 1), kHafta, kSatir), Qt::AlignCenter,
                   QString::number(IsoHafta(bas + satir * 7)));
        p.setFont(font());
        for (int sutun = 0; sutun < 7; ++sutun) {
            const TDateTime d = bas + satir * 7 + sutun;
            const QRect h = GunHucresi(d);
            int y, m, dd;
            DecodeDate(d, y, m, dd);
            QColor zemin = sutun == 5 ? Qt::white : sutun == 6 ? QColor(0xFF, 0xF4, 0xF4) : Qt::white;
            QColor yazi = sutun == 6 ? Qt::red : Qt::black;
            if (m != ay) yazi = cizgi;
            // Comes after the weekend and other-month colours so that the highlight wins. Dates
            // are floating-point numbers, hence the half-day tolerance in place of an equality
            // test.
            if (std::abs(d - fGun) < 0.5) {
                zemin = palette().color(QPalette::Highlight);
                yazi = palette().color(QPalette::HighlightedText);
            }
            p.fillRect(h, zemin);
            p.setPen(yazi);
            p.drawText(h, Qt::AlignCenter, QString::number(dd));
        }
    }
}

// ---- list --------------------------------------------------------------------------------------

TPopupListe::TPopupListe(QWidget* parent) : TPopupForm(parent) {
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Seç"));
}

int TPopupListe::SatirBoyu() const {
    return fontMetrics().height();
}

// Preselects the first entry that starts with Text, ignoring case; an empty Text matches the first
// entry.
void TPopupListe::PopupHazirla() {
    const QString k = Cevirmeler::BuyukHarfTR(Text);
    fSecili = -1;
    for (int i = 0; i < Items.size(); ++i)
        if (Cevirmeler::BuyukHarfTR(Items[i].left(Text.size())) == k) {
            fSecili = i;
            break;
        }
    const int satir = int(std::min<qsizetype>(Items.size(), LineCount));
    // The 4 pixels are the two one-pixel outlines the base class draws at the top and at the
    // bottom.
    resize(width(), satir * SatirBoyu() + 4);
    // Puts the selected entry on the last visible row where possible: with 20 entries, 8 rows and
    // entry 12 selected, the first row is 12 - 8 + 1 = 5. With no match the value is negative and
    // the clamp gives 0.
    fIlk = std::clamp(fSecili - satir + 1, 0, std::max(0, int(Items.size()) - satir));
    update();
}

int TPopupListe::satirAt(QPoint p) const {
    const int i = fIlk + (p.y() - IcAlan().top()) / std::max(1, SatirBoyu());
    // The test on y is needed because integer division rounds towards zero: a point 3 pixels above
    // the first row would otherwise count as that row.
    return (p.y() >= IcAlan().top() && i >= 0 && i < Items.size()) ? i : -1;
}

// Ignores an index outside the list, which is what stops the arrow keys at both ends. Otherwise it
// scrolls just far enough: with 8 rows from entry 5, going to 13 makes 6 the first row.
void TPopupListe::secimYap(int i) {
    if (i < 0 || i >= Items.size()) return;
    fSecili = i;
    const int satir = std::min<int>(int(Items.size()), LineCount);
    if (i < fIlk) fIlk = i;
    if (i >= fIlk + satir) fIlk = i - satir + 1;
    update();
}

void TPopupListe::sec() {
    if (fSecili >= 0 && Items[fSecili] != u"--") {
        Text = Items[fSecili];
        ItemIndex = fSecili;
    }
    Selected = true;
    close();
}

void TPopupListe::keyPressEvent(QKeyEvent* e) {
    const auto ayirici = [&](int i) { return i >= 0 && i < Items.size() && Items[i] == u"--"; };
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (fSecili >= 0) {
            sec();
        } else {
            Selected = false;
            close();
        }
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (e->modifiers() & Qt::AltModifier) break;
        // Steps over a "--" line: if entry 1 is a separator, Up goes from 2 to 0, and Down goes
        // from 0 to 2 in the same way.
        secimYap(ayirici(fSecili - 1) ? fSecili - 2 : fSecili - 1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        secimYap(fSecili < 0 ? 0 : ayirici(fSecili + 1) ? fSecili + 2 : fSecili + 1);
        return;
    case Qt::Key_Home:
        secimYap(0);
        return;
    case Qt::Key_End:
        secimYap(int(Items.size()) - 1);
        return;
    default:
        break;
    }
    TPopupForm::keyPressEvent(e);
}

void TPopupListe::mouseMoveEvent(QMouseEvent* e) {
    const int i = satirAt(e->position().toPoint());
    // The highlight follows the mouse but stays on the last real entry while the pointer is over a
    // separator.
    if (i >= 0 && Items[i] != u"--" && i != fSecili) {
        fSecili = i;
        update();
    }
}

void TPopupListe::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int i = satirAt(e->position().toPoint());
    if (i >= 0 && Items[i] == u"--") return; // a separator takes no clicks
    if (rect().contains(e->position().toPoint()) && fSecili >= 0) sec();
}

void TPopupListe::wheelEvent(QWheelEvent* e) {
    const int satir = std::min<int>(int(Items.size()), LineCount);
    // A usual wheel notch is 120 units, so it scrolls three rows. The selection does not move with
    // it.
    fIlk = std::clamp(fIlk - e->angleDelta().y() / 40, 0, std::max(0, int(Items.size()) - satir));
    update();
}

void TPopupListe::paintEvent(QPaintEvent* e) {
    TPopupForm::paintEvent(e);
    QPainter p(this);
    const QRect ic = IcAlan();
    const QColor liste = RenkQ(Renk);
    p.fillRect(ic, liste);
    const int h = SatirBoyu();
    // When the list's background equals the active-row colour, a highlight in that colour could
    // not be seen, so the palette's highlight pair is used.
    const bool sistem = RenkZeminAktif == Renk;
    for (int i = fIlk, y = ic.top(); i < Items.size() && y < ic.bottom(); ++i, y += h) {
        const QRect r(ic.left(), y, ic.width(), h);
        if (Items[i] == u"--") {
            p.setPen(RenkQ(MURCONST::RenkAcKoyu(Renk, -48, false)));
            p.drawLine(r.left(), r.top() + h / 2, r.right(), r.top() + h / 2);
            continue;
        }
        QColor yazi = RenkQ(RenkMetinInAktif);
        if (i == fSecili) {
            p.fillRect(r, sistem ? palette().color(QPalette::Highlight) : RenkQ(RenkZeminAktif));
            yazi = sistem ? palette().color(QPalette::HighlightedText) : RenkQ(RenkMetinAktif);
        }
        p.setPen(yazi);
        p.drawText(r.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Items[i]);
    }
}

// ---- colour ------------------------------------------------------------------------------------

TPopupRenk::TPopupRenk(QWidget* parent) : TPopupForm(parent) {
    fTablo = new TRenkTablosu(this);
    fTablo->move(2, 2);
    fTablo->setMouseTracking(true);
    // The table holds the keyboard focus and receives the mouse moves, so the popup has to watch
    // its events to follow the pointer and catch Escape.
    fTablo->installEventFilter(this);
    IcBoyut(170, 128);
    fTablo->OnRenkSecildi = [this](TRenkTablosu* t) {
        Renk = t->Renk();
        Selected = true;
        close();
    };
}

void TPopupRenk::PopupHazirla() {
    fTablo->SetRenkTablosuTipi(RenkTablosuTipi);
    fTablo->SetRenk(Renk);
    IcBoyut(fTablo->width(), fTablo->height());
    fTablo->setFocus();
}

bool TPopupRenk::eventFilter(QObject* o, QEvent* e) {
    if (o == fTablo && e->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        for (int r = 0; r < fTablo->RowCount(); ++r)
            for (int c = 0; c < fTablo->ColCount(); ++c)
                if (fTablo->CellRect(c, r).contains(p)) fTablo->SetCurrent(c, r);
    }
    if (o == fTablo && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        // Handled by the popup, so the table does not see this Escape as well.
        return true;
    }
    return false;
}

void TPopupRenk::keyPressEvent(QKeyEvent* e) {
    // Marks the result as cancelled; the base class then clears Selected and closes.
    if (e->key() == Qt::Key_Escape) Renk = TColor(-1);
    TPopupForm::keyPressEvent(e);
}

TPopupTakvim& PopupTakvim() {
    // Built on the first call, which must come after QApplication exists. Callers share the window
    // and its members, so set the input before each Popup(). As nothing deletes the object through
    // this pointer, no widget destructor runs during static cleanup at exit.
    static TPopupTakvim* p = new TPopupTakvim;
    return *p;
}
TPopupListe& PopupListe() {
    static TPopupListe* p = new TPopupListe;
    return *p;
}
TPopupRenk& PopupRenk() {
    static TPopupRenk* p = new TPopupRenk;
    return *p;
}
