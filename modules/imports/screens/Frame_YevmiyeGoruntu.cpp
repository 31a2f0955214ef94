/*
 * Shows a month's journal rows beside the unbalanced documents, writes the month to a file and
 * opens the document behind a row. The constructor lays out the controls and ties three commands
 * to the methods below. Hazirla reads both lists from the company database into fSatirlar and
 * fHatalar and copies them to the grids in step, so record r of a grid and element r of its vector
 * belong together; Detaylar counts on that. Kaydet uses neither list: it hands the month and the
 * folder to DisaAktar, so nothing in it waits for Hazirla.
 */
#include "modules/imports/screens/Frame_YevmiyeGoruntu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/imports/AktarimOrtak.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "platform/firebird/Database.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace MusavirEntegrasyonu;
using MurvaExpress::fdYok;
using MurvaExpress::SutunlariKur;
using MurvaExpress::TFiltreBandi;
using MurvaExpress::TFiltreSatiri;
using MurvaExpress::TListeSutunu;

namespace {

using AktarimEkranlari::CalismaYili;

// Changes the shown text and not the cell's number. Text that is no integer, or an integer outside
// 0 to 255, stays as it is; the range is tested before the cast to TIslemKodlari.
void TurMetni(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok && n >= 0 && n < 256) t = IslemKoduMetni(TIslemKodlari(n));
    };
}

// Shared by the amount columns of both grids: 1234.5 appears with digit grouping and two decimals.
void Para(TcxGridColumn* c) {
    c->SetValueType(QStringLiteral("Currency"));
    c->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

// clang-format off
constexpr TListeSutunu kDefterSutunlari[] = {
    {"ID", u"Kayıt No", "", false},
    {"TABLO_KODU", u"Tablo Kodu", "", false},
    {"ISLEM_ID", u"İşlem No", "", false},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "", .Hazirla = TurMetni},
    {"TARIH", u"Tarih", "Date"},
    {"BELGE_NO", u"Belge No", ""},
    {"TCKIMLIKNO", u"Tc Kimlik No", ""},
    {"MUHASEBE_KODU", u"Muhasebe Kodu", ""},
    {"HESAP_ADI", u"Hesap Adı", ""},
    {"ACIKLAMA", u"Açıklama", ""},
    {.Alan = "BORC", .Baslik = u"Borç", .Hazirla = Para},
    {.Alan = "ALACAK", .Baslik = u"Alacak", .Hazirla = Para},
};
// Hazirla fills the cells by position, so this order must match its value list for the unbalanced
// documents: column 0 is ISLEM_ID, column 6 is FARK. A column added in the middle needs its value
// at the same place there.
constexpr TListeSutunu kHataSutunlari[] = {
    {"ISLEM_ID", u"İşlem No", ""},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "", .Hazirla = TurMetni},
    {"TARIH", u"Tarih", "Date"},
    {"BELGE_NO", u"Belge No", ""},
    {.Alan = "BORCTOPLAMI", .Baslik = u"Borç Toplamı", .Hazirla = Para},
    {.Alan = "ALACAKTOPLAMI", .Baslik = u"Alacak Toplamı", .Hazirla = Para},
    {.Alan = "FARK", .Baslik = u"Fark", .Hazirla = Para},
};
// clang-format on

template <size_t N>
TcxGridTableView* Grid(QWidget* Sahip, const char* Ad, const TListeSutunu (&Sutunlar)[N]) {
    auto* g = new TcxGridTableView(Sahip);
    g->setObjectName(QString::fromLatin1(Ad));
    g->SetShowGroupByBox(false);
    g->SetEditing(false);
    SutunlariKur(g, Sutunlar, {.Onek = QStringLiteral("")});
    return g;
}

} // namespace

TYevmiye_Goruntu::TYevmiye_Goruntu() {
    setObjectName(QStringLiteral("Yevmiye_Goruntu"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = EkranBasligi;
    FrameKontrol1->RaporAdi = QStringLiteral("Yevmiye Defteri");
    FrameKontrol1->Komutlar = {fkHazirla, fkKayit, fkYazdir, fkDetaylar};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    // The month of the journal, none chosen yet, and the folder its file goes to.
    using T = TYevmiye_Goruntu;
    // The table is static, so it holds member pointers instead of widgets, and its lambda captures
    // nothing: the screen comes in as E.
    static constexpr TFiltreSatiri<T> kDonem[] = {
        {.Uye = &T::aIslemTarihi,
         .Grup = u"ENTEGRASYON DÖNEMİ",
         .Baslik = u"Dönem",
         .Ad = "aIslemTarihi",
         .Varsayilan = -1,
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aIslemTarihi->addItems(Aylar()); }},
        {.Uye = &T::aKlasor,
         .Grup = u"ENTEGRASYON DÖNEMİ",
         .Baslik = u"Hedef Klasör :",
         .Ad = "aKlasor",
         .Degisince = fdYok},
    };
    // Kur creates the controls behind aIslemTarihi and aKlasor, so the folder text can be set
    // after it and not before.
    TFiltreBandi(this, ust).Kur(std::span<const TFiltreSatiri<T>>(kDonem), this);
    aKlasor->setText(QStringLiteral("ENTEGRE"));
    ust->addStretch(1);
    lay->addLayout(ust);
    Sayfalar = new QTabWidget(this);
    grYevDefter = Grid(Sayfalar, "grYevDefter", kDefterSutunlari);
    grYevHatalar = Grid(Sayfalar, "grYevHatalar", kHataSutunlari);
    // The order of the tabs matters: Detaylar takes index 1 for the unbalanced documents.
    Sayfalar->addTab(grYevDefter, QStringLiteral("Kontrol Raporu"));
    Sayfalar->addTab(grYevHatalar, QStringLiteral("Hatalı Kayıtlar"));
    lay->addWidget(Sayfalar, 1);
    for (TcxGridTableView* g : {grYevDefter, grYevHatalar})
        g->OnDblClick = [this](TcxGridTableView*) { Detaylar(); };
    // Printing is bound to the control report's grid here, and changing the tab does not move it.
    FrameKontrol1->YazdirmaAyarlari.cxControl = grYevDefter->Site();
}

void TYevmiye_Goruntu::Hazirla() {
    // Listing falls back to the first month when none is chosen, where Kaydet refuses. The month
    // then stays chosen in the box, so a later Kaydet takes it too.
    if (aIslemTarihi->currentIndex() < 0) aIslemTarihi->setCurrentIndex(0);
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    // The box counts from 0 and the months from 1: index 0 asks for month 1, index 4 for month 5.
    fSatirlar = KontrolRaporu(db, CalismaYili(), aIslemTarihi->currentIndex() + 1);
    fHatalar = HataliKayitlar(db);
    grYevDefter->BeginUpdate();
    // The count comes before the values because SetValue addresses records by number. An empty
    // result sets it to 0, and the loop does not run.
    grYevDefter->SetRecordCount(int(fSatirlar.size()));
    for (int r = 0; r < int(fSatirlar.size()); ++r) {
        const auto& s = fSatirlar[size_t(r)];
        // One value for each entry of kDefterSutunlari, in the same order: index 3 is the kind
        // that TurMetni turns into text, 10 the debit and 11 the credit.
        const QList<Variant> d = {Variant(s.ID),         Variant(s.TabloKodu),    Variant(s.IslemID),
                                  Variant(s.IslemKodu),  Variant(s.Tarih),        Variant(s.BelgeNo),
                                  Variant(s.TcKimlikNo), Variant(s.MuhasebeKodu), Variant(s.HesapAdi),
                                  Variant(s.Aciklama),   Variant(s.Borc),         Variant(s.Alacak)};
        for (int c = 0; c < d.size(); ++c)
            grYevDefter->SetValue(r, c, d[c]);
    }
    grYevDefter->EndUpdate();
    grYevHatalar->BeginUpdate();
    grYevHatalar->SetRecordCount(int(fHatalar.size()));
    for (int r = 0; r < int(fHatalar.size()); ++r) {
        const auto& h = fHatalar[size_t(r)];
        // Follows the order of kHataSutunlari in the same way, with the difference last.
        const QList<Variant> d = {Variant(h.IslemID), Variant(h.IslemKodu),   Variant(h.Tarih),
                                  Variant(h.BelgeNo), Variant(h.BorcToplami), Variant(h.AlacakToplami),
                                  Variant(h.Fark)};
        for (int c = 0; c < d.size(); ++c)
            grYevHatalar->SetValue(r, c, d[c]);
    }
    grYevHatalar->EndUpdate();
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

bool TYevmiye_Goruntu::Kaydet() {
    if (aIslemTarihi->currentIndex() < 0) {
        Kitaplik::Bildir(QStringLiteral("Lütfen dönem seçiniz."), QStringLiteral("EKSİK BİLGİ"),
                         Kitaplik::mrProblem);
        aIslemTarihi->setFocus();
        return false;
    }
    // A true result means that the command is refused, so the method leaves before the export
    // starts.
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, QStringLiteral("TYevmiye_Goruntu"), true))
        return false;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Entegrasyon dosyası hazırlanıyor .."), false);
    // Declared outside the try block because the messages after it still need the result.
    TAktarimSonucu sonuc;
    try {
        sonuc = DisaAktar(*Kitaplik::Oturum().FirmaVeritabani, aKlasor->text(),
                          Kitaplik::Oturum().FirmaYili.FirmaKodu, CalismaYili(),
                          aIslemTarihi->currentIndex() + 1);
    } catch (const std::exception& e) {
        // The wait display is ended before the message opens, on this path and on the successful
        // one, so it does not stay on while the user reads.
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return false;
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // Rows with a faulty account code do not fail the export: they are in the file already, the
    // list of warnings is shown, and the method still goes on to return true.
    if (!sonuc.Uyarilar.isEmpty())
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral(
                        "%1 satırın hesap kodu hatalı; satırlar dosyaya yazıldı, kodlarını düzeltiniz.")
                        .arg(sonuc.Uyarilar.size())),
            QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
            &sonuc.Uyarilar);
    // With no earlier file kept, Yedek is empty and the third placeholder becomes nothing, which
    // drops the sentence about the old file.
    Kitaplik::EkranArayuzu().IslemMesajiGoster(
        imtIslemTamam,
        QStringLiteral("%1 satır %2 dosyasına yazıldı.%3")
            .arg(sonuc.Yazilan)
            .arg(sonuc.Dosya)
            .arg(sonuc.Yedek.isEmpty()
                     ? QString()
                     : QStringLiteral(" Önceki dosya %1 olarak saklandı.").arg(sonuc.Yedek)),
        3000);
    return true;
}

void TYevmiye_Goruntu::Detaylar() {
    const bool hatalar = Sayfalar->currentIndex() == 1;
    TcxGridTableView* g = hatalar ? grYevHatalar : grYevDefter;
    const int r = g->FocusedRecordIndex();
    // Below 0 no record has the focus. The size checks that follow guard the vector access, since
    // the index comes from the grid and not from the vector.
    if (r < 0) return;
    if (hatalar && size_t(r) < fHatalar.size())
        BelgeAcici::SatirBelgesiniAc(fHatalar[size_t(r)].IslemID, fHatalar[size_t(r)].IslemKodu, g, 0);
    else if (!hatalar && size_t(r) < fSatirlar.size())
        BelgeAcici::SatirBelgesiniAc(fSatirlar[size_t(r)].IslemID, fSatirlar[size_t(r)].IslemKodu, g, 0);
}
