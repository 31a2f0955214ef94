/*
 * Shows the lines of one voucher in an editable grid and blocks in Execute until the window is
 * hidden. IslemIDacilan, set by Execute, ties the steps together: loading, saving, rebuilding and
 * printing all work on that number. Edits live only in the grid until mdKayitBasildi writes them,
 * and Yukle replaces them with what the database holds. The buttons and Esc end by closing the
 * window, whose hide event stops the local event loop. One window is created on first use and
 * shared by all callers of the function at the end.
 */
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/cxGridUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DefterEkranlari;

namespace {
// The voucher dialog's writes go by the rights on the ledger's voucher service screen.
constexpr const char* YetkiEkrani = "TMuhasebe_Fisleri";
} // namespace

// The window flags leave a title bar without a close button, so the buttons and Esc are the way
// out. Columns come first, because the handlers and the search setting below use the members
// SutunlariKur fills.
TYevmiyeKaydi_Goster_Sanal::TYevmiyeKaydi_Goster_Sanal(QWidget* parent)
    : TOlcekliForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("YevmiyeKaydi_Goster_Sanal"));
    setWindowTitle(QStringLiteral("YEVMİYE KAYDI"));
    auto* ana = new QHBoxLayout(this);
    auto* grid = new TcxGrid(this);
    grYevmiye = grid->CreateView<TcxGridTableView>(QStringLiteral("grYevmiye"));
    TcxGridTableView* v = grYevmiye;
    using T = TYevmiyeKaydi_Goster_Sanal;
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::gcID,
         {.Alan = "grYevmiyeID", .Baslik = u"", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
        {&T::gcIslemID,
         {.Alan = "grYevmiyeISLEM_ID",
          .Baslik = u"İşlem ID",
          .Tur = "Integer",
          .Gorunur = false,
          .Genislik = 90}},
        {&T::gcSatirNo, {.Alan = "gcSatirNo", .Baslik = u"No", .Genislik = 30}},
        {&T::gcHesapKodu, {.Alan = "grYevmiyeHESAP_KODU", .Baslik = u"HESAP KODU", .Genislik = 105}},
        {&T::gcHesapAdi, {.Alan = "grYevmiyeADI", .Baslik = u"HESAP ADI", .Genislik = 130}},
        {&T::gcIslemTuru,
         {.Alan = "grYevmiyeISLEM_TURU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 70}},
        {&T::gcTarih,
         {.Alan = "grYevmiyeTARIH",
          .Baslik = u"Fiş Tarihi",
          .Tur = "DateTime",
          .Gorunur = false,
          .Genislik = 80}},
        {&T::gcBelgeTarihi,
         {.Alan = "grYevmiyeBELGE_TARIHI", .Baslik = u"Belge Tarihi", .Tur = "DateTime", .Genislik = 75}},
        {&T::gcBelgeNo, {.Alan = "grYevmiyeBELGE_NO", .Baslik = u"Belge No", .Genislik = 70}},
        {&T::gcTCKimlik, {.Alan = "grYevmiyeTCKIMLIK", .Baslik = u"TC VERGİ NO", .Genislik = 85}},
        {&T::gcAciklama,
         {.Alan = "grYevmiyeACIKLAMA", .Baslik = u"AÇIKLAMA", .Gorunur = false, .Genislik = 200}},
        {&T::gcBorc, TutarSutunu("grYevmiyeBORC", u"BORÇ", 78)},
        {&T::gcAlacak, TutarSutunu("grYevmiyeALACAK", u"ALACAK", 78)},
        {&T::gcMiktar, {.Alan = "grYevmiyeMIKTAR", .Baslik = u"Miktar", .Tur = "Float", .Genislik = 60}},
        {&T::gcMiktarBorc,
         {.Alan = "grYevmiyeMIKTAR_BORC",
          .Baslik = u"Borç Miktar",
          .Tur = "Float",
          .Gorunur = false,
          .Genislik = 90}},
        {&T::gcMiktarAlacak,
         {.Alan = "grYevmiyeMIKTAR_ALACAK",
          .Baslik = u"Alacak Miktar",
          .Tur = "Float",
          .Gorunur = false,
          .Genislik = 90}},
        {&T::gcDovizKodu, {.Alan = "grYevmiyeDOVIZ_KODU", .Baslik = u"Döviz Kodu", .Genislik = 60}},
        {&T::gcDovizMiktar,
         {.Alan = "grYevmiyeDOVIZ_MIKTAR",
          .Baslik = u"Döviz Tutarı",
          .Tur = "Float",
          .Genislik = 80,
          .Bicim = "#,##0.00"}},
        {&T::gcDovizBorc,
         {.Alan = "grYevmiyeDOVIZ_MIKTAR_BORC",
          .Baslik = u"Döviz Borç",
          .Tur = "Float",
          .Gorunur = false,
          .Genislik = 80,
          .Bicim = "#,##0.00"}},
        {&T::gcDovizAlacak,
         {.Alan = "grYevmiyeDOVIZ_MIKTAR_ALACAK",
          .Baslik = u"Döviz Alacak",
          .Tur = "Float",
          .Gorunur = false,
          .Genislik = 80,
          .Bicim = "#,##0.00"}},
        {&T::gcVadeTarihi,
         {.Alan = "grYevmiyeVADE_TARIHI", .Baslik = u"Vade Tarihi", .Tur = "DateTime", .Genislik = 80}},
        {&T::gcKambiyoNo, {.Alan = "grYevmiyeKAMBIYO_NO", .Baslik = u"Kambiyo No", .Genislik = 80}},
        {&T::gcStokKodu, {.Alan = "grYevmiyeSTOK_KODU", .Baslik = u"Stok Kodu", .Genislik = 80}},
    };
    MurvaExpress::SutunlariKur(*this, v, kSutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    // The lines' accounts, amounts and texts are typed in the grid.
    for (TcxGridColumn* c :
         {gcIslemID, gcHesapAdi, gcAciklama, gcBorc, gcAlacak, gcMiktar, gcMiktarBorc, gcMiktarAlacak,
          gcDovizKodu, gcDovizMiktar, gcDovizBorc, gcDovizAlacak, gcVadeTarihi, gcKambiyoNo, gcStokKodu})
        c->SetReadOnly(false);
    // Yukle writes nothing into this column; the line number is made as text when the cell is
    // shown.
    gcSatirNo->OnGetDisplayText = [](TcxGridColumn* S, int Kayit, QString& Metin) {
        GridSiraNoMetni2(S, Kayit, Metin, true);
    };
    gcIslemTuru->SetAlignment(Qt::AlignLeft);
    // Turns the stored code into its name for display only; the cell keeps the number. The range
    // test guards the cast to the enum: "137" is looked up, while "138", a negative number or an
    // empty cell shows nothing.
    gcIslemTuru->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int t = Metin.toInt(&ok);
        Metin = ok && t >= 0 && t <= 137 ? IslemKoduMetni(TIslemKodlari(t)) : QString();
    };
    // Enter moves on to the next cell here, which is also why the buttons below must not react to
    // it.
    v->GoToNextCellOnEnter = true;
    v->IncSearch = true;
    v->IncSearchItem = gcHesapKodu;
    ana->addWidget(grid, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("MurvaPanel1"));
    auto* dl = new QVBoxLayout(panel);
    // Makes a button of the side panel and connects its click to a method of the dialog. Auto
    // default is switched off so that Enter pressed while typing in the grid doesn't trigger a
    // button.
    const auto dugme = [&](const char* Ad, const QString& Baslik,
                           void (TYevmiyeKaydi_Goster_Sanal::*Olay)()) {
        auto* b = new QPushButton(Baslik, panel);
        b->setObjectName(QString::fromLatin1(Ad));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, Olay);
        dl->addWidget(b);
        return b;
    };
    btnTamam = dugme("btnTamam", QStringLiteral("&Tamam"), &TYevmiyeKaydi_Goster_Sanal::TamamBasildi);
    btnKaydet = dugme("btnKaydet", QStringLiteral("&Kaydet"), &TYevmiyeKaydi_Goster_Sanal::mdKayitBasildi);
    btnYenidenOlustur = dugme("btnYenidenOlustur", QStringLiteral("&Yeniden Oluştur"),
                              &TYevmiyeKaydi_Goster_Sanal::YenidenOlusturBasildi);
    btnYazdir = dugme("btnYazdir", QStringLiteral("&Yazdır"), &TYevmiyeKaydi_Goster_Sanal::YazdirBasildi);
    btnKapat = dugme("btnKapat", QStringLiteral("&Kapat"), &TYevmiyeKaydi_Goster_Sanal::KapatBasildi);
    dl->addStretch();
    ana->addWidget(panel);
    resize(884, 370);
}

// Fills the grid from the database for IslemIDacilan, which must be set before. The old rows go
// first, so with no database open the grid ends up empty. Edits not yet saved are lost.
void TYevmiyeKaydi_Goster_Sanal::Yukle() {
    TcxGridTableView* v = grYevmiye;
    v->BeginUpdate();
    v->SetRecordCount(0);
    fb::Database* db = Veritabani();
    if (db)
        for (const YevmiyeKaydi::TYevmiyeKaydiSatiri& s : YevmiyeKaydi::SatirlariOku(*db, IslemIDacilan)) {
            const int k = v->AppendRecord();
            // The line's ID stays in a hidden column; saving reads it back to tell which line a
            // correction belongs to.
            GridHucreYaz(gcID, k, Variant(s.ID));
            GridHucreYaz(gcIslemID, k, Variant(s.IslemID));
            GridHucreYaz(gcHesapKodu, k, Variant(s.HesapKodu));
            GridHucreYaz(gcHesapAdi, k, Variant(s.HesapAdi));
            GridHucreYaz(gcIslemTuru, k, Variant(s.IslemTuru));
            GridHucreYaz(gcTarih, k, Variant(s.Tarih));
            GridHucreYaz(gcBelgeTarihi, k, Variant(s.BelgeTarihi));
            GridHucreYaz(gcBelgeNo, k, Variant(s.BelgeNo));
            GridHucreYaz(gcTCKimlik, k, Variant(s.TCKimlik));
            GridHucreYaz(gcAciklama, k, Variant(s.Aciklama));
            GridHucreParaYaz(gcBorc, k, true, false, s.Borc);
            GridHucreParaYaz(gcAlacak, k, true, false, s.Alacak);
            GridHucreYaz(gcMiktar, k, Variant(s.Miktar));
            GridHucreYaz(gcMiktarBorc, k, Variant(s.MiktarBorc));
            GridHucreYaz(gcMiktarAlacak, k, Variant(s.MiktarAlacak));
            GridHucreYaz(gcDovizKodu, k, Variant(s.DovizKodu));
            GridHucreYaz(gcDovizMiktar, k, Variant(s.DovizMiktar));
            GridHucreYaz(gcDovizBorc, k, Variant(s.DovizMiktarBorc));
            GridHucreYaz(gcDovizAlacak, k, Variant(s.DovizMiktarAlacak));
            GridHucreYaz(gcVadeTarihi, k, Variant(s.VadeTarihi));
            GridHucreYaz(gcKambiyoNo, k, Variant(s.KambiyoNo));
            GridHucreYaz(gcStokKodu, k, Variant(s.StokKodu));
        }
    v->EndUpdate();
}

// Shows the voucher and returns only after the window is hidden. The result is false whichever way
// it was closed.
bool TYevmiyeKaydi_Goster_Sanal::Execute(int IslemID) {
    IslemIDacilan = IslemID;
    Yukle();
    // Centres the dialog over the active window; with none active it stays where it is. With that
    // window's centre at (960, 540) and a dialog of 884 by 370, whose own centre is (441, 184),
    // the corner goes to (519, 356).
    if (QWidget* w = QApplication::activeWindow(); w && w != this) {
        const QRect r = w->frameGeometry();
        move(r.center() - rect().center());
    }
    // Must come before show(): Qt doesn't apply a change of modality to a window already visible.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop dongu;
    // The loop lives on the stack, so the pointer is valid only while exec() runs. It is cleared
    // afterwards, or a later hide event would call quit() on a destroyed object.
    fDongu = &dongu;
    show();
    grYevmiye->setFocus();
    dongu.exec();
    fDongu = nullptr;
    return false;
}

// The cell still being edited is posted first, so that the rows collected below include the last
// typed value.
void TYevmiyeKaydi_Goster_Sanal::mdKayitBasildi() {
    GridDuzenlemeyiKaydet(grYevmiye);
    // Any answer but yes closes the dialog without writing; the edits go with the next load. A
    // refused right or a missing database, tested after it, leaves the dialog open with the edits
    // in place.
    if (!Sor(QStringLiteral("Yevmiye kaydında yaptığınız değişiklikler kayıt edilsinmi ?"),
             QStringLiteral("KAYIT"), Kitaplik::mrSoru, Kitaplik::dgHayir)) {
        close();
        return;
    }
    if (YetkiYok(YetkiKontrol::ytKayit, YetkiEkrani)) return;
    fb::Database* db = Veritabani();
    if (!db) return;
    std::vector<YevmiyeKaydi::TSatirDuzeltmesi> satirlar;
    for (int i = 0; i < grYevmiye->FilteredRecordCount(); ++i) {
        // The loop counts the rows on view, while the cell functions take record numbers, so each
        // position is translated first. Rows the view leaves out are not passed on.
        const int k = grYevmiye->FilteredRecordIndex(i);
        satirlar.push_back({GridHucreTamsayi(gcID, k), GridHucreMetni(gcAciklama, k),
                            GridHucrePara(gcBorc, k), GridHucrePara(gcAlacak, k)});
    }
    // The whole voucher is written at once, balanced, or nothing of it; a refused one stays on show.
    if (YevmiyeKaydi::Kaydet(*db, IslemIDacilan, satirlar) == YevmiyeKaydi::ksTutmuyor) {
        // Only this result keeps the dialog open, so the amounts can be corrected and saved again;
        // any other goes on to close it.
        Bildir(YevmiyeKaydi::TutmuyorMetni(), QStringLiteral("DİKKAT !"));
        return;
    }
    close();
}

// Runs the document integration again for this voucher, without asking first. It needs the same
// right as saving.
void TYevmiyeKaydi_Goster_Sanal::YenidenOlusturBasildi() {
    if (YetkiYok(YetkiKontrol::ytKayit, YetkiEkrani)) return;
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        // The inner block bounds the busy cursor, which lasts until the reload is done as well.
        TKumSaati k;
        BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, IslemIDacilan);
        // Reloads after the integration so that the grid shows the lines as they now stand in the
        // database; edits not saved are replaced.
        Yukle();
    }
}

// The report gets the voucher's number and not the grid's cells. Its data is opened before the
// report file is run, and the firm's data only when the shared Ortak object exists.
void TYevmiyeKaydi_Goster_Sanal::YazdirBasildi() {
    if (YetkiYok(YetkiKontrol::ytYazdir, YetkiEkrani)) return;
    if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Raporlar.RaporFirmaAc();
    OrtakIslemler::RaporYevmiyeAc(IslemIDacilan);
    OrtakIslemler::RaporDosyasiYazdir(QStringLiteral("Yevmiye Kaydı"), QStringLiteral("YEVMİYE KAYDI"),
                                      false);
}

// Closes without saving or asking, as KapatBasildi does; only mdKayitBasildi writes edits.
void TYevmiyeKaydi_Goster_Sanal::TamamBasildi() {
    close();
}

void TYevmiyeKaydi_Goster_Sanal::KapatBasildi() {
    close();
}

// Plain Esc takes the same way out as the close button and goes no further. With a modifier held,
// or for another key, the base class decides.
void TYevmiyeKaydi_Goster_Sanal::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        KapatBasildi();
        return;
    }
    TOlcekliForm::keyPressEvent(event);
}

// Ends the wait in Execute. Hooking the hide event covers every button that calls close(), so none
// of them has to know about the loop. Outside Execute the pointer is null and nothing is stopped.
void TYevmiyeKaydi_Goster_Sanal::hideEvent(QHideEvent* event) {
    TOlcekliForm::hideEvent(event);
    if (fDongu) fDongu->quit();
}

// Created at the first call, so a QApplication must exist by then, and kept until the program
// ends. The window must not be deleted on closing: the static pointer would still be handed out.
TYevmiyeKaydi_Goster_Sanal* YevmiyeKaydi_Goster_SanalOrnegi() {
    static TYevmiyeKaydi_Goster_Sanal* pencere = new TYevmiyeKaydi_Goster_Sanal;
    return pencere;
}
