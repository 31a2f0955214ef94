/*
 * Three pages turn a bank statement in a spreadsheet into bank movements: the file and its column
 * letters, then the account, range and currency, then an editable grid of lines. Ileri carries the
 * data forward, having EkstreOku read the file into fSatirlar before similar movements are marked
 * and accounts matched. fSatirlar is what gets imported; GrideYaz and SatiriYaz copy it to the
 * grid, and HucreDegisti brings edits back. A grid record index is the line's place in fSatirlar,
 * so the grid is rewritten after lines are added or removed. An empty fSatirlar also tells Ileri
 * to read the file again.
 */
#include "modules/imports/screens/Frame_BankaAktar.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "import/DosyadanAktarim.h"
#include "import/XlsxOkuyucu.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/HucreDegeri.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "modules/imports/screens/CalismaSayfasiGorunumu.h"
#include "modules/imports/screens/Form_AktarimEslestirme.h"
#include "modules/imports/screens/Form_HesapHareketleri.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpressIslem.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/YetkiKontrol.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace BankaEkstresi;

namespace {

// Aktar asks for the save right under this name, so another text would ask for the right of
// another screen.
const QString kEkranAdi = QStringLiteral("TBanka_ExcelAktar");

using AktarimEkranlari::Veritabani;

// Used for refusals the user can put right; caught exceptions go through Bildir with mrProblem
// instead.
void Uyar(const QString& Metin) {
    Kitaplik::Bildir(Metin, QStringLiteral("DİKKAT !"));
}

using CalismaSayfasiGorunumu::SutunHarfi;

// The colours of the targets, with which the spreadsheet shows the columns they take.
const QColor kTarihRengi(0x4c, 0xaf, 0x50), kAciklamaRengi(0x21, 0x96, 0xf3), kTutarRengi(0xff, 0x98, 0x00),
    kBorcRengi(0xe9, 0x1e, 0x63), kAlacakRengi(0x9c, 0x27, 0xb0), kDekontRengi(0x79, 0x55, 0x48);

// A drag that comes from the spreadsheet view (its viewport is where a drag of its cells starts).
bool SayfadanMi(const QDropEvent* e, const QTableWidget* Sayfa) {
    // A drag from another program has no source widget in Qt, so once the view exists it matches
    // neither comparison.
    return e->source() == Sayfa || (Sayfa && e->source() == Sayfa->viewport());
}

// The label of a target: a click, or the spreadsheet dropped on it, takes the focused column.
class THedefEtiketi : public QLabel {
public:
    THedefEtiketi(const QString& Baslik, const QColor& Renk, QWidget* Ust) : QLabel(Baslik, Ust) {
        // Widgets get no drag events by default, and without them the label would answer clicks
        // only.
        setAcceptDrops(true);
        // A QLabel does not paint its own background unless told to, and the Window colour set
        // below would not be seen.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Renk);
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        setMargin(3);
        setCursor(Qt::PointingHandCursor);
    }
    // Runs for a left click and for an accepted drop alike; while it is empty, both do nothing.
    std::function<void()> OnTikla;
    // Asked on entering, on moving and once more on the drop; while it is empty, drags are
    // refused.
    std::function<bool(QDropEvent*)> KabulEt;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The button has to be released inside the label, so a press can be taken back by moving
        // the pointer off it first.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnTikla) OnTikla();
    }
    // Qt sends no move or drop events for a drag that is not accepted here, so a foreign one is
    // turned away at the label's edge.
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (KabulEt && KabulEt(e)) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (KabulEt && KabulEt(e)) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        // The dropped data is not read. OnTikla takes the view's current column, which was set by
        // the press that began the drag.
        if (KabulEt && KabulEt(e) && OnTikla) {
            OnTikla();
            e->acceptProposedAction();
        }
    }
};

// Puts the commands of this screen into the one group "Diğer İşlemler"; a command without a
// shortcut passes an empty Kisayol.
QAction* Komut(QWidget* Ekran, const char* Ad, const QString& Baslik, const QString& Kisayol,
               std::function<void()> Gerceklestir) {
    return AktarimEkranlari::Komut(Ekran, Ad, Baslik, Kisayol, QStringLiteral("Diğer İşlemler"),
                                   std::move(Gerceklestir));
}

// Changes the shown text only: the cell's value stays the number SatiriYaz wrote. ikBos shows as
// nothing, and a text that is not a number is left as it stands.
void IslemTipiSutunu(TcxGridColumn* c) {
    c->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) t = n == ikBos ? QString() : IslemKoduMetni(TIslemKodlari(n));
    };
}

// The third section is the one for zero and is an empty literal, so a zero amount shows as
// nothing. kToplam has no such section, and a footer sum of zero is written out.
constexpr const char* kTutar = ",0.00;-,0.00;''";
constexpr const char* kToplam = ",0.00;-,0.00";
// The lines' columns in their order. The account's name, the kind and the similar-movement mark
// follow the other cells; the description opens an editor too, where its words are selected for a
// new rule.
// clang-format off
constexpr MurvaExpress::TListeSutunu kSatirSutunlari[] = {
    {"NO", u"No.", "", false},
    {.Alan = "TARIH", .Baslik = u"TARİH", .Tur = "Date", .Bicim = "dd/MM/yyyy", .Duzenlenir = true},
    {.Alan = "HESAP_KODU", .Baslik = u"HESAP KODU", .Tur = "", .Duzenlenir = true},
    {"HESAP_ADI", u"HESAP ADI", ""},
    {.Alan = "ISLEM_TIPI", .Baslik = u"İşlem Tipi", .Tur = "", .Hazirla = IslemTipiSutunu},
    {.Alan = "ACIKLAMA", .Baslik = u"AÇIKLAMA", .Tur = "", .Toplam = skCount, .ToplamBicimi = "# Adet",
     .Duzenlenir = true},
    {.Alan = "BORC", .Baslik = u"Giren", .Tur = "Currency", .Bicim = kTutar, .Toplam = skSum,
     .ToplamBicimi = kToplam, .Duzenlenir = true},
    {.Alan = "ALACAK", .Baslik = u"Çıkan", .Tur = "Currency", .Bicim = kTutar, .Toplam = skSum,
     .ToplamBicimi = kToplam, .Duzenlenir = true},
    {.Alan = "DEKONT_NO", .Baslik = u"Dekont No", .Tur = "", .Duzenlenir = true},
    {"GERCEK_ACIKLAMA", u"Satır Açıklaması", "", false},
    {.Alan = "KUR", .Baslik = u"KUR", .Tur = "Float", .Bicim = ",0.00000000;-,0.00000000", .Duzenlenir = true},
    {"VADE", u"Vade", "", false},
    {"KAMBIYO_NO", u"Kabiyo No.", "", false},
    {.Alan = "DOVIZ_DEGERI", .Baslik = u"Döviz Değeri", .Tur = "Currency", .Bicim = kTutar, .Duzenlenir = true},
    {"BENZER_KAYIT", u"Benzer Kayıt", ""},
    // The movement a line was found to be: its row and its document.
    {"BENZER_KAYIT_ID", u"BENZER KAYIT ID", "Integer", false},
    {"BENZER_KAYIT_FISNO", u"FİŞ NO", "Integer", false},
    {"BELGE_KIMLIK_NO", u"Belge Kimlik", "", false},
};
// clang-format on

} // namespace

// Builds the pages, the commands and the button row, and resets the screen last because
// EkraniSifirla touches widgets from all of them. The currency lists and the date range get their
// first values before their handlers are connected, so filling them sets nothing off.
TBanka_ExcelAktar::TBanka_ExcelAktar() {
    setObjectName(QStringLiteral("Banka_ExcelAktar"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = EkranBasligi;
    FrameKontrol1->Komutlar = {fkYeni};
    FrameKontrol1->OnKomutYeniBasladi = [](QObject*, bool& Dur) {
        // Dur stops the command, so the answer is turned round: a yes makes Sor true and Dur
        // false, and OnKomutYeni follows.
        Dur = !Kitaplik::Sor(QStringLiteral("Ekran yeni aktarım için yenilenecektir. Onaylıyor musunuz?"),
                             QStringLiteral("YENİ"), Kitaplik::mrSoru, Kitaplik::dgEvet);
    };
    FrameKontrol1->OnKomutYeni = [this](QObject*) { EkraniSifirla(); };

    auto* lay = new QVBoxLayout(this);
    aBaslik = new QLabel(this);
    aBaslik->setObjectName(QStringLiteral("aBaslik"));
    QFont f = aBaslik->font();
    f.setBold(true);
    aBaslik->setFont(f);
    lay->addWidget(aBaslik);
    Sayfalar = new QStackedWidget(this);
    lay->addWidget(Sayfalar, 1);

    // ---- 1: the file and its columns
    auto* s1 = new QWidget(Sayfalar);
    auto* l1 = new QVBoxLayout(s1);
    auto* sutunlar = new QGroupBox(QStringLiteral("Sütunlar"), s1);
    auto* g = new QGridLayout(sutunlar);
    // Makes one column box that holds letters only. A Uzunluk of 0 leaves the length limit of
    // QLineEdit as it is.
    const auto kutu = [&](const char* Ad, int Uzunluk) {
        auto* e = new QLineEdit(sutunlar);
        e->setObjectName(QString::fromLatin1(Ad));
        if (Uzunluk) e->setMaxLength(Uzunluk);
        // The star lets the box be empty. The validator also holds back text pasted from the
        // context menu, which never passes the key filter.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]*")), e));
        // setText does not emit textEdited, so writing the capitals back cannot call this handler
        // again.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) { e->setText(t.toUpper()); });
        // textChanged comes for letters set by code too, so SutunAl and EkraniSifirla get the view
        // repainted without asking for it.
        connect(e, &QLineEdit::textChanged, this, [this] { SayfayiBoya(); });
        e->setMaximumWidth(60);
        e->setAcceptDrops(true);
        // The filter limits the keys and turns a drop from the view into a column letter;
        // QLineEdit alone would insert the dragged text.
        e->installEventFilter(this);
        return e;
    };
    aTarihSutunu = kutu("aTarihSutunu", 2);
    aAciklamaSutunu = kutu("aAciklamaSutunu", 2);
    aEkAciklama1Sutunu = kutu("aEkAciklama1Sutunu", 2);
    aEkAciklama2Sutunu = kutu("aEkAciklama2Sutunu", 0);
    aEkAciklama3Sutunu = kutu("aEkAciklama3Sutunu", 2);
    aBorcAlacakSutunu = kutu("aBorcAlacakSutunu", 2);
    aBorcSutunu = kutu("aBorcSutunu", 2);
    aAlacakSutunu = kutu("aAlacakSutunu", 2);
    aDekontSutunu = kutu("aDekontSutunu", 2);
    // A target's label takes the column focused in the view, clicked or with the view dropped on it.
    const auto hedef = [&](const QString& Baslik, const QColor& Renk, QLineEdit* Kutu, int Satir, int Sutun) {
        auto* l = new THedefEtiketi(Baslik, Renk, sutunlar);
        // The leading "a" of the box's name is cut off: aTarihSutunu gives lblTarihSutunu.
        l->setObjectName(QStringLiteral("lbl") + Kutu->objectName().mid(1));
        l->OnTikla = [this, Kutu] { SutunAl(Kutu); };
        // dxExcel is read when a drag arrives, not here, because the view is made further down.
        l->KabulEt = [this](QDropEvent* e) { return SayfadanMi(e, dxExcel); };
        g->addWidget(l, Satir, Sutun);
        g->addWidget(Kutu, Satir, Sutun + 1);
        // The order of this list is the order of precedence in SutunRengi when two boxes name the
        // same column.
        fHedefler.push_back({Kutu, Renk});
    };
    hedef(QStringLiteral("Tarih"), kTarihRengi, aTarihSutunu, 0, 0);
    hedef(QStringLiteral("Açıklama"), kAciklamaRengi, aAciklamaSutunu, 0, 2);
    g->addWidget(aEkAciklama1Sutunu, 0, 4);
    g->addWidget(aEkAciklama2Sutunu, 0, 5);
    g->addWidget(aEkAciklama3Sutunu, 0, 6);
    hedef(QStringLiteral("Tutar (B/A)"), kTutarRengi, aBorcAlacakSutunu, 1, 0);
    hedef(QStringLiteral("Borç"), kBorcRengi, aBorcSutunu, 1, 2);
    hedef(QStringLiteral("Alacak"), kAlacakRengi, aAlacakSutunu, 1, 4);
    hedef(QStringLiteral("Dekont No."), kDekontRengi, aDekontSutunu, 1, 6);
    // The extra descriptions come last and take the colour of "Açıklama".
    for (QLineEdit* e : {aEkAciklama1Sutunu, aEkAciklama2Sutunu, aEkAciklama3Sutunu})
        fHedefler.push_back({e, kAciklamaRengi});
    aOndalikAyraci = new QComboBox(sutunlar);
    aOndalikAyraci->setObjectName(QStringLiteral("aOndalikAyraci"));
    // Esleme takes the first character of the chosen text, and EkraniSifirla goes back to index 0,
    // the comma; both count when entries are changed.
    aOndalikAyraci->addItems({QStringLiteral(","), QStringLiteral("."), QStringLiteral(" ")});
    g->addWidget(new QLabel(QStringLiteral("Ondalık Ayracı"), sutunlar), 2, 0);
    g->addWidget(aOndalikAyraci, 2, 1);
    l1->addWidget(sutunlar);
    // The template the columns came from; a statement's own columns are "Özel Şablon", not shown.
    lblSablon = new QLabel(QStringLiteral("Özel Şablon"), s1);
    lblSablon->setObjectName(QStringLiteral("lblSablon"));
    l1->addWidget(lblSablon);
    dxExcel = new QTableWidget(s1);
    dxExcel->setObjectName(QStringLiteral("dxExcel"));
    // EkstreOku gets the path of the file and not this table, so a value typed here would not be
    // imported.
    dxExcel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dxExcel->setSelectionMode(QAbstractItemView::SingleSelection);
    dxExcel->setDragEnabled(true);
    // The view gives drags and takes none, so cells dropped back on it cannot move its contents.
    dxExcel->setDragDropMode(QAbstractItemView::DragOnly);
    l1->addWidget(dxExcel, 1);
    Sayfalar->addWidget(s1);

    // ---- 2: the bank account, the range, the currency
    auto* s2 = new QWidget(Sayfalar);
    auto* l2 = new QGridLayout(s2);
    aBankaKod = new KodGirisi::TvxKodEdit(s2);
    aBankaKod->setObjectName(QStringLiteral("aBankaKod"));
    aBankaAdi = new TcxLabel(s2);
    // The bank's record and the list of account codes are read together, since the list is built
    // for the bank's code. HucreDegisti and HesapSec accept only what stands in that list.
    aBankaKod->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::BankaKoduKontrolEt(aBankaKod, aBankaAdi, fBanka);
        Kitaplik::BankaKaydiOku(aBankaKod->EditText().trimmed(), 0, fBanka);
        fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu);
    };
    // A choice from the list reads the record and the codes at once, without waiting for the box
    // to be left.
    aBankaKod->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::BankaKoduListedenSec(aBankaKod, aBankaAdi, fBanka);
        Kitaplik::BankaKaydiOku(aBankaKod->EditText().trimmed(), 0, fBanka);
        fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu);
    };
    // Shows the same page again just to have its visibility rules run: "Muavin Defter" appears as
    // soon as the box holds a code.
    connect(aBankaKod, &TcxCustomEdit::editValueChanged, this,
            [this] { SayfaGoster(Sayfalar->currentIndex()); });
    // The range to read: the working year, dates of one's own, a month or the working period.
    aTarihAraligi = new MurvaExpress::TvxTarihAraligi(s2);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->SetDonemler({MurvaExpress::tadCalisilanYil, MurvaExpress::tadOzelTarih,
                                MurvaExpress::tadAylar, MurvaExpress::tadCalismaDonemi});
    aTarihAraligi->SetDonem(MurvaExpress::tadCalisilanYil);
    // Both editors belong to the range control, so reading, the search for similar movements and
    // the final check go by the same two dates.
    aTarih1 = aTarihAraligi->Editor().Baslangic;
    aTarih2 = aTarihAraligi->Editor().Bitis;
    FrameKontrol1->Bildirimler().OnDonemDegisti = [this](QObject*) {
        aTarihAraligi->CalismaDoneminiGuncelle();
    };
    aDovizCinsi = new QComboBox(s2);
    // The index is the currency number given to EkstreOku and Aktar, and 0 is treated as no
    // foreign currency. Sorting the list or putting an entry in front would shift them.
    for (int i = 0; i < DovizCinsiAdedi; ++i)
        aDovizCinsi->addItem(DovizKoduMetni(i));
    aDovizKuru = new QComboBox(s2);
    // The position in this list is handed to DovizKuruTureGore as the kind of rate, so the order
    // has to agree with what that function expects.
    aDovizKuru->addItems({QStringLiteral("Döviz Alış"), QStringLiteral("Döviz Satış"),
                          QStringLiteral("Efektif Alış"), QStringLiteral("Efektif Satış"),
                          QStringLiteral("Özel 1 Alış"), QStringLiteral("Özel 1 Satış"),
                          QStringLiteral("Özel 2 Alış"), QStringLiteral("Özel 2 Satış"),
                          QStringLiteral("Özel 3 Alış"), QStringLiteral("Özel 3 Satış")});
    l2->addWidget(new QLabel(QStringLiteral("Banka Hesabı"), s2), 0, 0);
    l2->addWidget(aBankaKod, 0, 1);
    l2->addWidget(aBankaAdi, 0, 2);
    l2->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), s2), 1, 0);
    l2->addWidget(aTarihAraligi, 1, 1);
    l2->addWidget(new QLabel(QStringLiteral("Döviz Cinsi"), s2), 2, 0);
    l2->addWidget(aDovizCinsi, 2, 1);
    l2->addWidget(aDovizKuru, 2, 2);
    l2->setRowStretch(3, 1);
    l2->setColumnStretch(2, 1); // the bank's name takes the width
    // A change of the choices reads the file again on the next step.
    connect(aDovizCinsi, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Without a foreign currency there is no rate to choose.
        aDovizKuru->setVisible(i > 0);
        // Emptying the lines is what makes Ileri read again; changes made to them on the third
        // page are lost with it.
        fSatirlar.clear();
    });
    // The rate is put into the lines while they are read, so another kind of rate needs a new
    // reading too.
    connect(aDovizKuru, &QComboBox::currentIndexChanged, this, [this] { fSatirlar.clear(); });
    aTarihAraligi->OnChange = [this](MurvaExpress::TvxTarihAraligi*) { fSatirlar.clear(); };
    Sayfalar->addWidget(s2);

    // ---- 3: the lines
    auto* s3 = new QWidget(Sayfalar);
    auto* l3 = new QVBoxLayout(s3);
    grListe = new TcxGridTableView(s3);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetShowGroupByBox(false);
    // With an empty Onek the columns are named by their field names alone, which the ColumnByName
    // calls on this screen rely on.
    MurvaExpress::SutunlariKur(grListe, kSatirSutunlari, {.Onek = QStringLiteral("")});
    // The columns are given a bare pointer, so the screen itself holds the editor properties for
    // as long as the grid may use them.
    fTarihEditoru = std::make_unique<TcxDateEditProperties>();
    fTarihEditoru->DisplayFormat = fTarihEditoru->EditFormat = QStringLiteral("dd/mm/yyyy");
    grListe->ColumnByName(QStringLiteral("TARIH"))->SetProperties(fTarihEditoru.get());
    // The account cell: a code typed, or the pick list from its button (as F9 opens it).
    fHesapEditoru = std::make_unique<TcxButtonEditProperties>();
    fHesapEditoru->MaxLength = 150;
    fHesapEditoru->OnButtonClick = [this](TcxCustomEdit*, int) {
        grListe->Site()->setFocus(); // the cell's edit ends first
        HesapSec();
    };
    grListe->ColumnByName(QStringLiteral("HESAP_KODU"))->SetProperties(fHesapEditoru.get());
    fTutarEditoru = std::make_unique<TcxCurrencyEditProperties>();
    fTutarEditoru->DisplayFormat = QStringLiteral(",0.00;-,0.00;''");
    for (const char* a : {"BORC", "ALACAK", "DOVIZ_DEGERI"})
        grListe->ColumnByName(QString::fromLatin1(a))->SetProperties(fTutarEditoru.get());
    // Sorting makes the rows on screen differ from the order of fSatirlar. Record indexes are
    // places in fSatirlar and row indexes are places on screen; mixing them up would change the
    // wrong line.
    grListe->ColumnByName(QStringLiteral("ACIKLAMA"))->SetSortOrder(soAscending);
    grListe->SetShowFooter(true);
    grListe->SetMultiSelect(true);
    grListe->SetEditing(true);
    // A line posted before opens the document of its movement.
    grListe->OnDblClick = [this](TcxGridTableView*) {
        const int r = grListe->FocusedRecordIndex();
        if (r < 0 || size_t(r) >= fSatirlar.size()) return;
        const Variant fis =
            grListe->Value(r, grListe->ColumnByName(QStringLiteral("BENZER_KAYIT_FISNO"))->Index());
        // A line without a similar movement holds null here, and a number below 1 names no
        // document.
        if (fis.isNullOrEmpty() || fis.toInt() < 1) return;
        BelgeAcici::BelgeyiAc(fis.toInt(), fSatirlar[size_t(r)].IslemKodu, 5);
    };
    grListe->OnEditValueChanged = [this](TcxGridTableView*, TcxGridColumn* c) {
        HucreDegisti(grListe->FocusedRecordIndex(), c);
    };
    // A typed value the cell's editor refuses (no date, no amount) is told; the cell keeps its value.
    grListe->OnDataError = [](TcxGridTableView*, const Exception& e) { Uyar(e.message()); };
    grListe->OnKeyDown = [this](TcxGridTableView*, int Tus, Qt::KeyboardModifiers Ek, bool& Islendi) {
        // The keypad modifier is not in the mask, so Insert on the keypad starts a line as well.
        if (Tus == Qt::Key_Insert && !(Ek & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))) {
            YeniSatir();
            Islendi = true;
        } else if (Tus == Qt::Key_Down && !Ek && grListe->RowCount() > 0 &&
                   grListe->FocusedRowIndex() == grListe->RowCount() - 1) {
            // Down on the last line starts a new one; while a typed line is still empty, that one
            // is taken up again instead.
            const auto bos = std::find_if(fSatirlar.begin(), fSatirlar.end(), [](const TEkstreSatiri& s) {
                // Only a typed line counts, and only while its date, text, amounts, account and
                // receipt number are all missing; a line read from the file is never taken up as
                // the new one.
                return s.ElleGirildi && !AktarimOrtak::TarihDolu(s.Tarih) && s.Aciklama.isEmpty() &&
                       s.Giren + s.Cikan == Currency() && s.HesapKodu.isEmpty() && s.DekontNo.isEmpty();
            });
            if (bos == fSatirlar.end()) {
                YeniSatir();
            } else {
                // The distance from the start of fSatirlar is the record index, wherever the
                // sorting shows the line.
                grListe->SetFocusedRecordIndex(int(bos - fSatirlar.begin()));
                grListe->SetFocusedColumn(grListe->ColumnByName(QStringLiteral("TARIH")));
            }
            Islendi = true;
        } else if (Tus == Qt::Key_Delete && (Ek & Qt::ControlModifier)) {
            // Delete without Ctrl is not taken here, as it is needed for clearing text in a cell.
            SatirlariSil();
            Islendi = true;
        }
    };
    l3->addWidget(grListe, 1);
    // The grid's cell editors are watched for "*".
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Yeni) {
        // Yeni is null when the focus leaves the program; the cast passes null on and the test
        // below drops it.
        auto* e = qobject_cast<QLineEdit*>(Yeni);
        // An editor that gets the focus again is not filtered twice, because Qt replaces an
        // earlier installation of the same filter.
        if (e && grListe->isAncestorOf(e)) e->installEventFilter(this);
    });
    Sayfalar->addWidget(s3);

    // ---- commands and the wizard's buttons
    act_DosyaYukle =
        Komut(this, "act_DosyaYukle", QStringLiteral("Dosya Yükle"), QStringLiteral("F2"), [this] {
            const QString d = QFileDialog::getOpenFileName(
                this, QStringLiteral("Kaynak Dosya Seçin"), SecilenDosyaYolu,
                QStringLiteral("Tüm Transfer Dosyaları (*.xls *.xlsx *.ods);;Excel "
                               "Dosyalar (*.xls *.xlsx)"));
            // Cancelling the dialog gives an empty name, and the file loaded before stays.
            if (!d.isEmpty()) DosyayiYukle(d);
        });
    act_BUL_Tumu = Komut(this, "act_BUL_Tumu", QStringLiteral("Tekrar Eşleştir"), QStringLiteral("F3"),
                         [this] { Eslestir(); });
    act_EslestirmeTanimlari =
        Komut(this, "act_EslestirmeTanimlari", QStringLiteral("&Eşleştirme Tanımları"), QStringLiteral("F4"),
              [this] { AktarimEslestirmeOrnegi()->Execute(fHesapKodlari); });
    act_TanimlaraEkle = Komut(this, "act_TanimlaraEkle", QStringLiteral("Tanımlara Ekle"),
                              QStringLiteral("F6"), [this] { TanimlaraEkle(SeciliMetin()); });
    act_TanimlaraEkle->setToolTip(
        QStringLiteral("Açıklama bölümünde fare ile seçim yapınız. Karşısındaki hesap koduna "
                       "göre tanımlara otomatik eklenecektir."));
    act_MuavinDefter =
        Komut(this, "act_MuavinDefter", QStringLiteral("Muavin Defter"), QStringLiteral("F7"), [this] {
            const QString kod = aBankaKod->EditText().trimmed();
            if (kod.isEmpty()) return;
            // F7 can come before the box has been left, when fBanka still holds the bank before or
            // none; the name handed on would then not fit the code.
            if (fBanka.Kodu != kod) Kitaplik::BankaKaydiOku(kod, 0, fBanka);
            HesapHareketleriOrnegi()->Execute(kod, fBanka.Adi, aTarih1->Date(), aTarih2->Date());
        });
    act_BenzerleriCikart = Komut(this, "act_BenzerleriCikart", QStringLiteral("Benzer Kayıtları Çıkart"),
                                 QStringLiteral("F8"), [this] { BenzerleriCikart(); });
    // The list is otherwise read along with the bank's record, so accounts added while the lines
    // are being edited come in through this command.
    actHesapKodlariniGuncelle =
        Komut(this, "actHesapKodlariniGuncelle", QStringLiteral("Hesap Kodlarını Güncelle"), {},
              [this] { fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu); });
    act_Bul = Komut(this, "act_Bul", QStringLiteral("Bul"), QStringLiteral("F5"),
                    [this] { grListe->ShowFindPanel(); });
    // The object name has no underscore, unlike the member, and the button's name is formed from
    // it: btnactHesapSec.
    act_HesapSec =
        Komut(this, "actHesapSec", QStringLiteral("Hesap Seç"), QStringLiteral("F9"), [this] { HesapSec(); });

    auto* alt = new QHBoxLayout;
    // A null Eylem leaves the button unconnected, and the caller connects the click itself.
    const auto dugme = [&](const QString& Baslik, QAction* Eylem) {
        auto* b = new QPushButton(Baslik, this);
        // In a dialog an auto-default button would be pressed by Enter, which is used here to
        // confirm a cell or a box.
        b->setAutoDefault(false);
        if (Eylem) connect(b, &QPushButton::clicked, Eylem, &QAction::trigger);
        alt->addWidget(b);
        return b;
    };
    btnBosKayitlar = dugme(QStringLiteral("Boş Kayıtlar"), nullptr);
    btnBosKayitlar->setObjectName(QStringLiteral("btnBosKayitlar"));
    connect(btnBosKayitlar, &QPushButton::clicked, this, [this] { BosKayitlar(); });
    for (QAction* a : {act_DosyaYukle, act_BUL_Tumu, act_EslestirmeTanimlari, act_Bul, act_TanimlaraEkle,
                       act_HesapSec, act_MuavinDefter, act_BenzerleriCikart}) {
        QPushButton* b = dugme(a->text(), a);
        b->setObjectName(QStringLiteral("btn") + a->objectName());
        // A push button does not follow the visibility of an action by itself. SayfaGoster hides
        // and shows only the action, and this signal carries it over.
        connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); });
    }
    alt->addStretch(1);
    btnGeri = dugme(QStringLiteral("&Geri"), nullptr);
    btnIleri = dugme(QStringLiteral("&İleri"), nullptr);
    btnAktar = dugme(QStringLiteral("&Aktar"), nullptr);
    connect(btnGeri, &QPushButton::clicked, this, [this] { Geri(); });
    connect(btnIleri, &QPushButton::clicked, this, [this] { Ileri(); });
    connect(btnAktar, &QPushButton::clicked, this, [this] { Aktar(); });
    lay->addLayout(alt);
    EkraniSifirla();
}

// Gathers the boxes as they stand, empty ones included; whether enough is filled in is for
// EslemeEksigi to say.
BankaEkstresi::TSutunEslemesi TBanka_ExcelAktar::Esleme() const {
    TSutunEslemesi e;
    e.Tarih = aTarihSutunu->text();
    e.Aciklama = aAciklamaSutunu->text();
    e.EkAciklama1 = aEkAciklama1Sutunu->text();
    e.EkAciklama2 = aEkAciklama2Sutunu->text();
    e.EkAciklama3 = aEkAciklama3Sutunu->text();
    e.BorcAlacak = aBorcAlacakSutunu->text();
    e.Borc = aBorcSutunu->text();
    e.Alacak = aAlacakSutunu->text();
    e.DekontNo = aDekontSutunu->text();
    // at(0) must not be called on an empty text, so a list without a choice gives a null
    // character.
    e.OndalikAyraci = aOndalikAyraci->currentText().isEmpty() ? QChar() : aOndalikAyraci->currentText().at(0);
    return e;
}

// Puts the screen back to its first page without asking; for the command "Yeni" the question comes
// earlier, in OnKomutYeniBasladi. The date range and the list of account codes stay as they are.
void TBanka_ExcelAktar::EkraniSifirla() {
    fSatirlar.clear();
    grListe->SetRecordCount(0);
    // BosKayitlar switches back and forth, so it may be called only while the filter is on;
    // otherwise the reset would turn it on.
    if (fSadeceBoslar) BosKayitlar();
    grListe->ColumnByName(QStringLiteral("VADE"))->SetVisible(false);
    grListe->ColumnByName(QStringLiteral("KAMBIYO_NO"))->SetVisible(false);
    lblSablon->setText(QStringLiteral("Özel Şablon"));
    lblSablon->setVisible(false);
    dxExcel->clear();
    dxExcel->setRowCount(0);
    dxExcel->setColumnCount(0);
    SecilenDosyaYolu.clear();
    aBankaKod->SetEditValue(Variant());
    aBankaAdi->SetCaption(QString());
    // An empty Kodu tells Ileri that the bank's record has yet to be read.
    fBanka = Kitaplik::TBankaKaydi();
    aOndalikAyraci->setCurrentIndex(0);
    for (QLineEdit* e : {aTarihSutunu, aAciklamaSutunu, aEkAciklama1Sutunu, aEkAciklama2Sutunu,
                         aEkAciklama3Sutunu, aBorcAlacakSutunu, aBorcSutunu, aAlacakSutunu, aDekontSutunu})
        e->clear();
    aDovizCinsi->setCurrentIndex(0);
    aDovizKuru->setCurrentIndex(0);
    // Hidden here as well, because setting index 0 sends no signal when the list already stood at
    // 0, as it does on the first call.
    aDovizKuru->setVisible(false);
    fSatirlar.clear();
    // Comes last, since the state of the buttons is worked out from the lines and the bank code
    // just emptied.
    SayfaGoster(0);
}

// Loads the file into the view and keeps its path, from which EkstreOku reads later. When the view
// cannot load it, false is returned and the earlier path and lines remain.
bool TBanka_ExcelAktar::DosyayiYukle(const QString& DosyaAdi) {
    if (!CalismaSayfasiGorunumu::Yukle(dxExcel, DosyaAdi)) return false;
    SecilenDosyaYolu = DosyaAdi;
    fSatirlar.clear();
    grListe->SetRecordCount(0);
    // The letters in the boxes outlive a change of file, and the new cells have no colour yet.
    SayfayiBoya();
    return true;
}

// Qt counts columns from 0 and SutunHarfi is asked from 1, so index 0 becomes column 1. Without a
// current cell the index is -1 and the box keeps its text.
void TBanka_ExcelAktar::SutunAl(QLineEdit* Kutu) {
    if (dxExcel->currentColumn() >= 0) Kutu->setText(SutunHarfi(dxExcel->currentColumn() + 1));
}

// The first target holding the letter wins: a column named both as "Tarih" and as an extra
// description shows the date's colour. An invalid colour means no target takes the column.
QColor TBanka_ExcelAktar::SutunRengi(int Sutun) const {
    const QString harf = SutunHarfi(Sutun + 1);
    for (const auto& h : fHedefler)
        if (!h.Kutu->text().isEmpty() && h.Kutu->text() == harf) return h.Renk;
    return {};
}

// Paints the whole view anew from the boxes, so a column that lost its target is cleared in the
// same pass that colours the new one.
void TBanka_ExcelAktar::SayfayiBoya() {
    // The boxes are connected to this method before the view is made.
    if (!dxExcel) return;
    const QColor zemin = dxExcel->palette().color(QPalette::Base);
    for (int c = 0; c < dxExcel->columnCount(); ++c) {
        const QColor r = SutunRengi(c);
        // Two parts background and one part target colour keep the text readable. On white,
        // kTarihRengi (76, 175, 80) becomes (195, 228, 196), as in (2 * 255 + 76) / 3 = 195.
        const QColor renk = r.isValid()
                                ? QColor((2 * zemin.red() + r.red()) / 3, (2 * zemin.green() + r.green()) / 3,
                                         (2 * zemin.blue() + r.blue()) / 3)
                                : QColor();
        for (int i = 0; i < dxExcel->rowCount(); ++i) {
            QTableWidgetItem* h = dxExcel->item(i, c);
            if (!h) {
                // An empty cell may have no item. One is made only to carry a colour; without a
                // colour there is nothing to clear.
                if (!renk.isValid()) continue;
                h = new QTableWidgetItem;
                dxExcel->setItem(i, c, h);
            }
            // An empty brush gives the cell the view's own background again.
            h->setBackground(renk.isValid() ? QBrush(renk) : QBrush());
        }
    }
}

// Serves two kinds of line edit: cell editors inside the grid and the column boxes. The grid is
// asked about first, so "*" has its meaning only in cells and the letters-only rule touches only
// the boxes. Returning true keeps the event from the editor.
bool TBanka_ExcelAktar::eventFilter(QObject* o, QEvent* e) {
    auto* kutu = qobject_cast<QLineEdit*>(o);
    if (kutu && e->type() == QEvent::KeyPress && grListe->isAncestorOf(kutu)) {
        // "*" in a cell editor that is empty or wholly selected: the cell of the line above.
        if (static_cast<QKeyEvent*>(e)->text() == QLatin1String("*") &&
            (kutu->text().isEmpty() || kutu->selectedText() == kutu->text())) {
            // Typing would have replaced the text in this state anyway, so nothing more is lost;
            // within a longer text "*" stays an ordinary character.
            UstSatirdanKopyala();
            return true;
        }
        return false;
    }
    if (kutu && e->type() == QEvent::KeyPress) {
        // A column box takes the letters A to Z and Enter; other typing, Backspace too, is dropped
        // (Tab still moves on).
        const auto* k = static_cast<QKeyEvent*>(e);
        // Shift is left out of the mask because capitals need it; Ctrl+V and the like fall among
        // the dropped keys.
        const bool harf = k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z &&
                          !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool gecer = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                           k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        return !(harf || gecer);
    }
    if (kutu &&
        (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop)) {
        auto* d = static_cast<QDropEvent*>(e);
        if (!SayfadanMi(d, dxExcel)) {
            // ignore() tells the source that the drop is not taken, and returning true keeps
            // QLineEdit from inserting the foreign text after all.
            d->ignore();
            return true;
        }
        // Only the drop sets the letter; entering and moving are accepted so that Qt lets the drop
        // happen.
        if (e->type() == QEvent::Drop) SutunAl(kutu);
        d->acceptProposedAction();
        return true;
    }
    return TOlcekliFrame::eventFilter(o, e);
}

// After the copy the focus goes one visible column to the right, so pressing "*" again and again
// fills a line from the one above. On the last visible column it stays where it is.
void TBanka_ExcelAktar::UstSatirdanKopyala() {
    TcxGridColumn* c = grListe->FocusedColumn();
    if (!c) return;
    GridUstSatirdanKopyala(c);
    for (int i = 0; i + 1 < grListe->VisibleColumnCount(); ++i)
        if (grListe->VisibleColumns(i) == c) {
            grListe->SetFocusedColumn(grListe->VisibleColumns(i + 1));
            break;
        }
}

// Goes by the focus, because a cell's editor is there only while the cell is being edited; it must
// still have the focus when this is called.
QString TBanka_ExcelAktar::SeciliMetin() const {
    // The text selected in the cell editor open in the lines' grid; none without an editor.
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!e || !grListe->isAncestorOf(e)) return {};
    return e->selectedText();
}

// Switches between all lines and those without an account. The filter hides rows only: fSatirlar
// and the record indexes stay the same, and Aktar works through the hidden lines too.
void TBanka_ExcelAktar::BosKayitlar() {
    fSadeceBoslar = !fSadeceBoslar;
    if (fSadeceBoslar)
        // The grid holds every code as text (an emptied cell too), so "Boş" is the empty text.
        grListe->Filtering().SetMasterFilter(grListe->ColumnByName(QStringLiteral("HESAP_KODU")),
                                             Variant(QStringLiteral("")));
    else
        grListe->Filtering().ClearMasterFilter();
    // The button names what its next press will show, not what is shown now.
    btnBosKayitlar->setText(fSadeceBoslar ? QStringLiteral("Tüm Kayıtlar") : QStringLiteral("Boş Kayıtlar"));
}

// Buttons and commands take their state from the page and the data here. It is therefore also
// called with the page already open, after lines were removed or the bank code changed.
void TBanka_ExcelAktar::SayfaGoster(int Sayfa) {
    Sayfalar->setCurrentIndex(Sayfa);
    static const char16_t* const basliklar[] = {u"AKTARILACAK DOSYA", u"SEÇENEKLER", u"AKTARIM İÇERİĞİ"};
    // The third title is made from fBanka, which Ileri makes sure has been read before it opens
    // that page.
    aBaslik->setText(Sayfa == 2 ? QStringLiteral("BANKA HESABI: %1 %2").arg(fBanka.Kodu, fBanka.Adi)
                                : QString::fromUtf16(basliklar[Sayfa]));
    btnGeri->setEnabled(Sayfa > 0);
    btnIleri->setVisible(Sayfa < 2);
    btnAktar->setVisible(Sayfa == 2);
    btnAktar->setEnabled(!fSatirlar.empty());
    act_DosyaYukle->setVisible(Sayfa == 0);
    for (QAction* a :
         {act_BUL_Tumu, act_EslestirmeTanimlari, act_TanimlaraEkle, act_HesapSec, actHesapKodlariniGuncelle})
        a->setVisible(Sayfa == 2);
    act_MuavinDefter->setVisible(Sayfa > 0 && !aBankaKod->EditText().trimmed().isEmpty());
    act_Bul->setVisible(Sayfa == 2);
    btnBosKayitlar->setVisible(Sayfa == 2);
    act_BenzerleriCikart->setVisible(
        Sayfa == 2 &&
        std::any_of(fSatirlar.begin(), fSatirlar.end(), [](const TEkstreSatiri& s) { return s.Benzer; }));
}

// Goes one page on when the page's needs are met. A refusal is told to the user and gives false;
// the third page has no next one and gives false without a message.
bool TBanka_ExcelAktar::Ileri() {
    const int sayfa = Sayfalar->currentIndex();
    if (sayfa == 0) {
        if (dxExcel->rowCount() == 0) {
            Uyar(QStringLiteral("Öncelikle dosya yükle işlem düğmesi ile aktarılacak dosyayı seçiniz."));
            return false;
        }
        // The text names what is missing and is empty when the columns suffice.
        const QString eksik = EslemeEksigi(Esleme());
        if (!eksik.isEmpty()) {
            // The box to focus is chosen by how the message begins, so these tests depend on its
            // wording: a text starting with neither "Tarih" nor "Açıklama" leads to
            // aBorcAlacakSutunu.
            Uyar(eksik);
            (eksik.startsWith(u'T') && eksik.startsWith(QStringLiteral("Tarih")) ? aTarihSutunu
             : eksik.startsWith(QStringLiteral("Açıklama"))                      ? aAciklamaSutunu
                                                                                 : aBorcAlacakSutunu)
                ->setFocus();
            return false;
        }
        SayfaGoster(1);
        return true;
    }
    if (sayfa == 1) {
        if (aBankaKod->EditText().trimmed().isEmpty()) {
            Uyar(QStringLiteral("Banka hesabını seçiniz."));
            aBankaKod->setFocus();
            return false;
        }
        // A code can stand in the box without its record having been read, for example when it was
        // not left in the usual way.
        if (fBanka.Kodu.isEmpty()) {
            Kitaplik::BankaKaydiOku(aBankaKod->EditText().trimmed(), 0, fBanka);
            fHesapKodlari = HesapKodlari(Veritabani(), fBanka.Kodu);
        }
        // Going back and forward keeps the lines with the changes made to them. A new file,
        // currency, kind of rate or range has emptied them before this point.
        if (fSatirlar.empty()) {
            try {
                const int doviz = aDovizCinsi->currentIndex();
                const int kurTuru = aDovizKuru->currentIndex();
                fSatirlar = EkstreOku(
                    SecilenDosyaYolu, Esleme(), aTarih1->Date(), aTarih2->Date(), doviz, [&](TDateTime t) {
                        // EkstreOku calls this with the date it needs a rate for, so lines of
                        // different days can get different rates.
                        return OrtakIslemler::DovizKuruTureGore(Veritabani(), DovizKoduMetni(doviz), kurTuru,
                                                                t.toQDate())
                            .toDouble();
                    });
            } catch (const std::exception& e) {
                Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
                // fSatirlar is assigned only when EkstreOku returns, so it is still empty here and
                // the next press tries the reading again.
                return false;
            }
            // This search and the matching below run only on freshly read lines, so accounts
            // chosen by hand are not matched over when the page is opened again.
            BenzerKayitlariBul(Veritabani(), fBanka.Kodu, aTarih1->Date(), aTarih2->Date(), fSatirlar);
            // Having no rules does not stop the step: the page opens and the accounts can be
            // chosen by hand.
            if (!BankaEkstresi::Eslestir(Veritabani(), fSatirlar))
                Uyar(QStringLiteral("Eşleştirme tablosunda herhangi bir tanım bulunamadı."));
        }
        // A date typed into a line stays within the range read from the file.
        fTarihEditoru->MinDate = aTarih1->Date();
        fTarihEditoru->MaxDate = aTarih2->Date();
        GrideYaz();
        SayfaGoster(2);
        return true;
    }
    return false;
}

void TBanka_ExcelAktar::Geri() {
    if (Sayfalar->currentIndex() > 0) SayfaGoster(Sayfalar->currentIndex() - 1);
}

// Copies one line of fSatirlar to the grid record of the same index. It also serves as an undo:
// after a refused code it puts the stored value back into the cell.
void TBanka_ExcelAktar::SatiriYaz(int r) {
    const TEkstreSatiri& s = fSatirlar[size_t(r)];
    // The name is looked up in the bank's list at each writing and is not kept in the line; a code
    // not in the list gets an empty name.
    const auto ad = [this](const QString& Kod) {
        for (const auto& h : fHesapKodlari)
            if (h.Kod2 == Kod) return h.Aciklama;
        return QString();
    };
    // An amount of 0 is an empty cell (shown so too), so that typing into it starts afresh.
    using HucreDegeri::Para;
    // Null instead of 0 for lines without a similar movement, which a double click takes as
    // nothing to open.
    const auto benzer = [&s](int Deger) { return s.Benzer ? Variant(Deger) : Variant::null(); };
    // In the order of the columns; No., Vade, Kabiyo No. and Belge Kimlik stay empty.
    const Variant d[] = {Variant::null(),
                         AktarimOrtak::TarihDolu(s.Tarih) ? Variant(s.Tarih) : Variant::null(),
                         Variant(s.HesapKodu.isNull() ? QStringLiteral("") : s.HesapKodu),
                         Variant(ad(s.HesapKodu)),
                         Variant(s.IslemKodu),
                         Variant(s.Aciklama),
                         Para(s.Giren),
                         Para(s.Cikan),
                         Variant(s.DekontNo),
                         Variant(s.GercekAciklama),
                         Variant(s.Kur),
                         Variant::null(),
                         Variant::null(),
                         Para(s.DovizDegeri),
                         Variant(s.Benzer ? QStringLiteral("VAR") : QString()),
                         benzer(s.BenzerKayitID),
                         benzer(s.BenzerFisNo),
                         Variant::null()};
    // Catches a column added to one list and not to the other. Two values swapped in d would still
    // compile and land in each other's column.
    static_assert(std::size(d) == std::size(kSatirSutunlari));
    for (size_t c = 0; c < std::size(d); ++c)
        grListe->SetValue(r, grListe->ColumnByName(QString::fromLatin1(kSatirSutunlari[c].Alan))->Index(),
                          d[c]);
}

void TBanka_ExcelAktar::GrideYaz() {
    // HucreDegisti ignores changes while this is set; values written by the program would
    // otherwise be taken for the user's edits.
    fYaziliyor = true;
    // The line and the cell being typed into keep the focus.
    const int odak = grListe->FocusedRecordIndex();
    TcxGridColumn* odakSutun = grListe->FocusedColumn();
    grListe->BeginUpdate();
    grListe->SetRecordCount(int(fSatirlar.size()));
    for (int r = 0; r < int(fSatirlar.size()); ++r)
        SatiriYaz(r);
    // The rate and the foreign amount say nothing without a foreign currency, so their columns go
    // with index 0.
    const bool doviz = aDovizCinsi->currentIndex() > 0;
    grListe->ColumnByName(QStringLiteral("KUR"))->SetVisible(doviz);
    grListe->ColumnByName(QStringLiteral("DOVIZ_DEGERI"))->SetVisible(doviz);
    grListe->ColumnByName(QStringLiteral("BENZER_KAYIT"))
        ->SetVisible(
            std::any_of(fSatirlar.begin(), fSatirlar.end(), [](const TEkstreSatiri& s) { return s.Benzer; }));
    grListe->EndUpdate();
    grListe->ApplyBestFit();
    // Lines may have been removed, so the index is checked against the new count. What is kept is
    // the place: after a removal another line can stand there.
    if (odak >= 0 && odak < grListe->RecordCount()) {
        grListe->SetFocusedRecordIndex(odak);
        if (odakSutun) grListe->SetFocusedColumn(odakSutun);
    }
    fYaziliyor = false;
}

// Takes a finished edit into fSatirlar. Cells on which no other cell depends return at once; an
// account, an amount or a rate goes on to SatiriYaz, because the name, the kind or the amounts of
// the line may have changed with it.
void TBanka_ExcelAktar::HucreDegisti(int r, TcxGridColumn* c) {
    if (fYaziliyor || r < 0 || size_t(r) >= fSatirlar.size() || !c) return;
    TEkstreSatiri& s = fSatirlar[size_t(r)];
    const Variant v = grListe->Value(r, c->Index());
    // An emptied amount cell counts as zero.
    const auto para = [&v] { return v.isNullOrEmpty() ? Currency() : v.toCurrency(); };
    if (c->Name() == QLatin1String("HESAP_KODU")) {
        QString kod = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        // The cell is a pick list: a typed code is taken as the list writes it (in any letter
        // case), and one the list does not offer is refused.
        if (!kod.isEmpty()) {
            const QString aranan = Donusumler::BuyukHarfTR(kod);
            const auto h =
                std::find_if(fHesapKodlari.begin(), fHesapKodlari.end(), [&aranan](const THesapKodu& h) {
                    return Donusumler::BuyukHarfTR(h.Kod2) == aranan;
                });
            if (h == fHesapKodlari.end()) {
                Uyar(QStringLiteral("\"%1\" hesap kodu listede yok. Hesabı F9 ile listeden seçiniz.")
                         .arg(kod));
                // The line has not been touched yet, so writing it again brings the former code
                // back into the cell.
                SatiriYaz(r);
                return;
            }
            kod = h->Kod2;
        }
        s.HesapKodu = kod;
        // Asked for an emptied code too, so the kind of the former account does not stay behind.
        // The second argument is true when money came in.
        s.IslemKodu = IslemTipiBelirle(s.HesapKodu, s.Giren > Currency());
    } else if (c->Name() == QLatin1String("ACIKLAMA")) {
        s.Aciklama = v.isNullOrEmpty() ? QString() : v.toString();
        return;
    } else if (c->Name() == QLatin1String("TARIH")) {
        s.Tarih = v.isNullOrEmpty() ? TDateTime() : v.toDateTime();
        return;
    } else if (c->Name() == QLatin1String("DEKONT_NO")) {
        s.DekontNo = v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        return;
    } else if (c->Name() == QLatin1String("BORC") || c->Name() == QLatin1String("ALACAK")) {
        (c->Name() == QLatin1String("BORC") ? s.Giren : s.Cikan) = para();
        // The direction decides the kind of a current account or a cash box.
        if (!s.HesapKodu.isEmpty()) s.IslemKodu = IslemTipiBelirle(s.HesapKodu, s.Giren > Currency());
    } else if (c->Name() == QLatin1String("DOVIZ_DEGERI")) {
        s.DovizDegeri = para();
        return;
    } else if (c->Name() == QLatin1String("KUR")) {
        s.Kur = v.isNullOrEmpty() ? 0 : v.toDouble();
        // The amount follows the rate: a foreign value of 100.00 at 32.5 gives 3250.00. It goes to
        // the side that already has an amount; a line with neither keeps both empty.
        const Currency t = Currency::fromDouble(s.DovizDegeri.toDouble() * s.Kur);
        if (s.Giren > Currency())
            s.Giren = t;
        else if (s.Cikan > Currency())
            s.Cikan = t;
    } else {
        return;
    }
    // Only this line's cells: the editor just closed and the next may already be open.
    SatiriYaz(r);
}

// Runs the stored rules over the lines again. The method hides the function of the same name,
// which is why the namespace is written out.
void TBanka_ExcelAktar::Eslestir() {
    if (!BankaEkstresi::Eslestir(Veritabani(), fSatirlar))
        Uyar(QStringLiteral("Eşleştirme tablosunda herhangi bir tanım bulunamadı."));
    GrideYaz();
}

// Used after an import that stopped halfway: the movements are searched again, so that lines
// already written can be marked as similar before the next attempt.
void TBanka_ExcelAktar::BenzerleriBul() {
    BenzerKayitlariBul(Veritabani(), fBanka.Kodu, aTarih1->Date(), aTarih2->Date(), fSatirlar);
    GrideYaz();
}

void TBanka_ExcelAktar::BenzerleriCikart() {
    if (!Kitaplik::Sor(
            QStringLiteral("Hareketlerde yer alan benzer kayıtların tümü silinecektir. Onaylıyor musunuz?"),
            QStringLiteral("DİKKAT")))
        return;
    // Takes the lines out of the import list only; the movements they resemble stay in the
    // database.
    std::erase_if(fSatirlar, [](const TEkstreSatiri& s) { return s.Benzer; });
    GrideYaz();
    // With no similar line left the command itself disappears, and "Aktar" is disabled if the list
    // has become empty.
    SayfaGoster(2);
}

// Offers the same list that typed codes are checked against, and sets the kind just as a typed
// code does.
void TBanka_ExcelAktar::HesapSec() {
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || size_t(r) >= fSatirlar.size()) return;
    QList<QStringList> satirlar;
    for (const auto& h : fHesapKodlari)
        satirlar << QStringList{h.Kod2, h.Aciklama, h.Tip};
    KodGirisi::TKodSecimListesi l(QStringLiteral("HESAP KODLARI"),
                                  {QStringLiteral("Kod"), QStringLiteral("Açıklama"), QStringLiteral("Tip")},
                                  satirlar, this);
    // A cancelled dialog, or one closed without a code, leaves the line as it was.
    if (l.exec() != QDialog::Accepted || l.SecilenKod().isEmpty()) return;
    TEkstreSatiri& s = fSatirlar[size_t(r)];
    s.HesapKodu = l.SecilenKod();
    s.IslemKodu = IslemTipiBelirle(s.HesapKodu, s.Giren > Currency());
    GrideYaz();
}

// Makes a rule from the selected words and the account of the focused line, saves it and applies
// the rules to the whole list. Words selected on a line with account X will from then on be
// searched for in descriptions to give X.
void TBanka_ExcelAktar::TanimlaraEkle(const QString& Metin) {
    // The trimmed text is used for the test only; the rule keeps the selection as it was made,
    // blanks at its ends included.
    if (Metin.trimmed().isEmpty()) {
        Uyar(QStringLiteral("Lütfen açıklama bölümünden eklenecek metni seçiniz."));
        return;
    }
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || size_t(r) >= fSatirlar.size() || fSatirlar[size_t(r)].HesapKodu.trimmed().isEmpty()) {
        Uyar(QStringLiteral("Lütfen Hesapkodu bölümünden eklenecek hesap kodunu seçiniz."));
        return;
    }
    TEslestirmeKurali k;
    k.ArananAciklama = Metin;
    k.HesapKodu = fSatirlar[size_t(r)].HesapKodu;
    try {
        // When saving fails the error is told and the lines are not matched again.
        KuralKaydet(Veritabani(), k);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return;
    }
    Eslestir();
}

// Adds an empty line at the end of fSatirlar. ElleGirildi marks it as typed, having no row in the
// file, and Aktar words its error message by that.
void TBanka_ExcelAktar::YeniSatir() {
    if (Sayfalar->currentIndex() != 2) return;
    TEkstreSatiri s;
    s.ElleGirildi = true;
    fSatirlar.push_back(s);
    GrideYaz();
    // The new line is the last record even when the sorting shows it elsewhere.
    grListe->SetFocusedRecordIndex(int(fSatirlar.size()) - 1);
    grListe->SetFocusedColumn(grListe->ColumnByName(QStringLiteral("TARIH")));
    grListe->Site()->setFocus();
    // Aktar was disabled if the page was opened with an empty list; now there is a line.
    btnAktar->setEnabled(true);
}

// Removes the selected lines from the import list after a question whose default is no.
void TBanka_ExcelAktar::SatirlariSil() {
    if (Sayfalar->currentIndex() != 2) return;
    std::vector<int> kayitlar;
    for (int i = 0; i < grListe->SelectedRecordCount(); ++i)
        kayitlar.push_back(grListe->SelectedRecordIndex(i));
    // Without a selection the focused line is meant.
    if (kayitlar.empty()) kayitlar.push_back(grListe->FocusedRecordIndex());
    // Drops the -1 that stands for no focus, and any index past the end, before the lines are
    // touched.
    std::erase_if(kayitlar, [this](int r) { return r < 0 || size_t(r) >= fSatirlar.size(); });
    if (kayitlar.empty()) return;
    if (!Kitaplik::Sor(
            QStringLiteral("Seçili %1 satır aktarım listesinden çıkarılacaktır. Onaylıyor musunuz?")
                .arg(kayitlar.size()),
            QStringLiteral("DİKKAT"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return;
    // The place on screen is remembered, not the record, because the records behind a removed one
    // move up and get new indexes.
    const int satir = grListe->FocusedRowIndex();
    std::sort(kayitlar.begin(), kayitlar.end(), std::greater<>());
    // Equal indexes stand side by side after the sorting; one left in twice would take a
    // neighbouring line with it.
    kayitlar.erase(std::unique(kayitlar.begin(), kayitlar.end()), kayitlar.end());
    for (int r : kayitlar)
        fSatirlar.erase(fSatirlar.begin() + r);
    GrideYaz();
    // When the last of ten rows, index 9, is removed, nine are left and the focus goes to index 8.
    // An empty grid is left out because std::clamp needs an upper bound not below the lower.
    if (grListe->RowCount() > 0) grListe->SetFocusedRowIndex(std::clamp(satir, 0, grListe->RowCount() - 1));
    SayfaGoster(2);
}

// Asks for the right, completes and checks the lines, then writes them with a progress dialog. A
// complete run resets the screen. A stop or an error keeps what was written before it and leaves
// the lines on the page, with similar movements searched anew.
void TBanka_ExcelAktar::Aktar() {
    // The call answers true when the command has to be blocked.
    if (YetkiKontrol::KomutYetkisiKontrolEt(YetkiKontrol::ytKayit, kEkranAdi, true)) return;
    // ikBos marks a line without a kind. The count only decides whether there is anything to do;
    // the full list is handed on.
    int yazilacak = 0;
    for (const auto& s : fSatirlar)
        if (s.IslemKodu != ikBos) ++yazilacak;
    if (yazilacak == 0) {
        Uyar(QStringLiteral("Aktarılacak satır yok: satırların hesap kodlarını seçiniz."));
        return;
    }
    // A typed line without a receipt number gets one as a line of the file does.
    DekontNolariniTamamla(fSatirlar);
    // Shows the receipt numbers just filled in, before a failed check can end the run on this
    // page.
    GrideYaz();
    // Every line is checked before the first is written: one bad line, read or typed, stops them all.
    const std::vector<TSatirHatasi> hatalar = SatirlariDenetle(Veritabani(), fSatirlar, aTarih1->Date(),
                                                               aTarih2->Date(), aDovizCinsi->currentIndex());
    if (!hatalar.empty()) {
        QStringList m;
        for (const TSatirHatasi& h : hatalar)
            m << h.Mesaj;
        Uyar(QStringLiteral(
                 "Aşağıdaki satırlar düzeltilmeden aktarım yapılamaz; hiçbir satır kaydedilmedi.\n") +
             m.join(u'\n'));
        // The first faulty line is shown, out of the filter of the lines without an account too.
        if (fSadeceBoslar) BosKayitlar();
        grListe->SetFocusedRecordIndex(hatalar.front().Satir);
        return;
    }
    QProgressDialog p(QStringLiteral("Banka hareketleri aktarılıyor..."), QStringLiteral("Durdur"), 0,
                      int(fSatirlar.size()), this);
    // The event loop runs during the import; being modal keeps the user from changing or deleting
    // lines in the meantime.
    p.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the work is expected to take longer than 300 ms, so a short
    // import does not flash it.
    p.setMinimumDuration(300);
    SayacServisi::TSayacServisi sayac(&Veritabani());
    // Kept outside the try block so that the handler can still tell which line was reached.
    int konum = 0;
    TAktarimSonucu sonuc;
    OrtakIslemler::KayitEdiliyorGoster();
    // Ends the busy state begun just above. It is needed on the paths that leave before
    // KayitTamamlandi.
    const auto kumSaatiniKapat = [] { Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); };
    try {
        sonuc = BankaEkstresi::Aktar(Veritabani(), sayac, OrtakIslemler::YevmiyeServisi(), fSatirlar,
                                     fBanka.Kodu, aDovizCinsi->currentIndex(), [&](int Konum, int) {
                                         konum = Konum;
                                         p.setValue(Konum);
                                         // The import runs in the thread of the user interface;
                                         // without this the dialog would not repaint and "Durdur"
                                         // could not be pressed.
                                         QApplication::processEvents();
                                         // False asks the import to stop, which comes back as
                                         // sonuc.Durduruldu and not as an exception.
                                         return !p.wasCanceled();
                                     });
    } catch (const std::exception& e) {
        kumSaatiniKapat();
        // When the position lies past the last line there is none to name, and the message speaks
        // of "Bir satır".
        const TEkstreSatiri* s = konum < int(fSatirlar.size()) ? &fSatirlar[size_t(konum)] : nullptr;
        // A typed line has no row number in the file and is described by SatirTanimi instead.
        const QString hangisi = !s               ? QStringLiteral("Bir satır")
                                : s->ElleGirildi ? SatirTanimi(*s)
                                                 : QStringLiteral("Dosyanın %1. satırı").arg(s->SatirNo);
        Kitaplik::Bildir(
            QStringLiteral("%1 aktarılamadı; aktarma durduruldu. Önceki satırlar kaydedildi.\n%2")
                .arg(hangisi, QString::fromUtf8(e.what())),
            QStringLiteral("HATA"), Kitaplik::mrProblem);
        BenzerleriBul();
        return;
    }
    Kitaplik::EkranArayuzu().IslemMesajiGoster(
        imtKayitTamam,
        QStringLiteral("%1 banka hareketi aktarıldı.%2")
            .arg(sonuc.Yazilan)
            .arg(sonuc.Durduruldu ? QStringLiteral(" Aktarma durduruldu.") : QString()),
        2000);
    // Stopped by the user: the page stays open with its lines, so the reset at the end must not be
    // reached.
    if (sonuc.Durduruldu) {
        kumSaatiniKapat();
        BenzerleriBul();
        return;
    }
    // The busy cursor ends; the count above was the pop-up. With KAYDET_YENI "Evet" the screen's
    // "Yeni" follows, with its question; the screen starts again whatever the answer.
    OrtakIslemler::KayitTamamlandi(false);
    EkraniSifirla();
}
