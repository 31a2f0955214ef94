// Sample windows of the framework's date range and lookups.
#include "platform/data/MemData.h"
#include "platform/ui/LayoutControl.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/VxFilterHesapKodu.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace MurvaExpress;

namespace {

// Builds one filter panel with two date ranges, an account lookup with its name label, and a date
// editor. The lookup reads an in-memory table made by hesaplar and tied to the layout control's
// lifetime. The working year, a global, is set to 2024 before the controls are made and put to 0
// before the window is returned, so code that reads it later sees 0.
QFont formFont() {
    QFont f(u"Tahoma"_qs);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.5);
    return f;
}

// Returns the address of a member inside Holder, a QObject child of owner. The table therefore
// lives as long as owner, and the caller must not delete the pointer.
TvxMemData* hesaplar(QObject* owner) {
    struct Holder : QObject {
        TvxMemData m;
    };
    auto* h = new Holder;
    h->setParent(owner);
    TvxMemData& m = h->m;
    m.FieldDefs().Add("HesapKodu", ftString, 20);
    m.FieldDefs().Add("HesapAdi", ftString, 60);
    // The fields must be defined before the data set is created, and the records added after it.
    // Their values follow the field order, code first and then name.
    m.CreateDataSet();
    m.AppendRecord({u"100 01"_qs, u"MERKEZ KASASI"_qs});
    m.AppendRecord({u"102 01"_qs, u"İŞ BANKASI İSTANBUL ŞUBESİ"_qs});
    m.AppendRecord({u"120 01"_qs, u"ÇAĞLAR TİCARET LTD. ŞTİ."_qs});
    m.AppendRecord({u"320 01"_qs, u"IRMAK GIDA A.Ş."_qs});
    return &m;
}

} // namespace

KAVLOR_SAMPLE("lookup-tarih-hesap") {
    CalisilanYil = 2024;
    auto* lc = new TdxLayoutControl;
    lc->setFont(formFont());
    lc->setWindowTitle(u"Hesap Ekstresi"_qs);
    lc->BeginUpdate();
    auto* grup = lc->Items()->CreateGroup(u"Süzgeç"_qs);
    auto* aralik = new TvxTarihAraligi;
    // The period kind is set before the value, because 2 means February only when the range counts
    // in months.
    aralik->SetDonem(tadAylar);
    aralik->SetEditValue(2); // Şubat
    grup->CreateItem(u"Dönem"_qs, aralik);
    auto* ozel = new TvxTarihAraligi;
    ozel->SetStil(tasYatay);
    ozel->SetTarihAraligi(
        {24, DateTimeUtils::EncodeDate(2024, 3, 1), DateTimeUtils::EncodeDate(2024, 3, 31)});
    grup->CreateItem(u"Özel Aralık"_qs, ozel);
    auto* hesap = new TvxFilterHesapKodu;
    hesap->Properties()->ListSource = hesaplar(lc);
    hesap->Properties()->KeyFieldNames = u"HesapKodu"_qs;
    hesap->Properties()->ListFieldNames = u"HesapKodu;HesapAdi"_qs;
    hesap->Properties()->SetHesapAcmaOtomatik(true);
    hesap->UpdateButtons();
    auto* ad = new TvxLabel;
    hesap->Properties()->AciklamaAlanAdi = u"HesapAdi"_qs;
    hesap->Properties()->SetAciklamaAlani(ad);
    // The value comes last, after the source, key field and description label are in place. It is
    // the key of the third record, whose HesapAdi is ÇAĞLAR TİCARET LTD. ŞTİ.; the label gets no
    // caption by hand.
    hesap->SetEditValue(u"120 01"_qs);
    grup->CreateItem(u"Hesap Kodu"_qs, hesap);
    grup->CreateItem(u"Hesap Adı"_qs, ad);
    auto* tarih = new TvxDateEdit;
    // 29 February is a valid date here because 2024 is a leap year.
    tarih->SetDate(DateTimeUtils::EncodeDate(2024, 2, 29));
    grup->CreateItem(u"Evrak Tarihi"_qs, tarih);
    lc->EndUpdate();
    lc->resize(500, 200);
    CalisilanYil = 0;
    return lc;
}
