#include "ui/controls/XPTheme.h"
#include "core/lib/MURCONST.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A control that counts the theme notices it gets (and may fail on them).
class Alici : public QWidget {
public:
    explicit Alici(QWidget* parent, bool atar = false) : QWidget(parent), fAtar(atar) {}
    int sayi = 0;
    int wparam = -1;

protected:
    bool event(QEvent* e) override {
        if (e->type() == TXPTemaOlayi::Tip()) {
            ++sayi;
            wparam = static_cast<TXPTemaOlayi*>(e)->WParam;
            if (fAtar) throw std::runtime_error("boyama hatası");
            return true;
        }
        return QWidget::event(e);
    }

private:
    bool fAtar;
};

// A window with nested panels: form > a > (b > c, d), and a dialog of the form with one control.
struct Pencereler {
    Alici form{nullptr};
    Alici* a = new Alici(&form);
    Alici* b = new Alici(a);
    Alici* c = new Alici(b);
    Alici* d = new Alici(a, true); // fails on the notice
    Alici* e = new Alici(&form);
    QDialog* dialog = new QDialog(&form);
    Alici* f = new Alici(dialog);
    QList<Alici*> kontroller() const { return {a, b, c, d, e, f}; }
    QList<int> sayilar() const {
        QList<int> s;
        for (Alici* k : kontroller())
            s << k->sayi;
        return s;
    }
};

} // namespace

TEST(XPTheme, BuiltInColours) {
    TXPCustomThemeManager m;
    EXPECT_EQ(m.CurrentTheme(), xptCustom);
    EXPECT_FALSE(m.Apply());
    EXPECT_EQ(m.EditControls().BorderColor, TColor(-1));
    EXPECT_EQ(m.Controls().BorderColor, 0xB99D7Fu);
    EXPECT_EQ(m.Buttons().Border, 0x743C00u);
    EXPECT_EQ(m.Buttons().Active, 0x3CC8FFu);
    EXPECT_EQ(m.GroupPanels().TitleButtonClose, 0x000080u);
    EXPECT_EQ(m.NavigationPanels().TitleCaptionActive, 0xFF8E42u);
    EXPECT_EQ(m.Panels().BkgndLast, 0xEEF3F4u);
    EXPECT_EQ(m.ProgressBars().FillColor3, 0x00FF00u);
    EXPECT_EQ(m.HighLight, 0xFF00000Du);
    EXPECT_EQ(m.HighLightText, 0xFF00000Eu);
    // Group-box titles: the button face of the moment, lighter and darker.
    const TColor yuz = RenkT(QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(m.GroupBoxs().TitleFirst, MURCONST::RenkAcKoyu(yuz, 32, false));
    EXPECT_EQ(m.GroupBoxs().TitleLast, MURCONST::RenkAcKoyu(yuz, -64, false));
    EXPECT_EQ(m.GroupBoxs().BorderColor, m.GroupBoxs().TitleLast);
}

TEST(XPTheme, ThemeChangesRefillAndBroadcastOnceToEveryControl) {
    Pencereler p;
    TXPCustomThemeManager m;
    m.SetCurrentTheme(xptStandart);
    EXPECT_EQ(p.sayilar(), QList<int>({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(p.form.sayi, 0); // windows themselves get nothing
    EXPECT_EQ(p.a->wparam, 63);

    m.Buttons().BtnLast = 0x123456;
    m.SetCurrentTheme(xptBlue); // the same built-in colours again
    EXPECT_EQ(m.Buttons().BtnLast, 0xD7C5C6u);
    EXPECT_EQ(p.sayilar(), QList<int>({2, 2, 2, 2, 2, 2}));
    m.SetCurrentTheme(xptBlue); // unchanged: nothing
    EXPECT_EQ(p.c->sayi, 2);

    m.SetCurrentTheme(xptCustom);
    m.Buttons().BtnLast = 0x123456;
    m.SetApply(true); // applies, keeps the custom colours and reads false again
    EXPECT_FALSE(m.Apply());
    EXPECT_EQ(m.Buttons().BtnLast, 0x123456u);
    EXPECT_EQ(p.sayilar(), QList<int>({4, 4, 4, 4, 4, 4}));
    m.Loaded();
    EXPECT_EQ(p.b->sayi, 5);
    m.SetCurrentTheme(xptStandart);
    m.Loaded(); // only a custom theme is applied after loading
    EXPECT_EQ(p.b->sayi, 6);
}

TEST(XPTheme, CurrentManagerAndGlyphs) {
    TXPCustomThemeManager& varsayilan = XPVarsayilanThemeManager();
    EXPECT_EQ(&XPVarsayilanThemeManager(), &varsayilan);
    {
        TXPCustomThemeManager yeni;
        EXPECT_EQ(XPThemeManager(), &yeni);
    }
    EXPECT_EQ(XPThemeManager(), nullptr); // never a manager that is gone

    struct Beklenen {
        const char* ad;
        QSize boyut;
        int renkler; // the size of the colour table, 0 for direct colour
    };
    for (const Beklenen& b :
         {Beklenen{"XPB_COMBOGLYPH", {10, 28}, 16}, Beklenen{"XPB_CHECKBOX", {13, 156}, 256},
          Beklenen{"XPB_RADIOBUTTON", {13, 104}, 256}, Beklenen{"XPB_GROUPBUTTONALPHA", {18, 90}, 0}}) {
        const QImage img = XPResmi(QString::fromLatin1(b.ad));
        EXPECT_EQ(img.size(), b.boyut) << b.ad;
        if (b.renkler) {
            EXPECT_LE(img.colorCount(), b.renkler) << b.ad;
            EXPECT_EQ(img.format(), QImage::Format_Indexed8) << b.ad;
        }
    }
    const TDib2& grup = XPGlyphleri().GroupButtonAlpha;
    EXPECT_EQ(grup.BitCount(), 24);
    EXPECT_EQ(grup.GlyphCount, 5);
    EXPECT_EQ(grup.GlyphKind, dkndVertical);
    EXPECT_EQ(grup.GlyphSize(), 18);
    EXPECT_TRUE(XPResmi(QStringLiteral("XPB_YOK")).isNull());
}

TEST(XPTheme, DefaultFontAndErrorText) {
    QFont sistem(QStringLiteral("Noto Sans CJK JP"), 9);
    const TXPVarsayilanYazi tr = XPVarsayilanYazi(QLocale::Turkish, sistem);
    EXPECT_EQ(tr.Ad, QStringLiteral("Arial"));
    EXPECT_EQ(tr.Boyut, 8);
    const TXPVarsayilanYazi jp = XPVarsayilanYazi(QLocale::Japanese, sistem);
    EXPECT_EQ(jp.Ad, sistem.family());
    EXPECT_EQ(jp.Boyut, 9);
    EXPECT_EQ(TXPGenelHataDenetimi::Mesaj(), QStringLiteral("Hata: "));
}
