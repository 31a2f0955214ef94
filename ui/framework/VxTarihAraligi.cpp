/*
 * Offers a list of named periods beside two date editors and keeps the dates in step with the
 * chosen period. A change in the combo runs TarihleriHesapla, which writes the dates, locks or
 * frees the date editors and reports through OnChange; CalismaDoneminiGuncelle handles the periods
 * that follow the working year or the system clock. Dates written by the code go through TarihYaz,
 * which raises fKilit so that the editors' own change handlers stay silent. The numeric item
 * values, not the period enum, identify a choice, since one period can cover several items.
 */
#include "ui/framework/VxTarihAraligi.h"

#include "core/lib/Donusumler.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/Olcek.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

using namespace DateTimeUtils;

namespace MurvaExpress {

// ---- the date range ----------------------------------------------------------------------------

namespace {

// Deger is what the combo stores and what the calculations switch on. Donem groups items: the
// twelve months share tadAylar, so it alone cannot tell January from May.
struct TDonemOgesi {
    TvxTarihAraligiDonemi Donem;
    int Deger;
    const char* Baslik;
};

// The items in the order the combo offers them.
constexpr std::array<TDonemOgesi, 38> DonemOgeleri{{
    {tadTumKayitlar, 20, "Tüm Kayıtlar"},
    {tadCalisilanYil, 23, "Çalışılan Yıl"},
    {tadCalisilanAyaKadar, 22, "Çalışılan Ay'a Kadar"},
    {tadCalismaDonemi, 35, "Çalışma Dönemi"},
    {tadBuguneKadar, 21, "Bugün'e Kadar"},
    {tadBulundugumuzAy, 46, "Bulunduğumuz Ay"},
    {tadSistemTarihi, 47, "Sistem Tarihi"},
    {tadOzelTarih, 24, "Özel Tarih Aralığı"},
    {tadAylar, 1, "Ocak"},
    {tadAylar, 2, "Şubat"},
    {tadAylar, 3, "Mart"},
    {tadAylar, 4, "Nisan"},
    {tadAylar, 5, "Mayıs"},
    {tadAylar, 6, "Haziran"},
    {tadAylar, 7, "Temmuz"},
    {tadAylar, 8, "Ağustos"},
    {tadAylar, 9, "Eylül"},
    {tadAylar, 10, "Ekim"},
    {tadAylar, 11, "Kasım"},
    {tadAylar, 12, "Aralık"},
    {tadUcAylar, 31, "Ocak-Mart"},
    {tadUcAylar, 32, "Nisan-Haziran"},
    {tadUcAylar, 33, "Temmuz-Eylül"},
    {tadUcAylar, 34, "Ekim-Aralık"},
    {tadGecenYil, 36, "Geçen Yıl"},
    {tadGelecekYil, 37, "Gelecek Yıl"},
    {tadSonIkiYil, 38, "Son İki Yıl"},
    {tadCalisilanYilveSonrasi, 39, "Çalışılan Yıl ve Sonrası"},
    {tadBugun, 40, "Bugün"},
    {tadSon7Gun, 41, "Son 7 Gün"},
    {tadSon15Gun, 42, "Son 15 Gün"},
    {tadSon30Gun, 43, "Son 30 Gün"},
    {tadSonUcAy, 44, "Son Üç Ay"},
    {tadSonAltiAy, 45, "Son Altı Ay"},
    {tadUcAylarYilBasindan, 48, "1.Dönem (Ocak-Mart)"},
    {tadUcAylarYilBasindan, 49, "2.Dönem (Ocak-Haziran)"},
    {tadUcAylarYilBasindan, 50, "3.Dönem (Ocak-Eylül)"},
    {tadUcAylarYilBasindan, 51, "4.Dönem (Ocak-Aralık)"},
}};

// The working year of the range: CalisilanYil once set, else the year of the system date.
int RangeYili() {
    return CalisilanYil > 1899 ? CalisilanYil : SistemYili();
}

TDateTime AyBasi(int y, int m) {
    return EncodeDate(y, m, 1);
}
TDateTime AySonu(int y, int m) {
    return EncodeDate(y, m, DaysInMonth(y, m));
}
// The first day of the month n months before (negative: after) that of the date.
TDateTime AyOncesiBasi(TDateTime t, int n) {
    int y, m, d;
    DecodeDate(t, y, m, d);
    // Months are counted from year 0 so that going back crosses the year by itself. Three months
    // before February 2024: 2024 * 12 + 1 - 3 = 24286, which divides into year 2023 with remainder
    // 10, giving November 2023.
    int ay = y * 12 + (m - 1) - n;
    return AyBasi(ay / 12, ay % 12 + 1);
}
// The last moment of the day: rows kept with a time of day stay inside the range.
TDateTime GunSonu(TDateTime t) {
    // One millisecond before the next midnight, that is 23:59:59.999 of the same day.
    return FromMilliseconds(ToMilliseconds(DateOf(t)) + MillisecondsPerDay - 1);
}

// The range a month, quarter or year-start item gives in year y; false for other items.
bool DonemAraligi(int deger, int y, TDateTime& bas, TDateTime& bit) {
    if (deger >= 1 && deger <= 12) {
        bas = AyBasi(y, deger);
        bit = AySonu(y, deger);
    } else if (deger >= 31 && deger <= 34) {
        // Item 33 gives (33 - 31) * 3 + 1 = 7, so the quarter runs from 1 July to the end of
        // September.
        const int ilk = (deger - 31) * 3 + 1;
        bas = AyBasi(y, ilk);
        bit = AySonu(y, ilk + 2);
    } else if (deger >= 48 && deger <= 51) {
        bas = AyBasi(y, 1);
        // These ranges grow from January: item 50 ends in month (50 - 47) * 3 = 9.
        bit = AySonu(y, (deger - 47) * 3);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Returns the first item of the period in table order, so tadAylar gives 1 (January) and
// tadUcAylar gives 31. A period without an item falls back to 20, all records.
int TvxTarihAraligi::DonemDegeri(TvxTarihAraligiDonemi Donem) {
    for (const auto& o : DonemOgeleri)
        if (o.Donem == Donem) return o.Deger;
    return 20;
}

TvxTarihAraligi::TvxTarihAraligi(QWidget* AOwner) : QWidget(AOwner) {
    fDonemler = {tadTumKayitlar,  tadCalisilanAyaKadar, tadBuguneKadar,
                 tadCalisilanYil, tadOzelTarih,         tadAylar};
    setFocusPolicy(Qt::NoFocus);
    fDonem = new TvxImageComboBox(this);
    fDonem->Properties()->DropDownRows = 20;
    fDonem->Properties()->ImmediatePost = true;
    connect(fDonem, &TcxCustomEdit::editValueChanged, this, [this] { TarihleriHesapla(); });
    for (TvxDateEdit** e : {&fBaslangic, &fBitis}) {
        *e = new TvxDateEdit(this);
        (*e)->hide();
        // Reports a date the user changed; while fKilit is raised the change comes from TarihYaz
        // and stays silent.
        connect(*e, &TcxCustomEdit::editValueChanged, this, [this] {
            if (fKilit == 0) DegisiklikBildir();
        });
    }
    GorunumuAyarla();
    // Comes last because it selects the first item, whose calculation writes into both date
    // editors.
    SetDonemler(fDonemler);
}

TvxTarihAraligi::~TvxTarihAraligi() = default;

void TvxTarihAraligi::SetStil(TvxTarihAraligiStili Value) {
    if (Value == fStil) return;
    fStil = Value;
    GorunumuAyarla();
}

void TvxTarihAraligi::SetTarihGenisligi(int Value) {
    fTarihGenisligi = Value;
    GorunumuAyarla();
}

void TvxTarihAraligi::SetBosluk(int Value) {
    fBosluk = Value;
    GorunumuAyarla();
}

// The items follow the order of DonemOgeleri, whatever order the given set has. A rebuild selects
// the first item again and does not keep the earlier choice; if no item fits, the list is empty
// and the dates stay as they were.
void TvxTarihAraligi::SetDonemler(const TvxTarihAraligiDonemleri& Value) {
    fDonemler = Value;
    auto* p = fDonem->Properties();
    p->Items.clear();
    for (const auto& o : DonemOgeleri)
        if (fDonemler.contains(o.Donem)) p->Add(QString::fromUtf8(o.Baslik), Variant(o.Deger));
    fDonem->SetProperties(*p);
    if (!p->Items.isEmpty()) {
        // A list rebuilt with the same first item still computes its dates.
        const bool ayni = fDonem->EditValue() == p->Items.first().Value;
        fDonem->SetItemIndex(0);
        if (ayni) TarihleriHesapla();
    }
}

// 0 stands for no choice; no item of the table uses it, and GetDonem reads it as tadTumKayitlar.
int TvxTarihAraligi::Deger() const {
    return fDonem->EditValue().isNullOrEmpty() ? 0 : Donusumler::VarTamsayiMetinden(fDonem->EditValue());
}

TvxTarihAraligiDonemi TvxTarihAraligi::GetDonem() const {
    const int d = Deger();
    for (const auto& o : DonemOgeleri)
        if (o.Deger == d) return o.Donem;
    return tadTumKayitlar;
}

void TvxTarihAraligi::SetDonem(TvxTarihAraligiDonemi Value) {
    fDonem->SetEditValue(Variant(DonemDegeri(Value)));
}

TDateTime TvxTarihAraligi::GetBaslangic() const {
    return fBaslangic ? fBaslangic->Date() : TDateTime();
}

TDateTime TvxTarihAraligi::GetBitis() const {
    return fBitis ? fBitis->Date() : TDateTime();
}

// Ignored unless the custom range is chosen, because the other periods determine their dates
// themselves. The write goes through TarihYaz, so OnChange is not run for it.
void TvxTarihAraligi::SetBaslangic(TDateTime Value) {
    if (GetDonem() == tadOzelTarih) TarihYaz(fBaslangic, Value);
}

void TvxTarihAraligi::SetBitis(TDateTime Value) {
    if (GetDonem() == tadOzelTarih) TarihYaz(fBitis, Value);
}

TvxTarihAraligiDegeri TvxTarihAraligi::GetTarihAraligi() const {
    return {Deger(), GetBaslangic(), GetBitis()};
}

void TvxTarihAraligi::SetTarihAraligi(const TvxTarihAraligiDegeri& Value) {
    // The period goes first: choosing 24 empties both dates, which would wipe out values written
    // earlier. For other periods the given dates are ignored and calculated anew.
    fDonem->SetEditValue(Variant(Value.Donemi));
    if (Value.Donemi == 24) {
        TarihYaz(fBaslangic, Value.Baslangic);
        TarihYaz(fBitis, Value.Bitis);
    }
}

bool TvxTarihAraligi::Modified() const {
    return fDonem->EditModified() || fBaslangic->EditModified() || fBitis->EditModified();
}

void TvxTarihAraligi::SetModified(bool Value) {
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(fDonem), static_cast<TcxCustomEdit*>(fBaslangic),
                             static_cast<TcxCustomEdit*>(fBitis)})
        e->SetModified(Value);
}

int TvxTarihAraligi::ItemIndex() const {
    return fDonem->ItemIndex();
}

void TvxTarihAraligi::SetItemIndex(int Value) {
    fDonem->SetItemIndex(Value);
}

Variant TvxTarihAraligi::EditValue() const {
    return fDonem->EditValue();
}

void TvxTarihAraligi::SetEditValue(const Variant& Value) {
    fDonem->SetEditValue(Value);
}

QString TvxTarihAraligi::DisplayText() const {
    const int i = fDonem->ItemIndex();
    return i >= 0 ? fDonem->Properties()->Items[i].Description : QString();
}

void TvxTarihAraligi::TarihYaz(TvxDateEdit* Editor, TDateTime Deger) {
    if (!Editor) return;
    // A counter rather than a flag, because TarihleriHesapla holds the lock while it calls this
    // method; a flag would be released by the first inner write.
    ++fKilit;
    Editor->SetDate(Deger);
    --fKilit;
}

void TvxTarihAraligi::EditorlerEtkin(bool Deger) {
    fBaslangic->setEnabled(Deger);
    fBitis->setEnabled(Deger);
}

void TvxTarihAraligi::DegisiklikBildir() {
    if (OnChange) OnChange(this);
}

// Periods fall into three groups: those settled in this switch, the month and quarter items
// resolved by DonemAraligi, and the rest, whose dates CalismaDoneminiGuncelle writes.
void TvxTarihAraligi::TarihleriHesapla() {
    ++fKilit;
    const int d = Deger();
    const int y = RangeYili();
    switch (d) {
    case 20:
        TarihYaz(fBaslangic, {});
        TarihYaz(fBitis, {});
        break;
    case 21:
        TarihYaz(fBaslangic, EncodeDate(y, 1, 1));
        TarihYaz(fBitis, SistemTarihi());
        break;
    case 46: {
        // Follows the system clock and not the working year. With working year 2023 and a clock in
        // March 2024 this gives March 2024, while item 35 stays in 2023.
        const TDateTime bas = AyOncesiBasi(SistemZamani(), 0);
        int yy, mm, dd;
        DecodeDate(bas, yy, mm, dd);
        TarihYaz(fBaslangic, bas);
        TarihYaz(fBitis, AySonu(yy, mm));
        break;
    }
    case 47:
        TarihYaz(fBaslangic, SistemTarihi());
        TarihYaz(fBitis, SistemTarihi());
        break;
    case 24:
        TarihYaz(fBaslangic, {});
        TarihYaz(fBitis, {});
        // The custom range is the one choice that frees the date editors; it starts with both
        // dates empty.
        EditorlerEtkin(true);
        break;
    default:
        break;
    }
    // Covers the items outside DonemAraligi; 24 is left out on purpose of the range test, and
    // months, quarters and year-start items are locked just below.
    if (d == 0 || (d >= 20 && d <= 23) || (d >= 35 && d <= 47)) EditorlerEtkin(false);
    TDateTime bas, bit;
    if (DonemAraligi(d, y, bas, bit)) {
        EditorlerEtkin(false);
        TarihYaz(fBaslangic, bas);
        TarihYaz(fBitis, bit);
    }
    CalismaDoneminiGuncelle();
    --fKilit;
    // Runs even when the new period gives the same dates, since the choice itself has changed.
    // DegisiklikBildir does not look at fKilit; that test sits in the date editors' handlers.
    DegisiklikBildir();
}

// Reads the working year and the clock anew, so calling it after either has moved shifts the range
// without a new choice in the combo. Items 20, 21, 24, 46 and 47 reach the default branch and keep
// their dates.
void TvxTarihAraligi::CalismaDoneminiGuncelle() {
    const int y = RangeYili();
    const int m = SistemAyi();
    const TDateTime simdi = SistemZamani();
    TDateTime bas, bit;
    const int d = Deger();
    switch (d) {
    case 35:
        bas = AyBasi(y, m);
        bit = AySonu(y, m);
        break;
    case 22:
        bas = AyBasi(y, 1);
        bit = AySonu(y, m);
        break;
    case 23:
        bas = AyBasi(y, 1);
        bit = AySonu(y, 12);
        break;
    case 36:
        bas = AyBasi(y - 1, 1);
        bit = AySonu(y - 1, 12);
        break;
    case 37:
        bas = AyBasi(y + 1, 1);
        bit = AySonu(y + 1, 12);
        break;
    case 38:
        bas = AyBasi(y - 1, 1);
        bit = AySonu(y, 12);
        break;
    case 39:
        // The end keeps its default value, the same empty date that all records uses, so the range
        // has no upper limit.
        bas = AyBasi(y, 1);
        break;
    // Whole days: a row dated the first or the last day, with or without a time, is inside.
    case 40:
        bas = DateOf(simdi);
        bit = GunSonu(simdi);
        break;
    case 41:
    case 42:
    case 43:
        // Today counts as one of the days, hence one less than the name says: on 10 May the last 7
        // days start on 4 May.
        bas = DateOf(simdi) - (d == 41 ? 6 : d == 42 ? 14 : 29);
        bit = GunSonu(simdi);
        break;
    case 44:
    case 45: {
        // The current month is included and runs to its end: in May 2024 the last three months are
        // 1 March to 31 May.
        bas = AyOncesiBasi(simdi, d == 44 ? 2 : 5);
        const TDateTime buAy = AyOncesiBasi(simdi, 0);
        int yy, mm, dd;
        DecodeDate(buAy, yy, mm, dd);
        bit = AySonu(yy, mm);
        break;
    }
    default:
        if (!DonemAraligi(d, y, bas, bit)) return;
    }
    // Month and quarter items arriving from TarihleriHesapla normally stop here, as their dates
    // were written just before.
    if (bas == GetBaslangic() && bit == GetBitis()) return;
    if (bas != GetBaslangic()) TarihYaz(fBaslangic, bas);
    if (bit != GetBitis()) TarihYaz(fBitis, bit);
    DegisiklikBildir();
}

void TvxTarihAraligi::GorunumuAyarla() {
    // Placing the editors and fixing the size can lead back here through a layout; the flag ends
    // such a nested call at once.
    if (fDuzenleniyor || !fDonem || !fBaslangic || !fBitis) return;
    fDuzenleniyor = true;
    int g = fBosluk;
    if (auto* lc = qobject_cast<TdxLayoutControl*>(parentWidget())) g = lc->ItemOffset;
    int c = g;
    // The gap is the offset plus 45 percent in whole numbers: an offset of 10 gives 14.
    c += c * 45 / 100;
    // Never narrower than a date and the editor's drop-down button need in the font in use.
    const int enAz = fBaslangic->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 30;
    const int w = std::max(Olcek::Olcekle(fTarihGenisligi), enAz);
    const int h = fDonem->sizeHint().height();
    int genislik = 0, yukseklik = 0;
    switch (fStil) {
    case tasNormal:
        // The combo spans both dates. With w 100, c 14 and h 24 it is 214 wide, the dates start at
        // y 38 and the whole is 62 high.
        fDonem->setGeometry(0, 0, c + 2 * w, h);
        fBaslangic->setGeometry(0, c + h, w, h);
        fBitis->setGeometry(w + c, c + h, w, h);
        genislik = c + 2 * w;
        yukseklik = c + 2 * h;
        break;
    case tasDikey:
        fDonem->setGeometry(0, 0, int(1.5 * w), h);
        fBaslangic->setGeometry(0, c + h, int(1.5 * w), h);
        fBitis->setGeometry(0, 2 * (c + h), int(1.5 * w), h);
        genislik = int(1.5 * w);
        yukseklik = 2 * c + 3 * h;
        break;
    case tasYatay:
        fDonem->setGeometry(0, 0, c + int(1.5 * w), h);
        fBaslangic->setGeometry(c + int(1.5 * w) + c, 0, w, h);
        // QRect::right() is the last column inside the rectangle, so 1 is added to reach the edge.
        fBitis->setGeometry(fBaslangic->geometry().right() + 1 + c, 0, w, h);
        genislik = fBitis->geometry().right() + 1;
        yukseklik = h;
        break;
    case tasDonem:
        fDonem->setGeometry(0, 0, w, h);
        genislik = w;
        yukseklik = h;
        break;
    }
    // In the period-only style the dates are hidden but still calculated, so GetBaslangic and
    // GetBitis keep working.
    fBaslangic->setVisible(fStil != tasDonem);
    fBitis->setVisible(fStil != tasDonem);
    setFixedSize(genislik, yukseklik);
    fDuzenleniyor = false;
}

} // namespace MurvaExpress
