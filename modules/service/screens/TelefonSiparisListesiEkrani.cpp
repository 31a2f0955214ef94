/*
 * Shows the telephone orders of a date range and chosen states, with the lines of the focused
 * order in a second grid below. The constructor wires everything: Sorgu turns the filter boxes and
 * the columns in use into the query, and Hazirla checks the input before the base class runs it.
 * Mouse and key events caught by eventFilter load the lines through SiparisDetayiniGoster. The
 * right-click commands move the selected orders to another state and then list again, while
 * Donustur sends one order to the conversion screen or several to batch invoicing. Column names
 * tie it together: each is the grid's object name followed by the field name, and the code relies
 * on cutting that prefix off.
 */
#include "modules/service/screens/TelefonSiparisListesiEkrani.h"

#include "core/lib/Donusumler.h"
#include "core/lib/DonusumlerAdres.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikYardimcilari.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/common/Ortak.h"
#include "modules/documents/BelgeRaporVerileri.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/documents/screens/Frame_FaturaHostlari.h"
#include "modules/documents/screens/RaporDosyalari.h"
#include "modules/service/TelefonSiparisListesi.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace TelefonSiparisListesi;

namespace {

// Used for money cells and for their footer sums in both grids, so a change here keeps a column
// and its total alike.
constexpr const char* kPara = "#,##0.00";

// clang-format off
const TListeSutunu kSutunlar[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Alansiz = true, .Genislik = 45, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "ID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "ISLEM_ID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Kodu", .Tur = "Integer", .Gorunur = false},
    {.Alan = "SIPARIS_SON_DURUM", .Baslik = u"Sipariş Son Durum", .Tur = "Integer", .Genislik = 120},
    {.Alan = "DURUM", .Baslik = u"Fatura Durumu", .Tur = "Integer", .Gorunur = false},
    {.Alan = "FATNO", .Baslik = u"Fatura No"},
    {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime"},
    {.Alan = "BELGE_NO", .Baslik = u"Sipariş No"},
    {.Alan = "CARI_KOD", .Baslik = u"Müşteri Kodu"},
    {.Alan = "UNVANI", .Baslik = u"Müşteri ", .Genislik = 220},
    {.Alan = "TUTAR", .Baslik = u"Sipariş Tutarı", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "VADE", .Baslik = u"Vadesi", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Gorunur = false},
    {.Alan = "TAKIP_KODU", .Baslik = u"Takip No", .Gorunur = false},
    {.Alan = "NOT1", .Baslik = u"Notlar 1", .Gorunur = false},
    {.Alan = "NOT2", .Baslik = u"Notlar 2", .Gorunur = false},
    {.Alan = "NOT3", .Baslik = u"Notlar 3", .Gorunur = false},
    {.Alan = "SEVKIYAT_ADI", .Baslik = u"Sevkiyat Türü", .Gorunur = false},
    {.Alan = "ODEME_ADI", .Baslik = u"Ödeme Şekli", .Gorunur = false},
    {.Alan = "TUTAR3", .Baslik = u"Kargo Ücreti", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "OZEL_KOD", .Baslik = u"Özel Kod 1", .Gorunur = false},
    {.Alan = "OZEL_KOD2", .Baslik = u"Özel Kod 2", .Gorunur = false},
    {.Alan = "OZEL_KOD3", .Baslik = u"Özel Kod 3", .Gorunur = false},
    {.Alan = "OZEL_KOD4", .Baslik = u"Özel Kod 4", .Gorunur = false},
    {.Alan = "OZEL_KOD1_ACIKLAMA", .Baslik = u"Özel Kod 1 Açıklama", .Gorunur = false},
    {.Alan = "OZEL_KOD2_ACIKLAMA", .Baslik = u"Özel Kod 2 Açıklama", .Gorunur = false},
    {.Alan = "OZEL_KOD3_ACIKLAMA", .Baslik = u"Özel Kod 3 Açıklama", .Gorunur = false},
    {.Alan = "OZEL_KOD4_ACIKLAMA", .Baslik = u"Özel Kod 4 Açıklama", .Gorunur = false},
    {.Alan = "ILK_OLUSTURMA", .Baslik = u"Siparişi Kayıt Tarihi", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "ILK_OLUSTURMA_SAATI", .Baslik = u"Sipariş Kayıt Saati", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "ILK_OLUSTURMA_KULNO", .Baslik = u"Siparişi Alan", .Gorunur = false},
    {.Alan = "SON_OLUSTURMA", .Baslik = u"Son Kayıt Tarihi", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "SON_OLUSTURMA_SAATI", .Baslik = u"Son Kayıt Saati", .Tur = "DateTime", .Gorunur = false},
    {.Alan = "SON_OLUSTURMA_KULNO", .Baslik = u"Son Kayıt Eden", .Gorunur = false},
    {.Alan = "CEP_TELEFONU1", .Baslik = u"Cep Telefonu", .Gorunur = false},
    {.Alan = "IS_TELEFONU1", .Baslik = u"İş Telefonu", .Gorunur = false},
    {.Alan = "FAKS1", .Baslik = u"Faks", .Gorunur = false},
    {.Alan = "EPOSTA", .Baslik = u"E-Posta Adresi", .Gorunur = false},
    {.Alan = "ADRES", .Baslik = u"Adres", .Gorunur = false},
    {.Alan = "ADRES_ILILCE", .Baslik = u"Adres İl-İlçe", .Gorunur = false},
    {.Alan = "ADRES_ILI", .Baslik = u"Adres İli", .Gorunur = false},
    {.Alan = "ADRES_ILCESI", .Baslik = u"Adres İlçesi", .Gorunur = false},
    {.Alan = "VERGI_DAIRESI", .Baslik = u"Vergi Dairesi", .Gorunur = false},
    {.Alan = "VERGI_NO_TCNO", .Baslik = u"T.C. Kim. / Vergi No.", .Gorunur = false},
    {.Alan = "ISKONTO_TUTAR", .Baslik = u"İskonto Tutar", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "BRUT_TUTAR", .Baslik = u"Ara Toplam", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "KDV_TUTAR", .Baslik = u"KDV Tutar", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "ORJINAL_DOVIZ", .Baslik = u"Orjinal Belge", .Tur = "Integer", .Gorunur = false},
    {.Alan = "DOVIZ_CINSI", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Gorunur = false},
    {.Alan = "DOVIZ_KURU", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false, .Bicim = "0.0000"},
    {.Alan = "DOVIZ_ISKONTO_TUTAR", .Baslik = u"İskonto Tutar (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "TUTAR2", .Baslik = u"Ara Toplam (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "KDV_DOVIZ_TUTAR", .Baslik = u"KDV Tutar (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "DOVIZ_TUTAR", .Baslik = u"Sipariş Tutarı (Döviz)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
};

// Each Alan has to match a field name of the row that SiparisSatirlariSorgusu returns, since
// SiparisDetayiniGoster fills cells by name. ISLEM_ID stays hidden but must remain, because
// SatirSiparisiniAc reads it to open the order.
const TListeSutunu kDetaySutunlari[] = {
    {.Alan = "Sn", .Baslik = u"Sn.", .Alansiz = true, .Genislik = 45, .Toplam = skCount, .ToplamBicimi = "0"},
    {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "ISLEMLISTE_ID", .Baslik = u"ISLEMLISTE_ID", .Tur = "Integer", .Gorunur = false},
    {.Alan = "BELGE_NO", .Baslik = u"Sipariş No"},
    {.Alan = "STOK_KOD", .Baslik = u"Ürün Kodu"},
    {.Alan = "STOK_ADI", .Baslik = u"Ürün Adı", .Genislik = 220},
    {.Alan = "CIKAN_MIKTAR", .Baslik = u"Miktar", .Tur = "Float", .Bicim = "0.0000"},
    {.Alan = "BIRIM_FIYAT", .Baslik = u"Birim Fiyatı", .Tur = "Currency", .Bicim = kPara},
    {.Alan = "ALACAK", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "KDV_TUTAR", .Baslik = u"KDV", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "GENEL_TOPLAM", .Baslik = u"Genel Toplam", .Tur = "Currency", .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
};
// clang-format on

// The workflow menu in its order; 0 is a separator.
constexpr int kMenu[] = {sdOnaylandi,    0, sdPaketlemede, sdGonderildi,  sdKargoyaVerildi,
                         sdTeslimEdildi, 0, sdIadeEdildi,  sdIptalEdildi, sdOnayBekliyor,
                         sdDegisim};

// A state without a case of its own gets the light grey of the default branch, so a new state
// still has a badge but no colour to tell it by.
QColor DurumRengi(int Durum) {
    switch (Durum) {
    case sdOnayBekliyor:
        return {250, 190, 40};
    case sdOnaylandi:
        return {120, 200, 90};
    case sdPaketlemede:
        return {190, 140, 90};
    case sdGonderildi:
        return {80, 150, 230};
    case sdKargoyaVerildi:
        return {150, 110, 210};
    case sdTeslimEdildi:
        return {30, 130, 60};
    case sdIadeEdildi:
        return {240, 130, 40};
    case sdIptalEdildi:
        return {210, 50, 50};
    case sdDegisim:
        return {40, 170, 170};
    default:
        return {200, 200, 200};
    }
}

// The order states with a picture each: a rounded badge in the state's colour.
TcxImageComboBoxProperties& SiparisDurumlari() {
    // Built on the first call and not at program start, since a QPixmap needs the running GUI
    // application. Being static, it keeps one address for the rest of the run, so the pointer
    // given to the column stays valid.
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties r;
        for (const TDurumTanimi& d : DurumTanimlari()) {
            QPixmap pm(16, 16);
            pm.fill(Qt::transparent);
            QPainter boya(&pm);
            boya.setRenderHint(QPainter::Antialiasing);
            boya.setPen(QPen(QColor(60, 60, 60), 1));
            boya.setBrush(DurumRengi(d.Deger));
            // The half-pixel offset keeps the one-pixel outline sharp: the left edge at 1.5 covers
            // pixel 1 and the right edge at 1.5 + 13 = 14.5 covers pixel 14, which leaves pixels 0
            // and 15 clear on a 16-pixel picture.
            boya.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
            // The painter has to finish before the pixmap it draws on is copied into an icon.
            boya.end();
            // The picture index is the size of the list before the picture is added: 0 for the
            // first state, 1 for the second. Adding the icon first would shift every state to the
            // next picture.
            r.Add(QString::fromUtf16(d.Baslik), Variant(int(d.Deger)), int(r.Images.size()));
            r.Images << QIcon(pm);
        }
        return r;
    }();
    return p;
}

// The sales-invoice screen made from one order and saved as a new document.
class TEkranFaturaHedefi : public TSatisFaturasiHedefi {
public:
    TEkranFaturaHedefi() : TSatisFaturasiHedefi(17, 22) {}
    // The new invoice printed on the design "Satış Faturası" without a preview, with the customer's
    // balance before and after it.
    void Yazdir(int Id, const BelgeListeleri::TTopluFaturaSatiri& S) override {
        // Without the shared module there are no data sets to fill, so the print is skipped and
        // the call simply returns.
        OrtakIslemler::TOrtak* o = OrtakIslemler::Ortak;
        if (!o) return;
        // The invoice's lines, the firm, the customer and the balances are all loaded for this one
        // invoice before the design is printed at the end. In a batch this runs again for another
        // invoice, so a set left out here could still hold the previous customer's data.
        OrtakIslemler::BelgeSatirRaporVerileri(o->DataSetOrtak, Id, 13, false);
        OrtakIslemler::RaporIslemListesiAc(Id);
        o->Raporlar.RaporFirmaAc();
        OrtakIslemler::RaporCariAc(S.CariKodu);
        OrtakIslemler::RaporCariBakiyeDoldur(S.CariKodu, S.Tutar, S.DovizTutar);
        OrtakIslemler::RaporDosyasiYazdir(QStringLiteral("Satış Faturası"), QStringLiteral("Satış Faturası"),
                                          true);
    }
    void Ilerle(int Sira, const QString& Metin) override {
        // Moves the progress bar that TopluFaturalandir starts with the number of orders as its
        // end value.
        Kitaplik::EkranArayuzu().IslemDurumuIlerlet(true, Metin, Sira);
    }
};

// The box layout that holds the widget, searched through the nested ones, with its place there.
std::pair<QBoxLayout*, int> Yerlesim(QLayout* L, QWidget* W) {
    if (!L) return {nullptr, -1};
    // Only a box layout that holds the widget directly counts, as the caller needs insertLayout
    // with a position. indexOf gives -1 for a widget that is not in the layout.
    if (auto* b = qobject_cast<QBoxLayout*>(L); b && b->indexOf(W) >= 0) return {b, b->indexOf(W)};
    // layout() is null for widget and spacer items, so the search goes down through nested layouts
    // but not into the layouts of child widgets.
    for (int i = 0; i < L->count(); ++i)
        if (QLayout* alt = L->itemAt(i)->layout())
            if (auto r = Yerlesim(alt, W); r.first) return r;
    // The null layout tells the caller that no place was found, and the list then stays where it
    // was.
    return {nullptr, -1};
}

// The order date with the print variable that shows it; the states are a box of their own.
using TSiparisFiltresi = TFiltreSatiri<TSiparisListesiFiltresi>;
// One definition serves three steps: building the band, finding its editor and filling the query's
// filter. The member pointers name the two fields that receive the range's ends, and the range
// starts out as today.
constexpr TSiparisFiltresi kTarihFiltresi{.Editor = aeTarih,
                                          .Baslik = u"TARİH",
                                          .Ad = "aTarih",
                                          .Varsayilan = tadBugun,
                                          .Baslangic = &TSiparisListesiFiltresi::Tarih1,
                                          .Bitis = &TSiparisListesiFiltresi::Tarih2,
                                          .Degisken = "TarihAraligi"};

} // namespace

// One list built at the first call and shared by its users, so a change made through the returned
// reference shows wherever it is used.
TcxImageComboBoxProperties& FaturaDurumlari() {
    static TcxImageComboBoxProperties p = [] {
        TcxImageComboBoxProperties r;
        KavData::BelgeTuruListesiDoldur(&r, QStringLiteral("Bekliyor"));
        return r;
    }();
    return p;
}

// The order of the steps matters. The filter band must exist before its date editor can be looked
// up, and the columns must be set up before they are found by name and given their display
// handlers. Sorgu and the command handlers read the widgets only when they run, so they see the
// state of that moment and not that of construction.
TTeleMarketSiparisListesi::TTeleMarketSiparisListesi(QWidget* parent)
    : TBelgeListeFormu(QStringLiteral("grSiparisListesi"), QStringLiteral("SİPARİŞLER LİSTESİ"), parent) {
    YetkiEkraniAyarla(QStringLiteral("TTeleMarketSiparisListesi"));
    FrameKontrol1->RaporAdi = QStringLiteral("TeleMarket Sipariş Listesi");
    FrameKontrol1->Komutlar = {fkHazirla, fkYazdir, fkBul, fkBelgeDonusumu};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutBelgeDonusumu = [this](QObject*) { Donustur(); };
    // When the working period changes, the range is set to the working year and then refreshed.
    // aTarih is read through this object when the notice arrives, which is why it may be assigned
    // further down.
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarih->SetDonem(tadCalisilanYil);
        aTarih->CalismaDoneminiGuncelle();
    };
    if (auto* hesap = qobject_cast<QGroupBox*>(aCariKodu->parentWidget()))
        hesap->setTitle(QStringLiteral("MÜŞTERİ"));
    FiltreBandiKur(std::span<const TSiparisFiltresi>(&kTarihFiltresi, 1));
    aTarih = FiltreEditoru<TvxTarihAraligi>(kTarihFiltresi);

    auto* durum = new QGroupBox(QStringLiteral("DURUM"), this);
    auto* dl = new QGridLayout(durum);
    aTumSiparisler = new QCheckBox(QStringLiteral("Tüm Siparişler"), durum);
    aTumSiparisler->setObjectName(QStringLiteral("aTumSiparisler"));
    dl->addWidget(aTumSiparisler, 0, 0);
    const auto durumlar = DurumTanimlari();
    for (size_t i = 0; i < durumlar.size(); ++i) {
        auto* c = new QCheckBox(QString::fromUtf16(durumlar[i].KutuBasligi), durum);
        c->setObjectName(QStringLiteral("aDurum%1").arg(int(durumlar[i].Deger)));
        // The boxes run downwards in columns of four, after "Tüm Siparişler" in the first cell.
        // For example, i = 0 gives row 1, column 0, and i = 3 gives 4 % 4 = row 0 and 4 / 4 =
        // column 1.
        dl->addWidget(c, int(i + 1) % 4, int(i + 1) / 4);
        // Rows already listed no longer fit a changed choice of states, so the list is emptied
        // until it is prepared again.
        connect(c, &QCheckBox::toggled, this, [this] { GridTemizle(); });
        // Slot i belongs to entry i of DurumTanimlari(), and Sorgu relies on the same order. Every
        // slot has to be filled, because the later loops use each pointer without a test.
        aDurumlar[i] = c;
    }
    // Ticking it ticks and locks every state box. Unticking it clears and unlocks them, so the
    // user starts from no state at all and Hazirla lists nothing until one is chosen.
    connect(aTumSiparisler, &QCheckBox::toggled, this, [this](bool Secili) {
        for (QCheckBox* c : aDurumlar) {
            c->setChecked(Secili);
            c->setEnabled(!Secili);
        }
    });
    // Done after the connection, so the handler runs and the state boxes start out ticked and
    // locked as well.
    aTumSiparisler->setChecked(true);
    fFiltre->addWidget(durum);

    SutunlariKur(kSutunlar);
    SiraNoSutunu(QStringLiteral("Sn"));
    // Sorgu reads these marks: 3 keeps a column out of the query, as the row number has no field,
    // and 1 fetches a column even while it is hidden. The key columns need the 1 because opening,
    // converting and changing state read their values from the grid.
    Etiketle({QStringLiteral("Sn")}, 3);
    Etiketle({QStringLiteral("ID"), QStringLiteral("ISLEM_ID"), QStringLiteral("ISLEM_KODU"),
              QStringLiteral("DURUM"), QStringLiteral("CARI_KOD")},
             1);
    TcxGridTableView* g = Grid();
    // State changes and batch invoicing work on all selected rows, so the list must allow more
    // than one.
    g->SetMultiSelect(true);
    // The result is used without a null test below, so every field named in these calls must have
    // its entry in kSutunlar.
    const auto sutun = [g](const char* Alan) {
        return g->ColumnByName(g->objectName() + QLatin1String(Alan));
    };
    // The caption and picture of the state; a value outside the table shows nothing.
    TcxGridColumn* durumSutunu = sutun("SIPARIS_SON_DURUM");
    durumSutunu->SetProperties(&SiparisDurumlari());
    durumSutunu->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    durumSutunu->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = DurumBasligi(Variant(Metin));
    };
    for (const char* a : {"ILK_OLUSTURMA_KULNO", "SON_OLUSTURMA_KULNO"})
        sutun(a)->OnGetDisplayText = [this](TcxGridColumn*, int, QString& Metin) {
            // The cell holds a user number, and the name comes from the map Hazirla loads. A
            // number that is not in the map is shown as it is.
            Metin = KullaniciAdlari.value(Metin.trimmed(), Metin);
        };
    KavData::ListeSutunu(sutun("DURUM"), FaturaDurumlari());
    KavData::DovizCinsiSutunu(sutun("DOVIZ_CINSI"));
    KavData::BelgeParaSutunu(sutun("ORJINAL_DOVIZ"));
    sutun("CEP_TELEFONU1")->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        // A blank number is left alone, so that the formatter does not run on an empty cell.
        if (!Metin.trimmed().isEmpty()) Metin = Donusumler::TelefonBicimleSifirli(Metin);
    };
    // City and district arrive together in one text, and this column and the next each show their
    // own part of it.
    sutun("ADRES_ILI")->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = Kitaplik::IlIlceAyir(Metin).Il;
    };
    sutun("ADRES_ILCESI")->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        Metin = Kitaplik::IlIlceAyir(Metin).Ilce;
    };
    for (const char* a : {"ILK_OLUSTURMA", "SON_OLUSTURMA"})
        sutun(a)->SetDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    // In this format nn means minutes, as mm is the month, which the date columns above use.
    for (const char* a : {"ILK_OLUSTURMA_SAATI", "SON_OLUSTURMA_SAATI"})
        sutun(a)->SetDisplayFormat(QStringLiteral("hh:nn"));
    OzelKodSutunlariniAyarla();

    // The order's lines below the list.
    grSiparisDetay = new TcxGridTableView(this);
    grSiparisDetay->setObjectName(QStringLiteral("grSiparisDetay"));
    MurvaExpress::SutunlariKur(grSiparisDetay, kDetaySutunlari);
    grSiparisDetay->SetEditing(false);
    grSiparisDetay->SetShowFooter(true);
    // Record indexes start at 0, so the first line shows "1.".
    grSiparisDetay->ColumnByName(QStringLiteral("grSiparisDetaySn"))->OnGetDisplayText =
        [](TcxGridColumn*, int Kayit, QString& Metin) { Metin = QString::number(Kayit + 1) + u'.'; };
    grSiparisDetay->setMinimumHeight(150);
    // Below the list, in the place the list had.
    if (auto [l, yer] = Yerlesim(layout(), g); l) {
        // The position was read before the list is taken out, and removing it closes the gap, so
        // inserting at the same index puts the pair exactly where the list stood. The stretches 3
        // and 1 share the height: of 800 free pixels the list gets about 600 and the lines about
        // 200.
        l->removeWidget(g);
        auto* dikey = new QVBoxLayout;
        dikey->addWidget(g, 3);
        dikey->addWidget(grSiparisDetay, 1);
        l->insertLayout(yer, dikey, 1);
    }
    grSiparisDetay->OnDblClick = [this](TcxGridTableView*) { SatirSiparisiniAc(); };
    grSiparisDetay->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // tested. Other keys leave Handled untouched.
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return;
        Handled = true;
        SatirSiparisiniAc();
    };
    // The lines follow the mouse and the arrow keys, not the page keys.
    g->Site()->installEventFilter(this);
    g->Site()->viewport()->installEventFilter(this);

    // The workflow commands on right click.
    for (int d : kMenu) {
        if (d == 0) {
            auto* a = new QAction(g);
            a->setSeparator(true);
            g->addAction(a);
            continue;
        }
        // The definition is used without a null test, so every nonzero entry of kMenu needs its
        // row in DurumTanimlari().
        const TDurumTanimi* t = DurumTanimi(d);
        // d is captured by value, because the loop variable is gone by the time the command is
        // chosen.
        SagTikKomutu(QStringLiteral("actDurum%1").arg(d), QString::fromUtf16(t->Komut),
                     [this, d] { SiparisDurumuDegistir(d); });
    }
    Dugme(QStringLiteral("btnDonustur"), QStringLiteral("Dönüştür"), [this] { Donustur(); });

    // Runs whenever the list is queried, not once. The field list is taken from the columns in use
    // at that moment, so a column shown later has no values until the list is prepared again.
    Sorgu = [this] {
        TSiparisListesiFiltresi f = FiltreyiDoldur(std::span<const TSiparisFiltresi>(&kTarihFiltresi, 1));
        const auto d = DurumTanimlari();
        for (size_t i = 0; i < d.size(); ++i)
            if (aDurumlar[i]->isChecked()) f.Durumlar.push_back(int(d[i].Deger));
        // Only the columns in use: the shown, the always fetched and the grouped ones.
        TcxGridTableView* v = Grid();
        for (int i = 0; i < v->ColumnCount(); ++i) {
            TcxGridColumn* c = v->Columns(i);
            // ISLEM_ID, for instance, is hidden but marked 1 and is fetched; ACIKLAMA, hidden and
            // unmarked, is left out until it is shown or grouped by; the row number, marked 3, is
            // left out even though it is visible.
            if (c->Tag == 3 || !(c->Visible() || c->Tag == 1 || c->GroupIndex() >= 0)) continue;
            // Cuts the grid's name off the column's name, which leaves the bare field name for the
            // query.
            f.Alanlar << c->Name().mid(v->objectName().size());
        }
        return SiparisListesiSorgusu(f);
    };
    // Evaluated at the time of the print, so the customer's title is the one then shown in the
    // filter.
    RaporDegiskenleri = [this] {
        return QList<std::pair<QString, QString>>{
            {QStringLiteral("CariHesap"), aCariUnvani->Caption()},
            {QStringLiteral("RaporAdi"), QStringLiteral("SİPARİŞ LİSTESİ")}};
    };
    resize(1100, 700);
}

bool TTeleMarketSiparisListesi::DurumSecildiMi() const {
    for (QCheckBox* c : aDurumlar)
        if (c->isChecked()) return true;
    return false;
}

void TTeleMarketSiparisListesi::Hazirla() {
    if (!TarihAraliklari::TarihAraligiKontrol(aTarih->GetBaslangic(), aTarih->GetBitis())) return;
    // With no state ticked, the list is emptied without running a query, so an empty choice is not
    // taken to mean every state.
    if (!DurumSecildiMi()) {
        GridTemizle();
        grSiparisDetay->SetRecordCount(0);
        return;
    }
    TcxGridTableView* g = Grid();
    const auto gorunur = [g](const char* Alan) {
        TcxGridColumn* c = g->ColumnByName(g->objectName() + QLatin1String(Alan));
        return c && (c->Visible() || c->GroupIndex() >= 0);
    };
    // The names come from the administration database, so they are read only when one of the two
    // user columns is shown or grouped by. This happens before the listing, so the display
    // handlers already find them.
    if (Kitaplik::Oturum().YonetimVeritabani &&
        (gorunur("ILK_OLUSTURMA_KULNO") || gorunur("SON_OLUSTURMA_KULNO")))
        KullaniciAdlari = TelefonSiparisListesi::KullaniciAdlari(*Kitaplik::Oturum().YonetimVeritabani);
    ListeyiHazirla();
}

void TTeleMarketSiparisListesi::SiparisDetayiniGoster() {
    const int k = OdakKaydi();
    if (k < 0 || !Kitaplik::Oturum().FirmaVeritabani) return;
    const int id = OdakDegeri(QStringLiteral("ID")).toInt();
    // Several events can ask for the same order, such as repeated clicks on one row. Its lines are
    // then not queried again.
    if (id == SonGosterilenSiparisID) return;
    // The query runs before the grid is touched, so if it throws, the earlier lines stay on
    // screen.
    const std::vector<BelgeListeleri::TSatir> satirlar =
        BelgeListeleri::Calistir(*Kitaplik::Oturum().FirmaVeritabani,
                                 SiparisSatirlariSorgusu(id, OdakDegeri(QStringLiteral("ISLEM_ID")).toInt()));
    TcxGridTableView* d = grSiparisDetay;
    const QString on = d->objectName();
    d->BeginUpdate();
    d->SetRecordCount(0);
    for (const BelgeListeleri::TSatir& s : satirlar) {
        const int r = d->AppendRecord();
        for (int i = 0; i < d->ColumnCount(); ++i) {
            // Cells are matched by name: "grSiparisDetayBELGE_NO" without the grid's name is
            // "BELGE_NO", which is looked up in the row. A column whose field is not in the row
            // stays unset.
            const auto it = s.constFind(d->Columns(i)->Name().mid(on.size()));
            if (it != s.constEnd()) d->SetValue(r, d->Columns(i)->Index(), *it);
        }
    }
    d->EndUpdate();
    // Set only after the lines are in place, so an order whose query failed is tried again at the
    // next event.
    SonGosterilenSiparisID = id;
}

// Applies one state to all selected orders. The right is checked first and the confirmation asked
// second, so a user without the right never reaches the question, and nothing is written before
// the answer Evet.
void TTeleMarketSiparisListesi::SiparisDurumuDegistir(int YeniDurum) {
    const TDurumTanimi* t = DurumTanimi(YeniDurum);
    if (!t || !Kitaplik::Oturum().FirmaVeritabani) return;
    // Before a login nothing is refused, as everywhere; after it a right without a value is not held.
    if (YetkiKontrol::YetkilerYuklendi() &&
        !Donusumler::VarMantiksal(YetkiKontrol::YetkiDegeri(QString::fromLatin1(t->YetkiKodu)))) {
        Uyar(QString::fromUtf16(t->YetkisizMetni), QStringLiteral("YETKİ KONTROL"));
        return;
    }
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QString::fromUtf16(t->OnaySorusu)), QStringLiteral("Onay"), Kitaplik::mrSoru,
            {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgEvet, nullptr) != Kitaplik::dgEvet)
        return;
    std::vector<int> idler;
    // Selected rows without an ISLEM_ID value are passed over, so no null value is turned into a
    // record number.
    for (const Variant& v : SeciliDegerler(QStringLiteral("ISLEM_ID")))
        if (!v.isNullOrEmpty()) idler.push_back(v.toInt());
    Kitaplik::EkranArayuzu().KumSaati(true, QString::fromUtf16(t->IlerlemeMetni), false);
    try {
        TelefonSiparisListesi::SiparisDurumuDegistir(*Kitaplik::Oturum().FirmaVeritabani, idler, YeniDurum);
    } catch (...) {
        Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
        // The list is read again even after a failure, so the rows show what the database now
        // holds before the exception goes on to the caller.
        Hazirla();
        throw;
    }
    Hazirla();
    Kitaplik::IslemMesajiGoster(imtOzel, QString::fromUtf16(t->BittiMetni), true);
}

void TTeleMarketSiparisListesi::Donustur() {
    if (OdakKaydi() < 0) return;
    // Two or more selected rows go to batch invoicing. Otherwise the focused row is converted,
    // which is the one OdakDegeri reads.
    if (Grid()->SelectedRecordCount() >= 2) {
        TopluFaturalandir();
        return;
    }
    BelgeDonusumleri_SanalOrnegi()->Execute(OdakDegeri(QStringLiteral("CARI_KOD")).toString().trimmed(), 2,
                                            {OdakDegeri(QStringLiteral("ISLEM_ID")).toInt()}, 0);
}

void TTeleMarketSiparisListesi::TopluFaturalandir() {
    // The right to save is checked before the options dialog opens, and cancelling that dialog
    // ends the run with nothing created.
    if (!Kitaplik::Oturum().FirmaVeritabani || !BelgeYetkisi(YetkiKontrol::ytKayit, 13)) return;
    auto* secenek = Fatura_TopluFaturalandirma_SanalOrnegi();
    if (!secenek->Execute()) return;
    std::vector<BelgeListeleri::TTopluFaturaSatiri> siparisler;
    // The four lists run in parallel: position i in each belongs to the same selected order.
    // value(i) gives a default value where a list is shorter, instead of reading past its end.
    const QList<Variant> idler = SeciliDegerler(QStringLiteral("ISLEM_ID"));
    const QList<Variant> cariler = SeciliDegerler(QStringLiteral("CARI_KOD"));
    const QList<Variant> tutarlar = SeciliDegerler(QStringLiteral("TUTAR"));
    const QList<Variant> dovizler = SeciliDegerler(QStringLiteral("DOVIZ_TUTAR"));
    // A null or empty amount becomes a default Currency, so an order without a foreign-currency
    // total can still be put in the batch.
    const auto para = [](const Variant& v) { return v.isNullOrEmpty() ? Currency() : v.toCurrency(); };
    for (int i = 0; i < idler.size(); ++i) {
        BelgeListeleri::TTopluFaturaSatiri s;
        s.IslemID = idler[i].toInt();
        s.CariKodu = s.CariGorunen = Donusumler::VarMetin(cariler.value(i)).trimmed();
        s.Tutar = para(tutarlar.value(i));
        s.DovizTutar = para(dovizler.value(i));
        siparisler.push_back(s);
    }
    auto& ekran = Kitaplik::EkranArayuzu();
    ekran.KumSaati(true, QStringLiteral("Toplu Fatura Kesim İşlemi Gerçekleştiriliyor .."), false);
    ekran.IslemDurumuBaslat(0, true, false, double(siparisler.size()));
    TEkranFaturaHedefi fatura;
    // A target supplied through TopluFaturaHedefi takes the place of the invoice screen. The local
    // target is declared outside the try block because its last screen is still needed after the
    // run.
    BelgeListeleri::ITopluFaturaHedefi* hedef = TopluFaturaHedefi ? TopluFaturaHedefi() : &fatura;
    BelgeListeleri::TTopluFaturaSonucu s;
    try {
        s = TelefonSiparisListesi::TopluFaturalandir(*Kitaplik::Oturum().FirmaVeritabani, siparisler,
                                                     secenek->FaturaNo, secenek->FaturaTarihi,
                                                     secenek->Yazilsin, *hedef);
    } catch (...) {
        // The progress display and the hourglass are both taken down before the exception moves
        // on, so the screen does not stay blocked.
        ekran.IslemDurumuBitir();
        ekran.KumSaati(false, QString(), false);
        throw;
    }
    // The invoice screens are touched only when this method's own target did the work. After an
    // error the sales-invoice screen is brought up; after a good run the last screen used, if
    // there is one, is set to a new record.
    if (hedef == &fatura) {
        if (s.Hata)
            FrameEkranindaGoster(FaturaHostuSinifi(FaturaTurleri::ftSatis), true, true, false);
        else if (fatura.Son)
            fatura.Son->FrameKontrol1KomutYeni();
    }
    ekran.IslemDurumuBitir();
    Kitaplik::IslemMesajiGoster(imtYok, QString(), true);
}

void TTeleMarketSiparisListesi::SeciliSiparisiAc() {
    if (OdakKaydi() < 0) return;
    BelgeAcici::TeleMarketSiparisiAc(OdakDegeri(QStringLiteral("ISLEM_ID")).toInt(),
                                     OdakDegeri(QStringLiteral("ISLEM_KODU")).toInt(), Grid());
}

// Takes the order from the focused line itself and not from the list above. The lines grid has no
// ISLEM_KODU column, so the code is passed as a fixed 17, while SeciliSiparisiAc reads it from its
// row.
void TTeleMarketSiparisListesi::SatirSiparisiniAc() {
    const int k = grSiparisDetay->FocusedRecordIndex();
    if (k < 0) return;
    TcxGridColumn* c = grSiparisDetay->ColumnByName(QStringLiteral("grSiparisDetayISLEM_ID"));
    BelgeAcici::TeleMarketSiparisiAc(grSiparisDetay->Value(k, c->Index()).toInt(), 17, grSiparisDetay);
}

void TTeleMarketSiparisListesi::SatirAcildi() {
    SeciliSiparisiAc();
}

bool TTeleMarketSiparisListesi::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Olay->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(Olay)->key();
        // Acting on the release means the key press has already moved the focus, so the lines
        // belong to the new row.
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End)
            SiparisDetayiniGoster();
    } else if (Olay->type() == QEvent::MouseButtonPress) {
        // After the grid moved its focus to the pressed row.
        QMetaObject::invokeMethod(
            this, [this] { SiparisDetayiniGoster(); }, Qt::QueuedConnection);
    }
    // The event is handed on and not swallowed, so the grid and the base form still react to it as
    // usual.
    return TBelgeListeFormu::eventFilter(Nesne, Olay);
}
