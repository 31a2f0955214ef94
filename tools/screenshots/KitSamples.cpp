// Sample windows of the screen kit's shared pieces: code entry with its pick list.
#include "platform/ui/LayoutControl.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/KodGirisi.h"

using namespace Qt::StringLiterals;

namespace {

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
    auto* ad = new TcxLabel;
    ad->SetCaption(u"IŞIK TİCARET LTD. ŞTİ."_qs);
    g->CreateItem(u"Ünvanı"_qs, ad);
    lc->EndUpdate();
    lc->resize(420, 90);
    return lc;
}

KAVLOR_SAMPLE("kit-kod-secim-listesi") {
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
