#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/cxGridUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DefterEkranlari;

namespace {
// The voucher dialog's writes go by the rights on the ledger's voucher service screen.
constexpr const char* YetkiEkrani = "TMuhasebe_Fisleri";
} // namespace

TYevmiyeKaydi_Goster_Sanal::TYevmiyeKaydi_Goster_Sanal(QWidget* parent)
    : TOlcekliForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("YevmiyeKaydi_Goster_Sanal"));
    setWindowTitle(QStringLiteral("YEVMİYE KAYDI"));
    auto* ana = new QHBoxLayout(this);
    auto* grid = new TcxGrid(this);
    grYevmiye = grid->CreateView<TcxGridTableView>(QStringLiteral("grYevmiye"));
    TcxGridTableView* v = grYevmiye;
    const auto duzenlenir = [](TcxGridColumn* c) {
        c->SetReadOnly(false);
        return c;
    };
    gcID = Sutun(v, "grYevmiyeID", QString(), "Integer", false);
    gcIslemID = duzenlenir(Sutun(v, "grYevmiyeISLEM_ID", QStringLiteral("İşlem ID"), "Integer", false));
    gcSatirNo = Sutun(v, "gcSatirNo", QStringLiteral("No"), "String", true, 30);
    gcSatirNo->OnGetDisplayText = [](TcxGridColumn* S, int Kayit, QString& Metin) {
        GridSiraNoMetni2(S, Kayit, Metin, true);
    };
    gcHesapKodu = Sutun(v, "grYevmiyeHESAP_KODU", QStringLiteral("HESAP KODU"), "String", true, 105);
    gcHesapAdi = duzenlenir(Sutun(v, "grYevmiyeADI", QStringLiteral("HESAP ADI"), "String", true, 130));
    gcIslemTuru = Sutun(v, "grYevmiyeISLEM_TURU", QStringLiteral("İşlem Türü"), "Integer", true, 70);
    gcIslemTuru->SetAlignment(Qt::AlignLeft);
    gcIslemTuru->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int t = Metin.toInt(&ok);
        Metin = ok && t >= 0 && t <= 137 ? IslemKoduMetni(TIslemKodlari(t)) : QString();
    };
    gcTarih = Sutun(v, "grYevmiyeTARIH", QStringLiteral("Fiş Tarihi"), "DateTime", false, 80);
    gcBelgeTarihi = Sutun(v, "grYevmiyeBELGE_TARIHI", QStringLiteral("Belge Tarihi"), "DateTime", true, 75);
    gcBelgeNo = Sutun(v, "grYevmiyeBELGE_NO", QStringLiteral("Belge No"), "String", true, 70);
    gcTCKimlik = Sutun(v, "grYevmiyeTCKIMLIK", QStringLiteral("TC VERGİ NO"), "String", true, 85);
    gcAciklama = duzenlenir(Sutun(v, "grYevmiyeACIKLAMA", QStringLiteral("AÇIKLAMA"), "String", false, 200));
    gcBorc = duzenlenir(Sutun(v, "grYevmiyeBORC", QStringLiteral("BORÇ"), "Currency", true, 78, TutarBicimi));
    gcAlacak =
        duzenlenir(Sutun(v, "grYevmiyeALACAK", QStringLiteral("ALACAK"), "Currency", true, 78, TutarBicimi));
    gcMiktar = duzenlenir(Sutun(v, "grYevmiyeMIKTAR", QStringLiteral("Miktar"), "Float", true, 60));
    gcMiktarBorc =
        duzenlenir(Sutun(v, "grYevmiyeMIKTAR_BORC", QStringLiteral("Borç Miktar"), "Float", false));
    gcMiktarAlacak =
        duzenlenir(Sutun(v, "grYevmiyeMIKTAR_ALACAK", QStringLiteral("Alacak Miktar"), "Float", false));
    gcDovizKodu =
        duzenlenir(Sutun(v, "grYevmiyeDOVIZ_KODU", QStringLiteral("Döviz Kodu"), "String", true, 60));
    gcDovizMiktar = duzenlenir(
        Sutun(v, "grYevmiyeDOVIZ_MIKTAR", QStringLiteral("Döviz Tutarı"), "Float", true, 80, "#,##0.00"));
    gcDovizBorc = duzenlenir(
        Sutun(v, "grYevmiyeDOVIZ_MIKTAR_BORC", QStringLiteral("Döviz Borç"), "Float", false, 80, "#,##0.00"));
    gcDovizAlacak = duzenlenir(Sutun(v, "grYevmiyeDOVIZ_MIKTAR_ALACAK", QStringLiteral("Döviz Alacak"),
                                     "Float", false, 80, "#,##0.00"));
    gcVadeTarihi =
        duzenlenir(Sutun(v, "grYevmiyeVADE_TARIHI", QStringLiteral("Vade Tarihi"), "DateTime", true, 80));
    gcKambiyoNo =
        duzenlenir(Sutun(v, "grYevmiyeKAMBIYO_NO", QStringLiteral("Kambiyo No"), "String", true, 80));
    gcStokKodu = duzenlenir(Sutun(v, "grYevmiyeSTOK_KODU", QStringLiteral("Stok Kodu"), "String", true, 80));
    v->SetShowFooter(true);
    v->AddFooterSummary(gcBorc, skSum, QString::fromUtf8(TutarBicimi));
    v->AddFooterSummary(gcAlacak, skSum, QString::fromUtf8(TutarBicimi));
    v->GoToNextCellOnEnter = true;
    v->IncSearch = true;
    v->IncSearchItem = gcHesapKodu;
    ana->addWidget(grid, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("MurvaPanel1"));
    auto* dl = new QVBoxLayout(panel);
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

void TYevmiyeKaydi_Goster_Sanal::Yukle() {
    TcxGridTableView* v = grYevmiye;
    v->BeginUpdate();
    v->SetRecordCount(0);
    fb::Database* db = Veritabani();
    if (db)
        for (const YevmiyeKaydi::TYevmiyeKaydiSatiri& s : YevmiyeKaydi::SatirlariOku(*db, IslemIDacilan)) {
            const int k = v->AppendRecord();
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

bool TYevmiyeKaydi_Goster_Sanal::Execute(int IslemID) {
    IslemIDacilan = IslemID;
    Yukle();
    if (QWidget* w = QApplication::activeWindow(); w && w != this) {
        const QRect r = w->frameGeometry();
        move(r.center() - rect().center());
    }
    setWindowModality(Qt::ApplicationModal);
    QEventLoop dongu;
    fDongu = &dongu;
    show();
    grYevmiye->setFocus();
    dongu.exec();
    fDongu = nullptr;
    return false;
}

void TYevmiyeKaydi_Goster_Sanal::mdKayitBasildi() {
    GridDuzenlemeyiKaydet(grYevmiye);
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
        const int k = grYevmiye->FilteredRecordIndex(i);
        satirlar.push_back({GridHucreTamsayi(gcID, k), GridHucreMetni(gcAciklama, k),
                            GridHucrePara(gcBorc, k), GridHucrePara(gcAlacak, k)});
    }
    // The whole voucher is written at once, balanced, or nothing of it; a refused one stays on show.
    if (YevmiyeKaydi::Kaydet(*db, IslemIDacilan, satirlar) == YevmiyeKaydi::ksTutmuyor) {
        Bildir(YevmiyeKaydi::TutmuyorMetni(), QStringLiteral("DİKKAT !"));
        return;
    }
    close();
}

void TYevmiyeKaydi_Goster_Sanal::YenidenOlusturBasildi() {
    if (YetkiYok(YetkiKontrol::ytKayit, YetkiEkrani)) return;
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        TKumSaati k;
        BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, IslemIDacilan);
        Yukle();
    }
}

void TYevmiyeKaydi_Goster_Sanal::YazdirBasildi() {
    if (YetkiYok(YetkiKontrol::ytYazdir, YetkiEkrani)) return;
    if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->RaporFirmaAc();
    OrtakIslemler::RaporYevmiyeAc(IslemIDacilan);
    OrtakIslemler::RaporDosyasiYazdir(QStringLiteral("Yevmiye Kaydı"), QStringLiteral("YEVMİYE KAYDI"),
                                      false);
}

void TYevmiyeKaydi_Goster_Sanal::TamamBasildi() {
    close();
}

void TYevmiyeKaydi_Goster_Sanal::KapatBasildi() {
    close();
}

void TYevmiyeKaydi_Goster_Sanal::hideEvent(QHideEvent* event) {
    TOlcekliForm::hideEvent(event);
    if (fDongu) fDongu->quit();
}

TYevmiyeKaydi_Goster_Sanal* YevmiyeKaydi_Goster_SanalOrnegi() {
    static TYevmiyeKaydi_Goster_Sanal* pencere = new TYevmiyeKaydi_Goster_Sanal;
    return pencere;
}
