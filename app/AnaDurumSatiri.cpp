// The main window's status bar: its panels, the progress bar with "İptal", the unsaved-changes
// band, the last command's duration and the hint balloon.
#include "app/AnaDurumSatiri.h"

#include "app/Ana.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/ui/Ribbon.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

TAnaDurumSatiri::TAnaDurumSatiri(TAna& Ana) : fAna(Ana) {
    // Status bar: 0 the idle notice (hidden), 1 today's rate, 2 the unsaved-changes band,
    // 3 and 4 free, 5 the last command's duration, 6 the progress bar with "İptal".
    for (int i = 0; i < 6; ++i) {
        fPaneller[i] = new QLabel;
        fPaneller[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        // Only panel 5 gets a stretch factor, so it takes the spare width and the others keep
        // their natural size.
        fAna.DurumCubugu()->addWidget(fPaneller[i], i == 5 ? 1 : 0);
    }
    fPaneller[0]->setText(QStringLiteral("Kavlor Set kullanıma hazır."));
    fPaneller[0]->hide();
    fDegisiklikUyarisi = new QLabel(QStringLiteral("DİKKAT !    KAYDI DEĞİŞTİRDİNİZ !!!"), fPaneller[2]);
    fDegisiklikUyarisi->setObjectName(QStringLiteral("DegisiklikUyarisi"));
    auto* bantDuzen = new QHBoxLayout(fPaneller[2]);
    bantDuzen->setContentsMargins(0, 0, 0, 0);
    bantDuzen->addWidget(fDegisiklikUyarisi);
    fPaneller[2]->hide();
    fIlerleme = new QProgressBar;
    fIlerleme->setObjectName(QStringLiteral("pIslemDurumu"));
    fIlerleme->setTextVisible(true);
    fIlerleme->setFixedWidth(260);
    fIlerleme->hide();
    fIptal = new QPushButton(QStringLiteral("İptal"));
    fIptal->setObjectName(QStringLiteral("btnIslemIptal"));
    fIptal->hide();
    // The click only clears a flag; nothing is interrupted. The running work has to read
    // IslemDevamEtsin between its steps, and the click arrives only when user input events are
    // processed.
    QObject::connect(fIptal, &QPushButton::clicked, fIptal,
                     [] { Kitaplik::Oturum().Komutlar.IslemDevamEtsin = false; });
    // Permanent widgets are not covered by temporary status messages, so the bar and its button
    // stay visible while showMessage text is on display.
    fAna.DurumCubugu()->addPermanentWidget(fIlerleme);
    fAna.DurumCubugu()->addPermanentWidget(fIptal);
}

// ---- progress -----------------------------------------------------------------------------------

namespace {

// Steps between two moves of the bar, by its maximum.
int Bolen(double Maksimum) {
    // Larger jobs move the bar in wider steps to save repainting: a maximum of 1000 gives 10, so
    // at most 100 moves, and 6000 gives 30, so at most 200. The maximum is rounded first: 100.4
    // still counts as 100 and gives 1, while 100.5 becomes 101 and gives 2. The result is never
    // zero, which the fmod in IslemDurumuIlerlet relies on.
    const long m = std::lround(Maksimum);
    if (m <= 100) return 1;
    if (m <= 200) return 2;
    if (m <= 400) return 4;
    if (m <= 600) return 6;
    if (m <= 1000) return 10;
    if (m <= 2000) return 15;
    if (m <= 4000) return 25;
    if (m <= 6000) return 30;
    return 50;
}

} // namespace

// Returns null for a number outside 0 to 5. The progress bar, number 6 in the layout, is not a
// label and cannot be fetched here.
QLabel* TAnaDurumSatiri::DurumPaneli(int No) const {
    return No >= 0 && No < 6 ? fPaneller[No] : nullptr;
}

void TAnaDurumSatiri::IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) {
    // Restarts the count used by callers that advance without giving a position.
    Topluilerle = 0;
    if (Kilitle) {
        fIptal->show();
        fAna.Ribbon()->setEnabled(false);
        fAna.IstemciAlani()->setEnabled(false);
    } else {
        fIptal->hide();
    }
    // Must be set before the work begins, because both a cancel and the end of the previous
    // operation leave it false.
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = true;
    fIlerleme->setProperty("Marquee", Marquee != 0);
    // The maximum is kept as a property because a marquee bar has the range 0 to 0 and cannot hold
    // it. The step width is calculated from this value in both modes. Zero or a negative maximum
    // becomes 100.
    fIlerleme->setProperty("Maksimum", Maksimum > 0 ? Maksimum : 100.0);
    // A range of 0 to 0 makes QProgressBar show its busy animation instead of a percentage.
    if (Marquee)
        fIlerleme->setRange(0, 0);
    else
        fIlerleme->setRange(0, int(Maksimum > 0 ? Maksimum : 100));
    fIlerleme->setValue(0);
    fIlerleme->setFormat(QString());
    fIlerleme->show();
    if (MesajIsle) QCoreApplication::processEvents();
}

void TAnaDurumSatiri::IslemDurumuMaksimum(double Maksimum) {
    if (fIlerleme->property("Maksimum").toDouble() == Maksimum) return;
    fIlerleme->setProperty("Maksimum", Maksimum);
    // In marquee mode only the property changes, since a real maximum on the bar would end the
    // busy animation.
    if (!fIlerleme->property("Marquee").toBool()) fIlerleme->setMaximum(int(Maksimum));
}

void TAnaDurumSatiri::IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) {
    // -2 means "one step further": three such calls after a start give 1, 2 and 3. An explicit
    // position is used as given and leaves the counter alone.
    if (Konum == -2) Konum = ++Topluilerle;
    const double M = fIlerleme->property("Maksimum").toDouble();
    const int d = Bolen(M);
    // With a maximum of 1000 the divisor is 10, so position 20 counts as an update and 21 to 29 do
    // not.
    bool guncellendi = std::fmod(Konum, d) == 0;
    // A normal bar must also be within the maximum and at a new value, so reporting the same
    // position twice counts as no update. In marquee mode the divisor alone decides, and that
    // governs how often input is handled.
    if (!fIlerleme->property("Marquee").toBool()) {
        if (guncellendi && Konum <= M && int(Konum) != fIlerleme->value())
            fIlerleme->setValue(int(Konum));
        else
            guncellendi = false;
    }
    if (!Metin.isEmpty() && Metin != fIlerleme->format()) fIlerleme->setFormat(Metin);
    fSonAdimGuncelledi = guncellendi;
    // Input is handled only at the steps that moved the bar; otherwise only painting and timers.
    if (MesajIsle && guncellendi)
        QCoreApplication::processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAnaDurumSatiri::IslemDurumuMetni(const QString& Metin) {
    fIlerleme->setFormat(Metin);
}

void TAnaDurumSatiri::IslemDurumuBitir() {
    fIlerleme->hide();
    fIlerleme->setValue(0);
    // The end leaves the same value as a cancel, so work that needs to know whether it was
    // cancelled must read the flag before calling this.
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = false;
    // The visible cancel button is the record that the start locked the window; an operation
    // started without the lock leaves the enabled states alone.
    if (fIptal->isVisible()) {
        fAna.IstemciAlani()->setEnabled(true);
        // While a command is still running the ribbon stays disabled, even though the client area
        // is released.
        fAna.Ribbon()->setEnabled(!Kitaplik::Oturum().Komutlar.KomutCalisiyor);
        fIptal->hide();
    }
}

// Shown without a timeout, so the text stays until another message replaces it or an empty one
// clears it.
void TAnaDurumSatiri::KumSaatiAciklamasiDegisti(const QString& Aciklama) {
    fAna.DurumCubugu()->showMessage(Aciklama);
}

// ---- unsaved changes and the duration of the last command -----------------------------------------

void TAnaDurumSatiri::DegisiklikGostergesi() {
    if (fPaneller[2]->isVisible() != DegisiklikDurumu) fPaneller[2]->setVisible(DegisiklikDurumu);
}

void TAnaDurumSatiri::KomutSuresiniGoster(TFrameKomutu Komut, int64_t Milisaniye) {
    // Indexed by the numeric value of TFrameKomutu, so the order must follow that enumeration. A
    // value outside the table gives an empty label and the duration is still shown.
    static const char16_t* const etiketler[] = {
        u"(Yeni)",       u"(Hazırla)",  u"(Kayıt)",       u"(Farklı Kayıt)",  u"(Sil)",
        u"(Tümünü Sil)", u"(Yazdır)",   u"(Gönder)",      u"(Detaylar)",      u"(Entegre Ayarları)",
        u"(Entegre)",    u"(Oranlar)",  u"(Bul)",         u"(Sonrakini Bul)", u"(Ekle)",
        u"(Çıkar)",      u"(Düzenle)",  u"(Ön İzleme)",   u"(Taksit)",        u"(Belge Dönüşümü)",
        u"(Kapat)",      u"(Döviz Al)", u"(Öncekini Bul)"};
    const int k = int(Komut);
    const QString etiket =
        k >= 0 && k < int(std::size(etiketler)) ? QString::fromUtf16(etiketler[k]) : QString();
    // Minutes, seconds and milliseconds within the hour.
    const int64_t ms = Milisaniye < 0 ? 0 : Milisaniye;
    // For example 3725042 ms is 62 minutes, 5 seconds and 42 ms. The minutes wrap at the hour, so
    // the text reads "02:05 042". Negative durations were raised to zero above.
    const QString sure = QStringLiteral("%1:%2 %3")
                             .arg((ms / 60000) % 60, 2, 10, QChar(u'0'))
                             .arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
                             .arg(ms % 1000, 3, 10, QChar(u'0'));
    fPaneller[5]->setText(QStringLiteral("Son İşlem ") + etiket + QStringLiteral(" : ") + sure +
                          QStringLiteral(" ms"));
}

void TAnaDurumSatiri::IpucuBalonuGoster(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik,
                                        int MaksimumGenislik) {
    if (!Kontrol) return;
    // Removes the previous balloon first, so at most one is shown and fBalon refers to the current
    // one.
    IpucuBalonunuGizle();
    // The ToolTip flag makes the frame a window of its own that can extend past the control, while
    // the main window remains its parent and owner.
    fBalon = new QFrame(&fAna, Qt::ToolTip);
    fBalon->setObjectName(QStringLiteral("HintKontrol"));
    fBalon->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(fBalon);
    auto* b = new QLabel(Baslik);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    f.setBold(true);
    b->setFont(f);
    auto* m = new QLabel(Ipucu);
    // setFont copies the font, so it can be reused for the text without changing the bold title.
    f.setBold(false);
    m->setFont(f);
    m->setWordWrap(true);
    m->setMaximumWidth(MaksimumGenislik);
    v->addWidget(b);
    v->addWidget(m);
    // Placed at the control's right edge, 3 pixels below its top, in screen coordinates because
    // the balloon is a separate window.
    fBalon->move(Kontrol->mapToGlobal(QPoint(Kontrol->width(), 3)));
    fBalon->show();
}

void TAnaDurumSatiri::IpucuBalonunuGizle() {
    if (fBalon) {
        // Deletion waits for the event loop, so events still pending for the balloon do no harm.
        // The pointer is cleared at once, which makes a second call do nothing.
        fBalon->deleteLater();
        fBalon = nullptr;
    }
}
