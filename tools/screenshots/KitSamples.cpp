// Sample windows of the screen kit's shared pieces: code entry with its pick list.
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "platform/ui/LayoutControl.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/KodGirisi.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds three windows from the shared entry pieces: a code editor beside its title, the pick list
// for codes, and a document's header and bottom panels. All three take their font from formFont,
// which sets it on the top window so that child widgets can inherit it. It asks for a sans-serif
// substitute where Tahoma is not installed, and uses setPointSizeF because 8.5 is not a whole
// number.
QFont formFont() {
    QFont f(u"Tahoma"_qs);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.5);
    return f;
}

} // namespace

KAVLOR_SAMPLE("kit-kod-girisi") {
    auto* lc = new TdxLayoutControl;
    lc->setFont(formFont());
    lc->setWindowTitle(u"Kod Girişi"_qs);
    lc->BeginUpdate();
    auto* g = lc->Items()->CreateGroup(u"Cari Hesap"_qs);
    auto* kod = new KodGirisi::TvxKodEdit;
    kod->SetEditValue(u"C001"_qs);
    g->CreateItem(u"Cari Hesap"_qs, kod);
    // The title is typed in by hand, and nothing here links this label to the code editor, so
    // changing the code means changing the caption too.
    auto* ad = new TcxLabel;
    ad->SetCaption(u"IŞIK TİCARET LTD. ŞTİ."_qs);
    g->CreateItem(u"Ünvanı"_qs, ad);
    lc->EndUpdate();
    lc->resize(420, 90);
    return lc;
}

KAVLOR_SAMPLE("kit-kod-secim-listesi") {
    // The strings of a row follow the order of the three headings, so a new heading needs a value
    // at the same place in the four rows.
    auto* d = new KodGirisi::TKodSecimListesi(u"CARİ HESAPLAR"_qs,
                                              {u"KODU"_qs, u"ÜNVANI"_qs, u"FİRMA YETKİLİSİ"_qs},
                                              {{u"C001"_qs, u"IŞIK TİCARET LTD. ŞTİ."_qs, u"Ayşe Işık"_qs},
                                               {u"C002"_qs, u"O'NEIL GIDA A.Ş."_qs, u"Mehmet Öz"_qs},
                                               {u"C003"_qs, u"IŞIKLAR YAPI"_qs, u"Çağrı Şen"_qs},
                                               {u"C004"_qs, u"DENİZ TEKSTİL"_qs, u"İpek Uğur"_qs}});
    d->setFont(formFont());
    d->SetAramaMetni(u"ış"_qs);
    return d;
}

KAVLOR_SAMPLE("kit-islem-baslik") {
    auto* w = new QWidget;
    w->setFont(formFont());
    w->setWindowTitle(u"Fiş Başlığı"_qs);
    auto* l = new QVBoxLayout(w);
    auto* baslik = new IslemBaslik::TFrameBaslik(w);
    auto* alt = new IslemBaslik::TFrameAltPanel(w);
    l->addWidget(baslik);
    // The stretch takes the spare height, keeping the header at the top and the panel at the
    // bottom.
    l->addStretch();
    l->addWidget(alt);
    baslik->Belge->aTarih->SetDate(DateTimeUtils::EncodeDate(2024, 3, 10));
    baslik->Belge->aBelgeNo->SetEditValue(u"A 000012"_qs);
    baslik->Belge->AlanlariGizleGoster(13);
    baslik->Cari->aCariKodu->SetEditValue(u"120 01 001"_qs);
    baslik->Cari->aCariUnvani->SetCaption(u"IŞIK TİCARET LTD. ŞTİ."_qs);
    baslik->Cari->aAdresi->SetCaption(u"Atatürk Cd. No 5\r\nKadıköy/İSTANBUL  Kadıköy   1234567890"_qs);
    baslik->Doviz->aOrjinalDoviz->SetItemIndex(0);
    baslik->Doviz->aDovizCinsi->SetItemIndex(0);
    // Index 1 is the second entry, so the report currency differs from the document currency at
    // index 0; the rates below follow suit, 32.5412 against 1.0.
    baslik->Doviz->aDovizCinsiRapor->SetItemIndex(1);
    baslik->Doviz->aDovizKuru->SetEditValue(1.0);
    baslik->Doviz->aDovizKuruRapor->SetEditValue(32.5412);
    w->resize(1200, 330);
    return w;
}
