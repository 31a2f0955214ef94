/*
 * Shows price definitions in a grid with a check box per row, and opens or deletes them.
 * HazirlaIsi reads the rows into fSatirlar and fills the grid in the same order, so a grid record
 * index is also an index into fSatirlar; Duzenle, Sil and Konumlan all rely on that. Rows with a
 * definition ID below 1 are stock cards without a price, and each action treats them separately.
 * After an edit or a deletion the list is read again through Hazirla, and after an edit Konumlan
 * returns the focus to the row.
 */
#include "modules/stock/screens/Frame_StokFiyatListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/HucreDegeri.h"
#include "modules/stock/screens/Form_StokDetay.h"
#include "modules/stock/screens/Form_StokFiyatListesi.h"
#include "modules/stock/screens/Form_StokFiyatTanimi.h"
#include "modules/stock/screens/StokEkranYardimcilari.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/TarihAraligiListesi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace StokFiyatlari;

namespace {

// These are positions in kSutunlar, used both for the columns and for the cell values. The two
// lists must keep the same order and length: sStokKodu is 3 and STOKKODU is the fourth entry. An
// entry added to only one of them shifts every later column.
enum TSutun {
    sSec,
    sID,
    sSn,
    sStokKodu,
    sStokAdi,
    sTip,
    sBaslangic,
    sBitis,
    sGrup,
    sBirim,
    sFiyat,
    sDoviz,
    sKdvDahil,
    sAktif,
    sFirmaKodu,
    sYontem,
    sKar,
    sAciklama,
    sStokID
};
// clang-format off
const TListeSutunu kSutunlar[] = {
    {"SEC", u"Seç", "Boolean", true, true, 40},
    {"ID", u"ID", "Integer", false},
    {"SN", u"Sn.", "Integer", false, true},
    {"STOKKODU", u"Stok Kodu", "String", true, false, 200},
    {"STOK_ADI", u"Stok Adı", "String", true, false, 260},
    {"FIYAT_TIPI", u"Fiyat Tipi", "String", true, false, 130},
    {"BASLANGIC_TARIHI", u"Başlangıç Tarihi", "DateTime", false},
    {"BITIS_TARIHI", u"Bitiş Tarihi", "DateTime"},
    {"FIYAT_GRUBU", u"Fiyat Grubu", "String"},
    {"BIRIM", u"Birim", "String"},
    {"FIYATI", u"Fiyatı", "Float", true, false, 0, ",0.000000"},
    {"DOVIZ_CINSI", u"Döviz Cinsi", "String"},
    {"KDV_DAHIL", u"KDV Dahil", "String"},
    {"AKTIF", u"Aktif", "Boolean"},
    {"STOK_KOD_FIRMA", u"Firma Stok Kodu", "String", false},
    {"HESAPLAMA_YONTEMI", u"Hesaplama Yöntemi", "String", false},
    {"KAR_ORANI", u"Kar Oranı %", "Float", false, false, 0, ",0.00"},
    {"ACIKLAMA", u"Açıklama", "String", false},
    {"STOKID", u"STOK ID", "Integer", false},
};
// clang-format on

const char16_t* const kYontemler[] = {u"Sabit Fiyat", u"Son Alış Fiyatı + Kar Oranı",
                                      u"Ortalama Alış + Kar Oranı", u"Sabit Fiyat + Kar Oranı"};

using StokEkranlari::Eylem;

// A typed group that does not exist opens the group list; cancelled, the text stays (and matches
// no row).
void FiyatGrubuDenetle(KodGirisi::TvxKodEdit* e) {
    // An empty group means no group filter, so it is accepted without a lookup.
    const QString kod = e->EditText().trimmed();
    if (!kod.isEmpty() && !StokEkranlari::GrupVar(gtFiyatGrubu, kod)) StokEkranlari::GrupSec(e, gtFiyatGrubu);
}

} // namespace

TStok_Fiyat_Listesi::TStok_Fiyat_Listesi(QWidget* parent)
    : TOlcekliFrame(parent), FrameKontrol1(new TFrameKontrol(this)) {
    setObjectName(QStringLiteral("Stok_Fiyat_Listesi"));
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("STOK FİYAT LİSTESİ");
    FrameKontrol1->RaporAdi = QStringLiteral("Stok Fiyatlar Listesi");
    FrameKontrol1->Komutlar = {fkHazirla, fkSil, fkYazdir, fkBul, fkDuzenle};
    // The command runs HazirlaIsi, not Hazirla: Hazirla itself goes through FrameKontrol1, so
    // naming it here would send the call round in a circle.
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { HazirlaIsi(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    // The grid is handed over as the print source each time printing starts.
    FrameKontrol1->OnKomutYazdirBasladi = [this](QObject*, bool&) {
        FrameKontrol1->RaporAdi = QStringLiteral("Stok Fiyatlar Listesi");
        FrameKontrol1->YazdirmaAyarlari.cxControl = grListe->Site();
    };
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [](QObject*) {
        // There may be no active report, in which case the title variable is not set.
        if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor())
            r->Degisken(QStringLiteral("RaporAdi"), Variant(QStringLiteral("STOK FİYATLAR LİSTESİ")));
    };

    auto* ust = new QWidget(this);
    auto* u = new QHBoxLayout(ust);
    u->setContentsMargins(0, 0, 0, 0);

    auto* hesap = new QGroupBox(QStringLiteral("Stok Hesabı"), ust);
    auto* h = new QGridLayout(hesap);
    aStokKodu = new KodGirisi::TvxKodEdit(hesap);
    aStokKodu->setObjectName(QStringLiteral("aStokKodu"));
    aStokKodu->KarakterTipi = ktBuyuk;
    aStokKodu->Properties()->MaxLength = 30;
    aStokKodu->setMinimumWidth(200);
    aStokAdi = new TcxLabel(hesap);
    aStokAdi->setObjectName(QStringLiteral("aStokAdi"));
    aStokAdi->setMinimumWidth(220);
    h->addWidget(new QLabel(QStringLiteral("Stok Kodu"), hesap), 0, 0);
    h->addWidget(aStokKodu, 0, 1);
    h->addWidget(aStokAdi, 1, 0, 1, 2);
    u->addWidget(hesap);
    // Typing a code and picking one from the list both work on the same name label and the same
    // fStokKaydi, so the code, the name and the stock record stay together.
    aStokKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::StokKoduKontrolEt(aStokKodu, aStokAdi, fStokKaydi);
    };
    aStokKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::StokKoduListedenSec(aStokKodu, aStokAdi, fStokKaydi);
    };

    auto* secenek = new QGroupBox(QStringLiteral("Seçenekler"), ust);
    auto* s = new QGridLayout(secenek);
    aDurum = new TcxComboBox(secenek);
    aDurum->setObjectName(QStringLiteral("aDurum"));
    aDurum->Properties()->Items = {QStringLiteral("Tüm Fiyatlar"), QStringLiteral("Aktif Fiyatlar"),
                                   QStringLiteral("Pasif Fiyatlar")};
    // The index chosen here is translated by Filtre: 1 stands for the active prices.
    aDurum->SetItemIndex(1);
    aDurum->setMinimumWidth(150);
    aFiyatGrubu = new KodGirisi::TvxKodEdit(secenek);
    aFiyatGrubu->setObjectName(QStringLiteral("aFiyatGrubu"));
    aFiyatGrubu->KarakterTipi = ktBuyuk;
    aFiyatGrubu->Properties()->MaxLength = 30;
    aFiyatGrubu->setMinimumWidth(150);
    aFiyatGrubu->OnExit = [](KodGirisi::TvxKodEdit* e) { FiyatGrubuDenetle(e); };
    aFiyatGrubu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        StokEkranlari::GrupSec(aFiyatGrubu, gtFiyatGrubu);
    };
    s->addWidget(new QLabel(QStringLiteral("Durum"), secenek), 0, 0);
    s->addWidget(aDurum, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Fiyat Grubu :"), secenek), 1, 0);
    s->addWidget(aFiyatGrubu, 1, 1);
    u->addWidget(secenek);

    auto* tarih = new QGroupBox(QStringLiteral("Tarih Aralığı"), ust);
    auto* t = new QGridLayout(tarih);
    StokEkranlari::TarihSecimiYap(tarih, aTarih, aTarih1, aTarih2);
    t->addWidget(aTarih, 0, 0, 1, 2);
    t->addWidget(aTarih1, 1, 0);
    t->addWidget(aTarih2, 1, 1);
    u->addWidget(tarih);
    TarihAraligiListesi::TarihAraligiListesiDoldur({aTarih});
    // A chosen period only fills the two date editors. Filtre reads the dates and not the period,
    // so dates changed by hand afterwards are the ones that count.
    connect(aTarih, &TcxCustomEdit::editValueChanged, this,
            [this] { TarihAraligiListesi::TarihAraligiDoldur(aTarih, aTarih1, aTarih2); });
    // No period and empty dates: every record, until the user picks one.
    aTarih->SetItemIndex(-1);

    aTanimsizKartlar = new QCheckBox(QStringLiteral("Tanımsız Kartları Dahil Et"), ust);
    aTanimsizKartlar->setObjectName(QStringLiteral("aTanimsizKartlar"));
    aTanimsizKartlar->setChecked(true);
    u->addWidget(aTanimsizKartlar);
    u->addStretch(1);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    // The columns come back in the order of kSutunlar, which is why sSec can pick out the check
    // box column.
    const QList<TcxGridColumn*> sutunlar = SutunlariKur(grListe, kSutunlar, {QString(), 90});
    colSec = sutunlar[sSec];
    // Editing is switched on for the check boxes alone: colSec has to accept input, as Sil works
    // from its values.
    grListe->SetEditing(true);
    colSec->SetReadOnly(false);
    grListe->Columns(sSn)->OnGetDisplayText = [](TcxGridColumn* c, int Kayit, QString& Metin) {
        GridSiraNoMetni2(c, Kayit, Metin, false);
    };
    // The footer counts rows, not stock cards: a card with two price definitions adds two.
    grListe->AddFooterSummary(grListe->Columns(sStokKodu), skCount, QStringLiteral("0"));
    grListe->SetShowFooter(true);
    grListe->Filtering().SetShowFilterRow(true);
    // Opening a row does the same as the edit command.
    GridSatiriAcilir(grListe, [this](TcxGridTableView*) { Duzenle(); });

    // "İşaretlereme".
    actTumunuIsaretle = Eylem(this, QStringLiteral("actTumunuIsaretle"), QStringLiteral("Tümünü İşaretle"));
    connect(actTumunuIsaretle, &QAction::triggered, this, [this] { GridTumunuIsaretle(grListe, colSec); });
    actIsaretleriKaldir =
        Eylem(this, QStringLiteral("actIsaretleriKaldir"), QStringLiteral("İşaretleri Kaldır"));
    connect(actIsaretleriKaldir, &QAction::triggered, this,
            [this] { GridIsaretleriKaldir(grListe, colSec); });

    FrameKontrol1->AktifKontrol = grListe;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addWidget(grListe, 1);
}

TStok_Fiyat_Listesi::~TStok_Fiyat_Listesi() = default;

// The stored grid layout is loaded when the frame is first shown rather than in the constructor.
// fTasarimYuklendi lasts as long as the frame, so a later show does not undo column changes the
// user has made since.
void TStok_Fiyat_Listesi::showEvent(QShowEvent* e) {
    GridTasariminiIlkGosterimdeYukle(grListe, fTasarimYuklendi, true);
    TOlcekliFrame::showEvent(e);
}

// Reloads by way of the command frame, whose prepare handler is HazirlaIsi, so a reload after an
// edit or a deletion takes the same path as the user's own command.
void TStok_Fiyat_Listesi::Hazirla() {
    FrameKontrol1->Hazirla();
}

TFiyatFiltresi TStok_Fiyat_Listesi::Filtre() const {
    // The letters follow the item order of aDurum: all, active, passive. Index 2 gives F; with
    // nothing selected the index is -1, and the range check below falls back to N, the same as all
    // prices.
    static const char* const durumlar[] = {"N", "T", "F"};
    TFiyatFiltresi f;
    f.StokKodu = aStokKodu->EditText().trimmed();
    const int d = aDurum->ItemIndex();
    f.Aktif = QString::fromLatin1(d >= 0 && d < 3 ? durumlar[d] : "N");
    f.FiyatGrubu = aFiyatGrubu->EditText().trimmed();
    f.Baslangic = aTarih1->Date();
    f.Bitis = aTarih2->Date();
    return f;
}

void TStok_Fiyat_Listesi::HazirlaIsi() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return;
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    // The guard is set up right after the wait indicator is switched on, so it goes off again on
    // every way out, including an exception while reading or filling.
    const TScopeGuard bitti([] { Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); });
    fSatirlar = FiyatListesiOku(*db, Filtre(), aTanimsizKartlar->isChecked());
    grListe->BeginUpdate();
    // Going through zero records drops the old cells. Rows without a definition fill only some of
    // the columns and could otherwise keep the price or dates of whatever stood there before.
    grListe->SetRecordCount(0);
    grListe->SetRecordCount(int(fSatirlar.size()));
    for (int r = 0; r < int(fSatirlar.size()); ++r) {
        const TFiyatListesiSatiri& x = fSatirlar[size_t(r)];
        const TFiyatTanimi& f = x.Tanim;
        const bool tanimli = f.ID > 0;
        grListe->SetValue(r, sSec, Variant(false));
        // Code, name, unit and the other card values come from the row itself and not from its
        // definition, so they are available for cards without a price too.
        grListe->SetValue(r, sStokKodu, Variant(x.STOK_KODU));
        grListe->SetValue(r, sStokAdi, Variant(x.STOK_ADI));
        grListe->SetValue(r, sBirim, Variant(x.BIRIM));
        grListe->SetValue(r, sKdvDahil,
                          Variant(x.KdvDahil ? QStringLiteral("Evet") : QStringLiteral("Hayır")));
        grListe->SetValue(r, sFirmaKodu, Variant(x.STOK_KOD_FIRMA));
        grListe->SetValue(r, sStokID, Variant(x.STOKID));
        // A card without a definition gets a text in the type column and nothing more; its ID,
        // dates, price and state cells stay empty.
        if (!tanimli) {
            grListe->SetValue(r, sTip, Variant(QStringLiteral("Fiyat Tanımı Yok")));
            continue;
        }
        grListe->SetValue(r, sID, Variant(f.ID));
        grListe->SetValue(r, sTip,
                          Variant(f.FIYAT_TIPI == 0 ? QStringLiteral("Alış") : QStringLiteral("Satış")));
        grListe->SetValue(r, sBaslangic, HucreDegeri::Tarih(f.BASLANGIC_TARIHI));
        grListe->SetValue(r, sBitis, HucreDegeri::Tarih(f.BITIS_TARIHI));
        grListe->SetValue(r, sGrup, Variant(f.FIYAT_GRUBU));
        grListe->SetValue(r, sFiyat, Variant(f.FIYATI));
        grListe->SetValue(r, sDoviz, Variant(KavData::DovizKodu(f.DOVIZ_CINSI)));
        grListe->SetValue(r, sAktif, Variant(f.AKTIF));
        // The check keeps the index inside the four entries of kYontemler. Method 1 shows the last
        // purchase price plus profit rate; a value such as 4 leaves the cell empty.
        if (f.HESAPLAMA_YONTEMI >= 0 && f.HESAPLAMA_YONTEMI < 4)
            grListe->SetValue(r, sYontem, Variant(QString::fromUtf16(kYontemler[f.HESAPLAMA_YONTEMI])));
        grListe->SetValue(r, sKar, Variant(f.KAR_ORANI.toDouble()));
        grListe->SetValue(r, sAciklama, Variant(f.ACIKLAMA));
    }
    grListe->EndUpdate();
}

// The second search runs only if the first found nothing, because both loops stop once bulunan is
// set. If an edited definition no longer passes the filter, for example after being made passive
// while only active prices are listed, the focus falls on the card's first remaining row. If the
// card is gone as well, the focus is not moved.
void TStok_Fiyat_Listesi::Konumlan(int TanimID, int StokID) {
    int bulunan = -1;
    // The test for a positive TanimID keeps a caller without a definition, which passes -1, from
    // matching a row by its ID.
    for (int i = 0; i < int(fSatirlar.size()) && bulunan < 0; ++i)
        if (TanimID > 0 && fSatirlar[size_t(i)].Tanim.ID == TanimID) bulunan = i;
    for (int i = 0; i < int(fSatirlar.size()) && bulunan < 0; ++i)
        if (fSatirlar[size_t(i)].STOKID == StokID) bulunan = i;
    if (bulunan >= 0) GridKayitOdakla(grListe, bulunan, true);
}

void TStok_Fiyat_Listesi::Duzenle() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0 || k >= int(fSatirlar.size())) return;
    // This must be a copy: Hazirla refills fSatirlar, and a reference into the old contents would
    // be invalid by the time Konumlan needs the IDs.
    const TFiyatListesiSatiri x = fSatirlar[size_t(k)];
    // Without a definition there is nothing to edit, so the stock card opens instead. If Ac
    // returns false the list is left as it is; otherwise it is read again, and the focus is found
    // by stock card, since the card may have gained a definition with an ID not known here.
    if (x.Tanim.ID < 1) {
        TStok_Detay_Sanal* kart = Stok_Detay_SanalOrnegi();
        kart->setWindowTitle(x.STOK_ADI);
        if (!kart->Ac(x.STOKID)) return;
        Hazirla();
        Konumlan(-1, x.STOKID);
        return;
    }
    TStok_Fiyat_Tanimi_Sanal* d = Stok_Fiyat_Tanimi_SanalOrnegi();
    if (!d->Ac(x.Tanim.ID, x.STOK_ADI, x.STOK_KODU)) return;
    // The changed price shown at once, on the same row.
    Hazirla();
    Konumlan(x.Tanim.ID, x.STOKID);
}

// Collects IDs from the records that pass the grid filter, so a checked row hidden by the filter
// row is kept. With three rows checked, one of them filtered out and one without a definition, a
// single ID is deleted.
void TStok_Fiyat_Listesi::Sil() {
    std::vector<int32_t> idler;
    for (int i = 0; i < grListe->FilteredRecordCount(); ++i) {
        const int k = grListe->FilteredRecordIndex(i);
        if (k >= 0 && k < int(fSatirlar.size()) && GridHucreMantiksal(colSec, k) &&
            fSatirlar[size_t(k)].Tanim.ID > 0)
            idler.push_back(fSatirlar[size_t(k)].Tanim.ID);
    }
    // With nothing to delete the command ends here, before any question is asked.
    if (idler.empty()) return;
    if (!Kitaplik::Sor(QStringLiteral("İşaretlediğiniz fiyat tanımları silinecektir. Onaylıyor musunuz?"),
                       QStringLiteral("FİYAT TANIMI SİL")))
        return;
    FiyatTanimlariniSil(*Kitaplik::Oturum().FirmaVeritabani, idler);
    // The reload also clears the remaining check marks, as HazirlaIsi sets each one to false.
    Hazirla();
}
