/*
 * Lists the stocks that EksikStoklar returns, with their remaining, missing, minimum, order,
 * maximum and surplus quantities. The screen calculates none of these itself: the prepare command
 * fetches the rows into fSatirlar and copies them to a read-only grid. TSutun gives the column
 * numbers for both the copying and the stock kind's display text, so it has to follow the order of
 * kSutunlar.
 */
#include "modules/stock/screens/Frame_Stok_EksikStoklarListe.h"

#include "core/lib/KitaplikOturum.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/ListeSutunlari.h"

#include <QTableView>
#include <QVBoxLayout>

using namespace StokRaporlari;
using namespace MurvaExpress;

namespace {

// Positive, negative and zero sections: at least two and at most seven decimals, and nothing at
// all for zero, in the cells and in the footer sums.
constexpr const char* kMiktarBicimi = ",0.00#####;-,0.00#####;''";

// Each name is the index of the entry at the same place in kSutunlar, so sKalan is 5 because
// KALAN_MIKTAR is the sixth. A column put into one list only would send the values after it to the
// wrong cells.
enum TSutun {
    sID,
    sKod,
    sAd,
    sTip,
    sBirim,
    sKalan,
    sEksik,
    sAsgari,
    sSiparis,
    sAzami,
    sFazla,
    sGiren,
    sCikan
};

// clang-format off
const TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"STOK_KODU", u"Stok Kodu", "String", true, false, 110},
    {"STOK_ADI", u"Stok Adı", "String", true, false, 220},
    {"STOK_TIPI", u"Stok Tipi", "Integer", true},
    {"BIRIM", u"Birim", "String", true},
    {"KALAN_MIKTAR", u"Kalan Miktar", "Float", true, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"EKSIK_STOK", u"Eksik Stok Miktarı", "Float", true, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"ASGARI_STOK", u"Asgari Stok Miktarı", "Float", true, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"SIPARIS_EDILECEK_STOK", u"Sipariş Edilecek Miktar", "Float", true, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"AZAMI_STOK", u"Azami Stok Miktarı", "Float", true, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"STOK_FAZLASI", u"Stok Fazlası Miktar", "Float", true, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"GIREN_TOPLAM", u"Giren Toplam Miktar", "Float", false, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
    {"CIKAN_TOPLAM", u"Çıkan Toplam Miktar", "Float", false, false, 0, kMiktarBicimi, skSum, kMiktarBicimi},
};
// clang-format on

} // namespace

TStok_EksikStoklarListesi::TStok_EksikStoklarListesi(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_EksikStoklarListesi"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("EKSİK STOKLAR LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Eksik Stoklar Listesi");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) {
        // A firm database must be open here, because the pointer is dereferenced directly.
        fSatirlar = EksikStoklar(*Kitaplik::Oturum().FirmaVeritabani);
        grListe->BeginUpdate();
        // Emptying the grid first matters because absent quantities are not written below; a row
        // kept from the last run would go on showing its old figure.
        grListe->SetRecordCount(0);
        grListe->SetRecordCount(int(fSatirlar.size()));
        for (size_t i = 0; i < fSatirlar.size(); ++i) {
            const TEksikStokSatiri& s = fSatirlar[i];
            const int r = int(i);
            // Writes a quantity only when there is one. A missing value leaves the cell null,
            // which is not the same as a stored 0 even though the number format shows both as
            // blank.
            const auto sayi = [&](int c, std::optional<double> v) {
                if (v) grListe->SetValue(r, c, Variant(*v));
            };
            grListe->SetValue(r, sID, Variant(s.ID));
            grListe->SetValue(r, sKod, Variant(s.STOK_KODU));
            grListe->SetValue(r, sAd, Variant(s.STOK_ADI));
            grListe->SetValue(r, sTip, Variant(s.STOK_TIPI));
            grListe->SetValue(r, sBirim, Variant(s.BIRIM));
            sayi(sKalan, s.KALAN_MIKTAR);
            sayi(sEksik, s.EKSIK_STOK);
            sayi(sAsgari, s.ASGARI_STOK);
            sayi(sSiparis, s.SIPARIS_EDILECEK_STOK);
            sayi(sAzami, s.AZAMI_STOK);
            sayi(sFazla, s.STOK_FAZLASI);
            sayi(sGiren, s.GIREN_TOPLAM);
            sayi(sCikan, s.CIKAN_TOPLAM);
        }
        grListe->EndUpdate();
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi = QStringLiteral("Eksik Stoklar Listesi");
        FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    };

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    SutunlariKur(grListe, kSutunlar, {QString(), 90});
    // Changes only the text shown; the cell keeps the number written by the prepare command. Kind
    // 4 reads "Hammadde", while a kind other than 0, 4 or 5 would appear as its bare number.
    grListe->Columns(sTip)->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        if (Metin == QLatin1String("0"))
            Metin = QStringLiteral("Ticari Mal");
        else if (Metin == QLatin1String("4"))
            Metin = QStringLiteral("Hammadde");
        else if (Metin == QLatin1String("5"))
            Metin = QStringLiteral("Yarı Mamül");
    };
    grListe->SetEditing(false);
    grListe->SetShowFooter(true);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(grListe, 1);
}

TStok_EksikStoklarListesi::~TStok_EksikStoklarListesi() = default;

void TStok_EksikStoklarListesi::showEvent(QShowEvent* e) {
    // Loads the layout before the base class handles the first showing; fTasarimYuklendi keeps
    // later showings from loading it again over changes made in the meantime.
    GridTasariminiIlkGosterimdeYukle(grListe, fTasarimYuklendi, true);
    TOlcekliFrame::showEvent(e);
}

void TStok_EksikStoklarListesi::Hazirla() {
    // Goes through the frame control, so a call from code takes the same path as the user's
    // prepare command.
    FrameKontrol1->Hazirla();
}
