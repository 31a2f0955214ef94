/*
 * Edits one expense slip: a heading, ten special codes and a grid of expense lines with amounts,
 * VAT and the cash box or bank that pays. Yeni and Ac fill the screen; FisiKaydet reads it back
 * into fFis, has it checked and writes it through the document chain; Sil, Yazdir and KomsuAc work
 * on the record number held by FrameKontrol1. A changed cell goes to HucreDegisti, which reads the
 * line with SatirOku, completes or recalculates it, writes it back with SatirYaz and refreshes the
 * totals. fHesaplaniyor marks writes made by the code, so that they neither start this path again
 * nor count as changes by the user.
 */
#include "modules/finance/screens/Frame_GiderFisi.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/BaskiVerileri.h"
#include "modules/common/Numaralama.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/BelgeGezinme.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "platform/firebird/SqlValue.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/EkranYardimcilari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace GiderFisi;

namespace {

constexpr const char* kParaBicimi = ",0.00;-,0.00";

// Null while no company database is open, so callers test it before they dereference it.
fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

Kitaplik::TMesajDugmesi Mesaj(const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                              const Kitaplik::TMesajDugmeleri& Dugmeler, Kitaplik::TMesajDugmesi Varsayilan) {
    return Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, Dugmeler, Varsayilan,
                                                   nullptr);
}

// Null and empty cells become an empty text, so lines can be compared and checked without a
// separate null case.
QString Metin(const Variant& v) {
    return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
}

// An empty amount cell counts as zero.
Currency Para(const Variant& v) {
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

// An empty cell gives an empty date, which SatirYaz turns back into a null cell.
TDateTime Tarih(const Variant& v) {
    return v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
}

// The special codes' group kinds, in editor order.
constexpr int kOzelKodTurleri[10] = {10, 13, 14, 15, 56, 57, 58, 59, 60, 61};

// The report data of a print: the header and the expense rows of the slip.
OrtakIslemler::TBaskiVerileri& RaporVerileri() {
    // Built on the first print and shared by all later ones. It is never deleted, so the data sets
    // that Yazdir adds to the report stay valid for as long as the program runs.
    static OrtakIslemler::TBaskiVerileri* r = [] {
        auto* v = new OrtakIslemler::TBaskiVerileri;
        v->Ekle(QStringLiteral("IslemListe"), GiderFisi::RaporListeSorgusu());
        v->Ekle(QStringLiteral("Islemler"), GiderFisi::RaporSatirSorgusu());
        return v;
    }();
    return *r;
}

} // namespace

// Builds the whole screen in code, from the heading down to the totals, then connects the handlers
// and ends with an empty new slip. The editor members are null until the band's Kur call that
// creates them has run.
TGiderFisi::TGiderFisi(QWidget* Parent)
    : TOlcekliFrame(Parent), FrameKontrol1(new TFrameKontrol(this)),
      fKayit(std::make_unique<OrtakIslemler::TFisKaydi>()) {
    setObjectName(QStringLiteral("GiderFisi"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("GİDER FİŞİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Gider Fişi");
    FrameKontrol1->Komutlar = {fkYeni, fkKayit, fkFarkliKayit, fkSil, fkYazdir, fkBul, fkCikar};
    FrameKontrol1->IslemKodu = GiderFisi::IslemKodu;

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    auto* ust = new QHBoxLayout;
    auto* fis = new QGroupBox(QStringLiteral("GİDER FİŞİ"), this);
    auto* ff = new QFormLayout(fis);
    auto* detay = new QGroupBox(QStringLiteral("DETAYLAR"), this);
    auto* df = new QFormLayout(detay);
    using T = TGiderFisi;
    using MurvaExpress::fdYok;
    // The slip's heading and details: the lines of the two boxes, the editors in their tab order.
    static constexpr MurvaExpress::TFiltreSatiri<T> kBaslik[] = {
        {.Uye = &T::aFisTarihi,
         .Grup = u"GİDER FİŞİ",
         .Baslik = u"Fiş Tarihi :",
         .Ad = "aFisTarihi",
         .Degisince = fdYok},
        {.Uye = &T::aFisNo,
         .Grup = u"GİDER FİŞİ",
         .Baslik = u"Fiş No :",
         .Ad = "aFisNo",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aFisNo->Properties()->MaxLength = 15; }},
        {.Uye = &T::aFisAciklama,
         .Grup = u"GİDER FİŞİ",
         .Baslik = u"Fiş Açıklaması",
         .Ad = "aFisAciklama",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aFisAciklama->Properties()->MaxLength = 100; }},
        {.Uye = &T::aTakipNo,
         .Grup = u"GİDER FİŞİ",
         .Baslik = u"Takip No :",
         .Ad = "aTakipNo",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aTakipNo->Properties()->MaxLength = 15; }},
        {.Uye = &T::aIslemTarihi,
         .Grup = u"DETAYLAR",
         .Baslik = u"İşlem Tarihi :",
         .Ad = "aIslemTarihi",
         .Degisince = fdYok},
        {.Uye = &T::aOzelTarih1,
         .Grup = u"DETAYLAR",
         .Baslik = u"Özel Tarih 1 :",
         .Ad = "aOzelTarih1",
         .Degisince = fdYok},
        {.Uye = &T::aOzelTarih2,
         .Grup = u"DETAYLAR",
         .Baslik = u"Özel Tarih 2 :",
         .Ad = "aOzelTarih2",
         .Degisince = fdYok},
        {.Uye = &T::aOzelTutar1,
         .Grup = u"DETAYLAR",
         .Baslik = u"Özel Tutar 1 :",
         .Ad = "aOzelTutar1",
         .Degisince = fdYok},
        {.Uye = &T::aOzelTutar2,
         .Grup = u"DETAYLAR",
         .Baslik = u"Özel Tutar 2 :",
         .Ad = "aOzelTutar2",
         .Degisince = fdYok},
        {.Uye = &T::aEntegre,
         .Grup = u"GİDER FİŞİ",
         .Baslik = u"Entegre :",
         .Ad = "aEntegre",
         .Degisince = fdYok,
         .Hazirla =
             [](T& E) {
                 // The items are set after the editor has been created, and UpdateButtons makes it
                 // follow them. Baslik later compares the text with "Hayır", so the two words must
                 // stay the same in both places.
                 E.aEntegre->Properties()->Items = {QStringLiteral("Evet"), QStringLiteral("Hayır")};
                 E.aEntegre->UpdateButtons();
             }},
    };
    // The same band object is used again further down for the totals, with a form of its own.
    MurvaExpress::TFiltreBandi bant(this, ust);
    // A group name is tied to the form that takes its rows. The text must equal the Grup of those
    // rows, and the forms must be known before Kur places the editors.
    bant.GrupFormu(QStringLiteral("GİDER FİŞİ"), ff);
    bant.GrupFormu(QStringLiteral("DETAYLAR"), df);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kBaslik), this);
    ust->addWidget(fis, 2);
    ust->addWidget(detay, 1);
    auto* kodlar = new QGroupBox(QStringLiteral("ÖZEL KODLAR"), this);
    auto* kg = new QGridLayout(kodlar);
    for (int i = 0; i < 10; ++i) {
        aOzelKod[i] = new KodGirisi::TvxKodEdit(this);
        // The first editor has no number in its name; the others run from aOzelKod2 to aOzelKod10.
        aOzelKod[i]->setObjectName(i == 0 ? QStringLiteral("aOzelKod")
                                          : QStringLiteral("aOzelKod%1").arg(i + 1));
        aOzelKod[i]->Properties()->MaxLength = 30;
        aOzelKodAdi[i] = new TcxLabel(this);
        aOzelKodAdi[i]->setMinimumWidth(120);
        // Two blocks of five rows, each three columns wide for label, code and name. For i = 7,
        // the eighth code, the row is 7 % 5 = 2 and the first column (7 / 5) * 3 = 3.
        const int satir = i % 5, sutun = (i / 5) * 3;
        kg->addWidget(new QLabel(QStringLiteral("Özel Kod %1 :").arg(i + 1), this), satir, sutun);
        kg->addWidget(aOzelKod[i], satir, sutun + 1);
        kg->addWidget(aOzelKodAdi[i], satir, sutun + 2);
        // The index is captured by value, so each editor keeps its own number after the loop has
        // ended.
        aOzelKod[i]->OnExit = [this, i](KodGirisi::TvxKodEdit*) { OzelKodCikis(i); };
        // The button offers the codes of this editor's group kind and fills both the code and its
        // name. The focus then returns to the editor, so that leaving it checks the code in
        // OzelKodCikis.
        aOzelKod[i]->Properties()->OnButtonClick = [this, i](TcxCustomEdit*, int) {
            Kitaplik::TGrupKaydi k;
            KodGirisi::GrupKoduListedenSec(aOzelKod[i], aOzelKodAdi[i], TGrupTuru(kOzelKodTurleri[i]), k);
            aOzelKod[i]->setFocus();
        };
    }
    ust->addWidget(kodlar, 3);
    ana->addLayout(ust);

    grFis = new TcxGridTableView(this);
    grFis->setObjectName(QStringLiteral("grFis"));
    grFis->SetEditing(true);
    grFis->SetShowFooter(true);
    grFis->GoToNextCellOnEnter = true;
    // The lines keep the order they were entered in: the line number, the order of saving and the
    // row reported by a failed check all follow the record index.
    grFis->AllowSorting = false;
    grFis->AllowGrouping = false;
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::gcSiraNo, {.Alan = "gcSiraNo", .Baslik = u"Sn.", .Genislik = 40}},
        {&T::grFisGiderHesapKodu, {.Alan = "grFisGiderHesapKodu", .Baslik = u"Gider Hesap Kodu", .Genislik = 120, .Duzenlenir = true}},
        {&T::grFisGiderAdi, {.Alan = "grFisGiderAdi", .Baslik = u"Gider Adı", .Genislik = 180}},
        {&T::grFisKDVOran, {.Alan = "grFisKDVOran", .Baslik = u"KDV Oranı", .Tur = "Currency", .Genislik = 60, .Bicim = "0"}},
        {&T::grFisTarih, {.Alan = "grFisTarih", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 90, .Duzenlenir = true}},
        {&T::grFisBelgeNo, {.Alan = "grFisBelgeNo", .Baslik = u"Belge No", .Genislik = 90, .Duzenlenir = true}},
        {&T::grFisAciklama, {.Alan = "grFisAciklama", .Baslik = u"Açıklama", .Genislik = 180, .Duzenlenir = true}},
        {&T::grFisTutar, {.Alan = "grFisTutar", .Baslik = u"Tutar", .Tur = "Currency", .Genislik = 90, .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi, .Duzenlenir = true}},
        {&T::grFisKDV, {.Alan = "grFisKDV", .Baslik = u"KDV", .Tur = "Currency", .Genislik = 80, .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi, .Duzenlenir = true}},
        {&T::grFisToplam, {.Alan = "grFisToplam", .Baslik = u"Toplam", .Tur = "Currency", .Genislik = 90, .Bicim = kParaBicimi, .Toplam = skSum, .ToplamBicimi = kParaBicimi, .Duzenlenir = true}},
        {&T::grFisKasaKodu, {.Alan = "grFisKasaKodu", .Baslik = u"Kasa Kodu", .Genislik = 90, .Duzenlenir = true}},
        {&T::grFisBankaKodu, {.Alan = "grFisBankaKodu", .Baslik = u"Kredi Kartı Banka", .Genislik = 110, .Duzenlenir = true}},
    };
    // clang-format on
    MurvaExpress::SutunlariKur(*this, grFis, kSutunlar, {.Onek = QStringLiteral("")});
    // The code cells: a list button that opens the picker of the cell's kind.
    TcxGridColumn* kodSutunlari[3] = {grFisGiderHesapKodu, grFisKasaKodu, grFisBankaKodu};
    // One set of button properties per code column. fKodDugmesi owns them and the column gets a
    // plain pointer, which is why the destructor has to take them back.
    for (int i = 0; i < 3; ++i) {
        fKodDugmesi[i] = std::make_unique<TcxButtonEditProperties>();
        fKodDugmesi[i]->CharCase = ecUpperCase;
        fKodDugmesi[i]->OnButtonClick = [this, i](TcxCustomEdit*, int) {
            // The row is remembered before the focus moves, so the code picked is written to the
            // line whose button was pressed.
            const int r = grFis->FocusedRecordIndex();
            if (r < 0) return;
            if (QTableView* t = grFis->Site()) t->setFocus(); // the cell's edit ends first
            if (i == 0) GiderListesi(r);
            if (i == 1) KasaListesi(r);
            if (i == 2) BankaListesi(r);
        };
        kodSutunlari[i]->SetProperties(fKodDugmesi[i].get());
    }
    ana->addWidget(grFis, 1);

    auto* alt = new QHBoxLayout;
    // Makes a button, names it, connects it and adds it to the bottom row, in the order of the
    // calls.
    auto dugme = [this, alt](const char* Ad, const QString& Baslik, auto Islem) {
        auto* b = new QPushButton(Baslik, this);
        b->setObjectName(QLatin1String(Ad));
        connect(b, &QPushButton::clicked, this, Islem);
        alt->addWidget(b);
        return b;
    };
    dugme("btnOnceki", QStringLiteral("Önceki Kayıt"), [this] { KomsuAc(false); });
    dugme("btnSonraki", QStringLiteral("Sonraki Kayıt"), [this] { KomsuAc(true); });
    // A slip that has not been saved has no record number and so no journal entry to show; the
    // button then does nothing.
    dugme("btnYevmiye", QStringLiteral("Yevmiye Kaydı Göster"), [this] {
        if (IslemID() > 0) OrtakIslemler::YevmiyeGosterimi().YevmiyeKaydiGoster(IslemID());
    });
    // Needs a saved slip and an open database, since the history is read for the record number.
    dugme("btnKayitGecmisi", QStringLiteral("Kayıt Geçmişi"), [this] {
        if (IslemID() > 0 && Db()) OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->Execute(*Db(), IslemID());
    });
    lbKayitNo = new QLabel(this);
    lbKayitNo->setObjectName(QStringLiteral("lbKayitNo"));
    lbSonKayitEden = new QLabel(this);
    lbSonKayitEden->setObjectName(QStringLiteral("lbSonKayitEden"));
    alt->addWidget(lbKayitNo);
    alt->addWidget(lbSonKayitEden, 1);
    auto* toplam = new QFormLayout;
    // The totals beside the buttons, read-only.
    static constexpr MurvaExpress::TFiltreSatiri<T> kToplamlar[] = {
        {.Uye = &T::aTutarToplam,
         .Grup = u"Toplamlar",
         .Baslik = u"Tutar :",
         .Ad = "aTutarToplam",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aTutarToplam->SetReadOnly(true); }},
        {.Uye = &T::aKDVToplam,
         .Grup = u"Toplamlar",
         .Baslik = u"K.D.V. :",
         .Ad = "aKDVToplam",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aKDVToplam->SetReadOnly(true); }},
        {.Uye = &T::aGenelToplam,
         .Grup = u"Toplamlar",
         .Baslik = u"Genel Toplam :",
         .Ad = "aGenelToplam",
         .Degisince = fdYok,
         .Hazirla = [](T& E) { E.aGenelToplam->SetReadOnly(true); }},
    };
    // The totals get their form only now because the layout of the bottom row is built after the
    // heading. The editors are read-only: ToplamlariYaz and the code that empties the grid fill
    // them.
    bant.GrupFormu(QStringLiteral("Toplamlar"), toplam);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kToplamlar), this);
    alt->addLayout(toplam);
    ana->addLayout(alt);

    // The handler gets the column but no row, so the focused record is taken as the one edited.
    grFis->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(grFis->FocusedRecordIndex(), c);
    };
    // A grid without lines gets one empty line when it gets or loses the focus.
    connect(grFis, &TcxGridTableView::FocusEntered, this, [this] {
        if (grFis->RecordCount() == 0) BosSatirEkle();
    });
    connect(grFis, &TcxGridTableView::FocusLeft, this, [this] {
        if (grFis->RecordCount() == 0) BosSatirEkle();
    });
    // Down on the last line (or Insert) starts a new line in its first cell.
    grFis->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
        // son is true when the focus is on the last line, where Down has no further line to go to.
        const int r = grFis->FocusedRecordIndex();
        const bool son = r == grFis->RecordCount() - 1;
        if (!(Tus == Qt::Key_Insert || (Tus == Qt::Key_Down && son))) return;
        // Down on a last line that is still empty adds nothing, so holding the key does not pile
        // up empty lines. Insert adds one even then.
        if (son && SatirOku(r).Bos() && Tus == Qt::Key_Down) return;
        // The new line is always appended at the end, also when Insert is pressed in the middle of
        // the slip.
        BosSatirEkle();
        grFis->SetFocusedRecordIndex(grFis->RecordCount() - 1);
        grFis->SetFocusedColumn(grFisGiderHesapKodu);
        // Tells the view that the key is used up; otherwise it could move the focus as well.
        Islendi = true;
    };
    for (TcxCustomEdit* e :
         std::initializer_list<TcxCustomEdit*>{aFisTarihi, aFisNo, aFisAciklama, aTakipNo, aIslemTarihi,
                                               aOzelTarih1, aOzelTarih2, aOzelTutar1, aOzelTutar2, aEntegre})
        connect(e, &TcxCustomEdit::editValueChanged, this, [this] {
            // Values written while a slip is being opened or reset must not mark it as changed, or
            // the user would be asked about unsaved work that does not exist.
            if (!fHesaplaniyor && !EskiKayitAciliyor) FrameKontrol1->SetModified(true);
        });

    FrameKontrol1->AktifKontrol = aFisTarihi;
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) {
        // A save that failed or was refused has already given its reason, so nothing is printed
        // after it.
        if (!FisiKaydet(false)) return;
        Variant v;
        // Printing after the save is optional. If the setting cannot be read, v stays empty, the
        // comparison fails and the save stands without a print.
        try {
            ProgramAyarlari::AyarDegeriOku(44, v);
        } catch (...) {
        }
        if (Metin(v) == QStringLiteral("Evet")) Yazdir();
    };
    // Saves the contents of the screen as a new document, after a question; true makes FisiKaydet
    // ask for a new record number.
    FrameKontrol1->OnKomutFarkliKayit = [this](QObject*) {
        if (Mesaj(QStringLiteral("Ekrandaki bilgi farklı kaydedilcektir. Onaylıyormusunuz"),
                  QStringLiteral("DİKKAT !!"), Kitaplik::mrDikkat1, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                  Kitaplik::dgEvet) == Kitaplik::dgEvet)
            FisiKaydet(true);
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutYazdir = [this](QObject*) { Yazdir(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grFis->ShowFindPanel(); };
    FrameKontrol1->OnKomutCikar = [this](QObject*) { SatirSil(); };
    FrameKontrol1->OnAc = [this](QObject*, int32_t& Id) { Ac(Id, false); };
    // The constructor ends with an empty slip. The call belongs after everything above, since Yeni
    // writes to the editors, the grid and the totals.
    Yeni();
}

// The members, fKodDugmesi among them, are destroyed before the widget base deletes its child
// widgets. Without this loop the grid would still point to freed properties during that time.
TGiderFisi::~TGiderFisi() {
    // The columns keep pointers to the list buttons: the grid lets go of them first.
    for (TcxGridColumn* c : {grFisGiderHesapKodu, grFisKasaKodu, grFisBankaKodu})
        c->SetProperties(nullptr);
}

// Runs when a special code is left and from BaslikYaz for each of the ten codes. An empty code
// only clears the name and is not looked up.
void TGiderFisi::OzelKodCikis(int i) {
    if (aOzelKod[i]->EditText().trimmed().isEmpty()) {
        aOzelKodAdi[i]->SetCaption(QString());
        return;
    }
    Kitaplik::TGrupKaydi k;
    KodGirisi::GrupKoduKontrolEt(aOzelKod[i], aOzelKodAdi[i], TGrupTuru(kOzelKodTurleri[i]), k);
}

// ---- lines ------------------------------------------------------------------------------------------

TGiderSatiri TGiderFisi::SatirOku(int r) const {
    // Reads the cells through the column pointers, so the order of the columns on the screen does
    // not matter. The number in gcSiraNo is not part of the line.
    auto v = [&](TcxGridColumn* c) { return grFis->Value(r, c->Index()); };
    TGiderSatiri s;
    s.GiderKodu = Metin(v(grFisGiderHesapKodu));
    s.GiderAdi = Metin(v(grFisGiderAdi));
    s.KdvOrani = Para(v(grFisKDVOran));
    s.Tarih = Tarih(v(grFisTarih));
    s.BelgeNo = Metin(v(grFisBelgeNo));
    s.Aciklama = Metin(v(grFisAciklama));
    s.Tutar = Para(v(grFisTutar));
    s.Kdv = Para(v(grFisKDV));
    s.Toplam = Para(v(grFisToplam));
    s.KasaKodu = Metin(v(grFisKasaKodu));
    s.BankaKodu = Metin(v(grFisBankaKodu));
    return s;
}

// Writes a whole line without setting off HucreDegisti. The former value of fHesaplaniyor is put
// back instead of false, because Ac calls this in a loop with the flag already set and needs it to
// stay set.
void TGiderFisi::SatirYaz(int r, const TGiderSatiri& s) {
    const bool eski = fHesaplaniyor;
    fHesaplaniyor = true;
    auto y = [&](TcxGridColumn* c, const Variant& d) { grFis->SetValue(r, c->Index(), d); };
    // An empty text is stored as null, so the cell is empty rather than holding a zero-length
    // text; Metin reads both the same way.
    auto metin = [](const QString& m) { return m.isEmpty() ? Variant::null() : Variant(m); };
    y(grFisGiderHesapKodu, metin(s.GiderKodu));
    y(grFisGiderAdi, metin(s.GiderAdi));
    // Without an account there is no rate, so the cell stays blank. With an account a rate of 0 is
    // shown as 0.
    y(grFisKDVOran, s.GiderKodu.isEmpty() ? Variant::null() : Variant(s.KdvOrani));
    y(grFisTarih, s.Tarih.isEmpty() ? Variant::null() : Variant(s.Tarih));
    y(grFisBelgeNo, metin(s.BelgeNo));
    y(grFisAciklama, metin(s.Aciklama));
    y(grFisTutar, Variant(s.Tutar));
    y(grFisKDV, Variant(s.Kdv));
    y(grFisToplam, Variant(s.Toplam));
    y(grFisKasaKodu, metin(s.KasaKodu));
    y(grFisBankaKodu, metin(s.BankaKodu));
    fHesaplaniyor = eski;
}

// All lines are returned, the empty ones too, so position i in the list is record i of the grid.
QList<TGiderSatiri> TGiderFisi::Satirlar() const {
    QList<TGiderSatiri> r;
    for (int i = 0; i < grFis->RecordCount(); ++i)
        r << SatirOku(i);
    return r;
}

// Writes "1.", "2." and so on. It has to run after each line added or removed, since the numbers
// are plain cell texts.
void TGiderFisi::SiraNolariYaz() {
    for (int i = 0; i < grFis->RecordCount(); ++i)
        grFis->SetValue(i, gcSiraNo->Index(), Variant(QString::number(i + 1) + u'.'));
}

// The flag covers both the append and the renumbering, so an added empty line does not count as a
// change to the slip.
void TGiderFisi::BosSatirEkle() {
    const bool eski = fHesaplaniyor;
    fHesaplaniyor = true;
    grFis->AppendRecord();
    SiraNolariYaz();
    fHesaplaniyor = eski;
}

// Does nothing on a grid without lines, so code that may empty the grid has to set the three
// totals to zero itself, as SatirSil does.
void TGiderFisi::ToplamlariYaz() {
    if (grFis->RecordCount() == 0) return;
    const TToplamlar t = Toplamlar(Satirlar());
    aTutarToplam->SetValue(t.Tutar);
    aKDVToplam->SetValue(t.Kdv);
    aGenelToplam->SetValue(t.Genel);
}

// Puts an expense account on a line with its name and VAT rate. Both the typed code and the picked
// one come through here.
void TGiderFisi::GiderKoduYaz(int r, const QString& Kod) {
    TGiderSatiri s = SatirOku(r);
    Kitaplik::TGiderHesaplari k;
    // The record is read into a local first, so GiderKaydi keeps the last account found when the
    // lookup fails.
    if (!Kod.isEmpty() && Kitaplik::GiderKaydiOku(Variant(Kod), 0, k)) {
        GiderKaydi = k;
        // The code is taken from the record and not from what was typed, so the line carries the
        // stored spelling.
        s.GiderKodu = k.KOD.trimmed();
        s.GiderAdi = k.ADI.trimmed();
        s.KdvOrani = k.KDV_ORAN;
    } else {
        // Nothing chosen, or the account is gone: the three cells are emptied.
        s.GiderKodu.clear();
        s.GiderAdi.clear();
        s.KdvOrani = Currency();
    }
    // Every change of the account puts the default cash box of the settings on the line.
    if (ProgramAyarlari::TAyarKaynagi* a = ProgramAyarlari::AyarKaynagi()) {
        // If the setting cannot be read, or there is no settings source, the line keeps the cash
        // box it had.
        try {
            s.KasaKodu = Metin(a->AlanDegeri(QStringLiteral("KASA_KOD")));
        } catch (...) {
        }
    }
    SatirYaz(r, s);
}

// Completes a line after one of its cells was edited. Account codes are looked up, cash and bank
// codes exclude each other, and a changed amount has the other amounts worked out from it.
void TGiderFisi::HucreDegisti(int r, TcxGridColumn* c) {
    // fHesaplaniyor stops the cells written by SatirYaz from coming back here. The range check
    // covers an event that arrives with no focused line.
    if (fHesaplaniyor || r < 0 || r >= grFis->RecordCount() || !c) return;
    const Variant v = grFis->Value(r, c->Index());
    // Codes are compared in upper case by the Turkish rules, where "i" becomes "İ" and "ı" becomes
    // "I".
    const QString kod = Donusumler::BuyukHarfTR(Metin(v));
    if (c == grFisGiderHesapKodu) {
        // secilen starts as the typed code. A code that is found is kept; one that is not opens
        // the picker with the typed text, and closing it without a choice empties the account
        // cells.
        QString secilen = kod;
        Kitaplik::TGiderHesaplari k;
        if (!kod.isEmpty() && !Kitaplik::GiderKaydiOku(Variant(kod), 0, k) &&
            !KodGirisi::SecimListesiAc({KodGirisi::slGider, kod, 0, {}}, secilen))
            secilen.clear(); // a code neither found nor picked is refused
        GiderKoduYaz(r, Donusumler::BuyukHarfTR(secilen));
    } else if (c == grFisKasaKodu || c == grFisBankaKodu) {
        const bool kasa = c == grFisKasaKodu;
        TGiderSatiri s = SatirOku(r);
        // A filled code clears the other one, so typing a bank on a line with a cash box leaves
        // only the bank. Emptying a code clears that code and leaves the other as it is.
        if (!kod.isEmpty()) {
            (kasa ? s.BankaKodu : s.KasaKodu).clear();
            // As with accounts, an unknown code opens the picker, here for cash boxes or banks.
            // Giving up the choice leaves the code empty.
            QString secilen = kod;
            const bool var = kasa ? Kitaplik::KasaKaydiOku(Variant(kod), 0, KasaKaydi)
                                  : Kitaplik::BankaKaydiOku(Variant(kod), 0, BankaKaydi);
            if (!var && !KodGirisi::SecimListesiAc(
                            {kasa ? KodGirisi::slKasa : KodGirisi::slBanka, kod, kasa ? 0 : int(bhtTumu), {}},
                            secilen))
                secilen.clear();
            (kasa ? s.KasaKodu : s.BankaKodu) = Donusumler::BuyukHarfTR(secilen.trimmed());
        } else {
            (kasa ? s.KasaKodu : s.BankaKodu).clear();
        }
        SatirYaz(r, s);
    } else {
        TGiderSatiri s = SatirOku(r);
        // The calculation needs to know which of the three amounts the user typed, because that
        // one is kept and the others follow from it. Other columns give dsDiger.
        const TDegisenSutun d = c == grFisTutar    ? dsTutar
                                : c == grFisKDV    ? dsKdv
                                : c == grFisToplam ? dsToplam
                                                   : dsDiger;
        SatiriHesapla(s, d);
        // For a date, a document number or a description there is nothing to recalculate, so the
        // line is not written back.
        if (d != dsDiger) SatirYaz(r, s);
    }
    ToplamlariYaz();
    FrameKontrol1->SetModified(true);
}

// The list button of the account cell. SatirYaz suppresses the edit handler, so the totals and the
// changed mark have to be set here.
void TGiderFisi::GiderListesi(int r) {
    QString secilen;
    if (!KodGirisi::SecimListesiAc({KodGirisi::slGider, QString(), 0, {}}, secilen)) return;
    GiderKoduYaz(r, Donusumler::BuyukHarfTR(secilen.trimmed()));
    ToplamlariYaz();
    FrameKontrol1->SetModified(true);
}

// The picked code is put on the line only if its record can be read; otherwise the cell is
// emptied. No amount changes, so the totals are left alone.
void TGiderFisi::KasaListesi(int r) {
    QString secilen;
    if (!KodGirisi::SecimListesiAc({KodGirisi::slKasa, QString(), 0, {}}, secilen)) return;
    TGiderSatiri s = SatirOku(r);
    s.KasaKodu =
        Kitaplik::KasaKaydiOku(Variant(secilen.trimmed()), 0, KasaKaydi) ? secilen.trimmed() : QString();
    SatirYaz(r, s);
    FrameKontrol1->SetModified(true);
}

// Works like KasaListesi, with the bank list opened for bhtTumu, the same filter HucreDegisti uses
// for a typed bank code.
void TGiderFisi::BankaListesi(int r) {
    QString secilen;
    if (!KodGirisi::SecimListesiAc({KodGirisi::slBanka, QString(), int(bhtTumu), {}}, secilen)) return;
    TGiderSatiri s = SatirOku(r);
    s.BankaKodu =
        Kitaplik::BankaKaydiOku(Variant(secilen.trimmed()), 0, BankaKaydi) ? secilen.trimmed() : QString();
    SatirYaz(r, s);
    FrameKontrol1->SetModified(true);
}

void TGiderFisi::SatirSil() {
    // The view may still name a line removed before.
    const int r = std::min(grFis->FocusedRecordIndex(), grFis->RecordCount() - 1);
    if (r < 0) return;
    // The question comes before anything is touched: any answer but yes leaves the slip unchanged.
    if (Mesaj(QStringLiteral("Satır Silinecektir. onaylıyormusunuz"), QStringLiteral("SATIR SİLİNİYOR"),
              Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet) != Kitaplik::dgEvet)
        return;
    grFis->DeleteRecord(r);
    // The focus stays at the same position, or moves to the new last line. With five lines and the
    // last one (r = 4) deleted, min(4, 3) gives 3.
    if (grFis->RecordCount() > 0) grFis->SetFocusedRecordIndex(std::min(r, grFis->RecordCount() - 1));
    SiraNolariYaz();
    ToplamlariYaz();
    // ToplamlariYaz returns early on an empty grid, so the amounts of the deleted last line would
    // otherwise stay in the totals.
    if (grFis->RecordCount() == 0) {
        aTutarToplam->SetValue(Currency());
        aKDVToplam->SetValue(Currency());
        aGenelToplam->SetValue(Currency());
    }
    FrameKontrol1->SetModified(true);
}

// ---- the slip -----------------------------------------------------------------------------------------

TFisBasligi TGiderFisi::Baslik() const {
    // Collects the heading from the editors, with the texts trimmed. It changes nothing on the
    // screen and is the counterpart of BaslikYaz.
    TFisBasligi b;
    b.FisTarihi = aFisTarihi->Date();
    b.FisNo = aFisNo->EditText().trimmed();
    b.Aciklama = aFisAciklama->EditText().trimmed();
    b.TakipNo = aTakipNo->EditText().trimmed();
    b.IslemTarihi = aIslemTarihi->Date();
    b.OzelTarih1 = aOzelTarih1->Date();
    b.OzelTarih2 = aOzelTarih2->Date();
    b.OzelTutar1 = aOzelTutar1->Value();
    b.OzelTutar2 = aOzelTutar2->Value();
    for (int i = 0; i < 10; ++i)
        b.OzelKod[i] = aOzelKod[i]->EditText().trimmed();
    // Only the word "Hayır" switches this off; an empty box counts as "Evet".
    b.Entegre = aEntegre->EditText().trimmed() != QStringLiteral("Hayır");
    return b;
}

// Yeni and Ac both call this with fHesaplaniyor set, so the editors it fills do not mark the slip
// as changed.
void TGiderFisi::BaslikYaz(const TFisBasligi& b) {
    aFisTarihi->SetDate(b.FisTarihi);
    aFisNo->SetEditValue(Variant(b.FisNo));
    aFisAciklama->SetEditValue(Variant(b.Aciklama));
    aTakipNo->SetEditValue(Variant(b.TakipNo));
    aIslemTarihi->SetDate(b.IslemTarihi);
    aOzelTarih1->SetDate(b.OzelTarih1);
    aOzelTarih2->SetDate(b.OzelTarih2);
    aOzelTutar1->SetValue(b.OzelTutar1);
    aOzelTutar2->SetValue(b.OzelTutar2);
    for (int i = 0; i < 10; ++i) {
        aOzelKod[i]->SetEditValue(Variant(b.OzelKod[i]));
        // The heading holds only the codes, so their names are looked up again, or cleared where
        // the code is empty.
        OzelKodCikis(i);
    }
    aEntegre->SetEditValue(Variant(b.Entegre ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
}

// Clears the screen for a new slip and returns false when the user chooses to stay. The question
// is asked only for changes on a slip that has no record number yet.
bool TGiderFisi::Yeni() {
    if (FrameKontrol1->GetModified() && IslemID() < 1 &&
        Mesaj(QStringLiteral("Ekrandaki bilgiyi kayıt etmediniz. Yinede devam etmek istiyormusunuz"),
              QStringLiteral("KAYIT EDİLMEMİŞ"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
              Kitaplik::dgHayir) != Kitaplik::dgEvet)
        return false;
    // Set from here until the fields are filled, so that none of the writes below is taken for
    // user input.
    fHesaplaniyor = true;
    TFisBasligi b;
    b.FisTarihi = TDateTime::fromQDate(QDate::currentDate());
    b.Aciklama = QStringLiteral("Gider Fişi");
    // A default of 1 gives "Hayır"; any other value gives "Evet".
    b.Entegre = OrtakIslemler::EkranGecisleri().VarsayilanEntegreAyari() != 1;
    if (Db()) {
        // A number that cannot be generated does not prevent a new slip: the field stays empty for
        // the user to fill.
        try {
            b.FisNo = OrtakIslemler::BelgeNoUretMetin(*Db(), GiderFisi::IslemKodu, 1);
        } catch (...) {
        }
    }
    BaslikYaz(b);
    grFis->SetRecordCount(0);
    BosSatirEkle();
    aTutarToplam->SetValue(Currency());
    aKDVToplam->SetValue(Currency());
    aGenelToplam->SetValue(Currency());
    // A number below 1 means not saved. Printing, deleting and the journal button test for it.
    FrameKontrol1->IslemID = -1;
    // Drops what was loaded from the previous document, so none of it can get into the next save.
    fFis = TFis();
    lbSonKayitEden->clear();
    lbKayitNo->clear();
    fHesaplaniyor = false;
    aFisTarihi->setFocus();
    // Comes last, so the slip starts unchanged whatever the steps before it did.
    FrameKontrol1->SetModified(false);
    return true;
}

// Opens a saved slip, or a new one when the number is below 1, no database is open or the record
// cannot be loaded. False means the slip on the screen was kept.
bool TGiderFisi::Ac(int Islem_ID, bool FrameGoster) {
    if (FrameKontrol1->GetModified() && KayitsizEkranKontrol(FrameKontrol1, FrameGoster)) return false;
    if (Islem_ID < 1 || !Db()) {
        // The user has already been asked about unsaved changes above. Clearing the mark keeps
        // Yeni from asking again.
        FrameKontrol1->SetModified(false);
        return Yeni();
    }
    // Loaded into a local, so a failed load leaves fFis untouched until Yeni resets it.
    TFis fis;
    if (!GiderFisi::Yukle(*Db(), Islem_ID, fis)) {
        FrameKontrol1->SetModified(false);
        return Yeni();
    }
    // EskiKayitAciliyor stays set longer than fHesaplaniyor: it also covers the totals and
    // KayitsizEkranSonrasi, so neither can mark the slip as changed through the heading editors.
    EskiKayitAciliyor = true;
    fHesaplaniyor = true;
    grFis->SetRecordCount(0);
    FrameKontrol1->IslemID = Islem_ID;
    BaslikYaz(fis.Baslik);
    for (const TGiderSatiri& s : fis.Satirlar)
        SatirYaz(grFis->AppendRecord(), s);
    // A document without lines still gets one empty line to type in.
    if (grFis->RecordCount() == 0) grFis->AppendRecord();
    SiraNolariYaz();
    fHesaplaniyor = false;
    // Recalculated from the lines on the screen, not taken from the loaded document. The grid has
    // at least one line here, so the early return in ToplamlariYaz does not apply.
    ToplamlariYaz();
    lbSonKayitEden->setText(fis.SonKaydeden.isEmpty()
                                ? QString()
                                : QStringLiteral("Son Kayıt Eden : ") +
                                      OrtakIslemler::KullaniciAdiSoyadi(fis.SonKaydeden.trimmed()));
    // The loaded document is kept because FisiKaydet replaces only its heading and lines and
    // passes the rest back as it was read.
    fFis = fis;
    KayitsizEkranSonrasi(FrameKontrol1, FrameGoster, false);
    EskiKayitAciliyor = false;
    FrameKontrol1->SetModified(false);
    return true;
}

// Checks and saves the slip; with YeniID it is saved as a new document. False means nothing was
// saved and the screen still holds the input.
bool TGiderFisi::FisiKaydet(bool YeniID) {
    if (!Db()) return false;
    // The cell being edited is posted first.
    if (QTableView* t = grFis->Site()) t->setFocus();
    // Read only after the focus change above, otherwise the value still being typed in a cell
    // would be missing from the save.
    const QList<TGiderSatiri> satirlar = Satirlar();
    const TFisBasligi baslik = Baslik();
    // The check is told which columns are hidden, since the user can neither see nor fill those.
    QSet<TSatirSutunu> gizli;
    const std::pair<TSatirSutunu, TcxGridColumn*> sutunlar[] = {{ssGiderKodu, grFisGiderHesapKodu},
                                                                {ssTarih, grFisTarih},
                                                                {ssBelgeNo, grFisBelgeNo},
                                                                {ssTutar, grFisTutar},
                                                                {ssToplam, grFisToplam},
                                                                {ssKasaKodu, grFisKasaKodu}};
    for (const auto& [s, c] : sutunlar)
        if (!c->Visible()) gizli.insert(s);
    if (const TSatirHatasi h = SatirlariKontrolEt(baslik, satirlar, gizli)) {
        Mesaj(h.Mesaj, QStringLiteral("TABLODA HATALI SÜTUN !"), Kitaplik::mrProblem, {Kitaplik::dgTamam},
              Kitaplik::dgTamam);
        // The row of the error is a position in satirlar, which is also the record index, so the
        // faulty line can be focused directly. The column is found through the same table that was
        // used for the hidden ones.
        grFis->SetFocusedRecordIndex(h.Satir);
        for (const auto& [s, c] : sutunlar)
            if (s == h.Sutun) grFis->SetFocusedColumn(c);
        grFis->setFocus();
        return false;
    }
    // The slip's date against the locked period and the working year, as every save.
    if (!TarihGirisKontrol(baslik.FisTarihi)) {
        aFisTarihi->setFocus();
        return false;
    }
    // fFis is filled only after both checks have passed, so a refused slip does not alter it.
    fFis.Baslik = baslik;
    fFis.Satirlar = satirlar;
    int id = 0;
    try {
        // Kaydet supplies the document chain and runs the function with it. The current record
        // number goes along with YeniID, and the number of the saved document comes back.
        id = fKayit->Kaydet([this, YeniID](OrtakIslemler::TBelgeZinciri& Zincir) {
            return GiderFisi::Kaydet(Zincir, IslemID(), YeniID, fFis);
        });
    } catch (const std::exception& e) {
        // Nothing of the save was kept: the slip stays on the screen as typed.
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("KAYIT YAPILAMADI"), Kitaplik::mrHata,
              {Kitaplik::dgTamam}, Kitaplik::dgTamam);
        return false;
    }
    // From here on the screen belongs to the saved document, also after saving as new, so the next
    // normal save passes this number.
    FrameKontrol1->IslemID = id;
    lbKayitNo->setText(QStringLiteral("Kayıt No: ") + QString::number(id));
    FrameKontrol1->SetModified(false);
    OrtakIslemler::KayitTamamlandi(true);
    return true;
}

// Deletes the saved slip after confirmation and leaves an empty new one on the screen. A slip
// without a record number is not touched.
void TGiderFisi::Sil() {
    if (!OrtakIslemler::SilmeOnayi() || IslemID() < 1 || !Db()) return;
    try {
        // The description typed on the screen goes along with the deletion. If it throws, the
        // message is shown and the slip stays open.
        fKayit->Sil(IslemID(), aFisAciklama->EditText().trimmed());
    } catch (const std::exception& e) {
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("SİLİNEMEDİ"), Kitaplik::mrHata,
              {Kitaplik::dgTamam}, Kitaplik::dgTamam);
        return;
    }
    FrameKontrol1->SetModified(false);
    Yeni();
    OrtakIslemler::SilmeTamamlandi();
}

// Prints the saved document and not the editors: the data sets are opened by record number, so a
// slip must be saved first.
void TGiderFisi::Yazdir() {
    if (IslemID() < 1) {
        Mesaj(QStringLiteral("Yazdırma işlemi için öncelikle kayıt etmeniz gerekmektedi."),
              QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam);
        return;
    }
    OrtakIslemler::TBaskiVerileri& v = RaporVerileri();
    // Reopened for each print, because the shared data sets may still hold the rows of the slip
    // printed before.
    v.Ac(*Db(), QStringLiteral("ISLEMID"), IslemID());
    // The function may refer to v because RaporVerileri returns an object that is never destroyed.
    FrxPreview::RaporYazdir(
        [&v] {
            // Without an active report there is nothing to fill. The data sets are added by name
            // and only if missing, so preparing the same report again does not add them twice.
            FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
            if (!r) return;
            r->Degisken(QStringLiteral("RaporBasligi"), Variant(QStringLiteral("GİDER FİŞİ")));
            for (report::ReportDataSet* ds : v.Kumeler())
                if (!r->dataSets().find(ds->UserName)) r->dataSets().add(ds);
        },
        FrxPreview::rptProgram, QStringLiteral("Gider Fişi.fr3"), QStringLiteral("Gider Fişi"));
}

// Opens the next or the previous slip of the same kind, starting from the date and number on the
// screen.
void TGiderFisi::KomsuAc(bool Sonraki) {
    if (!Db()) return;
    TDateTime t = aFisTarihi->Date();
    // The search needs a starting day, so an emptied date field is replaced by today.
    if (t.isEmpty()) t = TDateTime::fromQDate(QDate::currentDate());
    const int id = Sonraki ? OrtakIslemler::SonrakiBelgeAc(*Db(), GiderFisi::IslemKodu, IslemID(), t)
                           : OrtakIslemler::OncekiBelgeAc(*Db(), GiderFisi::IslemKodu, IslemID(), t);
    // No neighbour in that direction: the current slip stays open.
    if (id <= 0) return;
    // Ac may return false when the user keeps unsaved changes; the label must then go on showing
    // the old number.
    if (Ac(id, false)) lbKayitNo->setText(QStringLiteral("Kayıt No: ") + QString::number(id));
}

TGiderFisi* GiderFisiOrnegi() {
    // The cast gives null if the frame returned is not an expense slip.
    return qobject_cast<TGiderFisi*>(FrameOrnegi(&FrameSinifi<TGiderFisi>()));
}
