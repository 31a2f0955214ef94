/*
 * Shows a cash box's day as two grids, entries on the left and exits on the right, with a summary
 * in local and foreign money below, and prints the movements of a date range. The prepare command
 * and the day buttons both lead to KasaDefteriniHesapla, which fills the grids and the summary and
 * stores the heading values in KasaDevirleri. Printing goes through RaporuHazirla, which reads the
 * movements anew, copies those heading values and binds both to the report. Grids, summary and
 * heading therefore come from the last calculation, and the printed movements from the filters at
 * printing time.
 */
#include "modules/reports/screens/Frame_Kasa_Defteri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/reports/screens/KasaRaporAlani.h"
#include "platform/report/DataSets.h"
#include "platform/report/ReportObjects.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KumSaatiKapsami.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace KasaDefteri;

namespace {

// These two names are what the report knows the data sets by: TRaporVerisi sets them as UserName
// and VarsayilanTasarim builds its field texts from them. A change has to reach both, which
// sharing the constants ensures.
const QString kDevirler = QStringLiteral("Kasa Devirler");
const QString kHareketler = QStringLiteral("Kasa Hareketleri");
// The order of the names in both lists is part of the code: TRaporVerisi finds a field by its
// position here and answers by case number. Inserting a name in the middle shifts the cases after
// it.
const QStringList kDevirAlanlari = {"OncekiDonemDevir", "RaporTarihAraligi", "KasaHesabi"};
const QStringList kHareketAlanlari = {"TARIH",  "ISLEM_KODU", "ACIKLAMA",  "BORC",
                                      "ALACAK", "ISLEM_ID",   "ISLEM_TURU"};
constexpr const char* kPara = ",0.00;-,0.00";

// Adds a text at the top of its band and returns it, so that the caller can still move it or set
// its format. Sayi turns it into a money field.
report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol,
                        double Genislik, bool Sayi = false) {
    auto* t = report::addText(Bant, Ad, Yazi, Sol, 0, Genislik);
    return Sayi ? report::asMoney(t) : t;
}

QString Alan(const QString& VeriSeti, const char* Ad) {
    return report::fieldText(VeriSeti, QLatin1String(Ad));
}

// The built-in "Kasa Defteri" design: the box and the range, the balance carried forward, the
// range's movements with their receipts and payments.
void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor) {
    // Bands and texts are laid out by hand on a width of 190. The column headings and the data
    // texts use the same left edges and widths: 0+22, 23+40, 64+66, 131+29 and 161+29, each
    // starting 1 after the previous one ends and the last ending at 190. Change a column in both
    // bands together.
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* baslik = p->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    baslik->Height = 26;
    Metin(baslik, QStringLiteral("mBaslik"), QStringLiteral("KASA DEFTERİ"), 0, 190)->Top = 0;
    Metin(baslik, QStringLiteral("mKasa"), Alan(kDevirler, "KasaHesabi"), 0, 190)->Top = 6;
    Metin(baslik, QStringLiteral("mAralik"),
          QStringLiteral("Tarih Aralığı: ") + Alan(kDevirler, "RaporTarihAraligi"), 0, 190)
        ->Top = 12;
    Metin(baslik, QStringLiteral("mDevirEtiket"), QStringLiteral("Önceki Gün Devir :"), 76, 60)->Top = 19;
    // 145 plus 45 ends at 190, so the carried-forward amount lines up with the right edge of the
    // payments column below.
    auto* devir = Metin(baslik, QStringLiteral("mDevir"), Alan(kDevirler, "OncekiDonemDevir"), 145, 45, true);
    devir->Top = 19;
    report::Band* sutun = p->addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    sutun->Height = 6;
    Metin(sutun, QStringLiteral("hTarih"), QStringLiteral("Tarih"), 0, 22);
    Metin(sutun, QStringLiteral("hTur"), QStringLiteral("İşlem Türü"), 23, 40);
    Metin(sutun, QStringLiteral("hAciklama"), QStringLiteral("Açıklama"), 64, 66);
    Metin(sutun, QStringLiteral("hGiren"), QStringLiteral("Giren Tutar"), 131, 29);
    Metin(sutun, QStringLiteral("hCikan"), QStringLiteral("Çıkan Tutar"), 161, 29);
    report::Band* veri = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    // Ties the band to the movements, so it is printed once per movement; the title band takes its
    // values from the one-row heading set.
    veri->DataSetName = kHareketler;
    veri->Height = 5;
    auto* t = Metin(veri, QStringLiteral("dTarih"), Alan(kHareketler, "TARIH"), 0, 22);
    t->Format.Kind = report::FormatKind::DateTime;
    t->Format.FormatStr = QStringLiteral("dd.mm.yyyy");
    Metin(veri, QStringLiteral("dTur"), Alan(kHareketler, "ISLEM_TURU"), 23, 40);
    Metin(veri, QStringLiteral("dAciklama"), Alan(kHareketler, "ACIKLAMA"), 64, 66);
    // An entry has no payment and an exit no receipt, so the zero side is left blank: 100 received
    // and 0 paid prints 100 in the first column and nothing in the second.
    Metin(veri, QStringLiteral("dGiren"), Alan(kHareketler, "BORC"), 131, 29, true)->HideZeros = true;
    Metin(veri, QStringLiteral("dCikan"), Alan(kHareketler, "ALACAK"), 161, 29, true)->HideZeros = true;
}

} // namespace

// The data behind the printed report, offered through callbacks instead of a copied table. The
// callbacks capture this and read Satirlar and Devir at the moment the report asks, so new
// contents need no new binding. For the same reason the object must stay at its address while a
// report uses it; the frame holds it through a unique_ptr.
struct TKasa_Defteri::TRaporVerisi {
    std::vector<THareket> Satirlar;
    TKasaDevirleri Devir;
    report::UserDataSet Devirler, Hareketler;
    TRaporVerisi() {
        Devirler.Name = QStringLiteral("MemTable");
        Devirler.UserName = kDevirler;
        Devirler.Fields = kDevirAlanlari;
        // Makes the heading set exactly one row long: record 0 is read, and at record 1 the end is
        // reported.
        Devirler.OnCheckEOF = [this] { return Devirler.RecNo >= 1; };
        Devirler.OnGetValue = [this](const QString& Ad, int) -> QVariant {
            // An unknown field name gives -1, matches no case and falls through to an empty value.
            switch (kDevirAlanlari.indexOf(Ad)) {
            case 0:
                return Devir.OncekiDonemDevir.toDouble();
            case 1:
                return Devir.RaporTarihAraligi;
            case 2:
                return Devir.KasaHesabi;
            }
            return {};
        };
        Hareketler.Name = QStringLiteral("dsKasaHareketleri");
        Hareketler.UserName = kHareketler;
        Hareketler.Fields = kHareketAlanlari;
        Hareketler.OnCheckEOF = [this] { return Hareketler.RecNo >= int(Satirlar.size()); };
        Hareketler.OnGetValue = [this](const QString& Ad, int Satir) -> QVariant {
            // A row number outside the list yields an empty value instead of reading past the
            // vector, which also covers a range without movements.
            if (Satir < 0 || Satir >= int(Satirlar.size())) return {};
            const THareket& h = Satirlar[size_t(Satir)];
            switch (kHareketAlanlari.indexOf(Ad)) {
            case 0:
                return h.Tarih.toQDate();
            case 1:
                return h.IslemKodu;
            case 2:
                return h.Aciklama;
            case 3:
                return h.Borc.toDouble();
            case 4:
                return h.Alacak.toDouble();
            case 5:
                return h.IslemID;
            case 6:
                // ISLEM_TURU is no stored field: it is the name belonging to the same code that
                // ISLEM_KODU returns as a number.
                return IslemKoduMetni(TIslemKodlari(h.IslemKodu));
            }
            return {};
        };
    }
};

// Builds the whole screen in code, from top to bottom: filters, the two grids, the summary and
// then the handlers. The handlers come last because they use the controls made before them.
TKasa_Defteri::TKasa_Defteri(QWidget* Parent)
    : TOlcekliFrame(Parent), FrameKontrol1(new TFrameKontrol(this)),
      fRapor(std::make_unique<TRaporVerisi>()) {
    setObjectName(QStringLiteral("TKasa_Defteri"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("KASA DEFTERİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Kasa Defteri");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 6);
    auto* ust = new QHBoxLayout;
    auto* kasaGrubu = new QGroupBox(QStringLiteral("Kasa Hesabı "), this);
    auto* kl = new QHBoxLayout(kasaGrubu);
    Kasa = new KasaRaporAlani::TKasaAlani(kasaGrubu);
    kl->addWidget(Kasa);
    ust->addWidget(kasaGrubu, 2);
    auto* tarihGrubu = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    auto* tl = new QHBoxLayout(tarihGrubu);
    aTarih = new TcxComboBox(tarihGrubu);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    aTarih->setMinimumWidth(150);
    aTarih1 = new TcxDateEdit(tarihGrubu);
    aTarih2 = new TcxDateEdit(tarihGrubu);
    aTarih1->setObjectName(QStringLiteral("aTarih1"));
    aTarih2->setObjectName(QStringLiteral("aTarih2"));
    aOncekiGunBt = new QPushButton(QStringLiteral("Önceki &Gün"), tarihGrubu);
    aOncekiGunBt->setObjectName(QStringLiteral("aOncekiGunBt"));
    aOncekiGunBt->setToolTip(QStringLiteral("Önceki Gün"));
    aSonrakiGunBt = new QPushButton(QStringLiteral("&Sonraki Gün"), tarihGrubu);
    aSonrakiGunBt->setObjectName(QStringLiteral("aSonrakiGunBt"));
    aSonrakiGunBt->setToolTip(QStringLiteral("Sonraki Gün"));
    for (QWidget* w : std::initializer_list<QWidget*>{aTarih, aTarih1, aTarih2, aOncekiGunBt, aSonrakiGunBt})
        tl->addWidget(w);
    ust->addWidget(tarihGrubu);
    ana->addLayout(ust);
    aTarihBilgisi = new TcxLabel(this);
    aTarihBilgisi->setObjectName(QStringLiteral("aTarihBilgisi"));
    ana->addWidget(aTarihBilgisi);

    // The two sides, each grid the only tab of its own control.
    auto* yanlar = new QHBoxLayout;
    // Builds one side. Both grids share a single column table, and Giris picks which of the amount
    // columns are taken; the rest, without a Turler mark, appear on both sides.
    const auto grid = [this, yanlar](const QString& Sekme, const QString& Ad, bool Giris) {
        auto* sekmeler = new QTabWidget(this);
        auto* g = new TcxGridTableView(sekmeler);
        g->setObjectName(Ad);
        g->SetEditing(false);
        g->SetShowFooter(true);
        g->AllowGrouping = false;
        // The two sides differ by their amounts: the entries' debit, the exits' credit.
        constexpr unsigned giris = MurvaExpress::SutunTurleri(1), cikis = MurvaExpress::SutunTurleri(0);
        static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
            {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 80},
            {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 120},
            {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 180},
            {.Alan = "DOVIZLI_BORC",
             .Baslik = u"Giren Tutar (Döviz)",
             .Tur = "Currency",
             .Genislik = 110,
             .Bicim = kPara,
             .Turler = giris},
            {.Alan = "BORC",
             .Baslik = u"Giren Tutar",
             .Tur = "Currency",
             .Genislik = 110,
             .Bicim = kPara,
             .Toplam = skSum,
             .ToplamBicimi = kPara,
             .Turler = giris},
            {.Alan = "DOVIZLI_ALACAK",
             .Baslik = u"Çıkan Tutar (Döviz)",
             .Tur = "Currency",
             .Genislik = 110,
             .Bicim = kPara,
             .Turler = cikis},
            {.Alan = "ALACAK",
             .Baslik = u"Çıkan Tutar",
             .Tur = "Currency",
             .Genislik = 110,
             .Bicim = kPara,
             .Toplam = skSum,
             .ToplamBicimi = kPara,
             .Turler = cikis},
            {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false},
        };
        // With Tur 1 the two entry amounts are kept, with 0 the two exit amounts. Either way a
        // grid ends up with six columns in the order date, kind, description, foreign amount,
        // local amount, record id, at indexes 0 to 5. Doldur and SecilenIslemiAc address the
        // columns by these numbers, so reordering the table means changing them too.
        MurvaExpress::SutunlariKur(g, kSutunlar, {.Onek = QStringLiteral(""), .Tur = Giris ? 1 : 0});
        // "İşlem Türü": the stored number shown as the kind's name.
        g->Columns(1)->OnGetDisplayText = [g](TcxGridColumn* c, int Kayit, QString& Metin) {
            // The cell keeps the number, and only the displayed text is replaced. SecilenIslemiAc
            // relies on that when it reads the code back from this column.
            const Variant v = g->Value(Kayit, c->Index());
            Metin = v.isNullOrEmpty() ? QString() : IslemKoduMetni(TIslemKodlari(v.toInt()));
        };
        // The text is the key by which SecilenIslemiAc finds the grid again, so it has to match
        // the literal compared there.
        const QString taraf = Giris ? QStringLiteral("Giriş") : QStringLiteral("Çıkış");
        g->OnDblClick = [this, taraf](TcxGridTableView*) { SecilenIslemiAc(taraf); };
        g->OnKeyDown = [this, taraf](TcxGridTableView*, int Tus, Qt::KeyboardModifiers, bool& Islendi) {
            if (Tus != Qt::Key_Return && Tus != Qt::Key_Enter) return;
            Islendi = true; // consumed before the row is opened
            SecilenIslemiAc(taraf);
        };
        sekmeler->addTab(g, Sekme);
        yanlar->addWidget(sekmeler, 1);
        return g;
    };
    grGirisler = grid(QStringLiteral("GİRİŞ"), QStringLiteral("grGirisler"), true);
    grCikislar = grid(QStringLiteral("ÇIKIŞ"), QStringLiteral("grCikislar"), false);
    ana->addLayout(yanlar, 1);

    // The summary: each side's three lines, foreign beside local.
    auto* ozet = new QHBoxLayout;
    // Makes a summary field that shows a result and takes no input: read-only, and without focus
    // so that the Tab key passes it by.
    const auto para = [this](const char* Ad) {
        auto* e = new TcxCurrencyEdit(this);
        e->setObjectName(QLatin1String(Ad));
        e->Properties()->DisplayFormat = QLatin1String(kPara);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Lays out one side of the summary. The tuples name the local field first and the foreign one
    // second, but on screen the foreign field stands in column 1 and the local one in column 2,
    // under their headings in row 0.
    const auto taraf =
        [&](std::initializer_list<std::tuple<const char16_t*, TcxCurrencyEdit*, TcxCurrencyEdit*>> Satirlar) {
            auto* w = new QWidget(this);
            auto* gl = new QGridLayout(w);
            gl->addWidget(new QLabel(QStringLiteral("Döviz"), w), 0, 1);
            gl->addWidget(new QLabel(QStringLiteral("Yerel Para (TL)"), w), 0, 2);
            int r = 1;
            for (const auto& [baslik, yerel, doviz] : Satirlar) {
                gl->addWidget(new QLabel(QString::fromUtf16(baslik), w), r, 0);
                gl->addWidget(doviz, r, 1);
                gl->addWidget(yerel, r, 2);
                ++r;
            }
            ozet->addWidget(w, 1);
        };
    aKasaGirisToplami = para("aKasaGirisToplami");
    aKasaGirisToplamiDoviz = para("aKasaGirisToplamiDoviz");
    aOncekiDonemDevir = para("aOncekiDonemDevir");
    aOncekiDonemDevirDoviz = para("aOncekiDonemDevirDoviz");
    aGenelToplamGiris = para("aGenelToplamGiris");
    aGenelToplamGirisDoviz = para("aGenelToplamGirisDoviz");
    aKasaCikisToplami = para("aKasaCikisToplami");
    aKasaCikisToplamiDoviz = para("aKasaCikisToplamiDoviz");
    aKasaBakiyesi = para("aKasaBakiyesi");
    aKasaBakiyesiDoviz = para("aKasaBakiyesiDoviz");
    aGenelToplamCikis = para("aGenelToplamCikis");
    aGenelToplamCikisDoviz = para("aGenelToplamCikisDoviz");
    // The fields must already exist here, because the tuples copy the pointers.
    taraf({{u"Kasa Giriş Toplamı :", aKasaGirisToplami, aKasaGirisToplamiDoviz},
           {u"Önceki Gün Devir :", aOncekiDonemDevir, aOncekiDonemDevirDoviz},
           {u"Girişler Toplamı :", aGenelToplamGiris, aGenelToplamGirisDoviz}});
    taraf({{u"Kasa Çıkış Toplamı :", aKasaCikisToplami, aKasaCikisToplamiDoviz},
           {u"Kasa Devir Bakiyesi :", aKasaBakiyesi, aKasaBakiyesiDoviz},
           {u"Genel Toplam :", aGenelToplamCikis, aGenelToplamCikisDoviz}});
    ana->addLayout(ozet);

    // The list is filled before the handler is connected, so filling it does not write dates into
    // the two editors through that handler. Later, choosing a period sets both dates.
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    connect(aOncekiGunBt, &QPushButton::clicked, this, [this] { GunKaydir(-1); });
    connect(aSonrakiGunBt, &QPushButton::clicked, this, [this] { GunKaydir(1); });

    FrameKontrol1->AktifKontrol = Kasa->aKasa;
    FrameKontrol1->AktifKontroluHatirla = false;
    // Checks come first, and the calculation runs only when they pass. Without a box the user is
    // asked, and every answer but yes, closing the window included, returns to the box field. The
    // default button is no.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        if (Kasa->Kod().isEmpty() &&
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Kasa seçmeden devam etmek istediğinize emin misiniz ?")),
                QStringLiteral("Uyarı"), Kitaplik::mrSoru, {Kitaplik::dgEvet, Kitaplik::dgHayir},
                Kitaplik::dgHayir, nullptr) != Kitaplik::dgEvet) {
            Kasa->aKasa->setFocus();
            return;
        }
        // When no period has been chosen yet, the entry at index 21 is taken and the dates are
        // filled from it at once, so that the range check below has dates to test.
        if (aTarih->ItemIndex() < 0) {
            aTarih->SetItemIndex(21);
            TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2);
        }
        if (!TarihAraligiListesi::TarihAraligiKontrol(aTarih1->Date(), aTarih2->Date())) return;
        // Created after the question and the range check, so the wait display does not cover a
        // dialog; it lasts until the handler returns.
        const MurvaExpress::TKumSaatiKapsami kumSaati(QStringLiteral("Hazırlanıyor..."));
        // Kept by index across the refill and restored only if the new list is long enough. With
        // row 4 focused and 3 rows afterwards, nothing is restored.
        const int odak = grCikislar->FocusedRecordIndex();
        KasaDefteriniHesapla();
        if (odak >= 0 && odak < grCikislar->RecordCount()) grCikislar->SetFocusedRecordIndex(odak);
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) {
        (grGirisler->FocusedRecordIndex() > 0 ? grGirisler : grCikislar)->ShowFindPanel();
    };
    FrameKontrol1->OnKomutYazdir = [this](QObject*) {
        // The report is prepared inside the callback because the active report is known only once
        // RaporYazdir has set it up; with none active the preparation is left out.
        FrxPreview::RaporYazdir(
            [this] {
                if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) RaporuHazirla(*r);
            },
            FrxPreview::rptProgram, QStringLiteral("Kasa Defteri.fr3"), QStringLiteral("Kasa Defteri"),
            nullptr, nullptr, fryYazdir);
    };
    CariRaporEkranlari::YardimVideosuEylemi(this, FrameKontrol1->Baslik);
}

// Defined here, where TRaporVerisi is a complete type, since the unique_ptr needs that to delete
// it. Defaulting the destructor in the class declaration would not compile with the type merely
// declared there.
TKasa_Defteri::~TKasa_Defteri() = default;

// Calculates the box's day from the first date and spreads the result over the caption, the
// summary, both grids and KasaDevirleri. The second date enters just the range text kept for the
// report.
void TKasa_Defteri::KasaDefteriniHesapla() {
    aTarihBilgisi->SetCaption(u' ' + aTarih1->Text() + QStringLiteral(" TARİHLİ KASA DEFTERİ"));
    const TDefter d = Hesapla(CariRaporEkranlari::Veritabani(), Kasa->Kod(), aTarih1->Date());
    const TOzet& o = d.Ozet;
    // The same six totals appear in this table and the next, once for their local and once for
    // their foreign part. A new summary line needs an entry in both, or one of its fields stays
    // unfilled.
    const std::pair<TcxCurrencyEdit*, const TTutar*> alanlar[] = {
        {aKasaGirisToplami, &o.KasaGirisToplami}, {aOncekiDonemDevir, &o.OncekiDonemDevir},
        {aGenelToplamGiris, &o.GenelToplamGiris}, {aKasaCikisToplami, &o.KasaCikisToplami},
        {aKasaBakiyesi, &o.KasaBakiyesi},         {aGenelToplamCikis, &o.GenelToplamCikis},
    };
    const std::pair<TcxCurrencyEdit*, const TTutar*> dovizler[] = {
        {aKasaGirisToplamiDoviz, &o.KasaGirisToplami}, {aOncekiDonemDevirDoviz, &o.OncekiDonemDevir},
        {aGenelToplamGirisDoviz, &o.GenelToplamGiris}, {aKasaCikisToplamiDoviz, &o.KasaCikisToplami},
        {aKasaBakiyesiDoviz, &o.KasaBakiyesi},         {aGenelToplamCikisDoviz, &o.GenelToplamCikis},
    };
    for (const auto& [e, t] : alanlar)
        e->SetValue(t->Yerel);
    for (const auto& [e, t] : dovizler)
        e->SetValue(t->Doviz);
    grGirisler->BeginUpdate();
    grCikislar->BeginUpdate();
    Doldur(grGirisler, d.Girisler, true);
    Doldur(grCikislar, d.Cikislar, false);
    grGirisler->EndUpdate();
    grCikislar->EndUpdate();
    // Kept for RaporuHazirla, so the printed heading repeats the carried-forward amount shown on
    // the screen.
    KasaDevirleri.OncekiDonemDevir = o.OncekiDonemDevir.Yerel;
    KasaDevirleri.RaporTarihAraligi = aTarih1->Text() + u'-' + aTarih2->Text();
    // An empty name label is taken to mean that no box is chosen, and the heading then names all
    // boxes.
    KasaDevirleri.KasaHesabi = Kasa->aKasaAdi->Caption().isEmpty() ? QStringLiteral("Tüm Kasa Hesapları")
                                                                   : Kasa->aKasaAdi->Caption();
}

void TKasa_Defteri::Doldur(TcxGridTableView* g, const std::vector<THareket>& Satirlar, bool Giris) {
    // Going through zero first drops the old records with their values, so a shorter or equal list
    // does not begin with leftovers.
    g->SetRecordCount(0);
    g->SetRecordCount(int(Satirlar.size()));
    for (int i = 0; i < int(Satirlar.size()); ++i) {
        const THareket& h = Satirlar[size_t(i)];
        g->SetValue(i, 0, Variant(h.Tarih));
        g->SetValue(i, 1, Variant(h.IslemKodu));
        g->SetValue(i, 2, Variant(h.Aciklama));
        // Columns 3 and 4 are debit amounts in the entries grid and credit amounts in the exits
        // grid. Giris must therefore match the flag the grid was built with.
        g->SetValue(i, 3, Variant(Giris ? h.BorcDoviz : h.AlacakDoviz));
        g->SetValue(i, 4, Variant(Giris ? h.Borc : h.Alacak));
        g->SetValue(i, 5, Variant(h.IslemID));
    }
}

void TKasa_Defteri::GunKaydir(int Gun) {
    // Without a first date there is no day to move from, so the buttons do nothing.
    if (aTarih1->Date().isEmpty()) return;
    const TDateTime t = KasaDefteri::GunKaydir(aTarih1->Date(), Gun);
    // Both dates are set to the moved day, so a longer range shrinks to one day: from the 1st to
    // the 10th, a step of 1 gives the 2nd to the 2nd. The calculation follows directly, without
    // the question about a missing box.
    aTarih1->SetDate(t);
    aTarih2->SetDate(t);
    KasaDefteriniHesapla();
}

void TKasa_Defteri::SecilenIslemiAc(const QString& Taraf) {
    // Any text other than "Giriş" selects the exits grid.
    TcxGridTableView* g = Taraf == QStringLiteral("Giriş") ? grGirisler : grCikislar;
    const int k = g->FocusedRecordIndex();
    if (k < 0) return;
    // Reads the record id and the kind code from their fixed columns. An empty cell is passed on
    // as 0, and with no focused record the method has already returned.
    const Variant id = g->Value(k, 5), kod = g->Value(k, 1);
    BelgeAcici::SatirBelgesiniAc(id.isNullOrEmpty() ? 0 : id.toInt(), kod.isNullOrEmpty() ? 0 : kod.toInt(),
                                 g);
}

// Refreshes the contents of fRapor and then binds its two data sets to the given report.
// KasaDevirleri is filled by KasaDefteriniHesapla, so that has to have run before the heading can
// carry values.
void TKasa_Defteri::RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor) {
    fRapor->Satirlar =
        Hareketler(CariRaporEkranlari::Veritabani(), Kasa->Kod(), aTarih1->Date(), aTarih2->Date());
    fRapor->Devir = KasaDevirleri;
    // A report that already has pages keeps its own design; the built-in one is added only to an
    // empty report.
    if (Rapor.pageCount() == 0) VarsayilanTasarim(Rapor);
    Rapor.DataSetBagla({&fRapor->Hareketler, &fRapor->Devirler}, false);
}

TKasa_Defteri* Kasa_DefteriOrnegi() {
    // The cast yields null when the instance handed back is not this frame or there is none, so
    // callers have to test the result.
    return qobject_cast<TKasa_Defteri*>(FrameOrnegi(&FrameSinifi<TKasa_Defteri>()));
}
