/*
 * Shows the stock list with its balances as of a chosen date and starts the work done on its
 * cards: adding, editing, deleting, printing labels, viewing movements and bulk code changes. The
 * frame's commands and the side actions are bound to methods in the constructor; preparing reads
 * the rows into fSatirlar and copies them cell by cell into grListe. A record index of the grid is
 * also the index into fSatirlar and fResimler, so the three must change together. Methods that
 * change several cards, or add one, end by preparing again, while editing a card rereads just its
 * own row. The two bulk changes are offered only while the grid is filtered.
 */
#include "modules/stock/screens/Frame_StokListe.h"

#include "core/db/MurvaField.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/LogYazici.h"
#include "modules/documents/GridBakiyeleri.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/GridVeriYardimcilari.h"
#include "modules/stock/StokKarti.h"
#include "modules/stock/screens/Form_EtiketBasimi.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/Form_StokFiyatListesi.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

using namespace StokListesiIslemleri;
using namespace MurvaExpress;

namespace {

// The values are column indexes and follow the order of kSutunlar line for line, so a column added
// before sEk needs its place in both. sEk is the index of the first further column (12,
// OTVBIRIMFIYAT); those from there on are matched by field name instead and can be reordered
// freely among themselves.
enum TSutun { sID, sKod, sAd, sTip, sBirim, sKdv, sMiktar, sGrupKodu, sGrupAdi, sDurum, sSn, sResim, sEk };
// clang-format off
const TListeSutunu kSutunlar[] = {
    {"ID", u"ID", "Integer", false},
    {"STOK_KODU", u"KODU", "String", true, false, 200},
    {"STOK_ADI", u"STOK / ÜRÜN ADI", "String", true, false, 260},
    {"STOK_TIPI", u"TİPİ", "Integer", true, false, 110},
    {"BIRIM", u"BİRİM", "String"},
    {"SATISKDVORAN", u"Satış KDV Oranı", "Float"},
    {"BAKIYE_MIKTAR", u"MİKTAR", "Float", true, false, 0, ",0.00#;-,0.00#", skSum, ",0.00#;-,0.00#"},
    {"GRUP_KODU", u"Grup Kodu", "String", false},
    {"STOK_GRUP_ADI", u"Grup Adı", "String", false},
    {"BAKIYE_DURUMU", u"Bakiye Açıklaması", "String", false},
    {"SN", u"SN.", "Integer", false, true},
    {"RESIM", u"Resim", "", false, false, 80},
    // The card's further columns, shown by the user when needed.
    {"OTVBIRIMFIYAT", u"ÖTV Birim Fiyatı", "Float", false},
    {"DEPARTMAN", u"Yazar Kasa Departman Kodu", "Integer", false},
    {"FIYAT_GUNCELLEME", u"Fiyat Güncellem Tarihi", "DateTime", false},
    {"STOK_KOD_FIRMA", u"Stok Kodu - Firma 1", "String", false},
    {"STOK_KOD_FIRMA2", u"Stok Kodu - Firma 2", "String", false},
    {"STOK_KOD_FIRMA3", u"Stok Kodu - Firma 3", "String", false},
    {"STOK_KOD_FIRMA4", u"Stok Kodu - Firma 4", "String", false},
    {"STOK_KOD_FIRMA5", u"Stok Kodu - Firma 5", "String", false},
    {"STOK_KOD_FIRMA6", u"Stok Kodu - Firma 6", "String", false},
    {"STOK_EK_ACIKLAMA", u"Ek Açıklama (Otomatik)", "String", false},
    {"GENIS_ACIKLAMA", u"Geniş Açıklama (Otomatik)", "String", false},
    {"STOK_ADI_2_DIL", u"Stok Adı 2. Dil", "String", false},
    {"STOK_ADI_3_DIL", u"Stok Adı 3 .Dil", "String", false},
    {"STOK_ADI_4_DIL", u"Stok Adı 4. Dil", "String", false},
    {"BARKOD", u"BarKod", "String", false},
    {"PASIF", u"Durum Kullanımda/Kullanımdışı", "String", false},
    {"BIRIM2", u"Birim 2", "String", false},
    {"BIRIM1_KAC_BIRIM2", u"Birim 2 Katsayısı", "Float", false},
    {"BIRIM3", u"Birim 3", "String", false},
    {"BIRIM1_KAC_BIRIM3", u"Birim 3 Katsayısı", "Float", false},
    {"BIRIM4", u"Birim 4", "String", false},
    {"BIRIM1_KAC_BIRIM4", u"Birim 4 Katsayısı", "Float", false},
    {"BIRIM5", u"Birim 5", "String", false},
    {"BIRIM1_KAC_BIRIM5", u"Birim 5 Katsayısı", "Float", false},
    {"ALISKDVORAN", u"Alış KDV Oranı", "Float", false},
    {"STOPAJORAN", u"Stopaj Oranı", "Float", false},
    {"OTVORAN", u"ÖTV Oranı", "Float", false},
    {"AZAMI_STOK", u"Azami Stok", "Float", false},
    {"ASGARI_STOK", u"Asgari Stok", "Float", false},
    {"STOKUYARI", u"Stok Uyarası", "Integer", false},
    {"OZEL_KOD1", u"Özel Kod 1 Kodu", "String", false},
    {"OZEL_KOD2", u"Özel Kod 2 Kodu", "String", false},
    {"OZEL_KOD3", u"Özel Kod 3 Kodu", "String", false},
    {"OZEL_KOD4", u"Özel Kod 4 Kodu", "String", false},
    {"OZEL_KOD_ACIKLAMA_1", u"Özel Kod 1", "String", false},
    {"OZEL_KOD_ACIKLAMA_2", u"Özel Kod 2", "String", false},
    {"OZEL_KOD_ACIKLAMA_3", u"Özel Kod 3", "String", false},
    {"OZEL_KOD_ACIKLAMA_4", u"Özel Kod 4", "String", false},
    {"OZEL_TARIH1", u"ÖZEL TARİH1", "DateTime", false},
    {"OZEL_TARIH2", u"ÖZEL TARİH2", "DateTime", false},
    {"OZEL_TUTAR1", u"ÖZEL TUTAR1", "Currency", false},
    {"OZEL_TUTAR2", u"ÖZEL TUTAR2", "Currency", false},
    {"MIADI", u"Miadı", "Integer", false},
    {"ORT_STOK_KALMA_SURESI", u"Ort. Stok Kalma Süresi", "Integer", false},
    {"AGIRLIK", u"Ağırlığı", "Float", false},
    {"AMBALAJLI_AGIRLIK", u"Ambalaj Ağırlığı", "Float", false},
    {"AMBALAJ_SEKLI", u"Ambalaj Şekli", "String", false},
    {"MENSEI", u"Menşei", "String", false},
    {"SERI_NO", u"Seri No", "String", false},
    {"GARANTI_SURESI", u"Garanti Süresi", "String", false},
    {"YIL_SEZON", u"Yıl - Sezon", "String", false},
    {"MODEL", u"Model", "String", false},
    {"URETICI_FIRMA", u"Üretici Firma", "String", false},
    {"GENISLIK", u"Genişlik", "Float", false},
    {"UZUNLUK", u"Uzunluk", "Float", false},
    {"YUKSEKLIK", u"Yükseklik", "Float", false},
    {"ALAN", u"Alan", "Float", false},
    {"HACIM", u"Hacim", "Float", false},
    {"MUHASEBE_KODU", u"Alış Kodu", "String", false},
    {"MUHASEBE_ALIS_KDV", u"Alış KDV", "String", false},
    {"MUHASEBE_ALIS_IADE", u"Alış İade", "String", false},
    {"MUHASEBE_ALIS_ISK", u"Alış İskonto", "String", false},
    {"MUHASEBE_KODU_SATIS", u"Satış Kodu", "String", false},
    {"MUHASEBE_SATIS_KDV", u"Satış KDV", "String", false},
    {"MUHASEBE_KODU_YDSATIS", u"Yurtdışı Satış Kodu", "String", false},
    {"MUHASEBE_KODU_SATIS_IADE", u"Satışdan İade Kodu", "String", false},
    {"SATIS_IADE_KDV", u"Satışdan İade KDV", "String", false},
    {"MUHASEBE_SATIS_ISK", u"Satış İskonto Kodu", "String", false},
    {"MUHASEBE_SMM", u"Satılan Malın Maliyeti", "String", false},
    {"MUHASEBE_OTV", u"ÖTV Kodu", "String", false},
    {"MUHASEBE_STOPAJ", u"Stopaj Kodu", "String", false},
    {"MUHASEBE_OZISLEM", u"Özel İletişim Kodu", "String", false},
    {"MUHASEBE_ITHALAT", u"İthalat Kodu", "String", false},
};
// clang-format on

const char16_t* const kTipler[] = {u"Ticari Mal", u"Sabit Kıymet", u"Gider",
                                   u"Hizmet",     u"Hammadde",     u"Yardımcı Madde"};

using StokEkranlari::Eylem;

} // namespace

// Builds the whole screen without reading any card: the rows come with the first prepare. The
// order matters in places, as the columns must exist before their tags, handlers and captions are
// set, and both bulk actions before KomutlariGuncelle touches them.
TStok_Liste::TStok_Liste(QWidget* parent) : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_Liste"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("STOKLAR LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Stoklar Listesi");
    FrameKontrol1->Komutlar = {fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle};
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    // The captions of the special columns come from the settings, so they are written again
    // whenever those change, without reading the rows anew.
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { OzelBasliklariYaz(); };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { HazirlaIsi(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { HareketleriAc(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    // Set at each print rather than once, so the print starts with this list's name and grid
    // whatever was left there before.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi = QStringLiteral("Stoklar Listesi");
        FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    };
    // Passed as a function, so the filter texts can be taken when a print asks for them and not as
    // they stand now.
    StokEkranlari::RaporDegiskenleriniBagla(FrameKontrol1, [this] { return RaporDegiskenleri(); });

    auto* ust = new QWidget(this);
    auto* u = new QHBoxLayout(ust);
    u->setContentsMargins(0, 0, 0, 0);
    auto* hesap = new QGroupBox(QStringLiteral("HESAP DURUMU"), ust);
    auto* h = new QGridLayout(hesap);
    aTarih = new TcxDateEdit(hesap);
    aTarih->setObjectName(QStringLiteral("aTarih"));
    aTarih->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    aTarih->setMinimumWidth(110);
    h->addWidget(new QLabel(QStringLiteral("Kalan Miktar Tarihi :"), hesap), 0, 0);
    h->addWidget(aTarih, 0, 1);
    u->addWidget(hesap);
    auto* secenek = new QGroupBox(QStringLiteral("SEÇENEKLER"), ust);
    auto* s = new QGridLayout(secenek);
    aDurum = new TcxComboBox(secenek);
    aDurum->setObjectName(QStringLiteral("aDurum"));
    // The position of each item is its meaning: HazirlaIsi uses it as the index into its status
    // codes, so the order here and there must agree.
    aDurum->Properties()->Items = {QStringLiteral("Tümü"), QStringLiteral("Aktif Stoklar"),
                                   QStringLiteral("Pasif")};
    aDurum->SetItemIndex(1);
    aStokTipi = new TcxComboBox(secenek);
    aStokTipi->setObjectName(QStringLiteral("aStokTipi"));
    // Item 0 means no restriction and the others stand one above their stored type code, in the
    // order of kTipler: "Gider" is item 3 here and code 2 there.
    aStokTipi->Properties()->Items = {QStringLiteral("Tümü"),          QStringLiteral("Ticari Mal"),
                                      QStringLiteral("Sabit Kıymet"),  QStringLiteral("Gider"),
                                      QStringLiteral("Hizmet"),        QStringLiteral("Ham Madde"),
                                      QStringLiteral("Yardımcı Madde")};
    aStokTipi->SetItemIndex(0);
    for (TcxComboBox* c : {aDurum, aStokTipi})
        c->setMinimumWidth(160);
    s->addWidget(new QLabel(QStringLiteral("Durum "), secenek), 0, 0);
    s->addWidget(aDurum, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Stok Tipi"), secenek), 0, 2);
    s->addWidget(aStokTipi, 0, 3);
    u->addWidget(secenek);
    u->addStretch(1);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    // Makes the columns from the table in its order, which is what lets the TSutun values serve as
    // indexes in Columns() from here on.
    SutunlariKur(grListe, kSutunlar, {QString(), 90});
    // The list's statement is narrowed to the shown columns; the row's id, code and name always
    // come, as every operation of the list names its cards by them; the row number comes from none.
    for (int c : {sID, sKod, sAd})
        grListe->Columns(c)->Tag = GridBakiyeleri::HerZamanGetir;
    grListe->Columns(sSn)->Tag = GridBakiyeleri::HicGetirme;
    // Only the picture column is painted here. For the others the handler returns with Bitti
    // untouched, which leaves the cell to the grid's own drawing.
    grListe->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool& Bitti) {
        if (Hucre.Column != grListe->Columns(sResim)) return;
        ResmiCiz(Hucre);
        Bitti = true;
    };
    // Where each further column's value stands in a row.
    const std::span<const char* const> ek = ListeEkAlanlari();
    // Pairs grid column and position in a row's Ek by comparing field names, once, so that writing
    // a row needs no search. A field that ListeEkAlanlari does not name gets no pair and its cells
    // are never written.
    for (size_t i = sEk; i < std::size(kSutunlar); ++i)
        for (size_t j = 0; j < ek.size(); ++j)
            if (qstrcmp(kSutunlar[i].Alan, ek[j]) == 0) fEkSutunlar.push_back({int(i), int(j)});
    // The row number is made up while drawing and never stored in the record, so no row has to be
    // rewritten when the order shown changes.
    grListe->Columns(sSn)->OnGetDisplayText = [](TcxGridColumn* c, int Kayit, QString& Metin) {
        GridSiraNoMetni2(c, Kayit, Metin, false);
    };
    OzelBasliklariYaz();
    // Only the text is replaced; the cell keeps the numeric code. Code 4 shows as "Hammadde",
    // while a code outside 0 to 5 or a text that is no number is left as it is. The limit 6 is the
    // length of kTipler and must grow with it.
    grListe->Columns(sTip)->OnGetDisplayText = [](TcxGridColumn*, int, QString& Metin) {
        bool ok = false;
        const int t = Metin.toInt(&ok);
        if (ok && t >= 0 && t < 6) Metin = QString::fromUtf16(kTipler[t]);
    };
    grListe->SetEditing(false);
    // The selection of several rows is what Sil and EtiketYazdir work on; the other row commands
    // look at the focused row alone.
    grListe->SetMultiSelect(true);
    grListe->SetShowFooter(true);
    grListe->Filtering().SetShowFilterRow(true);
    GridSatiriAcilir(grListe, [this](TcxGridTableView*) { Duzenle(); });

    // "Diğer İşlemler".
    actSatisFiyatlari =
        Eylem(this, QStringLiteral("actSatisFiyatlariListesi"), QStringLiteral("Satış Fiyatları Listesi"));
    connect(actSatisFiyatlari, &QAction::triggered, this, [this] { FiyatlariAc(); });
    actEtiketYazdir = Eylem(this, QStringLiteral("actEtiketYazdir"), QStringLiteral("Etiket Yazdır"));
    connect(actEtiketYazdir, &QAction::triggered, this, [this] { EtiketYazdir(); });
    actTopluGrup = Eylem(this, QStringLiteral("actTopluGrupDegistir"), QStringLiteral("Toplu Grup Değiştir"));
    connect(actTopluGrup, &QAction::triggered, this, [this] { TopluGrupDegistir(); });
    actTopluMuhasebe = Eylem(this, QStringLiteral("actTopluMuhasebeKoduDegistir"),
                             QStringLiteral("Toplu Muhasebe Kodu Değiştir"));
    connect(actTopluMuhasebe, &QAction::triggered, this, [this] { TopluMuhasebeKoduDegistir(); });
    // The open order lines of the focused stock, only to be seen.
    const auto siparisler = [this](int IslemKodu) {
        // The index is checked against fSatirlar because there may be no focused row, for instance
        // before the first prepare when the list is empty.
        const int k = grListe->FocusedRecordIndex();
        if (k < 0 || k >= int(fSatirlar.size())) return;
        if (TSiparisler_Secim_Listesi_Sanal* l = Siparisler_Secim_Listesi_SanalOrnegi())
            l->Execute(QString(), fSatirlar[size_t(k)].STOK_KODU, IslemKodu);
    };
    // The lambda is captured by value: siparisler is a local of the constructor and would be gone
    // by the time the action is triggered.
    connect(Eylem(this, QStringLiteral("actAlinanSiparisler"), QStringLiteral("Alınan Siparişler Listesi")),
            &QAction::triggered, this, [siparisler] { siparisler(17); });
    connect(Eylem(this, QStringLiteral("actVerilenSiparisler"), QStringLiteral("Verilen Siparişler")),
            &QAction::triggered, this, [siparisler] { siparisler(18); });
    // Sets the starting visibility. It must come after both bulk actions are created, since it
    // uses their pointers unchecked.
    KomutlariGuncelle();
    // A filter typed or cleared shows or hides the bulk actions.
    GridDuzeniniIzle(
        grListe, this, [] {}, [this] { KomutlariGuncelle(); });

    FrameKontrol1->AktifKontrol = grListe;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addWidget(grListe, 1);
}

TStok_Liste::~TStok_Liste() = default;

// Runs at every showing of the frame, so fTasarimYuklendi is kept as a member to tell the first
// one from the later ones. The layout is dealt with before the base class handles the event.
void TStok_Liste::showEvent(QShowEvent* e) {
    GridTasariminiIlkGosterimdeYukle(grListe, fTasarimYuklendi, true);
    TOlcekliFrame::showEvent(e);
}

// Goes through the frame control instead of calling HazirlaIsi directly, so a prepare started from
// code takes the same way as one started by the command.
void TStok_Liste::Hazirla() {
    FrameKontrol1->Hazirla();
}

// Replaces all rows with a fresh read under the current date, status and type. Every record index
// taken earlier is meaningless afterwards, which is why callers keep card ids or codes across it.
void TStok_Liste::HazirlaIsi() {
    // Indexed by the status box: an empty text for all, "F" for cards in use and "T" for passive
    // ones. The box starts at 1, so the first list holds the cards in use.
    static const QString durumlar[] = {QString(), QStringLiteral("F"), QStringLiteral("T")};
    const int d = aDurum->ItemIndex();
    // A status index outside 0 to 2 counts as all. The type is the item index less one, with a
    // missing choice raised to 0 first: "Ham Madde" at item 5 asks for code 4, and both "Tümü" and
    // no choice give -1, no restriction.
    fSatirlar = ListeOku(*Kitaplik::Oturum().FirmaVeritabani, Sorgu(), aTarih->Date(),
                         d >= 0 && d < 3 ? durumlar[d] : QString(), std::max(0, aStokTipi->ItemIndex()) - 1);
    // One empty place per row: no picture is decoded here, only when its cell is painted.
    fResimler.assign(fSatirlar.size(), std::nullopt);
    grListe->BeginUpdate();
    // The count goes through zero so that the records start out blank. SatiriYaz does not write
    // every column of every row, and an old value could otherwise remain under a new card.
    grListe->SetRecordCount(0);
    grListe->SetRecordCount(int(fSatirlar.size()));
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        SatiriYaz(int(i));
    grListe->EndUpdate();
    KomutlariGuncelle();
}

// Starts from the full statement each time and lets the helper narrow it in place by the grid's
// present columns. A column the user turns on is therefore part of the next read.
QStringList TStok_Liste::Sorgu() const {
    QStringList sql = ListeSorgusu();
    GridVeriYardimcilari::GridSorgusuOlustur(grListe, sql);
    return sql;
}

// Paints the background first, so a row without a picture, or with one that cannot be decoded,
// still gets a clean cell in the colour the grid chose.
void TStok_Liste::ResmiCiz(TcxGridCellDrawInfo& Hucre) {
    QPainter& p = *Hucre.Canvas;
    p.fillRect(Hucre.Bounds, Hucre.BrushColor);
    const int k = Hucre.RecordIndex;
    if (k < 0 || k >= int(fSatirlar.size()) || fSatirlar[size_t(k)].RESIM.isEmpty()) return;
    // The cache must be as long as the rows before it is indexed; if the lengths differ, all of it
    // is dropped and the pictures are decoded again on demand.
    if (fResimler.size() != fSatirlar.size()) fResimler.assign(fSatirlar.size(), std::nullopt);
    std::optional<QImage>& resim = fResimler[size_t(k)];
    // An empty optional means not tried yet, a null image means tried and failed. Keeping the
    // failed one stops broken data from being decoded again at every repaint.
    if (!resim) {
        const QByteArray& veri = fSatirlar[size_t(k)].RESIM;
        // The first four bytes are enough to name the format. When they tell nothing, the null
        // pointer makes Qt find the format from the data itself.
        const QByteArray bicim = MurvaDB::ResimBiciminiBul(veri.left(4));
        resim = QImage::fromData(veri, bicim.isEmpty() ? nullptr : bicim.constData());
    }
    if (resim->isNull()) return;
    const QRect alan = Hucre.Bounds.adjusted(1, 1, -1, -1);
    // Fits the picture into the cell less a one pixel border, keeping its proportions, and centres
    // it. In a cell of 80 by 20 the room is 78 by 18; a picture of 400 by 200 becomes 36 by 18 and
    // starts 21 pixels in from the left of that room.
    const QSize boy = resim->size().scaled(alan.size(), Qt::KeepAspectRatio);
    const QRect hedef(
        alan.topLeft() + QPoint((alan.width() - boy.width()) / 2, (alan.height() - boy.height()) / 2), boy);
    // The canvas belongs to the grid, so the smoothing hint is undone before the next cell is
    // drawn with it.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(hedef, *resim);
    p.restore();
}

// Copies one row of fSatirlar into the grid record of the same index; r must be valid in both. The
// row number and picture columns are left out, as both are produced while drawing. Callers wrap it
// in BeginUpdate and EndUpdate.
void TStok_Liste::SatiriYaz(int r) {
    const TListeSatiri& x = fSatirlar[size_t(r)];
    grListe->SetValue(r, sID, Variant(x.ID));
    grListe->SetValue(r, sKod, Variant(x.STOK_KODU));
    grListe->SetValue(r, sAd, Variant(x.STOK_ADI));
    grListe->SetValue(r, sTip, Variant(x.STOK_TIPI));
    grListe->SetValue(r, sBirim, Variant(x.BIRIM));
    grListe->SetValue(r, sKdv, Variant(x.SATISKDVORAN));
    // A missing balance is written as null, not as 0, so a card with no known quantity can be told
    // from one whose quantity is zero.
    grListe->SetValue(r, sMiktar, x.BAKIYE_MIKTAR ? Variant(*x.BAKIYE_MIKTAR) : Variant::null());
    grListe->SetValue(r, sGrupKodu, Variant(x.GRUP_KODU));
    grListe->SetValue(r, sGrupAdi, Variant(x.STOK_GRUP_ADI));
    grListe->SetValue(r, sDurum, Variant(x.BAKIYE_DURUMU));
    // Uses the pairs found in the constructor. The size check lets a row carry fewer further
    // values than there are columns.
    for (const auto& [sutun, sira] : fEkSutunlar)
        if (size_t(sira) < x.Ek.size()) grListe->SetValue(r, sutun, x.Ek[size_t(sira)]);
}

// Needs the columns to exist, so the constructor calls it after building them; the settings
// notification calls it again later.
void TStok_Liste::OzelBasliklariYaz() {
    // The firm's own names of the special codes, dates and amounts.
    for (int i = 0; i < 4; ++i) {
        // Settings 60 to 63 belong to special codes 1 to 4, and each name serves two columns: for
        // i = 1, setting 61 captions OZEL_KOD2 with " Kodu" added and OZEL_KOD_ACIKLAMA_2 with the
        // bare name.
        const QString ad =
            StokEkranlari::AyarMetni(uint8_t(60 + i), QStringLiteral("Özel Kod %1").arg(i + 1));
        if (TcxGridColumn* c = grListe->ColumnByName(QStringLiteral("grListeOZEL_KOD%1").arg(i + 1)))
            c->SetCaption(ad + QStringLiteral(" Kodu"));
        if (TcxGridColumn* c =
                grListe->ColumnByName(QStringLiteral("grListeOZEL_KOD_ACIKLAMA_%1").arg(i + 1)))
            c->SetCaption(ad);
    }
    // The numbering goes on from the codes: 64 and 65 name the two dates, 66 and 67 the two
    // amounts.
    for (int i = 0; i < 2; ++i) {
        if (TcxGridColumn* c = grListe->ColumnByName(QStringLiteral("grListeOZEL_TARIH%1").arg(i + 1)))
            c->SetCaption(
                StokEkranlari::AyarMetni(uint8_t(64 + i), QStringLiteral("OZEL TARIH%1").arg(i + 1)));
        if (TcxGridColumn* c = grListe->ColumnByName(QStringLiteral("grListeOZEL_TUTAR%1").arg(i + 1)))
            c->SetCaption(
                StokEkranlari::AyarMetni(uint8_t(66 + i), QStringLiteral("OZEL TUTAR%1").arg(i + 1)));
    }
}

// Opens the card form with -1 in place of an id for a new card. When the form returns false the
// list is left as it was.
void TStok_Liste::Ekle() {
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ STOK KARTI"));
    if (!kart->Ac(-1)) return;
    // Taken before preparing, because the new card can only be found again by its id: its place in
    // the fresh list is not known beforehand.
    const int id = kart->Kart().ID;
    Hazirla();
    // If the new card falls outside the chosen status or type, no row matches and the focus is not
    // moved.
    for (size_t i = 0; i < fSatirlar.size(); ++i)
        if (fSatirlar[i].ID == id) GridKayitOdakla(grListe, int(i), true);
}

// Opens the focused card and, once the form reports success, refreshes just that row, so the list
// keeps its order, selection and scroll position.
void TStok_Liste::Duzenle() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0 || k >= int(fSatirlar.size())) return;
    // Copied, not referenced: the rows may be replaced while the card is open, and the id is what
    // proves afterwards that row k is still the same card.
    const int id = fSatirlar[size_t(k)].ID;
    TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
    kart->setWindowTitle(fSatirlar[size_t(k)].STOK_ADI);
    if (!kart->Ac(id)) return;
    // Only this row is read again.
    std::optional<TListeSatiri> x =
        ListeSatiriOku(*Kitaplik::Oturum().FirmaVeritabani, Sorgu(), aTarih->Date(), id);
    // Nothing is written when the card can no longer be read, or when the list changed meanwhile
    // and index k is gone or holds another card.
    if (!x || k >= int(fSatirlar.size()) || fSatirlar[size_t(k)].ID != id) return;
    fSatirlar[size_t(k)] = std::move(*x);
    // The card's picture may have changed with the edit, so the decoded copy is dropped and the
    // next paint builds it from the new data.
    if (size_t(k) < fResimler.size()) fResimler[size_t(k)].reset();
    grListe->BeginUpdate();
    SatiriYaz(k);
    grListe->EndUpdate();
}

// A filter counts as present when its caption has text. The bulk methods call this again
// themselves and then rely on the visibility it sets.
void TStok_Liste::KomutlariGuncelle() {
    const bool suzgecli = !grListe->Filtering().FilterCaption().isEmpty();
    actTopluGrup->setVisible(suzgecli);
    actTopluMuhasebe->setVisible(suzgecli);
}

// Gives the codes of the rows that pass the filter, in the grid's filtered order. Positions are
// translated to record indexes first: if only records 4 and 9 pass, positions 0 and 1 yield the
// codes of fSatirlar[4] and fSatirlar[9]. Rows without a code are skipped, so the list can be
// shorter than what is shown.
QStringList TStok_Liste::FiltrelenenKodlar() const {
    QStringList r;
    for (int i = 0; i < grListe->FilteredRecordCount(); ++i) {
        const int k = grListe->FilteredRecordIndex(i);
        if (k >= 0 && k < int(fSatirlar.size()) && !fSatirlar[size_t(k)].STOK_KODU.isEmpty())
            r << fSatirlar[size_t(k)].STOK_KODU;
    }
    return r;
}

// Works on the selected rows when there are at least two, otherwise on the focused one. A single
// card is checked for movements and named in the question; for several, one question covers them
// all.
void TStok_Liste::Sil() {
    std::vector<int> secilen;
    for (int i = 0; i < grListe->SelectedRecordCount(); ++i)
        if (const int k = grListe->SelectedRecordIndex(i); k >= 0 && k < int(fSatirlar.size()))
            secilen.push_back(k);
    // With one row selected or none, the focused row decides, so whatever was collected is thrown
    // away first to avoid deleting a card other than the focused one.
    if (secilen.size() < 2) {
        secilen.clear();
        if (const int k = grListe->FocusedRecordIndex(); k >= 0 && k < int(fSatirlar.size()))
            secilen.push_back(k);
    }
    if (secilen.empty()) return;
    fb::Database& db = *Kitaplik::Oturum().FirmaVeritabani;
    if (secilen.size() == 1) {
        // This reference stays good through the questions because fSatirlar is not replaced before
        // the prepare at the end.
        const TListeSatiri& x = fSatirlar[size_t(secilen[0])];
        if (StokKarti::StokHareketiVar(db, x.STOK_KODU)) {
            Kitaplik::Bildir(
                u'"' + x.STOK_KODU +
                    QStringLiteral("\" Kodlu Stok Kartı işlem görmüştür.\rÖncelikle bu Stok Kartına ait "
                                   "Açılış Kaydını ve işlemleri siliniz."),
                QStringLiteral("KAYIT SİLİNEMEZ !"));
            return;
        }
        if (!Kitaplik::Sor(x.STOK_KODU + QStringLiteral(" - ") + x.STOK_ADI +
                               QStringLiteral(" \rStok Kartı silinecektir. Onaylıyormusunuz. ?"),
                           QStringLiteral("SİLME ONAYI")))
            return;
    } else if (!Kitaplik::Sor(
                   QStringLiteral("Listeden Seçtiğiniz %1 Adet stok kartından işlem görmemiş olanları "
                                  "Silinecektir. Onaylıyormusunuz?")
                       .arg(secilen.size()),
                   QStringLiteral("SİL"))) {
        return;
    }
    std::vector<int> idler;
    // From here on the cards go by id, as row indexes mean nothing to the database.
    for (int k : secilen)
        idler.push_back(fSatirlar[size_t(k)].ID);
    // One transaction for all: the cards, their price definitions and their history rows.
    StoklariSil(db, idler, OrtakIslemler::SilinenKartYazici(db, 105));
    Hazirla();
}

// Hands the focused stock over to the movements screen, prepares it there and brings that screen
// to the front.
void TStok_Liste::HareketleriAc() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0 || k >= int(fSatirlar.size())) return;
    TStok_Hareketler* s = Stok_HareketlerOrnegi();
    if (!s) return;
    s->aStokKod->SetEditValue(Variant(fSatirlar[size_t(k)].STOK_KODU));
    s->Hazirla();
    // Setting the value from code does not move the focus out of the editor, so its exit handler
    // is called by hand to do what leaving the field would.
    s->aStokKod->OnExit(s->aStokKod);
    // Without a work area there is nowhere to show the frame; it is then only filled.
    if (FrameEkrani()) FrameEkranindaGoster(&FrameSinifi<TStok_Hareketler>(), true, true, false);
}

void TStok_Liste::FiyatlariAc() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0 || k >= int(fSatirlar.size())) return;
    Stok_Fiyat_Listesi_SanalOrnegi()->Execute(fSatirlar[size_t(k)].STOK_KODU);
}

// Takes the codes from the selection alone, not from the focused row, and hands them to the label
// form through its StokKodlari.
void TStok_Liste::EtiketYazdir() {
    TEtiketBasimi_Sanal* e = EtiketBasimi_SanalOrnegi();
    if (!e) return;
    e->StokKodlari.clear();
    for (int i = 0; i < grListe->SelectedRecordCount(); ++i)
        if (const int k = grListe->SelectedRecordIndex(i); k >= 0 && k < int(fSatirlar.size()))
            e->StokKodlari << fSatirlar[size_t(k)].STOK_KODU;
    e->Ac(0);
    // Emptied again after the form returns, so a later opening from elsewhere does not start with
    // this list's codes.
    e->StokKodlari.clear();
}

void TStok_Liste::TopluGrupDegistir() {
    // The visibility is brought up to date first, since it is the condition tested next: without a
    // filter the change would reach every card in the list.
    KomutlariGuncelle();
    if (!actTopluGrup->isVisible()) return;
    // Collected once, before the questions, so the number the user agrees to is exactly the set of
    // codes that gets changed.
    const QStringList kodlar = FiltrelenenKodlar();
    if (!Kitaplik::Sor(QStringLiteral("Filtrelenen %1 adet stok kartının Grup kodlarını değiştirme işlemine "
                                      "başlıyorsunuz.\rOnaylıyor musunuz ?")
                           .arg(kodlar.size()),
                       QStringLiteral("TOPLU DEĞİŞİKLİK")))
        return;
    QString grup;
    // Closing the selection list or returning an empty code ends the work here, with nothing
    // changed.
    if (!KodGirisi::SecimListesiAc({KodGirisi::slGrup, QString(), 2, {}}, grup) || grup.isEmpty()) return;
    // The question names the groups: the answer that changes nothing is "Evet".
    if (Kitaplik::Sor(
            QStringLiteral("Stok kartlarının grup kodları \"%1\" olarak değiştirilecek.\rİşlemi durdurmamı "
                           "ister misiniz ?")
                .arg(grup),
            QStringLiteral("TOPLU DEĞİŞİKLİK"), Kitaplik::mrSoru, Kitaplik::dgEvet))
        return;
    GrubuDegistir(*Kitaplik::Oturum().FirmaVeritabani, kodlar, grup);
    Hazirla();
}

// Follows the steps of TopluGrupDegistir, with a permission check ahead of the questions and a
// template chosen in place of a group.
void TStok_Liste::TopluMuhasebeKoduDegistir() {
    KomutlariGuncelle();
    if (!actTopluMuhasebe->isVisible()) return;
    const Variant yasak = YetkiKontrol::YetkiDegeri(QStringLiteral("MuhasebeKodlariniDegistiremez"));
    bool degistiremez = false;
    try {
        // The permission is worded as a ban, so a null or empty value means the user may go on.
        // The conversion can throw on a value that is no yes or no, and that is taken as no ban
        // either.
        degistiremez = !yasak.isNullOrEmpty() && yasak.toBool();
    } catch (const std::exception&) {
        degistiremez = false;
    }
    if (degistiremez) {
        Kitaplik::Bildir(QStringLiteral("Muhasebe hesap kodlarını değiştirme yetkiniz yok."),
                         QStringLiteral("YETKİ"));
        return;
    }
    const QStringList kodlar = FiltrelenenKodlar();
    if (!Kitaplik::Sor(QStringLiteral("Filtrelenen %1 adet stok kartının muhasebe hesap kodlarını değiştirme "
                                      "işlemine başlıyorsunuz.\rOnaylıyor musunuz ?")
                           .arg(kodlar.size()),
                       QStringLiteral("TOPLU DEĞİŞİKLİK")))
        return;
    QString sablon;
    if (!KodGirisi::SecimListesiAc({KodGirisi::slGrup, QString(), 32, {}}, sablon) || sablon.isEmpty())
        return;
    // Here too a positive answer stops the work, the opposite of the first question, so the two
    // conditions must not be made alike.
    if (Kitaplik::Sor(
            QStringLiteral("Stok kartlarının tüm muhasebe kodları şablona göre değiştirilecek.\rİşlemi "
                           "durdurmamı ister misiniz ?"),
            QStringLiteral("TOPLU DEĞİŞİKLİK"), Kitaplik::mrSoru, Kitaplik::dgEvet))
        return;
    MuhasebeKodlariniDegistir(*Kitaplik::Oturum().FirmaVeritabani, kodlar, sablon);
    Hazirla();
}

// The keys are the names a report refers to, so renaming one breaks the reports that use it. The
// filters are given as the texts shown in the boxes, not as item indexes.
QMap<QString, Variant> TStok_Liste::RaporDegiskenleri() const {
    QMap<QString, Variant> v;
    v.insert(QStringLiteral("Durum"), Variant(aDurum->EditText()));
    // An empty date becomes an empty text instead of being formatted; a filled one is printed with
    // dots, as in 05.03.2024, though the editor itself shows slashes.
    v.insert(QStringLiteral("KalanMiktarTarihi"),
             Variant(aTarih->Date().isEmpty()
                         ? QString()
                         : aTarih->Date().toQDate().toString(QStringLiteral("dd.MM.yyyy"))));
    v.insert(QStringLiteral("Stoktipi"), Variant(aStokTipi->EditText()));
    v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("STOKLAR LİSTESİ")));
    return v;
}
