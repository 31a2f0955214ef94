/*
 * Shared helpers for screens that list account movements: they fill grid rows, number them with
 * running balances, tint marked rows and build the filter groups. Columns are found by a screen's
 * prefix plus a fixed suffix, so a grid has to use these suffixes. Balances depend on the order of
 * the rows shown, which is why BakiyeleriIzle ties the calculation to the grid's arranging.
 * SatirBelgesiniAc opens a document from the identifiers that HareketHucreleriniYaz put in the
 * row.
 */
#include "modules/finance/screens/HesapHareketGridi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/types/Variant.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaFrames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSet>

namespace HesapHareketGridi {

// Looks the indexes up once so that filling many rows needs no search by name. Every column must
// exist, since its index is read directly, and the list must keep the member order of
// THareketSutunlari. Only the rate column's suffix varies by screen, hence KurAlani.
THareketSutunlari HareketSutunlariniBul(TcxGridTableView* g, const QString& Onek, const char* KurAlani) {
    const auto c = [&](const char* Ad) { return g->ColumnByName(Onek + QLatin1String(Ad))->Index(); };
    return {c("Koyu"),         c("Tarih"),       c("Aciklama"), c("Borc"),         c("Alacak"),
            c("BorcDoviz"),    c("AlacakDoviz"), c("IslemID"),  c("IslemTurKodu"), c("IslemTurAdi"),
            c("Vadesi"),       c("BelgeNo"),     c("CariKod"),  c("DovizCinsi"),   c(KurAlani),
            c("OrjinalBelge"), c("Entegre")};
}

// Writes one movement into record i, which must already exist in the grid. An amount flagged in
// BosTutar is left blank, so an empty amount stays distinct from a zero; the flags run debit,
// credit, foreign debit, foreign credit.
void HareketHucreleriniYaz(TcxGridTableView* g, int i, const HesapHareketleri::THareketSatiri& s,
                           const THareketSutunlari& c) {
    const auto para = [](bool Bos, Currency t) { return Bos ? Variant::null() : Variant(t); };
    const auto gun = [](const QDate& d) {
        return d.isValid() ? Variant(TDateTime::fromQDate(d)) : Variant::null();
    };
    g->SetValue(i, c.Koyu, Variant(s.Devir));
    g->SetValue(i, c.Tarih, gun(s.Tarih));
    g->SetValue(i, c.Aciklama, Variant(s.Aciklama));
    g->SetValue(i, c.Borc, para(s.BosTutar[0], s.Tutar.Borc));
    g->SetValue(i, c.Alacak, para(s.BosTutar[1], s.Tutar.Alacak));
    g->SetValue(i, c.BorcDoviz, para(s.BosTutar[2], s.Tutar.DovizBorc));
    g->SetValue(i, c.AlacakDoviz, para(s.BosTutar[3], s.Tutar.DovizAlacak));
    // A carried-forward row has only a date, a text and amounts. Its document cells are not
    // written here, and SatirBelgesiniAc relies on the missing number to open nothing.
    if (s.Devir) return;
    g->SetValue(i, c.IslemID, Variant(s.IslemID));
    g->SetValue(i, c.IslemTurKodu, Variant(s.IslemKodu));
    g->SetValue(i, c.IslemTurAdi, Variant(IslemKoduMetni(TIslemKodlari(s.IslemKodu))));
    g->SetValue(i, c.Vadesi, gun(s.Vade));
    g->SetValue(i, c.BelgeNo, Variant(s.BelgeNo));
    // The account's title is shown when there is one, otherwise its code.
    g->SetValue(i, c.CariKod, Variant(s.CariUnvani.isEmpty() ? s.CariKod : s.CariUnvani));
    g->SetValue(i, c.DovizCinsi, Variant(s.DovizCinsi));
    g->SetValue(i, c.DovizKuru, Variant(s.DovizKuru));
    g->SetValue(i, c.OrjinalBelge, Variant(s.OrjinalDoviz));
    g->SetValue(i, c.Entegre, Variant(s.Entegre));
}

// An empty time becomes an invalid QDate, which callers can test with isValid.
QDate Gunu(const TDateTime& t) {
    return t.isEmpty() ? QDate() : t.toQDate();
}

// Returns ten captions in the order of the setting numbers, so a position in the list identifies
// its code. A setting that is empty or cannot be read gives an empty caption instead of shortening
// the list.
QStringList OzelKodBasliklari() {
    static const uint8_t kAyarlar[10] = {1, 2, 3, 4, 89, 90, 91, 92, 93, 94};
    QStringList r;
    for (uint8_t a : kAyarlar) {
        Variant v;
        try {
            ProgramAyarlari::AyarDegeriOku(a, v);
        } catch (...) {
            v = Variant::null();
        }
        r << (v.isNullOrEmpty() ? QString() : v.toString().trimmed());
    }
    return r;
}

namespace {

// The grids whose balances are being calculated now, shared by all screens; BakiyeleriHesapla uses
// it to turn away a nested call for the same grid.
QSet<TcxGridTableView*>& Hesaplananlar() {
    static QSet<TcxGridTableView*> s;
    return s;
}

Currency Tutar(TcxGridTableView* g, int Kayit, TcxGridColumn* c) {
    const Variant v = g->Value(Kayit, c->Index());
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

// A zero balance is shown as an empty cell.
Variant Hucre(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

} // namespace

TSutunlar SutunlariBul(TcxGridTableView* g, const QString& Onek) {
    auto s = [&](const char* Ad) { return g->ColumnByName(Onek + QLatin1String(Ad)); };
    return {s("SIRANO"),    s("Borc"),        s("Alacak"),          s("BorcBakiye"),       s("AlacakBakiye"),
            s("BorcDoviz"), s("AlacakDoviz"), s("BorcBakiyeDoviz"), s("AlacakBakiyeDoviz")};
}

// Numbers the rows and writes running balances in the order shown, not the order of the records.
// Apart from SiraNo, which may be null, every column in s is required.
void BakiyeleriHesapla(TcxGridTableView* g, const TSutunlar& s) {
    // Expanding groups or writing cells can arrange the grid again and come back here through
    // OnArranged; the nested call must return or it would recurse.
    if (Hesaplananlar().contains(g)) return;
    Hesaplananlar().insert(g);
    // Rows inside a collapsed group are not among the visible rows and would be left out of the
    // balances.
    if (g->Groups().GroupedColumnCount() > 0) g->FullExpand();
    QList<int> kayitlar;
    QList<HesapHareketleri::TTutarlar> tutarlar;
    for (int r = 0; r < g->RowCount(); ++r) {
        const int k = g->RowRecordIndex(r);
        if (k < 0) continue; // a group row
        // Keeps the record behind each shown row. With rows for record 5, a group and record 2,
        // the list is 5, 2: record 5 gets number 1 and record 2 gets number 2.
        kayitlar << k;
        tutarlar << HesapHareketleri::TTutarlar{Tutar(g, k, s.Borc), Tutar(g, k, s.Alacak),
                                                Tutar(g, k, s.BorcDoviz), Tutar(g, k, s.AlacakDoviz)};
    }
    // All amounts are read before any balance is written, and b[i] belongs to kayitlar[i].
    const QList<HesapHareketleri::TBakiye> b = HesapHareketleri::YuruyenBakiyeler(tutarlar);
    g->BeginUpdate();
    for (int i = 0; i < kayitlar.size(); ++i) {
        const int k = kayitlar[i];
        if (s.SiraNo) g->SetValue(k, s.SiraNo->Index(), Variant(i + 1));
        g->SetValue(k, s.BorcBakiye->Index(), Hucre(b[i].Borc));
        g->SetValue(k, s.AlacakBakiye->Index(), Hucre(b[i].Alacak));
        g->SetValue(k, s.BorcBakiyeDoviz->Index(), Hucre(b[i].DovizBorc));
        g->SetValue(k, s.AlacakBakiyeDoviz->Index(), Hucre(b[i].DovizAlacak));
    }
    g->EndUpdate();
    Hesaplananlar().remove(g);
}

// Runs the calculation after each arrangement, so the balances follow the current row order. It
// replaces any earlier OnArranged handler; s is copied, but its columns must live as long as the
// handler.
void BakiyeleriIzle(TcxGridTableView* g, const TSutunlar& s) {
    g->OnArranged = [s](TcxGridTableView* Gorunum) { BakiyeleriHesapla(Gorunum, s); };
}

// TColor keeps red in the lowest byte and blue in the third, so the channels are packed and
// unpacked by hand: red 255, green 128, blue 0 becomes 0x0080FF. In this order 0xFF0000 is blue.
QColor IsaretliZemin(const QColor& z) {
    const TColor mavi = MurvaExpress::RenkTonuDegistir(0xFF0000, 128);
    const TColor zemin = TColor(z.red()) | TColor(z.green()) << 8 | TColor(z.blue()) << 16;
    const TColor k = MurvaExpress::RenkKaristir(zemin, mavi);
    return QColor(int(k & 0xFF), int(k >> 8 & 0xFF), int(k >> 16 & 0xFF));
}

// Tints the rows whose mark column is true. Selected cells keep their selection colour, and the
// tint is mixed with the cell's present background, so alternating row colours remain
// distinguishable.
void IsaretlileriBoya(TcxGridTableView* g, TcxGridColumn* Isaret) {
    if (!Isaret) return;
    g->OnCustomDrawCell = [Isaret](TcxGridTableView* v, TcxGridCellDrawInfo& Hucre, bool&) {
        if (Hucre.Selected || Hucre.RecordIndex < 0 || !v->Value(Hucre.RecordIndex, Isaret->Index()).toBool())
            return;
        Hucre.BrushColor = IsaretliZemin(Hucre.BrushColor);
    };
}

void HesapGrubu(QWidget* Sahip, QBoxLayout* Ust, const QString& Baslik, const char* KodAdi,
                const char* EtiketAdi, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Etiket) {
    auto* g = new QGroupBox(Baslik, Sahip);
    auto* l = new QHBoxLayout(g);
    Kod = new KodGirisi::TvxKodEdit(g);
    Kod->setObjectName(QString::fromLatin1(KodAdi));
    Kod->setMinimumWidth(120);
    Etiket = new TcxLabel(g);
    Etiket->setObjectName(QString::fromLatin1(EtiketAdi));
    Etiket->setMinimumWidth(240);
    l->addWidget(Kod);
    l->addWidget(Etiket, 1);
    // The stretch gives this group the spare width, ahead of a group from AralikGrubu, which is
    // added without one.
    Ust->addWidget(g, 2);
}

void AralikGrubu(QWidget* Sahip, QBoxLayout* Ust, const QString& Baslik, const QString& ListeAdi,
                 const QString& Ad1, const QString& Ad2, int TarihGenisligi, TcxComboBox*& Liste,
                 TcxDateEdit*& Tarih1, TcxDateEdit*& Tarih2) {
    auto* g = new QGroupBox(Baslik, Sahip);
    auto* l = new QHBoxLayout(g);
    Liste = new TcxComboBox(g);
    Liste->setObjectName(ListeAdi);
    Liste->setMinimumWidth(150);
    Tarih1 = new TcxDateEdit(g);
    Tarih2 = new TcxDateEdit(g);
    Tarih1->setObjectName(Ad1);
    Tarih2->setObjectName(Ad2);
    // A width of 0 or less leaves the date editors at their own minimum.
    if (TarihGenisligi > 0)
        for (TcxDateEdit* t : {Tarih1, Tarih2})
            t->setMinimumWidth(TarihGenisligi);
    l->addWidget(Liste);
    l->addWidget(Tarih1);
    l->addWidget(Tarih2);
    Ust->addWidget(g);
}

// Asks before a run without an account code. No is the default, and any answer but Yes stops the
// command and returns to the code field. Kod is kept by pointer and must outlive the handler.
void HesapsizSor(TFrameKontrol& Kontrol, KodGirisi::TvxKodEdit* Kod, const QString& Soru) {
    Kontrol.OnKomutHazirlaBasladi = [Kod, Soru](QObject*, bool& Dur) {
        if (!Kod->EditText().trimmed().isEmpty()) return;
        if (Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Soru), QStringLiteral("Uyarı"), Kitaplik::mrSoru,
                                                    {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir,
                                                    nullptr) != Kitaplik::dgEvet) {
            Kod->setFocus();
            Dur = true;
        }
    };
}

// Runs Doldur under the wait cursor, which is taken down on failure too before the exception goes
// on to the caller.
void Hazirlarken(TcxGridTableView* g, const std::function<void()>& Doldur) {
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    const int odak = g->FocusedRecordIndex();
    try {
        Doldur();
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
        throw;
    }
    // Focus returns to the same record position, not the same movement. Position 7 is restored
    // among 10 records but skipped when only 5 remain.
    if (odak >= 0 && odak < g->RecordCount()) g->SetFocusedRecordIndex(odak);
    Kitaplik::EkranArayuzu().KumSaati(false, {}, false);
}

void SatirBelgesiniAc(TcxGridTableView* g, const QString& Onek) {
    const int k = g->FocusedRecordIndex();
    if (k < 0) return;
    const int id = g->Value(k, g->ColumnByName(Onek + QStringLiteral("IslemID"))->Index()).toInt();
    const int kod = g->Value(k, g->ColumnByName(Onek + QStringLiteral("IslemTurKodu"))->Index()).toInt();
    if (id < 1) return; // the carried-forward row has no document
    BelgeAcici::SatirBelgesiniAc(id, kod, g);
}

namespace {

// The options' editors as their rows hand them over, and the state list's two captions.
struct TSecenekler {
    TcxDateEdit* Tarih = nullptr;
    QComboBox* Durum = nullptr;
    QString Aktif, Kullanilmayan;
};

} // namespace

// Builds the balance date and account state options, hands both editors back, and returns the form
// layout so that the caller can add rows. The date starts at today.
QFormLayout* SecenekGrubu(QWidget* Sahip, QBoxLayout* Dikey, const QString& Aktif,
                          const QString& Kullanilmayan, TcxDateEdit*& Tarih, QComboBox*& Durum) {
    auto* secenek = new QGroupBox(QStringLiteral("SEÇENEKLER"), Sahip);
    auto* f = new QFormLayout(secenek);
    using T = TSecenekler;
    // The table is constant, so its functions cannot capture the captions; they reach them, and
    // the new editors, through the TSecenekler they are given.
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        {.Uye = &T::Tarih,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Bakiye Tarihi :",
         .Ad = "aTarih2",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla = [](T& S) { S.Tarih->SetDate(TDateTime::fromQDate(QDate::currentDate())); }},
        {.Uye = &T::Durum,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Hesap Durumu",
         .Ad = "aDurum",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& S) {
                 S.Durum->addItem(QStringLiteral("Tümü"), QString());
                 S.Durum->addItem(S.Aktif, QStringLiteral("F"));
                 S.Durum->addItem(S.Kullanilmayan, QStringLiteral("T"));
                 // Starts on the second entry, the active accounts, whose data is "F"; the first
                 // entry carries an empty text.
                 S.Durum->setCurrentIndex(1);
             }},
    };
    T s{.Aktif = Aktif, .Kullanilmayan = Kullanilmayan};
    MurvaExpress::TFiltreBandi bant(Sahip, f);
    bant.GrupFormu(QStringLiteral("SEÇENEKLER"), f);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), &s);
    // s lives only during this call, so the editor pointers are copied out to the caller.
    Tarih = s.Tarih;
    Durum = s.Durum;
    auto* ust = new QHBoxLayout;
    ust->addWidget(secenek);
    ust->addStretch(1);
    Dikey->addLayout(ust);
    return f;
}

} // namespace HesapHareketGridi
