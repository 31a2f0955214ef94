/*
 * Shows bank accounts in a grid, one row per account, with twelve month cells that hold the state
 * of that month's reconciliation. The constructor builds the filter band, the columns and the
 * commands in that order, because the later steps use the editors and column pointers the earlier
 * ones fill. Hazirla turns the editors into a TFiltre, has Listele read the rows for the working
 * year and writes them into the grid by column name. The other commands take the account from the
 * focused row through the column members.
 */
#include "modules/finance/screens/Form_BankaMutabakatlarListesi.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/screens/Form_HesapAylikOzet.h"
#include "modules/accounts/screens/Form_Mutabakatlar.h"
#include "modules/finance/BankaHesaplari.h"
#include "modules/finance/screens/Form_Bankalar.h"
#include "modules/finance/screens/Frame_BankaHareketler.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"

#include <QApplication>
#include <QStyle>

using namespace RaporCercevesi;
using namespace BankaMutabakatlari;

namespace {

// Setting 117: lists prepare themselves when they are made.
bool OtomatikHazirla() {
    Variant oto;
    // A setting that cannot be read counts as off: every exception ends in false, so the screen
    // still opens, just without a prepared list.
    try {
        ProgramAyarlari::AyarDegeriOku(117, oto);
    } catch (...) {
        return false;
    }
    // The texts are compared with case: "Evet" turns preparation on, while "evet" or "1" leaves it
    // off.
    return !oto.isNullOrEmpty() &&
           (oto.toString().trimmed() == QStringLiteral("Evet") || oto.toString() == QStringLiteral("true"));
}

void HesapTipiSutunu(TcxGridColumn* Sutun) {
    // The column is handed the address of this object, so it is static and stays valid after the
    // function returns. The lambda fills the kinds once, on the first call.
    static TcxImageComboBoxProperties tipler = [] {
        TcxImageComboBoxProperties p;
        KavData::BankaHesapTuruListesiDoldur(&p, false);
        return p;
    }();
    Sutun->SetProperties(&tipler);
}

} // namespace

TBanka_MutabakatlarListesi::TBanka_MutabakatlarListesi(QWidget* Parent)
    : TRaporCercevesi(QStringLiteral("BANKA MUTABAKATLAR LİSTESİ"),
                      QStringLiteral("Banka Mutabakatlar Listesi"),
                      TFrameKomutlari{fkHazirla, fkDetaylar, fkYazdir, fkBul}, Parent) {
    setObjectName(QStringLiteral("Banka_MutabakatlarListesi"));
    using C = TBanka_MutabakatlarListesi;
    using MurvaExpress::TFiltreSatiri;
    static constexpr TFiltreSatiri<C> kKriterler[] = {
        {.Uye = &C::aDurum,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Hesap Durumu",
         .Ad = "aDurum",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](C& e) {
                 e.aDurum->Properties()->Add(QStringLiteral("Tümü"), Variant(QString()));
                 e.aDurum->Properties()->Add(QStringLiteral("Aktif Hesaplar"), Variant(QStringLiteral("F")));
                 e.aDurum->Properties()->Add(QStringLiteral("Kullanılmayanlar"),
                                             Variant(QStringLiteral("T")));
                 // The screen starts on the accounts in use: Filtre passes this letter on as
                 // Pasif, where F means not passive.
                 e.aDurum->SetEditValue(Variant(QStringLiteral("F")));
             }},
        {.Uye = &C::aHesapTipi,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Hesap Tipi",
         .Ad = "aHesapTipi",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](C& e) {
                 KavData::BankaHesapTuruKutusuDoldur(e.aHesapTipi, true);
                 // Whichever kind the filler puts first is the opening choice, so the order of
                 // that list decides the initial filter.
                 e.aHesapTipi->SetEditValue(e.aHesapTipi->Properties()->Items.value(0).Value);
             }},
        {.Uye = &C::aBankaAdi,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Banka Adı",
         .Ad = "aBankaAdi",
         .Degisince = MurvaExpress::fdYok},
    };
    // The three editor members are null until the band is built; everything below that connects to
    // them or reads them must stay after this call.
    FiltreBandiKur(*this, kKriterler);

    // The accounts grouped by bank, with a mark for each month's reconciliation.
    using MurvaExpress::TListeSutunu;
    // A month column holds an integer state, which the image properties set further down draw as
    // an icon; the caption is just the month number.
    static constexpr auto ay = [](const char* Alan, const char16_t* Baslik) {
        return TListeSutunu{.Alan = Alan, .Baslik = Baslik, .Tur = "Integer"};
    };
    // The order of the rows matters, since the month columns are picked out of the result by
    // position. A row with a member pointer is one whose column is read later from the focused
    // row. BANKA_ADI is hidden because it serves as the group level; BANKA_SIMGE shows the same
    // name inside the row.
    static const MurvaExpress::TUyeSutunu<C> kSutunlar[] = {
        {&C::fBankaAdi,
         {.Alan = "BANKA_ADI",
          .Baslik = u"BANKA ADI",
          .Gorunur = false,
          .Hazirla = [](TcxGridColumn* c) { c->SetGroupIndex(0); }}},
        {nullptr, {.Alan = "BANKA_SIMGE", .Baslik = u"BANKA"}},
        {&C::fKodu, {.Alan = "KODU", .Baslik = u"KODU"}},
        {nullptr,
         {.Alan = "HESAP_TIPI", .Baslik = u"HESAP TİPİ", .Tur = "Integer", .Hazirla = HesapTipiSutunu}},
        {nullptr, {.Alan = "HESAP_NO_IBAN", .Baslik = u"HESAP NO", .Genislik = 220}},
        {nullptr, ay("Ocak", u"1")},
        {nullptr, ay("Subat", u"2")},
        {nullptr, ay("Mart", u"3")},
        {nullptr, ay("Nisan", u"4")},
        {nullptr, ay("Mayis", u"5")},
        {nullptr, ay("Haziran", u"6")},
        {nullptr, ay("Temmuz", u"7")},
        {nullptr, ay("Agustos", u"8")},
        {nullptr, ay("Eylul", u"9")},
        {nullptr, ay("Ekim", u"10")},
        {nullptr, ay("Kasim", u"11")},
        {nullptr, ay("Aralik", u"12")},
        {nullptr, {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false}},
        {&C::fParaBirimi,
         {.Alan = "PARA_BIRIMI",
          .Baslik = u"PARA BİRİMİ",
          .Tur = "Integer",
          .Gorunur = false,
          .Hazirla = DovizCinsiSutunu}},
        {&C::fRumuz, {.Alan = "RUMUZ", .Baslik = u"RUMUZ", .Gorunur = false}},
        {&C::fOrjinalDoviz,
         {.Alan = "ORJINAL_DOVIZ",
          .Baslik = u"ORJİNAL DÖVİZ",
          .Tur = "Integer",
          .Gorunur = false,
          .Hazirla = BelgeParaSutunu}},
        {nullptr, {.Alan = "SUBE_KODU_ADI", .Baslik = u"ŞUBE", .Gorunur = false}},
        {nullptr, {.Alan = "GRUP_KODU", .Baslik = u"GRUP KODU", .Gorunur = false}},
        {nullptr, {.Alan = "PASIF", .Baslik = u"PASİF", .Gorunur = false}},
    };
    const QList<TcxGridColumn*> sutunlar = MurvaExpress::SutunlariKur(*this, Grid(), kSutunlar);
    // Set as they stand: a declared width would grow to a caption that does not fit.
    for (const char* a : {"grListeBANKA_SIMGE", "grListeKODU", "grListeHESAP_TIPI"})
        Grid()->ColumnByName(QLatin1String(a))->SetWidth(120);
    QStyle* st = QApplication::style();
    // The positions in this list are the image numbers used below: 0 is the apply mark, 1 the
    // warning sign, 2 the cancel mark.
    fDurumResimleri.Images = {st->standardIcon(QStyle::SP_DialogApplyButton),
                              st->standardIcon(QStyle::SP_MessageBoxWarning),
                              st->standardIcon(QStyle::SP_DialogCancelButton)};
    // Each state is tied to an image without a caption, so adFarkli draws the warning sign. adBos
    // has no entry here; Hazirla writes null for it and the cell carries no state.
    fDurumResimleri.Add(QString(), Variant(int(adUyumlu)), 0);
    fDurumResimleri.Add(QString(), Variant(int(adFarkli)), 1);
    fDurumResimleri.Add(QString(), Variant(int(adGirilmedi)), 2);
    // Five columns, 0 to 4, stand before the months, so m = 0 takes column 5 (Ocak) and m = 11
    // takes column 16 (Aralik). A column added or removed ahead of Ocak must change this number
    // too.
    constexpr qsizetype kOcak = 5; // the months follow the account number
    for (size_t m = 0; m < grListeAylar.size(); ++m) {
        grListeAylar[m] = sutunlar[kOcak + qsizetype(m)];
        // All twelve columns share this one member by address, so changing it changes every month.
        grListeAylar[m]->SetProperties(&fDurumResimleri);
        grListeAylar[m]->SetWidth(36);
    }

    // A changed filter empties the list; the user prepares again.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{aDurum, aHesapTipi, aBankaAdi})
        connect(e, &TcxCustomEdit::editValueChanged, this, [this] { Temizle(); });
    aBankaAdi->OnExit = [this](KodGirisi::TvxKodEdit*) { BankaAdiKontrol(); };
    // The text already typed narrows the pick list; closing the list without a choice leaves the
    // box as it was.
    aBankaAdi->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
        if (l->Execute(aBankaAdi->Text().trimmed())) aBankaAdi->SetEditValue(Variant(l->BankaKisaAdi));
    };

    EkranEylemi(this, "actHesapOzeti", QStringLiteral("Hesap Özeti"), QKeySequence(Qt::ALT | Qt::Key_H),
                [this] { HesapOzeti(); });
    EkranEylemi(this, "actMutabakat", QStringLiteral("Mutabakat"), QKeySequence(), [this] { Mutabakat(); });
    // Opening a row leads to the reconciliation form, not to the account's movements, which have
    // the details command.
    SatirAc = [this] { Mutabakat(); };
    FrameKontrol1->AktifKontrol = aDurum;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    // The values are gathered when the report asks for them, not when the screen is made. Text()
    // gives the caption the user sees, such as "Aktif Hesaplar", rather than the stored F.
    RaporDegiskenleri = [this] {
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("BANKA MUTABAKATLAR LİSTESİ")));
        v.insert(QStringLiteral("HesapDurumu"), Variant(aDurum->Text()));
        v.insert(QStringLiteral("HesapTipi"), Variant(aHesapTipi->Text()));
        v.insert(QStringLiteral("BankaAdi"), Variant(aBankaAdi->Text()));
        return v;
    };
    // This comes last because Hazirla needs the filter editors, the grid columns and the month
    // pointers set above.
    if (OtomatikHazirla()) Hazirla();
}

TFiltre TBanka_MutabakatlarListesi::Filtre() const {
    TFiltre f;
    f.Pasif = aDurum->EditValue().toString().trimmed();
    const Variant tip = aHesapTipi->EditValue();
    // An empty choice becomes -1 rather than 0, which keeps "no kind chosen" apart from a kind
    // numbered 0.
    f.HesapTipi = tip.isNullOrEmpty() ? -1 : tip.toInt();
    f.BankaAdi = aBankaAdi->Text().trimmed();
    return f;
}

void TBanka_MutabakatlarListesi::Hazirla() {
    // The focused account is remembered by code before the grid is emptied, since row numbers
    // change with the filter: row 7 may come back as row 3.
    const int odak = OdaktakiSatir();
    const QString odakKod = odak < 0 ? QString() : Odaktaki(fKodu).toString();
    // The rows are read before the grid is touched. If the query throws, the old rows stay and no
    // BeginUpdate is left without its EndUpdate.
    const std::vector<THesapSatiri> satirlar =
        Listele(Veritabani(), Filtre(), Kitaplik::Oturum().FirmaYili.CalismaYili);
    Grid()->BeginUpdate();
    Temizle();
    int yeniOdak = -1;
    for (const THesapSatiri& s : satirlar) {
        const int r = SatirEkle();
        // Finds the column by its full name, so "KODU" writes to grListeKODU. The names passed
        // below must match the Alan texts of the column table.
        const auto yaz = [&](const char* Ad, const Variant& Deger) {
            Yaz(r, Grid()->ColumnByName(QStringLiteral("grListe") + QLatin1String(Ad)), Deger);
        };
        yaz("ID", Variant(s.ID));
        yaz("KODU", Variant(s.Kodu));
        yaz("BANKA_ADI", Variant(s.BankaAdi));
        yaz("BANKA_SIMGE", Variant(s.BankaAdi));
        yaz("HESAP_TIPI", Variant(s.HesapTipi));
        yaz("HESAP_NO_IBAN", Variant(s.HesapNoIban));
        yaz("PARA_BIRIMI", Variant(s.ParaBirimi));
        yaz("RUMUZ", Variant(s.Rumuz));
        yaz("ORJINAL_DOVIZ", Variant(s.OrjinalDoviz));
        yaz("SUBE_KODU_ADI", Variant(s.SubeKoduAdi));
        yaz("GRUP_KODU", Variant(s.GrupKodu));
        yaz("PASIF", Variant(s.Pasif));
        // The month columns are written by pointer: s.Aylar[0] goes under caption 1 and
        // s.Aylar[11] under 12. The adBos state is stored as null instead of a number.
        for (size_t m = 0; m < 12; ++m)
            Yaz(r, grListeAylar[m], s.Aylar[m] == adBos ? Variant::null() : Variant(s.Aylar[m]));
        if (s.Kodu == odakKod) yeniOdak = r;
    }
    Grid()->EndUpdate();
    // The bank groups are opened before the focus is restored, so the row is not inside a closed
    // group. If the account no longer passes the filter, yeniOdak is still -1 and no focus is set.
    Grid()->FullExpand();
    if (yeniOdak >= 0) Grid()->SetFocusedRecordIndex(yeniOdak);
}

// Opens the movements of the focused account. An empty code ends the command silently, whereas
// HesapOzeti tells the user to pick a row.
void TBanka_MutabakatlarListesi::Detaylar() {
    const QString kod = Odaktaki(fKodu).toString().trimmed();
    if (kod.isEmpty()) return;
    Banka_HareketlerOrnegi()->Ac(kod);
}

void TBanka_MutabakatlarListesi::HesapOzeti() {
    if (OdaktakiSatir() < 0) {
        Uyari(QStringLiteral("Listeden bir kayıt seçiniz."));
        return;
    }
    HesapAylikOzetOrnegi()->Ac(Odaktaki(fKodu).toString().trimmed(), Odaktaki(fBankaAdi).toString(),
                               HesapAylikOzet::htBanka, Odaktaki(fParaBirimi).toInt());
}

// PARA_BIRIMI goes before ORJINAL_DOVIZ in the call; both are integers, so swapping them would
// compile without a word.
void TBanka_MutabakatlarListesi::Mutabakat() {
    if (OdaktakiSatir() < 0) return;
    // The list is not prepared again afterwards.
    Mutabakatlar_SanalOrnegi()->Ac(Odaktaki(fKodu).toString().trimmed(), 1, Odaktaki(fParaBirimi).toInt(),
                                   Odaktaki(fOrjinalDoviz).toInt(), Odaktaki(fRumuz).toString());
}

// Runs when the bank name is left. An empty name is accepted without a query, and so is a
// registered one. For any other text the focus goes back to the box and the pick list opens on
// that text; without a choice the text stays as typed.
void TBanka_MutabakatlarListesi::BankaAdiKontrol() {
    const QString ad = aBankaAdi->Text().trimmed();
    if (ad.isEmpty() || BankaHesaplari::BankaAdiVar(Veritabani(), ad)) return;
    aBankaAdi->setFocus();
    TBankalar_SecimListesi* l = Bankalar_SecimListesiOrnegi();
    if (l->Execute(ad)) aBankaAdi->SetEditValue(Variant(l->BankaKisaAdi));
}

// The cast yields null if the frame handed back is not of this class.
TBanka_MutabakatlarListesi* Banka_MutabakatlarListesiOrnegi() {
    return qobject_cast<TBanka_MutabakatlarListesi*>(FrameOrnegi(&FrameSinifi<TBanka_MutabakatlarListesi>()));
}
