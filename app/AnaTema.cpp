// The main window's colour theme and the grids' style sheets.
#include "app/AnaTema.h"

#include "app/Ana.h"
#include "core/lib/DonusumlerSistem.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MURCONST.h"
#include "core/lib/ProgramAyarlari.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressKit.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>

using namespace Kitaplik;
using namespace MurvaExpress;

TAnaTema::TAnaTema(TAna& Ana)
    : fAna(Ana), fGridStili(std::make_unique<TcxGridTableViewStyleSheet>()),
      fGridStiliBanded(std::make_unique<TcxGridTableViewStyleSheet>()) {
    // The globals borrow the sheets this object owns; the unique_ptr members keep ownership, so
    // nothing may delete a sheet through them.
    GridStilTable = fGridStili.get();
    GridStilTableBanded = fGridStiliBanded.get();
}

TAnaTema::~TAnaTema() {
    // Each global is cleared only if it still points at this object's sheet, so the sheets of
    // another theme made in the meantime stay in place.
    if (GridStilTable == fGridStili.get()) GridStilTable = nullptr;
    if (GridStilTableBanded == fGridStiliBanded.get()) GridStilTableBanded = nullptr;
}

void TAnaTema::AyarlardanTemaSecildi() {
    // A setting counts as on only when its trimmed text is exactly "Evet", case included. A
    // std::exception while reading counts as off, so one unreadable setting does not keep the
    // other from being read.
    auto evet = [](uint8_t No) {
        try {
            Variant v;
            AyarDegeriOku(No, v);
            return v.toString().trimmed() == QStringLiteral("Evet");
        } catch (const std::exception&) {
            return false;
        }
    };
    DegisiklikTakibi = evet(43);
    TLYuvarlama = evet(95);
}

namespace {

// TColor holds red in the lowest byte and blue in the third, the reverse of the usual RGB hex
// order: QColor(43, 87, 154) becomes 0x9A572B. Alpha is dropped.
TColor T(const QColor& c) {
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}
QColor Q(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
// Callers repeat a colour in the list to give it more weight in the mix.
QColor Ortalama(const QList<QColor>& Renkler) {
    QList<TColor> l;
    for (const QColor& c : Renkler)
        l << T(c);
    return Q(MURCONST::OrtalamaRenk(l));
}
QColor Ton(const QColor& c, int Miktar) {
    return Q(Donusumler::RenkTonuAyarla(T(c), int16_t(Miktar), false));
}

} // namespace

TTemaSecimi TemaSecimi(const QString& Tema, int TemaStil) {
    TTemaSecimi s;
    // Text longer than three characters is not parsed and gives theme 0, the white skin with the
    // blue accent.
    const int no = Tema.size() > 3 ? 0 : MurvaExpress::MetinTamsayi(Tema);
    s.TemaNo = no;
    static const TSkinAccent vurgular[] = {TSkinAccent::Blue, TSkinAccent::Orange, TSkinAccent::Green,
                                           TSkinAccent::Yellow, TSkinAccent::Purple};
    // The number packs two choices: the block of five picks the skin, the place within it the
    // accent. Theme 7 gives 7 / 5 = 1, Office2013LightGray, and 7 % 5 = 2, green. Reordering
    // either array would change what an existing theme number looks like.
    if (no >= 0 && no <= 14) {
        static const char* const deriler[] = {"Office2013White", "Office2013LightGray", "Office2013DarkGray"};
        s.Deri = QString::fromLatin1(deriler[no / 5]);
        s.Vurgu = vurgular[no % 5];
        s.Sema = QStringLiteral("Colorful");
    } else {
        s.Deri = QStringLiteral("Office2013White");
        s.Vurgu = TSkinAccent::Orange;
        s.Sema = QStringLiteral("White");
    }
    s.Stil = TemaStil == 1   ? TdxRibbonStyle::rs2016Tablet
             : TemaStil == 2 ? TdxRibbonStyle::rs2013
                             : TdxRibbonStyle::rs2016;
    switch (s.Vurgu) {
    case TSkinAccent::Yellow:
        s.A = QColor(234, 165, 62);
        break;
    case TSkinAccent::Blue:
        s.A = QColor(43, 87, 154);
        break;
    case TSkinAccent::Green:
        s.A = QColor(32, 114, 69);
        break;
    case TSkinAccent::Orange:
        s.A = QColor(210, 71, 38);
        break;
    case TSkinAccent::Purple:
        s.A = QColor(128, 56, 123);
        break;
    }
    static const QColor gridRenkleri[] = {{43, 87, 154},  {210, 71, 38}, {32, 114, 69}, {234, 165, 62},
                                          {128, 56, 123}, {37, 76, 134}, {188, 64, 34}, {26, 94, 57},
                                          {231, 154, 39}, {110, 48, 106}};
    // G follows the number, not the accent. Themes 5 to 9 use darker shades of the same accents:
    // theme 7 takes (26, 94, 57) where theme 2 takes (32, 114, 69). Themes 10 to 14 share one dark
    // grey, and a number outside 0 to 14 gets pure blue.
    s.G = no >= 0 && no <= 9     ? gridRenkleri[no]
          : no >= 10 && no <= 14 ? QColor(51, 51, 51)
                                 : QColor(0, 0, 255);
    return s;
}

void TAnaTema::TemayiUygula() {
    // The session's theme counts only while Yonetim() is null or not connected. Otherwise the
    // user's fields decide, and an empty TEMA replaces the session's value with empty text.
    QString tema = Oturum().Kullanici.Tema;
    int stil = 0;
    if (fAna.Yonetim() && fAna.Yonetim()->Connected()) {
        const QList<Variant> k =
            fAna.KullaniciAlanlari({QStringLiteral("TEMA"), QStringLiteral("TEMA_STIL")});
        tema = k[0].isNullOrEmpty() ? QString() : k[0].toString().trimmed();
        stil = k[1].isNullOrEmpty() ? 0 : k[1].toInt();
    }
    const TTemaSecimi s = TemaSecimi(tema, stil);
    // These pointers are used below without a null check, so they must be filled before the first
    // call.
    const TBoyanacaklar& b = Boyanacaklar;
    TemaNo = s.TemaNo;
    fAna.Ribbon()->SetStyle(s.Stil);
    TemaZeminRengi = s.A;
    TemaYazirengi = Qt::white;
    TdxSkinController::Instance().SetSkin(s.Deri, s.Vurgu, s.Sema);
    fAna.Ribbon()->SetColorSchemeName(s.Sema);
    fAna.Ribbon()->SetColorSchemeAccent(s.Vurgu);
    // Both colours come from the skin controller, so they are read only after SetSkin has switched
    // it.
    const QColor C = TdxSkinController::Renk(TSkinRengi::Icerik);
    const QColor E = TdxSkinController::Renk(TSkinRengi::IcerikCiftSatir);
    auto boya = [](QWidget* w, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        // A child widget does not paint its Window colour by default; without this the new palette
        // would not show as its background.
        w->setAutoFillBackground(true);
    };
    boya(&fAna, C);
    boya(b.BaslikCubugu, Ortalama({Ton(s.A, 128), C, C, C}));
    PencereBasligiRengi = Ton(C, -160);
    QPalette bp = b.Baslik->palette();
    bp.setColor(QPalette::WindowText, PencereBasligiRengi);
    b.Baslik->setPalette(bp);
    const uint32_t ters = uint32_t(int64_t(255) - int64_t(T(C)));
    BelirginAlanRengi = Ortalama({Qt::red, Qt::red, Qt::red, Q(ters & 0xFFFFFF)});
    ZorunluAlanRengi = BelirginAlanRengi;
    QPalette yp = b.HizliYardim->palette();
    yp.setColor(QPalette::Base, Ortalama({Qt::white, C, C}));
    b.HizliYardim->setPalette(yp);
    boya(b.DegisiklikUyarisi, s.A);
    b.DegisiklikUyarisi->setProperty("IkazRengi", Ton(TemaZeminRengi, -128));
    auto& st = fGridStili->Styles;
    st.ContentOdd.Color = E;
    // One share of the theme's grid colour to ten of the other row colour, which keeps the banding
    // faint.
    st.ContentEven.Color = Ortalama({s.G, E, E, E, E, E, E, E, E, E, E});
    st.Selection.Color = Ortalama({s.A, E});
    // The yellow accent is too light for white text, so its selected rows are written in black.
    st.Selection.TextColor = s.Vurgu == TSkinAccent::Yellow ? QColor(Qt::black) : QColor(Qt::white);
    st.Inactive.Color = Ortalama({E, E, E, E, s.A});
    st.Inactive.TextColor = TdxSkinController::Renk(TSkinRengi::PasifYazi);
    // Assigned after the last style is set, so that the banded grids get the same colours as the
    // plain ones.
    fGridStiliBanded->Styles = st;
    boya(b.CalismaAlani, C);
    boya(b.FrameAcilmaAlani, C);
    fAna.DurumCubugu()->setSizeGripEnabled(s.Stil == TdxRibbonStyle::rs2013);
    // The status bar takes the accent colour in the 2016 styles; the 2013 style keeps the skin's.
    if (s.Stil != TdxRibbonStyle::rs2013) {
        QPalette p = fAna.DurumCubugu()->palette();
        p.setColor(QPalette::Window, TemaZeminRengi);
        p.setColor(QPalette::WindowText, TemaYazirengi);
        fAna.DurumCubugu()->setPalette(p);
        fAna.DurumCubugu()->setAutoFillBackground(true);
    } else {
        // An empty palette drops the colours set by the branch above, which matters when the user
        // goes from a 2016 style to the 2013 one while the window is open.
        fAna.DurumCubugu()->setPalette(QPalette());
        fAna.DurumCubugu()->setAutoFillBackground(false);
    }
}
