/*
 * Lists the journal vouchers of a period in one grid and the transactions that have no voucher in
 * another, and runs service commands on them. The constructor builds the filters, both grids and
 * the commands; preparing reads the filters, refills both grids, and shows or hides the second tab
 * together with its command. The grids are the only store between these steps: the commands read
 * ISLEM_ID back from the cells, so that column must stay filled even though the first grid hides
 * it. The commands that change data finish by preparing again, since the rows on screen may no
 * longer match the database.
 */
#include "modules/ledger/screens/Frame_MuhasebeFisleri.h"
#include "platform/ui/FlowLayout.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/MuavinDefter.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace MurvaExpress;
using namespace DefterEkranlari;

namespace {

// The screen name handed to YetkiYok for the permission checks; another spelling would ask about a
// different screen.
constexpr const char* Ekran = "TMuhasebe_Fisleri";

// Turns the numeric transaction kind into its name for display in both grids; the cell keeps the
// number, which the open commands need. The range is tested before the cast to the enum, so "137"
// is looked up while "138", an empty cell or plain text ends up blank.
void KindMetni(TcxGridColumn*, int, QString& Metin) {
    bool ok = false;
    const int t = Metin.trimmed().toInt(&ok);
    Metin = ok && t >= 0 && t <= 137 ? IslemKoduMetni(TIslemKodlari(t)) : QString();
}

// Ticks or clears the rows that pass the grid's filter and leaves the others as they were. The
// loop counts filtered positions and translates each to its record index: with records 2 and 5
// left by the filter, i = 0 and 1 write to records 2 and 5. Using i directly would change rows the
// user cannot see.
void SecimiYaz(TcxGridTableView* View, TcxGridColumn* Sec, bool Deger) {
    View->BeginUpdate();
    for (int i = 0; i < View->FilteredRecordCount(); ++i)
        GridHucreYaz(Sec, View->FilteredRecordIndex(i), Variant(Deger));
    View->EndUpdate();
}

} // namespace

// Builds the screen from top to bottom. The column members have no value until SutunlariKur has
// run for their grid, so handlers, alignments and IncSearchItem have to be set after that call.
TMuhasebe_Fisleri::TMuhasebe_Fisleri(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("Muhasebe_Fisleri"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("MUHASEBE FİŞLERİ");
    FrameKontrol1->Komutlar = {fkHazirla};
    FrameKontrol1->AktifKontroluHatirla = true;

    auto* ana = new QVBoxLayout(this);
    // The filter groups wrap to a second row on a narrow screen.
    auto* bant = new TFlowLayout;
    ana->addLayout(bant);
    aTarih = TarihAraligiGrubu(this, bant);
    auto* filtre = new QGroupBox(this);
    auto* fl = new QHBoxLayout(filtre);
    fl->addWidget(new QLabel(QStringLiteral("Kullanıcı Onayı"), filtre));
    aEntegreTipi = OnaySecimi(filtre);
    fl->addWidget(aEntegreTipi);
    fl->addWidget(new QLabel(QStringLiteral("KDV Durum"), filtre));
    // The first value of a pair is the text shown, the second the value the prepare step reads.
    // Here only empty or not empty matters: "0" switches the VAT restriction on, although it looks
    // like a zero.
    aKDVDurum = SecimKutusu(filtre, "aKDVDurum", {{u"Tüm Kayıtlar", ""}, {u"KDV'li Kayıtlar", "0"}}, "");
    fl->addWidget(aKDVDurum);
    // The value differs from the caption for "İND KDV": the query option receives "IND KDV" with a
    // plain I, so the two must not be made equal.
    aKDVTuru = SecimKutusu(filtre, "aKDVTuru",
                           {{u"Tüm Kayıtlar", ""}, {u"HES KDV", "HES KDV"}, {u"İND KDV", "IND KDV"}}, "");
    fl->addWidget(aKDVTuru);
    fl->addWidget(new QLabel(QStringLiteral("Hızlı Erişim :"), filtre));
    // Decides what Enter and a double click do in the voucher grid; HizliErisim compares against
    // the value "1".
    aEnterTusDavranisi =
        SecimKutusu(filtre, "aEnterTusDavranisi", {{u"Yevmiye Kaydı Göster", "1"}, {u"İşlemi Aç", "2"}}, "1");
    fl->addWidget(aEnterTusDavranisi);
    aHataMesajVer = new TvxCheckBox(filtre);
    aHataMesajVer->setObjectName(QStringLiteral("aHataMesajVer"));
    aHataMesajVer->Properties()->Caption = QStringLiteral("Hata Mesajlarını Ver");
    // Starts ticked, so both warnings of the prepare step appear unless the user turns them off.
    aHataMesajVer->SetChecked(true);
    fl->addWidget(aHataMesajVer);
    bant->addWidget(filtre);

    cxGrid1 = new QTabWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto* g1 = new TcxGrid;
    grMuhasebeFisleri = g1->CreateView<TcxGridTableView>(QStringLiteral("grMuhasebeFisleri"));
    TcxGridTableView* v = grMuhasebeFisleri;
    using T = TMuhasebe_Fisleri;
    static constexpr const char* kParaIz = ",0.00;-,0.00";
    // Each entry pairs a member pointer with a column description, which lets SutunlariKur store
    // the created column in this object. A new column needs the member in the header, an entry
    // here and a write in the prepare step, unless its text is computed as for SiraNo.
    static constexpr TUyeSutunu<T> kFisSutunlari[] = {
        {&T::grMuhasebeFisleriSiraNo, {.Alan = "SiraNo", .Baslik = u"No", .Genislik = 40, .Toplam = skCount}},
        {&T::grMuhasebeFisleriSec, {.Alan = "Sec", .Baslik = u"Seç", .Tur = "Boolean", .Genislik = 40}},
        {&T::grMuhasebeFisleriISLEM_ID,
         {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
        {&T::grMuhasebeFisleriKULLANICI_ONAYI,
         {.Alan = "KULLANICI_ONAYI", .Baslik = u"Kullanıcı Onayı", .Genislik = 70}},
        {&T::grMuhasebeFisleriENTEGRE_EDILDI,
         {.Alan = "ENTEGRE_EDILDI", .Baslik = u"Entegre Edildi", .Gorunur = false, .Genislik = 70}},
        {&T::grMuhasebeFisleriDEGISTI,
         {.Alan = "DEGISTI", .Baslik = u"Değişti", .Gorunur = false, .Genislik = 60}},
        {&T::grMuhasebeFisleriTARIH,
         {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 80}},
        {&T::grMuhasebeFisleriISLEM_TURU,
         {.Alan = "ISLEM_TURU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 100}},
        {&T::grMuhasebeFisleriBELGE_NO, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Genislik = 80}},
        {&T::grMuhasebeFisleriUNVANI,
         {.Alan = "UNVANI", .Baslik = u"Cari Hesap", .Gorunur = false, .Genislik = 150}},
        {&T::grMuhasebeFisleriVERGI_NO_TCNO,
         {.Alan = "VERGI_NO_TCNO", .Baslik = u"Vergi TC No", .Gorunur = false, .Genislik = 90}},
        {&T::grMuhasebeFisleriACIKLAMA, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 180}},
        {&T::grMuhasebeFisleriMATRAH, TutarSutunu("MATRAH", u"Matrah", 90)},
        {&T::grMuhasebeFisleriKDV_TUTAR, TutarSutunu("KDV_TUTAR", u"KDV Tutar", 90)},
        {&T::grMuhasebeFisleriFIS_TOPLAMI, TutarSutunu("FIS_TOPLAMI", u"TOPLAM", 90, TutarBicimi, kParaIz)},
        {&T::grMuhasebeFisleriKDV_TURU, {.Alan = "KDV_TURU", .Baslik = u"KDV Türü", .Genislik = 70}},
        {&T::grMuhasebeFisleriHATA_DURUMU,
         {.Alan = "HATA_DURUMU", .Baslik = u"Hata Durumu", .Genislik = 140}},
        {&T::grMuhasebeFisleriBORC, Gizli(TutarSutunu("BORC", u"BORÇ", 90, kParaIz))},
        {&T::grMuhasebeFisleriALACAK, Gizli(TutarSutunu("ALACAK", u"ALACAK", 90, kParaIz))},
    };
    SutunlariKur(*this, v, kFisSutunlari);
    // The row number is produced while drawing; the prepare step never writes a SiraNo cell.
    grMuhasebeFisleriSiraNo->OnGetDisplayText = [](TcxGridColumn* S, int Kayit, QString& Metin) {
        GridSiraNoMetni2(S, Kayit, Metin, true);
    };
    // The tick column has to accept input, because the mark, rebuild and delete commands work on
    // the rows ticked here.
    grMuhasebeFisleriSec->SetReadOnly(false);
    // Only the shown text changes: "T" becomes "Evet" and "F" becomes "Hayır", and anything else,
    // an empty cell included, passes through as it is.
    const auto evetHayir = [](TcxGridColumn*, int, QString& Metin) {
        if (Metin == QLatin1String("T"))
            Metin = QStringLiteral("Evet");
        else if (Metin == QLatin1String("F"))
            Metin = QStringLiteral("Hayır");
    };
    grMuhasebeFisleriKULLANICI_ONAYI->OnGetDisplayText = evetHayir;
    grMuhasebeFisleriENTEGRE_EDILDI->OnGetDisplayText = evetHayir;
    grMuhasebeFisleriDEGISTI->OnGetDisplayText = evetHayir;
    grMuhasebeFisleriISLEM_TURU->SetAlignment(Qt::AlignLeft);
    grMuhasebeFisleriISLEM_TURU->OnGetDisplayText = KindMetni;
    v->IncSearch = true;
    v->IncSearchItem = grMuhasebeFisleriBELGE_NO;
    v->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& Hucre, bool&) {
        IsaretliSatiriBoya(Hucre, grMuhasebeFisleriSec);
    };
    v->OnDblClick = [this](TcxGridTableView*) { HizliErisim(); };
    // SecimTusu sees every key first, with the tick column as its target. Enter is then marked as
    // handled so the grid does not also act on it; Qt reports the main key as Key_Return and the
    // keypad one as Key_Enter, hence both tests.
    v->OnKeyDown = [this](TcxGridTableView* V, int Key, Qt::KeyboardModifiers, bool& Handled) {
        SecimTusu(V, grMuhasebeFisleriSec, Key, Handled);
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Handled = true;
            HizliErisim();
        }
    };
    cxGrid1->addTab(g1, QStringLiteral("Muhasebe Fişleri"));

    auto* g2 = new TcxGrid;
    grKayitOlusmamis = g2->CreateView<TcxGridTableView>(QStringLiteral("grKayitOlusmamis"));
    TcxGridTableView* o = grKayitOlusmamis;
    static constexpr TUyeSutunu<T> kOlusmamisSutunlari[] = {
        {&T::grKayitOlusmamisNo, {.Alan = "No", .Baslik = u"No", .Genislik = 40}},
        {&T::grKayitOlusmamisISLEM_KODU,
         {.Alan = "ISLEM_KODU", .Baslik = u"İşlem Türü", .Tur = "Integer", .Genislik = 100}},
        {&T::grKayitOlusmamisTARIH, {.Alan = "TARIH", .Baslik = u"Tarih", .Tur = "DateTime", .Genislik = 80}},
        {&T::grKayitOlusmamisBELGE_NO, {.Alan = "BELGE_NO", .Baslik = u"Belge No", .Genislik = 80}},
        {&T::grKayitOlusmamisISLEM_ID,
         {.Alan = "ISLEM_ID", .Baslik = u"ISLEM_ID", .Tur = "Integer", .Genislik = 70}},
        {&T::grKayitOlusmamisENTEGRE_EDILSIN,
         {.Alan = "ENTEGRE_EDILSIN", .Baslik = u"Kullanıcı Onayı", .Genislik = 70}},
        {&T::grKayitOlusmamisACIKLAMA, {.Alan = "ACIKLAMA", .Baslik = u"Açıklama", .Genislik = 180}},
        {&T::grKayitOlusmamisTUTAR, TutarSutunu("TUTAR", u"TUTAR", 90, kParaIz)},
    };
    SutunlariKur(*this, o, kOlusmamisSutunlari);
    grKayitOlusmamisNo->OnGetDisplayText = [](TcxGridColumn* S, int Kayit, QString& Metin) {
        GridSiraNoMetni2(S, Kayit, Metin, true);
    };
    grKayitOlusmamisISLEM_KODU->SetAlignment(Qt::AlignLeft);
    grKayitOlusmamisISLEM_KODU->OnGetDisplayText = KindMetni;
    // This grid has no tick column and nothing to edit; its build command takes all rows.
    o->SetEditing(false);
    // Opens the transaction itself whatever the quick access choice says, as there is no voucher
    // to show for these rows.
    o->OnDblClick = [this](TcxGridTableView*) {
        const int k = grKayitOlusmamis->FocusedRecordIndex();
        if (k < 0) return;
        BelgeAcici::SatirBelgesiniAc(GridHucreTamsayi(grKayitOlusmamisISLEM_ID, k),
                                     GridHucreTamsayi(grKayitOlusmamisISLEM_KODU, k), grKayitOlusmamis);
    };
    cxGrid1->addTab(g2, QStringLiteral("Fiş Oluşmamış Kayıtlar"));
    // Tab 1 is the grid added second, so the index depends on the addTab order. It stays hidden
    // until a prepare finds transactions without a voucher.
    cxGrid1->setTabVisible(1, false);
    ana->addWidget(cxGrid1, 1);
    FrameKontrol1->AktifKontrol = v->Site();

    mnSe1 = new QAction(QStringLiteral("Tümünü Seç"), v->Site());
    mSeimiKapat1 = new QAction(QStringLiteral("Seçimi Kaldır"), v->Site());
    v->Site()->addAction(mnSe1);
    v->Site()->addAction(mSeimiKapat1);
    // With this policy Qt builds the context menu from the actions added to the widget, so no
    // separate menu object is needed.
    v->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(mnSe1, &QAction::triggered, this,
            [this] { SecimiYaz(grMuhasebeFisleri, grMuhasebeFisleriSec, true); });
    connect(mSeimiKapat1, &QAction::triggered, this,
            [this] { SecimiYaz(grMuhasebeFisleri, grMuhasebeFisleriSec, false); });

    const QString kategori = QStringLiteral("Servis İşlemleri");
    // Builds the check that runs before a command: permission first, then the question, so a user
    // without the permission is not asked. The returned lambda outlives this constructor and
    // therefore captures by value; the captured text pointers refer to string literals, which live
    // as long as the program.
    const auto soru = [](const char16_t* Metin, Kitaplik::TMesajResmi Resim = Kitaplik::mrDikkat1,
                         Kitaplik::TMesajDugmesi Varsayilan = Kitaplik::dgEvet,
                         const char16_t* Baslik = u"ONAY",
                         YetkiKontrol::TYetkiTuru Yetki = YetkiKontrol::ytKayit) {
        return [=] {
            return !YetkiYok(Yetki, Ekran) &&
                   Sor(QString::fromUtf16(Metin), QString::fromUtf16(Baslik), Resim, Varsayilan);
        };
    };
    actYevmiyeYenidenOlustur = ServisKomutu(
        this, "actYevmiyeYenidenOlustur", QStringLiteral("Yevmiye K.Oluştur"),
        QStringLiteral("Yevmiye Kayıtlarını Yeniden Oluştur"), QStringLiteral("Alt+Y"), kategori,
        soru(u"Ekrandaki kayıtların yevmiye kayıtları yeniden oluşturulacaktır. Onaylıyor musunuz?"),
        [this] { YevmiyeYenidenOlustur(); });
    actEntegreIsaretle =
        ServisKomutu(this, "actEntegreIsaretle", QStringLiteral("Entegre İşaretle"),
                     QStringLiteral("Seçili Kayıtları Entegre Evet Olarak İşaretler"), QString(), kategori,
                     soru(u"Ekranda görünen kayıtların Entegresi İşaretlenecektir. Onaylıyor musunuz?"),
                     [this] { EntegreIsaretle(true); });
    actEntegreKaldir =
        ServisKomutu(this, "actEntegreKaldir", QStringLiteral("Entegre Kaldır"),
                     QStringLiteral("Seçili Kayıtları Entegre Hayır Olarak İşaretler"), QString(), kategori,
                     soru(u"Ekranda görünen kayıtların Entegresi Kaldırlacaktır. Onaylıyor musunuz?"),
                     [this] { EntegreIsaretle(false); });
    // Deleting differs from the other commands in three ways: it asks for the delete permission
    // instead of the save one, shows the danger picture, and preselects No so that a hasty Enter
    // does not confirm.
    actMuhasebeFisiniSil = ServisKomutu(
        this, "actMuhasebeFisiniSil", QStringLiteral("Muhasebe Fişini Sil"), QString(), QString(), kategori,
        soru(
            u"Seçtiğiniz muhasebe fişlerinden ENTEGRE edilmemiş fişler silinecektir. Entegre edilmiş fişleri "
            u"silmek için önce entegresini kaldırmanız gereklidir. Onaylıyor musunuz?",
            Kitaplik::mrTehlike, Kitaplik::dgHayir, u"SİLME ONAYI", YetkiKontrol::ytSil),
        [this] { MuhasebeFisiniSil(); });
    actFisOlusmamisKayitlariOlustur = ServisKomutu(
        this, "actFisOlusmamisKayitlariOlustur", QStringLiteral("Oluşturulmamış Yeniden Oluştur"),
        QStringLiteral("Oluşturulmamış Muhasebe Fişlerini Yeniden Oluştur."), QString(), kategori,
        soru(u"Fiş Oluşmamış Kayıtlar Oluşturulacaktır. Onaylıyor musunuz?"),
        [this] { FisOlusmamisKayitlariOlustur(); });
    // Shown and hidden together with the second tab by the prepare step.
    actFisOlusmamisKayitlariOlustur->setVisible(false);
    // The empty check means no permission test and no question from this screen, since opening
    // changes nothing here.
    actKaydiAc = ServisKomutu(this, "actKaydiAc", QStringLiteral("İşlemi Aç"), QString(), QString(), kategori,
                              {}, [this] { KaydiAc(); });

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
}

// Reads the filters, refills both grids and then adjusts the second tab, the commands and the
// warnings to what was found. Without a database it returns before touching anything, so the
// previous rows stay.
void TMuhasebe_Fisleri::FrameKontrol1KomutHazirla() {
    fb::Database* db = Veritabani();
    if (!db) return;
    MuhasebeFisleri::TFisListesiSecenekleri s;
    s.Tarih1 = aTarih->GetBaslangic();
    s.Tarih2 = aTarih->GetBitis();
    s.KullaniciOnayi = aEntegreTipi->EditValue().toString();
    // The empty value of the "all records" choice gives false, the value "0" gives true.
    s.KDVliKayitlar = !aKDVDurum->EditValue().toString().isEmpty();
    s.KDVTuru = aKDVTuru->EditValue().toString();
    TcxGridTableView* v = grMuhasebeFisleri;
    // The old rows are dropped and the new ones added inside one update bracket; an early exit
    // between BeginUpdate and EndUpdate would leave the bracket open.
    v->BeginUpdate();
    v->SetRecordCount(0);
    bool hata = false;
    // An amount without a value leaves its cell empty, so "no figure" stays distinct from a real
    // 0.00. The voucher total is not optional and is written for each row.
    const auto bosPara = [](TcxGridColumn* c, int k, const std::optional<Currency>& p) {
        if (p) GridHucreYaz(c, k, Variant(*p));
    };
    // Sec is not written in this loop, so ticks set before are not carried over to the new rows.
    for (const MuhasebeFisleri::TFisSatiri& f : MuhasebeFisleri::Fisler(*db, s)) {
        const int k = v->AppendRecord();
        GridHucreYaz(grMuhasebeFisleriISLEM_ID, k, Variant(f.IslemID));
        GridHucreYaz(grMuhasebeFisleriKULLANICI_ONAYI, k, Variant(f.KullaniciOnayi));
        GridHucreYaz(grMuhasebeFisleriENTEGRE_EDILDI, k, Variant(f.EntegreEdildi));
        GridHucreYaz(grMuhasebeFisleriDEGISTI, k, Variant(f.Degisti));
        GridHucreYaz(grMuhasebeFisleriTARIH, k, Variant(f.Tarih));
        GridHucreYaz(grMuhasebeFisleriISLEM_TURU, k, Variant(f.IslemTuru));
        GridHucreYaz(grMuhasebeFisleriBELGE_NO, k, Variant(f.BelgeNo));
        GridHucreYaz(grMuhasebeFisleriUNVANI, k, Variant(f.Unvani));
        GridHucreYaz(grMuhasebeFisleriVERGI_NO_TCNO, k, Variant(f.VergiNoTCNo));
        GridHucreYaz(grMuhasebeFisleriACIKLAMA, k, Variant(f.Aciklama));
        bosPara(grMuhasebeFisleriMATRAH, k, f.Matrah);
        bosPara(grMuhasebeFisleriKDV_TUTAR, k, f.KDVTutar);
        GridHucreYaz(grMuhasebeFisleriFIS_TOPLAMI, k, Variant(f.FisToplami));
        GridHucreYaz(grMuhasebeFisleriKDV_TURU, k, Variant(f.KDVTuru));
        GridHucreYaz(grMuhasebeFisleriHATA_DURUMU, k, Variant(f.HataDurumu));
        bosPara(grMuhasebeFisleriBORC, k, f.Borc);
        bosPara(grMuhasebeFisleriALACAK, k, f.Alacak);
        // One row with an error text is enough; the flag is kept for the warning after both grids
        // are filled.
        hata = hata || !f.HataDurumu.isEmpty();
    }
    v->EndUpdate();

    TcxGridTableView* o = grKayitOlusmamis;
    o->BeginUpdate();
    o->SetRecordCount(0);
    // This query gets no options: the period and the other filters narrow the first grid only, and
    // the missing vouchers are counted regardless of the dates chosen.
    for (const MuhasebeFisleri::TOlusmamisSatir& r : MuhasebeFisleri::OlusmamisIslemler(*db)) {
        const int k = o->AppendRecord();
        GridHucreYaz(grKayitOlusmamisISLEM_ID, k, Variant(r.IslemID));
        GridHucreYaz(grKayitOlusmamisISLEM_KODU, k, Variant(r.IslemKodu));
        GridHucreYaz(grKayitOlusmamisTARIH, k, Variant(r.Tarih));
        GridHucreYaz(grKayitOlusmamisBELGE_NO, k, Variant(r.BelgeNo));
        GridHucreYaz(grKayitOlusmamisENTEGRE_EDILSIN, k, Variant(r.EntegreEdilsin));
        GridHucreYaz(grKayitOlusmamisACIKLAMA, k, Variant(r.Aciklama));
        GridHucreYaz(grKayitOlusmamisTUTAR, k, Variant(r.Tutar));
    }
    o->EndUpdate();
    const int eksik = o->RecordCount();
    const bool mesaj = aHataMesajVer->Checked();
    // The tab and the build command follow the count alone, while the message also needs the check
    // box. With 3 rows the tab reads "Fiş Oluşmamış Kayıtlar (3)" even if messages are off; with
    // none, both are hidden again after an earlier prepare had shown them.
    if (eksik == 0) {
        cxGrid1->setTabVisible(1, false);
        actFisOlusmamisKayitlariOlustur->setVisible(false);
    } else {
        if (mesaj)
            Bildir(QString::number(eksik) +
                       QStringLiteral(
                           " Adet Muhasebe fişi oluşmamış kayıt tespit edildi. Lütfen gerekli kontrolleri "
                           "yapınız."),
                   QStringLiteral("DİKKAT !"));
        cxGrid1->setTabText(1, QStringLiteral("Fiş Oluşmamış Kayıtlar (%1)").arg(eksik));
        cxGrid1->setTabVisible(1, true);
        actFisOlusmamisKayitlariOlustur->setVisible(true);
    }
    // Has to come after the visibility change above, so that the main window sets up its commands
    // from the new state. The window pointer may be null, in which case this is skipped.
    if (TAnaPencereArayuzu* a = AnaPencere()) a->FrameKomutlariniAyarla(FrameKontrol1);
    // The text sends the user to the error column, so it is held back when that column is not
    // visible.
    if (mesaj && grMuhasebeFisleriHATA_DURUMU->Visible() && hata)
        Bildir(QStringLiteral("Hatalı fişler tespit edildi. Lütfen hata sutunundan kontrol ediniz."),
               QStringLiteral("DİKKAT !"));
}

// Writes the integration state of each ticked voucher, "E" to mark and "H" to remove the mark, and
// then reloads the list.
void TMuhasebe_Fisleri::EntegreIsaretle(bool Isaretle) {
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        // The inner block ends the life of the TKumSaati object before the reload starts; the
        // other service commands use the same pattern.
        TKumSaati k(Isaretle ? QStringLiteral("Entegre Evet Olarak İşaretleniyor...")
                             : QStringLiteral("Entegre Kayıtları Kaldırılıyor..."));
        const QString deger = Isaretle ? QStringLiteral("E") : QStringLiteral("H");
        for (int kayit : IsaretliKayitlar(grMuhasebeFisleri, grMuhasebeFisleriSec))
            MuavinDefter::EntegreDurumuYaz(*db, deger, GridHucreTamsayi(grMuhasebeFisleriISLEM_ID, kayit));
    }
    FrameKontrol1->Hazirla();
}

// Runs the document integration again for each ticked row, identified by ISLEM_ID. With nothing
// ticked the loop does nothing and the list is simply reloaded.
void TMuhasebe_Fisleri::YevmiyeYenidenOlustur() {
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        TKumSaati k(QStringLiteral("Yevmiye Kayıtları Yeniden Oluşturuluyor..."));
        for (int kayit : IsaretliKayitlar(grMuhasebeFisleri, grMuhasebeFisleriSec))
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, GridHucreTamsayi(grMuhasebeFisleriISLEM_ID, kayit));
    }
    FrameKontrol1->Hazirla();
}

// Removes the integration of the ticked rows one by one; the question and the delete permission
// were already dealt with by the command's check, so a direct call would bypass both.
void TMuhasebe_Fisleri::MuhasebeFisiniSil() {
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        TKumSaati k;
        for (int kayit : IsaretliKayitlar(grMuhasebeFisleri, grMuhasebeFisleriSec))
            BelgeEntegrasyonu::BelgeEntegrasyonunuSil(*db,
                                                      GridHucreTamsayi(grMuhasebeFisleriISLEM_ID, kayit));
    }
    FrameKontrol1->Hazirla();
}

// Builds vouchers for the transactions of the second tab. It goes through all records, with
// neither ticks nor filter consulted, and the grid must keep its rows until the loop ends because
// the ids are read from it; the reload therefore comes last.
void TMuhasebe_Fisleri::FisOlusmamisKayitlariOlustur() {
    fb::Database* db = Veritabani();
    if (!db) return;
    {
        TKumSaati k(QStringLiteral("Yevmiye Kayıtları Oluşturuluyor..."));
        for (int i = 0; i < grKayitOlusmamis->RecordCount(); ++i)
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, GridHucreTamsayi(grKayitOlusmamisISLEM_ID, i));
    }
    FrameKontrol1->Hazirla();
}

void TMuhasebe_Fisleri::YevmiyeKaydiGoster() {
    const int k = grMuhasebeFisleri->FocusedRecordIndex();
    // A negative index means that no row has the focus, as in an empty list.
    if (k < 0) return;
    YevmiyeKaydi_Goster_SanalOrnegi()->Execute(GridHucreTamsayi(grMuhasebeFisleriISLEM_ID, k));
}

// Opens the document behind the focused row. It needs both the id and the kind, and reads the kind
// as a number from the cell, not as the name KindMetni shows.
void TMuhasebe_Fisleri::KaydiAc() {
    const int k = grMuhasebeFisleri->FocusedRecordIndex();
    if (k < 0) return;
    BelgeAcici::SatirBelgesiniAc(GridHucreTamsayi(grMuhasebeFisleriISLEM_ID, k),
                                 GridHucreTamsayi(grMuhasebeFisleriISLEM_TURU, k), grMuhasebeFisleri);
}

// Shared target of Enter and double click: "1" shows the journal voucher, any other value opens
// the transaction.
void TMuhasebe_Fisleri::HizliErisim() {
    if (aEnterTusDavranisi->EditValue().toString() == QLatin1String("1"))
        YevmiyeKaydiGoster();
    else
        KaydiAc();
}
