// Sample windows of the editors and the layout control.
#include "platform/data/MemData.h"
#include "platform/ui/EditLookup.h"
#include "platform/ui/LayoutControl.h"
#include "tools/screenshots/Samples.h"

#include <QPainter>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// The style hint lets Qt choose another sans-serif font where Tahoma is not installed. The size
// needs setPointSizeF, as setPointSize takes whole points only.
QFont formFont() {
    QFont f(u"Tahoma"_qs);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.5);
    return f;
}

// Draws a filled circle of 10 pixels in the middle of a 16 pixel square, with 3 pixels left on
// each side. The colour comes from the application's default palette, so the icons follow the
// theme.
QIcon dot(QPalette::ColorRole role) {
    QPixmap pm(16, 16);
    // A new pixmap has undefined content, so it is cleared before the circle is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QPalette().color(role));
    p.drawEllipse(QRectF(3, 3, 10, 10));
    return QIcon(pm);
}

// Returns a data set that lives inside a QObject child of owner. It is destroyed together with
// owner, so the caller must not delete it or use it after owner is gone.
TMemData* sehirler(QObject* owner) {
    // Gives the data set a QObject around it, so that Qt's parent and child ownership can free it.
    struct Holder : QObject {
        TMemData m;
    };
    auto* h = new Holder;
    h->setParent(owner);
    TMemData& m = h->m;
    m.FieldDefs().Add("KODU", ftInteger);
    m.FieldDefs().Add("ADI", ftString, 30);
    // The fields have to be defined before the data set is created, and the rows can only be
    // appended after that.
    m.CreateDataSet();
    // Keys count up from 1 in list order, which makes İstanbul 5. The customer card selects its
    // city by that key, so a city inserted before it changes the selection.
    int k = 1;
    for (const QString& s : {u"Adana"_qs, u"Ankara"_qs, u"Bursa"_qs, u"Çanakkale"_qs, u"İstanbul"_qs,
                             u"İzmir"_qs, u"Şanlıurfa"_qs})
        m.AppendRecord({k++, s});
    // Appending leaves the cursor on the last row, so it is moved back to the start.
    m.First();
    return &m;
}

} // namespace

// Builds the card from nested groups, each editor being configured, given its value and placed in
// a group. The layout changes sit between BeginUpdate and EndUpdate, so the two calls must stay
// paired.
KAVLOR_SAMPLE("editors-cari-kart") {
    RegisterEditors();
    auto* lc = new TdxLayoutControl;
    lc->setFont(formFont());
    lc->setWindowTitle(u"Cari Kart"_qs);
    lc->BeginUpdate();

    auto* kimlik = lc->Items()->CreateGroup(u"Cari Bilgileri"_qs);
    // A horizontal group without caption or border serves only to put its items side by side. The
    // same device is used for the tax, account and contact rows below.
    auto* ust = kimlik->CreateGroup(QString(), ldHorizontal);
    ust->SetShowBorder(false);
    auto* kod = new TcxButtonEdit;
    kod->SetEditValue(u"120.01.001"_qs);
    ust->CreateItem(u"Cari Kodu"_qs, kod);
    auto* tur = new TcxImageComboBox;
    tur->Properties()->Images = {dot(QPalette::Highlight), dot(QPalette::Link), dot(QPalette::Mid)};
    // Each choice has a stored value from 1 to 3 and an image index from 0 to 2 into the list
    // above. SetEditValue takes the stored value, so 1 selects "Alıcı".
    tur->Properties()->Add(u"Alıcı"_qs, 1, 0);
    tur->Properties()->Add(u"Satıcı"_qs, 2, 1);
    tur->Properties()->Add(u"Alıcı ve Satıcı"_qs, 3, 2);
    tur->SetEditValue(1);
    ust->CreateItem(u"Türü"_qs, tur);
    auto* unvan = new TcxTextEdit;
    unvan->SetEditValue(u"Çağlar Ticaret Ltd. Şti."_qs);
    kimlik->CreateItem(u"Ünvanı"_qs, unvan);
    auto* vergi = kimlik->CreateGroup(QString(), ldHorizontal);
    vergi->SetShowBorder(false);
    auto* daire = new TcxComboBox;
    daire->Properties()->Items = {u"Kadıköy"_qs, u"Beyoğlu"_qs, u"Üsküdar"_qs};
    daire->SetEditValue(u"Kadıköy"_qs);
    vergi->CreateItem(u"Vergi Dairesi"_qs, daire);
    auto* vno = new TcxMaskEdit;
    // The mask takes ten digits, as many as the value below has. UpdateMask is called after the
    // mask text is changed and before the value is set.
    vno->Properties()->EditMask = u"0000000000;0;_"_qs;
    vno->UpdateMask();
    vno->SetEditValue(u"2470012345"_qs);
    vergi->CreateItem(u"Vergi No"_qs, vno);

    auto* hesap = lc->Items()->CreateGroup(u"Hesap"_qs, ldHorizontal);
    auto* sol = hesap->CreateGroup(QString());
    sol->SetShowBorder(false);
    auto* limit = new TcxCurrencyEdit;
    // Raw amounts count ten-thousandths, so 12345678900 is 1,234,567.89. The balance label at the
    // bottom shows the same figure as fixed text and does not follow this one.
    limit->SetValue(Currency::fromRaw(12345678900));
    sol->CreateItem(u"Risk Limiti"_qs, limit);
    auto* vade = new TcxSpinEdit;
    vade->SetValue(30);
    sol->CreateItem(u"Vade (Gün)"_qs, vade);
    auto* iskonto = new TcxCalcEdit;
    iskonto->SetEditValue(2.5);
    sol->CreateItem(u"İskonto %"_qs, iskonto);
    auto* sag = hesap->CreateGroup(QString());
    sag->SetShowBorder(false);
    auto* acilis = new TcxDateEdit;
    acilis->SetDate(DateTimeUtils::EncodeDate(2024, 3, 5));
    sag->CreateItem(u"Açılış Tarihi"_qs, acilis);
    auto* saat = new TcxTimeEdit;
    saat->SetTime(DateTimeUtils::EncodeTime(9, 30, 0, 0));
    sag->CreateItem(u"Arama Saati"_qs, saat);
    auto* sehir = new TcxLookupComboBox;
    // The list data belongs to lc and so lasts as long as the editor that reads it. The value 5 is
    // matched against KODU, while the text shown comes from ADI.
    sehir->Properties()->ListSource = sehirler(lc);
    sehir->Properties()->KeyFieldNames = u"KODU"_qs;
    sehir->Properties()->ListFieldNames = u"ADI"_qs;
    sehir->SetEditValue(5);
    sag->CreateItem(u"Şehir"_qs, sehir);

    // In a tabbed group each child group becomes a page, with its caption on the tab.
    auto* tabs = lc->Items()->CreateGroup(QString(), ldTabbed);
    auto* iletisim = tabs->CreateGroup(u"İletişim"_qs);
    auto* tel = new TcxMaskEdit;
    // The 0 between the semicolons means that the brackets and spaces are not part of the value.
    // The value is therefore given as ten bare digits, three for the area code and seven for the
    // number.
    tel->Properties()->EditMask = u"!\\(999\\) 000 00 00;0;_"_qs;
    tel->UpdateMask();
    tel->SetEditValue(u"2165550011"_qs);
    iletisim->CreateItem(u"Telefon"_qs, tel);
    auto* web = new TcxHyperLinkEdit;
    web->SetEditValue(u"www.caglarticaret.com.tr"_qs);
    iletisim->CreateItem(u"Web"_qs, web);
    auto* ayar = iletisim->CreateGroup(QString(), ldHorizontal);
    ayar->SetShowBorder(false);
    auto* efatura = new TcxCheckBox;
    efatura->Properties()->Caption = u"e-Fatura mükellefi"_qs;
    efatura->SetChecked(true);
    // The check box carries its own caption, so the layout item gets none.
    ayar->CreateItem(QString(), efatura);
    auto* gonder = new TcxRadioGroup;
    gonder->Properties()->Columns = 2;
    gonder->Properties()->Items = {{u"E-posta"_qs, {}}, {u"Posta"_qs, {}}};
    // The radio buttons are refreshed from Items before one of them is selected by its index.
    gonder->UpdateItems();
    gonder->SetItemIndex(0);
    ayar->CreateItem(u"Ekstre"_qs, gonder);
    auto* notlar = tabs->CreateGroup(u"Notlar"_qs);
    auto* memo = new TcxMemo;
    notlar->CreateItem(QString(), memo);
    memo->SetLines({u"Ödemeler ayın 15'inde yapılır."_qs});

    auto* durum = new TcxLabel;
    durum->SetCaption(u"Bakiye: 1.234.567,89 TL (B)"_qs);
    // The alignment belongs to the layout item that CreateItem returns, not to the label.
    lc->Items()->CreateItem(QString(), durum)->AlignHorz = ahRight;
    lc->EndUpdate();
    lc->resize(560, 470);
    return lc;
}

KAVLOR_SAMPLE("editors-validation") {
    auto* lc = new TdxLayoutControl;
    lc->setFont(formFont());
    lc->BeginUpdate();
    auto* g = lc->Items()->CreateGroup(u"Fiş Satırı"_qs);
    auto* tutar = new TcxCurrencyEdit;
    // Set before the amount is given at the end of the sample, so that the option already applies
    // when the value arrives.
    tutar->Properties()->ValidationOptions.ShowErrorIcon = true;
    g->CreateItem(u"Tutar"_qs, tutar);
    auto* tarih = new TcxDateEdit;
    tarih->SetDate(DateTimeUtils::EncodeDate(2024, 12, 31));
    g->CreateItem(u"Tarih"_qs, tarih);
    auto* aciklama = new TcxRichEdit;
    aciklama->SetEditValue(u"<b>Kasa</b> tahsilatı, <i>Çağlar Ticaret</i>"_qs);
    aciklama->setFixedHeight(60);
    g->CreateItem(u"Açıklama"_qs, aciklama);
    lc->EndUpdate();
    // Raw -9876543210 is -987,654.321, a negative amount with three decimals. It is set once the
    // layout is complete.
    tutar->SetEditValue(Variant(Currency::fromRaw(-9876543210)));
    lc->resize(380, 200);
    return lc;
}

// The telephone, identity-number and tax-number masks the main window puts on fields named "…_TF",
// "…_TC" and "…_VN".
KAVLOR_SAMPLE("editors-field-masks") {
    auto* lc = new TdxLayoutControl;
    lc->setFont(formFont());
    lc->BeginUpdate();
    auto* g = lc->Items()->CreateGroup(u"İletişim ve Kimlik"_qs);
    // Captions and values are UTF-16 because of the Turkish letters, while the masks are plain
    // ASCII. The masks take 10, 11 and 10 digits, and the values are written with their
    // separators, unlike the bare digits used on the customer card.
    const struct {
        const char16_t* Baslik;
        const char* Maske;
        const char16_t* Deger;
    } alanlar[] = {
        {u"Cep Telefonu", "\\d\\d\\d' '-' ' \\d\\d\\d ' ' \\d\\d ' ' \\d\\d", u"532 - 123 45 67"},
        {u"T.C. Kimlik No", "\\d\\d\\d\\d ' ' \\d\\d\\d\\d ' ' \\d\\d\\d", u"1234 5678 901"},
        {u"Vergi No", "\\d\\d\\d ' ' \\d\\d\\d ' ' \\d\\d\\d\\d", u""},
    };
    for (const auto& a : alanlar) {
        auto* e = new TcxMaskEdit;
        // The mask kind decides how the mask text is read, here as a regular expression where \d
        // is one digit. Both are set before UpdateMask.
        e->Properties()->MaskKind = emkRegExprEx;
        e->Properties()->EditMask = QString::fromLatin1(a.Maske);
        e->UpdateMask();
        // Tests the first character, which is zero for an empty text. Such a field gets no value
        // at all, and the picture shows the bare editor.
        if (*a.Deger) e->SetEditValue(Variant(QString::fromUtf16(a.Deger)));
        g->CreateItem(QString::fromUtf16(a.Baslik), e);
    }
    lc->EndUpdate();
    lc->resize(360, 140);
    return lc;
}
